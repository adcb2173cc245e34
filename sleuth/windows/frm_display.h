// The diagnosis report window: the report of the chart held, which the user can copy, make again
// from the first place, or make again with other options.
#pragma once

#include <QDialog>

#include "sleuth/logic/sleuth_show.h"

class QPlainTextEdit;
class QPushButton;

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::sleuth {

class FrmDisplay : public QDialog {
    Q_OBJECT
public:
    explicit FrmDisplay(DiagnosisSession& session, QWidget* owner = nullptr);

    // Makes the report again and shows it from its start.
    void GetDiagnosis();

private:
    void copyToClipboard();
    void diagnoseFromStart();
    void showOptions();

    DiagnosisSession& clsD_;
    QPlainTextEdit* txtDiagnose_ = nullptr;
};

// Show's window: the report window, modal, with the add-on's boxes going through the program's
// message boxes.
void ShowReportWindow(DiagnosisSession& session);

}  // namespace vg::sleuth

#pragma GCC visibility pop
