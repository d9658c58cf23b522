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

enum class Apres { rien, invalider, redessiner };

struct Tcommande_de_grille {
  std::int32_t id;
  void (*changer)();
  Apres apres;
};

const Tcommande_de_grille kCommandesDeGrille[] = {
    {9319, [] { ppr.Rec_grid.grille_visible = ppr.Rec_grid.grille_visible ? 0 : -1; }, Apres::invalider},
    {9308, [] { grille_pas(5, false); }, Apres::invalider},
    {9309, [] { grille_pas(10, false); }, Apres::invalider},
    {9310, [] { grille_pas(20, false); }, Apres::invalider},
    {9311, [] { grille_pas(5, true); }, Apres::invalider},
    {9312, [] { grille_pas(10, true); }, Apres::invalider},
    {9313, [] { grille_pas(20, true); }, Apres::invalider},
    {9315, [] { ppr.Rec_grid.actif = -1; }, Apres::rien},
    {9316, [] { ppr.Rec_grid.actif = 0; }, Apres::rien},
    {9317, [] { ppr.Rec_grid.grille_visible = 0; }, Apres::redessiner},
    {9321, [] { ppr.Rec_grid.grille_visible = -1; ppr.Rec_grid.grille_dessus = -1; }, Apres::redessiner},
    {9322, [] { ppr.Rec_grid.grille_visible = -1; ppr.Rec_grid.grille_dessus = 0; }, Apres::redessiner},
    {9323,
     [] {
       auto& g = ppr.Rec_grid;
       g.grille_en_plus = -1, g.grille_en_carreaux = 0, g.grille_visible = -1, g.quadrillage_fin = 0;
     },
     Apres::redessiner},
    {9324,
     [] {
       auto& g = ppr.Rec_grid;
       g.grille_en_plus = 0, g.grille_en_carreaux = -1, g.grille_visible = -1, g.quadrillage_fin = 0;
     },
     Apres::redessiner},
    {10699,
     [] {
       auto& g = ppr.Rec_grid;
       g.grille_en_plus = 0, g.grille_en_carreaux = -1, g.grille_visible = -1;
       g.quadrillage_fin = g.quadrillage_fin ? 0 : -1;
     },
     Apres::redessiner},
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
      if (!is_aide_context(kAideGrille)) Post_Commande(kCmdDialogueDeLaGrille, 0);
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
