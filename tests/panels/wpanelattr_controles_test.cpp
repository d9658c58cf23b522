// The attribute panel's controls: the slider's rules and the reports each
// control sends its parent.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/window_list.h"  // TListe_des_fenetres
#include "panels/wpanelattr_controles.h"
#include "platform/win/win.h"

namespace {

TEST(Glisseur, ValeurSelonLaSourisEtLesTouches) {
  struct Cas {
    std::uint16_t x;
    std::int32_t largeur, maxi;
    bool shift, ctrl;
    std::optional<std::int32_t> attendu;
  } cas[] = {
      {101, 200, 100, false, false, 50},
      {101, 200, 100, true, false, 50},
      {101, 200, 100, false, true, 45},
      {200, 200, 100, false, true, std::nullopt},  // 105 passes the largest value
      {0xFFF0, 200, 100, false, false, 0},         // left of the slider
      {500, 200, 100, false, false, 100},          // right of it
      {150, 200, 360, false, false, 270},
      {23, 200, 100, true, false, 10},             // 11 to the nearest ten
      {50, 200, 100, true, false, 20},             // 25 rounds to the even ten
      {10, 0, 100, false, false, std::nullopt},    // no width yet
  };
  for (const auto& c : cas)
    EXPECT_EQ(Valeur_du_glisseur(c.x, c.largeur, c.maxi, c.shift, c.ctrl), c.attendu)
        << "x=" << c.x << " maxi=" << c.maxi << " shift=" << c.shift << " ctrl=" << c.ctrl;
  EXPECT_EQ(Position_du_triangle(200, 0, 100), 4);
  EXPECT_EQ(Position_du_triangle(200, 100, 100), 192);
}

TEST(Glisseur, MenuDesDizaines) {
  const auto angle = Menu_du_glisseur(360);
  ASSERT_EQ(angle.size(), 37u);
  EXPECT_EQ(angle.front().first, 2000);
  EXPECT_EQ(angle.front().second, "0°");
  EXPECT_EQ(angle.back().first, 2360);
  EXPECT_EQ(angle.back().second, "360°");
  const auto deux_cents = Menu_du_glisseur(200);
  ASSERT_EQ(deux_cents.size(), 21u);
  EXPECT_EQ(deux_cents.back().second, "200");
}

TEST(Indicateur, TeinteSelonLaSouris) {
  EXPECT_EQ(Teinte_de_l_indicateur(true, false, 0, 0, 14, 14), RGB(0, 255, 0));
  EXPECT_EQ(Teinte_de_l_indicateur(false, false, 0, 0, 14, 14), RGB(255, 0, 0));
  EXPECT_EQ(Teinte_de_l_indicateur(false, true, 8, 8, 14, 14), RGB(255, 0, 0));  // too near the centre
  // Right of the centre: hue 0, a light red.
  const COLORREF droite = Teinte_de_l_indicateur(false, true, 11, 7, 14, 14);
  EXPECT_GT(GetRValue(droite), GetGValue(droite));
  EXPECT_GT(GetRValue(droite), GetBValue(droite));
}

// A parent that records the reports of its controls.
class Parent : public Twindow {
 public:
  explicit Parent() : Twindow(nullptr) { create("parent", 0, 0, 300, 200, false, false, nullptr, -1); }
  std::vector<std::pair<WPARAM, LPARAM>> valeurs, couleurs;
  void wmtell_parent_slider_move(TMessage& m) override { valeurs.emplace_back(m.WParam, m.LParam); }
  void WMSet_Painture_Control(TMessage& m) override { couleurs.emplace_back(m.WParam, m.LParam); }
};

class Controles : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    parent_ = new Parent;  // freed with its window
  }
  void TearDown() override {
    if (parent_->hwindow != nullptr) DestroyWindow(parent_->hwindow);
    liste_.reset();
  }
  void vider_la_file() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
  Parent* parent_ = nullptr;
};

TEST_F(Controles, ChaqueControleRapporteSaValeur) {
  twslide* s = twslide::Create(parent_, "glisseur", 100);
  s->identify = 7;
  MoveWindow(s->hwindow, 0, 0, 200, 20, TRUE);
  twslide_on_off* o = twslide_on_off::Create(parent_, "interrupteur");
  o->identify = 8;
  twtouche_color* t = twtouche_color::Create(parent_, 9);

  // Press and drag the slider: the press's own move sets 50, the drag 100.
  SendMessageA(s->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(101, 5));
  vider_la_file();
  SendMessageA(s->hwindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(250, 5));
  SendMessageA(s->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(250, 5));
  SendMessageA(s->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(10, 5));  // released: no report
  // A switch pressed twice, then a colour from the chooser.
  SendMessageA(o->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessageA(o->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessageA(t->hwindow, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(RGB(1, 2, 3)));
  // The slider's menu choice of 30.
  SendMessageA(s->hwindow, WM_COMMAND, 2030, 0);
  SendMessageA(s->hwindow, WM_COMMAND, 2110, 0);  // past the largest value: ignored
  vider_la_file();

  const std::vector<std::pair<WPARAM, LPARAM>> attendu = {{7, 50}, {7, 100}, {8, 1}, {8, 0}, {7, 30}};
  EXPECT_EQ(parent_->valeurs, attendu);
  ASSERT_EQ(parent_->couleurs.size(), 1u);
  EXPECT_EQ(parent_->couleurs[0], (std::pair<WPARAM, LPARAM>{9, LPARAM(RGB(1, 2, 3))}));
  EXPECT_EQ(t->sa_couleur, RGB(1, 2, 3));
  EXPECT_EQ(s->value, 30);
  EXPECT_FALSE(s->capture);
}

TEST_F(Controles, LibellesBornesEtAffichages) {
  aslide_name* n = aslide_name::Create(parent_, "nom");
  n->set_slide_name(std::string(150, 'a').c_str());
  EXPECT_EQ(std::string(n->name).size(), 103u);
  aslide_dialogue_layer* c = aslide_dialogue_layer::Create(parent_, "calque");
  EXPECT_EQ(c->Pc_saffiche_avec(), "calque");
  EXPECT_EQ(aslide_value_angle_degre::Create(parent_, "angle")->Suffixe(), "°");
  EXPECT_EQ(aslide_value_pourcent::Create(parent_, "pourcent")->Suffixe(), "%");
  // A control closes on the system menu's close.
  aslide_value* v = aslide_value::Create(parent_, "valeur");
  HWND h = v->hwindow;
  SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(h));
}

}  // namespace
