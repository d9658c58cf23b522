#pragma once
// The sizes and the shape of the control-point markers that paths, shapes
// and the selection draw, shared by every painter. The drawing window sets
// the two half-sizes for its zoom before it paints markers; the sizes are
// in the units of the device context being drawn on.

#include <cstdint>  // int32_t, uint8_t

// Half-side of the control-point hit squares and of the selection handles;
// 5 at start.
extern std::int32_t demi_taille_point_controle;
// Half-size of the drawn GDI control-point markers and of the GDI selection
// marks of groups, blends and bicubic patches; 8 at start.
extern std::int32_t demi_taille_marqueur;
// The two half-sizes in pixels, as the GDI+ and own renderers paint them
// whatever the zoom (from the "Taille point de contrôle" preference).
std::int32_t Demi_poignee_en_pixels();
std::int32_t Demi_marqueur_en_pixels();
// Side of the inverted squares that mark an element's corners; 4 at start.
extern std::int32_t taille_coin_selection;
// Round instead of square markers (non-zero); 0 at start, set by the
// preference loader and the preferences dialog from "Marqueurs ronds" of
// section "Préférence" ("Oui"/"Non", "Non" when absent).
extern std::uint8_t marqueurs_ronds;
inline constexpr const char* kCleMarqueursRonds = "Marqueurs ronds";

// The crosses at path nodes end round (on) or square; "Attributs" / "Croix
// d'interdit des fers bouts ronds" is 8 while on. Read at start-up; the
// crosses' animation turns it over and over without storing it.
extern bool croix_aux_bouts_ronds;

// How a path of one node shows: 0 a cross (or a picture chosen by the
// pen width), 1 a square, 2 a circle. Loaded with the preferences.
extern std::int32_t style_point_seul;
