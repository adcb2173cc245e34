/*
 * Lays out six boxes in two columns of three and hands their texts to ManualLimitsOk when OK is
 * pressed. The index tells the boxes apart: 0 to 2 belong to the left chart, 3 to 5 to the range
 * chart. The constructor learns from ManualLimitsCaptionsFor whether the range column applies and
 * keeps the answer in rangePart_, which eventFilter reads later to decide where Enter leads.
 */
#include "varigram/chartdialogs/manual_limits_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/chartdialogs/logic/limits_and_scale_forms.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg {

frmmanual::frmmanual(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmmanual"));
    setWindowTitle(QStringLiteral("Manual Limits"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    const char* captions[] = {"U.C.L.", "Mean", "L.C.L."};
    for (int column = 0; column < 2; ++column) {
        lblTitle_[column] = named(new QLabel(column == 0 ? QStringLiteral("Limits for Mesurements Chart:")
                                                         : QStringLiteral("Limits for Moving Range Chart:")),
                                  "lblTitle", column);
        grid->addWidget(lblTitle_[column], 0, column * 2, 1, 2);
        for (int row = 0; row < 3; ++row) {
            // Numbered column by column: the mean of the range chart, column 1 and row 1, is box
            // 4.
            const int i = column * 3 + row;
            lbllabels_[i] = named(new QLabel(QString::fromLatin1(captions[row])), "lbllabels", i);
            txtinp_[i] = named(new QLineEdit, "txtinp", i);
            txtinp_[i]->installEventFilter(this);
            lbllabels_[i]->setBuddy(txtinp_[i]);
            grid->addWidget(lbllabels_[i], row + 1, column * 2);
            grid->addWidget(txtinp_[i], row + 1, column * 2 + 1);
        }
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK_ = named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    cmdCan_ = named(new QPushButton(QStringLiteral("Cancel")), "cmdCan");
    // Enter in a box moves on to the next; the last box's Enter leads to OK, which Enter presses.
    cmdOK_->setDefault(true);
    cmdCan_->setAutoDefault(true);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCan_);
    top->addLayout(buttons);
    connect(cmdOK_, &QPushButton::clicked, this, &frmmanual::ok);
    connect(cmdCan_, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdCan_);

    // Loading: the boxes start empty; OK tells the opener through the redraw flag.
    const WorkingChart& c = workingChart();
    // Cleared on opening, so that a cancelled dialog does not leave an earlier request standing.
    coreState().blnNeedsRedraw = kFalse;
    const ManualLimitsCaptions titles = ManualLimitsCaptionsFor(c);
    rangePart_ = titles.rightApplies;
    lblTitle_[0]->setText(qs(titles.left));
    if (rangePart_) {
        lblTitle_[1]->setText(qs(titles.right));
    } else {
        SetLabelEnabledColour(lblTitle_[1], false);
        for (int i = 3; i < 6; ++i) {
            SetLabelEnabledColour(lbllabels_[i], false);
            txtinp_[i]->setEnabled(false);
        }
    }
    // Locked data shuts the boxes of both columns; OK and Cancel stay usable.
    if (c.blnDataLocked)
        for (QLineEdit* box : txtinp_) box->setEnabled(false);
    SetFormIcon(this);
}

// Enter walks through the boxes in index order and then to OK.
bool frmmanual::eventFilter(QObject* watched, QEvent* event) {
    const std::vector<QWidget*> boxes(txtinp_.begin(), txtinp_.end());
    const auto next = [this](std::size_t i) -> QWidget* {
        // Without a range part, boxes 3 to 5 are disabled and cannot take the focus, so box 2 is
        // the last one: its Enter goes to OK instead of box 3. The cast gives both branches of the
        // conditional one pointer type.
        const bool last = i == 5 || (i == 2 && !rangePart_);
        return last ? static_cast<QWidget*>(cmdOK_) : txtinp_[i + 1];
    };
    return MoveFocusOnEnter(watched, event, boxes, next) || QDialog::eventFilter(watched, event);
}

void frmmanual::ok() {
    FinishOk(this, [this] {
        std::array<std::string, 6> boxes;
        // All six texts go along in index order; those of a range part that does not apply are
        // still empty, as nothing fills them.
        for (int i = 0; i < 6; ++i) boxes[i] = ss(txtinp_[i]->text());
        return ManualLimitsOk(boxes);
    });
}

}  // namespace vg
