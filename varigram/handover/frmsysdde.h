// The hand-over window of a second start: caption "Talking with Varigram ...", a message line
// and "Cancel", shown while the second start talks with the running copy.
#pragma once

#include <QWidget>

#include "varigram/handover/logic/handover_client.h"

class QLabel;
class QPushButton;

namespace vg {

class FrmSysDde : public QWidget, public HandOverWindow {
    Q_OBJECT
public:
    explicit FrmSysDde(QWidget* parent = nullptr);

    void SetMessage(const std::string& text) override;
    bool CancelPressed() override { return blnCancelPressed; }
    void ProcessEvents() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc presses Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lblMessage_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    bool blnCancelPressed = false;
};

}  // namespace vg
