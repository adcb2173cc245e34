// The attachment changes dialog without its window: what it shows of the working chart's link,
// the notices it opens with, the checks of OK and the write-back, which is one undo step.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The link's fields as the dialog's controls hold them.
struct AttachmentChangesForm {
    std::string fileName, lastKnownFile, table, labelField, dataField, questionField, commentsField, symbolsField,
        lastIndex, endIndex, startIndex, shiftAlong;
    Integer startPosition = -1;  // list index in the position lists; -1 none selected
    Integer lastPosition = -1;
    Integer updating = -1;  // 0: from the start into the start; 1: from the next into the next; -1: neither
    bool updateOnOpen = false, zeroIsX = false, percentage = false;
};

// "(1) label" for each chart position 0 to TNVal (NSam on a sub-group chart).
std::vector<std::string> AttachmentPositionEntries(const WorkingChart& chart);

AttachmentChangesForm AttachmentChangesFromChart(const WorkingChart& chart);

// The absolute name a file name stands for beside the chart's file; empty when it cannot be made.
std::string AttachmentAbsoluteFileName(const WorkingChart& chart, const std::string& fileName);

// The information notices the dialog opens with, in turn; and whether the six main-link boxes
// may be edited (not for an Access file's link).
std::vector<std::string> AttachmentChangesNotices(const WorkingChart& chart);
bool AttachmentMainLinksEditable(const WorkingChart& chart);

// The refusal of OK, or empty when the form may be written.
std::string AttachmentChangesRefusal(const AttachmentChangesForm& form);

// Writes the form into the chart's link as the undo step "Attachment Changes" (taken before the
// write, so that undo brings the old link back). The form must have passed the checks.
void ApplyAttachmentChanges(const AttachmentChangesForm& form);

// The tab the dialog opens at (1 to 4; the "Main Links" tab the first time) and its storing.
Integer AttachmentChangesStartTab();
void SaveAttachmentChangesStartTab(Integer tab);

// The notice of the Information button beside the shifted-along count.
std::string ShiftAlongInformationText();

}  // namespace vg
