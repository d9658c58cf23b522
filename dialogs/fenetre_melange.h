#pragma once
// The colour blend window `TBlend_Popup` ("Win-zorid_rozo_blend"): a
// floating palette of 128 colours, 8 rows of 16, that the drawing window
// produced from a picture (command 9199 "Attribuer la palette") or from a
// palette file of exactly 128 colours. A left click gives the fill colour,
// a right click the pen colour; the strip below inserts the palette as a
// "Palette" layer of labelled swatches, exports it as a ".pal" file, or
// opens help page 506.

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/palette_fichier.h"  // Tpalette_128
#include "framework/wbase.h"          // Twindow

class TCalque;
class tcol_plan;

// The cell under (x, y) of a palette band W x H' (H' = client height - 18):
// row = round(y * 7 / H'), column = round(x * 15 / W), kept in the table.
void Cellule_sous_le_point(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h_palette,
                           std::int32_t& ligne, std::int32_t& colonne);

// The colours a swatch layer receives: every cell (column by column, rows
// 0 to 7) with `redondantes`; else the distinct ones in that order, equal by
// value, or by the name of their nearest named colour with `par_nom` (no
// named colours loaded: by value).
std::vector<COLORREF> Couleurs_a_inserer(const Tpalette_128& table, bool redondantes, bool par_nom);
// The swatch of colour `c` at column i, row j of `calque`: a filled 800 x
// 500 rectangle at (1000 i + 1000, 1000 j + 1000) with its name (when named
// colours are loaded), "#RRGGBB" and "R=..V=..B=.." under it.
void Local_Insert_element_en_couleur(TCalque* calque, std::int32_t i, std::int32_t j, COLORREF c);
// Writes the palette as the export does: 4 comment lines, then per colour
// "RGB=r,g,b" and, with named colours, the nearest name; through a
// temporary file put in place at the end. False when anything fails (the
// old file is then kept).
[[nodiscard]] bool Ecrire_la_palette_exportee(const std::string& chemin, const Tpalette_128& table);
// Reads the "RGB" lines of a palette file; opens a blend window over the
// drawing window when exactly 128 colours were read. False otherwise.
bool Decodage_du_format_palette(const std::string& fichier);

class TBlend_Popup : public Twindow {
 public:
  TBlend_Popup(TWinbase* owner, const Tpalette_128& table);
  Tpalette_128 table_couleur{};
  TRect another_rect{0, 0, 0, 0};
  TRect rectangle_export_de_la_palette{0, 0, 0, 0};
  TRect rectangle_interro{0, 0, 0, 0};

  std::string GetClassName() override;  // "Win-zorid_rozo_blend"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

  // Asks the three questions and inserts the swatches into a new layer
  // "Palette" (made only after the first Yes); one undo step "Créer une
  // palette". Answers the number of swatches.
  std::int32_t Methode_pour_inserer_une_palette();
  void Exporter_la_palette();

 private:
  COLORREF couleur_sous(std::int32_t x, std::int32_t y);
};

// Installs command 9199 "Attribuer la palette" of the drawing window.
void Installer_la_fenetre_de_melange();
