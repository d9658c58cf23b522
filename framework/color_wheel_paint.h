#pragma once
// c_color, the pictures that pick a colour by position: the colour wheel,
// the circular palette and the divadudidiv field. Each paints into the
// device context it is given (callers pass a memory context and copy it in
// one piece, so hovering does not flicker), reading the mouse position from
// the cursor and the modifier keys from the key state at the time of the
// paint, as the hover feedback follows both.
//
// Angles are degrees counter-clockwise as seen on the screen; hue in
// degrees, lightness and saturation 0..1.

#include <cstdint>  // int32_t, uint8_t

#include "platform/base/types.h"  // HDC, HWND, TRect, TPoint, COLORREF

// ---- the colour wheel --------------------------------------------------------------
// The wheel of the window's client area into dc: hue around, saturation
// along the radius (1 at the rim), at `lightness`; the grey bar of 16 steps
// of `step` pixels from `top` on the right (one step is 1.25 * step high in
// the compact layout) with the lightness marker; then the hover texts.
// compact: the chooser's and the dialogs' layout (radius from the width and
// height, a wider bar); enlarged: the chooser's enlarged square (18 pixels
// less height, mouse angle and distance in large figures).
void dessin_roue_colorimetrique(HDC dc, HWND window, double lightness, double step, std::uint8_t top, bool compact,
                                bool enlarged);

// The wheel's geometry for a client rectangle, as the painting uses it.
struct Troue_geometrie {
  TPoint centre;     // (w div 2, h div 2), h less 18 when enlarged
  std::int32_t rayon;  // outer radius of the rings
  TPoint decalage;   // (-8, -8) at width 280, (-20, -20) at width 250, else (0, 0)
};
Troue_geometrie geometrie_roue(const TRect& client, bool compact, bool enlarged);

// A sector corner at angle (degrees) and radius:
// (cx + round(cos a * q), cy - round(sin a * q)), moved by the offset.
TPoint calcul_point_hls(const Troue_geometrie& roue, double angle, double rayon);

// ---- the circular palette and the divadudidiv field ------------------------------------------
// The fields of the pop-up colour chooser that these two pictures read and
// set; the chooser keeps one of these.
struct Tchamps_palettes {
  std::int32_t increment = 0;          // hue offset of the circular palette, degrees
  bool bool_animated = false;          // the circular palette turns
  bool bool_afficher_eyes = false;     // eyes overlay
  double teinte_de_reference = 0;      // hue of the divadudidiv field, degrees
  bool enlarged = false;               // the enlarged form: the field is 48 pixels shorter
  TRect rect_animated{5, 25, 29, 46};  // set by the circular palette
  TRect rect_help{0, 0, 0, 0};         // set by the circular palette
  COLORREF couleur_sous_la_souris = 0xFFFFFFFF;  // set by both: the colour under the mouse, 0xFFFFFFFF for none
};

// `area` is the chooser's picture area (client coordinates, its client less
// the name strip); the window gives the mouse position.
void Dessin_palette_circulaire(HDC dc, HWND window, const TRect& area, Tchamps_palettes& champs);
void Dessin_palette_fine(HDC dc, HWND window, const TRect& area, Tchamps_palettes& champs);

// x * 360 / width; the pure colour of that hue (lightness 0.5, saturation 1).
double With_this_position_obtenir_une_teinte(std::int32_t x, std::int32_t width);
COLORREF De_ce_point_obtenir_une_couleur_du_spectre(std::int32_t x, std::int32_t width);

// The colour of the circular palette at (x, y) of the area: white outside
// the disc and its margins.
COLORREF couleur_palette_circulaire(const TRect& area, std::int32_t increment, std::int32_t x, std::int32_t y);

// The text the circular palette shows for a mouse direction of that many
// whole degrees ("Pi/2" for 90), nullptr for a direction without one.
const char* nom_de_l_angle_de_la_roue(std::int32_t degrees);

// The direction of (x, y) seen from (cx, cy), degrees 0 (inclusive) to 360.
double direction_en_degres(double cx, double cy, double x, double y);

// The colour of the wheel's sector under (x, y) of the client, as it is
// painted (before the blend with the background): hue of the sector's
// first edge, saturation of the ring, at `lightness`. `s` receives the
// distance from the centre over the radius: the point is on the wheel when
// s <= 1. `fin` asks for the 160 rings of the Shift key.
COLORREF couleur_de_la_roue(const TRect& client, bool compact, bool enlarged, double lightness, std::int32_t x,
                            std::int32_t y, bool fin, double& s);
