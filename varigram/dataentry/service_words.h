// The service words typed into the edit box: diagnostic and display switches of the program,
// which are not data. The ones that can crash the program, hold off timed work for good, leave a
// program running or change colours act only in a developer build.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// Whether this is a developer build (the build option VARIGRAM_DEVELOPER_BUILD).
bool DeveloperBuild();

enum class ServiceWord {
    undoRedo,
    systemColours,
    whiteness1,
    whiteness2,
    whiteness3,
    whiteness4,
    whiteMenu,
    normalColours,
    minutes,
    forceBitmap,
    notBusy,
    busyAll,
    testUnload,
    quitEnd,
    quitNoEnd,
    calleeShow,
    calleeHide,
    calleeEnd,
    calleeNoEnd,
    unloadRedirectOn,
    unloadRedirectOff,
    timerEnd,
    timerNoEnd,
    timQuitEnd,
    timQuitNoEnd,
    crash,
};

// The service word that the entry is, checked in the fixed order after leading blanks and without
// regard to case ("is" words must be the whole entry, "contains" words anywhere in it). Words
// for developers only are no service words in other builds: the entry is then data.
std::optional<ServiceWord> FindServiceWord(const std::string& entry, bool developerBuild = DeveloperBuild());

// What a service word leaves for the window to do; the settings, the busy word, the undo files
// and the confirmations are done by CarryOutServiceWord itself.
struct ServiceWordEffects {
    std::vector<std::string> systemColours;  // SetSystemColours texts, in order
    std::optional<bool> minutesEntryOffered;
    bool clearEditBox = false;
    std::optional<Integer> verticalPrintingOption;
    std::optional<bool> forceBitmapPrintScreen;
    bool messageBoxTestFlag = false;  // SetMsgBoxTestFlag(True)
    bool undoDiagnostics = false;
};

// Carries the word out: the settings of section "Defaults" (application "Varigram"), the busy
// word, the undo-file question, the confirmations; "crash" divides by zero and reports the
// failure in a message instead of ending the program.
ServiceWordEffects CarryOutServiceWord(ServiceWord word, const std::string& entry);

}  // namespace vg
