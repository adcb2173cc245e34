// Skinned painting: button pictures recoloured only with skinning off, the chart-type picture on
// the skin's colour, the turned font's record, and a text picture turned a quarter turn.
#include "varigram/painting/logic/skinned_painting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/graphics/logic/recording_target.h"
#include "platform/settings/user_settings.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"

namespace vg {
namespace {

// Colours hold red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr Long kRed = 0x0000FF;

// A strip of the four classic colours and black side by side.
Picture classicStrip() {
    // The picture starts out black, and the fifth pixel keeps that colour.
    Picture p(5, 1, kBlack);
    p.set(0, 0, kClassicButtonFace);
    p.set(1, 0, kClassicButtonHighlight);
    p.set(2, 0, kClassicButtonShadow);
    p.set(3, 0, kRed);
    return p;
}

class SkinnedPainting : public ::testing::Test {
protected:
    void SetUp() override {
        // Empty settings for each test, so that NeverSkin is missing until a test saves it.
        installUserSettings(std::make_shared<MemoryUserSettings>());
        // The drawing state is shared by the process; a printer set by one test must not reach the
        // next.
        resetDrawingState();
    }
};

TEST_F(SkinnedPainting, SkinnedWindowsKeepTheirButtonPictures) {
    Picture strip = classicStrip();
    const ButtonColours blue{0xFF0000, 0xFFFFFF, 0x808080};
    EXPECT_FALSE(PaintSkinnedInputForm({&strip}, blue)) << "NeverSkin missing";
    SaveSetting("Lacquer", "Defaults", "NeverSkin", "0");
    EXPECT_FALSE(PaintSkinnedInputForm({&strip}, blue));
    // Checked after both calls: a return of false also means that no pixel was touched.
    EXPECT_EQ(strip.pixels, classicStrip().pixels);
}

TEST_F(SkinnedPainting, WithoutSkinsTheButtonPicturesTakeTheDesktopsColours) {
    // -1 switches skinning off, and only then are the button pictures recoloured.
    SaveSetting("Lacquer", "Defaults", "NeverSkin", "-1");
    Picture strip = classicStrip(), undoDown = classicStrip();
    EXPECT_TRUE(PaintSkinnedInputForm({&strip, &undoDown}, ButtonColours{}));
    EXPECT_EQ(strip.pixels, classicStrip().pixels) << "the classic colours change nothing";

    // Only the face differs from the classic colours, so one pixel of each picture changes.
    // Passing two pictures shows that the whole list is handled.
    EXPECT_TRUE(PaintSkinnedInputForm({&strip, &undoDown}, ButtonColours{0xEFEBE7, 0xFFFFFF, 0x808080}));
    for (const Picture* p : {&strip, &undoDown}) {
        EXPECT_EQ(p->at(0, 0), 0xEFEBE7) << "light grey takes the face colour";
        EXPECT_EQ(p->at(1, 0), kClassicButtonHighlight);
        EXPECT_EQ(p->at(2, 0), kClassicButtonShadow);
        EXPECT_EQ(p->at(3, 0), kRed);
        EXPECT_EQ(p->at(4, 0), kBlack);
    }
    // The replacements follow one another: a face turned white then takes the highlight too.
    Picture chained = classicStrip();
    // Pixel 0 goes from light grey to white in the first step and from white to 0xF0F0F0 in the
    // second, ending equal to pixel 1. Changing the order of the steps would change this result.
    PaintSkinnedInputForm({&chained}, ButtonColours{0xFFFFFF, 0xF0F0F0, 0x606060});
    EXPECT_EQ(chained.at(0, 0), 0xF0F0F0);
    EXPECT_EQ(chained.at(1, 0), 0xF0F0F0);
    EXPECT_EQ(chained.at(2, 0), 0x606060);
}

TEST_F(SkinnedPainting, TheChartTypePictureTakesTheSkinsBackground) {
    Picture curl = classicStrip();
    // When the skin's colour is already the classic face colour the picture stays entirely as it
    // is, even its white pixel, which the next call turns black.
    PaintSkinnedChartTypeForm(curl, kClassicButtonFace);
    EXPECT_EQ(curl.pixels, classicStrip().pixels);
    PaintSkinnedChartTypeForm(curl, 0xE0D0C0);
    EXPECT_EQ(curl.at(0, 0), 0xE0D0C0);
    EXPECT_EQ(curl.at(4, 0), kBlack) << "the lines stay black";
    EXPECT_EQ(curl.at(1, 0), kBlack);
}

TEST_F(SkinnedPainting, TheTurnedFontsHeightFollowsTheDevicesTwipsPerPixel) {
    // The third argument is the twips per pixel: 15 means 96 dots per inch, as an inch has 1440
    // twips.
    RecordingTarget screen(100, 100, 15);
    TargetFont font;
    font.name = "arial";
    // 10 points are 200 twips, the figure that both heights below are worked out from.
    font.size = 10;
    font.bold = true;
    font.italic = true;
    screen.SetFont(font);
    RotatedFontRecord record;
    record.lfCharSet = 2;
    CreateRotatedFont(screen, record);
    // The height is negative because Windows font records take a negative value as the height of
    // the characters, and a positive one as that of the whole cell.
    EXPECT_EQ(record.lfHeight, -13) << "200 / 15 = 13.33";
    // Counted in tenths of a degree, so 900 is a quarter turn.
    EXPECT_EQ(record.lfEscapement, 900);
    EXPECT_EQ(record.lfWeight, 700);
    EXPECT_EQ(record.lfItalic, 1);
    EXPECT_EQ(record.lfUnderline, 0);
    EXPECT_EQ(record.lfCharSet, 2) << "fields the font does not name stay as passed";
    EXPECT_EQ(std::string(record.lfFaceName.data()), "arial");
    EXPECT_EQ(coreState().lngErrorCode, 0);
    EXPECT_TRUE(drawingState().blnRotatedFontSelected);
    EXPECT_TRUE(screen.RotatedFontSelected());

    // While printing the printer's twips per pixel count: 600 dots per inch is 2.4.
    RecordingTarget printer(1000, 1000, 2.4f, true);
    printer.SetFont(font);
    drawingState().blnPrinting = -1;
    // The screen is still passed as the target below; the height must nevertheless come from the
    // printer set here.
    drawingState().printer = &printer;
    CreateRotatedFont(screen, record);
    // 200 / 2.4 = 83.33, rounded to 83.
    EXPECT_EQ(record.lfHeight, -83);
}

TEST_F(SkinnedPainting, AFaceNameIsCutToThirtyTwoBytes) {
    TargetFont font;
    font.size = 8;
    RotatedFontRecord record;
    // Filled with another character first, so that the NUL checked below must have been written by
    // the call.
    record.lfFaceName.fill('#');
    font.name = std::string(31, 'a');
    FillRotatedFontRecord(record, font, 15);
    EXPECT_EQ(record.lfFaceName[30], 'a');
    EXPECT_EQ(record.lfFaceName[31], '\0') << "31 characters keep their NUL";
    font.name = std::string(40, 'b');
    FillRotatedFontRecord(record, font, 15);
    // All 32 bytes are letters here, so the name is read with an explicit length; reading up to a
    // NUL would run past the array.
    EXPECT_EQ(std::string(record.lfFaceName.data(), 32), std::string(32, 'b')) << "no room for the NUL";
}

TEST_F(SkinnedPainting, CopyPixelsTurnsTheTextPictureAQuarterTurn) {
    RecordingTarget picimage(0, 0);
    // Set before anything is drawn, so that the target has pixels to give back to CopyPixels.
    picimage.keepPixels = true;
    picimage.SetScaleMode(kScalePixels);
    picimage.SetBackColor(kWhite);
    picimage.Resize(40, 10);
    picimage.PSet(0, 0, kRed);
    picimage.PSet(39, 9, kBlack);
    const Picture turned = CopyPixels(picimage);
    ASSERT_EQ(turned.width, 10);
    ASSERT_EQ(turned.height, 40);
    // A point (x, y) moves to (y, width - 1 - x): (0, 0) goes to (0, 39) and (39, 9) to (9, 0), a
    // turn against the clock.
    EXPECT_EQ(turned.at(0, 39), kRed);
    EXPECT_EQ(turned.at(9, 0), kBlack);
    // This corner comes from (39, 0), which was never drawn on.
    EXPECT_EQ(turned.at(0, 0), kWhite);
}

}  // namespace
}  // namespace vg
