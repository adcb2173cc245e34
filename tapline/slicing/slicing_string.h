// The slicing string: the stored form of a link's slicing settings, kept in the link's
// ExDataStrAdvancedDetails2 and so in every chart file that uses slicing. Twenty items, each
// ended by a TAB, unquoted; "slice1" (or "slice2" with a date-range field) comes first. Old
// texts that end early read the missing items as their defaults.
#pragma once

#include <string>

#include "tapline/attachment/cls_data.h"
#include "tapline/slicing/slicing_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The text for the settings. Error 5, naming the item, when a text item holds a TAB or a line
// break, since the format has no escape for them.
std::string WriteSlicingString(const SlicingSettings& s);

// What the loading asks of the link beyond the text.
struct SlicingLinkFacts {
    bool isDataIn = false;
    std::string lastIndex;  // ExDataLastIndex: the key of the last point read
    Integer currentYear = 0;
};

// Reads the stored items into the settings (the fields the link gives are set first). An item
// that can not be read leaves its field as it was. False, after the message, for a text of a
// later version: nothing is read then.
bool ReadSlicingString(SlicingSettings& s, const std::string& text, const SlicingLinkFacts& facts);

// SaveSlicingFromForm and LoadSlicingIntoForm: the settings into the link's slicing string, and
// back, with the fields that are not stored taken from the link (its connection string, source
// kind and file) and the dialect chosen from them.
void SaveSlicingFromForm(const SlicingSettings& s, clsData& link);
bool LoadSlicingIntoForm(SlicingSettings& s, clsData& link);

inline constexpr const char* kLaterVersionMessage = kLaterSlicingVersionMessage;

}  // namespace vg::tapline

#pragma GCC visibility pop
