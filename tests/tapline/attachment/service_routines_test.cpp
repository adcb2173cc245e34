// The data wizard's service routines: quoting of names, taking items off stored strings, date
// keys and labels, number texts, window places, file dates and the desktop's association.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "platform/shell/file_association.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/attachment/desktop_routines.h"
#include "tapline/attachment/file_dates.h"
#include "tapline/attachment/text_routines.h"
#include "tests/support/basic_error_testing.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

// These tests call the wizard's routines directly and compare results, raised error numbers and
// the boxes shown. The fixture adds nothing to TaplineTest, whose in-memory settings and recorded
// boxes begin afresh for each test. Tests that save a setting therefore cannot affect one another,
// though within a test a saved setting lasts until it is overwritten, and the window test builds
// on that. Files go into the fixture's temporary folder.
class ServiceRoutines : public testing::TaplineTest {};

class PseudoFields : public SlicingExpressions {
public:
    std::string AggregateFunctionForIndex(const std::string& name, const std::string& second) override {
        return "Month([" + name + "])" + second;
    }
};

TEST_F(ServiceRoutines, FieldNamesAreQuotedUnlessPlainAndTheirClosingQuoteIsDoubled) {
    PseudoFields pseudo;
    struct Case {
        std::string name;
        bool always;
        bool doubleQuote;
        SlicingExpressions* slicing;
        std::string expected;
    };
    // Plain names, expressions such as Sum(x), names already in brackets and empty names pass
    // unchanged unless quoting is forced. Only the closing mark is doubled inside a quoted name:
    // a]b becomes [a]]b], and with double quotes each inner quote is written twice. A name
    // beginning with _By goes to the slicing object if one is given; without one it is treated
    // like any other name, so a space in it brings brackets.
    const std::vector<Case> cases = {
        {"Amount_2", false, false, nullptr, "Amount_2"},
        {"Order Date", false, false, nullptr, "[Order Date]"},
        {"Sum(x)", false, false, nullptr, "Sum(x)"},
        {"[Name]", false, false, nullptr, "[Name]"},
        {"", false, false, nullptr, ""},
        {"Amount_2", false, true, nullptr, "\"Amount_2\""},
        {"Amount_2", true, false, nullptr, "[Amount_2]"},
        // A name is a name: "-" does not make it a subtraction, nor "*" a product.
        {"Net-Sales", false, false, nullptr, "[Net-Sales]"},
        {"Price*Qty", false, false, nullptr, "[Price*Qty]"},
        {"a]b", false, false, nullptr, "[a]]b]"},
        {"say \"x\"", false, true, nullptr, "\"say \"\"x\"\"\""},
        {"_ByMonthsOfYear_Date", false, false, &pseudo, "Month([_ByMonthsOfYear_Date])"},
        {"_ByDaysOfWeek_Date", false, false, nullptr, "_ByDaysOfWeek_Date"},
        {"_ByDaysOfWeek_Order Date", false, false, nullptr, "[_ByDaysOfWeek_Order Date]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteFieldNameForSQL(c.name, c.always, c.slicing, c.doubleQuote), c.expected) << c.name;
}

TEST_F(ServiceRoutines, PopTabFieldTakesOneItemAndItsSeparator) {
    struct Case {
        std::string text, item, rest;
    };
    // Tab, line feed, carriage return and the pair \r\n each count as one separator. A carriage
    // return takes a following line feed with it but nothing else, so "a\r\tb" leaves "\tb", and
    // "a\r\r\nb" leaves "\r\nb" with the pair intact. Text without a separator is taken whole,
    // leaving nothing.
    const std::vector<Case> cases = {
        {"a\tb", "a", "b"},
        {"a\r\nb", "a", "b"},
        {"a\r\tb", "a", "\tb"},
        {"a", "a", ""},
        {"", "", ""},
        {"\tb", "", "b"},
        {"a\nb", "a", "b"},
        {"a\tb\tc", "a", "b\tc"},
        {"a\r\r\nb", "a", "\r\nb"},
    };
    for (const Case& c : cases) {
        // PopTabField shortens the string it is given, so each case works on a copy and c.text
        // stays whole for the failure message.
        std::string text = c.text;
        EXPECT_EQ(PopTabField(text), c.item) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST_F(ServiceRoutines, WeekKeysCountFromTheWeekOfMonday22January2001) {
    EXPECT_EQ(DateLabelKey("w", 2001, 1, 22), "0");
    EXPECT_EQ(DateLabelKey("w", 2001, 1, 28), "0");
    // One day before the starting Monday must already be week -1. Division that rounds towards
    // zero would give 0 and merge two weeks into one key.
    EXPECT_EQ(DateLabelKey("w", 2001, 1, 21), "-1");
    // 23 March 2020 is 7000 days after 22 January 2001, and 7000 / 7 = 1000. The day before it is
    // day 6999, which is still in week 999.
    EXPECT_EQ(DateLabelKey("w", 2020, 3, 23), "1000");
    EXPECT_EQ(DateLabelKey("w", 2020, 3, 22), "999");
    // A week is labelled by its last day, the Sunday: key 0 starts on 22 January and shows the
    // 28th. The last argument chooses between the worded form and the year-month-day form.
    EXPECT_EQ(FormatDateLabel("0", "w", true), "28 Jan 2001");
    EXPECT_EQ(FormatDateLabel("1000", "w", true), "29 Mar 2020");
    EXPECT_EQ(FormatDateLabel("1000", "w", false), "2020-03-29");
    EXPECT_EQ(FormatDateLabel("-1", "w", true), "21 Jan 2001");
}

TEST_F(ServiceRoutines, MonthAndDayKeysAndTheirLabels) {
    EXPECT_EQ(DateLabelKey("m", 2009, 3, 31), "200903");
    EXPECT_EQ(DateLabelKey("d", 2020, 3, 23), "20200323");
    // An unknown frequency code gives an empty key without an error here, whereas FormatDateLabel
    // raises one for the same code.
    EXPECT_EQ(DateLabelKey("a", 2020, 3, 23), "");
    EXPECT_EQ(vg::testing::errorNumberOf([] { DateLabelKey("d", 2021, 2, 30); }), errnum::kTypeMismatch);
    EXPECT_EQ(FormatDateLabel("200903", "m", true), "Mar 2009");
    EXPECT_EQ(FormatDateLabel("200903", "m", false), "2009-03");
    EXPECT_EQ(FormatDateLabel("20200323", "d", true), "Mon 23 Mar 2020");
    EXPECT_EQ(FormatDateLabel("20200323", "d", false), "2020-03-23");
    // Text that is not a number comes back as it was, and so does any key when the frequency is
    // empty. Neither case shows a box.
    EXPECT_EQ(FormatDateLabel("abc", "d", true), "abc");
    EXPECT_EQ(FormatDateLabel("20200323", "", true), "20200323");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ServiceRoutines, LabelsOfOtherCodesAndImpossibleKeysFail) {
    EXPECT_EQ(vg::testing::errorNumberOf([] { FormatDateLabel("20200323", "a", true); }), errnum::kTypeMismatch);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "Unkown label frequency a");
    // The key has the eight digits of a day key, but month 13 and day 99 make no date.
    EXPECT_EQ(vg::testing::errorNumberOf([] { FormatDateLabel("20201399", "d", true); }), errnum::kTypeMismatch);
    // 400000000 weeks are 2800000000 days, more than a 32-bit integer can hold (2147483647), so
    // the error is an overflow and not a type mismatch.
    EXPECT_EQ(vg::testing::errorNumberOf([] { FormatDateLabel("400000000", "w", true); }), errnum::kOverflow);
    EXPECT_EQ(boxes.size(), 1u);  // impossible dates fail without a message
}

TEST_F(ServiceRoutines, WeekKeysCompareAsNumbers) {
    // Compared as text, "999" would come after "1000" because 9 is greater than 1, and the weeks
    // would be out of order.
    EXPECT_LT(CompareDateLabelKeys("999", "1000", "w"), 0);
    EXPECT_LT(CompareDateLabelKeys("-1", "0", "w"), 0);
    EXPECT_LT(CompareDateLabelKeys("-10", "-9", "w"), 0);
    EXPECT_EQ(CompareDateLabelKeys("12", "12", "w"), 0);
    EXPECT_GT(CompareDateLabelKeys("1000", "999", "w"), 0);
    // Month and day keys have a fixed width with the year first, so their order as text and as
    // numbers is the same.
    EXPECT_LT(CompareDateLabelKeys("200912", "201001", "m"), 0);
    EXPECT_LT(CompareDateLabelKeys("20091231", "20100101", "d"), 0);
}

TEST_F(ServiceRoutines, SmallTextRoutines) {
    // Leading blanks are skipped and reading stops at the first character that cannot continue the
    // number. An exponent belongs to it, so "1e3x" gives "1e3".
    EXPECT_EQ(StripNumberText(Value(" 12.5 kg")), "12.5");
    EXPECT_EQ(StripNumberText(Value("1e3x")), "1e3");
    EXPECT_EQ(StripNumberText(Value::Null()), "");
    EXPECT_EQ(StripNumberText(Value(Integer(-4))), "-4");
    // The first letter after any blanks decides. When it is neither Y nor N, as in "maybe", or
    // there is no text, the second argument is the answer.
    EXPECT_TRUE(ParseYesNoLetter("  Yes", false));
    EXPECT_FALSE(ParseYesNoLetter("no", true));
    EXPECT_TRUE(ParseYesNoLetter("maybe", true));
    EXPECT_FALSE(ParseYesNoLetter("", false));
    EXPECT_TRUE(TextMatchesFilter("Line 3", "line", false, true));
    EXPECT_FALSE(TextMatchesFilter("Line 3", "line", false, false));
    EXPECT_FALSE(TextMatchesFilter("Line 3", "Line", true, false));
    EXPECT_TRUE(TextMatchesFilter("LINE", "line", true, true));
    // Each carriage return and each line feed becomes its own space, so \r\n gives two spaces and
    // the text keeps its length.
    EXPECT_EQ(ReplaceLineBreaksWithSpaces("a\r\nb\nc"), "a  b c");
    EXPECT_EQ(SQLTerminator(), "");
    // The setting is looked up on each call, so the change shows at once.
    SaveSetting("Tapline", "Defaults", "UseFinalSemiColon", "-1");
    EXPECT_EQ(SQLTerminator(), ";");
}

// A window as the position routines see it.
class Window : public PlacedWindow {
public:
    // The name becomes part of the settings section, "WindowfrmTapline", which the test reads and
    // writes directly below.
    std::string windowName() const override { return "frmTapline"; }
    bool isVisible() const override { return true; }
    WindowPlacement placement() const override { return place; }
    void setWindowState(Integer state) override { place.state = state; }
    // A move without a size passes on the current width and height, so both forms end in the one
    // that sets moved.
    void moveTo(Single left, Single top) override { moveTo(left, top, place.width, place.height); }
    void moveTo(Single left, Single top, Single width, Single height) override {
        place = {place.state, left, top, width, height};
        moved = true;
    }
    WindowPlacement place{0, 1, 2, 3, 4};
    bool moved = false;
};

TEST_F(ServiceRoutines, WindowsComeBackWhereTheyWereOrInTheMiddleOfTheScreen) {
    const ScreenTwips screen{19200, 14400};
    Window w;
    // Nothing is saved yet, so the window gets 9600 by 5895 in the middle: left 4800 and top
    // 4252.5. The expected values divide by 2.0f because whole-number division would lose the
    // half.
    RestoreWindowPosition(w, 0, screen);
    EXPECT_EQ(w.place.left, (19200 - 9600) / 2.0f);
    EXPECT_EQ(w.place.top, (14400 - 5895) / 2.0f);
    EXPECT_EQ(w.place.width, 9600);
    EXPECT_EQ(w.place.height, 5895);

    w.place = {0, 150, 300, 12000, 7000};
    SaveWindowPosition(w);
    EXPECT_EQ(GetSetting("Tapline", "WindowfrmTapline", "Width"), "12000");
    Window back;
    RestoreWindowPosition(back, 0, screen);
    EXPECT_EQ(back.place.left, 150);
    EXPECT_EQ(back.place.width, 12000);
    EXPECT_EQ(back.place.height, 7000);

    // Only the width is overwritten; the other saved values still stand. 8000 comes back as 9600,
    // while the 12000 above was kept, so 9600 acts as the least width.
    SaveSetting("Tapline", "WindowfrmTapline", "Width", "8000");
    Window narrow;
    RestoreWindowPosition(narrow, 0, screen);
    EXPECT_EQ(narrow.place.width, 9600);

    // With state 1 saved the window is left where it is. With state 2 the state is set, again
    // without a move; the same window serves for both, so moved must stay false throughout.
    SaveSetting("Tapline", "WindowfrmTapline", "WindowState", "1");
    Window minimised;
    RestoreWindowPosition(minimised, 0, screen);
    EXPECT_FALSE(minimised.moved);
    SaveSetting("Tapline", "WindowfrmTapline", "WindowState", "2");
    RestoreWindowPosition(minimised, 0, screen);
    EXPECT_EQ(minimised.place.state, 2);
    EXPECT_FALSE(minimised.moved);
}

TEST_F(ServiceRoutines, AFileIsNewerUnlessItsDateIsKnownAndNotLater) {
    const std::string file = folder_ + "/data.csv";
    std::ofstream(file) << "1\n";
    struct utimbuf times {};
    // A set time keeps the result independent of when the test runs.
    times.actime = times.modtime = 1584972309;  // a fixed moment
    ASSERT_EQ(::utime(file.c_str(), &times), 0);
    const Value date = GetDataFileDate(file);
    ASSERT_EQ(date.type(), ValueType::vbDate);
    // Dates are counted in days, so multiplying by 86400 gives seconds. Rounding to a whole second
    // must change nothing, or comparing a stored date with a fresh one could differ by a fraction.
    EXPECT_EQ(date.toDate(), std::floor(date.toDate() * 86400 + 0.5) / 86400);  // whole seconds

    EXPECT_FALSE(IsDataFileNewer(file, date));
    // One second earlier (1/86400 of a day) is enough to make the file newer; an equal date is
    // not.
    EXPECT_TRUE(IsDataFileNewer(file, Value::FromDate(date.toDate() - 1.0 / 86400)));
    EXPECT_FALSE(IsDataFileNewer(file, Value::FromDate(date.toDate() + 1)));
    EXPECT_TRUE(IsDataFileNewer(folder_ + "/missing.csv", date));
    EXPECT_TRUE(IsDataFileNewer("", date));
    EXPECT_TRUE(IsDataFileNewer(file, Value(date.toDouble())));  // a number is no date
    // A missing file has an Empty date instead of raising an error, yet IsDataFileNewer counts it
    // as newer, so the caller goes on to try the read.
    EXPECT_TRUE(GetDataFileDate(folder_ + "/missing.csv").isEmpty());
}

TEST_F(ServiceRoutines, OpeningAMissingDocumentSaysWhy) {
    EXPECT_FALSE(ShellOpenFile(folder_ + "/no such.pps"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, 48);
    EXPECT_NE(boxes[0].prompt.find("I was unable to open"), std::string::npos);
    EXPECT_NE(boxes[0].prompt.find("File not found"), std::string::npos);
}

// The three XDG variables point the search for associations into the temporary folder, so those
// already on the machine running the test play no part. The first lookup must find nothing, which
// shows that the later path comes from the association just written.
TEST_F(ServiceRoutines, TheChartProgramIsTheOneTheDesktopOpensChartFilesWith) {
    ::setenv("XDG_DATA_HOME", (folder_ + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (folder_ + "/system").c_str(), 1);
    EXPECT_EQ(FindChartProgramPath(), "");
    AssociationPlaces places = DefaultAssociationPlaces("/opt/varigram/bin/varigram");
    places.refreshDatabases = false;
    ASSERT_EQ(WriteFileAssociation("vgc", places), "");
    EXPECT_EQ(FindChartProgramPath(), "/opt/varigram/bin/varigram");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_DIRS");
}

}  // namespace
}  // namespace vg::tapline
