// The program's icon, which the main window, the chart window and their tool windows show.
#pragma once

#include <QIcon>

namespace vg {

// The program's icon, drawn once.
QIcon ProgramIcon();

}  // namespace vg
