// The progress window of a batch run over a list of chart files: what is being done, which file
// of how many, its name, a bar, and a Cancel button that stops the run before the next file.
// The window decides nothing: the batch run writes into it and asks it whether to stop.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "runtime/basic_types.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vg {

class frmWebCount : public QDialog {
    Q_OBJECT
public:
    explicit frmWebCount(QWidget* parent = nullptr);

    // Public fields, set before the window is shown.
    bool blnCancelled = false;
    Integer intNumberOfFiles = 0;
    std::string strCaption = "Making image files (web page and/or Microchart) for the following Varigram file:";

    // Load: the caption, empty count and file, the bar from 0 to the number of files at 0.
    void Load();
    // File number of the total is in hand: the count, the bar and the file's name, painted at once.
    void ShowFile(Integer number, const std::string& file);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void cancelClicked();

    QLabel* lblCaption_ = nullptr;
    QLabel* lblProgress_ = nullptr;
    QLabel* lblCurrent_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QPushButton* CancelButton_ = nullptr;
};

// Seconds on a clock that only goes forward.
using ProgressClock = std::function<double()>;

// The batch run's use of the window, for the progress port of a run that someone sees. The window
// comes once the run has lasted showAfterSeconds, at the next file begun: a run that ends sooner
// does without it (and without its Cancel button, which it would not have had time to press).
class BatchProgressWindow {
public:
    explicit BatchProgressWindow(double showAfterSeconds = 0, ProgressClock clock = {});
    ~BatchProgressWindow();

    void Show(Integer total, const std::string& caption);
    void Update(Integer done, Integer total, const std::string& file);
    bool Cancelled() const;
    void Close();
    frmWebCount* window() const { return window_.get(); }

private:
    void open(Integer total);

    double showAfterSeconds_;
    ProgressClock clock_;
    double shownAt_ = 0;  // on the clock, when the run asked for the window
    std::string caption_;
    std::unique_ptr<frmWebCount> window_;
};

}  // namespace vg
