// The measure and time displays of the drawing window, written into the
// panels that exist (headless windows stand for them).

#include <gtest/gtest.h>

#include "framework/wbase.h"
#include "framework/divadudidiv_panel.h"
#include "view/panneaux_state.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/wmain_services.h"
#include "foundation/wmain_state.h"
#include "view/disque_window_fixture.h"
#include "foundation/trec_pref.h"
#include "foundation/unity.h"        // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil_fonts.h"  // Get_Make_Arial_Narrow, Get_MakeDefaultCalibri

namespace {

constexpr const char* kPanneau = "Zizire_panneau_mesure";

LRESULT panneau_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

class Mesure : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    WNDCLASSA wc;
    wc.lpfnWndProc = &panneau_proc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kPanneau;
    RegisterClassA(&wc);
    interface_sombre = false;
  }
  void TearDown() override {
    wpanel_menu = nullptr;
    wpanel_annuler_state = nullptr;
    wdepla_layer = nullptr;
    window_divadudidiv = nullptr;
    barre_d_outils_principale = nullptr;
    for (auto& p : panneaux_) DestroyWindow(p->hwindow);
    panneaux_.clear();
    FenetreTest::TearDown();
  }
  TWinbase* panneau(int largeur, int hauteur) {
    auto p = std::make_unique<TWinbase>(nullptr);
    p->hwindow = CreateWindowExA(0, kPanneau, "", WS_POPUP | WS_VISIBLE, 0, 0, largeur, hauteur, nullptr, nullptr,
                                 nullptr, nullptr);
    panneaux_.push_back(std::move(p));
    return panneaux_.back().get();
  }
  // The bounding box of the pixels of that colour in the window.
  static TRect zone(HWND h, COLORREF c) {
    TRect r{100000, 100000, -1, -1}, client{0, 0, 0, 0};
    GetClientRect(h, &client);
    HDC dc = GetDC(h);
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x)
        if (GetPixel(dc, x, y) == c) {
          r.left = std::min(r.left, x);
          r.top = std::min(r.top, y);
          r.right = std::max(r.right, x);
          r.bottom = std::max(r.bottom, y);
        }
    ReleaseDC(h, dc);
    return r;
  }
  std::vector<std::unique_ptr<TWinbase>> panneaux_;
};

TEST_F(Mesure, TheTimeGoesRightAlignedAtTheTopOfAWideMenuPanel) {
  TWinbase* menu = panneau(300, 60);
  wpanel_menu = menu;
  fenetre->Afficher_le_temps(1234567, "Lecture", false, false);
  const TRect texte = zone(menu->hwindow, RGB(0, 0, 255));
  EXPECT_LE(texte.right, 300 - 8);
  EXPECT_GE(texte.right, 300 - 12);
  EXPECT_LT(texte.top, 14);  // the time at y = 6, the name below it
  EXPECT_GT(texte.bottom, 35);
  // The unit drawn again in green.
  EXPECT_GE(zone(menu->hwindow, RGB(0, 128, 0)).right, 0);  // pure green is drawn darker on light
}

// The narrow interface fonts (the Varlen options) write the time in the
// narrow face, otherwise in the default one: the text ends 8 pixels from
// the right edge and starts where that face's width puts it.
TEST_F(Mesure, TheTimeTakesTheNarrowFaceWithTheVarlenOptions) {
  const LongBool avant = trec_pref.bool_Options_a_varlen_cochers_par_default;
  for (const bool varlen : {true, false}) {
    trec_pref.bool_Options_a_varlen_cochers_par_default = varlen ? -1 : 0;
    TWinbase* menu = panneau(300, 60);
    wpanel_menu = menu;
    fenetre->Afficher_le_temps(1234567, "", false, false);
    HDC dc = GetDC(menu->hwindow);
    HFONT police = varlen ? Get_Make_Arial_Narrow(18) : Get_MakeDefaultCalibri(18, false);
    HGDIOBJ ancienne = SelectObject(dc, police);
    const std::string t = Convertir_ce_numerique_en_string_separer_par_des_points(1234567, true) + " ms";
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    SelectObject(dc, ancienne);
    DeleteObject(police);
    ReleaseDC(menu->hwindow, dc);
    const TRect texte = zone(menu->hwindow, RGB(0, 0, 255));
    EXPECT_NEAR(texte.left, 300 - 8 - s.cx, 3) << (varlen ? "narrow" : "default");
  }
  trec_pref.bool_Options_a_varlen_cochers_par_default = avant;
}

TEST_F(Mesure, ANarrowMenuPanelTakesTheTimeAtItsBottom) {
  struct Cas {
    int largeur;
    bool en_haut;
  } cas[] = {{230, true}, {200, false}};
  for (const auto& c : cas) {
    TWinbase* menu = panneau(c.largeur, 60);
    wpanel_menu = menu;
    fenetre->Afficher_le_temps(25, "", false, false);
    const TRect texte = zone(menu->hwindow, RGB(0, 0, 255));
    if (c.en_haut)
      EXPECT_LT(texte.top, 14) << c.largeur;
    else
      EXPECT_GT(texte.top, 30) << c.largeur;
  }
  // Asked to leave the menu panel alone: nothing drawn.
  TWinbase* menu = panneau(300, 60);
  wpanel_menu = menu;
  fenetre->Afficher_le_temps(25, "", false, true);
  EXPECT_LT(zone(menu->hwindow, RGB(0, 0, 255)).right, 0);
}

TEST_F(Mesure, AMeasureGoesToTheFirstVisiblePlace) {
  // Only a tool bar narrower than 1350 pixels: nothing shown, the text kept.
  barre_d_outils_principale = panneau(1349, 40)->hwindow;
  fenetre->Afficher_la_mesure("12,5 cm");
  EXPECT_LT(zone(barre_d_outils_principale, RGB(255, 0, 0)).right, 0);
  EXPECT_LT(zone(barre_d_outils_principale, RGB(0, 0, 255)).right, 0);
  EXPECT_EQ(fenetre->afficher_une_mesure_old, "12,5 cm");
  // The colour panel shows it centred, in white.
  TWinbase* couleurs = panneau(200, 50);
  window_divadudidiv = couleurs;
  fenetre->Afficher_la_mesure("3,2 cm");
  const TRect r = zone(couleurs->hwindow, RGB(255, 255, 255));
  ASSERT_GE(r.right, 0);
  EXPECT_NEAR((r.left + r.right) / 2, 100, 4);
}

// The undo-state panel takes the measure in red at its bottom right corner
// and the layer time line in blue at its left edge over its gradient; a
// text too wide even for Arial 14 is not drawn, and the next measure
// erases only where that text would have been.
TEST_F(Mesure, TheUndoStatePanelAndTheTimeLineTakeTheMeasureAtTheirPlaces) {
  TWinbase* annuler = panneau(300, 40);
  wpanel_annuler_state = annuler;
  fenetre->Afficher_la_mesure("12,5 cm");
  const TRect rouge = zone(annuler->hwindow, RGB(255, 0, 0));
  ASSERT_GE(rouge.right, 0) << "no red text";
  EXPECT_GE(rouge.right, 300 - 8);
  EXPECT_GE(rouge.bottom, 40 - 8);
  EXPECT_GT(rouge.left, 150);

  TWinbase* temps = panneau(300, 40);
  wdepla_layer = temps;  // first in the list of places
  fenetre->Afficher_la_mesure("3,2 cm");
  const TRect bleu = zone(temps->hwindow, RGB(0, 0, 255));
  ASSERT_GE(bleu.right, 0) << "no blue text";
  EXPECT_LT(bleu.left, 4);
  EXPECT_EQ(zone(annuler->hwindow, RGB(255, 0, 0)).left, rouge.left) << "only the first place takes the measure";
  // The gradient from white to cyan: the far corner is cyan.
  HDC dc = GetDC(temps->hwindow);
  EXPECT_EQ(GetPixel(dc, 299, 39), RGB(0, 255, 255));
  ReleaseDC(temps->hwindow, dc);

  // Too wide for both faces in a narrow panel: not drawn.
  wdepla_layer = nullptr;
  TWinbase* etroit = panneau(40, 40);
  wpanel_annuler_state = etroit;
  fenetre->Afficher_la_mesure("1 234 567,89 cm x 9 876 543,21 cm");
  EXPECT_LT(zone(etroit->hwindow, RGB(255, 0, 0)).right, 0);
  EXPECT_EQ(fenetre->afficher_une_mesure_old, "1 234 567,89 cm x 9 876 543,21 cm");
}

}  // namespace
