#include "shared/database/logic/driver_arguments.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/strings.h"

namespace vg::db {

namespace {

bool isKeyword(const ConnectionArgument& a, std::initializer_list<std::string_view> keywords) {
    for (std::string_view k : keywords)
        if (LCase(a.keyword) == LCase(k)) return true;
    return false;
}

bool hasArgument(const std::vector<ConnectionArgument>& arguments, std::string_view keyword) {
    for (const ConnectionArgument& a : arguments)
        if (isKeyword(a, {keyword})) return true;
    return false;
}

// Whether a value of whole seconds is more than the seconds given.
bool longerThan(const std::string& value, int seconds) {
    const std::string text = Trim(value);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    return text.size() > 9 || std::stol(text) > seconds;
}

// The rows the PostgreSQL driver fetches from the server at a time.
constexpr int kPostgresRowsPerFetch = 2000;

// A value as libpq reads it inside its options: in single quotes, a quote or a backslash in it
// after a backslash.
std::string libpqValue(const std::string& value) {
    std::string out = "'";
    for (const char c : value) {
        if (c == '\\' || c == '\'') out += '\\';
        out += c;
    }
    return out + "'";
}

}  // namespace

void ReadyPostgresArguments(std::vector<ConnectionArgument>& arguments, const TimeLimits& limits) {
    std::string options, names;
    std::vector<ConnectionArgument> kept;
    const auto append = [](std::string& to, const std::string& item) { to += (to.empty() ? "" : " ") + item; };
    for (ConnectionArgument& a : arguments) {
        const bool user = isKeyword(a, {"Uid", "Username", "User"}), database = isKeyword(a, {"Database", "DB"});
        if (isKeyword(a, {"pqopt"}))
            append(options, a.value);
        else if ((user || database) && ConnectionArgumentValue(a.value) != a.value)
            append(names, (user ? "user=" : "dbname=") + libpqValue(a.value));
        else
            kept.push_back(std::move(a));
    }
    if (!names.empty()) append(options, names);
    if (limits.connectSeconds > 0 && options.find("connect_timeout") == std::string::npos)
        append(options, "connect_timeout=" + std::to_string(limits.connectSeconds));
    if (limits.querySeconds > 0 && options.find("options=") == std::string::npos)
        append(options, "options=" + libpqValue("-c statement_timeout=" + std::to_string(limits.querySeconds * 1000)));
    arguments = std::move(kept);
    // The driver reads a statement's rows from the server a batch at a time, through a cursor,
    // rather than every row into its own memory before the first one is handed over.
    if (!hasArgument(arguments, "UseDeclareFetch")) {
        arguments.push_back({"UseDeclareFetch", "1"});
        if (!hasArgument(arguments, "Fetch")) arguments.push_back({"Fetch", std::to_string(kPostgresRowsPerFetch)});
    }
    // Always in braces: the options are separated by blanks.
    if (!options.empty()) arguments.push_back({"pqopt", "{" + Replace(options, "}", "}}") + "}"});
}

void ReadyMariaDbArguments(std::vector<ConnectionArgument>& arguments, const TimeLimits& limits) {
    const auto limit = [&arguments](const char* keyword, int seconds) {
        if (seconds > 0 && !hasArgument(arguments, keyword)) arguments.push_back({keyword, std::to_string(seconds)});
    };
    for (ConnectionArgument& a : arguments)
        if (limits.connectSeconds > 0 && isKeyword(a, {"CONN_TIMEOUT"}) && longerThan(a.value, limits.connectSeconds))
            a.value = std::to_string(limits.connectSeconds);
    limit("CONN_TIMEOUT", limits.connectSeconds);
    limit("READ_TIMEOUT", limits.querySeconds);
    limit("WRITE_TIMEOUT", limits.querySeconds);
}

}  // namespace vg::db
