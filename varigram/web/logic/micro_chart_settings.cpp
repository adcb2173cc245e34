// The micro chart settings and their dialog. Sizes are stored in pixels; the dialog shows them
// in centimetres, inches or pixels, converting through twips (567 a centimetre, 1440 an inch,
// the screen's twips per pixel).
#include "varigram/web/logic/micro_chart_settings.h"

#include <cmath>
#include <cstdlib>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/model/number_formats.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// Keeps the micro chart settings in their stored section and moves them to and from the dialog's
// values. Opening the dialog converts the stored pixels into the stored unit, a click on a unit
// converts both entries and stores that unit, and OK converts the entries back to pixels and
// stores them with the options. The stored unit links these steps: it tells in which unit the two
// text boxes are written, so it has to change together with their text.
Long readLong(const char* key, Long defaultValue) {
    return ReadLongSetting(kMainApplication, kMicroChartSection, key, defaultValue);
}

bool readSwitch(const char* key, bool defaultValue) {
    return ReadFlagSetting(kMainApplication, kMicroChartSection, key, defaultValue);
}

void save(const char* key, const std::string& value) { SaveSetting(kMainApplication, kMicroChartSection, key, value); }

// Relies on the three units being consecutive numbers, from centimetres to pixels.
bool isUnit(Integer unit) { return unit >= kUnitCentimetres && unit <= kUnitPixels; }

double twipsPerUnit(Integer unit, bool width, ScreenTwips twips) {
    switch (unit) {
        case kUnitCentimetres: return 567;
        case kUnitInches: return 1440;
        // Pixels alone depend on the direction, as the screen's twips per pixel may differ across
        // and down. Any unknown unit would land here too, which is why ChangeSize checks both
        // units first.
        default: return width ? twips.x : twips.y;
    }
}

// An entry converted between units; one that is no number, or whose result is beyond a
// Single, counts as 0.
Single convertedOrZero(const std::string& text, Integer from, Integer to, bool width, ScreenTwips twips) {
    try {
        // A result too large for a Single can appear as an infinite value or as a raised error, so
        // the test below and the handler both lead to 0.
        const Single value = ChangeSize(ReadEntrySingle(text).value_or(0), from, to, width, 2, twips);
        return std::isfinite(value) ? value : Single{0};
    } catch (const BasicError&) {
        return 0;
    }
}

std::string shown(Single value, Integer unit, bool width, ScreenTwips twips) {
    return EntryText(ChangeSize(value, kUnitPixels, unit, width, 2, twips));
}

// A size typed in the unit, in whole pixels; nothing when it is no number or no size a micro
// chart can have.
std::optional<Long> pixelsOf(const std::string& text, Integer unit, bool width, ScreenTwips twips) {
    if (!ReadEntrySingle(text)) return std::nullopt;
    const Single pixels = convertedOrZero(text, unit, kUnitPixels, width, twips);
    // The range is tested on the rounded pixels. At 15 twips per pixel, 0.02 cm is 11.34 twips or
    // 0.756 pixels, becomes 1 and is accepted; 0.01 cm is 0.378 pixels, becomes 0 and is refused.
    // Written as a negation, the test would also refuse a value that is not a number.
    if (!(pixels >= 1 && pixels <= Single(kMicroChartMaximumPixels))) return std::nullopt;
    return static_cast<Long>(pixels);
}

const char* flagText(bool ticked) { return ticked ? "1" : "0"; }

int warn(const std::string& text) { return ShowMessageBox(text, kBoxExclamation); }

std::string sizeRefusal(const char* which) {
    return std::string("The ") + which + " must be between 1 and " + std::to_string(kMicroChartMaximumPixels) +
           " pixels.";
}

}  // namespace

MicroChartSettings ReadMicroChartSettings() {
    MicroChartSettings s;
    // The defaults passed in this function count when a key is not stored. They match the initial
    // values in MicroChartSettings, so change the two together.
    s.width = readLong("Width", 117);
    s.height = readLong("Height", 93);
    s.unit = ReadMicroChartUnit();
    s.singleSize = readSwitch("SingleSize", false);
    s.blackAndWhite = readSwitch("BlackAndWhite", false);
    s.hideMeanIfRefLinesBW = readSwitch("HideMeanIfRefLinesBW", false);
    s.labels = ReadNumberSetting(kMainApplication, kMicroChartSection, kMicroChartLabelsKey, kLabelsFirstAndLast);
    s.showFullTitle = readSwitch("ShowFullTitle", true);
    s.showPointColours = readSwitch("ShowPointColours", true);
    s.makeWithWebPages = readSwitch(kMakeWithWebPagesKey, false);
    s.toldForcedMakeWithWebPages = readSwitch(kToldForcedMakeWithWebPagesKey, false);
    return s;
}

Integer ReadMicroChartUnit() {
    const Integer unit = ReadNumberSetting(kMainApplication, kMicroChartSection, kMicroChartUnitKey, kUnitCentimetres);
    return isUnit(unit) ? unit : kUnitPixels;
}

bool MakeWithWebPagesTicked() { return readSwitch(kMakeWithWebPagesKey, false); }

// On is written as "-1" here but as "1" by the dialog's OK for its own switches. Both forms are
// read back through readSwitch, so the flag reader has to take either as on.
void FlipMakeWithWebPages() { save(kMakeWithWebPagesKey, MakeWithWebPagesTicked() ? "0" : "-1"); }

Single ChangeSize(Single value, Integer intFromSize, Integer intToSize, bool blnWidthTrue_HeightFalse,
                  Integer intDecimalPlacesForReturnIfNotPixels, ScreenTwips twips) {
    if (!isUnit(intFromSize) || !isUnit(intToSize)) return value;
    // Twips are the common measure between any two units. At 15 twips per pixel, 117 pixels are
    // 1755 twips or 3.095 cm, shown as 3.1 with two decimals; back again, 3.1 cm is 1757.7 twips
    // or 117.18 pixels, which rounds to 117.
    const double inTwips = double(value) * twipsPerUnit(intFromSize, blnWidthTrue_HeightFalse, twips);
    const double result = inTwips / twipsPerUnit(intToSize, blnWidthTrue_HeightFalse, twips);
    if (intToSize == kUnitPixels) return static_cast<Single>(std::floor(result + 0.5));
    // Rounding by way of text makes the returned number agree with the decimals the dialog can
    // show.
    const std::string text =
        ConvertNumberToRequiredFormat(CSng(result), kFormatDecimalPlaces, intDecimalPlacesForReturnIfNotPixels, true);
    return CSng(text);
}

MicroChartsForm LoadMicroChartsForm(ScreenTwips twips) {
    const MicroChartSettings s = ReadMicroChartSettings();
    MicroChartsForm f;
    f.optSize = s.unit;
    f.txtWidth = shown(Single(s.width), s.unit, true, twips);
    f.txtHeight = shown(Single(s.height), s.unit, false, twips);
    f.chkSingleSizeAlso = s.singleSize;
    f.chkBlackAndWhite = s.blackAndWhite;
    f.chkHideMeanIfRefLinesBW = s.hideMeanIfRefLinesBW;
    // A stored label style outside the range selects nothing, and MicroChartsOk then refuses to
    // close until one is chosen.
    f.optLabels = s.labels >= kLabelsSplit && s.labels <= kLabelsFirstAndLast ? s.labels : Integer{-1};
    f.chkShowFullTitle = s.showFullTitle;
    f.chkShowPointColours = s.showPointColours;
    return f;
}

void ChooseMicroChartsUnit(MicroChartsForm& form, Integer newUnit, ScreenTwips twips) {
    // The old unit is taken from the settings, not from form.optSize, so it does not matter
    // whether the form's selection has already moved. It must be read before the new unit is saved
    // below. An entry of 3.1 cm changed to inches is 1757.7 twips, or 1.22.
    const Integer oldUnit = ReadMicroChartUnit();
    form.txtWidth = EntryText(convertedOrZero(form.txtWidth, oldUnit, newUnit, true, twips));
    form.txtHeight = EntryText(convertedOrZero(form.txtHeight, oldUnit, newUnit, false, twips));
    form.optSize = newUnit;
    save(kMicroChartUnitKey, std::to_string(newUnit));
}

DialogOk MicroChartsOk(const MicroChartsForm& form, ScreenTwips twips) {
    if (!IsNumeric(form.txtWidth)) {
        warn("Please enter a value for the width.");
        return DialogOk::stayOpen;
    }
    if (!IsNumeric(form.txtHeight)) {
        warn("Please enter a value for the height.");
        return DialogOk::stayOpen;
    }
    if (form.optLabels < kLabelsSplit || form.optLabels > kLabelsFirstAndLast) {
        warn("Please select how the labels are to be shown.");
        return DialogOk::stayOpen;
    }
    // The entries are written in the stored unit, because ChooseMicroChartsUnit saves each change
    // of unit; form.optSize is not consulted.
    const Integer unit = ReadMicroChartUnit();
    const std::optional<Long> width = pixelsOf(form.txtWidth, unit, true, twips);
    if (!width) {
        warn(sizeRefusal("width"));
        return DialogOk::stayOpen;
    }
    const std::optional<Long> height = pixelsOf(form.txtHeight, unit, false, twips);
    if (!height) {
        warn(sizeRefusal("height"));
        return DialogOk::stayOpen;
    }
    // Nothing is saved until every check has passed, so a refused entry leaves the stored size and
    // options as they were.
    save(kMicroChartLabelsKey, std::to_string(form.optLabels));
    save("Width", std::to_string(*width));
    save("Height", std::to_string(*height));
    save("SingleSize", flagText(form.chkSingleSizeAlso));
    save("BlackAndWhite", flagText(form.chkBlackAndWhite));
    save("HideMeanIfRefLinesBW", flagText(form.chkHideMeanIfRefLinesBW));
    save("ShowFullTitle", flagText(form.chkShowFullTitle));
    save("ShowPointColours", flagText(form.chkShowPointColours));
    return DialogOk::confirmed;
}

}  // namespace vg
