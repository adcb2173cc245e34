// Text that goes into a web page from a chart: escaped so that it can change nothing of the
// page's markup, whether it lands in the text or in an attribute.
#pragma once

#include <string>
#include <string_view>

// HtmlEscape: one escaping for every text that goes into a page (the chart drawing's point
// information uses it too).
#include "runtime/html_escape.h"

namespace vg {

// A file's name or path as the text of a link: "%", "#" and "?" percent-encoded, since a browser
// would read them as an escape, a query or a fragment and cut the name there.
std::string PercentEncodedPath(std::string_view path);

// A file's name or path as a link target in a page: PercentEncodedPath, then escaped as
// HtmlEscape does.
std::string HtmlFileLink(std::string_view path);

// A link as a target in a page: a path (no scheme, or a drive) as HtmlFileLink writes it; an
// address with a scheme (http, mailto, file) keeps its query and fragment and is only escaped.
std::string HtmlLink(std::string_view link);

// Whether a link may stand in a page or be followed without asking: a web address (http,
// https), a mail address (mailto), a file (file, a drive path, or a path without a scheme).
// Anything else, such as "javascript:", is refused. Blanks and control characters, which
// browsers skip inside a scheme, are skipped here too.
bool IsLinkAllowedOnPage(std::string_view link);

// Whether a link is a web address (http or https); other links are confirmed before they are
// opened.
bool IsWebAddress(std::string_view link);

}  // namespace vg
