// The data entry's side of the window: the Edit menu on the grid, and the window's part of the
// grid's selection refresh (the split buttons, the side graph's highlight and the log number of the
// selected value in the status bar).
#include <QLabel>
#include <QTableView>

#include "varigram/dataentry/selection_refresh.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/edit_menu.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_splits.h"
#include "varigram/model/working_chart.h"

namespace vg {

void FrmInput::wireDataEntry() {
    new EditMenu(*this, *dataEntry_);
    connect(dataEntry_, &DataEntryPanel::pointSelected, this, [this] { GridSelectionChanged(); });
    // What the grid tells of an entry stands in the status bar until the entry is over, unless
    // another message has taken the bar since.
    connect(dataEntry_, &DataEntryPanel::entryNotice, this, [this](const QString& text) {
        if (!text.isEmpty()) {
            SetStatusPanelText(text.toStdString());
        } else if (!simpleText_->isHidden() && simpleText_->text() == dataEntryNotice_) {
            ShowChartInfo(true);
        }
        dataEntryNotice_ = text;
    });
}

// fgInput_SelChange once the grid has moved its selection and written the edit box: nothing
// while the window loads or rebuilds itself.
void FrmInput::GridSelectionChanged() {
    if (!WindowReady || WindowBusy) return;
    splitButtons_->selectionChanged();
    const LogNumberPanel logNumber = LogNumberPanelFor(workingChart(), dataEntry_->selection());
    if (!logNumber.applies) return;
    QLabel* panel = statusPanel(QStringLiteral("lognos"));
    if (!logNumber.shown) {
        panel->hide();
        return;
    }
    panel->setText(QString::fromStdString(logNumber.text));
    // While a message fills the status bar the panel comes back with the chart's facts.
    if (simpleText_->isHidden())
        panel->show();
    else
        logNosTag_ = QStringLiteral("infoon");
    if (dataEntry_->grid()->isVisible()) dataEntry_->grid()->setFocus();
}

}  // namespace vg
