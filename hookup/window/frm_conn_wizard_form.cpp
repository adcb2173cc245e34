// The window showing the wizard's form, taking the user's edits back into it, and the dialogs
// the wizard asks for: the open-file dialog, the editor of the whole string, the clipboard.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QStyle>

#include "hookup/window/frm_conn_string_editor.h"
#include "hookup/window/frm_conn_wizard.h"
#include "runtime/flag_scope.h"
#include "shared/widgets/file_dialog_filters.h"

namespace vg::hookup {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A text control's text changed only when it differs, so that the cursor stays where it is.
void setText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}
void setText(QPlainTextEdit* box, const QString& text) {
    if (box->toPlainText() != text) box->setPlainText(text);
}

// An option group showing one option on, or none.
void check(QButtonGroup* group, int id) {
    // An id without a button gives null. The early return is then passed by, and every option is
    // switched off below, since no button equals null.
    QAbstractButton* on = group->button(id);
    if (on != nullptr && on->isChecked()) return;
    // An exclusive group does not let its checked button be unchecked, so "none" could not be
    // shown without lifting the rule for a moment. The toggles raised meanwhile reach
    // connectButtons' handlers, which skip them while settingControls_ is on.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(b == on);
    group->setExclusive(true);
}

// An unchanged list is left alone, which keeps its selection and edit field. Otherwise clear also
// wipes the typed text, so an editable list gets it back. For a list that is not editable, the
// caller must set the current row afterwards.
void setItems(QComboBox* list, const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items) texts << qs(item);
    QStringList now;
    for (int i = 0; i < list->count(); ++i) now << list->itemText(i);
    if (now == texts) return;
    const QString text = list->currentText();
    list->clear();
    list->addItems(texts);
    if (list->isEditable()) list->setEditText(text);
}

}  // namespace

// The redraw comes even when the handler has closed the window. The object still exists then,
// because RunConnWizard destroys it after exec has returned.
void FrmConnWizard::handle(const std::function<void()>& handler) {
    handler();
    showForm();
}

void FrmConnWizard::showForm() {
    const WizardForm& f = wizard_.form;
    {
        // Filling the controls raises the same signals as the user's edits. While this scope lasts
        // the handlers ignore them, so a half-drawn form is not written back into the wizard.
        const FlagScope settingControls(settingControls_);
        setWindowTitle(qs(f.caption));
        lblDescription_->setText(qs(f.description));
        lblDescription_->setVisible(f.panel != kNoPanel);
        // Only the SQL clause's panel has a picture beside its instruction.
        if (f.panel == kSqlClausePanel)
            imgHelpPic_->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));
        else
            imgHelpPic_->clear();
        fraLinkTo_->setVisible(f.panel == kSourcePanel);
        fraConnectionString_->setVisible(f.panel == kConnectionStringPanel);
        fraTableOrSQLStoredProc_->setVisible(f.panel == kRowsPanel);
        txtTrueSQLOrCommand_->setVisible(f.panel == kSqlClausePanel);
        cmbStoredProc_->setVisible(f.panel == kStoredProcPanel);
        // The line count belongs to two steps: the SQL clause and the stored procedure.
        fraNumLinesToRead_->setVisible(f.panel == kSqlClausePanel || f.panel == kStoredProcPanel);
        // Takes the spare height on the steps where nothing else stretches, which keeps the
        // buttons at the bottom. The connection string's frame and the SQL box stretch themselves.
        findChild<QWidget*>(QStringLiteral("spacer"))
            ->setVisible(f.panel == kSourcePanel || f.panel == kRowsPanel || f.panel == kStoredProcPanel ||
                         f.panel == kNoPanel);

        cmdBack_->setEnabled(f.backEnabled);
        cmdNext_->setEnabled(f.nextEnabled);
        cmdNext_->setDefault(f.nextIsDefault);
        cmdFinish_->setEnabled(f.finishEnabled);

        // The items come before the row, because refilling the list resets its current row.
        setItems(cmbDataBases_, f.databaseKinds);
        cmbDataBases_->setCurrentIndex(f.databaseRow);
        showSourceOption();
        showRowsOption();
        showArguments();
        // The box gives its text back with \n alone. Comparing it with the form's \r\n would find
        // a difference at each redraw and throw the cursor back to the start.
        setText(txtTrueSQLOrCommand_, qs(f.sqlText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        setItems(cmbStoredProc_, f.storedProcs);
        // Set just when different, so that a redraw does not move the cursor while the user types.
        if (cmbStoredProc_->currentText() != qs(f.storedProc)) cmbStoredProc_->setEditText(qs(f.storedProc));
        if (cmbNumLinesToRead_->currentText() != qs(f.lineCount)) cmbNumLinesToRead_->setEditText(qs(f.lineCount));
    }
    // Comes after the panels have been switched, as a control that is still hidden cannot take the
    // focus, and outside the scope, so eventFilter treats focus given to the database list like
    // the user's own.
    giveFocus();
}

// Has a scope of its own because eventFilter calls it outside showForm.
void FrmConnWizard::showSourceOption() {
    const FlagScope settingControls(settingControls_);
    check(sourceOptions_, int(wizard_.form.source));
}

// Sets no flag itself and relies on the scope of showForm; called without one, its toggles would
// count as the user's.
void FrmConnWizard::showRowsOption() { check(rowsOptions_, int(wizard_.form.rows)); }

// The form asks for the focus by a control's object name. The request is cleared once served, also
// when no control has that name, so later redraws leave the focus where the user put it.
void FrmConnWizard::giveFocus() {
    std::string& name = wizard_.form.focus;
    if (name.empty()) return;
    if (auto* control = findChild<QWidget*>(qs(name))) control->setFocus();
    name.clear();
}

// ---- The argument boxes -------------------------------------------------------------------

// The pairs of labels and boxes, made anew when the keywords have changed.
void FrmConnWizard::rebuildArgumentRows() {
    const std::vector<ArgumentBox>& pairs = wizard_.form.arguments.pairs;
    // The sizes are compared first, which keeps the index within the labels in the loop. A change
    // of text or caption alone does not rebuild, so the box being typed in survives.
    bool same = pairs.size() == txtArguments_.size();
    for (std::size_t i = 0; same && i < pairs.size(); ++i)
        same = lblArguments_[i]->property("keyword").toString() == qs(pairs[i].keyword);
    if (same) return;
    // Deleting a widget also takes it out of the grid. The list of data sources is in neither
    // vector and is kept.
    for (QLabel* label : lblArguments_) delete label;
    for (QLineEdit* box : txtArguments_) delete box;
    lblArguments_.clear();
    txtArguments_.clear();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto* label = new QLabel(fraConnectionString_);
        auto* box = new QLineEdit(fraConnectionString_);
        label->setObjectName(QStringLiteral("lblArguments_%1").arg(i));
        box->setObjectName(QStringLiteral("txtArguments_%1").arg(i));
        label->setProperty("keyword", qs(pairs[i].keyword));
        label->setBuddy(box);
        argumentGrid_->addWidget(label, int(i), 0);
        argumentGrid_->addWidget(box, int(i), 1);
        // textEdited is raised by the user's typing and not by setText, so the flag need not be
        // tested. The box knows its pair by index; the check covers a form whose pairs have become
        // fewer before the rows are rebuilt.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (i < wizard_.form.arguments.pairs.size()) wizard_.form.arguments.pairs[i].text = text.toStdString();
        });
        lblArguments_.push_back(label);
        txtArguments_.push_back(box);
    }
    // New widgets join the end of the tab order, so the chain is set anew: three boxes give 0 to
    // 1, 1 to 2, and 2 to txtOthers_.
    for (std::size_t i = 0; i < txtArguments_.size(); ++i)
        setTabOrder(txtArguments_[i], i + 1 < txtArguments_.size() ? static_cast<QWidget*>(txtArguments_[i + 1])
                                                                   : static_cast<QWidget*>(txtOthers_));
}

void FrmConnWizard::showArguments() {
    const ArgumentBoxes& boxes = wizard_.form.arguments;
    // Must come first: afterwards there is a label and a box for each pair, and the loop can use
    // one index for all three.
    rebuildArgumentRows();
    for (std::size_t i = 0; i < boxes.pairs.size(); ++i) {
        const ArgumentBox& pair = boxes.pairs[i];
        const bool listed = int(i) == boxes.dataSourceIndex;
        lblArguments_[i]->setText(qs(pair.caption));
        lblArguments_[i]->setVisible(pair.visible);
        txtArguments_[i]->setEchoMode(int(i) == boxes.passwordIndex ? QLineEdit::Password : QLineEdit::Normal);
        setText(txtArguments_[i], qs(pair.text));
        // The data source's own box is filled but stays hidden, as the list stands in its cell.
        txtArguments_[i]->setVisible(pair.visible && !listed);
    }
    lblOthers_->setVisible(boxes.othersVisible);
    txtOthers_->setVisible(boxes.othersVisible);
    fraConnectionString_->findChild<QWidget*>(QStringLiteral("argumentsSpacer"))->setVisible(!boxes.othersVisible);
    setText(txtOthers_, qs(boxes.others));
    if (boxes.dataSourceIndex >= 0 && boxes.dataSourceIndex <= boxes.lastIndex()) {
        // The list of data sources takes the place of its box.
        const auto at = std::size_t(boxes.dataSourceIndex);
        // Adding the list again moves it from its former cell. With an index of 2 it goes to row
        // 2, column 1, above the hidden box.
        argumentGrid_->addWidget(cmbOODatabases_, boxes.dataSourceIndex, 1);
        setItems(cmbOODatabases_, boxes.dataSources);
        // Follows setItems, which leaves the old text in the edit field.
        cmbOODatabases_->setEditText(qs(boxes.pairs[at].text));
        cmbOODatabases_->show();
        // The box is hidden, so the label's shortcut key has to lead to the list instead.
        lblArguments_[at]->setBuddy(cmbOODatabases_);
    } else {
        cmbOODatabases_->hide();
    }
}

// ---- What the wizard asks of the window ---------------------------------------------------

std::string FrmConnWizard::chooseFile(const FileChoice& choice) {
    QFileDialog dialog(this, qs(choice.title));
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = DialogNameFilters(choice.filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
    if (!choice.fileName.empty()) {
        // A file name takes precedence over the folder and is split in two: "C:/data/sales.xls"
        // opens "C:/data" with "sales.xls" selected.
        const QFileInfo file(qs(choice.fileName));
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    } else if (!choice.folder.empty()) {
        dialog.setDirectory(qs(choice.folder));
    }
    // An empty string tells the wizard that no file was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

std::string FrmConnWizard::editConnectionString(const std::string& connection) {
    // Made anew for each call, so the data sources are listed afresh each time.
    FrmConnStringEditor editor(this);
    return editor.Edit(connection);
}

void FrmConnWizard::copyToClipboard(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(qs(text));
}

bool FrmConnWizard::databaseDriversAvailable() {
    // Both Qt drivers must be present. This asks about Qt's plugins, not whether a data source can
    // be reached.
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")) &&
           QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"));
}

}  // namespace vg::hookup
