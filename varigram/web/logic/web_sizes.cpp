// Image sizes and the names they give the pages and images.
#include "varigram/web/logic/web_sizes.h"

#include <algorithm>
#include <cmath>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"

namespace vg {

namespace {

// Screens below these sizes are counted as this large, in the percentage calculation only.
constexpr double kSmallestPercentageScreenWidth = 800;
constexpr double kSmallestPercentageScreenHeight = 600;

// Tells whether a key is really stored. The loaded settings can't show this, since a missing
// percentage has already been replaced by its default there.
bool storedText(const char* key) { return !GetSetting(kMainApplication, kJpegSection, key, "").empty(); }

// A whole number of pixels: the nearest, halves to the even number; no picture is smaller than
// nothing.
Long wholePixels(double value) { return CLng(std::clamp(value, -1e9, 1e9)); }

WebImageSize screenModeSize(const WebBuilderSettings& s, ScreenPixels screen) {
    WebImageSize size;
    size.screenWidth = static_cast<Single>(screen.width);
    size.screenHeight = static_cast<Single>(screen.height);
    // One stored key is enough; the other percentage then has its default. With 95 and 75, a 1920
    // x 1080 screen gives an 1824 x 810 image, and a 640 x 480 screen counts as 800 x 600 and
    // gives 760 x 450.
    if (storedText("PercentageHeight") || storedText("PercentageWidth")) {
        const double width = std::max<double>(wholePixels(screen.width), kSmallestPercentageScreenWidth);
        const double height = std::max<double>(wholePixels(screen.height), kSmallestPercentageScreenHeight);
        size.imageWidth = wholePixels(width * s.PercentageWidth / 100);
        size.imageHeight = wholePixels(height * s.PercentageHeight / 100);
    } else {
        // With the default reductions of 45 and 187, a 1024 x 768 screen gives a 979 x 581 image.
        size.imageWidth =
            wholePixels(screen.width - ReadLongSetting(kMainApplication, kJpegSection, kHorizDefaultKey, 45));
        size.imageHeight =
            wholePixels(screen.height - ReadLongSetting(kMainApplication, kJpegSection, kVertDefaultKey, 187));
    }
    return size;
}

}  // namespace

WebSizePlan PlanWebSizes(const WebBuilderSettings& s, ScreenPixels screen) {
    WebSizePlan plan;
    plan.screenMode = s.UseScreenResolutionTRUE_UseSetDimensionsFALSE;
    plan.reduceFont = ReadNumberSetting(kMainApplication, kJpegSection, kReduceFontKey, 1) != 0;
    plan.enlargeFont = ReadNumberSetting(kMainApplication, kJpegSection, kEnlargeFontKey, 0) != 0;
    if (plan.screenMode) {
        plan.sizes.push_back(screenModeSize(s, screen));
        plan.defaultIndex = 0;
        // Screen mode ends here, so redirectPage and buttonsAllowed keep their false defaults.
        return plan;
    }
    const int used = s.UsedDimensions();
    for (int i = 0; i < used; ++i) {
        const WebDimensions& d = s.DimensionsList[static_cast<std::size_t>(i)];
        plan.sizes.push_back({d.screenWidth, d.screenHeight, wholePixels(d.imageWidth), wholePixels(d.imageHeight)});
    }
    // The index is taken as stored. One that matches no size leaves each page with its size in the
    // name, and WebFontScale then gives 1.
    plan.defaultIndex = s.DimensionsDefaultIndex;
    plan.buttonsAllowed = ReadNumberSetting(kMainApplication, kJpegSection, kHideResizingButtonsKey, 0) == 0;
    if (used > 1 && ReadNumberSetting(kMainApplication, kJpegSection, kAutoDetectScreenDimensionKey, 0) != 0) {
        plan.redirectPage = true;
        // With no default size, no sized page takes the bare base name.
        plan.defaultIndex = -1;
    }
    return plan;
}

std::string PlainNumberText(Single value) {
    // Whole numbers are written without the decimal routine; the limit keeps the cast to an
    // integer in range.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    std::string text = FileNumberText(value);
    // A text such as ".5" becomes "0.5", and below "-.5" becomes "-0.5", with the zero put in
    // after the sign.
    if (text.rfind('.', 0) == 0) text.insert(0, "0");
    if (text.rfind("-.", 0) == 0) text.insert(1, "0");
    return text;
}

std::string ScreenSizeText(const WebImageSize& size) {
    return PlainNumberText(size.screenWidth) + "x" + PlainNumberText(size.screenHeight);
}

std::string SizeNameBase(const std::string& base, const WebSizePlan& plan, int i) {
    // With 1024x768 as the default, the base "chart" stays "chart" for that size and becomes
    // "chart_800x600" for the 800x600 one.
    if (plan.screenMode || plan.isDefault(i)) return base;
    return base + "_" + ScreenSizeText(plan.sizes[static_cast<std::size_t>(i)]);
}

// The index i must be one of the plan's sizes; only the default index is checked here.
Single WebFontScale(const WebSizePlan& plan, int i) {
    const int n = static_cast<int>(plan.sizes.size());
    if (plan.screenMode || plan.defaultIndex < 0 || plan.defaultIndex >= n) return 1;
    const WebImageSize& standard = plan.sizes[static_cast<std::size_t>(plan.defaultIndex)];
    const WebImageSize& image = plan.sizes[static_cast<std::size_t>(i)];
    const double defaultArea = double(standard.imageWidth) * double(standard.imageHeight);
    // Without this, a default width or height of 0 would be a divisor below.
    if (defaultArea <= 0) return 1;
    const double area = double(image.imageWidth) * double(image.imageHeight);
    // An equal area goes by reduceFont, which makes no difference for the default image itself:
    // its ratios are both 1.
    const bool scaled = area <= defaultArea ? plan.reduceFont : plan.enlargeFont;
    if (!scaled) return 1;
    // The smaller ratio keeps the text within the tighter direction. Against a default of 800 x
    // 600, an image of 700 x 900 has the larger area and goes by enlargeFont, yet min(1.5, 0.875)
    // gives 0.875.
    return static_cast<Single>(std::min(double(image.imageHeight) / double(standard.imageHeight),
                                        double(image.imageWidth) / double(standard.imageWidth)));
}

}  // namespace vg
