// The floating tool box of a view of several charts, and what it asks of the chart window that
// hosts it (its frmGr). The host sets frmGr, then loads the tool box (FormLoad), places and shows
// it; the tool box reaches the chart window only through frmGr. Esc and F7 close it, whichever of
// its controls has the focus; closing saves its place and tells the host, which forgets it; each
// resize saves its place; the mouse over it takes the chart window's highlighting away.
#pragma once

#include <QWidget>
#include <string>

class QAbstractButton;

#include "runtime/basic_types.h"

namespace vg {

class ToolBoxHost {
public:
    virtual ~ToolBoxHost() = default;
    // Redraws the chart window in the view now in use.
    virtual void dograph() = 0;
    // fromToolBoxUnload: the tool box is closing by itself and must not be closed again.
    virtual void HideToolBox(bool fromToolBoxUnload) = 0;
    // Takes away the cell frame, the location lines and (unless kept) the point information box.
    virtual void TurnOffOtherHighlighting(bool keepInfoBox) = 0;
    // Brings the chart (a tab position) into view; true when that redrew the chart window.
    virtual bool SetMultiShowChartPosition(Integer chart) = 0;
    // The chart window's chart tabs: the selected tab's position (from 1) and their number.
    virtual Integer SelectedTabPosition() const = 0;
    virtual Integer TabCount() const = 0;
    // A drawing, a layout or a command's dialog of the chart window runs.
    virtual bool pictureBusy() const = 0;
};

class ToolBoxWindow : public QWidget {
    Q_OBJECT
public:
    // name is the window's name (its object name and the settings' "Window" section suffix).
    ToolBoxWindow(const char* name, const QString& caption);
    ~ToolBoxWindow() override;

    ToolBoxHost* frmGr = nullptr;
    // The load: the host calls it once frmGr is set, before it places and shows the window.
    virtual void FormLoad() = 0;
    std::string windowName() const { return objectName().toStdString(); }

protected:
    // Esc is the tool box's own while it answers true (it then gets escapeKept instead of closing).
    virtual bool keepsEscape() const { return false; }
    virtual void escapeKept() {}
    // The after-change step of every command that changes the view: the chart window redrawn,
    // the program idle in it, the activity stamped.
    void redrawHost();
    // A button of the tool box takes no focus; let go, it gives the keyboard to the window once
    // it has seen its release, so that the click is not lost and Esc and F7 keep working.
    void giveFocusToWindowOnRelease(QAbstractButton* button);

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Esc and F7 in any control of the window, seen before the control sees them.
    bool keyPressed(QObject* watched, QEvent* event);
    void savePlacement();
    QObject* keyWatch_ = nullptr;
    QObject* releaseWatch_ = nullptr;
    bool closing_ = false;
};

}  // namespace vg
