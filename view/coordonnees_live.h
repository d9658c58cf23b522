#pragma once
// The live read-outs of the selection tool: while the selection or one node
// of a path is dragged, a line at the top of the window tells the
// coordinates being changed in the display unit: the moved frame's two
// corners, the node's position, a circle's centre and radius, or a single
// segment's ends, length and direction. The texts are built here; the
// tool's show_the_coordinate and Show_the_control_coordinate
// (view/coordonnees_live.cpp) put them in its information buffer and draw
// them with Put_the_bitmap.
//
// Texts are UTF-8 ("°", "mètre"); numbers go through Real_to_pchar_format,
// so their decimal mark is the user's. Document values are twips.

#include <cstdint>     // int32_t
#include <functional>  // the pixel conversion
#include <string>

#include "foundation/k_derodez.h"  // t_coordonne
#include "platform/base/types.h"   // TPoint, TRect

class Tforme_dessin;
struct twmsg;

// What a read-out needs beside the values: the unit, the page size (twips,
// for Pourcent) and the conversion of a document point into the drawing
// window's device pixels (for Pixel).
struct Tunite_de_lecture {
  t_coordonne unite = TCorrd_Centimetre;
  double largeur_page = 1;  // W
  double hauteur_page = 1;  // Hp
  std::function<TPoint(TPoint)> en_pixels;
};

// The read-out context of the drawing window of `ev`: the display unit, the
// document's page size, and pixels through the view mapping (the event's
// origin and zoom) on a device context of the receiver.
Tunite_de_lecture Unite_de_lecture_de_la_vue(const twmsg& ev);

// The unit text of the percentage unit.
inline constexpr const char* kTexte_pourcent = "Pourcent %";

// The moved frame (L, T, R, B): "(L ; T) (R ; B) " and the unit, or
// ") mètre" / ") mm" endings.
std::string Texte_du_cadre_deplace(const TRect& cadre, const Tunite_de_lecture& u);

// The name of a remarkable direction in whole degrees ("Pi/4" for 45,
// "Pi" for 180, "Pi/2" for 90...), empty for the others.
std::string Nom_de_la_direction(std::int32_t degres);

// The read-out of the dragged node at (x, y): the circle's centre and
// radius when `forme` is a circle, its ends, length and direction when it
// is a single segment, else the point (x, y).
std::string Texte_du_point_de_controle(Tforme_dessin* forme, std::int32_t x, std::int32_t y,
                                       const Tunite_de_lecture& u);
