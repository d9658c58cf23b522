// The object list window: command 514 opens and closes it, its rows match
// the layer, the plus/minus buttons step the selection, the border swatch
// colours the selection, closing unchecks 514.

#include <gtest/gtest.h>

#include "framework/color_chooser.h"
#include "model/selection_list.h"
#include "panels/object_window.h"
#include "panels/panneaux_de_mesure.h"
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "support/temp_folder.h"
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier
#include "view/panneaux_state.h"        // rafraichir_les_panneaux_de_la_selection

#include <fstream>
#include "mesure_fixture.h"

namespace {

class ListeDesObjets : public mesure::FenetreDeMesure {
 protected:
  void SetUp() override {
    FenetreDeMesure::SetUp();
    Installer_les_commandes_des_panneaux_de_mesure();
    carre(1440, 1440, 1440);
    carre(5000, 1440, 1440);
    calque()->vide_selection();
    calque()->addindex(1);
  }
  void TearDown() override {
    Fermer_la_fenetre_objet();
    FenetreDeMesure::TearDown();
  }
  void commande(std::int32_t id) {
    SendMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(id), 0);
    platform::run_until_idle();
  }
  HWND liste() { return GetDlgItem(ObjectWindow->hwindow, 101); }
};

TEST_F(ListeDesObjets, CommandOpensAndCloses) {
  // The drawing window's menu with the command's item.
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 514, "Liste des éléments...");
  HMENU avant = Disque_window->un_menu;
  Disque_window->un_menu = menu;
  auto coche = [menu] { return (GetMenuState(menu, 514, MF_BYCOMMAND) & MF_CHECKED) != 0; };
  commande(514);
  ASSERT_NE(ObjectWindow, nullptr);
  EXPECT_TRUE(coche());
  EXPECT_EQ(Disque_window->ObjectWindow, ObjectWindow);
  EXPECT_EQ(SendMessageA(liste(), LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(reinterpret_cast<TForme*>(SendMessageA(liste(), LB_GETITEMDATA, 1, 0)), calque()->forme(1));
  // The rows follow the layer.
  carre(9000, 1440, 1440);
  ObjectWindow->Selection_changer(calque());
  EXPECT_EQ(SendMessageA(liste(), LB_GETCOUNT, 0, 0), 3);
  // Closing the window goes through the drawing window.
  SendMessageA(ObjectWindow->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::run_until_idle();
  EXPECT_EQ(ObjectWindow, nullptr);
  EXPECT_EQ(Disque_window->ObjectWindow, nullptr);
  EXPECT_FALSE(coche());
  commande(514);
  EXPECT_NE(ObjectWindow, nullptr);
  EXPECT_TRUE(coche());
  commande(514);
  EXPECT_EQ(ObjectWindow, nullptr);
  EXPECT_FALSE(coche());
  Disque_window->un_menu = avant;
  DestroyMenu(menu);
}

// Opening a drawing frees the one shown: the list lets go of its layer and
// shows the active layer of the drawing read before anything repaints it.
TEST_F(ListeDesObjets, ADrawingReadReplacesTheListedLayer) {
  commande(514);
  ASSERT_NE(ObjectWindow, nullptr);
  test_support::TempFolder dossier{"liste-objets"};
  const std::string chemin = dossier.path() + "/trois.ato";
  std::ofstream(chemin, std::ios::binary) << "*Created by Zorid Rozo\r\nline{\r\nmve{1;1;5;5;}\r\n}\r\n"
                                             "line{\r\nmve{2;2;6;6;}\r\n}\r\nline{\r\nmve{3;3;7;7;}\r\n}\r\n*EOF\r\n";
  const auto avant = rafraichir_les_panneaux_de_la_selection;
  rafraichir_les_panneaux_de_la_selection = &Rafraichir_les_panneaux_de_mesure;
  const bool lu = Lecture_du_fichier(*Disque_window, chemin, Tsans_ajouter_aux_xfile, false);
  rafraichir_les_panneaux_de_la_selection = avant;
  ASSERT_TRUE(lu);
  platform::run_until_idle();
  EXPECT_EQ(ObjectWindow->la_col_objet, calque());
  EXPECT_EQ(SendMessageA(liste(), LB_GETCOUNT, 0, 0), 3);
}

TEST_F(ListeDesObjets, StepsMoveAndScaleTheSelection) {
  commande(514);
  ASSERT_NE(ObjectWindow, nullptr);
  TForme* f = calque()->forme(1);
  const TRect avant = f->rect;
  const std::int32_t h = ObjectWindow->hauteur_item;
  struct Cas {
    std::int32_t unite, x, y;
    std::int32_t dx, dy;
  } cas[] = {
      {28002, 220, 1, 1, 0},                      // one twip right
      {28002, 220, h - 1, -1, 0},                 // lower half: back
      {28000, 310, 1, 0, Pas_de_l_unite(28000)},  // 1 mm down
  };
  for (const Cas& k : cas) {
    ObjectWindow->uniter = k.unite;
    const TRect r = f->rect;
    ObjectWindow->Clic_sur_la_ligne(1, k.x, h + k.y);
    EXPECT_EQ(f->rect.left - r.left, k.dx);
    EXPECT_EQ(f->rect.top - r.top, k.dy);
  }
  // Width: 5% larger about the frame's left edge.
  const TRect r = f->rect;
  ObjectWindow->Clic_sur_la_ligne(1, 400, h + 1);
  EXPECT_EQ(f->rect.left, r.left);
  EXPECT_NEAR(double(f->rect.right - f->rect.left), (r.right - r.left) * 1.05, 2.0);
  (void)avant;
  EXPECT_EQ(Pas_de_l_unite(28002), 1);
  EXPECT_EQ(Pas_de_l_unite(28001), 6);
  EXPECT_EQ(Pas_de_l_unite(28000), 57);
}

// The position and size values end before their column's plus/minus
// buttons: in the row's font when they fit, smaller when they are long.
TEST_F(ListeDesObjets, LongValuesShrinkBeforeTheStepButtons) {
  HDC dc = CreateCompatibleDC(nullptr);
  auto largeur = [dc](const std::string& t, std::int32_t h) {
    HFONT f = CreateFontA(h, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ a = SelectObject(dc, f);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    SelectObject(dc, a);
    DeleteObject(f);
    return s.cx;
  };
  // The room of the "x=" column: from 140 to the button's frame at 217.
  const std::int32_t place = 218 - 2 - 140;
  for (const std::int32_t twips : {1440, -1440, 69992, -699920}) {
    const std::string t = "x=" + Millimetres_de_la_ligne(twips);
    const std::int32_t h = Hauteur_de_la_valeur(dc, t, place);
    EXPECT_LE(largeur(t, h), place) << t;
    if (largeur(t, 18) <= place) EXPECT_EQ(h, 18) << t << ": fits in the row's font";
  }
  EXPECT_GT(largeur("x=" + Millimetres_de_la_ligne(-699920), 18), place) << "the fixture has a long value";
  DeleteDC(dc);
}

TEST_F(ListeDesObjets, SelectionAndEffectsColumns) {
  commande(514);
  ASSERT_NE(ObjectWindow, nullptr);
  ObjectWindow->Clic_sur_la_ligne(0, 60, 1);
  EXPECT_TRUE(calque()->Cet_element_est_selected(0));
  EXPECT_EQ(calque()->count_sel(), 1);
  TForme* f = calque()->forme(0);
  const bool ombre = f->rec_ombre.activer != 0;
  ObjectWindow->Clic_sur_la_ligne(0, 590, 1);
  EXPECT_NE(f->rec_ombre.activer != 0, ombre);
  // The border swatch's colour goes to the selection.
  ObjectWindow->choise = 2;
  TMessage m{};
  m.Msg = WMP_SET_PAINTURE_CONTROL;
  m.LParam = LPARAM(RGB(10, 20, 30));
  ObjectWindow->WMSet_Painture_Control(m);
  EXPECT_EQ(f->border_color, RGB(10, 20, 30));
  EXPECT_TRUE(f->avec_bordure);
  // The line swatch's colour becomes the element's line colour.
  ObjectWindow->choise = 1;
  m.LParam = LPARAM(RGB(200, 10, 10));
  ObjectWindow->WMSet_Painture_Control(m);
  EXPECT_EQ(f->couleur_pinceau, RGB(200, 10, 10));
}

// Each change the list makes to the selection can be undone on its own:
// a step, a scale, an effect switched, a border colour.
TEST_F(ListeDesObjets, EveryChangeOfTheSelectionIsOneUndoStep) {
  commande(514);
  ASSERT_NE(ObjectWindow, nullptr);
  const std::int32_t h = ObjectWindow->hauteur_item;
  auto etapes = [this] { return dessin()->annuler_liste->count(); };
  struct Cas {
    const char* quoi;
    std::int32_t x;
  } cas[] = {{"move right", 220}, {"move down", 310}, {"wider", 400}, {"taller", 493},
             {"shadow", 590},     {"relief", 630},    {"light", 660}};
  for (const Cas& k : cas) {
    const std::int32_t avant = etapes();
    ObjectWindow->Clic_sur_la_ligne(1, k.x, h + 1);
    EXPECT_EQ(etapes(), avant + 1) << k.quoi;
  }
  std::int32_t avant = etapes();
  ObjectWindow->choise = 2;
  TMessage m{};
  m.Msg = WMP_SET_PAINTURE_CONTROL;
  m.LParam = LPARAM(RGB(10, 20, 30));
  ObjectWindow->WMSet_Painture_Control(m);
  EXPECT_EQ(etapes(), avant + 1) << "border colour";
  // A step with nothing selected changes nothing and records nothing.
  calque()->vide_selection();
  avant = etapes();
  ObjectWindow->Clic_sur_la_ligne(1, 220, h + 1);
  EXPECT_EQ(etapes(), avant);
}

}  // namespace
