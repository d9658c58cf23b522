// Repaints: a shape painted again over the pixels it was painted on is
// written back from memory instead of being outlined and filled again. The
// pictures must be those of a fresh paint on every kind of target, and a
// change of pen, brush, path, placement or background must paint anew.

#include "gdiplus_fixture.h"
#include "platform/gdiplus/gdiplus_p.h"  // replayed_paints, forget_paints

#include <functional>  // table of changes
#include <vector>      // pictures

#include "platform/base/surface.h"
#include "platform/gdi/gdi_internal.h"  // bitmap_surface

using namespace gp_test;

namespace {

constexpr int W = 96, H = 64;

// What the scene is drawn from; each change of the table alters one thing.
struct Scene {
  ARGB pen_colour = 0xFF2040C0;
  REAL pen_width = 5;
  REAL corner_x = 60;  // a vertex of the thick polygon
  REAL shift = 0;      // world translation
  ARGB fill_colour = 0xC0E08020;
  bool antialias = true;
  std::uint32_t noise_seed = 7;  // the background's pixels
};

// Pixels that change from one to the next, so that partly covered edge
// pixels blend with different values.
std::uint32_t noise(std::uint32_t seed, int x, int y) {
  std::uint32_t v = seed * 2654435761u ^ std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  return (v ^ (v >> 15)) & 0x00FFFFFF;
}

void draw(Graphics& g, const Scene& s) {
  g.SetSmoothingMode(s.antialias ? SmoothingModeAntiAlias : SmoothingModeNone);
  g.TranslateTransform(s.shift, 0);
  // The thin round-joined outlines of the drawing's small shapes.
  Pen thin(Color(0xFF103010), 0.04f);
  thin.SetLineJoin(LineJoinRound);
  thin.SetStartCap(LineCapRound);
  thin.SetEndCap(LineCapRound);
  SolidBrush fill{Color(s.fill_colour)};
  for (int i = 0; i < 6; ++i) {
    const Point ring[] = {{8 + i * 9, 6}, {14 + i * 9, 7}, {16 + i * 9, 13}, {12 + i * 9, 18}, {7 + i * 9, 14}};
    g.FillPolygon(&fill, ring, 5);
    g.DrawPolygon(&thin, ring, 5);
  }
  Pen thick(Color(s.pen_colour), s.pen_width);
  const PointF poly[] = {{10, 30}, {s.corner_x, 26.5f}, {50, 55}, {20.25f, 50}};
  g.DrawPolygon(&thick, poly, 4);
  Pen dashed(Color(0x90C02020), 2.5f);
  dashed.SetDashStyle(DashStyleDash);
  g.DrawLine(&dashed, 4.0f, 60.0f, 90.0f, 34.0f);
  SolidBrush translucent{Color(0x6020A0A0)};
  g.FillEllipse(&translucent, 55.5f, 20.0f, 30.0f, 22.0f);
  // A shape running off the target, and one cut by the graphics' clip.
  g.FillEllipse(&fill, 80.0f, 50.0f, 30.0f, 30.0f);
  g.SetClip(RectF(0, 0, 40, 40));
  g.DrawEllipse(&thick, 25.0f, 25.0f, 30.0f, 20.0f);
  g.ResetClip();
}

// One kind of target: a 32-bit DC, a 24-bit DIB (drawn through a copy of
// each shape's area, not remembered), a straight-alpha bitmap (its kept
// premultiplied copy) and a premultiplied bitmap (drawn in place).
struct Target {
  const char* name;
  int kind;  // 0 DC 32, 1 DIB 24, 2 ARGB bitmap, 3 PARGB bitmap
};

class Canvas {
 public:
  explicit Canvas(int kind) : kind_(kind) {
    if (kind <= 1) {
      dc_ = CreateCompatibleDC(nullptr);
      if (kind == 0) {
        bmp_ = CreateCompatibleBitmap(dc_, W, H);
      } else {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = W;
        bi.bmiHeader.biHeight = H;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
      }
      old_ = SelectObject(dc_, bmp_);
    } else {
      image_ = std::make_unique<Bitmap>(W, H, kind == 2 ? PixelFormat32bppARGB : PixelFormat32bppPARGB);
    }
  }
  ~Canvas() {
    if (dc_) {
      SelectObject(dc_, old_);
      DeleteObject(bmp_);
      DeleteDC(dc_);
    }
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The scene over its background, in one Graphics as a window paint is.
  std::vector<std::uint32_t> paint(const Scene& s) {
    if (dc_) {
      platform::Surface* surface = platform::bitmap_surface(bmp_);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) surface->set(x, y, noise(s.noise_seed, x, y));
      Graphics g(dc_);
      draw(g, s);
    } else {
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) image_->SetPixel(x, y, Color(0xFF000000 | noise(s.noise_seed, x, y)));
      Graphics g(image_.get());
      draw(g, s);
    }
    std::vector<std::uint32_t> px;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (dc_) {
          px.push_back(platform::bitmap_surface(bmp_)->get(x, y));
        } else {
          Color c;
          image_->GetPixel(x, y, &c);
          px.push_back(c.GetValue());
        }
      }
    return px;
  }
  bool remembered() const { return kind_ != 1; }

 private:
  int kind_;
  HDC dc_ = nullptr;
  HBITMAP bmp_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::unique_ptr<Bitmap> image_;
};

const Target kTargets[] = {{"DC 32 bits", 0}, {"DIB 24 bits", 1}, {"ARGB bitmap", 2}, {"PARGB bitmap", 3}};

// The scene painted with nothing remembered.
std::vector<std::uint32_t> fresh(Canvas& c, const Scene& s) {
  detail::forget_paints();
  return c.paint(s);
}

}  // namespace

TEST(Repaints, RepaintIsPixelForPixelAFreshPaint) {
  for (const Target& t : kTargets)
    for (bool antialias : {true, false}) {
      SCOPED_TRACE(std::string(t.name) + (antialias ? ", antialiased" : ", aliased"));
      Canvas c(t.kind);
      Scene s;
      s.antialias = antialias;
      const std::vector<std::uint32_t> first = fresh(c, s);
      const std::size_t before = detail::replayed_paints();
      const std::vector<std::uint32_t> again = c.paint(s);
      const std::size_t replayed = detail::replayed_paints() - before;
      EXPECT_EQ(again, first);
      if (c.remembered()) {
        // Every shape but the clipped ellipse: 6 fills, 6 outlines, the
        // polygon, the dashed line and three ellipses.
        EXPECT_EQ(replayed, 16u);
      } else {
        EXPECT_EQ(replayed, 0u);
      }
    }
}

TEST(Repaints, AChangeOfPenBrushPathPlacementOrBackgroundPaintsAnew) {
  const std::pair<const char*, std::function<void(Scene&)>> changes[] = {
      {"pen colour", [](Scene& s) { s.pen_colour = 0xFFC02040; }},
      {"pen width", [](Scene& s) { s.pen_width = 4.5f; }},
      {"a vertex moved a quarter pixel", [](Scene& s) { s.corner_x += 0.25f; }},
      {"world moved half a pixel", [](Scene& s) { s.shift = 0.5f; }},
      {"fill colour", [](Scene& s) { s.fill_colour = 0xC02080E0; }},
      {"background under the shapes", [](Scene& s) { s.noise_seed = 8; }},
  };
  for (const Target& t : kTargets) {
    if (t.kind == 1) continue;  // nothing remembered there
    for (const auto& [what, change] : changes) {
      SCOPED_TRACE(std::string(t.name) + ": " + what);
      Canvas c(t.kind);
      Scene s;
      const std::vector<std::uint32_t> base = fresh(c, s);
      c.paint(s);  // every shape remembered and written back
      Scene changed = s;
      change(changed);
      const std::vector<std::uint32_t> repainted = c.paint(changed);
      EXPECT_NE(repainted, base);
      EXPECT_EQ(repainted, fresh(c, changed));
    }
  }
}
