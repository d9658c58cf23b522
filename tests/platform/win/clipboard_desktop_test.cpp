// Bitmaps and file lists shared with the desktop: the conversions without X,
// and a child run under a virtual X server that goes through xclip itself.

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>  // getenv
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display/x_clipboard.h"
#include "platform/gdi/gdi.h"
#include "platform/win/clipboard.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child

namespace {

// A 24-bit DIB whose width needs row padding, every pixel different.
std::vector<std::uint8_t> sample_dib(int w, int h, bool top_down = false) {
  const std::size_t stride = (std::size_t(w) * 3 + 3) & ~std::size_t(3);
  BITMAPINFOHEADER hd{};
  hd.biSize = sizeof hd;
  hd.biWidth = w;
  hd.biHeight = top_down ? -h : h;
  hd.biPlanes = 1;
  hd.biBitCount = 24;
  hd.biCompression = BI_RGB;
  hd.biSizeImage = DWORD(stride * std::size_t(h));
  std::vector<std::uint8_t> dib(sizeof hd + stride * std::size_t(h), 0);
  std::memcpy(dib.data(), &hd, sizeof hd);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // (x, y) counted from the top whichever way the rows are stored.
      const std::size_t row = top_down ? std::size_t(y) : std::size_t(h - 1 - y);
      std::uint8_t* p = dib.data() + sizeof hd + row * stride + std::size_t(x) * 3;
      p[0] = std::uint8_t(x * 40 + 1);
      p[1] = std::uint8_t(y * 50 + 2);
      p[2] = std::uint8_t(x * 7 + y * 13 + 200);
    }
  return dib;
}

TEST(ClipboardDesktop, BitmapSurvivesPngBothWays) {
  const std::vector<std::uint8_t> dib = sample_dib(5, 3);
  std::string png;
  ASSERT_TRUE(platform::png_from_dib(dib, png));
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(platform::dib_from_png(png, back));
  EXPECT_EQ(back, dib);
  // A top-down DIB is the same picture.
  std::string png2;
  ASSERT_TRUE(platform::png_from_dib(sample_dib(5, 3, true), png2));
  ASSERT_TRUE(platform::dib_from_png(png2, back));
  EXPECT_EQ(back, dib);
}

TEST(ClipboardDesktop, BadPicturesAreRefused) {
  std::vector<std::uint8_t> dib = sample_dib(5, 3);
  std::string png;
  EXPECT_FALSE(platform::png_from_dib(std::vector<std::uint8_t>(dib.begin(), dib.end() - 4), png));  // short bits
  EXPECT_FALSE(platform::png_from_dib(std::vector<std::uint8_t>(10, 0), png));
  std::vector<std::uint8_t> out;
  EXPECT_FALSE(platform::dib_from_png("not a png at all", out));
  ASSERT_TRUE(platform::png_from_dib(dib, png));
  EXPECT_FALSE(platform::dib_from_png(png.substr(0, png.size() / 2), out));  // truncated
}

TEST(ClipboardDesktop, FileListsSurviveUriLists) {
  const std::vector<std::string> files = {"/tmp/a b/c.txt", "/home/zoé/Dessins/été 100%.zzr", "/x#y?z"};
  const std::string list = platform::display::uri_list_from_files(files);
  EXPECT_EQ(list.substr(0, list.find('\n') + 1), "file:///tmp/a%20b/c.txt\r\n");
  EXPECT_NE(list.find("zo%C3%A9/Dessins/%C3%A9t%C3%A9%20100%25.zzr"), std::string::npos);
  EXPECT_EQ(platform::display::files_from_uri_list(list), files);
  // What other programs put: comments, a host name, other schemes, broken escapes, no final newline.
  const std::string foreign =
      "# copied\nfile://localhost/srv/un%20deux\nhttp://example.invalid/x\nfile://elsewhere/y\n"
      "file:///bad%2\nfile:///nul%00x\n\nfile:/short/form";
  EXPECT_EQ(platform::display::files_from_uri_list(foreign),
            (std::vector<std::string>{"/srv/un deux", "/short/form"}));
}

// ---- through xclip under a virtual X server ----------------------------------------

// Runs xclip on a file so that it serves the clipboard itself (it goes to
// the background once it has read the file).
bool xclip_put_file(const std::string& mime, const std::string& path) {
  return test_support::run_program({"xclip", "-selection", "clipboard", "-t", mime, "-i", path}) == 0;
}

bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
  return bool(f);
}

// xclip takes the selection from its background half, after the command
// has returned: the targets of the previous owner can still show for a
// moment, so wait until the new owner answers with `format`.
bool wait_for_format(UINT format, const std::source_location& where = std::source_location::current()) {
  return test_support::wait_until([&] { return IsClipboardFormatAvailable(format) != FALSE; }, {}, 30, 20, where);
}

// Our own xclip ends once another program owns the selection.
bool wait_until_not_serving(const std::source_location& where = std::source_location::current()) {
  return test_support::wait_until([] { return !platform::display::x_clipboard_serving(); }, {}, 30, 20, where);
}

CHILD_TEST(ClipboardDesktop, XChild) {
  ASSERT_TRUE(platform::display::x_clipboard_available());
  const std::vector<std::uint8_t> dib = sample_dib(7, 4);

  // Ours to the desktop: a DIB read back as PNG by xclip.
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, dib.size());
  std::memcpy(GlobalLock(h), dib.data(), dib.size());
  GlobalUnlock(h);
  ASSERT_NE(SetClipboardData(CF_DIB, h), nullptr);
  ASSERT_TRUE(CloseClipboard());
  std::string png;
  ASSERT_TRUE(platform::display::x_clipboard_get("image/png", png));
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(platform::dib_from_png(png, back));
  EXPECT_EQ(back, dib);
  const std::vector<std::string> targets = platform::display::x_clipboard_targets();
  EXPECT_NE(std::find(targets.begin(), targets.end(), "image/png"), targets.end());

  // A file list to the desktop.
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_NE(SetClipboardData(CF_HDROP, platform::make_hdrop({"/tmp/un deux/é.zzr"}, POINT{0, 0}, true)), nullptr);
  ASSERT_TRUE(CloseClipboard());
  std::string list;
  ASSERT_TRUE(platform::display::x_clipboard_get("text/uri-list", list));
  EXPECT_EQ(list, "file:///tmp/un%20deux/%C3%A9.zzr\r\n");

  // A PNG another program put, read as CF_DIB and CF_BITMAP.
  const std::string folder = test_support::fresh_folder("zizire-xclip");
  ASSERT_FALSE(folder.empty());
  std::string their_png;
  const std::vector<std::uint8_t> their_dib = sample_dib(3, 6);
  ASSERT_TRUE(platform::png_from_dib(their_dib, their_png));
  ASSERT_TRUE(write_file(folder + "/p.png", their_png));
  ASSERT_TRUE(xclip_put_file("image/png", folder + "/p.png"));
  ASSERT_TRUE(wait_until_not_serving());
  EXPECT_TRUE(wait_for_format(CF_DIB));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_HDROP));
  ASSERT_TRUE(OpenClipboard(nullptr));
  HGLOBAL got = static_cast<HGLOBAL>(GetClipboardData(CF_DIB));
  ASSERT_NE(got, nullptr);
  const auto* p = static_cast<const std::uint8_t*>(GlobalLock(got));
  EXPECT_EQ(std::vector<std::uint8_t>(p, p + GlobalSize(got)), their_dib);
  GlobalUnlock(got);
  HBITMAP bmp = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(bmp, nullptr);
  BITMAP bm;
  ASSERT_TRUE(GetObjectA(bmp, sizeof bm, &bm));
  EXPECT_EQ(bm.bmWidth, 3);
  EXPECT_EQ(bm.bmHeight, 6);
  ASSERT_TRUE(CloseClipboard());

  // A file list another program put, as CF_HDROP and "FileName".
  ASSERT_TRUE(write_file(folder + "/l.txt", "file:///srv/a%20b\r\nfile:///srv/%C3%A7a\r\n"));
  ASSERT_TRUE(xclip_put_file("text/uri-list", folder + "/l.txt"));
  const UINT file_name = RegisterClipboardFormatA("FileName");
  EXPECT_TRUE(wait_for_format(CF_HDROP));
  EXPECT_TRUE(IsClipboardFormatAvailable(file_name));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  ASSERT_TRUE(OpenClipboard(nullptr));
  HDROP drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
  ASSERT_NE(drop, nullptr);
  char name[256];
  ASSERT_EQ(DragQueryFileA(drop, 0xFFFFFFFFu, nullptr, 0), 2u);
  DragQueryFileA(drop, 1, name, sizeof name);
  EXPECT_STREQ(name, "/srv/\xC3\xA7" "a");
  HGLOBAL fn = static_cast<HGLOBAL>(GetClipboardData(file_name));
  ASSERT_NE(fn, nullptr);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(fn)), "/srv/a b");
  GlobalUnlock(fn);
  bool saw_hdrop = false;
  for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) saw_hdrop = saw_hdrop || f == CF_HDROP;
  EXPECT_TRUE(saw_hdrop);
  ASSERT_TRUE(CloseClipboard());
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);

  // Ours again as the program ends: the parent looks for the xclip serving it.
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  HGLOBAL fin = GlobalAlloc(GMEM_MOVEABLE, dib.size());
  std::memcpy(GlobalLock(fin), dib.data(), dib.size());
  GlobalUnlock(fin);
  ASSERT_NE(SetClipboardData(CF_DIB, fin), nullptr);
  ASSERT_TRUE(CloseClipboard());
  const std::vector<int> pids = platform::display::x_clipboard_server_pids();
  ASSERT_FALSE(pids.empty());
  std::ofstream noms(std::getenv("ZIZIRE_TEST_XCLIP_PIDS"));
  for (const int pid : pids) noms << pid << "\n";
}

// A process that is gone, or ended and waiting only to be reaped.
bool process_ended(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

TEST(ClipboardDesktop, ThroughXclipUnderVirtualX) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("xclip");
  const std::string folder = test_support::fresh_folder("zizire-xclip-run");
  ASSERT_FALSE(folder.empty());
  // SDL2 leaves a buffer of the desktop's message bus (D-Bus) allocated at
  // exit; that one is the library's, not ours.
  ASSERT_TRUE(write_file(folder + "/lsan.supp", "leak:libdbus-1.so\nleak:libfontconfig.so\n"));
  const int rc = test_support::run_child(
      {"xvfb-run", "-a"}, "ClipboardDesktop.XChild",
      {{"ZIZIRE_BACKEND", "sdl"},
       {"LSAN_OPTIONS", "suppressions=" + folder + "/lsan.supp"},
       {"ZIZIRE_TEST_XCLIP_PIDS", folder + "/xclip.pids"}},
      folder);
  EXPECT_EQ(rc, 0);
  // No xclip the program started outlives it.
  std::ifstream noms(folder + "/xclip.pids");
  int pid = 0, vus = 0;
  while (noms >> pid) {
    ++vus;
    EXPECT_TRUE(process_ended(pid)) << "xclip " << pid << " still runs";
  }
  EXPECT_GT(vus, 0);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
