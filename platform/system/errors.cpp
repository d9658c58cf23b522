#include "platform/system/errors.h"
#include "platform/system/error_text.h"

#include <atomic>  // error mode shared by all threads
#include <cerrno>  // errno values
#include <cstring>  // strerror_r

namespace {
thread_local DWORD t_last_error = 0;
std::atomic<UINT> g_error_mode{0};
}  // namespace

DWORD GetLastError() { return t_last_error; }
void SetLastError(DWORD code) { t_last_error = code; }

UINT SetErrorMode(UINT mode) { return g_error_mode.exchange(mode); }
UINT GetErrorMode() { return g_error_mode.load(); }

namespace platform {

DWORD win_error_from_errno(int err) {
  switch (err) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case EISDIR: return ERROR_ACCESS_DENIED;  // as when opening a folder as a file
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EBUSY:
    case ETXTBSY: return ERROR_SHARING_VIOLATION;
    case ENOEXEC: return ERROR_BAD_FORMAT;
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    default: return ERROR_INVALID_FUNCTION;
  }
}

std::string error_text(int err) {
  if (err == 0) return {};
  char buf[256] = {};
  // The GNU form may return a static text instead of filling buf.
  return strerror_r(err, buf, sizeof buf);
}

}  // namespace platform
