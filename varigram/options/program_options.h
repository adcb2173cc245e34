// The program options that start-up reads from the per-user settings (about sixty keys),
// the print margins in twips, and the extension offer's decision. The four options that the
// chart-file commands act on (the start template, the chart-file extension, the update on
// opening and the split notice's mark) are kept only in chartFileSettings().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/files/file_commands.h"

namespace vg {

struct ProgramOptions {
    Integer SubGroupGridRows = 0;
    bool ViewToolbar = false;
    bool ViewChartTabs = false;
    Integer MarginUnit = 0;                   // 0 centimetres, 1 inches, 2 points
    BoundedArray<Single> Margins{1, 4};       // top, right, bottom, left, in twips
    BoundedArray<Single> MarginsInUse{1, 4};  // the copy for the next print job
    bool PrintBold = false;
    Integer PrintGridNew = 0;
    bool PrintSized = false;
    Integer OrientCode = 0;
    bool SaveChanges = false;
    Integer GraphCopyPercentX = 0, GraphCopyPercentY = 0, GraphCopyMinPercent = 0, GraphCopyMaxPercent = 0;
    bool GraphCopyKeepDimension = false, GraphCopyAdjustFontSize = false;
    Integer PrintBlackWhite = 0;  // 1 or 0
    Integer PrintBoldWidth = 0;
    bool PrintFileStats = false;
    bool ShowOpenOrder = false;
    Integer AutoSaveMinutes = 0;
    bool AdvancedSubGroupSymbols = false;
    bool AddUserName = false;
    std::string CommentsUserName;
    bool FilenameExtensionAsked = false;
    bool PrintComments = false;
    bool Collate = false;
    Integer VerticalPrintingOption = 2;
    bool ForceBitmapPrintScreen = false;
    Integer PrintDataSize = 0;
    std::string VGFileDirectory;
    std::string CurrentFileDialogFolder;
    Integer UpdateMinutes = 0;
    bool UpdateOften = false;  // timed external-data updating (Database/UpdateOften)
    Date LastTimedUpdate = 0;
    Single AutoTextGapRatio = 0;
    bool IgnoreCloseEvent = false;
    bool CallCloseEventOnlyIfChanged = false;
    Integer PrintCopies = 1;
    BoundedArray<std::string> ExtensionChoices{1, 4};
};

// The program's current folder (CurrentFileDialogFolder) is where every file dialog of the program
// starts; once a file is chosen in one, its folder becomes the current folder.
void FollowChosenFile(ProgramOptions& options, std::string_view chosenFile);

// Reads every option of the table in order (application "Varigram"), the chart-file
// commands' four into files. A read or conversion that fails leaves the option as it was; the number of the last
// failure is returned (0 when none failed). userName gives the system's user name for an empty CommentsUserName; now is
// the present time for the timed update.
Long ReadProgramOptions(ProgramOptions& options, ChartFileSettings& files, const std::string& userName, Date now);

// What the main window's unload writes back at the end of a run that is not a batch run:
// the recent files, then, with "SaveChanges" on, the options of the table in its order
// (numbers in Str's form with its leading blank, flags as "Yes" and "No", the margins in their
// unit), then always the split notice's mark, "SaveChanges", the installation entry and the
// two close-event options. The values of the main window's own controls (the add-on chart
// check box, the chart tabs) are written by the main window. A write that fails does not stop
// the others; the keys that could not be written are returned ("StartUp/PrintBold").
std::vector<std::string> SaveOptionsAtExit(const ProgramOptions& options, const ChartFileSettings& files,
                                           const std::string& programPath, const std::string& userName);

// "number": the leading number of the text, rounded half to even (error 6 beyond 16 bits).
Integer SettingNumber(const std::string& text);
// "whole number": the whole text as a number, rounded; error 13 when it is not one.
Integer SettingWholeNumber(const std::string& text);
// The extension as the program keeps it: no outer blanks, first letter upper case, the rest lower.
std::string NormaliseExtension(const std::string& text);

// The settings key of the extension question's mark: "FilenameExtensionAsked" and the version.
std::string ExtensionAskedKey();

// The question of the extension offer for an IsFileAssociationSet code (1 or 2), else "".
std::string ExtensionOfferQuestion(const std::string& extension, int associationCode);

}  // namespace vg
