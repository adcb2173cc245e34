// Text that goes into a web page from a chart: escaped so that it can change nothing of the
// page's markup, whether it lands in the text or in an attribute.
#pragma once

#include <string>
#include <string_view>

// HtmlEscape: one escaping for every text that goes into a page (the chart drawing's point
// information uses it too).
#include "runtime/html_escape.h"

namespace vg {

// A file's name or path as a link target: "%", "#" and "?" percent-encoded (they would begin a
// query or a fragment), then escaped as HtmlEscape does.
std::string HtmlFileLink(std::string_view path);

// Whether a link may stand in a page or be followed without asking: a web address (http,
// https), a mail address (mailto), a file (file, a drive path, or a path without a scheme).
// Anything else, such as "javascript:", is refused. Blanks and control characters, which
// browsers skip inside a scheme, are skipped here too.
bool IsLinkAllowedOnPage(std::string_view link);

// Whether a link is a web address (http or https); other links are confirmed before they are
// opened.
bool IsWebAddress(std::string_view link);

}  // namespace vg
