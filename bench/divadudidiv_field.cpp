// One full render of the colour picker's field for a 1920 x 1080 client
// area (a 1900 x 1044 field) on 1, 2, 4 and 8 workers: the rendering thread
// is held to that many processors, which the picker counts and splits the
// field over. "ns_per_pixel" is the wall time of a render per field pixel
// (on one worker: the cost of a pixel on one core). Runs on the headless
// back end.

#include <benchmark/benchmark.h>

#include <ctime>  // clock_gettime: processor time of all threads

#include "divadudidiv/colour_field.h"
#include "divadudidiv/picker_window.h"
#include "divadudidiv/program.h"
#include "divadudidiv/window_layer.h"
#include "platform/gdi/gdi.h"
#include "platform/system/process.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"

using namespace divadudidiv;

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

// The picker whose client size the band workers read, brought to 1920 x 1080.
TRectangleColorPicker* picker() {
  static TRectangleColorPicker* p = [] {
    platform::use_headless_backend();
    if (!window_list) window_list = new TObjectList(true);
    Create_picker_window();
    TRectangleColorPicker* made = window_picker;
    ShowWindow(made->hwindow, SW_RESTORE);
    RECT wr{}, cr{};
    GetWindowRect(made->hwindow, &wr);
    GetClientRect(made->hwindow, &cr);
    MoveWindow(made->hwindow, 0, 0, kW + (wr.right - wr.left) - cr.right, kH + (wr.bottom - wr.top) - cr.bottom,
               FALSE);
    ValidateRect(made->hwindow, nullptr);
    return made;
  }();
  return p;
}

void render_field(benchmark::State& state) {
  TRectangleColorPicker* p = picker();
  RECT c{};
  GetClientRect(p->hwindow, &c);
  if (c.right != kW || c.bottom != kH) {
    state.SkipWithError("the picker's client area is not 1920 x 1080");
    return;
  }
  DWORD_PTR all = 0, system = 0;
  GetProcessAffinityMask(GetCurrentProcess(), &all, &system);
  // The lowest `workers` processors the process may use.
  DWORD_PTR mask = 0;
  int kept = 0;
  for (int bit = 0; bit < 31 && kept < state.range(0); ++bit)
    if (all & (DWORD_PTR(1) << bit)) mask |= DWORD_PTR(1) << bit, ++kept;
  if (kept < state.range(0)) {
    state.SkipWithError("fewer processors than workers");
    return;
  }
  const DWORD_PTR old = SetThreadAffinityMask(GetCurrentThread(), mask);

  HDC screen = GetDC(p->hwindow);
  HDC canvas = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kW, kH);
  ReleaseDC(p->hwindow, screen);
  HGDIOBJ old_bitmap = SelectObject(canvas, bitmap);
  timespec t0{}, t1{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t0);
  for (auto _ : state) {
    clear_around_field(canvas, bitmap, kW, kH);
    Dessiner_le_champ(canvas, bitmap, kW, kH);
  }
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t1);
  // Processor time of every thread per render: against the one-worker row
  // it shows the work the split adds, which the wall time on a shared
  // machine cannot.
  state.counters["all_threads_ms"] =
      (double(t1.tv_sec - t0.tv_sec) * 1e3 + double(t1.tv_nsec - t0.tv_nsec) * 1e-6) / double(state.iterations());
  state.counters["threads"] = cpu_count;
  state.counters["pixels/s"] =
      benchmark::Counter(double(kW - 20) * double(kH - 36), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["ns_per_pixel"] =
      benchmark::Counter(double(kW - 20) * double(kH - 36) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  SelectObject(canvas, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(canvas);
  if (old) SetThreadAffinityMask(GetCurrentThread(), old);
}

BENCHMARK(render_field)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->ArgName("workers")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
