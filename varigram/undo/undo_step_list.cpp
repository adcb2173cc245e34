// The lists walk the chain of step records backwards: each record holds its step number (0 ends
// the chain), the position of the record before it and its description.
#include "varigram/undo/undo_step_list.h"

#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/undo/undo_history.h"

namespace vg {

namespace {

constexpr Long kPreviousPositionOffset = 6;
constexpr Long kListDescriptionOffset = 12;

std::string typedEntry(const UndoHistory& h, Integer entry, bool showPositions) {
    std::string value = Trim(CStr(h.sngTypedNewValue[entry]));
    const Integer status = h.intTypedNewStatus[entry];
    if (status == 0) value = "X";
    if (status == 1) value = "?" + value;
    std::string text = "Typing " + value;
    if (showPositions) text += "!D" + std::to_string(entry);
    return text;
}

void addFileSteps(const UndoFile& file, Long position, bool showPositions, std::vector<std::string>& entries) {
    try {
        while (position >= 1 && file.readInteger(position) != 0) {
            RecordReader description(file, position + kListDescriptionOffset);
            std::string text = description.getText();
            if (showPositions) text += "!" + std::to_string(position);
            entries.push_back(std::move(text));
            position = file.readLong(position + kPreviousPositionOffset);
        }
    } catch (const BasicError&) {
        // A damaged or closed file shows what could be read; the undo itself reports the failure.
    }
}

}  // namespace

std::vector<std::string> UndoListEntries(Integer undoOrRedo, bool showPositions) {
    UndoHistory& h = undoHistory();
    const UndoRedoFiles& files = undoRedoFiles();
    std::vector<std::string> entries;
    if (undoOrRedo == kUndoList) {
        for (Integer e = h.intTypingCount; e >= 1; --e) entries.push_back(typedEntry(h, e, showPositions));
        addFileSteps(files.undo, h.lngUndoCurrentPos, showPositions, entries);
    } else {
        h.intTypedInUse[kTypingBufferSize + 1] = 0;
        for (Integer e = Integer(h.intTypingCount + 1); e <= kTypingBufferSize && h.intTypedInUse[e] != 0; ++e)
            entries.push_back(typedEntry(h, e, showPositions));
        addFileSteps(files.redo, h.lngRedoCurrentPos, showPositions, entries);
    }
    return entries;
}

}  // namespace vg
