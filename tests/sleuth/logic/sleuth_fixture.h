// Charts for the diagnosis: a data object filled as the program fills it for a chart of one
// split with level lines, the records a test reads, and a settings store of the test's own.
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/value_array.h"
#include "platform/settings/user_settings.h"
#include "sleuth/logic/diagnosis_chart.h"
#include "sleuth/logic/diagnosis_report.h"
#include "sleuth/logic/sleuth_show.h"

namespace vg::sleuth::testing {

inline const Single kMissing = std::numeric_limits<Single>::quiet_NaN();

struct Lines {
    Single ucl, centre, lcl;
};

// Every test starts from empty settings and a fixed clock.
struct FreshSettings {
    FreshSettings() {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        SetDiagnosisClock([] { return std::string("18/12/2026 09:30:00"); });
    }
};

// A chart whose data part has the values (kMissing: no value) and level lines in one split.
class ChartObject {
public:
    explicit ChartObject(const std::vector<Single>& values, Lines data = {13, 10, 7}, Lines range = {5, 2, 0},
                         Integer type = kSingleMeasurements)
        : object(SleuthContract({})) {
        const Long n = Long(values.size());
        object.CType = type;
        object.TNVal = static_cast<Integer>(n - 1);
        object.NSam = object.TNVal;
        object.GVMax = object.TNVal;
        object.IsDataIn = true;
        object.Splitp = 1;
        object.Split[0] = 0;
        object.Split[1] = static_cast<Integer>(n);
        object.Mx[1] = data.centre;
        object.Mr[1] = range.centre;
        object.Ucl(1, 0) = data.ucl;
        object.Lcl(1, 0) = data.lcl;
        object.Ucl(1, 1) = range.ucl;
        object.Lcl(1, 1) = range.lcl;
        ValueArray labels(ValueType::vbString, 0, n), x(ValueType::vbSingle, 0, n), xi(ValueType::vbInteger, 0, n),
            r(ValueType::vbSingle, 0, n), ri(ValueType::vbInteger, 0, n);
        for (Long i = 0; i < n; ++i) {
            labels.set(i, Value(std::to_string(i + 1)));
            const bool present = !std::isnan(values[std::size_t(i)]);
            x.set(i, Value(present ? values[std::size_t(i)] : Single(0)));
            xi.set(i, Value(Integer(present ? -1 : 0)));
            if (i + 1 < n) {
                const bool both = present && !std::isnan(values[std::size_t(i + 1)]);
                r.set(i,
                      Value(both ? Single(std::fabs(values[std::size_t(i + 1)] - values[std::size_t(i)])) : Single(0)));
                ri.set(i, Value(Integer(both ? -1 : 0)));
            }
        }
        object.HAxL = Value(labels);
        object.XData = Value(x);
        object.XDataI = Value(xi);
        object.RData = Value(r);
        object.RDataI = Value(ri);
        setLines(n, data, range);
    }

    // The lines of every place, for both parts.
    void setLines(Long n, Lines data, Lines range) {
        ValueArray ucl(ValueType::vbSingle, 0, n, 0, 1), centre(ValueType::vbSingle, 0, n, 0, 1),
            lcl(ValueType::vbSingle, 0, n, 0, 1), shown(ValueType::vbBoolean, 0, n, 0, 1);
        for (Long i = 0; i <= n; ++i) {
            ucl.set(i, 0, Value(data.ucl));
            centre.set(i, 0, Value(data.centre));
            lcl.set(i, 0, Value(data.lcl));
            ucl.set(i, 1, Value(range.ucl));
            centre.set(i, 1, Value(range.centre));
            lcl.set(i, 1, Value(range.lcl));
            shown.set(i, 0, Value(true));
            shown.set(i, 1, Value(true));
        }
        object.PointStatsUcl = Value(ucl);
        object.PointStatsCentre = Value(centre);
        object.PointStatsLcl = Value(lcl);
        object.PointStatsblnUclVisible = Value(shown);
        object.PointStatsblnCentreVisible = Value(shown);
        object.PointStatsblnLclVisible = Value(shown);
    }

    AddOnDataObject object;
};

// The records of values at places 0, 1, ... with the same lines (kMissing: Present 0).
inline DiagnosisPoints Records(const std::vector<Single>& values, Lines lines = {13, 10, 7}) {
    DiagnosisPoints points;
    for (std::size_t i = 0; i < values.size(); ++i) {
        DiagnosisPoint p;
        const bool present = !std::isnan(values[i]);
        p.Value = present ? values[i] : Single(0);
        p.Present = present ? -1 : 0;
        p.Place = Long(i);
        p.UclLine = lines.ucl;
        p.CentreLine = lines.centre;
        p.LclLine = lines.lcl;
        p.UclVisible = p.LclVisible = p.CentreVisible = true;
        points.push_back(p);
    }
    return points;
}

}  // namespace vg::sleuth::testing
