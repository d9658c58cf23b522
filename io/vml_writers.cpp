/*
 * Builds VML markup as short text pieces and sends each one through a single output call, which
 * ignores a null stream. The stroke element is put together from the boolean and colour writers,
 * while the shape tag stays open so that the caller can add attributes to it. The name converter
 * stands apart: it touches no stream and returns a new string.
 */
#include "io/vml_writers.h"

#include <cmath>  // floor

#include "foundation/pascal_math.h"  // pas_round
#include "platform/vcl/streams.h"

double Facteur_unite_vml = 33;

void vml_ecrire(TStream* s, const std::string& text) {
  if (s && !text.empty()) s->WriteBuffer(text.data(), std::int64_t(text.size()));
}

void vml_put_shape(TStream* s, const char* title, std::int32_t width, std::int32_t height) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  // The same two numbers give the size and the coordsize, so one coordinate unit equals one unit
  // of the style.
  vml_ecrire(s, std::string("<v:shape title=\"") + (title ? title : "?") + "\" style=\"position:absolute;width:" + w +
                    ";height:" + h + "\" coordsize=\"" + w + "," + h + "\" ");
}

void vml_put_strokeweight(TStream* s, std::int32_t w) {
  const double q = w / Facteur_unite_vml;
  const double frac = q - std::trunc(q);
  vml_ecrire(s, "strokeweight=\"" + std::to_string(pas_round(q)) + "." +
                    std::to_string(pas_round(frac * Facteur_unite_vml)) + "pt\"");
}

void vml_put_bool(TStream* s, const char* name, bool value) {
  vml_ecrire(s, std::string(name) + "=\"" + (value ? "true" : "false") + "\" ");
}

void vml_put_rgb(TStream* s, std::int32_t r, std::int32_t g, std::int32_t b) {
  vml_ecrire(s, "rgb(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ")");
}

void vml_put_color(TStream* s, std::int32_t r, std::int32_t g, std::int32_t b) {
  vml_ecrire(s, "color=\"");
  vml_put_rgb(s, r, g, b);
  vml_ecrire(s, "\"");
}

void vml_put_stroke(TStream* s, std::int32_t w, std::int32_t r, std::int32_t g, std::int32_t b) {
  vml_ecrire(s, "\t<v:stroke ");
  vml_put_bool(s, "on", w > 0);
  // A width of 0 gives on="false" and no colour attribute.
  if (w > 0) vml_put_color(s, r, g, b);
  vml_ecrire(s, "></v:stroke>\r\n");
}

std::string DLL_Remplace_accent_par_des_lettre(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ') {
      out += '_';
      continue;
    }
    // In UTF-8 the codes 0x80 to 0xFF take two bytes led by C2 or C3; the length test keeps the
    // second read inside the text.
    if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
      const unsigned char d = static_cast<unsigned char>(text[i + 1]);
      // é is C3 A9: 3 shifted by 6 gives 0xC0, and with 0x29 that is 0xE9, so "e".
      const unsigned code = ((c & 0x1F) << 6) | (d & 0x3F);
      char plain = 0;
      if (code == 0xB0) plain = ' ';
      else if (code >= 0xC0 && code <= 0xC3) plain = 'A';
      else if (code >= 0xC8 && code <= 0xCA) plain = 'E';
      else if (code >= 0xCC && code <= 0xCF) plain = 'I';
      else if (code == 0xE0) plain = 'a';
      else if (code == 0xE7) plain = 'c';
      else if (code >= 0xE8 && code <= 0xEB) plain = 'e';
      else if (code >= 0xEC && code <= 0xEF) plain = 'i';
      else if (code == 0xF9 || code == 0xFB || code == 0xFC) plain = 'u';
      if (plain) {
        out += plain;
        // Steps over the second byte, which the plain letter also replaces.
        ++i;
        continue;
      }
    }
    // A letter without a plain form keeps both bytes, the second one being copied on the next
    // turn.
    out += char(c);
  }
  return out;
}
