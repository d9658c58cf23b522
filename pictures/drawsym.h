#pragma once
// Unit `drawsym`: the fixed pictures that windows and dialogs paint into their
// controls, panels and list items, one SetPixelV per opaque pixel.
//
// Every procedure takes the device context, then x and y, the picture's point
// in device units, then its variant arguments. It paints each opaque pixel of
// its picture exactly once at (x + dx, y + dy), leaves every other pixel as it
// was, never reads a pixel, selects nothing and keeps no state: painting twice
// at one point leaves what painting once leaves. Pixels outside the surface or
// the clipping region are dropped by the platform; nothing is reported.
// Boxes below are (width x height) with their top-left corner relative to
// (x, y); "all" means every pixel of the box is painted.

#include "platform/base/types.h"  // HDC, RECT, BOOL, COLORREF

// ---- control glyphs ----------------------------------------------------------
// The word SELF in orange capitals on white: 40 x 15 at (x, y), all.
void Rozo_bouton_self_color(HDC dc, int x, int y);
// Framed SELF switch of the multi-shape chooser. Writes (x - 2, y - 2, x + 42,
// y + 19) to *rectangle (when given) first, draws that rectangle with the pen
// and brush selected in dc, then the 40 x 15 face at (x, y + 1): orange when
// self_colour is set, grey otherwise.
void Rozo_bouton_self(HDC dc, int x, int y, bool self_colour, RECT* rectangle);
// Glossy blue button bar, 24 rows: left end (11 wide), one middle column,
// right end (11 wide, the left end mirrored). A bar w pixels wide is the left
// end at 0, a middle column at every c from 11 to w - 11, the right end at w - 11.
void rozo_gauche_beauty(HDC dc, int x, int y);
void rozo_ligne_beauty(HDC dc, int x, int y);
void rozo_droite_beauty(HDC dc, int x, int y);
// Ticked check box, 11 x 12, all; `flag` is accepted and ignored.
void rozo_check(HDC dc, int x, int y, BOOL flag);
// Empty check box, 12 x 11, all; `flag` is accepted and ignored.
void rozo_uncheck(HDC dc, int x, int y, BOOL flag);
// Selected radio button, 12 x 12, all. With `rehue` every colour is painted
// at hue 0 (red) with its lightness and saturation kept; `ignored` is unused.
void rozo_radio_on(HDC dc, int x, int y, bool rehue, bool ignored);
// Unselected radio button, 12 x 12, all; `flag` is ignored.
void rozo_radioff(HDC dc, int x, int y, bool flag);
// Framed individual-colours switch: writes (x - 2, y - 2, x + 42, y + 19) to
// *rectangle (when given), draws the frame one row lower than that rectangle
// with the selected pen and brush, then the 42 x 19 bars at (x - 1, y).
void rozo_indiv_picto(HDC dc, int x, int y, RECT* rectangle);
// Black question mark and border on cyan, 17 x 26, all; `flag` is ignored.
void rozo_point_interrogation_blue(HDC dc, int x, int y, bool flag);
// Question mark in rainbow colours, 17 x 26, all.
void rozo_point_interro_avec_les_couleurs_de_larc_en_ciel(HDC dc, int x, int y);

// ---- colour-panel sort buttons (glossy grey faces, all of their box) ---------
void rozo_btn_color_named(HDC dc, int x, int y);       // 40 x 24, "Nom"
void rozo_btn_color_chrome(HDC dc, int x, int y);      // 52 x 24, "Chrome"
void rozo_btn_color_lumiere(HDC dc, int x, int y);     // 52 x 24, "lumière"
void rozo_btn_color_saturation(HDC dc, int x, int y);  // 52 x 24, "Saturat" (cut by the border)

// ---- arrows, zoom discs, open eye --------------------------------------------
void rozo_right_arrow(HDC dc, int x, int y);  // 20 x 18, 226 pixels, aqua with a blue outline
void rozo_left_arrow(HDC dc, int x, int y);   // 20 x 18, 224 pixels, pink
void rozo_upper_arrow(HDC dc, int x, int y);  // 18 x 20, 224 pixels, pale green
void rozo_lower_arrow(HDC dc, int x, int y);  // 18 x 20, 224 pixels, pale red
void rozo_zoom_plus(HDC dc, int x, int y);    // columns x..x+17, rows y+1..y+17, orange disc with a plus
void rozo_zoom_moins(HDC dc, int x, int y);   // 18 x 18, green disc with a minus bar
void rozo_zoom_choose(HDC dc, int x, int y);  // 18 x 18, purple disc with a question mark
void rozo_open_eyes(HDC dc, int x, int y);    // 50 x 25, 1064 pixels: rainbow ellipse in a grey halo

// ---- illustrations -------------------------------------------------------------
void rozo_cycle_animation(HDC dc, int x, int y);      // 50 x 50, 1492 pixels: grey spoked wheel
void rozo_cycle_stop(HDC dc, int x, int y);           // 50 x 50, 1100 pixels: octagonal sign, STOP
void rozo_cycle_noir_ou_blanc(HDC dc, int x, int y);  // 50 x 50, 2055 pixels: disc shaded white to black
void rozo_cycle_damier(HDC dc, int x, int y);         // 50 x 50, all: chequerboard disc on black
// Blue disc with a white highlight: columns x+1..x+38, rows y+1..y+39, 1227 pixels.
void rozo_phong_circle(HDC dc, int x, int y);
// Glossy blue bead: columns x..x+11, rows y+1..y+11, 107 pixels. With `tint`
// every pixel takes the hue of `colour` (0x00BBGGRR; greys tint like red), its
// own saturation and its own lightness raised to at least one half.
void rozo_puce(HDC dc, int x, int y, bool tint, DWORD colour);
// Grey ball with three grooves: 20 x 20, 332 pixels.
void rozo_boule(HDC dc, int x, int y);
// Round help tip with a question mark: 14 x 14, 156 pixels. With `highlight`
// every colour is painted XOR 0x0000FF00 (green channel inverted).
void rozo_help_twip(HDC dc, int x, int y, bool highlight);
void rozo_plus_flag(HDC dc, int x, int y);        // 16 x 16, 77 pixels: framed blue plus
void rozo_execute_arrow(HDC dc, int x, int y);    // 13 x 11, all: launch arrow
void rozo_initiate_bitmap(HDC dc, int x, int y);  // 5 x 11, all: magenta exclamation mark
void rozo_close_bitmap(HDC dc, int x, int y);     // 11 x 13, 85 pixels: door
void rozo_round(HDC dc, int x, int y);            // 20 x 20, all: magenta disc on white
void rozo_square(HDC dc, int x, int y);           // 20 x 20, all: shaded blue square
void rozo_an_eye(HDC dc, int x, int y);           // 18 x 19, 306 pixels: blue lens
void rozo_an_eye_gris(HDC dc, int x, int y);      // the same lens in dark grey
void rozo_eyes_orange(HDC dc, int x, int y);      // the same lens in orange
