// The skin's style: it starts unless "NeverSkin" is on and gives the windows its colours; a
// command button is built from its pieces with its caption, the default rings and rounded
// corners; check boxes and option buttons show the skin's glyphs; frames show the etched border
// with the caption's gap; the status bar of a window shows the skin's grip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "controls/lacquer/logic/button_painter.h"
#include "controls/lacquer/logic/check_painter.h"
#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_primitives.h"
#include "controls/lacquer/logic/status_frame_painters.h"
#include "controls/lacquer/skin.h"
#include "controls/lacquer/skin_images.h"
#include "platform/settings/user_settings.h"

namespace vg::lacquer {
namespace {

constexpr Long kBlack = 0;
const Long kLightGrey = RGB(192, 192, 192), kDarkGrey = RGB(128, 128, 128);

// Each test begins with the skin running and settings of its own in memory, so a setting saved by
// one test does not reach the next.
class SkinStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        ASSERT_TRUE(StartSkinning(*qApp));
    }
    // A test may end the skin; starting it again here leaves the application skinned whatever the
    // test did.
    void TearDown() override { StartSkinning(*qApp); }

    // The widget as it is drawn on the screen.
    static SkinPicture drawn(QWidget& widget) { return ToSkinPicture(widget.grab().toImage()); }
    // Focus and default rings depend on the window being active, so this waits until it is. A
    // failed wait is reported and leaves this helper only; the calling test goes on.
    static void showActive(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(SkinStyleTest, NeverSkinKeepsTheDesktopsStyleAndColours) {
    // The skin is ended first, so that the colour read next is the desktop's own and not the
    // skin's.
    EndSkinning(*qApp);
    const QColor desktopFace = QApplication::palette().color(QPalette::Button);
    SaveSetting(kSkinApplication, kSkinDefaultsSection, kNeverSkinKey, "1");
    EXPECT_FALSE(StartSkinning(*qApp));
    EXPECT_FALSE(IsSkinEnabled());
    // Without the skin, windows take the desktop's button face as their background, and both
    // colour functions return that same colour.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgb(), desktopFace.rgb());
    EXPECT_EQ(ToQColor(BackColor()), desktopFace);
    EXPECT_EQ(ToQColor(ButtonBackColor()), desktopFace);

    // The setting is read anew at each start, so turning it off is enough for the next
    // StartSkinning to succeed.
    SaveSetting(kSkinApplication, kSkinDefaultsSection, kNeverSkinKey, "0");
    EXPECT_TRUE(StartSkinning(*qApp));
    EXPECT_TRUE(IsSkinEnabled());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(243, 243, 247));
    EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(229, 232, 245));
    QWidget window;
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(243, 243, 247)) << "a new window takes the skin";

    // Ending the skin has to undo the palette it gave the application, not just report itself as
    // off.
    EndSkinning(*qApp);
    EXPECT_FALSE(IsSkinEnabled());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgb(), desktopFace.rgb()) << "the desktop's again";
}

// An OK button as a dialog's default button with the focus, in the skin's colours.
class OkButtonTest : public SkinStyleTest {
protected:
    // The base class goes first, so that the dialog is created under the running skin. The dialog
    // is active before the button gets the focus, because the tests expect both the default rings
    // and the focus outline.
    void SetUp() override {
        SkinStyleTest::SetUp();
        dialog = std::make_unique<QDialog>();
        ok = new QPushButton(QStringLiteral("OK"), dialog.get());
        // A fixed place and size instead of a layout: the tests name single pixels of a button 75
        // x 23.
        ok->setGeometry(10, 10, kW, kH);
        ok->setDefault(true);
        dialog->resize(120, 60);
        showActive(*dialog);
        ok->setFocus();
        QApplication::processEvents();
    }
    static constexpr Long kW = 75, kH = 23;
    std::unique_ptr<QDialog> dialog;
    QPushButton* ok = nullptr;
};

// Tells whether a pixel is one of the three cut off at each corner. fx and fy count from the
// nearest side and may add up to 1 at most. With w = 75, (73, 0) gives fx = 1 and fy = 0 and is
// cut off; (72, 0) gives 2 and stays, and so does (1, 1).
bool isCorner(Long x, Long y, Long w, Long h) {
    const Long fx = x < 2 ? x : w - 1 - x, fy = y < 2 ? y : h - 1 - y;
    return fx >= 0 && fy >= 0 && fx + fy <= 1 && (x < 2 || x >= w - 2) && (y < 2 || y >= h - 2);
}

// The face kept for a button's next paint is the one it would be built as, also once its
// caption or font has changed.
TEST_F(OkButtonTest, AKeptFaceIsTheOneTheButtonWouldBeBuiltAs) {
    // Draws the button with the stored face ignored, which gives the picture to hold a kept face
    // against. The setting goes back to "0" before returning, so that later paints use the kept
    // face again.
    auto builtAnew = [&] {
        SaveSetting(kSkinApplication, "Test", "IgnoreStored", "1");
        const SkinPicture built = drawn(*ok);
        SaveSetting(kSkinApplication, "Test", "IgnoreStored", "0");
        return built;
    };
    const SkinPicture first = drawn(*ok);
    // The second paint may take the kept face, and it has to match the first, which built it.
    EXPECT_EQ(drawn(*ok), first);
    EXPECT_EQ(builtAnew(), first);
    ok->setText(QStringLiteral("&Yes"));
    const SkinPicture renamed = drawn(*ok);
    // A face kept under too little, without the caption for instance, would show the old text
    // here. The font is tried in the same way below.
    EXPECT_NE(renamed, first);
    EXPECT_EQ(renamed, builtAnew());
    QFont bold = ok->font();
    bold.setBold(true);
    ok->setFont(bold);
    const SkinPicture emboldened = drawn(*ok);
    EXPECT_NE(emboldened, renamed);
    EXPECT_EQ(emboldened, builtAnew());
}

TEST_F(OkButtonTest, IsBuiltFromItsPiecesWithCaptionDefaultRingsAndRoundedCorners) {
    ASSERT_TRUE(ok->hasFocus());
    const SkinPicture button = drawn(*ok);
    ASSERT_EQ(button.width, kW);
    ASSERT_EQ(button.height, kH);
    const SkinPictures& s = TheSkinPictures();
    // The bare face, with no caption or rings, is made from its left and right pieces at the
    // button's size; the loop holds each pixel against it.
    const SkinPicture face = StretchSkinPiece(s.picSkinButtonUpLeft, s.picSkinButtonUpRight, kW, kH);
    const Long back = kSkinBackColour;
    // The pixels on the outer edge right beside the cut corners, in a lighter colour that softens
    // the step. For the top right corner these are (72, 0) and (74, 2).
    const Long lightSpots[][2] = {{2, 0},      {kW - 3, 0},      {kW - 1, 2}, {kW - 1, kH - 3},
                                  {2, kH - 1}, {kW - 3, kH - 1}, {0, 2},      {0, kH - 3}};
    // The inner counterpart: the four pixels diagonally inside the ring's corners, at 2 and 72
    // across and 2 and 20 down.
    const Long darkSpots[][2] = {{2, 2}, {kW - 3, 2}, {kW - 3, kH - 3}, {2, kH - 3}};
    auto spot = [](const auto& spots, Long x, Long y) {
        for (const auto& p : spots)
            if (p[0] == x && p[1] == y) return true;
        return false;
    };
    // The caption's pixels: those that differ from the face inside the rings and off the focus
    // rectangle's outline.
    Long textLeft = kW, textRight = -1, textTop = kH, textBottom = -1;
    Long darkest = 255 * 3;
    for (Long y = 0; y < kH; ++y)
        for (Long x = 0; x < kW; ++x) {
            const Long pixel = button.at(x, y);
            // The ring is two pixels thick on all four sides.
            const bool ring = x <= 1 || y <= 1 || x >= kW - 2 || y >= kH - 2;
            // A rectangle one pixel wide, 4 pixels in from each side. It is dotted by inverting
            // every other pixel: (4, 4) has an even sum and is inverted, (5, 4) shows the face as
            // it is.
            const bool focusOutline =
                x >= 4 && x <= kW - 5 && y >= 4 && y <= kH - 5 && (x == 4 || x == kW - 5 || y == 4 || y == kH - 5);
            // The order of these cases counts. The corners and the light spots lie within the
            // ring's two pixels and have to be sorted out before the ring is checked, or black
            // would be expected of them.
            if (isCorner(x, y, kW, kH))
                EXPECT_EQ(pixel, back) << "corner " << x << "," << y;
            else if (spot(lightSpots, x, y))
                EXPECT_EQ(pixel, kLightGrey) << x << "," << y;
            else if (ring)
                EXPECT_EQ(pixel, kBlack) << "default ring " << x << "," << y;
            else if (spot(darkSpots, x, y))
                EXPECT_EQ(pixel, kDarkGrey) << x << "," << y;
            else if (focusOutline)
                EXPECT_EQ(pixel, (x + y) % 2 == 0 ? face.at(x, y) ^ 0xFFFFFF : face.at(x, y))
                    << "focus " << x << "," << y;
            else if (pixel != face.at(x, y)) {
                textLeft = std::min(textLeft, x), textRight = std::max(textRight, x);
                textTop = std::min(textTop, y), textBottom = std::max(textBottom, y);
                // Adds up the three colour channels, so black gives 0 and white 765; the smallest
                // sum is the darkest pixel of the caption.
                darkest = std::min<Long>(darkest, (pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF));
            }
        }
    ASSERT_GE(textRight, textLeft) << "the caption is drawn";
    // An average of 80 for each channel, because smoothed letters need not reach the full text
    // colour at any pixel.
    EXPECT_LE(darkest, 3 * 80) << "in the button text colour";
    EXPECT_NEAR((textLeft + textRight) / 2.0, kW / 2.0, 2.0) << "centred across";
    EXPECT_NEAR((textTop + textBottom) / 2.0, kH / 2.0, 3.0) << "and down";
    EXPECT_GT(textLeft, 20);
    EXPECT_LT(textRight, kW - 20);
}

TEST_F(OkButtonTest, APressedButtonShowsTheDownFaceAndItsCaptionMovesDownRight) {
    // The smallest rectangle around the pixels that differ from the bare face. It begins 5 pixels
    // in, past the ring at 0 and 1 and the focus outline at 4, so only the caption is left to
    // differ.
    auto textBox = [](const SkinPicture& picture, const SkinPicture& face) {
        QRect box;
        for (Long y = 5; y < kH - 5; ++y)
            for (Long x = 5; x < kW - 5; ++x)
                if (picture.at(x, y) != face.at(x, y)) box |= QRect(x, y, 1, 1);
        return box;
    };
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture up = StretchSkinPiece(s.picSkinButtonUpLeft, s.picSkinButtonUpRight, kW, kH);
    const SkinPicture down = StretchSkinPiece(s.picSkinButtonDownLeft, s.picSkinButtonDownRight, kW, kH);
    const QRect raised = textBox(drawn(*ok), up);
    ok->setDown(true);
    const SkinPicture pressed = drawn(*ok);
    // A point above the caption and clear of the focus outline, where the bare face shows.
    EXPECT_EQ(pressed.at(10, 6), down.at(10, 6));
    // Equal rectangles mean that the caption has kept its size and moved by exactly one pixel each
    // way.
    EXPECT_EQ(textBox(pressed, down), raised.translated(1, 1));
}

TEST_F(OkButtonTest, ADisabledButtonHasGreyTextAndNoRings) {
    auto* other = new QPushButton(QStringLiteral("Cancel"), dialog.get());
    other->setGeometry(10, 35, kW, kH);
    other->setEnabled(false);
    // A child added to a window that is already shown stays hidden until it is shown itself.
    other->show();
    const SkinPicture button = drawn(*other);
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture face = StretchSkinPiece(s.picSkinButtonUpLeft, s.picSkinButtonUpRight, kW, kH);
    // On a default button this pixel would belong to the black ring.
    EXPECT_EQ(button.at(1, 5), face.at(1, 5)) << "no default ring";
    EXPECT_EQ(button.at(0, 0), kSkinBackColour);
    const Long grey = GetSysColor(syscolour::kGreyText);
    bool greyText = false;
    for (Long y = 4; y < kH - 4; ++y)
        for (Long x = 4; x < kW - 4; ++x) {
            // The lowest byte is the red channel. Smoothed grey letters mix the text's grey with
            // the lighter face, so a darker pixel would mean that the text was drawn in another
            // colour.
            EXPECT_TRUE(button.at(x, y) == face.at(x, y) || (button.at(x, y) & 0xFF) >= (grey & 0xFF))
                << "nothing darker than the grey text " << x << "," << y;
            greyText |= button.at(x, y) == grey;
        }
    EXPECT_TRUE(greyText);
}

TEST_F(OkButtonTest, APictureAndCaptionShowWholeAboveEachOtherOrSideBySide) {
    QPixmap red(20, 16);
    // Pure red occurs neither in the face nor in the caption, so the picture's pixels can be told
    // apart by their colour alone.
    red.fill(QColor(255, 0, 0));
    auto* button = new QPushButton(QIcon(red), QStringLiteral("Measurements Chart"), dialog.get());
    button->setIconSize(QSize(20, 16));
    button->show();
    struct Case {
        int height;
        bool sideBySide;
    };
    // In a height of 23 the picture's 16 rows leave no room for a line of text, so the two go side
    // by side; in 40 both fit, one above the other.
    for (const Case c : {Case{23, true}, Case{40, false}}) {
        button->setGeometry(0, 0, 150, c.height);
        const SkinPicture drawnButton = drawn(*button);
        const SkinPictures& s = TheSkinPictures();
        const SkinPicture face = StretchSkinPiece(s.picSkinButtonUpLeft, s.picSkinButtonUpRight, 150, c.height);
        QRect picture, caption;
        for (Long y = 2; y < c.height - 2; ++y)
            for (Long x = 2; x < 148; ++x) {
                const Long pixel = drawnButton.at(x, y);
                if (pixel == RGB(255, 0, 0))
                    picture |= QRect(x, y, 1, 1);
                else if (pixel != face.at(x, y))
                    caption |= QRect(x, y, 1, 1);
            }
        // A picture that was cut off, scaled down or partly covered along an edge would give a
        // smaller rectangle.
        EXPECT_EQ(picture.size(), QSize(20, 16)) << c.height << ": the whole picture";
        ASSERT_FALSE(caption.isEmpty()) << c.height;
        EXPECT_FALSE(picture.intersects(caption)) << c.height << ": the picture does not cover the caption";
        if (c.sideBySide)
            EXPECT_LT(picture.right(), caption.left()) << "left of the caption";
        else
            EXPECT_LT(picture.bottom(), caption.top()) << "above the caption";
    }
}

TEST_F(OkButtonTest, AButtonColourOfItsOwnTintsTheFace) {
    QPalette orange = ok->palette();
    orange.setColor(QPalette::Button, QColor(255, 128, 0));
    ok->setPalette(orange);
    // Without the focus and the default state there are no rings or outline, and the plain tinted
    // face can be read at (10, 3).
    ok->clearFocus();
    ok->setDefault(false);
    const SkinPicture button = drawn(*ok);
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture face = StretchSkinPiece(s.picSkinButtonUpLeft, s.picSkinButtonUpRight, kW, kH);
    // The tint is an exclusive or with the difference between the desktop's button face and the
    // button's own colour. A face pixel that equals the button face comes out as exactly 255, 128,
    // 0; others are shifted by the same bits.
    const Long mask = GetSysColor(syscolour::kButtonFace) ^ RGB(255, 128, 0);
    EXPECT_EQ(button.at(10, 3), face.at(10, 3) ^ mask);
    EXPECT_EQ(button.at(0, 0), kSkinBackColour) << "the corners are not tinted";
}

TEST_F(SkinStyleTest, ABitmapBecomesASkinnedButtonFace) {
    QImage arrow(20, 16, QImage::Format_RGB32);
    arrow.fill(QColor(192, 192, 192));
    // One pixel unlike the background stands for the drawing, which has to survive while the grey
    // around it gives way to the face.
    arrow.setPixel(9, 8, qRgb(0, 0, 0));
    // Changes the image in place: the given background colour is what gets replaced.
    SuperimposeButtonState(arrow, QColor(192, 192, 192), std::nullopt, PBS_NORMAL, true);
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture face = StretchSkinPiece(s.picSkinButtonUpLeft, s.picSkinButtonUpRight, 20, 16);
    EXPECT_EQ(arrow.pixel(9, 8), qRgb(0, 0, 0));
    EXPECT_EQ(ToColourValue(QColor(arrow.pixel(5, 5))), face.at(5, 5));
    // A bitmap gets the rounded corners too, filled with the skin's back colour.
    EXPECT_EQ(ToColourValue(QColor(arrow.pixel(0, 0))), kSkinBackColour);
}

// Shows a check box and an option button in a window, so that the layout has given them their real
// sizes before their glyphs are looked for.
class GlyphTest : public SkinStyleTest {
protected:
    void SetUp() override {
        SkinStyleTest::SetUp();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        check = new QCheckBox(QStringLiteral("Show &limits"));
        option = new QRadioButton(QStringLiteral("&Mean"));
        layout->addWidget(check);
        layout->addWidget(option);
        window->show();
        QApplication::processEvents();
    }
    // The glyph's 13 x 13 pixels where the control shows it.
    static SkinPicture glyphOf(QAbstractButton& control) {
        const SkinPicture whole = drawn(control);
        const GlyphPlace place =
            PlaceCheckGlyph(control.width(), control.height(), 13, 13, control.layoutDirection() == Qt::RightToLeft);
        SkinPicture glyph(13, 13, 0);
        CopyPixels(whole, place.left, place.top, 13, 13, glyph, 0, 0);
        return glyph;
    }
    std::unique_ptr<QWidget> window;
    QCheckBox* check = nullptr;
    QRadioButton* option = nullptr;
};

TEST_F(GlyphTest, ACheckBoxShowsTheGlyphOfItsValueAndPressedState) {
    const SkinPictures& s = TheSkinPictures();
    EXPECT_EQ(glyphOf(*check), s.picSkinCheckUnticked);
    check->setChecked(true);
    EXPECT_EQ(glyphOf(*check), s.picSkinCheckTicked);
    // Sets the pressed look without a click, so the tick itself does not change.
    check->setDown(true);
    EXPECT_EQ(glyphOf(*check), s.picSkinCheckTickedPressed);
    check->setDown(false);
    // The third state has to be allowed before it can be set.
    check->setTristate(true);
    check->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(glyphOf(*check), s.picSkinCheckGreyed);
    // The glyph is now looked for at the other side, so this fails if drawing and placing disagree
    // about the direction.
    check->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(glyphOf(*check), s.picSkinCheckGreyed) << "the box right of the caption";
}

TEST_F(GlyphTest, AnOptionButtonsCornersTakeTheColourAroundIt) {
    option->setChecked(true);
    const SkinPicture glyph = glyphOf(*option);
    // The round glyph does not fill its square, so the expected picture is built on the colour
    // around it. The 1 stands for a chosen button; the disabled, unchosen one in the next test is
    // compared with 0.
    EXPECT_EQ(glyph, CheckGlyphOnBackground(true, 1, false, kSkinBackColour));
    EXPECT_EQ(glyph.at(0, 0), kSkinBackColour);
}

TEST_F(GlyphTest, ADisabledControlKeepsTheDesktopsLook) {
    check->setChecked(true);
    check->setEnabled(false);
    option->setEnabled(false);
    // A disabled control is left to the desktop's style, so even a ticked box must not show the
    // skin's tick.
    EXPECT_NE(glyphOf(*check), TheSkinPictures().picSkinCheckTicked);
    EXPECT_NE(glyphOf(*option), CheckGlyphOnBackground(true, 0, false, kSkinBackColour));
}

TEST_F(SkinStyleTest, AFrameShowsTheEtchedBorderWithAGapForItsCaption) {
    QWidget window;
    auto* frame = new QGroupBox(QStringLiteral("Chart &type"), &window);
    frame->setGeometry(5, 5, 220, 90);
    auto* flat = new QGroupBox(QStringLiteral("Flat"), &window);
    flat->setGeometry(5, 100, 220, 60);
    flat->setFlat(true);
    window.resize(240, 170);
    window.show();
    QApplication::processEvents();
    const QFontMetrics metrics(frame->font());
    // The top line runs through the middle of the caption, hence half the font's height. The width
    // is measured with the mnemonic's & left out, as it is drawn.
    const Long y0 = metrics.height() / 2, tw = metrics.size(Qt::TextShowMnemonic, frame->title()).width();
    const SkinPicture shown = drawn(*frame);
    const Long dark = TheSkinPictures().picDarkSkinShaddow, light = GetSysColor(syscolour::kButtonHighlight);
    // The etched look is a dark rectangle with a light one a pixel further right and down. In a
    // frame of 220 x 90 the dark sides lie at x 0 and 218 and y 88, the light ones at 1, 219 and
    // 89.
    EXPECT_EQ(shown.at(0, y0 + 20), dark);
    EXPECT_EQ(shown.at(1, y0 + 20), light);
    EXPECT_EQ(shown.at(3, y0), dark);
    EXPECT_EQ(shown.at(3, y0 + 1), light);
    EXPECT_EQ(shown.at(tw + 12, y0), dark);
    EXPECT_EQ(shown.at(100, 88), dark);
    EXPECT_EQ(shown.at(100, 89), light);
    EXPECT_EQ(shown.at(219, 50), light);
    EXPECT_EQ(shown.at(218, 50), dark);
    // The caption begins at x 8 and is tw wide; the gap reaches a little past it on both sides.
    // The line shows again at 3 and at tw + 12, as checked above.
    for (Long x = 7; x < tw + 10; ++x) EXPECT_NE(shown.at(x, y0), dark) << "the caption's gap " << x;
    bool caption = false;
    // Looks for at least one dark pixel, going by the red channel, where the text should be, so an
    // empty gap does not pass.
    for (Long y = 0; y < metrics.height(); ++y)
        for (Long x = 8; x < 8 + tw; ++x) caption |= (shown.at(x, y) & 0xFF) < 100;
    EXPECT_TRUE(caption) << "the caption in the gap";
    const SkinPicture flatShown = drawn(*flat);
    EXPECT_NE(flatShown.at(0, 30), dark) << "a flat frame keeps the desktop's look";
}

class SizeGripTest : public SkinStyleTest {
protected:
    // The grip's pixels in the bar's bottom-right corner.
    static bool showsGrip(QStatusBar& bar) {
        const SkinPicture shown = drawn(bar);
        const SkinPicture grip = SizeGripPicture(kSkinBackColour);
        SkinPicture corner(grip.width, grip.height, 0);
        CopyPixels(shown, shown.width - grip.width, shown.height - grip.height, grip.width, grip.height, corner, 0, 0);
        return corner == grip;
    }
};

TEST_F(SizeGripTest, ABottomStatusBarShowsTheGripUnlessTheWindowIsMaximised) {
    QMainWindow window;
    window.statusBar()->setSizeGripEnabled(true);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(400, 300);
    window.show();
    QApplication::processEvents();
    QSizeGrip* grip = window.statusBar()->findChild<QSizeGrip*>();
    ASSERT_NE(grip, nullptr);
    // The grip widget has to have this size for the skin's picture to fit.
    EXPECT_EQ(grip->size(), QSize(18, 14));
    EXPECT_TRUE(showsGrip(*window.statusBar()));
    window.showMaximized();
    // The window system may maximise the window some time after the call, so the test waits for
    // the state and then lets the bar repaint.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }));
    QApplication::processEvents();
    EXPECT_FALSE(showsGrip(*window.statusBar()));
}

TEST_F(SizeGripTest, AStatusBarInsideAnotherControlShowsNoGrip) {
    QWidget window;
    // The panel makes the bar a grandchild of the window and ends at row 60 of 200, well above the
    // window's bottom edge. The bar has its grip enabled all the same, so it is the bar's place
    // that has to keep the grip away.
    auto* panel = new QWidget(&window);
    auto* layout = new QVBoxLayout(panel);
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(true);
    layout->addWidget(bar);
    panel->setGeometry(0, 0, 300, 60);
    window.resize(300, 200);
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(showsGrip(*bar));
}

}  // namespace
}  // namespace vg::lacquer
