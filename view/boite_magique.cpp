// Building the magic box's entries from its rows.
#include "view/boite_magique.h"

#include "model/calque.h"

// P is filled only as far as the selection goes: with two elements selected, P[2] stays null. S is
// set for a count of exactly one. A null layer leaves everything at its default.
Tselection_de_la_boite Selection_de_la_boite(TCalque* calque) {
  Tselection_de_la_boite s;
  s.calque = calque;
  if (calque == nullptr) return s;
  s.nombre = calque->count_sel();
  if (s.nombre > 0) {
    s.F = calque->first_selection();
    s.L = calque->last_selection();
  }
  if (s.nombre == 1) s.S = s.F;
  for (std::int32_t i = 0; i < 3 && i < s.nombre; ++i) s.P[i] = calque->formindex(i);
  return s;
}

namespace {

using G = Tgenre_d_entree;

// An unlisted group number never holds; a listed one without a condition always does.
bool groupe_tient(std::int32_t numero, const Tselection_de_la_boite& s) {
  for (const auto& g : Groupes_de_la_boite_magique())
    if (g.numero == numero) return g.condition == nullptr || g.condition(s);
  return false;
}

// A separator neither opens a list nor follows another one.
void ajouter_separateur(std::vector<Tentree_de_la_boite>& l) {
  if (l.empty() || l.back().genre == G::separateur) return;
  l.push_back({G::separateur, 0, "", nullptr, 0, {}});
}

void sans_separateur_final(std::vector<Tentree_de_la_boite>& l) {
  while (!l.empty() && l.back().genre == G::separateur) l.pop_back();
}

}  // namespace

// Captions and separators add nothing, so a sub-menu left with just those counts 0 and can be
// dropped.
std::int32_t Nombre_de_commandes(const std::vector<Tentree_de_la_boite>& entrees) {
  std::int32_t n = 0;
  for (const auto& e : entrees) {
    if (e.genre == G::commande) ++n;
    n += Nombre_de_commandes(e.sous_menu);
  }
  return n;
}

std::vector<Tentree_de_la_boite> Entrees_de_la_boite_magique(TCalque* calque, bool (*geree)(std::int32_t id),
                                                             bool aide) {
  std::vector<Tentree_de_la_boite> menu;
  if (calque == nullptr) return menu;
  const Tselection_de_la_boite s = Selection_de_la_boite(calque);
  // The groups are tested once each: a condition may walk the selection.
  std::vector<std::int32_t> tenus;
  for (const auto& g : Groupes_de_la_boite_magique())
    if (groupe_tient(g.numero, s)) tenus.push_back(g.numero);
  auto tenu = [&](std::int32_t n) {
    for (std::int32_t t : tenus)
      if (t == n) return true;
    return false;
  };

  // While a sub-menu is open, cible points inside the last entry of menu. Growing menu could move
  // that entry, so rows go through cible until fin_sous_menu sets it back.
  std::vector<Tentree_de_la_boite>* cible = &menu;
  bool sauter_le_sous_menu = false;
  for (const Tligne_de_la_boite& r : Lignes_de_la_boite_magique()) {
    if (!tenu(r.groupe)) continue;
    if (sauter_le_sous_menu) {
      if (r.genre == G::fin_sous_menu) sauter_le_sous_menu = false;
      continue;
    }
    if (r.genre == G::fin_sous_menu) {
      if (cible != &menu) {
        sans_separateur_final(*cible);
        // The sub-menu being closed is still the last entry of menu, so this removes exactly that
        // one.
        if (Nombre_de_commandes(*cible) == 0) menu.pop_back();
      }
      cible = &menu;
      continue;
    }
    const bool tient = r.condition == nullptr || r.condition(s);
    if (r.genre == G::sous_menu) {
      if (!tient) {
        sauter_le_sous_menu = true;
        continue;
      }
      menu.push_back({G::sous_menu, 0, r.texte, r.bitmap_nom, r.bitmap_id, {}});
      cible = &menu.back().sous_menu;
      continue;
    }
    if (!tient) continue;
    // Separator rows carry a null text, which must not reach the std::string built at the end of
    // the loop.
    if (r.genre == G::separateur) {
      ajouter_separateur(*cible);
      continue;
    }
    // Without geree no command passes, and the result is empty.
    if (r.genre == G::commande && (geree == nullptr || !geree(r.id))) continue;
    cible->push_back({r.genre, r.id, r.texte, r.bitmap_nom, r.bitmap_id, {}});
  }
  sans_separateur_final(menu);
  // Tested before the help entry is added, so help alone never makes a menu.
  if (Nombre_de_commandes(menu) == 0) return {};
  if (aide) {
    menu.push_back({G::separateur, 0, "", nullptr, 0, {}});
    menu.push_back({G::commande, kCmdAideDeLaBoite, "Afficher l'aide", nullptr, 0, {}});
  }
  return menu;
}
