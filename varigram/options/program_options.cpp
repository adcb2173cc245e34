// Each option is one guarded step: a failing read or conversion records its error and the
// next option is read, so a bad value keeps the option's previous value.
#include "varigram/options/program_options.h"

#include <cmath>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "shared/settings/registry_routines.h"
#include "varigram/files/recent_files.h"
#include "varigram/model/small_routines.h"

namespace vg {

Integer SettingNumber(const std::string& text) { return CInt(Val(text)); }

Integer SettingWholeNumber(const std::string& text) { return CInt(CDbl(text)); }

std::string NormaliseExtension(const std::string& text) {
    std::string t = LCase(Trim(text));
    return UCase(Left(t, 1)) + Mid(t, 2);
}

std::string ExtensionAskedKey() { return "FilenameExtensionAsked" + GetVersionText(); }

std::string ExtensionOfferQuestion(const std::string& extension, int associationCode) {
    std::string middle;
    if (associationCode == 1) {
        middle = "application. Do you want it to be used by Varigram INSTEAD?";
    } else if (associationCode == 2) {
        middle = "version of Varigram. Do you want it to be used by this version INSTEAD?";
    } else {
        return {};
    }
    return "The extension " + extension + " is already in use by another " + middle + "\r\n" +
           "(This can be changed later in the customise screen - " + "Options, Customise, General)";
}

Long ReadProgramOptions(ProgramOptions& o, ChartFileSettings& files, const std::string& userName, Date now) {
    ResumeNext steps;
    auto read = [](const char* key, const char* def) { return ReadSetting("StartUp", key, def); };
    auto flag = [&](const char* key, const char* def, bool fallback) { return ParseYesNo(read(key, def), fallback); };

    steps.step([&] { o.SubGroupGridRows = SettingNumber(read("SubGroupGridRows", "5")); });
    steps.step([&] { o.ViewToolbar = flag("ViewToolbar", "Yes", true); });
    steps.step([&] { o.ViewChartTabs = flag("ViewChartTabs", "Yes", true); });
    std::string unit = "x";
    steps.step([&] { unit = LCase(read("Measurements", "X")); });
    // The margins: the stored unit's factor, or centimetres with the built-in margins.
    if (unit == "cm" || unit == "in" || unit == "pt") {
        o.MarginUnit = unit == "cm" ? 0 : unit == "in" ? 1 : 2;
        const double factor = unit == "cm" ? 567 : unit == "in" ? 1440 : 20;
        const char* keys[] = {"TopMargin", "RightMargin", "BottomMargin", "LeftMargin"};
        const char* defaults[] = {"2.5", "1.5", "2.5", "1.5"};
        for (Integer i = 1; i <= 4; ++i)
            steps.step([&] { o.Margins[i] = CSng(Val(read(keys[i - 1], defaults[i - 1])) * factor); });
    } else {
        o.MarginUnit = 0;
        o.Margins[1] = 1417;
        o.Margins[2] = 850.5f;
        o.Margins[3] = 1417;
        o.Margins[4] = 850.5f;
    }
    steps.step([&] { o.PrintBold = flag("PrintBold", "No", false); });
    steps.step([&] { o.PrintGridNew = SettingNumber(read("PrintGridNew", "0")); });
    steps.step([&] { o.PrintSized = flag("PrintSized", "Yes", true); });
    steps.step([&] { o.OrientCode = SettingNumber(read("OrientCode", "0")); });
    steps.step([&] { files.strTemplate = read("Template", ""); });
    steps.step([&] { o.SaveChanges = flag("SaveChanges", "Yes", true); });
    steps.step([&] { o.GraphCopyPercentX = SettingNumber(read("GraphCopyPercentX", "80")); });
    steps.step([&] { o.GraphCopyPercentY = SettingNumber(read("GraphCopyPercentY", "80")); });
    steps.step([&] { o.GraphCopyMinPercent = SettingNumber(read("GraphCopyMinPercent", "50")); });
    steps.step([&] { o.GraphCopyMaxPercent = SettingNumber(read("GraphCopyMaxPercent", "200")); });
    steps.step([&] { o.GraphCopyKeepDimension = flag("GraphCopyKeepDimension", "Yes", true); });
    steps.step([&] { o.GraphCopyAdjustFontSize = flag("GraphCopyAdjustFontSize", "Yes", true); });
    steps.step([&] { o.PrintBlackWhite = flag("PrintBlackWhite", "No", false) ? 1 : 0; });
    steps.step([&] {
        o.PrintBoldWidth = SettingNumber(read("PrintBoldWidth", "4"));
        if (o.PrintBoldWidth < 2) o.PrintBoldWidth = 2;
    });
    steps.step([&] { o.PrintFileStats = flag("PrintFileStats", "Yes", false); });
    steps.step([&] { o.ShowOpenOrder = flag("ShowOpenOrder", "No", false); });
    steps.step([&] {
        o.AutoSaveMinutes = SettingNumber(read("AutoSaveMinutes", "20"));
        if (o.AutoSaveMinutes < 0) o.AutoSaveMinutes = 0;
    });
    steps.step([&] { o.AdvancedSubGroupSymbols = flag("AdvancedSubGroupSymbols", "No", true); });
    steps.step([&] { o.AddUserName = flag("AddUserNameToComments", "Yes", true); });
    steps.step([&] {
        o.CommentsUserName = Trim(read("CommentsUserName", ""));
        if (o.CommentsUserName.empty()) o.CommentsUserName = userName;
    });
    steps.step([&] { files.strChartFileExtension = NormaliseExtension(read("FilenameExtension", "Vgc")); });
    steps.step([&] { o.FilenameExtensionAsked = flag(ExtensionAskedKey().c_str(), "No", false); });
    steps.step([&] { o.PrintComments = flag("PrintComments", "Yes", true); });
    steps.step([&] { o.Collate = flag("Collate", "Yes", true); });
    steps.step([&] {
        std::string v = GetMachineSetting(kMainApplication, "StartUp", "VerticalPrintingOption", "");
        if (v.empty()) v = read("VerticalPrintingOption", "");
        if (!v.empty()) o.VerticalPrintingOption = SettingNumber(v);
    });
    steps.step([&] {
        std::string v = GetMachineSetting(kMainApplication, "StartUp", "ForceBitmapPrintScreen", "No");
        if (v.empty()) v = read("ForceBitmapPrintScreen", "No");
        o.ForceBitmapPrintScreen = ParseYesNo(v, false);
    });
    steps.step([&] {
        o.PrintDataSize = SettingNumber(read("PrintDataSize", "2"));
        if (o.PrintDataSize < 0 || o.PrintDataSize > 3) o.PrintDataSize = 2;
    });
    steps.step(
        [&] { files.blnMentionedTooManySplits = flag("MentionedTooManySplitsToLoadInPreviousVersions", "No", false); });
    steps.step([&] {
        o.VGFileDirectory = Trim(read("VGFileDirectory", ""));
        if (o.VGFileDirectory.empty())
            o.VGFileDirectory = Trim(GetMachineSetting(kMainApplication, "StartUp", "VGFileDirectory", ""));
    });
    steps.step([&] {
        files.blnUpdateAllChartsOnStartup =
            ParseYesNo(ReadSetting("Database", "UpdateAllChartsOnStartup", "Yes"), true);
    });
    steps.step([&] { o.UpdateMinutes = SettingWholeNumber(ReadSetting("Database", "UpdateMinutes", "0")); });
    // Timed updating stays as the user left it: the exit writes it back.
    steps.step([&] { o.UpdateOften = ParseYesNo(ReadSetting("Database", "UpdateOften", "No"), false); });
    steps.step([&] { o.AutoTextGapRatio = CSng(Val(read("AutoTextGapRatio", "1.5"))); });
    steps.step([&] { o.IgnoreCloseEvent = flag("IgnoreCloseEvent", "no", false); });
    steps.step([&] { o.CallCloseEventOnlyIfChanged = flag("CallCloseEventOnlyIfChanged", "no", false); });

    // The last timed update lies 10 minutes back.
    o.LastTimedUpdate = now - 10.0 / 1440.0;
    const char* choices[] = {"Vgc", "Spc", "VSpc", "Vsp"};
    for (Integer i = 1; i <= 4; ++i) o.ExtensionChoices[i] = choices[i - 1];
    return steps.lastError();
}

std::vector<std::string> SaveOptionsAtExit(const ProgramOptions& o, const ChartFileSettings& files,
                                           const std::string& programPath, const std::string& userName) {
    // Each write is a step of its own: one that fails is noted and the next one still runs.
    ResumeNext steps;
    std::vector<std::string> failed;
    auto write = [&](const char* section, const std::string& key, const std::string& value) {
        if (!steps.step([&] { SaveSetting(kMainApplication, section, key, value); }))
            failed.push_back(std::string(section) + "/" + key);
    };
    auto yesNo = [](bool flag) { return std::string(flag ? "Yes" : "No"); };
    auto number = [](double value) { return Str(value); };
    auto single = [](Single value) { return Str(value); };

    if (!steps.step([] { SaveRecentFiles(); })) failed.emplace_back("StartUp/RecentFile");
    if (o.SaveChanges) {
        const char* units[] = {"cm", "in", "pt"};
        const Single factors[] = {567, 1440, 20};
        const Integer unit = o.MarginUnit >= 0 && o.MarginUnit <= 2 ? o.MarginUnit : Integer{0};
        write("StartUp", "SubGroupGridRows", number(o.SubGroupGridRows));
        write("StartUp", "ViewToolbar", yesNo(o.ViewToolbar));
        write("StartUp", "ViewChartTabs", yesNo(o.ViewChartTabs));
        write("StartUp", "Measurements", units[unit]);
        const char* margins[] = {"TopMargin", "RightMargin", "BottomMargin", "LeftMargin"};
        // To the hundredth of the unit: the built-in margins are whole twips, not whole hundredths.
        auto margin = [&](Single twips) {
            return single(Single(std::round(double(twips) / factors[unit] * 100) / 100));
        };
        for (Integer i = 1; i <= 4; ++i) write("StartUp", margins[i - 1], margin(o.Margins[i]));
        write("StartUp", "PrintBold", yesNo(o.PrintBold));
        write("StartUp", "PrintGridNew", number(o.PrintGridNew));
        write("StartUp", "PrintSized", yesNo(o.PrintSized));
        write("StartUp", "Template", files.strTemplate);
        write("StartUp", "GraphCopyPercentX", number(o.GraphCopyPercentX));
        write("StartUp", "GraphCopyPercentY", number(o.GraphCopyPercentY));
        write("StartUp", "GraphCopyMinPercent", number(o.GraphCopyMinPercent));
        write("StartUp", "GraphCopyMaxPercent", number(o.GraphCopyMaxPercent));
        write("StartUp", "GraphCopyKeepDimension", yesNo(o.GraphCopyKeepDimension));
        write("StartUp", "GraphCopyAdjustFontSize", yesNo(o.GraphCopyAdjustFontSize));
        write("StartUp", "PrintBlackWhite", yesNo(o.PrintBlackWhite != 0));
        write("StartUp", "PrintBoldWidth", number(o.PrintBoldWidth));
        write("StartUp", "PrintFileStats", yesNo(o.PrintFileStats));
        write("StartUp", "ShowOpenOrder", yesNo(o.ShowOpenOrder));
        write("StartUp", "AutoSaveMinutes", number(o.AutoSaveMinutes));
        write("StartUp", "AdvancedSubGroupSymbols", yesNo(o.AdvancedSubGroupSymbols));
        write("StartUp", "AddUserNameToComments", yesNo(o.AddUserName));
        if (LCase(o.CommentsUserName) != LCase(userName)) write("StartUp", "CommentsUserName", o.CommentsUserName);
        write("StartUp", "FilenameExtension", files.strChartFileExtension);
        write("StartUp", ExtensionAskedKey(), yesNo(o.FilenameExtensionAsked));
        write("StartUp", "PrintComments", yesNo(o.PrintComments));
        write("StartUp", "Collate", yesNo(o.Collate));
        write("StartUp", "VerticalPrintingOption", number(o.VerticalPrintingOption));
        write("StartUp", "ForceBitmapPrintScreen", yesNo(o.ForceBitmapPrintScreen));
        write("StartUp", "PrintDataSize", number(o.PrintDataSize));
        write("StartUp", "VGFileDirectory", o.VGFileDirectory);
        write("Database", "UpdateAllChartsOnStartup", yesNo(files.blnUpdateAllChartsOnStartup));
        write("Database", "UpdateOften", yesNo(o.UpdateOften));
        write("Database", "UpdateMinutes", CStr(Long{o.UpdateMinutes}));
        write("StartUp", "AutoTextGapRatio", single(o.AutoTextGapRatio));
    }
    write("StartUp", "MentionedTooManySplitsToLoadInPreviousVersions", yesNo(files.blnMentionedTooManySplits));
    write("StartUp", "SaveChanges", yesNo(o.SaveChanges));
    write("Installations", "AppEXEName" + GetVersionText(), programPath);
    write("StartUp", "IgnoreCloseEvent", yesNo(o.IgnoreCloseEvent));
    write("StartUp", "CallCloseEventOnlyIfChanged", yesNo(o.CallCloseEventOnlyIfChanged));
    return failed;
}

void FollowChosenFile(ProgramOptions& options, std::string_view chosenFile) {
    options.CurrentFileDialogFolder = PathWithoutFileName(chosenFile);
}

}  // namespace vg
