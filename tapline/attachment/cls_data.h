// The data wizard's attachment object (class "Tapline.clsData"): one chart's external-data link
// with the chart settings that go with it. The program makes one for each external-data
// command, writes the members by name, runs Show or GetArray and reads the members back. The
// member table (cls_data_members.cpp) is the one place that names the members.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/components/member_table.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "shared/datalink/link_strings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// UpdatingExDataOptions.
enum UpdatingExDataOptions : Long { UExDO_Nothing = 0, UExDO_IgnoreStartIndex = 1 };

// The kinds of source (ExDataFileType).
using datalink::kSourceAccess;
using datalink::kSourceCalc;
using datalink::kSourceConnectionString;
using datalink::kSourceExcel;
using datalink::kSourceNone;

// Where the field arrays run to at first, and from the first chart of a multiple-chart run.
inline constexpr Long kFieldsUpper = 19;
inline constexpr Long kMultipleFieldsUpper = 4999;

class clsData : public DispatchObject<clsData> {
public:
    clsData();
    static MemberTable<clsData> DeclareMembers();

    // ---- Public variables, in the order of the interface --------------------------------

    bool blnUseForMultipleMake = false;
    bool blnMultiGettingInfoAfterInitial = false;
    Value vMultiMakeFields, vMultiCurrentSheet, vMultiCurrentSheetInfo, vMultiFieldNames, vMultiHeadings;
    Integer ExDataFileType = 0;
    std::string ExDataFileName, ExDataTable, ExDataIndexField, ExDataLabelField, ExDataSymbolField, ExDataLastIndex;
    Integer ExDataLastHAxLPosition = 0;
    std::string ExDataSQL;
    Integer ExDataUserSQL = 0, ExDataUpdateOnStartup = 0;
    std::string ExDataLabelFilter;
    Integer ExDataSortByFieldNumber = 0, ExDataZeroIsX = 0, ExDataIsPercentage = 0, ExDataRowsAreFields = 0;
    std::string ExDataOtherBeforeFileName, ExDataOtherAfterFileName;
    Integer ExDataFirstRecordInSheetIsNames = 0;
    std::string ExDataFieldNamesIndexInSheet, ExDataEndIndex, ExDataStartIndex;
    Integer ExDataStartHaxlPosition = 0;
    bool ExDataBlnUseAdvancedDLLHandling = false;
    std::string ExDataStrCreateObjectName, ExDataStrAdvancedDetails1, ExDataStrAdvancedDetails2;
    Integer CType = 0, ParetoNumber = 0, SubGroupSampeSize = 0;
    bool Capability = false;
    Single UppTol = 0, LowTol = 0;
    bool UseRealSDCapab = false, blnZFactor = false, blnTargetWithin = false, SubGpSd = false, SubGpLinearTrend = false;
    Single CusumTarget = 0;
    bool Percent = false, MedFlag = false;
    Integer GVMax = 0;
    Value QuickHaxL;  // 501 empty texts, 0 to 500, at creation
    Integer HAxLT = 0;
    bool HAxlV = false;
    Integer HAxLNew = 0;
    std::string Omissions;
    Integer HaxlSelectionFrom = 0, HaxlSelectionTo = 0;
    std::string NextHaxl;
    Integer NextBlankHaxl = 0;
    std::string HAxis, LogNosTitle;
    bool NegLcl = false, DPFlag = false;
    std::string TitleFName;
    Single TitleFSize = 0;
    Integer TitleFBold = 0, TitleFItalic = 0, TitleFUnder = 0, TitleFStrike = 0;
    bool TitleBox = false, ZeroLine = false, AddDataToLabels = false;
    Integer AlignLabels = 0, DecimalPlaces = 0;
    bool OnlyImport = false, IsDataIn = false;
    std::string Template;
    bool ExDatablnUpdateFROM1stInExternalData = false, ExDatablnUpdateINTO1stInVG = false;
    Long ExDatalngUpdateOptions = UExDO_Nothing;
    // Kept in the advanced information string, not sent by the program.
    bool ExDataNEWBlanksAreZero = false, ExDatablnTrueUserSQLDoNotChange = false,
         ExDatablnStoredProcInSQLClause = false;
    std::string ExDatastrFilterInformation;
    // The values bound to the "?" marks of ExDataSQL, in order (a drill-down's point).
    std::vector<std::string> ExDataSQLParameters;
    Value ExDataDateOfExternalDataFileWhenChecked;  // Empty or a date
    std::string strMultiMakeFixedTitle, strMultiMakeVariableTitle_PartsTABSeparated;
    Integer intNumberOfIncompletePointsFromEnd = 0;
    std::string strSubTitle;

    // ---- Arrays behind indexed properties ------------------------------------------------

    BoundedArray<std::string> ParetoNames{1, 18}, ParetoAbbr{1, 18};
    BoundedArray<std::string> ExDataChartFields{0, kFieldsUpper}, ExDataQuestionFields{0, kFieldsUpper},
        ExDataCommentsFields{0, kFieldsUpper}, ExDataLogFields{0, kFieldsUpper};
    BoundedArray<std::string> HAxlD{1, 10}, Title{0, 1}, VAxis{0, 1}, ReferenceText{1, 4};
    BoundedArray<Single> Reference{1, 4};
    BoundedArray<bool> RefLine{1, 4};
    BoundedArray<Integer> RefGType{1, 4};

    // ---- Procedures ------------------------------------------------------------------------

    // The ADO connection string of the link for the file (the link's own file when empty), with
    // a scrambled password unscrambled and a kept one filled in (error 70 when it is not kept).
    std::string GetADOOpenString(const std::string& strFileName = {});
    std::string GetADOOpenStringOld(const std::string& strFileName = {});
    // Resets the link to a fresh one (settings that are not numbers raise error 13).
    void Init_External_References();
    // Runs the data wizard dialog on the object; Cancel tells whether the user finished it.
    void Show();
    Value GetArray(const std::string& strBaseIndex, Integer intOffset);
    // -1 the data file changed since it was last read, 0 it did not, 1 it cannot be told.
    Integer QuickTestForUpdate();
    bool IsSlicingUsed() const;
    // Whether the slicing string was written by a later version of slicing (its version word is
    // neither "slice1" nor "slice2"): this version reads nothing of it, fetches nothing by it and
    // leaves it as it is.
    bool IsSlicingOfALaterVersion() const;
    // Says so, once for the object and its slicing string however often the slicing is asked for.
    void TellSlicingOfALaterVersion();
    bool IsFileNameExcel(const std::string& strFileName = {}) const;
    bool Slicing_AreLabelsDates();
    std::string Slicing_strLabelsFreq();
    std::string Slicing_strLabelsDailyFreq();
    std::string AbbreviatedSampleFileName();

    // The flags behind Cancel, NoMoreDataToGet and Refused (written by Show and the block
    // reader). Refused: the last fetch delivered nothing because the link's settings cannot be
    // read as they stand (a message said why), which is no failure of the source and no end of
    // its data.
    bool cancelled() const { return cancel_; }
    void setCancelled(bool cancel) { cancel_ = cancel; }
    bool noMoreDataToGet() const { return noMoreData_; }
    void setNoMoreDataToGet(bool noMore) { noMoreData_ = noMore; }
    bool refused() const { return refused_; }
    void setRefused(bool refused) { refused_ = refused; }

private:
    bool cancel_ = false;
    bool noMoreData_ = false;
    bool refused_ = false;
    std::optional<std::string> laterSlicingTold_;  // the slicing string last told of
};

inline constexpr const char* kLaterSlicingVersionMessage =
    "The data in the chart was made using a later version of the slicing functionality. An upgrade is required.";

// A link's connection string as it is kept and as it is opened.
using datalink::LinkConnectionString;
using datalink::LinkOpenString;

// The class names by which the program makes the component's objects.
inline constexpr const char* kDataClassName = "Tapline.clsData";
inline constexpr const char* kInfoClassName = "Tapline.clsInfo";
// The component's own name: its settings application and what ExDataStrCreateObjectName names.
inline constexpr const char* kTaplineName = "Tapline";
// The section of its settings that keeps what the user last chose, for the next link.
inline constexpr const char* kTaplineDefaults = "Defaults";
// One of those defaults, and one shown as a tick: ticked when it is a number other than 0.
std::string TaplineDefault(const std::string& key, const std::string& defaultValue);
bool TaplineTickDefault(const std::string& key, const std::string& defaultValue);

}  // namespace vg::tapline

#pragma GCC visibility pop
