// The counts panel's line, its counting by kind, the layer animation and the
// wait cursor while it counts the identical elements.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/trec_pref.h"  // the large-screen preference
#include "bitmap/forme_bitmap.h"
#include "foundation/u_two_trans.h"  // TStringList_Unique
#include "framework/help_pages.h"     // Init_cursor, Curseur_du_programme
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes2.h"
#include "mesure_fixture.h"
#include "panels/wpanel_perimetre.h"
#include "panels/wpanel_synthetique.h"
#include "platform/display/display.h"  // current_cursor_shape
#include "platform/gdi/gdi.h"          // DeleteObject
#include "platform/vcl/contnrs.h"
#include "platform/win/controls.h"     // the scroll bar
#include "platform/win/cursors.h"      // cursor_picture
#include "platform/win/hooks.h"        // cursor_presenter
#include "platform/win/menus.h"
#include "view/fenetre_des_calques.h"  // fenetre_des_calques

namespace {

// Checks the counts panel in two ways: the functions behind its text, its counts by kind, its
// animation and its menu are called directly on a drawing held by the fixture, and the panel
// windows themselves are driven with messages inside a frame. The groups built here stand in for
// elements, and their members add to the counts as long as the group is unfolded. Tests that
// change a shared setting, hook or cursor presenter keep the earlier value and put it back.
tforme_groupe* groupe(std::int32_t membres) {
  auto* g = new tforme_groupe(0, 0, 10, 10);
  for (std::int32_t i = 0; i < membres; ++i) g->groupe->insert(new tforme_groupe(0, 0, 1, 1));
  return g;
}

class Synthese : public ::testing::Test {
 protected:
  // The totals below cover the whole drawing, so it must start without a layer of its own.
  void SetUp() override { dessin_.list_calque->Clear(); }
  // Gives the layer to the drawing's list and returns a reference to it, good until that list is
  // cleared. Its elements are groups without members, so each counts as one. The active index is
  // left alone.
  TCalque& calque(const char* nom, std::int32_t elements) {
    auto* c = new TCalque(nom);
    for (std::int32_t i = 0; i < elements; ++i) c->metalist::insert(groupe(0));
    dessin_.list_calque->Add(c);
    return *c;
  }
  tcol_plan dessin_;
};

TEST_F(Synthese, LineOfTheActiveLayer) {
  TCalque& c = calque("A", 10);
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, true), "Nombre d'élément = 0/10");
  c.addindex(4);
  // Index 4 is shown as #5, counted from one. The last argument adds the number selected: 5/1/10
  // with it, 5/10 without.
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, true), "Nombre d'élément =  #5/1/10");
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, false), "Nombre d'élément =  #5/10");
  // An unfolded group of 3 members before the selection.
  c.list->Delete(1);
  c.list->Insert(1, groupe(3));
  // The three members count as rows of their own: the position goes from 5 to 5 + 3 = 8 and the
  // total from 10 to 13.
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, true), "Nombre d'élément = #8/1/13");
  static_cast<tforme_groupe*>(c.forme(1))->plier = true;
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, true), "Nombre d'élément =  #5/1/10");
  c.vide_selection();
  calque("B", 20);
  calque("C", 5);
  // With nothing selected the line adds up the layers: 10 + 20 + 5 = 35 over 3. The folded group
  // counts as one again, so its members stay out.
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, false),
            "Nombre d'élément = 10 Maximum=35, sur tous les calques 3");
}

TEST_F(Synthese, PhotographsWithExif) {
  TCalque& c = calque("A", 2);
  auto* photo = new Tforme_TBitMap();
  photo->propriete_exif = std::make_unique<TStringList_Unique>();
  photo->propriete_exif->Add("Make=Test");
  c.metalist::insert(photo);
  // One photograph with an Exif entry is enough to replace the element count, although two groups
  // are on the layer too.
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, true), "Nombre d'image(s) Exif=1");
  const TComptes_par_genre k = Compter_par_genre(c);
  EXPECT_EQ(k.images, 1);
  EXPECT_EQ(k.groupes, 2);
}

TEST_F(Synthese, AnimationSteps) {
  calque("A", 0);
  calque("B", 0);
  calque("C", 0);
  // Writes one digit per layer, 1 when visible, then the active index: "110/1" is A and B shown
  // with B active.
  auto visibles = [this] {
    std::string s;
    for (int i = 0; i < 3; ++i) s += dessin_.calque(i)->visible == 1 ? "1" : "0";
    return s + "/" + std::to_string(dessin_.index_actif);
  };
  // The step is kept by the caller between calls, so it lives outside the loops and goes back to 0
  // before the second mode.
  std::int32_t k = 0;
  // Progressive mode adds a layer at each step; the fourth call starts again with the first layer
  // alone.
  const char* progressif[] = {"100/0", "110/1", "111/2", "100/0"};
  for (const char* attendu : progressif) {
    Pas_de_l_animation_des_calques(dessin_, k, true);
    EXPECT_EQ(visibles(), attendu);
  }
  k = 0;
  const char* seul[] = {"100/0", "010/1", "001/2"};
  for (const char* attendu : seul) {
    Pas_de_l_animation_des_calques(dessin_, k, false);
    EXPECT_EQ(visibles(), attendu);
  }
  dessin_.list_calque->Clear();
  Pas_de_l_animation_des_calques(dessin_, k, false);  // nothing to show: nothing happens
}

TEST(SyntheseTextes, HoverDescription) {
  EXPECT_EQ(Description_du_calque_synthetique("A", 0, 1),
            "Ce calque : \"A\" Parmis 1 calque Maj F12 montre son menu surgissant");
  EXPECT_EQ(Description_du_calque_synthetique("Fond", 1, 3),
            "Ce calque : \"Fond\" Parmis 3 calques soit 2/3 Maj F12 montre son menu surgissant");
}

TEST_F(Synthese, TheMenuTicksItsItemWhileTheLayerWindowIsOpen) {
  calque("A", 0);
  calque("B", 2);
  dessin_.index_actif = 0;
  // The replacement below refers to a local variable, so the earlier function must be back before
  // the test returns.
  const std::function<bool()> avant = fenetre_des_calques.ouverte;
  bool ouverte = false;
  fenetre_des_calques.ouverte = [&ouverte] { return ouverte; };
  // The state of item 513, -1 when the menu has none.
  auto etat = [&](bool o) {
    ouverte = o;
    std::vector<HBITMAP> images;
    HMENU m = Construire_le_menu_synthetique(dessin_, 1000, false, images);
    // The state is read while the menu still exists. A menu that was not made gives -2, distinct
    // from the -1 of a missing item.
    const UINT s = m != nullptr ? GetMenuState(m, 513, MF_BYCOMMAND) : UINT(-2);
    if (m != nullptr) DestroyMenu(m);
    for (HBITMAP b : images) DeleteObject(b);
    return s;
  };
  // This also proves that item 513 is there: -1 has every bit set and would fail here.
  EXPECT_EQ(etat(false) & MF_CHECKED, 0u);
  EXPECT_NE(etat(true) & MF_CHECKED, 0u);
  // One layer: nothing to show them all.
  dessin_.list_calque->Delete(1);
  EXPECT_EQ(etat(true), UINT(-1));
  fenetre_des_calques.ouverte = avant;
}

// On a large screen the panel's menu, its animation sub-menu too, is made
// of pictures of its texts.
TEST_F(Synthese, OnALargeScreenTheMenuIsPictures) {
  calque("A", 0);
  calque("B", 2);
  dessin_.index_actif = 0;
  const auto avant = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  std::vector<HBITMAP> images;
  HMENU m = Construire_le_menu_synthetique(dessin_, 1000, false, images);
  // Put back before the assertion, which would leave the test at once if the menu were null.
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = avant;
  ASSERT_NE(m, nullptr);
  // Counts the entries that are neither pictures nor separators, going down into the sub-menus. It
  // calls itself, hence the named std::function.
  std::function<int(HMENU)> en_texte = [&](HMENU menu) {
    int n = 0;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      UINT etat = GetMenuState(menu, UINT(i), MF_BYPOSITION);
      // Without the mask, a sub-menu of 8 items would give 0x0800 in the high byte, the value of
      // MF_SEPARATOR, and would be skipped as a separator.
      if (etat & MF_POPUP) etat &= 0xFF;  // a sub-menu's item count is in the high byte
      if ((etat & (MF_SEPARATOR | MF_BITMAP)) == 0) ++n;
      if (HMENU s = GetSubMenu(menu, i)) n += en_texte(s);
    }
    return n;
  };
  EXPECT_GT(GetMenuItemCount(m), 5);
  EXPECT_EQ(en_texte(m), 0);
  DestroyMenu(m);
  for (HBITMAP b : images) DeleteObject(b);
}

class SyntheseDansLeCadre : public mesure::FenetreDeMesure {};

TEST_F(SyntheseDansLeCadre, FoldingEveryBranchBringsThePerimeterPanelBackToItsTop) {
  for (int k = 0; k < 120; ++k) carre(0, k * 100, 1440);
  tforme_groupe* g = groupe(3);
  calque()->metalist::insert(g);
  auto* perimetre = panneau<twpanel_perimetre>("panel_perimeter", 420, 300);
  auto* synthese = panneau<twpanel_perimetre_synthetic>("panel_synthetique", 420, 24);
  perimetre->Regler_lascensseur();
  SetScrollPos(perimetre->hwindow, SB_VERT, 0x7FFFFFFF, FALSE);  // clamped to the end
  // The list must have left its top, or the final check for 0 would prove nothing.
  ASSERT_GT(GetScrollPos(perimetre->hwindow, SB_VERT), 0);
  // The command goes to the counts panel, yet it folds the layer's group and moves the other
  // panel's scroll bar.
  SendMessageA(synthese->hwindow, WM_COMMAND, 100, 0);
  EXPECT_TRUE(g->plier);
  EXPECT_EQ(GetScrollPos(perimetre->hwindow, SB_VERT), 0);
}

// Each program cursor shown while it is in force, with the system shape the
// pointer had just before it: a cursor put back after the wait cursor comes
// with `wait`.
struct CurseursMontres {
  struct Vu {
    HCURSOR curseur;
    platform::display::SystemCursor avant;
  };
  // Static because the presenter is a plain function with no object to reach; the records
  // therefore outlive each instance.
  static inline std::vector<Vu> vus;
  static inline platform::CursorPresenter avant = nullptr;
  // The shape is read before the cursor is handed on, so it is still the previous one.
  static bool presenter(HCURSOR c) {
    vus.push_back({c, platform::display::current_cursor_shape()});
    return avant != nullptr && avant(c);
  }
  CurseursMontres() {
    vus.clear();
    // Read before the replacement is installed; the other way round, the presenter would call
    // itself without end.
    avant = platform::cursor_presenter();
    platform::set_cursor_presenter(&presenter);
  }
  ~CurseursMontres() { platform::set_cursor_presenter(avant); }
};

TEST_F(SyntheseDansLeCadre, CountingTheIdenticalElementsShowsTheWaitCursorAndPutsThePreviousOneBack) {
  carre(0, 0, 1440);
  carre(0, 0, 1440);
  carre(2880, 0, 1440);
  // Two squares share a place and the third stands apart: the result is 1, the extra copy, not 2.
  ASSERT_EQ(calque()->Cherche_le_nombre_de_elements_identiques(), 1);
  auto* synthese = panneau<twpanel_perimetre_synthetic>("panel_synthetique", 420, 24);
  Init_cursor();
  const HCURSOR fin = Curseur_du_programme("CURSOR_MOVEFINE");  // what the pointer shows over the panel
  ASSERT_TRUE(platform::cursor_picture(fin, nullptr)) << "a program cursor, seen by the presenter";
  struct Voie {
    const char* nom;
    std::function<void()> aller;
  } voies[] = {
      {"mouse move",
       [&] {
         // The pointer is moved in screen coordinates, so the point inside the panel is converted
         // first.
         POINT e{30, 10};
         ClientToScreen(synthese->hwindow, &e);
         platform::mouse_move(e.x, e.y);
         platform::run_until_idle();
       }},
      {"paint",  // the pointer left over the panel by the move
       [&] {
         InvalidateRect(synthese->hwindow, nullptr, TRUE);
         UpdateWindow(synthese->hwindow);
       }},
  };
  for (const Voie& v : voies) {
    SCOPED_TRACE(v.nom);
    // Starting from the arrow keeps a wait shape left by the previous turn from passing for this
    // one's.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    SetCursor(fin);
    {
      CurseursMontres montres;
      v.aller();
      bool apres_l_attente = false;
      for (const CurseursMontres::Vu& vu : CurseursMontres::vus)
        apres_l_attente |= vu.curseur == fin && vu.avant == platform::display::SystemCursor::wait;
      EXPECT_TRUE(apres_l_attente) << "the wait cursor shown during the count, then the panel's cursor again";
    }
    EXPECT_EQ(GetCursor(), fin) << "the cursor before the count is back";
    EXPECT_NE(platform::display::current_cursor_shape(), platform::display::SystemCursor::wait);
  }
}

}  // namespace
