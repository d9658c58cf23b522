#pragma once
// The Adobe Illustrator text stream: paths as "mo" / "li" lines in points
// with y upward, CMYK colours, fill ("f") and stroke ("@").

#include <cstdint>  // int32_t, uint32_t
#include <string>

#include "model/luxart.h"

class TAI_Stream : public Tluxart {
 public:
  // page_height: twips, the height the y axis is flipped about.
  TAI_Stream(const std::string& file_name, std::int32_t page_height) : Tluxart(file_name), hauteur_page(page_height) {}

  std::int32_t hauteur_page = 0;  // twips

  // X = x / 20, Y = (hauteur_page - y) / 20 (points), 3 decimals each.
  std::string convertir(std::int32_t x, std::int32_t y) const;
  void store_plot_begin(std::int32_t x, std::int32_t y);   // "X Y mo" CR LF
  void store_plot_follow(std::int32_t x, std::int32_t y);  // "X Y li" CR LF
  // C, M, Y, K with 3 decimals (black taken out of the three inks), " cmyk".
  void store_color_cmyk(std::uint32_t colour);
  void stroke() { Ecrire("@\r\n"); }
  void fill() { Ecrire("f\r\n"); }
};
