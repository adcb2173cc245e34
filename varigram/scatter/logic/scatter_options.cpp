/*
 * Keeps the scatter options in two places: the user's settings, with one key per option, and the
 * chart's add-on slot, as one TAB-separated text. Loading starts from the settings and lets the
 * slot's fields override them; saving writes both. Check boxes take the same text form in both
 * places, so the two converting functions must stay each other's inverse for 0, 1 and 2. The
 * slot's fields are known by position alone, so its writer and its reader must keep the same
 * order.
 */
#include "varigram/scatter/logic/scatter_options.h"

#include <cmath>

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/model/chart_services.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"

namespace vg {

namespace {

constexpr const char* kSection = "StartUp";
constexpr Integer kHighestLag = 99;

// The options in the settings' order, each with its key.
struct CheckKey {
    const char* key;
    Integer ScatterOptions::*value;
};
// The order here is also the order of the comparison's fields in the slot; moving an entry would
// mix up the values of charts already saved.
constexpr CheckKey kCompareKeys[] = {
    {"Together", &ScatterOptions::together},       {"EqualDist", &ScatterOptions::equalDistribution},
    {"VarySymbols", &ScatterOptions::varySymbols}, {"JoinBetweenMissing", &ScatterOptions::joinBetweenMissing},
    {"ZeroLine", &ScatterOptions::zeroLine},
};

std::string readKey(const char* key, const std::string& fallback) {
    return GetSetting(kScatterAddOnName, kSection, key, fallback);
}

// A lag that a chart's slot may give the lag box: none, or a whole number of points the box can
// show.
bool acceptableLag(const std::string& text) {
    // An empty lag is accepted and replaces the default, while "2.5", "-1" and "100" are refused
    // below.
    if (Trim(text).empty()) return true;
    if (!IsNumeric(text)) return false;
    try {
        const double value = CDbl(text);
        return value >= 0 && value <= kHighestLag && value == std::floor(value);
    } catch (const BasicError&) {
        return false;
    }
}

}  // namespace

std::string CheckValueText(Integer value) { return std::to_string(-value); }

Integer CheckValueFromText(const std::string& text) {
    try {
        // "-2" gives 2, greyed; "-3" gives 3, which is outside the range and clears the box. A
        // number too large for CInt ends in the catch below, with the same result.
        const Integer value = CInt(std::fabs(Val(text)));
        return value >= kUnticked && value <= kGreyed ? value : kUnticked;
    } catch (const BasicError&) {
        return kUnticked;
    }
}

ScatterOptions ReadScatterDefaults() {
    ScatterOptions o;
    o.solidSymbols = CheckValueFromText(readKey("SolidSymbols", "-1"));
    o.lag = readKey("Lag", "1");
    o.addLagToTitle = CheckValueFromText(readKey("AddLagInfo", "-1"));
    for (const CheckKey& k : kCompareKeys) o.*k.value = CheckValueFromText(readKey(k.key, "-1"));
    return o;
}

ScatterSettings LoadScatterSettings(const WorkingChart& chart) {
    ScatterSettings s;
    s.options = ReadScatterDefaults();
    const AddOnDataSlot found = FindAddOnDataSlot(chart, kScatterAddOnName);
    if (found.slot == 0) return s;
    s.slot = found.slot;
    s.dataAsLoaded = found.data;

    // Each field is taken off the front of this copy, so every read below depends on the reads
    // before it.
    std::string rest = found.data;
    const std::string head = GetDelimitedField(rest);
    if (Left(head, 2) != "1;") {
        ShowMessageBox("Unable to read additional scatter plot information. Defaults will be used instead.",
                       kBoxExclamation);
        return s;
    }
    ScatterOptions& o = s.options;
    o.solidSymbols = CheckValueFromText(GetDelimitedField(rest));
    const std::string lag = GetDelimitedField(rest);
    if (acceptableLag(lag)) o.lag = lag;
    o.addLagToTitle = CheckValueFromText(GetDelimitedField(rest));
    if (InStr(head, ";comp;") == 0) return s;
    s.compareMode = true;
    for (const CheckKey& k : kCompareKeys) o.*k.value = CheckValueFromText(GetDelimitedField(rest));
    return s;
}

std::string ScatterSlotData(const ScatterOptions& o, bool compareMode, bool graphsFromRows) {
    // In compare mode without graphs from rows the head is "1;" although the comparison's values
    // still follow; loading then stops before them and leaves compareMode false.
    std::string data = compareMode && graphsFromRows ? "1;comp;" : "1;";
    data += "\t" + CheckValueText(o.solidSymbols) + "\t" + o.lag + "\t" + CheckValueText(o.addLagToTitle);
    if (compareMode)
        for (const CheckKey& k : kCompareKeys) data += "\t" + CheckValueText(o.*k.value);
    return data;
}

bool SaveScatterSettings(const ScatterOptions& o, bool compareMode, bool graphsFromRows) {
    // The user's defaults are written on every call, even when the slot proves unchanged and the
    // result is false.
    SaveSetting(kScatterAddOnName, kSection, "SolidSymbols", CheckValueText(o.solidSymbols));
    SaveSetting(kScatterAddOnName, kSection, "Lag", o.lag);
    SaveSetting(kScatterAddOnName, kSection, "AddLagInfo", CheckValueText(o.addLagToTitle));
    for (const CheckKey& k : kCompareKeys) SaveSetting(kScatterAddOnName, kSection, k.key, CheckValueText(o.*k.value));

    const std::string data = ScatterSlotData(o, compareMode, graphsFromRows);
    WorkingChart& chart = workingChart();
    const AddOnDataSlot found = FindAddOnDataSlot(chart, kScatterAddOnName);
    if (found.slot != 0 && found.data == data) return false;
    return StoreAddOnData(chart, kScatterAddOnName, found.slot, data);
}

Integer DefaultPictureCheckValue(const std::string& defaultPicture) {
    if (defaultPicture.empty()) return kUnticked;
    return UCase(defaultPicture) == UCase(kScatterAddOnName) ? kTicked : kGreyed;
}

std::string DefaultPictureFromCheckValue(Integer value, const std::string& defaultPicture) {
    if (value == kTicked) return kScatterAddOnName;
    if (value == kUnticked) return {};
    return defaultPicture;
}

}  // namespace vg
