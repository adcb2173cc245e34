// The titles of a sliced chart made from its slicing settings: the main title (the table and
// its drill-down conditions), the value-axis title (what is counted, totalled or averaged) and
// the labels title; each long for the chart, or abbreviated where space is short.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "tapline/slicing/slicing_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Whether the labels are dates: any labels frequency ("a" too).
bool AreLabelsDates(const SlicingSettings& s);
// Whether the code is a date grouping: not empty and part of "mwd".
bool IsFrequencyOfTypeDateWithGrouping(const std::string& strLabelsFreqLocal);
// The index of the field among the table's fields, ignoring case; -1 when it is not there.
Integer GetFieldIndexFromText(const SlicingSettings& s, const std::string& strName);

// With both multiple-make flags the fixed part of a multiple make's title (the last condition
// left out); with blnSetSeparateMultiMakeTitleInfo alone its varying part: the last condition's
// field, a TAB and its value as the chart shows it.
std::string GetMainTitle(const SlicingSettings& s, bool blnUseAbbreviations, bool blnSetSeparateMultiMakeTitleInfo,
                         bool blnForMultiMake_TrueFixed_FalseVarying);
std::string GetDataTitle(const SlicingSettings& s, bool blnUseAbbreviations);
std::string GetLabelsTitle(const SlicingSettings& s, bool blnUseAbbreviations, bool blnForSubTitle);

}  // namespace vg::tapline

#pragma GCC visibility pop
