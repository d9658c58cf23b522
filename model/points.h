#pragma once
// Points and small geometric records of the object model. Coordinates are
// in twips unless stated.

#include <cstdint>  // int32_t, uint32_t

#include "foundation/geometry_types.h"  // T2DPOINT
#include "model/u_object.h"             // node, tindex, metalist

class Tdbbitmap;
namespace Gdiplus {
class Graphics;
class Brush;
}  // namespace Gdiplus

// An interactive resize: the handle dragged, the scale factors and the
// anchor before and after.
struct tresize {
  std::int32_t depla = 0;
  double pourx = 1, poury = 1;
  TPoint pt_depart{0, 0}, pt_fin{0, 0};
  bool proportionnel = false, shift = false;
};

// x := round(pourx * |pt_depart.x - x|) + pt_fin.x, and the same for y:
// the offset from the anchor is taken positive on both sides of it.
void un_resize(std::int32_t& x, std::int32_t& y, const tresize& r);

class TSingle_point : public node {
 public:
  TSingle_point(std::int32_t x_ = 0, std::int32_t y_ = 0) : x(x_), y(y_) {}
  std::int32_t x, y;

  double Distance_de_ce_point_a_zero() override;
  std::int32_t idistance_zero() { return std::int32_t(pas_round_int(Distance_de_ce_point_a_zero())); }
  double distance(const TPoint& p) const { return distance(p.x, p.y); }
  double distance(std::int32_t px, std::int32_t py) const;
  double distance(const T2DPOINT& p) const { return distance(p.x, p.y); }
  double distance(const TDPoint* p) const;
  // Direction to p in radians, 0 to 2 pi, counter-clockwise with y down.
  double Angle_radian(const TPoint& p) const;
  node* Clone() override { return new TSingle_point(x, y); }

 protected:
  static std::int64_t pas_round_int(double v);
};

class TDPoint : public TSingle_point {
 public:
  TDPoint(std::int32_t x_ = 0, std::int32_t y_ = 0) : TSingle_point(x_, y_) {}
  char relational_name[33] = {};  // 32 usable, zero-terminated

  std::int32_t xx() const { return x; }
  void Setxx(std::int32_t v) { x = v; }
  std::int32_t yy() const { return y; }
  void Setyy(std::int32_t v) { y = v; }

  std::string Listage() override;  // "point:" x y, each in 5 characters
  node* Clone() override { return new TDPoint(x, y); }
  void deplace(std::int32_t dx, std::int32_t dy) override {
    x += dx;
    y += dy;
  }
  // Within the control-point square around the point (left/top inclusive).
  virtual bool Sur(const TPoint& p);
  virtual void resize(const tresize& r) { un_resize(x, y, r); }
  // "Plot:x,y" CR LF.
  virtual void export_ato_point(TStream* stream);
  virtual void export_ato(TStream* stream) { export_ato_point(stream); }
};

class TRealPoint : public node {
 public:
  TRealPoint(double x_ = 0, double y_ = 0) : x(x_), y(y_) {}
  double x, y;
  node* Clone() override { return new TRealPoint(x, y); }
};

// A measuring point joining two end points.
class TD3Point : public TSingle_point {
 public:
  TD3Point(std::int32_t x_, std::int32_t y_, std::int32_t ux, std::int32_t uy, std::int32_t dx, std::int32_t dy)
      : TSingle_point(x_, y_), un{ux, uy}, deux{dx, dy} {}
  TD3Point(double x_, double y_, double ux, double uy, double dx, double dy);
  TD3Point(double x_, double y_, double ux, double uy, double dx, double dy, double dist)
      : TD3Point(x_, y_, ux, uy, dx, dy) {
    distance = dist;
  }
  TPoint un, deux;
  double distance = 0;

  // The smaller of the distances between the two `un` and the two `deux`.
  double Mesure_Distance(const TD3Point& other) const;
  // In the own renderer (pixels = round(c / scale) - view origin): the line
  // un-deux, a disc of radius 15 at the point, discs of 12 at both ends.
  void Relier_un_et_deux(Tdbbitmap* bitmap, double scale, COLORREF line_colour, COLORREF end_colour,
                         const TRect& clip);
  // The measure un-deux in a default font at the point shifted by (dx, dy)
  // twips: round((x + dx) / scale - origin x), likewise for y.
  void Texte_distance(HDC dc, double scale, std::int32_t font_size, std::int32_t dx, std::int32_t dy,
                      std::int32_t origin_x, std::int32_t origin_y);
  // The same measure in the own renderer: a small single-stroke label of
  // size 44 at the point, in that colour, clipped to clip.
  void Texte_distance(Tdbbitmap* bitmap, double scale, COLORREF colour, const TRect& clip);
  node* Clone() override;
};

class T_point_coordonner_en_couleur : public TSingle_point {
 public:
  T_point_coordonner_en_couleur(std::int32_t x_, std::int32_t y_, std::uint32_t c) : TSingle_point(x_, y_), color(c) {}
  std::uint32_t color;
  node* Clone() override { return new T_point_coordonner_en_couleur(x, y, color); }
};

class TIndex_point : public tindex {
 public:
  TIndex_point(std::int32_t pos_, TDPoint* p) : tindex(pos_), un_point(p) {}
  TDPoint* un_point;  // not owned
  node* Clone() override { return new TIndex_point(pos, un_point); }
};

class TDpoint_angle : public TDPoint {
 public:
  TDpoint_angle(std::int32_t x_, std::int32_t y_, double a) : TDPoint(x_, y_), angle(a) {}
  double angle;  // radians
  node* Clone() override { return new TDpoint_angle(x, y, angle); }
};

class tnodecolor : public node {
 public:
  explicit tnodecolor(std::uint32_t c) : une_couleur(c) {}
  std::uint32_t une_couleur;
  node* Clone() override { return new tnodecolor(une_couleur); }
};

// An origin and two extents.
class tQuatre : public node {
 public:
  tQuatre(std::int32_t x_, std::int32_t y_, std::int32_t xx_, std::int32_t yy_) : x(x_), y(y_), xx(xx_), yy(yy_) {}
  std::int32_t x, y, xx, yy;
  // Equal within 9 on each field, either as given or described from the
  // opposite corner.
  bool egal(std::int32_t ax, std::int32_t ay, std::int32_t axx, std::int32_t ayy) const;
  node* Clone() override { return new tQuatre(x, y, xx, yy); }
};

class Tdeux_point : public node {
 public:
  Tdeux_point(std::int32_t ux, std::int32_t uy, std::int32_t dx, std::int32_t dy) : un{ux, uy}, deux{dx, dy} {}
  TPoint un, deux;
  node* Clone() override { return new Tdeux_point(un.x, un.y, deux.x, deux.y); }
};

// A list of measuring points.
class Metalist_poly : public metalist {
 public:
  TD3Point* at_a_point(std::int32_t i) const { return dynamic_cast<TD3Point*>(at(i)); }
  // alternate: the quadrilaterals of items (i-1, i) for i = 1..count-1;
  // otherwise one of the first and the last item. Quadrilateral (a, b) is
  // a.un, a.deux, b.deux, b.un, filled with brush1 when a is odd, else brush2.
  void Rozo_Quadrilatere(Gdiplus::Graphics* graphics, Gdiplus::Brush* brush1, Gdiplus::Brush* brush2,
                         LongBool alternate);
  node* Clone() override;
};
