// The system boxes on Qt's standard dialogs. Without a QApplication (a tool run without
// windows) nothing can be shown: the message goes to standard error and the box answers
// with its default button, so that no run ever waits.
#include "promptkit/system_boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <cstdio>
#include <map>
#include <vector>

#include "promptkit/box_answering.h"
#include "promptkit/label_text.h"
#include "promptkit/logic/msgbox_flags.h"
#include "shared/windows/design_layout.h"

namespace vg::promptkit {

namespace {

bool applicationShowsWindows() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

struct SystemButton {
    QMessageBox::StandardButton button;
    int16_t answer;
};

std::vector<SystemButton> systemButtons(int32_t flags) {
    switch (flags & 7) {
        case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        case vbAbortRetryIgnore:
            return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        case vbYesNoCancel:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        default: return {{QMessageBox::Ok, vbOK}};
    }
}

// The system box's default: the button the default-button field names, the first when
// the set has fewer buttons.
size_t systemDefaultIndex(int32_t flags, size_t count) {
    const size_t wanted = static_cast<size_t>((flags & 768) / 256);
    return wanted < count ? wanted : 0;
}

QMessageBox::Icon systemIcon(int32_t flags) {
    switch (flags & 112) {
        case vbCritical: return QMessageBox::Critical;
        case vbQuestion: return QMessageBox::Question;
        case vbExclamation: return QMessageBox::Warning;
        case vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// The answer of Escape and of the close box: Cancel where offered, OK alone, else none:
// Yes/No and Abort/Retry/Ignore wait for one of their buttons.
std::optional<int16_t> systemCancelAnswer(int32_t flags) {
    switch (flags & 7) {
        case vbOKCancel:
        case vbYesNoCancel:
        case vbRetryCancel: return vbCancel;
        case vbAbortRetryIgnore:
        case vbYesNo: return std::nullopt;
        default: return vbOK;
    }
}

// Qt's box takes a No or Abort button as the answer of Escape and of the close box when
// it is given none; a box without a cancel answer refuses both.
class SystemMessageWindow : public QMessageBox {
public:
    SystemMessageWindow(Icon icon, const QString& title, const QString& text, bool refusesCancel)
        : QMessageBox(icon, title, text, QMessageBox::NoButton, QApplication::activeWindow()),
          refusesCancel_(refusesCancel) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (refusesCancel_ && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (refusesCancel_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

private:
    bool refusesCancel_;
};

}  // namespace

int16_t systemMessageBox(const std::string& prompt, int32_t flags, const std::string& title,
                         const std::optional<std::string>& /*helpFile*/, const std::optional<int32_t>& /*context*/) {
    const std::vector<SystemButton> buttons = systemButtons(flags);
    const size_t defaultIndex = systemDefaultIndex(flags, buttons.size());
    if (!applicationShowsWindows()) {
        std::fprintf(stderr, "%s%s%s\n", title.c_str(), title.empty() ? "" : ": ", prompt.c_str());
        return buttons[defaultIndex].answer;
    }

    const std::optional<int16_t> cancel = systemCancelAnswer(flags);
    SystemMessageWindow box(systemIcon(flags), toQString(title), toDisplayText(prompt), !cancel);
    box.setObjectName(QStringLiteral("systemMessageBox"));
    box.setTextFormat(Qt::PlainText);
    // At least as wide as the title, which the frame would otherwise cut short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(captionRoom(box.windowTitle(), box), 0, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    std::map<QAbstractButton*, int16_t> answers;
    std::vector<QPushButton*> made;
    for (const SystemButton& b : buttons) {
        QPushButton* button = box.addButton(b.button);
        answers[button] = b.answer;
        made.push_back(button);
    }
    box.setDefaultButton(made[defaultIndex]);
    for (const auto& [button, answer] : answers) {
        if (cancel && answer == *cancel) {
            box.setEscapeButton(button);
        }
    }
    if ((flags & vbMsgBoxRtlReading) != 0) {
        box.setLayoutDirection(Qt::RightToLeft);
    }
    if ((flags & vbSystemModal) != 0) {
        // Every other window waits for the box, which stays above them all until it is answered.
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }

    arrangeAnswers(
        box,
        [&box, &answers, &made, defaultIndex](const PresetAnswer& answer) {
            if (answer.action == PresetAnswer::Action::CloseBox) {
                box.close();  // refused without a cancel answer: the next answer takes the box
                return;
            }
            QAbstractButton* chosen = made[defaultIndex];
            if (answer.action == PresetAnswer::Action::PressButton) {
                for (const auto& [button, code] : answers) {
                    if (code == answer.button) {
                        chosen = button;
                    }
                }
            }
            chosen->click();
        },
        PresetAnswer::pressDefault());
    if ((flags & vbMsgBoxSetForeground) != 0) {
        box.show();
        box.raise();
        box.activateWindow();
    }
    box.exec();

    int16_t result = buttons[defaultIndex].answer;
    if (box.clickedButton() != nullptr) {
        result = answers[box.clickedButton()];
    } else if (cancel) {
        result = *cancel;
    }
    ShownBox shown;
    shown.kind = BoxKind::SystemMessage;
    shown.caption = title;
    shown.text = prompt;
    for (QPushButton* button : made) {
        shown.buttons.push_back(toStdString(button->text()));
    }
    shown.answer = result;
    recordShownBox(std::move(shown));
    return result;
}

std::string systemInputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                           float xPos, float yPos, const std::optional<std::string>& /*helpFile*/,
                           const std::optional<int32_t>& /*context*/) {
    if (!applicationShowsWindows()) {
        std::fprintf(stderr, "%s%s%s\n", title.c_str(), title.empty() ? "" : ": ", prompt.c_str());
        return {};
    }
    QInputDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("systemInputBox"));
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(toQString(title));
    box.setLabelText(toDisplayText(prompt));
    // The prompt is shown as given, like the message boxes' texts, never read as markup.
    for (QLabel* label : box.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        label->setTextFormat(Qt::PlainText);
    }
    box.setTextValue(toQString(defaultText));
    box.adjustSize();
    if (xPos >= 0 || yPos >= 0) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int x = xPos >= 0 ? twipsToPixels(static_cast<int>(xPos)) : (screen.width() - box.width()) / 2;
        const int y = yPos >= 0 ? twipsToPixels(static_cast<int>(yPos)) : (screen.height() - box.height()) / 2;
        box.move(x, y);
    }
    arrangeAnswers(
        box,
        [&box](const PresetAnswer& answer) {
            switch (answer.action) {
                case PresetAnswer::Action::EnterText:
                    box.setTextValue(toQString(answer.text));
                    box.accept();
                    break;
                case PresetAnswer::Action::CloseBox: box.reject(); break;
                case PresetAnswer::Action::PressButton:
                    if (answer.button == 2) {
                        box.reject();
                    } else {
                        box.accept();
                    }
                    break;
                default: box.accept(); break;
            }
        },
        PresetAnswer::cancelInput());
    const bool accepted = box.exec() == QDialog::Accepted;
    std::string result = accepted ? toStdString(box.textValue()) : std::string();
    ShownBox shown;
    shown.kind = BoxKind::SystemInput;
    shown.caption = title;
    shown.text = prompt;
    shown.buttons = {"OK", "Cancel"};
    shown.answer = accepted ? 1 : 2;
    shown.answerText = result;
    shown.cancelled = !accepted;
    recordShownBox(std::move(shown));
    return result;
}

}  // namespace vg::promptkit
