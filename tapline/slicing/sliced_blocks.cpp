/*
 * Shapes the records fetched for a sliced chart, in three steps round the read. BeforeRead refuses
 * settings that can not run and keeps the table's fields; AfterRead settles a null index, cuts
 * date records to the range and writes labels; AtFinish sets the subtitle, adds entries or periods
 * without records and drops the records before the offset. One SlicedBlocks object must serve all
 * three in that order, because tableFields_ and the two range keys pass between them, while the
 * settings are loaded afresh each time. Date records must come in ascending key order, since
 * cutting and filling rely on it.
 */
#include "tapline/slicing/sliced_blocks.h"

#include <ctime>
#include <utility>
#include <vector>

#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "runtime/seams.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing/slicing_fields.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/slicing_titles.h"

namespace vg::tapline {

namespace {

constexpr const char* kCurrent = "(current)";

Hook<std::function<Date()>> todayHook("SetSlicingToday");

std::string blockCellText(const Value& cell) { return cell.isNull() || cell.isEmpty() ? std::string() : cell.toText(); }

// Records lie along the second dimension; anything that is no two-dimensional array counts as 0,
// which lets callers test the count before they ask for bounds.
Long recordCount(const Value& block) {
    if (!block.isArray() || block.array().dimensions() != 2) return 0;
    return block.array().upper(2) - block.array().lower(2) + 1;
}

// The records kept, in their order, as a block from record 0; the end of the data when none is.
Value keep(const Value& block, const std::vector<Long>& records) {
    if (records.empty()) return Value(ValueArray());
    const ValueArray& a = block.array();
    ValueArray kept(ValueType::vbVariant, a.lower(1), a.upper(1), 0, static_cast<Long>(records.size()) - 1);
    for (Long c = a.lower(1); c <= a.upper(1); ++c)
        for (std::size_t r = 0; r < records.size(); ++r) kept.set(c, static_cast<Long>(r), a.at(c, records[r]));
    return Value(std::move(kept));
}

Value recordsFrom(const Value& block, Long first, Long last) {
    std::vector<Long> records;
    for (Long r = first; r <= last; ++r) records.push_back(r);
    return keep(block, records);
}

struct Ymd {
    Integer year = 0, month = 0, day = 0;
};

Ymd ymdOf(Date d) { return {Year(d), Month(d), Day(d)}; }

// The digits of the key from a place as a number; 0 where there are none.
long keyNumber(const std::string& key, std::size_t at, std::size_t n) {
    long value = 0;
    bool any = false;
    // A minus sign is accepted because week keys go below 0 for weeks before week 0. A character
    // that is no digit makes the whole part 0.
    const bool negative = at < key.size() && key[at] == '-';
    for (std::size_t i = at + (negative ? 1 : 0); i < key.size() && i < at + n; ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        value = value * 10 + (key[i] - '0');
        any = true;
    }
    return any ? (negative ? -value : value) : 0;
}

// The year, month and day a key names: a month's 1st, a week's Sunday, the day. A key that is
// no key of the frequency names no day (year 0), so that no period matches it.
Ymd ymdOfKey(const std::string& key, const std::string& frequency) {
    const auto part = [&key](std::size_t at, std::size_t n) { return static_cast<Integer>(keyNumber(key, at, n)); };
    if (frequency == "w") {
        if (key.empty() || key.size() > 8) return {};
        const long week = keyNumber(key, 0, key.size());
        // keyNumber gives 0 for a bad key too, so only the exact text 0 is taken as week 0.
        if (week == 0 && key != "0") return {};
        // Week 0 ends on day number 36912 + 7 = 36919, and each further week adds 7: week 2 gives
        // 36933.
        return ymdOf(static_cast<Date>(36912 + 7 * week + 7));
    }
    if (frequency == "m") return {part(0, 4), part(4, 2), 1};
    return {part(0, 4), part(4, 2), part(6, 2)};
}

std::string keyOf(const std::string& frequency, Date d) { return DateLabelKey(frequency, Year(d), Month(d), Day(d)); }

// A from or to key "yyyymmdd" as its day.
Date blockDayOfKey(const std::string& key) {
    const Ymd ymd = ymdOfKey(key, "d");
    return DateSerial(ymd.year, ymd.month, ymd.day);
}

// Week keys are numbers: they compare as numbers, so that week 10 follows week 9. Month and day
// keys are of fixed width and compare as texts.
int compareKeys(const std::string& a, const std::string& b, const std::string& frequency) {
    return CompareDateLabelKeys(a, b, frequency);
}

// The weekdays (Sunday 1) that daily labels leave out.
std::string leftOutWeekdays(const std::string& daySet) {
    // Each digit is a weekday number that fillPeriods looks up: "17" leaves out Sunday and
    // Saturday. A code not listed leaves no day out.
    if (daySet == "mf") return "17";
    if (daySet == "ms") return "1";
    if (daySet == "we") return "23456";
    if (daySet == "su") return "234567";
    return "";
}

bool isLeapYear(Integer y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
Integer daysInMonth(Integer y, Integer m) {
    static const Integer lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : lengths[m - 1];
}

// Months ignore the day. Weeks are compared by their Sunday, so both sides must come from ymdOfKey
// or from steps of 7 days from such a day.
bool samePeriod(const Ymd& a, const Ymd& b, const std::string& frequency) {
    if (frequency == "m") return a.year == b.year && a.month == b.month;
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

void showNullEntries() {
    const std::string message =
        "The date column contains null entries; these will be removed.\r\n\r\n"
        "(This message box will hide itself after 1 minute.)";
    ShowTimedMessage(message, "Null Entries");
}

// A record of its own for an entry or period the source has none for.
void setBlankRecord(ValueArray& into, Long r, const BlockColumns& columns, const Value& added, const std::string& index,
                    const std::string& label) {
    // Every cell gets a text first, so that columns other than the index, the label and the first
    // data column do not stay unset. A negative column number means that the block has no such
    // column.
    for (Long c = 0; c <= columns.last; ++c) into.set(c, r, Value(std::string()));
    into.set(columns.index, r, Value(index));
    if (columns.label >= 0) into.set(columns.label, r, Value(label));
    if (columns.data.at(0) >= 0) into.set(columns.data.at(0), r, added);
}

struct Settings {
    SlicingSettings s;
    std::string frequency, daySet;
};

Settings load(clsData& link) {
    clsSlice slice(link);
    slice.LoadSlicingIntoForm();
    Settings out{slice.settings(), LCase(slice.settings().strLabelsFreq), LCase(slice.settings().strLabelsDailyFreq)};
    return out;
}

}  // namespace

Date SlicingToday() {
    // An installed function wins over the clock; otherwise the day is that of the machine's local
    // time zone, not of UTC.
    if (todayHook.get()) return todayHook.get()();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::function<Date()> SetSlicingToday(std::function<Date()> today) { return todayHook.install(std::move(today)); }

// The first period counts only when the range covers it from its first day. A range from 15 March
// starts with April by month; by week, any day but Monday moves seven days on, into the next week.
std::string RangeStartKey(const SlicingSettings& s, const std::string& frequency) {
    Date d = blockDayOfKey(s.strDateRangeFrom);
    if (frequency == "m" && Day(d) != 1) d = DateAddMonths(d, 1);
    if (frequency == "w" && Weekday(d) != 2) d = DateAddDays(d, 7);
    return keyOf(frequency, d);
}

// Counterpart of RangeStartKey: the last period must be covered to its last day. A range to 15
// March ends with February by month, while one to 31 March keeps March, since the next day is a
// 1st. By week, any day but Sunday falls back to the week before. With the current day as end, the
// days needed for complete data are taken off first.
std::string RangeEndKey(const SlicingSettings& s, const std::string& frequency) {
    Date d = s.strDateRangeTo == kCurrent ? DateAddDays(SlicingToday(), -s.intDateRangeTo_DaysNeededForCompleteData)
                                          : blockDayOfKey(s.strDateRangeTo);
    if (frequency == "m" && Day(DateAddDays(d, 1)) != 1) d = DateAddMonths(d, -1);
    if (frequency == "w" && Weekday(d) != 1) d = DateAddDays(d, -7);
    return keyOf(frequency, d);
}

SlicedReadStart SlicedBlocks::BeforeRead() {
    SlicingSettings s = load(link_).s;
    // A stored calculation that is none of the aggregates: its stored statement is not run.
    if (!IsKnownCalculation(s.strCalcType)) {
        ShowAddOnMessage(UnknownCalculationMessage(s.strCalcType), kAddOnBoxExclamation, "");
        return SlicedReadStart::refused;
    }
    // Kept in the member because AtFinish needs the fields for the labels title. An empty list
    // means that the fields could not be read, and Bug then tells a user's interrupt from a
    // failure.
    tableFields_ = ReadTableFields(s, s.strTable);
    if (tableFields_.names.empty())
        return s.Bug == errnum::kUserInterrupt ? SlicedReadStart::cancelled : SlicedReadStart::failed;
    if (const auto missing = FieldTheTableLacks(s, tableFields_.names)) {
        ShowAddOnMessage(MissingFieldMessage(*missing, s.strTable), kAddOnBoxExclamation, "");
        return SlicedReadStart::refused;
    }
    return SlicedReadStart::read;
}

bool SlicedBlocks::AfterRead(SlicedFetch& fetch, const BlockColumns& columns) {
    const Settings loaded = load(link_);
    const SlicingSettings& s = loaded.s;
    const std::string& frequency = loaded.frequency;
    const bool dates = AreLabelsDates(s);
    if (recordCount(fetch.block) == 0) return true;

    // The first record without an index.
    {
        ValueArray& a = fetch.block.array();
        for (Long r = a.lower(2); r <= a.upper(2); ++r) {
            if (!a.at(columns.index, r).isNull()) continue;
            // A slicing by entries keeps the null record under the name (NULL), which the alias
            // step below can still rename. Date labels have no period for it, so it is removed,
            // except with frequency a, where it stays.
            if (!dates) {
                a.set(columns.index, r, Value(std::string("(NULL)")));
                if (columns.label >= 0 && a.at(columns.label, r).isNull())
                    a.set(columns.label, r, Value(std::string("(NULL)")));
                break;
            }
            if (frequency == "a") continue;
            if (!fetch.isDataIn) showNullEntries();
            std::vector<Long> others;
            for (Long k = a.lower(2); k <= a.upper(2); ++k)
                if (k != r) others.push_back(k);
            // The new block replaces the array that a refers to, so a must not be used afterwards;
            // the loop is left at once for that reason.
            fetch.block = keep(fetch.block, others);
            if (others.empty()) {
                fetch.endOfData = true;
                return true;
            }
            break;
        }
    }

    ValueArray& a = fetch.block.array();
    if (!dates) {
        if (columns.label < 0) return true;
        EntryList labels;
        for (Long r = a.lower(2); r <= a.upper(2); ++r) labels.push_back(blockCellText(a.at(columns.label, r)));
        clsSlice slice(link_);
        const auto names = slice.ReadSliceAliasesForEntries(labels, s.strLabelsField, false);
        if (names && names->size() == labels.size())
            for (Long r = a.lower(2); r <= a.upper(2); ++r)
                a.set(columns.label, r, Value((*names)[static_cast<std::size_t>(r - a.lower(2))]));
        return true;
    }
    if (frequency == "a") return true;

    if (!s.strDateRangeFrom.empty() && !s.strDateRangeField.empty()) {
        rangeStartKey_ = RangeStartKey(s, frequency);
        Long first = a.lower(2);
        while (first <= a.upper(2) &&
               compareKeys(blockCellText(a.at(columns.index, first)), rangeStartKey_, frequency) < 0)
            ++first;
        // No record reaches the range. Otherwise the earlier ones are cut off, a partly covered
        // period among them: with a range from 15 March the March record goes.
        if (first > a.upper(2)) return false;
        if (first > a.lower(2)) fetch.block = recordsFrom(fetch.block, first, a.upper(2));
    }
    if (!s.strDateRangeField.empty()) {
        if (!s.strDateRangeTo.empty()) rangeEndKey_ = RangeEndKey(s, frequency);
        // The end is cut for a fixed to day, and for the current one only when the current period
        // is not included and incomplete data is to be ignored. In the other cases with the
        // current day, AtFinish counts the incomplete points instead.
        const bool cut = (!s.strDateRangeTo.empty() && s.strDateRangeTo != kCurrent) ||
                         (s.strDateRangeTo == kCurrent && !s.blnDateRangeTo_IncludeCurrentPeriod &&
                          s.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE);
        if (cut) {
            // Asked from the block again, since the cut at the start may have replaced the array
            // behind a.
            const ValueArray& b = fetch.block.array();
            Long last = b.upper(2);
            while (last >= b.lower(2) &&
                   compareKeys(blockCellText(b.at(columns.index, last)), rangeEndKey_, frequency) > 0)
                --last;
            if (last < b.lower(2)) return false;
            if (last < b.upper(2)) fetch.block = recordsFrom(fetch.block, b.lower(2), last);
        }
    }
    if (columns.label >= 0) {
        ValueArray& b = fetch.block.array();
        for (Long r = b.lower(2); r <= b.upper(2); ++r)
            b.set(columns.label, r, Value(FormatDateLabel(blockCellText(b.at(columns.index, r)), frequency, true)));
    }
    return true;
}

bool SlicedBlocks::AtFinish(SlicedFetch& fetch, const BlockColumns& columns) {
    const Settings loaded = load(link_);
    const SlicingSettings& s = loaded.s;
    const std::string& frequency = loaded.frequency;
    clsSlice slice(link_);

    // The labels title knows the table's fields from before the read.
    SlicingSettings titled = s;
    UseTableFields(titled, tableFields_);
    link_.strSubTitle = slice.GetSliceDataTitle(false) + " : " + GetLabelsTitle(titled, false, true);
    if (!s.strDateRangeField.empty() && LCase(s.strDateRangeField) != LCase(s.strLabelsField)) {
        link_.strSubTitle += " : " + slice.GetDateFieldAlias(false);
        if (!s.strDateRangeFrom.empty()) link_.strSubTitle += " from " + FormatDateLabel(s.strDateRangeFrom, "d", true);
        if (!s.strDateRangeTo.empty()) link_.strSubTitle += " to " + FormatDateLabel(s.strDateRangeTo, "d", true);
    }
    // A period or entry without records counts and sums to 0; it has no average, least or most,
    // and no percentage: its value is missing.
    const std::string calculation = LCase(s.strCalcType);
    const Value added = calculation == "count" || calculation == "sum" ? Value(Integer(0)) : Value(std::string());
    const Long lastColumn = columns.last;

    if (!AreLabelsDates(s)) {
        auto entries = slice.ReadSliceFieldAliases(s.strLabelsField, false);
        if (entries) {
            const Long have = recordCount(fetch.block);
            if (have > 0 && columns.label >= 0) {
                const ValueArray& a = fetch.block.array();
                // Entries that already have a record are blanked, compared by label without regard
                // to case. AfterRead has put alias names into the labels where it found them, so
                // both sides are in the same form. What stays non-empty is missing.
                for (std::string& entry : *entries)
                    for (Long r = a.lower(2); r <= a.upper(2) && !entry.empty(); ++r)
                        if (LCase(entry) == LCase(blockCellText(a.at(columns.label, r)))) entry.clear();
            }
            Long missing = 0;
            for (const std::string& entry : *entries) missing += entry.empty() ? 0 : 1;
            if (missing > 0) {
                // The new array counts records from 0 whatever the old lower bound was, hence
                // a.lower(2) + r when copying. With 5 records and 2 missing entries it runs to
                // record 6, and the added ones follow the fetched ones.
                ValueArray grown(ValueType::vbVariant, 0, lastColumn, 0, have + missing - 1);
                if (have > 0) {
                    const ValueArray& a = fetch.block.array();
                    for (Long c = 0; c <= lastColumn; ++c)
                        for (Long r = 0; r < have; ++r) grown.set(c, r, a.at(c, a.lower(2) + r));
                }
                Long r = have;
                for (const std::string& entry : *entries)
                    if (!entry.empty()) setBlankRecord(grown, r++, columns, added, entry, entry);
                fetch.block = Value(std::move(grown));
                fetch.endOfData = false;
            }
        }
    } else {
        const bool complete = !s.strDateRangeFrom.empty() && !s.strDateRangeTo.empty() && !s.strDateRangeField.empty();
        // Without data, periods can be added only when the range has both a start and an end; with
        // fileUnchanged set, the step stops here as well.
        if (fetch.endOfData && !(complete && !fetch.fileUnchanged)) return false;
        if (frequency != "a") {
            // AfterRead returns before it sets this key when there are no records, so it is worked
            // out here.
            if (fetch.endOfData) rangeStartKey_ = RangeStartKey(s, frequency);
            fillPeriods(fetch, columns, s, frequency, loaded.daySet, added, slice);
            if (s.strDateRangeTo == kCurrent && !s.strDateRangeField.empty()) {
                link_.intNumberOfIncompletePointsFromEnd = 0;
                if (!rangeEndKey_.empty() && recordCount(fetch.block) > 0) {
                    const ValueArray& a = fetch.block.array();
                    // Counts the records after the last complete period: with that one at place 9
                    // and the block ending at 11, the link is told 2.
                    Long last = a.upper(2);
                    while (last >= a.lower(2) &&
                           compareKeys(blockCellText(a.at(columns.index, last)), rangeEndKey_, frequency) > 0)
                        --last;
                    if (last >= a.lower(2))
                        link_.intNumberOfIncompletePointsFromEnd = static_cast<Integer>(a.upper(2) - last);
                }
            }
        }
    }

    const Long records = recordCount(fetch.block);
    // The offset counts records of the finished block, so it is applied after the filling: of 12
    // records with offset 10, the last two stay, numbered from 0.
    if (records <= fetch.offset) return false;
    if (fetch.offset >= 1) {
        const Long lower = fetch.block.array().lower(2);
        fetch.block = recordsFrom(fetch.block, lower + fetch.offset, fetch.block.array().upper(2));
        fetch.endOfData = false;
    }
    return true;
}

void SlicedBlocks::fillPeriods(SlicedFetch& fetch, const BlockColumns& columns, const SlicingSettings& s,
                               const std::string& frequency, const std::string& daySet, const Value& added,
                               clsSlice& slice) {
    const bool haveRecords = recordCount(fetch.block) > 0;
    const auto indexText = [&fetch, &columns](Long r) {
        return blockCellText(fetch.block.array().at(columns.index, r));
    };
    // Without a from day the walk starts at the first record, so no periods are added before the
    // data.
    const std::string startKey = !s.strDateRangeFrom.empty() && !s.strDateRangeField.empty()
                                     ? rangeStartKey_
                                     : (haveRecords ? indexText(fetch.block.array().lower(2)) : std::string());
    if (frequency != "m" && frequency != "w" && frequency != "d") {
        ShowAddOnMessage("Unkown label frequency " + frequency, kAddOnBoxOk, "");
        return;
    }
    if (startKey.empty()) return;
    const std::string leftOut = frequency == "d" ? leftOutWeekdays(daySet) : std::string();

    if (fetch.endOfData && !s.strDateRangeTo.empty()) rangeEndKey_ = RangeEndKey(s, frequency);
    std::string endKey;
    if (!s.strDateRangeTo.empty() && !s.strDateRangeField.empty()) {
        const bool include = s.blnDateRangeTo_IncludeCurrentPeriod;
        const bool ignore = s.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE;
        // With the current day as end, the last period is that of today when the current period is
        // included, that of yesterday when incomplete data is to be shown, and otherwise the last
        // complete one.
        if (s.strDateRangeTo != kCurrent)
            endKey = rangeEndKey_;
        else if (include)
            endKey = keyOf(frequency, SlicingToday());
        else if (!ignore)
            endKey = keyOf(frequency, DateAddDays(SlicingToday(), -1));
        else
            endKey = rangeEndKey_;
    }
    if (endKey.empty() && haveRecords) endKey = indexText(fetch.block.array().upper(2));
    if (endKey.empty()) return;
    Ymd at = ymdOfKey(startKey, frequency);
    Ymd end = ymdOfKey(endKey, frequency);
    if (frequency == "d") {
        Value first, last;
        slice.GetDateRestrictions(first, last);
        if (!first.isEmpty() && !first.isNull()) {
            at = ymdOf(first.toDouble());
            end = ymdOf(last.toDouble());
        }
    }

    std::vector<std::pair<Long, std::string>> written;  // a record of the block (>= 0), or a key to add
    Long pointer = haveRecords ? fetch.block.array().lower(2) : 0;
    const Long lastRecord = haveRecords ? fetch.block.array().upper(2) : -1;
    const auto pastEnd = [&end, &frequency](const Ymd& p) {
        if (p.year != end.year) return p.year > end.year;
        if (p.month != end.month) return p.month > end.month;
        return frequency != "m" && p.day > end.day;
    };
    // Walks periods and records side by side. The pointer moves only on a match, so the records
    // must stand in ascending order with one for each period at most.
    while (!pastEnd(at)) {
        const bool matches =
            pointer <= lastRecord && samePeriod(ymdOfKey(indexText(pointer), frequency), at, frequency);
        bool left = false;
        if (!leftOut.empty()) {
            const Integer weekday = Weekday(DateSerial(at.year, at.month, at.day));
            left = leftOut.find(static_cast<char>('0' + weekday)) != std::string::npos;
        }
        if (matches) {
            if (!left) written.emplace_back(pointer, std::string());
            // Also moves past a record on a left-out weekday; otherwise that record would keep
            // every later one from matching.
            ++pointer;
        } else if (!left) {
            written.emplace_back(-1, DateLabelKey(frequency, at.year, at.month, at.day));
        }
        if (frequency == "m") {
            at.month += 1;
            at.day = 1;
        } else {
            at.day += frequency == "w" ? 7 : 1;
        }
        const auto intoNextYear = [&at] {
            if (at.month <= 12) return;
            at.month = 1;
            at.year += 1;
        };
        // Must come before daysInMonth: a step from December gives month 13, which would read past
        // the table of lengths.
        intoNextYear();
        // 28 January 2001 plus 7 is day 35; less 31 it becomes 4 February. From 30 December the
        // month reaches 13 here, hence the second turn into the next year. One carry is enough, as
        // a step is at most 7 days.
        if (at.day > daysInMonth(at.year, at.month)) {
            at.day -= daysInMonth(at.year, at.month);
            at.month += 1;
            intoNextYear();
        }
    }
    // Happens when the range holds only left-out weekdays or ends before it starts; the array
    // below needs at least one record.
    if (written.empty()) {
        fetch.block = Value(ValueArray());
        fetch.endOfData = true;
        return;
    }
    ValueArray shaped(ValueType::vbVariant, 0, columns.last, 0, static_cast<Long>(written.size()) - 1);
    for (std::size_t k = 0; k < written.size(); ++k) {
        const Long r = static_cast<Long>(k);
        if (written[k].first >= 0) {
            // The places in written refer to the old block, so it is replaced only after the loop.
            for (Long c = 0; c <= columns.last; ++c) shaped.set(c, r, fetch.block.array().at(c, written[k].first));
        } else {
            setBlankRecord(shaped, r, columns, added, written[k].second,
                           FormatDateLabel(written[k].second, frequency, true));
        }
    }
    fetch.block = Value(std::move(shaped));
    fetch.endOfData = false;
}

void InstallSlicedBlocks() {
    InstallSlicedBlockShaping(
        [](clsData& link) -> std::unique_ptr<SlicedBlockShaper> { return std::make_unique<SlicedBlocks>(link); });
}

}  // namespace vg::tapline
