#include "varigram/undo/step_descriptions.h"

#include <exception>

#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_record_io.h"

namespace vg {

namespace {

// A record holds its step number (a step when above 0), the positions of the next and the
// previous record, its kind, and 12 bytes after its start the description.
constexpr Long kPreviousOffset = 6;
constexpr Long kDescriptionOffset = 12;

std::vector<StepDescription> readSteps(Integer undoOrRedo, std::size_t most) {
    const UndoHistory& h = undoHistory();
    const UndoFile& file = undoOrRedo == 0 ? undoRedoFiles().undo : undoRedoFiles().redo;
    std::vector<StepDescription> steps;
    try {
        Long at = undoOrRedo == 0 ? h.lngUndoCurrentPos : h.lngRedoCurrentPos;
        while (steps.size() < most && at >= kFirstRecordPosition && file.readInteger(at) > 0) {
            RecordReader in(file, at + kDescriptionOffset);
            steps.push_back({in.getText(), at});
            at = file.readLong(at + kPreviousOffset);
        }
    } catch (const std::exception&) {
        // A file that cannot be read names the steps read so far.
    }
    return steps;
}

}  // namespace

std::optional<StepDescription> NextStepDescription(Integer undoOrRedo) {
    std::vector<StepDescription> steps = readSteps(undoOrRedo, 1);
    if (steps.empty()) return std::nullopt;
    return steps.front();
}

std::vector<StepDescription> StepDescriptions(Integer undoOrRedo) { return readSteps(undoOrRedo, std::size_t(-1)); }

}  // namespace vg
