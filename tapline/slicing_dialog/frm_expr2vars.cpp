/*
 * Lets the user define a percentage from one column split by an entry or from two columns, and
 * keeps the choice in vars. The constructor builds the controls, load() fills them from vars, and
 * from then on each change goes through refreshDescription, which stores the boxes back into vars
 * and redraws the description and the worked example. The loaded_ flag holds this back until the
 * boxes show the given choices. The field lists come from the owner's settings, whose Bug field
 * also carries the result of reading entries.
 */
#include "tapline/slicing_dialog/frm_expr2vars.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/lacquer/skin.h"
#include "promptkit/procs.h"
#include "shared/windows/escape_button.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/source_schema.h"
#include "tapline/slicing_dialog/slicing_layout.h"
#include "tapline/slicing_dialog/slicing_message.h"

namespace vg::tapline {

namespace {

std::string lowerCase(std::string text) {
    // The cast is needed because tolower is undefined for negative values, which a plain char can
    // have for letters outside ASCII.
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

// True when the choices hold something this window has no control for. In one column both entries
// must be equal, the criteria must be "=" and "<>" in either order, the functions must match and
// the formula must be 1. For example, the criteria "=" and ">" give true. An empty function or
// criterion also gives true, so load() fills in the defaults before it asks.
bool IsLaterVersion(const Expr2VarsSettings& c) {
    if (c.oneColumn)
        return c.entries[1] != c.entries[0] || !isCriterion(c.criteria[0]) || !isCriterion(c.criteria[1]) ||
               c.criteria[0] == c.criteria[1] || lowerCase(c.functions[0]) != lowerCase(c.functions[1]) ||
               !isFunction(c.functions[0]) || c.formula != 1;
    // With two columns the entries and criteria play no part; each function is tested by itself,
    // and the formula may be the total (0) or the remainder (1).
    return !isFunction(c.functions[0]) || !isFunction(c.functions[1]) || (c.formula != 0 && c.formula != 1);
}

// The settings are kept by reference, so they must outlive the window. The choices are its own
// copy.
frmExpr2Vars::frmExpr2Vars(SlicingSettings& owner, Expr2VarsSettings choices, QWidget* parent)
    : QDialog(parent), vars(std::move(choices)), owner_(owner) {
    setObjectName(QStringLiteral("frmExpr2Vars"));
    setWindowTitle(QStringLiteral("Percentage Calculation"));
    setFont(DesignFont());
    label(this, "Label1", "Please select the tab which describes how the source data is arranged:", 120, 120);
    ssTabVariables_ = PlaceControl(new QTabWidget, this, "ssTabVariables", 120, 420, 9255, 4500);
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
    auto* fill = PlaceControl(new QPushButton(QStringLiteral("&Read Available Values")), one, "cmd1ColFillList", 5880,
                              960, 3135, 315);
    connect(fill, &QPushButton::clicked, this, &frmExpr2Vars::ReadAvailableValuesClick);
    auto* label4 = label(one, "Label4", "The Column/Field containing the &data is:", 120, 1500);
    cmb1ColDataField_ = list(one, "cmb1ColDataField", 4200, 1440, 4815, true);
    auto* label5 = label(two, "Label5", "The Column/Field containing the main &data for the percentages is:", 120, 180);
    cmb2ColsXData_ = list(two, "cmb2ColsXData", 5160, 120, 3135, true);
    label(two, "Label16", "(X)", 8400, 180);
    auto* label6 = label(two, "Label6", "The Column/Field &containing either the total or the remainder is:", 120, 600);
    cmb2ColsYData_ = list(two, "cmb2ColsYData", 5160, 540, 3135, true);
    label(two, "Label17", "(Y)", 8400, 600);
    label(two, "Label8", "This is the:", 120, 1080);
    // A buddy receives the focus when the letter marked with & in its label is pressed. The label
    // of the entry leads to the text box, not to the list with the comparison.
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
    label(this, "Label18", "The description will therefore be:", 120, 5040);
    lblDescription_ = PlaceControl(new QLabel, this, "lblDescription", 3000, 5040, 6375, 480);
    lblDescription_->setWordWrap(true);
    lblDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* ok = PlaceControl(new QPushButton(QStringLiteral("&OK")), this, "OKButton", 6720, 5625, 1215, 375);
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel")), this, "CancelButton", 8160, 5625, 1215, 375);
    connect(ok, &QPushButton::clicked, this, &frmExpr2Vars::OkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ok->setDefault(true);
    SetEscapeButton(this, cancel);
    // Has to come before load(), which draws the pictures into labels made here and centres the
    // figures on them.
    buildIllustrations(one, two);
    setFixedSize(TwipsRect(0, 0, 9495, 6120).size());
    // The signals are connected after this call, so that filling the boxes does not set off a
    // refresh for each of them.
    load();
    // The description follows every change of the choices.
    for (QComboBox* c :
         {cmb1ColEntryField_, cmb1ColCriteria_, cmb1ColEntryText_, cmb1ColDataField_, cmb2ColsXData_, cmb2ColsYData_})
        connect(c, &QComboBox::currentTextChanged, this, &frmExpr2Vars::refreshDescription);
    for (QRadioButton* o : {opt2ColsTotal_, opt2ColsRemainder_})
        connect(o, &QRadioButton::clicked, this, &frmExpr2Vars::refreshDescription);
    connect(ssTabVariables_, &QTabWidget::currentChanged, this, [this] {
        refreshDescription();
        lacquer::SkinNow(*this);
    });
    // The filter sits on the line edit inside the editable box, since that is the widget that
    // receives the keys and the double click.
    cmb1ColEntryField_->lineEdit()->installEventFilter(this);
}

// The data lists start with the item for counting records. If field kinds are read from the
// database, they then offer only number and currency fields; otherwise every field is listed.
void frmExpr2Vars::FillFieldList(QComboBox* combo, bool blnDataList) {
    combo->clear();
    if (blnDataList) combo->addItem(QString::fromLatin1(kCountRecordsItem));
    for (size_t i = 0; i < owner_.vstrAllFieldsForTable.size(); ++i) {
        // The list of kinds may be shorter than the list of names. A field without a kind counts
        // as "", so a data list that filters by kind leaves it out.
        const std::string kind = i < owner_.vstrAllFieldsType.size() ? owner_.vstrAllFieldsType[i] : "";
        if (blnDataList && owner_.blnReadFieldTypeFromDB && kind != "number" && kind != "currency") continue;
        combo->addItem(QString::fromStdString(owner_.vstrAllFieldsForTable[i]));
    }
    // Adding the first item to an empty box selects it. Taking the selection back leaves the box
    // blank, so StoreChoices can see that nothing was chosen.
    combo->setCurrentIndex(-1);
}

// Puts vars into the controls, filling in missing parts on the way, then either refuses the
// choices or opens the window for use.
void frmExpr2Vars::load() {
    cmb1ColCriteria_->addItems(Texts({"equal to", "not equal to"}));
    // Stays in force only when the branch below finds no known criterion, or on the unused tab
    // when the choices are for two columns.
    cmb1ColCriteria_->setCurrentIndex(1);
    FillFieldList(cmb1ColDataField_, true);
    FillFieldList(cmb1ColEntryField_, false);
    FillFieldList(cmb2ColsXData_, true);
    FillFieldList(cmb2ColsYData_, true);
    // An empty function means nothing has been chosen yet. It must become "sum" before
    // IsLaterVersion runs, which would refuse it.
    for (std::string& f : vars.functions)
        if (f.empty()) f = "sum";
    auto text = [](const std::string& t) { return QString::fromStdString(t); };
    if (vars.oneColumn) {
        ssTabVariables_->setCurrentIndex(0);
        cmb1ColEntryField_->setEditText(text(vars.fields[0]));
        cmb1ColDataField_->setEditText(text(vars.fields[1]));
        // vars holds the entry as the source has it, while the box shows its alias. When no alias
        // is found the entry itself is shown; StoreChoices makes the opposite step.
        const auto alias = ReadAliasesForFieldEntries(owner_, {vars.entries[0]}, vars.fields[0], false);
        cmb1ColEntryText_->setEditText(text(alias && !alias->empty() ? alias->front() : vars.entries[0]));
        if (vars.criteria[0].empty()) vars.criteria[0] = "=";
        if (vars.criteria[0] == "=") cmb1ColCriteria_->setCurrentIndex(0);
        if (vars.criteria[0] == "<>") cmb1ColCriteria_->setCurrentIndex(1);
        if (vars.criteria[1].empty()) vars.criteria[1] = "<>";
        // A count has no data field, so the box shows the item for counting records in place of
        // the empty field name.
        if (lowerCase(vars.functions[0]) == "count")
            cmb1ColDataField_->setEditText(QString::fromLatin1(kCountRecordsItem));
    } else {
        ssTabVariables_->setCurrentIndex(1);
        QComboBox* lists[] = {cmb2ColsXData_, cmb2ColsYData_};
        for (int v = 0; v < 2; ++v)
            lists[v]->setEditText(lowerCase(vars.functions[v]) == "count" ? QString::fromLatin1(kCountRecordsItem)
                                                                          : text(vars.fields[v]));
        if (vars.formula == 0) opt2ColsTotal_->setChecked(true);
        if (vars.formula == 1) opt2ColsRemainder_->setChecked(true);
    }
    if (IsLaterVersion(vars)) {
        ShowSlicingMessage(
            "The slicing information was made by a later version of the software, and will be corrupted if "
            "opened.");
        // This runs inside the constructor, before the window is open, when a direct reject would
        // have nothing to close. The zero timer puts it off until the event loop runs. loaded_
        // stays false, so no refresh writes the boxes into vars.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    // Must not be set earlier: refreshDescription stores the boxes into vars, and half-filled
    // boxes would overwrite the choices being loaded.
    loaded_ = true;
    prepareIllustrations();
    refreshDescription();
}

// Copies the visible tab into vars. Everything required is tested before the first assignment, so
// a false result leaves vars untouched. The quiet form runs at each change in the window, which
// means that vars can differ from the original choices even when the user cancels.
bool frmExpr2Vars::StoreChoices(bool blnQuiet) {
    const QString count = QString::fromLatin1(kCountRecordsItem);
    if (ssTabVariables_->currentIndex() == 0) {
        if (cmb1ColEntryField_->currentText().isEmpty() || cmb1ColDataField_->currentText().isEmpty() ||
            cmb1ColEntryText_->currentText().isEmpty() || cmb1ColCriteria_->currentIndex() < 0) {
            if (!blnQuiet) ShowSlicingMessage("Please fill in all the required boxes");
            return false;
        }
        vars.oneColumn = true;
        vars.fields[0] = cmb1ColEntryField_->currentText().toStdString();
        vars.fields[1] = cmb1ColDataField_->currentText().toStdString();
        const std::string shown = cmb1ColEntryText_->currentText().toStdString();
        // Turns the shown alias back into the source's entry; text without a match is taken as
        // typed. Both halves get the same entry because they differ only in the criterion.
        const auto entry = ReadFieldEntriesFromAliases(owner_, {shown}, vars.fields[0], false);
        vars.entries[0] = vars.entries[1] = entry && !entry->empty() ? entry->front() : shown;
        const bool equal = cmb1ColCriteria_->currentIndex() == 0;
        // The second criterion is the opposite of the first, so X and Y together cover both groups
        // and the formula is the remainder, X / (X + Y) * 100. With the example's sums and "equal
        // to" that is 3 / (3 + 18) * 100, about 14.3.
        vars.criteria[0] = equal ? "=" : "<>";
        vars.criteria[1] = equal ? "<>" : "=";
        const bool counting = cmb1ColDataField_->currentText() == count;
        vars.functions[0] = vars.functions[1] = counting ? "count" : "sum";
        if (counting) vars.fields[1].clear();
        vars.formula = 1;
        return true;
    }
    if (cmb2ColsXData_->currentText().isEmpty() || cmb2ColsYData_->currentText().isEmpty() ||
        (!opt2ColsTotal_->isChecked() && !opt2ColsRemainder_->isChecked())) {
        if (!blnQuiet)
            ShowSlicingMessage("Please fill in all the required boxes, and select the required percentage function.");
        return false;
    }
    // The entries and criteria of the other tab keep their old values here; nothing reads them
    // while oneColumn is false in this window.
    vars.oneColumn = false;
    QComboBox* lists[] = {cmb2ColsXData_, cmb2ColsYData_};
    for (int v = 0; v < 2; ++v) {
        const bool counting = lists[v]->currentText() == count;
        vars.fields[v] = counting ? "" : lists[v]->currentText().toStdString();
        vars.functions[v] = counting ? "count" : "sum";
    }
    // 0 divides by Y alone, 1 by X + Y. With the example's sums 6 and 15 that gives 40 for the
    // total and about 28.6 for the remainder.
    vars.formula = opt2ColsRemainder_->isChecked() ? 1 : 0;
    return true;
}

// The only place here that clears blnCancelled. Incomplete choices keep the window open after
// their message.
void frmExpr2Vars::OkClick() {
    if (!StoreChoices(false)) return;
    blnCancelled = false;
    accept();
}

namespace {

const QColor kMagenta(255, 0, 255);
const QColor kTeal(0, 128, 128);

QColor colourOf(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

void setColour(QLabel* l, const QColor& colour) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
}

void setBold(QLabel* l, bool bold) {
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

// The label with its centre at the point of the picture.
void centreOn(QLabel* l, const QLabel* picture, int x, int y) {
    // The label takes the size of its new text first, because the centring uses its width and
    // height. A picture at x 8, the point 88 and a label 10 wide give 8 + 88 - 5 = 91. A negative
    // x or y leaves that coordinate alone. Label and picture must share a parent.
    l->adjustSize();
    const int left = x < 0 ? l->x() : picture->x() + x - l->width() / 2;
    const int top = y < 0 ? l->y() : picture->y() + y - l->height() / 2;
    l->move(left, top);
}

}  // namespace

// Only creates the controls. The pictures come from prepareIllustrations and the figures from
// showExample, which also moves the labels placed at 0, 0 here.
void frmExpr2Vars::buildIllustrations(QWidget* one, QWidget* two) {
    label(one, "Label20", "The example percentage based on the entry 'AAA' would be:", 120, 1920);
    img1FieldIllustration_ = PlaceControl(new QLabel, one, "img1FieldIllustration", 120, 2160);
    lbl1AAA_ = label(one, "lbl1FieldIllustrationAAA", "", 0, 0);
    lbl1Remainder_ = label(one, "lbl1FieldIllustrationRemainder", "", 0, 0);
    lbl1Numerator_ = PlaceControl(new QLabel, one, "lbl1FieldIllustrationNumerator", 3240, 2520, 1200, 240);
    auto* bar1 = PlaceControl(new QFrame, one, "linFraction1", 3240, 2790, 1200, 15);
    lbl1Denominator_ = PlaceControl(new QLabel, one, "lbl1FieldIllustrationDenominator", 3240, 2835, 1200, 240);
    label(one, "Label19", " * 100", 4500, 2680);
    label(two, "Label24", "The example percentage based on the entry 'AAA' would be:", 120, 2100);
    img2FieldsIllustration_ = PlaceControl(new QLabel, two, "img2FieldsIllustration", 120, 2340);
    lbl2AAA_ = label(two, "lbl2FieldsIllustrationAAA", "", 0, 0);
    lbl2BBB_ = label(two, "lbl2FieldsIllustrationBBB", "", 0, 0);
    lbl2Numerator_ = PlaceControl(new QLabel, two, "lbl2FieldsIllustrationNumerator", 3600, 2700, 1500, 240);
    auto* bar2 = PlaceControl(new QFrame, two, "linFraction2", 3600, 2970, 1500, 15);
    // The denominator is made of three labels so that X, the middle and Y can have different
    // colours. Their widths of 500 each add up to the 1500 of the fraction bar above them.
    lbl2DenominatorX_ = PlaceControl(new QLabel, two, "lbl2FieldsIllustrationDenominatorX", 3600, 3015, 500, 240);
    lbl2DenominatorCentre_ =
        PlaceControl(new QLabel, two, "lbl2FieldsIllustrationDenominatorCentre", 4100, 3015, 500, 240);
    lbl2DenominatorY_ = PlaceControl(new QLabel, two, "lbl2FieldsIllustrationDenominatorY", 4600, 3015, 500, 240);
    label(two, "Label23", " * 100", 5160, 2860);
    for (QFrame* bar : {bar1, bar2}) {
        bar->setFrameShape(QFrame::HLine);
        bar->setFrameShadow(QFrame::Plain);
    }
    for (QLabel* l : {lbl1Numerator_, lbl1Denominator_, lbl2Numerator_}) l->setAlignment(Qt::AlignCenter);
    lbl2DenominatorX_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl2DenominatorCentre_->setAlignment(Qt::AlignCenter);
    lbl2DenominatorY_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void frmExpr2Vars::prepareIllustrations() {
    // The strip takes the window's colour and the braces the colour of the figures.
    const QColor back = palette().color(QPalette::Window);
    // showExample never recolours this label, so it serves here and there as the source of the
    // plain text colour.
    const QColor fore = colourOf(lbl1Denominator_);
    img1FieldIllustration_->setPixmap(QPixmap::fromImage(OneColumnExamplePicture(back, fore)));
    // The label must take the size of its picture, because showExample measures from its width.
    img1FieldIllustration_->adjustSize();
    img2FieldsIllustration_->setPixmap(QPixmap::fromImage(TwoColumnsExamplePicture(back, fore)));
    img2FieldsIllustration_->adjustSize();
    // The figures lie over the pictures and would be hidden if the picture labels were above them.
    for (QLabel* l : {lbl1AAA_, lbl1Remainder_, lbl2AAA_, lbl2BBB_}) l->raise();
}

void frmExpr2Vars::refreshDescription() {
    if (!loaded_) return;
    lblDescription_->setText(QString::fromStdString(GetDescription(true, false, true)));
}

// When asked to read from the controls and a required box is empty, it clears all the example's
// figures and returns an empty text, so no outdated example remains. Otherwise it describes vars
// as they stand.
std::string frmExpr2Vars::GetDescription(bool blnFromControls, bool blnAbbreviated, bool blnShowExample) {
    if (blnFromControls && !StoreChoices(true)) {
        for (QLabel* l : {lbl1AAA_, lbl1Remainder_, lbl1Numerator_, lbl1Denominator_, lbl2AAA_, lbl2BBB_,
                          lbl2DenominatorCentre_, lbl2DenominatorX_, lbl2DenominatorY_, lbl2Numerator_})
            l->clear();
        return {};
    }
    if (blnShowExample) showExample();
    return Expr2VarsDescription(owner_, vars, blnAbbreviated);
}

// Writes the figures for the current functions next to the braces and into the fraction. They are
// fixed results for the tables in the pictures, not values from the source.
void frmExpr2Vars::showExample() {
    const QColor plain = colourOf(lbl1Denominator_);
    const auto counting = [this](int v) { return lowerCase(vars.functions[v]) == "count"; };
    if (vars.oneColumn) {
        // AAA has 2 rows that add up to 3, the others have 4 rows that add up to 18. One function
        // is enough to ask, since both are the same with one column.
        const QString aaa = counting(0) ? QStringLiteral("2") : QStringLiteral("3");
        const QString rest = counting(0) ? QStringLiteral("4") : QStringLiteral("18");
        lbl1AAA_->setText(aaa);
        lbl1Remainder_->setText(rest);
        // "Equal to" puts AAA on top, 3 / (3 + 18); "not equal to" puts the rest there, 18 / (3 +
        // 18). Magenta marks whichever group is the numerator.
        const bool equal = vars.criteria[0] == "=";
        lbl1Numerator_->setText(equal ? aaa : rest);
        setColour(lbl1AAA_, equal ? kMagenta : plain);
        setColour(lbl1Remainder_, equal ? plain : kMagenta);
        setColour(lbl1Numerator_, kMagenta);
        lbl1Denominator_->setText(aaa + QStringLiteral(" + ") + rest);
        // The figures stand 20 pixels in from the picture's right edge, and 14 and 65 are the
        // heights of the two brace tips.
        const int right = img1FieldIllustration_->width() - 20;
        centreOn(lbl1AAA_, img1FieldIllustration_, right, 14);
        centreOn(lbl1Remainder_, img1FieldIllustration_, right, 65);
        return;
    }
    // Each column is counted or added up by its own function, so a count of 3 can stand over a sum
    // of 15.
    const QString x = counting(0) ? QStringLiteral("3") : QStringLiteral("6");
    const QString y = counting(1) ? QStringLiteral("3") : QStringLiteral("15");
    lbl2AAA_->setText(x);
    lbl2BBB_->setText(y);
    lbl2Numerator_->setText(x);
    setColour(lbl2AAA_, kMagenta);
    setColour(lbl2Numerator_, kMagenta);
    setColour(lbl2BBB_, kTeal);
    QString left, right;
    // For the total, Y stands alone in the middle label and the two outer texts stay empty, which
    // wipes what a remainder left there. Colour and weight are set in both branches because the
    // middle label changes its role.
    if (vars.formula == 0) {
        lbl2DenominatorCentre_->setText(y);
        setColour(lbl2DenominatorCentre_, kTeal);
        setBold(lbl2DenominatorCentre_, true);
    } else {
        left = x;
        right = y;
        setColour(lbl2DenominatorX_, kMagenta);
        lbl2DenominatorCentre_->setText(QStringLiteral("+"));
        setColour(lbl2DenominatorCentre_, plain);
        setBold(lbl2DenominatorCentre_, false);
        setColour(lbl2DenominatorY_, kTeal);
    }
    if (left.size() == 1) left = QStringLiteral("  ") + left;
    if (right.size() == 1) right += QStringLiteral("  ");
    lbl2DenominatorX_->setText(left);
    lbl2DenominatorY_->setText(right);
    centreOn(lbl2AAA_, img2FieldsIllustration_, 88, 80);
    centreOn(lbl2BBB_, img2FieldsIllustration_, 140, 80);
}

// Fills the entry box with up to 1000 distinct entries of the chosen field, under the current
// where clause and with aliases in place of the entries that have them.
void frmExpr2Vars::ReadAvailableValuesClick() {
    const std::string field = cmb1ColEntryField_->currentText().toStdString();
    if (field.empty()) return void(ShowSlicingMessage("Please select a field/column for the variables."));
    owner_.Bug = 0;
    RowEntries entries;
    {
        // The block ends the busy pointer before the later message or the filling of the list.
        BusyPointer busy;
        // A table given for the entries takes precedence over the owner's table.
        const std::string table = strTableForEntries.empty() ? owner_.strTable : strTableForEntries;
        const Value rows = ReadEntriesForField(owner_, table, field, 1000, MakeWhereClause(owner_), false);
        // ReadEntriesForField has already reported a data error. A field without entries also ends
        // here, silently, and the old list stays.
        if (owner_.Bug != 0) return;
        entries = FirstFieldOfRows(rows);
        // The aliases are taken only when there is one for each entry; otherwise the texts would
        // no longer match the null flags by index.
        if (const auto aliases = ReadAliasesForFieldEntries(owner_, entries.texts, field, false);
            aliases && aliases->size() == entries.texts.size())
            entries.texts = *aliases;
    }
    // Reached with Bug set only when looking up the aliases failed, as a failed read of the
    // entries has already returned.
    if (owner_.Bug != 0) return void(ShowSlicingMessage("Error reading list ofvalues"));
    cmb1ColEntryText_->clear();
    // Null entries are left out, since an empty text could not be told from them. The first item
    // added to the cleared box becomes its current text, and the description follows it.
    for (size_t i = 0; i < entries.texts.size(); ++i)
        if (!entries.nulls[i]) cmb1ColEntryText_->addItem(QString::fromStdString(entries.texts[i]));
    cmb1ColEntryText_->setFocus();
}

bool frmExpr2Vars::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmb1ColEntryField_->lineEdit()) {
        const bool enter =
            event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                                  static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        // Returning true keeps Enter from reaching the window, where it would press the default OK
        // button. A double click in the field reads the values in the same way.
        if (enter || event->type() == QEvent::MouseButtonDblClick) {
            ReadAvailableValuesClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vg::tapline
