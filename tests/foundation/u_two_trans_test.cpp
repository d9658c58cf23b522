// The band-worker framework: processor count, a dispatch over bands with
// each waiter kind, the progress line, and the small stream and list.

#include <gtest/gtest.h>
#include <stdlib.h>  // setenv, mkdtemp

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/u_two_trans.h"
#include "platform/gdi/gdi.h"
#include "platform/system/process.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"

namespace {

// Shares one settings folder and the headless backend over the whole suite, and puts the
// framework's global state back after each test. The tests on processor count, stream and list do
// without it.
class TwoTrans : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::use_headless_backend();
    char tmpl[] = "/tmp/two-trans-XXXXXX";
    dir_ = mkdtemp(tmpl);
    setenv("ZIZIRE_CONFIG_DIR", (dir_ + "/config").c_str(), 1);
    setenv("ZIZIRE_DATA_DIR", (dir_ + "/data").c_str(), 1);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // The last drawn value matters most here: a repeated value draws nothing, so a 50 left behind
  // would silence the next test that starts with 50. The services go back to their defaults before
  // the window manager is reset, so that none still hands out a window from this test.
  void TearDown() override {
    progress_services = ProgressServices();
    derniere_progression = -1;
    for (auto& slot : table_de_progression) slot = ProgressSlot();
    platform::reset_window_manager();
  }
  static inline std::string dir_;
};

// ---- processor count ---------------------------------------------------------

TEST(TCPUCount, MasksOfTheFirstThirtyOneBits) {
  const struct {
    std::uint64_t mask;
    std::uint32_t count;
    // The expected entries are single-bit masks in rising order, not processor numbers: 0x5 gives
    // 1 and 4, not 0 and 2.
    std::vector<std::uint32_t> map;
  } table[] = {
      {0x0, 0, {}},
      {0x1, 1, {1}},
      {0x5, 2, {1, 4}},                 // a gap: bits 0 and 2
      {0x80000000u, 0, {}},             // bit 31 alone is not counted
      {0xFFFFFFFFu, 31, {}},            // at most 31
      {0xFFFFFFFF00000000ull, 0, {}},   // processors above 31 neither
  };
  for (const auto& row : table) {
    TCPU cpu;  // counts the real mask first
    // The constructor has already filled these from the real machine, so they are cleared before
    // the row's mask is counted.
    cpu.FCPUCount = 0;
    for (auto& m : cpu.FCPUMap) m = 0;
    EXPECT_EQ(cpu.count_mask(row.mask), row.count) << std::hex << row.mask;
    // Only the entries the row lists are compared; the row for 31 processors checks the count
    // alone.
    for (std::size_t i = 0; i < row.map.size(); ++i) EXPECT_EQ(cpu.FCPUMap[i], row.map[i]);
    EXPECT_EQ(cpu.FCPUMask[2], ((row.mask >> 2) & 1) != 0);
  }
}

TEST(TCPUCount, CountsTheProcessorsTheThreadMayUse) {
  DWORD_PTR process = 0, system = 0;
  ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &process, &system));
  int expected = 0;
  // Stops at bit 30, the same limit as in the table of masks above.
  for (int bit = 0; bit <= 30; ++bit) expected += (process >> bit) & 1;
  EXPECT_EQ(Get_Cpu_Count(), expected);
  // Keeps only the lowest set bit: for 1100 in binary, the complement plus one ends in 0100, and
  // the two share just 0100. Taking it from the process mask makes sure the thread may really run
  // there.
  const DWORD_PTR lowest = process & (~process + 1);
  const DWORD_PTR old = SetThreadAffinityMask(GetCurrentThread(), lowest);
  // The count follows the thread's current mask at each call; a value remembered from the first
  // call would fail here.
  EXPECT_EQ(Get_Cpu_Count(), 1);
  // The affinity outlives the test, so the former mask is put back for whatever runs next on this
  // thread.
  SetThreadAffinityMask(GetCurrentThread(), old);
}

// ---- dispatch ------------------------------------------------------------------------

std::vector<std::atomic<int>>* g_hits = nullptr;

// Marks every index of its band; throws at its first index when asked.
class MarkingWorker : public TThread_appliquer_a_une_image {
 public:
  // The index is the zero-based slot in table_de_progression, and both ends of the band are
  // inclusive.
  MarkingWorker(std::int32_t i, std::int32_t first, std::int32_t last, bool fail)
      : TThread_appliquer_a_une_image(i, first, last), fail_(fail) {}

 protected:
  void Execute() override {
    // The total is last minus first, not the number of indices, so that fait equals it at the last
    // index: a band 0-2 goes 0, 1, 2 out of 2.
    table_de_progression[index].total = finissement - commencement;
    for (std::int32_t k = commencement; k <= finissement; ++k) {
      // Thrown before the mark, so a failing band leaves no hit at all.
      if (fail_) throw std::runtime_error("band failed");
      (*g_hits)[std::size_t(k)]++;
      table_de_progression[index].fait = k - commencement;
    }
  }

 private:
  bool fail_;
};

enum class WaiterKind { seulement, wait, show, show_pixel };

// The dispatch pattern over n indices on `cores` bands.
void dispatch(int n, int cores, WaiterKind kind, int failing_band = -1) {
  // Order matters here. The critical section must exist and the count of running bands must be
  // full before the first worker is created, since a quick band may end while others are still
  // being built. g_hits must be set by the caller for the same reason.
  nombre_de_coeur = cores;
  section_critique = new TCriticalSection;
  thread_en_cours = cores;
  TThread* waiter = nullptr;
  switch (kind) {
    case WaiterKind::seulement: waiter = new TSeulement_Wait; break;
    case WaiterKind::wait: waiter = new TWaitThread; break;
    case WaiterKind::show: waiter = new TShowWaitThread(nullptr); break;
    case WaiterKind::show_pixel: waiter = new TShowWaitThread_pixel(nullptr, 640, 480); break;
  }
  // The division drops the remainder, and the last band takes it: 1000 indices on 7 bands give six
  // of 142 and a last one, 852-999, of 148.
  const int band = n / cores;
  for (int i = 1; i <= cores; ++i)
    new MarkingWorker(i - 1, band * (i - 1), i == cores ? n - 1 : band * i - 1, i - 1 == failing_band);
  // Returns when the bands have ended, and only then may the critical section go. The workers are
  // not kept here; their end shows only in thread_en_cours.
  waiter->WaitFor();
  delete waiter;
  delete section_critique;
  section_critique = nullptr;
}

TEST_F(TwoTrans, EveryBandRunsOnceAndTheWaitEndsAtZero) {
  for (WaiterKind kind : {WaiterKind::seulement, WaiterKind::wait, WaiterKind::show, WaiterKind::show_pixel}) {
    for (int cores : {1, 3, 7}) {
      std::vector<std::atomic<int>> hits(1000);
      g_hits = &hits;
      dispatch(1000, cores, kind);
      EXPECT_EQ(thread_en_cours, 0);
      int wrong = 0;
      // Both a missed index and one covered by two bands count as wrong; the atomic counters keep
      // overlapping bands from hiding each other's marks.
      for (auto& h : hits) wrong += h.load() != 1;
      EXPECT_EQ(wrong, 0) << "cores " << cores << " waiter " << int(kind);
    }
  }
}

// An exception leaving Execute must still take its band off the count, otherwise the waiter would
// never return. The neighbouring bands finish their work as usual.
TEST_F(TwoTrans, AFailingBandStillEndsTheWait) {
  std::vector<std::atomic<int>> hits(10);
  g_hits = &hits;
  dispatch(10, 3, WaiterKind::seulement, 1);  // bands 0-2, 3-5 (fails), 6-9
  EXPECT_EQ(thread_en_cours, 0);
  EXPECT_EQ(hits[0].load(), 1);
  // Index 4 lies inside the failing band, which stopped at index 3.
  EXPECT_EQ(hits[4].load(), 0);
  EXPECT_EQ(hits[9].load(), 1);
}

TEST_F(TwoTrans, MeanProgressLeavesOutSlotsWithoutTotal) {
  nombre_de_coeur = 3;
  table_de_progression[0] = {50, 100};
  table_de_progression[1] = {7, 0};
  table_de_progression[2] = {10, 10};
  table_de_progression[3] = {10, 10};  // beyond the processor count
  // The value is the sum of the fractions, not divided by the number of bands: 50/100 + 10/10 =
  // 1.5. The slot with total 0 would be a division by zero, and counting the fourth slot would
  // give 2.5.
  EXPECT_DOUBLE_EQ(progress_sum(), 1.5);
}

// ---- status texts -----------------------------------------------------------------------

std::vector<std::string> g_messages;

TEST_F(TwoTrans, CoreCountMessage) {
  progress_services.show_a_message_court = [](const std::string& t, COLORREF, bool) { g_messages.push_back(t); };
  for (int n : {1, 4}) {
    g_messages.clear();
    // Both values are set before the waiter is created, because the text is built from the
    // processor count at that moment.
    thread_en_cours = n;
    nombre_de_coeur = n;
    auto* w = new TShowWaitThread(nullptr);  // tells the count at creation
    // No worker runs in this test to bring the count down, so it is set to zero by hand to let
    // WaitFor return.
    thread_en_cours = 0;
    w->WaitFor();
    delete w;
    ASSERT_FALSE(g_messages.empty());
    // Only the first message is checked, so later ones from the waiter do not matter. One core
    // takes the singular.
    EXPECT_EQ(g_messages.front(), n == 1 ? "sur 1 cœur de calcul" : "sur 4 cœurs de calcul");
  }
}

// ---- progress line -------------------------------------------------------------------------

HWND g_colour_window = nullptr;

LRESULT plain_proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// A popup without a border, so the client area is the full w x h and the pixel positions in the
// tests start at its corner.
HWND make_colour_window(int w, int h) {
  WNDCLASSA wc;
  wc.lpfnWndProc = plain_proc;
  wc.lpszClassName = "TwoTransColour";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClassA(&wc);
  return CreateWindowExA(0, "TwoTransColour", "", WS_POPUP | WS_VISIBLE, 0, 0, w, h, nullptr, nullptr, nullptr,
                         nullptr);
}

TEST_F(TwoTrans, ProgressLineDrawsOnceForEachNewValue) {
  g_colour_window = make_colour_window(400, 30);
  // Lets the window finish its first painting, so that a late white background does not cover the
  // line drawn afterwards.
  platform::run_until_idle();
  // No colour window: nothing happens.
  Affiche_une_ligne_de_progression(50, false, 0, 0, 0);
  // The value is not remembered either; otherwise the call with 50 below would pass for a
  // repetition and draw nothing.
  EXPECT_EQ(derniere_progression, -1);

  progress_services.colour_window = [] { return g_colour_window; };
  Affiche_une_ligne_de_progression(50, false, 0, 0, 0);
  EXPECT_EQ(derniere_progression, 50);
  // The bar: length (400 - 60) × 50 / 100 = 170, middle row 15, the red spot
  // at column 85 fading over 8 pixels.
  EXPECT_EQ(platform::window_pixel(g_colour_window, 85, 14), RGB(255, 0, 0));
  EXPECT_EQ(platform::window_pixel(g_colour_window, 85, 15), RGB(255, 0, 0));
  // Column 93 is 8 pixels from the centre of the spot, where the red has gone completely.
  EXPECT_EQ(platform::window_pixel(g_colour_window, 93, 15), RGB(207, 230, 253));
  EXPECT_EQ(platform::window_pixel(g_colour_window, 0, 13), RGB(0, 0, 255)) << "bar outline";
  EXPECT_EQ(platform::window_pixel(g_colour_window, 175, 13), RGB(0, 0, 255)) << "bar end at 176";
  // The gradient behind: left column RGB(255, 255, 125).
  EXPECT_EQ(platform::window_pixel(g_colour_window, 0, 2), RGB(255, 255, 125));

  // The same value again draws nothing: paint over and call again.
  HDC dc = GetDC(g_colour_window);
  PatBlt(dc, 0, 0, 400, 30, BLACKNESS);
  ReleaseDC(g_colour_window, dc);
  Affiche_une_ligne_de_progression(50, false, 0, 0, 0);
  EXPECT_EQ(platform::window_pixel(g_colour_window, 0, 2), RGB(0, 0, 0));

  // Zero: the first gradient only, ending in RGB(255, 198, 255) at the right.
  Affiche_une_ligne_de_progression(0, false, 0, 0, 0);
  EXPECT_EQ(platform::window_pixel(g_colour_window, 0, 2), RGB(255, 255, 125));
  // Proves that the spot of the earlier value is gone, not just that the gradient was drawn.
  EXPECT_EQ(platform::window_pixel(g_colour_window, 85, 15) == RGB(255, 0, 0), false);

  // The preference off: nothing.
  const LongBool saved = trec_pref.bool_check_afficher_la_progression;
  trec_pref.bool_check_afficher_la_progression = 0;
  Affiche_une_ligne_de_progression(70, false, 0, 0, 0);
  // Still 0 from the call before: with the preference off, 70 is not even remembered.
  EXPECT_EQ(derniere_progression, 0);
  trec_pref.bool_check_afficher_la_progression = saved;
}

TEST_F(TwoTrans, ProgressLineTextColourAndConsoleBar) {
  g_colour_window = make_colour_window(400, 30);
  platform::run_until_idle();
  progress_services.colour_window = [] { return g_colour_window; };
  // Static, so that the lambda below can reach it without a capture; cleared because it would keep
  // its content if the test ran twice in one process.
  static std::vector<std::vector<int>> bar;
  bar.clear();
  progress_services.console_bar_visible = [] { return true; };
  progress_services.set_console_bar = [](std::int32_t mn, std::int32_t mx, std::int32_t pos) {
    bar.push_back({mn, mx, pos});
  };
  // Counts exact matches in the right-hand 100 columns only, where the text stands. The checks ask
  // for more than 10 pixels instead of a fixed figure, so the shape of the digits does not matter.
  auto count_colour = [](COLORREF c) {
    int n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 300; x < 400; ++x) n += platform::window_pixel(g_colour_window, x, y) == c;
    return n;
  };
  Affiche_une_ligne_de_progression(100, true, 0, 0, 0);
  EXPECT_GT(count_colour(RGB(255, 0, 0)), 10) << "100% in red";
  Affiche_une_ligne_de_progression(40, true, 0, 0, 0);
  EXPECT_GT(count_colour(RGB(0, 0, 255)), 10) << "other values in blue";
  Affiche_une_ligne_de_progression(0, true, 0, 0, 0);
  Affiche_une_ligne_de_progression(33, true, 0, 0, 0);  // not a multiple of 20: the bar stays
  // Each record is minimum, maximum and position. 33 never reaches the bar: the last record still
  // holds position 0.
  const std::vector<std::vector<int>> expected = {{0, 100, 100}, {0, 100, 40}, {0, 100, 0}, {0, 100, 0}};
  EXPECT_EQ(bar, expected);
}

// ---- stream and list ---------------------------------------------------------------------------

TEST(TwoTransStream, CopiesTheWholeContent) {
  Tmemorystream_with_memory s;
  // Copying an empty stream is allowed and leaves size 0 and a null pointer.
  s.Copier_dans_la_memoire();
  EXPECT_EQ(s.une_taille, 0);
  EXPECT_EQ(s.memoire, nullptr);
  const char text[] = "image{ 12 }image";
  // sizeof counts the closing nul as well, so the copied memory can be read back below as a C
  // string.
  s.Write(text, sizeof text);
  s.Copier_dans_la_memoire();
  ASSERT_EQ(s.une_taille, std::int32_t(sizeof text));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.memoire)), text);
  s.Copier_dans_la_memoire();  // again: the first copy is released
  EXPECT_EQ(s.une_taille, std::int32_t(sizeof text));
  EXPECT_EQ(s.pointer_integer_count_nb_ligne, nullptr);
}

TEST(TwoTransList, AddsEachWordOnceCaseSensitively) {
  TStringList_Unique l;
  l.Ajouter_ce_mot_dans_les_exifs("Ligne");
  l.Ajouter_ce_mot_dans_les_exifs("Ligne");
  l.Ajouter_ce_mot_dans_les_exifs("ligne");
  // The second "Ligne" is dropped, while "ligne" counts as another word. The lookup is just as
  // strict, so "LIGNE" is not found.
  ASSERT_EQ(l.Count(), 2);
  EXPECT_TRUE(l.This_string_existe("ligne"));
  EXPECT_FALSE(l.This_string_existe("LIGNE"));
}

}  // namespace
