// Window and screen DCs: pixels drawn through a window DC stay in the
// window's surface and read back; paint rectangles limit drawing; DCs of
// vanished windows do nothing; worker threads draw on DCs of their own.

#include <map>     // fake window table
#include <mutex>   // table lock
#include <thread>  // workers
#include <vector>

#include "gdi_fixture.h"
#include "platform/gdi/window_target.h"

namespace {

// Stands in for the window manager: a surface per window handle.
std::mutex g_windows_lock;
std::map<HWND, platform::Surface*> g_windows;

platform::Surface* resolve(HWND h) {
  std::lock_guard<std::mutex> lk(g_windows_lock);
  auto it = g_windows.find(h);
  return it == g_windows.end() ? nullptr : it->second;
}

struct FakeWindow {
  HWND hwnd;
  platform::Surface surface;
  FakeWindow(std::uintptr_t id, int w, int h) : hwnd(reinterpret_cast<HWND>(id)), surface(w, h) {
    platform::set_window_surface_resolver(&resolve);
    std::lock_guard<std::mutex> lk(g_windows_lock);
    g_windows[hwnd] = &surface;
  }
  ~FakeWindow() { vanish(); }
  void vanish() {
    std::lock_guard<std::mutex> lk(g_windows_lock);
    g_windows.erase(hwnd);
  }
};

}  // namespace

TEST(WindowDc, DrawsIntoTheWindowSurfaceAndReadsItBack) {
  FakeWindow w(0x51, 30, 20);
  w.surface.dirty = RECT{0, 0, 0, 0};
  HDC dc = GetDC(w.hwnd);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(WindowFromDC(dc), w.hwnd);
  SetPixelV(dc, 3, 4, RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(dc, 3, 4), RGB(10, 20, 30));
  EXPECT_EQ(ReleaseDC(w.hwnd, dc), 1);
  // A later DC of the same window sees the same pixels.
  HDC again = GetDC(w.hwnd);
  EXPECT_EQ(GetPixel(again, 3, 4), RGB(10, 20, 30));
  EXPECT_EQ(w.surface.dirty.left, 3);
  EXPECT_EQ(w.surface.dirty.bottom, 5);
  // The window grows: the DC follows its surface.
  w.surface.resize(60, 40);
  EXPECT_TRUE(SetPixelV(again, 50, 30, RGB(1, 1, 1)));
  EXPECT_EQ(GetDeviceCaps(again, HORZRES), 1920);
  ReleaseDC(w.hwnd, again);
}

TEST(WindowDc, PaintRectangleLimitsDrawingWhateverClipIsSelected) {
  FakeWindow w(0x52, 20, 20);
  HDC dc = GetDC(w.hwnd);
  const RECT paint{5, 5, 10, 10};
  platform::set_dc_visible_rect(dc, &paint);
  SelectClipRgn(dc, nullptr);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const RECT all{0, 0, 20, 20};
  FillRect(dc, &all, red);
  int n = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) n += w.surface.get(x, y) == 0xFF0000;
  EXPECT_EQ(n, 25);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(gdi_test::str(box), "(5, 5, 10, 10)");
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  platform::set_dc_visible_rect(dc, nullptr);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
  DeleteObject(red);
  ReleaseDC(w.hwnd, dc);
}

TEST(WindowDc, AVanishedWindowLeavesAHarmlessDc) {
  auto w = std::make_unique<FakeWindow>(0x53, 10, 10);
  HDC dc = GetDC(w->hwnd);
  w.reset();
  EXPECT_FALSE(SetPixelV(dc, 1, 1, 0));
  EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID);
  EXPECT_TRUE(Rectangle(dc, 0, 0, 5, 5));
  EXPECT_TRUE(LineTo(dc, 5, 5));
  EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
  EXPECT_EQ(ReleaseDC(nullptr, dc), 0);  // already released
  EXPECT_FALSE(DeleteDC(dc));
}

TEST(WindowDc, ScreenDcMeasuresAndDraws) {
  HDC dc = GetDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1920);
  EXPECT_TRUE(SetPixelV(dc, 1919, 1079, RGB(1, 2, 3)));
  EXPECT_EQ(GetPixel(dc, 1919, 1079), RGB(1, 2, 3));
  EXPECT_FALSE(SetPixelV(dc, 1920, 0, 0));
  HDC mem = CreateCompatibleDC(dc);
  EXPECT_EQ(GetDeviceCaps(mem, LOGPIXELSY), 96);
  EXPECT_EQ(GetObjectType(mem), OBJ_MEMDC);
  EXPECT_EQ(GetObjectType(dc), OBJ_DC);
  DeleteDC(mem);
  ReleaseDC(nullptr, dc);
}

TEST(WindowDc, WorkersDrawOnTheirOwnDcsOfOneWindow) {
  FakeWindow w(0x54, 64, 64);
  const auto before = std::vector<std::uint8_t>(w.surface.storage.begin(), w.surface.storage.end());
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&, t] {
      HDC dc = GetDC(w.hwnd);
      HPEN pen = CreatePen(PS_SOLID, 1, RGB(40 * t, 255 - 40 * t, 7));
      HGDIOBJ old = SelectObject(dc, pen);
      SetROP2(dc, R2_XORPEN);
      // Each worker draws its own figure twice, many times over: the
      // window must come back unchanged and nothing may tear.
      for (int i = 0; i < 50; ++i)
        for (int pass = 0; pass < 2; ++pass) {
          MoveToEx(dc, t, 0, nullptr);
          LineTo(dc, 63 - t, 63);
          Ellipse(dc, 4 * t, 4 * t, 40 + 4 * t, 30 + 4 * t);
        }
      SelectObject(dc, old);
      DeleteObject(pen);
      ReleaseDC(w.hwnd, dc);
    });
  }
  // Meanwhile a memory DC of this thread draws on its own.
  gdi_test::Canvas c(32, 32);
  for (int i = 0; i < 200; ++i) Rectangle(c.dc, i % 10, i % 7, 20 + i % 10, 25);
  for (auto& t : workers) t.join();
  EXPECT_EQ(std::vector<std::uint8_t>(w.surface.storage.begin(), w.surface.storage.end()), before);
}
