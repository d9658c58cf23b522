/*
 * Builds an off-screen canvas for drawing tests and counts the pixels left on it. The constructor
 * selects a bitmap, and on request a pen and brush, into a memory DC and may put a GDI+ graphics
 * on top; the destructor undoes this in reverse. Pixel reads go through at() or surface(), which
 * flush GDI+ first, so the counts see finished drawing.
 */
#include "support/canvas.h"

#include <algorithm>  // min, max

#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"

namespace test_support {

namespace {
constexpr COLORREF kBlanc = RGB(255, 255, 255);
}  // namespace

Toile::Toile(int w, int h, const ToileOptions& options) : w_(w), h_(h) {
  dc_ = CreateCompatibleDC(nullptr);
  bmp_ = platform::create_bitmap_surface(w, h, 32, false);
  old_bmp_ = SelectObject(dc_, bmp_);
  if (options.fond != CLR_INVALID) remplir(options.fond);
  if (options.stylo_et_brosse) {
    pen_ = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    brush_ = CreateSolidBrush(RGB(0, 0, 255));
    old_pen_ = SelectObject(dc_, pen_);
    old_brush_ = SelectObject(dc_, brush_);
  }
  if (options.gdiplus != ToileOptions::GdiPlus::aucun) {
    g_ = std::make_unique<Gdiplus::Graphics>(dc_);
    g_->SetSmoothingMode(options.gdiplus == ToileOptions::GdiPlus::lisse ? Gdiplus::SmoothingModeAntiAlias
                                                                         : Gdiplus::SmoothingModeNone);
  }
}

Toile::Toile(int w, int h, COLORREF fond) : Toile(w, h, ToileOptions{.fond = fond}) {}

Toile::~Toile() {
  g_.reset();
  // Pen and brush are created together, so one test covers both. They are deselected first because
  // GDI objects must not be deleted while selected into a DC.
  if (pen_ != nullptr) {
    SelectObject(dc_, old_pen_);
    SelectObject(dc_, old_brush_);
    DeleteObject(pen_);
    DeleteObject(brush_);
  }
  SelectObject(dc_, old_bmp_);
  DeleteObject(bmp_);
  DeleteDC(dc_);
}

void Toile::flush() const {
  if (g_) g_->Flush();
}

COLORREF Toile::at(int x, int y) const {
  flush();
  return GetPixel(dc_, x, y);
}

const platform::Surface& Toile::surface() const {
  flush();
  return *platform::bitmap_surface(bmp_);
}

// Red is 0xFF0000 here but 0x0000FF as a COLORREF from at(), so the two do not compare directly.
std::vector<std::uint32_t> Toile::pixels() const {
  const platform::Surface& s = surface();
  std::vector<std::uint32_t> out;
  out.reserve(std::size_t(s.width) * std::size_t(s.height));
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) out.push_back(s.get(x, y) & 0xFFFFFF);
  return out;
}

void Toile::remplir(COLORREF c) {
  RECT r{0, 0, w_, h_};
  HBRUSH b = CreateSolidBrush(c);
  // The brush is passed, not selected, so the DC's current brush stays.
  FillRect(dc_, &r, b);
  DeleteObject(b);
}

int Toile::encres() const { return encres(kBlanc); }

int Toile::encres(COLORREF fond) const {
  int n = 0;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) n += at(x, y) != fond;
  return n;
}

int Toile::encres(int x0, int y0, int x1, int y1) const {
  // On a canvas 100 wide, x0 = 10 and x1 = -1 count columns 10 to 99.
  if (x1 < 0) x1 = w_;
  if (y1 < 0) y1 = h_;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += at(x, y) != kBlanc;
  return n;
}

int Toile::compte(COLORREF c) const {
  int n = 0;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) n += at(x, y) == c;
  return n;
}

int Toile::colonne(int x) const {
  int n = 0;
  for (int y = 0; y < h_; ++y) n += at(x, y) != kBlanc;
  return n;
}

RECT Toile::boite() const {
  // Starts inside out so that the first inked pixel sets all four sides: (3, 4) gives {3, 4, 3,
  // 4}, then (7, 5) gives {3, 4, 7, 5}.
  RECT b{w_, h_, -1, -1};
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (at(x, y) != kBlanc)
        b = RECT{std::min<LONG>(b.left, x), std::min<LONG>(b.top, y), std::max<LONG>(b.right, x),
                 std::max<LONG>(b.bottom, y)};
  return b;
}

// Without stylo_et_brosse pen_ is null and the answer is false.
bool Toile::pen_d_origine() const { return pen_ != nullptr && GetCurrentObject(dc_, OBJ_PEN) == pen_; }

bool Toile::brush_d_origine() const { return brush_ != nullptr && GetCurrentObject(dc_, OBJ_BRUSH) == brush_; }

}  // namespace test_support
