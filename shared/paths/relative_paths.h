// Paths kept relative to a folder, and the small path routines they stand on.
// None touches the file system and none fails.
//
// Native paths begin with "/" and are compared exactly. Relative paths are made in the
// form that chart files store ("..\" and "\"); MakeAbsolutePath turns such a path back
// into a native one against a native folder. Paths in Windows form (a drive "C:", a
// server "\\server", or written with "/" as in web links) follow the rules of old chart
// files: compared without regard to letter case, "/" kept where they were written with it.
// A Windows absolute path is left as it is, so on this system it names no existing file.
#pragma once

#include <string>
#include <string_view>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// ---- Relative and absolute -------------------------------------------------------

// The file's path relative to the folder (one "..\" per folder climbed), or the file
// unchanged when either is not absolute, they share no root, or (native paths) the stored
// form would not lead back to the file. For a web link between native paths, convert the
// result with ToForwardSlashes.
std::string MakeRelativePath(std::string_view folder, std::string_view file);
// The path made absolute against the folder; an absolute path comes back unchanged.
std::string MakeAbsolutePath(std::string_view folder, std::string_view path);

// ---- Parts of a path -------------------------------------------------------------

// Up to and including the last "\" or "/"; the whole text when it holds neither.
std::string GetFolderPart(std::string_view path);
// Up to and including the last "\" ("/" too in a native path); the whole text when none.
std::string PathWithoutFileName(std::string_view path);
// After the last "\", "/" or ":" (":" is a file-name character in a native path).
std::string GetFileNamePart(std::string_view path);

// ---- Tests and separators --------------------------------------------------------

// A native path ("/..."), a path holding ":" anywhere, or one that begins with "\\"
// once every "/" is read as "\".
bool IsAbsolutePath(std::string_view path);
bool HasForwardSlash(std::string_view path);
std::string ToForwardSlashes(std::string_view path);
std::string ToBackslashes(std::string_view path);

}  // namespace vg

#pragma GCC visibility pop
