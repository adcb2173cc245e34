/*
 * Draws a grid of cells, turning mouse moves into a marked block of cells and a press into a
 * choice. The children are transparent to the mouse, so the panel gets the events itself and asks
 * the stored layout what lies under the pointer; SizeMultipleSelectControl must therefore have
 * filled that layout before the panel is opened. A move ends in hover or reset, which also decide
 * through guardSet_ whether a press on a cell counts. A choice, a cancel and the timer's watch all
 * close through HideRowsColsPicker.
 */
#include "varigram/multiview/rows_cols_picker_panel.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "varigram/multiview/tool_box_pictures.h"

namespace vg {

namespace {

constexpr int kCellSide = 20;  // 300 twips
constexpr int kPixel = 1;

// The button takes neither focus nor mouse: the focus stays on the panel, and mousePressEvent
// clicks the button from code after looking the point up in the layout.
QPushButton* pickerButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(QFont(QStringLiteral("Arial"), 8));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

}  // namespace

RowsColsPickerPanel::RowsColsPickerPanel(QWidget* parent, QTimer& timHideControl)
    : QWidget(parent), timHideControl_(timHideControl) {
    setObjectName(QStringLiteral("picMultipleRowsColsSelect"));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    const QPixmap picture = PickerCellPicture();
    for (int k = 0; k < kPickerCells; ++k) {
        auto* cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("cmdRowsColsPicture_%1").arg(k));
        cell->setPixmap(picture);
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        cell->setFrameShape(QFrame::Panel);
        cell->setFrameShadow(QFrame::Raised);
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
        cells_[std::size_t(k)] = cell;
    }
    cmdMultipleSelectDefault = pickerButton(this, "cmdMultipleSelectDefault", QStringLiteral("Show All"));
    cmdMultipleSelectCancel = pickerButton(this, "cmdMultipleSelectCancel", QStringLiteral("Cancel"));
    lblMultiInfo = new QLabel(this);
    lblMultiInfo->setObjectName(QStringLiteral("lblMultiInfo"));
    lblMultiInfo->setFont(QFont(QStringLiteral("MS Sans Serif"), 9));
    lblMultiInfo->setAlignment(Qt::AlignCenter);
    lblMultiInfo->setAutoFillBackground(true);
    lblMultiInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblMultiInfo->hide();
    connect(cmdMultipleSelectCancel, &QPushButton::clicked, this, [this] { HideRowsColsPicker(); });
    connect(cmdMultipleSelectDefault, &QPushButton::clicked, this, [this] {
        // Closing comes before the signal, so a slot runs with the mouse released and the timer
        // stopped.
        HideRowsColsPicker();
        Q_EMIT showAllChosen();
    });
    connect(&timHideControl_, &QTimer::timeout, this, [this] { watchMouse(); });
    hide();
}

// The panel's own black shows wherever no child covers it. Cancel is left hidden because reset
// takes its state as that of both buttons: hidden there means both are shown again on opening.
void RowsColsPickerPanel::SizeMultipleSelectControl() {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    const int buttonHeight = cmdMultipleSelectCancel->sizeHint().height();
    layout_ = LayOutRowsColsPicker(kCellSide, kCellSide, kPixel, buttonHeight, lblMultiInfo->sizeHint().height());
    resize(layout_.width, layout_.height);
    for (int k = 0; k < kPickerCells; ++k) {
        const PickerRect& r = layout_.cells[std::size_t(k)];
        cells_[std::size_t(k)]->setGeometry(r.left, r.top, r.width, r.height);
        cells_[std::size_t(k)]->show();
        cells_[std::size_t(k)]->raise();
    }
    const auto place = [](QWidget* w, const PickerRect& r) { w->setGeometry(r.left, r.top, r.width, r.height); };
    place(cmdMultipleSelectDefault, layout_.showAll);
    place(cmdMultipleSelectCancel, layout_.cancel);
    place(lblMultiInfo, layout_.sizeLabel);
    cmdMultipleSelectCancel->hide();
    lblMultiInfo->raise();
}

void RowsColsPickerPanel::setCellColour(const QColor& colour) {
    cellColour_ = colour;
    QPalette p = lblMultiInfo->palette();
    p.setColor(QPalette::Window, colour);
    lblMultiInfo->setPalette(p);
    for (int k = 0; k < kPickerCells; ++k) colourCell(k, colour);
}

// A hidden widget cannot hold the mouse, so show must come before takeMouse. takeMouse is called
// outright because setFocus raises no focus event when the panel already has the focus or its
// window is inactive.
void RowsColsPickerPanel::open(const QPoint& at) {
    move(at);
    guardSet_ = false;
    reset();
    show();
    raise();
    update();
    windowWasActive_ = window()->isActiveWindow();
    setFocus();
    takeMouse();
}

void RowsColsPickerPanel::HideRowsColsPicker() {
    timHideControl_.stop();
    if (mouseGrabber() == this) releaseMouse();
    hide();
}

void RowsColsPickerPanel::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (isVisible()) takeMouse();
}

// Runs from open and again from a focus event; the tests keep the second call from grabbing twice
// or restarting the timer's interval.
void RowsColsPickerPanel::takeMouse() {
    if (mouseGrabber() != this) grabMouse();
    if (!timHideControl_.isActive()) timHideControl_.start();
}

// The panel closes once another window holds the mouse, or the tool box is no longer the window
// the user works in.
void RowsColsPickerPanel::watchMouse() {
    if (!isVisible()) {
        timHideControl_.stop();
        return;
    }
    const QWidget* grabber = mouseGrabber();
    const bool ours = grabber != nullptr && (grabber == this || isAncestorOf(grabber));
    // A window that was not active when the panel opened cannot be left; without the remembered
    // state the first tick would close such a panel at once.
    const bool windowLeft = windowWasActive_ && !window()->isActiveWindow();
    if (!ours || windowLeft) HideRowsColsPicker();
}

// The face for a pointer over no cell. With the guard set, a press on a cell before the next move
// is ignored.
void RowsColsPickerPanel::reset() {
    guardSet_ = true;
    for (int k = 0; k < kPickerCells; ++k) colourCell(k, cellColour_);
    lblMultiInfo->hide();
    if (cmdMultipleSelectCancel->isHidden()) {
        cmdMultipleSelectCancel->show();
        cmdMultipleSelectDefault->show();
    }
}

// Swaps the two buttons for the size text and asks for each cell whether it is marked for the
// hovered one. colourCell skips cells that keep their colour, so moving about within one cell
// changes no cell's palette.
void RowsColsPickerPanel::hover(int cell) {
    cmdMultipleSelectCancel->hide();
    cmdMultipleSelectDefault->hide();
    lblMultiInfo->setText(QString::fromStdString(PickerSizeText(cell)));
    QPalette p = lblMultiInfo->palette();
    p.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
    lblMultiInfo->setPalette(p);
    lblMultiInfo->show();
    lblMultiInfo->raise();
    guardSet_ = true;
    const QColor marked = palette().color(QPalette::Highlight);
    for (int j = 0; j < kPickerCells; ++j) colourCell(j, PickerCellMarked(layout_, j, cell) ? marked : cellColour_);
    guardSet_ = false;
}

void RowsColsPickerPanel::colourCell(int cell, const QColor& colour) {
    QColor& now = cellColours_[std::size_t(cell)];
    if (now == colour) return;
    now = colour;
    QLabel* label = cells_[std::size_t(cell)];
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
}

void RowsColsPickerPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (const std::optional<int> cell = PickerCellAt(layout_, at.x(), at.y())) {
        hover(*cell);
    } else {
        reset();
    }
}

void RowsColsPickerPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const PickerPress press = PickerPressAt(layout_, at.x(), at.y());
    switch (press.kind) {
        case PickerPress::Kind::cell: cellClick(press.cell); break;
        // click() works on a hidden button too, which matters here after a hover has hidden both.
        case PickerPress::Kind::showAll: cmdMultipleSelectDefault->click(); break;
        case PickerPress::Kind::cancel: cmdMultipleSelectCancel->click(); break;
    }
}

void RowsColsPickerPanel::cellClick(int cell) {
    if (guardSet_) return;
    HideRowsColsPicker();
    Q_EMIT cellChosen(cell);
}

}  // namespace vg
