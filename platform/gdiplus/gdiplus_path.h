#pragma once
// GDI+ paths and regions.
//
// A path is a list of points with a type byte each (PathPointType): figures
// start with a Start point, continue with Line points or Bezier triples, and
// a closed figure has CloseSubpath on its last point. Arcs and ellipses are
// stored as cubic Béziers (an ellipse is 13 points, starting at its rightmost
// point and running clockwise on screen), rectangles as 4 points.
//
// Lines, Béziers, curves and arcs are appended to the current figure, joined
// to its last point by a line; rectangles, ellipses, pies, polygons and closed
// curves are figures of their own. StartFigure and CloseFigure make the next
// addition open a new figure.
//
// Regions combine rectangles and paths with the set operations; they are
// resolved to device pixels (a pixel belongs when its centre does) when a
// graphics clips or fills with them, so region edges are not antialiased.

#include <memory>  // pimpl

#include "platform/gdiplus/gdiplus_matrix.h"
#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class FontFamily;
class Graphics;
class Pen;
class StringFormat;

namespace detail {
struct PathData;
struct RegionNode;
struct Access;
}  // namespace detail

class GraphicsPath {
 public:
  explicit GraphicsPath(FillMode fill_mode = FillModeAlternate);
  // From points and PathPointType bytes; an inconsistent type list gives an
  // empty path with status InvalidParameter.
  GraphicsPath(const PointF* points, const BYTE* types, INT count, FillMode fill_mode = FillModeAlternate);
  GraphicsPath(const Point* points, const BYTE* types, INT count, FillMode fill_mode = FillModeAlternate);
  ~GraphicsPath();
  GraphicsPath(const GraphicsPath&) = delete;
  GraphicsPath& operator=(const GraphicsPath&) = delete;
  GraphicsPath* Clone() const;

  Status Reset();  // empty, fill mode alternate
  FillMode GetFillMode() const;
  Status SetFillMode(FillMode fill_mode);

  Status StartFigure();
  Status CloseFigure();
  Status CloseAllFigures();
  Status SetMarker();
  Status ClearMarkers();

  Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
  Status AddLine(const PointF& a, const PointF& b);
  Status AddLines(const PointF* points, INT count);
  Status AddLines(const Point* points, INT count);
  // Arc of the ellipse inscribed in the rectangle, from start_angle through
  // sweep_angle (degrees, clockwise; angles are those of rays from the
  // centre, not of the ellipse's parameter). |sweep| above 360 draws 360.
  Status AddArc(const RectF& rect, REAL start_angle, REAL sweep_angle);
  Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL start_angle, REAL sweep_angle);
  Status AddBezier(const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4);
  Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
  Status AddBeziers(const PointF* points, INT count);  // count = 3n + 1
  Status AddBeziers(const Point* points, INT count);
  // Cardinal splines through the points; tension 0 gives straight lines,
  // 0.5 (the default) the usual smooth curve.
  Status AddCurve(const PointF* points, INT count, REAL tension = 0.5f);
  Status AddCurve(const Point* points, INT count, REAL tension = 0.5f);
  Status AddCurve(const PointF* points, INT count, INT offset, INT segments, REAL tension);
  Status AddClosedCurve(const PointF* points, INT count, REAL tension = 0.5f);
  Status AddClosedCurve(const Point* points, INT count, REAL tension = 0.5f);
  Status AddRectangle(const RectF& rect);
  Status AddRectangles(const RectF* rects, INT count);
  Status AddEllipse(const RectF& rect);
  Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
  Status AddPie(const RectF& rect, REAL start_angle, REAL sweep_angle);
  Status AddPie(REAL x, REAL y, REAL width, REAL height, REAL start_angle, REAL sweep_angle);
  Status AddPolygon(const PointF* points, INT count);
  Status AddPolygon(const Point* points, INT count);
  // connect: the path's first figure continues the current figure.
  Status AddPath(const GraphicsPath* path, BOOL connect);
  // Glyph outlines of UTF-8 text (length in bytes, -1: up to the NUL) laid
  // out as Graphics::DrawString lays it out, em_size in world units.
  Status AddString(const char* text, INT length, const FontFamily* family, INT style, REAL em_size,
                   const PointF& origin, const StringFormat* format);
  Status AddString(const char* text, INT length, const FontFamily* family, INT style, REAL em_size,
                   const RectF& layout, const StringFormat* format);

  Status Transform(const Matrix* matrix);
  // Curves become lines no farther than `flatness` from the curve.
  Status Flatten(const Matrix* matrix = nullptr, REAL flatness = 0.25f);
  // The outline of what the pen would paint (to be filled with the winding
  // rule, which the path then uses).
  Status Widen(const Pen* pen, const Matrix* matrix = nullptr, REAL flatness = 0.25f);
  Status Reverse();

  // Tight bounds of the curve (after `matrix`), grown by what `pen` paints.
  Status GetBounds(RectF* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;
  Status GetBounds(Rect* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;
  INT GetPointCount() const;
  Status GetPathPoints(PointF* points, INT count) const;
  Status GetPathPoints(Point* points, INT count) const;
  Status GetPathTypes(BYTE* types, INT count) const;
  Status GetLastPoint(PointF* point) const;

  // Inside the filled path (its fill mode), in world coordinates.
  BOOL IsVisible(REAL x, REAL y, const Graphics* g = nullptr) const;
  BOOL IsVisible(const PointF& p, const Graphics* g = nullptr) const { return IsVisible(p.X, p.Y, g); }
  // Inside what the pen paints along the path.
  BOOL IsOutlineVisible(REAL x, REAL y, const Pen* pen, const Graphics* g = nullptr) const;
  BOOL IsOutlineVisible(const PointF& p, const Pen* pen, const Graphics* g = nullptr) const {
    return IsOutlineVisible(p.X, p.Y, pen, g);
  }

  Status GetLastStatus() const;

 private:
  friend struct detail::Access;
  Status set(Status s) const {
    if (s != Ok) last_ = s;
    return s;
  }
  std::unique_ptr<detail::PathData> d_;
  mutable Status last_ = Ok;
};

class Region {
 public:
  Region();  // infinite
  explicit Region(const RectF& rect);
  explicit Region(const Rect& rect);
  explicit Region(const GraphicsPath* path);
  // The pixels of a GDI region, as unit squares in world coordinates.
  explicit Region(HRGN rgn);
  ~Region();
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;
  Region* Clone() const;

  Status MakeInfinite();
  Status MakeEmpty();
  Status Intersect(const RectF& rect);
  Status Intersect(const GraphicsPath* path);
  Status Intersect(const Region* region);
  Status Union(const RectF& rect);
  Status Union(const GraphicsPath* path);
  Status Union(const Region* region);
  Status Xor(const RectF& rect);
  Status Xor(const GraphicsPath* path);
  Status Xor(const Region* region);
  Status Exclude(const RectF& rect);  // this minus rect
  Status Exclude(const GraphicsPath* path);
  Status Exclude(const Region* region);
  Status Complement(const RectF& rect);  // rect minus this
  Status Complement(const GraphicsPath* path);
  Status Complement(const Region* region);
  Status Translate(REAL dx, REAL dy);
  Status Transform(const Matrix* matrix);

  // Measured on the pixels the region covers on g's device (identity and
  // whole units without a graphics), given back in world coordinates.
  Status GetBounds(RectF* rect, const Graphics* g) const;
  Status GetBounds(Rect* rect, const Graphics* g) const;
  // A new GDI region of the device pixels (the caller deletes it).
  HRGN GetHRGN(const Graphics* g) const;
  BOOL IsEmpty(const Graphics* g) const;
  BOOL IsInfinite(const Graphics* g) const;
  BOOL Equals(const Region* region, const Graphics* g) const;
  // Point tests in world coordinates, exact on the geometry.
  BOOL IsVisible(REAL x, REAL y, const Graphics* g = nullptr) const;
  BOOL IsVisible(const PointF& p, const Graphics* g = nullptr) const { return IsVisible(p.X, p.Y, g); }
  // True when some pixel of the rectangle belongs to the region.
  BOOL IsVisible(const RectF& rect, const Graphics* g = nullptr) const;

  Status GetLastStatus() const;

 private:
  friend struct detail::Access;
  Status combine(int mode, std::shared_ptr<const detail::RegionNode> other);
  std::shared_ptr<const detail::RegionNode> root_;
  mutable Status last_ = Ok;
};

}  // namespace Gdiplus
