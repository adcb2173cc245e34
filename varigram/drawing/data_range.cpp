// What is drawn of a chart part: the splits the shown points cover, which points have a value,
// the limits of the present data, and the scale (the chart's own or one a view imposes).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

// What a recalculation depends on for its notices: the chart's type and data.
std::size_t dataFingerprint(const WorkingChart& c) {
    std::string bytes;
    auto add = [&bytes](const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(c.CType);
    add(c.TNVal);
    add(c.NSam);
    for (Long i = 0; i <= c.TNVal; ++i) {
        add(c.XData[i]);
        add(c.XDataI[i]);
    }
    // p and u charts keep their second column (sample sizes, units) there; other charts
    // keep values worked out from the data, which the recalculation itself rewrites.
    if (c.CType == chart_type::kP || c.CType == chart_type::kU) {
        for (const Single v : c.RData.items()) add(v);
    }
    return std::hash<std::string>{}(bytes);
}

// The notices that a drawing's recalculation has shown, per chart slot: each with the data it
// was shown for. The same notice on the same data is not shown again at the next drawing.
std::map<std::pair<Integer, std::string>, std::size_t>& shownNotices() {
    static std::map<std::pair<Integer, std::string>, std::size_t> notices;
    return notices;
}

// Passes the boxes of the recalculation on to the windows in force, except a notice already
// shown for this chart and these data.
class OncePerChartMessages : public MessagePort {
public:
    // The data's fingerprint is taken when the first notice comes (the recalculation leaves
    // what it rests on as it is): most drawings raise none and pay nothing for it.
    OncePerChartMessages(MessagePort& inner, Integer slot, const WorkingChart& chart)
        : inner_(inner), slot_(slot), chart_(chart) {}

    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
        if (!fingerprint_) fingerprint_ = dataFingerprint(chart_);
        auto [entry, added] = shownNotices().try_emplace({slot_, prompt}, *fingerprint_);
        if (!added && entry->second == *fingerprint_) return kAnswerOk;
        entry->second = *fingerprint_;
        return inner_.ShowMessage(prompt, buttons, title);
    }
    int ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) override {
        return inner_.ShowErrorBox(text, okAndCancel, defaultButton);
    }
    int ShowTimedMessage(const std::string& prompt, int buttons, const std::string& title, int defaultButton,
                         int milliseconds, int timeoutAnswer) override {
        return inner_.ShowTimedMessage(prompt, buttons, title, defaultButton, milliseconds, timeoutAnswer);
    }
    void Beep() override { inner_.Beep(); }

private:
    MessagePort& inner_;
    Integer slot_;
    const WorkingChart& chart_;
    std::optional<std::size_t> fingerprint_;
};

bool splitHasLimits(const WorkingChart& c, Integer k) {
    return c.NewXV[k - 1] == 0 && c.SplitRun[k - 1] == 0 && c.SplitNone[k - 1] == 0;
}

// The presence flag of what the chart part plots at point i.
Integer plottedPresence(const WorkingChart& c, Integer part, Integer i) {
    switch (c.CType) {
        case chart_type::kSubgroup: return c.RDataI[i];
        case chart_type::kP:
        case chart_type::kU: return c.PGVI[i];
        case chart_type::kSingleMeasurements:
            if (part == kLowerChart) return i == 0 ? Integer{0} : c.RDataI[i - 1];
            return c.XDataI[i];
        default: return c.XDataI[i];
    }
}

struct ImposedScale {
    Single maximum = 0;
    Single minimum = 0;
};

}  // namespace

void EvaluateData(DrawChartCall& call) {
    call.at("DGE Evaluating Data");
    WorkingChart& c = workingChart();
    const Integer part = c.GType;
    call.attempt([&] {
        for (Integer i = 1; i <= c.SplitP; ++i) {
            if (c.Split[i] > call.startPoint) {
                call.firstSplit = i;
                break;
            }
        }
        for (Integer i = static_cast<Integer>(c.SplitP - 1); i >= 0; --i) {
            if (c.Split[i] - 1 < call.endPoint) {
                call.lastSplit = static_cast<Integer>(i + 1);
                break;
            }
        }
    });
    call.attempt([&] {
        call.lowerLclZero = false;
        if (part != kLowerChart) return;
        if (c.CType == chart_type::kSingleMeasurements) call.lowerLclZero = true;
        if (c.CType != chart_type::kSubgroup) return;
        call.lowerLclZero = true;
        for (Integer k = call.firstSplit; k >= 1 && k <= call.lastSplit; ++k) {
            if (splitHasLimits(c, k) && c.Lcl(k, kLowerChart) != 0) call.lowerLclZero = false;
        }
    });
    call.attempt([&] {
        for (Integer i = call.startPoint; i <= call.endPoint; ++i) c.PGVI[i] = plottedPresence(c, part, i);
    });
}

void WithNoticesOncePerChartData(const std::function<void()>& work) {
    Windows in = windows();
    OncePerChartMessages filtered(in.messages, coreState().intCurrentChartSlot, workingChart());
    ScopedWindowPorts ports({&filtered, &in.view, &in.menus, &in.progress});
    work();
}

void RecalculateForDrawing(DrawChartCall& call) {
    call.at("DGE Evaluating Data - call statminmax");
    WorkingChart& c = workingChart();
    call.attempt([&] {
        // The limits of the present data; a notice it raises shows once for these data.
        WithNoticesOncePerChartData([&] {
            const Integer part = c.GType;
            RecalculateWithAutoScales(c, kRecalcLimits);
            c.GType = part;
        });
    });
    call.attempt([&] {
        const MultiChartsShowView& several = multiChartsShow();
        const SuperimposeChartsView& superimposed = superimposeCharts();
        call.blnImposedScale = false;
        std::optional<ImposedScale> scale;
        const Integer part = c.GType;
        if (several.blnInUse && several.blnHarmoniseScales) {
            call.blnImposedScale = true;
            scale = ImposedScale{several.sngMaximumValueForScale.at(part), several.sngMinimumValueForScale.at(part)};
        }
        if (superimposed.blnInUse && superimposed.blnScalesFit) {
            call.blnImposedScale = true;
            scale = ImposedScale{superimposed.sngMaximumValueForScale.at(part),
                                 superimposed.sngMinimumValueForScale.at(part)};
        }
        if (!scale || scale->maximum == scale->minimum) return;
        c.blnMaxScaleValueAuto[part] = true;
        c.blnMinScaleValueAuto[part] = true;
        c.sngMaxScaleValue[part] = scale->maximum;
        c.sngMinScaleValue[part] = scale->minimum;
        CalculateScale(c);
        c.blnMaxScaleValueAuto[part] = false;
        c.blnMinScaleValueAuto[part] = false;
    });
    if (drawingState().blnThumbnail) call.attempt([&] { SetThumbnailSignificanceColours(call); });
}

void EvaluateScaling(DrawChartCall& call) {
    call.at("DGE Evaluating Data - scaling");
    WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    const Integer part = c.GType;
    call.attempt([&] {
        const double power = DecimalPower(static_cast<int>(c.pt[part]));
        call.scaleTopValue = static_cast<Single>(c.sngMaxScaleValue[part] * power);
        call.scaleBottomValue = static_cast<Single>(c.sngMinScaleValue[part] * power);
        call.scaleRange = call.scaleTopValue - call.scaleBottomValue;
    });
    call.attempt([&] {
        g.sngScaleValueAtTop[part] = c.blnScaleReversed ? call.scaleBottomValue : call.scaleTopValue;
        g.sngScaleValueAtBottom[part] = c.blnScaleReversed ? call.scaleTopValue : call.scaleBottomValue;
    });
    g.intFirstPointShown = call.startPoint;
    g.intLastPointShown = call.endPoint;
    call.attempt([&] {
        for (Integer i = 1; i <= c.SplitP; ++i) {
            const bool ranges = part == kLowerChart || c.CType == chart_type::kP;
            call.centreValue[i] = ranges ? c.Mr[i] : c.mx[i];
        }
    });
    drawingState().sngGraphLeft = call.m[3];
}

}  // namespace vg
