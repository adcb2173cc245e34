// Messages of unattended runs are echoed to the error stream, so that a caller without a
// screen learns what went wrong; their boxes answer themselves (promptkit's unattended mode).
#include "varigram/app/qt_host.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <cstdio>

#include "platform/shell/desktop_clipboard.h"
#include "platform/shell/temp_files.h"
#include "promptkit/frm_dont_show_again.h"
#include "shared/messages/msg_input_boxes.h"
#include "varigram/addons/addon_data.h"
#include "varigram/app/logic/startup.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/model_messages.h"
#include "varigram/model/model_services.h"
#include "varigram/stats/calculate_limits.h"
#include "varigram/stats/subgroup_stats.h"
#include "varigram/undo/undo_history.h"

namespace vg {

namespace {

// Prints only when the caller's condition holds, so the message routines pass echoMessages while
// MakeWeb passes true and is heard in attended runs too.
void echo(bool on, const std::string& text) {
    if (on) std::fprintf(stderr, "varigram: %s\n", text.c_str());
}

}  // namespace

int QtAppHost::ShowMessage(const std::string& prompt, int buttons, const std::string& title) {
    echo(echoMessages, prompt);
    // The vg:: qualifier is needed: a bare ShowMessage would find this member first and call
    // itself without end.
    return vg::ShowMessage(prompt, buttons, title);
}

int QtAppHost::ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) {
    echo(echoMessages, text);
    promptkit::FrmDontShowAgain box;
    // The count is set to the limit that the field's own name gives; 65535 milliseconds are a
    // little over 65 seconds.
    box.lngTimerInMilliseconds_Max65535 = 65535;
    // Left unanswered, the box gives its default: OK lets an unattended run go on.
    box.blnTimerUsesDefaultTRUE_CancelFALSE = defaultButton == 1;
    // okAndCancel becomes the box's button argument, 1 with Cancel and 0 without, and the box's
    // answer goes back to the caller unchanged.
    return box.ShowMessageBoxUsingDefaults(text, 1, okAndCancel ? 1 : 0, "Error opening chart", "", defaultButton);
}

void QtAppHost::Beep() { QApplication::beep(); }

// Handlers of waiting events run inside this call, so a caller must expect state to have changed
// when it returns.
void QtAppHost::ProcessEvents() { QCoreApplication::processEvents(); }

// Web pages and micro charts need the web output, which this version does not have: a run
// that asks for them has failed, and says so whether or not it is attended.
bool QtAppHost::MakeWeb(bool onlyMicroCharts, const std::string&) {
    echo(true, onlyMicroCharts ? "Micro charts cannot be made by this version of Varigram."
                               : "Web pages cannot be made by this version of Varigram.");
    return true;
}

std::optional<std::string> QtAppHost::ClipboardText(std::string& why) { return ReadDesktopClipboard(why); }

bool QtAppHost::SetClipboardText(const std::string& text, std::string& why) { return WriteDesktopClipboard(text, why); }

// Gives back the former value so that nested work can restore it: the outer call gets false, an
// inner one gets true, and putting each back in turn ends at false.
bool QtAppHost::SetMainWindowBusy(bool busy) {
    const bool was = mainWindowBusy_;
    mainWindowBusy_ = busy;
    return was;
}

// Qt keeps override cursors on a stack, so each true needs its own false: after true, true, false
// the depth is 1 and the wait cursor still shows. The depth also stops a surplus false from
// popping an override cursor that was set elsewhere.
void QtAppHost::SetHourglass(bool hourglass) {
    if (hourglass) {
        ++hourglassDepth_;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (hourglassDepth_ > 0) {
        --hourglassDepth_;
        QGuiApplication::restoreOverrideCursor();
    }
}

// ---- The undo history's host ----------------------------------------------------------

int QtUndoHost::ShowMessage(const std::string& prompt, int buttons, const std::string& title) {
    return host_.ShowMessage(prompt, buttons, title);
}

void QtUndoHost::Beep() { host_.Beep(); }

void QtUndoHost::LetMessagesRun() { host_.ProcessEvents(); }

void QtUndoHost::SetHourglass(bool hourglass) { host_.SetHourglass(hourglass); }

// The interface returns nothing here, so the former value is dropped; file commands get it through
// their own service below.
void QtUndoHost::SetMainWindowBusy(bool busy) { host_.SetMainWindowBusy(busy); }

// ---- The services ---------------------------------------------------------------------------

void InstallProgramServices(QtAppHost& host, QtUndoHost& undoHost) {
    // The lambdas here capture host by reference, so it must live for as long as a service can be
    // called. This handler returns nothing, so the button pressed is lost and the model can only
    // give notices.
    setModelMessageHandler([&host](const std::string& prompt, int buttons) { host.ShowMessage(prompt, buttons, ""); });

    ModelServices& model = modelServices();
    model.maximumNumberOfPoints = [] { return MaximumNumberOfPoints(); };
    model.getMiscVar = [](Integer n, Integer chartIndex) { return GetMiscVar(n, chartIndex); };
    model.processPendingEvents = [&host] { host.ProcessEvents(); };
    // Read afresh at each call, so a change of the setting counts at once; 0 means that tabs show
    // file names.
    model.tabsShowFileNames = [] { return appState().tabsChartNames == 0; };

    setCyclicAddOnReader([](const WorkingChart& chart) { return ReadCyclicAddOnSettings(chart); });

    InstallUndoHooks();
    // A which of 1 gives the prefix vgr, any other value vgu. On failure the caller receives an
    // empty optional, and the note goes to the error stream whatever echoMessages says.
    setUndoTempFileMaker([](Integer which) {
        std::optional<std::string> made = MakeUniqueTempFile(which == 1 ? "vgr" : "vgu");
        if (!made) std::fprintf(stderr, "varigram: no temporary file could be made for the undo history\n");
        return made;
    });
    // Only the address is handed over, so undoHost must stay alive while it is installed, and so
    // must the QtAppHost it refers to.
    installUndoHost(&undoHost);

    FileCommandServices& files = fileCommandServices();
    files.showMessage = [&host](const std::string& prompt, int buttons, const std::string& title) {
        return host.ShowMessage(prompt, buttons, title);
    };
    files.beep = [&host] { host.Beep(); };
    files.setMainWindowBusy = [&host](bool busy) { return host.SetMainWindowBusy(busy); };
    files.setHourglass = [&host](bool hourglass) { host.SetHourglass(hourglass); };
    files.readCyclicAddOnInfo = [](const WorkingChart& chart) { return ReadCyclicAddOnInfo(chart); };
}

}  // namespace vg
