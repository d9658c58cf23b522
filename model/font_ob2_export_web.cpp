// The path's writers for vector and web formats: SVG paths and ellipses,
// XAML, Processing, GML, InkML, HTML canvas and the companion program's
// path calls. Lengths: SVG in tenths of a millimetre (twips x 254 / 1440),
// XAML twips / 50, Processing twips / 20; decimals always with ".".

#include <cmath>  // sqrt
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/echappements.h"  // echapper_xml
#include "foundation/u_fast_bitmap_db.h"  // PTStyle
#include "foundation/wutil.h"             // Hexbyte, Real_to_pchar_format
#include "model/inkscape_stream.h"
#include "model/k_dll.h"  // DLL_Remplace_accent_par_des_lettre
#include "model/processing_stream.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"  // BezierNode, pointNode
#include "model/path_export_services.h"
#include "model/tforme_color.h"
#include "platform/system/companion_recorder.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"  // DecimalSeparator

namespace {

std::string n(std::int64_t v) { return std::to_string(v); }

// A null stream or an empty text writes nothing, so the XAML, GML, InkML and canvas writers can
// run without testing f themselves.
void ecrire(TStream* f, const std::string& t) {
  if (f && !t.empty()) f->WriteBuffer(t.data(), std::int64_t(t.size()));
}

// The general format: up to 15 significant digits, no trailing zeros, ".".
std::string g(double v) {
  // The longest result is about 22 characters (sign, 15 digits, point, exponent such as e-308),
  // well inside 64.
  char b[64];
  // Very small or very large values come out with an exponent: 0.00001 gives 1e-05, while 254.0
  // gives plain 254.
  std::snprintf(b, sizeof b, "%.15g", v);
  std::string t = b;
  // snprintf follows the C locale, which may write a comma; in a coordinate list a comma would
  // split one number into two.
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

std::string fixe(double v, std::int32_t w, std::int32_t d) {
  // DecimalSeparator is shared by the whole program: it is changed for this one formatting call
  // and must be put back before returning.
  const char saved = DecimalSeparator;
  DecimalSeparator = '.';
  char b[160];
  std::string t = Real_to_pchar_format(v, b, w, d);
  DecimalSeparator = saved;
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

// One inch is 1440 twips, so 1440 gives 254 and 720 gives 127. The constants are doubles, so no
// fraction is lost.
double svg(double twips) { return twips * 254.0 / 1440.0; }

const char* mot_de_cap(PTStyle caps) {
  switch (caps) {
    case PTS_Square: return "butt";
    case PTS_Triangle: return "bevel";
    default: return "round";
  }
}

// Escaping comes last, so that whatever the accent replacement returns is also fit to stand
// between the quotes of an id attribute.
std::string identifiant(const std::string& name) { return echapper_xml_utf8(DLL_Remplace_accent_par_des_lettre(name)); }

// A null pointer gives false, since dynamic_cast of null is null.
bool ferme(const TestNode* p) { return dynamic_cast<const polyNode*>(p) != nullptr; }

}  // namespace

// ---- SVG

void elementlist::save_inkscape(TInkscapeStream* s, std::int32_t dx, std::int32_t dy, double largeur,
                                std::uint32_t couleur, std::int32_t alpha, const std::string& name,
                                std::int32_t style_line, PTStyle caps) const {
  if (!s) return;
  const std::string cap = mot_de_cap(caps);
  // The same conversion as svg(), then the program's own thickness factor: 1440 twips give 254
  // times the coefficient.
  const double w = largeur * 254.0 / 1440.0 * coefficient_epaisseur_svg;
  // SVG opacities run from 0 to 1: an alpha of 255 gives 1, and 51 gives 0.2.
  const double a = alpha / 255.0;
  std::string D;
  // D is pasted straight after the last style property and before the closing quote, so any text
  // it receives has to begin with its own semicolon.
  Determination_style_ligne(style_line, std::int32_t(std::lrint(largeur)), D);
  std::string t = "<path style=\"fill:none;fill-rule:evenodd;stroke:#" + texte_hexa_rgb(couleur) + ";stroke-width:" + g(w) +
                  "px;stroke-linecap:" + cap + ";stroke-linejoin:" + cap + ";stroke-opacity:" + g(a) + D + "\"\r\n\td=\"M ";
  s->Ecrire(t);
  // This follows the first node actually written, not index 0: if noeud(0) is null, the next node
  // still completes the "M " already sent, without an " L " before it.
  bool premier = true;
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    std::string pt = premier ? "" : " L ";
    // Node kinds are not looked at here: each node present is joined to the one before by a
    // straight line.
    pt += fixe(svg(dx + p->x), 6, 4) + "," + fixe(svg(dy + p->y), 6, 4);
    s->Ecrire(pt);
    premier = false;
  }
  s->Ecrire("\" \r\n\tid=\"" + identifiant(name) + "\" />\r\n");
}

void elementlist::Save_inkscape_que_des_beziers(TInkscapeStream* s, std::int32_t dx, std::int32_t dy,
                                                std::int32_t largeur, std::uint32_t couleur,
                                                std::uint32_t couleur_fond, std::int32_t alpha,
                                                std::int32_t alpha_trait, const std::string& name,
                                                std::int32_t style_line, bool rempli,
                                                PTStyle caps) const {
  if (!s) return;
  // Only the cap follows caps in this writer; the join is always miter.
  const std::string cap = mot_de_cap(caps);
  const double w = largeur * 254.0 / 1440.0 * coefficient_epaisseur_svg;
  // The pen and the fill each keep their own transparency.
  const double a = alpha_trait / 255.0, f = alpha / 255.0;
  std::string D;
  Determination_style_ligne(style_line, largeur, D);
  // The unfilled form must say fill:none, because SVG fills a path in black when no fill is given.
  if (rempli)
    s->Ecrire("<path style=\"fill:#" + texte_hexa_rgb(couleur_fond) + ";fill-rule:evenodd;stroke:#" + texte_hexa_rgb(couleur) +
              ";stroke-width:" + g(w) + "px;stroke-linecap:" + cap + ";stroke-linejoin:miter;stroke-opacity:" +
              g(a) + ";fill-opacity:" + g(f) + D + "\"\r\n\td=\"M ");
  else
    s->Ecrire("<path style=\"fill-rule:evenodd;stroke:#" + texte_hexa_rgb(couleur) + ";stroke-width:" + g(w) +
              "px;stroke-linecap:" + cap + ";stroke-linejoin:miter;stroke-opacity:" + g(a) +
              ";fill:none" + D + "\"\r\n\td=\"M ");
  // Each node as its kind draws it: a move starts a ring of its own (M), a
  // line is L, a close node ends its ring (z), and Bezier nodes go by
  // threes, one curve each, counted along their own run; those left after
  // a run's last whole three are drawn straight by the window (the Bezier
  // tool's single drag leaves one). A curve command short of its points, or
  // a ring's start taken for a curve point, made readers drop the path.
  std::vector<std::string> courbe;
  // Curve points wait in courbe because their command depends on how many follow. With five
  // waiting, entiers is 3: the first is written with C, the next two as bare pairs, and the last
  // two with L. An empty run writes nothing, so it may be called before any other command.
  auto vider = [&] {
    const std::size_t entiers = courbe.size() / 3 * 3;
    for (std::size_t k = 0; k < courbe.size(); ++k)
      s->Ecrire((k >= entiers ? " L " : k % 3 == 0 ? " C " : " ") + courbe[k]);
    courbe.clear();
  };
  // anneau_ferme is true when nothing has been drawn since the last close node; it prevents a
  // second z for the same ring.
  bool premier = true, anneau_ferme = false;
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    // Tested before the coordinates are read: a close node only ends a ring and adds no point.
    if (ferme(p)) {
      // The waiting curve points belong to this ring, so they must be written before its z.
      vider();
      // A close node that comes before any point, or straight after another close, writes nothing.
      if (!premier && !anneau_ferme) s->Ecrire(" z");
      anneau_ferme = true;
      continue;
    }
    const std::string xy = g(svg(dx + p->x)) + "," + g(svg(dy + p->y));
    // The first node completes the M of the header whatever its class. Even a BezierNode is used
    // up here and does not count in the threes.
    if (premier) {
      s->Ecrire(" " + xy);
      premier = anneau_ferme = false;
      continue;
    }
    if (dynamic_cast<const BezierNode*>(p)) {
      courbe.push_back(xy);
    } else {
      // Any node that is not a Bezier node ends the run, so the threes are counted afresh after
      // it.
      vider();
      s->Ecrire((dynamic_cast<const pointNode*>(p) ? " M " : " L ") + xy);
    }
    // Any node drawn after a close opens the path again, so a later close node, or the end of a
    // filled path, can write its z.
    anneau_ferme = false;
  }
  // A run that reaches the end of the path has no following node to flush it.
  vider();
  // A filled path has its last ring closed here, unless a close node already did so.
  if (rempli && !anneau_ferme) s->Ecrire("z");
  s->Ecrire("\" \r\n\tid=\"" + identifiant(name) + "\" />\r\n");
}

namespace {
// The SVG writer of circles shares this number across all calls, so each ellipse gets its own id;
// resetting it between two circles of one document would repeat ids.
std::int32_t compteur_de_cercles = 0;  // lives for the run
}

void elementlist::Save_inkscape_un_cercle(TInkscapeStream* s, std::int32_t dx, std::int32_t dy, double largeur,
                                          std::uint32_t couleur, std::uint32_t couleur_fond, std::int32_t alpha,
                                          std::int32_t alpha_trait, const std::string& /*name*/,
                                          std::int32_t style_line, bool rempli) const {
  if (!s) return;
  const double w = largeur * 254.0 / 1440.0 * coefficient_epaisseur_svg;
  // The outline takes its opacity from alpha_trait and the inside from alpha, so the two can
  // differ.
  const double a = alpha_trait / 255.0, f = alpha / 255.0;
  std::string D;
  Determination_style_ligne(style_line, std::int32_t(std::lrint(largeur)), D);
  if (rempli)
    s->Ecrire("<ellipse\r\n style=\"fill:#" + texte_hexa_rgb(couleur_fond) + ";fill-rule:evenodd;stroke:#" + texte_hexa_rgb(couleur) +
              ";stroke-width:" + g(w) + "px;stroke-linecap:butt;stroke-linejoin:miter;stroke-opacity:" + g(a) +
              ";fill-opacity:" + g(f) + D + "\"\r\n");
  else
    s->Ecrire("<ellipse\r\n style=\"fill-rule:evenodd;stroke:#" + texte_hexa_rgb(couleur) + ";stroke-width:" + g(w) +
              "px;stroke-linecap:butt;stroke-linejoin:miter;stroke-opacity:" + g(a) +
              ";fill:none" + D + "\"\r\n");
  s->Ecrire("\t\tid=\"cercle" + n(++compteur_de_cercles) + "\"\r\n");
  // The shape's own position is the centre; no node is added to it.
  s->Ecrire("\t\tcx=\"" + g(svg(dx)) + "\"\r\n\t\tcy=\"" + g(svg(dy)) + "\"\r\n");
  double r = 0;
  // The radius is the distance from the centre to node 1: (300, 400) gives 500 twips, written
  // 88.1944444444444. Widening to double before multiplying matters, as the square of 46341 no
  // longer fits in 32 bits. Without a node 1 the radius stays 0, which SVG does not draw.
  if (const TestNode* p = noeud(1)) r = svg(std::sqrt(double(p->x) * p->x + double(p->y) * p->y));
  s->Ecrire("\t\trx=\"" + g(r) + "\"\r\n\t\try=\"" + g(r) + "\" />\r\n");
}

// ---- XAML: assembled whole, in a string that grows with the path.

void elementlist::Out_xaml(std::int32_t dx, std::int32_t dy, tforme_color* forme, TStream* f,
                           std::int32_t& counter) const {
  // Leaving before the counter moves keeps the path numbers without gaps.
  if (!forme) return;
  // The caller's counter names the path with its value on entry and is then advanced, so
  // successive paths sharing it get different names.
  const std::string k = n(counter++);
  std::string t = "<Path Name=\"Path_" + k + "\" StrokeThickness=\"" + g(forme->epaisseur / 50.0) + "\" Stroke=\"#" +
                  texte_hexa_rgb(forme->couleur_pinceau) + "\" StrokeStartLineCap=\"Square\" StrokeEndLineCap=\"Round\" Data=\"M";
  // No line command is needed: in XAML path data, the pairs after the first one of an M are taken
  // as lines. A position of 100 twips is written as 2.
  for (std::int32_t i = 0; i < count(); ++i)
    if (const TestNode* p = noeud(i)) t += " " + g((dx + p->x) / 50.0) + " " + g((dy + p->y) / 50.0);
  t += "\"></Path>\r\n";
  ecrire(f, t);
}

// ---- Processing

void elementlist::Save_Processing_File(TProcessing_Stream* s, std::int32_t dx, std::int32_t dy,
                                       std::uint32_t couleur) const {
  if (!s) return;
  // Without the vector table, each path is written as drawing calls of its own. With it, the paths
  // become rows of one array, built in separate passes over the drawing.
  if (!Processing_tableau_de_vecteurs) {
    s->Ecrire("noFill();\r\n");
    s->Ecrire("beginShape();\r\n");
    // The shape's position stands for node 0, which the loop skips; this relies on node 0 lying at
    // offset (0, 0).
    s->Out_vertex(dx, dy);
    for (std::int32_t i = 1; i < count(); ++i)
      if (const TestNode* p = noeud(i)) s->Out_vertex(dx + p->x, dy + p->y);
    s->Ecrire("endShape();\r\n");
    return;
  }
  // This pass writes nothing and only totals the segments: a path of 5 nodes adds 4. It has to run
  // over every path before the rows are written, since the last row is recognised by this total.
  if (s->passage_processing == TPPC_first_to_count) {
    s->int_the_number_of_element += count() - 1;
  } else if (s->passage_processing == TPPC_third_array_generated) {
    for (std::int32_t i = 0; i <= count() - 2; ++i) {
      // Counted before the null test, so the counter keeps step with the count() - 1 of the first
      // pass even when a row is skipped.
      ++s->int_counter_of_element;
      const TestNode* a = noeud(i);
      const TestNode* b = noeud(i + 1);
      if (!a || !b) continue;
      // A row holds both ends of the segment, then red, green and blue. Red is the low byte of the
      // colour, so 0x0000FF gives 255, 0, 0.
      std::string t = "\t{ " + n(processing_points(dx + a->x)) + ", " + n(processing_points(dy + a->y)) + ", " +
                      n(processing_points(dx + b->x)) + ", " + n(processing_points(dy + b->y)) + ", " +
                      n(couleur & 0xFF) + ", " + n((couleur >> 8) & 0xFF) + ", " + n((couleur >> 16) & 0xFF) + " }";
      // The row that brings the counter to the total ends the array and takes no comma. With paths
      // of 4 and 3 segments, rows 1 to 6 have one and row 7 has none.
      if (s->int_counter_of_element != s->int_the_number_of_element) t += ",";
      s->Ecrire(t + "\r\n");
    }
  }
}

// ---- GML

void elementlist::Out_graphity_aime_elle(TStream* f, std::int32_t dx, std::int32_t dy, std::int32_t /*unused*/,
                                         std::uint32_t couleur, const TRect& cadre) const {
  // A frame of 0 x 0 has no extent to normalise by: its scale is 1.
  const std::int32_t m = std::max(cadre.right, cadre.bottom);
  // One factor serves both axes, which keeps the proportions: a frame of 2000 x 1000 gives 0.0005,
  // so x reaches 1 and y reaches 0.5.
  const double echelle = m != 0 ? 1.0 / m : 1.0;
  insere_le_prologue_graphity_aime_elle(f, couleur);
  for (std::int32_t i = 0; i < count(); ++i)
    if (const TestNode* p = noeud(i)) exporter_ce_point_graphity_aime_elle(f, TPoint{dx + p->x, dy + p->y}, echelle);
  // Ends the stroke begun by the prologue; the points have to be written between the two.
  ecrire(f, "     </stroke>\r\n");
}

// ---- InkML

void elementlist::Out_inkml(TStream* f, std::int32_t dx, std::int32_t dy) const {
  ecrire(f, "\t<trace>\r\n");
  const std::int32_t dernier = count() - 1;
  for (std::int32_t i = 0; i <= dernier; ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    // Points go eight to a line: indices 0, 8, 16 and so on start one with the indent.
    std::string t = i % 8 == 0 ? "\t\t" : "";
    t += n(dx + p->x) + " " + n(dy + p->y);
    // The last index is tested first so that no comma follows it, even when it also ends a row of
    // eight. With ten nodes, index 7 ends in a comma and a line break, index 9 in a line break
    // alone.
    if (i == dernier)
      t += "\r\n";
    else if ((i + 1) % 8 != 0)
      t += ", ";
    else
      t += ",\r\n";
    ecrire(f, t);
  }
  ecrire(f, "\t</trace>\r\n");
}

// ---- HTML canvas

void elementlist::Out_canvas(TStream* f, const TPoint& page_origin, const Point2D& scale, std::int32_t dx,
                             std::int32_t dy, std::uint32_t couleur, std::int32_t alpha, std::int32_t largeur) const {
  ecrire(f, "context.beginPath();\r\n");
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    // The page origin is removed in document units before scaling, so it must be given unscaled.
    const double X = (dx + p->x - page_origin.x) * scale.x;
    const double Y = (dy + p->y - page_origin.y) * scale.y;
    // A node that is neither a pointNode nor a ligneNode writes no call, and the next line then
    // starts from the last point written.
    if (dynamic_cast<const pointNode*>(p))
      ecrire(f, "context.moveTo(" + g(X) + "," + g(Y) + ");\r\n");
    else if (dynamic_cast<const ligneNode*>(p))
      ecrire(f, "context.lineTo(" + g(X) + "," + g(Y) + ");\r\n");
  }
  ecrire(f, "context.strokeStyle = \"rgba(" + g(couleur & 0xFF) + "," + g((couleur >> 8) & 0xFF) + "," +
                g((couleur >> 16) & 0xFF) + "," + g(alpha / 255.0) + ")\";\r\n");
  // The width follows the horizontal scale alone, even when scale.y differs.
  ecrire(f, "context.lineWidth = " + g(largeur * scale.x) + ";\r\n");
  ecrire(f, "context.stroke();\r\n");
  // Coming after stroke(), this adds no closing edge to what was painted.
  ecrire(f, "context.closePath();\r\n");
}

// ---- companion program

void elementlist::File_derodez() const {
  // The calls follow the order of the nodes and pass coordinates as the nodes hold them, without
  // any shape offset.
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    switch (p->kind().code) {
      case 1:
        // A move at index 0 is not sent; only later moves, which start another ring, are.
        if (i > 0) Zez_Add_point(p->x, p->y);
        break;
      case 3: Zez_Add_ligne(p->x, p->y); break;
      case 5: Zez_Add_Spline(p->x, p->y); break;
      case 8: Zez_Add_Quart(p->x, p->y); break;
      case 9: Zez_Add_IQuart(p->x, p->y); break;
      case 7: Zez_Add_Bezier(p->x, p->y); break;
      case 6: Zez_Add_Quadra(p->x, p->y); break;
      // The call takes a single length, the larger of the two coordinates: a node at (300, 400)
      // sends 400.
      case 4: Zez_Add_Circle(std::max(p->x, p->y)); break;
      case 2: Zez_Close_path(); break;
      default: break;
    }
  }
}
