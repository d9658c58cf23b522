// The DXF layer chooser driven headlessly: the layers in order of first
// use, choosing and dropping them, their extent and count, the preview,
// the statistics and the texts of the file, and what the importer gets.

#include <gtest/gtest.h>

#include <algorithm>  // min
#include <memory>
#include <string>

#include "dialogs/plan_from_dxf.h"
#include "dialogs/plan_from_dxf_fwd.h"
#include "io/u_dxf_parser.h"
#include "foundation/uregedit.h"
#include "platform/system/registry.h"  // registry_reset
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // Window_list
#include "support/checkers.h"  // lire
#include "support/golden.h"    // ScopedSettingsDirs

namespace {

// Layers A, B and A again; a text in B; a circle and a polyline in A.
const char* const kDxf =
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nA\n62\n1\n6\nDASHED\n0\nENDTAB\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\nA\n10\n0\n20\n0\n11\n100\n21\n50\n"
    "0\nTEXT\n8\nB\n10\n10\n20\n10\n40\n5\n1\nBonjour\n"
    "0\nCIRCLE\n8\nA\n10\n50\n20\n50\n40\n20\n"
    "0\nLWPOLYLINE\n8\nA\n90\n3\n70\n1\n10\n0\n20\n0\n10\n30\n20\n0\n10\n30\n20\n30\n"
    "0\nENDSEC\n0\nEOF\n";

class PlanFromDxf : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    const std::string t = kDxf;
    Analyser_un_dxf(t.data(), t.size(), lecture_);
    ne_pas_inserer_les_chaines_dxf = false;
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_scripted_answers();
    platform::reset_window_manager();
    app_.reset();
    ne_pas_inserer_les_chaines_dxf = false;
    platform::registry_reset();
  }
  static std::string texte(HWND dlg, int id) {
    char buffer[128] = {};
    GetWindowTextA(GetDlgItem(dlg, id), buffer, sizeof buffer);
    return buffer;
  }
  static void choisir_la_ligne(HWND dlg, int i) {
    SendDlgItemMessageA(dlg, 1000, LB_SETCURSEL, WPARAM(i), 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1000, LBN_SELCHANGE), LPARAM(GetDlgItem(dlg, 1000)));
  }
  static bool actif(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != 0; }
  TLecture_dxf lecture_;
  test_support::ScopedSettingsDirs dirs_{"planfromdxf"};
  std::unique_ptr<TListe_des_fenetres> app_;
};

TEST_F(PlanFromDxf, OffersTheLayersInOrderOfFirstUseAndGivesTheChoiceBack) {
  const std::string png = dirs_.root() + "/d_insert_calque.png";
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    char titre[64] = {};
    GetWindowTextA(dlg, titre, sizeof titre);
    EXPECT_STREQ(titre, "Insérer les calques sélectionnés");
    EXPECT_EQ(texte(dlg, 1005), "Plan.dxf");
    ASSERT_EQ(SendDlgItemMessageA(dlg, 1000, LB_GETCOUNT, 0, 0), 2);
    EXPECT_TRUE(actif(dlg, IDOK));
    // Layer A holds three entities, B one.
    choisir_la_ligne(dlg, 0);
    EXPECT_EQ(texte(dlg, 1006), "A");
    EXPECT_EQ(texte(dlg, 1003), "Qui comporte 3 éléments");
    choisir_la_ligne(dlg, 1);
    EXPECT_EQ(texte(dlg, 1003), "Qui comporte 1 élément");
    EXPECT_EQ(texte(dlg, 1002), "(10.00:10.00) - (10.00:10.00)");
    // "Aucun" leaves nothing to insert; choosing one layer allows it again.
    SendMessageA(dlg, WM_COMMAND, 1012, 0);
    EXPECT_FALSE(actif(dlg, IDOK));
    SendMessageA(dlg, WM_COMMAND, 1001, 0);  // "Activer ce calque" on B
    EXPECT_TRUE(actif(dlg, IDOK));
    // "Inverser" twice gives the choice back: B only.
    SendMessageA(dlg, WM_COMMAND, 1013, 0);
    SendMessageA(dlg, WM_COMMAND, 1013, 0);
    EXPECT_EQ(texte(dlg, 1007), "10.000");
    // The preview of the chosen layers opens and closes.
    SendMessageA(dlg, WM_COMMAND, 1015, 0);
    platform::run_until_idle();
    SendMessageA(dlg, WM_COMMAND, 1015, 0);
    // The statistics: one segment, one polyline, one circle, one text.
    SendMessageA(dlg, WM_COMMAND, 1016, 0);
    // The texts, copied.
    SendMessageA(dlg, WM_COMMAND, 1018, 0);
    // The texts are left out while 1017 is on.
    SendMessageA(dlg, WM_COMMAND, 1017, 0);
    EXPECT_TRUE(ne_pas_inserer_les_chaines_dxf);
    platform::run_until_idle();
    EXPECT_TRUE(platform::save_window_png(dlg, png));
  }));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    EXPECT_EQ(texte(dlg, 1000), "1");
    EXPECT_EQ(texte(dlg, 1001), "1");
    EXPECT_EQ(texte(dlg, 1002), "1");
    EXPECT_EQ(texte(dlg, 1003), "0");
    EXPECT_EQ(texte(dlg, 1004), "1");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    EXPECT_EQ(SendDlgItemMessageA(dlg, 1000, LB_GETCOUNT, 0, 0), 1);
    SendMessageA(dlg, WM_COMMAND, 1002, 0);  // "Copier"
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  const TChoix_des_calques_dxf choix = Choisir_les_calques_dxf(nullptr, "plan.dxf", lecture_);
  EXPECT_TRUE(choix.ok);
  ASSERT_EQ(choix.calques_exclus.size(), 1u);
  EXPECT_EQ(choix.calques_exclus[0], "A");
  EXPECT_EQ(test_support::lire(png).substr(1, 3), "PNG");
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Le Dxf a été importer une fois", 0), 1);
  // Cancelled: nothing to insert.
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  EXPECT_FALSE(Choisir_les_calques_dxf(nullptr, "plan.dxf", lecture_).ok);
}

TEST_F(PlanFromDxf, ThePreviewDrawsTheChosenLayers) {
  TPlan_From_DXF d(nullptr, "plan.dxf", lecture_);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    SendMessageA(dlg, WM_COMMAND, 1015, 0);
    platform::run_until_idle();
    ASSERT_NE(d.Visualisation_des_layer_dxf, nullptr);
    const RectReal c = d.Visualisation_des_layer_dxf->cadre_de_tout;
    EXPECT_DOUBLE_EQ(c.left, 0);
    EXPECT_DOUBLE_EQ(c.right, 100);
    const std::string png = dirs_.root() + "/previsualisation.png";
    EXPECT_TRUE(platform::save_window_png(d.Visualisation_des_layer_dxf->hwindow, png));
    EXPECT_EQ(test_support::lire(png).substr(1, 3), "PNG");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_EQ(d.Execdialog(nullptr), 1);
  EXPECT_EQ(d.Visualisation_des_layer_dxf, nullptr);  // closed with the dialog
}

// A chosen layer's row shows the "bmp_visible" eye at its left; a layer
// dropped shows none.
TEST_F(PlanFromDxf, AChosenLayerShowsTheVisibleEye) {
  const COLORREF iris = RGB(0, 90, 200);
  auto yeux = [&](HWND liste) {
    platform::run_until_idle();
    platform::Surface s;
    if (!platform::read_window_pixels(liste, s)) return -1;
    int n = 0;
    for (int x = 0; x < std::min(40, s.width); ++x)
      for (int y = 0; y < std::min(20, s.height); ++y) n += platform::colorref_from_pixel(s.get(x, y)) == iris;
    return n;
  };
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    HWND liste = GetDlgItem(dlg, 1000);
    InvalidateRect(liste, nullptr, TRUE);
    EXPECT_GT(yeux(liste), 0);
    SendMessageA(dlg, WM_COMMAND, 1012, 0);  // "Aucun"
    InvalidateRect(liste, nullptr, TRUE);
    EXPECT_EQ(yeux(liste), 0);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  EXPECT_FALSE(Choisir_les_calques_dxf(nullptr, "plan.dxf", lecture_).ok);
}

// Layer A's colour (red) is shown as a sample beside its name, never over
// it: the row's name stays whole, in its blue.
TEST_F(PlanFromDxf, TheLayersColourSampleLeavesItsNameVisible) {
  const COLORREF rouge = RGB(255, 0, 0), bleu = RGB(0, 0, 255);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    HWND liste = GetDlgItem(dlg, 1000);
    SendMessageA(liste, LB_SETCURSEL, WPARAM(-1), 0);
    InvalidateRect(liste, nullptr, TRUE);
    platform::run_until_idle();
    RECT ligne{};
    SendMessageA(liste, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&ligne));
    platform::Surface s;
    ASSERT_TRUE(platform::read_window_pixels(liste, s));
    // The name '"A"' starts at x 32; its text fills the first 24 rows.
    int rouge_sur_le_nom = 0, bleu_du_nom = 0, rouge_de_la_ligne = 0;
    for (int y = ligne.top; y < std::min<int>(ligne.bottom, s.height); ++y)
      for (int x = 0; x < s.width; ++x) {
        const COLORREF c = platform::colorref_from_pixel(s.get(x, y));
        rouge_de_la_ligne += c == rouge;
        if (x >= 32 && x < 32 + 24 && y < ligne.top + 24) {
          rouge_sur_le_nom += c == rouge;
          bleu_du_nom += c == bleu;
        }
      }
    EXPECT_GT(rouge_de_la_ligne, 100);
    EXPECT_EQ(rouge_sur_le_nom, 0);
    EXPECT_GT(bleu_du_nom, 10);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  EXPECT_FALSE(Choisir_les_calques_dxf(nullptr, "plan.dxf", lecture_).ok);
}

}  // namespace
