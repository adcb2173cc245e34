// The association files follow the shared-mime-info and desktop-entry standards: the
// type's package in $XDG_DATA_HOME/mime/packages (with the globs2 file that
// update-mime-database makes from it), the entry in $XDG_DATA_HOME/applications and the
// default in $XDG_CONFIG_HOME/mimeapps.list. Each file is written whole and renamed into place.
#include "platform/shell/file_association.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/shell/program_start.h"
#include "platform/shell/temp_files.h"

namespace vg {

namespace {

// The user's MIME database is made again from the package written: for the desktop, which reads
// it, not for this program, which reads the package. It is made beside the rest of the program's
// work, and the process waits for it as it ends (as long as a wait for it could take before), so
// that nothing is left writing in the user's folders once the program has gone.
class MimeDatabaseRefreshes {
public:
    void start(const std::string& folder) {
        WatchedProgram refresh = StartWatchedProgram("update-mime-database", {folder});
        if (refresh.processId != 0) running_.push_back(refresh);
    }
    ~MimeDatabaseRefreshes() {
        const auto until = std::chrono::steady_clock::now() + kLongest;
        for (WatchedProgram& refresh : running_) {
            const ProgramEndNotice end(refresh);
            const auto left = std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count();
            if (!end.Wait(left)) {
                // Without a notice of its end, it is looked at until it has ended or the time is up.
                while (CheckWatchedProgram(refresh) && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (CheckWatchedProgram(refresh)) StopWatchingProgram(refresh);
        }
    }

private:
    static constexpr auto kLongest = std::chrono::seconds(20);
    std::vector<WatchedProgram> running_;
};

void refreshMimeDatabase(const std::string& folder) {
    static MimeDatabaseRefreshes refreshes;
    refreshes.start(folder);
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Why a file or folder of the association could not be written: its path and the system's words.
std::string failureAt(const std::string& path, int error) { return path + ": " + std::strerror(error); }

bool makeFolders(const std::string& path, std::string* why = nullptr) {
    if (path.empty()) return false;
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            std::string part = path.substr(0, pos);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
                if (why != nullptr) *why = failureAt(part, errno);
                return false;
            }
        }
    }
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    if (why != nullptr) *why = failureAt(path, ENOTDIR);
    return false;
}

bool writeWhole(const std::string& path, const std::string& text, std::string* why = nullptr) {
    std::string temp = path + ".new" + std::to_string(getpid());
    const auto failed = [&](const std::string& at) {
        if (why != nullptr) *why = failureAt(at, errno != 0 ? errno : EIO);
        std::remove(temp.c_str());
        return false;
    };
    errno = 0;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return failed(temp);
        out << text;
        out.flush();
        if (!out) return failed(temp);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) return failed(path);
    return true;
}

enum class ReadState { missing, unreadable, read };

ReadState readWhole(const std::string& path, std::string& text) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return ReadState::missing;
    std::ifstream in(path, std::ios::binary);
    if (!in || !S_ISREG(st.st_mode)) return ReadState::unreadable;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return ReadState::read;
}

std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// One package file per extension, so that registering a second extension keeps the first.
std::string packagePath(const AssociationPlaces& places, const std::string& dotted) {
    return places.dataHome + "/mime/packages/varigram-" + lower(dotted.substr(1)) + ".xml";
}

std::string globFor(const std::string& dotted) { return "*" + lower(dotted); }

// The MIME type that a globs2 text gives the glob (its "weight:type:glob[:flags]" lines).
std::string typeFromGlobs2(const std::string& text, const std::string& glob) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        size_t a = line.find(':');
        size_t b = a == std::string::npos ? a : line.find(':', a + 1);
        if (b == std::string::npos) continue;
        size_t c = line.find(':', b + 1);
        std::string pattern = line.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
        if (lower(pattern) == glob) return line.substr(a + 1, b - a - 1);
    }
    return {};
}

// The entries that a key of a section lists in a mimeapps.list or mimeinfo.cache text
// ("type=a.desktop;b.desktop;"), in their order.
std::vector<std::string> listedEntries(const std::string& text, const std::string& section,
                                       const std::string& mimeType) {
    std::istringstream lines(text);
    std::string line;
    bool inSection = false;
    std::vector<std::string> entries;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inSection = line == "[" + section + "]";
            continue;
        }
        if (!inSection || line.rfind(mimeType + "=", 0) != 0) continue;
        std::istringstream values(line.substr(mimeType.size() + 1));
        for (std::string entry; std::getline(values, entry, ';');)
            if (!entry.empty()) entries.push_back(entry);
    }
    return entries;
}

// The mimeapps.list text with key set in [Default Applications]; everything else kept.
std::string withDefaultApplication(const std::string& text, const std::string& mimeType, const std::string& entry) {
    std::istringstream lines(text);
    std::string line, out;
    bool inDefaults = false, sectionSeen = false, written = false;
    const std::string setting = mimeType + "=" + entry + ";\n";
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] == '[') {
            if (inDefaults && !written) {
                out += setting;
                written = true;
            }
            inDefaults = line == "[Default Applications]";
            sectionSeen = sectionSeen || inDefaults;
            out += line + "\n";
            continue;
        }
        if (inDefaults && line.rfind(mimeType + "=", 0) == 0) {
            if (!written) out += setting;
            written = true;
            continue;
        }
        out += line + "\n";
    }
    if (!written) {
        if (!sectionSeen) out += "[Default Applications]\n";
        out += setting;
    }
    return out;
}

std::string execLineOf(const std::string& desktopText) {
    std::istringstream lines(desktopText);
    std::string line;
    bool inEntry = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (inEntry && line.rfind("Exec=", 0) == 0) return line.substr(5);
    }
    return {};
}

// The user's data folder, then the system's.
std::vector<std::string> dataFolders(const AssociationPlaces& places) {
    std::vector<std::string> folders{places.dataHome};
    folders.insert(folders.end(), places.dataDirs.begin(), places.dataDirs.end());
    return folders;
}

// The MIME type that the databases give the glob, from the user's folder to the system's.
std::string typeInDatabases(const AssociationPlaces& places, const std::string& glob) {
    for (const std::string& folder : dataFolders(places)) {
        std::string globs;
        if (readWhole(folder + "/mime/globs2", globs) != ReadState::read) continue;
        std::string type = typeFromGlobs2(globs, glob);
        if (!type.empty()) return type;
    }
    return {};
}

// The installed entry of that name: the first of the data folders' that holds it (and does not
// hide it); nothing when there is none, or the name is empty or holds a folder.
std::optional<DesktopEntryChoice> installedEntry(const AssociationPlaces& places, const std::string& entryName) {
    if (entryName.empty() || entryName.find('/') != std::string::npos) return std::nullopt;
    for (const std::string& folder : dataFolders(places)) {
        const std::string path = folder + "/applications/" + entryName;
        std::string entry;
        if (readWhole(path, entry) != ReadState::read) continue;
        if (entry.find("\nHidden=true") != std::string::npos) return std::nullopt;
        return DesktopEntryChoice{entryName, path, FirstExecArgument(execLineOf(entry))};
    }
    return std::nullopt;
}

// The mimeapps.list files in the order the desktop reads them.
std::vector<std::string> mimeappsLists(const AssociationPlaces& places) {
    std::vector<std::string> lists{places.configHome + "/mimeapps.list"};
    for (const std::string& folder : places.configDirs) lists.push_back(folder + "/mimeapps.list");
    for (const std::string& folder : dataFolders(places)) lists.push_back(folder + "/applications/mimeapps.list");
    return lists;
}

// Whether the program that an entry names, found as the desktop finds it (on PATH when it is named
// without a folder), is this program: the same path, or another path to the same file.
bool runsThisProgram(const DesktopEntryChoice& entry, const AssociationPlaces& places) {
    if (places.programPath.empty()) return false;
    std::string program = entry.program;
    if (program.find('/') == std::string::npos) {
        const std::optional<std::string> found = FindProgramIn(program, places.programFolders);
        if (!found) return false;
        program = *found;
    }
    if (program == places.programPath) return true;
    std::error_code error;
    return std::filesystem::equivalent(program, places.programPath, error);
}

}  // namespace

std::optional<DesktopEntryChoice> DesktopEntryOpening(const std::string& mimeType, const AssociationPlaces& places) {
    for (const std::string& list : mimeappsLists(places)) {
        std::string text;
        if (readWhole(list, text) != ReadState::read) continue;
        for (const std::string& name : listedEntries(text, "Default Applications", mimeType))
            if (std::optional<DesktopEntryChoice> entry = installedEntry(places, name)) return entry;
    }
    // No default: an entry that names the type, the applications folders in their order.
    for (const std::string& folder : dataFolders(places)) {
        std::string cache;
        if (readWhole(folder + "/applications/mimeinfo.cache", cache) == ReadState::read) {
            for (const std::string& name : listedEntries(cache, "MIME Cache", mimeType))
                if (std::optional<DesktopEntryChoice> entry = installedEntry(places, name)) return entry;
            continue;
        }
        std::string own;
        if (readWhole(folder + "/applications/" + kDesktopEntryName, own) != ReadState::read) continue;
        for (const std::string& listed : listedEntries(own, "Desktop Entry", "MimeType"))
            if (listed == mimeType) return installedEntry(places, kDesktopEntryName);
    }
    return std::nullopt;
}

namespace {

// The folders of a list variable of the base-directory rules, or of its default when it is unset
// or empty.
std::vector<std::string> foldersOf(const char* variable, const char* fallback) {
    const char* dirs = std::getenv(variable);
    const std::string list = dirs != nullptr && *dirs != '\0' ? dirs : fallback;
    std::vector<std::string> folders;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

}  // namespace

AssociationPlaces DefaultAssociationPlaces(const std::string& programPath) {
    AssociationPlaces places;
    places.dataHome = DataHomeFolder();
    places.configHome = ConfigHomeFolder();
    places.dataDirs = foldersOf("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    places.configDirs = foldersOf("XDG_CONFIG_DIRS", "/etc/xdg");
    places.programFolders = ProgramSearchFolders();
    places.programPath = programPath;
    return places;
}

std::string ExtensionWithDot(const std::string& extension) {
    return !extension.empty() && extension[0] == '.' ? extension : "." + extension;
}

std::string DesktopExecLine(const std::string& programPath) {
    std::string quoted = "\"";
    for (char c : programPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // The key file format turns "\\" into "\" before the Exec rules apply.
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped + " %f";
}

std::string FirstExecArgument(const std::string& execLine) {
    // Undo the key file's "\\" first, then the Exec quoting.
    std::string line;
    for (size_t i = 0; i < execLine.size(); ++i) {
        if (execLine[i] == '\\' && i + 1 < execLine.size() && execLine[i + 1] == '\\') ++i;
        line += execLine[i];
    }
    std::string arg;
    size_t i = line.find_first_not_of(' ');
    if (i == std::string::npos) return {};
    if (line[i] != '"') {
        size_t end = line.find(' ', i);
        return line.substr(i, end == std::string::npos ? std::string::npos : end - i);
    }
    for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        arg += line[i];
    }
    return arg;
}

std::string WriteFileAssociation(const std::string& extension, const AssociationPlaces& places, std::string* why) {
    const std::string dotted = ExtensionWithDot(extension);
    if (!makeFolders(places.dataHome + "/mime/packages", why)) return "Create mime folder";
    std::string package =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"" +
        std::string(kChartFileMimeType) +
        "\">\n"
        "    <comment>Varigram file</comment>\n"
        "    <glob pattern=\"" +
        xmlEscaped(globFor(dotted)) +
        "\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n";
    if (!writeWhole(packagePath(places, dotted), package, why)) return "Set mime type";

    if (!makeFolders(places.dataHome + "/applications", why)) return "Create applications folder";
    std::string entry =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Varigram\n"
        "Comment=Varigram file\n"
        "Exec=" +
        DesktopExecLine(places.programPath) +
        "\n"
        "MimeType=" +
        std::string(kChartFileMimeType) +
        ";\n"
        "Terminal=false\n"
        "NoDisplay=false\n";
    if (!writeWhole(places.dataHome + "/applications/" + kDesktopEntryName, entry, why)) return "Set command value";

    if (!makeFolders(places.configHome, why)) return "Make Open default";
    std::string list;
    const std::string listPath = places.configHome + "/mimeapps.list";
    if (readWhole(listPath, list) == ReadState::unreadable) {
        if (why != nullptr) *why = failureAt(listPath, errno != 0 ? errno : EISDIR);
        return "Make Open default";
    }
    if (!writeWhole(listPath, withDefaultApplication(list, kChartFileMimeType, kDesktopEntryName), why))
        return "Make Open default";

    if (places.refreshDatabases) refreshMimeDatabase(places.dataHome + "/mime");
    return {};
}

AssociationCheck CheckFileAssociation(const std::string& extension, const AssociationPlaces& places) {
    AssociationCheck check;
    const std::string dotted = ExtensionWithDot(extension);
    const std::string glob = globFor(dotted);

    // Which type claims the extension: this program's own package first, then the MIME
    // databases from the user's folder to the system's.
    std::string type;
    std::string text;
    switch (readWhole(packagePath(places, dotted), text)) {
        case ReadState::unreadable: check.unreadable = true; return check;
        case ReadState::read:
            if (text.find("\"" + glob + "\"") != std::string::npos &&
                text.find(std::string("type=\"") + kChartFileMimeType + "\"") != std::string::npos)
                type = kChartFileMimeType;
            break;
        case ReadState::missing: break;
    }
    if (type.empty()) type = typeInDatabases(places, glob);
    if (type.empty()) return check;
    if (type != kChartFileMimeType) {
        check.code = 1;
        return check;
    }

    // The chart-file type: which entry opens it, and whether that entry runs this program.
    const std::optional<DesktopEntryChoice> entry = DesktopEntryOpening(kChartFileMimeType, places);
    if (!entry) return check;
    check.program = entry->program;
    check.code = runsThisProgram(*entry, places) ? -1 : 2;
    return check;
}

std::string ProgramOpeningFileType(const std::string& extension, const std::string& mimeType,
                                   const AssociationPlaces& places) {
    if (typeInDatabases(places, globFor(ExtensionWithDot(extension))) != mimeType) return {};
    const std::optional<DesktopEntryChoice> entry = DesktopEntryOpening(mimeType, places);
    return entry ? entry->program : std::string();
}

}  // namespace vg
