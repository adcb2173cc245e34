// The chart drawing's hooks into the add-on contract: the symbols add-on's symbols of each chart
// part, run before anything is drawn, and the default picture from an add-on.
#pragma once

namespace vg {

// Installs both hooks of the chart drawing services (drawing_services.h).
void InstallAddOnDrawing();

}  // namespace vg
