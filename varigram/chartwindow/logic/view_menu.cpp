/*
 * Turns the stored display options into a list of item names with tick states, and writes a
 * changed option back. Each opening of the menu reads the settings and the drawing state afresh,
 * so no tick is remembered between openings. One table per percentage option drives its ticks, its
 * setting key and its input texts. A typed percentage passes through ReadPercentageAnswer first,
 * and the text it returns in store is what SavePercentageSetting is meant to receive.
 */
#include "varigram/chartwindow/logic/view_menu.h"

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/chartwindow/logic/hyperlink.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/options/drawing_startup.h"

namespace vg {

namespace {

// The options below hold spans over these arrays, so the arrays must live as long as the options
// do. The values must stay numeric text: addPercentageTicks converts them without catching an
// error.
constexpr PercentageChoice kSymbolSizes[] = {
    {"mnuViewSymbolSize80", "80"}, {"mnuViewSymbolSize100", "100"}, {"mnuViewSymbolSize120", "120"}};
constexpr PercentageChoice kFontSizes[] = {{"mnuViewFontSize50", "50"},
                                           {"mnuViewFontSize75", "75"},
                                           {"mnuViewFontSize100", "100"},
                                           {"mnuViewFontSize125", "125"},
                                           {"mnuViewFontSize150", "150"}};

const PercentageOption kSymbolSize{"SymbolSizePercentage", kSymbolSizes, "mnuViewSymbolSizeOther",
                                   "Please enter the percentage size to show the symbols on the chart.", "Symbol Size"};
const PercentageOption kFontSize{"OverallFontScaleFactorPercentage", kFontSizes, "mnuViewFontSizeOther",
                                 "Please enter the percentage size to show the fonts on the chart.", "Font Size"};

std::string graphsSetting(const std::string& key, const std::string& fallback) {
    return GetSetting(kMainApplication, "Graphs", key, fallback);
}

// A stored percentage as a Single; a text that is not a number matches no fixed choice.
std::optional<Single> storedPercentage(const PercentageOption& option) {
    const std::string text = PercentageSetting(option);
    if (!IsNumeric(text)) return std::nullopt;
    // IsNumeric can accept a number that is too large for a Single, so the conversion may still
    // throw; such a text then counts as matching no fixed choice.
    try {
        return CSng(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void addPercentageTicks(std::vector<ViewMenuTick>& ticks, const PercentageOption& option) {
    const std::optional<Single> stored = storedPercentage(option);
    bool matched = false;
    for (const PercentageChoice& choice : option.choices) {
        // Compared as numbers, not as texts, so a stored "75.0" ticks the item for "75".
        const bool checked = stored && *stored == CSng(std::string_view(choice.value));
        matched = matched || checked;
        ticks.push_back({choice.item, checked});
    }
    // The other item takes the tick when no fixed choice has it: a stored font size of 90, or a
    // text that is no number, ends here.
    ticks.push_back({option.otherItem, !matched});
}

// A stored flag of the menu: a number not 0 is on; a text that is no number is off.
bool storedFlag(const std::string& key) { return ReadFlagSetting(kMainApplication, "Graphs", key, false); }

}  // namespace

const PercentageOption& SymbolSizeOption() { return kSymbolSize; }
const PercentageOption& FontSizeOption() { return kFontSize; }

std::vector<ViewMenuTick> ViewMenuTicksOnOpen(bool multipleChartsShown, bool superimposedShown) {
    std::vector<ViewMenuTick> ticks;
    // After trimming, a setting of blanks counts as empty, so exactly one of the three symbol
    // items is ticked. A single "*" ticks the last one, because only "**" is the asterisk choice.
    const std::string mark = Trim(graphsSetting("QuestionMarkSymbol", ""));
    ticks.push_back({"mnuViewQuestionMarkSymbolQues", mark.empty()});
    ticks.push_back({"mnuViewQuestionMarkSymbolAsterix", mark == "**"});
    ticks.push_back({"mnuViewQuestionMarkSymbolOther", !mark.empty() && mark != "**"});

    // The two bits are tested separately: flags of 3 tick both items, and 0 ticks neither.
    const Integer grid = GridLineFlags();
    ticks.push_back({"mnuViewGridHoriz", (grid & kGridHorizontal) != 0});
    ticks.push_back({"mnuViewGridVert", (grid & kGridVertical) != 0});

    // Taken from the drawing state rather than from the settings, so the tick follows the colour
    // in use now.
    const Long background = drawingState().lngBackgroundColour;
    ticks.push_back({"mnuViewBackGroundYellow", background == kBackgroundSoftYellow});
    ticks.push_back({"mnuViewBackGroundWhite", background == kBackgroundWhite});
    ticks.push_back({"mnuViewBackGroundOther", background != kBackgroundSoftYellow && background != kBackgroundWhite});

    addPercentageTicks(ticks, kSymbolSize);
    ticks.push_back({"mnuViewQuestionMarkOnRight", storedFlag("PutQuestionMarksToRightOfSymbol")});
    addPercentageTicks(ticks, kFontSize);

    ticks.push_back({"mnuViewShowHyperLinkButton", ShowHyperlinkSetting() != 0});
    ticks.push_back({"mnuViewDisplayBold", storedFlag("DisplayBold")});
    ticks.push_back({"mnuViewMultipleCharts", multipleChartsShown});
    ticks.push_back({"mnuViewSuperimoseCharts", superimposedShown});
    return ticks;
}

PercentageAnswer ReadPercentageAnswer(const std::string& answer) {
    if (answer.empty()) return {};
    if (!IsNumeric(answer)) return {std::nullopt, "Please enter a valid number"};
    double value = 0;
    try {
        value = CSng(answer);
    } catch (const std::exception&) {
        // Gives 501, so a number such as 1e60 gets the message about the bounds and not the one
        // about an invalid number.
        value = kLargestPercentage + 1;  // beyond a Single: beyond the bounds too
    }
    // A zero, negative or huge size would leave nothing readable on the chart.
    if (value < kSmallestPercentage || value > kLargestPercentage)
        return {std::nullopt, "Please enter a percentage from " + CStr(Long(kSmallestPercentage)) + " to " +
                                  CStr(Long(kLargestPercentage)) + "."};
    // The cast back to Single keeps the stored text short: 87.55 held as a double after CSng is
    // about 87.5500030517578.
    return {CStr(Single(value)), {}};
}

// The fallback makes an option that was never stored tick its "100" item.
std::string PercentageSetting(const PercentageOption& option) { return graphsSetting(option.settingKey, "100"); }

void SavePercentageSetting(const PercentageOption& option, const std::string& value) {
    SaveSetting(kMainApplication, "Graphs", option.settingKey, value);
}

void SetBackgroundColour(Long colour) {
    // Both places are needed: the menu's ticks read the drawing state, while the setting keeps the
    // colour.
    drawingState().lngBackgroundColour = colour;
    SaveSetting(kMainApplication, "Graphs", "BackgroundColour", CStr(colour));
}

// Exclusive or switches the given bit and leaves the other alone: flags 3 with bit 1 become 2, and
// a second call restores 3.
void ToggleGridLines(Integer bit) { SetGridLineFlags(Integer(GridLineFlags() ^ bit)); }

void ToggleQuestionMarkOnRight() {
    const bool on = storedFlag("PutQuestionMarksToRightOfSymbol");
    SaveFlagSetting(kMainApplication, "Graphs", "PutQuestionMarksToRightOfSymbol", !on);
}

}  // namespace vg
