#include "platform/system/command_mapper.h"

#include <sys/stat.h>  // stat
#include <unistd.h>    // access

#include <atomic>  // recording mode
#include <cctype>  // tolower, isalpha

#include "platform/system/errors.h"
#include "platform/system/names_p.h"
#include "platform/system/paths.h"

namespace platform {
namespace {

std::atomic<int> g_record_mode{-1};

// ---- small helpers ---------------------------------------------------------------

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return std::string(s.substr(a, b - a));
}

std::string strip_quotes(std::string s) {
  std::string out;
  for (char c : s) {
    if (c != '"') out += c;
  }
  return out;
}

bool has_dir(std::string_view program) { return program.find_first_of("\\/") != std::string_view::npos; }

// "C:\Program Files\gs\bin\gswin64c.exe" -> "gswin64c"
std::string base_name(std::string_view program) {
  size_t sep = program.find_last_of("\\/");
  std::string b = lower(sep == std::string_view::npos ? program : program.substr(sep + 1));
  for (const char* ext : {".exe", ".com"}) {
    const size_t n = std::char_traits<char>::length(ext);
    if (b.size() > n && b.compare(b.size() - n, n, ext) == 0) b.resize(b.size() - n);
  }
  return b;
}

bool exists(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0;
}

bool is_dir(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_executable_file(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

std::string parent_of(const std::string& p) {
  std::string s = p;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  size_t slash = s.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : s.substr(0, slash);
}

// An empty entry of the PATH (a leading, doubled or trailing colon) is
// skipped: it would name whatever folder the program was started from, and a
// file dropped there must never run in place of the tool.
std::string find_in_path(const std::string& name) {
  std::string path = sys::env("PATH");
  if (path.empty()) path = "/usr/local/bin:/usr/bin:/bin";
  size_t i = 0;
  while (i <= path.size()) {
    size_t j = path.find(':', i);
    if (j == std::string::npos) j = path.size();
    const std::string dir = path.substr(i, j - i);
    i = j + 1;
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + name;
    if (is_executable_file(candidate)) return candidate;
  }
  return {};
}

// The tool from the program's bin folder first, then from the PATH.
std::string resolve_tool(const std::string& name) {
  const std::string bin = program_bin_dir();
  for (const std::string& c : {bin + "/" + name, bin + "/" + name + ".exe"}) {
    if (is_executable_file(c)) return c;
  }
  return find_in_path(name);
}

bool is_windows_drive_path(std::string_view s) {
  return s.size() >= 3 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0])) &&
         (s[2] == '\\' || s[2] == '/');
}

// Windows paths in an argument become Linux paths: the whole argument, or
// what follows "=", "#" (Ghostscript's Windows spelling of "=") or "@".
std::string translate_argument(const std::string& a) {
  if (is_windows_drive_path(a)) return to_linux_path(a);
  for (size_t i = 0; i + 1 < a.size(); ++i) {
    if ((a[i] == '=' || a[i] == '#' || a[i] == '@') && is_windows_drive_path(std::string_view(a).substr(i + 1)))
      return a.substr(0, i + 1) + to_linux_path(a.substr(i + 1));
  }
  return a;
}

bool is_url(std::string_view s) {
  size_t colon = s.find(':');
  if (colon != std::string_view::npos && colon >= 2) {
    bool scheme = std::isalpha(static_cast<unsigned char>(s[0]));
    for (size_t i = 1; i < colon && scheme; ++i) {
      const char c = s[i];
      scheme = std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    }
    if (scheme && (s.substr(colon, 3) == "://" || lower(s.substr(0, colon)) == "mailto")) return true;
  }
  return lower(s.substr(0, 4)) == "www.";
}

// A tool found on this system, given the translated arguments.
MappedCommand tool_command(const std::string& tool, const std::vector<std::string>& args) {
  MappedCommand m;
  m.kind = LaunchKind::Tool;
  m.argv.push_back(tool);
  for (const auto& a : args) m.argv.push_back(translate_argument(a));
  return m;
}

MappedCommand refuse(DWORD error, std::string reason) {
  MappedCommand m;
  m.kind = LaunchKind::Refused;
  m.error = error;
  m.reason = std::move(reason);
  return m;
}

MappedCommand desktop(std::vector<std::string> argv) {
  MappedCommand m;
  m.kind = LaunchKind::Desktop;
  m.argv = std::move(argv);
  return m;
}

// ---- the programs the design starts ------------------------------------------------

// A path handed to a program that takes no "--" (xdg-open): one starting
// with "-" is written "./-..." so that it is never read as an option.
std::string jamais_une_option(const std::string& chemin) {
  return !chemin.empty() && chemin[0] == '-' ? "./" + chemin : chemin;
}

// A path as a file URI: every byte but the unreserved ones and "/" is
// percent-encoded, so that no comma of the name splits dbus-send's array.
std::string file_uri(const std::string& path) { return "file://" + sys::percent_escape(path, "/"); }

// The file manager is asked over the session bus to show the item selected
// in its folder (org.freedesktop.FileManager1.ShowItems, which the common
// file managers answer); where nobody answers (no bus, no dbus-send, a file
// manager without that interface) the folder opens as before. The script
// is fixed text: the URI and the folder reach it as its own arguments.
constexpr const char* kMontrerSelectionne =
    "dbus-send --session --print-reply --dest=org.freedesktop.FileManager1 /org/freedesktop/FileManager1 "
    "org.freedesktop.FileManager1.ShowItems \"array:string:$1\" string: >/dev/null 2>&1 || exec xdg-open \"$2\"";

// The folder explorer opens: the target's own, or with /select the one
// holding it, the target selected there when it exists.
MappedCommand explore(const std::string& target, bool select) {
  const std::string cible = target.empty() ? home_dir() : to_linux_path(target);
  const std::string folder = select ? parent_of(cible) : cible;
  if (!exists(folder)) return refuse(ERROR_FILE_NOT_FOUND, "explorer: no such folder: " + folder);
  if (select && !target.empty() && exists(cible))
    return desktop({"/bin/sh", "-c", kMontrerSelectionne, "sh", file_uri(cible), jamais_une_option(folder)});
  return desktop({"xdg-open", jamais_une_option(folder)});
}

// The same options as separate arguments ("/select," then the path, or
// "/select,<path>" as one); the target is taken as it is, quotes and all.
MappedCommand map_explorer_arguments(const std::vector<std::string>& args) {
  bool select = false;
  std::string target;
  for (const std::string& a : args) {
    const std::string l = lower(a);
    std::string rest;
    bool option = false;
    for (const char* opt : {"/select", "/root", "/e", "/n"}) {
      const size_t n = std::char_traits<char>::length(opt);
      if (l.compare(0, n, opt) == 0 && (l.size() == n || l[n] == ',')) {
        option = true;
        select = select || opt[1] == 's';
        rest = a.size() > n + 1 ? a.substr(n + 1) : std::string();
        break;
      }
    }
    if (!option) rest = a;
    if (!rest.empty()) target = rest;
  }
  return explore(target, select);
}

// explorer [/n] [/e,] [/root,<folder>] [/select,<path>] [<path>]
MappedCommand map_explorer(const std::string& raw) {
  std::string text = trim(raw);
  bool select = false;
  for (;;) {
    const std::string l = lower(text);
    auto take = [&](const char* opt) {
      const size_t n = std::char_traits<char>::length(opt);
      if (l.compare(0, n, opt) != 0) return false;
      text = trim(std::string_view(text).substr(n));
      if (!text.empty() && text[0] == ',') text = trim(std::string_view(text).substr(1));
      return true;
    };
    if (take("/select")) {
      select = true;
    } else if (!(take("/root") || take("/e") || take("/n"))) {
      break;
    }
  }
  return explore(strip_quotes(text), select);
}

// hh.exe "<x.chm>::page.htm": the pages of a help file are read from the
// folder beside it named like it without ".chm". `arg` is the one argument,
// without quotes.
MappedCommand map_help(std::string arg) {
  for (const char* prefix : {"mk:@MSITStore:", "ms-its:", "its:"}) {
    const size_t n = std::char_traits<char>::length(prefix);
    if (lower(arg.substr(0, n)) == lower(prefix)) arg = arg.substr(n);
  }
  if (arg.empty()) return refuse(ERROR_FILE_NOT_FOUND, "hh: no help file named");
  std::string chm = arg, page;
  size_t sep = arg.find("::");
  if (sep != std::string::npos) {
    chm = arg.substr(0, sep);
    page = arg.substr(sep + 2);
  }
  while (!page.empty() && (page[0] == '/' || page[0] == '\\')) page.erase(0, 1);
  page = page.substr(0, page.find('#'));
  std::string chm_linux = to_linux_path(chm);
  if (lower(chm_linux).size() > 4 && lower(chm_linux).compare(chm_linux.size() - 4, 4, ".chm") == 0)
    chm_linux.resize(chm_linux.size() - 4);
  const std::string pages = to_linux_path(chm_linux);  // case-insensitive look-up of the folder
  if (!is_dir(pages)) return refuse(ERROR_FILE_NOT_FOUND, "hh: no folder of help pages at " + pages);
  std::vector<std::string> candidates;
  if (page.empty())
    candidates = {"index.htm", "index.html", "default.htm", "default.html"};
  else
    candidates = {page};
  for (const std::string& c : candidates) {
    const std::string p = to_linux_path(pages + "/" + c);
    if (exists(p) && !is_dir(p)) return desktop({"xdg-open", jamais_une_option(p)});
  }
  return refuse(ERROR_FILE_NOT_FOUND, "hh: help page not found: " + pages + "/" + (page.empty() ? "index.htm" : page));
}

bool is_own_executable(const std::string& program) {
  if (!has_dir(program)) return false;
  return same_file(to_linux_path(program), executable_path());
}

bool in_program_bin(const std::string& program) {
  if (!has_dir(program)) return true;  // a bare name
  // The folder need not exist: the tools then come from the PATH.
  const std::string parent = parent_of(to_linux_path(program));
  return same_file(parent, program_bin_dir()) || sys::fold(parent) == sys::fold(program_bin_dir());
}

// raw_args: the parameters as one text, or nullptr when the arguments come
// as a vector and each one is taken as it is.
MappedCommand map_program(const std::string& verb, const std::string& program, const std::string* raw_args,
                          const std::vector<std::string>& args, bool from_shell) {
  const std::string base = base_name(program);
  if (program.empty()) return refuse(ERROR_FILE_NOT_FOUND, "no program named");
  if (base == "explorer") return raw_args ? map_explorer(*raw_args) : map_explorer_arguments(args);
  if (base == "hh") {
    if (raw_args) return map_help(strip_quotes(trim(*raw_args)));
    return map_help(args.empty() ? std::string() : args.front());
  }
  if (base == "notepad" || base == "mspaint" || base == "pbrush" || base == "wordpad" || base == "write") {
    if (args.empty()) return refuse(ERROR_FILE_NOT_FOUND, base + ": no file to open");
    const std::string file = to_linux_path(args[0]);
    if (!exists(file)) return refuse(ERROR_FILE_NOT_FOUND, base + ": no such file: " + file);
    return desktop({"xdg-open", jamais_une_option(file)});
  }
  const bool webp = base == "cwebp" || base == "dwebp";
  const bool ghostscript = base == "gswin32c" || base == "gswin64c" || base == "gswin32" || base == "gswin64" || base == "gs";
  if (webp || ghostscript) {
    if (webp && !in_program_bin(program))
      return refuse(ERROR_FILE_NOT_FOUND, base + " is only taken from the program's bin folder: " + program);
    const std::string tool = resolve_tool(webp ? base : "gs");
    if (tool.empty()) return refuse(ERROR_FILE_NOT_FOUND, base + ": not installed");
    return tool_command(tool, args);
  }
  // The tools the platform itself runs with pipes (a duration, the desktop
  // clipboard, a print queue): named bare, taken from the PATH.
  if (base == "ffprobe" || base == "xclip" || base == "lp") {
    if (has_dir(program)) return refuse(ERROR_FILE_NOT_FOUND, base + " is only taken from the PATH: " + program);
    const std::string tool = program_in_path(base);
    if (tool.empty()) return refuse(ERROR_FILE_NOT_FOUND, base + ": not installed");
    return tool_command(tool, args);
  }
  // The system's control panel: the desktop's settings program, the first
  // of the known ones installed. Its arguments (a panel's name) mean
  // nothing to these programs and are not passed on.
  if (base == "control") {
    static const char* const settings[] = {"gnome-control-center", "systemsettings", "xfce4-settings-manager",
                                           "mate-control-center", "cinnamon-settings", "lxqt-config"};
    for (const char* s : settings)
      if (std::string p = program_in_path(s); !p.empty()) return desktop({p});
    return refuse(ERROR_FILE_NOT_FOUND, "control: no settings program of the desktop installed");
  }
  if (is_own_executable(program)) {
    MappedCommand m = desktop({executable_path()});
    for (const auto& a : args) m.argv.push_back(translate_argument(a));
    return m;
  }
  if (from_shell) {
    // A document or a URL handed to the shell with a verb.
    const std::string v = lower(verb);
    if (v != "" && v != "open" && v != "edit" && v != "explore" && v != "print")
      return refuse(ERROR_NO_ASSOCIATION, "verb not supported: " + verb);
    if (is_url(program)) {
      if (v == "print") return refuse(ERROR_NO_ASSOCIATION, "cannot print a URL");
      return desktop({"xdg-open", lower(program.substr(0, 4)) == "www." ? "http://" + program : program});
    }
    const std::string path = to_linux_path(program);
    if (!exists(path)) return refuse(ERROR_FILE_NOT_FOUND, "no such file: " + path);
    static const char* const windows_programs[] = {".exe", ".com", ".bat", ".cmd", ".msi", ".lnk", ".pif", ".scr"};
    const std::string l = lower(path);
    for (const char* ext : windows_programs) {
      const size_t n = std::char_traits<char>::length(ext);
      if (l.size() > n && l.compare(l.size() - n, n, ext) == 0)
        return refuse(ERROR_FILE_NOT_FOUND, "Windows program not available: " + program);
    }
    if (v == "print") return desktop({"lp", "--", path});
    return desktop({"xdg-open", jamais_une_option(path)});
  }
  return refuse(ERROR_FILE_NOT_FOUND, "unknown program: " + program);
}

std::string working_dir(const char* directory) {
  if (!directory || !*directory) return {};
  std::string d = trim(directory);
  if (lower(d.substr(0, 3)) == "/d ") d = trim(std::string_view(d).substr(3));
  d = to_linux_path(strip_quotes(d));
  return is_dir(d) ? d : std::string();
}

// Splits off the first word of a command line by the program-name rule;
// quoted tells whether it was in quotes.
std::string first_word(std::string_view line, size_t& rest, bool& quoted) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::string word;
  quoted = i < line.size() && line[i] == '"';
  if (quoted) {
    size_t close = line.find('"', i + 1);
    if (close == std::string_view::npos) close = line.size();
    word = std::string(line.substr(i + 1, close - i - 1));
    rest = close < line.size() ? close + 1 : close;
  } else {
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    word = std::string(line.substr(i, end - i));
    rest = end;
  }
  return word;
}

}  // namespace

std::vector<std::string> split_arguments(std::string_view s) {
  std::vector<std::string> out;
  size_t i = 0;
  const size_t n = s.size();
  for (;;) {
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= n) break;
    std::string cur;
    bool quoted = false;
    while (i < n) {
      const char c = s[i];
      if (c == '\\') {
        size_t k = 0;
        while (i < n && s[i] == '\\') {
          ++k;
          ++i;
        }
        if (i < n && s[i] == '"') {
          cur.append(k / 2, '\\');
          if (k % 2) {
            cur += '"';
            ++i;
          }
        } else {
          cur.append(k, '\\');
        }
      } else if (c == '"') {
        if (quoted && i + 1 < n && s[i + 1] == '"') {
          cur += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else if ((c == ' ' || c == '\t') && !quoted) {
        break;
      } else {
        cur += c;
        ++i;
      }
    }
    out.push_back(std::move(cur));
  }
  return out;
}

std::vector<std::string> split_command_line(std::string_view line) {
  size_t rest = 0;
  bool quoted = false;
  std::vector<std::string> out;
  std::string program = first_word(line, rest, quoted);
  if (program.empty() && !quoted) return out;
  out.push_back(std::move(program));
  for (auto& a : split_arguments(line.substr(rest))) out.push_back(std::move(a));
  return out;
}

MappedCommand map_shell_execute(const char* verb, const char* file, const char* parameters, const char* directory) {
  const std::string params = parameters ? parameters : "";
  MappedCommand m = map_program(verb ? verb : "", file ? strip_quotes(trim(file)) : std::string(), &params,
                                split_arguments(params), true);
  if (m.kind != LaunchKind::Refused) m.working_dir = working_dir(directory);
  return m;
}

MappedCommand map_command_line(const char* command_line, const char* directory) {
  const std::string line = command_line ? command_line : "";
  size_t rest = 0;
  bool quoted = false;
  const std::string program = first_word(line, rest, quoted);
  const std::string raw = line.substr(rest);
  MappedCommand m = map_program("", program, &raw, split_arguments(raw), false);
  if (m.kind == LaunchKind::Refused && !quoted) {
    // An unquoted program path with blanks ("C:\Program Files\x\y.exe a"):
    // try the longer prefixes, as Windows does.
    for (size_t pos = rest; pos < line.size(); ++pos) {
      if (line[pos] != ' ') continue;
      size_t end = pos + 1;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
      const std::string longer = trim(std::string_view(line).substr(0, end));
      const std::string longer_raw = line.substr(end);
      MappedCommand t = map_program("", longer, &longer_raw, split_arguments(longer_raw), false);
      if (t.kind != LaunchKind::Refused) {
        m = std::move(t);
        break;
      }
      pos = end - 1;
    }
  }
  if (m.kind != LaunchKind::Refused) m.working_dir = working_dir(directory);
  return m;
}

MappedCommand map_program_arguments(const char* verb, const char* program, const std::vector<std::string>& arguments,
                                    const char* directory) {
  MappedCommand m =
      map_program(verb ? verb : "", program ? strip_quotes(trim(program)) : std::string(), nullptr, arguments, true);
  if (m.kind != LaunchKind::Refused) m.working_dir = working_dir(directory);
  return m;
}

bool outside_tool_available(const char* program) {
  if (!program || !*program) return false;
  const std::string none;
  const MappedCommand m = map_program("", strip_quotes(trim(program)), &none, {}, false);
  return m.kind == LaunchKind::Tool;
}

std::vector<std::string> split_desktop_exec(std::string_view s) {
  std::vector<std::string> out;
  size_t i = 0;
  const size_t n = s.size();
  for (;;) {
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= n) break;
    std::string cur;
    while (i < n && s[i] != ' ' && s[i] != '\t') {
      if (s[i] == '"') {
        ++i;
        bool closed = false;
        while (i < n) {
          if (s[i] == '\\' && i + 1 < n) {
            cur += s[i + 1];
            i += 2;
          } else if (s[i] == '"') {
            closed = true;
            ++i;
            break;
          } else {
            cur += s[i++];
          }
        }
        if (!closed) return {};
      } else {
        cur += s[i++];
      }
    }
    out.push_back(std::move(cur));
  }
  return out;
}

std::string program_in_path(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return is_executable_file(name) ? name : std::string();
  return find_in_path(name);
}

MappedCommand map_desktop_exec(const std::string& exec, const std::vector<std::string>& files, const std::string& name,
                               const std::string& icon, const std::string& entry_file, const char* directory) {
  const std::vector<std::string> words = split_desktop_exec(exec);
  if (words.empty()) return refuse(ERROR_FILE_NOT_FOUND, "desktop entry: no program in Exec \"" + exec + "\"");
  std::vector<std::string> linux_files;
  for (const std::string& f : files) linux_files.push_back(is_url(f) ? f : to_linux_path(f));
  MappedCommand m;
  m.kind = LaunchKind::Desktop;
  for (size_t w = 0; w < words.size(); ++w) {
    const std::string& word = words[w];
    if (w > 0 && (word == "%F" || word == "%U")) {
      for (const std::string& f : linux_files) m.argv.push_back(f);
      continue;
    }
    if (w > 0 && word == "%i") {
      if (!icon.empty()) {
        m.argv.push_back("--icon");
        m.argv.push_back(icon);
      }
      continue;
    }
    std::string a;
    bool dropped = false;  // a word that was only a code standing for nothing
    for (size_t i = 0; i < word.size(); ++i) {
      if (word[i] != '%' || i + 1 >= word.size()) {
        a += word[i];
        continue;
      }
      const char code = word[++i];
      switch (code) {
        case '%': a += '%'; break;
        case 'f': case 'u': case 'F': case 'U':
          if (!linux_files.empty()) a += linux_files.front();
          else dropped = true;
          break;
        case 'c': a += name; break;
        case 'k': a += entry_file; break;
        default: break;  // %d %D %n %N %v %m and unknown codes go
      }
    }
    if (dropped && a.empty()) continue;
    if (!a.empty() || word.empty()) m.argv.push_back(std::move(a));
  }
  if (m.argv.empty()) return refuse(ERROR_FILE_NOT_FOUND, "desktop entry: no program in Exec \"" + exec + "\"");
  const std::string program = program_in_path(m.argv[0]);
  if (program.empty()) return refuse(ERROR_FILE_NOT_FOUND, "desktop entry: program not installed: " + m.argv[0]);
  m.argv[0] = program;
  m.working_dir = working_dir(directory);
  return m;
}

void set_desktop_launches_recorded(int mode) { g_record_mode.store(mode < 0 ? -1 : mode ? 1 : 0); }

bool desktop_launches_recorded() {
  const int mode = g_record_mode.load();
  if (mode >= 0) return mode == 1;
  const std::string backend = lower(sys::env("ZIZIRE_BACKEND"));
  if (backend == "headless") return true;
  if (backend == "sdl") return false;
  return sys::env("DISPLAY").empty() && sys::env("WAYLAND_DISPLAY").empty();
}

}  // namespace platform
