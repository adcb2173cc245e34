// The percentage window "Percentage Calculation": how the two variables X and Y of a percentage
// slicing are read, from one column split by an identifying entry or from two columns, and
// whether Y is the total or the remainder.
#pragma once

#include <QDialog>
#include <QImage>
#include <string>

#include "runtime/basic_types.h"
#include "tapline/slicing/collation.h"
#include "tapline/slicing/slicing_settings.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

inline constexpr const char* kCountRecordsItem = "(count the number of records)";

// The example tables the window illustrates its percentage with (one column split by the entry
// AAA; two columns AAA and BBB), on a strip of one colour with braces of another.
inline constexpr int kOneColumnExampleWidth = 150;
inline constexpr int kTwoColumnsExampleWidth = 170;
QImage OneColumnExamplePicture(const QColor& strip, const QColor& brace);
QImage TwoColumnsExamplePicture(const QColor& strip, const QColor& brace);

// Whether the choices are of a later version than this window knows (after defaults for empty
// functions and criteria were filled in).
bool IsLaterVersion(const Expr2VarsSettings& c);

class frmExpr2Vars : public QDialog {
    Q_OBJECT
public:
    // The slicing settings give the table's fields and the alias tables. The window's variables
    // are the percentage's settings: index 0 is X, index 1 is Y.
    frmExpr2Vars(SlicingSettings& owner, Expr2VarsSettings choices, QWidget* parent = nullptr);

    Expr2VarsSettings vars;
    bool blnCancelled = true;
    // The table whose entries "&Read Available Values" offers (the slicing's own when empty).
    std::string strTableForEntries;
    // False when the handed-in choices were refused as of a later version (the window then
    // closes at once when shown).
    bool loaded() const { return loaded_; }

    bool StoreChoices(bool blnQuiet);
    void OkClick();
    // The description of the percentage; from the controls it is empty (and the example cleared)
    // while they are incomplete; with the example the illustration's figures are filled in.
    std::string GetDescription(bool blnFromControls, bool blnAbbreviated, bool blnShowExample);
    // The entries of the identifying field, under the slicing's drill-downs, into the entry list.
    void ReadAvailableValuesClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillFieldList(QComboBox* combo, bool blnDataList);
    void load();
    void buildIllustrations(QWidget* one, QWidget* two);
    void prepareIllustrations();
    void showExample();
    void refreshDescription();

    SlicingSettings& owner_;
    bool loaded_ = false;
    QTabWidget* ssTabVariables_;
    QComboBox *cmb1ColEntryField_, *cmb1ColCriteria_, *cmb1ColEntryText_, *cmb1ColDataField_;
    QComboBox *cmb2ColsXData_, *cmb2ColsYData_;
    QRadioButton *opt2ColsTotal_, *opt2ColsRemainder_;
    QLabel *img1FieldIllustration_, *img2FieldsIllustration_, *lblDescription_;
    QLabel *lbl1AAA_, *lbl1Remainder_, *lbl1Numerator_, *lbl1Denominator_;
    QLabel *lbl2AAA_, *lbl2BBB_, *lbl2Numerator_, *lbl2DenominatorX_, *lbl2DenominatorCentre_, *lbl2DenominatorY_;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
