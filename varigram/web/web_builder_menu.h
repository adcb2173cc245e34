// The main window's Web Builder menu: when web pages are made, their quality, their sizes, the
// charts and links they show, where they go, and making them now.
#pragma once

class QMenu;
class QWidget;

namespace vg {

// Adds the menu's items to menu (the main window's "&Web Builder"); parent is the main window,
// over which its dialogs open. The web settings are read here, as the main window loads.
void FillWebBuilderMenu(QMenu* menu, QWidget* parent);

}  // namespace vg
