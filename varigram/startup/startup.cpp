// InitialiseProgram keeps the order of its steps; each step that may fail is guarded, so a
// failing step records its number in lngErrorCode and the next step runs.
#include "varigram/startup/startup.h"

#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/registry/settings_files.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/leftover_files.h"
#include "platform/shell/temp_files.h"
#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/small_routines.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/drawing_startup.h"
#include "varigram/ports/window_ports.h"
#include "varigram/startup/batch_run.h"
#include "varigram/stats/spc_constants.h"
#include "varigram/undo/undo_history.h"

namespace vg {

void RemoveLeftoverHistoryFiles() {
    for (const std::string& folder : TempFileFolders())
        for (const char* prefix : {"vgu", "vgr"}) RemoveLeftoverFiles(folder, prefix);
    RemoveLeftoversOfKilledSaves();
}

// A regular file that opens for reading: a pipe or a device named by mistake would hold an
// unattended run on its first read.
bool CommandLineFileReadable(const std::string& path) {
    if (!FileExists(path)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

std::string CommandLineLoadFailureText(const std::string& path, const std::string& readFailure) {
    return "Unable to load file in command line:\r\n" + (readFailure.empty() ? path : readFailure);
}

void TellSettingsFileProblems(bool attended) {
    for (const std::string& problem : SettingsFileProblems(attended)) ShowMessageBox(problem, kBoxExclamation, "");
}

// ---- The entry's decisions ---------------------------------------------------------

std::string InstallationKey() { return "AppEXEName" + GetVersionText(); }

void RecordInstallation(const std::string& programPath) {
    SaveSetting(kMainApplication, "Installations", InstallationKey(), programPath);
}

std::string SplashTimeText(Date now) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(now), Month(now), Day(now), Hour(now),
                  Minute(now), Second(now));
    return text;
}

bool ParseSplashTime(const std::string& text, Date& value) {
    int y, mo, d, h, mi, s;
    char tail;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || y < 100) return false;
    ResumeNext guard;
    guard.step([&] { value = DateSerial(y, mo, d) + TimeSerial(h, mi, s); });
    return !guard.failed() && Day(value) == d;
}

bool SplashDue(const std::string& lastShown, Date now) {
    Date last = 0;
    if (!ParseSplashTime(lastShown, last)) return true;
    return Int(last) != Int(now);
}

bool TakeSplashTurn(const std::string& appExeName, Date now) {
    if (!SplashDue(GetSetting(appExeName, "StartUp", "SplashLastShown", ""), now)) return false;
    SaveSetting(appExeName, "StartUp", "SplashLastShown", SplashTimeText(now));
    return true;
}

// ---- The command line --------------------------------------------------------------

namespace {

void loadStartTemplate(AppHost& host) {
    ChartFileSettings& files = chartFileSettings();
    if (files.strTemplate.empty()) return;
    const std::string path = files.strTemplate;
    if (!CommandLineFileReadable(path)) {
        ShowMessageBox("Unable to load in template:\n" + path, kBoxExclamation, "");
        files.strTemplate.clear();
        return;
    }
    // While it reads, the option holds the marker that tells the reader a template is read.
    files.strTemplate = kReadForOtherPurpose;
    Integer warnings = 0;
    coreState().lngErrorCode = 0;
    host.OpenChartFile(path, warnings, false, false, false);
    workingChart().blnDataLocked = false;
    files.strTemplate = path;
    if (coreState().lngErrorCode != 0) {
        ShowMessageBox("Unable to load in template:\n" + path, kBoxExclamation, "");
        SetNewChartDefaults();
        files.strTemplate.clear();
    }
    coreState().lngErrorCode = 0;
}

}  // namespace

bool ProcessCommandLine(AppHost& host, AppState& state) {
    CommandLineRequest& r = state.request;
    r.blnMakeWebPages = r.blnSaveCharts = r.blnOnlyMicroCharts = r.blnAddToClipboard = r.blnMultiOpenInfo = false;
    r.strMultiOpenListFile.clear();
    r.blnListFileUnreadable = false;
    r.blnCommandLineFileFailed = false;

    ParsedCommandLine parsed = ParseCommandLine(state.arguments);
    if (parsed.outcome == ParsedCommandLine::Outcome::startTemplate) {
        loadStartTemplate(host);
        return false;
    }
    ResumeNext guard;
    guard.step([&] {
        long v = SettingWholeNumber(GetSetting("Tallyboard", "Defaults", "ViewMaximised", "-1"));
        r.blnMaximiseChartWindow = v != 0;
    });
    if (parsed.maximise) r.blnMaximiseChartWindow = true;
    if (parsed.outcome == ParsedCommandLine::Outcome::obsoleteDir) {
        ShowMessageBox(kObsoleteDirMessage, kBoxExclamation, "");
        return false;
    }
    r.blnMakeWebPages = parsed.makeWebPages;
    r.blnOnlyMicroCharts = parsed.onlyMicroCharts;
    r.blnSaveCharts = parsed.saveCharts;
    r.blnMultiOpenInfo = parsed.multiOpenInfo;
    r.blnAddToClipboard = parsed.addToClipboard;
    if (parsed.outcome == ParsedCommandLine::Outcome::unmatchedQuote) {
        r.blnCommandLineFileFailed = true;
        ShowMessageBox(kUnmatchedQuoteMessage, kBoxExclamation, "");
        return false;
    }

    parsed.fileName = AbsoluteCommandLineName(parsed.fileName, state.workingFolder);
    coreState().lngErrorCode = 0;
    if (!CommandLineFileReadable(parsed.fileName)) {
        // The caller of a list run waits for its result: the batch run writes "error".
        if (parsed.listFile) r.blnListFileUnreadable = true;
        r.blnCommandLineFileFailed = true;
        // Switches alone leave no name: the message says so rather than name nothing.
        const std::string named = parsed.fileName.empty() ? kNoFileNamedText : parsed.fileName;
        ShowMessageBox("Unable to load file in command line:\n" + named, kBoxExclamation, "");
        return false;
    }
    if (parsed.listFile) {
        r.strMultiOpenListFile = parsed.fileName;
        return false;
    }
    Integer warnings = 0;
    // A chart that does not read is told once, by the run's message with the reader's words.
    const ChartReadFailureForCaller failure(parsed.fileName);
    host.OpenChartFile(parsed.fileName, warnings, true, false, false);
    if (coreState().lngErrorCode != 0) {
        r.blnCommandLineFileFailed = true;
        windows().messages.Beep();
        windows().messages.ShowErrorBox(CommandLineLoadFailureText(parsed.fileName, failure.Message()) +
                                            "\r\n\r\n(This message box will hide itself after 1 minute.)",
                                        false, 1);
        SetNewChartDefaults();
        coreState().lngErrorCode = 0;
        return false;
    }
    return true;
}

// ---- InitialiseProgram ---------------------------------------------------------------

bool InitialiseProgram(AppHost& host, AppState& state) {
    ResumeNext steps;
    auto step = [&](auto&& s) {
        if (!steps.step(s)) coreState().lngErrorCode = steps.lastError();
    };
    ProgramOptions& o = state.options;

    // 1 to 6: constant tables, recent files, the options.
    state.request.blnEndAfterCommandLine = false;
    coreState().lngErrorCode = 0;
    step([] { InitialiseControlChartConstants(); });
    step([&] { host.LoadRecentFiles(); });
    Long failed = ReadProgramOptions(o, chartFileSettings(), CurrentUserName(), LocalNow());
    if (failed != 0) coreState().lngErrorCode = failed;

    // 7: the extension offer, once per version; never in a batch run, which must not wait on a
    // question. A start that nobody can answer (no display) registers a free extension but
    // leaves the question about another program's type, unmarked, for an attended start.
    if (!o.FilenameExtensionAsked && !HasBatchSwitch(state.arguments)) {
        bool asked = true;
        step([&] {
            const std::string& extension = chartFileSettings().strChartFileExtension;
            int code = IsFileAssociationSet(extension);
            bool doRegister = code == 0;
            if ((code == 1 || code == 2) && state.unattended) {
                asked = false;
            } else if (code == 1 || code == 2) {
                doRegister =
                    ShowMessageBox(ExtensionOfferQuestion(extension, code), kBoxQuestionYesNo, "") == kAnswerYes;
            }
            if (doRegister) CreateFileAssociation(extension);
        });
        o.FilenameExtensionAsked = asked;
    }

    // 8 and 9: the chart-file folder, print copies and margins, the recent-files menu.
    step([&] {
        if (o.VGFileDirectory.empty()) o.VGFileDirectory = GetMyDocumentsFolder();
    });
    o.CurrentFileDialogFolder = o.VGFileDirectory;
    o.PrintCopies = 1;
    for (Integer i = 1; i <= 4; ++i) o.MarginsInUse[i] = o.Margins[i];
    step([&] { ApplyDrawingStartupValues(o); });
    step([&] { windows().menus.UpdateRecentFilesMenu(); });

    // 10 and 11: one slot with a new empty chart, then the command line.
    ChartSlots().reset();
    coreState().intCurrentChartSlot = 0;
    coreState().intChartNameCounter = 1;
    step([] {
        UndoRedoFiles& f = undoRedoFiles();
        f.strUndoFileName.clear();
        f.strRedoFileName.clear();
    });
    step([] { RemoveLeftoverHistoryFiles(); });
    step([] { SetNewChartDefaults(); });
    bool opened = false;
    step([&] { opened = ProcessCommandLine(host, state); });
    if (!opened) {
        WorkingChart& c = workingChart();
        c.strVarigramFileName = "Chart" + std::to_string(coreState().intChartNameCounter);
        ++coreState().intChartNameCounter;
        c.blnVarigramFileNameSetByUser = false;
    }
    step([] { StoreChartInSlot(coreState().intCurrentChartSlot); });

    // 12 to 14: tabs, Chart menu and the main window's set-up.
    step([&] {
        state.tabsChartNames = SettingWholeNumber(GetSetting(kMainApplication, "Defaults", "tabsChartNames", "0"));
    });
    step([&] { windows().menus.ShowFirstChartTab(); });
    step([&] { windows().view.Setup(false); });
    step([] { ResetPrintPageState(); });

    // 15: the batch run; 16: what it changed for the run only is put back.
    const bool updateAll = chartFileSettings().blnUpdateAllChartsOnStartup;
    bool ended = false;
    step([&] { ended = RunBatch(host, state); });
    if (ended) return true;
    chartFileSettings().blnUpdateAllChartsOnStartup = updateAll;
    step([&] { windows().view.Setup(false); });
    return false;
}

}  // namespace vg
