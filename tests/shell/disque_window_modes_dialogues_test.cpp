// The drawing window's marker, calibration and variable dialogs on a
// headless window: the marker dialog's live preview, the calibration that
// rescales the drawing on screen, the variable dialogs toggled.

#include <gtest/gtest.h>

#include <algorithm>  // min, max
#include <cmath>      // lround
#include <cstring>    // memcmp

#include <string>
#include <vector>

#include "dialogs/dialogues_variables.h"  // Liberer_les_dialogues_variables
#include "view/dialogues_de_la_vue.h"   // VariableDialog_instance, RenseignerDialog_instance
#include "model/liste_variable.h"
#include "foundation/relation.h"   // coefficient_calibrer
#include "foundation/uregedit.h"
#include "model/guides.h"
#include "model/tforme_textes.h"
#include "model/var_nom_qualite.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"  // set_test_metrics: two monitors
#include "view/dial_calibrer.h"
#include "view/dial_marqueurs.h"
#include "view/dial_yes_no_cotation.h"  // Association_des_cotations
#include "view/numeros_des_commandes.h"  // kCmdPreferences
#include "foundation/marqueurs.h"        // marqueurs_ronds
#include "framework/fenetres_du_shell.h"  // fenetres_du_shell: the frame
#include "view/outils_fixture.h"
#include "view/second_ecran.h"  // Twindow_supplement_dual_screen

namespace {

using platform::ScriptedAnswer;
constexpr std::int32_t W = 11906, H = 16838;  // the fixture's A4 page

class Dialogues : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    fenetre->Installer_les_services();  // the main window's active layer is the window's
    calibrer_ = coefficient_calibrer;
    coefficient_calibrer = 1.0;
    platform::clear_scripted_answers();
  }
  void TearDown() override {
    Liberer_le_dialogue_calibrer();
    Liberer_les_dialogues_variables();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    coefficient_calibrer = calibrer_;
    couleur_des_guides_reperer = 255;
    couleur_des_cadres_reperer = 0xFFFFFF;
    OutilsTest::TearDown();
  }
  // What the framework's check boxes and radio buttons send their dialog when clicked.
  static void cliquer(HWND dlg, int id) { SendMessageA(dlg, WM_COMMAND, WPARAM(id), 0); }
  static void taper(HWND dlg, int id, const char* texte) {
    SetDlgItemTextA(dlg, id, texte);
    SendMessageA(dlg, WMP_NUM_EDIT_CHANGE, WPARAM(id), 0);
  }
  // The guides this dialog added, from `depuis`: (x, y) of mini guides, (pos, -1) of full ones.
  static std::vector<std::pair<std::int32_t, std::int32_t>> guides(Tcollec_guide* l, std::int32_t depuis) {
    std::vector<std::pair<std::int32_t, std::int32_t>> r;
    for (std::int32_t i = depuis; i < l->count(); ++i) {
      if (auto* m = dynamic_cast<T_Mini_Guide*>(l->at(i)))
        r.emplace_back(m->x, m->y);
      else if (auto* g = dynamic_cast<T_Guide_couleur*>(l->at(i)))
        r.emplace_back(g->pos, -1);
    }
    return r;
  }
  double calibrer_ = 1.0;
};

// ---- marker dialog ----------------------------------------------------------------------

TEST_F(Dialogues, TheMarkerDialogPreviewsGuidesMiniGuidesAndFramesAndKeepsTheLast) {
  Tcollec_guide* v = fenetre->wmsg.colec_guide_verticale;
  Tcollec_guide* h = fenetre->wmsg.colec_guide_horizontale;
  v->insert(new T_Guide_couleur(777, 0x123456, true));  // there before: never touched
  const std::int32_t nv = v->count(), nh = h->count(), ne = calque()->count();
  using P = std::vector<std::pair<std::int32_t, std::int32_t>>;
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_EQ(v->count(), nv) << "opening places nothing";
    EXPECT_EQ(h->count(), nh);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, 1006))) << "the inset follows the frame box";
    cliquer(dlg, 1004);  // mini guides, 1 x 1: the four corners in both lists
    const P coins{{0, 0}, {0, H}, {W, 0}, {W, H}};
    EXPECT_EQ(guides(v, nv), coins);
    EXPECT_EQ(guides(h, nh), coins);
    cliquer(dlg, 1003);  // full guides on the four borders
    EXPECT_EQ(guides(v, nv), (P{{0, -1}, {W, -1}}));
    EXPECT_EQ(guides(h, nh), (P{{0, -1}, {H, -1}}));
    taper(dlg, 1000, "3");
    EXPECT_EQ(guides(v, nv), (P{{0, -1}, {W / 3, -1}, {2 * W / 3, -1}, {W, -1}}));
    SendMessageA(dlg, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(dlg, 1002)), LPARAM(0x00FF00));
    ASSERT_EQ(v->count(), nv + 4);
    EXPECT_EQ(dynamic_cast<T_Guide_couleur*>(v->at(nv + 1))->color, 0x00FF00u);
    EXPECT_EQ(dynamic_cast<T_Guide_couleur*>(v->at(0))->color, 0x123456u);
    cliquer(dlg, 1005);  // frames: one a cell, inset 1 mm
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dlg, 1006)));
    taper(dlg, 1006, "1");
    ASSERT_EQ(calque()->count(), ne + 3);
    auto* premier = dynamic_cast<TForme_bloc_de_true_type*>(calque()->at(ne));
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(premier->rect.left, 57);
    EXPECT_EQ(premier->rect.right, W / 3 - 57);
    EXPECT_EQ(premier->brush1.lbColor, 0xFFFFFFu);
  }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(kCmdReperer);  // "Repérer l'espace..."
  EXPECT_EQ(v->count(), nv + 4);
  EXPECT_EQ(calque()->count(), ne + 3);
  EXPECT_EQ(calque()->count_sel(), 3) << "the frames of the last preview stay selected";
  EXPECT_TRUE(fenetre->Is_Dirty) << "mini guides were placed";
}

// Frames are elements of the drawing: placed with full guides (which alone
// would leave the drawing as it was), they still mark it modified, so that
// closing the program asks before dropping them.
TEST_F(Dialogues, FramesPlacedWithFullGuidesMarkTheDrawingModified) {
  const std::int32_t ne = calque()->count();
  fenetre->ReSet_dirty();
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    cliquer(dlg, 1003);  // full guides only: no change of the drawing yet
    taper(dlg, 1000, "2");
    cliquer(dlg, 1005);  // and one frame a cell
  }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(kCmdReperer);
  EXPECT_EQ(calque()->count(), ne + 2);
  EXPECT_TRUE(fenetre->Is_Dirty);

  fenetre->ReSet_dirty();
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    cliquer(dlg, 1003);
  }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(kCmdReperer);
  EXPECT_EQ(calque()->count(), ne + 2) << "no frame this time";
  EXPECT_FALSE(fenetre->Is_Dirty) << "full guides alone are not part of the drawing";
}

// In help mode "Repérer l'espace..." shows the grid's help, leaves help
// mode and opens no dialog.
TEST_F(Dialogues, InHelpModeTheMarkerCommandOpensNothing) {
  const std::int32_t ne = calque()->count();
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));  // would close the dialog
  fenetre->Set_aide(true);
  commande(kCmdReperer);
  EXPECT_FALSE(fenetre->Aide());
  EXPECT_EQ(platform::scripted_answers_pending(), 1u) << "no dialog ran";
  EXPECT_EQ(calque()->count(), ne);
  platform::clear_scripted_answers();
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(kCmdReperer);  // out of help mode the dialog runs
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
}

// ---- one point of a path marked on the window ---------------------------------------------

// The point-rule dialogs mark a known point on the window: a repaint wipes
// the previous mark, then a translucent disc, green-tinted with the Varlen
// options on and red-tinted with them off.
TEST_F(Dialogues, APathPointIsMarkedAloneGreenWithTheVarlenOptionsRedWithout) {
  const std::int32_t poignee = taille_poignee_2;
  taille_poignee_2 = 50;  // discs of 180 twips, 12 pixels
  const std::int32_t preference = trec_pref.bool_Options_a_varlen_cochers_par_default;
  for (bool varlen : {true, false}) {
    SCOPED_TRACE(varlen);
    trec_pref.bool_Options_a_varlen_cochers_par_default = varlen ? -1 : 0;
    fenetre->Afficher_un_point_de_controle_de_chemin(TDPoint(1500, 1500));  // (100, 100) in pixels
    fenetre->Afficher_un_point_de_controle_de_chemin(TDPoint(3000, 1500));  // (200, 100)
    const COLORREF c = platform::window_pixel(hwnd(), 200, 100);
    if (varlen)
      EXPECT_GT(GetGValue(c), GetRValue(c));
    else
      EXPECT_GT(GetRValue(c), GetGValue(c));
    EXPECT_LT(GetBValue(c), 200);
    EXPECT_EQ(platform::window_pixel(hwnd(), 100, 100), platform::window_pixel(hwnd(), 100, 150))
        << "the first mark was wiped";
  }
  trec_pref.bool_Options_a_varlen_cochers_par_default = preference;
  taille_poignee_2 = poignee;
}

// ---- calibration --------------------------------------------------------------------------

class Calibrer : public Dialogues {
 protected:
  void SetUp() override {
    Dialogues::SetUp();
    calque()->metalist::insert(document::carre(1500, 1500, 3000, RGB(200, 0, 0)));
    fenetre->Redraw(-1);
  }
  // The square's width in pixels along row y.
  std::int32_t largeur_du_carre(int y) {
    platform::run_until_idle();
    std::int32_t n = 0;
    RECT r;
    GetClientRect(hwnd(), &r);
    for (int x = 0; x < r.right; ++x)
      if (platform::window_pixel(hwnd(), x, y) == RGB(200, 0, 0)) ++n;
    return n;
  }
  HWND ouvrir() {
    Ouvrir_le_dialogue_calibrer(fenetre.get());
    Tdial_calibrer* d = Dialogue_calibrer_ouvert();
    return d != nullptr ? d->hwindow : nullptr;
  }
  static std::int32_t reglage(const char* cle) { return RegGetPrivateProfileInt(kSectionCalibrer, cle, -1); }
};

TEST_F(Calibrer, Typing2000HalvesTheDrawingAndAnnulerRestoresAndStillWrites) {
  const std::int32_t avant = largeur_du_carre(110);
  ASSERT_GT(avant, 150);
  HWND dlg = ouvrir();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(reglage(kCleAfficherCalibrer), 1);
  char texte[16] = {};
  GetDlgItemTextA(dlg, 1000, texte, sizeof texte);
  EXPECT_STREQ(texte, "1000");
  SetDlgItemTextA(dlg, 1000, "2000");
  SendMessageA(dlg, WM_TIMER, Tdial_calibrer::kTimerScrutation, 0);
  EXPECT_DOUBLE_EQ(coefficient_calibrer, 2.0);
  EXPECT_NEAR(largeur_du_carre(60), avant / 2.0, 1.0);
  SendMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
  EXPECT_DOUBLE_EQ(coefficient_calibrer, 1.0);
  EXPECT_EQ(reglage(kCleCalibrer), 1000);
  EXPECT_EQ(reglage(kCleAfficherCalibrer), 0) << "left on purpose: not reopened at the next start";
  EXPECT_EQ(largeur_du_carre(110), avant);
}

// The second-screen view is drawn through the same mapping: a coefficient
// typed in the dialog rescales it as it rescales the drawing window.
TEST_F(Calibrer, TheSecondScreenViewFollowsTheFactor) {
  platform::TestMetrics m;
  // A small second monitor: the view covers it whole and is painted at
  // each repaint.
  platform::display::MonitorDesc droite = m.monitors[0];
  droite.primary = false;
  droite.bounds = droite.work = RECT{m.monitors[0].bounds.right, 0, m.monitors[0].bounds.right + 320, 240};
  m.monitors.push_back(droite);
  platform::set_test_metrics(m);
  struct Remise {
    ~Remise() { platform::reset_test_metrics(); }
  } remise;
  commande(290);  // the second-screen view
  ASSERT_NE(fenetre->une_fenetre_supplementaire, nullptr);
  HWND second = fenetre->une_fenetre_supplementaire->hwindow;
  auto largeur = [second](int y) {
    platform::run_until_idle();
    std::int32_t n = 0;
    RECT r;
    GetClientRect(second, &r);
    for (int x = 0; x < r.right; ++x)
      if (platform::window_pixel(second, x, y) == RGB(200, 0, 0)) ++n;
    return n;
  };
  const std::int32_t avant = largeur(110);
  ASSERT_GT(avant, 150);
  HWND dlg = ouvrir();
  ASSERT_NE(dlg, nullptr);
  SetDlgItemTextA(dlg, 1000, "2000");
  SendMessageA(dlg, WM_TIMER, Tdial_calibrer::kTimerScrutation, 0);
  EXPECT_NEAR(largeur(60), avant / 2.0, 1.0);
  SendMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(largeur(110), avant);
  commande(290);  // closed again
}

// "Détermination" takes the factor from the size the display reports: the
// headless display reports its millimetres from its pixels, so the factor
// comes back to 1 (within the rounding of the millimetres) from any value
// typed before, and the coefficient shows it.
TEST_F(Calibrer, DeterminationTakesTheFactorFromTheDisplaysReportedSize) {
  const std::int32_t avant = largeur_du_carre(110);
  HWND dlg = ouvrir();
  ASSERT_NE(dlg, nullptr);
  SetDlgItemTextA(dlg, 1000, "2000");
  SendMessageA(dlg, WMP_NUM_EDIT_CHANGE, 1000, 0);
  ASSERT_DOUBLE_EQ(coefficient_calibrer, 2.0);
  SendMessageA(dlg, WM_COMMAND, 1002, 0);  // "Détermination"
  EXPECT_NEAR(coefficient_calibrer, 1.0, 0.005);
  char texte[16] = {};
  GetDlgItemTextA(dlg, 1000, texte, sizeof texte);
  EXPECT_EQ(std::stoi(texte), std::lround(coefficient_calibrer * 1000));
  EXPECT_NEAR(largeur_du_carre(110), avant, 2.0) << "the drawing is shown at the determined scale";
  // The polling timer finds nothing new to apply.
  const double determine = coefficient_calibrer;
  SendMessageA(dlg, WM_TIMER, Tdial_calibrer::kTimerScrutation, 0);
  EXPECT_DOUBLE_EQ(coefficient_calibrer, determine);
  SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(reglage(kCleCalibrer), std::lround(determine * 1000));
}

// A display of 400 pixels reports 106 mm: 6009 twips, 401 pixels through
// the view's mapping, a factor of 1.0025. The per-mille coefficient shown
// and the "Calibrer" written round that half to the even 1002.
TEST_F(Calibrer, DeterminationRoundsAHalfPerMilleToEven) {
  platform::TestMetrics m;
  m.monitors.resize(1);
  m.monitors[0].bounds = m.monitors[0].work = RECT{0, 0, 400, 300};
  platform::set_test_metrics(m);
  struct Remise {
    ~Remise() { platform::reset_test_metrics(); }
  } remise;
  HWND dlg = ouvrir();
  ASSERT_NE(dlg, nullptr);
  SendMessageA(dlg, WM_COMMAND, 1002, 0);  // "Détermination"
  EXPECT_DOUBLE_EQ(coefficient_calibrer, 401.0 / 400.0);
  char texte[16] = {};
  GetDlgItemTextA(dlg, 1000, texte, sizeof texte);
  EXPECT_STREQ(texte, "1002");
  SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(reglage(kCleCalibrer), 1002);
}

TEST_F(Calibrer, TheFactorFollowsTheCoefficientNeverBelowATenth) {
  const struct {
    std::int32_t coefficient;
    double facteur;
  } cas[] = {{1000, 1.0}, {2000, 2.0}, {1004, 1.004}, {100, 0.1}, {99, 0.1}, {0, 0.1}};
  for (const auto& c : cas) EXPECT_DOUBLE_EQ(Tdial_calibrer::Facteur_du_coefficient(c.coefficient), c.facteur);
}

// "Pour mille" stands in 18-point Arial, blue: its letters are taller than
// the dialog font's.
TEST_F(Calibrer, PourMilleIsWrittenLargeInBlue) {
  HWND dlg = ouvrir();
  ASSERT_NE(dlg, nullptr);
  HWND libelle = GetDlgItem(dlg, 30);
  ASSERT_NE(libelle, nullptr);
  InvalidateRect(libelle, nullptr, TRUE);
  platform::run_until_idle();
  RECT r;
  GetClientRect(libelle, &r);
  int haut = r.bottom, bas = -1;
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) {
      const COLORREF c = platform::window_pixel(libelle, x, y);
      if (GetBValue(c) > 160 && GetRValue(c) < 90 && GetGValue(c) < 90) {
        haut = std::min(haut, y);
        bas = std::max(bas, y);
      }
    }
  // 18 points at 96 dots per inch: 24 pixels a line, capitals and the
  // ascender of "l" some 17 pixels; the dialog font's are half that.
  EXPECT_GE(bas - haut + 1, 15);
  SendMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(Calibrer, OkWritesTheFactorAndTheCloseBoxLeavesItUnwritten) {
  HWND dlg = ouvrir();
  ASSERT_NE(dlg, nullptr);
  SetDlgItemTextA(dlg, 1000, "1500");
  SendMessageA(dlg, WMP_NUM_EDIT_CHANGE, 1000, 0);
  EXPECT_DOUBLE_EQ(coefficient_calibrer, 1.5);
  SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(reglage(kCleCalibrer), 1500);
  EXPECT_EQ(reglage(kCleAfficherCalibrer), 0);
  dlg = ouvrir();
  ASSERT_NE(dlg, nullptr);
  SetDlgItemTextA(dlg, 1000, "800");
  SendMessageA(dlg, WMP_NUM_EDIT_CHANGE, 1000, 0);
  SendMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(reglage(kCleAfficherCalibrer), 0);
  EXPECT_EQ(reglage(kCleCalibrer), 1500);
  EXPECT_DOUBLE_EQ(coefficient_calibrer, 0.8) << "kept in memory";
}

TEST_F(Calibrer, TheAnimationRunsTheZoomFromStartToStartPlusSpanAndStopRestoresIt) {
  HWND dlg = ouvrir();
  ASSERT_NE(dlg, nullptr);
  cliquer(dlg, 1003);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, 1007)));
  SendMessageA(dlg, WM_COMMAND, 1007, 0);  // "Animer"
  Tdial_calibrer* d = Dialogue_calibrer_ouvert();
  ASSERT_TRUE(d->timer_lancer);
  std::vector<double> zooms;
  for (int i = 0; i < 101; ++i) {
    SendMessageA(dlg, WM_TIMER, Tdial_calibrer::kTimerAnimation, 0);
    zooms.push_back(fenetre->wmsg.zoom_coef);
  }
  EXPECT_NEAR(zooms[0], 0.21, 1e-9);
  EXPECT_NEAR(zooms[1], 0.22, 1e-9);
  EXPECT_NEAR(zooms[99], 1.2, 1e-9);
  EXPECT_NEAR(zooms[100], 0.21, 1e-9) << "starts over";
  SendMessageA(dlg, WM_COMMAND, 1007, 0);  // "Stop"
  EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, 1.0);
  EXPECT_FALSE(d->timer_lancer);
}

// ---- variables, menu and reference mark ------------------------------------------------------

TEST_F(Dialogues, TheVariableDialogsToggleByTheDocumentAndTheSelection) {
  fenetre->une_liste_de_variable = std::make_shared<TD_Liste_variable>();
  // An empty library: the library dialog, whatever is selected.
  calque()->metalist::insert(document::carre(0, 0, 600, 0));
  calque()->select_dernier();
  fenetre->Attributs_variables();
  ASSERT_NE(VariableDialog_instance, nullptr);
  EXPECT_EQ(RenseignerDialog_instance, nullptr);
  fenetre->Attributs_variables();
  EXPECT_EQ(VariableDialog_instance, nullptr) << "the second call closes it";
  // A library and a selected element that carries values: the fill-in dialog.
  fenetre->une_liste_de_variable->insert(new TD_Var_libelle("Nom"));
  auto* c = dynamic_cast<tforme_color*>(calque()->last_selection());
  ASSERT_NE(c, nullptr);
  c->ses_variables->insert(new Tvar_nom_qualite("Nom", "Porte", 0, ""));
  fenetre->Attributs_variables();
  EXPECT_NE(RenseignerDialog_instance, nullptr);
  EXPECT_EQ(VariableDialog_instance, nullptr);
  fenetre->Attributs_variables();
  EXPECT_EQ(RenseignerDialog_instance, nullptr);
  // Without a list nothing happens.
  fenetre->une_liste_de_variable.reset();
  fenetre->Attributs_variables();
  EXPECT_EQ(VariableDialog_instance, nullptr);
}

TEST_F(Dialogues, ADrawingWithoutReferenceDimensionLeavesTheMarkFalse) {
  cotation_de_reference_trouvee = true;
  fenetre->rechercher_si_des_elements_de_distance_vont_etre_mis_en_relation();
  EXPECT_FALSE(cotation_de_reference_trouvee);
}

// ---- preferences ----------------------------------------------------------------------------

class Preferences_de_la_fenetre : public Dialogues {
 protected:
  void SetUp() override {
    Dialogues::SetUp();
    pref_ = trec_pref;
    ronds_ = marqueurs_ronds;
    auto& p = trec_pref;
    p.bool_radio_affichage_en_memoire = -1;  // the own renderer
    p.bool_radio_affichage_anti_crenelage = p.bool_radio_affichage_avec_crenelage = 0;
    p.bool_radio_Affichage_progressif = 0;
    p.bool_radio_Affichage_dans_un_cache = -1;
    p.bool_check_ne_pas_changer = 0;
    p.bool_check_afficher_le_curseur_d_attente = -1;
    p.bool_check_Afficher_le_symbole_origine = p.symbole_dessin_origine = 0;
    p.bool_Options_a_zorid_cochers_par_default = -1;
    p.bool_Options_a_varlen_cochers_par_default = 0;
    marqueurs_ronds = 0;
  }
  void TearDown() override {
    trec_pref = pref_;
    marqueurs_ronds = ronds_;
    Dialogues::TearDown();
  }
  static std::string reglage(const char* section, const char* cle) {
    char t[256];
    RegGetPrivateProfileString(section, cle, "<absent>", t, sizeof t);
    return t;
  }
  static bool coche(HWND dlg, int id) { return IsDlgButtonChecked(dlg, id) == BST_CHECKED; }
  static void clic(HWND dlg, int id) { SendMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }
  // Pixels of the GDI origin symbol's blue ends, with the origin at
  // (3000, 3000) twips: (200, 200) on the window, the ends 20 pixels off.
  std::int32_t pixels_bleus() {
    platform::run_until_idle();
    std::int32_t n = 0;
    for (int y = 195; y <= 225; ++y)
      for (int x = 195; x <= 225; ++x)
        if (platform::window_pixel(hwnd(), x, y) == RGB(0, 0, 255)) ++n;
    return n;
  }
  PreferenceRecord pref_;
  std::uint8_t ronds_ = 0;
};

// "Préfé..." (280) shows the record, and OK writes every switch to the
// record and to its setting, sets the renderer through the window's own
// message and repaints: the origin symbol shows at once.
TEST_F(Preferences_de_la_fenetre, OkWritesTheRecordAndTheSettingsAndAppliesThem) {
  fenetre->wmsg.dec_origine = TPoint{3000, 3000};
  ASSERT_EQ(pixels_bleus(), 0);
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_TRUE(coche(dlg, 1000)) << "the own renderer";
    EXPECT_FALSE(coche(dlg, 1001));
    EXPECT_FALSE(coche(dlg, 1002));
    EXPECT_FALSE(coche(dlg, 1003));
    EXPECT_TRUE(coche(dlg, 1004));
    EXPECT_FALSE(coche(dlg, 1005));
    EXPECT_TRUE(coche(dlg, 1006));
    EXPECT_FALSE(coche(dlg, 1007));
    EXPECT_FALSE(coche(dlg, 1008));
    EXPECT_TRUE(coche(dlg, 1009));
    EXPECT_FALSE(coche(dlg, 1010));
    for (int id : {1001, 1003, 1005, 1006, 1007, 1008, 1010}) clic(dlg, id);
    EXPECT_FALSE(coche(dlg, 1000)) << "one renderer at a time";
    EXPECT_FALSE(coche(dlg, 1004));
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  SendMessageA(hwnd(), WM_COMMAND, WPARAM(kCmdPreferences), 0);

  const auto& p = trec_pref;
  EXPECT_EQ(p.bool_radio_affichage_avec_crenelage, -1) << "plain GDI paints";
  EXPECT_EQ(p.bool_radio_affichage_en_memoire, 0);
  EXPECT_EQ(p.bool_radio_affichage_anti_crenelage, 0);
  EXPECT_EQ(reglage("Zizire N°15", "Anti-Crenelage"), "Gdi");
  const struct {
    const char* cle;
    LongBool champ;
    const char* texte;
  } attendus[] = {
      {"Affichage progressif", p.bool_radio_Affichage_progressif, "Oui"},
      {"Affichage dans un cache", p.bool_radio_Affichage_dans_un_cache, "Non"},
      {"Ne pas changer", p.bool_check_ne_pas_changer, "Oui"},
      {"Afficher le curseur d'attente", p.bool_check_afficher_le_curseur_d_attente, "Non"},
      {"Afficher le symbole origine", p.bool_check_Afficher_le_symbole_origine, "Oui"},
      {"Marqueurs ronds", marqueurs_ronds ? -1 : 0, "Oui"},
      {"Options à Zorid cochées par default", p.bool_Options_a_zorid_cochers_par_default, "Oui"},
      {"Options à Varlen cochées par default", p.bool_Options_a_varlen_cochers_par_default, "Oui"},
  };
  for (const auto& a : attendus) {
    EXPECT_EQ(a.champ, std::string(a.texte) == "Oui" ? -1 : 0) << a.cle;
    EXPECT_EQ(reglage("Préférence", a.cle), a.texte) << a.cle;
  }
  EXPECT_EQ(p.symbole_dessin_origine, -1) << "the renderers' copy follows";
  EXPECT_GT(pixels_bleus(), 0) << "the GDI origin symbol is painted at once";

  // The renderer chosen again: GDI+.
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_TRUE(coche(dlg, 1001));
    EXPECT_TRUE(coche(dlg, 1003));
    clic(dlg, 1002);
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  SendMessageA(hwnd(), WM_COMMAND, WPARAM(kCmdPreferences), 0);
  EXPECT_EQ(p.bool_radio_affichage_anti_crenelage, -1);
  EXPECT_EQ(p.bool_radio_affichage_avec_crenelage, 0);
  EXPECT_EQ(reglage("Zizire N°15", "Anti-Crenelage"), "Plus");
}

// The Zorid and Varlen options colour the docked panels: OK repaints every
// window of the frame, not the drawing alone.
TEST_F(Preferences_de_la_fenetre, OkRepaintsThePanelsOfTheFrame) {
  fenetres_du_shell.cadre = [this]() -> TWinbase* { return &cadre_; };
  HWND panneau = CreateWindowExA(0, "Zizire_cadre_des_essais", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40, cadre_hwnd_,
                                 nullptr, nullptr, nullptr);
  ASSERT_NE(panneau, nullptr);
  platform::run_until_idle();
  ValidateRect(panneau, nullptr);
  ASSERT_FALSE(GetUpdateRect(panneau, nullptr, FALSE));
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) { clic(dlg, 1010); }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  SendMessageA(hwnd(), WM_COMMAND, WPARAM(kCmdPreferences), 0);
  EXPECT_EQ(trec_pref.bool_Options_a_varlen_cochers_par_default, -1);
  EXPECT_TRUE(GetUpdateRect(panneau, nullptr, FALSE)) << "the panel is to be repainted";
  DestroyWindow(panneau);
  fenetres_du_shell.cadre = nullptr;
}

// With no renderer chosen (GDI+ paints) none is checked, and OK leaves it so.
TEST_F(Preferences_de_la_fenetre, NoRendererChosenStaysUnchosen) {
  trec_pref.bool_radio_affichage_en_memoire = 0;
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    for (int id : {1000, 1001, 1002}) EXPECT_FALSE(coche(dlg, id)) << id;
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  SendMessageA(hwnd(), WM_COMMAND, WPARAM(kCmdPreferences), 0);
  EXPECT_EQ(trec_pref.bool_radio_affichage_anti_crenelage, 0);
  EXPECT_EQ(trec_pref.bool_radio_affichage_avec_crenelage, 0);
  EXPECT_EQ(trec_pref.bool_radio_affichage_en_memoire, 0);
  EXPECT_EQ(reglage("Zizire N°15", "Anti-Crenelage"), "<absent>");
  EXPECT_EQ(reglage("Préférence", "Ne pas changer"), "Non") << "the other switches are written";
}

// "Annuler" changes nothing: not the record, not the settings, not the
// binding answer given meanwhile through the dialog's button.
TEST_F(Preferences_de_la_fenetre, AnnulerChangesNothingNotEvenTheBindingAnswer) {
  const PreferenceRecord avant = trec_pref;
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    for (int id : {1001, 1003, 1005, 1006, 1007, 1008, 1009, 1010}) clic(dlg, id);
    platform::script_answer(ScriptedAnswer::button(3));  // "Oui, toujours", to the question
    clic(dlg, 1011);
    EXPECT_EQ(Association_des_cotations(), 3) << "the question was asked";
    platform::script_answer(ScriptedAnswer::button(IDCANCEL));  // then to the preferences
  }));
  SendMessageA(hwnd(), WM_COMMAND, WPARAM(kCmdPreferences), 0);
  EXPECT_EQ(std::memcmp(&avant, &trec_pref, sizeof avant), 0) << "the record is as it was";
  EXPECT_EQ(marqueurs_ronds, 0);
  for (const char* cle : {"Affichage progressif", "Ne pas changer", "Afficher le symbole origine", "Marqueurs ronds",
                          "Options à Varlen cochées par default"})
    EXPECT_EQ(reglage("Préférence", cle), "<absent>") << cle;
  EXPECT_EQ(reglage("Zizire N°15", "Anti-Crenelage"), "<absent>");
  EXPECT_EQ(Association_des_cotations(), 0);
}

}  // namespace
