/*
 * Holds the wizard's route as data: a list of step codes for each kind of source, copied into the
 * position array, and small predicates that tell which of those steps a link has a use for. The
 * whole list is laid down, steps that do not apply included, so a step keeps its position while
 * the link's settings change. The predicates read the link afresh at each call, and nothing here
 * alters it.
 */
#include "tapline/wizard/logic/wizard_steps.h"

#include <vector>

#include "tapline/wizard/logic/wizard_options.h"

namespace vg::tapline {

namespace {

// The order of the codes is the route itself. Ready is the 13th of these 18, so LayDownSequence
// makes 13 the ready position and 18 the last. A list may hold at most kLastPositionIndex codes,
// because position 0 stays unused.
const std::vector<Long>& databaseSequence() {
    static const std::vector<Long> codes = {18, 1, 3, 7, 5, 15, 16, 6, 8, 9, 21, 19, 10, 11, 12, 13, 17, 14};
    return codes;
}

const std::vector<Long>& spreadsheetSequence() {
    static const std::vector<Long> codes = {18, 1, 2, 4, 7, 5, 15, 16, 6, 8, 9, 21, 20, 19, 10, 11, 12, 13, 17};
    return codes;
}

bool isSubGroup(const clsData& link) { return link.CType == kSubGroupChart; }
bool isPOrU(const clsData& link) { return link.CType == kPChart || link.CType == kUChart; }
bool fieldChosen(const clsData& link, Long index) { return !link.ExDataChartFields[index].empty(); }

}  // namespace

// Position 0 and the positions behind the sequence hold kStepNone too, so they give the same
// answer as an index outside the array.
Long WizardPositions::stepAt(Integer position) const {
    if (position < 0 || position > kLastPositionIndex) return kStepNone;
    return mlngStepAtPosition[static_cast<std::size_t>(position)];
}

WizardPositions ProvisionalPositions() {
    WizardPositions p;
    p.mintPosition = 1;
    p.mintLastPosition = 2;
    p.mintReadyPosition = 3;
    p.mintFurthestPosition = 3;
    p.mlngStepAtPosition[1] = kStepConnection;
    p.mlngStepAtPosition[2] = kStepTable;
    return p;
}

void LayDownSequence(WizardPositions& p, bool spreadsheet, bool multipleMake, bool hadAttachment) {
    const std::vector<Long>& codes = spreadsheet ? spreadsheetSequence() : databaseSequence();
    // Without this, the tail of a longer sequence laid down earlier would stay behind the new end.
    p.mlngStepAtPosition.fill(kStepNone);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        p.mlngStepAtPosition[i + 1] = codes[i];
        if (codes[i] == kStepReady) p.mintReadyPosition = static_cast<Integer>(i + 1);
    }
    p.mintLastPosition = static_cast<Integer>(codes.size());
    // The steps after ready stay in the array; only the last position moves back, to 13 for a
    // database or 15 for a spreadsheet.
    if (multipleMake) p.mintLastPosition = p.mintReadyPosition;
    p.mintFurthestPosition = hadAttachment ? p.mintLastPosition : p.mintPosition;
}

bool TableStepApplies(const clsData& link, bool spreadsheet) {
    return spreadsheet || !(link.ExDatablnTrueUserSQLDoNotChange || link.ExDatablnStoredProcInSQLClause);
}

bool ChartTypeStepApplies(const clsData& link) {
    return !link.IsDataIn && fieldChosen(link, 1) && !fieldChosen(link, 19) && !link.blnUseForMultipleMake;
}

bool ParetoSampleSizeStepApplies(const clsData& link) {
    return link.ParetoNumber != 0 && !isPOrU(link) && !fieldChosen(link, 18) && !link.blnUseForMultipleMake;
}

bool SampleSizeStepApplies(const clsData& link, bool paretoHasSampleSize) {
    if (link.blnUseForMultipleMake) return false;
    return isPOrU(link) || (link.ParetoNumber >= 1 && paretoHasSampleSize);
}

bool LogNumbersStepApplies(const clsData& link) { return isSubGroup(link); }

bool UpdatingStepApplies(const clsData& link) { return link.ExDataEndIndex.empty(); }

bool SequenceEndsAt(Long step, const clsData& link, bool spreadsheet) {
    // A sub-group chart still has the log numbers step ahead of it.
    if (step == kStepSymbols && isSubGroup(link)) return false;
    if (step != kStepSymbols && step != kStepLogNumbers) return false;
    // Any other database link goes on to the SQL step, the last code of its list.
    return spreadsheet || link.ExDatablnTrueUserSQLDoNotChange || link.ExDatablnStoredProcInSQLClause;
}

MarkingParameters MarkingFor(Long step, const clsData& link, Integer dataFieldCount) {
    const auto marking = [](Integer colour, Integer most, Integer legend, bool byFields, std::string caption = {}) {
        MarkingParameters m;
        m.marks = true;
        m.colour = colour;
        m.maxMarks = most;
        m.legendEntry = legend;
        m.byFields = byFields;
        m.legendCaption = std::move(caption);
        return m;
    };
    // Question marks and comments take one field for each reading of a sub-group, or a single
    // field for other charts.
    const Integer perSubGroup = isSubGroup(link) ? link.SubGroupSampeSize : Integer{1};
    switch (step) {
        case kStepIndex: return marking(kColourIndex, 1, 0, true);
        case kStepHeadings: return marking(kColourIndex, 1, 0, false);
        case kStepDataFields: return marking(kColourData, dataFieldCount, 2, true);
        case kStepSampleSize: return marking(kColourData, 1, 2, true);
        case kStepLabels: return marking(kColourLabels, 1, 1, true);
        case kStepFirstIndex: return marking(kColourStartEnd, 1, 3, false, "Start");
        case kStepLastIndex: return marking(kColourStartEnd, 1, 3, false, "End");
        case kStepQuestionMarks:
        case kStepComments: return marking(kColourOther, perSubGroup, 4, true);
        case kStepSymbols: return marking(kColourOther, 1, 4, true);
        case kStepLogNumbers: return marking(kColourOther, link.SubGroupSampeSize, 4, true);
        case kStepFilter: return marking(kColourOther, 1, 4, true);
        // marks stays false here: the step only renames legend entry 3, which the start and end
        // steps caption for themselves.
        case kStepUpdating: {
            MarkingParameters m;
            m.legendEntry = 3;
            m.legendCaption = "Updating";
            return m;
        }
        default: return {};
    }
}

}  // namespace vg::tapline
