#pragma once
// Guides laid over the page to align shapes, and the collections that a
// drawing keeps them in. Coordinates are twips.
//   T_Guide_couleur  a guide across the whole page at `pos` on one axis
//   T_Mini_Guide     a short guide through a point
//   T_Angle_Guide    a line through a point at an angle
// The tool owner snaps the mouse to the guide that a collection finds.

#include <cstdint>  // int32_t, uint32_t

#include "model/index_color.h"    // T_index_color
#include "model/points.h"         // TDPoint
#include "model/u_object.h"       // metalist, type_du_guide
#include "platform/base/types.h"  // HWND, TPoint, TRect

class Tdbbitmap;  // foundation/u_fast_bitmap_db.h
class TStream;

enum T_verti_hori : std::int32_t { TVh_Verti = 0, TVh_hori = 1 };
enum type_hori_verti : std::int32_t { thr_hori = 0, thr_verti = 1 };
enum type_dans_regle_ou_page : std::int32_t { tdrp_dans_la_page = 0, tdrp_dans_la_regle = 1 };

// A coloured guide: `pos` is x of a vertical guide, y of a horizontal one.
class T_Guide_couleur : public T_index_color {
 public:
  // Create: the current guide colour ("Couleur des guides"), visible.
  explicit T_Guide_couleur(std::int32_t pos_);
  // Create_avec_une_couleur.
  T_Guide_couleur(std::int32_t pos_, std::uint32_t colour, bool visible_);

  node* Clone() override;
  // Own renderer: a vertical line at round(pos / scale) - origin.x from
  // r.top to r.bottom, in `color`.
  void Zorid_vertical(Tdbbitmap* bitmap, double scale, const TRect& r);
  // A horizontal line at round(pos / scale - origin.y) from r.left to r.right.
  void Zorid_horizontal(Tdbbitmap* bitmap, double scale, const TRect& r);
  // One native text line: key "=" pos "," color; the key tells the axis and
  // whether the guide is remembered ("Memory ...") or hidden.
  void Export_ato_guide(TStream* stream, type_du_guide kind, bool memory);
};

// A short guide centred on (x, y).
class T_Mini_Guide : public TDPoint {
 public:
  explicit T_Mini_Guide(std::int32_t x_);                                   // y 0, colour 0
  T_Mini_Guide(std::int32_t x_, std::int32_t y_);                           // colour 255
  T_Mini_Guide(std::int32_t x_, std::int32_t y_, std::uint32_t colour);
  T_Mini_Guide(std::int32_t x_, std::int32_t y_, std::int32_t unused, std::uint32_t colour);

  std::uint32_t color = 0;  // Windows RGB

  node* Clone() override;
  // Two lines: the position, then the colour.
  void export_ato_mini(TStream* stream, T_verti_hori orientation, bool memory);
};

// A guide through (x, y) at `angle`.
class T_Angle_Guide : public TDPoint {
 public:
  // The current angular-guide colour of the guide dialog.
  T_Angle_Guide(std::int32_t x_, std::int32_t y_, double angle_);
  T_Angle_Guide(std::int32_t x_, std::int32_t y_, double angle_, std::uint32_t colour);

  double angle = 0;         // radians, counter-clockwise on screen
  std::uint32_t color = 0;  // Windows RGB

  node* Clone() override;
  // A block of five lines; the angle in tenths of a degree.
  void export_ato_angulaire(TStream* stream, bool memory);
};

// The guides of one axis kind, owned.
class Tcollec_guide : public metalist {
 public:
  // Sorts by first coordinate (`pos`, or x of a point guide), ascending.
  void Trier_la_collection();
  // With force, appends. Otherwise a duplicate (same x, y and angle for two
  // angular guides, else the same first coordinate) makes it free the new
  // guide without adding it; the caller must not use `guide` afterwards.
  virtual void Insert_guide(node* guide, bool force);
  // The first guide within 3 device pixels of `position` on the window;
  // unless exact, one that already lies on the same device column does
  // not count. nullptr when none.
  node* cherche_guide(HWND window, std::int32_t position, bool exact);
  // The last guide (scanning from the end) that matches the point on the
  // axis; mini guides in the page must also lie along the point. nullptr
  // when none.
  node* cherche_guide_long_ou_mini(HWND window, type_hori_verti axis, type_dans_regle_ou_page place,
                                   const TPoint& point, bool exact, double scale);
  // The angular guide nearest the point and the point's projection on it;
  // true when nearer than min(round(100 / scale), 100) twips.
  bool cherche_parmis_guide_angulaire(const TPoint& point, TPoint& projected, T_Angle_Guide*& guide, double scale);

  node* Clone() override;
};

// -1, 0 or 1 as a's first coordinate is smaller, equal or greater than b's.
std::int32_t comparaison_des_index_des_guides(node* a, node* b);

