#pragma once
// Unit_initialisation: the first values of the records that a dozen dialogs
// keep between openings (the values the user sees the first time a dialog
// opens in a run; confirming a dialog overwrites its record; nothing is
// saved between runs), and the pictures that the drawing window's context
// menus, magic box, undo menu and selection menus put beside their items.
//
// Booleans of these transfer records are 32-bit, true = -1. Fields keep the
// dialogs' control order.

#include <cstdint>  // int32_t, uint32_t

#include "platform/base/types.h"   // HBITMAP, LongBool
#include "platform/vcl/forward.h"  // TStringList

// New bitmap of a given size (TDialogue_create_sized_image): its transfer
// record, one for the program (bitmap/taille_nouvelle_image.h names it
// Tranfert_taille_de_l_image), kept from one use to the next; fields in
// transfer order, 32 bits each.
struct TRecord_Tranfert_taille_de_l_image {
  LongBool bool_pixel = -1;                      // 200 "En Pixel"
  LongBool bool_millimetre = 0;                  // 201 "En Millimètre"
  std::int32_t nombre_de_point_par_pouce = 300;  // 301, 1..1200
  std::int32_t rec_Longeur = 200;                // 101, 1..8000, horizontal size
  std::int32_t rec_Largeur = 200;                // 102, 1..8000, vertical size
  LongBool bool_afficher_la_bordure = 0;         // 113 "Avec une bordure"
  LongBool bool_en_forme_d_alveole = 0;          // 117 "En forme d'avéoles"
  LongBool bool_en_forme_goute_inverser = 0;     // 118 "Goute inverser"
  std::int32_t edit_taille_de_la_bordure = 5;    // 114, 1..99, border pixels
  LongBool check_qui_sestompe = 0;               // 1000 "Qui s'éstompte"
  LongBool check_qui_sinverse = 0;               // 1001 "Inversion"
  std::int32_t color_fond_bitmap = 0xFFFFFF;     // 120
  std::int32_t color_bordure_bitmap = 0;         // 121
};

// Soften edges (T_Dial_Adoucir_Les_Bords): search distances, two radio
// buttons, two check boxes. The effect reads the same record
// (bitmap/effets_images.h, TAdoucir).
struct TRec_adoucir_les_bords {
  std::int32_t dh = 10;        // 100, search distance across
  std::int32_t dv = 10;        // 101, search distance down
  LongBool proportionnel = -1;  // 200 "proportion de la distance"
  LongBool lumiere = 0;         // 201 modulated by the light
  LongBool bords = 0;           // 202 "Adoucir aussi les bords"
  LongBool inverse = 0;         // 203 "Effet inverse"
};

// Cut into slices (Tnumber_of_decoupation), in its control order.
struct TRec_DECOUPER_EN_TRANCHE {
  std::int32_t number_of_tranche = 3;  // 100, 2..100
  LongBool bool_vertical = -1;         // 200 vertical slices
  LongBool bool_horizontal = 0;        // 201 horizontal slices
  LongBool bool_mosaique = 0;          // 202 a mosaic
  LongBool bool_guides = 0;            // 300 guides placed
  LongBool bool_au_centre = 0;         // 301 the guides at the pieces' centres
};

// Chequerboard (TDamierDialog).
struct Trec_damier {
  std::int32_t hori = 5;
  std::int32_t verti = 4;
  LongBool gradian_gray = 0;
  LongBool sprectrometrique = 0;
  LongBool Afficher_la_bordure = -1;
  LongBool Bordure_en_XOR = 0;
  LongBool Orientation_vers_l_eclair = -1;
  std::uint32_t couleur_une = 0x000000;
  std::uint32_t couleur_deux = 0xFFFFFF;
};

// Cards on a page (T_dial_record_taille_predefinies); lengths in tenths of
// a millimetre.
struct TRecord_des_format_de_type_de_carte {
  LongBool Carte_bancaire_85_6_mm_x_55_mm = -1;
  LongBool Format_CD_Rom_125_mm = 0;
  LongBool Livre_de_CD_120_mm = 0;
  LongBool Boitier_DVD_125_x_175_mm = 0;
  LongBool Enveloppe_Format_DL_210_x_99_mm = 0;
  LongBool Petite_enveloppe_Format_A6_148_x_105_mm = 0;
  LongBool Carte_de_visite_USA_89_x_51_mm = 0;
  LongBool Carte_de_visite_Format_Yong_91_x_55_mm = 0;
  LongBool Carte_a_jouer_Format_56_x_87_mm = 0;
  LongBool Demander_un_format_libre = 0;
  std::int32_t int_nombre_horizontal = 2;
  std::int32_t int_nombre_vertical = 5;
  std::int32_t int_espace_horizontal = 0;
  std::int32_t int_espace_vertical = 0;
  std::int32_t int_epaisseur_de_filet = 1;
  LongBool check_colorier_les_carte = 0;
  LongBool check_arrondis = 0;
  LongBool check_afficher_les_etoiles = 0;
  LongBool check_ajouter_un_interstice = 0;
  LongBool check_determiner_un_nombre_de_carte = 0;
  std::int32_t int_nombre_de_carte = 1;
  std::int32_t int_libre_en_x = 0;
  std::int32_t int_libre_en_y = 0;
  std::int32_t espace_interstice = 20;
  std::int32_t int_rayon = 50;
  std::uint32_t couleur_du_filet = 0;
  std::uint32_t couleur_du_fond = 0xC0C0C0;
};

// Adjust to a resolution (Tajustement).
struct TRecord_ajustement_resolution {
  std::int32_t int_resolution_ppp = 72;
};

// Open several JPEG files (Tdial_ouvrir_des_jpeg).
struct Trecord_ouvrir_des_jpeg {
  LongBool radio_sur_la_planche = 0;
  LongBool radio_sur_a_la_queue_le_le = 0;
  LongBool radio_comme_des_miniatures = -1;
  LongBool radio_comme_une_mosaique = 0;
  std::int32_t en_centimetre = 12;
  std::int32_t en_millimetre = 0;
  std::int32_t largeur_des_goulottes_horizontales = 5;
  std::int32_t hauteur_des_goulottes_verticales = 5;
};

// Extend by a right angle (TDial_prolonger_par_un_angle_droit).
// In the order the dialog creates its controls (view/dial_angle_droit.h).
struct TRec_prolonger_par_un_angle_droit {
  std::int32_t longueur = 0;         // 1000: tenths of a millimetre, 0..10000
  LongBool sens_horaire = -1;        // 1001
  LongBool sens_anti_horaire = 0;    // 1002
  LongBool repeter = 0;              // 1004 "repeat a number of times"
  std::int32_t nombre_de_fois = 10;  // 1005: 1..999
  std::int32_t facteur = 10;         // 1006: percent, 0..999
  char angle[11] = {};               // 1003: the last segment's angle shown, 10 characters
};

// Mosaic of images (TDialog_Mosaique).
// In the dialog's transfer order: columns, cell width and height, the
// number of dropped files, the result's resolution, then the two boxes.
struct TRecord_Mosaique {
  std::int32_t numeric_nombre_d_image = 5;
  std::int32_t numeric_largeur_horizontale = 320;
  std::int32_t numeric_hauteur_verticale = 200;
  std::int32_t nombre_d_image = 1;
  std::int32_t numeric_resolution_horizontal = 1;
  std::int32_t numeric_resolution_vertical = 1;
  LongBool check_Proportionnelle = 0;
  LongBool check_Avec_un_seul_coeur = 0;
};

// Precise rotation (Tdial_Effectuer_une_rotation_precisement).
struct TRec_rotation_precise {
  LongBool check_degre = -1;
  std::int32_t degres = 0;
  std::int32_t minutes = 0;
  std::int32_t secondes = 0;
  LongBool check_grade = 0;
  std::int32_t grades = 0;
  std::int32_t centiemes = 0;
};

// Move a point (TDialog_deplacer_un_point), tenths of a millimetre.
struct TRec_deplacer_un_point {
  LongBool check_decalage = -1;
  std::int32_t decalage_x = 0;
  std::int32_t decalage_y = 0;
  LongBool check_positionner = 0;
  std::int32_t position_x = 0;
  std::int32_t position_y = 0;
};

// HTML canvas export (TDial_Parametre_du_Canvas). list_fichier is created
// at start-up and owned by this unit.
struct TRec_transfert_Parametre_du_Canvas {
  std::int32_t x = 320;
  std::int32_t y = 200;
  std::int32_t b = 2;
  TStringList* list_fichier = nullptr;
  std::int32_t index_fichier_selectionner = 0;
  std::uint32_t color_border = 0xFF0000;
  std::uint32_t color_background = 0xFFFFFF;
};

// Screen capture of the drawing window: six integers and a file name. The
// capture frame's size in pixels, and where its pixels go: into the
// drawing, a JPEG file or the clipboard (view/disque_window_modes_capture.cpp).
struct TRec_capture_ecran {
  std::int32_t largeur = 320;
  std::int32_t hauteur = 200;
  LongBool inserer = -1;
  LongBool enregistrer_en_jpeg = 0;
  LongBool presse_papier = 0;
  LongBool reserve = 0;  // read by no command
  char nom_de_fichier[1025] = {};
};

// Two integers (1, 1), columns and rows: one record that the magic box's
// image division, Modifier_Repartir and the squared-image effect of the
// bitmap tool window share through the distribution dialog
// (model/wformes2.h, rec_disribuer_la_selection).
struct TRec_deux_entiers {
  std::int32_t x = 1;
  std::int32_t y = 1;
};

extern TRecord_Tranfert_taille_de_l_image rec_taille_de_l_image;
extern std::int32_t rec_nombre_d_interpolations;  // T_Inter_Count_Dialog, 10
extern TRec_adoucir_les_bords rec_adoucir_les_bords;
extern TRec_DECOUPER_EN_TRANCHE rec_decouper_en_tranche;
extern Trec_damier rec_damier;
extern TRecord_des_format_de_type_de_carte rec_format_de_carte;
extern TRecord_ajustement_resolution rec_ajustement_resolution;
extern Trecord_ouvrir_des_jpeg rec_ouvrir_des_jpeg;
extern TRec_prolonger_par_un_angle_droit rec_prolonger_par_un_angle_droit;
extern TRecord_Mosaique rec_mosaique;
extern TRec_rotation_precise rec_rotation_precise;
extern TRec_deplacer_un_point rec_deplacer_un_point;
extern TRec_transfert_Parametre_du_Canvas rec_parametre_du_canvas;
extern TRec_capture_ecran rec_capture_ecran;
extern TRec_deux_entiers rec_distribution;
extern LongBool Revenir_sur_la_commande_nouveau;

// The shared menu pictures, loaded at start-up; a picture that cannot be
// loaded stays null. Each handle is the program's own copy: users sharing a
// resource hold separate handles.
inline constexpr int kNbBitmapsMenuContextuel = 20;
inline constexpr int kNbBitmapsBoiteMagique = 11;
inline constexpr int kNbBitmapsAnnuler = 2;
inline constexpr int kNbBitmapsSelection = 4;
// Right-button menu of the drawing window: 6000, 6010, 6002, 6012, 6001,
// 6011, 6003, 6013, 6005, 6015, 6004, 6014, 10018, 9761, 9758, 9332, 9333,
// 9760, 10995, 9805.
extern HBITMAP bitmaps_menu_contextuel[kNbBitmapsMenuContextuel];
// Magic box: 7998, 7999, 9512, "ROTATED" (three handles), 9486,
// "ROTATED_LEFT", "ROTATED_RIGHT", 10022, 10037.
extern HBITMAP bitmaps_boite_magique[kNbBitmapsBoiteMagique];
// Undo menu: 9340, 9339.
extern HBITMAP bitmaps_menu_annuler[kNbBitmapsAnnuler];
// Menus refreshed when the selection changes: 9724, 9725, 9723, 9380.
extern HBITMAP bitmaps_menu_selection[kNbBitmapsSelection];

// The magic box's shared picture of a resource, by name when `nom` is given,
// else by number; the pictures not loaded yet (a picture painted by a
// higher folder, registered after start-up) are loaded first. Null when the
// box has no such picture.
HBITMAP Bitmap_de_la_boite_magique(const char* nom, std::int32_t numero);

// Start-up: gives every record its first value, creates the canvas
// record's file list and loads the menu pictures.
void unit_initialisation_initialization();
// Shut-down: deletes every loaded picture and the file list.
void unit_initialisation_finalization();
