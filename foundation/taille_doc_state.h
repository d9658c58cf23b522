#pragma once
// The page-format record shared by the document-size dialog, the drawing
// window and the preference loader, with the computation of the page size in
// twips. The dialog itself (TTaille_doc_Dialog) is built with the document
// auxiliary windows.

#include <cstdint>  // int32_t, uint8_t

#include "foundation/geometry_types.h"  // T2DPOINT
#include "platform/base/types.h"        // LongBool, COLORREF

// Page formats, in the order of the dialog's radio buttons (101 + value).
enum TIndex_Taille_doc : std::uint8_t {
  TITD_imprimante = 0,
  TITD_A5,
  TITD_A4,
  TITD_A3,
  TITD_B5,
  TITD_B4,
  TITD_Tabloid,
  TITD_Lettre_US,
  TITD_Legal_US,
  TITD_A2,
  TITD_A1,
  TITD_A0,
  TITD_B3,
  TITD_B2,
  TITD_B1,
  TITD_B0,
  TITD_Autre,
  TITD_Ecran_supplementaire,
};

// Width x height of each format's portrait sheet, tenths of a millimetre;
// 0 x 0 for the printer surface, the custom size and the additional screen.
extern const T2DPOINT table_des_formats[18];

// Fields in the dialog's transfer order; LongBool true is -1.
struct Trec_Taille_doc {
  LongBool bool_radio_TITD_imprimante = 0;
  LongBool bool_radio_TITD_A5 = 0;
  LongBool bool_radio_TITD_A4 = 0;
  LongBool bool_radio_TITD_A3 = 0;
  LongBool bool_radio_TITD_B5 = 0;
  LongBool bool_radio_TITD_B4 = 0;
  LongBool bool_radio_TITD_Tabloid = 0;
  LongBool bool_radio_TITD_Lettre_US = 0;
  LongBool bool_radio_TITD_Legal_US = 0;
  LongBool bool_radio_TITD_A2 = 0;
  LongBool bool_radio_TITD_A1 = 0;
  LongBool bool_radio_TITD_A0 = 0;
  LongBool bool_radio_TITD_B3 = 0;
  LongBool bool_radio_TITD_B2 = 0;
  LongBool bool_radio_TITD_B1 = 0;
  LongBool bool_radio_TITD_B0 = 0;
  LongBool bool_radio_TITD_Autre = 0;
  LongBool bool_radio_TITD_Ecran_supplementaire = 0;
  std::int32_t taille_autre_x = 0;  // custom size, millimetres
  std::int32_t taille_autre_y = 0;
  LongBool orientation_portrait = 0;
  LongBool orientation_paysage = 0;
  LongBool check_ne_pas_afficher_le_cadre = 0;
  LongBool check_afficher_les_vignette = 0;
  std::int32_t edit_marge_gauche = 0;  // thumbnail grid margins, tenths of a millimetre
  std::int32_t edit_marge_haute = 0;
  std::int32_t edit_marge_droite = 0;
  std::int32_t edit_marge_basse = 0;
  std::int32_t edit_nombre_goulotte_hori = 0;
  std::int32_t edit_nombre_goulotte_verti = 0;
  std::int32_t edit_espace_goulotte_hori = 0;  // tenths of a millimetre
  std::int32_t edit_espace_goulotte_verti = 0;
  COLORREF couleur = 0;                // paper
  COLORREF couleur_cadre_externe = 0;  // outside the page
  COLORREF cadre_color = 0;            // page frame
  T2DPOINT taille;                        // the format's table size, tenths of a millimetre
  T2DPOINT taille_de_surface_imprimante;  // printable surface as last read, tenths of a millimetre
  T2DPOINT taille_ecran;                  // the computed page size, twips
  TIndex_Taille_doc index_radio_taille_page = TITD_imprimante;
};

// The shared record the dialog edits and the preference loader fills; zero
// until the program's start-up resets it to A4 (RAZ_taille_page_A4) before
// the profile is read.
extern Trec_Taille_doc Rec_Taille_doc_partage;
// With `remise_a_zero`, the start-up values of the record: A4 portrait
// (taille (2100, 2970), taille_ecran (11932, 16875) twips), no custom size,
// a white paper and outside, no thumbnails and no margins, one gutter each
// way 100 tenths of a millimetre wide; the frame colour and switch are left
// as they are (the profile gives them). Without, the shared record copied
// into `r` and its taille_ecran computed.
void RAZ_taille_page_A4(bool remise_a_zero, Trec_Taille_doc& r);

// taille_ecran of the record from its format: the printer surface (swapped
// when not portrait), the custom size in millimetres x 10 (swapped when not
// portrait) or the format's table row as it stands; then tenths of a
// millimetre to twips, x 1440 / 254 rounded.
void Global_Calculer_taille_ecran(Trec_Taille_doc& r);

// The record's format from a document's page (twips): the printer's when a
// printer surface is given (tenths of a millimetre) and equals the page in
// either orientation; else the last of the formats A5 to Legal US that
// matches in either orientation, with the orientation of the page (portrait
// when narrower than high); else the custom size in whole millimetres.
// taille_ecran is left as it is.
void Recherche_de_la_taille_de_la_page(Trec_Taille_doc& r, T2DPOINT page,
                                       const T2DPOINT* surface_imprimante = nullptr);
