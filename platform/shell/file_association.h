// The chart-file association of the desktop: a MIME type for the chart-file extension, a
// .desktop entry that opens such files with this program, and the user's default choice
// for that type, all in the user's own XDG folders.
#pragma once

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
    std::string dataHome;               // $XDG_DATA_HOME: mime/packages, applications
    std::string configHome;             // $XDG_CONFIG_HOME: mimeapps.list
    std::vector<std::string> dataDirs;  // $XDG_DATA_DIRS: the system's MIME databases
    std::string programPath;            // the full path of this program
    bool refreshDatabases = true;       // run update-mime-database on the user's folder
};

// The user's folders and this program's path.
AssociationPlaces DefaultAssociationPlaces(const std::string& programPath);

// ".vgc" for "vgc" and ".vgc"; the extension's letters are kept as given.
std::string ExtensionWithDot(const std::string& extension);

// Writes the MIME type, the desktop entry and the default choice. Empty on success,
// otherwise the label of the step that failed (what was written before it stays).
std::string WriteFileAssociation(const std::string& extension, const AssociationPlaces& places);

// -1 the extension opens with this program; 0 no type claims it; 1 another type claims it;
// 2 it is the chart-file type but opens with another program (or none). unreadable is set
// when this program's own type file exists and cannot be read (the result is then 0).
struct AssociationCheck {
    int code = 0;
    bool unreadable = false;
    std::string program;  // for code -1 and 2: the program of the entry that opens the type, when one does
};
AssociationCheck CheckFileAssociation(const std::string& extension, const AssociationPlaces& places);

// The program that the desktop opens files of the extension with, when the MIME type that claims
// the extension is mimeType: the first argument of the Exec line of the default entry for that
// type (the user's choice first, then the system's). Empty when another type or none claims the
// extension, or no entry opens the type.
std::string ProgramOpeningFileType(const std::string& extension, const std::string& mimeType,
                                   const AssociationPlaces& places);

// The Exec line of the desktop entry: the program path quoted by the desktop-entry rules,
// then " %f".
std::string DesktopExecLine(const std::string& programPath);
// The first argument of an Exec line with its quoting undone.
std::string FirstExecArgument(const std::string& execLine);

}  // namespace vg

#pragma GCC visibility pop
