// The main of every test program. Each program runs all its tests in one
// process, in an order that ctest shuffles anew on every run, so no test may
// lean on what an earlier one left behind. Two things keep them apart and
// make an order that failed easy to run again:
//  - every test gets a settings sandbox of its own: ZIZIRE_CONFIG_DIR and
//    ZIZIRE_DATA_DIR point into a fresh throw-away folder and the registry
//    is reopened there before the test, and everything is put back and the
//    folder removed after it (a fixture may still point them elsewhere in
//    its SetUp);
//  - after a shuffled run that failed, the seed is printed again beside the
//    failures, with the way to replay that order.
// A child run (run_child) keeps the folders its parent gave it: the parent
// may read back what the child wrote there. Its standard output goes to a
// file its parent reads, so it is flushed at every line: a child ended at
// its parent's time limit still shows how far it came.

#include <gtest/gtest.h>

#include <cstdio>   // printf, setvbuf
#include <cstdlib>  // getenv, setenv, unsetenv
#include <filesystem>
#include <optional>
#include <string>

#include "platform/system/registry.h"  // registry_reset
#include "support/child_process.h"     // is_child_run
#include "support/temp_folder.h"       // make_temp_folder, process_temp_folder

namespace {

constexpr const char* kVars[2] = {"ZIZIRE_CONFIG_DIR", "ZIZIRE_DATA_DIR"};

std::optional<std::string> current(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

void put_back(const char* name, const std::optional<std::string>& value) {
  if (value)
    ::setenv(name, value->c_str(), 1);
  else
    ::unsetenv(name);
}

class PerTestSandbox : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    for (int i = 0; i < 2; ++i) saved_[i] = current(kVars[i]);
    folder_ = test_support::make_temp_folder("zizire-test");
    if (folder_.empty()) return;  // the folders of the process stay; the test says what fails
    ::setenv(kVars[0], (folder_ + "/config").c_str(), 1);
    ::setenv(kVars[1], (folder_ + "/data").c_str(), 1);
    platform::registry_reset();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    platform::registry_reset();
    for (int i = 0; i < 2; ++i) put_back(kVars[i], saved_[i]);
    if (!folder_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(folder_, ec);
      folder_.clear();
    }
  }

 private:
  std::optional<std::string> saved_[2];
  std::string folder_;
};

class ReplayNote : public ::testing::EmptyTestEventListener {
 public:
  void OnTestIterationEnd(const ::testing::UnitTest& unit, int) override {
    if (unit.Passed() || !GTEST_FLAG_GET(shuffle)) return;
    std::printf(
        "Shuffled with seed %d. Replay this order with GTEST_RANDOM_SEED=%d (or --gtest_shuffle "
        "--gtest_random_seed=%d)\n",
        unit.random_seed(), unit.random_seed(), unit.random_seed());
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (test_support::is_child_run()) std::setvbuf(stdout, nullptr, _IOLBF, 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new ReplayNote);
  if (!test_support::is_child_run()) {
    // What runs outside any test (suite set-ups, exit handlers) never
    // reaches the user's own settings either.
    const std::string folder = test_support::process_temp_folder("zizire-tests");
    if (!folder.empty()) {
      ::setenv(kVars[0], (folder + "/config").c_str(), 1);
      ::setenv(kVars[1], (folder + "/data").c_str(), 1);
    }
    listeners.Append(new PerTestSandbox);
  }
  return RUN_ALL_TESTS();
}
