// The percentage window "Percentage Calculation": how the two variables X and Y of a percentage
// slicing are read, from one column split by an identifying entry or from two columns, and
// whether Y is the total or the remainder.
#pragma once

#include <QDialog>
#include <string>

#include "runtime/basic_types.h"
#include "tapline/slicing/slicing_settings.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

inline constexpr const char* kCountRecordsItem = "(count the number of records)";

// The window's variables; index 0 is X, index 1 is Y.
struct Expr2VarsChoices {
    bool blnOneColumn = true;
    std::string varFields[2];
    std::string varEntries[2];
    std::string varCriteria[2];
    std::string varFunctions[2];
    Long lngFormula = 1;
};

// Whether the choices are of a later version than this window knows (after defaults for empty
// functions and criteria were filled in).
bool IsLaterVersion(const Expr2VarsChoices& c);

class frmExpr2Vars : public QDialog {
    Q_OBJECT
public:
    // The slicing settings give the table's fields and the alias tables.
    frmExpr2Vars(const SlicingSettings& owner, Expr2VarsChoices choices, QWidget* parent = nullptr);

    Expr2VarsChoices vars;
    bool blnCancelled = true;
    // False when the handed-in choices were refused as of a later version (the window then
    // closes at once when shown).
    bool loaded() const { return loaded_; }

    bool StoreChoices(bool blnQuiet);
    void OkClick();

private:
    void FillFieldList(QComboBox* combo, bool blnDataList);
    void load();

    const SlicingSettings& owner_;
    bool loaded_ = false;
    QTabWidget* ssTabVariables_;
    QComboBox *cmb1ColEntryField_, *cmb1ColCriteria_, *cmb1ColEntryText_, *cmb1ColDataField_;
    QComboBox *cmb2ColsXData_, *cmb2ColsYData_;
    QRadioButton *opt2ColsTotal_, *opt2ColsRemainder_;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
