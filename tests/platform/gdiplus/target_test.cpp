// Targets and clipping: the same drawing on memory DCs of 32, 24 and 8 bits
// and on a Bitmap; the DC's clip region and logical origin; dirty marking;
// printer page units; the graphics' own clip, its state stack and queries.

#include "gdiplus_fixture.h"

#include <thread>  // bands painted at once
#include <tuple>   // table rows
#include <cmath>   // cos, sin
#include <vector>  // DIB headers

#include "platform/base/surface.h"
#include "platform/gdi/gdi_internal.h"  // create_surface_dc: a printer-like DC
#include "platform/gdiplus/gdiplus_p.h"   // the bands' table of shared fills

using namespace gp_test;

namespace {

// A memory DC over a bitmap: 32 bpp compatible, 24 bpp bottom-up DIB, or
// 8 bpp top-down DIB with a grey palette; white.
struct DcCanvas {
  HDC dc = nullptr;
  HBITMAP bmp = nullptr;
  HGDIOBJ old = nullptr;
  platform::Surface* s = nullptr;
  DcCanvas(int w, int h, int bpp = 32) {
    dc = CreateCompatibleDC(nullptr);
    if (bpp == 32) {
      bmp = CreateCompatibleBitmap(dc, w, h);
    } else {
      std::vector<std::uint8_t> mem(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
      auto* bi = reinterpret_cast<BITMAPINFO*>(mem.data());
      bi->bmiHeader = BITMAPINFOHEADER{};
      bi->bmiHeader.biWidth = w;
      bi->bmiHeader.biHeight = bpp == 24 ? h : -h;
      bi->bmiHeader.biBitCount = WORD(bpp);
      for (int i = 0; i < 256; ++i) bi->bmiColors[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
      void* bits = nullptr;
      bmp = CreateDIBSection(dc, bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    }
    old = SelectObject(dc, bmp);
    s = platform::bitmap_surface(bmp);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->set(x, y, 0xFFFFFF);
  }
  ~DcCanvas() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  std::uint32_t px(int x, int y) const { return s->get(x, y); }  // 0x00RRGGBB
};

// A grey scene with antialiased edges, text and a dashed stroke.
void scene(Graphics& g) {
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  SolidBrush dark{Color(0xFF202020)};
  g.FillEllipse(&dark, 4.0f, 3.0f, 30.0f, 20.0f);
  Pen p(Color(0xFF808080), 3);
  p.SetDashStyle(DashStyleDash);
  g.DrawLine(&p, 2.0f, 28.0f, 46.0f, 24.0f);
  FontFamily arial("Arial");
  Font f(&arial, 12, FontStyleRegular, UnitPixel);
  SolidBrush black{Color(kBlack)};
  g.DrawString("Ab", -1, &f, PointF(26, 2), &black);
}

}  // namespace

TEST(Targets, SameDrawingOnEveryKindOfTarget) {
  constexpr int W = 48, H = 32;
  DcCanvas c32(W, H, 32), c24(W, H, 24), c8(W, H, 8);
  for (DcCanvas* c : {&c32, &c24, &c8}) {
    Graphics g(c->dc);
    scene(g);
  }
  auto bmp = canvas(W, H);
  {
    Graphics g(bmp.get());
    scene(g);
  }
  int inked = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const std::uint32_t ref = c32.px(x, y);
      inked += ref != 0xFFFFFF;
      ASSERT_EQ(c24.px(x, y), ref) << x << "," << y;
      ASSERT_EQ(c8.px(x, y), ref) << x << "," << y;  // greys are all in the palette
      ASSERT_EQ(at(*bmp, x, y), 0xFF000000 | ref) << x << "," << y;
      ASSERT_EQ(c32.s->row32(y)[x] >> 24, 0u);  // surface padding bytes stay 0
    }
  EXPECT_GT(inked, 100);
}

// cairo leaves its alpha in the padding byte of every pixel a fill draws;
// each call clears it over the fill's area, row by row, in steps of several
// pixels and the row's last few one by one: every run length from one
// pixel to past the widest step, at whole and half pixels.
TEST(Targets, PaddingBytesStayZeroForEveryRunLength) {
  constexpr int W = 48, H = 90;
  DcCanvas c(W, H, 32);
  {
    Graphics g(c.dc);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    SolidBrush b{Color(0xFF4080C0)};
    for (int n = 1; n <= 40; ++n) {
      const REAL x = REAL(n % 3), y = REAL(2 * n) + (n % 2 ? 0.5f : 0.0f);
      g.FillRectangle(&b, x, y, REAL(n), 1.5f);
    }
  }
  int inked = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      inked += c.px(x, y) != 0xFFFFFF;
      ASSERT_EQ(c.s->row32(y)[x] >> 24, 0u) << x << "," << y;
    }
  EXPECT_GT(inked, 40 * 41 / 2);
}

TEST(Targets, DcClipOriginAndDirtyArea) {
  DcCanvas c(40, 30);
  c.s->dirty = RECT{0, 0, 0, 0};
  IntersectClipRect(c.dc, 5, 5, 15, 12);
  SetViewportOrgEx(c.dc, 3, 2, nullptr);  // logical (0, 0) at device (3, 2)
  {
    Graphics g(c.dc);
    SolidBrush red{Color(kRed)};
    g.FillRectangle(&red, 0.0f, 0.0f, 100.0f, 100.0f);
    g.FillRectangle(&red, -3.0f, -2.0f, 1.0f, 1.0f);  // device (0, 0): outside the clip
  }
  int painted = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= 5 && x < 15 && y >= 5 && y < 12;
      painted += c.px(x, y) == 0xFF0000;
      EXPECT_EQ(c.px(x, y) == 0xFF0000, inside) << x << "," << y;
    }
  EXPECT_EQ(painted, 70);
  EXPECT_LE(c.s->dirty.left, 5);
  EXPECT_GE(c.s->dirty.right, 15);
  EXPECT_LT(c.s->dirty.left, c.s->dirty.right);

  SelectClipRgn(c.dc, nullptr);
  Graphics g(c.dc);
  SolidBrush blue{Color(kBlue)};
  g.FillRectangle(&blue, 0.0f, 0.0f, 2.0f, 2.0f);
  EXPECT_EQ(c.px(3, 2), 0x0000FFu);
  EXPECT_EQ(c.px(4, 3), 0x0000FFu);
  EXPECT_EQ(c.px(2, 2), 0xFFFFFFu);
}

TEST(Targets, PrinterPageUnitIsAHundredthOfAnInch) {
  platform::Surface page(700, 40);
  platform::DeviceMetrics m;
  m.technology = DT_RASPRINTER;
  m.logpixels_x = m.logpixels_y = 600;
  m.width = 700;
  m.height = 40;
  HDC dc = platform::create_surface_dc(&page, m);
  {
    Graphics g(dc);
    EXPECT_EQ(g.GetDpiX(), 600);
    EXPECT_EQ(g.GetPageUnit(), UnitDisplay);
    Pen p(Color(kBlack), 0.5f);  // half a hundredth: 3 printer pixels
    g.DrawLine(&p, 0.0f, 3.0f, 100.0f, 3.0f);  // one inch
  }
  int x1 = 0, rows = 0;
  for (int x = 0; x < 700; ++x)
    if (page.get(x, 18) != 0xFFFFFF) x1 = x + 1;
  for (int y = 0; y < 40; ++y) rows += page.get(300, y) != 0xFFFFFF;
  EXPECT_EQ(x1, 600);
  EXPECT_EQ(rows, 3);
  DeleteDC(dc);
}

TEST(Targets, GraphicsClipIsDevicePixelsAndSavedWithTheState) {
  auto b = canvas(40, 40);
  Graphics g(b.get());
  SolidBrush red{Color(kRed)};
  g.TranslateTransform(10, 10);
  g.SetClip(RectF(0, 0, 10, 10));  // device (10, 10)-(20, 20)
  g.ExcludeClip(RectF(0, 0, 5, 5));
  const GraphicsState saved = g.Save();
  g.ResetTransform();  // the clip stays where it was set
  g.IntersectClip(RectF(0, 0, 18, 40));
  EXPECT_TRUE(g.IsVisible(17, 17));
  EXPECT_FALSE(g.IsVisible(19, 17));
  EXPECT_FALSE(g.IsVisible(12, 12));
  g.Restore(saved);
  Matrix m;
  g.GetTransform(&m);
  EXPECT_EQ(m.OffsetX(), 10);
  RectF bounds;
  g.GetClipBounds(&bounds);
  EXPECT_EQ(bounds.X, 0);  // world coordinates again
  EXPECT_EQ(bounds.Width, 10);
  g.ResetTransform();
  g.FillRectangle(&red, 0.0f, 0.0f, 40.0f, 40.0f);
  EXPECT_EQ(count(*b, kRed), 100 - 25);
  EXPECT_EQ(at(*b, 19, 19), kRed);
  EXPECT_EQ(at(*b, 12, 12), kWhite);

  // A path clip takes whole pixels whose centres are inside; Clear keeps to it.
  auto c = canvas(20, 20);
  Graphics h(c.get());
  GraphicsPath tri;
  const PointF pts[] = {{0, 0}, {20, 0}, {0, 20}};
  tri.AddPolygon(pts, 3);
  h.SetClip(&tri);
  h.Clear(Color(kBlue));
  EXPECT_EQ(at(*c, 0, 0), kBlue);
  EXPECT_EQ(at(*c, 19, 19), kWhite);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const ARGB v = at(*c, x, y);
      EXPECT_TRUE(v == kBlue || v == kWhite) << x << "," << y;  // no antialiased clip edge
    }
  h.ResetClip();
  EXPECT_FALSE(h.IsClipEmpty());
  h.SetClip(RectF(50, 50, 5, 5));
  EXPECT_TRUE(h.IsVisibleClipEmpty());
}

TEST(Targets, CompositingModesAndAlphaOnBitmaps) {
  auto b = canvas(4, 1);
  Graphics g(b.get());
  SolidBrush half{Color(128, 0, 0, 255)};
  g.FillRectangle(&half, 0.0f, 0.0f, 2.0f, 1.0f);  // blended over white
  g.SetCompositingMode(CompositingModeSourceCopy);
  g.FillRectangle(&half, 2.0f, 0.0f, 2.0f, 1.0f);  // replaces the pixel, alpha included
  EXPECT_LE(channel_diff(at(*b, 0, 0), 0xFF7F7FFF), 1);
  EXPECT_LE(channel_diff(at(*b, 2, 0), 0x800000FF), 1);
}

TEST(Targets, UnusableTargetsFailCleanly) {
  Graphics bad(static_cast<HDC>(nullptr));
  EXPECT_EQ(bad.GetLastStatus(), InvalidParameter);
  SolidBrush red{Color(kRed)};
  EXPECT_NE(bad.FillRectangle(&red, 0.0f, 0.0f, 5.0f, 5.0f), Ok);
  Bitmap empty(0, 0);
  Graphics none(&empty);
  EXPECT_NE(none.GetLastStatus(), Ok);
  EXPECT_NE(none.Clear(Color(kRed)), Ok);

  // A DC whose bitmap is swapped between calls: each call uses the current one.
  DcCanvas c(10, 10);
  Graphics g(c.dc);
  HBITMAP other = CreateCompatibleBitmap(c.dc, 5, 5);
  HGDIOBJ prev = SelectObject(c.dc, other);
  g.FillRectangle(&red, 0.0f, 0.0f, 10.0f, 10.0f);
  EXPECT_EQ(platform::bitmap_surface(other)->get(4, 4), 0xFF0000u);
  SelectObject(c.dc, prev);
  EXPECT_EQ(c.px(4, 4), 0xFFFFFFu);
  DeleteObject(other);
}

// A straight-alpha bitmap is drawn through one premultiplied copy kept for
// the graphics' life: every other use of the bitmap sees the drawing at
// once, what it writes is seen by the next drawing, pixels no drawing
// touched keep their exact straight values, and a second graphics on the
// same bitmap takes over from the first.
TEST(Targets, BitmapsDrawnThroughTheKeptCopyStayCoherent) {
  Bitmap b(8, 4, PixelFormat32bppARGB);
  Color faint(10, 200, 100, 50);  // premultiplying would round its channels
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) b.SetPixel(x, y, faint);
  auto g = std::make_unique<Graphics>(&b);
  SolidBrush red{Color(kRed)}, blue{Color(0xFF0000FF)};
  g->FillRectangle(&red, 0.0f, 0.0f, 2.0f, 2.0f);
  Color c;
  b.GetPixel(0, 0, &c);
  EXPECT_EQ(c.GetValue(), kRed) << "read while the graphics lives";
  b.SetPixel(1, 1, Color(0xFF00FF00));
  g->FillRectangle(&blue, 4.0f, 0.0f, 2.0f, 2.0f);
  b.GetPixel(1, 1, &c);
  EXPECT_EQ(c.GetValue(), 0xFF00FF00u) << "a write between drawings is kept";
  b.GetPixel(7, 3, &c);
  EXPECT_EQ(c.GetValue(), faint.GetValue()) << "untouched pixels keep their straight value";

  Graphics second(&b);
  second.FillRectangle(&red, 6.0f, 2.0f, 2.0f, 2.0f);
  g->FillRectangle(&blue, 0.0f, 2.0f, 2.0f, 2.0f);  // the first one again, after the second
  g.reset();
  for (auto [x, y, want] : {std::tuple{4, 0, 0xFF0000FFu}, {6, 2, kRed}, {0, 2, 0xFF0000FFu}, {2, 0, faint.GetValue()}}) {
    b.GetPixel(x, y, &c);
    EXPECT_EQ(c.GetValue(), want) << x << "," << y;
  }
}

// The context kept over a target carries nothing from one call to the next:
// after a call with a region clip, a path clip (inset pen), a gradient
// source, antialiasing off or another compositing mode, the next shape
// paints the very pixels it paints on a graphics that drew nothing before.
TEST(Targets, EachCallLeavesTheKeptContextAsItFoundIt) {
  constexpr int W = 40, H = 30;
  SolidBrush half{Color(160, 20, 120, 220)};
  auto second = [&](Graphics& g) {
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    const PointF tri[] = {{2.5f, 27.0f}, {37.0f, 3.5f}, {30.0f, 28.0f}};
    g.FillPolygon(&half, tri, 3);
    Pen p(Color(0xFF802000), 2.5f);
    g.DrawLine(&p, 1.0f, 2.0f, 38.0f, 20.0f);
  };
  using First = void (*)(Graphics&);
  const std::vector<std::pair<const char*, First>> firsts = {
      {"region clip",
       [](Graphics& g) {
         g.SetClip(RectF(0, 0, 6, 6));
         g.SetClip(RectF(20, 20, 6, 6), CombineModeUnion);
         SolidBrush b{Color(kBlack)};
         g.FillRectangle(&b, 0.0f, 0.0f, 40.0f, 30.0f);
         g.ResetClip();
       }},
      {"inset pen",
       [](Graphics& g) {
         Pen p(Color(kBlack), 4);
         p.SetAlignment(PenAlignmentInset);
         g.DrawRectangle(&p, 3.0f, 3.0f, 8.0f, 8.0f);
       }},
      {"path gradient",
       [](Graphics& g) {
         const PointF pts[] = {{0, 0}, {12, 0}, {12, 12}, {0, 12}};
         PathGradientBrush pg(pts, 4);
         pg.SetCenterColor(Color(kRed));
         g.FillRectangle(&pg, 0.0f, 0.0f, 12.0f, 12.0f);
       }},
      {"no antialiasing, source copy",
       [](Graphics& g) {
         g.SetSmoothingMode(SmoothingModeNone);
         g.SetCompositingMode(CompositingModeSourceCopy);
         SolidBrush b{Color(90, 0, 0, 0)};
         g.FillEllipse(&b, 1.0f, 1.0f, 9.0f, 7.0f);
         g.SetCompositingMode(CompositingModeSourceOver);
       }},
  };
  for (const auto& [name, first] : firsts) {
    // Kept copy (straight-alpha bitmap) and kept surface (32-bit DC).
    auto kept = canvas(W, H), fresh = canvas(W, H);
    DcCanvas dc_kept(W, H), dc_fresh(W, H);
    {
      Graphics g(kept.get()), d(dc_kept.dc);
      first(g), second(g);
      first(d), second(d);
    }
    {
      Graphics g1(fresh.get()), d1(dc_fresh.dc);
      first(g1), first(d1);
    }
    {
      Graphics g2(fresh.get()), d2(dc_fresh.dc);
      second(g2), second(d2);
    }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        ASSERT_EQ(at(*kept, x, y), at(*fresh, x, y)) << name << " bitmap " << x << "," << y;
        ASSERT_EQ(dc_kept.px(x, y), dc_fresh.px(x, y)) << name << " DC " << x << "," << y;
      }
  }
}

// A Graphics told which rows its caller keeps draws plain-coloured fills
// over those rows (and a margin) only, and there gives the pixels of a
// fill of every row; a gradient, whose pattern is placed from the extent
// it draws over, is still drawn whole.
TEST(Targets, KeptRowsGiveTheWholeFillsPixelsThereAndLeaveFarRowsAlone) {
  constexpr int kW = 90, kH = 90, kHaut = 37, kBas = 58;
  auto dessiner = [](Graphics& g) {
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    SolidBrush plein{Color(0xC0306090)};
    g.FillEllipse(&plein, 6.3f, 4.6f, 70.0f, 80.2f);
    Pen p(Color(0xA0902010), 2.6f);
    g.DrawEllipse(&p, 11.2f, 9.7f, 55.0f, 71.0f);
    // Polygons, whose points beyond the kept rows are left out: a star of
    // many points and the outline of a staircase (edges along the axes
    // only, which cairo fills another way), both crossing the kept rows.
    std::vector<PointF> etoile;
    for (int i = 0; i < 48; ++i) {
      const double a = i * M_PI / 24, r = i % 2 ? 20.3 : 41.7;
      etoile.push_back(PointF(REAL(45.2 + r * std::cos(a)), REAL(46.9 + r * std::sin(a))));
    }
    SolidBrush vert{Color(0xD020A040)};
    g.FillPolygon(&vert, etoile.data(), INT(etoile.size()));
    const PointF escalier[] = {{8.5f, 12.25f}, {20.5f, 12.25f}, {20.5f, 30.75f}, {33.5f, 30.75f}, {33.5f, 47.5f},
                               {46.5f, 47.5f}, {46.5f, 66.25f}, {60.5f, 66.25f}, {60.5f, 85.5f}, {8.5f, 85.5f}};
    Pen trait(Color(0xFF102030), 3.3f);
    g.DrawPolygon(&trait, escalier, 10);
    LinearGradientBrush degrade(PointF(0, 0), PointF(90, 0), Color(0xFFFF0000), Color(0xFF0000FF));
    g.FillRectangle(&degrade, 74.5f, 30.5f, 13.0f, 40.0f);
  };
  DcCanvas tout(kW, kH), bande(kW, kH);
  {
    Graphics g(tout.dc);
    dessiner(g);
  }
  {
    Graphics g(bande.dc);
    g.SetKeptRows(kHaut, kBas);
    dessiner(g);
  }
  int blancs_au_loin = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (y >= kHaut && y < kBas) ASSERT_EQ(bande.px(x, y), tout.px(x, y)) << x << ", " << y;
      // The gradient (opaque) is drawn whole; away from it and from the
      // kept rows, the plain fills left the canvas white.
      if (y >= 31 && y <= 69 && x >= 75 && x <= 86) ASSERT_EQ(bande.px(x, y), tout.px(x, y)) << x << ", " << y;
      if (y < kHaut - 4 || y >= kBas + 4) {
        if (y < 29 || y > 72) ASSERT_EQ(bande.px(x, y), 0xFFFFFFu) << x << ", " << y;
        blancs_au_loin += tout.px(x, y) != 0xFFFFFFu;
      }
    }
  EXPECT_GT(blancs_au_loin, 500);  // the whole fill did paint there
}

// Bands painted at once, each on a surface of its own and keeping its
// rows, that share the fills crossing their edges: each such fill is
// worked out by one band and blended by the others, and the rows put
// together are the one-band picture byte for byte. The scene mixes what
// is shared (plain opaque fills and strokes: discs, rings, a dashed and a
// mitred rectangle whose outline runs along the axes, a polygon of many
// points) with what is not (see-through colours, a gradient, a fill of
// the alternate rule) in one stacking order, bands of one row and bands
// that nothing starts in included; every band draws the whole scene.
TEST(Targets, BandsSharingTheirCrossingFillsGiveTheOneBandPixels) {
  constexpr int kW = 220, kH = 170;
  auto dessiner = [](Graphics& g) {
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    std::uint32_t graine = 11;
    auto alea = [&graine](float etendue) {
      graine = graine * 1103515245u + 12345u;
      return float((graine >> 8) & 0xFFFF) / 65536.0f * etendue;
    };
    for (int i = 0; i < 70; ++i) {
      const float x = alea(kW - 30) - 5, y = alea(kH - 30) - 5, l = 8 + alea(45), h = 8 + alea(45);
      const ARGB couleur = 0xFF000000u | (std::uint32_t(alea(1.0f) * 0xFFFFFF) & 0xFFFFFF);
      const ARGB trait = (i % 7 == 3 ? 0x90000000u : 0xFF000000u) | (std::uint32_t(alea(1.0f) * 0xFFFFFF) & 0xFFFFFF);
      SolidBrush fond{Color(i % 5 == 4 ? (couleur & 0x00FFFFFFu) | 0xA0000000u : couleur)};
      Pen pen(Color(trait), 0.8f + float(i % 4));
      switch (i % 4) {
        case 0:
          g.FillEllipse(&fond, x, y, l, h);
          g.DrawEllipse(&pen, x, y, l, h);
          break;
        case 1:
          g.FillRectangle(&fond, x, y, l, h);
          if (i % 8 == 1) pen.SetDashStyle(DashStyleDash);
          g.DrawRectangle(&pen, x, y, l, h);
          break;
        case 2: {
          std::vector<PointF> etoile;
          for (int k = 0; k < 30; ++k) {
            const double a = k * M_PI / 15, r = (k % 2 ? 0.25 : 0.5) * l;
            etoile.push_back(PointF(REAL(x + l / 2 + r * std::cos(a)), REAL(y + h / 2 + r * std::sin(a))));
          }
          GraphicsPath chemin(i % 8 == 6 ? FillModeAlternate : FillModeWinding);
          chemin.AddPolygon(etoile.data(), INT(etoile.size()));
          g.FillPath(&fond, &chemin);
          g.DrawPath(&pen, &chemin);
          break;
        }
        default: {
          LinearGradientBrush degrade(PointF(x, y), PointF(x + l, y + h), Color(0xFFFF0000), Color(0xFF0000FF));
          g.FillEllipse(i % 8 == 3 ? static_cast<Brush*>(&degrade) : static_cast<Brush*>(&fond), x, y, h, l);
          break;
        }
      }
    }
  };
  DcCanvas tout(kW, kH);
  {
    Graphics g(tout.dc);
    dessiner(g);
  }
  for (const std::vector<INT>& bornes : std::vector<std::vector<INT>>{{0, 23, 50, 51, 90, 118, 119, kH},
                                                                      {0, 40, 85, 130, kH},
                                                                      {0, 0, 60, 60, kH}}) {
    // At once, the bands meeting fills that others are making; then one
    // after the other, every crossing fill made by the first band it
    // reaches and blended from the table by the others.
    for (const bool a_la_suite : {false, true}) {
      const std::size_t n = bornes.size() - 1;
      SharedFills partages(bornes);
      std::vector<std::unique_ptr<DcCanvas>> bandes;
      for (std::size_t i = 0; i < n; ++i) bandes.push_back(std::make_unique<DcCanvas>(kW, kH));
      std::vector<std::thread> fils;
      for (std::size_t i = 0; i < n; ++i) {
        fils.emplace_back([&, i] {
          Graphics g(bandes[i]->dc);
          g.SetKeptRows(bornes[i], bornes[i + 1]);
          g.SetSharedFills(&partages);
          dessiner(g);
        });
        if (a_la_suite) fils.back().join();
      }
      for (std::thread& f : fils)
        if (f.joinable()) f.join();
      for (std::size_t i = 0; i < n; ++i)
        for (int y = bornes[i]; y < bornes[i + 1]; ++y)
          for (int x = 0; x < kW; ++x)
            ASSERT_EQ(bandes[i]->px(x, y), tout.px(x, y))
                << "band " << i << " at " << x << ", " << y << (a_la_suite ? ", one after the other" : "");
      if (a_la_suite) {
        EXPECT_GT(partages.Made(), 10u);
        EXPECT_GT(partages.Reused(), 10u);
      }
    }
  }
}

// The table's count of the bands a shared fill waits for: a band looking
// it up while it is made fills its own rows itself and no longer counts; a
// band done with it that meets the same fill again (the same path drawn
// twice) fills it itself, so that it cannot empty it under a band still
// to blend it.
TEST(Targets, ASharedFillCountsEachBandOnceWhetherItBlendsOrFillsItsOwnRows) {
  using What = detail::SharedLook::What;
  SharedFills partages({0, 10, 20, 30});
  detail::SharedFillsData& table = detail::Access::shared(partages);
  detail::CoverageA8 couverture;
  couverture.box = RECT{0, 5, 4, 25};
  couverture.stride = 4;
  couverture.levels.assign(4 * 20, 0xFF);
  {
    detail::SharedLook a = detail::shared_find(table, "k", 0, 10);
    ASSERT_EQ(a.what(), What::make);
    EXPECT_EQ(detail::shared_find(table, "k", 10, 20).what(), What::own);
    a.made(std::move(couverture));
    ASSERT_EQ(a.what(), What::use);
    detail::SharedLook c = detail::shared_find(table, "k", 20, 30);
    ASSERT_EQ(c.what(), What::use);
    a.used(0, 10);
    EXPECT_EQ(detail::shared_find(table, "k", 0, 10).what(), What::own);
    EXPECT_EQ(detail::shared_find(table, "k", 10, 20).what(), What::own);
    ASSERT_NE(c.coverage(), nullptr);
    EXPECT_EQ(c.coverage()->levels.size(), 80u);
    EXPECT_EQ(c.coverage()->levels[79], 0xFF);
    c.used(20, 30);
  }
  EXPECT_EQ(detail::shared_find(table, "k", 20, 30).what(), What::own);
  EXPECT_EQ(partages.Made(), 1u);
  EXPECT_EQ(partages.Reused(), 1u);
}

// Thin plain strokes (a round-joined pen from its own scan, a bevelled one
// by cairo's stroker over its whole box) and see-through fills (their own
// scan of the band's rows) crossing the bands' edges: round and bevelled
// joins, flat, round and square caps, hairlines widened to a pixel and
// 3-pixel pens whose caps reach past the rows next to the edge, opaque and
// see-through, a turned map among them; fills of ellipses, curves and
// polygons, both fill rules, many of whose edges start on one row (the
// order a band meets them in, and so the order their shares are summed,
// must be one band's); the rows put together are the one-band picture byte
// for byte, bands of one row included.
TEST(Targets, BandsOfThinStrokesAndSeeThroughFillsGiveTheOneBandPixels) {
  constexpr int kW = 200, kH = 150;
  auto dessiner = [](Graphics& g) {
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    std::uint32_t graine = 5;
    auto alea = [&graine](float etendue) {
      graine = graine * 1103515245u + 12345u;
      return float((graine >> 8) & 0xFFFF) / 65536.0f * etendue;
    };
    for (int i = 0; i < 60; ++i) {
      const float x = 5 + alea(kW - 50), y = 5 + alea(kH - 50), l = 4 + alea(40), h = 4 + alea(40);
      SolidBrush fond(Color((0x30u + std::uint32_t(alea(190.0f))) << 24 | (std::uint32_t(alea(1.0f) * 0xFFFFFF) & 0xFFFFFF)));
      switch (i % 4) {
        case 0: g.FillEllipse(&fond, x + 0.3f, y + 0.7f, l, h); break;
        case 1: {
          // Its vertices on whole rows, several on one: edges starting alike.
          const float yy = std::floor(y);
          const PointF p[] = {{x, yy},         {x + l, yy},         {x + l / 2, yy + 20},
                              {x + l, yy + 40}, {x + l / 3, yy + 20}, {x, yy + 40}};
          g.FillPolygon(&fond, p, 6, i % 8 == 1 ? FillModeWinding : FillModeAlternate);
          break;
        }
        case 2: {
          GraphicsPath chemin(i % 8 == 2 ? FillModeWinding : FillModeAlternate);
          const PointF c[] = {{x, y}, {x + l, y - h / 2}, {x + l, y + h}, {x + l / 2, y + h},
                              {x, y + h / 2}, {x + l * 1.2f, y + h / 3}, {x, y}};
          chemin.AddBeziers(c, 7);
          chemin.CloseFigure();
          g.FillPath(&fond, &chemin);
          break;
        }
        default: {
          // A star crossing itself: the fill rules part there.
          const PointF p[] = {{x, y + h}, {x + l / 2, y}, {x + l, y + h}, {x, y + h / 3}, {x + l, y + h / 3}};
          g.FillPolygon(&fond, p, 5, i % 8 == 3 ? FillModeWinding : FillModeAlternate);
        }
      }
    }
    const LineCap bouts[] = {LineCapFlat, LineCapRound, LineCapSquare};
    for (int i = 0; i < 90; ++i) {
      const float x = 10 + alea(kW - 60), y = 10 + alea(kH - 60), l = 3 + alea(40), h = 3 + alea(40);
      const ARGB trait = (i % 3 == 2 ? 0x90000000u : 0xFF000000u) | (std::uint32_t(alea(1.0f) * 0xFFFFFF) & 0xFFFFFF);
      Pen pen(Color(trait), i % 5 == 0 ? 0.4f : 1 + float(i % 5) / 2);
      pen.SetLineJoin(i % 2 ? LineJoinRound : LineJoinBevel);
      pen.SetLineCap(bouts[i % 3], bouts[i % 3], DashCapFlat);
      if (i % 9 == 4) {
        g.TranslateTransform(x, y);
        g.RotateTransform(30);
        g.TranslateTransform(-x, -y);
      }
      switch (i % 3) {
        case 0: g.DrawEllipse(&pen, x, y, l, h); break;
        case 1: g.DrawLine(&pen, x, y, x + l, y + h - 20); break;
        default: {
          const PointF p[] = {{x, y}, {x + l, y + 1}, {x + l / 2, y + h}, {x + 1, y + h / 3}};
          g.DrawLines(&pen, p, 4);
        }
      }
      g.ResetTransform();
    }
    // Flat ends lying along a band's edge, and a square cap's corner
    // reaching two rows past one.
    Pen trois(Color(0xFF102030u), 3);
    trois.SetLineJoin(LineJoinRound);
    trois.SetLineCap(LineCapSquare, LineCapSquare, DashCapFlat);
    g.DrawLine(&trois, 20.0f, 61.5f, 120.0f, 61.5f);
    g.DrawLine(&trois, 130.0f, 40.0f, 140.0f, 58.0f);
  };
  DcCanvas tout(kW, kH);
  {
    Graphics g(tout.dc);
    dessiner(g);
  }
  for (const std::vector<INT>& bornes :
       std::vector<std::vector<INT>>{{0, 23, 50, 51, 60, 63, 90, 118, 119, kH}, {0, 1, 2, 3, 40, 41, 75, kH}}) {
    const std::size_t n = bornes.size() - 1;
    SharedFills partages(bornes);
    for (std::size_t i = 0; i < n; ++i) {
      DcCanvas bande(kW, kH);
      {
        Graphics g(bande.dc);
        g.SetKeptRows(bornes[i], bornes[i + 1]);
        g.SetSharedFills(&partages);
        dessiner(g);
      }
      for (int y = bornes[i]; y < bornes[i + 1]; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(bande.px(x, y), tout.px(x, y)) << "band " << i << " at " << x << ", " << y;
    }
  }
}
