/*
 * Rearranges the link's data fields and titles to suit its chart type, and turns fields and
 * criteria into the entries of a multiple-chart run. The functions share no state but the link
 * they are given. An entry built by MultiMakeRunList is taken apart again by TakeRunEntryCriterion
 * once it stands in data field 0.
 */
#include "tapline/wizard/logic/finish_rules.h"

#include "runtime/strings.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/logic/wizard_options.h"

namespace vg::tapline {

void PlaceSampleSizeField(clsData& link, const std::string& sampleSizeField) {
    BoundedArray<std::string>& fields = link.ExDataChartFields;
    if (link.ParetoNumber < 1) {
        // With sample size N, the fields D, N become N, D; a u chart below does the reverse.
        if (link.CType == kPChart && fields[0] != sampleSizeField) {
            fields[1] = fields[0];
            fields[0] = sampleSizeField;
        } else if (link.CType == kUChart && fields[1] != sampleSizeField) {
            fields[0] = fields[1];
            fields[1] = sampleSizeField;
        }
        return;
    }
    // Without a match the shift reaches the last entry, whose old text drops out. With A, B, N, C
    // and sample size N, k is 2 and the result is N, A, B, C.
    Long k = fields.upper();
    if (!sampleSizeField.empty())
        for (Long i = fields.lower(); i <= fields.upper(); ++i)
            if (LCase(fields[i]) == LCase(sampleSizeField)) {
                k = i;
                break;
            }
    // Runs downwards so that each field is copied before it is overwritten.
    for (Long i = k - 1; i >= 0; --i) fields[i + 1] = fields[i];
    fields[0] = sampleSizeField;
}

// Must run before PlaceSampleSizeField, which puts the field at 0, where it would be found even if
// it had not been counted.
void LeaveSampleSizeOutOfParetoCategories(clsData& link, const std::string& sampleSizeField) {
    if (link.ParetoNumber < 1 || sampleSizeField.empty()) return;
    for (Long i = 0; i < link.ParetoNumber && i <= link.ExDataChartFields.upper(); ++i)
        if (LCase(link.ExDataChartFields[i]) == LCase(sampleSizeField)) {
            --link.ParetoNumber;
            return;
        }
}

// Stops at the first gap: A, B, empty, D gives 1.
Long LastUsedDataField(const clsData& link) {
    Long last = -1;
    for (Long i = link.ExDataChartFields.lower(); i <= link.ExDataChartFields.upper(); ++i) {
        if (link.ExDataChartFields[i].empty()) break;
        last = i;
    }
    return last;
}

// Fields X, Y with criteria 1, 2 give 1-X, 2-X, 1-Y, 2-Y. A filtered run without criteria gives no
// charts.
std::vector<std::string> MultiMakeRunList(const clsData& link, Long lastField, bool filtered,
                                          const std::vector<std::string>& criteria) {
    std::vector<std::string> runs;
    for (Long i = 0; i <= lastField; ++i) {
        const std::string& field = link.ExDataChartFields[i];
        if (!filtered) {
            runs.push_back(field);
            continue;
        }
        for (const std::string& criterion : criteria) runs.push_back(criterion + "\t" + field);
    }
    return runs;
}

// Appends to what is there, so a second call on the same titles repeats the suffix.
void AddChartTypeTitleSuffixes(clsData& link) {
    if (link.CType == kSubGroupChart) {
        link.Title[0] += " (Means)";
        link.Title[1] += " (Ranges)";
    } else if (link.CType == kSingleChart) {
        link.Title[1] += " (Range)";
    }
}

void TakeRunEntryCriterion(clsData& link, const std::string& filterColumn) {
    std::string entry = link.ExDataChartFields[0];
    const std::string criterion = PopTabField(entry);
    link.ExDataChartFields[0] = entry;
    // Parts come off the front in order, so the two unused ones must be popped to reach the two
    // that are kept.
    std::string information = link.ExDatastrFilterInformation;
    PopTabField(information);  // the column
    PopTabField(information);  // the first chart's criterion
    const std::string exact = PopTabField(information);
    const std::string ignoreCase = PopTabField(information);
    link.ExDatastrFilterInformation = filterColumn + "\t" + criterion + "\t" + exact + "\t" + ignoreCase;
}

}  // namespace vg::tapline
