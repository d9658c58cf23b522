#pragma once
// The memory one picture may take, and the size a picture file claims,
// checked before anything is allocated for it. One budget serves every
// picture the program makes: those its readers decode (the codecs of
// platform/ and the program's own readers) and the bitmaps it renders from
// a drawing (exports, copies, previews, printing bands). A reader refuses
// a picture past the budget, or larger than what the file's data could
// describe, with a reason naming the size; a drawing's bitmap past it is
// made at a lower resolution, with a message.

#include <cstdint>  // int64_t
#include <string>

namespace platform::codecs {

// Bytes one picture may take: 64 million pixels of 32 bits (8,192 x 8,192),
// so that no file of a few kilobytes and no drawing of a kilometre can make
// the program allocate gigabytes.
constexpr std::int64_t kPictureBudget = std::int64_t(256) << 20;

// Largest picture a reader makes, at 4 bytes a pixel.
constexpr std::int64_t kMaxPixels = kPictureBudget / 4;

// True when w x h pixels of `bytes_per_pixel` bytes (every copy a reader
// holds at once counted) fit the budget; false for a negative size.
bool within_picture_budget(std::int64_t w, std::int64_t h, int bytes_per_pixel = 4);

// Empty when a picture of w x h pixels may be made from a file whose data
// can describe at most `room` pixels; otherwise the reason, e.g.
// "65535 x 65535 pixels claimed, more than the 85 the file's 32 bytes can
// hold" or "... more than the 67108864 a picture may have". `bytes` is
// only named in the message. A reader that holds several copies of the
// pixels at once gives the bytes it needs for one pixel (4 at least: every
// picture is shown in 32 bits): the picture may then have fewer pixels.
std::string claimed_size_refusal(std::int64_t w, std::int64_t h, std::int64_t room, std::int64_t bytes = -1,
                                 int bytes_per_pixel = 4);

// Empty when the file's data can describe w x h pixels (at most `room`);
// otherwise the reason, as above, without the budget: for a reader that
// can read a picture past the budget at a smaller size.
std::string data_room_refusal(std::int64_t w, std::int64_t h, std::int64_t room, std::int64_t bytes = -1);

}  // namespace platform::codecs
