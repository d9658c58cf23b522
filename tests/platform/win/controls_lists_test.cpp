// List boxes, combo boxes, scroll bar controls and the scroll bars of
// windows: contents, selections by mouse and keys, owner drawing, and the
// notifications and scroll codes their owners receive.

#include <cstring>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "win_fixture.h"

using namespace wintest;

namespace {

// Drives list boxes, combo boxes and scroll bars as children of one parent window, by messages and
// by simulated mouse and keys. Input takes effect when run_until_idle handles it, and the messages
// the windows receive gather in a log that codes and scrolls read back. The log grows until
// g_log.clear(), so an expected sequence covers everything since then. Owner-drawing tests put
// their handler in g_handler before creating the list, because measuring can start during
// creation. Screen coordinates are written as sums of the parent's place, the child's place and an
// offset inside it.
void ensure_standard_classes() {
  const struct {
    const char* name;
    WNDPROC proc;
  } mine[] = {{"Button", platform::ctl::button_proc},     {"Static", platform::ctl::static_proc},
              {"Edit", platform::ctl::edit_proc},         {"ListBox", platform::ctl::listbox_proc},
              {"ComboBox", platform::ctl::combobox_proc}, {"ScrollBar", platform::ctl::scrollbar_proc}};
  for (const auto& c : mine) {
    WNDCLASSA wc;
    // A class under the same name with another procedure would keep the name taken, so it is
    // removed first. One that already has the right procedure stays.
    if (GetClassInfoA(nullptr, c.name, &wc) && wc.lpfnWndProc != c.proc) UnregisterClassA(c.name, nullptr);
  }
  platform::register_standard_control_classes();
}

class Lists : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    // Comes before any control is made, since a window takes its procedure from the class when it
    // is created.
    ensure_standard_classes();
    // The 100,100 reappears in the click positions below. They count on the client area starting
    // at the window's corner.
    parent = top(100, 100, 400, 300);
  }
  // For a child window the menu argument carries the control id, which comes back in the low word
  // of WM_COMMAND's wparam.
  HWND make(const char* cls, DWORD style, int x, int y, int w, int h, int id) {
    return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
  }
  // Picks one control's notification codes out of the parent's log, in order of arrival.
  std::vector<WORD> codes(int id) {
    std::vector<WORD> out;
    for (const Logged& l : entries(parent, WM_COMMAND))
      if (LOWORD(l.wparam) == id) out.push_back(HIWORD(l.wparam));
    return out;
  }
  // The message is a parameter so that combo boxes can be filled as well, with CB_ADDSTRING.
  static void add(HWND list, std::initializer_list<const char*> items, UINT msg = LB_ADDSTRING) {
    for (const char* t : items) SendMessageA(list, msg, 0, reinterpret_cast<LPARAM>(t));
  }
  // LB_GETTEXT is given no buffer size, so the text must fit the 128 bytes with its zero.
  static std::string item(HWND list, int i, UINT msg = LB_GETTEXT) {
    char buf[128] = {};
    SendMessageA(list, msg, WPARAM(i), reinterpret_cast<LPARAM>(buf));
    return buf;
  }
  // The scroll messages hwnd received: (code, position) pairs.
  static std::vector<std::pair<WORD, int>> scrolls(HWND hwnd, UINT msg, LPARAM from) {
    std::vector<std::pair<WORD, int>> out;
    for (const Logged& l : entries(hwnd, msg)) {
      // lparam tells the source: the control's handle for a scroll bar control, 0 for a window's
      // own bar.
      EXPECT_EQ(l.lparam, from);
      // The position travels in 16 bits; the cast to SHORT keeps its sign.
      out.emplace_back(LOWORD(l.wparam), SHORT(HIWORD(l.wparam)));
    }
    return out;
  }
  HWND parent = nullptr;
};

using Pairs = std::vector<std::pair<WORD, int>>;

}  // namespace

// ---- list boxes ----------------------------------------------------------------------

TEST_F(Lists, ContentsFollowTheListMessages) {
  // The name matches the registered "ListBox" because class names ignore case.
  HWND l = make("listbox", WS_BORDER | LBS_NOTIFY, 10, 10, 150, 120, 50);
  add(l, {"Rouge", "Vert", "Bleu"});
  EXPECT_EQ(SendMessageA(l, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("Orange")), 1);
  // An index past the end is refused and adds nothing, so the list stays Rouge, Orange, Vert,
  // Bleu.
  EXPECT_EQ(SendMessageA(l, LB_INSERTSTRING, 9, reinterpret_cast<LPARAM>("Hors")), LB_ERR);
  EXPECT_EQ(SendMessageA(l, LB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(item(l, 1), "Orange");
  EXPECT_EQ(SendMessageA(l, LB_GETTEXTLEN, 3, 0), 4);
  EXPECT_EQ(SendMessageA(l, LB_GETTEXTLEN, 4, 0), LB_ERR);
  // The result is the number of items left. Orange, Vert and Bleu move up to 0, 1 and 2.
  EXPECT_EQ(SendMessageA(l, LB_DELETESTRING, 0, 0), 3);
  EXPECT_EQ(SendMessageA(l, LB_DELETESTRING, 7, 0), LB_ERR);
  // -1 starts the search at the first item. LB_FINDSTRING accepts the beginning of an item,
  // LB_FINDSTRINGEXACT wants the whole text, and both ignore case.
  EXPECT_EQ(SendMessageA(l, LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>("ve")), 1);
  EXPECT_EQ(SendMessageA(l, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("ve")), LB_ERR);
  EXPECT_EQ(SendMessageA(l, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("BLEU")), 2);
  EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(SendMessageA(l, LB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>("bl")), 2);
  EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 2);
  // An index out of range does more than fail: it also clears the selection, as the next line
  // shows.
  EXPECT_EQ(SendMessageA(l, LB_SETCURSEL, 5, 0), LB_ERR);
  EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(SendMessageA(l, LB_SETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageA(l, LB_SETITEMDATA, 1, 0x1234), TRUE);
  EXPECT_EQ(SendMessageA(l, LB_GETITEMDATA, 1, 0), 0x1234);
  EXPECT_EQ(SendMessageA(l, LB_GETITEMDATA, 9, 0), LB_ERR);
  EXPECT_TRUE(codes(50).empty());  // the program's own changes are not notified
  SendMessageA(l, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageA(l, LB_GETCOUNT, 0, 0), 0);

  HWND sorted = make("listbox", LBS_SORT, 200, 10, 150, 120, 51);
  add(sorted, {"moyen", "Grand", "petit", "énorme"});
  // Grand was added second and comes out first, so énorme is not sorted as if it began with a
  // plain e.
  EXPECT_EQ(item(sorted, 0), "Grand");
  EXPECT_EQ(item(sorted, 1), "moyen");
}

TEST_F(Lists, MouseAndKeysSelectAndNotify) {
  HWND l = make("listbox", WS_BORDER | LBS_NOTIFY, 10, 10, 150, 120, 52);
  HWND quiet = make("listbox", WS_BORDER, 200, 10, 150, 120, 53);
  add(l, {"Un", "Deux", "Trois", "Quatre"});
  add(quiet, {"Un", "Deux"});
  run_until_idle();
  RECT r;
  ASSERT_EQ(SendMessageA(l, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)), 1);
  // The item rectangle is in client coordinates, so the parent's and the list's positions and the
  // border are added to reach the screen.
  const int x = 100 + 10 + 1 + 20, y = 100 + 10 + 1 + (r.top + r.bottom) / 2;  // inside the 1-pixel border
  platform::mouse_click(x, y);
  run_until_idle();
  EXPECT_EQ(GetFocus(), l);
  EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 1);
  // A second click at the same place with no time passed is a double click. The selection does not
  // change, so LBN_DBLCLK comes alone.
  platform::mouse_click(x, y);
  run_until_idle();
  platform::key_press(VK_DOWN);
  platform::key_press(VK_END);
  platform::key_press(VK_END);  // no change, no notification
  // A letter moves to the next item that begins with it: from Quatre round to Deux, item 1.
  platform::type_text("d");
  run_until_idle();
  EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 1);
  // In order: focus and selection from the first click, the double click, then one change each for
  // Down, the first End and the letter.
  EXPECT_EQ(codes(52), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK, LBN_SELCHANGE, LBN_SELCHANGE,
                                          LBN_SELCHANGE}));
  platform::mouse_click(100 + 200 + 21, y);
  run_until_idle();
  EXPECT_EQ(SendMessageA(quiet, LB_GETCURSEL, 0, 0), 1);
  // Without LBS_NOTIFY the click still selects, but only the focus change is reported.
  EXPECT_EQ(codes(53), (std::vector<WORD>{LBN_SETFOCUS}));
  EXPECT_EQ(codes(52).back(), LBN_KILLFOCUS);
}

TEST_F(Lists, OwnerDrawnVariableListMeasuresAndDrawsEachItem) {
  std::vector<MEASUREITEMSTRUCT> measures;
  std::vector<DRAWITEMSTRUCT> draws;
  g_handler = [&](HWND h, UINT m, WPARAM, LPARAM lp, LRESULT& r) {
    if (h != parent) return false;
    if (m == WM_MEASUREITEM) {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      // Copied before the height is filled in, so measures holds the request as the list sent it.
      measures.push_back(*mis);
      mis->itemHeight = mis->itemID == 0 ? 20 : 36;
      r = TRUE;
      return true;
    }
    if (m == WM_DRAWITEM) {
      draws.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
      r = TRUE;
      return true;
    }
    return false;
  };
  HWND l = make("listbox", WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE, 10, 10, 150, 100, 54);
  // Without LBS_HASSTRINGS the list stores the value itself as item data and does not read it as a
  // pointer to text.
  for (ULONG_PTR d : {ULONG_PTR(0xA0), ULONG_PTR(0xA1), ULONG_PTR(0xA2), ULONG_PTR(0xA3)})
    SendMessageA(l, LB_ADDSTRING, 0, LPARAM(d));
  // Nothing has been painted yet: a variable list asks for the height as an item is added.
  ASSERT_EQ(measures.size(), 4u);
  EXPECT_EQ(measures[2].CtlType, ODT_LISTBOX);
  EXPECT_EQ(measures[2].CtlID, 54u);
  EXPECT_EQ(measures[2].itemID, 2u);
  EXPECT_EQ(measures[2].itemData, 0xA2u);
  EXPECT_EQ(SendMessageA(l, LB_GETITEMHEIGHT, 0, 0), 20);
  EXPECT_EQ(SendMessageA(l, LB_GETITEMHEIGHT, 1, 0), 36);
  EXPECT_EQ(SendMessageA(l, LB_GETITEMDATA, 3, 0), 0xA3);
  RECT r;
  SendMessageA(l, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
  // Items 0 and 1 take 20 + 36 = 56 pixels, so item 2 runs from 56 to 92.
  EXPECT_EQ(r.top, 56);
  EXPECT_EQ(r.bottom, 92);
  SendMessageA(l, LB_SETCURSEL, 1, 0);
  draws.clear();
  run_until_idle();
  // Three items end at 92 in a list 100 high, and a strip of the fourth may be drawn as well.
  ASSERT_GE(draws.size(), 3u);  // the visible items
  for (const DRAWITEMSTRUCT& d : draws) {
    EXPECT_EQ(d.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(d.itemData, 0xA0 + d.itemID);
    EXPECT_EQ((d.itemState & ODS_SELECTED) != 0, d.itemID == 1);
  }
  // A new selection redraws the two items concerned only.
  draws.clear();
  SendMessageA(l, LB_SETCURSEL, 0, 0);
  // The draws are there without running the loop: a selection change paints at once, first the
  // item that loses it, then the one that gains it.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].itemID, 1u);
  EXPECT_EQ(draws[0].itemAction, ODA_SELECT);
  EXPECT_EQ(draws[0].itemState & ODS_SELECTED, 0u);
  EXPECT_EQ(draws[1].itemID, 0u);
  EXPECT_EQ(draws[1].itemAction, ODA_SELECT);
  EXPECT_TRUE(draws[1].itemState & ODS_SELECTED);
  // Focus changes draw the focus item with ODA_FOCUS.
  draws.clear();
  SetFocus(l);
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.back().itemAction, ODA_FOCUS);
  EXPECT_TRUE(draws.back().itemState & ODS_FOCUS);
}

// Owners draw the focus rectangle by inverting pixels: a selection redraw
// paints the item afresh, each ODA_FOCUS inverts the rectangle once. The
// list's sequence must leave exactly one rectangle, on the caret item, while
// it has the focus, and none once it lost it.
TEST_F(Lists, OwnerDrawnFocusRectangleFollowsTheCaretOnly) {
  // Comparable as a whole, so a test can check the exact sequence and not just the last state.
  struct Draw {
    UINT item, action;
    bool focus;
    bool operator==(const Draw&) const = default;
  };
  std::vector<Draw> draws;
  std::vector<bool> framed(4, false);  // an inverted rectangle is on the item
  g_handler = [&](HWND h, UINT m, WPARAM, LPARAM lp, LRESULT& r) {
    if (h != parent) return false;
    if (m == WM_MEASUREITEM) {
      reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = 20;
    } else if (m == WM_DRAWITEM) {
      const auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
      draws.push_back({d->itemID, d->itemAction, (d->itemState & ODS_FOCUS) != 0});
      // Mimics the owner's pixels: painting an item covers any rectangle on it, while ODA_FOCUS
      // toggles it. An unbalanced sequence therefore leaves a wrong frame behind.
      if (d->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) framed[d->itemID] = false;
      if (d->itemAction & ODA_FOCUS) framed[d->itemID] = !framed[d->itemID];
    } else {
      return false;
    }
    r = TRUE;
    return true;
  };
  HWND l = make("listbox", LBS_NOTIFY | LBS_OWNERDRAWFIXED, 10, 10, 150, 100, 57);
  HWND other = make("listbox", 0, 200, 10, 150, 100, 58);
  for (int i = 0; i < 4; ++i) SendMessageA(l, LB_ADDSTRING, 0, LPARAM(0xB0 + i));
  SendMessageA(l, LB_SETCURSEL, 0, 0);
  run_until_idle();
  auto frames = [&] {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i)
      if (framed[std::size_t(i)]) out.push_back(i);
    return out;
  };
  const UINT F = ODA_FOCUS, S = ODA_SELECT;
  draws.clear();
  // Items are 20 high and the list has no border, so y = 160 falls in the middle of item 2.
  platform::mouse_click(100 + 10 + 20, 100 + 10 + 2 * 20 + 10);  // item 2
  run_until_idle();
  EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 2);
  // Focus first frames the old caret item 0. That frame is inverted away before 0 is repainted;
  // the other way round, the toggle would draw a new one. Item 2 gets its frame last, on top of
  // its fresh paint.
  EXPECT_EQ(draws, (std::vector<Draw>{{0, F, true}, {0, F, false}, {0, S, false}, {2, S, false}, {2, F, true}}));
  EXPECT_EQ(frames(), std::vector<int>{2});
  platform::key_press(VK_DOWN);
  run_until_idle();
  EXPECT_EQ(frames(), std::vector<int>{3});
  draws.clear();
  SendMessageA(l, LB_SETCURSEL, 3, 0);  // already chosen: nothing to redraw
  SendMessageA(l, LB_SETCARETINDEX, 3, 0);
  EXPECT_TRUE(draws.empty());
  SetFocus(other);
  run_until_idle();
  // One toggle is enough to remove the frame, with ODS_FOCUS already off.
  EXPECT_EQ(draws, (std::vector<Draw>{{3, F, false}}));
  EXPECT_EQ(frames(), std::vector<int>{});
  // Without the focus, selection changes draw no focus at all.
  draws.clear();
  SendMessageA(l, LB_SETCURSEL, 1, 0);
  EXPECT_EQ(draws, (std::vector<Draw>{{3, S, false}, {1, S, false}}));
  SetFocus(l);
  run_until_idle();
  // The caret moved with the selection while the focus was elsewhere, so the frame comes back on
  // item 1, not on 3.
  EXPECT_EQ(frames(), std::vector<int>{1});
}

TEST_F(Lists, FixedOwnerDrawHeightIsAskedOnceAtCreation) {
  int asked = 0;
  g_handler = [&](HWND, UINT m, WPARAM, LPARAM lp, LRESULT& r) {
    if (m != WM_MEASUREITEM) return false;
    ++asked;
    reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = 24;
    r = TRUE;
    return true;
  };
  HWND l = make("listbox", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 10, 10, 150, 100, 55);
  add(l, {"a", "b"});
  // One height serves all items, so adding two does not ask again.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(SendMessageA(l, LB_GETITEMHEIGHT, 1, 0), 24);
  // LBS_HASSTRINGS makes the list keep copies of the text even though the owner draws it.
  EXPECT_EQ(item(l, 1), "b");
}

TEST_F(Lists, ListScrollsWithItsBar) {
  HWND l = make("listbox", WS_VSCROLL | LBS_NOTIFY, 10, 10, 150, 80, 56);
  for (int i = 0; i < 30; ++i) add(l, {"ligne"});
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(l, SB_VERT, &si));
  // The range runs over item indexes, so 30 items give 0 to 29, and the page is the number of
  // items that fit.
  EXPECT_EQ(si.nMax, 29);
  EXPECT_GT(si.nPage, 0u);
  SendMessageA(l, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(SendMessageA(l, LB_GETTOPINDEX, 0, 0), 1);
  SendMessageA(l, WM_VSCROLL, SB_BOTTOM, 0);
  // The last top item still fills the page: with a page of 5 it would be 30 - 5 = 25.
  EXPECT_EQ(SendMessageA(l, LB_GETTOPINDEX, 0, 0), 30 - int(si.nPage));
  EXPECT_EQ(GetScrollPos(l, SB_VERT), 30 - int(si.nPage));
  SendMessageA(l, LB_SETCURSEL, 0, 0);  // brought into view
  EXPECT_EQ(SendMessageA(l, LB_GETTOPINDEX, 0, 0), 0);
}

// ---- combo boxes ----------------------------------------------------------------------

TEST_F(Lists, DropDownListChoosesWithMouseAndKeys) {
  HWND c = make("combobox", CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10, 150, 200, 60);
  RECT wr;
  GetWindowRect(c, &wr);
  EXPECT_LT(wr.bottom - wr.top, 40);  // the field only; the list drops below
  add(c, {"Petit", "Moyen", "Grand"}, CB_ADDSTRING);
  EXPECT_EQ(SendMessageA(c, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageA(c, CB_SETCURSEL, 2, 0), 2);
  EXPECT_EQ(item(c, 2, CB_GETLBTEXT), "Grand");
  EXPECT_EQ(SendMessageA(c, CB_GETLBTEXTLEN, 0, 0), 5);
  char buf[32] = {};
  GetWindowTextA(c, buf, sizeof buf);
  EXPECT_STREQ(buf, "Grand");
  EXPECT_EQ(SendMessageA(c, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>("mo")), 1);
  EXPECT_EQ(SendMessageA(c, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("petit")), 0);
  SendMessageA(c, CB_SETITEMDATA, 0, 77);
  EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, 0, 0), 77);
  // Choices made by message are not notified, just as with list boxes.
  EXPECT_TRUE(codes(60).empty());
  run_until_idle();

  platform::mouse_click(100 + 10 + 20, 100 + 10 + 8);  // opens
  run_until_idle();
  EXPECT_TRUE(SendMessageA(c, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(codes(60), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN}));
  const int ih = int(SendMessageA(c, CB_GETITEMHEIGHT, 0, 0));
  // The list opens right below the field: one pixel of border, then half an item to hit the middle
  // of the first.
  platform::mouse_click(100 + 10 + 20, wr.bottom + 1 + ih / 2);  // the first item
  run_until_idle();
  EXPECT_FALSE(SendMessageA(c, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 0);
  // The choice is reported before the list closes, so the owner can already read the new selection
  // at CBN_CLOSEUP.
  EXPECT_EQ(codes(60), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
  g_log.clear();
  // With the list closed, Down changes the choice directly, without CBN_DROPDOWN or CBN_CLOSEUP.
  platform::key_press(VK_DOWN);
  run_until_idle();
  EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(codes(60), (std::vector<WORD>{CBN_SELCHANGE}));
  // Opening then clicking elsewhere cancels.
  g_log.clear();
  SendMessageA(c, CB_SHOWDROPDOWN, TRUE, 0);
  // Inside the parent, which ends at 500,400, but away from the combo box and its list.
  platform::mouse_click(450, 380);
  run_until_idle();
  EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 1);
  // CBN_SELENDCANCEL takes the place of CBN_SELENDOK, and no CBN_SELCHANGE comes because the
  // choice stays.
  EXPECT_EQ(codes(60), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
  SendMessageA(c, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageA(c, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(GetWindowTextLengthA(c), 0);
}

TEST_F(Lists, DropDownWithFieldAndCueBanner) {
  HWND c = make("combobox", CBS_DROPDOWN, 10, 10, 150, 120, 61);
  add(c, {"Arial", "Times"}, CB_ADDSTRING);
  SendMessageA(c, CB_SETCURSEL, 1, 0);
  char buf[32] = {};
  GetWindowTextA(c, buf, sizeof buf);
  EXPECT_STREQ(buf, "Times");
  EXPECT_TRUE(codes(61).empty());  // the program's choice is no edit of the user
  SetFocus(c);
  // Puts the caret behind the text and drops any selection, so the "!" is appended and does not
  // replace "Times".
  platform::key_press(VK_END);
  platform::type_text("!");
  run_until_idle();
  GetWindowTextA(c, buf, sizeof buf);
  EXPECT_STREQ(buf, "Times!");
  const auto got = codes(61);
  // Searched for, not compared as a list, because focus notifications are mixed in.
  EXPECT_NE(std::find(got.begin(), got.end(), CBN_EDITCHANGE), got.end());
  char cue[16] = "x";
  // With no cue set the result is 0, and the buffer is still emptied: the "x" in it must go.
  EXPECT_EQ(SendMessageA(c, CB_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), sizeof cue), 0);
  EXPECT_STREQ(cue, "");
  SendMessageA(c, CB_SETCUEBANNER, 0, reinterpret_cast<LPARAM>("Police"));
  EXPECT_EQ(SendMessageA(c, CB_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), sizeof cue), 1);
  EXPECT_STREQ(cue, "Police");
}

// ---- scroll bars -----------------------------------------------------------------------

TEST_F(Lists, ScrollInfoKeepsThePositionInRange) {
  HWND sb = make("scrollbar", SBS_VERT, 10, 10, 17, 200, 70);
  // The cases run in order on one bar and build on each other; fields outside the mask are
  // ignored. Range 0 to 100 takes 50, 150 is cut to 100, a page of 10 lowers the end to 100 - 10 +
  // 1 = 91, -5 becomes 0, and the range 20 to 10 shrinks to 20 alone.
  struct Case {
    UINT mask;
    int min, max;
    UINT page;
    int pos;
    int want_pos;
  } cases[] = {
      {SIF_RANGE | SIF_POS, 0, 100, 0, 50, 50},
      {SIF_POS, 0, 0, 0, 150, 100},
      {SIF_PAGE, 0, 0, 10, 0, 91},    // the page pulls the end in
      {SIF_POS, 0, 0, 0, -5, 0},
      {SIF_RANGE, 20, 10, 0, 0, 20},  // max below min: an empty range
  };
  for (const Case& c : cases) {
    SCROLLINFO si;
    si.fMask = c.mask;
    si.nMin = c.min;
    si.nMax = c.max;
    si.nPage = c.page;
    si.nPos = c.pos;
    if (c.mask == SIF_PAGE) {
      // Starts from the end of the range, so that the new page has to pull the position back.
      SetScrollPos(sb, SB_CTL, 100, FALSE);
      EXPECT_EQ(SetScrollInfo(sb, SB_CTL, &si, TRUE), c.want_pos);
    } else {
      EXPECT_EQ(SetScrollInfo(sb, SB_CTL, &si, TRUE), c.want_pos);
    }
    EXPECT_EQ(GetScrollPos(sb, SB_CTL), c.want_pos);
  }
  int lo = -1, hi = -1;
  EXPECT_TRUE(GetScrollRange(sb, SB_CTL, &lo, &hi));
  EXPECT_EQ(lo, 20);
  EXPECT_EQ(hi, 20);
  EXPECT_TRUE(SetScrollRange(sb, SB_CTL, 0, 10, TRUE));
  // The result is the previous position, cut from 20 to 10 by the new range. The empty range must
  // also have shrunk the page, since a page of 10 would allow no position above 1 here.
  EXPECT_EQ(SetScrollPos(sb, SB_CTL, 4, TRUE), 20 > 10 ? 10 : 20);
  EXPECT_EQ(GetScrollPos(sb, SB_CTL), 4);
}

TEST_F(Lists, ScrollBarControlReportsMouseActions) {
  HWND sb = make("scrollbar", SBS_VERT, 10, 10, 17, 200, 71);
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 99;
  si.nPage = 10;
  si.nPos = 0;
  SetScrollInfo(sb, SB_CTL, &si, TRUE);
  run_until_idle();
  const LPARAM from = reinterpret_cast<LPARAM>(sb);
  // The bar is 17 pixels wide, so 8 is its middle.
  const int x = 100 + 10 + 8, top = 100 + 10;
  platform::mouse_click(x, top + 5);        // up arrow
  platform::mouse_click(x, top + 200 - 5);  // down arrow
  platform::mouse_click(x, top + 150);      // below the thumb
  run_until_idle();
  // An action ends with SB_ENDSCROLL, and only the thumb codes carry a position. The bar does not
  // move itself, so the third click still finds the thumb at the top.
  EXPECT_EQ(scrolls(parent, WM_VSCROLL, from),
            (Pairs{{SB_LINEUP, 0}, {SB_ENDSCROLL, 0}, {SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 0},
                   {SB_ENDSCROLL, 0}}));
  // Drag the thumb (at the top, 17 + a few pixels) to the bottom.
  g_log.clear();
  platform::mouse_move(x, top + 17 + 3);
  platform::mouse_press(platform::MouseButton::left);
  // Far below the bar, which ends at 200: the position stops at the last one possible, 99 - 10 + 1
  // = 90.
  platform::mouse_move(x, top + 400);
  platform::mouse_release(platform::MouseButton::left);
  run_until_idle();
  EXPECT_EQ(scrolls(parent, WM_VSCROLL, from), (Pairs{{SB_THUMBTRACK, 90}, {SB_THUMBPOSITION, 90}, {SB_ENDSCROLL, 0}}));
  EXPECT_EQ(GetScrollPos(sb, SB_CTL), 0);  // the owner moves it
  // A held arrow repeats after a delay, and only while the pointer stays on it.
  g_log.clear();
  platform::mouse_move(x, top + 200 - 5);
  platform::mouse_press(platform::MouseButton::left);
  run_until_idle();
  // The press scrolls once, this longer first delay brings the second step and the next 60 ms the
  // third. Off the arrow, another 60 ms adds nothing, and the release sends SB_ENDSCROLL.
  platform::advance_clock(450);
  run_until_idle();
  platform::advance_clock(60);
  run_until_idle();
  platform::mouse_move(x, top + 100);
  platform::advance_clock(60);
  run_until_idle();
  platform::mouse_release(platform::MouseButton::left);
  run_until_idle();
  EXPECT_EQ(scrolls(parent, WM_VSCROLL, from),
            (Pairs{{SB_LINEDOWN, 0}, {SB_LINEDOWN, 0}, {SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));
  // Keys of a focused bar.
  g_log.clear();
  SetFocus(sb);
  platform::key_press(VK_END);
  run_until_idle();
  EXPECT_EQ(scrolls(parent, WM_VSCROLL, from), (Pairs{{SB_BOTTOM, 0}, {SB_ENDSCROLL, 0}}));
}

TEST_F(Lists, WindowScrollBarsComeWithTheirRangeAndReportMouseActions) {
  HWND w = top(500, 100, 300, 200, WS_POPUP | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL);
  RECT cr;
  GetClientRect(w, &cr);
  // Each bar takes 17 pixels from the client area, at the right and at the bottom.
  EXPECT_EQ(cr.right, 300 - 17);
  EXPECT_EQ(cr.bottom, 200 - 17);
  int lo = -1, hi = -1;
  // The range was not set: a window's bar starts with 0 to 100.
  GetScrollRange(w, SB_VERT, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 100);
  SetScrollRange(w, SB_HORZ, 0, 0, TRUE);  // nothing to scroll: the bar goes
  GetClientRect(w, &cr);
  EXPECT_EQ(cr.bottom, 200);
  SetScrollRange(w, SB_HORZ, 0, 50, TRUE);  // and comes back
  GetClientRect(w, &cr);
  EXPECT_EQ(cr.bottom, 200 - 17);
  SCROLLINFO si;
  si.fMask = SIF_PAGE | SIF_POS;
  si.nPage = 20;
  si.nPos = 30;
  SetScrollInfo(w, SB_VERT, &si, TRUE);
  run_until_idle();
  g_log.clear();
  const int bx = 500 + 300 - 17 + 8;
  // The vertical bar is only 200 - 17 = 183 high because the horizontal one takes the bottom
  // strip.
  platform::mouse_click(bx, 100 + 183 - 5);  // the down arrow
  platform::mouse_click(bx, 100 + 3);        // the up arrow
  run_until_idle();
  EXPECT_EQ(scrolls(w, WM_VSCROLL, 0), (Pairs{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}, {SB_LINEUP, 0}, {SB_ENDSCROLL, 0}}));
  // Held in the track above the thumb: pages up again and again.
  g_log.clear();
  // Just under the 17-pixel arrow. Position 30 leaves free track here, with the thumb further
  // down.
  platform::mouse_move(bx, 100 + 20);
  platform::mouse_press(platform::MouseButton::left);
  run_until_idle();
  platform::advance_clock(450);
  run_until_idle();
  platform::mouse_release(platform::MouseButton::left);
  run_until_idle();
  EXPECT_EQ(scrolls(w, WM_VSCROLL, 0), (Pairs{{SB_PAGEUP, 0}, {SB_PAGEUP, 0}, {SB_ENDSCROLL, 0}}));
  g_log.clear();
  // In the bottom strip, which starts at 183: 8 pixels down is its middle.
  platform::mouse_click(500 + 3, 100 + 183 + 8);  // the left arrow of the horizontal bar
  run_until_idle();
  EXPECT_EQ(scrolls(w, WM_HSCROLL, 0), (Pairs{{SB_LINELEFT, 0}, {SB_ENDSCROLL, 0}}));
  // Hiding the bars gives their strips back to the client area.
  EXPECT_TRUE(ShowScrollBar(w, SB_BOTH, FALSE));
  GetClientRect(w, &cr);
  EXPECT_EQ(cr.right, 300);
  EXPECT_EQ(cr.bottom, 200);
}

TEST_F(Lists, WindowScrollBarsArePaintedInTheirStrip) {
  HWND w = top(500, 100, 200, 150, WS_POPUP | WS_VISIBLE | WS_VSCROLL);
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMax = 99;
  si.nPage = 50;
  SetScrollInfo(w, SB_VERT, &si, TRUE);
  run_until_idle();
  // The painting hook draws into any composition; call it on a scratch surface.
  platform::Surface scratch(200, 150, 32, 0);
  // The surface starts at 0 throughout, so a pixel that still reads 0 was not painted.
  platform::paint_window_scroll_bars(w, scratch, RECT{0, 0, 200, 150});
  // A COLORREF has red in its low byte and the surface has blue there, so the channels are put in
  // surface order before comparing.
  const std::uint32_t face = (GetRValue(GetSysColor(COLOR_3DFACE)) << 16) | (GetGValue(GetSysColor(COLOR_3DFACE)) << 8) |
                             GetBValue(GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(scratch.row32(8)[200 - 17 + 3], face);  // inside the up arrow's button, beside its glyph
  // Compared without reordering, which holds as long as red and blue of the text colour are equal,
  // as in black.
  EXPECT_EQ(scratch.row32(8)[200 - 17 + 8], GetSysColor(COLOR_BTNTEXT));  // the glyph
  EXPECT_EQ(scratch.row32(75)[50], 0u);              // the client area is left alone
  // The thumb covers half the track from the top: its face just below the arrow.
  EXPECT_EQ(scratch.row32(17 + 10)[200 - 17 + 8], face);
  // The track runs from 17 to 133, 116 pixels. A page of 50 out of 100 gives a thumb of about 58,
  // ending near 75, so row 123 shows bare track.
  EXPECT_NE(scratch.row32(150 - 17 - 10)[200 - 17 + 8], face);
}
