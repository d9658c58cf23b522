// VRML solids of one segment and text nodes.

#include "model/vrml_solids.h"

#include <charconv>  // to_chars: locale-independent fixed notation
#include <cmath>     // cos, sin
#include <numbers>   // pi

#include "foundation/utile.h"        // distance, angle_radian
#include "foundation/wutil.h"        // Remplace_pt_window_pt_decimal
#include "foundation/wutil_system.h" // box
#include "model/u_object.h"          // write_crlf_line
#include "platform/vcl/streams.h"    // TStream

Trec_vrml rec_vrml;

namespace {

// Fixed notation with `decimals` decimals and a point. A value that shows
// as zero loses its sign: "-0.00" would only come from rounding noise in
// cos and sin.
std::string fixe(double v, int decimals) {
  char buffer[400];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return "0";
  std::string s(buffer, end);
  if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
  return s;
}

// Each piece is written as formatted, with the system decimal separator
// turned into a point, as the design did after every Format call.
void piece(TStream* stream, std::string text) {
  Remplace_pt_window_pt_decimal(text);
  stream->WriteBuffer(text.data(), std::int64_t(text.size()));
}

enum class Solide { boite, cylindre, sphere };

void solide(TStream* stream, Solide kind, std::int32_t thickness, std::uint32_t colour, double scale_y,
            double h, double px, double py) {
  const std::string t = std::to_string(thickness);
  piece(stream, "Transform {");
  if (kind == Solide::boite)
    piece(stream, " scale " + t + " " + fixe(scale_y, 2) + " " + std::to_string(rec_vrml.int_elevation));
  else
    piece(stream, " scale " + t + " " + fixe(scale_y, 2) + " " + t);
  if (kind != Solide::sphere) piece(stream, " rotation 0 0 1 " + fixe(h, 5));
  piece(stream, " translation " + fixe(px, 2) + " " + fixe(py, 2) + " 0");
  piece(stream, " children [ Shape {");
  piece(stream, " appearance Appearance {");
  piece(stream, " material Material {");
  const bool diffuse = kind == Solide::boite || rec_vrml.radio_diffuse != 0;
  const char* geometry = kind == Solide::boite ? "Box" : (kind == Solide::cylindre ? "Cylinder" : "Sphere");
  const std::string rgb = fixe((colour & 0xFF) / 255.0, 2) + " " + fixe(((colour >> 8) & 0xFF) / 255.0, 2) + " " +
                          fixe(((colour >> 16) & 0xFF) / 255.0, 2);
  piece(stream, std::string(diffuse ? " diffuseColor " : " emissiveColor ") + rgb + " } } geometry " + geometry +
                    " { } } ] }\r\n");
}

// A VRML string body: the double quote and the backslash are escaped, so a
// text can never close the string early.
std::string chaine_vrml(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

void Expoter_en_vrml(TStream* stream, std::int32_t thickness, std::uint32_t colour, T2DPOINT p1, T2DPOINT p2) {
  if (!stream) return;
  const double f = distance(p1.x, p1.y, p2.x, p2.y) / 2;
  const double g = angle_radian(p1.x, p1.y, p2.x, p2.y);
  const double h = std::numbers::pi / 2 - g;
  const double mx = p1.x + f * std::cos(g);
  const double my = p1.y - f * std::sin(g);
  if (rec_vrml.check_elevation) solide(stream, Solide::boite, thickness, colour, f + 1, h, mx, my);
  if (rec_vrml.check_cylindre) solide(stream, Solide::cylindre, thickness, colour, f, h, mx, my);
  if (rec_vrml.check_cercle) solide(stream, Solide::sphere, thickness, colour, double(thickness), h, p2.x, p2.y);
}

void Exporter_text_vrml(TStream* stream, T2DPOINT position, const std::string& text, const std::string& font_name,
                        std::int32_t size, std::uint32_t colour) {
  std::string line = "Transform { translation " + std::to_string(position.x) + " " + std::to_string(position.y) +
                     " 0 children [ Shape { appearance Appearance { material Material { } } geometry Text { "
                     "fontStyle FontStyle { style \"BOLD\" size 4 } string [\"" +
                     chaine_vrml(text) + "\"] } } ] }\r\n";
  Remplace_pt_window_pt_decimal(line);
  box(nullptr, line.c_str());
  if (!stream) return;
  stream->WriteBuffer(line.data(), std::int64_t(line.size()));
}
