// File names, file queries and folder listings.

#include <sys/stat.h>  // stat

#include <ctime>       // localtime_r
#include <filesystem>  // create_directories
#include <memory>      // unique_ptr of the listing state
#include <string>
#include <system_error>

#include "platform/system/clock.h"
#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/vcl/sysutils.h"

namespace {

// Splits and edits file names as plain text, answers questions about files and folders, and runs
// folder listings. The name functions share name_start, which decides where the folder part ends,
// and do not touch the disk. The stat-based queries map the name with local first, while the
// attribute and search calls receive it as given. A listing lives behind the FindHandle of a
// TSearchRec from FindFirst to FindClose, and take_entry filters and copies the entries for both
// FindFirst and FindNext.
bool is_sep(char c) { return c == '\\' || c == '/'; }

// Index just after the last folder separator or drive colon, 0 when none.
std::size_t name_start(const std::string& path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    const char c = path[i - 1];
    if (is_sep(c)) return i;
    // A colon counts only as the second character; elsewhere it belongs to the name.
    if (c == ':' && i == 2) return i;  // "c:name"
  }
  return 0;
}

std::string local(const std::string& name) { return platform::to_linux_path(name); }

// Uses the same bit layout as DateTimeToFileDate. Gives -1 when the local time cannot be found and
// 0 for a year outside 1980 to 2107.
int pack_file_date(std::time_t t) {
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return -1;
  const int year = tm.tm_year + 1900;
  if (year < 1980 || year > 2107) return 0;
  const unsigned date = unsigned((year - 1980) << 9) | unsigned((tm.tm_mon + 1) << 5) | unsigned(tm.tm_mday);
  const unsigned time = unsigned(tm.tm_hour << 11) | unsigned(tm.tm_min << 5) | unsigned(tm.tm_sec / 2);
  return int((date << 16) | time);
}

// One listing of FindFirst: the system search and its current entry.
struct Listing {
  HANDLE search = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAA data;
  ~Listing() {
    if (search != INVALID_HANDLE_VALUE) ::FindClose(search);
  }
};

// Never returns 0, which callers would take for success, even if the system left no error code.
int search_error() {
  const DWORD e = GetLastError();
  return e ? int(e) : int(ERROR_NO_MORE_FILES);
}

// From the listing's current entry on, the first one the attribute filter
// lets through goes into f.
int take_entry(TSearchRec& f, bool advance) {
  auto* l = static_cast<Listing*>(f.FindHandle);
  // Reached by FindNext after FindClose or after a FindFirst that failed.
  if (!l) return int(ERROR_NO_MORE_FILES);
  while (true) {
    if (advance && !FindNextFileA(l->search, &l->data)) return search_error();
    // FindFirst already holds an entry and passes false, but once that entry is filtered out the
    // loop must move on or it would test it for ever.
    advance = true;
    const int attr = int(l->data.dwFileAttributes & 0xFF);
    if (attr & f.ExcludeAttr) continue;
    f.Name = l->data.cFileName;
    f.Attr = attr;
    f.Size = (std::int64_t(l->data.nFileSizeHigh) << 32) | l->data.nFileSizeLow;
    f.Time = pack_file_date(std::time_t(platform::unix_seconds_from_filetime(l->data.ftLastWriteTime)));
    return 0;
  }
}

}  // namespace

// ---- file names -------------------------------------------------------------------
std::string ExtractFileName(const std::string& path) { return path.substr(name_start(path)); }

std::string ExtractFilePath(const std::string& path) { return path.substr(0, name_start(path)); }

std::string ExtractFileDir(const std::string& path) {
  // Examples: "/usr/x" gives "/usr", "/x" gives "/", "c:\x" gives "c:\" and "c:x" gives "c:".
  std::size_t n = name_start(path);
  // Keep the separator of a root ("c:\", "/").
  if (n > 0 && is_sep(path[n - 1]) && !(n == 1) && !(n == 3 && path[1] == ':')) --n;
  return path.substr(0, n);
}

std::string ExtractFileExt(const std::string& path) {
  const std::string name = ExtractFileName(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  const std::size_t start = name_start(path);
  const std::size_t dot = path.rfind('.');
  // A dot before the name belongs to a folder: "a.b/c" with ".txt" gives "a.b/c.txt".
  if (dot == std::string::npos || dot < start) return path + ext;
  return path.substr(0, dot) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
  if (!path.empty() && is_sep(path.back())) return path;
  const bool backslashes = path.find('\\') != std::string::npos && path.find('/') == std::string::npos;
  return path + (backslashes ? '\\' : '/');
}

std::string ExcludeTrailingPathDelimiter(const std::string& path) {
  // A lone separator stays, since it is the root; otherwise exactly one is removed.
  if (path.size() > 1 && is_sep(path.back())) return path.substr(0, path.size() - 1);
  return path;
}

// ---- files and folders ---------------------------------------------------------------
bool FileExists(const std::string& name) {
  if (name.empty()) return false;
  struct stat st {};
  return stat(local(name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& name) {
  if (name.empty()) return false;
  struct stat st {};
  return stat(local(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& dir) {
  if (dir.empty()) return false;
  const std::string p = local(ExcludeTrailingPathDelimiter(dir));
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  // The result of create_directories is not used, as it is false for a folder that was already
  // there; the final state decides.
  return std::filesystem::is_directory(p, ec);
}

int FileAge(const std::string& name) {
  struct stat st {};
  const std::string p = local(name);
  // Folders give -1 too.
  if (name.empty() || stat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  return pack_file_date(st.st_mtime);
}

int FileGetAttr(const std::string& name) {
  if (name.empty()) return -1;
  const DWORD a = GetFileAttributesA(name.c_str());
  return a == INVALID_FILE_ATTRIBUTES ? -1 : int(a);
}

int FileSetAttr(const std::string& name, int attr) {
  if (!name.empty() && SetFileAttributesA(name.c_str(), DWORD(attr))) return 0;
  const DWORD e = GetLastError();
  // Keeps a failure from being returned as 0.
  return e ? int(e) : int(ERROR_FILE_NOT_FOUND);
}

int FindFirst(const std::string& path, int attr, TSearchRec& f) {
  // Frees a listing left in the record, so a record can be used again; FindHandle must therefore
  // be null or come from FindFirst.
  FindClose(f);
  // Read-only and archive never exclude an entry. With attr = faDirectory the mask is 0x0E:
  // hidden, system and volume entries are skipped.
  f.ExcludeAttr = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
  auto l = std::make_unique<Listing>();
  l->search = FindFirstFileA(path.c_str(), &l->data);
  if (l->search == INVALID_HANDLE_VALUE) return search_error();
  // From here the record owns the listing, so copies of the record share it and only one of them
  // may be closed.
  f.FindHandle = l.release();
  const int r = take_entry(f, false);
  // When no entry passes the filter the listing is freed at once, so a non-zero result needs no
  // FindClose.
  if (r != 0) FindClose(f);
  return r;
}

int FindNext(TSearchRec& f) { return take_entry(f, true); }

void FindClose(TSearchRec& f) {
  // Deleting null does nothing, and the reset below makes a second call harmless.
  delete static_cast<Listing*>(f.FindHandle);
  f.FindHandle = nullptr;
}
