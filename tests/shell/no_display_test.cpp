// Starting without a display: the program says how to run it and stops,
// instead of waiting forever behind windows nobody can see.

#include "shell/no_display.h"

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

// Null and empty both count as no request, and a request for "sdl" still stops the program when
// the back end in use is headless. Among the headless rows only the word "headless" itself lets it
// go on.
TEST(NoDisplay, OnlyAHeadlessBackEndNobodyAskedForStopsTheProgram) {
  const struct {
    bool headless;
    const char* forced;
    bool stops;
  } cases[] = {{true, nullptr, true},  {true, "", true},          {true, "sdl", true},
               {true, "headless", false}, {false, nullptr, false}, {false, "sdl", false}};
  for (const auto& c : cases)
    EXPECT_EQ(must_stop_without_display(c.headless, c.forced), c.stops)
        << c.headless << " " << (c.forced ? c.forced : "(unset)");
}

TEST(NoDisplay, TheProgramSaysHowToRunItAndExitsWithAnError) {
  const std::string exe = std::string(ZIZIRE_BIN_DIR) + "/zizire";
  ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
  char tmpl[] = "/tmp/zizire-nodisplay-XXXXXX";
  // mkdtemp replaces the X's inside the array itself, so the template must be a writable local and
  // dir may only be copied from it afterwards.
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  std::string output;
  const int status = test_support::run_program(
      {exe}, {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"ZIZIRE_BACKEND", std::nullopt},
              {"ZIZIRE_CONFIG_DIR", dir + "/config"}, {"ZIZIRE_DATA_DIR", dir + "/data"}},
      60, &output);
  // The wait is checked apart from the exit code, since -1 would also pass the test against 0.
  EXPECT_NE(status, -1) << "the program waited without a display";
  EXPECT_NE(status, 0) << output;
  EXPECT_NE(output.find("xvfb-run -a"), std::string::npos) << output;
  EXPECT_NE(output.find("-svg, -jpg ou -p"), std::string::npos) << output;
  // The advice has to quote the full path the program was started with, so that it can be copied
  // as it stands.
  EXPECT_NE(output.find(exe), std::string::npos) << output;
  // Stopped before the settings were touched.
  EXPECT_FALSE(std::filesystem::exists(dir + "/config")) << output;
  std::filesystem::remove_all(dir);
}

}  // namespace
