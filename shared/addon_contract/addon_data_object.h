// The data object (class "NAME.clsData") of this package's add-ons: one chart as the program
// hands it over member by member, with the members of the add-on contract. Every add-on of the
// package makes it with its own AddOnContract; its Show is the add-on's own work on the chart.
// The members bear the names of the chart's variables; the add-on's own code reads and writes
// the same fields.
#pragma once

#include <functional>
#include <string>

#include "platform/components/member_table.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

class AddOnDataObject;

// What differs between the add-ons.
struct AddOnContract {
    std::string name;            // the add-on's name, the title of its boxes
    std::string minimumVersion;  // the oldest program version it works well with ("0003.0006.0120")
    std::string versionMessage;  // the box for an older program: this text, the minimum, " or later for best results."
    std::function<void(AddOnDataObject&)> show;  // the add-on's work (Show)
};

// The capability text of the package's add-ons: protocol 2 with their request tags.
inline constexpr const char* kAddOnDataTransmitVersion =
    "2;pucoldescriptions;splitsinfo;limitsinfo;ingorelimitsblns;nexthaxltodiagnose;filename;symbols;"
    "coloursfonts;newtrendinfo;clforced;scalereversed;pointstats;";
inline constexpr const char* kNewChartMessage = "New Chart not implemented  - contact Selvo";

class AddOnDataObject : public DispatchObject<AddOnDataObject> {
public:
    explicit AddOnDataObject(AddOnContract contract);
    static MemberTable<AddOnDataObject> DeclareMembers();

    // The cancel flag behind Cancel, and the version text last stored through VarigramVersion.
    bool cancelled() const { return cancel_; }
    void setCancelled(bool cancel) { cancel_ = cancel; }
    const std::string& varigramVersion() const { return varigramVersion_; }
    const AddOnContract& contract() const { return contract_; }

    // ---- Fields: each holds what was last stored, from "", 0 or False ----------------------

    std::string DLLInfoString, ExDataFileName, ExDataTable, ExDataIndexField, ExDataLabelField, ExDataSymbolField,
        ExDataLastIndex, ExDataSQL, ExDataLabelFilter, ExDataOtherBeforeFileName, ExDataOtherAfterFileName,
        ExDataFieldNamesIndexInSheet, ExDataEndIndex, ExDataStartIndex, ExDataStrCreateObjectName,
        ExDataStrAdvancedDetails1, ExDataStrAdvancedDetails2, Omissions, NextHaxl, NextBlankHaxl, HAxis, LogNosTitle,
        TitleFName, Template, strVarigramFileName, Symb, VAxisFName, LAxisFName, HAxisFName, HAxLFName, StatsFName,
        GTextFName, ReferenceFName;

    bool blnReadOnly = false, blnCreateNewChart = false, blnDuplicatePreviousChart = false,
         ExDataBlnUseAdvancedDLLHandling = false, Capability = false, UseRealSDCapab = false, blnZFactor = false,
         blnTargetWithin = false, SubGpSd = false, SubGpLinearTrend = false, Percent = false, MedFlag = false,
         HAxlV = false, NegLcl = false, DPFlag = false, TitleBox = false, ZeroLine = false, AddDataToLabels = false,
         blnSingleMeasParetoProportion = false, OnlyImport = false, IsDataIn = false,
         blnCallValueStatAfterwards = false, Locked = false, blnIgnoreLCL0 = false, blnIgnoreUCL100 = false,
         blnVarigramFileNameSetByUser = false, SymbTran = false, StatsUseCol = false, blnScaleReversed = false,
         blnWavypuChart = false, blnWavyOnlyWhenNeeded = false;

    Integer ExDataFileType = 0, ExDataLastHAxLPosition = 0, ExDataUserSQL = 0, ExDataUpdateOnStartup = 0,
            ExDataSortByFieldNumber = 0, ExDataZeroIsX = 0, ExDataIsPercentage = 0, ExDataRowsAreFields = 0,
            ExDataFirstRecordInSheetIsNames = 0, ExDataStartHaxlPosition = 0, CType = 0, ParetoNumber = 0,
            SubGroupSampeSize = 0, GVMax = 0, HAxLT = 0, HAxLNew = 0, HaxlSelectionFrom = 0, HaxlSelectionTo = 0,
            TitleFBold = 0, TitleFItalic = 0, TitleFUnder = 0, TitleFStrike = 0, AlignLabels = 0, DecimalPlaces = 0,
            TNVal = 0, NSam = 0, HideX = 0, Splitp = 0, ManualLim = 0, NextHAxLToDiagnose = 0, VAxisFBold = 0,
            VAxisFItalic = 0, VAxisFUnder = 0, VAxisFStrike = 0, LAxisFBold = 0, LAxisFItalic = 0, LAxisFUnder = 0,
            LAxisFStrike = 0, HAxisFBold = 0, HAxisFItalic = 0, HAxisFUnder = 0, HAxisFStrike = 0, HAxlFBold = 0,
            HAxlFItalic = 0, HAxlFUnder = 0, HAxlFStrike = 0, StatsFBold = 0, StatsFItalic = 0, StatsFUnder = 0,
            StatsFStrike = 0, GTextFBold = 0, GTextFItalic = 0, GTextFUnder = 0, GTextFStrike = 0, ReferenceFBold = 0,
            ReferenceFItalic = 0, ReferenceFUnder = 0, ReferenceFStrike = 0;

    Single UppTol = 0, LowTol = 0, CusumTarget = 0, TitleFSize = 0, VAxisFSize = 0, LAxisFSize = 0, HAxisFSize = 0,
           HAxlFSize = 0, StatsFSize = 0, GTextFSize = 0, ReferenceFSize = 0;

    // RGB colours
    Long TitleCol = 0, VAxisCol = 0, HAxisCol = 0, LAxisCol = 0, HAxLCol = 0, AxesCol = 0, LineCol = 0, UclCol = 0,
         LclCol = 0, MxCol = 0, SymbCol = 0, DPCol = 0, GridCol = 0, StatsCol = 0, GTextCol = 0, TolCol = 0;

    // ---- Arrays of fixed bounds (error 9 outside them) ---------------------------------------

    BoundedArray<bool> blnUCLForced100{1, 100}, blnLCLForcedZero{1, 100}, blnTrend{1, 100};
    BoundedArray<Single> Mr{1, 100}, Mx{1, 100}, LTGrad{0, 100}, hBar{0, 100};
    BoundedArray2<Single> Ucl{1, 100, 0, 1}, Lcl{1, 100, 0, 1};  // by split and chart part
    BoundedArray<Integer> SplitNone{0, 100}, NewXV{0, 100}, SplitRun{0, 100}, Split{0, 100};
    BoundedArray<Single> ManualUcl{0, 1}, ManualMx{0, 1}, ManualLcl{0, 1};
    BoundedArray<Long> ReferenceCol{1, 4};
    BoundedArray<std::string> ReferenceText{1, 4};
    BoundedArray<Single> Reference{1, 4};
    BoundedArray<bool> RefLine{1, 4};
    BoundedArray<Integer> RefGType{1, 4};
    BoundedArray<std::string> ExDataChartFields{0, 19}, ExDataQuestionFields{0, 19}, ExDataCommentsFields{0, 19},
        ExDataLogFields{0, 19};
    BoundedArray<std::string> HAxlD{1, 10}, Title{0, 1}, VAxis{0, 1}, ParetoNames{1, 18}, ParetoAbbr{1, 18},
        strpuColDescription{0, 1};

    // ---- Arrays that a whole array replaces ("Quick" members), with the bounds it brings -----
    // PointStats... by point and chart part.

    Value HAxL, XData, RData, XDataI, RDataI, GR, GV, PGV, PGVI, Symbol, PointColour, PointStatsUcl, PointStatsLcl,
        PointStatsCentre, PointStatsblnUclVisible, PointStatsblnLclVisible, PointStatsblnCentreVisible;

private:
    void setVarigramVersion(const std::string& version);
    void newChart();

    AddOnContract contract_;
    bool cancel_ = false;
    std::string varigramVersion_;
};

}  // namespace vg

#pragma GCC visibility pop
