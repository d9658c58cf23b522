// The coordinates panel: its texts by unit, the timings it hides, the unit
// cycle and view kept in the settings, and the width menu applied to the
// selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "framework/toolbar.h"
#include "framework/window_list.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/positionnement_fwd.h"
#include "platform/win/test_api.h"
#include "shell/positionnement.h"
#include "shell_fixture.h"

namespace {

using shelltest::ShellTest;

// The decimal mark is the user's: compare with a point.
std::string point(std::string t) {
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

TEST(PositionnementTextes, RectanglesAndCirclesByUnit) {
  // 1440 twips = 254 tenths of mm = 2.54 cm; 720 = 1.27 cm.
  const TRect r{1440, 720, 2880, 1440};
  EXPECT_EQ(point(Texte_du_rectangle(r, Tu_cm)), "(2.54:1.27) - (5.08:2.54)");
  EXPECT_EQ(point(Texte_du_rectangle(r, Tu_mm)), "(25.4:12.7) - (50.8:25.4)");
  EXPECT_EQ(Texte_du_rectangle(r, Tu_twips), "(1440:720) - (2880:1440)");
  EXPECT_EQ(point(Texte_du_rectangle(r, tu_inche)), "(1.00:0.50)-(2.00:1.00)");
  // Circles: 1 decimal in cm, 2 in mm.
  EXPECT_EQ(point(Texte_du_cercle(TPoint{1440, 720}, 720, Tu_cm)), "(2.5:1.3) Rayon = 1.3");
  EXPECT_EQ(point(Texte_du_cercle(TPoint{1440, 720}, 720, Tu_mm)), "(25.40:12.70) Rayon = 12.70");
  EXPECT_EQ(point(Texte_du_cercle(TPoint{1440, 720}, 720, tu_inche)), "(1.00:0.50) Rayon=0.50");
  EXPECT_EQ(point(Texte_de_l_ellipse(720, 1440, Tu_cm)), "Grand axe = 2.5 Petit axe = 1.3");
  EXPECT_EQ(Nom_de_l_unite(Tu_twips), "Twips");
  EXPECT_EQ(Couleur_de_l_unite(Tu_mm), COLORREF(0x6075F9));
}

TEST(PositionnementTextes, OnlyAZeroTimingIsHidden) {
  const struct {
    const char* texte;
    bool cache;
  } cas[] = {
      {"0 ms", true},        {"Save=0 ms", true},    {"Actu= 0 ms", true},  {"10 ms", false},
      {"250 ms", false},     {"12 ms", false},       {"Rota=100 ms", false}, {"Cadre 0 ms MultiCore:4", true},
      {"Enregistrer 10 Octets", false},
  };
  for (const auto& c : cas) EXPECT_EQ(Est_un_temps_nul(c.texte), c.cache) << c.texte;
}

class Positionnement : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    parent_ = new Twindow(nullptr, "barre", 0, 0, 1400, 26, false, false, nullptr, -1);
  }
  void TearDown() override {
    wmain_services.calque_actif = nullptr;
    platform::reset_window_manager();
    liste_.reset();
    ShellTest::TearDown();
  }
  TPositionnement* panneau() {
    auto* p = new TPositionnement(parent_);
    MoveWindow(p->hwindow, 0, 0, 260, 24, TRUE);
    platform::run_until_idle();
    return p;
  }
  // The pixels of the panel that differ from the interface colour.
  int encre(TPositionnement* p) {
    platform::run_until_idle();
    const COLORREF fond = toolbar::Get_color_de_l_interface();
    int n = 0;
    for (int x = 0; x < 258; ++x)
      for (int y = 0; y < 23; ++y)
        if (platform::window_pixel(p->hwindow, x, y) != fond) ++n;
    return n;
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
  Twindow* parent_ = nullptr;
};

TEST_F(Positionnement, ZeroTimingIsNotShownOtherTimingsAre) {
  TPositionnement* p = panneau();
  ASSERT_EQ(Positionnement_panel, p);
  // Through the lower folders' hook, as the shapes post their timings.
  positionnement_affichage("", 0);
  EXPECT_EQ(p->kind_of_view, TKO_ficelle);
  EXPECT_EQ(p->chaine, "0 ms");
  EXPECT_EQ(encre(p), 0);
  for (std::uint32_t ms : {10u, 12u, 250u}) {
    positionnement_affichage("", ms);
    EXPECT_GT(encre(p), 0) << ms;
  }
}

TEST_F(Positionnement, UnitCycleReturnsToCentimetresStoringEachStep) {
  TPositionnement* p = panneau();
  ASSERT_EQ(p->Uniter, Tu_cm);
  const TUniter attendues[] = {Tu_mm, Tu_twips, tu_inche, Tu_cm};
  for (TUniter u : attendues) {
    p->Unite_suivante();
    EXPECT_EQ(p->Uniter, u);
    EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Unit posit", -1), std::int32_t(u));
  }
  // A new panel starts from the stored unit and view.
  p->Unite_suivante();
  p->Changer_de_vue(TKO_color);
  DestroyWindow(p->hwindow);
  EXPECT_EQ(Positionnement_panel, nullptr);
  EXPECT_FALSE(positionnement_affichage);
  TPositionnement* q = panneau();
  EXPECT_EQ(q->Uniter, Tu_mm);
  EXPECT_EQ(q->kind_of_view, TKO_color);
  // The text view is never stored.
  q->Afficher_une_chaine_de_caractere("x");
  q->Changer_de_vue(TKO_ficelle);
  EXPECT_EQ(RegGetPrivateProfileInt("&", "Les coordonnées", -1), 1);
}

TEST_F(Positionnement, WidthMenuAppliesToTheSelection) {
  TCalque calque("c");
  calque.insert(shelltest::rectangle_plein(0, 0, 1000, 1000, 0xFFFFFF));
  calque.insert(shelltest::rectangle_plein(0, 0, 500, 500, 0xFFFFFF));
  calque.addindex(0);
  wmain_services.calque_actif = [&calque] { return &calque; };
  TPositionnement* p = panneau();
  // Hovering "2.5 mm" of the first menu sets both widths of the selected
  // element only; the second menu the variable width only.
  SendMessageA(p->hwindow, WM_MENUSELECT, 5025, 0);
  EXPECT_EQ(calque.forme(0)->epaisseur, _10mm_to_log_pouce(25));
  EXPECT_EQ(calque.forme(0)->epaisseur_went, _10mm_to_log_pouce(25));
  EXPECT_EQ(calque.forme(1)->epaisseur, 1);
  SendMessageA(p->hwindow, WM_MENUSELECT, 6010, 0);
  EXPECT_EQ(calque.forme(0)->epaisseur, _10mm_to_log_pouce(25));
  EXPECT_EQ(calque.forme(0)->epaisseur_went, _10mm_to_log_pouce(10));
}

// The pointer over the bubble says what a click does and shows a colour
// wheel in it that stays on the panel and turns with the pointer: the same
// pixel of the disc takes another hue when the pointer goes round.
TEST_F(Positionnement, TheBubbleShowsAWheelThatTurnsWithThePointer) {
  TPositionnement* p = panneau();
  p->Changer_de_vue(TKO_coordonate);
  p->Invalidate();
  platform::run_until_idle();
  const TRect b = p->rect_show_the_following_screen;
  ASSERT_EQ(b.left, 260 - 52);
  const std::int32_t cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  LigneDEtatTemoin temoin;
  const auto survoler = [&](std::int32_t x, std::int32_t y) {
    SendMessageA(p->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    platform::run_until_idle();  // the repaint it asked for has run
  };
  const auto vif = [](COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), bl = GetBValue(c);
    return std::max({r, g, bl}) - std::min({r, g, bl}) > 200;
  };
  survoler(b.right - 1, cy);
  ASSERT_FALSE(temoin.ligne.courts.empty());
  EXPECT_EQ(temoin.ligne.courts.back(), "Cliquez sur cette bulle pour obtenir les couleurs de la sélection");
  int vifs = 0;
  for (int x = cx - 5; x <= cx + 5; ++x)
    for (int y = cy - 5; y <= cy + 5; ++y) vifs += vif(platform::window_pixel(p->hwindow, x, y)) ? 1 : 0;
  EXPECT_GT(vifs, 60) << "the wheel's saturated hues fill the disc";
  const COLORREF avant = platform::window_pixel(p->hwindow, cx + 4, cy);
  survoler(b.left, cy);
  const COLORREF apres = platform::window_pixel(p->hwindow, cx + 4, cy);
  EXPECT_TRUE(vif(avant));
  EXPECT_TRUE(vif(apres));
  EXPECT_NE(avant, apres) << "half a turn of the pointer turns the wheel";
}

}  // namespace

// The coordinates view's bubble is a black circle drawn anti-aliased: its
// edge holds pixels between black and the panel's colour.
TEST_F(Positionnement, TheBubbleIsAnAntiAliasedBlackCircle) {
  TPositionnement* p = panneau();
  p->Changer_de_vue(TKO_coordonate);
  p->Invalidate();
  platform::run_until_idle();
  ASSERT_EQ(p->rect_show_the_following_screen.left, 260 - 52);
  const COLORREF fond = toolbar::Get_color_de_l_interface();
  int noirs = 0, entre_les_deux = 0;
  for (int x = 260 - 53; x <= 260 - 39; ++x)
    for (int y = 2; y <= 16; ++y) {
      const COLORREF c = platform::window_pixel(p->hwindow, x, y);
      if (c == 0) ++noirs;
      else if (c != fond) ++entre_les_deux;
    }
  EXPECT_GT(noirs + entre_les_deux, 20) << "a circle is drawn";
  EXPECT_GT(entre_les_deux, 4) << "its edge is blended into the panel";
}
