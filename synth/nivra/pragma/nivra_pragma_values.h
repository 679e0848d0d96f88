/// The values that quoted strings and hexadecimal identifiers stand for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The value of a quoted string, given what lies between its outer quotes; there every quote
/// follows a backslash.
///
/// A quote behind more backslashes than the innermost open one opens a nested string, and one
/// behind equally many closes it. Both are left with one backslash more than the enclosing quote
/// was written with, so `x\\\"y\\\"z` becomes `x\"y\"z`. Every other backslash stays. With
/// unbalanced nesting, this thinning can drop a quote or leave one bare.
///
/// The scanner's token limit counts the two outer quotes as well as `body`. It also binds white
/// space and the search for the end of an unclosed quote.
std::string nivra_normalize_nested_quotes(std::string_view body);

/// Writes the bytes that the pairs of `digits` encode, and a NUL, to `out`, which may start at or
/// before `digits` in the same buffer. Returns the length up to the first zero byte.
std::size_t nivra_decode_hex(std::string_view digits, char* out);
