// Writing the header in the oldest layout, with the reduced values older readers know.
#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "varigram/chartfile/chart_file_steps.h"
#include "varigram/model/chart_arrays.h"

namespace vg::chartfile_detail {

namespace {

// 10 to the power pt(k), formed as the number that the text "1e" and pt(k) make.
Single scaleFactor(const WorkingChart& c, int part) { return CSng(Val("1e" + FileNumberText(c.pt[part]))); }

std::string scaled(Single value, Single factor) {
    const Single product = value * factor;
    if (!std::isfinite(product)) raiseError(errnum::kOverflow);
    return SingleField(product);
}

bool allScalesAuto(const WorkingChart& c) {
    return c.blnMinScaleValueAuto[0] && c.blnMaxScaleValueAuto[0] && c.blnMinScaleValueAuto[1] &&
           c.blnMaxScaleValueAuto[1];
}

}  // namespace

void WriteHeader(ChartWriter& w) {
    w.step = "the header";
    WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;
    const bool subgroup = c.CType == kSubgroup;
    c.GVMax = subgroup ? c.NSam : c.TNVal;

    // Linear-trend and cusum charts look like run charts to older readers; their blocks
    // restore the type.
    const Integer storedType = (c.CType == kLinearTrend || c.CType == kCusum) ? Integer{0} : c.CType;
    const Integer storedLabelType = c.HAxLNew != 0 ? Integer{5} : c.HAxLT;
    const Single factor0 = scaleFactor(c, 0);
    out.values({IntField(storedType), scaled(c.sngMinScaleValue[0], factor0), scaled(c.sngMaxScaleValue[0], factor0),
                IntField(storedLabelType), IntField(c.HAxlV), IntField(c.TNVal), IntField(c.MedFlag),
                IntField(allScalesAuto(c) ? kTrue : kFalse)});
    if (subgroup) {
        const Single factor1 = scaleFactor(c, 1);
        out.values({scaled(c.sngMinScaleValue[1], factor1), scaled(c.sngMaxScaleValue[1], factor1), IntField(c.NSam)});
    }

    Long lastData = c.TNVal;
    if (subgroup && SubGroupSize(c) > 10) lastData = (Long(c.NSam) + 1) * 10 - 1;
    const bool secondColumn = isPOrU(c.CType);
    for (Long i = 0; i <= lastData; ++i) {
        out.values({SingleField(c.XData[i]), IntField(c.XDataI[i])});
        if (secondColumn) out.values({SingleField(c.RData[i])});
    }
    for (Long i = 0; i <= c.GVMax; ++i) out.raw(c.HAxL[i]);
    if (subgroup) {
        out.raw(c.Title[1]);
        out.raw(c.VAxis[1]);
    }
    out.raw(c.Title[0]);
    out.raw(c.VAxis[0]);
    out.raw(c.HAxisTitle);

    // The last seven splits for older readers; block " splitinfo " holds them all.
    const Integer n = std::clamp<Integer>(c.SplitP, 0, 7);
    out.values({IntField(n)});
    for (Integer j = c.SplitP - n + 1; j <= c.SplitP; ++j)
        out.values({IntField(c.Split[j]), IntField(c.SplitRun[j - 1])});
}

}  // namespace vg::chartfile_detail
