#pragma once
// The two grid painters the drawing window calls while it paints: the GDI
// painter (GDI and GDI+ renderers, the overview, the drag feedback) and the
// own renderer's painter into its software bitmap. Both read the grid
// record `ppr.Rec_grid` and keep no state between calls; a step of 0 draws
// nothing for its axis.

#include <cstdint>

#include "platform/base/types.h"  // HDC, TRect, TPoint

class Tdbbitmap;
struct Trec_grid;

// What the painters read of the drawing window's view.
struct TVue_de_la_grille {
  double zoom = 1.0;               // the zoom factor
  TPoint dec_origine{0, 0};        // twips: the shifted origin the lines are counted from
  TPoint origine_pixel{0, 0};      // the view's scroll position in device pixels
  bool cadre_de_page_visible = true;  // the page frame is shown (red origin mark)
  bool video_inverse = false;      // the inverted-video switch (fine grid shades)
};

// Paints the grid into `dc`, which has the view mapping already; `rect` is
// the area to paint in twips.
void local_paint_grille(HDC dc, const TRect& rect, const TVue_de_la_grille& vue, const Trec_grid& g);

// Paints the grid into the own renderer's bitmap: `rect` its area in its
// pixels, `scale` twips per bitmap pixel, `largeur` and `hauteur` the
// screen's size (they widen the ruled lines' ranges). `ctrl` stands for the
// Ctrl key held (spectral colouring as with "Spectral").
void Dessin_de_la_grille_en_mode_alias(Tdbbitmap& bitmap, const TRect& rect, double scale, std::int32_t largeur,
                                       std::int32_t hauteur, const TVue_de_la_grille& vue, const Trec_grid& g,
                                       bool ctrl);
