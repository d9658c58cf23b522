#pragma once
// Program-wide values of the drawing window's commands, read by the tools,
// readers, writers and dialogs before the commands themselves exist, and
// the command ids that other windows send to the drawing window.

#include <cstdint>  // int32_t

#include "model/disque_window_base_globals.h"  // taille_texte_courante, croix_diagonales
#include "platform/base/types.h"  // COLORREF
#include "view/numeros_des_commandes.h"  // kCmd...

// ---- switches and current values -------------------------------------------

// The current text size of the text tools and the DXF crosses' switch are
// read by the shapes: model/disque_window_base_globals.h.
// True while the program starts: the drawing window's timer then does not
// show the "*Created" line. Cleared once the start-up is over.
extern bool demarrage_en_cours;
// The colour being dragged from a colour window, set before WM_USER+40 or
// WM_USER+41 is sent; the element under the point takes it as fill or pen.
extern COLORREF couleur_deposee;
// The current line width, tenths of a millimetre: the width menu shows it
// as the current width, the attribute panel's stroke slider sets it.
extern std::int32_t epaisseur_de_ligne_courante;

inline constexpr unsigned WM_SET_PAINTURE = 0x0400 + 40;  // wmset_painture (x, y client of the drawing window)
inline constexpr unsigned WM_SET_PINCEAU = 0x0400 + 41;   // wmset_pinceau

// ---- page frames -------------------------------------------------------------

// A grid of equal frames laid over the page inside its margins, separated
// by gutters. The frame-list dialog edits these values (and keeps them in
// settings section "Cadre"), the drawing carries them in its frame keys, the
// drawing window paints the frames and snaps the mouse to their edges from
// them. Lengths are twips, colours Windows RGB.
struct Trec_cadres_de_la_page {
  std::int32_t nombre_horizontal = 8;    // frames across, 1..99
  std::int32_t nombre_vertical = 12;     // frames down, 1..99
  std::int32_t goulotte = 256;           // the gutter between frames
  bool sous_les_elements = true;         // painted below the drawing's elements
  COLORREF couleur_des_cadres = 0xFFFF00;     // RGB(0, 255, 255)
  COLORREF couleur_des_goulottes = 0xFFFF00;  // RGB(0, 255, 255)
  std::int32_t marge_gauche = 0;         // the page's borders around the grid
  std::int32_t marge_haute = 0;
  std::int32_t marge_droite = 0;
  std::int32_t marge_basse = 0;
  bool magnetique = false;               // the mouse snaps to frame edges
  std::int32_t sensibilite = 2;          // within this many pixels, 1..20
};
extern Trec_cadres_de_la_page cadres_de_la_page;
// The frames are shown and magnetic only while this is on (the dialog's
// "Activer les cadres"; set by the reader after a drawing's frame section
// was read whole). Off at start.
extern bool cadres_autorises;

// ---- command ids -------------------------------------------------------------

// 229 is the delete command of the Edit menu, whoever sends it; the arrow
// tool's reselection has a method of its own,
// Menu_edit_rappelisation_de_la_selection, and no id.
// The gradient dialog (Attributs_Degrader) answers both of its ids: the
// "Attributs" menu item and the gradient command of the panels.
// The symmetry about the vertical axis (Ctrl+Maj+V).
// Sent after the centring of a PostScript import.
// Opens the gradient dialog for either of its ids.
inline constexpr bool Est_la_commande_des_degrades(int id) {
  return id == kCmdAttributsDegrader || id == kCmdAttributsDegraderPanneaux;
}
