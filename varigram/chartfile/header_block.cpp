// The header that every save version has: chart type, scales, sizes, the data, the axis
// labels, the titles and the split summary. It is written in the oldest layout, with the
// reduced values that older readers know; the blocks after it hold the rest.
#include <algorithm>
#include <string>

#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "varigram/chartfile/chart_file_steps.h"
#include "varigram/model/chart_arrays.h"

namespace vg::chartfile_detail {

namespace {

bool atLeast(SaveVersion v, SaveVersion first) { return static_cast<int>(v) >= static_cast<int>(first); }

bool allScalesAuto(const WorkingChart& c) {
    return c.blnMinScaleValueAuto[0] && c.blnMaxScaleValueAuto[0] && c.blnMinScaleValueAuto[1] &&
           c.blnMaxScaleValueAuto[1];
}

// A scale of the chart part: written as the number times 10 to the power pt(part), formed as
// the number that the text "1e" and pt(part) make; read as it stands.
template <class IO>
void scale(IO& io, Single& value, const WorkingChart& c, int part) {
    if constexpr (IO::reading) {
        io.single(value);
    } else {
        io.single(value * CSng(Val("1e" + FileNumberText(c.pt[part]))));
    }
}

template <class IO>
void header(IO& io) {
    io.step = "the header";
    WorkingChart& c = io.c;
    const SaveVersion v = io.version();

    // Linear-trend and cusum charts look like run charts to older readers; their blocks
    // restore the type. A label type of a later kind looks like a text label type.
    Integer type = c.CType == kLinearTrend || c.CType == kCusum ? Integer{0} : c.CType;
    io.number(type);
    if constexpr (IO::reading) c.CType = type;
    scale(io, c.sngMinScaleValue[0], c, 0);
    scale(io, c.sngMaxScaleValue[0], c, 0);
    Integer labelType = c.HAxLNew != 0 ? Integer{5} : c.HAxLT;
    io.labelType(labelType);
    if constexpr (IO::reading) c.HAxLT = labelType;
    if (atLeast(v, SaveVersion::v107)) io.asFlag(c.HAxlV);
    io.count(c.TNVal, 32767, "the index of the last value");
    io.number(c.MedFlag);
    if (atLeast(v, SaveVersion::v105)) {
        Integer allAuto = allScalesAuto(c) ? kTrue : kFalse;
        io.number(allAuto);
        if constexpr (IO::reading) io.ctx().blnAllScalesAuto = allAuto;
    }
    io.endLine();

    const bool subgroup = c.CType == kSubgroup;
    if (subgroup) {
        scale(io, c.sngMinScaleValue[1], c, 1);
        scale(io, c.sngMaxScaleValue[1], c, 1);
        io.count(c.NSam, c.TNVal, "the index of the last sub-group");
        io.endLine();
    }
    c.GVMax = subgroup ? c.NSam : c.TNVal;
    if constexpr (IO::reading) ResizeChartArrays(c);

    // A sub-group chart of more than 10 values a sub-group keeps only 10 of each here; the
    // block of the values beyond ten holds the rest.
    Long lastData = c.TNVal;
    if (subgroup && SubGroupSize(c) > 10) lastData = (Long(c.NSam) + 1) * 10 - 1;
    const bool secondColumn = isPOrU(c.CType);
    for (Long i = 0; i <= lastData; ++i) {
        io.single(c.XData[i]);
        io.number(c.XDataI[i]);
        io.endLine();
        if (secondColumn) {
            io.single(c.RData[i]);
            io.endLine();
        }
    }

    // Before 1.07 a numbered label type stood for the positions, whatever the lines say.
    const bool numberLabels = !atLeast(v, SaveVersion::v107) && c.HAxLT == 0;
    for (Long i = 0; i <= c.GVMax; ++i) {
        io.rawLine(c.HAxL[i]);
        if (numberLabels) c.HAxL[i] = std::to_string(i + 1);
    }
    if (subgroup) {
        io.rawLine(c.Title[1]);
        io.rawLine(c.VAxis[1]);
    }
    io.rawLine(c.Title[0]);
    io.rawLine(c.VAxis[0]);
    io.rawLine(c.HAxisTitle);

    if (!atLeast(v, SaveVersion::v106t)) {
        // No split summary: one split over every point, and the old-version notice.
        if constexpr (IO::reading) {
            io.result.oldVersionNotice = true;
            c.SplitP = 1;
            c.Split[1] = narrow(Long(c.GVMax) + 1);
            c.SplitRun[0] = 0;
            io.headerSplitCount = 1;
        }
        return;
    }
    // The last seven splits for older readers; the split block holds them all.
    Integer n = std::clamp<Integer>(c.SplitP, 0, 7);
    io.count(n, 50, "the number of splits");
    io.endLine();
    const Integer first = IO::reading ? Integer{1} : Integer(c.SplitP - n + 1);
    for (Integer j = first; j < first + n; ++j) {
        io.number(c.Split[j]);
        if (v == SaveVersion::v108) {
            io.number(c.SplitRun[j - 1]);
        } else {
            c.SplitRun[j - 1] = 0;
        }
        io.endLine();
    }
    if constexpr (IO::reading) {
        c.SplitP = n;
        io.headerSplitCount = n;
    }
}

}  // namespace

void TransferHeader(ChartReader& io) { header(io); }
void TransferHeader(ChartWriter& io) { header(io); }

}  // namespace vg::chartfile_detail
