// The drawing window's second command stage: undo and redo, the selection
// commands, the zoom commands with the scroll keeper, the guide messages.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "disque_window_fixture.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "model/wformes2.h"
#include "model/panel_annuler_state.h"
#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "foundation/trec_pref.h"
#include "platform/vcl/streams.h"  // TMemoryStream
#include "view/disque_window_etage.h"
#include "view/disque_window_ouvrir.h"  // kZoom_maximum

namespace {

class SecondEtage : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
  }
  void TearDown() override {
    FenetreTest::TearDown();
  }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque_actif(); }
  std::vector<std::int32_t> selection() {
    std::vector<std::int32_t> s;
    for (std::int32_t k = 0; k < calque()->count_sel(); ++k) s.push_back(calque()->col_select->At(k)->pos);
    return s;
  }
  void trois_carres() {
    for (int i = 0; i < 3; ++i) calque()->metalist::insert(document::carre(1000 * i, 0, 500));
  }
};

TEST_F(SecondEtage, UndoAndRedoGiveBackEachStepsBytes) {
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  plan->Annul_Action_avec_une_chaine("un", TK_Pas_d_indication_du_temps);
  plan->Get_calque_actif();
  plan->index_actif = 1;
  plan->Get_calque_actif();  // a second layer, active
  plan->Annul_Action_avec_une_chaine("deux", TK_Pas_d_indication_du_temps);
  ASSERT_EQ(plan->annuler_liste->count(), 2);
  auto octets = [](Tannuler_object* o) { return o->Texte(); };
  const std::string un = octets(plan->annuler_liste->at(0));
  const std::string deux = octets(plan->annuler_liste->at(1));
  // What the drawing on screen writes now as a step, without recording it
  // (a step recorded after an undo would drop the undone one).
  auto maintenant = [&](const char*) {
    TMemoryStream s;
    bool erreur = false;
    fenetre->wmsg.col_dessin->Ecrire_un_pas_d_annulation(&s, erreur, Disque_window_handle());
    EXPECT_FALSE(erreur);
    return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
  };
  commande(kCmdAnnuler);
  EXPECT_EQ(fenetre->wmsg.col_dessin->annuler_liste->current_position, 0);
  EXPECT_EQ(fenetre->wmsg.col_dessin->compte_tout_les_plans(), 1);
  EXPECT_EQ(maintenant("un"), un);
  commande(kCmdRefaire);
  EXPECT_EQ(fenetre->wmsg.col_dessin->annuler_liste->current_position, 1);
  EXPECT_EQ(fenetre->wmsg.col_dessin->compte_tout_les_plans(), 2);
  EXPECT_EQ(fenetre->wmsg.col_dessin->index_actif, 1);
  EXPECT_EQ(maintenant("deux"), deux);
  // Past either end nothing moves.
  commande(kCmdRefaire);
  EXPECT_EQ(fenetre->wmsg.col_dessin->annuler_liste->current_position, 1);
}

// A new action after an undo drops the undone steps: the next undo goes
// back to before the new action, never to the work undone.
TEST_F(SecondEtage, ANewActionAfterAnUndoDropsTheUndoneSteps) {
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  auto& l = *plan->annuler_liste;
  plan->Annul_Action_avec_une_chaine("vide", TK_Pas_d_indication_du_temps);
  plan->Get_calque_actif()->metalist::insert(document::carre(0, 0, 1000));
  plan->Annul_Action_avec_une_chaine("rectangle", TK_Pas_d_indication_du_temps);
  const std::int32_t avant = l.count();
  commande(kCmdAnnuler);
  ASSERT_EQ(plan->calque_actif()->count(), 0);
  plan->calque_actif()->metalist::insert(document::carre(2000, 0, 500));
  plan->Annul_Action_avec_une_chaine("ligne", TK_Pas_d_indication_du_temps);
  EXPECT_EQ(l.count(), avant);  // "rectangle" gone, "ligne" in its place
  EXPECT_EQ(l.current_position, l.count() - 1);
  commande(kCmdAnnuler);
  EXPECT_EQ(plan->calque_actif()->count(), 0) << "the undone rectangle came back";
  commande(kCmdRefaire);
  ASSERT_EQ(plan->calque_actif()->count(), 1);
  EXPECT_GT(plan->calque_actif()->forme(0)->rect.left, 1000);  // the later square
  // At the last step a new action only appends.
  plan->Annul_Action_avec_une_chaine("encore", TK_Pas_d_indication_du_temps);
  EXPECT_EQ(l.count(), avant + 1);
}

// A recorded step follows a change: the drawing is marked modified, with
// or without the copy's time shown (a reading marks it clean afterwards).
TEST_F(SecondEtage, RecordingAStepMarksTheDrawingModified) {
  for (TKA_Afficher_le_temps temps : {TK_Afficher_le_temps, TK_Pas_d_indication_du_temps}) {
    fenetre->ReSet_dirty();
    fenetre->wmsg.col_dessin->Annul_Action_avec_une_chaine("un", temps);
    EXPECT_TRUE(fenetre->Is_Dirty) << temps;
  }
}

TEST_F(SecondEtage, SelectionCommands) {
  trois_carres();
  commande(kCmdToutSelectionner);
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{2, 1, 0}));
  // Everything selected already: nothing changes, the drawing stays clean.
  fenetre->ReSet_dirty();
  commande(kCmdToutSelectionner);
  EXPECT_FALSE(fenetre->Is_Dirty);
  calque()->vide_selection();
  calque()->sel_ins_ab(1, 1);
  commande(kCmdInverserLaSelection);
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{2, 0}));
  calque()->vide_selection();
  commande(kCmdElementSuivant);  // nothing selected: the first
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{0}));
  commande(kCmdElementSuivant);
  commande(kCmdElementSuivant);
  commande(kCmdElementSuivant);  // wraps round
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{0}));
  commande(kCmdElementPrecedent);
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{2}));
  commande(229);
  EXPECT_EQ(calque()->count(), 2);
  EXPECT_EQ(calque()->count_sel(), 0);
  commande(229);  // nothing selected: nothing deleted
  EXPECT_EQ(calque()->count(), 2);
}

// The known-action panel posts these four: each puts the selection edge to
// edge or at even gaps, records its own step and beeps on too small a
// selection.
TEST_F(SecondEtage, EdgeToEdgeAndEvenGapCommands) {
  auto dernier_pas = [&] {
    auto& l = *fenetre->wmsg.col_dessin->annuler_liste;
    return l.count() == 0 ? std::string() : l.at(l.count() - 1)->ce_nom_de_l_element_annuler;
  };
  // The gaps between consecutive squares along x (or y), left to right.
  auto ecarts = [&](bool vertical) {
    std::vector<std::int32_t> v;
    for (std::int32_t i = 1; i < calque()->count(); ++i) {
      const TRect &a = calque()->forme(i - 1)->rect, &b = calque()->forme(i)->rect;
      v.push_back(vertical ? b.top - a.bottom : b.left - a.right);
    }
    return v;
  };
  struct Cas {
    std::int32_t commande;
    std::int32_t selection;  // how many of the three squares, from the first
    bool vertical;
    bool fait;
    const char* pas;  // the step's label, or "" for none
  };
  for (const Cas& c : {Cas{1219, 3, false, true, "Accoler"}, Cas{1220, 3, true, true, "Accoler"},
                       Cas{1219, 1, false, false, ""}, Cas{1216, 3, false, true, "La r\u00e9partition"},
                       Cas{1215, 3, true, true, "La r\u00e9partition"}, Cas{1216, 2, false, false, ""}}) {
    calque()->metalist::FreeAll();
    calque()->vide_selection();
    fenetre->wmsg.col_dessin->annuler_liste->FreeAll();
    // Three squares on a diagonal, with uneven gaps.
    for (std::int32_t p : {0, 1000, 3000}) calque()->metalist::insert(document::carre(p, p, 500));
    fenetre->wmsg.col_dessin->Annul_Action_avec_une_chaine("carres", TK_Pas_d_indication_du_temps);
    const std::vector<std::int32_t> avant = ecarts(c.vertical);
    calque()->sel_ins_ab(0, c.selection - 1);
    commande(c.commande);
    const std::vector<std::int32_t> apres = ecarts(c.vertical);
    const std::string quoi = std::to_string(c.commande) + " on " + std::to_string(c.selection);
    if (!c.fait)
      EXPECT_EQ(apres, avant) << quoi;
    else if (c.commande >= 1219)
      EXPECT_EQ(apres, (std::vector<std::int32_t>{0, 0})) << quoi;
    else
      EXPECT_EQ(apres[0], apres[1]) << quoi;
    // The step's label follows the time it was recorded at.
    const std::string pas = dernier_pas();
    if (*c.pas == '\0')
      EXPECT_TRUE(pas.ends_with(" carres")) << quoi << ": " << pas;  // no step of its own
    else
      EXPECT_TRUE(pas.ends_with(std::string(" ") + c.pas)) << quoi << ": " << pas;
    if (!c.fait) continue;
    // The step holds the moved drawing: undo gives the gaps before, redo
    // the gaps after.
    commande(kCmdAnnuler);
    EXPECT_EQ(ecarts(c.vertical), avant) << quoi << " undone";
    commande(kCmdRefaire);
    EXPECT_EQ(ecarts(c.vertical), apres) << quoi << " redone";
  }
}

TEST_F(SecondEtage, VisibilityCommands) {
  trois_carres();
  auto visibles = [&] {
    std::vector<bool> v;
    for (std::int32_t i = 0; i < 3; ++i) v.push_back(static_cast<TForme*>(calque()->at(i))->visible);
    return v;
  };
  calque()->sel_ins_ab(1, 1);
  commande(kCmdInvisiblesSaufLaSelection);
  EXPECT_EQ(visibles(), (std::vector<bool>{false, true, false}));
  calque()->vide_selection();
  calque()->sel_ins_ab(2, 2);
  commande(kCmdVisible);
  EXPECT_EQ(visibles(), (std::vector<bool>{false, true, true}));
  commande(kCmdToutVisible);
  EXPECT_EQ(visibles(), (std::vector<bool>{true, true, true}));
}

TEST_F(SecondEtage, SendToLayerAndMakeLayerActive) {
  trois_carres();
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  plan->index_actif = 1;
  plan->Get_calque_actif();
  plan->index_actif = 0;
  calque()->sel_ins_ab(0, 1);
  commande(kCmdVersLeCalque + 1);
  EXPECT_EQ(plan->index_actif, 1);
  EXPECT_EQ(plan->calque(0)->count(), 1);
  EXPECT_EQ(plan->calque(1)->count(), 2);
  EXPECT_EQ(plan->calque(1)->count_sel(), 2);
  commande(kCmdCalqueActif + 0);
  EXPECT_EQ(plan->index_actif, 0);
  commande(kCmdCalqueActif + 7);  // no such layer
  EXPECT_EQ(plan->index_actif, 0);
}

TEST_F(SecondEtage, ZoomCommands) {
  fenetre->wmsg.zoom_coef = 0.4;
  commande(kCmdAffichage100);
  EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, 1.0);
  EXPECT_EQ(fenetre->wmsg.origine.x, 0);
  commande(kCmdZoomAvant);
  const double avant = fenetre->wmsg.zoom_coef;
  EXPECT_GT(avant, 1.0);
  commande(kCmdZoomArriere);
  EXPECT_LT(fenetre->wmsg.zoom_coef, avant);
  commande(kCmdAffichage100);
  commande(kCmdZoomAvantOutil);
  EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, avant);  // 301 is the same step as 9601
  fenetre->wmsg.zoom_coef = kZoom_maximum;
  commande(kCmdZoomAvant);  // at the bound nothing changes
  EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, kZoom_maximum);
}

TEST_F(SecondEtage, ScrollKeeperKeepsTheRelativePosition) {
  struct Cas {
    std::int32_t pos, max, nouveau_max, attendu;
  };
  const Cas cas[] = {{50, 100, 301, 151}, {0, 100, 300, 0}, {10, 0, 300, 0}, {-33, 100, 50, -17}};
  for (const Cas& c : cas) {
    Tascenseur avant{0, c.max, 10, c.pos}, apres{0, c.nouveau_max, 10, 0};
    EXPECT_EQ(Position_gardee(avant, apres), c.attendu) << c.pos << "/" << c.max;
  }
}

TEST_F(SecondEtage, GuideMessages) {
  const std::int32_t v0 = fenetre->wmsg.colec_guide_verticale->count();
  const std::int32_t h0 = fenetre->wmsg.colec_guide_horizontale->count();
  TPoint p{1200, 3400};
  TMessage m;
  m.WParam = 2;
  m.LParam = LPARAM(&p);
  fenetre->wmcreate_guide(m);  // both
  EXPECT_EQ(fenetre->wmsg.colec_guide_verticale->count(), v0 + 1);
  EXPECT_EQ(fenetre->wmsg.colec_guide_horizontale->count(), h0 + 1);
  auto* g = static_cast<T_Guide_couleur*>(fenetre->wmsg.colec_guide_verticale->at(v0));
  EXPECT_EQ(g->pos, 1200);
  p = TPoint{5000, 6000};
  m.WParam = 4;  // horizontal only
  fenetre->wmcreate_guide(m);
  EXPECT_EQ(fenetre->wmsg.colec_guide_verticale->count(), v0 + 1);
  EXPECT_EQ(static_cast<T_Guide_couleur*>(fenetre->wmsg.colec_guide_horizontale->at(h0 + 1))->pos, 6000);
  m.WParam = 450;
  m.LParam = LPARAM(MAKELONG(100, 200));
  const std::int32_t a0 = fenetre->wmsg.colec_guide_anglulaire->count();
  fenetre->wmcreate_angle_guide(m);
  ASSERT_EQ(fenetre->wmsg.colec_guide_anglulaire->count(), a0 + 1);
  auto* a = static_cast<T_Angle_Guide*>(fenetre->wmsg.colec_guide_anglulaire->at(a0));
  EXPECT_EQ(a->x, 100);
  EXPECT_EQ(a->y, 200);
  EXPECT_NEAR(a->angle, M_PI / 4, 1e-12);
}

TEST_F(SecondEtage, StyleHandlers) {
  trois_carres();
  auto forme = [&](std::int32_t i) { return static_cast<TForme*>(calque()->at(i)); };
  calque()->sel_ins_ab(0, 1);
  const struct {
    std::int32_t id, style, second;
  } styles[] = {{570, 0, 0}, {571, 1, 0}, {572, 3, 0}, {573, 4, 0}, {574, 2, 0}, {755, 2, 2}, {756, 2, 1}};
  for (const auto& st : styles) {
    commande(st.id);
    EXPECT_EQ(forme(0)->style_line, st.style) << st.id;
    EXPECT_EQ(forme(1)->style_line, st.style) << st.id;
    EXPECT_EQ(forme(0)->second_Style_line, st.second) << st.id;
    EXPECT_EQ(forme(2)->style_line, 0) << "not selected";
  }
  // The width reaches the members of a group.
  auto* groupe = new tforme_groupe(0, 0, 3000, 3000);
  groupe->groupe->insert(document::carre(0, 0, 100));
  groupe->groupe->insert(document::carre(200, 0, 100));
  calque()->metalist::insert(groupe);
  calque()->vide_selection();
  calque()->sel_ins_ab(3, 3);
  fenetre->Set_ligne_epaisseur_precisement(60, false);
  EXPECT_EQ(groupe->membre(0)->epaisseur, 60);
  EXPECT_EQ(groupe->membre(1)->epaisseur, 60);
  EXPECT_EQ(forme(0)->epaisseur, 1);
  // Selection by fill colour, then by pen colour added.
  forme(1)->brush1.lbColor = RGB(1, 2, 3);
  forme(2)->couleur_pinceau = RGB(9, 9, 9);
  fenetre->Selection_couleur(RGB(1, 2, 3), false, false);
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{1}));
  fenetre->Selection_couleur(RGB(9, 9, 9), true, true);
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{2, 1}));
  fenetre->Apposer_un_contour(RGB(200, 0, 0));
  EXPECT_EQ(forme(1)->couleur_pinceau, RGB(200, 0, 0));
  EXPECT_EQ(forme(0)->couleur_pinceau, 0u);
}

}  // namespace
