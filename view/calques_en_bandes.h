#pragma once
// The own renderer's layers in horizontal bands, one worker per band, all
// painting the same canvas (view/disque_window_rendus.cpp).

#include <cstdint>
#include <vector>

#include "platform/base/types.h"  // TRect, TPoint, HDC

class Tdbbitmap;
class tcol_plan;
struct Formes_cachees;  // model/peinture_en_bandes.h
namespace Gdiplus {
class Graphics;  // platform/gdiplus/gdiplus_graphics.h
}

// Each band marks the rows it drew with a strip of its own hue along the
// canvas's left edge, the hues spread evenly round the circle from band 0's
// red (two bands: red and cyan)
// (the typography button's menu, item 99; not stored).
extern bool fond_arc_en_ciel_du_rendu;

// Paints the layers of `dessin` into `a` at s twips a pixel, the canvas's
// pixel (0, 0) at `o` (pixels of the drawing); `logique` is the view in
// twips, `k` its rows and columns in the canvas (k.bottom included, as
// every clip of the renderer). `bornes` cuts the rows into bands:
// bornes[0] = k.top, bornes.back() = k.bottom, never decreasing. Band i
// writes rows bornes[i]..bornes[i + 1] - 1 only (the first band also those
// above k.top, the last those from k.bottom down), so a row has exactly one
// writer and the picture is the one-band picture whatever the cut. One
// band paints on the calling thread. An exception of a band comes out here
// once every band has ended. With `temps`, it receives each band's
// processor time in nanoseconds (empty when the layers were painted in one
// piece).
void peindre_les_calques_en_bandes(tcol_plan& dessin, Tdbbitmap& a, const TRect& logique, const TRect& k, double s,
                                   const TPoint& o, const std::vector<std::int32_t>& bornes,
                                   std::vector<long long>* temps = nullptr);

// The GDI+ renderer's layers of `dessin` on `dc`, whose device pixel (0, 0)
// shows the drawing's pixel `origine` at s twips a pixel, through `g`, the
// Graphics of dc; `clip` is the view in twips the elements are tested
// against. `bornes` cuts dc's rows into bands: bornes[0] = 0,
// bornes.back() = dc's height, never decreasing. Each band paints the
// layers on a surface of its own `largeur` pixels wide, in dc's device
// coordinates, clipped to its rows, made from those rows of dc, with g's
// settings and transform, all bands at once; once
// every band has ended the surfaces are copied back into dc: the picture is
// the one-band picture. One band paints through g on dc. An element whose
// fade is to be shown, or that reads the view around it, has the layers
// painted in one band. A band whose
// surface cannot be had ends the bands: the exception comes out here once
// every band has ended, dc as it was. With `temps`, as above (0 for a
// band of no rows).
// The shapes under opaque fills are left out (tcol_plan::
// chercher_les_formes_cachees): `cachees` when the caller looked for them
// already, else looked for here.
void peindre_les_calques_gdi_plus_en_bandes(tcol_plan& dessin, HDC dc, Gdiplus::Graphics& g, std::int32_t largeur,
                                            const TPoint& origine, const TRect& clip, double s,
                                            const std::vector<std::int32_t>& bornes,
                                            std::vector<long long>* temps = nullptr,
                                            const Formes_cachees* cachees = nullptr);

// The same as the drawing window paints: when the bands fail, the layers are
// painted in one band at once and from then on (the single-core switch
// set), and the failure is reported.
void peindre_les_calques_gdi_plus(tcol_plan& dessin, HDC dc, Gdiplus::Graphics& g, std::int32_t largeur,
                                  const TPoint& origine, const TRect& clip, double s,
                                  const std::vector<std::int32_t>& bornes, std::vector<long long>* temps = nullptr,
                                  const Formes_cachees* cachees = nullptr);
