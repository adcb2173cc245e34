/*
 * Builds the chart type dialog in code, fills it from the working chart and hands the user's
 * choices to ChartTypeOk. The pending type, median and percentage choices are held in
 * intNewCType_, blnNewMedFlag_ and blnNewPercent_; the rest is read from the widgets on OK, and
 * nothing here writes to the chart itself. Every change of type passes through typeClicked, which
 * enables the option groups that suit it. Qt's clicked signals do not fire for changes made in
 * code, so code that checks a button calls the matching handler itself.
 */
#include "varigram/chartdialogs/chart_type_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/chartdialogs/logic/chart_type_form.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace ct = chart_type;

namespace {

// The box has no parent yet and gets one when its layout is attached to a widget. As the label's
// buddy it takes the focus when the label's Alt shortcut is pressed.
QLineEdit* entryBox(const char* name, QLabel* label) {
    auto* box = named(new QLineEdit, name);
    box->setMaximumWidth(90);
    label->setBuddy(box);
    return box;
}

}  // namespace

// build must come first, because load uses the widgets without testing the pointers.
frmcharttype::frmcharttype(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmcharttype"));
    setWindowTitle(QStringLiteral("Chart Type"));
    build();
    load();
}

void frmcharttype::build() {
    auto* top = new QVBoxLayout(this);
    top->addWidget(
        named(new QLabel(QStringLiteral("Please select the required chart type and other options if required.:-")),
              "Label1"));

    auto* middle = new QHBoxLayout;
    top->addLayout(middle);

    fratype_ = named(new QGroupBox(QStringLiteral("Change chart type to:")), "fratype");
    auto* types = new QGridLayout(fratype_);
    typeGroup_ = new QButtonGroup(this);
    // Counts grid rows, not options, because some options are followed by a row of their own
    // settings: an option in row 0 with such a row puts the next option in row 2.
    int row = 0;
    for (const ChartTypeOption& option : ChartTypeOptions()) {
        auto* button = new QRadioButton(QString::fromLatin1(option.caption));
        button->setObjectName(arrayName("opttype", option.index));
        // Radio buttons have no double-click signal, so eventFilter watches for it.
        button->installEventFilter(this);
        // The option's index is the button's id and also its key in opttype_, so the id that
        // idClicked delivers can go straight to typeClicked.
        typeGroup_->addButton(button, option.index);
        opttype_[option.index] = button;
        types->addWidget(button, row++, 0);
        if (option.code == ct::kSingleMeasurements) {
            picmam_ = named(new QWidget, "picmam");
            auto* mam = new QHBoxLayout(picmam_);
            mam->setContentsMargins(24, 0, 0, 0);
            // A group of its own keeps this pair exclusive apart from the chart types, with id 0
            // for mean and 1 for median.
            auto* mamGroup = new QButtonGroup(this);
            for (int i = 0; i < 2; ++i) {
                optmam_[i] = new QRadioButton(i == 0 ? QStringLiteral("&Mean") : QStringLiteral("Me&dian"));
                optmam_[i]->setObjectName(arrayName("optmam", i));
                mamGroup->addButton(optmam_[i], i);
                mam->addWidget(optmam_[i]);
                // Runs for a user's click only, which is why load sets blnNewMedFlag_ by hand.
                connect(optmam_[i], &QRadioButton::clicked, this, [this, i] { blnNewMedFlag_ = i == 1; });
            }
            chkpercent_ = named(new QCheckBox(QStringLiteral("Percentages")), "chkpercent");
            mam->addWidget(chkpercent_);
            mam->addStretch();
            connect(chkpercent_, &QCheckBox::clicked, this, &frmcharttype::percentClicked);
            types->addWidget(picmam_, row++, 0);
        } else if (option.code == 1) {
            // The option with code 1 stands for the codes from 1 upwards, where the code is itself
            // the sample size: load enables this box when CType is at least 1 and writes CType in
            // it, so a CType of 5 shows 5.
            auto* line = new QHBoxLayout;
            line->setContentsMargins(24, 0, 0, 0);
            lblnpi_ = named(new QLabel(QStringLiteral("Sample s&ize")), "lblnpi");
            txtnpi_ = entryBox("txtnpi", lblnpi_);
            line->addWidget(lblnpi_);
            line->addWidget(txtnpi_);
            line->addStretch();
            types->addLayout(line, row++, 0);
        } else if (option.code == ct::kCusum) {
            auto* line = new QHBoxLayout;
            line->setContentsMargins(24, 0, 0, 0);
            lblcu_ = named(new QLabel(QStringLiteral("Target &value")), "lblcu");
            txtcu_ = entryBox("txtcu", lblcu_);
            line->addWidget(lblcu_);
            line->addWidget(txtcu_);
            line->addStretch();
            types->addLayout(line, row++, 0);
        }
    }
    connect(typeGroup_, &QButtonGroup::idClicked, this, &frmcharttype::typeClicked);
    middle->addWidget(fratype_);

    auto* right = new QVBoxLayout;
    middle->addLayout(right);
    framri_ = named(new QGroupBox(QStringLiteral("Details for Subgroup chart:")), "framri");
    auto* sub = new QGridLayout(framri_);
    lblsgpcl_ = named(new QLabel(QStringLiteral("Control Limits Based on:")), "lblsgpcl");
    sub->addWidget(lblsgpcl_, 0, 0, 1, 2);
    auto* sgpGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        optsgpmam_[i] = new QRadioButton(i == 0 ? QStringLiteral("&Mean") : QStringLiteral("Me&dian"));
        optsgpmam_[i]->setObjectName(arrayName("optsgpmam", i));
        sgpGroup->addButton(optsgpmam_[i], i);
        sub->addWidget(optsgpmam_[i], 1 + i, 0);
    }
    // Median and standard deviation exclude each other: choosing the median clears the standard
    // deviation box, and ticking that box selects the mean.
    connect(optsgpmam_[1], &QRadioButton::clicked, this, &frmcharttype::subgroupMedianClicked);
    chksgpsd_ = named(new QCheckBox(QStringLiteral("&Standard Deviation")), "chksgpsd");
    connect(chksgpsd_, &QCheckBox::clicked, this, &frmcharttype::subgroupSdClicked);
    sub->addWidget(chksgpsd_, 3, 0, 1, 2);
    lblmri1_ = named(new QLabel(QStringLiteral("Num&ber of Subgroups")), "lblmri1");
    txtmri1_ = entryBox("txtmri1", lblmri1_);
    lblmri2_ = named(new QLabel(QStringLiteral("Subgroup s&ize")), "lblmri2");
    txtmri2_ = entryBox("txtmri2", lblmri2_);
    sub->addWidget(lblmri1_, 4, 0);
    sub->addWidget(txtmri1_, 4, 1);
    sub->addWidget(lblmri2_, 5, 0);
    sub->addWidget(txtmri2_, 5, 1);
    right->addWidget(framri_);

    // A doubled ampersand shows as one; a single one would mark a shortcut letter.
    auto* limits = named(new QGroupBox(QStringLiteral("Max && Min for UCL && LCL")), "fraMaxMinControlLimits");
    auto* lim = new QGridLayout(limits);
    auto* label3 = named(
        new QLabel(QStringLiteral("Max and min values for the (main) control limits can be specified.")), "Label3");
    label3->setWordWrap(true);
    lim->addWidget(label3, 0, 0, 1, 3);
    auto* label4 = named(new QLabel(QStringLiteral("Ma&x")), "Label4");
    auto* label5 = named(new QLabel(QStringLiteral("Mi&n")), "Label5");
    txtMax_ = entryBox("txtMax", label4);
    txtMin_ = entryBox("txtMin", label5);
    lim->addWidget(label4, 1, 0);
    lim->addWidget(txtMax_, 1, 1);
    lim->addWidget(label5, 2, 0);
    lim->addWidget(txtMin_, 2, 1);
    lim->addWidget(named(new QLabel(QStringLiteral("(blank for none)")), "Label6"), 1, 2, 2, 1);
    right->addWidget(limits);
    right->addStretch();

    auto* trend = named(new QGroupBox(QStringLiteral("Trending Option")), "fraTrend");
    auto* trendLayout = new QVBoxLayout(trend);
    chkAllowTrend_ = named(
        new QCheckBox(QStringLiteral("Allow &Trend Limits to be selected for Single Measurements and Subgroup charts")),
        "chkAllowTrend");
    trendLayout->addWidget(chkAllowTrend_);
    top->addWidget(trend);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdok_ = named(new QPushButton(QStringLiteral("OK")), "cmdok");
    cmdcan_ = named(new QPushButton(QStringLiteral("Cancel")), "cmdcan");
    cmdok_->setDefault(true);
    buttons->addWidget(cmdok_);
    buttons->addWidget(cmdcan_);
    top->addLayout(buttons);
    connect(cmdok_, &QPushButton::clicked, this, &frmcharttype::ok);
    connect(cmdcan_, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdcan_);
}

// A code's option is selected as a user's click would do it: the click handling runs too.
void frmcharttype::load() {
    const WorkingChart& c = workingChart();
    CentreOnScreen(this);
    // Disabling a group box disables everything inside it, so locked data bars changes of type and
    // subgroup details, while the control limit bounds and the trend option stay open.
    if (c.blnDataLocked) {
        fratype_->setEnabled(false);
        framri_->setEnabled(false);
    }
    intNewCType_ = c.CType;
    blnNewMedFlag_ = c.MedFlag != 0;
    blnNewPercent_ = c.Percent != 0;
    // This must come before the chart's own type is selected below, because percentClicked moves
    // the selection to option 1. In the reverse order the dialog would open on option 1 whatever
    // type a percentage chart has.
    if (c.Percent != 0) {
        chkpercent_->setChecked(true);
        percentClicked();
    }
    if (c.CType == ct::kLinearTrend) ShowMessageBox(kLinearTrendNotice, kBoxExclamation);
    const int option = ChartTypeOptionFor(c.CType);
    // at throws when no button was built for the index, so ChartTypeOptionFor has to give an index
    // found in ChartTypeOptions.
    opttype_.at(option)->setChecked(true);
    // From here intNewCType_ holds the code of the option, which need not equal CType: where one
    // option serves several sample sizes, the size itself lives on only in txtnpi_.
    typeClicked(option);
    chkAllowTrend_->setChecked(AllowTrendSetting());

    const bool meanOrMedian = c.CType == ct::kRun || c.CType == ct::kSingleMeasurements || c.CType == ct::kSubgroup;
    // MedFlag counts only for run, single-measurements and subgroup charts; with any other type a
    // MedFlag of 1 still shows Mean.
    const int centre = meanOrMedian && c.MedFlag != 0 ? 1 : 0;
    if (meanOrMedian) {
        // Narrower than the mean and median pair: run and subgroup charts keep that pair's state
        // from typeClicked but cannot choose percentages.
        chkpercent_->setEnabled(c.CType == ct::kSingleMeasurements);
    } else {
        enableOptionGroup(0, false);
        chkpercent_->setEnabled(false);
    }
    optmam_[centre]->setChecked(true);
    blnNewMedFlag_ = centre == 1;  // what the click on the option selected would make it
    optsgpmam_[centre]->setChecked(true);

    txtmri1_->clear();
    txtmri2_->clear();
    if (c.CType == ct::kSubgroup) {
        // NSam and TNVal hold one less than the number of subgroups and of values. With NSam 24
        // and TNVal 124 the boxes show 25 subgroups of 125 / 25 = 5; the division is in whole
        // numbers, so a remainder is dropped.
        txtmri1_->setText(qs(EntryText(Long(c.NSam) + 1)));
        txtmri2_->setText(qs(EntryText(Long(c.TNVal + 1) / Long(c.NSam + 1))));
        if (c.SubGpSd != 0) {
            chksgpsd_->setChecked(true);
            // Called by hand because setChecked sends no click. It moves the choice back to the
            // mean, so a chart with both MedFlag and SubGpSd set opens with Mean and Standard
            // Deviation.
            subgroupSdClicked();
        }
        enableOptionGroup(1, true);
    } else {
        enableOptionGroup(1, false);
    }
    enableOptionGroup(2, c.CType >= 1);
    if (c.CType >= 1) txtnpi_->setText(qs(EntryText(Long(c.CType))));
    enableOptionGroup(3, c.CType == ct::kCusum);
    if (c.CType == ct::kCusum) txtcu_->setText(qs(EntryText(c.CusumTarget)));
    SetFormIcon(this);
    // A bound that is not in use is shown blank rather than as 0, since 0 can be a real bound.
    txtMax_->setText(c.blnUclMaximumUsed ? qs(EntryText(c.sngUclMaximum)) : QString());
    txtMin_->setText(c.blnLclMinimumUsed ? qs(EntryText(c.sngLclMinimum)) : QString());
}

// Turns the option's index into its type code, then sets all the groups from that code. An index
// that matches no option leaves the earlier type in place.
void frmcharttype::typeClicked(int index) {
    for (const ChartTypeOption& option : ChartTypeOptions())
        if (option.index == index) intNewCType_ = option.code;
    const ChartTypeGroups groups = ChartTypeGroupsFor(intNewCType_);
    enableOptionGroup(1, groups.subgroup);
    enableOptionGroup(2, groups.sampleSize);
    enableOptionGroup(0, groups.meanOrMedian);
    enableOptionGroup(3, groups.target);
    chkpercent_->setEnabled(groups.percent);
}

// The group numbers are 0 for mean or median, 1 for the subgroup details, 2 for the sample size
// and 3 for the cusum target; other numbers do nothing. A group already in the state asked for is
// left alone.
void frmcharttype::enableOptionGroup(int group, bool enabled) {
    switch (group) {
        case 0:
            if (optmam_[0]->isEnabled() == enabled) return;
            optmam_[0]->setEnabled(enabled);
            optmam_[1]->setEnabled(enabled);
            break;
        case 1:
            if (framri_->isEnabled() == (enabled && !workingChart().blnDataLocked) && txtmri1_->isEnabled() == enabled)
                return;
            // The data lock outranks the chart type: with locked data the frame stays disabled
            // even when enabled is true, and the boxes inside it, though enabled themselves,
            // cannot be used.
            framri_->setEnabled(enabled && !workingChart().blnDataLocked);
            for (QWidget* w : {static_cast<QWidget*>(txtmri1_), static_cast<QWidget*>(txtmri2_),
                               static_cast<QWidget*>(optsgpmam_[0]), static_cast<QWidget*>(optsgpmam_[1]),
                               static_cast<QWidget*>(chksgpsd_)})
                w->setEnabled(enabled);
            for (QLabel* l : {lblmri1_, lblmri2_, lblsgpcl_}) SetLabelEnabledColour(l, enabled);
            break;
        case 2:
            if (txtnpi_->isEnabled() == enabled) return;
            txtnpi_->setEnabled(enabled);
            SetLabelEnabledColour(lblnpi_, enabled);
            break;
        case 3:
            if (txtcu_->isEnabled() == enabled) return;
            txtcu_->setEnabled(enabled);
            SetLabelEnabledColour(lblcu_, enabled);
            break;
        default: break;
    }
}

void frmcharttype::percentClicked() {
    blnNewPercent_ = chkpercent_->isChecked();
    // Ticking and clearing both select option 1. Checking the button in code sends no idClicked,
    // so typeClicked is called to bring the type code and the groups into line.
    opttype_.at(1)->setChecked(true);
    typeClicked(1);
}

// setChecked sends no clicked signal, so this handler and subgroupSdClicked cannot set each other
// off.
void frmcharttype::subgroupMedianClicked() { chksgpsd_->setChecked(false); }

void frmcharttype::subgroupSdClicked() {
    // Clearing the box leaves the mean or median choice as it is.
    if (chksgpsd_->isChecked()) optsgpmam_[0]->setChecked(true);
}

// A double-click on an enabled type option selects it and confirms the dialog in one step.
// Disabled options, and watched objects that are not type options, go on to the base class.
bool frmcharttype::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (const auto& [index, button] : opttype_) {
            if (button != watched || !button->isEnabled()) continue;
            button->setChecked(true);
            typeClicked(index);
            ok();
            // Returning at once ends the walk over opttype_ after ok may have closed the dialog,
            // and true keeps the event from reaching the button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmcharttype::ok() {
    // The entries are gathered inside the callback, so they are read when FinishOk runs it, and
    // the result of ChartTypeOk goes back to FinishOk.
    FinishOk(this, [this] {
        ChartTypeEntries e;
        e.newCType = intNewCType_;
        e.newMedFlag = blnNewMedFlag_;
        e.newPercent = blnNewPercent_;
        // Read from the button itself, unlike the median choice for single measurements, which
        // blnNewMedFlag_ has tracked click by click.
        e.subgroupMedian = optsgpmam_[1]->isChecked();
        e.subgroupSd = chksgpsd_->isChecked();
        e.allowTrend = chkAllowTrend_->isChecked();
        // The texts go on exactly as typed, from disabled boxes too: a target left in txtcu_ is
        // passed even when the new type is not cusum. No number is parsed or checked here.
        e.groups = ss(txtmri1_->text());
        e.size = ss(txtmri2_->text());
        e.sampleSize = ss(txtnpi_->text());
        e.target = ss(txtcu_->text());
        e.maximum = ss(txtMax_->text());
        e.minimum = ss(txtMin_->text());
        return ChartTypeOk(e);
    });
}

}  // namespace vg
