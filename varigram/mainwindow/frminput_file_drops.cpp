// Files dropped on the data grid or the side graph, and the autosave timer's ticks.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "varigram/files/autosave.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_files.h"
#include "varigram/mainwindow/logic/open_files.h"
#include "varigram/model/busy_state.h"
#include "varigram/options/program_options.h"
#include "varigram/options/program_state.h"

namespace vg {

namespace {

std::vector<std::string> localFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    return files;
}

}  // namespace

void FrmInputFiles::connectWindow() {
    for (const char* name : {"fgInput", "picGraph"}) {
        QWidget* target = window_.findChild<QWidget*>(QLatin1String(name));
        if (target == nullptr) continue;
        // A table takes its drops on its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
    if (QTimer* timer = window_.autoSaveTimer()) connect(timer, &QTimer::timeout, this, [this] { autosaveTick(); });
}

bool FrmInputFiles::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Anything but a list of files shows that it cannot be dropped here.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (localFiles(drag->mimeData()).empty())
                drag->ignore();
            else
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: return dropEvent(event);
        default: return QObject::eventFilter(watched, event);
    }
}

bool FrmInputFiles::dropEvent(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    const std::vector<std::string> files = localFiles(drop->mimeData());
    // The files are opened, never moved or copied.
    drop->setDropAction(Qt::IgnoreAction);
    drop->accept();
    if (files.empty()) return true;
    // Opened once the drop has returned, so that the program that dragged them goes on and the
    // boxes of the open show over a window that takes input.
    QTimer::singleShot(0, this, [files] {
        const BusyScope busy;
        StampLastActivity();
        OpenDroppedFiles(files);
    });
    return true;
}

void FrmInputFiles::autosaveTick() {
    AutosaveConditions conditions;
    conditions.minutes = options_.AutoSaveMinutes;
    conditions.minimised = window_.isMinimized();
    conditions.mouseCaptured = QWidget::mouseGrabber() != nullptr || QApplication::mouseButtons() != Qt::NoButton;
    conditions.mainWindowActive = QApplication::activeWindow() == &window_;
    conditions.ownWindowActive = QApplication::activeWindow() != nullptr;
    conditions.now = LocalNow();
    if (!AutosaveDue(conditions)) return;
    RunAutosavePass(conditions.now, [this](bool autosaving) {
        if (autosaving)
            window_.SetStatusPanelText("Autosaving...");
        else
            window_.ShowChartInfo(true);
        window_.statusBar()->repaint();
    });
}

}  // namespace vg
