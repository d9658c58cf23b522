#pragma once
// The dot screen as the native readers rebuild it: rows of coloured dots
// (`tarray_trame`) in a group, all drawn in one glyph kind. Its painting,
// variants and writers belong to the composite shapes; here a screen keeps
// its rows and the frame of its dots, so that a drawing holding one keeps
// it.

#include <cstdint>  // int32_t, uint32_t
#include <memory>   // unique_ptr

#include "model/wformes2.h"  // tforme_groupe

enum T_Kind_Of_Trame : std::uint8_t {
  KOT_carre = 0,
  KOT_cercle = 1,
  KOT_losange = 2,
  KOT_Etoile = 3,
  KOT_Etoile_variant = 4,
  KOT_Fondus = 5,
  KOT_Relier_hori = 6,
  KOT_relier_total = 7,
  KOT_relier_ligne_vertical = 8,
  KOT_rectangle = 9,
};

struct T_pos_and_color {
  TPoint pos{0, 0};
  std::uint32_t color = 0;
  std::int32_t rayon = 0;
};

// One row of a dot screen, of a size fixed at creation.
class tarray_trame : public node {
 public:
  // The row's storage is counted in 16 bits, 16 bytes a dot.
  static constexpr std::int32_t kPoints_max = 4095;
  // Throws std::length_error for a size outside 1 .. kPoints_max.
  explicit tarray_trame(std::int32_t nombre_);
  std::int32_t nombre = 0;
  std::int32_t current = 0;
  std::unique_ptr<T_pos_and_color[]> dot_array;
  // Writes the dot at `current`; a row already full takes no more.
  void add_a_dot(std::int32_t x, std::int32_t y, std::uint32_t colour, std::int32_t rayon);
  node* Clone() override;
};

class tforme_buffer : public tforme_groupe {
 public:
  tforme_buffer(std::int32_t nombrex_, std::int32_t nombrey_, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom, T_Kind_Of_Trame kind);
  bool filiaire = false;
  T_Kind_Of_Trame Kind_of_trame = KOT_carre;
  std::int32_t nombrex = 0;
  std::int32_t nombrey = 0;
  // The frame becomes the extent of the dots written (positions only).
  void calcul() override;
  void Compte_tout(std::int32_t& counter) override { counter += groupe->count(); }
  node* Clone() override;
};
