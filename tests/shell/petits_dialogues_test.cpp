// The resize, graduation and angle dialogs' work on a real drawing: the
// proportional height, the nearest-neighbour resize and its one undo step,
// a target of 1 left alone, and graduations that never pile up.

#include <gtest/gtest.h>

#include <memory>

#include "bitmap/forme_bitmap.h"
#include "dialogs/installer_les_dialogues.h"
#include "dialogs/petits_dialogues_dessin.h"
#include "foundation/boite_de_message.h"
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "foundation/u_fast_bitmap.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "shell_fixture.h"
#include "view/disque_window.h"
#include "view/numeros_des_commandes.h"  // kCmdRedimensionnerLImage, kCmdAjouterDesGraduations

namespace {

using shelltest::ShellTest;

class Petits : public shelltest::ProgrammeTest {
 protected:
  void SetUp() override {
    ProgrammeTest::SetUp();
    demarrer();
  }
  std::int32_t pas() { return Disque_window->wmsg.col_dessin->annuler_liste->count(); }
  // A picture of w x h whose pixel (i, j) is RGB(i, j, 7).
  Tforme_TBitMap* image(int w, int h) {
    TFastBitmap2 f;
    f.Creer(w, h);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) f.SetPixel(i, j, RGB(i, j, 7));
    auto* e = new Tforme_TBitMap(0, 0, 1440, 1440, f.Bmp, 0, "", 12, "Arial", 0, "");
    f.Bmp = nullptr;
    MainWindow_calque_actif()->insert(e);
    return e;
  }
};

TEST(PetitsDialogues, ProportionalValues) {
  EXPECT_EQ(Tdial_resize::Hauteur_proportionnelle(400, 300, 200), 150);
  EXPECT_EQ(Tdial_resize::Largeur_proportionnelle(400, 300, 150), 200);
  EXPECT_EQ(Tdial_resize::Hauteur_proportionnelle(4, 5, 2), 2);  // 2.5: halves to even
  EXPECT_EQ(Tdial_resize::Hauteur_proportionnelle(4, 7, 2), 4);  // 3.5
}

TEST_F(Petits, NearestNeighbourResizeRecordsOneStep) {
  Tforme_TBitMap* e = image(4, 4);
  const std::int32_t avant = pas();
  ASSERT_TRUE(Redimensionner_l_image(*e, 8, 8));
  EXPECT_EQ(e->BitMap->Width(), 8);
  EXPECT_EQ(e->BitMap->Height(), 8);
  EXPECT_EQ(pas(), avant + 1);
  TFastBitmap2 r;
  r.Copy(e->BitMap.get());
  EXPECT_EQ(r.GetPixel(2, 2), RGB(1, 1, 7));  // source (1, 1)
  EXPECT_EQ(r.GetPixel(3, 3), RGB(2, 2, 7));  // 1.5 -> 2
  EXPECT_EQ(r.GetPixel(5, 1), RGB(2, 0, 7));  // 2.5 -> 2, 0.5 -> 0
  EXPECT_EQ(r.GetPixel(7, 7), RGB(255, 255, 255));  // 3.5 -> 4: outside, white
}

TEST_F(Petits, TargetOfOneLeavesThePicture) {
  Tforme_TBitMap* e = image(4, 3);
  const std::int32_t avant = pas();
  EXPECT_FALSE(Redimensionner_l_image(*e, 1, 30));
  EXPECT_FALSE(Redimensionner_l_image(*e, 30, 1));
  EXPECT_EQ(e->BitMap->Width(), 4);
  EXPECT_EQ(pas(), avant);
}

TEST_F(Petits, GraduationsNeverPileUp) {
  TCalque* c = MainWindow_calque_actif();
  c->insert(shelltest::rectangle_plein(0, 0, 2000, 1000, 0xFFFFFF));
  c->addindex(c->count() - 1);
  const std::int32_t depuis = c->count();
  Graduer_la_selection(*c, depuis, 1, 50, 0, 10);
  const std::int32_t segments = c->count() - depuis;  // one tick at the middle of each segment
  EXPECT_GE(segments, 4);
  Graduer_la_selection(*c, depuis, 3, 50, 0, 10);
  EXPECT_EQ(c->count() - depuis, 3 * segments);
  for (int i = 0; i < 5; ++i) Graduer_la_selection(*c, depuis, 3, 50, 0, 10);
  EXPECT_EQ(c->count() - depuis, 3 * segments);
  Graduer_la_selection(*c, depuis, 3, 50, 1, 10);  // one sub-tick in each of the two gaps
  EXPECT_EQ(c->count() - depuis, 5 * segments);
}

// The drawing window's resize command on a selected 400 x 300 picture:
// ticking "Respecter la proportion" and typing a width of 200 proposes a
// height of 150; OK resizes the picture, records one step and keeps the
// choice for the next time.
TEST_F(Petits, TheResizeCommandOpensTheDialogThatKeepsTheProportion) {
  Tforme_TBitMap* e = image(400, 300);
  TCalque* c = MainWindow_calque_actif();
  c->addindex(c->count() - 1);
  RegWritePrivateProfileInt("Config Tool", "Redimensionment proportionelle", 0);
  const std::int32_t avant = pas();
  const auto texte = [](HWND dlg, int id) {
    char b[32] = {};
    GetWindowTextA(GetDlgItem(dlg, id), b, sizeof b);
    return std::string(b);
  };
  bool ouvert = false;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    ouvert = true;
    EXPECT_EQ(texte(dlg, 100), "400");
    EXPECT_EQ(texte(dlg, 101), "300");
    SendMessageA(GetDlgItem(dlg, 200), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(GetDlgItem(dlg, 200), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    // A typed width reaches the dialog through its 100 ms timer.
    SetWindowTextA(GetDlgItem(dlg, 100), "200");
    platform::advance_clock(100);
    platform::run_until_idle();
    EXPECT_EQ(texte(dlg, 101), "150");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  SendMessageA(Disque_window->hwindow, WM_COMMAND, kCmdRedimensionnerLImage, 0);
  platform::run_until_idle();
  platform::clear_scripted_answers();
  ASSERT_TRUE(ouvert);
  EXPECT_EQ(e->BitMap->Width(), 200);
  EXPECT_EQ(e->BitMap->Height(), 150);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Redimensionment proportionelle", 0), 1);
}

// The graduation command: the dialog draws the ticks at once (10 intervals
// on each segment), a changed value redraws them without piling them up,
// and closing keeps the ticks last drawn. Without a path selected it says
// so and opens nothing.
TEST_F(Petits, TheGraduationCommandDrawsAndRedrawsTheTicks) {
  TCalque* c = MainWindow_calque_actif();
  c->insert(shelltest::rectangle_plein(0, 0, 2000, 1000, 0xFFFFFF));
  const std::int32_t depuis = c->count();
  static std::int32_t message_vu;
  message_vu = 0;
  const Tboite_de_message boite = boite_de_message;
  boite_de_message = [](HWND, std::uint16_t id, std::uint16_t) -> std::int32_t {
    message_vu = id;
    return IDOK;
  };
  SendMessageA(Disque_window->hwindow, WM_COMMAND, kCmdAjouterDesGraduations, 0);
  platform::run_until_idle();
  boite_de_message = boite;
  EXPECT_EQ(message_vu, 8917) << "nothing selected: the message, no dialog";
  EXPECT_EQ(c->count(), depuis);

  c->addindex(depuis - 1);
  bool ouvert = false;
  std::int32_t dix = 0, trois = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    ouvert = true;
    dix = c->count() - depuis;
    // Typed values reach the dialog through its 333 ms timer.
    for (const char* n : {"3", "5", "3"}) {
      SetWindowTextA(GetDlgItem(dlg, 1000), n);
      platform::advance_clock(333);
      platform::run_until_idle();
    }
    trois = c->count() - depuis;
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  SendMessageA(Disque_window->hwindow, WM_COMMAND, kCmdAjouterDesGraduations, 0);
  platform::run_until_idle();
  platform::clear_scripted_answers();
  ASSERT_TRUE(ouvert);
  ASSERT_GT(trois, 0);
  EXPECT_EQ(dix * 3, trois * 10) << "as many ticks a segment as intervals, never piled up";
  EXPECT_EQ(c->count() - depuis, trois) << "closing keeps the ticks";
}

}  // namespace
