/*
 * Builds small statements around quoted names and scans statement text for a second statement,
 * taking what differs between dialects from DescriptionOf. The statement builders strip a name's
 * quotes and put the dialect's own around it before use. The scan walks the text token by token,
 * so that a ";" inside a quoted part or a comment is stepped over with it. Nothing is kept between
 * calls.
 */
#include "shared/database/logic/sql_text.h"

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/database/logic/sql_dialect.h"

namespace vg::db {

namespace {

// Only the closing character is doubled, since it alone could end the name early: a]b between [
// and ] becomes [a]]b].
std::string doubledInside(std::string_view name, char open, char close) {
    std::string out(1, open);
    for (char c : name) {
        out += c;
        if (c == close) out += c;
    }
    out += close;
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isWord(char c) { return isWordStart(c) || (c >= '0' && c <= '9'); }

// Where a quoted part that opens at i ends (just past it); sql.size() when it never closes.
std::size_t pastQuoted(std::string_view sql, std::size_t i, char close, bool backslashEscapes) {
    // Starts on the opening quote, which the first ++i steps over. For 'it''s' at 0 the pair at 3
    // and 4 is skipped and the result is 7.
    for (++i; i < sql.size(); ++i) {
        if (backslashEscapes && sql[i] == '\\') {
            ++i;
            continue;
        }
        if (sql[i] != close) continue;
        if (i + 1 < sql.size() && sql[i + 1] == close) {
            ++i;  // doubled: part of the text
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

// A PostgreSQL dollar quote ($$ or $tag$) opening at i: its tag with both "$"; empty when none.
std::string dollarTag(std::string_view sql, std::size_t i) {
    std::size_t j = i + 1;
    if (j < sql.size() && sql[j] != '$') {
        // A tag can't start with a digit, so the parameter $1 opens no quote.
        if (!isWordStart(sql[j])) return {};
        while (j < sql.size() && isWord(sql[j])) ++j;
    }
    if (j >= sql.size() || sql[j] != '$') return {};
    return std::string(sql.substr(i, j - i + 1));
}

// Past the comment, quoted text or single character at i.
std::size_t pastToken(std::string_view sql, std::size_t i, const SqlDialect& dialect) {
    // The result is always greater than i, which keeps the caller's loop moving; an unclosed
    // comment or quote runs to the end of the text.
    const char c = sql[i];
    const char next = i + 1 < sql.size() ? sql[i + 1] : '\0';
    if ((c == '-' && next == '-') || (c == '#' && dialect.hashComments)) {
        const std::size_t end = sql.find('\n', i);
        return end == std::string_view::npos ? sql.size() : end + 1;
    }
    if (c == '/' && next == '*') {
        const std::size_t end = sql.find("*/", i + 2);
        return end == std::string_view::npos ? sql.size() : end + 2;
    }
    if (c == '\'') {
        // PostgreSQL's E'...' takes backslash escapes as MariaDB's texts always do.
        const bool escapeString = dialect.dollarQuotes && i > 0 && (sql[i - 1] == 'E' || sql[i - 1] == 'e') &&
                                  (i == 1 || !isWord(sql[i - 2]));
        return pastQuoted(sql, i, '\'', dialect.backslashEscapes || escapeString);
    }
    if (c == '"') return pastQuoted(sql, i, '"', dialect.backslashEscapes);
    if (c == '`') return pastQuoted(sql, i, '`', false);
    if (c == '[' && dialect.bracketNames) return pastQuoted(sql, i, ']', false);
    // A "$" after a word character belongs to the name, as in a$b$, and opens no text.
    if (c == '$' && dialect.dollarQuotes && (i == 0 || !isWord(sql[i - 1]))) {
        const std::string tag = dollarTag(sql, i);
        if (!tag.empty()) {
            const std::size_t end = sql.find(tag, i + tag.size());
            return end == std::string_view::npos ? sql.size() : end + tag.size();
        }
    }
    return i + 1;
}

}  // namespace

std::string QuoteIdentifier(Dialect dialect, std::string_view name) {
    const SqlDialect& d = DescriptionOf(dialect);
    return doubledInside(name, d.nameOpen, d.nameClose);
}

std::string UnquoteIdentifier(std::string_view name) {
    const std::string t = Trim(name);
    // A lone quote character must not count as both the opening and the closing one.
    if (t.size() >= 2) {
        const char open = t.front();
        const char close = open == '[' ? ']' : open;
        if ((open == '[' || open == '"' || open == '`') && t.back() == close)
            return Replace(t.substr(1, t.size() - 2), std::string(2, close), std::string(1, close));
    }
    return t;
}

void RequireSingleStatement(std::string_view sql, Dialect dialect) {
    bool ended = false;  // a ";" has been passed
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        const std::size_t next = pastToken(sql, i, DescriptionOf(dialect));
        // A single "-" or "/" is one character long and so counts as statement text, not as a
        // comment.
        const bool comment = next > i + 1 && (c == '-' || c == '/' || c == '#');
        // "SELECT 1; -- end" passes, as does a repeated ";", while "SELECT 1; SELECT 2" fails at
        // the second S.
        if (c == ';')
            ended = true;
        else if (ended && !isBlank(c) && !comment)
            raiseError(kCommandFailed,
                       "The statement text holds more than one statement; only a single statement is run");
        i = next;
    }
}

std::string TableStatement(Dialect dialect, std::string_view table) {
    // Unquoting first keeps a name that comes in quotes from being quoted twice. The whole name
    // becomes one identifier, a dot in it included.
    return "SELECT * FROM " + QuoteIdentifier(dialect, UnquoteIdentifier(table));
}

std::string ProcedureStatement(Dialect dialect, std::string_view procedure) {
    const SqlDialect& d = DescriptionOf(dialect);
    // Must come before the call below, which goes through this pointer.
    if (d.procedureCall == nullptr)
        raiseError(kCommandFailed, std::string(d.name) + " has no stored procedures: " + std::string(procedure));
    return d.procedureCall(QuoteIdentifier(dialect, UnquoteIdentifier(procedure)));
}

std::optional<std::string> SchemaStatement(Dialect dialect, TableKind kind) {
    const SqlDialect& d = DescriptionOf(dialect);
    const char* statement = kind == TableKind::Views ? d.viewsStatement : d.tablesStatement;
    // Null means there is no statement, and a std::string must not be built from it.
    if (statement == nullptr) return std::nullopt;
    return std::string(statement);
}

std::optional<std::string> SessionSetUpStatement(Dialect dialect) {
    const char* statement = DescriptionOf(dialect).sessionSetUp;
    if (statement == nullptr) return std::nullopt;
    return std::string(statement);
}

}  // namespace vg::db
