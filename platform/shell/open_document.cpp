// The desktop opener and the result codes of a failed open.
#include "platform/shell/open_document.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <utility>

#include "platform/shell/program_start.h"
#include "runtime/seams.h"

namespace vg {

namespace {

// "scheme:" at the start, as in "https://" and "mailto:"; a local path never has one here.
bool hasScheme(const std::string& path) {
    size_t colon = path.find(':');
    // A colon at index 0 or 1 does not count, so "c:x" is treated as a path. In the loop below a
    // slash ahead of the colon fails too, which keeps "/a/b:c" and "./b:c" local.
    if (colon == std::string::npos || colon < 2) return false;
    if (!std::isalpha(static_cast<unsigned char>(path[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        char c = path[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

Hook<OpenerWatch> openerWatch("SetOpenerWatch");

}  // namespace

OpenerWatch SetOpenerWatch(OpenerWatch watch) { return openerWatch.install(std::move(watch)); }

bool OpenWithDesktop(const std::string& path) {
    const OpenerWatch watch = openerWatch.get();
    if (!watch) return StartDetachedProgram("xdg-open", {path});
    // The last argument keeps the opener's error stream in a file, from which the watch can take
    // the text for OpenerEndMessage. Process id 0 means nothing started, so the watch is not
    // called and OpenDocument answers 31.
    const WatchedProgram opener = StartWatchedProgram("xdg-open", {path}, true);
    if (opener.processId == 0) return false;
    watch(opener, path);
    return true;
}

std::string OpenerEndMessage(const std::string& path, int exitCode, const std::string& errors) {
    if (exitCode == 0) return {};
    std::string said = errors;
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
    // Without a line break find_last_of gives npos, and npos + 1 wraps to 0, so nothing is erased.
    // "a\nb\n" has lost its final break above and becomes "b" here.
    said.erase(0, said.find_last_of('\n') + 1);
    std::string text =
        "I was unable to open\r\n\r\n" + path + "\r\n\r\nThe error message is: No program could open it.";
    if (!said.empty()) text += "\r\n" + said;
    return text;
}

Long OpenDocument(const std::string& path, const DocumentOpener& opener) {
    if (!hasScheme(path)) {
        struct stat st {};
        if (path.empty()) return 2;
        if (stat(path.c_str(), &st) != 0) {
            size_t slash = path.find_last_of('/');
            // The slash stays on the folder, so "/x" is looked up in "/" and not in an empty name;
            // a bare name is looked up in the current folder.
            std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
            struct stat folderStat {};
            // With no folder /tmp/none, "/tmp/none/a.txt" gives 3; if the folder is there and only
            // the file is absent, 2.
            return stat(folder.c_str(), &folderStat) == 0 && S_ISDIR(folderStat.st_mode) ? 2 : 3;
        }
        if (access(path.c_str(), R_OK) != 0) return 5;
    }
    // An empty opener is tested first, since calling an empty std::function throws; it gives 31,
    // as an opener that returns false does.
    return opener && opener(path) ? kShellOpened : 31;
}

std::string ShellErrorText(Long result) {
    switch (result) {
        case 2: return "File not found";
        case 3: return "Path not found";
        case 5: return "Access denied";
        case 8: return "Out of memory";
        case 11: return "Invalid EXE file or error in EXE image";
        case 26: return "A sharing violation occurred";
        case 27: return "Incomplete or invalid file association";
        case 28: return "DDE Time out";
        case 29: return "DDE transaction failed";
        case 30: return "DDE busy";
        case 31: return "No association for file extension";
        case 32: return "DLL not found";
        // kShellOpened would land here too, so only failed results belong in this function.
        default: return "Unknown error";
    }
}

std::string OpenFailureMessage(const std::string& path, Long result) {
    return "I was unable to open\r\n\r\n" + path + "\r\n\r\nThe error message is: " + ShellErrorText(result);
}

std::string DocumentsFolderOfProgram(const std::string& programFolder) {
    const std::filesystem::path folder = std::filesystem::path(programFolder) / kDocumentsFolderFromProgram;
    // The ".." is folded in the text alone, without looking at the disk: "/opt/v/bin/" gives
    // "/opt/v/share/varigram/Documents/", whether or not that folder exists.
    return folder.lexically_normal().string() + "/";
}

std::string RunningProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error || self.empty() ? std::string() : self.parent_path().string() + "/";
}

}  // namespace vg
