// The question window about a missing data file: use the file of the same name found in
// another folder, search for the file, go on without it, or cancel; "&Options ..." edits the
// standing rules, which may then answer at once.
#pragma once

#include <QDialog>
#include <string>

#include "lookout/logic/check.h"

class QLabel;
class QPushButton;

namespace vg::lookout {

class FrmMsgBox : public QDialog {
    Q_OBJECT

public:
    explicit FrmMsgBox(const CheckTexts& texts, QWidget* owner = nullptr);

    // Shows the window modally -> a MissingFileAnswer (0 when closed or cancelled).
    int ShowMsgBox(const std::string& missingFile, const std::string& foundFile);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void done(int result) override;

private:
    void answer(int code);
    void showRules();
    bool pressAccessKey(int key);
    void layOut(bool withFoundFile);
    void applyPresetAnswer(int action, int buttonNumber);

    CheckTexts texts_;
    std::string foundFile_;  // kept for the rules applied again after "&Options ..."
    int answer_ = 0;
    QLabel* imgIcon_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QPushButton* cmdUseFoundFile_ = nullptr;
    QPushButton* cmdSearchForFile_ = nullptr;
    QPushButton* cmdDoNotSearch_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdOptions_ = nullptr;
};

}  // namespace vg::lookout
