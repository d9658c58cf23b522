#pragma once
// The effect records of the style record `tforme_color` and the small
// enumerations of its fields. They are plain values: the tool-default record
// `ppr` keeps one of each as the dialogs' transfer records, the style
// clipboard copies them whole, and a new element copies them from `ppr`.
// Every field starts at zero here; the style record and the tool defaults
// give the design's start values.
//
// Lengths are in twips unless a comment says tenths of a millimetre.
// LongBool fields are transfer-record booleans (true stored as -1, any
// non-zero value read as true); `bool` fields are one-byte element booleans.
//
// The stop lists inside `Trec_Ombre` and `Trec_Relief` are references: the
// style record that holds the record owns the list (it frees and copies it),
// a copy of the record taken elsewhere (tool default, clipboard) does not.

#include <cstdint>  // int32_t, uint32_t, uint8_t

#include "foundation/geometry_types.h"  // T2DPOINT
#include "platform/base/types.h"        // LongBool

class T_Col_point_couleur;
class TStringList;

// The gradient kinds (`Trec_degra.degrader`).
enum type_degrader : std::uint8_t {
  degra_nul = 0,
  degra_parallele = 1,
  degra_deux_point = 2,
  degra_circulaire = 3,
  degra_carre = 4,
  degra_circulaire_strobo = 5,
  degra_carre_strobo = 6,
};

// The stroke effects (`tforme_color.mode_tracer`).
enum TDM_Tracer : std::uint8_t {
  TDM_Ligne = 0,
  TDM_Collier,
  TDM_rubalise,
  TDM_Maillon,
  TDM_Empennage,
  TDM_Epaissir,
  TDM_Flecher,
  TDM_Flecher_rigide,
  TDM_ressort,
  TDM_chenille,
  TDM_Epine,
  TDM_losange,
  TDM_poil_de_chat,
  TDM_poil_de_plume,  // 13
};

// The extra line styles (`tforme_color.Normal_extra_style_ligne`).
enum TDLN_Normal_extra_style_ligne : std::uint8_t {
  TDLN_Normal = 0,
  TDLN_gribouille,
  TDLN_hazard,
  TDLN_prolongement,
  TDLN_Zig_Zag,
  TDLN_Circulaire,  // 5
};

// Which part of the current drawing attributes `get_dess_attributs` copies.
enum TQA_Quelle_attributs : std::int32_t {
  TQA_tout = 0,
  TQA_encre = 1,
  TQA_fond = 2,
  TQA_fin_degrader = 3,
  TQA_autre = 4,
  TQA_epaisseur = 5,
  TQA_ombre = 6,
  TQA_relief = 7,
};

// One computed hatch stroke, absolute twips.
struct tbipoint {
  T2DPOINT a;
  T2DPOINT b;
};

// Gradient fill.
struct Trec_degra {
  type_degrader degrader = degra_nul;
  std::int32_t pas = 0;           // step, twips
  std::int32_t pas_variable = 0;
  std::int32_t angle = 0;         // degrees
  std::int32_t centrex = 0;       // percent of the width
  std::int32_t centrey = 0;       // percent of the height
  bool check_hls = false;         // blend in HLS
  bool check_exp = false;         // squared blend
  std::int32_t x1 = 0, y1 = 0;    // the two points of a two-point gradient
  std::int32_t x2 = 0, y2 = 0;
  bool bool_sur_les_chemins = false;   // along the paths
  bool bool_doubler_la_trame = false;  // doubled pattern
};

// Hatching: two families of strokes.
struct Trec_hachure {
  LongBool activer_uno = 0;
  LongBool activer_dos = 0;
  std::int32_t espacement = 0;
  LongBool bool_tiretet = 0;  // dashed
  std::int32_t num_angle_uno = 0;
  std::int32_t num_angle_dos = 0;
  std::int32_t num_width_une = 0;
  std::int32_t num_width_dos = 0;
  std::int32_t angle_uno = 0;  // degrees
  std::int32_t angle_dos = 0;
  std::uint32_t color_hach_uno = 0;
  std::uint32_t color_hach_dos = 0;
};

// Shadow.
struct Trec_Ombre {
  LongBool activer = 0;
  LongBool sinus = 0;
  std::int32_t longeur = 0;
  std::int32_t decalage = 0;
  std::int32_t epaisseur_ombre = 0;
  std::int32_t nbetape = 0;
  LongBool Check_color_multiple = 0;
  LongBool Check_HLS = 0;
  LongBool Check_Exp = 0;
  LongBool Check_transparence = 0;
  std::int32_t Valeur_Transparence = 0;
  LongBool Check_Variable = 0;
  std::int32_t angle = 0;
  std::uint32_t color_devant = 0;
  std::uint32_t color_fond = 0;
  T_Col_point_couleur* col_ombre = nullptr;  // see the header note on ownership
};

// Mirror.
struct TRec_mirroir {
  LongBool activer = 0;
  std::int32_t mirroir_decalage = 0;
  std::int32_t mirroir_transparence = 0;
  LongBool bool_couleur_unis = 0;
  LongBool bool_couleur_graduelle = 0;
};

// Relief.
struct Trec_Relief {
  LongBool activer = 0;
  std::int32_t angle = 0;
  std::int32_t longeur = 0;  // tenths of a mm in the tool default, twips in an element
  std::int32_t lumiere = 0;
  std::int32_t minimum = 0;
  LongBool check_transparence_du_chemin = 0;
  LongBool check_ligne_de_fuite = 0;
  std::int32_t width_ligne_de_fuite = 0;
  LongBool check_multiple_color_relief = 0;
  LongBool Check_relief_HLS = 0;
  LongBool Check_relief_Exp = 0;
  LongBool check_Smoothing = 0;
  LongBool Check_transition_du_chemin = 0;
  LongBool relief_ondulatoire = 0;
  LongBool relief_symetrique = 0;
  LongBool relief_Ray_sinusoidal = 0;
  std::int32_t edit_nombre_boucle = 0;
  LongBool relief_Roue_de_paon = 0;
  LongBool relief_Roue_de_paon_bordure = 0;
  LongBool relief_Roue_de_paon_relier = 0;
  LongBool radio_exclure_l_ecran_principal = 0;
  LongBool relief_simple_profondeur = 0;
  std::uint32_t color = 0;
  std::uint32_t color_ligne_de_fuite = 0;
  LongBool check_qui_sestompe = 0;
  std::int32_t decalage_lumiere = 0;
  T_Col_point_couleur* col_relief = nullptr;  // see the header note on ownership
};

// Light.
struct TRec_lumiere {
  LongBool activer = 0;
  LongBool binaire = 0;
  LongBool paralelle = 0;
  LongBool oblique = 0;
  std::int32_t longeur = 0;
  LongBool rectangulaire = 0;
  LongBool circulaire = 0;
  std::int32_t angle = 0;
  std::uint32_t Color = 0;
};

// Stroke gradient.
struct Trec_gradian {
  LongBool activer = 0;
  LongBool gradian_avec_finesse = 0;
  LongBool gradian_tls = 0;
  LongBool gradian_exp = 0;
};

// Outline border.
struct TRec_outline {
  LongBool activer = 0;
  std::int32_t border_outline_size = 0;
  LongBool border_outline_with_hls_color = 0;
  LongBool border_outline_repartition_hls = 0;
  LongBool border_outline_show_the_way_as_a_light = 0;
  LongBool border_outline_lighty = 0;
  LongBool outline_border_relier = 0;
  LongBool border_outline_progress_outside = 0;
  std::int32_t border_outline_sinusoidale = 0;
};

// Rays.
struct TRec_Rayon {
  LongBool activer = 0;
  std::int32_t rayon_direction = 0;  // degrees
  std::int32_t rayon_longeur = 0;
  std::int32_t rayon_nombre_d_element = 0;
  bool rayon_check_couleurs_transitions = false;
  bool rayon_check_par_segment = false;
  bool rayon_check_hls = false;
  bool rayon_check_exp = false;
};

// Vanishing-point projection.
struct Trec_point_de_fuite {
  LongBool activer = 0;
  std::int32_t vers_point_de_fuite = 0;  // direction, degrees
  std::int32_t distance_du_centre_au_point_de_fuite = 0;
  bool enable_tronc_de_cone = false;
  bool enable_tronc_de_cone_relier = false;
  bool enable_effet_teepee = false;
  std::int32_t distance_de_projection_de_l_arrondit = 0;
  LongBool methode_arc_en_ciel = 0;
  LongBool methode_gradians_gris = 0;
  LongBool methode_faire_varier_l_intensite_au_millieu = 0;
  LongBool methode_faire_varier_l_intensite_au_millieu_plus_clair = 0;
  bool methode_inverse_le_border = false;
  bool bool_close_fermeture_polygone = false;
};

// Pen motifs. The string list belongs to the tool default; element copies
// share it, and a bar's record points at the bar's own list. Values go into
// the tool default through Prendre_le_motif_des_plumes, which keeps its list.
struct TRec_tansfert_Motif_plume {
  TStringList* list_plume = nullptr;  // not owned
  std::int32_t selection_plume = 0;
  std::int32_t Size_Ligne = 0;
  std::int32_t Size_1 = 0;  // tenths of a mm in the tool default, twips in an element
  std::int32_t Transparent_1 = 0;
  std::int32_t Size_2 = 0;
  std::int32_t Transparent_2 = 0;
  std::int32_t Size_3 = 0;
  std::int32_t Transparent_3 = 0;
  std::int32_t Size_4 = 0;
  std::int32_t Transparent_4 = 0;
  bool activer = false;
  std::uint32_t Color_Motifs_des_plumes[4] = {0, 0, 0, 0};
};
