// Dimension texts: PostScript, DXF, VML and SVG writers. The text and its
// font name go through their format's escaper (a parenthesis, a quote or a
// "<" would otherwise end the string or the markup); numbers use a point
// whatever the user's decimal separator.

#include <cmath>  // cos, sin, M_PI
#include <cstdio>
#include <string>

#include "foundation/echappements.h"  // echapper_xml, nom_de_police_css, chaine_postscript
#include "foundation/pascal_math.h"  // pas_round
#include "model/cotation_export.h"      // Text_cotation, Write_Font_Postscript
#include "model/inkscape_stream.h"
#include "model/luxart.h"  // texte_reel
#include "model/postscript.h"
#include "model/vml_writers.h"  // vml_ecrire
#include "model/o_cote_pt.h"
#include "platform/vcl/sysutils.h"  // FloatToStr

namespace {

// "%g" with a point: six significant digits, the shortest form.
std::string g_point(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  std::string s = buf;
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

}  // namespace

void o_cote_pt::Postscript_out(TPostScript* ps, tforme_color*) {
  if (!ps) return;
  ps->gsave();
  ps->moveto(pt);
  ps->Ecrire_crlf("IY");
  LOGFONTA lf = logfont;
  lf.lfHeight = logfont.lfHeight * 20;
  Write_Font_Postscript(ps, lf);
  // The general float format may give a decimal comma: the line writer
  // turns a comma after a digit into a point.
  ps->Write_line_car(FloatToStr(angle / 10.0L) + " rotate", true);
  ps->Ecrire_crlf("(" + chaine_postscript(texte) + ") HCENTERSHOW IY");
  ps->grestore();
}

void o_cote_pt::DXF_out(TDXF_File* dxf, std::uint32_t, std::uint32_t, std::uint16_t, std::int32_t,
                        const Trec_hachure*) {
  Text_cotation(dxf, texte, pt, angle);
}

void o_cote_pt::Save_VML(TStream* stream) {
  if (!stream) return;
  vml_ecrire(stream, "\t<v:path textpathok=\"true\"/>\r\n");
  vml_ecrire(stream, "\t<v:textpath on=\"true\" fitpath=\"true\"");
  vml_ecrire(stream, " style='position:absolute;font-family:\"");
  vml_ecrire(stream, echapper_xml(nom_de_police_css(logfont.lfFaceName)));
  vml_ecrire(stream, "\"' string=\"");
  vml_ecrire(stream, echapper_xml(texte));
  vml_ecrire(stream, "\" />\r\n");
}

void o_cote_pt::vml_put_textpath(TStream* stream) {
  if (!stream) return;
  // A text that cannot be measured has a flat box on its point.
  T2DPOINT c[4] = {{pt.x, pt.y}, {pt.x, pt.y}, {pt.x, pt.y}, {pt.x, pt.y}};
  TRect r = rect;
  Cherche_rect_incliner(r, c, angle / 10.0 * M_PI / 180.0);
  auto releve = [](std::int32_t bas, std::int32_t haut) {
    return std::int32_t(bas + pas_round((double(haut) - bas) / 5.8));
  };
  const std::int32_t x0 = releve(c[3].x, c[0].x), y0 = releve(c[3].y, c[0].y);
  const std::int32_t x1 = releve(c[2].x, c[1].x), y1 = releve(c[2].y, c[1].y);
  vml_ecrire(stream, "path=\"m ");
  vml_ecrire(stream, std::to_string(x0) + " " + std::to_string(y0));
  vml_ecrire(stream, " l ");
  vml_ecrire(stream, std::to_string(x1) + " " + std::to_string(y1));
  vml_ecrire(stream, " e\" fillcolor=\"black\"");
}

void o_cote_pt::save_inkscape(TInkscapeStream* s, std::uint32_t, std::uint32_t, std::int32_t, std::int32_t b,
                              std::int32_t, const char*, std::int32_t, std::int32_t) {
  if (!s) return;
  SIZE taille{};
  const std::int32_t c = mesurer_le_texte(texte, taille) ? taille.cx / 2 : 0;
  const double r = angle * M_PI / 1800.0;
  const double cr = std::cos(r), sr = std::sin(r);
  std::string t = "<text\r\n\tstyle=\"font-size:" + g_point(logfont.lfHeight * 3.0) +
                  "px;font-style:normal;font-weight:normal;fill:#000000;fill-opacity:1;stroke:none;"
                  "stroke-width:1px;stroke-linecap:butt;stroke-linejoin:miter;stroke-opacity:1;opacity:" +
                  g_point(b / 255.0) + ";font-family:" + echapper_xml(nom_de_police_css(logfont.lfFaceName)) + "\"\r\n\tx=\"0\"\r\n\ty=\"0\"\r\n" +
                  "\ttransform=\"matrix(" + g_point(cr) + "," + g_point(-sr) + "," + g_point(sr) + "," +
                  g_point(cr) + "," + g_point((pt.x - cr * c) / 1440.0 * 254) + "," +
                  g_point((pt.y + sr * c) / 1440.0 * 254) + ")\">" + echapper_xml(texte) + "</text>\r\n";
  s->Ecrire(t);
}
