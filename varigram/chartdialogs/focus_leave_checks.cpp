#include "varigram/chartdialogs/focus_leave_checks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "runtime/flag_scope.h"

namespace vg {

void FocusLeaveChecks::add(QWidget* entry, std::function<bool()> check) {
    checks_[entry] = std::move(check);
    entry->installEventFilter(this);
}

bool FocusLeaveChecks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut || refocusing_) return false;
    auto* entry = qobject_cast<QWidget*>(watched);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (entry == nullptr || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (!entry->isEnabled() || !entry->isVisible()) return false;
    // The check runs once the event that moved the focus is done, unless an action settles first.
    left_.emplace_back(entry);
    QTimer::singleShot(0, this, [this] { runLeft(); });
    return false;
}

// In the order the focus left them; a refusal drops the later ones, as the focus is back.
bool FocusLeaveChecks::runLeft() {
    const std::vector<QPointer<QWidget>> left = std::exchange(left_, {});
    for (const QPointer<QWidget>& entry : left)
        if (entry != nullptr && !runCheck(entry)) return false;
    return true;
}

bool FocusLeaveChecks::settle() {
    if (!left_.empty()) return runLeft();
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !checks_.contains(focused) || !focused->isEnabled()) return true;
    return runCheck(focused);
}

bool FocusLeaveChecks::runCheck(QWidget* entry) {
    const auto found = checks_.find(entry);
    if (found == checks_.end() || found->second()) return true;
    if (entry->isEnabled() && entry->isVisible()) {
        const FlagScope refocusing(refocusing_);
        entry->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

}  // namespace vg
