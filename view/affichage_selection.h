#pragma once
// The selection display of the selection tool: what it draws of the
// selection during a drag (the moving picture, the marks of the selected
// elements, the rotation arrows of a single segment, the centre cross, the
// approach points and intersection count) and the measurement texts at the
// top of the window while resizing or rotating. The tool's drawing routines
// (Toutil_fleche::Afficher_l_ecran_principal and its kin) are in
// view/affichage_selection.cpp, the text routines in
// view/affichage_selection_textes.cpp; the builders below are what they
// share and what the tests read.
//
// Switches and texts are read from the settings store at each use: a drag
// step reads a handful of values, next to painting the whole view.

#include <cstdint>     // int32_t
#include <functional>  // montrer_le_nombre_d_intersections
#include <string>
#include <vector>

#include "platform/base/types.h"  // COLORREF, TPoint

class tcol_plan;
class tforme_groupe;
struct tresize;
struct Tunite_de_lecture;

// Shows on the main frame's upper icon bar the number of elements the
// dragged selection intersects (more than 0). Installed by that bar while it
// exists (shell/winicon.cpp); empty: no bar shows it.
extern std::function<void(std::int32_t)> montrer_le_nombre_d_intersections;

// ---- measurement texts (UTF-8; numbers with the user's decimal mark) ----------------------

// The angle (radians) in degrees with two decimals, " ° ", and the name of
// the remarkable angle of its whole degrees (empty for most).
std::string Texte_de_l_angle_de_rotation(double angle);
// The enlargement with two decimals and " %".
std::string Texte_de_la_proportion(double valeur);
// "( 100·cx - 100·cy ) %" (left out from 1000 % or -1000 %), the size of
// the box p1-p2 in the unit (" ( L=w ; H=h ) " then the unit, " ) mètre",
// " ) cm"), " - " and the direction from p2 to p1 turned half a turn, in
// whole degrees and "°". Empty when the horizontal factor is 0.
std::string Texte_du_coefficient_de_redimensionnement(const tresize& r, TPoint p1, TPoint p2,
                                                      const Tunite_de_lecture& u);

// A word drawn again in its own colour over a measurement text.
struct Tmot_colore {
  const char* mot;
  COLORREF couleur;
};
// The words of the information texts (Center_in_screen_this_phrase) and of
// the resize text (Afficher_resize_coefficient), in drawing order, for the
// dark or the light interface.
std::vector<Tmot_colore> Mots_colores_de_l_information(bool sombre);
std::vector<Tmot_colore> Mots_colores_du_redimensionnement(bool sombre);

// ---- the drag's drawing helpers -------------------------------------------------------------

// A visible layer of the drawing holds a digit-kind element or a bitmap
// shape (groups, symmetries and indexed elements are searched, not counted).
// An exception counts as true.
bool is_avec_des_formes_digitales(tcol_plan* dessin);
bool is_groupe_avec_des_formes_digitales(tforme_groupe* groupe);

// Which elements of a layer of n elements the moving redraw considers:
// every one up to 501, every fourth from 502.
inline bool Element_considere_pendant_le_deplacement(std::int32_t n, std::int32_t j) {
  return n <= 501 || j % 4 == 0;
}
