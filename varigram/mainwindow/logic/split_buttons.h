// The main window's split buttons (Split, Manual Limits, Run Split, No Limits, Extra Values and
// the trend button) and the Splits menu that mirrors them: which buttons may be used at the point
// selected in the data grid, which one shows down, their faces and info texts, and what a click
// does to the chart's split table (through the split-table editor, one chart command per step).
#pragma once

#include <array>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/split_table.h"
#include "varigram/model/working_chart.h"

namespace vg {

inline constexpr int kSplitButtonCount = 6;
inline constexpr int kTrendButton = 5;  // the trend button stands alone; 0 to 4 act as options

// The faces of a button: consecutive cells of the picture strip from its first cell.
enum class ButtonFace { up = 0, pressing = 1, down = 2, unavailable = 3 };

// The first picture-strip cell of a button: 48 + 4 x index for 0 to 4, 20 for the trend button.
Integer SplitButtonPictureIndex(int button);

// The undo step's name of a button's click ("Split", "Manual Limits Split", ..., "Trend Split").
const std::string& SplitUndoText(int button);
// The info text of a button before any suffix.
const std::string& SplitButtonBaseInfo(int button);
// The info ribbon's id of a button (24 to 28, and 10 for the trend button).
Integer SplitButtonInfoId(int button);

// What the window does after a click, beyond showing the buttons as they now are.
struct SplitClickOutcome {
    bool changed = false;             // the split table or its flags changed
    bool manualLimitsDialog = false;  // post the deferred command that shows the manual-limits dialog
    bool pressUpdate = false;         // the limits were shown and can be calculated: update them
};

class SplitButtons {
public:
    // As at start-up: every button available, up, with its up face and its pressing face loaded.
    SplitButtons();

    // Availability, values, faces, menu items and info texts for the point (-1: no single point).
    void Refresh(const WorkingChart& chart, Long point);
    // The info texts for the point: a suffix says why a button cannot be used there.
    void RefreshInfoTexts(const WorkingChart& chart, Long point);

    // The user clicked button i, the current cell being at the point: the button changes its value
    // and the chart follows. Refused, with nothing changed, when the button is unavailable.
    SplitClickOutcome Click(WorkingChart& chart, int button, Long point);
    // The manual-limits dialog was cancelled: unless the first segment already had manual limits,
    // the Manual Limits button comes up again and the limits are no longer shown.
    void ManualLimitsCancelled(WorkingChart& chart);

    // The look of the mouse on a button: pressed (the pressing face while the button is up), and
    // moved with the button held (outside an available down button: its down face).
    void MousePressed(int button);
    void MouseMovedWhilePressed(int button, bool inside);

    bool available(int button) const { return buttons_[std::size_t(button)].available; }
    bool down(int button) const { return buttons_[std::size_t(button)].down; }
    Integer state(int button) const { return buttons_[std::size_t(button)].state; }
    const std::string& info(int button) const { return buttons_[std::size_t(button)].info; }
    // The picture-strip cells the button shows when up and when down.
    Integer upPicture(int button) const { return buttons_[std::size_t(button)].upPicture; }
    Integer downPicture(int button) const { return buttons_[std::size_t(button)].downPicture; }
    // The Splits menu item of the button.
    bool menuEnabled(int button) const { return available(button); }
    bool menuChecked(int button) const { return buttons_[std::size_t(button)].checked; }

private:
    struct Button {
        bool available = true;
        bool down = false;
        bool checked = false;
        Integer state = 1;  // 1: the pressing face is the down picture, 2: the down face
        Integer upPicture = 0;
        Integer downPicture = 0;
        std::string info;
    };
    Button& at(int button) { return buttons_[std::size_t(button)]; }
    void showDown(int button);
    void loadFaces(int button);
    void loadAllFaces();
    SplitClickOutcome firstPoint(WorkingChart& chart, int button, bool pressed);
    SplitClickOutcome laterPoint(WorkingChart& chart, int button, bool pressed, Long point);
    void removeTrendFirst(WorkingChart& chart, Long segment);

    std::array<Button, kSplitButtonCount> buttons_;
    Long refreshedPoint_ = -1;
};

// The split grid's cell beside a point: the code word of the segment starting there ("Split",
// "Manual", "RunSp", "NoLim", "Extra", or "1" for a plain first segment), else the point's number
// counted from 1.
std::string SplitGridText(const WorkingChart& chart, Long point);

// What ends every split change: the limits are updated when they were shown and every segment
// can have its own, otherwise the side graph is redrawn by the change itself. Limits that can no
// longer be worked out are no longer shown.
bool LimitsFollowSplitChange(WorkingChart& chart);

}  // namespace vg
