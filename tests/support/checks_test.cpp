// Outside checkers and child runs: a missing checker skips a test on a
// developer's machine and fails it under CI; a CHILD_TEST exists only in the
// child run started for it.

#include "support/checks.h"

#include <gtest/gtest-spi.h>  // EXPECT_NONFATAL_FAILURE
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>  // printf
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
    bool skipped;
  };
  const Case cases[] = {
      {"ChecksChild.NeedsAMissingTool", "", 0, true},
      {"ChecksChild.NeedsAMissingTool", "0", 0, true},
      {"ChecksChild.NeedsAMissingTool", "true", 1, false},  // failed
      {"ChecksChild.NeedsAPresentTool", "true", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.test) + " with CI=" + c.ci);
    const test_support::ChildOutcome out = test_support::run_child_outcome({}, c.test, {{"CI", c.ci}}, "");
    EXPECT_EQ(out.status, c.status);
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(out.skipped, c.skipped);
    if (c.skipped) EXPECT_NE(out.skip_reason.find(kNoSuchTool), std::string::npos) << out.skip_reason;
  }
}

void run_misspelt_child() { EXPECT_EQ(test_support::run_child({}, "ChecksChild.NoSuchChild", {}, ""), -4); }

// run_child's verdict: a name that matches no child test fails the parent
// (the filter alone would run nothing and exit 0); a child's skip is the
// parent's skip (checked from a child, whose own outcome the parent reads).
TEST(Checks, RunChildFailsOnAMisspeltNameAndSkipsWithItsChild) {
  EXPECT_NONFATAL_FAILURE(run_misspelt_child(), "ran no test named ChecksChild.NoSuchChild");
  const test_support::ChildOutcome out = test_support::run_child_outcome({}, "ChecksChild.SkipsWithItsChild", {}, "");
  EXPECT_EQ(out.status, 0);
  EXPECT_TRUE(out.skipped) << "a child whose own child skipped was not skipped";
}

// Run only as a child: its child skips, so it is skipped too, and it goes
// on after run_child answered 0.
CHILD_TEST(ChecksChild, SkipsWithItsChild) {
  EXPECT_EQ(test_support::run_child({}, "ChecksChild.NeedsAMissingTool", {{"CI", ""}}, ""), 0);
  EXPECT_TRUE(::testing::Test::IsSkipped());
}

TEST(Checks, ChildTestsExistOnlyInTheirChildRun) {
  const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i)
    EXPECT_STRNE(all.GetTestSuite(i)->name(), "ChecksChild");
}

}  // namespace

// A wait longer than the parent gives the child: cut at the child's
// deadline, before the parent would kill it.
CHILD_TEST(ChecksChild, WaitsLongerThanItsParentAllows) {
  std::printf("before the wait\n");  // a line on its own: flushed at once
  EXPECT_FALSE(test_support::wait_until([] { return false; }, {}, 60));
}

// A child whose waits outlast its parent's limit gives up by itself and
// says where, its output whole, instead of being killed mute.
TEST(Checks, AChildsWaitsEndBeforeItsParentsLimit) {
  const test_support::ChildOutcome out =
      test_support::run_child_outcome({}, "ChecksChild.WaitsLongerThanItsParentAllows", {}, "", 20);
  EXPECT_EQ(out.status, 0) << out.output;  // ended by itself, not killed (-1)
  EXPECT_NE(out.output.find("before the wait\n"), std::string::npos) << out.output;
  EXPECT_NE(out.output.find("the condition waited for at checks_test.cpp:"), std::string::npos) << out.output;
  EXPECT_NE(out.output.find("the child run's time was up"), std::string::npos) << out.output;
}

// A program that outlives its time is ended with its group and reported as
// such; one that ends in time gives its status and its output.
TEST(RunProgram, EndsAHungChildAtItsDeadlineAndReportsAnEndedOne) {
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_EQ(test_support::run_program({"sleep", "60"}, {}, 1), -1);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(30));
  std::string sortie;
  // What a killed program wrote before its end is kept: it tells how far it came.
  EXPECT_EQ(test_support::run_program({"sh", "-c", "echo avant; sleep 60"}, {}, 1, &sortie), -1);
  EXPECT_EQ(sortie, "avant\n");
  EXPECT_EQ(test_support::run_program({"sh", "-c", "echo bonjour; exit 3"}, {}, 30, &sortie), 3);
  EXPECT_EQ(sortie, "bonjour\n");
}
