#pragma once
// The one reading of a drawing file, whichever way the user opens it (the
// Open command, the recent drawings, a drop, "Revenir", the kept copy, the
// command line, the batch modes, an insertion).
//
// The reader is chosen by what the file holds: the binary form starts with
// "BB", the text form with "*C" ("*Created by..."). Only a file that starts
// with neither is judged by its extension (".bio" and ".bic", in any case,
// name the binary form), and then refused with its cause: a drawing never
// reads as an empty success. A file larger than kTaille_max_d_un_dessin is
// refused before anything is read into memory.

#include <cstdint>  // int32_t, int64_t
#include <string>

#include "platform/base/types.h"  // TPoint

class tcol_plan;
class tcol_dessin_main;
class Tannuler_list;
class Tcollec_guide;
class Tcol_rules;
class TD_Liste_variable;

// The largest drawing file read into memory (1536 Mio): the text reader
// holds the file and its lines at once. It leaves room for what the
// program writes: a drawing holding a picture of 9198 x 7296 pixels is a
// ".bio" of 513 Mio and a ".ato" of 612 Mio, which a bound of 512 Mio
// refused. The writers know no bound: what must be read back at the next
// start, the kept copy of a close, is weighed against it before the
// program ends (TDisque_window_base::Maintenir_les_donner_dessiner).
inline constexpr std::int64_t kTaille_max_d_un_dessin = std::int64_t(1536) << 20;
// The bound in force: kTaille_max_d_un_dessin, or taille_max_d_un_dessin_imposee
// while that is above 0 (so that a small drawing can stand for one beyond
// the bound).
std::int64_t Taille_max_d_un_dessin();
extern std::int64_t taille_max_d_un_dessin_imposee;

// Whether the file's name is a native drawing's: ".ato" (the text form),
// ".bto" (its previous version) or ".bio" (the binary form), in any case.
// What a list of files uses to send a file to Lire_un_dessin rather than
// to a picture reader.
bool Nom_d_un_dessin(const std::string& chemin);

// The form a file's first bytes (else its extension) name.
enum class Tforme_de_dessin { texte, binaire, inconnue };
Tforme_de_dessin Forme_du_dessin(const std::string& chemin);

// Where a reading goes (as the two readers take it). The binary reader
// replaces the drawing's layers on its first layer record; the text reader
// puts the elements before the first layer into `calque`.
struct Tcible_de_lecture {
  tcol_plan* plan = nullptr;
  tcol_dessin_main* calque = nullptr;
  Tannuler_list* annuler = nullptr;
  Tcollec_guide* verticaux = nullptr;
  Tcollec_guide* horizontaux = nullptr;
  Tcollec_guide* angulaires = nullptr;
  Tcol_rules* regles = nullptr;
  TD_Liste_variable* variables = nullptr;  // the text form's variable library
  bool ajouter = false;                    // the text reader's insertion mode
  bool barre = false;                      // the console's bar shows the text form's reading
};

struct Tresultat_de_lecture {
  bool reussi = false;
  bool binaire = false;      // read (or refused) by the binary reader
  TPoint origine{0, 0};      // the text form's origin
  std::int32_t ecoule = 0;   // milliseconds
  std::string cause;         // why it failed, in words; empty on success
  // The reader deleted the layer given as `calque` (the file's layers
  // replaced it): that pointer must not be used, nor compared, again.
  bool calque_retire = false;
};

Tresultat_de_lecture Lire_un_dessin(const std::string& chemin, const Tcible_de_lecture& cible);

// "Le fichier "<name>" ne peut être lu : <cause>." for the status line, the
// error stream of the batch modes or a box.
std::string Texte_de_l_echec_de_lecture(const std::string& chemin, const Tresultat_de_lecture& r);
