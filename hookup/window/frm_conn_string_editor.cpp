/*
 * Lets the user edit a connection string in a modal dialog, or replace it by one that names an
 * ODBC data source. The constructor fills the list of sources once, so the list stands as it was
 * when the dialog was made. Edit puts the string into the box, runs the dialog and reads the box
 * back; meanwhile the button and a double click both lead to useDataSource, which overwrites that
 * same box.
 */
#include "hookup/window/frm_conn_string_editor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "hookup/window/odbc_data_sources.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"

namespace vg::hookup {

FrmConnStringEditor::FrmConnStringEditor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmConnStringEditor"));
    setWindowTitle(QStringLiteral("Connection String"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* lblConnectionString = Named(new QLabel(QStringLiteral("The &connection string:")), "lblConnectionString");
    txtConnectionString_ = Named(new QPlainTextEdit, "txtConnectionString");
    lblConnectionString->setBuddy(txtConnectionString_);
    auto* lblDataSources = Named(new QLabel(QStringLiteral("ODBC &data sources of this computer:")), "lblDataSources");
    lstDataSources_ = Named(new QListWidget, "lstDataSources");
    lblDataSources->setBuddy(lstDataSources_);
    // The row shows name and description, but useDataSource needs the bare name, so that is kept
    // apart as the item's data: a row "Sales (SQLite3)" carries "Sales".
    for (const OdbcDataSource& source : ListOdbcDataSources()) {
        auto* item = new QListWidgetItem(QString::fromStdString(source.name + " (" + source.description + ")"));
        item->setData(Qt::UserRole, QString::fromStdString(source.name));
        lstDataSources_->addItem(item);
    }
    auto* lblNoDataSources =
        Named(new QLabel(QStringLiteral("(No ODBC data source is set up on this computer.)")), "lblNoDataSources");
    lblNoDataSources->setVisible(lstDataSources_->count() == 0);
    lstDataSources_->setVisible(lstDataSources_->count() > 0);

    cmdUseDataSource_ = Named(new QPushButton(QStringLiteral("&Use Data Source")), "cmdUseDataSource");
    cmdUseDataSource_->setEnabled(false);
    auto* cmdOK = Named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    auto* cmdCancel = Named(new QPushButton(QStringLiteral("Cancel")), "cmdCancel");
    cmdOK->setDefault(true);
    // The row is -1 when no row is current, which turns the button off again.
    connect(lstDataSources_, &QListWidget::currentRowChanged, this,
            [this](int row) { cmdUseDataSource_->setEnabled(row >= 0); });
    // The signal's item is dropped: a double click also makes its row current, and the slot reads
    // the current row.
    connect(lstDataSources_, &QListWidget::itemDoubleClicked, this, &FrmConnStringEditor::useDataSource);
    connect(cmdUseDataSource_, &QPushButton::clicked, this, &FrmConnStringEditor::useDataSource);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUseDataSource_);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblConnectionString);
    // The box and the list share the spare height equally; with the list hidden, the box gets it
    // all.
    layout->addWidget(txtConnectionString_, 1);
    layout->addWidget(lblDataSources);
    layout->addWidget(lstDataSources_, 1);
    layout->addWidget(lblNoDataSources);
    layout->addLayout(buttons);
    resize(560, 360);
}

// The data source chosen stands for the whole connection: its name is the string.
void FrmConnStringEditor::useDataSource() {
    const QListWidgetItem* item = lstDataSources_->currentItem();
    if (item == nullptr) return;
    // Replaces the text instead of adding to it, so whatever was typed before is gone; the source
    // "Sales" gives "DSN=Sales;".
    txtConnectionString_->setPlainText(QStringLiteral("DSN=%1;").arg(item->data(Qt::UserRole).toString()));
}

std::string FrmConnStringEditor::Edit(const std::string& connection) {
    txtConnectionString_->setPlainText(QString::fromStdString(connection));
    // On cancel the argument goes back untouched, line breaks included; they are taken out just on
    // the way through OK.
    if (exec() != QDialog::Accepted) return connection;
    // A connection string is one line: line breaks typed into the box are no part of it.
    return txtConnectionString_->toPlainText().remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).toStdString();
}

}  // namespace vg::hookup
