// Answering a modal window from the test: the action runs on the window of that name once the
// window shows, from within its own event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vg::testing {

inline void whenShown(const char* name, std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [name, action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return action(w);
        ADD_FAILURE() << name << " was not shown";
    });
}

}  // namespace vg::testing
