// The toolbar of the main window's ribbon: the picture buttons imgbutt 0 to 23 with their faces
// from the picture strip, the ribbon's two lines, and the press, move, release and click of a
// button that runs its command. The drop-down buttons of the undo and redo lists are the undo
// controls'; the toolbar places them beside its Undo and Redo buttons and gives them their tips.
#pragma once

#include <QLabel>
#include <array>

#include "varigram/mainwindow/logic/toolbar_buttons.h"

class QFrame;
class QToolButton;

namespace vg {

class FrmInput;

// A picture button of the ribbon: an image that passes its mouse to its owner, with the position
// in twips within the button.
class RibbonPicture : public QLabel {
    Q_OBJECT
public:
    RibbonPicture(int index, QWidget* parent);
    int index() const { return index_; }

Q_SIGNALS:
    void mouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void mouseMove(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
    void mouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
};

class FrmInputToolbar : public QObject {
    Q_OBJECT
public:
    explicit FrmInputToolbar(FrmInput& window);

    // Building the toolbar at load: the buttons, their places and hover rectangles, their faces.
    void build();
    // The data-entry row's top (twips) after the ribbon was arranged: Data Missing and Query Data
    // follow the edit box; with the toolbar off only the data-entry row shows.
    void arrangeRibbon(Single dataRowTop, bool viewToolbar);
    // The faces that follow the chart: the locked faces of Cut, Paste, Data Missing and Query Data,
    // and Data Missing unavailable on a Pareto chart.
    void showChartFaces();
    // The same four faces for the lock given, which the chart may not hold yet: the lock button
    // shows them as it switches.
    void showLockFaces(bool locked);

    RibbonPicture* button(int index) const { return imgbutt_[std::size_t(index)]; }
    // The undo controls' drop-down button beside Undo (0) or Redo (1).
    QToolButton* listArrow(int index) const;
    const ToolbarPress& pressState() const { return press_; }
    ButtonInfoTable& infoTable() { return table_; }
    const ToolbarPlacement& placement() const { return placement_; }

    // The toolbar's events.
    void imgbutt_MouseDown(int index, Qt::MouseButton button, double x, double y);
    void imgbutt_MouseMove(int index, Qt::MouseButtons buttons, double x, double y);
    void imgbutt_MouseUp(int index, double x, double y);
    void imgbutt_Click(int index);

protected:
    // The pointer resting on a drop-down button shows the tip of its Undo or Redo button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runCommand(int id);
    void loadFace(int id, bool pressedFace);
    void loadFace(int id, bool pressedFace, bool locked);

    FrmInput& w_;
    ButtonInfoTable table_;
    ToolbarSizes sizes_;
    ToolbarPlacement placement_;
    ToolbarPress press_;
    std::array<RibbonPicture*, kToolbarButtons> imgbutt_{};
    std::array<QFrame*, 2> linribbon_{};
};

}  // namespace vg
