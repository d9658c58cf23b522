// The desktop clipboard through xclip: spawned with an argument vector (never
// a shell), fed or read through a pipe.

#include "platform/display/x_clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/display/display.h"
#include "platform/system/command_mapper.h"  // program_in_path, map_program_arguments

extern char** environ;

namespace platform::display {

namespace {

// Servers started by earlier puts: reaped without blocking whenever a new
// one starts (each ends when another program takes the selection).
std::mutex& servers_mutex() {
  static std::mutex m;
  return m;
}
std::vector<pid_t>& servers() {
  static std::vector<pid_t> v;
  return v;
}
void reap_servers() {
  std::lock_guard<std::mutex> lock(servers_mutex());
  auto& v = servers();
  for (std::size_t i = 0; i < v.size();) {
    int status = 0;
    const pid_t r = waitpid(v[i], &status, WNOHANG);
    if (r == v[i] || (r < 0 && errno == ECHILD)) v.erase(v.begin() + std::ptrdiff_t(i));
    else ++i;
  }
}

// At the program's end: the servers still holding the selection are ended
// and reaped, so that no xclip of ours outlives the program.
void end_servers() {
  std::lock_guard<std::mutex> lock(servers_mutex());
  for (const pid_t pid : servers()) {
    kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  servers().clear();
}

// Starts xclip with `args`, one end of a pipe as its stdin (to_child) or its
// stdout (from the child). The other end comes back in `fd`.
pid_t spawn_xclip(const std::vector<std::string>& args, bool to_child, int& fd) {
  int p[2];
  if (pipe2(p, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  const int child_end = to_child ? p[0] : p[1];
  posix_spawn_file_actions_adddup2(&fa, child_end, to_child ? 0 : 1);
  posix_spawn_file_actions_addopen(&fa, to_child ? 1 : 0, "/dev/null", to_child ? O_WRONLY : O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // A server may outlive us: it must not keep our open files and sockets.
  posix_spawn_file_actions_addclosefrom_np(&fa, 3);
#endif
  // The command mapper names the tool (the PATH's xclip) and keeps each
  // argument whole.
  const MappedCommand m = map_program_arguments(nullptr, "xclip", args, nullptr);
  std::vector<std::string> all = m.argv;
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = m.kind == LaunchKind::Refused ? ENOENT : posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  close(child_end);
  fd = to_child ? p[1] : p[0];
  if (rc != 0) {
    close(fd);
    fd = -1;
    return -1;
  }
  return pid;
}

// Reads everything the child writes, within 2 s; then its exit status.
bool read_from_xclip(const std::vector<std::string>& args, std::string& out) {
  int fd = -1;
  const pid_t pid = spawn_xclip(args, false, fd);
  if (pid < 0) return false;
  out.clear();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  bool timed_out = false;
  char buf[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timed_out = true;
      break;
    }
    pollfd pf{fd, POLLIN, 0};
    const int r = poll(&pf, 1, int(left.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      timed_out = r == 0;
      if (r == 0) continue;
      break;
    }
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buf, std::size_t(n));
  }
  close(fd);
  int status = 0;
  if (timed_out) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
  }
  // The pipe is closed: the child is ending; give it what is left of the 2 s.
  for (;;) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~' || c == '/';
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool x_clipboard_available() {
  const char* d = std::getenv("DISPLAY");
  if (!d || !*d) return false;
  if (is_headless()) return false;
  return !program_in_path("xclip").empty();
}

bool x_clipboard_put(const std::string& mime, const std::string& bytes) {
  reap_servers();
  // A reader that went away must not kill us while writing.
  struct sigaction ign {}, old {};
  ign.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ign, &old);
  int fd = -1;
  // -quiet keeps xclip in the foreground: it is then our child until another
  // program takes the selection, which is how we know we still own it.
  const pid_t pid = spawn_xclip({"-quiet", "-selection", "clipboard", "-t", mime, "-i"}, true, fd);
  bool ok = pid >= 0;
  for (std::size_t at = 0; ok && at < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else at += std::size_t(n);
  }
  if (fd >= 0) close(fd);
  sigaction(SIGPIPE, &old, nullptr);
  if (pid < 0) return false;
  {
    std::lock_guard<std::mutex> lock(servers_mutex());
    servers().push_back(pid);
  }
  static const bool registered = std::atexit(end_servers) == 0;
  (void)registered;
  // xclip takes the selection only after reading everything: wait (at most
  // 1 s) until it has, so that a read right after this one sees the new
  // content: the earlier servers have lost the selection and it offers `mime`.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (ok && std::chrono::steady_clock::now() < deadline) {
    reap_servers();
    bool alone = false;
    {
      std::lock_guard<std::mutex> lock(servers_mutex());
      const auto& v = servers();
      if (std::find(v.begin(), v.end(), pid) == v.end()) return false;  // xclip failed
      alone = v.size() == 1;
    }
    if (alone) {
      const std::vector<std::string> t = x_clipboard_targets();
      if (std::find(t.begin(), t.end(), mime) != t.end()) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return ok;
}

bool x_clipboard_serving() {
  reap_servers();
  std::lock_guard<std::mutex> lock(servers_mutex());
  return !servers().empty();
}

std::vector<int> x_clipboard_server_pids() {
  reap_servers();
  std::lock_guard<std::mutex> lock(servers_mutex());
  return std::vector<int>(servers().begin(), servers().end());
}

bool x_clipboard_get(const std::string& mime, std::string& bytes) {
  reap_servers();
  std::string out;
  if (!read_from_xclip({"-selection", "clipboard", "-t", mime, "-o"}, out)) return false;
  bytes = std::move(out);
  return true;
}

std::vector<std::string> x_clipboard_targets() {
  std::string out;
  std::vector<std::string> list;
  if (!read_from_xclip({"-selection", "clipboard", "-t", "TARGETS", "-o"}, out)) return list;
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    std::string t = out.substr(start, end - start);
    if (!t.empty() && t.back() == '\r') t.pop_back();
    if (!t.empty()) list.push_back(t);
    start = end + 1;
  }
  return list;
}

std::string uri_list_from_files(const std::vector<std::string>& files) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const std::string& f : files) {
    out += "file://";
    for (unsigned char c : f) {
      if (unreserved(c)) {
        out += char(c);
      } else {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
    out += "\r\n";
  }
  return out;
}

std::vector<std::string> files_from_uri_list(const std::string& list) {
  std::vector<std::string> files;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    std::string line = list.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line.compare(0, 5, "file:") != 0) continue;
    std::string rest = line.substr(5);
    // file:///path or file://localhost/path
    if (rest.compare(0, 2, "//") == 0) {
      const std::size_t slash = rest.find('/', 2);
      if (slash == std::string::npos) continue;
      const std::string host = rest.substr(2, slash - 2);
      if (!host.empty() && host != "localhost") continue;
      rest = rest.substr(slash);
    }
    if (rest.empty() || rest[0] != '/') continue;
    std::string path;
    bool bad = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] == '%') {
        const int hi = i + 2 < rest.size() ? hex_value(rest[i + 1]) : -1;
        const int lo = i + 2 < rest.size() ? hex_value(rest[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
          bad = true;
          break;
        }
        path += char(hi * 16 + lo);
        i += 2;
      } else {
        path += rest[i];
      }
    }
    if (!bad && path.find('\0') == std::string::npos) files.push_back(path);
  }
  return files;
}

}  // namespace platform::display
