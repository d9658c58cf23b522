#pragma once
// The raster commands' services that other parts of the drawing window
// and the tests call by name (view/disque_window_table_images.cpp), and
// what every picture command shares, in this folder and in the dialogs
// above it: the help-mode guard and the target picture.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/types.h"  // COLORREF, HMENU

class TDisque_window;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h
class TForme;
class Tforme_TBitMap;

// Help mode of the picture commands that have no page of their own: when
// the window is in help mode, it leaves it, the page "i_utilisation" opens
// and the answer is true (the command then stops); otherwise false.
bool aide_utilisation(TServices_de_la_fenetre& w);

// `f` when its class is exactly the bitmap element's, nil otherwise (and
// for nil): a subclass draws its picture its own way and keeps its pixels.
Tforme_TBitMap* image_exacte(TForme* f);
// The active layer's last selected element when it is exactly a bitmap
// element; nil otherwise (no active layer, nothing selected, another kind).
Tforme_TBitMap* derniere_image(TServices_de_la_fenetre& w);
// The same for a command that says why it stops: message 8373 when the
// active layer has no such picture, nil without a word when there is no
// active layer.
Tforme_TBitMap* derniere_image_ou_message(TServices_de_la_fenetre& w);

// A new picture element made from the bytes of `fichier` (three bytes a
// pixel, a square as wide as the root of the size) on (100, 100)-(5000,
// 5000) twips. An unreadable or empty file: message 8332 and no element.
bool Inserer_l_image_d_un_fichier_binaire(TDisque_window& w, const std::string& fichier);

// The whole-picture Gaussian blur, n passes of radius 8, on the last
// selected element when it is an exact picture: its file name cleared, the
// passes shown on the status line, a temporary file, the treatment line
// "Appliquer un flou Gaussien #" n, one undo step "Appliquer un flou de
// Gauss #" n. Otherwise the status-line message 8373 and false.
bool effet_bitmap_appliquer_flou_gaussien_Circonvolution(TDisque_window& w, std::int32_t n);

// Every selected exact picture filtered by the colour: per channel the
// minimum of pixel and colour, or the maximum.
void Appliquer_le_filtre_de_couleur(TDisque_window& w, COLORREF couleur, bool maximum);

// The filter animation's folder in the program's data folder, as this
// system's real path with its final separator; created when the images are
// kept.
std::string Dossier_de_l_animation_du_filtre();

// The speckle patterns: the "*.bmp" files of the pattern folder in the
// order the system lists them, with their full paths. Pattern k (from 0)
// runs command kPremierMouchetage + k up to the 65th; the patterns after
// it have ids of the pop-up alone (kSuiteDesMouchetages + k - 65), which
// the pop-up applies itself.
inline constexpr std::int32_t kPremierMouchetage = 10632;
inline constexpr std::int32_t kDernierMouchetage = 10696;
inline constexpr std::int32_t kSuiteDesMouchetages = 0x6000;
inline constexpr std::int32_t kMouchetagesParColonne = 32;
std::vector<std::string> Fichiers_des_mouchetages();
// The menu id of pattern k, and the pattern of a menu id (-1: none).
std::int32_t Id_du_mouchetage(std::size_t k);
std::int32_t Rang_du_mouchetage(std::int32_t id);
// The pop-up of the patterns `fichiers`: one picture item per loadable
// pattern that is not all white (the others keep their ids), a new column
// from every 32nd pattern on (the 33rd, the 65th, the 97th...), then
// "Doubler la trame" (checked when `double_trame`) and "Editer les
// trames...".
HMENU Construire_le_menu_des_mouchetages(const std::vector<std::string>& fichiers, bool double_trame);
