// Menus: the item model, the pop-up menu loop driven by keys, the mouse and
// scripted answers, the menu bar, and the look of an open menu.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/hooks.h"  // add_menu_pictures_listener
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"
#include "support/golden.h"
#include "win_fixture.h"

using namespace wintest;
using platform::ScriptedAnswer;

namespace {

class Menus : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  void TearDown() override {
    for (HMENU m : made_)
      if (IsMenu(m)) DestroyMenu(m);
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    WinTest::TearDown();
  }
  HMENU popup() {
    HMENU m = CreatePopupMenu();
    made_.push_back(m);
    return m;
  }
  // "&Ouvrir\tCtrl+O" 101, separator, "&Fermer" 102 (greyed), "Sous-menu" -> {"&Alpha" 201, "&Bêta" 202}, "&Quitter" 103
  HMENU sample() {
    HMENU sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING, 201, "&Alpha");
    AppendMenuA(sub, MF_STRING, 202, "&Bêta");
    HMENU m = popup();
    AppendMenuA(m, MF_STRING, 101, "&Ouvrir\tCtrl+O");
    AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(m, MF_STRING | MF_GRAYED, 102, "&Fermer");
    AppendMenuA(m, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&Sous-menu");
    AppendMenuA(m, MF_STRING, 103, "&Quitter");
    return m;
  }
  static std::vector<Logged> commands(HWND hwnd) { return entries(hwnd, WM_COMMAND); }
  std::vector<HMENU> made_;
};

// ---- the model --------------------------------------------------------------------------

TEST_F(Menus, ItemsAreAddressedByCommandOrPosition) {
  HMENU m = sample();
  EXPECT_EQ(GetMenuItemCount(m), 5);
  EXPECT_EQ(GetMenuItemID(m, 0), 101u);
  EXPECT_EQ(GetMenuItemID(m, 3), UINT(-1));  // a submenu has no id
  ASSERT_NE(GetSubMenu(m, 3), nullptr);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(m, 3)), 2);

  // By command searches submenus too.
  EXPECT_EQ(CheckMenuItem(m, 202, MF_BYCOMMAND | MF_CHECKED), DWORD(MF_UNCHECKED));
  EXPECT_EQ(GetMenuState(GetSubMenu(m, 3), 1, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(m, 999, MF_BYCOMMAND | MF_CHECKED), DWORD(-1));

  InsertMenuA(m, 103, MF_BYCOMMAND | MF_STRING, 104, "Avant quitter");
  EXPECT_EQ(GetMenuItemID(m, 4), 104u);
  InsertMenuA(m, 0, MF_BYPOSITION | MF_STRING, 100, "Premier");
  EXPECT_EQ(GetMenuItemID(m, 0), 100u);
  InsertMenuA(m, UINT(-1), MF_BYPOSITION | MF_STRING, 105, "Dernier");
  EXPECT_EQ(GetMenuItemID(m, GetMenuItemCount(m) - 1), 105u);

  EXPECT_TRUE(ModifyMenuA(m, 101, MF_BYCOMMAND | MF_STRING, 106, "Changé"));
  char buf[32];
  EXPECT_EQ(GetMenuStringA(m, 106, buf, sizeof buf, MF_BYCOMMAND), 7);
  EXPECT_STREQ(buf, "Changé");

  EXPECT_TRUE(RemoveMenu(m, 100, MF_BYCOMMAND));
  EXPECT_FALSE(RemoveMenu(m, 100, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemID(m, 0), 106u);
}

TEST_F(Menus, StatesChecksAndRadioGroups) {
  HMENU m = popup();
  for (UINT id = 10; id < 14; ++id) AppendMenuA(m, MF_STRING, id, "x");
  EXPECT_TRUE(CheckMenuRadioItem(m, 10, 13, 12, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuState(m, 12, MF_BYCOMMAND) & (MF_CHECKED | MFT_RADIOCHECK), MF_CHECKED | MFT_RADIOCHECK);
  EXPECT_TRUE(CheckMenuRadioItem(m, 0, 3, 1, MF_BYPOSITION));
  EXPECT_EQ(GetMenuState(m, 12, MF_BYCOMMAND) & MF_CHECKED, 0u);
  EXPECT_EQ(GetMenuState(m, 11, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_FALSE(CheckMenuRadioItem(m, 0, 9, 1, MF_BYPOSITION));  // past the end

  EXPECT_EQ(EnableMenuItem(m, 10, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(EnableMenuItem(m, 10, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(m, 77, MF_BYCOMMAND), -1);

  HMENU sub = CreatePopupMenu();
  AppendMenuA(sub, MF_STRING, 1, "a");
  AppendMenuA(sub, MF_STRING, 2, "b");
  AppendMenuA(m, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "sub");
  const UINT state = GetMenuState(m, 4, MF_BYPOSITION);
  EXPECT_EQ(state & MF_POPUP, MF_POPUP);
  EXPECT_EQ((state >> 8) & 0xFF, 2u);  // item count of the submenu
}

TEST_F(Menus, BadArgumentsFailCleanly) {
  HMENU bogus = reinterpret_cast<HMENU>(std::uintptr_t(0x1234));
  EXPECT_FALSE(AppendMenuA(bogus, MF_STRING, 1, "x"));
  EXPECT_EQ(GetMenuItemCount(bogus), -1);
  EXPECT_FALSE(DestroyMenu(bogus));
  HMENU m = popup();
  EXPECT_FALSE(AppendMenuA(m, MF_POPUP, reinterpret_cast<UINT_PTR>(bogus), "sub"));
  EXPECT_EQ(GetSubMenu(m, 0), nullptr);
  EXPECT_EQ(GetMenuState(m, 5, MF_BYPOSITION), UINT(-1));
  HWND w = top(0, 0, 100, 100);
  EXPECT_FALSE(TrackPopupMenu(bogus, 0, 0, 0, 0, w, nullptr));
}

TEST_F(Menus, MenuStringIsCutOnACharacterBoundary) {
  HMENU m = popup();
  AppendMenuA(m, MF_STRING, 1, "Télé");
  char buf[8];
  EXPECT_EQ(GetMenuStringA(m, 1, nullptr, 0, MF_BYCOMMAND), 6);
  EXPECT_EQ(GetMenuStringA(m, 1, buf, 3, MF_BYCOMMAND), 1);  // "T" then a two-byte é does not fit
  EXPECT_STREQ(buf, "T");
}

TEST_F(Menus, DestroyMenuDestroysSubmenusAndDetachesTheBar) {
  HMENU bar = CreateMenu();
  HMENU sub = CreatePopupMenu();
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&Fichier");
  HWND w = top(10, 10, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_TRUE(SetMenu(w, bar));
  EXPECT_EQ(GetMenu(w), bar);
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_FALSE(IsMenu(sub));
  EXPECT_EQ(GetMenu(w), nullptr);
}

// The pictures an item stops showing are told to the listeners: a deleted
// or removed item, the items of a destroyed menu and of its submenus, a face
// replaced by ModifyMenuA, check marks replaced by SetMenuItemBitmaps (the
// replaced ones only). The menus free none of them.
std::vector<HBITMAP> g_released;
void note_released(HBITMAP face, HBITMAP unchecked, HBITMAP checked) {
  for (HBITMAP b : {face, unchecked, checked})
    if (b != nullptr) g_released.push_back(b);
}

TEST_F(Menus, ItemsTellTheListenersThePicturesTheyStopShowing) {
  platform::add_menu_pictures_listener(note_released);
  HBITMAP p[6];
  for (HBITMAP& b : p) b = CreateBitmap(4, 4, 1, 32, nullptr);
  auto face = [](HBITMAP b) { return reinterpret_cast<LPCSTR>(b); };
  HMENU m = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  AppendMenuA(m, MF_BITMAP, 1, face(p[0]));
  AppendMenuA(m, MF_BITMAP, 2, face(p[1]));
  AppendMenuA(m, MF_POPUP | MF_BITMAP, reinterpret_cast<UINT_PTR>(sub), face(p[2]));
  AppendMenuA(sub, MF_STRING, 3, "trois");
  SetMenuItemBitmaps(sub, 3, MF_BYCOMMAND, p[3], p[3]);
  const struct {
    const char* step;
    std::function<void()> act;
    std::vector<HBITMAP> released;
  } steps[] = {
      {"check marks replaced", [&] { SetMenuItemBitmaps(m, 3, MF_BYCOMMAND, p[4], p[5]); }, {p[3]}},
      {"the same again", [&] { SetMenuItemBitmaps(m, 3, MF_BYCOMMAND, p[4], p[5]); }, {}},
      {"face replaced", [&] { ModifyMenuA(m, 1, MF_BYCOMMAND | MF_STRING, 1, "un"); }, {p[0]}},
      {"item deleted", [&] { DeleteMenu(m, 2, MF_BYCOMMAND); }, {p[1]}},
      {"menu destroyed", [&] { DestroyMenu(m); }, {p[2], p[4], p[5]}},
  };
  for (const auto& s : steps) {
    g_released.clear();
    s.act();
    EXPECT_EQ(g_released, s.released) << s.step;
  }
  BITMAP b{};
  for (HBITMAP h : p) {
    EXPECT_NE(GetObject(h, sizeof b, &b), 0);  // still whole: the menus free none
    DeleteObject(h);
  }
  g_released.clear();
}

// ---- the pop-up loop ------------------------------------------------------------------------

struct SelectLog {
  std::vector<std::pair<WORD, WORD>> selects;  // (id, flags)
  std::vector<LPARAM> menus;
  int init_popups = 0, enter = 0, exit = 0;
};
SelectLog* g_sel = nullptr;

void watch(SelectLog& log) {
  g_sel = &log;
  g_handler = [](HWND, UINT msg, WPARAM w, LPARAM l, LRESULT&) {
    if (!g_sel) return false;
    if (msg == WM_MENUSELECT) {
      g_sel->selects.emplace_back(LOWORD(w), HIWORD(w));
      g_sel->menus.push_back(l);
    }
    if (msg == WM_INITMENUPOPUP) ++g_sel->init_popups;
    if (msg == WM_ENTERMENULOOP) ++g_sel->enter;
    if (msg == WM_EXITMENULOOP) ++g_sel->exit;
    return false;
  };
}

TEST_F(Menus, KeyboardChoosesAndTheCommandArrivesAfterTheLoop) {
  HWND w = top(0, 0, 400, 300);
  SelectLog log;
  watch(log);
  HMENU m = sample();
  // Down twice: "Ouvrir", then the separator is skipped and the greyed
  // "Fermer" is highlighted; once more: the submenu; right opens it on
  // "Alpha"; down, Enter: "Bêta".
  for (int vk : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}) platform::key_press(vk);
  EXPECT_TRUE(TrackPopupMenu(m, TPM_LEFTBUTTON, 100, 100, 0, w, nullptr));
  EXPECT_TRUE(commands(w).empty());  // posted, not yet delivered
  run_until_idle();
  ASSERT_EQ(commands(w).size(), 1u);
  EXPECT_EQ(commands(w)[0].wparam, MAKEWPARAM(202, 0));
  EXPECT_EQ(log.enter, 1);
  EXPECT_EQ(log.exit, 1);
  EXPECT_EQ(log.init_popups, 2);
  ASSERT_GE(log.selects.size(), 5u);
  EXPECT_EQ(log.selects[0].first, 101);
  EXPECT_EQ(log.selects[1].first, 102);
  EXPECT_TRUE(log.selects[1].second & MF_GRAYED);
  EXPECT_EQ(log.selects[2].first, 3);  // a submenu: its position, with MF_POPUP
  EXPECT_TRUE(log.selects[2].second & MF_POPUP);
  EXPECT_EQ(log.selects.back().second, 0xFFFF);  // the menu closed
  EXPECT_EQ(log.menus.back(), 0);
  EXPECT_EQ(platform::menu_popup_window(0), nullptr);
  g_sel = nullptr;
}

TEST_F(Menus, MnemonicsEscapeAndReturnCmd) {
  HWND w = top(0, 0, 400, 300);
  HMENU m = sample();
  struct Case {
    std::vector<int> keys;
    UINT flags;
    BOOL result;
    int posted;  // WM_COMMAND id posted, 0: none
  } cases[] = {
      {{'Q'}, 0, TRUE, 103},                       // mnemonic of "&Quitter"
      {{'S', 'B'}, 0, TRUE, 202},                  // opens "&Sous-menu", then "&Bêta"
      {{'F'}, 0, TRUE, 0},                         // "&Fermer" is greyed: nothing; Esc below closes
      {{VK_DOWN, VK_RETURN}, TPM_RETURNCMD, 101, 0},
      {{VK_ESCAPE}, TPM_RETURNCMD, 0, 0},
      {{'S', VK_ESCAPE, VK_ESCAPE}, 0, TRUE, 0},   // Esc closes one level at a time
  };
  for (const Case& c : cases) {
    g_log.clear();
    for (int vk : c.keys) platform::key_press(vk);
    if (c.keys == std::vector<int>{'F'}) platform::key_press(VK_ESCAPE);
    EXPECT_EQ(TrackPopupMenu(m, c.flags, 50, 50, 0, w, nullptr), c.result) << c.keys.front();
    run_until_idle();
    const auto cmds = commands(w);
    if (c.posted) {
      ASSERT_EQ(cmds.size(), 1u) << c.keys.front();
      EXPECT_EQ(LOWORD(cmds[0].wparam), c.posted);
    } else {
      EXPECT_TRUE(cmds.empty()) << c.keys.front();
    }
  }
}

TEST_F(Menus, MouseReleaseOnAnItemChoosesAClickOutsideCloses) {
  HWND w = top(0, 0, 600, 500);
  HMENU m = sample();
  // The action runs once the menu is up and idle: it points at "Quitter" and clicks.
  platform::script_answer(ScriptedAnswer::run([](HWND) {
    RECT r;
    ASSERT_TRUE(platform::menu_popup_item_rect(0, 4, &r));
    platform::mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }));
  EXPECT_TRUE(TrackPopupMenu(m, 0, 200, 200, 0, w, nullptr));
  run_until_idle();
  ASSERT_EQ(commands(w).size(), 1u);
  EXPECT_EQ(LOWORD(commands(w)[0].wparam), 103);

  g_log.clear();
  platform::script_answer(ScriptedAnswer::run([](HWND) { platform::mouse_click(5, 5); }));
  EXPECT_TRUE(TrackPopupMenu(m, 0, 200, 200, 0, w, nullptr));
  run_until_idle();
  EXPECT_TRUE(commands(w).empty());

  // Hovering the submenu opens it; a click on its first item chooses it.
  g_log.clear();
  platform::script_answer(ScriptedAnswer::run([](HWND) {
    RECT r;
    ASSERT_TRUE(platform::menu_popup_item_rect(0, 3, &r));
    platform::mouse_move((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }));
  platform::script_answer(ScriptedAnswer::run([](HWND) {
    RECT r;
    ASSERT_TRUE(platform::menu_popup_item_rect(1, 0, &r));
    platform::mouse_click(r.left + 5, (r.top + r.bottom) / 2);
  }));
  EXPECT_TRUE(TrackPopupMenu(m, 0, 200, 200, 0, w, nullptr));
  run_until_idle();
  ASSERT_EQ(commands(w).size(), 1u);
  EXPECT_EQ(LOWORD(commands(w)[0].wparam), 201);
}

// A pop-up opened by a press, with an item under the pointer: the release
// of that press is the end of the click, not a choice; a press dragged onto
// an item and released there chooses it, as a later click does.
namespace {
HMENU g_contexte = nullptr;
UINT_PTR g_choix = 0;
LRESULT ouvre_au_clic_droit(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_RBUTTONDOWN) {
    POINT p;
    GetCursorPos(&p);
    // The first item right under the pointer.
    g_choix = UINT_PTR(TrackPopupMenu(g_contexte, TPM_RETURNCMD | TPM_RIGHTBUTTON, p.x - 10, p.y - 6, 0, h, nullptr));
    return 0;
  }
  return DefWindowProcA(h, msg, w, l);
}
}  // namespace

TEST_F(Menus, TheReleaseOfTheOpeningPressIsNoChoice) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ouvre_au_clic_droit;
  wc.lpszClassName = "MenusOuvreAuClicDroit";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 500, nullptr, nullptr,
                           nullptr, nullptr);
  g_contexte = popup();
  AppendMenuA(g_contexte, MF_STRING, 301, "Cacher tous les calques");
  AppendMenuA(g_contexte, MF_STRING, 302, "Combiner les plans");
  AppendMenuA(g_contexte, MF_STRING, 303, "Supprimer");
  auto clic_droit = [](int x, int y, std::function<void()> ensuite) {
    g_choix = 9999;
    platform::mouse_move(x, y);
    platform::script_answer(ScriptedAnswer::run([ensuite](HWND) { ensuite(); }));
    platform::mouse_press(platform::MouseButton::right);
    run_until_idle();
  };
  // Pressed and released in place: the menu stays open and chooses nothing
  // (a click outside closes it).
  clic_droit(200, 200, [] {
    platform::mouse_release(platform::MouseButton::right);
    platform::script_answer(ScriptedAnswer::run([](HWND) { platform::mouse_click(590, 490); }));
  });
  EXPECT_EQ(g_choix, 0u);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the release closed the menu";
  platform::clear_scripted_answers();
  // Pressed, released in place, then a click on the second item.
  clic_droit(200, 200, [] {
    platform::mouse_release(platform::MouseButton::right);
    platform::script_answer(ScriptedAnswer::run([](HWND) {
      RECT r;
      ASSERT_TRUE(platform::menu_popup_item_rect(0, 1, &r));
      platform::mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }));
  });
  EXPECT_EQ(g_choix, 302u);
  platform::clear_scripted_answers();
  // Pressed, dragged onto the third item and released there.
  clic_droit(200, 200, [] {
    RECT r;
    ASSERT_TRUE(platform::menu_popup_item_rect(0, 2, &r));
    platform::mouse_move((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    platform::mouse_release(platform::MouseButton::right);
  });
  EXPECT_EQ(g_choix, 303u);
  platform::clear_scripted_answers();
  DestroyWindow(w);
}

TEST_F(Menus, ScriptedAnswersAndMissingAnswers) {
  HWND w = top(0, 0, 400, 300);
  HMENU m = sample();
  platform::script_answer(ScriptedAnswer::menu(101));
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 10, 10, 0, w, nullptr), 101);
  platform::script_answer(ScriptedAnswer::menu(0));
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 10, 10, 0, w, nullptr), 0);
  EXPECT_TRUE(platform::modal_failures().empty());
  // Nothing queued on the headless back end: the loop fails loudly, no hang.
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 10, 10, 0, w, nullptr), 0);
  EXPECT_FALSE(platform::modal_failures().empty());
  EXPECT_EQ(platform::menu_popup_window(0), nullptr);
}

TEST_F(Menus, OwnerEmptyingTheMenuWhileItIsOpenIsSafe) {
  HWND w = top(0, 0, 400, 300);
  static HMENU s_menu;
  s_menu = sample();
  g_handler = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT&) {
    if (msg == WM_MENUSELECT)
      while (GetMenuItemCount(s_menu) > 0) DeleteMenu(s_menu, 0, MF_BYPOSITION);
    return false;
  };
  for (int vk : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN, int('Q'), VK_ESCAPE}) platform::key_press(vk);
  EXPECT_EQ(TrackPopupMenu(s_menu, TPM_RETURNCMD, 10, 10, 0, w, nullptr), 0);
  g_handler = nullptr;
  EXPECT_EQ(GetMenuItemCount(s_menu), 0);
}

TEST_F(Menus, ColumnBreaksPlaceItemsSideBySide) {
  HWND w = top(0, 0, 800, 600);
  HMENU m = popup();
  for (int i = 0; i < 30; ++i)
    AppendMenuA(m, MF_STRING | (i > 0 && i % 10 == 0 ? MF_MENUBARBREAK : 0), 1000 + i, "Élément");
  platform::script_answer(ScriptedAnswer::run([](HWND) {
    RECT a, b, c;
    ASSERT_TRUE(platform::menu_popup_item_rect(0, 0, &a));
    ASSERT_TRUE(platform::menu_popup_item_rect(0, 10, &b));
    ASSERT_TRUE(platform::menu_popup_item_rect(0, 9, &c));
    EXPECT_EQ(a.top, b.top);       // a new column starts at the top
    EXPECT_GE(b.left, a.right);    // to the right of the first
    EXPECT_GT(c.top, a.top);
    platform::key_press(VK_ESCAPE);
  }));
  TrackPopupMenu(m, 0, 10, 10, 0, w, nullptr);
}

// ---- the menu bar ------------------------------------------------------------------------------

// A picture title taller than the system's bar makes the strip taller, so
// that it shows whole: at once, and when it is appended to a bar in place.
TEST_F(Menus, APictureTitleMakesTheBarStripTaller) {
  HBITMAP grande = CreateBitmap(40, 30, 1, 32, nullptr);
  for (const bool en_place : {false, true}) {
    SCOPED_TRACE(en_place ? "appended to the bar in place" : "before the bar is set");
    HWND w = top(100, 100, 400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    RECT before, after;
    GetClientRect(w, &before);
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 301, "&Nouveau");
    AppendMenuA(bar, MF_STRING, 303, "&Aide");
    made_.push_back(bar);
    if (!en_place) AppendMenuA(bar, MF_POPUP | MF_BITMAP, reinterpret_cast<UINT_PTR>(file), reinterpret_cast<LPCSTR>(grande));
    ASSERT_TRUE(SetMenu(w, bar));
    if (en_place) AppendMenuA(bar, MF_POPUP | MF_BITMAP, reinterpret_cast<UINT_PTR>(file), reinterpret_cast<LPCSTR>(grande));
    GetClientRect(w, &after);
    EXPECT_EQ(before.bottom - after.bottom, 32);
    RECT item;
    ASSERT_TRUE(platform::menu_bar_item_rect(w, 1, &item));
    EXPECT_EQ(item.bottom - item.top, 32);
    POINT client{0, 0};
    ClientToScreen(w, &client);
    EXPECT_EQ(item.bottom, client.y);
    SetMenu(w, nullptr);
  }
  DeleteObject(grande);
}

// A check-mark picture larger than the usual mark (the large-screen
// enlargement) widens the mark area of its column and makes its row tall
// enough: it never covers the texts.
TEST_F(Menus, LargeCheckMarkPicturesWidenTheirColumnAndRow) {
  HWND w = top(100, 100, 400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HBITMAP grande = CreateBitmap(42, 42, 1, 32, nullptr);
  auto mesure = [&](bool image) {
    HMENU m = CreatePopupMenu();
    AppendMenuA(m, MF_STRING, 301, "Renommer le calque...");
    AppendMenuA(m, MF_STRING, 302, "Actif");
    if (image) SetMenuItemBitmaps(m, 301, MF_BYCOMMAND, grande, grande);
    RECT r0{}, r1{};
    platform::script_answer(ScriptedAnswer::run([&](HWND) {
      platform::menu_popup_item_rect(0, 0, &r0);
      platform::menu_popup_item_rect(0, 1, &r1);
      EndMenu();
    }));
    TrackPopupMenu(m, TPM_RETURNCMD, 150, 150, 0, w, nullptr);
    DestroyMenu(m);
    return std::make_pair(r0, r1);
  };
  const auto [simple, simple2] = mesure(false);
  const auto [avec, avec2] = mesure(true);
  EXPECT_EQ((avec.right - avec.left) - (simple.right - simple.left), 42 + 4 - 20);
  EXPECT_EQ(avec.bottom - avec.top, 44);
  EXPECT_EQ(avec2.bottom - avec2.top, simple2.bottom - simple2.top);  // the other row keeps its height
  DeleteObject(grande);
}

TEST_F(Menus, MenuBarTakesAStripAndOpensItsMenus) {
  HWND w = top(100, 100, 400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  RECT before, after;
  GetClientRect(w, &before);
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, 301, "&Nouveau");
  AppendMenuA(file, MF_STRING, 302, "&Enregistrer");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&Fichier");
  AppendMenuA(bar, MF_STRING, 303, "&Aide");
  made_.push_back(bar);
  ASSERT_TRUE(SetMenu(w, bar));
  GetClientRect(w, &after);
  EXPECT_EQ(before.bottom - after.bottom, GetSystemMetrics(SM_CYMENU));

  RECT item;
  ASSERT_TRUE(platform::menu_bar_item_rect(w, 0, &item));
  POINT client{0, 0};
  ClientToScreen(w, &client);
  EXPECT_EQ(item.bottom, client.y);  // the strip lies right above the client area

  // A click on "Fichier" drops its menu; a click on "Enregistrer" chooses.
  platform::script_answer(ScriptedAnswer::run([](HWND) {
    RECT r;
    ASSERT_TRUE(platform::menu_popup_item_rect(0, 1, &r));
    platform::mouse_click(r.left + 10, (r.top + r.bottom) / 2);
  }));
  platform::mouse_click(item.left + 5, (item.top + item.bottom) / 2);
  run_until_idle();
  ASSERT_EQ(commands(w).size(), 1u);
  EXPECT_EQ(LOWORD(commands(w)[0].wparam), 302);

  // F10 then Right, Enter: the plain item "Aide".
  g_log.clear();
  SetFocus(w);
  for (int vk : {VK_F10, VK_RIGHT, VK_RETURN}) platform::key_press(vk);
  run_until_idle();
  ASSERT_EQ(commands(w).size(), 1u);
  EXPECT_EQ(LOWORD(commands(w)[0].wparam), 303);

  // Alt+F (the desktop's SC_KEYMENU with the letter) drops "Fichier" down;
  // "e" chooses "Enregistrer".
  g_log.clear();
  platform::key_press('E');
  SendMessageA(w, WM_SYSCOMMAND, SC_KEYMENU, 'f');
  run_until_idle();
  ASSERT_EQ(commands(w).size(), 1u);
  EXPECT_EQ(LOWORD(commands(w)[0].wparam), 302);

  ASSERT_TRUE(SetMenu(w, nullptr));
  RECT restored;
  GetClientRect(w, &restored);
  EXPECT_EQ(restored.bottom, before.bottom);
}

// A drop-down too tall for the screen wraps into columns below the bar: were it
// pushed up over the bar, the release of the opening click would choose the
// item under the pointer and the menu would never show.
TEST_F(Menus, ADropDownTallerThanTheScreenWrapsIntoColumnsBelowTheBar) {
  HWND w = top(20, 0, 400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HMENU bar = CreateMenu();
  HMENU tall = CreatePopupMenu();
  for (int i = 0; i < 200; ++i) AppendMenuA(tall, MF_STRING, 2000 + i, "Élément");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(tall), "&Édition");
  made_.push_back(bar);
  ASSERT_TRUE(SetMenu(w, bar));
  RECT item;
  ASSERT_TRUE(platform::menu_bar_item_rect(w, 0, &item));
  bool seen = false;
  platform::script_answer(ScriptedAnswer::run([&](HWND) {
    HWND drop = platform::menu_popup_window(0);
    ASSERT_NE(drop, nullptr);
    seen = true;
    RECT wr, first, last;
    GetWindowRect(drop, &wr);
    EXPECT_GE(wr.top, item.bottom);
    EXPECT_LE(wr.bottom, GetSystemMetrics(SM_CYSCREEN));
    ASSERT_TRUE(platform::menu_popup_item_rect(0, 0, &first));
    ASSERT_TRUE(platform::menu_popup_item_rect(0, 199, &last));
    EXPECT_GE(last.left, first.right);
    platform::key_press(VK_ESCAPE);
    platform::key_press(VK_ESCAPE);
  }));
  platform::mouse_click(item.left + 5, (item.top + item.bottom) / 2);
  run_until_idle();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(commands(w).empty());
  ASSERT_TRUE(SetMenu(w, nullptr));
}

// One Escape closes a menu the mouse opened from the bar: the keys go back
// to the window at once (a Ctrl Z right after it was eaten by the bar);
// a menu opened from the keyboard still goes back to the bar first.
TEST_F(Menus, EscapeClosesAMenuOpenedByTheMouseWhole) {
  HWND w = top(20, 0, 400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sample()), "&Fichier");
  made_.push_back(bar);
  ASSERT_TRUE(SetMenu(w, bar));
  RECT item;
  ASSERT_TRUE(platform::menu_bar_item_rect(w, 0, &item));
  platform::script_answer(ScriptedAnswer::run([](HWND) { platform::key_press(VK_ESCAPE); }));
  platform::mouse_click(item.left + 5, (item.top + item.bottom) / 2);
  run_until_idle();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  const int avant = count(w, WM_KEYDOWN);
  platform::key_press('Z');
  run_until_idle();
  EXPECT_EQ(count(w, WM_KEYDOWN), avant + 1) << "the key reached the window";
  EXPECT_TRUE(commands(w).empty());
  ASSERT_TRUE(SetMenu(w, nullptr));
}

// ---- the look ------------------------------------------------------------------------------------

TEST_F(Menus, OpenMenuMatchesItsGoldenPicture) {
  HWND w = top(0, 0, 600, 500);
  HMENU m = sample();
  CheckMenuItem(m, 103, MF_BYCOMMAND | MF_CHECKED);
  platform::script_answer(ScriptedAnswer::run([](HWND) {
    platform::key_press(VK_DOWN);
  }));
  platform::script_answer(ScriptedAnswer::run([](HWND) {
    HWND pw = platform::menu_popup_window(0);
    ASSERT_NE(pw, nullptr);
    test_support::expect_window_golden(pw, "platform/menu_popup");
    platform::key_press(VK_ESCAPE);
  }));
  TrackPopupMenu(m, 0, 20, 20, 0, w, nullptr);
}

}  // namespace
