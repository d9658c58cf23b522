// AVI films: ffprobe reads the frame count and size, ffmpeg decodes them
// cleanly, pixels land where stretching or centring puts them, and progress
// is posted per frame.

#include <cstdio>  // popen

#include "codecs_test_env.h"
#include "platform/codecs/avi_writer.h"
#include "platform/system/paths.h"  // to_windows_path
#include "platform/win/win.h"
#include "support/checks.h"  // REQUIRE_TOOL

namespace {

// Returns what the command writes to standard output. Its exit status is dropped, and error output
// is seen only if the command redirects it with 2>&1. The result is also empty when popen fails.
std::string run(const std::string& cmd) {
  std::string out;
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  pclose(f);
  return out;
}

// Each char goes through uint8_t first: where char is signed, a byte of 0x80 or more would
// otherwise sign-extend and set the higher bits. The caller makes sure that four bytes exist from
// at onwards.
std::uint32_t le32(const std::string& s, std::size_t at) {
  return std::uint8_t(s[at]) | std::uint32_t(std::uint8_t(s[at + 1])) << 8 | std::uint32_t(std::uint8_t(s[at + 2])) << 16 |
         std::uint32_t(std::uint8_t(s[at + 3])) << 24;
}

class Avi : public CodecsTest {};

}  // namespace

TEST_F(Avi, FilmIsReadByFfmpegWithTheRightFramesAndSize) {
  TBitmap a, b, c;
  paint(a, 40, 30, [](int, int) { return RGB(255, 0, 0); });
  paint(b, 17, 9, [](int x, int) { return x < 8 ? RGB(0, 0, 255) : RGB(0, 255, 0); });
  paint(c, 64, 48, [](int x, int y) { return RGB(x * 4, y * 5, 100); });
  TAviWriter w;
  w.FileName = path("film.avi");
  w.Width = 66;  // odd row bytes: 198, padded to 200
  w.Height = 50;
  w.FrameTime = 100;
  // The list is given addresses of local bitmaps; they are declared before the writer and so
  // outlive it.
  for (TBitmap* bmp : {&a, &b, &c}) w.Bitmaps.Add(bmp);
  // Starts as true so that a Write which never sets the flag cannot pass.
  bool failed = true;
  w.Write(nullptr, failed);
  ASSERT_FALSE(failed);
  const std::string file = read_file(w.FileName);
  ASSERT_GT(file.size(), 3u * 66 * 50);
  EXPECT_EQ(file.substr(0, 4), "RIFF");
  // A RIFF size does not count the 8 bytes of the tag and of the size field itself.
  EXPECT_EQ(le32(file, 4), file.size() - 8);
  EXPECT_EQ(file.substr(8, 4), "AVI ");
  // The last frame's bytes are bottom-up BGR: its first row is the picture's bottom.
  const std::size_t idx = file.rfind("idx1");
  ASSERT_NE(idx, std::string::npos);
  // The index holds one 16-byte entry per frame, 48 bytes for three. It is searched from the end
  // because pixel bytes come before it.
  EXPECT_EQ(le32(file, idx + 4), 3u * 16);
  // The checks so far read the file's bytes directly; the ones below need the outside programs.
  REQUIRE_TOOL("ffprobe");
  const std::string probe = run("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                "stream=width,height,nb_read_frames,codec_name -of default=nw=1 '" + w.FileName + "'");
  EXPECT_NE(probe.find("width=66"), std::string::npos) << probe;
  EXPECT_NE(probe.find("height=50"), std::string::npos) << probe;
  EXPECT_NE(probe.find("nb_read_frames=3"), std::string::npos) << probe;
  EXPECT_NE(probe.find("codec_name=rawvideo"), std::string::npos) << probe;
  // With -v error only errors are printed, and 2>&1 brings them into the result, so empty output
  // means that nothing was reported.
  EXPECT_EQ(run("ffmpeg -v error -i '" + w.FileName + "' -f null - 2>&1"), "");
  // Decoded pixels: frame 2 (stretched 17 x 9 blue|green) is blue on the left, green on the right.
  const std::string raw = run("ffmpeg -v error -i '" + w.FileName + "' -vf 'select=eq(n\\,1)' -vframes 1 -f rawvideo "
                              "-pix_fmt rgb24 - 2>/dev/null");
  // Guards the indexing in px. ffmpeg numbers frames from 0, hence n = 1 for the second, and its
  // raw rows are unpadded: 198 bytes, not the file's 200.
  ASSERT_EQ(raw.size(), 66u * 50 * 3);
  auto px = [&](int x, int y) {
    const std::size_t at = (std::size_t(y) * 66 + std::size_t(x)) * 3;
    return RGB(std::uint8_t(raw[at]), std::uint8_t(raw[at + 1]), std::uint8_t(raw[at + 2]));
  };
  // The colour edge at 8 of 17 columns lands near column 31 of 66, so both samples lie far from
  // any blending there.
  EXPECT_EQ(px(2, 2), RGB(0, 0, 255));
  EXPECT_EQ(px(63, 47), RGB(0, 255, 0));
}

TEST_F(Avi, CentredFramesKeepTheirSizeOnBlack) {
  TBitmap a;
  paint(a, 10, 6, [](int, int) { return RGB(255, 255, 255); });
  TAviWriter w;
  // Write has to accept this spelling, while the test reads the file back through the plain path.
  w.FileName = platform::to_windows_path(path("centre.avi"));  // the program's spelling
  w.Width = 30;
  w.Height = 20;
  w.Stretch = false;
  w.Bitmaps.Add(&a);
  bool failed = true;
  w.Write(nullptr, failed);
  ASSERT_FALSE(failed);
  const std::string file = read_file(path("centre.avi"));
  const std::size_t movi = file.find("movi");
  ASSERT_NE(movi, std::string::npos);
  // Skips the 4 bytes of the movi tag and the 8-byte header (id and size) of the first frame's
  // chunk.
  const std::size_t bits = movi + 4 + 8;
  const std::size_t stride = 92;  // 90 bytes padded
  auto white = [&](int x, int y) {  // y from the top
    // Rows are stored bottom-up, so row 7 from the top is stored row 12: pixel (10, 7) starts at
    // bits + 12 * 92 + 30.
    const std::size_t at = bits + std::size_t(19 - y) * stride + std::size_t(x) * 3;
    return std::uint8_t(file[at]) == 255 && std::uint8_t(file[at + 1]) == 255 && std::uint8_t(file[at + 2]) == 255;
  };
  // The margins are (30 - 10) / 2 = 10 and (20 - 6) / 2 = 7, so the picture covers columns 10 to
  // 19 and rows 7 to 12. The four black samples lie one pixel beyond the left, right, top and
  // bottom edges.
  EXPECT_TRUE(white(10, 7));
  EXPECT_TRUE(white(19, 12));
  EXPECT_FALSE(white(9, 7));
  EXPECT_FALSE(white(20, 12));
  EXPECT_FALSE(white(10, 6));
  EXPECT_FALSE(white(10, 13));
}

TEST_F(Avi, ProgressIsPostedPerFrame) {
  platform::reset_window_manager();
  WNDCLASSA wc{};
  wc.lpszClassName = "AviTestWindow";
  wc.lpfnWndProc = DefWindowProcA;
  RegisterClassA(&wc);
  HWND win = CreateWindowExA(0, "AviTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  TBitmap a;
  paint(a, 4, 4, [](int, int) { return RGB(1, 2, 3); });
  TAviWriter w;
  w.FileName = path("p.avi");
  w.Width = w.Height = 8;
  // The same bitmap may be listed repeatedly; each entry counts as a frame.
  for (int i = 0; i < 4; ++i) w.Bitmaps.Add(&a);
  bool failed = true;
  w.Write(win, failed);
  ASSERT_FALSE(failed);
  MSG m;
  std::vector<std::pair<WPARAM, LPARAM>> got;
  while (PeekMessageA(&m, win, WM_AVI_PROGRESS, WM_AVI_PROGRESS, PM_REMOVE)) got.emplace_back(m.wParam, m.lParam);
  // PeekMessageA returns posted messages, not sent ones, so this also proves that progress was
  // posted. It must hold before got[3] is read.
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].first, 0u);
  EXPECT_EQ(got[3].first, 3u);
  EXPECT_EQ(got[3].second, 3);
  DestroyWindow(win);
}

// Each case spoils one setting and leaves the others valid, so a failure points at that setting.
// The missing bitmap follows a good one, so even then no file may remain.
TEST_F(Avi, BadRequestsFailWithoutAFile) {
  TBitmap a;
  paint(a, 4, 4, [](int, int) { return RGB(1, 2, 3); });
  struct Case {
    const char* what;
    int w, h, frame_time;
    bool add, add_null;
    std::string file;
  };
  const Case cases[] = {
      {"no frames", 8, 8, 40, false, false, "a.avi"},
      {"zero width", 0, 8, 40, true, false, "b.avi"},
      {"negative height", 8, -3, 40, true, false, "c.avi"},
      {"zero frame time", 8, 8, 0, true, false, "d.avi"},
      {"missing bitmap", 8, 8, 40, true, true, "e.avi"},
      {"folder missing", 8, 8, 40, true, false, "none/f.avi"},
  };
  for (const Case& k : cases) {
    TAviWriter w;
    w.FileName = path(k.file);
    w.Width = k.w;
    w.Height = k.h;
    w.FrameTime = k.frame_time;
    if (k.add) w.Bitmaps.Add(&a);
    if (k.add_null) w.Bitmaps.Add(nullptr);
    // Starts as false, the opposite of the tests that expect success, so Write itself has to
    // report the failure.
    bool failed = false;
    w.Write(nullptr, failed);
    EXPECT_TRUE(failed) << k.what;
    EXPECT_FALSE(std::filesystem::exists(w.FileName)) << k.what;
  }
}
