/*
 * Recognises service words typed into the edit box and carries them out. FindServiceWord tests the
 * entry against an ordered rule table and yields a word or nothing; CarryOutServiceWord then takes
 * that word together with the same entry, since some words read further details from it. Words
 * that save a setting are driven by a second table, and the rest have their own case in the
 * switch. What needs the window is not done here but handed back in ServiceWordEffects for the
 * caller to apply.
 */
#include "varigram/dataentry/service_words.h"

#include <array>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/model/busy_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_history.h"

namespace vg {

namespace {

enum class Match { is, contains };

// The text must be written in lower case, because the entry is lowered before it is compared; a
// capital letter here would keep the rule from ever matching.
struct WordRule {
    const char* text;
    Match match;
    ServiceWord word;
    // Such a rule is passed over in other builds, as if it were not in the table.
    bool developerOnly;
};

// In the order they are tested: the first that applies wins.
constexpr std::array kRules{
    WordRule{"undoredo", Match::is, ServiceWord::undoRedo, false},
    WordRule{"syscol", Match::contains, ServiceWord::systemColours, true},
    WordRule{"whiteness1", Match::is, ServiceWord::whiteness1, false},
    WordRule{"whiteness2", Match::is, ServiceWord::whiteness2, false},
    WordRule{"whiteness3", Match::is, ServiceWord::whiteness3, false},
    WordRule{"whiteness4", Match::is, ServiceWord::whiteness4, false},
    WordRule{"whitemenu", Match::is, ServiceWord::whiteMenu, false},
    WordRule{"normalcol", Match::is, ServiceWord::normalColours, false},
    WordRule{"minutes", Match::contains, ServiceWord::minutes, false},
    WordRule{"forcebitmap", Match::contains, ServiceWord::forceBitmap, false},
    WordRule{"notbusy", Match::contains, ServiceWord::notBusy, false},
    WordRule{"busyall", Match::contains, ServiceWord::busyAll, true},
    WordRule{"testunload", Match::contains, ServiceWord::testUnload, false},
    WordRule{"quitend", Match::contains, ServiceWord::quitEnd, false},
    WordRule{"quitnoend", Match::contains, ServiceWord::quitNoEnd, false},
    WordRule{"calleeshow", Match::contains, ServiceWord::calleeShow, false},
    WordRule{"calleehide", Match::contains, ServiceWord::calleeHide, false},
    WordRule{"calleeend", Match::contains, ServiceWord::calleeEnd, true},
    WordRule{"calleenoend", Match::contains, ServiceWord::calleeNoEnd, false},
    WordRule{"unloadredirecton", Match::contains, ServiceWord::unloadRedirectOn, false},
    WordRule{"unloadredirectoff", Match::contains, ServiceWord::unloadRedirectOff, false},
    WordRule{"timerend", Match::contains, ServiceWord::timerEnd, false},
    WordRule{"timernoend", Match::contains, ServiceWord::timerNoEnd, false},
    WordRule{"timquitvarigramend", Match::contains, ServiceWord::timQuitEnd, false},
    WordRule{"timquitvarigramnoend", Match::contains, ServiceWord::timQuitNoEnd, true},
    WordRule{"crash", Match::is, ServiceWord::crash, true},
};

// A switch of section "Defaults": its key, "-1" or "0", and the confirmation.
struct SettingSwitch {
    ServiceWord word;
    const char* key;
    bool on;
    const char* confirmation;
    // Picks the box style of the confirmation: kBoxInformation when true, plain kBoxOk when false.
    bool informationIcon;
};

// The two words of a pair share one key and differ in the value, so the word entered last decides
// the setting. Each word has exactly one row; a new switch needs a row here and a rule in kRules,
// but no case in the switch.
constexpr std::array kSwitches{
    SettingSwitch{ServiceWord::quitEnd, "quitend", true, "Quitting will call 'end'", true},
    SettingSwitch{ServiceWord::quitNoEnd, "quitend", false, "Quitting will not call 'end'", true},
    SettingSwitch{ServiceWord::calleeShow, "CalleeErrorShowMsgbox", true, "Callee Error message will be shown.", true},
    SettingSwitch{ServiceWord::calleeHide, "CalleeErrorShowMsgbox", false, "Callee Error message will be hidden.",
                  true},
    SettingSwitch{ServiceWord::calleeEnd, "CalleeErrorShowMsgbox_END", true, "Callee Error will trigger END.", true},
    SettingSwitch{ServiceWord::calleeNoEnd, "CalleeErrorShowMsgbox_END", false, "Callee Error will not trigger END.",
                  true},
    SettingSwitch{ServiceWord::unloadRedirectOn, "UnloadModeRedirect", true, "unload will redirect to file menu exit",
                  false},
    SettingSwitch{ServiceWord::unloadRedirectOff, "UnloadModeRedirect", false,
                  "unload will NOT redirect to file menu exit", false},
    SettingSwitch{ServiceWord::timerEnd, "timerend", true, "timer will call 'end'", true},
    SettingSwitch{ServiceWord::timerNoEnd, "timerend", false, "timer will not call 'end'", true},
    SettingSwitch{ServiceWord::timQuitEnd, "timquitvarigramend", true, "timquitvarigram will end varigram", true},
    SettingSwitch{ServiceWord::timQuitNoEnd, "timquitvarigramend", false, "timquitvarigram will NOT end varigram",
                  true},
};

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// Shows both file names with the current undo and redo positions, and makes new files only on Yes;
// any other answer leaves the present ones in use.
void askForNewUndoFiles() {
    const UndoRedoFiles& files = undoRedoFiles();
    const UndoHistory& h = undoHistory();
    const std::string prompt = "Undofile:\r\n" + files.strUndoFileName + "\r\n" + std::to_string(h.lngUndoCurrentPos) +
                               "\r\nRedo file:\r\n" + files.strRedoFileName + "\r\n" +
                               std::to_string(h.lngRedoCurrentPos) +
                               "\r\n\r\nDo you want to create new files and keep the old ones on disk?";
    // Yes and No with No the default (256: the second button).
    if (ShowMessageBox(prompt, kBoxYesNo + 256) == kAnswerYes) KeepUndoRedoFilesAndMakeNew();
}

// A division by zero, as the run-time reports it, caught so that the program goes on.
void crashOnPurpose() {
    // The error is raised by its number, with no division carried out. Only BasicError is caught
    // here; any other exception would pass on to the caller.
    try {
        raiseError(errnum::kDivisionByZero);
    } catch (const BasicError& error) {
        ShowMessageBox("Run-time error " + std::to_string(error.number()) + ": " + error.description(), kBoxCritical);
    }
}

}  // namespace

// Settled when the program is compiled. It is the default argument of FindServiceWord, so a caller
// can pass the other value and get the other build's rules.
bool DeveloperBuild() {
#ifdef VARIGRAM_DEVELOPER_BUILD
    return true;
#else
    return false;
#endif
}

std::optional<ServiceWord> FindServiceWord(const std::string& entry, bool developerBuild) {
    // Only leading blanks go. "  WhiteMenu" becomes "whitemenu" and matches, but "crash " with a
    // trailing blank fails its whole-entry test, while "quitend " still matches because that rule
    // looks for the word anywhere.
    const std::string t = LCase(LTrim(entry));
    for (const WordRule& rule : kRules) {
        // Skipping goes on to the later rules and does not end the search: "syscol minutes" is
        // systemColours in a developer build, and in others it falls through to minutes.
        if (rule.developerOnly && !developerBuild) continue;
        if (rule.match == Match::is ? t == rule.text : contains(t, rule.text)) return rule.word;
    }
    return std::nullopt;
}

// The build is not checked again here, so the word should come from FindServiceWord, which holds
// back the developer words.
ServiceWordEffects CarryOutServiceWord(ServiceWord word, const std::string& entry) {
    // Everything starts unset. An empty optional tells the window to leave that option alone,
    // which is not the same as false.
    ServiceWordEffects effects;
    const std::string t = LCase(LTrim(entry));
    switch (word) {
        case ServiceWord::undoRedo:
            effects.undoDiagnostics = true;
            askForNewUndoFiles();
            return effects;
        // The whole lowered entry is passed on, not just the matched word, so the values typed
        // after it reach the window.
        case ServiceWord::systemColours: effects.systemColours = {t}; return effects;
        case ServiceWord::whiteness1: effects.systemColours = {"syscol 7,15,8"}; return effects;
        case ServiceWord::whiteness2: effects.systemColours = {"syscol 0,15,0"}; return effects;
        case ServiceWord::whiteness3: effects.systemColours = {"syscol 7,15,7"}; return effects;
        case ServiceWord::whiteness4: effects.systemColours = {"syscol 8,15,8"}; return effects;
        case ServiceWord::whiteMenu: effects.systemColours = {"#syscol 4,15,"}; return effects;
        // Two texts, which the window must apply in this order.
        case ServiceWord::normalColours: effects.systemColours = {"#syscol 4,7,", "syscol 15,7,8"}; return effects;
        case ServiceWord::minutes:
            // Only these two exact entries change the option. Another entry containing the word,
            // such as "5 minutes", leaves it unset but still has the edit box cleared.
            if (t == "minutes") effects.minutesEntryOffered = true;
            if (t == "no minutes") effects.minutesEntryOffered = false;
            effects.clearEditBox = true;
            return effects;
        case ServiceWord::forceBitmap:
            // "printer" is looked for first, so an entry naming both sets only the printing
            // option. "forcebitmap screen" gives true for print screen, and a bare "forcebitmap"
            // gives false.
            if (contains(t, "printer"))
                effects.verticalPrintingOption = 2;
            else
                effects.forceBitmapPrintScreen = contains(t, "screen");
            return effects;
        // The busy state is changed at once, so the effects go back empty.
        case ServiceWord::notBusy: SetNotBusy(); return effects;
        case ServiceWord::busyAll: SetBusyAll(); return effects;
        case ServiceWord::testUnload:
            effects.messageBoxTestFlag = true;
            ShowMessageBox("Message boxes for unloading are turned on.", kBoxInformation);
            return effects;
        case ServiceWord::crash: crashOnPurpose(); return effects;
        // The words of kSwitches have no case of their own and leave the switch here for the table
        // below.
        default: break;
    }
    for (const SettingSwitch& s : kSwitches) {
        if (s.word != word) continue;
        // The setting is saved before its confirmation appears. For "quitnoend" that means "0"
        // under the key "quitend", then the message with the information icon.
        SaveSetting(kMainApplication, "Defaults", s.key, s.on ? "-1" : "0");
        ShowMessageBox(s.confirmation, s.informationIcon ? kBoxInformation : kBoxOk);
    }
    return effects;
}

}  // namespace vg
