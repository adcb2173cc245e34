// The point labels dialog without its window: the definitions it builds and applies, the notices
// of its date frames, the omissions and the Edit menu on the chart's labels, and OK and Cancel
// with the one undo step.
#include "varigram/chartdialogs/logic/labels_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/dates.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/chartdialogs/logic/label_grid_edits.h"
#include "varigram/chartdialogs/logic/label_omissions.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

namespace ct = chart_type;

// Each test drives the dialog's free functions against the one working chart, and `numbered` puts
// that chart and the dialog in a known state first. Edits reach the chart at once: a definition or
// an omission is applied and the labels are made again, while `saved` keeps the state at opening.
// Cancel and the undo step of OK both draw on that state, so a test that changes the chart before
// opening has to call `OpenLabels` again. `entries` stands for the dialog's controls and is passed
// to the calls that rebuild labels. Rows in these calls count from 1, while label places count
// from 0.
class LabelsFormTest : public testing::DataEntryTest {
protected:
    // A run chart of n points whose labels are the numbers from 1, opened in the dialog.
    WorkingChart& numbered(int n) {
        // The order matters: the definition and the blank omissions must stand before the labels
        // are made, and the labels before `OpenLabels`, or `saved` would hold other labels than
        // "1" to n. The omissions text is 100 zero bytes, room for fifty entries of two bytes. The
        // date given for the defaults, 6 March 2024, is a Wednesday.
        WorkingChart& c = useChart(ct::kRun, std::vector<Single>(std::size_t(n), 1.0f));
        c.HAxLT = kLabelNumbers;
        c.HAxlD[1] = "1";
        c.HAxlD[2] = "1";
        c.Omissions = std::string(100, '\0');
        MakeHAxisLabels(c, 0, false);
        saved = OpenLabels();
        entries = LabelEntriesFor(c, DateSerial(2024, 3, 6));
        return c;
    }
    // GVMax is the index of the last place, not a count, so the loop includes it and a chart of n
    // points gives n labels.
    static std::vector<std::string> labels(const WorkingChart& c) {
        std::vector<std::string> out;
        for (Long p = 0; p <= c.GVMax; ++p) out.push_back(c.HAxL[p]);
        return out;
    }
    // Reads the definition's fields from index 1, where it starts. What the fields mean depends on
    // the label type in HAxLT.
    static std::vector<std::string> fields(const WorkingChart& c, int n) {
        std::vector<std::string> out;
        for (int k = 1; k <= n; ++k) out.push_back(c.HAxlD[k]);
        return out;
    }
    // The month and the weekday are list positions counted from 0, with Monday as weekday 0, while
    // the day is the day of the month. `daysFrom(5, 6, "97", ..., 5)` is therefore Saturday 5 July
    // 1997. The 1 at the end picks the date format.
    static LabelEntries daysFrom(Integer day, int month, const char* year, WeekLength week, int weekday) {
        LabelEntries e;
        e.typeItem = 1;
        e.week = week;
        e.firstWeekday = weekday;
        e.dates[kDaysDate] = {day, month, year, 1};
        return e;
    }

    SavedLabels saved;
    LabelEntries entries;
};

// An omission makes the sequence skip values without shortening the chart: the later values move
// up and new ones fill the end. Rows 4 and 2 are given in reverse and still mean rows 2 to 4, so
// place 1 drops three values and "1" is followed by "5".
TEST_F(LabelsFormTest, OmitRangeLeavesOutTheValuesOfTheSelectedPlacesAndReinsertBringsThemBack) {
    WorkingChart& c = numbered(10);
    ASSERT_TRUE(OmitLabelRange(entries, 4, 2).applied);
    // An entry is one 16-bit number with its high byte first: 3 x 512 + 1 = 1537, which is 06 01
    // in hexadecimal. The entries not in use stay zero and the text keeps its full length.
    EXPECT_EQ(c.Omissions.substr(0, 4), std::string("\x06\x01\x00\x00", 4)) << "3 x 512 + place 1";
    EXPECT_EQ(c.Omissions.size(), 100u);
    EXPECT_EQ(labels(c), (std::vector<std::string>{"1", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
    // One mark stands at the place where the omission begins, whatever its count, because the
    // omitted values take up no places of their own.
    EXPECT_EQ(OmissionMarks(c.Omissions, c.GVMax),
              (std::vector<bool>{false, true, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(OmissionNote(c, 2), "3 labels are omitted");
    EXPECT_EQ(OmissionNote(c, 3), "");
    EXPECT_EQ(coreState().lngErrorCode, 0);

    // Row 6 is place 5, which shows "9" after the first omission. The second omission gets its own
    // entry and is not merged with the first.
    ASSERT_TRUE(OmitLabelRange(entries, 6, 6).applied);
    EXPECT_EQ(OmissionEntries(c.Omissions).size(), 2u);
    EXPECT_EQ(OmissionNote(c, 6), "1 labels are omitted");
    // Reinserting works only from the row that carries the mark. The refusal is silent, as the
    // check for no message boxes at the end of the test shows.
    EXPECT_FALSE(ReinsertLabels(entries, 3).applied) << "no omission starts at row 3";
    ASSERT_TRUE(ReinsertLabels(entries, 2).applied);
    EXPECT_EQ(labels(c)[1], "2");
    ASSERT_TRUE(ReinsertAllLabels(entries).applied);
    EXPECT_EQ(labels(c), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(c.Omissions, EmptyOmissions());
    EXPECT_TRUE(windows.boxes.empty());
}

// The chart has 700 points so that rows beyond the omission limits still exist on it, and the
// refusals come from the list's own limits.
TEST_F(LabelsFormTest, OmitRangeRefusesWhatTheListCannotHoldAndLosesNothing) {
    WorkingChart& c = numbered(700);
    std::string full;
    // Fills all fifty entries with single omissions at the even places 0 to 98, leaving the odd
    // places and those from 99 on free.
    for (Integer p = 0; p < 100; p += 2) full += OmissionEntryText(p, 1);
    // The limits follow from the entry format. A count of 64 would make 64 x 512 = 32768, one more
    // than a signed 16-bit number holds, and a place of 512 would run into the count. Rows 10 to
    // 73 are 64 places and row 513 is place 512, each just over its limit. Row 10 is place 9,
    // already taken in the third case; row 200 is free, but no entry is left.
    const struct {
        const char* name;
        std::string omissions;
        Long row, rowSel;
        const char* message;
    } cases[] = {
        {"64 places", EmptyOmissions(), 10, 73, "The range is too large."},
        {"place 512", EmptyOmissions(), 513, 515, "Labels can only be omitted within the first 512 places."},
        {"place taken", OmissionEntryText(9, 2) + EmptyOmissions().substr(0, 98), 10, 12,
         "An omission already exists here."},
        {"fifty stored", full, 200, 200, "Too many omissions."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        windows.boxes.clear();
        c.Omissions = k.omissions;
        // Making the labels for this case's omissions first gives `before` the labels that belong
        // to them, so the later comparison shows only what the refused call did.
        MakeHAxisLabels(c, 0, false);
        const std::vector<std::string> before = labels(c);
        EXPECT_FALSE(OmitLabelRange(entries, k.row, k.rowSel).applied);
        EXPECT_EQ(windows.prompts(), std::vector<std::string>{k.message});
        EXPECT_EQ(c.Omissions, k.omissions);
        EXPECT_EQ(labels(c), before);
    }
    // 63 places at place 511 fit.
    c.Omissions = EmptyOmissions();
    // The largest entry possible: 63 x 512 + 511 = 32767. Places 0 to 510 show 1 to 511, the
    // values 512 to 574 are left out, and place 511 goes on with "575".
    ASSERT_TRUE(OmitLabelRange(entries, 512, 574).applied);
    EXPECT_EQ(OmissionEntries(c.Omissions)[0].place, 511);
    EXPECT_EQ(OmissionEntries(c.Omissions)[0].count, 63);
    EXPECT_EQ(c.HAxL[511], "575");
    // The fiftieth entry is marked and noted like any other.
    c.Omissions = full;
    // Marks and notes are read from the omissions text alone, so the labels need not be made again
    // here. The fiftieth entry is at place 98, which is row 99.
    EXPECT_TRUE(OmissionMarks(c.Omissions, c.GVMax)[98]);
    EXPECT_EQ(OmissionNote(c, 99), "1 labels are omitted");
}

// An omission is stored and the labels are then made from the controls, so a bad start value shows
// up only after the omission was accepted. The omissions and the labels must then both go back, or
// the chart would keep an omission its labels do not show.
TEST_F(LabelsFormTest, AnOmissionWhoseLabelsCannotBeMadeIsTakenBack) {
    WorkingChart& c = numbered(10);
    const std::vector<std::string> before = labels(c);
    // "abc" is no number at all, while "1E300" is one but far too large for the sequence. Both end
    // in the same message.
    for (const char* start : {"abc", "1E300"}) {
        SCOPED_TRACE(start);
        windows.boxes.clear();
        entries.start = start;
        EXPECT_FALSE(OmitLabelRange(entries, 2, 4).applied);
        EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Invalid format."});
        EXPECT_EQ(c.Omissions, saved.omissions);
        EXPECT_EQ(labels(c), before);
        EXPECT_EQ(coreState().lngErrorCode, -1);
    }
    // A repeating range too wide for the sequence's arithmetic is refused the same way, with the
    // labels and the definition as they were.
    entries.start = "1";
    entries.repeat = true;
    entries.end = "1E15";
    windows.boxes.clear();
    EXPECT_FALSE(ApplyLabelDefinition(entries).applied);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Invalid format."});
    EXPECT_EQ(labels(c), before);
    // The third field would hold "modulo" for a repeating sequence, so an empty one shows that the
    // refused definition left nothing behind.
    EXPECT_EQ(c.HAxlD[3], "");
    // One beep for each refusal: two from the loop and one from the repeating range.
    EXPECT_EQ(windows.beeps, 3);
}

// Follows each type from the controls to the fields of the definition and on to the labels. Lists
// that count from 0 in the controls are stored from 1, so weekday 5 becomes "6" and month 6
// becomes " 7". In the days types the second field tells what is shown: 1 for the day name alone
// and 3 for the name with its date.
TEST_F(LabelsFormTest, EachTypeWritesItsDefinitionAndMakesItsLabels) {
    const struct {
        const char* name;
        LabelEntries entries;
        Integer type;
        std::vector<std::string> fields;
        std::vector<std::string> first;
    } cases[] = {
        {"numbers repeating",
         [] {
             // The end value goes in the fourth field, behind the word "modulo" in the third.
             // After 3 the labels begin again at 1.
             LabelEntries e;
             e.repeat = true;
             e.end = "3";
             return e;
         }(),
         kLabelNumbers,
         {"1", "1", "modulo", "3"},
         {"1", "2", "3", "1", "2"}},
        {"days with their dates",
         daysFrom(5, 6, "97", WeekLength::sevenDays, 5),
         kLabelAllDays,
         {"6", " 3", " 5", " 7", " 97", "1", ""},
         {"Sat 05 Jul 97", "Sun 06 Jul 97", "Mon 07 Jul 97"}},
        {"a five-day week",
         daysFrom(3, 6, "1997", WeekLength::fiveDays, 3),
         kLabelWorkingDays,
         {"4", " 3", " 3", " 7", " 1997", "1", ""},
         {"Thu 03 Jul 1997", "Fri 04 Jul 1997", "Mon 07 Jul 1997"}},
        {"a six-day week of day names",
         [] {
             // A six-day week leaves out only Sunday, so "Sat " is followed by "Mon ". It shares
             // its label type with the five-day week, where Friday is followed by Monday.
             LabelEntries e = daysFrom(5, 6, "97", WeekLength::sixDays, 4);
             e.showDate = false;
             return e;
         }(),
         kLabelWorkingDays,
         {"5", " 1"},
         {"Fri ", "Sat ", "Mon ", "Tue "}},
        {"weeks",
         [] {
             // Seven days after 28 February 2004 is 6 March, because that February has 29 days.
             LabelEntries e;
             e.typeItem = 2;
             e.dates[kWeeksDate] = {28, 1, "2004", 3};
             return e;
         }(),
         kLabelWeeks,
         {" 28", " 2", " 2004", "3"},
         {"28/02/2004", "06/03/2004"}},
        {"months",
         [] {
             // Month 10 is November, stored as "11". The two-digit year rolls over from 99 to 00
             // after December.
             LabelEntries e;
             e.typeItem = 3;
             e.month = 10;
             e.monthsYear = "99";
             return e;
         }(),
         kLabelMonths,
         {"11", "99"},
         {"Nov 99", "Dec 99", "Jan 00"}},
        {"user",
         [] {
             // The empty third field ends the list, and the labels start again with the first
             // item.
             LabelEntries e;
             e.typeItem = 4;
             e.userItems = {"a", "b"};
             return e;
         }(),
         kLabelTexts,
         {"a", "b", ""},
         {"a", "b", "a"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new chart for each case keeps the fields of one definition from being read as part of
        // the next.
        WorkingChart& c = numbered(6);
        const LabelApplyResult result = ApplyLabelDefinition(k.entries);
        ASSERT_TRUE(result.applied);
        EXPECT_EQ(c.HAxLT, k.type);
        EXPECT_EQ(fields(c, int(k.fields.size())), k.fields);
        std::vector<std::string> first = labels(c);
        // Only the leading labels are compared. The chart has six, and the rest follow the same
        // sequence.
        first.resize(k.first.size());
        EXPECT_EQ(first, k.first);
        // In these cases the labels turn vertical when the first one has more than four
        // characters. "Fri " with its space has exactly four and stays horizontal, while "Nov 99"
        // with six turns.
        EXPECT_EQ(result.vertical, k.first[0].size() > 4);
        EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    }
    EXPECT_TRUE(windows.boxes.empty());
}

// A refused definition must leave the type, the fields and the labels as they were, even when the
// entries are for another type than the chart has.
TEST_F(LabelsFormTest, EntriesThatMakeNoSequenceAreRefusedAndTheDefinitionStays) {
    const struct {
        const char* name;
        LabelEntries entries;
    } cases[] = {
        {"a start that is no number",
         [] {
             LabelEntries e;
             e.start = "x";
             return e;
         }()},
        {"a step beyond 1E20",
         [] {
             LabelEntries e;
             e.step = "2E20";
             return e;
         }()},
        {"an end one below the start",
         [] {
             // From 5 to 4 there are 4 - 5 + 1 = 0 numbers, so the sequence would have nothing to
             // repeat.
             LabelEntries e;
             e.start = "5";
             e.repeat = true;
             e.end = "4";
             return e;
         }()},
        {"the 31st of June", daysFrom(31, 5, "2024", WeekLength::sevenDays, 0)},
        {"the year 10000", daysFrom(1, 0, "10000", WeekLength::sevenDays, 0)},
        {"a months year that is no number",
         [] {
             LabelEntries e;
             e.typeItem = 3;
             e.monthsYear = "next";
             return e;
         }()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        WorkingChart& c = numbered(4);
        windows.boxes.clear();
        EXPECT_FALSE(ApplyLabelDefinition(k.entries).applied);
        EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Invalid format."});
        EXPECT_EQ(coreState().lngErrorCode, -1);
        EXPECT_EQ(c.HAxLT, kLabelNumbers);
        EXPECT_EQ(fields(c, 7), (std::vector<std::string>{"1", "1", "", "", "", "", ""}));
        EXPECT_EQ(labels(c), (std::vector<std::string>{"1", "2", "3", "4"}));
    }
}

// The frame has one line for two notices, and the wrong weekday comes before the assumed year. 5
// July 1997 is a Saturday but weekday 0 is Monday, so the year notice appears only once the
// weekday has been put right.
TEST_F(LabelsFormTest, TheDaysFrameTellsTheTrueWeekdayOrTheYearItAssumes) {
    LabelEntries e = daysFrom(5, 6, "97", WeekLength::fiveDays, 0);
    EXPECT_EQ(CheckStartDay(e, false).text, "(Sat is the correct day)");
    EXPECT_TRUE(CheckStartDay(e, false).wrongDay);
    bool moved = false;
    // With `true` the check moves the weekday in the entries to the true one and reports this
    // through `moved`. With `false` it only tells.
    const StartDayNote adjusted = CheckStartDay(e, true, &moved);
    EXPECT_TRUE(moved);
    EXPECT_EQ(e.firstWeekday, 5);
    EXPECT_FALSE(adjusted.wrongDay);
    EXPECT_EQ(adjusted.text, "(Assuming year 1997)");

    // A two-digit year below 80 is taken as 20xx and one from 80 on as 19xx. A year of four digits
    // needs no notice, and text or a negative number gets none.
    const struct {
        const char* year;
        bool shown;
        const char* note;
    } years[] = {{"05", true, "(Assuming year 2005)"},
                 {"79", true, "(Assuming year 2079)"},
                 {"80", true, "(Assuming year 1980)"},
                 {"1997", false, ""},
                 {"x", false, ""},
                 {"-1", false, ""}};
    for (const auto& y : years) {
        SCOPED_TRACE(y.year);
        LabelEntries d = daysFrom(1, 0, y.year, WeekLength::sevenDays, 0);
        // The weekday is moved here as well, since a wrong one would hide the year notice being
        // checked.
        const StartDayNote note = CheckStartDay(d, true);
        EXPECT_EQ(note.shown, y.shown);
        EXPECT_EQ(note.text, y.note);
        // The weeks frame words its notice in the same way, but returns no value where there is
        // nothing to tell.
        EXPECT_EQ(WeeksYearNote(y.year).value_or(""), y.note);
    }
    // Without dates in the labels the year does not matter, so the frame stays blank although "97"
    // would otherwise be noted.
    LabelEntries dateless = e;
    dateless.showDate = false;
    EXPECT_FALSE(CheckStartDay(dateless, false).shown);
}

// The defaults come from the date passed in, and the chart's definition then replaces those its
// type uses. Reading reverses the shift made on writing: a stored month 12 is list position 11.
TEST_F(LabelsFormTest, TheControlsOpenOnTheChartsDefinitionOverTodaysDefaults) {
    WorkingChart& c = numbered(5);
    // Defaults: today (Saturday 9 March 2024) is the first weekday, so the week has seven days.
    LabelEntries today = LabelEntriesFor(c, DateSerial(2024, 3, 9));
    EXPECT_EQ(today.typeItem, 0);
    EXPECT_EQ(today.firstWeekday, 5);
    EXPECT_EQ(today.week, WeekLength::sevenDays);
    EXPECT_EQ(today.dates[kWeeksDate].year, "2024");
    EXPECT_EQ(today.dates[kDaysDate].day, 9);
    EXPECT_EQ(today.month, 2);

    // Some stored values are adjusted on reading. "sat" marks a six-day week, but a Sunday start
    // does not fit one, so seven days are chosen. A year stored as " 5" is shown as "05", and a
    // missing format becomes 0. User items are trimmed and end at the first blank one, so "c" is
    // lost.
    const struct {
        const char* name;
        Integer type;
        std::vector<std::string> fields;
        std::function<void(const LabelEntries&)> check;
    } cases[] = {
        {"repeating numbers",
         kLabelNumbers,
         {"0.5", "2", "modulo", "9"},
         [](const LabelEntries& e) {
             EXPECT_EQ(e.start, "0.5");
             EXPECT_TRUE(e.repeat);
             EXPECT_EQ(e.end, "9");
         }},
        {"six days from a Sunday",
         kLabelWorkingDays,
         {"7", " 2", " 6", " 7", " 5", "3", "sat"},
         [](const LabelEntries& e) {
             EXPECT_EQ(e.typeItem, 1);
             EXPECT_EQ(e.week, WeekLength::sevenDays);
             EXPECT_EQ(e.firstWeekday, 6);
             EXPECT_FALSE(e.showDay);
             EXPECT_EQ(e.dates[kDaysDate].day, 6);
             EXPECT_EQ(e.dates[kDaysDate].month, 6);
             EXPECT_EQ(e.dates[kDaysDate].year, "05");
             EXPECT_EQ(e.dates[kDaysDate].format, 3);
         }},
        {"weeks",
         kLabelWeeks,
         {" 1", " 12", " 1999", ""},
         [](const LabelEntries& e) {
             EXPECT_EQ(e.typeItem, 2);
             EXPECT_EQ(e.dates[kWeeksDate].month, 11);
             EXPECT_EQ(e.dates[kWeeksDate].year, "1999");
             EXPECT_EQ(e.dates[kWeeksDate].format, 0);
         }},
        {"months without a year",
         kLabelMonths,
         {"2", ""},
         [](const LabelEntries& e) {
             EXPECT_EQ(e.month, 1);
             EXPECT_FALSE(e.showYear);
             EXPECT_EQ(e.monthsYear, "2024") << "the year box keeps the current year";
         }},
        {"user",
         kLabelTexts,
         {" a ", "b", "", "c"},
         [](const LabelEntries& e) {
             EXPECT_EQ(e.userItems, (std::vector<std::string>{"a", "b"}));
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        c.HAxLT = k.type;
        // Blanks the fields this case does not use, up to the tenth. A leftover from the case
        // before would otherwise be read as part of this definition.
        for (int f = 1; f <= 10; ++f) c.HAxlD[f] = f <= int(k.fields.size()) ? k.fields[std::size_t(f - 1)] : "";
        k.check(LabelEntriesFor(c, DateSerial(2024, 3, 9)));
    }
    // CR LF, LF and CR each end an item. The two CRs after "c" enclose an empty item, which ends
    // the list before "d".
    EXPECT_EQ(UserSequenceItems("a\r\n b \nc\r\rd"), (std::vector<std::string>{"a", "b", "c"}));
    // A sequence holds ten items at most, and the eleventh is dropped.
    EXPECT_EQ(UserSequenceItems("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11").size(), 10u);
}

// Changing the type is written to the chart at once, before any sequence is applied. Omissions
// belong to the old sequence and are emptied, but the fields stay except when the user type is
// picked.
TEST_F(LabelsFormTest, PickingATypeEmptiesTheOmissionsAndTheUserTypeItsDefinition) {
    WorkingChart& c = numbered(6);
    ASSERT_TRUE(OmitLabelRange(entries, 2, 3).applied);
    coreState().blnNeedsRedraw = kFalse;
    PickLabelType(entries, 1);
    // Item 1 stands for several label types. The week chosen in the entries decides, and they were
    // opened on a Wednesday, so it is not the seven-day type.
    EXPECT_EQ(c.HAxLT, kLabelWorkingDays);
    EXPECT_EQ(c.Omissions, EmptyOmissions());
    EXPECT_EQ(c.HAxlD[1], "1");
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    PickLabelType(entries, 3);
    EXPECT_EQ(c.HAxLT, kLabelMonths);
    entries.userItems = {"x"};
    PickLabelType(entries, kUserLabelsItem);
    EXPECT_EQ(c.HAxLT, kLabelTexts);
    EXPECT_EQ(fields(c, 2), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(entries.userItems.empty());
    EXPECT_FALSE(OmitLabelRange(entries, 2, 3).applied) << "user labels have no omissions";
    // The answer No comes without a box, so no queued answer is needed until the item "x" is
    // there.
    EXPECT_EQ(AskToApplyLabelDefinition(entries), kAnswerNo) << "an empty sequence is not asked";
    entries.userItems = {"x"};
    windows.answers = {kAnswerCancel};
    EXPECT_EQ(AskToApplyLabelDefinition(entries), kAnswerCancel);
    EXPECT_EQ(windows.prompts().back(), "Do you want all the labels changing according to the sequence indicated?");
}

// The menu edits the label texts directly and makes no sequence. Tabs and CR LF both move a paste
// on to the next place, so text copied from rows or columns of a table can be used.
TEST_F(LabelsFormTest, TheEditMenuWorksOnTheLabelsOfTheSelectedPlaces) {
    WorkingChart& c = useChart(ct::kRun, std::vector<Single>(6, 1.0f));
    OpenLabels();
    PasteLabels(4, std::string("a\tb\r\nc"));
    EXPECT_EQ(labels(c), (std::vector<std::string>{"L1", "L2", "L3", "a", "b", "c"}));
    PasteLabels(6, std::string("x\ny\r\nz"));
    EXPECT_EQ(labels(c)[5], "x\ny") << "a line feed alone does not end a field; the last place ends the paste";
    // The rows may be given in either order. Each label is followed by a line end, the last one
    // too.
    EXPECT_EQ(CopyLabelsText(c, OrderedPointRows(3, 1)), "L1\r\nL2\r\nL3\r\n");

    // Four places "a" to "d" remain. Inserting and removing shift labels within this fixed number:
    // inserting at row 3 pushes "d" out, and removing row 2 draws the others up and leaves the
    // last place blank.
    c.GVMax = 3;
    for (Long p = 0; p <= 3; ++p) c.HAxL[p] = std::string(1, char('a' + p));
    ASSERT_TRUE(InsertLabelPlace({3, 3}));
    EXPECT_EQ(labels(c), (std::vector<std::string>{"a", "b", "", "c"}));
    ASSERT_TRUE(RemoveLabelPlace({2, 2}));
    EXPECT_EQ(labels(c), (std::vector<std::string>{"a", "", "c", ""}));
    DeleteLabels({1, 3});
    EXPECT_EQ(labels(c), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(windows.boxes.empty());

    // No value means that the clipboard holds no text. The next two calls select two rows each,
    // while inserting and removing take one.
    EXPECT_FALSE(PasteLabels(1, std::nullopt));
    EXPECT_FALSE(InsertLabelPlace({1, 2}));
    EXPECT_FALSE(RemoveLabelPlace({2, 3}));
    EXPECT_EQ(windows.prompts(), (std::vector<std::string>{"The clipboard does not contain text.",
                                                           "Can only insert one label place at a time.",
                                                           "Can only remove one label place at a time."}));
    std::string typed = "ABCDEFGHIJKLMNOPQ";
    // Seventeen characters are cut to fifteen. The result tells whether anything was cut, so the
    // second call on the shortened text returns false.
    EXPECT_TRUE(CutTypedLabel(typed));
    EXPECT_EQ(typed, "ABCDEFGHIJKLMNO");
    EXPECT_FALSE(CutTypedLabel(typed));
}

// In a run chart the grid's rows are the points; in a sub-group chart its columns are, so the same
// selection is read along the other axis. The ends are put in order and held within the chart:
// rows 9 and 0 become 1 to 6.
TEST_F(LabelsFormTest, TheSelectionOfTheDataGridNamesTheRowsOfItsPoints) {
    WorkingChart& c = useChart(ct::kRun, std::vector<Single>(6, 1.0f));
    EXPECT_EQ(PointRowsFromDataGrid(c, {.row = 5, .col = 1, .rowSel = 2, .colSel = 1}), (PointRows{2, 5}));
    EXPECT_EQ(PointRowsFromDataGrid(c, {.row = 9, .col = 1, .rowSel = 0, .colSel = 1}), (PointRows{1, 6}));
    WorkingChart& s = useChart(ct::kSubgroup, std::vector<Single>(12, 1.0f), 3);
    EXPECT_EQ(PointRowsFromDataGrid(s, {.row = 1, .col = 4, .rowSel = 3, .colSel = 2}), (PointRows{2, 4}));
}

TEST_F(LabelsFormTest, OkRecordsOneStepHoldingTheLabelsAsTheyWereAndCancelPutsThemBack) {
    WorkingChart& c = numbered(5);
    c.blnChartChanged = false;
    coreState().blnNeedsRedraw = kFalse;
    // Nothing changed: only the two switches are written.
    ASSERT_EQ(LabelsOk(saved, true, false), DialogOk::confirmed);
    EXPECT_EQ(c.HAxlV, kTrue);
    EXPECT_TRUE(undoDescriptions().empty());
    EXPECT_FALSE(c.blnChartChanged);

    // Opens the dialog again after the switch is set back, so that `saved` and `before` describe
    // the same chart.
    c.HAxlV = kFalse;
    saved = OpenLabels();
    const WorkingChart before = c;
    entries.start = "10";
    ASSERT_TRUE(ApplyLabelDefinition(entries).applied);
    ASSERT_TRUE(OmitLabelRange(entries, 2, 2).applied);
    LabelsCancel(saved);
    EXPECT_TRUE(c == before) << "Cancel puts back the labels, the definition and the omissions";
    // Applying the definition asked for a redraw. Cancel takes this back too, since the chart is
    // again as it was.
    EXPECT_EQ(coreState().blnNeedsRedraw, kFalse);

    ASSERT_TRUE(ApplyLabelDefinition(entries).applied);
    ASSERT_TRUE(OmitLabelRange(entries, 2, 2).applied);
    ASSERT_EQ(LabelsOk(saved, true, true), DialogOk::confirmed);
    const WorkingChart after = c;
    // The sequence starts at 10 and row 2 leaves out one value, 11.
    EXPECT_EQ(c.HAxL[1], "12");
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Labels"});
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(windows.setups, std::vector<bool>{true});
    // The chart already held the new labels when OK was pressed. Undo reaches the old ones only
    // because the step is built from the state at opening.
    UndoActions(1);
    EXPECT_EQ(labels(c), labels(before));
    EXPECT_EQ(c.Omissions, before.Omissions);
    EXPECT_EQ(c.HAxlD[1], "1");
    EXPECT_EQ(c.HAxlV, before.HAxlV);
    EXPECT_EQ(c.AddDataToLabels, before.AddDataToLabels) << "the step holds the switch as it was";
    EXPECT_NE(labels(c), labels(after));
}

// The labels starting at "7" are on the chart before the lock is set. OK must take them back,
// ignore both switches and record no step.
TEST_F(LabelsFormTest, OkWithTheDataLockedActsAsCancel) {
    WorkingChart& c = numbered(5);
    ASSERT_TRUE(ApplyLabelDefinition([] {
                    LabelEntries e;
                    e.start = "7";
                    return e;
                }())
                    .applied);
    c.blnDataLocked = true;
    EXPECT_EQ(LabelsOk(saved, true, true), DialogOk::cancelled);
    EXPECT_EQ(c.HAxL[0], "1");
    EXPECT_EQ(c.HAxlV, saved.vertical);
    EXPECT_TRUE(undoDescriptions().empty());
    EXPECT_EQ(coreState().blnNeedsRedraw, kFalse);
}

TEST_F(LabelsFormTest, ClearingAllLabelsIsAsked) {
    WorkingChart& c = numbered(3);
    // The answers are used in order: the first call is declined and changes nothing, the second
    // goes through.
    windows.answers = {kAnswerNo, kAnswerYes};
    EXPECT_FALSE(ClearAllLabels());
    EXPECT_EQ(c.HAxL[0], "1");
    EXPECT_TRUE(ClearAllLabels());
    EXPECT_EQ(labels(c), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(c.HAxlD[1], "1") << "the definition stays";
    EXPECT_EQ(windows.prompts()[0], "Do you want to clear all the labels?");
}

}  // namespace
}  // namespace vg
