#pragma once
// Running programs from a test, and running this very test program again as
// a child process (a fresh process for a real back end under xvfb-run, or a
// second process that writes what the first must read back).
//
// The child's half of such a test is written with CHILD_TEST: it exists only
// in the child run started for it, so an ordinary run neither lists it nor
// shows it as skipped or disabled.

#include <chrono>      // the child run's deadline
#include <functional>  // conditions to wait for
#include <optional>  // a variable to remove
#include <source_location>  // the wait that ran out, named
#include <string>   // arguments, paths
#include <utility>  // pair
#include <vector>   // argument and variable lists

namespace platform {
struct Surface;
}

namespace test_support {

// A variable of a child's environment: name and value; no value removes it.
using EnvVar = std::pair<std::string, std::optional<std::string>>;

// Runs `args` (no shell; args[0] looked up on PATH) in its own process group
// with `vars` replacing the environment's values of the same names, and waits
// for it. Its exit status; -1 when it did not end within `seconds` (its whole
// process group is then killed), -2 when it did not start, -3 when a signal
// ended it. With `output`, what it writes on its standard output and error
// is kept there instead of going to this process's. A non-empty `folder`
// is the child's working folder.
int run_program(const std::vector<std::string>& args, const std::vector<EnvVar>& vars = {}, int seconds = 90,
                std::string* output = nullptr, const std::string& folder = {});

// Runs the child test `test` ("Suite.Name", declared with CHILD_TEST) of this
// program behind `prefix` (e.g. {"xvfb-run", "-a"}, or nothing), with
// `vars`, and settings and data in `folder`/config and `folder`/data (an
// empty `folder` leaves the child this process's settings and data folders).
// Its exit status, as run_program, or -4 (and the calling test fails) when
// the child ran no test of that name: a misspelt name matches nothing and
// would otherwise pass. A child that skipped its test marks the calling test
// skipped too (status 0). The child's output is passed on with its skipped
// tests marked "[ child SKIPPED ]".
int run_child(const std::vector<std::string>& prefix, const std::string& test, const std::vector<EnvVar>& vars,
              const std::string& folder, int seconds = 90);

// What a child run did, for a test of the outcome itself: run_child without
// its verdict (it neither fails nor skips the calling test).
struct ChildOutcome {
  int status = -2;          // as run_program
  bool ran = false;         // the child ran a test of that name
  bool skipped = false;     // and skipped it
  std::string skip_reason;  // what the child said when it skipped
  std::string output;       // what it wrote (until it was killed, when it was)
};
ChildOutcome run_child_outcome(const std::vector<std::string>& prefix, const std::string& test,
                               const std::vector<EnvVar>& vars, const std::string& folder, int seconds = 90);

// True in the process run_child started.
bool is_child_run();

// In the process run_child started: the time by which its waits give up, a
// little before its parent's limit would end it, so that a wait that runs
// out is reported by the child (the step named, the test failed, the output
// whole) instead of the child being killed mid-wait. Nothing elsewhere.
std::optional<std::chrono::steady_clock::time_point> child_deadline();
// Whether child_deadline() has passed (never outside a child run): a walk
// driven by a timer stops there, naming its step.
bool child_time_up();

// In a parent test: the child test `test` run under xvfb-run (a screen of
// `screen`, "WxHxD") on the SDL back end, given 300 s (a loaded machine
// slows a long walk several times over; a step that never comes fails long
// before), with a fresh folder named from `stem` given in the environment
// variable `variable` for its screenshots.
// Fails the calling test when the child fails. The folder stays when the
// test failed, or when ZIZIRE_GARDER_LES_CAPTURES is set, for a look at what
// the screen showed.
void run_screen_child(const std::string& test, const std::string& stem, const std::string& variable,
                      const std::string& screen = "1280x900x24");

// A window manager (openbox) on $DISPLAY for the lifetime of the object, as
// a user's desktop has one: started by the constructor, which waits (as
// wait_until) until the manager announces itself on the root window, and
// starts it again should it end before that (it says why on its output);
// ended (SIGTERM, then waited for) by the destructor. `running()` says
// whether it started and announced itself.
class WindowManager {
 public:
  WindowManager();
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  bool running() const { return running_; }

 private:
  int pid_ = 0;
  bool running_ = false;
};

// A new folder /tmp/<stem>-XXXXXX ("" when none can be made).
std::string fresh_folder(const std::string& stem);

// A screenshot of the whole screen, kept as <folder>/<name>.png and read into
// `out`. In a process that shows windows of its own (the program's child),
// the desktop its windows present, composed in the process; elsewhere, or
// after screenshots_of_the_display_only(true), the X display ($DISPLAY)
// itself (ImageMagick's import, or xwd then convert), for the tests that
// check what reaches the display.
bool screenshot(const std::string& folder, const std::string& name, platform::Surface& out);
void screenshots_of_the_display_only(bool only);

// Waits for a condition instead of a fixed time: runs `between` (when
// given; e.g. dispatching what the program has waiting) and asks `done`,
// again and again (after each message the program receives, at most
// `pause_ms` apart), until `done` answers true or
// `seconds` have passed. Whether it answered true. The deadline is generous: a loaded
// machine may show a window late, and only a fault waits it out. In a child
// run no wait outlasts child_deadline(). A wait that runs out says so on the
// standard error, naming the place of the call (`where`).
bool wait_until(const std::function<bool()>& done, const std::function<void()>& between = {}, int seconds = 30,
                int pause_ms = 20, const std::source_location& where = std::source_location::current());

// Screenshots of the X display (as `screenshot`, each kept under `name`)
// until `shows` finds in one what the test looks for, as wait_until. `out`
// holds the last one taken, for the test's own checks; false when none
// showed it in time or none could be taken.
bool screenshot_until(const std::string& folder, const std::string& name, platform::Surface& out,
                      const std::function<bool(const platform::Surface&)>& shows,
                      const std::function<void()>& between = {}, int seconds = 30,
                      const std::source_location& where = std::source_location::current());

// Registers `body` as the test suite.name when this process is the child
// run_child started for it; nothing otherwise. Used by CHILD_TEST.
bool register_child_test(const char* suite, const char* name, const char* file, int line, void (*body)());

}  // namespace test_support

// The child's half of a test that re-runs its program: a test body that runs
// only in the process run_child(..., "suite.name", ...) starts.
#define CHILD_TEST(suite, name)                                                                          \
  static void suite##_##name##_child_body();                                                             \
  [[maybe_unused]] static const bool suite##_##name##_child_registered =                                 \
      ::test_support::register_child_test(#suite, #name, __FILE__, __LINE__, &suite##_##name##_child_body); \
  static void suite##_##name##_child_body()
