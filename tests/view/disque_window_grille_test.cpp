// The grid pop-up checks the current grid, the one-click switch shows the
// grid magnetic or hides it released, and both are saved.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/uregedit.h"
#include "model/grille_reglages.h"  // Lire_les_options_de_la_grille
#include "model/tool_defaults.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"

namespace {

class Grille : public vue::FenetreTest {};

std::set<UINT> cochees(HMENU m) {
  std::set<UINT> s;
  for (int i = 0; i < GetMenuItemCount(m); ++i) {
    const UINT id = GetMenuItemID(m, i);
    if (id != 0 && id != UINT(-1) && (GetMenuState(m, id, MF_BYCOMMAND) & MF_CHECKED) != 0) s.insert(id);
  }
  return s;
}

std::string reglage(const char* cle) {
  char v[16] = {};
  RegGetPrivateProfileString("Grille", cle, "", v, sizeof v);
  return v;
}

TEST_F(Grille, TheSwitchShowsTheGridMagneticOrHidesItReleased) {
  ppr.Rec_grid.grille_visible = -1;
  ppr.Rec_grid.actif = 0;
  commande(kCmdBasculerLaGrille);
  EXPECT_EQ(ppr.Rec_grid.grille_visible, 0);
  EXPECT_EQ(ppr.Rec_grid.actif, 0);
  EXPECT_EQ(reglage("Visible"), "Non");
  commande(kCmdBasculerLaGrille);
  EXPECT_NE(ppr.Rec_grid.grille_visible, 0);
  EXPECT_NE(ppr.Rec_grid.actif, 0);
  EXPECT_EQ(reglage("Visible"), "Oui");
  EXPECT_EQ(reglage("Actif"), "Oui");
  // A restart reads the grid back from the settings as the switch left it.
  ppr.Rec_grid.grille_visible = 0;
  ppr.Rec_grid.actif = 0;
  Lire_les_options_de_la_grille();
  EXPECT_NE(ppr.Rec_grid.grille_visible, 0);
  EXPECT_NE(ppr.Rec_grid.actif, 0);
  commande(kCmdBasculerLaGrille);
  ppr.Rec_grid.grille_visible = -1;
  Lire_les_options_de_la_grille();
  EXPECT_EQ(ppr.Rec_grid.grille_visible, 0) << "hidden, it stays hidden";
}

TEST_F(Grille, ThePopUpChecksTheCurrentEntries) {
  struct Cas {
    LongBool visible, actif, dessus, plus;
    std::int32_t pas_visible, pas_magnetique;
    std::set<UINT> attendues;
  };
  const Cas cas[] = {
      // The magnetic entries follow the visible steps.
      {-1, -1, 0, 0, 10, 5, {9319, 9309, 9312, 9315, 9322}},
      {-1, 0, -1, -1, 20, 20, {9319, 9310, 9316, 9321, 9323}},
      {0, 0, 0, 0, 5, 5, {9316, 9322, 9317}},
  };
  for (const Cas& c : cas) {
    Trec_grid& g = ppr.Rec_grid;
    g.grille_visible = c.visible;
    g.actif = c.actif;
    g.grille_dessus = c.dessus;
    g.grille_en_plus = c.plus;
    g.grille_en_carreaux = 0;
    g.quadrillage_fin = 0;
    g.af_pasx = g.af_pasy = c.pas_visible;
    g.mg_pasx = g.mg_pasy = c.pas_magnetique;
    HMENU m = Construire_le_menu_de_la_grille();
    EXPECT_EQ(GetMenuItemCount(m), 19);
    EXPECT_EQ(cochees(m), c.attendues) << c.pas_visible;
    DestroyMenu(m);
  }
}

// "Couleur Grille...": OK stores the colour and shows the grid, both saved;
// Cancel changes and saves nothing.
TEST_F(Grille, TheGridColourIsKeptOnOkOnly) {
  Trec_grid& g = ppr.Rec_grid;
  g.grille_visible = 0;
  g.Couleur_de_la_grille = 0x111111;
  Enregistrer_les_options_de_la_grille(0);
  g.Couleur_de_la_grille = 0x222222;  // not saved: a Cancel must not save it
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::colour));
  commande(kCmdCouleurDeLaGrille);
  EXPECT_EQ(g.Couleur_de_la_grille, 0x222222u);
  EXPECT_EQ(g.grille_visible, 0);
  EXPECT_EQ(reglage("Couleurs"), std::to_string(0x111111));
  platform::script_answer(platform::ScriptedAnswer::colour_pick(0x00FF00));
  commande(kCmdCouleurDeLaGrille);
  EXPECT_EQ(g.Couleur_de_la_grille, 0x00FF00u);
  EXPECT_NE(g.grille_visible, 0);
  EXPECT_EQ(reglage("Couleurs"), std::to_string(0x00FF00));
  EXPECT_EQ(reglage("Visible"), "Oui");
}

}  // namespace
