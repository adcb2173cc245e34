/*
 * Converts margins between twips and the user's unit, and between numbers and the text of a margin
 * box. FormatMargin goes from twips to text; ReadMarginEntry goes from text to a value in the
 * unit, which ToTwips can turn into twips. StepMarginEntry works on the box's text alone and never
 * passes through twips, so repeated clicks gather no conversion error.
 */
#include "varigram/printing/logic/margin_units.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"

namespace vg {

namespace {

bool knownUnit(Integer unit) { return unit >= kCentimetres && unit <= kPoints; }

// The tenths a click adds or takes away: a tenth of a centimetre or inch, a whole point.
double stepInTenths(Integer unit) {
    if (unit == kCentimetres || unit == kInches) return 1;
    if (unit == kPoints) return 10;
    return 0;
}

}  // namespace

// The range check comes before the indexing, as the table has entries for the three known units
// only.
Single TwipsPerUnit(Integer unit) { return knownUnit(unit) ? kTwipsPerUnit[std::size_t(unit)] : 1.0f; }

std::string UnitSuffix(Integer unit) {
    switch (unit) {
        case kCentimetres: return "cm";
        case kInches: return "\"";
        case kPoints: return "pts";
        default: return {};
    }
}

Single ToTwips(Single value, Integer unit) {
    if (!knownUnit(unit)) return value;
    // Int cuts the fraction off: 2.54 cm is 1440.18 twips and becomes 1440.
    return Single(Int(double(value) * double(TwipsPerUnit(unit))));
}

std::string MarginValueText(double value) {
    std::string text = FileNumberText(value);
    // The file form leaves out the zero before the decimal sign.
    if (text.rfind(".", 0) == 0) return "0" + text;
    if (text.rfind("-.", 0) == 0) return "-0" + text.substr(1);
    return text;
}

std::string MarginNumberText(Single twips, Integer unit) {
    const double inUnit = double(twips) / double(TwipsPerUnit(unit));
    // Adding 0.5 before Int rounds to the nearest tenth: 1417 twips are 2.499 cm, 25.49 after the
    // addition, cut to 25 and shown as 2.5.
    if (unit == kCentimetres || unit == kInches) return MarginValueText(Int(inUnit * 10 + 0.5) / 10);
    if (unit == kPoints) return MarginValueText(Int(inUnit + 0.5));
    return MarginValueText(twips);
}

std::string FormatMargin(Single twips, Integer unit) { return MarginNumberText(twips, unit) + UnitSuffix(unit); }

double ReadMarginEntry(const std::string& text, Integer unit) {
    std::string number = text;
    const char* marks[] = {"c", "\"", "p"};
    if (knownUnit(unit)) {
        // The marks are indexed by the unit, so their order must follow the unit constants.
        // "2.5cm" is cut at the "c" and leaves "2.5".
        const std::size_t at = number.find(marks[unit]);
        if (at != std::string::npos) number.erase(at);
    }
    try {
        return IsNumeric(number) ? CDbl(number) : Val(number);
    } catch (const BasicError&) {
        // A number beyond a Double reads as nothing.
        return 0;
    }
}

double StepMarginEntry(const std::string& text, Integer unit, bool up) {
    const double value = ReadMarginEntry(text, unit);
    const double step = up ? stepInTenths(unit) : -stepInTenths(unit);
    // The sum is in tenths: 2.5 cm up is 25 + 1 + 0.5, cut to 26, giving 2.6; 72 points up is 720
    // + 10 + 0.5, cut to 730, giving 73.
    return Int(value * 10 + step + 0.5) / 10;
}

}  // namespace vg
