#pragma once
// The canvas the picture tests paint on: a 32-bit memory DC over its own
// bitmap, in MM_TEXT so that one twip (or document unit) is one pixel, with
// the counts the tests make of what was painted.

#include <cstdint>  // uint32_t
#include <memory>   // unique_ptr
#include <vector>   // pixels

#include "platform/base/surface.h"  // platform::Surface
#include "platform/base/types.h"    // HDC, COLORREF, RECT

namespace Gdiplus {
class Graphics;
}

namespace test_support {

// How a Toile is set up.
struct ToileOptions {
  // The colour the whole canvas is filled with first; CLR_INVALID leaves the
  // bitmap as it is created (black).
  COLORREF fond = 0xFFFFFF;
  // Selects a black 1-pixel pen and a blue brush of the canvas's own, as a
  // shape does before it hands the DC to its arrays; pen_d_origine() and
  // brush_d_origine() then tell whether a painter put them back.
  bool stylo_et_brosse = false;
  // A GDI+ graphics on the DC (g()), without or with antialiasing. Reading a
  // pixel or the surface flushes it first.
  enum class GdiPlus { aucun, net, lisse } gdiplus = GdiPlus::aucun;
};

class Toile {
 public:
  Toile(int w, int h, const ToileOptions& options = {});
  // A plain canvas filled with `fond`.
  Toile(int w, int h, COLORREF fond);
  ~Toile();
  Toile(const Toile&) = delete;
  Toile& operator=(const Toile&) = delete;

  HDC dc() const { return dc_; }
  Gdiplus::Graphics* g() const { return g_.get(); }
  int width() const { return w_; }
  int height() const { return h_; }

  COLORREF at(int x, int y) const;
  const platform::Surface& surface() const;
  // Every pixel, row by row, as 0xRRGGBB.
  std::vector<std::uint32_t> pixels() const;

  // Fills the whole canvas with `c`.
  void remplir(COLORREF c);

  // Pixels that are not white.
  int encres() const;
  // Pixels that differ from `fond`.
  int encres(COLORREF fond) const;
  // Pixels that are not white in the columns x0 .. x1 - 1 and the rows
  // y0 .. y1 - 1 (x1 or y1 negative: up to the edge).
  int encres(int x0, int y0, int x1, int y1) const;
  // Pixels of colour `c`.
  int compte(COLORREF c) const;
  // Pixels of column x that are not white.
  int colonne(int x) const;
  // Bounding box of the pixels that are not white, right and bottom
  // inclusive; {w, h, -1, -1} on a blank canvas.
  RECT boite() const;

  // Whether the canvas's own pen / brush (stylo_et_brosse) is selected.
  bool pen_d_origine() const;
  bool brush_d_origine() const;
  bool selection_d_origine() const { return pen_d_origine() && brush_d_origine(); }

 private:
  void flush() const;

  int w_, h_;
  HDC dc_ = nullptr;
  HBITMAP bmp_ = nullptr;
  HGDIOBJ old_bmp_ = nullptr;
  HPEN pen_ = nullptr;
  HBRUSH brush_ = nullptr;
  HGDIOBJ old_pen_ = nullptr, old_brush_ = nullptr;
  std::unique_ptr<Gdiplus::Graphics> g_;
};

}  // namespace test_support
