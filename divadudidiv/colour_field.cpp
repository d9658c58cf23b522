#include "divadudidiv/colour_field.h"

#include <cmath>  // fabs

#include "divadudidiv/picker_window.h"  // the threshold settings
#include "divadudidiv/window_layer.h"   // window_picker, cpu_count
#include "foundation/hls_rvb.h"         // hls_to_tcolorref, tcolorref_to_hls
#include "foundation/pascal_math.h"     // pas_div
#include "platform/gdi/gdi.h"
#include "platform/vcl/exceptions.h"  // EOSError
#include "platform/vcl/graphics.h"    // TBitmap
#include "platform/win/win.h"         // GetClientRect

namespace divadudidiv {

TFastBitmap2 bitmap_du_champ;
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

int channel_distance(BYTE a, BYTE b) { return a > b ? a - b : b - a; }

// Field size of the picker's client area as the workers see it.
void field_size(std::int32_t& w, std::int32_t& h) {
  RECT r{};
  if (window_picker) GetClientRect(window_picker->hwindow, &r);
  w = (r.right - r.left) - 20;
  h = (r.bottom - r.top) - 36;
}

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

}  // namespace

COLORREF field_colour(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  // x × 360 is an integer product; the division is real.
  const std::int32_t degrees = x * 360;
  COLORREF c = 0;
  hls_to_tcolorref(double(degrees) / double(w), double(y) / double(h), 1.0, c);
  return c;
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

void Calculer_le_pixel_du_champ(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  const COLORREF c = field_colour(x, y, w, h);
  const Threshold t = current_threshold();
  const bool marked = threshold_marks(c, t.active, t.seuil, t.position, t.mesure);
  bitmap_du_champ.SetPixel_in_limite(x, y, marked ? (c ^ 0x00FFFFFF) : c);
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

void Thread_Divadudidiv::Execute() {
  std::int32_t w = 0, h = 0;
  field_size(w, h);
  for (std::int32_t x = commencement; x <= finissement; ++x)
    for (std::int32_t y = 0; y < h; ++y) Calculer_le_pixel_du_champ(x, y, w, h);
}

void Dessiner_le_champ(HDC canvas, HBITMAP canvas_bitmap, std::int32_t W, std::int32_t H) {
  const std::int32_t n = usable_processors();

  // The bitmap takes the canvas bitmap's picture and, switched to 24 bits,
  // holds a copy of its own; the canvas keeps its bitmap (a selected bitmap
  // is not deleted).
  auto* bitmap = new TBitmap;
  try {
    bitmap->SetHandle(canvas_bitmap);
  } catch (const Exception&) {
    delete bitmap;
    return;
  }
  bitmap_du_champ.Copy(bitmap);

  const std::int32_t w = W - 20;
  const std::int32_t h = H - 36;
  if (w > 0 && h > 0) {
    if (n == 1) {
      for (std::int32_t x = 0; x < w; ++x)
        for (std::int32_t y = 0; y < h; ++y) Calculer_le_pixel_du_champ(x, y, w, h);
    } else {
      section_critique_des_threads = new TCriticalSection;
      nombre_de_threads_en_cours = n;
      auto* waiter = new TSeulement_Wait;
      for (std::int32_t i = 1; i <= n; ++i) {
        std::int32_t first = 0, last = 0;
        field_band(w, n, i, first, last);
        new Thread_Divadudidiv(first, last, i - 1);
      }
      // The workers' completion handlers run here, on this thread, as each
      // worker ends; the waiter ends once it has read 0.
      waiter->WaitFor();
      delete waiter;
      delete section_critique_des_threads;
      section_critique_des_threads = nullptr;
    }
  }

  if (!bitmap->Empty()) {
    HDC source = CreateCompatibleDC(canvas);
    HGDIOBJ old = SelectObject(source, bitmap->Handle());
    BitBlt(canvas, 0, 0, W - 1, H - 1, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
  }
  bitmap_du_champ.Bmp = nullptr;
  bitmap_du_champ.Scan0 = nullptr;
  delete bitmap;
}

}  // namespace divadudidiv
