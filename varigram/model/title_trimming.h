// Shorter chart names for the chart tabs and the several-charts view: the common beginning
// and ending that all names share, and abbreviations that still tell the charts apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// The number of leading and trailing characters that all open charts' names share and that
// may be hidden: cut at word boundaries, both 0 unless they reach 10 together.
void TrimCommonTitleParts(Integer& intLeft, Integer& intRight);
// The same over a list of titles.
void TrimCommonTitlePartsForShow(Integer& intLeft, Integer& intRight, const std::vector<std::string>& titles);

// Gives every open chart (DataNTempAbbreviated) the shortest abbreviation of its name, keeping
// at least intLength letters of each word, that tells charts of different files apart; all
// abbreviations are cleared when none does.
void AbbreviateTitles(Integer intLength);

// Each word cut after its first intLength letters and any vowels that follow them; numbers
// stay whole. "Line 4 pressure" with 3 gives "Lin 4 pres" ("Lin4pres" without separators).
std::string AbbreviateWord(std::string_view strText, Integer intLength, bool blnKeepSeparators);

}  // namespace vg
