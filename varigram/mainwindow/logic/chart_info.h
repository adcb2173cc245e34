// The facts about the chart now shown that the main window's status bar and caption give: the
// chart type, the number of data, the external-data attachment and the window caption.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/basic_types.h"

namespace vg {

struct WorkingChart;

// "Chart type: " and the type's name.
std::string ChartTypePanelText(const WorkingChart& chart);
// "Number of Data = 25", or "Number of Sub-groups = 8" for a sub-group chart.
std::string NumberOfDataPanelText(const WorkingChart& chart);

// The attachment panel: its text, and its tool tip when it changes (none: left as it was).
struct AttachmentPanelText {
    std::string text;
    std::optional<std::string> toolTip;
};
AttachmentPanelText AttachmentPanelFor(const WorkingChart& chart);

// What follows the path's last folder or drive separator ("/", "\" or ":"); the whole text
// when it has none.
std::string AfterLastSeparator(std::string_view path);

// The window caption: the chart's name and " - Varigram".
std::string WindowCaptionFor(const std::string& chartName);
// A caption is rewritten only when it differs in more than letter case.
bool CaptionDiffers(std::string_view present, std::string_view wanted);

}  // namespace vg
