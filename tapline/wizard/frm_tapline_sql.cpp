// The SQL clause of a database link: the select part built from the chosen fields (or all the
// table's fields), the after-part that follows the sort or the user's own text, and the SQL
// step that shows the one and lets an advanced user edit, view and undo the other.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

#include "promptkit/procs.h"
#include "runtime/errors.h"
#include "shared/windows/design_layout.h"
#include "tapline/wizard/frm_tapline.h"

namespace vg::tapline {

namespace {

constexpr Integer kYesNoCancelQuestion = 35;
constexpr Integer kAnswerYes = 6;
constexpr Integer kAnswerNo = 7;

}  // namespace

SqlNameQuoting frmTapline::sqlQuoting() {
    std::string connection;
    ResumeNext steps;
    // A kept password that cannot be had makes no difference to how names are written.
    steps.step([&] { connection = clsD->GetADOOpenString(""); });
    return QuotingForConnection(connection);
}

std::string frmTapline::BuildSelectClause(bool blnChosenFields) {
    const SqlNameQuoting quoting = sqlQuoting();
    if (blnChosenFields)
        return SelectClause(clsD->ExDataTable, ChosenSelectFields(*clsD, reader.DataMaxDataIndex()), quoting);
    const int entry = cmbTable_->currentIndex();
    const std::size_t table = static_cast<std::size_t>(cmbTable_->itemData(entry).toInt() - 1);
    std::vector<std::string> fields;
    if (table < mstrFieldNames.size())
        for (const std::string& field : mstrFieldNames[table]) {
            if (field.empty()) break;
            fields.push_back(field);
        }
    return SelectClause(cmbTable_->currentText().toStdString(), fields, quoting);
}

std::string frmTapline::DefaultSQLAfterPart() { return DefaultSqlAfterPart(*clsD, sqlQuoting()); }

bool frmTapline::ConfirmSQLAfterPart(const std::string& strNewAfterPart, bool blnSilent) {
    if (clsD->ExDatablnTrueUserSQLDoNotChange || clsD->ExDatablnStoredProcInSQLClause) return false;
    if (SameSqlAfterPart(mstrSQLAfterPart, strNewAfterPart)) return false;
    Integer answer = kAnswerYes;
    if (!blnSilent && clsD->ExDataUserSQL != 0)
        answer = static_cast<Integer>(promptkit::Procs().ShowMsgBox(
            ReplaceAfterPartQuestion(mstrSQLAfterPart, strNewAfterPart), kYesNoCancelQuestion));
    if (answer == kAnswerYes) {
        mstrSQLAfterPart = strNewAfterPart;
        clsD->ExDataStartIndex.clear();
        clsD->ExDataEndIndex.clear();
        return true;
    }
    // Cancel ends the whole wizard, without a link.
    if (answer != kAnswerNo) cmdCancel_->click();
    return false;
}

void frmTapline::LayOutSQLFrame() {
    fraSQL_->resize(width() - fraSQL_->x() - twipsToPixels(240), fraSQL_->height());
    // The boxes and buttons keep the frame's margin on the right as on the left.
    const int margin = txtSQLSelect_->x();
    const int boxWidth = fraSQL_->width() - txtSQLSelect_->x() - margin;
    txtSQLSelect_->resize(boxWidth, txtSQLSelect_->height());
    txtSQLAfter_->resize(boxWidth, txtSQLAfter_->height());
    cmdSQLRestore_->move(fraSQL_->width() - margin - cmdSQLRestore_->width(), cmdSQLRestore_->y());
    cmdSQLView_->move(cmdSQLRestore_->x() - twipsToPixels(120) - cmdSQLView_->width(), cmdSQLView_->y());
}

void frmTapline::chkUserSQL_Click() {
    if (chkUserSQL_->isChecked()) {
        txtSQLAfter_->setEnabled(true);
        return;
    }
    txtSQLAfter_->setEnabled(false);
    txtSQLAfter_->setPlainText(QString::fromStdString(DefaultSQLAfterPart()));
}

void frmTapline::cmdSQLRestore_Click() {
    txtSQLAfter_->setPlainText(QString::fromStdString(mstrSQLAfterPart));
    txtSQLAfter_->selectAll();
    txtSQLAfter_->setFocus();
}

void frmTapline::cmdSQLView_Click() {
    ResumeNext steps;
    fgrdData_->hide();
    steps.step([&] { LoadPreviewGrid(txtSQLAfter_->toPlainText().toStdString()); });
    fgrdData_->show();
    txtSQLAfter_->setFocus();
}

void frmTapline::txtSQLSelect_Change() {
    const QString kept = txtSQLSelect_->property("tag").toString();
    if (txtSQLSelect_->toPlainText() != kept) txtSQLSelect_->setPlainText(kept);
}

}  // namespace vg::tapline
