// Outside checkers and child runs: a missing checker skips a test on a
// developer's machine and fails it under CI; a CHILD_TEST exists only in the
// child run started for it.

#include "support/checks.h"

#include <gtest/gtest.h>

#include <string>

#include "support/child_process.h"

namespace {

constexpr const char* kNoSuchTool = "zizire-no-such-checker";

// Run only as a child: needs a checker nobody has.
CHILD_TEST(ChecksChild, NeedsAMissingTool) {
  REQUIRE_TOOL(kNoSuchTool);
  ADD_FAILURE() << "REQUIRE_TOOL let the test go on without its tool";
}

// Run only as a child: needs a checker that is there.
CHILD_TEST(ChecksChild, NeedsAPresentTool) {
  REQUIRE_TOOL("sh");
  SUCCEED();
}

TEST(Checks, ToolsAreFoundOnThePath) {
  EXPECT_TRUE(test_support::tool_installed("sh"));
  EXPECT_TRUE(test_support::tool_installed("/bin/sh"));
  EXPECT_FALSE(test_support::tool_installed(kNoSuchTool));
  EXPECT_FALSE(test_support::tool_installed(""));
}

TEST(Checks, AMissingCheckerSkipsButFailsUnderCi) {
  struct Case {
    const char* test;
    const char* ci;
    int status;
  };
  const Case cases[] = {
      {"ChecksChild.NeedsAMissingTool", "", 0},      // skipped
      {"ChecksChild.NeedsAMissingTool", "0", 0},     // skipped
      {"ChecksChild.NeedsAMissingTool", "true", 1},  // failed
      {"ChecksChild.NeedsAPresentTool", "true", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.test) + " with CI=" + c.ci);
    EXPECT_EQ(test_support::run_child({}, c.test, {{"CI", c.ci}}, ""), c.status);
  }
}

TEST(Checks, ChildTestsExistOnlyInTheirChildRun) {
  const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i)
    EXPECT_STRNE(all.GetTestSuite(i)->name(), "ChecksChild");
}

}  // namespace
