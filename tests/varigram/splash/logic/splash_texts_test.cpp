// The splash window's texts: the build line, the contact file and its fallbacks, and the "i" key.
#include "varigram/splash/logic/splash_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/recording_windows.h"
#include "varigram/model/working_chart.h"
#include "varigram/version.h"

namespace vg {
namespace {

// Each test here gets a temporary folder of its own, writes a contact file into it or leaves it
// out, and checks what LoadSplashTexts makes of that folder. The folder is made before the test
// body and removed with its contents afterwards, so no contact file reaches the next test. The
// plain tests at the end need no folder: they check the build line and which keys close the
// window.
class SplashContactFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vg_splash_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder() const { return folder_.string() + "/"; }
    void writeContactFile(const std::string& bytes) const {
        // Binary mode keeps CR LF and bare LF as the test gives them. The unnamed stream closes at
        // the end of the statement, so the bytes are in the file before the loader reads it.
        std::ofstream(folder_ / kContactFileName, std::ios::binary) << bytes;
    }
    std::filesystem::path folder_;
};

TEST_F(SplashContactFile, WithoutAContactFileTheBuiltInSevenLinesShow) {
    const SplashTexts t = LoadSplashTexts(folder());
    EXPECT_EQ(t.contactBlock, BuiltInContactBlock());
    std::size_t breaks = 0;
    // The search goes on two characters after each hit, past the whole CR LF; seven joined lines
    // give six hits.
    for (std::size_t at = t.contactBlock.find("\r\n"); at != std::string::npos;
         at = t.contactBlock.find("\r\n", at + 2))
        ++breaks;
    EXPECT_EQ(breaks, 6u) << "seven lines, no CR LF after the last";
    EXPECT_NE(t.contactBlock.substr(t.contactBlock.size() - 2), "\r\n");
    EXPECT_EQ(t.web, kSplashWebLine);
    EXPECT_FALSE(t.contactFontSize.has_value());
    EXPECT_EQ(t.registeredTrademark, "\u00AE");
    EXPECT_EQ(t.version, "Version 4.0");
    EXPECT_EQ(t.build, BuildVersionLine(build::kVersionMajor, build::kVersionMinor, build::kVersionPatch));
}

TEST_F(SplashContactFile, AContactFileGivesTheFontSizeTheWebLineAndTheBlock) {
    writeContactFile("10\r\nwww.example.org\r\nUnit 4, Dock Road\r\n");
    const SplashTexts t = LoadSplashTexts(folder());
    // ASSERT ends the test here, since the next line may not dereference an empty optional.
    ASSERT_TRUE(t.contactFontSize.has_value());
    EXPECT_EQ(*t.contactFontSize, 10);
    EXPECT_EQ(t.web, "www.example.org");
    EXPECT_EQ(t.contactBlock, "Unit 4, Dock Road\r\n");
}

TEST_F(SplashContactFile, AFirstLineThatIsNoNumberKeepsTheDesignedSizeAndTheRestStillCounts) {
    // Bare LF ends and an unended last line are given on purpose: "first\nsecond" comes back with
    // CR LF after both lines.
    writeContactFile("large\nweb line\nfirst\nsecond");
    const SplashTexts t = LoadSplashTexts(folder());
    EXPECT_FALSE(t.contactFontSize.has_value());
    EXPECT_EQ(t.web, "web line");
    EXPECT_EQ(t.contactBlock, "first\r\nsecond\r\n");
}

TEST_F(SplashContactFile, AnEmptyContactFileShowsAnEmptyBlock) {
    // An empty file is not a missing one: the block stays empty, and only the web line falls back.
    writeContactFile("");
    const SplashTexts t = LoadSplashTexts(folder());
    EXPECT_EQ(t.contactBlock, "");
    EXPECT_EQ(t.web, kSplashWebLine);
}

TEST(SplashBuildLine, ShowsThePartsOfTheFileVersionWithDashes) {
    EXPECT_EQ(BuildVersionLine(4, 0, 121), "(Build Version=4-0-121)");
}

TEST(SplashKeys, IShowsTheChartsFileNameAndKeepsTheWindowAnyOtherKeyCloses) {
    testing::RecordingWindows windows;
    workingChart().strVarigramFileName = "/home/u/charts/fill weights.vgc";
    EXPECT_FALSE(SplashKeyCloses('i'));
    EXPECT_FALSE(SplashKeyCloses('I'));
    ASSERT_EQ(windows.boxes.size(), 2u);
    EXPECT_EQ(windows.boxes[0].prompt, "Current file path and file name:\r\n\r\n/home/u/charts/fill weights.vgc");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxOk + kBoxInformation);
    EXPECT_TRUE(SplashKeyCloses('x'));
    EXPECT_TRUE(SplashKeyCloses(' '));
    // Still two boxes: the closing keys showed none.
    EXPECT_EQ(windows.boxes.size(), 2u);
}

}  // namespace
}  // namespace vg
