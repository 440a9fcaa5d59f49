// The character set of a collection without the UTF-8 mark, Windows-1252 ("ANSI"): one byte
// per character. The jokes of such a collection are kept in it; the platform converts at the
// screen, the printer and the clipboard. Plain C++, so that every subsystem may use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 for a text in the ANSI set. Every byte has a character (the five bytes the set
// leaves open decode to the C1 control of the same value), so this never fails.
std::string Utf8FromAnsi(std::string_view ansi);

// The ANSI bytes for a UTF-8 text, or nothing when a character has no place in the set
// (or the UTF-8 is broken).
std::optional<std::string> AnsiFromUtf8(std::string_view utf8);

// Capitals in the ANSI set: a to z, and the accented small letters that have a capital
// in the set (é -> É, œ -> Œ, ÿ -> Ÿ). Every other byte stays as it is.
char AnsiUpper(char c);
std::string AnsiUpper(std::string_view text);

}  // namespace platform
