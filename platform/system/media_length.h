#pragma once
// The media player's one question: how long an audio or video file plays.
// Answered by ffprobe (Debian ffmpeg) when it is installed, started from an
// argument vector; the program falls back to its own text otherwise.

#include <cstdint>  // int32_t
#include <string>

namespace platform {

// The duration of the file (Windows or Linux spelling) in milliseconds;
// false when ffprobe is missing, fails, or finds no duration.
bool media_length_ms(const std::string& path, std::int32_t& ms);

}  // namespace platform
