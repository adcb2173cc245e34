#include "varigram/chartwindow/chart_window_dialogs_qt.h"

#include "promptkit/procs.h"
#include "varigram/printing/frm_text_report.h"

namespace vg {

std::string QtChartWindowDialogs::ShowInput(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    return promptkit::Procs().ShowInputBox(prompt, title, defaultText, -1, -1);
}

void QtChartWindowDialogs::ShowTextReport(const std::string& title, const std::string& text) {
    FrmTextReport report(owner_.data());
    report.strCaption = title;
    report.strInitialText = text;
    report.ShowReport();
}

}  // namespace vg
