// The filters of an open-file dialog as the programs write them ("Name|*.a;*.b|All Files|*.*|"),
// for Qt's dialog: "Name (*.[aA] *.[bB])", one per name, each pattern matching its extension in
// any letter case.
#pragma once

#include <QStringList>
#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

QStringList DialogNameFilters(const std::string& filter);

}  // namespace vg

#pragma GCC visibility pop
