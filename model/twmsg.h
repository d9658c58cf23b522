#pragma once
// The event record the drawing window hands to its tool owner: the message
// being handled with the converted mouse point, and the view state of the
// window (its drawing, zoom, origins and guides), so that a tool receives
// everything it works with in one reference.

#include <cstdint>  // int32_t, uint16_t

#include "platform/base/types.h"  // HWND, TMessage, TPoint, LongBool

class tcol_plan;
class Tcollec_guide;

struct txmsg {
  HWND receiver = nullptr;  // the window the tool works in; its origin and zoom convert the point
  TMessage msg{};           // a copy of the message: WParam key state, LParam client x | y << 16
  TPoint point{0, 0};       // twips after conversion; palette pixels for a palette click
  LongBool caret = 0;       // the text tool's caret is shown
  std::int32_t caret_hauteur = 0;
};

struct twmsg : txmsg {
  tcol_plan* col_dessin = nullptr;  // the drawing shown in the window
  double zoom_coef = 1.0;           // 1.0: real size on a calibrated screen
  TPoint origine{0, 0};             // scroll position, device pixels (negated viewport origin)
  TPoint dec_origine{0, 0};         // the rulers' zero point, twips
  std::uint16_t status = 0;         // string id of the current tool's status hint
  Tcollec_guide* colec_guide_verticale = nullptr;
  Tcollec_guide* colec_guide_horizontale = nullptr;
  Tcollec_guide* colec_guide_anglulaire = nullptr;
  bool Guide_visible = true;
  bool Guide_actif = false;   // guides attract the converted point
  bool Guide_dessous = false; // guides drawn below the drawing
};
