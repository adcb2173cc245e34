// The main window's MicroCharts menu: making micro charts with the web pages, their options, and
// making them now.
#pragma once

class QMenu;
class QWidget;

namespace vg {

// Adds the menu's items to menu (the main window's "M&icroCharts"); parent is the main window,
// over which the options dialog opens.
void FillMicroChartsMenu(QMenu* menu, QWidget* parent);

// Makes the micro charts of the working chart through the image target and Qt's JPEG writer.
bool MakeMicroChartImages(bool showMessages, bool& blnError);

}  // namespace vg
