// The main menu table and the accelerator file: every id reaches a dispatch
// stage of the drawing window, and the bar shows the French menus.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/installer_les_dialogues.h"
#include "dialogs/motifs_des_plumes.h"  // dialogue_motifs_des_plumes
#include "platform/system/process.h"  // launch_log
#include "platform/win/test_api.h"  // run_until_idle, reset_window_manager
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"  // Ouvrir_la_fenetre_principale
#include "platform/win/accelerators.h"
#include "platform/win/menus.h"
#include "platform/win/open_menu.h"  // menu_popup_menu
#include "platform/win/modal_loop.h"  // script_answer: the new layer's name
#include "platform/win/dialogs.h"     // IDOK
#include "platform/vcl/contnrs.h"     // TObjectList
#include "view/unit_menu.h"
#include "shell/unit_menu_principal.h"
#include "foundation/trec_pref.h"  // the large-screen preference
#include "shell_fixture.h"
#include "model/calque.h"   // TCalque
#include "model/col_plan.h"  // tcol_plan
#include "model/document_export_services.h"  // Nom_du_document
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"  // chemin_du_dessin_courant
#include "foundation/uregedit.h"  // RegGetPrivateProfileInt
#include "model/font_ob2.h"       // elementlist
#include "model/tforme_dessin.h"
#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "platform/vcl/graphics.h"  // TBitmap
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using MenuPrincipal = shelltest::ProgrammeTest;

TEST_F(MenuPrincipal, EveryIdOfTheTableAndTheRecentFilesIsHandled) {
  demarrer();
  std::int32_t ids = 0;
  for (const auto& e : Table_du_menu_principal()) {
    if (e.id <= 0) continue;  // separators and the submenus filled by their own code
    ++ids;
    EXPECT_TRUE(TDisque_window::Est_une_commande_geree(e.id)) << e.id << " " << e.libelle;
  }
  EXPECT_GT(ids, 40);
  for (std::int32_t id = 601; id <= 610; ++id) EXPECT_TRUE(TDisque_window::Est_une_commande_geree(id)) << id;
  // Ids nobody handles stay out: an accepted unknown id would make the walk above meaningless.
  for (std::int32_t id : {0, 1, 1204, 65535}) EXPECT_FALSE(TDisque_window::Est_une_commande_geree(id)) << id;
  platform::reset_window_manager();
}

// The large-screen preference turns the main menu's text items into
// pictures of their text, the bar's titles and the sub-menus' headers too;
// off, they keep their texts.
TEST_F(MenuPrincipal, TheLargeScreenPreferenceMakesTheMenuItemsPictures) {
  demarrer();
  const LongBool avant = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  struct Compte {
    std::int32_t textes = 0, images = 0;
  };
  // The items of `m` (sub-menus' headers apart) and the headers of its
  // sub-menus, at every depth.
  std::function<void(HMENU, Compte&, Compte&)> compter = [&](HMENU m, Compte& articles, Compte& entetes) {
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      UINT etat = GetMenuState(m, UINT(i), MF_BYPOSITION);
      HMENU sous = GetSubMenu(m, i);
      if (sous != nullptr) etat &= 0xFF;  // a sub-menu's item count is in the high byte
      if (etat & MF_SEPARATOR) continue;
      Compte& c = sous != nullptr ? entetes : articles;
      ++((etat & MF_BITMAP) != 0 ? c.images : c.textes);
      if (sous != nullptr) compter(sous, articles, entetes);
    }
  };
  for (const bool grand : {false, true}) {
    SCOPED_TRACE(grand ? "large screen" : "plain");
    trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = grand ? -1 : 0;
    HMENU barre = Construire_le_menu_principal();
    HMENU fichier = GetSubMenu(barre, TMP_Fichier);
    ASSERT_NE(fichier, nullptr);
    Compte articles, titres, entetes;
    compter(fichier, articles, entetes);
    EXPECT_GT(grand ? articles.images : articles.textes, 5);
    EXPECT_EQ(grand ? articles.textes : articles.images, 0);
    // The bar's titles, then the headers of the sub-menus of every title.
    for (int m = 0; m < GetMenuItemCount(barre); ++m)
      ++((GetMenuState(barre, UINT(m), MF_BYPOSITION) & MF_BITMAP) != 0 ? titres.images : titres.textes);
    EXPECT_EQ(titres.images + titres.textes, kNombreDeMenusPrincipaux);
    EXPECT_EQ(grand ? titres.textes : titres.images, 0);
    Compte rien;
    entetes = Compte{};
    for (int m = 0; m < GetMenuItemCount(barre); ++m) compter(GetSubMenu(barre, m), rien, entetes);
    EXPECT_GT(grand ? entetes.images : entetes.textes, 10);
    EXPECT_EQ(grand ? entetes.textes : entetes.images, 0);
    DestroyMenu(barre);
  }
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = avant;
  platform::reset_window_manager();
}

TEST_F(MenuPrincipal, EveryAcceleratorCommandIsHandled) {
  demarrer();
  std::ifstream in(std::string(ZIZIRE_SOURCE_DIR) + "/resources/accelerators/ACCELERATOR.txt");
  ASSERT_TRUE(in);
  std::stringstream texte;
  texte << in.rdbuf();
  std::vector<ACCEL> table;
  std::string erreur;
  ASSERT_TRUE(platform::parse_accelerators(texte.str(), table, &erreur)) << erreur;
  ASSERT_EQ(table.size(), 19u);
  for (const ACCEL& a : table) EXPECT_TRUE(TDisque_window::Est_une_commande_geree(a.cmd)) << a.cmd;
  // Ctrl+Maj+S is Save As, Ctrl+Maj+V the vertical symmetry, Ctrl+P printing, Ctrl+Z undo,
  // F11 the undo panels, Ctrl+F12 the perimeter panel, Ctrl+Maj+N "Revenir", Ctrl+M the pictures.
  bool sous = false, symetrie = false, imprimer = false, annuler = false, historique = false, perimetre = false,
       revenir = false, images = false;
  for (const ACCEL& a : table) {
    if (a.key == 'S' && (a.fVirt & FSHIFT) && (a.fVirt & FCONTROL)) sous = a.cmd == 122;
    if (a.key == 'V' && (a.fVirt & FSHIFT) && (a.fVirt & FCONTROL)) symetrie = a.cmd == 1218;
    if (a.key == 'P' && (a.fVirt & FCONTROL) && !(a.fVirt & FSHIFT)) imprimer = a.cmd == 120;
    if (a.key == 'Z' && (a.fVirt & FCONTROL) && !(a.fVirt & FSHIFT)) annuler = a.cmd == 133;
    if (a.key == VK_F11 && !(a.fVirt & FCONTROL)) historique = a.cmd == 624;
    if (a.key == VK_F12 && (a.fVirt & FCONTROL)) perimetre = a.cmd == 9903;
    if (a.key == 'N' && (a.fVirt & FSHIFT) && (a.fVirt & FCONTROL)) revenir = a.cmd == 9438;
    if (a.key == 'M' && (a.fVirt & FCONTROL) && !(a.fVirt & FSHIFT)) images = a.cmd == 118;
  }
  EXPECT_TRUE(images);
  EXPECT_TRUE(revenir);
  EXPECT_TRUE(sous);
  EXPECT_TRUE(symetrie);
  EXPECT_TRUE(imprimer);
  EXPECT_TRUE(annuler);
  EXPECT_TRUE(historique);
  EXPECT_TRUE(perimetre);
}

TEST_F(MenuPrincipal, TheBarShowsTheFrenchMenusWithTheirKeys) {
  HMENU barre = Construire_le_menu_principal();
  ASSERT_EQ(GetMenuItemCount(barre), kNombreDeMenusPrincipaux);
  const char* attendus[] = {"&Fichier",   "&Édition", "&Sélection", "&Typographie",
                            "&Affichage", "&Page",    "&Grille",    "&Image"};
  for (int i = 0; i < kNombreDeMenusPrincipaux; ++i) {
    char t[64] = {0};
    GetMenuStringA(barre, UINT(i), t, sizeof t, MF_BYPOSITION);
    EXPECT_STREQ(t, attendus[i]);
  }
  char t[128] = {0};
  GetMenuStringA(barre, 122, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "Enregistrer &sous...\tCtrl Maj S ou F4");
  GetMenuStringA(barre, 9478, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "Positionner sur la &page");
  // A landscape format sits in its submenu.
  GetMenuStringA(barre, 9350, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "Le format A4");
  // The blue filter sits in the "Filtre" submenu of "Image".
  GetMenuStringA(barre, 9655, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "Bleu");
  // The inserted objects under their own texts.
  const struct {
    UINT id;
    const char* texte;
  } objets[] = {{9950, "Ajouter un damier..."},
                {9685, "Ajouter une règle..."},
                {9693, "Une règle..."},
                {9639, "Ajouter un calendrier..."},
                {9468, "Ajouter la surface d'un Cd/Dvd..."},
                {9475, "Effectuer une répétition"},
                {9365, "Evasion des éléments"},
                {9305, "Ajouter des bubbles blob"},
                {616, "Escalier..."}};
  for (const auto& o : objets) {
    GetMenuStringA(barre, o.id, t, sizeof t, MF_BYCOMMAND);
    EXPECT_STREQ(t, o.texte) << o.id;
  }
  DestroyMenu(barre);
}

// "La palette linéaire" is checked from the start when the colour window
// opens on its linear band.
TEST_F(MenuPrincipal, TheLinearPaletteItemFollowsTheSettingFromTheStart) {
  for (int lineaire : {1, 0}) {
    RegWritePrivateProfileInt("Palette", "Linéaire", lineaire);
    HMENU barre = Construire_le_menu_principal();
    EXPECT_EQ(GetMenuState(barre, 9437, MF_BYCOMMAND) & MF_CHECKED, lineaire != 0 ? UINT(MF_CHECKED) : 0u);
    DestroyMenu(barre);
  }
}

// The three ways to a contact sheet sit together under "Fichiers et
// disques" > "Planche contact", chosen pictures first; the dimensions'
// submenu removes them from the selection or from the whole layer.
TEST_F(MenuPrincipal, TheContactSheetsAndTheDimensionRemovalsHaveTheirItems) {
  HMENU barre = Construire_le_menu_principal();
  const auto sous_menu = [](HMENU menu, const std::string& titre) -> HMENU {
    for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
      char t[128] = {0};
      GetMenuStringA(menu, UINT(i), t, sizeof t, MF_BYPOSITION);
      if (titre == t) return GetSubMenu(menu, i);
    }
    return nullptr;
  };
  HMENU planche = sous_menu(sous_menu(GetSubMenu(barre, TMP_Fichier), "Fichiers et disques"), "Planche contact");
  ASSERT_NE(planche, nullptr);
  const struct {
    UINT id;
    const char* texte;
  } planches[] = {{44, "Avec une sélection d'image..."}, {10119, "Avec un répertoire..."},
                  {10174, "Scruter une clé USB..."}};
  ASSERT_EQ(GetMenuItemCount(planche), 3);
  for (int i = 0; i < 3; ++i) {
    char t[128] = {0};
    GetMenuStringA(planche, UINT(i), t, sizeof t, MF_BYPOSITION);
    EXPECT_EQ(GetMenuItemID(planche, i), planches[i].id);
    EXPECT_STREQ(t, planches[i].texte);
  }
  HMENU cotations = sous_menu(GetSubMenu(barre, TMP_Edition), "Ajouter des cotations");
  ASSERT_NE(cotations, nullptr);
  char t[128] = {0};
  GetMenuStringA(cotations, 784, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "Supprimer les cotations de la selection...");
  GetMenuStringA(cotations, 785, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "Supprimer les cotations du calque actif...");
  // The explored folders' two items, in "Fichiers et disques".
  HMENU disques = sous_menu(GetSubMenu(barre, TMP_Fichier), "Fichiers et disques");
  ASSERT_NE(disques, nullptr);
  const struct {
    UINT id;
    const char* texte;
  } explorer[] = {{10133, "Réinitialer la liste, Afficher le menu Popup"},
                  {10134, "Activer la recherche au moment du démarrage"}};
  for (const auto& e : explorer) {
    t[0] = 0;
    GetMenuStringA(disques, e.id, t, sizeof t, MF_BYCOMMAND);
    EXPECT_STREQ(t, e.texte) << e.id;
  }
  DestroyMenu(barre);
}

// The table generator is offered under both of its texts: "Ajouter un
// tableau..." among the generators and "Un tableau vectoriel..." among the
// placements, both sending 9484.
TEST_F(MenuPrincipal, TheTableGeneratorHasItsTwoItems) {
  HMENU barre = Construire_le_menu_principal();
  const auto sous_menu = [](HMENU menu, const std::string& titre) -> HMENU {
    for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
      char t[128] = {0};
      GetMenuStringA(menu, UINT(i), t, sizeof t, MF_BYPOSITION);
      if (titre == t) return GetSubMenu(menu, i);
    }
    return nullptr;
  };
  const struct {
    const char* sous_menu;
    const char* texte;
  } cas[] = {{"Générateurs", "Ajouter un tableau..."}, {"Placer", "Un tableau vectoriel..."}};
  for (const auto& c : cas) {
    HMENU m = sous_menu(GetSubMenu(barre, TMP_Edition), c.sous_menu);
    ASSERT_NE(m, nullptr) << c.sous_menu;
    char t[128] = {0};
    GetMenuStringA(m, 9484, t, sizeof t, MF_BYCOMMAND);
    EXPECT_STREQ(t, c.texte) << c.sous_menu;
  }
  DestroyMenu(barre);
}

// A submenu title stands once in its menu, however far apart its rows are
// in the table ("Placer" is filled by the placement dialogs, the
// construction aids and the inserted figures), and it holds all its rows;
// a submenu of a submenu ("Rotation" > "Prédéfinies") likewise, under the
// path of its captions.
void verifier_les_sous_menus(int m, HMENU menu, const std::string& chemin) {
  std::vector<std::string> titres;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    HMENU sous = GetSubMenu(menu, i);
    if (sous == nullptr) continue;
    char t[128] = {0};
    GetMenuStringA(menu, UINT(i), t, sizeof t, MF_BYPOSITION);
    EXPECT_EQ(std::count(titres.begin(), titres.end(), std::string(t)), 0) << m << " " << chemin << t;
    titres.push_back(t);
    const std::string ici = chemin + t;
    std::vector<UINT> ids;
    for (int k = 0; k < GetMenuItemCount(sous); ++k) ids.push_back(GetMenuItemID(sous, k));
    for (const auto& e : Table_du_menu_principal())
      if (e.menu == m && e.sous_menu != nullptr && ici == std::string(e.sous_menu) && e.id > 0 &&
          e.id != kSousMenuFichiersRecents && e.id != kSousMenuImagesARevoir)
        EXPECT_NE(std::find(ids.begin(), ids.end(), UINT(e.id)), ids.end()) << ici << " " << e.id;
    verifier_les_sous_menus(m, sous, ici + " > ");
  }
}

TEST_F(MenuPrincipal, EachSubmenuTitleOpensOneSubmenuWithAllItsRows) {
  HMENU barre = Construire_le_menu_principal();
  for (int m = 0; m < kNombreDeMenusPrincipaux; ++m) verifier_les_sous_menus(m, GetSubMenu(barre, m), "");
  // The picture turns: "Rotation" holds "Prédéfinies" and "Selon un angle".
  HMENU image = GetSubMenu(barre, TMP_Image);
  const auto sous_menu = [](HMENU menu, const std::string& titre) -> HMENU {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char t[128] = {0};
      GetMenuStringA(menu, UINT(i), t, sizeof t, MF_BYPOSITION);
      if (titre == t) return GetSubMenu(menu, i);
    }
    return nullptr;
  };
  HMENU rotation = sous_menu(image, "Rotation");
  ASSERT_NE(rotation, nullptr);
  HMENU predefinies = sous_menu(rotation, "Prédéfinies"), angles = sous_menu(rotation, "Selon un angle");
  ASSERT_NE(predefinies, nullptr);
  ASSERT_NE(angles, nullptr);
  EXPECT_EQ(GetMenuItemCount(predefinies), 5);
  char t[64] = {0};
  GetMenuStringA(predefinies, 9947, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "45° degrées à gauche");
  EXPECT_EQ(GetMenuItemCount(angles), 24);
  EXPECT_EQ(GetMenuItemID(angles, 5), 10355u);  // "90°", the exact left turn
  EXPECT_EQ(GetMenuItemID(angles, 0), 16015u);
  EXPECT_EQ(sous_menu(image, "Rotation selon un angle"), nullptr);
  // The placement dialogs, the construction aids and the inserted figures share it.
  HMENU edition = GetSubMenu(barre, TMP_Edition);
  int placer = 0;
  for (int i = 0; i < GetMenuItemCount(edition); ++i) {
    char t[64] = {0};
    GetMenuStringA(edition, UINT(i), t, sizeof t, MF_BYPOSITION);
    if (std::string(t) != "Placer") continue;
    ++placer;
    std::vector<UINT> ids;
    for (int k = 0; k < GetMenuItemCount(GetSubMenu(edition, i)); ++k) ids.push_back(GetMenuItemID(GetSubMenu(edition, i), k));
    for (UINT id : {438u, 809u, 814u, 9536u, 9542u}) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  }
  EXPECT_EQ(placer, 1);
  DestroyMenu(barre);
}

TEST_F(MenuPrincipal, RecentFilesFollowTheXfileEntries) {
  HMENU m = CreatePopupMenu();
  Remplir_les_fichiers_recents(m);
  ASSERT_EQ(GetMenuItemCount(m), 1);
  EXPECT_EQ(GetMenuState(m, 0, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);  // "(vide)"
  Ajouter_ce_fichier_aux_xfiles("/tmp/a&b.ato");
  Ajouter_ce_fichier_aux_xfiles("/tmp/deux.ato");
  Remplir_les_fichiers_recents(m);
  ASSERT_EQ(GetMenuItemCount(m), 2);
  char t[128] = {0};
  GetMenuStringA(m, 601, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "&1 /tmp/a&&b.ato");
  GetMenuStringA(m, 602, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "&2 /tmp/deux.ato");
  DestroyMenu(m);
}

// Ctrl N on a drawing that needs no question replaces it at once; the copy
// "Revenir" reads back is kept all the same (Ctrl is down for that key), so
// "Revenir" brings the drawing back, from its key Ctrl Maj N and from its
// item of "Fichier". All go through the loop. The drawing brought back is
// its own file again, modified: it was named after the copy, and Ctrl S
// wrote into the data folder.
TEST_F(MenuPrincipal, CtrlNByMistakeIsUndoneByRevenir) {
  demarrer();
  ASSERT_NE(trec_pref.bool_check_activer_l_option_revenir, 0);
  const auto elements = [] { return Disque_window->wmsg.col_dessin->calque_actif()->count(); };
  Disque_window->wmsg.col_dessin->calque_actif()->metalist::insert(shelltest::rectangle_plein(100, 100, 2000, 1000, 0xFF));
  const std::string propre = sandbox_dir() + "/plan.ato";
  const auto touche = [this](bool maj) {
    SetFocus(Disque_window->hwindow);
    platform::key_down(VK_CONTROL);
    if (maj) platform::key_down(VK_SHIFT);
    platform::key_press('N');
    if (maj) platform::key_up(VK_SHIFT);
    platform::key_up(VK_CONTROL);
    PostQuitMessage(0);
    app_->Run();
  };
  HWND cadre = cadre_Window->hwindow;
  const auto par_le_menu = [cadre]() {
    std::string article;  // the item as the open drop-down shows it
    platform::script_answer(platform::ScriptedAnswer::run([&article, cadre](HWND) {
      char t[64] = {0};
      GetMenuStringA(GetSubMenu(GetMenu(cadre), TMP_Fichier), 9438, t, sizeof t, MF_BYCOMMAND);
      article = t;
    }));
    platform::script_answer(platform::ScriptedAnswer::menu(9438));
    RECT r;
    ASSERT_TRUE(platform::menu_bar_item_rect(cadre, TMP_Fichier, &r));
    platform::mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    platform::run_until_idle();
    platform::clear_scripted_answers();
    EXPECT_EQ(article, "Revenir\tCtrl Maj N");
  };
  for (const bool menu : {false, true}) {
    SCOPED_TRACE(menu ? "the menu item" : "Ctrl Maj N");
    Nom_du_document = propre;
    Disque_window->ReSet_dirty();
    touche(false);
    ASSERT_EQ(elements(), 0) << "Ctrl N left the drawing";
    if (menu) {
      par_le_menu();
    } else {
      touche(true);
    }
    EXPECT_EQ(elements(), 1) << "Revenir did not bring the drawing back";
    EXPECT_EQ(Nom_du_document, propre);
    EXPECT_TRUE(Disque_window->Is_Dirty);
    char titre[256] = {0};
    // The title the desktop shows (the frame answers no WM_GETTEXT itself).
    DefWindowProcA(cadre, WM_GETTEXT, sizeof titre, reinterpret_cast<LPARAM>(titre));
    EXPECT_EQ(std::string(titre), "+*+ plan.ato - Zorid-Rozo");
  }
}

// Items chosen from the menu bar as a user chooses them: the title
// clicked, the item read while its drop-down shows, then chosen. Two
// choices in a row click the title at two places a third of its width
// apart, as a hand does: at one spot the second click is a double click.
std::string choisir_dans_le_menu(HWND cadre, int titre, UINT id) {
  static int tiers = 1;
  tiers = 3 - tiers;
  std::string article;
  platform::script_answer(platform::ScriptedAnswer::run([&article, cadre, titre, id](HWND) {
    char t[128] = {0};
    GetMenuStringA(GetSubMenu(GetMenu(cadre), titre), id, t, sizeof t, MF_BYCOMMAND);
    article = t;
  }));
  platform::script_answer(platform::ScriptedAnswer::menu(int(id)));
  RECT r;
  if (!platform::menu_bar_item_rect(cadre, titre, &r)) return "";
  platform::mouse_click(r.left + (r.right - r.left) * tiers / 3, (r.top + r.bottom) / 2);
  platform::run_until_idle();
  platform::clear_scripted_answers();
  return article;
}

// The submenu of `menu` that holds the item `id`, nil when none does.
HMENU sous_menu_de(HMENU menu, UINT id) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    HMENU sous = GetSubMenu(menu, i);
    if (sous == nullptr) continue;
    for (int k = 0; k < GetMenuItemCount(sous); ++k)
      if (GetMenuItemID(sous, k) == id) return sous;
    if (HMENU plus_bas = sous_menu_de(sous, id)) return plus_bas;
  }
  return nullptr;
}

// The line effects "Dessiner une Rubalize" and "Dessiner une courbe
// progressive", the delimitation frame and the round node ends are chosen
// from the bar; the stroke mode is shown on the selection while the pointer
// rests on its item, without an undo step.
TEST_F(MenuPrincipal, TheLineEffectsTheDelimitationAndTheRoundEndsHaveTheirItems) {
  demarrer();
  HWND cadre = cadre_Window->hwindow;
  tcol_plan* dessin = Disque_window->wmsg.col_dessin;
  TCalque* c = dessin->calque_actif();
  auto* d = new Tforme_dessin(1000, 1000);
  d->elements->add_spline(1000, 0);
  d->elements->add_spline(2000, 1500);
  d->calcul();
  c->metalist::insert(d);
  c->addindex(c->count() - 1);
  const auto pas = [dessin] { return dessin->annuler_liste ? dessin->annuler_liste->count() : 0; };

  const std::int32_t avant = pas();
  HMENU effets = sous_menu_de(GetMenu(cadre), 633);
  ASSERT_NE(effets, nullptr) << "no item 633";
  SendMessageA(cadre, WM_MENUSELECT, MAKEWPARAM(633, 0), LPARAM(effets));
  EXPECT_EQ(d->mode_tracer, TDM_rubalise);
  EXPECT_EQ(pas(), avant);
  EXPECT_EQ(choisir_dans_le_menu(cadre, TMP_Edition, 633), "Dessiner une Rubalize");
  EXPECT_EQ(pas(), avant + 1);

  const std::int32_t elements = c->count();
  EXPECT_EQ(choisir_dans_le_menu(cadre, TMP_Edition, 804), "Dessiner une courbe progressive");
  EXPECT_GT(c->count(), elements);
  EXPECT_EQ(pas(), avant + 2);

  const std::int32_t calques = dessin->list_calque->Count();
  EXPECT_EQ(choisir_dans_le_menu(cadre, TMP_Page, 99), "Ajouter une délimitation dans un calque à ce document");
  ASSERT_EQ(dessin->list_calque->Count(), calques + 1);
  EXPECT_EQ(dessin->calque(0)->nom, "Delimitation");

  // The item's check follows the switch and the setting it is kept in.
  const bool rondes = TDisque_window_base::Extremites_rondes();
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    EXPECT_EQ(choisir_dans_le_menu(cadre, TMP_Affichage, 10277), "Visualiser des extrémités rondes");
    const bool maintenant = TDisque_window_base::Extremites_rondes();
    EXPECT_NE(maintenant, fois == 0 ? rondes : !rondes);
    EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Croix d'interdit des fers bouts ronds", -1), maintenant ? 8 : 0);
    EXPECT_EQ((GetMenuState(GetMenu(cadre), 10277, MF_BYCOMMAND) & MF_CHECKED) != 0, maintenant);
  }
  EXPECT_EQ(TDisque_window_base::Extremites_rondes(), rondes);
}

// Every text the items of `id` show in `menu` and its submenus.
void textes_de(HMENU menu, UINT id, std::vector<std::string>& textes) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if (HMENU sous = GetSubMenu(menu, i)) {
      textes_de(sous, id, textes);
    } else if (GetMenuItemID(menu, i) == id) {
      char t[128] = {0};
      GetMenuStringA(menu, UINT(i), t, sizeof t, MF_BYPOSITION);
      textes.push_back(t);
    }
  }
}

// Straightening and flattening stand in "Effets sur les lignes" and, with
// their short names, in "Ligne"; chosen, the segment is straightened.
TEST_F(MenuPrincipal, TheStraighteningsHaveTheirLongAndShortItems) {
  demarrer();
  HWND cadre = cadre_Window->hwindow;
  const struct {
    UINT id;
    std::vector<std::string> textes;
  } cas[] = {
      {627, {"Lignes Orthogonal", "Orthogonal"}},
      {625, {"Lignes Normaliser &Horizontal", "Normaliser &Horizontal"}},
      {626, {"Lignes Normaliser &Vertical", "Normaliser &Vertical"}},
  };
  for (const auto& c : cas) {
    std::vector<std::string> textes;
    textes_de(GetSubMenu(GetMenu(cadre), TMP_Edition), c.id, textes);
    std::sort(textes.begin(), textes.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    EXPECT_EQ(textes, c.textes) << c.id;
  }
  TCalque* calque = Disque_window->wmsg.col_dessin->calque_actif();
  auto* d = new Tforme_dessin(1000, 1000);
  d->elements->add_ligne(700, 700);
  d->calcul();
  calque->metalist::insert(d);
  calque->addindex(calque->count() - 1);
  choisir_dans_le_menu(cadre, TMP_Edition, 627);
  EXPECT_EQ(d->elements->noeud(1)->x, 0);  // |dx| = |dy|: made vertical
  EXPECT_EQ(d->elements->noeud(1)->y, 700);
}

// The pen-motif window stands in "Attributs" and, with its second name,
// among the line effects; chosen there twice, it opens and closes.
TEST_F(MenuPrincipal, ThePenMotifWindowHasItsSecondItemAmongTheLineEffects) {
  demarrer();
  HWND cadre = cadre_Window->hwindow;
  HMENU edition = GetSubMenu(GetMenu(cadre), TMP_Edition);
  std::vector<std::string> textes;
  textes_de(edition, 883, textes);
  std::sort(textes.begin(), textes.end());
  EXPECT_EQ(textes, (std::vector<std::string>{"&Style de plume et tiretet...", "Motif des plumes..."}));
  HMENU effets = nullptr;
  for (int i = 0; i < GetMenuItemCount(edition); ++i) {
    char t[128] = {0};
    GetMenuStringA(edition, UINT(i), t, sizeof t, MF_BYPOSITION);
    if (std::string(t) == "Effets sur les lignes") effets = GetSubMenu(edition, i);
  }
  ASSERT_NE(effets, nullptr);
  char t[128] = {0};
  GetMenuStringA(effets, 883, t, sizeof t, MF_BYCOMMAND);
  EXPECT_EQ(std::string(t), "&Style de plume et tiretet...");
  ASSERT_EQ(dialogue_motifs_des_plumes, nullptr);
  choisir_dans_le_menu(cadre, TMP_Edition, 883);
  EXPECT_NE(dialogue_motifs_des_plumes, nullptr);
  choisir_dans_le_menu(cadre, TMP_Edition, 883);
  EXPECT_EQ(dialogue_motifs_des_plumes, nullptr);
}

// "Affichage > Calques" lists the drawing's layers: a layer added by its
// menu item ("Un Nouveau calque...", its name confirmed) gets its item.
TEST_F(MenuPrincipal, TheLayerMenuFollowsTheDrawingsLayers) {
  demarrer();
  HWND cadre = cadre_Window->hwindow;
  char t[128] = {0};
  EXPECT_GT(GetMenuStringA(GetMenu(cadre), 10378, t, sizeof t, MF_BYCOMMAND), 0) << "the first layer has no item";
  EXPECT_EQ(GetMenuStringA(GetMenu(cadre), 10379, t, sizeof t, MF_BYCOMMAND), 0);
  // The bar is rebuilt as the classic menu: the look's setting follows.
  RegWritePrivateProfileInt("Zizire N°15", "Interface tramak ou window", 1);
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  SendMessageA(cadre, WM_COMMAND, 10377, 0);
  platform::run_until_idle();
  platform::clear_scripted_answers();
  ASSERT_EQ(Disque_window->wmsg.col_dessin->list_calque->Count(), 2);
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Interface tramak ou window", -1), 0);
  EXPECT_EQ(GetMenu(cadre), Disque_window->un_menu) << "the window keeps the bar it set";
  EXPECT_GT(GetMenuStringA(GetMenu(cadre), 10379, t, sizeof t, MF_BYCOMMAND), 0) << "the new layer has no item";
  EXPECT_GT(GetMenuStringA(GetMenu(cadre), 10482, t, sizeof t, MF_BYCOMMAND), 0) << "the new layer has no wireframe item";
  // A layer that came without a menu command (a drawing read) is listed
  // when "Affichage" opens: read while its drop-down shows.
  Disque_window->wmsg.col_dessin->list_calque->Add(new TCalque("Lu"));
  std::string lu;
  platform::script_answer(platform::ScriptedAnswer::run([&lu, cadre](HWND) {
    char texte[64] = {0};
    GetMenuStringA(GetMenu(cadre), 10380, texte, sizeof texte, MF_BYCOMMAND);
    lu = texte;
  }));
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  RECT r;
  ASSERT_TRUE(platform::menu_bar_item_rect(cadre, TMP_Affichage, &r));
  platform::mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  platform::run_until_idle();
  platform::clear_scripted_answers();
  EXPECT_EQ(lu, "Lu");
}

// The base stage's commands that only the bar reaches (and Ctrl M the
// pictures' dialog): each item, chosen from its drop-down, does its work.
TEST_F(MenuPrincipal, TheBaseCommandsOnlyTheBarReachesRunFromTheirItems) {
  demarrer();
  HWND cadre = cadre_Window->hwindow;
  chemin_du_dessin_courant.clear();  // nothing saved yet
  std::string vu;  // the title and texts of the window the command opened
  const auto lire_le_modal = [&vu](HWND m) {
    char t[256] = {0};
    GetWindowTextA(m, t, sizeof t);
    vu = t;
    EnumChildWindows(
        m,
        [](HWND c, LPARAM l) -> BOOL {
          char texte[256] = {0};
          GetWindowTextA(c, texte, sizeof texte);
          *reinterpret_cast<std::string*>(l) += std::string("|") + texte;
          return TRUE;
        },
        LPARAM(&vu));
  };
  // The item's answer first: the drop-down takes it before the command's windows open.
  const auto choisir = [cadre](Tmenu_principal menu, UINT id, const std::function<void()>& repondre) {
    platform::script_answer(platform::ScriptedAnswer::menu(int(id)));
    repondre();
    // Two clicks on one title in a row would make a double click.
    platform::advance_clock(1000);
    RECT r;
    ASSERT_TRUE(platform::menu_bar_item_rect(cadre, menu, &r));
    platform::mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    platform::run_until_idle();
  };
  const auto calque_du_bas = [] { return Disque_window->wmsg.col_dessin->calque(0)->nom; };
  const struct {
    Tmenu_principal menu;
    UINT id;
    const char* article;
    std::function<void()> repondre;  // the answers the command's windows take
    std::function<void()> verifier;
  } cas[] = {
      {TMP_Page, 99, "Ajouter une délimitation dans un calque à ce document", [] {},
       [&] { EXPECT_EQ(calque_du_bas(), "Delimitation"); }},
      {TMP_Fichier, 102, "Nouvelle instance...", [] { platform::clear_launch_log(); },
       [] {
         const auto journal = platform::launch_log();
         ASSERT_EQ(journal.size(), 1u);
         EXPECT_EQ(journal[0].argv.back(), "-offsef");
       }},
      {TMP_Fichier, 106, "Voir le code source...",
       [&] {
         platform::script_answer(platform::ScriptedAnswer::run(lire_le_modal));
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));
       },
       [&] { EXPECT_NE(vu.find("Ce document n'a pas été enregistré!"), std::string::npos) << vu; }},
      {TMP_Fichier, 118, "Voir des images...\tCtrl M",
       [&] {
         platform::script_answer(platform::ScriptedAnswer::run(lire_le_modal));
         platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
       },
       [&] { EXPECT_NE(vu.find("Ouvrir une image..."), std::string::npos) << vu; }},
      // The drawing carries its pictures alone, to go as an attachment.
      {TMP_Image, 9417, "Encapsuler les images pour les envoyer en pièces jointes",
       [] {
         auto* b = new TBitmap();
         b->SetSize(2, 2);
         Disque_window->wmsg.col_dessin->calque(0)->metalist::insert(
             new Tforme_TBitMap(0, 0, 30, 30, b, 0, "", 12, "Arial", 0, "c:\\images\\a.png"));
       },
       [] {
         TCalque* c = Disque_window->wmsg.col_dessin->calque(0);
         auto* b = static_cast<Tforme_TBitMap*>(c->forme(c->count() - 1));
         EXPECT_EQ(b->nom_de_l_image, "");
         EXPECT_EQ(b->old_nom_de_l_image, "c:\\images\\a.png");
         EXPECT_TRUE(Disque_window->Is_Dirty);
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.article);
    char t[128] = {0};
    GetMenuStringA(GetSubMenu(GetMenu(cadre), c.menu), c.id, t, sizeof t, MF_BYCOMMAND);
    EXPECT_STREQ(t, c.article);
    vu.clear();
    choisir(c.menu, c.id, c.repondre);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    c.verifier();
  }
  // Ctrl M opens the same dialog, through the table the program's loop
  // translates its keys with (the loop itself: CtrlNByMistakeIsUndoneByRevenir).
  vu.clear();
  platform::script_answer(platform::ScriptedAnswer::run(lire_le_modal));
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  platform::key_down(VK_CONTROL);
  platform::run_until_idle();
  MSG touche{};
  touche.hwnd = Disque_window->hwindow;
  touche.message = WM_KEYDOWN;
  touche.wParam = 'M';
  EXPECT_TRUE(TranslateAcceleratorA(cadre, LoadAcceleratorsA(nullptr, "ACCELERATOR"), &touche));
  platform::key_up(VK_CONTROL);
  platform::run_until_idle();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  platform::clear_scripted_answers();
  EXPECT_NE(vu.find("Ouvrir une image..."), std::string::npos) << vu;
  EXPECT_TRUE(platform::modal_failures().empty());
}

// The "Webp" tile (10257) and its second action (10258): by the preference,
// a WebP written at once (its name asked here: the drawing has none yet) or
// the pop-up of the picture exports; each answer fits only what it expects.
TEST_F(MenuPrincipal, TheWebpTileWritesAtOnceOrOffersTheExportsByThePreference) {
  demarrer();
  const auto pref = trec_pref;
  const std::string nom = Nom_du_document;
  Nom_du_document.clear();
  const struct {
    LongBool multiples;
    std::int32_t id;
    bool menu;
  } cas[] = {{0, 10257, false}, {0, 10258, true}, {-1, 10257, true}, {-1, 10258, false}};
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.id) + (k.multiples ? " with" : " without") + " the several extensions");
    trec_pref.touche_Webp_avec_de_multiples_extentions = k.multiples;
    platform::script_answer(k.menu ? platform::ScriptedAnswer::menu(0)
                                   : platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
    SendMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(k.id), 0);
    platform::run_until_idle();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  Nom_du_document = nom;
  trec_pref = pref;
}

// The pop-ups the drawing window opens by command, on a large screen: no
// item is left a plain text (separators stay separators).
TEST_F(MenuPrincipal, ThePopUpsOfTheDrawingWindowAreDrawnForLargeScreens) {
  demarrer();
  const auto pref = trec_pref;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  const struct {
    std::int32_t commande;
    const char* quoi;
  } cas[] = {{866, "the picture resolutions' pop-up"}, {10627, "the flow chart's symbols"},
             {10600, "the stroke widths' palette"},      {9963, "the text alignment pop-up"},
             {10136, "the gradient pop-up"},             {10267, "the selection by colour"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    int articles = -1;
    std::vector<int> en_texte;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      HMENU montre = platform::menu_popup_menu(0);
      if (montre == nullptr) return;
      articles = GetMenuItemCount(montre);
      for (int i = 0; i < articles; ++i) {
        UINT etat = GetMenuState(montre, UINT(i), MF_BYPOSITION);
        if (etat & MF_POPUP) etat &= 0xFF;  // a sub-menu's item count is in the high byte
        if ((etat & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) == 0) en_texte.push_back(i);
      }
    }));
    platform::script_answer(platform::ScriptedAnswer::menu(0));
    SendMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(c.commande), 0);
    platform::run_until_idle();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    EXPECT_GT(articles, 0) << "the pop-up opened";
    EXPECT_TRUE(en_texte.empty()) << en_texte.size() << " items in plain text, the first at " << en_texte.front();
  }
  trec_pref = pref;
}

WNDPROC procedure_du_dessin = nullptr;
HMENU menu_des_exports = nullptr;
LRESULT espion_du_dessin(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP && menu_des_exports == nullptr) menu_des_exports = reinterpret_cast<HMENU>(w);
  return CallWindowProcA(procedure_du_dessin, h, m, w, l);
}

// The pop-up of the picture exports on a large screen: each format a picture
// of its text, the separator kept.
TEST_F(MenuPrincipal, ThePictureExportsPopUpIsDrawnForLargeScreens) {
  demarrer();
  const auto pref = trec_pref;
  trec_pref.touche_Webp_avec_de_multiples_extentions = 0;  // 10258 opens the pop-up
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = -1;
  menu_des_exports = nullptr;
  procedure_du_dessin = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(Disque_window->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_dessin)));
  int articles = 0, en_image = 0, separateurs = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    if (menu_des_exports != nullptr) {
      articles = GetMenuItemCount(menu_des_exports);
      for (int i = 0; i < articles; ++i) {
        const UINT etat = GetMenuState(menu_des_exports, UINT(i), MF_BYPOSITION);
        if (etat & MF_SEPARATOR) ++separateurs;
        else if (etat & MF_BITMAP) ++en_image;
      }
    }
    EndMenu();
  }));
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 10258, 0);
  platform::run_until_idle();
  SetWindowLongPtrA(Disque_window->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_dessin));
  ASSERT_NE(menu_des_exports, nullptr) << "the pop-up opened";
  EXPECT_EQ(articles, 17);
  EXPECT_EQ(separateurs, 1);
  EXPECT_EQ(en_image, 16) << "every format is a picture of its text";
  EXPECT_TRUE(platform::modal_failures().empty());
  platform::clear_scripted_answers();
  platform::clear_modal_failures();
  trec_pref = pref;
}

}  // namespace
