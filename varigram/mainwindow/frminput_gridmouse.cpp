// The grid's mouse and pop-up menu on the window.
#include "varigram/mainwindow/frminput_gridmouse.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/dataentry/point_comments.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/grid/data_grid_model.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

// The pointer over a comment icon: an eye.
QCursor makeEyeCursor() {
    QPixmap eye(20, 14);
    eye.fill(Qt::transparent);
    QPainter p(&eye);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    QPainterPath outline(QPointF(1, 7));
    outline.quadTo(QPointF(10, -3), QPointF(19, 7));
    outline.quadTo(QPointF(10, 17), QPointF(1, 7));
    p.drawPath(outline);
    p.setBrush(QColor(0, 0, 128));
    p.drawEllipse(QPointF(10, 7), 3.5, 3.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10, 7), 1.5, 1.5);
    p.end();
    return QCursor(eye, 10, 7);
}

}  // namespace

FrmInputGridMouse::FrmInputGridMouse(FrmInput& window) : QObject(&window), w_(window) {}

QTableView* FrmInputGridMouse::grid() const { return w_.dataEntry_->grid(); }

void FrmInputGridMouse::build() {
    eyeCursor_ = makeEyeCursor();
    QTableView* g = grid();
    for (QWidget* part : {g->viewport(), g->horizontalHeader()->viewport(), g->verticalHeader()->viewport()}) {
        part->setMouseTracking(true);
        part->installEventFilter(this);
    }

    mnuGRDEdit_ = new QMenu(QStringLiteral("grdEdit"), &w_);
    mnuGRDEdit_->setObjectName(QStringLiteral("mnuGRDEdit"));
    for (int i = 0; i < kPopupItems; ++i) {
        const QString caption = QString::fromStdString(PopupItemCaption(i));
        QAction* item = nullptr;
        if (i == kPopupSymbol) {
            symbolMenu_ = mnuGRDEdit_->addMenu(caption);
            symbolMenu_->setObjectName(QStringLiteral("mnuGESymbMenu"));
            item = symbolMenu_->menuAction();
        } else if (caption == QLatin1String("-")) {
            item = mnuGRDEdit_->addSeparator();
        } else {
            item = mnuGRDEdit_->addAction(caption);
            connect(item, &QAction::triggered, this, [this, i] { mnuGE_Click(i); });
        }
        item->setObjectName(QStringLiteral("mnuGE_%1").arg(i));
        mnuGE_[std::size_t(i)] = item;
    }
    for (int i = 0; i < kSymbolItems; ++i) {
        QAction* item = symbolMenu_->addAction(QString::fromStdString(SymbolItemCaption(i)));
        item->setObjectName(QStringLiteral("mnuGESymb_%1").arg(i));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { mnuGESymb_Click(i); });
        mnuGESymb_[std::size_t(i)] = item;
    }
    connect(mnuGRDEdit_, &QMenu::aboutToShow, this, [this] { mnuGRDEdit_Click(); });
}

GridHit FrmInputGridMouse::hitAt(QPoint at) const {
    const QTableView* g = grid();
    const QHeaderView* top = g->horizontalHeader();
    const QHeaderView* left = g->verticalHeader();
    const QRect topRect = top->geometry();
    const QRect leftRect = left->geometry();
    GridHit hit;
    const QPoint inView = g->viewport()->mapFrom(g, at);
    if (at.x() < leftRect.left() || at.y() < topRect.top()) return hit;
    if (at.x() < leftRect.right() + 1) {
        hit.col = 0;
    } else {
        const int c = g->columnAt(inView.x());
        hit.col = c < 0 ? -1 : c + 1;
    }
    if (at.y() < topRect.bottom() + 1) {
        hit.row = 0;
    } else {
        const int r = g->rowAt(inView.y());
        hit.row = r < 0 ? -1 : r + 1;
    }
    if (!hit.found()) return {};
    const QRect rect = cellRect(hit.row, hit.col);
    hit.left = rect.left();
    hit.top = rect.top();
    hit.width = rect.width();
    hit.height = rect.height();
    return hit;
}

QRect FrmInputGridMouse::cellRect(Long row, Long col) const {
    const QTableView* g = grid();
    const QHeaderView* top = g->horizontalHeader();
    const QHeaderView* left = g->verticalHeader();
    const QPoint viewOrigin = g->viewport()->mapTo(g, QPoint(0, 0));
    int x = 0, width = 0, y = 0, height = 0;
    if (col == 0) {
        x = left->geometry().left();
        width = left->width();
    } else {
        x = viewOrigin.x() + g->columnViewportPosition(int(col - 1));
        width = g->columnWidth(int(col - 1));
    }
    if (row == 0) {
        y = top->geometry().top();
        height = top->height();
    } else {
        y = viewOrigin.y() + g->rowViewportPosition(int(row - 1));
        height = g->rowHeight(int(row - 1));
    }
    return {x, y, width, height};
}

QRect FrmInputGridMouse::cellRectIn(Long row, Long col, const QWidget* in) const {
    const QRect r = cellRect(row, col);
    return {grid()->mapTo(in, r.topLeft()), r.size()};
}

int FrmInputGridMouse::commentIconWidth() const {
    // The mark and the margins the view draws round a cell's decoration.
    const int margin = grid()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid()) + 1;
    return w_.dataEntry_->model()->commentMarkWidth() + 2 * margin;
}

bool FrmInputGridMouse::eventFilter(QObject* watched, QEvent* event) {
    auto* part = qobject_cast<QWidget*>(watched);
    if (part == nullptr) return QObject::eventFilter(watched, event);
    const auto gridPoint = [&](const QPointF& p) { return part->mapTo(grid(), p.toPoint()); };
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            fgInput_MouseDown(mouse->button(), gridPoint(mouse->position()), mouse->globalPosition().toPoint());
            // The pop-up keeps the selection it was opened on; a right press selects nothing itself.
            return mouse->button() == Qt::RightButton;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            fgInput_MouseMove(mouse->buttons(), gridPoint(mouse->position()));
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The grid finishes its own click (the selection) before the release is looked at.
            const Qt::MouseButton button = mouse->button();
            const QPoint at = gridPoint(mouse->position());
            if (button == Qt::RightButton) {
                fgInput_MouseUp(button, at);
                return true;
            }
            QTimer::singleShot(0, this, [this, button, at] { fgInput_MouseUp(button, at); });
            break;
        }
        case QEvent::ToolTip: {
            if (grid()->toolTip().isEmpty()) break;
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), grid()->toolTip(), part);
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

void FrmInputGridMouse::fgInput_MouseDown(Qt::MouseButton button, QPoint at, QPoint global) {
    FrmInputTools& tools = w_.tools();
    tools.ribbon.setWatchTag("offcomment");
    SetBusyAll();
    // An open comment view closes at the watch's next tick.
    QElapsedTimer waited;
    waited.start();
    while (tools.comments.boxShown() && tools.comments.viewShown() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    mouseDownX_ = at.x();
    mouseDownY_ = at.y();
    const QTableView* g = grid();
    const double headingHeight = g->horizontalHeader()->geometry().bottom() + 1;
    const double headingWidth = g->verticalHeader()->geometry().right() + 1;
    if (button != Qt::LeftButton) {
        if (button == Qt::RightButton && RightPressOpensMenu(at.x(), at.y(), headingHeight, headingWidth))
            openPopup(at, global);
        return;
    }
    mouseDownKind_ =
        LeftPressKind(at.x(), at.y(), headingHeight, headingWidth, g->width(), g->height(), mouseDownKind_);
}

void FrmInputGridMouse::openPopup(QPoint at, QPoint global) {
    const GridHit hit = hitAt(at);
    if (!hit.found() || hit.row == 0 || hit.col == 0) return;
    DataEntryPanel* panel = w_.dataEntry_;
    const GridRect selected = panel->selection().rect();
    const bool inside =
        hit.row >= selected.top && hit.row <= selected.bottom && hit.col >= selected.left && hit.col <= selected.right;
    if (!inside) w_.SelectGridCell(hit.row, hit.col);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    const PopupMenuState state = PopupMenuFor(workingChart(), panel->selection(), mime != nullptr && mime->hasText());
    mnuGE_[kPopupQuestion]->setEnabled(state.questionEnabled);
    mnuGE_[kPopupCut]->setEnabled(state.cutEnabled);
    mnuGE_[kPopupCopy]->setEnabled(state.copyEnabled);
    mnuGE_[kPopupPaste]->setEnabled(state.pasteEnabled);
    mnuGE_[kPopupComment]->setEnabled(state.commentEnabled);
    mnuGE_[kPopupEditLabel]->setEnabled(state.editLabelEnabled);
    mnuGE_[kPopupSymbol]->setEnabled(state.symbolEnabled);
    setPopupCell(hit.row, hit.col);
    mnuGRDEdit_->popup(global);
}

void FrmInputGridMouse::setPopupCell(Long row, Long col) {
    mnuGE_[0]->setData(QString::number(row));
    mnuGE_[1]->setData(QString::number(col));
}

Long FrmInputGridMouse::popupRow() const { return Long(Val(mnuGE_[0]->data().toString().toStdString())); }
Long FrmInputGridMouse::popupCol() const { return Long(Val(mnuGE_[1]->data().toString().toStdString())); }

void FrmInputGridMouse::fgInput_MouseMove(Qt::MouseButtons buttons, QPoint at) {
    ResumeNext steps;
    GridHit hit;
    steps.step([&] { hit = hitAt(at); });
    steps.step([&] {
        const QString tip = QString::fromStdString(GridToolTip(workingChart(), hit));
        if (grid()->toolTip() != tip) grid()->setToolTip(tip);
    });
    steps.step([&] {
        bool eye = false;
        const bool pressedInBody = (buttons & Qt::LeftButton) && mouseDownKind_ == kPressBody;
        if (!pressedInBody && buttons == Qt::NoButton && !w_.tools().ribbon.watchTimer()->isActive())
            eye = CommentIconUnder(workingChart(), w_.dataEntry_->model()->map(), hit, at.x(), commentIconWidth())
                      .has_value();
        if (eye)
            grid()->viewport()->setCursor(eyeCursor_);
        else
            grid()->viewport()->unsetCursor();
    });
}

void FrmInputGridMouse::fgInput_MouseUp(Qt::MouseButton button, QPoint at) {
    SetNotBusy();
    StampLastActivity();
    if (button == Qt::RightButton) return;
    FrmInputTools& tools = w_.tools();
    const GridMap& map = w_.dataEntry_->model()->map();
    const WorkingChart& chart = workingChart();
    if (mouseDownKind_ == kPressBody && !tools.ribbon.watchTimer()->isActive()) {
        QCoreApplication::processEvents();
        const GridHit press = hitAt(QPoint(int(mouseDownX_), int(mouseDownY_)));
        const GridHit release = hitAt(at);
        const std::optional<Long> index =
            CommentClick(chart, map, press, mouseDownX_, release, at.x(), commentIconWidth());
        if (!index) return;
        const QRect cell = cellRectIn(release.row, release.col, w_.centralWidget());
        const int iconWidth = commentIconWidth();
        const QRect strip(cell.right() + 1 - iconWidth, cell.top(), iconWidth, cell.height());
        tools.comments.ViewComment(release.row, release.col, StoredCommentAt(chart, *index), strip);
    }
    if (mouseDownKind_ == kPressHeading) {
        const GridSelection current = w_.dataEntry_->selection();
        const QTableView* g = grid();
        LabelClickInput in;
        in.x = at.x();
        in.y = at.y();
        in.headingWidth = g->verticalHeader()->geometry().right() + 1;
        in.rowHeight = map.layout == GridLayout::subgroup ? g->horizontalHeader()->geometry().bottom() + 1
                                                          : g->verticalHeader()->defaultSectionSize();
        in.colWidth = g->horizontalHeader()->defaultSectionSize();
        in.currentRowTop = cellRect(current.row, 0).top();
        in.currentColLeft = cellRect(0, current.col).left();
        if (const std::optional<Long> label = LabelClick(chart, map, current, in, w_.userLabelsSwitch_))
            tools.labels.PositionLabelEditor(*label);
    }
    mouseDownX_ = mouseDownY_ = -1;
    mouseDownKind_ = kPressNone;
    grid()->viewport()->unsetCursor();
}

void FrmInputGridMouse::mnuGRDEdit_Click() {
    const Long point = PopupPoint(w_.dataEntry_->model()->map(), popupRow(), popupCol());
    const int checked = CheckedSymbolItem(workingChart(), point);
    for (int i = 0; i < kSymbolItems; ++i) mnuGESymb_[std::size_t(i)]->setChecked(i == checked);
}

void FrmInputGridMouse::mnuGE_Click(int index) {
    DataEntryPanel* panel = w_.dataEntry_;
    const Long row = popupRow();
    const Long col = popupCol();
    switch (index) {
        case kPopupQuestion: {
            const GridSelection current = panel->selection();
            StoreEditedValue(current.row, current.col, "?", StoreMode::typed);
            break;
        }
        case kPopupCut: panel->cut(); break;
        case kPopupCopy: panel->copy(); break;
        case kPopupPaste: panel->paste(); break;
        case kPopupComment: w_.tools().comments.mnuComment_Click(); break;
        case kPopupEditLabel:
            QCoreApplication::processEvents();
            EditPointLabel(PopupPoint(panel->model()->map(), row, col), panel->ask);
            StampLastActivity();
            break;
        default: break;
    }
}

void FrmInputGridMouse::mnuGESymb_Click(int index) {
    SetPointSymbol(PopupPoint(w_.dataEntry_->model()->map(), popupRow(), popupCol()), index);
}

}  // namespace vg
