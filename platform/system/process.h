#pragma once
// Starting outside programs and waiting for them, processor affinity.
//
// Every start goes through the command mapper (command_mapper.h): programs
// run from argument vectors, never through a shell. A process HANDLE is
// waited on with WaitForSingleObject and freed with CloseHandle (handles.h).

#include <string>  // launch records
#include <vector>  // launch records

#include "platform/system/command_mapper.h"
#include "platform/system/handles.h"
#include "platform/system/sys_types.h"

// ShellExecuteA results at or below 32 are errors.
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_PNF = 3;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_OOM = 8;
constexpr int SE_ERR_NOASSOC = 31;

constexpr DWORD SEE_MASK_DEFAULT = 0x00000000;
constexpr DWORD SEE_MASK_NOCLOSEPROCESS = 0x00000040;
constexpr DWORD SEE_MASK_NOASYNC = 0x00000100;
constexpr DWORD SEE_MASK_FLAG_NO_UI = 0x00000400;

struct SHELLEXECUTEINFOA {
  DWORD cbSize = sizeof(SHELLEXECUTEINFOA);
  DWORD fMask = 0;
  HWND hwnd = nullptr;
  LPCSTR lpVerb = nullptr;
  LPCSTR lpFile = nullptr;
  LPCSTR lpParameters = nullptr;
  LPCSTR lpDirectory = nullptr;
  int nShow = 0;
  HINSTANCE hInstApp = nullptr;  // out: > 32 on success, else the error
  void* lpIDList = nullptr;
  LPCSTR lpClass = nullptr;
  HKEY hkeyClass = nullptr;
  DWORD dwHotKey = 0;
  HANDLE hIcon = nullptr;
  HANDLE hProcess = nullptr;     // out, with SEE_MASK_NOCLOSEPROCESS
};
using SHELLEXECUTEINFO = SHELLEXECUTEINFOA;
using LPSHELLEXECUTEINFOA = SHELLEXECUTEINFOA*;

struct STARTUPINFOA {
  DWORD cb = sizeof(STARTUPINFOA);
  LPSTR lpReserved = nullptr;
  LPSTR lpDesktop = nullptr;
  LPSTR lpTitle = nullptr;
  DWORD dwX = 0, dwY = 0, dwXSize = 0, dwYSize = 0;
  DWORD dwXCountChars = 0, dwYCountChars = 0, dwFillAttribute = 0;
  DWORD dwFlags = 0;
  WORD wShowWindow = 0;
  WORD cbReserved2 = 0;
  LPBYTE lpReserved2 = nullptr;
  HANDLE hStdInput = nullptr, hStdOutput = nullptr, hStdError = nullptr;
};
struct PROCESS_INFORMATION {
  HANDLE hProcess = nullptr;
  HANDLE hThread = nullptr;  // a second handle to the process; close both
  DWORD dwProcessId = 0;
  DWORD dwThreadId = 0;
};

// verb: null, "open", "edit", "explore" or "print". Returns a value above 32
// on success, else SE_ERR_FNF (also for programs the mapper refuses),
// SE_ERR_NOASSOC... show is accepted and not used.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT show);
BOOL ShellExecuteExA(LPSHELLEXECUTEINFOA info);
// Above 31 on success, else ERROR_FILE_NOT_FOUND (2) and the like.
UINT WinExec(LPCSTR command_line, UINT show);
BOOL CreateProcessA(LPCSTR application, LPSTR command_line, LPSECURITY_ATTRIBUTES process_attributes,
                    LPSECURITY_ATTRIBUTES thread_attributes, BOOL inherit_handles, DWORD creation_flags,
                    LPVOID environment, LPCSTR current_directory, STARTUPINFOA* startup,
                    PROCESS_INFORMATION* info);

// STILL_ACTIVE while running; the exit status; 128 + the signal number for
// a process killed by a signal; TerminateProcess's code for one it ended.
BOOL GetExitCodeProcess(HANDLE process, LPDWORD code);
BOOL TerminateProcess(HANDLE process, UINT exit_code);
DWORD GetProcessId(HANDLE process);

HANDLE GetCurrentProcess();  // a pseudo handle, (HANDLE)-1
DWORD GetCurrentProcessId();
HANDLE GetCurrentThread();   // a pseudo handle, (HANDLE)-2
DWORD GetCurrentThreadId();

// Bit n set for each processor n (0..63) the process may run on, and for
// each processor of the machine.
BOOL GetProcessAffinityMask(HANDLE process, PDWORD_PTR process_mask, PDWORD_PTR system_mask);
// Calling thread only (GetCurrentThread()); returns the previous mask, 0 on failure.
DWORD_PTR SetThreadAffinityMask(HANDLE thread, DWORD_PTR mask);

// The names the program writes without the A.
inline constexpr auto& ShellExecute = ShellExecuteA;
inline constexpr auto& ShellExecuteEx = ShellExecuteExA;
inline constexpr auto& CreateProcess = CreateProcessA;

namespace platform {

// Every request made of the functions above, in order (the last 1000).
struct LaunchRecord {
  enum class Outcome { Started, Recorded, Refused, Failed };
  std::string api;                 // "ShellExecuteA", "ShellExecuteExA", "WinExec", "CreateProcessA", "start_program", "start_desktop_exec"
  std::string verb;
  std::string file;                // the program or document, or the whole command line
  std::string parameters;          // start_program: its arguments joined by blanks, for reading only
  std::vector<std::string> argv;   // what was (or would have been) started
  Outcome outcome = Outcome::Refused;
  std::string reason;              // refusals and failures
};
std::vector<LaunchRecord> launch_log();
void clear_launch_log();

// Starts `program` as ShellExecuteExA would with the verb and
// SEE_MASK_NOCLOSEPROCESS, its arguments handed over one by one: a file name
// holding blanks, quotes or backslashes stays one argument, since no command
// line is built and split again. The process handle (close it with
// CloseHandle), or nullptr with the last error set when nothing was started.
// A desktop program that is only recorded gives a process already ended
// with 0. The program's own outside programs start this way.
HANDLE start_program(const char* verb, const char* program, const std::vector<std::string>& arguments,
                     const char* directory = nullptr);

// Starts a desktop entry's Exec line on the files (map_desktop_exec): the
// launch of a program the desktop knows, as an argument vector. The
// process handle, or nullptr with the last error set when nothing started;
// a launch only recorded (headless) gives a process already ended with 0.
HANDLE start_desktop_exec(const std::string& exec, const std::vector<std::string>& files,
                          const std::string& name = {}, const std::string& icon = {},
                          const std::string& entry_file = {}, const char* directory = nullptr);

// Starts the program again in place, once, with the C library's heap set
// to grow in steps marked for the kernel's large pages: a drawing of
// 100,000 shapes makes some 300 MB of small blocks, and their first touch
// in 4 kB pages was a fifth of a conversion's time. Called first thing in
// `main` with its arguments; the restarted program clears the setting from
// its environment so that the programs it starts do not inherit it. Does
// nothing when the user set the C library's tunables, in a sanitizer build
// (its allocator ignores them), or when the restart fails.
void relaunch_with_large_heap_pages(char** argv);

// Tests only: the current process's affinity mask reads as processors 0 to
// n - 1 (n from 1 to 31), so that a band dispatch can be cut into a chosen
// number of bands on any machine; 0 gives the real mask back.
void set_processor_count_for_tests(int n);

}  // namespace platform
