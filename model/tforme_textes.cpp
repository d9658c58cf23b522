#include "model/tforme_textes.h"

#include <algorithm>  // min
#include <cstring>    // memcpy

tforme_text::tforme_text(std::int32_t x, std::int32_t y) : tforme_color(x, y, x + 1, y + 1) {
  af.raf.x = x;
  af.raf.y = y;
}

tforme_ligne::tforme_ligne(std::int32_t x, std::int32_t y, std::int32_t /*n*/, const std::string& text,
                           const std::string& face, std::int32_t size_, bool bold_, bool italic_, bool underline,
                           bool strike, std::uint32_t colour)
    : tforme_color(x, y, x + 1, y + 1),
      position{x, y},
      ligne(text.size() > 1000 ? text.substr(0, 256) : text),
      fonte(face),
      size(size_),
      bold(bold_),
      italic(italic_),
      souslaligne(underline),
      stylebarrer(strike) {
  brush1.lbColor = colour;
  // The name keeps the first 32 bytes of the text, never half a character.
  std::size_t n = std::min<std::size_t>(ligne.size(), TAILLE_NOM_FORME - 1);
  if (n < ligne.size())
    while (n > 0 && (static_cast<unsigned char>(ligne[n]) & 0xC0) == 0x80) --n;
  std::memcpy(name, ligne.data(), n);
  name[n] = '\0';
}

tforme_little_texte::tforme_little_texte(std::int32_t x, std::int32_t y, std::int32_t /*unused*/,
                                         std::int32_t size_, const std::string& text)
    : tforme_color(x, y, x + 1, y + 1), size(size_), ligne(text), position{x, y} {}
