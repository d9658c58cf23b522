// The golden comparison every test uses: exact by default, both limits of a
// tolerance enforced, and a golden rewritten only with
// ZIZIRE_UPDATE_GOLDENS=1 outside CI.

#include "support/golden.h"

#include <gtest/gtest-spi.h>  // EXPECT_NONFATAL_FAILURE
#include <gtest/gtest.h>
#include <stdlib.h>  // setenv, unsetenv

#include <filesystem>  // the scratch folder
#include <optional>    // saved variables
#include <string>

#include "platform/base/surface.h"
#include "platform/codecs/png_file.h"  // write_png
#include "support/child_process.h"     // fresh_folder

namespace {

// Sets (or, with nullopt, removes) an environment variable for a scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class Golden : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::fresh_folder("zizire-golden-test");
    ASSERT_FALSE(folder_.empty());
    golden_ = folder_ + "/scene.png";
    ASSERT_TRUE(platform::write_png(grey_, golden_));
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The golden as it is on disk now.
  std::uint32_t golden_pixel(int x, int y) const {
    platform::Surface s;
    EXPECT_TRUE(platform::read_png(golden_, s));
    return s.get(x, y);
  }

  platform::Surface grey_{10, 10, 32, 0x808080};
  std::string folder_, golden_;
  ScopedVariable no_ci_{"CI", std::nullopt};
  ScopedVariable no_update_{"ZIZIRE_UPDATE_GOLDENS", std::nullopt};
};

TEST_F(Golden, ExactByDefault) {
  platform::Surface same(10, 10, 32, 0x808080);
  test_support::expect_golden_file(same, golden_);
  platform::Surface one_level(10, 10, 32, 0x808080);
  one_level.set(3, 4, 0x818080);
  EXPECT_NONFATAL_FAILURE(test_support::expect_golden_file(one_level, golden_), "differing pixels 1 ");
}

TEST_F(Golden, ToleranceLimitsBothTheLevelsAndThePixels) {
  platform::Surface two(10, 10, 32, 0x808080);
  two.set(0, 0, 0x8A8080);  // 10 levels
  two.set(9, 9, 0x808076);  // 10 levels
  test_support::expect_golden_file(two, golden_, {.levels = 10, .pixels = 2});
  EXPECT_NONFATAL_FAILURE(test_support::expect_golden_file(two, golden_, {.levels = 9, .pixels = 2}),
                          "the worst by 10 levels (at most 9)");
  EXPECT_NONFATAL_FAILURE(test_support::expect_golden_file(two, golden_, {.levels = 10, .pixels = 1}),
                          "differing pixels 2 ");
  // Every pixel one level off: within the levels, far beyond the pixels.
  platform::Surface shifted(10, 10, 32, 0x818181);
  EXPECT_NONFATAL_FAILURE(test_support::expect_golden_file(shifted, golden_, test_support::antialiased(24, 2, 10, 10)),
                          "differing pixels 100 ");
}

TEST_F(Golden, SizeMismatchAndMissingGoldenFail) {
  platform::Surface small(9, 10, 32, 0x808080);
  EXPECT_NONFATAL_FAILURE(test_support::expect_golden_file(small, golden_), "9 x 10");
  EXPECT_NONFATAL_FAILURE(test_support::expect_golden_file(grey_, folder_ + "/absent.png"), "missing golden");
}

TEST_F(Golden, UpdateRewritesOnlyWithTheVariableExactlyOne) {
  platform::Surface red(10, 10, 32, 0xFF0000);
  for (const char* value : {"", "0", "yes", "true", "11"}) {
    SCOPED_TRACE(value);
    ScopedVariable update("ZIZIRE_UPDATE_GOLDENS", value);
    EXPECT_NONFATAL_FAILURE(test_support::expect_golden_file(red, golden_), "differing pixels 100 ");
    EXPECT_EQ(golden_pixel(5, 5), 0x808080u);
  }
  ScopedVariable update("ZIZIRE_UPDATE_GOLDENS", "1");
  test_support::expect_golden_file(red, golden_);
  EXPECT_EQ(golden_pixel(5, 5), 0xFF0000u);
  // A golden that does not exist yet is written too.
  test_support::expect_golden_file(red, folder_ + "/new/scene.png");
  EXPECT_TRUE(std::filesystem::exists(folder_ + "/new/scene.png"));
}

TEST_F(Golden, UnderCiTheUpdateVariableFailsAndChangesNothing) {
  platform::Surface red(10, 10, 32, 0xFF0000);
  ScopedVariable update("ZIZIRE_UPDATE_GOLDENS", "1");
  ScopedVariable ci("CI", "true");
  // Even a matching picture fails: CI must not run with the variable set.
  EXPECT_NONFATAL_FAILURE(test_support::expect_golden_file(grey_, golden_), "never rewritten");
  EXPECT_NONFATAL_FAILURE(test_support::expect_golden_file(red, golden_), "never rewritten");
  EXPECT_EQ(golden_pixel(5, 5), 0x808080u);
  EXPECT_NONFATAL_FAILURE(test_support::expect_golden_file(red, folder_ + "/absent.png"), "never rewritten");
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/absent.png"));
}

}  // namespace
