// The page that sends a reader to the page made for their screen size, by a script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "varigram/web/logic/web_sizes.h"

namespace vg {

// A page's name as the text of a JavaScript string in double quotes inside a page's script:
// the characters that would begin a query or a fragment of the link percent-encoded, then
// backslashes, quotes, "<" and ">" (which could end the script), control characters and every
// character beyond ASCII written as escapes, so that no name can change the script.
std::string JavaScriptLinkText(std::string_view name);

// The lines of the page, each ending in CR LF: one test of the screen's size per size, sending
// the reader to pageNames[i]; any other screen gets the first page, as does the link shown while
// the script has not run. pageNames holds the file name of each size's page.
std::string RedirectPageText(const WebSizePlan& plan, const std::vector<std::string>& pageNames, bool markOfTheWeb);

}  // namespace vg
