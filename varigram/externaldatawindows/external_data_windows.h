// The windows of attaching data, of the attachment changes and of the drill-down setup, put in
// place of the commands' window hooks; the database driver layer the drill-down reads through.
#pragma once

#include <functional>

namespace vg {

// showChartInfo: the main window's status bar and caption.
void InstallExternalDataWindows(std::function<void()> showChartInfo);
void RemoveExternalDataWindows();

}  // namespace vg
