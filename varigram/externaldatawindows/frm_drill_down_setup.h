// The window "Drill Down Setup": the working chart's drill-down statement, its replacement text
// and what replaces it, checked and stored on OK as one undo step.
#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace vg {

struct DrillDownSetupForm;

class frmDrillDownSetup : public QDialog {
public:
    explicit frmDrillDownSetup(QWidget* parent = nullptr);

private:
    DrillDownSetupForm form() const;
    void save(bool clearing);
    void viewSample();
    void clearSettings();

    QPlainTextEdit* txtSQL_ = nullptr;
    QLineEdit* txtReplacementText_ = nullptr;
    QRadioButton *optLabel_ = nullptr, *optComment_ = nullptr;
};

// The notice of settings cleared before, then the dialog, modally.
void ShowDrillDownSetupWindow();

}  // namespace vg
