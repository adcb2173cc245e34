// The number-format dialog as the chart commands drive it: what it is shown, what it hands back,
// and the command that stores the choice.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/number_formats.h"

namespace vg {

// What the dialog is given before it shows, and what it hands back once confirmed.
struct NumberFormatDialogSetup {
    std::string caption;  // "General Number Format" or "Scaling Number Format"
    Long formatType = kFormatNone;
    Integer decimals = 0;
    bool showSample = false;
    Single sampleValue = 0;
};
class NumberFormatDialog {
public:
    virtual ~NumberFormatDialog() = default;
    // Shows the dialog modally; false when the user cancelled it.
    virtual bool runModal() = 0;
    virtual Long chosenFormatType() const = 0;
    virtual Integer chosenDecimals() const = 0;
};
using NumberFormatDialogFactory = std::function<std::unique_ptr<NumberFormatDialog>(const NumberFormatDialogSetup&)>;
// Installs the window that shows the dialog and returns the one it replaces.
NumberFormatDialogFactory setNumberFormatDialogFactory(NumberFormatDialogFactory factory);

// With an empty text: lets the user change the general (which 1) or scaling (which 2)
// format of the working chart; true when confirmed (then the change is one chart command,
// under an undo step named after the dialog unless skipUndo). With any other text: the text
// becomes the format's description and the result is false.
bool EditNumberFormat(Integer which, Single sampleValue, bool skipUndo, std::string& text);

}  // namespace vg
