// The undo history's quiet store of a typed cell made the data entry's (StoreEditedValue), which
// works the point's plotted values out again; for the program's start and for tests.
#pragma once

namespace vg {

void InstallTypedCellStore();

}  // namespace vg
