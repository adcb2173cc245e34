// The chart type dialog: the chart type with its options, the bounds for the control limits and
// the setting that offers trend limits.
#pragma once

#include <QDialog>
#include <map>

#include "runtime/basic_types.h"

// Forward declarations are enough here because the class holds nothing but pointers to these
// widgets; code that calls into them has to include the Qt headers itself.
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vg {

class frmcharttype : public QDialog {
    Q_OBJECT
public:
    explicit frmcharttype(QWidget* parent = nullptr);

    // Answers 0, the initial value, for as long as nothing has been stored in intNewCType_.
    Integer chosenType() const { return intNewCType_; }

protected:
    // Qt calls this for objects on which the dialog was installed as event filter; answering true
    // keeps the event from the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void load();
    void typeClicked(int index);
    void enableOptionGroup(int group, bool enabled);
    void percentClicked();
    void subgroupMedianClicked();
    void subgroupSdClicked();
    void ok();

    Integer intNewCType_ = 0;
    bool blnNewMedFlag_ = false;
    bool blnNewPercent_ = false;

    QGroupBox* fratype_ = nullptr;
    // Look buttons up with find or at: operator[] with a number that has no button would insert a
    // null pointer under it.
    std::map<int, QRadioButton*> opttype_;
    QButtonGroup* typeGroup_ = nullptr;
    QWidget* picmam_ = nullptr;
    QRadioButton* optmam_[2] = {};
    QCheckBox* chkpercent_ = nullptr;
    QLabel* lblnpi_ = nullptr;
    QLineEdit* txtnpi_ = nullptr;
    QLabel* lblcu_ = nullptr;
    QLineEdit* txtcu_ = nullptr;
    QGroupBox* framri_ = nullptr;
    QLabel* lblsgpcl_ = nullptr;
    QRadioButton* optsgpmam_[2] = {};
    QCheckBox* chksgpsd_ = nullptr;
    QLabel* lblmri1_ = nullptr;
    QLineEdit* txtmri1_ = nullptr;
    QLabel* lblmri2_ = nullptr;
    QLineEdit* txtmri2_ = nullptr;
    QLineEdit* txtMax_ = nullptr;
    QLineEdit* txtMin_ = nullptr;
    QCheckBox* chkAllowTrend_ = nullptr;
    QPushButton* cmdok_ = nullptr;
    QPushButton* cmdcan_ = nullptr;
};

}  // namespace vg
