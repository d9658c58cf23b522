#pragma once
// The display switches of the handle symbols and of the selection tool's
// marks, as the symbol menu of the palettes sets them. Each is stored in
// section "Zizire N°15" under the string-table key 620 + its rank, as 1
// (shown, the default) or 0.

#include <cstdint>  // int32_t

struct Tsymboles_des_poignees {
  bool origine = true;                    // 620 "symbole Origine"
  bool rectangle_rouge_et_blanc = true;   // 621
  bool poignee_agrandissement = true;     // 622
  bool poignee_parallele = true;          // 623
  bool point_depart = true;               // 624
  bool point_de_controle = true;          // 625
  bool centre = true;                     // 626
  bool pastille = true;                   // 627: the master switch of the dots and markers
  bool pastille_de_cotation = true;       // 628: the yellow dimension dot
  bool pastille_de_deplacement = true;    // 629: the move-line marker
  bool pastille_parallele = true;         // 630
  bool pastille_perpendiculaire = true;   // 631
  bool pastille_rotation = true;          // 632

  static constexpr std::int32_t kNombre = 13;
  static constexpr std::int32_t kPremiereCle = 620;
  // The switch of rank i (0 .. 12), in key order.
  bool& rang(std::int32_t i);
};

extern Tsymboles_des_poignees symboles_des_poignees;
