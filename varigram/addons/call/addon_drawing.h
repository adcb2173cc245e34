// The chart drawing's hooks into the add-on contract: the default picture from an add-on, and the
// significance that colours a thumbnail. The symbols add-on runs before a chart is drawn, never
// from the drawing (symbols_from_addon.h).
#pragma once

namespace vg {

// Installs the hooks of the chart drawing services (drawing_services.h).
void InstallAddOnDrawing();

}  // namespace vg
