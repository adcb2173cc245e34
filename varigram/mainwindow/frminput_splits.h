// The split buttons of the main window's data-entry row, the Splits menu that mirrors them and the
// split grid beside the data grid: the window side of the split buttons' logic.
#pragma once

#include <QObject>
#include <array>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/mainwindow/logic/split_buttons.h"

class QAction;
class QMouseEvent;

namespace vg {

class FrmInput;
class PictureButton;

class SplitButtonsPanel : public QObject {
    Q_OBJECT
public:
    explicit SplitButtonsPanel(FrmInput& window);

    // Places the buttons in the data-entry row at the top given (pixels), after what stands there.
    void place(int topPx);
    // The window shows another chart or changed the chart: the trend button follows the Trend
    // menu item, the split grid is built anew.
    void setUpForChart();
    // The split grid's cells again, in line with the data grid.
    void refreshSplitGrid();
    void alignSplitGrid();
    // RefreshSplitButtons for the point selected in the grid (-1: more than one).
    void refresh(Long point);
    // The grid's selection moved: the buttons follow, and the side graph highlights the point.
    void selectionChanged();
    // The manual-limits dialog that the Manual Limits button asked for.
    void manualLimitsDialog();
    const SplitButtons& buttons() const { return buttons_; }

    // The press and the release of the mouse on a ribbon picture button: busy until the release,
    // the button's info text in the status bar meanwhile (unless it already shows one).
    static void ButtonPressed(FrmInput& window, const std::string& info);
    static void ButtonReleased(FrmInput& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clicked(int button);
    void show();
    // The buttons' info texts into the ribbon's table, where the status bar and the info ribbon
    // read them.
    void publishInfoTexts();
    void mouseOnButton(int button, QEvent* event);
    // The point of the data grid's current cell.
    Long currentPoint() const;

    FrmInput& w_;
    SplitButtons buttons_;
    std::array<PictureButton*, kSplitButtonCount> controls_{};
    std::array<QAction*, kSplitButtonCount> items_{};
};

}  // namespace vg
