#pragma once
// The media player's one question: how long an audio or video file plays.
// Answered by ffprobe (Debian ffmpeg) when it is installed, started from an
// argument vector through the command mapper; the program falls back to its own text otherwise.

#include <cstdint>  // int32_t
#include <string>

namespace platform {

// The duration of the file (Windows or Linux spelling) in milliseconds;
// false when ffprobe is missing, fails, finds no duration or has not
// answered within 10 s (it is then ended).
bool media_length_ms(const std::string& path, std::int32_t& ms);

// Tests only: the time ffprobe is given (ms; 0 back to 10 s).
void set_media_length_deadline_for_tests(int ms);

}  // namespace platform
