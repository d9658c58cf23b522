#pragma once
// The tool-default record `ppr`: what the drawing tools and their option
// dialogs remember between uses (the current drawing attributes `Rec_dess`
// and the parameter records that the dialogs use as transfer records), the
// interface colours and the few settings of the style unit.
//
// Sections:
//   1. sub-records of `ppr`, fields in the dialogs' declared order
//   2. `Rec_Record` and `ppr`
//   3. the unit's other globals and interface colours
//   4. initialisers, start and end of the unit, helpers
//
// Booleans of these transfer records are LongBool (true is -1) unless a
// field says `bool`; widths are in tenths of a millimetre unless noted;
// colours are Windows RGB values (0x00BBGGRR). A text of N characters is a
// zero-terminated char array of N + 1 bytes. Every record default-constructs
// to all zero; `init_ppr` gives the start values.

#include <cstdint>  // int32_t, uint32_t

#include "model/tforme_color_records.h"  // Trec_hachure, Trec_Ombre, TRec_mirroir, Trec_Relief, ...
#include "platform/base/types.h"         // LongBool, HWND
#include "platform/gdi/gdi.h"            // LOGFONTA
#include "platform/vcl/forward.h"        // TStringList
#include "foundation/trec_pref.h"             // TScrollBarData

class TDPoint;
class Tlist_fonte;

// ---- 1. sub-records -------------------------------------------------------------------

// The transfer slot of a scroll bar: range and position.
using ScrollBarTransferRec = TScrollBarData;

// The current drawing attributes that new elements receive.
struct Trec_dess {
  std::int32_t epaisseur = 0;
  LongBool check_progressive = 0;
  std::int32_t epaisseur_went = 0;
  LongBool check_bordure = 0;
  std::int32_t epaisseur_bordure = 0;
  std::int32_t nb_etape = 0;
  std::int32_t fermer = 0;
  std::int32_t remplit = 0;
  LongBool rb_copy = 0;
  LongBool rb_and = 0;
  LongBool rb_or = 0;
  LongBool rb_xor = 0;
  LongBool rb_alternate = 0;
  LongBool rb_winding = 0;
  LongBool rb_transparent = 0;
  LongBool rb_opaque = 0;
  std::int32_t rb_masque = 0;
  std::int32_t edit_transparence = 0;  // 0 transparent .. 255 opaque
  LongBool check_deuxieme_passage = 0;
  std::int32_t epaisseur_seconde = 0;
  LongBool check_extremiter_circulaire = 0;
  std::int32_t valeur_numerique_du_dessin_du_rayon = 0;
  LongBool check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel = 0;
  LongBool with_regular_circle_on_the_rozo = 0;
  std::int32_t with_circle_who_as_diameter_of = 0;
  LongBool Dans_ce_cas_afficher_une_division_concentrique = 0;
  LongBool afficher_une_ligne_avec_une_apparence_flou = 0;
  std::int32_t Number_of_division_concentrique = 0;
  std::uint32_t couleur_numerique_du_dessin_des_cercles = 0;
};

// Scale of a dimension text.
struct trec_echelle {
  std::int32_t numerateur = 0;
  std::int32_t denominateur = 0;
  std::int32_t nb_entier = 0;
  std::int32_t nb_decimal_tronquer = 0;
  std::int32_t nb_decimal_visible = 0;
  char unite[11] = {};
  LOGFONTA logfont = {};
};

// Tolerance of a dimension text.
struct trec_tolerance {
  LongBool check_plus = 0;
  LongBool check_moins = 0;
  LongBool check_encadrer = 0;
  LongBool check_colorier_le_cadre = 0;
  char plus[12] = {};
  char moins[14] = {};
};

// The dimension settings of a dimension element.
struct T_forme_cotation {
  std::int32_t debut = 0;
  std::int32_t fin = 0;
  LongBool bool_check_inverse = 0;
  LongBool bool_check_ferme = 0;
  LongBool bool_check_colore = 0;
  LongBool bool_check_multiligne = 0;
  LongBool bool_check_incurver = 0;
  LongBool bool_check_Taquet = 0;
  LongBool bool_check_cote = 0;
  LongBool bool_check_opaque = 0;
  LongBool bool_check_avec_des_coins = 0;
  LongBool bool_check_afficher_la_position = 0;
  LongBool bool_utiliser_les_caractere_baton = 0;
  LongBool bool_selon_lecran = 0;
  LongBool check_symbole_dessous = 0;
  LongBool check_cet_element_de_reference = 0;
  std::int32_t cota_taille = 0;
  std::int32_t cota_angle = 0;
  std::int32_t cota_taquet_superieur = 0;
  std::int32_t cota_taquet_inferieur = 0;
  std::int32_t cota_taquet_sup_double = 0;
  std::int32_t cota_taquet_inf_double = 0;
  std::int32_t cota_cote_position = 0;
  std::int32_t cota_numeric_reference = 0;
  trec_echelle rec_echelle;
  trec_tolerance rec_tolerance;
  std::uint32_t une_couleur_bien_choisie = 0;
  std::uint32_t la_couleur_texte_cotation = 0;
  std::uint32_t la_couleur_de_fond = 0;
  bool boolean_tangente_activer = false;
  std::int32_t integer_tangente_diametre = 0;
  LongBool boolean_tangente_tiretet = 0;
  LongBool boolean_tangente_rondes = 0;
  LongBool boolean_tangente_demi_distance = 0;
  LongBool tangente_aleatoire = 0;
  std::uint32_t couleur_de_la_tangente = 0;
  float angle_un_des_taquets = 0;
  float angle_dos_des_taquets = 0;
};

// Text tool.
struct Trec_text {
  std::int32_t taille = 0;
  std::int32_t italique = 0;
  std::int32_t largeur = 0;
  std::int32_t approche = 0;
  std::int32_t filet = 0;
  LongBool sousligner = 0;
  LongBool barrer = 0;
  LongBool encadrer = 0;
  LongBool descendant = 0;
  LongBool fond_du_cadre = 0;
  LongBool Check_10eme_de_millimetre = 0;
  LongBool Check_arrondi_des_rectarond = 0;
  LongBool Check_ellipse = 0;
  LongBool le_bizeau_des_textes = 0;
  LongBool Transition_vertical_aleatoire = 0;
  std::int32_t int_value_de_debordement = 0;
  std::int32_t int_value_de_transparence = 0;
  Tlist_fonte* list_fonte = nullptr;  // not owned
  std::int32_t selection_fonte = 0;
  std::int32_t Couleur_du_cadre = 0;
};

// Gradient dialog.
struct Trec_degrader {
  LongBool rb_parallele = 0;
  LongBool rb_circulaire = 0;
  LongBool rb_carre = 0;
  LongBool rb_deux_point = 0;
  LongBool rb_aucun = 0;
  LongBool cb_strobo = 0;
  std::int32_t pas = 0;
  std::int32_t angle = 0;
  std::int32_t centrex = 0;
  std::int32_t centrey = 0;
  LongBool with_hls = 0;
  LongBool with_exp = 0;
  LongBool bool_path = 0;
  char void_static[105] = {};
};

// Dimension tool: line ends at the start (deb_) and the end (fin_).
struct Trec_Cotation {
  std::int32_t cotation_taille = 0;
  LongBool deb_fleche = 0;
  LongBool deb_cercle = 0;
  LongBool deb_triangle = 0;
  LongBool deb_losange = 0;
  LongBool deb_carre = 0;
  LongBool deb_plume = 0;
  LongBool deb_femelle = 0;
  LongBool deb_male = 0;
  LongBool deb_terre = 0;
  LongBool deb_rateau = 0;
  LongBool deb_special = 0;
  LongBool deb_sans_cotation = 0;
  LongBool deb_reglette = 0;
  LongBool deb_barre = 0;
  LongBool fin_fleche = 0;
  LongBool fin_cercle = 0;
  LongBool fin_triangle = 0;
  LongBool fin_losange = 0;
  LongBool fin_carre = 0;
  LongBool fin_plume = 0;
  LongBool fin_femelle = 0;
  LongBool fin_male = 0;
  LongBool fin_terre = 0;
  LongBool fin_rateau = 0;
  LongBool fin_sans_cotation = 0;
  LongBool fin_special = 0;
  LongBool fin_barre = 0;
  LongBool check_inverse = 0;
  LongBool check_ferme = 0;
  LongBool check_colore = 0;
  LongBool check_multiligne = 0;
  LongBool check_incurver = 0;
  LongBool check_taquet = 0;
  LongBool check_cote = 0;
  LongBool check_opaque = 0;
  LongBool check_avec_des_coins = 0;
  LongBool check_afficher_la_position = 0;
  LongBool check_caracteres_baton = 0;
  LongBool bool_selon_lecran = 0;
  LongBool check_symbole_dessous = 0;
  LongBool check_cet_element_de_reference = 0;
  std::int32_t cotation_angle = 0;
  std::int32_t cotation_taquet_sup = 0;
  std::int32_t cotation_taquet_inf = 0;
  std::int32_t cotation_cote_position = 0;
  std::int32_t cota_hauteur_de_la_typographie = 0;
  std::int32_t cotation_numeric_reference = 0;
  LongBool tangente_boolean_activer = 0;
  std::int32_t tangente_integer_diametre = 0;
  LongBool tangente_boolean_tiretet = 0;
  LongBool tangente_rondes = 0;
  LongBool tangente_demi_distance = 0;
  LongBool tangente_aleatoire = 0;
  trec_echelle rec_echelle;
  trec_tolerance rec_tolerance;
};

// Gradient between shapes.
struct trec_degra_forme {
  LongBool Radio_RVB = 0;
  LongBool Radio_HLS = 0;
  LongBool Radio_CMYK = 0;
  LongBool radio_VSV = 0;
  LongBool radio_BMV = 0;
  ScrollBarTransferRec scroll_nb;
};

// Interpolation between shapes.
struct trec_inter_forme {
  std::int32_t int_premiere_epaisseur = 0;
  std::int32_t int_seconde_epaisseur = 0;
  std::int32_t int_premiere_transparence = 0;
  std::int32_t int_seconde_transparence = 0;
  LongBool Check_HLS = 0;
  LongBool Check_Exp = 0;
  LongBool Check_sinusoidale = 0;
  LongBool Check_coquillage = 0;
  LongBool Check_effet_laser = 0;
  LongBool Check_effet_ying_yang = 0;
  ScrollBarTransferRec scroll_nb;
};

// Grid and magnetism. Steps in the active unit.
struct Trec_grid {
  LongBool grille_visible = 0;
  LongBool actif = 0;
  LongBool isometric = 0;
  LongBool grille_dessus = 0;
  LongBool grille_en_plus = 0;
  LongBool grille_en_carreaux = 0;
  std::int32_t af_pasx = 0;
  std::int32_t af_pasy = 0;
  std::int32_t af_pasz = 0;
  std::int32_t mg_pasx = 0;
  std::int32_t mg_pasy = 0;
  std::int32_t mg_pasz = 0;
  std::int32_t repetition = 0;
  std::int32_t amplitude = 0;
  std::int32_t i_lumiere = 0;
  std::int32_t i_saturation = 0;
  TStringList* list_des_unites = nullptr;  // owned by this unit (init_grid_unit)
  std::int32_t index_unite_active = 0;
  LongBool check_un_sur_deux = 0;
  LongBool check_Couleur_HLS = 0;
  LongBool check_sinusoide = 0;
  LongBool check_smooth = 0;
  std::int32_t Couleur_de_la_grille = 0;
  std::int32_t Couleur_de_la_grille_seconde = 0;
  std::int32_t Couleur_plus = 0;
  LongBool quadrillage_fin = 0;
};
// The grid settings' alternative border: the pagination frame drawn round
// the page ("Afficher le cadre de la Pagination"). Off at start.
extern bool cadre_de_la_pagination;


// Sine wave.
struct trec_sinus {
  ScrollBarTransferRec scroll_h;
  ScrollBarTransferRec scroll_v;
  LongBool check_pisur2 = 0;
  LongBool invert_x_y = 0;
  LongBool check_absolue = 0;
  LongBool Check_passage_a_zero = 0;
};

// Join shapes side by side.
struct TRec_Accoler {
  LongBool Tab_alig[9] = {};
  LongBool Rotation = 0;
  LongBool Conserve_dist = 0;
  LongBool Con_Dist_Verticale = 0;
  LongBool Con_Dist_Horizontale = 0;
  LongBool Gauche = 0;
  LongBool Centre = 0;
  LongBool Droite = 0;
};

// Sphere effects.
struct Trec_sphere {
  LongBool Spherique = 0;
  LongBool Trou_noir = 0;
  LongBool Dupliciter = 0;
  LongBool Insertion = 0;
  LongBool Deformation = 0;
  LongBool Augmenter = 0;
  LongBool Masquer = 0;
  LongBool multilication = 0;
  LongBool agrandissement = 0;
  LongBool Blobisation = 0;
  LongBool antialiasing = 0;
  LongBool projection_circulaire_vertical = 0;
  LongBool projection_circulaire_horizontal = 0;
};

// Circle tool.
struct Trec_Cercle {
  LongBool quart = 0;
  LongBool circle = 0;
  LongBool ovale = 0;
  LongBool diametre = 0;
  LongBool demi_cercle = 0;
  LongBool ellipse = 0;
  LongBool disque = 0;
  LongBool anneau_simple = 0;
  LongBool anneau = 0;
  LongBool etoile = 0;
  LongBool spirale = 0;
  LongBool nucleaire = 0;
  LongBool demi_sphere = 0;
  LongBool option_lune = 0;
  LongBool option_cercle_arbo = 0;
  LongBool option_cercle_comme_un_trou_noir = 0;
  LongBool option_cercle_comme_un_rayon = 0;
  LongBool option_flood_fill = 0;
  std::int32_t nb_circonvolution = 0;
  std::int32_t nb_branche = 0;
  std::int32_t nb_division = 0;
  ScrollBarTransferRec DM_scroll_hori;
  ScrollBarTransferRec DM_scroll_verti;
  ScrollBarTransferRec DM_scroll_phong;
  LongBool avec_axe = 0;
  LongBool avec_ortf = 0;
  LongBool avec_ortf_spline = 0;
  LongBool concentrique = 0;
  LongBool origine_nord = 0;
  LongBool origine_est = 0;
  LongBool origine_sud = 0;
  LongBool origine_Ouest = 0;
  LongBool spiral_monochrome = 0;
  LongBool bool_Check_ellipse_dor = 0;
  LongBool bool_Check_cercle_tracer = 0;
};

// How the oval tool traces a disc with chords ("Tracer" of the circle
// options): the dialog "Paramètrage du tracer du disque" edits it, the tool
// reads it. One colour mode is on.
struct Trec_tracer_un_disque {
  std::int32_t espace = 10;         // between two chords, tenths of a millimetre (1..9999)
  LongBool progression_angulaire = -1;  // rainbow by the chord's angle
  LongBool progression_rvb = 0;         // the two colours mixed in RGB
  LongBool progression_hls = 0;         // the two colours mixed in HLS
};
extern Trec_tracer_un_disque rec_tracer_un_disque;
// The start and end colours of the RGB and HLS progressions (0x00BBGGRR).
extern std::uint32_t couleur_de_depart_du_disque;
extern std::uint32_t couleur_d_arrivee_du_disque;

// Quarter and half circles.
struct Trec_quart_et_demi_cercle {
  LongBool quart_cercle = 0;
  LongBool quart_cercle_inverser = 0;
  LongBool demi_cercle = 0;
  LongBool demi_cercle_inverser = 0;
};

// Rectangle tool.
struct Trec_rectangle {
  LongBool rect = 0;
  LongBool losange = 0;
  LongBool boite_pointue = 0;
  LongBool rect_avec_biseau = 0;
  LongBool inimitable = 0;
  LongBool cadre_marin = 0;
  LongBool goute_d_eau = 0;
  LongBool bomber_vertical = 0;
  LongBool bomber_horizontal = 0;
  LongBool relier_vertical = 0;
  LongBool relier_horizontal = 0;
  LongBool piston_vertical = 0;
  LongBool piston_horizontal = 0;
  LongBool palier_vertical = 0;
  LongBool palier_horizontal = 0;
  LongBool gdo_arc_en_ciel = 0;
  LongBool gdo_ascendant_descant = 0;
  LongBool check_interpolation = 0;
  LongBool check_inclusif = 0;
  std::int32_t num_delta_x = 0;
  std::int32_t num_delta_y = 0;
  LongBool bool_avec_trois_filet = 0;
  LongBool bool_rectangle_d_or = 0;
  LongBool bool_rectangle_racine_carre = 0;
  LongBool triangle_isocelle = 0;
  LongBool triangle_isocelle_orienter = 0;
  LongBool triangle_equilateral = 0;
};

// Rounded rectangle tool: the corner radius in percent.
struct Trec_rectarond {
  LongBool pourcent_10 = 0;
  LongBool pourcent_20 = 0;
  LongBool pourcent_30 = 0;
  LongBool pourcent_40 = 0;
  LongBool pourcent_50 = 0;
  LongBool pourcent_60 = 0;
  LongBool pourcent_70 = 0;
  LongBool pourcent_80 = 0;
  LongBool pourcent_90 = 0;
  LongBool pourcent_100 = 0;
  LongBool quatre_coins_arrondis = 0;
  LongBool deux_coins_arrondis_nord_est_et_au_sud_ouest = 0;
  LongBool deux_coins_arrondis_nord_ouest_et_au_sud_est = 0;
  LongBool quatre_bizeau_dans_les_coins = 0;
  LongBool gradian_des_bords = 0;
  LongBool estompage_des_bords = 0;
};

// Star tool.
struct TRec_Star {
  std::int32_t nb_branche = 0;
  std::int32_t cercle_int = 0;   // inner circle, percent
  std::int32_t angle_depart = 0; // degrees
  LongBool etoile = 0;
  LongBool polygone = 0;
  LongBool rayon = 0;
  LongBool spline = 0;
  LongBool quartier = 0;
  LongBool symbole_Plus = 0;
  LongBool Petale = 0;
  LongBool roue = 0;
  LongBool bezier = 0;
  LongBool orange = 0;
  LongBool dixieme = 0;
  LongBool pentagone = 0;
  LongBool hexagone = 0;
  LongBool heptagone = 0;
  LongBool octogone = 0;
  LongBool enneagone = 0;
  LongBool decagone = 0;
  LongBool etoile_de_david = 0;
};

// Enlarge, move or position.
struct Trec_Agrandir {
  LongBool check_proportion = 0;
  LongBool check_homothesie = 0;
  std::int32_t ax = 0;  // percent
  std::int32_t ay = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  std::int32_t dim = 0;
  std::int32_t position_x = 0;
  std::int32_t position_y = 0;
  LongBool radio_agrandir = 0;
  LongBool radio_deplacer = 0;
  LongBool radio_positionner = 0;
  LongBool radio_la_selection = 0;
  LongBool radio_le_calque_actif = 0;
  LongBool radio_tous_les_calques = 0;
  LongBool check_garder_le_meme_centre = 0;
};

// Select by attributes.
struct Trec_Select_sur {
  LongBool bool_check_ajouter = 0;
  LongBool bool_check_encre = 0;
  LongBool bool_check_fond = 0;
  LongBool bool_check_epaisseur = 0;
  LongBool bool_check_quelque_soit_figure = 0;
  LongBool bool_check_un_point = 0;
  LongBool bool_check_une_ligne = 0;
  LongBool bool_check_un_cercle = 0;
  LongBool bool_check_un_disque = 0;
  LongBool bool_check_un_rectangle = 0;
  LongBool bool_check_un_round_rect = 0;
  LongBool bool_check_une_ellipse = 0;
  LongBool bool_check_dessin_ouvert = 0;
  LongBool bool_check_dessin_fermer = 0;
  LongBool bool_check_digitales_kind = 0;
  LongBool bool_check_cotation = 0;
  LongBool bool_check_annotation = 0;
  LongBool bool_radio_tts_objet = 0;
  LongBool bool_radio_dessin = 0;
  LongBool bool_radio_texte = 0;
  LongBool bool_radio_groupe = 0;
  LongBool bool_radio_symetrie = 0;
  LongBool bool_radio_bitmap = 0;
  LongBool bool_radio_Interpolations = 0;
  std::int32_t epaisseur = 0;
  std::uint32_t couleur_encre = 0;
  std::uint32_t couleur_Fond = 0;
};

// Line preferences: the rulers' width and the four line-style combos.
struct Trec_pref_ligne {
  std::int32_t largeur_dela_regle = 0;
  TStringList* combo_style_un = nullptr;  // not owned
  std::int32_t combo_selection_un = 0;
  TStringList* combo_style_deux = nullptr;
  std::int32_t combo_selection_deux = 0;
  TStringList* combo_style_trois = nullptr;
  std::int32_t combo_selection_trois = 0;
  TStringList* combo_style_quatre = nullptr;
  std::int32_t combo_selection_quatre = 0;
  std::int32_t epaisseur[4] = {};
  std::int32_t couleur[4] = {};
  std::int32_t reglette[4] = {};
  std::int32_t guidecolor[5] = {};
};

// Squared paper.
struct Trec_Quadrillage {
  std::int32_t epaisseur = 0;
  std::int32_t NB_Carreaux_horizon = 0;
  std::int32_t NB_Carreaux_Vertical = 0;
  double Taille_Carreau_horizon = 0;
  double Taille_Carreau_vertical = 0;
  double Espace_Carreau_horizon = 0;
  double Espace_Carreau_vertical = 0;
  LongBool radio_Pas_de_bordure = 0;
  LongBool radio_Bordure_simple = 0;
  LongBool radio_Bordure_epaisse = 0;
  LongBool check_alterne = 0;
  std::int32_t Couleur_bordure = 0;
  std::int32_t Couleur_ligne = 0;
  std::int32_t Couleur_fond = 0;
  std::int32_t Couleur_alterner = 0;
};

// Stroke-gradient dialog.
struct Trec_gradian_dialog {
  LongBool activer = 0;
  std::int32_t epaisseur = 0;
  LongBool gradian_avec_finesse = 0;
  LongBool gradian_tls = 0;
  LongBool gradian_exp = 0;
  LongBool Check_deuxieme_passage = 0;
  std::int32_t Num_deuxieme_Epaisseur = 0;
};

// 3D rotation.
struct Trec_rotation {
  LongBool sur_z = 0;
  LongBool sur_x = 0;
  LongBool sur_y = 0;
  LongBool Radio_pas_Un = 0;
  LongBool pas_5 = 0;
  LongBool pas_10 = 0;
  LongBool pas_15 = 0;
  std::int32_t perspective = 0;
};

// Lines with symbols, connectors, stairs and placement.
struct Trec_Ligne_Symbole {
  LongBool bool_ligne_et_gradian = 0;
  LongBool bool_ligne_et_lineaire = 0;
  LongBool bool_ligne_et_symbole = 0;
  LongBool enable_symbole = 0;
  LongBool circulaire = 0;
  LongBool rectangulaire = 0;
  LongBool boite_a_fleche = 0;
  LongBool rect_arrondi = 0;
  std::int32_t taille_symbole = 0;
  LongBool bool_connecteur = 0;
  LongBool bool_horizontal = 0;
  LongBool bool_vertical = 0;
  LongBool radio_normal = 0;
  LongBool radio_oblique = 0;
  LongBool radio_avec_spline = 0;
  LongBool bool_avec_des_escalier = 0;
  std::int32_t nb_marche = 0;
  LongBool check_afficher_logometre = 0;
  LongBool bool_placement = 0;
  std::int32_t place_edit_longeur = 0;
  LongBool check_guide = 0;
  LongBool check_guide_perpendiculaire = 0;
  LongBool Radio_ligne_rectangle = 0;
  std::int32_t edit_taille_du_rectangle = 0;
  LongBool check_Ligne_de_construction = 0;
  std::int32_t place_angle = 0;
  LongBool radio_croix = 0;
  LongBool radio_drapeau = 0;
  LongBool radio_viseur = 0;
  LongBool radio_deux_diagonales = 0;
  LongBool radio_losange = 0;
  LongBool radio_carreau = 0;
};

// Show an angle.
struct TRec_indiquer_angle {
  LongBool bool_degres = 0;
  LongBool bool_grades = 0;
  LongBool bool_radian = 0;
  std::int32_t distance_angle = 0;
  std::int32_t angle_fleche = 0;
  Tlist_fonte* list_fonte = nullptr;  // not owned
  std::int32_t selection_fonte = 0;
  TStringList* list_taille = nullptr; // not owned
  std::int32_t selection_taille = 0;
  LOGFONTA logfont = {};
};

// Target figure.
struct T_Param_nombre_cible {
  std::int32_t nb_circle = 0;
  LongBool bool_concentrique = 0;
  LongBool bool_sectoriser = 0;
  LongBool bool_arc = 0;
  std::int32_t nb_secteurs = 0;
  LongBool check_relief = 0;
  LongBool check_suppr_degment = 0;
};

// Spiral figure.
struct T_Param_Spirale {
  std::int32_t nb_circonvolution = 0;
  LongBool check_Segment_colorer = 0;
  LongBool check_Segment_rectangle = 0;
  LongBool check_Couleur_bordure_inverse = 0;
  LongBool check_couleur_du_profil = 0;
};

// Staircase figure.
struct T_rec_escalier {
  ScrollBarTransferRec Nombre_marche;
  char nb_marche[12] = {};
  char angle_marche[14] = {};
  LongBool bool_de_simple_segment = 0;
  LongBool bool_un_secteur_marche = 0;
  LongBool bool_des_secteur_arrondis = 0;
  LongBool bool_cercle_construction = 0;
  LongBool bool_egal_contour_remplissage = 0;
  LongBool bool_variation_remplissage_marche = 0;
  LongBool bool_escalier_a_bord_droit = 0;
  LongBool bool_supprimer_ligne_construction = 0;
};

// Move by a distance (twips).
struct T_rec_Deplacer {
  LongBool radio_seulement_la_selection = 0;
  LongBool radio_sur_le_calque_actif = 0;
  LongBool radio_sur_tous_les_calques = 0;
  std::int32_t deltax = 0;
  std::int32_t deltay = 0;
};

// Comet figure.
struct Trec_Comete {
  LongBool radio_cercle = 0;
  LongBool radio_Triangle = 0;
  LongBool radio_Losange = 0;
  LongBool radio_Carre = 0;
  LongBool radio_multiple = 0;
  LongBool check_angle_libre = 0;
  LongBool check_valide = 0;
  std::int32_t NB1 = 0;
  std::int32_t NB2 = 0;
  std::int32_t RayonComete1 = 0;
  std::int32_t RayonComete2 = 0;
  std::int32_t RayonPoint1 = 0;
  std::int32_t RayonPoint2 = 0;
};

// Page border, read from the settings section "Bordure".
struct TRec_Bordure_de_la_page {
  bool activer = false;
  char dimension_des_marges[104] = {};
  std::int32_t division_horizontale = 0;
  std::int32_t division_verticale = 0;
  std::uint32_t couleur_une_remplissage = 0;
  std::uint32_t couleur_deux_remplissage = 0;
  std::uint32_t couleur_une_de_bordure = 0;
  std::uint32_t couleur_deux_de_bordure = 0;
};

// ---- 2. the tool-default record -------------------------------------------------------

struct Rec_Record {
  TStringList* Col_Barre_Tempo = nullptr;  // owned by this unit: the texts 9000..9026
  Trec_dess Rec_dess;
  T_forme_cotation Rec_forme_cotation;
  Trec_text Rec_text;
  Trec_degrader Rec_degrader;
  Trec_Cotation Rec_Cotation;
  trec_degra_forme Rec_degra_forme;
  trec_inter_forme Rec_inter_forme;
  Trec_grid Rec_grid;
  trec_sinus Rec_sinus;
  TRec_Accoler Rec_Accoler;
  Trec_sphere Rec_sphere;
  Trec_Cercle Rec_Cercle;
  Trec_quart_et_demi_cercle rec_quart_demi_cercle;
  Trec_rectangle Rec_rectangle;
  Trec_rectarond Rec_rectarond;
  TRec_Star Rec_Star;
  Trec_Agrandir Rec_Agrandir;
  Trec_Select_sur Rec_Select_sur;
  Trec_pref_ligne Rec_pref_ligne;
  Trec_Quadrillage Rec_Quadrillage;
  Trec_hachure Rec_hachure;
  Trec_Ombre Rec_Ombre;           // lengths in twips
  TRec_mirroir Rec_Mirroir;
  Trec_Relief Rec_Relief;         // length in tenths of a millimetre
  TRec_lumiere Rec_lumiere;
  Trec_gradian_dialog Rec_gradian;
  TRec_outline Rec_outline;
  Trec_rotation Rec_rotation;
  Trec_Ligne_Symbole Rec_Ligne_Symbole;
  TRec_indiquer_angle Rec_indiquer_angle;
  T_Param_nombre_cible Rec_Param_Nombre_cible;
  T_Param_Spirale Rec_Param_Spirale;
  T_rec_escalier Rec_escalier;
  T_rec_Deplacer Rec_deplacement;
  Trec_Comete Rec_comete;
  TRec_tansfert_Motif_plume Rec_Motif_plume;  // list_plume owned by this unit; sizes in tenths of a mm
  TRec_Bordure_de_la_page Rec_Bordure_de_la_page;
};

extern Rec_Record ppr;

// ---- 3. other globals of the unit ---------------------------------------------------

extern double taille_mini;              // minimum size factor, 0.1 before the start
extern double taille_maxi;              // maximum zoom factor, 12.0 (1200 %)
extern std::int32_t largeur_ecran;      // full-screen client area, pixels
extern std::int32_t hauteur_ecran;
extern bool afficher_cadre_selection;   // draw the selection frame
extern std::int32_t epaisseur_bordure_cadre;  // at least 6

// Interface colours, section "Couleur" of the settings; the default each
// takes on a first start is given.
extern std::uint32_t couleur_de_selection;                // "Couleur de sélection", 255
extern std::uint32_t couleur_des_groupes;                 // "Couleur des groupes", 0xFF0000
extern std::uint32_t couleur_des_images;                  // "Couleur des images", 0x00FF00
extern std::uint32_t couleur_selection_video_fond_noir;   // "... avec la vidéo sur fond noir", 0x6075F9
extern std::uint32_t couleur_des_textuelles;              // "Couleur des textuelles", 0x808080
extern std::uint32_t couleur_selection_multiples;         // "Couleur de sélection multiples", 0x6075F9
extern std::uint32_t couleur_du_reticule;                 // "Couleur du réticule", 0xFF0000
extern std::uint32_t couleur_des_bulles_jaunes;           // "Couleur des bulles jaunes", 0x00FFFF
// The guide colour of the drawing window ("Couleur des guides"); red
// 0x0000FF before the start. New colour guides take it.
extern std::uint32_t couleur_des_guides;
extern std::uint32_t couleur_gris_fonce;                  // "Couleur Gris foncé", 0x606060
extern std::uint32_t couleur_bleu;                        // "Couleur Bleu", 0xFF0000
extern std::uint32_t couleur_bleu_fonce;                  // "Couleur Bleu foncé", 0x800000
extern std::uint32_t couleur_orange;                      // "Couleur Orange", 0x099CFB
extern std::uint32_t couleur_jaune;                       // "Couleur Jaune", 0x00FFFF
extern std::uint32_t couleur_cyan_window;                 // "Couleur Cyan window", 0xFDE6CF
extern std::uint32_t couleur_gris_clair;                  // "Couleur Gris clair", 0xC0C0C0
extern std::uint32_t couleur_cyan_clair;                  // "Couleur Cyan clair", 0x80FF80
extern std::uint32_t couleur_vert_clair;                  // "Couleur Vert clair", 0x80FF80

// The two integers of the current attributes that the start sets to 0 and
// 1: the attribute dialogs use the first as a colour (the colour picked
// last), the second as the index of the attribute page shown first.
extern std::int32_t attribut_courant_couleur;
extern std::int32_t attribut_courant_page;

// ---- 4. initialisers and helpers --------------------------------------------------------

// Every initialiser of `ppr`, in the order of the start (init_rec_comete twice).
void init_ppr();

void init_Col_Barre_Tempo();
void init_taille_mini();
void init_rec_dessin();
void init_rec_Cotation();
void init_rec_comete();
void init_sinusoide_record();
void init_Accoler_record();
void init_rec_sphere_cercle_rect();  // reads the circle and rectangle dialogs' settings
void init_Rec_Star();                // applies the star dialog's stored settings
void init_Rec_Select_sur();
void init_rec_agrandir();
void init_grid_unit();
void init_rec_hachure();
void init_rec_ombre();
void init_rec_mirroir();
void init_rec_Relief();
void init_rec_gradian();
void init_rec_outline();
void init_rec_rotation();
void init_rec_echelle();
void init_rec_lumiere();
void init_rec_Ligne_Symbole();
void init_rec_indiquer_angle();
void init_dessin_d_une_cible();
void init_dessin_spirale();
void init_rec_escalier();
void init_Rec_deplacement();
void Init_largeur_dela_regle();
void init_bordure_page();            // reads section "Bordure"
void init_tableau_des_epaisseur_de_plume();
// Takes the values of a pen motif (a bar's, an element's, a preset's) into
// the tool default. The default's string list stays its own: the record
// given may hold a list its window frees when it closes, and the default's
// list is freed once, at the end of the run.
void Prendre_le_motif_des_plumes(const TRec_tansfert_Motif_plume& motif);
// The drawing attributes a new element takes (the drawing record, the
// effect records, the pen motifs' values, the current pen, fill, second
// and laser colours, line end and transparency) at their first start's
// values, the settings store aside; the lists the records hold stay.
void Outils_de_premier_depart();

// The start of the unit that holds the style record: the current drawing
// attributes, `ppr`, the interface colours and the switches read from the
// settings store. Runs once, after the preferences are loaded.
void tool_defaults_initialization();
// The end of the program: writes the fill colour back under "Couleur
// Application", frees what the start created and empties the style
// clipboard.
void tool_defaults_finalization();

// The minimum size factor for a window: its client size in centimetres
// against a 57 x 30 cm reference, times *scale, kept within 0.12..0.5;
// the result is also stored in taille_mini. A nil scale counts as 1.
double calculer_taille_mini(HWND window, const double* scale, TPoint unused = {});
// The same from a size already in twips (the client size converted).
double taille_mini_de_la_taille(std::int32_t largeur_twips, std::int32_t hauteur_twips, double scale);

// The angle in whole degrees from p1 to p2, and their rounded distance.
std::int32_t int_angle_degree(const TDPoint& p1, const TDPoint& p2);
std::int32_t int_distance(const TDPoint& p1, const TDPoint& p2);
