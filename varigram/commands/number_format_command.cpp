/*
 * Edits one of the working chart's two number formats through a dialog made by an installed
 * factory, so this code needs no window class; a caller that passes a text gets a description and
 * no dialog opens.
 */
#include "varigram/commands/number_format_command.h"

#include <utility>

#include "runtime/errors.h"
#include "runtime/seams.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

Hook<NumberFormatDialogFactory> dialogFactory("setNumberFormatDialogFactory");

std::string captionFor(Integer which) {
    return which == kGeneralNumberFormat ? "General Number Format" : "Scaling Number Format";
}

}  // namespace

NumberFormatDialogFactory setNumberFormatDialogFactory(NumberFormatDialogFactory factory) {
    return dialogFactory.install(std::move(factory));
}

bool EditNumberFormat(Integer which, Single sampleValue, bool skipUndo, std::string& text) {
    const WorkingChart& shown = workingChart();
    const Integer decimals = shown.DecPl[which];
    const Long type = NumberFormatType(shown, which);

    if (!text.empty()) {
        text = DescribeNumberFormat(type, decimals);
        return false;
    }

    // Tested only once a dialog is wanted, so descriptions work without a factory.
    if (!dialogFactory.get()) raiseError(errnum::kCannotCreateObject, "The number-format dialog is not available");
    NumberFormatDialogSetup setup;
    setup.caption = captionFor(which);
    setup.formatType = type;
    setup.decimals = decimals;
    setup.showSample = sampleValue != 0;
    setup.sampleValue = sampleValue;
    std::unique_ptr<NumberFormatDialog> dialog = dialogFactory.get()(setup);
    if (!dialog || !dialog->runModal()) return false;

    // Begun only after the user confirmed, so Cancel leaves no undo step and no changed flag.
    ChartCommand command(
        {.description = setup.caption, .recording = skipUndo ? UndoRecording::none : UndoRecording::step});
    WorkingChart& chart = workingChart();
    chart.DecPl[which] = dialog->chosenDecimals();
    // The format type lies two places after the decimals: the general format uses DecPl 1 and 3,
    // the scaling format 2 and 4.
    chart.DecPl[which + 2] = static_cast<Integer>(dialog->chosenFormatType());
    return true;
}

}  // namespace vg
