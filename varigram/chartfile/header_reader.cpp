// Reading the header that every save version has: chart type, scales, sizes, the data,
// the axis labels, the titles and the split summary.
#include <string>

#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_steps.h"
#include "varigram/model/chart_arrays.h"

namespace vg::chartfile_detail {

namespace {

bool atLeast(SaveVersion v, SaveVersion first) { return static_cast<int>(v) >= static_cast<int>(first); }

}  // namespace

void ReadHeader(ChartReader& r) {
    r.step = "the header";
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    const SaveVersion v = r.version();

    c.CType = in.intField();
    c.sngMinScaleValue[0] = in.singleField();
    c.sngMaxScaleValue[0] = in.singleField();
    c.HAxLT = knownLabelType(in.intField());
    if (atLeast(v, SaveVersion::v107)) c.HAxlV = in.intField() != 0 ? kTrue : kFalse;
    c.TNVal = checkedCount(in.intField(), 32767, "the index of the last value");
    c.MedFlag = in.intField();
    if (atLeast(v, SaveVersion::v105)) r.ctx().blnAllScalesAuto = in.intField();

    const bool subgroup = c.CType == kSubgroup;
    if (subgroup) {
        c.sngMinScaleValue[1] = in.singleField();
        c.sngMaxScaleValue[1] = in.singleField();
        c.NSam = checkedCount(in.intField(), c.TNVal, "the index of the last sub-group");
    }
    c.GVMax = subgroup ? c.NSam : c.TNVal;
    ResizeChartArrays(c);

    // A sub-group chart of more than 10 values a sub-group keeps only 10 of each here;
    // block " 11-20ss " holds the rest.
    Long lastData = c.TNVal;
    if (subgroup && SubGroupSize(c) > 10) lastData = (Long(c.NSam) + 1) * 10 - 1;
    const bool secondColumn = isPOrU(c.CType);
    for (Long i = 0; i <= lastData; ++i) {
        c.XData[i] = in.singleField();
        c.XDataI[i] = in.intField();
        if (secondColumn) c.RData[i] = in.singleField();
    }

    // Before 1.07 a numbered label type stood for the positions, whatever the lines say.
    const bool numberLabels = !atLeast(v, SaveVersion::v107) && c.HAxLT == 0;
    for (Long i = 0; i <= c.GVMax; ++i) {
        std::string label = in.rawText();
        c.HAxL[i] = numberLabels ? std::to_string(i + 1) : std::move(label);
    }
    if (subgroup) {
        c.Title[1] = in.rawText();
        c.VAxis[1] = in.rawText();
    }
    c.Title[0] = in.rawText();
    c.VAxis[0] = in.rawText();
    c.HAxisTitle = in.rawText();

    if (!atLeast(v, SaveVersion::v106t)) {
        // No split summary: one split over every point, and the old-version notice.
        r.result.oldVersionNotice = true;
        c.SplitP = 1;
        c.Split[1] = narrow(Long(c.GVMax) + 1);
        c.SplitRun[0] = 0;
        r.headerSplitCount = 1;
        return;
    }
    const Integer n = checkedCount(in.intField(), 50, "the number of splits");
    for (Integer j = 1; j <= n; ++j) {
        c.Split[j] = in.intField();
        c.SplitRun[j - 1] = v == SaveVersion::v108 ? in.intField() : Integer{0};
    }
    c.SplitP = n;
    r.headerSplitCount = n;
}

}  // namespace vg::chartfile_detail
