// The GDI gradient stroke and multi-colour variable-width stroke of point
// arrays: pixel checks of the segment, colour and width rules and two
// golden scenes (tests/data/model/pgdi2_*.png), compared exactly.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/canvas.h"
#include "support/golden.h"
#include "model/font_ob2.h"  // elementlist
#include "model/index_color.h"
#include "model/o_tabpt.h"
#include "model/points.h"  // TDPoint
#include "model/tforme_color.h"
#include "model/tforme_tab.h"
#include "platform/base/surface.h"
#include "platform/codecs/png_file.h"
#include "platform/gdi/gdi.h"

namespace {

// Each test builds a point array and a style, draws on a fresh in-memory canvas through the
// array's own stroke methods, then reads pixels back or compares the canvas with a stored image.
// The helpers fix every style value the expectations depend on, so a test only states what it
// changes. Both strokes leave out the last segment of the array, which is why many checks look for
// an empty column there. Colour stops belong to the style, whereas a colour curve is a local list
// lent by raw pointer and cleared before the test ends.
constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr COLORREF kVert = RGB(0, 255, 0);
constexpr COLORREF kBleu = RGB(0, 0, 255);

using test_support::Toile;

// With nw 1 and no counts, the whole array becomes one ring, so two points give the counts {2}.
// With nw 0 a null count pointer is passed, which is how the tests ask for an open line.
std::unique_ptr<o_tabpt> tableau(std::vector<T2DPOINT> pts, std::int32_t nw, std::vector<std::int32_t> comptes = {}) {
  if (nw == 1 && comptes.empty()) comptes = {std::int32_t(pts.size())};
  return std::make_unique<o_tabpt>(std::int32_t(pts.size()), nw, pts.data(), comptes.empty() ? nullptr : comptes.data());
}

// n points on a horizontal line, `pas` apart, from (x0, y).
std::unique_ptr<o_tabpt> ligne(int n, int x0, int y, int pas) {
  std::vector<T2DPOINT> p;
  for (int i = 0; i < n; ++i) p.push_back({x0 + pas * i, y});
  return tableau(p, 0);
}

// The reset of the effects comes first so that it cannot overwrite the values set after it. Start
// and end thickness are equal, there are no colour stops, and the line is opaque black; tests for
// varying width must change epaisseur_went themselves.
std::unique_ptr<tforme_tab> style_simple() {
  auto s = std::make_unique<tforme_tab>(0, 0, 0, 0);
  s->Desactiver_tous_les_effets(0);
  s->couleur_pinceau = kNoir;
  s->epaisseur = 5;
  s->epaisseur_went = 5;
  s->pen_terminated_style = 0;
  s->transparence_ligne = 255;
  s->rec_gradian = Trec_gradian{};
  s->col_degra.reset();
  return s;
}

// Positions are per mille of the stroke, from 0 to 1000. The stop list is created on the first
// call, so a style that never gets a stop keeps a null col_degra, a case tested separately.
void ajouter_stop(tforme_color& s, int pos, COLORREF c) {
  if (!s.col_degra) s.col_degra = std::make_unique<T_Col_point_couleur>();
  s.col_degra->insert(new T_index_color(pos, c, 255, true));
}

// A colour curve of nodes (x, y): the hue is y x 3 degrees.
void courbe(elementlist& l, std::vector<std::pair<int, int>> nodes) {
  for (auto [x, y] : nodes) l.insert(new TDPoint(x, y));
}

class Pgdi2Degrade : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so all its tests share the same settings
  // directories.
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("pgdi2");
  }
  static void TearDownTestSuite() {
    dirs_.reset();
  }

 private:
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
};

// ---- degenerate input ---------------------------------------------------------------------------

TEST_F(Pgdi2Degrade, DegenerateArraysAndStylesNeverCrashAndDrawNothing) {
  elementlist l;
  courbe(l, {{0, 0}, {100, 40}});
  auto st = style_simple();
  st->is_a_color_list = &l;
  ajouter_stop(*st, 0, kRouge);
  tforme_color plain(0, 0, 0, 0);  // not a point-array shape: no colour curve
  struct Cas {
    const char* nom;
    std::unique_ptr<o_tabpt> t;
  };
  // Filled by push_back because Cas holds a unique_ptr and cannot be copied out of an initializer
  // list.
  std::vector<Cas> cas;
  cas.push_back({"0 points", std::make_unique<o_tabpt>(0, 0)});
  cas.push_back({"1 point", tableau({{10, 10}}, 0)});
  cas.push_back({"2 points open", tableau({{10, 10}, {50, 10}}, 0)});
  cas.push_back({"2 points ring", tableau({{10, 10}, {50, 10}}, 1)});
  // Ring counts that claim more points than the table holds.
  cas.push_back({"lying counts", tableau({{10, 10}, {50, 10}}, 2, {7, 9})});
  // Five arrays, each with the progressive mode off and on. The two-point arrays have a single
  // segment, which is also the last, so even valid input leaves the canvas empty.
  for (const Cas& c : cas) {
    for (bool progressif : {false, true}) {
      st->Succession_progressive = progressif;
      Toile toile(80, 80);
      c.t->affiche_poly_gradian(toile.dc(), st.get());
      c.t->affiche_paint_when_multi_color(toile.dc(), st.get());
      c.t->affiche_poly_gradian(toile.dc(), nullptr);
      c.t->affiche_paint_when_multi_color(toile.dc(), nullptr);
      c.t->affiche_paint_when_multi_color(toile.dc(), &plain);
      // With no device context there is nothing to inspect; this call only has to return.
      c.t->affiche_poly_gradian(nullptr, st.get());
      EXPECT_EQ(toile.encres(), 0) << c.nom;
    }
  }
  st->is_a_color_list = nullptr;
}

// ---- gradient stroke ----------------------------------------------------------------------------

TEST_F(Pgdi2Degrade, GradientStrokeColoursEachSegmentByItsPlaceAndSkipsTheLast) {
  // Four points: segments k = 2, 3 are drawn at 2000 / 3 and 1000 per
  // mille; the last one (3 -> 4) is not.
  auto t = ligne(4, 20, 50, 60);
  auto st = style_simple();
  ajouter_stop(*st, 0, kRouge);
  ajouter_stop(*st, 1000, kBleu);
  Toile toile(240, 100);
  t->affiche_poly_gradian(toile.dc(), st.get());
  std::int32_t tr = 255;
  // The points lie at x = 20, 80, 140 and 200, so x = 50 is the middle of segment k = 2, at 2 *
  // 1000 / 3 per mille. The expected colour comes from the style's own stops, so this checks the
  // position used and not the blending arithmetic.
  EXPECT_EQ(toile.at(50, 50), st->col_degra->in_between_color(2000.0 / 3, false, false, tr));
  EXPECT_EQ(toile.at(110, 50), kBleu);
  EXPECT_EQ(toile.colonne(170), 0);
  // The band reaches epaisseur on each side, plus half the outline pen.
  EXPECT_NE(toile.at(50, 50 - 5), kBlanc);
  EXPECT_NE(toile.at(50, 50 + 5), kBlanc);
  EXPECT_EQ(toile.at(50, 50 - 9), kBlanc);
  EXPECT_EQ(toile.at(50, 50 + 9), kBlanc);
}

// Here col_degra is null. Only the presence of ink is checked, not its colour, over three runs
// with the same style.
TEST_F(Pgdi2Degrade, GradientStrokeWithoutStopsStillPaints) {
  auto t = ligne(5, 20, 40, 40);
  auto st = style_simple();
  for (int essai = 0; essai < 3; ++essai) {
    Toile toile(200, 80);
    t->affiche_poly_gradian(toile.dc(), st.get());
    EXPECT_GT(toile.colonne(40), 0);
    EXPECT_GT(toile.colonne(120), 0);
    EXPECT_EQ(toile.colonne(160), 0);
  }
}

TEST_F(Pgdi2Degrade, GradientStrokeGolden) {
  auto st = style_simple();
  st->epaisseur = 4;
  ajouter_stop(*st, 0, kRouge);
  ajouter_stop(*st, 500, kVert);
  ajouter_stop(*st, 1000, kBleu);
  Toile toile(240, 160);
  // A zigzag polyline, then two square rings (their last segments missing),
  // whose colours run over the whole array.
  auto zigzag = tableau({{15, 60}, {55, 15}, {95, 60}, {135, 15}, {175, 60}, {215, 15}}, 0);
  zigzag->affiche_poly_gradian(toile.dc(), st.get());
  auto anneaux = tableau({{20, 90}, {100, 90}, {100, 150}, {20, 150}, {20, 90},
                          {130, 90}, {220, 90}, {220, 150}, {130, 150}, {130, 90}},
                         2, {5, 5});
  anneaux->affiche_poly_gradian(toile.dc(), st.get());
  // Switched on after the zigzag and the rings, so it affects only the last polyline, drawn inside
  // the first ring.
  st->rec_gradian.gradian_tls = -1;
  auto diagonale = tableau({{30, 130}, {60, 110}, {90, 130}, {95, 135}}, 0);
  diagonale->affiche_poly_gradian(toile.dc(), st.get());
  test_support::expect_golden(toile.surface(), "model/pgdi2_gradian");
}

// ---- multi-colour stroke ------------------------------------------------------------------------

TEST_F(Pgdi2Degrade, PaintWhenTakesTheMultiColourStrokeOnlyWithAColourCurve) {
  auto t = ligne(6, 20, 40, 40);
  auto st = style_simple();
  elementlist rouge, vide;
  courbe(rouge, {{0, 0}, {100, 0}});  // hue 0 all along: pure red
  struct Cas {
    const char* nom;
    elementlist* liste;
    COLORREF attendu;
  };
  // The multi-colour stroke needs a list that is both present and not empty; otherwise the plain
  // black pen is used.
  for (const Cas& c : {Cas{"red curve", &rouge, kRouge}, Cas{"empty curve", &vide, kNoir},
                       Cas{"no curve", nullptr, kNoir}}) {
    st->is_a_color_list = c.liste;
    Toile toile(240, 80);
    t->affiche_paint_when(toile.dc(), st.get());
    EXPECT_EQ(toile.at(60, 40), c.attendu) << c.nom;
    // Equal counts mean that no pixel has a blended colour. They would also be equal on an empty
    // canvas, which the pixel check before this rules out.
    EXPECT_EQ(toile.compte(c.attendu), toile.encres()) << c.nom;
  }
  // The lists are declared after st and so are destroyed before it; clearing the pointer keeps st
  // from holding a dead address.
  st->is_a_color_list = nullptr;
}

TEST_F(Pgdi2Degrade, MultiColourLineWidthsFollowThePointsOrComeBackAtTheMiddle) {
  // Eleven points: nine segments, the last one not drawn.
  auto t = ligne(11, 20, 100, 120);
  auto st = style_simple();
  st->epaisseur = 20;
  st->epaisseur_went = 100;
  elementlist l;
  courbe(l, {{0, 40}, {100, 40}});  // hue 120: green
  st->is_a_color_list = &l;
  struct Cas {
    bool milieu;
    int largeurs[9];
  };
  // Here the thickness is the full width of the line. Without the return, segment i is 20 + 80 * i
  // / 11 wide: 27 for i = 1, 85 for i = 9. With it, the width grows by 80 / 5 = 16 a segment up to
  // 100 at i = 5, where 5 is 11 / 2 in whole numbers, then follows 11 - i: 100 at i = 6 and 52 at
  // i = 9.
  for (const Cas& c : {Cas{false, {27, 35, 42, 49, 56, 64, 71, 78, 85}},
                       Cas{true, {36, 52, 68, 84, 100, 100, 84, 68, 52}}}) {
    st->revenir_au_millieu = c.milieu;
    Toile toile(1400, 200);
    t->affiche_paint_when_multi_color(toile.dc(), st.get());
    // Each width is measured at the middle of its segment, x = 80 for the first, with one pixel
    // allowed for rounding.
    for (int i = 1; i <= 9; ++i)
      EXPECT_NEAR(toile.colonne(20 + 120 * (i - 1) + 60), c.largeurs[i - 1], 1) << "segment " << i;
    EXPECT_EQ(toile.colonne(20 + 120 * 9 + 60), 0);
    EXPECT_EQ(toile.at(80, 100), kVert);
  }
  st->is_a_color_list = nullptr;
}

TEST_F(Pgdi2Degrade, ProgressiveStampsGrowAlongTheSegment) {
  // One drawn segment (three points), widths 10 -> 40 twips over Npt = 3:
  // w(1) = 20, w(2) = 30. Flat red curve.
  auto t = ligne(3, 30, 60, 100);
  auto st = style_simple();
  st->epaisseur = 10;
  st->epaisseur_went = 40;
  st->Succession_progressive = true;
  elementlist l;
  courbe(l, {{0, 0}, {100, 0}});
  st->is_a_color_list = &l;
  for (std::uint8_t bout : {std::uint8_t(0), std::uint8_t(1)}) {
    st->pen_terminated_style = bout;
    Toile toile(200, 120);
    t->affiche_paint_when_multi_color(toile.dc(), st.get());
    EXPECT_EQ(toile.compte(kRouge), toile.encres());
    // The start stamp has radius w(1) = 20; the last stamp, 5 steps before
    // the end, is about w(2) / 2 = 15 on each side.
    if (bout == 0) {
      // Twice the radius of 20. The exact height is required for end style 0 only; the bounds
      // below hold for both styles.
      EXPECT_EQ(toile.colonne(30), 40);
    }
    EXPECT_GE(toile.colonne(125), 26);
    EXPECT_LE(toile.colonne(125), 30);
    // The last stamp, near x = 125 and about 15 to each side, ends near 140, so ink at 150 could
    // only come from the second segment.
    EXPECT_EQ(toile.colonne(150), 0);  // the last segment is not drawn
  }
  st->is_a_color_list = nullptr;
}

// The style is changed step by step between the strokes, so their order matters: the progressive
// mode stays on from the second stroke, and Colorimetrie applies to the rings alone. The curve's
// nodes give hues of 0, 180 and 60 degrees.
TEST_F(Pgdi2Degrade, MultiColourGolden) {
  auto st = style_simple();
  st->epaisseur = 6;
  st->epaisseur_went = 30;
  st->Luminosite = 0.5;
  st->Contraste = 1.0;
  elementlist l;
  courbe(l, {{0, 0}, {50, 60}, {100, 20}});
  st->is_a_color_list = &l;
  Toile toile(300, 240);
  auto vague = tableau({{15, 40}, {65, 15}, {115, 40}, {165, 15}, {215, 40}, {265, 15}, {290, 40}}, 0);
  vague->affiche_paint_when_multi_color(toile.dc(), st.get());  // solid-pen lines
  st->Succession_progressive = true;
  st->pen_terminated_style = 1;
  auto disques = tableau({{15, 100}, {90, 75}, {165, 100}, {240, 75}, {290, 100}}, 0);
  disques->affiche_paint_when_multi_color(toile.dc(), st.get());
  st->pen_terminated_style = 0;
  st->Colorimetrie = 200;
  auto anneaux = tableau({{20, 140}, {120, 140}, {120, 220}, {20, 220}, {20, 140},
                          {160, 140}, {280, 140}, {280, 220}, {160, 220}, {160, 140}},
                         2, {5, 5});
  anneaux->affiche_paint_when_multi_color(toile.dc(), st.get());
  test_support::expect_golden(toile.surface(), "model/pgdi2_multi_couleur");
  st->is_a_color_list = nullptr;
}

}  // namespace
