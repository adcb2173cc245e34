/*
 * Shows five captioned text boxes filled from the working chart and hands their texts to TitlesOk
 * when OK is pressed. The constructor fills the boxes with loading_ set, so that only later edits
 * mark the titles as edited. It also keeps the chart's changed flag as it stood at opening, which
 * TitlesOk and TitlesCancel both receive. eventFilter() leads Enter from box to box.
 */
#include "varigram/chartdialogs/titles_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "runtime/flag_scope.h"
#include "shared/windows/escape_button.h"
#include "varigram/chartdialogs/logic/titles_and_pareto_forms.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {
const char* const kLabelNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
const char* const kTextNames[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
}  // namespace

frmtitles::frmtitles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmtitles"));
    setWindowTitle(QStringLiteral("Graph Titles"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    for (int i = 0; i < 5; ++i) {
        labels_[i] = named(new QLabel, kLabelNames[i]);
        texts_[i] = named(new QLineEdit, kTextNames[i]);
        texts_[i]->setMinimumWidth(320);
        texts_[i]->installEventFilter(this);
        grid->addWidget(labels_[i], i, 0);
        grid->addWidget(texts_[i], i, 1);
        connect(texts_[i], &QLineEdit::textChanged, this, [this] {
            if (!loading_) MarkTitlesEdited();
        });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK_ = named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    auto* cmdCan = named(new QPushButton(QStringLiteral("Cancel")), "cmdCan");
    // Enter in a box moves on to the next, from the last to OK (without pressing it); Enter
    // elsewhere presses OK.
    cmdOK_->setDefault(true);
    cmdCan->setAutoDefault(false);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCan);
    top->addLayout(buttons);
    connect(cmdOK_, &QPushButton::clicked, this, &frmtitles::ok);
    connect(cmdCan, &QPushButton::clicked, this, &frmtitles::cancel);
    SetEscapeButton(this, cmdCan);
    // Tied to the rejected signal and not to cancel(), so that the window's close box, which also
    // rejects the dialog, runs TitlesCancel too.
    connect(this, &QDialog::rejected, this, [this] { TitlesCancel(changedAtOpen_); });

    {
        // setText() below emits textChanged, which would mark the titles as edited just by opening
        // the dialog. The flag covers this block only.
        const FlagScope loading(loading_);
        const WorkingChart& c = workingChart();
        changedAtOpen_ = c.blnChartChanged;
        if (c.blnDataLocked)
            for (QLineEdit* t : texts_) t->setEnabled(false);
        const TitlesView view = TitlesViewFor(c);
        for (int i = 0; i < 5; ++i) {
            labels_[i]->setText(qs(view.captions[i]));
            texts_[i]->setText(qs(view.texts[i]));
        }
        // Without a range part the last two rows are hidden, and eventFilter() relies on that to
        // find the last box.
        for (int i = 3; i < 5 && !view.rangePart; ++i) {
            labels_[i]->hide();
            texts_[i]->hide();
        }
    }
    SetFormIcon(this);
}

// Enter moves on to the next box that is shown, and after the last to OK.
bool frmtitles::eventFilter(QObject* watched, QEvent* event) {
    const std::vector<QWidget*> boxes(texts_.begin(), texts_.end());
    const auto next = [this](std::size_t i) -> QWidget* {
        // With the range rows hidden, Enter in box 2 goes to OK; otherwise it goes to box 3, and
        // OK follows box 4. The test for 4 also keeps texts_[i + 1] inside the array.
        const bool last = i == 4 || (i == 2 && texts_[3]->isHidden());
        return last ? static_cast<QWidget*>(cmdOK_) : texts_[i + 1];
    };
    return MoveFocusOnEnter(watched, event, boxes, next) || QDialog::eventFilter(watched, event);
}

void frmtitles::ok() {
    FinishOk(this, [this] {
        std::array<std::string, 5> texts;
        for (int i = 0; i < 5; ++i) texts[i] = ss(texts_[i]->text());
        // All five texts are passed, those of hidden boxes included.
        return TitlesOk(texts, changedAtOpen_);
    });
}

void frmtitles::cancel() { reject(); }

}  // namespace vg
