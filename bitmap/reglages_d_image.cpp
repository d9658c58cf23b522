// The pixel work of the image adjustment dialogs (see the header's index).
#include "bitmap/reglages_d_image.h"

#include <algorithm>  // min, max, clamp
#include <cmath>      // hypot, cos, sin, isfinite
#include <limits>
#include <typeinfo>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap_effets.h"  // table_des_tons, regle_tons, Thread_Colorimetrie*, Dispatcher_les_colonnes, Trec_transfert_rectangle
#include "bitmap/pixels_rvb.h"           // R, G, B, rvb
#include "foundation/g_base.h"           // PolyLoc
#include "foundation/hls_rvb.h"          // tcolorref_to_hls, Get_HLS_RGB, HLS_to_RGB
#include "foundation/interpolation.h"    // IN_Between_longint_RGB, IN_Between_longint_HLS
#include "foundation/memoire_des_couleurs.h"  // TMemoire_des_couleurs, TMemoire_partagee_des_couleurs
#include "foundation/pascal_math.h"      // pas_round, pas_mod
#include "foundation/trec_pref.h"        // "Utilisation monocoeur"
#include "foundation/u_fast_bitmap.h"    // TFastBitmap2
#include "model/o_listtabpt.h"           // o_listtabpt
#include "model/o_tabpt.h"               // o_tabpt
#include "model/sans_attributs.h"         // Sans_attributs
#include "model/tforme_buffer.h"         // tforme_buffer, tarray_trame
#include "model/tforme_dessin.h"         // Tforme_dessin
#include "model/tforme_textes.h"         // tforme_text
#include "model/wformes.h"               // TForme
#include "platform/vcl/graphics.h"       // TBitmap
#include "platform/win/win.h"            // InvalidateRect, Sleep

using pixels_rvb::B;
using pixels_rvb::G;
using pixels_rvb::R;
using pixels_rvb::rvb;

namespace {

bool un_seul_coeur() { return trec_pref.bool_check_utilisation_monocoeur != 0; }
// Into 0 .. 359 whatever the sign (Pascal's mod keeps the sign).
std::int32_t degres(std::int64_t v) { return std::int32_t(((v % 360) + 360) % 360); }

// Binds a work image to a bitmap the caller keeps (the accessor never frees it).
void lier(TFastBitmap2& travail, const TBitmap& b) { travail.Copy(const_cast<TBitmap*>(&b)); }

}  // namespace

// ---- 1. tone curves ------------------------------------------------------------------------

void Construire_une_rangee_de_tons(const std::vector<TPoint>& points, std::int32_t hauteur, std::int32_t rangee[257]) {
  if (points.empty()) {
    // Without points the table is the identity, with index 256 held at 255.
    for (std::int32_t i = 0; i < 257; ++i) rangee[i] = std::min(i, 255);
    return;
  }
  std::int32_t min_x = std::numeric_limits<std::int32_t>::max(), max_x = -min_x;
  std::int32_t min_y = min_x, max_y = -min_x;
  for (const TPoint& p : points) {
    min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
  }
  std::vector<double> e(257, 0.0);
  for (const TPoint& p : points) {
    // When no x is positive, all points fall on index 0, which avoids dividing by 0. If several
    // points share an index, the last one in the list wins.
    const std::int32_t k = max_x > 0 ? std::clamp(rnd(double(p.x) / max_x * 255), 0, 255) : 0;
    e[k] = p.y;
  }
  // A zero entry counts as not set; a filled one counts as set for the
  // indices after it, so a gap fills as a running interpolation. It is kept
  // exact here and rounded once below: rounding at every step made a
  // staircase of errors up to 3 levels on a small box.
  for (std::int32_t i = 1; i <= 255; ++i) {
    if (e[i] != 0) continue;
    std::int32_t p = i - 1;
    while (p > 0 && e[p] == 0) --p;
    std::int32_t q = i + 1;
    while (q < 255 && e[q] == 0) ++q;
    q = std::min(q, 255);
    if (q == i) continue;  // i is 255 and nothing follows it
    e[i] = e[p] + (e[q] - e[p]) * (i - p) / (q - p);
  }
  // A flat curve has no height of its own, so the box height takes its place, at least 1 to keep
  // the division valid.
  const double etendue = max_y > min_y ? double(max_y - min_y) : double(std::max(1, hauteur));
  for (std::int32_t i = 0; i < 256; ++i) rangee[i] = std::clamp(rnd(e[i] / etendue * 255), 0, 255);
  rangee[256] = rangee[255];
}

// Copies the source into `cible`, then recolours that copy in place. The curves go through the
// shared `table_des_tons`, which the workers also use, so two tone runs must not overlap. Returns
// 1 for the single pass, otherwise the dispatcher's result.
std::int32_t Appliquer_les_tons(TBitmap& cible, const TBitmap& source, const std::int32_t tons[3][257]) {
  // Levels are clamped here once, so every entry used to recolour a pixel lies in 0 to 255.
  for (std::int32_t c = 0; c < 3; ++c)
    for (std::int32_t i = 0; i < 257; ++i) table_des_tons[c][i] = std::clamp(tons[c][i], 0, 255);
  cible.Assign(const_cast<TBitmap*>(&source));
  TFastBitmap2 image;
  lier(image, cible);
  const std::int32_t P = Get_Cpu_Count(), W = image.W;
  // Work is split only when there are clearly more columns than processors and the single-core
  // preference is off.
  if (P != 1 && P < W - 1 && !un_seul_coeur()) {
    // The workers receive just an index and a range of columns; the picture reaches them through
    // this global binding, so it must be set before the dispatch and dropped after it.
    lier(image_travail_2, cible);
    const std::int32_t n = Dispatcher_les_colonnes(W, P, true, Attente::seulement, nullptr,
                                                   [](std::int32_t i, std::int32_t a, std::int32_t b) {
                                                     new Thread_Colorimetrie(i, a, b);
                                                   });
    image_travail_2 = TFastBitmap2{};
    return n;
  }
  for (std::int32_t x = 0; x < W; ++x)
    for (std::int32_t y = 0; y < image.H; ++y) image.SetPixel(x, y, regle_tons(image.GetPixel(x, y), table_des_tons));
  return 1;
}

// The same tone rule for buffered rows of dots. `cible` is not filled from the source beforehand:
// only colours are written, and only for the rows and dots that both buffers have.
std::int32_t Appliquer_les_tons_aux_trames(tforme_buffer& cible, const tforme_buffer& source,
                                           const std::int32_t tons[3][257]) {
  for (std::int32_t c = 0; c < 3; ++c)
    for (std::int32_t i = 0; i < 257; ++i) table_des_tons[c][i] = std::clamp(tons[c][i], 0, 255);
  const std::int32_t N = std::min(cible.nombre_de_rangees(), source.nombre_de_rangees());
  const std::int32_t P = Get_Cpu_Count();
  if (P <= 1 || P >= N || un_seul_coeur()) {
    for (std::int32_t k = 0; k < N; ++k) {
      tarray_trame* a = cible.rangee(k);
      const tarray_trame* s = source.rangee(k);
      // A missing row in either buffer is skipped, and its partner stays unchanged.
      if (a == nullptr || s == nullptr) continue;
      for (std::int32_t i = 0; i < std::min(a->nombre, s->nombre); ++i)
        a->dot(i).color = regle_tons(s->dot(i).color, table_des_tons);
    }
    return 1;
  }
  // The workers take plain pointers, so the source loses its const here; both buffers must outlive
  // the dispatch.
  tforme_buffer* c = &cible;
  auto* s = const_cast<tforme_buffer*>(&source);
  return Dispatcher_les_colonnes(N, P, false, Attente::seulement, nullptr,
                                 [c, s](std::int32_t i, std::int32_t a, std::int32_t b) {
                                   new Thread_Colorimetrie_trame(c, s, i, a, b);
                                 });
}

// ---- 2. hue, lightness, saturation --------------------------------------------------------

COLORREF regle_chrome(COLORREF c, TEffet_chrome quoi, std::int32_t v) {
  double H, L, S;
  tcolorref_to_hls(c, H, L, S);
  switch (quoi) {
    case TEffet_chrome::teinte: return Get_HLS_RGB(double(degres(pas_round(v + H))), L, S);
    case TEffet_chrome::lumiere: return Get_HLS_RGB(H, std::min(v * L / 1000, 1.0), S);
    case TEffet_chrome::saturation: return Get_HLS_RGB(H, L, std::min(v * S / 1000, 1.0));
  }
  return c;
}

std::string Libelle_chrome(TEffet_chrome quoi, std::int32_t v) {
  switch (quoi) {
    case TEffet_chrome::teinte: return "Divadudidiv " + std::to_string(degres(v)) + "°";
    // `v` is in thousandths, and the integer division drops the tenths of a percent: 1005 is shown
    // as 100%.
    case TEffet_chrome::lumiere: return "Lumière " + std::to_string(v / 10) + "%";
    case TEffet_chrome::saturation: return "Saturation " + std::to_string(v / 10) + "%";
  }
  return {};
}

Thread_cette_effet::Thread_cette_effet(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t v)
    : TThread_appliquer_a_une_image(i, first, last), parametre(v) {}

// Recolours the rows from `commencement` to `finissement`, both included, reading
// `image_travail_1` and writing `image_travail_3`. Bands do not share rows, so the workers need no
// lock on the pixels.
void Thread_cette_effet::Execute() {
  // The mask keeps the slot number in 0 to 31 whatever the index.
  ProgressSlot& slot = table_de_progression[index & 31];
  slot.total = finissement - commencement;
  const TEffet_chrome quoi = effet();
  const std::int32_t v = parametre;
  auto regle = [quoi, v](COLORREF c) { return regle_chrome(c, quoi, v); };
  // Local bindings of the work images: through the globals every pixel
  // written (a byte store may alias anything) would reload both bindings.
  const TFastBitmap2 source = image_travail_1;
  TFastBitmap2 cible = image_travail_3;
  // Taking the colour source as a generic parameter lets the same loop serve both memories without
  // an indirect call per pixel.
  auto parcourir = [&](auto&& couleur) {
    for (std::int32_t y = commencement; y <= finissement; ++y) {
      slot.fait = y - commencement;
      for (std::int32_t x = 0; x < source.W; ++x) cible.SetPixel(x, y, couleur(source.GetPixel(x, y)));
    }
  };
  // The shared memory, when one was given, lets this band reuse answers found by the others.
  // Otherwise the thread keeps a private one for its own rows.
  if (memoire_partagee) {
    TMemoire_partagee_des_couleurs& m = *memoire_partagee;
    parcourir([&](COLORREF c) { return m(c, regle); });
  } else {
    TMemoire_des_couleurs memoire(regle);
    parcourir(memoire);
  }
}

// Reads `source` and writes `cible` without copying or resizing it: the loops follow the source's
// width and height, so the caller supplies a target of matching size.
std::int32_t Appliquer_le_chrome(TBitmap& cible, const TBitmap& source, TEffet_chrome quoi, std::int32_t v) {
  TFastBitmap2 s, c;
  lier(s, source);
  lier(c, cible);
  const std::int32_t P = Get_Cpu_Count(), W = s.W;
  // Small pictures, a single processor or the single-core preference take the direct path, which
  // leaves the global work images alone.
  if (P <= 1 || un_seul_coeur() || W <= P || s.H <= P) {
    TMemoire_des_couleurs memoire([quoi, v](COLORREF k) { return regle_chrome(k, quoi, v); });
    for (std::int32_t y = 0; y < s.H; ++y)
      for (std::int32_t x = 0; x < W; ++x) c.SetPixel(x, y, memoire(s.GetPixel(x, y)));
    return 1;
  }
  image_travail_1 = s;
  image_travail_3 = c;
  // Bands of whole rows: a colour met in a row is met again further along
  // it while its answer is still in the processor's cache (a band of
  // columns crosses every row for a few hundred pixels each). The bands meet
  // the same colours: one memory for all, or each asks the rule for them all.
  auto memoire = std::make_shared<TMemoire_partagee_des_couleurs>();
  const std::int32_t n =
      Dispatcher_les_colonnes(s.H, P, true, Attente::seulement, nullptr, [quoi, v, &memoire](std::int32_t i, std::int32_t a,
                                                                                              std::int32_t b) {
        Thread_cette_effet* t = nullptr;
        switch (quoi) {
          case TEffet_chrome::teinte: t = new Thread_divadudidiv_chrome(i, a, b, v); break;
          case TEffet_chrome::lumiere: t = new Thread_luminance(i, a, b, v); break;
          case TEffet_chrome::saturation: t = new Thread_saturation(i, a, b, v); break;
        }
        // Set before the start, which waits for the dispatcher's wait.
        if (t != nullptr) t->memoire_partagee = memoire;
      });
  // Unbinds the globals so they do not go on pointing at bitmaps that belong to the caller.
  image_travail_1 = TFastBitmap2{};
  image_travail_3 = TFastBitmap2{};
  return n;
}

// ---- 3. lightness threshold ---------------------------------------------------------------

COLORREF regle_seuil(COLORREF c, double seuil, double coefficient, bool plus_petit, bool limiter) {
  double H, L, S;
  tcolorref_to_hls(c, H, L, S);
  const bool touche = plus_petit ? L < seuil : L > seuil;
  // Returning the colour itself avoids the trip through HLS and back, whose rounding could alter
  // pixels the threshold does not concern.
  if (!touche) return c;
  double L2 = L * coefficient;
  if (limiter) L2 = std::min(L2, 1.0);
  // Past 1 the model gives channels above 1 (or below 0): each is cut back
  // into range, which is the picture users see with the cap off.
  double r = 0, g = 0, b = 0;
  HLS_to_RGB(H, L2, S, r, g, b);
  // The clamp comes before the conversion to an integer, so the value rounded is always between 0
  // and 255.
  auto canal = [](double x) { return std::clamp(std::int32_t(pas_round(std::clamp(x, 0.0, 1.0) * 255.0L)), 0, 255); };
  return RGB(canal(r), canal(g), canal(b));
}

void Ajuster_selon_un_seuil(TBitmap& cible, const TBitmap& source, std::int32_t seuil_pourcent,
                            std::int32_t coefficient_pourcent, bool plus_petit, bool limiter) {
  // The copy gives the target its size and content; the loop then reads and rewrites each pixel in
  // place.
  cible.Assign(const_cast<TBitmap*>(&source));
  TFastBitmap2 image;
  lier(image, cible);
  // Percentages become factors: 50 gives a threshold of 0.5, and 150 a coefficient of 1.5.
  const double T = seuil_pourcent / 100.0, k = coefficient_pourcent / 100.0;
  for (std::int32_t x = 0; x < image.W; ++x)
    for (std::int32_t y = 0; y < image.H; ++y)
      image.SetPixel(x, y, regle_seuil(image.GetPixel(x, y), T, k, plus_petit, limiter));
}

// ---- 4. bands --------------------------------------------------------------------------------

void Dessiner_des_bandes(TBitmap& b, std::int32_t N, std::int32_t M, std::int32_t t, COLORREF couleur, bool inverser,
                         void (*progression)(std::int32_t)) {
  TFastBitmap2 image;
  lier(image, b);
  const std::int32_t W = image.W, H = image.H;
  if (image.Scan0 == nullptr || t < 1) return;
  // All drawing passes through here, so bands may run past the picture and the excess is dropped.
  // When inverting, a pixel met twice returns to its first colour, which is what happens where a
  // vertical and a horizontal band cross.
  auto marquer = [&](std::int32_t x, std::int32_t y) {
    if (!image.Dedans(x, y)) return;
    image.SetPixel(x, y, inverser ? (image.GetPixel(x, y) ^ 0xFFFFFF) : couleur);
  };
  // A band of thickness t > 1 covers the t lines after its position over
  // 1 .. length + t; each covered pixel is touched once per band.
  N = std::max(1, N), M = std::max(1, M);
  for (std::int32_t s = 0; s <= N; ++s) {
    if (progression) progression(rnd(s * 100.0 / N));
    // For W = 100 and N = 4 the positions are 0, 25, 50, 75 and 100. With t = 3, the band at 25
    // covers columns 26 to 28.
    const std::int32_t x = rnd(double(W) * s / N);
    if (t == 1)
      for (std::int32_t r = 0; r <= H; ++r) marquer(x, r);
    else
      for (std::int32_t i = 1; i <= t; ++i)
        for (std::int32_t r = 1; r <= H + t; ++r) marquer(x + i, r);
  }
  for (std::int32_t s = 0; s <= M; ++s) {
    if (progression) progression(rnd(s * 100.0 / M));
    const std::int32_t y = rnd(double(H) * s / M);
    if (t == 1)
      for (std::int32_t c = 0; c <= W; ++c) marquer(c, y);
    else
      for (std::int32_t j = 1; j <= t; ++j)
        for (std::int32_t c = 1; c <= W + t; ++c) marquer(c, y + j);
  }
}

// ---- 5. inlay of a shape --------------------------------------------------------------------

COLORREF Couleur_d_incrustation(std::int32_t r, COLORREF p0, std::int32_t x, std::int32_t y, std::int32_t W,
                                std::int32_t H, COLORREF c1, COLORREF c2, bool x_or, bool non) {
  double H1, L1, S1;
  tcolorref_to_hls(c1, H1, L1, S1);
  // `D` is the full diagonal, for distances from the top left corner, and `D2` half of it, for
  // distances from the centre. For 400 x 300 they are 500 and 250; at pixel (200, 150), d0 is 250,
  // so rule 1 gives lightness 0.5, while dc is 0.
  const double D = std::hypot(double(W), double(H));
  const double D2 = std::hypot(double(W / 2), double(H / 2));
  const double d0 = std::hypot(double(x), double(y));
  const double dc = std::hypot(double(x - W / 2), double(y - H / 2));
  // A picture one pixel across would divide by 0: the ratios are then 0.
  auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
  const double cx = std::cos(2 * std::numbers::pi * ratio(x, W)), sy = std::sin(2 * std::numbers::pi * ratio(y, H));
  COLORREF C = c1;
  switch (r) {
    case 0: C = c1; break;
    case 1: C = Get_HLS_RGB(H1, ratio(d0, D), S1); break;
    case 2: C = Get_HLS_RGB(H1, L1, ratio(d0, D)); break;
    case 3: C = Get_HLS_RGB(H1, ratio(dc, D2), S1); break;
    case 4: C = IN_Between_longint_RGB(c1, c2, dc, D2); break;
    case 5: C = IN_Between_longint_HLS(c1, c2, dc, D2); break;
    case 6: C = IN_Between_longint_HLS(c1, c2, d0, D); break;
    case 7: C = IN_Between_longint_HLS(c1, c2, cx, 1); break;
    case 8: C = IN_Between_longint_HLS(c1, c2, cx * sy, 1); break;
    // The product lies between -1 and 1; adding 1 and giving 2 as the length brings it into 0 to 2
    // out of 2. Rules 7 and 8 pass their signed value unchanged.
    case 9: C = IN_Between_longint_HLS(c1, c2, cx * sy + 1, 2); break;
    default: break;
  }
  C &= 0xFFFFFF;
  // The negated form takes precedence over `x_or`, but exists only from rule 6 on; below that,
  // `non` has no effect. For p0 = 0 and C = 0x0000FF it gives 0xFFFF00. The mask removes the high
  // byte that the complement sets.
  if (non && r >= 6) return ((~p0) ^ C) & 0xFFFFFF;
  if (x_or) return (p0 ^ C) & 0xFFFFFF;
  return C;
}

namespace {

TRect cadre_des_points(const T2DPOINT* p, std::int32_t n) {
  // Starts as an inside-out rectangle that the first point replaces. With no points it would stay
  // so, and `dans` would refuse every point.
  TRect r{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
          std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
  for (std::int32_t i = 0; i < n; ++i) {
    r.left = std::min(r.left, p[i].x), r.right = std::max(r.right, p[i].x);
    r.top = std::min(r.top, p[i].y), r.bottom = std::max(r.bottom, p[i].y);
  }
  return r;
}

// All four edges count as inside, unlike a Win32 rectangle test, which leaves out the right and
// bottom ones.
bool dans(const TRect& r, const TPoint& p) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

}  // namespace

// Sorts the shape into a kind once, so that `dedans` can run for every pixel without examining it
// again. Points of simple contours are copied, but `forme_` and each `tableau` are borrowed: the
// shape must outlive this object and keep its arrays unchanged meanwhile.
TTest_d_incrustation::TTest_d_incrustation(TForme& forme, const TRect& cadre_image, std::int32_t W, std::int32_t H)
    : forme_(&forme), cadre_(cadre_image), W_(W), H_(H) {
  o_listtabpt* l = forme.get_listtabpt();
  if (dynamic_cast<tforme_text*>(&forme) != nullptr) {
    genre_ = Genre::texte;
    // Letters with inner contours (several parts) are tested through the
    // array's own test: they are inlaid too.
    for (std::int32_t i = 0; l != nullptr && i < l->count(); ++i) {
      auto* t = dynamic_cast<o_tabpt*>(l->at(i));
      if (t == nullptr || t->Npt <= 0 || t->tab == nullptr) continue;
      TUn_rectangle_avec_tableau c;
      c.cadre = cadre_des_points(t->tab, t->Npt);
      // An array in several parts gets no copied outline, so `dedans` relies on the array's own
      // test for it.
      if (t->nw < 2) c.tab_0_pt.assign(t->tab, t->tab + t->Npt);
      c.tableau = t;
      contours_.push_back(std::move(c));
    }
    // A text ends here even when no contour was found; `dedans` is then false for every pixel.
    return;
  }
  if (l != nullptr && l->count() == 1) {
    auto* t = dynamic_cast<o_tabpt*>(l->at(0));
    // Only a lone array in a single part is treated as a polygon. Other shapes are left to their
    // own selection test.
    if (t != nullptr && t->nw < 2 && t->Npt > 0 && t->tab != nullptr) {
      genre_ = Genre::polygone;
      TUn_rectangle_avec_tableau c;
      c.cadre = cadre_des_points(t->tab, t->Npt);
      c.tab_0_pt.assign(t->tab, t->tab + t->Npt);
      contours_.push_back(std::move(c));
    }
  }
}

// Maps a pixel to the shape's coordinates, so that the first and last pixels fall on the edges of
// the frame. With a frame from 10 to 210 and W = 101, column 50 gives 10 + 50 * 200 / 100 = 110.
// The 64-bit product avoids overflow, and a side of one pixel divides by 1.
TPoint TTest_d_incrustation::point_tronque(std::int32_t c, std::int32_t r) const {
  const std::int32_t w = cadre_.right - cadre_.left, h = cadre_.bottom - cadre_.top;
  return TPoint{cadre_.left + std::int32_t(std::int64_t(c) * w / std::max(1, W_ - 1)),
                cadre_.top + std::int32_t(std::int64_t(r) * h / std::max(1, H_ - 1))};
}

bool TTest_d_incrustation::dedans(std::int32_t c, std::int32_t r) const {
  switch (genre_) {
    case Genre::polygone: {
      const std::int32_t w = cadre_.right - cadre_.left, h = cadre_.bottom - cadre_.top;
      // Polygons round where `point_tronque` cuts: over a frame 10 wide and W = 4, column 2 falls
      // at 6.67, so 7 here and 6 there.
      const TPoint p{cadre_.left + rnd(double(c) * w / std::max(1, W_ - 1)),
                     cadre_.top + rnd(double(r) * h / std::max(1, H_ - 1))};
      const auto& k = contours_.front();
      // The cheap frame test comes first and spares most outside pixels the polygon test. The
      // point count is held to 65535, because a larger one would wrap round in 16 bits.
      return dans(k.cadre, p) && PolyLoc(k.tab_0_pt.data(), std::uint16_t(std::min<std::size_t>(k.tab_0_pt.size(), 65535)), p);
    }
    case Genre::texte: {
      const TPoint p = point_tronque(c, r);
      // One contour containing the point is enough, so overlapping letters simply add up.
      for (const auto& k : contours_) {
        if (!dans(k.cadre, p)) continue;
        if (!k.tab_0_pt.empty() &&
            PolyLoc(k.tab_0_pt.data(), std::uint16_t(std::min<std::size_t>(k.tab_0_pt.size(), 65535)), p))
          return true;
        if (k.tableau != nullptr &&
            const_cast<o_tabpt*>(static_cast<const o_tabpt*>(k.tableau))->sur(p, forme_))
          return true;
      }
      return false;
    }
    case Genre::autre: {
      double distance = 0;
      return forme_->Is_selection(point_tronque(c, r), distance);
    }
  }
  return false;
}

Thread_Avec_une_forme_quelconque_dessin::Thread_Avec_une_forme_quelconque_dessin(
    std::int32_t i, std::int32_t first, std::int32_t last, const TTest_d_incrustation* test, std::int32_t regle,
    bool x_or, bool non, COLORREF c1, COLORREF c2, HWND fenetre)
    : TThread_appliquer_a_une_image(i, first, last),
      test_(test),
      parametre_de_fonction(regle),
      bool_check_xor(x_or),
      bool_check_not(non),
      couleur1(c1),
      couleur2(c2),
      fenetre_(fenetre) {}

// Inlays the columns from `commencement` to `finissement`, both included. Each pixel is read and
// written in place and depends on its own old value only, so the order of the columns and of the
// bands does not change the result.
void Thread_Avec_une_forme_quelconque_dessin::Execute() {
  ProgressSlot& slot = table_de_progression[index & 31];
  slot.total = finissement - commencement;
  const std::int32_t W = image_travail_1.W, H = image_travail_1.H;
  // About ten refreshes per band: columns 0 to 99 give a step of 10. The minimum of 1 keeps the
  // remainder below valid for bands narrower than ten columns.
  const std::int32_t pas = std::max(1, (finissement - commencement + 1) / 10);
  for (std::int32_t x = commencement; x <= finissement; ++x) {
    for (std::int32_t y = 0; y < H; ++y)
      if (test_->dedans(x, y))
        image_travail_1.SetPixel_in_limite(
            x, y,
            Couleur_d_incrustation(parametre_de_fonction, image_travail_1.GetPixel_in_limite(x, y), x, y, W, H,
                                   couleur1, couleur2, bool_check_xor, bool_check_not));
    if ((x - commencement) % pas == 0) {
      slot.fait = x - commencement;
      // The null check matters: Windows takes a null handle in `InvalidateRect` as every window on
      // the screen. FALSE leaves the background unerased, which limits flicker.
      if (fenetre_ != nullptr) InvalidateRect(fenetre_, nullptr, FALSE);
      Sleep(1);
    }
  }
}

// Prepares the shape, runs the workers over bands of columns, then puts the shape back as it was.
// The picture is changed in place through `image_travail_1`, so two inlays must not run at once.
std::int32_t Incruster_une_forme(TBitmap& image, const TRect& cadre, TForme& forme, std::int32_t regle, bool x_or,
                                 bool non, COLORREF c1, COLORREF c2, HWND fenetre) {
  lier(image_travail_1, image);
  const std::int32_t W = image_travail_1.W, H = image_travail_1.H;
  // This exit comes before the shape is touched, so nothing has to be restored.
  if (image_travail_1.Scan0 == nullptr || W < 1) {
    image_travail_1 = TFastBitmap2{};
    return 0;
  }
  auto* dessin = dynamic_cast<Tforme_dessin*>(&forme);
  const bool rouvrir = dessin != nullptr && !dessin->is_fermer();
  // Closing must precede the building of the test object, which reads the shape's point arrays in
  // its constructor.
  if (rouvrir) dessin->fermer_dessin();
  // Kept so that the value can be put back after the dispatch; the shape has 10 only while the
  // workers test against it.
  const std::int32_t transparence = forme.Get_transparent();
  forme.Set_transparent(10);
  std::int32_t n = 0;
  {
    // The workers' hit tests only look: a shape they hit never makes its
    // attributes the current ones (they run on worker threads).
    const Sans_attributs sans_attributs;
    const TTest_d_incrustation test(forme, cadre, W, H);
    // No more bands than columns, so each worker has at least one, and never fewer than one band.
    const std::int32_t P = std::max(1, std::min(Get_Cpu_Count(), W));
    n = Dispatcher_les_colonnes(W, P, true, Attente::progression, nullptr,
                                [&](std::int32_t i, std::int32_t a, std::int32_t b) {
                                  new Thread_Avec_une_forme_quelconque_dessin(i, a, b, &test, regle, x_or, non, c1,
                                                                              c2, fenetre);
                                });
  }
  // Restored after the inner block, when the test object that borrows the shape is gone, and
  // before the drawing is reopened.
  forme.Set_transparent(std::uint8_t(transparence));
  if (rouvrir) dessin->ouvrir_dessin(-1);
  image_travail_1 = TFastBitmap2{};
  return n;
}

// ---- 6. rotation angles ----------------------------------------------------------------------

std::int32_t Position_par_pas(std::int32_t position, bool plus, bool ctrl, bool shift) {
  // Both keys give 90 degrees, Ctrl alone 1, Shift alone 10 and no key 5. From 355, a step of 10
  // gives 365, hence 5; from 0, a step back of 5 gives 355.
  const std::int32_t pas = ctrl && shift ? 90 : ctrl ? 1 : shift ? 10 : 5;
  return degres(std::int64_t(position) + (plus ? pas : -pas));
}

// Without keys `n` is the new angle itself; Ctrl adds it, Shift subtracts it and both multiply.
// For position 30 and n = 90 that gives 90, 120, -60 brought to 300, and 2700 brought to 180.
std::int32_t Position_remarquable(std::int32_t position, std::int32_t n, bool ctrl, bool shift) {
  std::int64_t p = n;
  if (ctrl && shift)
    p = std::int64_t(position) * n;
  else if (shift)
    p = position - n;
  else if (ctrl)
    p = position + n;
  return degres(p);
}

double Pas_fin(bool ctrl, bool shift, bool shift_gauche, bool shift_droit, bool ctrl_droit) {
  // The order of the tests counts: three keys held also satisfy the next test, so this one must
  // come first. Right Shift with only the left Ctrl fails the first three tests and gets 0.05, and
  // both Shifts without Ctrl get 0.5.
  if (shift_gauche && shift_droit && ctrl_droit) return 0.005;
  if (shift_droit && ctrl_droit) return 0.001;
  if (shift_droit && !shift_gauche && !ctrl) return 0.01;
  if (shift && ctrl) return 0.05;
  if (shift) return 0.5;
  if (ctrl) return 0.25;
  return 0.1;
}

double Angle_fin(double angle, double pas, bool plus) {
  double a = plus ? angle + pas : angle - pas;
  // One turn is added or removed at most, which suffices for an angle already in 0 to 360 and the
  // small steps of `Pas_fin`. 359.9 + 0.25 gives 0.15, and 0.1 - 0.25 gives 359.85.
  if (a >= 360) a -= 360;
  if (a < 0) a += 360;
  // Steps of hundredths add binary noise; keep the thousandths shown.
  return pas_round(a * 1000.0L) / 1000.0;
}

// ---- 7. sizes ---------------------------------------------------------------------------------

void Taille_avec_les_bords(std::int32_t W, std::int32_t H, const Trec_transfert_rectangle& r, std::int32_t& w,
                           std::int32_t& h) {
  // Borders are either pixels or percentages of the original side, not compounded. For W = 200
  // with 10 on the left and 5 on the right, the width is 215 in pixels and 200 + 20 + 10 = 230 in
  // percent.
  if (r.bool_en_pixel) {
    w = W + r.gauche + r.droite;
    h = H + r.haut + r.bas;
  } else {
    w = W + W * r.gauche / 100 + W * r.droite / 100;
    h = H + H * r.haut / 100 + H * r.bas / 100;
  }
}

// Scales a length by a ratio: 300 with 200 / 400 gives 150. The product is made in double, so
// large sizes do not overflow. The result is at least 1, also when the denominator is 0, so it can
// serve as a bitmap side.
std::int32_t Proportion_de(std::int32_t valeur, std::int32_t numerateur, std::int32_t denominateur) {
  if (denominateur == 0) return 1;
  return std::max(1, rnd(double(valeur) * numerateur / denominateur));
}
