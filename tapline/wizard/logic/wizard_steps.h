// The steps of the data wizard: their codes, the sequences the two kinds of source go through,
// the positions the window moves between, which steps are passed over for a link, and what each
// step lets the user mark in the preview grid.
#pragma once

#include <array>
#include <string>

#include "runtime/basic_types.h"
#include "tapline/attachment/cls_data.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// WizardStep: the code of a step (0 stands for no step).
enum WizardStep : Long {
    kStepNone = 0,
    kStepTable = 1,
    kStepReadingDirection = 2,
    kStepIndex = 3,
    kStepHeadings = 4,
    kStepDataFields = 5,
    kStepSampleSize = 6,
    kStepLabels = 7,
    kStepFirstIndex = 8,
    kStepLastIndex = 9,
    kStepReady = 10,
    kStepQuestionMarks = 11,
    kStepComments = 12,
    kStepSymbols = 13,
    kStepSql = 14,
    kStepChartType = 15,
    kStepParetoSampleSize = 16,
    kStepLogNumbers = 17,
    kStepConnection = 18,
    kStepTitles = 19,
    kStepFilter = 20,
    kStepUpdating = 21,
};
inline constexpr Long kLastStepCode = 21;
inline constexpr Integer kLastPositionIndex = 25;

// Where the wizard stands: the step code at each position (from 1; 0 unused), the position now,
// the furthest reached, the last one and the ready step's.
struct WizardPositions {
    std::array<Long, kLastPositionIndex + 1> mlngStepAtPosition{};
    Integer mintPosition = 0;
    Integer mintFurthestPosition = 0;
    Integer mintLastPosition = 0;
    Integer mintReadyPosition = 0;

    Long stepAt(Integer position) const;
    Long currentStep() const { return stepAt(mintPosition); }
};

// The positions of a window just loaded: the connection step, then the table step, until the
// connection step is left and the source's own sequence is laid down.
WizardPositions ProvisionalPositions();

// The source's sequence written from position 1 on, with the last and the ready position. A
// multiple-chart run ends at the ready step; the furthest position is the last one when the
// link existed before the wizard opened, else the position now.
void LayDownSequence(WizardPositions& positions, bool spreadsheet, bool multipleMake, bool hadAttachment);

// ---- Steps passed over ------------------------------------------------------------------

// Whether the step applies to the link; a step that does not is passed over in the direction
// of travel. paretoHasSampleSize: "Has Sample Size" is chosen on the Pareto sample-size step.
bool TableStepApplies(const clsData& link, bool spreadsheet);
bool ChartTypeStepApplies(const clsData& link);
bool ParetoSampleSizeStepApplies(const clsData& link);
bool SampleSizeStepApplies(const clsData& link, bool paretoHasSampleSize);
bool LogNumbersStepApplies(const clsData& link);
bool UpdatingStepApplies(const clsData& link);
// Whether the sequence ends at the step (symbols for a chart that is not a sub-group chart, and
// log numbers) for this source: Next is then disabled and Finish made the default.
bool SequenceEndsAt(Long step, const clsData& link, bool spreadsheet);

// ---- Marking in the preview grid ----------------------------------------------------------

// The palette colours of the marks' roles and of the legend.
inline constexpr Integer kColourIndex = 13;
inline constexpr Integer kColourLabels = 10;
inline constexpr Integer kColourData = 14;
inline constexpr Integer kColourStartEnd = 12;
inline constexpr Integer kColourOther = 11;

// What a step lets the user mark: the colour, how many lines, the legend entry made bold (-1
// none) with its caption when the step renames it, and whether fields (else records) are picked.
struct MarkingParameters {
    bool marks = false;
    Integer colour = 0;
    Integer maxMarks = 0;
    Integer legendEntry = -1;
    std::string legendCaption;
    bool byFields = true;
};
MarkingParameters MarkingFor(Long step, const clsData& link, Integer dataFieldCount);

}  // namespace vg::tapline

#pragma GCC visibility pop
