// The recent-files list. Entries are compared the way the file system compares names: a
// native path exactly (Linux file names are case-sensitive), a path in Windows form taken
// over from an older installation without regard to letter case, as it was made.
#include "varigram/files/recent_files.h"

#include <utility>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/seams.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"

namespace vg {

namespace {

bool isNative(std::string_view path) { return !path.empty() && path.front() == '/'; }

bool sameFile(std::string_view a, std::string_view b) {
    if (isNative(a) || isNative(b)) return a == b;
    return LCase(a) == LCase(b);
}

// The entry begins with the folder, compared as sameFile compares.
bool beginsWith(std::string_view entry, std::string_view folder) {
    if (entry.size() < folder.size()) return false;
    return sameFile(entry.substr(0, folder.size()), folder);
}

void checkIndex(int i) {
    if (i < 1 || i > RecentFileList::kCount) raiseError(errnum::kSubscriptOutOfRange);
}

Hook<std::function<void()>> menuUpdater("setRecentFilesMenuUpdater");

constexpr const char* kSection = "StartUp";

std::string settingKey(int i) { return "RecentFile" + std::to_string(i); }

}  // namespace

const std::string& RecentFileList::entry(int i) const {
    checkIndex(i);
    return entries_[static_cast<std::size_t>(i - 1)];
}

void RecentFileList::setEntry(int i, std::string fileName) {
    checkIndex(i);
    entries_[static_cast<std::size_t>(i - 1)] = std::move(fileName);
}

void RecentFileList::add(std::string_view fileName) {
    std::string name = Trim(fileName);
    int k = kCount;
    for (int i = 1; i <= kCount; ++i) {
        if (sameFile(entry(i), name)) {
            k = i;
            break;
        }
    }
    for (int j = k; j >= 2; --j) entries_[static_cast<std::size_t>(j - 1)] = entries_[static_cast<std::size_t>(j - 2)];
    entries_[0] = std::move(name);
}

std::vector<std::string> RecentFileList::files() const {
    std::vector<std::string> out;
    for (const std::string& e : entries_) {
        if (e.empty()) break;
        out.push_back(e);
    }
    return out;
}

std::vector<std::string> RecentFilesMenuCaptions(const RecentFileList& list, std::string_view documentsFolder) {
    std::string docs(documentsFolder);
    if (!docs.empty() && (docs.back() == '/' || docs.back() == '\\')) docs.pop_back();
    // The part of the path above the documents folder is shown as "..": the text from the
    // separator that ends the parent folder on.
    const Long parentLength = Len(GetFolderPart(docs));

    std::vector<std::string> captions;
    int i = 0;
    for (const std::string& file : list.files()) {
        ++i;
        std::string shown = file;
        if (!docs.empty() && beginsWith(file, docs) && parentLength > 0) shown = ".." + Mid(file, parentLength);
        // The number is the item's access key; an "&" of the file's name is shown as it is.
        captions.push_back("&" + std::to_string(i) + " " + Replace(shown, "&", "&&"));
    }
    return captions;
}

RecentFileList& RecentFiles() {
    static RecentFileList list;
    return list;
}

void AddToRecentFiles(std::string_view fileName) {
    RecentFiles().add(fileName);
    if (menuUpdater.get()) menuUpdater.get()();
}

std::function<void()> setRecentFilesMenuUpdater(std::function<void()> updater) {
    return menuUpdater.install(std::move(updater));
}

void LoadRecentFiles() {
    RecentFileList& list = RecentFiles();
    for (int i = 1; i <= RecentFileList::kCount; ++i)
        list.setEntry(i, GetSetting(kMainApplication, kSection, settingKey(i), ""));
    if (menuUpdater.get()) menuUpdater.get()();
}

void SaveRecentFiles() {
    // Every entry is written even when one is refused; the last refusal is raised afterwards.
    const RecentFileList& list = RecentFiles();
    ResumeNext writes;
    for (int i = 1; i <= RecentFileList::kCount; ++i)
        writes.step([&] { SaveSetting(kMainApplication, kSection, settingKey(i), list.entry(i)); });
    if (writes.failed()) throw BasicError(writes.lastError(), writes.lastDescription());
}

}  // namespace vg
