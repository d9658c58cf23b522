// The rectangle tool and the finishing of every shape of the family.

#include "view/outil_rectangle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/k_derodez.h"     // unite_affichage
#include "foundation/touches.h"       // touche
#include "framework/fenetres_singulieres.h"  // the colour window
#include "framework/options_d_interface.h"   // Options_d_interface
#include "framework/wbase.h"                 // TWinbase
#include "model/positionnement_fwd.h"        // positionnement_afficher_le_rectangle
#include "model/view_mapping.h"              // my_lptodp
#include "platform/vcl/graphics.h"           // TBitmap
#include "platform/vcl/sysutils.h"           // FileExists
#include "foundation/relation.h"      // _10mm_to_log_pouce
#include "foundation/utile.h"         // angle_radian
#include "foundation/wutil_system.h"  // bip
#include "model/col_plan.h"
#include "model/font_ob2.h"           // elementlist, ligneNode, polyNode
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "model/tformedk.h"           // the parametric figures
#include "model/tool_defaults.h"      // ppr
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"    // FloatToStrF
#include "platform/win/menus.h"
#include "platform/win/resources.h"   // string_table_text
#include "platform/win/win.h"
#include "foundation/wmain_state.h"        // video_inverse
#include "view/disque_window_base.h"  // largeur_page, hauteur_page
#include "view/outils.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Empty means that no texture is chosen. moveup tests only for that; whether the file exists is
// checked later, in Appliquer_une_texture.
std::string texture_filename_selected;

namespace {
// These are the key bits that Windows puts in the wParam of mouse messages.
constexpr WPARAM kMK_SHIFT = 0x0004;
constexpr WPARAM kMK_CONTROL = 0x0008;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }

std::string F(double v) { return FloatToStrF(v, ffFixed, 5, 2); }
std::string R(double v) { return std::to_string(std::llrint(v)); }  // halves to even
// An inch holds 1440 twips and 25.4 mm, so 720 twips give 12.7 mm.
double mm(double twips) { return twips / 1440.0 * 25.4; }
double pouces(double twips) { return twips / 1440.0; }
}  // namespace

std::string Libelle_de_la_forme(std::int32_t action, const std::string& texte, std::int32_t w, std::int32_t h,
                                double rayon) {
  // unite 0 is millimetres, 1 metres, 2 inches, and what is left falls to twips. For 3 and 5 the
  // empty string tells finalise to record the step by its action number alone.
  const std::uint8_t unite = std::uint8_t(unite_affichage);
  if (unite == 3 || unite == 5) return std::string();
  // The metre figure. Always with two decimals: shapes on a page are well
  // under a metre, so a whole number of metres would read 0.
  auto N = [](double twips) { return F(mm(twips) / 1000); };
  const std::string carre = platform::string_table_text(2316);
  const std::int32_t grand = std::max(w, h), petit = std::min(w, h);
  switch (action) {
    case 1284:
      // A square takes its own name and gives its side: 1440 twips read 25 mm. Other rectangles
      // give the perimeter: 1440 by 720 makes p = 4320, or 76.2 mm, shown as 76.
      if (w == h) {
        const std::string d = carre + ", d'un coté = ";
        if (unite == 0) return d + R(mm(w)) + " mm";
        if (unite == 1) return d + N(w) + " mètre";
        if (unite == 2) return d + F(pouces(w)) + " Pouce";
        return d + R(w) + " Twips";
      } else {
        const std::string d = texte + ", Périmètre = ";
        const double p = 2.0 * w + 2.0 * h;
        if (unite == 0) return d + R(mm(p)) + " mm";
        if (unite == 1) return d + N(p) + " mètre";
        if (unite == 2) return d + F(pouces(p)) + " Pouce";
        return d + R(p) + " Twips";
      }
    case 1285:
    case 2312:
      // Only the millimetre text speaks of radii, so only it halves the figures; the other units
      // print the full axes, the larger one first whichever of w and h it is.
      if (unite == 0)
        return texte + " Grand rayon = " + R(mm(grand / 2.0)) + " Petit rayon = " + R(mm(petit / 2.0)) + " mm";
      if (unite == 1) return texte + " Grand axe = " + N(grand) + " Petit axe = " + N(petit) + " mètre";
      if (unite == 2)
        return texte + " Grand axe = " + F(pouces(grand)) + " Petit axe = " + F(pouces(petit)) + " Pouce";
      return texte + " Grand axe = " + std::to_string(grand) + " Petit axe = " + std::to_string(petit) + " Twips";
    // This case reads rayon and ignores w and h; finalise measures it between the first two nodes
    // of the path.
    case 1406:
      if (unite == 0) return texte + " Rayon = " + R(mm(rayon)) + " mm";
      if (unite == 1) return texte + " Rayon = " + N(rayon) + " M";
      if (unite == 2) return texte + " Rayon = " + R(pouces(rayon)) + " Pouce";
      return texte + " Rayon = " + R(rayon) + " Twips";
    case 1957:
      if (unite == 0) return texte + " = " + R(mm(w)) + " mm";
      if (unite == 1) return texte + " = " + N(w) + " M";
      if (unite == 2) return texte + " = " + R(pouces(w)) + " Pouce";
      return texte + " = " + std::to_string(w) + "  Twips";
    default:
      if (unite == 0) return texte + " " + R(mm(w)) + " x " + R(mm(h)) + " mm";
      if (unite == 1) return texte + " " + N(w) + " x " + N(h) + " mètre";
      if (unite == 2) return texte + " " + F(pouces(w)) + " x " + F(pouces(h)) + " Pouce";
      return texte + " " + std::to_string(w) + " x " + std::to_string(h) + "  Twips";
  }
}

Toutil_rectangle::Toutil_rectangle(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                                   std::int32_t message, std::uint16_t help)
    : Toutil_scan(owner, x, y, w, h, message, help) {}

std::int32_t Toutil_rectangle::indice_du_compteur() const {
  // The comparison is on the exact class: an object of a derived class that reaches this version
  // gets -1.
  return typeid(*this) == typeid(Toutil_rectangle) ? 0 : -1;
}

bool Toutil_rectangle::is_key_ctrl(twmsg& ev) { return (ev.msg.WParam & kMK_CONTROL) != 0; }

void Toutil_rectangle::down(twmsg& ev) {
  Toutil_scan::down(ev);
  // A flag left up from the last drag would make glisser, on a move without Shift, put the old
  // pt_centrer back into point_depart.
  bool_centrer = false;
}

void Toutil_rectangle::move(twmsg& ev) {
  Toutil_scan::move(ev);
  if (ev.receiver != nullptr) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

// Adjusts point_actuel only, and expects it to hold the new pointer position already. The width
// follows the signed height: dy = 100 gives 162 for the golden rectangle and 141 for the root of
// two, and an upward drag sends the width to the left. The test on Enum() keeps other tools out of
// both ratios.
void Toutil_rectangle::contraindre(twmsg& ev, const TPoint& p) {
  const Trec_rectangle& o = ppr.Rec_rectangle;
  const std::int32_t dy = point_actuel.y - point_depart.y;
  if (Enum() == outil_rectangle && o.bool_rectangle_d_or)
    point_actuel.x = point_depart.x + arrondi(dy * (std::sqrt(5.0) + 1) / 2);
  else if (Enum() == outil_rectangle && o.bool_rectangle_racine_carre)
    point_actuel.x = point_depart.x + arrondi(dy * std::sqrt(2.0));
  // Ctrl comes last and starts again from p, so it replaces a ratio set above. The smaller offset
  // serves both axes: (80, 50) becomes (50, 50).
  if (is_key_ctrl(ev)) {
    const std::int32_t a = std::min(p.x - point_depart.x, p.y - point_depart.y);
    point_actuel = TPoint{point_depart.x + a, point_depart.y + a};
  }
}

void Toutil_rectangle::glisser(twmsg& ev, bool centrer_toujours) {
  HDC dc = getdc(ev);
  ev.status = 518;
  TPoint p = ev.point;
  grid(ev, p);
  // The comparison uses the point after grid has adjusted it, so a pointer that moves without
  // changing that point causes no redraw.
  if (p.x != point_actuel.x || p.y != point_actuel.y) {
    // Draws the outline with the old corners, so it must run before point_actuel or point_depart
    // changes; the second dessin draws the new one.
    dessin(dc);
    point_actuel = p;
    contraindre(ev, p);
    if ((ev.msg.WParam & kMK_SHIFT) != 0 || centrer_toujours) {
      // The press point is saved only when centring begins. Saving it on each move would take the
      // mirrored corner computed below for the centre.
      if (!bool_centrer) {
        bool_centrer = true;
        pt_centrer = point_depart;
      }
      // The start corner is the mirror image of the current one about the centre: centre (100,
      // 100) and corner (130, 120) give (70, 80).
      point_depart = TPoint{2 * pt_centrer.x - point_actuel.x, 2 * pt_centrer.y - point_actuel.y};
    } else if (bool_centrer) {
      // Centring has stopped during the drag, so the press point becomes the corner again.
      bool_centrer = false;
      point_depart = pt_centrer;
    }
    dessin(dc);
    afficher_la_position(p);
  }
  // The DC is obtained before the test on movement, so it is released here on both paths.
  releasedc(ev, dc);
}

void Toutil_rectangle::afficher_la_position(const TPoint&) {
  // The snapped point passed in is ignored: the two stored corners already include the ratio, Ctrl
  // and centring.
  positionnement_afficher_le_rectangle(point_depart.x, point_depart.y, point_actuel.x, point_actuel.y);
}

void Toutil_rectangle::movedown(twmsg& ev) {
  // Calls the base version by name, because this class's own move would also set the arrow cursor.
  Toutil_scan::move(ev);
  glisser(ev, false);
}

// Returns an offset from point_depart, not a position. The side already drawn is turned by
// decalage at equal length, or mirrored left to right with miroir, which ignores decalage. y is
// negated because it grows downwards on screen: a side of (100, 0) turned by 60 degrees gives (50,
// -87).
TPoint Toutil_rectangle::troisieme_sommet(double decalage, bool miroir) const {
  const double theta = angle_radian(point_depart.x, point_depart.y, point_actuel.x, point_actuel.y);
  const double dx = double(point_actuel.x) - point_depart.x, dy = double(point_actuel.y) - point_depart.y;
  const double l = std::sqrt(dx * dx + dy * dy);
  const double phi = miroir ? M_PI - theta : theta + decalage;
  return TPoint{arrondi(l * std::cos(phi)), -arrondi(l * std::sin(phi))};
}

void Toutil_rectangle::dessin(HDC dc) {
  const Trec_rectangle& o = ppr.Rec_rectangle;
  const TPoint S = point_depart, P = point_actuel;
  auto trace = [dc](const POINT* pts, int n) { Polyline(dc, pts, n); };
  // Draws the classical construction of the golden rectangle. M is the middle of the base of a
  // square of side d, and the arc runs from the square's opposite corner down to the base line.
  // With d = 100, r is 111.8 and the arc ends at 50 + 111.8 = 161.8 from S.x, the width that
  // contraindre gives.
  if (o.bool_rectangle_d_or && deja) {
    HPEN jaune = CreatePen(PS_SOLID, 1, 0x00FFFF);
    HGDIOBJ avant = SelectObject(dc, jaune);
    const int rop = SetROP2(dc, R2_XORPEN);
    const std::int32_t d = std::abs(P.y - S.y);
    const POINT M{S.x + d / 2, P.y};
    MoveToEx(dc, M.x, M.y, nullptr);
    LineTo(dc, M.x, P.y - 50);
    const double rx = double(S.x + d) - M.x, ry = double(S.y) - M.y;
    const double r = std::sqrt(rx * rx + ry * ry);
    const std::int32_t a = arrondi(std::atan2(-ry, rx) * 180 / M_PI);
    std::vector<POINT> arc;
    for (std::int32_t i = a; i >= 0; --i)
      arc.push_back(POINT{M.x + arrondi(r * std::cos(i * M_PI / 180)), M.y - arrondi(r * std::sin(i * M_PI / 180))});
    // On an upward drag the angle a is negative, the loop adds no point and there is nothing to
    // trace.
    if (!arc.empty()) trace(arc.data(), int(arc.size()));
    MoveToEx(dc, M.x, M.y, nullptr);
    LineTo(dc, M.x + arrondi(r * std::cos(a * M_PI / 180)), M.y - arrondi(r * std::sin(a * M_PI / 180)));
    SetROP2(dc, rop);
    // The former pen goes back before the delete, since a GDI pen must not be deleted while it is
    // selected in a DC.
    SelectObject(dc, avant);
    DeleteObject(jaune);
  }
  const bool boite = o.boite_pointue != 0, losange = o.losange != 0;
  const bool triangle = o.triangle_equilateral || o.triangle_isocelle || o.triangle_isocelle_orienter;
  if (!boite && !losange && !triangle) {
    TOutils::dessin(dc);
    return;
  }
  // glisser calls dessin before and after the points change. On the first of these calls there is
  // no earlier outline to go over, so it only raises deja.
  if (!deja) {
    deja = true;
    return;
  }
  if (boite) {
    // The tips stand outside the dragged rectangle by half its height: 100 high puts them 50
    // beyond the left and right sides.
    const std::int32_t l = std::min(S.x, P.x), r = std::max(S.x, P.x), t = std::min(S.y, P.y),
                       b = std::max(S.y, P.y), k = (P.y - S.y) / 2;
    const POINT pts[7] = {{l, t}, {r, t}, {r + k, t + k}, {r, b}, {l, b}, {l - k, t + k}, {l, t}};
    trace(pts, 7);
    dessin_croix_central(dc);
  } else if (losange) {
    Dessinner_coins_fin(dc);
    const std::int32_t mx = (S.x + P.x + 1) / 2, my = (P.y + S.y + 1) / 2;
    const POINT pts[5] = {{mx, S.y}, {P.x + 1, my}, {mx, P.y + 1}, {S.x, my}, {mx, S.y}};
    trace(pts, 5);
    dessin_croix_central(dc);
  } else {
    const TPoint q = o.triangle_equilateral        ? troisieme_sommet(M_PI / 3, false)
                     : o.triangle_isocelle         ? troisieme_sommet(0, true)
                                                   : troisieme_sommet(M_PI / 2, false);
    // q is relative to S and is added to it here; moveup hands it over as it is, since chemin
    // works with offsets.
    const POINT pts[4] = {{S.x, S.y}, {P.x, P.y}, {S.x + q.x, S.y + q.y}, {S.x, S.y}};
    trace(pts, 4);
  }
  Affiche_Dial_Info(dc);
}

namespace {
// The points are offsets from (x, y). The lists start at the second corner and end with {0, 0} to
// come back to the origin. The caller owns the new path until it gives it to finalise.
Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::initializer_list<TPoint> lignes) {
  auto* f = new Tforme_dessin(x, y);
  for (const TPoint& p : lignes) f->Get_elements()->add_ligne(p.x, p.y);
  return f;
}
}  // namespace

void Toutil_rectangle::moveup(twmsg& ev) {
  Toutil_scan::moveup(ev);
  const TPoint S = point_depart, P = point_actuel;
  // A press and release on the same point creates no shape.
  if (S.x == P.x && S.y == P.y) {
    paint_sel(ev);
    return;
  }
  // With right Ctrl down, the drag gives a tiled bitmap in place of a path, and none of the shape
  // options below apply.
  if (ev.receiver != nullptr && !texture_filename_selected.empty() && touche(VK_RCONTROL)) {
    Appliquer_une_texture_a_ce_rectangle(ev);
    return;
  }
  const Trec_rectangle& o = ppr.Rec_rectangle;
  const std::int32_t dx = P.x - S.x, dy = P.y - S.y, hx = dx / 2, hy = dy / 2;
  const std::int32_t mx = _10mm_to_log_pouce(o.num_delta_x), my = _10mm_to_log_pouce(o.num_delta_y);
  Tforme_dessin* f = nullptr;
  if (o.boite_pointue && o.check_inclusif) {
    // In this form the sides are notched inwards by half the height: for 200 by 100 the middle
    // points are (150, 50) and (50, 50).
    f = chemin(S.x, S.y, {{dx, 0}, {dx - hy, hy}, {dx, dy}, {0, dy}, {hy, hy}, {0, 0}});
  } else if (o.boite_pointue) {
    // Here the tips point outwards and the margins shrink the body. With dx = 200, dy = 100 and
    // both margins 10, the body is 180 by 80 and the tips lie at x = 220 and x = -40, each 40
    // beyond its side.
    f = chemin(S.x + mx, S.y + my,
               {{dx - 2 * mx, 0}, {dx + hy - 2 * mx - my, hy - my}, {dx - 2 * mx, dy - 2 * my}, {0, dy - 2 * my},
                {mx - hy, hy - my}, {0, 0}});
  } else if (o.losange) {
    f = chemin(S.x + hx, S.y, {{hx, hy}, {0, dy}, {-hx, hy}, {0, 0}});
  } else if (o.rect_avec_biseau) {
    // The bevel is a twentieth of the smaller side: 400 by 200 gives b = 10. The path holds five
    // contours, four trapezoids around an inner rectangle; each add_poly ends one and the
    // add_point after it starts the next.
    const std::int32_t b = std::min(dx, dy) / 20;
    f = chemin(S.x, S.y, {{dx, 0}, {dx - b, b}, {b, b}, {0, 0}});
    elementlist* e = f->Get_elements();
    e->add_poly();
    e->add_point(dx, 0);
    for (TPoint p : {TPoint{dx, dy}, TPoint{dx - b, dy - b}, TPoint{dx - b, b}, TPoint{dx, 0}}) e->add_ligne(p.x, p.y);
    e->add_poly();
    e->add_point(dx, dy);
    for (TPoint p : {TPoint{0, dy}, TPoint{b, dy - b}, TPoint{dx - b, dy - b}, TPoint{dx, dy}}) e->add_ligne(p.x, p.y);
    e->add_poly();
    e->add_point(0, 0);
    for (TPoint p : {TPoint{b, b}, TPoint{b, dy - b}, TPoint{0, dy}, TPoint{0, 0}}) e->add_ligne(p.x, p.y);
    e->add_poly();
    e->add_point(b, b);
    for (TPoint p : {TPoint{dx - b, b}, TPoint{dx - b, dy - b}, TPoint{b, dy - b}, TPoint{b, b}}) e->add_ligne(p.x, p.y);
    e->add_poly();
  } else if (o.inimitable || o.cadre_marin || o.goute_d_eau || o.bomber_vertical || o.bomber_horizontal ||
             o.relier_vertical || o.relier_horizontal || o.piston_vertical || o.piston_horizontal ||
             o.palier_vertical || o.palier_horizontal) {
    // These figures go straight to finalise and leave f null, so the texture and closing steps for
    // plain paths are skipped. The first flag set in this order decides.
    tformedk* figure = nullptr;
    if (o.inimitable) figure = new tformedk_rect_inimitable(S.x, S.y, dx, dy);
    else if (o.cadre_marin) figure = new Tformedk_cadre_marin(S.x, S.y, dx, dy);
    else if (o.goute_d_eau)
      figure = new tformedk_goute_deau_inscrit(S.x, S.y, dx, dy, o.gdo_arc_en_ciel != 0, o.gdo_ascendant_descant != 0);
    else if (o.bomber_vertical) figure = new tformedk_bomber_vertical(S.x, S.y, dx, dy);
    else if (o.bomber_horizontal) figure = new tformedk_bomber_horizontal(S.x, S.y, dx, dy);
    else if (o.relier_vertical) figure = new tformedk_bras_vertical(S.x, S.y, dx, dy);
    else if (o.relier_horizontal) figure = new tformedk_bras_horizontal(S.x, S.y, dx, dy);
    else if (o.piston_vertical) figure = new tformedk_piston_vertical(S.x, S.y, dx, dy);
    else if (o.piston_horizontal) figure = new tformedk_piston_horizontal(S.x, S.y, dx, dy);
    else if (o.palier_vertical) figure = new tformedk_palier_vertical(S.x, S.y, dx, dy);
    else figure = new tformedk_palier_horizontal(S.x, S.y, dx, dy);
    finalise(ev, figure);
    // The marine frame's editor follows at once.
    if (o.cadre_marin && ev.receiver != nullptr) PostMessageA(ev.receiver, WM_COMMAND, 871, 0);
  } else if (o.triangle_isocelle_orienter || o.triangle_equilateral || o.triangle_isocelle) {
    const TPoint q = o.triangle_isocelle_orienter ? troisieme_sommet(M_PI / 2, false)
                     : o.triangle_equilateral     ? troisieme_sommet(M_PI / 3, false)
                                                  : troisieme_sommet(0, true);
    f = chemin(S.x, S.y, {{dx, dy}, q, {0, 0}});
  } else {
    f = chemin(S.x, S.y, {{dx, 0}, {dx, dy}, {0, dy}, {0, 0}});
  }
  if (f != nullptr) {
    if (!texture_filename_selected.empty()) {
      elementlist* e = f->Get_elements();
      // A texture gets a path that ends with a polyNode; the bevelled frame already has one and
      // receives no second. The count is tested first so that at() is not asked for index -1.
      if (e->count() == 0 || dynamic_cast<polyNode*>(e->at(e->count() - 1)) == nullptr) f->Add_poly();
      f->texture = texture_filename_selected;
    }
    // Has to come before finalise, which takes over the pointer and may delete it.
    Fermer_cette_forme(ev, f, 1);
    finalise(ev, f);
  }
  if (o.bool_avec_trois_filet) {
    // Both copies keep the full size and are only shifted by k, one each way: dx = 400 and dy =
    // 200 give k = min(400, 100) / 20 = 5. Each passes through finalise and so records its own
    // step.
    const std::int32_t k = std::min(dx, hy) / 20;
    finalise(ev, chemin(S.x - k, S.y - k, {{dx, 0}, {dx, dy}, {0, dy}, {0, 0}}));
    finalise(ev, chemin(S.x + k, S.y + k, {{dx, 0}, {dx, dy}, {0, dy}, {0, 0}}));
  }
  if (o.check_interpolation) {
    // The inner shape lists its corners in the same order as the outer one, set in by the margins:
    // dx = 200 with mx = 10 leaves a width of 180.
    Tforme_dessin* dedans = nullptr;
    if (o.rect)
      dedans = chemin(S.x + mx, S.y + my, {{dx - 2 * mx, 0}, {dx - 2 * mx, dy - 2 * my}, {0, dy - 2 * my}, {0, 0}});
    else if (o.losange)
      dedans = chemin(S.x + hx, S.y + my, {{hx - mx, hy - my}, {0, dy - 2 * my}, {mx - hx, hy - my}, {0, 0}});
    else if (o.boite_pointue)
      dedans = chemin(S.x + mx, S.y + my,
                      {{dx - 2 * mx, 0}, {dx + hy - 2 * mx - my, hy - my}, {dx - 2 * mx, dy - 2 * my},
                       {0, dy - 2 * my}, {mx - hy, hy - my}, {0, 0}});
    if (dedans != nullptr) finalise(ev, dedans);
    TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
    // The two highest indexes are selected, which needs at least two elements in the layer. The
    // command is posted, not sent, so it is handled after moveup has returned.
    if (c != nullptr && c->count() >= 2) {
      c->vide_selection();
      c->addindex(c->count() - 1);
      c->addindex(c->count() - 2);
      my_invalidaterect(ev);
      ev.col_dessin->calcule_la_surface();
      cherche_le_cadre_surface(ev);
      if (ev.receiver != nullptr) PostMessageA(ev.receiver, WM_COMMAND, 618, 0);
    }
  }
}

// genre picks the palette flag: 0 circle, 1 rectangle, any other value the rounded rectangle.
// Figures that are not a Tforme_dessin, and tools whose owner is not the small palette, are left
// as they are.
void Toutil_rectangle::Fermer_cette_forme(twmsg& ev, TForme* forme, std::int32_t genre) {
  auto* f = dynamic_cast<Tforme_dessin*>(forme);
  auto* palette = proprietaire;
  if (f == nullptr || palette == nullptr || !palette->Est_la_petite_palette()) return;
  const bool fermer = genre == 0 ? palette->flag_cercle_fermer
                      : genre == 1 ? palette->flag_rectangle_fermer
                                   : palette->flag_rectarond_fermer;
  if (!fermer) return;
  f->Add_poly();
  f->calcul();
  (void)ev;
}

// Takes ownership of forme: it is inserted in the drawing, or deleted when there is none, so the
// caller must not use the pointer afterwards. Returns the text of the recorded step, or an empty
// string if nothing was inserted.
std::string Toutil_rectangle::finalise(twmsg& ev, TForme* forme) {
  if (forme == nullptr) return std::string();
  forme->calcul();
  if (Options_d_interface.Option_a_Zorid || Options_d_interface.Option_a_Varlen) {
    forme->epaisseur = _10mm_to_log_pouce(ppr.Rec_dess.epaisseur);
    forme->epaisseur_went = forme->epaisseur;
    forme->couleur_pinceau = couleur_pinceau_courante;
  }
  auto* chemin = dynamic_cast<Tforme_dessin*>(forme);
  if (chemin != nullptr && !cotation_automatique) {
    chemin->cotation.debut = 0;
    chemin->cotation.fin = 0;
  }
  // A pen of 0 turns to 0xFFFFFF under video_inverse, and 0xFFFFFF turns to 0 without it; other
  // colours pass unchanged. The current pen colour changes too, so the next shapes follow.
  const bool vers_blanc = video_inverse && forme->couleur_pinceau == 0;
  const bool vers_noir = !video_inverse && forme->couleur_pinceau == 0xFFFFFF;
  if (vers_blanc || vers_noir) {
    forme->couleur_pinceau = vers_blanc ? 0xFFFFFF : 0;
    couleur_pinceau_courante = forme->couleur_pinceau;
    // The colour window shows the current pen colour.
    if (fenetres_singulieres.fenetre_des_couleurs)
      if (TWinbase* w = fenetres_singulieres.fenetre_des_couleurs()) w->Invalidate();
  }
  if (ev.col_dessin == nullptr) {
    delete forme;
    return std::string();
  }
  Inserer_dans_le_dessin(ev.col_dessin, forme);
  const std::int32_t action = nom_action();
  const std::uint16_t compteur = Compter_l_action(action);
  std::string texte = platform::string_table_text(std::uint32_t(action));
  const std::string nom_texte = action == 1284 && forme->is_un_carre() ? platform::string_table_text(2316) : texte;
  const std::string nom = Nom_de_forme(nom_texte, compteur);
  std::memset(forme->name, 0, sizeof(forme->name));
  // Copies at most the field size less one, so the memset above leaves a final zero and a longer
  // name is cut.
  std::memcpy(forme->name, nom.data(), std::min(nom.size(), sizeof(forme->name) - 1));
  ev.col_dessin->select_dernier();
  double rayon = 0;
  // The distance between the first two nodes: (0, 0) and (30, 40) give 50. It stays 0 with fewer
  // than two nodes, or when either is not a TestNode.
  if (chemin != nullptr && chemin->Get_elements()->count() >= 2) {
    auto* a = dynamic_cast<TestNode*>(chemin->Get_elements()->at(0));
    auto* b = dynamic_cast<TestNode*>(chemin->Get_elements()->at(1));
    if (a != nullptr && b != nullptr) rayon = std::hypot(double(b->x) - a->x, double(b->y) - a->y);
  }
  // Receives texte and not nom, so the counter appears in the name of the shape but not in the
  // step.
  const std::string libelle = Libelle_de_la_forme(action, texte, forme->lla_largeur(), forme->lla_hauteur(), rayon);
  if (libelle.empty())
    ev.col_dessin->Annul_Action(action, TK_Afficher_le_temps);
  else
    ev.col_dessin->Annul_Action_avec_une_chaine(libelle, TK_Afficher_le_temps);
  my_invalidaterect(ev);
  ev.col_dessin->calcule_la_surface();
  cherche_le_cadre_surface(ev);
  const Trec_degrader& g = ppr.Rec_degrader;
  if (chemin != nullptr && (g.rb_parallele || g.rb_circulaire || g.rb_carre)) chemin->Get_elements()->add_poly();
  // calcul runs a second time because the line above may have added an element.
  forme->calcul();
  Afficher_le_nombre_d_element_selectionner(ev, -1);
  return libelle.empty() ? texte : libelle;
}

bool Texture_selectionnee_existante() {
  // The disk is asked at each call, so a file removed since it was chosen counts as absent.
  return !texture_filename_selected.empty() && FileExists(texture_filename_selected);
}

bool Toutil_rectangle::Appliquer_une_texture_a_ce_rectangle(twmsg& ev) {
  return Appliquer_une_texture(ev, 0, nullptr);
}

// Fills the dragged rectangle with repeats of the texture file and inserts the result as a bitmap
// shape. mesure is a length in drawing units; retouche, if given, receives the finished image and
// that length in pixels. False means that nothing was recorded.
bool Toutil_rectangle::Appliquer_une_texture(twmsg& ev, std::int32_t mesure,
                                             const std::function<void(TBitmap&, std::int32_t)>& retouche) {
  const std::string fichier = texture_filename_selected;
  const TPoint S = point_depart, P = point_actuel;
  if (!FileExists(fichier)) {
    bip();
    return false;
  }
  if (ev.col_dessin == nullptr) return false;
  TPoint coins[2] = {{std::min(S.x, P.x), std::min(S.y, P.y)}, {std::max(S.x, P.x), std::max(S.y, P.y)}};
  // The third point lies mesure to the right of the first, so after conversion the gap between the
  // two is that length in pixels, whatever the origin of the view.
  TPoint pixels[3] = {coins[0], coins[1], {coins[0].x + mesure, coins[0].y}};
  my_lptodp(ev.receiver, pixels, 3);
  // A drag thinner than one pixel still gets a bitmap one pixel wide or high.
  const int w = std::max(1, std::abs(pixels[1].x - pixels[0].x)), h = std::max(1, std::abs(pixels[1].y - pixels[0].y));
  const std::int32_t mesure_en_pixels = std::abs(pixels[2].x - pixels[0].x);
  try {
    TBitmap motif;
    motif.LoadFromFile(fichier);
    // A zero width or height would divide by zero in the modulos below; the throw goes to the
    // handler at the end, which reports the failure.
    if (motif.Empty()) throw std::runtime_error("image vide");
    motif.SetPixelFormat(pf24bit);
    auto image = std::make_unique<TBitmap>();
    // Both bitmaps are set to 24 bits before their lines are read, because the copy counts on 3
    // bytes per pixel.
    image->SetPixelFormat(pf24bit);
    image->SetSize(w, h);
    const int mw = motif.Width(), mh = motif.Height();
    for (int y = 0; y < h; ++y) {
      const auto* source = static_cast<const std::uint8_t*>(motif.ScanLine(y % mh));
      auto* ligne = static_cast<std::uint8_t*>(image->ScanLine(y));
      // The modulo repeats the pattern: with a motif 64 wide, column 70 takes column 6.
      for (int x = 0; x < w; ++x) std::memcpy(ligne + 3 * x, source + 3 * (x % mw), 3);
    }
    if (retouche) retouche(*image, mesure_en_pixels);
    // Until release(), an exception frees the image through its unique_ptr; from here the shape is
    // given the raw pointer.
    auto* forme = new Tforme_TBitMap(coins[0].x, coins[0].y, coins[1].x, coins[1].y, image.release(), 0, "", 12,
                                     "arial", 0, "");
    Inserer_dans_le_dessin(ev.col_dessin, forme);
  } catch (const std::exception& e) {
    Signaler_l_echec("La texture \"" + fichier + "\" n'a pu être appliquée : " + e.what());
    return false;
  }
  ev.col_dessin->select_dernier();
  ev.col_dessin->Annul_Action(nom_action(), TK_Afficher_le_temps);
  my_invalidaterect(ev);
  return true;
}

void Toutil_rectangle::middle(twmsg& ev) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return;
  // Centres a square of 8182 on the page: a width of 12000 gives x = 1909.
  const std::int32_t x = (TDisque_window_base::largeur_page() - 8182) / 2;
  const std::int32_t y = (TDisque_window_base::hauteur_page() - 8182) / 2;
  // The qualified name calls metalist's own insert, without virtual dispatch. The new square is
  // then the last element, and it alone is selected.
  c->metalist::insert(Tforme_dessin::create_rectangle(x, y, 8182, 8182));
  c->vide_selection();
  c->addindex(c->count() - 1);
}

void Toutil_rectangle::right_clic(twmsg& ev) {
  // The parameter dialog is the drawing window's command 704.
  ouvrir_le_dialogue(ev, bool_dial_open, 704);
}

bool Toutil_rectangle::bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) {
  TOutils::bool_ajoute_context_menu(ev, menu, forme);
  // Uses the same command as right_clic, so the menu entry leads to the same dialog. A null menu
  // is passed over and the result is still true.
  if (menu != nullptr) wutil::Appendmenu(menu, MF_STRING, 704, platform::string_table_text(10007).c_str());
  return true;
}
