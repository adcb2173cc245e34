/*
 * Carries the Customise dialog's values between a plain form, the program options, the chart-file
 * settings and the stored settings. Loading makes a form, the user's changes and Defaults alter
 * only that form, and OK writes it out; the print and data pages are handed to their own functions
 * at each of these stages. Conversions and most accesses to stored settings run as separate
 * ResumeNext steps, so one bad entry or failed write does not hold up the rest. The form given to
 * OK must still carry skinAtLoad from loading, since that decides whether the restart notice
 * appears. The program to run on closing a chart is read afresh from the settings each time it is
 * needed.
 */
#include "varigram/customise/logic/customise_form.h"

#include <cstdlib>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/program_start.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/customise/logic/check_settings.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"

namespace vg {

using customise::clamp;
using customise::readCheckSetting;
using customise::writeCheckSetting;

namespace {

inline constexpr const char* kSkinChangedNotice =
    "Please now close down all Selvo Kelmor software to allow the changes to come into effect";

// The number a box starts with, rounded half to even; error 6 beyond 16 bits.
Integer leadingWholeNumber(const std::string& text) { return CInt(Val(text)); }

// The question about an extension that another program (owner 1) or another copy of this one
// (owner 2) has.
std::string extensionQuestion(const std::string& extension, int owner) {
    return "The extension " + extension + " is already in use by another " +
           (owner == 1 ? "application. Do you want it to be used by Varigram INSTEAD?"
                       : "version of Varigram. Do you want it to be used by this version INSTEAD?");
}

// The chart-file extension of OK: asked about when another program or copy owns it.
void applyExtension(const std::string& text, ChartFileSettings& files, const CustomiseServices& services) {
    // An empty box keeps the present extension instead of clearing it.
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return;
    const std::string extension = NormaliseExtension(trimmed);
    // Without a checking service the extension counts as free and is taken without a question.
    const int owner = services.isFileAssociationSet ? services.isFileAssociationSet(extension) : 0;
    if (owner == 1 || owner == 2) {
        // The second button, No, is the default, so Enter alone does not take the extension over.
        // Any answer but Yes leaves before both the setting and the association are touched.
        const int answer = ShowMessageBox(extensionQuestion(extension, owner), kBoxQuestionYesNo + kBoxDefaultButton2);
        if (answer != kAnswerYes) return;
    }
    // The setting changes before the association is made, so it stays changed even if creating the
    // association fails.
    files.strChartFileExtension = extension;
    if (services.createFileAssociation) services.createFileAssociation(extension);
}

bool startDetached(const std::string& program, const std::vector<std::string>& arguments) {
    return StartDetachedProgram(program, arguments);
}

}  // namespace

// A setting that cannot be read or converted leaves its field as CustomiseForm starts it, which
// for a check box is unticked, even where the default for a missing setting is ticked.
CustomiseForm LoadCustomiseForm(ProgramOptions& o, const ChartFileSettings& files, const std::string& userName) {
    CustomiseForm f;
    ResumeNext steps;
    f.txtrows = std::to_string(o.SubGroupGridRows);
    f.chktoolbar = o.ViewToolbar;
    f.chktabs = o.ViewChartTabs;
    f.optChOO = o.ShowOpenOrder;
    LoadPrintAndDataPages(f, o, files);
    // 0 minutes stands for autosave being off. 20 gives a ticked box and "20"; 0 gives an unticked
    // box and no text, because any text would tick the box on the page.
    f.chkAutoSave = o.AutoSaveMinutes != 0;
    f.txtAutoSave = o.AutoSaveMinutes != 0 ? std::to_string(o.AutoSaveMinutes) : "";
    f.txttemplate = files.strTemplate;
    f.chksave = o.SaveChanges;
    f.chkSubGpSymbols = o.AdvancedSubGroupSymbols;
    f.chkAddUserName = o.AddUserName;
    // OK stores whatever this box holds, so the system's name shown here becomes the stored one
    // after OK. A name the user clears is stored empty, and the next loading offers the system's
    // name again.
    f.txtUserName = o.CommentsUserName.empty() ? userName : o.CommentsUserName;
    f.cmbExtension = files.strChartFileExtension;
    // The folder as it is stored: folder names are case-sensitive here.
    f.txtDefaultDir = o.VGFileDirectory;
    // The last argument counts when nothing is stored: "-1" ticks the box and "0" clears it.
    // ApplyCustomiseDefaults sets the same values, so a default changed here must be changed there
    // too.
    readCheckSetting(steps, f.chkUseSubGroupOnlyIfAllOk, kMainApplication, "Graphs", "OnlyUseSubgroupIfAllValuesGood",
                     "-1");
    readCheckSetting(steps, f.chkUclLclDashed, kMainApplication, "Graphs", "UclMeanLclDashed", "0");
    readCheckSetting(steps, f.chkUclLcLThin, kMainApplication, "Graphs", "UclMeanLclThinOnScreen", "0");
    readCheckSetting(steps, f.chkUclLclDotForExtraV, kMainApplication, "Graphs", "UclMeanLclDotForExtraValues", "-1");
    readCheckSetting(steps, f.chkDataLineDotForExtraV, kMainApplication, "Graphs", "DataLineDotForExtraValues", "0");
    f.chkIgnoreCloseEvent = o.IgnoreCloseEvent;
    f.chkCallCloseEventOnlyIfChanged = o.CallCloseEventOnlyIfChanged;
    steps.step([&] { f.txtCloseEvent = GetSetting(kMainApplication, "StartUp", "CloseEvent", ""); });
    readCheckSetting(steps, f.chkMultiInstance, kMainApplication, "StartUp", "MultiInstanceUse", "0");
    // Stored under "Lacquer" rather than the main application's name; OK must write to the same
    // place.
    readCheckSetting(steps, f.chkSkin, "Lacquer", "Defaults", "NeverSkin", "0");
    // Must follow the reading of chkSkin, or a box that was ticked all along would look changed at
    // OK.
    f.skinAtLoad = f.chkSkin;
    return f;
}

void ApplyCustomiseOk(const CustomiseForm& f, ProgramOptions& o, ChartFileSettings& files,
                      const CustomiseServices& services) {
    coreState().blnNeedsRedraw = kTrue;
    ResumeNext steps;
    // "50" becomes 20, and an empty box counts as 0 and becomes 2. "40000" does not fit 16 bits,
    // so the step fails and the old number of rows stays.
    steps.step([&] { o.SubGroupGridRows = clamp(leadingWholeNumber(f.txtrows), 2, 20); });
    o.ViewToolbar = f.chktoolbar;
    o.ViewChartTabs = f.chktabs;
    o.ShowOpenOrder = f.optChOO;
    steps.step([&] { ApplyPrintOk(f, o); });
    if (f.chkAutoSave) {
        // The number is converted first, so one that is too large changes neither the minutes nor
        // the time of the last autosave. A ticked box with "0" or no number stores 0, which the
        // next loading shows as off.
        steps.step([&] {
            const Integer minutes = leadingWholeNumber(f.txtAutoSave);
            o.AutoSaveMinutes = minutes < 0 ? Integer{0} : minutes;
            LastAutoSaveTime() = services.now;
        });
    } else {
        o.AutoSaveMinutes = 0;
    }
    files.strTemplate = Trim(f.txttemplate);
    // A lone "X" or "x" in the template box also means no template.
    if (UCase(files.strTemplate) == "X") files.strTemplate.clear();
    o.SaveChanges = f.chksave;
    o.AdvancedSubGroupSymbols = f.chkSubGpSymbols;
    o.AddUserName = f.chkAddUserName;
    o.CommentsUserName = Trim(f.txtUserName);
    // May stop to ask the user a question in the middle of OK. The answer No skips the extension
    // only; the steps after it still run.
    steps.step([&] { applyExtension(f.cmbExtension, files, services); });
    // The folder as typed: folder names are case-sensitive here.
    o.VGFileDirectory = f.txtDefaultDir;
    o.CurrentFileDialogFolder = f.txtDefaultDir;
    steps.step([&] { ApplyDataAccessOk(f, o, files); });
    writeCheckSetting(steps, f.chkUseSubGroupOnlyIfAllOk, kMainApplication, "Graphs", "OnlyUseSubgroupIfAllValuesGood");
    writeCheckSetting(steps, f.chkUclLclDashed, kMainApplication, "Graphs", "UclMeanLclDashed");
    writeCheckSetting(steps, f.chkUclLcLThin, kMainApplication, "Graphs", "UclMeanLclThinOnScreen");
    writeCheckSetting(steps, f.chkUclLclDotForExtraV, kMainApplication, "Graphs", "UclMeanLclDotForExtraValues");
    writeCheckSetting(steps, f.chkDataLineDotForExtraV, kMainApplication, "Graphs", "DataLineDotForExtraValues");
    o.IgnoreCloseEvent = f.chkIgnoreCloseEvent;
    o.CallCloseEventOnlyIfChanged = f.chkCallCloseEventOnlyIfChanged;
    steps.step([&] { SaveSetting(kMainApplication, "StartUp", "CloseEvent", Trim(f.txtCloseEvent)); });
    steps.step([&] { ApplyOrientationOk(f, o); });
    writeCheckSetting(steps, f.chkMultiInstance, kMainApplication, "StartUp", "MultiInstanceUse");
    // These Database boxes are loaded by LoadPrintAndDataPages but written here, while
    // "IgnoreBlanksAtEnd" is written by ApplyDataAccessOk. Section and key must agree in both
    // places.
    writeCheckSetting(steps, f.chkCheckFileDateOnOpen, kMainApplication, "Database", "CheckFileDate");
    writeCheckSetting(steps, f.chkLookInOpenExcelForWorkbook, kMainApplication, "Database",
                      "LookInOpenExcelForWorkbook");
    writeCheckSetting(steps, f.chkUseLastKnownAbsolutePathforExData, kMainApplication, "Database",
                      "UseLastKnownAbsolutePathforExData");
    // Removes the whole section at once. No stored setting fills this box, so it starts unticked
    // whenever the form is loaded.
    if (f.chkResetDSA) steps.step([] { DeleteSetting(kMainApplication, "DontShowAgain"); });
    writeCheckSetting(steps, f.chkReduceSizeForExData, kMainApplication, "Database", "ReduceSizeForExData");
    writeCheckSetting(steps, f.chkSkin, "Lacquer", "Defaults", "NeverSkin");
    // The notice comes last and only for a real change: ticking the box and unticking it again
    // before OK shows nothing.
    if (f.chkSkin != f.skinAtLoad && services.showPlatformNotice)
        steps.step([&] { services.showPlatformNotice(kSkinChangedNotice); });
}

void ApplyCustomiseDefaults(CustomiseForm& f, const ProgramOptions& o, const std::string& userName,
                            const std::string& documentsFolder) {
    f.txtrows = "5";
    f.chktoolbar = true;
    f.chktabs = true;
    f.optChOO = false;
    f.chkAutoSave = true;
    f.txtAutoSave = "20";
    f.txttemplate.clear();
    f.chkSubGpSymbols = false;
    f.chkAddUserName = true;
    f.txtUserName = userName;
    f.cmbExtension = "Vgc";
    f.txtDefaultDir = documentsFolder;
    f.chkUseSubGroupOnlyIfAllOk = true;
    f.chkUclLclDashed = false;
    f.chkUclLcLThin = false;
    f.chkUclLclDotForExtraV = true;
    f.chkDataLineDotForExtraV = false;
    f.chkIgnoreCloseEvent = false;
    f.chkCallCloseEventOnlyIfChanged = false;
    // The stored program stays: Defaults shows it again rather than clearing it.
    ResumeNext steps;
    // If the setting cannot be read, the text already in the box stays.
    steps.step([&] { f.txtCloseEvent = GetSetting(kMainApplication, "StartUp", "CloseEvent", ""); });
    f.chkMultiInstance = false;
    f.chkSkin = false;
    ApplyPrintAndDataDefaults(f, o);
}

// Full stops go before the text is cut to length, so "V.Spc" becomes "VSpc" and does not lose its
// last letter.
std::string CorrectExtensionText(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '.') out += c;
    return Left(out, 4);
}

// Looks only at the stored program: the options to ignore the close event, or to call it only for
// changed data, are not tested here. As the setting is read at each call, a program changed by OK
// is used from the next call on.
bool StartCloseEventProgram(
    const std::string& chartFileName,
    const std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>& start) {
    const std::string program = Trim(GetSetting(kMainApplication, "StartUp", "CloseEvent", ""));
    if (program.empty()) return false;
    // The stored text is passed on whole as the program, so anything typed after its name is not
    // split off as arguments.
    return (start ? start : startDetached)(program, {chartFileName});
}

}  // namespace vg
