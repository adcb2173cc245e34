#include "tapline/slicing_dialog/frm_expr2vars.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "promptkit/procs.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing_dialog/slicing_layout.h"

namespace vg::tapline {

namespace {

void ShowMessage(const std::string& prompt) { promptkit::Procs().ShowMsgBox(prompt, 48); }

std::string lowerCase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool isFunction(const std::string& f) { return lowerCase(f) == "count" || lowerCase(f) == "sum"; }
bool isCriterion(const std::string& c) { return c == "=" || c == "<>"; }

QLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top) {
    return PlaceControl(new QLabel(QString::fromLatin1(caption)), parent, name, left, top);
}

QComboBox* list(QWidget* parent, const char* name, int left, int top, int width, bool editable) {
    auto* combo = PlaceControl(new QComboBox, parent, name, left, top, width);
    combo->setEditable(editable);
    return combo;
}

}  // namespace

bool IsLaterVersion(const Expr2VarsChoices& c) {
    if (c.blnOneColumn)
        return c.varEntries[1] != c.varEntries[0] || !isCriterion(c.varCriteria[0]) || !isCriterion(c.varCriteria[1]) ||
               c.varCriteria[0] == c.varCriteria[1] || lowerCase(c.varFunctions[0]) != lowerCase(c.varFunctions[1]) ||
               !isFunction(c.varFunctions[0]) || c.lngFormula != 1;
    return !isFunction(c.varFunctions[0]) || !isFunction(c.varFunctions[1]) || (c.lngFormula != 0 && c.lngFormula != 1);
}

frmExpr2Vars::frmExpr2Vars(const SlicingSettings& owner, Expr2VarsChoices choices, QWidget* parent)
    : QDialog(parent), vars(std::move(choices)), owner_(owner) {
    setObjectName(QStringLiteral("frmExpr2Vars"));
    setWindowTitle(QStringLiteral("Percentage Calculation"));
    setFont(SlicingFont());
    label(this, "Label1", "Please select the tab which describes how the source data is arranged:", 120, 120);
    ssTabVariables_ = PlaceControl(new QTabWidget, this, "ssTabVariables", 120, 420, 9255, 3015);
    auto* one = new QWidget;
    auto* two = new QWidget;
    ssTabVariables_->addTab(
        one, QStringLiteral("All the data is in one column, with the Identifying Entries in another column"));
    ssTabVariables_->addTab(two, QStringLiteral("The data is in two columns"));
    auto* label2 = label(one, "Label2", "The Column/Field containing the &identifying entries is:", 120, 180);
    cmb1ColEntryField_ = list(one, "cmb1ColEntryField", 4200, 120, 4815, true);
    auto* label3 = label(one, "Label3", "The &entry for the main percentage category is", 120, 600);
    cmb1ColCriteria_ = list(one, "cmb1ColCriteria", 4200, 540, 1575, false);
    cmb1ColEntryText_ = list(one, "cmb1ColEntryText", 5880, 540, 3135, true);
    PlaceControl(new QPushButton(QStringLiteral("&Read Available Values")), one, "cmd1ColFillList", 5880, 960, 3135,
                 315);
    auto* label4 = label(one, "Label4", "The Column/Field containing the &data is:", 120, 1500);
    cmb1ColDataField_ = list(one, "cmb1ColDataField", 4200, 1440, 4815, true);
    auto* label5 = label(two, "Label5", "The Column/Field containing the main &data for the percentages is:", 120, 180);
    cmb2ColsXData_ = list(two, "cmb2ColsXData", 5160, 120, 3135, true);
    label(two, "Label16", "(X)", 8400, 180);
    auto* label6 = label(two, "Label6", "The Column/Field &containing either the total or the remainder is:", 120, 600);
    cmb2ColsYData_ = list(two, "cmb2ColsYData", 5160, 540, 3135, true);
    label(two, "Label17", "(Y)", 8400, 600);
    label(two, "Label8", "This is the:", 120, 1080);
    label2->setBuddy(cmb1ColEntryField_);
    label3->setBuddy(cmb1ColEntryText_);
    label4->setBuddy(cmb1ColDataField_);
    label5->setBuddy(cmb2ColsXData_);
    label6->setBuddy(cmb2ColsYData_);
    opt2ColsTotal_ = PlaceControl(new QRadioButton(QStringLiteral("&Total")), two, "opt2ColsTotal", 1320, 1080);
    opt2ColsRemainder_ =
        PlaceControl(new QRadioButton(QStringLiteral("&Remainder")), two, "opt2ColsRemainder", 2520, 1080);
    label(two, "Label7", "(So the percentage is calculated as X / Y * 100 for the total,", 120, 1500);
    label(two, "Label15", "or X / (X + Y) * 100 for the remainder, where X and Y are as above.)", 120, 1740);
    label(this, "Label18", "The description will therefore be:", 120, 3555);
    PlaceControl(new QLabel, this, "lblDescription", 3000, 3555, 6375, 480);
    auto* ok = PlaceControl(new QPushButton(QStringLiteral("&OK")), this, "OKButton", 6720, 4140, 1215, 375);
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel")), this, "CancelButton", 8160, 4140, 1215, 375);
    connect(ok, &QPushButton::clicked, this, &frmExpr2Vars::OkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(TwipsRect(0, 0, 9495, 4635).size());
    load();
}

void frmExpr2Vars::FillFieldList(QComboBox* combo, bool blnDataList) {
    combo->clear();
    if (blnDataList) combo->addItem(QString::fromLatin1(kCountRecordsItem));
    for (size_t i = 0; i < owner_.vstrAllFieldsForTable.size(); ++i) {
        const std::string kind = i < owner_.vstrAllFieldsType.size() ? owner_.vstrAllFieldsType[i] : "";
        if (blnDataList && owner_.blnReadFieldTypeFromDB && kind != "number" && kind != "currency") continue;
        combo->addItem(QString::fromStdString(owner_.vstrAllFieldsForTable[i]));
    }
    combo->setCurrentIndex(-1);
}

void frmExpr2Vars::load() {
    cmb1ColCriteria_->addItems(Texts({"equal to", "not equal to"}));
    cmb1ColCriteria_->setCurrentIndex(1);
    FillFieldList(cmb1ColDataField_, true);
    FillFieldList(cmb1ColEntryField_, false);
    FillFieldList(cmb2ColsXData_, true);
    FillFieldList(cmb2ColsYData_, true);
    for (std::string& f : vars.varFunctions)
        if (f.empty()) f = "sum";
    auto text = [](const std::string& t) { return QString::fromStdString(t); };
    if (vars.blnOneColumn) {
        ssTabVariables_->setCurrentIndex(0);
        cmb1ColEntryField_->setEditText(text(vars.varFields[0]));
        cmb1ColDataField_->setEditText(text(vars.varFields[1]));
        const auto alias = ReadAliasesForFieldEntries(owner_, {vars.varEntries[0]}, vars.varFields[0], false);
        cmb1ColEntryText_->setEditText(text(alias && !alias->empty() ? alias->front() : vars.varEntries[0]));
        if (vars.varCriteria[0].empty()) vars.varCriteria[0] = "=";
        if (vars.varCriteria[0] == "=") cmb1ColCriteria_->setCurrentIndex(0);
        if (vars.varCriteria[0] == "<>") cmb1ColCriteria_->setCurrentIndex(1);
        if (vars.varCriteria[1].empty()) vars.varCriteria[1] = "<>";
        if (lowerCase(vars.varFunctions[0]) == "count")
            cmb1ColDataField_->setEditText(QString::fromLatin1(kCountRecordsItem));
    } else {
        ssTabVariables_->setCurrentIndex(1);
        QComboBox* lists[] = {cmb2ColsXData_, cmb2ColsYData_};
        for (int v = 0; v < 2; ++v)
            lists[v]->setEditText(lowerCase(vars.varFunctions[v]) == "count" ? QString::fromLatin1(kCountRecordsItem)
                                                                             : text(vars.varFields[v]));
        if (vars.lngFormula == 0) opt2ColsTotal_->setChecked(true);
        if (vars.lngFormula == 1) opt2ColsRemainder_->setChecked(true);
    }
    if (IsLaterVersion(vars)) {
        ShowMessage(
            "The slicing information was made by a later version of the software, and will be corrupted if "
            "opened.");
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    loaded_ = true;
}

bool frmExpr2Vars::StoreChoices(bool blnQuiet) {
    const QString count = QString::fromLatin1(kCountRecordsItem);
    if (ssTabVariables_->currentIndex() == 0) {
        if (cmb1ColEntryField_->currentText().isEmpty() || cmb1ColDataField_->currentText().isEmpty() ||
            cmb1ColEntryText_->currentText().isEmpty() || cmb1ColCriteria_->currentIndex() < 0) {
            if (!blnQuiet) ShowMessage("Please fill in all the required boxes");
            return false;
        }
        vars.blnOneColumn = true;
        vars.varFields[0] = cmb1ColEntryField_->currentText().toStdString();
        vars.varFields[1] = cmb1ColDataField_->currentText().toStdString();
        const std::string shown = cmb1ColEntryText_->currentText().toStdString();
        const auto entry = ReadFieldEntriesFromAliases(owner_, {shown}, vars.varFields[0], false);
        vars.varEntries[0] = vars.varEntries[1] = entry && !entry->empty() ? entry->front() : shown;
        const bool equal = cmb1ColCriteria_->currentIndex() == 0;
        vars.varCriteria[0] = equal ? "=" : "<>";
        vars.varCriteria[1] = equal ? "<>" : "=";
        const bool counting = cmb1ColDataField_->currentText() == count;
        vars.varFunctions[0] = vars.varFunctions[1] = counting ? "count" : "sum";
        if (counting) vars.varFields[1].clear();
        vars.lngFormula = 1;
        return true;
    }
    if (cmb2ColsXData_->currentText().isEmpty() || cmb2ColsYData_->currentText().isEmpty() ||
        (!opt2ColsTotal_->isChecked() && !opt2ColsRemainder_->isChecked())) {
        if (!blnQuiet)
            ShowMessage("Please fill in all the required boxes, and select the required percentage function.");
        return false;
    }
    vars.blnOneColumn = false;
    QComboBox* lists[] = {cmb2ColsXData_, cmb2ColsYData_};
    for (int v = 0; v < 2; ++v) {
        const bool counting = lists[v]->currentText() == count;
        vars.varFields[v] = counting ? "" : lists[v]->currentText().toStdString();
        vars.varFunctions[v] = counting ? "count" : "sum";
    }
    vars.lngFormula = opt2ColsRemainder_->isChecked() ? 1 : 0;
    return true;
}

void frmExpr2Vars::OkClick() {
    if (!StoreChoices(false)) return;
    blnCancelled = false;
    accept();
}

}  // namespace vg::tapline
