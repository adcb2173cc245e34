/*
 * Lets the user pick one entry from a list and hands back its index. The current row of the list
 * is the only result: OK leaves it alone, while Cancel, Escape and the close box all pass through
 * cancel(), which sets it to -1. The dialog's own result code is not consulted.
 */
#include "varigram/externaldatawindows/frm_which_data_link.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

frmWhichDataLink::frmWhichDataLink(const std::vector<std::string>& entries, int selected, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmWhichDataLink"));
    setWindowTitle(QStringLiteral("Link to External Data"));
    auto* top = new QVBoxLayout(this);
    auto* label = named(new QLabel(QStringLiteral("Please select which of the following you wish to use to access "
                                                  "the external data.")),
                        "Label1");
    label->setWordWrap(true);
    top->addWidget(label);
    lstLinks_ = named(new QListWidget, "lstLinks");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Passing the list as parent appends the item, so row i is entry i.
        auto* item = new QListWidgetItem(qs(entries[i]), lstLinks_);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    lstLinks_->setCurrentRow(selected);
    top->addWidget(lstLinks_);
    AddOkCancelRow(this, top, "cmdOK", "cmdCancel", [this] { accept(); });
    // Found by object name, so the button row must already exist. A double click then takes the
    // same path as OK.
    auto* cmdOK = findChild<QPushButton*>(QStringLiteral("cmdOK"));
    connect(lstLinks_, &QListWidget::itemDoubleClicked, cmdOK, &QPushButton::click);
    resize(360, 260);
    CentreOnScreen(this);
    SetFormIcon(this);
}

int frmWhichDataLink::ListIndex() const { return lstLinks_->currentRow(); }

void frmWhichDataLink::cancel() {
    // Cleared because ChooseDataLinkWindow reads the row however the dialog ended.
    lstLinks_->setCurrentRow(-1);
    // Qualified, since a plain reject() would call the override and come back here endlessly.
    QDialog::reject();
}

void frmWhichDataLink::reject() { cancel(); }

// The close box hides the window as Cancel does.
void frmWhichDataLink::closeEvent(QCloseEvent* event) {
    event->ignore();
    cancel();
}

int ChooseDataLinkWindow(const std::vector<std::string>& entries, int selected) {
    frmWhichDataLink window(entries, selected, QApplication::activeWindow());
    window.exec();
    return window.ListIndex();
}

}  // namespace vg
