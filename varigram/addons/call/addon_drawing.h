// The chart drawing's hooks into the add-on contract: the symbols add-on's symbols of each chart
// part, run before anything is drawn, the default picture from an add-on, and the significance
// that colours a thumbnail.
#pragma once

namespace vg {

// Installs the hooks of the chart drawing services (drawing_services.h).
void InstallAddOnDrawing();

}  // namespace vg
