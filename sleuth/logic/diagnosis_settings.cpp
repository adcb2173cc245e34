/*
 * Keeps the diagnosis options as texts in the user's settings and judges number texts before they
 * are saved. A flag is set when its number rounds to anything but 0, while a run length passes
 * through WholeNumberOfText, which turns unusable text into 0 and cuts large numbers to 16 bits.
 * SaveDiagnosisOptions checks nothing itself, so LastUnfitNumber has to be asked first. The
 * reading functions go to the settings at each call, so a saved change counts from the next read.
 */
#include "sleuth/logic/diagnosis_settings.h"

#include <cmath>

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"

namespace vg::sleuth {

namespace {

// The same upper bound that WholeNumberOfText applies, so a length that passes the check is not
// cut when it is read.
constexpr Long kMostRunLength = 32767;

bool selectedByDefault(const std::string& key) {
    static const char* const selected[] = {"DiagnoseForAllAboveUCL", "DiagnoseForAllAboveUCLMR",
                                           "DiagnoseForAllBelowLCL", "DiagnoseForAllAboveBelowMean",
                                           "DiagnoseForAllAboveBelowMeanMR"};
    // Letter case is ignored, so a key gets the same default however it is written.
    for (const char* name : selected)
        if (LCase(key) == LCase(name)) return true;
    return false;
}

std::string significance(const char* key, const char* defaultText) {
    return GetSetting(kSleuthApplication, kSignificancesSection, key, defaultText);
}

// A stored number that stands for a flag: not 0 when set. Beyond 16 bits it is set all the same.
bool flagOfNumberText(const std::string& text) { return std::nearbyint(CDbl(text)) != 0; }

// Shows the number rounded and cut to 16 bits but not raised to the rule's least: a stored "1" for
// AllAboveBelowMean shows as 1, though ReadRunLength gives 2.
std::string shownNumber(const RunLength& length) {
    return std::to_string(WholeNumberOfText(significance(length.key, length.defaultText)));
}

const char* flagText(bool set) { return set ? "-1" : "0"; }

}  // namespace

bool IsTestSelected(const std::string& key) {
    const std::string text = GetSetting(kSleuthApplication, kCheckForSection, key, selectedByDefault(key) ? "-1" : "0");
    // Text that is no number turns a test on, whereas ReadZigZagOption takes it as clear. The
    // check also keeps such text away from CDbl.
    if (!IsNumeric(text)) return true;
    return flagOfNumberText(text);
}

void SaveTestSelected(const std::string& key, Integer value) {
    SaveSetting(kSleuthApplication, kCheckForSection, key, std::to_string(value));
}

Long WholeNumberOfText(const std::string& text) {
    double value = 0;
    try {
        // Val reads as far as the text makes a number, so "12abc" gives 12 and "abc" gives 0.
        value = Val(text);
    } catch (const std::exception&) {
        value = 0;  // beyond any number
    }
    const double whole = std::nearbyint(value);  // halves to the even neighbour
    // The bounds are checked while the value is still a double, since converting one that the
    // whole-number type cannot hold is undefined.
    if (whole > 32767) return 32767;
    if (whole < -32768) return -32768;
    return static_cast<Long>(whole);
}

Long ReadRunLength(const RunLength& length) {
    const Long stored = WholeNumberOfText(significance(length.key, length.defaultText));
    // Zero, negative and unreadable lengths all end here: "abc" reads as 0 and becomes 2 for
    // AllWithin1SD and 1 for ZigZagRepeats.
    return stored < length.least ? length.least : stored;
}

bool ReadZigZagOption(const char* key) {
    const std::string text = significance(key, "-1");
    if (!IsNumeric(text)) return false;
    return flagOfNumberText(text);
}

// Stricter than WholeNumberOfText: "12abc" is refused here, though a stored one would be read as
// 12.
RunLengthFault RunLengthFaultOf(const std::string& text) {
    // Must come before CDbl, because a failure there is reported as tooLong.
    if (!IsNumeric(text)) return RunLengthFault::notANumber;
    double whole = 0;
    try {
        whole = std::nearbyint(CDbl(text));  // the number the rule takes, halves to the even one
    } catch (const std::exception&) {
        return RunLengthFault::tooLong;  // beyond any number a rule can take
    }
    // The rounded number is compared, so 0.6 passes as 1, while 0.5 becomes 0 and is belowOne;
    // 32767.5 becomes 32768 and is tooLong.
    if (whole < 1) return RunLengthFault::belowOne;
    if (whole > double(kMostRunLength)) return RunLengthFault::tooLong;
    return RunLengthFault::none;
}

std::string RunLengthFaultMessage(RunLengthFault fault) {
    switch (fault) {
        case RunLengthFault::none: return "";
        case RunLengthFault::notANumber: return "Please enter a valid number for the number of significant places";
        case RunLengthFault::belowOne:
            return "Please enter a number of at least 1 for the number of significant places: a rule has nothing "
                   "to look for in fewer points.";
        case RunLengthFault::tooLong:
            return "Please enter a number of at most 32767 for the number of significant places: no chart holds "
                   "more points.";
    }
    return "";
}

DiagnosisOptions LoadDiagnosisOptions() {
    DiagnosisOptions o;
    // The index ties checkFor to kCheckForKeys, here and in SaveDiagnosisOptions; changing the
    // order of the keys changes the meaning of each entry.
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

std::optional<UnfitNumber> LastUnfitNumber(const DiagnosisOptions& o) {
    // text refers to the strings of the options passed in, so a Box must not outlive them.
    struct Box {
        const std::string& text;
        int tab;
    };
    const Box boxes[] = {
        {o.eitherSideCentre, 0}, {o.eitherSideCentreMR, 0},     {o.within1SD, 3},
        {o.zigZagRepeats, 1},    {o.increasingOrDecreasing, 1},
    };
    std::optional<UnfitNumber> unfit;
    // The loop does not stop at the first fault, so a later box replaces an earlier one: with both
    // eitherSideCentre and zigZagRepeats unfit, the result names tab 1.
    for (const Box& box : boxes)
        if (const RunLengthFault fault = RunLengthFaultOf(box.text); fault != RunLengthFault::none)
            unfit = UnfitNumber{box.tab, RunLengthFaultMessage(fault)};
    return unfit;
}

void SaveDiagnosisOptions(const DiagnosisOptions& o) {
    for (std::size_t i = 0; i < kCheckForKeys.size(); ++i) SaveTestSelected(kCheckForKeys[i], o.checkFor[i] ? -1 : 0);
    const auto save = [](const char* key, const std::string& text) {
        SaveSetting(kSleuthApplication, kSignificancesSection, key, text);
    };
    // Numbers are stored as typed; "7.5" stays "7.5" and is rounded to 8 when read.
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
