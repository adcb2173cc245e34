// Names of the files a multiple make writes: made from titles that come from external data, so
// they are cleaned to plain file names, kept inside the target folder and never put over a file
// that exists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vg {

// DefaultFileNameFromTitle with control characters dropped as well: a name without folder
// separators, "." or "..". May be empty.
std::string PlainFileName(std::string_view title);

// The first of folder/stem + extension, folder/stem + "1" + extension, stem + "2" ... under
// which nothing exists (a dangling link counts as something); nothing when the stem would leave
// the folder (it holds a separator, or is "." or "..").
std::optional<std::string> FreeFileName(const std::string& folder, const std::string& stem,
                                        const std::string& extension);

// FreeFileName, with the file made there and then (empty, and only if nothing stands there by
// then), so that no file which appears between the choice and the write is written over; the
// caller writes over the empty file or removes it. Nothing when no name is free or the file
// cannot be made (errno says why).
std::optional<std::string> ReserveFreeFileName(const std::string& folder, const std::string& stem,
                                               const std::string& extension);

// Whether the path names an entry directly inside the folder, once both are made absolute and
// their links resolved.
bool IsDirectlyInsideFolder(const std::string& folder, const std::string& path);

}  // namespace vg
