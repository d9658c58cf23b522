#include "support/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>    // kill
#include <spawn.h>     // posix_spawnp
#include <stdlib.h>    // mkdtemp, mkstemp
#include <sys/wait.h>  // waitpid
#include <fcntl.h>     // open of the display reservation
#include <unistd.h>    // readlink, read, lseek, unlink, getpid

#include <algorithm>  // min, max
#include <chrono>   // deadlines
#include <filesystem>  // remove_all
#include <cstdio>   // fprintf
#include <cstdlib>  // getenv
#include <cstring>  // strncmp
#include <string_view>  // the file of a wait that ran out
#include <cerrno>              // EINTR
#include <condition_variable>  // the watchdog of a child run
#include <mutex>
#include <optional>
#include <atomic>  // the display counter
#include <thread>

#include "platform/base/surface.h"     // platform::Surface
#include "platform/codecs/png_file.h"  // read_png
#include "platform/gdi/gdi.h"           // the desktop composed into a picture
#include "platform/win/ecran_du_bureau.h"  // Creer_le_dc_du_bureau
#include "platform/win/win.h"           // SetTimer, WaitMessage, KillTimer
#include "support/checks.h"            // tool_installed

extern char** environ;

namespace test_support {

namespace {

// The variable that tells a child which of its CHILD_TESTs to register.
constexpr const char* kChildVariable = "ZIZIRE_TEST_CHILD";
// The child's deadline for its waits: milliseconds of the steady clock
// (the system's monotonic clock, the same in every process).
constexpr const char* kDeadlineVariable = "ZIZIRE_TEST_CHILD_DEADLINE_MS";

// A display number for one xvfb-run, held until the run ends. xvfb-run's
// own "-a" looks for a number without a lock file and then starts the
// server: two test programs run side by side can pick the same one, and
// the slower one's window manager then fails on a display it cannot open.
// Each run here reserves its number with a file created exclusively, from
// a start that differs between processes, skipping numbers whose server
// lock or socket exists (a desktop, a stale run).
class Reservation_d_affichage {
 public:
  Reservation_d_affichage() {
    static std::atomic<int> suivant{0};
    const int depart = int((unsigned(::getpid()) * 37u) % 4000u);
    for (int essai = 0; essai < 4000; ++essai) {
      const int n = 1000 + (depart + suivant.fetch_add(1) + essai) % 4000;
      const std::string x = std::to_string(n);
      std::error_code e;
      if (std::filesystem::exists("/tmp/.X" + x + "-lock", e) || std::filesystem::exists("/tmp/.X11-unix/X" + x, e))
        continue;
      const std::string chemin = "/tmp/zizire-test-display-" + x;
      const int fd = ::open(chemin.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
      if (fd < 0) continue;
      ::close(fd);
      numero_ = n;
      chemin_ = chemin;
      return;
    }
  }
  ~Reservation_d_affichage() {
    if (!chemin_.empty()) ::unlink(chemin_.c_str());
  }
  Reservation_d_affichage(const Reservation_d_affichage&) = delete;
  Reservation_d_affichage& operator=(const Reservation_d_affichage&) = delete;
  int numero() const { return numero_; }

 private:
  int numero_ = -1;
  std::string chemin_;
};

std::string self_path() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  return n > 0 ? std::string(buf, std::size_t(n)) : std::string();
}

class ChildBody : public ::testing::Test {
 public:
  explicit ChildBody(void (*body)()) : body_(body) {}
  void TestBody() override { body_(); }

 private:
  void (*body_)();
};

}  // namespace

int run_program(const std::vector<std::string>& args, const std::vector<EnvVar>& vars, int seconds,
                std::string* output, const std::string& folder) {
  if (args.empty()) return -2;
  // The output goes through an unlinked temporary file: no pipe to drain
  // while waiting.
  int out_fd = -1;
  if (output != nullptr) {
    char name[] = "/tmp/zizire-child-output-XXXXXX";
    out_fd = ::mkstemp(name);
    if (out_fd < 0) return -2;
    ::unlink(name);
  }
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    bool keep = true;
    for (const EnvVar& v : vars)
      keep = keep && !(std::strncmp(*e, v.first.c_str(), v.first.size()) == 0 && (*e)[v.first.size()] == '=');
    if (keep) env.push_back(*e);
  }
  for (const EnvVar& v : vars)
    if (v.second) env.push_back(v.first + "=" + *v.second);
  std::vector<std::string> arguments = args;
  std::vector<char*> argv, envp;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);  // its own group, so that a hung run can be ended whole
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (out_fd >= 0) {
    posix_spawn_file_actions_adddup2(&files, out_fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, out_fd, STDERR_FILENO);
  }
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&files, folder.c_str());
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &files, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    if (out_fd >= 0) ::close(out_fd);
    return -2;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The child's end is waited for by a blocking waitpid; a watchdog that
  // sleeps on a condition until the deadline ends the child's group if it is
  // still running then (it wakes at once when the child ends first).
  std::mutex m;
  std::condition_variable fin;
  bool termine = false, tue = false;
  std::thread chien([&] {
    std::unique_lock<std::mutex> l(m);
    if (!fin.wait_until(l, deadline, [&] { return termine; })) {
      tue = true;
      ::kill(-pid, SIGKILL);
    }
  });
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  {
    std::lock_guard<std::mutex> l(m);
    termine = true;
  }
  fin.notify_one();
  chien.join();
  // What a killed child wrote is kept too: it tells how far it came.
  if (out_fd >= 0) {
    output->clear();
    char buf[4096];
    ::lseek(out_fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(out_fd, buf, sizeof buf)) > 0;) output->append(buf, std::size_t(n));
    ::close(out_fd);
  }
  if (tue) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

namespace {

// Marks the calling test skipped, with `why`.
void skip_parent(const std::string& why) { GTEST_SKIP() << why; }

// The message gtest printed with the child's skip (the line after
// "Skipped"), or a plain note.
std::string skip_reason(const std::string& output, std::size_t marker) {
  const std::string head = "Skipped\n";
  const std::size_t at = output.rfind(head, marker);
  if (at == std::string::npos) return "the child run skipped its test";
  const std::size_t from = at + head.size(), end = output.find('\n', from);
  return "the child run skipped: " + output.substr(from, end == std::string::npos ? end : end - from);
}

}  // namespace

bool is_child_run() { return std::getenv(kChildVariable) != nullptr; }

std::optional<std::chrono::steady_clock::time_point> child_deadline() {
  const char* v = std::getenv(kDeadlineVariable);
  if (v == nullptr || !is_child_run()) return std::nullopt;
  char* fin = nullptr;
  const long long ms = std::strtoll(v, &fin, 10);
  if (fin == v) return std::nullopt;
  return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms));
}

bool child_time_up() {
  const auto fin = child_deadline();
  return fin && std::chrono::steady_clock::now() >= *fin;
}

ChildOutcome run_child_outcome(const std::vector<std::string>& prefix, const std::string& test,
                               const std::vector<EnvVar>& vars, const std::string& folder, int seconds) {
  std::vector<std::string> args = prefix;
  std::optional<Reservation_d_affichage> affichage;
  if (!args.empty() && args[0] == "xvfb-run") {
    for (std::size_t i = 1; i < args.size(); ++i)
      if (args[i] == "-a") {
        affichage.emplace();
        if (affichage->numero() < 0) break;  // nothing free: leave xvfb-run's own search
        args[i] = "-n";
        args.insert(args.begin() + std::ptrdiff_t(i) + 1, std::to_string(affichage->numero()));
        break;
      }
    // The server never resets. By default it resets when its last client
    // leaves, and a client connecting meanwhile is refused: a child that
    // starts openbox while an xprop, xdotool or screenshot of its own ends
    // saw "Failed to open the display" now and then.
    bool serveur = false;
    for (std::size_t i = 1; i + 1 < args.size() && !serveur; ++i)
      if (args[i] == "-s" || args[i] == "--server-args") {
        args[i + 1] += " -noreset";
        serveur = true;
      }
    if (!serveur) args.insert(args.begin() + 1, {"-s", "-screen 0 1280x1024x24 -noreset"});  // xvfb-run's own screen
  }
  args.push_back(self_path());
  args.push_back("--gtest_filter=" + test);
  // The child runs its one test once, whole, writing no report over the
  // parent's: the parent's shard, repeat and output settings stay out.
  std::vector<EnvVar> all = {{"GTEST_TOTAL_SHARDS", std::nullopt}, {"GTEST_SHARD_INDEX", std::nullopt},
                             {"GTEST_SHARD_STATUS_FILE", std::nullopt}, {"GTEST_REPEAT", std::nullopt},
                             {"GTEST_OUTPUT", std::nullopt}};
  if (!prefix.empty() && prefix[0] == "xvfb-run") {
    // No leak check at the end of a child on an X display: the display's
    // libraries leave threads running at exit, and under load
    // LeakSanitizer fails to stop them and ends the child in error. The
    // same code's leaks are checked by the tests on the headless back end.
    const char* asan = std::getenv("ASAN_OPTIONS");
    all.emplace_back("ASAN_OPTIONS", std::string(asan != nullptr && *asan ? std::string(asan) + ":" : "") +
                                         "detect_leaks=0");
  }
  all.insert(all.end(), vars.begin(), vars.end());
  all.emplace_back(kChildVariable, test);
  // The child's waits give up a margin before this process would end it:
  // enough for it to report the wait that ran out and close its windows.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds) -
                        std::chrono::seconds(std::clamp(seconds / 6, 5, 20));
  all.emplace_back(kDeadlineVariable,
                   std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(deadline.time_since_epoch()).count()));
  if (!folder.empty()) {
    all.emplace_back("ZIZIRE_CONFIG_DIR", folder + "/config");
    all.emplace_back("ZIZIRE_DATA_DIR", folder + "/data");
  }
  std::string output;
  ChildOutcome out;
  out.status = run_program(args, all, seconds, &output);
  out.ran = output.find("[ RUN      ] " + test + "\n") != std::string::npos;
  const std::size_t skip = output.find("[  SKIPPED ] " + test + " (");
  out.skipped = skip != std::string::npos;
  if (out.skipped) out.skip_reason = skip_reason(output, skip);
  out.output = output;
  const std::string skipped = "[  SKIPPED ]", renamed = "[ child SKIPPED ]";
  for (std::size_t at = 0; (at = output.find(skipped, at)) != std::string::npos; at += renamed.size())
    output.replace(at, skipped.size(), renamed);
  if (out.status == -1)
    std::fprintf(stderr, "---- child run %s did not end within %d s and was killed; what it wrote until then:\n%s",
                 test.c_str(), seconds, output.c_str());
  else
    std::fprintf(stderr, "---- child run %s (exit status %d):\n%s", test.c_str(), out.status, output.c_str());
  std::fprintf(stderr, "%s---- end of the child run\n", output.empty() || output.back() == '\n' ? "" : "\n");
  return out;
}

int run_child(const std::vector<std::string>& prefix, const std::string& test, const std::vector<EnvVar>& vars,
              const std::string& folder, int seconds) {
  const ChildOutcome out = run_child_outcome(prefix, test, vars, folder, seconds);
  if (out.status == 0 && !out.ran) {
    // A filter that matches nothing exits 0: a misspelt name would pass.
    ADD_FAILURE() << "the child run ran no test named " << test << " (no CHILD_TEST of that name?)";
    return -4;
  }
  if (out.status == 0 && out.skipped) skip_parent(out.skip_reason);
  return out.status;
}

std::string fresh_folder(const std::string& stem) {
  std::string pattern = "/tmp/" + stem + "-XXXXXX";
  return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

namespace {

bool display_screenshots_only = false;

// Whether this process shows windows of its own (the child that is the
// program): then the screen is what its windows present.
bool shows_windows() {
  bool found = false;
  EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        if (!IsWindowVisible(w)) return TRUE;
        *reinterpret_cast<bool*>(p) = true;
        return FALSE;
      },
      LPARAM(&found));
  return found;
}

// The desktop as the program's windows present it, composed in this
// process: an outside program's capture of the X display costs most of a
// second, and a walk takes dozens of screenshots.
bool compose_the_desktop(platform::Surface& out) {
  POINT origin{0, 0};
  HDC desktop = Creer_le_dc_du_bureau(&origin);
  if (desktop == nullptr) return false;
  const int w = GetSystemMetrics(SM_CXVIRTUALSCREEN), h = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(desktop);
  HBITMAP picture = CreateDIBSection(memory, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool copied = false;
  if (memory != nullptr && picture != nullptr && bits != nullptr && w > 0 && h > 0) {
    HGDIOBJ before = SelectObject(memory, picture);
    copied = BitBlt(memory, 0, 0, w, h, desktop, 0, 0, SRCCOPY) != 0;
    SelectObject(memory, before);
    if (copied) {
      out.reset(w, h, 32, 0);
      const auto* px = static_cast<const std::uint32_t*>(bits);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, y, px[std::size_t(y) * std::size_t(w) + std::size_t(x)] & 0x00FFFFFFu);
    }
  }
  if (picture != nullptr) DeleteObject(picture);
  if (memory != nullptr) DeleteDC(memory);
  Liberer_le_dc_du_bureau(desktop);
  return copied;
}

}  // namespace

void screenshots_of_the_display_only(bool only) { display_screenshots_only = only; }

bool screenshot(const std::string& folder, const std::string& name, platform::Surface& out) {
  const std::string png = folder + "/" + name + ".png";
  if (!display_screenshots_only && shows_windows()) {
    if (!compose_the_desktop(out)) return false;
    // Kept for a look beside a failing run; the test reads `out`.
    if (!platform::write_png(out, png)) std::fprintf(stderr, "screenshot %s could not be written\n", png.c_str());
    return true;
  }
  bool taken = tool_installed("import") && run_program({"import", "-window", "root", png}, {}, 30) == 0;
  if (!taken) {
    const std::string xwd = folder + "/" + name + ".xwd";
    taken = run_program({"xwd", "-root", "-silent", "-out", xwd}, {}, 30) == 0 &&
            run_program({"convert", xwd, png}, {}, 30) == 0;
  }
  return taken && platform::read_png(png, out);
}

bool wait_until(const std::function<bool()>& done, const std::function<void()>& between, int seconds,
                int pause_ms, const std::source_location& where) {
  // What is looked at changes as the program handles its messages (a window
  // shown, painted, an input, a timer), so between two looks the wait is for
  // the next message, not for a time. A one-shot timer bounds each wait,
  // growing from 1 ms up to `pause_ms` and never past the deadline, for what
  // sends no message (another process's window, the X display).
  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  auto deadline = start + std::chrono::seconds(seconds);
  const auto commun = child_deadline();
  const bool coupe = commun && *commun < deadline;
  if (coupe) deadline = *commun;
  auto borne = std::chrono::milliseconds(1);
  const auto longest = std::chrono::milliseconds(std::max(1, pause_ms));
  for (;;) {
    if (between) between();
    if (done()) return true;
    const auto now = clock::now();
    if (now >= deadline) {
      const std::string_view fichier = where.file_name();
      std::fprintf(stderr, "wait_until: the condition waited for at %s:%u did not hold within %.1f s%s\n",
                   std::string(fichier.substr(fichier.rfind('/') + 1)).c_str(), unsigned(where.line()),
                   std::chrono::duration<double>(now - start).count(),
                   coupe ? " (the child run's time was up)" : "");
      return false;
    }
    const auto reste = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
    const UINT_PTR minuterie = SetTimer(nullptr, 0, UINT(std::min(borne, reste).count()), nullptr);
    WaitMessage();
    KillTimer(nullptr, minuterie);
    borne = std::min(borne * 2, longest);
  }
}

bool screenshot_until(const std::string& folder, const std::string& name, platform::Surface& out,
                      const std::function<bool(const platform::Surface&)>& shows,
                      const std::function<void()>& between, int seconds, const std::source_location& where) {
  bool taken = true;
  const bool seen =
      wait_until([&] { return !(taken = screenshot(folder, name, out)) || shows(out); }, between, seconds, 20, where);
  return seen && taken;
}

bool register_child_test(const char* suite, const char* name, const char* file, int line, void (*body)()) {
  const char* wanted = std::getenv(kChildVariable);
  if (wanted == nullptr || std::string(wanted) != std::string(suite) + "." + name) return false;
  // The factory answers a plain ::testing::Test so that the child's suite may
  // share its name with ordinary TESTs.
  ::testing::RegisterTest(suite, name, nullptr, nullptr, file, line,
                          [body]() -> ::testing::Test* { return new ChildBody(body); });
  return true;
}

WindowManager::WindowManager() {
  char programme[] = "openbox";
  char* argv[] = {programme, nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "openbox", nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "WindowManager: openbox could not be started\n");
    return;
  }
  pid_ = int(pid);
  int status = 0;
  bool fini = false;
  running_ = wait_until([&] {
    // A manager that ended (it could not open the display, another one
    // runs) will never announce itself: no use waiting out the deadline.
    if (::waitpid(pid, &status, WNOHANG) == pid) fini = true;
    if (fini) return true;
    std::string sortie;
    run_program({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, {}, 10, &sortie);
    return sortie.find("window id") != std::string::npos;
  });
  if (fini) {
    running_ = false;
    pid_ = 0;
    std::fprintf(stderr, "WindowManager: openbox ended (%s %d) before announcing itself on %s\n",
                 WIFEXITED(status) ? "exit status" : "signal", WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status),
                 std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "(no DISPLAY)");
  } else if (!running_) {
    std::fprintf(stderr, "WindowManager: openbox did not announce itself on the root window in time\n");
  }
}

WindowManager::~WindowManager() {
  if (pid_ <= 0) return;
  kill(pid_t(pid_), SIGTERM);
  int status = 0;
  waitpid(pid_t(pid_), &status, 0);
}

void run_screen_child(const std::string& test, const std::string& stem, const std::string& variable,
                      const std::string& screen) {
  const std::string folder = fresh_folder(stem);
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(run_child({"xvfb-run", "-a", "-s", "-screen 0 " + screen}, test, {{"ZIZIRE_BACKEND", "sdl"}, {variable, folder}},
                      folder, 300),
            0)
      << "screenshots in " << folder;
  if (!::testing::Test::HasFailure() && std::getenv("ZIZIRE_GARDER_LES_CAPTURES") == nullptr) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
}

}  // namespace test_support
