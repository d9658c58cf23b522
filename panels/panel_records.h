#pragma once
// The list item of one text the element list drew, with the rectangle it
// covers, so that the panel finds later which text lies under the pointer.
// (The typeface item `T_Typo_true_Type` is the text windows', model/wcarac.h.)

#include <cstdint>  // int32_t

#include "model/trectangle.h"     // Trectangle

// The name holds at most 1027 characters and their terminating zero; a
// longer text is cut on a character boundary.
inline constexpr std::int32_t kTailleNomPanneau = 1028;

class Ttextout_coord_str : public Trectangle {
 public:
  // The rectangle in the panel's client pixels: (left, top) where the text
  // was drawn, (right, bottom) = left + text width, top + text height.
  Ttextout_coord_str(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                     const char* texte);
  char name[kTailleNomPanneau] = {};
};

// Copies `source` into `dest` (`taille` bytes with the terminating zero),
// cut on a UTF-8 character boundary when too long.
void Copier_un_nom_borne(char* dest, std::int32_t taille, const char* source);
