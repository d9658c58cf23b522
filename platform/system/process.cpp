#include "platform/system/process.h"

#include <fcntl.h>        // O_RDONLY
#include <malloc.h>       // mallopt
#include <poll.h>         // poll on a process descriptor
#include <sched.h>        // sched_getaffinity
#include <signal.h>       // kill
#include <spawn.h>        // posix_spawn
#include <sys/mman.h>     // madvise
#include <sys/syscall.h>  // pidfd_open
#include <sys/wait.h>     // waitpid
#include <unistd.h>       // sysconf, gettid

#include <algorithm>  // min
#include <atomic>     // the processor count of the tests
#include <chrono>   // waiting with a limit
#include <cstring>  // strerror
#include <cstdio>   // the refusal log
#include <cstdint>  // uintptr_t
#include <cstdlib>  // getenv, setenv: the heap's restart
#include <deque>    // launch log
#include <mutex>    // process state
#include <string>
#include <thread>   // reaping processes nobody waits for

#include "platform/system/errors.h"
#include "platform/system/process_memory.h"
#include "platform/base/large_blocks.h"  // kLargeBlockThreshold

extern char** environ;

namespace {

// ---- process objects ------------------------------------------------------------

// Waits for a process nobody else will wait for, so that it does not stay
// a zombie once it ends.
void reap_later(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

class Process : public platform::KernelObject {
 public:
  // pid 0: a program that was only recorded; it has already ended with 0.
  explicit Process(pid_t pid) : pid_(pid), ended_(pid == 0) {
#ifdef SYS_pidfd_open
    if (pid > 0) pidfd_ = int(::syscall(SYS_pidfd_open, pid, 0));
#endif
  }
  ~Process() override {
    // Started and never handed out (ShellExecuteA), or its handle closed:
    // make sure it does not stay a zombie.
    if (!ended_ && pid_ > 0) reap_later(pid_);
    if (pidfd_ >= 0) ::close(pidfd_);
  }

  pid_t pid() const { return pid_; }

  DWORD wait(DWORD timeout_ms) override {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      if (poll_exit()) return WAIT_OBJECT_0;
      int slice = 20;
      if (timeout_ms != INFINITE) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return WAIT_TIMEOUT;
        slice = int(std::min<long long>(left, 20));
      }
      if (pidfd_ >= 0) {
        pollfd p{pidfd_, POLLIN, 0};
        ::poll(&p, 1, timeout_ms == INFINITE ? -1 : slice);
      } else {
        ::usleep(useconds_t(std::min(slice, 5)) * 1000);
      }
    }
  }

  // True once the process has ended (and been reaped).
  bool poll_exit() {
    std::lock_guard<std::mutex> g(lock_);
    if (ended_) return true;
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      ended_ = true;
      if (!terminated_)
        code_ = WIFEXITED(status) ? DWORD(WEXITSTATUS(status)) : WIFSIGNALED(status) ? DWORD(128 + WTERMSIG(status)) : 1;
    } else if (r < 0 && errno == ECHILD) {
      ended_ = true;  // reaped elsewhere: its status is lost
    }
    return ended_;
  }

  DWORD exit_code() {
    poll_exit();
    std::lock_guard<std::mutex> g(lock_);
    return ended_ ? code_ : STILL_ACTIVE;
  }

  bool terminate(UINT code) {
    {
      std::lock_guard<std::mutex> g(lock_);
      if (ended_) return false;
      terminated_ = true;
      code_ = code;
      ::kill(pid_, SIGKILL);
    }
    wait(INFINITE);
    return true;
  }

  void on_last_handle_closed() override {
    // Nobody will wait for it any more.
    if (poll_exit()) return;
    std::lock_guard<std::mutex> g(lock_);
    if (!ended_) reap_later(pid_);
    ended_ = true;
  }

 private:
  std::mutex lock_;
  pid_t pid_;
  int pidfd_ = -1;
  bool ended_;
  bool terminated_ = false;
  DWORD code_ = 0;
};

// ---- the launch log ----------------------------------------------------------------

std::mutex g_log_lock;
std::deque<platform::LaunchRecord>& log_entries() {
  static auto* entries = new std::deque<platform::LaunchRecord>;
  return *entries;
}

void add_record(platform::LaunchRecord r) {
  if (r.outcome == platform::LaunchRecord::Outcome::Refused || r.outcome == platform::LaunchRecord::Outcome::Failed)
    std::fprintf(stderr, "outside program not started (%s %s %s): %s\n", r.api.c_str(), r.file.c_str(),
                 r.parameters.c_str(), r.reason.c_str());
  std::lock_guard<std::mutex> g(g_log_lock);
  auto& e = log_entries();
  e.push_back(std::move(r));
  while (e.size() > 1000) e.pop_front();
}

// ---- starting ------------------------------------------------------------------------

struct Started {
  DWORD error = ERROR_SUCCESS;            // ERROR_SUCCESS when started or recorded
  std::shared_ptr<Process> process;
};

Started launch(const platform::MappedCommand& m, platform::LaunchRecord record) {
  using Outcome = platform::LaunchRecord::Outcome;
  record.argv = m.argv;
  Started out;
  if (m.kind == platform::LaunchKind::Refused) {
    record.outcome = Outcome::Refused;
    record.reason = m.reason;
    out.error = m.error ? m.error : ERROR_FILE_NOT_FOUND;
    add_record(std::move(record));
    return out;
  }
  if (m.kind == platform::LaunchKind::Desktop && platform::desktop_launches_recorded()) {
    record.outcome = Outcome::Recorded;
    add_record(std::move(record));
    out.process = std::make_shared<Process>(0);
    return out;
  }
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  // The child reads nothing from our terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (!m.working_dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, m.working_dir.c_str());
  sigset_t none, all_default;
  sigemptyset(&none);
  sigemptyset(&all_default);
  sigaddset(&all_default, SIGPIPE);
  sigaddset(&all_default, SIGINT);
  sigaddset(&all_default, SIGCHLD);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all_default);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  // A program opened for the user outlives us and our terminal.
  if (m.kind == platform::LaunchKind::Desktop) flags |= POSIX_SPAWN_SETSID;
  posix_spawnattr_setflags(&attr, flags);
  std::vector<char*> argv;
  for (const auto& a : m.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const bool has_slash = m.argv[0].find('/') != std::string::npos;
  const int rc = has_slash ? posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ)
                           : posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    record.outcome = Outcome::Failed;
    record.reason = std::string("cannot start ") + m.argv[0] + ": " + std::strerror(rc);
    out.error = rc == ENOENT ? ERROR_FILE_NOT_FOUND : platform::win_error_from_errno(rc);
    add_record(std::move(record));
    return out;
  }
  record.outcome = Outcome::Started;
  add_record(std::move(record));
  out.process = std::make_shared<Process>(pid);
  return out;
}

platform::LaunchRecord make_record(const char* api, const char* verb, const char* file, const char* parameters) {
  platform::LaunchRecord r;
  r.api = api;
  r.verb = verb ? verb : "";
  r.file = file ? file : "";
  r.parameters = parameters ? parameters : "";
  return r;
}

// ShellExecute folds its errors into the 0..32 range.
std::uintptr_t shell_error(DWORD error) {
  if (error == ERROR_NO_ASSOCIATION) return SE_ERR_NOASSOC;
  if (error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY) return SE_ERR_OOM;
  if (error == ERROR_PATH_NOT_FOUND || error == ERROR_ACCESS_DENIED || error == ERROR_BAD_FORMAT) return error;
  return SE_ERR_FNF;
}

constexpr std::uintptr_t kShellSuccess = 42;

std::shared_ptr<Process> process_of(HANDLE h) {
  auto p = platform::lookup_handle_as<Process>(h);
  if (!p) SetLastError(ERROR_INVALID_HANDLE);
  return p;
}

const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(-1);
const HANDLE kCurrentThread = reinterpret_cast<HANDLE>(-2);

}  // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT) {
  const Started s = launch(platform::map_shell_execute(verb, file, parameters, directory),
                           make_record("ShellExecuteA", verb, file, parameters));
  if (s.error != ERROR_SUCCESS) {
    SetLastError(s.error);
    return reinterpret_cast<HINSTANCE>(shell_error(s.error));
  }
  return reinterpret_cast<HINSTANCE>(kShellSuccess);
}

BOOL ShellExecuteExA(LPSHELLEXECUTEINFOA info) {
  if (!info) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  info->hProcess = nullptr;
  const Started s = launch(platform::map_shell_execute(info->lpVerb, info->lpFile, info->lpParameters, info->lpDirectory),
                           make_record("ShellExecuteExA", info->lpVerb, info->lpFile, info->lpParameters));
  if (s.error != ERROR_SUCCESS) {
    info->hInstApp = reinterpret_cast<HINSTANCE>(shell_error(s.error));
    SetLastError(s.error);
    return FALSE;
  }
  info->hInstApp = reinterpret_cast<HINSTANCE>(kShellSuccess);
  if (info->fMask & SEE_MASK_NOCLOSEPROCESS) info->hProcess = platform::register_handle(s.process);
  return TRUE;
}

UINT WinExec(LPCSTR command_line, UINT) {
  if (!command_line || !*command_line) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return ERROR_FILE_NOT_FOUND;
  }
  const Started s = launch(platform::map_command_line(command_line, nullptr),
                           make_record("WinExec", nullptr, command_line, nullptr));
  if (s.error != ERROR_SUCCESS) {
    SetLastError(s.error);
    return s.error <= 31 ? UINT(s.error) : UINT(ERROR_FILE_NOT_FOUND);
  }
  return 33;
}

BOOL CreateProcessA(LPCSTR application, LPSTR command_line, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                    DWORD, LPVOID, LPCSTR current_directory, STARTUPINFOA*, PROCESS_INFORMATION* info) {
  if (!info || ((!application || !*application) && (!command_line || !*command_line))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *info = PROCESS_INFORMATION{};
  platform::MappedCommand m;
  if (application && *application) {
    // The module is named apart; the command line repeats it as its first word.
    std::string params;
    if (command_line && *command_line) {
      auto words = platform::split_command_line(command_line);
      std::string line = command_line;
      size_t rest = 0;
      if (!words.empty()) {
        size_t i = line.find_first_not_of(" \t");
        if (i != std::string::npos && line[i] == '"') {
          size_t close = line.find('"', i + 1);
          rest = close == std::string::npos ? line.size() : close + 1;
        } else {
          rest = line.find_first_of(" \t", i == std::string::npos ? 0 : i);
          if (rest == std::string::npos) rest = line.size();
        }
      }
      params = line.substr(rest);
    }
    std::string line = std::string("\"") + application + "\"" + params;
    m = platform::map_command_line(line.c_str(), current_directory);
  } else {
    m = platform::map_command_line(command_line, current_directory);
  }
  const Started s = launch(m, make_record("CreateProcessA", nullptr, application ? application : command_line,
                                          application ? command_line : nullptr));
  if (s.error != ERROR_SUCCESS) {
    SetLastError(s.error);
    return FALSE;
  }
  info->hProcess = platform::register_handle(s.process);
  info->hThread = platform::register_handle(s.process);
  info->dwProcessId = DWORD(s.process->pid());
  info->dwThreadId = DWORD(s.process->pid());
  return TRUE;
}

namespace platform {

HANDLE start_program(const char* verb, const char* program, const std::vector<std::string>& arguments,
                     const char* directory) {
  std::string shown;  // the arguments as the log shows them
  for (const std::string& a : arguments) shown += (shown.empty() ? "" : " ") + a;
  const Started s = launch(map_program_arguments(verb, program, arguments, directory),
                           make_record("start_program", verb, program, shown.c_str()));
  if (s.error != ERROR_SUCCESS) {
    SetLastError(s.error);
    return nullptr;
  }
  return register_handle(s.process);
}

HANDLE start_desktop_exec(const std::string& exec, const std::vector<std::string>& files, const std::string& name,
                          const std::string& icon, const std::string& entry_file, const char* directory) {
  std::string shown;
  for (const std::string& f : files) shown += (shown.empty() ? "" : " ") + f;
  const Started s = launch(map_desktop_exec(exec, files, name, icon, entry_file, directory),
                           make_record("start_desktop_exec", nullptr, exec.c_str(), shown.c_str()));
  if (s.error != ERROR_SUCCESS) {
    SetLastError(s.error);
    return nullptr;
  }
  return register_handle(s.process);
}

}  // namespace platform

BOOL GetExitCodeProcess(HANDLE process, LPDWORD code) {
  if (!code) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (process == kCurrentProcess) {
    *code = STILL_ACTIVE;
    return TRUE;
  }
  auto p = process_of(process);
  if (!p) return FALSE;
  *code = p->exit_code();
  return TRUE;
}

BOOL TerminateProcess(HANDLE process, UINT exit_code) {
  if (process == kCurrentProcess) ::_exit(int(exit_code));
  auto p = process_of(process);
  if (!p) return FALSE;
  if (!p->terminate(exit_code)) {
    SetLastError(ERROR_ACCESS_DENIED);  // it had already ended
    return FALSE;
  }
  return TRUE;
}

DWORD GetProcessId(HANDLE process) {
  if (process == kCurrentProcess) return GetCurrentProcessId();
  auto p = process_of(process);
  return p ? DWORD(p->pid()) : 0;
}

HANDLE GetCurrentProcess() { return kCurrentProcess; }
DWORD GetCurrentProcessId() { return DWORD(::getpid()); }
HANDLE GetCurrentThread() { return kCurrentThread; }
DWORD GetCurrentThreadId() { return DWORD(::gettid()); }

namespace {

DWORD_PTR mask_of(const cpu_set_t& set) {
  DWORD_PTR mask = 0;
  for (int i = 0; i < int(sizeof(DWORD_PTR) * 8) && i < CPU_SETSIZE; ++i) {
    if (CPU_ISSET(i, &set)) mask |= DWORD_PTR(1) << i;
  }
  return mask;
}

DWORD_PTR system_mask() {
  long n = ::sysconf(_SC_NPROCESSORS_CONF);
  if (n < 1) n = 1;
  if (n >= long(sizeof(DWORD_PTR) * 8)) return ~DWORD_PTR(0);
  return (DWORD_PTR(1) << n) - 1;
}

}  // namespace

namespace {
std::atomic<int> processeurs_de_test{0};
}  // namespace

void platform::set_processor_count_for_tests(int n) { processeurs_de_test = (n >= 1 && n <= 31) ? n : 0; }

BOOL GetProcessAffinityMask(HANDLE process, PDWORD_PTR process_mask, PDWORD_PTR sys_mask) {
  if (!process_mask || !sys_mask) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  pid_t pid = 0;
  if (process != kCurrentProcess) {
    auto p = process_of(process);
    if (!p || p->pid() == 0) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    pid = p->pid();
  }
  if (pid == 0 && processeurs_de_test > 0) {
    *process_mask = (DWORD_PTR(1) << processeurs_de_test) - 1;
    *sys_mask = system_mask() | *process_mask;
    return TRUE;
  }
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(pid, sizeof set, &set) != 0) {
    SetLastError(platform::win_error_from_errno(errno));
    return FALSE;
  }
  *process_mask = mask_of(set);
  *sys_mask = system_mask();
  return TRUE;
}

DWORD_PTR SetThreadAffinityMask(HANDLE thread, DWORD_PTR mask) {
  if (thread != kCurrentThread) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  mask &= system_mask();
  if (!mask) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  cpu_set_t old;
  CPU_ZERO(&old);
  if (::sched_getaffinity(0, sizeof old, &old) != 0) {
    SetLastError(platform::win_error_from_errno(errno));
    return 0;
  }
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int i = 0; i < int(sizeof(DWORD_PTR) * 8); ++i) {
    if (mask & (DWORD_PTR(1) << i)) CPU_SET(i, &set);
  }
  if (::sched_setaffinity(0, sizeof set, &set) != 0) {
    SetLastError(platform::win_error_from_errno(errno));
    return 0;
  }
  return mask_of(old);
}

namespace platform {

std::vector<LaunchRecord> launch_log() {
  std::lock_guard<std::mutex> g(g_log_lock);
  return {log_entries().begin(), log_entries().end()};
}

void clear_launch_log() {
  std::lock_guard<std::mutex> g(g_log_lock);
  log_entries().clear();
}

}  // namespace platform

namespace {

// The marker the restarted program finds: the tunables are then ours, set
// for this start only.
constexpr const char* kMarker = "ZIZIRE_LARGE_HEAP_PAGES";

[[maybe_unused]] void relaunch_in_place(char** argv) {
#if defined(__GLIBC__)
  if (std::getenv(kMarker) != nullptr) {
    ::unsetenv(kMarker);
    ::unsetenv("GLIBC_TUNABLES");
    return;
  }
  if (argv == nullptr || argv[0] == nullptr || std::getenv("GLIBC_TUNABLES") != nullptr) return;
  ::setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1);
  ::setenv(kMarker, "1", 1);
  ::execv("/proc/self/exe", argv);
  // Still here: the restart failed; carry on as started.
  ::unsetenv(kMarker);
  ::unsetenv("GLIBC_TUNABLES");
#else
  (void)argv;
#endif
}

}  // namespace

namespace platform {

void keep_freed_heap_memory() {
#if defined(__GLIBC__)
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // Setting the trim threshold freezes the C library's mapping threshold at
  // 128 kB: a block above it was mapped and unmapped at every request (a
  // renderer's 228 kB stroke buffer, 60 times in a 1,000-shape conversion,
  // each time touched page by page again). Blocks up to the size the large
  // blocks take over at come from the heap and are reused.
  ::mallopt(M_MMAP_THRESHOLD, int(kLargeBlockThreshold));
  // Unless the program was restarted with the C library marking its heap
  // for large pages, the heap's next growth is made large at once and that
  // span marked here: a short run then faults its heap in 2 MB pages (a
  // 1,000-shape conversion touched some 1,000 small pages of heap, each
  // fault costing microseconds on a virtual machine). Only what is touched
  // becomes resident, to the next 2 MB.
  if (std::getenv("GLIBC_TUNABLES") != nullptr) return;
  constexpr std::size_t kLargePage = std::size_t(2) << 20;
  constexpr std::size_t kSpan = std::size_t(32) << 20;
  ::mallopt(M_TOP_PAD, int(kSpan));
  // A block just under the mapping threshold outgrows the heap's top: the
  // heap grows by it and the pad, and the block, freed, merges back.
  // (A block taken from elsewhere than the heap's break, as under a memory
  // checker, ends below it: nothing is marked.)
  void* grow = std::malloc(kLargeBlockThreshold - 4096);
  const void* end = ::sbrk(0);
  const auto start = (reinterpret_cast<std::uintptr_t>(grow) + kLargePage - 1) / kLargePage * kLargePage;
  const auto top = reinterpret_cast<std::uintptr_t>(end);
  const bool marked = grow != nullptr && end != reinterpret_cast<void*>(-1) && top > start + kLargePage;
  std::free(grow);
  if (marked)
    ::madvise(reinterpret_cast<void*>(start), (top - start) / kLargePage * kLargePage, MADV_HUGEPAGE);
  ::mallopt(M_TOP_PAD, 128 << 10);  // the library's own pad again
#endif
}

void relaunch_with_large_heap_pages(char** argv) {
#if defined(__SANITIZE_ADDRESS__)
  (void)argv;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
  (void)argv;
#else
  relaunch_in_place(argv);
#endif
#else
  relaunch_in_place(argv);
#endif
}

}  // namespace platform
