#include "shared/database/logic/sql_text.h"

#include "runtime/errors.h"
#include "runtime/strings.h"

namespace vg::db {

namespace {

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
        if (!isWordStart(sql[j])) return {};
        while (j < sql.size() && isWord(sql[j])) ++j;
    }
    if (j >= sql.size() || sql[j] != '$') return {};
    return std::string(sql.substr(i, j - i + 1));
}

// Past the comment, quoted text or single character at i.
std::size_t pastToken(std::string_view sql, std::size_t i, Dialect dialect) {
    const char c = sql[i];
    const char next = i + 1 < sql.size() ? sql[i + 1] : '\0';
    const bool mariaDb = dialect == Dialect::MariaDB;
    if (c == '-' && next == '-') {
        const std::size_t end = sql.find('\n', i);
        return end == std::string_view::npos ? sql.size() : end + 1;
    }
    if (mariaDb && c == '#') {
        const std::size_t end = sql.find('\n', i);
        return end == std::string_view::npos ? sql.size() : end + 1;
    }
    if (c == '/' && next == '*') {
        const std::size_t end = sql.find("*/", i + 2);
        return end == std::string_view::npos ? sql.size() : end + 2;
    }
    if (c == '\'') {
        // PostgreSQL's E'...' takes backslash escapes; MariaDB's texts always do.
        const bool escapeString = dialect == Dialect::PostgreSQL && i > 0 && (sql[i - 1] == 'E' || sql[i - 1] == 'e') &&
                                  (i == 1 || !isWord(sql[i - 2]));
        return pastQuoted(sql, i, '\'', mariaDb || escapeString);
    }
    if (c == '"') return pastQuoted(sql, i, '"', mariaDb);
    if (c == '`') return pastQuoted(sql, i, '`', false);
    if (c == '[' && (dialect == Dialect::Access || dialect == Dialect::SQLite || dialect == Dialect::Odbc))
        return pastQuoted(sql, i, ']', false);
    if (c == '$' && dialect == Dialect::PostgreSQL && (i == 0 || !isWord(sql[i - 1]))) {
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
    switch (dialect) {
        case Dialect::MariaDB: return doubledInside(name, '`', '`');
        case Dialect::Access: return doubledInside(name, '[', ']');
        default: return doubledInside(name, '"', '"');
    }
}

std::string UnquoteIdentifier(std::string_view name) {
    const std::string t = Trim(name);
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
        const std::size_t next = pastToken(sql, i, dialect);
        const bool comment = next > i + 1 && (c == '-' || c == '/' || c == '#');
        if (c == ';')
            ended = true;
        else if (ended && !isBlank(c) && !comment)
            raiseError(kCommandFailed,
                       "The statement text holds more than one statement; only a single statement is run");
        i = next;
    }
}

std::string TableStatement(Dialect dialect, std::string_view table) {
    return "SELECT * FROM " + QuoteIdentifier(dialect, UnquoteIdentifier(table));
}

std::string ProcedureStatement(Dialect dialect, std::string_view procedure) {
    const std::string name = QuoteIdentifier(dialect, UnquoteIdentifier(procedure));
    switch (dialect) {
        case Dialect::PostgreSQL: return "SELECT * FROM " + name + "()";
        case Dialect::MariaDB: return "CALL " + name + "()";
        case Dialect::Odbc: return "{CALL " + name + "}";
        default:
            raiseError(kCommandFailed, std::string(dialect == Dialect::SQLite ? "SQLite" : "An Access file") +
                                           " has no stored procedures: " + std::string(procedure));
    }
}

std::optional<std::string> SchemaStatement(Dialect dialect, TableKind kind) {
    const bool views = kind == TableKind::Views;
    switch (dialect) {
        case Dialect::SQLite:
            return std::string("SELECT name FROM sqlite_master WHERE type = '") + (views ? "view" : "table") +
                   "' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
        case Dialect::PostgreSQL:
            return std::string(
                       "SELECT table_name FROM information_schema.tables WHERE table_schema = "
                       "ANY (current_schemas(false)) AND table_type = '") +
                   (views ? "VIEW" : "BASE TABLE") + "'";
        case Dialect::MariaDB:
            return std::string(
                       "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                       "AND TABLE_TYPE = '") +
                   (views ? "VIEW" : "BASE TABLE") + "'";
        default: return std::nullopt;
    }
}

std::optional<std::string> SessionSetUpStatement(Dialect dialect) {
    switch (dialect) {
        case Dialect::PostgreSQL: return "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY";
        case Dialect::MariaDB: return "SET SESSION tx_read_only = 1, SESSION div_precision_increment = 30";
        default: return std::nullopt;
    }
}

}  // namespace vg::db
