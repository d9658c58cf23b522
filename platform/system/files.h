#pragma once
// Files, folders and drives, for paths in Windows or Linux spelling (see
// paths.h). Failures return the documented failure value and set the last
// error (GetLastError) to a Win32 code.

#include <string>

#include "platform/system/clock.h"
#include "platform/system/handles.h"
#include "platform/system/sys_types.h"

// Attribute bits. Folders carry DIRECTORY, files ARCHIVE; READONLY when the
// owner may not write; HIDDEN for names starting with a dot.
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x0001;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x0002;
constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x0004;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x0010;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x0020;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x0080;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;

struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
  DWORD dwReserved0 = 0;
  DWORD dwReserved1 = 0;
  CHAR cFileName[MAX_PATH] = {};        // UTF-8 name
  CHAR cAlternateFileName[14] = {};     // always empty: there are no short names
};
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

struct WIN32_FILE_ATTRIBUTE_DATA {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
};
enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard = 0 };

// Searches a folder with a wildcard pattern ("dir\*.*", "dir\*.png",
// "dir\name"). Entries come sorted by name, "." and ".." first (except at
// a drive's root), as a Windows disk gives them. INVALID_HANDLE_VALUE with
// ERROR_FILE_NOT_FOUND (no match) or ERROR_PATH_NOT_FOUND (no folder).
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA data);  // ERROR_NO_MORE_FILES at the end
BOOL FindClose(HANDLE search);

DWORD GetFileAttributesA(LPCSTR path);
BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID info);
// Only READONLY has an effect (the owner's write permission); the other
// bits are accepted and ignored.
BOOL SetFileAttributesA(LPCSTR path, DWORD attributes);

// "X:\" or "X:" from the drive table; DRIVE_NO_ROOT_DIR for anything else.
// Null: the drive of the current folder.
UINT GetDriveTypeA(LPCSTR root);
DWORD GetLogicalDrives();  // bit 0 = A:
BOOL GetDiskFreeSpaceExA(LPCSTR directory, ULARGE_INTEGER* free_to_caller, ULARGE_INTEGER* total,
                         ULARGE_INTEGER* total_free);

// There are no 8.3 names: both answer the path as given, when it exists.
// Length copied, or the size needed; 0 on failure.
DWORD GetShortPathNameA(LPCSTR long_path, LPSTR short_path, DWORD size);
DWORD GetLongPathNameA(LPCSTR short_path, LPSTR long_path, DWORD size);
DWORD GetFullPathNameA(LPCSTR file, DWORD size, LPSTR buffer, LPSTR* file_part);

BOOL DeleteFileA(LPCSTR path);
BOOL CopyFileA(LPCSTR existing, LPCSTR new_name, BOOL fail_if_exists);
// Fails when the target exists; moves across file systems by copying.
BOOL MoveFileA(LPCSTR existing, LPCSTR new_name);
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2;
BOOL MoveFileExA(LPCSTR existing, LPCSTR new_name, DWORD flags);
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES security);
BOOL RemoveDirectoryA(LPCSTR path);

// ---- open files ----------------------------------------------------------------
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;

// Sharing modes are accepted and not enforced.
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                   DWORD flags, HANDLE template_file);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD to_read, LPDWORD read, LPVOID overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD to_write, LPDWORD written, LPVOID overlapped);
// Low 32 bits of the size; the high ones in *high when given.
DWORD GetFileSize(HANDLE file, LPDWORD high);
BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distance_high, DWORD method);
BOOL SetEndOfFile(HANDLE file);
BOOL FlushFileBuffers(HANDLE file);
BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME access, LPFILETIME write);

// OpenFile, the old form: OF_EXIST tells whether the file is there, OF_DELETE
// deletes it (both return a positive value, the file not kept open); the
// other modes open it and return a handle usable with the functions above
// (close with _lclose or CloseHandle). HFILE_ERROR on failure.
constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_SHARE_COMPAT = 0x0000;
constexpr UINT OF_SHARE_EXCLUSIVE = 0x0010;
constexpr UINT OF_SHARE_DENY_WRITE = 0x0020;
constexpr UINT OF_SHARE_DENY_READ = 0x0030;
constexpr UINT OF_SHARE_DENY_NONE = 0x0040;
constexpr UINT OF_PARSE = 0x0100;
constexpr UINT OF_DELETE = 0x0200;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_EXIST = 0x4000;
constexpr HFILE HFILE_ERROR = -1;
constexpr int OFS_MAXPATHNAME = 128;

struct OFSTRUCT {
  BYTE cBytes = 136;  // the size of the record on Windows
  BYTE fFixedDisk = 0;
  WORD nErrCode = 0;
  WORD Reserved1 = 0;
  WORD Reserved2 = 0;
  CHAR szPathName[OFS_MAXPATHNAME] = {};  // the full path (Windows spelling), cut to fit
};
using LPOFSTRUCT = OFSTRUCT*;

HFILE OpenFile(LPCSTR path, LPOFSTRUCT info, UINT style);
HFILE _lclose(HFILE file);

// The names the program writes without the A.
using WIN32_FIND_DATA = WIN32_FIND_DATAA;
inline constexpr auto& FindFirstFile = FindFirstFileA;
inline constexpr auto& FindNextFile = FindNextFileA;
inline constexpr auto& GetFileAttributes = GetFileAttributesA;
inline constexpr auto& SetFileAttributes = SetFileAttributesA;
inline constexpr auto& GetDriveType = GetDriveTypeA;
inline constexpr auto& GetShortPathName = GetShortPathNameA;
inline constexpr auto& GetLongPathName = GetLongPathNameA;
inline constexpr auto& DeleteFile = DeleteFileA;
inline constexpr auto& CopyFile = CopyFileA;
inline constexpr auto& MoveFile = MoveFileA;
inline constexpr auto& CreateDirectory = CreateDirectoryA;
inline constexpr auto& RemoveDirectory = RemoveDirectoryA;
inline constexpr auto& CreateFile = CreateFileA;

namespace platform {
// The process's file-creation mask, read without changing it (umask() would
// change it for every thread meanwhile).
unsigned process_umask();
// Gives `path` (either spelling) the mode of a file the program creates:
// that of `replaced` when it exists (the file it is about to take the place
// of), else 0666 less the process's mask. For a temporary made private
// (0600) while it is written, before it takes a name the user sees. False
// with the last error set when the mode cannot be changed.
bool give_new_file_mode(const std::string& path, const std::string& replaced);

// An exclusive lock on a file (created when missing) that this process
// holds until it releases it or ends: another process's take of the same
// file fails meanwhile, and so does a second take in this process (each
// take opens the file anew). The lock goes with the process however it
// ends, so a program killed leaves nothing to clean up.
class ProcessFileLock {
 public:
  ProcessFileLock() = default;
  ~ProcessFileLock();
  ProcessFileLock(const ProcessFileLock&) = delete;
  ProcessFileLock& operator=(const ProcessFileLock&) = delete;
  // Without waiting; true when held (already held: true). `path` in either
  // spelling. False with the last error set when another holds it or the
  // file cannot be opened.
  bool take(const std::string& path);
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
}  // namespace platform
