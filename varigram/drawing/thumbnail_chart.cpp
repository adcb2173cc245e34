// The thumbnail routine and the colours of its significance. What else the thumbnail mode
// changes (fonts, pen, band, labels, no frame) sits in the steps it changes.
#include "varigram/drawing/thumbnail_chart.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// Draws a small chart by switching shared state over to the thumbnail mode, choosing the points
// and calling DrawChart. DrawThumbnailChart works on the global working chart and drawing state,
// so a guard object holds their earlier values and restores them on the way out. The colour
// functions work on a DrawChartCall instead: they turn a significance into the background and band
// colours that the drawing steps read from that call.
constexpr Long kBandGreen = RGBColour(204, 255, 204);
constexpr Long kBandGrey = RGBColour(221, 221, 221);
constexpr Long kSignificantGreen = RGBColour(192, 255, 192);
constexpr Long kSignificantRed = RGBColour(255, 192, 192);
constexpr Integer kSplitLabels = 0;

// Puts back what the thumbnail changes, however the drawing ends.
class ThumbnailMode {
public:
    // Takes the old values in the initialiser list, before the body overwrites part and flags.
    explicit ThumbnailMode(bool bold)
        : c_(workingChart()),
          s_(drawingState()),
          part_(c_.GType),
          labelsVertical_(c_.HAxlV),
          thumbnail_(s_.blnThumbnail),
          bold_(s_.blnThumbnailBold) {
        c_.GType = 0;
        s_.blnThumbnail = true;
        s_.blnThumbnailBold = bold;
    }
    ~ThumbnailMode() {
        // Labels go back first, and an index that no longer exists is skipped rather than created
        // again.
        for (const auto& [i, label] : labels_) {
            if (c_.HAxL.contains(i)) c_.HAxL[i] = label;
        }
        c_.HAxlV = labelsVertical_;
        s_.blnThumbnail = thumbnail_;
        s_.blnThumbnailBold = bold_;
        c_.GType = part_;
    }
    // A copy would put the old values back a second time, at the end of its own life.
    ThumbnailMode(const ThumbnailMode&) = delete;
    ThumbnailMode& operator=(const ThumbnailMode&) = delete;

    // Keeps the labels of the points first to last, to be put back at the end.
    void keepLabels(Integer first, Integer last) {
        // Must run before the labels are split. It stops at the first missing index, as the
        // splitting loop does, so each label changed there has its copy here.
        for (Long i = first; i <= last && c_.HAxL.contains(i); ++i) labels_.emplace_back(i, c_.HAxL[i]);
    }

private:
    // The two references stand before the saved values because members are initialised in this
    // order and the values are read through them.
    WorkingChart& c_;
    DrawingState& s_;
    Integer part_;
    Integer labelsVertical_;
    bool thumbnail_;
    bool bold_;
    std::vector<std::pair<Long, std::string>> labels_;
};

// The first blank, else the first hyphen, else the first slash; 0 for none.
Long firstBreak(const std::string& s) {
    for (const char* mark : {" ", "-", "/"}) {
        if (const Long at = InStr(s, mark); at > 0) return at;
    }
    return 0;
}

}  // namespace

// Replaces one mark per pass until none is left, hyphens once the blanks are gone and slashes
// last: "12 Mar-24" becomes "12", "Mar" and "24". The loop ends because the inserted line break
// contains none of the marks.
std::string SplitThumbnailLabel(const std::string& label) {
    std::string s = Trim(label);
    for (Long at = firstBreak(s); at > 0; at = firstBreak(s)) {
        s = Trim(Left(s, at - 1)) + "\r\n" + Trim(Mid(s, at + 1));
    }
    return s;
}

// Black and white is tested first and hides the significance here; printTitleTexts then shows it
// by inverting the title. Values other than 1 and 2 keep the given background.
ThumbnailColours ThumbnailSignificanceColours(Long significance, bool blackAndWhite, Long background) {
    if (blackAndWhite) return {kWhite, kBandGrey};
    if (significance == 2) return {kSignificantGreen, kBandGreen};
    if (significance == 1) return {kSignificantRed, kBandGreen};
    return {background, kBandGreen};
}

// A stored significance of 0 means the diagnostic service is asked, if one is set. The call's
// background is both input and result, so this has to run before SetInitialSettings paints with
// it.
void SetThumbnailSignificanceColours(DrawChartCall& call) {
    Long significance = GetMicrochartSignificance();
    if (significance == 0) {
        const ChartDrawingServices& services = chartDrawingServices();
        if (services.significanceFromDiagnostic) significance = services.significanceFromDiagnostic();
    }
    call.significance = significance;
    const ThumbnailColours colours =
        ThumbnailSignificanceColours(significance, drawingState().blnBlackAndWhite, call.backgroundColour);
    call.backgroundColour = colours.background;
    call.bandColour = colours.band;
}

void DrawThumbnailChart(DrawingTarget& target, bool bold) {
    WorkingChart& c = workingChart();
    // Declared before the steps, so that the state is restored after everything else here has
    // ended.
    ThumbnailMode mode(bold);
    ResumeNext steps;
    Integer last = 0;
    steps.step([&] {
        last = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
        c.GVMax = last;
    });
    steps.step([&] {
        // When no point has a value, last stays at the chart's full count.
        for (Integer i = last; i >= 0; --i) {
            if (HasPlottedValue(i, 0, false, kDrawnScaleBounds, kDrawnScaleBounds) != 0) {
                last = i;
                break;
            }
        }
    });
    // With last = 40 this gives 28, so points 28 to 40, thirteen in all; with last = 5 the
    // difference is -7 and the range starts at 0.
    Integer first = std::max<Integer>(0, static_cast<Integer>(last - (kThumbnailPoints - 1)));
    // Stays 2 when the setting can't be read as a number. Only 0 changes anything in this routine.
    Integer placement = 2;
    steps.step(
        [&] { placement = CInt(CDbl(ReadSetting("ThumbnailCharts", "Labels-0Split-1RHSOnly-2BothRHSAndLHS", "2"))); });
    c.HAxlV = 0;
    if (placement == kSplitLabels) {
        // Only the labels of the points shown are ever read: those are split, and put back.
        mode.keepLabels(first, last);
        steps.step([&] {
            for (Long i = first; i <= last && c.HAxL.contains(i); ++i) c.HAxL[i] = SplitThumbnailLabel(c.HAxL[i]);
        });
    }
    steps.step([&] { DrawChart(target, first, last, DrawChartRequest{}); });
}

}  // namespace vg
