#pragma once
// Ready-made fill patterns of the hatching dialog (unit `my_trame`):
// - vector patterns read from hatch pattern files in the ".pat" text form:
//   a line "*NAME,description" opens a pattern, each following data line
//   "angle, x-origin, y-origin, delta-x, delta-y [, dash...]" is one family
//   of parallel lines (`T_Trame_element`); the shipped "acad.pat" beside the
//   program is read first, then the user's own "acad.pat" in the data
//   folder, where appended pattern files go (the program folder may be
//   read-only);
// - pixel motifs: the 32 x 32 bitmaps of the folder "Predefinit" beside the
//   program, given to shapes as their texture.
// Hatching a shape with a vector pattern (trame_hachures.cpp) turns each
// family into straight path elements cut against the shape by sampling its
// hit test every 10 twips.
//
// Units: pattern offsets (`Delta_x`, `Delta_y`) are 5000 x scale twips per
// pattern unit, origins (`X_Origin`, `Y_Origin`) 500 twips, unscaled.

#include <array>
#include <cstdint>  // int32_t
#include <memory>
#include <string>
#include <vector>

#include "model/u_object.h"       // node, metalist
#include "platform/base/types.h"  // COLORREF, HDC

class TBitmap;
class TCalque;
class TForme;
class TListBox;

// One family of parallel lines: one data line of a ".pat" file. Every field
// 0 when new.
class T_Trame_element : public node {
 public:
  double Angle = 0;                      // degrees
  double X_Origin = 0, Y_Origin = 0;     // a point of the first line
  double Delta_x = 0, Delta_y = 0;       // offsets between successive lines
  double Dash_1 = 0, Dash_2 = 0;         // the first two dash values (preview only)

  node* Clone() override;

  // Cuts the family against `forme` into `calque` (one solid segment per
  // crossing, pen colour: motif colour table entry famille mod 3). False,
  // and nothing added, for a family whose start point would never pass the
  // scan's far limit (zero or wrong-signed step): its scan would not end.
  bool Chercher_les_intersections(TForme* forme, TCalque* calque, std::int32_t famille, double echelle);
  // Whether the family's scan ends at that scale (see above).
  bool avance_valide(double echelle) const;
  // Preview: 700 n + 1 one-pixel lines from the origin (pixels), in colour
  // entry famille mod 3; `centre`: the lines are centred on their running
  // point, 3200 x scale long (the anti-aliased look), else they start there.
  void rozo_this_element(HDC dc, std::int32_t x, std::int32_t y, double echelle, std::int32_t densite,
                         std::int32_t famille, bool centre) const;
};

// One vector pattern: its name (header line after the "*", at most 255
// characters) and its families in file order.
class T_Trame_Liste : public metalist {
 public:
  std::string motif_name;
  node* Clone() override;
  T_Trame_element* famille(std::int32_t i) const;
  // Every family in turn on one shape; answers the families skipped.
  std::int32_t Some_trame_will_be_with_you(TForme* forme, TCalque* calque, double echelle);
  void rozo_this_element(HDC dc, std::int32_t x, std::int32_t y, double echelle, std::int32_t densite,
                         bool centre) const;
};

// One pixel motif: the path of its bitmap file (at most 100 characters) and
// the bitmap, loaded when the item is made.
class T_Bitmap_Liste : public node {
 public:
  explicit T_Bitmap_Liste(const std::string& fichier);
  ~T_Bitmap_Liste() override;
  node* Clone() override { return new T_Bitmap_Liste(le_nom_au_motif); }
  std::string le_nom_au_motif;
  std::unique_ptr<TBitmap> un_bitmap;
  // The motif tiled 16 across and 2 down at 32 x 32 from (x, y).
  void paint_this_element(HDC dc, std::int32_t x, std::int32_t y) const;
};

// The list of patterns or motifs the dialog shows, in file order.
class T_collection_motif : public metalist {
 public:
  node* Clone() override;
  // The first vector pattern named exactly `nom`, or nil.
  T_Trame_Liste* Trouver(const std::string& nom) const;
  // Its preview in the box at (x, y); nothing when no pattern has that name.
  void Rozo_this_element(HDC dc, const std::string& nom, std::int32_t x, std::int32_t y, double echelle,
                         std::int32_t densite, bool centre) const;
  // Hatches `forme` into `calque` with the pattern named `nom`; false when
  // no pattern has that name. `sautees` receives the families skipped.
  bool Chercher_les_aussi_les_motifs_correspondants(const std::string& nom, TForme* forme, TCalque* calque,
                                                    double echelle, std::int32_t* sautees = nullptr);
};

// The list the dialog shows now (rebuilt at every refill), never nil.
T_collection_motif& collection_des_motifs();
// The vector pattern chosen last (its name, at most 1024 characters).
extern std::string nom_de_la_trame_choisie;

// The motif colour table: families 0, 1, 2 take entries 0, 1, 2; the fourth
// is kept and shown but no family uses it. Read from the settings at the
// first use; `Enregistrer_les_couleurs_des_motifs` writes all four.
std::array<COLORREF, 4>& couleurs_des_motifs();
void Enregistrer_les_couleurs_des_motifs();

// ---- the ".pat" reader --------------------------------------------------------------

// Decodes one data line into a new family appended to `motif`. Number
// characters are digits, "-" and "."; "," ends a field; anything else is
// skipped. Fields 1..7: angle, origins, offsets, two dashes; later fields
// dropped, missing ones 0, an empty field 0. False, nothing appended, when a
// field does not form a number ("1.2.3", "5-").
bool Parse_and_decode_this_ligne(T_Trame_Liste& motif, const std::string& ligne);

// What a reading found besides the patterns.
struct Tlecture_pattern {
  bool existe = false;
  std::int32_t lignes_rejetees = 0;  // data lines that did not decode
};
// Appends the patterns of one ".pat" file to `liste` (and their names to
// `boite` when given). Empty and blank lines are skipped, and so are
// comments: lines starting with ";" (one or two); data lines before the
// first header are ignored.
Tlecture_pattern Lire_un_fichier_pattern(const std::string& chemin, T_collection_motif& liste,
                                         TListBox* boite = nullptr);

// The shipped file beside the program and the user's own, appended to.
std::string Fichier_pattern_du_programme();
std::string Fichier_pattern_de_l_utilisateur();

// Hatches every selected element of `source` that is exactly a path shape
// (`Tforme_dessin`) with the chosen pattern into `cible` (may be `source`).
// With `choisir_les_nouveaux` the new lines join the selection of `source`
// (entries from its former count on are dropped first). Answers the line
// families skipped because their scan would never end.
std::int32_t Appliquer_cette_trame_vectorielle_de_son_motif_a_la_selection(TCalque* source, TCalque* cible,
                                                                          bool choisir_les_nouveaux, double echelle);
// One shape with the chosen pattern; false when no pattern has that name.
bool Appliquer_une_trame(TForme* forme, TCalque* cible, double echelle, std::int32_t* sautees = nullptr);

// Rebuilds `liste` from both files (shipped first).
void Remplir_la_liste_box_de_trame_vectoriel(T_collection_motif& liste, TListBox* boite = nullptr);
// Rebuilds `liste` from the pixel motifs of `dossier` ("bitmap_j_i.bmp",
// i = 0 then 1, j = 0..31); missing files and motifs whose top-left 32 x 32
// square is all white are skipped.
void Remplir_la_liste_box_de_trame_pixeliser(T_collection_motif& liste, const std::string& dossier,
                                             TListBox* boite = nullptr);

// The header lines ("*...") of a ".pat" file, in order.
std::vector<std::string> Entetes_du_fichier_pattern(const std::string& chemin);
// Appends every line of `source` to the user's "acad.pat" (created when
// missing); false when the source cannot be read or the target written,
// `echec` (when given) then saying which file and why.
bool Ajouter_le_fichier_pattern(const std::string& source, std::string* echec = nullptr);
