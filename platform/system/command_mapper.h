#pragma once
// The one place where a Windows program start becomes a Linux one.
//
// ShellExecuteA/ExA, WinExec and CreateProcessA hand their request here and
// get back an argument vector (never a command line built from their text;
// the one shell used runs a fixed script that takes the paths as arguments):
//   explorer "/select,<path>"        -> the file manager shows the file selected
//                                       (session bus), else xdg-open <its folder>
//   explorer <folder>, "open" of a document or URL, notepad, mspaint
//                                    -> xdg-open <target>  ("print": lp <file>)
//   hh.exe "<x.chm>::page.htm"       -> xdg-open <folder x beside x.chm>/page.htm,
//                                       refused when that page is absent
//   cwebp/dwebp (bare, or in the program's bin folder)
//                                    -> the program's bin folder's, else the PATH's
//   gswin32c, gswin64c, gs           -> gs
//   ffprobe, xclip, lp (bare names)  -> the PATH's (tools the platform runs
//                                       with pipes, from their MappedCommand)
//   the program's own executable     -> itself (a second instance)
//   anything else                    -> refused (ERROR_FILE_NOT_FOUND), and logged
// Arguments in Windows spelling (drive paths, also after "=" or "#" and "@")
// are translated to Linux paths. Desktop programs (xdg-open, lp, a second
// instance) are only recorded on the headless back end; tools always run.

#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // argument vectors

#include "platform/system/sys_types.h"

namespace platform {

enum class LaunchKind {
  Desktop,  // opens something for the user: recorded instead of started when headless
  Tool,     // a batch conversion the program waits for: always started
  Refused,  // nothing is started
};

struct MappedCommand {
  LaunchKind kind = LaunchKind::Refused;
  std::vector<std::string> argv;  // argv[0]: a name looked up in PATH, or an absolute path
  std::string working_dir;        // Linux spelling; empty: the current folder
  DWORD error = 0;                // Refused: the Win32 error to report
  std::string reason;             // Refused: what was wrong, for the log
};

// Windows command-line splitting. split_command_line reads the first word
// by the program-name rule (quotes group, backslashes are plain); both read
// the arguments by the C run-time rules: 2n backslashes + quote give n
// backslashes and toggle quoting, 2n+1 give n and a literal quote, "" inside
// quotes is a literal quote.
std::vector<std::string> split_command_line(std::string_view line);
std::vector<std::string> split_arguments(std::string_view parameters);

MappedCommand map_shell_execute(const char* verb, const char* file, const char* parameters,
                                const char* directory);
MappedCommand map_command_line(const char* command_line, const char* directory);
// The same mapping as map_shell_execute for arguments given one by one: each
// stays one argument whatever it holds (blanks, quotes, backslashes);
// nothing is joined into a command line or split again. explorer takes
// "/select,", "/root,"... as arguments of their own or joined to the path.
MappedCommand map_program_arguments(const char* verb, const char* program, const std::vector<std::string>& arguments,
                                    const char* directory);

// True when the mapper would start this program as a tool that exists
// ("bin\dwebp.exe", "cwebp", "gswin32c.exe"...): the check to use instead
// of a file-exists test on the Windows tool's path.
bool outside_tool_available(const char* program);

// Whether desktop programs are recorded rather than started: forced by
// set_desktop_launches_recorded (1 record, 0 start, -1 back to automatic),
// otherwise true when ZIZIRE_BACKEND=headless or when no display exists.
void set_desktop_launches_recorded(int mode);
bool desktop_launches_recorded();

// ---- desktop entries ----------------------------------------------------------------
// The programs the desktop knows (its "applications/*.desktop" entries)
// start from their Exec line, read as the desktop entry rules say: words
// split at blanks, double quotes group a word and inside them a backslash
// takes the next character literally. Empty when the line is malformed
// (an unclosed quote) or empty.
std::vector<std::string> split_desktop_exec(std::string_view exec);
// The one look-up of a program on the PATH: the path of an executable file
// of that name in the PATH's folders, in order (a folder or a file without
// the right to run is passed over), or the name itself when it holds a '/'
// and names an executable file; empty when none. An empty PATH entry never
// means the current folder; an unset or empty PATH reads
// /usr/local/bin:/usr/bin:/bin.
std::string program_in_path(const std::string& name);
// The argument vector of an Exec line for the files: %f and %u stand for the
// first file, %F and %U for all of them (each one argument), %c for the
// name, %k for the entry's own file, %i for "--icon" and the icon, %% for a
// percent sign; the deprecated codes go. Files in Windows spelling are
// translated. Refused when the line is malformed or its program is not an
// executable that exists. A desktop program: recorded when headless.
MappedCommand map_desktop_exec(const std::string& exec, const std::vector<std::string>& files,
                               const std::string& name = {}, const std::string& icon = {},
                               const std::string& entry_file = {}, const char* directory = nullptr);

}  // namespace platform
