// The update checker's one window: the schedule options, a check on demand or (minimised, at
// the main program's start) on schedule with its report, and the newer installers it found,
// which the user opens in the desktop's browser.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell/open_document.h"
#include "runtime/basic_types.h"
#include "updater/logic/update_check.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vg {

// What the window uses of the world; tests put their own in place.
struct UpdaterServices {
    std::function<double()> clock;       // seconds on a clock that only goes forward
    std::function<Date()> now;           // the local date and time
    std::unique_ptr<PageReader> reader;  // the download page over HTTP
    DocumentOpener opener;               // the desktop's browser for the page of updates
    std::function<void()> endProgram;    // the program's end (the event loop stops)
};

// The desktop's: the monotonic clock, the local time, the page read over HTTP, the desktop's
// browser and the end of Qt's event loop.
UpdaterServices DesktopUpdaterServices();

// The program's watch of the desktop's opener: a page of updates that nothing could open is
// told in a box.
void InstallUpdaterOpenerWatch();

// The program's teller of the user's settings that could not be written: a box, once in the run.
void InstallUpdaterSettingsWriteTeller();

class Form1 : public QDialog {
    Q_OBJECT
public:
    explicit Form1(std::vector<std::string> arguments, QWidget* parent = nullptr);
    ~Form1() override;

    UpdaterServices services = DesktopUpdaterServices();

    // Loads the options; false when an automatic start is not due and the program ends at once.
    bool FormLoad();
    // Whether the window runs on schedule (and is to be shown minimised).
    bool AutoRun() const { return blnAutoRun; }
    // Whether the window has ended the program.
    bool Ended() const { return ended_; }

    void Report(const std::string& text, bool lineBreak);

    void cmdCheckNow_Click();
    void cmdShowUpdates_Click();
    void cmdCancel_Click();
    void cmdOK_Click();

    bool blnCancel = false;
    bool blnBusy = false;
    bool blnAutoRun = false;
    bool blnLoading = false;
    bool blnResizedOnce = false;
    int lngErrorNumber = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    class Ports;

    void build();
    void FillDayList();
    bool SaveOptions();
    void windowResized();
    void unload();

    std::vector<std::string> arguments_;
    Long dayListFrequency_ = -1;
    std::vector<PageLink> foundLinks_;
    std::string foundAddress_;
    bool ended_ = false;
    bool unloading_ = false;

    QCheckBox* chkAutoUpdate_ = nullptr;
    QFrame* Frame1_ = nullptr;
    QRadioButton* optFreq_[3] = {};
    QComboBox* cmbDay_ = nullptr;
    QComboBox* cmbHour_ = nullptr;
    QLabel* lblLastRun_ = nullptr;
    QPushButton* cmdCheckNow_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdShowUpdates_ = nullptr;
    QPlainTextEdit* txtReporting_ = nullptr;
};

// The local date and time now.
Date LocalDateTimeNow();

}  // namespace vg
