#pragma once
// wregles: the rulers, the view mapping of the drawing (twips to device
// pixels) and the texts of lengths, areas and volumes in the display unit.
//
// Index
//   1. the view mapping: type_mode, map_mode, Etat_du_mapping, zoom_courant
//   2. conversions through a window's own origin and zoom
//   3. lengths, areas and volumes as texts in the display unit
//   4. the ruler windows and their marker points
// Sections 1 to 3 are in shell/wregles_fwd.h, which every layer may include.
//
// Document coordinates are twips (1440 to the inch). The display unit is
// `unite_affichage` (foundation/k_derodez.h). Everything here works without
// a drawing window: the pixel unit then uses the last painting zoom.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // TPoint
#include "shell/singleton_window.h"
#include "shell/wregles_fwd.h"    // sections 1 to 3

// ---- 4. the rulers ----------------------------------------------------------------------

// The horizontal ruler, the vertical ruler and their corner. Painting them
// is the windowed shell's; Redraw(-1) repaints one.
class threglewindow : public SingletonWindowBase {
 public:
  void Redraw(std::int32_t code) { invalidate(); }
};
class tvreglewindow : public SingletonWindowBase {
 public:
  void Redraw(std::int32_t code) { invalidate(); }
};
class toreglewindow : public SingletonWindowBase {
 public:
  void Redraw(std::int32_t code) { invalidate(); }
};

// Nil while the ruler does not exist.
extern threglewindow* hreglewindow;
extern tvreglewindow* vreglewindow;
extern toreglewindow* oreglewindow;

// The start and end of the extent being drawn (twips), marked on both rulers.
extern TPoint point_marque_debut;
extern TPoint point_marque_fin;
