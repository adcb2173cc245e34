#include "sleuth/logic/diagnosis_settings.h"

#include <cmath>

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"

namespace vg::sleuth {

namespace {

constexpr Long kMostRunLength = 32767;

bool selectedByDefault(const std::string& key) {
    static const char* const selected[] = {"DiagnoseForAllAboveUCL", "DiagnoseForAllAboveUCLMR",
                                           "DiagnoseForAllBelowLCL", "DiagnoseForAllAboveBelowMean",
                                           "DiagnoseForAllAboveBelowMeanMR"};
    for (const char* name : selected)
        if (LCase(key) == LCase(name)) return true;
    return false;
}

std::string significance(const char* key, const char* defaultText) {
    return GetSetting(kSleuthApplication, kSignificancesSection, key, defaultText);
}

// A stored number that stands for a flag: not 0 when set. Beyond 16 bits it is set all the same.
bool flagOfNumberText(const std::string& text) { return std::nearbyint(CDbl(text)) != 0; }

std::string shownNumber(const RunLength& length) {
    return std::to_string(WholeNumberOfText(significance(length.key, length.defaultText)));
}

const char* flagText(bool set) { return set ? "-1" : "0"; }

}  // namespace

bool IsTestSelected(const std::string& key) {
    const std::string text = GetSetting(kSleuthApplication, kCheckForSection, key, selectedByDefault(key) ? "-1" : "0");
    if (!IsNumeric(text)) return true;
    return flagOfNumberText(text);
}

void SaveTestSelected(const std::string& key, Integer value) {
    SaveSetting(kSleuthApplication, kCheckForSection, key, std::to_string(value));
}

Long WholeNumberOfText(const std::string& text) {
    double value = 0;
    try {
        value = Val(text);
    } catch (const std::exception&) {
        value = 0;  // beyond any number
    }
    const double whole = std::nearbyint(value);  // halves to the even neighbour
    if (whole > 32767) return 32767;
    if (whole < -32768) return -32768;
    return static_cast<Long>(whole);
}

Long ReadRunLength(const RunLength& length) {
    const Long stored = WholeNumberOfText(significance(length.key, length.defaultText));
    return stored < length.least ? length.least : stored;
}

bool ReadZigZagOption(const char* key) {
    const std::string text = significance(key, "-1");
    if (!IsNumeric(text)) return false;
    return flagOfNumberText(text);
}

bool IsFitRunLength(const std::string& text, Long least) {
    if (!IsNumeric(text)) return false;
    const double value = CDbl(text);
    return value == std::floor(value) && value >= double(least) && value <= double(kMostRunLength);
}

DiagnosisOptions LoadDiagnosisOptions() {
    DiagnosisOptions o;
    for (std::size_t i = 0; i < kCheckForKeys.size(); ++i) o.checkFor[i] = IsTestSelected(kCheckForKeys[i]);
    o.increasingOrDecreasing = shownNumber(kAllIncreasingOrDecreasing);
    o.within1SD = shownNumber(kAllWithin1SD);
    o.eitherSideCentre = shownNumber(kAllAboveBelowMean);
    o.eitherSideCentreMR = shownNumber(kAllAboveBelowMeanMR);
    o.zigZagAboutCentre = ReadZigZagOption(kZigZagAboutCentralLine);
    o.zigZagFrom1SD = ReadZigZagOption(kZigZagFrom1SD);
    o.zigZagAtLeast1SD = ReadZigZagOption(kZigZagAtLeastSDDistance);
    o.zigZagRepeats = shownNumber(kZigZagRepeats);
    return o;
}

std::optional<int> TabOfUnfitNumber(const DiagnosisOptions& o) {
    struct Box {
        const std::string& text;
        Long least;
        int tab;
    };
    const Box boxes[] = {
        {o.eitherSideCentre, kAllAboveBelowMean.least, 0},
        {o.eitherSideCentreMR, kAllAboveBelowMeanMR.least, 0},
        {o.within1SD, kAllWithin1SD.least, 3},
        {o.zigZagRepeats, kZigZagRepeats.least, 1},
        {o.increasingOrDecreasing, kAllIncreasingOrDecreasing.least, 1},
    };
    std::optional<int> tab;
    for (const Box& box : boxes)
        if (!IsFitRunLength(box.text, box.least)) tab = box.tab;
    return tab;
}

void SaveDiagnosisOptions(const DiagnosisOptions& o) {
    for (std::size_t i = 0; i < kCheckForKeys.size(); ++i) SaveTestSelected(kCheckForKeys[i], o.checkFor[i] ? -1 : 0);
    const auto save = [](const char* key, const std::string& text) {
        SaveSetting(kSleuthApplication, kSignificancesSection, key, text);
    };
    save(kAllIncreasingOrDecreasing.key, o.increasingOrDecreasing);
    save(kAllWithin1SD.key, o.within1SD);
    save(kAllAboveBelowMean.key, o.eitherSideCentre);
    save(kAllAboveBelowMeanMR.key, o.eitherSideCentreMR);
    save(kZigZagAboutCentralLine, flagText(o.zigZagAboutCentre));
    save(kZigZagFrom1SD, flagText(o.zigZagFrom1SD));
    save(kZigZagAtLeastSDDistance, flagText(o.zigZagAtLeast1SD));
    save(kZigZagRepeats.key, o.zigZagRepeats);
}

void RestoreDefaultDiagnosisOptions() {
    try {
        DeleteSetting(kSleuthApplication, kCheckForSection);
        DeleteSetting(kSleuthApplication, kSignificancesSection);
    } catch (const std::exception&) {
        // A store that cannot delete keeps the options; the window closes all the same.
    }
}

}  // namespace vg::sleuth
