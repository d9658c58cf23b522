#include "platform/system/media_length.h"

#include <fcntl.h>     // O_CLOEXEC, O_RDONLY
#include <poll.h>
#include <signal.h>    // kill
#include <spawn.h>     // posix_spawn
#include <sys/wait.h>  // waitpid
#include <unistd.h>    // pipe2, close, read

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>    // llround
#include <cstdlib>  // strtod
#include <thread>   // sleep_for
#include <vector>

#include "platform/system/command_mapper.h"  // map_program_arguments
#include "platform/system/paths.h"           // to_linux_path

extern char** environ;

namespace platform {

namespace {
std::atomic<int> delai_ms{10000};
}  // namespace

void set_media_length_deadline_for_tests(int ms) { delai_ms = ms > 0 ? ms : 10000; }

bool media_length_ms(const std::string& path, std::int32_t& ms) {
  if (path.empty()) return false;
  const MappedCommand m =
      map_program_arguments(nullptr, "ffprobe",
                            {"-v", "error", "-show_entries", "format=duration", "-of",
                             "default=noprint_wrappers=1:nokey=1", "--", to_linux_path(path)},
                            nullptr);
  if (m.kind == LaunchKind::Refused) return false;
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, tube[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&fa, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The player's complaints are not the program's.
  posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  std::vector<std::string> mots = m.argv;
  for (std::string& a : mots) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(tube[1]);
  if (rc != 0) {
    ::close(tube[0]);
    return false;
  }
  // A file that makes the tool hang (a stalled network mount, a damaged
  // stream it loops on) costs at most the deadline: then the tool is ended.
  const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(delai_ms));
  std::string sortie;
  bool a_temps = true;
  char b[256];
  for (;;) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    if (reste.count() <= 0) {
      a_temps = false;
      break;
    }
    pollfd p{tube[0], POLLIN, 0};
    const int r = ::poll(&p, 1, int(reste.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r == 0) continue;  // the deadline is checked above
    if (r < 0) break;
    const ssize_t n = ::read(tube[0], b, sizeof b);
    if (n > 0) {
      if (sortie.size() < 4096) sortie.append(b, std::size_t(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  ::close(tube[0]);
  int status = 0;
  if (!a_temps) ::kill(pid, SIGKILL);
  // The pipe closed: the tool is ending; a tool that closed its output and
  // lingers is ended at the deadline too.
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, a_temps ? WNOHANG : 0);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) return false;
    if (r == 0 && std::chrono::steady_clock::now() > fin) {
      ::kill(pid, SIGKILL);
      a_temps = false;
      continue;
    }
    if (r == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!a_temps || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  char* fin_du_nombre = nullptr;
  const double secondes = std::strtod(sortie.c_str(), &fin_du_nombre);
  if (fin_du_nombre == sortie.c_str() || !(secondes >= 0) || secondes > 2e6) return false;
  ms = std::int32_t(std::llround(secondes * 1000));
  return true;
}

}  // namespace platform
