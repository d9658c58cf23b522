// The drawing window's own command stage: after the base stage, the ids of
// the view (zoom fits and view memories) and of the grid pop-up menu, by
// table. Further command ids join kCommandesDeLaVue with their features.
#include "view/commandes_installees.h"  // the explorer's commands
#include "foundation/uregedit.h"      // the settings store
#include "model/grille_reglages.h"    // Enregistrer_les_options_de_la_grille
#include "model/tool_defaults.h"      // ppr.Rec_grid
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "platform/win/win.h"           // UpdateWindow
#include "view/disque_window.h"
#include "view/disque_window_etage.h"  // the second stage's table
#include "view/satellite_window.h"     // Satellite_Window
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {
constexpr std::int32_t kAideGrille = 401;

}  // namespace

namespace {

// The grid with equal visible and magnetic steps.
void grille_pas(std::int32_t pas, bool magnetique) {
  Trec_grid& g = ppr.Rec_grid;
  g.grille_visible = -1;
  g.actif = magnetique ? -1 : 0;
  g.isometric = 0;
  g.af_pasx = g.af_pasy = g.mg_pasx = g.mg_pasy = pas;
}

// The grid pop-up's entries, each under its own name.
void option_la_grille_visible() { ppr.Rec_grid.grille_visible = ppr.Rec_grid.grille_visible ? 0 : -1; }
void option_la_grille_5_5_visible() { grille_pas(5, false); }
void option_la_grille_10_10_visible() { grille_pas(10, false); }
void option_la_grille_20_20_visible() { grille_pas(20, false); }
void option_la_grille_5_5_actif() { grille_pas(5, true); }
void option_la_grille_10_10_actif() { grille_pas(10, true); }
void option_la_grille_20_20_actif() { grille_pas(20, true); }
void option_la_grille_magnetique() { ppr.Rec_grid.actif = -1; }
void option_la_grille_non_magnetique() { ppr.Rec_grid.actif = 0; }
void option_la_grille_invisible() { ppr.Rec_grid.grille_visible = 0; }
// "Par dessus les éléments": the grid painted after the elements.
void option_la_grille_sous_le_document() {
  ppr.Rec_grid.grille_visible = -1;
  ppr.Rec_grid.grille_dessus = -1;
}
// "Par dessous les éléments".
void option_la_grille_sur_le_document() {
  ppr.Rec_grid.grille_visible = -1;
  ppr.Rec_grid.grille_dessus = 0;
}
void option_la_grille_en_forme_de_plus() {
  auto& g = ppr.Rec_grid;
  g.grille_en_plus = -1, g.grille_en_carreaux = 0, g.grille_visible = -1, g.quadrillage_fin = 0;
}
void option_la_grille_en_forme_de_carreaux() {
  auto& g = ppr.Rec_grid;
  g.grille_en_plus = 0, g.grille_en_carreaux = -1, g.grille_visible = -1, g.quadrillage_fin = 0;
}
void la_grille_quadrillage_fin() {
  auto& g = ppr.Rec_grid;
  g.grille_en_plus = 0, g.grille_en_carreaux = -1, g.grille_visible = -1;
  g.quadrillage_fin = g.quadrillage_fin ? 0 : -1;
}

// "Paramètres...": the grid dialog.
void option_la_grille_parametre(TDisque_window& w) {
  if (!w.is_aide_context(kAideGrille)) w.Post_Commande(kCmdDialogueDeLaGrille, 0);
}

enum class Apres { rien, invalider, redessiner };

struct Tcommande_de_grille {
  std::int32_t id;
  void (*changer)();
  Apres apres;
};

const Tcommande_de_grille kCommandesDeGrille[] = {
    {9319, option_la_grille_visible, Apres::invalider},
    {9308, option_la_grille_5_5_visible, Apres::invalider},
    {9309, option_la_grille_10_10_visible, Apres::invalider},
    {9310, option_la_grille_20_20_visible, Apres::invalider},
    {9311, option_la_grille_5_5_actif, Apres::invalider},
    {9312, option_la_grille_10_10_actif, Apres::invalider},
    {9313, option_la_grille_20_20_actif, Apres::invalider},
    {9315, option_la_grille_magnetique, Apres::rien},
    {9316, option_la_grille_non_magnetique, Apres::rien},
    {9317, option_la_grille_invisible, Apres::redessiner},
    {9321, option_la_grille_sous_le_document, Apres::redessiner},
    {9322, option_la_grille_sur_le_document, Apres::redessiner},
    {9323, option_la_grille_en_forme_de_plus, Apres::redessiner},
    {9324, option_la_grille_en_forme_de_carreaux, Apres::redessiner},
    {10699, la_grille_quadrillage_fin, Apres::redessiner},
};

// "Afficher toute la page" / "Retour à l'origine" of the zoom tool's menu.
}  // namespace

bool Est_une_commande_de_la_vue(std::int32_t id) {
  switch (id) {
    case 303: case 304: case 9478: case kCmdVueDeLaPageOuRetour: case kCmdParametresDeLaGrille:
    case 788: case 789: case 790: case 791: case 792: case 793:
      return true;
    default:
      break;
  }
  for (const auto& c : kCommandesDeGrille)
    if (c.id == id) return true;
  return false;
}

void TDisque_window::WMCOMMAND(TMessage& msg) {
  TDisque_window_base::WMCOMMAND(msg);
  if (Est_une_commande_d_explorateur(msg.WParam)) {
    if (commande_d_explorateur_installee) commande_d_explorateur_installee(*this, msg.WParam);
    return;
  }
  const std::int32_t id = LOWORD(msg.WParam);
  if (Executer_avec_son_lparam(*this, id, std::intptr_t(msg.LParam))) return;
  switch (id) {
    case 303:
      Menu_zoom_multi(true);
      return;
    case 304:
      Adaptation_du_zoom_selection_centrer_la_page();
      return;
    case 9478:
      Zoom_sur_la_page();
      Invalidate();
      return;
    case kCmdVueDeLaPageOuRetour:
      // The zoom tool's menu names this item by the view it leaves: at real
      // size it shows the whole page, elsewhere it goes back to real size
      // at the origin.
      if (is_aide_context(520)) return;
      if (wmsg.zoom_coef == 1.0) {
        Zoom_sur_la_page();
        Invalidate();
      } else {
        Zoom_par_pas(0);
      }
      return;
    case 788: case 789: case 790: case 791: case 792: case 793:
      Gestion_des_zoomogrammme(id);
      return;
    case kCmdParametresDeLaGrille:
      option_la_grille_parametre(*this);
      return;
    default:
      break;
  }
  for (const auto& c : kCommandesDeGrille) {
    if (c.id != id) continue;
    if (is_aide_context(kAideGrille)) return;
    c.changer();
    // The menu's steps are counted in the grid's first unit: the unit goes
    // back to it with every change made from the menu.
    Enregistrer_les_options_de_la_grille(0);
    if (c.apres == Apres::invalider) {
      Invalidate();
      if (id == 9319 && hwindow != nullptr) UpdateWindow(hwindow);
    } else if (c.apres == Apres::redessiner) {
      Redraw(-1);
    }
    // The overview shows the grid too.
    if ((id == 9319 || (id >= 9308 && id <= 9310)) && Satellite_Window != nullptr) Satellite_Window->Redraw(-1);
    return;
  }
}
