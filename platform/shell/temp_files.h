// Temporary files and the user's own folders and name.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The temporary folder: $TMPDIR when it names a folder, else /tmp. No trailing "/".
std::string TempFolder();

// The folders that temporary files go to, in the order they are tried: the temporary folder,
// then $XDG_RUNTIME_DIR, then the user's cache folder (which need not exist yet).
std::vector<std::string> TempFileFolders();

// Makes a new, empty file with a unique name that begins with prefix (mkstemp, mode 0600)
// in the first of the temporary-file folders that works. Its full path, or nothing when none
// of them could take it.
std::optional<std::string> MakeUniqueTempFile(const std::string& prefix);
// The same in the given folders only, in that order.
std::optional<std::string> MakeUniqueTempFileIn(const std::vector<std::string>& folders, const std::string& prefix);

// The name of the user running the program (the password database's entry for the real
// user id, else $USER); empty when neither gives one.
std::string CurrentUserName();

// The user's documents folder: XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs, else
// $HOME/Documents; empty when there is no home folder. No trailing "/".
std::string GetMyDocumentsFolder();
// The same reading of a user-dirs.dirs text for the given home folder ("" when it does not
// name the documents folder).
std::string DocumentsFolderFromUserDirs(const std::string& userDirsText, const std::string& home);

// The user's home, config and data folders ($HOME, $XDG_CONFIG_HOME or ~/.config,
// $XDG_DATA_HOME or ~/.local/share); empty when there is no home folder.
std::string HomeFolder();
std::string ConfigHomeFolder();
std::string DataHomeFolder();

}  // namespace vg

#pragma GCC visibility pop
