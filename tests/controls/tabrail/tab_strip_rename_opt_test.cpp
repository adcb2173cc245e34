// The chart tab strip on the offscreen platform: where its parts stand, the options panel, the
// list made from the tabs, clicks on tabs and lines and their taking back, the line slider's
// drag with its owner's bar, the flash, and the stored properties.
#include "controls/tabrail/tab_strip_rename_opt.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/skin.h"
#include "controls/tabrail/logic/slider_and_flash.h"
#include "controls/tabrail/logic/tab_strip_places.h"
#include "platform/components/property_bag.h"
#include "platform/graphics/logic/system_colours.h"

namespace vg::tabrail {
namespace {

// Looks up a part of the strip by its object name and its type. A miss is a non-fatal failure that
// prints the name, and null is still returned to the caller, so a part whose object name or widget
// class changes has to be changed in the tests too.
template <typename W>
W* part(QWidget& strip, const char* name) {
    W* w = strip.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

// A strip 800 pixels (12000 twips) wide in a shown window, with its tabs, a clock the test moves
// and the owner's handshake for the slider drag.
struct Strip {
    // Declared before the strip and the bar because their initialisers take its address. As the
    // parent it owns both, which is why neither is deleted here.
    QWidget window;
    TabStripRenameOpt* strip = new TabStripRenameOpt(&window);
    QWidget* bar = new QWidget(&window);  // the owner's control that follows a slider drag
    // The time in seconds that the strip's clock reads. A test sets it by hand, so half a second
    // passes without any waiting.
    double now = 0;

    // The selected tab is counted from 1, so the default picks "beta"; 0 selects none.
    explicit Strip(const std::vector<const char*>& captions = {"alpha", "beta", "gamma"}, int selected = 2) {
        window.resize(800, 200);
        strip->setGeometry(0, 100, 800, 25);
        bar->setGeometry(0, 0, 800, 4);
        bar->hide();
        // The clock and the slider's answer both keep this object's address, so a Strip has to
        // stay where it was made and is not to be copied.
        strip->setClock([this] { return now; });
        // The owner's half of the handshake: the strip asks for a drag and is handed the bar at
        // once, within the signal. That is why a test can look at the bar straight after the mouse
        // press.
        QObject::connect(strip, &TabStripRenameOpt::StartDraggingVerticalSlider, strip,
                         [this] { strip->VerticalSliderDragStarted(bar); });
        // The tag reads "setting" while the tabs are added and one is selected, and is emptied
        // before the window shows. Any further set-up of tabs belongs between these two lines.
        strip->tag = QStringLiteral("setting");
        for (const char* caption : captions) strip->Tabs().Add().setCaption(QString::fromLatin1(caption));
        if (selected > 0) strip->Tabs().Item(selected).setSelected(true);
        strip->tag.clear();
        window.show();
        window.activateWindow();
        // Keys in the Escape test go to the application's focus widget, and there is none until a
        // window is active. The check is an EXPECT because a constructor cannot hold a fatal
        // assertion.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget* child(const char* name) { return part<QWidget>(*strip, name); }
    QListWidget* list() { return part<QListWidget>(*strip, "TreeView1"); }
    QTabBar* tabs() { return part<QTabBar>(*strip, "tabStrip"); }
    // The button is a toggle: a second call hides the panel again, which the arrangement test
    // relies on.
    void showPanel() { click(child("chkTabsLineSlider")); }
    void chooseList() {
        // The list's option button stands in the panel, so the panel must be open first. The check
        // keeps the toggle from closing a panel that is already open.
        if (strip->LineSliderShowingButtons() == 0) showPanel();
        click(child("optTabsListCombo_1"));
    }
    int textPixels() const { return QFontMetrics(strip->font()).height(); }
};

TEST(TabStripRenameOptTest, ThePartsStandWhereTheArrangementPutsThemAt15TwipsAPixel) {
    Strip s;
    EXPECT_EQ(s.child("chkTabsLineSlider")->x(), 785) << "11775 twips: the right end, panel hidden";
    EXPECT_EQ(s.tabs()->width(), 785);
    EXPECT_FALSE(s.child("chkTabsTrim")->isVisible());
    // 375 twips are 25 pixels, the height the fixture gave the strip: one row of tabs.
    EXPECT_EQ(s.strip->SuggestedHeight(), 375);
    QSignalSpy heights(s.strip, &TabStripRenameOpt::NewHeight);
    s.showPanel();
    EXPECT_GE(heights.count(), 1);
    EXPECT_EQ(s.strip->LineSliderShowingButtons(), 1);
    EXPECT_EQ(s.child("chkTabsLineSlider")->x(), 607) << "9105 twips: left of the panel";
    // The tabs fill the width up to the toggle button, so their width equals the button's x in
    // both states: 785 and then 607.
    EXPECT_EQ(s.tabs()->width(), 607);
    EXPECT_EQ(s.child("chkTabsTrim")->x(), 711) << "10665 twips";
    EXPECT_EQ(s.child("chkTabsAbbreviate")->x(), 622) << "9330 twips";
    EXPECT_EQ(s.child("optTabsListCombo_1")->x(), 767) << "11505 twips";
    EXPECT_EQ(s.child("optTabsListCombo_0")->x(), 734) << "11010 twips";
    EXPECT_EQ(s.child("fraChartNames")->x(), 591) << "8865 twips";
    // QRect's right() is left plus width minus 1, so the 1 is added to get the edge itself, 730.
    EXPECT_EQ(s.child("lblDisplayStyle")->geometry().right() + 1, 667 + 63) << "the heading ends where designed";
    EXPECT_EQ(s.child("cmbTabsAbbrNumber")->pos(), QPoint(682, 2)) << "10230, 30 twips";
    EXPECT_TRUE(s.child("chkTabsTrim")->isVisible());
    EXPECT_FALSE(s.child("optTabsListCombo_2")->isVisible()) << "the drop-down is never offered";
    EXPECT_EQ(s.strip->SuggestedHeight(), 1125);
    // With the panel open the trim row asks for no extra height. Only once the panel is hidden
    // does it count: 375 for the tabs and 240 more make 615.
    s.strip->setShowTrimInformationAtBottom(true);
    EXPECT_EQ(s.strip->SuggestedHeight(), 1125);
    s.showPanel();
    EXPECT_EQ(s.strip->SuggestedHeight(), 615) << "tabs and the trim row";
}

TEST(TabStripRenameOptTest, TheListStyleHasALineKeyedForEachTabWithTheSelectedTabsLineChosen) {
    Strip s;
    QSignalSpy changes(s.strip, &TabStripRenameOpt::DisplayTypeChanges);
    std::vector<std::string> order;
    // A spy counts one signal and cannot tell how two signals interleave, so both write into one
    // log.
    QObject::connect(s.strip, &TabStripRenameOpt::NewHeight, s.strip, [&] { order.push_back("NewHeight"); });
    QObject::connect(s.strip, &TabStripRenameOpt::DisplayTypeChanges, s.strip,
                     [&] { order.push_back("DisplayTypeChanges"); });
    s.chooseList();
    EXPECT_EQ(s.strip->DisplayType(), dt_List);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(order.back(), "DisplayTypeChanges");
    // Opening the panel has already logged a NewHeight, so only the last two entries are compared
    // and not the whole log.
    EXPECT_EQ(order[order.size() - 2], "NewHeight") << "the owner reads the new height first";
    QListWidget* list = s.list();
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->item(i)->data(Qt::UserRole).toString(), QStringLiteral("ts%1").arg(i + 1));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("beta"));
    EXPECT_EQ(list->currentRow(), 1) << "beta's line";
    EXPECT_FALSE(s.tabs()->isVisible());
    // Five lines is the count when none has been set. A line is as high as the text but at least
    // 16 pixels, and 4 pixels are added once: with 14 pixel text, 5 * 16 + 4 = 84.
    EXPECT_EQ(list->height(), 5 * std::max(16, s.textPixels()) + 4);
    // The height asked for never falls below the open panel's 1125 twips. A list of 84 pixels asks
    // for more: (8 + 84) * 15 = 1380.
    EXPECT_EQ(s.strip->SuggestedHeight(), std::max<Single>(1125, Single(8 + list->height()) * 15));

    auto* timer = s.strip->findChild<QTimer*>(QStringLiteral("timFlashBackColor"));
    EXPECT_TRUE(timer->isActive()) << "the line slider flashes to show where the height is dragged";
    EXPECT_EQ(timer->interval(), 450);
}

TEST(TabStripRenameOptTest, AClickOnATabOrALineRaisesOneClickAndAReleaseAwayTakesItBack) {
    Strip s;
    QSignalSpy clicks(s.strip, &TabStripRenameOpt::Click);
    QTabBar* tabs = s.tabs();
    // QTabBar counts from 0 and the strip's own tabs from 1, so rectangle 2 belongs to the tab
    // with Index 3.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(s.strip->SelectedItem()->Index(), 3);

    QTest::mousePress(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(clicks.count(), 1) << "told at the release";
    // The release keeps the column of the pressed tab and lies 40 pixels above the tab bar, so
    // only the height tells it from a proper click.
    QTest::mouseRelease(tabs, Qt::LeftButton, {}, QPoint(tabs->tabRect(0).center().x(), -40));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(s.strip->SelectedItem()->Index(), 3) << "released away from the strip: taken back";

    s.chooseList();
    // Empties the spy so that the next count covers the click on the line alone, whatever came
    // before it.
    clicks.clear();
    QListWidget* list = s.list();
    // The rectangle is in the coordinates of the list's viewport, so the click below goes to the
    // viewport and not to the list.
    const QRect first = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(s.strip->SelectedItem()->Index(), 1);
    EXPECT_EQ(s.strip->NodeIndexForMouseDown(), 1);
    const Single x = Single(list->x() + first.center().x()) * 15;
    // The line's middle is carried from the viewport to the list and on to the strip, then turned
    // into twips at 15 a pixel, the unit that GetTabIndexFromMouseCoords takes.
    const Single y = Single(list->y() + list->viewport()->y() + first.center().y()) * 15;
    EXPECT_EQ(s.strip->GetTabIndexFromMouseCoords(x, y), 1);
    // The click left row 0 current. With tab 2 selected from code, the restore has to bring the
    // list to row 1, that tab's line.
    s.strip->Tabs().Item(2).setSelected(true);
    s.strip->RestoreBeforeClickTab();
    EXPECT_EQ(list->currentRow(), 1) << "the list goes back to the tab shown";
}

TEST(TabStripRenameOptTest, ASliderDragReleased3LinesAboveGives8LinesAndOneDisplayTypeChanges) {
    Strip s;
    s.chooseList();
    QWidget* slider = s.child("picSlider");
    // Made after the list was chosen, so the DisplayTypeChanges of that choice is not in the
    // count.
    QSignalSpy changes(s.strip, &TabStripRenameOpt::DisplayTypeChanges);
    const int line = s.textPixels();
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(20, 2));
    EXPECT_TRUE(s.bar->isVisible()) << "the owner's bar follows the drag";
    QTest::mouseMove(slider, QPoint(20, 2 - 3 * line));
    // Upwards is negative in the slider's coordinates. From a start of 5 lines, a release 3 text
    // heights above the slider gives 5 + 3 = 8.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(20, -3 * line));
    EXPECT_EQ(s.strip->NumberOfLinesForList(), 8);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(s.bar->isVisible());
    EXPECT_EQ(s.list()->height(), 8 * std::max(16, s.textPixels()) + 4);

    // Released on the bar: nothing changes.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(20, 2));
    // Two pixels below the press is still on the slider, too short a way for a line more or less,
    // so no second signal is raised.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(20, 4));
    EXPECT_EQ(s.strip->NumberOfLinesForList(), 8);
    EXPECT_EQ(changes.count(), 1);
}

TEST(TabStripRenameOptTest, EscapeEndsASliderDragOnlyAfterHalfASecond) {
    Strip s;
    s.chooseList();
    QWidget* slider = s.child("picSlider");
    const int line = s.textPixels();
    // The press happens at 10 on the test's clock. Escape at 10.3 comes after 0.3 seconds and is
    // ignored; at 10.6 it comes after 0.6 and ends the drag.
    s.now = 10;
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(20, 2));
    s.now = 10.3;
    // Sent to whichever widget has the focus, as a real key would be, and not to the slider that
    // was pressed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(s.bar->isVisible()) << "too soon: the drag goes on";
    s.now = 10.6;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(s.bar->isVisible());
    // The same release point gives 8 lines in the drag test, so a count still at 5 shows that the
    // drag was really dropped.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(20, -3 * line));
    EXPECT_EQ(s.strip->NumberOfLinesForList(), 5) << "the release after Escape counts for nothing";
}

TEST(TabStripRenameOptTest, TabsTooWideFlashTheToggleButtonEvery450MillisecondsForAbout1Point8Seconds) {
    // Twelve long captions cannot fit into the 785 pixels the tabs have beside the toggle button,
    // and that is what starts the flash.
    std::vector<const char*> many(12, "Plant A Line 01 fill weights.vgc");
    Strip s(many, 1);
    auto* timer = s.strip->findChild<QTimer*>(QStringLiteral("timFlashBackColor"));
    QWidget* toggle = s.child("chkTabsLineSlider");
    // Set before UpdateTabs, so that the ticks below can be given as distances from 50.
    s.now = 50;
    s.strip->UpdateTabs();
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 450);
    std::vector<bool> orange;
    for (int tick = 1; tick <= 5 && timer->isActive(); ++tick) {
        s.now = 50 + 0.45 * tick;
        // Runs the timer's slots at once by the signal's name. No event loop turns here, so no
        // real tick can come between and upset the count.
        QMetaObject::invokeMethod(timer, "timeout");
        orange.push_back(BackColourOf(*toggle) == kFlashOrange);
    }
    // Orange alternates with the plain colour at 0.45, 0.9, 1.35 and 1.8 seconds. The timer is
    // still running then, and the fifth tick, at 2.25, leaves the plain colour and stops it.
    EXPECT_EQ(orange, (std::vector<bool>{true, false, true, false, false}));
    EXPECT_FALSE(timer->isActive()) << "over after 1.8 seconds";

    s.showPanel();
    s.strip->UpdateTabs();
    EXPECT_FALSE(timer->isActive()) << "no flash while the panel is shown";
    // Three short captions fit, so the same call starts no flash.
    Strip few;
    few.strip->UpdateTabs();
    EXPECT_FALSE(few.strip->findChild<QTimer*>(QStringLiteral("timFlashBackColor"))->isActive());
}

TEST(TabStripRenameOptTest, ThePanelsButtonsSetTheOptionsAndAskForNewNames) {
    Strip s;
    s.showPanel();
    QSignalSpy renames(s.strip, &TabStripRenameOpt::ReNameTabs);
    click(s.child("chkTabsAbbreviate"));
    EXPECT_EQ(s.strip->Abbreviate(), 1);
    // Pressing the button moves the box on it by one pixel right and down, from 682, 2 to 683, 3.
    EXPECT_EQ(s.child("cmbTabsAbbrNumber")->pos(), QPoint(683, 3)) << "10245, 45 twips with the button pressed";
    click(s.child("chkTabsTrim"));
    EXPECT_EQ(s.strip->ToTrim(), 1);
    EXPECT_EQ(s.strip->Abbreviate(), 0) << "abbreviating and trimming exclude each other";
    // Trimming also switched abbreviation off, yet that click asked for new names once: one
    // request for each click.
    EXPECT_EQ(renames.count(), 2);
    auto* letters = part<QComboBox>(*s.strip, "cmbTabsAbbrNumber");
    EXPECT_EQ(letters->itemText(2), QStringLiteral(" 5 letters"));
    s.strip->setAbbreviateNumber(5);
    EXPECT_EQ(s.strip->Abbreviate(), 1) << "a number of letters switches abbreviation on";
    EXPECT_EQ(renames.count(), 3);
    click(s.child("optChartNames_1"));
    EXPECT_EQ(s.strip->ChartNames(), cn_ChartTitles);
    EXPECT_EQ(renames.count(), 4);

    struct Case {
        Integer set, kept;
    };
    // Numbers outside 3 to 7 are moved to the nearer end: 1 becomes 3 and 20 becomes 7, while 5
    // stays.
    for (const Case& c : {Case{1, 3}, Case{20, 7}, Case{5, 5}}) {
        s.strip->setAbbreviateNumber(c.set);
        EXPECT_EQ(s.strip->AbbreviateNumber(), c.kept) << c.set;
    }
    // The drop-down style is accepted by the setter but turned into tabs, and the option buttons
    // follow.
    s.strip->setDisplayType(dt_Combo);
    EXPECT_EQ(s.strip->DisplayType(), dt_Tabs);
    EXPECT_TRUE(part<QToolButton>(*s.strip, "optTabsListCombo_0")->isChecked());
    QSignalSpy heights(s.strip, &TabStripRenameOpt::NewHeight);
    // Setting the value it already has raises nothing; only a change does.
    s.strip->setShowTrimInformationAtBottom(false);
    EXPECT_EQ(heights.count(), 0);
    s.strip->setShowTrimInformationAtBottom(true);
    EXPECT_EQ(heights.count(), 1);
}

TEST(TabStripRenameOptTest, AfterAChoiceOfLettersTheBoxNarrowsOffTheAbbreviationsCaption) {
    Strip s;
    s.showPanel();
    auto* letters = part<QComboBox>(*s.strip, "cmbTabsAbbrNumber");
    QWidget* abbreviate = s.child("chkTabsAbbreviate");
    EXPECT_EQ(letters->width(), 26);
    click(letters);
    QAbstractItemView* list = letters->view();
    // The list opens in a window of its own, so the test waits until it is visible before
    // measuring its lines.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    EXPECT_EQ(letters->width(), 67) << "wide while it is chosen from";
    const QPoint five = list->visualRect(list->model()->index(2, 0)).center();
    // The list takes no release as a choice until a double click's time after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(list->viewport(), five);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, five);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    EXPECT_EQ(s.strip->AbbreviateNumber(), 5);
    EXPECT_EQ(s.strip->Abbreviate(), 1);
    const int caption = 54;  // the part of the button its caption takes
    // The button stands at 622, so a box that clears the caption may start no further left than
    // 676.
    EXPECT_GE(letters->x() - abbreviate->x(), caption) << "the wide box reaches right, not over the caption";

    // The focus and the pointer leave the box: it narrows, where it stood, at the button's right
    // end.
    QTest::keyClick(letters, Qt::Key_Tab);
    ASSERT_FALSE(letters->hasFocus());
    QCursor::setPos(s.window.mapToGlobal(QPoint(5, 5)));
    auto* hover = s.strip->findChild<QTimer*>(QStringLiteral("timGeneralInfo"));
    ASSERT_TRUE(hover->isActive());
    // The hover timer's tick is run directly. By now both the focus and the pointer have left the
    // box, and on this tick it narrows.
    QMetaObject::invokeMethod(hover, "timeout");
    EXPECT_EQ(letters->width(), 26);
    EXPECT_GE(letters->x() - abbreviate->x(), caption);
    // In numbers: the pressed box starts at 683 and is 26 wide, so it ends at 709, 2 pixels short
    // of the button's end at 711.
    EXPECT_EQ(letters->x() + letters->width(), abbreviate->x() + abbreviate->width() - 2) << "pressed: 2 pixels in";
}

TEST(TabStripRenameOptTest, ThePropertiesAreStoredInTheirOrderAndReadBack) {
    // A strip made in a skinned program takes the skin's back colour; else it holds only defaults.
    TabStripRenameOpt fresh;
    PropertyBag made;
    fresh.WriteProperties(made);
    if (lacquer::IsSkinEnabled()) {
        ASSERT_EQ(made.entries().size(), 1u);
        EXPECT_EQ(made.entries()[0].first, "BackColor");
        EXPECT_EQ(fresh.BackColor(), lacquer::kSkinBackColour);
    } else {
        EXPECT_TRUE(made.entries().empty());
    }

    Strip s;
    s.strip->setNumberOfLinesForList(7);
    s.strip->setChartNames(cn_ChartTitles);
    s.strip->setLeftText(QStringLiteral("Plant A "));
    s.strip->setToTrim(1);
    s.strip->setDisplayType(dt_List);
    PropertyBag bag;
    s.strip->WriteProperties(bag);
    std::vector<std::string> keys;
    for (const auto& entry : bag.entries()) keys.push_back(entry.first);
    // Only properties that differ from their defaults are in the bag, and they stand in the order
    // WriteProperties writes them, not in the order of the setters above.
    std::vector<std::string> expected = {"Tabs",      "ToTrim", "LeftText", "DisplayType", "NumberOfLinesForList",
                                         "ChartNames"};
    if (lacquer::IsSkinEnabled()) expected.insert(expected.begin(), "BackColor");
    EXPECT_EQ(keys, expected);

    TabStripRenameOpt loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Tabs().Count(), 3);
    EXPECT_EQ(loaded.Tabs().Item(2).Caption(), QStringLiteral("beta"));
    EXPECT_EQ(loaded.ToTrim(), 1);
    EXPECT_EQ(loaded.LeftText(), QStringLiteral("Plant A "));
    // Never set, so it is not in the bag, and reading falls back on the default text.
    EXPECT_EQ(loaded.RightText(), QStringLiteral("right trim"));
    EXPECT_EQ(loaded.DisplayType(), dt_List);
    EXPECT_EQ(loaded.NumberOfLinesForList(), 7);
    EXPECT_EQ(loaded.NodeIndexForMouseDown(), -1);
    EXPECT_EQ(loaded.ChartNames(), cn_ChartTitles);
    EXPECT_TRUE(part<QToolButton>(loaded, "optChartNames_0")->isChecked())
        << "the option buttons keep the designer's choice until ChartNames is set";

    PropertyBag odd;
    // The last argument is the default. 12 differs from it and so is really stored, which lets the
    // reader meet a number beyond the list's end.
    odd.WriteProperty("AbbreviateNumber", Value(Integer{12}), Value(Integer{3}));
    TabStripRenameOpt outOfRange;
    outOfRange.ReadProperties(odd);
    EXPECT_EQ(outOfRange.AbbreviateNumber(), 3) << "out of range: the list stays at its first line";
}

// Twelve charts' names as tabs, with the options panel and the trim row, and as a list: the
// pictures that the strip's look is judged by.
TEST(TabStripScreenshotTest, TwelveNamesAsTabsWithThePanelAndTrimRowAndAsAList) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    // The skip leaves the test at once, so an ordinary run writes no pictures.
    if (!folder) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(folder));
    std::vector<std::string> names;
    for (const char* line :
         {"Fill", "Seal", "Cap", "Label", "Weight", "Torque", "Height", "Width", "Colour", "Gloss", "Leak", "Count"})
        names.push_back(std::string("Packing line 4 - ") + line);
    // These pointers lead into the strings in names, so they are taken only after names has its
    // last entry: growing the vector could move the strings.
    std::vector<const char*> captions;
    for (const std::string& name : names) captions.push_back(name.c_str());
    Strip s(captions, 5);
    // The owner gives the strip the height it asks for, at the window's bottom.
    const auto fit = [&] {
        // Twips become pixels at 15 each: 1125 gives 75, and in the 200 pixel window the strip's
        // top then stands at 125.
        const int height = qRound(s.strip->SuggestedHeight() / 15);
        s.strip->setGeometry(0, s.window.height() - height, 800, height);
    };
    QObject::connect(s.strip, &TabStripRenameOpt::NewHeight, s.strip, fit);
    fit();
    s.strip->UpdateTabs();
    const auto save = [&](const char* name) {
        // Lets waiting layout and paint events run first, so that the picture shows the state just
        // set.
        QApplication::processEvents();
        EXPECT_TRUE(s.window.grab().save(
            QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(name))));
    };
    save("tab_strip_tabs");
    s.showPanel();
    s.strip->setLeftText(QStringLiteral("Packing line 4 - "));
    // Clears the default right text, so the trim row shows only the left text that the names
    // share.
    s.strip->setRightText(QString());
    s.strip->setShowTrimInformationAtBottom(true);
    fit();
    save("tab_strip_panel_and_trim_row");
    // " 5 letters" chosen from the letters box, which still has the focus.
    auto* letters = part<QComboBox>(*s.strip, "cmbTabsAbbrNumber");
    click(letters);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QAbstractItemView* list = letters->view();
    const QPoint five = list->visualRect(list->model()->index(2, 0)).center();
    QTest::mouseMove(list->viewport(), five);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, five);
    save("tab_strip_five_letters");
    s.chooseList();
    fit();
    save("tab_strip_list");
}

}  // namespace
}  // namespace vg::tabrail
