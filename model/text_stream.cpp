#include "model/text_stream.h"

#include <cstdio>       // snprintf
#include <string_view>

#include "foundation/wutil.h"           // alpha
#include "model/u_object.h"           // write_crlf_line_ansi
#include "platform/vcl/encoding.h"    // utf8_to_cp1252, cp1252_byte, next_code_point

void TStream_ancestor::Ecrire(const std::string& text) {
  if (text.empty()) return;
  // The design passed texts through a buffer of 1024 characters; the whole
  // text is written here, a longer piece is never cut or overrun.
  const std::string ansi = platform::vcl::utf8_to_cp1252(text);
  WriteBuffer(ansi.data(), std::int64_t(ansi.size()));
}

void TStream_ancestor::Ecrire(const char* text) {
  if (text) Ecrire(std::string(text));
}

void TStream_ancestor::Ecrire_crlf(const std::string& text) {
  Ecrire(text);
  WriteBuffer("\r\n", 2);
}

void TStream_ancestor::Ecrire_rgb(std::uint32_t colour) {
  Ecrire_alpha(std::uint8_t(colour & 0xFF));
  Ecrire(" ");
  Ecrire_alpha(std::uint8_t((colour >> 8) & 0xFF));
  Ecrire(" ");
  Ecrire_alpha(std::uint8_t((colour >> 16) & 0xFF));
}

void TStream_ancestor::Ecrire_alpha(std::uint8_t channel) { Ecrire(alpha(channel)); }

void Ecrire_ligne_ansi(TStream* stream, const std::string& text) { write_crlf_line_ansi(stream, text); }

namespace {

// The start of the form a character without a Windows-1252 byte takes.
constexpr std::string_view kReference = "&#x";

// The code points the form stands for: the ampersand that starts it, and
// the scalar values the code page has no byte for.
bool ecrit_en_reference(char32_t c) {
  if (c == U'&' || c == U'\r' || c == U'\n') return true;
  return c >= 0x80 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF) && platform::vcl::cp1252_byte(c) < 0;
}

void ecrire_reference(std::string& out, char32_t c) {
  char t[16];
  std::snprintf(t, sizeof t, "&#x%X;", unsigned(c));
  out += t;
}

}  // namespace

namespace {

std::string en_ansi(const std::string& text, bool une_ligne) {
  bool ascii = true;
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80 || (une_ligne && (c == '\r' || c == '\n'))) {
      ascii = false;
      break;
    }
  if (ascii && text.find(kReference) == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t debut = i;
    const char32_t c = platform::vcl::next_code_point(text, i);
    if (i == debut + 1 && static_cast<unsigned char>(text[debut]) >= 0x80) {
      out += text[debut];  // not UTF-8: the byte as it is
      continue;
    }
    if (c == U'&') {
      if (text.compare(i, 2, "#x") == 0) ecrire_reference(out, c);
      else out += '&';
      continue;
    }
    if (une_ligne && (c == U'\r' || c == U'\n')) {
      ecrire_reference(out, c);
      continue;
    }
    const int b = platform::vcl::cp1252_byte(c);
    if (b >= 0) out += char(b);
    else ecrire_reference(out, c);
  }
  return out;
}

}  // namespace

std::string Texte_en_ansi(const std::string& text) { return en_ansi(text, false); }

std::string Ligne_en_ansi(const std::string& text) { return en_ansi(text, true); }

std::string Texte_depuis_ansi(const std::string& bytes) {
  std::string t = platform::vcl::cp1252_to_utf8(bytes);
  std::size_t p = t.find(kReference);
  if (p == std::string::npos) return t;
  std::string out;
  out.reserve(t.size());
  std::size_t i = 0;
  while (p != std::string::npos) {
    out.append(t, i, p - i);
    std::size_t k = p + kReference.size();
    char32_t c = 0;
    std::size_t chiffres = 0;
    for (; k < t.size() && chiffres < 6; ++k, ++chiffres) {
      const char h = t[k];
      if (h >= '0' && h <= '9') c = c * 16 + char32_t(h - '0');
      else if (h >= 'A' && h <= 'F') c = c * 16 + char32_t(h - 'A' + 10);
      else break;
    }
    if (chiffres > 0 && k < t.size() && t[k] == ';' && ecrit_en_reference(c)) {
      platform::vcl::append_utf8(out, c);
      i = k + 1;
    } else {
      out += '&';
      i = p + 1;
    }
    p = t.find(kReference, i);
  }
  out.append(t, i, std::string::npos);
  return out;
}
