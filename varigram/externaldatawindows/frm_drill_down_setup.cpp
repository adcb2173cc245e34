#include "varigram/externaldatawindows/frm_drill_down_setup.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/externaldata/drill_down_setup.h"
#include "varigram/ports/window_ports.h"

namespace vg {

frmDrillDownSetup::frmDrillDownSetup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDrillDownSetup"));
    setWindowTitle(QStringLiteral("Drill Down Setup"));
    auto* top = new QVBoxLayout(this);
    auto* intro = named(
        new QLabel(QStringLiteral(
            "Please enter the SQL clause used to make the drill down, using the selected replacement text where "
            "required. The selected replacement text will be replaced by either the label or comment for the chosen "
            "point. The connection string for this chart will be used to connect to the new chart's datasource. "
            "NOTE: if there is more than one column returned then Varigram will assume that the first column is the "
            "label field, and the second column is the data field. The new chart will be a Single Measurements "
            "chart. Please contact Selvo Kelmor if you would like an alternative to these defaults.")),
        "Label1");
    intro->setWordWrap(true);
    top->addWidget(intro);
    txtSQL_ = named(new QPlainTextEdit, "txtSQL");
    auto* sqlLabel = named(new QLabel(QStringLiteral("&Sql Clause used to make the drill-down chart:")), "Label2");
    sqlLabel->setBuddy(txtSQL_);
    top->addWidget(sqlLabel);
    top->addWidget(txtSQL_, 1);
    txtReplacementText_ = named(new QLineEdit, "txtReplacementText");
    auto* replacement = new QHBoxLayout;
    auto* replacementLabel = named(new QLabel(QStringLiteral("&Replacement Text:")), "Label3");
    replacementLabel->setBuddy(txtReplacementText_);
    replacement->addWidget(replacementLabel);
    replacement->addWidget(txtReplacementText_, 1);
    top->addLayout(replacement);
    auto* frame =
        named(new QGroupBox(QStringLiteral("The Replacement Text is to be replaced with a point's")), "Frame1");
    auto* options = new QHBoxLayout(frame);
    optLabel_ = named(new QRadioButton(QStringLiteral("&Label (e.g. date from horizontal axis)")), "optLabel");
    optComment_ = named(new QRadioButton(QStringLiteral("&Comment")), "optComment");
    options->addWidget(optLabel_);
    options->addWidget(optComment_);
    top->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* cmdViewSample = named(new QPushButton(QStringLiteral("&View Sample SQL ...")), "cmdViewSample");
    auto* cmdClearSettings = named(new QPushButton(QStringLiteral("Clear Se&ttings ...")), "cmdClearSettings");
    auto* cmdOK = named(new QPushButton(QStringLiteral("&OK")), "cmdOK");
    auto* cmdCancel = named(new QPushButton(QStringLiteral("Cancel")), "cmdCancel");
    buttons->addWidget(cmdViewSample);
    buttons->addWidget(cmdClearSettings);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { save(false); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    cmdOK->setDefault(true);
    SetEscapeButton(this, cmdCancel);
    connect(cmdViewSample, &QPushButton::clicked, this, [this] { viewSample(); });
    connect(cmdClearSettings, &QPushButton::clicked, this, [this] { clearSettings(); });

    const DrillDownSetupForm shown = DrillDownSetupFromChart();
    txtSQL_->setPlainText(qs(shown.sql));
    txtReplacementText_->setText(qs(shown.replacementText));
    optLabel_->setChecked(shown.kind == 0);
    optComment_->setChecked(shown.kind == 1);
    resize(560, 460);
    CentreOnScreen(this);
    SetFormIcon(this);
}

DrillDownSetupForm frmDrillDownSetup::form() const {
    DrillDownSetupForm f;
    // The box's line breaks are CR LF pairs, as the stored form turns them into two blanks.
    f.sql = ss(txtSQL_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    f.replacementText = ss(txtReplacementText_->text());
    f.kind = optLabel_->isChecked() ? 0 : optComment_->isChecked() ? 1 : -1;
    return f;
}

void frmDrillDownSetup::save(bool clearing) {
    const DrillDownSetupRefusal refusal = SaveDrillDownSettings(form(), clearing);
    if (refusal.message.empty()) {
        accept();
        return;
    }
    ShowMessageBox(refusal.message, kBoxExclamation);
    if (refusal.focus == DrillDownSetupFocus::sql) txtSQL_->setFocus();
    if (refusal.focus == DrillDownSetupFocus::replacementText) txtReplacementText_->setFocus();
}

void frmDrillDownSetup::viewSample() {
    const std::string message = DrillDownSampleMessage(form());
    const bool sample = message.rfind("Sample SQL", 0) == 0;
    ShowMessageBox(message, sample ? kBoxInformation : kBoxExclamation);
}

void frmDrillDownSetup::clearSettings() {
    if (ShowMessageBox("Do you want to clear the settings?", 3 + kBoxQuestion) != kAnswerYes) return;
    txtReplacementText_->clear();
    save(true);
}

void ShowDrillDownSetupWindow() {
    const std::string notice = DrillDownClearedNotice();
    if (!notice.empty()) ShowMessageBox(notice, kBoxInformation);
    frmDrillDownSetup window(QApplication::activeWindow());
    window.exec();
}

}  // namespace vg
