// The dashboard file ("Tly"): the dashboard program's save version 1.6 with the title, one
// objective group per distinct group name and one dial per chart file. Only written, never read.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

inline constexpr const char* kDashboardExtension = ".Tly";
inline constexpr const char* kDashboardSaveVersionLine = "Dashboard program, save version 1.6";
inline constexpr const char* kEndOfDialLine = "{ENDOFDIAL}";

// DashboardFontRecord: written as one value line of six items.
struct DashboardFontRecord {
    std::string fontName = "Arial";
    Integer firstFlag = 0;
    Integer secondFlag = 0;
    Single size = 0;
    Integer thirdFlag = 0;
    Integer fourthFlag = 0;
};

struct DashboardDial {
    std::string chartFile;  // relative to the dashboard's folder
    std::string name;
};

struct DashboardGroup {
    std::string name;
    std::vector<DashboardDial> dials;
};

struct DashboardLayout {
    std::string title;
    std::vector<DashboardGroup> groups;
};

// The colour of objective group g (from 0): the palette colours 1, 5, 3, 6, 9, 13, 11, 14, 2 in
// turn, as red + 256 green + 65536 blue.
Long GetDialColour(Integer group);

// The value line of a font record (no line end).
std::string DashboardFontLine(const DashboardFontRecord& font);

// The whole file as it is written: Windows-1252 bytes, every line ended by CR LF. A line break
// inside a text is written as a blank, so that it cannot start a line of its own, and a double
// quote inside a quoted text item becomes an apostrophe, so that it cannot end the item early.
std::string DashboardFileBytes(const DashboardLayout& layout);

}  // namespace vg
