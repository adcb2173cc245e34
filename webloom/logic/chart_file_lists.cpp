/*
 * Turns a folder plus typed names or wildcard patterns into lists of file paths. Typed text is
 * split by ListItems and wrapped in the start and end texts without a look at the disk, while
 * SearchThisAndSubFolders gathers folders first and then filters the files of each through
 * MatchesFilePatterns. Both routes join names with InFolder, so a result is relative or absolute
 * as the given folder was. An error while reading a folder ends its listing quietly, and no state
 * is kept between calls.
 */
#include "webloom/logic/chart_file_lists.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <system_error>

#include "runtime/strings.h"

namespace vg {

namespace fs = std::filesystem;

namespace {

// Name order as the folder lists show it: letter case aside, then byte order.
void sortByName(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string fa = LCase(a), fb = LCase(b);
        // Names equal but for case fall back to byte order, so "A.vgc" comes before "a.vgc"
        // whatever order the disk gave.
        return fa != fb ? fa < fb : a < b;
    });
}

// Compares bytes exactly, so the caller folds the case of both sides, and "?" takes one byte, not
// one multi-byte letter. With "ab.vgc" and "*.vgc", "a" and "b" each fail against ".", the star
// takes them in, and the rest matches.
bool wildcardMatch(const std::string& name, const std::string& pattern) {
    // Greedy matching with one point to go back to after the last "*".
    std::size_t n = 0, p = 0, starAt = std::string::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (starAt != std::string::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

enum class EntryKind { file, folder };

// The names in the folder of one kind, in name order; hidden names and links to folders left out.
std::vector<std::string> namesIn(const std::string& folder, EntryKind kind) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    // The error_code forms don't throw; names read before a failure are kept.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code ignored;
        const bool isFolder = it->is_directory(ignored);
        // is_directory follows links, so links need their own test; a link to a parent folder
        // could otherwise make the subfolder search go round.
        if (kind == EntryKind::folder && (!isFolder || it->is_symlink(ignored))) continue;
        if (kind == EntryKind::file && (isFolder || !it->is_regular_file(ignored))) continue;
        names.push_back(name);
    }
    sortByName(names);
    return names;
}

}  // namespace

std::vector<std::string> ListItems(std::string list) {
    std::string ended;
    ended.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A lone line feed gains a carriage return, so "a\nb" becomes "a\r\nb", while an existing
        // pair stays as it is.
        if (list[i] == '\n' && (i == 0 || list[i - 1] != '\r')) ended += '\r';
        ended += list[i];
    }
    std::vector<std::string> items;
    while (!ended.empty()) items.push_back(CutListItem(ended));
    return items;
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::vector<std::string> TypedChartFiles(const std::string& folder, const std::string& start, const std::string& end,
                                         const std::string& typedNames) {
    std::vector<std::string> files;
    for (const std::string& item : ListItems(typedNames)) files.push_back(InFolder(folder, start + item + end));
    return files;
}

bool DoesFileExist(const std::string& name) {
    if (name.empty()) return false;
    std::error_code error;
    return fs::is_regular_file(name, error);
}

std::string SampleText(const std::string& folder, const std::string& start, const std::string& end,
                       const std::string& typedNames, const std::function<bool(const std::string&)>& exists) {
    const std::vector<std::string> items = ListItems(typedNames);
    const std::string name = start + (items.empty() ? std::string() : items.front()) + end;
    // A blank name counts as not existing, without asking exists.
    const bool there = !Trim(name).empty() && exists(InFolder(folder, name));
    return "Sample: \n" + name + "\n\n" + (there ? "File exists" : "File does not exist");
}

bool MatchesFilePatterns(const std::string& name, const std::string& patterns) {
    const std::string foldedName = LCase(name);
    std::size_t start = 0;
    // After the last pattern, start becomes size + 1, which ends the loop. Empty pieces, as in
    // "*.vgc;;", match nothing.
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        const std::string pattern = LCase(Trim(patterns.substr(start, end - start)));
        if (!pattern.empty() && wildcardMatch(foldedName, pattern)) return true;
        start = end + 1;
    }
    return false;
}

std::vector<std::string> MatchingFilesOf(const std::string& folder, const std::string& patterns) {
    std::vector<std::string> files;
    for (const std::string& name : namesIn(folder, EntryKind::file))
        if (MatchesFilePatterns(name, patterns)) files.push_back(InFolder(folder, name));
    return files;
}

std::vector<std::string> SearchThisAndSubFolders(const std::string& path, const std::string& patterns, bool subFolders,
                                                 bool pathsOnly) {
    std::string top = path;
    // The root "/" keeps its slash, since an empty folder would make InFolder return relative
    // names.
    if (top.size() > 1 && top.back() == '/') top.pop_back();
    std::vector<std::string> folders;
    if (subFolders) {
        // The queue gives breadth-first order: the top folder, then its direct subfolders, then
        // theirs.
        std::deque<std::string> queue{top};
        while (!queue.empty()) {
            std::string folder = std::move(queue.front());
            queue.pop_front();
            for (const std::string& name : namesIn(folder, EntryKind::folder)) queue.push_back(InFolder(folder, name));
            // Moved only after the loop above, which still reads folder to build the paths.
            folders.push_back(std::move(folder));
        }
    } else {
        folders.push_back(top);
    }
    if (pathsOnly) return folders;
    std::vector<std::string> files;
    for (const std::string& folder : folders) {
        std::vector<std::string> found = MatchingFilesOf(folder, patterns);
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

}  // namespace vg
