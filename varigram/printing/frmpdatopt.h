// The data table's print options frmPDatOpt ("Print Data"): one of four print sizes and the
// printer; OK sets the table's font to the size and prints the table through the print-job
// runner, Cancel closes the window. The size chosen is kept at once, also when the window is
// then cancelled.
#pragma once

#include <QDialog>
#include <array>

#include "runtime/basic_types.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vg {

class PrinterDevice;

class FrmPDatOpt : public QDialog {
    Q_OBJECT
public:
    FrmPDatOpt(PrinterDevice& printer, QWidget* parent = nullptr);

    // SetFontOpt: the table's font at the size of the first option chosen (the first when none is).
    void SetFontOpt();

private:
    void ShowPrinterAndSize();
    void cmdOKClick();
    void cmdsetupClick();

    PrinterDevice& printer_;
    std::array<QRadioButton*, 4> optSize_{};
    QLabel* lblprinter_ = nullptr;
    QLabel* lblport_ = nullptr;
    QLabel* lblPages_ = nullptr;
};

// Shows the data table's print options modally on the printer the print windows use.
void ShowPrintDataOptions(QWidget* parent);

}  // namespace vg
