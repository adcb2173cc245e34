// The arrow beside the slicing dialog's OK button: with it OK looks like one split button whose
// drop-down holds the two ways to finish ("Create New Chart", "Modify Existing Chart").
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "controls/lacquer/skin.h"
#include "shared/windows/design_layout.h"
#include "tapline/slicing_dialog/frm_slicing.h"
#include "tapline/slicing_dialog/slicing_layout.h"

namespace vg::tapline {

namespace {

constexpr int kArrowWidth = 17;
constexpr int kArrowHeight = 25;

// The arrow picture: a face, light and shadowed edges (raised, or sunken when pressed) and a
// black downward triangle.
QImage arrowPicture(bool pressed, const QColor& face, const QColor& light, const QColor& shadow) {
    QImage image(kArrowWidth, kArrowHeight, QImage::Format_RGB32);
    image.fill(face);
    QPainter p(&image);
    // Exchanging the light and the shadow colour is what turns the raised face into a sunken one.
    const QColor topLeft = pressed ? shadow : light, bottomRight = pressed ? light : shadow;
    p.setPen(topLeft);
    p.drawLine(0, 0, kArrowWidth - 2, 0);
    p.drawLine(0, 0, 0, kArrowHeight - 2);
    p.setPen(bottomRight);
    p.drawLine(1, kArrowHeight - 2, kArrowWidth - 2, kArrowHeight - 2);
    p.drawLine(kArrowWidth - 2, 1, kArrowWidth - 2, kArrowHeight - 2);
    // The black outer line takes the last row (24) and the last column (16). That is why the
    // bevel's lower and right edges above stand one pixel further in, at 23 and 15.
    p.setPen(Qt::black);
    p.drawLine(0, kArrowHeight - 1, kArrowWidth - 1, kArrowHeight - 1);
    p.drawLine(kArrowWidth - 1, 0, kArrowWidth - 1, kArrowHeight - 1);
    // The pressed triangle moves one pixel right and down, as if it went in with the face.
    const int shift = pressed ? 1 : 0;
    const int left = 5 + shift, top = 11 + shift;
    // Three shrinking lines make the triangle. Unpressed they run from x 5 to 9 at y 11, from 6 to
    // 8 at y 12, and the single point 7 at y 13.
    for (int row = 0; row < 3; ++row) p.drawLine(left + row, top + row, left + 4 - row, top + row);
    return image;
}

// The picture in the window's colours: the skin's button face, or the desktop's face,
// highlight and shadow.
QPixmap windowPicture(bool pressed, bool skinned, const QPalette& palette) {
    if (skinned) {
        const QImage image =
            arrowPicture(pressed, QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0xFF, 0xFF), QColor(0x80, 0x80, 0x80));
        // Only the middle 11 by 19 pixels are kept, which drops the drawn bevel but holds the
        // triangle in both positions. The skin then supplies the edges.
        QImage inner = image.copy(3, 3, kArrowWidth - 6, kArrowHeight - 6);
        QImage face(image.size(), QImage::Format_RGB32);
        face.fill(QColor(0xC0, 0xC0, 0xC0));
        // The temporary painter ends with this statement, so the image is no longer being painted
        // on when the skin works on it.
        QPainter(&face).drawImage(3, 3, inner);
        lacquer::SuperimposeButtonState(face, QColor(0xC0, 0xC0, 0xC0), std::nullopt,
                                        pressed ? lacquer::PBS_PRESSED : lacquer::PBS_NORMAL, true);
        return QPixmap::fromImage(face);
    }
    return QPixmap::fromImage(arrowPicture(pressed, palette.color(QPalette::Button), palette.color(QPalette::Light),
                                           palette.color(QPalette::Dark)));
}

}  // namespace

// Needs the OK button, the client area and the list to exist and the button to have its final
// place, since the arrow and the list are placed from its geometry.
void frmSlicing::buildCreateOptionsArrow() {
    const bool skinned = lacquer::IsSkinEnabled();
    imgURAdn_ = windowPicture(true, skinned, palette());
    imgURAup_ = windowPicture(false, skinned, palette());
    picCreateOptions_ = new QLabel(client_);
    picCreateOptions_->setObjectName(QStringLiteral("picCreateOptions"));
    picCreateOptions_->setAlignment(Qt::AlignCenter);
    picCreateOptions_->setScaledContents(true);
    const QRect box = TwipsRect(0, 0, 270, 375);
    // The arrow overlaps the button's right end by 3 pixels, so no gap shows between them, and
    // takes the button's height. Only the width of the box above is used. The raise() below keeps
    // the overlap on top.
    picCreateOptions_->setGeometry(cmdOK_->x() + cmdOK_->width() - 3, cmdOK_->y(), box.width(), cmdOK_->height());
    picCreateOptions_->installEventFilter(this);
    picCreateOptions_->setVisible(editor_.form.createOptionsShown && DisplayScreen() != kDrillDownPanelAlone);
    picCreateOptions_->raise();
    // The border lines: along the top, down the right edge and along the bottom.
    const int w = picCreateOptions_->width(), h = picCreateOptions_->height();
    // With a skin the lines along the top and bottom cover only the left half and the right one is
    // hidden, which leaves the skin's own right edge visible. Without one they run to w - 1.
    const int length = skinned ? w / 2 : w - 1;
    const QRect lines[] = {{0, 0, length, 1}, {w - 2, 0, 1, h}, {0, h - 2, length, 1}};
    for (int i = 0; i < 3; ++i) {
        linpicOptions_[i] = new QWidget(picCreateOptions_);
        linpicOptions_[i]->setObjectName(QStringLiteral("linpicOptions_%1").arg(i));
        linpicOptions_[i]->setGeometry(lines[i]);
        linpicOptions_[i]->setAutoFillBackground(true);
    }
    linpicOptions_[1]->setVisible(!skinned);
    // Only the unskinned border changes with the focus, so only then does the button need the
    // event filter.
    if (!skinned) {
        colourOkBorder(false);
        cmdOK_->installEventFilter(this);
    }
    showArrow(false);
    // The list lies behind the button, from its left edge to the arrow's right edge.
    cmbCreateOptions_->setGeometry(cmdOK_->x(), cmdOK_->y() + cmdOK_->height() - cmbCreateOptions_->height(),
                                   picCreateOptions_->geometry().right() + 1 - cmdOK_->x(),
                                   cmbCreateOptions_->height());
    // The list stays behind the button and the arrow, and its bottom edge is level with theirs, so
    // that its drop-down appears to belong to the button.
    cmbCreateOptions_->lower();
}

void frmSlicing::colourOkBorder(bool focused) {
    const QColor top = focused ? QColor(Qt::black) : palette().color(QPalette::Light);
    const QColor rest = focused ? QColor(Qt::black) : palette().color(QPalette::Shadow);
    for (int i = 0; i < 3; ++i) {
        QPalette p = linpicOptions_[i]->palette();
        p.setColor(QPalette::Window, i == 0 ? top : rest);
        linpicOptions_[i]->setPalette(p);
    }
}

// The flag and the picture change together here, so that they can not disagree. Both pictures must
// have been made before the first call.
void frmSlicing::showArrow(bool pressed) {
    arrowPressed_ = pressed;
    picCreateOptions_->setPixmap(pressed ? imgURAdn_ : imgURAup_);
}

// Returns false so that the button still handles the focus change itself.
bool frmSlicing::okFocusEvent(QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        colourOkBorder(event->type() == QEvent::FocusIn);
    return false;
}

// Follows one press from start to end. The three mouse events handled are consumed by returning
// true, and the others go on to the label.
bool frmSlicing::arrowEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: showArrow(true); return true;
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // While a button is held the label keeps getting the moves, even outside its area.
            // Dragging off lifts the arrow, dragging back presses it again, and a move without a
            // button changes nothing.
            if (mouse->buttons() != Qt::NoButton)
                showArrow(picCreateOptions_->rect().contains(mouse->position().toPoint()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const bool inside =
                picCreateOptions_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
            showArrow(false);
            // Letting go outside the arrow cancels the click. The arrow is raised before the list
            // opens, so it does not stay pressed behind it.
            if (inside) {
                cmbCreateOptions_->setFocus();
                cmbCreateOptions_->showPopup();
            }
            return true;
        }
        default: return false;
    }
}

}  // namespace vg::tapline
