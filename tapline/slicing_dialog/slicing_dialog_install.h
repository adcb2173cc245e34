// The slicing dialog as the slicing object shows it, and as the data wizard's slicing step.
#pragma once

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Makes the slicing object's dialog members show frmSlicing, and the data wizard's slicing
// step run the slicing object's ShowDetails on its link.
void InstallSlicingDialogWindow();

}  // namespace vg::tapline

#pragma GCC visibility pop
