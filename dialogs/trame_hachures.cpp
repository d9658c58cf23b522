// Vector hatching: each line family of a pattern walked over a shape in
// steps of 10 twips, the shape's own hit test deciding where a line is
// inside; every run inside becomes one straight path element. Any shape
// that answers the hit test can be hatched, and the result is ordinary
// geometry (movable, recolourable), not a fill style.
#include <cmath>

#include "dialogs/trame_motifs.h"
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/u_two_trans.h"  // Affiche_une_ligne_de_progression
#include "model/calque.h"
#include "model/selection_list.h"
#include "model/tforme_dessin.h"

namespace {


// The chosen case picks both the step formula in avance_de and the stopping test of the scan, so a
// new value needs an answer in both, and in avance_valide.
enum class Branche { verticale, horizontale, generale, negative };

// The comparisons are exact, in degrees: 90 is vertical but 90.5 is general, and -90 falls under
// negative.
Branche branche_de(double a) {
  if (a == 90) return Branche::verticale;
  if (a == 0 || a == 180) return Branche::horizontale;
  return a > 0 ? Branche::generale : Branche::negative;
}

struct Avance {
  std::int32_t x = 0, y = 0;
};

// For exact right angles the step lies along the normal, and the absolute value drops its sign.
// With k = 5000 and Delta_y = 0.125, angle 0 steps y by 625 and angle 90 steps x by 625. At 45
// degrees the general case gives y = sin(45°) * 625, rounded to 442.
Avance avance_de(const T_Trame_element& e, double k) {
  const double r = e.Angle * M_PI / 180;
  switch (branche_de(e.Angle)) {
    case Branche::verticale:
      return {std::abs(rnd(std::cos(r + M_PI / 2) * e.Delta_y * k)),
              std::abs(rnd(std::sin(r + M_PI / 2) * e.Delta_x * k))};
    case Branche::horizontale:
      return {std::abs(rnd(std::cos(r + M_PI / 2) * e.Delta_x * k)),
              std::abs(rnd(std::sin(r + M_PI / 2) * e.Delta_y * k))};
    case Branche::generale: return {rnd(std::cos(r) * e.Delta_x * k), rnd(std::sin(r) * e.Delta_y * k)};
    case Branche::negative:
      return {rnd(std::cos(r + M_PI / 180) * e.Delta_x * k), rnd(std::sin(r + M_PI / 180) * e.Delta_y * k)};
  }
  return {};
}

bool sur_la_forme(TForme* f, std::int32_t x, std::int32_t y) {
  double d = 0;
  return f->Is_selection(TPoint{x, y}, d);
}

}  // namespace

// The test uses the rounded step, the same one the scan adds. A pattern offset that is positive
// but tiny is therefore refused too: Delta_y = 0.125 at angle 0 with scale 0.0005 gives 0.3125,
// which rounds to 0.
bool T_Trame_element::avance_valide(double echelle) const {
  const Avance a = avance_de(*this, 5000 * echelle);
  // The scan goes on while the start point has not passed its far limit:
  // only a step toward that limit ends it.
  return branche_de(Angle) == Branche::verticale ? a.x > 0 : a.y > 0;
}

bool T_Trame_element::Chercher_les_intersections(TForme* forme, TCalque* calque, std::int32_t famille,
                                                 double echelle) {
  // avance_valide has to pass before the endless loop below starts, since nothing else bounds the
  // number of lines.
  if (forme == nullptr || calque == nullptr || !avance_valide(echelle)) return false;
  const std::int32_t left = forme->left(), top = forme->top(), right = forme->right(), bottom = forme->bottom();
  const std::int32_t w = right - left;
  // D is the diagonal of the bounding box. It sizes both the length of each scanned line, 3 * D,
  // and the margins above and below the shape.
  const std::int32_t D = rnd(std::hypot(double(w), double(bottom - top)));
  const double a = Angle, r = a * M_PI / 180, k = 5000 * echelle;
  const Branche b = branche_de(a);
  std::int32_t X0, Y0;
  if (a == 0) {
    X0 = left - rnd(D + X_Origin * 500);
    Y0 = top + rnd(Y_Origin * 500);
  } else if (a > 90) {
    // Above 90 degrees the cosine is negative, so lines run leftward and the first one starts to
    // the right of the left edge.
    X0 = left + D;
    Y0 = top - 2 * D;
  } else {
    X0 = left - w / 100;
    Y0 = top - 2 * D;
  }
  const Avance pas = avance_de(*this, k);
  const bool generale = a > 0 && a != 90 && a != 180;
  const double c = std::cos(r), s = std::sin(r);
  const std::int32_t premier_Y0 = Y0;
  const std::int32_t fin_Y = bottom + 2 * D;
  const COLORREF couleur = couleurs_des_motifs()[famille % 3];
  // The two flags stay opposite: cherche waits for an entry point, dedans means one is stored in
  // entree and waits for its exit.
  bool cherche = true, dedans = false;
  TPoint entree{0, 0};
  // Each sample is computed afresh from the line's start, so rounding errors do not add up along
  // the line.
  auto echantillon = [&](std::int32_t n) { return TPoint{X0 + rnd(c * n), Y0 + rnd(s * n)}; };
  auto tracer = [&](TPoint de, TPoint a_) {
    calque->Ds_Start_path(de.x, de.y);
    calque->Ds_Add_relative_ligne(a_.x, a_.y, true);
    calque->Ds_Set_stroke_color(couleur);
    calque->Ds_Add_ce_chemin();
  };
  for (;;) {
    if (generale && fin_Y != premier_Y0)
      Affiche_une_ligne_de_progression(rnd(double(Y0 - premier_Y0) / (fin_Y - premier_Y0) * 100), false, 0, 0, 0);
    // The line is walked from its far end back toward the start point: with D = 1000, n takes
    // 3000, 2990 and so on down to 10.
    std::int32_t n = 3 * D;
    while (n > 0) {
      TPoint p = echantillon(n);
      const bool sur = sur_la_forme(forme, p.x, p.y);
      if (sur && cherche) {
        cherche = false;
        dedans = true;
        entree = p;
      } else if (!sur && dedans) {
        std::int32_t suivant = n - 10;
        if (generale) {
          // On the same line the sample at n + 10 was still inside, so the nine points between are
          // tried from that end. If 500 is inside and 490 outside, m runs from 499 down to 491;
          // should 496 be the first one outside, the segment ends there and the walk resumes at
          // 486. If none is outside, 490 stays the end and the walk resumes at 481.
          suivant = n - 9;
          for (std::int32_t m = n + 9; m >= n + 1; --m) {
            const TPoint q = echantillon(m);
            if (!sur_la_forme(forme, q.x, q.y)) {
              p = q;
              suivant = m - 10;
              break;
            }
          }
        }
        tracer(entree, p);
        cherche = true;
        dedans = false;
        n = suivant;
        continue;
      }
      n -= 10;
    }
    X0 += pas.x;
    Y0 += pas.y;
    // The axis tested here must be the one avance_valide checks: x for vertical families, y for
    // the others.
    if (b == Branche::verticale ? !(X0 < right + 2 * D) : !(Y0 < fin_Y)) break;
  }
  return true;
}

bool Appliquer_une_trame(TForme* forme, TCalque* cible, double echelle, std::int32_t* sautees) {
  return collection_des_motifs().Chercher_les_aussi_les_motifs_correspondants(nom_de_la_trame_choisie, forme, cible,
                                                                            echelle, sautees);
}

std::int32_t Appliquer_cette_trame_vectorielle_de_son_motif_a_la_selection(TCalque* source, TCalque* cible,
                                                                          bool choisir_les_nouveaux, double echelle) {
  if (source == nullptr || cible == nullptr) return 0;
  const std::int32_t n0 = source->count();
  std::int32_t sautees = 0;
  // The selection's own entries, taken before any line is added.
  std::vector<TForme*> formes;
  // The typeid comparison is exact, so classes derived from Tforme_dessin are left out, which a
  // dynamic_cast would let in.
  for (std::int32_t k = 0; k < source->count_sel(); ++k)
    if (TForme* f = source->formindex(k); f != nullptr && typeid(*f) == typeid(Tforme_dessin)) formes.push_back(f);
  for (TForme* f : formes) Appliquer_une_trame(f, cible, echelle, &sautees);
  if (choisir_les_nouveaux) {
    // When cible is another layer, source has not grown and both loops run zero times. Otherwise
    // the stale entries are dropped in a first pass, before the new indexes are added.
    for (std::int32_t i = n0; i < source->count(); ++i) source->col_select->When_found_this_index(i);
    for (std::int32_t i = n0; i < source->count(); ++i) source->Ajoute_un_index(i);
  }
  return sautees;
}
