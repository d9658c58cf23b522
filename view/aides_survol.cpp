// The hover aids of the tool owner: coordinate read-out, the grid hover mark
// with its pull onto the grid, and the reticle with its protractor. Each
// figure is drawn in exclusive-or, so drawing it again at the same place
// takes it away.

#include "view/aides_survol.h"

#include <algorithm>
#include <cmath>

#include "foundation/k_derodez.h"     // unite_affichage
#include "foundation/relation.h"      // pt_log_pouce_to_10mm, _10mm_to_log_pouce
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"       // TForme
#include "model/tool_defaults.h"      // ppr.Rec_grid, couleur_du_reticule
#include "view/ruban_state.h"         // Win_ruban
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "framework/status_line.h"    // the status line
#include "model/view_mapping.h"        // map_mode
#include "view/aides_survol_p.h"
#include "view/outils.h"

// Draws temporary marks straight onto the window under the pointer and feeds the pointer position
// to the status line and the ribbon. Each drawing routine opens a Tcontexte, which maps the
// window's device context to the view and restores it on leaving. Since a mark is removed by
// drawing it a second time, the tool remembers where it last drew and whether the mark is showing.
// That flag and position must match the screen, or a removal would leave a new mark behind.
std::int32_t angle_de_la_reglette = 45;
// The protractor's radius is the shorter client side divided by this value; zero or less turns the
// protractor off.
double diviseur_du_rapporteur = 5.0;
bool reticule_avec_rapporteur = false;
COLORREF couleurs_de_la_reglette[4] = {RGB(0, 0, 0), RGB(0, 0, 128), RGB(0, 0, 255), RGB(255, 0, 0)};

namespace aides_survol {

// A missing window or a failed GetDC ends the setup early, which is why users test the object
// before drawing with it.
Tcontexte::Tcontexte(const twmsg& ev) : fenetre_(ev.receiver) {
  if (fenetre_ == nullptr) return;
  dc_ = GetDC(fenetre_);
  if (dc_ == nullptr) return;
  map_mode(dc_, client, ev.origine, ev.zoom_coef);
  SetBkMode(dc_, TRANSPARENT);
  // The hollow brush keeps an ellipse from inverting its interior as well as its outline.
  ancienne_brosse_ = SelectObject(dc_, GetStockObject(HOLLOW_BRUSH));
}

// Undoes the constructor in reverse: our pen is selected out before it is deleted, the former
// brush returns, and the device context is released last because the earlier steps need it. The
// stock brush is not ours to delete.
Tcontexte::~Tcontexte() {
  if (dc_ == nullptr) return;
  if (stylo_ != nullptr) {
    SelectObject(dc_, ancien_stylo_);
    DeleteObject(stylo_);
  }
  if (ancienne_brosse_ != nullptr) SelectObject(dc_, ancienne_brosse_);
  ReleaseDC(fenetre_, dc_);
}

// Can be called several times. The new pen is selected before the previous one is deleted, as GDI
// cannot delete a selected pen. Only the first call stores the replaced pen, since on later calls
// that would be one of ours and the destructor would restore a deleted object.
void Tcontexte::stylo(COLORREF c, int rop2) {
  if (dc_ == nullptr) return;
  HPEN nouveau = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ ancien = SelectObject(dc_, nouveau);
  if (stylo_ != nullptr) {
    DeleteObject(stylo_);
  } else {
    ancien_stylo_ = ancien;
  }
  stylo_ = nouveau;
  SetROP2(dc_, rop2);
}

TRect Tcontexte::client_en_twips() const {
  RECT r{0, 0, 0, 0};
  if (fenetre_ != nullptr) GetClientRect(fenetre_, &r);
  POINT p[2] = {{r.left, r.top}, {r.right, r.bottom}};
  if (dc_ != nullptr) DPtoLP(dc_, p, 2);
  return TRect{p[0].x, p[0].y, p[1].x, p[1].y};
}

std::int32_t Tcontexte::pixel_en_twips() const {
  // Two points are converted because a single one would include the origin offset; their
  // difference is the pixel size alone. It is at least 1, as a pixel can round to 0 units at high
  // zoom.
  POINT p[2] = {{0, 0}, {1, 0}};
  if (dc_ != nullptr) DPtoLP(dc_, p, 2);
  return std::max<std::int32_t>(1, std::abs(p[1].x - p[0].x));
}

}  // namespace aides_survol

using aides_survol::Tcontexte;

// ---- the grid pull ------------------------------------------------------------------------

TPoint Pas_de_la_grille_de_survol(std::int32_t af_pasx, std::int32_t af_pasy, std::int32_t index_unite, double zoom) {
  auto pas = [&](std::int32_t af) -> std::int32_t {
    if (index_unite == 0 || index_unite == 1) {
      // Index 0 takes whole millimetres, index 1 tenths with a floor of one millimetre. Up to zoom
      // 2 the step is at least 50 tenths, and below zoom 1 at least 100: index 0 with a step of 3
      // gives 30, raised to 50 at zoom 1 and to 100 at zoom 0.5.
      std::int32_t s = index_unite == 0 ? af * 10 : std::max(af, 10);  // tenths of a millimetre
      if (zoom <= 2) s = std::max(s, zoom < 1 ? 100 : 50);
      return _10mm_to_log_pouce(s);
    }
    static constexpr std::int32_t kTwips[4] = {360, 180, 90, 45};  // 1/4 .. 1/32 inch
    // An index outside 2 to 5 takes the nearest entry, so the table is never overrun. Index 3 with
    // a step of 2 gives 360 twips, raised to 720 at zoom 1 and left at 360 at zoom 3.
    const std::int32_t i = std::clamp(index_unite, 2, 5) - 2;
    std::int32_t s = af * kTwips[i];
    if (zoom <= 2) s = std::max(s, zoom < 1 ? 1440 : 720);
    return s;
  };
  return TPoint{pas(af_pasx), pas(af_pasy)};
}

TPoint Point_de_la_grille_de_survol(TPoint p, TPoint pas, bool isometrique, TPoint dec_origine) {
  // A step of at least 1 keeps the divisions and remainders below from dividing by zero.
  std::int32_t sx = std::max<std::int32_t>(1, pas.x), sy = std::max<std::int32_t>(1, pas.y);
  // In the default rounding mode nearbyint sends halves to the even multiple: with a step of 100,
  // 150 goes to 200 and 250 also goes to 200.
  auto au_pas = [](std::int32_t v, std::int32_t s) { return std::int32_t(std::nearbyint(double(v) / s)) * s; };
  if (isometrique) {
    // The isometric step is half the width, with a height of tan 60° times that half: 200 becomes
    // 100 across and 173 down.
    sx = std::max<std::int32_t>(1, sx / 2);
    sy = std::max<std::int32_t>(1, std::int32_t(std::nearbyint(std::tan(M_PI / 3) * sx)));
    return TPoint{au_pas(p.x, sx), au_pas(p.y, sy)};
  }
  // Only the part of the origin that exceeds whole steps shifts the result: with a step of 100 and
  // an origin at 230, the point 340 rounds to 300 and becomes 330.
  return TPoint{au_pas(p.x, sx) + dec_origine.x % sx, au_pas(p.y, sy) + dec_origine.y % sy};
}

// ---- coordinates ------------------------------------------------------------------------

void Ttool_drawing::afficher_coordonne(twmsg& ev) {
  HWND status = Unit_status::Fenetre();
  if (status == nullptr || !IsWindowVisible(status)) return;
  const TPoint p{ev.point.x - ev.dec_origine.x, ev.point.y - ev.dec_origine.y};
  SendMessageA(status, WM_ROZO_STATUS_POINT, 0, Point_pour_la_ligne_d_etat(p));
  TWin_ruban_boite* ruban = Win_ruban;
  if (ruban == nullptr || actif == nullptr) return;
  if (actif->Enum() == outil_ovale && actif->deja && ruban->cercles_par_le_centre) {
    const TPoint a = actif->point_depart, b = actif->point_actuel;
    ruban->plutot_rect = false;
    ruban->show_gouvernaile = false;
    // Here left and top carry the centre of the circle, not a corner: a drag from (100, 100) to
    // (300, 200) gives (200, 150).
    ruban->rect_selection.left = (a.x + b.x) / 2;
    ruban->rect_selection.top = (a.y + b.y) / 2;
    ruban->rayon = std::int32_t(std::hypot(double(b.x - a.x), double(b.y - a.y)));
  } else if (!actif->Is_the_arrow() || actif->depla != TSur_rien) {
    ruban->plutot_rect = true;
    ruban->show_gouvernaile = false;
    // The points are passed in drag order, so left can exceed right when the drag goes leftwards.
    ruban->rect_selection = TRect{actif->point_depart.x, actif->point_depart.y, actif->point_actuel.x,
                                  actif->point_actuel.y};
  } else {
    TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
    TForme* f = c != nullptr ? c->last_selection() : nullptr;
    if (f != nullptr) {
      ruban->plutot_rect = true;
      ruban->rect_selection = f->rect;
    } else {
      ruban->show_gouvernaile = true;
    }
  }
  if (ruban->fenetre != nullptr) InvalidateRect(ruban->fenetre, nullptr, FALSE);
}

// ---- the grid hover mark ----------------------------------------------------------------

void Ttool_drawing::affiche_curseur_survol(twmsg& ev) {
  // The first call with the grid active only arms the flag; the mark appears from the next one on.
  const Trec_grid& g = ppr.Rec_grid;
  if (!g.actif) return;
  if (!first_show_cur) {
    first_show_cur = true;
    return;
  }
  const bool meme = ev.point.x == old_survol_point.x && ev.point.y == old_survol_point.y;
  // The old mark is removed at its stored position before anything new is drawn. A pointer exactly
  // on the mark leaves it in place.
  if (deja_show_cur_pos && !meme) {
    show_curseur_survol(ev, old_survol_point);
    deja_show_cur_pos = false;
  }
  if (meme) return;
  const TPoint pas = Pas_de_la_grille_de_survol(g.af_pasx, g.af_pasy, g.index_unite_active, ev.zoom_coef);
  const TPoint q = Point_de_la_grille_de_survol(ev.point, pas, g.isometric != 0, ev.dec_origine);
  show_curseur_survol(ev, q);
  // The pulled point is stored rather than the raw one, because the removal must hit exactly the
  // pixels that were drawn.
  old_survol_point = q;
  deja_show_cur_pos = true;
  // The event itself is changed, so whatever handles it afterwards works with the grid point.
  ev.point = q;
}

void Ttool_drawing::show_curseur_survol(twmsg& ev, TPoint p) {
  Tcontexte c(ev);
  if (!c) return;
  HDC dc = c.dc();
  const std::int32_t a = taille_poignee_2 / 2;
  POINT d[2] = {{0, 0}, {a, 0}};
  LPtoDP(dc, d, 2);
  // The radius is measured in pixels, enlarged by one and converted back. Ellipse leaves out the
  // right and bottom edges of its box, so the wider b on those sides balances the circle. With 15
  // units to a pixel, a radius of 60 is 4 pixels, then 5, which gives 75.
  POINT l[2] = {{0, 0}, {d[1].x - d[0].x + 1, 0}};
  DPtoLP(dc, l, 2);
  const std::int32_t b = l[1].x - l[0].x;
  // R2_NOT inverts the screen whatever the pen's colour, so a second pass restores it.
  SetROP2(dc, R2_NOT);
  Ellipse(dc, p.x - a, p.y - a, p.x + b, p.y + b);
  const TPoint ticks[4][2] = {{{p.x, p.y - b}, {p.x, p.y - 2 * b}},
                              {{p.x, p.y + b}, {p.x, p.y + 2 * b}},
                              {{p.x - b, p.y}, {p.x - 2 * b, p.y}},
                              {{p.x + b, p.y}, {p.x + 2 * b, p.y}}};
  for (const auto& t : ticks) {
    MoveToEx(dc, t[0].x, t[0].y, nullptr);
    LineTo(dc, t[1].x, t[1].y);
  }
}

// ---- the reticle ------------------------------------------------------------------------

void Ttool_drawing::afficher_le_reticule(twmsg& ev, std::int32_t x, std::int32_t y) {
  // The previous reticle is removed before its stored position is overwritten.
  if (bool_show_reticule) rozo_reticule(ev, old_pos_reticule.x, old_pos_reticule.y);
  old_pos_reticule = TPoint{x, y};
  bool_show_reticule = true;
  rozo_reticule(ev, x, y);
}

void Ttool_drawing::cacher_le_reticule(twmsg& ev) {
  // Without this test, hiding a reticle that is not showing would draw one.
  if (!bool_show_reticule) return;
  bool_show_reticule = false;
  rozo_reticule(ev, old_pos_reticule.x, old_pos_reticule.y);
}

void Ttool_drawing::rozo_reticule(twmsg& ev, std::int32_t x, std::int32_t y) {
  Tcontexte c(ev);
  if (!c) return;
  HDC dc = c.dc();
  const TRect r = c.client_en_twips();
  // The pen carries the inverted colour, so exclusive-or over white gives the wanted one: red
  // 0x0000FF becomes 0xFFFF00, and over 0xFFFFFF that yields 0x0000FF again.
  c.stylo(couleur_du_reticule ^ 0xFFFFFF, R2_XORPEN);
  const std::int32_t g = taille_poignee;
  auto ligne = [dc](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
  };
  // The four arms start at distance g from the centre, which leaves the point itself visible, and
  // run to the edges of the client area.
  ligne(x, y - g, x, r.top);
  ligne(x, y + g, x, r.bottom);
  ligne(x + g, y, r.right, y);
  ligne(x - g, y, r.left, y);
  if (!reticule_avec_rapporteur || diviseur_du_rapporteur <= 0) return;
  const double rayon = std::min(std::abs(r.right - r.left), std::abs(r.bottom - r.top)) / diviseur_du_rapporteur;
  for (std::int32_t i = 1; i <= 359; ++i) {
    // The reticle's arms already mark these directions, and in exclusive-or a tick over an arm
    // would erase part of it. Starting at 1 leaves out 0 for the same reason.
    if (i == 90 || i == 180 || i == 270) continue;
    // k is where the tick starts as a share of the radius, so a smaller k makes a longer tick.
    // With a radius of 160, 45° is 80 long, 30° is 40, 15° about 19 and 7° about 3. The 45° test
    // must come first, since 45 is also a multiple of 5.
    const double k = i % 45 == 0 && i % 90 != 0 ? 0.5 : i % 10 == 0 ? 0.75 : i % 5 == 0 ? 0.88 : 0.98;
    const aides_survol::Tdir d = aides_survol::dir(i);
    const TPoint o{x, y};
    const TPoint bout = aides_survol::avance(o, d, rayon), dedans = aides_survol::avance(o, d, k * rayon);
    ligne(bout.x, bout.y, dedans.x, dedans.y);
  }
}
