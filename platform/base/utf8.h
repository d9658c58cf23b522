#pragma once
// UTF-8, the encoding of every string in memory. The one encoder of code
// points that the platform modules (the class library's encodings, the
// controls' texts, the file-name folding) and the program write through.

#include <string>  // the text appended to

namespace platform {

// Appends code point c as UTF-8: one byte below 0x80, two below 0x800,
// three below 0x10000, else four.
void append_utf8(std::string& out, char32_t c);

}  // namespace platform
