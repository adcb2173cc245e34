// The scrambled form in which older connection strings carry a password: "^" and the password
// with its digits and letters moved within their class, in reverse order. It only hides a
// password from a glance; it is no protection, and new strings keep a reference to the secret
// store in its place (connection_passwords.h).
#pragma once

#include <string>
#include <string_view>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// "" for ""; a value that begins with "^" is taken as scrambled already and returned as it is.
std::string ScramblePassword(std::string_view value);
// The exact inverse: a value that is empty or does not begin with "^" is returned as it is.
std::string UnscramblePassword(std::string_view value);

}  // namespace vg

#pragma GCC visibility pop
