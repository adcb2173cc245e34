// The print option controls on the offscreen platform: the copies box and its up-down, the
// collate tick and picture, the orientation and black-and-white toggles with their captions,
// access keys, focus frame and colours, and the stored properties of each. Under Xvfb the
// screenshot test saves the three controls as a print dialog shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/pressbox/copies_collate.h"
#include "controls/pressbox/picture_toggles.h"
#include "platform/components/property_bag.h"
#include "platform/graphics/logic/system_colours.h"
#include "tests/support/basic_error_testing.h"

namespace vg::pressbox {
namespace {

// The child is looked up at any depth by both its type and its object name, so renaming a part in
// a control breaks these tests. A miss is recorded but does not stop the test: the caller gets
// null back and would go on to use it.
template <typename W>
W* part(QWidget& control, const char* name) {
    W* w = control.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The keys come in the order in which they were written to the bag, and a property left at its
// default has no entry, so one comparison checks both the order and what was omitted.
std::vector<std::string> keysOf(const PropertyBag& bag) {
    std::vector<std::string> keys;
    for (const auto& entry : bag.entries()) keys.push_back(entry.first);
    return keys;
}

// A control in an active window beside a button that takes the focus away.
template <class Control>
struct Placed {
    QWidget window;
    // Both widgets start without a parent. Adding them to the layout makes them children of
    // window, which then deletes them, so a test must not delete control itself.
    Control* control = new Control;
    QPushButton* other = new QPushButton(QStringLiteral("Other"));
    Placed() {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(control);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // Focus events need an active window; without this wait, setFocus in the tests might not
        // make the box lose the focus and nothing would be taken over. It is an EXPECT because the
        // ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(CopiesCollateTest, TheCopiesTypedAreTakenWhenTheBoxLosesTheFocus) {
    struct Case {
        Integer before;
        const char* typed;
        const char* shown;
        std::vector<Integer> events;
    };
    // The event follows the number, not the text. An empty box over 5 becomes 1 and raises one
    // event, while over 1 it is just filled in again with none. In the same way 07 over 7 is
    // rewritten as 7 in silence.
    for (const Case& c :
         {Case{1, "150", "99", {99}}, Case{5, "", "1", {1}}, Case{1, "", "1", {}}, Case{5, "abc", "1", {1}},
          Case{1, "2.5", "2", {2}}, Case{1, "3.5", "4", {4}}, Case{1, "0", "1", {}}, Case{7, "07", "7", {}}}) {
        SCOPED_TRACE(::testing::Message() << '"' << c.typed << "\" over " << c.before);
        Placed<CopiesCollate> placed;
        placed.control->setCopies(c.before);
        QSignalSpy changes(placed.control, &CopiesCollate::CopiesChange);
        auto* box = part<QLineEdit>(*placed.control, "txtCopies");
        box->setFocus();
        // setText goes round the key filter and the two-character limit, which is how letters,
        // points and 150 get into the box here.
        box->setText(QString::fromLatin1(c.typed));
        // Moving the focus to the other button is what makes the control read the box; until then
        // the text is only text.
        placed.other->setFocus();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        // With no event expected, the number must still be the one set before; otherwise it must
        // equal the last number raised.
        EXPECT_EQ(placed.control->Copies(), c.events.empty() ? c.before : c.events.back());
        std::vector<Integer> raised;
        for (const QList<QVariant>& args : changes) raised.push_back(args.at(0).value<Integer>());
        EXPECT_EQ(raised, c.events);
    }
}

TEST(CopiesCollateTest, CopiesFromTheContainerAreShownUnboundedUntilTheUserLeavesTheBox) {
    Placed<CopiesCollate> placed;
    QSignalSpy changes(placed.control, &CopiesCollate::CopiesChange);
    auto* box = part<QLineEdit>(*placed.control, "txtCopies");
    // A number set from code is neither limited nor announced, in contrast to setCollated and
    // setOrientation, which do raise their signals.
    placed.control->setCopies(150);
    EXPECT_EQ(box->text(), QStringLiteral("150"));
    EXPECT_EQ(changes.count(), 0);
    // Entering and leaving the box is enough, even with nothing typed: the shown 150 is read
    // again, limited to 99 and announced once.
    box->setFocus();
    placed.other->setFocus();
    EXPECT_EQ(box->text(), QStringLiteral("99"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<Integer>(), 99);
}

TEST(CopiesCollateTest, OnlyDigitsCanBeTypedAndTheUpDownStaysWithin1To99) {
    Placed<CopiesCollate> placed;
    QSignalSpy changes(placed.control, &CopiesCollate::CopiesChange);
    auto* box = part<QLineEdit>(*placed.control, "txtCopies");
    box->setFocus();
    // With the old text selected, the first accepted digit replaces it. Otherwise that text would
    // use up part of the two characters: here a is refused, 1 replaces, the point is refused, 2
    // fits and 3 is one too many.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("a1.23"));
    EXPECT_EQ(box->text(), QStringLiteral("12")) << "letters and points dropped, two characters at most";

    placed.control->setCopies(98);
    const QList<QToolButton*> buttons =
        placed.control->findChild<QWidget*>(QStringLiteral("updCopies"))->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // The arrow tells the two buttons apart, so the test does not depend on the order in which the
    // up-down creates them.
    QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
    QToolButton* down = up == buttons[0] ? buttons[1] : buttons[0];
    up->click();
    up->click();
    EXPECT_EQ(box->text(), QStringLiteral("99"));
    // The spy has counted since the start of the test, so a single event also shows that typing 12
    // raised nothing while the box kept the focus, and that setting 98 was silent.
    EXPECT_EQ(changes.count(), 1) << "the second step stays at 99";
    placed.control->setCopies(1);
    down->click();
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_EQ(changes.count(), 1) << "1 from the container, and down from 1 stays 1";
    EXPECT_EQ(placed.control->Copies(), 1);
}

TEST(CopiesCollateTest, TheTickThePictureAndCollatedMoveTogether) {
    CopiesCollate control;
    QSignalSpy changes(&control, &CopiesCollate::CollateChange);
    auto* tick = part<QCheckBox>(control, "chkCollate");
    auto* picture = part<QLabel>(control, "imgCollated");
    // This image is the reference for the collated state. Images are compared by their pixels, so
    // the checks below hold whichever pixmap object the label carries.
    const QImage collated = picture->pixmap().toImage();
    EXPECT_TRUE(tick->isChecked());

    // Setting the property moves the tick, and the change of the tick raises CollateChange. That
    // is why the same value set a second time raises nothing.
    control.setCollated(false);
    EXPECT_FALSE(tick->isChecked());
    EXPECT_NE(picture->pixmap().toImage(), collated);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_FALSE(changes.at(0).at(0).toBool());
    control.setCollated(false);
    EXPECT_EQ(changes.count(), 1) << "the tick already shows it";

    // The picture works as a second tick: a click on it turns Collated round, along with the
    // tick's event and the image.
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    EXPECT_TRUE(control.Collated());
    EXPECT_EQ(picture->pixmap().toImage(), collated);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_TRUE(changes.at(1).at(0).toBool());
}

TEST(CopiesCollateTest, TheControlKeepsItsSizeCaptionsAndColours) {
    CopiesCollate control;
    // The resize is undone by the control, which holds its own size: 2655 / 15 = 177 and 1215 / 15
    // = 81 pixels.
    control.resize(400, 300);
    EXPECT_EQ(control.size(), QSize(177, 81)) << "2655 x 1215 twips";
    auto* label = part<QLabel>(control, "lblCopies");
    EXPECT_EQ(label->text(), QStringLiteral("Number of &Copies"));
    EXPECT_EQ(part<QCheckBox>(control, "chkCollate")->text(), QStringLiteral("Co&llate"));
    // Number of Copies has no z, so the old mark goes and no new one comes. The O set next falls
    // on the word "of", the first o in the caption, and not on the one in Copies.
    control.setAccessKeyCopies(QStringLiteral("z"));
    EXPECT_EQ(label->text(), QStringLiteral("Number of Copies"));
    control.setAccessKeyCopies(QStringLiteral("O"));
    EXPECT_EQ(label->text(), QStringLiteral("Number &of Copies"));

    // Colours are held with red in the lowest byte and blue in the highest, so 0x0000FF is red,
    // while the 0x800000 used further down is a dark blue.
    control.setBackColor(0x0000FF);  // red
    EXPECT_EQ(part<QLabel>(control, "imgCollated")->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red))
        << "the picture's silver takes the back colour";
    EXPECT_EQ(part<QWidget>(control, "fraCopies")->palette().color(QPalette::Window), QColor(Qt::red));
}

TEST(CopiesCollateTest, ThePropertiesAreStoredInTheirOrderAndReadBack) {
    CopiesCollate control;
    PropertyBag bag;
    control.WriteProperties(bag);
    EXPECT_TRUE(bag.entries().empty()) << "defaults are left out";

    // The setters run in nearly the reverse of the stored order, so the expected list shows that
    // WriteProperties sets the order and not the sequence of calls. Enabled and AccessKeyCopies
    // were never touched and are therefore missing from it.
    control.setForeColor(0x800000);
    control.setAccessKeyCollate(QStringLiteral("t"));
    control.setCaption(QStringLiteral("Exemplare"));
    control.setCopies(3);
    control.setCollated(false);
    control.setBackColor(0xFFFFFF);
    control.WriteProperties(bag);
    EXPECT_EQ(keysOf(bag), (std::vector<std::string>{"BackColor", "Collated", "Copies", "Caption", "AccessKeyCollate",
                                                     "ForeColor"}));

    CopiesCollate loaded;
    // The spy must exist before the read, because loading Collated as false moves the tick and
    // raises CollateChange during ReadProperties. A container that listens while it loads will get
    // that event.
    QSignalSpy changes(&loaded, &CopiesCollate::CollateChange);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Copies(), 3);
    EXPECT_FALSE(loaded.Collated());
    EXPECT_FALSE(part<QCheckBox>(loaded, "chkCollate")->isChecked());
    EXPECT_EQ(part<QLineEdit>(loaded, "txtCopies")->text(), QStringLiteral("3"));
    EXPECT_EQ(loaded.Caption(), QStringLiteral("Exemplare"));
    EXPECT_EQ(part<QCheckBox>(loaded, "chkCollate")->text(), QStringLiteral("Colla&te"));
    EXPECT_EQ(loaded.ForeColor(), 0x800000);
    EXPECT_EQ(changes.count(), 1) << "the tick followed the stored value";
}

TEST(DisplayOrientationTest, OnlyPortraitAndLandscapeAreTakenAndEachSettingRaisesChange) {
    DisplayOrientation control;
    QSignalSpy changes(&control, &DisplayOrientation::Change);
    auto* caption = part<QLabel>(control, "lblorientation");
    EXPECT_EQ(caption->text(), QStringLiteral("Portrait"));
    // A refused value raises error 5 before anything is changed: the orientation stays 1 and no
    // Change is raised. ReadProperties has no such check, as the last of the toggle tests shows
    // with a stored 5.
    for (Long refused : {0, 3, -1}) {
        EXPECT_EQ(testing::errorNumberOf([&] { control.setOrientation(refused); }), 5) << refused;
    }
    EXPECT_EQ(control.Orientation(), 1);
    EXPECT_EQ(changes.count(), 0);

    control.setOrientation(2);
    // Unlike the copies control, this one does not compare with the value it holds, so a handler
    // of Change must not set the same orientation again without a condition of its own.
    control.setOrientation(2);
    EXPECT_EQ(caption->text(), QStringLiteral("Landscape"));
    EXPECT_EQ(changes.count(), 2) << "the value it holds raises Change as well";
}

TEST(DisplayOrientationTest, ACaptionClickOrSpaceTogglesUnlessDisabled) {
    Placed<DisplayOrientation> placed;
    DisplayOrientation& control = *placed.control;
    control.setOrientation(2);
    // The spy is made after the first setOrientation, since that call raises Change too and would
    // put every count below out by one.
    QSignalSpy changes(&control, &DisplayOrientation::Change);
    auto* caption = part<QLabel>(control, "lblorientation");
    QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
    EXPECT_EQ(control.Orientation(), 1);
    EXPECT_EQ(changes.count(), 1);
    control.setFocus();
    QTest::keyClick(&control, Qt::Key_Space);
    EXPECT_EQ(control.Orientation(), 2);
    EXPECT_EQ(changes.count(), 2);

    // In Qt, disabling a widget disables its children as well, so the picture label no longer
    // passes the click on.
    control.setEnabled(false);
    QTest::mouseClick(part<QLabel>(control, "imgorientation"), Qt::LeftButton);
    EXPECT_EQ(control.Orientation(), 2);
    EXPECT_EQ(changes.count(), 2);
}

TEST(DisplayOrientationTest, TheFocusFrameIsDrawnTwoPixelsOutsideThePictureAndWipedAfter) {
    Placed<DisplayOrientation> placed;
    DisplayOrientation& control = *placed.control;
    // The control must start without the focus, so that the colour sampled next is the plain
    // background and not a dot of the frame.
    placed.other->setFocus();
    const QRect picture = part<QLabel>(control, "imgorientation")->geometry();
    const QColor face = control.grab().toImage().pixelColor(picture.left() - 2, picture.center().y());
    // Counts the pixels that differ from the background in the column two pixels left of the
    // picture, where the frame's left side runs. The bottom of a QRect is its last row and not the
    // one after it, hence the <= and the + 2.
    auto frameColours = [&] {
        const QImage shown = control.grab().toImage();
        int other = 0;
        for (int y = picture.top() - 2; y <= picture.bottom() + 2; ++y)
            if (shown.pixelColor(picture.left() - 2, y) != face) ++other;
        return other;
    };
    // Zero before the focus arrives shows that whatever is counted afterwards comes from the
    // frame. The next check asks for more than zero and no exact number, since a dotted line
    // leaves gaps.
    EXPECT_EQ(frameColours(), 0);
    control.setFocus();
    EXPECT_GT(frameColours(), 0) << "a dotted line down the left of the frame";
    placed.other->setFocus();
    EXPECT_EQ(frameColours(), 0);
}

TEST(DisplayOrientationTest, TheAccessKeyAndTheBackColourShowInTheNoteAndPicture) {
    DisplayOrientation orientation;
    DisplayBW bw;
    auto* orientationNote = part<QLabel>(orientation, "lblorientnote");
    auto* bwNote = part<QLabel>(bw, "lblColBWNote");
    EXPECT_EQ(orientationNote->text(), QStringLiteral("&Orientation:"));
    EXPECT_EQ(bwNote->text(), QStringLiteral("Pr&int In:"));
    orientation.setAccessKey(QStringLiteral("t"));
    bw.setAccessKey(QStringLiteral("t"));
    EXPECT_EQ(orientationNote->text(), QStringLiteral("Orien&tation:"));
    EXPECT_EQ(bwNote->text(), QStringLiteral("Prin&t In:"));
    // An empty key takes the mark away and brings back the plain caption; it does not return to
    // the O it began with.
    orientation.setAccessKey(QString());
    EXPECT_EQ(orientationNote->text(), QStringLiteral("Orientation:"));

    // The image is taken before the colour is set. The orientation picture has its background
    // replaced by the back colour, while the black-and-white picture must stay the same pixel for
    // pixel.
    const QImage bwBefore = part<QLabel>(bw, "imgColBW")->pixmap().toImage();
    orientation.setBackColor(0x00FF00);  // green
    bw.setBackColor(0x00FF00);
    EXPECT_EQ(part<QLabel>(orientation, "imgorientation")->pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(part<QLabel>(bw, "imgColBW")->pixmap().toImage(), bwBefore) << "its pictures keep their colours";
}

TEST(DisplayBWTest, ItKeepsItsWidthWithTheNoteCentredAndShowsTheAmpersand) {
    DisplayBW control;
    QSignalSpy changes(&control, &DisplayBW::Change);
    // Neither number is kept: the width returns to 67, and the height follows from the caption,
    // ending one pixel below it as the last check shows.
    control.resize(300, 200);
    EXPECT_EQ(control.width(), 67);
    auto* note = part<QLabel>(control, "lblColBWNote");
    EXPECT_EQ(note->x(), (67 - note->width()) / 2);
    auto* caption = part<QLabel>(control, "lblColBW");
    EXPECT_EQ(caption->text(), QStringLiteral("Try Colour"));
    QTest::mouseClick(part<QLabel>(control, "imgColBW"), Qt::LeftButton);
    EXPECT_TRUE(control.BlackWhite());
    EXPECT_EQ(caption->text(), QStringLiteral("Black & White"));
    EXPECT_EQ(caption->textFormat(), Qt::PlainText) << "the & is shown, not taken as an access key";
    // The value is already true from the click, yet this raises Change a second time, just as
    // setting the same orientation does.
    control.setBlackWhite(true);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(control.height(), caption->y() + caption->height() + 1);
}

TEST(PictureTogglesTest, TheControlsTakeTheirContainersColourWhenShownAndWhenItChanges) {
    QWidget container;
    QPalette palette = container.palette();
    palette.setColor(QPalette::Window, QColor(200, 220, 240));
    container.setPalette(palette);
    auto* orientation = new DisplayOrientation(&container);
    auto* copies = new CopiesCollate(&container);
    copies->move(0, 90);
    // Being a child of the container is not enough: until it is shown, the control keeps the
    // system's button face colour.
    const Long unchanged = orientation->BackColor();
    EXPECT_EQ(unchanged, kSystemColourButtonFace) << "not shown yet";
    container.show();
    // The value is built as blue, green, red: 240 is F0, 220 is DC and 200 is C8. The picture's
    // background has to follow too, so its corner pixel is checked below.
    EXPECT_EQ(orientation->BackColor(), 0xF0DCC8) << "blue 240, green 220, red 200";
    EXPECT_EQ(copies->BackColor(), 0xF0DCC8);
    EXPECT_EQ(part<QLabel>(*orientation, "imgorientation")->pixmap().toImage().pixelColor(0, 0), QColor(200, 220, 240));
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    // After the first showing, the controls also follow a new palette of the container, with no
    // call on the controls themselves. A back colour set by hand before showing is not tried here.
    container.setPalette(palette);
    EXPECT_EQ(orientation->BackColor(), 0xFFFFFF);
    EXPECT_EQ(copies->BackColor(), 0xFFFFFF);
}

TEST(PictureTogglesTest, ThePropertiesAreStoredInTheirOrderAndAStrangeOrientationShowsLandscape) {
    DisplayOrientation orientation;
    PropertyBag bag;
    orientation.setAccessKey(QStringLiteral("r"));
    orientation.setOrientation(2);
    orientation.setForeColor(0x000080);
    orientation.WriteProperties(bag);
    EXPECT_EQ(keysOf(bag), (std::vector<std::string>{"ForeColor", "Orientation", "AccessKey"}));

    PropertyBag odd;
    // The third argument is the default. An entry is kept only when the value differs from it, so
    // 5 against 1 is stored and reaches the control.
    odd.WriteProperty("Orientation", Value(Long{5}), Value(Long{1}));
    DisplayOrientation loaded;
    loaded.ReadProperties(odd);
    EXPECT_EQ(loaded.Orientation(), 5) << "taken unchecked";
    EXPECT_EQ(part<QLabel>(loaded, "lblorientation")->text(), QStringLiteral("Landscape"));
    QTest::mouseClick(part<QLabel>(loaded, "imgorientation"), Qt::LeftButton);
    EXPECT_EQ(loaded.Orientation(), 2) << "its first toggle makes it landscape";

    DisplayBW bw;
    bw.setBlackWhite(true);
    // Being enabled is a stored property as well, so it has to survive the trip through the bag
    // together with the black-and-white choice.
    bw.setEnabled(false);
    PropertyBag bwBag;
    bw.WriteProperties(bwBag);
    EXPECT_EQ(keysOf(bwBag), (std::vector<std::string>{"Enabled", "BlackWhite"}));
    DisplayBW bwLoaded;
    bwLoaded.ReadProperties(bwBag);
    EXPECT_TRUE(bwLoaded.BlackWhite());
    EXPECT_FALSE(bwLoaded.isEnabled());
}

// The three controls as the print options dialog holds them: the printer frame with the
// orientation and black and white, and the copies beside it.
TEST(PrintOptionControlsScreenshotTest, TheThreeControlsAsAPrintDialogShowsThem) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    // The skip leaves the test at once, so an ordinary run without the variable neither opens the
    // dialog nor writes a file.
    if (!folder) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QWidget dialog;
    dialog.setWindowTitle(QStringLiteral("Print Options"));
    auto* printer = new QGroupBox(QStringLiteral("Printer"));
    auto* printerRow = new QHBoxLayout(printer);
    // The controls are made without a parent; the layouts hand them to the group box and the
    // dialog. As the dialog is a local, it deletes them all at the end of the test.
    auto* orientation = new DisplayOrientation;
    auto* bw = new DisplayBW;
    printerRow->addWidget(orientation);
    printerRow->addWidget(bw);
    printerRow->addStretch();
    auto* copies = new CopiesCollate;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(printer);
    layout->addWidget(copies);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Pending layout and paint events are worked off before the grab; otherwise a picture could
    // show the state before the last setters.
    auto save = [&](const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(
            QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(name))));
    };
    // The focus is given on purpose so that the first picture shows the frame around the
    // orientation's picture. The second moves it to the black-and-white toggle.
    orientation->setFocus();
    save("print_option_controls");
    orientation->setOrientation(2);
    bw->setBlackWhite(true);
    copies->setCollated(false);
    copies->setCopies(12);
    bw->setFocus();
    save("print_option_controls_toggled");
}

}  // namespace
}  // namespace vg::pressbox
