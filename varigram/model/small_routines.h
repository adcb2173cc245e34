// Small routines of the chart model: the version text, a wait that keeps the windows alive,
// "Yes"/"No" texts, room for more points, a chart's display name, the look of a label.
#pragma once

#include <string>
#include <string_view>

#include "runtime/basic_types.h"

namespace vg {

// The program's version as "0006.0000.0000": each part with four digits, joined by ".".
std::string GetVersionText();
// The same for any three parts; a part of more than four digits keeps its last four.
std::string VersionText(Long major, Long minor, Long revision);

// "Yes" for true, "No" for false.
std::string YesNoText(bool value);
// The first character of the trimmed text: "y" true, "n" false (any letter case); a digit:
// false for "0", true for the others. Anything else gives fallback.
bool ParseYesNo(std::string_view text, bool fallback);

// Room for pointCount points from startPoint on in the working chart: -1 when they all fit, 0
// when none does, otherwise the number that fits. The last two ask for the chart's largest
// number of points.
Integer CheckPointRange(Integer startPoint, Integer pointCount);
// The same for a chart whose last point is lastPoint and which holds at most most points.
Integer PointRoom(Long startPoint, Long pointCount, Long lastPoint, Long most);

// The name of the chart in slot chartIndex for tabs, lists and messages: its file name when
// fromFileName is set or the tabs show file names (a file chosen by the user without its
// folder), otherwise its title, with " : " and the data wizard's sub-title when there is one;
// a blank title gives "(" file name ")".
std::string GetChartDisplayName(Integer chartIndex, bool fromFileName);

// The colour a label's text takes: the window-text colour when enabled; when disabled, the
// button-shadow colour, or a fixed grey where button face and shadow are the same.
enum class LabelTextColour { WindowText, ButtonShadow, Grey, LightGrey };
LabelTextColour ChooseLabelTextColour(bool enabled, Long buttonFaceColour, Long buttonShadowColour);
// The fixed greys: RGB(128, 128, 128) and RGB(192, 192, 192).
inline constexpr Long kLabelGrey = 128 + 128 * 256 + 128 * 65536;
inline constexpr Long kLabelLightGrey = 192 + 192 * 256 + 192 * 65536;

}  // namespace vg
