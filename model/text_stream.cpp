#include "model/text_stream.h"

#include "model/u_object.h"           // write_crlf_line_ansi
#include "platform/vcl/encoding.h"    // utf8_to_cp1252

std::string pov_composante(std::uint8_t channel) {
  if (channel == 0) return "0";
  if (channel == 255) return "1";
  // Three digits, leading zeros kept: 1 gives .003, not .3. Built from
  // integers so that no locale can put a comma there.
  const int thousandths = int(channel) * 1000 / 255;
  std::string text = ".000";
  text[1] = char('0' + thousandths / 100);
  text[2] = char('0' + thousandths / 10 % 10);
  text[3] = char('0' + thousandths % 10);
  return text;
}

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

void TStream_ancestor::Ecrire_alpha(std::uint8_t channel) { Ecrire(pov_composante(channel)); }

void Ecrire_ligne_ansi(TStream* stream, const std::string& text) { write_crlf_line_ansi(stream, text); }

std::string Texte_depuis_ansi(const std::string& bytes) { return platform::vcl::cp1252_to_utf8(bytes); }
