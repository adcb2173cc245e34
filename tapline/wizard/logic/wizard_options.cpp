/*
 * Keeps the chart-type options and the Pareto box in agreement and works out what the window needs
 * when it loads. The two click functions are the two halves of one rule: a chart-type click
 * adjusts only the box, a Pareto click only the options. The functions keep no state between
 * calls; they work on the choice or link handed in, and PrepareLinkForSteps changes that link in
 * place.
 */
#include "tapline/wizard/logic/wizard_options.h"

#include <cmath>

#include "platform/components/value.h"
#include "runtime/number_text.h"

namespace vg::tapline {

void ChartTypeClicked(ChartTypeChoice& choice, int index, bool threeOrMoreFields) {
    if (index == kChartTypeSubGroup) choice.pareto = false;
    // For these two types the box follows the third data field: with it Pareto is ticked, without
    // it Pareto is cleared.
    if (index == kChartTypeP || index == kChartTypeU) choice.pareto = threeOrMoreFields;
    if (index == kChartTypeOther) choice.pareto = true;
}

void ParetoClicked(ChartTypeChoice& choice, bool threeOrMoreFields) {
    auto& o = choice.option;
    // Each test sees what the one before it left.
    if (!choice.pareto) {
        if (o[kChartTypeOther]) o[kChartTypeOther] = false;
        // Without Pareto, P or U can stand only while the third data field is missing. With P
        // selected and three fields chosen, the option is cleared and none is left selected.
        for (int pu : {kChartTypeP, kChartTypeU})
            if (o[pu] && threeOrMoreFields) o[pu] = false;
        return;
    }
    const auto toOther = [&o](int index) {
        o[index] = false;
        o[kChartTypeOther] = true;
    };
    if (o[kChartTypeSubGroup]) toOther(kChartTypeSubGroup);
    for (int pu : {kChartTypeP, kChartTypeU})
        if (o[pu] && !threeOrMoreFields) toOther(pu);
}

const std::string& IgnoreStartIndexInformation() {
    static const std::string text =
        "The index value for the start record can change when the database is updated, depending on its set-up. "
        "\r\n\r\n"
        "For example, the first time the data is read its start could be like\r\n\r\n"
        "Index\tData\r\n1\t12\r\n2\t15\r\n\u2026\r\n\r\n"
        "but the next day when the database is updated the index field entries may have changed for the start, "
        "e.g.\r\n\r\n"
        "Index\tData\r\n101\t23\r\n102\t22\r\n\u2026\r\n\r\n"
        "In this second case the start index value is '101' instead of '1'.\r\n\r\n"
        "In such cases the start index value can be ignored to ensure that the data is always read from the FIRST "
        "record rather than looking for the specified start index value, which will not exist. To do this tick the "
        "'Always read from the FIRST Record' tick box.";
    return text;
}

// A blink of 0 gives 750, 530 gives 795, and 251 gives 376.5, which rounds to 376. The cap is
// tested before the conversion to Long.
Long FlashIntervalFromCaretBlink(Long blink) {
    if (blink == 0) blink = 500;
    if (blink < 250) blink = 250;
    const double interval = blink * 1.5;
    if (interval > 32000) return 32000;
    return static_cast<Long>(std::nearbyint(interval));  // the default rounding: half to even
}

std::vector<std::string> StartPositionEntries(clsData& link) {
    std::vector<std::string> entries;
    // GVMax is the last point's index, so 2 gives three points, read at 0 to 2 and numbered 1 to
    // 3. A negative GVMax leaves only the closing entry.
    for (Integer i = 0; i <= link.GVMax; ++i) {
        const Value index(Long{i});
        entries.push_back("(" + CStr(Long{i + 1}) + ") " + link.get("HAxL", index).toText());
    }
    entries.emplace_back("(add to end)");
    return entries;
}

PreparedFields PrepareLinkForSteps(clsData& link, Integer maxDataIndex) {
    PreparedFields prepared;
    if (!link.IsDataIn) {
        link.CType = -1;
        link.ParetoNumber = 0;
        // A new chart is offered the whole list of data fields; maxDataIndex counts only for a
        // chart with data.
        prepared.dataFieldCount = static_cast<Integer>(link.ExDataChartFields.upper() + 1);
        return prepared;
    }
    prepared.dataFieldCount = static_cast<Integer>(maxDataIndex + 1);
    auto& fields = link.ExDataChartFields;
    if (link.ParetoNumber > 0) {
        prepared.sampleSizeField = fields[0];
        if (prepared.sampleSizeField.empty()) {
            // An empty first entry means no sample-size field, so the rest close up: "", "A", "B"
            // becomes "A", "B", "". Run again on the same link, this function would take "A" for
            // the sample-size field, so it must run only once per load.
            for (Long i = 1; i <= fields.upper(); ++i) fields[i - 1] = fields[i];
            fields[fields.upper()].clear();
        }
    } else if (link.CType == -5) {
        // A U chart keeps its sample size in the second field, a P chart in the first; for other
        // types without Pareto the name stays empty.
        prepared.sampleSizeField = fields[1];
    } else if (link.CType == -4) {
        prepared.sampleSizeField = fields[0];
    }
    return prepared;
}

}  // namespace vg::tapline
