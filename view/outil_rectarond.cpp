// The small tools of the rectangle family: rounded rectangle, triangle,
// lozenge and the start-end terminator of flow charts.

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"        // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/touches.h"  // touche
#include "foundation/utile.h"         // angle_radian
#include "foundation/wutil_system.h"  // bip
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/disque_window_base.h"
#include "view/outil_rectangle.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {
// Rounds by the current floating-point mode, which by default sends halves to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4.
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }

// One step of a path built by `chemin`: `p` is an offset from the path's origin, not a page
// position, and `quart` says whether a quarter arc or a straight line leads to it.
struct Noeud {
  TPoint p;
  bool quart;
};

// Builds a path whose origin is the page point (x, y) and whose nodes follow in list order, so
// callers close an outline by ending on {0, 0}. The result is a bare `new`: the caller holds it
// until `finalise` hands it to the drawing.
Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::initializer_list<Noeud> noeuds) {
  auto* f = new Tforme_dessin(x, y);
  for (const Noeud& n : noeuds) {
    if (n.quart)
      f->Get_elements()->insert(new QuarteNode(n.p.x, n.p.y));
    else
      f->Get_elements()->add_ligne(n.p.x, n.p.y);
  }
  f->cotation.debut = 0;
  f->cotation.fin = 0;
  return f;
}

// True when the drag has no width or no height, a plain click included. The release handlers test
// it first, so that such a drag only repaints the selection and adds no shape.
bool plat(TPoint s, TPoint p) { return s.x == p.x || s.y == p.y; }
}  // namespace

// ---- rounded rectangle ---------------------------------------------------------------

std::int32_t Toutil_rectarond::indice_du_compteur() const {
  // Compares the exact dynamic type, so a class derived from this one would get -1 instead of
  // sharing counter 6.
  return typeid(*this) == typeid(Toutil_rectarond) ? 6 : -1;
}

// Answers the number that divides the shorter side to give the corner radius: for a side of 1000,
// 20 gives a radius of 50, 4 gives 250 and 2 gives 500, a fully round end. When several flags are
// set the last one wins; with none set the answer is 2. It is never zero, so callers divide by it
// without a test.
double Toutil_rectarond::Cherche_denominateur() {
  const Trec_rectarond& o = ppr.Rec_rectarond;
  const LongBool radios[10] = {o.pourcent_10, o.pourcent_20, o.pourcent_30, o.pourcent_40, o.pourcent_50,
                               o.pourcent_60, o.pourcent_70, o.pourcent_80, o.pourcent_90, o.pourcent_100};
  static const double kDenominateurs[10] = {20, 16, 12, 8, 4, 3.6, 3.2, 2.8, 2.4, 2};
  double d = 2;
  for (int i = 0; i < 10; ++i)
    if (radios[i]) d = kDenominateurs[i];
  return d;
}

// Turns the finished drag into either a tiled picture or a vector path. The picture branch does
// its own insertion and returns; the path branches only choose the outline, then share the texture
// or closing step and `finalise`.
void Toutil_rectarond::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  if (plat(point_depart, point_actuel)) {
    paint_sel(ev);
    return;
  }
  try {
    const Trec_rectarond& o = ppr.Rec_rectarond;
    const std::int32_t W = std::abs(point_actuel.x - point_depart.x), H = std::abs(point_actuel.y - point_depart.y);
    // A drag of 3000 by 1000 with denominator 4 gives r = 250 and D = 500. The shorter side
    // decides, so that the corners fit in both directions.
    const std::int32_t r = arrondi(std::min(W, H) / Cherche_denominateur()), D = 2 * r;
    // The picture needs a selected texture name plus right Ctrl or one of the two edge options.
    // Its answer is ignored: when no picture can be made, no path is drawn in its place.
    if (!texture_filename_selected.empty() && (touche(VK_RCONTROL) || o.gradian_des_bords || o.estompage_des_bords)) {
      Appliquer_une_texture_a_ce_rectarond(ev, D);
      return;
    }
    // Takes the top left corner whatever the direction of the drag, because the offsets below
    // assume W and H run right and down.
    const TPoint S{std::min(point_depart.x, point_actuel.x), std::min(point_depart.y, point_actuel.y)};
    Tforme_dessin* f = nullptr;
    // Paths that start at S.x + r begin after the top left corner, so -r is the left edge and W -
    // r the right one. With W = 3000, r = 250 and D = 500, the top edge ends at offset 2500 and
    // the corner reaches the right edge at (2750, 250). The north-east and south-west variant
    // starts at S itself, since its top left corner is square. The last branch is its mirror: it
    // rounds the top left and bottom right corners.
    if (o.quatre_bizeau_dans_les_coins)
      f = chemin(S.x + r, S.y,
                 {{{W - D, 0}, false}, {{W - r, r}, false}, {{W - r, H - r}, false}, {{W - D, H}, false},
                  {{0, H}, false}, {{-r, H - r}, false}, {{-r, r}, false}, {{0, 0}, false}});
    else if (o.quatre_coins_arrondis)
      f = chemin(S.x + r, S.y,
                 {{{W - D, 0}, false}, {{W - r, r}, true}, {{W - r, H - r}, false}, {{W - D, H}, true},
                  {{0, H}, false}, {{-r, H - r}, true}, {{-r, r}, false}, {{0, 0}, true}});
    else if (o.deux_coins_arrondis_nord_est_et_au_sud_ouest)
      f = chemin(S.x, S.y,
                 {{{W - r, 0}, false}, {{W, r}, true}, {{W, H}, false}, {{r, H}, false}, {{0, H - r}, true},
                  {{0, 0}, false}});
    else
      f = chemin(S.x + r, S.y,
                 {{{W - r, 0}, false}, {{W - r, H - r}, false}, {{W - D, H}, true}, {{-r, H}, false},
                  {{-r, r}, false}, {{0, 0}, true}});
    // An existing texture fills the path directly and skips the palette's closing choice;
    // otherwise `Fermer_cette_forme` decides, with 2 for the rounded kind.
    if (Texture_selectionnee_existante()) {
      f->Add_poly();
      f->texture = texture_filename_selected;
    } else {
      Fermer_cette_forme(ev, f, 2);
    }
    finalise(ev, f);
  } catch (const std::exception& e) {
    // A failing rounded rectangle adds nothing; the cause is said.
    Signaler_l_echec(std::string("Dessin du rectangle arrondi : ") + e.what());
  } catch (...) {
    Signaler_l_echec("Dessin du rectangle arrondi : exception inconnue");
  }
}

// Works in place in two stages: the four R by R corner squares, then the bands between them along
// the edges. The corners must come first, because manner 1 takes the hue and saturation of the
// bands from the last corner pixel it read.
void Toutil_rectarond::Ombrer_les_coins_et_les_bords(TBitmap& image, std::int32_t R, COLORREF papier,
                                                     std::int32_t maniere) {
  const std::int32_t Wp = image.Width(), Hp = image.Height();
  // Keeps the corner squares inside the picture, so that no pixel access leaves it. Stopping at
  // zero also protects the divisions by R below.
  R = std::min({R, Wp, Hp});
  if (R <= 0) return;
  // Three bytes per pixel, stored blue, green, red: the picture must already be 24-bit, or the
  // offsets would fall on the wrong bytes.
  auto octets = [&image](std::int32_t x, std::int32_t y) { return static_cast<std::uint8_t*>(image.ScanLine(y)) + 3 * x; };
  auto lire = [&](std::int32_t x, std::int32_t y) {
    const std::uint8_t* p = octets(x, y);
    return COLORREF(RGB(p[2], p[1], p[0]));
  };
  auto ecrire = [&](std::int32_t x, std::int32_t y, COLORREF c) {
    std::uint8_t* p = octets(x, y);
    p[0] = GetBValue(c);
    p[1] = GetGValue(c);
    p[2] = GetRValue(c);
  };
  auto de_clarte = [](double H, double L, double S) {
    COLORREF c = 0;
    hls_to_tcolorref(H, L, S, c);
    return c;
  };
  // Each pixel's own hue and saturation at the lightness L.
  auto estomper = [&](std::int32_t x, std::int32_t y, double L) {
    double H = 0, l = 0, S = 0;
    tcolorref_to_hls(lire(x, y), H, l, S);
    ecrire(x, y, de_clarte(H, L, S));
  };
  double H_du_coin = 0, S_du_coin = 0;
  for (std::int32_t i = 0; i < R; ++i)
    for (std::int32_t j = 0; j < R; ++j) {
      // Distance from the pixel to (R, R), the centre of the corner's arc. With R = 10, pixel (0,
      // 0) is at 14.1 and takes the page colour, while (5, 5) is at 7.07 and gets lightness 0.707.
      // The three other corners are reached by mirroring the same i and j.
      const double w = std::hypot(double(i - R), double(j - R));
      const TPoint quatre[4] = {{i, j}, {Wp - 1 - i, j}, {Wp - 1 - i, Hp - 1 - j}, {i, Hp - 1 - j}};
      if (w >= R) {
        for (const TPoint& q : quatre) ecrire(q.x, q.y, papier);
      } else if (maniere == 1) {
        double l = 0;
        // Overwritten for each pixel inside the arc, so after the loops the values are those of (R
        // - 1, R - 1). With R = 1 no pixel lies inside the arc and both stay 0.
        tcolorref_to_hls(lire(i, j), H_du_coin, l, S_du_coin);
        const COLORREF c = de_clarte(H_du_coin, w / R, S_du_coin);
        for (const TPoint& q : quatre) ecrire(q.x, q.y, c);
      } else if (maniere == 2) {
        for (const TPoint& q : quatre) estomper(q.x, q.y, w / R);
      }
    }
  if (maniere != 1 && maniere != 2) return;
  // Colours a pixel and its mirror at depth k from the outer edge. Lightness falls inwards, in
  // step with the corners: with R = 10 it is 1.0 at k = 0 and 0.1 at k = 9.
  auto bande = [&](std::int32_t x, std::int32_t y, std::int32_t mx, std::int32_t my, std::int32_t k) {
    const double L = double(R - k) / R;
    if (maniere == 2) {
      estomper(x, y, L);
      estomper(mx, my, L);
    } else {
      const COLORREF c = de_clarte(H_du_coin, L, S_du_coin);
      ecrire(x, y, c);
      ecrire(mx, my, c);
    }
  };
  // The range leaves out the corner squares already painted; it is empty when two corners fill the
  // whole width.
  for (std::int32_t x = R; x <= Wp - R - 1; ++x)
    for (std::int32_t y = 0; y < R; ++y) bande(x, y, x, Hp - 1 - y, y);
  // The mirror flips y as well as x; as the range of y is symmetric, the right band is still
  // covered row for row.
  for (std::int32_t x = 0; x < R; ++x)
    for (std::int32_t y = R; y <= Hp - R - 1; ++y) bande(x, y, Wp - 1 - x, Hp - 1 - y, x);
}

// Repeats the flat-drag test of `moveup` because the method is public and can be called without
// it.
bool Toutil_rectarond::Appliquer_une_texture_a_ce_rectarond(twmsg& ev, std::int32_t diametre) {
  if (plat(point_depart, point_actuel)) {
    bip();
    return false;
  }
  // White stands in when the event has no receiver or its window is not a document window.
  COLORREF papier = 0xFFFFFF;
  if (auto* w = ev.receiver != nullptr ? dynamic_cast<TDisque_window_base*>(FindWindow(ev.receiver)) : nullptr)
    papier = w->rec_Taille_doc.couleur;
  const Trec_rectarond& o = ppr.Rec_rectarond;
  // Shading takes precedence when both options are set.
  const std::int32_t maniere = o.gradian_des_bords ? 1 : o.estompage_des_bords ? 2 : 0;
  // The measure passed on is the diameter, so the R received here is that diameter in device
  // pixels, not the radius.
  return Appliquer_une_texture(ev, diametre, [papier, maniere](TBitmap& image, std::int32_t R) {
    Ombrer_les_coins_et_les_bords(image, R, papier, maniere);
  });
}

// The first call after `deja` is cleared only sets it and draws nothing; the later ones draw the
// outline.
void Toutil_rectarond::dessin(HDC dc) {
  if (!deja) {
    deja = true;
    return;
  }
  const TPoint S = point_depart, P = point_actuel;
  // `b` is the corner diameter, computed like D in `moveup` so that the preview and the final
  // shape agree: sides of 3000 and 1000 with denominator 4 give 500, hence a bevel of 250.
  const double a = std::min(P.x - S.x, P.y - S.y), b = 2 * a / Cherche_denominateur();
  if (ppr.Rec_rectarond.quatre_bizeau_dans_les_coins) {
    const std::int32_t c = arrondi(b) / 2;
    const POINT pts[9] = {{S.x + c, S.y}, {P.x - c, S.y}, {P.x, S.y + c}, {P.x, P.y - c}, {P.x - c, P.y},
                          {S.x + c, P.y}, {S.x, P.y - c}, {S.x, S.y + c}, {S.x + c, S.y}};
    Polyline(dc, pts, 9);
  } else {
    // RoundRect leaves out its right and bottom edges, so one is added to make the outline reach
    // P.
    RoundRect(dc, S.x, S.y, P.x + 1, P.y + 1, arrondi(b), arrondi(b));
  }
  dessin_croix_central(dc);
  Affiche_Dial_Info(dc);
}

// Adds a rounded square of fixed size without any drag. It does not go through `finalise`, and
// does nothing when there is no active layer.
void Toutil_rectarond::middle(twmsg& ev) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return;
  const std::int32_t x = (TDisque_window_base::largeur_page() - 8182) / 2 + 1024;
  const std::int32_t y = (TDisque_window_base::hauteur_page() - 8182) / 2 + 1024;
  c->metalist::insert(Tforme_dessin::create_rectarond(x, y, 4096, 4096, 1024));
  // The old selection is emptied before the last index is added, so that the new shape alone ends
  // up selected.
  c->vide_selection();
  c->addindex(c->count() - 1);
}

void Toutil_rectarond::right_clic(twmsg& ev) {
  ouvrir_le_dialogue(ev, bool_dial_open, 705);
}

// The family's entries come first and their answer is ignored: the result is true even with a null
// menu. The entry carries 705, the number `right_clic` uses to open the dialogue.
bool Toutil_rectarond::bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) {
  Toutil_rectangle::bool_ajoute_context_menu(ev, menu, forme);
  if (menu != nullptr) wutil::Appendmenu(menu, MF_STRING, 705, platform::string_table_text(10009).c_str());
  return true;
}

// ---- triangle ------------------------------------------------------------------------

void Toutil_triangle::sommets(bool maj, TPoint& b1, TPoint& b2) {
  // `point_actuel` is the middle of the base, not a corner. The half base is 0.866 times the
  // height L, laid off at right angles on both sides: L = 1000 gives a base of 1732. The results
  // are offsets from S, as `chemin` expects. Angles count upwards while y grows downwards, hence
  // the subtracted sines.
  const TPoint S = point_depart;
  double theta = angle_radian(S.x, S.y, point_actuel.x, point_actuel.y);
  double L = std::hypot(double(point_actuel.x) - S.x, double(point_actuel.y) - S.y);
  if (maj) {
    // Rounds to the nearest multiple of 20 degrees: 47 becomes 40. `point_actuel` itself is moved,
    // so what is drawn afterwards sees the snapped point, and L is measured again because the
    // point was rounded to whole units.
    theta = std::nearbyint(theta * 180 / M_PI / 20) * 20 * M_PI / 180;
    point_actuel = TPoint{S.x + arrondi(L * std::cos(theta)), S.y - arrondi(L * std::sin(theta))};
    L = std::hypot(double(point_actuel.x) - S.x, double(point_actuel.y) - S.y);
  }
  const double a = std::sqrt(3.0) * L / 2;
  const std::int32_t dx = point_actuel.x - S.x, dy = point_actuel.y - S.y;
  b1 = TPoint{dx + arrondi(a * std::cos(theta + M_PI / 2)), dy - arrondi(a * std::sin(theta + M_PI / 2))};
  b2 = TPoint{dx + arrondi(a * std::cos(theta - M_PI / 2)), dy - arrondi(a * std::sin(theta - M_PI / 2))};
}

void Toutil_triangle::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  if (plat(point_depart, point_actuel)) {
    paint_sel(ev);
    return;
  }
  TPoint b1, b2;
  // Reads the same Shift keys as `dessin`, so the released triangle matches the rubber band.
  sommets(touche(VK_SHIFT) || touche(VK_RSHIFT), b1, b2);
  finalise(ev, chemin(point_depart.x, point_depart.y, {{b1, false}, {b2, false}, {{0, 0}, false}}));
}

void Toutil_triangle::dessin(HDC dc) {
  if (!deja) {
    deja = true;
    return;
  }
  TPoint b1, b2;
  sommets(touche(VK_SHIFT) || touche(VK_RSHIFT), b1, b2);
  const TPoint S = point_depart;
  // The base points are offsets, so S is added back to get drawing positions.
  const POINT pts[4] = {{S.x, S.y}, {S.x + b1.x, S.y + b1.y}, {S.x + b2.x, S.y + b2.y}, {S.x, S.y}};
  Polyline(dc, pts, 4);
  dessin_croix_central(dc);
  Affiche_Dial_Info(dc);
}

// ---- lozenge -------------------------------------------------------------------------

void Toutil_losange::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  if (plat(point_depart, point_actuel)) {
    paint_sel(ev);
    return;
  }
  const std::int32_t l = std::min(point_depart.x, point_actuel.x), r = std::max(point_depart.x, point_actuel.x);
  const std::int32_t t = std::min(point_depart.y, point_actuel.y), b = std::max(point_depart.y, point_actuel.y);
  // The path starts at the top vertex (l, t) and the lozenge is centred on l, not on the middle of
  // the dragged box. With l = 2000 and a width of 1000, the side vertices fall at 2500 and 1500.
  const std::int32_t c = (r - l) / 2, e = (b - t) / 2;
  finalise(ev, chemin(l, t, {{{c, e}, false}, {{0, b - t}, false}, {{-c, e}, false}, {{0, 0}, false}}));
}

void Toutil_losange::dessin(HDC dc) {
  if (!deja) {
    deja = true;
    return;
  }
  const std::int32_t l = std::min(point_depart.x, point_actuel.x), r = std::max(point_depart.x, point_actuel.x);
  const std::int32_t t = std::min(point_depart.y, point_actuel.y), b = std::max(point_depart.y, point_actuel.y);
  const std::int32_t c = (r - l) / 2, m = t + (b - t) / 2;
  // The vertices of `moveup` in absolute positions; the two must change together.
  const POINT pts[5] = {{l, t}, {l + c, m}, {l, b}, {l - c, m}, {l, t}};
  Polyline(dc, pts, 5);
  dessin_croix_central(dc);
  Affiche_Dial_Info(dc);
}

// Replaces the family's cross because this figure's axis passes through the start of the drag:
// only y is taken halfway.
void Toutil_losange::dessin_croix_central(HDC dc) {
  HPEN vert = CreatePen(PS_SOLID, 1, 0x00FF00);
  HGDIOBJ avant = SelectObject(dc, vert);
  const std::int32_t L = taille_poignee_2, x = point_depart.x, y = (point_depart.y + point_actuel.y) / 2;
  MoveToEx(dc, x - L, y, nullptr);
  LineTo(dc, x + L, y);
  MoveToEx(dc, x, y - L, nullptr);
  LineTo(dc, x, y + L);
  // The previous pen goes back first, since a pen still selected in a device context must not be
  // deleted.
  SelectObject(dc, avant);
  DeleteObject(vert);
}

// ---- start-end -------------------------------------------------------------------------

void Toutil_debut_fin::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  if (plat(point_depart, point_actuel)) {
    paint_sel(ev);
    return;
  }
  const std::int32_t l = std::min(point_depart.x, point_actuel.x), r = std::max(point_depart.x, point_actuel.x);
  const std::int32_t t = std::min(point_depart.y, point_actuel.y), b = std::max(point_depart.y, point_actuel.y);
  const std::int32_t W = r - l, H = b - t;
  // The outline goes down the left end, along the bottom, up the right end and back along the top.
  // The half circles join the ends of the vertical sides, so W is the length of the straight edges
  // alone.
  auto* f = new Tforme_dessin(l, t);
  f->Get_elements()->insert(new demicerclenode(0, H));
  f->Get_elements()->add_ligne(W, H);
  f->Get_elements()->insert(new demicerclenode(W, 0));
  f->Get_elements()->add_ligne(0, 0);
  f->cotation.debut = 0;
  f->cotation.fin = 0;
  if (Texture_selectionnee_existante()) {
    f->Add_poly();
    f->texture = texture_filename_selected;
  } else {
    Fermer_cette_forme(ev, f, 2);
  }
  finalise(ev, f);
}

void Toutil_debut_fin::dessin(HDC dc) {
  if (!deja) {
    deja = true;
    return;
  }
  const std::int32_t l = std::min(point_depart.x, point_actuel.x), r = std::max(point_depart.x, point_actuel.x);
  const std::int32_t t = std::min(point_depart.y, point_actuel.y), b = std::max(point_depart.y, point_actuel.y);
  // Kept as doubles so that an odd height does not shift the arcs: a height of 5 gives a radius of
  // 2.5.
  const double rayon = (b - t) / 2.0, cy = (t + b) / 2.0;
  // The ends are traced degree by degree and bulge outside the dragged box: a box of 1000 by 400
  // shows a figure 1400 wide. The right arc runs from the top (90) to the bottom (-90).
  std::vector<POINT> pts{{l, t}, {r, t}};
  for (int a = 90; a >= -90; --a)
    pts.push_back(POINT{r + arrondi(rayon * std::cos(a * M_PI / 180)), arrondi(cy - rayon * std::sin(a * M_PI / 180))});
  pts.push_back(POINT{point_depart.x, point_depart.y + (b - t)});
  // Runs from the bottom (270) through 180, the leftmost point, to the top (90), which closes the
  // outline on its first point.
  for (int a = 270; a >= 90; --a)
    pts.push_back(POINT{l + arrondi(rayon * std::cos(a * M_PI / 180)), arrondi(cy - rayon * std::sin(a * M_PI / 180))});
  Polyline(dc, pts.data(), int(pts.size()));
  dessin_croix_central(dc);
  Affiche_Dial_Info(dc);
}
