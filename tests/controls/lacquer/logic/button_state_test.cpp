// A picture that a window drew becomes a skinned button face: every pixel that differs from the
// picture's back colour stays, the others take the face of the state, and the 12 corner pixels
// take the colour around the button.
#include "controls/lacquer/logic/button_state.h"

#include <gtest/gtest.h>

#include <set>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_primitives.h"

namespace vg::lacquer {
namespace {

constexpr Long kPaper = RGB(192, 192, 192);
// Differs from kPaper and from black, so the arrow stands out on both back colours the tests use.
constexpr Long kInk = RGB(0, 0, 128);
constexpr Long kW = 17, kH = 15;

// An arrow drawn in ink on paper, inset 3 pixels, as a window draws its small arrow buttons.
SkinPicture arrowPicture(Long paper = kPaper) {
    SkinPicture p(kW, kH, paper);
    // Four rows, 7, 5, 3 and 1 pixels wide: columns 5 to 11 in row 6, narrowing to column 8 alone
    // in row 9.
    for (Long row = 0; row < 4; ++row)
        for (Long x = 5 + row; x <= 11 - row; ++x) p.set(x, 6 + row, kInk);
    // A colour that is neither ink nor paper, to show that whatever differs from the back colour
    // stays, not just the ink.
    p.set(3, 3, RGB(255, 255, 255));
    return p;
}

// Three pixels at each of the four corners, in an L shape: the corner itself and its neighbour
// along either edge.
bool isCorner(Long x, Long y) {
    static const std::set<std::pair<Long, Long>> corners{
        {0, 0},           {1, 0},           {0, 1},           {kW - 1, 0}, {kW - 2, 0}, {kW - 1, 1},
        {kW - 1, kH - 1}, {kW - 2, kH - 1}, {kW - 1, kH - 2}, {0, kH - 1}, {1, kH - 1}, {0, kH - 2}};
    return corners.count({x, y}) > 0;
}

// Builds the expected face from the same two pieces, stretched to the size of the test picture, so
// the results can be compared pixel by pixel.
SkinPicture face(const SkinPicture& left, const SkinPicture& right) { return StretchSkinPiece(left, right, kW, kH); }

TEST(SuperimposeButtonState, KeepsTheDrawingOnTheFaceAndRoundsTheCorners) {
    // Kept apart because the call changes its picture in place, and the expected pixels depend on
    // what was there before.
    const SkinPicture drawn = arrowPicture();
    SkinPicture picture = drawn;
    SuperimposeButtonState(picture, kPaper, std::nullopt, PBS_NORMAL, true);
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture up = face(s.picSkinButtonUpLeft, s.picSkinButtonUpRight);
    for (Long y = 0; y < kH; ++y)
        for (Long x = 0; x < kW; ++x) {
            // The order of the choices is the rule: a corner takes the surrounding colour whatever
            // was drawn there, then the drawing wins over the face.
            const Long expected = isCorner(x, y)             ? kSkinBackColour
                                  : drawn.at(x, y) != kPaper ? drawn.at(x, y)
                                                             : up.at(x, y);
            EXPECT_EQ(picture.at(x, y), expected) << x << "," << y;
        }
}

// With 0 as the back colour no face is laid in, even for the pressed state: the black ground stays
// black and the corners alone change.
TEST(SuperimposeButtonState, ABlackBackColourChangesOnlyTheCorners) {
    const SkinPicture drawn = arrowPicture(0);
    SkinPicture picture = drawn;
    SuperimposeButtonState(picture, 0, std::nullopt, PBS_PRESSED, true);
    for (Long y = 0; y < kH; ++y)
        for (Long x = 0; x < kW; ++x)
            EXPECT_EQ(picture.at(x, y), isCorner(x, y) ? kSkinBackColour : drawn.at(x, y)) << x << "," << y;
}

TEST(SuperimposeButtonState, ChoosesTheFaceByStateAndType) {
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture up = face(s.picSkinButtonUpLeft, s.picSkinButtonUpRight);
    const SkinPicture down = face(s.picSkinButtonDownLeft, s.picSkinButtonDownRight);
    const SkinPicture selected = face(s.picSkinButtonSelectedLeft, s.picSkinButtonSelectedRight);
    struct Case {
        Long state;
        bool command;
        const SkinPicture* face;
    };
    // Pressed is the one state here that leaves the raised face, and the type then decides between
    // down and selected. An unknown state, 99, is drawn raised as well.
    const Case cases[] = {{PBS_NORMAL, true, &up},
                          {PBS_HOT, true, &up},
                          {PBS_DISABLED, false, &up},
                          {PBS_DEFAULTED, true, &up},
                          {PBS_DEFAULTED_ANIMATING, true, &up},
                          {99, true, &up},
                          {PBS_PRESSED, true, &down},
                          {PBS_PRESSED, false, &selected}};
    for (const Case& c : cases) {
        // All paper, so the face must show everywhere except in the corners.
        SkinPicture plain(kW, kH, kPaper);
        SuperimposeButtonState(plain, kPaper, std::nullopt, c.state, c.command);
        // Two samples tell the faces apart: the centre at (8, 7) and (3, 1) near the upper edge,
        // which is no corner pixel.
        EXPECT_EQ(plain.at(kW / 2, kH / 2), c.face->at(kW / 2, kH / 2)) << c.state << " " << c.command;
        EXPECT_EQ(plain.at(3, 1), c.face->at(3, 1)) << c.state << " " << c.command;
    }
}

TEST(SuperimposeButtonState, TheCornersTakeTheContainersColourButNotTheButtonFace) {
    SystemColours desktop;
    desktop.colours[syscolour::kButtonFace] = RGB(240, 240, 240);
    desktop.colours[syscolour::kHighlight] = RGB(10, 20, 30);
    InstallSystemColours(desktop);
    // Without a container colour the skin's back colour is used. A system colour value is looked
    // up first, so the highlight gives RGB(10, 20, 30), and the button face gives way to the
    // skin's back colour whether it comes as a system colour or as its plain RGB.
    const std::pair<std::optional<Long>, Long> cases[] = {{std::nullopt, kSkinBackColour},
                                                          {RGB(12, 34, 56), RGB(12, 34, 56)},
                                                          {SystemColourValue(syscolour::kHighlight), RGB(10, 20, 30)},
                                                          {SystemColourValue(syscolour::kButtonFace), kSkinBackColour},
                                                          {RGB(240, 240, 240), kSkinBackColour}};
    for (const auto& [container, corner] : cases) {
        SkinPicture picture = arrowPicture();
        SuperimposeButtonState(picture, kPaper, container, PBS_NORMAL, true);
        EXPECT_EQ(picture.at(0, 0), corner);
        // The pixel (15, 14) belongs to the opposite corner, so the colour is checked at both ends
        // of the button.
        EXPECT_EQ(picture.at(kW - 2, kH - 1), corner);
    }
    // The system colours are shared by all tests of the program, so the defaults are put back.
    InstallSystemColours(SystemColours{});
}

}  // namespace
}  // namespace vg::lacquer
