#pragma once
// "Paramètrer la numérisation": the whole drawing turned into a picture
// whose every pixel is computed from its distance to the straight segments
// of the paths and texts of every layer, in one of six styles; the picture
// goes to the clipboard and is pasted into the drawing (command 232).

#include <cstdint>  // int32_t
#include <vector>

#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // TRect, COLORREF

class TBitmap;
class tcol_plan;
class Tradiobutton;
class TDisque_window;

// The six styles, by the dialog's control ids.
enum TStyle_de_numerisation : std::int32_t {
  kStyleZX81 = 1000,       // solid boxes in the pen colour
  kStyleGradiant = 1001,   // lightness d / 2w from the line
  kStyleDiffusion = 1002,  // the band within 2w at lightness 0
  kStyleGriboule = 1003,   // random lightness
  kStyleMultiple = 1004,   // collects the near points, paints nothing
  kStyleEachPixel = 1005,  // lightness by the distance to the segment's first point
};

// One straight segment (twips) and the stroke it belongs to.
struct TSegment_numerise {
  double ax, ay, bx, by;
  double w;         // pen width, twips
  COLORREF pinceau; // pen colour
  double h, l, s;   // its hue, lightness, saturation
};

// The segments examined, in drawing order (later ones paint over earlier
// ones): the paths and texts of every layer, and the paths and texts that
// are direct members of a group (deeper members are not examined).
std::vector<TSegment_numerise> Segments_a_numeriser(tcol_plan& plan);
// Every element's rectangle grown by its pen width, then the union grown by
// twice the largest pen width; false when the drawing has no element.
bool Etendue_a_numeriser(tcol_plan& plan, TRect& etendue);
// Renders columns first..last of `image` (pixel (i, j) is the document point
// (etendue.left + i x f, etendue.top + j x f)): the page colour, then each
// segment near the point by the style.
void Numeriser_les_colonnes(TBitmap* image, const std::vector<TSegment_numerise>& segments, const TRect& etendue,
                            double f, COLORREF page, std::int32_t style, std::int32_t first, std::int32_t last);
// The whole picture with the band workers (or inline with one processor).
TBitmap* Numeriser_le_dessin(tcol_plan& plan, double f, COLORREF page, std::int32_t style, std::int32_t coeurs);

class My_dialog_ray_trace : public ThelpDialog {
 public:
  explicit My_dialog_ray_trace(TWinbase* owner);
  Tradiobutton* my_array[6] = {};  // 1000..1005
  std::int32_t style_choisi = kStyleZX81;
  void Setupwindow() override;
  void Ok() override;
};

// The command 9527: the dialog, the rendering at the window's zoom, the
// clipboard and the paste.
void realiser_avec_une_numerisation(TDisque_window& fenetre);
