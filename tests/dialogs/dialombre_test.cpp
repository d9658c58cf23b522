// The shadow dialog on three selected squares: a typed length turns the
// shadow on, the direction dial and its buttons, the spacing of its own
// stops, Escape's undo step.

#include <gtest/gtest.h>

#include "dialogs/dialombre.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/relation.h"
#include "foundation/u_two_trans.h"  // derniere_progression, progress_services
#include "foundation/uregedit.h"
#include "framework/cadre_button.h"
#include "model/gradient_editor.h"
#include "model/index_color.h"
#include "model/tool_defaults.h"
#include "platform/base/surface.h"
#include "platform/win/test_api.h"  // read_window_pixels

namespace attributs {
namespace {

class Ombre : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    avant_ = ppr.Rec_Ombre;
    ppr.Rec_Ombre = Trec_Ombre{};
    ppr.Rec_Ombre.longeur = 50;
    ppr.Rec_Ombre.nbetape = 10;
    col_point_couleur_ombre = std::make_unique<T_Col_point_couleur>();
  }
  void TearDown() override {
    DialoguesAttributs::TearDown();
    ppr.Rec_Ombre = avant_;
  }
  HWND ouvrir() {
    commande(508);
    return dialogue_ombre != nullptr ? dialogue_ombre->hwindow : nullptr;
  }
  Trec_Ombre avant_;
};

TEST_F(Ombre, TypedLengthTurnsTheShadowOnForEverySelectedShape) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher l'ombre", 0), 1);
  EXPECT_FALSE(dialogue_ombre->Check_enable->GetCheck());
  SetWindowTextA(GetDlgItem(d, 102), "120");
  pomper();
  EXPECT_TRUE(dialogue_ombre->Check_enable->GetCheck());
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_ombre.activer, 0) << i;
    EXPECT_EQ(forme(i).rec_ombre.longeur, _10mm_to_log_pouce(120)) << i;
  }
}

// A selection change told to the dialog gives the current shadow to every
// selected shape; the "nothing changed" notice (-1) leaves them alone.
TEST_F(Ombre, ASelectionChangeGivesTheCurrentShadowToTheSelection) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  ppr.Rec_Ombre.activer = 1;
  ppr.Rec_Ombre.longeur = 70;
  SendMessageA(d, WMP_SELECTION_CHANGER, WPARAM(-1), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_ombre.activer, 0) << i;
  SendMessageA(d, WMP_SELECTION_CHANGER, 0, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_ombre.activer, 0) << i;
    EXPECT_EQ(forme(i).rec_ombre.longeur, _10mm_to_log_pouce(70)) << i;
  }
}

TEST_F(Ombre, DirectionButtonsAndDialTurnTheShadow) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  dialogue_ombre->Check_enable->SetCheck(-1);
  dialogue_ombre->angle->angle = 200;
  SendMessageA(d, WM_COMMAND, 404, 0);  // "Sym V"
  pomper();
  EXPECT_EQ(dialogue_ombre->angle->angle, 340);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_ombre.angle, 340) << i;
  // Dragging the dial to the top of its centre: 90 degrees.
  HWND cadran = dialogue_ombre->angle->hwindow;
  RECT r{};
  GetClientRect(cadran, &r);
  const std::int32_t n = etapes();
  SendMessageA(cadran, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right / 2, r.bottom / 2));
  SendMessageA(cadran, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(r.right / 2, 1));
  EXPECT_EQ(dialogue_ombre->angle->angle, 90);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_ombre.angle, 90) << i;
  EXPECT_EQ(etapes(), n) << "a drag records its step at its end";
  SendMessageA(cadran, WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, 1));
  pomper();
  EXPECT_EQ(etapes(), n + 1);
}

TEST_F(Ombre, SpreadsItsOwnStopsAndEscapeRecordsAStep) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  for (int p : {0, 100, 1000}) col_point_couleur_ombre->insert(new T_index_color(p, 0x123456, true));
  SendMessageA(d, WM_COMMAND, 502, 0);
  EXPECT_EQ(col_point_couleur_ombre->stop(0)->pos, 0);
  EXPECT_EQ(col_point_couleur_ombre->stop(1)->pos, 500);
  EXPECT_EQ(col_point_couleur_ombre->stop(2)->pos, 1000);
  const std::int32_t n = etapes();
  SendMessageA(d, WM_COMMAND, 2, 0);
  EXPECT_EQ(etapes(), n + 1);
  EXPECT_NE(derniere_etape().find("L'ombre"), std::string::npos) << derniere_etape();
}

// Applying to a large selection draws the progress line over the colour
// window up to its end; three elements draw none.
TEST_F(Ombre, ALargeSelectionShowsTheProgressLine) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "OmbreProgression";
  RegisterClassA(&wc);
  static HWND barre = nullptr;
  barre = CreateWindowExA(0, "OmbreProgression", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 20, nullptr, nullptr, nullptr,
                          nullptr);
  const auto garde = progress_services.colour_window;
  progress_services.colour_window = [] { return barre; };
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  derniere_progression = -1;
  SendMessageA(d, WM_COMMAND, 1000, 0);
  EXPECT_EQ(derniere_progression, -1) << "three elements";
  for (int i = 0; i < 200; ++i) {
    actif().metalist::insert(document::carre(i * 10, 0, 5));
    actif().Ajoute_un_index(actif().count() - 1);
  }
  SendMessageA(d, WM_COMMAND, 1000, 0);
  EXPECT_EQ(derniere_progression, 100);
  progress_services.colour_window = garde;
  DestroyWindow(barre);
}

// What each check shows: the colour labels of a sinusoidal projection, the
// ruler and its first two stops with "Multiples" (which disables the
// sinusoidal projection), the percentage hidden by "Variable", and all of it
// gone with the shadow off.
TEST_F(Ombre, EachCheckShowsItsControls) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  auto vu = [d](int id) { return IsWindowVisible(GetDlgItem(d, id)) != 0; };
  auto actif_ = [d](int id) { return IsWindowEnabled(GetDlgItem(d, id)) != 0; };
  SendMessageA(d, WM_COMMAND, 106, 0);  // "&Afficher une ombre"
  pomper();
  ASSERT_TRUE(dialogue_ombre->Check_enable->GetCheck());
  EXPECT_TRUE(vu(201) && vu(102) && vu(300) && vu(301) && vu(104) && vu(105));
  EXPECT_FALSE(vu(302) || vu(303) || vu(310) || vu(399));
  EXPECT_TRUE(actif_(1005) && actif_(401));
  SendMessageA(d, WM_COMMAND, 201, 0);  // "Projection sinusoïdale"
  pomper();
  EXPECT_TRUE(vu(302) && vu(303)) << "Centre, Exterieur";
  EXPECT_FALSE(vu(300) || vu(301));
  SendMessageA(d, WM_COMMAND, 201, 0);
  SendMessageA(d, WM_COMMAND, 501, 0);  // "Multiples"
  pomper();
  EXPECT_TRUE(vu(310) && vu(399) && vu(503) && vu(504) && vu(502));
  EXPECT_FALSE(vu(104) || vu(105) || vu(300) || vu(301) || vu(302) || vu(303));
  EXPECT_FALSE(actif_(201));
  ASSERT_EQ(col_point_couleur_ombre->Count(), 2);
  EXPECT_EQ(col_point_couleur_ombre->stop(0)->pos, 0);
  EXPECT_EQ(col_point_couleur_ombre->stop(0)->color, 0xFDE6CFu);
  EXPECT_EQ(col_point_couleur_ombre->stop(1)->pos, 1000);
  EXPECT_EQ(col_point_couleur_ombre->stop(1)->color, 0xC6CFFCu);
  SendMessageA(d, WM_COMMAND, 1001, 0);  // "Transparence des ombres :"
  pomper();
  EXPECT_TRUE(vu(1002) && vu(1003) && vu(1004));
  SendMessageA(d, WM_COMMAND, 1004, 0);  // "Variable"
  pomper();
  EXPECT_FALSE(vu(1002) || vu(1003)) << "the transparency varies";
  EXPECT_TRUE(vu(1004));
  SendMessageA(d, WM_COMMAND, 106, 0);  // the shadow off
  pomper();
  EXPECT_FALSE(vu(201) || vu(102) || vu(400) || vu(310) || vu(1002) || vu(1004) || vu(600) || vu(801));
  EXPECT_TRUE(vu(101)) << "the dial stays";
  EXPECT_FALSE(actif_(1005) || actif_(401));
}

// The shadow dialog's dial shows the light opposite the shadow: a yellow disc.
TEST_F(Ombre, TheDialShowsTheLightOppositeTheShadow) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  dialogue_ombre->angle->angle = 200;
  InvalidateRect(dialogue_ombre->angle->hwindow, nullptr, FALSE);
  pomper();
  platform::Surface s;
  ASSERT_TRUE(platform::read_window_pixels(dialogue_ombre->angle->hwindow, s));
  int jaunes = 0;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.get(x, y) == platform::pixel_from_colorref(0x00FFFF)) ++jaunes;
  EXPECT_GT(jaunes, 20);
}

}  // namespace
}  // namespace attributs
