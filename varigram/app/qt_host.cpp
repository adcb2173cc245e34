// Until the open and save commands of the main window exist, charts are opened and saved
// here with the chart-file reader and writer directly, and recalculated after reading.
#include "varigram/app/qt_host.h"

#include <QApplication>

#include <cstdio>

#include "platform/shell/desktop_clipboard.h"
#include "promptkit/frm_dont_show_again.h"
#include "promptkit/preset_answers.h"
#include "shared/messages/msg_input_boxes.h"
#include "varigram/chartfile/chart_file_format.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/recalculate.h"

namespace vg {

namespace {

void echo(bool on, const std::string& text) {
    if (on) std::fprintf(stderr, "varigram: %s\n", text.c_str());
}

}  // namespace

int QtAppHost::ShowMessage(const std::string& prompt, int buttons, const std::string& title) {
    echo(echoMessages, prompt);
    return vg::ShowMessage(prompt, buttons, title);
}

int QtAppHost::ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) {
    echo(echoMessages, text);
    promptkit::FrmDontShowAgain box;
    box.lngTimerInMilliseconds_Max65535 = 65535;
    // Left unanswered, the box gives its default: OK lets an unattended run go on.
    box.blnTimerUsesDefaultTRUE_CancelFALSE = defaultButton == 1;
    return box.ShowMessageBoxUsingDefaults(text, 1, okAndCancel ? 1 : 0, "Error opening chart", "", defaultButton);
}

void QtAppHost::Beep() { QApplication::beep(); }

void QtAppHost::ProcessEvents() { QCoreApplication::processEvents(); }

void QtAppHost::OpenChartFile(const std::string& path, Integer& warnings, bool, bool, bool) {
    ChartReadOptions options;
    options.newChartDefaults = [](WorkingChart& c) { SetNewChartDefaults(c); };
    options.showMessage = [this](const ChartFileMessage& m) { ShowMessage(m.prompt, m.buttons, m.title); };
    ChartReadResult result = LoadChartFile(path, workingChart(), options);
    warnings = result.warnings;
    coreState().lngErrorCode = result.errorNumber;
    if (result.status == ChartReadStatus::read) {
        try {
            RecalculateWithAutoScales(kRecalcFreshScale + kRecalcLimits);
        } catch (const BasicError& e) {
            coreState().lngErrorCode = e.number();
        }
    } else {
        echo(echoMessages, result.message);
    }
}

void QtAppHost::SaveChart(const std::string& path) {
    ChartWriteOptions options;
    options.mentionedTooManySplits = mentionedTooManySplits;
    options.showMessage = [this](const ChartFileMessage& m) { ShowMessage(m.prompt, m.buttons, m.title); };
    ChartWriteResult result = WriteChartFile(path, workingChart(), options);
    if (result.tooManySplitsNoticeShown) mentionedTooManySplits = true;
    coreState().lngErrorCode = result.errorNumber;
    if (result.errorNumber == 0) {
        workingChart().blnChartChanged = false;
    } else {
        echo(echoMessages, "Unable to save " + path + ": " + result.description);
    }
}

bool QtAppHost::MakeWeb(bool, const std::string&) {
    echo(true, "web pages and micro charts cannot be made by this version");
    return true;
}

bool QtAppHost::IsChartFileSignature(const std::string& line) { return SaveVersionFromSignature(line).has_value(); }

// The add-on data slots that keep the micro chart title are not part of this version.
std::string QtAppHost::GetMicrochartTitle() { return {}; }
void QtAppHost::SetMicrochartTitle(const std::string&) {}

std::optional<std::string> QtAppHost::ClipboardText(std::string& why) { return ReadDesktopClipboard(why); }

bool QtAppHost::SetClipboardText(const std::string& text, std::string& why) {
    return WriteDesktopClipboard(text, why);
}

}  // namespace vg
