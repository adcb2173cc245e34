#include "varigram/web/hyperlink_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

namespace {

std::optional<std::string> chooseExistingFile(QWidget* parent, const std::string& folder) {
    const QString file =
        QFileDialog::getOpenFileName(parent, QStringLiteral("Hyperlink"), qs(folder), QStringLiteral("All Files (*)"));
    if (file.isEmpty()) return std::nullopt;
    return ss(file);
}

}  // namespace

frmHyperLink::frmHyperLink(QWidget* parent) : QDialog(parent), chooseFile_(chooseExistingFile) {
    setObjectName(QStringLiteral("frmHyperLink"));
    setWindowTitle(QStringLiteral("Hyperlink"));
    auto* top = new QVBoxLayout(this);
    txtHyperlink_ = named(new QLineEdit, "txtHyperlink");
    auto* label1 = named(new QLabel(QStringLiteral("Please enter the &hyperlink to use:")), "Label1");
    label1->setBuddy(txtHyperlink_);
    top->addWidget(label1);
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(txtHyperlink_, 1);
    auto* cmdSearch = named(new QPushButton(QStringLiteral("Search for &File ...")), "cmdSearch");
    linkRow->addWidget(cmdSearch);
    top->addLayout(linkRow);
    txtNameHyperlink_ = named(new QLineEdit, "txtNameHyperlink");
    auto* label2 = named(new QLabel(QStringLiteral("Please enter the &text to appear in place of the hyperlink (to "
                                                   "show the hyperlink, keep this blank):")),
                         "Label2");
    label2->setWordWrap(true);
    label2->setBuddy(txtNameHyperlink_);
    top->addWidget(label2);
    top->addWidget(txtNameHyperlink_);
    chkRelative_ = named(new QCheckBox(QStringLiteral("Store the hyperlink as relative, as follows:")), "chkRelative");
    top->addWidget(chkRelative_);
    txtUseThisHyperLink_ = named(new QLineEdit, "txtUseThisHyperLink");
    txtUseThisHyperLink_->setReadOnly(true);
    top->addWidget(txtUseThisHyperLink_);
    auto* note = named(new QLabel(QStringLiteral("(If the chart has not yet been saved, then there will be no "
                                                 "filename to generate a relative link; this will be done when it "
                                                 "is saved.)")),
                       "Label3");
    note->setWordWrap(true);
    top->addWidget(note);
    AddOkCancelRow(this, top, "cmdOK", "cmdCancel", [this] { ok(); });
    resize(520, sizeHint().height());

    connect(txtHyperlink_, &QLineEdit::textChanged, this, [this] { GenerateHyperLinkToUse(); });
    connect(chkRelative_, &QCheckBox::clicked, this, [this] { GenerateHyperLinkToUse(); });
    connect(cmdSearch, &QPushButton::clicked, this, &frmHyperLink::search);
}

// The fields are the caller's until the dialog is shown: it fills itself from them then.
void frmHyperLink::showEvent(QShowEvent* event) {
    if (!loaded_) load();
    QDialog::showEvent(event);
}

void frmHyperLink::load() {
    loaded_ = true;
    HyperlinkFields f = fields();
    const HyperlinkForm shown = LoadHyperlinkForm(f);
    mblnCancel = f.mblnCancel;
    chkRelative_->setChecked(shown.chkRelative);
    txtHyperlink_->setText(qs(shown.txtHyperlink));
    txtNameHyperlink_->setText(qs(shown.txtNameHyperlink));
    GenerateHyperLinkToUse();
    txtUseThisHyperLink_->setToolTip(qs(HyperlinkFolderTip(f)));
    SetFormIcon(this);
}

void frmHyperLink::GenerateHyperLinkToUse() {
    txtUseThisHyperLink_->setText(
        qs(ShownHyperlink(HyperlinkToStore(fields(), chkRelative_->isChecked(), ss(txtHyperlink_->text())))));
}

HyperlinkFields frmHyperLink::fields() const {
    return {.mstrHyperLink = mstrHyperLink,
            .mstrHyperLinkName = mstrHyperLinkName,
            .mblnCancel = mblnCancel,
            .mblnHyperLinkIsAbsolute = mblnHyperLinkIsAbsolute,
            .mstrPathForRelativeCalculation = mstrPathForRelativeCalculation};
}

HyperlinkForm frmHyperLink::form() const {
    return {.txtHyperlink = ss(txtHyperlink_->text()),
            .txtNameHyperlink = ss(txtNameHyperlink_->text()),
            .chkRelative = chkRelative_->isChecked(),
            .txtUseThisHyperLink = ss(txtUseThisHyperLink_->text())};
}

// A cancelled file dialog changes nothing.
void frmHyperLink::search() {
    const std::optional<std::string> file = chooseFile_(this, HyperlinkSearchFolder());
    if (!file) return;
    txtHyperlink_->setText(qs(*file));
    RememberHyperlinkSearch(*file);
}

void frmHyperLink::ok() {
    FinishOk(this, [this] {
        HyperlinkFields f = fields();
        const DialogOk outcome = HyperlinkOk(form(), f);
        if (outcome == DialogOk::confirmed) {
            mstrHyperLink = f.mstrHyperLink;
            mstrHyperLinkName = f.mstrHyperLinkName;
            mblnCancel = f.mblnCancel;
            mblnHyperLinkIsAbsolute = f.mblnHyperLinkIsAbsolute;
        }
        return outcome;
    });
}

}  // namespace vg
