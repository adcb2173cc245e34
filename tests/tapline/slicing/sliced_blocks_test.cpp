// The shaping of a sliced block without a database: records as the sliced statement gives them
// (index key, label, value), shaped by the link's slicing settings.
#include "tapline/slicing/sliced_blocks.h"

#include <gtest/gtest.h>

#include "runtime/dates.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/slicing/slicing_string.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing/slicing_test_support.h"

namespace vg::tapline {
namespace {

using Records = std::vector<std::pair<std::string, std::string>>;  // index key (or "null"), value

class SlicedBlockShaping : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        link.ExDataFileType = kSourceConnectionString;
        link.ExDataOtherBeforeFileName = "Driver={PostgreSQL Unicode};Server=db;Database=qa";
        s = testing::OrdersSettings(db::Dialect::PostgreSQL);
        columns.index = 0;
        columns.label = 1;
        columns.data.at(0) = 2;
        columns.last = 2;
        SetSlicingToday([] { return DateSerial(2009, 6, 10); });
    }
    void TearDown() override {
        SetSlicingToday({});
        TaplineTest::TearDown();
    }

    static Value block(const Records& records) {
        if (records.empty()) return Value(ValueArray());
        ValueArray a(ValueType::vbVariant, 0, 2, 0, static_cast<Long>(records.size()) - 1);
        for (std::size_t r = 0; r < records.size(); ++r) {
            const Long k = static_cast<Long>(r);
            const bool null = records[r].first == "null";
            a.set(0, k, null ? Value::Null() : Value(records[r].first));
            a.set(1, k, null ? Value::Null() : Value("label " + records[r].first));
            a.set(2, k, Value(records[r].second));
        }
        return Value(std::move(a));
    }

    // Shapes the records as one fetch does; the index and value of each record delivered, or
    // nothing when the fetch delivers no block.
    std::optional<Records> shape(const Records& records, Long offset = 0, bool isDataIn = false) {
        SaveSlicingFromForm(s, link);
        SlicedBlocks shaper(link);
        SlicedFetch fetch;
        fetch.block = block(records);
        fetch.endOfData = records.empty();
        fetch.offset = offset;
        fetch.isDataIn = isDataIn;
        if (!fetch.endOfData && !shaper.AfterRead(fetch, columns)) return std::nullopt;
        if (!shaper.AtFinish(fetch, columns)) return std::nullopt;
        Records out;
        labels.clear();
        const ValueArray& a = fetch.block.array();
        for (Long r = a.lower(2); r <= a.upper(2); ++r) {
            out.emplace_back(a.at(0, r).toText(), a.at(2, r).toText());
            labels.push_back(a.at(1, r).toText());
        }
        return out;
    }

    clsData link;
    SlicingSettings s;
    BlockColumns columns;
    std::vector<std::string> labels;
};

TEST_F(SlicedBlockShaping, MissingMonthsWeeksAndDaysAreFilledWithZero) {
    EXPECT_EQ(shape({{"200901", "5"}, {"200902", "3"}, {"200904", "4"}}),
              (Records{{"200901", "5"}, {"200902", "3"}, {"200903", "0"}, {"200904", "4"}}));
    EXPECT_EQ(labels, (std::vector<std::string>{"Jan 2009", "Feb 2009", "Mar 2009", "Apr 2009"}));
    // Across a year's end and a leap day.
    EXPECT_EQ(shape({{"200811", "1"}, {"200902", "2"}}),
              (Records{{"200811", "1"}, {"200812", "0"}, {"200901", "0"}, {"200902", "2"}}));
    s.strLabelsFreq = "w";
    EXPECT_EQ(shape({{"9", "1"}, {"12", "2"}}), (Records{{"9", "1"}, {"10", "0"}, {"11", "0"}, {"12", "2"}}));
    // Week numbers are numbers: across week 0, and week 10 after week 9.
    EXPECT_EQ(shape({{"-1", "1"}, {"1", "2"}}), (Records{{"-1", "1"}, {"0", "0"}, {"1", "2"}}));
    // Daily on weekdays: Friday 27 February 2004 to Tuesday 2 March; the weekend's record goes.
    s.strLabelsFreq = "d";
    s.strLabelsDailyFreq = "mf";
    EXPECT_EQ(shape({{"20040227", "1"}, {"20040228", "9"}, {"20040302", "2"}}),
              (Records{{"20040227", "1"}, {"20040301", "0"}, {"20040302", "2"}}));
    s.strLabelsDailyFreq = "7d";
    EXPECT_EQ(shape({{"20040228", "1"}, {"20040301", "2"}}),
              (Records{{"20040228", "1"}, {"20040229", "0"}, {"20040301", "2"}}));
    EXPECT_TRUE(boxes.empty());
}

// A period without records counts and sums to 0; its average, least and most are missing.
TEST_F(SlicedBlockShaping, AMissingPeriodIsZeroOnlyForCountsAndSums) {
    const std::pair<const char*, const char*> cases[] = {
        {"Count", "0"}, {"Sum", "0"}, {"Avg", ""}, {"Min", ""}, {"Max", ""}};
    for (const auto& [calculation, missing] : cases) {
        s.strCalcType = calculation;
        s.strCalcField = "qty";
        EXPECT_EQ(shape({{"200901", "5"}, {"200903", "4"}}),
                  (Records{{"200901", "5"}, {"200902", missing}, {"200903", "4"}}))
            << calculation;
    }
}

TEST_F(SlicedBlockShaping, TheDateRangeStartsAndEndsOnWholePeriods) {
    s.strDateRangeField = "OrderDate";
    s.strDateRangeFrom = "20090315";
    s.strDateRangeTo = "20090531";
    EXPECT_EQ(shape({{"200902", "1"}, {"200903", "2"}, {"200905", "3"}, {"200906", "4"}}),
              (Records{{"200904", "0"}, {"200905", "3"}}));
    // Weekly from Wednesday 24 January 2001: the first whole week is week 1.
    s.strLabelsFreq = "w";
    s.strDateRangeFrom = "20010124";
    s.strDateRangeTo = "20010211";
    EXPECT_EQ(shape({{"0", "1"}, {"1", "2"}, {"2", "3"}}), (Records{{"1", "2"}, {"2", "3"}}));
    // A range that keeps no record.
    s.strLabelsFreq = "m";
    s.strDateRangeFrom = "20100101";
    s.strDateRangeTo = "20100331";
    EXPECT_EQ(shape({{"200901", "1"}}), std::nullopt);
    // No records at all: the whole range, empty.
    EXPECT_EQ(shape({}), (Records{{"201001", "0"}, {"201002", "0"}, {"201003", "0"}}));
}

TEST_F(SlicedBlockShaping, ARangeToTheCurrentPeriodCutsOrCountsTheIncompleteOne) {
    // Today is 10 June 2009; a day is needed for complete data, so May is the last whole month.
    s.strDateRangeField = "OrderDate";
    s.strDateRangeFrom = "20090401";
    s.strDateRangeTo = "(current)";
    s.intDateRangeTo_DaysNeededForCompleteData = 1;
    const Records read = {{"200904", "1"}, {"200905", "2"}, {"200906", "3"}};
    struct Case {
        bool include, ignore;
        Records delivered;
        Integer incomplete;
    } cases[] = {
        {false, true, {{"200904", "1"}, {"200905", "2"}}, 0},
        {false, false, {{"200904", "1"}, {"200905", "2"}, {"200906", "3"}}, 1},
        {true, true, {{"200904", "1"}, {"200905", "2"}, {"200906", "3"}}, 1},
    };
    for (const Case& c : cases) {
        s.blnDateRangeTo_IncludeCurrentPeriod = c.include;
        s.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE = c.ignore;
        link.intNumberOfIncompletePointsFromEnd = 0;
        EXPECT_EQ(shape(read), c.delivered) << c.include << c.ignore;
        EXPECT_EQ(link.intNumberOfIncompletePointsFromEnd, c.incomplete) << c.include << c.ignore;
    }
}

TEST_F(SlicedBlockShaping, RecordsWithoutAnIndex) {
    // Categories: the first such record is named "(NULL)" and stays.
    s.strLabelsField = "Region";
    s.strLabelsFreq = "";
    EXPECT_EQ(shape({{"N", "1"}, {"null", "2"}}), (Records{{"N", "1"}, {"(NULL)", "2"}}));
    EXPECT_EQ(labels.back(), "(NULL)");
    // Dates: it goes, with a message unless the chart holds data already.
    s.strLabelsField = "OrderDate";
    s.strLabelsFreq = "m";
    EXPECT_EQ(shape({{"null", "7"}, {"200901", "1"}}), (Records{{"200901", "1"}}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Null Entries");
    EXPECT_EQ(shape({{"null", "7"}, {"200901", "1"}}, 0, true), (Records{{"200901", "1"}}));
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(SlicedBlockShaping, TheOffsetSkipsRecordsOrLeavesNoBlock) {
    s.strLabelsField = "Region";
    s.strLabelsFreq = "";
    const Records read = {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}};
    EXPECT_EQ(shape(read, 3), (Records{{"D", "4"}, {"E", "5"}}));
    EXPECT_EQ(shape({{"A", "1"}, {"B", "2"}, {"C", "3"}}, 3), std::nullopt);
}

TEST_F(SlicedBlockShaping, TheSubtitleNamesTheDataTheLabelsAndTheRange) {
    s.strDateRangeField = "ShipDate";
    s.strDateRangeFrom = "20090101";
    s.strDateRangeTo = "20090228";
    shape({{"200901", "1"}});
    EXPECT_EQ(link.strSubTitle,
              "Number Counted : OrderDate by Monthly : ShipDate from Thu 01 Jan 2009 to Sat 28 Feb 2009");
}

}  // namespace
}  // namespace vg::tapline
