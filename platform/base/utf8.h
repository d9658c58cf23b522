#pragma once
// UTF-8, the encoding of every string in memory, and Windows-1252, the
// bytes of the program's own files and of older texts. The one encoder of
// code points and the one Windows-1252 table that the platform modules
// (the class library's encodings, the controls' texts, the file-name
// folding, the fonts, metafiles, clipboard and settings files) and the
// program go through.

#include <cstddef>      // size_t
#include <string>       // the text appended to
#include <string_view>  // bytes read

namespace platform {

// Appends code point c as UTF-8: one byte below 0x80, two below 0x800,
// three below 0x10000, else four.
void append_utf8(std::string& out, char32_t c);
// Whether the bytes are made of whole UTF-8 sequences: a lead byte of one to
// four bytes followed by as many continuation bytes. Only the form is
// checked (an overlong form or a surrogate passes): what fails came from an
// older Windows-1252 source.
bool valid_utf8(std::string_view s);

// The code point of a Windows-1252 byte. The five unassigned bytes (81, 8D,
// 8F, 90, 9D) map to the C1 controls of the same number, as the system does;
// bytes from A0 up are Latin-1.
char32_t cp1252_code_point(unsigned char b);
// The byte of a code point, -1 when the code page has none.
int cp1252_byte(char32_t c);
// Windows-1252 bytes as UTF-8.
std::string cp1252_to_utf8(std::string_view bytes);
// The character at s[i] into c, and its length in bytes: a well-formed UTF-8
// sequence (no overlong form, no surrogate, nothing past U+10FFFF), or else
// the byte alone read as a Windows-1252 character, so stray ANSI text shows.
std::size_t decode_utf8_or_cp1252(std::string_view s, std::size_t i, char32_t& c);

}  // namespace platform
