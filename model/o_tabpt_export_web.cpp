// SVG, VML, XAML, HTML canvas, InkML and GML writers of point arrays.
//
// Sections: helpers; SVG; VML; XAML; canvas; InkML; GML.

#include <cstring>  // strlen
#include <vector>

#include "foundation/echappements.h"  // echapper_xml_utf8
#include "foundation/interpolation.h"  // IN_Between, IN_Between_longint_RGB
#include "foundation/wutil.h"          // Hexbyte, Real_to_pchar_format, filtre_caractere_inferieur_a_32
#include "model/inkscape_stream.h"
#include "model/luxart.h"  // texte_reel
#include "model/relief_facettes_export.h"
#include "model/vml_writers.h"
#include "model/o_tabpt_export_p.h"
#include "model/path_export_services.h"
#include "model/tforme_color.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"  // DecimalSeparator, FloatToStr

using namespace o_tabpt_export;

namespace {

// The process-wide decimal separator set to a point for the time of one
// writer, and put back whatever happens.
class SeparateurPoint {
 public:
  // Formatters called during the object's life see the point; in SVG data or a canvas call a
  // decimal comma would read as a separator between two numbers.
  SeparateurPoint() : saved_(DecimalSeparator) { DecimalSeparator = '.'; }
  ~SeparateurPoint() { DecimalSeparator = saved_; }
  SeparateurPoint(const SeparateurPoint&) = delete;
  SeparateurPoint& operator=(const SeparateurPoint&) = delete;

 private:
  char saved_;
};

// Twips to SVG user units, tenths of a millimetre.
double svg(std::int32_t v) { return en_unites_svg(v); }

// The value is narrowed to float first, so about seven significant digits survive. save_inkscape
// uses this form for every point except the first one of a one-piece path.
std::string svg_single(std::int32_t v) {
  char buffer[128];
  return real_to_pchar_format_single(float(svg(v)), buffer);
}

// Keeps the full double; used just for the opening point of a path with nw <= 1.
std::string svg_premier(std::int32_t v) {
  char buffer[160];
  return Real_to_pchar_format(svg(v), buffer, 6, 4);
}

}  // namespace

// ---- SVG

void o_tabpt::save_inkscape(TInkscapeStream* s, std::uint32_t colour, std::uint32_t second_colour, std::int32_t a,
                            std::int32_t b, std::int32_t c, const char* text, std::int32_t cap,
                            std::int32_t b_trait) {
  // The element is built whole in out and written once at the end, so an empty array leaves the
  // stream untouched.
  if (!s || Npt == 0 || !tab) return;
  SeparateurPoint point;
  // The control-character filter gets a writable copy because text is const. The size counts the
  // terminator, and a null text becomes an empty string.
  std::vector<char> id(text ? std::strlen(text) + 1 : 1, '\0');
  if (text) std::memcpy(id.data(), text, id.size());
  filtre_caractere_inferieur_a_32(id.data());
  const std::string nom = DLL_Remplace_accent_par_des_lettre(id.data());
  const char* cap_word = cap == 0 ? "butt" : cap == 2 ? "bevel" : "round";
  std::string dash;
  // dash is spliced in right after the fill opacity, inside the style attribute, so a non-empty
  // value has to begin with its own semicolon.
  Determination_style_ligne(c, a, dash);
  // The pen and the fill each keep their own transparency, as the window
  // paints them: an unfilled spiral (fill transparency 0) keeps its line.
  const std::string opacite_trait = texte_reel(b_trait / 255.0);
  const std::string opacite_fond = texte_reel(b / 255.0);
  // Shared by the filled and unfilled forms. It ends by opening the d attribute with "M ", so the
  // code below appends the first point without a move command. The width goes from twips to tenths
  // of a millimetre, 1440 giving 254, before the coefficient applies.
  const std::string tail_style = ";stroke-width:" + texte_reel(a * 254.0 / 1440.0 * coefficient_epaisseur_svg) +
                                 "px;stroke-linecap:" + cap_word + ";stroke-linejoin:miter;stroke-opacity:" + opacite_trait +
                                 ";fill-opacity:" + opacite_fond + dash + "\"\r\n\td=\"M ";
  std::string out;
  // An unfilled outline, or a fill of no opacity, is written without fill.
  if (nw == 0 || b == 0)
    out = "<path style=\"fill:none;fill-rule:evenodd;stroke:#" + texte_hexa_rgb(second_colour) + tail_style;
  else
    out = "<path style=\"fill:#" + texte_hexa_rgb(colour) + ";fill-rule:evenodd;stroke:#" + texte_hexa_rgb(second_colour) + tail_style;
  if (nw <= 1) {
    out += svg_premier(tab[0].x) + "," + svg_premier(tab[0].y);
    for (std::int32_t i = 1; i < Npt; ++i) out += "L" + svg_single(tab[i].x) + "," + svg_single(tab[i].y);
  } else {
    // The "M " already in tail_style serves the first ring; each later one closes its predecessor
    // and moves, as in "M a L b zM c L d". The flag drops only after a ring with points, so an
    // empty leading ring does not produce a stray "zM".
    bool first_ring = true;
    pour_chaque_anneau(*this, [&](std::int32_t first, std::int32_t count) {
      for (std::int32_t i = 0; i < count; ++i) {
        if (i == 0 && !first_ring) out += " zM ";
        if (i > 0) out += "L";
        out += svg_single(tab[first + i].x) + "," + svg_single(tab[first + i].y);
      }
      if (count > 0) first_ring = false;
    });
  }
  // Only nw == 0 leaves the path open. The name is escaped last, after the accent replacement, so
  // that an ampersand or a quote in it keeps the element well formed.
  out += (nw >= 1 ? " z\" \r\n\tid=\"" : "\" \r\n\tid=\"") + echapper_xml_utf8(nom) + "\" />\r\n";
  s->Ecrire(out);
}

// Facets are built from this array and then write themselves with the relief's colour, light and
// minimum. Save_VML_Relief builds its facets with the same arguments, so a change to one call
// probably concerns both.
void o_tabpt::Save_inkscape_Relief(TInkscapeStream* s, const Trec_Relief& relief) {
  if (!s || Npt < 2 || !tab) return;
  auto facets = facettes_du_relief(*this, relief, false);
  facets->Save_SVG_Relief(s, relief.color, relief.lumiere, relief.minimum);
}

// ---- VML

void o_tabpt::Save_VML(TStream* stream) {
  // Coordinates go out as whole twips, without scaling or decimals, which is why no
  // SeparateurPoint is needed here.
  if (!stream || Npt == 0 || !tab) return;
  std::string out = "\t<v:path v=\"";
  // Each point is followed by what introduces the next one: a line command, or the closing X after
  // the last point of a closed ring. Two closed points give "M 0,0", then "L 10,0 X". Every ring
  // starts with its own M, so no line joins two rings.
  auto ring = [&](std::int32_t first, std::int32_t count, bool closed) {
    for (std::int32_t i = 0; i < count; ++i) {
      if (i == 0) out += "M ";
      out += std::to_string(tab[first + i].x) + "," + std::to_string(tab[first + i].y);
      out += (closed && i == count - 1) ? " X " : "\r\n\t\tL ";
    }
  };
  if (nw == 0)
    ring(0, Npt, false);
  else
    pour_chaque_anneau(*this, [&](std::int32_t first, std::int32_t count) { ring(first, count, true); });
  out += "\" />\r\n";
  ecrire(stream, out);
}

// The drawing is left to the free function of the same name; inside this body the member hides it,
// hence the leading :: on the call.
void o_tabpt::Save_VML_Relief(TStream* stream, const Trec_Relief& relief) {
  if (!stream || Npt < 2 || !tab) return;
  auto facets = facettes_du_relief(*this, relief, false);
  ::Save_VML_Relief(*facets, stream, relief.color, relief.lumiere, relief.minimum);
}

// Writes etape complete shapes over the same path, each with a width and a colour blended between
// the border's and the pen's. Later shapes lie over earlier ones, so the loop direction decides
// which stay visible. A zero or negative etape writes nothing.
void o_tabpt::Save_VML_bordure(TStream* stream, tforme_color* style) {
  if (!stream || !style) return;
  const std::int32_t n = style->etape;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t w = IN_Between(style->bordure, style->epaisseur, i, n);
    const std::uint32_t c = IN_Between_longint_RGB(style->border_color, style->couleur_pinceau, i, n);
    vml_put_shape(stream, "Border", style->rect.right, style->rect.bottom);
    vml_put_strokeweight(stream, w);
    // Ends the start tag left open by the calls above: attributes must be written before this
    // line, child elements after it.
    ecrire(stream, ">\r\n");
    Save_VML(stream);
    // The fill is switched off in each shape, otherwise its interior would cover the strokes
    // already laid down.
    ecrire(stream, "\t<v:fill");
    vml_put_bool(stream, " on", false);
    ecrire(stream, "></v:fill>\r\n");
    // Red sits in the low byte and blue in the third: 0x0000FF is passed as 255, 0, 0.
    vml_put_stroke(stream, w, std::int32_t(c & 0xFF), std::int32_t((c >> 8) & 0xFF), std::int32_t((c >> 16) & 0xFF));
    ecrire(stream, "</v:shape>\r\n");
  }
}

// ---- XAML

void o_tabpt::Out_xaml(TStream* f, std::int32_t* p, tforme_color* style) {
  if (!f || !style) return;
  // The number is only read, not advanced, so distinct names depend on the caller changing it
  // between calls. A null p gives Path_0.
  const std::string name = std::to_string(p ? *p : 0);
  const std::string thickness = texte_reel_point(style->epaisseur / 50.0);
  const std::string stroke = texte_hexa_rgb(style->couleur_pinceau);
  std::string out;
  if (nw != 0 && style->remplit_le_fond())
    out = "<Path Name=\"Path_" + name + "\" Fill=\"#" + texte_hexa_rgb(style->brush1.lbColor) + "\" StrokeThickness=\"" +
          thickness + "\" Stroke=\"#" + stroke + "\" StrokeStartLineCap=\"Square\" StrokeEndLineCap=\"Round\" Data=\"M";
  else
    out = "<Path Name=\"Path_" + name + "\" StrokeThickness=\"" + thickness + "\" Stroke=\"#" + stroke +
          "\" StrokeStartLineCap=\"Square\" StrokeEndLineCap=\"Round\" Data=\"M";
  // Each point brings its own leading space and no L: in XAML path data, the pairs that follow the
  // first one after M are implicit lines. Twips are divided by 50, so 100 becomes 2.
  auto point = [&](const T2DPOINT& q) { out += " " + texte_reel_point(q.x / 50.0) + " " + texte_reel_point(q.y / 50.0); };
  if (tab) {
    if (nw >= 2) {
      // The rings are counted in a first pass so that " z M" is written between rings only; after
      // the last one it would leave a move without a point.
      std::int32_t rings = 0;
      pour_chaque_anneau(*this, [&](std::int32_t, std::int32_t) { ++rings; });
      std::int32_t k = 0;
      pour_chaque_anneau(*this, [&](std::int32_t first, std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) point(tab[first + i]);
        if (++k < rings) out += " z M";
      });
    } else {
      for (std::int32_t i = 0; i < Npt; ++i) point(tab[i]);
    }
  }
  out += "\"></Path>\r\n";
  ecrire(f, out);
}

// ---- HTML canvas

void o_tabpt::Tab_Out_canvas(TStream* f, const TPoint& p, const Point2D& q, tforme_color* style) {
  if (!f || !style) return;
  SeparateurPoint point;
  std::string out = "context.beginPath();\r\n";
  // The origin p is taken off before scaling, in double so the subtraction cannot overflow: x =
  // 150 with p.x = 50 and q.x = 0.5 gives 50.
  auto xy = [&](const T2DPOINT& v) {
    return texte_reel((double(v.x) - p.x) * q.x) + "," + texte_reel((double(v.y) - p.y) * q.y);
  };
  if (tab) {
    if (nw <= 1) {
      for (std::int32_t i = 0; i < Npt; ++i)
        out += (i == 0 ? "context.moveTo(" : "context.lineTo(") + xy(tab[i]) + ");\r\n";
    } else {
      // All rings belong to one path, opened by the single beginPath; each moveTo starts a new
      // subpath, so the rings are stroked and filled together.
      pour_chaque_anneau(*this, [&](std::int32_t first, std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i)
          out += (i == 0 ? "context.moveTo(" : "context.lineTo(") + xy(tab[first + i]) + ");\r\n";
      });
    }
  }
  // One opacity serves both the line and the fill, 255 being opaque.
  const std::string alpha = texte_reel(style->transparent / 255.0);
  auto rgba = [&](std::uint32_t c) {
    return "\"rgba(" + std::to_string(c & 0xFF) + "," + std::to_string((c >> 8) & 0xFF) + "," +
           std::to_string((c >> 16) & 0xFF) + "," + alpha + ")\"";
  };
  out += "context.strokeStyle = " + rgba(style->couleur_pinceau) + ";\r\n";
  // The width follows the horizontal scale alone, even when q.x and q.y differ.
  out += "context.lineWidth = " + texte_reel(style->epaisseur * q.x) + ";\r\n";
  out += "context.fillStyle = " + rgba(style->brush1.lbColor) + ";\r\n";
  out += "context.stroke();\r\n";
  if (nw != 0 && style->remplit_le_fond()) out += "context.fill();\r\n";
  out += "context.closePath();\r\n";
  ecrire(f, out);
}

// ---- InkML

void o_tabpt::Out_inkml(TStream* stream) {
  if (!stream) return;
  // Eight points a line; an array of several rings writes one trace per
  // ring, so that no stroke joins one ring to the next.
  auto trace = [&](std::int32_t first, std::int32_t count) {
    std::string out = "\t<trace>\r\n";
    // i counts from 1 so that i % 8 == 0 marks the end of a row. With nine points, the eighth is
    // followed by a comma and a line break, the ninth by a line break alone.
    for (std::int32_t i = 1; i <= count; ++i) {
      if ((i - 1) % 8 == 0) out += "\t\t";
      out += std::to_string(tab[first + i - 1].x) + " " + std::to_string(tab[first + i - 1].y);
      out += i == count ? "\r\n" : (i % 8 != 0 ? ", " : ",\r\n");
    }
    out += "\t</trace>\r\n";
    ecrire(stream, out);
  };
  // The trace lambda reads tab unchecked, so a null array must be caught here. With no points an
  // empty trace element is still written.
  if (nw < 2 || !tab) {
    if (tab && Npt > 0)
      trace(0, Npt);
    else
      ecrire(stream, "\t<trace>\r\n\t</trace>\r\n");
    return;
  }
  pour_chaque_anneau(*this, trace);
}

// ---- GML pen strokes

void o_tabpt::Out_graphity_aime_elle(TStream* f, std::uint32_t colour, const TRect& r) {
  if (!f || !tab || Npt <= 0) return;
  // The longer side scales both axes, which keeps the proportions: in a 2000 by 1000 frame the far
  // corner becomes (1, 0.5).
  const std::int32_t extent = r.right > r.bottom ? r.right : r.bottom;
  // An empty frame would divide by zero: points are then left unscaled.
  const double scale = extent > 0 ? 1.0 / extent : 1.0;
  auto stroke = [&](std::int32_t first, std::int32_t count) {
    // The prologue is repeated for each ring and paired with the closing stroke tag below, so
    // every ring is a separate pen stroke carrying the colour.
    insere_le_prologue_graphity_aime_elle(f, colour);
    for (std::int32_t i = 0; i < count; ++i)
      exporter_ce_point_graphity_aime_elle(f, TPoint{tab[first + i].x, tab[first + i].y}, scale);
    ecrire(f, "     </stroke>\r\n");
  };
  if (nw >= 2)
    pour_chaque_anneau(*this, stroke);
  else
    stroke(0, Npt);
}
