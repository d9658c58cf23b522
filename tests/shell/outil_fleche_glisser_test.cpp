// The selection tool's drags, driven by real mouse messages through the
// drawing window at zoom 1 and origin 0 (15 twips a pixel): moves, Ctrl
// duplicates, corner resizes, the rotation handle, node drags and
// dimensions, each release with its one undo step and label.

#include <gtest/gtest.h>

#include <algorithm>  // find
#include <functional>

#include <cmath>
#include <cstdio>  // snprintf
#include <cstring>  // strcpy
#include <memory>  // unique_ptr
#include <optional>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"     // Tforme_TBitMap
#include "dialogs/dialplume.h"         // dialogue_plume
#include "model/col_plan_fixture.h"    // carre
#include "model/tforme_tab.h"
#include "model/index_color.h"  // T_Col_point_couleur
#include "model/tforme_textes.h"  // tforme_text
#include "platform/vcl/graphics.h"  // TBitmap
#include "foundation/trec_pref.h"   // bool_check_afficher_les_angles
#include "foundation/k_derodez.h"  // unite_affichage
#include "foundation/uregedit.h"
#include "framework/help_pages.h"  // Init_cursor, Curseur_du_programme
#include "framework/occupation.h"   // services_d_occupation
#include "framework/status_line.h"  // WM_ROZO_STATUS_ROTATION
#include "model/calque.h"
#include "model/lecture_ato_state.h"  // cotation_de_reference_trouvee
#include "model/col_rules.h"
#include "model/o_cote_pt.h"
#include "model/tforme_buffer.h"  // tforme_buffer, tarray_trame
#include "model/wformes2.h"          // tforme_Interpolation
#include "model/wformes2_bicubic.h"  // tforme_bicubic
#include "platform/system/paths.h"  // to_windows_path
#include "platform/win/modal_loop.h"
#include "platform/win/resources.h"  // string_table_text
#include "support/temp_folder.h"
#include "view/disque_window_ouvrir.h"
#include "view/dial_yes_no_cotation.h"
#include "model/positionnement_fwd.h"  // positionnement_chaine
#include "model/view_mapping.h"        // Quel_est_cette_distance
#include "view/centre_de_controle_state.h"
#include "shell/unit_status.h"  // Twindow_Status, window_Status
#include "view/disque_window.h"
#include "view/outil_fleche.h"
#include "view/outil_fleche_glisser.h"
#include "view/second_ecran.h"
#include "view/outils_fixture.h"

namespace {

using vue::kCtrl;
using vue::kMaj;
constexpr WPARAM kDroit = 0x0002;  // MK_RBUTTON
constexpr WPARAM kGauche = 0x0001;  // MK_LBUTTON

class OutilFlecheGlisser : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    bulles_ = trec_pref.bool_check_Afficher_les_bulles;
    trec_pref.bool_check_Afficher_les_bulles = -1;
    unite_ = unite_affichage;
    unite_affichage = t_coordonne(0);
    fleche = choisir<Toutil_fleche>();
    platform::clear_modal_failures();
  }
  void TearDown() override {
    trec_pref.bool_check_Afficher_les_bulles = bulles_;
    unite_affichage = unite_;
    platform::clear_scripted_answers();
    OutilsTest::TearDown();
  }

  // A closed rectangle path (twips), added on top of the active layer.
  Tforme_dessin* rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    Tforme_dessin* f = Tforme_dessin::create_rectangle(x, y, w, h);
    f->epaisseur = f->epaisseur_went = 0;  // the frame is then the rectangle itself
    f->calcul();
    Inserer_dans_le_dessin(dessin(), f);
    return f;
  }
  // A path of the given absolute points (twips).
  Tforme_dessin* chemin(std::vector<TPoint> p) {
    auto* f = new Tforme_dessin(p[0].x, p[0].y);
    for (std::size_t i = 1; i < p.size(); ++i) f->Get_elements()->add_ligne(p[i].x - p[0].x, p[i].y - p[0].y);
    f->epaisseur = f->epaisseur_went = 0;
    f->calcul();
    Inserer_dans_le_dessin(dessin(), f);
    return f;
  }
  void selectionner(TForme* f) {
    calque()->vide_selection();
    for (std::int32_t i = 0; i < calque()->count(); ++i)
      if (calque()->forme(i) == f) calque()->sel_ins_ab(i, i);
    dessin()->cherche_le_cadre();
  }
  // Hover at a, press, drag through the points, release at the last one.
  void glisser(TPoint a, std::vector<TPoint> points, WPARAM touches = 0) {
    souris(&TDisque_window_base::WMMousemove, a.x, a.y, touches);
    souris(&TDisque_window_base::WMLBUTTONDOWN, a.x, a.y, touches | kGauche);
    for (const TPoint& p : points) souris(&TDisque_window_base::WMMousemove, p.x, p.y, touches | kGauche);
    souris(&TDisque_window_base::WMLBUTTONUP, points.back().x, points.back().y, touches);
  }
  std::string libelle_sans_temps() {
    std::string s = dernier_libelle();
    const auto v = s.find(", ");
    return v == std::string::npos ? s : s.substr(0, v);
  }

  Toutil_fleche* fleche = nullptr;
  LongBool bulles_ = 0;
  t_coordonne unite_{};
};

TEST_F(OutilFlecheGlisser, DragMovesTheSelectionWithOneUndoStep) {
  Tforme_dessin* f = rectangle(1500, 1500, 1500, 1500);
  selectionner(f);
  const std::int32_t pas = pas_d_annulation();
  // Away from the centre square (a press there enlarges about the centre).
  std::string panneau;
  positionnement_chaine = [&panneau](const std::string& t) {
    if (t.rfind("dx=", 0) == 0) panneau = t;
  };
  glisser({110, 110}, {{120, 115}, {130, 120}});
  positionnement_chaine = nullptr;
  EXPECT_EQ(f->x, 1800);
  EXPECT_EQ(f->y, 1650);
  // The positioning panel follows the drag with the displacement so far
  // (the release then writes its own line there).
  EXPECT_EQ(panneau, "dx=" + Quel_est_cette_distance(300.0, false, 2) + " dy=" + Quel_est_cette_distance(150.0, false, 2));
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(libelle_sans_temps(), "Le déplacement");
  EXPECT_NE(dernier_libelle().find(" ms"), std::string::npos);
}

// While the selection moves, the drawing is repainted without its
// dimension texts; they show again once the shape is put down.
// A reference dimension scales the other dimension lines while the arrow
// tool drags: the last reference with a length gives the ratio (real
// millimetres per drawn millimetre, in thousandths); without a reference
// nothing changes.
TEST_F(OutilFlecheGlisser, AReferenceDimensionScalesTheDimensionLinesDuringADrag) {
  const bool reference_avant = cotation_de_reference_trouvee;
  // 1440 twips drawn (25.4 mm) stand for 100 mm.
  Tforme_dessin* reference = chemin({{3000, 6000}, {4440, 6000}});
  reference->cotation.check_cet_element_de_reference = -1;
  reference->cotation.cota_numeric_reference = 100;
  // A later reference of no length is passed over.
  Tforme_dessin* vide = chemin({{5000, 6000}, {5000, 6000}});
  vide->cotation.check_cet_element_de_reference = -1;
  vide->cotation.cota_numeric_reference = 999;
  Tforme_dessin* cote = rectangle(1500, 1500, 1500, 1500);
  cote->cotation.debut = 1;
  Tforme_dessin* sans = rectangle(4500, 1500, 1500, 1500);
  sans->cotation.rec_echelle.numerateur = 5;
  sans->cotation.rec_echelle.denominateur = 7;
  fenetre->rechercher_si_des_elements_de_distance_vont_etre_mis_en_relation();
  EXPECT_TRUE(cotation_de_reference_trouvee);
  selectionner(cote);
  glisser({110, 110}, {{120, 115}, {130, 120}});
  EXPECT_EQ(cote->cotation.rec_echelle.numerateur, 3937);  // 100 / 25.4, in thousandths
  EXPECT_EQ(cote->cotation.rec_echelle.denominateur, 1000);
  EXPECT_STREQ(cote->cotation.rec_echelle.unite, "mm");
  EXPECT_EQ(sans->cotation.rec_echelle.numerateur, 5) << "a path without dimensions keeps its scale";
  EXPECT_EQ(sans->cotation.rec_echelle.denominateur, 7);

  // No reference left: the dimension keeps the scale it has.
  reference->cotation.check_cet_element_de_reference = 0;
  vide->cotation.check_cet_element_de_reference = 0;
  fenetre->rechercher_si_des_elements_de_distance_vont_etre_mis_en_relation();
  EXPECT_FALSE(cotation_de_reference_trouvee);
  cote->cotation.rec_echelle.numerateur = 7;
  glisser({130, 120}, {{140, 125}, {150, 130}});
  EXPECT_EQ(cote->cotation.rec_echelle.numerateur, 7);
  cotation_de_reference_trouvee = reference_avant;
}

TEST_F(OutilFlecheGlisser, DimensionTextsWaitForTheRelease) {
  Tforme_dessin* f = rectangle(1500, 1500, 1500, 1500);
  selectionner(f);
  std::vector<int> pendant;
  positionnement_chaine = [&pendant](const std::string& t) {
    if (t.rfind("dx=", 0) == 0) pendant.push_back(Afficher_les_textes_de_cotation);
  };
  glisser({110, 110}, {{120, 115}, {130, 120}});
  positionnement_chaine = nullptr;
  ASSERT_GE(pendant.size(), 2u);
  EXPECT_EQ(pendant[0], 0);
  EXPECT_EQ(pendant[1], 0);
  EXPECT_EQ(Afficher_les_textes_de_cotation, 1);
  EXPECT_EQ(f->x, 1800);
}

TEST_F(OutilFlecheGlisser, CtrlDragDuplicatesOnlyWhenNothingMeetsTheSelection) {
  struct Cas {
    const char* quoi;
    TPoint autre;  // the other element's corner, twips
    bool duplique;
  };
  const Cas cas[] = {{"apart", {4500, 3000}, true}, {"overlapping", {2000, 2000}, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    calque()->vide_selection();
    calque()->FreeAll();
    Tforme_dessin* f = rectangle(1500, 1500, 1500, 1500);
    rectangle(c.autre.x, c.autre.y, 1500, 1500);
    selectionner(f);
    const std::int32_t pas = pas_d_annulation();
    glisser({110, 110}, {{120, 120}, {130, 130}}, kCtrl);
    EXPECT_EQ(f->x, 1500) << "the original stays";
    if (c.duplique) {
      ASSERT_EQ(calque()->count(), 3);
      auto* copie = dynamic_cast<Tforme_dessin*>(calque()->at(2));
      ASSERT_NE(copie, nullptr);
      EXPECT_EQ(copie->x, 1800);
      EXPECT_EQ(copie->y, 1800);
      EXPECT_EQ(calque()->count_sel(), 1);
      EXPECT_EQ(calque()->last_selection(), copie);
      EXPECT_EQ(pas_d_annulation(), pas + 1);
      EXPECT_EQ(libelle_sans_temps(), "La duplication");
    } else {
      EXPECT_EQ(calque()->count(), 2);
      EXPECT_EQ(pas_d_annulation(), pas);
    }
  }
}

// A Ctrl-drag copy has a colour curve of its own: the pen-to-pen dialog
// giving the original a new curve afterwards leaves the copy's nodes whole,
// and the copy paints with them. Both a drawn path and a point-array shape.
TEST_F(OutilFlecheGlisser, ACtrlDragCopyKeepsItsOwnColourCurve) {
  struct Cas {
    const char* quoi;
    std::function<TForme*()> creer;
  };
  const Cas cas[] = {{"drawn path", [&]() -> TForme* { return rectangle(1500, 1500, 1500, 1500); }},
                     {"point arrays", [&]() -> TForme* {
                        tforme_tab* f = document::carre(1500, 1500, 1500);
                        Inserer_dans_le_dessin(dessin(), f);
                        return f;
                      }}};
  // The attribute dialogs work on the current drawing window.
  TDisque_window* avant = Disque_window;
  Disque_window = fenetre.get();
  struct Remettre {
    TDisque_window* w;
    ~Remettre() { Disque_window = w; }
  } remettre{avant};
  const auto pomper = [] {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    calque()->vide_selection();
    calque()->FreeAll();
    auto* original = dynamic_cast<tforme_tab*>(c.creer());
    ASSERT_NE(original, nullptr);
    rectangle(4500, 3000, 1500, 1500);  // apart, as the copy wants
    selectionner(original);
    SendMessageA(hwnd(), WM_COMMAND, 9175, 0);  // the pen-to-pen dialog
    ASSERT_NE(dialogue_plume, nullptr);
    HWND d = dialogue_plume->hwindow;
    SendMessageA(d, WM_COMMAND, 1004, 0);  // the colours vary
    ASSERT_NE(original->is_a_color_list, nullptr);
    const std::int32_t noeuds = original->is_a_color_list->count();
    SendMessageA(hwnd(), WM_COMMAND, 9175, 0);  // closed: the drag goes over the drawing alone
    pomper();
    selectionner(original);
    glisser({110, 110}, {{120, 120}, {130, 130}}, kCtrl);
    ASSERT_EQ(calque()->count(), 3);
    auto* copie = dynamic_cast<tforme_tab*>(calque()->at(2));
    ASSERT_NE(copie, nullptr);
    ASSERT_NE(copie->is_a_color_list, nullptr) << "the copy keeps the curve";
    EXPECT_NE(copie->is_a_color_list, original->is_a_color_list);
    selectionner(original);
    SendMessageA(hwnd(), WM_COMMAND, 9175, 0);
    ASSERT_NE(dialogue_plume, nullptr);
    d = dialogue_plume->hwindow;
    SendMessageA(d, WM_COMMAND, 2006, 0);  // "6 Pastilles": a new curve for the original
    ASSERT_EQ(original->is_a_color_list->count(), 6);
    EXPECT_EQ(copie->is_a_color_list->count(), noeuds);
    InvalidateRect(hwnd(), nullptr, FALSE);
    UpdateWindow(hwnd());                       // the copy paints with its own curve
    SendMessageA(hwnd(), WM_COMMAND, 9175, 0);  // closed again
    pomper();
  }
}

// A text's copy (what a Ctrl-drag, a duplicate or a paste makes) owns its
// shadow and relief stops: freeing the original and then the copy (a
// deletion, a closed drawing) freed the same stops twice.
TEST_F(OutilFlecheGlisser, ACopyOfATextOwnsItsShadowAndReliefStops) {
  calque()->vide_selection();
  calque()->FreeAll();
  auto* texte = new tforme_text(1500, 1500);
  texte->af.raf.texte = "Ombre portée";
  texte->rec_ombre.col_ombre = new T_Col_point_couleur();
  texte->rec_relief.col_relief = new T_Col_point_couleur();
  texte->calcul();
  Inserer_dans_le_dessin(dessin(), texte);
  auto* copie = dynamic_cast<tforme_text*>(texte->Clone());
  ASSERT_NE(copie, nullptr);
  Inserer_dans_le_dessin(dessin(), copie);
  ASSERT_NE(copie->rec_ombre.col_ombre, nullptr) << "the copy keeps the shadow's stops";
  EXPECT_NE(copie->rec_ombre.col_ombre, texte->rec_ombre.col_ombre);
  ASSERT_NE(copie->rec_relief.col_relief, nullptr) << "the copy keeps the relief's stops";
  EXPECT_NE(copie->rec_relief.col_relief, texte->rec_relief.col_relief);
  calque()->vide_selection();
  calque()->FreeAll();  // each frees its own
}

TEST_F(OutilFlecheGlisser, CornerHandlesResizeFreelyOrProportionally) {
  struct Cas {
    const char* quoi;
    WPARAM touches;
    const char* libelle;
  };
  const Cas cas[] = {
      {"free", 0, "Agrandir x=150.0 y=110.0 %"},
      {"right button keeps the proportion", kDroit, "Agrandir Une Homothétie de 110.00 %"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    calque()->vide_selection();
    calque()->FreeAll();
    Tforme_dessin* f = rectangle(1500, 1500, 3000, 1500);
    selectionner(f);
    const std::optional<TPoint> coin = pixel_de(TSur_bas_droit);
    ASSERT_TRUE(coin.has_value());
    const std::int32_t pas = pas_d_annulation();
    // The coordinates panel follows each step: the rectangle from the fixed
    // corner to the handle.
    std::vector<TRect> panneau;
    positionnement_rectangle = [&panneau](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
      panneau.push_back(TRect{l, t, r, b});
    };
    glisser(*coin, {{coin->x + 50, coin->y + 10}, {coin->x + 100, coin->y + 10}}, c.touches);
    positionnement_rectangle = nullptr;
    EXPECT_EQ(pas_d_annulation(), pas + 1);
    EXPECT_EQ(dernier_libelle(), c.libelle);
    EXPECT_EQ(f->rect.left, 1500);
    EXPECT_EQ(f->rect.top, 1500);
    ASSERT_FALSE(panneau.empty());
    for (const TRect& r : panneau) {
      EXPECT_EQ(r.left, 1500);
      EXPECT_EQ(r.top, 1500);
    }
    EXPECT_GT(panneau.back().right, 4500) << "the handle went right";
  }
}

// A dot screen has no handles of its own: selected with another element, it
// is resized by the selection frame's. Between the steps of a drag by a side
// its rectangle is again the one of its dots, which each step puts back (the
// window recalculates the layer after the step), so the next step and the
// release measure on the frame of the press and the dots spread by the ratio
// of the whole drag.
TEST_F(OutilFlecheGlisser, ADotScreenResizedByAHandleScalesFromItsFirstFrame) {
  struct Cas {
    const char* quoi;
    tsur poignee;
    TPoint fin;   // the dots' far corner at the release, twips
  };
  // 3 x 3 dots from (1500, 1500), 750 apart: positions span 1500 x 1500.
  const Cas cas[] = {{"right side", TSur_millieu_droit, {3750, 3000}},
                     {"bottom side", TSur_millieu_bas, {3000, 3750}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    calque()->vide_selection();
    calque()->FreeAll();
    auto* b = new tforme_buffer(3, 3, 0, 0, 0, 0, KOT_cercle);
    for (std::int32_t j = 0; j < 3; ++j) {
      auto* r = new tarray_trame(3);
      for (std::int32_t i = 0; i < 3; ++i) r->add_a_dot(1500 + 750 * i, 1500 + 750 * j, 60, RGB(0, 0, 0));
      b->Ajouter_une_rangee(r);
    }
    b->calcul();
    Inserer_dans_le_dessin(dessin(), b);
    rectangle(1500, 1500, 1500, 1500);  // the same frame as the dots' positions
    calque()->vide_selection();
    calque()->sel_ins_ab(0, 1);
    dessin()->cherche_le_cadre();
    const TRect avant = b->rect;
    ASSERT_EQ(avant.right - avant.left, 1500);
    const std::optional<TPoint> poignee = pixel_de(c.poignee);
    ASSERT_TRUE(poignee.has_value());
    // 50 pixels (750 twips) outward, in four steps.
    const bool x = c.poignee == TSur_millieu_droit, y = !x;
    std::vector<TPoint> pas;
    for (int k = 1; k <= 4; ++k) {
      const int d = 12 * k + (k == 4 ? 2 : 0);
      pas.push_back(TPoint{poignee->x + (x ? d : 0), poignee->y + (y ? d : 0)});
    }
    const std::int32_t avant_pas = pas_d_annulation();
    souris(&TDisque_window_base::WMMousemove, poignee->x, poignee->y, 0);
    souris(&TDisque_window_base::WMLBUTTONDOWN, poignee->x, poignee->y, kGauche);
    for (const TPoint& q : pas) {
      souris(&TDisque_window_base::WMMousemove, q.x, q.y, kGauche);
      EXPECT_EQ(b->rect.right, avant.right);
      EXPECT_EQ(b->rect.bottom, avant.bottom);
      EXPECT_EQ(b->rangee(2)->dot(2).pos.x, 3000);
    }
    souris(&TDisque_window_base::WMLBUTTONUP, pas.back().x, pas.back().y, 0);
    EXPECT_EQ(pas_d_annulation(), avant_pas + 1);
    const T_pos_and_color& coin = b->rangee(2)->dot(2);
    EXPECT_NEAR(coin.pos.x, c.fin.x, 20);
    EXPECT_NEAR(coin.pos.y, c.fin.y, 20);
    EXPECT_EQ(b->rangee(0)->dot(0).pos.x, 1500);
    EXPECT_EQ(b->rangee(0)->dot(0).pos.y, 1500);
  }
}

TEST_F(OutilFlecheGlisser, ResizeLabels) {
  EXPECT_EQ(Texte_du_redimensionnement(1.5, 1.5, true), "Agrandir Une Homothétie de 150.00 %");
  EXPECT_EQ(Texte_du_redimensionnement(1.5, 1.505, false), "Agrandir une Homothétie de 150.00 %");
  EXPECT_EQ(Texte_du_redimensionnement(1.0, 2.0, true), "Agrandir  y=200.0 %");
  EXPECT_EQ(Texte_du_redimensionnement(2.0, 1.0, true), "Agrandir x=200.0  %");
}

// The drag's status texts: the rounded corner taken or refused, the corner hint.
TEST_F(OutilFlecheGlisser, TheDragStatusTextsExist) {
  EXPECT_EQ(platform::string_table_text(518), "Relâcher la souris à la position souhaitée");
  EXPECT_EQ(platform::string_table_text(532), "Impossible, revenir en arrière");
  // A corner drag's hint.
  EXPECT_EQ(platform::string_table_text(513),
            "Pour agrandir / diminuer proportionnellement : clics gauche et droit simultanés + déplacement");
}

TEST_F(OutilFlecheGlisser, TheRotationHandleSnaps) {
  const double a = 7 * M_PI / 180;
  struct Cas {
    bool ctrl, maj;
    double degres;
  };
  for (const Cas& c : {Cas{false, false, 7}, Cas{true, false, 0}, Cas{false, true, 10}, Cas{true, true, 5}}) {
    SCOPED_TRACE(std::to_string(c.ctrl) + std::to_string(c.maj));
    EXPECT_NEAR(Angle_de_rotation_cale(a, c.ctrl, c.maj) * 180 / M_PI, c.degres, 1e-9);
  }
  EXPECT_NEAR(Angle_de_rotation_cale(23 * M_PI / 180, true, false) * 180 / M_PI, 30, 1e-9);
}

TEST_F(OutilFlecheGlisser, ARotationDragTurnsTheShapeByTheSnappedAngle) {
  Tforme_dessin* f = rectangle(3000, 1500, 1500, 1500);
  selectionner(f);
  const std::optional<TPoint> poignee = pixel_de(Tsur_rotation_bitmap);
  ASSERT_TRUE(poignee.has_value());
  // The centre is at (3750, 2250) twips = (250, 150) pixels; a pointer
  // 97 degrees from it asks 7 degrees, Ctrl snaps it to 0... take 112
  // degrees instead: 22 degrees, Ctrl gives 15.
  const double a = 112 * M_PI / 180;
  const TPoint p{250 + int(std::lround(100 * std::cos(a))), 150 - int(std::lround(100 * std::sin(a)))};
  const std::int32_t pas = pas_d_annulation();
  // The control centre reads the dragged angle in radians.
  double centre = 0;
  centre_de_controle_services.afficher_l_angle = [&centre](double r) { centre = r; };
  // The typography button says the program is busy while the turned
  // outline is drawn.
  const TServices_d_occupation occupation = services_d_occupation;
  std::vector<COLORREF> occupe;
  services_d_occupation.occuper = [&occupe](COLORREF c) { occupe.push_back(c); };
  services_d_occupation.libre = [] {};
  glisser(*poignee, {p}, kCtrl);
  services_d_occupation = occupation;
  centre_de_controle_services.afficher_l_angle = nullptr;
  EXPECT_NE(std::find(occupe.begin(), occupe.end(), COLORREF(0xFFFF00)), occupe.end());
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(libelle_sans_temps(), "La rotation 15.000 °");
  EXPECT_NEAR(std::fabs(centre), 15 * M_PI / 180, 1e-9);
}

// Pressing in a picture's centre square and dragging away enlarges it
// about its centre, and the enlargement is written at the top of the window
// (the moving redraw's information text) while "Afficher les angles" is on.
TEST_F(OutilFlecheGlisser, EnlargingAPictureAboutItsCentreWritesThePercentage) {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(20, 20);
  auto* image = new Tforme_TBitMap(1500, 1500, 4500, 4500, b, 0, "", 12, "Arial", 0, "");
  image->calcul();
  Inserer_dans_le_dessin(dessin(), image);
  selectionner(image);
  const LongBool angles = trec_pref.bool_check_afficher_les_angles;
  trec_pref.bool_check_afficher_les_angles = -1;
  std::strcpy(fleche->pc_information, "");
  const TRect avant = image->rect;
  // The centre is (3000, 3000) twips = (200, 200) pixels.
  ASSERT_EQ(calque()->sur_selection(TPoint{3000, 3000}, outil_fleche), Tsur_le_centre);
  glisser({200, 200}, {{202, 200}, {204, 200}});
  trec_pref.bool_check_afficher_les_angles = angles;
  const std::string texte = fleche->pc_information;
  EXPECT_GT(image->rect.right - image->rect.left, avant.right - avant.left);
  ASSERT_GE(texte.size(), 2u);
  EXPECT_EQ(texte.substr(texte.size() - 2), " %") << texte;
}

TEST_F(OutilFlecheGlisser, DuringARotationTheSecondScreenShowsTheTurnedShapeAlone) {
  Tforme_dessin* f = rectangle(3000, 1500, 1500, 1500);
  rectangle(300, 3000, 900, 900);  // pixels 20..80 x 200..260
  selectionner(f);
  const Trec_rotation rotation = ppr.Rec_rotation;
  ppr.Rec_rotation.sur_z = -1;  // turning in the plane, as the program starts
  trec_pref.bool_radio_affichage_avec_crenelage = -1;  // plain GDI
  auto* ecran = new Twindow_supplement_dual_screen(fenetre.get(), 0, 0, 400, 300);  // freed with its window
  fenetre->une_fenetre_supplementaire = ecran;
  platform::run_until_idle();
  auto pixels_non_blancs = [&](RECT r) {
    platform::Surface s;
    if (!platform::read_window_pixels(ecran->hwindow, s)) return -1;
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        n += s.contains(x, y) && platform::colorref_from_pixel(s.get(x, y)) != RGB(255, 255, 255);
    return n;
  };
  const RECT chez_l_autre{15, 195, 85, 265};
  ASSERT_GT(pixels_non_blancs(chez_l_autre), 0);  // the view shows the whole drawing at first

  const std::optional<TPoint> poignee = pixel_de(Tsur_rotation_bitmap);
  ASSERT_TRUE(poignee.has_value());
  const double a = 112 * M_PI / 180;
  const TPoint p{250 + int(std::lround(100 * std::cos(a))), 150 - int(std::lround(100 * std::sin(a)))};
  souris(&TDisque_window_base::WMMousemove, poignee->x, poignee->y, kCtrl);
  souris(&TDisque_window_base::WMLBUTTONDOWN, poignee->x, poignee->y, kCtrl | kGauche);
  souris(&TDisque_window_base::WMMousemove, p.x, p.y + 1, kCtrl | kGauche);
  souris(&TDisque_window_base::WMMousemove, p.x, p.y, kCtrl | kGauche);
  // The clone turned by 15 degrees about (250, 150): a corner of the square
  // ((300, 100) before) now lies outside the unturned square, and the other
  // shape is not there.
  const double t = 15 * M_PI / 180;
  const int cx = int(std::lround(250 + 50 * std::cos(t) - 50 * std::sin(t)));
  const int cy = int(std::lround(150 - 50 * std::sin(t) - 50 * std::cos(t)));
  EXPECT_GT(pixels_non_blancs(RECT{cx - 3, cy - 3, cx + 4, cy + 4}), 0) << cx << "," << cy;
  EXPECT_EQ(pixels_non_blancs(RECT{297, 97, 304, 104}), 0);
  EXPECT_EQ(pixels_non_blancs(chez_l_autre), 0);
  EXPECT_NEAR(f->x, 3000, 1);  // the shape itself turned back
  souris(&TDisque_window_base::WMLBUTTONUP, p.x, p.y, kCtrl);
  EXPECT_EQ(libelle_sans_temps(), "La rotation 15.000 °");
  DestroyWindow(ecran->hwindow);
  EXPECT_EQ(fenetre->une_fenetre_supplementaire, nullptr);
  ppr.Rec_rotation = rotation;
}

// A status line whose window keeps the last angle it was sent (the
// release clears it with 8000).
std::int32_t g_angle_de_la_ligne_d_etat = 8000;
LRESULT ligne_d_etat_ecoutee(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_ROZO_STATUS_ROTATION && w != 8000) g_angle_de_la_ligne_d_etat = std::int32_t(w);
  return DefWindowProcA(h, m, w, l);
}

TEST_F(OutilFlecheGlisser, ANodeDragShowsItsDirectionOnTheStatusLine) {
  WNDCLASSA c{};
  c.lpfnWndProc = ligne_d_etat_ecoutee;
  c.lpszClassName = "LigneDEtatEcoutee";
  RegisterClassA(&c);
  Twindow_Status ligne;
  ligne.hwindow = CreateWindowExA(0, c.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  window_Status = &ligne;
  g_angle_de_la_ligne_d_etat = 8000;
  Tforme_dessin* f = chemin({{1500, 1500}, {4500, 1500}, {3000, 3000}});
  selectionner(f);
  // Node 1 dragged a little down and right of node 0's horizontal: the
  // direction from node 0 is just under 360 degrees (y grows downward).
  glisser({300, 100}, {{310, 105}, {320, 110}});
  window_Status = nullptr;
  DestroyWindow(ligne.hwindow);
  ligne.hwindow = nullptr;
  EXPECT_NEAR(g_angle_de_la_ligne_d_etat, 3575, 15);
}

// Moving the selection shows the hand over a drawing window and the
// no-move cursor over nothing.
TEST_F(OutilFlecheGlisser, AMoveShowsTheHandOverADrawingWindowOnly) {
  Init_cursor();
  const HCURSOR main = Curseur_du_programme("CURSOR_HAND"), interdit = Curseur_du_programme("NO_MOVE_CURSOR");
  ASSERT_NE(main, nullptr);
  ASSERT_NE(interdit, nullptr);
  ASSERT_NE(main, interdit);
  Tforme_dessin* f = rectangle(1500, 1500, 1500, 1500);
  selectionner(f);
  // Away from the centre square, as a plain move.
  souris(&TDisque_window_base::WMMousemove, 110, 110);
  souris(&TDisque_window_base::WMLBUTTONDOWN, 110, 110, kGauche);
  souris(&TDisque_window_base::WMMousemove, 120, 115, kGauche);
  EXPECT_EQ(HCURSOR(GetClassLongPtrA(hwnd(), GCL_HCURSOR)), main);
  souris(&TDisque_window_base::WMMousemove, -3000, -3000, kGauche);
  EXPECT_EQ(HCURSOR(GetClassLongPtrA(hwnd(), GCL_HCURSOR)), interdit);
  souris(&TDisque_window_base::WMLBUTTONUP, 120, 115);
}

TEST_F(OutilFlecheGlisser, ANodeDragMovesThatNodeOnly) {
  Tforme_dessin* f = chemin({{1500, 1500}, {4500, 1500}, {3000, 3000}});
  selectionner(f);
  const std::vector<TPoint> avant = noeuds(f);
  const TPoint n1{300, 100};  // node 1 in pixels
  ASSERT_EQ(calque()->sur_selection(TPoint{n1.x * 15, n1.y * 15}, outil_fleche), TSur_point_ligne);
  const std::int32_t pas = pas_d_annulation();
  glisser(n1, {{310, 105}, {320, 110}});
  const std::vector<TPoint> apres = noeuds(f);
  ASSERT_EQ(apres.size(), 3u);
  EXPECT_EQ(apres[0], avant[0]);
  EXPECT_EQ(apres[1], (TPoint{4800, 1650}));
  EXPECT_EQ(apres[2], avant[2]);
  // The open path's length is measured on the drawing window as the node moves.
  EXPECT_EQ(fenetre->afficher_une_mesure_old.rfind("Périmètre=", 0), 0u) << fenetre->afficher_une_mesure_old;
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(libelle_sans_temps(), "Le déplacement du point de contrôle");
}

// Hovering over a named node makes the nodes of the same name in the other
// paths take the place their rule gives them (the hovered one stays), and
// so does each step of a drag of that node, while the button is held.
TEST_F(OutilFlecheGlisser, ANamedNodeUnderThePointerMakesItsNamesakesFollowTheirRule) {
  Tforme_dessin* a = chemin({{1500, 1500}, {4500, 1500}, {3000, 3000}});
  Tforme_dessin* b = chemin({{6000, 6000}, {7500, 6000}});
  Tforme_dessin* ref = chemin({{9000, 1500}, {9000, 3000}});
  std::strcpy(a->Get_elements()->noeud(1)->relational_name, "Pt:1");
  std::strcpy(b->Get_elements()->noeud(1)->relational_name, "Pt:1");
  std::strcpy(ref->Get_elements()->noeud(0)->relational_name, "Ref");
  delete fenetre->ma_collection_regle;
  fenetre->ma_collection_regle = new Tcol_rules();
  auto* r = new TUne_rules;
  r->pour_ce_point = "Pt:1";
  r->avec_ce_point = "Ref";
  r->radio_position_relative = -1;
  r->edit_numeric_x = 100;
  r->edit_numeric_y = 0;
  fenetre->ma_collection_regle->Add(r);
  selectionner(a);
  const TPoint n1{300, 100};  // node 1 of a in pixels
  ASSERT_EQ(calque()->sur_selection(TPoint{n1.x * 15, n1.y * 15}, outil_fleche), TSur_point_ligne);
  souris(&TDisque_window_base::WMMousemove, n1.x, n1.y, 0);
  EXPECT_EQ(noeuds(b)[1], (TPoint{9100, 1500}));
  EXPECT_EQ(noeuds(a)[1], (TPoint{4500, 1500}));
  b->Get_elements()->noeud(1)->x = 1500;  // back where it was
  b->calcul();
  souris(&TDisque_window_base::WMLBUTTONDOWN, n1.x, n1.y, kGauche);
  souris(&TDisque_window_base::WMMousemove, n1.x + 10, n1.y + 5, kGauche);
  const std::vector<TPoint> pendant = noeuds(b);
  ASSERT_EQ(pendant.size(), 2u);
  EXPECT_EQ(pendant[0], (TPoint{6000, 6000}));
  EXPECT_EQ(pendant[1], (TPoint{9100, 1500}));
  souris(&TDisque_window_base::WMLBUTTONUP, n1.x + 10, n1.y + 5, 0);
  delete fenetre->ma_collection_regle;
  fenetre->ma_collection_regle = nullptr;
}

// With "Afficher les angles" on, a move writes the moved frame's corners and
// a node drag on a single segment its ends, length and direction, in the
// display unit (Twips here), into the text shown at the top of the window.
TEST_F(OutilFlecheGlisser, DragsWriteTheLiveCoordinatesInTheDisplayUnit) {
  const LongBool angles = trec_pref.bool_check_afficher_les_angles;
  trec_pref.bool_check_afficher_les_angles = -1;
  unite_affichage = TCorrd_Twips;
  Tforme_dessin* f = rectangle(1500, 1500, 1500, 1500);
  selectionner(f);
  const TRect cadre = dessin()->rect_select->rect;
  glisser({110, 110}, {{120, 115}, {130, 120}});
  char attendu[128];
  std::snprintf(attendu, sizeof attendu, "(%d ; %d) (%d ; %d) Twips", cadre.left + 300, cadre.top + 150,
                cadre.right + 300, cadre.bottom + 150);
  EXPECT_STREQ(fleche->pc_information, attendu);

  Tforme_dessin* s = chemin({{1500, 4500}, {4500, 4500}});
  selectionner(s);
  ASSERT_EQ(calque()->sur_selection(TPoint{4500, 4500}, outil_fleche), TSur_point_ligne);
  glisser({300, 300}, {{310, 300}, {320, 300}});
  trec_pref.bool_check_afficher_les_angles = angles;
  // Each step reads the segment as the previous step left it.
  EXPECT_STREQ(fleche->pc_information, "Segment (1500 ; 4500) ; (4650 ; 4500) longeur = 3150 Twips 0.00°");
}

// A patch's control point and a blend end's node follow the pointer while
// dragged; the blend's release records its step.
TEST_F(OutilFlecheGlisser, PatchPointsAndBlendNodesFollowTheDrag) {
  auto* patch = new tforme_bicubic(TCTF_none);
  patch->Initialisation_plan();  // -2000 .. 2000
  for (auto& ligne : patch->tableau)
    for (auto& q : ligne) q = T2DPOINT{q.x / 2 + 2500, q.y / 2 + 2500};
  patch->Recherche_espace();
  Inserer_dans_le_dessin(dessin(), patch);
  selectionner(patch);
  const std::optional<TPoint> p = pixel_de(TSur_bicubic);
  ASSERT_TRUE(p.has_value());
  glisser(*p, {{p->x + 5, p->y + 4}, {p->x + 10, p->y + 8}});
  int deplaces = 0;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      if (patch->tableau[i][j].x == (p->x + 10) * 15 && patch->tableau[i][j].y == (p->y + 8) * 15) ++deplaces;
  EXPECT_EQ(deplaces, 1);

  calque()->FreeAll();
  // The blend owns its ends: they are not on the layer.
  auto bout = [](std::int32_t x) {
    auto* f = new Tforme_dessin(x, 1500);
    f->Get_elements()->add_ligne(1500, 0);
    f->Get_elements()->add_ligne(1500, 1500);
    f->epaisseur = f->epaisseur_went = 0;
    f->calcul();
    return f;
  };
  Tforme_dessin* un = bout(1500);
  Tforme_dessin* deux = bout(4500);
  auto* fondu = new tforme_Interpolation(un, deux, 5, true, false, false, false);
  fondu->calcul();
  Inserer_dans_le_dessin(dessin(), fondu);
  selectionner(fondu);
  const TPoint noeud{3000 / 15, 1500 / 15};  // the first end's node 1
  ASSERT_EQ(calque()->sur_selection(TPoint{noeud.x * 15, noeud.y * 15}, outil_fleche), Tsur_une_interpolation);
  const std::int32_t pas = pas_d_annulation();
  glisser(noeud, {{noeud.x + 4, noeud.y + 6}, {noeud.x + 8, noeud.y + 12}});
  const std::vector<TPoint> n = noeuds(un);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[1], (TPoint{(noeud.x + 8) * 15, (noeud.y + 12) * 15}));
  EXPECT_EQ(n[0], (TPoint{1500, 1500}));
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(libelle_sans_temps(), "Déplacer un point d'interpolation");
}

TEST_F(OutilFlecheGlisser, BandAndCircleSelectWhatLiesWhollyInside) {
  // Three squares of 600 twips: at (1500, 1500), (3000, 1500) and one
  // astride the band's right edge.
  Tforme_dessin* a = rectangle(1500, 1500, 600, 600);
  Tforme_dessin* b = rectangle(3000, 1500, 600, 600);
  Tforme_dessin* c = rectangle(4200, 1500, 600, 600);
  calque()->vide_selection();
  struct Cas {
    const char* quoi;
    WPARAM touches;
    TPoint depart, fin;  // pixels
    std::vector<TForme*> choisis;
  };
  const Cas cas[] = {
      // The band from (1350, 1350) to (4350, 2250) twips holds a and b.
      {"Ctrl: band", kCtrl, {90, 90}, {290, 150}, {a, b}},
      // The circle about (1800, 1800) through (2700, 1800): a's corners are
      // 424 twips away, b's at least 1212.
      {"Shift+Ctrl: circle", kCtrl | kMaj, {120, 120}, {180, 120}, {a}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    calque()->vide_selection();
    fleche->depla = TSur_rien;
    souris(&TDisque_window_base::WMLBUTTONDOWN, k.depart.x, k.depart.y, k.touches | kGauche);
    souris(&TDisque_window_base::WMMousemove, (k.depart.x + k.fin.x) / 2, (k.depart.y + k.fin.y) / 2,
           k.touches | kGauche);
    souris(&TDisque_window_base::WMMousemove, k.fin.x, k.fin.y, k.touches | kGauche);
    souris(&TDisque_window_base::WMLBUTTONUP, k.fin.x, k.fin.y, k.touches);
    std::vector<TForme*> choisis;
    for (std::int32_t i = calque()->count_sel() - 1; i >= 0; --i) choisis.push_back(calque()->formindex(i));
    EXPECT_EQ(choisis, k.choisis);
  }
  (void)c;
}

TEST_F(OutilFlecheGlisser, TheParallelMarkerAddsAParallelLine) {
  Tforme_dessin* f = chemin({{1500, 3000}, {4500, 3000}});
  calque()->vide_selection();
  // The hover left the tool on the parallel marker, a third along the segment.
  fleche->depla = TSur_deplacement_parralelle;
  fleche->wforme_magic_plot = f;
  fleche->parra_point = TPoint{2500, 3000};
  const std::int32_t pas = pas_d_annulation();
  souris(&TDisque_window_base::WMLBUTTONDOWN, 166, 200, kGauche);
  souris(&TDisque_window_base::WMMousemove, 166, 190, kGauche);
  souris(&TDisque_window_base::WMMousemove, 166, 180, kGauche);
  souris(&TDisque_window_base::WMLBUTTONUP, 166, 180, 0);
  ASSERT_EQ(calque()->count(), 2);
  Tforme_dessin* l = derniere();
  ASSERT_NE(l, nullptr);
  // The copy lies under the pointer at the marker's place along it.
  EXPECT_EQ(noeuds(l), (std::vector<TPoint>{{1490, 2700}, {4490, 2700}}));
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(libelle_sans_temps(), "La ligne");
  EXPECT_EQ(calque()->last_selection(), l);
}

// ---- dimensions ----------------------------------------------------------------------

class OutilFlecheCotes : public OutilFlecheGlisser {
 protected:
  // The tool as the hover leaves it over the dot of `f`'s segment i-1..i.
  void sur_la_pastille(Tforme_dessin* f, TKind_of_Cotation genre, T2DPOINT debut, T2DPOINT fin, std::int32_t i) {
    fleche->depla = TSur_cotation;
    fleche->Kind_of_Cotation = genre;
    fleche->cot_debut_segment = debut;
    fleche->cot_fin_segment = fin;
    fleche->cot_centre_segment = T2DPOINT{(debut.x + fin.x) / 2, (debut.y + fin.y) / 2};
    fleche->with_une_forme_pour_cotation_des_pastilles_jaunes = f;
    fleche->index_sur_la_pastille_jaune_precedante = i - 1;
    fleche->index_sur_la_pastille_jaune = i;
  }
  // Press and drag without the hover (which would look for the dot again).
  void tirer(TPoint a, std::vector<TPoint> points, WPARAM touches = 0) {
    souris(&TDisque_window_base::WMLBUTTONDOWN, a.x, a.y, touches | kGauche);
    for (const TPoint& p : points) souris(&TDisque_window_base::WMMousemove, p.x, p.y, touches | kGauche);
    souris(&TDisque_window_base::WMLBUTTONUP, points.back().x, points.back().y, touches);
  }
  static std::vector<std::string> textes(Tforme_dessin* f) {
    std::vector<std::string> r;
    if (f->listtabpt == nullptr) return r;
    for (std::int32_t i = 0; i < f->listtabpt->count(); ++i)
      if (auto* t = dynamic_cast<o_cote_pt*>(f->listtabpt->at(i))) r.push_back(t->texte);
    return r;
  }
};

TEST_F(OutilFlecheCotes, SegmentDimensionsAreParallelAndShortOnesHaveTheirArrowsOutside) {
  RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 4);
  struct Cas {
    std::int32_t longueur;  // twips
    bool inverse;
  };
  for (const Cas& c : {Cas{900, true}, Cas{3000, false}}) {
    SCOPED_TRACE(c.longueur);
    calque()->vide_selection();
    calque()->FreeAll();
    Tforme_dessin* f = chemin({{1500, 3000}, {1500 + c.longueur, 3000}});
    sur_la_pastille(f, KOC_Segment, {1500, 3000}, {1500 + c.longueur, 3000}, 1);
    const std::int32_t pas = pas_d_annulation();
    const int milieu = (1500 + c.longueur / 2) / 15;
    tirer({milieu, 200}, {{milieu, 190}, {milieu, 180}});
    ASSERT_EQ(calque()->count(), 2);
    Tforme_dessin* d = derniere();
    ASSERT_NE(d, nullptr);
    const auto n = noeuds(d);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0], (TPoint{1500, 2700}));
    EXPECT_EQ(n[1], (TPoint{1500 + c.longueur, 2700}));
    EXPECT_EQ(d->cotation.bool_check_inverse != 0, c.inverse);
    EXPECT_EQ(d->cotation.debut, 1);
    EXPECT_EQ(d->cotation.cota_taille, c.longueur / 10);
    EXPECT_EQ(pas_d_annulation(), pas + 1);
    EXPECT_EQ(libelle_sans_temps(), "La cotation");
    EXPECT_EQ(calque()->last_selection(), d);
  }
}

TEST_F(OutilFlecheCotes, CircleDiametersSnapInsideAndGetALeaderOutside) {
  RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 4);
  // A circle of centre (3000, 3000) and radius 1500: the dot's two points
  // are the ends of a horizontal diameter.
  auto* cercle = new Tforme_dessin(3000, 3000);
  cercle->Get_elements()->add_cercle(1500);
  cercle->calcul();
  Inserer_dans_le_dessin(dessin(), cercle);
  struct Cas {
    const char* quoi;
    TPoint pointeur;  // pixels
    WPARAM touches;
    double degres;  // the diameter's direction, modulo 180
    bool meneur;
  };
  const Cas cas[] = {
      // From the pointer to the centre: 170.5 degrees; 15-degree steps
      // give 165, 5-degree steps 170.
      {"Ctrl inside", {200 + 60, 200 + 10}, kCtrl, 165, false},
      {"Shift inside", {200 + 60, 200 + 10}, kMaj, 170, false},
      {"straight above, outside", {200, 50}, 0, 90, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    while (calque()->count() > 1) calque()->atfree(calque()->count() - 1);
    sur_la_pastille(cercle, KOC_cercle, {1500, 3000}, {4500, 3000}, 1);
    tirer({200, 200}, {c.pointeur}, c.touches);
    const std::int32_t nouveaux = calque()->count() - 1;
    ASSERT_EQ(nouveaux, c.meneur ? 2 : 1);
    auto* d = dynamic_cast<Tforme_dessin*>(calque()->at(1));
    ASSERT_NE(d, nullptr);
    const auto n = noeuds(d);
    ASSERT_EQ(n.size(), 2u);
    double a = std::atan2(-(n[1].y - n[0].y), n[1].x - n[0].x) * 180 / M_PI;
    a = std::fmod(a + 360, 180);
    EXPECT_NEAR(a, c.degres, 0.1);
    EXPECT_NEAR(std::hypot(n[1].x - n[0].x, n[1].y - n[0].y), 3000, 2);
    if (c.meneur) {
      auto* m = dynamic_cast<Tforme_dessin*>(calque()->at(2));
      ASSERT_NE(m, nullptr);
      const auto t = textes(m);
      ASSERT_FALSE(t.empty());
      EXPECT_EQ(t[0], "Ø=52.90 mm") << "3000 twips are 529 tenths of a millimetre";
    } else {
      for (const std::string& t : textes(d)) EXPECT_EQ(t.rfind("Ø=", 0), 0u) << t;
    }
  }
}

// A diameter with its leader is one "La cotation" step: Annuler takes both
// away, Refaire gives both back.
TEST_F(OutilFlecheCotes, ADimensionAndItsLeaderAreUndoneAndRedoneTogether) {
  RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 4);
  auto* cercle = new Tforme_dessin(3000, 3000);
  cercle->Get_elements()->add_cercle(1500);
  cercle->calcul();
  Inserer_dans_le_dessin(dessin(), cercle);
  dessin()->Annul_String("avant");
  const std::int32_t pas = pas_d_annulation();
  sur_la_pastille(cercle, KOC_cercle, {1500, 3000}, {4500, 3000}, 1);
  tirer({200, 200}, {{200, 50}});
  ASSERT_EQ(calque()->count(), 3);  // the circle, the diameter, the leader
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(libelle_sans_temps(), "La cotation");
  SendMessageA(hwnd(), WM_COMMAND, 133, 0);  // Annuler
  ASSERT_EQ(calque()->count(), 1);
  SendMessageA(hwnd(), WM_COMMAND, 134, 0);  // Refaire
  ASSERT_EQ(calque()->count(), 3);
  auto* meneur = dynamic_cast<Tforme_dessin*>(calque()->at(2));
  ASSERT_NE(meneur, nullptr);
  const auto n = noeuds(meneur);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[1], (TPoint{3000, 750}));  // the leader ends at the pointer, 200, 50 pixels
  EXPECT_EQ(textes(meneur), std::vector<std::string>{"Ø=52.90 mm"});
}

// The leader of a circle measured from outside has no end mark: its
// measured value comes back from a save in either form and a reopen, and
// stays through a recompute and a copy.
TEST_F(OutilFlecheCotes, TheLeaderKeepsItsMeasuredValueThroughASaveAndACopy) {
  RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 4);
  auto* cercle = new Tforme_dessin(3000, 3000);
  cercle->Get_elements()->add_cercle(1500);
  cercle->calcul();
  Inserer_dans_le_dessin(dessin(), cercle);
  sur_la_pastille(cercle, KOC_cercle, {1500, 3000}, {4500, 3000}, 1);
  tirer({200, 200}, {{200, 50}});
  ASSERT_EQ(calque()->count(), 3);
  const std::vector<std::string> valeur{"Ø=52.90 mm"};
  auto* meneur = dynamic_cast<Tforme_dessin*>(calque()->at(2));
  ASSERT_NE(meneur, nullptr);
  ASSERT_EQ(textes(meneur), valeur);
  meneur->calcul();
  EXPECT_EQ(textes(meneur), valeur) << "recomputed";
  std::unique_ptr<node> copie(meneur->Clone());
  EXPECT_EQ(textes(dynamic_cast<Tforme_dessin*>(copie.get())), valeur) << "copied";
  const test_support::TempFolder dossier{"meneur"};
  for (const std::string extension : {".ato", ".bio"})
    ASSERT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(dossier.path() + "/cote" + extension), false,
                                            false, false, false));
  for (const std::string extension : {".ato", ".bio"}) {
    SCOPED_TRACE(extension);
    const std::string chemin = dossier.path() + "/cote" + extension;
    calque()->vide_selection();
    calque()->FreeAll();
    ASSERT_TRUE(Lecture_du_fichier(*fenetre, chemin, Tsans_ajouter_aux_xfile, false));
    ASSERT_EQ(calque()->count(), 3);
    auto* lu = dynamic_cast<Tforme_dessin*>(calque()->at(2));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(noeuds(lu).size(), 2u);
    EXPECT_EQ(lu->cotation.debut, 0);
    EXPECT_EQ(textes(lu), valeur);
    // The diameter keeps its end marks and, the leader saying its value, no text.
    auto* d = dynamic_cast<Tforme_dessin*>(calque()->at(1));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->cotation.debut, 1);
    EXPECT_TRUE(textes(d).empty());
  }
}

// A diameter drawn inside its circle says "Ø=" before its length, which its
// recompute measures again: the prefix stays through a recompute, a copy,
// Annuler and Refaire, and a save in either form and a reopen; a dimension
// without it comes back without it.
TEST_F(OutilFlecheCotes, AnInsideDiameterKeepsItsPrefix) {
  RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 4);
  auto* cercle = new Tforme_dessin(3000, 3000);
  cercle->Get_elements()->add_cercle(1500);
  cercle->calcul();
  Inserer_dans_le_dessin(dessin(), cercle);
  dessin()->Annul_String("avant");
  sur_la_pastille(cercle, KOC_cercle, {1500, 3000}, {4500, 3000}, 1);
  tirer({200, 200}, {{260, 210}}, kCtrl);
  ASSERT_EQ(calque()->count(), 2);
  auto diametre = [&] { return dynamic_cast<Tforme_dessin*>(calque()->at(1)); };
  ASSERT_NE(diametre(), nullptr);
  const std::vector<std::string> valeur = textes(diametre());
  ASSERT_FALSE(valeur.empty());
  for (const std::string& t : valeur) ASSERT_EQ(t.rfind("Ø=", 0), 0u) << t;
  diametre()->calcul();
  EXPECT_EQ(textes(diametre()), valeur) << "recomputed";
  std::unique_ptr<node> copie(diametre()->Clone());
  EXPECT_EQ(textes(dynamic_cast<Tforme_dessin*>(copie.get())), valeur) << "copied";
  SendMessageA(hwnd(), WM_COMMAND, 133, 0);  // Annuler
  ASSERT_EQ(calque()->count(), 1);
  SendMessageA(hwnd(), WM_COMMAND, 134, 0);  // Refaire
  ASSERT_EQ(calque()->count(), 2);
  EXPECT_EQ(textes(diametre()), valeur) << "redone";
  // Half as long, measured again with its prefix.
  TestNode* fin = diametre()->elements->noeud(1);
  fin->x /= 2;
  fin->y /= 2;
  diametre()->calcul();
  const std::vector<std::string> moitie = textes(diametre());
  ASSERT_FALSE(moitie.empty());
  EXPECT_EQ(moitie[0].rfind("Ø=", 0), 0u) << moitie[0];
  EXPECT_NE(moitie, valeur);
  fin->x *= 2;
  fin->y *= 2;
  diametre()->calcul();
  // A segment dimension beside it, without a prefix.
  Tforme_dessin* f = chemin({{1500, 6000}, {4500, 6000}});
  sur_la_pastille(f, KOC_Segment, {1500, 6000}, {4500, 6000}, 1);
  tirer({200, 380}, {{200, 370}, {200, 360}});
  ASSERT_EQ(calque()->count(), 4);
  auto* segment = dynamic_cast<Tforme_dessin*>(calque()->at(3));
  ASSERT_NE(segment, nullptr);
  const std::vector<std::string> longueur = textes(segment);
  ASSERT_FALSE(longueur.empty());
  EXPECT_NE(longueur[0].rfind("Ø=", 0), 0u) << longueur[0];
  const test_support::TempFolder dossier{"diametre"};
  for (const std::string extension : {".ato", ".bio"})
    ASSERT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(dossier.path() + "/cote" + extension), false,
                                            false, false, false));
  for (const std::string extension : {".ato", ".bio"}) {
    SCOPED_TRACE(extension);
    calque()->vide_selection();
    calque()->FreeAll();
    ASSERT_TRUE(Lecture_du_fichier(*fenetre, dossier.path() + "/cote" + extension, Tsans_ajouter_aux_xfile, false));
    ASSERT_EQ(calque()->count(), 4);
    // The binary form carries no unit name (the reader gives its own): the
    // texts are compared up to the number.
    auto sans_unite = [&](std::vector<std::string> t) {
      if (extension == ".bio")
        for (std::string& k : t) k = k.substr(0, k.rfind(' '));
      return t;
    };
    ASSERT_NE(diametre(), nullptr);
    EXPECT_EQ(sans_unite(textes(diametre())), sans_unite(valeur));
    auto* s = dynamic_cast<Tforme_dessin*>(calque()->at(3));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sans_unite(textes(s)), sans_unite(longueur));
  }
}

// A side of 3750 twips (66.1 mm) measured in every display unit at three
// zooms: the label says the length in the unit, whatever the zoom, except
// in pixels, which are the screen's.
TEST_F(OutilFlecheCotes, LabelsSayTheLengthInEveryUnitAtEveryZoom) {
  RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 4);
  struct Cas {
    t_coordonne unite;
    const char* attendu;  // "%d": the pixels at the zoom
  };
  const Cas cas[] = {
      {TCorrd_Centimetre, "6.61 Cm"}, {TCorrd_Metre, "0.066 M"},   {TCorrd_Pouce, "2.60 Pouce"},
      {TCorrd_pixel, "%d Pixel alpha=0°"}, {TCorrd_Twips, "3750 Twips alpha=0°"}, {TCorrd_Pourcent, "6.61 Cm"},
  };
  for (const double zoom : {0.4, 1.0, 2.5}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::to_string(zoom) + " " + std::to_string(int(c.unite)));
      unite_affichage = c.unite;
      fenetre->wmsg.zoom_coef = zoom;
      calque()->vide_selection();
      calque()->FreeAll();
      Tforme_dessin* f = chemin({{1500, 3000}, {5250, 3000}});
      sur_la_pastille(f, KOC_Segment, {1500, 3000}, {5250, 3000}, 1);
      // The pointer 300 twips above the segment's middle, in pixels of this zoom.
      const int x = int(std::lround(3375 * zoom / 15)), y = int(std::lround(2700 * zoom / 15));
      tirer({x, y + 2}, {{x, y + 1}, {x, y}});
      ASSERT_EQ(calque()->count(), 2);
      const auto t = textes(derniere());
      ASSERT_EQ(t.size(), 1u);
      char attendu[64];
      std::snprintf(attendu, sizeof attendu, c.attendu, int(std::lround(250 * zoom)));
      EXPECT_EQ(t[0], attendu);
    }
  }
}

TEST_F(OutilFlecheCotes, TheBindingAnswerIsRemembered) {
  struct Cas {
    std::int32_t avant;
    std::optional<int> bouton;  // the answer given when asked
    std::int32_t apres;
    bool lie;
  };
  const Cas cas[] = {
      {0, 1, 6, true},            // "Oui": bound, asked again next time
      {6, 2, 7, false},           // "Non"
      {7, 3, 3, true},            // "Oui, toujours"
      {3, std::nullopt, 3, true},  // not asked
      {0, 4, 4, false},           // "Non, jamais"
      {4, std::nullopt, 4, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.avant);
    calque()->vide_selection();
    calque()->FreeAll();
    auto* fenetre_d = dynamic_cast<TDisque_window*>(fenetre.get());
    ASSERT_NE(fenetre_d, nullptr);
    delete fenetre_d->ma_collection_regle;
    fenetre_d->ma_collection_regle = new Tcol_rules();
    RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, c.avant);
    Tforme_dessin* f = chemin({{1500, 3000}, {4500, 3000}});
    sur_la_pastille(f, KOC_Segment, {1500, 3000}, {4500, 3000}, 1);
    if (c.bouton) platform::script_answer(platform::ScriptedAnswer::button(*c.bouton));
    platform::clear_modal_failures();
    tirer({200, 200}, {{200, 180}});
    EXPECT_TRUE(platform::modal_failures().empty()) << "asked when it should not have been";
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "not asked when it should have been";
    EXPECT_EQ(Association_des_cotations(), c.apres);
    EXPECT_EQ(fenetre_d->ma_collection_regle->count(), c.lie ? 2 : 0);
  }
}

TEST_F(OutilFlecheCotes, AQuarterDimensionNeverAsksNorBinds) {
  RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 3);
  Tforme_dessin* f = chemin({{1500, 3000}, {4500, 3000}});
  sur_la_pastille(f, KOC_QUART_NE, {1500, 3000}, {4500, 1500}, 1);
  tirer({200, 200}, {{200, 150}});
  EXPECT_EQ(Association_des_cotations(), 7);
  EXPECT_TRUE(platform::modal_failures().empty());
  auto* fenetre_d = dynamic_cast<TDisque_window*>(fenetre.get());
  EXPECT_TRUE(fenetre_d->ma_collection_regle == nullptr || fenetre_d->ma_collection_regle->count() == 0);
}

// A segment measured and bound (the answer "Oui, toujours" remembered),
// then the end node of the segment dragged: the dimension's ends keep their
// distance to the measured nodes, before and after a text round trip.
TEST_F(OutilFlecheCotes, ABoundDimensionFollowsItsShape) {
  RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 3);
  for (bool relu : {false, true}) {
    SCOPED_TRACE(relu ? "after a .ato round trip" : "as drawn");
    calque()->vide_selection();
    calque()->FreeAll();
    delete fenetre->ma_collection_regle;
    fenetre->ma_collection_regle = new Tcol_rules();
    Tforme_dessin* f = chemin({{1500, 3000}, {4500, 3000}});
    sur_la_pastille(f, KOC_Segment, {1500, 3000}, {4500, 3000}, 1);
    tirer({200, 200}, {{200, 190}, {200, 180}});
    ASSERT_EQ(calque()->count(), 2);
    ASSERT_EQ(fenetre->ma_collection_regle->count(), 2);
    if (relu) {
      test_support::TempFolder dossier{"cote_liee"};
      const std::string chemin = dossier.path() + "/liee.ato";
      TArguments_export_ato a = fenetre->Arguments_d_ecriture(chemin);
      a.regles = fenetre->ma_collection_regle;
      ecriture_binaire = false;
      ASSERT_TRUE(Enregistrer_dans_un_fichier(*dessin(), chemin, a));
      ecriture_binaire = true;
      ASSERT_TRUE(Lecture_du_fichier(*fenetre, chemin, Tsans_ajouter_aux_xfile, false));
      ASSERT_EQ(calque()->count(), 2);
      ASSERT_NE(fenetre->ma_collection_regle, nullptr);
      ASSERT_EQ(fenetre->ma_collection_regle->count(), 2);
      f = dynamic_cast<Tforme_dessin*>(calque()->at(0));
      ASSERT_NE(f, nullptr);
    }
    auto* d = dynamic_cast<Tforme_dessin*>(calque()->at(1));
    ASSERT_NE(d, nullptr);
    const auto cote_avant = noeuds(d);
    ASSERT_EQ(cote_avant.size(), 2u);
    EXPECT_EQ(cote_avant[1], (TPoint{4500, 2700}));
    // Drag the segment's end node from (4500, 3000) down to (4500, 3600).
    selectionner(f);
    fleche->depla = TSur_rien;
    glisser({300, 200}, {{300, 220}, {300, 240}});
    const auto mesure = noeuds(f);
    ASSERT_EQ(mesure[1], (TPoint{4500, 3600}));
    const auto cote = noeuds(d);
    EXPECT_NE(cote[1], cote_avant[1]) << "the dimension's end followed";
    EXPECT_NEAR(std::hypot(cote[1].x - mesure[1].x, cote[1].y - mesure[1].y), 300, 3);
    EXPECT_NEAR(std::hypot(cote[0].x - mesure[0].x, cote[0].y - mesure[0].y), 300, 3);
  }
}

}  // namespace
