// The status bar: five keyed panels with facts about the chart, or one message across the bar;
// and the window caption.
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>

#include "varigram/dialogs/dialog_support.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/logic/chart_info.h"
#include "varigram/model/core_state.h"
#include "varigram/model/small_routines.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"

namespace vg {

// Builds the status bar and switches it between two states: keyed panels with facts about the
// chart, or one text across the whole bar. ShowChartInfo enters the first state and
// SetStatusPanelText the second. Two tags carry memory between them: statusTag_ is empty while the
// panels stand, and logNosTag_ remembers whether the lognos panel was visible when a text covered
// it. The labels are made here, so this has to run before the other methods use them.
void FrmInput::buildStatusBar() {
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(true);
    setStatusBar(statusBar_);
    for (const char* key : {"charttype", "numdata", "attachment", "UpdateDelay", "lognos"}) {
        auto* panel = new QLabel(statusBar_);
        panel->setObjectName(QLatin1String(key));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        // Only the attachment panel stretches, so it takes the spare width while the others stay
        // as wide as their texts need.
        statusBar_->addWidget(panel, QLatin1String(key) == QLatin1String("attachment") ? 1 : 0);
        panels_[QLatin1String(key)] = panel;
    }
    panels_[QStringLiteral("lognos")]->hide();
    simpleText_ = new QLabel(statusBar_);
    simpleText_->setObjectName(QStringLiteral("StatusBarSimpleText"));
    statusBar_->addWidget(simpleText_, 1);
    simpleText_->hide();
}

QLabel* FrmInput::statusPanel(const QString& key) const {
    // The one-text label is not in panels_, so it is answered first. An unknown key gives null.
    if (key == QLatin1String("simple")) return simpleText_;
    auto it = panels_.find(key);
    return it == panels_.end() ? nullptr : it->second;
}

void FrmInput::ShowChartInfo(bool restoreLogNos) {
    const WorkingChart& chart = workingChart();
    // Normal mode: the panels instead of the one text.
    simpleText_->hide();
    for (const auto& [key, panel] : panels_)
        if (key != QLatin1String("lognos")) panel->show();

    const QString caption = qs(WindowCaptionFor(GetChartDisplayName(coreState().intCurrentChartSlot, true)));
    if (CaptionDiffers(windowTitle().toStdString(), caption.toStdString())) setWindowTitle(caption);
    panels_[QStringLiteral("charttype")]->setText(qs(ChartTypePanelText(chart)));
    panels_[QStringLiteral("numdata")]->setText(qs(NumberOfDataPanelText(chart)));
    statusTag_.clear();

    QLabel* logNos = panels_[QStringLiteral("lognos")];
    if (restoreLogNos) {
        // The panel comes back only if it was visible when a text replaced it. The tag is cleared
        // below in either case, so one memory serves one restore.
        if (logNosTag_.compare(QLatin1String("infoon"), Qt::CaseInsensitive) == 0) logNos->show();
    } else {
        logNos->hide();
    }
    logNosTag_.clear();

    const AttachmentPanelText attachment = AttachmentPanelFor(chart);
    QLabel* attachmentPanel = panels_[QStringLiteral("attachment")];
    attachmentPanel->setText(qs(attachment.text));
    if (attachment.toolTip) attachmentPanel->setToolTip(qs(*attachment.toolTip));
    SetDataUpdatingStatusBar();
    statusBar_->update();
}

void FrmInput::PaintStatusPanelNow() {
    // Activating the layout first gives the labels their new geometry; repaint then draws at once,
    // without waiting for the event loop.
    if (QLayout* layout = statusBar_->layout()) layout->activate();
    statusBar_->repaint();
    simpleText_->repaint();
}

void FrmInput::SetStatusPanelText(const std::string& text) {
    QLabel* logNos = panels_[QStringLiteral("lognos")];
    // This must be read before the loop hides the panels. A second text in a row finds the panel
    // hidden already and leaves the earlier "infoon" in place.
    if (logNos->isVisible()) logNosTag_ = QStringLiteral("infoon");
    for (const auto& [key, panel] : panels_) panel->hide();
    simpleText_->setText(qs(text));
    simpleText_->show();
    statusBar_->update();
    statusTag_ = QStringLiteral("info");
}

}  // namespace vg
