// The report window frmTextReport: a title, a report in a read-only multi-line text box and a
// Copy button that puts the report on the clipboard. Shown modally.
#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace vg {

class FrmTextReport : public QDialog {
    Q_OBJECT
public:
    explicit FrmTextReport(QWidget* owner = nullptr);

    // Set before the show; an empty title shows "Report".
    std::string strTitle;
    std::string strReport;

    // Shows the report modally; nothing is shown in an unattended run.
    void ShowReport();

private:
    QPlainTextEdit* txtReport_ = nullptr;
    QPushButton* cmdCopy_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

}  // namespace vg
