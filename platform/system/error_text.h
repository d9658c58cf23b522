#pragma once
// The system's own words for a POSIX error number (strerror), the cause a
// failed file operation reports to the user beside the file's name.

#include <string>

namespace platform {

// "No space left on device" for ENOSPC...; "" for 0.
std::string error_text(int err);

}  // namespace platform
