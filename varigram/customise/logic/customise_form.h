// The Customise dialog's pages as values: loading fills them from the program options and the
// settings, OK puts them into effect, Defaults sets them back. Bad input is corrected quietly
// (clamped, or the value kept); a step that fails is skipped and the next one runs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/files/autosave.h"
#include "varigram/files/file_commands.h"
#include "varigram/options/program_options.h"

namespace vg {

// The pages of the tab control, by index, and the one the dialog opens on by default.
inline constexpr Integer kPagePrintOptions = 0;
inline constexpr Integer kPageViewAndMisc = 1;
inline constexpr Integer kPageGeneral = 2;
inline constexpr Integer kPageDataAccess = 3;

// The extensions that the extension box offers.
inline constexpr std::array<const char*, 3> kOfferedExtensions = {"Vgc", "Spc", "VSpc"};

// The measurement units of the margins: "cm", "Inches", "Points" (their twips per unit are the
// printing's kTwipsPerUnit).
inline constexpr std::array<const char*, 3> kMeasurementNames = {"cm", "Inches", "Points"};

// The choices for vertical printing.
inline constexpr std::array<const char*, 4> kVerticalPrintingChoices = {
    "Normal Windows Interface", "Treat Text as Picture", "Draw Text", "Draw Text (Slower)"};

// An entry of the AutoLink list: its text and item number (-1 for "(none)" and "N/A", 0 for a link).
struct AutoLinkEntry {
    std::string text;
    Long item = 0;
};

struct AutoLinkList {
    std::vector<AutoLinkEntry> entries;
    int selected = -1;           // index into entries, -1 for none
    std::string rememberedName;  // the AutoLink name read when the list was made
};

// The controls of the four pages.
struct CustomiseForm {
    bool chksave = false;
    // General
    std::string txttemplate;
    bool chkAutoSave = false;
    std::string txtAutoSave;
    std::string cmbExtension;
    std::string txtDefaultDir;
    bool chkMultiInstance = false;
    bool chkResetDSA = false;
    bool chkSkin = false;
    // View && Misc
    std::string txtrows;
    bool chktoolbar = false;
    bool chktabs = false;
    bool optChOO = false;  // sorted by open order; false: by name
    bool chkSubGpSymbols = false;
    bool chkAddUserName = false;
    std::string txtUserName;
    bool chkUseSubGroupOnlyIfAllOk = false;
    bool chkUclLclDashed = false;
    bool chkUclLcLThin = false;
    bool chkUclLclDotForExtraV = false;
    bool chkDataLineDotForExtraV = false;
    std::string txtCloseEvent;
    bool chkIgnoreCloseEvent = false;
    bool chkCallCloseEventOnlyIfChanged = false;
    // Print Options
    Integer cmbmeas = 0;
    std::array<std::string, 4> txtmarg;  // top, right, bottom, left
    bool chkbold = false;
    bool chksize = false;
    bool chkbw = false;
    bool chkprintdetails = false;
    std::string txtlinewidth;
    bool chkComments = false;
    bool chkCollate = false;
    Integer cmbVertical = 2;
    Integer orientation = 1;  // 1 portrait, 2 landscape
    // Data Access
    bool chkUpdateAll = false;
    bool chkUpdateDelay = false;
    std::string txtUpdateDelay;
    bool chkUpdateOften = false;   // timed updating, in memory (Database/UpdateOften)
    std::string txtUpdateMinutes;  // its minutes between updates (Database/UpdateMinutes)
    AutoLinkList cmbAutoLink;
    bool chkIgnoreBlanksAtEnd = false;
    bool chkCheckFileDateOnOpen = false;
    bool chkLookInOpenExcelForWorkbook = false;
    bool chkUseLastKnownAbsolutePathforExData = false;
    bool chkReduceSizeForExData = false;

    // The state of chkSkin right after loading.
    bool skinAtLoad = false;
};

// What OK needs from the program around it.
struct CustomiseServices {
    // The association check of an extension: 1 another program's, 2 another copy's, else free or ours.
    std::function<int(const std::string& extension)> isFileAssociationSet;
    std::function<void(const std::string& extension)> createFileAssociation;
    // The platform's own information box (not the program's message box).
    std::function<void(const std::string& text)> showPlatformNotice;
    // The present local date and time.
    Date now = 0;
};

// OK that keeps autosave on sets the time of the last autosave (LastAutoSaveTime, autosave.h) to
// now, so that the next autosave comes a full interval later.

// Loading. Lowers a vertical-printing option above 3 to 3 in memory. userName is the system's
// user name, shown when no user name for comments is set.
CustomiseForm LoadCustomiseForm(ProgramOptions& options, const ChartFileSettings& files, const std::string& userName);

// OK: raises the redraw flag first, then puts every page into effect.
void ApplyCustomiseOk(const CustomiseForm& form, ProgramOptions& options, ChartFileSettings& files,
                      const CustomiseServices& services);

// Defaults: sets the controls only; "Save Changes", the reset box and the orientation stay.
void ApplyCustomiseDefaults(CustomiseForm& form, const ProgramOptions& options, const std::string& userName,
                            const std::string& documentsFolder);

// The texts that the boxes correct while the user types.
// The extension box holds at most 4 characters and no full stop.
std::string CorrectExtensionText(const std::string& text);

// The close-event program that the Customise dialog stores (StartUp / CloseEvent): started for a
// closed chart with the chart's file name as its one argument, never through a shell. False when
// none is set or it could not be started.
bool StartCloseEventProgram(
    const std::string& chartFileName,
    const std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>& start = {});

// ---- The print and data pages ------------------------------------------------------

// A margin in twips as its box shows it in the unit (0 cm, 1 inches, 2 points): cm and inches to
// one decimal place, points whole, a full stop as the decimal separator.
std::string MarginText(Single twips, Integer unit);
// Shows the stored margins in the unit chosen in the form.
void ShowMargins(CustomiseForm& form, const ProgramOptions& options);

// The AutoLink list from the machine's AttachLinks section.
AutoLinkList BuildAutoLinkList();

// The loading, OK and Defaults steps of the print and data pages.
void LoadPrintAndDataPages(CustomiseForm& form, ProgramOptions& options, const ChartFileSettings& files);
void ApplyPrintOk(const CustomiseForm& form, ProgramOptions& options);
// Timed updating takes the minutes typed when they are a number (below 0 as 0) and keeps them
// otherwise; the main window's set-up after OK starts or stops its timer.
void ApplyDataAccessOk(const CustomiseForm& form, ProgramOptions& options, ChartFileSettings& files);
void ApplyOrientationOk(const CustomiseForm& form, ProgramOptions& options);
void ApplyPrintAndDataDefaults(CustomiseForm& form, const ProgramOptions& options);

}  // namespace vg
