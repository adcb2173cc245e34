// Answering a modal window from the test: the action runs on the window of that name once the
// window shows, from within its own event loop, with the window active.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace vg::testing {

namespace when_shown_detail {

struct Watch {
    std::string name;
    std::function<void(QWidget*)> action;
    QElapsedTimer since;
};

// The opener may let other events run before its window shows, so the window is looked for
// again every few milliseconds; one that has not shown after half a minute fails the test, and
// the modal window shown in its place is closed, so that the test ends rather than waits on it.
inline void look(std::shared_ptr<Watch> watch) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QString::fromStdString(watch->name) && w->isVisible()) {
            QApplication::setActiveWindow(w);
            return watch->action(w);
        }
    if (watch->since.elapsed() > 30000) {
        QWidget* inPlace = QApplication::activeModalWidget();
        ADD_FAILURE() << watch->name << " was not shown"
                      << (inPlace ? ", but " + inPlace->objectName().toStdString() + "; it is closed" : "");
        if (inPlace) inPlace->close();
        return;
    }
    QTimer::singleShot(5, [watch] { look(watch); });
}

}  // namespace when_shown_detail

inline void whenShown(const char* name, std::function<void(QWidget*)> action) {
    auto watch = std::make_shared<when_shown_detail::Watch>();
    watch->name = name;
    watch->action = std::move(action);
    watch->since.start();
    QTimer::singleShot(0, [watch] { when_shown_detail::look(watch); });
}

}  // namespace vg::testing
