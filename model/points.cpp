/*
 * Measures, hit-tests, resizes and compares points held in twips, and draws measuring points,
 * their labels and the quadrilaterals between them. Coordinates are stored in 32 bits, but
 * differences are taken in 64 bits or in double before they are squared or compared. The own
 * renderer places pixels with the global origine_pixel, while the GDI text takes its origin from
 * the caller. Some colours also depend on interface_sombre and trec_pref, read at each drawing.
 */
#include "model/points.h"

#include <cmath>    // sqrt, atan, M_PI
#include <cstdio>   // snprintf
#include <cstdlib>  // llabs
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/wutil_fonts.h"      // Get_MakeDefaultCalibri
#include "model/origine_pixel.h"         // origine_pixel
#include "model/tforme_textes.h"          // tforme_little_texte: the measure's label
#include "platform/gdi/gdi.h"            // text output
#include "platform/gdiplus/gdiplus_graphics.h"  // Graphics::FillPolygon
#include "foundation/trec_pref.h"             // trec_pref (control-point size)
#include "foundation/wmain_state.h"           // interface_sombre
#include "model/view_mapping.h"           // Quel_est_cette_distance

// With pourx 2, pt_depart.x 100 and pt_fin.x 50, an x of 130 becomes 2 * 30 + 50 = 110, and so
// does an x of 70.
void un_resize(std::int32_t& x, std::int32_t& y, const tresize& r) {
  x = std::int32_t(pas_round(r.pourx * std::llabs(std::int64_t(r.pt_depart.x) - x))) + r.pt_fin.x;
  y = r.pt_fin.y + std::int32_t(pas_round(r.poury * std::llabs(std::int64_t(r.pt_depart.y) - y)));
}

std::int64_t TSingle_point::pas_round_int(double v) { return pas_round(v); }

// Squares in 64 bits: the 32-bit original overflowed beyond ~46 000 twips.
static double hypot64(std::int64_t dx, std::int64_t dy) { return std::sqrt(double(dx * dx + dy * dy)); }

double TSingle_point::Distance_de_ce_point_a_zero() { return hypot64(x, y); }

double TSingle_point::distance(std::int32_t px, std::int32_t py) const {
  return hypot64(std::int64_t(px) - x, std::int64_t(py) - y);
}

// A null point gives 0, the same answer as a point at this very place.
double TSingle_point::distance(const TDPoint* p) const { return p ? distance(p->x, p->y) : 0.0; }

// Works out the angle of the first quadrant from absolute differences, then unfolds it by the side
// p lies on. From (0, 0) to (-10, 10), below and to the left, a is pi / 4 and the result 5 pi / 4.
// The test for equal abscissas avoids a division by zero; it also makes the direction to the point
// itself pi / 2.
double TSingle_point::Angle_radian(const TPoint& p) const {
  double a;
  if (p.x == x)
    a = std::numbers::pi / 2;
  else
    a = std::atan(std::fabs(double(y) - p.y) / std::fabs(double(x) - p.x));
  if (p.x < x && p.y < y) return std::numbers::pi - a;
  if (p.x < x && p.y >= y) return std::numbers::pi + a;
  if (p.x >= x && p.y > y) return 2 * std::numbers::pi - a;
  return a;
}

// Five is a minimum width. Two of the longest 32-bit values take 6 + 11 + 11 = 28 characters,
// which the buffer holds.
std::string TDPoint::Listage() {
  char buf[48];
  std::snprintf(buf, sizeof buf, "point:%5d%5d", x, y);
  return buf;
}

// The half side is held in 64 bits so that x - s and x + s cannot overflow. With x 100 and a half
// side of 40, abscissas from 60 to 139 are inside.
bool TDPoint::Sur(const TPoint& p) {
  const std::int64_t s = trec_pref.edit_taille_point_controle;
  return p.x >= x - s && p.x < x + s && p.y >= y - s && p.y < y + s;
}

void TDPoint::export_ato_point(TStream* stream) {
  write_crlf_line(stream, "Plot:" + std::to_string(x) + "," + std::to_string(y));
}

TD3Point::TD3Point(double x_, double y_, double ux, double uy, double dx, double dy)
    : TSingle_point(std::int32_t(pas_round(x_)), std::int32_t(pas_round(y_))),
      un{std::int32_t(pas_round(ux)), std::int32_t(pas_round(uy))},
      deux{std::int32_t(pas_round(dx)), std::int32_t(pas_round(dy))} {}

double TD3Point::Mesure_Distance(const TD3Point& other) const {
  const double d1 = hypot64(std::int64_t(un.x) - other.un.x, std::int64_t(un.y) - other.un.y);
  const double d2 = hypot64(std::int64_t(deux.x) - other.deux.x, std::int64_t(deux.y) - other.deux.y);
  return d1 < d2 ? d1 : d2;
}

void TD3Point::Relier_un_et_deux(Tdbbitmap* bitmap, double scale, COLORREF line_colour, COLORREF end_colour,
                                 const TRect& clip) {
  // Written as !(scale > 0), the test turns away a NaN scale as well as zero and negative ones.
  if (!bitmap || !(scale > 0)) return;
  auto px = [scale](std::int32_t c, std::int32_t origin) { return std::int32_t(pas_round(c / scale)) - origin; };
  const std::int32_t ox = origine_pixel.x, oy = origine_pixel.y;
  const std::int32_t ux = px(un.x, ox), uy = px(un.y, oy), dx = px(deux.x, ox), dy = px(deux.y, oy);
  // The line goes first so that the discs cover it, and the end discs go last, over the middle one
  // where they meet.
  bitmap->Zorid_line(ux, uy, dx, dy, line_colour);
  bitmap->FillCircle(px(x, ox), px(y, oy), 15, interface_sombre ? 0xFFFF00 : 0xFF0000, true, clip);
  bitmap->FillCircle(ux, uy, 12, end_colour, true, clip);
  bitmap->FillCircle(dx, dy, 12, end_colour, true, clip);
}

void TD3Point::Texte_distance(HDC dc, double scale, std::int32_t font_size, std::int32_t dx, std::int32_t dy,
                              std::int32_t origin_x, std::int32_t origin_y) {
  if (!dc || !(scale > 0)) return;
  const std::string text = Quel_est_cette_distance(un, deux, true, 2);
  HFONT font = Get_MakeDefaultCalibri(font_size, false);
  HGDIOBJ old_font = SelectObject(dc, font);
  const int old_mode = SetBkMode(dc, TRANSPARENT);
  // A COLORREF keeps blue in its high byte: 0xFF0000 is blue, 0xFFFF00 cyan and 0x00FF00 green.
  COLORREF colour = 0xFF0000;
  if (interface_sombre) colour = trec_pref.bool_Options_a_varlen_cochers_par_default ? 0x00FF00 : 0xFFFF00;
  const COLORREF old_colour = SetTextColor(dc, colour);
  TextOutA(dc, std::int32_t(pas_round((std::int64_t(x) + dx) / scale - origin_x)),
           std::int32_t(pas_round((std::int64_t(y) + dy) / scale - origin_y)), text.c_str(), int(text.size()));
  SetTextColor(dc, old_colour);
  SetBkMode(dc, old_mode);
  // The font must leave the device context before DeleteObject, since GDI does not delete a
  // selected font properly.
  SelectObject(dc, old_font);
  DeleteObject(font);
}

void TD3Point::Texte_distance(Tdbbitmap* bitmap, double scale, COLORREF colour, const TRect& clip) {
  if (!bitmap || !(scale > 0)) return;
  tforme_little_texte label(x, y, 0, 44, Quel_est_cette_distance(un, deux, true, 2));
  // The label's colour setter also makes its colour the current pen's; a
  // measure shown on the screen must leave the user's pen as it was.
  const std::uint32_t pinceau_courant = couleur_pinceau_courante;
  label.Set_couleur_pinceau(colour);
  couleur_pinceau_courante = pinceau_courant;
  // clip is the caller's and constant; the label gets a copy of its own.
  TRect bornes = clip;
  label.Zorid(bitmap, nullptr, scale, &bornes, nullptr);
}

node* TD3Point::Clone() {
  auto* c = new TD3Point(x, y, un.x, un.y, deux.x, deux.y);
  // The six-value constructor leaves distance at 0, so it is copied apart.
  c->distance = distance;
  return c;
}

// (100, 100, 50, 30) also equals (150, 130, -50, -30), the same rectangle told from its other
// corner. Sums and sign changes are made in 64 bits, so extreme values do not overflow.
bool tQuatre::egal(std::int32_t ax, std::int32_t ay, std::int32_t axx, std::int32_t ayy) const {
  auto near = [](std::int64_t a, std::int64_t b) { return std::llabs(a - b) < 10; };
  if (near(x, ax) && near(y, ay) && near(xx, axx) && near(yy, ayy)) return true;
  return near(std::int64_t(x) + xx, ax) && near(std::int64_t(y) + yy, ay) && near(-std::int64_t(xx), axx) &&
         near(-std::int64_t(yy), ayy);
}

void Metalist_poly::Rozo_Quadrilatere(Gdiplus::Graphics* graphics, Gdiplus::Brush* brush1, Gdiplus::Brush* brush2,
                                      LongBool alternate) {
  if (!graphics) return;
  auto quad = [&](std::int32_t a, std::int32_t b) {
    TD3Point* pa = at_a_point(a);
    TD3Point* pb = at_a_point(b);
    // at_a_point gives null for an item that is not a TD3Point; the quadrilateral is then left
    // out.
    if (!pa || !pb) return;
    const Gdiplus::Point pts[4] = {{pa->un.x, pa->un.y}, {pa->deux.x, pa->deux.y}, {pb->deux.x, pb->deux.y},
                                   {pb->un.x, pb->un.y}};
    // The first band (0, 1) takes brush2, the next brush1, and so on. A null brush leaves its
    // bands unpainted. The single quadrilateral starts at item 0 and so takes brush2.
    Gdiplus::Brush* brush = (a % 2 != 0) ? brush1 : brush2;
    if (brush) graphics->FillPolygon(brush, pts, 4);
  };
  if (alternate) {
    for (std::int32_t i = 1; i <= pred_count(); ++i) quad(i - 1, i);
  } else if (count() > 0) {
    quad(0, pred_count());
  }
}

node* Metalist_poly::Clone() {
  auto* c = new Metalist_poly();
  Foreach_Clone(c);
  return c;
}
