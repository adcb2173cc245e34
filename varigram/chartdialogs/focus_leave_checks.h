// Checks that run when the user moves the focus out of an entry, before the entry's text is taken
// as the user's: a check that refuses (after its own message) puts the focus back in the entry.
// Focus that goes to another window (a message box) or to a menu runs no check, nor does focus
// leaving a disabled entry. The actions of a dialog that read what the entries hold call settle()
// first and do nothing when it refuses, so that a click does not act on an entry still unchecked.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace vg {

class FocusLeaveChecks : public QObject {
public:
    explicit FocusLeaveChecks(QObject* parent) : QObject(parent) {}

    // The check of the entry; false keeps the focus in it.
    void add(QWidget* entry, std::function<bool()> check);
    // Runs the checks of the entries that the focus has just left, or of the entry that holds it;
    // false when a check refused.
    bool settle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool runCheck(QWidget* entry);
    bool runLeft();

    std::map<QWidget*, std::function<bool()>> checks_;
    std::vector<QPointer<QWidget>> left_;  // the entries that lost the focus, their checks still to run
    bool refocusing_ = false;
};

}  // namespace vg
