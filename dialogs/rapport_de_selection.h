#pragma once
// The measurement report of the selection information dialog: what the
// active layer's selection is, its size, areas, perimeters (with the
// theoretical values of a circle drawn as a path beside the measured
// ones), colours and widths, bitmap data, group and tiling composition and
// text typography. Composed without touching any window, so that the
// dialog (dialogs/dial_info.h) only shows what it says.
//
// Lengths of the drawing are twips. The report's own unit is one of the
// dialog's four radios (`Tunite_du_rapport`); a few lines follow the
// program's display unit instead (`unite_affichage`).

#include <cstdint>  // int32_t
#include <optional>
#include <string>

#include "platform/base/types.h"  // COLORREF

class TCalque;
class TForme;

// The dialog's unit radios, by control id.
enum Tunite_du_rapport : std::int32_t {
  kRapport_mm = 100,
  kRapport_pouce = 101,
  kRapport_twips = 102,
  kRapport_cm = 103,
};

// The two report switches: the disk head in centimetres instead of
// millimetres, and the diameter block in the display unit. Their home is
// section "Préférence" (keys "Info disque en cm", "Info diamètre unité");
// a click on the dialog's "D" mark steps through their four states.
struct Tinterrupteurs_du_rapport {
  bool disque_en_centimetres = false;
  bool diametre_en_unite_d_affichage = false;
};
extern Tinterrupteurs_du_rapport interrupteurs_du_rapport;
void Lire_les_interrupteurs_du_rapport();
void Ecrire_les_interrupteurs_du_rapport();

// One colour row of the dialog (stroke, fill, gradient).
struct Tligne_de_couleur {
  bool montree = false;
  COLORREF couleur = 0;
  bool couleur_connue = false;  // the selected element gave it
};

// What the dialog shows after a report. Controls not named keep their state.
struct Trapport_de_selection {
  bool compose = false;         // false: no layer; nothing changes
  TForme* forme_selec = nullptr;  // first selected element, or nil
  std::string texte;            // report text, without the cursor line
  // The element-name static 2000: text and whether to show it (nullopt:
  // leave it as it is).
  std::optional<std::string> groupe_info;
  // Row flags and colours; `lignes_appliquees` false for the composite
  // kinds, whose report leaves the colour rows as they were.
  Tligne_de_couleur contour, fond, degrade;
  bool lignes_appliquees = true;
  // Widths in tenths of a millimetre for statics 155, 156, 157; nullopt: hidden.
  std::optional<std::int32_t> epaisseur, epaisseur_went, epaisseur_second;
  bool toucher_epaisseur = false;  // 155 follows `epaisseur`
  bool toucher_went = false;       // 156 follows `epaisseur_went`
  bool toucher_second = false;     // 157 follows `epaisseur_second`
  // Radius / pen-width edit 900, its label 901 and the Set button 902.
  std::optional<bool> montrer_edition;      // nullopt: unchanged
  std::optional<std::string> libelle_edition;
  std::optional<std::int32_t> rayon_dixiemes;  // the radius to show, tenths of a millimetre
  bool bouton_imageur = false;                 // button 3000
  bool sections_en_erreur = false;             // a section failed and shows "—"
};

// The report of the layer's selection in the radio unit `unite`, with the
// switches given. Never throws: a section that fails writes "—" and is
// logged, the others still report.
Trapport_de_selection Composer_le_rapport(TCalque* calque, std::int32_t unite,
                                          const Tinterrupteurs_du_rapport& interrupteurs);

// The text naming an element's kind in a group's member list and in report
// heads ("Un cercle ", "Groupe", "Disque"...); empty for kinds that have none.
std::string Texte_du_genre(TForme* forme);

// The six frame values of the selection in the radio unit: twips grouped by
// threes with blanks ("12 345"), the other units width 8 with 2 decimals.
std::string Valeur_de_coordonnee(std::int32_t twips, std::int32_t unite);
