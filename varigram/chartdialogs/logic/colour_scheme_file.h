// The colours-and-fonts scheme file (".SCF"): one scheme of the colours and fonts dialog, as
// 19 lines of Windows-1252 text with CR LF ends. The first line names the file's kind; the 60
// values follow, separated by commas: the 16 colours (red + 256 green + 65536 blue), the
// statistics-colour and title-box switches (-1 on, 0 off), and for each of the seven fonts its
// quoted name on a line of its own and its size (with a full stop whatever the locale) and four
// style switches on the next.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "varigram/chartdialogs/logic/colour_scheme.h"

namespace vg {

inline constexpr const char* kColourSchemeFileSignature = "Save for SPC Colours & Fonts, Version 1";
inline constexpr const char* kNotAColourSchemeFile = "The file selected is not an SPC Colours and Fonts file.";

// The file's bytes for the scheme. A font name is written as the chart files write texts: as it
// stands when Windows-1252 holds it, otherwise (and for a double quote) with their escapes.
std::string ColourSchemeFileBytes(const ColourScheme& scheme);

// The scheme in the bytes; nothing when the first line is not exactly the signature. The values
// may be spread over the lines in any way, only their order counts. Raises the BasicError of a
// file that ends early (62) or holds a value of the wrong kind (13) or size (6).
std::optional<ColourScheme> ReadColourSchemeBytes(std::string_view bytes);

// Writes the scheme to the file, replacing a file of that name whole or not at all; a failure is
// shown and gives false.
bool SaveColourSchemeFile(const std::string& path, const ColourScheme& scheme);

// The scheme in the file; a file that is no scheme file, or that cannot be read whole, is shown
// and gives nothing.
std::optional<ColourScheme> LoadColourSchemeFile(const std::string& path);

}  // namespace vg
