// The report window frmTextReport: a text report made elsewhere (the chart window's trend
// report, the harmonise dialog's preview) in a text box the user can edit, and a button that
// puts the text as it stands on the clipboard. Each use makes a window of its own.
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

    // Set before the load: the caption ("Report" when empty) and the report, its lines ending
    // with CR LF.
    std::string strCaption;
    std::string strInitialText;

    // The load: the caption and the report into the window, the text cursor at the start. The
    // caller may then change the text box's font.
    void FormLoad();
    QPlainTextEdit* txtReport() const { return txtReport_; }

    // Loads the window and shows it modally; nothing is shown in an unattended run.
    void ShowReport();

    // The text as it stands, each line ending as the report's do (CR LF).
    std::string ReportText() const;

private:
    void cmdCopyClick();

    QPlainTextEdit* txtReport_ = nullptr;
    QPushButton* cmdCopy_ = nullptr;
    QPushButton* OKButton_ = nullptr;
};

}  // namespace vg
