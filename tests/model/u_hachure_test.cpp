// The hatching engine: angle table with solid and dashed fillers, empty
// spacing, concave shapes, holes, the separator between two layers and
// the same segments on one worker and on several.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "foundation/u_two_trans.h"  // table_de_progression
#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/hachures.h"
#include "model/tforme_dessin.h"
#include "model/u_hachure.h"
#include "platform/system/process.h"  // set_processor_count_for_tests
#include "foundation/trec_pref.h"

namespace {

using Pts = std::vector<std::pair<std::int32_t, std::int32_t>>;

// A closed path through the points (relative to the origin), with more
// contours after a {-1, -1} mark.
std::unique_ptr<Tforme_dessin> forme(std::int32_t x, std::int32_t y, const Pts& pts) {
  auto f = std::make_unique<Tforme_dessin>(x, y);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->mode_tracer = TDM_Ligne;
  f->cotation.debut = f->cotation.fin = 0;
  f->epaisseur = 0;
  bool nouveau = false;
  for (auto [px, py] : pts) {
    if (px == -1) {
      f->elements->add_poly();
      nouveau = true;
      continue;
    }
    if (nouveau) f->elements->add_point(px, py);
    else f->elements->add_ligne(px, py);
    nouveau = false;
  }
  f->elements->add_poly();
  f->calcul();
  return f;
}

const Pts kCarre = {{6000, 0}, {6000, 6000}, {0, 6000}, {0, 0}};
// A U: two arms of 2000 joined by a base of 2000 at the bottom.
const Pts kU = {{2000, 0}, {2000, 4000}, {4000, 4000}, {4000, 0}, {6000, 0}, {6000, 6000}, {0, 6000}, {0, 0}};

struct Reglages {
  bool uno = true, dos = false, tirets = false;
  std::int32_t angle_uno = 0, angle_dos = 90, espacement = 100;  // tenths of a millimetre
};

std::vector<tbipoint> hachurer(Tforme_dessin& f, const Reglages& r) {
  f.rec_hachure.activer_uno = r.uno ? -1 : 0;
  f.rec_hachure.activer_dos = r.dos ? -1 : 0;
  f.rec_hachure.bool_tiretet = r.tirets ? -1 : 0;
  f.rec_hachure.angle_uno = r.angle_uno;
  f.rec_hachure.angle_dos = r.angle_dos;
  f.rec_hachure.espacement = r.espacement;
  f.Free_hachures();
  f.nombre_d_arrete = 0;
  Appliquer_les_hachures(&f);
  return std::vector<tbipoint>(f.array_hachure.get(), f.array_hachure.get() + f.nombre_d_arrete);
}

auto cle(const tbipoint& s) { return std::make_tuple(s.a.x, s.a.y, s.b.x, s.b.y); }

std::vector<tbipoint> tries(std::vector<tbipoint> v) {
  std::sort(v.begin(), v.end(), [](const tbipoint& a, const tbipoint& b) { return cle(a) < cle(b); });
  return v;
}

// Several workers for the duration of a test.
struct Processeurs {
  LongBool mono = trec_pref.bool_check_utilisation_monocoeur;
  explicit Processeurs(int n) {
    trec_pref.bool_check_utilisation_monocoeur = 0;
    platform::set_processor_count_for_tests(n);
  }
  ~Processeurs() {
    trec_pref.bool_check_utilisation_monocoeur = mono;
    platform::set_processor_count_for_tests(0);
  }
};

}  // namespace

TEST(Hachures, TheEngineIsRegistered) { EXPECT_EQ(moteur_de_hachures, &Appliquer_les_hachures); }

TEST(Hachures, AngleTableWithSolidAndDashedFillers) {
  auto f = forme(1000, 1000, kCarre);
  for (bool tirets : {false, true}) {
    for (std::int32_t a : {0, 90, 180, 270, 360}) {
      Reglages r;
      r.tirets = tirets;
      r.angle_uno = a;
      const auto s = hachurer(*f, r);
      ASSERT_FALSE(s.empty()) << a << " " << tirets;
      const bool horizontal = a % 180 == 0;
      for (const tbipoint& e : s) {
        if (horizontal) EXPECT_EQ(e.a.y, e.b.y) << a << " " << tirets;
        else EXPECT_EQ(e.a.x, e.b.x) << a << " " << tirets;
        for (const T2DPOINT& p : {e.a, e.b}) {
          EXPECT_GE(p.x, 1000);
          EXPECT_LE(p.x, 7000);
          EXPECT_GE(p.y, 1000);
          EXPECT_LE(p.y, 7000);
        }
        // Lines sit on multiples of the spacing (567 twips for 10 mm).
        if (!tirets) {
          EXPECT_EQ((horizontal ? e.a.y : e.a.x) % 567, 0) << a;
        }
      }
    }
  }
}

TEST(Hachures, ObliqueSolidRaysStayInsideAndSlope) {
  auto f = forme(1000, 1000, kCarre);
  for (std::int32_t a : {30, 60, 120, 150, 210, 240, 300, 330}) {
    Reglages r;
    r.angle_uno = a;
    const auto s = hachurer(*f, r);
    ASSERT_FALSE(s.empty()) << a;
    for (const tbipoint& e : s) {
      EXPECT_NE(e.a.x, e.b.x) << a;
      EXPECT_NE(e.a.y, e.b.y) << a;
    }
  }
}

TEST(Hachures, SpacingZeroGivesNothing) {
  auto f = forme(0, 0, kCarre);
  for (bool tirets : {false, true}) {
    Reglages r;
    r.espacement = 0;
    r.tirets = tirets;
    r.angle_uno = 45;
    EXPECT_TRUE(hachurer(*f, r).empty());
    EXPECT_EQ(f->size_array_hachure, 0);
  }
}

TEST(Hachures, ConcaveShapeGivesSeveralSegmentsOnOneRay) {
  auto f = forme(0, 0, kU);
  Reglages r;
  r.angle_uno = 0;  // horizontal rays cross both arms above the base
  const auto s = hachurer(*f, r);
  std::int32_t y = 567 * 2;
  const auto n = std::count_if(s.begin(), s.end(), [&](const tbipoint& e) { return e.a.y == y; });
  EXPECT_EQ(n, 2);
  const std::int32_t bas = 567 * 9;  // through the base
  EXPECT_EQ(std::count_if(s.begin(), s.end(), [&](const tbipoint& e) { return e.a.y == bas; }), 1);
}

TEST(Hachures, AHoleInterruptsDashesWithoutEndingTheLine) {
  Pts troue = kCarre;
  troue.push_back({-1, -1});
  for (auto p : Pts{{2000, 2000}, {4000, 2000}, {4000, 4000}, {2000, 4000}, {2000, 2000}}) troue.push_back(p);
  auto f = forme(0, 0, troue);
  Reglages r;
  r.tirets = true;
  r.angle_uno = 90;
  const auto s = hachurer(*f, r);
  const std::int32_t x = 567 * 5;  // through the hole
  bool dessus = false, dessous = false;
  for (const tbipoint& e : s) {
    if (e.a.x != x) continue;
    EXPECT_FALSE(e.a.y > 2050 && e.b.y < 3950) << e.a.y << ".." << e.b.y;  // nothing inside the hole
    dessus |= e.b.y <= 2000;
    dessous |= e.a.y >= 4000;
  }
  EXPECT_TRUE(dessus);
  EXPECT_TRUE(dessous);
}

TEST(Hachures, SeparatorOnlyBetweenTwoLayers) {
  auto f = forme(0, 0, kCarre);
  Reglages un;
  const auto seul = hachurer(*f, un);
  Reglages second;
  second.uno = false;
  second.dos = true;
  const auto dos = hachurer(*f, second);
  Reglages deux;
  deux.dos = true;
  const auto tout = hachurer(*f, deux);
  ASSERT_EQ(tout.size(), seul.size() + 1 + dos.size());
  const tbipoint& sep = tout[seul.size()];
  EXPECT_EQ(cle(sep), std::make_tuple(0, 0, 0, 0));
  EXPECT_EQ(f->size_array_hachure, tout.size() * 16);
  for (const tbipoint& e : seul) EXPECT_NE(cle(e), std::make_tuple(0, 0, 0, 0));
}

TEST(Hachures, OneWorkerAndAllWorkersGiveTheSameSegments) {
  auto f = forme(0, 0, kU);
  for (std::int32_t a : {0, 30, 90, 135, 300}) {
    Reglages r;
    r.angle_uno = a;
    r.espacement = 20;
    std::vector<tbipoint> un, tous;
    {
      // One processor still hatches on a band worker, not on the calling
      // (interface) thread: the worker publishes its band's progress.
      Processeurs p(1);
      table_de_progression[0] = {};
      un = tries(hachurer(*f, r));
      EXPECT_GT(table_de_progression[0].total, 0) << "the one band ran on its worker";
    }
    {
      Processeurs p(6);
      table_de_progression[5] = {};
      tous = tries(hachurer(*f, r));
      EXPECT_GT(table_de_progression[5].total, 0) << "the sixth band ran on its worker";
    }
    ASSERT_FALSE(un.empty()) << a;
    ASSERT_EQ(un.size(), tous.size()) << a;
    for (std::size_t i = 0; i < un.size(); ++i) EXPECT_EQ(cle(un[i]), cle(tous[i])) << a;
  }
}

// A hatching of lines a few twips apart over a shape of kilometres (what a
// damaged file held: it took 80 s) is not computed: nothing is stored, at
// every angle, solid or dashed.
TEST(Hachures, LinesFarTooCloseForTheShapeAreNotComputed) {
  auto f = forme(0, 0, {{100000000, 0}, {100000000, 100000000}, {0, 100000000}, {0, 0}});
  for (bool tirets : {false, true})
    for (std::int32_t angle : {0, 30, 90, 135}) {
      Reglages r;
      r.espacement = 1;
      r.tirets = tirets;
      r.angle_uno = angle;
      EXPECT_TRUE(hachurer(*f, r).empty()) << angle << (tirets ? " dashed" : "");
    }
}

TEST(Hachures, StopsAt4095Entries) {
  auto f = forme(0, 0, {{20000, 0}, {20000, 20000}, {0, 20000}, {0, 0}});
  Reglages r;
  r.espacement = 1;  // 6 twips
  r.dos = true;
  hachurer(*f, r);
  EXPECT_EQ(f->nombre_d_arrete, kMax_entrees_de_hachure);
  EXPECT_EQ(f->size_array_hachure, 65520);
}
