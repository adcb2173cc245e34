// A graph text dragged onto the chart: its outline follows the pointer over the chart picture,
// showing whether it may be dropped there, and the next press and release of a mouse button
// ends the drag: over the chart it is the drop, which stores the text with its line to the point
// as one undo step; anywhere else nothing is stored. Escape cancels a drag once it has run half
// a second. The drag follows the window's mouse and key events (the platform offers no
// asynchronous state of buttons and keys to watch).
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <chrono>

#include "promptkit/frm_dont_show_again.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/chart_window_services.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

double clockSeconds() {
    if (const auto& installed = chartWindowServices().clockSeconds) return installed();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void FrmGraph::startTextDrag(const DraggedGraphText& dragged, const ElementFont& font, const OutlineRect& outline) {
    textDrag_ = TextDrag{dragged, font, outline.width, outline.height, clockSeconds()};
    lbldragtext_->setGeometry(qRound(outline.left - 1), qRound(outline.top), qRound(outline.width + 2),
                              qRound(outline.height));
    lbldragtext_->show();
    lbldragtext_->raise();
    QApplication::setOverrideCursor(QCursor(Qt::SizeAllCursor));
}

bool FrmGraph::followTextDrag(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            textDragOver(picbiggraph_->mapFromGlobal(mouse->globalPosition()));
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF at = picbiggraph_->mapFromGlobal(mouse->globalPosition());
            if (picbiggraph_->rect().contains(at.toPoint()))
                textDragDrop(at);
            else
                CancelDragText();
            return true;
        }
        case QEvent::KeyPress: {
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return true;
            if (EscapeCancelsDrag(clockSeconds() - textDrag_->startSeconds)) CancelDragText();
            return true;
        }
        default: return false;
    }
}

void FrmGraph::textDragOver(QPointF position) {
    const TextDrag& drag = *textDrag_;
    const Single x = Single(position.x()), y = Single(position.y());
    lbldragtext_->move(qRound(x - drag.width / 2 - 1), qRound(y - drag.height / 2));
    const bool outside = !picbiggraph_->rect().contains(position.toPoint()) ||
                         OutlineOutside(x, y, drag.width, drag.height, DropBand(workingChart(), drag.dragged.part));
    QApplication::changeOverrideCursor(QCursor(outside ? Qt::ForbiddenCursor : Qt::SizeAllCursor));
}

void FrmGraph::textDragDrop(QPointF position) {
    const TextDrag drag = *textDrag_;
    // The outline goes before anything is shown or stored.
    CancelDragText();
    const Single x = Single(position.x()), y = Single(position.y());
    WorkingChart& chart = workingChart();
    if (OutlineOutside(x, y, drag.width, drag.height, DropBand(chart, drag.dragged.part))) {
        PictureBusy busy(*this);
        promptkit::FrmDontShowAgain notice(this);
        notice.ShowMessageBoxUsingDefaults(kGraphTextMovedNotice, 2, 0, kGraphTextMovedCaption, kGraphTextMovedKey, 1);
    }
    bool placed = false;
    try {
        ChartCommand command({.description = "Add Graph Text with line",
                              .undoKind = kUndoWholeChart,
                              .update = WindowUpdate::redrawOnly});
        DropGraphText(chart, drag.dragged, x, y, drag.width, drag.height, drag.font);
        placed = true;
    } catch (const std::exception& error) {
        ShowMessageBox(std::string("The graph text could not be placed on the chart:\r\n") + error.what(),
                       kBoxExclamation);
    }
    // The main window shows the comment that was cleared: it sets itself up on return.
    if (placed && drag.dragged.clearComment) host_.LeaveWorkForReturn("setup");
    SetBusyPartly();
    StampLastActivity();
}

void FrmGraph::CancelDragText() {
    SetBusyPartly();
    StampLastActivity();
    if (!textDrag_) return;
    textDrag_.reset();
    lbldragtext_->hide();
    QApplication::restoreOverrideCursor();
}

}  // namespace vg
