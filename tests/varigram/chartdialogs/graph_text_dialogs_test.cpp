// The partitions and graph text dialogs on Qt, driven by typing, clicks and mouse drags on the
// offscreen platform: the cut preview, texts typed in place, pointers, the delete question, the
// drag of a text's frame with Escape, OK and Cancel. Under Xvfb the screenshot test saves both
// dialogs as pictures, the graph text preview with a dropped text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/logic/recording_target.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "shared/settings/window_placement.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/chartdialogs/logic/graph_text_fixture.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "varigram/chartdialogs/graph_text_dialog.h"
#include "varigram/chartdialogs/graph_text_picture.h"
#include "varigram/chartdialogs/logic/graph_text_form.h"
#include "varigram/chartdialogs/partitions_dialog.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

namespace ct = chart_type;

// Shared by the tests of both dialogs. chart() resets the working chart to a known state, and the
// helpers find widgets by object name and drive them with key and mouse events, so the dialogs'
// own handlers for typing, leaving a box and clicking do the work. The dialogs edit the chart that
// chart() returns, so a test can read the result from that reference.
class GraphTextDialogsTest : public testing::GraphTextFixture {
protected:
    // A run chart of 21 points ready to be drawn, in one partition.
    static WorkingChart& chart(Integer type = ct::kRun, int points = 21) {
        std::vector<Single> values;
        // The values go 10, 11, 12, 13, 14 and round again, so 13, which a later test points at,
        // lies inside the scale.
        for (int i = 0; i < points; ++i) values.push_back(Single(10 + i % 5));
        WorkingChart& c = workingChart();
        // This replaces the whole working chart, so the fields below have to be set after it. A
        // second call in the same test starts afresh, without the texts of the first.
        c = testing::chartToDraw(type, values, "Day ", "Fill weights");
        c.NumPartitions = 1;
        c.GTextFName = "arial";
        c.GTextFSize = 11;
        c.GTextCol = 0x800000;
        return c;
    }
    template <typename W>
    static W* find(QWidget* dialog, const char* name) {
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void click(QWidget* dialog, const char* name) {
        QAbstractButton* b = find<QAbstractButton>(dialog, name);
        // The point is 6 pixels from the left edge, which hits the indicator of a tick box or
        // radio button and is just as good on a push button. The middle could fall on empty space
        // beside a short label.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static void showAndSettle(QWidget& w) {
        w.show();
        // Handling the first round of events can post more, such as a resize after the layout; the
        // second call takes those.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    static void typeInto(QWidget* box, const QString& text) {
        // The box needs the focus before the keys, and leaving it later is what sets off its
        // check.
        box->setFocus();
        QTest::keyClicks(box, text);
    }
};

// ---- Partitions -------------------------------------------------------------------

TEST_F(GraphTextDialogsTest, ThePartitionsPreviewCutsWhereThePartitionsEnd) {
    chart();
    frmpartition dialog;
    showAndSettle(dialog);
    auto* cuts = find<PartitionCutsPicture>(&dialog, "picPartitions");
    EXPECT_TRUE(cuts->cuts().empty()) << "one partition: a blank preview";
    const double width = cuts->width();
    // The preview runs from point 0 to point 20, so a point lies at its number times width / 20,
    // rounded to the nearest pixel. With a width of 300, at(5) is 75.
    const auto at = [width](int lastPoint) { return Integer(std::floor(lastPoint * width / 20 + 0.5)); };

    auto* parts = find<QLineEdit>(&dialog, "txtparts");
    typeInto(parts, QStringLiteral("4"));
    EXPECT_EQ(parts->text(), QStringLiteral("4")) << "a digit takes the whole text's place";
    // Four equal parts of 21 points end after points 5, 10 and 15. The last part ends with the
    // chart and has no cut.
    EXPECT_EQ(cuts->cuts(), (std::vector<Integer>{at(5), at(10), at(15)}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cuts->scissors(i)->isVisible(), i < 3) << i;
    // The scissors are placed by their left edge, so half their width is added to compare their
    // middle with the cut.
    EXPECT_EQ(cuts->scissors(1)->x() + cuts->scissors(1)->width() / 2, at(10));

    click(&dialog, "optNumberPts");
    typeInto(find<QLineEdit>(&dialog, "txtNumberPts"), QStringLiteral("6"));
    // Partitions of a fixed size are counted back from the last point: 20 - 6 = 14, then 8, then
    // 2. The first partition takes what is left, here the three points 0 to 2.
    EXPECT_EQ(cuts->cuts(), (std::vector<Integer>{at(2), at(8), at(14)}));

    // Keys that give no valid number of partitions are dropped, and the 4 stays, instead of the
    // box going empty or showing a message.
    for (const char* ignored : {"7", "0", "x"}) {
        typeInto(parts, QString::fromLatin1(ignored));
        EXPECT_EQ(parts->text(), QStringLiteral("4")) << ignored;
    }
    parts->setText(QStringLiteral("12"));  // as a paste puts it there
    // setText() goes round the handling of keys, so the text is trimmed after the change: "12"
    // becomes "1", which is one partition and therefore has no cuts.
    EXPECT_EQ(parts->text(), QStringLiteral("1"));
    EXPECT_TRUE(cuts->cuts().empty());
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(GraphTextDialogsTest, TooFewPointsForThePartitionsAreToldOnceWhenTheEntryIsLeft) {
    chart(ct::kRun, 4);
    frmpartition dialog;
    showAndSettle(dialog);
    auto* parts = find<QLineEdit>(&dialog, "txtparts");
    typeInto(parts, QStringLiteral("3"));
    EXPECT_TRUE(windows.boxes.empty()) << "nothing while typing";
    // Tab moves the focus away, and that is when the entry is checked. Four points are too few for
    // three partitions.
    QTest::keyClick(parts, Qt::Key_Tab);
    ASSERT_EQ(windows.prompts(), std::vector<std::string>{"The number of data makes the partitions inapplicable."});
}

TEST_F(GraphTextDialogsTest, ACountOfPointsTooLargeIsCheckedOnceWhenTheBoxIsLeft) {
    WorkingChart& c = chart();
    frmpartition dialog;
    showAndSettle(dialog);
    auto* cuts = find<PartitionCutsPicture>(&dialog, "picPartitions");
    typeInto(find<QLineEdit>(&dialog, "txtparts"), QStringLiteral("3"));
    click(&dialog, "optNumberPts");
    auto* every = find<QLineEdit>(&dialog, "txtNumberPts");
    typeInto(every, QStringLiteral("99999"));
    EXPECT_EQ(every->text(), QStringLiteral("99999")) << "every key reaches the box";
    EXPECT_TRUE(windows.boxes.empty()) << "no message while the number is typed";
    // A count this large leaves no cut inside the chart, so the preview stays empty instead of
    // piling its cuts up at the edge.
    EXPECT_TRUE(cuts->cuts().empty());
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(cuts->scissors(i)->isVisible()) << "no scissors at the edge: " << i;

    QTest::keyClick(every, Qt::Key_Tab);
    const std::vector<std::string> told{"The number of data makes the partitions inapplicable."};
    EXPECT_EQ(windows.prompts(), told);
    every->setFocus();
    every->selectAll();
    QTest::keyClicks(every, QStringLiteral("11"));
    // The box holds a new number by now, but it has not been left yet, so the list of messages is
    // still the old one.
    EXPECT_EQ(windows.prompts(), told);
    // The click takes the focus from the box, so 11 is checked: the last two of three partitions
    // would need 22 points and there are 21. The message is a warning, and OK still stores the
    // numbers.
    click(&dialog, "cmdok");
    EXPECT_EQ(windows.prompts(), std::vector<std::string>(2, told[0])) << "told once more, for the new number";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(c.NumPartitions, 3);
    EXPECT_EQ(GetPointsPerPartition(), 11);
}

TEST_F(GraphTextDialogsTest, ThePartitionsDialogsButtonsStoreOrLeaveThePartitions) {
    WorkingChart& c = chart();
    {
        frmpartition dialog;
        showAndSettle(dialog);
        typeInto(find<QLineEdit>(&dialog, "txtparts"), QStringLiteral("3"));
        click(&dialog, "chkaddnum");
        click(&dialog, "cmdcan");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(c.NumPartitions, 1);
    // Cancel stores nothing and asks for no redraw, although two entries were changed.
    EXPECT_EQ(coreState().blnNeedsRedraw, kFalse);
    {
        frmpartition dialog;
        showAndSettle(dialog);
        typeInto(find<QLineEdit>(&dialog, "txtparts"), QStringLiteral("3"));
        click(&dialog, "optNumberPts");
        click(&dialog, "cmdok");
        // A missing count, unlike one that is too large, holds the dialog open until it is
        // entered.
        EXPECT_TRUE(dialog.isVisible()) << "every so many points needs the count";
        EXPECT_EQ(windows.prompts().back(), "Please enter the number of points per partition.");
        typeInto(find<QLineEdit>(&dialog, "txtNumberPts"), QStringLiteral("5"));
        click(&dialog, "cmdok");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(c.NumPartitions, 3);
    EXPECT_EQ(GetPointsPerPartition(), 5);
    {
        frmpartition dialog;
        // A new dialog starts from what the last OK stored, the choice of equal parts or a fixed
        // count included.
        EXPECT_TRUE(find<QRadioButton>(&dialog, "optNumberPts")->isChecked());
        EXPECT_EQ(find<QLineEdit>(&dialog, "txtparts")->text(), QStringLiteral("3"));
        click(&dialog, "cmdno");
    }
    EXPECT_EQ(c.NumPartitions, 1);
    // cmdno goes back to one partition but leaves the stored count of points as it was.
    EXPECT_EQ(GetPointsPerPartition(), 5);
    // One step comes from cmdok and one from cmdno; the cancelled dialog left none.
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Partitions", "Partitions"}));
}

// ---- Graph texts ------------------------------------------------------------------

class GraphTextDialogTest : public GraphTextDialogsTest {
protected:
    GraphTextPicture* picture(QWidget* dialog) { return find<GraphTextPicture>(dialog, "picGraph"); }
    // Types the text as a user does, Enter for each "\n".
    void type(QWidget* dialog, const std::string& text) {
        auto* box = find<QPlainTextEdit>(dialog, "txtInput");
        box->setFocus();
        // The cursor goes to the end first, so the keys add to the text that is there: "one"
        // becomes "one changed".
        box->moveCursor(QTextCursor::End);
        for (const char ch : text) {
            if (ch == '\n')
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::keyClicks(box, QString(QChar::fromLatin1(ch)));
        }
    }
    // The fraction is cut off, which keeps the point on a whole pixel inside the frame.
    static QPoint centreOf(const PixelRect& r) { return QPoint(int(r.left + r.width / 2), int(r.top + r.height / 2)); }
};

TEST_F(GraphTextDialogTest, TypingIntoAChartWithoutTextsMakesTheFirstInTheMiddle) {
    WorkingChart& c = chart();
    frmtext dialog;
    showAndSettle(dialog);
    auto* list = find<QComboBox>(&dialog, "cmbselect");
    EXPECT_EQ(list->count(), 0);
    type(&dialog, "A\nB");
    ASSERT_EQ(c.NumGraphText, 1);
    // A line break is stored as the character 0x7f. The literal is written in two pieces because B
    // is a hexadecimal digit, and "\x7fB" would be read as a single escape.
    EXPECT_EQ(c.GraphText[1],
              "A\x7f"
              "B");
    EXPECT_EQ(c.GTextX[1], 10.0f) << "the middle of points 0 to 20";
    const PartMapping& shown = picture(&dialog)->preview().mapping();
    EXPECT_FLOAT_EQ(c.GTextY[1], Single(shown.bottomValue + shown.range / 2)) << "the middle of the scale shown";
    // -1 means that the text has no pointer.
    EXPECT_EQ(c.ToLineX[1], -1);
    EXPECT_EQ(c.GraphTextIndividual_FSize[1], 11);
    ASSERT_EQ(list->count(), 1);
    // The list names a text by its first line, while the input box shows both.
    EXPECT_EQ(list->itemText(0), QStringLiteral("A"));
    EXPECT_EQ(find<QPlainTextEdit>(&dialog, "txtInput")->toPlainText(), QStringLiteral("A\nB"));
    EXPECT_TRUE(picture(&dialog)->preview().marks().shown);
    EXPECT_EQ(picture(&dialog)->preview().marks().text, 1);
}

TEST_F(GraphTextDialogTest, DraggingTheFrameStoresThePlaceByTheInverseMapping) {
    WorkingChart& c = chart();
    frmtext dialog;
    showAndSettle(dialog);
    type(&dialog, "Dropped here");
    GraphTextPicture* pic = picture(&dialog);
    // A copy, so that the expected places are worked out with the mapping that was in force when
    // the drag began.
    const PartMapping m = pic->preview().mapping();
    const PixelRect frame = pic->preview().marks().frame;
    const QPoint from = centreOf(frame);
    const QPoint to = from + QPoint(-120, -60);
    QTest::mousePress(pic, Qt::LeftButton, {}, from);
    QTest::mouseMove(pic, from + QPoint(-60, -30));
    QTest::mouseMove(pic, to);
    ASSERT_TRUE(pic->dragging());
    // Escape at once does not cancel the drag, nor close the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // The clock has hardly moved since the press. A later test sets it forward to show when Escape
    // does cancel a drag.
    EXPECT_TRUE(pic->dragging());
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseRelease(pic, Qt::LeftButton, {}, to);
    EXPECT_FALSE(pic->dragging());
    // The text starts one pixel to the right of its frame's left edge, so the stored x is read at
    // left + 1, moved by the 120 pixels of the drag. The stored y is read at the frame's top, with
    // nothing added.
    EXPECT_FLOAT_EQ(c.GTextX[1], m.pointAt(frame.left + 1 - 120));
    EXPECT_FLOAT_EQ(c.GTextY[1], m.valueAt(frame.top - 60));
    EXPECT_EQ(pic->preview().marks().frame.left, frame.left - 120);

    // Dragged far beyond the plot, the frame stops at its edge.
    const PixelRect moved = pic->preview().marks().frame;
    QTest::mousePress(pic, Qt::LeftButton, {}, centreOf(moved));
    // This point is close to the picture's corner, outside the plot. The frame is held at the
    // plot's left and top edges, so the stored place is that of plotLeft() + 1 and plotTop().
    QTest::mouseMove(pic, QPoint(1, 1));
    QTest::mouseRelease(pic, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FLOAT_EQ(c.GTextX[1], m.pointAt(m.plotLeft() + 1));
    EXPECT_FLOAT_EQ(c.GTextY[1], m.valueAt(m.plotTop()));
}

// Where the chart, drawn as the chart window draws it, shows the text and its pointer's end.
struct DrawnText {
    // left and right are measured from the left side of the graph, top from the top of the
    // drawing. All three stay 0 if the text was not drawn, and pointerEndY is empty if no line in
    // the text's colour was.
    double top = 0, left = 0, right = 0;
    std::optional<double> pointerEndY;
};
// Draws the working chart on a recording target of 900 by 600 pixels and picks the text and its
// pointer out of the recorded calls. Drawing also works out the chart's layout anew, so a call of
// ValueToY() afterwards answers for this drawing and no longer for the preview.
DrawnText drawnText(const std::string& text, Long colour) {
    RecordingTarget target(900, 600);
    target.SetScaleMode(kScalePixels);
    Integer first = 0, last = -1;
    DrawChartRequest request;
    request.drawGraphTexts = true;
    DrawChart(target, first, last, request);
    DrawnText drawn;
    for (const DrawCall& t : target.texts()) {
        // rfind() from position 0 tests whether the drawn string begins with the text, so one that
        // was cut short or continues still matches. The colour tells it from other strings on the
        // chart.
        if (t.text.rfind(text, 0) != 0 || t.colour != colour) continue;
        drawn.top = t.y1;
        drawn.left = t.x1 - drawingState().sngGraphLeft;
        // The width depends on the font, so the font of the recorded call is set before the string
        // is measured.
        target.SetFont(t.font);
        drawn.right = drawn.left + target.extentOf(t.text).width;
    }
    // The first plain line in the text's colour is taken as the pointer, and later ones are passed
    // over.
    for (const DrawCall& l : target.lines())
        if (l.colour == colour && l.shape == LineShape::Line && !drawn.pointerEndY) drawn.pointerEndY = l.y2;
    return drawn;
}

TEST_F(GraphTextDialogTest, ATextDroppedOnTheCentreLineIsDrawnOnItInTheChart) {
    WorkingChart& c = chart();
    // The scale the chart keeps is not the one its drawing shows: the drawing works its automatic
    // scale out afresh, as it does for a chart just opened.
    c.blnMinScaleValueAuto[0] = true;
    c.sngMinScaleValue[0] = 0;
    const Single centre = c.mx[1];
    frmtext dialog;
    showAndSettle(dialog);
    type(&dialog, "AT THE MEAN");
    GraphTextPicture* pic = picture(&dialog);
    // The line as the preview draws it, from the chart's own layout of the preview.
    const int centreY = qRound(ValueToY(centre, 0));
    // Both heights have to be read before the chart is drawn below, while the layout is still that
    // of the preview.
    const int valueY = qRound(ValueToY(13, 0));
    const PixelRect frame = pic->preview().marks().frame;
    const QPoint from = centreOf(frame);
    // The text hangs from its top edge, so the drag covers the distance from the frame's top to
    // the line, whatever point of the frame is held.
    const QPoint to = from + QPoint(0, centreY - int(frame.top));
    QTest::mousePress(pic, Qt::LeftButton, {}, from);
    QTest::mouseMove(pic, to);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, to);
    ASSERT_EQ(pic->preview().marks().frame.top, centreY);

    // A pointer to a chosen place, its end dragged onto the value 13.
    auto* line = find<QComboBox>(&dialog, "cmbLine");
    line->setCurrentIndex(1);
    // setCurrentIndex() alone does not emit activated(), which Qt keeps for choices made by the
    // user, so the test sends it itself.
    Q_EMIT line->activated(1);
    ASSERT_TRUE(pic->preview().marks().pointerEnd);
    const QPoint handle = centreOf(*pic->preview().marks().pointerEnd);
    const QPoint end(handle.x() + 40, valueY);
    QTest::mousePress(pic, Qt::LeftButton, {}, handle);
    QTest::mouseMove(pic, end);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, end);
    click(&dialog, "cmdOK");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const DrawnText drawn = drawnText("AT THE MEAN", c.GraphTextIndividual_Col[1]);
    // ValueToY() now speaks of the large drawing, so this compares the value stored from a drop in
    // the preview with its place at another size. One pixel is allowed for rounding.
    EXPECT_NEAR(drawn.top, ValueToY(centre, 0), 1) << "stored as " << c.GTextY[1] << ", the mean is " << centre;
    ASSERT_TRUE(drawn.pointerEndY);
    EXPECT_NEAR(*drawn.pointerEndY, ValueToY(13, 0), 1) << "stored as " << c.ToLineY[1];
}

TEST_F(GraphTextDialogTest, ATextWiderThanThePlotStartsAtItsLeftEdgeAndStaysListed) {
    WorkingChart& c = chart();
    std::string wide;
    while (wide.size() < 300) wide += "Wider than the plot ";
    // The loop adds whole phrases and can pass 300, so the text is cut to exactly that length for
    // the comparison below.
    wide.resize(300);
    {
        frmtext dialog;
        showAndSettle(dialog);
        click(&dialog, "cmdnew");
        auto* box = find<QPlainTextEdit>(&dialog, "txtInput");
        QTest::keyClicks(box, QString::fromStdString(wide));
        click(&dialog, "cmdOK");
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_EQ(c.NumGraphText, 1);
    EXPECT_EQ(c.GraphText[1], wide) << "the text is kept whole";
    EXPECT_EQ(c.GTextX[1], 0.0f) << "stored at the first point, where it is drawn";

    const DrawnText drawn = drawnText("Wider than the plot", c.GraphTextIndividual_Col[1]);
    EXPECT_NEAR(drawn.left, c.GraphLAxis, 1) << "drawn from the plot's left edge";
    EXPECT_LE(drawn.right, c.AxisE + 1) << "and cut at its right edge";
    // The text is cut near the edge and not well before it: less than 20 pixels of the plot stay
    // free.
    EXPECT_GT(drawn.right, c.AxisE - 20);

    frmtext again;
    showAndSettle(again);
    auto* list = find<QComboBox>(&again, "cmbselect");
    ASSERT_EQ(list->count(), 1) << "listed, to be chosen or deleted";
    EXPECT_EQ(list->itemText(0), QString::fromStdString(wide));
    const PixelRect frame = picture(&again)->preview().marks().frame;
    const PartMapping& m = picture(&again)->preview().mapping();
    // The frame stands one pixel outside the plot on each side, and its width covers the part of
    // the text that is shown, not the full 300 characters.
    EXPECT_EQ(frame.left, m.plotLeft() - 1);
    EXPECT_EQ(frame.left + frame.width, m.plotRight() + 1) << "the frame over the part that is shown";
}

TEST_F(GraphTextDialogTest, EscapeHalfASecondIntoTheDragCancelsIt) {
    WorkingChart& c = chart();
    addText(c, 1, "Stay", 5, 11);
    frmtext dialog;
    showAndSettle(dialog);
    GraphTextPicture* pic = picture(&dialog);
    double now = 100;
    // The picture takes its time from this function, so the test moves the clock without waiting:
    // the press sees 100 and Escape sees 100.6, just past the half second.
    pic->clock = [&now] { return now; };
    const QPoint from = centreOf(pic->preview().marks().frame);
    QTest::mousePress(pic, Qt::LeftButton, {}, from);
    QTest::mouseMove(pic, from + QPoint(80, 20));
    now += 0.6;
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(pic->dragging());
    // The button was still down when the drag was cancelled, and its release must not store a
    // place after all.
    QTest::mouseRelease(pic, Qt::LeftButton, {}, from + QPoint(80, 20));
    EXPECT_EQ(c.GTextX[1], 5.0f) << "nothing moved";
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible()) << "without a drag, Escape is Cancel";
}

TEST_F(GraphTextDialogTest, CancelPutsEveryTextBackAsItWas) {
    WorkingChart& c = chart();
    addText(c, 1, "one", 2, 11);
    addText(c, 2, "two", 12, 12);
    // A value of -2 or less ties the pointer to a point, as -2 minus the point's number from 0, so
    // -5 is point 3.
    c.ToLineX[2] = -5;
    const GraphTextSet before = GraphTextsOf(c);
    // The stored "1" answers the delete question in advance, so cmddel removes the text without a
    // box.
    SaveSetting(kMainApplication, "DontShowAgain", "DeleteGraphTextinfrmText", "1");
    {
        frmtext dialog;
        showAndSettle(dialog);
        click(&dialog, "cmdnew");
        type(&dialog, "three");
        click(&dialog, "cmdnew");
        click(&dialog, "cmddel");
        // After two new texts and one deletion the chart holds three. The first is chosen again,
        // so that Cancel has an added text and a changed one to undo.
        auto* list = find<QComboBox>(&dialog, "cmbselect");
        list->setCurrentIndex(0);
        type(&dialog, " changed");
        EXPECT_EQ(c.GraphText[1], "one changed");
        EXPECT_EQ(c.NumGraphText, 3);
        click(&dialog, "cmdCan");
    }
    // The chart was edited while the dialog was open, as the two checks before Cancel show, so
    // each stored part is compared with the copy taken before it opened.
    const GraphTextSet after = GraphTextsOf(c);
    EXPECT_EQ(after.count, before.count);
    EXPECT_TRUE(after.text == before.text && after.x == before.x && after.y == before.y &&
                after.toLineX == before.toLineX && after.toLineY == before.toLineY && after.part == before.part &&
                after.fontName == before.fontName && after.fontSize == before.fontSize && after.bold == before.bold &&
                after.italic == before.italic && after.underline == before.underline &&
                after.strikethrough == before.strikethrough && after.colour == before.colour);
    EXPECT_TRUE(undoSteps().empty());
}

TEST_F(GraphTextDialogTest, TheWindowOpensMaximisedFirstAndThenWhereItWasLeft) {
    chart();
    {
        frmtext dialog;
        showAndSettle(dialog);
        EXPECT_TRUE(dialog.isMaximized());
        click(&dialog, "cmdCan");
    }
    // The second argument is the state to fall back on. It is the opposite of the one expected, so
    // the result has to come from a stored placement.
    EXPECT_EQ(ReadWindowPlacement("frmtext", kWindowNormal).state, kWindowMaximised);

    // Placements are kept in units of 15 to the pixel: 1500 and 750 give the corner (100, 50), and
    // 15000 by 10500 gives 1000 by 700 pixels.
    SaveWindowPlacement("frmtext", true, WindowPlacement{kWindowNormal, 1500, 750, 15000, 10500});
    QRect leftAt;
    {
        frmtext dialog;
        showAndSettle(dialog);
        EXPECT_FALSE(dialog.isMaximized());
        EXPECT_EQ(dialog.geometry(), QRect(100, 50, 1000, 700));
        dialog.move(200, 100);
        QApplication::processEvents();
        // The place is read back after the move, so the test holds even where the platform puts
        // the window somewhere else.
        leftAt = dialog.geometry();
        click(&dialog, "cmdOK");
    }
    const WindowPlacement left = ReadWindowPlacement("frmtext", kWindowMaximised);
    EXPECT_EQ(left.state, kWindowNormal);
    EXPECT_EQ(left.left, leftAt.x() * 15);
    EXPECT_EQ(left.top, leftAt.y() * 15);
    EXPECT_EQ(left.width, 15000);
    EXPECT_EQ(left.height, 10500);
}

TEST_F(GraphTextDialogTest, OkAsksAboutBlankTextsAndRecordsOneStep) {
    WorkingChart& c = chart();
    addText(c, 1, "kept", 2, 11);
    frmtext dialog;
    showAndSettle(dialog);
    // This text stays blank, and that makes OK ask. Cancel as the answer returns to the dialog
    // with all texts kept, and Yes drops the blank one and goes on.
    click(&dialog, "cmdnew");  // left blank
    windows.answers = {kAnswerCancel};
    click(&dialog, "cmdOK");
    EXPECT_TRUE(dialog.isVisible());
    windows.answers = {kAnswerYes};
    click(&dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(c.NumGraphText, 1);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Graph Text"});
}

TEST_F(GraphTextDialogTest, AStoredNoNeverDeletesAndAnEmptyListBeeps) {
    WorkingChart& c = chart();
    addText(c, 1, "keep me", 2, 11);
    // A stored "2" is a lasting no, so cmddel leaves the text. With "0", set further down, the
    // question is asked again, and the answer 1 deletes.
    SaveSetting(kMainApplication, "DontShowAgain", "DeleteGraphTextinfrmText", "2");
    frmtext dialog;
    showAndSettle(dialog);
    click(&dialog, "cmddel");
    EXPECT_EQ(c.NumGraphText, 1);
    EXPECT_TRUE(windows.boxes.empty()) << "the kept answer is given without asking";

    SaveSetting(kMainApplication, "DontShowAgain", "DeleteGraphTextinfrmText", "0");
    windows.answers = {1};
    click(&dialog, "cmddel");
    EXPECT_EQ(c.NumGraphText, 0);
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbselect")->count(), 0);
    windows.answers = {1};
    click(&dialog, "cmddel");
    // With no text left there is nothing to ask about, so the prepared answer is not used and the
    // dialog beeps.
    EXPECT_EQ(windows.beeps, 1);
    click(&dialog, "cmdFontIndividual");
    EXPECT_EQ(windows.prompts().back(), "Please create a new graph text entry first, and then set the font");
}

TEST_F(GraphTextDialogTest, TheFiftiethTextIsTheLast) {
    WorkingChart& c = chart();
    // The chart shows points 0 to 20, so texts at 25 are not in the list, yet they count towards
    // the limit of fifty.
    for (Integer n = 1; n <= 50; ++n) addText(c, n, "t", 25, 11);  // past the points shown
    frmtext dialog;
    showAndSettle(dialog);
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbselect")->count(), 0) << "texts outside the partition are not listed";
    type(&dialog, "x");
    // Typing with no text selected tries to make a new one, which would be the fifty-first. It is
    // refused with one message, and the typed letter is removed from the box.
    EXPECT_EQ(c.NumGraphText, 50);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"No more text is allowed on the graph."});
    EXPECT_EQ(find<QPlainTextEdit>(&dialog, "txtInput")->toPlainText(), QString()) << "kept nowhere";
}

TEST_F(GraphTextDialogTest, ThePointerChoiceGoesToAPointOrAChosenPlace) {
    WorkingChart& c = chart();
    addText(c, 1, "Look", 4, 12);
    frmtext dialog;
    showAndSettle(dialog);
    auto* line = find<QComboBox>(&dialog, "cmbLine");
    // Entry 0 of the list is no pointer and entry 1 a chosen place; the chart's points follow from
    // entry 2 on, numbered from 1.
    EXPECT_EQ(line->itemText(2), QStringLiteral("(1) Day 1"));
    const auto choose = [line](int index) {
        line->setCurrentIndex(index);
        Q_EMIT line->activated(index);
    };
    choose(2);
    // The first point is stored as -2, because -1 already stands for no pointer and values from 0
    // up are places along the points.
    EXPECT_EQ(c.ToLineX[1], -2);
    EXPECT_FALSE(picture(&dialog)->preview().marks().pointerEnd) << "a point's end has no handle";
    choose(1);
    EXPECT_GE(c.ToLineX[1], 0);
    ASSERT_TRUE(picture(&dialog)->preview().marks().pointerEnd);

    // The handle dragged elsewhere moves the pointer's end.
    GraphTextPicture* pic = picture(&dialog);
    const PartMapping m = pic->preview().mapping();
    const QPoint from = centreOf(*pic->preview().marks().pointerEnd);
    const QPoint to = from + QPoint(90, 0);
    QTest::mousePress(pic, Qt::LeftButton, {}, from);
    QTest::mouseMove(pic, to);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, to);
    // The end is stored as a place on the scale of points, so it is turned back into a pixel with
    // the mapping from before the drag; one pixel is left for rounding.
    EXPECT_NEAR(m.X(c.ToLineX[1]), to.x(), 1);

    choose(0);
    EXPECT_EQ(c.ToLineX[1], -1);
}

TEST_F(GraphTextDialogTest, APressOnTheImageSelectsTheTextUnderIt) {
    WorkingChart& c = chart();
    addText(c, 1, "First", 3, 11);
    addText(c, 2, "Second", 14, 13);
    frmtext dialog;
    showAndSettle(dialog);
    GraphTextPicture* pic = picture(&dialog);
    auto* list = find<QComboBox>(&dialog, "cmbselect");
    EXPECT_EQ(list->currentData().toInt(), 2) << "the last listed";
    const PixelBox first = pic->preview().BoxOf(1);
    // Two pixels in from the box's corner is inside the text. The right button selects as well,
    // without starting a drag.
    QTest::mouseClick(pic, Qt::RightButton, {}, QPoint(int(first.left) + 2, int(first.top) + 2));
    EXPECT_EQ(list->currentData().toInt(), 1);
    EXPECT_EQ(find<QPlainTextEdit>(&dialog, "txtInput")->toPlainText(), QStringLiteral("First"));
    EXPECT_EQ(pic->preview().marks().text, 1);
    QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(pic->preview().marks().text, 0) << "the marks go";
    EXPECT_EQ(list->currentData().toInt(), 1) << "the selection stays";
}

TEST_F(GraphTextDialogTest, TheChartPartButtonSwitchesToTheLowerPart) {
    chart();
    {
        frmtext dialog;
        // A run chart has a single part, so there is nothing to switch to and the button is
        // hidden.
        EXPECT_TRUE(find<QPushButton>(&dialog, "cmdchangechart")->isHidden());
        EXPECT_EQ(find<QGroupBox>(&dialog, "frame")->title(), QString());
    }
    WorkingChart& c = chart(ct::kSingleMeasurements);
    addText(c, 1, "upper", 3, 11);
    frmtext dialog;
    showAndSettle(dialog);
    auto* change = find<QPushButton>(&dialog, "cmdchangechart");
    // The button names the part it would switch to, not the one on view, so its text changes over
    // after the click.
    EXPECT_EQ(change->text(), QStringLiteral("Moving Range &Chart"));
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbselect")->count(), 1);
    click(&dialog, "cmdchangechart");
    EXPECT_EQ(c.GType, 1);
    EXPECT_EQ(find<QGroupBox>(&dialog, "frame")->title(), QStringLiteral("Moving Range Chart"));
    EXPECT_EQ(change->text(), QStringLiteral("Measurements &Chart"));
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbselect")->count(), 0) << "the upper part's text is not listed";
}

TEST_F(GraphTextDialogTest, ThePartitionsButtonShowsTheOtherPartitions) {
    WorkingChart& c = chart();
    addText(c, 1, "late", 18, 11);
    frmtext dialog;
    showAndSettle(dialog);
    EXPECT_FALSE(find<QRadioButton>(&dialog, "optpart(0)")->isEnabled());
    // The partitions dialog blocks the click on cmdpart until it closes, so its answers are
    // arranged before that click.
    testing::whenShown("frmpartition", [](QWidget* d) {
        auto* parts = d->findChild<QLineEdit*>(QStringLiteral("txtparts"));
        parts->setFocus();
        QTest::keyClicks(parts, QStringLiteral("2"));
        d->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    });
    click(&dialog, "cmdpart");
    EXPECT_EQ(c.NumPartitions, 2);
    EXPECT_EQ(coreState().blnNeedsRedraw, kFalse) << "the dialog's own OK is still to come";
    EXPECT_TRUE(find<QRadioButton>(&dialog, "optpart(0)")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(&dialog, "optpart(1)")->isEnabled());
    EXPECT_FALSE(find<QRadioButton>(&dialog, "optpart(2)")->isEnabled());
    auto* list = find<QComboBox>(&dialog, "cmbselect");
    EXPECT_EQ(list->count(), 0) << "the text lies in partition 2";
    click(&dialog, "optpart(1)");
    EXPECT_EQ(list->count(), 1);
    // Two equal parts of points 0 to 20 are cut after point 10, so the second starts at 11 and
    // holds the text at 18.
    EXPECT_EQ(picture(&dialog)->preview().firstPoint(), 11);
    click(&dialog, "cmdCan");
    // The partitions dialog had its own OK and its own undo step, so cancelling the texts does not
    // take the partitions back.
    EXPECT_EQ(c.NumPartitions, 2) << "the partitions dialog's change stays";
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Partitions"});
}

TEST_F(GraphTextDialogTest, LockedDataLeaveNothingToEdit) {
    WorkingChart& c = chart();
    c.blnDataLocked = true;
    addText(c, 1, "locked", 3, 11);
    frmtext dialog;
    showAndSettle(dialog);
    for (const char* name : {"picGraph", "txtInput", "cmdnew", "cmddel", "cmbLine"})
        EXPECT_FALSE(find<QWidget>(&dialog, name)->isEnabled()) << name;
    EXPECT_TRUE(find<QWidget>(&dialog, "cmdpart")->isEnabled());
    // Changes the chart behind the dialog's back. With locked data OK works as Cancel does and
    // puts back the texts from when the dialog opened, so this change is lost.
    c.GraphText[1] = "changed all the same";
    click(&dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(c.GraphText[1], "locked");
    EXPECT_TRUE(undoSteps().empty());
}

TEST_F(GraphTextDialogTest, TheFontButtonsUseTheChooserWithinFiveToSixteenPoints) {
    WorkingChart& c = chart();
    addText(c, 1, "styled", 3, 11);
    frmtext dialog;
    std::vector<std::pair<int, int>> limits;
    // Takes the place of the real chooser, notes the limits it is given and returns the start font
    // in 14 points and italic.
    dialog.fontChooser = [&limits](QWidget*, const ElementFont& start, int smallest, int largest) {
        limits.emplace_back(smallest, largest);
        ElementFont chosen = start;
        chosen.size = 14;
        chosen.italic = true;
        return std::optional<ElementFont>(chosen);
    };
    showAndSettle(dialog);
    click(&dialog, "cmdFontIndividual");
    EXPECT_EQ(c.GraphTextIndividual_FSize[1], 14);
    EXPECT_TRUE(c.GraphTextIndividual_FItalic[1]);
    EXPECT_TRUE(find<QPlainTextEdit>(&dialog, "txtInput")->font().italic());
    click(&dialog, "cmdDefaultFont");
    EXPECT_EQ(c.GTextFSize, 14);
    EXPECT_EQ(limits, (std::vector<std::pair<int, int>>{{5, 16}, {5, 16}}));
    click(&dialog, "cmdCan");
    EXPECT_EQ(c.GraphTextIndividual_FSize[1], 11) << "the text's font is put back";
    // Cancel restores the texts with their own fonts, but the default font for new texts is not
    // among what it puts back.
    EXPECT_EQ(c.GTextFSize, 14) << "the default stays";
}

// Saves both dialogs as a user sees them, the graph text preview after a text was dropped.
TEST_F(GraphTextDialogTest, ScreenshotsOfThePartitionsAndGraphTextDialogs) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    if (!folder) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const auto path = [folder](const char* file) {
        return QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(file));
    };
    WorkingChart& c = chart(ct::kRun, 40);
    // A text wider than the plot, from its left edge and cut at its right.
    std::string wide = "Shift 3: ";
    while (wide.size() < 200) wide += "every head refitted and checked, ";
    addText(c, 1, wide, 30, 7);
    addText(c, 2, "Line cleaned", 6, 13);
    // Written as -2 minus the point's number, so the pointer goes to point 9, the tenth of the
    // chart.
    c.ToLineX[2] = -2 - 9;
    {
        c.NumPartitions = 3;
        frmpartition dialog;
        showAndSettle(dialog);
        EXPECT_TRUE(dialog.grab().save(path("partitions")));
        // A count of points far beyond the chart's: the preview goes blank, without a message.
        click(&dialog, "optNumberPts");
        typeInto(find<QLineEdit>(&dialog, "txtNumberPts"), QStringLiteral("99999"));
        QApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(path("partitions_every_99999")));
    }
    // Three partitions were wanted for the first dialog alone. With one again, both texts, at 30
    // and 6, lie in the part that is shown.
    c.NumPartitions = 1;
    // A stored normal placement keeps the dialog from opening maximised; 13500 by 9600 at 15 units
    // to the pixel is 900 by 640.
    SaveWindowPlacement("frmtext", true, WindowPlacement{kWindowNormal, 0, 0, 13500, 9600});
    frmtext dialog;
    showAndSettle(dialog);
    type(&dialog, "\nnew head fitted");
    GraphTextPicture* pic = picture(&dialog);
    const QPoint from = centreOf(pic->preview().marks().frame);
    const QPoint to = from + QPoint(140, -70);
    QTest::mousePress(pic, Qt::LeftButton, {}, from);
    QTest::mouseMove(pic, to);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, to);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.grab().save(path("graph_text")));
    EXPECT_TRUE(pic->shownPicture().save(path("graph_text_preview")));

    // A pointer to a chosen place, its handle half way through a drag: the rubber band runs from
    // the frame to where the handle would go.
    auto* line = find<QComboBox>(&dialog, "cmbLine");
    line->setCurrentIndex(1);
    Q_EMIT line->activated(1);
    const QPoint handle = centreOf(*pic->preview().marks().pointerEnd);
    QTest::mousePress(pic, Qt::LeftButton, {}, handle);
    // The button is still held here, so the picture is saved in the middle of the drag; the
    // release comes after it.
    QTest::mouseMove(pic, handle + QPoint(160, 40));
    QApplication::processEvents();
    EXPECT_TRUE(pic->shownPicture().save(path("graph_text_pointer_drag")));
    QTest::mouseRelease(pic, Qt::LeftButton, {}, handle + QPoint(160, 40));
    EXPECT_TRUE(pic->shownPicture().save(path("graph_text_pointer_dropped")));
}

}  // namespace
}  // namespace vg
