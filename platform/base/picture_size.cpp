// The memory of a picture and the size a picture file claims (see picture_size.h).

#include "platform/base/picture_size.h"

#include <algorithm>  // max

namespace platform::codecs {

bool within_picture_budget(std::int64_t w, std::int64_t h, int bytes_per_pixel) {
  if (w < 0 || h < 0) return false;
  const std::int64_t par_pixel = std::max(bytes_per_pixel, 1);
  const std::int64_t pixels = kPictureBudget / par_pixel;
  // Each side checked first: the product of two sides within the budget
  // cannot overflow.
  return w <= pixels && h <= pixels && (w == 0 || h <= pixels / w);
}

std::string claimed_size_refusal(std::int64_t w, std::int64_t h, std::int64_t room, std::int64_t bytes,
                                 int bytes_per_pixel) {
  const std::string taille = std::to_string(w) + " x " + std::to_string(h) + " pixels claimed, more than ";
  // Every picture is shown in 32 bits sooner or later: fewer bytes a pixel
  // never allow more than kMaxPixels.
  const int par_pixel = std::max(bytes_per_pixel, 4);
  if (w > 0 && h > 0 && !within_picture_budget(w, h, par_pixel))
    return taille + "the " + std::to_string(kPictureBudget / par_pixel) + " a picture may have";
  return data_room_refusal(w, h, room, bytes);
}

std::string data_room_refusal(std::int64_t w, std::int64_t h, std::int64_t room, std::int64_t bytes) {
  // Sides of 2^31 at most (every format's fields): the product fits.
  if (w > 0 && h > 0 && w * h > room)
    return std::to_string(w) + " x " + std::to_string(h) + " pixels claimed, more than " +
           (bytes >= 0 ? "its " + std::to_string(bytes) + " bytes can hold" : "the file can hold");
  return {};
}

}  // namespace platform::codecs
