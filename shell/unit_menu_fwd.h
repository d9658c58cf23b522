#pragma once
// The file-size notice and the recent-files list as every layer reaches
// them; the rest of unit_menu is in shell/unit_menu.h.

#include <cstdint>  // int64_t, uint8_t
#include <string>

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

// Clears the file-size notice (the drawing window's timer 7).
void Effacer_la_taille_du_fichier();
