// A text line turned into the outlines of its glyphs, through the glyph
// converter the dialogs install.
#include "model/tforme_textes.h"

bool (*convertir_en_glyphes)(const std::string& texte, const std::string& face, std::int32_t size, std::int32_t x,
                             std::int32_t y) = nullptr;

bool tforme_ligne::Extraire_le_glyphe() {
  if (convertir_en_glyphes == nullptr) return false;
  return convertir_en_glyphes(ligne, fonte, size * 2, position.x, position.y);
}
