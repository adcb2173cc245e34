// Conversions between real line breaks and a marker character, and insertion of line
// breaks where a text would wrap in a box of a given width.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::promptkit {

// Every line feed becomes the marker's first character; carriage returns are dropped.
// An empty text or marker gives the text unchanged.
std::string ConvertvbCrLfToChar(std::string_view strStringWithvbCrLf, std::string_view strvbCrLfCharCode);

// Every marker (the first character of the marker text) becomes CR LF.
std::string ConvertCharTovbCrLf(std::string_view strStringWithChar, std::string_view strvbCrLfCharCode);

// The width of a UTF-8 text in twips, in the font the text is shown in.
using TextWidthFunction = std::function<double(std::string_view)>;

// The text cut into lines no wider than sngWidthOfText (never narrower than "QW"), each
// line followed by the separator (the marker text, or CR when it is empty). Lines are cut
// after the last character that is not a letter a-z/A-Z or a digit, else hard; blanks
// right after a cut end the line they follow; a single character wider than the limit
// becomes a line of its own.
std::string InsertLineBreaks(std::string_view strText, std::string_view strvbCrLfCharCode, double sngWidthOfText,
                             const TextWidthFunction& textWidth);

}  // namespace vg::promptkit

#pragma GCC visibility pop
