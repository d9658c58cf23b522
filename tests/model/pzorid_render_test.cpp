// The own renderer of point arrays: outline and fill, effects, the band
// workers' agreement with one band, the rules the design states, and a
// few golden scenes (tests/data/model/pzorid_*.png).
//
// Goldens allow 2 levels per channel on at most 1 % of the pixels: the
// renderer is integer arithmetic over real coordinates, and the margin only
// absorbs another floating-point library rounding a few edge pixels the
// other way.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/golden.h"
#include "foundation/u_two_trans.h"
#include "foundation/u_fast_bitmap_db.h"
#include "model/col_plan_filaire.h"
#include "model/index_color.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "model/tforme_tab.h"
#include "platform/base/surface.h"
#include "platform/codecs/png_file.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "shell/wmain.h"
#include "model/disque_window_base_globals.h"

namespace {

constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr COLORREF kVert = RGB(0, 160, 0);
constexpr COLORREF kBleu = RGB(0, 0, 255);

// A white canvas of the own renderer over its platform bitmap.
struct Toile {
  std::unique_ptr<TBitmap> bmp;
  std::unique_ptr<Tdbbitmap> db;
  Toile(int w, int h) : bmp(std::make_unique<TBitmap>()) {
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(w, h);
    db = std::make_unique<Tdbbitmap>(bmp.get());
    db->FillRectangle(0, 0, w - 1, h - 1, kBlanc);
  }
  Tdbbitmap* operator->() { return db.get(); }
  Tdbbitmap* get() { return db.get(); }
  TRect tout() const { return TRect{0, 0, db->W - 1, db->H - 1}; }
  std::vector<std::uint32_t> pixels() const {
    return std::vector<std::uint32_t>(db->pointer_bitmap.get(), db->pointer_bitmap.get() + db->W * db->H);
  }
  int compte(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < db->H; ++y)
      for (int x = 0; x < db->W; ++x) n += db->Getpixel(x, y) == c;
    return n;
  }
  std::unique_ptr<platform::Surface> surface() const {
    auto s = std::make_unique<platform::Surface>(db->W, db->H);
    for (int y = 0; y < db->H; ++y)
      for (int x = 0; x < db->W; ++x) {
        const COLORREF c = db->Getpixel(x, y);
        s->set(x, y, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
      }
    return s;
  }
};

// A point array from twips; rings given by their counts (none: open).
std::unique_ptr<o_tabpt> tableau(const std::vector<T2DPOINT>& pts, const std::vector<std::int32_t>& rings) {
  return std::unique_ptr<o_tabpt>(o_tabpt::Create_tab(std::int32_t(pts.size()), std::int32_t(rings.size()),
                                                      pts.data(), rings.empty() ? nullptr : rings.data()));
}

// A closed square ring repeating its first point.
std::vector<T2DPOINT> carre(int x, int y, int c) { return {{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}}; }

// A style with nothing that the tests do not set themselves.
std::unique_ptr<tforme_tab> style_simple(TRect r) {
  auto s = std::make_unique<tforme_tab>(r.left, r.top, r.right, r.bottom);
  s->couleur_pinceau = kNoir;
  s->epaisseur = 0;
  s->avec_deuxieme_passage = false;
  s->epaisseur_seconde = 0;
  s->brush1.lbColor = kBleu;
  s->brush2.lbColor = kVert;
  s->pen_terminated_style = 1;
  s->transparent = 255;
  s->degrader.degrader = degra_nul;
  s->texture.clear();
  s->cocarde_liste.reset();
  s->col_degra = std::make_unique<T_Col_point_couleur>();
  return s;
}

void arrets(tforme_color& s, std::initializer_list<std::tuple<int, COLORREF, int>> list) {
  s.col_degra = std::make_unique<T_Col_point_couleur>();
  for (auto [pos, c, t] : list) s.col_degra->insert(new T_index_color(pos, c, t, true));
}

class PzoridRender : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("pzorid");
    platform::use_headless_backend();
  }
  static void TearDownTestSuite() {
    dirs_.reset();
  }
  void SetUp() override {
    rendu_ = rendu_complet;
    remettre();
  }
  // The switches each case of a table starts from (SetUp again would take
  // the previous case's switches for the ones to put back).
  static void remettre() {
    rendu_complet = true;
    vue_filaire = false;
    video_inverse = false;
    Anti_alisasing_double = 0;
    origine_zorid = TPoint{0, 0};
  }
  void TearDown() override {
    rendu_complet = rendu_;
    vue_filaire = false;
    video_inverse = false;
    Anti_alisasing_double = 0;
    origine_zorid = TPoint{0, 0};
    platform::reset_window_manager();
  }

  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
  bool rendu_ = false;
};

// ---- scenes ---------------------------------------------------------------------------------------

// One shape of a scene: its array, its style and how it is painted.
struct Element {
  std::unique_ptr<o_tabpt> t;
  std::unique_ptr<tforme_tab> s;
  enum Kind { zorid, relief, went, laser } kind = zorid;
};

// Paints the scene into the band `area` (scale 10 twips per pixel).
void peindre(std::vector<Element>& scene, Tdbbitmap* target, Tdbbitmap* second, const TRect& area) {
  for (Element& e : scene) {
    switch (e.kind) {
      case Element::zorid: e.t->Methode_Zorid(target, second, 10, &area, e.s.get(), false, area); break;
      case Element::relief: e.t->Methode_Zorid_Relief(target, second, 10, &area, e.s.get(), area); break;
      case Element::went: e.t->Methode_Zorid_Went(target, second, 10, &area, e.s.get(), false); break;
      case Element::laser: e.t->Methode_Zorid_bordure_laser_neon_quest(target, 10, &area, e.s.get(), area); break;
    }
  }
}

// Every kind of fill, stroke and effect, overlapping, with edges that
// cross the band borders at every angle.
std::vector<Element> scene_complete(bool with_foundation_pens) {
  std::vector<Element> scene;
  auto add = [&](std::vector<T2DPOINT> pts, std::vector<std::int32_t> rings, TRect r, Element::Kind kind,
                 const std::function<void(tforme_tab&)>& setup) {
    Element e{tableau(pts, rings), style_simple(r), kind};
    setup(*e.s);
    scene.push_back(std::move(e));
  };
  // Circular gradient with half-transparent stops.
  add({{100, 100}, {1500, 300}, {1200, 1400}, {300, 1100}, {100, 100}}, {5}, {100, 100, 1500, 1400}, Element::zorid,
      [](tforme_tab& s) {
        s.degrader.degrader = degra_circulaire;
        s.degrader.centrex = 40, s.degrader.centrey = 60;
        arrets(s, {{0, kRouge, 255}, {500, kVert, 128}, {1000, kBleu, 0}});
        s.epaisseur = 40;
      });
  // Two rings: a square with a hole, parallel gradient at 30 degrees, second pass.
  {
    std::vector<T2DPOINT> pts = carre(1700, 200, 1000);
    for (T2DPOINT p : carre(2000, 500, 400)) pts.push_back(p);
    add(pts, {5, 5}, {1700, 200, 2700, 1200}, Element::zorid, [](tforme_tab& s) {
      s.degrader.degrader = degra_parallele;
      s.degrader.angle = 30;
      s.degrader.centrex = s.degrader.centrey = 50;
      arrets(s, {{0, RGB(250, 200, 0), 255}, {1000, RGB(20, 0, 120), 255}});
      s.epaisseur = 30;
      s.avec_deuxieme_passage = true;
      s.epaisseur_seconde = 90;
    });
  }
  // Two-point gradient, thin edges.
  add({{300, 1500}, {1300, 1600}, {900, 2300}, {300, 1500}}, {4}, {300, 1500, 1300, 2300}, Element::zorid,
      [](tforme_tab& s) {
        s.degrader.degrader = degra_deux_point;
        s.degrader.x1 = 300, s.degrader.y1 = 1500, s.degrader.x2 = 1300, s.degrader.y2 = 2300;
        arrets(s, {{0, kBlanc, 255}, {1000, kNoir, 255}});
        s.epaisseur = 5;
      });
  // An open polyline, thick with square ends and its second pass.
  add({{1500, 1500}, {2600, 1700}, {1800, 2400}, {2700, 2450}}, {}, {1500, 1500, 2700, 2450},
      with_foundation_pens ? Element::zorid : Element::relief, [](tforme_tab& s) {
        s.epaisseur = 60;
        s.couleur_pinceau = RGB(128, 0, 128);
        s.pen_terminated_style = 0;
        s.avec_deuxieme_passage = true;
        s.epaisseur_seconde = 120;
        s.rec_relief.angle = 45;
        s.rec_relief.longeur = 80;
        s.rec_relief.color = RGB(255, 200, 200);
      });
  // Relief of a triangle.
  add({{2800, 200}, {3400, 700}, {2900, 1100}}, {}, {2800, 200, 3400, 1100}, Element::relief, [](tforme_tab& s) {
    s.couleur_pinceau = RGB(0, 80, 0);
    s.rec_relief.angle = 200;
    s.rec_relief.longeur = 150;
    s.rec_relief.color = RGB(200, 255, 200);
  });
  if (with_foundation_pens) {
    // Went strokes: squares, discs and frames.
    for (int kind = 0; kind < 3; ++kind)
      add({{2900, 1300 + 400 * kind}, {3200, 1500 + 400 * kind}, {3500, 1300 + 400 * kind}, {3800, 1600 + 400 * kind}},
          {}, {2900, 1300, 3800, 2400}, Element::went, [kind](tforme_tab& s) {
            s.pen_terminated_style = std::uint8_t(kind);
            s.epaisseur = 20;
            s.epaisseur_went = 90;
            s.couleur_pinceau = kRouge;
            s.brush1.lbColor = kBleu;
          });
    // Laser border.
    add({{200, 2500}, {1400, 2600}, {2600, 2550}}, {}, {200, 2500, 2600, 2600}, Element::laser, [](tforme_tab& s) {
      s.bordure = 80;
      s.couleur_pinceau = RGB(0, 200, 255);
      s.pen_terminated_style = 1;
    });
  } else {
    // One-pixel outlines only: the rasteriser's thick pens are left out.
    for (Element& e : scene) {
      e.s->epaisseur = std::min(e.s->epaisseur, 5);
      e.s->avec_deuxieme_passage = false;
    }
  }
  return scene;
}

// The band workers of the drawing window: each paints the whole scene into
// its own rows of the shared bitmaps.
std::vector<Element>* g_scene = nullptr;
Tdbbitmap* g_cible = nullptr;
Tdbbitmap* g_second = nullptr;
bool g_rendu_complet = false;  // the dispatcher's, which each worker takes

class BandePeinte : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override {
    const TRect area{0, commencement, g_cible->W - 1, finissement};
    rendu_complet = g_rendu_complet;
    peindre(*g_scene, g_cible, g_second, area);
  }
};

void peindre_en_bandes(std::vector<Element>& scene, Tdbbitmap* cible, Tdbbitmap* second, int bandes) {
  g_scene = &scene, g_cible = cible, g_second = second;
  g_rendu_complet = rendu_complet;
  nombre_de_coeur = bandes;
  section_critique = new TCriticalSection;
  thread_en_cours = bandes;
  auto* waiter = new TSeulement_Wait;
  const int h = cible->H, hauteur = h / bandes;
  for (int i = 1; i <= bandes; ++i) new BandePeinte(i - 1, hauteur * (i - 1), i == bandes ? h - 1 : hauteur * i - 1);
  waiter->WaitFor();
  delete waiter;
  delete section_critique;
  section_critique = nullptr;
}

// The pixels where two canvases differ: their number and the first few.
std::string differences(const Toile& a, const Toile& b) {
  std::string out;
  int n = 0;
  for (int y = 0; y < a.db->H; ++y)
    for (int x = 0; x < a.db->W; ++x)
      if (a.db->Getpixel(x, y) != b.db->Getpixel(x, y) && ++n <= 5)
        out += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
  return n ? std::to_string(n) + " pixels differ: " + out : out;
}

// ---- bands ----------------------------------------------------------------------------------------

TEST_F(PzoridRender, BandWorkersGiveThePixelsOfOneBand) {
  for (bool doubled : {false, true}) {
    SCOPED_TRACE(doubled ? "with doubled pixels" : "plain pixels");
    // The rasteriser's own pens double their pixels across the band's last
    // row, so the doubled run keeps to what this module writes itself.
    Anti_alisasing_double = doubled ? -1 : 0;
    auto scene = scene_complete(!doubled);
    origine_zorid = TPoint{-5, 3};
    Toile un(400, 270), un2(400, 270);
    peindre(scene, un.get(), un2.get(), un.tout());
    for (int bandes : {2, 3, 7}) {
      Toile n(400, 270), n2(400, 270);
      peindre_en_bandes(scene, n.get(), n2.get(), bandes);
      EXPECT_EQ(differences(n, un), "") << bandes << " bands";
      EXPECT_EQ(differences(n2, un2), "") << bandes << " bands, second bitmap";
    }
    EXPECT_GT(400 * 270 - un.compte(kBlanc), 20000);  // the scene drew something
  }
}

// ---- goldens --------------------------------------------------------------------------------------

TEST_F(PzoridRender, GoldenScene) {
  auto scene = scene_complete(true);
  Toile t(400, 270);
  peindre(scene, t.get(), nullptr, t.tout());
  test_support::expect_golden(*t.surface(), "model/pzorid_scene", test_support::antialiased(2, 1, 400, 270));
}

TEST_F(PzoridRender, GoldenPlainFillTextureAndOutlines) {
  // Plain fill with a thick round outline; a texture fill; a square
  // gradient (plain brush1 here); a wireframe copy.
  const std::string png = dirs_->root() + "/damier.png";
  platform::Surface damier(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) damier.set(x, y, (x + y) % 2 ? 0xFFCC00 : 0x003366);
  ASSERT_TRUE(platform::write_png(damier, png));
  Toile t(160, 100);
  auto a = tableau({{50, 50}, {700, 100}, {500, 800}, {50, 50}}, {4});
  auto sa = style_simple({50, 50, 700, 800});
  sa->epaisseur = 50;
  sa->couleur_pinceau = kRouge;
  a->Methode_Zorid(t.get(), nullptr, 10, nullptr, sa.get(), false, t.tout());
  auto b = tableau(carre(800, 100, 600), {5});
  auto sb = style_simple({800, 100, 1400, 700});
  sb->texture = png;
  b->Methode_Zorid(t.get(), nullptr, 10, nullptr, sb.get(), false, t.tout());
  auto c = tableau({{200, 850}, {900, 850}, {600, 980}, {200, 850}}, {4});
  auto sc = style_simple({200, 850, 900, 980});
  sc->degrader.degrader = degra_carre;
  sc->brush1.lbColor = kVert;
  sc->epaisseur = 3;
  c->Methode_Zorid(t.get(), nullptr, 10, nullptr, sc.get(), false, t.tout());
  test_support::expect_golden(*t.surface(), "model/pzorid_plain", test_support::antialiased(2, 1, 160, 100));
}

// ---- the rules of the outline and the fill ----------------------------------------------------------

// The fill's pixels worked out one by one with exact rationals: inside by
// the alternate rule with crossings half-open, less the one-pixel pen's
// pixels of every edge (walked along the longer axis, the other coordinate
// rounded halves to even from the edge's first point).
std::vector<bool> masque_de_reference(const std::vector<T2DPOINT>& twips, int w, int h) {
  std::vector<std::pair<std::int64_t, std::int64_t>> p;  // device pixels, origin 0, 10 twips a pixel
  for (T2DPOINT q : twips) p.push_back({std::int64_t(std::nearbyint(q.x / 10.0)), std::int64_t(std::nearbyint(q.y / 10.0))});
  std::vector<bool> in(std::size_t(w) * std::size_t(h), false);
  const std::size_t n = p.size();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int crossings = 0;
      for (std::size_t i = 0; i < n; ++i) {
        auto [ax, ay] = p[i];
        auto [bx, by] = p[(i + 1) % n];
        if (ay == by) continue;
        if (ay > by) std::swap(ax, bx), std::swap(ay, by);
        // Crossing at or left of x: ax + (y - ay)(bx - ax) / (by - ay) <= x.
        if (ay <= y && y < by && __int128(ax) * (by - ay) + __int128(y - ay) * (bx - ax) <= __int128(x) * (by - ay))
          ++crossings;
      }
      in[std::size_t(y) * std::size_t(w) + std::size_t(x)] = crossings % 2 == 1;
    }
  auto rond = [](__int128 a, __int128 b) {  // b > 0
    __int128 q = a / b, r = a % b;
    if (r < 0) r += b, q -= 1;
    if (2 * r > b || (2 * r == b && (q & 1))) q += 1;
    return std::int64_t(q);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const auto [ax, ay] = p[i];
    const auto [bx, by] = p[(i + 1) % n];
    const std::int64_t dx = bx - ax, dy = by - ay;
    auto effacer = [&](std::int64_t x, std::int64_t y) {
      if (x >= 0 && y >= 0 && x < w && y < h) in[std::size_t(y) * std::size_t(w) + std::size_t(x)] = false;
    };
    if (std::abs(dx) >= std::abs(dy)) {
      const std::int64_t s = dx > 0 ? 1 : -1;
      for (std::int64_t x = std::max<std::int64_t>(std::min(ax, bx), -1); x <= std::min<std::int64_t>(std::max(ax, bx), w); ++x)
        effacer(x, ay + (dx == 0 ? 0 : rond(__int128(dy) * s * (x - ax), __int128(dx) * s)));
    } else {
      const std::int64_t s = dy > 0 ? 1 : -1;
      for (std::int64_t y = std::max<std::int64_t>(std::min(ay, by), -1); y <= std::min<std::int64_t>(std::max(ay, by), h); ++y)
        effacer(ax + rond(__int128(dx) * s * (y - ay), __int128(dy) * s), y);
    }
  }
  return in;
}

// Shapes near the origin (crossings stepped in integers), one with a point
// 2^25 pixels away (crossings in doubles) and one larger than a single byte
// map of the mask (worked out in strips): the same pixels as the reference,
// and the large one the same in one band as in four.
TEST_F(PzoridRender, FillMatchesTheExactReferenceNearAndFar) {
  const struct {
    std::vector<T2DPOINT> pts;
    const char* why;
  } table[] = {
      {{{25, 35}, {610, 95}, {300, 455}, {455, 180}, {25, 35}}, "self-crossing near the origin"},
      {{{15, 15}, {625, 15}, {625, 475}, {15, 475}, {15, 15}}, "axis-parallel edges"},
      {{{55, 25}, {335544320, 5}, {45, 465}, {55, 25}}, "a point 2^25 pixels away"},
      {{{35, 445}, {12, 12}, {-335544320, 240}, {35, 445}}, "far to the left"},
  };
  for (const auto& row : table) {
    Toile t(64, 48);
    auto a = tableau(row.pts, {std::int32_t(row.pts.size())});
    auto s = style_simple({0, 0, 640, 480});
    a->Zorid_Fill_polygone(t.get(), s.get(), nullptr, 10);
    const std::vector<bool> ref = masque_de_reference(row.pts, 64, 48);
    int differ = 0, inside = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool filled = t->Getpixel(x, y) == kBleu;
        inside += filled;
        differ += filled != ref[std::size_t(y) * 64 + std::size_t(x)];
      }
    EXPECT_EQ(differ, 0) << row.why;
    EXPECT_GT(inside, 100) << row.why;
  }

  // 2100 x 2100 pixels is more than one map: strips in one band, one map
  // per band in four.
  const std::vector<T2DPOINT> grand = {{30, 20}, {20990, 410}, {10400, 20990}, {7000, 9000}, {30, 20}};
  auto a = tableau(grand, {5});
  auto s = style_simple({0, 0, 21000, 21000});
  Toile un(2100, 2100), quatre(2100, 2100);
  a->Zorid_Fill_polygone(un.get(), s.get(), nullptr, 10);
  for (int i = 0; i < 4; ++i) {
    const TRect bande{0, i * 525, 2099, i * 525 + 524};
    a->Zorid_Fill_polygone(quatre.get(), s.get(), nullptr, 10, &bande);
  }
  EXPECT_EQ(differences(quatre, un), "");
  EXPECT_GT(un.compte(kBleu), 1000000);
}


TEST_F(PzoridRender, TheMaskIsTheInsideWithoutItsBoundary) {
  // A 10 x 10 pixel square: the pen's ring is columns and rows 0 and 10,
  // the mask stops before 10, so the inside is 1..9 on both axes.
  Toile t(20, 20);
  auto a = tableau(carre(0, 0, 100), {5});
  auto s = style_simple({0, 0, 100, 100});
  a->Methode_Zorid(t.get(), nullptr, 10, nullptr, s.get(), false, t.tout());
  EXPECT_EQ(t.compte(kBleu), 81);
  EXPECT_EQ(t->Getpixel(1, 1), kBleu);
  EXPECT_EQ(t->Getpixel(9, 9), kBleu);
  EXPECT_EQ(t->Getpixel(0, 5), kBlanc);
  EXPECT_EQ(t->Getpixel(10, 5), kBlanc);
  // A hole: the alternate rule leaves the inner square empty whatever the
  // style's own fill rule.
  Toile h(40, 40);
  std::vector<T2DPOINT> pts = carre(0, 0, 300);
  for (T2DPOINT p : carre(100, 100, 100)) pts.push_back(p);
  auto troue = tableau(pts, {5, 5});
  s->remplissage = 2;
  troue->Methode_Zorid(h.get(), nullptr, 10, nullptr, s.get(), false, h.tout());
  EXPECT_EQ(h->Getpixel(15, 15), kBlanc);
  EXPECT_EQ(h->Getpixel(5, 5), kBleu);
  EXPECT_EQ(h.compte(kBleu), 29 * 29 - 11 * 11);
}

TEST_F(PzoridRender, OutlineRules) {
  struct Cas {
    const char* nom;
    std::function<void(tforme_tab&)> setup;
    std::vector<T2DPOINT> pts;
    std::vector<std::int32_t> rings;
    std::function<void(Toile&)> check;
  };
  const std::vector<T2DPOINT> tri = {{100, 100}, {700, 100}, {400, 600}, {100, 100}};
  const Cas cas[] = {
      {"two points closed: outline, no fill", [](tforme_tab& s) { s.epaisseur = 3; }, {{100, 100}, {700, 500}}, {2},
       [](Toile& t) {
         EXPECT_EQ(t.compte(kBleu), 0);
         EXPECT_GT(t.compte(kNoir), 30);
       }},
      {"epaisseur 6: one-pixel edges", [](tforme_tab& s) { s.epaisseur = 6; }, tri, {4},
       [](Toile& t) {
         EXPECT_EQ(t->Getpixel(40, 10), kNoir);
         EXPECT_NE(t->Getpixel(40, 11), kNoir);
         EXPECT_NE(t->Getpixel(40, 9), kNoir);
       }},
      {"epaisseur 40: thick edges", [](tforme_tab& s) { s.epaisseur = 40; }, tri, {4},
       [](Toile& t) {
         EXPECT_EQ(t->Getpixel(40, 11), kNoir);
         EXPECT_EQ(t->Getpixel(40, 9), kNoir);
       }},
      {"second pass off: no brush2 colour", [](tforme_tab& s) { s.epaisseur = 40, s.epaisseur_seconde = 100; }, tri,
       {4}, [](Toile& t) { EXPECT_EQ(t.compte(kVert), 0); }},
      {"second pass on with width 0: none", [](tforme_tab& s) { s.epaisseur = 40, s.avec_deuxieme_passage = true; },
       tri, {4}, [](Toile& t) { EXPECT_EQ(t.compte(kVert), 0); }},
      {"second pass on: around the stroke",
       [](tforme_tab& s) { s.epaisseur = 40, s.avec_deuxieme_passage = true, s.epaisseur_seconde = 100; }, tri, {4},
       [](Toile& t) {
         EXPECT_EQ(t->Getpixel(40, 6), kVert);
         EXPECT_EQ(t->Getpixel(40, 10), kNoir);
       }},
      {"second pass off, two rings: no brush2",
       [](tforme_tab& s) { s.epaisseur = 40, s.epaisseur_seconde = 100; },
       {{100, 100}, {700, 100}, {400, 600}, {100, 100}, {800, 100}, {1000, 100}, {900, 300}, {800, 100}}, {4, 4},
       [](Toile& t) { EXPECT_EQ(t.compte(kVert), 0); }},
      {"degra_carre: plain brush1", [](tforme_tab& s) { s.degrader.degrader = degra_carre; }, tri, {4},
       [](Toile& t) { EXPECT_EQ(t->Getpixel(40, 20), kBleu); }},
      {"missing texture: plain brush1", [](tforme_tab& s) { s.texture = "/nonexistent/bois.png"; }, tri, {4},
       [](Toile& t) { EXPECT_EQ(t->Getpixel(40, 20), kBleu); }},
      {"no closing edge without the repeated point", [](tforme_tab& s) { s.epaisseur = 3; },
       {{100, 100}, {700, 100}, {400, 600}}, {3},
       [](Toile& t) {
         EXPECT_EQ(t->Getpixel(40, 10), kNoir);
         EXPECT_NE(t->Getpixel(25, 35), kNoir);  // on the edge 3 -> 1 left out
       }},
      {"wireframe: no fill, one-pixel edges",
       [](tforme_tab& s) {
         vue_filaire = true;
         s.epaisseur = 40;
       },
       tri, {4},
       [](Toile& t) {
         EXPECT_EQ(t.compte(kBleu), 0);
         EXPECT_EQ(t->Getpixel(40, 10), kNoir);
         EXPECT_NE(t->Getpixel(40, 11), kNoir);
       }},
      {"full rendering off: no fill",
       [](tforme_tab& s) {
         rendu_complet = false;
         s.epaisseur = 3;
       },
       tri, {4}, [](Toile& t) { EXPECT_EQ(t.compte(kBleu), 0); }},
      {"inverse video: black pen draws white",
       [](tforme_tab& s) {
         video_inverse = true;
         s.epaisseur = 40;
         s.brush1.lbColor = kRouge;
       },
       tri, {4},
       [](Toile& t) {
         EXPECT_EQ(t.compte(kNoir), 0);
         EXPECT_EQ(t->Getpixel(40, 10), kBlanc);
       }},
      {"inverse video: red pen unchanged",
       [](tforme_tab& s) {
         video_inverse = true;
         s.epaisseur = 40;
         s.couleur_pinceau = kRouge;
       },
       tri, {4}, [](Toile& t) { EXPECT_EQ(t->Getpixel(40, 10), kRouge); }},
      {"open polyline of half-width 1: thin line", [](tforme_tab& s) { s.epaisseur = 20; }, {{100, 100}, {700, 100}},
       {},
       [](Toile& t) {
         EXPECT_EQ(t->Getpixel(40, 10), kNoir);
         EXPECT_NE(t->Getpixel(40, 11), kNoir);
         EXPECT_EQ(t.compte(kBleu), 0);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    remettre();
    Toile t(120, 80);
    auto a = tableau(c.pts, c.rings);
    auto s = style_simple({100, 100, 700, 600});
    c.setup(*s);
    a->Methode_Zorid(t.get(), nullptr, 10, nullptr, s.get(), false, t.tout());
    c.check(t);
  }
}

TEST_F(PzoridRender, ThinLinesAreTheRasterisersLines) {
  // The band-clipped one-pixel line walks as Tdbbitmap::Zorid_line does:
  // random segments, partly outside, against the rasteriser itself; and
  // lines at 45 degrees in twips at scales that are not round, where the
  // two device differences may come out a unit in the last place apart
  // and the walk must still take the rasteriser's axis.
  origine_zorid = TPoint{7, -4};
  std::uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % std::uint32_t(range)) - range / 4;
  };
  struct Cas {
    double echelle;
    bool diagonales;
    int doubled;
  };
  for (const Cas& c : {Cas{10, false, 0}, Cas{10, false, -1}, Cas{3, true, 0}, Cas{7, true, 0}, Cas{0.7, true, 0},
                       Cas{13.3, true, -1}}) {
    Anti_alisasing_double = c.doubled;
    Toile a(90, 70), b(90, 70);
    for (int i = 0; i < 60; ++i) {
      const T2DPOINT p{next(int(120 * c.echelle)), next(int(90 * c.echelle))};
      T2DPOINT q{next(int(120 * c.echelle)), next(int(90 * c.echelle))};
      if (c.diagonales) {
        q.y = i % 2 ? p.y + (q.x - p.x) : p.y - (q.x - p.x);
      } else {
        if (i % 5 == 1) q.x = p.x;  // vertical and horizontal runs too
        if (i % 5 == 2) q.y = p.y;
      }
      auto t = tableau({p, q}, {});
      auto s = style_simple({0, 0, 10, 10});
      s->epaisseur = 1;  // a one-pixel pen at every scale here
      t->Methode_Zorid(a.get(), nullptr, c.echelle, nullptr, s.get(), false, a.tout());
      b->Zorid_line(p.x / c.echelle - 7, p.y / c.echelle + 4, q.x / c.echelle - 7, q.y / c.echelle + 4, kNoir);
    }
    EXPECT_EQ(differences(a, b), "") << "scale " << c.echelle << ", doubled " << c.doubled;
  }
}

TEST_F(PzoridRender, SkipLeavesTheBitmapsUnchanged) {
  Toile t(60, 60), second(60, 60);
  auto a = tableau(carre(50, 50, 400), {5});
  auto s = style_simple({50, 50, 450, 450});
  s->epaisseur = 40;
  s->epaisseur_went = 80;
  const auto avant = t.pixels();
  a->Methode_Zorid(t.get(), second.get(), 10, nullptr, s.get(), true, t.tout());
  a->Methode_Zorid_Went(t.get(), second.get(), 10, nullptr, s.get(), true);
  EXPECT_EQ(t.pixels(), avant);
  EXPECT_EQ(second.pixels(), avant);
  // Without skip the second bitmap gets the one-pixel outline only.
  a->Methode_Zorid(t.get(), second.get(), 10, nullptr, s.get(), false, t.tout());
  EXPECT_EQ(second->Getpixel(5, 20), kNoir);
  EXPECT_EQ(second->Getpixel(20, 20), kBlanc);
}

TEST_F(PzoridRender, GradientStopsTransparency) {
  // Horizontal gradient (angle 0) over a red background: stops of
  // opacity 0 leave the pixel, 255 paint the stop colour, between blends.
  Toile t(110, 30);
  t->FillRectangle(0, 0, 109, 29, kRouge);
  auto a = tableau(carre(0, 0, 1000), {5});  // the rectangle is the square's
  auto s = style_simple({0, 0, 1000, 1000});
  s->degrader.degrader = degra_parallele;
  s->degrader.angle = 0;
  arrets(*s, {{0, kBleu, 0}, {500, kBleu, 0}, {1000, kVert, 255}});
  a->Methode_Zorid(t.get(), nullptr, 10, nullptr, s.get(), false, t.tout());
  EXPECT_EQ(t->Getpixel(20, 10), kRouge);  // position 200: transparency 0
  // Position 990: colour (0, 157, 5) at opacity 250 over red.
  const COLORREF fin = t->Getpixel(99, 10);
  EXPECT_NEAR(GetRValue(fin), 5, 1);
  EXPECT_NEAR(GetGValue(fin), 154, 1);
  // Position 750: colour (0, 80, 128) at opacity 128 over red.
  const COLORREF milieu = t->Getpixel(75, 10);
  EXPECT_NEAR(GetRValue(milieu), 127, 1);
  EXPECT_NEAR(GetGValue(milieu), 40, 1);
  EXPECT_NEAR(GetBValue(milieu), 64, 1);
}

TEST_F(PzoridRender, TextureIsTiledFromTheMaskCorner) {
  const std::string png = dirs_->root() + "/deux.png";
  platform::Surface tex(2, 1);
  tex.set(0, 0, 0xFF0000);
  tex.set(1, 0, 0x00FF00);
  ASSERT_TRUE(platform::write_png(tex, png));
  Toile t(30, 30);
  auto a = tableau(carre(30, 30, 200), {5});  // mask from pixel 3
  auto s = style_simple({30, 30, 230, 230});
  s->texture = png;
  a->Methode_Zorid(t.get(), nullptr, 10, nullptr, s.get(), false, t.tout());
  EXPECT_EQ(t->Getpixel(4, 5), RGB(0, 255, 0));  // column 1 of the mask
  EXPECT_EQ(t->Getpixel(5, 5), RGB(255, 0, 0));
}

// ---- effects --------------------------------------------------------------------------------------

TEST_F(PzoridRender, ReliefDepth) {
  // Under half a pixel of depth: the 3 x 3 blocks along the segment only.
  Toile t(40, 20);
  auto a = tableau({{50, 100}, {250, 100}}, {});
  auto s = style_simple({50, 100, 250, 100});
  s->couleur_pinceau = kRouge;
  s->rec_relief.angle = 90;
  s->rec_relief.longeur = 4;
  s->rec_relief.color = kBleu;
  a->Methode_Zorid_Relief(t.get(), nullptr, 10, nullptr, s.get(), t.tout());
  EXPECT_EQ(t.compte(kRouge), 23 * 3);  // columns 4..26, rows 9..11
  EXPECT_EQ(t.compte(kBleu), 0);
  // A depth of 5 pixels upward ends in the relief colour.
  Toile u(40, 20);
  s->rec_relief.longeur = 50;
  a->Methode_Zorid_Relief(u.get(), nullptr, 10, nullptr, s.get(), u.tout());
  EXPECT_EQ(u->Getpixel(10, 4), kBleu);   // the block of c = 5 ends at row 4
  EXPECT_EQ(u->Getpixel(10, 3), kBlanc);
  EXPECT_EQ(u->Getpixel(10, 11), kRouge);  // c = 0 keeps the lowest row
}

TEST_F(PzoridRender, WentStampsGrowAlongTheArray) {
  Toile t(100, 40);
  auto a = tableau({{100, 200}, {400, 200}, {700, 200}, {900, 200}}, {});
  auto s = style_simple({100, 200, 900, 200});
  s->pen_terminated_style = 2;
  s->couleur_pinceau = kRouge;
  s->brush1.lbColor = kRouge;
  // Equal widths: equal squares.
  s->epaisseur = s->epaisseur_went = 30;
  a->Methode_Zorid_Went(t.get(), nullptr, 10, nullptr, s.get(), false);
  EXPECT_EQ(t.compte(kRouge), 3 * 49);  // three stamps of 7 x 7, none at the last point
  EXPECT_EQ(t->Getpixel(90, 20), kBlanc);
  // Growing widths: k / n of the way, so the third stamp is the largest.
  Toile u(100, 40);
  s->epaisseur = 0, s->epaisseur_went = 80;
  a->Methode_Zorid_Went(u.get(), nullptr, 10, nullptr, s.get(), false);
  EXPECT_EQ(u->Getpixel(10, 22), kRouge);   // R = 2
  EXPECT_EQ(u->Getpixel(10, 23), kBlanc);
  EXPECT_EQ(u->Getpixel(70, 26), kRouge);   // R = 6
  EXPECT_EQ(u->Getpixel(70, 27), kBlanc);
  // Coming back to the middle: the second half shrinks again.
  Toile v(100, 40);
  s->revenir_au_millieu = true;
  a->Methode_Zorid_Went(v.get(), nullptr, 10, nullptr, s.get(), false);
  EXPECT_EQ(v->Getpixel(10, 24), kRouge);   // k = 1 < m = 2: R = 4
  EXPECT_EQ(v->Getpixel(70, 24), kRouge);   // k = 3: Npt - k = 1, R = 4
  EXPECT_EQ(v->Getpixel(70, 25), kBlanc);
}

TEST_F(PzoridRender, LaserBorderHalfWidth) {
  // The same line at 10 twips a pixel (integer division) and at a quarter
  // of a twip a pixel, where the rounded scale is 0 and the border takes
  // the scale itself.
  struct Cas {
    double scale;
    std::int32_t y, x1, x2, bordure;
  };
  for (const Cas& c : {Cas{10, 150, 100, 500, 100}, Cas{0.25, 4, 3, 12, 3}}) {
    SCOPED_TRACE(c.scale);
    Toile t(60, 30);
    auto a = tableau({{c.x1, c.y}, {c.x2, c.y}}, {});
    auto s = style_simple({c.x1, c.y, c.x2, c.y});
    s->bordure = c.bordure;  // (100 div 10) div 2 = 5; round(3 / 0.25) div 2 = 6
    const int demi = c.scale == 10 ? 5 : 6;
    const int ligne = int(c.y / c.scale);
    s->couleur_pinceau = kVert;
    s->pen_terminated_style = 0;
    a->Methode_Zorid_bordure_laser_neon_quest(t.get(), c.scale, nullptr, s.get(), t.tout());
    EXPECT_EQ(t->Getpixel(30, ligne - demi), kVert);
    EXPECT_EQ(t->Getpixel(30, ligne + demi), kVert);
    EXPECT_EQ(t->Getpixel(30, ligne + demi + 1), kBlanc);
    // Not at the twips themselves taken as pixels.
    EXPECT_EQ(t->Getpixel(6, 4), kBlanc);
  }
}

TEST_F(PzoridRender, DegenerateArraysNeverCrashAndEmptyOnesDrawNothing) {
  Toile t(50, 50), second(50, 50);
  auto s = style_simple({0, 0, 400, 400});
  s->epaisseur = 40;
  s->epaisseur_went = 80;
  s->avec_deuxieme_passage = true;
  s->epaisseur_seconde = 60;
  s->bordure = 50;
  s->rec_relief.longeur = 50;
  const int far = 2000000000;
  std::vector<std::unique_ptr<o_tabpt>> cas;
  for (int m : {0, 1, 3}) {
    cas.emplace_back(o_tabpt::Create(0, m));
    cas.push_back(tableau({{100, 100}}, m ? std::vector<std::int32_t>(std::size_t(m), 1) : std::vector<std::int32_t>{}));
    cas.push_back(tableau({{100, 100}, {300, 300}}, m ? std::vector<std::int32_t>(std::size_t(m), 2) : std::vector<std::int32_t>{}));
    cas.push_back(tableau({{100, 100}, {100, 100}, {100, 100}}, m ? std::vector<std::int32_t>(std::size_t(m), 3) : std::vector<std::int32_t>{}));
    cas.push_back(tableau({{-far, -far}, {far, -far}, {far, far}, {-far, -far}},
                          m ? std::vector<std::int32_t>(std::size_t(m), 4) : std::vector<std::int32_t>{}));
  }
  // Counts that add up past the points, or negative.
  cas.push_back(tableau(carre(0, 0, 300), {4, 900}));
  cas.push_back(tableau(carre(0, 0, 300), {-3, 5}));
  for (double scale : {10.0, 0.0, -1.0, 1e-9}) {
    for (auto& a : cas) {
      a->Methode_Zorid(t.get(), second.get(), scale, nullptr, s.get(), false, t.tout());
      a->Methode_Zorid(t.get(), nullptr, scale, nullptr, nullptr, false, t.tout());
      a->Methode_Zorid_Relief(t.get(), nullptr, scale, nullptr, s.get(), t.tout());
      a->Methode_Zorid_Went(t.get(), nullptr, scale, nullptr, s.get(), false);
      a->Methode_Zorid_bordure_laser_neon_quest(t.get(), scale, nullptr, s.get(), t.tout());
      a->Zorid_Fill_polygone(t.get(), s.get(), nullptr, scale);
    }
  }
  // Arrays without a point draw nothing at all.
  Toile vide(50, 50), vide2(50, 50);
  for (int m : {0, 1, 3}) {
    auto a = std::unique_ptr<o_tabpt>(o_tabpt::Create(0, m));
    a->Methode_Zorid(vide.get(), vide2.get(), 10, nullptr, s.get(), false, vide.tout());
    a->Methode_Zorid_Relief(vide.get(), nullptr, 10, nullptr, s.get(), vide.tout());
    a->Methode_Zorid_Went(vide.get(), nullptr, 10, nullptr, s.get(), false);
    a->Methode_Zorid_bordure_laser_neon_quest(vide.get(), 10, nullptr, s.get(), vide.tout());
    a->Zorid_Fill_polygone(vide.get(), s.get(), nullptr, 10);
  }
  EXPECT_EQ(vide.compte(kBlanc), 50 * 50);
  EXPECT_EQ(vide2.compte(kBlanc), 50 * 50);
  // An area outside the bitmap draws nothing.
  Toile u(50, 50);
  const auto avant = u.pixels();
  auto a = tableau(carre(0, 0, 300), {5});
  a->Methode_Zorid(u.get(), nullptr, 10, nullptr, s.get(), false, TRect{0, 60, 49, 80});
  EXPECT_EQ(u.pixels(), avant);
}

}  // namespace
