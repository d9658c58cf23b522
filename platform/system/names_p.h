#pragma once
// Helpers shared by the system services: case-insensitive names (registry
// keys, file lookups, INI sections), Windows wildcards, and the buffer
// protocol of the ...A functions.

#include <string>       // std::string
#include <string_view>  // std::string_view

#include "platform/system/sys_types.h"

namespace platform::sys {

// Case folding of a UTF-8 name: ASCII, Latin-1, Latin Extended-A, Greek and
// Cyrillic capitals become small letters, so "Préférence" and "PRÉFÉRENCE"
// name the same key. Bytes that are not valid UTF-8 are kept as they are.
std::string fold(std::string_view s);
bool same_name(std::string_view a, std::string_view b);

// Windows wildcard match, case-insensitive: '*' any run, '?' one character;
// "*.*" matches every name, and a pattern ending in ".*" also matches the
// name without extension.
bool wildcard_match(std::string_view pattern, std::string_view name);

// Copies s into buf of `size` bytes (terminator included) the way the
// path-returning functions do: on success returns the length copied without
// its terminator; when s does not fit, writes nothing and returns the size
// needed with the terminator.
DWORD copy_path_result(const std::string& s, char* buf, DWORD size);

// Copies at most size - 1 bytes and a terminator, never splitting a UTF-8
// sequence; returns the bytes copied without the terminator.
DWORD copy_truncated(std::string_view s, char* buf, DWORD size);

// Value of an environment variable, empty when unset.
std::string env(const char* name);

// Creates a folder and its parents; true when it exists afterwards.
bool make_dirs(const std::string& path);

// Percent-escapes every byte but the unreserved ones of RFC 3986 (ASCII
// letters, digits, "-", ".", "_", "~") and those of `also_kept`.
std::string percent_escape(std::string_view s, std::string_view also_kept = {});

}  // namespace platform::sys
