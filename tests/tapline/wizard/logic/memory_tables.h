// Test helper: a driver layer of tables held in memory, so that the data wizard's steps run on a
// database source without Qt. It answers the statements the wizard's readers send: the list of
// the tables, and "SELECT <items or *> FROM <table> [ORDER BY <item>]" with the names quoted in
// any of the dialects' ways; anything else is refused as a database refuses it.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "shared/database/logic/database_backend.h"

namespace vg::tapline::testing {

// Every row needs one value for each column, in column order, because select() turns a column's
// name into a position and reads that position in the row. A table with columns and no rows is
// allowed and gives a result with names but no records.
struct MemoryTable {
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;
};

class MemoryTables : public db::Backend {
public:
    // Keyed by the bare name, without quotes and in its exact case. The map's sorted order is the
    // order in which query() lists the tables, so it decides which table comes first.
    std::map<std::string, MemoryTable> tables;
    std::vector<std::string> statements;  // every statement sent, in order
    // An error that opening raises, as a server that refuses the connection does (0: none).
    int openError = 0;
    // Used as the error's text when openError is not 0.
    std::string openWords;

    // openError is looked at on each open, so a test can make one read fail, set it back to 0 and
    // let the next read succeed. The session keeps a reference to this object, which must
    // therefore outlive it.
    std::unique_ptr<db::Session> open(const db::DriverTarget&) override {
        if (openError != 0) raiseError(openError, openWords);
        return std::make_unique<Session>(*this);
    }

private:
    // Owns its names and rows, so a result can still be read to its end after a test has changed
    // the tables.
    class Rows : public db::RowSource {
    public:
        Rows(std::vector<std::string> columns, std::vector<std::vector<Value>> rows)
            : columns_(std::move(columns)), rows_(std::move(rows)) {}
        const std::vector<std::string>& columnNames() const override { return columns_; }
        // At the end of the rows it returns false and leaves the caller's row as it was.
        bool fetch(std::vector<Value>& row) override {
            if (next_ >= rows_.size()) return false;
            row = rows_[next_++];
            return true;
        }

    private:
        std::vector<std::string> columns_;
        std::vector<std::vector<Value>> rows_;
        std::size_t next_ = 0;
    };

    class Session : public db::Session {
    public:
        explicit Session(MemoryTables& owner) : owner_(owner) {}
        std::unique_ptr<db::RowSource> query(const std::string& sql, const std::vector<Value>&) override {
            // Recorded before the statement is looked at, so refused ones are counted as well.
            owner_.statements.push_back(sql);
            // The list of tables must be answered before select() sees the statement:
            // sqlite_master is not a key of the tables, so select() would refuse it.
            if (sql.find("sqlite_master") != std::string::npos) {
                // There are no views here; the answer still has its "name" column, with no rows
                // under it.
                if (sql.find("'view'") != std::string::npos) return std::make_unique<Rows>(names(), rowsOf({}));
                std::vector<std::string> tableNames;
                for (const auto& [name, table] : owner_.tables) tableNames.push_back(name);
                return std::make_unique<Rows>(names(), rowsOf(tableNames));
            }
            return select(sql);
        }
        std::vector<std::string> driverTables(db::TableKind) override { return {}; }

    private:
        static std::vector<std::string> names() { return {"name"}; }
        static std::vector<std::vector<Value>> rowsOf(const std::vector<std::string>& texts) {
            std::vector<std::vector<Value>> rows;
            for (const std::string& t : texts) rows.push_back({Value(t)});
            return rows;
        }
        static std::string lower(std::string s) {
            // The cast matters because std::tolower is undefined for a negative char. The text
            // keeps its length, so a position found in the lowered copy fits the original too.
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        }
        static std::string trim(const std::string& s) {
            // The semicolon counts as a blank here, which is how a statement's terminator
            // disappears from the last name.
            const auto first = s.find_first_not_of(" \t;");
            if (first == std::string::npos) return "";
            return s.substr(first, s.find_last_not_of(" \t;") - first + 1);
        }
        // The last part of a name such as [T].[A], "T"."A", `T`.`A` or A, unquoted.
        static std::string lastName(const std::string& item) {
            // For " [Plant].[Day] ;" trimming gives "[Plant].[Day]", the cut after the last dot
            // gives "[Day]", and dropping the first and last characters gives "Day". Names must
            // hold no dot of their own.
            std::string name = trim(item);
            const auto dot = name.rfind('.');
            if (dot != std::string::npos && dot + 1 < name.size()) name = name.substr(dot + 1);
            if (name.size() >= 2 && std::string("[\"`").find(name.front()) != std::string::npos)
                name = name.substr(1, name.size() - 2);
            return name;
        }
        std::unique_ptr<db::RowSource> select(const std::string& sql) {
            // The lowered copy serves to find the keywords; names are cut from the original, since
            // the lookups below heed case.
            const std::string l = lower(sql);
            const auto from = l.find(" from ");
            if (l.rfind("select", 0) != 0 || from == std::string::npos)
                raiseError(db::kCommandFailed, "not a statement of the test's tables: " + sql);
            // The 6 is the length of " from " and the 10 further down that of " order by ". In
            // "Select  [T].[A] from [T] ORDER BY [T].[A]" they stand at 15 and 24, so the table's
            // name starts at 21 and is 24 - 15 - 6 = 3 characters long: "[T]".
            const auto order = l.find(" order by ");
            const std::string tableName =
                lastName(sql.substr(from + 6, order == std::string::npos ? std::string::npos : order - from - 6));
            const auto found = owner_.tables.find(tableName);
            if (found == owner_.tables.end()) raiseError(db::kCommandFailed, "no such table: " + tableName);
            const MemoryTable& table = found->second;
            std::vector<std::size_t> picked;
            const std::string items = trim(sql.substr(6, from - 6));
            if (items == "*") {
                for (std::size_t k = 0; k < table.columns.size(); ++k) picked.push_back(k);
            } else {
                std::size_t start = 0;
                // Splits at each comma. For the last item comma is npos, and substr then takes the
                // rest of the text. The <= lets a trailing comma yield one more, empty name, which
                // is refused as an unknown column.
                while (start <= items.size()) {
                    const auto comma = items.find(',', start);
                    const std::string name = lastName(items.substr(start, comma - start));
                    const auto column = std::find(table.columns.begin(), table.columns.end(), name);
                    if (column == table.columns.end()) raiseError(db::kCommandFailed, "no such column: " + name);
                    picked.push_back(static_cast<std::size_t>(column - table.columns.begin()));
                    if (comma == std::string::npos) break;
                    start = comma + 1;
                }
            }
            // A copy, so that sorting leaves the stored table in its own order for the next
            // statement.
            std::vector<std::vector<Value>> rows = table.rows;
            // Sorting comes before the columns are picked, so the sort field need not be among the
            // selected ones.
            if (order != std::string::npos) {
                const std::string name = lastName(sql.substr(order + 10));
                const auto column = std::find(table.columns.begin(), table.columns.end(), name);
                if (column == table.columns.end()) raiseError(db::kCommandFailed, "no such column: " + name);
                const auto k = static_cast<std::size_t>(column - table.columns.begin());
                // Compared as numbers, so 9 comes before 10, which it would not as text. Rows with
                // equal values keep their stored order.
                std::stable_sort(rows.begin(), rows.end(),
                                 [k](const auto& a, const auto& b) { return a[k].toDouble() < b[k].toDouble(); });
            }
            std::vector<std::string> columns;
            for (std::size_t k : picked) columns.push_back(table.columns[k]);
            std::vector<std::vector<Value>> out;
            // The values follow the order of the select list, not the table's: picked {2, 0} gives
            // the third column and then the first.
            for (const auto& row : rows) {
                std::vector<Value> r;
                for (std::size_t k : picked) r.push_back(row[k]);
                out.push_back(std::move(r));
            }
            return std::make_unique<Rows>(std::move(columns), std::move(out));
        }

        MemoryTables& owner_;
    };
};

}  // namespace vg::tapline::testing
