#pragma once
// What the pop-up colour chooser's sources share and nothing else needs.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HFONT

namespace chooser_p {

inline constexpr std::int32_t kBandeau = 20;     // the name strip's height
inline constexpr std::int32_t kBasAgrandi = 48;  // the enlarged form's entry band

// A font of the face and height with every other parameter 0 (bold: weight
// 700); the caller deletes it.
HFONT police(const char* face, std::int32_t hauteur, bool gras);

}  // namespace chooser_p
