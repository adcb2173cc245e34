// The chart window's side of the views' tool boxes: which tool box belongs to the view in use,
// making it, placing it over the chart window (where it was last, else at the chart window's
// top-right corner) and showing it on top; hiding it when the user turns to another window;
// the check box that shows and hides it. The chart window owns one hosting for its life.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "varigram/multiview/tool_box_window.h"

class QAbstractButton;
class QTimer;

namespace vg {

class ToolBoxHosting : public QObject {
public:
    // chartWindow shows the views; host is its side as the tool boxes see it; check is
    // chkToolBoxShowing and timer timToolBox (100 ms), both the chart window's.
    ToolBoxHosting(QWidget& chartWindow, ToolBoxHost& host, QAbstractButton& check, QTimer& timer);
    ~ToolBoxHosting() override;

    // A new tool box of each view, not yet loaded. The several-charts view's is the tool box of
    // this folder; a view without one (none given) shows none.
    using Maker = std::function<ToolBoxWindow*()>;
    Maker makeMultipleShowToolBox;
    Maker makeSuperimposeToolBox;

    // The several-charts or the superimposed view is on.
    static bool IsToolBoxUsedForDisplayType();
    // Makes, places and shows the tool box of the view in use unless one is loaded; arms the
    // timer (unless "Defaults" / "ToolBoxTimerIgnored" says not to) and ticks the check box.
    void ShowToolBox();
    // Stops the timer, closes the tool box unless it is closing by itself, forgets it and
    // unticks the check box.
    void HideToolBox(bool fromToolBoxUnload);
    // Forgets the tool box without closing it (the screen set-up of a view without one).
    void ReleaseToolBox();

    ToolBoxWindow* frmToolBox() const { return toolBox_.data(); }
    // The tool box is meant to be on screen.
    bool blnToolBoxCurrentlyVisible = false;

private:
    void place(ToolBoxWindow& box);
    void timToolBoxTick();
    void checkChanged(bool ticked);
    void setCheck(bool ticked);

    QWidget& chartWindow_;
    ToolBoxHost& host_;
    QAbstractButton& check_;
    QTimer& timer_;
    QPointer<ToolBoxWindow> toolBox_;
    bool settingCheck_ = false;
};

}  // namespace vg
