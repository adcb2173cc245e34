// The info ribbon without its window: while the pointer rests on a picture button of the ribbon,
// a small pop-up shows the button's title and the status bar its description. A timer drives it;
// its tag is the state word: the id of the button under the pointer, "off" after the pointer left
// a button, "offX" when the ribbon is switched off. Positions are pixels of the window's client
// area. Also the Save, Undo and Redo descriptions that tell the chart's state, and the comment
// watch that closes a comment view once the pointer leaves it.
#pragma once

#include <string>

#include "varigram/mainwindow/logic/toolbar_buttons.h"

namespace vg {

struct PixelPoint {
    int x = 0, y = 0;
};

// What the ribbon asks of its window.
class InfoRibbonHost {
public:
    virtual ~InfoRibbonHost() = default;
    virtual PixelPoint pointer() const = 0;  // in the client area
    virtual int ribbonWidth() const = 0;
    virtual int ribbonHeight() const = 0;
    // The pop-up with the title, placed for the button at the pointer position x, y.
    virtual void showPopup(int id, const std::string& title, int x, int y) = 0;
    virtual void hidePopup() = 0;
    // SetStatusPanelText, the status bar's tag and ShowChartInfo(True).
    virtual void setStatusText(const std::string& text) = 0;
    virtual std::string statusTag() const = 0;
    virtual void restoreChartInfo() = 0;
    // The timer: started (or restarted) with the interval, or stopped.
    virtual void startTimer(int milliseconds) = 0;
    virtual void stopTimer() = 0;
    // The undo diagnostics (the service word "undoredo"): the Undo and Redo descriptions name the
    // record's place as well.
    virtual bool undoDiagnostics() const = 0;
};

inline constexpr int kFirstPopupDelay = 750;
inline constexpr int kNextPopupDelay = 50;
inline constexpr int kLingeringTicks = 60;

class InfoRibbon {
public:
    InfoRibbon(InfoRibbonHost& host, ButtonInfoTable& table) : host_(host), table_(table) {}

    // ShowButtonInfo: the pointer moves over the button of the id with no mouse button held; x and
    // y are its position within the button's hover rectangle.
    void showButtonInfo(int id, int x, int y);
    // The timer's tick.
    void tick();
    // The ribbon switched off at the next tick (a press, release or click on a picture button, a
    // key press, the edit box taking the focus).
    void switchOff() { tag_ = "offX"; }
    // The pointer moved onto the pop-up: it closes at the next tick.
    void pointerOnPopup() { tag_ = "off"; }
    // A click on a picture button: its pop-up does not come back while the pointer stays near.
    void noteClick(int id);
    // A key press in the window: the button whose pop-up shows counts as clicked.
    void noteKeyPress();

    // The state, for the window and for tests.
    const std::string& tag() const { return tag_; }
    int infoButton() const { return intInfoButton; }
    bool infoShown() const { return blnInfoShown; }
    bool infoActive() const { return blnInfoActive; }
    int clickedButton() const { return intClickedButton; }

private:
    void showInfoPopup(int id, int x, int y);
    bool inRect(int id, PixelPoint p) const { return table_.rect[std::size_t(id)].contains(p.x, p.y); }

    InfoRibbonHost& host_;
    ButtonInfoTable& table_;
    std::string tag_ = "offX";
    int intInfoButton = -1;
    bool blnInfoShown = false;
    bool blnInfoActive = false;
    int intInfoOffTicks = -1;
    int intClickedButton = -1;
    int intClickX = 0, intClickY = 0;
    bool blnInfoSuppress = false;
};

// The pop-up's top: 20 pixels below the pointer, or for the buttons of the data-entry row (the
// trend button and ids 21 and above) just above that row, at least 0.
int InfoPopupTop(int id, int pointerY, int popupHeight, int dataRowTop);

// ButtonAvailabilityText: the Undo (8) or Redo (9) description with what it would undo or redo,
// or why it cannot; the Save (2) description with whether the chart changed since its last save.
// The undo history and the chart are read as they are now; undoDiagnostics adds the record's place.
void UpdateButtonDescription(ButtonInfoTable& table, int id, bool undoDiagnostics);
// The suffixes themselves.
std::string UndoRedoSuffix(bool redo, bool undoDiagnostics);
std::string SaveSuffix(bool chartChanged);

// The comment watch: a second timer that closes a comment view when the pointer leaves the
// view's rectangle, or at the next tick after a press on the grid. Its tag carries the commands
// "comment,left,top,width,height", "offcomment" and "offtabs".
class CommentWatch {
public:
    enum class Action { none, closeCommentView, restoreChartInfo };
    struct Tick {
        Action action = Action::none;
        bool stop = false;  // the timer is to be disabled
    };
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& tag() const { return tag_; }
    const std::string& watched() const { return strName_; }
    // One tick with the pointer where it is (the same pixels as the rectangle).
    Tick tick(PixelPoint pointer);

private:
    std::string tag_;
    std::string strName_;
    int intLeft = 0, intTop = 0, intWidth = 0, intHeight = 0;
};
// The watch command of a comment view's rectangle.
std::string CommentWatchTag(int left, int top, int width, int height);

}  // namespace vg
