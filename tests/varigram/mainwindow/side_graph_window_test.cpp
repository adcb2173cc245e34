// The main window's side graph, split buttons, split grid and lock on the offscreen platform: the
// lock greys the controls and the unlock brings them back, a click between two points selects the
// nearer one, a split button splits the chart at the selected point, and the side graph of a
// chart split at point 10 shows both centre lines, the split line and the highlighted point. The
// lock gives four toolbar buttons their locked faces, the split and lock faces are cut from the
// toolbar's picture strip, and the info ribbon rests on the split and lock buttons.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "tests/varigram/mainwindow/tools_fixture.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/picture_button.h"
#include "varigram/mainwindow/picture_strip.h"
#include "varigram/mainwindow/side_graph_picture.h"
#include "varigram/mainwindow/split_grid.h"
#include "varigram/model/point_values.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_history.h"

namespace vg::testing {
namespace {

constexpr Long kCentreColour = RGBColour(0, 150, 0);
constexpr Long kBlue = RGBColour(0, 0, 255);

class SideGraphWindowTest : public ToolsTest {
protected:
    // Twenty single measurements, the last ten higher, split at point 10 when asked.
    std::string measurements(const std::string& name, bool split, bool locked = false) {
        const std::string path = file(name, "chart");
        host.charts[path] = [split, locked](WorkingChart& c) {
            c.CType = -1;
            c.TNVal = 19;
            ResizeChartArrays(c);
            for (Long i = 0; i <= c.TNVal; ++i) {
                c.XData[i] = Single((i < 10 ? 10 : 16) + (i * 7) % 5 - 2);
                c.XDataI[i] = -1;
                c.HAxL[i] = std::to_string(i + 1);
                c.Symbol[i] = 1;
                DerivePointValues(c, Integer(i));
            }
            c.SplitP = split ? 2 : 1;
            c.Split[1] = split ? 10 : 20;
            c.Split[2] = 20;
            c.MxCol = kCentreColour;
            c.UclCol = c.LclCol = kBlue;
            c.blnDataLocked = locked;
        };
        return path;
    }
    template <class T>
    T* child(const char* name) {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The x of a point on the side graph as last drawn.
    static int pointX(Long point) {
        const WorkingChart& c = workingChart();
        return int((point - c.intSideGraphFirstPoint) * c.intSideGraphPointSpacing + c.intSideGraphLeft);
    }
    static QImage face(int cell) { return DrawSplitButtonPictures(cell).toImage(); }
    static QImage shown(QToolButton* b) { return b->icon().pixmap(b->iconSize()).toImage(); }
    // Whether toolbar button id shows the strip's cell.
    bool toolbarShows(int id, int cell) {
        return tools().toolbar.button(id)->pixmap().toImage() == MainPictureStrip().cell(cell).toImage();
    }
    static QRgb rgb(Long colour) {
        return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    }
};

TEST_F(SideGraphWindowTest, LockGreysTheControlsAndUnlockRestoresThem) {
    FrmInput& w = start({measurements("lock.vgc", true)});
    w.SelectGridCell(11, 1);  // point 10, where the second segment starts
    auto* lock = child<PictureButton>("gp3dlock");
    auto* split = child<PictureButton>("gp3dsplit_0");
    auto* update = child<QPushButton>("cmdupdate");
    auto* autoScales = child<QPushButton>("cmdautoscales");
    QLineEdit* edit = w.dataEntry()->editBox();
    ASSERT_TRUE(lock->isVisible());
    EXPECT_TRUE(split->value());
    EXPECT_EQ(shown(split), face(50));
    EXPECT_TRUE(update->isEnabled());
    EXPECT_TRUE(autoScales->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
    workingChart().blnChartChanged = false;

    QTest::mouseClick(lock, Qt::LeftButton);
    EXPECT_TRUE(workingChart().blnDataLocked);
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_FALSE(CanUndo()) << "the lock is not an undo step";
    EXPECT_TRUE(lock->value());
    EXPECT_EQ(shown(lock), face(70));
    EXPECT_FALSE(update->isEnabled());
    EXPECT_FALSE(autoScales->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(child<QAction>("mnulocked")->isChecked());
    for (int i = 0; i < 5; ++i) {
        auto* b = child<PictureButton>(QStringLiteral("gp3dsplit_%1").arg(i).toLatin1().constData());
        EXPECT_EQ(shown(b), face(48 + 4 * i + 3)) << "button " << i << " shows its unavailable face";
        EXPECT_FALSE(child<QAction>(QStringLiteral("mnusplits_%1").arg(i).toLatin1().constData())->isEnabled());
    }
    // A click on a greyed split button changes nothing.
    QTest::mouseClick(split, Qt::LeftButton);
    EXPECT_EQ(workingChart().SplitP, 2);
    EXPECT_EQ(coreState().BusyState, 0);

    // Edit > Locked unlocks: everything as it was.
    child<QAction>("mnulocked")->trigger();
    EXPECT_FALSE(workingChart().blnDataLocked);
    EXPECT_FALSE(lock->value());
    EXPECT_EQ(shown(lock), face(68));
    EXPECT_TRUE(update->isEnabled());
    EXPECT_TRUE(autoScales->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(shown(split), face(50));
    EXPECT_TRUE(child<QAction>("mnusplits_0")->isEnabled());
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(coreState().BusyState, 0);
}

// Cut, Paste, Data Missing and Query Data: the toolbar button and its cells unlocked and locked.
struct LockedFace {
    int id, unlocked, locked;
};
constexpr LockedFace kLockedFaces[] = {{5, 10, 72}, {7, 14, 71}, {21, 42, 46}, {22, 44, 47}};

TEST_F(SideGraphWindowTest, TheLockGivesCutPasteDataMissingAndQueryDataTheirLockedFaces) {
    start({measurements("faces.vgc", true)});
    for (const LockedFace& f : kLockedFaces) EXPECT_TRUE(toolbarShows(f.id, f.unlocked)) << "button " << f.id;
    QTest::mouseClick(child<PictureButton>("gp3dlock"), Qt::LeftButton);
    ASSERT_TRUE(workingChart().blnDataLocked);
    for (const LockedFace& f : kLockedFaces) EXPECT_TRUE(toolbarShows(f.id, f.locked)) << "button " << f.id;
    EXPECT_TRUE(tools().toolbar.button(21)->isEnabled());
    // Edit > Locked unlocks, and the faces come back.
    child<QAction>("mnulocked")->trigger();
    ASSERT_FALSE(workingChart().blnDataLocked);
    for (const LockedFace& f : kLockedFaces) EXPECT_TRUE(toolbarShows(f.id, f.unlocked)) << "button " << f.id;
}

TEST_F(SideGraphWindowTest, AChartOpenedLockedShowsTheLockDownAndTheLockedFacesWithoutBeingChanged) {
    start({measurements("locked.vgc", true, true)});
    auto* lock = child<PictureButton>("gp3dlock");
    EXPECT_TRUE(lock->value());
    EXPECT_EQ(shown(lock), face(70));
    EXPECT_TRUE(child<QAction>("mnulocked")->isChecked());
    for (const LockedFace& f : kLockedFaces) EXPECT_TRUE(toolbarShows(f.id, f.locked)) << "button " << f.id;
    EXPECT_FALSE(child<QPushButton>("cmdupdate")->isEnabled());
    EXPECT_FALSE(workingChart().blnChartChanged) << "showing the lock changes nothing";
}

// The faces of the trend (cells 20 to 23), split (48 to 67) and lock buttons (68 to 70) are
// the toolbar strip's cells without their border, and each button's faces differ.
TEST_F(SideGraphWindowTest, TheSplitAndLockFacesAreCutFromTheToolbarsPictureStrip) {
    const PictureStrip& strip = MainPictureStrip();
    const QImage blank = strip.cell(79).copy(SplitFaceRect()).toImage();
    const auto faces = [&](int first, int count) {
        std::vector<QImage> out;
        for (int cell = first; cell < first + count; ++cell) {
            const QImage f = face(cell);
            EXPECT_EQ(f.size(), QSize(21, 20)) << "cell " << cell;
            EXPECT_EQ(f, strip.cell(cell).copy(SplitFaceRect()).toImage()) << "cell " << cell;
            EXPECT_NE(f, blank) << "cell " << cell << " holds a face";
            for (const QImage& other : out) EXPECT_NE(f, other) << "cell " << cell << " is a face of its own";
            out.push_back(f);
        }
    };
    faces(20, 4);
    for (int first = 48; first < 68; first += 4) faces(first, 4);
    faces(68, 3);
    // The toolbar's own cells round them keep their pictures.
    EXPECT_NE(strip.cell(24).toImage(), strip.cell(79).toImage()) << "Maximize";
    EXPECT_NE(strip.cell(72).toImage(), strip.cell(79).toImage()) << "the locked Cut";
}

// Resting on a split or lock button shows its title in the info ribbon and its text, with the
// reason it is unavailable at the selected point, in the status bar.
TEST_F(SideGraphWindowTest, TheInfoRibbonRestsOnTheSplitAndLockButtons) {
    FrmInput& w = start({measurements("info.vgc", true)});
    w.SelectGridCell(1, 1);  // the first point
    QFrame* popup = tools().ribbon.popup();
    const auto title = [&] { return popup->findChild<QLabel*>(QStringLiteral("lblinfo"))->text(); };
    const auto status = [&] { return w.statusPanel(QStringLiteral("simple"))->text(); };
    restOn(child<PictureButton>("gp3dsplit_0"), {10, 10});
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(title(), QStringLiteral("Split"));
    EXPECT_EQ(status(), QStringLiteral("Split the control chart at the selected point (and recalculate the control "
                                       "limits) (unavailable on the first split)"));
    restOn(child<PictureButton>("gp3dsplit_4"), {5, 12});
    tools().ribbon.timinfo_Timer();
    EXPECT_EQ(title(), QStringLiteral("Extra Values - Fixed Limits"));
    restOn(child<PictureButton>("gp3dlock"), {10, 10});
    tools().ribbon.timinfo_Timer();
    EXPECT_EQ(title(), QStringLiteral("Lock Data"));
    EXPECT_EQ(status(), QStringLiteral("Locks the data to prevent accidental change (toggle)"));
    // Locked, at a later point: Manual Limits says why it cannot be used.
    QTest::mouseClick(child<PictureButton>("gp3dlock"), Qt::LeftButton);
    w.SelectGridCell(5, 1);
    restOn(child<PictureButton>("gp3dsplit_1"), {10, 10});
    tools().ribbon.timinfo_Timer();
    EXPECT_EQ(title(), QStringLiteral("Manual Limits"));
    EXPECT_EQ(status(), QStringLiteral("Use your own control limits instead of those produced by Varigram (unavailable "
                                       "because the data is locked)"));
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(SideGraphWindowTest, AClickBetweenTwoPointsSelectsTheNearerOneAndExactlyHalfwayTheLaterOne) {
    FrmInput& w = start({measurements("click.vgc", false)});
    auto* picture = child<SideGraphPicture>("picGraph");
    const int spacing = workingChart().intSideGraphPointSpacing;
    ASSERT_GT(spacing, 4);
    const auto clickAt = [&](int x) {
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(x, 40));
        return w.dataEntry()->selection();
    };
    // Halfway between points 4 and 5, or the pixel after it when the spacing is odd: point 5,
    // the whole row.
    const int halfway = pointX(4) + (spacing + 1) / 2;
    GridSelection s = clickAt(halfway);
    EXPECT_EQ(s.row, 6);
    EXPECT_EQ(s.rowSel, 6);
    EXPECT_EQ(s.col, 1);
    EXPECT_EQ(s.colSel, w.GridCols() - 1);
    EXPECT_EQ(workingChart().intSideGraphMarkedPoint, 5);
    // A pixel nearer point 4: point 4.
    s = clickAt(pointX(4) + (spacing - 1) / 2);
    EXPECT_EQ(s.row, 5);
    EXPECT_EQ(workingChart().intSideGraphMarkedPoint, 4);
    // Left of the first point's half: nothing changes.
    clickAt(pointX(0) - spacing);
    EXPECT_EQ(w.dataEntry()->selection().row, 5);
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(SideGraphWindowTest, TheSplitButtonSplitsAtTheSelectedPointAndTheSplitGridShowsIt) {
    FrmInput& w = start({measurements("split.vgc", false)});
    w.SelectGridCell(8, 1);  // point 7
    auto* split = child<PictureButton>("gp3dsplit_0");
    EXPECT_FALSE(split->value());
    QTest::mouseClick(split, Qt::LeftButton);
    EXPECT_EQ(workingChart().SplitP, 2);
    EXPECT_EQ(workingChart().Split[1], 7);
    EXPECT_TRUE(split->value());
    EXPECT_TRUE(child<QAction>("mnusplits_0")->isChecked());
    EXPECT_TRUE(CanUndo());
    auto* grid = child<SplitGridView>("fgSplit");
    EXPECT_EQ(grid->model()->index(7, 0).data().toString(), QStringLiteral("Split"));
    EXPECT_EQ(grid->model()->index(8, 0).data().toString(), QStringLiteral("9"));
    // Splits > Split at the same point takes the segment away again.
    child<QAction>("mnusplits_0")->trigger();
    EXPECT_EQ(workingChart().SplitP, 1);
    EXPECT_EQ(grid->model()->index(7, 0).data().toString(), QStringLiteral("8"));
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(SideGraphWindowTest, TheSideGraphOfAChartSplitAtTenShowsBothCentresTheSplitLineAndTheHighlight) {
    FrmInput& w = start({measurements("ten.vgc", true)});
    QTest::mouseClick(child<QPushButton>("cmdupdate"), Qt::LeftButton);
    ASSERT_TRUE(workingChart().blnLimitsUpdated);
    w.SelectGridCell(5, 1);  // point 4
    const QImage image = child<SideGraphPicture>("picGraph")->drawing();
    if (const char* out = std::getenv("VG_SIDE_GRAPH_PNG")) image.save(QString::fromLocal8Bit(out));
    const WorkingChart& c = workingChart();

    // A centre line is a row mostly of the centre colour across its own segment's points (the
    // data line and the symbols cross it).
    const auto centreRow = [&](Long from, Long to) {
        for (int y = c.intSideGraphTop; y < c.intSideGraphBottom; ++y) {
            int coloured = 0;
            for (int x = pointX(from); x <= pointX(to); ++x)
                if (image.pixel(x, y) == rgb(kCentreColour)) ++coloured;
            if (coloured * 10 >= (pointX(to) - pointX(from)) * 7) return y;
        }
        return -1;
    };
    const int first = centreRow(0, 9);
    const int second = centreRow(10, 19);
    ASSERT_GE(first, 0) << "the first segment's centre line";
    ASSERT_GE(second, 0) << "the second segment's centre line";
    EXPECT_LT(second, first) << "the higher centre stands higher";
    EXPECT_NE(image.pixel(pointX(12), first), rgb(kCentreColour)) << "each line ends with its segment";

    // The split line: dotted black, halfway between points 9 and 10.
    const int splitX = (pointX(9) + pointX(10)) / 2;
    int black = 0;
    for (int y = c.intSideGraphTop; y < c.intSideGraphBottom; ++y)
        if (image.pixel(splitX, y) == qRgb(0, 0, 0)) ++black;
    EXPECT_GT(black, (c.intSideGraphBottom - c.intSideGraphTop) / 4);
    EXPECT_LT(black, c.intSideGraphBottom - c.intSideGraphTop) << "dotted, not solid";

    // The highlight at point 4: the background turned by the light grey of the XOR pen.
    const Long back = drawingState().lngBackgroundColour;
    EXPECT_EQ(image.pixel(pointX(4), 5), rgb(back ^ RGBColour(192, 192, 192)));
    EXPECT_EQ(image.pixel(pointX(3), 5), rgb(back));
}

// Regression: labels of 300 characters made the grid's label column as wide as the window, and
// the side graph stood beyond its right edge: no chart showed at all. The label column gives way:
// it takes at most a third of the window, and the side graph shows the chart beside the grid.
TEST_F(SideGraphWindowTest, LongLabelsLeaveTheSideGraphItsRoomBesideTheGrid) {
    const std::string path = file("long.vgc", "chart");
    host.charts[path] = [](WorkingChart& c) {
        c.CType = -1;
        c.TNVal = 29;
        ResizeChartArrays(c);
        for (Long i = 0; i <= c.TNVal; ++i) {
            c.XData[i] = Single(10 + i % 4);
            c.XDataI[i] = -1;
            c.HAxL[i] = "P" + std::to_string(i + 1) + " " + std::string(300, 'x');
            DerivePointValues(c, Integer(i));
        }
        c.LineCol = RGBColour(200, 0, 200);
    };
    FrmInput& w = start({path});
    auto* picture = child<SideGraphPicture>("picGraph");
    auto* grid = w.dataEntry()->grid();
    const QRect client = w.centralWidget()->rect();
    const QRect shown = QRect(picture->mapTo(w.centralWidget(), QPoint(0, 0)), picture->size()) & client;
    EXPECT_GT(shown.width(), client.width() / 3) << "the side graph's width in the window";
    EXPECT_LE(grid->verticalHeader()->width(), client.width() / 3 + 1) << "the label column";
    EXPECT_TRUE(picture->isVisible());
    const QImage image = picture->drawing();
    int line = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) line += image.pixel(x, y) == rgb(RGBColour(200, 0, 200));
    EXPECT_GT(line, 100) << "the chart's data line";
    if (const char* shots = std::getenv("VG_SCREENSHOT_DIR"))
        w.grab().save(QStringLiteral("%1/main-window-long-labels.png").arg(QString::fromLocal8Bit(shots)));
}

// Switching the second segment to a run split with the limits shown takes its limit lines off
// the side graph at once, without another press of Update.
TEST_F(SideGraphWindowTest, ASwitchedSplitIsRecalculatedAndRedrawnAtOnce) {
    FrmInput& w = start({measurements("switch.vgc", true)});
    QTest::mouseClick(child<QPushButton>("cmdupdate"), Qt::LeftButton);
    w.SelectGridCell(11, 1);  // point 10, where the second segment starts
    auto* picture = child<SideGraphPicture>("picGraph");
    const auto limitPixels = [&](Long from, Long to) {
        const QImage image = picture->drawing();
        const WorkingChart& c = workingChart();
        int count = 0;
        for (int y = c.intSideGraphTop; y < c.intSideGraphBottom; ++y)
            for (int x = pointX(from); x <= pointX(to); ++x)
                if (image.pixel(x, y) == rgb(kBlue)) ++count;
        return count;
    };
    ASSERT_GT(limitPixels(11, 18), 0) << "the second segment's limits are drawn";
    const int firstSegment = limitPixels(1, 8);
    ASSERT_GT(firstSegment, 0);

    QTest::mouseClick(child<PictureButton>("gp3dsplit_2"), Qt::LeftButton);
    EXPECT_EQ(workingChart().SplitRun[1], kTrue);
    EXPECT_TRUE(workingChart().blnLimitsUpdated) << "the limits are still current";
    EXPECT_EQ(limitPixels(11, 18), 0) << "a run split shows no limits, straight away";
    EXPECT_EQ(limitPixels(1, 8), firstSegment) << "the first segment keeps its limits";
    EXPECT_EQ(child<SplitGridView>("fgSplit")->model()->index(10, 0).data().toString(), QStringLiteral("RunSp"));
    EXPECT_EQ(coreState().BusyState, 0);
}

// Options > Scaling, maximum 30 and minimum 2, OK: the side graph plotted the points on the new
// scale beside the numbers of the old one.
TEST_F(SideGraphWindowTest, AScaleSetInTheScalingDialogShowsItsOwnNumbers) {
    start({measurements("scale.vgc", false)});
    auto* picture = child<SideGraphPicture>("picGraph");
    const QImage before = picture->drawing();
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmscaling") && top->isVisible()) {
                top->findChild<QLineEdit*>(QStringLiteral("txtupper"))->setText(QStringLiteral("30"));
                top->findChild<QLineEdit*>(QStringLiteral("txtlower"))->setText(QStringLiteral("2"));
                top->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            }
    });
    item("mnuScaling")->trigger();
    ASSERT_FALSE(workingChart().blnMaxScaleValueAuto[0]);
    const QImage scaled = picture->drawing();
    EXPECT_NE(scaled, before);
    // The whole picture drawn afresh, scale and all, is what the dialog's OK left.
    Q_EMIT picture->needsDrawing();
    EXPECT_EQ(picture->drawing(), scaled);
}

// Manual limits typed with Enter from box to box and Enter on OK: that last Enter did nothing, and
// once OK was clicked the limits were taken for cancelled (no undo step) and the side graph showed
// no control lines until Update was pressed.
TEST_F(SideGraphWindowTest, ManualLimitsTypedWithTheKeysShowOnTheSideGraphAtOnce) {
    FrmInput& w = start({measurements("manual.vgc", false)});
    QTest::mouseClick(child<PictureButton>("gp3dsplit_1"), Qt::LeftButton);
    bool typed = false;
    whenOpen("frmmanual", [&typed](QDialog& d) {
        QApplication::setActiveWindow(&d);  // as the window manager does
        for (const char* value : {"20", "15", "10", "4", "2", "0"}) {
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(value));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        typed = QApplication::focusWidget() == d.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (d.isVisible()) d.reject();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return typed && w.deferredCount() == 0 && coreState().BusyState == 0; }));
    EXPECT_EQ(workingChart().ManualLim, kTrue) << "Enter on OK stores the limits";
    EXPECT_EQ(workingChart().ManualUcl[0], 20);
    EXPECT_EQ(steps().size(), 1u) << "the stored limits are one undo step";
    EXPECT_TRUE(workingChart().blnLimitsUpdated);
    // The upper limit of 20 across the side graph, in the limits' colour.
    const QImage image = child<SideGraphPicture>("picGraph")->drawing();
    const WorkingChart& c = workingChart();
    int blue = 0;
    for (int y = c.intSideGraphTop; y < c.intSideGraphBottom; ++y)
        if (image.pixel(pointX(5), y) == rgb(kBlue)) ++blue;
    EXPECT_GE(blue, 2) << "both control lines";
}

// Undoing a change of chart type brought back the chart whose limits were shown, but the side
// graph drew its centre line alone until Update was pressed.
TEST_F(SideGraphWindowTest, UndoingAChartTypeChangeShowsTheLimitsAgain) {
    start({measurements("undo.vgc", false)});
    QTest::mouseClick(child<QPushButton>("cmdupdate"), Qt::LeftButton);
    const auto limitPixels = [&] {
        const QImage image = child<SideGraphPicture>("picGraph")->drawing();
        const WorkingChart& c = workingChart();
        int count = 0;
        for (int y = c.intSideGraphTop; y < c.intSideGraphBottom; ++y)
            if (image.pixel(pointX(5), y) == rgb(kBlue)) ++count;
        return count;
    };
    const int shown = limitPixels();
    ASSERT_GE(shown, 2) << "both control lines";
    whenOpen("frmcharttype", [](QDialog& d) {
        d.findChild<QRadioButton*>(QStringLiteral("opttype(0)"))->click();  // a run chart
        d.findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    });
    item("mnuChartTypeChange")->trigger();
    ASSERT_EQ(workingChart().CType, chart_type::kRun);
    EXPECT_EQ(limitPixels(), 0) << "a run chart has no control limits";
    item("mnuundo")->trigger();
    ASSERT_EQ(workingChart().CType, chart_type::kSingleMeasurements);
    EXPECT_EQ(limitPixels(), shown);
}

// Under Xvfb: the window of a chart split at point 10 with its limits shown, the start of the
// second segment selected, unlocked and then locked.
TEST_F(SideGraphWindowTest, Screenshots) {
    const char* shots = std::getenv("VG_SCREENSHOT_DIR");
    if (!shots) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(shots));
    FrmInput& w = start({measurements("shots.vgc", true)});
    QTest::mouseClick(child<QPushButton>("cmdupdate"), Qt::LeftButton);
    w.SelectGridCell(11, 1);
    const auto shot = [&](const char* name) {
        QApplication::processEvents();
        return w.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(shots), QLatin1String(name)));
    };
    EXPECT_TRUE(shot("side_graph_unlocked"));
    QTest::mouseClick(child<PictureButton>("gp3dlock"), Qt::LeftButton);
    EXPECT_TRUE(shot("side_graph_locked"));
}

}  // namespace
}  // namespace vg::testing
