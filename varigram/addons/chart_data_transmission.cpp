// The axis labels, the data arrays and the Pareto categories: the groups that go on past a
// failing member, and pass their arrays whole to an object that takes them so.
#include <algorithm>
#include <string>

#include "platform/components/value_array.h"
#include "runtime/conversions.h"
#include "varigram/addons/chart_transmission.h"
#include "varigram/addons/member_transfer.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/point_values.h"
#include "varigram/model/reference_lines.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/number_of_data.h"

namespace vg {

namespace {

constexpr auto kGoOn = MemberTransfer::OnFailure::goOn;
constexpr Long kParetoStart = 500;

bool keepsPlottedValues(Integer type) {
    return type == chart_type::kP || type == chart_type::kU || type == chart_type::kCusum;
}

// The last index of the second data series: two entries per sub-group on a sub-group chart.
Long lastSecondSeriesIndex(const WorkingChart& c) {
    return c.CType == kSubGroupChartType ? 2 * Long(c.NSam) + 1 : Long(c.TNVal);
}

// The label a point gets after the last one holding a value: 1 + the last point whose presence
// flag is set (PGVI on p and u charts, RDataI on sub-group charts, XDataI otherwise), 0 for none.
Integer nextBlankLabel(const WorkingChart& c) {
    const bool ratio = c.CType == chart_type::kP || c.CType == chart_type::kU;
    for (Long i = c.GVMax; i >= 0; --i) {
        const Integer flag = ratio ? c.PGVI[i] : c.CType == kSubGroupChartType ? c.RDataI[i] : c.XDataI[i];
        if (flag != 0) return static_cast<Integer>(i + 1);
    }
    return 0;
}

// The elements first to last of an array, sent to the object whole (as quickMember, the whole
// array) or element by element (as member), and read back the same way.
struct ArrayPart {
    const char* member;
    const char* quickMember;
    Long first = 0;
    Long last = 0;
};
template <class T>
void sendArray(MemberTransfer& t, bool whole, const ArrayPart& part, const BoundedArray<T>& array) {
    if (whole)
        t.put(part.quickMember, ValueArray::Of(array));
    else
        for (Long i = part.first; i <= part.last; ++i) t.putElement(part.member, i, array);
}
template <class T>
void readArray(MemberTransfer& t, bool whole, const ArrayPart& part, BoundedArray<T>& array) {
    if (whole)
        CopyWholeArray(t.read(part.quickMember), array, part.first, part.last);
    else
        for (Long i = part.first; i <= part.last; ++i) t.takeElement(part.member, i, array);
}

// The data group's arrays in the order they travel, each handed to visit(member, quickMember,
// array, last): member names it element by element, quickMember whole, and last is the last
// index that travels.
template <class Visit>
void forEachDataArray(WorkingChart& c, Visit&& visit) {
    const Long lastValue = c.TNVal, lastPoint = LastChartPoint(c), lastSecond = lastSecondSeriesIndex(c);
    visit("XData", "QuickXdata", c.XData, lastValue);
    visit("XDataI", "QuickXdataI", c.XDataI, lastValue);
    visit("RData", "QuickRdata", c.RData, lastSecond);
    visit("RDataI", "QuickRdataI", c.RDataI, lastPoint);
    if (keepsPlottedValues(c.CType)) {
        visit("GV", "QuickGV", c.GV, lastPoint);
        visit("PGVI", "QuickPGVI", c.PGVI, lastPoint);
    }
    if (c.CType == kSubGroupChartType) visit("GR", "QuickGR", c.GR, lastPoint);
}

// Reading the data group's arrays back, whole or element by element, over the chart's ranges.
void readDataArrays(WorkingChart& c, MemberTransfer& t, bool whole) {
    forEachDataArray(c, [&t, whole](const char* member, const char* quickMember, auto& array, Long last) {
        readArray(t, whole, {member, quickMember, 0, last}, array);
    });
}

// What each point derives from the values read back. A cusum point derives the running sums from
// itself to the end, so point after point would give the same sums as one pass from the first:
// that one pass is made.
void derivePointValues(WorkingChart& c, MemberTransfer& t) {
    if (c.CType == chart_type::kCusum) {
        t.step([&] { DerivePointValues(c, 0); });
        return;
    }
    const Long lastPoint = LastChartPoint(c);
    for (Long i = 0; i <= lastPoint; ++i) t.step([&] { DerivePointValues(c, static_cast<Integer>(i)); });
}

// The most categories whose counts fit a Pareto chart of values 0 to TNVal: such a chart holds
// at most 4500 / ParetoNumber points, and 500 at the most (MaximumNumberOfPoints).
Integer mostCategoriesFor(Integer TNVal) {
    const Long points = Long(TNVal) + 1;
    if (points > kParetoStart) return 0;
    return static_cast<Integer>(std::min<Long>(kMostParetoCategories, 4500 / std::max<Long>(points, 1)));
}

// The Pareto counts of every point: category cat of point p at 500 + p * ParetoNumber + cat - 1.
Long lastParetoCount(const WorkingChart& c) { return kParetoStart + (Long(c.TNVal) + 1) * c.ParetoNumber - 1; }

}  // namespace

bool PassesArraysWhole(ComponentObject& object) {
    bool whole = false;
    ResumeNext().step([&] { whole = ValueAs<bool>(object.get("QuickDataTransmit")); });
    return whole;
}

// ---- Labels ----------------------------------------------------------------------------------

void SendHAxisLabels(WorkingChart& c, ComponentObject& object, GridSelection selection) {
    const bool whole = PassesArraysWhole(object);
    MemberTransfer t(object, kGoOn);
    c.GVMax = LastChartPoint(c);
    t.put("GVMax", c.GVMax);
    sendArray(t, whole, {"HAxL", "QuickHaxL", 0, c.GVMax}, c.HAxL);
    t.put("HAxLT", c.HAxLT);
    t.put("HAxlV", c.HAxlV);
    for (Integer i = 1; i <= 10; ++i) t.put("HAxlD", i, c.HAxlD[i]);
    t.put("HAxLNew", c.HAxLNew);
    t.put("Omissions", c.Omissions);
    if (selection.first > selection.last) std::swap(selection.first, selection.last);
    t.put("HaxlSelectionFrom", static_cast<Integer>(selection.first));
    t.put("HaxlSelectionTo", static_cast<Integer>(selection.last));
    t.step([&] { MakeHAxisLabels(c, 0, true); });
    t.put("NextHaxl", c.NextHaxl);
    t.put("NextBlankHaxl", nextBlankLabel(c));
}

void ReadHAxisLabels(WorkingChart& c, ComponentObject& object) {
    const bool whole = PassesArraysWhole(object);
    MemberTransfer t(object, kGoOn);
    c.GVMax = LastChartPoint(c);
    readArray(t, whole, {"HAxL", "QuickHaxL", 0, c.GVMax}, c.HAxL);
    t.take("HAxLT", c.HAxLT);
    t.take("HAxlV", c.HAxlV);
    for (Integer i = 1; i <= 10; ++i) t.take("HAxlD", i, c.HAxlD[i]);
    t.take("HAxLNew", c.HAxLNew);
    // The omissions keep their fixed length: the text is cut, or padded with blanks.
    std::string omissions;
    if (t.take("Omissions", omissions)) {
        omissions.resize(c.Omissions.size(), ' ');
        c.Omissions = omissions;
    }
}

// ---- Data ------------------------------------------------------------------------------------

void SendChartData(WorkingChart& c, ComponentObject& object) {
    const bool whole = PassesArraysWhole(object);
    MemberTransfer t(object, kGoOn);
    t.put("IsDataIn", toFlag(CheckSplits(c)));
    t.put("CType", c.CType);
    t.put("TNVal", c.TNVal);
    c.GVMax = LastChartPoint(c);
    t.put("GVMax", c.GVMax);
    t.step([&] { t.object().set("SubGroupSampeSize", Value(SentSubGroupSize(c))); });
    t.put("NSam", c.NSam);

    // The whole arrays, or the elements up to the last that travels.
    forEachDataArray(c, [&t, whole](const char* member, const char* quickMember, const auto& array, Long last) {
        sendArray(t, whole, {member, quickMember, 0, last}, array);
    });
    t.put("blnCallValueStatAfterwards", true);
}

void ReadChartData(WorkingChart& c, ComponentObject& object) {
    const bool whole = PassesArraysWhole(object);
    MemberTransfer t(object, kGoOn);
    bool derive = false;
    t.take("blnCallValueStatAfterwards", derive);
    if (t.take("CType", c.CType) && c.CType == chart_type::kLinearTrend) {
        ShowMessageBox(kAddOnNeedsUpdatingMessage, kBoxExclamation);
        c.CType = chart_type::kSingleMeasurements;
    }
    // The number of sub-groups on a sub-group chart (whose size stays), of values on any other.
    t.step([&] {
        const Integer last = ValueAs<Integer>(t.object().get(c.CType == kSubGroupChartType ? "NSam" : "TNVal"));
        ChangeNumberOfData(c, CInt(double(last) + 1));
    });
    ResizeChartArrays(c);
    c.GVMax = LastChartPoint(c);
    readDataArrays(c, t, whole);
    if (derive) derivePointValues(c, t);
}

// ---- Pareto ----------------------------------------------------------------------------------

void SendParetoData(const WorkingChart& c, ComponentObject& object) {
    const bool whole = PassesArraysWhole(object);
    MemberTransfer t(object, kGoOn);
    t.put("ParetoNumber", c.ParetoNumber);
    if (c.ParetoNumber < 1) return;
    for (Integer i = 1; i <= c.ParetoNumber; ++i) {
        t.put("ParetoNames", i, c.ParetoNames[i]);
        t.put("ParetoAbbr", i, c.ParetoAbbr[i]);
    }
    t.put("HideX", c.HideX);
    sendArray(t, whole, {"XData", "QuickXdata", kParetoStart, lastParetoCount(c)}, c.XData);
    // The value of each point always travels on its own.
    for (Long p = 0; p <= c.TNVal; ++p) t.putElement("XDataI", kParetoStart + p, c.XDataI);
}

void ReadParetoData(WorkingChart& c, ComponentObject& object) {
    const bool whole = PassesArraysWhole(object);
    MemberTransfer t(object, kGoOn);
    Integer paretoNumber = c.ParetoNumber;
    t.take("ParetoNumber", paretoNumber);
    if (paretoNumber != c.ParetoNumber) {
        // The counts of every point must fit the chart with that many categories.
        CheckReceivedCount("ParetoNumber", paretoNumber, 0, mostCategoriesFor(c.TNVal));
        c.ParetoNumber = paretoNumber;
        ResizeChartArrays(c);
    }
    if (c.ParetoNumber <= 0) return;
    for (Integer i = 1; i <= c.ParetoNumber; ++i) {
        t.take("ParetoNames", i, c.ParetoNames[i]);
        t.take("ParetoAbbr", i, c.ParetoAbbr[i]);
    }
    t.take("HideX", c.HideX);
    readArray(t, whole, {"XData", "QuickXdata", kParetoStart, lastParetoCount(c)}, c.XData);
    for (Long p = 0; p <= c.TNVal; ++p) t.takeElement("XDataI", kParetoStart + p, c.XDataI);
}

}  // namespace vg
