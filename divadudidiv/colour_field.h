#pragma once
// The colour field of the picker: column x is hue x × 360 / w, row y is
// lightness y / h, all at full saturation, for a field of w = W - 20 by
// h = H - 36 pixels of a W x H client area. It is rendered anew at every
// paint straight into the memory of the bitmap the paint shows, on one
// worker per band of columns when the process may use several processors.
// In threshold mode the pixels near the threshold colour are written
// inverted.

#include <cstdint>  // int32_t

#include "foundation/u_two_trans.h"        // TThread_appliquer_a_une_image
#include "platform/base/types.h"       // HDC, HBITMAP

namespace divadudidiv {

// The band-worker framework's running count and lock, under the names the
// picker gives them: the same storage as thread_en_cours and section_critique.
extern std::int32_t& nombre_de_threads_en_cours;
extern TCriticalSection*& section_critique_des_threads;

// Renders the field of a W x H client area into canvas, whose compatible
// bitmap canvas_bitmap (W x H) is selected in it: counts the processors into
// cpu_count and writes every one of the field's w x h pixels straight into
// canvas_bitmap's memory, inline or in bands; the other pixels stay as they
// are. Should that memory be out of reach, the field's rectangle is cleared
// to white instead. The threshold settings come from window_picker (none
// without a picker). UI thread only.
void Dessiner_le_champ(HDC canvas, HBITMAP canvas_bitmap, std::int32_t W, std::int32_t H);

// Clears to white the pixels of a W x H client area outside the field, as a
// white rectangle over the whole area would leave them. The field writes
// every pixel of its own rectangle, so clearing under it as well would only
// add a serial pass over the whole bitmap to each paint.
// canvas_bitmap is the bitmap selected in canvas.
void clear_around_field(HDC canvas, HBITMAP canvas_bitmap, std::int32_t W, std::int32_t H);

// The colour of field pixel (x, y) before any threshold marking: exactly
// hls_to_tcolorref(x × 360 / w, y / h, 1), worked out from the terms below.
COLORREF field_colour(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);

// The extended-precision terms of that conversion that depend on the row
// (lightness) alone and on the column (hue) alone, so that a render works
// them out once per row and per column and a pixel costs one extended
// product and sum.
struct FieldRow {
  bool lit = false;           // false: the row is black
  long double m1 = 0, m2 = 0;  // the lowest and highest channel
  long double ms = 0;         // m2 × s, the slope of the varying channel
  std::uint8_t c1 = 0, c2 = 0;  // the channel bytes of m1 and m2
};
struct FieldColumn {
  int n = -1;          // sextant 0..5; -1: no sextant (black)
  long double f = 0;   // fraction of the hue within the sextant
};
FieldRow field_row(std::int32_t y, std::int32_t h);
FieldColumn field_column(std::int32_t x, std::int32_t w);
COLORREF field_pixel(const FieldColumn& column, const FieldRow& row);

// Whether the threshold rule marks colour c, for the given settings
// (measure 1 and 2 as named, any other value counts as 0).
bool threshold_marks(COLORREF c, bool active, COLORREF seuil, std::int32_t position, std::uint8_t mesure);

// Band i (1..n) of a field w columns wide shared over n workers: columns
// (i - 1) × band to i × band - 1 with band = (w - 1) div n, the last band
// running to w - 1. With fewer columns than workers only the last band has
// any.
void field_band(std::int32_t w, std::int32_t n, std::int32_t i, std::int32_t& commencement,
                    std::int32_t& finissement);

// Worker of one band; frees itself when done, counted down by ThreadDone.
class Thread_Divadudidiv : public TThread_appliquer_a_une_image {
 public:
  Thread_Divadudidiv(std::int32_t a_commencement, std::int32_t a_finissement, std::int32_t an_index = 0);

 protected:
  // Paints the band's columns into the bitmap of the render under way, a
  // slice of rows at a time, then the slices other workers have not yet
  // taken of the bands after it.
  void Execute() override;
};

}  // namespace divadudidiv
