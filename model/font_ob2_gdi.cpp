// The GDI painters of a path: the stroke of its straight segments with the
// dash styles and ring ends, the pen motif, and the selection overlays
// (markers, numbers, chevrons) with their invalidation. The device context
// is mapped in twips; P = (ox + x, oy + y) is a node's document position.

#include <algorithm>  // find_if
#include <cmath>      // cos, sin, hypot
#include <memory>
#include <string>
#include <vector>

#include "model/courbe_de_tons_state.h"  // peinture_courbe_de_tons
#include "model/u_relief.h"               // t_col_4coins
#include "foundation/hls_rvb.h"           // hls_to_tcolorref
#include "foundation/marqueurs.h"         // demi_taille_marqueur
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "foundation/utile.h"             // angle_radian
#include "foundation/wutil.h"             // inttopchar
#include "foundation/wutil_fonts.h"       // Get_MakeDefaultFont
#include "model/de_doted.h"
#include "model/inkscape_stream.h"  // TInkscapeStream
#include "model/font_ob2.h"
#include "model/tforme_color.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"  // InvalidateRect
#include "model/disque_window_base_globals.h"  // liste_des_noms_de_points
#include "model/noms_des_points_state.h"       // the point-name font
#include "foundation/trec_pref.h"  // trec_pref

namespace {


bool est_poly(const TestNode* n) { return dynamic_cast<const polyNode*>(n) != nullptr; }
bool est_depart(const TestNode* n) { return dynamic_cast<const pointNode*>(n) != nullptr; }

// A pen and a brush selected for one drawing step, put back and deleted.
class Selection_gdi {
 public:
  // Takes ownership of the pen and brush, which are usually created in the call itself. A null one
  // leaves the context's current object in use.
  Selection_gdi(HDC dc, HPEN pen, HBRUSH brush) : dc_(dc), pen_(pen), brush_(brush) {
    if (pen_) old_pen_ = SelectObject(dc_, pen_);
    if (brush_) old_brush_ = SelectObject(dc_, brush_);
  }
  // The old objects go back first, because GDI does not delete an object while it is selected in a
  // context.
  ~Selection_gdi() {
    if (pen_) {
      SelectObject(dc_, old_pen_);
      DeleteObject(pen_);
    }
    if (brush_) {
      SelectObject(dc_, old_brush_);
      DeleteObject(brush_);
    }
  }
  // A copy would restore and delete the same pen and brush a second time.
  Selection_gdi(const Selection_gdi&) = delete;
  Selection_gdi& operator=(const Selection_gdi&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HBRUSH brush_;
  HGDIOBJ old_pen_ = nullptr, old_brush_ = nullptr;
};

// One two-coloured chevron one fifteenth of `size` along Q -> P2.
void chevron_gdi(HDC dc, TPoint q, TPoint p2, std::int32_t size) {
  // Angles turn counter-clockwise while y grows downward, hence the minus before each sine below.
  const double c = angle_radian(q.x, q.y, p2.x, p2.y);
  // For q at (0, 0), size 600 and a line pointing right: m is (40, 0), the tip a is (90, 0), and
  // the two rear corners b1 and b2 are (25, -26) and (25, 26). Each half of the arrow is the
  // triangle of m, a and one rear corner.
  const TPoint m{rnd(q.x + size * std::cos(c) / 15), rnd(q.y - size * std::sin(c) / 15)};
  const double r = size / 20.0;
  const TPoint a{m.x + rnd(size * std::cos(c) / 12), m.y - rnd(size * std::sin(c) / 12)};
  const double cote = 2 * M_PI / 3;
  const TPoint b1{m.x + rnd(r * std::cos(c + cote)), m.y - rnd(r * std::sin(c + cote))};
  const TPoint b2{m.x + rnd(r * std::cos(c - cote)), m.y - rnd(r * std::sin(c - cote))};
  for (const auto& [b, couleur] : {std::pair{b1, RGB(0, 255, 255)}, std::pair{b2, RGB(0, 0, 255)}}) {
    // Both objects live for one turn of the loop: the destructor frees them after Polygon, before
    // the second half creates its own.
    Selection_gdi s(dc, CreatePen(PS_SOLID, 1, RGB(255, 0, 0)), CreateSolidBrush(couleur));
    const POINT tri[3] = {{m.x, m.y}, {b.x, b.y}, {a.x, a.y}};
    Polygon(dc, tri, 3);
  }
}

// One node of the chevron walk: a move node starts it at P; any other node
// after a start draws the chevron of Q -> P, then P becomes Q.
void Pour_ce_node(HDC dc, const TestNode* n, TPoint p, std::int32_t size, bool& commence, TPoint& q) {
  // A later move node restarts the walk at its own place, so no chevron spans the gap between two
  // rings. Nodes before the first move, and nodes lying exactly on q, draw nothing.
  if (est_depart(n)) {
    commence = true;
    q = p;
  } else if (commence && !(p.x == q.x && p.y == q.y)) {
    chevron_gdi(dc, q, p, size);
    q = p;
  }
}

}  // namespace

// Gives one number per distinct position, counted from 1. The walk goes backward, so among
// coincident nodes the one with the highest index keeps the place. For nodes A, B, C, A the list
// becomes A, C, B, and the result is 1 for B, 2 for C and 3 for A.
std::vector<Numero_de_noeud> numeros_gdi(const elementlist& path, std::int32_t ox, std::int32_t oy) {
  std::vector<TPoint> l;
  for (std::int32_t i = path.count() - 1; i >= 0; --i) {
    const TestNode* n = path.noeud(i);
    if (!n || est_poly(n)) continue;
    const TPoint p{ox + n->x, oy + n->y};
    if (std::find_if(l.begin(), l.end(), [&](const TPoint& e) { return e.x == p.x && e.y == p.y; }) == l.end())
      l.push_back(p);
  }
  const std::int32_t count = std::int32_t(l.size());
  std::vector<Numero_de_noeud> out;
  // The list runs from the path's end to its start; reading it backward gives rising numbers in
  // path order.
  for (std::int32_t j = count - 1; j >= 0; --j) out.push_back({count - j, l[std::size_t(j)]});
  return out;
}

void elementlist::Paint(HDC dc, std::int32_t ox, std::int32_t oy, std::int32_t mode, std::int32_t size) {
  if (!trec_pref.Afficher_les_point_de_controle || !dc) return;
  // 1. markers, every node, coincident ones once with the option on
  std::vector<TPoint> marques;
  // Going backward paints the earlier nodes last, hence on top where markers overlap. With the
  // option on, the highest index of a coincident group is the one painted.
  for (std::int32_t i = count() - 1; i >= 0; --i) {
    TestNode* n = noeud(i);
    if (!n || est_poly(n)) continue;
    const bool sauter = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
    // Node offsets are compared without ox and oy, which are the same for the whole path.
    if (sauter && std::any_of(marques.begin(), marques.end(), [&](const TPoint& p) { return p.x == n->x && p.y == n->y; }))
      continue;
    n->paint(dc, ox, oy, mode);
    if (sauter) marques.push_back({n->x, n->y});
  }
  // 2. numbers
  if (trec_pref.afficher_index) {
    const auto numeros = numeros_gdi(*this, ox, oy);
    std::vector<COLORREF> couleurs;
    for (std::int32_t i = count() - 1; i >= 0; --i) {
      const TestNode* n = noeud(i);
      if (n && !est_poly(n)) couleurs.push_back(const_cast<TestNode*>(n)->get_color());
    }
    const std::int32_t T = demi_taille_marqueur;
    // Ten labels or more shrink the digits of all of them, not just of the two-digit ones: with T
    // at 50 the height goes from 130 to 100.
    const bool big = numeros.size() >= 10;
    HFONT font = Get_MakeDefaultFont(big ? rnd(2 * T) : rnd(2.6 * T));
    HGDIOBJ old = SelectObject(dc, font);
    // Otherwise each digit would be drawn on a filled box that hides its marker.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    for (const auto& e : numeros) {
      if (trec_pref.Pt_Ctrl_couleur) {
        // The colour of the node kept at that position.
        COLORREF kind = 0;
        // Searching from the end finds the same node that numeros_gdi kept, so the digit colour
        // matches the right marker when several nodes share the place.
        for (std::int32_t i = count() - 1; i >= 0; --i) {
          TestNode* n = noeud(i);
          if (n && !est_poly(n) && ox + n->x == e.position.x && oy + n->y == e.position.y) {
            kind = n->get_color();
            break;
          }
        }
        // White digits would hardly show on a yellow marker, so that one colour gets red.
        SetTextColor(dc, kind == RGB(255, 255, 0) ? RGB(255, 0, 0) : RGB(255, 255, 255));
      }
      // Large enough for any 32-bit integer: 11 characters at most and the final zero.
      char texte[16];
      inttopchar(e.numero, texte);
      std::int32_t x, y;
      const std::int32_t X = e.position.x, Y = e.position.y;
      // While a tone curve is painted the label goes to the opposite side of the marker in y,
      // starting 1.2 T beyond the node.
      if (peinture_courbe_de_tons) {
        x = X - T + rnd(0.4 * T);
        y = Y + T + rnd(0.2 * T);
      } else if (big) {
        // Two digits need more room, so they start nearer the left edge of the marker: with T at
        // 50, 5 units in from it instead of 25.
        x = X - T + (e.numero >= 10 ? rnd(0.1 * T) : rnd(0.5 * T));
        y = Y - T;
      } else {
        x = X - T + rnd(0.4 * T);
        y = Y - T - rnd(0.2 * T);
      }
      TextOutA(dc, x, y, texte, std::int32_t(std::string(texte).size()));
    }
    // The font must leave the context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(font);
  }
  // 3. chevrons
  if (trec_pref.direction_des_vecteurs) {
    bool commence = false;
    TPoint q{};
    // This walk must go forward, as a chevron points from the previous node to the current one;
    // commence and q carry that state from node to node. Close nodes are passed over, so a closing
    // edge gets no chevron.
    for (std::int32_t i = 0; i < count(); ++i) {
      const TestNode* n = noeud(i);
      if (!n || est_poly(n)) continue;
      Pour_ce_node(dc, n, TPoint{ox + n->x, oy + n->y}, size, commence, q);
    }
  }
}

void elementlist::Unpaint(HWND window, HDC dc, std::int32_t ox, std::int32_t oy) {
  auto for_unpaint = [&](TestNode* n) { n->unpaint(window, dc, ox, oy); };
  // Each node invalidates its own marker; the chevrons, which belong to segments, are handled
  // separately below.
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* n = noeud(i)) for_unpaint(n);
  if (!trec_pref.direction_des_vecteurs) return;
  bool commence = false;
  TPoint q{};
  // The first chevron after each move node.
  auto for_erase_lineto = [&](const TestNode* n) {
    const TPoint p{ox + n->x, oy + n->y};
    if (est_depart(n)) {
      commence = true;
      q = p;
    } else if (commence && !(p.x == q.x && p.y == q.y)) {
      // The box is sized from the segment: one 1000 units long gives d = 200, a point m 200 units
      // from q, and two more points 200 units from m, turned 135 degrees to either side.
      const double d = std::hypot(double(p.x - q.x), double(p.y - q.y)) / 5;
      const double c = angle_radian(q.x, q.y, p.x, p.y);
      const TPoint m{rnd(q.x + d * std::cos(c)), rnd(q.y - d * std::sin(c))};
      const double a1 = c + 3 * M_PI / 4, a2 = c - 3 * M_PI / 4;
      POINT pts[3] = {{m.x, m.y},
                      {rnd(m.x + d * std::cos(a1)), rnd(m.y - d * std::sin(a1))},
                      {rnd(m.x + d * std::cos(a2)), rnd(m.y - d * std::sin(a2))}};
      // InvalidateRect expects client pixels, whereas nodes are in logical units. The box is taken
      // after the conversion, because a mapping may reverse an axis and so swap the smallest and
      // largest values.
      LPtoDP(dc, pts, 3);
      RECT r{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
      for (const POINT& pt : pts) {
        r.left = std::min<LONG>(r.left, pt.x);
        r.top = std::min<LONG>(r.top, pt.y);
        r.right = std::max<LONG>(r.right, pt.x);
        r.bottom = std::max<LONG>(r.bottom, pt.y);
      }
      // The right and bottom edges of a RECT are excluded, so one more pixel is needed to cover
      // the outermost points.
      r.right += 1;
      r.bottom += 1;
      InvalidateRect(window, &r, TRUE);
      // Ends the walk until the next move node sets commence again.
      commence = false;
    }
  };
  for (std::int32_t i = 0; i < count(); ++i)
    if (const TestNode* n = noeud(i)) for_erase_lineto(n);
}

void elementlist::trace_les_lignes(HDC dc, std::int32_t ox, std::int32_t oy, const tforme_color& forme) {
  const std::int32_t style = forme.style_line;
  // These styles are drawn with the pen already selected in dc; the caller must have chosen it,
  // since only the white core below makes its own.
  if ((style >= 0 && style <= 4) || style == 6) {
    auto polyligne = [&] {
      // The line starts at the shape's position in place of node 0, which is taken to lie at
      // offset (0, 0); the loops below start at 1 for the same reason.
      MoveToEx(dc, ox, oy, nullptr);
      for (std::int32_t i = 1; i < count(); ++i)
        if (const TestNode* n = noeud(i)) LineTo(dc, ox + n->x, oy + n->y);
    };
    polyligne();
    // A double line is obtained by covering the middle of the first one: a stroke 40 wide gets a
    // white core of 20, leaving 10 of colour on each side.
    if (style == 6) {
      Selection_gdi s(dc, CreatePen(PS_SOLID, forme.epaisseur / 2, RGB(255, 255, 255)), nullptr);
      polyligne();
    }
  } else if (style >= 101 && style <= 104) {
    std::vector<T2DPOINT> pts;
    pts.reserve(std::size_t(count()) + 1);
    pts.push_back({ox, oy});
    for (std::int32_t i = 1; i < count(); ++i)
      if (const TestNode* n = noeud(i)) pts.push_back({ox + n->x, oy + n->y});
    const auto painter = style == 101   ? rozo_dot_line
                         : style == 102 ? rozo_dash_line
                         : style == 103 ? rozo_dashdot_line
                                        : rozo_dashdash_line;
    // These painters serve both GDI and GDI+: here the graphics object is null and the scale is 1,
    // as the context already maps twips.
    painter(dc, nullptr, pts.data(), std::int32_t(pts.size()), forme.couleur_pinceau, forme.epaisseur, forme.transparent,
            1.0f);
  } else if (style == 105 || style == 106) {
    // The square wave over the nodes (GDI draws 106 as 105; 107 has no GDI form).
    std::vector<T2DPOINT> pts;
    pts.push_back({ox, oy});
    for (std::int32_t i = 1; i < count(); ++i)
      if (const TestNode* n = noeud(i)) pts.push_back({ox + n->x, oy + n->y});
    paint_square(dc, pts.data(), std::int32_t(pts.size()), forme.couleur_pinceau, forme.epaisseur, forme.transparent);
  }
  // ring ends
  if (forme.extremiter_circulaire) {
    const std::int32_t r = _10mm_to_log_pouce(forme.valeur_numerique_du_dessin_du_rayon);
    for (std::int32_t i = 0; i < count(); ++i) {
      const TestNode* n = noeud(i);
      if (!n) continue;
      const TPoint p{ox + n->x, oy + n->y};
      // Circles one unit apart go from the outside in. Ellipse also fills with the context's
      // current brush, so the reverse order could cover the smaller circles. A radius of 0 skips
      // the loop, and with it the division by r.
      for (std::int32_t b = r; b >= 1; --b) {
        COLORREF c = forme.couleur_pinceau;
        // The hue turns with the radius: for r = 90, the circle at 45 has hue 180 and the
        // outermost one 360.
        if (forme.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel) hls_to_tcolorref(360.0 * b / r, 0.5, 1, c);
        Selection_gdi s(dc, CreatePen(PS_SOLID, 1, c), nullptr);
        Ellipse(dc, p.x - b, p.y - b, p.x + b, p.y + b);
      }
    }
  }
}

bool elementlist::Paint_motif_de_la_plume(HDC dc, std::int32_t dx, std::int32_t dy, std::int32_t largeur,
                                          const TRec_tansfert_Motif_plume& motif) const {
  if (count() < 2) return false;
  // position and index are declared outside the loop and handed to every segment, so the motif can
  // run on round a corner instead of starting afresh at each node.
  double position = 0;
  std::int32_t index = 0;
  bool dessine = false;
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* a = noeud(i - 1);
    const TestNode* b = noeud(i);
    if (!a || !b) continue;
    // The |= still evaluates its right side once dessine is true, so every segment is painted; the
    // result says whether at least one call drew.
    dessine |= paint_ligne_with_dash_style(dc, dx + a->x, dy + a->y, dx + b->x, dy + b->y, largeur, motif, position,
                                           index);
  }
  return dessine;
}

void elementlist::Diagonales_des_points(HDC dc, std::int32_t dx, std::int32_t dy) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* n = noeud(i); n && !est_poly(n)) n->diagonale(dc, dx, dy);
}

namespace {

// The relief facets of the segments: C the frame's centre, V the vanishing
// point beyond its top-left corner toward the relief angle.
std::unique_ptr<t_col_4coins> facettes_du_chemin(const elementlist& e, HDC dc, std::int32_t dx, std::int32_t dy,
                                                 const Trec_Relief& relief, const TRect& cadre) {
  const TPoint c{(cadre.left + cadre.right) / 2, (cadre.top + cadre.bottom) / 2};
  const double a = relief.angle * M_PI / 180;
  // The distance is half the frame's diagonal plus the relief length, so V lies outside the frame
  // for a positive length. A 600 x 800 frame with a length of 100 gives 500 + 100 = 600, and at 90
  // degrees V is 600 above the centre.
  const double L = std::hypot(double(c.x - cadre.left), double(c.y - cadre.top)) + relief.longeur;
  const TPoint v{rnd(c.x + std::cos(a) * L), rnd(c.y - std::sin(a) * L)};
  auto col = std::make_unique<t_col_4coins>(c, v, double(relief.angle), double(relief.longeur));
  // The first node only sets the starting point: n nodes give n - 1 facets, and a path with fewer
  // than two gives an empty set.
  bool precedent = false;
  TPoint p{};
  for (std::int32_t i = 0; i < e.count(); ++i) {
    const TestNode* n = e.noeud(i);
    if (!n) continue;
    const TPoint q{dx + n->x, dy + n->y};
    if (precedent) col->ajoute_deux_point(dc, p, q);
    p = q;
    precedent = true;
  }
  return col;
}

}  // namespace

void elementlist::trace_relief(HDC dc, std::int32_t dx, std::int32_t dy, const Trec_Relief& relief,
                               const TRect& cadre) const {
  // The facets are rebuilt for each paint and freed at the end of this statement. The table
  // col_relief is passed only when the multiple colour option is on; otherwise paint receives null
  // and has just relief.color.
  facettes_du_chemin(*this, dc, dx, dy, relief, cadre)
      ->paint(dc, relief.color, relief.lumiere, relief.minimum, relief.decalage_lumiere,
              relief.check_multiple_color_relief ? relief.col_relief : nullptr, relief.Check_relief_HLS != 0, relief.Check_relief_Exp != 0, relief.check_qui_sestompe != 0);
}

void elementlist::Save_inkscape_trace_relief(TInkscapeStream* s, std::int32_t dx, std::int32_t dy,
                                             const Trec_Relief& relief, const TRect& cadre) const {
  if (!s) return;
  // Building the facets takes a device context, which an SVG export does not have, so the screen's
  // is borrowed.
  HDC ecran = GetDC(nullptr);
  auto facettes = facettes_du_chemin(*this, ecran, dx, dy, relief, cadre);
  // Each GetDC needs its ReleaseDC. The facets outlive the context here, so writing them must not
  // depend on it.
  ReleaseDC(nullptr, ecran);
  facettes->Save_SVG_Relief(s, relief.color, relief.lumiere, relief.minimum);
}

void elementlist::trace_meta_relief(HDC dc, HDC reference, std::int32_t dx, std::int32_t dy,
                                    const Trec_Relief& relief, const TRect& cadre) const {
  facettes_du_chemin(*this, dc, dx, dy, relief, cadre)
      ->paint_meta(dc, reference, relief.color, relief.lumiere, relief.minimum);
}

namespace {

// The point-name font at `height`, from the drawing window's settings.
HFONT police_des_noms(std::int32_t height) {
  // Weight 800 is bold and 400 is normal. The caller owns the font and must delete it after taking
  // it out of any context.
  return CreateFontA(height, 0, 0, 0, gras_nom_des_points ? 800 : 400, italique_nom_des_points,
                     souligne_nom_des_points, barre_nom_des_points, 0, 0, 0, 0, 0, police_nom_des_points.c_str());
}

// Whether the name of the node at p is to be written: nobody wrote one
// there during this paint. The position is then recorded.
bool premier_nom_ici(TPoint p) {
  // Asking has an effect: a true answer records the position, so call it only when the name will
  // really be written. The list is shared by both name painters and they never empty it; whoever
  // begins a paint must supply a fresh one, or names already written stay hidden.
  if (!liste_des_noms_de_points) return false;
  for (const TPoint& q : *liste_des_noms_de_points)
    if (q.x == p.x && q.y == p.y) return false;
  liste_des_noms_de_points->push_back(p);
  return true;
}

}  // namespace

void elementlist::Print_le_nom_des_points(HDC dc, std::int32_t dx, std::int32_t dy, double /*scale*/) {
  if (!liste_des_noms_de_points || !dc) return;
  HFONT font = police_des_noms(10 * taille_nom_des_points);
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  for (std::int32_t i = 0; i < count(); ++i) {
    TestNode* n = noeud(i);
    // Unnamed nodes are dropped before premier_nom_ici is asked; otherwise they would take the
    // place of a named node at the same position.
    if (!n || est_poly(n) || n->relational_name[0] == 0) continue;
    const TPoint p{dx + n->x, dy + n->y};
    if (!premier_nom_ici(p)) continue;
    SetTextColor(dc, n->get_color());
    TextOutA(dc, p.x, p.y, n->relational_name, std::int32_t(std::string(n->relational_name).size()));
  }
  SelectObject(dc, old);
  DeleteObject(font);
}

void elementlist::Afficher_le_nom_des_points(HDC dc, Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy,
                                             double scale) {
  if (!liste_des_noms_de_points || !g || !dc || scale == 0) return;
  // Positions are divided by the scale, so the height is too: size 12 at scale 15 gives 120 / 15 =
  // 8. The minimum of 1 matters because CreateFont reads a height of 0 as a request for its
  // default size, and a far zoom would suddenly show large names.
  HFONT hfont = police_des_noms(std::max<std::int32_t>(1, rnd(10 * taille_nom_des_points / scale)));
  {
    // The inner block destroys this GDI+ font before the GDI font it was made from is deleted.
    Gdiplus::Font font(dc, hfont);
    for (std::int32_t i = 0; i < count(); ++i) {
      TestNode* n = noeud(i);
      if (!n || est_poly(n) || n->relational_name[0] == 0) continue;
      // The position stays in document units for the duplicate test, so two nodes merge only when
      // they truly coincide, not when the zoom brings them to the same pixel. The scale is applied
      // at drawing.
      const TPoint p{dx + n->x, dy + n->y};
      if (!premier_nom_ici(p)) continue;
      const COLORREF c = n->get_color();
      Gdiplus::SolidBrush brosse(Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)));
      g->DrawString(n->relational_name, std::int32_t(std::string(n->relational_name).size()), &font,
                    Gdiplus::PointF(Gdiplus::REAL(p.x / scale), Gdiplus::REAL(p.y / scale)), &brosse);
    }
  }
  DeleteObject(hfont);
}
