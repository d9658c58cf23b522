#pragma once
// The size a picture file claims, checked before anything is allocated for
// it: every reader of pictures (the codecs of this folder and the
// program's own readers) refuses a picture larger than kMaxPixels, or
// larger than what the file's data could describe, with a reason naming
// the size.

#include <cstdint>  // int64_t
#include <string>

namespace platform::codecs {

// Largest picture a reader makes: the bitmap layer refuses more than 2 GiB of
// 32-bit pixels, and a hostile header must fail before any allocation.
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 29;

// Empty when a picture of w x h pixels may be made from a file whose data
// can describe at most `room` pixels; otherwise the reason, e.g.
// "65535 x 65535 pixels claimed, more than the 85 the file's 32 bytes can
// hold" or "... more than the 536870912 a picture may have". `bytes` is
// only named in the message.
std::string claimed_size_refusal(std::int64_t w, std::int64_t h, std::int64_t room, std::int64_t bytes = -1);

}  // namespace platform::codecs
