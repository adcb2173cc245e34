// The management-information panel and title line, asked of a small add-on made here in place of
// the outside one: which slot it reads, which requests it gets, how the pairs flow into lines,
// the font and colours, and what happens when the add-on fails.
#include "varigram/panels/logic/management_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "platform/components/component_registry.h"
#include "platform/components/member_table.h"
#include "platform/graphics/logic/recording_target.h"
#include "tests/varigram/panels/logic/panel_fixture.h"
#include "varigram/addons/management_info_addon.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/stats/addon_data.h"

namespace vg::testing {
namespace {

// The add-on's data object: answers from a table by request, each request and the data text
// it was handed noted; a request may be set to fail.
class FakeManagementInfo : public DispatchObject<FakeManagementInfo> {
public:
    struct World {
        std::map<std::string, Value> answers;  // by the request's text
        std::string failing;                   // a request that raises an error
        std::vector<std::string> requests;
        std::vector<std::string> dataSeen;
        int made = 0;
    };
    static World& world() {
        static World w;
        return w;
    }

    static MemberTable<FakeManagementInfo> DeclareMembers() {
        MemberTable<FakeManagementInfo> t;
        t.method(kManagementInfoMember, [](FakeManagementInfo&, Arguments a) { return answer(a[0], a[1]); });
        return t;
    }

    FakeManagementInfo() { ++world().made; }
    // data is passed by reference: what the add-on leaves in it is not kept.
    static Value answer(Value& data, const Value& request) {
        const std::string key = AddOnValueText(request);
        world().requests.push_back(key);
        world().dataSeen.push_back(data.toText());
        data = "changed by the add-on";
        if (key == world().failing) raiseError(errnum::kInvalidProcedureCall, "The add-on failed");
        const auto it = world().answers.find(key);
        return it == world().answers.end() ? Value(0.0) : it->second;
    }
};

// Not the management-information add-on: made under its name all the same, without its member.
class OtherAddOn : public DispatchObject<OtherAddOn> {
public:
    static MemberTable<OtherAddOn> DeclareMembers() { return {}; }
};

class ManagementInfoTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        FakeManagementInfo::world() = {};
        RegisterComponentClass(kManagementInfoDataClass, [] { return std::make_unique<FakeManagementInfo>(); });
        WorkingChart& c = workingChart();
        c = makeChart(-1, {1, 2, 3, 4, 5});
        StoreAddOnData(c, "Other", 0, "x");
        StoreAddOnData(c, kManagementInfoSlot, 0, "plant=7");
        target.SetScaleMode(kScalePixels);
        // 12-point text on the recording target: 8 pixels a character, 16 a line, a gap of 4.
        answer("3", "arial\t12\t0\t1\t0\t0\t255\t16711680\t-1");
        answer("0", 1.0);
    }
    void TearDown() override {
        RegisterComponentClass(kManagementInfoDataClass, nullptr);
        resetChartDrawingServices();
        PanelTest::TearDown();
    }

    static void answer(const std::string& request, Value value) {
        FakeManagementInfo::world().answers[request] = std::move(value);
    }
    static void pairs(std::initializer_list<std::pair<const char*, const char*>> list) {
        std::string text;
        for (const auto& [label, value] : list) text += std::string(label) + "\t" + value + "\t";
        answer("1", static_cast<double>(list.size()));
        answer("2", text);
    }
    static const std::vector<std::string>& requests() { return FakeManagementInfo::world().requests; }

    // Draws the panel from (30, 200) with the drawing's left offset at 10.
    Single drawPanel(Single maxHeight, Single width) {
        drawingState().sngGraphLeft = 10;
        target.SetCurrentX(30);
        target.SetCurrentY(200);
        return DrawManagementInfo(target, maxHeight, width, false);
    }

    RecordingTarget target{640, 480};
};

TEST_F(ManagementInfoTest, TheFirstSlotOfItsNameInAnyCaseIsReadAndTheAddOnsChangesAreNotKept) {
    WorkingChart& c = workingChart();
    c.strDLLInfoString[1] = "VgManInf without a tab";  // belongs to nobody
    c.strDLLInfoString[2] = "  vgmaninf \tfirst";
    c.strDLLInfoString[3] = "VGMANINF\tsecond";
    answer("4", "Week 12: line 4");
    EXPECT_EQ(GetManagementInfoText(), "Week 12: line 4");
    EXPECT_EQ(requests(), (std::vector<std::string>{"0", "4"}));
    EXPECT_EQ(FakeManagementInfo::world().dataSeen, (std::vector<std::string>{"first", "first"}));
}

TEST_F(ManagementInfoTest, NothingForTheDataAsksNothingFurther) {
    answer("0", 0.0);
    EXPECT_FALSE(IsManagementInfoShown());
    EXPECT_EQ(GetManagementInfoText(), "");
    EXPECT_EQ(DrawManagementInfo(target, 100, 300, false), 0);
    EXPECT_EQ(requests(), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_TRUE(target.calls.empty());
}

TEST_F(ManagementInfoTest, WithoutItsSlotOrItsAddOnThereIsNoPanel) {
    for (Integer i = 1; i <= 30; ++i) workingChart().strDLLInfoString[i].clear();
    EXPECT_FALSE(IsManagementInfoShown());
    EXPECT_EQ(FakeManagementInfo::world().made, 0);

    StoreAddOnData(workingChart(), kManagementInfoSlot, 0, "plant=7");
    RegisterComponentClass(kManagementInfoDataClass, nullptr);
    EXPECT_FALSE(IsManagementInfoShown());
    EXPECT_EQ(GetManagementInfoText(), "");
    // An object of the name that is not the add-on's kind counts as no add-on.
    RegisterComponentClass(kManagementInfoDataClass, [] { return std::make_unique<OtherAddOn>(); });
    EXPECT_EQ(DrawManagementInfo(target, 100, 300, true), 0);
}

TEST_F(ManagementInfoTest, ThePanelIsShownWhenRequestSixReadsZero) {
    const std::vector<std::pair<Value, bool>> cases = {
        {0.0, true},
        {1.0, false},
        {std::string("0"), true},
        {std::string("2 hidden"), false},
        {std::string("none"), true}};  // a text without a number reads as 0
    for (const auto& [hidden, shown] : cases) {
        answer("6", hidden);
        EXPECT_EQ(IsManagementInfoShown(), shown) << AddOnValueText(hidden);
    }
    EXPECT_EQ(requests().back(), "6");
}

TEST_F(ManagementInfoTest, PairsFlowIntoLinesAndTakeTheirColours) {
    pairs({{"Output", "1,234"}, {"Scrap", "2.5%"}});
    EXPECT_EQ(DrawManagementInfo(target, 100, 100, true), 32);  // two lines of 16
    EXPECT_TRUE(target.texts().empty());
    EXPECT_EQ(requests(), (std::vector<std::string>{"0", "1", "2", "3"}));

    EXPECT_EQ(drawPanel(100, 100), 32);
    const std::vector<DrawCall> texts = target.texts();
    ASSERT_EQ(texts.size(), 4u);
    struct Expected {
        const char* text;
        double x, y;
        Long colour;
    };
    // x from the panel's left at 20 (30 less the offset 10, which the text routine adds back).
    const Expected expected[] = {{"Output", 30, 200, 255},
                                 {"1,234", 30 + 52, 200, 16711680},
                                 {"Scrap", 30, 216, 255},
                                 {"2.5%", 30 + 44, 216, 16711680}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].x1, expected[i].x) << expected[i].text;
        EXPECT_EQ(texts[i].y1, expected[i].y) << expected[i].text;
        EXPECT_EQ(texts[i].colour, expected[i].colour) << expected[i].text;
        EXPECT_EQ(texts[i].font.name, "arial");
        EXPECT_FLOAT_EQ(texts[i].font.size, 12);
        EXPECT_TRUE(texts[i].font.italic);
        EXPECT_FALSE(texts[i].font.bold);
    }
}

TEST_F(ManagementInfoTest, ALongLabelCountsAsTheWidthAndALabelMayLeaveItsValueBehind) {
    // "Throughput per shift" is 160 pixels against a width of 100.
    pairs({{"Throughput per shift", "88"}, {"OEE", "71%"}});
    drawPanel(1000, 100);
    const std::vector<DrawCall> texts = target.texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Throughput per shift");  // printed in full
    EXPECT_EQ(texts[0].y1, 200);
    EXPECT_EQ(texts[1].y1, 216);  // 100 + 4 + 16 passes the width: its value on the next line
    EXPECT_EQ(texts[1].x1, 30);
    EXPECT_EQ(texts[2].y1, 216);
    EXPECT_EQ(texts[2].x1, 30 + 16 + 4 + 4);
}

TEST_F(ManagementInfoTest, MoreLinesThanTheLimitAreAllDrawnButTheHeightIsCapped) {
    pairs({{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}});
    // Each pair takes a line of width 12: "A" 8, gap 4, then "1" would pass it.
    EXPECT_EQ(drawPanel(40, 12), 40);
    double lowest = 0;
    for (const DrawCall& t : target.texts()) lowest = std::max(lowest, t.y1);
    EXPECT_EQ(lowest, 200 + 7 * 16);
}

TEST_F(ManagementInfoTest, NoPairsReserveOneLineAndDrawNothing) {
    pairs({});
    EXPECT_EQ(drawPanel(100, 300), 16);
    EXPECT_TRUE(target.texts().empty());
}

TEST_F(ManagementInfoTest, BlackAndWhitePrintingDrawsEveryTextBlackAndTheScreenUsesTheColours) {
    pairs({{"Output", "1,234"}});
    drawingState().blnBlackAndWhite = true;
    drawPanel(100, 300);  // on the screen the colours stay
    EXPECT_EQ(target.texts()[0].colour, 255);

    RecordingTarget printer(4800, 3600, 15, true);
    printer.pageWidthTwips = 4800 * 15;
    printer.pageHeightTwips = 3600 * 15;
    printer.SetScaleMode(kScalePixels);
    printer.SetCurrentX(100);
    printer.SetCurrentY(100);
    drawingState().blnPrinting = kTrue;
    drawingState().printer = &printer;
    DrawManagementInfo(printer, 100, 300, false);
    ASSERT_EQ(printer.texts().size(), 2u);
    for (const DrawCall& t : printer.texts()) EXPECT_EQ(t.colour, kBlack) << t.text;
}

TEST_F(ManagementInfoTest, TheDrawingsBoldOverridesTheAddOnsAndOtherwiseTheAddOnsCounts) {
    pairs({{"Output", "1"}});
    drawingState().blnBold = kTrue;
    drawPanel(100, 300);
    EXPECT_TRUE(target.texts().back().font.bold);

    drawingState().blnBold = 0;
    drawPanel(100, 300);
    EXPECT_FALSE(target.texts().back().font.bold);

    answer("3", "arial\t12\t-1\t0\t0\t0\t255\t255\t0");
    drawPanel(100, 300);
    EXPECT_TRUE(target.texts().back().font.bold);
}

TEST_F(ManagementInfoTest, AFailingRequestOrAFieldThatIsNoNumberLeavesThatPartOut) {
    pairs({{"Output", "1,234"}});
    target.SetFont({"serif", 10, false, false, false, false});
    FakeManagementInfo::world().failing = "3";
    EXPECT_EQ(drawPanel(100, 300), target.TextHeight("Xg"));
    ASSERT_EQ(target.texts().size(), 2u);
    // The font asked for is missing: the target's stays.
    EXPECT_EQ(target.texts()[0].font.name, "serif");
    EXPECT_FLOAT_EQ(target.texts()[0].font.size, 10);

    FakeManagementInfo::world().failing.clear();
    answer("1", std::string("two"));  // no count: no pairs
    EXPECT_EQ(drawPanel(100, 300), 16);
    answer("1", 1.0);
    answer("3", "courier\tbig\t0\t0\t0\t0\tred\t255\t0");
    target.calls.clear();
    drawPanel(100, 300);
    ASSERT_EQ(target.texts().size(), 2u);
    EXPECT_EQ(target.texts()[0].font.name, "courier");
    EXPECT_EQ(target.texts()[0].colour, kBlack);  // "red" is no colour: 0
    EXPECT_EQ(target.texts()[1].colour, 255);
}

TEST_F(ManagementInfoTest, TheChartDrawingAsksForTheTitleLineAndThePanelOnceInstalled) {
    InstallManagementInfoDrawing();
    answer("4", "Week 12: line 4");
    pairs({{"Output", "1,234"}});
    WorkingChart c = workingChart();
    c.Title[0] = "Diameter";
    c.TitleFName = "arial";
    c.TitleFSize = 12;
    useChart(c);
    Integer first = 0, last = -1;
    DrawChart(target, first, last, {});
    bool subTitle = false;
    for (const DrawCall& t : target.texts()) subTitle = subTitle || t.text == "Week 12: line 4";
    EXPECT_TRUE(subTitle);
    // Each routine makes and releases its own object: the title line, the shown test, the
    // measure (and, where the drawing draws the panel, the drawing itself).
    EXPECT_GE(FakeManagementInfo::world().made, 3);
    const std::vector<std::string>& asked = requests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "6"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "3"), asked.end());
}

}  // namespace
}  // namespace vg::testing
