#pragma once
// Relief facets: the outline of a shape swept along one direction by one
// length and cut into small four-corner facets, each shaded from the relief
// colour by where it lies. A painter or writer makes one collection per
// paint or export, feeds it the outline's segments, paints or writes it,
// then frees it; the collection is never kept in a document.
//
// Written here: the facets, the GDI, metafile and GDI+ painters and the SVG
// writer. The VML, PostScript, Illustrator and DXF writers of the facets
// come with the export streams they write to.

#include <cstdint>  // int32_t, uint32_t, uint16_t

#include "foundation/geometry_types.h"  // T2DPOINT
#include "platform/base/types.h"        // TPoint, HDC, COLORREF
#include "platform/vcl/contnrs.h"       // TObjectList

class TStream;
class T_Col_point_couleur;
namespace Gdiplus {
class Graphics;
}

// One facet, a parallelogram: a and d are the ends of a piece of the
// outline, c and b the same ends moved by the relief offset. Traced a, c,
// b, d and back to a.
class t_4coins : public TObject {
 public:
  t_4coins() = default;
  t_4coins(TPoint a_, TPoint b_, TPoint c_, TPoint d_);

  TPoint a{0, 0};
  TPoint b{0, 0};
  TPoint c{0, 0};
  TPoint d{0, 0};
  TPoint centre{0, 0};  // crossing of the diagonals a-b and c-d: the sort key
  double distance_de_fuite = 0;  // of the centre from the vanishing point, set by the sort

  // The facet of the piece p1-p2 swept by `distance` toward `angle`
  // (degrees, counter-clockwise, y up on screen).
  void init_2point(TPoint p1, TPoint p2, double angle, double distance);
  // The offset of that sweep: (round(cos) * distance, -round(sin) * distance).
  static TPoint decalage(double angle, double distance);
  void calcul_centre();
  // GDI Polygon with the pen and brush selected in the DC.
  void paint(HDC dc) const;
  // GDI+ fill in (alpha, colour), every coordinate divided by scale.
  void rozo(Gdiplus::Graphics* graphics, COLORREF colour, std::int32_t alpha, double scale) const;
  TRect get_rect() const;
  // One SVG path filled and stroked in the colour, in millimetres.
  void Save_SVG_Relief(TStream* stream, COLORREF colour) const;
};

// The facets of one shape's relief; owns them.
class t_col_4coins : public TObjectList {
 public:
  // centre: the shape's centre; fuite: the vanishing point; angle in
  // degrees; distance: the relief length, in the caller's units.
  t_col_4coins(TPoint centre, TPoint fuite, double angle, double distance);

  TPoint un_centre;
  TPoint une_fuite;
  double un_angle;
  double une_distance;

  t_4coins* facette(std::int32_t i) const;  // nullptr outside the range

  // The facets of the outline segment p1-p2: one when it is shorter than 5
  // units, else one per 25 steps of the line's major axis and a last one
  // ending exactly at p2. The device context is not used.
  void ajoute_deux_point(HDC dc, TPoint p1, TPoint p2);
  void ajoute_deux_point(HDC dc, T2DPOINT p1, T2DPOINT p2);
  void ajoute_facette(TPoint p1, TPoint p2);
  // Farthest from the vanishing point first.
  void Resort();

  // GDI: a new solid pen (width 1) and brush in each facet's colour, shared
  // by facets of one colour in a row; the DC's own are put back at the
  // end. `colours` (may be null) replaces the lightness shading unless
  // `fading` is on.
  void paint(HDC dc, COLORREF colour, std::int32_t lumiere, std::int32_t minimum, std::int32_t decalage_lumiere,
             const T_Col_point_couleur* colours, bool hls, bool exp, bool fading);
  // GDI into a metafile being recorded: the pens and brushes go to the
  // current metafile object cache, which frees them with the recording.
  void paint_meta(HDC dc, HDC reference, COLORREF colour, std::int32_t lumiere, std::int32_t minimum);
  // GDI+: lumiere and minimum already divided by 100. Draws nothing below
  // two facets; the transparency ramp gives facet i of n the alpha i*255/n.
  void rozo_gdi_plus(Gdiplus::Graphics* graphics, COLORREF colour, std::int32_t alpha, double lumiere,
                     double minimum, std::int32_t decalage_lumiere, const T_Col_point_couleur* colours, double scale,
                     bool hls, bool exp, bool fading, bool transparency_ramp);
  // The same without antialiasing, the graphics' mode put back afterwards.
  void rozo_uniforme(Gdiplus::Graphics* graphics, COLORREF colour, std::int32_t alpha, double lumiere,
                     double minimum, std::int32_t decalage_lumiere, const T_Col_point_couleur* colours, double scale,
                     bool hls, bool exp, bool fading, bool transparency_ramp);
  void Save_SVG_Relief(TStream* stream, COLORREF colour, std::int32_t lumiere, std::int32_t minimum);

  // The lightness-shaded colour of a facet: cos of its angular distance
  // from the relief direction (shifted by `decalage` degrees) divided by
  // `lumiere`, raised to `minimum` (lumiere and minimum as fractions).
  COLORREF couleur_ombree(const t_4coins& f, COLORREF colour, double lumiere, double minimum,
                          double decalage = 0) const;

 private:
  struct Decalage {
    bool pret = false;
    double angle = 0, distance = 0;
    TPoint d{0, 0};
  };
  Decalage decalage_;  // the sweep of un_angle and une_distance, worked out once
  struct Ombre {
    bool pret = false;
    COLORREF couleur = 0;
    TPoint centre{0, 0}, fuite{0, 0};
    double h = 0, s = 0, theta0 = 0;
  };
  mutable Ombre ombre_;  // the last colour's hue and saturation, the light's direction
};
