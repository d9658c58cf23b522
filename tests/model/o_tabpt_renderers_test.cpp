// The three renderers of point arrays checked against each other: the same
// small scenes painted by the GDI renderer (affiche_poly), the GDI+ renderer
// (affiche_rozo) and the own renderer (Methode_Zorid on the foundation's
// rasteriser) agree within stated tolerances. Text, which only GDI and GDI+
// draw, is checked between those two.
//
// The renderers place edges by different rules (GDI lights whole pixels,
// GDI+ antialiases, the own renderer rounds to device pixels), so their
// shapes may disagree on the one-pixel band along every edge, and no more:
// a wrong scale, a shape moved by two pixels, a missing fill or a wrong fill
// rule breaks that band. Colours inside the shapes must be the same.

#include <gtest/gtest.h>

#include <algorithm>  // max, min
#include <cmath>      // hypot
#include <cstdint>
#include <cstdlib>    // abs
#include <memory>
#include <string>
#include <vector>

#include "foundation/u_fast_bitmap_db.h"
#include "model/col_plan_filaire.h"  // vue_filaire
#include "model/index_color.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "model/tforme_tab.h"
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "shell/wmain.h"
#include "support/canvas.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "model/disque_window_base_globals.h"

namespace {

constexpr int kW = 100, kH = 100;
constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kRouge = RGB(220, 30, 30);
// Twips per pixel of the GDI+ and own renderers (the GDI renderer draws in
// the DC's units, pixels here).
constexpr double kEchelle = 15;

struct Point {
  int x, y;
};

// What one renderer painted: 0xRRGGBB per pixel, row by row.
using Image = std::vector<std::uint32_t>;

Image image_of(const platform::Surface& s) {
  Image out;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) out.push_back(s.get(x, y) & 0xFFFFFF);
  return out;
}

int channel_diff(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return d;
}

// Ink: nearer the paint than the white ground (an antialiased edge pixel
// counts when it is more than half covered).
bool ink(std::uint32_t c) { return channel_diff(c, 0xFFFFFF) > 127; }

// How two renderers' pictures differ.
struct Agreement {
  int ink_differs = 0;  // pixels inked by one only
  int inside_worst = 0;  // largest channel difference on pixels inked, with
                         // their 8 neighbours, by both
};

Agreement compare(const Image& a, const Image& b) {
  Agreement r;
  auto inked = [](const Image& i, int x, int y) { return x >= 0 && y >= 0 && x < kW && y < kH && ink(i[y * kW + x]); };
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool ia = inked(a, x, y), ib = inked(b, x, y);
      r.ink_differs += ia != ib;
      bool inside = ia && ib;
      for (int dy = -1; dy <= 1 && inside; ++dy)
        for (int dx = -1; dx <= 1 && inside; ++dx) inside = inked(a, x + dx, y + dy) && inked(b, x + dx, y + dy);
      if (inside) r.inside_worst = std::max(r.inside_worst, channel_diff(a[y * kW + x], b[y * kW + x]));
    }
  return r;
}

int ink_count(const Image& i) { return int(std::count_if(i.begin(), i.end(), ink)); }

// Length of the outline through `pts` in pixels (closed: back to the first).
double length(const std::vector<Point>& pts, bool closed) {
  double l = 0;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i)
    l += std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
  if (closed) l += std::hypot(pts.front().x - pts.back().x, pts.front().y - pts.back().y);
  return l;
}

// A point array of pixel points times `scale` (closed rings repeat the first
// point); nw 0 is an open line, 1 one ring.
std::unique_ptr<o_tabpt> tableau(const std::vector<Point>& pixels, std::int32_t nw, double scale) {
  std::vector<T2DPOINT> pts;
  for (const Point& p : pixels) pts.push_back({std::int32_t(p.x * scale), std::int32_t(p.y * scale)});
  if (nw == 1) pts.push_back(pts.front());
  std::vector<std::int32_t> counts;
  if (nw == 1) counts = {std::int32_t(pts.size())};
  return std::unique_ptr<o_tabpt>(
      o_tabpt::Create_tab(std::int32_t(pts.size()), nw, pts.data(), counts.empty() ? nullptr : counts.data()));
}

// A style with no effect: `colour` for the pen and the fill, the pen
// `width_px` pixels wide at `scale` twips per pixel.
std::unique_ptr<tforme_tab> style(COLORREF colour, int width_px, double scale) {
  auto s = std::make_unique<tforme_tab>(0, 0, std::int32_t(kW * scale), std::int32_t(kH * scale));
  s->Desactiver_tous_les_effets(0);
  s->couleur_pinceau = colour;
  s->brush1.lbColor = colour;
  s->epaisseur = std::int32_t(width_px * scale);
  s->epaisseur_went = s->epaisseur;
  s->epaisseur_seconde = 0;
  s->avec_deuxieme_passage = false;
  s->avec_bordure = false;
  s->avec_remplissage = true;
  s->remplissage = 1;
  s->remplissage_evider = 0;
  s->style_line = 0;
  s->pen_terminated_style = 1;  // round ends, as GDI's pens
  s->mode_tracer = TDM_Ligne;
  s->Normal_extra_style_ligne = TDLN_Normal;
  s->transparent = 255;
  s->transparence_ligne = 255;
  s->transparence_des_corps = false;
  s->with_regular_circle_on_the_rozo = false;
  s->rec_motif_plume.activer = false;
  s->rec_lumiere.activer = 0;
  s->degrader = Trec_degra{};
  s->texture.clear();
  s->col_degra = std::make_unique<T_Col_point_couleur>();
  return s;
}

// ---- the three renderers ------------------------------------------------------------------------

// GDI: the array draws with the DC's pen and brush, as a shape selects them.
Image par_gdi(const std::vector<Point>& pts, std::int32_t nw, COLORREF colour, int width_px) {
  test_support::Toile t(kW, kH);
  HPEN pen = CreatePen(width_px > 0 ? PS_SOLID : PS_NULL, width_px, colour);
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ op = SelectObject(t.dc(), pen), ob = SelectObject(t.dc(), brush);
  auto st = style(colour, width_px, 1);
  tableau(pts, nw, 1)->affiche_poly(t.dc(), st.get());
  SelectObject(t.dc(), op);
  SelectObject(t.dc(), ob);
  DeleteObject(pen);
  DeleteObject(brush);
  return image_of(t.surface());
}

Image par_gdiplus(const std::vector<Point>& pts, std::int32_t nw, tforme_tab& st) {
  test_support::Toile t(kW, kH, {.gdiplus = test_support::ToileOptions::GdiPlus::lisse});
  tableau(pts, nw, kEchelle)->affiche_rozo(t.g(), &st, float(kEchelle), false, 0);
  return image_of(t.surface());
}

Image par_zorid(const std::vector<Point>& pts, std::int32_t nw, tforme_tab& st) {
  TBitmap bmp;
  bmp.SetPixelFormat(pf32bit);
  bmp.SetSize(kW, kH);
  Tdbbitmap db(&bmp);
  db.FillRectangle(0, 0, kW - 1, kH - 1, kBlanc);
  const TRect tout{0, 0, kW - 1, kH - 1};
  tableau(pts, nw, kEchelle)->Methode_Zorid(&db, nullptr, kEchelle, nullptr, &st, false, tout);
  Image out;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const COLORREF c = db.Getpixel(x, y);
      out.push_back((std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
    }
  return out;
}

class Renderers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("renderers");
    platform::use_headless_backend();
  }
  static void TearDownTestSuite() { dirs_.reset(); }
  void SetUp() override {
    rendu_ = rendu_complet;
    rendu_complet = true;
    vue_filaire = false;
    video_inverse = false;
    Anti_alisasing_double = 0;
    origine_zorid = TPoint{0, 0};
  }
  void TearDown() override {
    rendu_complet = rendu_;
    origine_zorid = TPoint{0, 0};
    platform::reset_window_manager();
  }

  // Every pair of the three pictures: shapes agree but for the one-pixel
  // band along `edge` pixels of outline; insides within `levels`.
  static void expect_agree(const Image& gdi, const Image& gdiplus, const Image& zorid, double edge, int levels) {
    const struct {
      const char* name;
      const Image& a;
      const Image& b;
    } pairs[] = {{"GDI / GDI+", gdi, gdiplus}, {"GDI / own", gdi, zorid}, {"GDI+ / own", gdiplus, zorid}};
    for (const auto& p : pairs) {
      const Agreement r = compare(p.a, p.b);
      EXPECT_LE(r.ink_differs, int(edge)) << p.name << ": pixels inked by one renderer only";
      EXPECT_LE(r.inside_worst, levels) << p.name << ": colours inside the shape";
    }
    for (const Image* i : {&gdi, &gdiplus, &zorid}) EXPECT_GT(ink_count(*i), int(2 * edge)) << "a renderer drew little";
  }

 private:
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
  bool rendu_ = false;
};

// ---- scenes -------------------------------------------------------------------------------------

TEST_F(Renderers, FilledPolygonAgrees) {
  // A concave pentagon, filled without an outline.
  const std::vector<Point> pts = {{20, 15}, {80, 25}, {60, 50}, {85, 80}, {12, 70}};
  auto st = style(kRouge, 0, kEchelle);
  expect_agree(par_gdi(pts, 1, kRouge, 0), par_gdiplus(pts, 1, *st), par_zorid(pts, 1, *st), length(pts, true), 0);
}

TEST_F(Renderers, ThickStrokeAgrees) {
  // An open line 7 pixels wide with one turn. Ends and the join differ by
  // renderer (round caps in GDI, the style's caps elsewhere): a 7 x 7
  // square at each of the three corners on top of the band along both
  // sides.
  const std::vector<Point> pts = {{12, 20}, {88, 40}, {30, 86}};
  auto st = style(kRouge, 7, kEchelle);
  expect_agree(par_gdi(pts, 0, kRouge, 7), par_gdiplus(pts, 0, *st), par_zorid(pts, 0, *st),
               2 * length(pts, false) + 3 * 7 * 7, 0);
}

TEST_F(Renderers, LinearGradientAgreesBetweenGdiPlusAndTheOwnRenderer) {
  // GDI fills arrays with the DC's plain brush only: the gradient is drawn
  // by the two others. A parallel gradient at 0 degrees runs across the
  // style's rectangle (the whole canvas here), red at x = 0 to blue at
  // x = 100, seen through a square.
  const std::vector<Point> pts = {{10, 10}, {90, 10}, {90, 90}, {10, 90}};
  auto st = style(kRouge, 0, kEchelle);
  st->degrader.degrader = degra_parallele;
  st->degrader.angle = 0;
  st->col_degra->insert(new T_index_color(0, RGB(255, 0, 0), 255, true));
  st->col_degra->insert(new T_index_color(1000, RGB(0, 0, 255), 255, true));
  const Image gdiplus = par_gdiplus(pts, 1, *st), zorid = par_zorid(pts, 1, *st);
  const Agreement r = compare(gdiplus, zorid);
  // Both blend 255 levels over 100 pixels, 2.55 levels a pixel: where a
  // column samples the ramp (its left edge or its centre) makes 2 levels,
  // and the rounding to 8 bits one more.
  EXPECT_LE(r.inside_worst, 3);
  EXPECT_LE(r.ink_differs, int(length(pts, true)));
  // The ramp runs the right way in both: red on the left, blue on the right.
  for (const Image* i : {&gdiplus, &zorid}) {
    EXPECT_GT((*i)[50 * kW + 15] >> 16 & 255, 200u);
    EXPECT_GT((*i)[50 * kW + 85] & 255, 200u);
  }
}

TEST_F(Renderers, TextAgreesBetweenGdiAndGdiPlus) {
  // The own rasteriser draws no text. GDI lights whole pixels, GDI+
  // antialiases, and each hints the outlines its own way: the ink's box
  // agrees within 2 pixels on every side and its amount within a quarter.
  const char* kText = "Zizire 42";
  test_support::Toile gdi(kW * 2, kH / 2);
  HFONT f = CreateFontA(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, NONANTIALIASED_QUALITY, 0, "Liberation Sans");
  HGDIOBJ of = SelectObject(gdi.dc(), f);
  SetBkMode(gdi.dc(), TRANSPARENT);
  SetTextColor(gdi.dc(), RGB(0, 0, 0));
  TextOutA(gdi.dc(), 10, 10, kText, 9);
  SelectObject(gdi.dc(), of);
  DeleteObject(f);

  test_support::Toile plus(kW * 2, kH / 2, {.gdiplus = test_support::ToileOptions::GdiPlus::lisse});
  {
    Gdiplus::FontFamily family("Liberation Sans");
    Gdiplus::Font font(&family, 24, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
    // Typographic: without the em / 6 that DrawString leaves before a line.
    plus.g()->DrawString(kText, -1, &font, Gdiplus::PointF(10, 10), Gdiplus::StringFormat::GenericTypographic(),
                         &black);
  }
  const RECT a = gdi.boite(), b = plus.boite();
  ASSERT_LT(a.left, a.right) << "GDI drew no text";
  ASSERT_LT(b.left, b.right) << "GDI+ drew no text";
  EXPECT_LE(std::abs(a.left - b.left), 2);
  EXPECT_LE(std::abs(a.right - b.right), 2);
  EXPECT_LE(std::abs(a.top - b.top), 2);
  EXPECT_LE(std::abs(a.bottom - b.bottom), 2);
  const int ink_gdi = gdi.encres(), ink_plus = ink_count(plus.pixels());
  EXPECT_LE(std::abs(ink_gdi - ink_plus) * 4, std::max(ink_gdi, ink_plus)) << ink_gdi << " vs " << ink_plus;
}

}  // namespace
