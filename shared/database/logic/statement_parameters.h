// The values bound to a statement's "?" marks, kept with a link as one text: the values in
// order, each followed by a ";", with "%", ";", TAB, CR and LF written as "%25", "%3B", "%09",
// "%0D" and "%0A", so that the text sits in a TAB-separated list of a link's properties.
#pragma once

#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

std::string StatementParametersText(const std::vector<std::string>& values);

// The values again; a "%" not followed by two hexadecimal digits stays as it stands.
std::vector<std::string> ReadStatementParametersText(const std::string& text);

}  // namespace vg::db

#pragma GCC visibility pop
