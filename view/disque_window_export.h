#pragma once
// What the save and export commands of the drawing window share: the
// format table rows of the common steps (help, last folder, proposed name,
// save dialog, replacement question, open-with offer) and the PNG with a
// transparent background.

#include <cstdint>
#include <string>

#include "platform/base/types.h"  // HWND, TPoint

class TDisque_window_base;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h

// One row of the export table: the folder key, the extension the name gets,
// the dialog's default extension, the first filter pair and the title (nil:
// the dialog's own).
struct TFormat_d_export {
  const char* cle;
  const char* extension;
  const char* extension_defaut;
  const char* description;
  const char* motif;
  const char* titre;
  // The second filter, every file.
  const char* tous = "Tous les fichiers *.*";
};

inline constexpr TFormat_d_export kFormatBmp{"bmp", ".bmp", "bmp", "Fichiers Bitmap *.bmp", "*.bmp", nullptr};
inline constexpr TFormat_d_export kFormatJpeg{"jpg", ".jpg", "jpg", "Fichiers JPEG *.jpg", "*.jpg", nullptr};
inline constexpr TFormat_d_export kFormatGif{"gif", ".gif", "gif", "Fichiers Compuserve *.gif", "*.gif",
                                             "Enregistrer en Gif"};
inline constexpr TFormat_d_export kFormatTga{"tga", ".tga", "tga", "Fichiers Targa *.tga", "*.tga",
                                             "Enregistrer en Pixel TarGA"};
inline constexpr TFormat_d_export kFormatPngImmediat{".png", ".png", "png", "Portable Network Graphic Files (*.png)",
                                                     "*.png", nullptr};
inline constexpr TFormat_d_export kFormatPngTransparent{".png", ".png", "png",
                                                        "Portable Network Graphic Files (*.png)", "*.png",
                                                        "Enregistrer en Portable Network Graphics"};
// The picture cut out along a path, in the dialog's English wording.
inline constexpr TFormat_d_export kFormatPngDetoure{".png", ".png", "png", "Portable Network Graphic Files (*.png)",
                                                    "*.png", "Portable Network Graphics", "All Files *.*"};
inline constexpr TFormat_d_export kFormatTiff{".tiff", ".tiff", "tiff", "Aldus Tiff Files *.tiff", "*.tiff", nullptr};
inline constexpr TFormat_d_export kFormatWebp{".webp", ".webp", "webp", "WebP Files *.webp", "*.webp",
                                              "Convertir en Webp"};
inline constexpr TFormat_d_export kFormatToutALaFois{"jpg", ".jpg", "jpg", "Fichiers JPEG *.jpg", "*.jpg",
                                                     "Convertir tous ces fichiers à la fois avec le même nom !"};

// The proposed name (the document's name without its folder, with the
// extension), the save dialog in the kind's last folder; the chosen name
// with the extension. False when cancelled.
bool Demande_de_nom_d_export(TServices_de_la_fenetre& w, const TFormat_d_export& f, std::string& nom);
// True when the file does not exist, or the question 8199 was answered Yes;
// asked only with the confirmation preference on, unless `toujours`.
bool Remplacement_accepte(HWND fenetre, const std::string& nom, bool toujours, std::uint16_t icone);
// Message 8380 and true when the drawing has no element.
bool Dessin_vide(TDisque_window_base& w);
// The open-with offer, when the option is on or `toujours`.
void Offre_d_ouverture(TDisque_window_base& w, const std::string& extension, const std::string& nom, std::int32_t x,
                       std::int32_t y, bool toujours);
// The elapsed time of a command in the positioning window.
void positionnement_du_temps(std::int64_t debut, const std::string& libelle);
// Repaints the colour palette window, whose painting waited while a file
// was rendered or written; nothing while it is absent.
void Repeindre_la_palette_des_couleurs();

// The PNG of the drawing at `zoom` with the page transparent (three renders:
// page colour, pure blue, pure green); resampled to `taille_finale` when
// given. `taille` gets the PNG's size. False, after message 8363, when a
// render or the writing failed. With `tout_le_visible` the renders are the
// whole visible drawing's whatever is selected (Rendre_le_visible), the
// colours taken from the one on white (black in inverse video), and a
// drawing no more than one pixel wide and high gives no file and false.
[[nodiscard]] bool Ecrire_un_png_transparent(TDisque_window_base& w, const std::string& nom, double zoom,
                               const TPoint* taille_finale, TPoint& taille, bool tout_le_visible = false);
