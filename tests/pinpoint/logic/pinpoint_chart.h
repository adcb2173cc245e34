// Charts as the symbols add-on receives them: a data object filled as the program fills it, with
// every point's own centre line and limits on both chart parts.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "pinpoint/logic/dashboard_colours.h"
#include "pinpoint/logic/pinpoint_show.h"
#include "platform/components/value_array.h"
#include "platform/settings/user_settings.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_messages.h"

namespace vg::pinpoint::testing {

// NaN is unequal even to itself, so test for this marker with std::isnan and not with ==.
inline const Single kNone = std::nanf("");

// The lines of one chart part. Left at its defaults, it puts all three lines at 0 and shows them.
struct Lines {
    Single centre = 0, upper = 0, lower = 0;
    bool centreShown = true, upperShown = true, lowerShown = true;
};

// A single-measurements chart of the values (kNone: no value) in one split, with the same lines
// at every point of the data part and of the moving-range part; every symbol and colour unset.
inline std::unique_ptr<AddOnDataObject> singleChart(const std::vector<Single>& values, const Lines& data,
                                                    const Lines& ranges = {}) {
    auto d = std::make_unique<AddOnDataObject>(AddOnContract{kPinpointName, "", "", ShowPinpoint});
    // Array bounds are inclusive: five values give last = 4. The split then starts at 0 and its
    // end mark is 5, one past the last point.
    const Long last = Long(values.size()) - 1;
    d->CType = -1;
    d->IsDataIn = true;
    d->GVMax = Integer(last);
    d->Splitp = 1;
    d->Split[0] = 0;
    d->Split[1] = Integer(last + 1);
    ValueArray x(ValueType::vbSingle, 0, last), xi(ValueType::vbInteger, 0, last);
    // The range arrays are as long as the data although there is one range fewer; the last slot is
    // not filled here.
    ValueArray r(ValueType::vbSingle, 0, last), ri(ValueType::vbInteger, 0, last);
    ValueArray symbols(ValueType::vbInteger, 0, last), colours(ValueType::vbLong, 0, last);
    for (Long i = 0; i <= last; ++i) {
        const bool present = !std::isnan(values[std::size_t(i)]);
        // A missing value is written as 0 with flag 0, a present one with flag -1. Only the flag
        // tells a missing value from a measured 0.
        x.set(i, Value(present ? values[std::size_t(i)] : Single(0)));
        xi.set(i, Value(Integer(present ? -1 : 0)));
        symbols.set(i, Value(Integer(-1)));
        colours.set(i, Value(Long(-1)));
        if (i == 0) continue;
        // A range belongs to the earlier point of its pair and needs both values. For 3, 5, kNone,
        // 4 slot 0 holds 2 with flag -1, while slots 1 and 2 hold 0 with flag 0: one gap costs two
        // ranges.
        const bool both = present && !std::isnan(values[std::size_t(i - 1)]);
        r.set(i - 1, Value(both ? std::fabs(values[std::size_t(i)] - values[std::size_t(i - 1)]) : Single(0)));
        ri.set(i - 1, Value(Integer(both ? -1 : 0)));
    }
    d->XData = Value(x);
    d->XDataI = Value(xi);
    d->RData = Value(r);
    d->RDataI = Value(ri);
    d->Symbol = Value(symbols);
    d->PointColour = Value(colours);
    // The first index is the point, the second the chart part: 0 for the data, 1 for the moving
    // ranges. The other arrays take over these bounds before anything is filled in.
    ValueArray centre(ValueType::vbSingle, 0, last, 0, 1), upper = centre, lower = centre;
    ValueArray centreShown(ValueType::vbBoolean, 0, last, 0, 1), upperShown = centreShown, lowerShown = centreShown;
    for (Long i = 0; i <= last; ++i)
        for (Long part = 0; part <= 1; ++part) {
            const Lines& l = part == 0 ? data : ranges;
            centre.set(i, part, Value(l.centre));
            upper.set(i, part, Value(l.upper));
            lower.set(i, part, Value(l.lower));
            centreShown.set(i, part, Value(l.centreShown));
            upperShown.set(i, part, Value(l.upperShown));
            lowerShown.set(i, part, Value(l.lowerShown));
        }
    d->PointStatsCentre = Value(centre);
    d->PointStatsUcl = Value(upper);
    d->PointStatsLcl = Value(lower);
    d->PointStatsblnCentreVisible = Value(centreShown);
    d->PointStatsblnUclVisible = Value(upperShown);
    d->PointStatsblnLclVisible = Value(lowerShown);
    return d;
}

// One entry per point, in point order. After singleChart each is -1, so any other number was set
// later.
inline std::vector<Long> symbolsOf(const AddOnDataObject& d) {
    std::vector<Long> out;
    const ValueArray& a = d.Symbol.array();
    for (Long i = a.lower(); i <= a.upper(); ++i) out.push_back(a.at(i).toLong());
    return out;
}
// Works as symbolsOf does, for the colours; -1 again means unset.
inline std::vector<Long> coloursOf(const AddOnDataObject& d) {
    std::vector<Long> out;
    const ValueArray& a = d.PointColour.array();
    for (Long i = a.lower(); i <= a.upper(); ++i) out.push_back(a.at(i).toLong());
    return out;
}

// Fresh settings for every test, and the add-on's boxes recorded and answered.
class PinpointTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installing returns the settings in force before, kept so that TearDown can put them
        // back.
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        // The handler holds this fixture's address, so TearDown has to take it out before the
        // fixture is gone.
        SetAddOnMessageBox([this](const std::string& prompt, int buttons, const std::string& title) {
            boxes.push_back({prompt, buttons, title});
            // Read when a box appears, so a test may change the answer between two calls.
            return answer;
        });
    }
    void TearDown() override {
        SetAddOnMessageBox({});
        // SetUp installs no options window; this clears one that a test may have set.
        SetOptionsWindow({});
        installUserSettings(previous_);
    }

    struct Box {
        std::string prompt;
        int buttons = 0;
        std::string title;
    };
    // Boxes in the order they were shown; empty at the start of each test, as GoogleTest builds a
    // new fixture for each.
    std::vector<Box> boxes;
    int answer = kAddOnAnswerOk;

private:
    std::shared_ptr<UserSettings> previous_;
};

// The colours of a setting never written.
inline constexpr Long kGreen = 65280, kRed = 255, kBothBadUp = 6291711;

}  // namespace vg::pinpoint::testing
