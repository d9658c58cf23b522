// The shape tools' parameter dialogs driven headlessly: the rectangle
// dialog's enabling rules and stored choice, and the records the rounded
// rectangle and arc dialogs give back on OK only.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>
#include <utility>

#include "dialogs/dialogues_outils.h"
#include "dialogs/dialogues_outils_fwd.h"
#include "foundation/uregedit.h"  // RegGetPrivateProfileInt
#include "framework/wcontrol.h"   // Tcheckbox
#include "model/tool_defaults.h"  // ppr
#include "platform/system/registry.h"  // registry_reset
#include "platform/gdi/gdi.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // Window_list
#include "support/golden.h"    // ScopedSettingsDirs

namespace {

using R = TDial_param_rectangle;

// Drives the shape tools' dialogs without a screen and compares the controls and the shared record
// ppr with what each click should have done. A test first queues scripted answers, then opens a
// dialog; the answers run while it is open, usually one that clicks or inspects and one that
// presses OK or Cancel. Because ppr and the settings registry outlive a test, the fixture saves or
// resets them before each test and puts them back afterwards. Flags in the records count as set
// when nonzero, and the tests write -1 for that.
class DialoguesOutils : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    platform::clear_scripted_answers();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    rectangle_ = ppr.Rec_rectangle;
    rectarond_ = ppr.Rec_rectarond;
    demi_ = ppr.rec_quart_demi_cercle;
    ppr.Rec_rectangle = Trec_rectangle{};
    // Starts with the plain rectangle chosen, so a later test can tell a kept record (rect still
    // nonzero) from a replaced one (rect 0).
    ppr.Rec_rectangle.rect = -1;
    ppr.Rec_rectangle.num_delta_x = ppr.Rec_rectangle.num_delta_y = 100;
  }
  void TearDown() override {
    // Must come before the clearing below, which would hide an answer that no dialog consumed, for
    // example when a dialog never opened.
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    platform::reset_window_manager();
    app_.reset();
    ppr.Rec_rectangle = rectangle_;
    ppr.Rec_rectarond = rectarond_;
    ppr.rec_quart_demi_cercle = demi_;
    platform::registry_reset();
  }
  static void cliquer(HWND dlg, int id) {
    // SendMessageA returns only once the control has handled the message, so the state can be
    // checked right after the call.
    SendMessageA(GetDlgItem(dlg, id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(GetDlgItem(dlg, id), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  }
  static bool actif(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != FALSE; }
  // As a member it is built before SetUp and destroyed after TearDown, so the registry resets in
  // both run while it exists.
  test_support::ScopedSettingsDirs dirs_{"outilsdlg"};
  // Stays null when Window_list was already set, in which case TearDown destroys nothing here.
  std::unique_ptr<TListe_des_fenetres> app_;
  Trec_rectangle rectangle_;
  Trec_rectarond rectarond_;
  Trec_quart_et_demi_cercle demi_;
};

}  // namespace

TEST_F(DialoguesOutils, RectangleEnablingRules) {
  // One case: the clicks are replayed in order on a fresh dialog, then verifier runs while that
  // dialog is still open.
  struct Cas {
    const char* quoi;
    std::vector<int> clics;
    std::function<void(R&, HWND)> verifier;
  };
  const Cas cas[] = {
      {"a triangle clears and disables the golden, root-2 and three-fillet options",
       {R::kIdTroisFilets, R::kIdRectangleDOr, R::kIdIsocele},
       [](R& d, HWND dlg) {
         EXPECT_FALSE(d.bool_rectangle_dor->GetCheck());
         EXPECT_FALSE(d.bool_avec_trois_filet->GetCheck());
         // Root 2 was never clicked, so this shows that the triangle disables the options whether
         // or not they were checked.
         for (int id : {R::kIdTroisFilets, R::kIdRectangleDOr, R::kIdRacine2}) EXPECT_FALSE(actif(dlg, id)) << id;
       }},
      {"golden and root 2 exclude each other", {R::kIdRectangleDOr, R::kIdRacine2},
       [](R& d, HWND) {
         EXPECT_TRUE(d.bool_rectangle_racine->GetCheck());
         EXPECT_FALSE(d.bool_rectangle_dor->GetCheck());
       }},
      {"the bevel clears the interpolation", {R::kIdInterpolation, R::kIdBiseau},
       [](R& d, HWND dlg) {
         EXPECT_FALSE(d.check_create_interpol->GetCheck());
         EXPECT_FALSE(actif(dlg, R::kIdInterpolation));
         EXPECT_FALSE(actif(dlg, R::kIdDeltaX));
         EXPECT_FALSE(actif(dlg, R::kIdTroisFilets)) << "three fillets for the rectangle only";
       }},
      {"the sea frame keeps the interpolation, disabled", {R::kIdInterpolation, R::kIdCadreMarin},
       [](R& d, HWND dlg) {
         // Unlike the bevel case above, the check mark survives here, so a disabled box does not
         // imply a cleared one.
         EXPECT_TRUE(d.check_create_interpol->GetCheck());
         EXPECT_FALSE(actif(dlg, R::kIdInterpolation));
       }},
      {"the offsets follow the interpolation switch", {R::kIdInterpolation},
       [](R&, HWND dlg) {
         EXPECT_TRUE(actif(dlg, R::kIdDeltaX));
         EXPECT_TRUE(actif(dlg, R::kIdTexteDeltaY));
         EXPECT_FALSE(actif(dlg, R::kIdInclusif)) << "inclusif for the pointed box only";
       }},
      {"the water drop's options", {R::kIdGouteDEau},
       [](R&, HWND dlg) {
         EXPECT_TRUE(actif(dlg, R::kIdArcEnCiel));
         EXPECT_TRUE(actif(dlg, R::kIdAscendant));
       }},
      {"the pointed box's inward points", {R::kIdBoitePointue},
       [](R&, HWND dlg) {
         EXPECT_TRUE(actif(dlg, R::kIdInclusif));
         EXPECT_FALSE(actif(dlg, R::kIdArcEnCiel));
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    R d(nullptr);
    // Execdialog does not return until the dialog closes, so both answers are queued beforehand:
    // the clicks and checks first, then Cancel. The references captured here stay valid because d
    // outlives the call.
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      for (int id : c.clics) cliquer(dlg, id);
      c.verifier(d, dlg);
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    d.Execdialog(nullptr);
  }
  // Checked once after the loop: rect is still the -1 from SetUp although several cases chose
  // another shape.
  EXPECT_NE(ppr.Rec_rectangle.rect, 0) << "Annuler keeps the record";
  EXPECT_EQ(ppr.Rec_rectangle.rect_avec_biseau, 0);
}

TEST_F(DialoguesOutils, RectangleStoresTheFirstFourChoicesAtOnce) {
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) { cliquer(dlg, R::kIdBoitePointue); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Affiche_Dialogue_rectangle(nullptr);
  // The fallback is -1, so reading 2 shows that the click itself stored the choice, even though
  // the dialog was cancelled. The record below stays untouched.
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Paramétrage du dialogue rectangle", -1), 2);
  EXPECT_EQ(ppr.Rec_rectangle.boite_pointue, 0);

  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) { cliquer(dlg, R::kIdLosange); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  Affiche_Dialogue_rectangle(nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Paramétrage du dialogue rectangle", -1), 1);
  EXPECT_NE(ppr.Rec_rectangle.losange, 0);
  // The choices exclude each other: taking the losange on OK turns the initial -1 of rect into 0.
  EXPECT_EQ(ppr.Rec_rectangle.rect, 0);
  EXPECT_EQ(ppr.Rec_rectangle.num_delta_x, 100);
}

TEST_F(DialoguesOutils, RoundedRectangleAndArcTakeTheirRecordsOnOk) {
  ppr.Rec_rectarond = Trec_rectarond{};
  // One option of each group starts set, so the test also sees it cleared when the clicks pick its
  // neighbour.
  ppr.Rec_rectarond.pourcent_50 = -1;
  ppr.Rec_rectarond.quatre_coins_arrondis = -1;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    cliquer(dlg, 103);  // 30%
    cliquer(dlg, 203);  // bevels in the corners
    cliquer(dlg, 501);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  Affiche_Dialogue_rectarond(nullptr);
  EXPECT_NE(ppr.Rec_rectarond.pourcent_30, 0);
  EXPECT_EQ(ppr.Rec_rectarond.pourcent_50, 0);
  EXPECT_NE(ppr.Rec_rectarond.quatre_bizeau_dans_les_coins, 0);
  EXPECT_EQ(ppr.Rec_rectarond.quatre_coins_arrondis, 0);
  EXPECT_NE(ppr.Rec_rectarond.estompage_des_bords, 0);
  EXPECT_EQ(ppr.Rec_rectarond.gradian_des_bords, 0);

  ppr.rec_quart_demi_cercle = Trec_quart_et_demi_cercle{};
  ppr.rec_quart_demi_cercle.quart_cercle = -1;
  // Cancel has to come first. It leaves quart_cercle at -1 and demi_cercle at 0; OK then swaps
  // them. In the reverse order the Cancel pass would find the half circle already set and fail.
  for (int bouton : {IDCANCEL, IDOK}) {
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) { cliquer(dlg, 103); }));
    platform::script_answer(platform::ScriptedAnswer::button(bouton));
    Affiche_Dialogue_quart_et_demi_cercle(nullptr);
    EXPECT_EQ(ppr.rec_quart_demi_cercle.demi_cercle != 0, bouton == IDOK);
    EXPECT_EQ(ppr.rec_quart_demi_cercle.quart_cercle != 0, bouton == IDCANCEL);
  }
}

// The corner choices read as the record names them, each whole inside the
// dialog.
TEST_F(DialoguesOutils, TheRoundedRectangleCornerChoicesSayWhatTheyDo) {
  const std::pair<int, const char*> attendus[] = {
      {200, "Quatres coins arrondis"},
      {201, "Deux coins arrondis au nord-est et au sud-ouest"},
      {202, "Deux coins arrondis au nord-ouest et au sud-est"},
      {203, "Remplacer les coins arrondis par des biseaux"},
  };
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    RECT client{};
    GetClientRect(dlg, &client);
    for (const auto& [id, texte] : attendus) {
      char lu[96] = {};
      GetDlgItemTextA(dlg, id, lu, sizeof lu);
      EXPECT_STREQ(lu, texte) << id;
      HWND c = GetDlgItem(dlg, id);
      RECT r{};
      GetWindowRect(c, &r);
      // GetWindowRect gives screen coordinates, so the corner is converted before it is compared
      // with the client width.
      POINT coin{r.right, r.bottom};
      ScreenToClient(dlg, &coin);
      EXPECT_LE(coin.x, client.right) << id;
      // The caption fits its button.
      HDC dc = GetDC(c);
      // A fresh DC does not carry the control's font, so it is selected before measuring. A null
      // answer means the control uses the system font, and the DC's default is kept.
      auto police = reinterpret_cast<HGDIOBJ>(SendMessageA(c, WM_GETFONT, 0, 0));
      HGDIOBJ avant = police != nullptr ? SelectObject(dc, police) : nullptr;
      SIZE taille{};
      GetTextExtentPoint32A(dc, texte, int(std::strlen(texte)), &taille);
      if (avant != nullptr) SelectObject(dc, avant);
      ReleaseDC(c, dc);
      EXPECT_LT(taille.cx, r.right - r.left) << id;
    }
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Affiche_Dialogue_rectarond(nullptr);
}

TEST_F(DialoguesOutils, ThePhiTurnsRedWithTheGoldenRectangle) {
  // The colours of the sign's pixels painted into a white 260 x 80 picture.
  auto couleurs = [](R& d) {
    HDC ecran = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(ecran);
    // Made from the screen DC, because a new memory DC holds a monochrome bitmap and would give
    // one without colours.
    HBITMAP b = CreateCompatibleBitmap(ecran, 260, 80);
    HGDIOBJ avant = SelectObject(dc, b);
    RECT tout{0, 0, 260, 80};
    FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    d._Paint(dc);
    bool rouge = false, bleu = false;
    // Scans only x 184 to 259 and y 28 to 79, so colours painted elsewhere in the dialog do not
    // count.
    for (int y = 28; y < 80; ++y)
      for (int x = 184; x < 260; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        // A COLORREF is laid out 0x00BBGGRR, so 0x0000FF is pure red and 0xFF0000 pure blue.
        // Blended shades match neither.
        rouge = rouge || c == 0x0000FF;
        bleu = bleu || c == 0xFF0000;
      }
    // The bitmap must leave the DC before DeleteObject, which cannot delete one that is still
    // selected.
    SelectObject(dc, avant);
    DeleteObject(b);
    DeleteDC(dc);
    ReleaseDC(nullptr, ecran);
    return std::pair<bool, bool>{rouge, bleu};
  };
  R d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    // Comparing both flags makes a sign painted in the two colours at once fail, as well as one
    // that is not painted at all.
    EXPECT_EQ(couleurs(d), (std::pair<bool, bool>{false, true}));
    cliquer(dlg, R::kIdRectangleDOr);
    EXPECT_EQ(couleurs(d), (std::pair<bool, bool>{true, false}));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(nullptr);
}
