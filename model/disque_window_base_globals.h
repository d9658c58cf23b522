#pragma once
// Process-wide values of the drawing window base that the object model
// reads before the drawing window exists; the drawing window keeps them
// current.

#include <cstdint>  // int32_t
#include <vector>   // the positions of the names written

#include "platform/base/types.h"  // TPoint, HWND

// Set by the painters to the control-point size in effect; a bounded
// element's selection test sets it to twice that size.
extern std::int32_t extension_des_poignees;
// Position in pixels of the document's origin relative to the own
// renderer's bitmap: a coordinate c paints at round(c / scale - origin).
extern TPoint origine_zorid;
// Non-zero while a progressive paint is shown.
extern std::int32_t peinture_progressive;
// The current drawing window's handle, 0 while none: markers convert the
// mouse position into its client coordinates to tell whether the mouse is
// over them.
extern HWND fenetre_dessin_courante;
// The zoom and origin the shapes read while a whole drawing is rendered
// outside the window (bitmap exports): the drawing window's zoom and (0, 0)
// during the render, 1 and (0, 0) otherwise.
extern double zoom_du_rendu;
extern TPoint origine_du_rendu;

// Node positions of every path shown as diagonal crosses (the upright
// crosses follow afficher_les_points_de_controles, foundation/kv_ini.h).
extern bool afficher_points_en_diagonales;

// The four display switches (A to D) that gate the selection marks of path
// shapes: A the spline sample points and the circle centre, B the circle's
// degree marks, C a round equation mark (square otherwise), D the segment
// middles.
extern bool interrupteurs_d_affichage[4];
// The drawing window's zoom factor, read by the corner marks.
extern double zoom_fenetre;

// The positions where a point name was written during the current paint of
// the drawing (twips): the window's paint creates the list before painting
// the layers and frees it after; nil outside a paint, when the point-name
// painters write nothing.
extern std::vector<TPoint>* liste_des_noms_de_points;

// The current text size of the text tools (120 at start), set by the
// drawing window's text-size commands.
extern std::int32_t taille_texte_courante;
// The DXF node crosses are diagonal when on, upright otherwise (the drawing
// window's command Afficher_les_positions_des_points_en_diagonales, stored
// under "Configurer Page").
extern bool croix_diagonales;
