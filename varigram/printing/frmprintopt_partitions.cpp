// The print options' partitions: the chart part options and two partitions per page, the
// selection, the partitions dialog, and the three small pictures of the first pages.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "varigram/chartdialogs/graph_text_openers.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/partition_choice.h"
#include "varigram/printing/logic/print_options.h"
#include "varigram/printing/logic/print_settings.h"

namespace vg {

namespace {

// Screen pixels of the small page pictures: a page higher than wide, and one wider than high.
constexpr QSize kUprightPage(25, 41);
constexpr QSize kWidePage(49, 33);

}  // namespace

std::string FrmPrintOpt::GetSelectedPartitions(bool warn) {
    PartitionChoice choice;
    choice.jobType = printSettings().PrintJobType;
    choice.numPartitions = workingChart().NumPartitions;
    choice.allPartitions = optallpart_->isChecked();
    choice.typed = ss(txtselect_->text());
    if (const std::optional<std::string> chosen = SelectedPartitions(choice)) return *chosen;
    const std::string all = FullPartitionSelection(choice.numPartitions);
    if (!warn) return all;
    return ShowMessageBox(NoPartitionsSelectedText(), kBoxOkCancel + kBoxExclamation) == kAnswerOk ? all
                                                                                                   : std::string();
}

void FrmPrintOpt::ShowPartitionPages() {
    if (workingChart().NumPartitions == 1) {
        ShowUnpartitionedPages();
        return;
    }
    const PartitionPages pages =
        PartitionPagesFor(GetSelectedPartitions(false), chktwopart_->isChecked(), optgtype_[2]->isChecked());
    for (QFrame* picture : picpage_) picture->hide();
    ShapePagePictures();
    for (std::size_t i = 0; i < picpage_.size(); ++i) {
        QFrame* picture = picpage_[i];
        if (i >= pages.pictures.size()) continue;
        const PartitionPagePicture& shown = pages.pictures[i];
        lbltop_[i]->setText(qs(shown.top));
        lblbot_[i]->setVisible(shown.bottom.has_value());
        if (shown.bottom) lblbot_[i]->setText(qs(*shown.bottom));
        picture->show();
    }
    lbldots_->setVisible(pages.moreShown);
}

void FrmPrintOpt::ResetPartitionSelection() {
    for (std::size_t i = 0; i < picpage_.size(); ++i) {
        picshp_[i]->hide();
        lbltop_[i]->show();
        lblbot_[i]->show();
    }
    optallpart_->setChecked(true);
    txtselect_->setText(qs(FullPartitionSelection(workingChart().NumPartitions)));
    fraPartitions_->setEnabled(true);
    ShowPartitionPages();
}

// The small pages take the shape of the printed page, each filled by its shape.
void FrmPrintOpt::ShapePagePictures() {
    const QSize size = pic_->height() > pic_->width() ? kUprightPage : kWidePage;
    for (std::size_t i = 0; i < picpage_.size(); ++i) {
        picpage_[i]->setFixedSize(size);
        picshp_[i]->setGeometry(picpage_[i]->rect());
    }
}

// A chart printed whole: three grey pages without partition numbers.
void FrmPrintOpt::ShowUnpartitionedPages() {
    ShapePagePictures();
    for (std::size_t i = 0; i < picpage_.size(); ++i) {
        lbltop_[i]->hide();
        lblbot_[i]->hide();
        picshp_[i]->show();
        picpage_[i]->show();
    }
    lbldots_->hide();
    if (chktwopart_->isChecked()) chktwopart_->setChecked(false);
    {
        const FlagAt quiet(loading2_, true);
        txtselect_->clear();
    }
    fraPartitions_->setEnabled(false);
}

void FrmPrintOpt::cmdpartClick() {
    Integer& confirmed = coreState().blnNeedsRedraw;
    confirmed = 0;
    if (const auto& dialog = printOptionsServices().partitionDialog) {
        dialog(this);
    } else {
        ShowPartitionsDialog(this);
    }
    if (confirmed != 0) {
        if (workingChart().NumPartitions < 2) {
            chktwopart_->setChecked(false);
            ShowUnpartitionedPages();
        } else {
            ResetPartitionSelection();
        }
    }
    confirmed = 0;
}

// Both charts always print a sized, centred graph, one partition to a page.
void FrmPrintOpt::optgtypeClick(int index) {
    if (index == kPrintBothCharts) {
        const FlagAt changing(loading2_, true);
        chksize_->setChecked(true);
        cmdcentreClick();
        chktwopart_->setChecked(false);
    }
    DrawPagePreview();
    ShowPartitionPages();
}

// Two partitions on a page print them together, sized and centred, never as both charts.
void FrmPrintOpt::chktwopartClick() {
    if (chktwopart_->isChecked()) {
        if (optgtype_[kPrintBothCharts]->isChecked()) optgtype_[kPrintChartsTogether]->setChecked(true);
        const FlagAt drawing(loading2_, false);
        chksize_->setChecked(true);
        cmdcentreClick();
    }
    DrawPagePreview();
    ShowPartitionPages();
}

}  // namespace vg
