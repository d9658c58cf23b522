// Automatic dimensioning: a chained dimension line along one side of the
// selected path, one graduation per distinct position of its nodes, bound
// to the nodes by rules on demand so that it follows the path.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/utile.h"     // idistance, int_angle_degree
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/couleurs_de_cotation.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "view/cadre_de_construction.h"
#include "view/dial_yes_no_cotation.h"  // Associer_la_cotation
#include "view/disque_window.h"
#include "view/regles_des_points.h"  // Trouver_un_identifiant_unique
#include "view/wproche.h"            // sort_plot_selon_horizon
#include "foundation/pascal_math.h"  // rnd

namespace {

// Draws a dimension line beside the one selected path and sets up its arrows, ticks and text. The
// nodes are first reduced to one entry per distinct position along the measured axis and sorted;
// those entries then give the nodes of the new line. When association is wanted, nodes on both
// sides are given names and each pair is tied by a rule holding the distance and angle between
// them. The line stays the layer's current path until the end, because the Ds_ calls work on it.
constexpr std::int32_t kUndoCotation = 1759;


// The position is relative to the path's origin, along the measured axis. The node still belongs
// to the path and is not owned here.
struct Tindex_de_cote {
  std::int32_t index;
  TestNode* un_point;
};

}  // namespace

// associer goes in and out: the question is put only while it is false, and a yes is handed back,
// so a caller passing the same variable for another side is not asked again.
void TDisque_window::Ajouter_cotation_automatique(tposit_cotation cote, bool& associer) {
  if (!associer) associer = Associer_la_cotation(hwindow);
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() != 1) return;
  auto* S = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (!Est_exactement<Tforme_dessin>(S)) return;
  const bool horizontal = cote == tposit_haut || cote == tposit_bas;
  // 3. one entry per key, keeping the node nearest the side.
  std::vector<Tindex_de_cote> liste;
  for (std::int32_t k = 0; k < S->elements->count(); ++k) {
    TestNode* n = S->elements->noeud(k);
    if (n == nullptr || typeid(*n) == typeid(polyNode)) continue;
    // Nodes that share this key share one graduation: a closed 100 by 60 rectangle dimensioned
    // along the top has five nodes but just the keys 0 and 100.
    const std::int32_t cle = horizontal ? n->x : n->y;
    auto it = std::find_if(liste.begin(), liste.end(), [cle](const Tindex_de_cote& e) { return e.index == cle; });
    if (it == liste.end()) {
      liste.push_back({cle, n});
      continue;
    }
    const TestNode* m = it->un_point;
    // The comparison is strict, so on a tie the first node met stays. For nodes (0,0) and (0,60),
    // the top side keeps y = 0 and the bottom side y = 60.
    const bool plus_pres = cote == tposit_haut ? n->y < m->y
                           : cote == tposit_bas ? n->y > m->y
                           : cote == tposit_gauche ? n->x < m->x
                                                   : n->x > m->x;
    if (plus_pres) it->un_point = n;
  }
  if (liste.empty()) return;
  std::stable_sort(liste.begin(), liste.end(), [](const Tindex_de_cote& a, const Tindex_de_cote& b) {
    return sort_plot_selon_horizon(a.index, b.index) < 0;
  });
  const std::int32_t K0 = liste.front().index;
  // Rules refer to nodes by name, so a node without one gets a unique name first. An existing name
  // is kept, as other rules may already use it.
  auto nommer = [this](TestNode* n) {
    if (n->relational_name[0] != 0) return;
    char nom[40] = {};
    Trouver_un_identifiant_unique(wmsg.col_dessin, nom);
    n->Set_name(nom);
  };
  if (associer)
    for (Tindex_de_cote& e : liste) nommer(e.un_point);
  // 6. the dimension line.
  const double h = S->la_hauteur(), w = S->la_largeur();
  const double dix_mm = _10mm_to_log_pouce(100);
  double x0 = 0, y0 = 0;
  switch (cote) {
    // The line stands off by 20 % of the path's height, for example 40 for a height of 200. Below
    // 10 that share would put it almost on the path, so 10 mm is used. The left and right sides do
    // the same with the width.
    case tposit_haut: x0 = S->x + K0, y0 = h >= 10 ? S->rect.top - 0.2 * h : S->rect.top - dix_mm; break;
    case tposit_bas: x0 = S->x + K0, y0 = h >= 10 ? S->rect.bottom + 0.2 * h : S->rect.bottom + dix_mm; break;
    case tposit_gauche: x0 = w >= 10 ? S->rect.left - 0.2 * w : S->rect.left - dix_mm, y0 = S->y + K0; break;
    case tposit_droit: x0 = w >= 10 ? S->rect.right + 0.2 * w : S->rect.right + dix_mm, y0 = S->y + K0; break;
  }
  c->Ds_Start_path(rnd(x0), rnd(y0));
  Tforme_dessin* D = c->Ds_chemin();
  D->epaisseur = D->epaisseur_went = 6;
  // The line joins the layer with just its first node; it remains the current path, so the
  // graduations added below still go to D.
  c->Ds_Add_ce_chemin();
  // Ties a node of the line to the path node it measures. The distance and angle are taken between
  // absolute positions, so this must run once the node is in place.
  auto lier = [&](TestNode* noeud_cote, TestNode* mesure) {
    nommer(noeud_cote);
    if (ma_collection_regle == nullptr) ma_collection_regle = new Tcol_rules;
    auto* r = new TUne_rules;
    r->pour_ce_point = noeud_cote->relational_name;
    r->avec_ce_point = mesure->relational_name;
    r->radio_position_relative = 0;
    r->radio_Position_angulary = -1;
    r->radio_Position_entre_deux = 0;
    const TPoint a{S->x + mesure->x, S->y + mesure->y}, b{D->x + noeud_cote->x, D->y + noeud_cote->y};
    r->distance = idistance(a.x, a.y, b.x, b.y);
    r->rotation = int_angle_degree(a.x, a.y, b.x, b.y);
    ma_collection_regle->Add(r);
  };
  if (associer) lier(D->elements->noeud(0), liste.front().un_point);
  for (std::size_t i = 1; i < liste.size(); ++i) {
    // Positions are counted from the first graduation, not from the previous one: keys 20, 60 and
    // 120 give 0, 40 and 100.
    const std::int32_t d = liste[i].index - K0;
    if (horizontal) c->Ds_Add_ligne(d, 0);
    else c->Ds_Add_ligne(0, d);
    if (associer) lier(D->elements->noeud(D->elements->count() - 1), liste[i].un_point);
  }
  // 7. arrows and the dimension record.
  c->Ds_Add_arrow_to_finish(couleurs_de_cotation.cotation);
  c->Ds_Add_arrow_to_begin();
  c->Ds_Add_arrow_to_ending();
  c->Ds_Add_arrow_to_Each();
  c->Ds_Add_set_small_arrow();
  D->calcul();
  // 8. ticks.
  const std::int32_t T = rnd(0.2 * (horizontal ? h : w));
  T_forme_cotation& q = D->cotation;
  q.bool_check_Taquet = -1;
  const bool dessus = cote == tposit_haut || cote == tposit_droit;
  q.cota_taquet_superieur = q.cota_taquet_sup_double = dessus ? 0 : T;
  q.cota_taquet_inferieur = q.cota_taquet_inf_double = dessus ? T : 0;
  // 9. text. A line of one node has no spacing: the path's own size (or
  // 10 mm) stands for it, not the start value of the search.
  q.rec_echelle.logfont.lfHeight = 16;
  q.bool_check_cote = -1;
  std::int32_t m = INT_MAX;
  // Finds the smallest interval between graduations, since the text sizes are derived from the
  // tightest one.
  for (std::int32_t k = 1; k < D->elements->count(); ++k) {
    const TestNode* a = D->elements->noeud(k - 1);
    const TestNode* b = D->elements->noeud(k);
    m = std::min(m, idistance(a->x, a->y, b->x, b->y));
  }
  if (m == INT_MAX) m = std::max(std::int32_t(horizontal ? w : h), std::int32_t(dix_mm));
  // Whole-number division, so the size moves in steps of 3: m = 610 gives 40 * 3 = 120, and the
  // font height on the next line becomes 5. An m below 15 gives 0.
  q.cota_taille = (m / 15) * 3;
  q.rec_echelle.logfont.lfHeight = m / 120;
  // Run again because the tick and text settings were written after the first calculation.
  D->calcul();
  c->Ds_Oublier_le_chemin();
  if (associer) Rechercher_les_points_et_les_regles_en_correspondance();
  Redraw(kUndoCotation);
}
