// Colour buttons (palette wheel, chooser, messages to the dialog, swatch),
// the CMYK text, and the colour wheel: its geometry, its picking and its
// painting.

#include <cmath>  // hypot

#include "fwcolour_fixture.h"
#include "foundation/hls_rvb.h"
#include "framework/color_wheel.h"
#include "model/tforme_color.h"  // brosse_courante

namespace fwcolour_test {
namespace {

TEST(ColourButtonText, CmykShares) {
  const struct {
    COLORREF colour;
    const char* text;
  } table[] = {
      {RGB(255, 255, 255), "Niveau gris=0%"},
      {RGB(0, 0, 0), "Niveau gris=100%"},
      {RGB(128, 128, 128), "Niveau gris=50%"},
      {RGB(255, 0, 0), "Cyan=0% Magenta=50% Jaune=50% Noir=0%"},
      {RGB(0, 0, 128), "Cyan=33% Magenta=33% Jaune=0% Noir=33%"},
  };
  for (const auto& row : table) EXPECT_EQ(Obtenir_le_vrai_CMYN(row.colour), row.text) << std::hex << row.colour;
}

TEST(ColourButtonPalette, StartValuesAndTheWheelOrder) {
  EXPECT_EQ(palette_couleurs_initiale[0][1], RGB(0, 0, 0x80));  // "800000": blue first
  EXPECT_EQ(palette_couleurs_initiale[7][15], 0xE9FFFFu);
  EXPECT_EQ(palette_couleurs_initiale[2][3], 0xF40BC1u);
  // Index i shows entry (i div 16) mod 16 of row i mod 7.
  EXPECT_EQ(couleur_de_la_molette(0), palette_couleurs[0][0]);
  EXPECT_EQ(couleur_de_la_molette(20), palette_couleurs[6][1]);
  EXPECT_EQ(couleur_de_la_molette(128), palette_couleurs[2][8]);
}

class ColourButton : public FwColourTest {};

TEST_F(ColourButton, WheelStepsThroughThePaletteAndTellsTheDialog) {
  auto* owner = new Proprietaire;
  auto* button = new Tcolor_degra_button(owner, 200, 0);
  HWND h = lier(owner, button, 10, 10, 40, 20);
  const struct {
    int start;
    int delta;
    int notches;
    int end;
  } table[] = {{120, 120, 12, 3}, {0, -120, 1, 127}, {5, 60, 3, 5}};
  for (const auto& row : table) {
    button->premier_increment_de_la_couleur = row.start;
    owner->recus.clear();
    for (int i = 0; i < row.notches; ++i)
      SendMessageA(h, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(row.delta)), 0);
    platform::run_until_idle();
    EXPECT_EQ(button->premier_increment_de_la_couleur, row.end) << row.start;
    EXPECT_TRUE(button->obtenu_avec_le_deplacement_de_la_molette);
    ASSERT_EQ(owner->recus.size(), static_cast<size_t>(row.notches));
    EXPECT_EQ(owner->recus.back(), (Recu{WMP_SET_PAINTURE_CONTROL, reinterpret_cast<WPARAM>(h),
                                         static_cast<LPARAM>(couleur_de_la_molette(row.end))}));
  }
  // The swatch shows the wheel's colour; a left click goes back to get_color.
  platform::run_until_idle();
  EXPECT_EQ(platform::window_pixel(h, 20, 10), couleur_de_la_molette(5));
  envoyer(h, WM_LBUTTONUP, 5, 5);
  EXPECT_FALSE(button->obtenu_avec_le_deplacement_de_la_molette);
}

TEST_F(ColourButton, ShowsTheCurrentFillColours) {
  brosse_courante.lbColor = RGB(10, 200, 30);
  brosse_seconde_courante.lbColor = RGB(250, 20, 90);
  auto* owner = new Proprietaire;
  auto* first = new Tcolor_degra_button(owner, 112, 0);
  auto* second = new Tcolor_degra_button(owner, 113, 0);
  HWND h1 = lier(owner, first, 10, 10, 40, 20);
  HWND h2 = lier(owner, second, 60, 10, 40, 20);
  platform::run_until_idle();
  EXPECT_EQ(first->get_color(), RGB(10, 200, 30));
  EXPECT_EQ(second->get_color(), RGB(250, 20, 90));
  EXPECT_EQ(platform::window_pixel(h1, 20, 10), RGB(10, 200, 30));
  EXPECT_EQ(platform::window_pixel(h2, 20, 10), RGB(250, 20, 90));
  // The outline is the inverse colour.
  EXPECT_EQ(platform::window_pixel(h2, 20, 0), RGB(5, 235, 165));
}

TEST_F(ColourButton, OpensTheChooserAndPassesItsChoiceOn) {
  auto* owner = new Proprietaire;
  auto* button = new Tcolor_degra_button(owner, 200, 0);
  HWND h = lier(owner, button, 10, 10, 40, 20);
  envoyer(h, WM_LBUTTONUP, 5, 5);
  envoyer(h, WM_RBUTTONUP, 5, 5);
  ASSERT_EQ(ouvertures.size(), 2u);
  EXPECT_EQ(ouvertures[0].owner, button);
  EXPECT_FALSE(ouvertures[0].extended);
  EXPECT_TRUE(ouvertures[1].extended);
  EXPECT_FALSE(ouvertures[1].inbetween);

  // The chooser's choice goes on to the dialog; its closing is forgotten.
  button->my_color_picker = owner;  // stands for an open chooser
  SendMessageA(h, WMP_SET_PAINTURE_CONTROL, reinterpret_cast<WPARAM>(h), RGB(1, 2, 3));
  SendMessageA(h, WMP_CHILD_WINDOW_CLOSE, 0, 0);
  platform::run_until_idle();
  EXPECT_EQ(button->my_color_picker, nullptr);
  ASSERT_EQ(owner->recus.size(), 1u);
  EXPECT_EQ(owner->recus[0], (Recu{WMP_SET_PAINTURE_CONTROL, reinterpret_cast<WPARAM>(h), RGB(1, 2, 3)}));

  // The window text of the class, when the buffer has room.
  char buffer[40] = "inchangé";
  TMessage m{WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), 0};
  button->WMGETTEXT(m);
  EXPECT_STREQ(buffer, "Derodez_color_degrader");
  char petit[10] = "inchangé";
  TMessage m2{WM_GETTEXT, sizeof petit, reinterpret_cast<LPARAM>(petit), 0};
  button->WMGETTEXT(m2);
  EXPECT_STREQ(petit, "inchangé");
}

TEST(ColourWheelGeometry, SmallerAndShiftedAtWidths280And250) {
  const struct {
    int w, h;
    bool compact;
    int rayon, dx;
  } table[] = {
      {280, 300, false, 130, -8}, {250, 300, false, 114, -20}, {260, 300, false, 146, 0},
      {280, 200, true, 52, -8},   {300, 400, true, 98, 0},     {60, 40, true, 8, 0},
  };
  for (const auto& row : table) {
    const Troue_geometrie g = geometrie_roue(TRect{0, 0, row.w, row.h}, row.compact, false);
    EXPECT_EQ(g.rayon, row.rayon) << row.w;
    EXPECT_EQ(g.decalage.x, row.dx) << row.w;
    EXPECT_EQ(g.decalage.y, row.dx) << row.w;
  }
  const Troue_geometrie g = geometrie_roue(TRect{0, 0, 200, 200}, false, false);
  const TPoint p = calcul_point_hls(g, 90, 50);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 50);
}

TEST(ColourWheelPick, HueAroundSaturationOutwardsLightnessGiven) {
  const TRect client{0, 0, 200, 200};
  double s = 0;
  // On the rim at 0 degrees, lightness 0.5: pure red.
  EXPECT_EQ(couleur_de_la_roue(client, false, false, 0.5, 195, 100, false, s), RGB(255, 0, 0));
  EXPECT_LT(s, 1.0);
  // The centre is the grey of the lightness; lightness 0 is black.
  COLORREF centre = couleur_de_la_roue(client, false, false, 0.5, 100, 100, false, s);
  EXPECT_LT(std::abs(GetRValue(centre) - GetGValue(centre)), 16);
  EXPECT_EQ(couleur_de_la_roue(client, false, false, 0.0, 150, 80, false, s), RGB(0, 0, 0));
  // Outside the circle.
  couleur_de_la_roue(client, false, false, 0.5, 199, 199, false, s);
  EXPECT_GT(s, 1.0);
}

TEST(CircularPalette, DirectionGivesTheHuePlusTheIncrement) {
  const TRect area{0, 0, 200, 200};
  // Straight above the centre (90 degrees) at half the radius of lightness
  // 0.5: hue 180 with increment 90, hue 90 without.
  EXPECT_EQ(couleur_palette_circulaire(area, 90, 100, 50), RGB(0, 255, 255));
  EXPECT_EQ(couleur_palette_circulaire(area, 0, 100, 50), Get_HLS_RGB(90, 0.5, 1));
  EXPECT_EQ(couleur_palette_circulaire(area, 0, 3, 100), RGB(255, 255, 255));  // in the margin
  EXPECT_EQ(With_this_position_obtenir_une_teinte(50, 200), 90.0);
  EXPECT_EQ(De_ce_point_obtenir_une_couleur_du_spectre(0, 200), RGB(255, 0, 0));
}

TEST(CircularPalette, AngleTextsAreFractionsOfPi) {
  // Not the names of the constants the angles were computed from
  // ("utile.pisur2", "_2foispisur3").
  const struct {
    int degrees;
    const char* text;
  } cases[] = {{90, "Pi/2"}, {120, "2*Pi/3"}, {270, "3*Pi/2"}, {150, "5*Pi/6"}, {0, "2*Pi"}};
  for (const auto& c : cases) {
    ASSERT_NE(nom_de_l_angle_de_la_roue(c.degrees), nullptr) << c.degrees;
    EXPECT_STREQ(nom_de_l_angle_de_la_roue(c.degrees), c.text) << c.degrees;
  }
  EXPECT_EQ(nom_de_l_angle_de_la_roue(91), nullptr);
}

class ColourWheel : public FwColourTest {};

TEST_F(ColourWheel, ClicksInsideSendTheColourOutsideNothingTheBarSetsTheLightness) {
  auto* owner = new Proprietaire;
  auto* wheel = new Tc_control_colorimetrique(owner, 300, 0);
  HWND h = lier(owner, wheel, 10, 10, 200, 160);
  const TRect client{0, 0, 200, 160};
  double s = 0;
  const COLORREF attendu = couleur_de_la_roue(client, true, false, 0.5, 120, 70, false, s);
  ASSERT_LE(s, 1.0);
  envoyer(h, WM_LBUTTONDOWN, 120, 70);
  envoyer(h, WM_LBUTTONUP, 120, 70);
  ASSERT_EQ(owner->recus.size(), 1u);
  EXPECT_EQ(owner->recus[0], (Recu{WMP_SET_PAINTURE_CONTROL, reinterpret_cast<WPARAM>(owner->hwindow),
                                   static_cast<LPARAM>(attendu)}));
  EXPECT_EQ(wheel->down, 0);

  owner->recus.clear();
  envoyer(h, WM_LBUTTONUP, 2, 150);  // a corner: s > 1
  EXPECT_TRUE(owner->recus.empty());

  // The grey bar: x beyond width - 29, y from 5 to 5 + 16 * 4.
  envoyer(h, WM_LBUTTONDOWN, 185, 37);
  envoyer(h, WM_MOUSEMOVE, 185, 37);
  EXPECT_DOUBLE_EQ(wheel->Lumiere, 0.5);
  envoyer(h, WM_LBUTTONUP, 185, 21);
  EXPECT_DOUBLE_EQ(wheel->Lumiere, 0.25);
  EXPECT_TRUE(owner->recus.empty());
}

TEST_F(ColourWheel, PaintsTheWheelBarAndNamedColour) {
  auto* owner = new Proprietaire;
  auto* wheel = new Tc_control_colorimetrique(owner, 300, 0);
  HWND h = lier(owner, wheel, 10, 10, 200, 160);
  wheel->Point_to_color = static_cast<std::int32_t>(RGB(255, 0, 0));
  InvalidateRect(h, nullptr, FALSE);
  platform::run_until_idle();
  // The wheel's sectors and eyes are GDI+ antialiased: their edges may move
  // by some levels with another cairo; a wrong sector or colour changes far
  // more than 2 % of the picture or some pixel by far more than 24 levels.
  test_support::expect_window_golden(h, "framework/fwcolour_wheel", test_support::antialiased(24, 2, 200, 160));
  // The rim at 0 degrees shows red through the sectors' opaque outline.
  const Troue_geometrie g = geometrie_roue(TRect{0, 0, 200, 160}, true, false);
  const COLORREF rim = platform::window_pixel(h, g.centre.x + g.rayon - 2, g.centre.y - 1);
  EXPECT_GT(GetRValue(rim), 200);
  EXPECT_LT(GetGValue(rim), 90);
}

}  // namespace
}  // namespace fwcolour_test

namespace fwcolour_test {
namespace {

// The chooser's two position pictures side by side: the circular palette
// on the left 200 x 200, the divadudidiv field on the right.
class Palettes : public Twindow {
 public:
  Palettes() : Twindow(nullptr) { create("palettes", 30, 30, 400, 200, false, false, nullptr, -1); }
  DWORD Getstyle() override { return WS_POPUP | WS_VISIBLE; }
  Tchamps_palettes champs;
  void Paint(HDC dc, PAINTSTRUCT&) override {
    RECT all{0, 0, 400, 200};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Dessin_palette_circulaire(dc, hwindow, TRect{0, 0, 200, 200}, champs);
    Dessin_palette_fine(dc, hwindow, TRect{200, 0, 400, 200}, champs);
  }
};

class PositionPictures : public FwColourTest {};

TEST_F(PositionPictures, CircularPaletteAndDivadudidivField) {
  auto* w = new Palettes;
  w->champs.increment = 90;
  w->champs.teinte_de_reference = 120;
  InvalidateRect(w->hwindow, nullptr, FALSE);
  platform::run_until_idle();
  // The circular palette's marks are GDI+ antialiased (see the wheel above).
  test_support::expect_window_golden(w->hwindow, "framework/fwcolour_palettes",
                                     test_support::antialiased(24, 2, 400, 200));
  EXPECT_EQ(w->champs.rect_animated.left, 5);
  EXPECT_EQ(w->champs.rect_help.left, 180);
  // Straight above the centre: hue 90 + 90, cyan.
  EXPECT_EQ(platform::window_pixel(w->hwindow, 100, 50), RGB(0, 255, 255));
  // The field: hue 120 (green), lightness to the right, saturation downwards.
  const COLORREF vif = platform::window_pixel(w->hwindow, 300, 178);  // lightness 0.5, saturation 0.99
  EXPECT_LE(GetRValue(vif), 4);
  EXPECT_GE(GetGValue(vif), 250);
  const COLORREF terne = platform::window_pixel(w->hwindow, 300, 21);  // saturation 1/159: grey
  EXPECT_LE(std::abs(GetRValue(terne) - GetGValue(terne)), 3);

  // Far from the centre an arrow; near it, the 36 rim marks instead: the
  // mark at 0 degrees reaches 2 pixels beyond the rim (radius 94).
  EXPECT_EQ(platform::window_pixel(w->hwindow, 195, 100), RGB(255, 255, 255));
  platform::mouse_move(30 + 101, 30 + 101);
  InvalidateRect(w->hwindow, nullptr, FALSE);
  platform::run_until_idle();
  EXPECT_NE(platform::window_pixel(w->hwindow, 195, 100), RGB(255, 255, 255));
}

}  // namespace
}  // namespace fwcolour_test
