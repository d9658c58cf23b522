/*
 * Turns path points and colours into text lines and hands each to Ecrire. Numbers are formatted by
 * snprintf, which follows the C locale's decimal sign, so the text passes through
 * luxart_virgules_en_points first.
 */
#include "model/ai_stream.h"

#include <algorithm>  // std::min
#include <cstdio>     // snprintf

std::string TAI_Stream::convertir(std::int32_t x, std::int32_t y) const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.3f %.3f", x / 20.0, (double(hauteur_page) - y) / 20.0);
  return luxart_virgules_en_points(buffer);
}

void TAI_Stream::store_plot_begin(std::int32_t x, std::int32_t y) { Ecrire(convertir(x, y) + " mo\r\n"); }

void TAI_Stream::store_plot_follow(std::int32_t x, std::int32_t y) { Ecrire(convertir(x, y) + " li\r\n"); }

void TAI_Stream::store_color_cmyk(std::uint32_t colour) {
  const double c = 1.0 - (colour & 0xFF) / 255.0;
  const double m = 1.0 - ((colour >> 8) & 0xFF) / 255.0;
  const double y = 1.0 - ((colour >> 16) & 0xFF) / 255.0;
  // Black is the share common to all three inks; pure red (0x0000FF) gives 0 1 1 0.
  const double k = std::min(c, std::min(m, y));
  const double rest = 1.0 - k;
  char buffer[128];
  // Pure black leaves no rest, and dividing by it would fail.
  if (rest <= 0)
    std::snprintf(buffer, sizeof buffer, "0.000 0.000 0.000 1.000 cmyk\r\n");
  else
    std::snprintf(buffer, sizeof buffer, "%.3f %.3f %.3f %.3f cmyk\r\n", (c - k) / rest, (m - k) / rest,
                  (y - k) / rest, k);
  Ecrire(luxart_virgules_en_points(buffer));
}
