// The data wizard's text and SQL routines, shared by its object, readers, slicing and dialog.
#pragma once

#include <string>
#include <string_view>

#include "platform/components/value.h"
#include "platform/components/value_array.h"
#include "shared/datalink/link_texts.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The slicing dialog as the quoting of names asks it: the SQL expression of one of its pseudo
// date fields ("_ByMonthsOfYear_...", "_ByDaysOfWeek_...").
class SlicingExpressions {
public:
    virtual ~SlicingExpressions() = default;
    virtual std::string AggregateFunctionForIndex(const std::string& name, const std::string& second) = 0;
};

// A plain name of SQL: digits, letters a to z and "_" only (the empty name too).
bool IsPlainSqlName(std::string_view name);

// A field name ready for an SQL statement. An expression (a name with "(") stays as it is; a
// pseudo date field becomes the dialog's expression when a dialog is given. Otherwise, unless
// alwaysQuote (or doubleQuote, which forces it), a plain name (digits, letters a to z, "_"; the
// empty name too) and a name already in "[" and "]" stay as they are; every other name goes
// between "[" and "]" (doubleQuote: double quotes) with the closing character doubled inside.
std::string QuoteFieldNameForSQL(const std::string& name, bool alwaysQuote, SlicingExpressions* slicing,
                                 bool doubleQuote);

// Statements made one line, and the items of tab-separated lists.
using datalink::PopTabField;
using datalink::ReplaceLineBreaksWithSpaces;

// Whether the text passes the filter: equal to it (exact) or holding it, both lowered first
// when ignoreCase.
bool TextMatchesFilter(std::string_view text, std::string_view filter, bool exact, bool ignoreCase);

// The number characters of the value ("0123456789,.DdEe-+()") up to its first blank after
// trimming; "" for Null.
std::string StripNumberText(const Value& value);

// The first character of the trimmed text: "y" true, "n" false (any case), else the default.
bool ParseYesNoLetter(std::string_view text, bool defaultValue);

// ";" when the setting UseFinalSemiColon (Tapline / Defaults) is a number other than 0, else "".
std::string SQLTerminator();

}  // namespace vg::tapline

#pragma GCC visibility pop
