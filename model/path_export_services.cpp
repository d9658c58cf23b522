/*
 * Turns line styles, colours, points and real numbers into the text fragments that SVG and GML
 * writers put in their files. The functions that take a stream write through ecrire; the others
 * hand back a string. Shared globals steer the result: coefficient_epaisseur_svg scales the dash
 * lengths, while Gml_echelle and Gml_pourcentage set the unit of the point coordinates. Change
 * them between strokes, not inside one, or its points come out in mixed scales.
 */
#include "model/path_export_services.h"

#include <cstdio>  // snprintf

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/wutil.h"         // Hexbyte
#include "platform/vcl/sysutils.h"   // FloatToStr
#include "platform/vcl/streams.h"

std::int32_t coefficient_epaisseur_svg = 1;
T_gml_echelle Gml_echelle = gml_normalise;
std::int32_t Gml_pourcentage = 100;

namespace {
// A null stream or an empty text writes nothing, so the callers here make no check of their own.
void ecrire(TStream* f, const std::string& text) {
  if (f && !text.empty()) f->WriteBuffer(text.data(), std::int64_t(text.size()));
}
}  // namespace

void Determination_style_ligne(std::int32_t line_style, std::int32_t width, std::string& text) {
  // Dash lengths follow the pen: n counts widths, turned from twips into tenths of a millimetre.
  // For a width of 20 and a coefficient of 1, k(10) is 200 / 1440 * 254 = 35.3, written "35", and
  // k(5) is written "18". Rounding comes last, so a very thin pen can give "0".
  auto k = [width](int n) {
    const long double tenths = static_cast<long double>(n) * width / 1440.0L * 254.0L;
    return std::to_string(pas_round(tenths * coefficient_epaisseur_svg));
  };
  switch (line_style) {
    case 1:
    case 102: text = ";stroke-dasharray:" + k(10) + "," + k(5) + ";stroke-dashoffset:0"; break;
    case 2:
    case 101: text = ";stroke-dasharray:" + k(1) + "," + k(1) + ";stroke-dashoffset:0"; break;
    case 3:
    case 103:
      text = ";stroke-miterlimit:4;stroke-dasharray:" + k(8) + "," + k(2) + "," + k(1) + "," + k(2) +
             ";stroke-dashoffset:0";
      break;
    case 4:
    case 104:
      text = ";stroke-miterlimit:4;stroke-dasharray:" + k(8) + "," + k(2) + "," + k(2) + "," + k(2) +
             ";stroke-dashoffset:0";
      break;
    // The string belongs to the caller and may still hold the dashes of an earlier stroke.
    default: text.clear();
  }
}

void insere_le_prologue_graphity_aime_elle(TStream* f, std::uint32_t colour) {
  // The mask leaves the top byte out of the test, so 0xFF000000 counts as black too.
  const std::uint32_t c = (colour & 0xFFFFFF) == 0 ? 0xFFFFFF : colour;
  const std::string pad(20, ' ');
  ecrire(f, "     <stroke>\r\n      <brush>\r\n             <color>\r\n");
  ecrire(f, pad + "<r>" + std::to_string(c & 0xFF) + "</r>\r\n" + pad + "<g>" + std::to_string((c >> 8) & 0xFF) +
                "</g>\r\n" + pad + "<b>" + std::to_string((c >> 16) & 0xFF) + "</b>\r\n");
  ecrire(f, "             </color>\r\n         </brush>\r\n");
}

void exporter_ce_point_graphity_aime_elle(TStream* f, TPoint p, double scale) {
  // The decimal sign printed by snprintf follows the C locale, hence the change of commas into
  // points.
  auto fixe = [](double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", v);
    std::string t(buffer);
    for (char& c : t)
      if (c == ',') c = '.';
    return t;
  };
  // An abscissa of 1440 gives "1440" in twips and "25.4000" in millimetres. The scale argument
  // counts in the default case alone: with 1 / 2880 the same value gives "0.5000".
  auto coord = [&](std::int32_t v) -> std::string {
    switch (Gml_echelle) {
      case gml_ratio: return fixe(v * Gml_pourcentage / 100.0);
      case gml_twips: return std::to_string(v);
      case gml_millimetre: return fixe(v * 254.0 / 1440.0 / 10.0);
      default: return fixe(v * scale);
    }
  };
  const std::string pad(20, ' ');
  ecrire(f, pad + "<pt>\r\n" + pad + "   <x>" + coord(p.x) + "</x>\r\n" + pad + "   <y>" + coord(p.y) +
                "</y>\r\n                       <z>0</z>\r\n                       <time>0.000000</time>\r\n"
                "                    </pt>\r\n");
}

// Red sits in the lowest byte, so the bytes go out from low to high: 0x0080FF gives "FF8000". The
// top byte is dropped.
std::string texte_hexa_rgb(std::uint32_t c) {
  return Hexbyte(std::uint8_t(c & 0xFF)) + Hexbyte(std::uint8_t((c >> 8) & 0xFF)) +
         Hexbyte(std::uint8_t((c >> 16) & 0xFF));
}

std::string texte_reel_point(double v) {
  std::string t = FloatToStr(v);
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}
