// The slicing choices of one external-data link: one table grouped by a labels field (its
// entries, or its dates by month, week or day), a count, total or average of a data field per
// point, drill-down conditions and a date range. The slicing object keeps them here between
// loading them from the link's slicing string and writing them back.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "shared/database/logic/database_backend.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The character that ends each value of a condition.
inline constexpr char kValueSeparator = '\x7f';

// One drill-down condition: the field (or a pseudo date field), the comparison code ("=", "<>",
// a range code holding "r*", "contains"), the values each ended by kValueSeparator (a date
// period's key alone), and the date frequency of the field ("m", "w", "d", "a") or "".
struct DrillDownCondition {
    std::string field;
    std::string comparison;
    std::string values;
    std::string frequency;
};

inline constexpr const char* kDefaultMonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";

// Sections of the slicing dialog (DisplayScreen): any sum of the first five, or the drill-down
// panel alone.
inline constexpr Integer kSectionTable = 1;
inline constexpr Integer kSectionLabels = 2;
inline constexpr Integer kSectionData = 4;
inline constexpr Integer kSectionWheres = 8;
inline constexpr Integer kSectionDateRange = 16;
inline constexpr Integer kAllSections = 31;
inline constexpr Integer kDrillDownPanelAlone = 128;

struct SlicingSettings {
    // Not stored: taken from the link at each load.
    std::string strConnectionString;
    bool blnDBisExcel = false;
    std::string strExDataFileName;
    bool blnDBIsAccess = false;
    bool blnDBIsOpenOfficeBase = false;
    // The SQL the link is read with, each dialect in its own date functions
    // (shared/database/logic/sql_dialect.h).
    db::Dialect dialect = db::Dialect::Odbc;

    // Stored in the slicing string.
    std::string strTable;
    std::string strLabelsField;
    std::string strLabelsFreq;
    std::string strLabelsDailyFreq = "mf";
    std::string strCalcType;
    std::string strCalcField;
    std::string strDateRangeField;
    std::string strDateRangeFrom;
    std::string strDateRangeTo;
    bool blnDateRangeTo_IncludeCurrentPeriod = false;
    bool blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE = true;
    Integer intDateRangeTo_DaysNeededForCompleteData = 1;
    std::vector<DrillDownCondition> vstrWhereClauses;  // empty: no condition
    bool blnSelectDisctinctTRUE_GroupByFALSE = true;
    bool blnGroupByAndOrderByMustUseAliases = false;
    std::string strMonthNamesWhenCreated = kDefaultMonthNames;
    bool blnUseAliasesForFields = false;
    bool blnReadFieldTypeFromDB = true;

    // The table's fields and their kinds ("date", "number", "currency", ...), when read.
    std::vector<std::string> vstrAllFieldsForTable;
    std::vector<std::string> vstrAllFieldsType;
    // Short forms of the field names, parallel to vstrAllFieldsForTable.
    std::vector<std::string> strFieldAbbreviations;

    // Dialog state kept with the settings.
    bool blnHideDateRange = false;
    bool blnMultimake = false;
    bool blnMultiMake_SelectingCategories = false;
    bool blnAddOrEditDrillDown_SeeWhereIndex = false;
    // The multiple make's choice: the field, TAB, its frequency code; the ticked categories.
    std::string strMultiMakeField;
    std::vector<std::string> vstrMultiMakeEntries;
    Integer intWhereIndexToEdit = -1;
    bool blnOpenInNewChartTRUE_ExistingChartFALSE = true;
    Long Bug = 0;

    bool IsJet() const { return blnDBIsAccess || blnDBisExcel; }
};

}  // namespace vg::tapline

#pragma GCC visibility pop
