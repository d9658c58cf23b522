#pragma once
// The drawing window's commands on the picture of a selected bitmap
// element (view/disque_window_photos*.cpp): resolution presets and the
// preset pop-up, halving and doubling, exact and angular turns, the hue
// turn, the medallion, the negative, the whole-picture copy, opening and
// locating the picture file, the orientation search, the magic box's turns,
// division and pairs, text to drawing, the JPEG save and the cut-out PNG.
// Their rows are read by the second stage (Commandes_des_photos).
//
// What the menus and the tests need besides the ids:

#include <cstdint>  // int32_t
#include <span>
#include <string>

#include "platform/base/types.h"  // HMENU, TRect
#include "view/numeros_des_commandes.h"  // kCmd...

class TBitmap;
class TDisque_window;
class TForme;

struct Tcommande_du_second_etage;
// The rows the second stage reads (view/disque_window_etage.cpp).
std::span<const Tcommande_du_second_etage> Commandes_des_photos();

// ---- ids -----------------------------------------------------------------------------------
// The control centre's tile " Information EXIF " over a picture: the same window.

// The preset pop-up of 866, in its order (the caller destroys it).
HMENU Construire_le_menu_des_resolutions();

// How a resolution preset gives the new size.
enum TCas_redimensionnement : std::uint8_t {
  TCas_redimension_horizontale = 0,  // the width given, the height in proportion
  TCas_redimension_vertical = 1,     // the height given, the width in proportion
  TCas_redimension_equivalent = 2,   // 1000 x 1000
  TCas_redimension_specifique = 3,   // both given
};

// The new size of a case for a W x H picture; at least 1 x 1.
void Taille_du_redimensionnement(TCas_redimensionnement cas, std::int32_t w, std::int32_t h, std::int32_t W, std::int32_t H,
                                 std::int32_t& nw, std::int32_t& nh);

// The extension "Ouvrir" hands to the outside programs: the file name's
// last extension, whatever its case, when it is one of .bmp, .jpg, .jpeg
// (given as ".jpg"), .gif, .png, .tga; "" otherwise.
std::string Extension_de_l_image(const std::string& fichier);

// An open Exif window follows the selection: it shows the last selected
// picture (another selection leaves it as it is).
void Actualiser_la_fenetre_exif(TDisque_window& w);

// The cut-out mask of a picture of W x H pixels on `cadre` (twips): pixel
// (i, j) is white when the drawing point (left + (i + 1) width div W,
// top + (j + 1) height div H) is inside `chemin`, black otherwise.
TBitmap* Masque_de_detourage(TForme* chemin, const TRect& cadre, std::int32_t W, std::int32_t H);

// Where the quick JPEG save writes, as this system's real path:
// "maintain.jpg" in the program folder, or in the data folder when the
// program folder is not writable.
std::string Fichier_de_sauvegarde_rapide();
// The same for a given program folder (Windows spelling, trailing backslash).
std::string Fichier_de_sauvegarde_rapide(const std::string& dossier_du_programme);
