// The print-job runner's window frmcanprint ("Printing"): it names the chart and the job, runs
// the job once when it is first shown, shows the page being printed, and offers Cancel; it
// closes itself when the job has ended.
#pragma once

#include <QDialog>
#include <QString>

#include "runtime/basic_types.h"
#include "varigram/printing/logic/print_job_runner.h"

class QLabel;
class QPushButton;

namespace vg {

class FrmCanPrint : public QDialog, public PrintRunnerWindow {
    Q_OBJECT
public:
    FrmCanPrint(Integer jobType, PrinterDevice& printer, QWidget* parent = nullptr);

    // "ok" until Cancel is pressed, then "stop".
    const QString& tag() const { return tag_; }

    void ShowPage(const std::string& text) override;
    void ShowDetail(const std::string& text) override;
    void Refresh() override;
    void LetMessagesRun() override;
    bool GoesOn() const override { return tag_ == QLatin1String("ok"); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void firstActivation();
    void cmdCanClick() { tag_ = QStringLiteral("stop"); }

    Integer jobType_;
    PrinterDevice& printer_;
    QString tag_ = QStringLiteral("ok");
    bool started_ = false;
    bool running_ = false;
    QPushButton* cmdCan_;
    QLabel* lblName_;
    QLabel* lblprinting_;
    QLabel* lblPage_;
    QLabel* lblbit_;
};

// Shows the runner modally for the job in the print settings, on the printer the print windows
// use: it prints the job and returns when the job has ended.
void ShowPrintJobRunner(QWidget* parent);

}  // namespace vg
