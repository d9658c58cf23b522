// The clipboard (formats, ownership, viewer chain, bitmap formats, desktop
// text) and files dropped from the desktop.

#include <cstring>  // memcpy, strcmp

#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile.h"
#include "platform/win/clipboard.h"
#include "platform/win/hooks.h"
#include "win_fixture.h"

using wintest::WinTest;

namespace {

// Checks the clipboard and dropped-file calls from a program's side: a test copies or drops
// something, then asks the public functions what became of it. Clipboard contents are global
// state, so the fixture clears them before and after a test. Global memory blocks carry the data:
// text_block fills one, SetClipboardData takes it over, and read_text looks at it while the
// clipboard is open. A copy needs the order open, empty, set, close. Dropped files are gathered by
// a message handler while the message loop runs.
HGLOBAL text_block(const std::string& s) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, s.size() + 1);
  // The terminating zero is copied too, because CF_TEXT carries no length and readers stop at the
  // zero: "Bonjour" takes 8 bytes.
  std::memcpy(GlobalLock(h), s.c_str(), s.size() + 1);
  GlobalUnlock(h);
  return h;
}

std::string read_text() {
  HGLOBAL h = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT));
  if (!h) return "<none>";
  std::string s(static_cast<const char*>(GlobalLock(h)));
  GlobalUnlock(h);
  return s;
}

class Clipboard : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    platform::reset_clipboard();
  }
  void TearDown() override {
    // Runs before the base teardown, the reverse of SetUp, so the clipboard is cleared while the
    // fixture's environment still stands.
    platform::reset_clipboard();
    WinTest::TearDown();
  }
};

}  // namespace

TEST_F(Clipboard, GlobalMemoryLocksAndFrees) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GlobalSize(h), 10u);
  auto* p = static_cast<std::uint8_t*>(GlobalLock(h));
  ASSERT_NE(p, nullptr);
  // GMEM_ZEROINIT was not asked for, yet the last of the 10 bytes must read zero: blocks start out
  // cleared here.
  EXPECT_EQ(p[9], 0);
  // A second lock gives the same address and raises the lock count to 2, which is why two unlocks
  // follow with different results.
  EXPECT_EQ(GlobalLock(h), p);
  EXPECT_TRUE(GlobalUnlock(h));   // still locked once
  EXPECT_FALSE(GlobalUnlock(h));  // now unlocked
  EXPECT_EQ(GlobalFree(h), nullptr);
  EXPECT_EQ(GlobalLock(h), nullptr);
  // GlobalFree reports failure by returning the handle it was given, so a second free gives h back
  // where the first gave null.
  EXPECT_EQ(GlobalFree(h), h);
  EXPECT_EQ(GlobalSize(reinterpret_cast<HGLOBAL>(std::uintptr_t(0x1234))), 0u);
}

TEST_F(Clipboard, OpenEmptySetCloseMakesTheOwnerAndTellsTheViewers) {
  HWND a = top(0, 0, 50, 50);
  HWND viewer = top(60, 0, 50, 50);
  // The result is the previous head of the viewer chain, null when there was none. Joining also
  // sends the new viewer a WM_DRAWCLIPBOARD at once, before anything is copied.
  HWND next = SetClipboardViewer(viewer);
  EXPECT_EQ(next, nullptr);
  EXPECT_EQ(count(viewer, WM_DRAWCLIPBOARD), 1);

  EXPECT_EQ(SetClipboardData(CF_TEXT, text_block("x")), nullptr);  // not open
  ASSERT_TRUE(OpenClipboard(a));
  EXPECT_FALSE(OpenClipboard(viewer));  // someone else has it open
  EXPECT_EQ(GetOpenClipboardWindow(), a);
  ASSERT_TRUE(EmptyClipboard());
  const UINT zr = RegisterClipboardFormatA("Zorid-Rozo");
  EXPECT_GE(zr, 0xC000u);
  // Format names compare without regard to case, so both spellings share one number.
  EXPECT_EQ(RegisterClipboardFormatA("zorid-rozo"), zr);
  EXPECT_NE(RegisterClipboardFormatA("DataObject"), zr);
  EXPECT_EQ(RegisterClipboardFormatA(""), 0u);
  HGLOBAL t = text_block("Bonjour");
  // On success the block belongs to the clipboard. t is kept only to see later that it was freed;
  // the test must not free it.
  EXPECT_EQ(SetClipboardData(CF_TEXT, t), t);
  EXPECT_NE(SetClipboardData(zr, text_block("native")), nullptr);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard());

  EXPECT_EQ(GetClipboardOwner(), a);
  // One message came from joining the chain and one from this whole session, not one for each
  // format set.
  EXPECT_EQ(count(viewer, WM_DRAWCLIPBOARD), 2);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_TRUE(IsClipboardFormatAvailable(zr));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_EQ(CountClipboardFormats(), 2);
  // Enumeration starts from 0, passes the last answer back in, and ends with 0. The formats come
  // in the order they were set.
  EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
  EXPECT_EQ(EnumClipboardFormats(CF_TEXT), zr);
  EXPECT_EQ(EnumClipboardFormats(zr), 0u);
  char name[64];
  EXPECT_EQ(GetClipboardFormatNameA(zr, name, sizeof name), 10);
  EXPECT_STREQ(name, "Zorid-Rozo");
  // A buffer of 4 holds three characters and the zero, and the result counts the characters
  // without the zero.
  EXPECT_EQ(GetClipboardFormatNameA(zr, name, 4), 3);
  EXPECT_STREQ(name, "Zor");
  EXPECT_EQ(GetClipboardFormatNameA(CF_TEXT, name, sizeof name), 0);

  ASSERT_TRUE(OpenClipboard(viewer));
  EXPECT_EQ(read_text(), "Bonjour");
  EXPECT_EQ(GetClipboardData(CF_DIB), nullptr);
  // Emptying frees what the clipboard was given.
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_EQ(GlobalSize(t), 0u);
  EXPECT_TRUE(CloseClipboard());
  // Ownership comes from emptying: the window that had the clipboard open at that moment becomes
  // the owner.
  EXPECT_EQ(GetClipboardOwner(), viewer);
  EXPECT_EQ(CountClipboardFormats(), 0);
}

TEST_F(Clipboard, ViewerChainPassesRemovalsToTheHead) {
  HWND first = top(0, 0, 20, 20);
  HWND second = top(30, 0, 20, 20);
  EXPECT_EQ(SetClipboardViewer(first), nullptr);
  // A new viewer goes in at the head and gets the old head back, which it must remember as its
  // next link. The chain is now second, then first.
  EXPECT_EQ(SetClipboardViewer(second), first);
  EXPECT_EQ(GetClipboardViewer(), second);
  // The leaving window is not the head, so the head is told: wparam names the window that leaves,
  // lparam the one after it, here none.
  ChangeClipboardChain(first, nullptr);
  auto e = entries(second, WM_CHANGECBCHAIN);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(reinterpret_cast<HWND>(e[0].wparam), first);
  EXPECT_EQ(reinterpret_cast<HWND>(e[0].lparam), nullptr);
  ChangeClipboardChain(second, nullptr);  // the head leaves: nobody to tell
  EXPECT_EQ(GetClipboardViewer(), nullptr);
  EXPECT_EQ(count(second, WM_CHANGECBCHAIN), 1);
}

TEST_F(Clipboard, BitmapReadsAsDibAndDibAsBitmap) {
  HDC screen = GetDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 7, 5);
  HDC mem = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(mem, bmp);
  // The colour depends on both coordinates, so flipped rows or swapped columns would show. The
  // largest values, 6 * 30 = 180 and 4 * 50 = 200, still fit a byte.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) SetPixelV(mem, x, y, RGB(x * 30, y * 50, 7));
  // The bitmap leaves the DC before it is handed over, since the clipboard owns it from then on
  // and may delete it.
  SelectObject(mem, old);

  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_BITMAP, bmp);
  CloseClipboard();
  // Only CF_BITMAP was set; CF_DIB is offered because it can be made from it.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));

  ASSERT_TRUE(OpenClipboard(nullptr));
  HGLOBAL dib = static_cast<HGLOBAL>(GetClipboardData(CF_DIB));
  ASSERT_NE(dib, nullptr);
  BITMAPINFOHEADER h;
  std::memcpy(&h, GlobalLock(dib), sizeof h);
  GlobalUnlock(dib);
  EXPECT_EQ(h.biWidth, 7);
  EXPECT_EQ(h.biHeight, 5);
  // No colour table lies between header and pixels: 40 + 5 * 24 = 160 bytes.
  EXPECT_EQ(GlobalSize(dib), sizeof h + 5 * 24u);  // 24-bit rows of 21 bytes padded to 24
  // Put the DIB back alone: CF_BITMAP is made from it with the same pixels.
  std::vector<std::uint8_t> copy(GlobalSize(dib));
  // The bytes are saved before EmptyClipboard, which frees the block dib stands for.
  std::memcpy(copy.data(), GlobalLock(dib), copy.size());
  GlobalUnlock(dib);
  EmptyClipboard();
  HGLOBAL dib2 = GlobalAlloc(GMEM_MOVEABLE, copy.size());
  std::memcpy(GlobalLock(dib2), copy.data(), copy.size());
  GlobalUnlock(dib2);
  SetClipboardData(CF_DIB, dib2);
  HBITMAP back = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(back, nullptr);
  old = SelectObject(mem, back);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(GetPixel(mem, x, y), RGB(x * 30, y * 50, 7)) << x << "," << y;
  // back belongs to the clipboard too, so it is taken out of the DC before the next
  // EmptyClipboard.
  SelectObject(mem, old);
  // A broken DIB gives no bitmap rather than garbage.
  EmptyClipboard();
  // Room for the 40-byte header and 4 bytes more, while the header claims 1000 rows of 3000 bytes.
  // The size of the block has to be checked against the header before any pixel is read.
  HGLOBAL bad = GlobalAlloc(GMEM_MOVEABLE, 44);
  BITMAPINFOHEADER bh;
  bh.biWidth = 1000;
  bh.biHeight = 1000;
  bh.biBitCount = 24;
  std::memcpy(GlobalLock(bad), &bh, sizeof bh);
  GlobalUnlock(bad);
  SetClipboardData(CF_DIB, bad);
  EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
  CloseClipboard();
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

TEST_F(Clipboard, MetafilePictureIsOwnedAndFreed) {
  HDC mdc = CreateMetaFileA(nullptr);
  HMETAFILE mf = CloseMetaFile(mdc);
  ASSERT_NE(mf, nullptr);
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
  METAFILEPICT mp;
  mp.mm = MM_ANISOTROPIC;
  // With MM_ANISOTROPIC the extents are in hundredths of a millimetre: 25.4 by 12.7 mm.
  mp.xExt = 2540;
  mp.yExt = 1270;
  mp.hMF = mf;
  std::memcpy(GlobalLock(h), &mp, sizeof mp);
  GlobalUnlock(h);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // The block holds a second handle, the metafile. Both pass to the clipboard, so emptying must
  // delete the metafile as well as free the block.
  SetClipboardData(CF_METAFILEPICT, h);
  CloseClipboard();
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(GetMetaFileBitsEx(mf, 0, nullptr), 0u);  // deleted with the clipboard's contents
}

TEST_F(Clipboard, TextTravelsToAndFromTheDesktop) {
  auto& desk = platform::display::backend();
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, text_block("Déjà vu"));
  CloseClipboard();
  std::string got;
  ASSERT_TRUE(desk.get_clipboard_text(got));
  EXPECT_EQ(got, "Déjà vu");

  // Bytes that are not UTF-8 are old ANSI text.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // 0xE9 followed by a space is no valid UTF-8 sequence, so the text is read as Windows-1252,
  // where 0xE9 is é and 0x80 is €.
  SetClipboardData(CF_TEXT, text_block("caf\xE9 \x80"));
  CloseClipboard();
  ASSERT_TRUE(desk.get_clipboard_text(got));
  EXPECT_EQ(got, "café €");

  // Another program copies: our contents and ownership go.
  HWND a = top(0, 0, 10, 10);
  ASSERT_TRUE(OpenClipboard(a));
  EmptyClipboard();
  SetClipboardData(RegisterClipboardFormatA("Zorid-Rozo"), text_block("x"));
  CloseClipboard();
  desk.set_clipboard_text("from outside");
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(RegisterClipboardFormatA("Zorid-Rozo")));
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  ASSERT_TRUE(OpenClipboard(a));
  EXPECT_EQ(read_text(), "from outside");
  CloseClipboard();
}

TEST_F(Clipboard, HdropBlocksAnswerDragQueries) {
  // The block keeps the paths in the given order, and that order gives the indexes used below.
  HGLOBAL h = platform::make_hdrop({"/tmp/a b.ato", "/home/u/é.jpg"}, POINT{4, 9}, true);
  HDROP d = reinterpret_cast<HDROP>(h);
  EXPECT_EQ(DragQueryFileA(d, 0xFFFFFFFF, nullptr, 0), 2u);
  // A null buffer asks for the length, without the zero and in bytes: é counts for two, which
  // makes 14.
  EXPECT_EQ(DragQueryFileA(d, 1, nullptr, 0), std::strlen("/home/u/é.jpg"));
  char buf[64];
  EXPECT_EQ(DragQueryFileA(d, 0, buf, sizeof buf), 12u);
  EXPECT_STREQ(buf, "/tmp/a b.ato");
  // Five bytes hold four characters and the zero; the result is what was copied, not the full
  // length of 12.
  EXPECT_EQ(DragQueryFileA(d, 0, buf, 5), 4u);
  EXPECT_STREQ(buf, "/tmp");
  EXPECT_EQ(DragQueryFileA(d, 2, buf, sizeof buf), 0u);
  POINT pt;
  EXPECT_TRUE(DragQueryPoint(d, &pt));
  EXPECT_EQ(pt.x, 4);
  EXPECT_EQ(pt.y, 9);
  // Frees the block, after which the handle answers as if it held no files.
  DragFinish(d);
  EXPECT_EQ(DragQueryFileA(d, 0xFFFFFFFF, nullptr, 0), 0u);
}

TEST_F(Clipboard, DroppedFilesReachTheAcceptingAncestorAsOneDrop) {
  HWND frame = top(100, 100, 200, 150);
  HWND inner = child(frame, 20, 30, 100, 80);
  HWND other = top(400, 100, 50, 50);
  DragAcceptFiles(frame, TRUE);
  // The desktop reports files one at a time.
  platform::DroppedFiles drop;
  // inner never asked for files, but its parent frame did, so the drop climbs to frame.
  drop.target = inner;
  drop.client_pt = POINT{5, 6};
  std::vector<UINT> counts;
  std::vector<std::string> first_names;
  std::vector<POINT> points;
  // Stands in for a window procedure that takes a drop: it reads the block, then frees it with
  // DragFinish. Everything needed later is copied out first.
  wintest::g_handler = [&](HWND h, UINT m, WPARAM w, LPARAM, LRESULT& r) {
    if (m != WM_DROPFILES) return false;
    HDROP d = reinterpret_cast<HDROP>(w);
    counts.push_back(DragQueryFileA(d, 0xFFFFFFFF, nullptr, 0));
    char b[260];
    DragQueryFileA(d, 0, b, sizeof b);
    first_names.push_back(b);
    POINT p;
    DragQueryPoint(d, &p);
    points.push_back(p);
    DragFinish(d);
    EXPECT_EQ(h, frame);
    r = 0;
    return true;
  };
  // Both files are delivered before the message loop runs, so they can be joined into a single
  // WM_DROPFILES.
  for (const char* f : {"/x/one.ato", "/x/two.ato"}) {
    drop.files = {f};
    platform::deliver_drop_for_tests(drop);
  }
  drop.target = other;  // does not accept files
  drop.files = {"/x/lost.ato"};
  platform::deliver_drop_for_tests(drop);
  wintest::run_until_idle();
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0], 2u);
  EXPECT_EQ(first_names[0], "/x/one.ato");
  // The point moves from inner to frame by the child's position: 20 + 5 = 25 and 30 + 6 = 36.
  EXPECT_EQ(points[0].x, 25);  // child point in the frame's client area
  EXPECT_EQ(points[0].y, 36);
  EXPECT_EQ(count(other, WM_DROPFILES), 0);
  // After refusing, drops go nowhere.
  DragAcceptFiles(frame, FALSE);
  drop.target = inner;
  platform::deliver_drop_for_tests(drop);
  wintest::run_until_idle();
  EXPECT_EQ(counts.size(), 1u);
  // The handler refers to this test's local vectors, so it is removed before they go away.
  wintest::g_handler = nullptr;
}
