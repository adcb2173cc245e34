// A fetch reads the whole range in one reader call and holds it in memory; taking records away
// (blank records at the end, the filter, the columns of a user's statement) copies the kept
// records into a new block.
#include "tapline/readers/block_reader.h"

#include <utility>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "runtime/long_wait.h"
#include "runtime/seams.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/connection.h"
#include "tapline/attachment/advanced_info.h"
#include "tapline/attachment/file_dates.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/readers/database_readers.h"
#include "tapline/readers/reader_form.h"
#include "tapline/readers/sheet_readers.h"

namespace vg::tapline {

namespace {

constexpr const char* kDatabaseSection = "Database";
constexpr int kExclamationOk = 48;

Hook<SlicedBlockShaping> installedShaping("InstallSlicedBlockShaping");

Value emptyList() { return Value(ValueArray()); }

constexpr const char* kFetchCancelled = "Reading the external data was cancelled";

std::string cellText(const Value& cell) { return cell.isNull() || cell.isEmpty() ? std::string() : cell.toText(); }

// "[Index] = 'value'" for the recordset's Find, a quote in the value doubled so that it stays in
// the value.
std::string equalsCondition(const std::string& field, const std::string& value) {
    return QuoteFieldNameForSQL(field, true, nullptr, false) + " = '" + Replace(value, "'", "''") + "'";
}

Long recordCount(const Value& block) {
    if (!block.isArray() || block.array().dimensions() != 2) return 0;
    return block.array().upper(2) - block.array().lower(2) + 1;
}

// A new block with the same columns and the records given, in their order.
Value keptRecords(const Value& block, const std::vector<Long>& records) {
    const ValueArray& a = block.array();
    ValueArray kept(ValueType::vbVariant, a.lower(1), a.upper(1), 0, static_cast<Long>(records.size()) - 1);
    for (Long c = a.lower(1); c <= a.upper(1); ++c)
        for (std::size_t r = 0; r < records.size(); ++r) kept.set(c, static_cast<Long>(r), a.at(c, records[r]));
    return Value(std::move(kept));
}

Value firstRecords(const Value& block, Long count) {
    std::vector<Long> records;
    for (Long r = 0; r < count; ++r) records.push_back(block.array().lower(2) + r);
    return keptRecords(block, records);
}

// The platform's test for a number: signs, the decimal separator, an exponent, thousands
// separators and parentheses around it.
bool readsAsNumber(std::string text) {
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    if (IsNumeric(text)) return true;
    const NumberLocale& locale = userLocale();
    if (locale.thousandsSeparator == locale.decimalSeparator) return false;
    std::string plain;
    for (const char c : text)
        if (c != locale.thousandsSeparator) plain += c;
    return plain != text && IsNumeric(plain);
}

bool holdsNumber(const ValueArray& block, Long column, Long record) {
    if (column < 0 || column > block.upper(1)) return false;
    const std::string number = StripNumberText(block.at(column, record));
    return !number.empty() && readsAsNumber(number);
}

// Whether the record has data for the chart type, so that blank records at the end can go.
bool recordHasData(const clsData& d, const BlockColumns& columns, const ValueArray& block, Long record) {
    const auto dataHolds = [&](Integer i) { return holdsNumber(block, columns.data.at(i), record); };
    const auto anyDataHolds = [&] {
        for (Integer i = 0; i <= columns.highestData; ++i)
            if (dataHolds(i)) return true;
        return false;
    };
    if (d.ParetoNumber != 0) return anyDataHolds();
    if (d.CType < -5) return dataHolds(0);
    if (d.CType == -5 || d.CType == -4) return dataHolds(0) && dataHolds(1);
    if (d.CType == -3) return anyDataHolds();
    return dataHolds(0);
}

// The columns of a user's own statement matched to the block's by name: the block as it is when
// they come in the expected order (any letter case), else rebuilt in it. False, after the message
// "Unable to find field " and the name, when a field is missing, or when the statement's fields
// could not be listed.
bool matchStatementColumns(ReaderForm& form, const clsData& d, const BlockColumns& columns, Value& block) {
    std::string expected;
    for (const std::string& name : columns.fields) expected += name + "\t";
    std::string actual;
    if (!form.strColumnNames(1).empty()) {
        actual = "SQL\r\n";
        for (Long i = 1; i <= form.UBOUNDmstrColumnNames(); ++i)
            actual += "!" + form.strColumnNames(static_cast<Integer>(i)) + "\r\n";
    } else {
        actual = ReadTablesAndFieldsDatabase(form, d.ExDataFileName, d.ExDataSQL, d.ExDatablnStoredProcInSQLClause);
        if (form.Bug != 0) return false;
    }
    PopTabField(actual);

    std::vector<std::string> names;  // the statement's fields in their order, lower-cased
    bool inOrder = true;
    {
        std::string rest = actual, wanted = expected;
        for (std::string item = PopTabField(rest), name = PopTabField(wanted); !item.empty() && !name.empty();
             item = PopTabField(rest), name = PopTabField(wanted))
            if (LCase(item.substr(1)) != LCase(name)) inOrder = false;
    }
    if (inOrder) return true;
    for (std::string item = PopTabField(actual); !item.empty(); item = PopTabField(actual))
        names.push_back(LCase(item.substr(1)));

    const ValueArray& read = block.array();
    ValueArray rebuilt(ValueType::vbVariant, 0, columns.last, read.lower(2), read.upper(2));
    for (Long k = 0; k <= columns.last; ++k) {
        const std::string name = LCase(columns.fields[static_cast<std::size_t>(k)]);
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) {
            ShowAddOnMessage("Unable to find field " + name, kExclamationOk, "");
            return false;
        }
        const Long from = read.lower(1) + static_cast<Long>(found - names.begin());
        for (Long r = read.lower(2); r <= read.upper(2); ++r) rebuilt.set(k, r, read.at(from, r));
    }
    block = Value(std::move(rebuilt));
    return true;
}

void blanksBecomeZero(const BlockColumns& columns, ValueArray& block) {
    for (Long r = block.lower(2); r <= block.upper(2); ++r)
        for (Integer i = 0; i <= columns.highestData; ++i) {
            const Long c = columns.data.at(i);
            if (c < 0 || c > block.upper(1)) continue;
            const Value cell = block.at(c, r);
            if (cell.isNull() || Trim(cellText(cell)).empty()) block.set(c, r, Value(Integer(0)));
        }
}

std::unique_ptr<SlicedBlockShaper> slicedShaperFor(clsData& d) {
    if (!installedShaping.get())
        raiseError(errnum::kCannotCreateObject, "Tapline's shaping of sliced blocks is not installed");
    return installedShaping.get()(d);
}

}  // namespace

BlockColumns AssignBlockColumns(const clsData& d, Integer highestData, bool workbook, const std::string& filterField) {
    BlockColumns c;
    c.highestData = highestData;
    for (Long i = 0; i <= kFieldsUpper; ++i) c.data.at(i) = c.question.at(i) = c.comments.at(i) = c.log.at(i) = -1;
    const auto next = [&c](const std::string& name) {
        c.fields.push_back(name);
        return ++c.last;
    };
    const auto assignList = [&](const BoundedArray<std::string>& names, BoundedArray<Long>& positions) {
        for (Integer i = 0; i <= highestData; ++i)
            if (!names.at(i).empty()) positions.at(i) = next(names.at(i));
    };
    if (!d.ExDataIndexField.empty() || workbook) c.index = next(d.ExDataIndexField);
    if (!d.ExDataLabelField.empty()) c.label = next(d.ExDataLabelField);
    assignList(d.ExDataChartFields, c.data);
    assignList(d.ExDataQuestionFields, c.question);
    assignList(d.ExDataCommentsFields, c.comments);
    if (d.CType == -3) assignList(d.ExDataLogFields, c.log);
    if (!d.ExDataSymbolField.empty()) c.symbol = next(d.ExDataSymbolField);
    if (workbook && !filterField.empty()) c.filter = next(filterField);
    return c;
}

SheetFilter ReadSheetFilter(const std::string& information) {
    std::string rest = information;
    SheetFilter filter;
    filter.field = PopTabField(rest);
    if (filter.field.empty()) return filter;
    filter.text = PopTabField(rest);
    filter.exact = CLng(Val(PopTabField(rest))) != 0;
    filter.ignoreCase = CLng(Val(PopTabField(rest))) != 0;
    return filter;
}

SlicedBlockShaping InstallSlicedBlockShaping(SlicedBlockShaping shaping) {
    return installedShaping.install(std::move(shaping));
}

Value ReadBlock(clsData& d, const std::string& strBaseIndex, Integer intOffset) {
    // The read, the sliced block's titles and display names log in to the source once.
    const db::SharedSessionsScope oneLogin;
    const bool ignoreBlanksAtEnd = ReadFlagSetting(kMainApplication, kDatabaseSection, "IgnoreBlanksAtEnd", true);
    ReaderForm form;
    form.clsD = &d;
    d.setCancelled(true);
    d.setNoMoreDataToGet(true);
    d.setRefused(false);
    // Ends the fetch with nothing to deliver: no failure, no block.
    const auto nothingToDeliver = [&d] {
        d.setCancelled(false);
        return emptyList();
    };
    // Ends it so on settings that cannot be read as they stand, which a message has told.
    const auto refuse = [&d, &nothingToDeliver] {
        d.setRefused(true);
        return nothingToDeliver();
    };

    if (!ReadAdvancedInfoString(d)) return emptyList();
    // A slicing of a later version is not read by this one: the fetch delivers nothing, so that
    // the chart keeps what it holds and the link stays as it came.
    if (d.IsSlicingUsed() && d.IsSlicingOfALaterVersion()) {
        d.TellSlicingOfALaterVersion();
        return refuse();
    }
    const bool sliced = d.IsSlicingUsed();
    std::unique_ptr<SlicedBlockShaper> shaper;
    if (sliced) {
        shaper = slicedShaperFor(d);
        switch (shaper->BeforeRead()) {
            case SlicedReadStart::read: break;
            case SlicedReadStart::refused: return refuse();
            case SlicedReadStart::failed: return emptyList();
            case SlicedReadStart::cancelled: raiseError(errnum::kUserInterrupt, kFetchCancelled);
        }
    }
    const bool workbook = d.ExDataFileType == kSourceExcel || d.ExDataFileType == kSourceCalc;
    const SheetFilter filter = workbook ? ReadSheetFilter(d.ExDatastrFilterInformation) : SheetFilter{};
    const BlockColumns columns = AssignBlockColumns(d, form.DataMaxDataIndex(), workbook, filter.field);

    // Where the read starts and ends. Record numbers are counted in 32 bits, so that a chart can
    // be appended to past record 32767.
    Long offset = intOffset;
    std::string startCondition, endCondition;
    std::vector<std::string> expectedNames;
    if (!workbook) {
        if (!strBaseIndex.empty()) {
            if (!d.ExDataIndexField.empty())
                startCondition = equalsCondition(d.ExDataIndexField, strBaseIndex);
            else if (IsNumeric(strBaseIndex))
                offset = offset + CLng(CDbl(strBaseIndex)) - 1;
        }
        if (d.ExDataEndIndex.empty() && d.ExDatablnUpdateFROM1stInExternalData &&
            (d.ExDatalngUpdateOptions & UExDO_IgnoreStartIndex) != 0) {
            startCondition.clear();
            // When the source's first record changed since the link was made, the chart starts
            // again from it.
            if (offset != 0 && columns.index >= 0 && form.CheckADOInstalled(true)) {
                std::string noEnd;
                const Value first = ReadFieldsDatabase(form, d.ExDataFileName, d.ExDataSQL, "", 0, noEnd, -1,
                                                       d.ExDatablnStoredProcInSQLClause);
                if (form.Bug == errnum::kUserInterrupt) raiseError(errnum::kUserInterrupt, kFetchCancelled);
                if (form.Bug == 0 && recordCount(first) > 0) {
                    const std::string firstIndex = cellText(first.array().at(columns.index, first.array().lower(2)));
                    if (firstIndex != d.ExDataStartIndex) {
                        offset = 0;
                        d.ExDataStartIndex = firstIndex;
                    }
                }
            }
        }
        if (!d.ExDataEndIndex.empty()) {
            if (!d.ExDataIndexField.empty())
                endCondition = equalsCondition(d.ExDataIndexField, d.ExDataEndIndex);
            else if (IsNumeric(d.ExDataEndIndex))
                endCondition = d.ExDataEndIndex;
        }
    } else {
        expectedNames = columns.fields;
        expectedNames[static_cast<std::size_t>(columns.index)] = "Index";
    }

    // The read, unless the file is unchanged since the last one. The file's date is taken before
    // the read and kept only when the read succeeded or found no more data: a failed read leaves
    // the stored date, so that the next fetch reads the file again.
    const bool fileUnchanged = ReadFlagSetting(kMainApplication, kDatabaseSection, "CheckFileDate", true) &&
                               !IsDataFileNewer(d.ExDataFileName, d.ExDataDateOfExternalDataFileWhenChecked);
    Value block = emptyList();
    Long bug = errnum::kNoCurrentRecord;
    if (!fileUnchanged) {
        const Value fileDate = GetDataFileDate(d.ExDataFileName);
        const bool rowsAreFields = d.ExDataRowsAreFields != 0;
        if (d.ExDataFileType == kSourceExcel) {
            block = ReadXLSheet(form, d.ExDataFileName, d.ExDataTable, rowsAreFields, expectedNames, strBaseIndex,
                                offset, d.ExDataEndIndex, -1);
            bug = form.Bug;
        } else if (d.ExDataFileType == kSourceCalc) {
            block = ReadOpenOfficeSheet(form, d.ExDataFileName, d.ExDataTable, rowsAreFields, expectedNames,
                                        strBaseIndex, offset, d.ExDataEndIndex, -1);
            bug = form.Bug;
        } else if (form.CheckADOInstalled(true)) {
            block = ReadFieldsDatabase(form, d.ExDataFileName, d.ExDataSQL, startCondition, offset, endCondition, -1,
                                       d.ExDatablnStoredProcInSQLClause);
            bug = form.Bug;
        } else {
            bug = kNothingUsable;
        }
        if (bug == kReadOk || bug == errnum::kNoCurrentRecord) d.ExDataDateOfExternalDataFileWhenChecked = fileDate;
    }
    // A read that the user cancelled is no failure: it is told to the caller as a cancel, and
    // the link is left as it came.
    if (bug == errnum::kUserInterrupt) raiseError(errnum::kUserInterrupt, kFetchCancelled);
    WriteAdvancedInfoString(d);
    bool endOfData = bug == errnum::kNoCurrentRecord;
    if (!endOfData && bug != kReadOk) return emptyList();
    if (endOfData) block = emptyList();

    SlicedFetch fetch;
    if (sliced) {
        fetch.fileUnchanged = fileUnchanged;
        fetch.isDataIn = d.IsDataIn;
    }
    const auto shape = [&](bool (SlicedBlockShaper::*stage)(SlicedFetch&, const BlockColumns&)) {
        fetch.block = block;
        fetch.endOfData = endOfData;
        fetch.offset = offset;
        if (!((*shaper).*stage)(fetch, columns)) return false;
        block = fetch.block;
        endOfData = fetch.endOfData;
        offset = fetch.offset;
        return true;
    };
    if (sliced && !endOfData && !shape(&SlicedBlockShaper::AfterRead)) return nothingToDeliver();

    if (!sliced && !endOfData && !workbook && (d.ExDatablnTrueUserSQLDoNotChange || d.ExDatablnStoredProcInSQLClause) &&
        !matchStatementColumns(form, d, columns, block))
        return emptyList();

    bool trimBlanksAtEnd = d.ExDataEndIndex.empty() && ignoreBlanksAtEnd;
    if (d.ExDataNEWBlanksAreZero && !endOfData) {
        blanksBecomeZero(columns, block.array());
        trimBlanksAtEnd = false;
    }
    if (trimBlanksAtEnd && !endOfData) {
        Long lastWithData = block.array().upper(2);
        while (lastWithData >= block.array().lower(2) && !recordHasData(d, columns, block.array(), lastWithData))
            --lastWithData;
        if (lastWithData < block.array().lower(2)) return nothingToDeliver();
        if (lastWithData < block.array().upper(2))
            block = firstRecords(block, lastWithData - block.array().lower(2) + 1);
    }
    if (columns.filter >= 0 && !endOfData) {
        std::vector<Long> kept;
        const ValueArray& a = block.array();
        for (Long r = a.lower(2); r <= a.upper(2); ++r)
            if (TextMatchesFilter(cellText(a.at(columns.filter, r)), filter.text, filter.exact, filter.ignoreCase))
                kept.push_back(r);
        if (kept.empty()) return nothingToDeliver();
        block = keptRecords(block, kept);
    }

    d.intNumberOfIncompletePointsFromEnd = 0;
    d.strSubTitle.clear();
    if (sliced && !shape(&SlicedBlockShaper::AtFinish)) return nothingToDeliver();
    if (endOfData) return nothingToDeliver();
    d.setNoMoreDataToGet(false);
    d.setCancelled(false);
    return block;
}

}  // namespace vg::tapline
