// The list of the five most recent chart files shown at the foot of the File menu: adding a
// file, the menu captions, and reading and writing the list in the user's settings.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

// ---- The list -----------------------------------------------------------------------

class RecentFileList {
public:
    static constexpr int kCount = 5;

    // Entry i, 1 (newest) to 5; an empty entry ends the list. Error 9 outside 1 to 5.
    const std::string& entry(int i) const;
    void setEntry(int i, std::string fileName);

    // Puts the file at the top: trimmed, an equal entry moves up instead of appearing twice,
    // a new one pushes the others down and the fifth drops off.
    void add(std::string_view fileName);

    // The entries up to the first empty one, newest first.
    std::vector<std::string> files() const;

private:
    std::array<std::string, kCount> entries_;
};

// ---- The menu -----------------------------------------------------------------------

// The captions of File menu items 19 onwards, "&1 " and the text shown, one per entry up to
// the first empty one; no caption hides the items and the separator before "E&xit". A file
// below the documents folder is shown from that folder's own name on, with ".." in front; an
// "&" of its name is doubled, so that the menu shows it as it is.
std::vector<std::string> RecentFilesMenuCaptions(const RecentFileList& list, std::string_view documentsFolder);

// ---- The main window's list ---------------------------------------------------------

RecentFileList& RecentFiles();

// AddToRecentFiles: adds to the main window's list and has the menu rebuilt.
void AddToRecentFiles(std::string_view fileName);

// The main window's UpdateRecentFilesMenu, run after every change of the list. Returns the
// one it replaces; none is installed at first.
std::function<void()> setRecentFilesMenuUpdater(std::function<void()> updater);

// StartUp/RecentFile1 to RecentFile5 of application "Varigram": read at start-up, written
// back when the main window unloads. Saving writes every entry, even past one that is refused,
// and then raises the last refusal.
void LoadRecentFiles();
void SaveRecentFiles();

}  // namespace vg
