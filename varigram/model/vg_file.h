// clsVGFile: one chart slot, an open chart kept while another one is worked on.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/chart_fields.h"

namespace vg {

// The fixed-size arrays behind the indexed properties; their bounds never change. Those that
// the slot names or types otherwise than the working chart are its own; the rest are shared.
struct clsVGFileArrays : ChartFixedArrays {
    // Numbered from 1 to 50, unlike the arrays below that start at 0: element 0 does not exist,
    // and a loop over the texts has to begin at 1.
    BoundedArray<std::string> GraphTextStr{1, 50};
    // One element for each chart part, 0 for values and 1 for ranges, as in the working chart's
    // scale arrays.
    BoundedArray<Single> Llim{0, 1};
    BoundedArray<Single> Ulim{0, 1};
    BoundedArray<bool> blnULimAuto{0, 1};
    BoundedArray<bool> blnLLimAuto{0, 1};
    // These three flags are bool here but Integer in WorkingChart, which is why they stand outside
    // the shared base. A copy has to convert them one by one: -1 and 1 both become true, and true
    // turned back by a plain conversion gives 1, so the original number is not kept.
    BoundedArray<bool> SplitRun{0, 50};
    BoundedArray<bool> SplitNone{0, 50};
    BoundedArray<bool> NewXV{0, 50};

    // Compares the shared base first and then the arrays above in order of declaration. An array
    // added to this struct joins the comparison without further work.
    bool operator==(const clsVGFileArrays&) const = default;
};

// The fixed arrays are made at the first write: a slot that was never written reads as
// zeros and empty texts with the right bounds, and tens of thousands of slots stay small.
class clsVGFileFixedStore {
public:
    // Leaves arrays_ null, so making a slot allocates nothing for the fixed arrays.
    clsVGFileFixedStore() = default;
    // Written out because a unique_ptr cannot be copied. The copy gets its own arrays, so a later
    // write to one slot does not show in the other; copying a store that was never written leaves
    // the copy unallocated too.
    clsVGFileFixedStore(const clsVGFileFixedStore& other);
    clsVGFileFixedStore& operator=(const clsVGFileFixedStore& other);
    // Moving hands over the pointer alone and leaves the source null, so the source then reads as
    // an untouched slot. Being noexcept, this member does not force a growing std::vector of slots
    // to copy instead of move.
    clsVGFileFixedStore(clsVGFileFixedStore&&) noexcept = default;
    clsVGFileFixedStore& operator=(clsVGFileFixedStore&&) noexcept = default;

    // For a store without arrays this returns one static block shared by all such stores. A
    // reference taken then stays on that shared block: after the first getForWrite it still shows
    // empty elements, so fetch it again after a write.
    const clsVGFileArrays& get() const;
    // Makes the whole block on the first call, even if only one element is to be set, and returns
    // the same block on later calls. Use get() for reading, or a slot that is merely looked at
    // takes up the full memory.
    clsVGFileArrays& getForWrite();
    // Compares contents and not pointers: a store whose arrays were made but hold only zeros and
    // empty texts equals one that was never written.
    bool operator==(const clsVGFileFixedStore& other) const { return get() == other.get(); }

private:
    // Null means never written; no separate flag records it. The other members rely on this, so
    // nothing outside get() and getForWrite() should dereference it.
    std::unique_ptr<clsVGFileArrays> arrays_;
};

// Keeps its data in three ways: single values as plain fields, per-value and per-point data in the
// Quick arrays, and everything of constant size behind fixed_. The accessors hide which of the
// last two a property uses. Copying a slot gives an independent chart, since each of these members
// copies its contents.
class clsVGFile : public ChartScalars {
public:
    // Public fields: read and written directly, no checks. The fields that the working chart
    // holds under the same names come from ChartScalars (TNVal the index of the chart's last
    // value among them); these are the slot's own names. chart_field_table.h pairs them.
    std::string HAxis;
    std::string DataN;
    // Filled and cleared by AbbreviateTitles for the open charts, so its text depends on which
    // other charts are open. It still counts in operator==, so two slots that differ only here are
    // unequal.
    std::string DataNTempAbbreviated;
    // Starts as an empty text, while the working chart starts its Omissions with 100 zero
    // characters. The two therefore differ in length until one is copied to the other.
    std::string Omissions;
    std::string ImportDescription;
    std::string strHyperLinkUserLink;
    std::string strHyperLinkUserText;
    bool blnHyperLinkIsAbsolute = false;
    bool blnUseRealSDCapab = false;
    bool blnZeroLine = false;
    Single GrdRowHghts = 0;
    Single GrdColWdths = 0;
    Single GrdColWdths0 = 0;
    Integer MGraphLAxis = 0;
    Integer MLeft = 0;
    Integer MWidth = 0;
    Integer MRight = 0;
    Integer MGraphTop = 0;
    Integer MGraphBot = 0;
    Integer MGraphWdth = 0;
    Integer OldMLeft = 0;
    Integer MSelPlace = 0;
    Integer MSel = 0;
    Integer Meds = 0;
    Integer MAxisE = 0;
    Integer MLimShow = 0;
    Integer ChangeData = 0;
    Integer ExtraVF = 0;
    Integer SelChanged = 0;
    Integer ScatsWai = 0;
    Integer ScatsGType = 0;
    // An Integer here, but the working chart's blnSubGpLinearTrend is a bool, so a number other
    // than 0 or 1 does not survive a round trip through the bool.
    Integer SubGpLinearTrend = 0;
    Integer NumParts = 0;
    Integer AddNumPart = 0;
    Integer TwoPartsPerPage = 0;
    Integer Locked = 0;
    Date CreatedDate = 0;
    Date ModifiedDate = 0;
    Integer LogNosUsed = 0;
    Integer DataNSetByUser = 0;
    bool blnAlignUCLMeanLCLToDecimalPlacesAwayFromMean = false;
    // The flag is needed beside the number because 0, the starting value, could also be a real
    // maximum. The same holds for the minimum below.
    bool blnUclLclMaxValueUsed = false;
    Single sngUclLclMaxValue = 0;
    bool blnUclLclMinValueUsed = false;
    Single sngUclLclMinValue = 0;
    Long lngShiftedAlongTotalNumber = 0;
    std::string ExDataFileNameRelative;
    std::string ExDataFileName_WithLastKnownAbsolutePath;
    Long ExDatalngShiftedAlongForStartTotalNumber = 0;
    std::string strDrillDownReplacementText;
    // A Long in spite of its int prefix, as wide as the working chart's lngDrillDownReplaceType.
    Long intDrillDownReplacement = 0;
    Integer intPreviousWai = 0;

    // The slot's own mark: true while it holds an open chart (also one of a single value,
    // TNVal 0); false for a new object and after FreeChartSlot (chart_slots.h).
    bool blnHoldsChart = false;

    // Storage of the dynamic properties, sized by ReDimensionArrays (lower bounds 0).
    BoundedArray<std::string> QuickComments{0, 2};
    // Starts with the three elements 0 to 2, while the working chart's LogNos starts with element
    // 0 alone. Bounds of slot and working chart can thus differ, and an element-wise copy needs
    // the target sized first.
    BoundedArray<std::string> QuickLogNos{0, 2};
    BoundedArray<Single> QuickXdata{0, 2};
    // Twice as long as the other arrays because it holds two entries per point: the three points 0
    // to 2 need the six entries 0 to 5.
    BoundedArray<Single> QuickRdata{0, 5};
    BoundedArray<Integer> QuickXdataI{0, 2};
    BoundedArray<Integer> QuickRdataI{0, 2};
    BoundedArray<Single> QuickGR{0, 2};
    BoundedArray<Single> QuickGV{0, 2};
    BoundedArray<Integer> QuickPGVI{0, 2};
    BoundedArray<std::string> QuickHaxL{0, 2};
    BoundedArray<Integer> QuickSymbol{0, 2};
    BoundedArray<Long> QuickPointColour{0, 2};
    // First index the point, second the chart part: 3 points by 2 parts give six elements at the
    // start.
    BoundedArray2<Single> QuickPointStatsUcl{0, 2, 0, 1};
    BoundedArray2<Single> QuickPointStatsLcl{0, 2, 0, 1};
    BoundedArray2<Single> QuickPointStatsCentre{0, 2, 0, 1};
    // Kept apart from the numbers above: storing a limit does not raise its flag, and lowering the
    // flag leaves the limit in place.
    BoundedArray2<bool> QuickPointStatsblnUclVisible{0, 2, 0, 1};
    BoundedArray2<bool> QuickPointStatsblnLclVisible{0, 2, 0, 1};
    BoundedArray2<bool> QuickPointStatsblnCentreVisible{0, 2, 0, 1};

    // Indexed properties: P(i) reads, setP(i, v) writes; an index outside the bounds
    // raises error 9 and changes nothing. Two-index properties take (point or split or
    // group first, then chart part or segment).
    Single XData(Long i) const { return QuickXdata[i]; }
    // Touches this one array only; XDataI at the same index keeps its old value, so code that
    // changes a value's data has to set both where both matter.
    void setXData(Long i, Single v) { QuickXdata[i] = v; }
    // Reading goes through the const fixed(), so it allocates nothing. On an untouched slot the
    // index is still checked, because the shared empty arrays have the same bounds.
    const std::string& Title(Long i) const { return fixed().Title[i]; }
    // The text is taken by value and moved in, so a temporary is stored without a second copy. The
    // first such call on a slot makes all its fixed arrays, even when the index then turns out to
    // be out of bounds; the elements stay empty in that case.
    void setTitle(Long i, std::string v) { fixedForWrite().Title[i] = std::move(v); }
    const std::string& HAxlD(Long i) const { return fixed().HAxlD[i]; }
    void setHAxlD(Long i, std::string v) { fixedForWrite().HAxlD[i] = std::move(v); }
    const std::string& VAxis(Long i) const { return fixed().VAxis[i]; }
    void setVAxis(Long i, std::string v) { fixedForWrite().VAxis[i] = std::move(v); }
    Integer XDataI(Long i) const { return QuickXdataI[i]; }
    void setXDataI(Long i, Integer v) { QuickXdataI[i] = v; }
    const std::string& strDLLInfoString(Long i) const { return fixed().strDLLInfoString[i]; }
    void setstrDLLInfoString(Long i, std::string v) { fixedForWrite().strDLLInfoString[i] = std::move(v); }
    const std::string& strpuColDescription(Long i) const { return fixed().strpuColDescription[i]; }
    void setstrpuColDescription(Long i, std::string v) { fixedForWrite().strpuColDescription[i] = std::move(v); }
    // Differs from HAxlD by little in name but not in storage: this one is per point and changes
    // size with the chart, HAxlD belongs to the fixed arrays.
    const std::string& HAxL(Long i) const { return QuickHaxL[i]; }
    void setHAxL(Long i, std::string v) { QuickHaxL[i] = std::move(v); }
    // The index is an entry and not a point. With three points it runs from 0 to 5, while RDataI
    // for the same points runs from 0 to 2.
    Single RData(Long i) const { return QuickRdata[i]; }
    void setRData(Long i, Single v) { QuickRdata[i] = v; }
    Single GV(Long i) const { return QuickGV[i]; }
    void setGV(Long i, Single v) { QuickGV[i] = v; }
    Single GR(Long i) const { return QuickGR[i]; }
    void setGR(Long i, Single v) { QuickGR[i] = v; }
    Integer RDataI(Long i) const { return QuickRdataI[i]; }
    void setRDataI(Long i, Integer v) { QuickRdataI[i] = v; }
    Integer PGVI(Long i) const { return QuickPGVI[i]; }
    void setPGVI(Long i, Integer v) { QuickPGVI[i] = v; }
    Integer Symbol(Long i) const { return QuickSymbol[i]; }
    void setSymbol(Long i, Integer v) { QuickSymbol[i] = v; }
    Long PointColour(Long i) const { return QuickPointColour[i]; }
    void setPointColour(Long i, Long v) { QuickPointColour[i] = v; }
    // The order of the indexes matters: on a new slot (2, 1) is the last element, but (1, 2)
    // raises error 9 because the chart part ends at 1.
    Single PointStatsUcl(Long i, Long j) const { return QuickPointStatsUcl(i, j); }
    void setPointStatsUcl(Long i, Long j, Single v) { QuickPointStatsUcl(i, j) = v; }
    Single PointStatsLcl(Long i, Long j) const { return QuickPointStatsLcl(i, j); }
    void setPointStatsLcl(Long i, Long j, Single v) { QuickPointStatsLcl(i, j) = v; }
    Single PointStatsCentre(Long i, Long j) const { return QuickPointStatsCentre(i, j); }
    void setPointStatsCentre(Long i, Long j, Single v) { QuickPointStatsCentre(i, j) = v; }
    // Tells nothing about the number itself: PointStatsUcl can be read whether this is true or
    // false.
    bool PointStatsblnUclVisible(Long i, Long j) const { return QuickPointStatsblnUclVisible(i, j); }
    void setPointStatsblnUclVisible(Long i, Long j, bool v) { QuickPointStatsblnUclVisible(i, j) = v; }
    bool PointStatsblnLclVisible(Long i, Long j) const { return QuickPointStatsblnLclVisible(i, j); }
    void setPointStatsblnLclVisible(Long i, Long j, bool v) { QuickPointStatsblnLclVisible(i, j) = v; }
    bool PointStatsblnCentreVisible(Long i, Long j) const { return QuickPointStatsblnCentreVisible(i, j); }
    void setPointStatsblnCentreVisible(Long i, Long j, bool v) { QuickPointStatsblnCentreVisible(i, j) = v; }
    // Checks i against 1 to 50 and not against the number of texts in use, so an unused text reads
    // as whatever was last stored there.
    const std::string& GraphTextStr(Long i) const { return fixed().GraphTextStr[i]; }
    void setGraphTextStr(Long i, std::string v) { fixedForWrite().GraphTextStr[i] = std::move(v); }
    // The font name, size, four style flags and colour of a text lie in seven separate arrays
    // under the same index. Moving or deleting a text means shifting all seven as well as
    // GraphTextStr, or a text ends up with another one's look.
    const std::string& GraphTextIndividual_FName(Long i) const { return fixed().GraphTextIndividual_FName[i]; }
    void setGraphTextIndividual_FName(Long i, std::string v) {
        fixedForWrite().GraphTextIndividual_FName[i] = std::move(v);
    }
    Single GraphTextIndividual_FSize(Long i) const { return fixed().GraphTextIndividual_FSize[i]; }
    void setGraphTextIndividual_FSize(Long i, Single v) { fixedForWrite().GraphTextIndividual_FSize[i] = v; }
    bool GraphTextIndividual_FBold(Long i) const { return fixed().GraphTextIndividual_FBold[i]; }
    void setGraphTextIndividual_FBold(Long i, bool v) { fixedForWrite().GraphTextIndividual_FBold[i] = v; }
    bool GraphTextIndividual_FItalic(Long i) const { return fixed().GraphTextIndividual_FItalic[i]; }
    void setGraphTextIndividual_FItalic(Long i, bool v) { fixedForWrite().GraphTextIndividual_FItalic[i] = v; }
    bool GraphTextIndividual_FUnder(Long i) const { return fixed().GraphTextIndividual_FUnder[i]; }
    void setGraphTextIndividual_FUnder(Long i, bool v) { fixedForWrite().GraphTextIndividual_FUnder[i] = v; }
    bool GraphTextIndividual_FStrike(Long i) const { return fixed().GraphTextIndividual_FStrike[i]; }
    void setGraphTextIndividual_FStrike(Long i, bool v) { fixedForWrite().GraphTextIndividual_FStrike[i] = v; }
    Long GraphTextIndividual_Col(Long i) const { return fixed().GraphTextIndividual_Col[i]; }
    void setGraphTextIndividual_Col(Long i, Long v) { fixedForWrite().GraphTextIndividual_Col[i] = v; }
    // Independent of sngUppTol: setting the number leaves this flag as it was. A tolerance of 0
    // and no tolerance can only be told apart here.
    bool blnUppTolSet(Long i) const { return fixed().blnUppTolSet[i]; }
    void setblnUppTolSet(Long i, bool v) { fixedForWrite().blnUppTolSet[i] = v; }
    bool blnLowTolSet(Long i) const { return fixed().blnLowTolSet[i]; }
    void setblnLowTolSet(Long i, bool v) { fixedForWrite().blnLowTolSet[i] = v; }
    Single sngUppTol(Long i) const { return fixed().sngUppTol[i]; }
    void setsngUppTol(Long i, Single v) { fixedForWrite().sngUppTol[i] = v; }
    Single sngLowTol(Long i) const { return fixed().sngLowTol[i]; }
    void setsngLowTol(Long i, Single v) { fixedForWrite().sngLowTol[i] = v; }
    Long lngUppTolColour(Long i) const { return fixed().lngUppTolColour[i]; }
    void setlngUppTolColour(Long i, Long v) { fixedForWrite().lngUppTolColour[i] = v; }
    Long lngLowTolColour(Long i) const { return fixed().lngLowTolColour[i]; }
    void setlngLowTolColour(Long i, Long v) { fixedForWrite().lngLowTolColour[i] = v; }
    Integer intTolUntilHaxL(Long i) const { return fixed().intTolUntilHaxL[i]; }
    void setintTolUntilHaxL(Long i, Integer v) { fixedForWrite().intTolUntilHaxL[i] = v; }
    // Reference lines take the line group first and the segment second.
    Integer intRefLineSegmentUntilHaxL(Long i, Long j) const { return fixed().intRefLineSegmentUntilHaxL(i, j); }
    void setintRefLineSegmentUntilHaxL(Long i, Long j, Integer v) {
        fixedForWrite().intRefLineSegmentUntilHaxL(i, j) = v;
    }
    Long lngRefLineColour(Long i, Long j) const { return fixed().lngRefLineColour(i, j); }
    void setlngRefLineColour(Long i, Long j, Long v) { fixedForWrite().lngRefLineColour(i, j) = v; }
    // End and start values are stored separately for each segment. Nothing here makes a segment
    // start where the one before it ended, so a caller that wants a joined line has to write both.
    Single sngRefLineValueAtEndOfSegment(Long i, Long j) const { return fixed().sngRefLineValueAtEndOfSegment(i, j); }
    void setsngRefLineValueAtEndOfSegment(Long i, Long j, Single v) {
        fixedForWrite().sngRefLineValueAtEndOfSegment(i, j) = v;
    }
    Single sngRefLineValueAtStartOfSegment(Long i, Long j) const {
        return fixed().sngRefLineValueAtStartOfSegment(i, j);
    }
    void setsngRefLineValueAtStartOfSegment(Long i, Long j, Single v) {
        fixedForWrite().sngRefLineValueAtStartOfSegment(i, j) = v;
    }
    bool blnSegmentUsed(Long i, Long j) const { return fixed().blnSegmentUsed(i, j); }
    void setblnSegmentUsed(Long i, Long j, bool v) { fixedForWrite().blnSegmentUsed(i, j) = v; }
    const std::string& strRefLineText(Long i) const { return fixed().strRefLineText[i]; }
    void setstrRefLineText(Long i, std::string v) { fixedForWrite().strRefLineText[i] = std::move(v); }
    Integer intRefLineGroupGType(Long i) const { return fixed().intRefLineGroupGType[i]; }
    void setintRefLineGroupGType(Long i, Integer v) { fixedForWrite().intRefLineGroupGType[i] = v; }
    // Not derived from blnSegmentUsed, and setblnSegmentUsed does not update it; code that adds or
    // removes a segment must keep the two in step.
    Integer intNumberSegments1Based(Long i) const { return fixed().intNumberSegments1Based[i]; }
    void setintNumberSegments1Based(Long i, Integer v) { fixedForWrite().intNumberSegments1Based[i] = v; }
    Single ToLineX(Long i) const { return fixed().ToLineX[i]; }
    void setToLineX(Long i, Single v) { fixedForWrite().ToLineX[i] = v; }
    Single ToLineY(Long i) const { return fixed().ToLineY[i]; }
    void setToLineY(Long i, Single v) { fixedForWrite().ToLineY[i] = v; }
    Single GTextX(Long i) const { return fixed().GTextX[i]; }
    void setGTextX(Long i, Single v) { fixedForWrite().GTextX[i] = v; }
    Single GTextY(Long i) const { return fixed().GTextY[i]; }
    void setGTextY(Long i, Single v) { fixedForWrite().GTextY[i] = v; }
    Integer GTextGType(Long i) const { return fixed().GTextGType[i]; }
    void setGTextGType(Long i, Integer v) { fixedForWrite().GTextGType[i] = v; }
    Integer Split(Long i) const { return fixed().Split[i]; }
    void setSplit(Long i, Integer v) { fixedForWrite().Split[i] = v; }
    bool SplitRun(Long i) const { return fixed().SplitRun[i]; }
    // Takes a bool, so an Integer flag from the working chart is converted on the way in, and any
    // number other than 0 is stored as true.
    void setSplitRun(Long i, bool v) { fixedForWrite().SplitRun[i] = v; }
    bool SplitNone(Long i) const { return fixed().SplitNone[i]; }
    void setSplitNone(Long i, bool v) { fixedForWrite().SplitNone[i] = v; }
    bool NewXV(Long i) const { return fixed().NewXV[i]; }
    void setNewXV(Long i, bool v) { fixedForWrite().NewXV[i] = v; }
    Integer DecPl(Long i) const { return fixed().DecPl[i]; }
    void setDecPl(Long i, Integer v) { fixedForWrite().DecPl[i] = v; }
    Single Mr(Long i) const { return fixed().Mr[i]; }
    void setMr(Long i, Single v) { fixedForWrite().Mr[i] = v; }
    Single mx(Long i) const { return fixed().mx[i]; }
    void setmx(Long i, Single v) { fixedForWrite().mx[i] = v; }
    // Belongs to the fixed arrays, so its bounds stay the same when the number of points changes,
    // unlike PointStatsUcl, which grows and shrinks with them.
    Single Ucl(Long i, Long j) const { return fixed().Ucl(i, j); }
    void setUcl(Long i, Long j, Single v) { fixedForWrite().Ucl(i, j) = v; }
    Single Lcl(Long i, Long j) const { return fixed().Lcl(i, j); }
    void setLcl(Long i, Long j, Single v) { fixedForWrite().Lcl(i, j) = v; }
    Single LTGrad(Long i) const { return fixed().LTGrad[i]; }
    void setLTGrad(Long i, Single v) { fixedForWrite().LTGrad[i] = v; }
    Single hBar(Long i) const { return fixed().hBar[i]; }
    void sethBar(Long i, Single v) { fixedForWrite().hBar[i] = v; }
    bool blnTrend(Long i) const { return fixed().blnTrend[i]; }
    void setblnTrend(Long i, bool v) { fixedForWrite().blnTrend[i] = v; }
    Single Maxx(Long i) const { return fixed().Maxx[i]; }
    void setMaxx(Long i, Single v) { fixedForWrite().Maxx[i] = v; }
    Single Minx(Long i) const { return fixed().Minx[i]; }
    void setMinx(Long i, Single v) { fixedForWrite().Minx[i] = v; }
    Single AMaxx(Long i) const { return fixed().AMaxx[i]; }
    void setAMaxx(Long i, Single v) { fixedForWrite().AMaxx[i] = v; }
    Single AMinx(Long i) const { return fixed().AMinx[i]; }
    void setAMinx(Long i, Single v) { fixedForWrite().AMinx[i] = v; }
    Single Llim(Long i) const { return fixed().Llim[i]; }
    // Stores the number only. blnLLimAuto keeps its state, so switching to a limit set by hand
    // takes a second call.
    void setLlim(Long i, Single v) { fixedForWrite().Llim[i] = v; }
    Single Ulim(Long i) const { return fixed().Ulim[i]; }
    void setUlim(Long i, Single v) { fixedForWrite().Ulim[i] = v; }
    Single Rstp(Long i) const { return fixed().Rstp[i]; }
    void setRstp(Long i, Single v) { fixedForWrite().Rstp[i] = v; }
    Single Rtim(Long i) const { return fixed().Rtim[i]; }
    void setRtim(Long i, Single v) { fixedForWrite().Rtim[i] = v; }
    Single Rtim1(Long i) const { return fixed().Rtim1[i]; }
    void setRtim1(Long i, Single v) { fixedForWrite().Rtim1[i] = v; }
    Single Pr(Long i) const { return fixed().Pr[i]; }
    void setPr(Long i, Single v) { fixedForWrite().Pr[i] = v; }
    Single pt(Long i) const { return fixed().pt[i]; }
    void setpt(Long i, Single v) { fixedForWrite().pt[i] = v; }
    bool blnULimAuto(Long i) const { return fixed().blnULimAuto[i]; }
    void setblnULimAuto(Long i, bool v) { fixedForWrite().blnULimAuto[i] = v; }
    bool blnLLimAuto(Long i) const { return fixed().blnLLimAuto[i]; }
    void setblnLLimAuto(Long i, bool v) { fixedForWrite().blnLLimAuto[i] = v; }
    // Stored apart from Ucl: writing either leaves the other alone, and no recalculation starts
    // from here.
    Single ManualUcl(Long i) const { return fixed().ManualUcl[i]; }
    void setManualUcl(Long i, Single v) { fixedForWrite().ManualUcl[i] = v; }
    Single ManualMx(Long i) const { return fixed().ManualMx[i]; }
    void setManualMx(Long i, Single v) { fixedForWrite().ManualMx[i] = v; }
    Single ManualLcl(Long i) const { return fixed().ManualLcl[i]; }
    void setManualLcl(Long i, Single v) { fixedForWrite().ManualLcl[i] = v; }
    bool blnUCLForced100(Long i) const { return fixed().blnUCLForced100[i]; }
    void setblnUCLForced100(Long i, bool v) { fixedForWrite().blnUCLForced100[i] = v; }
    bool blnLCLForcedZero(Long i) const { return fixed().blnLCLForcedZero[i]; }
    void setblnLCLForcedZero(Long i, bool v) { fixedForWrite().blnLCLForcedZero[i] = v; }
    const std::string& ParetoNames(Long i) const { return fixed().ParetoNames[i]; }
    void setParetoNames(Long i, std::string v) { fixedForWrite().ParetoNames[i] = std::move(v); }
    const std::string& ParetoAbbr(Long i) const { return fixed().ParetoAbbr[i]; }
    void setParetoAbbr(Long i, std::string v) { fixedForWrite().ParetoAbbr[i] = std::move(v); }
    const std::string& ExDataChartFields(Long i) const { return fixed().ExDataChartFields[i]; }
    void setExDataChartFields(Long i, std::string v) { fixedForWrite().ExDataChartFields[i] = std::move(v); }
    const std::string& ExDataQuestionFields(Long i) const { return fixed().ExDataQuestionFields[i]; }
    void setExDataQuestionFields(Long i, std::string v) { fixedForWrite().ExDataQuestionFields[i] = std::move(v); }
    const std::string& ExDataCommentsFields(Long i) const { return fixed().ExDataCommentsFields[i]; }
    void setExDataCommentsFields(Long i, std::string v) { fixedForWrite().ExDataCommentsFields[i] = std::move(v); }
    const std::string& ExDataLogFields(Long i) const { return fixed().ExDataLogFields[i]; }
    void setExDataLogFields(Long i, std::string v) { fixedForWrite().ExDataLogFields[i] = std::move(v); }
    // Reads the dynamic QuickComments, so the valid range follows the last ReDimensionArrays; the
    // returned reference should not be held across that call.
    const std::string& Comments(Long i) const { return QuickComments[i]; }
    void setComments(Long i, std::string v) { QuickComments[i] = std::move(v); }
    const std::string& LogNos(Long i) const { return QuickLogNos[i]; }
    void setLogNos(Long i, std::string v) { QuickLogNos[i] = std::move(v); }

    // Sizes the dynamic arrays for CType, TNVal, NSam and ParetoNumber, keeping the
    // elements that still fit (chart_arrays.cpp).
    void ReDimensionArrays();

    // The fixed arrays as a whole, for the copy between the working chart and the slot.
    const clsVGFileArrays& fixed() const { return fixed_.get(); }
    // Public so that a copy can fill the arrays in one go. Calling it is enough to allocate them,
    // even if nothing is assigned afterwards, and it cannot be called on a const slot.
    clsVGFileArrays& fixedForWrite() { return fixed_.getForWrite(); }

    // Covers the inherited scalars and every field, including both dates and blnHoldsChart, so
    // equal data alone does not make two slots equal.
    bool operator==(const clsVGFile&) const = default;

private:
    // Its own copy operations are what let this class do without any: the implicit ones copy the
    // arrays deeply.
    clsVGFileFixedStore fixed_;
};

}  // namespace vg
