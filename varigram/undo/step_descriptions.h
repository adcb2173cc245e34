// The steps that the undo and the redo file hold, by their descriptions: what the toolbar's
// Undo and Redo descriptions name and what a list of the steps shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

struct StepDescription {
    std::string description;
    Long position = 0;  // where the step's record starts in its file
};

// The step that undo (undoOrRedo 0) or redo (any other value) would take next; nothing when the
// file holds none or cannot be read.
std::optional<StepDescription> NextStepDescription(Integer undoOrRedo);

// Every step of the file, the next one first; empty when there is none or the file cannot be read.
std::vector<StepDescription> StepDescriptions(Integer undoOrRedo);

}  // namespace vg
