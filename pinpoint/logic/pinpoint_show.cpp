/*
 * Prepares the data object for one call of the add-on and then either sets symbols at once or
 * opens the options window. ShowPinpoint first marks the call as cancelled and read-only, so an
 * early return reports just that, and later steps lift these marks when there is something to
 * keep. The slot text in DLLInfoString brings the options in, and the window's choices go back out
 * through it.
 */
#include "pinpoint/logic/pinpoint_show.h"

#include <utility>

#include "pinpoint/logic/dashboard_colours.h"
#include "pinpoint/logic/significance_symbols.h"
#include "platform/components/value_array.h"
#include "runtime/number_text.h"
#include "runtime/seams.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_messages.h"

namespace vg::pinpoint {

namespace {

// Until a window is installed the hook is empty; fields.cancel then keeps its initial true and the
// run ends as cancelled.
Hook<OptionsWindow> optionsWindow("SetOptionsWindow");

// Sets every point's value of the array from 0 to GVMax to "not set" (-1).
void resetPoints(Value& array, Long lastPoint) {
    for (Long i = 0; i <= lastPoint; ++i) array.array().set(i, Value(Long(-1)));
}

void runOptionsWindow(AddOnDataObject& data, const SymbolsOptions& options, Long whichSymbols) {
    OptionsWindowFields fields;
    fields.options = options;
    fields.whichSymbols = whichSymbols;
    const std::string named = LCase(ReadSymbolsAddOnSetting());
    fields.none = named.empty();
    // When the setting names some other add-on, both none and useAddOn start false, and unless the
    // window changes them that name stays stored.
    fields.useAddOn = named == LCase(kPinpointName);
    if (optionsWindow.get()) optionsWindow.get()(fields, data);
    if (fields.cancel) return;

    // Confirming alone leaves the chart read-only; a reset of symbols or colours, carried out just
    // when none is selected, lifts this because points have been written.
    data.blnReadOnly = true;
    if (fields.none) {
        SaveSymbolsAddOnSetting("");
        if (fields.resetSymbols) {
            resetPoints(data.Symbol, data.GVMax);
            data.blnReadOnly = false;
        }
        if (fields.resetColours) {
            resetPoints(data.PointColour, data.GVMax);
            data.blnReadOnly = false;
        }
    }
    if (fields.useAddOn) SaveSymbolsAddOnSetting(kPinpointName);
    data.setCancelled(false);
    data.DLLInfoString = SymbolsOptionsText(fields.options);
    SaveWhichSymbolsToSet(fields.whichSymbols);
}

}  // namespace

std::vector<TargetItem> TargetListItems(const AddOnDataObject& data) {
    std::vector<TargetItem> items{{"(none)", kNoTarget}};
    for (Integer line = 1; line <= 4; ++line)
        if (data.RefLine[line] && data.RefGType[line] == 0)
            items.push_back({data.ReferenceText[line] + "=" + CStr(data.Reference[line]), line});
    return items;
}

OptionsWindow SetOptionsWindow(OptionsWindow window) { return optionsWindow.install(std::move(window)); }

std::string UnreadableSlotMessage(const std::string& infoString) {
    return "Unable to read in dll info string (expecting blank or 1;):\r\n" + infoString +
           "\r\n\r\nPlease contact SELVO Kelmor.\r\n\r\nDo you want to continue (DLL related data will be lost)?";
}

void ShowPinpoint(AddOnDataObject& data) {
    data.setCancelled(true);
    data.blnReadOnly = true;
    data.blnCreateNewChart = false;
    data.blnDuplicatePreviousChart = true;
    const Long whichSymbols = ReadWhichSymbolsToSet();

    const SymbolsRequest request = TakeSymbolsRequest(data.DLLInfoString);
    // The format check cuts the first item from a copy, so the message and ReadSymbolsOptions
    // still get the whole text.
    std::string copy = data.DLLInfoString;
    if (!IsReadableFormatField(CutListItem(copy)) &&
        ShowAddOnMessage(UnreadableSlotMessage(data.DLLInfoString), kAddOnBoxYesNo + kAddOnBoxExclamation,
                         kPinpointName) != kAddOnAnswerYes)
        return;
    const SymbolsOptions options = ReadSymbolsOptions(data.DLLInfoString);

    if (request.silent) {
        const SymbolsResult result =
            SetSymbolsFromSignificance(data, options, request.part, whichSymbols, request.returnCodes);
        data.setCancelled(result.cancel);
        // Without a changed point the chart stays read-only.
        data.blnReadOnly = !result.changed;
        return;
    }
    runOptionsWindow(data, options, whichSymbols);
}

}  // namespace vg::pinpoint
