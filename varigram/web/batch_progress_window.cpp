#include "varigram/web/batch_progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <utility>

#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

frmWebCount::frmWebCount(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWebCount"));
    setWindowTitle(QStringLiteral("Opening Varigram Files"));
    setModal(false);
    auto* top = new QVBoxLayout(this);
    lblCaption_ = named(new QLabel, "lblCaption");
    lblCaption_->setWordWrap(true);
    lblCaption_->setFixedWidth(420);
    lblProgress_ = named(new QLabel, "lblProgress");
    lblCurrent_ = named(new QLabel, "lblCurrent");
    lblCurrent_->setFixedWidth(420);
    lblCurrent_->setTextFormat(Qt::PlainText);
    ProgressBar1_ = named(new QProgressBar, "ProgressBar1");
    ProgressBar1_->setTextVisible(false);
    CancelButton_ = named(new QPushButton, "CancelButton");
    top->addWidget(lblCaption_);
    top->addWidget(lblProgress_);
    top->addWidget(lblCurrent_);
    top->addWidget(ProgressBar1_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton_);
    top->addLayout(buttons);
    connect(CancelButton_, &QPushButton::clicked, this, [this] { cancelClicked(); });
    SetEscapeButton(this, CancelButton_);
}

void frmWebCount::Load() {
    lblCaption_->setText(qs(strCaption));
    lblCurrent_->clear();
    lblProgress_->clear();
    blnCancelled = false;
    CancelButton_->setText(QStringLiteral("Cancel"));
    // A list without charts shows an empty bar: its end stays above its start.
    ProgressBar1_->setRange(0, std::max<int>(intNumberOfFiles, 1));
    ProgressBar1_->setValue(0);
    SetFormIcon(this);
}

void frmWebCount::ShowFile(Integer number, const std::string& file) {
    lblProgress_->setText(QStringLiteral("File %1 out of %2").arg(number).arg(intNumberOfFiles));
    ProgressBar1_->setValue(std::min<int>(number, ProgressBar1_->maximum()));
    lblCurrent_->setText(qs(file));
    lblProgress_->repaint();
    ProgressBar1_->repaint();
    lblCurrent_->repaint();
}

void frmWebCount::cancelClicked() {
    blnCancelled = true;
    CancelButton_->setText(QStringLiteral("Cancel Pressed"));
}

// Closing the window from its title bar, or Escape, asks the run to stop as Cancel does; the
// window stays until the run ends, so that it can show that the run is stopping.
void frmWebCount::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        cancelClicked();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmWebCount::reject() { cancelClicked(); }

BatchProgressWindow::BatchProgressWindow(double showAfterSeconds, ProgressClock clock)
    : showAfterSeconds_(showAfterSeconds), clock_(std::move(clock)) {
    if (!clock_) {
        clock_ = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    }
}

BatchProgressWindow::~BatchProgressWindow() = default;

void BatchProgressWindow::Show(Integer total, const std::string& caption) {
    caption_ = caption;
    shownAt_ = clock_();
    if (showAfterSeconds_ <= 0) open(total);
}

void BatchProgressWindow::open(Integer total) {
    window_ = std::make_unique<frmWebCount>();
    window_->intNumberOfFiles = total;
    window_->strCaption = caption_;
    window_->Load();
    window_->show();
    window_->raise();
    QCoreApplication::processEvents();
}

void BatchProgressWindow::Update(Integer done, Integer total, const std::string& file) {
    if (!window_ && clock_() - shownAt_ >= showAfterSeconds_) open(total);
    if (!window_) return;
    window_->intNumberOfFiles = total;
    window_->ShowFile(done, file);
}

bool BatchProgressWindow::Cancelled() const { return window_ && window_->blnCancelled; }

void BatchProgressWindow::Close() { window_.reset(); }

}  // namespace vg
