// The "Print Options" and "Data Access" pages of the Customise dialog.

#include <algorithm>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "runtime/strings.h"
#include "shared/settings/registry_routines.h"
#include "varigram/customise/logic/check_settings.h"
#include "varigram/customise/logic/customise_form.h"
#include "varigram/printing/logic/margin_units.h"

namespace vg {

namespace {

// Fixes the application name, so the calls in this part name only section and key.
void readCheckSetting(ResumeNext& steps, bool& box, const char* section, const char* key, const char* defaultValue) {
    customise::readCheckSetting(steps, box, kMainApplication, section, key, defaultValue);
}

void writeCheckSetting(ResumeNext& steps, bool box, const char* section, const char* key) {
    customise::writeCheckSetting(steps, box, kMainApplication, section, key);
}

using customise::clamp;

// Link names are compared through this on both sides, so case and outer blanks do not matter: "
// Sales" matches "sales".
std::string trimmedLower(const std::string& text) { return LCase(Trim(text)); }

// A default margin in the user's number format ("2.5" or "2,5").
std::string localDecimal(const char* text) {
    std::string out = text;
    for (char& c : out)
        if (c == '.') c = userLocale().decimalSeparator;
    return out;
}

// Moves the selection to the entry with the remembered name. When several match, the last wins, as
// in BuildAutoLinkList; when none does, the present selection stays.
void selectRemembered(AutoLinkList& list) {
    const std::string wanted = trimmedLower(list.rememberedName);
    for (std::size_t i = 0; i < list.entries.size(); ++i)
        if (trimmedLower(list.entries[i].text) == wanted) list.selected = static_cast<int>(i);
}

}  // namespace

std::string MarginText(Single twips, Integer unit) {
    // A unit outside 0 to 2 is shown as centimetres, so the unit passed on is always one of the
    // three known ones.
    return MarginNumberText(twips, unit >= kCentimetres && unit <= kPoints ? unit : kCentimetres);
}

void ShowMargins(CustomiseForm& f, const ProgramOptions& o) {
    // The form counts the margins from 0 and the options from 1: txtmarg[0], the top margin,
    // belongs to Margins[1], and txtmarg[3], the left one, to Margins[4].
    for (Integer i = 0; i < 4; ++i) f.txtmarg[i] = MarginText(o.Margins[i + 1], f.cmbmeas);
}

AutoLinkList BuildAutoLinkList() {
    AutoLinkList list;
    const std::optional<SettingPairs> rows = EnumerateMachineValues(kMainApplication, "AttachLinks");
    // A section that cannot be listed and one without values are treated alike: a single "N/A"
    // entry, nothing selected and no remembered name. ApplyDataAccessOk later recognises this case
    // by the length of the list.
    if (!rows || rows->empty()) {
        list.entries.push_back({"N/A", -1});
        return list;
    }
    list.rememberedName = Trim(GetMachineSetting(kMainApplication, "AttachLinks", "AutoLink", ""));
    // "(none)" is selected first and gives way only if a link bears the remembered name. With
    // links Sales and Stock and "sales" remembered, the list is (none), Sales, Stock and the
    // selection ends at 1.
    list.entries.push_back({"(none)", -1});
    list.selected = 0;
    const std::string remembered = trimmedLower(list.rememberedName);
    for (const auto& [name, value] : *rows) {
        const std::string key = trimmedLower(name);
        // The section holds the remembered choice beside the links, under "AutoLink"; that value,
        // a "default" one and a nameless one are not links and must not be offered.
        if (key.empty() || key == "default" || key == "autolink") continue;
        // The name is kept as stored, not in its trimmed lower-case form, because OK saves this
        // text.
        list.entries.push_back({name, 0});
        if (key == remembered) list.selected = static_cast<int>(list.entries.size() - 1);
    }
    return list;
}

void LoadPrintAndDataPages(CustomiseForm& f, ProgramOptions& o, const ChartFileSettings& files) {
    ResumeNext steps;
    // The unit has to be settled before ShowMargins, which reads it from the form.
    f.cmbmeas = o.MarginUnit >= 0 && o.MarginUnit <= 2 ? o.MarginUnit : Integer{0};
    ShowMargins(f, o);
    f.chkbold = o.PrintBold;
    f.chksize = o.PrintSized;
    f.chkbw = o.PrintBlackWhite != 0;
    f.chkprintdetails = o.PrintFileStats;
    f.txtlinewidth = std::to_string(o.PrintBoldWidth);
    f.chkComments = o.PrintComments;
    f.chkCollate = o.Collate;
    // 3 is the last of the four choices, so 7 becomes 3 in the options too. A negative value is
    // left in the options, and the form shows its own initial choice, 2.
    if (o.VerticalPrintingOption > 3) o.VerticalPrintingOption = 3;
    if (o.VerticalPrintingOption >= 0) f.cmbVertical = o.VerticalPrintingOption;
    f.chkUpdateAll = files.blnUpdateAllChartsOnStartup;
    // Cleared first, so that each early return below, or a failure, leaves the delay off.
    f.chkUpdateDelay = false;
    f.txtUpdateDelay.clear();
    steps.step([&] {
        const std::string delay = GetSetting(kMainApplication, "Database", "UpdateDelayMinutes", "0");
        if (!IsNumeric(delay)) return;
        // "15" ticks the box and shows "15"; "0.4" rounds to 0 and so counts as no delay.
        const Long minutes = CLng(CDbl(delay));
        if (minutes <= 0) return;
        f.chkUpdateDelay = true;
        f.txtUpdateDelay = std::to_string(minutes);
    });
    f.chkUpdateOften = o.UpdateOften;
    f.txtUpdateMinutes = std::to_string(o.UpdateMinutes);
    // If listing the links fails, the form keeps an empty list with nothing selected.
    steps.step([&] { f.cmbAutoLink = BuildAutoLinkList(); });
    readCheckSetting(steps, f.chkIgnoreBlanksAtEnd, "Database", "IgnoreBlanksAtEnd", "-1");
    // Any code other than 1 or 2 is shown as portrait.
    f.orientation = o.OrientCode == 1 || o.OrientCode == 2 ? o.OrientCode : Integer{1};
    readCheckSetting(steps, f.chkCheckFileDateOnOpen, "Database", "CheckFileDate", "-1");
    readCheckSetting(steps, f.chkLookInOpenExcelForWorkbook, "Database", "LookInOpenExcelForWorkbook", "-1");
    readCheckSetting(steps, f.chkUseLastKnownAbsolutePathforExData, "Database", "UseLastKnownAbsolutePathforExData",
                     "0");
    readCheckSetting(steps, f.chkReduceSizeForExData, "Database", "ReduceSizeForExData", "0");
}

void ApplyPrintOk(const CustomiseForm& f, ProgramOptions& o) {
    ResumeNext steps;
    // Must come before the margins, which are converted by the unit just stored here; the range
    // check also keeps the index into kTwipsPerUnit within its three units.
    o.MarginUnit = f.cmbmeas >= 0 && f.cmbmeas <= 2 ? f.cmbmeas : Integer{0};
    for (Integer i = 0; i < 4; ++i) {
        // A box that holds no number keeps its margin.
        steps.step([&] {
            // Margins are held in twips whatever the unit: "2" in inches gives 2880, at 1440 twips
            // to the inch. Each margin is a step of its own, so one that fails leaves the other
            // three unaffected.
            if (IsNumeric(f.txtmarg[i])) o.Margins[i + 1] = CSng(CDbl(f.txtmarg[i]) * kTwipsPerUnit[o.MarginUnit]);
        });
    }
    o.PrintBold = f.chkbold;
    o.PrintSized = f.chksize;
    o.PrintBlackWhite = f.chkbw ? 1 : 0;
    o.PrintFileStats = f.chkprintdetails;
    // "1" or an empty box becomes 2 and "50" becomes 10; a number beyond 16 bits fails and keeps
    // the old width.
    steps.step([&] { o.PrintBoldWidth = clamp(CInt(Val(f.txtlinewidth)), 2, 10); });
    o.PrintComments = f.chkComments;
    o.Collate = f.chkCollate;
    o.VerticalPrintingOption = f.cmbVertical;
}

void ApplyDataAccessOk(const CustomiseForm& f, ProgramOptions& o, ChartFileSettings& files) {
    ResumeNext steps;
    files.blnUpdateAllChartsOnStartup = f.chkUpdateAll;
    o.UpdateOften = f.chkUpdateOften;
    steps.step([&] {
        if (IsNumeric(f.txtUpdateMinutes)) o.UpdateMinutes = std::max<Integer>(CInt(CDbl(f.txtUpdateMinutes)), 0);
    });
    steps.step([&] {
        // An existing delay is first set to "0", and a new one is written only if the box is
        // ticked and the number positive. Unticking over a stored "15" thus leaves "0". The empty
        // default tells a missing setting from a stored one, so none is created just to hold "0".
        if (!GetSetting(kMainApplication, "Database", "UpdateDelayMinutes", "").empty())
            SaveSetting(kMainApplication, "Database", "UpdateDelayMinutes", "0");
        if (!f.chkUpdateDelay || !IsNumeric(f.txtUpdateDelay)) return;
        const Long minutes = CLng(CDbl(f.txtUpdateDelay));
        if (minutes > 0) SaveSetting(kMainApplication, "Database", "UpdateDelayMinutes", std::to_string(minutes));
    });
    steps.step([&] {
        const AutoLinkList& list = f.cmbAutoLink;
        // The item number rules out "(none)" and "N/A", which are display texts and must not be
        // saved as link names.
        const bool chosen = list.selected >= 0 && list.selected < static_cast<int>(list.entries.size()) &&
                            list.entries[list.selected].item >= 0;
        // Three outcomes: the chosen link's name; an empty text when the list has at most one
        // entry, so there was nothing to choose; or one blank when links exist but none was
        // chosen. BuildAutoLinkList trims the name it reads, so a blank matches no link and
        // "(none)" is selected.
        const std::string value = chosen ? list.entries[list.selected].text : list.entries.size() <= 1 ? "" : " ";
        SaveSetting(kMainApplication, "AttachLinks", "AutoLink", value);
    });
    writeCheckSetting(steps, f.chkIgnoreBlanksAtEnd, "Database", "IgnoreBlanksAtEnd");
}

void ApplyOrientationOk(const CustomiseForm& f, ProgramOptions& o) {
    // The option changes before the setting is saved, so it holds for this run even if saving
    // fails. There is no ResumeNext here: a failure goes to the caller, which runs this function
    // as one step.
    o.OrientCode = f.orientation;
    SaveSetting(kMainApplication, "StartUp", "OrientCode", std::to_string(f.orientation));
}

void ApplyPrintAndDataDefaults(CustomiseForm& f, const ProgramOptions& o) {
    // The default margins below are in centimetres, so the unit must go back to centimetres with
    // them.
    f.cmbmeas = 0;
    ShowMargins(f, o);
    f.txtmarg = {localDecimal("2.5"), localDecimal("1.5"), localDecimal("2.5"), localDecimal("1.5")};
    f.chkbold = false;
    f.chksize = true;
    f.chkbw = false;
    f.chkprintdetails = true;
    f.txtlinewidth = "4";
    f.chkComments = true;
    f.chkCollate = true;
    f.cmbVertical = 2;
    f.chkUpdateAll = true;
    f.chkUpdateDelay = false;
    f.txtUpdateDelay.clear();
    f.chkUpdateOften = false;
    f.txtUpdateMinutes = "0";
    // Goes back to the link remembered when the list was made, not to "(none)". Without a
    // remembered name the user's present selection stays.
    if (!f.cmbAutoLink.rememberedName.empty()) selectRemembered(f.cmbAutoLink);
    // These last five values equal the defaults LoadPrintAndDataPages uses for missing settings;
    // keep the two in step.
    f.chkIgnoreBlanksAtEnd = true;
    f.chkCheckFileDateOnOpen = true;
    f.chkLookInOpenExcelForWorkbook = true;
    f.chkUseLastKnownAbsolutePathforExData = false;
    f.chkReduceSizeForExData = false;
}

}  // namespace vg
