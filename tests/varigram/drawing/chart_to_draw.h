// A chart ready to be drawn: values, labels, titles, fonts of a plain size and a fresh scale.
#pragma once

#include <string>
#include <vector>

#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/recalculate.h"

namespace vg::testing {

// Labels are the prefix and the point's number from 1; the title and the axis titles are set,
// every font is arial (title 12, axis titles 10, the rest 8.25 points).
inline WorkingChart readyToDraw(WorkingChart c, const std::string& labelPrefix, const std::string& title) {
    for (Long i = 0; i <= c.GVMax; ++i) c.HAxL[i] = labelPrefix + std::to_string(i + 1);
    c.Title[0] = title;
    c.Title[1] = "Ranges";
    c.VAxis[0] = "Length";
    c.VAxis[1] = "Range";
    c.HAxisTitle = "Sample";
    c.TitleFName = c.VAxisFName = c.HAxisFName = c.HAxLFName = c.LAxisFName = c.StatsFName = c.GTextFName =
        c.ReferenceFName = "arial";
    c.TitleFSize = 12;
    c.VAxisFSize = c.HAxisFSize = 10;
    c.HAxlFSize = c.LAxisFSize = c.StatsFSize = c.GTextFSize = c.ReferenceFSize = 8.25f;
    for (Integer g = 0; g <= 1; ++g) c.blnMaxScaleValueAuto[g] = c.blnMinScaleValueAuto[g] = false;
    RecalculateWithAutoScales(c, kRecalcFreshScale + kRecalcLimits);
    c.GType = 0;
    return c;
}

inline WorkingChart chartToDraw(Integer type, const std::vector<Single>& values, const std::string& labelPrefix,
                                const std::string& title) {
    return readyToDraw(makeChart(type, values), labelPrefix, title);
}

}  // namespace vg::testing
