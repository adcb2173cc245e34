/*
 * Each wrapper here tests one callback in the shared services and forwards its arguments unchanged
 * when it is set. The test is made on every call, so a callback installed later takes effect from
 * the next call. Without one, the name functions fall back to text, the entry lookups to no value,
 * and the percentage and dialog functions raise an error.
 */
#include "tapline/slicing/slicing_services.h"

#include "runtime/errors.h"
#include "runtime/seams.h"
#include "runtime/strings.h"

namespace vg::tapline {

namespace {

[[noreturn]] void windowMissing() {
    raiseError(429, "The percentage window (expressions to variables) of the data wizard is not loaded");
}

// The field's short form when one was made for the table's fields, else the field itself.
std::string abbreviationOf(const SlicingSettings& s, const std::string& field) {
    // The loop stops at the shorter list: with three fields and two short forms, the third field
    // keeps its full name. Case is ignored and the first match wins.
    for (std::size_t i = 0; i < s.vstrAllFieldsForTable.size() && i < s.strFieldAbbreviations.size(); ++i)
        if (LCase(s.vstrAllFieldsForTable[i]) == LCase(field)) return s.strFieldAbbreviations[i];
    return field;
}

}  // namespace

namespace {
ServicesStore<SlicingServices> slicingServicesStore;
}  // namespace

SlicingServices& slicingServices() { return slicingServicesStore.get(); }

std::string ReplaceFieldNameWithAlias(const SlicingSettings& s, const std::string& field, bool abbreviated,
                                      bool check) {
    if (slicingServices().replaceFieldNameWithAlias)
        return slicingServices().replaceFieldNameWithAlias(s, field, abbreviated, check);
    // The check flag has no effect on this path.
    return abbreviated ? abbreviationOf(s, field) : field;
}

std::optional<EntryList> ReadAliasesForFieldEntries(const SlicingSettings& s, const EntryList& entries,
                                                    const std::string& field, bool abbreviated) {
    if (slicingServices().readAliasesForFieldEntries)
        return slicingServices().readAliasesForFieldEntries(s, entries, field, abbreviated);
    // No value, unlike an empty list, tells the caller that no lookup took place.
    return std::nullopt;
}

std::optional<EntryList> ReadFieldEntriesFromAliases(const SlicingSettings& s, const EntryList& aliases,
                                                     const std::string& field, bool abbreviated) {
    if (slicingServices().readFieldEntriesFromAliases)
        return slicingServices().readFieldEntriesFromAliases(s, aliases, field, abbreviated);
    return std::nullopt;
}

std::string GetDisplayNameForField(const SlicingSettings& s, const std::string& name, bool abbreviated) {
    if (slicingServices().getDisplayNameForField) return slicingServices().getDisplayNameForField(s, name, abbreviated);
    // Going through the alias wrapper lets an installed alias callback still supply the name when
    // only the display callback is absent.
    return ReplaceFieldNameWithAlias(s, name, abbreviated, false);
}

void FillFieldsCombo(SlicingSettings& s, const std::string& table) {
    if (slicingServices().fillFields) slicingServices().fillFields(s, table);
}

Expr2VarsQuery ExpressionsQuery(const SlicingSettings& s) {
    // Calling an empty std::function would throw std::bad_function_call, so the test comes first.
    if (!slicingServices().expressionsQuery) windowMissing();
    return slicingServices().expressionsQuery(s);
}

std::string ExpressionsDescription(const SlicingSettings& s, bool abbreviated) {
    if (!slicingServices().expressionsDescription) windowMissing();
    return slicingServices().expressionsDescription(s, abbreviated);
}

std::string AskText(const std::string& prompt, const std::string& title) {
    return slicingServices().askText ? slicingServices().askText(prompt, title) : std::string();
}

void ShowSlicingDialog(SlicingSettings& s, Integer displayScreen) {
    // Raised before the settings are touched, so Bug keeps the caller's value.
    if (!slicingServices().showDialog) raiseError(429, "The slicing dialog of the data wizard is not loaded");
    slicingServices().showDialog(s, displayScreen);
}

}  // namespace vg::tapline
