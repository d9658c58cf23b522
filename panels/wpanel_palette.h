#pragma once
// The used-colour panel `twpanel_palette_only_color_used` ("panel_palette",
// title bar "µCompossant"): one row per colour the elements of the active
// layer use (the fill colour of each, the pen colour of each drawn with a
// pen), with a swatch, the CMYK proportions and a mark on the colours of
// the selection. A left click selects the elements of that fill colour, a
// right click those of that pen colour.

#include <cstdint>
#include <memory>
#include <vector>

#include "panels/wpanel.h"

class TCalque;

class twpanel_palette_only_color_used : public twpanel {
 public:
  twpanel_palette_only_color_used(TWinbase* owner, const char* title);
  ~twpanel_palette_only_color_used() override;

  // The used colours in order of first appearance (the design's metalist of
  // tnodecolor, each holding one colour).
  std::vector<COLORREF> List_palette;
  std::int32_t taille_dun_caractere = 0;  // row pitch; 0 until the first paint

  std::string GetClassName() override;  // "Corvapalette"
  DWORD Getstyle() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMLBUTTONUP(TMessage&) override {}
  bool Cache_Paint(HDC dc) override;
  void Regler_lascensseur() override;
  std::int32_t Get_nombre_delement() override;
  HFONT Avec_quelle_caractere() override;  // bold, "Default font size" + 6

  void Lecture_du_fichier_calque();
  std::int32_t Text_out_color(HDC dc, std::int32_t x, const std::string& texte, std::int32_t y);

 private:
  // The row under client y, -1 when none.
  std::int32_t ligne(std::int32_t y);
  void selectionner(TMessage& msg, bool pinceau);
};

// The used colours of a layer: each element's fill colour, then its pen
// colour when its pen thickness is not 0; each value once.
std::vector<COLORREF> Couleurs_du_calque(TCalque* c);

extern twpanel_palette_only_color_used* wpanel_palette_only_color_used;
