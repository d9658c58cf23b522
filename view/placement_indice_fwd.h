#pragma once
// What the drawing window's numbered-marker mode reads of the open marker
// dialog: the number of the next marker, the bubble and arrow sizes, the
// switches, the bubbles' font and the arrow's orientation, and the five
// colours its colour buttons set. The dialog keeps its controls in step
// with these values; the drawing window keeps the open one in
// `my_dialogue_placement_indice`, nil while it is closed.

#include <cstdint>  // int32_t, uint32_t
#include <string>

class TDial_Placement_indice {
 public:
  virtual ~TDial_Placement_indice() = default;
  // The next marker's number; the dialog shows each new value.
  std::int32_t numerotation = 1;
  virtual void Montrer_la_numerotation(std::int32_t n) { numerotation = n; }
  std::int32_t size_phong_edit = 100;  // bubble size, tenths of a millimetre
  std::int32_t size_arrow_edit = 0;    // arrow head, percent of the bubble; 0: the default
  bool check_positionnement_de_la_petite_bulle = false;
  bool check_remplissage_de_phong = false;
  bool check_avec_des_caracteres_batons = false;
  bool check_avec_une_ligne_indicative = false;
  // The font chosen in `liste_typographie_des_bulles`.
  std::string typographie_des_bulles = "Arial";
  // The arrow's direction, degrees 0 to 360 (`visualisation_de_l_orientation`).
  std::int32_t orientation = 0;
};

// The colours of the dialog's colour buttons (Windows RGB).
inline std::uint32_t couleur_de_la_bulle = 0x00FFFF;
inline std::uint32_t couleur_de_la_petite_bulle = 0x0080FF;
inline std::uint32_t couleur_du_texte_de_la_bulle = 0x000000;
inline std::uint32_t couleur_de_la_tete_de_fleche = 0x0000FF;
inline std::uint32_t couleur_de_la_ligne_indicative = 0x000000;
