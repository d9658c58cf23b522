#pragma once
// Running an outside program from a test: an argument vector (never a
// shell command line), its standard output and error read through a pipe
// (no log file), a changed environment, and a limit after which the
// program's whole process group is killed, so that a program that hangs
// fails its test instead of stopping the suite. Header-only: platform tests
// that link no support library use it too.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>  // min
#include <cerrno>    // EINTR
#include <chrono>    // the limit
#include <cstring>   // strncmp
#include <optional>  // unset variables
#include <string>
#include <utility>   // pair
#include <vector>

extern char** environ;

namespace test_support {

struct ChildResult {
  int status = -1;       // exit status; 128 + n for a signal; -1 when it did not start
  bool timed_out = false;
  std::string output;    // stdout and stderr, interleaved as written
};

// Variables to set (a value) or remove (std::nullopt) in the child.
using EnvChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Runs argv (argv[0] looked up in PATH unless it holds a slash) in `dir`
// (empty: the current folder), with stdin from /dev/null.
inline ChildResult run_child(const std::vector<std::string>& argv, const EnvChanges& changes = {},
                             const std::string& dir = {}, int limit_seconds = 120) {
  ChildResult r;
  if (argv.empty()) return r;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    bool keep = true;
    for (const auto& c : changes)
      keep = keep && !(std::strncmp(*e, c.first.c_str(), c.first.size()) == 0 && (*e)[c.first.size()] == '=');
    if (keep) env.emplace_back(*e);
  }
  for (const auto& c : changes)
    if (c.second) env.push_back(c.first + "=" + *c.second);
  std::vector<char*> args, envp;
  std::vector<std::string> copy = argv;
  for (std::string& a : copy) args.push_back(a.data());
  args.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);  // its own group, ended whole when it hangs
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ::close(pipe_fds[1]);
  if (rc != 0) {
    ::close(pipe_fds[0]);
    r.output = "cannot start " + argv[0] + ": " + std::strerror(rc);
    return r;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_seconds);
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      r.timed_out = true;
      ::kill(-pid, SIGKILL);
      break;
    }
    pollfd p{pipe_fds[0], POLLIN, 0};
    if (::poll(&p, 1, int(std::min<long long>(left.count(), 1000))) <= 0) continue;
    const ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
    if (n <= 0) break;  // every writer closed its end
    r.output.append(buffer, std::size_t(n));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
  return r;
}

}  // namespace test_support
