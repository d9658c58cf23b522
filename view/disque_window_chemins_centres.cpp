// Marks on the middles of every pair of control points of the selected
// paths: mini-guides, angular guides in the pair's direction, or lines
// joining the two points; near-duplicates filtered as they are collected.
#include <cmath>
#include <cstdint>
#include <array>
#include <memory>
#include <set>
#include <unordered_map>
#include <typeinfo>
#include <vector>

#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/utile.h"          // angle_radian, angle_degree, distance
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/guides.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"  // GetTickCount
#include "view/cadre_de_construction.h"
#include "view/centres_des_points.h"
#include "view/dial_points.h"
#include "view/disque_window.h"

namespace {

constexpr std::int32_t kUndoMinisGuides = 1793;
constexpr double kPi = 3.14159265358979323846;

// A grid of 10-twip cells over the candidates' places: every candidate
// closer than 10 twips to a point lies in that point's cell or one of its
// eight neighbours, so a test looks at a handful of candidates instead of
// all of them (the result is the same as a walk over the whole list).
class Tgrille {
 public:
  void ajouter(TPoint p, std::size_t i) { cases_[cle(p.x / kCote, p.y / kCote)].push_back(i); }
  template <class F>
  bool un_voisin(TPoint p, F&& accepte) const {
    const std::int64_t cx = p.x / kCote, cy = p.y / kCote;
    // The point's own cell first: a repeated middle is found there at once.
    static constexpr std::int64_t kOrdre[9][2] = {{0, 0},  {-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                  {0, 1},  {1, -1},  {1, 0},  {1, 1}};
    for (const auto& d : kOrdre) {
      const auto it = cases_.find(cle(cx + d[0], cy + d[1]));
      if (it == cases_.end()) continue;
      for (std::size_t i : it->second)
        if (accepte(i)) return true;
    }
    return false;
  }

 private:
  static constexpr std::int32_t kCote = 10;
  static std::uint64_t cle(std::int64_t x, std::int64_t y) {
    return (std::uint64_t(std::uint32_t(std::int32_t(x))) << 32) | std::uint32_t(std::int32_t(y));
  }
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> cases_;
};

}  // namespace

struct Tmarques_des_centres::Tindex {
  std::set<std::array<std::int32_t, 4>> lignes_vues;
  Tgrille grille_des_guides;
  Tgrille grille_des_points;
};

Tmarques_des_centres::Tmarques_des_centres() : index_(std::make_unique<Tindex>()) {}
Tmarques_des_centres::~Tmarques_des_centres() = default;

void Tmarques_des_centres::local_ajouter(TPoint A, TPoint B, Tgenre_de_marque genre) {
  Tmarques_des_centres& k = *this;
  Tindex& x = *index_;
  if (A.x == B.x && A.y == B.y) return;
  const TPoint M{(A.x + B.x) / 2, (A.y + B.y) / 2};
  if (genre == Tgenre_de_marque::lignes) {
    if (!x.lignes_vues.insert({A.x, A.y, B.x, B.y}).second) return;
    k.lignes.push_back(std::make_unique<Tdeux_point>(A.x, A.y, B.x, B.y));
  } else if (genre == Tgenre_de_marque::guides) {
    const double a = angle_radian(A.x, A.y, B.x, B.y);
    if (x.grille_des_guides.un_voisin(M, [&](std::size_t i) {
          const T_Angle_Guide& g = *k.guides[i];
          return distance(g.x, g.y, M.x, M.y) < 10 && std::abs(g.angle - a) < 0.1;
        }))
      return;
    const double h = k.guides.size() == 1 ? 360 : a * 180 / kPi;
    x.grille_des_guides.ajouter(M, k.guides.size());
    k.guides.push_back(std::make_unique<T_Angle_Guide>(M.x, M.y, a, Get_HLS_RGB(h, 0.5, 1)));
    return;
  }
  if (x.grille_des_points.un_voisin(M, [&](std::size_t i) { return distance(k.points[i].x, k.points[i].y, M.x, M.y) < 10; }))
    return;
  x.grille_des_points.ajouter(M, k.points.size());
  k.points.push_back(M);
}

void Tmarques_des_centres::Collecter(const std::vector<TPoint>& pts, Tgenre_de_marque genre) {
  // A middle has no direction: (B, A) gives the middle (A, B) gave before
  // it, which is then always near a kept one, so the mini-guides skip it
  // and keep the same middles. Guides and lines differ by direction.
  const bool sans_sens = genre == Tgenre_de_marque::mini_guides;
  const std::int64_t n = std::int64_t(pts.size());
  const std::int64_t total = sans_sens ? n * (n + 1) / 2 : n * n;
  const std::int64_t debut = GetTickCount();
  std::int64_t fait = 0;
  for (std::size_t i = 0; i < pts.size(); ++i)
    for (std::size_t j = sans_sens ? i : 0; j < pts.size(); ++j) {
      local_ajouter(pts[i], pts[j], genre);
      ++fait;
      if (fait % 65536 == 0) Affiche_une_ligne_de_progression(std::int32_t(fait * 100 / total), false, debut, fait, total);
    }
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
  if (lignes) {
    for (const auto& l : k.lignes) {
      c->Ds_Start_path(l->un.x, l->un.y);
      c->Ds_Add_relative_point(l->deux.x, l->deux.y);
      c->Ds_Set_stroke_color(r.check_en_couleur ? couleur_sur_les_centres
                                                : Get_HLS_RGB(angle_degree(l->un.x, l->un.y, l->deux.x, l->deux.y), 0.5, 1));
      c->Ds_Add_ce_chemin();
    }
    c->Ds_Oublier_le_chemin();
  } else if (guides) {
    if (wmsg.colec_guide_anglulaire != nullptr)
      for (const auto& g : k.guides)
        wmsg.colec_guide_anglulaire->insert(
            new T_Angle_Guide(g->x, g->y, g->angle, r.check_en_couleur ? couleur_sur_les_centres : g->color));
  } else if (wmsg.colec_guide_verticale != nullptr && wmsg.colec_guide_horizontale != nullptr) {
    for (const TPoint& p : k.points) {
      wmsg.colec_guide_verticale->Insert_guide(new T_Mini_Guide(p.x, p.y), true);
      wmsg.colec_guide_horizontale->Insert_guide(new T_Mini_Guide(p.x, p.y), true);
    }
  }
  Redraw(kUndoMinisGuides);
}
