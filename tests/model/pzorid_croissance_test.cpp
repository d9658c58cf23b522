// Edge growth of point arrays: the paths it builds into a layer.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/golden.h"
#include "model/u_spirographe.h"
#include "model/calque.h"
#include "model/font_ob2.h"
#include "model/o_tabpt.h"
#include "model/points.h"
#include "model/tforme_dessin.h"

namespace {

class PzoridCroissance : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("pzorid-croissance");
  }
  static void TearDownTestSuite() {
    dirs_.reset();
  }
  void SetUp() override { avant_ = rec_croissance; }
  void TearDown() override { rec_croissance = avant_; }

  // 100 tenths of a millimetre = 567 twips; 50 % = 127.
  static TRec_Croissance reglage(int mode) {
    TRec_Croissance r;
    r.radio_simple_filet = mode == 0 ? -1 : 0;
    r.radio_double_filet = mode == 1 ? -1 : 0;
    r.radio_filet_remplit = mode == 2 ? -1 : 0;
    r.radio_filet_continue = mode == 3 ? -1 : 0;
    r.int_epaisseur = 100;
    r.int_transparence = 50;
    r.couleur_filet = RGB(10, 20, 30);
    r.couleur_remplissage = RGB(200, 100, 0);
    return r;
  }

  // The absolute points of a committed path, start node included, and
  // whether it ends with a closing node.
  static std::vector<std::pair<int, int>> points(TCalque& layer, int i, bool* ferme = nullptr) {
    auto* f = dynamic_cast<Tforme_dessin*>(layer.at(i));
    std::vector<std::pair<int, int>> out;
    if (!f) return out;
    bool close = false;
    for (int k = 0; k < f->elements->count(); ++k) {
      node* n = f->elements->at(k);
      auto* p = dynamic_cast<TDPoint*>(n);
      if (p && (dynamic_cast<ligneNode*>(n) || k == 0)) out.push_back({f->x + p->x, f->y + p->y});
      else close = true;
    }
    if (ferme) *ferme = close;
    return out;
  }

  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
  TRec_Croissance avant_;
};

std::unique_ptr<o_tabpt> polyligne(std::vector<T2DPOINT> pts) {
  return std::unique_ptr<o_tabpt>(o_tabpt::Create_tab(std::int32_t(pts.size()), 0, pts.data(), nullptr));
}

using P = std::vector<std::pair<int, int>>;

TEST_F(PzoridCroissance, PathsOfEachMode) {
  auto t = polyligne({{0, 0}, {1000, 0}, {1000, 1000}});
  const struct {
    int mode;
    int paths;
  } table[] = {{0, 2}, {1, 4}, {2, 2}, {3, 3}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.mode);
    rec_croissance = reglage(row.mode);
    TCalque layer("?");
    t->Croissance_des_bords(&layer);
    ASSERT_EQ(layer.count(), row.paths);
    auto* f = dynamic_cast<Tforme_dessin*>(layer.at(0));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->couleur_pinceau, RGB(10, 20, 30));
    EXPECT_EQ(f->transparent, 127);
  }
  // The first segment goes right: its parallel line is 567 twips above
  // (left of the direction), the band runs down to 567 below.
  rec_croissance = reglage(1);
  TCalque deux("?");
  t->Croissance_des_bords(&deux);
  EXPECT_EQ(points(deux, 0), (P{{0, -567}, {1000, -567}}));
  EXPECT_EQ(points(deux, 1), (P{{1000, 567}, {0, 567}}));
  // The second segment goes down: left of it is +x.
  EXPECT_EQ(points(deux, 2), (P{{1567, 0}, {1567, 1000}}));
  rec_croissance = reglage(3);
  TCalque continu("?");
  t->Croissance_des_bords(&continu);
  bool ferme = false;
  EXPECT_EQ(points(continu, 0, &ferme), (P{{0, -567}, {1000, -567}, {1000, 567}, {0, 567}, {0, -567}}));
  EXPECT_TRUE(ferme);
  auto* bande = dynamic_cast<Tforme_dessin*>(continu.at(0));
  EXPECT_EQ(bande->brush1.lbColor, RGB(200, 100, 0));
  // The joint between the two bands comes before the second band: from
  // the first band's E to the second's S, the first's F, the second's G.
  EXPECT_EQ(points(continu, 1, &ferme),
            (P{{1000, -567}, {1567, 0}, {1000, 567}, {433, 0}, {1000, -567}}));
  EXPECT_TRUE(ferme);
}

TEST_F(PzoridCroissance, DegenerateArrays) {
  rec_croissance = reglage(0);
  // Two equal points: a path of zero length is still committed.
  TCalque layer("?");
  polyligne({{50, 50}, {50, 50}})->Croissance_des_bords(&layer);
  ASSERT_EQ(layer.count(), 1);
  EXPECT_EQ(points(layer, 0), (P{{50, -517}, {50, -517}}));
  // Nothing for fewer than two points, without a table or a layer.
  TCalque vide("?");
  polyligne({{50, 50}})->Croissance_des_bords(&vide);
  std::unique_ptr<o_tabpt>(o_tabpt::Create(0, 0))->Croissance_des_bords(&vide);
  polyligne({{0, 0}, {10, 10}})->Croissance_des_bords(nullptr);
  EXPECT_EQ(vide.count(), 0);
  // Several rings: each ring its own first segment, no closing edge.
  rec_croissance = reglage(3);
  std::vector<T2DPOINT> pts = {{0, 0}, {100, 0}, {100, 100}, {500, 0}, {600, 0}, {600, 100}};
  std::int32_t counts[] = {3, 3};
  std::unique_ptr<o_tabpt> rings(o_tabpt::Create_tab(6, 2, pts.data(), counts));
  TCalque anneaux("?");
  rings->Croissance_des_bords(&anneaux);
  EXPECT_EQ(anneaux.count(), 6);  // per ring: band, joint, band
}

}  // namespace
