// The dialog of the standing rules for a missing data file.
#pragma once

#include <QDialog>

#include "lookout/logic/check.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace vg::lookout {

class FrmFileNotFoundOptions : public QDialog {
    Q_OBJECT

public:
    explicit FrmFileNotFoundOptions(const CheckTexts& texts, QWidget* owner = nullptr);

    // Shows the rules modally; OK stores them -> false when the user cancelled.
    bool ShowOptions();

protected:
    void done(int result) override;

private:
    void showRules();
    void storeRules();
    void enableTicks();
    void applyPresetAnswer(int action, int buttonNumber);

    CheckTexts texts_;
    QRadioButton* optAlwaysAsk_ = nullptr;
    QRadioButton* optUseRules_ = nullptr;
    QCheckBox* chkAutoSameName_ = nullptr;
    QCheckBox* chkNoSameNameIgnore_ = nullptr;
    QLabel* lblNote_ = nullptr;
};

}  // namespace vg::lookout
