// Guides, their native text lines and the guide collections.

#include "model/guides.h"

#include <algorithm>  // min
#include <cmath>      // cos, sin, sqrt
#include <cstdlib>    // llabs
#include <numbers>    // pi
#include <optional>
#include <string>

#include "model/dialogue_guides.h"     // couleur_guide_angulaire
#include "foundation/my_math.h"          // projette_droite
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/u_fast_bitmap_db.h" // Tdbbitmap
#include "model/origine_pixel.h"         // origine_pixel
#include "model/tool_defaults.h"         // couleur_des_guides
#include "foundation/table_des_chaines.h"     // Texte_de_la_chaine
#include "model/view_mapping.h"           // my_dptolp, my_lptodp

namespace {

// The native text format is ANSI on disk.
void ligne(TStream* stream, const std::string& text) {
  write_crlf_line_ansi(stream, text);
}

// The coordinate a collection sorts and compares guides by: `pos` of an
// index guide, x of a point guide.
std::optional<std::int64_t> premiere_coordonnee(node* n) {
  // A null node fails both casts and gives no value, so callers may pass one untested.
  if (auto* i = dynamic_cast<tindex*>(n)) return i->pos;
  if (auto* p = dynamic_cast<TSingle_point*>(n)) return p->x;
  return std::nullopt;
}

// Three device pixels of the window, in twips.
std::int64_t tolerance(HWND window) {
  // Mapping two points and taking their difference cancels any offset of the window's origin;
  // mapping a single length would include it.
  TPoint p[2] = {{0, 0}, {3, 3}};
  my_dptolp(window, p, 2);
  return std::llabs(std::int64_t(p[1].x) - p[0].x);
}

// Whether two document coordinates fall on the same device pixel along x
// (horizontal) or y.
bool meme_pixel(HWND window, std::int32_t a, std::int32_t b, bool sur_x) {
  // The other axis is filled with 0 for both points, so only the coordinate asked about decides
  // the answer.
  TPoint p[2] = {{sur_x ? a : 0, sur_x ? 0 : a}, {sur_x ? b : 0, sur_x ? 0 : b}};
  my_lptodp(window, p, 2);
  return sur_x ? p[0].x == p[1].x : p[0].y == p[1].y;
}

}  // namespace

// ---- T_Guide_couleur ---------------------------------------------------------------------------

T_Guide_couleur::T_Guide_couleur(std::int32_t pos_) : T_index_color(pos_, couleur_des_guides, true) {}

T_Guide_couleur::T_Guide_couleur(std::int32_t pos_, std::uint32_t colour, bool visible_)
    : T_index_color(pos_, colour, visible_) {}

node* T_Guide_couleur::Clone() {
  auto* g = new T_Guide_couleur(pos, color, visible != 0);
  // The constructor takes no transparency, so it is copied separately; a new field of the guide
  // needs the same care here.
  g->transparent = transparent;
  return g;
}

void T_Guide_couleur::Zorid_vertical(Tdbbitmap* bitmap, double scale, const TRect& r) {
  // A zero, infinite or NaN scale would make the division below meaningless, so nothing is drawn.
  if (bitmap == nullptr || !(std::isfinite(scale) && scale != 0)) return;
  // Position 1500 at scale 15 is pixel 100 of the page; with an origin of 20 the line falls on
  // column 80.
  const std::int64_t x = pas_round(pos / scale) - origine_pixel.x;
  bitmap->Zorid_line(double(x), double(r.top), double(x), double(r.bottom), color);
}

void T_Guide_couleur::Zorid_horizontal(Tdbbitmap* bitmap, double scale, const TRect& r) {
  if (bitmap == nullptr || !(std::isfinite(scale) && scale != 0)) return;
  // The origin is taken off before rounding here but after it for a vertical guide; keep each
  // order, as swapping them can move a line at exact halves.
  const std::int64_t y = pas_round(pos / scale - origine_pixel.y);
  bitmap->Zorid_line(double(r.left), double(y), double(r.right), double(y), color);
}

// Writes nothing for a kind that is neither horizontal nor vertical. The memory key takes
// precedence over visibility, so a remembered guide that is hidden gets the same key as a visible
// one. A visible vertical guide at 1500 in colour 255 gives "Guide couleur vertical=1500,255".
void T_Guide_couleur::Export_ato_guide(TStream* stream, type_du_guide kind, bool memory) {
  const char* axe;
  if (kind == TDGuide_horizontal)
    axe = "horizontal";
  else if (kind == TDGuide_vertical)
    axe = "vertical";
  else
    return;
  std::string cle = memory ? "Memory Guide couleur " : (visible ? "Guide couleur " : "Guide invisible ");
  ligne(stream, cle + axe + "=" + std::to_string(pos) + "," + std::to_string(color));
}

// ---- T_Mini_Guide ------------------------------------------------------------------------------

T_Mini_Guide::T_Mini_Guide(std::int32_t x_) : TDPoint(x_, 0), color(0) {}
T_Mini_Guide::T_Mini_Guide(std::int32_t x_, std::int32_t y_) : TDPoint(x_, y_), color(255) {}
T_Mini_Guide::T_Mini_Guide(std::int32_t x_, std::int32_t y_, std::uint32_t colour) : TDPoint(x_, y_), color(colour) {}
T_Mini_Guide::T_Mini_Guide(std::int32_t x_, std::int32_t y_, std::int32_t /*unused*/, std::uint32_t colour)
    : TDPoint(x_, y_), color(colour) {}

node* T_Mini_Guide::Clone() { return new T_Mini_Guide(x, y, color); }

void T_Mini_Guide::export_ato_mini(TStream* stream, T_verti_hori orientation, bool memory) {
  const bool vertical = orientation == TVh_Verti;
  const std::string debut = memory ? std::string("Memory mini guide") : Texte_de_la_chaine(530);
  ligne(stream, debut + (vertical ? " Vertical" : " Horizontal") + ":" + std::to_string(x) + "," + std::to_string(y));
  // The colour line carries no coordinates, so only its place right after the position line ties
  // it to its guide; nothing may be written between the two.
  const std::string cle = std::string(memory ? "Memory " : "") + "mini guide color " +
                          (vertical ? "vertical=" : "horizontal=");
  ligne(stream, cle + std::to_string(color));
}

// ---- T_Angle_Guide -----------------------------------------------------------------------------

T_Angle_Guide::T_Angle_Guide(std::int32_t x_, std::int32_t y_, double angle_)
    : TDPoint(x_, y_), angle(angle_), color(couleur_guide_angulaire) {}

T_Angle_Guide::T_Angle_Guide(std::int32_t x_, std::int32_t y_, double angle_, std::uint32_t colour)
    : TDPoint(x_, y_), angle(angle_), color(colour) {}

node* T_Angle_Guide::Clone() { return new T_Angle_Guide(x, y, angle, color); }

// The memory prefix goes on each line except the closing brace. The angle is rounded to a tenth of
// a degree, so pi / 4 is written as 450 and a finer angle does not survive the export exactly.
void T_Angle_Guide::export_ato_angulaire(TStream* stream, bool memory) {
  const std::string p = memory ? "Memory " : "";
  ligne(stream, p + Texte_de_la_chaine(511) + "{");
  ligne(stream, p + Texte_de_la_chaine(660) + std::to_string(x) + "," + std::to_string(y));
  // Tenths of a degree.
  ligne(stream, p + Texte_de_la_chaine(663) + std::to_string(pas_round(angle * 180.0 / std::numbers::pi * 10.0)));
  ligne(stream, p + "color=" + std::to_string(color));
  ligne(stream, "}");
}

// ---- Tcollec_guide -----------------------------------------------------------------------------

std::int32_t comparaison_des_index_des_guides(node* a, node* b) {
  // A guide without a coordinate sorts as if it stood at 0. The values are compared rather than
  // subtracted, so distant positions cannot overflow the result.
  const std::int64_t pa = premiere_coordonnee(a).value_or(0);
  const std::int64_t pb = premiere_coordonnee(b).value_or(0);
  return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

void Tcollec_guide::Trier_la_collection() {
  // The pointers are first taken back as TObject* and only then narrowed to node*; casting
  // straight from void* would skip any adjustment between the two classes.
  list->Sort([](void* a, void* b) {
    return int(comparaison_des_index_des_guides(static_cast<node*>(static_cast<TObject*>(a)),
                                                static_cast<node*>(static_cast<TObject*>(b))));
  });
}

// Takes ownership of `guide` in both outcomes: it ends up in the collection or is deleted here.
// With force the whole scan is skipped, so duplicates may enter.
void Tcollec_guide::Insert_guide(node* guide, bool force) {
  if (guide == nullptr) return;
  if (!force) {
    auto* angle = dynamic_cast<T_Angle_Guide*>(guide);
    const auto coord = premiere_coordonnee(guide);
    for (std::int32_t i = 0; i < count(); ++i) {
      node* n = at(i);
      if (n == nullptr) continue;
      auto* autre = dynamic_cast<T_Angle_Guide*>(n);
      bool doublon;
      // Two angular guides through the same point may differ in angle, so they are compared in
      // full, the angle by exact equality. In other pairings the first coordinate decides: mini
      // guides at (100, 50) and (100, 900) count as duplicates. Two guides without a coordinate do
      // not match.
      if (angle != nullptr && autre != nullptr)
        doublon = angle->x == autre->x && angle->y == autre->y && angle->angle == autre->angle;
      else
        doublon = coord.has_value() && coord == premiere_coordonnee(n);
      if (doublon) {
        delete guide;
        return;
      }
    }
  }
  insert(guide);
}

// Returns the first match in list order, even when a later guide is nearer. The distance must be
// strictly below the tolerance: if three pixels make 45 twips, a guide 44 twips away matches and
// one 45 away does not.
node* Tcollec_guide::cherche_guide(HWND window, std::int32_t position, bool exact) {
  const std::int64_t tol = tolerance(window);
  for (std::int32_t i = 0; i < count(); ++i) {
    node* n = at(i);
    const auto c = premiere_coordonnee(n);
    if (!c || std::llabs(*c - position) >= tol) continue;
    // A guide already under the mouse needs no snapping.
    if (!exact && meme_pixel(window, std::int32_t(*c), position, true)) continue;
    return n;
  }
  return nullptr;
}

// Scans from the end, so where guides overlap the one latest in the list wins. A mini guide is
// compared by x or y according to the axis, while other guides have a single coordinate that must
// already belong to that axis.
node* Tcollec_guide::cherche_guide_long_ou_mini(HWND window, type_hori_verti axis, type_dans_regle_ou_page place,
                                                const TPoint& point, bool exact, double scale) {
  const std::int64_t tol = tolerance(window);
  const bool horizontal = axis == thr_hori;
  const std::int64_t c = horizontal ? point.x : point.y;
  for (std::int32_t i = count() - 1; i >= 0; --i) {
    node* n = at(i);
    if (n == nullptr) continue;
    std::int64_t coord;
    if (auto* mini = dynamic_cast<T_Mini_Guide*>(n)) {
      coord = horizontal ? mini->x : mini->y;
      if (std::llabs(coord - c) >= tol) continue;
      // On the ruler the mini guide's extent does not matter, so this test applies in the page
      // only.
      if (place == tdrp_dans_la_page) {
        // 150 twips is the mini guide's fixed length, as the drawing
        // window paints it.
        // A zero or invalid scale rounds to the lowest integer; kept within
        // 32 bits so that doubling it cannot overflow.
        const std::int64_t h = std::clamp<std::int64_t>(pas_round(150.0 / scale), -2147483647 - 1, 2147483647);
        const std::int64_t centre = horizontal ? mini->y : mini->x;
        const std::int64_t le_long = horizontal ? point.y : point.x;
        // The reach is twice h on each side of the centre: at scale 0.5, h is 300 and points up to
        // 600 twips away still match.
        if (le_long < centre - 2 * h || le_long > centre + 2 * h) continue;
      }
    } else {
      const auto p = premiere_coordonnee(n);
      if (!p) continue;
      coord = *p;
      if (std::llabs(coord - c) >= tol) continue;
    }
    // Skipping the guide instead of giving up lets another one earlier in the list still match.
    if (!exact && meme_pixel(window, std::int32_t(coord), std::int32_t(c), horizontal)) continue;
    return n;
  }
  return nullptr;
}

// `guide` and `projected` are filled for the nearest guide even when it is too far and the result
// is false, so the caller must go by the result. Without an angular guide, `guide` is null and
// `projected` keeps its old value.
bool Tcollec_guide::cherche_parmis_guide_angulaire(const TPoint& point, TPoint& projected, T_Angle_Guide*& guide,
                                                   double scale) {
  guide = nullptr;
  float meilleur = 2147483647.0f;
  for (std::int32_t i = 0; i < count(); ++i) {
    auto* g = dynamic_cast<T_Angle_Guide*>(at(i));
    if (g == nullptr) continue;
    // y grows down the page: the direction's y is negated.
    const Point2D a{double(g->x), double(g->y)};
    // The second point only gives the direction, and the 1000 is an arbitrary distance along it:
    // an angle of pi / 2 puts it 1000 above the first.
    const Point2D b{a.x + 1000.0 * std::cos(g->angle), a.y - 1000.0 * std::sin(g->angle)};
    if (a.x == b.x && a.y == b.y) continue;
    Point2D q{};
    if (!projette_droite(Point2D{double(point.x), double(point.y)}, a, b, q)) continue;
    const double dx = point.x - q.x, dy = point.y - q.y;
    const float d = float(std::sqrt(dx * dx + dy * dy));
    // On equal distances the guide found first is kept. The distance is taken to the unrounded
    // projection, so rounding `projected` does not affect the choice.
    if (d < meilleur) {
      meilleur = d;
      projected = TPoint{std::int32_t(pas_round(q.x)), std::int32_t(pas_round(q.y))};
      guide = g;
    }
  }
  if (guide == nullptr) return false;
  // The reach shrinks as the scale grows but is capped: scale 2 gives 50 twips, while scale 0.5
  // would give 200 and is held at 100.
  const std::int64_t seuil = std::min<std::int64_t>(pas_round(100.0 / scale), 100);
  return meilleur < float(seuil);
}

// The copy is allocated here and belongs to the caller.
node* Tcollec_guide::Clone() {
  auto* copie = new Tcollec_guide();
  Foreach_Clone(copie);
  return copie;
}
