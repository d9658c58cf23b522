// The pop-up colour chooser's hints on the real status line: each stays
// readable after the chooser repaints, though the chooser shows the colour
// under the mouse there on every move and every paint of the wheel.

#include <string>

#include "foundation/uregedit.h"
#include "framework/color_chooser.h"
#include "framework/fwchooser_fixture.h"
#include "shell/unit_status.h"

using namespace fwchooser_test;

namespace {

class ChooserStatusTest : public FwChooserTest {
 protected:
  void SetUp() override {
    FwChooserTest::SetUp();
    RegWritePrivateProfileInt("Palette", "Augmenter", 0);
    RegWritePrivateProfileInt("Palette", "Palette Popup Color", 0);
    RegWritePrivateProfileInt("Palette", "Palette Popup Hexadecimal", 0x336699);
    owner_.hwindow = owner_window(0, 0, 600, 500);
    status_.hwindow = owner_window(0, 700, 600, 30);  // away from the chooser and the cursor
    window_Status = &status_;
  }
  void TearDown() override {
    window_Status = nullptr;
    FwChooserTest::TearDown();
  }
  tw_color_surgissante* ouvrir(bool extended) {
    tw_color_surgissante* c = creer_fenetre_surgisante_couleur(&owner_, extended, false);
    run_until_idle();
    return c;
  }
  // The mouse as the user moves it: the cursor goes there, the chooser gets
  // the move, then repaints.
  static void survoler(HWND h, int x, int y) {
    POINT ecran{x, y};
    ClientToScreen(h, &ecran);
    SetCursorPos(ecran.x, ecran.y);
    run_until_idle();
  }

  TWinbase owner_{nullptr};
  Twindow_Status status_;
};

TEST_F(ChooserStatusTest, HintsStayAfterTheRepaint) {
  // The circular palette's animation button.
  RegWritePrivateProfileInt("Palette", "Palette Popup Color", 2);
  tw_color_surgissante* ch = ouvrir(false);
  ASSERT_TRUE(ch->be_circle);
  ASSERT_LT(ch->rect_animated.left, ch->rect_animated.right);
  survoler(ch->hwindow, (ch->rect_animated.left + ch->rect_animated.right) / 2,
           (ch->rect_animated.top + ch->rect_animated.bottom) / 2);
  EXPECT_EQ(status_.Texte_montre(), "Créer l'animation");
  // Off the button, the colour under the mouse comes back.
  survoler(ch->hwindow, 200, 120);
  EXPECT_EQ(status_.Texte_montre().find("animation"), std::string::npos) << status_.Texte_montre();
  DestroyWindow(ch->hwindow);

  // The enlarged form's stored-colour swatch, in hexadecimal mode.
  RegWritePrivateProfileInt("Palette", "Palette Popup Color", 0);
  RegWritePrivateProfileInt("Palette", "Augmenter", 1);
  ch = ouvrir(false);
  ASSERT_TRUE(ch->be_grow);
  run_until_idle();
  ASSERT_LT(ch->rect_hexa.left, ch->rect_hexa.right);
  survoler(ch->hwindow, (ch->rect_hexa.left + ch->rect_hexa.right) / 2, (ch->rect_hexa.top + ch->rect_hexa.bottom) / 2);
  EXPECT_NE(status_.Texte_montre().find("Copier dans le presse-papier"), std::string::npos) << status_.Texte_montre();
  DestroyWindow(ch->hwindow);
}

TEST_F(ChooserStatusTest, TheWheelsLightnessTextsStayAfterTheWheelIsRepainted) {
  tw_color_surgissante* ch = ouvrir(true);
  ASSERT_TRUE(ch->bool_HLS_Color);
  RECT c{};
  GetClientRect(ch->hwindow, &c);
  // On the grey bar: its lightness and the colour's name.
  survoler(ch->hwindow, c.right - 10, ch->offset_rectangle_gris_y + 40);
  EXPECT_EQ(status_.Texte_montre().rfind("Coefficient de luminosité = ", 0), 0u) << status_.Texte_montre();
  // A notch of the mouse wheel over the wheel itself.
  survoler(ch->hwindow, c.right / 2, c.bottom / 2);
  SendMessageA(ch->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
  run_until_idle();
  EXPECT_EQ(status_.Texte_montre(), "Coefficient de luminosité = 60.00 %");
  // The next move shows the colour under the mouse again.
  survoler(ch->hwindow, c.right / 2 + 5, c.bottom / 2);
  EXPECT_EQ(status_.Texte_montre().find("Coefficient"), std::string::npos) << status_.Texte_montre();
  DestroyWindow(ch->hwindow);
}

}  // namespace
