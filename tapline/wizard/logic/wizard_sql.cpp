// The SQL clause of a database link: the select part built from the chosen fields (or all the
// table's fields), the after-part that follows the sort or the user's own text, and the SQL
// step that shows the one and lets an advanced user edit, view and undo the other.
#include "runtime/errors.h"
#include "shared/datalink/link_strings.h"
#include "tapline/wizard/logic/tapline_wizard.h"

namespace vg::tapline {

namespace {
constexpr Integer kYesNoCancelQuestion = 35;
constexpr Integer kAnswerYes = 6;
constexpr Integer kAnswerNo = 7;
}  // namespace

db::Dialect TaplineWizard::sqlDialect() {
    std::string connection;
    ResumeNext steps;
    // A kept password that cannot be had makes no difference to how names are written.
    steps.step([&] { connection = clsD.GetADOOpenString(""); });
    return datalink::DialectOfConnection(connection);
}

std::string TaplineWizard::BuildSelectClause(bool blnChosenFields) {
    const db::Dialect dialect = sqlDialect();
    if (blnChosenFields)
        return SelectClause(clsD.ExDataTable, ChosenSelectFields(clsD, reader.DataMaxDataIndex()), dialect);
    const std::size_t table = static_cast<std::size_t>(form.table);
    std::vector<std::string> fields;
    if (form.table >= 0 && table < mstrFieldNames.size())
        for (const std::string& field : mstrFieldNames[table]) {
            if (field.empty()) break;
            fields.push_back(field);
        }
    const std::string name = form.table >= 0 && table < form.tables.size() ? form.tables[table] : std::string();
    return SelectClause(name, fields, dialect);
}

std::string TaplineWizard::DefaultSQLAfterPart() { return DefaultSqlAfterPart(clsD, sqlDialect()); }

bool TaplineWizard::ConfirmSQLAfterPart(const std::string& strNewAfterPart, bool blnSilent) {
    if (clsD.ExDatablnTrueUserSQLDoNotChange || clsD.ExDatablnStoredProcInSQLClause) return false;
    if (SameSqlAfterPart(mstrSQLAfterPart, strNewAfterPart)) return false;
    Integer answer = kAnswerYes;
    if (!blnSilent && clsD.ExDataUserSQL != 0)
        answer = say(ReplaceAfterPartQuestion(mstrSQLAfterPart, strNewAfterPart), kYesNoCancelQuestion);
    if (answer == kAnswerYes) {
        mstrSQLAfterPart = strNewAfterPart;
        clsD.ExDataStartIndex.clear();
        clsD.ExDataEndIndex.clear();
        return true;
    }
    // Cancel ends the whole wizard, without a link.
    if (answer != kAnswerNo) Cancel();
    return false;
}

void TaplineWizard::UserSqlClicked() {
    if (form.userSql) {
        form.sqlAfterEnabled = true;
        return;
    }
    form.sqlAfterEnabled = false;
    form.sqlAfter = DefaultSQLAfterPart();
}

void TaplineWizard::SqlRestoreClicked() {
    form.sqlAfter = mstrSQLAfterPart;
    form.sqlAfterSelected = true;
    form.focus = "txtSQLAfter";
}

void TaplineWizard::SqlViewClicked() {
    ResumeNext steps;
    form.gridShown = false;
    steps.step([&] { LoadPreviewGrid(form.sqlAfter); });
    form.gridShown = true;
    form.focus = "txtSQLAfter";
}

}  // namespace vg::tapline
