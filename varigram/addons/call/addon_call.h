// Running one add-on from start to end: its two objects made by class name (NAME ".clsData"
// and NAME ".clsInfo"), the version handshake, the add-on's data slot and the whole chart handed
// over member by member, the add-on's own Show, and what it gives back taken into the chart as
// one chart command (the undo step "Calling " and the add-on's description), or into a new chart
// when the add-on asks for one. Refusals and failures are shown; a failure leaves the chart and
// the open charts as they were.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "varigram/addons/extra_information.h"
#include "varigram/model/working_chart.h"

namespace vg {

class ComponentObject;
using ComponentObjectPtr = std::shared_ptr<ComponentObject>;

// The refusals of an add-on built for another version of the contract.
inline constexpr const char* kTransmitVersionRefusal = "Please update Varigram (transmit version) - Contact selvo.";
inline constexpr const char* kNumberOfDataSetsRefusal = "Please update Varigram (number of data sets) - Contact selvo.";
inline constexpr const char* kPictureBoxReferenceRefusal =
    "Please update Varigram (picture box reference true) - Contact selvo.";
inline constexpr const char* kInfoStringRelatedRefusal =
    "Please update Varigram (DLLInfoStringRelatedToNumberOfData) - Contact selvo.";

// The special text that goes in front of the add-on's data: "VGInfoSpecial=", the text, a TAB.
inline constexpr const char* kSpecialPrefix = "VGInfoSpecial=";

// The message of a failed call: the add-on, the error's number and description, the hint for the
// symbols option when the special text asks for symbols, and whom to contact.
std::string AddOnFailureMessage(const std::string& name, int number, const std::string& description,
                                const std::string& special);

struct AddOnCallOptions {
    // Set when the chart drawing runs the add-on: nothing of the chart or the open charts
    // changes (no undo step, no new chart, no slot stored, nothing set up); what the add-on gave
    // back, read into a copy of the chart, is handed here for the drawing alone.
    std::function<void(const WorkingChart& givenBack)> forDrawing;
};

// Runs the add-on on the working chart. dataObject and infoObject may come made by the caller;
// the empty ones are made here. On return infoObject is empty, and dataObject is empty when it
// was made here and left as it was when the caller gave it (so the caller can read it further).
// recordUndo asks for the undo step; a new chart never gets one. The program is busy while the
// add-on runs and idle (0) afterwards, whatever it was before; the time of the last activity is now.
// True when the add-on ran to its end; false when it was refused, failed or the user cancelled it.
bool CallAddOn(const std::string& name, bool recordUndo, const std::string& special, ComponentObjectPtr& dataObject,
               ComponentObjectPtr& infoObject, const AddOnCallOptions& options = {});
// The same with objects made here.
bool CallAddOn(const std::string& name, bool recordUndo, const std::string& special = "");

// The program's comment options, which the add-ons that ask for the chart's comments receive and
// may change; the program installs where they are kept. None installed: the defaults, not kept.
struct AddOnCallServices {
    std::function<CommentOptions()> commentOptions;
    std::function<void(const CommentOptions&)> setCommentOptions;
};
AddOnCallServices& addOnCallServices();

}  // namespace vg
