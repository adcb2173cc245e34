// The settings files are read once as the program starts (the hives keep their trees), so the
// look at them here reads nothing again; whether the user's can be written is asked of the file
// system (the folder's rights, the disk's free blocks) without writing anything.
#include "platform/registry/settings_files.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/registry/hive.h"
#include "platform/registry/registry.h"
#include "runtime/seams.h"

namespace vg {

namespace {

struct Told {
    bool machine = false;
    bool userReading = false;
    bool userWriting = false;
};

Told& told() {
    static Told state;
    return state;
}

// Who tells that the user's settings could not be written.
Hook<SettingsWriteFailureTeller> writeFailureTeller("SetSettingsWriteFailureTeller");

std::string damagedLinesText(int lines) {
    return std::to_string(lines) + (lines == 1 ? " line" : " lines") + " could not be read";
}

// The folder that holds the file, or the nearest one above it that is there (a write makes the
// missing ones).
std::string existingFolderOf(const std::string& file) {
    std::string folder = file.substr(0, file.find_last_of('/'));
    while (!folder.empty() && ::access(folder.c_str(), F_OK) != 0) folder = folder.substr(0, folder.find_last_of('/'));
    return folder.empty() ? std::string("/") : folder;
}

// Why a new file of settings cannot be put in place beside the file: empty when it can.
std::string whyNotWritable(const std::string& file) {
    const std::string folder = existingFolderOf(file);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0) {
        const unsigned long long free = ::geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
        if (free == 0) return std::strerror(ENOSPC);
    }
    return {};
}

std::string machineProblem() {
    Hive& hive = *registryHive(HKEY_LOCAL_MACHINE);
    hive.root();
    const std::string file = hive.filePath();
    if (!hive.readFailure().empty())
        return "The machine-wide settings in " + file + " could not be read: " + hive.readFailure() +
               ".\r\n\r\nThe program goes on with your own settings, without the add-ons and data links that the "
               "machine-wide settings list.";
    if (hive.damagedLines() > 0)
        return "The machine-wide settings in " + file + " are damaged: " + damagedLinesText(hive.damagedLines()) +
               ".\r\n\r\nThe program goes on with what could be read of them and with your own settings.";
    return {};
}

// The user's settings that cannot be read, or are damaged (and then kept and written anew).
std::string userReadingProblem() {
    Hive& hive = *registryHive(HKEY_CURRENT_USER);
    hive.root();
    const std::string file = hive.filePath();
    if (!hive.readFailure().empty())
        return "Your settings in " + file + " could not be read: " + hive.readFailure() +
               ".\r\n\r\nThe program goes on with its own defaults and leaves the file as it is; changes to the "
               "settings are not kept.";
    const int lines = hive.damagedLines();
    if (lines == 0) return {};
    std::string keptAs;
    if (hive.repairDamaged(keptAs) != hivecode::kSuccess || keptAs.empty())
        return "Your settings in " + file + " are damaged: " + damagedLinesText(lines) +
               ", and the file could not be written anew: " + hive.writeFailure() +
               ".\r\n\r\nThe program goes on with the settings that could be read; changes to the settings are not "
               "kept.";
    return "Your settings in " + file + " were damaged: " + damagedLinesText(lines) +
           ".\r\n\r\nThe file as it was is kept as " + keptAs +
           ", and the program goes on with the settings that could be read.";
}

std::string userWritingProblem() {
    const std::string file = registryHive(HKEY_CURRENT_USER)->filePath();
    const std::string why = whyNotWritable(file);
    if (why.empty()) return {};
    return "Your settings cannot be written to " + file + ": " + why +
           ".\r\n\r\nThe program goes on with them as they are; changes to the settings are not kept.";
}

}  // namespace

std::vector<std::string> SettingsFileProblems(bool checkWriting) {
    Told& state = told();
    std::vector<std::string> problems;
    const auto add = [&problems](bool& toldAlready, const std::string& problem) {
        if (toldAlready || problem.empty()) return false;
        toldAlready = true;
        problems.push_back(problem);
        return true;
    };
    add(state.machine, machineProblem());
    // Settings that cannot be read are not written either: the one message says both.
    if (add(state.userReading, userReadingProblem()) && !registryHive(HKEY_CURRENT_USER)->readFailure().empty())
        state.userWriting = true;
    if (checkWriting) add(state.userWriting, userWritingProblem());
    return problems;
}

SettingsWriteFailureTeller SetSettingsWriteFailureTeller(SettingsWriteFailureTeller teller) {
    return writeFailureTeller.install(std::move(teller));
}

void ReportSettingsWriteFailure(const std::string& file, const std::string& why) {
    Told& state = told();
    if (state.userWriting || !writeFailureTeller.filled()) return;
    state.userWriting = true;
    const SettingsWriteFailureTeller teller = writeFailureTeller.get();
    teller("Your settings could not be written to " + file + (why.empty() ? std::string() : ": " + why) +
           ".\r\n\r\nChanges to the settings are not kept.");
}

void ForgetToldSettingsProblems() {
    Told& state = told();
    state.machine = state.userReading = state.userWriting = false;
}

}  // namespace vg
