// Esc and Enter in a dialog. The button that Esc presses is its Cancel, or its Close: Esc that no
// control of the dialog keeps for itself presses the button as a click does, so that Esc does all
// that Cancel does; while the button is hidden or disabled, Esc does nothing. A dialog without
// such a button keeps the toolkit's Esc, which closes it as rejected. Enter presses the dialog's
// default button from every control but a multi-line text. A combo box that takes typing would keep
// both keys, unless it passes them on to the dialog while its list is closed.
#pragma once

class QAbstractButton;
class QComboBox;
class QDialog;

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

void SetEscapeButton(QDialog* dialog, QAbstractButton* button);
void PassEnterAndEscToTheDialog(QComboBox* box);

}  // namespace vg

#pragma GCC visibility pop
