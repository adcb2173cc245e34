/*
 * Works on the graph texts of a chart for a dialog that edits them in place. The texts live in
 * parallel arrays, where index n from 1 to NumGraphText means the same text in each; GraphTextSet
 * holds a copy of them all. GraphTextOk expects the set taken when the dialog opened: it offers to
 * remove blank texts, then puts that set back briefly so that the undo step records it, and
 * returns the edits. The other functions convert texts between stored and edited form, fill the
 * lists, and make a text or confirm a deletion.
 */
#include "varigram/chartdialogs/logic/graph_text_form.h"

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/graph_text_list.h"
#include "varigram/stats/graph_texts.h"

namespace vg {

namespace {

constexpr int kWindowYes = 1;  // the message window's buttons count from 1
const char* const kDeleteQuestionKey = "DeleteGraphTextinfrmText";

// ToLineX is -1 when a text has no line. A text without words but with a line is not blank and is
// kept.
bool isBlank(const WorkingChart& c, Integer n) { return c.GraphText[n].empty() && c.ToLineX[n] == -1; }

}  // namespace

// ---- The texts as a whole ---------------------------------------------------------

GraphTextSet GraphTextsOf(const WorkingChart& c) {
    // Whole arrays are copied, not just the first count places. A field added here needs its line
    // in PutGraphTexts too: left out of both, it would have its edited value at the moment the
    // undo step is recorded.
    GraphTextSet s;
    s.count = c.NumGraphText;
    s.text = c.GraphText;
    s.x = c.GTextX;
    s.y = c.GTextY;
    s.toLineX = c.ToLineX;
    s.toLineY = c.ToLineY;
    s.part = c.GTextGType;
    s.fontName = c.GraphTextIndividual_FName;
    s.fontSize = c.GraphTextIndividual_FSize;
    s.bold = c.GraphTextIndividual_FBold;
    s.italic = c.GraphTextIndividual_FItalic;
    s.underline = c.GraphTextIndividual_FUnder;
    s.strikethrough = c.GraphTextIndividual_FStrike;
    s.colour = c.GraphTextIndividual_Col;
    return s;
}

void PutGraphTexts(WorkingChart& c, const GraphTextSet& s) {
    c.NumGraphText = s.count;
    c.GraphText = s.text;
    c.GTextX = s.x;
    c.GTextY = s.y;
    c.ToLineX = s.toLineX;
    c.ToLineY = s.toLineY;
    c.GTextGType = s.part;
    c.GraphTextIndividual_FName = s.fontName;
    c.GraphTextIndividual_FSize = s.fontSize;
    c.GraphTextIndividual_FBold = s.bold;
    c.GraphTextIndividual_FItalic = s.italic;
    c.GraphTextIndividual_FUnder = s.underline;
    c.GraphTextIndividual_FStrike = s.strikethrough;
    c.GraphTextIndividual_Col = s.colour;
}

// ---- One text ---------------------------------------------------------------------

std::string GraphTextForEditing(const std::string& stored) {
    std::string edited = stored;
    for (char& ch : edited)
        if (ch == kGraphTextLineBreak) ch = '\n';
    return edited;
}

// The reverse of GraphTextForEditing. Carriage returns are dropped, so a CR LF from the editor
// becomes one break, not two.
std::string GraphTextForStoring(const std::string& edited) {
    std::string stored;
    stored.reserve(edited.size());
    for (const char ch : edited) {
        if (ch == '\r') continue;
        stored += ch == '\n' ? kGraphTextLineBreak : ch;
    }
    return stored;
}

// Without a break, find gives npos and substr returns the whole text.
std::string GraphTextFirstLine(const std::string& stored) { return stored.substr(0, stored.find(kGraphTextLineBreak)); }

void SetDefaultGraphTextFont(const ElementFont& font) {
    // Not part of the dialog's own edits: no undo step, yet the chart has changed.
    ChartCommand command({.description = "Default Graph Text Font",
                          .recording = UndoRecording::none,
                          .update = WindowUpdate::redrawOnly});
    WorkingChart& c = workingChart();
    // Only the chart's general font and colour change; the individual fonts of the existing texts
    // stay as they are.
    c.GTextFName = font.name;
    c.GTextFSize = font.size;
    c.GTextFBold = font.bold ? kTrue : kFalse;
    c.GTextFItalic = font.italic ? kTrue : kFalse;
    c.GTextFUnder = font.underline ? kTrue : kFalse;
    c.GTextFStrike = font.strikethrough ? kTrue : kFalse;
    c.GTextCol = font.colour;
}

// ---- The list and the pointer choice ----------------------------------------------

std::vector<GraphTextEntry> GraphTextsShown(const WorkingChart& c, Integer firstPoint, Integer lastPoint,
                                            Integer part) {
    std::vector<GraphTextEntry> entries;
    // The second bound keeps the index within the permitted number of texts, whatever count the
    // chart holds.
    for (Integer i = 1; i <= c.NumGraphText && i <= kMostGraphTexts; ++i) {
        if (!GraphTextPlacedWithin(c, i, firstPoint, lastPoint) || c.GTextGType[i] != part) continue;
        // The entry carries the text's own index, because skipped texts make row and index differ:
        // if text 2 is left out, the second row stands for text 3.
        entries.push_back({GraphTextFirstLine(c.GraphText[i]), i});
    }
    return entries;
}

std::vector<LineEntry> LineEntriesOf(const WorkingChart& c) {
    std::vector<LineEntry> entries{{"(no line)", kNoLineEntry}, {"Chosen Place (see chart)", kChosenPlaceEntry}};
    // Points count from 0 but are shown from 1: point 0 appears as "(1) " and its label. The loop
    // ends at the last point or the last label, whichever comes first.
    for (Integer n = 0; n <= c.GVMax && n <= c.HAxL.upper(); ++n)
        entries.push_back({"(" + std::to_string(n + 1) + ") " + c.HAxL[n], n});
    return entries;
}

// Gives the code that the matching row of LineEntriesOf carries, so that the dialog can select it:
// a point's index, the chosen place or no line.
Integer LineEntryFor(const WorkingChart& c, Integer n) {
    switch (GraphTextApplies(c, n)) {
        case -1: return GraphTextPosition(c, n);
        case 1: return kChosenPlaceEntry;
        default: return kNoLineEntry;
    }
}

// ---- Making and deleting ----------------------------------------------------------

std::optional<Integer> NewGraphText(WorkingChart& c, Integer firstPoint, Integer lastPoint, const PartMapping& places) {
    if (c.NumGraphText >= kMostGraphTexts) {
        ShowMessageBox("No more text is allowed on the graph.", kBoxExclamation);
        return std::nullopt;
    }
    const Integer n = static_cast<Integer>(c.NumGraphText + 1);
    c.NumGraphText = n;
    // Empty and without a line is just what isBlank tests, so a new text that is never filled in
    // is offered for removal at OK.
    c.GraphText[n].clear();
    c.ToLineX[n] = -1;
    c.GTextGType[n] = c.GType;
    // The middle of the points shown, halves included: points 3 and 8 give 5.5. The height is the
    // middle of the value range: bottom 10 and range 4 give 12.
    c.GTextX[n] = static_cast<Single>((Long{firstPoint} + lastPoint) / 2.0);
    c.GTextY[n] = static_cast<Single>(places.bottomValue + places.range / 2);
    SetGraphTextItemFont(c, n, GeneralGraphTextFont(c));
    return n;
}

bool ConfirmGraphTextDeletion() {
    // The answer the user asked to have given in place of the question; only Yes deletes.
    const Long stored = ReadLongSetting(kMainApplication, "DontShowAgain", kDeleteQuestionKey, 0);
    // 0 means that no answer is stored and the question is asked. Any other stored answer is
    // final: 1 deletes, the rest decline without a window.
    if (stored != 0) return stored == kWindowYes;
    MessageWindowBox box;
    box.prompt = std::string("Are you sure that you want to ") + "delete the current graph text?" + "\r\n\r\n";
    box.title = "Delete Text";
    box.image = 1;
    box.captions = {"&Yes", "&No", "Cancel"};
    // The second button is No, and closing the window counts as the third, Cancel, so neither the
    // default nor closing deletes the text.
    box.defaultButton = 2;
    box.closeAnswer = 3;
    // Has to be the key read above, or a stored answer would not be found the next time.
    box.dontShowAgainKey = kDeleteQuestionKey;
    return windows().messages.ShowMessageWindow(box) == kWindowYes;
}

// ---- OK ---------------------------------------------------------------------------

DialogOk GraphTextOk(const GraphTextSet& atOpening) {
    WorkingChart& c = workingChart();
    if (c.blnDataLocked) return DialogOk::cancelled;
    bool asked = false;
    // The index moves on only past a text that is kept. With texts 1 and 2 blank and 3 filled, the
    // question comes once, both removals happen at index 1, and the filled text ends up as text 1.
    for (Integer i = 1; i <= c.NumGraphText;) {
        if (!isBlank(c, i)) {
            ++i;
            continue;
        }
        if (!asked) {
            asked = true;
            const int answer = ShowMessageBox(std::string("There are some graph text entries which are blank and do "
                                                          "not have any lines ") +
                                                  "associated with them. Do you want them deleteing?",
                                              kBoxExclamation + kBoxYesNoCancel);
            // No keeps all the blank texts and goes on with OK. Any answer but Yes or No returns
            // to the dialog; nothing has been removed by then, as the question comes before the
            // first removal.
            if (answer == kAnswerNo) break;
            if (answer != kAnswerYes) return DialogOk::stayOpen;
        }
        RemoveGraphText(c, i);  // the same place holds the next text now
    }
    // The step records the texts as they were when the dialog opened; the chart keeps the edits.
    const GraphTextSet edited = GraphTextsOf(c);
    // From here until the edits are put back the chart holds the opening texts, so nothing that
    // reads the current texts may come between, apart from the command's recording.
    PutGraphTexts(c, atOpening);
    try {
        ChartCommand command({.description = "Graph Text",
                              .undoKind = kUndoWholeChartWithoutComments,
                              .update = WindowUpdate::redrawOnly});
        // Done while the command still exists, so that the window update at its end finds the
        // edited texts.
        PutGraphTexts(c, edited);
    } catch (...) {
        PutGraphTexts(c, edited);  // a step that could not be taken loses no edit
        throw;
    }
    coreState().blnNeedsRedraw = kTrue;
    return DialogOk::confirmed;
}

}  // namespace vg
