// The walks that give a chart the table's defaults, the settings they read and the defaults
// that take more than one value.
#include "varigram/model/chart_field_defaults.h"

#include <ctime>
#include <string>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/model/chart_field_table.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {

namespace fields {

namespace {

// The application whose settings the setting names.
std::string applicationOf(const SettingKey& setting) {
    if (setting.owner == SettingOf::program) return kMainApplication;
    // The application name for the other owner is itself a setting, looked up again at each call.
    return ReadSetting("StartUp", "TaplineDLL", "Tapline");
}

std::string storedText(const SettingKey& setting, const std::string& fallback) {
    return GetSetting(applicationOf(setting), setting.section, setting.key, fallback);
}

}  // namespace

Integer SettingValue(const SettingKey& setting, Integer fallback, bool strict) {
    // The strict path goes through text and Double, so a stored text that is no number raises an
    // error instead of giving the fallback, and a fraction is rounded by CInt.
    if (strict) return CInt(CDbl(storedText(setting, std::to_string(fallback))));
    return ReadNumberSetting(applicationOf(setting), setting.section, setting.key, fallback);
}

Long SettingValue(const SettingKey& setting, Long fallback, bool strict) {
    // Long is needed for values such as colours: RGB(255, 255, 255) is 16777215, far beyond a
    // 16-bit Integer.
    if (strict) return CLng(CDbl(storedText(setting, std::to_string(fallback))));
    return ReadLongSetting(applicationOf(setting), setting.section, setting.key, fallback);
}

bool SettingValue(const SettingKey& setting, bool fallback, bool strict) {
    if (!strict) {
        if (setting.owner == SettingOf::dataWizard)
            return ReadFlagSetting(applicationOf(setting), setting.section, setting.key, fallback);
        return SettingAsBoolean(storedText(setting, ""), fallback);
    }
    // "True" or "False", or a number that is true when not 0; error 13 otherwise.
    const std::string text = Trim(storedText(setting, fallback ? "-1" : "0"));
    // Lower case lets "TRUE" and "True" match alike. An absent setting arrives as the fallback's
    // "-1" or "0", passes both words and is decided by the number test below.
    const std::string lower = LCase(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return CDbl(text) != 0;
}

void ApplyNewChartDefaults(WorkingChart& chart, NewChartPart part) {
    // These are named locals because the walk is handed a pointer to one of them; they must
    // outlive visitChartFields. A null pointer stands for everyOtherField.
    const Section coloursAndFonts = Section::coloursAndFonts, link = Section::externalDataLink;
    const Section* section = part == NewChartPart::coloursAndFonts    ? &coloursAndFonts
                             : part == NewChartPart::externalDataLink ? &link
                                                                      : nullptr;
    auto walk = GiveDefaults<WorkingChart>::newChart(chart, chart, section);
    visitChartFields(walk);
}

void ApplyAbsentBlockDefaults(WorkingChart& chart, int block) {
    auto walk = GiveDefaults<WorkingChart>::absentBlock(chart, chart, block);
    visitChartFields(walk);
}

}  // namespace fields

namespace defaults {

namespace {

constexpr Integer kP = -4;
constexpr Integer kU = -5;

}  // namespace

void NewLabelDefinition(WorkingChart& c) {
    c.HAxlD[1] = "1";
    c.HAxlD[2] = "1";
    // The remaining entries are emptied so that a definition left by an earlier chart does not
    // survive.
    for (Long i = 3; i <= 10; ++i) c.HAxlD[i].clear();
}

void NewDecimalPlaces(WorkingChart& c) {
    c.DecPl[1] = 1;
    c.DecPl[2] = -1;
    c.DecPl[3] = 1;
    c.DecPl[4] = 1;
}

void OneSplitOverEveryValue(WorkingChart& c) {
    c.Split[0] = 0;
    // The closing bound lies one past the last value: with TNVal = 9, values 0 to 9, the split
    // runs from 0 to 10. TNVal must be set before this.
    c.Split[1] = c.TNVal + 1;
}

void PointNumbersAsLabels(WorkingChart& c) {
    // HAxL must already reach index TNVal. With TNVal = 4 the labels are "1" to "5".
    for (Long p = 0; p <= c.TNVal; ++p) c.HAxL[p] = std::to_string(p + 1);
}

void CreatedNow(WorkingChart& c) {
    // The clock is read once, so date and time belong to the same instant even around midnight.
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    c.datChartCreated = DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                        TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

void OldFileDecimalPlaces(WorkingChart& c) {
    for (Long k = 1; k <= 4; ++k) c.DecPl[k] = 1;
    // This must follow the loop, which has just put 1 here. A p chart ends with 3, -1, 1, 1, and
    // other charts except u with 1, -1, 1, 1.
    c.DecPl[2] = -1;
    if (c.CType == kP || c.CType == kU) c.DecPl[1] = 3;
}

void NoGradients(WorkingChart& c) {
    // SplitP must already hold the chart's count; at 0 the loop does nothing.
    for (Long i = 1; i <= c.SplitP; ++i) c.LTGrad[i] = 0;
}

void NoSplitsWithoutLimits(WorkingChart& c) {
    // SplitNone counts splits from 0, unlike LTGrad and blnTrend: with SplitP = 3 this clears
    // entries 0, 1 and 2.
    for (Long i = 1; i <= c.SplitP; ++i) c.SplitNone[i - 1] = 0;
}

void NoTrends(WorkingChart& c) {
    for (Long j = 1; j <= c.SplitP; ++j) c.blnTrend[j] = false;
}

// The title is copied as it stands now, so it has to be in place first, and later changes to it do
// not carry over.
void ImportDescriptionFromTitle(WorkingChart& c) { c.strImportDescription = c.Title[0]; }

// ExDataEndIndex must be filled before this and the next default run, as both test it just once.
void UpdateFromFirstWhenRanged(WorkingChart& c) { c.ExDatablnUpdateFROM1stInExternalData = !c.ExDataEndIndex.empty(); }

void UpdateIntoFirstWhenRanged(WorkingChart& c) { c.ExDatablnUpdateINTO1stInVG = !c.ExDataEndIndex.empty(); }

}  // namespace defaults

}  // namespace vg
