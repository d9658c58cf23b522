/*
 * Checks how Windows command lines are split, how launches are mapped to Linux programs, and what
 * the clock, processor and memory calls report. Launch tests put small scripts on the PATH in
 * place of real tools, start programs through the Win32 calls or the platform's own functions,
 * then compare the newest launch log entry and the arguments the scripts wrote down. A log check
 * therefore has to come before the next launch. The PATH, the recording switch, the media deadline
 * and the tick source belong to the whole process, so tests that change them set them back.
 */
#include <sched.h>   // sched_getaffinity
#include <stdlib.h>  // setenv

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/media_length.h"
#include "platform/system/clock.h"
#include "platform/system/sysinfo.h"
#include "sys_test_env.h"

namespace {

using Strings = std::vector<std::string>;

TEST(CommandLine, WindowsQuotingRules) {
  // Backslashes matter only before a quote: each pair gives one, and an odd one left over makes
  // the quote literal. Three and a quote give one backslash and a quote; four and a quote give two
  // backslashes and open or close the quoted part. Elsewhere they are kept as they are. A doubled
  // quote inside quotes gives one quote, and an empty pair gives an empty argument.
  struct Case {
    const char* line;
    Strings args;
  } cases[] = {
      {R"("a b c" d e)", {"a b c", "d", "e"}},
      {R"("ab\"c" "\\" d)", {"ab\"c", "\\", "d"}},
      {R"(a\\\b d"e f"g h)", {"a\\\\\\b", "de fg", "h"}},
      {R"(a\\\"b c d)", {"a\\\"b", "c", "d"}},
      {R"(a\\\\"b c" d e)", {"a\\\\b c", "d", "e"}},
      {R"("a""b" "")", {"a\"b", ""}},
      {R"(-q 100 "c:\Program Files\x.bmp" -o "c:\y.webp")", {"-q", "100", "c:\\Program Files\\x.bmp", "-o", "c:\\y.webp"}},
      {"  \t ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::split_arguments(c.line), c.args) << c.line;
  // The program name reads to the closing quote, backslashes as they are.
  EXPECT_EQ(platform::split_command_line(R"("C:\Program Files\gs\" -dSAFER x)"),
            (Strings{"C:\\Program Files\\gs\\", "-dSAFER", "x"}));
  EXPECT_EQ(platform::split_command_line(R"(C:\Windows\hh.exe Z:\opt\orveldraw.chm::page.htm)"),
            (Strings{"C:\\Windows\\hh.exe", "Z:\\opt\\orveldraw.chm::page.htm"}));
}

// Fixture for launches. Its script folder stands first on the PATH, so a fake tool hides an
// installed one of the same name while the scripts can still reach the system's own commands.
class Launch : public SystemTest {
 protected:
  // The outside programs the mapper runs, replaced by scripts that write
  // their arguments one per line into a file.
  void SetUp() override {
    // The base fixture goes first, since the script folder is created under its root.
    SystemTest::SetUp();
    saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    bin = root + "/fakebin";
    std::filesystem::create_directories(bin);
    ::setenv("PATH", (bin + ":" + saved_path).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", saved_path.c_str(), 1);
    SystemTest::TearDown();
  }
  // Writes a runnable script that stores its arguments in "<name>.args" under the root and then
  // runs the tail, which sets the exit code, prints an answer or hangs. Calling it again with the
  // same name replaces the script. The output file is created even when there are no arguments, so
  // its existence proves that the tool ran.
  void fake_tool(const std::string& name, const std::string& tail = "exit 0") {
    const std::string p = bin + "/" + name;
    write_file(p, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + root + "/" + name +
                      ".args\"\n" + tail + "\n");
    std::filesystem::permissions(p, std::filesystem::perms::owner_all);
  }
  // Reads the arguments back one per line, so an argument that itself holds a line break would
  // come back as two.
  Strings args_of(const std::string& name) {
    Strings out;
    std::stringstream ss(read_file(root + "/" + name + ".args"));
    for (std::string line; std::getline(ss, line);) out.push_back(line);
    return out;
  }
  // Gives the newest log entry, or an empty record when nothing has been launched, so that checks
  // on it fail plainly instead of reading past an empty list.
  platform::LaunchRecord last() {
    auto log = platform::launch_log();
    return log.empty() ? platform::LaunchRecord{} : log.back();
  }
  // The explorer's /select runs the fixed script that asks the file
  // manager to show the file selected: its URI and the folder it falls back
  // to are what tell one launch from another.
  static Strings shown(const Strings& argv) {
    // Entry 2 is the script's text and entry 3 the name it runs under. Both are left out, so
    // expected values need not repeat the script. Other commands pass through unchanged.
    if (argv.size() == 6 && argv[0] == "/bin/sh" && argv[1] == "-c" && argv[3] == "sh")
      return {"show selected", argv[4], argv[5]};
    return argv;
  }
  std::string exe_folder() {  // Windows spelling with its trailing backslash, as the program builds it
    return platform::to_windows_path(platform::executable_dir()) + "\\";
  }

  std::string saved_path, bin;
};

TEST_F(Launch, DesktopProgramsAreMappedAndRecordedWhenHeadless) {
  write_file(data + "/temporaire/plan.png", "x");
  write_file(data + "/aide/Outils.htm", "<html/>");
  const std::string help = "C:\\Windows\\hh.exe c:\\ProgramData\\ZoridRozo\\Aide.chm::outils.htm";
  // Each row gives a Windows launch and the Linux command it must become. A selection whose file
  // is missing falls back to opening its folder, a document goes to xdg-open, and printing goes to
  // lp with "--" ahead of the file.
  struct Case {
    const char* what;
    const char* verb;
    std::string file, params;
    Strings argv;
  } cases[] = {
      {"explorer /select", nullptr, "explorer", "/select,c:\\ProgramData\\ZoridRozo\\temporaire\\plan.png",
       {"show selected", "file://" + data + "/temporaire/plan.png", data + "/temporaire"}},
      {"explorer /select, no such file", nullptr, "explorer", "/select,c:\\ProgramData\\ZoridRozo\\temporaire\\x.png",
       {"xdg-open", data + "/temporaire"}},
      {"explorer folder", "open", "C:\\Windows\\explorer.exe", "\"c:\\ProgramData\\ZoridRozo\\Temporaire\"",
       {"xdg-open", data + "/temporaire"}},
      {"open document", "open", "c:\\ProgramData\\ZoridRozo\\temporaire\\plan.png", "",
       {"xdg-open", data + "/temporaire/plan.png"}},
      {"default verb, URL", nullptr, "https://example.org/a?b=c", "", {"xdg-open", "https://example.org/a?b=c"}},
      {"print", "print", "c:\\ProgramData\\ZoridRozo\\temporaire\\plan.png", "",
       {"lp", "--", data + "/temporaire/plan.png"}},
      {"mspaint", nullptr, "mspaint.exe", "\"c:\\ProgramData\\ZoridRozo\\temporaire\\plan.png\"",
       {"xdg-open", data + "/temporaire/plan.png"}},
  };
  for (const auto& c : cases) {
    HINSTANCE r = ShellExecuteA(nullptr, c.verb, c.file.c_str(), c.params.c_str(), nullptr, 1);
    // ShellExecuteA returns a number dressed as a handle: above 32 is success, and lower values
    // are error codes.
    EXPECT_GT(reinterpret_cast<std::uintptr_t>(r), 32u) << c.what;
    EXPECT_EQ(last().outcome, platform::LaunchRecord::Outcome::Recorded) << c.what;
    EXPECT_EQ(shown(last().argv), c.argv) << c.what;
  }
  EXPECT_GT(WinExec(help.c_str(), 5), 31u);
  // The pages of Aide.chm come from the folder "aide" beside it, and the page is found as
  // Outils.htm although the command wrote it in small letters.
  EXPECT_EQ(last().argv, (Strings{"xdg-open", data + "/aide/Outils.htm"}));
  EXPECT_GT(WinExec(("explorer.exe /select," + platform::to_windows_path(data + "/temporaire/plan.png")).c_str(), 5),
            31u);
  EXPECT_EQ(shown(last().argv), (Strings{"show selected", "file://" + data + "/temporaire/plan.png", data + "/temporaire"}));
  // A second instance of the program itself.
  EXPECT_GT(WinExec((platform::to_windows_path(platform::executable_path()) + " \"c:\\plan.ato\"").c_str(), 5), 31u);
  // The document's path is translated although plan.ato does not exist, so it keeps the spelling
  // it was given.
  EXPECT_EQ(last().argv, (Strings{platform::executable_path(), config + "/drives/c/plan.ato"}));

  // A recorded program has ended at once, successfully.
  SHELLEXECUTEINFOA info;
  // This flag asks for a process handle, which the caller then has to close.
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = "explorer";
  info.lpParameters = "/select,c:\\ProgramData\\ZoridRozo\\temporaire\\plan.png";
  ASSERT_TRUE(ShellExecuteExA(&info));
  ASSERT_NE(info.hProcess, nullptr);
  EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
  // Starts at 1, so the 0 expected below can only come from the call.
  DWORD code = 1;
  EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(CloseHandle(info.hProcess));
}

TEST_F(Launch, UnknownProgramsAndMissingTargetsAreRefused) {
  // Each row must be refused with the given code and leave a reason in the log.
  struct Case {
    const char* what;
    const char* verb;
    const char* file;
    const char* params;
    std::uintptr_t expected;
  } cases[] = {
      {"windows program", nullptr, "C:\\Program Files\\GIMP 2\\bin\\gimp-2.10.exe", "\"c:\\a.png\"", SE_ERR_FNF},
      {"missing document", "open", "c:\\ProgramData\\ZoridRozo\\absent.png", nullptr, SE_ERR_FNF},
      {"executable document", "open", "c:\\ProgramData\\ZoridRozo\\setup.exe", nullptr, SE_ERR_FNF},
      {"unknown verb", "properties", "c:\\ProgramData\\ZoridRozo", nullptr, SE_ERR_NOASSOC},
      {"webp tool elsewhere", nullptr, "C:\\outils\\cwebp.exe", "-q 100", SE_ERR_FNF},
      {"explorer, no folder", nullptr, "explorer", "/select,c:\\absent\\x.png", SE_ERR_FNF},
  };
  // The file really exists, so its refusal comes from its being a program and not from its
  // absence.
  write_file(data + "/setup.exe", "MZ");
  for (const auto& c : cases) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ShellExecuteA(nullptr, c.verb, c.file, c.params, nullptr, 1)),
              c.expected)
        << c.what;
    EXPECT_EQ(last().outcome, platform::LaunchRecord::Outcome::Refused) << c.what;
    EXPECT_FALSE(last().reason.empty()) << c.what;
  }
  // WinExec reports failure by a value of 31 or less; 2 means that the file was not found.
  EXPECT_EQ(WinExec("CONTROL.EXE", 1), 2u);
  EXPECT_EQ(WinExec("cmd /c del *.*", 1), 2u);
  // Help without its folder of pages, or without the page asked for.
  EXPECT_EQ(WinExec("C:\\Windows\\hh.exe c:\\ProgramData\\ZoridRozo\\aide.chm::x.htm", 5), 2u);
  write_file(data + "/aide/index.htm", "");
  // The folder of pages now exists but x.htm is not in it. Without a page name, as in the next
  // line, the help can open.
  EXPECT_EQ(WinExec("C:\\Windows\\hh.exe c:\\ProgramData\\ZoridRozo\\aide.chm::x.htm", 5), 2u);
  EXPECT_GT(WinExec("C:\\Windows\\hh.exe c:\\ProgramData\\ZoridRozo\\aide.chm", 5), 31u);
}

TEST_F(Launch, ToolsRunFromArgumentVectorsAndAreWaitedFor) {
  fake_tool("gs", "exit 3");
  // Quotes, blanks and shell syntax reach the program as they are.
  SHELLEXECUTEINFOA info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpVerb = "open";
  // The Windows folder and file name are not looked up on disk: the Ghostscript console program
  // becomes "gs" from the PATH.
  info.lpFile = "C:\\Program Files\\gs\\gs9.50\\bin\\gswin64c.exe";
  // Paths are translated inside an argument too: the part after "-sOutputFile#" becomes a Linux
  // path. The last argument would run commands if a shell ever read it, and it must arrive letter
  // for letter.
  info.lpParameters = "-dSAFER -sDEVICE#pdfwrite -sOutputFile#c:\\_\\sortie.pdf \"c:\\_\\a b.ps\" \"$(touch x); `id`\"";
  ASSERT_TRUE(ShellExecuteExA(&info));
  ASSERT_NE(info.hProcess, nullptr);
  // The wait is bounded, so a tool that never ends fails the test instead of blocking it.
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 20000), WAIT_OBJECT_0);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  // The 3 is the script's own exit code, which shows that the handle follows the real child.
  EXPECT_EQ(code, 3u);
  CloseHandle(info.hProcess);
  const std::string c = config + "/drives/c/_";
  EXPECT_EQ(args_of("gs"), (Strings{"-dSAFER", "-sDEVICE#pdfwrite", "-sOutputFile#" + c + "/sortie.pdf", c + "/a b.ps",
                                    "$(touch x); `id`"}));
  EXPECT_EQ(last().outcome, platform::LaunchRecord::Outcome::Started);

  // The program's "bin\dwebp.exe" and the bare name both reach dwebp.
  fake_tool("dwebp");
  const std::string dwebp = exe_folder() + "bin\\dwebp.exe";
  EXPECT_TRUE(platform::outside_tool_available(dwebp.c_str()));
  EXPECT_TRUE(platform::outside_tool_available("gswin32c.exe"));
  // The same file name in an unrelated folder is not taken for the tool, and a desktop program
  // such as the explorer is not a tool at all.
  EXPECT_FALSE(platform::outside_tool_available("C:\\ailleurs\\dwebp.exe"));
  EXPECT_FALSE(platform::outside_tool_available("explorer"));
  // A fresh structure drops the verb, the parameters and the closed handle of the first launch.
  info = SHELLEXECUTEINFOA{};
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = dwebp.c_str();
  info.lpParameters = "\"c:\\ProgramData\\ZoridRozo\\in.webp\" -o \"c:\\ProgramData\\ZoridRozo\\out.png\"";
  ASSERT_TRUE(ShellExecuteExA(&info));
  EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
  CloseHandle(info.hProcess);
  EXPECT_EQ(args_of("dwebp"), (Strings{data + "/in.webp", "-o", data + "/out.png"}));

  // Without a display, tools still run; when the tool is missing, nothing does.
  std::filesystem::remove(bin + "/dwebp");
  ::setenv("PATH", bin.c_str(), 1);
  // The PATH now holds the script folder alone, so a dwebp installed on the machine cannot stand
  // in for the removed script.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ShellExecuteA(nullptr, nullptr, "dwebp.exe", "x", nullptr, 0)),
            std::uintptr_t(SE_ERR_FNF));
}

// The tools the platform runs with pipes come through the mapper from the
// PATH only, with their arguments one by one; a duration tool that hangs
// is ended at its deadline instead of holding the program.
TEST_F(Launch, PipeToolsComeFromThePathAndAHangingOneIsEnded) {
  // For each tool: refused while it is absent, mapped once its script exists, and refused again
  // when it is named by a path outside the PATH.
  for (const char* outil : {"ffprobe", "xclip", "lp"}) {
    ::setenv("PATH", bin.c_str(), 1);
    // The script folder is the whole PATH here and this tool's script is not yet written, so an
    // installed copy cannot change the answer.
    EXPECT_EQ(platform::map_program_arguments(nullptr, outil, {"x"}, nullptr).kind, platform::LaunchKind::Refused)
        << outil << ": not installed";
    ::setenv("PATH", (bin + ":" + saved_path).c_str(), 1);
    fake_tool(outil);
    const platform::MappedCommand m = platform::map_program_arguments(nullptr, outil, {"a b", "C:\\_\\f"}, nullptr);
    EXPECT_EQ(m.kind, platform::LaunchKind::Tool) << outil;
    // The argument with a blank stays in one piece, and the Windows path is translated even though
    // it comes in a vector.
    EXPECT_EQ(m.argv, (Strings{bin + "/" + outil, "a b", config + "/drives/c/_/f"})) << outil;
    EXPECT_EQ(platform::map_program_arguments(nullptr, (root + "/ailleurs/" + outil).c_str(), {}, nullptr).kind,
              platform::LaunchKind::Refused)
        << outil << ": only from the PATH";
  }
  // The tool prints seconds as a decimal number: 12.5 has to become 12500 milliseconds.
  fake_tool("ffprobe", "echo 12.5");
  std::int32_t ms = 0;
  ASSERT_TRUE(platform::media_length_ms("C:\\_\\son d'été.mp3", ms));
  EXPECT_EQ(ms, 12500);
  EXPECT_EQ(args_of("ffprobe").back(), config + "/drives/c/_/son d'été.mp3");
  // The "--" stands just before the file, so a file name starting with a dash is not read as an
  // option.
  EXPECT_EQ(args_of("ffprobe").end()[-2], "--");
  // With exec, the sleep takes over the script's own process, so ending that process leaves no
  // sleeping child behind.
  fake_tool("ffprobe", "exec sleep 600");
  platform::set_media_length_deadline_for_tests(200);
  EXPECT_FALSE(platform::media_length_ms("C:\\_\\son.mp3", ms));
  // The deadline holds for the whole process, so the short one must not reach later tests.
  platform::set_media_length_deadline_for_tests(0);
}

TEST_F(Launch, ArgumentVectorsKeepQuotesInFileNames) {
  // A name holding a quote, quoted into a parameter text, splits into more
  // arguments; handed over as a vector it stays whole.
  fake_tool("dwebp");
  // Put between quotes, this name would read as three arguments: one ending in "a ", then "-o",
  // then "b.webp".
  const std::string odd = data + "/a \" -o \"b.webp";
  const Strings args = {odd, "-o", data + "/out.png"};
  HANDLE p = platform::start_program("open", (exe_folder() + "bin\\dwebp.exe").c_str(), args);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(WaitForSingleObject(p, INFINITE), WAIT_OBJECT_0);
  CloseHandle(p);
  EXPECT_EQ(args_of("dwebp"), args);
  EXPECT_EQ(last().api, "start_program");
  EXPECT_EQ(last().outcome, platform::LaunchRecord::Outcome::Started);

  // Desktop programs and the help viewer take their argument as it is too.
  write_file(data + "/a \"b\"/plan.png", "x");
  write_file(data + "/aide/Outils.htm", "<html/>");
  // The file address has to be percent-encoded, with a blank as %20 and a quote as %22, while the
  // fallback folder stays a plain path. The selection is accepted as one argument or as "/select,"
  // followed by the path, in Windows or Linux spelling.
  const struct {
    const char* program;
    Strings args;
    Strings argv;
  } cases[] = {
      {"explorer", {"/select," + platform::to_windows_path(data + "/a \"b\"/plan.png")},
       {"show selected", "file://" + data + "/a%20%22b%22/plan.png", data + "/a \"b\""}},
      {"explorer", {"/select,", data + "/a \"b\"/plan.png"},
       {"show selected", "file://" + data + "/a%20%22b%22/plan.png", data + "/a \"b\""}},
      {"C:\\Windows\\hh.exe", {"c:\\ProgramData\\ZoridRozo\\Aide.chm::outils.htm"}, {"xdg-open", data + "/aide/Outils.htm"}},
      {"mspaint.exe", {data + "/a \"b\"/plan.png"}, {"xdg-open", data + "/a \"b\"/plan.png"}},
  };
  for (const auto& c : cases) {
    HANDLE h = platform::start_program(nullptr, c.program, c.args);
    // This check lets the test go on after a failure, so the handle is tested again before it is
    // closed.
    EXPECT_NE(h, nullptr) << c.program << " " << last().reason;
    if (h) CloseHandle(h);
    EXPECT_EQ(last().outcome, platform::LaunchRecord::Outcome::Recorded) << c.program;
    EXPECT_EQ(shown(last().argv), c.argv) << c.program;
  }
  EXPECT_EQ(platform::start_program(nullptr, "cmd", {"/c", "del"}), nullptr);
  EXPECT_EQ(last().outcome, platform::LaunchRecord::Outcome::Refused);
}

TEST_F(Launch, DesktopEntryExecLinesBecomeArgumentVectors) {
  EXPECT_EQ(platform::split_desktop_exec(R"(vue --x "a b" "q\"t\\s" %F)"),
            (Strings{"vue", "--x", "a b", "q\"t\\s", "%F"}));
  // A quote that is never closed makes the whole line invalid, and the result is empty.
  EXPECT_TRUE(platform::split_desktop_exec(R"(vue "open)").empty());
  fake_tool("vue");
  // The name holds a blank and shell syntax, so it would fall apart if the command went through a
  // shell.
  const std::string f1 = data + "/a b;$(rm).png", f2 = data + "/c.png";
  // Field codes are filled in per argument: %f and %u take a file, %U takes the whole list as
  // separate arguments, %c the name, %i becomes "--icon" and the icon, and %% a percent sign. %d
  // vanishes, %F without files adds nothing, and a line with no file code does not receive the
  // files.
  struct Case {
    const char* exec;
    Strings files;
    Strings tail;  // the arguments after the program
  } cases[] = {
      {"vue %f", {f1}, {f1}},
      {"vue --new %U", {f1, f2}, {"--new", f1, f2}},
      {"vue --file=%u --name=%c %i 100%%", {f1}, {"--file=" + f1, "--name=Vue", "--icon", "vue-icon", "100%"}},
      {"vue %d %F", {}, {}},
      {"vue", {f1}, {}},
  };
  // The value 1 records launches whatever the display, so no window opens. The -1 at the end gives
  // the choice back to the environment.
  platform::set_desktop_launches_recorded(1);
  for (const auto& c : cases) {
    HANDLE h = platform::start_desktop_exec(c.exec, c.files, "Vue", "vue-icon");
    ASSERT_NE(h, nullptr) << c.exec;
    CloseHandle(h);
    // The program is recorded by the full path at which it was found on the PATH.
    Strings want{bin + "/vue"};
    want.insert(want.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(last().argv, want) << c.exec;
    EXPECT_EQ(last().outcome, platform::LaunchRecord::Outcome::Recorded) << c.exec;
    EXPECT_EQ(last().api, "start_desktop_exec");
  }
  // Windows spelling of a file is translated; a missing program is refused.
  HANDLE h = platform::start_desktop_exec("vue %f", {"c:\\plan.ato"});
  ASSERT_NE(h, nullptr);
  CloseHandle(h);
  EXPECT_EQ(last().argv, (Strings{bin + "/vue", config + "/drives/c/plan.ato"}));
  EXPECT_EQ(platform::start_desktop_exec("absent-program-xyz %f", {f1}), nullptr);
  EXPECT_EQ(last().outcome, platform::LaunchRecord::Outcome::Refused);
  // An empty line names no program, so there is nothing to start.
  EXPECT_EQ(platform::start_desktop_exec("", {f1}), nullptr);
  platform::set_desktop_launches_recorded(-1);
}

// The one look-up of a program on the PATH (here the WebP encoder, a tool
// the mapper starts from it): an empty entry (leading,
// doubled, trailing) never means the current folder, and a folder or a file
// without the right to run does not count as the program.
TEST_F(Launch, ProgramInPathNeverTakesTheCurrentFolder) {
  // Three folders for three cases: "ici" holds a program that can run, "autre" a folder with the
  // program's name, and "sans_droit" a file that may be read but not run.
  const std::string ici = root + "/ici", autre = root + "/autre", sans_droit = root + "/sans_droit";
  for (const std::string& d : {ici, autre, sans_droit}) std::filesystem::create_directories(d);
  write_file(ici + "/cwebp", "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(ici + "/cwebp", std::filesystem::perms::owner_all);
  write_file(sans_droit + "/cwebp", "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(sans_droit + "/cwebp", std::filesystem::perms::owner_read);
  std::filesystem::create_directories(autre + "/cwebp");  // a folder of that name
  const std::filesystem::path avant = std::filesystem::current_path();
  // The working folder now holds a runnable cwebp, so taking an empty PATH entry for the current
  // folder would find it at once.
  std::filesystem::current_path(ici);
  // These values have an empty entry at the start, doubled or at the end, and no named folder with
  // a usable cwebp, so the answer must be empty.
  for (const std::string& path : {":" + bin, bin + "::", bin + ":", "::" + autre + ":" + sans_droit}) {
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(platform::program_in_path("cwebp"), "") << path;
    EXPECT_FALSE(platform::outside_tool_available("cwebp")) << path;
  }
  ::setenv("PATH", (autre + ":" + sans_droit + "::" + ici).c_str(), 1);
  // The search passes over the folder, the file without the right to run and the empty entry, and
  // finds the program in the last place.
  EXPECT_EQ(platform::program_in_path("cwebp"), ici + "/cwebp");
  // A name with a folder is taken as it stands.
  EXPECT_EQ(platform::program_in_path("./cwebp"), "./cwebp");
  // A name with a slash skips the PATH but must still be a file that can run; this one is a
  // folder.
  EXPECT_EQ(platform::program_in_path(autre + "/cwebp"), "");
  // The working folder is put back before the fixture deletes the tree that contains it.
  std::filesystem::current_path(avant);
}

TEST_F(Launch, WaitTimeoutAndTermination) {
  // The exec matters: the process that the handle ends is then the sleep itself, not a shell
  // waiting for it.
  fake_tool("gs", "exec sleep 30");
  SHELLEXECUTEINFOA info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = "gswin32c.exe";
  ASSERT_TRUE(ShellExecuteExA(&info));
  // The script sleeps for 30 seconds, so a wait of 100 milliseconds has to run out with the
  // process still active.
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 100), WAIT_TIMEOUT);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_TRUE(TerminateProcess(info.hProcess, 7));
  // A wait of zero only looks at the state, so the process must count as ended as soon as
  // TerminateProcess has returned.
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  // The code given to TerminateProcess becomes the exit code, and the refused second call with 8
  // must not matter.
  EXPECT_EQ(code, 7u);
  EXPECT_FALSE(TerminateProcess(info.hProcess, 8));  // already ended
  EXPECT_TRUE(CloseHandle(info.hProcess));
  // The first close ends the handle's life, so closing it again or waiting on it fails.
  EXPECT_FALSE(CloseHandle(info.hProcess));
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_FAILED);

  // CreateProcessA gives two handles to the same process.
  fake_tool("gs", "exit 0");
  // CreateProcessA takes a command line it may modify, so this is an array and not a literal.
  char line[] = "gswin64c.exe -v";
  STARTUPINFOA si;
  PROCESS_INFORMATION pi;
  ASSERT_TRUE(CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(GetProcessId(pi.hProcess), pi.dwProcessId);
  // Each of the two handles has to be closed, and closing the first must leave the other usable.
  EXPECT_TRUE(CloseHandle(pi.hThread));
  EXPECT_TRUE(CloseHandle(pi.hProcess));
  EXPECT_EQ(args_of("gs"), (Strings{"-v"}));
}

TEST_F(Launch, DesktopProgramsStartWhenADisplayExists) {
  fake_tool("xdg-open");
  // The value 0 starts desktop programs for real even when the test has no display; the fake
  // xdg-open receives the call.
  platform::set_desktop_launches_recorded(0);
  write_file(data + "/a.png", "x");
  SHELLEXECUTEINFOA info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = "c:\\ProgramData\\ZoridRozo\\a.png";
  ASSERT_TRUE(ShellExecuteExA(&info));
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 20000), WAIT_OBJECT_0);
  CloseHandle(info.hProcess);
  EXPECT_EQ(args_of("xdg-open"), (Strings{data + "/a.png"}));
  EXPECT_EQ(last().outcome, platform::LaunchRecord::Outcome::Started);

  // "/select," asks the file manager on the session bus to show the file
  // selected; where nobody answers there, the folder opens.
  write_file(data + "/b, c.png", "x");
  // Removes the output of earlier runs first, so a file found afterwards proves that this run
  // called the tool. Waiting for the process makes sure that the scripts have finished writing.
  auto selectionner = [&] {
    std::filesystem::remove(root + "/xdg-open.args");
    std::filesystem::remove(root + "/dbus-send.args");
    SHELLEXECUTEINFOA s;
    s.fMask = SEE_MASK_NOCLOSEPROCESS;
    s.lpFile = "explorer";
    // What follows "/select," is one path: the comma and the blank in the file name must not end
    // it.
    s.lpParameters = "/select,c:\\ProgramData\\ZoridRozo\\b, c.png";
    ASSERT_TRUE(ShellExecuteExA(&s));
    EXPECT_EQ(WaitForSingleObject(s.hProcess, 20000), WAIT_OBJECT_0);
    CloseHandle(s.hProcess);
  };
  fake_tool("dbus-send");
  // The fake dbus-send exits with 0, which counts as a file manager having answered.
  selectionner();
  const Strings appel = args_of("dbus-send");
  ASSERT_EQ(appel.size(), 7u);
  EXPECT_EQ(appel[4], "org.freedesktop.FileManager1.ShowItems");
  EXPECT_EQ(appel[5], "array:string:file://" + data + "/b%2C%20c.png") << "a comma would split the array";
  EXPECT_EQ(appel[6], "string:");
  EXPECT_FALSE(std::filesystem::exists(root + "/xdg-open.args")) << "shown selected: no second window";
  fake_tool("dbus-send", "exit 1");  // no file manager answers
  selectionner();
  EXPECT_TRUE(std::filesystem::exists(root + "/dbus-send.args"));
  // When the request fails, the folder is opened instead, not the file.
  EXPECT_EQ(args_of("xdg-open"), (Strings{data}));

  // With -1 the backend variable decides: "headless" means recording and "sdl" means real starts.
  platform::set_desktop_launches_recorded(-1);
  ::setenv("ZIZIRE_BACKEND", "headless", 1);
  EXPECT_TRUE(platform::desktop_launches_recorded());
  ::setenv("ZIZIRE_BACKEND", "sdl", 1);
  EXPECT_FALSE(platform::desktop_launches_recorded());
  ::unsetenv("ZIZIRE_BACKEND");
}

TEST(Clock, TickSourceAndCounters) {
  const DWORD a = GetTickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const DWORD b = GetTickCount();
  // The lower bound is 25 for a sleep of 30 milliseconds, which leaves room for the clock's grain.
  // Unsigned subtraction stays right even if the counter wraps between the readings.
  EXPECT_GE(b - a, 25u);
  // A lambda that captures nothing converts to the plain function pointer needed here. Both tick
  // calls must follow the replaced source.
  platform::set_tick_source([]() -> DWORD { return 123456; });
  EXPECT_EQ(GetTickCount(), 123456u);
  EXPECT_EQ(GetTickCount64(), 123456u);
  // Null brings the real clock back, and the next reading must not lie before the earlier real
  // one.
  platform::set_tick_source(nullptr);
  EXPECT_GE(GetTickCount(), b);
  LARGE_INTEGER f, c1, c2;
  ASSERT_TRUE(QueryPerformanceFrequency(&f));
  ASSERT_TRUE(QueryPerformanceCounter(&c1));
  ASSERT_TRUE(QueryPerformanceCounter(&c2));
  EXPECT_GT(f.QuadPart, 0);
  EXPECT_GE(c2.QuadPart, c1.QuadPart);
}

TEST(Machine, ProcessorsAndMemory) {
  DWORD_PTR process = 0, system = 0;
  ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &process, &system));
  cpu_set_t set;
  ASSERT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
  // The mask has 64 bits, so on a larger machine at most 64 processors can show in it.
  EXPECT_EQ(__builtin_popcountll(process), std::min(CPU_COUNT(&set), 64));
  // The process may not claim a processor that the system mask lacks.
  EXPECT_EQ(process & ~system, 0u);
  EXPECT_FALSE(GetProcessAffinityMask(reinterpret_cast<HANDLE>(0x12344), &process, &system));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));

  // On a thread of its own, so the test's other threads keep their processors.
  std::thread([process] {
    // A number combined with its two's complement keeps its lowest set bit: 1100 in binary gives
    // 0100.
    const DWORD_PTR low = process & (~process + 1);  // the lowest allowed processor
    const DWORD_PTR before = SetThreadAffinityMask(GetCurrentThread(), low);
    // The call returns the mask that was in force before, which for a new thread is that of the
    // process.
    EXPECT_EQ(before, process);
    DWORD_PTR now = 0, sys = 0;
    cpu_set_t s;
    // The kernel is asked directly, so the check does not rest on the call being tested.
    ASSERT_EQ(::sched_getaffinity(0, sizeof s, &s), 0);
    EXPECT_EQ(CPU_COUNT(&s), 1);
    // An empty mask would leave the thread nowhere to run; it is refused and 0 returned.
    EXPECT_EQ(SetThreadAffinityMask(GetCurrentThread(), 0), 0u);
    (void)now;
    (void)sys;
  }).join();

  SYSTEM_INFO si;
  GetSystemInfo(&si);
  EXPECT_GE(si.dwNumberOfProcessors, 1u);
  EXPECT_GT(si.dwPageSize, 0u);
  MEMORYSTATUS ms;
  GlobalMemoryStatus(&ms);
  EXPECT_GT(ms.dwTotalPhys, 0u);
  EXPECT_LE(ms.dwAvailPhys, ms.dwTotalPhys);
  EXPECT_LE(ms.dwMemoryLoad, 100u);
  // The page file total includes physical memory, so it cannot be the smaller of the two.
  EXPECT_GE(ms.dwTotalPageFile, ms.dwTotalPhys);
}

// The window's bands follow the processors the other tasks leave free:
// threads of this program that keep a processor busy are among the tasks
// counted besides the caller (whatever else the machine runs).
TEST(Processors, BusyThreadsCountAmongTheOtherRunningTasks) {
  ASSERT_GE(platform::other_running_tasks(), 0);
  constexpr int kBusy = 3;
  std::atomic<bool> stop{false};
  std::vector<std::thread> busy;
  for (int i = 0; i < kBusy; ++i)
    busy.emplace_back([&stop] {
      // The loop neither sleeps nor yields, which keeps the thread among the running tasks until
      // the flag changes. Relaxed order is enough because the flag guards no other data.
      while (!stop.load(std::memory_order_relaxed)) {
      }
    });
  int seen = 0;
  // One reading may come before all three threads are running, so the highest count is kept. The
  // loop ends once 3 have been seen, or after 200000 tries so that a failure cannot hang the test.
  for (int tries = 0; tries < 200000 && seen < kBusy; ++tries) {
    seen = std::max(seen, platform::other_running_tasks());
    std::this_thread::yield();
  }
  stop = true;
  // Threads must be joined before the vector is destroyed, or the program would be terminated. The
  // result is therefore checked after they have ended.
  for (auto& t : busy) t.join();
  EXPECT_GE(seen, kBusy);
}

}  // namespace
