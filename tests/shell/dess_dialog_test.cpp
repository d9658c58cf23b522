// The drawing attributes dialog over a real drawing window: Apply on the
// selection and the one undo step of its closing, the exclusions of its
// check boxes, the drawing modes, and its small controls (laser palette,
// width menu, stroke-width slider).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/dess_controles.h"
#include "dialogs/dess_dialog.h"
#include "dialogs/installer_les_dialogues.h"
#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"  // actualiser_les_dialogues
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/index_color.h"  // T_Col_point_couleur
#include "model/tforme_color.h"  // col_point_couleur_degrade
#include "model/tool_defaults.h"  // ppr
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "shell_fixture.h"
#include "view/disque_window.h"
#include "view/outils.h"  // Ttool_drawing
#include "dialogs/placement_commun.h"  // Fenetre_de_placement
#include "view/options_palette.h"  // kPaires_laser

namespace {

using shelltest::ShellTest;

class Dess : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    pref_ = trec_pref;
    rec_ = ppr.Rec_dess;
    // The border rosette is the program's shared stop list.
    if (col_point_couleur_degrade) rosette_.reset(col_point_couleur_degrade->clone());
    installer_les_dialogues();  // the program's start-up does it
    app_ = std::make_unique<TApp_zizire>();
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
    platform::run_until_idle();
  }
  void TearDown() override {
    platform::reset_window_manager();
    app_.reset();
    trec_pref = pref_;
    ppr.Rec_dess = rec_;
    if (rosette_) col_point_couleur_degrade = std::move(rosette_);
    ShellTest::TearDown();
  }
  TCalque* calque() { return MainWindow_calque_actif(); }
  // A rectangle in the active layer, selected when asked.
  TForme* rectangle(bool selectionne) {
    calque()->insert(shelltest::rectangle_plein(0, 0, 1000, 1000, 0xFFFFFF));
    const std::int32_t i = calque()->count() - 1;
    if (selectionne) calque()->addindex(i);
    return calque()->forme(i);
  }
  TDessDialog* ouvrir() {
    SendMessageA(Disque_window->hwindow, WM_COMMAND, 502, 0);
    platform::run_until_idle();
    return DessDialog;
  }
  static Tcheckbox* boite(TDessDialog* d, std::int32_t id) {
    for (int i = 0; i < d->childlist->Count(); ++i)
      if (auto* c = dynamic_cast<Tcheckbox*>(d->childlist->Items(i)); c != nullptr && c->identifiant == id) return c;
    return nullptr;
  }
  // A click on a check box: the framework flips it, then the dialog acts.
  static void cliquer(TDessDialog* d, std::int32_t id) {
    SendMessageA(GetDlgItem(d->hwindow, id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    platform::run_until_idle();
  }
  std::int32_t pas() { return Disque_window->wmsg.col_dessin->annuler_liste->count(); }
  std::string dernier_pas() {
    auto& l = *Disque_window->wmsg.col_dessin->annuler_liste;
    return l.at(l.count() - 1)->ce_nom_de_l_element_annuler;
  }
  std::unique_ptr<TApp_zizire> app_;
  PreferenceRecord pref_;
  Trec_dess rec_;
  std::unique_ptr<T_Col_point_couleur> rosette_;
};

TEST_F(Dess, NoSelectionDisablesApplyAndApplyChangesNothing) {
  TForme* f = rectangle(false);
  TDessDialog* d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d->hwindow, 1000)));
  d->P_epaisseur->Set_num_value(40, false, 0);
  EXPECT_FALSE(d->Appliquer());
  EXPECT_EQ(f->epaisseur, 1);
  const std::int32_t avant = pas();
  SendMessageA(d->hwindow, WM_COMMAND, 2, 0);
  platform::run_until_idle();
  EXPECT_EQ(DessDialog, nullptr);
  EXPECT_EQ(pas(), avant);  // closing without Apply records nothing
}

TEST_F(Dess, ClosingAfterApplyRecordsOneUndoStep) {
  TForme* f = rectangle(true);
  TDessDialog* d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d->hwindow, 1000)));
  d->P_epaisseur->Set_num_value(40, false, 0);
  SendMessageA(d->hwindow, WM_COMMAND, 1000, 0);
  SendMessageA(d->hwindow, WM_COMMAND, 1000, 0);
  platform::run_until_idle();
  EXPECT_EQ(ppr.Rec_dess.epaisseur, 40);
  EXPECT_NE(f->epaisseur, 1);
  const std::int32_t avant = pas();
  SendMessageA(d->hwindow, WM_COMMAND, 2, 0);
  platform::run_until_idle();
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_pas().find("Les attributs de dessin"), std::string::npos) << dernier_pas();
  EXPECT_EQ(DessDialog, nullptr);
  // The command opens it again, and again closes it.
  EXPECT_NE(ouvrir(), nullptr);
  EXPECT_EQ(ouvrir(), nullptr);
}

TEST_F(Dess, ProgressiveWidthTakesHalfTheStrokeAndExcludesTheBorder) {
  rectangle(true);
  TDessDialog* d = ouvrir();
  ASSERT_NE(d, nullptr);
  d->P_epaisseur->Set_num_value(25, false, 0);
  cliquer(d, 1103);  // border on
  ASSERT_TRUE(boite(d, 1103)->GetCheck());
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d->hwindow, 2011)));
  cliquer(d, 1004);  // progressive: border off, end width 25 / 2
  EXPECT_TRUE(boite(d, 1004)->GetCheck());
  EXPECT_FALSE(boite(d, 1103)->GetCheck());
  EXPECT_EQ(d->P_epaisseur_progressive->Get_num_value(), 12);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d->hwindow, 1001)));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d->hwindow, 2011)));
}

TEST_F(Dess, DrawingModesSetTheFlagTheirCaptionNames) {
  rectangle(true);
  TDessDialog* d = ouvrir();
  ASSERT_NE(d, nullptr);
  const struct {
    std::int32_t id;
    LongBool Trec_dess::*drapeau;
  } modes[] = {{1105, &Trec_dess::rb_or}, {1106, &Trec_dess::rb_and}, {1107, &Trec_dess::rb_xor},
               {1104, &Trec_dess::rb_copy}};
  for (const auto& m : modes) {
    cliquer(d, m.id);
    EXPECT_NE(ppr.Rec_dess.*m.drapeau, 0) << m.id;
    for (const auto& autre : modes)
      if (autre.id != m.id) EXPECT_EQ(ppr.Rec_dess.*autre.drapeau, 0) << m.id << " " << autre.id;
  }
}

TEST_F(Dess, NotApplicableClosingDisablesItsBox) {
  // Nothing selected: the record is shown as it is.
  ppr.Rec_dess.fermer = 2;
  TDessDialog* e = ouvrir();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(e->hwindow, 1115)));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(e->hwindow, 1004)));
}

TEST_F(Dess, LaserPaletteBandsAndWidthMenu) {
  TForme* f = rectangle(true);
  auto* p = new tw_laser_surgissante(Disque_window, false);
  platform::run_until_idle();
  RECT c;
  GetClientRect(p->hwindow, &c);
  EXPECT_EQ(p->Laser_sous(0), 1);
  EXPECT_EQ(p->Laser_sous(c.bottom - 1), 20);
  // Moving over the top band gives the selection laser 1: blue core, white edge.
  SendMessageA(p->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(50, 2));
  ASSERT_TRUE(f->cocarde_liste);
  ASSERT_EQ(f->cocarde_liste->Count(), 2);
  EXPECT_EQ(f->cocarde_liste->stop(0)->color, kPaires_laser[0].premiere);
  EXPECT_EQ(f->cocarde_liste->stop(1)->color, kPaires_laser[0].seconde);
  EXPECT_EQ(kPaires_laser[0].premiere, COLORREF(0xFF0000));
  EXPECT_EQ(kPaires_laser[0].seconde, COLORREF(0xFFFFFF));
  // Hovering "25 mm" gives a border of 1417 twips.
  SendMessageA(p->hwindow, WM_MENUSELECT, 125, 0);
  EXPECT_EQ(f->bordure, 1417);
  EXPECT_EQ(_10mm_to_log_pouce(250), 1417);
}

// The wheel over the laser palette goes on to the tool owner's neon button
// (the compact palette's laser button), and stays put without one.
TEST_F(Dess, TheWheelOverTheLaserPaletteGoesToTheNeonButton) {
  struct Neon : Twindow {
    Neon() : Twindow(nullptr, "neon", 0, 0, 10, 10, false, false, nullptr, -1) {}
    int molettes = 0;
    void WMMOUSEWHEEL(TMessage&) override { ++molettes; }
  };
  struct Proprietaire : Ttool_drawing {
    TWinbase* neon = nullptr;
    TWinbase* Get_neon_button() override { return neon; }
  };
  TDisque_window* w = Fenetre_de(Fenetre_de_placement());
  ASSERT_NE(w, nullptr);
  auto* neon = new Neon;  // freed with its window
  platform::run_until_idle();
  auto proprietaire = std::make_unique<Proprietaire>();
  proprietaire->neon = neon;
  std::unique_ptr<Ttool_drawing> avant = std::move(w->window_outils);
  w->window_outils = std::move(proprietaire);
  auto* p = new tw_laser_surgissante(Disque_window, false);
  platform::run_until_idle();
  SendMessageA(p->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(neon->molettes, 1);
  static_cast<Proprietaire*>(w->window_outils.get())->neon = nullptr;
  SendMessageA(p->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(neon->molettes, 1);
  w->window_outils = std::move(avant);
  DestroyWindow(p->hwindow);
  DestroyWindow(neon->hwindow);
}

TEST_F(Dess, PlusAndMoinsChangeTheLayoutAndStoreIt) {
  TDessDialog* d = ouvrir();
  ASSERT_NE(d, nullptr);
  RECT r;
  GetWindowRect(d->hwindow, &r);
  EXPECT_EQ(r.right - r.left, 335);
  SendMessageA(d->hwindow, WM_COMMAND, 1050, 0);
  GetWindowRect(d->hwindow, &r);
  EXPECT_EQ(r.right - r.left, 740);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher le grand dialogue dessin", -1), 1);
  char texte[16] = {0};
  GetWindowTextA(GetDlgItem(d->hwindow, 1050), texte, sizeof texte);
  EXPECT_STREQ(texte, "Moins");
  SendMessageA(d->hwindow, WM_COMMAND, 1050, 0);
  GetWindowRect(d->hwindow, &r);
  EXPECT_EQ(r.right - r.left, 335);
}

TEST_F(Dess, FollowsTheSelectionWhileOpen) {
  TForme* f = rectangle(true);
  f->epaisseur = f->epaisseur_went = 1440 * 3 / 254;  // 3 tenths of a millimetre, about
  TDessDialog* d = ouvrir();
  ASSERT_NE(d, nullptr);
  f->epaisseur = f->epaisseur_went = 1440;  // 25.4 mm: 254 tenths
  const bool avant = actualiser_les_dialogues;
  actualiser_les_dialogues = true;
  MainWindow_selection_changer();
  actualiser_les_dialogues = avant;
  EXPECT_EQ(d->P_epaisseur->Get_num_value(), 254);
}

// "|" spreads the rosette's stops evenly, each at round(i x 1000 / n),
// halves going to the even neighbour: with 17 stops the second sits at
// 62.5, so 62, and the fourth at 187.5, so 188.
TEST_F(Dess, TheSpreadButtonPlacesTheStopsEvenly) {
  if (!col_point_couleur_degrade) col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
  T_Col_point_couleur& l = *col_point_couleur_degrade;
  l.Freeall();
  for (std::int32_t i = 0; i <= 16; ++i) l.Add(new T_index_color(i * i * 3, COLORREF(i), true));
  l.Resort();
  TDessDialog* d = ouvrir();
  ASSERT_NE(d, nullptr);
  SendMessageA(d->hwindow, WM_COMMAND, 1009, 0);
  platform::run_until_idle();
  ASSERT_EQ(l.Count(), 17);
  const struct {
    std::int32_t i, position;
  } attendus[] = {{0, 0}, {1, 62}, {2, 125}, {3, 188}, {5, 312}, {8, 500}, {13, 812}, {15, 938}, {16, 1000}};
  for (const auto& a : attendus) EXPECT_EQ(l.stop(a.i)->pos, a.position) << a.i;
}

// The stroke-width slider inside the dialog: hovering proposes the value on
// the status line; pressed on a new value the stroke edit takes it, pressed
// where the edit already is the value is proposed again.
TEST_F(Dess, TheWidthSliderProposesOrSetsTheStroke) {
  rectangle(true);
  TDessDialog* d = ouvrir();
  ASSERT_NE(d, nullptr);
  HWND s = GetDlgItem(d->hwindow, 154);
  ASSERT_NE(s, nullptr);
  d->P_epaisseur->Set_num_value(30, false, 0);
  LigneDEtatTemoin temoin;
  const auto dernier = [&]() { return temoin.ligne.messages.empty() ? std::string() : temoin.ligne.messages.back().texte; };
  SendMessageA(s, WM_MOUSEMOVE, 0, MAKELPARAM(20, 3));
  EXPECT_EQ(dernier(), "Affecter une épaisseur de filet égal à 20 dixième de mm");
  ASSERT_FALSE(temoin.ligne.messages.empty());
  EXPECT_EQ(temoin.ligne.messages.back().duree, 3333);
  EXPECT_EQ(d->P_epaisseur->Get_num_value(), 30);
  SendMessageA(s, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 3));
  EXPECT_EQ(dernier(), "Affecter une épaisseur de filet égal à 30 dixième de mm");
  const std::size_t vus = temoin.ligne.messages.size();
  SendMessageA(s, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(45, 3));
  EXPECT_EQ(d->P_epaisseur->Get_num_value(), 45);
  // The edit tells the dialog, which applies the width to the selection.
  ASSERT_EQ(temoin.ligne.messages.size(), vus + 1) << "a value taken is not proposed";
  EXPECT_EQ(dernier(), "Application de l'épaisseur de tracé à la sélection = 45 dixième de millimètre");
  SendMessageA(s, WM_LBUTTONUP, 0, MAKELPARAM(45, 3));
  platform::run_until_idle();
}

// A value typed into a numeric edit acts as one set with its spin button:
// the stroke width goes to the selection at once, a typed end width ticks
// "Epaisseur progressive" and unticks the border. The dialog's own
// refresh from the selection writes its edits without applying anything,
// so closing after it records no step.
TEST_F(Dess, TypedValuesActAtOnceAndTheDialogsOwnWritesDoNot) {
  TForme* f = rectangle(true);
  TDessDialog* d = ouvrir();
  ASSERT_NE(d, nullptr);
  // Refreshed from the selection while open: nothing is applied.
  f->epaisseur = f->epaisseur_went = 1440;
  const bool avant = actualiser_les_dialogues;
  actualiser_les_dialogues = true;
  MainWindow_selection_changer();
  actualiser_les_dialogues = avant;
  platform::run_until_idle();
  ASSERT_EQ(d->P_epaisseur->Get_num_value(), 254);
  EXPECT_FALSE(d->boolean_modifier);

  LigneDEtatTemoin temoin;
  SetWindowTextA(GetDlgItem(d->hwindow, 1102), "40");
  platform::run_until_idle();
  EXPECT_EQ(f->epaisseur, _10mm_to_log_pouce(40));
  ASSERT_FALSE(temoin.ligne.messages.empty());
  EXPECT_EQ(temoin.ligne.messages.back().texte,
            "Application de l'épaisseur de tracé à la sélection = 40 dixième de millimètre");
  cliquer(d, 1103);  // border on
  ASSERT_TRUE(boite(d, 1103)->GetCheck());
  SetWindowTextA(GetDlgItem(d->hwindow, 1001), "7");
  platform::run_until_idle();
  EXPECT_TRUE(boite(d, 1004)->GetCheck());
  EXPECT_FALSE(boite(d, 1103)->GetCheck());
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d->hwindow, 1001)));
  const std::int32_t pas_avant = pas();
  SendMessageA(d->hwindow, WM_COMMAND, 2, 0);
  platform::run_until_idle();
  EXPECT_EQ(pas(), pas_avant + 1) << "the typed changes are one step";
}

TEST(DessSlider, ValueOfThePointer) {
  EXPECT_EQ(TSlide_left_to_right::Valeur(30, false, true), 240);
  EXPECT_EQ(TSlide_left_to_right::Valeur(30, true, false), 120);
  EXPECT_EQ(TSlide_left_to_right::Valeur(30, false, false), 30);
}

}  // namespace
