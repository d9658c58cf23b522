// Marks on the middles of every pair of control points of the selected
// paths: mini-guides, angular guides in the pair's direction, or lines
// joining the two points; near-duplicates filtered as they are collected.
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"        // Get_HLS_RGB, Get_HLS_RGB_teinte_pure
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/trec_pref.h"      // trec_pref: one worker or one per processor
#include "foundation/u_two_trans.h"    // Get_Cpu_Count
#include "foundation/utile.h"          // angle_radian, angle_degree, distance
#include "foundation/utile_directions.h"  // angle_radian_aller_retour
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/guides.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/vcl/thread_park.h"  // run_bands, run_row_slices
#include "view/cadre_de_construction.h"
#include "view/centres_des_points.h"
#include "view/dial_points.h"
#include "view/disque_window.h"

namespace {

constexpr std::int32_t kUndoMinisGuides = 1793;

// Two middles closer than this (Euclidean, twips) are one place; two
// directions closer than kMemeSens (radians) are one direction.
constexpr std::int32_t kMemePlace = 10;
constexpr double kMemeSens = 0.1;

TPoint milieu(TPoint A, TPoint B) { return {(A.x + B.x) / 2, (A.y + B.y) / 2}; }

// Closer than kMemePlace: the squared integer distance decides exactly what
// the square root would (below 100 its root is below 10, from 100 on it is
// 10 or more).
bool meme_place(std::int32_t x1, std::int32_t y1, TPoint m) {
  const std::int64_t dx = std::int64_t(x1) - m.x, dy = std::int64_t(y1) - m.y;
  return dx > -kMemePlace && dx < kMemePlace && dy > -kMemePlace && dy < kMemePlace &&
         dx * dx + dy * dy < std::int64_t(kMemePlace) * kMemePlace;
}

// The kept marks, filed by square cells over the bounding box of the
// points, which holds every middle. Cells are 16 twips a side or a larger
// power of two (shifts, no divisions), so a mark near a middle lies in the
// middle's cell or in a neighbour on a side where the middle is less than
// kMemePlace from the edge: about two rows of two cells instead of nine.
// All pairs are known before the first is looked at, so a first pass counts
// the middles of each cell and each cell gets its own run of places in one
// array, cells in rows: the cells of a neighbourhood row are side by side
// in memory and a look-up reads one short stretch per row. A cell keeps at
// most `plafond` marks whatever its count (see Collecter).
//
// The look-ups hop all over a large grid, so the walk asks for the cells of
// a pair some pairs ahead, and for their marks a few pairs later, before
// it needs them: the marks kept are the same, only the waiting goes.
template <class Marque>
class Tcases_des_marques {
 public:
  struct Tzone {
    std::int64_t x1, x2, y1, y2;  // the cells looked at, both ends included
    std::size_t propre;           // the middle's own cell
  };

  Tcases_des_marques(const std::vector<TPoint>& pts, std::int64_t paires) {
    if (pts.empty()) return;
    std::int64_t x1 = pts[0].x, y1 = pts[0].y, x2 = x1, y2 = y1;
    for (const TPoint& p : pts) {
      x1 = std::min<std::int64_t>(x1, p.x), x2 = std::max<std::int64_t>(x2, p.x);
      y1 = std::min<std::int64_t>(y1, p.y), y2 = std::max<std::int64_t>(y2, p.y);
    }
    x0_ = x1, y0_ = y1;
    // About two cells a pair at most, so that a far-flung handful of
    // points does not make a huge empty grid.
    const std::int64_t plus = std::clamp<std::int64_t>(2 * paires, 1024, std::int64_t(1) << 23);
    while ((((x2 - x1) >> decalage_) + 1) * (((y2 - y1) >> decalage_) + 1) > plus) ++decalage_;
    largeur_ = ((x2 - x1) >> decalage_) + 1;
    hauteur_ = ((y2 - y1) >> decalage_) + 1;
    cases_.assign(std::size_t(largeur_ * hauteur_), Tcase{});
  }

  std::int64_t cote() const { return std::int64_t(1) << decalage_; }

  Tzone zone(TPoint m) const {
    const std::int64_t ox = m.x - x0_, oy = m.y - y0_;
    const std::int64_t cx = ox >> decalage_, cy = oy >> decalage_;
    const std::int64_t rx = ox - (cx << decalage_), ry = oy - (cy << decalage_);
    const std::int64_t bord = kMemePlace - 1, c = cote();
    return {cx - (rx < bord && cx > 0), cx + (rx + bord >= c && cx + 1 < largeur_), cy - (ry < bord && cy > 0),
            cy + (ry + bord >= c && cy + 1 < hauteur_), std::size_t(cy * largeur_ + cx)};
  }
  std::size_t case_de(TPoint m) const {
    return std::size_t(((m.y - y0_) >> decalage_) * largeur_ + ((m.x - x0_) >> decalage_));
  }

  // How many times a middle would be compared with another of its
  // neighbourhood if all were kept (each cell against its nine).
  std::uint64_t rencontres() const {
    std::uint64_t total = 0;
    for (std::int64_t y = 0; y < hauteur_; ++y)
      for (std::int64_t x = 0; x < largeur_; ++x) {
        const std::uint64_t n = cases_[std::size_t(y * largeur_ + x)].n;
        if (n == 0) continue;
        std::uint64_t voisins = 0;
        for (std::int64_t v = std::max<std::int64_t>(y - 1, 0); v <= std::min(y + 1, hauteur_ - 1); ++v)
          for (std::int64_t u = std::max<std::int64_t>(x - 1, 0); u <= std::min(x + 1, largeur_ - 1); ++u)
            voisins += cases_[std::size_t(v * largeur_ + u)].n;
        total += n * voisins;
      }
    return total;
  }
  // The marks, cell after cell, with their places in the array.
  template <class F>
  void chaque_marque(F&& f) const {
    for (const Tcase& c : cases_)
      for (std::uint32_t k = 0; k < c.n; ++k) f((*places_)[std::size_t(c.debut + k)], std::size_t(c.debut + k));
  }

  // First pass: one more middle in cell c.
  void compter(std::size_t c) { ++cases_[c].n; }
  void attendre_la_case(std::size_t c) const { __builtin_prefetch(&cases_[c], 1); }
  // The next place of cell c (its cell at hand).
  void attendre_la_place(std::size_t c) const {
    __builtin_prefetch(places_->data() + cases_[c].debut + cases_[c].n, 1);
  }
  // Between the passes: each cell's run, of its count or `plafond` places,
  // in `places` (kept by the caller, whose memory it may reuse after).
  void reserver(std::uint32_t plafond, std::vector<Marque>& places) {
    std::uint64_t debut = 0;
    for (Tcase& c : cases_) {
      c.debut = debut;
      debut += std::min(c.n, plafond);
      c.n = 0;
    }
    places_ = &places;
    places.resize(std::size_t(debut));
  }

  // Second pass. The cells of a zone, then (once they are at hand) its marks.
  void attendre_les_cases(const Tzone& z) const {
    for (std::int64_t y = z.y1; y <= z.y2; ++y) {
      __builtin_prefetch(&cases_[std::size_t(y * largeur_ + z.x1)]);
      __builtin_prefetch(&cases_[std::size_t(y * largeur_ + z.x2)]);
    }
  }
  void attendre_les_marques(const Tzone& z) const {
    for (std::int64_t y = z.y1; y <= z.y2; ++y) {
      const char* a = reinterpret_cast<const char*>(places_->data() + cases_[std::size_t(y * largeur_ + z.x1)].debut);
      const Tcase& d = cases_[std::size_t(y * largeur_ + z.x2)];
      const char* b = reinterpret_cast<const char*>(places_->data() + d.debut + d.n);
      for (int k = 0; k < 4 && a < b; ++k, a += 64) __builtin_prefetch(a);
    }
  }
  // Whether a kept mark of the zone is accepted by `proche`.
  template <class F>
  bool un_voisin(const Tzone& z, F&& proche) const {
    for (std::int64_t y = z.y1; y <= z.y2; ++y)
      for (std::int64_t x = z.x1; x <= z.x2; ++x) {
        const Tcase& c = cases_[std::size_t(y * largeur_ + x)];
        const Marque* p = places_->data() + c.debut;
        for (std::uint32_t k = 0; k < c.n; ++k)
          if (proche(p[k], std::size_t(c.debut + k))) return true;
      }
    return false;
  }
  // The mark's place in the array.
  std::size_t ajouter(std::size_t c, const Marque& k) {
    Tcase& t = cases_[c];
    const std::size_t i = std::size_t(t.debut + t.n++);
    (*places_)[i] = k;
    return i;
  }

 private:
  struct Tcase {
    std::uint64_t debut = 0;
    std::uint32_t n = 0;  // middles counted, then marks kept
  };
  std::int64_t x0_ = 0, y0_ = 0, largeur_ = 0, hauteur_ = 0;
  int decalage_ = 4;
  std::vector<Tcase> cases_;
  std::vector<Marque>* places_ = nullptr;
};

constexpr std::size_t kAvanceCases = 16, kAvanceMarques = 8;

// Beyond this many comparisons a pair, on average, the middles are crowded.
constexpr std::int64_t kRencontresParPaire = 256;

// A run of bits, one a pair (i * n + j): kept guides.
class Tbits_des_paires {
 public:
  explicit Tbits_des_paires(std::size_t bits) : mots_((bits + 63) / 64, 0) {}
  bool operator[](std::size_t i) const { return (mots_[i >> 6] >> (i & 63)) & 1; }
  void mettre(std::size_t i) { mots_[i >> 6] |= std::uint64_t(1) << (i & 63); }
  void oter(std::size_t i) { mots_[i >> 6] &= ~(std::uint64_t(1) << (i & 63)); }
  // The bits set in [debut, fin).
  std::uint64_t compte(std::size_t debut, std::size_t fin) const {
    if (debut >= fin) return 0;
    const std::size_t m1 = debut >> 6, m2 = (fin - 1) >> 6;
    const std::uint64_t tete = ~std::uint64_t(0) << (debut & 63);
    const std::uint64_t queue = ~std::uint64_t(0) >> (63 - ((fin - 1) & 63));
    if (m1 == m2) return std::uint64_t(std::popcount(mots_[m1] & tete & queue));
    std::uint64_t c = std::uint64_t(std::popcount(mots_[m1] & tete)) + std::uint64_t(std::popcount(mots_[m2] & queue));
    for (std::size_t m = m1 + 1; m < m2; ++m) c += std::uint64_t(std::popcount(mots_[m]));
    return c;
  }

 private:
  std::vector<std::uint64_t> mots_;
};

// The guides of sparse middles, band of cell rows after band: the middles
// of a band filed by cell and every two of them that meet noted (closer
// than kMemePlace, directions closer than kMemeSens), then the kept ones
// decided in pair order: a pair is kept unless it meets a kept one before
// it. A band stays in the caches, and beyond the bands and the meetings
// only a bit a pair is needed. The bands are independent and shared out
// among the workers, and so are the kept guides' directions (one arc
// tangent for both ways of a segment), written straight to their places.
// False, with nothing done, when the middles are too crowded for this (or
// the points too many for 32-bit pair numbers).
template <class Avancer>
bool guides_par_bandes(const std::vector<TPoint>& pts, std::uint64_t par_bande, std::int32_t ouvriers,
                       Tguides_du_centre& guides, Avancer&& avancer) {
  const std::size_t n = pts.size();
  if (n == 0) return true;
  if (n >= 65536) return false;
  std::int64_t x1 = pts[0].x, y1 = pts[0].y, x2 = x1, y2 = y1;
  for (const TPoint& p : pts) {
    x1 = std::min<std::int64_t>(x1, p.x), x2 = std::max<std::int64_t>(x2, p.x);
    y1 = std::min<std::int64_t>(y1, p.y), y2 = std::max<std::int64_t>(y2, p.y);
  }
  // Cells as in Tcases_des_marques: 16 twips a side or a larger power of two.
  const std::int64_t plus = std::clamp<std::int64_t>(2 * std::int64_t(n * n), 1024, std::int64_t(1) << 23);
  int d = 4;
  while ((((x2 - x1) >> d) + 1) * (((y2 - y1) >> d) + 1) > plus) ++d;
  const std::int64_t W = ((x2 - x1) >> d) + 1, H = ((y2 - y1) >> d) + 1, cote = std::int64_t(1) << d;
  const std::int64_t bord = kMemePlace - 1;

  // The middles of each row of cells, and the pairs of two places, which
  // are the candidates (a bit each, cleared when a kept one is met).
  std::vector<std::uint64_t> par_rangee(std::size_t(H), 0);
  Tbits_des_paires garde(n * n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      avancer();
      const TPoint A = pts[i], B = pts[j];
      if (A.x != B.x || A.y != B.y) {
        ++par_rangee[std::size_t((milieu(A, B).y - y1) >> d)];
        garde.mettre(i * n + j);
      }
    }
  // The points by height: a band's partners of a point are a stretch of them.
  std::vector<std::uint32_t> ordre(n);
  for (std::size_t i = 0; i < n; ++i) ordre[i] = std::uint32_t(i);
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::uint32_t a, std::uint32_t b) { return pts[a].y < pts[b].y; });
  std::vector<std::int32_t> hauteurs(n);
  for (std::size_t i = 0; i < n; ++i) hauteurs[i] = pts[ordre[i]].y;
  // Rows [r0, r1) are a band's own; one more row each side is only met.
  std::vector<std::pair<std::int64_t, std::int64_t>> bandes;
  for (std::int64_t r0 = 0; r0 < H;) {
    std::uint64_t compte = par_rangee[std::size_t(r0)];
    std::int64_t r1 = r0 + 1;
    while (r1 < H && compte + par_rangee[std::size_t(r1)] <= par_bande) compte += par_rangee[std::size_t(r1++)];
    bandes.emplace_back(r0, r1);
    r0 = r1;
  }

  // A pair's direction: the quick one decides, except within its error
  // of the threshold, where the directions the guides keep do.
  const auto sens_exact = [&](std::uint32_t paire) {
    const TPoint A = pts[paire / n], B = pts[paire % n];
    return angle_radian(A.x, A.y, B.x, B.y);
  };
  // A segment (i, j), i < j, stands for both its ways, which share the
  // middle: (i, j) in the quick direction `angle`, (j, i) the other way.
  struct Tmilieu {
    std::int32_t x, y;
    float angle;
    std::uint16_t i, j;
  };
  // The quick directions, kept as floats and turned half a turn, within
  // this of the exact ones.
  constexpr double kEcart = 4 * kEcartDuSensRapide;
  std::vector<std::vector<std::uint64_t>> rencontres_des_bandes(bandes.size());  // later pair << 32 | earlier pair
  std::atomic<std::size_t> bande_suivante{0};
  std::atomic<bool> trop_serre{false};
  const auto ouvrier = [&] {
    std::vector<Tmilieu> bande, classee;
    std::vector<std::uint32_t> debuts, suivante;
    for (std::size_t b; !trop_serre && (b = bande_suivante++) < bandes.size();) {
      const auto [r0, r1] = bandes[b];
      const std::int64_t rhaut = std::max<std::int64_t>(r0 - 1, 0), rbas = std::min(r1, H - 1);
      const std::int64_t ylo = y1 + (rhaut << d), yhi = y1 + ((rbas + 1) << d) - 1;
      bande.clear();
      for (std::size_t i = 0; i < n; ++i) {
        const TPoint A = pts[i];
        // A middle's y in [ylo, yhi] needs A.y + B.y in [2 ylo - 1, 2 yhi + 1].
        const std::int64_t bas = 2 * ylo - 1 - A.y, haut = 2 * yhi + 1 - A.y;
        for (auto it = std::lower_bound(hauteurs.begin(), hauteurs.end(), bas); it != hauteurs.end() && *it <= haut;
             ++it) {
          // (A, B) and (B, A) share their middle, hence their band: both
          // are taken here, from the first of the two.
          const std::uint32_t j = ordre[std::size_t(it - hauteurs.begin())];
          const TPoint B = pts[j];
          if (j <= i || (A.x == B.x && A.y == B.y)) continue;
          const TPoint M = milieu(A, B);
          const std::int64_t r = (M.y - y1) >> d;
          if (r < rhaut || r > rbas) continue;
          const float sens = float(angle_radian_rapide(A.x, A.y, B.x, B.y));
          bande.push_back({M.x, M.y, sens, std::uint16_t(i), std::uint16_t(j)});
        }
      }
      // Filed by cell (rows rhaut..rbas), pair order kept within a cell.
      const auto case_de = [&](const Tmilieu& m) {
        return std::size_t((((m.y - y1) >> d) - rhaut) * W + ((m.x - x1) >> d));
      };
      const std::int64_t L = rbas - rhaut + 1;
      debuts.assign(std::size_t(L * W + 1), 0);
      for (const Tmilieu& m : bande) ++debuts[case_de(m) + 1];
      std::uint64_t travail = 0;
      for (std::int64_t y = 0; y < L; ++y)
        for (std::int64_t x = 0; x < W; ++x) {
          const std::uint64_t c = debuts[std::size_t(y * W + x + 1)];
          if (c == 0) continue;
          for (std::int64_t v = std::max<std::int64_t>(y - 1, 0); v <= std::min(y + 1, L - 1); ++v)
            for (std::int64_t u = std::max<std::int64_t>(x - 1, 0); u <= std::min(x + 1, W - 1); ++u)
              travail += c * debuts[std::size_t(v * W + u + 1)];
        }
      // (Counted in segments: each way is a pair.)
      if (4 * travail > std::uint64_t(kRencontresParPaire) * 2 * bande.size() + 65536) {
        trop_serre = true;
        return;
      }
      for (std::size_t c = 1; c < debuts.size(); ++c) debuts[c] += debuts[c - 1];
      classee.resize(bande.size());
      suivante.assign(debuts.begin(), debuts.end() - 1);
      for (const Tmilieu& m : bande) classee[suivante[case_de(m)]++] = m;
      // About one meeting a segment: room for them at once.
      std::vector<std::uint64_t>& rencontres = rencontres_des_bandes[b];
      rencontres.reserve(bande.size());
      // The meetings of the band's own middles, each two once: from the
      // first of them in cell order, which has the other in its own cell
      // after it, in the next cell of its row or in the row below.
      // The way back is half a turn further, or back when the way there
      // is in the lower half of the turn, which the ends tell exactly (the
      // quick direction of a way a hair under half a turn may round to it).
      const auto sens = [&](const Tmilieu& m, bool retour) {
        const double a = m.angle;
        if (!retour) return a;
        const TPoint A = pts[m.i], B = pts[m.j];
        return B.y < A.y || (B.y == A.y && B.x > A.x) ? a + std::numbers::pi : a - std::numbers::pi;
      };
      const auto paire = [n](const Tmilieu& m, bool retour) {
        return retour ? std::uint32_t(m.j * n + m.i) : std::uint32_t(m.i * n + m.j);
      };
      const auto se_rencontrent = [&](const Tmilieu& r, const Tmilieu& m) {
        if (!meme_place(m.x, m.y, {r.x, r.y})) return;
        for (const bool rr : {false, true})
          for (const bool mr : {false, true}) {
            const double ecart = std::abs(sens(m, mr) - sens(r, rr));
            if (ecart >= kMemeSens + kEcart) continue;
            const std::uint32_t pr = paire(r, rr), pm = paire(m, mr);
            if (ecart > kMemeSens - kEcart && !(std::abs(sens_exact(pm) - sens_exact(pr)) < kMemeSens)) continue;
            rencontres.push_back(pm < pr ? std::uint64_t(pr) << 32 | pm : std::uint64_t(pm) << 32 | pr);
          }
      };
      for (std::int64_t ry = r0; ry < r1; ++ry)
        for (std::int64_t cx = 0; cx < W; ++cx) {
          const std::size_t c = std::size_t((ry - rhaut) * W + cx);
          for (std::uint32_t k = debuts[c]; k < debuts[c + 1]; ++k) {
            const Tmilieu& r = classee[k];
            for (std::uint32_t q = k + 1; q < debuts[c + 1]; ++q) se_rencontrent(r, classee[q]);
            const std::int64_t ox = (r.x - x1) - (cx << d), oy = (r.y - y1) - (ry << d);
            const std::int64_t gx = cx - (ox < bord && cx > 0), dx = cx + (ox + bord >= cote && cx + 1 < W);
            if (dx > cx)
              for (std::uint32_t q = debuts[c + 1]; q < debuts[c + 2]; ++q) se_rencontrent(r, classee[q]);
            if (oy + bord >= cote && ry + 1 < H) {
              const std::size_t ligne = std::size_t((ry + 1 - rhaut) * W);
              for (std::uint32_t q = debuts[ligne + std::size_t(gx)]; q < debuts[ligne + std::size_t(dx) + 1]; ++q)
                se_rencontrent(r, classee[q]);
            }
          }
        }
    }
  };
  const std::size_t bras = std::clamp<std::size_t>(std::size_t(ouvriers), 1, bandes.size());
  platform::run_bands(std::vector<std::function<void()>>(bras, ouvrier));
  if (trop_serre) return false;

  // The meetings by later pair (in which order those of one pair come
  // does not matter): a radix sort on the later pair's number, whose first
  // pass gathers the bands' lists.
  std::size_t total = 0;
  for (const auto& r : rencontres_des_bandes) total += r.size();
  // (Written before read: no zeros first.)
  using Tliste = std::vector<std::uint64_t, platform::LargeBlockAllocator<std::uint64_t>>;
  Tliste rencontres(total), autre(total);
  {
    constexpr int kChiffre = 11;
    const int bits = std::max(1, int(std::bit_width(std::uint64_t(n * n - 1))));
    std::vector<std::size_t> places(std::size_t(1) << kChiffre);
    bool premier = true;
    for (int decalage = 32; decalage < 32 + bits; decalage += kChiffre, premier = false) {
      const auto chiffre = [decalage](std::uint64_t r) {
        return std::size_t((r >> decalage) & ((std::uint64_t(1) << kChiffre) - 1));
      };
      std::fill(places.begin(), places.end(), 0);
      if (premier) {
        for (const auto& l : rencontres_des_bandes)
          for (const std::uint64_t r : l) ++places[chiffre(r)];
      } else {
        for (const std::uint64_t r : rencontres) ++places[chiffre(r)];
      }
      std::size_t debut = 0;
      for (std::size_t& p : places) debut += std::exchange(p, debut);
      if (premier) {
        for (auto& l : rencontres_des_bandes) {
          for (const std::uint64_t r : l) autre[places[chiffre(r)]++] = r;
          std::vector<std::uint64_t>().swap(l);
        }
      } else {
        for (const std::uint64_t r : rencontres) autre[places[chiffre(r)]++] = r;
      }
      rencontres.swap(autre);
    }
  }
  for (const std::uint64_t r : rencontres)
    if (garde[std::size_t(r & 0xFFFFFFFFu)] && garde[std::size_t(r >> 32)]) garde.oter(std::size_t(r >> 32));

  // Each row of pairs starts where the kept ones of the rows above end.
  std::vector<std::uint64_t> debut_de_rangee(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) debut_de_rangee[i + 1] = debut_de_rangee[i] + garde.compte(i * n, i * n + n);
  guides.resize(std::size_t(debut_de_rangee[n]));
  // Rows i0..i1 - 1: the segments (i, j), j > i, both ways; the way back
  // goes to row j, after that row's kept pairs of the columns before i.
  Tguide_du_centre* sortie = guides.data();
  platform::run_row_slices(std::int32_t(n), std::max<std::int32_t>(ouvriers, 1), 16, [&](int i0, int i1) {
    std::vector<std::uint64_t> place(n);
    for (std::size_t j = 0; j < n; ++j) place[j] = debut_de_rangee[j] + garde.compte(j * n, j * n + std::size_t(i0));
    for (std::size_t i = std::size_t(i0); i < std::size_t(i1); ++i)
      for (std::size_t j = i + 1; j < n; ++j) {
        const bool aller = garde[i * n + j], retour = garde[j * n + i];
        if (!aller && !retour) continue;
        const TPoint A = pts[i], B = pts[j], M = milieu(A, B);
        double a, b;
        angle_radian_aller_retour(A.x, A.y, B.x, B.y, a, b);
        if (aller) sortie[place[i]++] = {M.x, M.y, a};
        if (retour) sortie[place[j]++] = {M.x, M.y, b};
      }
  });
  return true;
}

// Every ordered pair (A, B) of the list in the order the marks are taken,
// A in list order, then B, for both passes. Without direction
// (mini-guides) B starts at A: (B, A) gives the middle (A, B) gave before
// it, which is then always near a kept one, so the same middles are kept.
// The first pass gives the number of middles, the most marks there can be:
// the lists are given that room at once (untouched room costs no memory)
// rather than being copied as they grow.
template <class Marque>
std::int64_t premiere_passe(const std::vector<TPoint>& pts, bool sans_sens, Tcases_des_marques<Marque>& cases) {
  std::int64_t milieux = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const TPoint A = pts[i];
    for (std::size_t j = sans_sens ? i : 0; j < pts.size(); ++j) {
      if (j + kAvanceCases < pts.size()) cases.attendre_la_case(cases.case_de(milieu(A, pts[j + kAvanceCases])));
      const TPoint B = pts[j];
      if (A.x != B.x || A.y != B.y) {
        cases.compter(cases.case_de(milieu(A, B)));
        ++milieux;
      }
    }
  }
  return milieux;
}
template <class Marque, class F>
void seconde_passe(const std::vector<TPoint>& pts, bool sans_sens, Tcases_des_marques<Marque>& cases, F&& f) {
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const TPoint A = pts[i];
    for (std::size_t j = sans_sens ? i : 0; j < pts.size(); ++j) {
      if (j + kAvanceCases < pts.size()) cases.attendre_les_cases(cases.zone(milieu(A, pts[j + kAvanceCases])));
      if (j + kAvanceMarques < pts.size()) cases.attendre_les_marques(cases.zone(milieu(A, pts[j + kAvanceMarques])));
      f(A, pts[j]);
    }
  }
}

}  // namespace

void Tmarques_des_centres::Collecter(const std::vector<TPoint>& pts, Tgenre_de_marque genre) {
  const bool sans_sens = genre == Tgenre_de_marque::mini_guides;
  const std::int64_t n = std::int64_t(pts.size());
  const std::int64_t total = sans_sens ? n * (n + 1) / 2 : n * n;
  const std::int64_t debut = GetTickCount();
  std::int64_t fait = 0;
  lignes.clear(), guides.clear(), points.clear();
  const auto avancer = [&] {
    if (++fait % 65536 == 0) Affiche_une_ligne_de_progression(std::int32_t(fait * 100 / total), false, debut, fait, total);
  };
  if (genre == Tgenre_de_marque::lignes) {
    std::set<std::array<std::int32_t, 4>> vues;
    for (const TPoint A : pts)
      for (const TPoint B : pts) {
        avancer();
        if (A.x == B.x && A.y == B.y) continue;
        // Each segment once in each direction.
        if (vues.insert({A.x, A.y, B.x, B.y}).second) lignes.push_back(std::make_unique<Tdeux_point>(A.x, A.y, B.x, B.y));
      }
    return;
  }
  // Kept marks pairwise: at least kMemePlace apart, or (guides) directions
  // at least kMemeSens apart. Seven twips a side has a diagonal under 10, so
  // a cell holds at most one mark per such sub-square, and per 0.07-radian
  // slice of the turn for guides: that bounds a crowded cell's run.
  const auto plafond = [](std::int64_t cote, std::uint32_t sens) {
    const std::int64_t cotes = (cote + 6) / 7;
    return std::uint32_t(std::min<std::int64_t>(cotes * cotes * sens, std::numeric_limits<std::uint32_t>::max()));
  };
  if (genre == Tgenre_de_marque::guides) {
    const std::int32_t bras =
        ouvriers > 0 ? ouvriers
                     : (trec_pref.bool_check_utilisation_monocoeur ? 1 : std::max<std::int32_t>(1, Get_Cpu_Count()));
    if (guides_par_bandes(pts, milieux_par_bande, bras, guides, avancer)) return;
    // Crowded middles would meet too many others: the kept ones are looked
    // up as they come, a cell holding few of them however crowded it is.
    Tcases_des_marques<Tguide_du_centre> cases(pts, total);
    const std::int64_t paires = premiere_passe(pts, false, cases);
    guides.reserve(std::size_t(paires));
    std::vector<Tguide_du_centre> places;
    cases.reserver(plafond(cases.cote(), std::uint32_t(2 * std::numbers::pi / 0.07) + 2), places);
    seconde_passe(pts, false, cases, [&](TPoint A, TPoint B) {
      avancer();
      if (A.x == B.x && A.y == B.y) return;
      const TPoint M = milieu(A, B);
      const double a = angle_radian(A.x, A.y, B.x, B.y);
      if (cases.un_voisin(cases.zone(M), [&](const Tguide_du_centre& g, std::size_t) {
            return std::abs(g.angle - a) < kMemeSens && meme_place(g.x, g.y, M);
          }))
        return;
      guides.push_back({M.x, M.y, a});
      cases.ajouter(cases.case_de(M), guides.back());
    });
    return;
  }
  Tcases_des_marques<TPoint> cases(pts, total);
  points.reserve(std::size_t(premiere_passe(pts, sans_sens, cases)));
  std::vector<TPoint> places;
  cases.reserver(plafond(cases.cote(), 1), places);
  seconde_passe(pts, sans_sens, cases, [&](TPoint A, TPoint B) {
    avancer();
    if (A.x == B.x && A.y == B.y) return;
    const TPoint M = milieu(A, B);
    if (cases.un_voisin(cases.zone(M), [&](const TPoint& p, std::size_t) { return meme_place(p.x, p.y, M); })) return;
    points.push_back(M);
    cases.ajouter(cases.case_de(M), M);
  });
}

double angle_radian_rapide(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // The arc tangent of the smaller over the larger difference, a ratio in
  // [0, 1] where an odd polynomial of degree 15 keeps within 4e-8, then
  // the octant and quarter angle_radian takes.
  const double ax = std::abs(double(x2) - x1), ay = std::abs(double(y2) - y1);
  const bool raide = ay > ax;
  const double t = raide ? ax / ay : (ax == 0 ? 0 : ay / ax), t2 = t * t;
  double p = -0.0040540580;
  for (const double c : {0.0218612288, -0.0559098861, 0.0964200441, -0.1390853351, 0.1994653599, -0.3332985605,
                         0.9999993329})
    p = p * t2 + c;
  const double base = raide ? std::numbers::pi / 2 - p * t : p * t;
  if (x2 < x1 && y2 < y1) return std::numbers::pi - base;
  if (x2 < x1) return std::numbers::pi + base;
  if (y2 > y1) return 2 * std::numbers::pi - base;
  return base;
}

std::uint32_t Tmarques_des_centres::Couleur_du_guide(std::size_t i) const {
  // The second guide is red whatever its direction.
  return Get_HLS_RGB_teinte_pure(i == 1 ? 360 : guides[i].angle * 180 / std::numbers::pi);
}

std::vector<TPoint> Points_de_controle_choisis(TCalque& c) {
  std::vector<TPoint> v;
  for (std::int32_t k = 0; k < c.count_sel(); ++k) {
    auto* d = dynamic_cast<Tforme_dessin*>(c.formindex(k));
    if (!Est_exactement<Tforme_dessin>(d)) continue;
    for (std::int32_t i = 0; i < d->elements->count(); ++i) {
      const TestNode* n = d->elements->noeud(i);
      if (n != nullptr && typeid(*n) != typeid(polyNode)) v.push_back({d->x + n->x, d->y + n->y});
    }
  }
  return v;
}

void TDisque_window::Create_mini_guide_center_selection() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() == 0) {
    MessageBox(hwindow, kChaineUnElementDeDessin, kBoiteErreur);
    return;
  }
  {
    TCentre_On_Plot d(this);
    if (d.Execdialog(hwindow) != 1) return;
  }
  const Trec_centre_on_plot& r = Rec_centre_on_plot;
  const bool lignes = r.radio_placer_des_lignes != 0, guides = !lignes && r.radio_Placer_des_guides != 0;
  Tmarques_des_centres k;
  k.Collecter(Points_de_controle_choisis(*c), lignes   ? Tgenre_de_marque::lignes
                                              : guides ? Tgenre_de_marque::guides
                                                       : Tgenre_de_marque::mini_guides);
  // The output tells its progress too: i × 100 div count, drawn when it moves.
  std::int32_t montre = -1;
  const auto progression = [&montre](std::size_t i, std::size_t n) {
    const std::int32_t p = std::int32_t(std::uint64_t(i) * 100 / std::max<std::size_t>(n, 1));
    if (p != montre) Affiche_une_ligne_de_progression(montre = p, false, 0, 0, 0);
  };
  if (lignes) {
    for (std::size_t i = 0; i < k.lignes.size(); ++i) {
      progression(i, k.lignes.size());
      const auto& l = k.lignes[i];
      c->Ds_Start_path(l->un.x, l->un.y);
      c->Ds_Add_relative_point(l->deux.x, l->deux.y);
      c->Ds_Set_stroke_color(r.check_en_couleur ? couleur_sur_les_centres
                                                : Get_HLS_RGB(angle_degree(l->un.x, l->un.y, l->deux.x, l->deux.y), 0.5, 1));
      c->Ds_Add_ce_chemin();
    }
    c->Ds_Oublier_le_chemin();
  } else if (guides) {
    if (wmsg.colec_guide_anglulaire != nullptr)
      for (std::size_t i = 0; i < k.guides.size(); ++i) {
        progression(i, k.guides.size());
        const Tguide_du_centre& g = k.guides[i];
        wmsg.colec_guide_anglulaire->insert(
            new T_Angle_Guide(g.x, g.y, g.angle, r.check_en_couleur ? couleur_sur_les_centres : k.Couleur_du_guide(i)));
      }
  } else if (wmsg.colec_guide_verticale != nullptr && wmsg.colec_guide_horizontale != nullptr) {
    for (std::size_t i = 0; i < k.points.size(); ++i) {
      progression(i, k.points.size());
      const TPoint& p = k.points[i];
      wmsg.colec_guide_verticale->Insert_guide(new T_Mini_Guide(p.x, p.y), true);
      wmsg.colec_guide_horizontale->Insert_guide(new T_Mini_Guide(p.x, p.y), true);
    }
  }
  Redraw(kUndoMinisGuides);
}
