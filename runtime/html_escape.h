// Text made safe to stand in a web page: outside data (titles, labels, comments, file names)
// can then change nothing of the page's markup, in its text or in an attribute.
#pragma once

#include <string>
#include <string_view>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The text with & < > " ' written as character references and every character beyond ASCII
// as its numeric reference, so that the page reads the same in any character set. Invalid
// UTF-8 bytes are written as the Windows-1252 characters they stand for.
std::string HtmlEscape(std::string_view text);

// HtmlEscape(text) added to the end of out, for texts built in place.
void AppendHtmlEscaped(std::string& out, std::string_view text);

}  // namespace vg

#pragma GCC visibility pop
