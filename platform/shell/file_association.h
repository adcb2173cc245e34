// The chart-file association of the desktop: a MIME type for the chart-file extension, a
// .desktop entry that opens such files with this program, and the user's default choice
// for that type, all in the user's own XDG folders.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The file type of chart files, and the MIME type and desktop entry that stand for it.
inline constexpr const char* kChartFileType = "Varigram_SPC_identify";
inline constexpr const char* kChartFileMimeType = "application/x-varigram-spc";
inline constexpr const char* kDesktopEntryName = "varigram.desktop";

struct AssociationPlaces {
    std::string dataHome;                     // $XDG_DATA_HOME: mime/packages, applications
    std::string configHome;                   // $XDG_CONFIG_HOME: mimeapps.list
    std::vector<std::string> dataDirs;        // $XDG_DATA_DIRS: the system's MIME databases and entries
    std::vector<std::string> configDirs;      // $XDG_CONFIG_DIRS: the system's mimeapps.list
    std::vector<std::string> programFolders;  // $PATH: where an entry's program named without a folder is found
    std::string programPath;                  // the full path of this program
    bool refreshDatabases = true;             // run update-mime-database on the user's folder
};

// The user's folders, the system's, the program folders and this program's path.
AssociationPlaces DefaultAssociationPlaces(const std::string& programPath);

// ".vgc" for "vgc" and ".vgc"; the extension's letters are kept as given.
std::string ExtensionWithDot(const std::string& extension);

// Writes the MIME type, the desktop entry and the default choice. Empty on success,
// otherwise the label of the step that failed (what was written before it stays); why, when
// given, then names the file or folder that could not be written and the system's reason.
std::string WriteFileAssociation(const std::string& extension, const AssociationPlaces& places,
                                 std::string* why = nullptr);

// -1 the extension opens with this program; 0 no type claims it, or the chart-file type does and
// no entry opens it; 1 another type claims it; 2 it is the chart-file type but its entry runs
// another program. The entry is the one the desktop opens the type with (DesktopEntryOpening), and
// it runs this program when its program, found as the desktop finds it (on PATH when it is named
// without a folder), is this program's file. unreadable is set when this program's own type file
// exists and cannot be read (the result is then 0).
struct AssociationCheck {
    int code = 0;
    bool unreadable = false;
    std::string program;  // for code -1 and 2: the program of the entry that opens the type, as the entry names it
};
AssociationCheck CheckFileAssociation(const std::string& extension, const AssociationPlaces& places);

// The desktop entry that the desktop opens files of a MIME type with, as the MIME applications
// rules choose it: the first installed entry that a mimeapps.list names as the type's default
// (the user's config folder, the system's config folders, then the applications folders of the
// user's and the system's data folders); else the first installed entry that an applications
// folder lists for the type (its mimeinfo.cache, or where a folder has none, this program's own
// entry when it names the type), the user's folder first.
struct DesktopEntryChoice {
    std::string name;     // "varigram.desktop"
    std::string path;     // the file that the entry is read from
    std::string program;  // the first argument of its Exec line, quoting undone
};
std::optional<DesktopEntryChoice> DesktopEntryOpening(const std::string& mimeType, const AssociationPlaces& places);

// The program that the desktop opens files of the extension with, when the MIME type that claims
// the extension is mimeType: the program of the entry that opens the type (DesktopEntryOpening),
// as the entry names it. Empty when another type or none claims the extension, or no entry opens
// the type.
std::string ProgramOpeningFileType(const std::string& extension, const std::string& mimeType,
                                   const AssociationPlaces& places);

// The Exec line of the desktop entry: the program path quoted by the desktop-entry rules,
// then " %f".
std::string DesktopExecLine(const std::string& programPath);
// The first argument of an Exec line with its quoting undone.
std::string FirstExecArgument(const std::string& execLine);

}  // namespace vg

#pragma GCC visibility pop
