// Passwords inside connection strings. A password typed for a connection is kept in the secret
// store (platform/secrets/logic/secret_store.h), and the connection string holds a reference to it in
// its place ("Pwd=@secret:conn-..."), which is what chart files, undo files, autosaves and
// settings carry. Only the string handed to a database driver holds the password itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/secrets/logic/secret_store.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// One argument of a connection string: its keyword, blanks trimmed, and its value without the
// braces or quotes it stood in.
struct ConnectionArgument {
    std::string keyword;
    std::string value;
};
// The arguments "keyword=value" of a connection string, in order; pieces without "=" are left out.
std::vector<ConnectionArgument> SplitConnectionArguments(std::string_view connection);
// A value as it can stand in a connection string: in braces (a "}" inside doubled) when it holds
// ";" or a brace, starts with a quote or has blanks at its ends.
std::string ConnectionArgumentValue(const std::string& value);

// Where an argument stands in a connection string: its keyword (blanks trimmed), where the
// keyword begins, and its value as written, [valueBegin, valueEnd), braces or quotes included;
// the ";" that ends it, if any, stands at valueEnd.
struct ConnectionArgumentPlace {
    std::string keyword;
    std::size_t keywordBegin = 0;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};
std::vector<ConnectionArgumentPlace> ConnectionArgumentPlaces(std::string_view connection);
// A value as written, without the braces or quotes it stands in (doubled closing characters
// single again) and without blanks at its ends.
std::string UnquotedConnectionValue(std::string_view written);

// What a reference to a kept password begins with.
inline constexpr std::string_view kPasswordReferencePrefix = "@secret:";

// Whether a password value is a reference to a kept password.
bool IsPasswordReference(std::string_view value);

// How an older reader finds a scrambled password: the marker "password=^", then (alsoPwd) the
// marker "pwd=^", searched without regard to case; the scrambled value runs to the first ";" or
// (endsAtQuote) the first double quote.
struct MarkedPasswordForm {
    bool alsoPwd = true;
    bool endsAtQuote = true;
};
// The string with the first marked password unscrambled (the "^" dropped); unchanged when it
// holds no marker. Every other character keeps its case and place.
std::string UnscrambleMarkedPassword(std::string_view connection, MarkedPasswordForm form = {});

// The outcome of keeping a string's passwords.
struct KeptPasswords {
    std::string text;      // the string, with references in place of the passwords kept
    bool changed = false;  // some password was moved into the store
    std::string failure;   // why the store could not take one (the text is then unchanged)
};

// Moves every password of the connection string into the store: the value of each argument
// "Pwd", "Password" or "... Password" (any case), in the clear, in braces or quotes, or
// scrambled; the argument then holds a reference. Empty values and references stay as they
// are. A password kept before for the same connection is found again, so reading one chart file
// twice keeps one entry; context (the other parts of the same connection) goes into that match.
KeptPasswords KeepConnectionPasswords(std::string_view connection, std::string_view context = {},
                                      SecretStore& store = secretStore());

// As KeepConnectionPasswords, for a string whose passwords the user has just typed: a password
// that differs from the one kept for the connection replaces it, so that a connection keeps one
// entry for each of its passwords however often they are typed.
KeptPasswords KeepTypedConnectionPasswords(std::string_view connection, SecretStore& store = secretStore());

// The string with each reference replaced by the password it stands for, in braces where the
// password holds a ";", a brace or blanks at its ends. Error 70 when the store holds no password
// for a reference, or cannot be reached, with a description that says what to do.
std::string ResolveConnectionPasswords(std::string_view connection, SecretStore& store = secretStore());

}  // namespace vg

#pragma GCC visibility pop
