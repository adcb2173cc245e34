// Small routines of the chart model.
#include "varigram/model/small_routines.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/version.h"

namespace vg {

std::string VersionText(Long major, Long minor, Long revision) {
    // The added zeros give even a single digit four places before the cut: 12 becomes "00012",
    // then "0012".
    auto part = [](Long n) { return Right("000" + std::to_string(n), 4); };
    return part(major) + "." + part(minor) + "." + part(revision);
}

std::string GetVersionText() { return VersionText(build::kVersionMajor, build::kVersionMinor, build::kVersionPatch); }

std::string YesNoText(bool value) { return value ? "Yes" : "No"; }

bool ParseYesNo(std::string_view text, bool fallback) {
    // Blank text leaves this empty, so it passes both letter tests, and the size check below keeps
    // first[0] from being read.
    const std::string first = LCase(Left(Trim(text), 1));
    if (first == "y") return true;
    if (first == "n") return false;
    if (first.size() == 1 && first[0] >= '0' && first[0] <= '9') return first != "0";
    return fallback;
}

Integer CheckPointRange(Integer startPoint, Integer pointCount) {
    const Long lastPoint = workingChart().GVMax;
    // The largest number of points is asked for only when the points go past the last.
    if (Long(startPoint) + pointCount - 1 <= lastPoint) return -1;
    return PointRoom(startPoint, pointCount, lastPoint, CallMaximumNumberOfPoints());
}

Integer PointRoom(Long startPoint, Long pointCount, Long lastPoint, Long most) {
    // One past the last point wanted. With startPoint 95, pointCount 10, lastPoint 90 and most
    // 100, end is 105, so the tests below fall through and 100 - 95 = 5 points fit.
    const Long end = startPoint + pointCount;
    // Points the chart already has fit whatever the limit is, so this test comes before those that
    // use most.
    if (end - 1 <= lastPoint) return -1;
    if (end < 2) return 0;
    if (startPoint > most) return 0;
    if (end <= most) return -1;
    // Points count from 0, so the highest one allowed is most - 1; a startPoint equal to most
    // gives 0 here.
    return static_cast<Integer>(most - startPoint);
}

std::string GetChartDisplayName(Integer chartIndex, bool fromFileName) {
    const clsVGFile& slot = ChartSlots()(chartIndex);
    // A file the user chose is shown without its folder, whether written with "/" or "\".
    const std::string fileName = slot.DataNSetByUser != 0 ? GetFileNamePart(slot.DataN) : slot.DataN;
    if (fromFileName || TabsShowFileNames()) return fileName;

    // The sub-title is fetched only once a file name has been ruled out.
    const std::string subTitle = CallGetMiscVar(4, chartIndex);
    std::string name = slot.Title(0);
    if (!subTitle.empty()) name += " : " + subTitle;
    // The " : " keeps a blank title with a sub-title from counting as blank, so the file name
    // stands in only when both are missing.
    if (Trim(name).empty()) return "(" + fileName + ")";
    return name;
}

LabelTextColour ChooseLabelTextColour(bool enabled, Long buttonFaceColour, Long buttonShadowColour) {
    if (enabled) return LabelTextColour::WindowText;
    // Shadow-coloured text would vanish on a face of the same colour, so that case takes a fixed
    // grey, and the light one when the face is itself kLabelGrey.
    if (buttonFaceColour != buttonShadowColour) return LabelTextColour::ButtonShadow;
    return buttonFaceColour == kLabelGrey ? LabelTextColour::LightGrey : LabelTextColour::Grey;
}

}  // namespace vg
