// The picker for real: a child run of this test program opens the picker
// on the SDL2 back end inside `xvfb-run`, checks on a screenshot of the X
// display that the field is painted, clicks into it, closes the window and
// ends through the program's own message loop.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "divadudidiv/colour_field.h"
#include "divadudidiv/picker_window.h"
#include "divadudidiv/program.h"
#include "divadudidiv/window_layer.h"
#include "platform/base/surface.h"
#include "platform/codecs/png_file.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"

extern char** environ;

using namespace divadudidiv;

namespace {

bool on_path(const char* program) {
  const char* path = std::getenv("PATH");
  const std::string p = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = p.find(':', start);
    const std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

// Runs argv (no shell) and waits for it; its exit status, or -1 when it did
// not end within the time limit (its whole process group is then killed).
int run_and_wait(std::vector<std::string> args, const std::vector<std::string>& extra_env, int seconds) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    bool keep = true;
    for (const std::string& x : extra_env) keep = keep && std::strncmp(*e, x.c_str(), x.find('=') + 1) != 0;
    if (keep) env.push_back(*e);
  }
  env.insert(env.end(), extra_env.begin(), extra_env.end());
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return -2;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

bool screenshot(const std::string& folder, platform::Surface& out) {
  const std::string png = folder + "/screen.png";
  bool taken = false;
  if (on_path("import")) taken = run_and_wait({"import", "-window", "root", png}, {}, 30) == 0;
  if (!taken) {
    const std::string xwd = folder + "/screen.xwd";
    taken = run_and_wait({"xwd", "-root", "-silent", "-out", xwd}, {}, 30) == 0 &&
            run_and_wait({"convert", xwd, png}, {}, 30) == 0;
  }
  return taken && platform::read_png(png, out);
}

// Lets the real back end show, present and answer for a while.
void pump(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    platform::run_until_idle();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

// The child side, run only when the parent asks for it.
TEST(DivadudidivSmoke, DISABLED_Child) {
  const char* folder = std::getenv("DIVADUDIDIV_SMOKE_DIR");
  ASSERT_NE(folder, nullptr);
  window_list = new TObjectList(true);
  Create_picker_window();
  TRectangleColorPicker* p = window_picker;
  ASSERT_NE(p, nullptr);
  pump(1500);
  RECT c{};
  GetClientRect(p->hwindow, &c);
  ASSERT_GT(c.right, 200);
  ASSERT_GT(c.bottom, 200);
  const int w = c.right - 20, h = c.bottom - 36;

  // The field as the X display shows it.
  platform::Surface screen;
  ASSERT_TRUE(screenshot(folder, screen));
  for (POINT f : {POINT{10, 0}, POINT{0, h / 2}, POINT{w / 3, h / 3}, POINT{w / 2, 2 * h / 3}}) {
    POINT s = f;
    ClientToScreen(p->hwindow, &s);
    ASSERT_TRUE(screen.contains(s.x, s.y));
    EXPECT_EQ(platform::colorref_from_pixel(screen.get(s.x, s.y)), field_colour(f.x, f.y, w, h))
        << "field pixel " << f.x << "," << f.y;
  }

  // A synthetic click in the field picks its colour.
  POINT s{w / 3, h / 3};
  ClientToScreen(p->hwindow, &s);
  platform::mouse_click(s.x, s.y);
  pump(500);
  EXPECT_TRUE(p->la_couleur_a_ete_initialiser);
  EXPECT_EQ(p->quelle_couleur, field_colour(w / 3, h / 3, w, h));
  EXPECT_FALSE(p->Bouton_down);

  // Closing the window ends the program's loop normally.
  PostMessageA(p->hwindow, WM_CLOSE, 0, 0);
  EXPECT_EQ(run_message_loop(), 0);
}

TEST(DivadudidivSmoke, RealWindowUnderXvfb) {
  if (!on_path("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  char tmpl[] = "/tmp/divadudidiv-smoke-XXXXXX";
  const std::string folder = mkdtemp(tmpl) ? std::string(tmpl) : std::string("/tmp");
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  const std::string me(self, std::size_t(n));
  const int status = run_and_wait({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", me,
                                   "--gtest_filter=DivadudidivSmoke.DISABLED_Child",
                                   "--gtest_also_run_disabled_tests"},
                                  {"ZIZIRE_BACKEND=sdl", "DIVADUDIDIV_SMOKE_DIR=" + folder,
                                   "ZIZIRE_CONFIG_DIR=" + folder + "/config", "ZIZIRE_DATA_DIR=" + folder + "/data"},
                                  120);
  EXPECT_EQ(status, 0) << "child run failed; screenshot kept in " << folder;
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

// SDL2 leaves a buffer of the desktop's message bus allocated at exit, and
// fontconfig its caches; those are the libraries', not ours. (This replaces
// the platform's own suppression list, so it repeats fontconfig.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
