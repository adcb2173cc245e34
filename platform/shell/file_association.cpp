// The association files follow the shared-mime-info and desktop-entry standards: the
// type's package in $XDG_DATA_HOME/mime/packages (with the globs2 file that
// update-mime-database makes from it), the entry in $XDG_DATA_HOME/applications and the
// default in $XDG_CONFIG_HOME/mimeapps.list. Each file is written whole and renamed into place.
#include "platform/shell/file_association.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/shell/program_start.h"
#include "platform/shell/temp_files.h"

namespace vg {

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool makeFolders(const std::string& path) {
    if (path.empty()) return false;
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            std::string part = path.substr(0, pos);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeWhole(const std::string& path, const std::string& text) {
    std::string temp = path + ".new" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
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

// The value of key in [Default Applications] of a mimeapps.list text: its first entry.
std::string defaultApplication(const std::string& text, const std::string& mimeType) {
    std::istringstream lines(text);
    std::string line;
    bool inDefaults = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inDefaults = line == "[Default Applications]";
            continue;
        }
        if (!inDefaults || line.rfind(mimeType + "=", 0) != 0) continue;
        std::string value = line.substr(mimeType.size() + 1);
        size_t semi = value.find(';');
        return value.substr(0, semi);
    }
    return {};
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

// The program of the first desktop entry of that name; nothing when there is none (or the name is
// empty or holds a folder).
std::optional<std::string> programOfEntry(const AssociationPlaces& places, const std::string& entryName) {
    if (entryName.empty() || entryName.find('/') != std::string::npos) return std::nullopt;
    for (const std::string& folder : dataFolders(places)) {
        std::string entry;
        if (readWhole(folder + "/applications/" + entryName, entry) != ReadState::read) continue;
        return FirstExecArgument(execLineOf(entry));
    }
    return std::nullopt;
}

}  // namespace

AssociationPlaces DefaultAssociationPlaces(const std::string& programPath) {
    AssociationPlaces places;
    places.dataHome = DataHomeFolder();
    places.configHome = ConfigHomeFolder();
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dirs != nullptr && *dirs != '\0' ? dirs : "/usr/local/share:/usr/share";
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) places.dataDirs.push_back(list.substr(start, end - start));
        start = end + 1;
    }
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

std::string WriteFileAssociation(const std::string& extension, const AssociationPlaces& places) {
    const std::string dotted = ExtensionWithDot(extension);
    if (!makeFolders(places.dataHome + "/mime/packages")) return "Create mime folder";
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
    if (!writeWhole(packagePath(places, dotted), package)) return "Set mime type";

    if (!makeFolders(places.dataHome + "/applications")) return "Create applications folder";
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
    if (!writeWhole(places.dataHome + "/applications/" + kDesktopEntryName, entry)) return "Set command value";

    if (!makeFolders(places.configHome)) return "Make Open default";
    std::string list;
    const std::string listPath = places.configHome + "/mimeapps.list";
    if (readWhole(listPath, list) == ReadState::unreadable) return "Make Open default";
    if (!writeWhole(listPath, withDefaultApplication(list, kChartFileMimeType, kDesktopEntryName)))
        return "Make Open default";

    if (places.refreshDatabases) RunProgram("update-mime-database", {places.dataHome + "/mime"}, {}, 20000, false);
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
    check.code = 2;
    std::string list;
    if (readWhole(places.configHome + "/mimeapps.list", list) != ReadState::read) return check;
    const std::optional<std::string> program = programOfEntry(places, defaultApplication(list, kChartFileMimeType));
    if (!program) return check;
    check.program = *program;
    if (check.program == places.programPath) check.code = -1;
    return check;
}

std::string ProgramOpeningFileType(const std::string& extension, const std::string& mimeType,
                                   const AssociationPlaces& places) {
    if (typeInDatabases(places, globFor(ExtensionWithDot(extension))) != mimeType) return {};
    std::vector<std::string> lists{places.configHome + "/mimeapps.list"};
    for (const std::string& folder : dataFolders(places)) lists.push_back(folder + "/applications/mimeapps.list");
    for (const std::string& path : lists) {
        std::string list;
        if (readWhole(path, list) != ReadState::read) continue;
        const std::string entryName = defaultApplication(list, mimeType);
        if (entryName.empty()) continue;
        return programOfEntry(places, entryName).value_or(std::string());
    }
    return {};
}

}  // namespace vg
