/*
 * Runs the ribbon's pop-ups as a small state machine, words the Save, Undo and Redo descriptions,
 * and watches the rectangle of a comment view. Hovering records the button's id in tag_ and starts
 * the timer; tick then checks the pointer and either shows the pop-up or works towards switching
 * off. Clicks and key presses leave a position that tick uses to hold a pop-up back. The comment
 * watch shares none of this state: it takes commands through its own tag and answers each tick
 * with an action for its caller.
 */
#include "varigram/mainwindow/logic/info_ribbon.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/model/working_chart.h"
#include "varigram/undo/step_descriptions.h"
#include "varigram/undo/undo_history.h"

namespace vg {

namespace {

bool startsWithOff(const std::string& tag) { return LCase(Left(tag, 3)) == "off"; }

bool sameWord(const std::string& a, const char* b) { return LCase(a) == LCase(b); }

// A typed entry of the typing buffer as the descriptions name it: "X", "?" and the value, or the value.
std::string typedEntryText(const UndoHistory& h, Long entry) {
    const std::string value = Trim(CStr(float(h.sngTypedNewValue[entry])));
    switch (h.intTypedNewStatus[entry]) {
        case 0: return "X";
        case 1: return "?" + value;
        default: return value;
    }
}

}  // namespace

void InfoRibbon::showButtonInfo(int id, int x, int y) {
    (void)x;
    (void)y;
    // Once this button's pop-up shows, further moves over it change nothing. Until then
    // intInfoButton is -1, so each move restarts the timer and the pop-up waits for the pointer to
    // rest.
    if (id < 0 || id >= kInfoIds || id == intInfoButton) return;
    intInfoButton = -1;
    blnInfoSuppress = true;
    // Must be read before blnInfoShown is cleared below: after a pop-up, or while the ribbon is
    // still active, the next button waits 50 ms instead of 750.
    const int interval = blnInfoShown || blnInfoActive ? kNextPopupDelay : kFirstPopupDelay;
    host_.hidePopup();
    if (id == info_id::kSave || id == info_id::kUndo || id == info_id::kRedo)
        UpdateButtonDescription(table_, id, host_.undoDiagnostics());
    blnInfoShown = false;
    tag_ = std::to_string(id);
    blnInfoSuppress = false;
    host_.startTimer(interval);
}

void InfoRibbon::tick() {
    if (blnInfoSuppress) return;
    const PixelPoint p = host_.pointer();
    if (p.x < 0 || p.y < 0 || p.x >= host_.ribbonWidth() || p.y >= host_.ribbonHeight()) {
        tag_ = "offX";
        intClickedButton = -1;
    }
    if (intClickedButton >= 0 && !inRect(intClickedButton, p)) intClickedButton = -1;
    if (startsWithOff(tag_)) {
        host_.hidePopup();
        intInfoButton = -1;
        blnInfoShown = false;
        // The first off tick just hides the pop-up and sets the count to 0; the chart's facts
        // return from the second on, unless the status bar's tag is "keep".
        if (intInfoOffTicks == -1) {
            intInfoOffTicks = 0;
        } else {
            ++intInfoOffTicks;
            if (intInfoOffTicks >= 1 && !sameWord(host_.statusTag(), "keep")) host_.restoreChartInfo();
            // Sixty ticks after the first, "off" becomes "offX". Until then blnInfoActive keeps
            // its value, so a neighbouring button can still get its pop-up after the short delay.
            if (intInfoOffTicks >= kLingeringTicks) {
                tag_ = "offX";
                intClickedButton = -1;
            }
        }
        if (sameWord(tag_, "offX")) {
            host_.stopTimer();
            intInfoOffTicks = -1;
            blnInfoActive = false;
            if (!sameWord(host_.statusTag(), "keep")) host_.restoreChartInfo();
        }
        return;
    }
    const int id = int(Val(tag_));
    intInfoOffTicks = -1;
    if (id < 0 || id >= kInfoIds || !inRect(id, p)) {
        tag_ = "off";
        return;
    }
    // After a click at (100, 40) the pop-up stays away at (102, 38) and may come at (103, 40). The
    // timer keeps running either way, so the distance is tested again at the next tick.
    const bool nearClick = intClickedButton != -1 && std::abs(p.x - intClickX) <= 2 && std::abs(p.y - intClickY) <= 2;
    if (!nearClick) showInfoPopup(id, p.x, p.y);
    blnInfoActive = true;
    host_.startTimer(kNextPopupDelay);
}

void InfoRibbon::showInfoPopup(int id, int x, int y) {
    if (id == intInfoButton) return;
    intInfoButton = id;
    host_.showPopup(id, table_.title[std::size_t(id)], x, y);
    host_.setStatusText(table_.info[std::size_t(id)]);
    blnInfoShown = true;
}

void InfoRibbon::noteClick(int id) {
    intClickedButton = id;
    const PixelPoint p = host_.pointer();
    intClickX = p.x;
    intClickY = p.y;
}

void InfoRibbon::noteKeyPress() {
    // With no pop-up showing this stores -1, which also forgets an earlier click.
    intClickedButton = intInfoButton;
    if (intClickedButton < 0) return;
    const PixelPoint p = host_.pointer();
    intClickX = p.x;
    intClickY = p.y;
}

int InfoPopupTop(int id, int pointerY, int popupHeight, int dataRowTop) {
    // With the row at 100 and a pop-up 30 high the top is 70; with the row at 20 it is held at 0.
    if (id == info_id::kTrend || id >= info_id::kDataMissing) return std::max(0, dataRowTop - popupHeight);
    return pointerY + 20;
}

std::string SaveSuffix(bool chartChanged) { return chartChanged ? " (data changed since last save)" : " (data saved)"; }

std::string UndoRedoSuffix(bool redo, bool undoDiagnostics) {
    if (workingChart().blnDataLocked) return " (unavailable because the data is locked)";
    if (!(redo ? CanRedo() : CanUndo()))
        return redo ? " (unavailable because there are no actions to redo)"
                    : " (unavailable because there are no actions to undo)";
    UndoHistory& h = undoHistory();
    const Long n = h.intTypingCount;
    // Undo names the last typed entry; redo the entry after it, when one was undone in memory
    // (the place after the buffer's last entry is the end mark).
    if (redo) h.intTypedInUse[kTypingBufferSize + 1] = 0;
    // With three typed entries, Undo names entry 3 and Redo entry 4 if that is in use. A result of
    // 0 turns to the recorded steps instead.
    const Long typed = redo ? (h.intTypedInUse[n + 1] != 0 ? n + 1 : 0) : n;
    std::string d;
    if (typed >= 1) {
        d = "Typing " + typedEntryText(h, typed);
        if (undoDiagnostics) d += "!D" + std::to_string(typed);
    } else if (const std::optional<StepDescription> step = NextStepDescription(redo ? 1 : 0)) {
        d = step->description;
        if (undoDiagnostics) d += "!" + std::to_string(step->position);
    }
    return " (" + d + ")";
}

void UpdateButtonDescription(ButtonInfoTable& table, int id, bool undoDiagnostics) {
    switch (id) {
        case info_id::kSave:
            // Built from the base text each time, so suffixes do not pile up.
            table.info[info_id::kSave] = table.saveBase + SaveSuffix(workingChart().blnChartChanged);
            break;
        case info_id::kUndo:
            table.info[info_id::kUndo] = table.undoBase + UndoRedoSuffix(false, undoDiagnostics);
            break;
        case info_id::kRedo: table.info[info_id::kRedo] = table.redoBase + UndoRedoSuffix(true, undoDiagnostics); break;
        default: break;
    }
}

CommentWatch::Tick CommentWatch::tick(PixelPoint p) {
    Tick result;
    const auto stop = [&](Action action) {
        result.action = action;
        result.stop = true;
        strName_.clear();
        tag_.clear();
    };
    if (startsWithOff(tag_)) {
        if (sameWord(tag_, "offcomment"))
            stop(Action::closeCommentView);
        else if (sameWord(tag_, "offtabs"))
            stop(Action::restoreChartInfo);
        else
            stop(Action::none);
        return result;
    }
    // A tag is a command used once: it is cleared after its rectangle is taken over, and later
    // ticks test against the stored values.
    if (!tag_.empty()) {
        std::vector<std::string> fields;
        std::stringstream in(tag_);
        for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
        // Guarantees the five fields read below, even when the tag has fewer.
        fields.resize(5);
        strName_ = Trim(fields[0]);
        int* const values[4] = {&intLeft, &intTop, &intWidth, &intHeight};
        for (std::size_t i = 0; i < 4; ++i) *values[i] = int(CInt(Val(fields[i + 1])));
        tag_.clear();
    }
    const bool inside = p.x >= intLeft && p.x <= intLeft + intWidth && p.y >= intTop && p.y <= intTop + intHeight;
    // The action is chosen from strName_ before stop clears it. Leaving the rectangle ends the
    // watch whatever the name; its edges count as inside, so left 10 and width 100 cover x from 10
    // to 110.
    if (!inside) stop(sameWord(strName_, "comment") ? Action::closeCommentView : Action::none);
    return result;
}

// The order of the fields must match the one CommentWatch::tick reads, for example
// "comment,10,20,300,80".
std::string CommentWatchTag(int left, int top, int width, int height) {
    return "comment," + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(width) + "," +
           std::to_string(height);
}

}  // namespace vg
