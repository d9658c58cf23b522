// The path's writers for print and CAD formats: HPGL, PostScript (the
// program's procedures and the Illustrator/Xara dialect), Illustrator EPS,
// DXF, POV-Ray, VML, Scribus and VRML, and the OpenGL lines. Each writes
// the geometry only, into a stream its export opened; the path shape
// writes the style around it.

#include <string>

#include "foundation/kv_ini.h"  // distance_point_de_controle
#include "foundation/u_fast_bitmap_db.h"  // PTStyle
#include "model/ai_stream.h"
#include "model/dxf_file.h"
#include "model/hpgl_options.h"  // rec_hpgl
#include "model/postscript.h"
#include "model/pov_stream.h"
#include "model/scribus_stream.h"
#include "model/vml_writers.h"
#include "model/font_ob2.h"
#include "model/vrml_solids.h"  // Expoter_en_vrml
#include "model/wformes.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"         // DecimalSeparator
#include "model/disque_window_base_globals.h"  // croix_diagonales

// The three OpenGL entry points start null. Show_OpenGL draws only once all three have been
// assigned, so a build or session without OpenGL simply gets no lines.
void (*zizire_gl_begin_lines)() = nullptr;
void (*zizire_gl_vertex3f)(float, float, float) = nullptr;
void (*zizire_gl_end)() = nullptr;

namespace {

std::string n(std::int64_t v) { return std::to_string(v); }

// Writes the bytes of t as they stand, with no line end added. A null stream or an empty text is
// silently ignored, so callers need no check of their own.
void ecrire(TStream* f, const std::string& t) {
  if (f && !t.empty()) f->WriteBuffer(t.data(), std::int64_t(t.size()));
}

// Moves a node from path coordinates to drawing coordinates by adding the offset. The y axis is
// not flipped here; hpgl_out does its own flip and so does not use this helper.
T2DPOINT point(const TestNode& p, std::int32_t dx, std::int32_t dy) { return T2DPOINT{dx + p.x, dy + p.y}; }

}  // namespace

// ---- HPGL

void elementlist::hpgl_out(TStream* f, std::int32_t dx, std::int32_t dy, const TRect& page) const {
  // In absolute mode y is measured up from the page bottom: with bottom 1000, dy 100 and a node at
  // y 300, the value written is 600.
  const std::int32_t bas = page.bottom;
  std::string t = "PD";
  if (!rec_hpgl.check_coordonner_relative) {
    // Node 0 is not written, because PD draws from wherever the pen stands. The pen must therefore
    // already be at the start of the path when this is called.
    for (std::int32_t i = 1; i < count(); ++i) {
      const TestNode* p = noeud(i);
      if (!p) continue;
      t += n(dx + p->x) + "," + n(bas - dy - p->y);
      if (i < count() - 1) t += ",";
    }
  } else {
    t += n(dx) + "," + n(bas - dy) + ";PR";
    // Coordinates of the last node written, starting from node 0. Each pair after PR is a
    // difference from them: x values 100, 250, 400 give steps of 150 and 150.
    std::int32_t px = 0, py = 0;
    if (const TestNode* z = noeud(0)) px = z->x, py = z->y;
    for (std::int32_t i = 1; i < count(); ++i) {
      const TestNode* p = noeud(i);
      if (!p) continue;
      t += n(p->x - px) + "," + n(p->y - py);
      if (i < count() - 1) t += ",";
      px = p->x;
      py = p->y;
    }
  }
  ecrire(f, t);
}

// ---- PostScript

void elementlist::Postscript_out(TPostScript* ps, std::int32_t dx, std::int32_t dy) const {
  // Without a first node there is no current point to draw from, so nothing is written at all.
  const TestNode* z = noeud(0);
  if (!ps || !z) return;
  ps->moveto(point(*z, dx, dy));
  // A lone point has no segment and would leave no mark, so it is drawn as a small cross.
  if (count() == 1) {
    const auto d = std::int32_t(distance_point_de_controle);  // five control-point sizes
    // The entries are steps from the point reached before, not positions. Each row sums to zero,
    // so the pen crosses the centre and ends back on the node: with d = 50 the first row goes to
    // +50, to -50 and back to 0 in x, then does the same in y.
    const std::int32_t pas[2][6][2] = {{{d, 0}, {-2 * d, 0}, {d, 0}, {0, d}, {0, -2 * d}, {0, d}},
                                       {{d, d}, {-2 * d, -2 * d}, {d, d}, {-d, d}, {2 * d, -2 * d}, {-d, d}}};
    // Row 1 is the diagonal cross, row 0 the upright one; the global setting chooses.
    for (const auto& m : pas[::croix_diagonales ? 1 : 0]) ps->lineto(m[0], m[1]);
    return;
  }
  for (std::int32_t i = 1; i < count(); ++i)
    if (const TestNode* p = noeud(i)) ps->lineto(point(*p, dx, dy));
}

// Returns whether the path ends closed, leaving the closing itself to the caller. The answer does
// not depend on ps, so a null stream still gets a correct result.
bool elementlist::Postscript_out_bezier(TPostScript* ps, std::int32_t dx, std::int32_t dy) const {
  bool premier = true;
  bool ferme = false;
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    if (dynamic_cast<const polyNode*>(p)) {
      // A polyNode only marks the closure and adds no point. It counts only if no other node
      // follows, since the next one sets the flag back to false.
      ferme = true;
      continue;
    }
    ferme = false;
    if (!ps) continue;
    // The first node drawn becomes the moveto whatever its kind, because a curve needs a current
    // point.
    if (premier)
      ps->moveto(point(*p, dx, dy));
    else
      ps->splineto(point(*p, dx, dy), i, count() - 1);
    premier = false;
  }
  return ferme;
}

// Keeps only pointNode and ligneNode, as "x y m" and "x y l" lines. Nodes that are neither are
// passed over without a trace, so this form suits paths made of straight lines;
// Postscript_out_xara also handles Bezier nodes.
void elementlist::Postscript_out_xara_ligne(TPostScript* ps, std::int32_t dx, std::int32_t dy) const {
  if (!ps) return;
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    if (dynamic_cast<const pointNode*>(p))
      ps->Ecrire_crlf(ps->Xara_xy_to_string(dx + p->x, dy + p->y) + " m");
    else if (dynamic_cast<const ligneNode*>(p))
      ps->Ecrire_crlf(ps->Xara_xy_to_string(dx + p->x, dy + p->y) + " l");
  }
}

void elementlist::Postscript_out_xara(TPostScript* ps, std::int32_t dx, std::int32_t dy) const {
  if (!ps) return;
  // Number of Bezier points already written for the curve in progress, from 0 to 2 between nodes.
  std::int32_t courbe = 0;
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    const std::string xy = ps->Xara_xy_to_string(dx + p->x, dy + p->y);
    if (dynamic_cast<const pointNode*>(p)) {
      ps->Ecrire_crlf(xy + " m");
    } else if (dynamic_cast<const ligneNode*>(p)) {
      ps->Ecrire_crlf(xy + " l");
      courbe = 0;
    } else if (dynamic_cast<const BezierNode*>(p)) {
      // The "c" operator takes three points before it, so the pairs are gathered on one line and
      // the operator comes with the third: "x1 y1 x2 y2 x3 y3 c". Six Bezier nodes in a row give
      // two such lines.
      ps->Ecrire(xy + " ");
      if (++courbe == 3) {
        ps->Ecrire_crlf("c");
        courbe = 0;
      }
    }
  }
}

// ---- Illustrator

void elementlist::save_epsai(TAI_Stream* ai, std::int32_t dx, std::int32_t dy, std::uint32_t couleur) const {
  if (!ai) return;
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    // Each pointNode starts a new run, so one path may hold several separate pieces, all painted
    // by the single stroke at the end.
    if (dynamic_cast<const pointNode*>(p))
      ai->store_plot_begin(dx + p->x, dy + p->y);
    else
      ai->store_plot_follow(dx + p->x, dy + p->y);
  }
  // The colour must be set before stroke, which paints the stored path with it.
  ai->store_color_cmyk(couleur);
  ai->stroke();
}

// ---- DXF

void elementlist::DXF_out(TDXF_File* dxf, std::int32_t dx, std::int32_t dy, std::uint32_t couleur,
                          std::uint16_t style) const {
  const TestNode* z = noeud(0);
  if (!dxf || !z) return;
  // The end of one line is kept as the start of the next, so n nodes give n - 1 separate DXF lines
  // and a single node gives none. A null node is bridged: the line runs from the node before it to
  // the one after.
  T2DPOINT precedent = point(*z, dx, dy);
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    const T2DPOINT courant = point(*p, dx, dy);
    dxf->write_ligne_dxf(precedent, courant, couleur, style);
    precedent = courant;
  }
}

void elementlist::Dxf_point_de_croix(TDXF_File* dxf, std::int32_t dx, std::int32_t dy, std::uint32_t couleur,
                                     std::uint16_t style) const {
  // Only the first node matters here: it draws its own cross. This covers the one-point path, for
  // which DXF_out writes nothing.
  if (TestNode* z = noeud(0)) z->DXF_point_de_croix(dxf, dx, dy, couleur, style);
}

// ---- POV-Ray

void elementlist::Export_POV(TpovStream* pov, TForme* forme, std::int32_t largeur, std::uint32_t couleur,
                             const std::string& texture) const {
  const TestNode* z = noeud(0);
  if (!pov || !forme || !z) return;
  // The offset comes from the shape itself, not from parameters as in the other writers.
  const std::int32_t ox = forme->Get_x(), oy = forme->Get_y();
  T2DPOINT precedent = point(*z, ox, oy);
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    // The line style belongs to the whole shape, so with 3 or 4 every segment is skipped and the
    // path writes nothing.
    if (forme->style_line == 3 || forme->style_line == 4) continue;
    const T2DPOINT courant = point(*p, ox, oy);
    pov->Out_cylinder_plane_point(precedent, courant, largeur, couleur, forme->transparent, texture, true, false);
    if (pov->zun != pov->zdeux) {
      pov->Out_cylinder_plane_point(precedent, courant, largeur, couleur, forme->transparent, texture, true, false);
      pov->Out_facette(precedent, courant, largeur, couleur, forme->transparent, texture);
    }
    precedent = courant;
  }
}

// Writes one relief piece for each segment, with length, angle and colour from the shape's
// rec_relief. Unlike Export_POV, it does not look at style_line.
void elementlist::Export_POV_relief(TpovStream* pov, TForme* forme) const {
  const TestNode* z = noeud(0);
  if (!pov || !forme || !z) return;
  const std::int32_t ox = forme->Get_x(), oy = forme->Get_y();
  T2DPOINT precedent = point(*z, ox, oy);
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    const T2DPOINT courant = point(*p, ox, oy);
    pov->Out_relief(precedent, courant, forme->rec_relief.longeur, forme->rec_relief.angle, forme->rec_relief.color,
                    0xFFFFFF);
    precedent = courant;
  }
}

// ---- VML

void elementlist::Save_VML(TStream* stream, std::int32_t dx, std::int32_t dy, std::int32_t largeur_page,
                           std::int32_t hauteur_page, std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu,
                           std::int32_t epaisseur) const {
  // The first node has no predecessor and only fills precedent; the initial 0,0 is never drawn.
  bool premier = true;
  T2DPOINT precedent{0, 0};
  const std::string W = n(largeur_page), H = n(hauteur_page);
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (!p) continue;
    const T2DPOINT courant = point(*p, dx, dy);
    if (!premier) {
      // Each segment is a complete v:shape of its own. The coordsize repeats the page width and
      // height, so one path unit equals one unit of the style's size and node coordinates go in
      // unscaled.
      vml_ecrire(stream, "<v:shape style=\"position:absolute;width:" + W + ";height:" + H + ";\" coordsize=\"" + W +
                             "," + H + "\" opacity=\"100%\" chromakey=\"none\" stroke=\"true\" strokecolor=\"");
      // The colour lands inside the strokecolor attribute, whose quote was opened by the text
      // before and is closed by the text after. These writes must stay in this order.
      vml_put_rgb(stream, rouge, vert, bleu);
      vml_ecrire(stream, "\" ");
      vml_put_strokeweight(stream, epaisseur);
      vml_ecrire(stream, " path=\"m" + n(precedent.x) + " " + n(precedent.y) + " l " + n(courant.x) + " " +
                             n(courant.y) + "\"></v:shape>\r\n");
    }
    premier = false;
    precedent = courant;
  }
}

// ---- Scribus

void elementlist::Scribus_out(TStream_scribus* s, std::int32_t dx, std::int32_t dy, const TRect& cadre,
                              std::uint32_t couleur, std::uint32_t /*couleur_fond*/, std::int32_t epaisseur,
                              PTStyle caps, std::int32_t style_line, std::int32_t alpha) const {
  if (!s) return;
  // DecimalSeparator is a global shared with the rest of the program. It is set to a point while
  // the numbers are written and must be put back on every way out.
  const char saved = DecimalSeparator;
  DecimalSeparator = '.';
  const auto f = Scribus_nombre;
  const std::int32_t art = Scribus_style_de_trait(style_line);
  const std::int32_t fin = caps == PTS_Square ? 16 : caps == PTS_round ? 32 : 0;
  try {
    // Sizes are divided by 20, from twips to points, and 100 is added to the horizontal position:
    // a left edge of 1440 gives XPOS 172. PWIDTH uses integer division, so a thickness of 30
    // becomes 1 and anything under 20 becomes 0.
    s->Ecrire("\t<PAGEOBJECT OwnPage=\"0\" PTYPE=\"7\" XPOS=\"" + f(cadre.left / 20.0 + 100) + "\" YPOS=\"" +
              f(cadre.top / 20.0) + "\" WIDTH=\"" + f((cadre.right - cadre.left) / 20.0) + "\" HEIGHT=\"" +
              f((cadre.bottom - cadre.top) / 20.0) + "\" FRTYPE=\"3\" PWIDTH=\"" + n(epaisseur / 20) +
              "\" PCOLOR=\"None\" PCOLOR2=\"");
    s->Exporter_le_nom_de_cette_couleur(couleur);
    // Scribus stores transparency, the reverse of alpha: 255 gives 0, 51 gives 0.8 and 0 gives 1.
    s->Ecrire("\" TransValue=\"" + f((255 - alpha) / 255.0) +
              "\" COLUMNS=\"1\" COLGAP=\"0\" SHADE=\"100\" SHADE2=\"100\" GRTYP=\"0\" ROT=\"0\" PLINEART=\"" +
              n(art) + "\" PLINEEND=\"" + n(fin) +
              "\" PLINEJOIN=\"0\" LOCALSCX=\"1\" LOCALSCY=\"1\" LOCALX=\"0\" LOCALY=\"0\" PICART=\"1\" "
              "FLIPPEDH=\"0\" FLIPPEDV=\"0\" SCALETYPE=\"1\" PRINTABLE=\"1\" NUMPO=\"" +
              n(4 * std::int64_t(count())) + "\" POCOOR=\"");
    for (std::int32_t i = 0; i < count(); ++i) {
      const TestNode* p = noeud(i);
      if (!p) continue;
      // Points are relative to the frame's top left corner, since XPOS and YPOS already place the
      // frame. With x 300, dx 100 and a left edge of 200, the value is 10.
      const std::string xy = f((p->x + dx - cadre.left) / 20.0) + " " + f((p->y + dy - cadre.top) / 20.0) + " ";
      // Each node is written as four equal pairs, which is why NUMPO is four times the node count:
      // three nodes announce 12 pairs.
      s->Ecrire(xy + xy + xy + xy);
    }
    s->Ecrire(
        "\" NUMGROUP=\"0\" GROUPS=\"\" startArrowIndex=\"0\" endArrowIndex=\"0\" OnMasterPage=\"\" ImageClip=\"\" "
        "ImageRes=\"1\" Pagenumber=\"0\" isInline=\"0\" fillRule=\"1\" doOverprint=\"0\" gXpos=\"0\" gYpos=\"0\" "
        "gWidth=\"0\" gHeight=\"0\" LAYER=\"0\" BOOKMARK=\"0\" NEXTITEM=\"-1\" BACKITEM=\"-1\">\r\n\t</PAGEOBJECT>\r\n");
  } catch (...) {
    // A failed write must not leave the whole program formatting numbers with the changed
    // separator, so it is restored before the exception goes on to the caller.
    DecimalSeparator = saved;
    throw;
  }
  DecimalSeparator = saved;
}

// ---- VRML

void elementlist::Reality_virtuel(TStream* f, std::int32_t epaisseur, std::uint32_t couleur, std::int32_t dx,
                                  std::int32_t dy) const {
  // Each segment is taken from two neighbouring indices, so a null node drops the segments on both
  // sides of it, where DXF_out would bridge the gap.
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* a = noeud(i - 1);
    const TestNode* b = noeud(i);
    if (a && b) Expoter_en_vrml(f, epaisseur, couleur, point(*a, dx, dy), point(*b, dx, dy));
  }
}

// ---- OpenGL

void elementlist::Show_OpenGL(std::int32_t dx, std::int32_t dy, std::int32_t /*unused*/, std::int32_t z) const {
  // All three calls are needed for one segment, so if any is missing nothing is drawn.
  if (!zizire_gl_begin_lines || !zizire_gl_vertex3f || !zizire_gl_end) return;
  for (std::int32_t i = 0; i + 1 < count(); ++i) {
    const TestNode* a = noeud(i);
    const TestNode* b = noeud(i + 1);
    if (!a || !b) continue;
    // Every segment has its own begin and end pair, so skipping one never leaves a pair open or
    // shifts the vertices of the next.
    zizire_gl_begin_lines();
    // Coordinates are scaled down by 1000, so 2500 becomes 2.5. Both ends get the same z, which
    // keeps the path flat at one depth.
    zizire_gl_vertex3f(float((dx + a->x) / 1000.0), float((dy + a->y) / 1000.0), float(z / 1000.0));
    zizire_gl_vertex3f(float((dx + b->x) / 1000.0), float((dy + b->y) / 1000.0), float(z / 1000.0));
    zizire_gl_end();
  }
}
