/*
 * Sets up device contexts that map twips to pixels at a zoom, converts points through a window's
 * own origin and zoom, and words twip measures in the display unit. map_mode and the conversions
 * share poser_le_mapping, but map_mode also records the zoom and state in globals. Distances in
 * pixels read that recorded zoom, so they follow the last mapping map_mode accepted. The distance,
 * surface and volume texts choose their unit from unite_affichage and take twips, square twips and
 * cubic twips.
 */
#include "model/view_mapping.h"

#include <algorithm>  // min, max
#include <cmath>      // sqrt, isfinite

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"     // coefficient_calibrer
#include "framework/status_line.h"   // Unit_status::textes::grouper_par_blancs
#include "platform/gdi/gdi.h"        // mapping, GetDeviceCaps, DC
#include "platform/vcl/sysutils.h"   // FloatToStrF
#include "platform/win/win.h"        // SendMessageA, IsWindow, InvalidateRect

// Set by map_mode: 0 for a printer mapping, otherwise 2 at a zoom of exactly 1.0 and 1 at other
// zooms.
std::uint8_t Etat_du_mapping = 2;
double zoom_courant = 1.0;
std::string nom_unite_pouce = "Pouce";


namespace {

constexpr double kTwipsParPouce = 1440.0;
constexpr double kTwipsParCm = 1440.0 / 2.54;

// round(1440 / zoom x calibration), never 0 (a zero extent would make the
// mapping fail and leave the context in MM_TEXT).
int etendue_fenetre(double zoom) {
  // With a calibration of 1, zoom 2 gives 720 logical units for the same inch of pixels, so a
  // drawing appears twice as large. An indefinite result is handled like zero, and the clamps keep
  // the value within what the int extent can hold.
  const std::int64_t e = pas_round(static_cast<long double>(kTwipsParPouce) / zoom * coefficient_calibrer);
  if (e == kPasIndefinite || e == 0) return 1;
  if (e > 0x7FFFFFFF) return 0x7FFFFFFF;
  if (e < -0x7FFFFFFF) return -0x7FFFFFFF;
  return static_cast<int>(e);
}

// The mapping alone, without the globals that map_mode records.
bool poser_le_mapping(HDC dc, type_mode kind, TPoint origine, double zoom) {
  if (dc == nullptr || zoom == 0.0 || !std::isfinite(zoom)) return false;
  // The mode comes first because GDI ignores extent changes while a fixed-scale mode such as
  // MM_TEXT is selected.
  SetMapMode(dc, MM_ANISOTROPIC);
  const int e = etendue_fenetre(zoom);
  SetWindowExtEx(dc, e, e, nullptr);
  // The viewport extent is one inch of the device's pixels against one zoomed inch of twips: at 96
  // pixels per inch, zoom 1 and calibration 1, 15 twips make one pixel.
  SetViewportExtEx(dc, GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY), nullptr);
  // Each kind sets just the origins it needs; one it does not mention keeps the value already in
  // the context. Viewport origins are in device pixels, window origins in twips.
  switch (kind) {
    case client:
      // The origin acts as a scroll position, hence the minus sign: origine.x = 100 puts logical 0
      // at pixel -100. The rulers below do the same on one axis.
      SetViewportOrgEx(dc, -origine.x, -origine.y, nullptr);
      SetWindowOrgEx(dc, 0, 0, nullptr);
      break;
    case size:
      SetWindowOrgEx(dc, 0, 0, nullptr);
      break;
    case reglex:
      SetViewportOrgEx(dc, -origine.x, 0, nullptr);
      SetWindowOrgEx(dc, 0, 0, nullptr);
      break;
    case regley:
      SetViewportOrgEx(dc, 0, -origine.y, nullptr);
      SetWindowOrgEx(dc, 0, 0, nullptr);
      break;
    case imprimante:
      SetViewportOrgEx(dc, origine.x, origine.y, nullptr);
      break;
    case status:
      SetWindowOrgEx(dc, origine.x, origine.y, nullptr);
      break;
  }
  return true;
}

enum class Sens { vers_twips, vers_pixels };

// Converts in place. Every early return, and a mapping that is refused, leaves the points
// untouched.
void convertir(HWND window, TPoint* points, std::int32_t count, Sens sens) {
  if (points == nullptr || count <= 0 || window == nullptr || !IsWindow(window)) return;
  TPoint origine;
  if (const auto* p = reinterpret_cast<const TPoint*>(SendMessageA(window, WM_GET_ORIGINE, 0, 0))) origine = *p;
  // The window answers in thousandths, so 1500 means 1.5. An answer of 0 is refused by
  // poser_le_mapping.
  const double zoom = static_cast<double>(SendMessageA(window, WM_GET_ZOOM, 0, 0)) / 1000.0;
  HDC dc = GetDC(window);
  if (dc == nullptr) return;
  // Goes round map_mode so that converting a point does not change the recorded zoom.
  if (poser_le_mapping(dc, client, origine, zoom)) {
    if (sens == Sens::vers_twips) DPtoLP(dc, points, count);
    else LPtoDP(dc, points, count);
  }
  ReleaseDC(window, dc);
}

// Non-finite values are written as zero, and the number of decimals is held to 0..18.
std::string fixe(double valeur, std::int32_t decimales) {
  if (decimales < 0) decimales = 0;
  if (decimales > 18) decimales = 18;
  if (!std::isfinite(valeur)) valeur = 0.0;
  return FloatToStrF(valeur, ffFixed, 15, decimales);
}

std::string entier(double valeur) {
  const std::int64_t v = pas_round(valeur);
  return std::to_string(v == kPasIndefinite ? 0 : v);
}

// Device pixels per twip of the drawing window's view: the screen's pixels
// per inch over the window extent of the mapping at the current zoom.
double pixels_par_twip() {
  HDC ecran = GetDC(nullptr);
  const int ppp = ecran != nullptr ? GetDeviceCaps(ecran, LOGPIXELSX) : 96;
  if (ecran != nullptr) ReleaseDC(nullptr, ecran);
  const double zoom = zoom_courant != 0.0 && std::isfinite(zoom_courant) ? zoom_courant : 1.0;
  // At 96 pixels per inch and calibration 1, zoom 1 gives 96 / 1440, so 1440 twips read as 96
  // pixels; zoom 2 gives 96 / 720 and 192 pixels.
  return static_cast<double>(ppp > 0 ? ppp : 96) / etendue_fenetre(zoom);
}

std::string avec_nom(const std::string& nombre, bool avec_unite, const std::string& nom, const char* puissance) {
  return avec_unite ? nombre + " " + nom + puissance : nombre;
}

}  // namespace

void map_mode(HDC dc, type_mode kind, TPoint origine, double zoom) {
  // A refused mapping must leave both globals describing the last one that was applied.
  if (!poser_le_mapping(dc, kind, origine, zoom)) return;
  Etat_du_mapping = kind == imprimante ? 0 : (zoom == 1.0 ? 2 : 1);
  zoom_courant = zoom;
}

void my_dptolp(HWND window, TPoint* points, std::int32_t count) {
  try {
    convertir(window, points, count, Sens::vers_twips);
  } catch (...) {
    // A window that went away while it was asked: the points stay as they are.
    static bool deja_dit = false;  // it would fail again at every move
    // The flag is static, so one report covers all windows for the rest of the run.
    if (!deja_dit) Signaler_l_echec("Conversion de points en twips");
    deja_dit = true;
  }
}

void my_lptodp(HWND window, TPoint* points, std::int32_t count) { convertir(window, points, count, Sens::vers_pixels); }

void my_invalidaterect(HWND window, TRect rect, std::int32_t margin) {
  if (window == nullptr || !IsWindow(window)) return;
  // The margin is added in twips, before conversion, so it widens with the zoom: 15 twips are 1
  // pixel at zoom 1 and 2 pixels at zoom 2, at 96 pixels per inch.
  rect.left -= margin;
  rect.top -= margin;
  rect.right += margin;
  rect.bottom += margin;
  TPoint coins[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  my_lptodp(window, coins, 2);
  // A mirrored mapping may swap the corners.
  TRect r{std::min(coins[0].x, coins[1].x), std::min(coins[0].y, coins[1].y), std::max(coins[0].x, coins[1].x),
          std::max(coins[0].y, coins[1].y)};
  InvalidateRect(window, &r, TRUE);
}

// ---- texts --------------------------------------------------------------------------

std::string Quel_est_cette_distance(double valeur, bool avec_unite, std::int32_t decimales) {
  switch (unite_affichage) {
    case TCorrd_Metre:
      // Metres and inches get one decimal more than asked, being larger units: 10 cm with one
      // decimal reads 10.0 in centimetres and 0.10 in metres.
      return avec_nom(fixe(valeur / kTwipsParCm / 100.0, decimales + 1), avec_unite, "Mètre", "");
    case TCorrd_Pouce:
      return avec_nom(fixe(valeur / kTwipsParPouce, decimales + 1), avec_unite, nom_unite_pouce, "");
    case TCorrd_pixel:
      return avec_nom(entier(valeur * pixels_par_twip()), avec_unite, "Pixel", "");
    case TCorrd_Twips:
      return avec_nom(entier(valeur), avec_unite, "Twips", "");
    case TCorrd_Centimetre:
    case TCorrd_Pourcent:
    default:
      return avec_nom(fixe(valeur / kTwipsParCm, decimales), avec_unite, "Cm", "");
  }
}

void Quel_est_cette_distance(bool avec_unite, std::int32_t decimales, std::string& texte, double valeur) {
  texte = Quel_est_cette_distance(valeur, avec_unite, decimales);
}

std::string Quel_est_cette_distance(TPoint p1, TPoint p2, bool avec_unite, std::int32_t decimales) {
  // Widened before subtracting, so that far-apart points cannot overflow the integer coordinates.
  const double dx = static_cast<double>(p2.x) - p1.x;
  const double dy = static_cast<double>(p2.y) - p1.y;
  return Quel_est_cette_distance(std::sqrt(dx * dx + dy * dy), avec_unite, decimales);
}

std::string Quel_est_cette_surface(double valeur, bool avec_unite, std::int32_t decimales) {
  constexpr double cm2 = kTwipsParCm * kTwipsParCm;
  // Pixels and percent have no case here and fall back to square centimetres. One square inch,
  // 1440 x 1440 = 2073600 square twips, reads 6.45 with two decimals.
  switch (unite_affichage) {
    case TCorrd_Centimetre:
      return avec_nom(fixe(valeur / cm2, decimales), avec_unite, "Cm", "²");
    case TCorrd_Metre:
      return avec_nom(fixe(valeur / cm2 / 10000.0, decimales), avec_unite, "Mètre", "²");
    case TCorrd_Pouce:
      return avec_nom(fixe(valeur / (kTwipsParPouce * kTwipsParPouce), decimales + 1), avec_unite,
                      nom_unite_pouce, "²");
    case TCorrd_Twips: {
      // Tested before grouping, so a value that cannot be rounded to an integer shows as 0.
      const std::int64_t v = pas_round(valeur);
      return avec_nom(Unit_status::textes::grouper_par_blancs(v == kPasIndefinite ? 0 : v), avec_unite, "Twips",
                      "²");
    }
    default:
      return avec_nom(fixe(valeur / cm2, decimales), avec_unite, "Cm", "²");
  }
}

void Quel_est_cette_surface(bool avec_unite, std::int32_t decimales, std::string& texte, double valeur) {
  texte = Quel_est_cette_surface(valeur, avec_unite, decimales);
}

std::string Quel_est_ce_volume(double valeur, bool avec_unite, std::int32_t decimales) {
  constexpr double cm3 = kTwipsParCm * kTwipsParCm * kTwipsParCm;
  // Centimetres, pixels and percent all take the default. The metre case divides by 1000000, the
  // cubic centimetres in a cubic metre.
  switch (unite_affichage) {
    case TCorrd_Metre:
      return avec_nom(fixe(valeur / cm3 / 1000000.0, decimales), avec_unite, "Mètre", "³");
    case TCorrd_Pouce:
      return avec_nom(fixe(valeur / (kTwipsParPouce * kTwipsParPouce * kTwipsParPouce), decimales + 1),
                      avec_unite, nom_unite_pouce, "³");
    case TCorrd_Twips: {
      const std::int64_t v = pas_round(valeur);
      return avec_nom(Unit_status::textes::grouper_par_blancs(v == kPasIndefinite ? 0 : v), avec_unite, "Twips",
                      "³");
    }
    default:
      return avec_nom(fixe(valeur / cm3, decimales), avec_unite, "Cm", "³");
  }
}
