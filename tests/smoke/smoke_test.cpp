// The smoke test: the tiny program of smoke_program.cpp runs in a child
// process of this test program, on the headless back end in every run, and
// on the real SDL2 back end inside `xvfb-run` when Xvfb is installed.

#include <gtest/gtest.h>

#include <cstdlib>     // getenv
#include <cstring>     // strcmp
#include <filesystem>  // remove_all
#include <string>
#include <vector>

#include "smoke_program.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child

namespace {

int run_child(const std::vector<std::string>& prefix, const char* backend, const std::string& folder) {
  return test_support::run_child(prefix, "Smoke.ChildProgram",
                                 {{"ZIZIRE_BACKEND", backend}, {"ZIZIRE_SMOKE_MODE", backend}, {"ZIZIRE_SMOKE_DIR", folder}},
                                 folder);
}

std::string fresh_folder() {
  const std::string f = test_support::fresh_folder("zizire-smoke");
  return f.empty() ? std::string("/tmp") : f;
}

}  // namespace

// The child side: exists only in the child run the tests below start.
CHILD_TEST(Smoke, ChildProgram) {
  const char* mode = std::getenv("ZIZIRE_SMOKE_MODE");
  const char* folder = std::getenv("ZIZIRE_SMOKE_DIR");
  ASSERT_NE(mode, nullptr);
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(smoke::run_program(std::strcmp(mode, "sdl") == 0, folder), 0);
}

TEST(Smoke, ProgramRunsHeadless) {
  const std::string folder = fresh_folder();
  EXPECT_EQ(run_child({}, "headless", folder), 0);
  std::filesystem::remove_all(folder);
}

TEST(Smoke, ProgramRunsInARealWindowUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  const std::string folder = fresh_folder();
  EXPECT_EQ(run_child({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"}, "sdl", folder), 0);
  // The screenshots stay when the test fails, for a look at what the screen showed.
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

// SDL2 leaves a buffer of the desktop's message bus (D-Bus) allocated at
// exit; that is the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
