// The station response-time text from what a database gives for each category.
#include "varigram/panels/logic/station_table.h"

#include <gtest/gtest.h>

#include <map>

namespace vg::testing {
namespace {

// Checks the response-time text that is built from a chart title and a set of readings, without a
// real database. The opener handed to BuildStationResponseText returns this fake, which looks a
// reading up by table name and reports an unknown table as failed. The station number comes from
// the title, and a title without one ends the work before the opener is called.
class FakeStationDatabase : public StationDatabase {
public:
    explicit FakeStationDatabase(std::map<std::string, StationReading> readings) : readings_(std::move(readings)) {}
    StationReading ReadCategory(const std::string& table, Long station) override {
        stations.push_back(station);
        const auto at = readings_.find(table);
        if (at == readings_.end()) {
            StationReading missing;
            missing.failed = true;
            return missing;
        }
        return at->second;
    }
    std::vector<Long> stations;

private:
    std::map<std::string, StationReading> readings_;
};

WorkingChart titled(const std::string& title) {
    WorkingChart c;
    c.Title[0] = title;
    return c;
}

TEST(StationTableTest, StationNumberIsTheThreeCharactersAfterTheMarker) {
    EXPECT_EQ(StationNumberFromTitle("North *FenmoorAutoChart*042 week"), 42);
    // Exactly three characters are taken, so the 4 is left out; leading zeros drop away, as 042
    // gives 42.
    EXPECT_EQ(StationNumberFromTitle("*FenmoorAutoChart*1234"), 123);
    // The result tests false when the three characters are not a number or the marker lacks its
    // asterisks.
    EXPECT_FALSE(StationNumberFromTitle("*FenmoorAutoChart*ab1"));
    EXPECT_FALSE(StationNumberFromTitle("FenmoorAutoChart 123"));
}

TEST(StationTableTest, MessagesReplaceTheTable) {
    int opened = 0;
    const StationDatabaseOpener none = [&](const WorkingChart&) {
        ++opened;
        return std::unique_ptr<StationDatabase>();
    };
    EXPECT_EQ(BuildStationResponseText(titled("Weekly"), none),
              "#Need to put *FenmoorAutoChart* in title, followed by 3 digit station id");
    EXPECT_EQ(opened, 0);
    // A null pointer from the opener stands for a failed connection and gives a message in place
    // of the table.
    EXPECT_EQ(BuildStationResponseText(titled("*FenmoorAutoChart*007"), none), "#Error making connection#");
    EXPECT_EQ(opened, 1);
}

TEST(StationTableTest, EachCategoryGivesItsResultAndColour) {
    auto reading = [](bool row, Single base, Single achieved, const char* column = "Achieved") {
        return StationReading{
            .failed = false, .hasRow = row, .secondColumn = column, .base = base, .achieved = achieved};
    };
    // The percentage is achieved / base * 100, so 3 of 4 gives 75.00%. A base of 0 gives n/a
    // instead of a division. The second column must be called Achieved in either letter case, so
    // "Done" is an error. The mobilisation table is left out, which makes the fake report a
    // failure.
    std::map<std::string, StationReading> readings = {
        {"VG_CHART_STATION_CATA8MIN", reading(true, 4, 3)},                 // 75.00% meets 75
        {"VG_CHART_STATION_CATA19MIN", reading(true, 10000, 9499)},         // 94.99% is below 95
        {"VG_CHART_STATION_CATB19MIN", reading(false, 0, 0)},               // no row for the station
        {"VG_CHART_STATION_CATC19MIN", reading(true, 10, 12, "ACHIEVED")},  // above 100, capitals
        {"VG_CHART_STATION_EMERGENCY_19MIN", reading(true, 10, 9, "Done")},
        {"VG_CHART_STATION_URGENT15MIN", reading(true, 0, 5)},  // a null base
    };
    FakeStationDatabase* db = nullptr;
    const StationDatabaseOpener open = [&](const WorkingChart&) {
        auto made = std::make_unique<FakeStationDatabase>(readings);
        db = made.get();
        return made;
    };
    const std::string text = BuildStationResponseText(titled("*FenmoorAutoChart*042"), open);
    EXPECT_EQ(text,
              "Current Week to Date\tAmbulances Only\t\r\n"
              "CAT A 8min (75%)\t75.00%\t\r\n"
              "CAT A 19min (95%)\t94.99%\tred\r\n"
              "CAT B 19min (95%)\tn/a\t\r\n"
              "CAT C 19min (95%)\t120.00%\t\r\n"
              "Emergency 19min (95%)\t#Err Reading Cols#\t\r\n"
              "Urgent 15min (95%)\tn/a\t\r\n"
              "Mobilisation 1min (100%)\t#DB Error#\tred\r\n");

    const std::vector<StationRow> rows = SplitStationResponseText(text);
    // The heading is row 0 and the seven categories follow, so rows[2] is the second category.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[2].value, "94.99%");
    EXPECT_EQ(rows[2].colourWord, "red");
    EXPECT_EQ(rows[7].caption, "Mobilisation 1min (100%)");
}

TEST(StationTableTest, WithoutAnInstalledDatabaseNoConnectionIsMade) {
    // The opener and the working chart are shared state, so both the previous opener and an empty
    // title are put back at the end.
    const StationDatabaseOpener previous = setStationDatabaseOpener(nullptr);
    workingChart().Title[0] = "*FenmoorAutoChart*042";
    EXPECT_EQ(DrawStationResponseChart(), "#Error making connection#");
    workingChart().Title[0].clear();
    setStationDatabaseOpener(previous);
}

}  // namespace
}  // namespace vg::testing
