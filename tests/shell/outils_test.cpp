// The tool base: grid snapping, rubber bands and the proximity marker that
// leave the window as it was (also in the dark interface), the keys, the
// hover selection and the selection message.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/relation.h"      // _10mm_to_log_pouce
#include "model/col_plan_fixture.h"  // carre
#include "platform/win/controls.h"  // SB_PAGEDOWN
#include "platform/win/test_api.h"
#include "foundation/wmain_state.h"       // interface_sombre
#include "framework/marques_des_regles.h"  // point_marque_debut, point_marque_fin
#include "model/file_names.h"              // Tlist_fonte
#include "model/font_ob2.h"                // ligneNode
#include "model/noeuds_chemin.h"           // splineNode, cercleNode
#include "model/tforme_dessin.h"
#include "model/positionnement_fwd.h"      // positionnement_chaine
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"           // tforme_text, TForme_bloc_de_true_type
#include "model/wformes2.h"                // tforme_groupe, tforme_symetrie_horizontale, tforme_Interpolation
#include "view/panneaux_state.h"           // invalider_les_panneaux_du_survol
#include "framework/brosses_courantes.h"   // brosse_courante
#include "model/tforme_color.h"             // attributs_suivent_la_selection
#include "view/outil_rectangle.h"
#include "view/outils_fixture.h"
#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin

namespace {

using vue::kMaj;

TEST(GrilleDesOutils, RectangularIsometricAndThroughTheZeroPoint) {
  struct Cas {
    const char* quoi;
    bool iso;
    std::int32_t index, mag_x, mag_y;
    TPoint zero, avant, apres;
  };
  const Cas cas[] = {
      {"quarter inches", false, 2, 1, 1, {0, 0}, {179, 541}, {0, 720}},
      {"half-way goes away from zero", false, 2, 1, 1, {0, 0}, {180, -180}, {360, -360}},
      {"eighths of an inch", false, 3, 2, 1, {0, 0}, {200, 100}, {360, 180}},
      {"a step of 0 leaves its axis", false, 4, 0, 1, {0, 0}, {77, 50}, {77, 90}},
      // 2 mm: 1440 twips are 254 tenths, the nearest multiple of 20 is 260.
      {"millimetres", false, 0, 2, 2, {0, 0}, {1440, 0}, {1474, 0}},
      {"tenths of millimetre", false, 1, 5, 5, {0, 0}, {1440, 1440}, {1446, 1446}},
      {"through the zero point", false, 4, 1, 1, {30, 20}, {100, 74}, {120, 110}},
      {"zero point, below the half", false, 4, 1, 1, {30, 20}, {74, 64}, {30, 20}},
  };
  for (const Cas& c : cas) {
    TPoint p = c.avant;
    Caler_sur_la_grille(p, true, c.iso, c.index, c.mag_x, c.mag_y, c.zero);
    EXPECT_EQ(p, c.apres) << c.quoi;
  }
  TPoint p{179, 541};
  Caler_sur_la_grille(p, false, false, 2, 1, 1, {0, 0});
  EXPECT_EQ(p, (TPoint{179, 541})) << "snapping off";
}

TEST(GrilleDesOutils, IsometricLatticeOfTwoMillimetres) {
  // Columns 10 tenths apart, rows round(sqrt(3) x 10) = 17 apart; lattice
  // points have a column and a row of the same parity.
  struct Cas {
    TPoint avant, apres;
  };
  const Cas cas[] = {
      {{10, 17}, {10, 17}},   // on the lattice
      {{21, 33}, {20, 34}},   // column 2, row 2
      {{4, 17}, {10, 17}},    // column 0, row 1: one column toward where it was (right)
      {{-4, 17}, {-10, 17}},  // and to the left
      {{0, 0}, {0, 0}},
  };
  for (const Cas& c : cas) {
    TPoint p = c.avant;
    Calcul_sur_pas_grille(p, 20, 999, true);
    EXPECT_EQ(p, c.apres) << c.avant.x << "," << c.avant.y;
  }
  // Through the grid setting: the point is taken in tenths of millimetre.
  TPoint q{_10mm_to_log_pouce(21), _10mm_to_log_pouce(33)};
  Caler_sur_la_grille(q, true, true, 0, 2, 2, {0, 0});
  EXPECT_EQ(q, (TPoint{_10mm_to_log_pouce(20), _10mm_to_log_pouce(34)}));
}

class OutilBase : public vue::OutilsTest {
 protected:
  void TearDown() override {
    interface_sombre = false;
    couleur_pinceau_courante = couleur_;
    for (int vk : {VK_SHIFT, VK_LSHIFT, VK_RSHIFT, VK_CONTROL}) platform::key_up(vk);
    platform::run_until_idle();
    OutilsTest::TearDown();
  }
  void maintenir(int vk) {
    platform::key_down(vk);
    platform::run_until_idle();
  }
  void lacher(int vk) {
    platform::key_up(vk);
    platform::run_until_idle();
  }
  std::uint32_t couleur_ = couleur_pinceau_courante;
};

TEST_F(OutilBase, PressSnapsToTheGridAndResetsTheCurrentPoint) {
  Toutil_rectangle* t = choisir<Toutil_rectangle>();
  ppr.Rec_grid.actif = -1;
  ppr.Rec_grid.isometric = 0;
  ppr.Rec_grid.index_unite_active = 2;
  ppr.Rec_grid.af_pasx = ppr.Rec_grid.af_pasy = 1;
  souris(&TDisque_window_base::WMLBUTTONDOWN, 13, 25);  // (195, 375) twips
  EXPECT_EQ(t->point_depart, (TPoint{360, 360}));
  EXPECT_EQ(t->point_actuel, (TPoint{268435455, 268435455}));
  souris(&TDisque_window_base::WMLBUTTONUP, 13, 25);
}

TEST_F(OutilBase, RubberBandsLeaveTheWindowAsItWas) {
  dessin()->calque(0)->metalist::insert(document::carre(600, 600, 900, RGB(60, 90, 220)));
  ppr.Rec_Star.nb_branche = 8;
  ppr.Rec_Star.cercle_int = 50;
  ppr.Rec_Star.etoile = -1;
  for (const bool sombre : {false, true}) {
    interface_sombre = sombre;
    couleur_pinceau_courante = 0;  // black pen: R2_NOT in the dark interface
    for (TOutils* (*outil)(vue::OutilsTest*) :
         {+[](vue::OutilsTest* t) -> TOutils* { return t->choisir<Toutil_rectangle>(); },
          +[](vue::OutilsTest* t) -> TOutils* { return t->choisir<Toutil_ovale>(); },
          +[](vue::OutilsTest* t) -> TOutils* { return t->choisir<toutil_etoile>(); }}) {
      outil(this);
      InvalidateRect(hwnd(), nullptr, TRUE);
      UpdateWindow(hwnd());
      const std::vector<COLORREF> avant = pixels();
      souris(&TDisque_window_base::WMLBUTTONDOWN, 20, 20);
      souris(&TDisque_window_base::WMMousemove, 30, 30);  // the star's centre
      souris(&TDisque_window_base::WMMousemove, 60, 50);
      const std::vector<COLORREF> en_a = pixels();
      EXPECT_NE(en_a, avant) << "a band is drawn";
      souris(&TDisque_window_base::WMMousemove, 120, 90);
      souris(&TDisque_window_base::WMMousemove, 60, 50);
      EXPECT_EQ(pixels(), en_a) << "A -> B -> A, dark " << sombre;
      // Pixels away from every band never changed.
      const std::vector<COLORREF> p = pixels();
      RECT r;
      GetClientRect(hwnd(), &r);
      for (int y : {2, 150, r.bottom - 3})
        for (int x : {2, 200, r.right - 3})
          EXPECT_EQ(p[std::size_t(y * r.right + x)], avant[std::size_t(y * r.right + x)]) << x << "," << y;
      // Moving the band back over the press point erases it.
      souris(&TDisque_window_base::WMMousemove, 20, 20);
      fenetre->ButtonDown = 0;  // end the gesture without the release's repaint
      ReleaseCapture();
    }
  }
}

TEST_F(OutilBase, TheProximityMarkerShownAndErasedTwiceLeavesTheWindow) {
  trec_pref.Point_Control_Magnetique = -1;
  for (const bool sombre : {false, true}) {
    interface_sombre = sombre;
    dessin()->calque(0)->FreeAll();
    dessin()->calque(0)->metalist::insert(document::carre(600, 600, 900, RGB(60, 90, 220)));
    Toutil_rectangle* t = choisir<Toutil_rectangle>();
    InvalidateRect(hwnd(), nullptr, TRUE);
    UpdateWindow(hwnd());
    const std::vector<COLORREF> avant = pixels();
    for (int fois = 0; fois < 2; ++fois) {
      souris(&TDisque_window_base::WMMousemove, 40, 40);  // (600, 600): the square's corner
      EXPECT_TRUE(t->bool_a_proximiter);
      EXPECT_EQ(t->prox_point, (TPoint{600, 600}));
      EXPECT_NE(pixels(), avant);
      souris(&TDisque_window_base::WMMousemove, 200, 150);  // far from every point
      EXPECT_FALSE(t->bool_show_prox);
      EXPECT_EQ(pixels(), avant) << fois << " dark " << sombre;
    }
    // A press next to the marked corner starts on it.
    souris(&TDisque_window_base::WMMousemove, 41, 40);
    souris(&TDisque_window_base::WMLBUTTONDOWN, 41, 40);
    EXPECT_EQ(t->point_depart, (TPoint{600, 600}));
    souris(&TDisque_window_base::WMLBUTTONUP, 41, 40);
  }
  // The preference off: no marker, the mouse position.
  trec_pref.Point_Control_Magnetique = 0;
  Toutil_rectangle* t = choisir<Toutil_rectangle>();
  souris(&TDisque_window_base::WMMousemove, 41, 40);
  EXPECT_FALSE(t->bool_a_proximiter);
}

// What attracts the pointer, kind by kind: the middle of a straight
// segment but not of a curved one; a two-node path's nodes and middle only,
// a circle's frame too; a layer of 1000 elements is searched, 1001 is not.
TEST_F(OutilBase, TheProximitySearchTakesEachKindsPointsAndGivesUpPast1000Elements) {
  trec_pref.Point_Control_Magnetique = -1;
  auto chemin = [](TPoint origine, TestNode* n) {
    auto* f = new Tforme_dessin(origine.x, origine.y);
    f->Get_elements()->insert(n);
    f->calcul();
    return f;
  };
  struct Cas {
    const char* quoi;
    Tforme_dessin* forme;
    bool coin_du_cadre;  // hover the frame's top-left corner, else the pixel
    TPoint pixel;
    bool attire;
  };
  // (300, 300) -> (900, 600): the middle is (600, 450), pixel (40, 30).
  const Cas cas[] = {
      {"a straight segment's middle", chemin({300, 300}, new ligneNode(600, 300)), false, {40, 30}, true},
      {"a curved segment's middle", chemin({300, 300}, new splineNode(600, 300)), false, {40, 30}, false},
      {"a two-node path's frame corner", chemin({300, 300}, new ligneNode(600, 300)), false, {60, 20}, false},
      {"a circle's frame corner", chemin({1500, 1500}, new cercleNode(600, 0)), true, {0, 0}, true},
  };
  for (const Cas& c : cas) {
    calque()->FreeAll();
    calque()->metalist::insert(c.forme);
    Toutil_rectangle* t = choisir<Toutil_rectangle>();
    const TRect r = c.forme->rect;
    const TPoint pixel = c.coin_du_cadre ? TPoint{r.left / 15, r.top / 15} : c.pixel;
    souris(&TDisque_window_base::WMMousemove, pixel.x, pixel.y);
    EXPECT_EQ(t->bool_a_proximiter, c.attire) << c.quoi;
    if (c.attire && !c.coin_du_cadre) EXPECT_EQ(t->prox_point, (TPoint{600, 450})) << c.quoi;
    if (c.attire && c.coin_du_cadre) EXPECT_EQ(t->prox_point, (TPoint{r.left, r.top})) << c.quoi;
  }
  calque()->FreeAll();
  for (int i = 0; i < 999; ++i) calque()->metalist::insert(document::carre(100000, 100000, 100, 0xFF));
  calque()->metalist::insert(document::carre(600, 600, 300, 0xFF));
  for (const bool mille : {true, false}) {
    Toutil_rectangle* t = choisir<Toutil_rectangle>();
    souris(&TDisque_window_base::WMMousemove, mille ? 40 : 41, 40);  // near the corner (600, 600)
    EXPECT_EQ(t->bool_a_proximiter, mille) << calque()->count() << " elements";
    calque()->metalist::insert(document::carre(100000, 100000, 100, 0xFF));
  }
}

TEST_F(OutilBase, ShiftArrowsMoveTheSelectionByTheGridStepInMillimetres) {
  choisir<Toutil_rectangle>();
  ppr.Rec_grid.index_unite_active = 3;  // whatever the unit, "mag" is taken as millimetres
  ppr.Rec_grid.af_pasx = 2;
  ppr.Rec_grid.af_pasy = 1;
  TCalque* c = calque();
  c->metalist::insert(document::carre(1000, 1000, 500, 0xFF));
  c->addindex(c->count() - 1);
  TForme* f = c->forme(c->count() - 1);
  const TRect depart = f->rect;
  maintenir(VK_SHIFT);
  touche(VK_RIGHT);
  EXPECT_EQ(f->rect.left, depart.left + 113);  // 20 tenths of mm
  touche(VK_END);
  EXPECT_EQ(f->rect.left, depart.left + 113 + 1130);
  touche(VK_DOWN);
  EXPECT_EQ(f->rect.top, depart.top + 57);
  lacher(VK_SHIFT);
  // Without Shift the arrows scroll the window instead.
  touche(VK_RIGHT);
  EXPECT_EQ(f->rect.left, depart.left + 113 + 1130);
}

TEST_F(OutilBase, TabCyclesTheSelectionThroughTheVisibleElements) {
  choisir<Toutil_rectangle>();
  TCalque* c = calque();
  c->FreeAll();
  c->metalist::insert(document::carre(100, 100, 200, 0xFF));
  c->metalist::insert(document::carre(200000, 200000, 200, 0xFF));  // out of view
  c->metalist::insert(document::carre(900, 100, 200, 0xFF));
  auto selection = [c] { return c->count_sel() == 1 ? c->col_select->At(0)->pos : -1; };
  caractere('\t');
  EXPECT_EQ(selection(), 0);
  caractere('\t');
  EXPECT_EQ(selection(), 2);
  caractere('\t');
  EXPECT_EQ(selection(), 0);  // wraps, skipping the element out of view
  c->vide_selection();
  maintenir(VK_SHIFT);
  caractere('\t');
  EXPECT_EQ(selection(), 2);  // from the last, backward
  lacher(VK_SHIFT);
  // An empty drawing beeps.
  c->FreeAll();
  platform::clear_recorded_beeps();
  caractere('\t');
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
}

TEST_F(OutilBase, DeletePostsTheDeleteCommand) {
  choisir<Toutil_rectangle>();
  touche(VK_DELETE);
  MSG m;
  bool vu = false;
  while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
    if (m.message == WM_COMMAND && m.wParam == 229) vu = true;
  EXPECT_TRUE(vu);
}

// A key the tool acted on (scroll, move, delete) is not acted on again by
// the drawing window: one Page Down scrolls one page, Maj Right moves the
// selection without scrolling, Suppr deletes once and says nothing more.
TEST_F(OutilBase, TheDrawingWindowActsOnceOnAKeyTheToolTook) {
  choisir<Toutil_rectangle>();
  auto appuyer = [this](int vk) {
    TMessage m;
    m.Msg = WM_KEYDOWN;
    m.WParam = WPARAM(vk);
    fenetre->WMKeyDown(m);
    platform::run_until_idle();
  };
  const TPoint depart = fenetre->wmsg.origine;
  SendMessageA(hwnd(), WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  const std::int32_t une_page = fenetre->wmsg.origine.y - depart.y;
  ASSERT_GT(une_page, 0);
  appuyer(VK_NEXT);
  EXPECT_EQ(fenetre->wmsg.origine.y - depart.y, 2 * une_page);

  ppr.Rec_grid.af_pasx = 2;  // the move's step, millimetres
  TCalque* c = calque();
  c->metalist::insert(document::carre(1000, 1000, 500, 0xFF));
  c->addindex(c->count() - 1);
  const TPoint vue = fenetre->wmsg.origine;
  const std::int32_t gauche = c->forme(c->count() - 1)->rect.left;
  maintenir(VK_SHIFT);
  appuyer(VK_RIGHT);
  lacher(VK_SHIFT);
  EXPECT_GT(c->forme(c->count() - 1)->rect.left, gauche);
  EXPECT_EQ(fenetre->wmsg.origine.x, vue.x);

  // The delete is asked once, by the tool's posted command.
  TMessage suppr;
  suppr.Msg = WM_KEYDOWN;
  suppr.WParam = VK_DELETE;
  fenetre->WMKeyDown(suppr);
  EXPECT_EQ(c->count(), 1);
  int demandes = 0;
  MSG m;
  while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    if (m.wParam == 229) ++demandes;
    DispatchMessageA(&m);
  }
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(c->count(), 0);
}

TEST_F(OutilBase, RightShiftHoverSelectsTheTopmostElementUnderThePointer) {
  Toutil_rectangle* t = choisir<Toutil_rectangle>();
  TCalque* c = calque();
  c->FreeAll();
  c->metalist::insert(document::carre(0, 0, 1500, 0xFF));
  c->metalist::insert(document::carre(600, 600, 1500, 0xFF00));
  maintenir(VK_RSHIFT);
  fenetre->wmsg.point = TPoint{900, 900};
  EXPECT_TRUE(t->Is_soft_shift_select(fenetre->wmsg));
  lacher(VK_RSHIFT);
  ASSERT_EQ(c->count_sel(), 1);
  EXPECT_EQ(c->col_select->At(0)->pos, 1);
  const std::string m = t->Afficher_le_nombre_d_element_selectionner(fenetre->wmsg, -1);
  EXPECT_EQ(m.substr(0, m.find(" : ")), "#1/2 élément Sélectionné");
  for (std::int32_t i = 0; i < 1198; ++i) c->metalist::insert(document::carre(0, 0, 10, 0));
  c->addindex(0);
  EXPECT_EQ(t->Afficher_le_nombre_d_element_selectionner(fenetre->wmsg, -1), "#2/1.200 éléments Sélectionnés");
}

// A drag step marks the extent on the rulers: the press point and the
// pointer point.
TEST_F(OutilBase, TheRubberBandMarksItsExtentOnTheRulers) {
  Toutil_rectangle* t = choisir<Toutil_rectangle>();
  souris(&TDisque_window_base::WMLBUTTONDOWN, 10, 10);
  souris(&TDisque_window_base::WMMousemove, 40, 30, MK_LBUTTON);
  souris(&TDisque_window_base::WMMousemove, 50, 60, MK_LBUTTON);
  EXPECT_EQ(point_marque_debut, t->point_depart);
  EXPECT_EQ(point_marque_fin, t->point_actuel);
  EXPECT_NE(point_marque_debut, point_marque_fin);
  souris(&TDisque_window_base::WMLBUTTONUP, 50, 60);
}

// Tab from a selection of several steps on from the element selected
// first; a text line it picks lends its font and attributes to the next
// text.
TEST_F(OutilBase, TabStartsFromTheFirstSelectedAndTakesATextLinesAttributes) {
  choisir<Toutil_rectangle>();
  TCalque* c = calque();
  c->FreeAll();
  c->vide_selection();
  for (std::int32_t x : {100, 900, 1700, 2500}) c->metalist::insert(document::carre(x, 100, 200, 0xFF));
  c->addindex(1);
  c->addindex(3);
  caractere('\t');
  ASSERT_EQ(c->count_sel(), 1);
  EXPECT_EQ(c->col_select->At(0)->pos, 2);

  Tlist_fonte polices;
  for (const char* n : {"Arial", "Times", "Bauhaus"}) polices.Add(n);
  const Trec_text avant = ppr.Rec_text;
  ppr.Rec_text.list_fonte = &polices;
  ppr.Rec_text.selection_fonte = 0;
  ppr.Rec_text.taille = 120;
  auto* texte = new tforme_text(300, 300);
  texte->af.nom = "TIMES";
  texte->af.raf.taille = 77;
  texte->rect = TRect{300, 100, 900, 300};
  c->FreeAll();
  c->vide_selection();
  c->metalist::insert(texte);
  caractere('\t');
  const std::int32_t police = ppr.Rec_text.selection_fonte, taille = ppr.Rec_text.taille;
  ppr.Rec_text = avant;
  EXPECT_EQ(c->count_sel(), 1);
  EXPECT_EQ(police, 1);  // found whatever the case, in the list's own order
  EXPECT_EQ(polices.Strings(0), "Arial");
  EXPECT_EQ(taille, 77);
}

// The status line follows the selection an undo or redo step gives back:
// an element drawn is said selected; undone, the drawing is empty and the
// line says so; redone, the element is there again, its selection with it.
TEST_F(OutilBase, TheStatusLineFollowsTheSelectionAfterUndoAndRedo) {
  choisir<Toutil_rectangle>();
  TCalque* c = calque();
  c->FreeAll();
  dessin()->Annul_String("avant");
  LigneDEtatTemoin temoin;
  geste({20, 20}, {{60, 50}, {100, 80}});
  ASSERT_EQ(c->count(), 1);
  ASSERT_FALSE(temoin.ligne.courts.empty());
  EXPECT_EQ(temoin.ligne.courts.back().rfind("#1/1 élément Sélectionné", 0), 0u) << temoin.ligne.courts.back();
  SendMessageA(hwnd(), WM_COMMAND, 133, 0);  // Ctrl Z
  ASSERT_EQ(calque()->count(), 0);
  ASSERT_FALSE(temoin.ligne.courts.empty());
  EXPECT_EQ(temoin.ligne.courts.back(), "#0/0 élément Sélectionné");
  SendMessageA(hwnd(), WM_COMMAND, 134, 0);  // Ctrl Y
  ASSERT_EQ(calque()->count(), 1);
  const std::string n = std::to_string(calque()->count_sel());
  EXPECT_EQ(temoin.ligne.courts.back().rfind("#" + n + "/1 élément Sélectionné", 0), 0u) << temoin.ligne.courts.back();
}

// The kind word of one selected element, narrower kinds before the group
// they derive from.
TEST_F(OutilBase, TheSelectionMessageNamesEachKind) {
  Toutil_rectangle* t = choisir<Toutil_rectangle>();
  TCalque* c = calque();
  struct Cas {
    TForme* forme;
    const char* mot;
  };
  const Cas cas[] = {
      {new tforme_groupe(0, 0, 100, 100), "\"Un groupe\""},
      {new tforme_symetrie_horizontale(0, 0, 100, 100), "\"Une symétrie\""},
      {new tforme_Interpolation(), "\"Une interpolation\""},
      {new TForme_bloc_de_true_type(0, 0, 100, 100), "\"Un block de texte\""},
      {new tforme_text(0, 0), "\"Une ligne de texte\""},
  };
  for (const Cas& k : cas) {
    c->FreeAll();
    c->vide_selection();
    c->metalist::insert(k.forme);
    c->addindex(0);
    EXPECT_EQ(t->Afficher_le_nombre_d_element_selectionner(fenetre->wmsg, -1),
              std::string("#1/1 élément Sélectionné : ") + k.mot);
  }
}

// The four-sided paths with parallel sides are told apart by the
// rectangle test: a true rectangle passes it, a square, a lozenge and a
// parallelogram fail it and say which they are.
TEST_F(OutilBase, TheSelectionMessageNamesTheQuadrilaterals) {
  Toutil_rectangle* t = choisir<Toutil_rectangle>();
  TCalque* c = calque();
  struct Cas {
    std::vector<TPoint> coins;  // after the start at (0, 0), back to it
    const char* mot;
  };
  const Cas cas[] = {
      {{{2000, 0}, {2000, 1000}, {0, 1000}}, "\"Rectangle\""},
      {{{1000, 0}, {1000, 1000}, {0, 1000}}, "\"Carré\""},
      {{{1000, 0}, {1500, 866}, {500, 866}}, "\"Losange\""},
      {{{2000, 0}, {2500, 1000}, {500, 1000}}, "\"Un parallélograme est sélectionné\""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.mot);
    auto* d = new Tforme_dessin(300, 300);
    for (const TPoint& p : k.coins) d->Get_elements()->add_ligne(p.x, p.y);
    d->Get_elements()->add_ligne(0, 0);
    d->calcul();
    c->FreeAll();
    c->vide_selection();
    c->metalist::insert(d);
    c->addindex(0);
    EXPECT_EQ(t->Afficher_le_nombre_d_element_selectionner(fenetre->wmsg, -1),
              std::string("#1/1 élément Sélectionné : ") + k.mot);
  }
  // A square drawn with the rectangle tool is named so when it is finished.
  c->FreeAll();
  c->vide_selection();
  geste(TPoint{20, 20}, {TPoint{60, 60}, TPoint{100, 100}});
  ASSERT_EQ(c->count_sel(), 1);
  EXPECT_EQ(t->Afficher_le_nombre_d_element_selectionner(fenetre->wmsg, -1), "#1/1 élément Sélectionné : \"Carré\"");
}

// A Ctrl hover pick repaints the panels: the layer panel too once the
// drawing is past a small one-layer drawing.
TEST_F(OutilBase, CtrlHoverPickRepaintsThePanels) {
  Toutil_rectangle* t = choisir<Toutil_rectangle>();
  const bool preference = trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris;
  trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris = -1;
  std::vector<bool> appels;
  auto avant = invalider_les_panneaux_du_survol;
  invalider_les_panneaux_du_survol = [&appels](bool calques) { appels.push_back(calques); };
  TCalque* c = calque();
  c->FreeAll();
  c->vide_selection();
  c->metalist::insert(document::carre(0, 0, 1500, 0xFF));
  maintenir(VK_CONTROL);
  fenetre->wmsg.point = TPoint{700, 700};
  EXPECT_TRUE(t->Is_soft_shift_select(fenetre->wmsg));
  c->vide_selection();
  for (std::int32_t i = 0; i < 96; ++i) c->metalist::insert(document::carre(5000, 5000, 10, 0));
  EXPECT_TRUE(t->Is_soft_shift_select(fenetre->wmsg));
  lacher(VK_CONTROL);
  invalider_les_panneaux_du_survol = avant;
  trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris = preference;
  EXPECT_EQ(appels, (std::vector<bool>{false, true}));
}

// A hover pick through the mouse-move handler selects the element under
// the pointer but leaves the current drawing attributes alone; the switch
// that lets a hit element make its attributes current is back afterwards.
TEST_F(OutilBase, HoverPickKeepsTheCurrentAttributes) {
  choisir<Toutil_rectangle>();
  const bool preference = trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris;
  trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris = -1;
  trec_pref.Point_Control_Magnetique = -1;  // the tools look under the pointer
  const std::uint32_t brosse = brosse_courante.lbColor;
  brosse_courante.lbColor = RGB(1, 2, 3);
  TCalque* c = calque();
  c->FreeAll();
  c->vide_selection();
  c->metalist::insert(document::carre(0, 0, 1500, RGB(200, 10, 10)));
  maintenir(VK_CONTROL);
  souris(&TDisque_window_base::WMMousemove, 46, 46, vue::kCtrl);  // (690, 690) twips, inside
  lacher(VK_CONTROL);
  EXPECT_EQ(c->count_sel(), 1) << "the hovered square is picked";
  EXPECT_EQ(brosse_courante.lbColor, RGB(1, 2, 3));
  EXPECT_TRUE(attributs_suivent_la_selection);
  brosse_courante.lbColor = brosse;
  trec_pref.Point_Control_Magnetique = 0;
  trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris = preference;
}

// The marker's cursor jump: within the approach distance the cursor goes
// onto the point; already on it or farther, it stays. The positioning
// window shows the distance either way.
TEST_F(OutilBase, TheCursorJumpsOntoTheMarkerWithinTheApproachDistance) {
  Toutil_scan* t = choisir<Toutil_rectangle>();
  const std::int32_t approche = trec_pref.edit_size_of_magnetic_approche;
  trec_pref.edit_size_of_magnetic_approche = 6;
  std::vector<std::string> textes;
  auto avant = positionnement_chaine;
  positionnement_chaine = [&textes](const std::string& s) { textes.push_back(s); };
  POINT marque{40, 40};  // (600, 600) twips
  ClientToScreen(hwnd(), &marque);
  struct Cas {
    std::int32_t dx;
    const char* texte;
    bool saute;
  };
  for (const Cas& c : {Cas{3, "Distance = 3 Pixels", true}, Cas{1, "Distance = 1 Pixel", true},
                       Cas{0, "Distance = 0 Pixel", false}, Cas{20, "Distance = 20 Pixels", false}}) {
    textes.clear();
    SetCursorPos(marque.x + c.dx, marque.y);
    t->prox_point = TPoint{600, 600};
    t->show_prox(fenetre->wmsg, true);
    POINT ou{0, 0};
    GetCursorPos(&ou);
    EXPECT_EQ(ou.x, c.saute ? marque.x : marque.x + c.dx) << c.texte;
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0], c.texte);
    t->show_prox(fenetre->wmsg, false);  // erases the marker
  }
  positionnement_chaine = avant;
  trec_pref.edit_size_of_magnetic_approche = approche;
}

}  // namespace
