/*
 * Carries out Win32-style file calls with POSIX calls on Linux. A path is translated by
 * to_linux_path, the system call runs, and errno is turned into a Win32 code stored in the
 * thread's last error, which callers read after a failing return value. Searches and open files
 * live in objects behind handles: FindFirstFileA takes a complete snapshot that FindNextFileA
 * walks through, while CreateFileA wraps a descriptor that the read, write, seek and size calls
 * look up again. Each such object has its own mutex, guarding the search index or the file
 * position. OpenFile is layered on CreateFileA, DeleteFileA and GetFileAttributesA, and the last
 * part holds a lock between processes and helpers for permission bits.
 */
#include "platform/system/files.h"

// Index
//   1. helpers: attributes, errors, stat to find data
//   2. directory searches
//   3. attributes, drives, path names
//   4. delete, copy, move, folders
//   5. open files (CreateFileA, OpenFile)

#include <dirent.h>      // opendir
#include <fcntl.h>       // open
#include <sys/file.h>    // flock
#include <sys/stat.h>    // stat, chmod, futimens
#include <sys/statvfs.h> // statvfs
#include <unistd.h>      // read, write, unlink, rmdir

#include <algorithm>   // sort
#include <cctype>      // toupper
#include <cerrno>      // errno
#include <cstdlib>     // strtoul
#include <cstring>     // memset, strlen
#include <filesystem>  // moving folders across file systems
#include <fstream>     // /proc/self/status
#include <mutex>       // per-object locks
#include <string>
#include <vector>

#include "platform/system/errors.h"
#include "platform/system/names_p.h"
#include "platform/system/paths.h"

namespace {

using platform::to_linux_path;
using platform::sys::copy_path_result;

// ---- 1. helpers -------------------------------------------------------------------

std::string parent_of(const std::string& p) {
  // Trailing slashes go first, so "/a/b/" gives "/a" and not "/a/b". "/a" gives "/", a bare "a"
  // gives ".", and "/" stays its own parent because the loop keeps the last character.
  std::string s = p;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  size_t slash = s.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : s.substr(0, slash);
}

std::string name_of(const std::string& p) {
  std::string s = p;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  // With trailing slashes stripped, "/home/x/" gives "x". The root "/" gives an empty name.
  size_t slash = s.rfind('/');
  return slash == std::string::npos ? s : s.substr(slash + 1);
}

bool is_dir(const std::string& p) {
  struct stat st {};
  // stat follows links, so a link to a folder counts as a folder, while a missing or unreachable
  // path counts as none.
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// ENOENT means "file not found" when the folder exists, else "path not found".
DWORD error_for(int err, const std::string& linux) {
  // For a missing "/data/a.txt" the folder "/data" decides: if it exists the file is what is
  // missing, otherwise the path is. The caller passes errno by value, so the stat made here cannot
  // disturb it.
  if (err == ENOENT) return is_dir(parent_of(linux)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  return platform::win_error_from_errno(err);
}

// Lets a BOOL function record its error and leave in one statement. Functions that return a handle
// or a size set the error themselves, since FALSE is not their failure value.
BOOL fail(DWORD code) {
  SetLastError(code);
  return FALSE;
}

bool owner_may_write(const struct stat& st) {
  // Just one permission class is consulted, the first that matches. A file of mode 0466 owned by
  // the caller is not writable here, although group and others have the write bit. Only the mode
  // bits count, so even root sees its own 0444 file as read-only.
  if (st.st_uid == ::geteuid()) return st.st_mode & S_IWUSR;
  if (st.st_gid == ::getegid()) return st.st_mode & S_IWGRP;
  return st.st_mode & S_IWOTH;
}

DWORD attributes_of(const std::string& name, const struct stat& st) {
  // Read-only is reported for non-folders alone, which agrees with SetFileAttributesA leaving
  // folders unchanged.
  DWORD a = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if (!S_ISDIR(st.st_mode) && !owner_may_write(st)) a |= FILE_ATTRIBUTE_READONLY;
  // Expects the last path component, not a full path. ".profile" becomes hidden; "." is excluded
  // by its length and ".." by name, so the folder entries themselves stay visible.
  if (name.size() > 1 && name[0] == '.' && name != "..") a |= FILE_ATTRIBUTE_HIDDEN;
  return a;
}

void fill_times(const struct stat& st, FILETIME& created, FILETIME& accessed, FILETIME& written) {
  written = platform::filetime_from_unix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
  accessed = platform::filetime_from_unix(st.st_atim.tv_sec, st.st_atim.tv_nsec);
  // Linux keeps no creation time in struct stat; the older of change and
  // modification times is the closest.
  const auto& c = (st.st_ctim.tv_sec < st.st_mtim.tv_sec) ? st.st_ctim : st.st_mtim;
  // The choice above means creation is never reported later than the last write: with a change
  // time of 100 s and a modification time of 50 s the result is 50 s.
  created = platform::filetime_from_unix(c.tv_sec, c.tv_nsec);
}

void fill_find_data(const std::string& name, const struct stat& st, WIN32_FIND_DATAA& d) {
  // Clearing the record first leaves the size of a folder at 0 and no remains of an earlier entry.
  d = WIN32_FIND_DATAA{};
  d.dwFileAttributes = attributes_of(name, st);
  fill_times(st, d.ftCreationTime, d.ftLastAccessTime, d.ftLastWriteTime);
  if (!S_ISDIR(st.st_mode)) {
    d.nFileSizeLow = DWORD(std::uint64_t(st.st_size));
    // The 64-bit size is split in two halves: 5368709120 bytes (5 GiB) give high 1 and low
    // 1073741824.
    d.nFileSizeHigh = DWORD(std::uint64_t(st.st_size) >> 32);
  }
  platform::sys::copy_truncated(name, d.cFileName, MAX_PATH);
}

bool stat_any(const std::string& p, struct stat& st) {
  // A dangling link is still an entry of its folder.
  return ::stat(p.c_str(), &st) == 0 || ::lstat(p.c_str(), &st) == 0;
}

bool is_drive_root(const std::string& linux_dir) {
  std::string d = linux_dir;
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  // Roots are compared as text after trailing slashes are cut from the argument, so a drive's root
  // has to be stored without one to match.
  for (const auto& drive : platform::drives()) {
    if (drive.root == d) return true;
  }
  return false;
}

// ---- 2. directory searches ---------------------------------------------------------

class Search : public platform::KernelObject {
 public:
  std::mutex lock;
  std::vector<WIN32_FIND_DATAA> entries;
  size_t next = 0;
};

}  // namespace

// Reads the folder in one go, so files created or deleted after this call do not alter what
// FindNextFileA returns. The output record is written only on success.
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
  if (!pattern || !*pattern || !data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string pat(pattern);
  size_t sep = pat.find_last_of("\\/");
  std::string dir_part, name_part;
  if (sep != std::string::npos) {
    // The separator stays with the folder: "C:\docs\*.txt" splits into "C:\docs\" and "*.txt", and
    // "C:\*" keeps "C:\" rather than a bare "C:".
    dir_part = pat.substr(0, sep + 1);
    name_part = pat.substr(sep + 1);
  } else if (platform::is_windows_path(pat)) {
    // A pattern with a drive but no separator searches that drive's root: "C:*.txt" is treated as
    // "C:\*.txt".
    dir_part = pat.substr(0, 2) + "\\";
    name_part = pat.substr(2);
  } else {
    dir_part = ".";
    name_part = pat;
  }
  // A pattern that ends in a separator names no entry, so it fails instead of listing the folder.
  if (name_part.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  const std::string dir = to_linux_path(dir_part);
  DIR* d = ::opendir(dir.c_str());
  if (!d) {
    SetLastError(errno == ENOTDIR || errno == ENOENT ? ERROR_PATH_NOT_FOUND : platform::win_error_from_errno(errno));
    return INVALID_HANDLE_VALUE;
  }
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    // Names of MAX_PATH bytes or more are left out, as they would not fit cFileName with its
    // terminating zero.
    if (n.size() < MAX_PATH && platform::sys::wildcard_match(name_part, n)) names.push_back(n);
  }
  ::closedir(d);
  // readdir gives no defined order. Sorting by folded name ignores case, and the plain comparison
  // settles names that differ only in case, so repeated searches list the same files in the same
  // order.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string fa = platform::sys::fold(a), fb = platform::sys::fold(b);
    return fa != fb ? fa < fb : a < b;
  });
  if (!is_drive_root(dir)) {
    // Folders other than a drive's root list themselves and their parent first,
    // only for the "everything" patterns or when named.
    for (const char* dots : {"..", "."}) {
      // Each name is put at the front, so handling ".." before "." makes "." come first. A pattern
      // such as ".*" does not bring them in, because the loop above skipped both.
      if (name_part == "*" || name_part == "*.*" || name_part == dots) names.insert(names.begin(), dots);
    }
  }
  auto search = std::make_shared<Search>();
  for (const std::string& n : names) {
    struct stat st {};
    std::string full = dir + (dir.back() == '/' ? "" : "/") + n;
    if (!stat_any(full, st)) continue;  // vanished meanwhile
    WIN32_FIND_DATAA fd;
    fill_find_data(n, st, fd);
    search->entries.push_back(fd);
  }
  // An empty drive root ends here even for "*", whereas another empty folder still yields its two
  // dot entries.
  if (search->entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *data = search->entries[0];
  // Entry 0 has just been handed out, so the first FindNextFileA starts at 1.
  search->next = 1;
  return platform::register_handle(search);
}

BOOL FindNextFileA(HANDLE h, LPWIN32_FIND_DATAA data) {
  auto search = platform::lookup_handle_as<Search>(h);
  // The lookup is by type: a handle of another kind of object is refused as invalid, just like an
  // unknown one.
  if (!search || !data) return fail(search ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
  std::lock_guard<std::mutex> g(search->lock);
  // The end of the list is an ordinary failure with its own code, which lets a caller tell it from
  // an error. The output record is then left as it was.
  if (search->next >= search->entries.size()) return fail(ERROR_NO_MORE_FILES);
  *data = search->entries[search->next++];
  return TRUE;
}

BOOL FindClose(HANDLE h) {
  // The type check comes first so that a handle to an open file passed here by mistake is not
  // closed.
  if (!platform::lookup_handle_as<Search>(h)) return fail(ERROR_INVALID_HANDLE);
  return CloseHandle(h);
}

// ---- 3. attributes, drives, path names --------------------------------------------

DWORD GetFileAttributesA(LPCSTR path) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_FILE_ATTRIBUTES;
  }
  const std::string p = to_linux_path(path);
  struct stat st {};
  // stat looks at the target of a link, so a dangling link is "not found" here although a
  // directory search lists it.
  if (::stat(p.c_str(), &st) != 0) {
    SetLastError(error_for(errno, p));
    return INVALID_FILE_ATTRIBUTES;
  }
  return attributes_of(name_of(p), st);
}

BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID info) {
  if (!path || !*path || !info || level != GetFileExInfoStandard) return fail(ERROR_INVALID_PARAMETER);
  const std::string p = to_linux_path(path);
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return fail(error_for(errno, p));
  auto* out = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(info);
  *out = WIN32_FILE_ATTRIBUTE_DATA{};
  out->dwFileAttributes = attributes_of(name_of(p), st);
  fill_times(st, out->ftCreationTime, out->ftLastAccessTime, out->ftLastWriteTime);
  if (!S_ISDIR(st.st_mode)) {
    out->nFileSizeLow = DWORD(std::uint64_t(st.st_size));
    out->nFileSizeHigh = DWORD(std::uint64_t(st.st_size) >> 32);
  }
  return TRUE;
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes) {
  if (!path || !*path) return fail(ERROR_INVALID_PARAMETER);
  const std::string p = to_linux_path(path);
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return fail(error_for(errno, p));
  if (S_ISDIR(st.st_mode)) return TRUE;  // folders ignore the read-only bit, as on Windows
  // Keeps the permission and special bits and drops the file type. From 0664, setting read-only
  // gives 0444; clearing it afterwards gives 0644, since only the owner's write bit is put back.
  // Other attributes are accepted without effect.
  mode_t mode = st.st_mode & 07777;
  if (attributes & FILE_ATTRIBUTE_READONLY)
    mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
  else
    mode |= S_IWUSR;
  if (::chmod(p.c_str(), mode) != 0) return fail(platform::win_error_from_errno(errno));
  return TRUE;
}

UINT GetDriveTypeA(LPCSTR root) {
  std::string r;
  if (!root) {
    char cwd[4096];
    // A null root means the drive of the current folder, cut to its first three characters such as
    // "C:\". If that fails, the empty string falls through to DRIVE_NO_ROOT_DIR.
    r = ::getcwd(cwd, sizeof cwd) ? platform::to_windows_path(cwd).substr(0, 3) : "";
  } else {
    r = root;
  }
  // Accepts "C:", "C:\" and "C:/" only; "C:\docs" is not a root. The length test has to come first
  // because the later ones index into the string.
  const bool shape = r.size() >= 2 && r[1] == ':' && std::isalpha(static_cast<unsigned char>(r[0])) &&
                     (r.size() == 2 || (r.size() == 3 && (r[2] == '\\' || r[2] == '/')));
  if (!shape) return DRIVE_NO_ROOT_DIR;
  const char letter = char(std::toupper(static_cast<unsigned char>(r[0])));
  for (const auto& d : platform::drives()) {
    if (d.letter == letter) return d.type;
  }
  return DRIVE_NO_ROOT_DIR;
}

DWORD GetLogicalDrives() {
  DWORD mask = 0;
  // Bit 0 stands for A, so drives C and D give 4 + 8 = 12. The drive table must hold upper-case
  // letters, which the comparison in GetDriveTypeA relies on too.
  for (const auto& d : platform::drives()) mask |= DWORD(1) << (d.letter - 'A');
  return mask;
}

BOOL GetDiskFreeSpaceExA(LPCSTR directory, ULARGE_INTEGER* free_to_caller, ULARGE_INTEGER* total,
                         ULARGE_INTEGER* total_free) {
  // A null or empty folder means the current one.
  std::string p = directory && *directory ? to_linux_path(directory) : ".";
  struct statvfs vs {};
  if (::statvfs(p.c_str(), &vs) != 0) {
    // A drive whose folder is absent is a reader without its medium.
    if (directory && platform::is_windows_path(directory)) return fail(ERROR_NOT_READY);
    return fail(error_for(errno, p));
  }
  // f_bavail leaves out blocks reserved for privileged users, while f_bfree, used for the overall
  // free space, includes them. The count is widened before the multiplication so that large disks
  // do not overflow.
  if (free_to_caller) free_to_caller->QuadPart = ULONGLONG(vs.f_bavail) * vs.f_frsize;
  if (total) total->QuadPart = ULONGLONG(vs.f_blocks) * vs.f_frsize;
  if (total_free) total_free->QuadPart = ULONGLONG(vs.f_bfree) * vs.f_frsize;
  return TRUE;
}

namespace {

// Long and short names are one and the same here, so both callers get their input back in its own
// spelling, provided the file exists.
DWORD same_name_if_exists(LPCSTR in, LPSTR out, DWORD size) {
  if (!in || !*in) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::string p = to_linux_path(in);
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) {
    SetLastError(error_for(errno, p));
    return 0;
  }
  return copy_path_result(in, out, size);
}

}  // namespace

DWORD GetShortPathNameA(LPCSTR long_path, LPSTR short_path, DWORD size) {
  return same_name_if_exists(long_path, short_path, size);
}

DWORD GetLongPathNameA(LPCSTR short_path, LPSTR long_path, DWORD size) {
  return same_name_if_exists(short_path, long_path, size);
}

// Works on the text alone: the file need not exist, and only the current folder is asked for when
// the name has no drive.
DWORD GetFullPathNameA(LPCSTR file, DWORD size, LPSTR buffer, LPSTR* file_part) {
  if (!file || !*file) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string f(file);
  for (char& c : f) {
    if (c == '/') c = '\\';
  }
  if (!platform::is_windows_path(f)) {
    char cwd[4096];
    std::string base = ::getcwd(cwd, sizeof cwd) ? platform::to_windows_path(cwd) : "";
    // With "C:\work" as current folder, "\tmp" becomes "C:\tmp" and "tmp" becomes "C:\work\tmp".
    if (!f.empty() && f[0] == '\\')
      f = base.substr(0, 2) + f;  // rooted on the current drive
    else
      f = base + (base.empty() || base.back() == '\\' ? "" : "\\") + f;
  }
  // Resolve "." and ".." and doubled separators below the drive.
  std::vector<std::string> comps;
  // Starts just behind the drive letter and colon, so "C:dir" is resolved from the root of the
  // drive as "C:\dir".
  size_t i = 2;
  while (i <= f.size()) {
    size_t j = f.find('\\', i);
    if (j == std::string::npos) j = f.size();
    std::string c = f.substr(i, j - i);
    if (c == "..") {
      // A ".." at the root is dropped: "C:\a\..\..\b" ends as "C:\b".
      if (!comps.empty()) comps.pop_back();
    } else if (!c.empty() && c != ".") {
      comps.push_back(c);
    }
    i = j + 1;
  }
  std::string out = f.substr(0, 2);
  for (const auto& c : comps) out += "\\" + c;
  // A bare drive needs its backslash to be a root, and a trailing separator in the input is kept.
  if (comps.empty() || (f.back() == '\\')) out += "\\";
  const DWORD r = copy_path_result(out, buffer, size);
  // The pointer leads into the caller's buffer, so it is set only when the whole result fitted.
  // For "C:\a\b.txt" the last backslash is at 4 and the name starts at buffer + 5; a path ending
  // in a backslash has no name and gives null.
  if (file_part && buffer && r < size) {
    size_t last = out.rfind('\\');
    *file_part = (last + 1 < out.size()) ? buffer + last + 1 : nullptr;
  }
  return r;
}

// ---- 4. delete, copy, move, folders -------------------------------------------------

BOOL DeleteFileA(LPCSTR path) {
  if (!path || !*path) return fail(ERROR_INVALID_PARAMETER);
  const std::string p = to_linux_path(path);
  struct stat st {};
  // lstat examines a link itself, and unlink removes the link, not its target. A link to a folder
  // therefore passes the folder test below.
  if (::lstat(p.c_str(), &st) != 0) return fail(error_for(errno, p));
  // Windows refuses to delete folders here, and read-only files.
  if (S_ISDIR(st.st_mode)) return fail(ERROR_ACCESS_DENIED);
  // unlink asks for write permission on the folder, not on the file, so without this test
  // read-only files would be deleted.
  if (S_ISREG(st.st_mode) && !owner_may_write(st)) return fail(ERROR_ACCESS_DENIED);
  if (::unlink(p.c_str()) != 0) return fail(error_for(errno, p));
  return TRUE;
}

namespace {

// Copies the bytes, the permissions and the modification time.
BOOL copy_file(const std::string& from, const std::string& to, bool fail_if_exists) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return fail(error_for(errno, from));
  struct stat st {};
  // Opening a folder for reading succeeds on Linux, so folders have to be turned away here.
  if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(in);
    return fail(ERROR_ACCESS_DENIED);
  }
  if (is_dir(to)) {
    ::close(in);
    return fail(ERROR_ACCESS_DENIED);
  }
  // O_EXCL makes the existence test and the creation a single step; testing beforehand would leave
  // a gap in which another program could create the file.
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (fail_if_exists ? O_EXCL : O_TRUNC), 0666);
  if (out < 0) {
    // Saved because close may overwrite errno.
    const int err = errno;
    ::close(in);
    return fail(err == EEXIST ? ERROR_FILE_EXISTS : error_for(err, to));
  }
  char buf[1 << 16];
  bool ok = true;
  int err = 0;
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      err = errno;
      break;
    }
    // write may accept fewer bytes than asked; the loop sends the rest from where it stopped.
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(out, buf + done, size_t(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        ok = false;
        err = errno;
        break;
      }
      done += w;
    }
    // The break after a write error leaves only the inner loop, so the outer one is ended here.
    if (!ok) break;
  }
  // Done after the data: writing would set a new modification time, and working on the open
  // descriptor lets a read-only source such as 0444 be copied. fchmod is not reduced by the umask.
  if (ok) {
    ::fchmod(out, st.st_mode & 07777);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(out, times);
  }
  ::close(in);
  // Some file systems report a failed write only at close. An earlier error is kept in preference
  // to this one.
  if (::close(out) != 0 && ok) {
    ok = false;
    err = errno;
  }
  // The partial target is removed, and the cause comes from err because unlink may change errno.
  if (!ok) {
    ::unlink(to.c_str());
    return fail(platform::win_error_from_errno(err));
  }
  return TRUE;
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  // An inode number is unique only within its device, so both are compared. If either path is
  // missing the answer is false.
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

BOOL CopyFileA(LPCSTR existing, LPCSTR new_name, BOOL fail_if_exists) {
  if (!existing || !*existing || !new_name || !*new_name) return fail(ERROR_INVALID_PARAMETER);
  const std::string from = to_linux_path(existing), to = to_linux_path(new_name);
  // Copying a file onto itself must be stopped here, as opening the target with O_TRUNC would
  // empty the source before a byte is read.
  if (same_file(from, to)) return fail(fail_if_exists ? ERROR_FILE_EXISTS : ERROR_SHARING_VIOLATION);
  return copy_file(from, to, fail_if_exists != FALSE);
}

BOOL MoveFileExA(LPCSTR existing, LPCSTR new_name, DWORD flags) {
  if (!existing || !*existing || !new_name || !*new_name) return fail(ERROR_INVALID_PARAMETER);
  const std::string from = to_linux_path(existing);
  std::string to = to_linux_path(new_name);
  struct stat st {};
  // lstat lets a link be moved as a link, even when its target is gone.
  if (::lstat(from.c_str(), &st) != 0) return fail(error_for(errno, from));
  if (same_file(from, to)) {
    // The same file under another case: a rename of its name only.
    std::string spelled(new_name);
    size_t sep = spelled.find_last_of("\\/");
    // Takes the last component exactly as the caller typed it, since the translated path names the
    // existing file. Moving "a.txt" to "A.txt" thus still leads to a rename.
    to = parent_of(to) + "/" + (sep == std::string::npos ? spelled : spelled.substr(sep + 1));
    if (to == from) return TRUE;
  } else {
    struct stat dst {};
    if (::lstat(to.c_str(), &dst) == 0) {
      // rename replaces an existing file without asking, so the refusal has to come first.
      // Replacing needs the flag, and neither side may be a folder.
      if (!(flags & MOVEFILE_REPLACE_EXISTING) || S_ISDIR(dst.st_mode) || S_ISDIR(st.st_mode))
        return fail(ERROR_ALREADY_EXISTS);
    }
  }
  if (::rename(from.c_str(), to.c_str()) == 0) return TRUE;
  // The source was seen a moment ago, so ENOENT is blamed on the target, normally on its missing
  // folder.
  if (errno != EXDEV) return fail(error_for(errno, errno == ENOENT ? to : from));
  // Another file system: copy, then remove the original.
  if (S_ISDIR(st.st_mode)) {
    std::error_code ec;
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, ec);
    if (ec) {
      std::filesystem::remove_all(to, ec);
      return fail(platform::win_error_from_errno(ec.value()));
    }
    std::filesystem::remove_all(from, ec);
    return TRUE;
  }
  // copy_file has already stored its error. The original is removed only after the copy has
  // succeeded.
  if (!copy_file(from, to, false)) return FALSE;
  ::unlink(from.c_str());
  return TRUE;
}

BOOL MoveFileA(LPCSTR existing, LPCSTR new_name) {
  // Without the replace flag, an existing target makes the move fail with ERROR_ALREADY_EXISTS.
  return MoveFileExA(existing, new_name, MOVEFILE_COPY_ALLOWED);
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES) {
  if (!path || !*path) return fail(ERROR_INVALID_PARAMETER);
  const std::string p = to_linux_path(path);
  if (::mkdir(p.c_str(), 0777) != 0) {
    if (errno == EEXIST) return fail(ERROR_ALREADY_EXISTS);
    // Only the last component is created; a missing parent is reported as a missing path.
    return fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : platform::win_error_from_errno(errno));
  }
  return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR path) {
  if (!path || !*path) return fail(ERROR_INVALID_PARAMETER);
  const std::string p = to_linux_path(path);
  if (::rmdir(p.c_str()) != 0) {
    if (errno == ENOTDIR) return fail(ERROR_DIRECTORY);
    // POSIX allows either value for a folder that still has entries.
    if (errno == ENOTEMPTY || errno == EEXIST) return fail(ERROR_DIR_NOT_EMPTY);
    return fail(error_for(errno, p));
  }
  return TRUE;
}

// ---- 5. open files ---------------------------------------------------------------------

namespace {

// Owns one descriptor and closes it when the last shared reference goes. A call in progress holds
// such a reference, so closing the handle from another thread does not pull the descriptor away.
// The mutex keeps operations that use the shared file position from mixing.
class OpenedFile : public platform::KernelObject {
 public:
  explicit OpenedFile(int fd) : fd(fd) {}
  ~OpenedFile() override {
    if (fd >= 0) ::close(fd);
  }
  int fd;
  std::mutex lock;
};

// Stores the error itself, so callers simply return their failure value on null.
std::shared_ptr<OpenedFile> file_of(HANDLE h) {
  auto f = platform::lookup_handle_as<OpenedFile>(h);
  if (!f) SetLastError(ERROR_INVALID_HANDLE);
  return f;
}

}  // namespace

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD, HANDLE) {
  if (!path || !*path || disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::string p = to_linux_path(path);
  const bool rd = access & GENERIC_READ, wr = access & GENERIC_WRITE;
  // With neither read nor write access requested, the file is opened for reading. The sharing mode
  // and flags arguments are ignored.
  int flags = O_CLOEXEC | (rd && wr ? O_RDWR : wr ? O_WRONLY : O_RDONLY);
  switch (disposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING: flags |= O_TRUNC; break;
    default: break;
  }
  // Checked separately because Linux would open a folder read-only without complaint.
  if (is_dir(p)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  struct stat before {};
  // Has to be asked before open, since afterwards a file just created looks like one that was
  // there already.
  const bool existed = ::stat(p.c_str(), &before) == 0;
  int fd = ::open(p.c_str(), flags, 0666);
  if (fd < 0) {
    SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : error_for(errno, p));
    return INVALID_HANDLE_VALUE;
  }
  HANDLE h = platform::register_handle(std::make_shared<OpenedFile>(fd));
  // Windows tells a caller that an existing file was opened or replaced.
  SetLastError(existed && (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) ? ERROR_ALREADY_EXISTS
                                                                                       : ERROR_SUCCESS);
  return h;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD to_read, LPDWORD read, LPVOID) {
  // Set at once so that every early failure reports 0 bytes.
  if (read) *read = 0;
  auto f = file_of(file);
  if (!f) return FALSE;
  if (!buffer && to_read) return fail(ERROR_INVALID_PARAMETER);
  std::lock_guard<std::mutex> g(f->lock);
  DWORD total = 0;
  // Repeats short reads until the request is met or the file ends. The end is a success with a
  // smaller count: asking for 100 bytes with 30 left returns TRUE and 30, and the next call TRUE
  // and 0.
  while (total < to_read) {
    ssize_t n = ::read(f->fd, static_cast<char*>(buffer) + total, to_read - total);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      if (read) *read = total;
      return fail(platform::win_error_from_errno(errno));
    }
    total += DWORD(n);
  }
  if (read) *read = total;
  return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD to_write, LPDWORD written, LPVOID) {
  if (written) *written = 0;
  auto f = file_of(file);
  if (!f) return FALSE;
  if (!buffer && to_write) return fail(ERROR_INVALID_PARAMETER);
  std::lock_guard<std::mutex> g(f->lock);
  DWORD total = 0;
  while (total < to_write) {
    ssize_t n = ::write(f->fd, static_cast<const char*>(buffer) + total, to_write - total);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Bytes written before the error stay in the file, so the count tells the caller how far it
      // got.
      if (written) *written = total;
      return fail(platform::win_error_from_errno(errno));
    }
    total += DWORD(n);
  }
  if (written) *written = total;
  return TRUE;
}

DWORD GetFileSize(HANDLE file, LPDWORD high) {
  auto f = file_of(file);
  struct stat st {};
  // fstat does not depend on the file position, so no lock is taken.
  if (!f || ::fstat(f->fd, &st) != 0) {
    if (f) SetLastError(platform::win_error_from_errno(errno));
    return INVALID_FILE_SIZE;
  }
  const auto size = std::uint64_t(st.st_size);
  if (high) *high = DWORD(size >> 32);
  SetLastError(ERROR_SUCCESS);  // INVALID_FILE_SIZE may also be a true low half
  return DWORD(size);
}

BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size) {
  auto f = file_of(file);
  if (!f) return FALSE;
  struct stat st {};
  if (!size) return fail(ERROR_INVALID_PARAMETER);
  if (::fstat(f->fd, &st) != 0) return fail(platform::win_error_from_errno(errno));
  size->QuadPart = st.st_size;
  return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distance_high, DWORD method) {
  auto f = file_of(file);
  if (!f) return INVALID_SET_FILE_POINTER;
  // Without a high half the distance is sign-extended, so -10 moves back ten bytes. With one, the
  // low half must count as unsigned, hence the DWORD cast: high 0 and low 0x80000000 mean
  // 2147483648 forward, and high -1 with low -10 is -10 again.
  std::int64_t offset = distance_high ? std::int64_t((std::uint64_t(DWORD(*distance_high)) << 32) | DWORD(distance))
                                      : std::int64_t(distance);
  const int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : -1;
  if (whence < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  std::lock_guard<std::mutex> g(f->lock);
  off_t pos = ::lseek(f->fd, off_t(offset), whence);
  if (pos < 0) {
    SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : platform::win_error_from_errno(errno));
    return INVALID_SET_FILE_POINTER;
  }
  if (distance_high) *distance_high = LONG(std::uint64_t(pos) >> 32);
  // The low half of a valid position can equal INVALID_SET_FILE_POINTER; a cleared error lets the
  // caller tell the two apart.
  SetLastError(ERROR_SUCCESS);
  return DWORD(std::uint64_t(pos));
}

BOOL SetEndOfFile(HANDLE file) {
  auto f = file_of(file);
  if (!f) return FALSE;
  std::lock_guard<std::mutex> g(f->lock);
  // A seek by 0 just reads the position. At 40 in a 100-byte file the file shrinks to 40 bytes; at
  // 150 it grows to 150, filled with zeros. The position itself does not move.
  off_t pos = ::lseek(f->fd, 0, SEEK_CUR);
  if (pos < 0 || ::ftruncate(f->fd, pos) != 0) return fail(platform::win_error_from_errno(errno));
  return TRUE;
}

BOOL FlushFileBuffers(HANDLE file) {
  auto f = file_of(file);
  if (!f) return FALSE;
  if (::fsync(f->fd) != 0) return fail(platform::win_error_from_errno(errno));
  return TRUE;
}

BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME access, LPFILETIME write) {
  auto f = file_of(file);
  if (!f) return FALSE;
  struct stat st {};
  if (::fstat(f->fd, &st) != 0) return fail(platform::win_error_from_errno(errno));
  // fill_times needs three destinations, while the caller may pass null for those it does not
  // want.
  FILETIME c, a, w;
  fill_times(st, c, a, w);
  if (creation) *creation = c;
  if (access) *access = a;
  if (write) *write = w;
  return TRUE;
}

HFILE OpenFile(LPCSTR path, LPOFSTRUCT info, UINT style) {
  // Failures go through here so that the last error and the code in the caller's record agree.
  auto report = [&](DWORD code) {
    SetLastError(code);
    if (info) info->nErrCode = WORD(code);
    return HFILE_ERROR;
  };
  if (!path || !*path) return report(ERROR_INVALID_PARAMETER);
  if (info) {
    *info = OFSTRUCT{};
    char full[1024];
    DWORD n = GetFullPathNameA(path, sizeof full, full, nullptr);
    // If the full path cannot be built or does not fit, the name is recorded as it was given.
    platform::sys::copy_truncated(n && n < sizeof full ? std::string_view(full) : std::string_view(path),
                                  info->szPathName, OFS_MAXPATHNAME);
    // Only the first two characters, such as "C:", are passed, because GetDriveTypeA rejects
    // longer paths. Paths without a drive count as fixed.
    const UINT t = platform::is_windows_path(path) ? GetDriveTypeA(std::string(path, 2).c_str()) : DRIVE_FIXED;
    info->fFixedDisk = t == DRIVE_FIXED ? 1 : 0;
  }
  // Parsing, deleting and testing are answered in this order, before anything is opened, and
  // return no handle to close.
  if (style & OF_PARSE) return 0;
  if (style & OF_DELETE) return DeleteFileA(path) ? 1 : report(GetLastError());
  if (style & OF_EXIST) {
    const DWORD a = GetFileAttributesA(path);
    if (a == INVALID_FILE_ATTRIBUTES) return report(GetLastError());
    if (a & FILE_ATTRIBUTE_DIRECTORY) return report(ERROR_ACCESS_DENIED);
    return 1;
  }
  const UINT mode = style & 0x3;
  DWORD access = mode == OF_WRITE ? GENERIC_WRITE : mode == OF_READWRITE ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  DWORD disposition = OPEN_EXISTING;
  // Creating empties an existing file and adds write access, even if the style asked for reading
  // only.
  if (style & OF_CREATE) {
    disposition = CREATE_ALWAYS;
    access |= GENERIC_WRITE;
  }
  HANDLE h = CreateFileA(path, access, 0, nullptr, disposition, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return report(GetLastError());
  return HFILE(reinterpret_cast<std::uintptr_t>(h));
}

HFILE _lclose(HFILE file) {
  // Going through unsigned keeps a value with the top bit set from being sign-extended into a
  // different 64-bit handle.
  return CloseHandle(reinterpret_cast<HANDLE>(std::uintptr_t(unsigned(file)))) ? 0 : HFILE_ERROR;
}

namespace platform {

ProcessFileLock::~ProcessFileLock() { release(); }

bool ProcessFileLock::take(const std::string& path) {
  // While a lock is held, a further call succeeds at once and does not look at the path.
  if (fd_ >= 0) return true;
  const std::string linux = to_linux_path(path);
  // O_CLOEXEC matters here: a started program that inherited the descriptor would keep the lock
  // alive after release.
  const int fd = ::open(linux.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetLastError(error_for(errno, linux));
    return false;
  }
  // LOCK_NB makes a busy lock fail at once instead of waiting. flock belongs to the open
  // descriptor, so a second object on the same file is refused even within this process.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    SetLastError(err == EWOULDBLOCK ? DWORD(ERROR_SHARING_VIOLATION) : platform::win_error_from_errno(err));
    return false;
  }
  // Stored only once the lock is held, so fd_ >= 0 means "locked" throughout the class.
  fd_ = fd;
  return true;
}

void ProcessFileLock::release() {
  // May be called repeatedly; the destructor relies on this after an explicit release. The lock
  // file itself stays on disk.
  if (fd_ < 0) return;
  ::close(fd_);  // closing releases the lock
  fd_ = -1;
}


unsigned process_umask() {
  // umask() can report the mask only by replacing it, which would briefly affect files created by
  // other threads. Reading the process status leaves it alone.
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    // The value follows the six characters of "Umask:" in octal; strtoul skips the white space
    // between, so "0022" gives 18, the same as 022.
    if (line.rfind("Umask:", 0) == 0) return unsigned(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  return 022;
}

bool give_new_file_mode(const std::string& path, const std::string& replaced) {
  struct stat st {};
  // An existing file passes on its own bits, such as 0640; otherwise the usual mode for a new file
  // applies, 0666 without the umask bits, so 0644 for 022. Call this while the file to be replaced
  // is still in place, or its mode is lost.
  const mode_t mode = ::stat(to_linux_path(replaced).c_str(), &st) == 0 ? (st.st_mode & 07777)
                                                                         : mode_t(0666 & ~process_umask());
  if (::chmod(to_linux_path(path).c_str(), mode) == 0) return true;
  SetLastError(platform::win_error_from_errno(errno));
  return false;
}
}  // namespace platform
