/*
 * Edits the lower and upper scale limits of one chart part, each of them either typed or
 * automatic. A limit's box and its Auto box are tied together: typing a limit unticks Auto, and
 * clicking Auto moves the focus to the limit. The "setting" tag marks changes made by code, so
 * that these handlers do not take them for the user's. OK hands both texts and both ticks to
 * ScalingOk, which decides the outcome.
 */
#include "varigram/chartdialogs/scaling_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/chartdialogs/logic/limits_and_scale_forms.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/working_chart.h"

namespace vg {

frmscaling::frmscaling(Integer part, bool noUndo, QWidget* parent)
    : QDialog(parent), intChartPart_(part), blnNoUndo_(noUndo) {
    setObjectName(QStringLiteral("frmscaling"));
    setWindowTitle(QStringLiteral("Graph Scaling"));
    auto* top = new QVBoxLayout(this);
    lblinfo_ = named(new QLabel, "lblinfo");
    top->addWidget(lblinfo_);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    grid->addWidget(named(new QLabel(QStringLiteral("Auto")), "Label1"), 0, 0);
    chkLower_ = named(new QCheckBox(QStringLiteral("Mi&nimum Scale Limit:")), "chkLower");
    chkUpper_ = named(new QCheckBox(QStringLiteral("Ma&ximum Scale Limit:")), "chkUpper");
    txtlower_ = named(new QLineEdit, "txtlower");
    txtupper_ = named(new QLineEdit, "txtupper");
    grid->addWidget(chkUpper_, 1, 0);
    grid->addWidget(txtupper_, 1, 1);
    grid->addWidget(chkLower_, 2, 0);
    grid->addWidget(txtlower_, 2, 1);
    auto* note = named(new QLabel(QStringLiteral(
                           "(If you cannot select your required range then try changing the position of any graph "
                           "text, or reference lines. Maximum and minimum values can be applied to the control "
                           "limits also; see the Chart Type screen, from the Chart Type menu.)")),
                       "Label2");
    note->setWordWrap(true);
    top->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cmdOK = named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    auto* cmdCan = named(new QPushButton(QStringLiteral("Cancel")), "cmdCan");
    cmdOK->setDefault(true);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCan);
    top->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmscaling::ok);
    connect(cmdCan, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdCan);
    // Connected before the boxes are filled, so the filling below has to be tagged.
    connect(txtlower_, &QLineEdit::textChanged, this, [this] { boundEdited(txtlower_, chkLower_); });
    connect(txtupper_, &QLineEdit::textChanged, this, [this] { boundEdited(txtupper_, chkUpper_); });
    // clicked comes from the user's click but not from setChecked, so filling the boxes or
    // unticking one in boundEdited does not move the focus.
    connect(chkLower_, &QCheckBox::clicked, this, [this] { autoClicked(chkLower_, txtlower_); });
    connect(chkUpper_, &QCheckBox::clicked, this, [this] { autoClicked(chkUpper_, txtupper_); });
    txtlower_->installEventFilter(this);
    txtupper_->installEventFilter(this);

    // Loading: the boxes are filled under the "setting" tag, so that filling them is no edit.
    const WorkingChart& c = workingChart();
    // With locked data the limits can be read but not edited; OK and Cancel stay enabled.
    for (QWidget* w : {static_cast<QWidget*>(chkLower_), static_cast<QWidget*>(chkUpper_),
                       static_cast<QWidget*>(txtlower_), static_cast<QWidget*>(txtupper_)})
        w->setEnabled(!c.blnDataLocked);
    const ScalingView view = ScalingViewFor(c, intChartPart_);
    {
        // Without the tag, a text set while its Auto box is ticked would untick that box as if the
        // user had typed it.
        TagScope filling({txtupper_, txtlower_, chkUpper_, chkLower_}, kTagSetting);
        txtupper_->setText(qs(view.upper));
        txtlower_->setText(qs(view.lower));
        chkUpper_->setChecked(view.upperAuto);
        chkLower_->setChecked(view.lowerAuto);
    }
    lblinfo_->setText(qs(view.info));
    SetFormIcon(this);
}

// Typing a bound makes it manual; the Auto box's own click handling is held off meanwhile.
void frmscaling::boundEdited(QLineEdit* box, QCheckBox* autoBox) {
    // Once Auto is off, further typing has nothing left to do here, so only the first key of an
    // edit unticks the box.
    if (HasTag(box, kTagSetting) || !autoBox->isChecked()) return;
    TagScope unticking({autoBox}, kTagSetting);
    autoBox->setChecked(false);
}

// Runs for ticking and unticking alike. The focus makes eventFilter select the whole limit, so the
// next key replaces it, and through boundEdited that key also takes a fresh tick off again.
void frmscaling::autoClicked(QCheckBox* autoBox, QLineEdit* box) {
    if (HasTag(autoBox, kTagSetting)) return;
    box->setFocus();
}

// A bound box selects its whole text when it gets the focus.
bool frmscaling::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Selecting waits for the next turn of the event loop, because a mouse press that gives
        // the focus goes on to place the cursor and would clear a selection made now. With the box
        // as context, the call is dropped if the box is destroyed first.
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    // The event is only watched here, so the box still handles its focus as usual.
    return QDialog::eventFilter(watched, event);
}

void frmscaling::ok() {
    FinishOk(this, [this] {
        const DialogOk outcome = ScalingOk({.part = intChartPart_,
                                            .lower = ss(txtlower_->text()),
                                            .upper = ss(txtupper_->text()),
                                            .lowerAuto = chkLower_->isChecked(),
                                            .upperAuto = chkUpper_->isChecked(),
                                            .noUndo = blnNoUndo_});
        // On any other outcome the dialog still counts as cancelled, even though OK was pressed.
        if (outcome == DialogOk::confirmed) blnCancelled_ = false;
        return outcome;
    });
}

}  // namespace vg
