// The drawing window's click modes driven by mouse messages on a headless
// window (15 twips a pixel): the construction modes, the numbered markers,
// the picture crop and the capture frame; every rubber band drawn twice
// leaves the window's pixels as they were.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "framework/help_pages.h"  // Curseur_du_programme
#include "model/forme_bitmap_services.h"  // image_de_la_forme_bitmap
#include "platform/gdi/gdi.h"
#include "view/modes_de_clic.h"  // the click modes' own command ids
#include "view/figures_inserees.h"  // kCmdParametrerLeParallelogramme
#include "view/placement_indice_fwd.h"
#include "model/guides.h"
#include "model/trectangle.h"
#include "model/tforme_textes.h"  // tforme_ligne
#include "model/wformes2.h"  // tforme_groupe
#include "platform/vcl/graphics.h"
#include "view/outils_fixture.h"

namespace {

using vue::kCtrl;
using vue::kMaj;
using B = TDisque_window_base;

// The one selected segment, A (1500, 1500) to B (4500, 1500): pixels (100, 100) to (300, 100).
class Modes : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    segment_ = new Tforme_dessin(1500, 1500);
    segment_->Get_elements()->add_ligne(3000, 0);
    segment_->calcul();
    calque()->metalist::insert(segment_);
    calque()->select_dernier();
    fenetre->touche_maj_ou_ctrl_du_mode = [] { return touches_tenues; };
    touches_tenues = false;
    Redessiner();
  }
  void TearDown() override {
    Vider_les_messages();
    OutilsTest::TearDown();
  }
  void Redessiner() {
    fenetre->Redraw(-1);
    platform::run_until_idle();
  }
  void Vider_les_messages() {
    // Posted commands only: a pending paint stays in the queue until painted.
    MSG m;
    while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    }
  }
  // The absolute ends of a two-node path.
  static std::pair<TPoint, TPoint> bouts(Tforme_dessin* f) {
    auto n = noeuds(f);
    return {n.at(0), n.at(1)};
  }
  std::int32_t commande_postee() {
    MSG m;
    while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
      if (m.message == WM_COMMAND) return std::int32_t(LOWORD(m.wParam));
    return -1;
  }

  static inline bool touches_tenues = false;
  Tforme_dessin* segment_ = nullptr;
};

// ---- construction modes -------------------------------------------------------------

TEST_F(Modes, TheParallelGoesThroughThePointAndCoincidesWithABOnIt) {
  struct Cas {
    TPoint pixel;
    TPoint depart, arrivee;
  } cas[] = {
      {{200, 100}, {1500, 1500}, {4500, 1500}},  // on AB: AB itself
      {{200, 140}, {1500, 2100}, {4500, 2100}},  // 600 twips below
      {{50, 80}, {1500, 1200}, {4500, 1200}},    // beyond A, 300 twips above
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pixel.x);
    const std::int32_t avant = calque()->count();
    fenetre->bool_pushed_dessiner_une_parallele = -1;
    souris(&B::WMMousemove, c.pixel.x, c.pixel.y);
    souris(&B::WMLBUTTONDOWN, c.pixel.x, c.pixel.y);
    fenetre->bool_pushed_dessiner_une_parallele = 0;
    ASSERT_EQ(calque()->count(), avant + 1);
    auto* f = dynamic_cast<Tforme_dessin*>(calque()->at(avant));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(bouts(f).first, c.depart);
    EXPECT_EQ(bouts(f).second, c.arrivee);
    EXPECT_EQ(dernier_libelle(), "La parallèle");
    EXPECT_FALSE(fenetre->bool_parallele_deja_dessiner);
    // The segment stays the reference for the next one.
    calque()->vide_selection();
    calque()->Ajoute_un_index(0);
  }
}

TEST_F(Modes, WithoutOneSelectedPathTheSegmentModesDoNothing) {
  auto* autre = new Tforme_dessin(1500, 3000);
  autre->Get_elements()->add_ligne(3000, 0);
  autre->calcul();
  calque()->metalist::insert(autre);
  struct Cas {
    const char* nom;
    void (*preparer)(TCalque*);
  } cas[] = {
      {"two lines", [](TCalque* c) { c->tout_selectionner(); }},
      {"none", [](TCalque* c) { c->vide_selection(); }},
      {"a picture", [](TCalque* c) {
         c->vide_selection();
         c->metalist::insert(new Tforme_TBitMap(0, 0, 600, 600, nullptr, 0, "", 12, "Arial", 0, ""));
         c->select_dernier();
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.preparer(calque());
    Redessiner();
    const auto avant = pixels();
    const std::int32_t n = calque()->count();
    for (LongBool B::*mode : {&B::bool_pushed_dessiner_une_parallele, &B::bool_pushed_dessiner_une_perpendiculaire,
                              &B::bool_pushed_dessiner_un_quadrilatere}) {
      (fenetre.get()->*mode) = -1;
      souris(&B::WMMousemove, 200, 140);
      EXPECT_EQ(pixels(), avant) << "a rubber band was drawn";
      souris(&B::WMLBUTTONDOWN, 200, 140);
      (fenetre.get()->*mode) = 0;
    }
    EXPECT_EQ(calque()->count(), n);
    EXPECT_EQ(segment_->Get_elements()->count(), 2);
  }
}

TEST_F(Modes, EveryRubberBandDrawnAgainLeavesThePixelsAsBefore) {
  for (LongBool B::*mode : {&B::bool_pushed_dessiner_une_parallele, &B::bool_pushed_dessiner_une_perpendiculaire,
                            &B::bool_pushed_dessiner_un_quadrilatere}) {
    Redessiner();
    fenetre->bool_parallele_deja_dessiner = fenetre->bool_perpendiculaire_deja_dessiner =
        fenetre->bool_quadrilatere_deja_dessiner = 0;
    const auto avant = pixels();
    (fenetre.get()->*mode) = -1;
    souris(&B::WMMousemove, 180, 160);
    const auto premiere = pixels();
    EXPECT_NE(premiere, avant) << "no rubber band";
    souris(&B::WMMousemove, 240, 40);
    EXPECT_NE(pixels(), premiere);
    souris(&B::WMMousemove, 180, 160);
    EXPECT_EQ(pixels(), premiere) << "the second band was not erased exactly";
    (fenetre.get()->*mode) = 0;
  }
}

TEST_F(Modes, ThePerpendicularStartsOnABAndShiftOrCtrlSelectsItAlone) {
  for (bool touches : {false, true}) {
    SCOPED_TRACE(touches);
    touches_tenues = touches;
    calque()->vide_selection();
    calque()->Ajoute_un_index(0);
    fenetre->bool_pushed_dessiner_une_perpendiculaire = -1;
    souris(&B::WMMousemove, 160, 40);  // (2400, 600)
    souris(&B::WMLBUTTONDOWN, 160, 40);
    fenetre->bool_pushed_dessiner_une_perpendiculaire = 0;
    auto* f = dynamic_cast<Tforme_dessin*>(calque()->at(calque()->count() - 1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(bouts(f).first, (TPoint{2400, 1500}));
    EXPECT_EQ(bouts(f).second, (TPoint{2400, 600}));
    EXPECT_EQ(dernier_libelle(), "La perpendiculaire");
    EXPECT_EQ(calque()->count_sel(), 1);
    EXPECT_EQ(calque()->last_selection(), touches ? static_cast<TForme*>(f) : static_cast<TForme*>(segment_));
  }
}

TEST_F(Modes, TheParallelogramClosesTheSegmentAndPostsItsCommand) {
  fenetre->bool_pushed_dessiner_un_quadrilatere = -1;
  souris(&B::WMMousemove, 200, 140);  // 600 twips below
  Vider_les_messages();
  souris(&B::WMLBUTTONDOWN, 200, 140);
  EXPECT_EQ(noeuds(segment_), (std::vector<TPoint>{{1500, 1500}, {4500, 1500}, {4500, 2100}, {1500, 2100}, {1500, 1500}}));
  EXPECT_EQ(commande_postee(), 800);
  EXPECT_EQ(dernier_libelle(), "Le parallélogramme");
}

// The commands switch the modes: one segment mode at a time, each command
// a second time switches its mode off, and the parallelogram's click ends
// its mode through the command it posts.
TEST_F(Modes, TheCommandsSwitchTheClickModesOnAndOff) {
  struct Cas {
    std::int32_t id;
    LongBool B::*mode;
  } cas[] = {
      {798, &B::bool_pushed_dessiner_une_perpendiculaire},
      {799, &B::bool_pushed_dessiner_une_parallele},
      {800, &B::bool_pushed_dessiner_un_quadrilatere},
      {829, &B::bool_pushed_place_some_square},
      {kCmdMinisGuidesALaSouris, &B::bool_placer_des_MINI_guides_a_la_position_de_la_souris},
      {kCmdGuidesALaSouris, &B::bool_placer_des_guides_a_la_position_de_la_souris},
      {kCmdCadreDeCapture, &B::Button_apply_une_capture_d_ecran},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    commande(c.id);
    EXPECT_NE(fenetre.get()->*c.mode, 0);
    commande(c.id);
    EXPECT_EQ(fenetre.get()->*c.mode, 0);
  }
  commande(799);
  commande(798);
  EXPECT_EQ(fenetre->bool_pushed_dessiner_une_parallele, 0) << "two segment modes on at once";
  ASSERT_NE(fenetre->bool_pushed_dessiner_une_perpendiculaire, 0);
  const std::int32_t n = calque()->count();
  souris(&B::WMMousemove, 160, 40);
  souris(&B::WMLBUTTONDOWN, 160, 40);
  EXPECT_EQ(calque()->count(), n + 1);
  EXPECT_EQ(dernier_libelle(), "La perpendiculaire");
  commande(798);
  calque()->vide_selection();
  calque()->Ajoute_un_index(0);

  commande(800);
  souris(&B::WMMousemove, 200, 140);
  Vider_les_messages();
  souris(&B::WMLBUTTONDOWN, 200, 140);
  ASSERT_EQ(commande_postee(), 800);
  commande(800);
  EXPECT_EQ(fenetre->bool_pushed_dessiner_un_quadrilatere, 0);
  EXPECT_EQ(fenetre->bool_pushed_dessiner_une_perpendiculaire, 0);
}

TEST_F(Modes, CtrlWithTheParallelogramCommandOpensItsSettings) {
  vue::FocusDesTouches focus;  // the key state follows the messages a window takes
  platform::key_down(VK_LCONTROL);
  platform::run_until_idle();
  commande(800);
  EXPECT_EQ(commande_postee(), kCmdParametrerLeParallelogramme);
  platform::key_up(VK_LCONTROL);
  platform::run_until_idle();
  EXPECT_EQ(fenetre->bool_pushed_dessiner_un_quadrilatere, 0);
}

TEST_F(Modes, SquaresCirclesAndBallsOfTheGridStep) {
  ppr.Rec_grid.index_unite_active = 0;  // millimetres
  ppr.Rec_grid.af_pasx = 5;
  ppr.Rec_grid.af_pasy = 10;
  struct Cas {
    WPARAM touches;
    const char* libelle;
  } cas[] = {{0, "Placer un carré"}, {kMaj, "Placer un cercle"}, {kCtrl, "Le Phong"}};
  fenetre->bool_pushed_place_some_square = -1;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.libelle);
    const std::int32_t n = calque()->count();
    souris(&B::WMMousemove, 100, 200);              // (1500, 3000)
    souris(&B::WMLBUTTONDOWN, 400, 10, c.touches);  // the point of the last move counts
    ASSERT_EQ(calque()->count(), n + 1);
    EXPECT_EQ(dernier_libelle(), c.libelle);
  }
  const std::int32_t n = calque()->count();
  // The square: 5 mm by 10 mm is 283 by 567 twips, at the point.
  auto* carre = dynamic_cast<Tforme_dessin*>(calque()->at(n - 3));
  ASSERT_NE(carre, nullptr);
  EXPECT_STREQ(carre->name, "Carré");
  const auto coins = noeuds(carre);
  ASSERT_GE(coins.size(), 4u);
  EXPECT_EQ(coins[0], (TPoint{1500, 3000}));
  EXPECT_EQ(coins[2], (TPoint{1500 + 283, 3000 + 567}));
  // The circle and the ball: the step's width, centred half a step in.
  for (std::int32_t i : {n - 2, n - 1}) {
    auto* f = dynamic_cast<TForme*>(calque()->at(i));
    ASSERT_NE(f, nullptr);
    f->calcul();
    EXPECT_NEAR((f->rect.left + f->rect.right) / 2.0, 1500 + 141, 2);
    EXPECT_NEAR((f->rect.top + f->rect.bottom) / 2.0, 3000 + 141, 2);
    EXPECT_NEAR(f->rect.right - f->rect.left, 283, 8);
  }
  EXPECT_STREQ(dynamic_cast<TForme*>(calque()->at(n - 2))->name, "Cercle");
  EXPECT_EQ(calque()->last_selection(), calque()->at(n - 1));
}

TEST_F(Modes, GuideClicksPutGuidesInBothLists) {
  Tcollec_guide* v = fenetre->wmsg.colec_guide_verticale;
  Tcollec_guide* h = fenetre->wmsg.colec_guide_horizontale;
  const std::int32_t nv = v->count(), nh = h->count();
  fenetre->bool_placer_des_MINI_guides_a_la_position_de_la_souris = -1;
  souris(&B::WMLBUTTONDOWN, 40, 60);
  fenetre->bool_placer_des_MINI_guides_a_la_position_de_la_souris = 0;
  ASSERT_EQ(v->count(), nv + 1);
  ASSERT_EQ(h->count(), nh + 1);
  for (Tcollec_guide* l : {v, h}) {
    auto* m = dynamic_cast<T_Mini_Guide*>(l->at(l->count() - 1));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->x, 600);
    EXPECT_EQ(m->y, 900);
  }
  fenetre->bool_placer_des_guides_a_la_position_de_la_souris = -1;
  souris(&B::WMLBUTTONDOWN, 80, 20);
  fenetre->bool_placer_des_guides_a_la_position_de_la_souris = 0;
  auto pos = [](Tcollec_guide* l) {
    for (std::int32_t i = 0; i < l->count(); ++i)
      if (auto* g = dynamic_cast<T_Guide_couleur*>(l->at(i))) return g->pos;
    return -1;
  };
  EXPECT_EQ(pos(v), 1200);
  EXPECT_EQ(pos(h), 300);
}

// The colour pick: the colour shown under the pointer goes to the
// selection at the press, one undo step; the release ends the mode unless
// Ctrl is held.
TEST_F(Modes, TheColourPickPaintsTheSelectionWithTheHoveredColour) {
  commande(995);  // "Aspirer une couleur"
  ASSERT_TRUE(fenetre->bool_is_Capture_une_couleur_survoller);
  POINT ecran{30, 200};
  ClientToScreen(hwnd(), &ecran);
  SetCursorPos(ecran.x, ecran.y);
  HDC dc = GetDC(hwnd());
  const COLORREF attendue = GetPixel(dc, 30, 200);
  ReleaseDC(hwnd(), dc);
  ASSERT_NE(attendue, CLR_INVALID);
  segment_->couleur_pinceau = attendue ^ 0xFFFFFF;
  const std::int32_t pas = pas_d_annulation();
  souris(&B::WMMousemove, 30, 200);
  souris(&B::WMLBUTTONDOWN, 30, 200);
  auto* f = dynamic_cast<Tforme_dessin*>(calque()->at(calque()->count() - 1));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->couleur_pinceau, attendue);
  EXPECT_EQ(f->brush1.lbColor, attendue);
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(dernier_libelle(), "La couleur survolée");
  Vider_les_messages();
  souris(&B::WMLBUTTONUP, 30, 200, MK_CONTROL);
  EXPECT_EQ(commande_postee(), -1) << "Ctrl keeps the mode for another pick";
  souris(&B::WMLBUTTONUP, 30, 200);
  EXPECT_EQ(commande_postee(), 995);
  fenetre->bool_is_Capture_une_couleur_survoller = 0;
}

// ---- numbered markers --------------------------------------------------------------------

TEST_F(Modes, TwoMarkerClicksFromSevenMakeTwoNamedGroupsAndTheDialogShowsNine) {
  TDial_Placement_indice dialogue;
  dialogue.numerotation = 7;
  dialogue.check_positionnement_de_la_petite_bulle = true;
  dialogue.check_avec_une_ligne_indicative = true;
  fenetre->Button_Ajouter_some_number = -1;
  // Closed dialog: nothing, and the counter stays.
  const std::int32_t n = calque()->count();
  souris(&B::WMLBUTTONDOWN, 100, 150);
  EXPECT_EQ(calque()->count(), n);
  EXPECT_EQ(fenetre->int_number_of_button_ajouter, 1);
  fenetre->my_dialogue_placement_indice = &dialogue;
  souris(&B::WMLBUTTONDOWN, 100, 150);
  EXPECT_EQ(dernier_libelle(), "Placer un numéro N° 7");
  souris(&B::WMLBUTTONDOWN, 200, 150);
  fenetre->my_dialogue_placement_indice = nullptr;
  ASSERT_EQ(calque()->count(), n + 2);
  for (std::int32_t i : {0, 1}) {
    auto* g = dynamic_cast<tforme_groupe*>(calque()->at(n + i));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(std::string(g->name), "Marker # " + std::to_string(7 + i));
    EXPECT_EQ(g->nombre_de_membres(), 4);  // small bubble, bubble, number, arrow line
  }
  EXPECT_EQ(calque()->count_sel(), 1);
  EXPECT_EQ(calque()->last_selection(), calque()->at(n + 1));
  EXPECT_EQ(dialogue.numerotation, 9);
  EXPECT_EQ(fenetre->int_number_of_button_ajouter, 9);
}

// The small bubble, the number and the arrow carry the marker's name; the
// main bubble drawn as a circle does not, so a colour rule on the marker's
// name leaves it its colour. A Phong ball is always named "Phong".
TEST_F(Modes, TheMainCircleOfAMarkerIsTheOnlyMemberWithoutItsName) {
  TDial_Placement_indice dialogue;
  dialogue.numerotation = 3;
  dialogue.check_positionnement_de_la_petite_bulle = true;
  dialogue.check_avec_une_ligne_indicative = true;
  fenetre->Button_Ajouter_some_number = -1;
  fenetre->my_dialogue_placement_indice = &dialogue;
  for (bool phong : {false, true}) {
    SCOPED_TRACE(phong);
    dialogue.check_remplissage_de_phong = phong;
    const std::string nom = "Marker # " + std::to_string(dialogue.numerotation);
    const std::int32_t n = calque()->count();
    souris(&B::WMLBUTTONDOWN, 100, 150);
    ASSERT_EQ(calque()->count(), n + 1);
    auto* g = dynamic_cast<tforme_groupe*>(calque()->at(n));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->nombre_de_membres(), 4);  // small bubble, bubble, number, arrow line
    const std::string petite = g->membre(0)->name, bulle = g->membre(1)->name;
    EXPECT_EQ(petite, phong ? "Phong" : nom);  // a Phong ball takes its own name
    if (phong)
      EXPECT_EQ(bulle, "Phong");
    else
      EXPECT_NE(bulle, nom);
    EXPECT_EQ(std::string(g->membre(2)->name), nom);  // the number
    EXPECT_EQ(std::string(g->membre(3)->name), nom);  // the arrow line
  }
  fenetre->my_dialogue_placement_indice = nullptr;
}

// The number of one digit is written larger than one of two: 32 and 26
// six-hundredths of the bubble.
TEST_F(Modes, AOneDigitNumberIsWrittenLargerThanTen) {
  TDial_Placement_indice dialogue;
  dialogue.size_phong_edit = 100;  // 567 twips
  const std::int32_t s = _10mm_to_log_pouce(100.0);
  fenetre->Button_Ajouter_some_number = -1;
  fenetre->my_dialogue_placement_indice = &dialogue;
  struct Cas {
    std::int32_t numero;
    std::int32_t taille;
  };
  const Cas cas[] = {{9, std::int32_t(pas_round(32.0 * s / 600))}, {10, std::int32_t(pas_round(26.0 * s / 600))}};
  for (const Cas& c : cas) {
    dialogue.numerotation = c.numero;
    const std::int32_t n = calque()->count();
    souris(&B::WMLBUTTONDOWN, 100, 150);
    ASSERT_EQ(calque()->count(), n + 1) << c.numero;
    auto* g = dynamic_cast<tforme_groupe*>(calque()->at(n));
    ASSERT_NE(g, nullptr);
    const tforme_ligne* texte = nullptr;
    for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i)
      if (auto* l = dynamic_cast<const tforme_ligne*>(g->membre(i))) texte = l;
    ASSERT_NE(texte, nullptr) << c.numero;
    EXPECT_EQ(texte->ligne, std::to_string(c.numero));
    EXPECT_EQ(texte->size, c.taille) << c.numero;
  }
  EXPECT_NE(cas[0].taille, cas[1].taille);
  fenetre->my_dialogue_placement_indice = nullptr;
}

// Where a marker lands for each quadrant of its arrow: the small bubble sits
// half a bubble from the click on the quadrant's side, and the group then
// moves by the quadrant's step, the arrow's slant and its level run.
TEST_F(Modes, AMarkerPlacesItsSmallBubbleAndMovesByItsQuadrant) {
  TDial_Placement_indice dialogue;
  dialogue.size_phong_edit = 60;  // 6 mm
  dialogue.check_positionnement_de_la_petite_bulle = true;
  const std::int32_t s = _10mm_to_log_pouce(60.0);
  ASSERT_EQ(s, 340);
  const TPoint clic{100 * 15, 150 * 15};  // pixel (100, 150) at 15 twips a pixel
  struct Cas {
    std::int32_t orientation;
    TPoint petite;   // small bubble's origin from the main bubble's
    TPoint groupe;   // main bubble's origin from the click
  };
  const Cas cas[] = {
      {45, {170, 0}, {-823, 200}},
      {135, {-170, 0}, {823, 200}},
      {200, {0, 170}, {719, -267}},
      {300, {0, 170}, {-595, -415}},
  };
  fenetre->Button_Ajouter_some_number = -1;
  fenetre->my_dialogue_placement_indice = &dialogue;
  for (const Cas& c : cas) {
    dialogue.orientation = c.orientation;
    const std::int32_t n = calque()->count();
    souris(&B::WMLBUTTONDOWN, 100, 150);
    ASSERT_EQ(calque()->count(), n + 1) << c.orientation;
    auto* g = dynamic_cast<tforme_groupe*>(calque()->at(n));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->nombre_de_membres(), 3);  // small bubble, bubble, number
    const auto* petite = dynamic_cast<const Tforme_dessin*>(g->membre(0));
    const auto* bulle = dynamic_cast<const Tforme_dessin*>(g->membre(1));
    ASSERT_NE(petite, nullptr);
    ASSERT_NE(bulle, nullptr);
    EXPECT_EQ(petite->x - bulle->x, c.petite.x) << c.orientation;
    EXPECT_EQ(petite->y - bulle->y, c.petite.y) << c.orientation;
    EXPECT_EQ(bulle->x - clic.x, c.groupe.x) << c.orientation;
    EXPECT_EQ(bulle->y - clic.y, c.groupe.y) << c.orientation;
  }
  fenetre->my_dialogue_placement_indice = nullptr;
}

// ---- picture crop -------------------------------------------------------------------------

class Recadrage : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    image_ = new Tforme_TBitMap(750, 750, 3750, 3000, nullptr, 0, "", 12, "Arial", 0, "");
    calque()->metalist::insert(image_);
    calque()->select_dernier();
    fenetre->Button_recadrage_is_selected = -1;
    fenetre->position_recadrage = TRect{750, 750, 3750, 3000};
    cadre_de_recadrage = fenetre->position_recadrage;
  }
  void TearDown() override {
    ReleaseCapture();
    cadre_de_recadrage = TRect{0, 0, 0, 0};
    OutilsTest::TearDown();
  }
  Tforme_TBitMap* image_ = nullptr;
};

TEST_F(Recadrage, AtZoomTwoAPress99TwipsFromTheLeftMiddlePicksTheEdgeAnd101DoesNot) {
  fenetre->wmsg.zoom_coef = 2.0;  // 7.5 twips a pixel: the pixel (100, 100) is (750, 750)
  for (std::int32_t ecart : {99, 101}) {
    SCOPED_TRACE(ecart);
    fenetre->mouse_recadrage = B::TMRAC_Unknow;
    const std::int32_t gauche = 750 + ecart;
    fenetre->position_recadrage = TRect{gauche, 0, 3750, 1500};  // middle height 750
    cadre_de_recadrage = fenetre->position_recadrage;
    souris(&B::WMLBUTTONDOWN, 100, 100);
    EXPECT_EQ(fenetre->mouse_recadrage, ecart < 100 ? B::TMRAC_Gauche : B::TMRAC_Unknow);
    souris(&B::WMLBUTTONUP, 100, 100);
  }
}

TEST_F(Recadrage, DraggingAnEdgeStaysWithinThePictureAndItsLineIsErasedExactly) {
  // The right edge's middle is (3750, 1875): pixel (250, 125).
  souris(&B::WMLBUTTONDOWN, 250, 125);
  ASSERT_EQ(fenetre->mouse_recadrage, B::TMRAC_Droite);
  const auto avant = pixels();
  souris(&B::WMMousemove, 200, 125);
  EXPECT_EQ(fenetre->position_recadrage.right, 3000);
  const auto premiere = pixels();
  EXPECT_NE(premiere, avant);
  souris(&B::WMMousemove, 180, 125);
  souris(&B::WMMousemove, 200, 125);
  EXPECT_EQ(pixels(), premiere);
  // Beyond the picture's left bound: the edge stays.
  souris(&B::WMMousemove, 30, 125);
  EXPECT_EQ(fenetre->position_recadrage.right, 3000);
  souris(&B::WMLBUTTONUP, 200, 125);
  EXPECT_EQ(fenetre->mouse_recadrage, B::TMRAC_Unknow);
  EXPECT_FALSE(fenetre->recadrage_deja);
}

// The resize cursors near an edge's middle and the no-move cursor past the
// picture are the pointer of one move: the window's own cursor, the one the
// system puts back at each move once the drag is over, stays the tool's.
TEST_F(Recadrage, TheEdgeCursorsLastOneMoveAndLeaveTheWindowsCursorAlone) {
  Init_cursor();  // the program's cursors, as at start-up
  const ULONG_PTR du_outil = GetClassLongPtrA(hwnd(), GCL_HCURSOR);
  const HCURSOR we = LoadCursorA(nullptr, IDC_SIZEWE), ns = LoadCursorA(nullptr, IDC_SIZENS);
  const HCURSOR interdit = Curseur_du_programme("NO_MOVE_CURSOR");
  ASSERT_NE(interdit, nullptr);
  // Hovering: the left edge's middle is pixel (50, 125), the top's (150, 50).
  souris(&B::WMMousemove, 52, 125);
  EXPECT_EQ(GetCursor(), we);
  souris(&B::WMMousemove, 150, 53);
  EXPECT_EQ(GetCursor(), ns);
  souris(&B::WMMousemove, 150, 125);  // far from every middle: left alone
  EXPECT_EQ(GetCursor(), ns);
  // Dragging the right edge past the picture's left bound, then back.
  souris(&B::WMLBUTTONDOWN, 250, 125);
  ASSERT_EQ(fenetre->mouse_recadrage, B::TMRAC_Droite);
  souris(&B::WMMousemove, 30, 125);
  EXPECT_EQ(GetCursor(), interdit);
  EXPECT_EQ(GetClassLongPtrA(hwnd(), GCL_HCURSOR), du_outil);
  souris(&B::WMMousemove, 200, 125);
  EXPECT_EQ(GetCursor(), we);
  souris(&B::WMMousemove, 30, 125);
  souris(&B::WMLBUTTONUP, 30, 125);
  EXPECT_EQ(GetClassLongPtrA(hwnd(), GCL_HCURSOR), du_outil) << "the no-move cursor stayed on the window";
}

TEST_F(Recadrage, WithoutOneSelectedPictureThePressDoesNothing) {
  auto* autre = new Tforme_TBitMap(0, 0, 600, 600, nullptr, 0, "", 12, "Arial", 0, "");
  calque()->metalist::insert(autre);
  calque()->tout_selectionner();
  souris(&B::WMLBUTTONDOWN, 50, 125);
  EXPECT_EQ(fenetre->mouse_recadrage, B::TMRAC_Unknow);
  calque()->vide_selection();
  calque()->metalist::insert(document::carre(0, 0, 600, 0));
  calque()->select_dernier();
  souris(&B::WMLBUTTONDOWN, 50, 125);
  EXPECT_EQ(fenetre->mouse_recadrage, B::TMRAC_Unknow);
}

TEST_F(Recadrage, ADoubleClickPostsTheCropCommand) {
  MSG m;
  while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
  }
  souris(&B::WMLBUTTONDBLCLK, 50, 50);
  ASSERT_TRUE(PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(LOWORD(m.wParam), 776);
}

// The crop button (776) puts the window in the mode over the picture's
// frame; the edge dragged there and a double click cut the picture to it
// (its pixels and its frame) and leave the mode.
TEST_F(Recadrage, TheCropButtonAndADoubleClickCutThePictureToTheDraggedEdge) {
  fenetre->Button_recadrage_is_selected = 0;
  image_->BitMap->SetPixelFormat(pf24bit);
  image_->BitMap->SetSize(40, 30);  // 75 twips a pixel over the 3000 x 2250 frame
  image_->Image_changee();
  SendMessageA(hwnd(), WM_COMMAND, 776, 0);
  ASSERT_NE(fenetre->Button_recadrage_is_selected, 0) << "the crop button did not start the mode";
  EXPECT_EQ(fenetre->position_recadrage.right, 3750);
  // The right edge's middle is pixel (250, 125); pixel 200 is 3000 twips.
  souris(&B::WMLBUTTONDOWN, 250, 125);
  souris(&B::WMMousemove, 200, 125);
  souris(&B::WMLBUTTONUP, 200, 125);
  ASSERT_EQ(fenetre->position_recadrage.right, 3000);
  souris(&B::WMLBUTTONDBLCLK, 50, 50);
  platform::run_until_idle();  // the posted 776
  EXPECT_EQ(fenetre->Button_recadrage_is_selected, 0);
  EXPECT_EQ(image_->rect.right, 3000);
  EXPECT_EQ(image_->rect.left, 750);
  EXPECT_EQ(image_->BitMap->Width(), 30);
  EXPECT_EQ(image_->BitMap->Height(), 30);
}

// ---- screen capture ------------------------------------------------------------------------

TEST_F(Modes, AFrameOf320By200InsertsAPictureOf1000By625) {
  fenetre->Button_apply_une_capture_d_ecran = -1;
  Redessiner();
  const auto avant = pixels();
  souris(&B::WMMousemove, 200, 150);
  const auto premiere = pixels();
  EXPECT_NE(premiere, avant) << "no frame";
  const TRect r = fenetre->rectangle_de_positionnement_de_la_visualisation_before_rect;
  EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{40, 50, 360, 250}));
  souris(&B::WMMousemove, 120, 100);
  souris(&B::WMMousemove, 200, 150);
  EXPECT_EQ(pixels(), premiere) << "the previous frame was not erased exactly";
  const std::int32_t n = calque()->count();
  souris(&B::WMLBUTTONDOWN, 200, 150);
  ASSERT_EQ(calque()->count(), n + 1);
  auto* f = dynamic_cast<Tforme_TBitMap*>(calque()->at(n));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rect.right - f->rect.left, 1000);
  EXPECT_EQ(f->rect.bottom - f->rect.top, 625);
  EXPECT_EQ(dernier_libelle().rfind("Insérer une image", 0), 0u) << dernier_libelle();
  EXPECT_FALSE(fenetre->Positionnement_de_la_visualisation_deja_dessiner);
}

// The desktop may report the pointer where it was pressed, between the
// press and the release: the mode draws its band or frame there again, and
// the release's repaint covers it. The next move must not draw it back by
// "erasing" it: the rows it covered show what a fresh paint shows.
TEST_F(Modes, ABandOrFrameCoveredByARepaintIsNotDrawnBackByTheNextMove) {
  struct Cas {
    const char* nom;
    LongBool B::*mode;
    TPoint clic, ensuite;
    int de, a;  // the rows compared
  } cas[] = {
      {"parallel", &B::bool_pushed_dessiner_une_parallele, {200, 140}, {200, 40}, 130, 150},
      {"capture frame", &B::Button_apply_une_capture_d_ecran, {200, 150}, {200, 280}, 50, 175},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fenetre.get()->*c.mode = -1;
    souris(&B::WMMousemove, c.clic.x - 20, c.clic.y);
    souris(&B::WMMousemove, c.clic.x, c.clic.y);
    souris(&B::WMLBUTTONDOWN, c.clic.x, c.clic.y);
    souris(&B::WMMousemove, c.clic.x, c.clic.y);
    souris(&B::WMLBUTTONUP, c.clic.x, c.clic.y);
    platform::run_until_idle();
    souris(&B::WMMousemove, c.ensuite.x, c.ensuite.y);
    const auto vus = pixels();
    fenetre.get()->*c.mode = 0;
    Redessiner();
    const auto frais = pixels();
    RECT r;
    GetClientRect(hwnd(), &r);
    const std::size_t largeur = std::size_t(r.right);
    ASSERT_EQ(vus.size(), frais.size());
    int differents = 0;
    for (int y = c.de; y <= c.a; ++y)
      for (std::size_t x = 0; x < largeur; ++x)
        if (vus[std::size_t(y) * largeur + x] != frais[std::size_t(y) * largeur + x]) ++differents;
    EXPECT_EQ(differents, 0);
  }
}

TEST_F(Modes, AnyButtonTakesThePendingCaptureAndEndsIt) {
  fenetre->Armer_une_capture(B::TZW_client);
  EXPECT_EQ(GetCapture(), hwnd());
  souris(&B::WMRButtonDown, 10, 10);
  EXPECT_EQ(fenetre->capture_d_ecran_demarrer, B::TZW_absent);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Modes, AZoneCaptureOfTheClientAreaInsertsItsPicture) {
  POINT p{200, 150};
  ClientToScreen(hwnd(), &p);
  SetCursorPos(p.x, p.y);
  fenetre->Armer_une_capture(B::TZW_client);
  const std::int32_t n = calque()->count();
  souris(&B::WMLBUTTONDOWN, 10, 10);
  ASSERT_EQ(calque()->count(), n + 1);
  auto* f = dynamic_cast<Tforme_TBitMap*>(calque()->at(n));
  ASSERT_NE(f, nullptr);
  RECT r;
  GetClientRect(hwnd(), &r);
  EXPECT_STREQ(f->name, "Image Capturé");
  EXPECT_EQ(f->rect.right - f->rect.left, 5000);
  EXPECT_EQ(f->rect.bottom - f->rect.top, pas_round(5000.0 * r.bottom / r.right));
  EXPECT_EQ(dernier_libelle(), "La capture " + std::to_string(r.right) + "x" + std::to_string(r.bottom));
  EXPECT_EQ(calque()->last_selection(), f);
}

// The picture's height is 5000 twips times the window's height over its
// width, rounded halves to even: 16 by 5 pixels give 1562.5, so 1562.
TEST_F(Modes, AZoneCaptureRoundsThePicturesHeightHalvesToEven) {
  WNDCLASSA c{};
  c.lpfnWndProc = DefWindowProcA;
  c.lpszClassName = "FenetreACapturer";
  RegisterClassA(&c);
  HWND cible = CreateWindowExA(0, c.lpszClassName, "", WS_POPUP | WS_VISIBLE, 600, 500, 16, 5, nullptr, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(cible, nullptr);
  RECT r;
  GetClientRect(cible, &r);
  ASSERT_EQ(r.right, 16);
  ASSERT_EQ(r.bottom, 5);
  POINT p{8, 2};
  ClientToScreen(cible, &p);
  SetCursorPos(p.x, p.y);
  ASSERT_EQ(WindowFromPoint(p), cible);
  fenetre->Armer_une_capture(B::TZW_client);
  const std::int32_t n = calque()->count();
  souris(&B::WMLBUTTONDOWN, 10, 10);
  ASSERT_EQ(calque()->count(), n + 1);
  auto* f = dynamic_cast<Tforme_TBitMap*>(calque()->at(n));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rect.right - f->rect.left, 5000);
  EXPECT_EQ(f->rect.bottom - f->rect.top, 1562);
  EXPECT_EQ(dernier_libelle(), "La capture 16x5");
  DestroyWindow(cible);
}

}  // namespace

namespace {

TEST_F(Modes, AMonitorCaptureTakesTheDesktopAsShown) {
  fenetre->Armer_une_capture(B::TZW_pleine_ecran);
  const std::int32_t n = calque()->count();
  souris(&B::WMMBUTTONDOWN, 10, 10);
  ASSERT_EQ(calque()->count(), n + 1);
  auto* f = dynamic_cast<Tforme_TBitMap*>(calque()->at(n));
  ASSERT_NE(f, nullptr);
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(dernier_libelle(), "La capture " + std::to_string(w) + "x" + std::to_string(h));
  EXPECT_EQ(f->rect.bottom - f->rect.top, pas_round(5000.0 * h / w));
  // The drawing window's pixels are in the picture, where the window stands.
  TBitmap* image = image_de_la_forme_bitmap(f);
  ASSERT_NE(image, nullptr);
  POINT p{120, 90};
  const COLORREF attendu = platform::window_pixel(hwnd(), p.x, p.y);
  ClientToScreen(hwnd(), &p);
  EXPECT_EQ(GetPixel(image->Canvas()->Handle(), p.x, p.y), attendu);
}

}  // namespace
