/*
 * Looks up the names shown for fields and their entries in alias tables, and leads shown names
 * back to the entries. The alias table of the sliced table holds the names of its fields and may
 * name a lookup table for a field, which maps that field's entries to their names. Fields with a
 * day or month prefix use calendar names for their entries instead. No table contents are kept
 * between calls; they are read anew with the settings passed in. InstallAliasTables puts the
 * functions into the slicing services.
 */
#include "tapline/slicing/alias_tables.h"

#include <cctype>
#include <memory>

#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/sql_text.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/slicing_titles.h"
#include "tapline/slicing/source_reader.h"

namespace vg::tapline {

namespace {

constexpr const char* kDaysPrefix = "_ByDaysOfWeek_";
constexpr const char* kMonthsPrefix = "_ByMonthsOfYear_";

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isVowel(char c) { return std::string_view("aeiouAEIOU").find(c) != std::string_view::npos; }

std::string selectAll(const std::string& quotedTable) { return "select * from " + quotedTable + SQLTerminator(); }

// The lookup table a field's row in the alias table names, "" for none.
std::string lookupTableOf(const SlicingSettings& s, const std::string& field) {
    TableReader aliases(s, selectAll(AliasTableName(s)));
    return aliases.findOriginal(field) ? aliases.text("LookupTable") : std::string();
}

// A name read from the user's tables is a name: quoted as one, so that it cannot be SQL.
std::string quotedLookupTable(const SlicingSettings& s, const std::string& table) {
    return SliceSql(s).QuoteTable(table);
}

std::string pseudoPrefixOf(const std::string& field) {
    // The prefix counts only with a field name after it; "_ByDaysOfWeek_" alone is an ordinary
    // field.
    for (const char* prefix : {kDaysPrefix, kMonthsPrefix})
        if (field.rfind(prefix, 0) == 0 && field.size() > std::string_view(prefix).size()) return prefix;
    return {};
}

// The names of the days (1 Sunday .. 7) or months (1 .. 12) of a pseudo field, by value - 1.
// The names of the days or months from the source itself, where its dialect names them in its
// own language (the local calendar's names otherwise); none when the source cannot give them.
std::optional<EntryList> pseudoValueNames(const SlicingSettings& s, bool days, bool abbreviated) {
    const db::SqlDialect& dialect = db::DescriptionOf(s.dialect);
    const int count = days ? 7 : 12;
    EntryList names;
    if (!dialect.namesCalendarItself) {
        for (int n = 1; n <= count; ++n)
            names.push_back(days ? WeekdayName(static_cast<Integer>(n), abbreviated, 1)
                                 : MonthName(static_cast<Integer>(n), abbreviated));
        return names;
    }
    // The day the source counts its weeks from: 1 November 2009 was a Sunday.
    int first = 1;
    if (days && dialect.firstDayQuery != nullptr) {
        try {
            TableReader firstDay(s, dialect.firstDayQuery + (" " + SQLTerminator()));
            // This becomes the date in November 2009 that stands for day value 1: a 7 gives the
            // 1st, a Sunday, and a 1 gives the 2nd, a Monday. With first at most 7, the last date
            // asked for is the 13th.
            if (!firstDay.empty()) first = static_cast<int>(firstDay.rs().FieldValue(Long(0)).toLong() % 7) + 1;
        } catch (const BasicError&) {
            first = 1;
        }
    }
    // All names come from one statement with a column per name, so column n - 1 belongs to value
    // n.
    std::string sql = "Select ";
    for (int n = 1; n <= count; ++n) {
        if (n > 1) sql += ", ";
        char date[16];
        if (days)
            std::snprintf(date, sizeof date, "2009-11-%02d", n + first - 1);
        else
            std::snprintf(date, sizeof date, "2009-%02d-23", n);
        const std::string value = dialect.dates.dateValue(date);
        sql += days ? dialect.dates.dayName(value) : dialect.dates.monthName(value);
    }
    try {
        TableReader query(s, sql + SQLTerminator());
        if (query.empty()) return std::nullopt;
        for (int n = 0; n < count; ++n) {
            const Value v = query.rs().FieldValue(static_cast<Long>(n));
            // A null name still takes its place, or the names after it would move to the wrong
            // values.
            names.push_back(v.isNull() ? std::string() : v.toText());
        }
        return names;
    } catch (const BasicError&) {
        return std::nullopt;
    }
}

}  // namespace

// Shortens each word of a name and joins the words. A word runs on past intWordLength until it
// ends on something other than a vowel: with length 3, "Customer Country" gives "CusCoun", or "Cus
// Coun" with the separators kept.
std::string AbbreviateName(const std::string& strFullName, Integer intWordLength, bool blnKeepWordSeparators) {
    std::string result;
    std::size_t pos = 0;
    const std::size_t n = strFullName.size();
    while (true) {
        std::size_t start = pos;
        while (start < n && !isWordCharacter(strFullName[start])) ++start;
        if (start >= n) break;
        const std::string separator = strFullName.substr(pos, start - pos);
        std::size_t end = start + 1;
        if (isDigit(strFullName[start])) {
            while (end < n && isDigit(strFullName[end])) ++end;
        } else {
            // A capital after a small letter starts a new word, so "OrderDate" is two words;
            // leading capitals stay with what follows, so "XMLFile" is one. Digits form words of
            // their own.
            bool lowerSeen = isLower(strFullName[start]);
            while (end < n && isWordCharacter(strFullName[end]) && !isDigit(strFullName[end])) {
                if (lowerSeen && !isLower(strFullName[end])) break;
                lowerSeen = lowerSeen || isLower(strFullName[end]);
                ++end;
            }
        }
        std::string word = strFullName.substr(start, end - start);
        pos = end;
        if (!isDigit(word.front())) {
            // The search starts at the last character the length allows; a length of 1 or less
            // starts at the first. With only vowels from there on the word stays whole, as "Idea"
            // does with length 3.
            const std::size_t from = intWordLength > 1 ? static_cast<std::size_t>(intWordLength - 1) : 0;
            for (std::size_t i = from; i < word.size(); ++i)
                if (!isVowel(word[i])) {
                    word.resize(i + 1);
                    break;
                }
        }
        if (blnKeepWordSeparators) result += separator;
        result += word;
    }
    // pos stands behind the last word here, so this adds the trailing separators, or the whole
    // name when it has no word.
    if (blnKeepWordSeparators) result += strFullName.substr(pos);
    return result;
}

std::string AliasTableName(const SlicingSettings& s) {
    // Always quoted, even where a plain name stands bare.
    return db::QuoteIdentifier(s.dialect, db::UnquoteIdentifier("VarigramAliases_" + s.strTable));
}

// Gives the name shown for a field, falling back to the field's own name. A day or month field
// asks for the name of the field behind its prefix and adds a label, even with aliases turned off:
// "_ByMonthsOfYear_OrderDate" with the alias "Order Date" gives "Order Date (Months)". With check,
// an alias row marked as having self-explanatory entries gives an empty name.
std::string ReadFieldAlias(const SlicingSettings& s, const std::string& field, bool abbreviated, bool check) {
    const std::string prefix = pseudoPrefixOf(field);
    if (!prefix.empty()) {
        const bool days = prefix == kDaysPrefix;
        const std::string label = days ? (abbreviated ? "wds" : "Week Days") : (abbreviated ? "ms" : "Months");
        const std::string name = ReadFieldAlias(s, field.substr(prefix.size()), abbreviated, check);
        // Under check the inner name may be empty; the label then stands alone.
        if (name.empty()) return label;
        return abbreviated ? name + "-" + label : name + " (" + label + ")";
    }
    std::string result = field;
    if (abbreviated) {
        const Integer i = GetFieldIndexFromText(s, field);
        if (i >= 0 && static_cast<std::size_t>(i) < s.strFieldAbbreviations.size())
            result = s.strFieldAbbreviations[static_cast<std::size_t>(i)];
    }
    if (!s.blnUseAliasesForFields) return result;
    try {
        // This one statement goes without the terminator.
        TableReader aliases(s, "select * from " + AliasTableName(s));
        if (!aliases.findOriginal(field)) return result;
        std::string alias = abbreviated ? aliases.text("AbbreviatedName") : std::string();
        if (alias.empty()) alias = aliases.text("DisplayName");
        if (alias.empty()) alias = result;
        if (check) {
            Value selfExplanatory;
            try {
                // A table without this column is read by HideNameWithEqualSign. If that fails too,
                // the error reaches the outer handler, which reports it and gives the name without
                // alias.
                selfExplanatory = aliases.rs().FieldValue(std::string("EntriesSelfExplanatory"));
            } catch (const BasicError&) {
                selfExplanatory = aliases.rs().FieldValue(std::string("HideNameWithEqualSign"));
            }
            if (!selfExplanatory.isNull() && selfExplanatory.toDouble() != 0) alias.clear();
        }
        return alias;
    } catch (const BasicError& e) {
        ReportDataError("ReadEntriesForField:", e);
        return result;
    }
}

// Collects the alias of each entry, in the entries' order, and tells whether they all differ,
// ignoring case. aliasType 0 checks the display names, above 0 the abbreviated ones, below 0 both
// in turn; names then holds the column checked last. names is filled even when aliases clash, but
// left alone after a read error, so callers must go by the result.
bool AreEntriesByArrayStillUniqueWithAliases(const SlicingSettings& s, const EntryList& originals,
                                             const std::string& lookupTable, EntryList* names, Integer aliasType) {
    try {
        TableReader lookup(s, selectAll(quotedLookupTable(s, lookupTable)));
        std::vector<std::string> columns;
        if (aliasType < 0)
            columns = {"DisplayName", "AbbreviatedName"};
        else
            columns = {aliasType == 0 ? "DisplayName" : "AbbreviatedName"};
        EntryList shown;
        bool unique = true;
        for (const std::string& column : columns) {
            shown.clear();
            for (const std::string& entry : originals) {
                std::string name = entry;
                // An entry without a row or with an empty alias shows as itself, and so can clash
                // with another entry's alias.
                if (lookup.findOriginal(entry)) {
                    const std::string alias = lookup.text(column);
                    if (!alias.empty()) name = alias;
                }
                shown.push_back(name);
            }
            for (std::size_t i = 0; i < shown.size() && unique; ++i)
                for (std::size_t j = i + 1; j < shown.size() && unique; ++j)
                    if (LCase(shown[i]) == LCase(shown[j])) unique = false;
            if (!unique) break;
        }
        if (names) *names = shown;
        return unique;
    } catch (const BasicError& e) {
        ReportDataError("AreEntriesByArrayStillUniqueWithAliases:", e);
        return false;
    }
}

std::optional<EntryList> ReadEntryAliases(const SlicingSettings& s, const EntryList& entries, const std::string& field,
                                          bool abbreviated) {
    if (entries.empty()) return std::nullopt;
    const std::string prefix = pseudoPrefixOf(field);
    if (!prefix.empty()) {
        // The first entry decides for the whole list: text there means no names are looked up.
        if (!IsNumeric(entries.front())) return std::nullopt;
        const auto names = pseudoValueNames(s, prefix == kDaysPrefix, abbreviated);
        if (!names) return std::nullopt;
        EntryList out;
        for (const std::string& entry : entries) {
            std::string name = entry;
            if (IsNumeric(entry)) {
                const double v = CDbl(entry);
                // Only whole numbers in range are replaced: for days "3" becomes the third name,
                // while "0" and "2.5" stay. The range is tested first, as converting a double too
                // large for Long is undefined.
                if (v >= 1 && v <= static_cast<double>(names->size()) && v == static_cast<Long>(v))
                    name = (*names)[static_cast<std::size_t>(v) - 1];
            }
            out.push_back(name);
        }
        return out;
    }
    if (!s.blnUseAliasesForFields) return std::nullopt;
    std::string lookupTable;
    try {
        lookupTable = lookupTableOf(s, field);
    } catch (const BasicError& e) {
        ReportDataError("CheckAliasesTablesProduceUniqueResults:", e);
        return std::nullopt;
    }
    if (lookupTable.empty()) return std::nullopt;
    EntryList names;
    // One clash refuses the whole list, since ReadEntriesFromAliases would lead two entries with
    // one name back to the same entry.
    if (!AreEntriesByArrayStillUniqueWithAliases(s, entries, lookupTable, &names, abbreviated ? 1 : 0))
        return std::nullopt;
    return names;
}

// The way back from shown names to entries. A name that is not found stays as it is, so a result
// has one element per name, in the same order. For days and months the position gives the value:
// the third name becomes "3".
std::optional<EntryList> ReadEntriesFromAliases(const SlicingSettings& s, const EntryList& names,
                                                const std::string& field, bool abbreviated) {
    if (names.empty()) return std::nullopt;
    const std::string prefix = pseudoPrefixOf(field);
    if (!prefix.empty()) {
        if (IsNumeric(names.front())) return std::nullopt;
        const auto valueNames = pseudoValueNames(s, prefix == kDaysPrefix, abbreviated);
        if (!valueNames) return std::nullopt;
        EntryList out;
        for (const std::string& name : names) {
            std::string entry = name;
            for (std::size_t k = 0; k < valueNames->size(); ++k)
                if (LCase((*valueNames)[k]) == LCase(name)) {
                    entry = std::to_string(k + 1);
                    break;
                }
            out.push_back(entry);
        }
        return out;
    }
    if (!s.blnUseAliasesForFields) return std::nullopt;
    try {
        const std::string lookupTable = lookupTableOf(s, field);
        if (lookupTable.empty()) return std::nullopt;
        const std::string column = abbreviated ? "AbbreviatedName" : "DisplayName";
        TableReader lookup(s, selectAll(quotedLookupTable(s, lookupTable)));
        EntryList out;
        for (const std::string& name : names) {
            std::string entry = name;
            if (!lookup.empty()) {
                lookup.rs().MoveFirst();
                // The search starts at the top for each name, so names may come in any order. An
                // apostrophe is doubled, or it would end the quoted text early: Men's becomes
                // 'Men''s'.
                lookup.rs().Find(column + " = '" + Replace(name, "'", "''") + "'");
                if (!lookup.rs().IsEOF()) entry = lookup.text("OriginalName");
            }
            out.push_back(entry);
        }
        return out;
    } catch (const BasicError& e) {
        ReportDataError("ReadFieldEntriesFromAliases:", e);
        return std::nullopt;
    }
}

std::optional<EntryList> ReadAllEntryAliases(const SlicingSettings& s, const std::string& field, bool abbreviated) {
    if (!s.blnUseAliasesForFields) return std::nullopt;
    try {
        const std::string lookupTable = lookupTableOf(s, field);
        if (lookupTable.empty()) return std::nullopt;
        EntryList entries;
        {
            // The inner block ends this reader's life before
            // AreEntriesByArrayStillUniqueWithAliases opens the same table again.
            const SliceSql sql(s);
            const std::string column = sql.QuoteName("OriginalName");
            // The rows are sorted by original entry, so the names returned follow that order, not
            // their own.
            TableReader lookup(s, "select distinct " + column + " from " + quotedLookupTable(s, lookupTable) +
                                      " order by 1" + SQLTerminator());
            for (; !lookup.rs().IsEOF(); lookup.rs().MoveNext()) {
                const Value v = lookup.rs().FieldValue(Long(0));
                entries.push_back(v.isNull() ? std::string("(NULL)") : v.toText());
            }
        }
        // An empty list would pass the check for unique names, so it is caught here.
        if (entries.empty()) return std::nullopt;
        EntryList names;
        if (!AreEntriesByArrayStillUniqueWithAliases(s, entries, lookupTable, &names, abbreviated ? 1 : 0))
            return std::nullopt;
        return names;
    } catch (const BasicError& e) {
        ReportDataError("AreEntriesByArrayStillUniqueWithAliases:", e);
        return std::nullopt;
    }
}

void InstallAliasTables() {
    SlicingServices& services = slicingServices();
    services.replaceFieldNameWithAlias = ReadFieldAlias;
    services.readAliasesForFieldEntries = ReadEntryAliases;
    services.readFieldEntriesFromAliases = ReadEntriesFromAliases;
    // A field's name in titles: its alias, unchecked.
    services.getDisplayNameForField = [](const SlicingSettings& s, const std::string& name, bool abbreviated) {
        return ReadFieldAlias(s, name, abbreviated, false);
    };
    // Separators are dropped here: "Order Date" with word length 3 gives "OrdDat".
    services.abbreviateName = [](const std::string& name, Integer wordLength) {
        return AbbreviateName(name, wordLength, false);
    };
}

}  // namespace vg::tapline
