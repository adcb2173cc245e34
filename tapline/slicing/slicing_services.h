// What slicing asks of the parts of the data wizard that are built beside it: the user's alias
// tables, the table's field list, the percentage (expressions-to-variables) window, the input
// box and the slicing dialog. Each part installs its own; without one, names and entries stand
// for themselves, the field lists stay as they are, the input box answers as if cancelled, and
// a percentage slicing or a dialog member fails with error 429 naming the window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/value.h"
#include "platform/components/value_array.h"
#include "tapline/slicing/slicing_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

using EntryList = std::vector<std::string>;

// The SQL parts of a percentage slicing, as its window holds them.
struct Expr2VarsQuery {
    bool oneColumn = true;     // blnSource_1FieldTRUE_2FieldsFALSE
    std::string fields[2];     // vstrFieldsUsed 1 and 2
    std::string functions[2];  // vstrAggregateFnForFields 1 and 2: "count" or "sum"
    std::string selectClause;  // GetSelectClause
    std::string groupByClause;
};

struct SlicingServices {
    // The alias tables.
    std::function<std::string(const SlicingSettings&, const std::string& field, bool abbreviated, bool check)>
        replaceFieldNameWithAlias;
    std::function<std::optional<EntryList>(const SlicingSettings&, const EntryList& entries, const std::string& field,
                                           bool abbreviated)>
        readAliasesForFieldEntries;
    std::function<std::optional<EntryList>(const SlicingSettings&, const EntryList& aliases, const std::string& field,
                                           bool abbreviated)>
        readFieldEntriesFromAliases;
    std::function<std::string(const SlicingSettings&, const std::string& name, bool abbreviated)>
        getDisplayNameForField;
    // A field name's short form at the word length (no word separators kept).
    std::function<std::string(const std::string& name, Integer wordLength)> abbreviateName;
    // Fills vstrAllFieldsForTable and vstrAllFieldsType for the table.
    std::function<void(SlicingSettings&, const std::string& table)> fillFields;
    // The percentage window: its query parts, its description and its collation of the records.
    std::function<Expr2VarsQuery(const SlicingSettings&)> expressionsQuery;
    std::function<std::string(const SlicingSettings&, bool abbreviated)> expressionsDescription;
    std::function<void(const SlicingSettings&, Value& records, std::vector<std::string>& columnNames)> collate;
    // The input box: the text entered, "" when cancelled.
    std::function<std::string(const std::string& prompt, const std::string& title)> askText;
    // The slicing dialog, modally, with the sections of the mask (DisplayScreen) on the settings;
    // it sets Bug to 0 when the user confirmed and writes the choices into the settings.
    std::function<void(SlicingSettings&, Integer displayScreen)> showDialog;
};

SlicingServices& slicingServices();

// The services with their defaults where none is installed.
std::string ReplaceFieldNameWithAlias(const SlicingSettings& s, const std::string& field, bool abbreviated, bool check);
std::optional<EntryList> ReadAliasesForFieldEntries(const SlicingSettings& s, const EntryList& entries,
                                                    const std::string& field, bool abbreviated);
std::optional<EntryList> ReadFieldEntriesFromAliases(const SlicingSettings& s, const EntryList& aliases,
                                                     const std::string& field, bool abbreviated);
std::string GetDisplayNameForField(const SlicingSettings& s, const std::string& name, bool abbreviated);
void FillFieldsCombo(SlicingSettings& s, const std::string& table);
Expr2VarsQuery ExpressionsQuery(const SlicingSettings& s);
std::string ExpressionsDescription(const SlicingSettings& s, bool abbreviated);
std::string AskText(const std::string& prompt, const std::string& title);
void ShowSlicingDialog(SlicingSettings& s, Integer displayScreen);

}  // namespace vg::tapline

#pragma GCC visibility pop
