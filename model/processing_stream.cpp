/*
 * Turns twip coordinates into vertex lines: both writers convert through processing_points, then
 * Ecrire appends the bytes to the stream.
 */
#include "model/processing_stream.h"

#include "foundation/pascal_math.h"   // pas_round
#include "platform/vcl/encoding.h"    // utf8_to_cp1252

bool Processing_sous_forme_d_instructions = true;
bool Processing_tableau_de_vecteurs = false;

// The division keeps the fraction for pas_round: 30 gives 1.5, then 2; 50 gives 2.5, also 2.
std::int32_t processing_points(std::int32_t v) { return std::int32_t(pas_round(v / 20.0L)); }

void TProcessing_Stream::Ecrire(const std::string& text) {
  const std::string ansi = platform::vcl::utf8_to_cp1252(text);
  // The size is taken after conversion: an accented letter has two bytes in UTF-8 but one here.
  WriteBuffer(ansi.data(), std::int64_t(ansi.size()));
}

void TProcessing_Stream::Out_vertex(std::int32_t x, std::int32_t y) {
  const std::string X = std::to_string(processing_points(x)), Y = std::to_string(processing_points(y));
  if (boolean_with_coordonner_variable)
    Ecrire("vertex(x+" + X + ",y+" + Y + ");\r\n");
  else
    Ecrire("vertex(" + X + "," + Y + ");\r\n");
}

void TProcessing_Stream::Out_facette(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                     std::int32_t z) {
  // Repeating the first corner closes the outline.
  const std::int32_t pts[5][3] = {{x1, y1, 0}, {x1, y1, z}, {x2, y2, z}, {x2, y2, 0}, {x1, y1, 0}};
  for (const auto& p : pts)
    Ecrire("vertex(x+" + std::to_string(processing_points(p[0])) + ",y+" + std::to_string(processing_points(p[1])) +
           "," + std::to_string(processing_points(p[2])) + ");\r\n");
}
