// Each answer runs from a zero-time timer so that the box has been shown and its modal
// event loop is running; a box that an answer leaves open (a refused close) takes the
// next one, so a queue can walk through nested boxes in the order they appear.
#include "promptkit/box_answering.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

namespace vg::promptkit {

namespace {

void answerNext(QPointer<QWidget> box, std::shared_ptr<std::function<void(const PresetAnswer&)>> apply,
                PresetAnswer unattendedAnswer) {
    if (box.isNull() || !box->isVisible()) {
        return;
    }
    std::optional<PresetAnswer> answer = takePresetAnswer();
    if (!answer && unattended()) {
        answer = unattendedAnswer;
    }
    if (!answer) {
        return;  // left to the user
    }
    if (answer->inspect) {
        answer->inspect(*box);
        if (box.isNull() || !box->isVisible()) {
            return;
        }
    }
    (*apply)(*answer);
    if (!box.isNull() && box->isVisible() && answer->action != PresetAnswer::Action::LetTimeRun) {
        QTimer::singleShot(0, box.data(), [box, apply, unattendedAnswer] { answerNext(box, apply, unattendedAnswer); });
    }
}

}  // namespace

void arrangeAnswers(QWidget& box, std::function<void(const PresetAnswer&)> apply,
                    const PresetAnswer& unattendedAnswer) {
    auto shared = std::make_shared<std::function<void(const PresetAnswer&)>>(std::move(apply));
    QPointer<QWidget> guarded(&box);
    QTimer::singleShot(0, &box, [guarded, shared, unattendedAnswer] { answerNext(guarded, shared, unattendedAnswer); });
}

QString toDisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString toQString(const std::string& text) { return QString::fromStdString(text); }

std::string toStdString(const QString& text) { return text.toStdString(); }

}  // namespace vg::promptkit
