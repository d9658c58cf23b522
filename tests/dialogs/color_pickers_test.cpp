// The colour fields of the pickers and strips at chosen pixels, and the
// pickers opened and closed from the colour palette window.

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/bandes_couleur.h"
#include "dialogs/color_pickers.h"
#include "dialogs/wcouleur.h"
#include "dialogs/fenetres_de_couleur_installees.h"
#include "view/couleur_lumiere_fwd.h"
#include "view/fenetres_de_couleur.h"
#include "framework/color_button.h"
#include "foundation/hls_rvb.h"
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"  // couleur_survolee
#include "framework/lec_color.h"     // liste_couleurs_nommees
#include "foundation/utile.h"        // angle_radian
#include "model/tforme_color.h"      // brosse_courante
#include "framework/window_list.h"
#include "platform/system/registry.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

constexpr COLORREF kRouge = 0x0000FF, kNoir = 0, kBlanc = 0xFFFFFF, kRien = 0xFFFFFFFF;

TEST(ChampsDeCouleur, RectanglePicker) {
  const std::int32_t w = 344, h = 184;
  const struct {
    std::int32_t x, y;
    COLORREF attendu;
  } cas[] = {{0, (h - 1) / 2, Get_HLS_RGB(0, double((h - 1) / 2) / (h - 1), 1)},
             {0, 0, kNoir},          {200, 0, kNoir},         {0, h - 1, kBlanc},
             {w - 1, h - 1, kBlanc}, {w - 1, (h - 1) / 2, Get_HLS_RGB(0, double((h - 1) / 2) / (h - 1), 1)}};
  for (const auto& c : cas) EXPECT_EQ(Couleur_du_champ_rectangle(c.x, c.y, w, h), c.attendu) << c.x << "," << c.y;
  EXPECT_EQ(Couleur_du_champ_rectangle(0, 92, 344, 185), kRouge) << "the left column is hue 0";
}

TEST(ChampsDeCouleur, ThresholdModes) {
  // Mode 0 with the slider at 50: a summed spread below 500.
  EXPECT_TRUE(Proche_du_seuil(RGB(0, 0, 0), RGB(255, 244, 0), 0, 50));
  EXPECT_FALSE(Proche_du_seuil(RGB(0, 0, 0), RGB(255, 245, 0), 0, 50));
  EXPECT_TRUE(Proche_du_seuil(kRouge, kRouge, 2, 50));
  EXPECT_FALSE(Proche_du_seuil(kRouge, 0x00FF00, 2, 50));
}

TEST(ChampsDeCouleur, SquarePickerCornersOnTheAxesAtAngleZero) {
  TPoint coins[4];
  COLORREF couleurs[4];
  Coins_du_carre(100, 90, 100, 0, coins, couleurs);
  const struct {
    TPoint coin;
    double teinte;
  } attendus[4] = {{{200, 90}, 0}, {{100, 190}, 270}, {{0, 90}, 180}, {{100, -10}, 90}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(coins[k].x, attendus[k].coin.x) << k;
    EXPECT_EQ(coins[k].y, attendus[k].coin.y) << k;
    EXPECT_EQ(couleurs[k], Get_HLS_RGB(attendus[k].teinte, 0.5, 1)) << k;
  }
  // Near the right corner the inside is mostly red; far outside the figure is background.
  const COLORREF pres = Couleur_du_carre(170, 90, 200, 180, 0);
  EXPECT_GT(pres & 0xFF, (pres >> 16) & 0xFF);
  EXPECT_EQ(Couleur_du_carre(2, 2, 200, 180, 0), kRien);
}

TEST(ChampsDeCouleur, SphereCmykAndRainbow) {
  // A roll of 90: white at the bottom row, nearly black at the top.
  EXPECT_EQ(Local_HLS_to_TColorRef(0, 0, 90, 1), kBlanc);
  EXPECT_EQ(Local_HLS_to_TColorRef(0, 199, 90, 1), RGB(3, 0, 0));
  EXPECT_EQ(Mode_cmjn(-1), 1);
  EXPECT_EQ(Mode_cmjn(11), 0);
  EXPECT_EQ(Mode_cmjn(-12), 1);
  // Mode 1: magenta across, black down.
  COLORREF magenta = 0;
  CMYB_to_RGB(0, 0.5, 0, 0, magenta);
  EXPECT_EQ(Couleur_cmjn(1, 160, 0, 320, 320), magenta);
  EXPECT_EQ(Couleur_cmjn(1, 0, 0, 320, 320), kBlanc);
  // Mode 10: grey on the top row, saturated on the bottom row.
  EXPECT_EQ(Couleur_cmjn(10, 0, 0, 320, 320), RGB(128, 128, 128));
  EXPECT_EQ(Couleur_cmjn(10, 0, 319, 320, 320), kRouge);
  // Rainbow: the disc's centre white with option 0; the gap and the outside draw nothing.
  EXPECT_EQ(Couleur_arc_en_ciel(160, 160, 320, 320, false, 255, 0), kBlanc);
  EXPECT_EQ(Couleur_arc_en_ciel(160 + 102, 160, 320, 320, false, 255, 0), kRien);  // d = 102, G = 106.7
  EXPECT_EQ(Couleur_arc_en_ciel(0, 0, 320, 320, false, 255, 0), kRien);
  EXPECT_EQ(Couleur_arc_en_ciel(160 + 130, 160, 320, 320, false, 255, 0), kRouge) << "the ring at angle 0";
}

TEST(ChampsDeCouleur, StripsAndLightDisc) {
  EXPECT_EQ(Couleur_de_la_bande_verticale(0, 0, 20, 600, false), Get_HLS_RGB(0, 0.25, 1));
  EXPECT_EQ(Couleur_de_la_bande_verticale(19, 0, 20, 600, false), Get_HLS_RGB(0, 0.82, 1));
  EXPECT_EQ(Couleur_de_la_bande_verticale(0, 599, 20, 600, false), Get_HLS_RGB(299, 0.25, 1));
  EXPECT_EQ(Couleur_de_la_bande_verticale(5, 0, 20, 600, true), kNoir);
  EXPECT_EQ(Couleur_de_la_bande_verticale(5, 599, 20, 600, true), RGB(254, 254, 254));
  EXPECT_EQ(Couleur_du_disque_de_lumiere(120, 120, 240, 240), kBlanc);
  EXPECT_EQ(Couleur_du_disque_de_lumiere(0, 0, 240, 240), kRien);
}

class Selecteurs : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    cadre_ = std::make_unique<Twindow>(nullptr, "cadre", 0, 0, 800, 600, false, false, nullptr, -1);
    palette_ = new Twindow_Color(cadre_.get(), "Color Window");  // freed with its window
  }
  void TearDown() override {
    cadre_.reset();
    platform::reset_window_manager();
    app_.reset();
    platform::registry_reset();
  }
  void pomper() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
  test_support::ScopedSettingsDirs dirs_{"selecteurs"};
  std::unique_ptr<TListe_des_fenetres> app_;
  std::unique_ptr<Twindow> cadre_;
  Twindow_Color* palette_ = nullptr;
};

TEST_F(Selecteurs, EachCommandTogglesItsPickerAndItsSetting) {
  const struct {
    std::int32_t id;
    const char* cle;
    TWinbase* Twindow_Color::*ref;
  } cas[] = {{897, "Afficher la palette circulaire", &Twindow_Color::Rolling_color_picker},
             {898, "Afficher la palette quadratique", &Twindow_Color::Triangle_color_picker},
             {899, "Afficher la palette rectangulaire", &Twindow_Color::Rectangle_color_picker},
             {9194, "Afficher la palette de l'arc en ciel", &Twindow_Color::Arc_en_ciel_color_picker},
             {9327, "Afficher la palette CMYK", &Twindow_Color::CMYK_color_picker}};
  for (const auto& c : cas) {
    SendMessageA(palette_->hwindow, WM_COMMAND, WPARAM(c.id), 0);
    TWinbase* w = palette_->*c.ref;
    ASSERT_NE(w, nullptr) << c.id;
    EXPECT_TRUE(IsWindow(w->hwindow)) << c.id;
    EXPECT_EQ(RegGetPrivateProfileInt("Attributs", c.cle, -1), 1) << c.id;
    SendMessageA(palette_->hwindow, WM_COMMAND, WPARAM(c.id), 0);
    pomper();
    EXPECT_EQ(palette_->*c.ref, nullptr) << c.id;
    EXPECT_EQ(RegGetPrivateProfileInt("Attributs", c.cle, -1), 0) << c.id;
  }
}

TEST_F(Selecteurs, ClosingAPickerFromItsMenuClearsTheReference) {
  SendMessageA(palette_->hwindow, WM_COMMAND, 899, 0);
  ASSERT_NE(palette_->Rectangle_color_picker, nullptr);
  SendMessageA(palette_->Rectangle_color_picker->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  EXPECT_EQ(palette_->Rectangle_color_picker, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher la palette rectangulaire", -1), 0);
  SendMessageA(palette_->hwindow, WM_COMMAND, 898, 0);
  SendMessageA(palette_->Triangle_color_picker->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  EXPECT_EQ(palette_->Triangle_color_picker, nullptr);
}

COLORREF pixel(HWND h, int x, int y) {
  HDC dc = GetDC(h);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(h, dc);
  return c;
}

// Dragging over the field names the colour under the mouse on the bottom
// line and makes it the swatches' base; the name stays while the drag goes on.
TEST_F(Selecteurs, DraggingOverTheFieldNamesTheColourAndSetsTheSwatches) {
  T_Col_Named noms;
  noms.Add(new T_color_name("Rouge", kRouge));
  noms.Add(new T_color_name("Noir", kNoir));
  T_Col_Named* avant = liste_couleurs_nommees;
  liste_couleurs_nommees = &noms;
  SendMessageA(palette_->hwindow, WM_COMMAND, 899, 0);
  auto* p = dynamic_cast<TRectangleColorPicker*>(palette_->Rectangle_color_picker);
  ASSERT_NE(p, nullptr);
  HWND h = p->hwindow;
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT r{};
  GetClientRect(h, &r);
  const int W = r.right, H = r.bottom;
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 40));
  const COLORREF c = pixel(h, 120, 60);
  SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(120, 60));
  pomper();
  EXPECT_TRUE(p->la_couleur_a_ete_initialiser);
  EXPECT_EQ(p->quelle_couleur, c);
  EXPECT_EQ(couleur_survolee, c);
  EXPECT_EQ(pixel(h, 7, H - 31), c) << "the naming line's disc shows the dragged colour";
  EXPECT_EQ(pixel(h, W - 10, 18), p->une_couleur_encore_plus_clair);
  EXPECT_EQ(pixel(h, W - 10, 78), p->une_couleur_encore_plus_foncer);
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(120, 60));
  EXPECT_FALSE(p->Bouton_down);
  liste_couleurs_nommees = avant;
}

// The threshold: the check box turns the marking on (slider and mode button
// appear), the mode button steps 0, 1, 2, 0, the slider follows a drag, and
// a pick in the field becomes the threshold colour.
TEST_F(Selecteurs, TheThresholdControlsFollowTheMouse) {
  SendMessageA(palette_->hwindow, WM_COMMAND, 899, 0);
  auto* p = dynamic_cast<TRectangleColorPicker*>(palette_->Rectangle_color_picker);
  ASSERT_NE(p, nullptr);
  HWND h = p->hwindow;
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT r{};
  GetClientRect(h, &r);
  const int W = r.right, H = r.bottom;
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, H - 12));
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(10, H - 12));
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ASSERT_TRUE(p->bool_selectionner_le_seuil);
  EXPECT_EQ(p->rect_reglage_du_seuil.left, 100);
  EXPECT_EQ(p->rect_seuil_a_zorid.left, W - 34);
  for (int attendu : {1, 2, 0}) {
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(W - 28, H - 12));
    EXPECT_EQ(p->byte_effet_seuil_zorid, attendu);
  }
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(130, H - 12));
  pomper();
  EXPECT_EQ(p->position_du_seuil, 30);
  SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(170, H - 12));
  EXPECT_EQ(p->position_du_seuil, 70);
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(170, H - 12));
  EXPECT_EQ(p->color_du_seuil, 0x7FFFFFFFu) << "no threshold colour yet";
  const COLORREF c = pixel(h, 60, 50);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 50));
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(60, 50));
  EXPECT_EQ(p->color_du_seuil, c);
}

// The square turns with a drag and its release takes the colour under the
// mouse; the sphere rolls with a drag (10 pixels left: hues +10 degrees) and
// its release takes the colour now under the cursor, not the one pressed on.
TEST_F(Selecteurs, DragsTurnTheSquareAndRollTheSphere) {
  const COLORREF fond = brosse_courante.lbColor;
  SendMessageA(palette_->hwindow, WM_COMMAND, 898, 0);
  auto* carre = dynamic_cast<TCarreColorPicker*>(palette_->Triangle_color_picker);
  ASSERT_NE(carre, nullptr);
  HWND h = carre->hwindow;
  RECT r{};
  GetClientRect(h, &r);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
  SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 20));
  EXPECT_DOUBLE_EQ(carre->angle_triangle, angle_radian(r.right / 2, (r.bottom - carre->hauteur_text) / 2, 30, 20));
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, 30));
  EXPECT_EQ(brosse_courante.lbColor, pixel(h, r.right / 2, 30));
  EXPECT_FALSE(carre->bouton_down);

  SendMessageA(palette_->hwindow, WM_COMMAND, 897, 0);
  auto* sphere = dynamic_cast<TMoveColorPicker*>(palette_->Rolling_color_picker);
  ASSERT_NE(sphere, nullptr);
  h = sphere->hwindow;
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  POINT a{60, 100};
  ClientToScreen(h, &a);
  SetCursorPos(a.x, a.y);
  pomper();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 100));
  SetCursorPos(a.x - 10, a.y);  // its move reaches the window as a drag
  pomper();
  EXPECT_EQ(sphere->offset_move, 10);
  EXPECT_EQ(sphere->offset_vert, 0);
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(50, 100));
  EXPECT_FALSE(sphere->down);
  EXPECT_EQ(brosse_courante.lbColor, Local_HLS_to_TColorRef(50 * 360.0 / 400 + 10, 100, 0, 1));
  brosse_courante.lbColor = fond;
}

}  // namespace

namespace {

// The rectangle picker centred on a colour button (what the button's middle
// click opens): its first click gives the button the colour and closes it.
class BoutonCentre : public Twindow {
 public:
  BoutonCentre() : Twindow(nullptr) { create("bouton", 300, 300, 40, 20, false, false, nullptr, -1); }
  void WMSet_Painture_Control(TMessage& msg) override { recue = COLORREF(msg.LParam); }
  COLORREF recue = 0xFFFFFFFF;
};

TEST_F(Selecteurs, TheCentredPickerGivesTheButtonItsColour) {
  const Touvrir_pipette_rectangle avant = ouvrir_pipette_rectangle;
  const TFenetres_de_couleur fenetres = fenetres_de_couleur;
  const auto lumiere = ouvreur_de_la_fenetre_des_couleurs_de_lumiere;
  installer_les_fenetres_de_couleur();
  TRectangleColorPicker* p = nullptr;
  auto* bouton = new BoutonCentre();  // freed with its window
  ASSERT_NE(ouvrir_pipette_rectangle, nullptr) << "installed with the dialogs";
  ouvrir_pipette_rectangle(bouton);
  HWND h = FindWindowA("Rectangle_Color_Picker", nullptr);
  ASSERT_NE(h, nullptr);
  p = static_cast<TRectangleColorPicker*>(::FindWindow(h));
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->bool_centrer);
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // Top row of the field: black. The pick is the hovered colour as well.
  couleur_survolee = 0x123456;
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 0));
  pomper();
  EXPECT_EQ(bouton->recue, 0u);
  EXPECT_EQ(couleur_survolee, 0u);
  EXPECT_FALSE(IsWindow(h)) << "the first click closes it";
  DestroyWindow(bouton->hwindow);
  ouvrir_pipette_rectangle = avant;
  fenetres_de_couleur = fenetres;
  ouvreur_de_la_fenetre_des_couleurs_de_lumiere = lumiere;
}

}  // namespace
