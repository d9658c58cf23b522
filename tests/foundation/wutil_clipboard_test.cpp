// Clipboard, window, mouse and system utilities of wutil on the headless
// window manager.

#include "foundation/wutil_clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/wutil_system.h"
#include "paint_canvas.h"
#include "platform/display/display.h"
#include "platform/system/clock.h"
#include "platform/vcl/printers.h"
#include "platform/win/clipboard.h"
#include "platform/win/dialogs.h"  // IDOK
#include "platform/win/modal_loop.h"
#include "platform/win/win.h"

namespace {

// Drives the clipboard, window, mouse, beep, clock, printer and memory report helpers and checks
// the state they leave behind. Most tests share a fixture that registers two window classes with
// one procedure and empties the clipboard, the scripted answers and the recorded mouse moves
// before each test. The two classes differ by name alone, which lets the ownership test tell a
// sibling window from a foreign one. Mouse moves reach the tests through a global vector that the
// window procedure fills. The memory report test needs no window and runs without the fixture.
constexpr const char* kClassA = "ZizireTestFenetreA";
constexpr const char* kClassB = "ZizireTestFenetreB";

// Global because the window procedure is a plain function that cannot reach the fixture. Each
// entry holds client coordinates, x in the low word and y in the high word.
std::vector<LPARAM> g_mouse_moves;

LRESULT test_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_MOUSEMOVE) g_mouse_moves.push_back(lparam);
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

class UtilitiesTest : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    // A class name stays registered for the whole process, and registering it twice fails. The
    // static flag keeps later tests from running into the assertion below.
    static bool registered = false;
    if (!registered) {
      for (const char* name : {kClassA, kClassB}) {
        WNDCLASSA wc;
        wc.lpfnWndProc = test_proc;
        // The window picture test reads this colour back from the copied bitmap, so change both
        // together.
        wc.hbrBackground = CreateSolidBrush(RGB(10, 200, 30));
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClassA(&wc), 0);
      }
      registered = true;
    }
    platform::reset_clipboard();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    g_mouse_moves.clear();
  }
  void TearDown() override {
    platform::reset_clipboard();
    platform::display::set_monitor_override({});
    PaintTest::TearDown();
  }
  // A popup without a border has a client area as large as the window, so a 30 x 20 window must
  // give a 30 x 20 picture.
  static HWND window(const char* cls, int x, int y, int w, int h) {
    return CreateWindowExA(0, cls, "t", WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
  }
  // Opens the clipboard itself, so a test must close its own session first. An empty result means
  // either that the clipboard could not be opened or that it holds no text. The handle stays the
  // clipboard's property: it is unlocked here, not freed.
  static std::string clipboard_text() {
    std::string out;
    if (!OpenClipboard(nullptr)) return out;
    if (auto h = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT))) {
      if (const char* p = static_cast<const char*>(GlobalLock(h))) out = p;
      GlobalUnlock(h);
    }
    CloseClipboard();
    return out;
  }
};

TEST_F(UtilitiesTest, TextCopiedWithItsTerminatorBelongsToTheClipboard) {
  HWND w = window(kClassA, 0, 0, 50, 50);
  EXPECT_TRUE(Copier_dans_le_presse_papier(w, "Déjà copié"));
  EXPECT_EQ(clipboard_text(), "Déjà copié");
  EXPECT_EQ(GetClipboardOwner(), w);
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);  // closed again
  EXPECT_FALSE(Copier_dans_le_presse_papier(w, nullptr));

  // Held open elsewhere: nothing happens.
  ASSERT_TRUE(OpenClipboard(nullptr));
  // The session opened by the test blocks the copy, which must fail without touching the earlier
  // text. The test has to close that session before clipboard_text can read again.
  EXPECT_FALSE(Copier_dans_le_presse_papier(w, "autre"));
  CloseClipboard();
  EXPECT_EQ(clipboard_text(), "Déjà copié");
}

TEST_F(UtilitiesTest, ClipboardIsMineUntilAnotherKindOfWindowCopies) {
  HWND mine = window(kClassA, 0, 0, 50, 50);
  HWND sibling = window(kClassA, 60, 0, 50, 50);
  HWND other = window(kClassB, 0, 60, 50, 50);
  EXPECT_FALSE(clip_board_is_mine(mine));  // nobody owns it yet
  Copier_dans_le_presse_papier(mine, "élément");
  EXPECT_TRUE(clip_board_is_mine(mine));
  // The sibling copied nothing itself; sharing the class of the owner window is enough.
  EXPECT_TRUE(clip_board_is_mine(sibling));  // same class
  Copier_dans_le_presse_papier(other, "texte d'un autre programme");
  EXPECT_FALSE(clip_board_is_mine(mine));
}

TEST_F(UtilitiesTest, DroppedFilesAreSeenThroughTheDataObjectFormat) {
  HWND w = window(kClassA, 0, 0, 50, 50);
  Copier_dans_le_presse_papier(w, "texte");
  EXPECT_FALSE(Est_ce_un_fichier_dans_le_presse_papier());
  // Registering the same format name twice yields the same number, so this matches a lookup made
  // by name elsewhere.
  const UINT data_object = RegisterClipboardFormatA("DataObject");
  ASSERT_TRUE(OpenClipboard(w));
  // Drops the text and makes w the owner before the new format is stored.
  EmptyClipboard();
  // Once stored, the block belongs to the system and is not freed here. Its bytes are left unset
  // because the presence of the format is what counts.
  SetClipboardData(data_object, GlobalAlloc(GMEM_MOVEABLE, 4));
  CloseClipboard();
  EXPECT_TRUE(Est_ce_un_fichier_dans_le_presse_papier());
}

TEST_F(UtilitiesTest, WindowPictureGoesToTheClipboardAtClientSize) {
  HWND w = window(kClassA, 10, 10, 30, 20);
  // The client area must be painted with the class brush before it is copied, or the pixel check
  // below has nothing to find.
  UpdateWindow(w);
  platform::run_until_idle();
  ASSERT_TRUE(Copier_dans_le_presse_papier_cette_fenetre(w));
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto bmp = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(bmp, nullptr);
  BITMAP info{};
  GetObject(bmp, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 30);
  EXPECT_EQ(info.bmHeight, 20);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bmp);
  // Column 29, row 19 is the last pixel of a 30 x 20 picture, so its colour shows that the copy
  // reaches the far corner.
  EXPECT_EQ(GetPixel(dc, 29, 19), RGB(10, 200, 30));
  SelectObject(dc, old);
  DeleteDC(dc);
  CloseClipboard();
  EXPECT_FALSE(Copier_dans_le_presse_papier_cette_image(w, nullptr));
}

TEST_F(UtilitiesTest, CenterWindowOnOneScreenAndOnTheMonitorUnderTheCursor) {
  platform::display::MonitorDesc one{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true};
  platform::display::set_monitor_override({one});
  HWND w = window(kClassA, 5, 5, 400, 300);
  center_window(w);
  RECT r{};
  GetWindowRect(w, &r);
  // (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390. The full monitor height counts: the 1040 of
  // the work area would give 370.
  EXPECT_EQ(r.left, 760);
  EXPECT_EQ(r.top, 390);
  EXPECT_EQ(r.right - r.left, 400);

  platform::display::MonitorDesc two{RECT{1920, 0, 3200, 1024}, RECT{1920, 0, 3200, 1024}, false};
  platform::display::set_monitor_override({one, two});
  // The cursor lies on the second monitor, which spans x from 1920 to 3199, while the window still
  // stands on the first.
  SetCursorPos(2500, 500);
  center_window(w);
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 1920 + 640 - 200);
  EXPECT_EQ(r.top, 512 - 150);
}

TEST_F(UtilitiesTest, MouseTestsUseTheRectangleRelativeToTheWindow) {
  HWND w = window(kClassA, 100, 50, 80, 40);
  PaintCanvas c(2, 2);
  const RECT button{10, 10, 20, 20};
  // The window starts at (100, 50), so the button covers x 110 to 119 and y 60 to 69 on the
  // screen.
  SetCursorPos(115, 65);
  EXPECT_TRUE(is_la_souris_est_situer_sur_ce_bouton(w, button));
  // This overload also sets the text colour of the context: the first colour when the cursor is
  // over the button, the second when it is not.
  EXPECT_TRUE(is_la_souris_est_situer_sur_ce_bouton(c.dc, w, button, RGB(1, 0, 0), RGB(2, 0, 0)));
  EXPECT_EQ(GetTextColor(c.dc), RGB(1, 0, 0));
  SetCursorPos(120, 65);  // right edge excluded
  EXPECT_FALSE(is_la_souris_est_situer_sur_ce_bouton(c.dc, w, button, RGB(1, 0, 0), RGB(2, 0, 0)));
  EXPECT_EQ(GetTextColor(c.dc), RGB(2, 0, 0));
}

TEST_F(UtilitiesTest, MoveNullSendsTheFormerPositionAndPutsTheCursorBack) {
  HWND w = window(kClassA, 100, 50, 80, 40);
  SetCursorPos(130, 70);
  platform::run_until_idle();
  // Placing the cursor may itself send a move. Those messages are drained and forgotten so that
  // the first entry comes from move_null.
  g_mouse_moves.clear();
  move_null(w);
  ASSERT_FALSE(g_mouse_moves.empty());
  // Screen (130, 70) less the window origin (100, 50) gives (30, 20). Only the first move is
  // compared, since putting the cursor back may add others.
  EXPECT_EQ(g_mouse_moves.front(), MAKELPARAM(30, 20));
  POINT p{};
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 130);
  EXPECT_EQ(p.y, 70);
  Cursor_Bouge_DE_Rien();
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 130);
}

TEST_F(UtilitiesTest, BoxAndBip) {
  platform::clear_recorded_beeps();
  bip();
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
  // The answer must be queued before the modal box opens. None pending afterwards shows that the
  // box did ask for it.
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  box(reinterpret_cast<HWND>(0x1234), "Bonjour");  // not a window: the focus window owns it
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(platform::modal_failures().empty());
}

TEST_F(UtilitiesTest, ElapsedTimeLabel) {
  const auto start = static_cast<std::int64_t>(GetTickCount64());
  platform::advance_clock(1234);
  // 1234 ms becomes 1.23; after 11000 more, 12234 ms becomes 12.23.
  EXPECT_EQ(Obtenir_le_temps(start), " \a ms=1.23 ");
  platform::advance_clock(11000);
  EXPECT_EQ(Obtenir_le_temps(start), " \a ms=12.23 ");
}

TEST_F(UtilitiesTest, UnprintableMarginsOfThePrinterInPixelsAndTwips) {
  // Both points start at 5, so the zeros expected without a printer prove that they are
  // overwritten.
  TPoint twips{5, 5}, pixels{5, 5};
  for (const auto& p : platform::read_printers()) platform::remove_printer(p.name);
  Quel_sont_les_dimensions_de_l_espace_inimprimable_disponibles(twips, pixels);
  EXPECT_EQ(pixels.x, 0);  // no printer
  EXPECT_EQ(twips.y, 0);

  platform::PrinterDesc printer;
  printer.name = "Bureau";
  printer.dpi = 300;
  printer.offset_x = 50;
  printer.offset_y = 25;
  ASSERT_TRUE(platform::save_printer(printer));
  Quel_sont_les_dimensions_de_l_espace_inimprimable_disponibles(twips, pixels);
  EXPECT_EQ(pixels.x, 50);
  EXPECT_EQ(pixels.y, 25);
  EXPECT_EQ(twips.x, 240);  // 50 / 300 * 1440
  EXPECT_EQ(twips.y, 120);
  platform::remove_printer("Bureau");
}

TEST(MemoryReport, LinesInTheirOrderWithGroupedNumbersAndTheCommandLine) {
  const std::string t = wutil::taille_memoire_avec({"/opt/zizire/zizire", "dessin.ato", "-p"});
  std::vector<std::string> lines;
  // Cuts the report at each CR LF and keeps the last piece too, so a trailing line break would
  // show up as a twelfth, empty line.
  for (std::size_t start = 0;;) {
    const std::size_t end = t.find("\r\n", start);
    lines.push_back(t.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0].rfind("Sizeof record(MEMORYSTATUS) = ", 0), 0u);
  EXPECT_EQ(lines[1].rfind(" Percent of memory in use  = ", 0), 0u);
  EXPECT_EQ(lines[1].back(), '%');
  EXPECT_EQ(lines[2].rfind(" Bytes of physical memory = ", 0), 0u);
  EXPECT_NE(lines[2].find(" Octets"), std::string::npos);
  // Physical memory is far above 999 bytes: its digits come in blank-separated groups of three.
  const std::string total = lines[2].substr(28, lines[2].size() - 28 - 7);
  ASSERT_GT(total.size(), 4u);
  // Checks the blank before the last three digits: in "8 589 934 592", 13 characters long, it sits
  // at index 9.
  EXPECT_EQ(total[total.size() - 4], ' ');
  EXPECT_EQ(lines[7].rfind(" Free user bytes = ", 0), 0u);
  // The program path is not counted: three entries make two parameters. With the path alone the
  // count is 0 and the word turns singular.
  EXPECT_EQ(lines[8], "Nombre Paramètres #2");
  EXPECT_EQ(lines[9], " Chemin de l'exécutable \" /opt/zizire/zizire\" dessin.ato -p");
  EXPECT_EQ(lines[10], "Mode de compilation Optimisé Version 15.5 Inexorable Version Française d'Aujoud'hui");

  const std::string alone = wutil::taille_memoire_avec({"/opt/zizire/zizire"});
  EXPECT_NE(alone.find("Nombre Paramètre #0\r\n"), std::string::npos);
  EXPECT_FALSE(wutil::parametres_de_la_ligne_de_commande().front().empty());
}

}  // namespace
