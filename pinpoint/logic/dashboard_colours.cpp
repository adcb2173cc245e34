/*
 * Reads and writes colours and add-on options as text settings, with a fallback for values that
 * are absent. The four colours go through one loop, in which kColourKeys and colourOf pair a
 * setting name with a member by position. WriteUpForBothBadWhenEmpty has to run before
 * ReadDashboardColours where an unset colour should come out as the default.
 */
#include "pinpoint/logic/dashboard_colours.h"

#include <string>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"

namespace vg::pinpoint {

namespace {

constexpr const char* kColoursSection = "DefaultColours";
constexpr const char* kColourKeys[] = {"Good", "Bad", "UpForBothBad", "NoSignificance"};

// Red takes the lowest byte, green the next and blue the third, so rgb(255, 0, 96) is 255 + 96 *
// 65536 = 6291711; parts outside 0 to 255 would spill into their neighbours.
constexpr Long rgb(int red, int green, int blue) { return Long(red) | Long(green) << 8 | Long(blue) << 16; }

// The members stand in the order of kColourKeys; changing one list alone would store colours under
// the wrong names. n must be 0 to 3.
Long* colourOf(DashboardColours& colours, int n) {
    Long* members[] = {&colours.good, &colours.bad, &colours.upForBothBad, &colours.noSignificance};
    return members[n];
}

}  // namespace

DashboardColours DefaultDashboardColours() {
    return {rgb(0, 255, 0), rgb(255, 0, 0), rgb(255, 0, 96), rgb(255, 255, 0)};
}

DashboardColours ReadDashboardColours() {
    DashboardColours colours = DefaultDashboardColours();
    colours.upForBothBad = kUpForBothBadNeverWritten;
    for (int n = 0; n < 4; ++n) {
        Long& colour = *colourOf(colours, n);
        colour = ReadLongSetting(kDashboardApplication, kColoursSection, kColourKeys[n], colour);
    }
    return colours;
}

void SaveDashboardColours(const DashboardColours& colours) {
    DashboardColours saved = colours;
    for (int n = 0; n < 4; ++n)
        SaveSetting(kDashboardApplication, kColoursSection, kColourKeys[n], std::to_string(*colourOf(saved, n)));
}

void WriteUpForBothBadWhenEmpty() {
    if (!GetSetting(kDashboardApplication, kColoursSection, "UpForBothBad", "").empty()) return;
    SaveSetting(kDashboardApplication, kColoursSection, "UpForBothBad",
                std::to_string(DefaultDashboardColours().upForBothBad));
}

Long ReadWhichSymbolsToSet() { return ReadLongSetting(kPinpointName, "Defaults", "WhichSymbolsToSet", 1); }

void SaveWhichSymbolsToSet(Long which) {
    SaveSetting(kPinpointName, "Defaults", "WhichSymbolsToSet", std::to_string(which));
}

bool ReadShortRunsNotSignificant() {
    return ReadFlagSetting(kPinpointName, "Defaults", "SingleEmptyTrianglesNotSignificant", true);
}

Long ReadRunLength() { return CLng(Val(GetSetting(kPinpointName, "Significances", "AllAboveBelowMean", "8"))); }

// Trimmed, so a name of blanks alone counts as empty, which the options window takes as no add-on.
std::string ReadSymbolsAddOnSetting() { return Trim(ReadSetting("StartUp", "DiagnosisForSymbolsDLL", "")); }

void SaveSymbolsAddOnSetting(const std::string& name) {
    SaveSetting(kMainApplication, "StartUp", "DiagnosisForSymbolsDLL", name);
}

}  // namespace vg::pinpoint
