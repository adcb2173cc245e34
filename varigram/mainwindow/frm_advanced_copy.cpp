/*
 * Builds the dialog from the stored ticks and reduces what the user does to a word in tag_ and the
 * state of the check boxes. Copy, Cut and Delete go through choose() to accept(); Cancel, Escape
 * and the close box go through reject(). Both ways end in done(), which saves the ticks before the
 * dialog closes. tag() and ticks() still answer after that, because the check boxes are children
 * of the dialog and live as long as it does. Select All Data leaves the dialog open.
 */
#include "varigram/mainwindow/frm_advanced_copy.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

namespace {

// The order must be that of AdvancedPart: category() uses the enum's value as the index of the box
// made from this list, so a caption moved here alone would stand beside the wrong part.
const char* const kCaptions[kAdvancedPartCount] = {"&Labels",
                                                   "&Data",
                                                   "Plotted &Values",
                                                   "Co&mments",
                                                   "S&ymbols",
                                                   "Log &Numbers",
                                                   "C&olours of the symbols on the graph",
                                                   "&Graph Text falling within the selected range",
                                                   "&Split Information"};

// QDialog makes its push buttons auto-default, so Enter would press whichever of them had the
// focus. With that off, Enter goes to Copy, the default set in the constructor, even when the
// focus is on Cut or Delete.
QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = named(new QPushButton(QString::fromLatin1(caption), parent), name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

frmAdvancedCopy::frmAdvancedCopy(bool subgroupChart, bool dataLocked, std::function<void()> selectAllData,
                                 QWidget* parent)
    : QDialog(parent), subgroupChart_(subgroupChart) {
    setObjectName(QStringLiteral("frmAdvancedCopy"));
    setWindowTitle(QStringLiteral("Advanced Copy"));
    SetFormIcon(this);

    auto* layout = new QVBoxLayout(this);
    auto* intro = named(new QLabel(QStringLiteral("You are able to copy or cut to the clipboard (or only delete if "
                                                  "required) the labels, comments, symbols, log numbers (if "
                                                  "applicable), colour, graph text, and split information with the "
                                                  "data. Any combination of these can be selected."),
                                   this),
                        "Label1");
    intro->setWordWrap(true);
    layout->addWidget(intro);

    const AdvancedParts stored = ReadAdvancedCopyTicks(subgroupChart);
    for (std::size_t i = 0; i < kAdvancedPartCount; ++i) {
        auto* box = named(new QCheckBox(QString::fromLatin1(kCaptions[i]), this), "chkCategory", int(i));
        box->setChecked(stored[i]);
        categories_[i] = box;
        layout->addWidget(box);
    }
    category(AdvancedPart::plottedValues)
        ->setToolTip(QStringLiteral("These are the values plotted on the graph (Note: these will be ignored if pasted "
                                    "back into Varigram)"));
    category(AdvancedPart::logNumbers)->setEnabled(subgroupChart);

    layout->addSpacing(16);
    auto* row = new QHBoxLayout;
    QPushButton* copy = button(this, "cmdCopy", "&Copy");
    QPushButton* cut = button(this, "cmdCut", "C&ut");
    QPushButton* selectAll = button(this, "cmdSelectAll", "Select &All Data");
    QPushButton* remove = button(this, "cmdDelete", "D&elete");
    for (QPushButton* b : {copy, cut, selectAll, remove}) row->addWidget(b);
    layout->addLayout(row);
    layout->addSpacing(8);
    auto* cancelRow = new QHBoxLayout;
    QPushButton* cancel = button(this, "cmdCancel", "Cancel");
    cancelRow->addStretch();
    cancelRow->addWidget(cancel);
    cancelRow->addStretch();
    layout->addLayout(cancelRow);
    copy->setDefault(true);

    // The lock keeps every part of the chart: nothing can be cut or deleted.
    cut->setEnabled(!dataLocked);
    remove->setEnabled(!dataLocked);

    connect(copy, &QPushButton::clicked, this, [this] { choose("copy"); });
    connect(cut, &QPushButton::clicked, this, [this] { choose("cut"); });
    connect(remove, &QPushButton::clicked, this, [this] { choose("delete"); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    SetEscapeButton(this, cancel);
    // An empty function is accepted; the button then does nothing.
    connect(selectAll, &QPushButton::clicked, this, [selectAllData] {
        if (selectAllData) selectAllData();
    });
}

AdvancedParts frmAdvancedCopy::ticks() const {
    AdvancedParts parts{};
    for (std::size_t i = 0; i < kAdvancedPartCount; ++i) parts[i] = categories_[i]->isChecked();
    // A disabled box still reports a tick it was loaded with, so on a chart without sub-groups the
    // part is dropped here, for the caller and for what done() saves.
    if (!subgroupChart_) parts[std::size_t(AdvancedPart::logNumbers)] = false;
    return parts;
}

// The word is set before accept(), so that it is already right for whatever closing the dialog
// sets off.
void frmAdvancedCopy::choose(const char* word) {
    tag_ = QString::fromLatin1(word);
    accept();
}

void frmAdvancedCopy::reject() {
    tag_ = QStringLiteral("cancel");
    QDialog::reject();
}

// Both accept() and QDialog::reject() arrive here, so the ticks are saved after Cancel too.
void frmAdvancedCopy::done(int result) {
    SaveAdvancedCopyTicks(ticks(), subgroupChart_);
    QDialog::done(result);
}

}  // namespace vg
