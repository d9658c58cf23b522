// Lists of point arrays: creation and cloning, the painters (each member
// whose box meets the area being painted), hit tests and measures that
// combine the members' answers, maintenance and the property tree.

#include "model/o_listtabpt.h"

#include <algorithm>  // min, max, swap
#include <cmath>      // cos, sin, M_PI
#include <memory>     // unique_ptr
#include <typeinfo>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // pas_round
#include "model/o_cote_pt.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"  // InvalidateRect, UpdateWindow
#include "model/view_mapping.h"  // my_invalidaterect, my_lptodp

namespace {

// The box, extended as a painter says, has a non-empty intersection with
// the clip rectangle (no clip: everywhere).
bool rencontre(const TRect& box, const TRect* clip) {
  if (!clip) return true;
  // The comparisons are strict, so boxes that only share an edge do not meet: 0..100 against
  // 100..200 gives 100 < 100, false. A box with no width or no height, such as that of a level
  // line, meets no clip until a caller has enlarged it.
  return std::max(box.left, clip->left) < std::min(box.right, clip->right) &&
         std::max(box.top, clip->top) < std::min(box.bottom, clip->bottom);
}

// Moves the four sides out by d. The sums are made in 64 bits and clamped, so a box near the end
// of the coordinate range stops at the limit instead of wrapping round to the other side, which
// would make the clip and hit tests fail.
TRect gonfle(TRect r, std::int64_t d) {
  auto c = [](std::int64_t v) { return std::int32_t(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
  return TRect{c(std::int64_t(r.left) - d), c(std::int64_t(r.top) - d), c(std::int64_t(r.right) + d),
               c(std::int64_t(r.bottom) + d)};
}

// The box extended toward the relief's offset when the style's relief is on.
TRect avec_decalage_relief(TRect r, const tforme_color* style) {
  if (!style || !style->rec_relief.activer) return r;
  // The angle is in degrees and y grows downward, hence the subtraction of dy below. With angle 90
  // and length 100, dx is 0 and dy is 100: top moves up by 100 and the other sides stay. With
  // angle 0 only right moves, by 100. The min and max keep the original box inside the result
  // whatever the direction.
  const double a = style->rec_relief.angle * M_PI / 180.0;
  const double l = style->rec_relief.longeur;
  const std::int32_t dx = std::int32_t(pas_round(std::cos(a) * l));
  const std::int32_t dy = std::int32_t(pas_round(std::sin(a) * l));
  r.left = std::min(r.left, r.left + dx);
  r.top = std::min(r.top, r.top - dy);
  r.bottom = std::max(r.bottom, r.bottom - dy);
  r.right = std::max(r.right, r.right + dx);
  return r;
}

// The box of the GDI+ painters that stroke: half the width around it.
TRect avec_demi_epaisseur(const TRect& r, const tforme_color* style) {
  // Integer half: a width of 5 enlarges the box by 2. A width of 1 or less leaves it as it is, and
  // so does a null style.
  if (style && style->epaisseur > 1) return gonfle(r, style->epaisseur / 2);
  return r;
}

// Compares the exact dynamic type: a class derived from o_tabpt is refused here, while the
// dynamic_cast used in other methods lets it through. Replacing one test by the other changes
// which members are counted or measured.
bool exactement_tabpt(node* n) { return n && typeid(*n) == typeid(o_tabpt); }

// The greatest and smallest x of a member: a point array's own; a
// dimension text's box.
std::int32_t max_x(o_tab_generique* m) {
  if (auto* t = dynamic_cast<o_tabpt*>(m)) return t->max_x();
  return m->rect.right;
}
std::int32_t min_x(o_tab_generique* m) {
  if (auto* t = dynamic_cast<o_tabpt*>(m)) return t->min_x();
  return m->rect.left;
}

}  // namespace

// ---- creation ---------------------------------------------------------------------------

o_tab_generique* o_listtabpt::at_tab(std::int32_t index) const { return dynamic_cast<o_tab_generique*>(at(index)); }

void o_listtabpt::ajoute(std::uint16_t n, std::uint16_t m, const T2DPOINT* points, const std::int32_t* counts) {
  // Without arrays or points nothing is created, so the list and its count stay as they were.
  if (n == 0 || !points) return;
  insert(o_tabpt::Create_tab(n, m, points, counts));
}

void o_listtabpt::ajoute_like_cota(std::uint16_t n, std::uint16_t m, const T2DPOINT* points,
                                   const std::int32_t* counts, std::uint32_t colour, bool first) {
  if (n == 0 || !points) return;
  auto* t = new o_tabpt_coter(n, m, points, counts, colour);
  // The painters run from index 0 upward, so a member put first is painted before the others and
  // lies under them. It also becomes the one that Cherche_hauteur_correspondante asks, and the
  // indices of the members already there go up by one.
  if (first)
    atinsert(0, t);
  else
    insert(t);
}

node* o_listtabpt::Clone() {
  // The unique_ptr holds the new list while its members are cloned, so an exception on the way
  // frees it. release() then hands it to the caller, who owns it.
  auto copy = std::make_unique<o_listtabpt>();
  Foreach_Clone(copy.get());
  return copy.release();
}

// ---- painting ---------------------------------------------------------------------------

void o_listtabpt::Methode_Zorid_Relief(Tdbbitmap* t1, Tdbbitmap* t2, double scale, const TRect* clip,
                                       tforme_color* style, const TRect& area) {
  // at_tab gives null for a node that is not an o_tab_generique, which is why each loop over it
  // tests the pointer before use. No box is tested here; clip is only handed on to the members.
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) m->Methode_Zorid_Relief(t1, t2, scale, clip, style, area);
}

void o_listtabpt::Methode_Zorid(Tdbbitmap* t1, Tdbbitmap* t2, double scale, const TRect* clip, tforme_color* style,
                                bool flag, const TRect& area) {
  // A path whose two widths differ and that is not a dimension line is
  // drawn with the progressive (went) stroke.
  bool went = false;
  // A null style, or one that is not a Tforme_dessin, leaves went false, so the ordinary stroke is
  // used. Both ends of the dimension, debut and fin, must be 0 for the progressive stroke.
  if (auto* d = dynamic_cast<Tforme_dessin*>(style))
    went = d->epaisseur != d->epaisseur_went && d->cotation.debut == 0 && d->cotation.fin == 0;
  // A member is left when nothing it draws can reach the clip: its pens
  // reach past its points' box by half the widest and three pixels of
  // rounding, as the member's own test has it. Its bare box left out the
  // pens of a member just beyond a band's rows, which one band over the
  // whole view drew. (Max_epaisseur's floor of 220 twips let many more
  // members in, each then read only to be left.)
  std::int64_t marge = scale > 0 && scale < 1e6 ? std::int64_t(std::ceil(3 * scale)) + 1 : 0;
  // The widest of the four widths counts, by absolute value, halved, with one more unit for what
  // the integer division drops. At scale 15 with widths 100, 40, 0 and 0, the pixel part is 45 + 1
  // = 46 and this part 50 + 1 = 51, so the boxes grow by 97. A scale outside the tested range adds
  // no pixel part, which keeps the conversion to an integer within bounds.
  if (style)
    marge += std::max({std::abs(std::int64_t(style->epaisseur)), std::abs(std::int64_t(style->epaisseur_went)),
                       std::abs(std::int64_t(style->epaisseur_seconde)), std::abs(std::int64_t(style->bordure))}) /
                 2 +
             1;
  for (std::int32_t i = 0; i < count(); ++i) {
    o_tab_generique* m = at_tab(i);
    if (!m || !rencontre(gonfle(m->rect, marge), clip)) continue;
    // The border is tested first, so a style that has a border takes the border painter even when
    // its two widths differ and went is true.
    if (style && style->avec_bordure)
      m->Methode_Zorid_bordure_laser_neon_quest(t1, scale, clip, style, area);
    else if (went)
      // The stamps keep to the band's pixels: clip is the view in twips,
      // which taken as pixels left nothing once the view moved off the
      // drawing's origin.
      m->Methode_Zorid_Went(t1, t2, scale, &area, style, flag);
    else
      m->Methode_Zorid(t1, t2, scale, clip, style, flag, area);
  }
}

void o_listtabpt::affiche_poly(HDC dc, const TRect* clip, tforme_color* style) {
  if (!style) return;
  // The margin here is the whole stroke width, not half of it, plus the border's width when there
  // is one. The style is read before the loop, so a null one has to return above.
  std::int64_t marge = style->epaisseur;
  if (style->avec_bordure) marge += style->bordure;
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i); m && rencontre(gonfle(m->rect, marge), clip)) m->affiche_poly(dc, style);
}

void o_listtabpt::affiche_poly_gradian(HDC dc, tforme_color* style) {
  // There is no clip to test against: each member is called, and the style is passed on without
  // being read.
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) m->affiche_poly_gradian(dc, style);
}

void o_listtabpt::affiche_paint_when(HDC dc, tforme_color* style) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) m->affiche_paint_when(dc, style);
}

namespace {

// The angles the border outline is called with: K, K - 360, ..., 360 when
// it progresses outward (none when K <= 0), else n once.
template <typename F>
void pour_chaque_tour(const tforme_color* style, std::int32_t n, F&& f) {
  if (style && style->rec_outline.border_outline_progress_outside) {
    // The number of turns is rounded to the nearest whole one. For n = 1000, 1000 / 360 is about
    // 2.8, so k is 1080 and f gets 1080, 720, then 360. For n = 100 it rounds to 0 and f is not
    // called. The largest angle comes first, so the smaller outlines are painted over the larger
    // ones.
    const std::int64_t k = pas_round(n / 360.0) * 360;
    for (std::int64_t a = k; a >= 360; a -= 360) f(std::int32_t(a));
  } else {
    // A null style also comes here, and n is passed unrounded.
    f(n);
  }
}

}  // namespace

void o_listtabpt::affiche_paint_border_outline(HDC dc, tforme_color* style, std::int32_t n) {
  // One member goes through all its angles before the next one starts, so the outlines of a later
  // member are painted over those of an earlier one.
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i))
      pour_chaque_tour(style, n, [&](std::int32_t a) { m->affiche_paint_border_outline(dc, style, a); });
}

void o_listtabpt::affiche_poly_relief(HDC dc, const TRect*, const Trec_Relief& relief, T_Col_point_couleur* colours) {
  // The clip is received but not used: each member is called wherever its box lies.
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) m->affiche_poly_relief(dc, relief, colours);
}

void o_listtabpt::affiche_poly_meta_relief(HDC dc, HDC dc2, const TRect* clip, const Trec_Relief& relief) {
  // The cast keeps only o_tabpt and its derived classes. Dimension texts derive from
  // o_tab_generique directly and are passed over.
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* t = dynamic_cast<o_tabpt*>(at(i)); t && rencontre(t->rect, clip))
      t->affiche_poly_meta_relief(dc, dc2, relief);
}

void o_listtabpt::paint_deplacement(HDC dc) {
  // Draws the members' boxes instead of their points. Rectangle uses the pen and brush selected in
  // dc at that moment, so the caller must have chosen them beforehand.
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) Rectangle(dc, m->rect.left, m->rect.top, m->rect.right, m->rect.bottom);
}

void o_listtabpt::affiche_rozo(Gdiplus::Graphics* g, const TRect* clip, tforme_color* style, float scale,
                               bool use_colour, std::uint32_t colour) {
  // A member that fails ends the list's painting; the shape goes on.
  try {
    for (std::int32_t i = 0; i < count(); ++i) {
      o_tab_generique* m = at_tab(i);
      if (!m) continue;
      // The order counts: half the stroke first, then the relief's offset applied to that wider
      // box, then the border around the whole. With right = 1000, a width of 40, a relief offset
      // dx of 100 and a border of 30, right becomes 1020, 1120, then 1150.
      TRect b = avec_decalage_relief(avec_demi_epaisseur(m->rect, style), style);
      if (style && style->avec_bordure) b = gonfle(b, style->bordure);
      if (rencontre(b, clip)) m->affiche_rozo(g, style, scale, use_colour, colour);
    }
  } catch (...) {
    // The exception stops here: it is reported and not passed on, so the caller cannot tell from
    // this call that the painting was cut short.
    Signaler_l_echec("Dessin d'un tracé de la liste");
  }
}

void o_listtabpt::affiche_rozo_in_outline(Gdiplus::Graphics* g, const TRect* clip, tforme_color* style, float scale,
                                          bool use_colour, std::uint32_t colour) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i); m && rencontre(m->rect, clip))
      m->affiche_rozo_in_outline(g, style, scale, use_colour, colour);
}

void o_listtabpt::affiche_rozo_gradian(Gdiplus::Graphics* g, const TRect* clip, tforme_color* style, float scale) {
  // Only half the stroke enlarges the box; neither the relief nor the border is taken into
  // account, unlike in affiche_rozo.
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i); m && rencontre(avec_demi_epaisseur(m->rect, style), clip))
      m->affiche_rozo_gradian(g, style, scale);
}

void o_listtabpt::affiche_rozo_when(Gdiplus::Graphics* g, const TRect*, tforme_color* style, float scale) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) m->affiche_rozo_when(g, style, scale);
}

void o_listtabpt::affiche_rozo_border_outline(Gdiplus::Graphics* g, const TRect*, tforme_color* style, float scale,
                                              std::int32_t n) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i))
      pour_chaque_tour(style, n, [&](std::int32_t a) { m->affiche_rozo_border_outline(g, style, scale, a); });
}

void o_listtabpt::affigdiplus_poly_relief(HDC dc, Gdiplus::Graphics* g, tforme_color* style, const TRect* clip,
                                          std::uint16_t w, const Trec_Relief& relief, T_Col_point_couleur* colours,
                                          double scale) {
  // The box is extended from the style's own relief record, while the members draw with the relief
  // argument. Both must describe the same relief for the clip test to fit what is drawn.
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i); m && rencontre(avec_decalage_relief(m->rect, style), clip))
      m->affi_gdi_plus_poly_relief(dc, g, w, relief, colours, scale);
}

void o_listtabpt::affigdiplus_poly_rayon(HDC dc, Gdiplus::Graphics* g, const TRect* clip, std::uint16_t w,
                                         tforme_color* style, const TRec_Rayon& rays, T_Col_point_couleur* colours,
                                         double scale) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i); m && rencontre(m->rect, clip))
      m->affi_gdi_plus_poly_rayon(dc, g, w, style, rays, colours, scale);
}

void o_listtabpt::affigdiplus_poly_rayon_par_segment(HDC dc, Gdiplus::Graphics* g, const TRect* clip,
                                                     std::uint16_t w, tforme_color* style, const TRec_Rayon& rays,
                                                     T_Col_point_couleur* colours, double scale) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i); m && rencontre(m->rect, clip))
      m->affi_gdi_plus_poly_rayon_by_dot(dc, g, w, style, rays, colours, scale);
}

void o_listtabpt::affi_gdi_plus_poly_projection_vers_un_point_de_fuite(Gdiplus::Graphics* g, const TRect* clip,
                                                                       tforme_color* style, float scale,
                                                                       metalist* list) {
  // The null test stands before m->rect is read and must stay there. The list argument is only
  // handed on to the members that pass the clip test.
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i); m && rencontre(m->rect, clip))
      m->affi_gdi_plus_poly_projection_vers_un_point_de_fuite(g, style, scale, list);
}

void o_listtabpt::rozo_une_marque_de_directionnelle(Gdiplus::Graphics* g, tforme_color* style, float scale) {
  // Only point arrays carry these marks; the cast passes over dimension texts, and no clip is
  // tested.
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* t = dynamic_cast<o_tabpt*>(at(i))) t->rozo_une_marque_de_directionnelle(g, style, scale);
}

void o_listtabpt::montre_show_rect_cadre(Gdiplus::Graphics* g, double scale, std::uint32_t colour) {
  if (!g) return;
  // An alpha of 128 makes the frames half transparent. One dotted pen serves all the members; they
  // receive its address, valid only until this method returns.
  Gdiplus::Pen pen(Gdiplus::Color(128, GetRValue(colour), GetGValue(colour), GetBValue(colour)), 1);
  pen.SetDashStyle(Gdiplus::DashStyleDot);
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) m->Montre_show_rect_cadre(g, scale, colour, &pen);
}

// ---- hit tests and measures -------------------------------------------------------------

bool o_listtabpt::sur(const TPoint& p, tforme_color* style) {
  // Max_epaisseur widens the boxes so that a click on the stroke's edge, outside the points' own
  // box, still reaches the member's test. Without a style the margin is 0.
  const std::int32_t marge = style ? style->Max_epaisseur() : 0;
  for (std::int32_t i = 0; i < count(); ++i) {
    o_tab_generique* m = at_tab(i);
    if (!m) continue;
    const TRect b = gonfle(m->rect, marge);
    // The box test is a cheap filter before the member's own test. Left and top are inside, right
    // and bottom outside, so a flat box with a margin of 0 contains no point at all.
    const bool dedans = p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom;
    if (dedans && m->sur(p, style)) return true;
  }
  return false;
}

bool o_listtabpt::sur_evider(const TPoint& p) {
  // Runs from the last member, the one painted on top, down to the first. The answer is a plain
  // true, so the order only decides who is asked first.
  for (std::int32_t i = count() - 1; i >= 0; --i)
    if (o_tab_generique* m = at_tab(i); m && m->sur_evider(p)) return true;
  return false;
}

bool o_listtabpt::is_selection_concentrique(const TPoint& p, std::int32_t& index) {
  bool trouve = false;
  std::int32_t plus_petit = 0;
  for (std::int32_t i = 0; i < count(); ++i) {
    node* n = at(i);
    if (!exactement_tabpt(n)) continue;
    // Each member gets its own copy of the caller's index, so the answer of one does not influence
    // the next. Members answering 3 and 1 give 1: the smallest wins, and index is written only at
    // the end, when at least one member has answered.
    std::int32_t k = index;
    if (static_cast<o_tabpt*>(n)->Is_selection_concentrique(p, k)) {
      plus_petit = trouve ? std::min(plus_petit, k) : k;
      trouve = true;
    }
  }
  if (trouve) index = plus_petit;
  return trouve;
}

void o_listtabpt::get_dimension_exterieur(TRect& r) {
  bool premier = true;
  for (std::int32_t i = 0; i < count(); ++i) {
    o_tab_generique* m = at_tab(i);
    if (!m) continue;
    const TRect& b = m->rect;
    // The first member replaces r instead of being joined to it, so the caller's earlier value
    // does not enter the result. With no member, r is left as it was.
    if (premier) {
      r = b;
      premier = false;
    } else {
      r.left = std::min(r.left, b.left);
      r.top = std::min(r.top, b.top);
      r.right = std::max(r.right, b.right);
      r.bottom = std::max(r.bottom, b.bottom);
    }
  }
}

HRGN o_listtabpt::Get_region(tforme_color* style) {
  // The same handle goes through all the members in turn, so each finds what the previous ones
  // left in it. It stays null for an empty list; nothing here deletes the region, which passes to
  // the caller.
  HRGN region = nullptr;
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) m->Get_region(region, style);
  return region;
}

LongBool o_listtabpt::is_it_a_convexe_polygone(std::int32_t& concaves, std::int32_t& convexes) {
  concaves = 0;
  convexes = 0;
  LongBool f1 = 0, f2 = 0;
  for (std::int32_t i = 0; i < count(); ++i) {
    o_tab_generique* m = at_tab(i);
    if (!m) continue;
    const LongBool r = m->is_it_a_convexe_polygone(f1, f2);
    // A member enters the counts only when f2 is set; its answer r then puts it among the convex
    // ones if true, among the concave ones if not.
    if (f2) {
      if (r)
        ++convexes;
      else
        ++concaves;
    }
  }
  // The counts are filled whatever the result, but a true answer (-1, as a LongBool) is given only
  // for a list of exactly one member.
  return (count() == 1 && !f1 && f2) ? -1 : 0;
}

double o_listtabpt::indiquer_la_distance_mini_d_approche(metalist* list, tforme_color* style, tforme_color* style2,
                                                         double& d, T2DPOINT& p) {
  for (std::int32_t i = 0; i < count(); ++i) {
    node* n = at(i);
    if (!exactement_tabpt(n)) continue;
    // d serves both as input and result: it must hold the best distance so far, or a large value
    // at the start, before the call. The member receives d and p directly, and d then keeps the
    // smaller of the two values, which is also returned.
    const double v = static_cast<o_tabpt*>(n)->indiquer_la_distance_mini_d_approche(list, style, style2, d, p);
    d = v < d ? v : d;
  }
  return d;
}

std::int32_t o_listtabpt::Get_number_of_ilots() {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < count(); ++i)
    if (node* m = at(i); exactement_tabpt(m) && static_cast<o_tabpt*>(m)->nw > 1) ++n;
  return n;
}

std::int32_t o_listtabpt::get_sum_of_ilots() {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < count(); ++i)
    if (node* m = at(i); exactement_tabpt(m) && static_cast<o_tabpt*>(m)->nw > 1) n += static_cast<o_tabpt*>(m)->nw;
  return n;
}

std::int32_t o_listtabpt::compte_nb_point() {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) n += m->Compte_nb_point();
  return n;
}

double o_listtabpt::calcul_surface() {
  double s = 0;
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) s += m->calcul_surface();
  return s;
}

std::int32_t o_listtabpt::calcul_perimetre() {
  std::int32_t s = 0;
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) s += m->calcul_perimetre();
  return s;
}

double o_listtabpt::Cherche_hauteur_correspondante(std::int32_t x) {
  // Only the first member answers for the whole list; Chercher_la_position_correspondante asks the
  // last one.
  o_tab_generique* m = at_tab(0);
  return m ? m->Cherche_hauteur_correspondante(x) : 0.0;
}

std::int32_t o_listtabpt::Chercher_la_position_correspondante(std::int32_t y) {
  // On an empty list this asks for index -1 and relies on at_tab giving null, which leads to the
  // result 0.
  o_tab_generique* m = at_tab(count() - 1);
  return m ? m->Chercher_la_position_correspondante(y) : 0;
}

std::int32_t o_listtabpt::curseur_x(std::uint16_t i) {
  if (count() == 0 && i == 0) return 100;
  o_tab_generique* m = at_tab(i);
  // An index past the members has no stroke: the caller's start position.
  if (!m) return 100;
  // The cursor goes halfway between this member's right end and the next one's left end: 400 and
  // 500 give 450. After the last member it stands at the right end itself. The sum is made in 64
  // bits because two large coordinates can exceed 32.
  std::int32_t v = max_x(m);
  if (o_tab_generique* suivant = at_tab(std::int32_t(i) + 1))
    v = std::int32_t((std::int64_t(v) + min_x(suivant)) / 2);
  return v;
}

bool o_listtabpt::Ray_trace(const TPoint& p, double& d, std::int32_t n) {
  // 1e37 stands for "nothing hit yet", and the test against 1e36 below recognises it. Each member
  // starts from the best distance so far, and d is written only on success, so after false it
  // still holds the caller's value.
  double meilleur = 1e37;
  for (std::int32_t i = 0; i < count(); ++i) {
    o_tab_generique* m = at_tab(i);
    if (!m) continue;
    double dm = meilleur;
    if (m->Ray_trace(p, dm, n) && dm < meilleur) meilleur = dm;
  }
  if (meilleur < 1e36) {
    d = meilleur;
    return true;
  }
  return false;
}

std::string o_listtabpt::Get_cotation_value() {
  std::string s;
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) m->Get_cotation_value(s);
  return s;
}

LongBool o_listtabpt::genere_vecteur_pour_relier_au_centre_de_graviter(metalist* list, std::uint32_t colour,
                                                                        bool flag) {
  LongBool r = 0;
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) r = m->Genere_vecteur_pour_relier_au_centre_de_graviter(list, colour, flag);
  return r;
}

// ---- maintenance ------------------------------------------------------------------------

void o_listtabpt::freeindex(std::int32_t& n) {
  // Keeps the first n - 1 members: with n = 3 and five members, indices 4, 3 and 2 are freed and
  // two members remain. Freeing from the end leaves the other indices unchanged. An n of 1 or less
  // empties the list.
  const std::int32_t garde = std::max(n - 1, 0);
  while (count() > garde) atfree(count() - 1);
  // Gives back the unused room in the array; list can be null, so it is tested first.
  if (list) list->SetCapacity(list->Count());
}

void o_listtabpt::invalidateindex(HWND window, std::int32_t n) {
  // Starts at the same index as freeindex, so for one n it covers the members that freeindex would
  // remove. The boxes are read from the members, so this has to be called before they are freed.
  for (std::int32_t i = std::max(n - 1, 0); i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) my_invalidaterect(window, m->rect, 100);
}

void o_listtabpt::invalide_text_cotation(HWND window) {
  for (std::int32_t i = 0; i < count(); ++i) {
    node* n = at(i);
    if (!n || typeid(*n) != typeid(o_cote_pt)) continue;
    const TRect& b = static_cast<o_cote_pt*>(n)->rect;
    TPoint coins[2] = {{b.left, b.top}, {b.right, b.bottom}};
    my_lptodp(window, coins, 2);
    // The 4 units are added after the conversion to device coordinates, so the margin is 4 pixels
    // at any zoom.
    RECT r{coins[0].x - 4, coins[0].y - 4, coins[1].x + 4, coins[1].y + 4};
    InvalidateRect(window, &r, TRUE);
    // Forces the repaint at once for each text, instead of leaving the invalid areas to be merged
    // into one later paint.
    UpdateWindow(window);
  }
}

namespace {

void echanger_les_coins(TRect& r) {
  // Exchanges the axes of the box: (10, 20, 30, 40), as left, top, right, bottom, becomes (20, 10,
  // 40, 30).
  std::swap(r.left, r.top);
  std::swap(r.right, r.bottom);
}

}  // namespace

void o_listtabpt::Invert_xy(bool flag) {
  // The two bounds start crossed, at the far ends of the range, so that the first member's extent
  // can replace both.
  std::int32_t bas = 2147483647, haut = -2147483647;
  for (std::int32_t i = 0; i < count(); ++i) {
    if (o_tab_generique* m = at_tab(i)) {
      m->Invert_xy();
      m->Cherche_l_axe_central(bas, haut);
    }
  }
  if (!flag) return;
  // The axis is common to all the members, so the first loop has to finish before any of them is
  // mirrored. Bounds of 100 and 500 give 300. On an empty list the two starting values cancel to 0
  // and the loop below does nothing.
  const std::int32_t milieu = std::int32_t((std::int64_t(bas) + haut) / 2);
  for (std::int32_t i = 0; i < count(); ++i) {
    if (o_tab_generique* m = at_tab(i)) {
      m->Intervertir_x(milieu);
      echanger_les_coins(m->rect);
    }
  }
}

void o_listtabpt::Intervertir_x(std::int32_t x) {
  for (std::int32_t i = 0; i < count(); ++i) {
    if (o_tab_generique* m = at_tab(i)) {
      m->Intervertir_x(x);
      echanger_les_coins(m->rect);
    }
  }
}

// ---- property tree ----------------------------------------------------------------------

void o_listtabpt::Tree_enum(node_tree_objet* tree, node_tree::entry parent) {
  // An empty list adds no entry to the tree, not even a title.
  if (!tree || count() == 0) return;
  const std::string titre =
      count() == 1 ? std::string("Nombre de tableau = 1") : "Nombre de sous-tableaux = " + std::to_string(count());
  node_tree::entry e = tree->AddChildFirst(parent, titre);
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* m = at_tab(i)) m->Tree_enum(tree, e);
  // The total comes after the members' own entries, under the same title. The null pointer means
  // that no object is attached to this line.
  tree->AddChildObject(e, "Nombre de points = " + std::to_string(compte_nb_point()), nullptr);
  std::int32_t concaves = 0, convexes = 0;
  // The shape is described only when the call answers true, so a list of several members gets no
  // such line. A single member counted as convex gives concaves = 0 and convexes = 1, hence "Un
  // polygone Convexe".
  if (is_it_a_convexe_polygone(concaves, convexes)) {
    if (concaves == 1 && convexes == 0) {
      tree->AddChildObject(e, "Un polygone Concave", nullptr);
    } else if (concaves == 0 && convexes == 1) {
      tree->AddChildObject(e, "Un polygone Convexe", nullptr);
    } else {
      tree->AddChildObject(e, "Des polygones avec " + std::to_string(concaves) + " Concaves", nullptr);
      tree->AddChildObject(e, "Des polygones avec " + std::to_string(convexes) + " Convexes", nullptr);
    }
  }
}
