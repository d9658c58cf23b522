// The bounded element: construction, geometry, hit tests and the native
// text line. The selection painters are in selection_handles.cpp.

#include "model/trectangle.h"

#include <algorithm>      // min, max
#include <cmath>          // sqrt
#include <cstdio>         // snprintf
#include <cstdlib>        // llabs
#include <string>
#include <typeindex>      // type_index
#include <typeinfo>       // typeid
#include <unordered_map>  // class-name cache

#include "foundation/pascal_math.h"                 // pas_round
#include "platform/gdi/gdi.h"                       // Rectangle, SelectObject
#include "model/disque_window_base_globals.h"        // extension_des_poignees
#include "model/disque_window_base_services.h"       // Fenetre_bitmap_visible
#include "foundation/trec_pref.h"                        // trec_pref (control-point size)

namespace {

// Left and top inclusive, right and bottom exclusive, as PtInRect.
bool dans(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, const TPoint& p) {
  return p.x >= l && p.x < r && p.y >= t && p.y < b;
}

}  // namespace

// ---- construction --------------------------------------------------------------------------

Trectangle::Trectangle() = default;

Trectangle::Trectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
    : rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)} {}

Trectangle::Trectangle(const TRect& r) : rect(r) {}

Trectangle* Trectangle::create_lh(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  return new Trectangle(x, y, x + width, y + height);
}

TVrai_rectangle::TVrai_rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                 const TRect& vrai)
    : Trectangle(x1, y1, x2, y2), Vrai(vrai) {}

// ---- accessors and geometry ----------------------------------------------------------------

void Trectangle::Set_rect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) { rect = TRect{l, t, r, b}; }

std::int32_t Trectangle::left() const { return std::min(rect.left, rect.right); }
std::int32_t Trectangle::right() const { return std::max(rect.left, rect.right); }
std::int32_t Trectangle::top() const { return std::min(rect.top, rect.bottom); }
std::int32_t Trectangle::bottom() const { return std::max(rect.top, rect.bottom); }

// The sums are taken in 64 bits so that far-away rectangles do not wrap;
// the halves fit in 32 bits again. C++ division truncates toward zero as div.
std::int32_t Trectangle::get_millieu_x() const {
  return std::int32_t((std::int64_t(rect.left) + rect.right) / 2);
}
std::int32_t Trectangle::get_millieu_y() const {
  return std::int32_t((std::int64_t(rect.top) + rect.bottom) / 2);
}

void Trectangle::get_centre(std::int32_t& x, std::int32_t& y) const {
  x = std::int32_t(rect.left + (std::int64_t(rect.right) - rect.left) / 2);
  y = std::int32_t(rect.top + (std::int64_t(rect.bottom) - rect.top) / 2);
}

void Trectangle::get_centre_var(TPoint& p) const {
  p.x = get_millieu_x();
  p.y = get_millieu_y();
}

std::int32_t Trectangle::get_axe(type_paver_grouper kind) const {
  return kind == gp_symetrie_horizontal ? rect.left + rect.right : rect.top + rect.bottom;
}

std::int64_t Trectangle::calcul_surface_carre() const {
  return std::int64_t(la_hauteur()) * std::int64_t(la_largeur());
}

bool Trectangle::inPt(const TPoint& p) const { return dans(rect.left, rect.top, rect.right, rect.bottom, p); }

LongBool Trectangle::is_selection_vtype(const T2DPOINT& p, double& distance) {
  return Is_selection(TPoint{p.x, p.y}, distance) ? -1 : 0;
}

bool Trectangle::Est_de_la_classe(const char* class_name) const {
  // ClassName demangles; the painters ask several times per element and
  // per frame, so each thread keeps the names it has already seen.
  thread_local std::unordered_map<std::type_index, std::string> noms;
  const std::type_index cle(typeid(*this));
  auto it = noms.find(cle);
  if (it == noms.end()) it = noms.emplace(cle, ClassName()).first;
  return class_name != nullptr && it->second == class_name;
}

// ---- virtual operations --------------------------------------------------------------------

tsur Trectangle::Sur_selection(const TPoint& p, enum_outils /*tool*/, double& distance) {
  const std::int64_t s = trec_pref.edit_taille_point_controle;
  const std::int64_t L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
  const std::int64_t cx = get_millieu_x(), cy = get_millieu_y();
  const bool digital = Is_a_digit_kind_forme();

  // 1. The inside of a plain rectangle (a selection frame) or of a digit shape.
  if (inPt(p) && (Est_de_la_classe("Trectangle") || digital)) return TSur_total;

  // 2. The rotation pastille above the top middle.
  const bool speciale = digital || Est_de_la_classe("Tforme_TBitMap") || Est_de_la_classe("Tforme_dessin") ||
                        Est_de_la_classe("tforme_ligne") || Est_de_la_classe("tforme_text") ||
                        Est_de_la_classe("tforme_Interpolation") || Est_de_la_classe("tforme_groupe") ||
                        Est_de_la_classe("Trectangle");
  if (speciale) {
    const double dx = double(p.x) - double(cx);
    const double dy = double(p.y) - double(T - 4 * s);
    const float d = float(std::sqrt(dx * dx + dy * dy));
    if (d <= float(2 * s) && !Fenetre_bitmap_visible()) {
      distance = d;
      return Tsur_rotation_bitmap;
    }
  }

  // 3. The flow-chart arrows, with the extent the painters left: kept as
  // the result when nothing else is hit.
  std::int64_t e = extension_des_poignees;
  tsur repli = TSur_rien;
  if (dans(cx - e, T - 4 * e, cx + e, T - 3 * e, p))
    repli = Tsur_organigrame_haut;
  else if (dans(cx - e, B + 2 * e, cx + e, B + 3 * e, p))
    repli = Tsur_organigrame_bas;
  else if (dans(L - 3 * e, cy - e, L - 2 * e, cy + e, p))
    repli = Tsur_organigrame_gauche;
  else if (dans(R + 2 * e, cy - e, R + 3 * e, cy + e, p))
    repli = Tsur_organigrame_droit;

  // 4. The texture handles at the top right, also with the painters' extent.
  const char* libelle = Get_libeller_du_bitmap();
  const bool avec_texture = !texture.empty() || libelle != nullptr;
  const std::int64_t tex_l = R - 2 * e - s, tex_r = R - s / 4;
  const std::int64_t depla_t = T + s / 4, depla_b = T + 3 * s;
  const std::int64_t echelle_t = T + 3 * s, echelle_b = T + 5 * e;

  // 5. From here on the handles are twice the control-point size.
  e = 2 * s;
  extension_des_poignees = std::int32_t(e);

  // 6. Corners.
  if (dans(L - e, T - e, L + s, T + s, p)) return TSur_haut_gauche;
  if (dans(R - s, T - e, R + e, T + s, p)) return TSur_haut_droit;
  if (dans(L - e, B - s, L + s, B + e, p)) return TSur_bas_gauche;
  if (dans(R - s, B - s, R + e, B + e, p)) return TSur_bas_droit;

  // 7. Middles of the sides, from the normalised rectangle.
  const std::int64_t mx = (std::int64_t(left()) + right()) / 2;
  const std::int64_t my = (std::int64_t(top()) + bottom()) / 2;
  if (dans(mx - s, T - 2 * s, mx + s, T + s, p)) return TSur_millieu_haut;
  if (dans(mx - s, B - s, mx + s, B + 2 * s, p)) return TSur_millieu_bas;
  if (dans(L - 2 * s, my - 2 * s, L + s, my + s, p)) return TSur_millieu_gauche;
  if (dans(R - s, my - s, R + 2 * s, my + s, p)) return TSur_millieu_droit;

  // 8, 9. Texture move and scale, for the shapes that carry a movable texture.
  if (avec_texture) {
    const bool mobile = libelle != nullptr ||
                        (!Est_de_la_classe("Tforme_TBitMap") && !Est_de_la_classe("tforme_ligne") &&
                         !Est_de_la_classe("tforme_little_texte") && !Est_de_la_classe("TForme_bloc_de_true_type") &&
                         !digital);
    if (mobile && dans(tex_l, depla_t, tex_r, depla_b, p)) return Tsur_depla_texture;
    if (mobile && dans(tex_l, echelle_t, tex_r, echelle_b, p)) return Tsur_echelle_texture;
  }

  // 10. Move bands along the sides.
  if (dans(L - e, T, L, B, p)) return TSur_depla_gauche;
  if (dans(R, T, R + e, B, p)) return TSur_depla_droit;
  if (dans(L, T - e, R, T, p)) return TSur_depla_haut;
  if (dans(L, B, R, B + e, p)) return TSur_depla_bas;
  return repli;
}

bool Trectangle::Is_selection(const TPoint& p, double& /*distance*/) {
  if (inPt(p)) return true;
  // Only the top and left edges carry the 50-twip band: the design's own
  // test, kept so that picking matches old habits.
  if (p.x >= rect.left && p.x <= rect.right && std::llabs(std::int64_t(p.y) - rect.top) < 50) return true;
  if (p.y >= rect.top && p.y <= rect.bottom && std::llabs(std::int64_t(p.x) - rect.left) < 50) return true;
  return false;
}

bool Trectangle::Is_selection_concentrique(const TPoint& p, std::int32_t& distance) {
  distance = 2147483647;
  if (inPt(p)) {
    std::int32_t cx = 0, cy = 0;
    get_centre(cx, cy);
    const double dx = double(p.x) - cx, dy = double(p.y) - cy;
    distance = std::int32_t(pas_round(std::sqrt(dx * dx + dy * dy)));
  }
  return false;
}

bool Trectangle::vide() { return rect.left == rect.right && rect.top == rect.bottom; }

void Trectangle::inverse() {
  rect.top = -rect.top;
  rect.bottom = -rect.bottom;
}

double Trectangle::calcul_surface() { return double(calcul_surface_carre()); }

// ---- overrides of node ---------------------------------------------------------------------

void Trectangle::plot(HDC dc) {
  HGDIOBJ ancien = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  if (ancien) SelectObject(dc, ancien);
}

node* Trectangle::Clone() { return new Trectangle(rect); }

void Trectangle::deplace(std::int32_t dx, std::int32_t dy) {
  rect.left += dx;
  rect.right += dx;
  rect.top += dy;
  rect.bottom += dy;
}

std::string Trectangle::Listage() {
  char texte[80];
  std::snprintf(texte, sizeof texte, "x=%4d y=%4d l=%4d h=%4d", int(rect.left), int(rect.top), int(rect.right),
                int(rect.bottom));
  return texte;
}

void Trectangle::Export_ato(TStream* stream, bool& /*flag*/, HWND /*window*/) {
  write_crlf_line(stream, "rect=" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
                              std::to_string(rect.right) + "," + std::to_string(rect.bottom));
}
