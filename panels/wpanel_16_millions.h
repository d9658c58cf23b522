#pragma once
// The colour list panel `twpanel_16_millions_of_color` ("16Millions", title
// bar "160 couleurs"): 160 rows running once round the hue circle while the
// lightness climbs ten steps again and again, each painted in its colour
// with its number and the nearest named colour, a mark on the colours the
// drawing uses. Left click: fill colour; right: pen colour; with Shift or
// Ctrl the click selects the elements of that colour instead.
// It is also the base of the divadudidiv panel.

#include <cstdint>

#include "panels/wpanel.h"

class twpanel_16_millions_of_color : public twpanel {
 public:
  twpanel_16_millions_of_color(TWinbase* owner, const char* title);
  ~twpanel_16_millions_of_color() override;

  SIZE taille_de_caractere{0, 0};  // "Ap" in the panel font, measured at each paint

  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMLBUTTONUP(TMessage&) override {}
  bool Cache_Paint(HDC dc) override;
  std::int32_t Get_nombre_delement() override { return 160; }
  void Avec_cette_taille(std::int32_t total, std::int32_t ligne) override;
  HFONT Avec_quelle_caractere() override;  // "16 millions font size" (default 17)

  // The row whose hit rectangle (two pixels below the painted row) holds
  // client y; -1 when none.
  std::int32_t Ligne_touchee(std::int32_t y);

 protected:
  explicit twpanel_16_millions_of_color(TWinbase* owner);
};

// The hit rule on its own: row e holds y when e × cy - s + 2 <= y <
// (e + 1) × cy - s + 2; -1 for none (also with cy 0).
std::int32_t Ligne_160_sous_le_point(std::int32_t y, std::int32_t defilement, std::int32_t cy);

extern twpanel_16_millions_of_color* wpanel_16_millions_of_color;
