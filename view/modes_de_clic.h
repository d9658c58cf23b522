#pragma once
// Command ids of the drawing window's click modes that have no id of the
// design: mini guides and guides at the click, and the capture frame. Each
// command switches its mode on and off.

#include <cstdint>

inline constexpr std::int32_t kCmdMinisGuidesALaSouris = 10740;
inline constexpr std::int32_t kCmdGuidesALaSouris = 10741;
inline constexpr std::int32_t kCmdCadreDeCapture = 10742;
