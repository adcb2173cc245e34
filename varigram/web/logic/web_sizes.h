// The sizes a chart's web images are made in: one derived from the screen, or the table of
// screen sizes with an image size each, and the names of the pages and images of each size.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/web/logic/web_settings.h"

namespace vg {

// The screen on which the pages are made, in pixels.
struct ScreenPixels {
    double width = 1024;
    double height = 768;
};

// One size of the web output: the screen it is meant for and its image, in pixels.
struct WebImageSize {
    Single screenWidth = 0;
    Single screenHeight = 0;
    Long imageWidth = 0;
    Long imageHeight = 0;
};

struct WebSizePlan {
    bool screenMode = true;
    std::vector<WebImageSize> sizes;
    // The size whose page carries no size in its name (-1: none; every page carries its size).
    int defaultIndex = 0;
    // A page picks the page for the reader's screen by a script.
    bool redirectPage = false;

    bool isDefault(int i) const { return i == defaultIndex; }
    // The resizing buttons may be painted (the table of sizes, buttons not hidden).
    bool buttonsAllowed = false;
    // The fonts shrink on images smaller than the default size, grow on larger ones.
    bool reduceFont = true;
    bool enlargeFont = false;
};

// The sizes the settings ask for. Screen mode: one size, the screen less the reductions, or
// (where the older percentage keys are still stored) a percentage of the screen of at least
// 800 x 600. Table mode: the used entries of the table, each image size rounded to whole
// pixels, halves to the even number; with more than one size and "AutoDetectScreenDimension",
// a script page and no default size.
WebSizePlan PlanWebSizes(const WebBuilderSettings& settings, ScreenPixels screen);

// A number of the size table as a name shows it: digits, decimals only when there are any,
// always with a period ("800", "1366.5").
std::string PlainNumberText(Single value);

// The screen size of a size as names show it: "800x600".
std::string ScreenSizeText(const WebImageSize& size);

// The name of the page (without ".htm") and of the images of size i: the base, with "_800x600"
// added unless i is the default size (screen mode: the base alone).
std::string SizeNameBase(const std::string& base, const WebSizePlan& plan, int i);

// The font factor of the images of size i: 1, or (in table mode with a default size) the smaller
// of the image's height and width against the default image's when the fonts are to shrink or
// grow for it.
Single WebFontScale(const WebSizePlan& plan, int i);

}  // namespace vg
