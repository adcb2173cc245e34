// Every step of EndProgram runs guarded: a file that cannot be closed or deleted is skipped.
#include "varigram/startup/shutdown.h"

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/undo/undo_history.h"

namespace vg {

namespace {

// The setting read as a whole number (rounded, halves to even), so "0.4" is 0; a text that
// is not a number, or one too large for a whole number, counts as -1.
bool notZero(const char* key, const char* def) {
    std::string text = GetSetting(kMainApplication, "Defaults", key, def);
    if (!IsNumeric(text)) return true;
    ResumeNext guard;
    Long value = -1;
    guard.step([&] { value = CLng(CDbl(text)); });
    return guard.failed() || value != 0;
}

void call(const std::function<void()>& f) {
    if (f) f();
}

void diagnose(const ShutdownActions& a, const char* text) {
    if (a.diagnostic) a.diagnostic(text);
}

}  // namespace

bool EndThroughQuitTimer() { return notZero("timerend", "-1"); }
bool QuitTimerEndsProgram() { return notZero("timquitvarigramend", "-1"); }
bool EndProgramEndsProgram() { return notZero("quitend", "0"); }

void ShutDownProgram(const ShutdownActions& a) {
    if (EndThroughQuitTimer()) {
        diagnose(a, "frminput: frmsysdde timer end set");
        call(a.armQuitTimer);
        return;
    }
    diagnose(a, "frminput: unload frmsysdde");
    call(a.unloadDdeWindow);
    diagnose(a, "frminput: viafrmssdde quit");
    EndProgram(a, true);
}

void QuitTimerElapsed(const ShutdownActions& a) {
    diagnose(a, "frmssdde calling unload");
    call(a.unloadDdeWindow);
    diagnose(a, "frmssdde calling quitvarigram");
    if (EndProgram(a, true)) return;
    if (QuitTimerEndsProgram()) {
        diagnose(a, "frmssdde END");
        call(a.markEnding);
        call(a.endNow);
    }
}

bool EndProgram(const ShutdownActions& a, bool checkQuitEnd) {
    ResumeNext steps;
    steps.step([&] { call(a.closeFiles); });
    steps.step([] { CloseAndDeleteUndoRedoFiles(); });
    steps.step([&] { call(a.releaseViews); });
    diagnose(a, "ENDING");
    bool end = true;
    if (checkQuitEnd) end = EndProgramEndsProgram();
    if (!end) return false;
    call(a.markEnding);
    call(a.endNow);
    return true;
}

}  // namespace vg
