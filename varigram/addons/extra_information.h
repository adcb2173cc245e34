// The extra groups of chart settings that an add-on asks for by request tags in its capability
// text (";splitsinfo;", ";symbols;", ...): sent after the chart's member groups and before the
// add-on's Show, and read back last from an add-on that is not read-only. A tag is asked for when
// the text holds it with a ";" on each side (letter case counts); tags the program does not know
// are ignored, and known tags that the add-on does not list are neither sent nor read back. Every
// member goes on past a failure: a member that the add-on lacks, or an index beyond the chart's
// arrays, is skipped in both directions.
#pragma once

#include <string>
#include <string_view>

#include "varigram/model/working_chart.h"

namespace vg {

class ComponentObject;

// The request tags, in the order in which they are sent.
namespace extra_tag {
inline constexpr std::string_view kPuColDescriptions = ";pucoldescriptions;";
inline constexpr std::string_view kSplitsInfo = ";splitsinfo;";
inline constexpr std::string_view kNewTrendInfo = ";newtrendinfo;";           // only together with splitsinfo
inline constexpr std::string_view kLimitsInfo = ";limitsinfo;";               // sent only
inline constexpr std::string_view kIgnoreLimitsFlags = ";ingorelimitsblns;";  // sent only
inline constexpr std::string_view kNextHAxLToDiagnose = ";nexthaxltodiagnose;";
inline constexpr std::string_view kFileName = ";filename;";  // sent only
inline constexpr std::string_view kSymbols = ";symbols;";
inline constexpr std::string_view kColoursFonts = ";coloursfonts;";
inline constexpr std::string_view kClForced = ";clforced;";
inline constexpr std::string_view kScaleReversed = ";scalereversed;";
inline constexpr std::string_view kPointStats = ";pointstats;";
inline constexpr std::string_view kComments = ";comments;";
inline constexpr std::string_view kGraphText = ";graphtext;";
inline constexpr std::string_view kNewTolerances = ";newtolerances;";
inline constexpr std::string_view kScaleInfo = ";scaleinfo;";
inline constexpr std::string_view kNewRefLines = ";newreflines;";
inline constexpr std::string_view kDefaultPictureFromAddOn = ";defaultpicturefromaddon;";
inline constexpr std::string_view kExtraInfoSent = ";extrainfosent;";  // asks for strExtrasSent
}  // namespace extra_tag

// The notices of an add-on that may not work with this chart; they inform, and the exchange goes on.
inline constexpr const char* kTrendChartNotice =
    "Add-on probably will NOT work correctly if any 'trend chart' is used. Contact Selvo Kelmor for an update.";
inline constexpr const char* kWavyLimitsNotice =
    "Add-on probably will NOT work correctly for p and u charts with 'wavy' limits.";
inline constexpr const char* kSplitInfoNeededNotice = "Split info probably needed by DLL";
inline constexpr const char* kLimitsNeededNotice = "Limits probably needed by DLL";
inline constexpr const char* kLimitsInfoNeededNotice = "limits info needed by DLL";

// The program's comment options, which ";comments;" exchanges along with the chart's comments.
struct CommentOptions {
    bool AddUserName = false;
    std::string CommentsUserName;
};

// Whether the tag (written with its two ";") stands in the request-tag text.
bool TagRequested(std::string_view tags, std::string_view tag);

// Sends the groups that the tags ask for, in the order of the tags above; ";limitsinfo;" first
// recalculates the limits of a chart whose splits allow them. The result is strExtrasSent: the
// tags handled, joined in that order (";extrainfosent;" itself not among them), which the add-on
// is given as its last member when it asks for it.
std::string SendExtraInfo(WorkingChart& chart, ComponentObject& object, std::string_view tags,
                          const CommentOptions& comments);

// Reads back what the tags ask for and the add-on may change, each value converted to its
// variable's type; a count beyond what the chart holds (more than 50 splits or graph texts, more
// than 10 tolerance pairs or segments) is not taken. After ";scaleinfo;" the chart is
// recalculated: its limits when the splits allow them, else its scales.
void ReadExtraInfo(WorkingChart& chart, ComponentObject& object, std::string_view tags, CommentOptions& comments);

}  // namespace vg
