#pragma once
// unit_menu: the file-size notice of the control panel and the recent-files
// list of the File menu (section "xfile" of the settings store). The menus
// themselves are built by the windowed shell.

#include <cstdint>     // int32_t, int64_t, uint8_t
#include <functional>  // the selected bitmap's measure
#include <string>

#include "shell/unit_menu_fwd.h"  // the notice kinds, the notice and the recent-files list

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
// line. Without it the notice goes to the status line.
extern std::function<void()> redessiner_la_taille_du_fichier;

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
