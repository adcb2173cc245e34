// The fields of its table that a sliced statement reads, and the check, before the statement is
// sent, that the table has each of them: a field is a name, and a name the table does not list
// (a sub-select or an expression that a chart file put in its place) is refused, not sent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tapline/slicing/slicing_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// As the settings name them: the labels field, the field totalled, averaged or taken the least or
// most of, the fields of a percentage, the date range's field when the range restricts the
// records, and the field of each drill-down; a pseudo date field that the statement groups by
// stands for the date field it is made of.
std::vector<std::string> FieldsTheSlicingReads(const SlicingSettings& s);

// The first of those fields that the table's columns do not list, or none; fields is the table's
// field list as it is read (the pseudo fields of its date fields included). Names compare as the
// source reads a quoted name: exactly on PostgreSQL and office data sources, ignoring case on
// the others.
std::optional<std::string> FieldTheTableLacks(const SlicingSettings& s, const std::vector<std::string>& fields);

// What is told of such a field.
std::string MissingFieldMessage(const std::string& field, const std::string& table);

}  // namespace vg::tapline

#pragma GCC visibility pop
