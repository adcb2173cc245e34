// The slicing dialog as the slicing object shows it: all settings of the link's slicing at once.
#pragma once

#include "tapline/slicing/cls_slice.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Shows every section of the dialog on the slice's settings; when the user confirms, the
// settings are written back to the link, which then reads the sliced statement. True when
// confirmed.
bool ShowDetails(clsSlice& slice);

// Makes the data wizard's slicing step open the dialog.
void InstallSlicingDialogWindow();

}  // namespace vg::tapline

#pragma GCC visibility pop
