// Points, small records, colour stops and width stops.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>

#include "model/index_color.h"
#include "model/points.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/streams.h"
#include "foundation/trec_pref.h"

namespace {

// Takes the length from Size(), because the stream's bytes carry no terminating zero.
std::string bytes_of(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

TEST(Points, AngleRadianQuadrantsWithYDown) {
  TSingle_point o(0, 0);
  // Angles turn counterclockwise on screen although y grows downward: (0, -10) lies above the
  // origin and gives pi/2. Results run from 0 up to 2 pi, so (10, 10) gives 7 pi/4 and not -pi/4.
  struct Case { TPoint p; double want; } cases[] = {
      {{10, 0}, 0}, {{0, -10}, std::numbers::pi / 2}, {{-10, 0}, std::numbers::pi}, {{0, 10}, 3 * std::numbers::pi / 2}, {{10, 10}, 7 * std::numbers::pi / 4},
      {{-10, -10}, 3 * std::numbers::pi / 4}};
  for (const auto& c : cases) EXPECT_NEAR(o.Angle_radian(c.p), c.want, 1e-12) << c.p.x << "," << c.p.y;
}

TEST(Points, DistancesDoNotOverflowFarOut) {
  TDPoint a(3, 4);
  EXPECT_DOUBLE_EQ(a.Distance_de_ce_point_a_zero(), 5.0);
  EXPECT_EQ(a.idistance_zero(), 5);
  // The squares add up to 10,000,000,000, more than 32 bits can hold, so the sum has to be formed
  // in a wider type.
  TDPoint far(60000, 80000);
  EXPECT_DOUBLE_EQ(far.Distance_de_ce_point_a_zero(), 100000.0);
  EXPECT_DOUBLE_EQ(a.distance(&far), far.distance(3, 4));
}

TEST(Points, SurListageExportAndClone) {
  // The grab zone depends on this global preference, so it is set first. With 16 the zone runs
  // from 84 inclusive to 116 exclusive on x.
  trec_pref.edit_taille_point_controle = 16;
  TDPoint p(100, 100);
  EXPECT_TRUE(p.Sur({84, 84}));
  EXPECT_FALSE(p.Sur({116, 100}));
  EXPECT_EQ(TDPoint(1, 2).Listage(), "point:    1    2");
  TMemoryStream m;
  TDPoint(-5, 7).export_ato(&m);
  EXPECT_EQ(bytes_of(m), "Plot:-5,7\r\n");
  std::strcpy(p.relational_name, "A");
  node* c = p.Clone();
  // The name is not carried over to the clone, which the caller then has to delete.
  EXPECT_STREQ(static_cast<TDPoint*>(c)->relational_name, "");
  delete c;
}

TEST(Points, UnResizeTakesTheOffsetPositive) {
  tresize r;
  r.pourx = 2;
  r.pt_depart = {100, 0};
  r.pt_fin = {50, 0};
  // 80 and 120 both lie 20 from the start at 100. That distance divided by 2 gives 10, and 100 -
  // 10 = 90 on either side.
  for (int x0 : {80, 120}) {
    std::int32_t x = x0, y = 0;
    un_resize(x, y, r);
    EXPECT_EQ(x, 90);
  }
}

TEST(Points, QuatreEgalWithToleranceAndOppositeCorner) {
  tQuatre q(0, 0, 100, 50);
  // The same rectangle described from its opposite corner, with negative width and height.
  EXPECT_TRUE(q.egal(100, 50, -100, -50));
  // A difference of 9 is accepted and one of 10 is refused, so the tolerance is strict.
  EXPECT_TRUE(q.egal(0, 0, 109, 50));
  EXPECT_FALSE(q.egal(0, 0, 110, 50));
}

TEST(Points, D3PointRoundsAndMeasures) {
  TD3Point a(0.5, 1.5, 2.5, 0.0, 10.0, 0.0);
  // Halves round to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.y, 2);
  EXPECT_EQ(a.un.x, 2);
  TD3Point b(0, 0, 2, 3, 100, 0);
  // The distance is taken between the un points, (2, 0) and (2, 3). The last pair, 10 against 100,
  // does not count.
  EXPECT_DOUBLE_EQ(a.Mesure_Distance(b), 3.0);
}

// ---- stops

T_Col_point_couleur* grey_ramp() {
  // The caller owns the ramp. Its transparencies, 100 and 200, differ from the colours so that
  // each can be checked separately.
  auto* s = new T_Col_point_couleur;
  s->insert(new T_index_color(0, 0x000000, 100, true));
  s->insert(new T_index_color(1000, 0xFFFFFF, 200, true));
  return s;
}

TEST(Stops, InBetweenColour) {
  std::unique_ptr<T_Col_point_couleur> s(grey_ramp());
  // -7 is a marker: if it is still there after a call, the transparency was not written.
  std::int32_t tr = -7;
  const std::uint32_t mid = s->in_between_color(500, false, false, tr);
  EXPECT_EQ(mid & 0xFF, (mid >> 8) & 0xFF);
  EXPECT_NEAR(double(mid & 0xFF), 127.5, 1.0);
  // Halfway between 100 and 200, in step with the colour.
  EXPECT_EQ(tr, 150);
  EXPECT_EQ(s->in_between_color(1000, false, false, tr), 0xFFFFFFu);
  EXPECT_EQ(tr, 200);

  T_Col_point_couleur inner;
  inner.insert(new T_index_color(100, 0x123456, 50, true));
  inner.insert(new T_index_color(900, 0x654321, 60, true));
  tr = -7;
  // Outside the stops, 100 to 900 here, the colour is 0 and the transparency is left alone.
  EXPECT_EQ(inner.in_between_color(50, false, false, tr), 0u);
  EXPECT_EQ(inner.in_between_color(950, true, false, tr), 0u);
  EXPECT_EQ(inner.in_between_color(100, false, true, tr), 0u);  // the first stop's own position
  EXPECT_EQ(tr, -7);
  // Position 0 is a special case: it takes the first stop's colour and transparency although that
  // stop lies at 100, while 50 above gave 0.
  EXPECT_EQ(inner.in_between_color(0, false, false, tr), 0x123456u);
  EXPECT_EQ(tr, 50);

  T_Col_point_couleur empty;
  tr = -7;
  // Without stops, position 0 gives 0x0000FF and the others 0, with the transparency untouched.
  EXPECT_EQ(empty.in_between_color(0, false, false, tr), 0x0000FFu);
  EXPECT_EQ(empty.in_between_color(400, false, false, tr), 0u);
  // Comparisons with NaN are false, so range tests alone cannot be relied on to catch it; the
  // expected result is still 0.
  EXPECT_EQ(empty.in_between_color(NAN, false, false, tr), 0u);
  EXPECT_EQ(tr, -7);
}

TEST(Stops, ResortCloneAndTextForms) {
  T_Col_point_couleur s;
  s.insert(new T_index_color(900, 1, true));
  s.insert(new T_index_color(100, 2, true));
  // insert does not order the stops; Resort brings 100 ahead of 900.
  s.Resort();
  EXPECT_EQ(s.stop(0)->pos, 100);
  std::unique_ptr<T_Col_point_couleur> c(s.clone());
  ASSERT_EQ(c->Count(), 2);
  // The clone has its own stop objects, so changing one list leaves the other as it was.
  EXPECT_NE(c->stop(0), s.stop(0));
  EXPECT_EQ(c->stop(1)->pos, 900);
  // The constructor without a transparency argument sets 255.
  EXPECT_EQ(c->stop(1)->transparent, 255);

  TMemoryStream m;
  T_index_color(250, 255, 128, true).Export_ato_index_color(&m);
  EXPECT_EQ(bytes_of(m), "Pos=250\r\nColor=255\r\nTrans=128\r\n");
  TMemoryStream st;
  T_index_color(1, 2, 3, true).Store(&st);
  EXPECT_EQ(bytes_of(st), "Position=1\r\nColor=2\r\nTransparent=3\r\n");
}

TEST(Stops, WidthStopsStaySorted) {
  T_Col_ligne_epaisseur w;
  // Unlike the colour stops above, Add places each width stop by position, with no separate sort.
  for (int p : {500, 100, 900}) w.Add(new T_index_epaisseur(p, p / 100));
  EXPECT_EQ(w.stop(0)->pos, 100);
  EXPECT_EQ(w.stop(1)->pos, 500);
  EXPECT_EQ(w.stop(2)->pos, 900);
  w.rectiligne = false;
  std::unique_ptr<T_Col_ligne_epaisseur> c(w.Clone());
  EXPECT_FALSE(c->rectiligne);
  EXPECT_EQ(c->stop(2)->epaisseur, 9);
}

TEST(Stops, GdiHandleCacheReusesBrushesAndPens) {
  metalist cache;
  HBRUSH b1 = cache.get_brosse(0x00FF00);
  // A second request for the same colour returns the same handle and adds no entry.
  EXPECT_EQ(cache.get_brosse(0x00FF00), b1);
  EXPECT_EQ(cache.count(), 1);
  metalist pens;
  HPEN p1 = pens.get_pinceau(0xFF, 1, PS_SOLID);
  EXPECT_EQ(pens.get_pinceau(0xFF, 1, PS_SOLID), p1);
  // The width is part of the key: the same colour at width 3 gets another pen.
  EXPECT_NE(pens.get_pinceau(0xFF, 3, PS_SOLID), p1);
  EXPECT_EQ(pens.count(), 2);
  cache.liberer_les_handles_index_color();
  pens.liberer_les_handles_index_color();
  // Releasing clears the handles but keeps the entries, so the count stays 2 while the handle
  // reads null.
  EXPECT_EQ(pens.count(), 2);
  EXPECT_EQ(pens.at_index_couleur(0)->handle, nullptr);
  // An index past the end returns null.
  EXPECT_EQ(pens.at_index_couleur(5), nullptr);
}

}  // namespace
