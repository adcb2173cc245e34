// A chart sliced from a table of orders, counted by region, in the main window with its chart
// window over the program's own data wizard; and the user's roads into the slicing dialog from
// the chart's menus.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tapline/attachment/cls_data.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing/slicing_string.h"
#include "tests/support/screenshots.h"
#include "tests/support/wait_until.h"
#include "tests/support/when_shown.h"
#include "tests/tapline/slicing_dialog/slicing_dialog_driving.h"
#include "tests/varigram/chartwindow/component_chart_window_fixture.h"
#include "tests/varigram/commands/command_test_support.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/externaldata/link_record.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"

namespace vg::testing {

inline std::vector<std::string> labelsOf(const WorkingChart& c) {
    std::vector<std::string> out;
    for (Integer i = 0; i <= c.TNVal; ++i) out.push_back(c.HAxL[i]);
    return out;
}

inline std::vector<Single> valuesOf(const WorkingChart& c) {
    std::vector<Single> out;
    for (Integer i = 0; i <= c.TNVal; ++i) out.push_back(c.XData[i]);
    return out;
}

// The tabs of the chart window, as its strip shows them.
inline std::vector<std::string> tabsOf(FrmGraph& graph) {
    std::vector<std::string> tabs;
    auto* bar = graph.findChild<QTabBar*>(QStringLiteral("tabStrip"));
    for (int i = 0; bar != nullptr && i < bar->count(); ++i) tabs.push_back(bar->tabText(i).toStdString());
    return tabs;
}

// What a slicing that makes no chart leaves as it was: the chart shown with its points and its
// slicing, the open charts, the chart window's tabs and the undo history, as one text.
inline std::string chartsAsShown(FrmGraph& graph, const std::string& slicing) {
    const auto list = [](const std::vector<std::string>& items) {
        std::string text;
        for (const std::string& item : items) text += item + "; ";
        return text;
    };
    std::string values;
    for (const Single v : valuesOf(workingChart())) values += std::to_string(v) + " ";
    return "chart " + std::to_string(coreState().intCurrentChartSlot) + " of " + std::to_string(CountUsedChartSlots()) +
           ": " + list(labelsOf(workingChart())) + values + "| " + slicing + " | tabs " + list(tabsOf(graph)) +
           "| undo " + list(RecordedUndoDescriptions());
}

// How the user answers the slicing dialog.
enum class Answer { cancel, intoNewChart, intoThisChart };

class SlicedChartWindowTest : public ComponentChartWindowTest {
protected:
    void SetUp() override {
        ComponentChartWindowTest::SetUp();
        db_ = std::make_unique<test::ScratchDatabase>(kind);
        makeOrders();
    }
    void makeOrders() {
        db_->execute({"DROP TABLE IF EXISTS orders",
                      "CREATE TABLE orders (\"Region\" VARCHAR(10), \"Product\" VARCHAR(10), \"Qty\" INTEGER, "
                      "\"Shipped\" DATE)",
                      "INSERT INTO orders VALUES ('North', 'Bolts', 3, '2023-01-05'), ('North', 'Nuts', 5, "
                      "'2023-01-20'), ('North', 'Bolts', 2, '2023-02-03'), ('South', 'Nuts', 4, '2023-02-14'), "
                      "('South', 'Washers', 1, '2023-03-01'), ('East', 'Bolts', 6, '2023-03-09')"});
    }

    // The main window over a chart that counts the orders of each region, fetched from the table.
    FrmInput& startOnTheSlicedChart() {
        FrmInput& w = startWindow();
        WorkingChart& c = workingChart();
        c.CType = -1;
        c.ExDataFileType = tapline::kSourceConnectionString;
        c.ExDataOtherBeforeFileName = db_->connectionString();
        c.ExDataStrCreateObjectName = "Tapline";
        auto data = std::make_shared<tapline::clsData>();
        SendExternalDataSettings(c, *data);
        tapline::SlicingSettings s;
        s.strTable = "orders";
        s.strLabelsField = "Region";
        s.strCalcType = "count";
        tapline::SaveSlicingFromForm(s, *data);
        tapline::clsSlice slice(*data);
        EXPECT_TRUE(slice.LoadSlicingIntoForm());
        slice.ApplySlicingToAttachment();
        ReadExternalDataSettings(c, *data);
        closeMenu(openMenu("mnuFile"));  // the File menu sets its attachment items as it opens
        EXPECT_TRUE(item("mnuAttachUpdate")->isEnabled());
        item("mnuAttachUpdate")->trigger();
        EXPECT_TRUE(WaitUntil([] { return workingChart().TNVal == 2; }, kLongWait)) << workingChart().TNVal;
        return w;
    }
    FrmGraph& openChartWindow(FrmInput& w) {
        QApplication::setActiveWindow(&w);
        w.findChild<QPushButton*>(QStringLiteral("cmdmax"))->click();
        EXPECT_TRUE(WaitUntil([&] { return link->Loaded() && chartGeometry().blnGeometryReady; }, kLongWait));
        return *link->window();
    }

    // Right-clicks the picture there and chooses the slicing item of the menu, which must carry
    // the caption; the dialog that opens gets the labels field and the answer.
    void sliceFrom(FrmGraph& graph, QPointF at, const char* caption, const char* labelsField, Answer answer,
                   const char* shot) {
        QWidget* picture = graph.findChild<QWidget*>(QStringLiteral("picbiggraph"));
        QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(picture, &press);
        QMenu* menu = graph.findChild<QMenu*>(QStringLiteral("mnuRightClick"));
        ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); }, kLongWait));
        QAction* slicing = graph.findChild<QAction*>(QStringLiteral("mnuSlicingGeneral"));
        ASSERT_TRUE(slicing->isVisible() && slicing->isEnabled());
        EXPECT_EQ(slicing->text().toStdString(), caption);
        dialogShown = false;
        whenShown("frmSlicing", [=, this](QWidget* dialog) {
            dialogShown = true;
            auto* labels = dialog->findChild<QComboBox*>(QStringLiteral("cmbLabelsField"));
            ASSERT_NE(labels, nullptr);
            ASSERT_TRUE(labels->isVisible()) << "the labels section is shown";
            const int field = labels->findText(QLatin1String(labelsField));
            ASSERT_GE(field, 0) << "the fields of the table are listed";
            labels->setCurrentIndex(field);
            Q_EMIT labels->activated(field);
            QApplication::processEvents();
            SaveScreenshot(*dialog, shot);
            switch (answer) {
                case Answer::cancel: dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); break;
                case Answer::intoNewChart: dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); break;
                case Answer::intoThisChart: {
                    auto* options = dialog->findChild<QComboBox*>(QStringLiteral("cmbCreateOptions"));
                    ASSERT_NE(options, nullptr);
                    options->setCurrentIndex(1);
                    Q_EMIT options->activated(1);
                    break;
                }
            }
        });
        slicing->trigger();
        menu->close();
        EXPECT_TRUE(dialogShown);
        QApplication::processEvents();
    }
    // "Show Details for Data Slicing ..." chosen with the mouse from the main title's menu; the
    // dialog that opens is answered by the hand given.
    void openSlicingDetails(FrmGraph& graph, std::function<void(QWidget&)> answer) {
        QWidget* picture = graph.findChild<QWidget*>(QStringLiteral("picbiggraph"));
        QTest::mouseClick(picture, Qt::RightButton, {}, mainTitle().toPoint());
        QMenu* menu = graph.findChild<QMenu*>(QStringLiteral("mnuRightClick"));
        ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); }, kLongWait));
        QAction* details = graph.findChild<QAction*>(QStringLiteral("mnuSlicingDetails"));
        ASSERT_TRUE(details->isVisible() && details->isEnabled());
        dialogShown = false;
        whenShown("frmSlicing", [this, answer](QWidget* dialog) {
            dialogShown = true;
            answer(*dialog);
        });
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(details).center());
        EXPECT_TRUE(dialogShown);
        QApplication::processEvents();
    }
    // chartsAsShown for the chart window shown, its slicing the labels field and the calculation.
    std::string chartsAsShownNow() {
        const tapline::SlicingSettings s = slicingOfTheChart();
        return chartsAsShown(*link->window(), s.strLabelsField + " " + s.strCalcType);
    }
    // The texts of the boxes shown since the boxes were cleared and the program had shown the
    // number given: the data wizard's, then the program's.
    std::vector<std::string> toldSince(std::size_t programBoxes) const {
        std::vector<std::string> told = tapline::testing::toldTexts();
        for (std::size_t k = programBoxes; k < host.boxes.size(); ++k) told.push_back(host.boxes[k].text);
        return told;
    }
    // The slicing settings of the chart shown.
    static tapline::SlicingSettings slicingOfTheChart() {
        tapline::clsData data;
        SendExternalDataSettings(workingChart(), data);
        tapline::SlicingSettings s;
        EXPECT_TRUE(tapline::LoadSlicingIntoForm(s, data));
        return s;
    }
    QPointF horizontalAxisTitle() const {
        const ChartGeometry& g = chartGeometry();
        const QPointF at((g.sngAxisX + g.sngDataRight) / 2, (g.sngHAxisTitleTop + g.sngBelowHAxisTitle) / 2);
        EXPECT_EQ(HitTestChart(Single(at.x()), Single(at.y())).region, kRegionHAxisTitle);
        return at;
    }
    QPointF mainTitle() const {
        Single x = 0, y = 0;
        GetPlotLayoutValue(kRegionTitle, x, y);
        EXPECT_EQ(HitTestChart(x, y).region, kRegionTitle);
        return QPointF(x, y);
    }
    QPointF point(Integer p) const {
        const std::optional<SymbolBox>& box = chartGeometry().varSymbolPositions.at(0, p);
        EXPECT_TRUE(box.has_value());
        return box ? QPointF(box->x, box->y) : QPointF();
    }

    bool dialogShown = false;
    test::DatabaseKind kind = test::DatabaseKind::SQLite;  // set before SetUp
};

}  // namespace vg::testing
