// A chart's default picture drawn by an add-on: the built-in scatter plot by name in any letter
// case, an outside add-on asked first whether it can draw, the request in front of its data, the
// picture it draws on the target, the point positions it gives, and a run that records nothing.
#include "varigram/addons/call/default_picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "platform/graphics/logic/recording_target.h"
#include "runtime/errors.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/chart_field_compare.h"
#include "tests/varigram/addons/call/addon_test_objects.h"
#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/addons/call/picture_object.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// Draws default pictures through DrawDefaultPictureFromAddOn onto a recording target and checks
// the request sent, the lines drawn and the point positions given back. The built-in scatter plot
// goes to an installed drawer function, while other names are created as registered add-on classes
// and asked first whether they can draw. The fixture fills the shared point positions with an old
// value before each test, so a draw that fails to clear them is noticed. TearDown removes the
// makers and the drawer, because they refer to the fixture or to a test's locals.
class DefaultPictureTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        workingChart() = makeChart(chart_type::kRun, {3, 4, 2, 6, 7, 6});
        MakeHAxisLabels(workingChart(), 0, true);  // the next label, which sending works out
        AddOnPointPositions() = Value("from before");
    }
    void TearDown() override {
        for (const char* name : {"Painter.clsInfo", "Painter.clsData", "VGScatPl.clsInfo"})
            RegisterComponentClass(name, {});
        setScatterPictureDrawer({});
        ClearAddOnPointPositions();
        CommandTest::TearDown();
    }

    // The outside add-on "Painter", made anew for each creation; its Show draws a box on the
    // picture it was given, keeps that picture and gives the positions 42.
    void installPainter() {
        RegisterComponentClass("Painter.clsInfo", [this] {
            auto o = std::make_unique<ScriptedInfo>();
            tellInfo(*o);
            ++infosMade;
            return o;
        });
        RegisterComponentClass("Painter.clsData", [this] {
            auto o = std::make_unique<ScriptedData>();
            o->onShow = [this](ScriptedData& d) {
                // Read while Show runs, since the script replaces DLLInfoString with "drawn" a few
                // lines later.
                infoStringInShow = d.value("DLLInfoString").toText();
                printingInShow = d.value("blnDrawPictureIsPrinter").toBoolean();
                picture = d.value("DrawPictureObject").object();
                // The corners (1, 2) and (30, 40), the colour 255 and "B" for an unfilled box; the
                // tests look for this one line on the target.
                picture->call("Line", {Value(Single(1)), Value(Single(2)), Value(Single(30)), Value(Single(40)),
                                       Value(Long(255)), Value("B")});
                d.answer("vPointArray", Value(Integer(42)));
                // The title and the slot data are changed so that a drawing which took them over
                // would be caught.
                d.answer("Title", 0, Value("Changed by the picture"));
                d.answer("DLLInfoString", Value("drawn"));
            };
            return o;
        });
    }

    // The fixed numbers 0, 5 and 1 show up again in the expected request texts, so changing one
    // here means changing those too.
    void draw(const std::string& name, bool quick = false, bool printing = false) {
        DrawDefaultPictureFromAddOn(name, target, printing, 0, 5, std::nullopt, 1, quick);
    }

    // Reads as able to draw by default; a test replaces it before drawing, and the maker applies
    // it to each new info object.
    std::function<void(ScriptedInfo&)> tellInfo = [](ScriptedInfo& i) {
        i.answer("DrawPictureFeatureIfPreviouslySetUp", Value(true));
    };
    int infosMade = 0;
    std::string infoStringInShow;
    bool printingInShow = false;
    ComponentObjectPtr picture;
    RecordingTarget target{400, 300};
};

TEST_F(DefaultPictureTest, TheBuiltInScatterPlotIsDrawnByTheScatterWindowsOwnDrawer) {
    // Registered just to be counted: the scatter plot must not create it, which the zero at the
    // end confirms.
    RegisterComponentClass("VGScatPl.clsInfo", [this] {
        ++infosMade;
        return std::make_unique<ScriptedInfo>();
    });
    // None installed yet: nothing is drawn.
    draw("VGScatPl");
    EXPECT_TRUE(AddOnPointPositions().isEmpty());

    std::vector<std::string> requests;
    setScatterPictureDrawer([&](DrawingTarget& on, bool printing, const std::string& request) {
        EXPECT_EQ(&on, &target);
        EXPECT_TRUE(printing);
        requests.push_back(request);
    });
    for (const char* name : {"VGScatPl", "vgscatpl", "VGSCATPL"}) {
        // Filled again each round, because the draw before has emptied it.
        AddOnPointPositions() = Value("from before");
        draw(name, true, true);
        EXPECT_TRUE(AddOnPointPositions().isEmpty()) << "the scatter window gives no positions";
    }
    // Quick drawing changes the leading word to DrawPictureQuick. Printing isn't part of the text
    // but reaches the drawer as its own argument.
    EXPECT_EQ(requests, std::vector<std::string>(3, "DrawPictureQuick;v1;0;0;5;0;0;0;0;1;"));
    EXPECT_EQ(infosMade, 0) << "no object of the add-on contract";
}

TEST_F(DefaultPictureTest, AnOutsideAddOnThatCanDrawDrawsOnTheTargetAndChangesNothingElse) {
    installPainter();
    const WorkingChart before = workingChart();
    coreState().BusyState = 7;  // the drawing that asks for the picture
    draw("Painter");
    // Unlike a call from the idle chart window, which ends at 0, the state of the surrounding
    // drawing is given back.
    EXPECT_EQ(coreState().BusyState, 7) << "the drawing goes on busy";
    // The request ends with a tab and nothing follows it, because this chart holds no data for
    // "Painter".
    EXPECT_EQ(infoStringInShow, "VGInfoSpecial=DrawPicture;v1;0;0;5;0;0;0;0;1;\t");
    EXPECT_FALSE(printingInShow);
    ASSERT_EQ(target.lines().size(), 1u);
    EXPECT_EQ(target.lines()[0].colour, 255);
    EXPECT_EQ(target.lines()[0].shape, LineShape::Box);
    EXPECT_EQ(AddOnPointPositions(), Value(Integer(42)));
    // The picture is all that the drawing takes: no undo step, no slot, no title.
    EXPECT_EQ(DifferingChartFields(workingChart(), before), std::vector<std::string>{});
    EXPECT_TRUE(undoDescriptions().empty());
    EXPECT_TRUE(windows.boxes.empty());
    // The picture the add-on kept is gone with the drawing.
    EXPECT_EQ(raisedError([&] { picture->call("Cls"); }).number(), 91);
    EXPECT_EQ(raisedError([&] { picture->get("ForeColor"); }).number(), 91);
}

TEST_F(DefaultPictureTest, AnAddOnIsAskedForAPictureForGeneralUseWhenItHasNotBeenSetUpForOne) {
    struct Case {
        const char* name;
        std::function<void(ScriptedInfo&)> tell;
        bool draws;
    };
    // ScriptedInfo has no answer of its own to either question, so a row that leaves one out makes
    // it raise an error. Two errors count as a no and bring up no message.
    const std::vector<Case> cases = {
        {"set up", [](ScriptedInfo& i) { i.answer("DrawPictureFeatureIfPreviouslySetUp", Value(true)); }, true},
        {"general use",
         [](ScriptedInfo& i) {
             i.answer("DrawPictureFeatureIfPreviouslySetUp", Value(false));
             i.answer("DrawPictureFeatureForGeneralUse", Value(true));
         },
         true},
        // The first question raises an error (no such member): the second is still asked.
        {"first fails", [](ScriptedInfo& i) { i.answer("DrawPictureFeatureForGeneralUse", Value(true)); }, true},
        {"neither",
         [](ScriptedInfo& i) {
             i.answer("DrawPictureFeatureIfPreviouslySetUp", Value(false));
             i.answer("DrawPictureFeatureForGeneralUse", Value(false));
         },
         false},
        {"no answer", [](ScriptedInfo&) {}, false},
    };
    installPainter();
    for (const Case& k : cases) {
        tellInfo = k.tell;
        target.calls.clear();
        AddOnPointPositions() = Value("from before");
        draw("Painter");
        EXPECT_EQ(target.lines().size(), k.draws ? 1u : 0u) << k.name;
        // When the add-on declines, the old positions are still cleared, so the value is empty and
        // not "from before".
        EXPECT_EQ(AddOnPointPositions(), k.draws ? Value(Integer(42)) : Value()) << k.name;
        EXPECT_TRUE(windows.boxes.empty()) << k.name;
    }
}

TEST_F(DefaultPictureTest, AnAddOnThatCannotBeMadeDrawsNothingWithoutAMessage) {
    // No class is registered under this name, so creating the object fails; for a picture that
    // stays silent, where an ordinary call reports it.
    draw("Nobody");
    EXPECT_TRUE(AddOnPointPositions().isEmpty());
    EXPECT_TRUE(target.calls.empty());
    EXPECT_TRUE(windows.boxes.empty());
}

// Needs no fixture: the picture object is put directly on a target and driven by member names, as
// an add-on would do it.
TEST(PictureObjectTest, TheTargetsMembersGoByTheirPictureBoxNames) {
    RecordingTarget target{100, 100};
    PictureObject picture(target);
    picture.set("ForeColor", Value(Long(65280)));
    picture.call("PSet", {Value(Single(3)), Value(Single(4))});
    // The empty fifth argument leaves the colour out while keeping its place, so that "BF" still
    // arrives as the shape.
    picture.call("Line",
                 {Value(Single(0)), Value(Single(0)), Value(Single(9)), Value(Single(9)), Value(), Value("BF")});
    ASSERT_EQ(target.calls.size(), 2u);
    EXPECT_EQ(target.calls[0].kind, DrawCall::Kind::Point);
    EXPECT_EQ(target.calls[0].colour, 65280);
    EXPECT_EQ(target.calls[1].shape, LineShape::FilledBox);
    EXPECT_EQ(target.calls[1].colour, 65280) << "a colour left out is the pen's";
    EXPECT_EQ(picture.get("ScaleWidth"), Value(target.ScaleWidth()));
    EXPECT_EQ(raisedError([&] { picture.call("Line", {Value(Single(0))}); }).number(), errnum::kWrongNumberOfArguments);
    EXPECT_EQ(raisedError([&] {
                  // The number of arguments is right here, so the error comes from the shape "X",
                  // which is neither a box nor a filled box.
                  picture.call("Line", {Value(1), Value(1), Value(2), Value(2), Value(), Value("X")});
              }).number(),
              errnum::kInvalidProcedureCall);
}

}  // namespace
}  // namespace vg::testing
