// The kept charts on disk: each copy is the file a save of the chart would write at that moment
// (under the chart's own name, its relative links as they stand), so that saving it over the
// chart's file later is that save.
#include "varigram/files/kept_charts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/shell/leftover_files.h"
#include "platform/shell/temp_files.h"
#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/files/save_chart.h"
#include "varigram/model/chart_copy.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLockFile = "lock";
constexpr const char* kAddOnFile = "add-on";

std::string keptRoot() {
    const std::string data = DataHomeFolder();
    return data.empty() ? std::string() : data + "/varigram/kept charts";
}

// This run's folder, made and held in use at the first keep and for as long as the run lives.
struct RunFolder {
    std::string path;
    int lockFd = -1;
};
RunFolder& runFolder() {
    static RunFolder folder;
    return folder;
}

// The run's folder, made when there is none yet; "" with why when it cannot be.
std::string ensureRunFolder(std::string& why) {
    RunFolder& run = runFolder();
    if (!run.path.empty()) return run.path;
    const std::string root = keptRoot();
    if (root.empty()) {
        why = "there is no home folder to keep them in";
        return {};
    }
    std::error_code failed;
    fs::create_directories(root, failed);
    if (failed) {
        why = root + ": " + failed.message();
        return {};
    }
    std::string pattern = root + "/" + std::to_string(::getpid()) + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        why = root + ": " + std::error_code(errno, std::generic_category()).message();
        return {};
    }
    const int fd = ::open((pattern + "/" + kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || !HoldFileInUse(fd)) {
        why = pattern + ": " + std::error_code(errno, std::generic_category()).message();
        if (fd >= 0) ::close(fd);
        fs::remove_all(pattern, failed);
        return {};
    }
    run.path = pattern;
    run.lockFd = fd;
    return run.path;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string chartFile(const std::string& folder, int n, const char* ending) {
    return folder + "/" + std::to_string(n) + ending;
}

// Every file but the lock: the copies and what names them.
void removeKeptFiles(const std::string& folder) {
    std::error_code failed;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed))
        if (entry.path().filename() != kLockFile) fs::remove_all(entry.path(), failed);
}

}  // namespace

void ForgetKeptChart(const KeptChart& chart) {
    const std::string stem = chart.copy.substr(0, chart.copy.size() - 4);
    std::error_code failed;
    for (const char* ending : {".file", ".shown", ".vgc"}) fs::remove(stem + ending, failed);
}

namespace {

// The copy of one chart, as a save of it would write the file now; the chart is a copy too.
void keepChart(WorkingChart& chart, const std::string& folder, int n) {
    const std::string ownFile = chart.blnVarigramFileNameSetByUser ? chart.strVarigramFileName : std::string();
    const std::string copy = chartFile(folder, n, ".vgc");
    ChartWriteOptions options = ChartSaveOptions(false, "");
    // Nothing is shown while the copy is made: the notice on many splits is the save's to give.
    options.mentionedTooManySplits = true;
    options.showMessage = nullptr;
    ChartWriteResult result;
    const std::string bytes = FormatChartFile(chart, ownFile.empty() ? copy : ownFile, options, result);
    // The names first: a copy that is there is always named.
    PutOutputFileInPlace(chartFile(folder, n, ".file"), ownFile);
    PutOutputFileInPlace(chartFile(folder, n, ".shown"), chart.strVarigramFileName);
    PutOutputFileInPlace(copy, bytes);
}

}  // namespace

std::string KeepChangedCharts(const std::string& addOn) {
    std::string why;
    const std::string folder = ensureRunFolder(why);
    if (folder.empty()) return why;
    removeKeptFiles(folder);
    const WorkingChart& working = workingChart();
    const Integer current = coreState().intCurrentChartSlot;
    const ChartSlotArray& slots = ChartSlots();
    int kept = 0;
    for (Long i = 0; i <= slots.upper(); ++i) {
        const bool isCurrent = i == current;
        if (isCurrent ? !working.blnChartChanged || IsCurrentChartClosed()
                      : IsChartSlotFree(Integer(i)) || slots(i).ChangeData == 0)
            continue;
        // The working chart holds the current chart as it is now; any other chart is read as a
        // switch to it would read it.
        WorkingChart copy = working;
        if (!isCurrent) CopyChartFromSlot(slots(i), copy);
        ++kept;
        try {
            if (kept == 1) PutOutputFileInPlace(folder + "/" + kAddOnFile, addOn);
            keepChart(copy, folder, kept);
        } catch (const BasicError& e) {
            if (why.empty()) why = copy.strVarigramFileName + ": " + e.description();
        } catch (const std::exception& e) {
            if (why.empty()) why = copy.strVarigramFileName + ": " + e.what();
        }
    }
    return why;
}

void ForgetKeptCharts() {
    const std::string& folder = runFolder().path;
    if (!folder.empty()) removeKeptFiles(folder);
}

std::string KeptChartsFolder() { return runFolder().path; }

KeptChartSet ReadKeptCharts(const std::string& folder) {
    KeptChartSet set;
    set.folder = folder;
    set.addOn = readWhole(folder + "/" + kAddOnFile);
    std::vector<int> numbers;
    std::error_code failed;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed)) {
        const fs::path name = entry.path().filename();
        if (name.extension() != ".vgc") continue;
        const std::string stem = name.stem().string();
        if (stem.empty() || !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (stem.size() < 9) numbers.push_back(std::stoi(stem));
    }
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers)
        set.charts.push_back({chartFile(folder, n, ".vgc"), readWhole(chartFile(folder, n, ".file")),
                              readWhole(chartFile(folder, n, ".shown"))});
    return set;
}

std::vector<std::string> SaveKeptChartsToTheirFiles(const std::string& folder) {
    std::vector<std::string> failures;
    if (folder.empty()) return failures;
    for (const KeptChart& chart : ReadKeptCharts(folder).charts) {
        if (chart.fileName.empty()) continue;
        try {
            ReplaceChartFile(chart.fileName, readWhole(chart.copy));
            ForgetKeptChart(chart);
        } catch (const BasicError& e) {
            failures.push_back(chart.fileName + ": " + e.description());
        }
    }
    return failures;
}

std::vector<KeptChartSet> KeptChartsOfEndedRuns() {
    std::vector<KeptChartSet> sets;
    const std::string root = keptRoot();
    if (root.empty()) return sets;
    std::error_code failed;
    for (const fs::directory_entry& entry : fs::directory_iterator(root, failed)) {
        const std::string folder = entry.path().string();
        if (!entry.is_directory(failed) || folder == runFolder().path) continue;
        // A run that still lives holds its lock; one that ended holds nothing.
        const int fd = ::open((folder + "/" + kLockFile).c_str(), O_RDWR | O_CLOEXEC);
        const bool ended = fd < 0 || HoldFileInUse(fd);
        if (fd >= 0) ::close(fd);
        if (!ended) continue;
        KeptChartSet set = ReadKeptCharts(folder);
        if (set.charts.empty())
            fs::remove_all(folder, failed);
        else
            sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace vg
