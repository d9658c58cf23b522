#include "platform/vcl/exceptions.h"

#include <cerrno>   // errno
#include <cstring>  // strerror_r

void RaiseLastOSError() { RaiseLastOSError(errno); }

void RaiseLastOSError(int error_code) {
  if (error_code == 0) throw EOSError("A call to an OS function failed", 0);
  char buf[256] = {};
  // The GNU form may return a static text instead of filling buf.
  const char* text = strerror_r(error_code, buf, sizeof buf);
  throw EOSError("System Error.  Code: " + std::to_string(error_code) + ".\n" + text, unsigned(error_code));
}
