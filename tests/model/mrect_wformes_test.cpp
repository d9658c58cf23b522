// The shape base as the object model offers it: its deformation list.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <filesystem>
#include <memory>
#include <string>

#include "support/golden.h"
#include "model/deformations.h"
#include "model/wformes.h"

namespace {

// Keeps one settings directory object alive for the whole suite. The tests build their own shapes
// and share nothing else.
class MrectForme : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("mrect-forme");
  }
  static void TearDownTestSuite() {
    dirs_.reset();
  }

 private:
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
};

TEST_F(MrectForme, DeformationsAreCopiedMovedAndCloned) {
  TForme f(0, 0, 1000, 500);
  EXPECT_EQ(f.deforme->count(), 0);
  rotation r(&f, 10, 20, 0.5, TRect{0, 0, 1000, 500});
  f.set_deformation(&r);  // a copy: the caller keeps its own
  ASSERT_EQ(f.deforme->count(), 1);
  EXPECT_NE(f.deforme->at(0), &r);

  // Relief is switched on before the move, and its rectangle must follow the shape: 1 + 100 = 101
  // and 4 - 10 = -6.
  f.rec_relief.activer = -1;
  f.rect_relief = TRect{1, 2, 3, 4};
  f.deplace(100, -10);
  EXPECT_EQ(f.rect.left, 100);
  EXPECT_EQ(f.rect.top, -10);
  EXPECT_EQ(f.rect_relief.left, 101);
  EXPECT_EQ(f.rect_relief.bottom, -6);
  auto* moved = dynamic_cast<rotation*>(f.deforme->at(0));
  ASSERT_NE(moved, nullptr);
  // The centre of the stored rotation moves with the shape, 10 + 100 and 20 - 10, while the
  // caller's r keeps x = 10.
  EXPECT_EQ(moved->x, 110);
  EXPECT_EQ(moved->y, 10);
  EXPECT_EQ(r.x, 10);

  std::unique_ptr<node> c(f.Clone());
  auto* copie = dynamic_cast<TForme*>(c.get());
  ASSERT_NE(copie, nullptr);
  ASSERT_EQ(copie->deforme->count(), 1);
  EXPECT_NE(copie->deforme->at(0), f.deforme->at(0));
}

TEST_F(MrectForme, RotationReplacesTheDeformationsAboutTheMiddle) {
  TForme f(0, 0, 1000, 500);
  // The temporary dies at the end of the statement, which works only because set_deformation
  // stores a copy.
  f.set_deformation(std::make_unique<rotation>(&f, 1, 1, 0.1, TRect{}).get());
  f.set_deformation(std::make_unique<rotation>(&f, 2, 2, 0.2, TRect{}).get());
  // Drops both earlier rotations and leaves one, centred on the rectangle: 1000 / 2 = 500 and 500
  // / 2 = 250.
  f.do_rotation(nullptr, 0, 0.75);
  ASSERT_EQ(f.deforme->count(), 1);
  auto* r = dynamic_cast<rotation*>(f.deforme->at(0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->x, 500);
  EXPECT_EQ(r->y, 250);
  EXPECT_DOUBLE_EQ(r->valeur, 0.75);
  // The new rotation must point back to the shape that holds it.
  EXPECT_EQ(r->parent, &f);
}

}  // namespace
