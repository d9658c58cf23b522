// The grid dialog: every option shows its whole text inside its group, the
// plus marks and the ruled grid exclude each other, "20:20" sets the six
// steps and shows the grid magnetic, and OK saves the record under "Grille".

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "dialogs/dialgrid.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/trec_pref.h"  // the renderer switches
#include "foundation/uregedit.h"  // RegGetPrivateProfileString
#include "model/tool_defaults.h"  // ppr.Rec_grid
#include "platform/gdi/gdi.h"     // GetTextExtentPoint32A
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"  // window_pixel
#include "view/disque_window.h"       // window_outils

namespace {

class DialogueDeLaGrille : public attributs::DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    grille_ = ppr.Rec_grid;
  }
  void TearDown() override {
    ppr.Rec_grid = grille_;
    DialoguesAttributs::TearDown();
  }
  // Runs the dialog, hands it to `f`, then presses `fin`.
  void ouvrir(const std::function<void(HWND)>& f, int fin = IDCANCEL) {
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
      f(d);
      PostMessageA(d, WM_COMMAND, WPARAM(fin), 0);
    }));
    Ouvrir_le_dialogue_de_la_grille(*fenetre_);
  }
  // A click on a button or one of the program's check boxes: the command
  // of its id (a check box toggles on it).
  static void cliquer(HWND d, int id) { SendMessageA(d, WM_COMMAND, WPARAM(id), 0); }
  static std::string reglage(const char* cle) {
    char v[32] = {};
    RegGetPrivateProfileString("Grille", cle, "", v, sizeof v);
    return v;
  }
  Trec_grid grille_;
};

TEST_F(DialogueDeLaGrille, EveryOptionShowsItsWholeTextInsideItsGroup) {
  ouvrir([](HWND d) {
    RECT groupe{};
    GetWindowRect(GetDlgItem(d, 802), &groupe);
    HDC dc = GetDC(d);
    // The program paints its check boxes in this face, the text 22 pixels in.
    HGDIOBJ avant = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    for (int id : {116, 115, 201, 205, 206, 207, 1000}) {
      HWND c = GetDlgItem(d, id);
      char texte[128] = {};
      GetWindowTextA(c, texte, sizeof texte);
      std::string t = texte;
      t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
      SIZE s{};
      GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
      RECT r{};
      GetWindowRect(c, &r);
      EXPECT_LE(22 + s.cx, r.right - r.left) << t;
      EXPECT_LT(r.right, groupe.right) << t;
    }
    SelectObject(dc, avant);
    ReleaseDC(d, dc);
  });
}

// Every control that offers help shows its own text under the "Grille"
// title.
TEST_F(DialogueDeLaGrille, EachControlsHelpBubbleHasItsText) {
  ppr.Rec_grid.grille_visible = -1;
  ppr.Rec_grid.grille_en_plus = 0;
  ppr.Rec_grid.isometric = 0;
  ppr.Rec_grid.check_un_sur_deux = -1;
  ouvrir([&](HWND d) {
    platform::run_until_idle();
    for (int id : {116, 115, 201, 205, 206, 104, 105, 107, 111, 112, 114, 119, 120, 121, 122, 117, 118, 202, 203})
      EXPECT_EQ(bulle(d, id), "Grille|text") << id;
    cliquer(d, 206);  // the plus marks show their own colour button
    EXPECT_EQ(bulle(d, 1001), "Grille|text");
  });
}

TEST_F(DialogueDeLaGrille, KindsExcludeEachOtherAndTheStepButtonsShowTheGrid) {
  ppr.Rec_grid.grille_visible = 0;
  ppr.Rec_grid.actif = 0;
  ppr.Rec_grid.grille_en_plus = -1;
  ppr.Rec_grid.grille_en_carreaux = 0;
  ouvrir([](HWND d) {
    // Every click is applied at once: the record shows it before OK.
    const Trec_grid& g = ppr.Rec_grid;
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 207))) << "the kinds want the grid shown";
    cliquer(d, 119);
    for (std::int32_t pas : {g.af_pasx, g.af_pasy, g.af_pasz, g.mg_pasx, g.mg_pasy, g.mg_pasz}) EXPECT_EQ(pas, 20);
    EXPECT_NE(g.grille_visible, 0);
    EXPECT_NE(g.actif, 0);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 207)));
    cliquer(d, 207);
    EXPECT_NE(g.grille_en_carreaux, 0);
    EXPECT_EQ(g.grille_en_plus, 0) << "the ruled grid unticks the plus marks";
    cliquer(d, 206);
    EXPECT_NE(g.grille_en_plus, 0);
    EXPECT_EQ(g.grille_en_carreaux, 0) << "and the reverse";
  }, IDOK);
  EXPECT_EQ(reglage("Visible"), "Oui");
  EXPECT_EQ(reglage("Actif"), "Oui");
  EXPECT_EQ(reglage("Grille en forme de plus"), "Oui");
  EXPECT_EQ(reglage("Grille en ligne"), "Non");
  EXPECT_EQ(reglage("Pas visible X"), "20");
}

TEST_F(DialogueDeLaGrille, TheSinusoidBlockGreysItsEditsAndTheEffectsChooseTheRenderer) {
  Trec_grid& g = ppr.Rec_grid;
  g.check_sinusoide = g.check_Couleur_HLS = g.check_smooth = 0;
  g.grille_visible = 0;
  const auto gdi = trec_pref.bool_radio_affichage_avec_crenelage, plus = trec_pref.bool_radio_affichage_anti_crenelage,
             alias = trec_pref.bool_radio_affichage_en_memoire;
  ASSERT_NE(fenetre_->window_outils, nullptr);
  ouvrir([&](HWND d) {
    for (int id : {1003, 1004, 1005, 1006}) {
      EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, id))) << id << ": greyed, not hidden";
      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, id))) << id;
    }
    cliquer(d, 1002);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1003)));
    EXPECT_NE(g.grille_visible, 0) << "an effect of the own renderer shows the grid";
    EXPECT_NE(trec_pref.bool_radio_affichage_en_memoire, 0);
    cliquer(d, 1002);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 1003)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1003)));
    EXPECT_NE(trec_pref.bool_radio_affichage_anti_crenelage, 0) << "no effect left: GDI+";
  });
  trec_pref.bool_radio_affichage_avec_crenelage = gdi;
  trec_pref.bool_radio_affichage_anti_crenelage = plus;
  trec_pref.bool_radio_affichage_en_memoire = alias;
}

}  // namespace

namespace {

// A colour picked for the second-colour button goes into the record at
// once (the grid repaints with it) and the button shows it as a rounded
// face kept one pixel off its top and bottom, edged with the black pen.
TEST_F(DialogueDeLaGrille, APickedColourIsAppliedAndShownOnItsButton) {
  ppr.Rec_grid.grille_en_plus = 0;
  ppr.Rec_grid.check_un_sur_deux = -1;
  ouvrir([](HWND d) {
    HWND b = GetDlgItem(d, 203);
    ASSERT_TRUE(IsWindowVisible(b));
    SendMessageA(b, WMP_SET_PAINTURE_CONTROL, reinterpret_cast<WPARAM>(b), LPARAM(0x00FF00));
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    EXPECT_EQ(ppr.Rec_grid.Couleur_de_la_grille_seconde, 0x00FF00);
    RedrawWindow(b, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT r{};
    GetClientRect(b, &r);
    ASSERT_GT(r.bottom, 6);
    const int x = r.right / 2;
    EXPECT_NE(platform::window_pixel(b, x, 0), COLORREF(0x00FF00)) << "the top row stays outside the face";
    EXPECT_EQ(platform::window_pixel(b, x, 1), COLORREF(0)) << "the face's edge";
    EXPECT_EQ(platform::window_pixel(b, x, r.bottom / 2), COLORREF(0x00FF00));
    EXPECT_EQ(platform::window_pixel(b, x, r.bottom - 2), COLORREF(0));
    EXPECT_NE(platform::window_pixel(b, x, r.bottom - 1), COLORREF(0x00FF00));
  });
}

}  // namespace
