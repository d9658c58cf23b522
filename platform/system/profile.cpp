#include "platform/system/profile.h"

#include <fcntl.h>     // open
#include <sys/file.h>  // flock
#include <sys/stat.h>  // fstat, fchmod
#include <unistd.h>    // write, close, fdatasync, getpid

#include <cstdio>   // rename, remove
#include <cstdlib>  // strtoul, mkostemp
#include <cstring>  // memcpy, strlen
#include <fstream>  // reading the file
#include <mutex>    // writers in this process
#include <sstream>  // whole-file read
#include <string>
#include <vector>

#include "platform/base/utf8.h"  // valid_utf8, cp1252_to_utf8
#include "platform/system/errors.h"
#include "platform/system/files.h"  // process_umask
#include "platform/system/names_p.h"
#include "platform/system/paths.h"

namespace {

using platform::sys::same_name;

std::mutex g_write_lock;

// ---- file access ---------------------------------------------------------------

std::string profile_path(LPCSTR file) {
  if (!file || !*file) return platform::windows_dir() + "/win.ini";
  std::string f(file);
  if (f.find('\\') == std::string::npos && f.find('/') == std::string::npos && !platform::is_windows_path(f))
    return platform::windows_dir() + "/" + f;  // a bare name lives in the Windows folder
  return platform::to_linux_path(f);
}

std::string trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return std::string(s.substr(a, b - a));
}

// ---- the parsed file -----------------------------------------------------------

struct Line {
  std::string text;     // as read, without its line end
  int kind = 0;         // 0 other, 1 section header, 2 key=value
  std::string name;     // section or key name
  std::string value;    // trimmed value (kind 2)
};

struct Profile {
  std::vector<Line> lines;
  bool crlf = false;
  bool existed = false;

  // Index of the header of the first section with that name, or -1.
  int find_section(std::string_view section) const {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].kind == 1 && same_name(lines[i].name, section)) return int(i);
    }
    return -1;
  }
  // One past the last line of the section starting at header h.
  size_t section_end(int h) const {
    size_t i = size_t(h) + 1;
    while (i < lines.size() && lines[i].kind != 1) ++i;
    return i;
  }
  int find_key(int h, std::string_view key) const {
    for (size_t i = size_t(h) + 1, e = section_end(h); i < e; ++i) {
      if (lines[i].kind == 2 && same_name(lines[i].name, key)) return int(i);
    }
    return -1;
  }
};

Line parse_line(std::string text) {
  Line l;
  if (!platform::valid_utf8(text)) text = platform::cp1252_to_utf8(text);
  l.text = text;
  const std::string t = trim(text);
  if (!t.empty() && t[0] == '[') {
    l.kind = 1;
    size_t close = t.find(']');
    l.name = trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  } else if (!t.empty() && t[0] != ';') {
    size_t eq = t.find('=');
    if (eq != std::string::npos) {
      l.kind = 2;
      l.name = trim(t.substr(0, eq));
      l.value = trim(t.substr(eq + 1));
    }
  }
  return l;
}

Profile load(const std::string& path) {
  Profile p;
  std::ifstream in(path, std::ios::binary);
  if (!in) return p;
  p.existed = true;
  std::stringstream ss;
  ss << in.rdbuf();
  std::string all = ss.str();
  if (all.size() >= 3 && all.compare(0, 3, "\xEF\xBB\xBF") == 0) all.erase(0, 3);
  size_t first_nl = all.find('\n');
  p.crlf = first_nl != std::string::npos && first_nl > 0 && all[first_nl - 1] == '\r';
  size_t i = 0;
  while (i < all.size()) {
    size_t j = all.find('\n', i);
    if (j == std::string::npos) j = all.size();
    std::string text = all.substr(i, j - i);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    p.lines.push_back(parse_line(std::move(text)));
    i = j + 1;
  }
  return p;
}

bool save(const std::string& path, const Profile& p) {
  std::string out;
  const char* eol = p.crlf ? "\r\n" : "\n";
  for (const Line& l : p.lines) out += l.text + eol;
  // A new file of a name nobody could have guessed or placed beforehand
  // (mkstemp opens with O_EXCL), in the same folder so that the rename
  // below replaces the file in one step.
  std::string tmp = path + ".XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    SetLastError(platform::win_error_from_errno(errno));
    return false;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    ::fchmod(fd, 0644 & ~platform::process_umask());  // mkstemp's 0600, widened as a plain new file would be
  }
  size_t done = 0;
  while (done < out.size()) {
    ssize_t n = ::write(fd, out.data() + done, out.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    done += size_t(n);
  }
  const bool ok = done == out.size() && ::fdatasync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    SetLastError(platform::win_error_from_errno(ok ? errno : err));
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

// Holds an exclusive lock on the file's folder while a read-modify-write
// runs, so that two processes writing the same file do not lose values.
class FolderLock {
 public:
  explicit FolderLock(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

std::string unquote(const std::string& v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Copies a zero-separated list; a list that does not fit is cut after the
// last whole-or-partial name and the result is size - 2, as Windows does.
DWORD copy_list(const std::vector<std::string>& items, LPSTR buf, DWORD size) {
  if (!buf || size == 0) return 0;
  if (size == 1) {
    buf[0] = '\0';
    return 0;
  }
  DWORD pos = 0;
  for (const std::string& it : items) {
    if (pos + it.size() + 1 > size - 1) {
      const DWORD room = pos < size - 2 ? size - 2 - pos : 0;
      std::memcpy(buf + pos, it.data(), room);
      buf[size - 2] = '\0';
      buf[size - 1] = '\0';
      return size - 2;
    }
    std::memcpy(buf + pos, it.data(), it.size());
    pos += DWORD(it.size());
    buf[pos++] = '\0';
  }
  buf[pos] = '\0';
  return pos == 0 ? 0 : pos;
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buf, DWORD size,
                               LPCSTR file) {
  if (!buf || size == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const Profile p = load(profile_path(file));
  if (!section) {
    std::vector<std::string> names;
    for (const Line& l : p.lines) {
      if (l.kind == 1) names.push_back(l.name);
    }
    return copy_list(names, buf, size);
  }
  const int h = p.find_section(section);
  if (!key) {
    std::vector<std::string> keys;
    if (h >= 0) {
      for (size_t i = size_t(h) + 1, e = p.section_end(h); i < e; ++i) {
        if (p.lines[i].kind == 2) keys.push_back(p.lines[i].name);
      }
    }
    return copy_list(keys, buf, size);
  }
  const int k = h >= 0 ? p.find_key(h, key) : -1;
  std::string value;
  if (k >= 0) {
    value = unquote(p.lines[size_t(k)].value);
  } else {
    // The default is handed back as given, trailing blanks included: the
    // program's " " default for the thousands separator must survive.
    value = default_value ? default_value : "";
    SetLastError(ERROR_FILE_NOT_FOUND);
  }
  return platform::sys::copy_truncated(value, buf, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT default_value, LPCSTR file) {
  if (!section || !key) return UINT(default_value);
  const Profile p = load(profile_path(file));
  const int h = p.find_section(section);
  const int k = h >= 0 ? p.find_key(h, key) : -1;
  if (k < 0) return UINT(default_value);
  const std::string v = unquote(p.lines[size_t(k)].value);
  size_t i = 0;
  bool negative = false;
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
  std::int64_t n = 0;
  while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
    n = n * 10 + (v[i++] - '0');
    if (n > 0xFFFFFFFFLL) n = 0xFFFFFFFFLL;  // saturate instead of overflowing
  }
  return UINT(negative ? -n : n);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  if (!section) {
    // (null, null, null) asks to flush a cache; there is none.
    if (!key && !value) return TRUE;
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::string path = profile_path(file);
  std::lock_guard<std::mutex> g(g_write_lock);
  FolderLock lock(path);
  if (!lock.ok()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  Profile p = load(path);
  int h = p.find_section(section);
  if (!key) {
    if (h < 0) return TRUE;
    p.lines.erase(p.lines.begin() + h, p.lines.begin() + std::ptrdiff_t(p.section_end(h)));
    return save(path, p);
  }
  const int k = h >= 0 ? p.find_key(h, key) : -1;
  if (!value) {
    if (k < 0) return TRUE;
    p.lines.erase(p.lines.begin() + k);
    return save(path, p);
  }
  if (k >= 0) {
    p.lines[size_t(k)] = parse_line(p.lines[size_t(k)].name + "=" + value);
    return save(path, p);
  }
  Line entry = parse_line(std::string(key) + "=" + value);
  if (h < 0) {
    if (!p.lines.empty() && !trim(p.lines.back().text).empty()) p.lines.push_back(Line{});
    p.lines.push_back(parse_line("[" + std::string(section) + "]"));
    p.lines.push_back(std::move(entry));
  } else {
    // After the section's last entry, before the blank lines that separate it.
    size_t at = p.section_end(h);
    while (at > size_t(h) + 1 && trim(p.lines[at - 1].text).empty()) --at;
    p.lines.insert(p.lines.begin() + std::ptrdiff_t(at), std::move(entry));
  }
  return save(path, p);
}

DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buf, DWORD size, LPCSTR file) {
  if (!buf || size == 0 || !section) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const Profile p = load(profile_path(file));
  std::vector<std::string> entries;
  const int h = p.find_section(section);
  if (h >= 0) {
    for (size_t i = size_t(h) + 1, e = p.section_end(h); i < e; ++i) {
      if (p.lines[i].kind == 2) entries.push_back(p.lines[i].name + "=" + p.lines[i].value);
    }
  }
  return copy_list(entries, buf, size);
}

DWORD GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buf, DWORD size) {
  return GetPrivateProfileStringA(section, key, default_value, buf, size, nullptr);
}

UINT GetProfileIntA(LPCSTR section, LPCSTR key, INT default_value) {
  return GetPrivateProfileIntA(section, key, default_value, nullptr);
}

BOOL WriteProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value) {
  return WritePrivateProfileStringA(section, key, value, nullptr);
}

DWORD GetProfileSectionA(LPCSTR section, LPSTR buf, DWORD size) {
  return GetPrivateProfileSectionA(section, buf, size, nullptr);
}
