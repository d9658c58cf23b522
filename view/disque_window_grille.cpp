// The grid pop-up with the current state checked (9307, posted by 9905),
// the one-click grid switch (9304) and the grid colour (9314). The
// pop-up's other entries are the view's grid commands
// (view/disque_window_vue.cpp); every change is saved in section "Grille".

#include "foundation/u_file_select.h"  // Affiche_le_dialogue_des_couleur_window
#include "model/grille_reglages.h"     // Enregistrer_les_options_de_la_grille
#include "model/tool_defaults.h"       // ppr.Rec_grid
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/satellite_window.h"  // Satellite_Window
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps

namespace {

// Shows and changes the grid settings held in ppr.Rec_grid, which the menu, the switch and the
// colour choice share. Commands come in through the table returned by Commandes_de_la_grille and
// are sent on by commande(). The menu is rebuilt from the settings each time it opens, so its
// check marks need no upkeep. Changes made here are written to the settings first, then the window
// is repainted.
constexpr std::uint16_t kAideGrille = 401;
constexpr std::int32_t kImageParametres = 9609;

void commande(TDisque_window& w, std::int32_t id) {
  switch (id) {
    case kCmdMenuDeLaGrille: w.Option_la_grille_de_repere(); break;
    case kCmdBasculerLaGrille: w.Afficher_la_grille_de_repere(); break;
    case kCmdPosterLeMenuDeLaGrille: w.popup_menu_grille(); break;
    case kCmdCouleurDeLaGrille: w.option_la_grille_couleur_grille(); break;
    default: break;
  }
}

// Each range holds a single id. An id must appear both here and in the switch above, where an
// unknown one falls to the default and does nothing.
const Tcommande_du_second_etage kCommandes[] = {
    {kCmdMenuDeLaGrille, kCmdMenuDeLaGrille, commande},
    {kCmdBasculerLaGrille, kCmdBasculerLaGrille, commande},
    {kCmdPosterLeMenuDeLaGrille, kCmdPosterLeMenuDeLaGrille, commande},
    {kCmdCouleurDeLaGrille, kCmdCouleurDeLaGrille, commande},
};

// FALSE keeps the background from being erased before the repaint. Both tests are needed because
// the window object may exist without a handle.
void invalider_le_navigateur() {
  if (Satellite_Window != nullptr && Satellite_Window->hwindow != nullptr)
    InvalidateRect(Satellite_Window->hwindow, nullptr, FALSE);
}

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_de_la_grille() { return kCommandes; }

// The caller owns the returned menu and must destroy it.
HMENU Construire_le_menu_de_la_grille() {
  const Trec_grid& g = ppr.Rec_grid;
  const bool visible = g.grille_visible != 0, actif = g.actif != 0;
  // Both steps must match: a grid of 5 by 10 checks none of the size entries.
  const auto pas = [&](std::int32_t n) { return g.af_pasx == n && g.af_pasy == n; };
  HMENU m = CreatePopupMenu();
  const auto entree = [&](std::int32_t id, const char* texte, bool coche) {
    wutil::Appendmenu(m, MF_STRING | (coche ? MF_CHECKED : 0), UINT_PTR(id), texte);
  };
  entree(9319, "Visible", visible);
  // A size entry needs the grid to be visible as well as the step to match, so a hidden grid of
  // step 5 leaves it unchecked.
  entree(9308, "5x5 Visible", visible && pas(5));
  entree(9309, "10x10 Visible", visible && pas(10));
  entree(9310, "20 x 20 Visible", visible && pas(20));
  // The magnetic entries test the visible steps too.
  entree(9311, "5 x 5 Actif", actif && pas(5));
  entree(9312, "10x10 Actif", actif && pas(10));
  entree(9313, "20 x 20 Actif", actif && pas(20));
  entree(kCmdCouleurDeLaGrille, "Couleur Grille...", false);
  entree(9315, "Magnétique", actif);
  entree(9316, "Non Magnétique", !actif);
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  entree(9322, "Par dessous les éléments", g.grille_dessus == 0);
  entree(9321, "Par dessus les éléments", g.grille_dessus != 0);
  // The two shapes are read from separate fields, so both entries can be checked together, unlike
  // the above/below pair, which reads one field.
  entree(9323, "En forme de plus", g.grille_en_plus != 0);
  entree(9324, "En forme de carreaux", g.grille_en_carreaux != 0);
  entree(10699, "Quadrillage fin", g.quadrillage_fin != 0);
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  entree(9317, "Invisible", !visible);
  entree(9318, "Paramètres...", false);
  if (HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(kImageParametres)); b != nullptr)
    wutil::SetMenuItemBitmaps(m, 9318, MF_BYCOMMAND, b, b);
  return m;
}

void TDisque_window::Option_la_grille_de_repere() {
  HMENU m = Construire_le_menu_de_la_grille();
  POINT p{0, 0};
  GetCursorPos(&p);
  // Without TPM_RETURNCMD the choice reaches hwindow as an ordinary command message. The call
  // returns once the menu is closed, so the menu can then be destroyed.
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
  invalider_le_navigateur();
}

void TDisque_window::Afficher_la_grille_de_repere() {
  // Showing the grid makes it magnetic; hiding it releases the snapping.
  const LongBool v = ppr.Rec_grid.grille_visible != 0 ? 0 : -1;
  // Both fields take the value derived from visibility alone. A grid that is visible but not
  // magnetic goes to 0 and 0, and the next click sets both to -1.
  ppr.Rec_grid.grille_visible = v;
  ppr.Rec_grid.actif = v;
  Enregistrer_les_options_de_la_grille(ppr.Rec_grid.index_unite_active);
  Redraw(-1);
}

// Posted rather than called, so the menu opens from a later message, once the current command has
// ended.
void TDisque_window::popup_menu_grille() { Post_Commande(kCmdMenuDeLaGrille, 0); }

void TDisque_window::option_la_grille_couleur_grille() {
  if (is_aide_context(kAideGrille)) return;
  // The dialog works on a copy, so cancelling leaves the stored colour alone.
  COLORREF c = ppr.Rec_grid.Couleur_de_la_grille;
  if (!Affiche_le_dialogue_des_couleur_window(hwindow, c)) return;
  ppr.Rec_grid.Couleur_de_la_grille = c;
  // Choosing a colour also shows the grid, so that the result can be seen; unlike the switch, it
  // leaves the snapping as it was.
  ppr.Rec_grid.grille_visible = -1;
  Enregistrer_les_options_de_la_grille(0);
  Invalidate();
}
