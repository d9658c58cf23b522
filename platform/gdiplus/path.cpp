// GraphicsPath: figure building (lines, Béziers, arcs, cardinal splines,
// shapes), flattening, bounds, transforms, widening and hit tests.

#include <algorithm>  // reverse, min, max
#include <cmath>      // atan2, tan, ceil, sqrt

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus {

using detail::Access;
using detail::Affine;
using detail::Figure;
using detail::Figures;
using detail::PathData;
using detail::Pt;

namespace detail {

// ---- figure building ---------------------------------------------------------

void PathData::line_to(PointF p) {
  // new_figure is a deferred request: a figure begins only when its first point arrives, and that
  // point gets the Start type whatever call supplied it. Points and types are pushed in pairs and
  // must stay equally long.
  if (new_figure || pts.empty()) {
    pts.push_back(p);
    types.push_back(PathPointTypeStart);
    new_figure = false;
    return;
  }
  pts.push_back(p);
  types.push_back(PathPointTypeLine);
}

// Adds exactly three Bezier entries, the grouping that flatten and valid_types count on. With no
// open figure, c1 serves both as start point and as first control point, so four points are
// stored.
void PathData::bezier_to(PointF c1, PointF c2, PointF p) {
  if (new_figure || pts.empty()) line_to(c1);  // a figure cannot begin with control points
  for (PointF q : {c1, c2, p}) {
    pts.push_back(q);
    types.push_back(PathPointTypeBezier);
  }
}

void PathData::start_at(PointF p) {
  new_figure = true;
  line_to(p);
}

// Closing adds no point; it only flags the last one. The new_figure test makes a second close, or
// a close right after StartFigure, leave the earlier figure as it was.
void PathData::close() {
  if (!new_figure && !types.empty()) types.back() |= PathPointTypeCloseSubpath;
  new_figure = true;
}

// Checks that each figure opens with a Start, that Bezier points come in threes, and that a
// closing flag is followed by a new Start. Start, three Beziers, Line passes; with two Beziers the
// run of 2 fails at the Line. A count of 0 passes without reading types.
bool valid_types(const BYTE* types, INT count) {
  bool need_start = true;
  int bezier_run = 0;
  for (INT i = 0; i < count; ++i) {
    const int t = types[i] & PathPointTypePathTypeMask;
    if (need_start) {
      if (t != PathPointTypeStart) return false;
      need_start = false;
    } else if (t == PathPointTypeBezier) {
      ++bezier_run;
    } else if (t == PathPointTypeLine) {
      if (bezier_run % 3 != 0) return false;
      bezier_run = 0;
    } else {
      // A new Start is allowed without a closing flag before it, which leaves the previous figure
      // open. Type values other than Start, Line and Bezier also end up here and are refused.
      if (t != PathPointTypeStart || bezier_run % 3 != 0) return false;
      bezier_run = 0;
    }
    if (types[i] & PathPointTypeCloseSubpath) {
      if (bezier_run % 3 != 0) return false;
      bezier_run = 0;
      need_start = true;
    }
  }
  return bezier_run % 3 == 0;
}

namespace {

Pt to_pt(PointF p) { return Pt{p.X, p.Y}; }

}  // namespace

// Appends the points after p0, which the caller is expected to hold already. At the last step t is
// exactly 1, so the weights are 0, 0, 0, 1 and the curve ends on p3 without rounding drift.
void flatten_bezier(Pt p0, Pt p1, Pt p2, Pt p3, double tolerance, std::vector<Pt>& out) {
  // Chord error of n equal steps is at most max|B''| / (8 n^2).
  const double ax = p0.x - 2 * p1.x + p2.x, ay = p0.y - 2 * p1.y + p2.y;
  const double bx = p1.x - 2 * p2.x + p3.x, by = p1.y - 2 * p2.y + p3.y;
  // The second derivative is linear in t, so its maximum is at one end: 6 times the longer second
  // difference. A difference of 10 gives m = 60, and a tolerance of 0.01 then needs sqrt(750),
  // rounded up to 28 steps.
  const double m = 6 * std::max(std::hypot(ax, ay), std::hypot(bx, by));
  int n = 1;
  if (tolerance > 0 && std::isfinite(m)) n = int(std::ceil(std::sqrt(m / (8 * tolerance))));
  // Evenly spaced control points on a line give m = 0 and would yield no step at all; the lower
  // limit still emits the end point.
  n = std::clamp(n, 1, 1000);
  for (int i = 1; i <= n; ++i) {
    const double t = double(i) / n, u = 1 - t;
    const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    out.push_back(Pt{w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y});
  }
}

// Control points are transformed before the curve is split, so tolerance is measured in the target
// space of m and a magnified path gets more segments. Figures are appended to out, which is not
// cleared.
void flatten(const PathData& path, const Affine& m, double tolerance, Figures& out) {
  const std::size_t n = path.pts.size();
  Figure cur;
  auto flush = [&] {
    if (!cur.pts.empty()) out.push_back(std::move(cur));
    // Gives cur a known empty state after the move and resets its closed flag for the next figure.
    cur = Figure{};
  };
  for (std::size_t i = 0; i < n; ++i) {
    const int t = path.types[i] & PathPointTypePathTypeMask;
    if (t == PathPointTypeStart) {
      flush();
      cur.pts.push_back(m.apply(to_pt(path.pts[i])));
    } else if (t == PathPointTypeBezier && i + 2 < n) {
      // The start of the curve is the last point already emitted, which has been transformed;
      // applying m to it again would displace it.
      const Pt p0 = cur.pts.empty() ? m.apply(to_pt(path.pts[i])) : cur.pts.back();
      flatten_bezier(p0, m.apply(to_pt(path.pts[i])), m.apply(to_pt(path.pts[i + 1])),
                     m.apply(to_pt(path.pts[i + 2])), tolerance, cur.pts);
      // Skips to the curve's end point, so the closing flag tested below is that of the third
      // Bezier entry.
      i += 2;
    } else {
      cur.pts.push_back(m.apply(to_pt(path.pts[i])));
    }
    if (path.types[i] & PathPointTypeCloseSubpath) {
      cur.closed = true;
      flush();
    }
  }
  // An open last figure has no flag or following Start to trigger the flush.
  flush();
}

// Returns the start point followed by three points per Bezier piece, so the result is never empty.
// Angles are in degrees, and a negative sweep runs the other way round.
std::vector<PointF> arc_points(double x, double y, double w, double h, double start, double sweep) {
  const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
  sweep = std::clamp(sweep, -360.0, 360.0);
  // Ray angle -> ellipse parameter, so that the arc ends where rays from the
  // centre at those angles meet the ellipse.
  auto param = [&](double deg) {
    const double r = deg * M_PI / 180.0;
    // Scaling by the radii turns the ray angle into the parameter. With rx = 100 and ry = 50, a
    // ray at 45 degrees gives t of about 63.4 degrees, and the point (44.7, 44.7) does lie on that
    // ray.
    return std::atan2(rx * std::sin(r), ry * std::cos(r));
  };
  const double t0 = param(start);
  double dt;
  // A whole turn needs its own case: start and end give the same parameter, so their difference
  // would be about 0.
  if (std::fabs(sweep) >= 360.0) {
    dt = sweep > 0 ? 2 * M_PI : -2 * M_PI;
  } else {
    // atan2 wraps at half a turn, so the difference can have the wrong sign. On a circle, start 90
    // and sweep 180 give parameters 90 and -90; the difference of -180 is raised by 360 to the
    // wanted 180.
    dt = param(start + sweep) - t0;
    if (sweep > 0)
      while (dt < 0) dt += 2 * M_PI;
    else
      while (dt > 0) dt -= 2 * M_PI;
    // Nearly whole turns that rounding pushed over.
    if (std::fabs(dt) > 2 * M_PI - 1e-12 && std::fabs(sweep) < 359.999) dt = 0;
  }
  auto at = [&](double t) { return PointF(REAL(cx + rx * std::cos(t)), REAL(cy + ry * std::sin(t))); };
  std::vector<PointF> out{at(t0)};
  if (sweep == 0) return out;
  // Each piece spans at most a quarter turn. The small subtraction keeps an exact quarter from
  // being rounded up to two pieces; a full ellipse takes 4 pieces and 13 points. A dt of 0 still
  // gets one piece.
  const int pieces = std::max(1, int(std::ceil(std::fabs(dt) / (M_PI / 2) - 1e-9)));
  const double step = dt / pieces;
  // Length of the control arms relative to the radii, about 0.5523 for a quarter turn. It takes
  // the sign of step, so the same formulas below serve both directions.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    const double a = t0 + step * i, b = t0 + step * (i + 1);
    const double ax = cx + rx * std::cos(a), ay = cy + ry * std::sin(a);
    const double bx = cx + rx * std::cos(b), by = cy + ry * std::sin(b);
    // The two control points lie on the tangents at a and b, forward from the first and back from
    // the second, so neighbouring pieces join smoothly.
    out.emplace_back(REAL(ax - k * rx * std::sin(a)), REAL(ay + k * ry * std::cos(a)));
    out.emplace_back(REAL(bx + k * rx * std::sin(b)), REAL(by - k * ry * std::cos(b)));
    out.push_back(at(b));
  }
  return out;
}

// Yields the first point plus three per segment: four input points give 10 points when open and 13
// when closed, where the last repeats the first. Fewer than two points give an empty result.
std::vector<PointF> curve_points(const PointF* pts, INT count, double tension, bool closed) {
  std::vector<PointF> out;
  if (!pts || count < 2) return out;
  auto p = [&](INT i) {
    if (closed) return pts[((i % count) + count) % count];
    // Repeating the end points gives an open curve's first and last points a tangent from their
    // single neighbour. The closed case wraps instead, so index -1 means the last point.
    return pts[std::clamp<INT>(i, 0, count - 1)];
  };
  // Tangent at P(i) = tension * (P(i+1) - P(i-1)); the Bézier control points
  // lie a third of it away (tension 0.5 is the Catmull-Rom spline).
  const double k = tension / 3.0;
  const INT segments = closed ? count : count - 1;
  out.push_back(pts[0]);
  for (INT i = 0; i < segments; ++i) {
    const PointF a = p(i - 1), b = p(i), c = p(i + 1), d = p(i + 2);
    // For an open curve through x = 0, 6, 12 with tension 0.5, k is 1/6 and the first segment gets
    // controls at 0 + 6/6 = 1 and 6 - 12/6 = 4. With tension 0 the controls fall on the end points
    // and the segment is straight.
    out.emplace_back(REAL(b.X + k * (c.X - a.X)), REAL(b.Y + k * (c.Y - a.Y)));
    out.emplace_back(REAL(c.X - k * (d.X - b.X)), REAL(c.Y - k * (d.Y - b.Y)));
    out.push_back(c);
  }
  return out;
}

}  // namespace detail

// ---- GraphicsPath ------------------------------------------------------------------

namespace {

bool finite(REAL v) { return std::isfinite(v); }

// With connect_start, an open figure is continued by a line to bz[0]; otherwise a new figure
// starts there. The remaining points are consumed in threes.
void append_beziers(PathData& d, const std::vector<PointF>& bz, bool connect_start) {
  if (bz.empty()) return;
  if (connect_start)
    d.line_to(bz[0]);
  else
    d.start_at(bz[0]);
  for (std::size_t i = 1; i + 2 < bz.size(); i += 3) d.bezier_to(bz[i], bz[i + 1], bz[i + 2]);
}

// Joins a point to the current figure unless it is already its last point.
void connect_to(PathData& d, PointF p) {
  // Exact comparison: this avoids a zero-length line where one segment starts just where the last
  // one ended.
  if (d.figure_open() && d.pts.back().X == p.X && d.pts.back().Y == p.Y) return;
  d.line_to(p);
}

}  // namespace

GraphicsPath::GraphicsPath(FillMode fill_mode) : d_(std::make_unique<PathData>()) { d_->fill = fill_mode; }

GraphicsPath::GraphicsPath(const PointF* points, const BYTE* types, INT count, FillMode fill_mode)
    : d_(std::make_unique<PathData>()) {
  d_->fill = fill_mode;
  // The order of the tests matters: valid_types reads the array, so a negative count and null
  // pointers must be ruled out first. On failure the path stays empty and last_ keeps the error.
  if (count < 0 || (count > 0 && (!points || !types)) || !detail::valid_types(types, count)) {
    last_ = InvalidParameter;
    return;
  }
  d_->pts.assign(points, points + count);
  d_->types.assign(types, types + count);
  // If the last figure was not closed, later additions continue it, just as if it had been built
  // by calls.
  d_->new_figure = count == 0 || (types[count - 1] & PathPointTypeCloseSubpath);
}

GraphicsPath::GraphicsPath(const Point* points, const BYTE* types, INT count, FillMode fill_mode)
    : d_(std::make_unique<PathData>()) {
  d_->fill = fill_mode;
  if (count < 0 || (count > 0 && (!points || !types)) || !detail::valid_types(types, count)) {
    last_ = InvalidParameter;
    return;
  }
  for (INT i = 0; i < count; ++i) d_->pts.emplace_back(points[i]);
  d_->types.assign(types, types + count);
  d_->new_figure = count == 0 || (types[count - 1] & PathPointTypeCloseSubpath);
}

GraphicsPath::~GraphicsPath() = default;

// Copies points, types, fill mode and figure state into separate storage, but not the pending
// last_ status. The caller owns the new object.
GraphicsPath* GraphicsPath::Clone() const {
  auto* p = new GraphicsPath(d_->fill);
  *p->d_ = *d_;
  return p;
}

// Replaces the whole PathData, so the fill mode returns to its default as well.
Status GraphicsPath::Reset() {
  *d_ = PathData{};
  return Ok;
}

FillMode GraphicsPath::GetFillMode() const { return d_->fill; }

Status GraphicsPath::SetFillMode(FillMode fill_mode) {
  if (fill_mode != FillModeAlternate && fill_mode != FillModeWinding) return set(InvalidParameter);
  d_->fill = fill_mode;
  return Ok;
}

Status GraphicsPath::StartFigure() {
  // Only sets the flag, so repeated calls create no empty figures and the previous figure stays
  // open.
  d_->new_figure = true;
  return Ok;
}

Status GraphicsPath::CloseFigure() {
  d_->close();
  return Ok;
}

Status GraphicsPath::CloseAllFigures() {
  for (std::size_t i = 0; i < d_->types.size(); ++i) {
    // A figure ends at the last point of the path or just before the next Start. Setting the flag
    // again on a closed figure changes nothing.
    const bool last_of_figure =
        i + 1 == d_->types.size() || (d_->types[i + 1] & PathPointTypePathTypeMask) == PathPointTypeStart;
    if (last_of_figure) d_->types[i] |= PathPointTypeCloseSubpath;
  }
  d_->new_figure = true;
  return Ok;
}

Status GraphicsPath::SetMarker() {
  // The marker is a flag on the last point, so an empty path has nowhere to hold it and the call
  // does nothing.
  if (!d_->types.empty()) d_->types.back() |= PathPointTypePathMarker;
  return Ok;
}

Status GraphicsPath::ClearMarkers() {
  for (BYTE& t : d_->types) t &= BYTE(~PathPointTypePathMarker);
  return Ok;
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) { return AddLine(PointF(x1, y1), PointF(x2, y2)); }

Status GraphicsPath::AddLine(const PointF& a, const PointF& b) {
  // Checked before anything is appended, so a refused call leaves the path unchanged.
  if (!finite(a.X) || !finite(a.Y) || !finite(b.X) || !finite(b.Y)) return set(InvalidParameter);
  connect_to(*d_, a);
  d_->line_to(b);
  return Ok;
}

Status GraphicsPath::AddLines(const PointF* points, INT count) {
  if (!points || count <= 0) return set(InvalidParameter);
  connect_to(*d_, points[0]);
  for (INT i = 1; i < count; ++i) d_->line_to(points[i]);
  return Ok;
}

Status GraphicsPath::AddLines(const Point* points, INT count) {
  if (!points || count <= 0) return set(InvalidParameter);
  // The count test above has to come first, since a negative count would give the vector an
  // invalid range.
  std::vector<PointF> f(points, points + count);
  return AddLines(f.data(), count);
}

Status GraphicsPath::AddArc(const RectF& r, REAL start_angle, REAL sweep_angle) {
  return AddArc(r.X, r.Y, r.Width, r.Height, start_angle, sweep_angle);
}

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL start_angle, REAL sweep_angle) {
  if (!finite(x) || !finite(y) || !finite(width) || !finite(height) || !finite(start_angle) || !finite(sweep_angle))
    return set(InvalidParameter);
  const auto bz = detail::arc_points(x, y, width, height, start_angle, sweep_angle);
  // arc_points returns at least the start point, so bz[0] exists. With a sweep of 0 it is the only
  // one, and the loop adds no curve.
  connect_to(*d_, bz[0]);
  for (std::size_t i = 1; i + 2 < bz.size(); i += 3) d_->bezier_to(bz[i], bz[i + 1], bz[i + 2]);
  return Ok;
}

Status GraphicsPath::AddBezier(const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4) {
  connect_to(*d_, p1);
  d_->bezier_to(p2, p3, p4);
  return Ok;
}

Status GraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
  return AddBezier(PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}

Status GraphicsPath::AddBeziers(const PointF* points, INT count) {
  // One start point plus three for each curve: 4, 7, 10 and so on.
  if (!points || count < 4 || (count - 1) % 3 != 0) return set(InvalidParameter);
  connect_to(*d_, points[0]);
  for (INT i = 1; i + 2 < count; i += 3) d_->bezier_to(points[i], points[i + 1], points[i + 2]);
  return Ok;
}

Status GraphicsPath::AddBeziers(const Point* points, INT count) {
  if (!points) return set(InvalidParameter);
  // Clamping keeps the range valid for a negative count. The original count is passed on, so the
  // PointF overload still refuses it.
  std::vector<PointF> f(points, points + std::max<INT>(count, 0));
  return AddBeziers(f.data(), count);
}

Status GraphicsPath::AddCurve(const PointF* points, INT count, REAL tension) {
  if (!points || count < 2 || tension < 0) return set(InvalidParameter);
  append_beziers(*d_, detail::curve_points(points, count, tension, false), true);
  return Ok;
}

Status GraphicsPath::AddCurve(const Point* points, INT count, REAL tension) {
  if (!points) return set(InvalidParameter);
  std::vector<PointF> f(points, points + std::max<INT>(count, 0));
  return AddCurve(f.data(), count, tension);
}

// Adds segments of the spline starting at point offset. Tangents are computed from all the points,
// so the part keeps the shape it has within the full curve.
Status GraphicsPath::AddCurve(const PointF* points, INT count, INT offset, INT segments, REAL tension) {
  if (!points || count < 2 || offset < 0 || segments < 1 || offset + segments > count - 1 || tension < 0)
    return set(InvalidParameter);
  const auto all = detail::curve_points(points, count, tension, false);
  // Segment i starts at index 3 * i. With 5 points, offset 1 and 2 segments, indices 3 to 9 of the
  // 13 are taken: one start point and two curves.
  std::vector<PointF> part(all.begin() + 3 * offset, all.begin() + 3 * (offset + segments) + 1);
  append_beziers(*d_, part, true);
  return Ok;
}

Status GraphicsPath::AddClosedCurve(const PointF* points, INT count, REAL tension) {
  if (!points || count < 3 || tension < 0) return set(InvalidParameter);
  // The spline already returns to its first point, so close() adds a flag rather than a visible
  // edge.
  append_beziers(*d_, detail::curve_points(points, count, tension, true), false);
  d_->close();
  return Ok;
}

Status GraphicsPath::AddClosedCurve(const Point* points, INT count, REAL tension) {
  if (!points) return set(InvalidParameter);
  std::vector<PointF> f(points, points + std::max<INT>(count, 0));
  return AddClosedCurve(f.data(), count, tension);
}

Status GraphicsPath::AddRectangle(const RectF& r) {
  if (!finite(r.X) || !finite(r.Y) || !finite(r.Width) || !finite(r.Height)) return set(InvalidParameter);
  d_->start_at(PointF(r.X, r.Y));
  d_->line_to(PointF(r.X + r.Width, r.Y));
  d_->line_to(PointF(r.X + r.Width, r.Y + r.Height));
  d_->line_to(PointF(r.X, r.Y + r.Height));
  // The fourth side is not stored; the closing flag stands for it.
  d_->close();
  return Ok;
}

Status GraphicsPath::AddRectangles(const RectF* rects, INT count) {
  if (!rects || count <= 0) return set(InvalidParameter);
  for (INT i = 0; i < count; ++i)
    if (Status s = AddRectangle(rects[i]); s != Ok) return s;
  return Ok;
}

Status GraphicsPath::AddEllipse(const RectF& r) { return AddEllipse(r.X, r.Y, r.Width, r.Height); }

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height) {
  if (!finite(x) || !finite(y) || !finite(width) || !finite(height)) return set(InvalidParameter);
  // Starts at the rightmost point of the ellipse and adds 13 points, the last of them back at the
  // start.
  append_beziers(*d_, detail::arc_points(x, y, width, height, 0, 360), false);
  d_->close();
  return Ok;
}

Status GraphicsPath::AddPie(const RectF& r, REAL start_angle, REAL sweep_angle) {
  return AddPie(r.X, r.Y, r.Width, r.Height, start_angle, sweep_angle);
}

Status GraphicsPath::AddPie(REAL x, REAL y, REAL width, REAL height, REAL start_angle, REAL sweep_angle) {
  if (!finite(x) || !finite(y) || !finite(width) || !finite(height) || !finite(start_angle) || !finite(sweep_angle))
    return set(InvalidParameter);
  // The outline runs from the centre by a line to the arc's start, along the arc, and back to the
  // centre through the closing flag.
  d_->start_at(PointF(x + width / 2, y + height / 2));
  append_beziers(*d_, detail::arc_points(x, y, width, height, start_angle, sweep_angle), true);
  d_->close();
  return Ok;
}

Status GraphicsPath::AddPolygon(const PointF* points, INT count) {
  if (!points || count < 2) return set(InvalidParameter);
  const std::size_t need = d_->pts.size() + std::size_t(count);
  if (d_->pts.capacity() < need) {
    // Growing to at least twice the capacity keeps repeated small polygons from reallocating on
    // every call: with capacity 100 and 104 points needed, 200 are reserved. Reserving just what
    // is needed would lose that.
    d_->pts.reserve(std::max(need, 2 * d_->pts.capacity()));
    d_->types.reserve(d_->pts.capacity());
  }
  d_->start_at(points[0]);
  for (INT i = 1; i < count; ++i) d_->line_to(points[i]);
  d_->close();
  return Ok;
}

Status GraphicsPath::AddPolygon(const Point* points, INT count) {
  if (!points) return set(InvalidParameter);
  std::vector<PointF> f(points, points + std::max<INT>(count, 0));
  return AddPolygon(f.data(), count);
}

Status GraphicsPath::AddPath(const GraphicsPath* path, BOOL connect) {
  if (!path) return set(InvalidParameter);
  const PathData src = *path->d_;  // a copy: the path may be this one
  for (std::size_t i = 0; i < src.pts.size(); ++i) {
    BYTE t = src.types[i];
    if (i == 0) {
      // When connecting to an open figure, the source's first point becomes a line end, or
      // vanishes if it equals the current point. Its closing flag must then be passed on by hand.
      if (connect && d_->figure_open()) {
        connect_to(*d_, src.pts[0]);
        if (t & PathPointTypeCloseSubpath) d_->close();
        continue;
      }
      d_->new_figure = true;
    }
    if ((t & PathPointTypePathTypeMask) == PathPointTypeStart) {
      d_->start_at(src.pts[i]);
      // start_at stores a plain Start; writing t back restores the closing and marker flags of the
      // source point.
      d_->types.back() = t;
    } else {
      d_->pts.push_back(src.pts[i]);
      d_->types.push_back(t);
    }
    d_->new_figure = (t & PathPointTypeCloseSubpath) != 0;
  }
  // Carries over a StartFigure made on the source after its last point, which the point types
  // alone cannot show.
  if (!src.pts.empty()) d_->new_figure = path->d_->new_figure;
  return Ok;
}

Status GraphicsPath::Transform(const Matrix* matrix) {
  // A null matrix counts as the identity and is not an error. Types need no change, since an
  // affine map turns a Bezier curve into the curve of its mapped control points.
  if (!matrix) return Ok;
  return matrix->TransformPoints(d_->pts.data(), INT(d_->pts.size()));
}

Status GraphicsPath::Flatten(const Matrix* matrix, REAL flatness) {
  Figures figs;
  // Flatness has a floor of 0.01, so zero or negative values cannot reduce every curve to a single
  // chord. The matrix becomes part of the result.
  detail::flatten(*d_, matrix ? Affine::from(*matrix) : Affine{}, std::max<REAL>(flatness, 0.01f), figs);
  PathData out;
  out.fill = d_->fill;
  for (const Figure& f : figs) {
    // Without this, an open figure would be joined to the next one by a line. The types are
    // rebuilt here, so path markers do not survive.
    out.new_figure = true;
    for (Pt p : f.pts) out.line_to(PointF(REAL(p.x), REAL(p.y)));
    if (f.closed) out.close();
  }
  // Rebuilding has changed the flag; restoring it lets later additions continue or start a figure
  // as before.
  out.new_figure = d_->new_figure;
  *d_ = std::move(out);
  return Ok;
}

Status GraphicsPath::Widen(const Pen* pen, const Matrix* matrix, REAL flatness) {
  if (!pen) return set(InvalidParameter);
  Figures outline;
  detail::StrokeOptions opt;
  opt.min_device_width = 0;
  opt.tolerance = std::max<REAL>(flatness, 0.01f);
  detail::stroke_path(*d_, Access::pen(*pen), matrix ? Affine::from(*matrix) : Affine{}, opt, outline);
  PathData out;
  // The outline replaces the path and is meant to be filled by the winding rule, whatever mode the
  // path had; IsOutlineVisible tests its outline the same way.
  out.fill = FillModeWinding;
  for (const Figure& f : outline) {
    // Fewer than three points enclose no area.
    if (f.pts.size() < 3) continue;
    out.new_figure = true;
    for (Pt p : f.pts) out.line_to(PointF(REAL(p.x), REAL(p.y)));
    out.close();
  }
  *d_ = std::move(out);
  return Ok;
}

Status GraphicsPath::Reverse() {
  PathData& d = *d_;
  std::vector<PointF> pts;
  std::vector<BYTE> types;
  // Figures in reverse order, each walked backwards: a point takes the type
  // of the segment that now ends at it, which is the type of its successor.
  std::size_t end = d.pts.size();
  while (end > 0) {
    std::size_t start = end - 1;
    while (start > 0 && (d.types[start] & PathPointTypePathTypeMask) != PathPointTypeStart) --start;
    const bool closed = (d.types[end - 1] & PathPointTypeCloseSubpath) != 0;
    // The test comes before the decrement takes effect in the body, so the unsigned index runs
    // down to start without wrapping, even when start is 0.
    for (std::size_t j = end; j-- > start;) {
      pts.push_back(d.pts[j]);
      // A Start, B Line, then C, D, E Bezier becomes E Start, D, C, B Bezier, A Line. Masking
      // drops the closing flag, which is set again below on the figure's new last point, and also
      // drops markers.
      types.push_back(j + 1 == end ? BYTE(PathPointTypeStart) : BYTE(d.types[j + 1] & PathPointTypePathTypeMask));
    }
    if (closed) types.back() |= PathPointTypeCloseSubpath;
    end = start;
  }
  d.pts = std::move(pts);
  d.types = std::move(types);
  return Ok;
}

Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const Pen* pen) const {
  if (!bounds) return set(InvalidParameter);
  const Affine m = matrix ? Affine::from(*matrix) : Affine{};
  Figures figs;
  // Measures the flattened curve rather than its control points, which may lie well outside it.
  // The matrix is applied first, so the box is axis-aligned in the target space.
  detail::flatten(*d_, m, 0.01, figs);
  detail::Box box = detail::bounds_of(figs);
  if (pen) {
    Figures outline;
    detail::StrokeOptions opt;
    opt.min_device_width = 0;
    opt.tolerance = 0.01;
    detail::stroke_path(*d_, Access::pen(*pen), m, opt, outline);
    // The stroke's extent is united with that of the path itself, so the box covers both.
    box.add(detail::bounds_of(outline));
  }
  if (box.empty())
    *bounds = RectF();
  else
    *bounds = RectF(REAL(box.x0), REAL(box.y0), REAL(box.x1 - box.x0), REAL(box.y1 - box.y0));
  return Ok;
}

Status GraphicsPath::GetBounds(Rect* bounds, const Matrix* matrix, const Pen* pen) const {
  if (!bounds) return set(InvalidParameter);
  RectF f;
  GetBounds(&f, matrix, pen);
  // Rounds outwards so that the integer rectangle covers the exact one: X = 1.2 and Width = 2.5
  // span 1.2 to 3.7, giving x0 = 1, x1 = 4 and a width of 3.
  const INT x0 = INT(std::floor(f.X)), y0 = INT(std::floor(f.Y));
  const INT x1 = INT(std::ceil(f.X + f.Width)), y1 = INT(std::ceil(f.Y + f.Height));
  *bounds = Rect(x0, y0, x1 - x0, y1 - y0);
  return Ok;
}

INT GraphicsPath::GetPointCount() const { return INT(d_->pts.size()); }

Status GraphicsPath::GetPathPoints(PointF* points, INT count) const {
  // count is the capacity of the caller's array. A larger array is fine and its surplus entries
  // are not written; a smaller one is refused rather than partly filled.
  if (!points || count < INT(d_->pts.size())) return set(InvalidParameter);
  std::copy(d_->pts.begin(), d_->pts.end(), points);
  return Ok;
}

Status GraphicsPath::GetPathPoints(Point* points, INT count) const {
  if (!points || count < INT(d_->pts.size())) return set(InvalidParameter);
  for (std::size_t i = 0; i < d_->pts.size(); ++i)
    points[i] = Point(INT(std::nearbyint(d_->pts[i].X)), INT(std::nearbyint(d_->pts[i].Y)));
  return Ok;
}

Status GraphicsPath::GetPathTypes(BYTE* types, INT count) const {
  if (!types || count < INT(d_->types.size())) return set(InvalidParameter);
  std::copy(d_->types.begin(), d_->types.end(), types);
  return Ok;
}

// Gives the last stored point, which for a closed figure is not the start point that the closing
// edge returns to.
Status GraphicsPath::GetLastPoint(PointF* point) const {
  if (!point || d_->pts.empty()) return set(InvalidParameter);
  *point = d_->pts.back();
  return Ok;
}

BOOL GraphicsPath::IsVisible(REAL x, REAL y, const Graphics*) const {
  Figures figs;
  // Flattened anew on each call and without a transform, so x and y are in path coordinates. Open
  // figures are tested as if closed.
  detail::flatten(*d_, Affine{}, 0.01, figs);
  return detail::figures_contain(figs, Pt{x, y}, d_->fill == FillModeWinding) ? TRUE : FALSE;
}

BOOL GraphicsPath::IsOutlineVisible(REAL x, REAL y, const Pen* pen, const Graphics*) const {
  if (!pen) return FALSE;
  Figures outline;
  detail::StrokeOptions opt;
  opt.min_device_width = 0;
  opt.tolerance = 0.01;
  detail::stroke_path(*d_, Access::pen(*pen), Affine{}, opt, outline);
  // Uses the winding rule regardless of the path's fill mode, which governs only its interior.
  return detail::figures_contain(outline, Pt{x, y}, true) ? TRUE : FALSE;
}

namespace {

// The glyph outlines of a text laid out from a point or in a box, appended
// as figures of their own.
Status add_text(detail::PathData& d, const char* text, INT length, const FontFamily* family, INT style,
                REAL em_size, const RectF& layout, bool point_layout, const StringFormat* format) {
  // Written as a negated comparison so that a NaN size is refused as well.
  if (!text || !family || !(em_size > 0)) return InvalidParameter;
  const auto& fam = Access::family(*family);
  if (!fam || !fam->available) return FontFamilyNotFound;
  detail::TextRequest req;
  // A negative length means that the text ends at its terminating null; otherwise exactly length
  // bytes are taken.
  req.text = length < 0 ? std::string_view(text) : std::string_view(text, std::size_t(length));
  req.family = fam.get();
  req.style = style;
  req.em = em_size;
  req.layout = layout;
  req.point_layout = point_layout;
  req.format = format;
  detail::TextResult res;
  // Outlines are collected apart from d, so a failed layout leaves the path unchanged.
  PathData glyphs;
  if (!detail::layout_text(req, res, &glyphs)) return FontFamilyNotFound;
  d.new_figure = true;
  for (std::size_t i = 0; i < glyphs.pts.size(); ++i) {
    // Copied with their types as they are, since the glyph data already carries its own starts and
    // closing flags.
    d.pts.push_back(glyphs.pts[i]);
    d.types.push_back(glyphs.types[i]);
  }
  // Keeps whatever is added next from being attached to the last glyph.
  d.new_figure = true;
  return Ok;
}

}  // namespace

Status GraphicsPath::AddString(const char* text, INT length, const FontFamily* family, INT style, REAL em_size,
                               const PointF& origin, const StringFormat* format) {
  // A point layout passes the origin as a rectangle of zero size, and the flag tells layout_text
  // apart from a real box of that size.
  return set(add_text(*d_, text, length, family, style, em_size, RectF(origin.X, origin.Y, 0, 0), true, format));
}

Status GraphicsPath::AddString(const char* text, INT length, const FontFamily* family, INT style, REAL em_size,
                               const RectF& layout, const StringFormat* format) {
  return set(add_text(*d_, text, length, family, style, em_size, layout, false, format));
}

// Reading clears the stored status, so a second call in a row returns Ok.
Status GraphicsPath::GetLastStatus() const {
  const Status s = last_;
  last_ = Ok;
  return s;
}

}  // namespace Gdiplus
