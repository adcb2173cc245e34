// Micro charts: small JPEG pictures of a chart's most recent points, beside the chart file,
// in colour and black and white, double-sized and single-sized.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/web/logic/micro_chart_settings.h"
#include "varigram/web/logic/web_picture.h"

namespace vg {

// ---- Which files ------------------------------------------------------------------

struct MicroChartImage {
    std::string path;
    Long width = 0;  // pixels
    Long height = 0;
    bool doubleSize = false;
    bool blackAndWhite = false;
};

// The chart file's path without the extension of its file name ("/c/Line1.vgc" gives "/c/Line1";
// a dot in a folder's name is not an extension).
std::string MicroChartBase(const std::string& chartFile);

// The images the settings ask for, in the order they are made: single-sized ones first (when
// asked for), colour before black and white (when asked for); each "<base>_Thm" + "_Col" or
// "_BlW" + "_Sng" or "_Dbl" + ".jpg".
std::vector<MicroChartImage> MicroChartImagesFor(const std::string& chartFile, const MicroChartSettings& settings);

// ---- Drawing ----------------------------------------------------------------------

// Draws the working chart as a micro chart that fills the target, in black and white while the
// drawing's black-and-white switch is on; leaves lngErrorCode non-zero when it fails, or the drawing
// state's count of reported drawing errors above 0.
using MicroChartDrawer = std::function<void(DrawingTarget& target, bool doubleSize)>;

// Installs the drawer (nullptr: the one below) and gives the one it replaces.
MicroChartDrawer setMicroChartDrawer(MicroChartDrawer drawer);
void DrawMicroChart(DrawingTarget& target, bool doubleSize);

// The drawer until the drawing has a thumbnail routine of its own: the chart's main part in the
// drawing's thumbnail mode, bold when double-sized, over its last 13 points up to the last
// point with a value. The chart part worked on is put back.
void DrawMicroChartThroughDrawChart(DrawingTarget& target, bool doubleSize);

// ---- Making them ------------------------------------------------------------------

enum class MicroChartOutcome {
    made,        // every image was drawn and written
    notAllMade,  // an image could not be drawn or written; the others were still made
    noFileName,  // the chart has no file name chosen by the user: nothing was made
};

// Makes the micro chart images of the working chart on the picture (quality 100). With
// showMessages every failure is reported, and the end says whether all went well; the chart
// without a file name is always told so. blnError is set unless every image was made, so that
// an unattended run does not take a failure for success. The black-and-white switch of the
// drawing is the same afterwards.
MicroChartOutcome MakeMicroChartImages(WebPicture& picture, bool showMessages, bool& blnError);

// The menus' "Make ... Now" commands: a chart never saved is asked to be saved first; otherwise
// make runs while the main window is busy.
void MakeNowForSavedChart(const std::function<void()>& make);

// The MicroCharts menu's "Make MicroChart Now": the images made with every message, as
// MakeNowForSavedChart runs them.
void MakeMicroChartNow(WebPicture& picture);

}  // namespace vg
