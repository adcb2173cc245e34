// A connection string is a row of arguments "keyword=value" separated by ";". A value may stand
// in braces ("{a;b}", a "}" inside doubled) or in quotes ('"' or "'", doubled inside); a ";"
// inside them belongs to the value. A piece of a string (the part before or after a data file's
// name) is read the same way.
#include "shared/passwords/connection_passwords.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/passwords/password_scrambling.h"

namespace vg {

namespace {

constexpr int kMaxEntriesPerConnection = 100;

// One argument's value as it stands in the string: [begin, end).
struct ValueSpan {
    std::size_t begin;
    std::size_t end;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isPasswordKeyword(std::string_view keyword) {
    const std::string k = LCase(trimmed(keyword));
    if (k == "pwd" || k == "password") return true;
    constexpr std::string_view suffix = " password";
    return k.size() > suffix.size() && k.compare(k.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The end of a value that starts at `at`: past its closing brace or quote, then on to the next
// ";" (or the end).
std::size_t valueEnd(std::string_view s, std::size_t at) {
    std::size_t i = at;
    while (i < s.size() && isBlank(s[i])) ++i;
    if (i < s.size() && (s[i] == '{' || s[i] == '"' || s[i] == '\'')) {
        const char close = s[i] == '{' ? '}' : s[i];
        for (++i; i < s.size(); ++i) {
            if (s[i] != close) continue;
            if (i + 1 < s.size() && s[i + 1] == close) {
                ++i;  // doubled: part of the value
                continue;
            }
            ++i;
            break;
        }
    }
    const std::size_t semicolon = s.find(';', i);
    return semicolon == std::string_view::npos ? s.size() : semicolon;
}

// Calls found(keyword, value span) for each argument "keyword=value", in order.
template <class Found>
void forEachArgument(std::string_view s, Found&& found) {
    std::size_t at = 0;
    while (at <= s.size()) {
        const std::size_t semicolon = s.find(';', at);
        const std::size_t equals = s.find('=', at);
        if (equals == std::string_view::npos || (semicolon != std::string_view::npos && semicolon < equals)) {
            if (semicolon == std::string_view::npos) break;
            at = semicolon + 1;  // an argument without "=" (or an empty one)
            continue;
        }
        const std::size_t end = valueEnd(s, equals + 1);
        found(s.substr(at, equals - at), ValueSpan{equals + 1, end});
        at = end + 1;
    }
}

// The values of the password arguments, in order.
std::vector<ValueSpan> passwordValues(std::string_view s) {
    std::vector<ValueSpan> spans;
    forEachArgument(s, [&](std::string_view keyword, ValueSpan span) {
        if (isPasswordKeyword(keyword)) spans.push_back(span);
    });
    return spans;
}

// A value without its braces or quotes (doubled closing characters single again).
std::string unquoted(std::string_view raw) {
    const std::string_view v = trimmed(raw);
    if (v.size() >= 2 && (v.front() == '{' || v.front() == '"' || v.front() == '\'')) {
        const char close = v.front() == '{' ? '}' : v.front();
        if (v.back() == close) {
            const std::string inner(v.substr(1, v.size() - 2));
            return Replace(inner, std::string(2, close), std::string(1, close));
        }
    }
    return std::string(v);
}

// The password as a value: in braces when it would not stand alone.
std::string quotedForString(const std::string& password) {
    const bool plain = password.find_first_of(";{}") == std::string::npos &&
                       (password.empty() || (!isBlank(password.front()) && !isBlank(password.back()) &&
                                             password.front() != '"' && password.front() != '\''));
    return plain ? password : "{" + Replace(password, "}", "}}") + "}";
}

std::string replaced(std::string_view s, const std::vector<ValueSpan>& spans, const std::vector<std::string>& values) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        out.append(s.substr(at, spans[i].begin - at));
        out += values[i];
        at = spans[i].end;
    }
    out.append(s.substr(at));
    return out;
}

// FNV-1a: the name of a connection's entry need only tell connections apart, not hide them.
std::string hexHash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static const char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = digits[h & 15];
    return out;
}

// The key for the password in the place among a connection's passwords; a typed password
// replaces the one kept there.
std::string replace(SecretStore& store, const std::string& identity, std::size_t place, const std::string& password) {
    const std::string base = "conn-" + hexHash(identity);
    const std::string key = place == 0 ? base : base + "-" + std::to_string(place + 1);
    if (store.read(key) != password) store.write(key, password);
    return key;
}

// The store's key for the password of a connection: named after the connection without its
// passwords; a second password for a connection of the same name gets the next free number.
std::string keep(SecretStore& store, const std::string& identity, const std::string& password) {
    const std::string base = "conn-" + hexHash(identity);
    for (int n = 1; n <= kMaxEntriesPerConnection; ++n) {
        const std::string key = n == 1 ? base : base + "-" + std::to_string(n);
        const std::optional<std::string> kept = store.read(key);
        if (!kept) {
            store.write(key, password);
            return key;
        }
        if (*kept == password) return key;
    }
    throw SecretStoreError(store.description() + " holds too many passwords for one connection");
}

}  // namespace

bool IsPasswordReference(std::string_view value) {
    if (value.substr(0, kPasswordReferencePrefix.size()) != kPasswordReferencePrefix) return false;
    const std::string_view key = value.substr(kPasswordReferencePrefix.size());
    if (key.empty()) return false;
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

std::string UnscrambleMarkedPassword(std::string_view connection, MarkedPasswordForm form) {
    const std::string lower = LCase(connection);
    std::size_t marker = lower.find("password=^");
    std::size_t nameLength = 9;  // "password="
    if (marker == std::string::npos && form.alsoPwd) {
        marker = lower.find("pwd=^");
        nameLength = 4;
    }
    if (marker == std::string::npos) return std::string(connection);
    const std::size_t tokenStart = marker + nameLength;
    std::size_t tokenEnd = connection.find_first_of(form.endsAtQuote ? ";\"" : ";", tokenStart);
    if (tokenEnd == std::string_view::npos) tokenEnd = connection.size();
    return std::string(connection.substr(0, tokenStart)) +
           UnscramblePassword(connection.substr(tokenStart, tokenEnd - tokenStart)) +
           std::string(connection.substr(tokenEnd));
}

namespace {

// Each password of the string in the store, with a reference in its place: alongside those kept
// for the connection, or (replacing) in the place of the one kept there.
KeptPasswords keepPasswords(std::string_view connection, std::string_view context, SecretStore& store, bool replacing) {
    KeptPasswords result{std::string(connection), false, {}};
    const std::vector<ValueSpan> spans = passwordValues(connection);
    if (spans.empty()) return result;

    std::vector<std::string> values;
    std::vector<std::string> blanked;  // the connection without its passwords names the entry
    for (const ValueSpan& span : spans) {
        values.emplace_back(connection.substr(span.begin, span.end - span.begin));
        blanked.emplace_back();
    }
    const std::string identity = std::string(context) + "\n" + replaced(connection, spans, blanked);
    try {
        for (std::size_t place = 0; place < values.size(); ++place) {
            std::string& value = values[place];
            std::string password = unquoted(value);
            if (password.empty() || IsPasswordReference(password)) continue;
            if (password.front() == '^') password = UnscramblePassword(password);
            value = std::string(kPasswordReferencePrefix) +
                    (replacing ? replace(store, identity, place, password) : keep(store, identity, password));
            result.changed = true;
        }
    } catch (const SecretStoreError& e) {
        return {std::string(connection), false, e.what()};
    }
    if (result.changed) result.text = replaced(connection, spans, values);
    return result;
}

}  // namespace

KeptPasswords KeepConnectionPasswords(std::string_view connection, std::string_view context, SecretStore& store) {
    return keepPasswords(connection, context, store, false);
}

KeptPasswords KeepTypedConnectionPasswords(std::string_view connection, SecretStore& store) {
    return keepPasswords(connection, {}, store, true);
}

std::string ResolveConnectionPasswords(std::string_view connection, SecretStore& store) {
    const std::vector<ValueSpan> spans = passwordValues(connection);
    std::vector<std::string> values;
    bool any = false;
    for (const ValueSpan& span : spans) {
        std::string value(connection.substr(span.begin, span.end - span.begin));
        const std::string reference = unquoted(value);
        if (IsPasswordReference(reference)) {
            const std::string key = reference.substr(kPasswordReferencePrefix.size());
            std::optional<std::string> password;
            try {
                password = store.read(key);
            } catch (const SecretStoreError& e) {
                raiseError(errnum::kPermissionDenied,
                           std::string("The password of the connection could not be read: ") + e.what());
            }
            if (!password)
                raiseError(errnum::kPermissionDenied,
                           "The password of the connection is not kept for this user on this computer (" +
                               store.description() +
                               " holds none for it); please type it again where the "
                               "connection is set up.");
            value = quotedForString(*password);
            any = true;
        }
        values.push_back(std::move(value));
    }
    return any ? replaced(connection, spans, values) : std::string(connection);
}

std::vector<ConnectionArgument> SplitConnectionArguments(std::string_view connection) {
    std::vector<ConnectionArgument> arguments;
    forEachArgument(connection, [&](std::string_view keyword, ValueSpan span) {
        arguments.push_back(
            {std::string(trimmed(keyword)), unquoted(connection.substr(span.begin, span.end - span.begin))});
    });
    return arguments;
}

std::string ConnectionArgumentValue(const std::string& value) { return quotedForString(value); }

std::vector<ConnectionArgumentPlace> ConnectionArgumentPlaces(std::string_view connection) {
    std::vector<ConnectionArgumentPlace> places;
    forEachArgument(connection, [&](std::string_view keyword, ValueSpan span) {
        const std::string_view name = trimmed(keyword);
        const auto begin = static_cast<std::size_t>(name.data() - connection.data());
        places.push_back({std::string(name), begin, span.begin, span.end});
    });
    return places;
}

std::string UnquotedConnectionValue(std::string_view written) { return unquoted(written); }

}  // namespace vg
