// How a path shape paints itself in the three renderers (GDI, GDI+ and the
// own renderer into a Tdbbitmap) and the marks the selection tool shows on
// it: handles, centre, tangent marks of Bézier paths, the ruler of the
// ruler dimension, the diagonals of a quadrilateral, corner marks.
//
// A shape with point arrays hands its body to tforme_tab; a plain polyline
// is painted from its nodes by the path painters (font_ob2_gdi.cpp,
// font_ob2_gdiplus.cpp, font_ob2_zorid.cpp).

#include <algorithm>  // max
#include <memory>     // make_unique
#include <cmath>      // cos, sin, hypot
#include <random>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "model/tangentes_state.h"      // tangentes_avec_les_points_de_controle
#include "foundation/k_derodez.h"         // unite_affichage
#include "foundation/kv_ini.h"            // afficher_le_nom_des_points, afficher_les_points_de_controles
#include "foundation/marqueurs.h"         // demi_taille_point_controle, demi_taille_marqueur, style_point_seul
#include "foundation/my_math.h"           // Single_Chercher_equation_coef_axplusb
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/utile.h"             // angle_radian
#include "model/col_plan_filaire.h"       // vue_filaire
#include "model/gdi_cache.h"              // create_gdi_handles
#include "model/o_cote_pt.h"              // Afficher_les_textes_de_cotation
#include "model/o_listtabpt.h"            // Dessiner_des_crochets
#include "model/o_tabpt.h"                // o_tabpt
#include "model/o_tabpt_figures.h"        // TD_Transform
#include "model/style_selection.h"        // Rozo_selection_du_style, Rozo_select_texture
#include "model/tforme_dessin.h"
#include "pictures/drawsym.h"  // the pictures of a lone point
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "model/disque_window_base_globals.h"  // origine_zorid, interrupteurs_d_affichage, zoom_fenetre
#include "foundation/trec_pref.h"                  // trec_pref
#include "foundation/wmain_state.h"                // video_inverse

namespace {


// A COLORREF keeps red in its low byte while GDI+ takes alpha, red, green, blue, so the channels
// are moved one by one: 0xFFFF00 gives red 0, green 255, blue 255, which is cyan. The alpha is cut
// to eight bits and must lie in 0 to 255.
Gdiplus::Color couleur(std::uint32_t c, std::int32_t alpha = 255) {
  return Gdiplus::Color(std::uint8_t(alpha), GetRValue(c), GetGValue(c), GetBValue(c));
}

// The mask clears the top byte that the complement sets: 0x0000FF becomes 0xFFFF00, not
// 0xFFFFFF00.
std::uint32_t couleur_inverse(std::uint32_t c) { return (~c) & 0xFFFFFF; }

// The four switches are read by Rozo_selection: A for the spline samples and the rotation mark of
// circles, B for the dots round a circle, C for a round instead of a square equation point, D for
// the segment middles.
bool A() { return interrupteurs_d_affichage[0]; }
bool B() { return interrupteurs_d_affichage[1]; }
bool C() { return interrupteurs_d_affichage[2]; }
bool D() { return interrupteurs_d_affichage[3]; }

// A solid GDI pen selected for one step.
class Stylo {
 public:
  Stylo(HDC dc, std::int32_t style, std::int32_t width, COLORREF c)
      : dc_(dc), pen_(CreatePen(style, width, c)), old_(SelectObject(dc, pen_)) {}
  // The former pen goes back first, because GDI does not delete a pen properly while it is
  // selected. Nested objects unwind in reverse order, so the outer pen is current again when an
  // inner one ends.
  ~Stylo() {
    SelectObject(dc_, old_);
    DeleteObject(pen_);
  }
  // A copy would select and delete the same pen twice.
  Stylo(const Stylo&) = delete;
  Stylo& operator=(const Stylo&) = delete;

 private:
  // The order of these fields matters: members are initialised in order of declaration, and old_
  // is obtained by selecting pen_, which must exist by then.
  HDC dc_;
  HPEN pen_;
  HGDIOBJ old_;
};

// The two tangent lines of each Bézier group (anchor, control, control,
// anchor; groups share their anchors), in document twips.
struct Tangente {
  TPoint ancre, controle;
};
// Node positions are relative to the shape's origin, which ox and oy add back. Seven nodes make
// two groups, 0 to 3 and 3 to 6, and four lines: 0-1, 3-2, 3-4 and 6-5.
std::vector<Tangente> tangentes(const elementlist& path, std::int32_t ox, std::int32_t oy) {
  std::vector<Tangente> out;
  auto P = [&](std::int32_t i) {
    const TestNode* n = path.noeud(i);
    return TPoint{ox + n->x, oy + n->y};
  };
  // The step of 3 makes the last anchor of one group the first of the next. Trailing nodes that do
  // not complete a group give no line, and fewer than four nodes give an empty result.
  for (std::int32_t k = 0; k + 3 < path.count(); k += 3) {
    out.push_back({P(k), P(k + 1)});
    out.push_back({P(k + 3), P(k + 2)});
  }
  return out;
}

}  // namespace

// The value is a rank that paint_reglette turns into a colour and a stroke length: 10 for main
// graduations, 3 for middle ones, 2 for the rest. With longueur 1440 in inches there are eight
// graduations, at 0, 180 and so on up to 1260. The fourth step, at 720, ranks 3. The end itself is
// left out, as is everything for a length of 0.
std::vector<Graduation_de_reglette> graduations_de_reglette(std::int32_t longueur, bool pouces) {
  std::vector<Graduation_de_reglette> out;
  const double pas = pouces ? 180.0 : 1270.0 / 72.0;
  const std::int32_t grand = pouces ? 8 : 10, moyen = pouces ? 4 : 5;
  std::int32_t i = 0;
  // Each distance is computed from the index instead of being summed, so rounding errors do not
  // build up along the ruler.
  for (double d = 0; d < longueur; d = ++i * pas) {
    std::int32_t v = 2;
    if (i != 0 && i % grand == 0)
      v = 10;
    else if (i != 0 && i % moyen == 0)
      v = 3;
    out.push_back({d, v});
  }
  return out;
}

// True also guarantees that elements exists; the tangent painters use it without another test.
bool Tforme_dessin::avec_des_tangentes() const {
  return elements && cotation.boolean_tangente_activer && is_que_des_beziers();
}

// The centre is the mean of the nodes, not the middle of the bounding rectangle, so nodes crowded
// on one side pull it that way. With one node or none the shape's origin serves. The output stays
// unwritten when false is returned.
bool Tforme_dessin::Obtenir_le_centre_hypothetique(TPoint& centre) const {
  if (!elements) return false;
  const std::int32_t n = elements->count();
  if (n <= 1) {
    centre = {x, y};
    return true;
  }
  // The sums are 64-bit because document coordinates added over many nodes could overflow 32 bits.
  std::int64_t sx = 0, sy = 0;
  for (std::int32_t i = 0; i < n; ++i)
    if (const TestNode* p = elements->noeud(i)) {
      sx += x + p->x;
      sy += y + p->y;
    }
  centre = {std::int32_t(sx / n), std::int32_t(sy / n)};
  return true;
}

// ---- own renderer

void Tforme_dessin::Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double z, TRect* clip, TRect* view) {
  // z divides document units into pixels, so zero is refused before the first division.
  if (!bitmap || z == 0) return;
  // The bounds are inclusive, hence the minus one. They stand in when the caller gives no clip.
  const TRect tout{0, 0, bitmap->W - 1, bitmap->H - 1};
  const TRect& zone = clip ? *clip : tout;
  const COLORREF s = (video_inverse && couleur_pinceau == 0) ? RGB(255, 255, 255) : RGB(0, 0, 0);
  // A closed upright rectangle without gradient is filled directly and edged by four lines, and
  // this comes before the point arrays, even when there are some. With rec_lumiere active it gets
  // the soft fill and no edge.
  if (elements && is_rectangle_orthogonale() && is_fermer() && degrader.degrader == 0) {
    const std::int32_t l = rnd(rect.left / z) - origine_zorid.x, t = rnd(rect.top / z) - origine_zorid.y;
    const std::int32_t r = rnd(rect.right / z) - origine_zorid.x, b = rnd(rect.bottom / z) - origine_zorid.y;
    if (rec_lumiere.activer) {
      bitmap->FillRectSoft(l, t, r, b, brush1.lbColor, zone);
    } else {
      bitmap->FillRect_limite(l, t, r, b, brush1.lbColor, zone);
      if (epaisseur != 0) {
        // A thin outline never falls below one pixel: epaisseur 6 at z 20 is 0.3, rounds to 0 and
        // is raised to 1.
        const std::int32_t e = std::max<std::int32_t>(1, rnd(epaisseur / z));
        const auto pen = PTStyle(pen_terminated_style);
        bitmap->Zorid_line_epaisseur(l, t, r, t, s, e, transparent, pen, zone);
        bitmap->Zorid_line_epaisseur(r, t, r, b, s, e, transparent, pen, zone);
        bitmap->Zorid_line_epaisseur(r, b, l, b, s, e, transparent, pen, zone);
        bitmap->Zorid_line_epaisseur(l, b, l, t, s, e, transparent, pen, zone);
      }
    }
  } else if (listtabpt) {
    tforme_tab::Zorid(bitmap, mask, z, clip, view);
  } else if (elements) {
    elements->Orvele(*this, bitmap, z, zone);
  }
  // Hatching and tangents follow the body so that they lie over it.
  if (array_hachure) Zorid_hachure(bitmap, z, zone);
  Zorid_tangente(bitmap, zone, z);
}

// The hatch lines are one flat array of nombre_d_arrete entries in document units, drawn in order
// with a colour that can change on the way.
void Tforme_dessin::Zorid_hachure(Tdbbitmap* bitmap, double z, const TRect& clip) {
  if (!array_hachure || z == 0) return;
  COLORREF c = rec_hachure.color_hach_uno;
  for (std::int32_t i = 0; i < nombre_d_arrete; ++i) {
    const tbipoint& e = array_hachure[std::size_t(i)];
    // An entry whose four coordinates are 0 is a separator, not a line. If entry 5 is one, entries
    // 0 to 4 take the first colour and those from 6 on the second. A further separator changes
    // nothing.
    if (e.a.x == 0 && e.a.y == 0 && e.b.x == 0 && e.b.y == 0) {
      c = rec_hachure.color_hach_dos;
      continue;
    }
    bitmap->Zorid_line(e.a.x / z - origine_zorid.x, e.a.y / z - origine_zorid.y, e.b.x / z - origine_zorid.x,
                       e.b.y / z - origine_zorid.y, c, clip);
  }
}

// Draws the tangents as part of the shape. When tangentes_avec_les_points_de_controle is set it
// steps aside and Zorid_dessine_point_controle draws them, so they do not appear twice. Paths
// above 196 nodes get none here.
void Tforme_dessin::Zorid_tangente(Tdbbitmap* bitmap, const TRect& clip, double z) {
  if (tangentes_avec_les_points_de_controle || !avec_des_tangentes() || z == 0) return;
  const std::int32_t n = elements->count();
  if (n > 196 || n <= 2) return;
  const COLORREF c = cotation.couleur_de_la_tangente;
  auto px = [&](const TPoint& p) { return Point2D{p.x / z - origine_zorid.x, p.y / z - origine_zorid.y}; };
  // The radius is in pixels and does not follow the zoom, while the half side of the square below
  // is a length divided by z.
  const double rayon = cotation.integer_tangente_diametre / 5;
  const double demi_cote = _10mm_to_log_pouce(cotation.integer_tangente_diametre) / z;
  for (const Tangente& t : tangentes(*elements, x, y)) {
    const Point2D a = px(t.ancre), b = px(t.controle);
    // 6 is the pen's half-width, as the rectangle's sides and the random
    // lines pass theirs.
    bitmap->Zorid_line_epaisseur(a.x, a.y, b.x, b.y, c, 6, 255, PTS_round, clip);
    if (cotation.boolean_tangente_rondes)
      bitmap->FillCircle_single(float(b.x), float(b.y), float(rayon), c, false, clip);
    else
      bitmap->FillRect_limite(rnd(b.x - demi_cote), rnd(b.y - demi_cote), rnd(b.x + demi_cote), rnd(b.y + demi_cote), c,
                              clip);
    if (cotation.boolean_tangente_demi_distance)
      bitmap->FillCircle_single(float((a.x + b.x) / 2), float((a.y + b.y) / 2), float(rayon), couleur_inverse(c), false, clip);
  }
}

// Four discs stand outside the middles of the sides. The edges are scaled by z but the gaps are in
// pixels, so the discs keep their size and distance at each zoom.
void Tforme_dessin::Zorid_selection(Tdbbitmap* bitmap, const TRect& clip, float z, bool flag) {
  if (!flag || !bitmap || z == 0) return;
  const std::int32_t H = demi_taille_point_controle;
  const double l = rect.left / z - origine_zorid.x, r = rect.right / z - origine_zorid.x;
  const double t = rect.top / z - origine_zorid.y, b = rect.bottom / z - origine_zorid.y;
  const double mx = (l + r) / 2, my = (t + b) / 2;
  const float rayon = float(H / 2);
  const COLORREF c = 0x8080FF;
  // The gaps differ from side to side: 4H above, 2H below, 3H on the left, 1.5H on the right.
  // Rozo_selection uses the same four places for its discs, so a change here belongs there too.
  bitmap->FillCircle_single(float(mx), float(t - 4 * H), rayon, c, false, clip);
  bitmap->FillCircle_single(float(mx), float(b + 2 * H), rayon, c, false, clip);
  bitmap->FillCircle_single(float(l - 3 * H), float(my), rayon, c, false, clip);
  bitmap->FillCircle_single(float(r + 1.5 * H), float(my), rayon, c, false, clip);
}

// The control points come first, then the tangents when the switch assigns them to this step, then
// the random lines.
void Tforme_dessin::Zorid_dessine_point_controle(Tdbbitmap* bitmap, const TRect& clip, float z) {
  if (!elements || !bitmap || z == 0) return;
  elements->Zorid_dessine_point_controle(bitmap, x, y, z, clip, cotation.boolean_tangente_rondes != 0);
  if (avec_des_tangentes() && tangentes_avec_les_points_de_controle) {
    const COLORREF c = cotation.couleur_de_la_tangente;
    for (const Tangente& t : tangentes(*elements, x, y)) {
      const double ax = t.ancre.x / z - origine_zorid.x, ay = t.ancre.y / z - origine_zorid.y;
      double bx = t.controle.x / z - origine_zorid.x, by = t.controle.y / z - origine_zorid.y;
      // The half-distance option stops the line midway between the anchor and its control point.
      if (cotation.boolean_tangente_demi_distance) {
        bx = (ax + bx) / 2;
        by = (ay + by) / 2;
      }
      if (cotation.boolean_tangente_tiretet)
        bitmap->Zorid_line_in_between(ax, ay, bx, by, RGB(255, 255, 255), c, true, cotation.integer_tangente_diametre / 6 > 1,
                                      cotation.integer_tangente_diametre / 6);
      else
        bitmap->Zorid_line_progressive(ax, ay, bx, by, RGB(255, 255, 255), c, cotation.integer_tangente_diametre / 6);
    }
  }
  // The random lines go with the control points, whether the tangent
  // marks are on or not.
  if (cotation.tangente_aleatoire) {
    // The generator is seeded once per thread and then runs on, so each painting gives different
    // lines.
    thread_local std::mt19937 generateur{std::random_device{}()};  // the bands paint at once
    // The ranges are bitmap pixels, independent of the shape's position and of the zoom.
    std::uniform_real_distribution<double> lx(0, 1000), ly(0, 800);
    std::uniform_int_distribution<std::int32_t> largeur(0, 7), canal(0, 255);
    for (int i = 0; i < 333; ++i) {
      const double x1 = lx(generateur), y1 = ly(generateur), x2 = lx(generateur), y2 = ly(generateur);
      const std::int32_t w = largeur(generateur);
      const COLORREF c2 = RGB(canal(generateur), canal(generateur), canal(generateur));
      if (w <= 1)
        bitmap->Zorid_line(x1, y1, x2, y2, c2);
      else
        bitmap->Zorid_line_epaisseur(x1, y1, x2, y2, c2, w, 255, PTS_round, clip);
    }
  }
}

// ---- GDI+

void Tforme_dessin::rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                         std::uint32_t colour) {
  // There are three ways to paint the body. A lone point gets a mark, a shape with point arrays or
  // an active shadow goes to TForme, and a plain polyline is stroked from its nodes. Point names
  // come last, over whichever was used.
  if (!visible || !g || zoom == 0) return;
  Appliquer_le_fondu_enchainer();
  const std::int32_t n = elements ? elements->count() : 0;
  // When the preference shows the positions of the points, a lone point gets no mark here and
  // falls through to the branches below.
  if (n == 1 && !trec_pref.bool_check_Afficher_les_positions_des_points) {
    const std::uint32_t c = video_inverse ? couleur_inverse(couleur_pinceau) : couleur_pinceau;
    Gdiplus::Pen pen(couleur(c, transparent), Gdiplus::REAL(epaisseur / zoom));
    const double px = (x + elements->noeud(0)->x) / zoom, py = (y + elements->noeud(0)->y) / zoom;
    const std::int32_t M = demi_taille_marqueur;
    if (style_point_seul == 1) {
      // The integer division comes before the conversion: with M at 10 the arm is 2, not 2.5.
      const double a = M / 4;
      for (const auto& [sx, sy] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{-1, -1}})
        g->DrawLine(&pen, Gdiplus::REAL(px), Gdiplus::REAL(py), Gdiplus::REAL(px + sx * a), Gdiplus::REAL(py + sy * a));
    } else if (style_point_seul == 2) {
      const double d = M / 2;
      g->DrawEllipse(&pen, Gdiplus::REAL(px - d / 2), Gdiplus::REAL(py - d / 2), Gdiplus::REAL(d), Gdiplus::REAL(d));
    } else if (epaisseur == 6) {
      const double a = M / 4;
      g->DrawLine(&pen, Gdiplus::REAL(px - a), Gdiplus::REAL(py), Gdiplus::REAL(px + a), Gdiplus::REAL(py));
      g->DrawLine(&pen, Gdiplus::REAL(px), Gdiplus::REAL(py - a), Gdiplus::REAL(px), Gdiplus::REAL(py + a));
    } else if (dc) {
      // GDI+ may still hold queued drawing, and the next call writes to the same device context
      // through GDI. The flush keeps the two in order.
      g->Flush();
      Rozo_bouton_self_color(dc, rnd(px) - 9, rnd(py) - 9);
    }
  } else if (listtabpt || rec_ombre.activer) {
    TForme::rozo(bitmap, dc, g, clip, zoom, force, colour);
    if (listtabpt && Case_afficher_le_vecteur) listtabpt->rozo_une_marque_de_directionnelle(g, this, zoom);
  } else if (elements) {
    if (show_rect_cadre) rozo_show_rect_cadre(g, zoom);
    // Round ends are painted even with a zero width, so either condition is enough.
    if (epaisseur != 0 || extremiter_circulaire) {
      // The pen motif takes the place of the plain lines only if its painter reports success;
      // otherwise the lines are drawn as usual.
      const bool motif = rec_motif_plume.activer && elements->Rozo_motif_de_la_plume(g, x, y, epaisseur, zoom, rec_motif_plume);
      if (!motif) elements->rozo_les_lignes(g, x, y, *this, zoom, force, colour, vue_filaire);
    }
  }
  if (elements && afficher_le_nom_des_points) elements->Afficher_le_nom_des_points(dc, g, x, y, zoom);
}

// This variant strokes the body alone: no mark for a lone point, no point names and no round ends
// at zero width.
void Tforme_dessin::_rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force, std::uint32_t colour) {
  if (listtabpt)
    tforme_tab::_rozo(dc, g, clip, zoom, force, colour);
  else if (elements && epaisseur != 0)
    elements->rozo_les_lignes(g, x, y, *this, zoom, force, colour, vue_filaire);
}

// A device context takes precedence, and g is then not touched. The GDI call receives no zoom; the
// GDI+ one does.
void Tforme_dessin::rozo_les_positions_des_points(HDC dc, Gdiplus::Graphics* g, float zoom) {
  if (!elements) return;
  if (dc)
    elements->Afficher_les_points_de_tous(dc, x, y);
  else
    elements->Afficher_les_points_de_tous_gr_zoom(g, x, y, zoom);
}

// Draws each tangent in screen units, at a pen width of one whatever the zoom. Above 256 nodes
// nothing is drawn. The test of avec_des_tangentes must stay before the count, as it proves that
// elements exists.
void Tforme_dessin::Rozo_Tangent_de_bezier(Gdiplus::Graphics* g, float z, LongBool /*flag*/) {
  if (!g || z == 0 || !avec_des_tangentes() || elements->count() > 256) return;
  const std::uint32_t c = cotation.couleur_de_la_tangente;
  Gdiplus::Pen pen(couleur(c, 240), 1.0f);
  if (cotation.boolean_tangente_tiretet) pen.SetDashStyle(Gdiplus::DashStyleDash);
  Gdiplus::Pen rond(couleur(couleur_inverse(c), 240), 1.0f);
  const double H = demi_taille_point_controle;
  for (const Tangente& t : tangentes(*elements, x, y)) {
    const double ax = t.ancre.x / z, ay = t.ancre.y / z;
    double bx = t.controle.x / z, by = t.controle.y / z;
    // The ring must be drawn before the half-distance step, which moves bx and by away from the
    // control point.
    if (cotation.boolean_tangente_rondes)
      g->DrawEllipse(&rond, Gdiplus::REAL(bx - H), Gdiplus::REAL(by - H), Gdiplus::REAL(2 * H), Gdiplus::REAL(2 * H));
    if (cotation.boolean_tangente_demi_distance) {
      bx = (ax + bx) / 2;
      by = (ay + by) / 2;
    }
    g->DrawLine(&pen, Gdiplus::REAL(ax), Gdiplus::REAL(ay), Gdiplus::REAL(bx), Gdiplus::REAL(by));
  }
}

// The base class's mark is drawn whatever the tests below decide. The ring added here sits at the
// mean of the nodes.
void Tforme_dessin::Rozo_center_position(Gdiplus::Graphics* g, float z) {
  Trectangle::Rozo_center_position(g, z);
  TPoint c;
  if (!g || z == 0 || degrader.degrader == 2 || !Obtenir_le_centre_hypothetique(c)) return;
  const std::int32_t H = demi_taille_point_controle;
  const double r = H / 2;
  Gdiplus::Pen pen(Gdiplus::Color(192, 96, 96, 255), 2.0f);
  g->DrawEllipse(&pen, Gdiplus::REAL(c.x / z - r), Gdiplus::REAL(c.y / z - r), Gdiplus::REAL(2 * r), Gdiplus::REAL(2 * r));
}

namespace {

// Where the diagonals 0-2 and 1-3 of a quadrilateral path cross; false
// when they do not, or outside `cadre`.
bool croisement_des_diagonales(const elementlist& e, std::int32_t ox, std::int32_t oy, const TRect& cadre,
                               Point2D& m) {
  // A path with fewer than four nodes ends here. Nodes beyond the fourth, such as a closing one,
  // are ignored.
  const TestNode* n[4];
  for (int i = 0; i < 4; ++i)
    if (!(n[i] = e.noeud(i))) return false;
  const double x1 = ox + n[0]->x, y1 = oy + n[0]->y, x2 = ox + n[2]->x, y2 = oy + n[2]->y;
  const double x3 = ox + n[1]->x, y3 = oy + n[1]->y, x4 = ox + n[3]->x, y4 = oy + n[3]->y;
  // This is the determinant of the two directions, 0 when the diagonals are parallel or one has no
  // length. For the square (0,0), (10,0), (10,10), (0,10) it is 200, with a = 0 and b = 100 below,
  // and the crossing comes out at (5,5).
  const double d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
  if (d == 0) return false;
  const double a = x1 * y2 - y1 * x2, b = x3 * y4 - y3 * x4;
  m = {(a * (x3 - x4) - (x1 - x2) * b) / d, (a * (y3 - y4) - (y1 - y2) * b) / d};
  // The formula crosses endless lines, not segments, so a dented quadrilateral may give a point on
  // an extension. This test drops those outside the frame.
  return m.x >= cadre.left && m.x <= cadre.right && m.y >= cadre.top && m.y <= cadre.bottom;
}

// Four nodes need the preference, five are always accepted and six need a closed path. True
// implies that elements exists, which Paint_secante relies on.
bool secante_voulue(Tforme_dessin& f) {
  const std::int32_t n = f.elements ? f.elements->count() : 0;
  return (n == 4 && trec_pref.bool_tracer_le_centre_du_quadrilatere) || n == 5 || (n == 6 && f.is_fermer());
}

}  // namespace

// The marks are painted in numbered steps, later ones over earlier ones. The tangents precede the
// test of elements because they make their own.
void Tforme_dessin::Rozo_selection(HDC dc, Gdiplus::Graphics* g, float z, bool unused, bool pastille, bool frame) {
  if (!g || z == 0) return;
  try {
    Rozo_Tangent_de_bezier(g, z, 0);
    if (!elements) return;
    const std::int32_t n = elements->count();
    // Kept as a double so that H / 2 and H / 1.5 keep their fractions. Where a whole number is
    // wanted, the code converts back before dividing.
    const double H = demi_taille_point_controle;
    // 1. the centre of a quadrilateral
    Point2D m;
    if (trec_pref.bool_tracer_le_centre_du_quadrilatere && (n == 4 || n == 5 || (n == 6 && is_fermer())) &&
        croisement_des_diagonales(*elements, x, y, rect, m)) {
      Gdiplus::Pen vert(Gdiplus::Color(255, 0, 160, 0), 1.0f);
      for (const auto& [i, j] : {std::pair{0, 2}, std::pair{1, 3}}) {
        const TestNode* a = elements->noeud(i);
        const TestNode* b = elements->noeud(j);
        g->DrawLine(&vert, (x + a->x) / z, (y + a->y) / z, (x + b->x) / z, (y + b->y) / z);
      }
      Gdiplus::Pen cyan(couleur(0xFFFF00), 1.0f);
      const double cx = m.x / z, cy = m.y / z, r = H / 1.5;
      g->DrawEllipse(&cyan, Gdiplus::REAL(cx - r), Gdiplus::REAL(cy - r), Gdiplus::REAL(2 * r), Gdiplus::REAL(2 * r));
      g->DrawLine(&cyan, Gdiplus::REAL(cx - 2 * H), Gdiplus::REAL(cy), Gdiplus::REAL(cx + 2 * H), Gdiplus::REAL(cy));
      g->DrawLine(&cyan, Gdiplus::REAL(cx), Gdiplus::REAL(cy - 2 * H), Gdiplus::REAL(cx), Gdiplus::REAL(cy + 2 * H));
    }
    // 2. the style's marks
    if (n != 2 && !un_cercle_remplit()) {
      // A line takes the marks that follow its rotation, other shapes the rectangular ones.
      // Two-node paths and filled circles get neither.
      if (is_une_ligne())
        rozo_selection_en_rotation(*this, dc, g, z, unused, pastille, frame);
      else
        tforme_color::Rozo_selection(dc, g, z, unused, pastille, frame);
    }
    // 3, 4. spline samples, circle marks, or the texture marks
    if (is_avec_des_splines() && n < 24 && A()) {
      if (listtabpt && listtabpt->count() > 0)
        if (auto* t = dynamic_cast<o_tabpt*>(listtabpt->at(0)); t && t->Npt < 80) {
          Gdiplus::Pen pen(Gdiplus::Color(192, 255, 0, 0), 1.0f);
          // H is cut to an integer before the division, so H at 10 gives dots 2 wide.
          const double d = std::int32_t(H) / 4;
          // One sample in four is marked, and arrays of 80 points or more are left alone, which
          // limits the dots to 20. The samples are already absolute, so x and y are not added.
          for (std::int32_t i = 0; i < t->Npt; i += 4)
            g->DrawEllipse(&pen, Gdiplus::REAL(t->tab[i].x / z - d / 2), Gdiplus::REAL(t->tab[i].y / z - d / 2),
                           Gdiplus::REAL(d), Gdiplus::REAL(d));
        }
    } else if (is_un_disque() || is_un_cercle()) {
      if (A()) Rozo_Positionnement_rotation(g, z, 0x6075F9);
      if (B() && n >= 2) {
        const TestNode* p = elements->noeud(1);
        // Node 1 lies on the circle and is relative to the centre, so its length is the radius:
        // (3000, 4000) at z 10 gives 500 pixels.
        const double r = std::hypot(double(p->x), double(p->y)) / z;
        const double d = std::int32_t(H) / 4;
        Gdiplus::Pen pen(Gdiplus::Color(192, 255, 0, 0), 1.0f);
        // One dot every 10 degrees; the last, at 360, falls on the first.
        for (std::int32_t i = 0; i <= 36; ++i) {
          const double a = i * M_PI / 18;
          // The sine is subtracted because y grows downwards on the screen.
          const double cx = x / z + r * std::cos(a), cy = y / z - r * std::sin(a);
          g->DrawEllipse(&pen, Gdiplus::REAL(cx - d / 2), Gdiplus::REAL(cy - d / 2), Gdiplus::REAL(d), Gdiplus::REAL(d));
        }
      }
    } else {
      Rozo_select_texture(*this, g, z);
    }
    // 5. side discs, or the node handles
    if (pastille) {
      // The discs replace the node handles instead of joining them: a call shows one or the other.
      Gdiplus::SolidBrush vert(Gdiplus::Color(255, 0, 255, 0));
      Gdiplus::Pen bord(couleur(0x6075F9), 3.0f);
      const double l = rect.left / z, r = rect.right / z, t = rect.top / z, b = rect.bottom / z;
      const double mx = (l + r) / 2, my = (t + b) / 2;
      for (const auto& [cx, cy] : {std::pair{mx, t - 4 * H}, std::pair{mx, b + 2 * H}, std::pair{l - 3 * H, my},
                                   std::pair{r + 1.5 * H, my}}) {
        g->FillEllipse(&vert, Gdiplus::REAL(cx - H / 2), Gdiplus::REAL(cy - H / 2), Gdiplus::REAL(H), Gdiplus::REAL(H));
        g->DrawEllipse(&bord, Gdiplus::REAL(cx - H / 2), Gdiplus::REAL(cy - H / 2), Gdiplus::REAL(H), Gdiplus::REAL(H));
      }
    } else {
      elements->rozo_selection(dc, g, x, y, std::max(rect.right - rect.left, rect.bottom - rect.top), z, false);
    }
    // 6. the point of a single segment of a known equation
    TPoint e{0, 0};
    if (Point_de_l_equation(e)) {
      Gdiplus::SolidBrush orange(Gdiplus::Color(210, 255, 199, 49));
      const Gdiplus::REAL cx = Gdiplus::REAL(e.x / z), cy = Gdiplus::REAL(e.y / z), h = Gdiplus::REAL(H);
      if (C())
        g->FillEllipse(&orange, cx - h / 2, cy - h / 2, h, h);
      else
        g->FillRectangle(&orange, cx - h / 2, cy - h / 2, h, h);
    }
    // 7. segment middles
    if (D()) {
      // A two-node path has its own middle mark, and a lone point has none.
      if (n == 2) {
        Trectangle::Rozo_center_position(g, z);
        elements->Rozo_center_ligne(x, y, g, z);
      } else if (n >= 3) {
        elements->Rozo_center_position(x, y, g, z);
      }
    }
  } catch (...) {
    // A mark that cannot be drawn ends the marks; the shape itself is painted.
    Signaler_l_echec("Dessin des marques du chemin « " + std::string(name) + " »");
  }
}

// ---- GDI

void Tforme_dessin::_paint(HDC dc, TRect* clip) {
  // The order of the tests decides: a lone point first, then the ruler, then the point arrays, and
  // the plain nodes last. Coordinates go to GDI in document units, without a zoom factor.
  if (!elements) return;
  const std::int32_t n = elements->count();
  if (n == 1) {
    const TestNode* p = elements->noeud(0);
    // On a lone point epaisseur does not act as a width but selects a picture, once
    // style_point_seul has been found to be neither 1 nor 2. Values that match no picture give a
    // cross.
    const std::int32_t px = x + p->x, py = y + p->y, M = demi_taille_marqueur;
    Stylo s(dc, PS_SOLID, 1, couleur_pinceau);
    if (style_point_seul == 1) {
      const std::int32_t h = M / 2;
      const POINT carre[5] = {{px - h, py - h}, {px + h, py - h}, {px + h, py + h}, {px - h, py + h}, {px - h, py - h}};
      Polyline(dc, carre, 5);
    } else if (style_point_seul == 2) {
      const std::int32_t r = M / 2;
      Ellipse(dc, px - r, py - r, px + r, py + r);
    } else if (epaisseur == 11) {
      rozo_uncheck(dc, px - 5, py - 5, TRUE);
    } else if (epaisseur == 17) {
      rozo_check(dc, px - 5, py - 5, TRUE);
    } else if (epaisseur == 23) {
      rozo_radio_on(dc, px - 5, py - 5, false, false);
    } else if (epaisseur == 28 || epaisseur == 29) {
      rozo_radioff(dc, px - 5, py - 5, false);
    } else if (epaisseur == 34) {
      rozo_point_interrogation_blue(dc, px - 8, py - 12, false);
    } else if (epaisseur >= 40 && epaisseur <= 45) {
      rozo_puce(dc, px - 5, py - 5, false, couleur_pinceau);
    } else if (epaisseur == 51) {
      rozo_boule(dc, px - 10, py - 10);
    } else {
      const std::int32_t a = M / 2;
      MoveToEx(dc, px - a, py, nullptr);
      // LineTo leaves out its end pixel, so the extra one makes both arms equal: with a at 4 and
      // one unit per pixel, the stroke runs from px - 4 to px + 4.
      LineTo(dc, px + a + 1, py);
      MoveToEx(dc, px, py - a, nullptr);
      LineTo(dc, px, py + a + 1);
    }
    if (afficher_les_points_de_controles) elements->Print_le_nom_des_points(dc, x, y, zoom_fenetre);
    return;
  }
  // This comes before the point arrays, so a ruler is drawn from its two nodes even when arrays
  // exist.
  if (cotation.debut == 14 && n == 2) {
    paint_reglette(dc);
    return;
  }
  if (listtabpt) {
    tforme_tab::_paint(dc, clip);
    return;
  }
  // The second stroke goes down first so that the main one lies over it.
  if (avec_deuxieme_passage && epaisseur_seconde != 0) {
    Stylo s(dc, PS_SOLID, epaisseur_seconde, brush2.lbColor);
    elements->trace_les_lignes(dc, x, y, *this);
  }
  if (epaisseur != 0 || extremiter_circulaire || with_regular_circle_on_the_rozo) {
    const bool motif = rec_motif_plume.activer && elements->Paint_motif_de_la_plume(dc, x, y, epaisseur, rec_motif_plume);
    if (!motif) elements->trace_les_lignes(dc, x, y, *this);
  }
}

// The axis runs from the shape's origin to node 1. The body, a band along it, is painted first and
// the graduations are laid over it. Painting also rewrites the shape's rect.
void Tforme_dessin::paint_reglette(HDC dc) {
  const TestNode* b = elements ? elements->noeud(1) : nullptr;
  if (!b) return;
  const double ax = x, ay = y, bx = x + b->x, by = y + b->y;
  const std::int32_t L = rnd(std::hypot(bx - ax, by - ay));
  const double theta = angle_radian(x, y, x + b->x, y + b->y);
  // Half the width of the body, by integer division: a length of 2000 gives 50 on each side of the
  // axis. Below 40 it is 0 and the body shrinks to a line.
  const std::int32_t w = L / 40;
  // u: unit normal at theta + 90 degrees, y counted upwards
  const double ux = std::cos(theta + M_PI / 2), uy = -std::sin(theta + M_PI / 2);
  const double tx = std::cos(theta), ty = -std::sin(theta);
  const POINT corps[5] = {{rnd(ax + w * ux), rnd(ay + w * uy)},
                          {rnd(bx + w * ux), rnd(by + w * uy)},
                          {rnd(bx - w * ux), rnd(by - w * uy)},
                          {rnd(ax - w * ux), rnd(ay - w * uy)},
                          {rnd(ax + w * ux), rnd(ay + w * uy)}};
  {
    Stylo s(dc, PS_SOLID, 1, couleur_pinceau);
    Polyline(dc, corps, 5);
  }
  // The bounds restart from the first corner and grow over the others, so they enclose the turned
  // body and not just its axis.
  rect = TRect{corps[0].x, corps[0].y, corps[0].x, corps[0].y};
  for (const POINT& p : corps) {
    rect.left = std::min<std::int32_t>(rect.left, p.x);
    rect.top = std::min<std::int32_t>(rect.top, p.y);
    rect.right = std::max<std::int32_t>(rect.right, p.x);
    rect.bottom = std::max<std::int32_t>(rect.bottom, p.y);
  }
  const bool pouces = unite_affichage == TCorrd_Pouce;
  const auto ticks = graduations_de_reglette(L, pouces);
  // Short ticks only when the first two lie more than 2.5 pixels apart.
  bool fins_visibles = true;
  if (ticks.size() >= 2) {
    POINT p[2] = {{rnd(ax), rnd(ay)}, {rnd(ax + ticks[1].distance * tx), rnd(ay + ticks[1].distance * ty)}};
    // The threshold is in pixels while the graduations are in document units, so the first gap is
    // measured after the device context's own mapping. With a single graduation there is no gap to
    // measure and the flag stays true.
    LPtoDP(dc, p, 2);
    fins_visibles = std::hypot(double(p[1].x - p[0].x), double(p[1].y - p[0].y)) > 2.5;
  }
  for (const Graduation_de_reglette& t : ticks) {
    const double cx = ax + t.distance * tx, cy = ay + t.distance * ty;
    const COLORREF c = t.valeur == 10 ? RGB(255, 0, 0) : t.valeur == 3 ? RGB(0, 0, 255) : RGB(128, 128, 128);
    Stylo s(dc, PS_SOLID, 1, c);
    // Main graduations cross the whole body; the others start at both edges and leave the middle
    // free.
    if (t.valeur == 10) {
      MoveToEx(dc, rnd(cx + w * ux), rnd(cy + w * uy), nullptr);
      LineTo(dc, rnd(cx - w * ux), rnd(cy - w * uy));
    } else if (fins_visibles || t.valeur == 3) {
      // The rank divides the half width, so a higher rank gives a shorter stroke: with w at 60,
      // rank 2 runs 30 inwards from each edge and rank 3 runs 20.
      const double l = double(w) / t.valeur;
      MoveToEx(dc, rnd(cx + w * ux), rnd(cy + w * uy), nullptr);
      LineTo(dc, rnd(cx + (w - l) * ux), rnd(cy + (w - l) * uy));
      MoveToEx(dc, rnd(cx - w * ux), rnd(cy - w * uy), nullptr);
      LineTo(dc, rnd(cx - (w - l) * ux), rnd(cy - (w - l) * uy));
    }
  }
}

// The GDI counterpart of Rozo_Tangent_de_bezier, with the same limit of 256 nodes, but in document
// units because no zoom is applied here.
void Tforme_dessin::Paint_tangente(HDC dc) {
  if (!avec_des_tangentes() || elements->count() > 256) return;
  const COLORREF c = cotation.couleur_de_la_tangente;
  const std::int32_t H = demi_taille_point_controle;
  // The width must stay 1: CreatePen draws dashed styles solid for wider pens.
  Stylo s(dc, cotation.boolean_tangente_tiretet ? PS_DASH : PS_SOLID, 1, c);
  for (const Tangente& t : tangentes(*elements, x, y)) {
    TPoint b = t.controle;
    if (cotation.boolean_tangente_rondes) {
      // This pen lives only within the block. Its destructor selects the tangent pen again before
      // the line below is drawn.
      Stylo r(dc, PS_SOLID, 1, couleur_inverse(c));
      // The hollow brush keeps Ellipse from filling the ring and covering what lies under it.
      HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_BRUSH));
      Ellipse(dc, b.x - H, b.y - H, b.x + H, b.y + H);
      SelectObject(dc, old);
    }
    // The ring above marks the control point itself, so the end is moved to the middle only after
    // it.
    if (cotation.boolean_tangente_demi_distance) b = {(t.ancre.x + b.x) / 2, (t.ancre.y + b.y) / 2};
    MoveToEx(dc, t.ancre.x, t.ancre.y, nullptr);
    LineTo(dc, b.x, b.y);
  }
}

void Tforme_dessin::Paint_secante(HDC dc) {
  try {
    Point2D m;
    // The order is needed: secante_voulue is what establishes that elements may be dereferenced.
    // The crossing must also fall within rect.
    if (!secante_voulue(*this) || !croisement_des_diagonales(*elements, x, y, rect, m)) return;
    const std::int32_t H = demi_taille_point_controle;
    {
      // The inner block ends this pen before the cyan one is selected. Its width of 1 is what lets
      // the dotted style show.
      Stylo s(dc, create_gdi_handles ? PS_SOLID : PS_DOT, 1, RGB(0, 160, 0));
      for (const auto& [i, j] : {std::pair{0, 2}, std::pair{1, 3}}) {
        const TestNode* a = elements->noeud(i);
        const TestNode* b = elements->noeud(j);
        MoveToEx(dc, x + a->x, y + a->y, nullptr);
        LineTo(dc, x + b->x, y + b->y);
      }
    }
    Stylo s(dc, PS_SOLID, 1, 0xFFFF00);
    HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const std::int32_t cx = rnd(m.x), cy = rnd(m.y), r = rnd(H / 1.5);
    Ellipse(dc, cx - r, cy - r, cx + r, cy + r);
    SelectObject(dc, old);
    MoveToEx(dc, cx - 2 * H, cy, nullptr);
    LineTo(dc, cx + 2 * H, cy);
    MoveToEx(dc, cx, cy - 2 * H, nullptr);
    LineTo(dc, cx, cy + 2 * H);
  } catch (...) {
    // The marks are a help to the eye; a failure leaves them out.
    Signaler_l_echec("Dessin des marques du chemin « " + std::string(name) + " »");
  }
}

// Tangents and diagonals are shown for every tool, and the tool then decides on the handles.
// During a deformation the base marks are added first.
void Tforme_dessin::Paint_selection(HDC dc, enum_outils tool, bool frame) {
  Paint_tangente(dc);
  Paint_secante(dc);
  if (is_deformation(is_def_paint)) TForme::Paint_selection(dc, tool, frame);
  // The longer side of the bounds is handed to the node painter along with the origin.
  const std::int32_t taille = std::max(rect.right - rect.left, rect.bottom - rect.top);
  switch (std::int32_t(tool)) {
    case 2: {
      const std::int32_t H = demi_taille_point_controle;
      Stylo s(dc, PS_SOLID, 3, 0x6075F9);
      HBRUSH vert = CreateSolidBrush(RGB(0, 255, 0));
      HGDIOBJ old = SelectObject(dc, vert);
      const std::int32_t mx = (rect.left + rect.right) / 2, my = (rect.top + rect.bottom) / 2;
      // Three discs only, with none above the shape. Here H is the radius, whereas the GDI+ discs
      // have H as their diameter.
      for (const auto& [cx, cy] : {std::pair{mx, rect.bottom + 2 * H}, std::pair{rect.left - 3 * H, my},
                                   std::pair{rect.right + 3 * H, my}})
        Ellipse(dc, cx - H, cy - H, cx + H, cy + H);
      // The brush is deselected before it is deleted, as GDI requires.
      SelectObject(dc, old);
      DeleteObject(vert);
      if (elements && elements->count() > 2) {
        TForme::Paint_selection(dc, tool, frame);
        // The corner handle of a rounded rectangle, as the GDI+ marks show
        // it: an orange square of the handle size.
        TPoint e{0, 0};
        if (Point_de_l_equation(e)) {
          HBRUSH orange = CreateSolidBrush(RGB(255, 199, 49));
          // FillRect leaves out the right and bottom edges, and adding H to the halved start keeps
          // the side exact for odd sizes: 7 runs from -3 to +4.
          const RECT carre{e.x - H / 2, e.y - H / 2, e.x - H / 2 + H, e.y - H / 2 + H};
          FillRect(dc, &carre, orange);
          DeleteObject(orange);
        }
      }
      if (!trec_pref.afficher_index && elements) elements->Paint(dc, x, y, -1, taille);
      break;
    }
    case 4:
    case 7:
    case 8:
    case 15:
      // These tools show the node handles alone, without the frame marks of the base class.
      if (elements) elements->Paint(dc, x, y, -1, taille);
      break;
    // The frame is forced on here, whatever the caller passed.
    default: TForme::Paint_selection(dc, tool, true);
  }
}

// PATINVERT combines the brush with what is on the screen by exclusive or, so a second identical
// call erases the squares. That holds only if rect, the zoom, the preference and the brush are
// unchanged between the two.
void Tforme_dessin::paint_coin(HDC dc) {
  // A zoom of 0 counts as 1, which avoids a division by zero.
  const double z = zoom_fenetre != 0 ? zoom_fenetre : 1.0;
  // The rounding comes before the factor 4, so the side is always a multiple of 4: a size of 4 at
  // zoom 1 gives 29.84, then 30, then 120.
  const std::int32_t c = 4 * rnd(trec_pref.edit_taille_point_controle * 7.46 / z);
  for (const auto& [l, t] : {std::pair{rect.left - c, rect.top}, std::pair{rect.left - c, rect.bottom},
                             std::pair{rect.right, rect.top}, std::pair{rect.right, rect.bottom}})
    PatBlt(dc, l, t, c, c, PATINVERT);
}

// The drag outline leaves a dimension's text out: it would follow the
// pointer as a block of text over the drawing.
void Tforme_dessin::paint_deplacement(HDC dc) {
  // There is a text to hide only with a mark at one end, other than the ruler, and bool_check_cote
  // on. Otherwise the outline is painted without touching the switch.
  const bool texte = (cotation.debut != 0 || cotation.fin != 0) && cotation.debut != 14 && cotation.bool_check_cote;
  if (!texte) {
    tforme_tab::paint_deplacement(dc);
    return;
  }
  // The switch is global, so the former value is kept and put back on both ways out. Left at 0
  // after an exception, it would hide the texts of later paintings too.
  const std::uint8_t avant = Afficher_les_textes_de_cotation;
  Afficher_les_textes_de_cotation = 0;
  try {
    tforme_tab::paint_deplacement(dc);
  } catch (...) {
    Afficher_les_textes_de_cotation = avant;
    throw;
  }
  Afficher_les_textes_de_cotation = avant;
}

void Tforme_dessin::plot(HDC dc) {
  Trectangle::plot(dc);
  if (elements) elements->Afficher_les_points_de_tous(dc, x, y);
}

// As with the body, the point arrays take precedence over the nodes, and a shape with neither
// paints nothing.
void Tforme_dessin::paint_relief(HDC dc, TRect* r) {
  if (listtabpt)
    tforme_tab::paint_relief(dc, r);
  else if (elements)
    elements->trace_relief(dc, x, y, rec_relief, rect_relief);
}

// Follows the same choice as paint_relief, with a reference device context passed along.
void Tforme_dessin::paint_meta_relief(HDC dc, HDC reference, TRect* r) {
  if (listtabpt)
    tforme_tab::paint_meta_relief(dc, reference, r);
  else if (elements)
    elements->trace_meta_relief(dc, reference, x, y, rec_relief, rect_relief);
}

// ---- the point of a known equation, brackets

// The point that the recognition before a Bézier conversion reports: the
// handle of a rounded rectangle, on its left side at the corner radius
// below the top, which the arrow tool drags to change the radius.
bool Tforme_dessin::Point_de_l_equation(TPoint& p) const {
  // The coordinates go through locals, so p keeps its value when no such point is found.
  std::int32_t px = 0, py = 0;
  if (!test_si_reactarond(px, py)) return false;
  p = TPoint{px, py};
  return true;
}

// Replaces the nodes of the shape with a bracket built from its first point array. The early
// returns come before the shape is altered, so false means it is as it was.
bool Tforme_dessin::Dessiner_des_crochets(std::int32_t genre) {
  if (listtabpt == nullptr || listtabpt->count() == 0) return false;
  auto* t = dynamic_cast<o_tabpt*>(listtabpt->at_tab(0));
  if (t == nullptr || t->tab == nullptr || t->Npt <= 0) return false;
  // The points are absolute and the rebuilt nodes relative to the first
  // one: that point becomes the origin.
  const T2DPOINT o = t->tab[0];
  // The nodes are built in a separate list and moved in only once it is known not to be empty.
  auto nouvelle = std::make_unique<elementlist>();
  listtabpt->Dessiner_des_crochets(nouvelle.get(), TD_Transform(genre));
  if (nouvelle->count() == 0) return false;
  elements = std::move(nouvelle);
  // The conversion drops the fraction rather than rounding: 12.9 becomes 12.
  x = std::int32_t(o.x);
  y = std::int32_t(o.y);
  // The recomputation needs the new nodes and the new origin together, so it follows both.
  calcul();
  return true;
}
