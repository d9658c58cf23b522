#pragma once
// Text encodings at the class library's file boundary: texts are UTF-8 in
// memory; the program's own files are Windows-1252 bytes on disk. Public:
// the program's writers of ANSI formats convert their texts through these.

#include <cstddef>  // size_t
#include <string>   // byte strings

#include "platform/base/utf8.h"  // the encoder and the Windows-1252 table, shared with the other modules

namespace platform::vcl {

// Windows-1252 bytes -> UTF-8. The five unassigned bytes (81, 8D, 8F, 90,
// 9D) map to the C1 controls of the same number, as the system does.
using ::platform::cp1252_to_utf8;
// UTF-8 -> Windows-1252. A character without a byte becomes '?'; a byte
// that is not valid UTF-8 is taken as already being Windows-1252.
std::string utf8_to_cp1252(const std::string& text);
// The characters of a UTF-8 text that Windows-1252 has no byte for, each
// once, in the order they first come (UTF-8).
std::string not_in_cp1252(const std::string& text);

// The code point of a Windows-1252 byte, and the byte of a code point
// (-1 when the code page has none).
using ::platform::cp1252_byte;
using ::platform::cp1252_code_point;

// Decodes the UTF-8 character at s[i], advancing i. A malformed sequence
// gives its first byte as the code point (Latin-1 reading) and advances 1.
char32_t next_code_point(const std::string& s, std::size_t& i);
// Appends code point c as UTF-8.
using ::platform::append_utf8;

}  // namespace platform::vcl
