/*
 * Checks the colour palette, the reading of colour commands and the opening of files with their
 * associated program. The colour tests are plain tables of input and expected result. The opening
 * test passes in its own opener, so nothing is really launched and each refusal can be traced to
 * its message box.
 */
#include "varigram/options/system_services.h"

#include <gtest/gtest.h>

#include "tests/varigram/startup/fake_app_host.h"

namespace vg {
namespace {

using testing::AppTest;

constexpr Long kBlack = 0, kWhite = 0xFFFFFF, kLightGrey = 0xC0C0C0, kDarkGrey = 0x808080;

// Bits 1, 2 and 4 of the number fill the high, middle and low byte, with 80 in the dark half and
// FF in the bright: 6 is 2 + 4, so 0x008080, and 14 is 8 + 6, so 0x00FFFF. The greys 7 and 8 break
// the pattern.
TEST(PaletteColour, SixteenColoursDarkAtHalfAndBrightAtFull) {
    const struct {
        Long number;
        Long colour;
    } cases[] = {{0, kBlack},    {1, 0x800000}, {2, 0x008000},  {4, 0x000080},  {6, 0x008080}, {7, kLightGrey},
                 {8, kDarkGrey}, {9, 0xFF0000}, {12, 0x0000FF}, {14, 0x00FFFF}, {15, kWhite}};
    for (const auto& c : cases) EXPECT_EQ(PaletteColour(c.number), c.colour) << c.number;
    EXPECT_FALSE(PaletteColour(16).has_value());
    EXPECT_FALSE(PaletteColour(-1).has_value());
}

// The three numbers go to elements 20, 15 and 16 in that order. After a hash the first number is
// an element and the second its colour, which 20 and 15 get too: "#syscol 4,7," makes 4, 20 and 15
// light grey, and the empty third field makes 16 black.
TEST(SystemColourChanges, CommandsSetTheButtonColoursAndWithAHashOneElementFirst) {
    using Changes = std::vector<std::pair<Integer, Long>>;
    const struct {
        const char* command;
        Changes changes;
    } cases[] = {
        {"syscol 15,7,8", {{20, kWhite}, {15, kLightGrey}, {16, kDarkGrey}}},
        {"#syscol 4,15,", {{4, kWhite}, {20, kWhite}, {15, kWhite}, {16, kBlack}}},
        {"#syscol 4,7,", {{4, kLightGrey}, {20, kLightGrey}, {15, kLightGrey}, {16, kBlack}}},
        {"syscol 0,15,0", {{20, kBlack}, {15, kWhite}, {16, kBlack}}},
        // Numbers are rounded; missing ones and letters read as 0.
        {"syscol 14.6,x,", {{20, kWhite}, {15, kBlack}, {16, kBlack}}},
        // A colour number outside the palette: B and C stay black, A is passed on as it is.
        {"syscol 300,16,99", {{20, 300}, {15, kBlack}, {16, kBlack}}},
        {"syscol 1E+20,7,7", {{20, kBlack}, {15, kLightGrey}, {16, kLightGrey}}},
    };
    for (const auto& c : cases) {
        Changes got;
        for (const SystemColour& s : SystemColourChanges(c.command)) got.emplace_back(s.element, s.colour);
        EXPECT_EQ(got, c.changes) << c.command;
    }
}

TEST_F(AppTest, OpenWithAssociatedProgramSaysWhyItFailed) {
    std::vector<std::string> handed;
    auto opener = [&](const std::string& path) {
        handed.push_back(path);
        return true;
    };
    const std::string guide = file("guide.pdf", "%PDF");
    EXPECT_TRUE(OpenWithAssociatedProgram(guide, opener));
    // A web address is handed over unchanged, blank included, without being looked for as a file.
    EXPECT_TRUE(OpenWithAssociatedProgram("https://example.invalid/a b", opener));
    EXPECT_EQ(handed, (std::vector<std::string>{guide, "https://example.invalid/a b"}));
    EXPECT_TRUE(host.boxes.empty());

    EXPECT_FALSE(OpenWithAssociatedProgram(folder + "/missing.pdf", opener));
    EXPECT_FALSE(OpenWithAssociatedProgram(guide, [](const std::string&) { return false; }));
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text,
              "I was unable to open\r\n\r\n" + folder + "/missing.pdf\r\n\r\nThe error message is: File not found");
    EXPECT_EQ(host.boxes[0].buttons, 48);
    EXPECT_NE(host.boxes[1].text.find("The error message is: No association for file extension"), std::string::npos);
    EXPECT_EQ(handed.size(), 2u);  // the missing file never reached the desktop
}

}  // namespace
}  // namespace vg
