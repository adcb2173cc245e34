// The diagnosis options in the user's settings of the application "Sleuth": which tests run
// (section "CheckFor", one flag per test) and with which run lengths and zigzag options (section
// "Significances"). The diagnosis reads them at every test; the options window edits them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::sleuth {

inline constexpr const char* kSleuthApplication = "Sleuth";
inline constexpr const char* kCheckForSection = "CheckFor";
inline constexpr const char* kSignificancesSection = "Significances";

// The test flags, in the order the options window loads and saves them.
inline constexpr std::array<const char*, 13> kCheckForKeys = {
    "DiagnoseForAllAboveUCL",
    "DiagnoseForAllAboveUCLMR",
    "DiagnoseForAllBelowLCL",
    "DiagnoseForAllAboveBelowMean",
    "DiagnoseForAllAboveBelowMeanMR",
    "DiagnoseFor2OutOf3Between23SigmaAboveMean",
    "DiagnoseFor2OutOf3Between23SigmaBelowMean",
    "DiagnoseFor4OutOf5Between13SigmaAboveMean",
    "DiagnoseFor4OutOf5Between13SigmaBelowMean",
    "DiagnoseForAllWithin1SDMean",
    "DiagnoseForAllIncreasingOrDecreasing",
    "DiagnoseForExtremeSwitch",
    "DiagnoseForZigZag",
};

// Whether the test of the key runs: the stored flag, or its default ("-1" for the limit and
// one-side tests, "0" for the others). A stored text that is not a number counts as set.
bool IsTestSelected(const std::string& key);
void SaveTestSelected(const std::string& key, Integer value);

// A run length of the section "Significances".
struct RunLength {
    const char* key;
    const char* defaultText;
    Long least;  // the shortest length the rule can use
};
inline constexpr RunLength kAllAboveBelowMean{"AllAboveBelowMean", "8", 2};
inline constexpr RunLength kAllAboveBelowMeanMR{"AllAboveBelowMeanMR", "10", 2};
inline constexpr RunLength kAllIncreasingOrDecreasing{"AllIncreasingOrDecreasing", "6", 2};
inline constexpr RunLength kAllWithin1SD{"AllWithin1SD", "15", 2};
inline constexpr RunLength kZigZagRepeats{"ZigZagRepeats", "7", 1};

inline constexpr const char* kZigZagAboutCentralLine = "ZigZagAboutCentralLine";
inline constexpr const char* kZigZagFrom1SD = "ZigZagFrom1SD";
inline constexpr const char* kZigZagAtLeastSDDistance = "ZigZagAtLeastSDDistanceSignificant";

// The number a stored text stands for: its leading number (0 when there is none), to the
// nearest whole number, halves to the even one, kept within 16 bits.
Long WholeNumberOfText(const std::string& text);
// The run length that a test uses: the stored number, but never below the rule's least.
Long ReadRunLength(const RunLength& length);
// A zigzag option: "-1" set, "0" clear; another number is set when it is not 0, a text that is
// no number is clear.
bool ReadZigZagOption(const char* key);

// Everything the options window shows.
struct DiagnosisOptions {
    std::array<bool, 13> checkFor{};  // by kCheckForKeys
    // The number boxes as texts.
    std::string eitherSideCentre, eitherSideCentreMR, increasingOrDecreasing, within1SD, zigZagRepeats;
    bool zigZagAboutCentre = false, zigZagFrom1SD = false, zigZagAtLeast1SD = false;
};

DiagnosisOptions LoadDiagnosisOptions();
// A number box that cannot be saved: the tab (0 to 3) that shows it and the message that says why.
struct UnfitNumber {
    int tab = 0;
    std::string message;
    friend bool operator==(const UnfitNumber&, const UnfitNumber&) = default;
};
// The last number box, in the order the window checks them, whose text is no run length; none
// when every box holds one.
std::optional<UnfitNumber> LastUnfitNumber(const DiagnosisOptions& options);
void SaveDiagnosisOptions(const DiagnosisOptions& options);
// Removes both sections: every key reads as its default from then on.
void RestoreDefaultDiagnosisOptions();

// What keeps a number box's text from serving as a run length. Any number is taken as typed
// (the rules round it, halves to the even one), unless the whole number it stands for is below 1,
// which leaves a rule nothing to look for, or beyond 32767, more points than a chart holds.
enum class RunLengthFault { none, notANumber, belowOne, tooLong };
RunLengthFault RunLengthFaultOf(const std::string& text);
// The message of the fault ("" for none).
std::string RunLengthFaultMessage(RunLengthFault fault);

}  // namespace vg::sleuth

#pragma GCC visibility pop
