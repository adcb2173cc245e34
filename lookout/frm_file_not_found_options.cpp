#include "lookout/frm_file_not_found_options.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "lookout/logic/file_not_found_rules.h"
#include "lookout/logic/missing_file_texts.h"
#include "promptkit/box_answering.h"
#include "promptkit/preset_answers.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"

namespace vg::lookout {

using promptkit::PresetAnswer;
using promptkit::toQString;

namespace {

// Window order of the buttons, as preset answers number them.
enum OptionsButton { kOptionsOK = 1, kOptionsCancel };

}  // namespace

FrmFileNotFoundOptions::FrmFileNotFoundOptions(const CheckTexts& texts, QWidget* owner)
    : QDialog(owner), texts_(texts) {
    setObjectName(QStringLiteral("frmFileNotFoundOptions"));
    setWindowTitle(toQString(WindowCaption(texts_.strNameForCaption, kMissingFileTitle)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    optAlwaysAsk_ = Named(
        new QRadioButton(QStringLiteral("Always &ask for user assistance if a file can not be found")), "optAlwaysAsk");
    optUseRules_ = Named(new QRadioButton(QStringLiteral(
                             "Use the following &rules if a file can not be found before asking for user assistance:")),
                         "optUseRules");
    chkAutoSameName_ = Named(
        new QCheckBox(
            QStringLiteral("If a file with the &SAME NAME exists in the current folder then always use this file")),
        "chkAutoSameName");
    chkNoSameNameIgnore_ =
        Named(new QCheckBox(QStringLiteral(
                  "If &NO file with the same name exists in the current folder then always ignore the missing file")),
              "chkNoSameNameIgnore");
    lblNote_ = Named(new QLabel(toQString(texts_.strHowToViewOptionsDirectly)), "lblNote");
    lblNote_->setWordWrap(true);
    lblNote_->setVisible(!texts_.strHowToViewOptionsDirectly.empty());

    auto* cmdOK = Named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    auto* cmdCancel = Named(new QPushButton(QStringLiteral("Cancel")), "cmdCancel");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        storeRules();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdCancel);
    connect(optUseRules_, &QRadioButton::toggled, this, &FrmFileNotFoundOptions::enableTicks);

    auto* ticks = new QVBoxLayout;
    ticks->setContentsMargins(24, 0, 0, 0);
    ticks->addWidget(chkAutoSameName_);
    ticks->addWidget(chkNoSameNameIgnore_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(optAlwaysAsk_);
    layout->addWidget(optUseRules_);
    layout->addLayout(ticks);
    layout->addSpacing(8);
    layout->addWidget(lblNote_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool FrmFileNotFoundOptions::ShowOptions() {
    showRules();
    promptkit::arrangeAnswers(
        *this,
        [this](const PresetAnswer& preset) { applyPresetAnswer(static_cast<int>(preset.action), preset.button); },
        PresetAnswer::pressButton(kOptionsCancel));
    return exec() == QDialog::Accepted;
}

void FrmFileNotFoundOptions::showRules() {
    const FileNotFoundRules rules = ReadFileNotFoundRules(texts_.strAppEXENameForRegistry);
    (rules.alwaysAsk ? optAlwaysAsk_ : optUseRules_)->setChecked(true);
    chkAutoSameName_->setChecked(rules.autoSameName);
    chkNoSameNameIgnore_->setChecked(rules.noSameNameIgnore);
    enableTicks();
}

void FrmFileNotFoundOptions::storeRules() {
    FileNotFoundRules rules;
    rules.alwaysAsk = optAlwaysAsk_->isChecked();
    rules.autoSameName = chkAutoSameName_->isChecked();
    rules.noSameNameIgnore = chkNoSameNameIgnore_->isChecked();
    SaveFileNotFoundRules(texts_.strAppEXENameForRegistry, rules);
}

void FrmFileNotFoundOptions::enableTicks() {
    chkAutoSameName_->setEnabled(optUseRules_->isChecked());
    chkNoSameNameIgnore_->setEnabled(optUseRules_->isChecked());
}

void FrmFileNotFoundOptions::done(int result) {
    if (isVisible()) {
        promptkit::ShownBox shown;
        shown.caption = promptkit::toStdString(windowTitle());
        shown.text = texts_.strHowToViewOptionsDirectly;
        shown.buttons = {"OK", "Cancel"};
        shown.answer = result == QDialog::Accepted ? kOptionsOK : kOptionsCancel;
        promptkit::recordShownBox(std::move(shown));
    }
    QDialog::done(result);
}

void FrmFileNotFoundOptions::applyPresetAnswer(int action, int buttonNumber) {
    const auto kind = static_cast<PresetAnswer::Action>(action);
    if (kind == PresetAnswer::Action::LetTimeRun) return;
    const bool ok = (kind == PresetAnswer::Action::PressButton && buttonNumber == kOptionsOK) ||
                    kind == PresetAnswer::Action::PressDefault || kind == PresetAnswer::Action::InspectOnly;
    findChild<QPushButton*>(ok ? QStringLiteral("cmdOK") : QStringLiteral("cmdCancel"))->click();
}

}  // namespace vg::lookout
