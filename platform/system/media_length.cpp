#include "platform/system/media_length.h"

#include <fcntl.h>     // open of /dev/null
#include <sys/wait.h>  // waitpid
#include <unistd.h>    // fork, pipe, execvp

#include <cerrno>
#include <cmath>    // llround
#include <cstdlib>  // strtod

#include "platform/system/paths.h"  // to_linux_path

namespace platform {

bool media_length_ms(const std::string& path, std::int32_t& ms) {
  if (path.empty()) return false;
  const std::string local = to_linux_path(path);
  int tube[2];
  if (::pipe(tube) != 0) return false;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    return false;
  }
  if (pid == 0) {
    ::dup2(tube[1], STDOUT_FILENO);
    const int nul = ::open("/dev/null", O_WRONLY);  // the player's complaints are not the program's
    if (nul >= 0) ::dup2(nul, STDERR_FILENO);
    ::close(tube[0]);
    ::close(tube[1]);
    const char* argv[] = {"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of",
                          "default=noprint_wrappers=1:nokey=1", "--", local.c_str(), nullptr};
    ::execvp(argv[0], const_cast<char* const*>(argv));
    ::_exit(127);
  }
  ::close(tube[1]);
  std::string sortie;
  char b[256];
  for (;;) {
    const ssize_t n = ::read(tube[0], b, sizeof b);
    if (n > 0) {
      sortie.append(b, std::size_t(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  ::close(tube[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  char* fin = nullptr;
  const double secondes = std::strtod(sortie.c_str(), &fin);
  if (fin == sortie.c_str() || !(secondes >= 0) || secondes > 2e6) return false;
  ms = std::int32_t(std::llround(secondes * 1000));
  return true;
}

}  // namespace platform
