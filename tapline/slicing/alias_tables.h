// The user's alias tables: for a data table T, the table "VarigramAliases_" + T in the same
// database gives its fields readable and short names (DisplayName, AbbreviatedName, by
// OriginalName) and may name a lookup table (LookupTable) that gives the entries of a field
// their readable and short names in the same way. The system only reads them. The two pseudo
// fields of a date field take the source's names of the days of the week and of the months.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// A short form of a name: each word (a run of letters, or of digits; "OrderDate" is the two
// words Order and Date) is cut after its first consonant at or after intWordLength; numbers stay
// whole. Separators are dropped unless blnKeepWordSeparators. ("OrderDate", 2) gives "OrDat".
std::string AbbreviateName(const std::string& strFullName, Integer intWordLength, bool blnKeepWordSeparators = false);

// The alias table of strTable quoted for the source's SQL.
std::string AliasTableName(const SlicingSettings& s);

// The name to show for a field: its alias (its short alias, else its display alias, when
// abbreviated), else the field's name or short form; "" when check is set and the alias table
// marks the field's entries as self-explanatory.
std::string ReadFieldAlias(const SlicingSettings& s, const std::string& field, bool abbreviated, bool check);

// The names the lookup table gives the entries (0 display, 1 abbreviated, below 0 both tried
// in turn); whether those of the last kind tried are all different (ignoring case). names
// receives them. A lookup table that cannot be read answers false after its report.
bool AreEntriesByArrayStillUniqueWithAliases(const SlicingSettings& s, const EntryList& originals,
                                             const std::string& lookupTable, EntryList* names, Integer aliasType);

// The names to show for entries of a field; none when the field has no lookup table, the
// aliases are off, or two different entries would show alike.
std::optional<EntryList> ReadEntryAliases(const SlicingSettings& s, const EntryList& entries, const std::string& field,
                                          bool abbreviated);
// The entries behind shown names (a name the lookup table does not hold stands for itself).
std::optional<EntryList> ReadEntriesFromAliases(const SlicingSettings& s, const EntryList& names,
                                                const std::string& field, bool abbreviated);

// The names of every entry the field's lookup table holds (all different); none when the field
// has no lookup table or the aliases are off.
std::optional<EntryList> ReadAllEntryAliases(const SlicingSettings& s, const std::string& field, bool abbreviated);

// Installs the alias tables and AbbreviateName into the slicing services.
void InstallAliasTables();

}  // namespace vg::tapline

#pragma GCC visibility pop
