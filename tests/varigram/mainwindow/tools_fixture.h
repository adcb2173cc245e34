// The main window with a chart of a few points, for the tests of its toolbar, grid tools, option
// commands and keys: charts are made to measure, the mouse is driven by hand, and the undo steps
// are read back.
#pragma once

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/grid/data_grid_model.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/undo/step_descriptions.h"

namespace vg::testing {

class ToolsTest : public MainWindowTest {
protected:
    // Opens the window on a chart of the values (a run chart unless told otherwise) with labels
    // "L1", "L2", ... and the changes given.
    FrmInput& open(const std::vector<Single>& values, const std::function<void(WorkingChart&)>& change = {},
                   Integer type = 0, Integer subGroups = 1) {
        const std::string path = chart("tools.vgc", type, Long(values.size()), subGroups);
        const auto made = host.charts[path];
        host.charts[path] = [made, values, change](WorkingChart& c) {
            made(c);
            for (std::size_t i = 0; i < values.size(); ++i) c.XData[Long(i)] = values[i];
            c.SplitP = 1;
            c.Split[0] = 0;
            c.Split[1] = Integer(c.CType == kSubGroupChartType ? c.NSam + 1 : c.TNVal + 1);
            for (Long p = 0; p <= c.HAxL.upper(); ++p) {
                c.HAxL[p] = "L" + std::to_string(p + 1);
                c.Symbol[p] = -1;
            }
            if (change) change(c);
        };
        // The chart window would be pressed for once the window is first activated, at a moment
        // of its own: these tests press it themselves.
        SaveSetting("Tallyboard", "Defaults", "ViewMaximised", "0");
        FrmInput& w = start({path});
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        return w;
    }
    FrmInputTools& tools() { return window->tools(); }
    QTableView* grid() { return window->dataEntry()->grid(); }
    template <class T = QWidget>
    T* find(const QString& name) {
        return window->findChild<T*>(name);
    }

    // The undo steps, the next first.
    static std::vector<std::string> steps() {
        std::vector<std::string> out;
        for (const StepDescription& s : StepDescriptions(0)) out.push_back(s.description);
        return out;
    }
    // The boxes the window showed.
    std::vector<std::string> prompts() const {
        std::vector<std::string> out;
        for (const auto& box : host.boxes) out.push_back(box.text);
        return out;
    }

    // A mouse event of the kind at the place in the widget, with the buttons held.
    static void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    static void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        mouse(widget, QEvent::MouseButtonPress, at, button, button);
        mouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
        QApplication::processEvents();
    }
    // The middle of a data cell (row and column from 1) in the grid's viewport.
    QPoint cellCentre(int row, int col) {
        return grid()->visualRect(window->dataEntry()->model()->indexOfCell(row, col)).center();
    }
    void select(Long row, Long col) { window->SelectGridCell(row, col); }
    // The pointer rests on a picture button: the ribbon hears of it and its timer ticks once.
    void restOn(QWidget* widget, QPoint at) {
        tools().ribbon.pointerSource = [widget, at] { return widget->mapToGlobal(at); };
        mouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        tools().ribbon.timinfo_Timer();
    }
};

}  // namespace vg::testing
