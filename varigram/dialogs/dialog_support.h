// What the dialog windows share: the guard tags on controls, centring, greyed labels, the
// window icon, and the end of an OK.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "varigram/dialogs/logic/dialog_frame.h"

class QBoxLayout;
class QDialog;
class QEvent;
class QLabel;
class QObject;
class QWidget;

namespace vg {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// The free text tag of a control ("setting", "changing", ...), held as a property.
void SetTag(QObject* control, const char* word);
bool HasTag(const QObject* control, const char* word);

// Sets a tag on the controls for the length of a scope and empties it at its end.
class TagScope {
public:
    TagScope(std::initializer_list<QObject*> controls, const char* word);
    ~TagScope();
    TagScope(const TagScope&) = delete;
    TagScope& operator=(const TagScope&) = delete;

private:
    std::vector<QObject*> controls_;
};

// Places the window in the middle of its screen's available area.
void CentreOnScreen(QWidget* window);
// The label's text in the window-text colour, or greyed when its entry does not apply.
void SetLabelEnabledColour(QLabel* label, bool enabled);
// The program's icon on the dialog.
void SetFormIcon(QWidget* window);

// Enter in one of the boxes is swallowed and moves the focus to the widget that next gives for
// the box's index; true when the event was such a key.
bool MoveFocusOnEnter(QObject* watched, QEvent* event, const std::vector<QWidget*>& boxes,
                      const std::function<QWidget*(std::size_t)>& next);

// OK and Cancel at the foot of a dialog, to its right, OK the default button, each with the
// object name the dialog's form gives it: OK runs ok, Cancel (and Esc) rejects the dialog.
void AddOkCancelRow(QDialog* dialog, QBoxLayout* layout, const char* okName, const char* cancelName,
                    const std::function<void()>& ok);

// Ends a press of OK: the dialog is accepted when the logic confirmed, rejected when it acted as
// Cancel, and stays open after a refusal. A failure is shown and the dialog stays open.
void FinishOk(QDialog* dialog, const std::function<DialogOk()>& ok);

}  // namespace vg
