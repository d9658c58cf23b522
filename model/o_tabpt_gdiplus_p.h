#pragma once
// Internals shared by the sources of the GDI+ renderer of point arrays
// (o_tabpt_gdiplus*.cpp): colours, pens, rings, device points, pauses, and
// the gradient fills that the renderer calls.

#include <cstdint>  // int32_t, uint32_t, uint8_t
#include <memory>   // unique_ptr
#include <vector>

#include "model/o_tabpt.h"
#include "platform/gdiplus/gdiplus.h"

class TForme;
class elementlist;
class tforme_tab;

namespace rozo {

// One ring of an array: first point (0-based) and number of points.
struct Anneau {
  std::int32_t debut;
  std::int32_t n;
};

// The rings of an array of two rings or more, clamped to the point table.
std::vector<Anneau> anneaux(const o_tabpt& t);

// A Windows colour as the drawing shows it: under inverted video pure
// black becomes pure white.
std::uint32_t video(std::uint32_t colour);
Gdiplus::Color couleur(std::uint32_t colour, std::int32_t alpha);

// The line alpha of open arrays and of the progressive drawing: 0 for the
// dash painters' styles 105 to 107, whose pattern alone must show.
std::int32_t alpha_ligne_ouverte(const tforme_color* style);

// Caps and join of `pen_terminated_style`: 0 square/miter, 1 round/round,
// 2 triangle/bevel (other values as 0).
void extremites(Gdiplus::Pen& pen, std::int32_t pen_terminated_style);
// Both caps only (pens made from a gradient brush).
void extremites_seules(Gdiplus::Pen& pen, std::int32_t pen_terminated_style);
// The dash style of a pen style number 0..4; anything else solid.
Gdiplus::DashStyle tirets(std::int32_t style_line);

// (round(x / scale), round(y / scale)) of n points from `from`.
std::vector<Gdiplus::Point> points_entiers(const T2DPOINT* from, std::int32_t n, double scale);
// (x / scale, y / scale) in single precision.
std::vector<Gdiplus::PointF> points_reels(const T2DPOINT* from, std::int32_t n, double scale);
// (x div s, y div s) with s the scale rounded to an integer, at least 1.
std::vector<Gdiplus::Point> points_divises(const T2DPOINT* from, std::int32_t n, double scale);

// The path of every ring, one closed figure each, fill mode alternate for
// `remplissage` 1 and winding for 2.
void chemin_des_anneaux(const o_tabpt& t, const std::vector<Anneau>& rings, double scale, std::int32_t remplissage,
                        Gdiplus::GraphicsPath& path);

// The style as a shape, or null.
TForme* forme_de(tforme_color* style);

// The texture brush of the style's picture, placed as the fill places it;
// null when the picture does not exist. `image` keeps the picture alive.
std::unique_ptr<Gdiplus::TextureBrush> brosse_texture(tforme_color* style, double scale,
                                                      std::unique_ptr<Gdiplus::Image>& image);
// The pen made of the texture brush for outlines, translated by the
// texture offset; null when the picture does not exist.
std::unique_ptr<Gdiplus::Pen> plume_texture(tforme_color* style, double scale, std::unique_ptr<Gdiplus::Image>& image,
                                            std::unique_ptr<Gdiplus::TextureBrush>& brush);

// Progressive drawing applies (drawing window, style and reader agree).
bool dessin_progressif(tforme_color* style);
// Waits `ms` milliseconds (nothing for 0 or less).
void pause_ms(std::int32_t ms);
// Pause after a segment of a variable-width stroke: pen-to-pen dialog
// open, the shape's pause on, a progressive paint shown, Ctrl not held,
// the selection tool not dragging.
void pause_went(tforme_color* style);

// The decorative stroke of `mode_tracer` along an open array's device
// points, with its size (o_tabpt_gdiplus_effets.cpp).
void effet_de_trace(Gdiplus::Graphics* g, tforme_color* style, float scale, const Gdiplus::Point* pts,
                    std::int32_t n);

// ---- gradient fills (o_tabpt_gdiplus_degrade.cpp)
// One ring, with its device points.
void local_rozo_linear_gradiant_with_two_point(Gdiplus::Graphics* g, tforme_color* style, double scale,
                                               const Gdiplus::Point* pts, std::int32_t n);
void local_rozo_degrader_parallele(Gdiplus::Graphics* g, tforme_color* style, double scale,
                                   const Gdiplus::Point* pts, std::int32_t n);
// Fills the polygon when `remplir`; with `bool_sur_les_chemins` strokes it
// (closed when the array has a ring) with a pen made of the brush.
void local_rozo_degrader_circulaire_ou_rectangulaire(Gdiplus::Graphics* g, const o_tabpt& t, tforme_color* style,
                                                     double scale, const Gdiplus::Point* pts, std::int32_t n,
                                                     bool remplir);
// Several rings: the path of the rings.
void rozo_graphic_linear_gradiant(Gdiplus::Graphics* g, tforme_color* style, double scale,
                                  const Gdiplus::GraphicsPath& path);
void rozo_graphic_linear_gradiant_with_two_point(Gdiplus::Graphics* g, tforme_color* style, double scale,
                                                 const Gdiplus::GraphicsPath& path);
void rozo_graphic_circular_gradiant(Gdiplus::Graphics* g, const o_tabpt& t, tforme_color* style, double scale,
                                    const Gdiplus::GraphicsPath& path);

// The colour curve of a multi-colour stroke smoothed (a cardinal spline
// through its nodes) and flattened; its y values give the hues. Shared by
// the GDI and GDI+ multi-colour strokes.
std::vector<Gdiplus::PointF> courbe_des_couleurs(const elementlist& list);
// The colour of point i (1-based) of a multi-colour stroke of n points: the
// hue read on the flattened colour curve at the point's place (held at the
// curve's last point past its end, for the last point), turned by the
// shape's colorimetry, in its lightness and contrast. `courbe` is not empty.
std::uint32_t teinte_multicolore(const tforme_tab& forme, const std::vector<Gdiplus::PointF>& courbe, std::int32_t i,
                                 std::int32_t n);

// State of the walk along one segment of the multi-colour stroke, GDI or
// GDI+ (each painter reads its own device: `adc` or `gr`).
struct T_Record_rozo_when_color {
  HDC adc = nullptr;
  Gdiplus::Graphics* gr = nullptr;
  std::int32_t premier_rayon = 0;
  std::int32_t second_rayon = 0;
  std::uint32_t une_couleur = 0;
  std::uint32_t dos_couleur = 0;
  std::int32_t count = 0;
  bool premier_passage = false;
  std::int32_t nombre_d_iteration = 0;
  std::int32_t transparence = 0;
  bool motif_circulaire = false;
  // Puts down one stamp centred on (x, y), `demi` its half-size: the
  // painter's own disc or square.
  void (*tamponner)(const T_Record_rozo_when_color& w, int x, int y, std::int32_t demi,
                    std::uint32_t couleur) = nullptr;
};
// Walks the segment (x1, y1) -> (x2, y2) pixel by pixel twice: the first
// walk only counts its steps, the second stamps every fifth step with a
// size and a colour blended along the segment. The count starts again at 0.
void marcher_le_segment(T_Record_rozo_when_color& w, int x1, int y1, int x2, int y2);

}  // namespace rozo
