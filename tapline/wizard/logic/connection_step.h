// The data wizard's connection step without its window: the connection wizard made by the
// class name the settings give, the link's source handed to it by member name, and the source
// it chose taken back into the link.
#pragma once

#include <functional>
#include <string>

#include "platform/components/component_object.h"
#include "runtime/basic_types.h"
#include "tapline/attachment/cls_data.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Shows a message with the standard buttons-and-icon value and gives the button pressed.
using WizardMessage = std::function<Integer(const std::string& prompt, Integer buttons)>;

// The class prefix of the connection wizard: "ConnectionWizard" of Varigram / Database, the
// machine-wide value first, "Hookup" by default.
std::string ConnectionWizardPrefix();

// The connection wizard object: the prefix's "clsConn", else, after saying why, the default
// "Hookup.clsConn"; nullptr after "Unable to call default connection wizard." when neither can
// be made.
ComponentObjectPtr CreateConnectionWizard(const WizardMessage& message);

// Writes the link's source and the entry direction into the connection wizard's members. A
// wizard that does not know the slicing member is told that the slicing will be lost.
void HandSourceToConnectionWizard(ComponentObject& conn, const clsData& link, bool forwards,
                                  const std::string& wizardCaption, const WizardMessage& message);

// After the connection wizard closed without Cancel: the link reset when the source changed,
// the source copied in, the preview line counts kept. Gives whether the user chose slicing.
bool TakeSourceFromConnectionWizard(ComponentObject& conn, clsData& link);

// The slicing dialog on the link, as the slicing part installs it: true when the user completed
// it and the link holds the sliced source. Without one, the user is told so and nothing changes.
using SlicingDialog = std::function<bool(clsData& link)>;
SlicingDialog InstallSlicingDialog(SlicingDialog dialog);
bool RunSlicingDialog(clsData& link, const WizardMessage& message);

// Whether the link's source is a workbook (Excel or Calc).
bool IsSpreadsheetSource(const clsData& link);

}  // namespace vg::tapline

#pragma GCC visibility pop
