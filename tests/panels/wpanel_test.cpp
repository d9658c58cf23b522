// The element list panel: its labels, scroll arithmetic, reordering, grouping
// by name, renaming, following the selection, and the panel module's start.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/k_derodez.h"    // unite_affichage
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"     // libelles_en_majuscules, interface_sombre
#include "framework/wmain_services.h"   // wmain_services.calque_actif
#include "framework/window_list.h"     // TListe_des_fenetres
#include "model/calque.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "panels/panel_records.h"
#include "panels/panneaux_module.h"
#include "panels/wpanel.h"
#include "panels/wpanel_libelles.h"
#include "platform/win/controls.h"
#include "platform/win/win.h"

namespace {

// A path built through the layer's drawing interface, named `nom`.
Tforme_dessin* chemin(TCalque& c, const std::string& nom, const std::function<void(TCalque&)>& noeuds) {
  // The order matters: start, nodes, name, then the adding, which puts the path last in the layer.
  // That last element is the one returned, or null if it is of another kind.
  c.Ds_Start_path(0, 0);
  noeuds(c);
  c.Ds_Add_name_l_element(nom);
  c.Ds_Add_ce_chemin();
  return dynamic_cast<Tforme_dessin*>(c.at(c.count() - 1));
}

// Nothing owns the result yet: the caller inserts it into a layer or deletes it.
tforme_groupe* groupe_de(std::int32_t membres) {
  auto* g = new tforme_groupe(0, 0, 100, 100);
  for (std::int32_t i = 0; i < membres; ++i) g->groupe->insert(new tforme_groupe(0, 0, 10, 10));
  return g;
}

// A layer served as the active one while the test runs; the panel window
// made on the headless back end, 200 x `hauteur` pixels.
class PanneauTest : public ::testing::Test {
 protected:
  // A window list is made only when there is none, so TearDown never frees one that belongs to
  // someone else.
  void SetUp() override {
    // The framework finds window objects in the application's list.
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    sombre_ = interface_sombre;
    interface_sombre = false;
    wmain_services.calque_actif = [this] { return &calque_; };
  }
  void TearDown() override {
    // The windows go before the list in which the framework looks up their objects. A test that
    // made no panel has no frame to destroy.
    if (cadre_ != nullptr && cadre_->hwindow != nullptr) DestroyWindow(cadre_->hwindow);  // and the panel
    liste_.reset();
    // The service refers to this fixture's layer, which is about to disappear.
    wmain_services.calque_actif = nullptr;
    interface_sombre = sombre_;
    demander_le_nom_de_l_element = nullptr;
  }
  // Call it once per test, since TearDown destroys only the last frame made. The client rectangle
  // is read after the move, so it has the requested height.
  twpanel& panneau(std::int32_t hauteur) {
    // The panel is a child window, as in the main frame.
    cadre_ = new Twindow(nullptr, "cadre", 0, 0, 400, 400, false, false, nullptr, -1);  // freed with its window
    ShowWindow(cadre_->hwindow, SW_SHOW);
    panneau_ = new twpanel(cadre_, "panel");  // freed with its window
    MoveWindow(panneau_->hwindow, 0, 0, 200, hauteur, TRUE);
    ShowWindow(panneau_->hwindow, SW_SHOW);
    GetClientRect(panneau_->hwindow, &panneau_->xy_rect);
    return *panneau_;
  }
  void nommes(std::initializer_list<const char*> noms) {
    for (const char* n : noms) {
      auto* g = new tforme_groupe(0, 0, 10, 10);
      Copier_un_nom_borne(g->name, 33, n);
      calque_.metalist::insert(g);
    }
  }
  // A space follows each name, the last one included, hence the space that ends the expected
  // strings.
  std::string noms() {
    std::string s;
    for (std::int32_t i = 0; i < calque_.count(); ++i) s += std::string(calque_.forme(i)->name) + " ";
    return s;
  }
  TCalque calque_{"a"};
  std::unique_ptr<TListe_des_fenetres> liste_;
  Twindow* cadre_ = nullptr;
  twpanel* panneau_ = nullptr;
  bool sombre_ = false;
};

TEST(ElementList, LabelsFollowTheElementKind) {
  TCalque c("a");
  struct Cas {
    const char* quoi;
    TForme* f;
    std::int32_t ligne;
    const char* attendu;
  };
  auto* trame = new tforme_buffer(1, 1, 0, 0, 10, 10, T_Kind_Of_Trame(5));
  // 1440 twips make 2.54 cm. The disk of radius 1440 gives π × 2.54² = 20.2683, and the square of
  // 2880, 5.08 cm a side, gives 25.81.
  const Cas cas[] = {
      {"a line", chemin(c, "Ligne 3", [](TCalque& k) { k.Ds_Add_ligne(1440, 0); }), 0, "Ligne 3 Longeur = 2.54 Cm"},
      {"a disk", chemin(c, "Cercle", [](TCalque& k) { k.Ds_Add_cercle_elem(1440), k.Ds_Close_path(); }), 0,
       "Cercle Surface = 20.2683 Cm²"},
      {"a closed square", chemin(c, "Carré", [](TCalque& k) { k.Ds_Add_rectangle(-2880, 2880, true); }), 0,
       "Carré Aire = 25.81 Cm²"},
      {"an open square", chemin(c, "Carré", [](TCalque& k) { k.Ds_Add_rectangle(-2880, 2880, false); }), 0,
       "Carré coté = 5.08 Cm"},
      {"a closed drawing",
       chemin(c, "Dessin 4",
              [](TCalque& k) {
                // The start, five lines and the closing make 7 nodes; the open drawing reaches 7
                // with its start and six lines. At 7 the label replaces the name, while the short
                // one, with 1 + 3 = 4, keeps it.
                for (int i = 1; i <= 5; ++i) k.Ds_Add_ligne(i * 100, (i % 2) * 300);
                k.Ds_Close_path();
              }),
       0, "Polygone #7"},
      {"an open drawing",
       chemin(c, "Dessin 4",
              [](TCalque& k) {
                for (int i = 1; i <= 6; ++i) k.Ds_Add_ligne(i * 100, (i % 2) * 300);
              }),
       0, "Polyline #7"},
      {"a short drawing", chemin(c, "Dessin 4", [](TCalque& k) { k.Ds_Add_ligne(100, 0), k.Ds_Add_ligne(100, 90), k.Ds_Add_ligne(0, 300); }), 0,
       "Dessin 4 #4"},
      {"a name with #", chemin(c, "#12", [](TCalque& k) { k.Ds_Add_ligne(100, 0), k.Ds_Add_ligne(0, 300); }), 0, "#12"},
      {"a group", groupe_de(3), 1234, "Groupe #1 234 Nb éléments=3"},
      {"a one-member group", groupe_de(1), 7, "Groupe #7 Nb élément=1"},
      {"a dot screen of kind 5", trame, 0, "Trame Buffer"},
  };
  for (const Cas& k : cas) {
    ASSERT_NE(k.f, nullptr) << k.quoi;
    EXPECT_EQ(Libelle_de_l_element(k.f, k.ligne, TEtat_de_ligne{}).texte, k.attendu) << k.quoi;
  }
  // The short text drops the member count. Case 8 is the group of three, so the order of the table
  // matters here and in the deletions.
  EXPECT_EQ(Libelle_de_l_element(cas[8].f, 1234, TEtat_de_ligne{}).texte_court, "Groupe #1 234");
  // These three were never inserted into the layer; the paths belong to it and must not be deleted
  // here.
  delete cas[8].f;
  delete cas[9].f;
  delete trame;
}

TEST(ElementList, ScrollArithmetic) {
  // 10 elements and the count line's 2 rows at 17 pixels: 204 pixels.
  const TPlage_de_defilement court = Plage_de_defilement(204, 150, 204 - 150);
  EXPECT_FALSE(court.desactive);
  EXPECT_EQ(court.maximum, 54);
  EXPECT_EQ(court.page, 6);
  EXPECT_EQ(court.borne, 59);  // the thumb's last place is the maximum: 59 - 6 + 1
  // A list too short for a page of one pixel: the bar's maximum is the list's.
  EXPECT_EQ(Plage_de_defilement(157, 150, 7).borne, 7);
  // The content is 96 pixels shorter than the window, so there is nothing to scroll.
  EXPECT_TRUE(Plage_de_defilement(204, 300, 204 - 300).desactive);
  // A line step is 66 pixels: 10 goes to 76, while 60 + 66 = 126 is held at 100 and 30 - 66 at 0.
  // A page down in a range of 1000 goes to 333. The end of scrolling keeps the place, 42.
  struct Cas {
    WORD code;
    std::int32_t depuis, bas, attendu;
  } cas[] = {{SB_LINEDOWN, 60, 100, 100}, {SB_LINEDOWN, 10, 100, 76},  {SB_LINEUP, 30, 100, 0},
             {SB_PAGEDOWN, 0, 1000, 333}, {SB_PAGEUP, 300, 1000, 0},  {SB_TOP, 80, 100, 0},
             {SB_BOTTOM, 0, 100, 100},    {SB_ENDSCROLL, 42, 100, 42}};
  for (const Cas& k : cas)
    EXPECT_EQ(Position_apres_defilement(k.code, k.depuis, 0, k.bas), k.attendu) << k.code << " from " << k.depuis;
  // Tracking takes the thumb's place, 77, and ignores the starting one; the cases above pass 0 for
  // it.
  EXPECT_EQ(Position_apres_defilement(SB_THUMBTRACK, 5, 77, 100), 77);
  // Rows: strictly inside, never on a boundary.
  EXPECT_EQ(Ligne_sous_le_point(50, 0, 24), 2);
  EXPECT_EQ(Ligne_sous_le_point(48, 0, 24), -1);
  // The scroll offset is added to the point: 10 + 40 = 50 lies in row 2, which runs from 48 to 72.
  EXPECT_EQ(Ligne_sous_le_point(10, 40, 24), 2);
}

TEST_F(PanneauTest, ScrollRangeComesFromTheElementCount) {
  for (int i = 0; i < 10; ++i) calque_.metalist::insert(new tforme_groupe(0, 0, 10, 10));
  twpanel& p = panneau(150);
  p.Regler_lascensseur();
  EXPECT_EQ(p.Taille_panel_bottom, 204);
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(p.hwindow, SB_VERT, &si);
  // The bar is given the enlarged bound, not the furthest position: with a page of 6, 59 lets the
  // thumb reach 59 - 6 + 1 = 54.
  EXPECT_EQ(si.nMax, 59);
  EXPECT_EQ(si.nPage, 6u);
  // Line down from 40: 106 asked, the bar holds it at the maximum, where
  // the last row's bottom meets the panel's (204 - 150): no row is out of
  // reach.
  SetScrollPos(p.hwindow, SB_VERT, 40, FALSE);
  SendMessageA(p.hwindow, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(GetScrollPos(p.hwindow, SB_VERT), 54);
  SendMessageA(p.hwindow, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(GetScrollPos(p.hwindow, SB_VERT), 54);
  // The store holds the typeface and size the panel used.
  char face[64] = {};
  RegGetPrivateProfileString("Panel  N°15", "Typographie", "", face, sizeof face);
  EXPECT_STREQ(face, "Calibri");
  // The default of 0 cannot be taken for the stored size, so a missing entry fails. The section
  // name has two spaces before N°.
  EXPECT_EQ(RegGetPrivateProfileInt("Panel  N°15", "Default font size", 0), 17);
}

TEST_F(PanneauTest, WheelAndThumb) {
  // 40 elements and 2 rows for the count line make 42 × 17 = 714 pixels, a range of 564 in this
  // window: the positions 100 and 166 are not clamped.
  for (int i = 0; i < 40; ++i) calque_.metalist::insert(new tforme_groupe(0, 0, 10, 10));
  twpanel& p = panneau(150);
  p.Regler_lascensseur();
  SendMessageA(p.hwindow, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 100), 0);
  EXPECT_TRUE(p.stop_scrolling);
  EXPECT_EQ(GetScrollPos(p.hwindow, SB_VERT), 100);
  // One notch down moves by 66, from 100 to 166. The queue is emptied afterwards so that whatever
  // the wheel posted is handled before the position is read.
  SendMessageA(p.hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
  MSG m;
  while (PeekMessageA(&m, p.hwindow, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  EXPECT_EQ(GetScrollPos(p.hwindow, SB_VERT), 166);
  EXPECT_FALSE(p.stop_scrolling);
}

TEST_F(PanneauTest, FollowingTheSelectionUsesEighteenPixelRows) {
  for (int i = 0; i < 40; ++i) calque_.metalist::insert(new tforme_groupe(0, 0, 10, 10));
  twpanel& p = panneau(150);
  p.Avec_cette_taille(2000, 17);
  calque_.addindex(7);
  p.Actualise_la_selection();
  // 7 × 18 = 126, where the 17 pixels of the painted rows would give 119.
  EXPECT_EQ(GetScrollPos(p.hwindow, SB_VERT), 126);
  SetScrollPos(p.hwindow, SB_VERT, 10, FALSE);
  calque_.addindex(9);
  // With two elements selected the list does not follow: the position set by hand stays.
  p.Actualise_la_selection();
  EXPECT_EQ(GetScrollPos(p.hwindow, SB_VERT), 10);
}

TEST_F(PanneauTest, DragMovesAnElement) {
  // The element lands just after the one it is dropped on: 2 onto 5 ends at index 5, and 5 onto 2
  // at index 3. Dropped on index 0, it goes before the first.
  struct Cas {
    std::int32_t depart, arrivee;
    const char* attendu;
  } cas[] = {{2, 5, "0 1 3 4 5 2 6 7 "}, {5, 2, "0 1 2 5 3 4 6 7 "}, {6, 0, "6 0 1 2 3 4 5 7 "}};
  twpanel& p = panneau(150);
  for (const Cas& k : cas) {
    calque_.FreeAll();
    nommes({"0", "1", "2", "3", "4", "5", "6", "7"});
    EXPECT_TRUE(p.Deplacer_l_element(&calque_, k.depart, k.arrivee));
    EXPECT_EQ(noms(), k.attendu) << k.depart << " onto " << k.arrivee;
    ASSERT_EQ(calque_.count_sel(), 1);
    // Each name is the starting index, which identifies the moved element as the one selected.
    EXPECT_EQ(std::string(calque_.first_selection()->name), std::to_string(k.depart));
  }
  // A drop on itself and a start past the last index, 7, are both refused and leave the layer as
  // it was.
  EXPECT_FALSE(p.Deplacer_l_element(&calque_, 3, 3));
  EXPECT_FALSE(p.Deplacer_l_element(&calque_, 8, 0));
  EXPECT_EQ(calque_.count(), 8);
}

TEST_F(PanneauTest, GroupingByName) {
  twpanel& p = panneau(150);
  nommes({"A", "B", "A", "C", "B"});
  // Null groups every name found more than once. C is alone and stays an element; the groups
  // follow it as A then B, each under its members' name, and the last one is selected.
  p.ReGroupe_element_by_name(nullptr);
  ASSERT_EQ(calque_.count(), 3);
  EXPECT_EQ(noms(), "C A B ");
  for (int i : {1, 2}) EXPECT_EQ(static_cast<tforme_groupe*>(calque_.forme(i))->nombre_de_membres(), 2);
  EXPECT_TRUE(calque_.Cet_element_est_selected(2));
  // Only the name asked for.
  calque_.FreeAll();
  nommes({"A", "B", "A", "B"});
  p.ReGroupe_element_by_name("B");
  EXPECT_EQ(noms(), "A A B ");
}

TEST_F(PanneauTest, RenameKeepsThirtyTwoCharactersAndDeleteFrees) {
  twpanel& p = panneau(150);
  nommes({"x", "y"});
  // Stands in for the question to the user and answers with 40 characters; returning true accepts
  // the name. TearDown removes it.
  demander_le_nom_de_l_element = [](HWND, char* nom, std::int32_t) {
    Copier_un_nom_borne(nom, 1024, "0123456789012345678901234567890123456789");
    return true;
  };
  p.Index_l_element_selectionner = 1;
  p.Rename_element_selectionner();
  // The element's name keeps the first 32 of the 40 characters, so it ends with 8901.
  EXPECT_EQ(std::string(calque_.forme(1)->name), "01234567890123456789012345678901");
  p.Index_l_element_selectionner = 5;  // no element there: nothing
  p.Rename_element_selectionner();
  p.Delete_element_selectionner();
  EXPECT_EQ(calque_.count(), 2);
  p.Index_l_element_selectionner = 0;
  p.Delete_element_selectionner();
  EXPECT_EQ(noms(), "01234567890123456789012345678901 ");
}

TEST_F(PanneauTest, NoLayerPaintsTheBackgroundAndIgnoresClicks) {
  // Replaced before the panel is made, so that its creation also meets no layer.
  wmain_services.calque_actif = [] { return static_cast<TCalque*>(nullptr); };
  twpanel& p = panneau(150);
  EXPECT_EQ(p.Get_nombre_delement(), 0);
  SendMessageA(p.hwindow, WM_LBUTTONDOWN, 0, MAKELPARAM(50, 10));
  SendMessageA(p.hwindow, WM_RBUTTONDOWN, 0, MAKELPARAM(50, 10));
  UpdateWindow(p.hwindow);
  EXPECT_EQ(p.liste_de_coordonner->count(), 0);
  EXPECT_FALSE(Changer_la_couleur_de_la_selection(0xFF, true));
}

TEST_F(PanneauTest, PaintRecordsTheTextsItDrew) {
  nommes({"A", "B"});
  twpanel& p = panneau(150);
  // UpdateWindow paints only if part of the window is invalid.
  InvalidateRect(p.hwindow, nullptr, FALSE);
  UpdateWindow(p.hwindow);
  // Two group labels and the count line.
  ASSERT_EQ(p.liste_de_coordonner->count(), 3);
  // The records follow the order of painting, so the count line comes last; 0/2 means none
  // selected of two.
  auto* dernier = static_cast<Ttextout_coord_str*>(p.liste_de_coordonner->at(2));
  EXPECT_STREQ(dernier->name, "Nombre d'éléments # 0/2");
  EXPECT_EQ(dernier->rect.left, 12);
  EXPECT_GT(dernier->rect.right, dernier->rect.left);
}

// The list says a line's length and a square's area in the unit the
// program shows, as the rulers and the status line do: in metres a line
// of 2.54 cm read "2.54 Cm".
TEST_F(PanneauTest, LengthsAndAreasAreInTheUnitShown) {
  chemin(calque_, "Ligne 3", [](TCalque& k) { k.Ds_Add_ligne(1440, 0); });
  chemin(calque_, "Carré", [](TCalque& k) { k.Ds_Add_rectangle(-2880, 2880, true); });
  twpanel& p = panneau(150);
  const auto unite = unite_affichage;
  // The same drawing in each unit: 1440 twips are 0.0254 m, shown as 0.025; the square gives
  // 0.0508² = 0.002581 m², or 2880² = 8 294 400 twips².
  const struct {
    t_coordonne unite;
    const char* ligne;
    const char* carre;
  } cas[] = {
      {TCorrd_Centimetre, "Ligne 3 Longeur = 2.54 Cm", "Carré Aire = 25.81 Cm²"},
      {TCorrd_Metre, "Ligne 3 Longeur = 0.025 Mètre", "Carré Aire = 0.002581 Mètre²"},
      {TCorrd_Twips, "Ligne 3 Longeur = 1440 Twips", "Carré Aire = 8 294 400 Twips²"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.ligne);
    unite_affichage = k.unite;
    InvalidateRect(p.hwindow, nullptr, FALSE);
    UpdateWindow(p.hwindow);
    std::vector<std::string> textes;
    for (std::int32_t i = 0; i < p.liste_de_coordonner->count(); ++i)
      textes.emplace_back(static_cast<Ttextout_coord_str*>(p.liste_de_coordonner->at(i))->name);
    ASSERT_GE(textes.size(), 2u);
    // The elements come first, in layer order, and index 0 shows the new unit at each turn: a
    // painting does not add its records behind the old ones.
    EXPECT_EQ(textes[0], k.ligne);
    EXPECT_EQ(textes[1], k.carre);
  }
  unite_affichage = unite;
}

TEST(PanelRecords, TextRecordCoversTheText) {
  Ttextout_coord_str t(32, 40, 152, 57, "abc");
  EXPECT_EQ(t.rect.left, 32);
  EXPECT_EQ(t.rect.bottom, 57);
  EXPECT_STREQ(t.name, "abc");
  std::string long_(1500, 'e');
  long_ += "é";
  Ttextout_coord_str l(0, 0, 1, 1, long_.c_str());
  // Longer texts are cut at 1027 characters; the accented letter, after the 1500th, falls beyond
  // the cut.
  EXPECT_EQ(std::string(l.name), std::string(1027, 'e'));
}

TEST(PanelModule, SwitchesComeFromTheStore) {
  // Starting the module overwrites this switch, so it is saved first.
  const bool majuscules = libelles_en_majuscules;
  Demarrer_le_module_des_panneaux();
  EXPECT_TRUE(historique_actif);
  EXPECT_FALSE(libelles_en_majuscules);
  EXPECT_EQ(transfert_translation.repetitions, 10);
  EXPECT_NE(images_des_menus_des_panneaux[0], nullptr);
  Terminer_le_module_des_panneaux();
  EXPECT_EQ(images_des_menus_des_panneaux[0], nullptr);
  // Written while the module is stopped, because the switches are read at its start.
  RegWritePrivateProfileInt("Zizire N°15", "Activer l'historique", 0);
  RegWritePrivateProfileInt("Zizire N°15", "Affichage de lettre capitales", 1);
  Demarrer_le_module_des_panneaux();
  Demarrer_le_module_des_panneaux();  // a second start changes nothing
  EXPECT_FALSE(historique_actif);
  EXPECT_TRUE(libelles_en_majuscules);
  // Starts are counted: after two of them, the first stop keeps the pictures and the second
  // releases them.
  Terminer_le_module_des_panneaux();
  EXPECT_NE(images_des_menus_des_panneaux[0], nullptr);  // one start still holds them
  Terminer_le_module_des_panneaux();
  EXPECT_EQ(images_des_menus_des_panneaux[0], nullptr);
  libelles_en_majuscules = majuscules;
  historique_actif = true;
}

}  // namespace
