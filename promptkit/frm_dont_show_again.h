// The message window: a message with an optional picture, a row of buttons, an optional
// "&Don't Show This Screen Again" tick whose answer is remembered in the settings, and an
// optional timed answer.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace vg::promptkit {

class FrmDontShowAgain : public QDialog {
    Q_OBJECT

public:
    // appExeName: the settings application under which ticked answers are remembered;
    // empty means the running program's internal name.
    explicit FrmDontShowAgain(QWidget* owner = nullptr, const std::string& appExeName = {});
    ~FrmDontShowAgain() override;

    // Public members, in their declared order; the caller sets what it needs before the show.
    int32_t intImageToUse = 0;    // 0 none, 1 exclamation, 2 information, 3 question, 4 stop
    int32_t intButtonsToUse = 0;  // 0 OK; 1 OK Cancel; 2 Yes No; 3 Yes No Cancel; 4 own texts
    int16_t intDefaultButton = 1;
    int16_t intCancelButtonForOthers = 0;                   // set by the window for sets 0 to 3
    std::vector<std::string> vArrayTextForOthers_0Ignored;  // set 4: texts 1..n; element 0 ignored
    std::string strMessage;
    std::string strCaption = "Message";
    std::string strAppEXENameToUse;
    std::string strRegistryIDString;  // settings key of this notice; empty: no tick
    int32_t lngTimerInMilliseconds_Max65535 = 0;
    bool blnTimerUsesDefaultTRUE_CancelFALSE = false;
    int32_t intButtonPressed = 0;         // result
    bool blnDontShowAgainChosen = false;  // result

    // Shows the window modally (or answers from the remembered answer) -> intButtonPressed.
    int32_t ShowMessageBoxForGeneral();
    int32_t ShowMessageBoxUsingDefaults(const std::string& strMessage_Local, int32_t intImageToUse_Local,
                                        int32_t intButtonsToUse_Local, const std::string& strCaption_Local,
                                        const std::string& strRegistryIDString_Local, int intDefaultButton_Local);

    // Button i (1 to n) of the window as shown; nullptr outside.
    QPushButton* button(int index) const;
    int buttonCount() const;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void done(int result) override;

private:
    void loadWindow();
    std::vector<std::string> buttonTexts();
    void startTimedAnswer();
    void pressButton(int index);
    void closeFromCode();
    void closeBoxPressed();
    void focusDefaultButton();
    bool pressAccessKey(const QString& character);
    void applyPresetAnswer(int action, int button, bool tick);

    QLabel* picToAppear_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QCheckBox* chkDontShowAgain_ = nullptr;
    QPushButton* cmdButtonTemplate_ = nullptr;
    QTimer* timer1_ = nullptr;
    std::vector<QPushButton*> buttons_;  // buttons 1..n at 0..n-1
    int timedAnswer_ = 0;
    bool timedOut_ = false;
};

}  // namespace vg::promptkit

#pragma GCC visibility pop
