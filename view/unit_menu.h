#pragma once
// unit_menu: the file-size notice of the control panel and the recent-files
// list of the File menu (section "xfile" of the settings store). The drawing
// window's commands show the notice and add the files; its timer 7 clears
// the notice. The menus themselves are built by the windowed shell.

#include <cstdint>     // int32_t, int64_t, uint8_t
#include <functional>  // the selected bitmap's measure
#include <string>

#include "platform/base/types.h"  // HMENU

// The kind of file whose size a notice gives, numbered from 0.
enum TyPeVoir_ce_fichier : std::uint8_t {
  TPEV_JPEG,
  TPEV_BMP,
  TPEV_GIF,
  TPEV_PNG,
  TPEV_Webp,
  TPEV_Tga,
  TPEV_Other,
  TPEV_Ouvrir,
  TPEV_Paste,
  TPEV_Number,
  TPEV_Store,
  TPEV_Tiff,
  TPEV_Pdf,
  TPEV_PostScript,
  TPEV_DxF,
  TPEV_Svg,
};

// Shows the notice of a file of that kind and size (bytes) with its label,
// with the wait cursor; it stays 3.8 s (the drawing window's timer 7 clears
// it). Image kinds (JPEG, BMP, GIF, Tga, Tiff and the kinds after Store)
// measure the active layer's single selected bitmap instead, written in
// that format; nothing is shown when there is none.
void Prevoir_la_taille_du_fichier(TyPeVoir_ce_fichier kind, std::int64_t taille, const std::string& libelle);
// The same with the size of the file at that path (0 when it cannot be read).
void Prevoir_la_taille_du_fichier(TyPeVoir_ce_fichier kind, const std::string& chemin);
void Prevoir_la_taille_du_fichier(TyPeVoir_ce_fichier kind, const char* chemin);

// Adds the path to the recent-files list: section "xfile", entries "1" to
// "count", "count" and "max" (default 10). A path beginning with "-" or
// holding "#" or "~" is ignored, as is a path already listed (compared
// without case); beyond "max" the oldest entries go. True when the path was
// added, and then the recent-files menu is rebuilt.
bool Ajouter_ce_fichier_aux_xfiles(const std::string& chemin);

// The notice shown, empty when none; the control centre paints it in its
// file-size line.
extern std::string texte_de_la_taille_du_fichier;
// Clears the notice (the drawing window's timer 7).
void Effacer_la_taille_du_fichier();

// Installed by the bitmap shapes: the size in bytes of the active layer's
// single selected bitmap written as a file of that kind, -1 when the
// selection is not one bitmap.
extern std::function<std::int64_t(TyPeVoir_ce_fichier)> mesurer_le_bitmap_selectionne;
// Installed by the control centre while it exists: repaints its file-size
// line, and answers whether it shows the notice (not while it is hidden or
// shows a screen of its own). Unset or false, the notice goes to the status
// line.
extern std::function<bool()> redessiner_la_taille_du_fichier;

// The notice's text; empty for the image kinds, which the next one writes.
std::string Texte_prevoir_la_taille(TyPeVoir_ce_fichier kind, std::int64_t taille, const std::string& libelle);
// "Taille du fichier " + extension + " = " + the size in Kio above 4096
// bytes, else in Octets.
std::string Texte_taille_de_l_image(const std::string& extension, std::int64_t taille);
// The size in Kio (whole) up to 1048576 bytes, else in Mio with two decimals.
std::string Texte_kio_mio(std::int64_t taille);
// The file extension an image kind is written with (".jpg", ".bmp"...).
std::string Extension_du_type(TyPeVoir_ce_fichier kind);

namespace unit_menu {
using ::Ajouter_ce_fichier_aux_xfiles;
using ::Prevoir_la_taille_du_fichier;
}  // namespace unit_menu

// The gradient pictures as menu items: the ten built-in gradients (ids 734
// to 743); when gradients are kept (the file's and the stored ones, the
// list of gradient pictures), a column break, one item 7000 + j per picture j,
// another column break, "&Enregistrer les gradians" (9029) and "&Enregistrer les
// gradians avec ce nom..." (9363).
void Append_some_gradian_to_this_menu(HMENU menu);

// ---- the page sizes ---------------------------------------------------------------------
// The page formats the menus offer, "Le format A5" ... "Le format Lettre US":
// format i is command 9332 + i in portrait and 9348 + i in landscape (each
// makes a new drawing of that page).
inline constexpr int kNombreDeFormatsDePage = 15;
const char* Libelle_du_format_de_page(int i);
// Fills `menu` with the page-size commands: a "Portrait" and a "Paysage"
// sub-menu, one item per format.
void Creer_le_menu_taille_du_document(HMENU menu);
