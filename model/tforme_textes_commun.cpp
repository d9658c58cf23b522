// The UTF-8 and Windows-1252 helpers of the text shapes.

#include "model/tforme_textes_p.h"

#include <cmath>    // cos, sin
#include <numbers>  // pi

#include "foundation/pascal_math.h"  // rnd
#include "model/u_object.h"         // write_crlf_line, write_crlf_line_ansi
#include "platform/vcl/encoding.h"  // cp1252 conversions

namespace textes {

// Counts code points, not bytes: "é" takes two bytes in UTF-8 and counts as one.
std::int32_t nombre_de_caracteres(const std::string& s) {
  std::int32_t n = 0;
  for (std::size_t i = 0; i < s.size();) {
    platform::vcl::next_code_point(s, i);
    ++n;
  }
  return n;
}

// In "aéb", character 2 starts at byte 3. A k of 0 or less gives 0, and one past the end gives the
// string's size.
std::size_t octet_du_caractere(const std::string& s, std::int32_t k) {
  std::size_t i = 0;
  for (std::int32_t n = 0; n < k && i < s.size(); ++n) platform::vcl::next_code_point(s, i);
  return i;
}

std::string debut(const std::string& s, std::int32_t n) { return s.substr(0, octet_du_caractere(s, n)); }

// A negative k, or one at or past the end, leaves the string unchanged.
void retirer(std::string& s, std::int32_t k) {
  if (k < 0) return;
  const std::size_t a = octet_du_caractere(s, k);
  if (a >= s.size()) return;
  const std::size_t b = octet_du_caractere(s, k + 1);
  s.erase(a, b - a);
}

std::string caractere(std::uint8_t code) {
  std::string out;
  platform::vcl::append_utf8(out, platform::vcl::cp1252_code_point(code));
  return out;
}

// A negative k inserts at the front and one past the end appends.
void inserer(std::string& s, std::int32_t k, std::uint8_t code) {
  s.insert(octet_du_caractere(s, k < 0 ? 0 : k), caractere(code));
}

std::string en_ansi(const std::string& s) { return platform::vcl::utf8_to_cp1252(s); }

std::string stockable(const std::string& s) { return platform::vcl::cp1252_to_utf8(platform::vcl::utf8_to_cp1252(s)); }

void ligne(TStream* stream, const std::string& text) { write_crlf_line_ansi(stream, text); }

void ligne_octets(TStream* stream, const std::string& bytes) { write_crlf_line(stream, bytes); }

// The rotation is in tenths of a degree, and y grows downwards, hence the minus sign. For cx = 200
// without stretch, 0 gives a step of (200 * 1.1, 0) = (220, 0) and 900 gives (0, -220).
void pas_de_la_lettre(std::int32_t rotation, std::int32_t cx, double etire, bool le_long_du_trace, double& dx,
                      double& dy) {
  const double a = rotation / 10.0 * std::numbers::pi / 180;
  dx = rnd(std::cos(a) * cx * 1.1 * etire);
  dy = -rnd(std::sin(a) * cx * 1.1 * (le_long_du_trace ? etire : 1.0));
}

}  // namespace textes
