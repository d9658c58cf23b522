#include "divadudidiv/colour_field.h"

#include <algorithm>  // min, max
#include <atomic>     // a band's next slice
#include <cmath>      // fabs
#include <vector>     // the band's hue terms
#if defined(__SSE2__)
#include <immintrin.h>  // _mm_stream_si32, _mm_sfence
#endif

#include "divadudidiv/picker_window.h"  // the threshold settings
#include "divadudidiv/window_layer.h"   // window_picker, cpu_count
#include "foundation/hls_rvb.h"         // hls_to_tcolorref, tcolorref_to_hls
#include "foundation/pascal_math.h"     // pas_div
#include "platform/base/surface.h"    // the shown bitmap's pixels
#include "platform/gdi/gdi.h"          // bitmap_surface
#include "platform/vcl/exceptions.h"  // EOSError

namespace divadudidiv {

std::int32_t& nombre_de_threads_en_cours = thread_en_cours;
TCriticalSection*& section_critique_des_threads = section_critique;

namespace {

struct Threshold {
  bool active = false;
  COLORREF seuil = kNoThresholdColour;
  std::int32_t position = 50;
  std::uint8_t mesure = 0;
};

// The picker's settings; the UI thread does not change them while a render
// runs (it only waits), so the workers read them as they are.
Threshold current_threshold() {
  Threshold t;
  if (const TRectangleColorPicker* p = window_picker) {
    t.active = p->bool_selectionner_le_seuil;
    t.seuil = p->color_du_seuil;
    t.position = p->position_du_seuil;
    t.mesure = p->byte_effet_seuil_zorid;
  }
  return t;
}

// ---- the field's conversion, split by what it depends on ----------------------
//
// Pixel (x, y) is hls_to_tcolorref(x × 360 / w, y / h, 1). At full
// saturation that conversion's extended-precision terms depend on the
// lightness alone (m1, m2 and m2 × s) or on the hue alone (sextant n and
// fraction f); per pixel only v = (m2 × s) × f and one of m1 + v, m2 - v
// remain. Each term is computed once per row or per column with the very
// operations, order and types of HLS_to_RGB, so every pixel keeps the
// extended result exactly (the test pins the two forms against each other).

std::uint8_t channel_byte(long double value) {
  // The channel as hls_to_tcolorref keeps it: the double, times 255 in
  // extended precision, rounded, low byte.
  return std::uint8_t(pas_round(static_cast<double>(value) * 255.0L) & 0xFF);
}

}  // namespace

FieldRow field_row(std::int32_t y, std::int32_t h) {
  FieldRow r;
  const double L = double(y) / double(h), S = 1.0;
  const long double m2 = (L <= 0.5) ? L * (1.0L + S) : static_cast<long double>(L) + S - static_cast<long double>(L) * S;
  if (m2 <= 0) return r;  // black
  r.lit = true;
  r.m2 = m2;
  r.m1 = 2.0L * L - m2;
  const long double s = (m2 - r.m1) / m2;
  r.ms = m2 * s;
  r.c1 = channel_byte(r.m1);
  r.c2 = channel_byte(m2);
  return r;
}

FieldColumn field_column(std::int32_t x, std::int32_t w) {
  FieldColumn c;
  // x × 360 is an integer product; the division is real.
  const std::int32_t degrees = x * 360;
  double H = double(degrees) / double(w);
  if (H >= 360.0) H = static_cast<double>(pas_mod(pas_round(H), std::int64_t(360)));
  const long double hue = (H == 360.0) ? 0.0L : H / 360.0L;
  const long double h6 = hue * 6.0L;
  if (!(h6 >= 0.0L && h6 < 6.0L)) return c;  // no sextant: the conversion writes nothing (black)
  c.n = static_cast<int>(h6);
  c.f = h6 - c.n;
  return c;
}

COLORREF field_pixel(const FieldColumn& c, const FieldRow& r) {
  if (!r.lit || c.n < 0) return 0;
  const long double v = r.ms * c.f;
  switch (c.n) {
    case 0: return RGB(r.c2, channel_byte(r.m1 + v), r.c1);
    case 1: return RGB(channel_byte(r.m2 - v), r.c2, r.c1);
    case 2: return RGB(r.c1, r.c2, channel_byte(r.m1 + v));
    case 3: return RGB(r.c1, channel_byte(r.m2 - v), r.c2);
    case 4: return RGB(channel_byte(r.m1 + v), r.c1, r.c2);
    default: return RGB(r.c2, r.c1, channel_byte(r.m2 - v));
  }
}

namespace {

int channel_distance(BYTE a, BYTE b) { return a > b ? a - b : b - a; }

// Processors the process may use; an unreadable affinity mask (or none of
// its first 31 bits set) still draws the field, on the calling thread.
std::int32_t usable_processors() {
  std::int32_t n = 1;
  try {
    TCPU cpu;
    n = std::int32_t(cpu.GetCPUCount());
  } catch (const Exception&) {
    n = 0;
  }
  cpu_count = n;
  return n < 1 ? 1 : n;
}

// The field is written once and read only by the copy to the screen: its
// stores go straight to memory (combined into whole lines) rather than
// reading each line of the bitmap into the cache first, which doubled the
// memory traffic of the workers (on 8 workers their processor time was
// about 15 % higher).
inline void store_around_the_caches(std::uint32_t* p, std::uint32_t v) {
#if defined(__SSE2__)
  _mm_stream_si32(reinterpret_cast<int*>(p), int(v));
#else
  *p = v;
#endif
}
inline void store_fence() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

// A band is painted a slice at a time: a slice is the band's columns over
// kSliceRows rows, so that its stores run along whole rows of the band, as
// the bitmap lies in memory (the stores go around the caches, and runs
// along a row were measured faster than slices of a few columns down many
// rows).
constexpr std::int32_t kSliceRows = 32;

// A band's slices not yet taken. Its worker takes them from the band's top;
// a worker whose own band is done takes the next ones of the bands after
// it. Processors that look alike ran this loop at speeds up to a third
// apart while all were busy (seen on a virtual machine whose processors
// share their cores with other work), and workers start up to a few tenths
// of a millisecond apart: with each worker held to its own band, a render
// waited for the slowest one while the others stood idle.
// Every slice is taken exactly once, so every pixel is still written once,
// with the same value.
struct alignas(64) BandSlices {       // one line each: the workers take slices of different bands at once
  std::int32_t first = 0, last = -1;  // the band's columns
  std::atomic<std::int32_t> next{0};  // the next slice
};

// What a render paints into: the shown bitmap's pixels, the field's size,
// the threshold settings read once for the whole render, and its bands.
struct FieldTarget {
  platform::Surface* surface = nullptr;
  std::int32_t w = 0, h = 0;
  Threshold threshold;
  std::vector<BandSlices>* bands = nullptr;  // none: a worker paints its own columns only
};
FieldTarget field_target;

// Paints rows of columns of one render into its target, row by row (the
// bitmap's memory order); the hue terms are worked out once per column of
// the band last painted, the lightness terms once per row of a slice.
class FieldPainter {
 public:
  explicit FieldPainter(const FieldTarget& t) : t_(t) {
    if (!t.surface) return;
    rows_ = std::min(t.h, t.surface->height);
    right_ = std::min(t.w - 1, t.surface->width - 1);
  }
  FieldPainter(const FieldPainter&) = delete;
  FieldPainter& operator=(const FieldPainter&) = delete;

  std::int32_t rows() const { return rows_; }

  void paint(std::int32_t first, std::int32_t last, std::int32_t top, std::int32_t bottom) {
    first = std::max(first, 0);
    last = std::min(last, right_);
    top = std::max(top, 0);
    bottom = std::min(bottom, rows_ - 1);
    if (first > last || top > bottom) return;
    if (first != columns_first_ || last != columns_last_) {
      columns_.resize(std::size_t(last - first + 1));
      for (std::int32_t x = first; x <= last; ++x) columns_[std::size_t(x - first)] = field_column(x, t_.w);
      columns_first_ = first;
      columns_last_ = last;
    }
    // Everything a pixel reads is held locally: the bitmap's stores would
    // otherwise oblige the compiler to read the surface and settings again
    // for every pixel.
    platform::Surface& s = *t_.surface;
    const Threshold th = t_.threshold;
    const bool marking = th.active && th.seuil != kNoThresholdColour;
    const bool direct = s.bpp == 32;
    const std::int32_t h = t_.h;
    const FieldColumn* const column = columns_.data() - first;
    for (std::int32_t y = top; y <= bottom; ++y) {
      const FieldRow r = field_row(y, h);
      std::uint32_t* const row = direct ? s.row32(y) : nullptr;
      for (std::int32_t x = first; x <= last; ++x) {
        COLORREF c = field_pixel(column[x], r);
        if (marking && threshold_marks(c, true, th.seuil, th.position, th.mesure)) c ^= 0x00FFFFFF;
        const std::uint32_t px = platform::pixel_from_colorref(c);
        if (row)
          store_around_the_caches(row + x, px);
        else
          s.set(x, y, px);
      }
    }
  }

  ~FieldPainter() {
    // The streamed stores are ordered before the worker's end is signalled.
    store_fence();
  }

 private:
  const FieldTarget& t_;
  std::int32_t rows_ = 0, right_ = -1;
  std::int32_t columns_first_ = 0, columns_last_ = -1;  // the columns whose terms columns_ holds
  std::vector<FieldColumn> columns_;
};

// The work of band `index` (from 0) of the render under way: its own
// slices first, then what is left of the bands after it. Without shared
// bands (or with an index outside them) just the columns first..last.
void paint_band(std::int32_t index, std::int32_t first, std::int32_t last) {
  const FieldTarget& t = field_target;
  if (!t.surface) return;
  FieldPainter painter(t);
  std::vector<BandSlices>* bands = t.bands;
  if (!bands || index < 0 || std::size_t(index) >= bands->size()) {
    painter.paint(first, last, 0, painter.rows() - 1);
    return;
  }
  const std::size_t n = bands->size();
  for (std::size_t k = 0; k < n; ++k) {
    BandSlices& b = (*bands)[(std::size_t(index) + k) % n];
    if (b.first > b.last) continue;
    for (;;) {
      const std::int64_t top = std::int64_t(b.next.fetch_add(1, std::memory_order_relaxed)) * kSliceRows;
      if (top >= painter.rows()) break;
      painter.paint(b.first, b.last, std::int32_t(top), std::int32_t(top + kSliceRows - 1));
    }
  }
}

}  // namespace

COLORREF field_colour(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  return field_pixel(field_column(x, w), field_row(y, h));
}

bool threshold_marks(COLORREF c, bool active, COLORREF seuil, std::int32_t position, std::uint8_t mesure) {
  if (!active || seuil == kNoThresholdColour) return false;
  if (mesure == 1 || mesure == 2) {
    double hc, lc, sc, ht, lt, st;
    tcolorref_to_hls(c, hc, lc, sc);
    tcolorref_to_hls(seuil, ht, lt, st);
    if (mesure == 1) return std::fabs(hc - ht) * std::fabs(lc - lt) < double(position);
    return std::fabs(hc - ht) < double(position) && std::fabs(lc - lt) < 0.12;
  }
  const int d = channel_distance(GetRValue(c), GetRValue(seuil)) + channel_distance(GetGValue(c), GetGValue(seuil)) +
                channel_distance(GetBValue(c), GetBValue(seuil));
  return d < position;
}

void field_band(std::int32_t w, std::int32_t n, std::int32_t i, std::int32_t& commencement,
                    std::int32_t& finissement) {
  const std::int32_t band = pas_div(w - 1, n);
  commencement = (i - 1) * band;
  finissement = i == n ? w - 1 : i * band - 1;
}

Thread_Divadudidiv::Thread_Divadudidiv(std::int32_t a_commencement, std::int32_t a_finissement,
                                       std::int32_t an_index)
    : TThread_appliquer_a_une_image(an_index, a_commencement, a_finissement) {}

void Thread_Divadudidiv::Execute() { paint_band(index, commencement, finissement); }

void Dessiner_le_champ(HDC canvas, HBITMAP canvas_bitmap, std::int32_t W, std::int32_t H) {
  const std::int32_t n = usable_processors();
  platform::Surface* surface = platform::bitmap_surface(canvas_bitmap);
  const std::int32_t w = W - 20;
  const std::int32_t h = H - 36;
  if (w <= 0 || h <= 0) return;
  if (!surface) {
    PatBlt(canvas, 0, 0, w, h, WHITENESS);
    return;
  }
  // The canvas's bitmap is neither read nor drawn by anyone else until this
  // returns: the interface thread only waits, so the workers write its
  // pixels without its lock, each the slices it took.
  field_target = FieldTarget{surface, w, h, current_threshold()};
  if (n == 1) {
    paint_band(0, 0, w - 1);
  } else {
    std::vector<BandSlices> bands(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i)
      field_band(w, n, i, bands[std::size_t(i - 1)].first, bands[std::size_t(i - 1)].last);
    field_target.bands = &bands;
    section_critique_des_threads = new TCriticalSection;
    nombre_de_threads_en_cours = n;
    auto* waiter = new TSeulement_Wait;
    for (std::int32_t i = 1; i <= n; ++i)
      new Thread_Divadudidiv(bands[std::size_t(i - 1)].first, bands[std::size_t(i - 1)].last, i - 1);
    // The workers' completion handlers run here, on this thread, as each
    // worker ends; the waiter ends once it has read 0.
    waiter->WaitFor();
    delete waiter;
    delete section_critique_des_threads;
    section_critique_des_threads = nullptr;
    field_target.bands = nullptr;
  }
  field_target = FieldTarget{};
}

void clear_around_field(HDC canvas, HBITMAP canvas_bitmap, std::int32_t W, std::int32_t H) {
  if (W <= 0 || H <= 0) return;
  const std::int32_t w = std::clamp(W - 20, 0, W), h = std::clamp(H - 36, 0, H);
  platform::Surface* s = platform::bitmap_surface(canvas_bitmap);
  if (s && s->bpp == 32 && s->width >= W && s->height >= H) {
    // Straight into the memory the field is painted into, as the field is.
    const std::uint32_t white = platform::pixel_from_colorref(RGB(255, 255, 255));
    for (std::int32_t y = 0; y < H; ++y) {
      std::uint32_t* row = s->row32(y);
      if (y < h)
        std::fill(row + w, row + W, white);  // right of the field
      else
        std::fill(row, row + W, white);  // below it
    }
    return;
  }
  PatBlt(canvas, w, 0, W - w, H, WHITENESS);
  PatBlt(canvas, 0, h, w, H - h, WHITENESS);
}

}  // namespace divadudidiv
