// The objective groups and dial names that the charts' title parts give, in both groupings, with
// the grouping question and the group limits of the dashboard.
#include "varigram/multimake/logic/dashboard_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/shell/shell_test_folder.h"
#include "tests/support/recording_windows.h"
#include "varigram/multimake/logic/create_dashboard.h"

namespace vg {
namespace {

// Charts are numbered by position, so the third title belongs to c2.Vgc. Tests that look for file
// names in the dashboard pass its own folder here.
std::vector<MadeChart> chartsOf(const std::vector<std::string>& parts, const std::string& folder = "/f") {
    std::vector<MadeChart> out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out.push_back({parts[i], folder + "/c" + std::to_string(i) + ".Vgc"});
    return out;
}

// Group and name are joined into one string so that whole lists can be compared at once and a
// failure prints readable text.
std::vector<std::string> groupsOf(const std::vector<ChartDial>& dials) {
    std::vector<std::string> out;
    for (const ChartDial& d : dials) out.push_back(d.group + "|" + d.name);
    return out;
}

TEST(TitleParts, AreCountedByTheirTabs) {
    // A tab counts only when text follows it, so "A\t" is one part. An empty text still counts as
    // one.
    const std::pair<const char*, Integer> cases[] = {{"", 1}, {"A", 1}, {"A\tB", 2}, {"A\tB\tC", 3}, {"A\t", 1}};
    for (const auto& [text, count] : cases) EXPECT_EQ(CountTitleParts(text), count) << text;
}

TEST(GroupedDials, EachGroupingNamesGroupsAndDialsFromThePartsOfTheTitle) {
    struct Case {
        std::vector<std::string> parts;
        Grouping grouping;
        std::vector<std::string> expected;  // group|dial
    };
    const Case cases[] = {
        {{"A\tX", "B\tY"}, Grouping::byFirstPart, {"A|X", "B|Y"}},
        {{"A\tX", "B\tY"}, Grouping::bySecondPart, {"X|A", "Y|B"}},
        // Three parts: grouping a keeps the rest as the dial, grouping b the first and the third.
        {{"A\tX\tP"}, Grouping::byFirstPart, {"A|X-P"}},
        {{"A\tX\tP"}, Grouping::bySecondPart, {"X|A-P"}},
    };
    // With two parts the groupings mirror each other: "A\tX" is dial X in group A, or dial A in
    // group X. With three, the parts left over are joined by a hyphen, as in "X-P" or "A-P".
    for (const Case& c : cases) EXPECT_EQ(groupsOf(GroupedDials(chartsOf(c.parts), c.grouping)), c.expected);
    // Titles of a single part have nothing to group by, so the dials share the fixed group
    // "Charts".
    EXPECT_EQ(groupsOf(SinglePartDials(chartsOf({"Width", "Weight"}))),
              (std::vector<std::string>{"Charts|Width", "Charts|Weight"}));
}

TEST(ObjectiveGroups, NamesThatDifferOnlyInLetterCaseAreOneGroupSpelledAsFirstSeen) {
    // The second and fourth entries fold into "Line A", whose spelling and place in the order come
    // from the first entry.
    const std::vector<ChartDial> dials = {{"Line A", "x"}, {"line a", "y"}, {"Line B", "z"}, {"LINE A", "w"}};
    EXPECT_EQ(ObjectiveGroups(dials), (std::vector<std::string>{"Line A", "Line B"}));
}

TEST(GroupingChoices, ListAtMostThreePartsThenDots) {
    const GroupingChoices few = ListGroupingChoices(chartsOf({"A\tX", "B\tX", "A\tY"}));
    EXPECT_EQ(few.firstParts.shown(), "A, B");
    EXPECT_EQ(few.firstParts.count, 2);
    EXPECT_EQ(few.secondParts.shown(), "X, Y");
    const GroupingChoices many = ListGroupingChoices(chartsOf({"A\tX", "B\tX", "C\tX", "D\tX", "E\tX"}));
    // Only the shown text stops after three names. The count still covers all five distinct parts.
    EXPECT_EQ(many.firstParts.shown(), "A, B, C ...");
    EXPECT_EQ(many.firstParts.count, 5);
    EXPECT_EQ(many.secondParts.count, 1);
}

// The whole routine over the groupings: what is asked and what the file holds.
class DashboardGroupingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so without a folder no test writes to a
        // path that begins at the root.
        ASSERT_FALSE(folder_.empty());
        // A name that is not empty is enough for the dashboard to be offered. The start below
        // reports success without running anything.
        services_.dashboardProgram = [] { return std::string("board"); };
        services_.startProgram = [](const std::string&, const std::vector<std::string>&) { return true; };
    }

    // Reads in binary mode so that the \r\n pairs which the tests search for arrive unchanged. A
    // file that cannot be opened gives an empty text, and the searches then fail.
    std::string fileOf(const DashboardResult& result) const {
        std::string text;
        if (FILE* f = std::fopen(result.file.c_str(), "rb")) {
            char buffer[4096];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
            std::fclose(f);
        }
        return text;
    }

    testing::RecordingWindows windows_;
    testing::TestFolder temporary_;
    // Built from temporary_, which therefore has to stay declared above it: members are
    // initialised in the order of their declaration.
    std::string folder_ = temporary_.path();
    DashboardServices services_;
};

TEST_F(DashboardGroupingTest, TwoFirstPartsAskWhichGroupingAndGroupingBGroupsByTheSecondPart) {
    // Boxes are told apart by title or by how the prompt begins, not by their order. Answer 2
    // picks grouping b.
    windows_.answerWith = [](const testing::RecordedBox& box) {
        if (box.title == "Objective Name with Dial") return kAnswerYes;
        return box.prompt.rfind("There are two possible", 0) == 0 ? 2 : kAnswerYes;
    };
    const DashboardResult result =
        CreateDashboard(folder_, "Plant", chartsOf({"A\tX", "B\tX", "A\tY"}, folder_), services_);
    const std::vector<std::string> prompts = windows_.prompts();
    // The boxes are the offer, the grouping and the group names, in that order. The fixed count
    // makes the index 1 below reliable.
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[1],
              "There are two possible ways of arranging the charts (i.e. dials) into objective groups for the "
              "dashboard. \r\n\r\nThe charts can be arranged by\r\n\r\na) A, B\r\n\r\nor by\r\n\r\nb) X, Y\r\n\r\n"
              "Please click on the button to select which of the above two groupings hould be used.");
    EXPECT_EQ(windows_.boxes[1].title, "Dashboard Objective Groupings");
    const std::string text = fileOf(result);
    // Two groups X (two dials) and Y, the group names before the dial names.
    EXPECT_NE(text.find("\r\n2\r\n\"Arial\",-1,0,16,0,0\r\n"), std::string::npos);
    // Grouping b puts c0 and c1 under X, named by their first parts A and B, and leaves c2 alone
    // under Y. Each group is written as its name, its colour and its number of dials.
    EXPECT_NE(text.find("\r\nX\r\n8388608\r\n2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\"\",\"X - A\",1"), std::string::npos);
    EXPECT_NE(text.find("\"\",\"X - B\",1"), std::string::npos);
    EXPECT_NE(text.find("\r\nY\r\n8388736\r\n1\r\nc2.Vgc\r\n"), std::string::npos);
}

TEST_F(DashboardGroupingTest, CancelAtEitherQuestionStopsWithoutAFile) {
    // Each round cancels a different question. The second has to answer the grouping with 1 first,
    // or the run would not reach the group names.
    for (const char* cancelled : {"There are two possible", "Do you want the objective"}) {
        windows_.answerWith = [cancelled](const testing::RecordedBox& box) {
            // The two boxes report a cancel differently: the grouping question by answer 3, the
            // group names by kAnswerCancel.
            if (box.prompt.rfind(cancelled, 0) == 0) return box.title == "Objective Name with Dial" ? kAnswerCancel : 3;
            return box.prompt.rfind("There are", 0) == 0 ? 1 : kAnswerYes;
        };
        EXPECT_TRUE(CreateDashboard(folder_, "Plant", chartsOf({"A\tX", "B\tX"}), services_).file.empty()) << cancelled;
    }
    // One check after the loop covers both rounds, since a file left by either would still be
    // here.
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(DashboardGroupingTest, OnePartGivesTheGroupChartsWithoutFurtherQuestions) {
    windows_.answers = {kAnswerYes};
    const DashboardResult result = CreateDashboard(folder_, "Plant", chartsOf({"Width", "Weight"}, folder_), services_);
    // The single box is the offer. Neither the grouping nor the group names are asked about when
    // titles have one part.
    EXPECT_EQ(windows_.boxes.size(), 1u);
    EXPECT_NE(fileOf(result).find("\r\nCharts\r\n8388608\r\n2\r\nc0.Vgc\r\n"), std::string::npos);
}

TEST_F(DashboardGroupingTest, TheGroupLimitsStopOrWarn) {
    struct Case {
        int groups;
        bool written;
        const char* message;
        std::size_t boxes;  // the offer, the grouping, the group names, then the limits' boxes
    };
    // The limits are inclusive: 8 groups pass silently, 9 to 20 warn and are written, 21 stops. At
    // 21 the boxes are the offer, the dial warning, the grouping, the group names and the stop.
    // The warning for more than 8 groups is not added, or there would be 6.
    const Case cases[] = {
        {8, true, nullptr, 3},
        {9, true, "The dashboard will have more than 8 objective groups. This may impair the quality of the output.",
         4},
        {20, true, "The dashboard will have more than 8 objective groups. This may impair the quality of the output.",
         4},
        // 21 charts draw the 20-dial warning as well.
        {21, false, "The Tallyboard can only have up to 20 objective groups.", 5},
    };
    windows_.answerWith = [](const testing::RecordedBox& box) {
        // Answer 1 groups by the first part. The second part is X in all titles and would give a
        // single group.
        if (box.prompt.rfind("There are", 0) == 0) return 1;
        return box.title == "Objective Name with Dial" ? kAnswerNo : kAnswerYes;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        // The recorder adds up boxes over the rounds, so it is emptied before the count is
        // compared.
        windows_.boxes.clear();
        std::vector<std::string> parts;
        // Each chart has a first part of its own, so the number of groups equals the number of
        // charts.
        for (int g = 0; g < c.groups; ++g) parts.push_back("G" + std::to_string(g) + "\tX");
        const DashboardResult result = CreateDashboard(folder_, "Many", chartsOf(parts), services_);
        EXPECT_EQ(!result.file.empty(), c.written);
        if (!result.file.empty()) std::filesystem::remove(result.file);
        const std::vector<std::string> prompts = windows_.prompts();
        // A case without a message searches for an empty prompt, which no box has, so found is
        // false as the next check expects.
        const bool found = std::find(prompts.begin(), prompts.end(), c.message ? c.message : "") != prompts.end();
        EXPECT_EQ(found, c.message != nullptr);
        EXPECT_EQ(prompts.size(), c.boxes);
    }
}

}  // namespace
}  // namespace vg
