// The run window of the multiple web page builder: it runs the main program for each chart
// file of its list in turn, shows which file of how many is in hand, and stops before the
// next file when Cancel is pressed, a run cannot start or the user stops waiting for one; the
// files whose runs failed are told at the end.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vg {

// What the runs use of the desktop; tests put their own in place.
struct WebloomRunServices {
    // Seconds on a clock that only goes forward (the wait question's clock).
    std::function<double()> clock;
    // Empties the desktop's clipboard before the first file of a clipboard run.
    std::function<void()> clearClipboard;
};

// The desktop's: the monotonic clock and the desktop's clipboard.
WebloomRunServices DesktopRunServices();

class frmVarigramHTML : public QDialog {
    Q_OBJECT
public:
    explicit frmVarigramHTML(QWidget* parent = nullptr);

    // Set before the window is shown.
    std::vector<std::string> strVarigramFiles;
    std::string strProgram;  // the main program, as the file association names it
    bool blnUpdateAndSaveVarigramFiles = false;
    bool blnAddToClipboard = false;
    bool blnOnlyAddToClipboard = false;
    WebloomRunServices services = DesktopRunServices();

    bool blnCancelled = false;

    // The captions and the bar for the list; the runs start when the window is first shown.
    void Load();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void runFiles();
    void cancelClicked();

    bool activated_ = false;
    bool running_ = false;
    QLabel* lblCaption_ = nullptr;
    QLabel* lblCurrent_ = nullptr;
    QLabel* lblProgress_ = nullptr;
    QPushButton* CancelButton_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
};

// Seconds since the program started, on the monotonic clock.
double MonotonicSeconds();

// The desktop's clipboard made empty; a clipboard that cannot be reached is left as it is.
void ClearDesktopClipboard();

}  // namespace vg
