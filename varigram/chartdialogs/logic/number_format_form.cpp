#include "varigram/chartdialogs/logic/number_format_form.h"

#include <map>

#include "runtime/number_text.h"
#include "varigram/model/number_formats.h"

namespace vg {

namespace {

struct FormatInfo {
    std::string description;
    Single sample;
};

const std::map<Long, FormatInfo>& formatInfo() {
    static const std::string kHoursTail =
        "The hours will be calculated by taking the integer ('whole number') part, and the minutes calculated by "
        "taking the fractional ('decimals') part and multiplying by 60.";
    static const std::string kWindowsHead =
        "Windows format for time has the integer ('whole number') part as the number of days, and the fractional "
        "('decimals') part as a proportion of a day.";
    static const std::map<Long, FormatInfo> info = {
        {kFormatDecimalPlaces, {"The number will be converted to the selected number of decimal places.", 13.526f}},
        {kFormatPercentage,
         {"The number will be converted to the selected number of decimal places and a percentage sign '%' will "
          "be shown after it.",
          13.526f}},
        {kFormatPercentageTimes100,
         {"The number will first be multiplied by 100, and then be converted to the selected number of decimal "
          "places; a percentage sign '%' will be shown after it.",
          0.13526f}},
        {kFormatThousands,
         {"The number will first be divided by 1000, and then be converted to the selected number of decimal "
          "places; the thousand indicator 'k' will be shown after it.",
          1352.625f}},
        {kFormatMillions,
         {"The number will first be divided by a million (1E6), and then be converted to the selected number of "
          "decimal places; the million indicator 'M' will be shown after it.",
          1352625.0f}},
        {kFormatThousandths,
         {"The number will first be multiplied by 1000, and then be converted to the selected number of decimal "
          "places; the thousandth indicator 'm' will be shown after it.",
          0.0013526f}},
        {kFormatHoursMinutes, {kHoursTail + " The Decimal Places chosen will apply to the minutes.", 14.62378f}},
        {kFormatHoursMinutesSeconds,
         {kHoursTail +
              " The seconds are then calculated by taking the fractional part of that result and multiplying by 60. "
              "The Decimal Places chosen will apply to the seconds.",
          14.62378f}},
        {kFormatMinutesSeconds,
         {"The minutes will be calculated by taking the integer ('whole number') part, and the seconds calculated "
          "by taking the fractional ('decimals') part and multiplying by 60. (This is a similar process for hh:mm "
          "described previously.) The Decimal Places chosen will apply to the seconds.",
          14.62378f}},
        {kFormatDaysHoursMinutes,
         {kWindowsHead +
              " The hours and minutes are then calculated from this proportion, with the addition that the number "
              "of days (multiplied by 24) is included in the number of hours. The Decimal Places chosen will apply "
              "to the minutes.",
          0.6093241f}},
        {kFormatDaysHoursMinutesSeconds,
         {kWindowsHead +
              " The hours, minutes, and seconds are then calculated from this proportion, with the addition that "
              "the number of days (multiplied by 24) is included in the number of hours. The Decimal Places chosen "
              "will apply to the seconds.",
          0.6093241f}},
        {kFormatDaysMinutesSeconds,
         {kWindowsHead +
              " The minutes and seconds are then calculated from this proportion, with the addition that the number "
              "of days (multiplied by 24 and then by 60) is included in the number of minutes. The Decimal Places "
              "chosen will apply to the seconds.",
          0.6093241f}},
    };
    return info;
}

}  // namespace

int NumberFormatTab(Long code) {
    if (code >= kFormatPercentage && code <= kFormatDecimalPlaces) return kFormatTabNumber;
    if (code >= kFormatHoursMinutes && code <= kFormatDaysMinutesSeconds) return kFormatTabTime;
    return kFormatTabNone;
}

const std::string& NumberFormatDescriptionText(Long code) {
    static const std::string none;
    const auto found = formatInfo().find(code);
    return found == formatInfo().end() ? none : found->second.description;
}

Single NumberFormatBuiltInSample(Long code) {
    const auto found = formatInfo().find(code);
    return found == formatInfo().end() ? 0.0f : found->second.sample;
}

std::string NumberFormatSampleLine(Single sample, Long code, Integer decimals) {
    return CStr(sample) + " will be shown as " + ConvertNumberToRequiredFormat(sample, code, decimals, false);
}

const std::vector<std::string>& DecimalPlacesEntries() {
    static const std::vector<std::string> entries = {"0", "1", "2", "3", "4", "5", "6", "7", "Ignore!"};
    return entries;
}

int DecimalPlacesIndex(Integer decimals) {
    if (decimals >= 0 && decimals < kIgnoreDecimalsIndex) return decimals;
    return kIgnoreDecimalsIndex;  // -1, and any value the lists cannot show, is no rounding
}

Integer DecimalPlacesOfIndex(int index) {
    return index < 0 || index >= kIgnoreDecimalsIndex ? Integer{-1} : static_cast<Integer>(index);
}

}  // namespace vg
