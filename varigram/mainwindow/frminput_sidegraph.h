// The side-graph panel of the main window: the drawing of picGraph with its caption, part button
// and scroll bar, and the handlers of Update, Auto Scales, Show other part, the Draw Add-On Chart
// box, the scroll bar and the mouse on the picture.
#pragma once

#include <QObject>

class QWidget;

#include "runtime/basic_types.h"

class QMouseEvent;

namespace vg {

class FrmInput;

class SideGraphPanel : public QObject {
    Q_OBJECT
public:
    explicit SideGraphPanel(FrmInput& window);

    // DrawSideGraph on the window's picture: the point (-1: none) brought into view and marked.
    void draw(Integer point, bool onlyHighlight);
    // The picture drawn again whole, scale included, unless drawing is held (the picture's paint).
    void repaint();
    // The buttons, also pressed from code.
    void pressUpdate();
    void pressAutoScales();
    void showOtherPart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrolled(int value);
    void pictureMousePressed(QMouseEvent* event);
    void addOnBoxClicked();
    void minutesBoxClicked();
    bool addOnPictureShown() const;

    FrmInput& w_;
    QWidget* picmins_ = nullptr;  // the start and end time headings of minutes-and-seconds entry
};

}  // namespace vg
