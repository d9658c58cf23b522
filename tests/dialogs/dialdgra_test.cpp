// The gradient dialog on three selected squares: kinds and quick fills of
// the stops, the opacity strip, the animation tick, storing a gradient
// into the program's gradient file, and the reload of an element without
// stops.

#include <gtest/gtest.h>

#include "foundation/trec_pref.h"  // the renderer switches

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "dialogs/dialdgra.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/ligne_d_etat_temoin.h"  // MessagesDeLaLigneDEtat
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/wutil.h"           // sDecimal
#include "foundation/hls_rvb.h"
#include "foundation/uregedit.h"
#include "model/gradient_editor.h"
#include "model/index_color.h"
#include "model/line_styles.h"
#include "model/tforme_color.h"
#include "model/tool_defaults.h"
#include "panels/wpanel_graduate.h"
#include "platform/win/modal_loop.h"
#include "support/temp_folder.h"

namespace attributs {
namespace {

class Degrader : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    ppr.Rec_degrader = Trec_degrader{};
    ppr.Rec_degrader.rb_aucun = -1;
    ppr.Rec_degrader.pas = 10;
    ppr.Rec_degrader.centrex = ppr.Rec_degrader.centrey = 50;
    col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
  }
  void TearDown() override {
    set_gradian_grd_folder("");
    DialoguesAttributs::TearDown();
  }
  HWND ouvrir() {
    commande(504);
    return dialogue_degrader != nullptr ? dialogue_degrader->hwindow : nullptr;
  }
  static std::vector<std::int32_t> positions() {
    std::vector<std::int32_t> p;
    for (std::int32_t i = 0; i < col_point_couleur_degrade->Count(); ++i) p.push_back(col_point_couleur_degrade->stop(i)->pos);
    return p;
  }
};

// A new step (edit 105) brings the renderer back to plain GDI, where the
// bands of the step show; another edit leaves the renderer alone.
TEST_F(Degrader, ANewStepSwitchesTheRendererToGdi) {
  const auto avant = trec_pref;  // the renderer switches are the program's
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  struct Cas {
    WPARAM edit;
    LongBool gdi;
  };
  for (const Cas& c : {Cas{110, 0}, Cas{105, -1}}) {
    trec_pref.bool_radio_affichage_avec_crenelage = 0;
    trec_pref.bool_radio_affichage_anti_crenelage = -1;
    SendMessageA(d, WMP_NUM_EDIT_CHANGE, c.edit, 0);
    EXPECT_EQ(trec_pref.bool_radio_affichage_avec_crenelage, c.gdi) << c.edit;
  }
  EXPECT_EQ(trec_pref.bool_radio_affichage_anti_crenelage, 0);
  trec_pref = avant;
}

TEST_F(Degrader, ParallelWithoutStopsGivesTheDefaultPairToEverySelectedShape) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  col_point_couleur_degrade->Freeall();
  SendMessageA(GetDlgItem(d, 102), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  pomper();
  EXPECT_EQ(positions(), (std::vector<std::int32_t>{0, 1000}));
  EXPECT_EQ(col_point_couleur_degrade->stop(0)->color, 0xFFFFFFu);
  EXPECT_EQ(col_point_couleur_degrade->stop(1)->color, 0xD473D4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(forme(i).degrader.degrader, degra_parallele) << i;
    ASSERT_TRUE(forme(i).col_degra) << i;
    EXPECT_EQ(forme(i).col_degra->Count(), 2) << i;
  }
  EXPECT_NE(forme(0).col_degra.get(), forme(1).col_degra.get());
  EXPECT_NE(derniere_etape().find("Le d\u00e9grad\u00e9"), std::string::npos) << derniere_etape();
}

TEST_F(Degrader, QuickFillsAndEvenSpacing) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  SendMessageA(d, WM_COMMAND, 4000, 0);
  EXPECT_EQ(positions(), (std::vector<std::int32_t>{0, 200, 400, 600, 800, 1000}));
  const int teintes[6] = {0, 71, 143, 215, 287, 359};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(col_point_couleur_degrade->stop(i)->color, Get_HLS_RGB(teintes[i], 0.5, 1)) << i;
  EXPECT_TRUE(dialogue_degrader->check_hls->GetCheck());
  SendMessageA(d, WM_COMMAND, 5001, 0);
  EXPECT_EQ(positions(), (std::vector<std::int32_t>{0, 166, 333, 500, 666, 833, 1000}));
  col_point_couleur_degrade->Freeall();
  for (int p : {0, 100, 900, 1000}) col_point_couleur_degrade->insert(new T_index_color(p, 0x102030, true));
  SendMessageA(d, WM_COMMAND, 5000, 0);
  EXPECT_EQ(positions(), (std::vector<std::int32_t>{0, 333, 667, 1000}));
  SendMessageA(d, WM_COMMAND, 5500, 0);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 5000))) << "nothing to spread with two stops";
}

TEST_F(Degrader, OpacityStripSetsTheSelectedStop) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  T_index_color* s = col_point_couleur_degrade->stop(0);
  ASSERT_NE(s, nullptr);
  dialogue_degrader->define_gradian->aplot = s;
  SendMessageA(d, WMP_TELL_PARENT_SLIDER_MOVE, 0, LPARAM(s->pos));
  HWND bande = GetDlgItem(d, 7000);
  RECT r{};
  GetClientRect(bande, &r);
  SendMessageA(bande, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 0));
  SendMessageA(bande, WM_LBUTTONUP, 0, MAKELPARAM(3, 0));
  EXPECT_EQ(s->transparent, 0);
  SendMessageA(bande, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, r.bottom));
  SendMessageA(bande, WM_LBUTTONUP, 0, MAKELPARAM(3, r.bottom));
  EXPECT_EQ(s->transparent, 255);
}

// The strip names the level while the pointer is over it (with the user's
// decimal separator) and says nothing for a move past its edge; its level
// line is red while dragging, blue under the pointer and plain otherwise.
TEST_F(Degrader, OpacityStripTellsItsLevelAndMarksItsLineByThePointer) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  SendMessageA(GetDlgItem(d, 102), WM_LBUTTONDOWN, MK_LBUTTON, 0);  // the strip shows with a kind
  pomper();
  T_index_color* s = col_point_couleur_degrade->stop(0);
  ASSERT_NE(s, nullptr);
  s->transparent = 128;
  dialogue_degrader->define_gradian->aplot = s;
  SendMessageA(d, WMP_TELL_PARENT_SLIDER_MOVE, 0, LPARAM(s->pos));
  pomper();
  HWND bande = GetDlgItem(d, 7000);
  ASSERT_TRUE(IsWindowVisible(bande));
  RECT r{};
  GetClientRect(bande, &r);
  POINT coin{0, 0};
  ClientToScreen(bande, &coin);

  MessagesDeLaLigneDEtat temoin;
  TStatus_line_service* avant = status_line_service;
  status_line_service = &temoin;
  char separateur[sizeof sDecimal];
  std::memcpy(separateur, sDecimal, sizeof sDecimal);
  std::strcpy(sDecimal, ",");
  SendMessageA(bande, WM_MOUSEMOVE, 0, MAKELPARAM(3, r.bottom + 30));
  EXPECT_TRUE(temoin.chaines.empty()) << temoin.chaines.front();
  SendMessageA(bande, WM_MOUSEMOVE, 0, MAKELPARAM(3, 5));
  ASSERT_FALSE(temoin.chaines.empty());
  EXPECT_EQ(temoin.chaines.back(), "D\u00e9finir un niveau de transparence pour ce point : 50,2 %");
  std::memcpy(sDecimal, separateur, sizeof sDecimal);
  status_line_service = avant;

  const int y = std::max<int>(pas_round(128 / 255.0 * r.bottom), 1);
  auto ligne = [&] {
    InvalidateRect(bande, nullptr, FALSE);
    UpdateWindow(bande);
    return platform::window_pixel(bande, 2, y);
  };
  SetCursorPos(coin.x + r.right + 200, coin.y + 5);
  pomper();
  EXPECT_EQ(ligne(), 0x000000u) << "the plain pen away from the strip";
  SetCursorPos(coin.x + 3, coin.y + 5);
  pomper();
  EXPECT_EQ(ligne(), 0xFF0000u) << "blue under the pointer";
  SendMessageA(bande, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, y));
  EXPECT_EQ(ligne(), 0x0000FFu) << "red while dragging";
  SendMessageA(bande, WM_LBUTTONUP, 0, MAKELPARAM(3, y));
}

TEST_F(Degrader, AnimationTurnsTheParallelAngle) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  SendMessageA(GetDlgItem(d, 102), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  for (int i = 0; i < 3; ++i) forme(i).degrader.angle = 358;
  SendMessageA(d, WM_TIMER, 100, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).degrader.angle, 3) << i;
}

TEST_F(Degrader, StoringMovesTheGradientIntoTheProgramFile) {
  test_support::TempFolder dossier("grd");
  set_gradian_grd_folder(dossier.path());
  { std::ofstream(dossier.path() + "/gradian.grd") << "Nombre de gradians=0\n"; }
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  SendMessageA(d, WM_COMMAND, 4000, 0);
  SendMessageA(d, WM_COMMAND, 5501, 0);
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian1", "Gradian" "Num\u00e9ro", 0), 6);
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", -1), 0) << "the stored gradient lives in the file now";
  Tforme_echantillon e;
  lecture_dun_gradian_enregistrer_fichier_gradian_grd(1, &e);
  ASSERT_EQ(e.col_degra->Count(), 6);
  EXPECT_EQ(e.col_degra->stop(5)->pos, 1000);
  EXPECT_EQ(e.col_degra->stop(5)->color, Get_HLS_RGB(359, 0.5, 1));
}

TEST_F(Degrader, ReloadGivesAnElementWithoutStopsTheDefaultList) {
  TForme& dernier = *actif().last_selection();
  dernier.col_degra.reset();
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  fenetre_->ReSet_dirty();
  Recharger_les_dialogues_d_attributs();
  ASSERT_TRUE(dernier.col_degra);
  EXPECT_EQ(dernier.col_degra->stop(0)->color, 0xFFFFFFu);
  EXPECT_EQ(dernier.col_degra->stop(1)->color, 0xFF0000u);
  EXPECT_EQ(positions(), (std::vector<std::int32_t>{0, 1000}));
  EXPECT_FALSE(fenetre_->Is_Dirty);
}

// While the gradient chooser is open, a click on a preset of the gradient
// panel's library shows that preset's entry selected in the chooser.
TEST_F(Degrader, APresetClickedOnThePanelIsSelectedInTheOpenChooser) {
  auto* p = new twpanel_graduate(&cadre_, "Graduate");  // freed with its window
  MoveWindow(p->hwindow, 600, 0, 200, 690, TRUE);
  ShowWindow(p->hwindow, SW_SHOW);
  UpdateWindow(p->hwindow);  // the first paint lays the library out
  LRESULT vue = -2;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND choix) {
    const std::int32_t y = p->Func_determiner_la_position_reel(280 + 20 * 2) + 10;  // the third preset
    SendMessageA(p->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, y));
    vue = SendMessageA(GetDlgItem(choix, 100), LB_GETCURSEL, 0, 0);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  T_Col_point_couleur l;
  EXPECT_FALSE(Choisir_un_gradian(nullptr, l));
  EXPECT_EQ(vue, 2);
  EXPECT_EQ(suivre_dans_la_liste_des_gradians, nullptr) << "the chooser's hook goes with it";
  // The preset went to the selection too.
  ASSERT_TRUE(actif().last_selection()->col_degra);
  Tforme_echantillon e;
  Appliquer_le_degrade_predefini(3, e);
  EXPECT_EQ(actif().last_selection()->col_degra->Count(), e.col_degra->Count());
}

// A change made on the gradient panel while the dialog is open reloads the
// dialog, so the dialog's next apply keeps it: the angle dial, a dragged
// stop and a removed stop, each on one selected parallel gradient.
TEST_F(Degrader, APanelChangeSurvivesTheOpenDialogsNextApply) {
  struct Cas {
    const char* route;
    std::function<void(twpanel_graduate&, const RECT& barre)> geste;
    std::function<void(const TForme&)> verifier;
  };
  const auto clic = [](HWND h, UINT bas, UINT haut, std::int32_t x, std::int32_t y) {
    SendMessageA(h, bas, bas == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(x, y));
    SendMessageA(h, haut, 0, MAKELPARAM(x, y));
  };
  const std::vector<Cas> cas{
      {"angle dial",
       [&](twpanel_graduate& p, const RECT&) { clic(p.hwindow, WM_LBUTTONDOWN, WM_LBUTTONUP, 132, p.B + 20); },
       [](const TForme& f) { EXPECT_EQ(f.degrader.angle, 45); }},
      {"dragged stop",
       [](twpanel_graduate& p, const RECT& b) {
         const std::int32_t x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
         SendMessageA(p.hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));  // the hover selects the stop
         SendMessageA(p.hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
         SendMessageA(p.hwindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(b.left + (b.right - b.left) / 4, y));
         SendMessageA(p.hwindow, WM_LBUTTONUP, 0, MAKELPARAM(b.left + (b.right - b.left) / 4, y));
       },
       [](const TForme& f) {
         ASSERT_EQ(f.col_degra->Count(), 3);
         EXPECT_NEAR(f.col_degra->stop(1)->pos, 250, 10);  // a quarter of the bar
       }},
      {"removed stop",
       [&](twpanel_graduate& p, const RECT& b) {
         clic(p.hwindow, WM_RBUTTONDOWN, WM_RBUTTONUP, b.left + (b.right - b.left - 16) / 2 + 8, (b.top + b.bottom) / 2);
       },
       [](const TForme& f) { EXPECT_EQ(f.col_degra->Count(), 2); }},
  };
  auto* p = new twpanel_graduate(&cadre_, "Graduate");  // freed with its window
  MoveWindow(p->hwindow, 600, 0, 200, 690, TRUE);
  ShowWindow(p->hwindow, SW_SHOW);
  UpdateWindow(p->hwindow);  // the first paint lays the panel out
  actif().vide_selection();
  actif().Ajoute_un_index(0);
  TForme& f = forme(0);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.route);
    f.degrader.degrader = degra_parallele;
    f.degrader.angle = 0;
    f.col_degra = std::make_unique<T_Col_point_couleur>();
    for (int pos : {0, 500, 1000}) f.col_degra->insert(new T_index_color(pos, 0x2040C0, true));
    HWND d = ouvrir();
    ASSERT_NE(d, nullptr);
    Recharger_les_dialogues_d_attributs();  // the dialog holds the state before the gesture
    c.geste(*p, p->rect_barette_des_couleurs_passageres);
    SendMessageA(d, WM_COMMAND, 1000, 0);  // the dialog applies
    c.verifier(f);
    commande(504);  // closed for the next case
  }
}

}  // namespace
}  // namespace attributs
