#pragma once
// Running this test program again as a child process: the smoke tests start
// one of their own disabled tests in a fresh environment (a back end, fresh
// settings and data folders), possibly behind xvfb-run, and read its exit
// status. Header-only: each smoke test file includes it.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace smoke_child {

inline std::string self_path() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  return n > 0 ? std::string(buf, std::size_t(n)) : std::string();
}

inline bool on_path(const char* program) {
  const char* path = std::getenv("PATH");
  const std::string p = path ? path : "/usr/bin:/bin";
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

// A new folder under /tmp ("" when none can be made).
inline std::string fresh_folder(const char* stem) {
  std::string pattern = std::string("/tmp/") + stem + "-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Runs the disabled test `test` of this program behind `prefix` (xvfb-run or
// nothing) with `vars` replacing the environment's values of the same names,
// and settings and data in `folder`. Exit status; -1 when it did not end
// within 90 s (its whole process group is killed), -2 when it did not start.
inline int run(const std::vector<std::string>& prefix, const std::string& test,
               const std::vector<std::pair<std::string, std::string>>& vars, const std::string& folder) {
  std::vector<std::string> args = prefix;
  args.push_back(self_path());
  args.push_back("--gtest_filter=" + test);
  args.push_back("--gtest_also_run_disabled_tests");
  std::vector<std::pair<std::string, std::string>> all = vars;
  all.emplace_back("ZIZIRE_CONFIG_DIR", folder + "/config");
  all.emplace_back("ZIZIRE_DATA_DIR", folder + "/data");
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    bool keep = true;
    for (const auto& v : all) keep = keep && !(std::strncmp(*e, v.first.c_str(), v.first.size()) == 0 && (*e)[v.first.size()] == '=');
    if (keep) env.push_back(*e);
  }
  for (const auto& v : all) env.push_back(v.first + "=" + v.second);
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

}  // namespace smoke_child
