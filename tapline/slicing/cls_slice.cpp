/*
 * Turns the slicing settings kept with a link into the statement and titles a chart is fetched
 * with, and answers questions about those settings. A call that changes them loads them from the
 * link into s_, shows the dialog or adds a condition, then saves s_ back and rewrites the link's
 * fields from it. The dialog leaves a non-zero s_.Bug when it was not confirmed, so Bug is cleared
 * ahead of a showing and tested right after it. Members that write back stop when the load answers
 * false; the read-only ones go on with whatever s_ holds. The member table offers the calls by
 * name, and InstallSlicing plugs the class and its helpers into the shared services.
 */
#include "tapline/slicing/cls_slice.h"

#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "tapline/attachment/advanced_info.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/slicing/alias_tables.h"
#include "tapline/slicing/collation.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/sliced_blocks.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/slicing_string.h"
#include "tapline/slicing/slicing_titles.h"
#include "tapline/slicing/source_schema.h"

namespace vg::tapline {

namespace {

constexpr const char* kHidesItself = "(This message box will hide itself after 1 minute.)";

// A month key yyyymm of a real month, or a week number.
bool isPeriodKey(const std::string& key, const std::string& frequency) {
    // An empty text is no number here, so a lone "-" or a missing key fails the test.
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    // Comparing the month as text works because both sides are two digits: "200112" passes,
    // "200113" and "200100" do not.
    if (frequency == "m") return key.size() == 6 && digits(key) && key.substr(4) >= "01" && key.substr(4) <= "12";
    // A week number may be negative, as weeks are counted from a fixed one in 2001. The limit of
    // seven characters, sign included, keeps the later conversion and the multiplication by 7
    // within range.
    return digits(key.substr(!key.empty() && key.front() == '-' ? 1 : 0)) && key.size() <= 7;
}

// Both no answer and an empty list fall back to the given text, so a caller without aliases gets
// its own name back.
std::string firstOf(const std::optional<EntryList>& answer, const std::string& otherwise) {
    return answer && !answer->empty() ? answer->front() : otherwise;
}

// Clears the flag however the scope ends.
struct ClearedOnExit {
    // A reference, so the flag must outlive this object; it is cleared on a return as well as on
    // an error thrown through the scope.
    bool& flag;
    ~ClearedOnExit() { flag = false; }
};

// The array counts from 0; for no texts its upper bound is -1.
Value textArray(const std::vector<std::string>& texts) {
    ValueArray array(ValueType::vbString, 0, static_cast<Long>(texts.size()) - 1);
    for (std::size_t i = 0; i < texts.size(); ++i) array.set(static_cast<Long>(i), Value(texts[i]));
    return Value(std::move(array));
}

}  // namespace

// Members reach the link through here rather than through link_, so that a missing link ends in an
// error and not in a null access.
clsData& clsSlice::clsD() const {
    if (link_ == nullptr) raiseError(91, "The slicing object has no link (clsD) to work on");
    return *link_;
}

// The type is checked before either field is touched, so a wrong or null object raises the error
// and leaves the former link in place.
void clsSlice::setClsD(std::shared_ptr<ComponentObject> link) {
    auto* data = dynamic_cast<clsData*>(link.get());
    if (data == nullptr) raiseError(errnum::kTypeMismatch, "clsD takes the data wizard's link object (clsData)");
    // Shared ownership keeps the link alive as long as this object holds it. A link given by
    // reference is not owned, and its giver must keep it alive.
    heldLink_ = std::move(link);
    link_ = data;
}

// The qualified name is needed: inside the class the plain name means this member, which would
// hide the free function.
bool clsSlice::LoadSlicingIntoForm() { return tapline::LoadSlicingIntoForm(s_, clsD()); }

void clsSlice::SaveSlicingFromForm() { tapline::SaveSlicingFromForm(s_, clsD()); }

// A text of a later version stops every dialog member before the dialog shows, so that its
// settings are never written over with the fewer this version knows.
bool clsSlice::showAndApply(Integer displayScreen) {
    // A value left from an earlier showing would otherwise look like a cancel of this one.
    s_.Bug = 0;
    ShowSlicingDialog(s_, displayScreen);
    if (s_.Bug != 0) return false;
    SaveSlicingFromForm();
    ApplySlicingToAttachment();
    // Copied out of the settings so that the program can read the choice from the object after the
    // call.
    blnOpenInNewChartTRUE_ExistingChartFALSE = s_.blnOpenInNewChartTRUE_ExistingChartFALSE;
    return true;
}

// The index is set after the load, so that loading cannot overwrite it.
bool clsSlice::ChooseDrillDown(Integer intWhereIndexToEdit) {
    if (!LoadSlicingIntoForm()) return false;
    s_.intWhereIndexToEdit = intWhereIndexToEdit;
    return showAndApply(kDrillDownPanelAlone);
}

bool clsSlice::ChooseLabels() { return LoadSlicingIntoForm() && showAndApply(kSectionLabels); }

bool clsSlice::ChooseData() { return LoadSlicingIntoForm() && showAndApply(kSectionData); }

// The condition and the dropped date range exist only in s_ until the dialog is confirmed. A
// cancel leaves the link as it was, and the next load discards them.
bool clsSlice::PointDrillDown(const std::string& strSingleLabelValue) {
    if (!LoadSlicingIntoForm()) return false;
    s_.Bug = 0;
    // With frequency "a" each label is already a single record, so there is no finer level to go
    // to.
    if (s_.strLabelsFreq == "a") {
        ShowAddOnMessage("No further drill down is possible on a point by point basis.", kAddOnBoxExclamation, "");
        return false;
    }
    // A label whose month the user would not name adds no condition.
    if (!AddWhere(s_, s_.strLabelsField, strSingleLabelValue, "=", s_.strLabelsFreq, -1)) return false;
    // The point's period replaces a date range on the same dates, which the dialog then leaves out.
    if (s_.strDateRangeField == s_.strLabelsField && tapline::AreLabelsDates(s_)) {
        s_.strDateRangeField.clear();
        s_.strDateRangeFrom.clear();
        s_.strDateRangeTo.clear();
        s_.blnDateRangeTo_IncludeCurrentPeriod = false;
        s_.blnHideDateRange = true;
    }
    // Hiding the date range is meant for this one showing. The guard resets the flag after
    // showAndApply has returned or thrown, so that later dialogs on the same object show the range
    // again.
    const ClearedOnExit shownOnce{s_.blnHideDateRange};
    return showAndApply(kSectionLabels);
}

// The add-or-edit flag must be down before the dialog opens, because ShowDetails reads it
// afterwards to decide on another round.
void clsSlice::beginShowing(bool multimake, bool selectingCategories) {
    s_.Bug = 0;
    s_.blnMultimake = multimake;
    s_.blnMultiMake_SelectingCategories = selectingCategories;
    s_.blnAddOrEditDrillDown_SeeWhereIndex = false;
}

// The full dialog comes back after each drill-down the user asked to add or edit from it, each
// showing's settings saved before the next.
bool clsSlice::ShowDetails() {
    const clsData& d = clsD();
    for (;;) {
        // Loaded anew in each round, which brings in the condition that ChooseDrillDown saved in
        // the round before.
        if (!LoadSlicingIntoForm()) return false;
        beginShowing(d.blnUseForMultipleMake, false);
        ShowSlicingDialog(s_, kAllSections);
        // Lowered before Bug is tested, so that a cancel does not leave it set.
        s_.blnMultimake = false;
        if (s_.Bug != 0) return false;
        SaveSlicingFromForm();
        ApplySlicingToAttachment();
        if (!s_.blnAddOrEditDrillDown_SeeWhereIndex) break;
        beginShowing(d.blnUseForMultipleMake, false);
        // The index is passed by value and so survives the reload inside. The answer is not
        // needed: whether the panel was confirmed or cancelled, the full dialog comes next.
        ChooseDrillDown(s_.intWhereIndexToEdit);
        s_.blnMultimake = false;
    }
    // The categories are asked last, when the user has left the full dialog without asking for
    // another drill-down; a cancel there makes the whole call false.
    if (d.blnUseForMultipleMake) return chooseMultiMakeCategories();
    blnOpenInNewChartTRUE_ExistingChartFALSE = s_.blnOpenInNewChartTRUE_ExistingChartFALSE;
    return true;
}

// Each chart of the run is one element: the field, TAB, its frequency, TAB, the category.
bool clsSlice::chooseMultiMakeCategories() {
    beginShowing(true, true);
    // The former choice is emptied first, so that the runs built below hold nothing but what this
    // showing selects.
    s_.strMultiMakeField.clear();
    s_.vstrMultiMakeEntries.clear();
    ShowSlicingDialog(s_, kDrillDownPanelAlone);
    s_.blnMultimake = false;
    s_.blnMultiMake_SelectingCategories = false;
    if (s_.Bug != 0) return false;
    std::vector<std::string> runs;
    // The entry already carries its frequency in front: field "OrderDate" with entry "m", TAB,
    // "200103" gives the three parts that AddWhereForMultiMake takes apart again.
    for (const std::string& entry : s_.vstrMultiMakeEntries) runs.push_back(s_.strMultiMakeField + "\t" + entry);
    clsD().vMultiMakeFields = textArray(runs);
    SaveSlicingFromForm();
    ApplySlicingToAttachment();
    return true;
}

std::string clsSlice::ReplaceFieldNameWithAlias(const std::string& strFieldName, bool blnUseAbbreviations,
                                                bool blnCheckWithEqualsSignField) {
    // The load's answer can be ignored here and in the other queries because they write nothing
    // back to the link.
    LoadSlicingIntoForm();
    return tapline::ReplaceFieldNameWithAlias(s_, strFieldName, blnUseAbbreviations, blnCheckWithEqualsSignField);
}

// The list reader is called with a list of one; an alias it cannot resolve comes back unchanged.
std::string clsSlice::ReadFieldEntryFromAlias(const std::string& strAlias, const std::string& strFieldName,
                                              bool blnAliasIsAbbreviation) {
    LoadSlicingIntoForm();
    return firstOf(ReadFieldEntriesFromAliases(s_, {strAlias}, strFieldName, blnAliasIsAbbreviation), strAlias);
}

std::string clsSlice::ReadAliasForFieldEntry(const std::string& strEntry, const std::string& strFieldName,
                                             bool blnAbbreviationWanted) {
    LoadSlicingIntoForm();
    return firstOf(ReadAliasesForFieldEntries(s_, {strEntry}, strFieldName, blnAbbreviationWanted), strEntry);
}

bool clsSlice::AreLabelsDates() {
    LoadSlicingIntoForm();
    return tapline::AreLabelsDates(s_);
}

// Does without a dialog what a confirmed drill-down does. Two reads take the field and the
// frequency off the front, and what remains is the entry: "OrderDate", TAB, "m", TAB, "200103"
// leaves "200103" in rest.
void clsSlice::AddWhereForMultiMake(const std::string& strMultiMakeField) {
    std::string rest = strMultiMakeField;
    const std::string field = Inp(rest);
    const std::string frequency = Inp(rest);
    // A text of a later version is not written over.
    if (!LoadSlicingIntoForm()) return;
    // A condition that was not added leaves the link unwritten.
    if (!AddWhere(s_, field, rest, "=", frequency, -1)) return;
    SaveSlicingFromForm();
    ApplySlicingToAttachment();
}

bool clsSlice::IsDataToBeCollated() {
    LoadSlicingIntoForm();
    return s_.strCalcType == "expr2vars";
}

// The test also loads s_, which the collate service then works on, so it has to stay first.
// Records of other calculation types pass through untouched.
void clsSlice::CollateDataIfRequired(Value& records, std::vector<std::string>& columnNames) {
    if (!IsDataToBeCollated()) return;
    // The service is a hook that may be unset; it is missed only when the settings really ask for
    // percentages.
    if (!slicingServices().collate)
        raiseError(429, "The percentage window (expressions to variables) of the data wizard is not loaded");
    slicingServices().collate(s_, records, columnNames);
}

std::optional<EntryList> clsSlice::ReadSliceAliasesForEntries(const EntryList& entries, const std::string& fieldName,
                                                              bool abbreviated) {
    LoadSlicingIntoForm();
    return ReadAliasesForFieldEntries(s_, entries, fieldName, abbreviated);
}

std::optional<EntryList> clsSlice::ReadSliceFieldAliases(const std::string& fieldName, bool abbreviated) {
    LoadSlicingIntoForm();
    return ReadAllEntryAliases(s_, fieldName, abbreviated);
}

// One load serves all three values, so they belong to the same slicing text.
LabelsFrequencies clsSlice::GetLabelsFrequencies() {
    LoadSlicingIntoForm();
    return {s_.strLabelsFreq, s_.strLabelsDailyFreq, s_.strLabelsField};
}

DateRangeSettings clsSlice::GetDateRangeSettings() {
    LoadSlicingIntoForm();
    return {s_.strDateRangeField, s_.strDateRangeFrom, s_.strDateRangeTo};
}

std::string clsSlice::GetDateFieldAlias(bool abbreviated) {
    LoadSlicingIntoForm();
    return tapline::ReplaceFieldNameWithAlias(s_, s_.strDateRangeField, abbreviated, false);
}

void clsSlice::GetDateRestrictions(Value& start, Value& end) {
    // Emptied before anything can return, so each early exit reports no restriction.
    start = Value();
    end = Value();
    LoadSlicingIntoForm();
    const auto& conditions = s_.vstrWhereClauses;
    // The size of the list stands for "none found"; the loop stops at the first month or week
    // condition with "=".
    std::size_t found = conditions.size();
    for (std::size_t i = 0; i < conditions.size() && found == conditions.size(); ++i) {
        const DrillDownCondition& c = conditions[i];
        if (c.field == s_.strLabelsField && c.comparison == "=" && (c.frequency == "m" || c.frequency == "w"))
            found = i;
    }
    if (found == conditions.size()) return;
    const std::string key = WhereClauseValue(s_, static_cast<Integer>(found), 1);
    // A value that is no key of its period (a label kept as shown) restricts no days.
    if (!isPeriodKey(key, conditions[found].frequency)) return;
    if (conditions[found].frequency == "m") {
        // Key "200102" gives 1 February 2001 to 28 February 2001, the end being the day before the
        // next month's first. For December the month passed is 13, which DateSerial has to carry
        // into January of the next year.
        const Long year = std::stol(key.substr(0, 4)), month = std::stol(key.substr(4, 2));
        start = Value::FromDate(DateSerial(year, month, 1));
        end = Value::FromDate(DateAddDays(DateSerial(year, month + 1, 1), -1));  // the month's last day
    } else {
        // 21 January 2001 is a Sunday, and week 0 ends on the Sunday after it: key 0 gives Monday
        // 22 to Sunday 28 January 2001, key -1 gives 15 to 21 January, key 10 gives 2 to 8 April.
        const Date sunday = DateAddDays(DateSerial(2001, 1, 21), 7 * std::stol(key) + 7);
        end = Value::FromDate(sunday);
        start = Value::FromDate(DateAddDays(sunday, -6));
    }
    // Any further condition on the labels field counts, whatever its comparison or frequency. The
    // dates of the first one are still returned, and leaving the loop keeps it to a single
    // message.
    for (std::size_t i = 0; i < conditions.size(); ++i)
        if (i != found && conditions[i].field == s_.strLabelsField) {
            ShowTimedMessage(std::string("There is more than one restriction on the date range. ") +
                                 "The date range shown here may not reflect all these restrictions.\r\n\r\n" +
                                 kHidesItself,
                             "Date Restrictions");
            break;
        }
}

std::string clsSlice::GetSliceMainTitle(bool abbreviated) {
    LoadSlicingIntoForm();
    return GetMainTitle(s_, abbreviated, false, false);
}

std::string clsSlice::GetSliceLabelsTitle(bool abbreviated, bool forSubTitle) {
    LoadSlicingIntoForm();
    FillFieldsCombo(s_, s_.strTable);
    return GetLabelsTitle(s_, abbreviated, forSubTitle);
}

std::string clsSlice::GetSliceDataTitle(bool abbreviated) {
    LoadSlicingIntoForm();
    return GetDataTitle(s_, abbreviated);
}

// Works on s_ as it stands and does not load, so the caller must have loaded the settings first.
// The fields of a former import are reset along with the new statement, so that none of them
// carries over into the next fetch.
void clsSlice::ApplySlicingToAttachment() {
    clsData& d = clsD();
    d.ExDataTable.clear();
    d.ExDataIndexField = "IndexField";
    d.ExDataLabelField = "LabelsField";
    // The bound is inclusive: the field lists run from 0 to kFieldsUpper.
    for (Long i = 0; i <= kFieldsUpper; ++i) {
        d.ExDataChartFields.at(i).clear();
        d.ExDataQuestionFields.at(i).clear();
        d.ExDataCommentsFields.at(i).clear();
        d.ExDataLogFields.at(i).clear();
    }
    // Has to follow the loop, which clears element 0 too.
    d.ExDataChartFields.at(0) = "DataField";
    d.ExDataSymbolField.clear();
    d.ExDataLastIndex.clear();
    d.ExDataLastHAxLPosition = 0;
    d.ExDataSQL = ReplaceLineBreaksWithSpaces(SliceSql(s_).MakeSQL());
    d.ExDataUserSQL = 0;
    d.ExDataUpdateOnStartup = -1;
    d.ExDataLabelFilter.clear();
    d.ExDataSortByFieldNumber = 0;
    d.ExDataZeroIsX = 0;
    d.ExDataIsPercentage = 0;
    d.ExDataRowsAreFields = 0;
    d.ExDataFirstRecordInSheetIsNames = 0;
    d.ExDataFieldNamesIndexInSheet.clear();
    d.ExDataEndIndex.clear();
    d.ExDataStartIndex.clear();
    // A link that already has data in keeps its start position.
    if (!d.IsDataIn) d.ExDataStartHaxlPosition = 0;
    d.ExDataBlnUseAdvancedDLLHandling = true;
    d.ExDataNEWBlanksAreZero = false;
    d.ExDatablnTrueUserSQLDoNotChange = true;
    d.ExDatablnStoredProcInSQLClause = false;
    d.ExDatastrFilterInformation.clear();
    d.ExDataSQLParameters.clear();
    d.ExDataDateOfExternalDataFileWhenChecked = Value();
    d.ExDatablnUpdateFROM1stInExternalData = true;
    d.ExDatablnUpdateINTO1stInVG = true;
    d.ExDatalngUpdateOptions = UExDO_IgnoreStartIndex;
    // Comes after the assignments above, so that it works on their new values.
    WriteAdvancedInfoString(d);
    d.OnlyImport = false;

    d.Title.at(0) = GetMainTitle(s_, false, false, false);
    d.Title.at(1) = d.Title.at(0) + "( Range)";
    d.VAxis.at(0) = GetDataTitle(s_, false);
    // The percent setting is taken from the finished title: "% East of Region" turns it on, and so
    // does a "%" anywhere in a field's alias.
    d.Percent = d.VAxis.at(0).find('%') != std::string::npos;
    d.VAxis.at(1) = d.VAxis.at(0);
    d.HAxis = GetLabelsTitle(s_, false, false);
    // The two title parts are asked for only in the later passes of a multiple make; the last
    // argument selects the fixed or the variable part.
    if (d.blnUseForMultipleMake && d.blnMultiGettingInfoAfterInitial) {
        d.strMultiMakeFixedTitle = GetMainTitle(s_, false, true, true);
        d.strMultiMakeVariableTitle_PartsTABSeparated = GetMainTitle(s_, false, true, false);
    }
}

MemberTable<clsSlice> clsSlice::DeclareMembers() {
    MemberTable<clsSlice> t;
    t.method("ShowDetails", [](clsSlice& o, Arguments) { return Value(o.ShowDetails()); });
    t.method("ChooseDrillDown", [](clsSlice& o, Arguments a) {
        // A missing or empty argument means -1, a new condition.
        return Value(o.ChooseDrillDown(a.empty() || a[0].isEmpty() ? Integer{-1} : a[0].toInteger()));
    });
    t.method("ChooseLabels", [](clsSlice& o, Arguments) { return Value(o.ChooseLabels()); });
    t.method("ChooseData", [](clsSlice& o, Arguments) { return Value(o.ChooseData()); });
    t.method("PointDrillDown", [](clsSlice& o, Arguments a) {
        // Error 450 is Basic's wrong number of arguments.
        if (a.empty()) raiseError(450);
        return Value(o.PointDrillDown(a[0].toText()));
    });
    t.property(
        "clsD",
        [](clsSlice& o, Indices) {
            // Called for its error alone, so that reading the property without a link raises 91. A
            // link given by reference has no shared owner to hand out, and the property is then
            // empty.
            o.clsD();
            return o.heldLink_ ? Value(o.heldLink_) : Value();
        },
        [](clsSlice& o, Indices, Value v) { o.setClsD(v.object()); });
    t.field("blnOpenInNewChartTRUE_ExistingChartFALSE", &clsSlice::blnOpenInNewChartTRUE_ExistingChartFALSE);
    // An optional argument that was left out counts as false.
    const auto flag = [](Arguments a, std::size_t k) { return a.size() > k && a[k].toBoolean(); };
    t.method("ReplaceFieldNameWithAlias", [flag](clsSlice& o, Arguments a) {
        return Value(o.ReplaceFieldNameWithAlias(a[0].toText(), flag(a, 1), flag(a, 2)));
    });
    t.method("ReadFieldEntryFromAlias", [](clsSlice& o, Arguments a) {
        return Value(o.ReadFieldEntryFromAlias(a[0].toText(), a[1].toText(), a[2].toBoolean()));
    });
    t.method("ReadAliasForFieldEntry", [](clsSlice& o, Arguments a) {
        return Value(o.ReadAliasForFieldEntry(a[0].toText(), a[1].toText(), a[2].toBoolean()));
    });
    t.method("AreLabelsDates", [](clsSlice& o, Arguments) { return Value(o.AreLabelsDates()); });
    t.method("AddWhereForMultiMake", [](clsSlice& o, Arguments a) {
        o.AddWhereForMultiMake(a[0].toText());
        return Value();
    });
    t.method("IsDataToBeCollated", [](clsSlice& o, Arguments) { return Value(o.IsDataToBeCollated()); });
    t.method("GetDateRestrictions", [](clsSlice& o, Arguments a) {
        // Both arguments are outputs that the member writes in place, so they must exist before
        // they are bound.
        if (a.size() < 2) raiseError(450);
        o.GetDateRestrictions(a[0], a[1]);
        return Value();
    });
    t.method("GetSliceMainTitle",
             [](clsSlice& o, Arguments a) { return Value(o.GetSliceMainTitle(a[0].toBoolean())); });
    t.method("GetSliceDataTitle",
             [](clsSlice& o, Arguments a) { return Value(o.GetSliceDataTitle(a[0].toBoolean())); });
    t.method("GetSliceLabelsTitle",
             [](clsSlice& o, Arguments a) { return Value(o.GetSliceLabelsTitle(a[0].toBoolean(), a[1].toBoolean())); });
    return t;
}

// Has to run before the attachment object asks for slicing queries or the slicing code uses its
// services.
void InstallSlicing() {
    attachmentServices().makeSlice = [](clsData& link) -> std::unique_ptr<SliceQueries> {
        // The new object keeps a plain pointer to the link and must not outlive it.
        return std::make_unique<clsSlice>(link);
    };
    InstallAliasTables();
    InstallSlicedBlocks();
    InstallCollation();
    InstallSourceSchema();
}

}  // namespace vg::tapline
