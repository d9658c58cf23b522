#pragma once
// Modal generators that place figures on the page or around the selection:
//   - `TPetaleDialog` ("_FIGURES", 10703): nine ready-made circular figures
//     centred on the last mouse point, sized to the visible drawing;
//   - `Tdial_repetition` ("DO_REPETITION", 9475): copies of the selected
//     path along an axis, widths and colours running along a gradient;
//   - `Td_dialogue_partition` ("D_AJUSTEMENT_DE_PARTITION_DE_MUSIQUE",
//     10704): music staves over the page, with random notes;
//   - `TPlacer_un_cd_rom_Dialog` ("DO_INSERT_CDROM", 9468): the printable
//     face of a CD where a printer's tray puts it;
//   - `TPlacer_un_bandeau` ("D_PLACER_UN_BANDEAU", 9542): a band along an
//     edge of the page;
//   - `TDial_taille_des_angles_droit` ("_ANGLEDROIT", 9684): the square mark
//     of every right-angled corner of the selected paths.
// Each preview is the elements added since the dialog opened; Annuler
// removes them, OK keeps them (the command records the undo step).
//
// Units: typed lengths in tenths of a millimetre unless stated; twips drawn.

#include <cstdint>  // int32_t
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog

class TCalque;
class TNumEdit_plus_moins;
class Tcombobox;
class tcol_plan;

// ---- figure insertion ------------------------------------------------------------------------

// Figure `bouton` (1000..1008) of radius R (twips) around (cx, cy) into
// `calque`; the number of elements added.
std::int32_t Appliquer_la_figure(TCalque* calque, std::int32_t bouton, double R, std::int32_t cx, std::int32_t cy);

class TPetaleDialog : public ThelpDialog {
 public:
  TPetaleDialog(TWinbase* owner, TCalque* plan);
  TCalque* plan = nullptr;
  void WMCOMMAND(TMessage& msg) override;
  // The help tip in a 20-pixel square at the bottom-right corner.
  void Placer_la_bulle_d_aide(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  // The figure of the button into `plan`, at the drawing window's last
  // mouse point, sized to its visible part.
  void Appliquer_la_figure(std::int32_t bouton);
};

// ---- repetition --------------------------------------------------------------------------------

struct Trec_repetition {
  bool horizontal = true;
  std::int32_t nombre_horizontal = 10, decalage_horizontal = 10;  // count 2..1000, tenths of a millimetre
  std::int32_t nombre_vertical = 10, decalage_vertical = 10;
  std::int32_t variation_de_depart = 1, variation_d_arriver = 1;  // stroke widths, tenths of a millimetre
  bool progression_arithmetique = false;
  std::int32_t coefficient = 100;
  bool decalage_incrementiel = false;
};

// The copies of the layer's last selected path into the layer; false when
// the temporary native file could not be written or read back (`erreur`
// says why). The copies' colours follow the main gradient.
bool Appliquer_la_repetition(TCalque* calque, const Trec_repetition& r, std::string& erreur);

class Tdial_repetition : public ThelpDialog {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  Tdial_repetition(TWinbase* owner, TCalque* calque);
  TNumEdit_plus_moins *edit_nombre_horizontal = nullptr, *edit_decalage_horizontal = nullptr;  // 1001, 1002
  TNumEdit_plus_moins *edit_nombre_vertical = nullptr, *edit_decalage_vertical = nullptr;      // 1004, 1005
  TNumEdit_plus_moins *int_variation_de_depart = nullptr, *int_variation_d_arriver = nullptr;  // 1008, 1009
  TNumEdit_plus_moins* int_coefficient = nullptr;                                              // 1011
  TCalque* le_calque = nullptr;
  std::int32_t count_before = 0;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  void Appliquer_le_calcul();
  void Retirer_les_elements_inserer();
 private:
  void Etats();
};

// ---- music staves ----------------------------------------------------------------------------

struct Trec_partition {
  // 0 "ne pas afficher les notes", 1 squares, 2 round, 3 stars, 4 random.
  std::int32_t notes = 0;
  bool hls = false, parite = false;
  std::int32_t distance = 18;  // between the lines, tenths of a millimetre
  std::int32_t alea = 4;       // 2..99
};
extern COLORREF couleur_partition, couleur_partition_deux;  // black

// The staves over a page of W × H twips into `calque`; the number added.
std::int32_t Ajouter_les_portees(TCalque* calque, const Trec_partition& r, std::int32_t W, std::int32_t H);

class Td_dialogue_partition : public ThelpDialog {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  Td_dialogue_partition(TWinbase* owner, TCalque* calque);
  TNumEdit_plus_moins* numerique_edition_des_mesures_de_la_porter = nullptr;                       // 1000
  TNumEdit_plus_moins* numerique_edition_des_position_selon_un_alea_de_distribution = nullptr;     // 1007
  TCalque* mon_calque = nullptr;
  std::int32_t count_before = 0;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ajouter_les_elements();
  void remove_the_element();
  void Valide_la_distribution_des_notes();
};

// ---- CD placement ------------------------------------------------------------------------------

// The models of a region (0 America, 1 Europe, 2 Pacific, 3 Japan).
std::int32_t Nombre_de_modeles_cd(std::int32_t region);
const char* Modele_cd(std::int32_t region, std::int32_t modele);
// The centre (tenths of a millimetre) of that model's tray; false outside the tables.
bool Centre_du_cd(std::int32_t region, std::int32_t modele, std::int32_t& x, std::int32_t& y);
// The two circles of the printable face around (x, y) tenths of a
// millimetre into `calque`, on a page turned or not.
void Placer_le_cd(TCalque* calque, std::int32_t x, std::int32_t y, bool paysage);

class TPlacer_un_cd_rom_Dialog : public ThelpDialog {
 public:
  TPlacer_un_cd_rom_Dialog(TWinbase* owner, tcol_plan* dessin, TCalque* calque);
  Tcombobox *fabricant = nullptr, *origine = nullptr, *modele = nullptr;  // 1003, 1000, 1001
  tcol_plan* dessin = nullptr;
  TCalque* calque = nullptr;
  std::int32_t centre_x = 0, centre_y = 0;  // tenths of a millimetre
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;
  void Ajouter_le_modele();
  void Afficher_la_position_du_cd();
};

// ---- page banner ------------------------------------------------------------------------------

struct Trec_bandeau {
  std::int32_t bord = 0;       // 0 top, 1 bottom, 2 left, 3 right
  std::int32_t dimension = 50; // thickness, millimetres
  std::int32_t origine = 0;    // offset from the edge, millimetres
  std::int32_t limite_un = 0, limite_deux = 0;  // millimetres
};
extern COLORREF couleur_du_bandeau;  // 0x5DA1BC

// The band over a page of W × H twips into `calque`; its rectangle
// (normalised: limits beyond the page never give a negative size).
TRect Placer_le_bandeau(TCalque* calque, const Trec_bandeau& r, std::int32_t W, std::int32_t H);

class Tcolor_bandeau_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TPlacer_un_bandeau : public ThelpDialog {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  TPlacer_un_bandeau(TWinbase* owner, TCalque* calque);
  TCalque* col_plan = nullptr;
  TNumEdit_plus_moins *dimension = nullptr, *origine = nullptr;                // 1004, 1006
  TNumEdit_plus_moins *Limite_gauche = nullptr, *Limite_droite = nullptr;      // 1007, 1008
  std::int32_t count_before = 0;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
 private:
  void Reconstruire();
  void Libelles();
};

// ---- right angles ------------------------------------------------------------------------------

struct Trec_angles_droits {
  std::int32_t taille = 0;  // 0 "5 mm", 1 "10 mm", 2 "Autre"
  std::int32_t taille_variable = 20;  // millimetres
  bool ajouter_a_la_selection = false, quatrieme_point = false, colorier = false;
};
extern Trec_angles_droits rec_angles_droits;
extern COLORREF couleur_angle_droit, couleur_angle_droit_fond;  // black, red

// The marks of every right-angled corner of the selected paths of
// `calque`; the number added.
std::int32_t Ajouter_des_angles_droits(TCalque* calque, const Trec_angles_droits& r);

class TDial_taille_des_angles_droit : public ThelpDialog {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  TDial_taille_des_angles_droit(TWinbase* owner, TCalque* calque);
  TNumEdit_plus_moins* int_taille_variable = nullptr;  // 1003
  TCalque* calque = nullptr;
  std::int32_t count_before = 0;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ajouter_des_angles_droits();
  void Remove_element_ajouter();
 private:
  void Etats();
};
