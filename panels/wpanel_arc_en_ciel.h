#pragma once
// The rainbow panel `twpanel_arc_en_ciel` ("Arc en ciel", title bar "Arc en
// Ciel"): a hue strip 33 pixels wide on the left and, right of it, a field
// of the chosen hue with lightness from left to right and saturation from
// top to bottom. The strip chooses the hue (press, drag, or hover with
// Ctrl); a left click in the field gives its colour to the selection as
// fill colour, a right click anywhere as pen colour. The wheel steps the
// field in whole percents. Recomputed at each paint; every move repaints.

#include <cstdint>

#include "panels/wpanel.h"

class twpanel_arc_en_ciel : public twpanel {
 public:
  explicit twpanel_arc_en_ciel(TWinbase* owner);
  ~twpanel_arc_en_ciel() override;

  double position = 0;         // hue of the field, degrees
  std::int32_t modulo = 1;     // step of the field in percent, 1..24
  bool bool_capturer = false;  // pressed on the strip, capture held

  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

  // What the panel shows at client p (the painting's rule).
  COLORREF Couleur_au_point(POINT p);
};

// The strip, field, marks and read-out of a client R × B into dc, for a
// pointer at p.
void Peindre_l_arc_en_ciel(HDC dc, std::int32_t R, std::int32_t B, double position, std::int32_t modulo, POINT p);

extern twpanel_arc_en_ciel* wpanel_arc_en_ciel;
