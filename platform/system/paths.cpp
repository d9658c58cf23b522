/*
 * Translates file paths between Windows and Linux spelling and, on top of that, answers the
 * Windows calls for special folders, the module path, names and the current folder. A shared drive
 * table gives letters their Linux roots; to_linux_path picks a base from the drive or one of two
 * special prefixes and then finds the components regardless of case, and to_windows_path goes back
 * through the longest matching root. The table's mutex is not recursive, so no function that takes
 * it may be called while it is held.
 */
#include "platform/system/paths.h"

#include <dirent.h>    // opendir: case-insensitive lookup
#include <pwd.h>       // getpwuid_r
#include <sys/stat.h>  // lstat
#include <sys/utsname.h>  // uname
#include <unistd.h>    // readlink, getcwd, geteuid

#include <algorithm>  // sort
#include <cctype>     // toupper
#include <cerrno>     // errno
#include <cstring>    // strlen
#include <fstream>    // user-dirs.dirs
#include <map>        // drive table
#include <mutex>      // drive table lock

#include "platform/system/errors.h"
#include "platform/system/names_p.h"

namespace platform {
namespace {

using sys::env;
using sys::same_name;

// Leaves "/" alone. The prefix test in to_windows_path relies on roots having no final slash.
std::string strip_trailing_slashes(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string join(const std::string& base, const std::string& name) {
  if (base.empty()) return name;
  if (base.back() == '/') return base + name;
  return base + "/" + name;
}

std::vector<std::string> split(std::string_view s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i <= s.size()) {
    size_t j = s.find('/', i);
    if (j == std::string_view::npos) j = s.size();
    if (j > i) out.emplace_back(s.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

// Resolves "." and ".." without leaving the root, as Windows does with its
// full path names.
std::vector<std::string> lexical(const std::vector<std::string>& comps) {
  std::vector<std::string> out;
  for (const auto& c : comps) {
    if (c == ".") continue;
    if (c == "..") {
      // At the root ".." has nothing to drop and is ignored: "../../a" gives "a".
      if (!out.empty()) out.pop_back();
      continue;
    }
    out.push_back(c);
  }
  return out;
}

bool exists(const std::string& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

// Appends the components to base, taking for each one that does not exist
// as spelled the first entry of its folder with the same name in another
// case. Once a component is missing altogether the rest is appended as is.
std::string lookup(std::string path, const std::vector<std::string>& comps) {
  bool searching = true;
  for (const auto& c : comps) {
    std::string candidate = join(path, c);
    if (searching && !exists(candidate) && c != "." && c != "..") {
      std::vector<std::string> matches;
      if (DIR* d = ::opendir(path.empty() ? "." : path.c_str())) {
        const std::string want = sys::fold(c);
        while (dirent* e = ::readdir(d)) {
          if (sys::fold(e->d_name) == want) matches.emplace_back(e->d_name);
        }
        ::closedir(d);
      }
      if (!matches.empty()) {
        // readdir gives no fixed order; sorting makes the choice repeatable. With "README" and
        // "Readme" present, "readme" finds "README", since capitals sort first bytewise.
        std::sort(matches.begin(), matches.end());
        candidate = join(path, matches.front());
      } else {
        // Below a missing component nothing can exist, so folders are no longer searched and the
        // caller's spelling is kept for the rest.
        searching = false;
      }
    }
    path = std::move(candidate);
  }
  return path;
}

struct DriveTable {
  std::mutex lock;
  std::map<char, DriveInfo> map;
  bool ready = false;
  // Call with the lock held. An empty root stands for the default folder, which drive_root and
  // drives() work out at each use, after releasing the lock.
  void ensure() {
    if (ready) return;
    map.clear();
    map['C'] = DriveInfo{'C', DRIVE_FIXED, {}};
    map['Z'] = DriveInfo{'Z', DRIVE_FIXED, "/"};
    ready = true;
  }
};

DriveTable& drive_table() {
  static DriveTable* t = new DriveTable;
  return *t;
}

std::string default_drive_root(char letter) {
  return config_dir() + "/drives/" + char(std::tolower(static_cast<unsigned char>(letter)));
}

std::string xdg_user_dir(const char* key, const char* fallback) {
  std::string value = env(key);
  if (value.empty()) {
    std::string cfg = env("XDG_CONFIG_HOME");
    if (cfg.empty()) cfg = home_dir() + "/.config";
    std::ifstream in(cfg + "/user-dirs.dirs");
    std::string line;
    const std::string prefix = std::string(key) + "=";
    while (std::getline(in, line)) {
      if (line.rfind(prefix, 0) != 0) continue;
      value = line.substr(prefix.size());
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
      // Only a leading $HOME is expanded: "$HOME/Docs" loses five characters and becomes the home
      // folder plus "/Docs". The first line with the key ends the search.
      if (value.rfind("$HOME", 0) == 0) value = home_dir() + value.substr(5);
      break;
    }
  }
  if (value.empty() || value[0] != '/') value = home_dir() + "/" + fallback;
  return strip_trailing_slashes(value);
}

// The Windows spelling of a special folder, and whether it is one of the
// emulated folders that a Windows machine always has (created on demand).
bool special_folder(int csidl, std::string& out, bool& emulated) {
  const std::string profile = "C:\\Users\\" + user_name();
  emulated = true;
  switch (csidl & 0xFF) {
    case CSIDL_APPDATA: out = profile + "\\AppData\\Roaming"; return true;
    case CSIDL_LOCAL_APPDATA: out = profile + "\\AppData\\Local"; return true;
    case CSIDL_PROFILE: out = profile; return true;
    case CSIDL_COMMON_APPDATA: out = "C:\\ProgramData"; return true;
    case CSIDL_WINDOWS: out = "C:\\Windows"; return true;
    case CSIDL_PROGRAM_FILES: out = "C:\\Program Files"; return true;
    default: break;
  }
  emulated = false;
  switch (csidl & 0xFF) {
    case CSIDL_PERSONAL: out = to_windows_path(xdg_user_dir("XDG_DOCUMENTS_DIR", "Documents")); return true;
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: out = to_windows_path(xdg_user_dir("XDG_DESKTOP_DIR", "Desktop")); return true;
    case CSIDL_MYPICTURES: out = to_windows_path(xdg_user_dir("XDG_PICTURES_DIR", "Pictures")); return true;
    default: return false;
  }
}

}  // namespace

std::string home_dir() {
  std::string h = env("HOME");
  if (!h.empty()) return strip_trailing_slashes(h);
  passwd pw{};
  passwd* res = nullptr;
  char buf[4096];
  if (::getpwuid_r(::geteuid(), &pw, buf, sizeof buf, &res) == 0 && res && res->pw_dir)
    return strip_trailing_slashes(res->pw_dir);
  return "/tmp";
}

std::string config_dir() {
  std::string d = env("ZIZIRE_CONFIG_DIR");
  if (d.empty()) {
    std::string x = env("XDG_CONFIG_HOME");
    // The override is taken as the whole path, while the XDG base gets a subfolder added. The
    // environment is read again at each call, and a failure to create the folder is not reported.
    d = (x.empty() ? home_dir() + "/.config" : x) + "/orveldraw";
  }
  d = strip_trailing_slashes(d);
  sys::make_dirs(d);
  return d;
}

std::string data_dir() {
  std::string d = env("ZIZIRE_DATA_DIR");
  if (d.empty()) {
    std::string x = env("XDG_DATA_HOME");
    d = (x.empty() ? home_dir() + "/.local/share" : x) + "/ZoridRozo";
  }
  d = strip_trailing_slashes(d);
  sys::make_dirs(d);
  return d;
}

std::string windows_dir() {
  std::string d = config_dir() + "/windows";
  sys::make_dirs(d);
  return d;
}

std::string executable_path() {
  // Read once: every file beside the program is found through it (some
  // ninety times in a conversion's start, each a system call).
  static const std::string chemin = [] {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink writes no terminator, hence the length. A failure is remembered too, as an empty
    // path, and executable_dir() then answers ".".
    return n <= 0 ? std::string() : std::string(buf, size_t(n));
  }();
  return chemin;
}

std::string executable_dir() {
  std::string p = executable_path();
  size_t slash = p.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : p.substr(0, slash);
}

std::string program_bin_dir() { return join(executable_dir(), "bin"); }

std::string user_name() {
  passwd pw{};
  passwd* res = nullptr;
  char buf[4096];
  if (::getpwuid_r(::geteuid(), &pw, buf, sizeof buf, &res) == 0 && res && res->pw_name && *res->pw_name)
    return res->pw_name;
  std::string u = env("USER");
  return u.empty() ? "user" : u;
}

std::string computer_name() {
  utsname u{};
  std::string name = ::uname(&u) == 0 ? u.nodename : "";
  // Keeps the part before the first dot: "studio.lan" ends up as "STUDIO". Without a dot, find
  // gives npos and the whole name stays.
  name = name.substr(0, name.find('.'));
  if (name.empty()) name = "LOCALHOST";
  // Windows hands out the short network name in capitals.
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  if (name.size() > MAX_COMPUTERNAME_LENGTH) name.resize(MAX_COMPUTERNAME_LENGTH);
  return name;
}

bool is_windows_path(std::string_view p) {
  return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]));
}

namespace {

// A path in Linux spelling whose backslashes are a name's own characters:
// the file so named exists ("a\\b.ato" given to a conversion). Empty when
// the backslashes are separators, as in the program's own paths.
std::string nom_a_barres_obliques_inverses(const std::string& s) {
  // Only a Linux path from the user (absolute or relative, no drive, not
  // rooted by a backslash) with backslashes in its last name alone.
  if (s.empty() || s[0] == '\\' || is_windows_path(s)) return {};
  const std::size_t derniere = s.rfind('/');
  const std::size_t inverse = s.find('\\');
  // A backslash before the last slash is a separator: "dir/a\b.ato" goes on to the file test,
  // "dir\a/b.ato" does not.
  if (inverse == std::string::npos || (derniere != std::string::npos && inverse < derniere)) return {};
  struct stat st {};
  if (::lstat(s.c_str(), &st) == 0) return s;
  return {};
}

}  // namespace

std::string to_linux_path(std::string_view in) {
  std::string s(in);
  if (s.rfind("\\\\?\\", 0) == 0) s.erase(0, 4);
  // Must come before the replacement below, which would lose the name's own backslashes.
  if (std::string tel_quel = nom_a_barres_obliques_inverses(s); !tel_quel.empty()) return tel_quel;
  for (char& c : s) {
    if (c == '\\') c = '/';
  }
  if (s.empty()) return s;
  const bool trailing = s.size() > 1 && s.back() == '/';
  std::string result;
  if (is_windows_path(s)) {
    const char letter = char(std::toupper(static_cast<unsigned char>(s[0])));
    // substr(2) drops the letter and colon. ".." is resolved here in text, so it stops at the
    // drive root; the Linux branches keep it for the kernel, which follows symbolic links first.
    std::vector<std::string> comps = lexical(split(std::string_view(s).substr(2)));
    std::string base;
    // These two prefixes go to folders of their own whatever root C: has, so they are tested
    // before the drive root. "c:\windows\win.ini" becomes windows_dir() plus "/win.ini".
    if (letter == 'C' && comps.size() >= 2 && same_name(comps[0], "ProgramData") &&
        same_name(comps[1], "ZoridRozo")) {
      base = data_dir();
      comps.erase(comps.begin(), comps.begin() + 2);
    } else if (letter == 'C' && !comps.empty() && same_name(comps[0], "Windows")) {
      base = windows_dir();
      comps.erase(comps.begin());
    } else {
      base = drive_root(letter);
      // A drive of the table is always there, as its root is on Windows.
      {
        DriveTable& t = drive_table();
        std::lock_guard<std::mutex> g(t.lock);
        t.ensure();
        auto it = t.map.find(letter);
        // Only default folders of drives in the table are created; a root given to set_drive is
        // left as it is.
        if (it != t.map.end() && it->second.root.empty()) sys::make_dirs(base);
      }
    }
    result = lookup(base, comps);
    // A bare drive gives its root and keeps the slash: with the default drives "C:\" ends in
    // "/drives/c/" and "C:" in "/drives/c". A root of "/" gets no second slash.
    if (comps.empty()) return base + (trailing && base != "/" ? "/" : "");
  } else if (s[0] == '/') {
    result = lookup("/", split(s));
  } else {
    result = lookup("", split(s));
  }
  if (trailing && !result.empty() && result.back() != '/') result += '/';
  return result;
}

std::string to_windows_path(std::string_view linux_path) {
  if (is_windows_path(linux_path)) return std::string(linux_path);
  std::string p(linux_path);
  if (p.empty()) return p;
  if (p[0] != '/') {
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd)) p = join(cwd, p);
  }
  const bool trailing = p.size() > 1 && p.back() == '/';
  std::vector<std::string> comps = lexical(split(p));
  std::string norm = "/";
  for (size_t i = 0; i < comps.size(); ++i) norm += (i ? "/" : "") + comps[i];

  struct Prefix {
    std::string linux;
    std::string windows;
  };
  std::vector<Prefix> prefixes;
  prefixes.push_back({data_dir(), "c:\\ProgramData\\ZoridRozo"});
  prefixes.push_back({windows_dir(), "C:\\Windows"});
  for (const DriveInfo& d : drives()) prefixes.push_back({d.root, std::string(1, d.letter) + ":"});

  const Prefix* best = nullptr;
  for (const Prefix& pre : prefixes) {
    const std::string& lp = pre.linux;
    // The character after the root must be a slash, or "/media/usb2" would count as inside
    // "/media/usb".
    bool match = lp == "/" || norm == lp || (norm.size() > lp.size() && norm.compare(0, lp.size(), lp) == 0 &&
                                             norm[lp.size()] == '/');
    // The longest root wins, so a drive set on /media/usb beats Z: at "/". On equal length the
    // earlier entry stays, which puts the two special folders ahead of the drives.
    if (match && (!best || lp.size() > best->linux.size())) best = &pre;
  }
  // Reached when no root covers the path, as when no drive is set on "/": the Linux spelling goes
  // back.
  if (!best) return p;
  // The + 1 skips the slash after the root. When the path is the root itself that would pass the
  // end and substr would throw, hence std::min.
  std::string rest = best->linux == "/" ? norm.substr(1) : norm.substr(std::min(norm.size(), best->linux.size() + 1));
  for (char& c : rest) {
    if (c == '/') c = '\\';
  }
  std::string out = best->windows;
  // Two characters means "X:", which needs a backslash to name the root: "/" gives "Z:\" with the
  // default drives.
  const bool is_drive = out.size() == 2;
  if (!rest.empty()) {
    out += "\\" + rest;
    if (trailing) out += "\\";
  } else if (is_drive || trailing) {
    out += "\\";
  }
  return out;
}

void set_drive(char letter, UINT type, std::string linux_root) {
  letter = char(std::toupper(static_cast<unsigned char>(letter)));
  if (letter < 'A' || letter > 'Z') return;
  DriveTable& t = drive_table();
  std::lock_guard<std::mutex> g(t.lock);
  t.ensure();
  // An empty root is accepted and selects the default folder under config_dir(); an existing entry
  // is replaced.
  t.map[letter] = DriveInfo{letter, type, strip_trailing_slashes(std::move(linux_root))};
}

void remove_drive(char letter) {
  letter = char(std::toupper(static_cast<unsigned char>(letter)));
  DriveTable& t = drive_table();
  std::lock_guard<std::mutex> g(t.lock);
  // Without this, a removal from a table not yet filled would be undone by the next ensure().
  t.ensure();
  t.map.erase(letter);
}

void reset_drives() {
  DriveTable& t = drive_table();
  std::lock_guard<std::mutex> g(t.lock);
  t.ready = false;
  t.ensure();
}

std::vector<DriveInfo> drives() {
  std::vector<DriveInfo> out;
  {
    DriveTable& t = drive_table();
    std::lock_guard<std::mutex> g(t.lock);
    t.ensure();
    for (const auto& [letter, info] : t.map) out.push_back(info);
  }
  // Roots are filled in on the copy after the lock is released, as finding the default one touches
  // the disk.
  for (DriveInfo& d : out) {
    if (d.root.empty()) d.root = default_drive_root(d.letter);
  }
  return out;
}

// The lowest such letter, since drives() comes from a map sorted by letter; 0 when there is none.
char linux_root_drive() {
  for (const DriveInfo& d : drives()) {
    if (d.root == "/") return d.letter;
  }
  return 0;
}

std::string drive_root(char letter) {
  letter = char(std::toupper(static_cast<unsigned char>(letter)));
  {
    DriveTable& t = drive_table();
    std::lock_guard<std::mutex> g(t.lock);
    t.ensure();
    auto it = t.map.find(letter);
    if (it != t.map.end() && !it->second.root.empty()) return it->second.root;
  }
  return default_drive_root(letter);
}

}  // namespace platform

using platform::sys::copy_path_result;

// No size is passed, so path must have room for MAX_PATH bytes. Emulated folders are created even
// when not asked for, the user's own only on request.
BOOL SHGetSpecialFolderPathA(HWND, LPSTR path, int csidl, BOOL create) {
  if (!path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string folder;
  bool emulated = false;
  if (!platform::special_folder(csidl, folder, emulated)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (emulated || create || (csidl & CSIDL_FLAG_CREATE)) platform::sys::make_dirs(platform::to_linux_path(folder));
  if (folder.size() + 1 > MAX_PATH) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return FALSE;
  }
  copy_path_result(folder, path, MAX_PATH);
  return TRUE;
}

LONG SHGetFolderPathA(HWND owner, int csidl, HANDLE, DWORD, LPSTR path) {
  if (!path) return E_INVALIDARG;
  return SHGetSpecialFolderPathA(owner, path, csidl & ~CSIDL_FLAG_CREATE, (csidl & CSIDL_FLAG_CREATE) != 0)
             ? S_OK
             : E_FAIL;
}

DWORD GetModuleFileNameA(HMODULE, LPSTR buffer, DWORD size) {
  const std::string exe = platform::to_windows_path(platform::executable_path());
  if (!buffer || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (exe.size() + 1 > size) {
    // Unlike the calls that use copy_path_result alone, a short buffer receives a cut copy, and
    // the result equals size.
    platform::sys::copy_truncated(exe, buffer, size);
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  return copy_path_result(exe, buffer, size);
}

UINT GetWindowsDirectoryA(LPSTR buffer, UINT size) {
  platform::windows_dir();  // the folder exists whenever its name is handed out
  return copy_path_result("C:\\Windows", buffer, size);
}

UINT GetSystemDirectoryA(LPSTR buffer, UINT size) {
  platform::sys::make_dirs(platform::windows_dir() + "/System32");
  return copy_path_result("C:\\Windows\\System32", buffer, size);
}

DWORD GetTempPathA(DWORD size, LPSTR buffer) {
  std::string t = platform::sys::env("TMPDIR");
  if (t.empty()) t = "/tmp";
  std::string w = platform::to_windows_path(t);
  // The result always ends in a backslash: "/tmp" becomes "Z:\tmp\" with the default drives.
  if (w.empty() || w.back() != '\\') w += '\\';
  return copy_path_result(w, buffer, size);
}

BOOL GetComputerNameA(LPSTR buffer, LPDWORD size) {
  if (!size) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // *size goes in and out: on success it is the length without the terminator, 6 for "STUDIO"; on
  // a short buffer the size needed, 7.
  const std::string name = platform::computer_name();
  if (!buffer || *size < name.size() + 1) {
    *size = DWORD(name.size() + 1);
    SetLastError(ERROR_BUFFER_OVERFLOW);
    return FALSE;
  }
  *size = copy_path_result(name, buffer, *size);
  return TRUE;
}

BOOL GetUserNameA(LPSTR buffer, LPDWORD size) {
  if (!size) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Here success counts the terminator, unlike GetComputerNameA: "user" gives 5. The short-buffer
  // error code differs as well.
  const std::string name = platform::user_name();
  if (!buffer || *size < name.size() + 1) {
    *size = DWORD(name.size() + 1);
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  copy_path_result(name, buffer, *size);
  *size = DWORD(name.size() + 1);
  return TRUE;
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
  char cwd[4096];
  if (!::getcwd(cwd, sizeof cwd)) {
    SetLastError(platform::win_error_from_errno(errno));
    return 0;
  }
  return copy_path_result(platform::to_windows_path(cwd), buffer, size);
}

BOOL SetCurrentDirectoryA(LPCSTR path) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // chdir changes the folder for the whole process, so relative paths used by other threads move
  // with it.
  if (::chdir(platform::to_linux_path(path).c_str()) != 0) {
    SetLastError(platform::win_error_from_errno(errno));
    return FALSE;
  }
  return TRUE;
}
