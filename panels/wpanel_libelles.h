#pragma once
// The one-line label the element list shows for each element of the active
// layer: its text, the colour it is drawn in, and the tokens redrawn over it
// in other colours (the syntax colouring, nothing while that switch is off).
// Lengths are the path's twips in centimetres; numbers take the system's
// decimal separator and a blank every three digits.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "platform/base/types.h"  // COLORREF

class TForme;

// The row's state: dark interface, selected, under the pointer.
struct TEtat_de_ligne {
  bool sombre = false;
  bool selectionnee = false;
  bool survolee = false;
};

// One token redrawn over the label: its first occurrence only (text_out_find)
// or every one (text_out_find_next).
struct TJeton {
  std::string motif;
  COLORREF couleur = 0;
  bool tous = false;
};

struct TLibelle {
  std::string texte;           // empty: no label (the kind picture step may draw one)
  bool couleur_imposee = false;  // the label sets the text colour...
  COLORREF couleur = 0;          // ...to this one
  std::int32_t decalage_y = 0;   // drawn this many pixels lower (-1: one higher)
  std::vector<TJeton> jetons;
  bool chiffres_noirs = false;   // the blend's digits drawn black (selected row)
  std::string texte_court;       // a group's label when the full one does not fit
  std::vector<TJeton> jetons_courts;
};

// The label of the element at row `ligne` (for groups: the row index).
TLibelle Libelle_de_l_element(TForme* f, std::int32_t ligne, const TEtat_de_ligne& e);

