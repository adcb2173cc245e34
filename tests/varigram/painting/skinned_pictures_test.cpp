// Skinned painting on Qt pictures: the desktop's colours reach a button picture, and the
// chart-type picture takes the skin's colour; the main window's work picture turns a text.
#include "varigram/painting/skinned_pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <memory>

#include "platform/graphics/image_target.h"
#include "platform/settings/user_settings.h"

namespace vg {
namespace {

TEST(SkinnedPictures, AButtonPictureTakesThePalettesFaceColourWithSkinningOff) {
    installUserSettings(std::make_shared<MemoryUserSettings>());
    SaveSetting("Lacquer", "Defaults", "NeverSkin", "-1");
    QPalette palette = QApplication::palette();
    // The three parts of the colour differ, so a mix-up of red and blue between Qt's colours and
    // the picture's would show.
    palette.setColor(QPalette::Button, QColor(0xE7, 0xEB, 0xEF));
    QApplication::setPalette(palette);
    QImage strip(4, 2, QImage::Format_RGB32);
    strip.fill(QColor(0xC0, 0xC0, 0xC0));
    // One pixel that is not the face grey, to show that the others are replaced by colour and not
    // simply painted over.
    strip.setPixel(1, 1, qRgb(0, 0, 0));
    // The image is passed by pointer and recoloured in place, whereas PaintSkinnedChartTypeForm
    // below returns its result.
    ASSERT_TRUE(PaintSkinnedInputForm({&strip}));
    EXPECT_EQ(QColor(strip.pixel(0, 0)), QColor(0xE7, 0xEB, 0xEF));
    EXPECT_EQ(QColor(strip.pixel(1, 1)), QColor(Qt::black));
}

TEST(SkinnedPictures, TheChartTypePictureTakesTheSkinColour) {
    QImage curl(3, 1, QImage::Format_RGB32);
    curl.fill(QColor(0xC0, 0xC0, 0xC0));
    curl.setPixel(2, 0, qRgb(0, 0, 0));
    const QImage skinned = PaintSkinnedChartTypeForm(curl, QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(QColor(skinned.pixel(0, 0)), QColor(0x33, 0x66, 0x99));
    // The lines of the picture keep their black on any skin.
    EXPECT_EQ(QColor(skinned.pixel(2, 0)), QColor(Qt::black));
}

TEST(SkinnedPictures, AWorkPictureOfScreenPixelsTurnsFortyByTenIntoTenByForty) {
    ImageTarget picimage(40, 10);
    // Makes the coordinates given to PSet count in pixels.
    picimage.SetScaleMode(kScalePixels);
    picimage.SetBackColor(kWhite);
    // Clears the picture to the background colour set just before, which is the white expected at
    // the end.
    picimage.Cls();
    picimage.PSet(0, 0, kBlack);
    const Picture turned = CopyPixels(picimage);
    ASSERT_EQ(turned.width, 10);
    ASSERT_EQ(turned.height, 40);
    // The top left point ends at the bottom left: y = 40 - 1 - 0 = 39, the same turn as on the
    // recording target.
    EXPECT_EQ(turned.at(0, 39), kBlack);
    EXPECT_EQ(turned.at(0, 0), kWhite);
}

}  // namespace
}  // namespace vg
