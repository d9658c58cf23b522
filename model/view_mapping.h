#pragma once
// The view mapping of the drawing (twips to device pixels), conversions
// through a window's own origin and zoom, and the texts of lengths, areas
// and volumes in the display unit: what the shapes, the drawing window and
// the rulers (shell/wregles.h) share.
//
// Document coordinates are twips (1440 to the inch). The display unit is
// `unite_affichage` (foundation/k_derodez.h). Everything here works without
// a drawing window: the pixel unit then uses the last painting zoom.

#include <cstdint>  // int32_t, uint8_t
#include <string>

#include "foundation/k_derodez.h"  // unite_affichage
#include "platform/base/types.h"   // HDC, HWND, TPoint, TRect

// ---- 1. the view mapping -----------------------------------------------------------

// What a mapping is set for; the numbers are the design's.
enum type_mode : std::uint8_t {
  client = 0,      // the drawing window's view: viewport origin (-x, -y)
  size = 1,        // extents only, window origin (0, 0)
  reglex = 2,      // horizontal ruler: viewport origin (-x, 0)
  regley = 3,      // vertical ruler: viewport origin (0, -y)
  imprimante = 4,  // printer: viewport origin (+x, +y)
  status = 5,      // window origin (x, y)
};

// The rendering target of the drawing being painted: 1 the view at a zoom
// other than 1, 2 the view at zoom 1, 0 the printer; the painters set 3
// while a metafile is made and 4 while a selection bitmap or an
// interpolation is rendered.
extern std::uint8_t Etat_du_mapping;
// The zoom of the last mapping set (1 at start): the current painting zoom.
extern double zoom_courant;

// Zoom 0 changes nothing. Otherwise MM_ANISOTROPIC with both window extents
// round(1440 / zoom x coefficient_calibrer) and the viewport extents the
// device's pixels per inch (one logical unit is one twip at zoom 1), the
// origins of the kind, Etat_du_mapping (0 for the printer, else 2 at zoom 1
// and 1 otherwise) and zoom_courant.
void map_mode(HDC dc, type_mode kind, TPoint origine, double zoom);

// ---- 2. conversions through a window ------------------------------------------------

// Convert count points in place between the window's device pixels and
// twips, with the origin the window answers to WM_USER+9 (a reference to
// its scroll position; nil counts as (0, 0)) and its zoom x 1000 answered
// to WM_USER+10. A window that answers no zoom leaves the points as they
// are. my_dptolp swallows every error. Neither changes Etat_du_mapping.
void my_dptolp(HWND window, TPoint* points, std::int32_t count);
void my_lptodp(HWND window, TPoint* points, std::int32_t count);
// Inflates the rectangle (twips) by margin, converts it with my_lptodp and
// invalidates it in the window with erasing.
void my_invalidaterect(HWND window, TRect rect, std::int32_t margin);

inline constexpr unsigned WM_GET_ORIGINE = 0x0400 + 9;  // wmget_origine of the drawing window
inline constexpr unsigned WM_GET_ZOOM = 0x0400 + 10;    // wmget_zoom: round(zoom x 1000)

// ---- 3. texts in the display unit -------------------------------------------------------

// The inch unit's name ("Pouce" at start).
extern std::string nom_unite_pouce;

// A length in twips in the display unit, followed by " " and the unit's
// name when asked: Cm with the decimals; Mètre in metres with one decimal
// more; Pouce in inches with one decimal more; Pixel the whole device
// pixels of the drawing window's view; Twips the whole value; Pourcent as Cm.
std::string Quel_est_cette_distance(double valeur, bool avec_unite, std::int32_t decimales);
void Quel_est_cette_distance(bool avec_unite, std::int32_t decimales, std::string& texte, double valeur);
// The distance between two points (twips).
std::string Quel_est_cette_distance(TPoint p1, TPoint p2, bool avec_unite, std::int32_t decimales);
// An area in square twips: Cm in square centimetres; Mètre in square
// metres; Pouce in square inches with one decimal more; Twips the rounded
// value grouped by blanks; any other unit square centimetres labelled Cm.
// With the unit: " ", the name and "²".
std::string Quel_est_cette_surface(double valeur, bool avec_unite, std::int32_t decimales);
void Quel_est_cette_surface(bool avec_unite, std::int32_t decimales, std::string& texte, double valeur);
// A volume in cubic twips, in the cubes of the units above; with the unit:
// " ", the name and "³".
std::string Quel_est_ce_volume(double valeur, bool avec_unite, std::int32_t decimales);
