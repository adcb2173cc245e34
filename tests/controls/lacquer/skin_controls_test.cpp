// The skin on scroll bars, spin boxes, tabbed windows, combo boxes, date pickers and grids: each is
// drawn from the skin's pieces, its parts lie where the picture shows them, presses show the
// pressed pieces, a dragged thumb clamps between the buttons and springs back when the pointer
// strays, and a combo box's button opens its list. With VG_SCREENSHOT_DIR naming a folder the window
// is saved there at each step, for a look by eye (run under Xvfb with QT_QPA_PLATFORM=xcb).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "controls/lacquer/logic/combo_skin.h"
#include "controls/lacquer/logic/scroll_bar_skin.h"
#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/up_down_skin.h"
#include "controls/lacquer/skin.h"
#include "controls/lacquer/skin_images.h"
#include "platform/settings/user_settings.h"

namespace vg::lacquer {
namespace {

// Counts how often a window is shown.
class ShowCounter : public QObject {
public:
    ShowCounter(int* count, QObject* parent) : QObject(parent), count_(count) {}
    // Adds one for each Show event and then hands the event to the base filter, which lets it
    // through, so counting does not change how the watched window behaves.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) ++*count_;
        return QObject::eventFilter(watched, event);
    }

private:
    // The number belongs to the caller and has to stay alive while shows can still arrive. The
    // caller may set it back to 0 between steps, as the combo box test does.
    int* count_;
};

// Gives each test a fresh window with one control of each kind under the running skin. The sizes
// are fixed because the tests compare exact pixels: changing a size, range or value here moves the
// rectangles and thumb positions that the tests write out as numbers.
class SkinnedControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings held in memory keep the user's stored ones out of the tests. They go in before
        // StartSkinning, whose answer depends on a stored setting.
        installUserSettings(std::make_shared<MemoryUserSettings>());
        ASSERT_TRUE(StartSkinning(*qApp));
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("frmSkinnedControls"));
        auto* grid = new QGridLayout(window.get());
        bar = new QScrollBar(Qt::Horizontal);
        bar->setObjectName(QStringLiteral("HScroll1"));
        bar->setRange(0, 100);
        bar->setPageStep(10);
        bar->setValue(50);
        bar->setFixedSize(200, 17);
        // Adding a control to the grid makes it a child of the window, so the window deletes it
        // and the raw pointers below stay valid until TearDown.
        grid->addWidget(bar, 0, 0);
        spin = new QSpinBox;
        spin->setObjectName(QStringLiteral("UpDown1"));
        spin->setFixedSize(80, 21);
        spin->setValue(5);
        grid->addWidget(spin, 0, 1);
        combo = new QComboBox;
        // The object names matter: a window's avoidControls list picks out controls by them.
        combo->setObjectName(QStringLiteral("Combo1"));
        combo->addItems({QStringLiteral("X-bar and range"), QStringLiteral("Individuals"), QStringLiteral("p chart")});
        combo->setFixedSize(121, 21);
        grid->addWidget(combo, 1, 0);
        date = new QDateEdit(QDate(2026, 12, 18));
        date->setObjectName(QStringLiteral("DTPicker1"));
        // With a calendar popup Qt draws the date edit as a combo box with one button instead of a
        // pair of spin buttons, and that is the form the skin covers.
        date->setCalendarPopup(true);
        date->setFixedSize(121, 21);
        grid->addWidget(date, 1, 1);
        tabs = new QTabWidget;
        tabs->setObjectName(QStringLiteral("SSTab1"));
        for (const char* caption : {"Limits", "Data", "Rules"}) {
            auto* page = new QWidget;
            auto* label = new QLabel(QStringLiteral("Page %1").arg(QLatin1String(caption)), page);
            label->move(10, 10);
            tabs->addTab(page, QLatin1String(caption));
        }
        tabs->setFixedSize(300, 120);
        grid->addWidget(tabs, 2, 0, 1, 2);
        // A view does not own its model, so the fixture keeps the model itself.
        model = std::make_unique<QStandardItemModel>(40, 8);
        // The cells count up row by row: row 2, column 3 holds 2 * 8 + 3 = 19. Forty rows do not
        // fit in a table 140 pixels high, so its vertical scroll bar appears. The model takes over
        // the items.
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 8; ++c) model->setItem(r, c, new QStandardItem(QString::number(r * 8 + c)));
        table = new QTableView;
        table->setObjectName(QStringLiteral("MSFlexGrid1"));
        table->setModel(model.get());
        table->setFixedSize(300, 140);
        grid->addWidget(table, 3, 0, 1, 2);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // The window goes first, and the table with it, while the model still lives. Left to the
        // members' own destruction, the model, declared after the window, would be deleted before
        // the table that shows it.
        window.reset();
        StartSkinning(*qApp);
    }

    // Saves the window for a look by eye when a folder is named.
    void shot(const char* name) {
        const QByteArray folder = qgetenv("VG_SCREENSHOT_DIR");
        // Without a folder this returns before any events are processed, so a test cannot count on
        // shot() to bring a control up to date and has to call processEvents itself.
        if (folder.isEmpty()) return;
        QApplication::processEvents();
        // The whole screen, so that an open list or calendar shows with the window.
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        // Where the platform yields no screen picture, or one narrower than the window, the window
        // alone is saved; an open list or calendar is then missing from it.
        const QPixmap picture = screen.isNull() || screen.width() < window->width() ? window->grab() : screen;
        picture.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    // Has the widget paint itself into a picture, so a window lying over it does not matter. The
    // result has the same type as the pictures that the skin's builders return, so the two can be
    // compared pixel for pixel.
    static SkinPicture drawn(QWidget& widget) { return ToSkinPicture(widget.grab().toImage()); }

    // Describes the bar as it stands now in the terms of the scroll bar logic, so that a test can
    // compute the expected picture independently of the style. It reads the length from the width,
    // so it fits a horizontal bar only.
    ScrollBarGeometry barGeometry() const {
        ScrollBarGeometry g;
        // The last pixel, not the length: a bar 200 wide gives 199, and one 17 high gives a bottom
        // of 16.
        g.last = bar->width() - 1;
        g.bottom = bar->height() - 1;
        g.min = bar->minimum();
        g.max = bar->maximum();
        g.largeChange = bar->pageStep();
        // The slider's position, not value(), because the two can differ while the thumb is being
        // dragged.
        g.value = bar->sliderPosition();
        return g;
    }
    QRect partRect(QStyle::SubControl part) const {
        // The option is filled in by hand because the bar's own initStyleOption is protected. A
        // property left out here would make the style answer for a different bar from the one on
        // the screen.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.pageStep = bar->pageStep();
        option.sliderPosition = bar->sliderPosition();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<QStandardItemModel> model;
    QScrollBar* bar = nullptr;
    QSpinBox* spin = nullptr;
    QComboBox* combo = nullptr;
    QDateEdit* date = nullptr;
    QTabWidget* tabs = nullptr;
    QTableView* table = nullptr;
};

TEST_F(SkinnedControlsTest, AScrollBarShowsItsPiecesWhereItsPartsLie) {
    shot("at_rest");
    // The buttons take 17 pixels at each end of the 200, which leaves a track of 166 from x 17 to
    // 182. The thumb is 166 * 10 / 110 = 15 long and can travel 166 - 15 = 151. Half of that, 75,
    // puts value 50 at 17 + 75 = 92, and 75 + 15 + 76 fills the track again.
    const std::pair<QStyle::SubControl, QRect> parts[] = {
        {QStyle::SC_ScrollBarSubLine, QRect(0, 0, 17, 17)},   {QStyle::SC_ScrollBarSubPage, QRect(17, 0, 75, 17)},
        {QStyle::SC_ScrollBarSlider, QRect(92, 0, 15, 17)},   {QStyle::SC_ScrollBarAddPage, QRect(107, 0, 76, 17)},
        {QStyle::SC_ScrollBarAddLine, QRect(183, 0, 17, 17)}, {QStyle::SC_ScrollBarGroove, QRect(17, 0, 166, 17)}};
    for (const auto& [part, rect] : parts) EXPECT_EQ(partRect(part), rect) << part;
    EXPECT_EQ(drawn(*bar), ScrollBarPicture(barGeometry(), {92, 0}, false, true));
    EXPECT_EQ(bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent), 17);
    // A bar too short for two whole buttons shares its length between them.
    for (int length : {30, 9, 1}) {
        // Half the length, rounded down, goes to the first button: 30 gives 15, 9 gives 4 and 1
        // gives 0, so even a bar one pixel long has to be drawn without trouble.
        bar->setFixedSize(length, 17);
        QApplication::processEvents();
        EXPECT_EQ(drawn(*bar).width, length);
        EXPECT_EQ(partRect(QStyle::SC_ScrollBarSubLine).width(), length / 2) << length;
    }
}

TEST_F(SkinnedControlsTest, PressesOnTheArrowTheTrackAndTheThumbShowThePressedPiece) {
    // The points fall in the parts computed for value 50: x 5 in the first button (0 to 16), 150
    // in the track after the thumb (107 to 182) and 99 in the thumb (92 to 106).
    const struct {
        const char* what;
        QPoint at;
        Long part;
    } presses[] = {{"arrow", {5, 8}, scrollpart::kFirstArrow},
                   {"track", {150, 8}, scrollpart::kTrackAfter},
                   {"thumb", {99, 8}, scrollpart::kThumb}};
    for (const auto& p : presses) {
        // The arrow and track presses scroll the bar, so each round goes back to 50; otherwise the
        // thumb would no longer lie under x 99.
        bar->setValue(50);
        QTest::mousePress(bar, Qt::LeftButton, {}, p.at);
        shot((std::string("pressed_") + p.what).c_str());
        // Taken before the release, since letting go brings back the unpressed pieces.
        const SkinPicture shown = drawn(*bar);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, p.at);
        // The bar scrolls at the press; the picture shows the part pressed at the new position.
        const Thumb thumb = ComputeThumb(barGeometry());
        EXPECT_EQ(shown, ScrollBarPicture(barGeometry(), {thumb.start, p.part}, false, true)) << p.what;
        // Guards the check above: if the pressed and unpressed pieces looked alike, it would pass
        // without showing anything.
        EXPECT_NE(shown, ScrollBarPicture(barGeometry(), {thumb.start, 0}, false, true)) << p.what;
    }
    EXPECT_EQ(drawn(*bar), ScrollBarPicture(barGeometry(), {ComputeThumb(barGeometry()).start, 0}, false, true))
        << "let go, nothing is pressed";
}

TEST_F(SkinnedControlsTest, ADraggedThumbClampsAndSpringsBack35PixelsBeyondTheEnd) {
    const QPoint grab(99, 8);  // 7 pixels into the thumb at 92
    // The button stays down through all the steps, so each move is judged against this one press,
    // with the thumb at 92 and the value 50.
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    // The thumb keeps the 7 pixels between its start and the pointer, so the pointer at 149 puts
    // it at 142. At the far end it stops at 183 - 15 = 168, against the second button. Straying
    // counts from the bar's edges: 35 pixels past the last column, 199, or more than 8 * 17 = 136
    // below the last row, 16. Coming back within reach takes the drag up again.
    const struct {
        const char* what;
        QPoint to;
        int value;
        Long thumbStart;
    } steps[] = {{"dragged right", {149, 8}, 0, 142},
                 {"34 beyond the end: against the second button", {199 + 34, 8}, 100, 168},
                 {"35 beyond: back where it was", {199 + 35, 8}, 50, 92},
                 {"back within reach", {199 + 20, 8}, 100, 168},
                 {"eight thicknesses below", {149, 16 + 136}, 0, 142},
                 {"further below: back", {149, 16 + 137}, 50, 92}};
    for (const auto& s : steps) {
        QTest::mouseMove(bar, s.to);
        QApplication::processEvents();
        // A value of 0 in the table means that the position is not checked in that step, only the
        // picture.
        if (s.value != 0) EXPECT_EQ(bar->sliderPosition(), s.value) << s.what;
        const SkinPicture shown = drawn(*bar);
        // The expected start is written out instead of computed from the value, because a held
        // thumb follows the pointer to the pixel and need not lie exactly where its value would
        // put it.
        EXPECT_EQ(shown, ScrollBarPicture(barGeometry(), {s.thumbStart, scrollpart::kThumb}, false, true)) << s.what;
        if (std::string(s.what).find("34") != std::string::npos) shot("drag_clamped");
        if (std::string(s.what).find("35") != std::string::npos) shot("drag_sprung_back");
    }
    // Let go while out of reach, the bar keeps the value from before the drag.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(149, 16 + 137));
    EXPECT_EQ(bar->value(), 50);
}

TEST_F(SkinnedControlsTest, AScrollBarWithTheFocusShowsTheCaretOnItsThumbUntilItIsPressed) {
    // A scroll bar does not accept the focus by default.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(bar->hasFocus());
    // What the bar would look like without a caret; every pixel that differs from it is put down
    // to the caret.
    const SkinPicture plain = ScrollBarPicture(barGeometry(), {92, 0}, false, true);
    const SkinPicture focused = drawn(*bar);
    shot("focus_caret");
    // The caret lies 2 pixels inside the thumb: x 94 to 104, y 2 to 14.
    int changed = 0, outside = 0;
    for (Long y = 0; y < 17; ++y)
        for (Long x = 0; x < 200; ++x) {
            if (focused.at(x, y) == plain.at(x, y)) continue;
            (x >= 94 && x <= 104 && y >= 2 && y <= 14 ? changed : outside) += 1;
        }
    EXPECT_GT(changed, 0);
    // The focus may change nothing outside the caret's rectangle: the buttons, the track and the
    // thumb's edge stay as they were.
    EXPECT_EQ(outside, 0);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(99, 8));
    EXPECT_EQ(drawn(*bar), ScrollBarPicture(barGeometry(), {92, scrollpart::kThumb}, false, true))
        << "no caret while the thumb is held";
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(99, 8));

    // A movement key held moves the thumb but leaves the caret where it was; let go, the caret
    // is made afresh on the thumb.
    auto caretColumns = [&](const SkinPicture& shown) {
        const SkinPicture bare = ScrollBarPicture(barGeometry(), {ComputeThumb(barGeometry()).start, 0}, false, true);
        // An empty span to begin with: 1000 lies beyond every column and -1 before them, so the
        // first differing pixel sets both ends. With no caret it comes back unchanged.
        std::pair<Long, Long> span{1000, -1};
        for (Long y = 0; y < 17; ++y)
            for (Long x = 0; x < 200; ++x)
                if (shown.at(x, y) != bare.at(x, y)) span = {std::min(span.first, x), std::max(span.second, x)};
        return span;
    };
    bar->setValue(50);
    QApplication::processEvents();
    EXPECT_EQ(caretColumns(drawn(*bar)), (std::pair<Long, Long>{94, 104}));
    QTest::keyPress(bar, Qt::Key_PageUp);
    QApplication::processEvents();
    // One page up from 50 is 10 less. The thumb moves left by about a tenth of its 151 pixels of
    // travel, far enough to tell its new place from the caret's old one.
    EXPECT_EQ(bar->value(), 40);
    EXPECT_EQ(caretColumns(drawn(*bar)).first, 94) << "still where the thumb was";
    QTest::keyRelease(bar, Qt::Key_PageUp);
    QApplication::processEvents();
    const Long start = ComputeThumb(barGeometry()).start;
    // Two pixels inside a thumb 15 long means columns 2 to 12 of it, just as 94 to 104 lie in the
    // thumb that starts at 92.
    EXPECT_EQ(caretColumns(drawn(*bar)), (std::pair<Long, Long>{start + 2, start + 12}));
}

TEST_F(SkinnedControlsTest, ASpinBoxShowsItsButtonsAsASmallScrollBar) {
    // The buttons' column lies inside a border of one pixel: 80 - 1 - 17 = 62 is its left edge,
    // and 21 - 2 = 19 its height.
    const QRect column(spin->width() - 1 - 17, 1, 17, spin->height() - 2);
    // Cuts the column out of the whole control, so that the number and its font play no part in
    // the comparison.
    auto buttons = [&] {
        SkinPicture part(column.width(), column.height(), 0);
        const SkinPicture all = drawn(*spin);
        CopyPixels(all, column.left(), column.top(), column.width(), column.height(), part, 0, 0);
        return part;
    };
    EXPECT_EQ(buttons(), BuildUpDownSkin(false, 17, 19, scrollpart::kNone, true));
    // 19 high: rows 0 to 9 are the up button, 10 to 18 the down button.
    const struct {
        // Rows 9 and 10 are the two on either side of the boundary, so a split one pixel off would
        // show the wrong button pressed. The presses build on each other: 5 goes up to 6, then
        // back down to 5.
        int row;
        Long part;
        int value;
    } presses[] = {{9, scrollpart::kFirstArrow, 6}, {10, scrollpart::kSecondArrow, 5}};
    for (const auto& p : presses) {
        const QPoint at(column.left() + 8, column.top() + p.row);
        QTest::mousePress(spin, Qt::LeftButton, {}, at);
        EXPECT_EQ(buttons(), BuildUpDownSkin(false, 17, 19, p.part, true)) << p.row;
        shot(p.part == 1 ? "spin_up_pressed" : "spin_down_pressed");
        QTest::mouseRelease(spin, Qt::LeftButton, {}, at);
        EXPECT_EQ(spin->value(), p.value) << p.row;
    }
}

// Asks the control's own style where a part lies. It takes any widget, because a date picker with
// a calendar is laid out as a combo box too.
QRect comboPart(QWidget* control, QStyle::SubControl part) {
    QStyleOptionComboBox option;
    option.initFrom(control);
    option.frame = true;
    return control->style()->subControlRect(QStyle::CC_ComboBox, &option, part, control);
}

TEST_F(SkinnedControlsTest, AComboBoxsButtonOpensItsListOnce) {
    const SkinPicture shown = drawn(*combo);
    const SkinPictures& s = TheSkinPictures();
    EXPECT_EQ(shown.at(0, 0), s.picBorderColour);
    EXPECT_EQ(shown.at(120, 20), s.picBorderColour);
    // Inside a border of two pixels the button is a square of 17 at the right, starting at 121 - 2
    // - 17 = 102. The edit field takes the 100 pixels from 2 up to it.
    EXPECT_EQ(comboPart(combo, QStyle::SC_ComboBoxArrow), QRect(102, 2, 17, 17));
    EXPECT_EQ(comboPart(combo, QStyle::SC_ComboBoxEditField), QRect(2, 2, 100, 17));
    int opened = 0;
    // The list sits in a pop-up window of its own, so that window is watched and not the view
    // inside it. The counter is the combo box's child and is deleted with it.
    combo->view()->window()->installEventFilter(new ShowCounter(&opened, combo));
    // While the button is held the face is the pressed one, its arrow a pixel right and down.
    ComboControl c;
    // Only the button's square is compared below, columns 102 to 118 and rows 2 to 18, so the
    // caption need not be set here.
    c.name = "Combo1", c.width = 121, c.height = 21, c.pressed = true;
    c.backColour = ToColourValue(combo->palette().color(QPalette::Base));
    QTest::mousePress(combo, Qt::LeftButton, {}, QPoint(110, 10));
    QApplication::processEvents();
    const SkinPicture held = drawn(*combo), pressed = BuildComboPicture(c);
    for (Long y = 2; y < 19; ++y)
        for (Long x = 102; x < 119; ++x) ASSERT_EQ(held.at(x, y), pressed.at(x, y)) << x << "," << y;
    // The press has already opened the list. It is closed and the count cleared, so that the whole
    // click that follows is counted on its own.
    combo->hidePopup();
    opened = 0;
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(110, 10));
    QApplication::processEvents();
    EXPECT_TRUE(combo->view()->isVisible());
    shot("combo_open");
    combo->hidePopup();
    // One click has to show the list exactly once; a list opened at the press and again at the
    // release would count 2.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(combo->view()->isVisible());
}

TEST_F(SkinnedControlsTest, ADatePickersButtonOpensItsCalendar) {
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture shown = drawn(*date);
    EXPECT_EQ(shown.at(0, 0), s.picBorderColour);
    EXPECT_EQ(shown.at(1, 1), RGB(255, 255, 255)) << "a date picker's inner ring is white";
    EXPECT_EQ(comboPart(date, QStyle::SC_ComboBoxArrow), QRect(102, 2, 17, 17));
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(110, 10));
    QApplication::processEvents();
    ASSERT_NE(date->calendarWidget(), nullptr);
    EXPECT_TRUE(date->calendarWidget()->isVisible());
    shot("date_open");
    // The calendar lives in a pop-up window of its own; it is closed before the date edit changes
    // its form.
    date->calendarWidget()->window()->hide();
    // With spin buttons instead of the calendar it keeps the desktop's look.
    date->setCalendarPopup(false);
    QApplication::processEvents();
    EXPECT_NE(drawn(*date).at(0, 0), s.picBorderColour);
    // Without the calendar the date edit is laid out as a spin box, so the question goes to
    // CC_SpinBox. A button 17 wide would mean that the skin had laid it out after all.
    QStyleOptionSpinBox option;
    option.initFrom(date);
    option.frame = true;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    EXPECT_NE(date->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, date).width(), 17);
}

// Tabbed onto from another control, each skinned control is drawn otherwise than while the focus
// is elsewhere: the user sees where the focus went.
TEST_F(SkinnedControlsTest, EveryControlTabbedOntoShowsItHasTheFocus) {
    // The flash time belongs to the whole application, so it is put back at the end for the tests
    // that follow.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // an edit field's caret shows without blinking
    auto* grid = static_cast<QGridLayout*>(window->layout());
    // The focus starts here in each round. Rows 4 to 6 of the grid are free, below the controls
    // that the fixture has placed.
    auto* start = new QLineEdit;
    start->setObjectName(QStringLiteral("txtStart"));
    grid->addWidget(start, 4, 0);
    auto* button = new QPushButton(QStringLiteral("Apply"));
    grid->addWidget(button, 4, 1);
    auto* check = new QCheckBox(QStringLiteral("Show limits"));
    grid->addWidget(check, 5, 0);
    auto* option = new QRadioButton(QStringLiteral("Weekly"));
    grid->addWidget(option, 5, 1);
    auto* editable = new QComboBox;
    editable->setEditable(true);
    editable->addItems({QStringLiteral("Line 1"), QStringLiteral("Line 2")});
    editable->setFixedSize(121, 21);
    grid->addWidget(editable, 6, 0);
    // With a single item, opening the list or pressing the arrow keys changes nothing, so the
    // focus mark is the only sign the user gets.
    auto* list = new QComboBox;  // a list of one item, the one shown
    list->addItem(QStringLiteral("Monthly"));
    list->setFixedSize(121, 21);
    grid->addWidget(list, 6, 1);
    bar->setFocusPolicy(Qt::StrongFocus);
    QApplication::processEvents();
    const struct {
        const char* what;
        QWidget* control;
    } controls[] = {{"drop-down list", combo},
                    {"drop-down list of one item", list},
                    {"drop-down combo", editable},
                    {"date picker", date},
                    {"spin box", spin},
                    {"scroll bar", bar},
                    {"tabs", tabs->tabBar()},
                    {"command button", button},
                    {"check box", check},
                    {"option button", option}};
    for (const auto& c : controls) {
        // Puts the control directly after the start field, so that a single Tab reaches it
        // wherever it lies in the window.
        QWidget::setTabOrder(start, c.control);
        start->setFocus();
        QApplication::processEvents();
        // The picture to compare with is taken in the same round, just before the Tab, so the
        // focus is all that differs between the two.
        const SkinPicture elsewhere = drawn(*c.control);
        QTest::keyClick(start, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_TRUE(c.control->hasFocus()) << c.what;
        EXPECT_NE(drawn(*c.control), elsewhere) << c.what << ": nothing shows the focus";
        if (c.control == combo) shot("combo_focused");
    }
    shot("focus_on_option");
    QApplication::setCursorFlashTime(flashTime);
}

// The drop-down menus take the skin's back colour, as the menu bar does.
TEST_F(SkinnedControlsTest, PopUpMenusTakeTheSkinsColourAsTheMenuBarDoes) {
    QMainWindow main;
    QMenu* file = main.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* item : {"&Open ...", "&Save", "Save &As ..."}) file->addAction(QLatin1String(item));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    main.setCentralWidget(new QWidget);
    main.resize(300, 200);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The part of the picture, from 0 to 1, that has exactly the skin's back colour. Over half is
    // enough for the tests below, as captions, borders and separators take up the rest.
    auto share = [](const SkinPicture& shown) {
        long skin = 0;
        for (Long y = 0; y < shown.height; ++y)
            for (Long x = 0; x < shown.width; ++x) skin += shown.at(x, y) == kSkinBackColour;
        return double(skin) / double(shown.width * shown.height);
    };
    EXPECT_GT(share(drawn(*main.menuBar())), 0.5) << "the menu bar";
    file->popup(main.mapToGlobal(QPoint(10, 30)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    EXPECT_GT(share(drawn(*file)), 0.5) << "the pop-up menu";
    // Saved here and not through shot(), which would fall back to the fixture's window where the
    // screen cannot be grabbed; here the fallback is the menu itself.
    const QByteArray folder = qgetenv("VG_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        (screen.isNull() ? file->grab() : screen).save(QString::fromLocal8Bit(folder) + QStringLiteral("/menu.png"));
    }
    file->hide();
}

// A window names the controls that it leaves to the desktop's style, without regard to case; the
// parts of a named control (a grid's scroll bars) go with it. Only whole names count.
TEST_F(SkinnedControlsTest, TheControlsAWindowNamesAreLeftUnskinned) {
    const SkinPictures& s = TheSkinPictures();
    WindowSkinProperties properties;
    // Lower case on purpose: the controls are called Combo1 and MSFlexGrid1.
    properties.avoidControls = "combo1,msflexgrid1";
    SetWindowSkinProperties(*window, properties);
    // Lets the table lay itself out again, since its scroll bar changes width with the style.
    QApplication::processEvents();
    EXPECT_EQ(WindowSkinPropertiesOf(*window).avoidControls, "combo1,msflexgrid1");
    EXPECT_NE(drawn(*combo).at(0, 0), s.picBorderColour) << "named: the desktop's look";
    EXPECT_NE(comboPart(combo, QStyle::SC_ComboBoxArrow), QRect(102, 2, 17, 17));
    EXPECT_NE(table->verticalScrollBar()->width(), 17) << "the named grid's bar";
    EXPECT_EQ(drawn(*date).at(0, 0), s.picBorderColour) << "not named: skinned";
    // The bar is handed over with the question because the answer depends on the control: this one
    // is not named and keeps the skin's 17.
    EXPECT_EQ(bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar), 17);
    shot("left_unskinned");

    // Each of these is only the beginning of a control's name, Combo of Combo1 for example, so
    // both controls have to return to the skin.
    properties.avoidControls = "Combo,MSFlexGrid";
    SetWindowSkinProperties(*window, properties);
    QApplication::processEvents();
    EXPECT_EQ(drawn(*combo).at(0, 0), s.picBorderColour) << "a name that only begins the control's";
    // The hint shows that the style has changed back, the width that the table has laid its bar
    // out by it.
    EXPECT_EQ(table->verticalScrollBar()->sizeHint().width(), 17);
    EXPECT_EQ(table->verticalScrollBar()->width(), 17);
}

TEST_F(SkinnedControlsTest, TheGridsBarsAndTheTabsAreSkinned) {
    QScrollBar* gridBar = table->verticalScrollBar();
    ASSERT_TRUE(gridBar->isVisible());
    EXPECT_EQ(gridBar->width(), 17);
    // A grid's thumb is a square of the bar's thickness, from the first button to the last.
    QStyleOptionSlider option;
    option.initFrom(gridBar);
    option.orientation = Qt::Vertical;
    option.minimum = gridBar->minimum();
    option.maximum = gridBar->maximum();
    option.pageStep = gridBar->pageStep();
    // The position is set in the option alone, so both ends can be tried without scrolling the
    // grid.
    option.sliderPosition = gridBar->minimum();
    auto thumb = [&] {
        return gridBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, gridBar);
    };
    // At the minimum the square lies directly below the first button, which takes rows 0 to 16.
    EXPECT_EQ(thumb(), QRect(0, 17, 17, 17));
    option.sliderPosition = gridBar->maximum();
    // The second button takes the last 17 rows, from height - 17 on, so a thumb resting against it
    // ends at height - 18.
    EXPECT_EQ(thumb().bottom(), gridBar->height() - 18);
    // The current tab's caption is bold, and every tab has room for it.
    const QFont bold = [&] {
        QFont f = tabs->tabBar()->font();
        f.setBold(true);
        return f;
    }();
    // Each tab is measured against the bold caption, current or not, so that none has to grow or
    // cut its text when it is chosen.
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_GT(tabs->tabBar()->tabRect(i).width(), QFontMetrics(bold).horizontalAdvance(tabs->tabText(i)) + 8) << i;
    tabs->setCurrentIndex(1);
    shot("tab_two");
    tabs->setCurrentIndex(0);
    shot("all");
}

TEST_F(SkinnedControlsTest, ATabBarsScrollArrowsAreTheHalvesOfAnUpDownPair) {
    // Together with the fixture's three this makes eleven tabs, more than 300 pixels can show, so
    // the tab bar brings out its scroll arrows.
    for (int i = 0; i < 8; ++i) tabs->addTab(new QWidget, QStringLiteral("Chart%1").arg(i + 4));
    QApplication::processEvents();
    QToolButton* left = nullptr;
    QToolButton* right = nullptr;
    // The tab bar keeps its two arrows as child buttons and gives no access to them, so they are
    // found by the direction of their arrow.
    for (QToolButton* button : tabs->tabBar()->findChildren<QToolButton*>()) {
        if (button->arrowType() == Qt::LeftArrow) left = button;
        if (button->arrowType() == Qt::RightArrow) right = button;
    }
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->isVisible());
    const int w = right->width(), h = right->height();
    // The pair is built twice as wide as one button. The right arrow has to equal its second half,
    // the w columns from x = w on.
    const SkinPicture pair = BuildUpDownSkin(true, 2 * w, h, scrollpart::kNone, true);
    SkinPicture half(w, h, 0);
    CopyPixels(pair, w, 0, w, h, half, 0, 0);
    EXPECT_EQ(drawn(*right), half);
    QTest::mousePress(right, Qt::LeftButton, {}, QPoint(w / 2, h / 2));
    // Overwrites all of half, so nothing of the unpressed picture is left in it.
    CopyPixels(BuildUpDownSkin(true, 2 * w, h, scrollpart::kSecondArrow, true), w, 0, w, h, half, 0, 0);
    EXPECT_EQ(drawn(*right), half) << "pressed";
    shot("tab_arrows_pressed");
    QTest::mouseRelease(right, Qt::LeftButton, {}, QPoint(w / 2, h / 2));
}

}  // namespace
}  // namespace vg::lacquer
