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

class TBitmap;
class TDisque_window;
class TForme;

struct Tcommande_du_second_etage;
// The rows the second stage reads (view/disque_window_etage.cpp).
std::span<const Tcommande_du_second_etage> Commandes_des_photos();

// ---- ids -----------------------------------------------------------------------------------
inline constexpr std::int32_t kCmdMenuDesResolutions = 866;  // the preset pop-up
inline constexpr std::int32_t kCmdResolutionProportionnelle = 9989;
inline constexpr std::int32_t kCmdResolutionHorizontale = 9990;  // .. 9993: 160, 320, 640, 1280 pixels wide
inline constexpr std::int32_t kCmdResolutionVerticale = 9994;    // .. 9998: 100 .. 500 pixels high
inline constexpr std::int32_t kCmdResolutionVerticaleSuite = 10100;  // .. 10104: 600 .. 1000 pixels high
inline constexpr std::int32_t kCmdResolution1000 = 10105;
inline constexpr std::int32_t kCmdResolutionSpecifique = 10106;  // .. 10109: 320x200, 640x400, 800x600, 1280x800
inline constexpr std::int32_t kCmdAideDesResolutions = 10111;
inline constexpr std::int32_t kCmdDiviserLaResolution = 9907;
inline constexpr std::int32_t kCmdDoublerLaResolution = 9511;
inline constexpr std::int32_t kCmdAjusterLaResolution = 9364;  // to a print resolution (Tajustement)
inline constexpr std::int32_t kCmdRotationGauche = 9195;   // and 10355 ("Selon un angle" > "90°")
inline constexpr std::int32_t kCmdRotation180 = 9196;      // and 10353 ("180°")
inline constexpr std::int32_t kCmdRotationDroite = 9197;   // and 10354 ("270°")
inline constexpr std::int32_t kCmdRotationSelonUnAngle = 16000;  // + n degrees, n = 15 .. 360
inline constexpr std::int32_t kCmdRotation45Gauche = 9947;
inline constexpr std::int32_t kCmdEffectuerUneRotation = 9147;  // the rotation dialog
inline constexpr std::int32_t kCmdRotation45Droite = 9946;
inline constexpr std::int32_t kCmdTeinte180 = 9516;
inline constexpr std::int32_t kCmdTeinte120 = 10264;
inline constexpr std::int32_t kCmdDecalageDesTeintes = 9642;  // the hue-shift window (dialogs/dial_decalage.h)
inline constexpr std::int32_t kCmdMedaillon = 9535;
inline constexpr std::int32_t kCmdFlou = 10260;
inline constexpr std::int32_t kCmdNegatif = 891;
inline constexpr std::int32_t kCmdCopierIntegralement = 9008;
inline constexpr std::int32_t kCmdOuvrirLImage = 9943;
inline constexpr std::int32_t kCmdLocaliserCetteImage = 9912;
inline constexpr std::int32_t kCmdRechercheDuCyan = 9547;
inline constexpr std::int32_t kCmdInformationExif = 9616;
// The control centre's tile " Information EXIF " over a picture: the same window.
inline constexpr std::int32_t kCmdInformationExifDuCentre = 9374;
inline constexpr std::int32_t kCmdSauvegardeJpeg = 865;
inline constexpr std::int32_t kCmdDetourage = 854;
inline constexpr std::int32_t kCmdCadreDesImages = 9445;
inline constexpr std::int32_t kCmdCopierLaFenetre = 9904;
inline constexpr std::int32_t kCmdImageNebuloide = 9999;
inline constexpr std::int32_t kCmdIncrusterDeuxImages = 9072;
inline constexpr std::int32_t kCmdCombinerDeuxImages = 9030;
inline constexpr std::int32_t kCmdMemeTaille = 9649;
inline constexpr std::int32_t kCmdBoiteRotationGauche = 9675;
inline constexpr std::int32_t kCmdBoiteRotationDroite = 9676;
inline constexpr std::int32_t kCmdBoiteRotation180 = 9677;
inline constexpr std::int32_t kCmdDiviserUneImage = 9401;
inline constexpr std::int32_t kCmdTexteEnDessin = 840;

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
