// The scaling dialog: the lower and upper bound of one chart part's scale, each automatic or typed.
#pragma once

#include <QDialog>

#include "runtime/basic_types.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vg {

class frmscaling : public QDialog {
    Q_OBJECT
public:
    // part: 0 the data chart, 1 the range chart; noUndo: OK records no undo step.
    frmscaling(Integer part, bool noUndo, QWidget* parent = nullptr);

    // True from the opening until an OK succeeds.
    bool cancelled() const { return blnCancelled_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void boundEdited(QLineEdit* box, QCheckBox* autoBox);
    void autoClicked(QCheckBox* autoBox, QLineEdit* box);
    void ok();

    Integer intChartPart_ = 0;
    bool blnNoUndo_ = false;
    bool blnCancelled_ = true;
    QLabel* lblinfo_ = nullptr;
    QCheckBox* chkLower_ = nullptr;
    QCheckBox* chkUpper_ = nullptr;
    QLineEdit* txtlower_ = nullptr;
    QLineEdit* txtupper_ = nullptr;
};

}  // namespace vg
