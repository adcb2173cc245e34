// The graph text dialog without its window. The dialog edits the chart's graph texts in place, so
// that the preview drawn from them always shows the texts as they are now; it keeps the texts as
// they were when it opened, which Cancel puts back and OK's undo step records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/part_mapping.h"
#include "varigram/model/working_chart.h"

namespace vg {

// ---- The texts as a whole ---------------------------------------------------------

// The count and the thirteen arrays that hold the graph texts, which always move together.
struct GraphTextSet {
    Integer count = 0;
    BoundedArray<std::string> text{1, 50};
    BoundedArray<Single> x{1, 50}, y{1, 50}, toLineX{1, 50}, toLineY{1, 50};
    BoundedArray<Integer> part{1, 50};
    BoundedArray<std::string> fontName{1, 50};
    BoundedArray<Single> fontSize{1, 50};
    BoundedArray<bool> bold{1, 50}, italic{1, 50}, underline{1, 50}, strikethrough{1, 50};
    BoundedArray<Long> colour{1, 50};
};
GraphTextSet GraphTextsOf(const WorkingChart& chart);
void PutGraphTexts(WorkingChart& chart, const GraphTextSet& texts);

// ---- One text ---------------------------------------------------------------------

// The text as the edit box shows it (each stored line break a "\n"), and back (each "\n" a line
// break, carriage returns dropped).
std::string GraphTextForEditing(const std::string& stored);
std::string GraphTextForStoring(const std::string& edited);
// The first line of a text, as the list shows it.
std::string GraphTextFirstLine(const std::string& stored);

// A new default graph text font: it is the chart's at once, not undone by Cancel, and marks the
// chart as changed; the texts there are keep their own fonts.
void SetDefaultGraphTextFont(const ElementFont& font);

// ---- The list and the pointer choice ----------------------------------------------

struct GraphTextEntry {
    std::string caption;  // the text's first line
    Integer text = 0;     // its number, 1 to 50
};
// The texts of the chart part that lie in the points first to last, in their order.
std::vector<GraphTextEntry> GraphTextsShown(const WorkingChart& chart, Integer firstPoint, Integer lastPoint,
                                            Integer part);

// The entries of the pointer choice: "(no line)" (-1), "Chosen Place (see chart)" (-2), then
// "(1) " and the label of each point (its index).
inline constexpr Integer kNoLineEntry = -1;
inline constexpr Integer kChosenPlaceEntry = -2;
struct LineEntry {
    std::string caption;
    Integer data = 0;
};
std::vector<LineEntry> LineEntriesOf(const WorkingChart& chart);
// The entry that text n's pointer selects (the data of one of the entries above).
Integer LineEntryFor(const WorkingChart& chart, Integer n);

// ---- Making and deleting ----------------------------------------------------------

// A new text in the middle of the points first to last and of the part's scale as the preview
// shows it, without a pointer, in the default graph text font; nothing, with the message, when the
// chart holds 50.
std::optional<Integer> NewGraphText(WorkingChart& chart, Integer firstPoint, Integer lastPoint,
                                    const PartMapping& places);

// Whether Delete Text goes ahead: the question, or the answer that the user asked to have given
// in its place; only Yes deletes.
bool ConfirmGraphTextDeletion();

// ---- OK ---------------------------------------------------------------------------

// OK: while the data are locked it acts as Cancel. Blank texts (no text, no pointer) are offered
// for deletion once: Yes deletes them, No keeps them, Cancel keeps the dialog open. Then the
// undo step "Graph Text" records the texts as they were when the dialog opened and the chart
// keeps the edited ones.
DialogOk GraphTextOk(const GraphTextSet& atOpening);

}  // namespace vg
