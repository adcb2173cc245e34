/*
 * Builds the status bar and caption texts from the working chart's fields, without changing the
 * chart or touching a window.
 */
#include "varigram/mainwindow/logic/chart_info.h"

#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg {

std::string ChartTypePanelText(const WorkingChart& chart) {
    return "Chart type: " + ChartTypeDisplayName(chart.CType, chart.MedFlag, chart.SubGpSd);
}

std::string NumberOfDataPanelText(const WorkingChart& chart) {
    // NSam and TNVal hold one less than the number shown, so TNVal 24 reads "= 25"; Str puts the
    // space before a positive number.
    if (chart.CType == -3) return "Number of Sub-groups =" + Str(Long{chart.NSam} + 1);
    return "Number of Data =" + Str(Long{chart.TNVal} + 1);
}

std::string AfterLastSeparator(std::string_view path) {
    // "C:\data\a.txt" gives "a.txt" and "C:a.txt" the same; a path that ends in a separator gives
    // an empty text.
    const std::size_t cut = path.find_last_of("/\\:");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

AttachmentPanelText AttachmentPanelFor(const WorkingChart& chart) {
    // The order decides: type 0 means no attachment even if a file name is still set, and a file
    // name wins over the created object's name.
    if (chart.ExDataFileType == 0) return {"No Attachment", std::nullopt};
    if (!chart.ExDataFileName.empty())
        return {"Attachment=" + AfterLastSeparator(chart.ExDataFileName), chart.ExDataFileName};
    if (chart.ExDataBlnUseAdvancedDLLHandling)
        return {"Attachment=" + chart.ExDataStrCreateObjectName,
                "Data Source created by " + chart.ExDataStrCreateObjectName};
    return {"Unknown Attachment", std::string("Unable to determine the external data attachment file")};
}

std::string WindowCaptionFor(const std::string& chartName) { return chartName + " - Varigram"; }

bool CaptionDiffers(std::string_view present, std::string_view wanted) { return LCase(present) != LCase(wanted); }

}  // namespace vg
