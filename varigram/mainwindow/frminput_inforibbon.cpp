// The info ribbon's pop-up and its two timers on the window.
#include "varigram/mainwindow/frminput_inforibbon.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "runtime/errors.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/mainwindow/undo_redo_list.h"
#include "varigram/model/busy_state.h"

namespace vg {

FrmInputInfoRibbon::FrmInputInfoRibbon(FrmInput& window, ButtonInfoTable& table)
    : QObject(&window), w_(window), ribbon_(*this, table) {
    pointerSource = [] { return QCursor::pos(); };
}

void FrmInputInfoRibbon::build() {
    QWidget* client = w_.centralWidget();
    picinfo_ = new QFrame(client);
    picinfo_->setObjectName(QStringLiteral("picinfo"));
    picinfo_->setFrameShape(QFrame::Box);
    picinfo_->setAutoFillBackground(true);
    picinfo_->setMouseTracking(true);
    QPalette palette = picinfo_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    picinfo_->setPalette(palette);
    lblinfo_ = new QLabel(picinfo_);
    lblinfo_->setObjectName(QStringLiteral("lblinfo"));
    lblinfo_->setTextFormat(Qt::PlainText);
    lblinfo_->move(1, 1);
    lblinfo_->setMouseTracking(true);
    picinfo_->hide();
    picinfo_->installEventFilter(this);
    lblinfo_->installEventFilter(this);
    // Typing starts: the ribbon switches off.
    w_.dataEntry_->editBox()->installEventFilter(this);

    timinfo_ = new QTimer(this);
    timinfo_->setObjectName(QStringLiteral("timinfo"));
    timinfo_->setInterval(kFirstPopupDelay);
    connect(timinfo_, &QTimer::timeout, this, [this] { timinfo_Timer(); });
    timGeneralInfo_ = new QTimer(this);
    timGeneralInfo_->setObjectName(QStringLiteral("timGeneralInfo"));
    timGeneralInfo_->setInterval(50);
    connect(timGeneralInfo_, &QTimer::timeout, this, [this] { timGeneralInfo_Timer(); });
}

PixelPoint FrmInputInfoRibbon::pointer() const {
    const QPoint p = w_.centralWidget()->mapFromGlobal(pointerSource());
    return {p.x(), p.y()};
}

int FrmInputInfoRibbon::ribbonWidth() const { return w_.panribbon_->x() + w_.panribbon_->width(); }
int FrmInputInfoRibbon::ribbonHeight() const { return w_.panribbon_->y() + w_.panribbon_->height(); }

void FrmInputInfoRibbon::showPopup(int id, const std::string& title, int x, int y) {
    // The label shows a doubled ampersand as one.
    const QString text = QString::fromStdString(title).replace(QStringLiteral("&&"), QStringLiteral("&"));
    const QFontMetrics metrics(lblinfo_->font());
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    lblinfo_->setText(text);
    lblinfo_->resize(width, height);
    picinfo_->resize(width + 5, height + 4);
    const int dataRowTop = w_.panribbon_->y() + w_.dataEntry_->editBox()->y();
    picinfo_->move(x, InfoPopupTop(id, y, picinfo_->height(), dataRowTop));
    picinfo_->show();
    picinfo_->raise();
}

void FrmInputInfoRibbon::hidePopup() { picinfo_->hide(); }

void FrmInputInfoRibbon::setStatusText(const std::string& text) { w_.SetStatusPanelText(text); }

std::string FrmInputInfoRibbon::statusTag() const { return w_.statusTag_.toStdString(); }

void FrmInputInfoRibbon::restoreChartInfo() { w_.ShowChartInfo(true); }

void FrmInputInfoRibbon::startTimer(int milliseconds) { timinfo_->start(milliseconds); }

void FrmInputInfoRibbon::stopTimer() {
    timinfo_->stop();
    timinfo_->setInterval(kFirstPopupDelay);
}

bool FrmInputInfoRibbon::undoDiagnostics() const { return w_.undoRedo_ != nullptr && w_.undoRedo_->showPositions; }

bool FrmInputInfoRibbon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == w_.dataEntry_->editBox() && event->type() == QEvent::FocusIn) ribbon_.switchOff();
    if (watched == picinfo_ && event->type() == QEvent::MouseMove) ribbon_.pointerOnPopup();
    if (watched == lblinfo_ && event->type() == QEvent::MouseButtonPress) SetBusyAll();
    if (watched == lblinfo_ && event->type() == QEvent::MouseButtonRelease) {
        SetNotBusy();
        StampLastActivity();
    }
    return QObject::eventFilter(watched, event);
}

void FrmInputInfoRibbon::watchComment(int left, int top, int width, int height) {
    watch_.setTag(CommentWatchTag(left, top, width, height));
    timGeneralInfo_->start();
}

void FrmInputInfoRibbon::setWatchTag(const std::string& tag) { watch_.setTag(tag); }

void FrmInputInfoRibbon::timinfo_Timer() {
    ResumeNext steps;
    steps.step([&] { ribbon_.tick(); });
}

void FrmInputInfoRibbon::timGeneralInfo_Timer() {
    const CommentWatch::Tick tick = watch_.tick(pointer());
    switch (tick.action) {
        case CommentWatch::Action::closeCommentView:
            w_.tools().comments.HideCommentView();
            SetNotBusy();
            break;
        case CommentWatch::Action::restoreChartInfo: w_.ShowChartInfo(true); break;
        case CommentWatch::Action::none: break;
    }
    if (tick.stop) timGeneralInfo_->stop();
}

}  // namespace vg
