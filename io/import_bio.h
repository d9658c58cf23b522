#pragma once
// The native binary reader (".bio" files and the undo, redo, revert and keep
// copies in the same form): the mark "BB", then 8-byte records (a signed
// 32-bit tag and a signed 32-bit value, little-endian) walked by one loop.
// It restores layers (their headers and selections), the active layer, the
// guides, the three stored views, the page frames, the outer-frame colour
// and the own renderer's switches; the element readers
// (import_bio_elements.cpp, import_bio_textes.cpp, import_bio_styles.cpp)
// read the element blocks. A record inside a layer that no block owns is
// skipped and the reading reported incomplete (false), so that no caller
// takes a drawing without one of its elements for the drawing.
//
// Never reads beyond its data: a record cut at the end, a string running
// past the end or a missing end record ends the reading as failed, keeping
// what was built. A negative string length reads as 0.

#include <cstdint>  // int64_t
#include <string>

#include "model/document_de_la_fenetre.h"  // Tvue_memorisee, Tcadres_de_page

class tcol_plan;
class Tcollec_guide;
class Tcol_rules;

// Where a reading goes: the drawing (its layers replaced on the first layer
// record) and the view's three guide lists (appended to; each may be nil).
struct Tcible_bio {
  tcol_plan* plan = nullptr;
  Tcollec_guide* verticaux = nullptr;
  Tcollec_guide* horizontaux = nullptr;
  Tcollec_guide* angulaires = nullptr;
  // The rules of points and colours: emptied and filled by a rules block
  // (nil: a rules block is read and dropped).
  Tcol_rules* regles = nullptr;
};

// What the last reading found beside the drawing, for the window to apply.
struct Tetat_bio_lu {
  Tvue_memorisee vues[3];
  bool cadres_lus = false;
  Tcadres_de_page cadres;
  bool couleur_cadre_externe_lue = false;
  COLORREF couleur_cadre_externe = 0;
  bool adoucir = false, double_taille = false, quadruple_taille = false, flou_plus = false;
  bool elements_sautes = false;  // element blocks met and skipped
  bool controle_faux = false;    // the integrity check does not match the bytes
  std::string exception;         // what stopped the reading (no memory, the file unreadable), in its words
  std::int32_t zoom_millieme = 0;  // the view's zoom x 1000 of the header (10000; 0: none read)
  // The drawing's layers were replaced by the file's (its first layer
  // record, or elements before any): the layers it held are gone.
  bool calques_remplaces = false;
};
extern Tetat_bio_lu etat_bio_lu;

// lecture_et_decodage_bio on bytes in memory. True when the mark was there,
// the records were read to the end record and no element was skipped.
bool lecture_bio_memoire(const void* data, std::int64_t size, const Tcible_bio& cible);
// lecture_zizoraru: the whole file read, then decoded. False for a missing
// or empty file and for everything lecture_bio_memoire refuses.
bool lecture_zizoraru(const std::string& fichier, const Tcible_bio& cible);

// The records of a drawing in memory into a scratch drawing, without guides.
bool lecture_et_decodage_bio_memoire(const void* data, std::int64_t size, tcol_plan* plan);
