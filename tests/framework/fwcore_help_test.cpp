// The help bubble, the help pages, the cursors and the hourglass.

#include <string>
#include <vector>

#include "framework/help_bubble.h"
#include "framework/help_pages.h"
#include "framework/wbase.h"
#include "fwcore_fixture.h"
#include "platform/system/paths.h"    // executable_dir
#include "platform/system/process.h"  // launch_log
#include "foundation/trec_pref.h"

namespace fwcore_test {
namespace {

// A window that records the clicks it gets.
class Cible : public Twindow {
 public:
  // The fixed size of 120 by 80 enters the placement sums below: a target at (300, 200) ends at
  // (420, 280).
  Cible(int x, int y) : Twindow(nullptr) { create("cible", x, y, 120, 80, false, false, nullptr, -1); }
  DWORD Getstyle() override { return WS_POPUP; }
  void WMLBUTTONDOWN(TMessage& m) override { clics.push_back("down@" + point(m)); }
  void WMLBUTTONUP(TMessage& m) override { clics.push_back("up@" + point(m)); }
  std::vector<std::string> clics;

 private:
  static std::string point(const TMessage& m) {
    return std::to_string(GET_X_LPARAM(m.LParam)) + "," + std::to_string(GET_Y_LPARAM(m.LParam));
  }
};

class HelpBubble : public FwCoreTest {
 protected:
  void SetUp() override {
    FwCoreTest::SetUp();
    std::string onze;
    for (int i = 0; i <= 10; ++i) onze += "L" + std::to_string(i) + "|";
    // An entry is an optional picture name in brackets, then pieces each ended by a bar, the first
    // being the title. Number 599 is left out on purpose, for the missing entry case.
    use_string_table("500\t[609]Grille|Modifier les pas horizontalement.|\n"
                     "501\t" + onze + "\n"
                     "502\tTitre|Une ligne.|reste sans barre\n"
                     "503\tGrille|Modifier les pas horizontalement.|Un clic ferme la bulle.|\n");
  }
};

TEST_F(HelpBubble, TextSplitsIntoTitleLinesAndPicture) {
  const struct {
    std::uint16_t index;
    const char* titre;
    const char* image;
    const char* ligne1;
    const char* ligne2;
    const char* ligne9;
  } cas[] = {
      {500, "Grille", "609", "Modifier les pas horizontalement.", "", ""},
      {501, "L0", "", "L1", "L2", "L9"},  // eleven lines: the first ten
      {502, "Titre", "", "Une ligne.", "", ""},  // no text after the last "|"
      {599, "?", "", "", "", ""},  // missing entry
  };
  for (const auto& c : cas) {
    auto* bulle = new TW_Help_box(nullptr, c.index);
    EXPECT_STREQ(bulle->Tab_pc[0], c.titre) << c.index;
    EXPECT_STREQ(bulle->nom_bitmap, c.image) << c.index;
    EXPECT_STREQ(bulle->Tab_pc[1], c.ligne1) << c.index;
    // Slot 0 holds the title, so slot 9 is the tenth piece: entry 501 runs from L0 to L10, and L9
    // lands here.
    EXPECT_STREQ(bulle->Tab_pc[9], c.ligne9) << c.index;
    EXPECT_STREQ(bulle->Tab_pc[2], c.ligne2) << c.index;
    EXPECT_EQ(GetCapture(), bulle->hwindow);
    // The bubble frees itself on this message, so everything read through the pointer has to come
    // before it.
    SendMessageA(bulle->hwindow, WM_CHAR, 'x', 0);  // a key closes it and frees it
  }
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(HelpBubble, PlacedNearTheMouseOrBelowTheOwnerAndKeptOnScreen) {
  auto* proprietaire = new Cible(300, 200);
  // Pointer inside the owner: under the pointer, centred on it.
  SetCursorPos(350, 240);
  auto* bulle = new TW_Help_box(proprietaire, 503);
  RECT r;
  GetWindowRect(bulle->hwindow, &r);
  EXPECT_EQ(r.left, 350 - bulle->max_taille.x / 2);
  // The pointer is at y 240 and the bubble opens 20 pixels lower.
  EXPECT_EQ(r.top, 260);
  EXPECT_EQ(r.right - r.left, bulle->max_taille.x + 10);
  // The height is 20 for the index of the last line plus 40: entry 503 ends at index 2, which
  // gives 80.
  EXPECT_EQ(bulle->max_taille.y, 20 * 2 + 40);  // three lines: the last is line 2
  SendMessageA(bulle->hwindow, WM_CHAR, 0, 0);

  // Pointer outside: centred 5 pixels below the owner.
  SetCursorPos(10, 10);
  bulle = new TW_Help_box(proprietaire, 503);
  GetWindowRect(bulle->hwindow, &r);
  // The owner covers x 300 to 420, so the bubble is centred on 360. Its top is the owner's bottom,
  // 280, plus the 5 pixels.
  EXPECT_EQ(r.left, (300 + 420) / 2 - bulle->max_taille.x / 2);
  EXPECT_EQ(r.top, 285);
  SendMessageA(bulle->hwindow, WM_CHAR, 0, 0);

  // Near the right edge of the screen: pulled left so that 10 pixels stay free.
  const int ecran = GetSystemMetrics(SM_CXFULLSCREEN);
  // The owner ends 10 pixels before the screen edge and the pointer sits 10 pixels inside that, so
  // a bubble centred on the pointer would run past the limit.
  auto* au_bord = new Cible(ecran - 130, 200);
  SetCursorPos(ecran - 20, 240);
  bulle = new TW_Help_box(au_bord, 503);
  GetWindowRect(bulle->hwindow, &r);
  EXPECT_EQ(r.right, ecran - 10);
  SendMessageA(bulle->hwindow, WM_CHAR, 0, 0);
}

TEST_F(HelpBubble, PaintsTitleTwiceAndTheLinesOnPaleYellow) {
  SetCursorPos(60, 40);
  auto* bulle = new TW_Help_box(nullptr, 503);
  platform::run_until_idle();
  EXPECT_EQ(platform::window_pixel(bulle->hwindow, 2, bulle->max_taille.y + 5), RGB(0xFF, 0xFF, 0xDF));
  test_support::expect_window_golden(bulle->hwindow, "framework/fwcore_help_bubble");
}

TEST_F(HelpBubble, ALeftClickElsewhereClosesItAndPressesWhatWasClicked) {
  auto* cible = new Cible(400, 300);
  SetCursorPos(40, 40);
  auto* bulle = new TW_Help_box(nullptr, 503);
  // The handle is copied because the bubble object is gone once the click has closed it.
  const HWND h = bulle->hwindow;
  platform::run_until_idle();
  platform::mouse_move(430, 320);
  platform::mouse_press(platform::MouseButton::left);
  platform::run_until_idle();
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(FindWindow(h), nullptr);
  // The click at (430, 320) becomes (30, 20) inside the target at (400, 300). The button is still
  // held at this point, so both the down and the up come from the press alone.
  EXPECT_EQ(cible->clics, (std::vector<std::string>{"down@30,20", "up@30,20"}));
  EXPECT_EQ(GetCapture(), nullptr);
  platform::mouse_release(platform::MouseButton::left);
  platform::run_until_idle();
}

TEST_F(HelpBubble, LosingTheFocusClosesIt) {
  SetCursorPos(40, 40);
  auto* bulle = new TW_Help_box(nullptr, 503);
  const HWND h = bulle->hwindow;
  // The message is sent by hand, so the test does not depend on which window really has the focus.
  SendMessageA(h, WM_KILLFOCUS, 0, 0);
  platform::run_until_idle();
  EXPECT_FALSE(IsWindow(h));
}

// ---- help pages, cursors, hourglass --------------------------------------------------

using HelpPages = FwCoreTest;

// With nothing launched it answers an empty record, so the caller's checks fail on their text
// instead of reading the back of an empty log.
platform::LaunchRecord dernier_lancement() {
  const auto log = platform::launch_log();
  return log.empty() ? platform::LaunchRecord{} : log.back();
}

// The length is compared first: without it the unsigned subtraction would wrap around when s is
// shorter than fin.
bool finit_par(const std::string& s, const std::string& fin) {
  return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

TEST_F(HelpPages, PagesOfTheHelpFileAreNamedByTheStringTable) {
  // The helper reads the last entry of the log, so older launches are dropped first.
  platform::clear_launch_log();
  Aide_context(4009);
  // The viewer gets the help file and its page as one argument.
  const platform::LaunchRecord r = dernier_lancement();
  EXPECT_TRUE(finit_par(r.file, "\\hh.exe")) << r.file;
  EXPECT_TRUE(finit_par(r.parameters, "orveldraw.chm::operation_picker_color.htm")) << r.parameters;
  // Page 0 adds no page name: the line ends with the help file itself.
  EXPECT_TRUE(finit_par(Aide_command_line(0), "orveldraw.chm"));
  EXPECT_TRUE(finit_par(Aide_command_line_by_string("page.htm"), "orveldraw.chm::page.htm.htm"));
}

TEST_F(HelpPages, AMissingHelpFileIsReportedOnce) {
  // The other help test asks for a page too, so entries left from it must not be counted here.
  clear_haide_diagnostics();
  Aide_context(4009);
  Aide_context(4009);
  Aide_context_by_string("autre");
  std::vector<std::string> aide;
  // Only reports of the missing file are kept. Two requests by number and one by name must leave a
  // single one, so both routes share the same report.
  for (const std::string& d : haide_diagnostics())
    if (d.find("aide introuvable") != std::string::npos) aide.push_back(d);
  // Named by its real path.
  EXPECT_EQ(aide, std::vector<std::string>{"aide introuvable : " + platform::executable_dir() + "/orveldraw.chm"});
}

TEST_F(HelpPages, HourglassFramesFollowThePercentage) {
  Init_cursor();
  const HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  // The frames go from 00 to 12 over 100 percent, so 50 shows 50 * 12 / 100 = 6. A value of -1
  // still shows frame 00, while 109 and -9 leave the cursor alone.
  const struct {
    int percent;
    const char* cadre;  // nullptr: nothing changes
  } cas[] = {{50, "CU_HORL_06"}, {100, "CU_HORL_12"}, {-1, "CU_HORL_00"}, {109, nullptr}, {-9, nullptr}};
  for (const auto& c : cas) {
    // The arrow is put back before each call, so a call that changes nothing shows as the arrow
    // and not as the frame of the previous row.
    SetCursor(fleche);
    Show_horloge_curseur(c.percent);
    EXPECT_EQ(GetCursor(), c.cadre ? Curseur_du_programme(c.cadre) : fleche) << c.percent;
  }
  EXPECT_NE(Curseur_du_programme("CU_HORL_00"), Curseur_du_programme("CU_HORL_06"));
  EXPECT_NE(Curseur_du_programme("HELP_CURSOR"), nullptr);

  Init_pour_mille();
  // The order of the rows matters, because the cursor is set only when the frame differs from the
  // last one shown. The values fit twelve steps of about 83: 5 and 80 stay in frame 00, 90 enters
  // 01 and 170 enters 02.
  const struct {
    double pour_mille;
    const char* cadre;
  } suite[] = {{0, "CU_HORL_00"}, {5, nullptr}, {80, nullptr}, {90, "CU_HORL_01"}, {170, "CU_HORL_02"}};
  for (const auto& c : suite) {
    SetCursor(fleche);
    Show_horloge_curseur_pour_mille(c.pour_mille);
    EXPECT_EQ(GetCursor(), c.cadre ? Curseur_du_programme(c.cadre) : fleche) << c.pour_mille;
  }
}

TEST_F(HelpPages, WaitCursorOnlyWhenThePreferenceAsks) {
  Init_cursor();
  const HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  // The preference is a global that other tests share, so its value is kept and put back at the
  // end. The EXPECT checks do not leave the test, so that last line is reached even when one
  // fails.
  const LongBool garde = trec_pref.bool_check_afficher_le_curseur_d_attente;
  SetCursor(fleche);
  trec_pref.bool_check_afficher_le_curseur_d_attente = 0;
  EXPECT_EQ(setcursor_wait(), fleche);
  EXPECT_EQ(GetCursor(), fleche);
  trec_pref.bool_check_afficher_le_curseur_d_attente = -1;
  // The answer is the cursor that was up before the call, in both cases; only the cursor now
  // showing tells whether the preference was followed.
  EXPECT_EQ(setcursor_wait(), fleche);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
  trec_pref.bool_check_afficher_le_curseur_d_attente = garde;
}

}  // namespace
}  // namespace fwcore_test
