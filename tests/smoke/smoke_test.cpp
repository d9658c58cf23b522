// The smoke test: the tiny program of smoke_program.cpp runs in a child
// process of this test program, on the headless back end in every run, and
// on the real SDL2 back end inside `xvfb-run` when Xvfb is installed.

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

#include "smoke_program.h"

extern char** environ;

namespace {

std::string self_path() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  return n > 0 ? std::string(buf, std::size_t(n)) : std::string();
}

bool on_path(const char* program) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= p.size()) {
    const std::size_t end = p.find(':', start);
    const std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

std::string fresh_folder() {
  char dir[] = "/tmp/zizire-smoke-XXXXXX";
  return mkdtemp(dir) ? std::string(dir) : std::string("/tmp");
}

// Runs this program again as the child program, behind `prefix` (xvfb-run),
// with the given back end; returns its exit status (-1: it did not end in time).
int run_child(const std::vector<std::string>& prefix, const char* backend, const std::string& folder) {
  std::vector<std::string> args = prefix;
  args.push_back(self_path());
  args.push_back("--gtest_filter=Smoke.DISABLED_ChildProgram");
  args.push_back("--gtest_also_run_disabled_tests");
  std::vector<std::string> env;
  const char* replaced[] = {"ZIZIRE_BACKEND=", "ZIZIRE_SMOKE_MODE=", "ZIZIRE_SMOKE_DIR=", "ZIZIRE_CONFIG_DIR=",
                            "ZIZIRE_DATA_DIR="};
  for (char** e = environ; *e; ++e) {
    bool keep = true;
    for (const char* r : replaced) keep = keep && std::strncmp(*e, r, std::strlen(r)) != 0;
    if (keep) env.push_back(*e);
  }
  env.push_back(std::string("ZIZIRE_BACKEND=") + backend);
  env.push_back(std::string("ZIZIRE_SMOKE_MODE=") + backend);
  env.push_back("ZIZIRE_SMOKE_DIR=" + folder);
  env.push_back("ZIZIRE_CONFIG_DIR=" + folder + "/config");
  env.push_back("ZIZIRE_DATA_DIR=" + folder + "/data");
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);  // its own group, so that a hung run can be ended whole
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return -2;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  int status = 0;
  for (;;) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

}  // namespace

// The child side: run only when the parent asks for it.
TEST(Smoke, DISABLED_ChildProgram) {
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
  if (!on_path("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string folder = fresh_folder();
  EXPECT_EQ(run_child({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"}, "sdl", folder), 0);
  // The screenshots stay when the test fails, for a look at what the screen showed.
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

// SDL2 leaves a buffer of the desktop's message bus (D-Bus) allocated at
// exit; that is the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
