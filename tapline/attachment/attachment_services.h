// What the attachment object asks of the other parts of the data wizard: its dialog, its block
// reader and its slicing object. Each part installs its own when it is loaded (the component
// library does it for all of them); a service that is not installed fails the member that needs
// it with error 429, which names the part.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/value.h"
#include "platform/components/value_array.h"
#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

class clsData;

// The labels' grouping of a sliced link: its frequency code ("a", "m", "w", "d"), the day-set
// code of daily labels, and the labels field.
struct LabelsFrequencies {
    std::string frequency;
    std::string dailyFrequency;
    std::string labelsField;
};

// The date range of a sliced link: its field and its from and to keys.
struct DateRangeSettings {
    std::string field;
    std::string fromKey;
    std::string toKey;
};

// What the attachment object asks of a slicing object (clsSlice) made on its link.
class SliceQueries {
public:
    virtual ~SliceQueries() = default;
    virtual bool AreLabelsDates() = 0;
    virtual LabelsFrequencies GetLabelsFrequencies() = 0;
    virtual DateRangeSettings GetDateRangeSettings() = 0;
    virtual std::string GetDateFieldAlias(bool abbreviated) = 0;
    virtual std::string GetSliceMainTitle(bool abbreviated) = 0;
    virtual std::string GetSliceDataTitle(bool abbreviated) = 0;
    virtual std::string GetSliceLabelsTitle(bool abbreviated, bool second) = 0;
    // Whether the records read are to be collated into the chart's variables, and the collation,
    // which may replace the records (fields by records) and their column names.
    virtual bool IsDataToBeCollated() = 0;
    virtual void CollateDataIfRequired(Value& records, std::vector<std::string>& columnNames) = 0;
};

struct AttachmentServices {
    // Shows the data wizard dialog modally on the link (finishOnly: loads it unseen and presses
    // its Finish button); true when the user finished it.
    std::function<bool(clsData& link, bool finishOnly)> runDialog;
    // One complete fetch of the link's data (GetArray).
    std::function<Value(clsData& link, const std::string& baseIndex, Integer offset)> readBlock;
    // A slicing object on the link.
    std::function<std::unique_ptr<SliceQueries>(clsData& link)> makeSlice;
    // Lets the window messages that are waiting run (while WaitSeconds waits).
    std::function<void()> processEvents;
    // Beeps and shows the message window with OK alone, closing itself after the milliseconds
    // (the readers' failures); ShowTimedMessage falls back on the add-on box without it.
    std::function<void(const std::string& message, const std::string& caption, Long milliseconds)> showTimedMessage;
};

// The services in force; the parts write theirs into it.
AttachmentServices& attachmentServices();

// The timer of the readers' and the slicing's timed boxes, which their texts announce as one
// minute.
inline constexpr Long kTimedMessageMilliseconds = 65535;

// Shows the message in the timed box that is installed, else in the add-on message box with the
// exclamation mark and OK alone.
void ShowTimedMessage(const std::string& message, const std::string& caption,
                      Long milliseconds = kTimedMessageMilliseconds);

}  // namespace vg::tapline

#pragma GCC visibility pop
