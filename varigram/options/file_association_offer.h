// The chart-file association of the program with its messages, as start-up offers it and the
// Customise dialog sets it.
#pragma once

#include <string>

namespace vg {

// IsFileAssociationSet: -1 this program, 0 none, 1 another type, 2 another copy; an
// unreadable association says "Unable to check SPC file association." and gives 0.
int IsFileAssociationSet(const std::string& extension);
// CreateFileAssociation: writes it; a failure says which step failed, and which file or folder
// could not be written and why.
void CreateFileAssociation(const std::string& extension);

}  // namespace vg
