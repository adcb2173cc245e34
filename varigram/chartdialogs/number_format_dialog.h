// The number and time format dialog: no format, a number format or a time format, each with its
// decimal places, with a description and a live sample. Its opener reads the choice back.
#pragma once

#include <QDialog>

#include "varigram/commands/number_format_command.h"

class QComboBox;
class QLabel;
class QTabWidget;

namespace vg {

class frmFormattingDialog : public QDialog {
    Q_OBJECT
public:
    frmFormattingDialog(const NumberFormatDialogSetup& setup, QWidget* parent = nullptr);

    // Shows the dialog modally; false when it was cancelled or refused its format at loading.
    bool runModal();
    bool cancelled() const { return blnCancelled_; }
    Long formatType() const { return lngFormatType_; }
    Integer decimalPlaces() const { return intDecimalPlaces_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void updateSample(QComboBox* types, QComboBox* decimals, QLabel* description, QLabel* sample);
    void decimalsChosen(QComboBox* from, QComboBox* to);
    void ok();

    NumberFormatDialogSetup setup_;
    Long lngFormatType_ = 14;
    Integer intDecimalPlaces_ = -1;
    bool blnCancelled_ = true;
    bool refused_ = false;
    QTabWidget* tabFormattingType_ = nullptr;
    QComboBox* cmbNumberFormatType_ = nullptr;
    QComboBox* cmbNumberFormatDecPlaces_ = nullptr;
    QLabel* lblNumberFmtDesc_ = nullptr;
    QLabel* lblNumberFormatSample_ = nullptr;
    QComboBox* cmbTimeFormatType_ = nullptr;
    QComboBox* cmbTimeFormatDecPlaces_ = nullptr;
    QLabel* lblTimeFmtDesc_ = nullptr;
    QLabel* lblTimeFormatSample_ = nullptr;
};

// Installs this window as the one that the number-format command shows, over the parent.
void InstallNumberFormatDialog(QWidget* parent);

}  // namespace vg
