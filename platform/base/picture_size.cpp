// The size a picture file claims (see picture_size.h).

#include "platform/base/picture_size.h"

namespace platform::codecs {

std::string claimed_size_refusal(std::int64_t w, std::int64_t h, std::int64_t room, std::int64_t bytes) {
  const std::string taille = std::to_string(w) + " x " + std::to_string(h) + " pixels claimed, more than ";
  // Sides of a few million pixels each cannot overflow the product.
  const bool trop = w > 0 && h > 0 && (w > kMaxPixels || h > kMaxPixels || w * h > kMaxPixels);
  if (trop) return taille + "the " + std::to_string(kMaxPixels) + " a picture may have";
  if (w > 0 && h > 0 && w * h > room)
    return taille + (bytes >= 0 ? "its " + std::to_string(bytes) + " bytes can hold" : "the file can hold");
  return {};
}

}  // namespace platform::codecs
