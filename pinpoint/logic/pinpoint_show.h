// The symbols add-on's Show: a silent run that sets the symbols of one chart part from the
// options in the chart's slot, or the options window for the chart and for all charts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pinpoint/logic/symbols_options.h"
#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {
class AddOnDataObject;
}

namespace vg::pinpoint {

inline constexpr const char* kMenuName = "The Tallyboard &Symbols ...";
inline constexpr const char* kDescription = "The Tallyboard Symbols";

// The fields of the options window, set before it opens and read after it closes.
struct OptionsWindowFields {
    SymbolsOptions options;  // intLeftRightGoodBad and the three targets
    Long whichSymbols = 1;   // intWhichSymbols
    bool useAddOn = false;   // blnUseTB: this add-on sets the symbols while charts are drawn
    bool none = false;       // blnNone: no add-on does
    bool resetSymbols = false;
    bool resetColours = false;
    bool cancel = true;
};

// Shows the options window modally for the chart the data object holds.
using OptionsWindow = std::function<void(OptionsWindowFields& fields, AddOnDataObject& data)>;
OptionsWindow SetOptionsWindow(OptionsWindow window);

// The items of each target list of the options window: "(none)" (no target), then each
// reference line of the data chart that is drawn, as its text, "=" and its value.
struct TargetItem {
    std::string text;
    Integer line = kNoTarget;
};
std::vector<TargetItem> TargetListItems(const AddOnDataObject& data);

// The box shown when the slot text is of a format this add-on cannot read.
std::string UnreadableSlotMessage(const std::string& infoString);

void ShowPinpoint(AddOnDataObject& data);

}  // namespace vg::pinpoint

#pragma GCC visibility pop
