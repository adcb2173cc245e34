// Making the micro chart images: one picture per size and colour mode, drawn, then written as a
// JPEG file beside the chart. A failed image does not stop the others.
#include "varigram/web/logic/micro_chart_images.h"

#include <algorithm>
#include <utility>

#include "runtime/errors.h"
#include "runtime/seams.h"
#include "runtime/strings.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// Turns the working chart into its small JPEG files. The settings are expanded into a list of
// images, and each one is drawn on the shared picture and exported before the next one prepares
// that picture again. A drawing failure shows itself in two shared places, the core state's error
// code and the drawing state's count of reported errors, so both are cleared before each drawing.
// Drawing also borrows global switches and the chart's current part, which scope guards put back.
constexpr Long kMicroChartQuality = 100;
constexpr Integer kPointsShown = 13;

Hook<MicroChartDrawer> installedDrawer("setMicroChartDrawer");

// Puts a value back at the end of a scope, on every way out.
template <typename T>
class KeptValue {
public:
    explicit KeptValue(T& value) : value_(value), kept_(value) {}
    ~KeptValue() { value_ = kept_; }
    KeptValue(const KeptValue&) = delete;
    KeptValue& operator=(const KeptValue&) = delete;

private:
    // A reference to the original, not a copy: the guarded value must outlive the guard.
    T& value_;
    T kept_;
};

std::string imageName(const std::string& base, bool blackAndWhite, bool doubleSize) {
    return base + "_Thm" + (blackAndWhite ? "_BlW" : "_Col") + (doubleSize ? "_Dbl" : "_Sng") + ".jpg";
}

// Draws one image in its colour mode; false when the drawing failed: an error reached here, or
// the drawing reported a failing step in its own box.
bool drawImage(DrawingTarget& target, const MicroChartImage& image) {
    Long& error = coreState().lngErrorCode;
    // The result is judged from this code and the count below alone, so a number left by an
    // earlier image would make this one count as failed.
    error = 0;
    Long& reported = drawingState().lngDrawingErrorsReported;
    reported = 0;
    // The guard takes its copy before the switch is changed; declared after the assignment it
    // would restore the image's own mode.
    KeptValue<bool> blackAndWhite(drawingState().blnBlackAndWhite);
    drawingState().blnBlackAndWhite = image.blackAndWhite;
    try {
        DrawMicroChart(target, image.doubleSize);
    } catch (const BasicError& e) {
        // BasicError is caught ahead of the general handler so that its own number is kept. Other
        // exceptions carry none and get -1, which only has to differ from 0 for the test at the
        // end.
        error = e.number();
    } catch (const std::exception&) {
        error = -1;
    }
    return error == 0 && reported == 0;
}

std::string exportFailure(const std::string& path, const BasicError& e) {
    return std::string("Unable to make thumbnail file:") + kCrLf + path + kCrLf + kCrLf + std::to_string(e.number()) +
           ": " + e.description();
}

void warnOfMicroChart(const std::string& text) { ShowMessageBox(text, kBoxExclamation); }

// Draws and writes one image; false when either failed (reported when showing messages).
bool makeImage(WebPicture& picture, const MicroChartImage& image, const std::string& chartFile, bool showMessages) {
    bool made = true;
    try {
        DrawingTarget& target = picture.Prepare(image.width, image.height, drawingState().lngBackgroundColour);
        if (!drawImage(target, image)) {
            if (showMessages) warnOfMicroChart("Error drawing " + chartFile);
            made = false;
        }
        picture.ExportJpeg(image.path, kMicroChartQuality);
    } catch (const BasicError& e) {
        if (showMessages) warnOfMicroChart(exportFailure(image.path, e));
        made = false;
    }
    return made;
}

}  // namespace

std::string MicroChartBase(const std::string& chartFile) {
    // Both kinds of slash end a folder name. In "/c/v1.2/Line1" the last dot is at 5 and the last
    // slash at 7, so the path comes back whole; without that comparison it would be cut to
    // "/c/v1".
    const std::size_t nameStart = chartFile.find_last_of("/\\");
    const std::size_t dot = chartFile.rfind('.');
    if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart)) return chartFile;
    return chartFile.substr(0, dot);
}

std::vector<MicroChartImage> MicroChartImagesFor(const std::string& chartFile, const MicroChartSettings& settings) {
    const std::string base = MicroChartBase(chartFile);
    std::vector<MicroChartImage> images;
    // With both options on, a size of 117 by 93 gives four images: two of 117 by 93, then two of
    // 234 by 186. With both off, the double-sized colour image is still made, so the list is never
    // empty.
    for (const Long factor : {Long{1}, Long{2}}) {
        const bool doubleSize = factor == 2;
        if (!doubleSize && !settings.singleSize) continue;
        for (const bool blackAndWhite : {false, true}) {
            if (blackAndWhite && !settings.blackAndWhite) continue;
            images.push_back({.path = imageName(base, blackAndWhite, doubleSize),
                              .width = settings.width * factor,
                              .height = settings.height * factor,
                              .doubleSize = doubleSize,
                              .blackAndWhite = blackAndWhite});
        }
    }
    return images;
}

MicroChartDrawer setMicroChartDrawer(MicroChartDrawer drawer) { return installedDrawer.install(std::move(drawer)); }

void DrawMicroChart(DrawingTarget& target, bool doubleSize) {
    if (const MicroChartDrawer& drawer = installedDrawer.get()) {
        drawer(target, doubleSize);
    } else {
        DrawMicroChartThroughDrawChart(target, doubleSize);
    }
}

void DrawMicroChartThroughDrawChart(DrawingTarget& target, bool doubleSize) {
    WorkingChart& c = workingChart();
    DrawingState& s = drawingState();
    // The three guards stand before the assignments, so the part and both thumbnail switches also
    // come back when DrawChart throws.
    KeptValue<Integer> part(c.GType);
    KeptValue<bool> thumbnail(s.blnThumbnail);
    KeptValue<bool> bold(s.blnThumbnailBold);
    c.GType = 0;
    s.blnThumbnail = true;
    s.blnThumbnailBold = doubleSize;
    // Indexes at the end without a plotted value are skipped, so the picture ends at real data: if
    // 38 to 40 of 40 are empty, last becomes 37. The search stops at 0 without testing it, so a
    // chart with no values at all still asks for index 0.
    Integer last = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
    while (last > 0 && HasPlottedValue(last, 0, false, kDrawnScaleBounds, kDrawnScaleBounds) == 0) --last;
    // Both ends are drawn, hence the minus 1: last = 37 gives first = 25, which is 13 points. A
    // short chart starts at 0, since last = 5 would give -7.
    Integer first = std::max<Integer>(0, static_cast<Integer>(last - (kPointsShown - 1)));
    DrawChart(target, first, last, DrawChartRequest{});
}

MicroChartOutcome MakeMicroChartImages(WebPicture& picture, bool showMessages, bool& blnError) {
    blnError = false;
    const WorkingChart& c = workingChart();
    if (!c.blnVarigramFileNameSetByUser) {
        ShowMessageBox("Please save the Varigram data first so that a filename can be used for the Jpeg image(s).",
                       kBoxOk);
        blnError = true;
        return MicroChartOutcome::noFileName;
    }
    const std::string chartFile = c.strVarigramFileName;
    bool success = true;
    // The settings are read once, before the first image, so one run uses one set of them. In the
    // loop makeImage is the left operand of &&, so it still runs after an earlier failure; with
    // success on the left, the remaining images would be skipped.
    for (const MicroChartImage& image : MicroChartImagesFor(chartFile, ReadMicroChartSettings()))
        success = makeImage(picture, image, chartFile, showMessages) && success;
    if (showMessages) {
        if (success) {
            ShowMessageBox("MicroChart images made okay.", kBoxInformation, "MicroCharts");
        } else {
            warnOfMicroChart(std::string("Unable to make MicroChart file(s) for:") + kCrLf + kCrLf + chartFile + kCrLf +
                             kCrLf + "Please check that the folder/drive is not write protected.");
        }
    }
    blnError = !success;
    return success ? MicroChartOutcome::made : MicroChartOutcome::notAllMade;
}

void MakeNowForSavedChart(const std::function<void()>& make) {
    if (!workingChart().blnVarigramFileNameSetByUser) {
        ShowMessageBox("Please save the Varigram first so that a file name can be generated for the jpeg image(s)",
                       kBoxExclamation);
        return;
    }
    // The earlier busy state is kept and put back, not simply switched off, so a command started
    // while the window was already busy leaves it busy. The destructor does this when make throws
    // as well.
    const bool wasBusy = windows().view.SetMainWindowBusy(true);
    struct PutBack {
        bool busy;
        ~PutBack() { windows().view.SetMainWindowBusy(busy); }
    } putBack{wasBusy};
    make();
}

void MakeMicroChartNow(WebPicture& picture) {
    MakeNowForSavedChart([&] {
        // Needed by the call but not read afterwards: with messages on, the user has already been
        // told of a failure.
        bool failed = false;
        MakeMicroChartImages(picture, true, failed);
    });
}

}  // namespace vg
