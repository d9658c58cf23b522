// Matrix, the double-precision Affine behind it, bounding boxes and the
// point-in-figure test.

#include <algorithm>  // min, max
#include <cmath>      // cos, sin, sqrt, nearbyint

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus {

namespace detail {

// Applies this map first and o second: the translation (e, f) goes through o's linear part before
// o's own is added. Translating by (10, 0) and then scaling by 2 gives e = 20; the opposite order
// leaves e at 10.
Affine Affine::then(const Affine& o) const {
  return Affine{a * o.a + b * o.c,       a * o.b + b * o.d,       c * o.a + d * o.c,
                c * o.b + d * o.d,       e * o.a + f * o.c + o.e, e * o.b + f * o.d + o.f};
}

// On failure out is left untouched. It must be a different object, since its fields are written
// while a to f are still being read. The limit is absolute, so a uniform scale of 1e-7
// (determinant 1e-14) counts as singular.
bool Affine::invert(Affine& out) const {
  const double dt = det();
  if (!std::isfinite(dt) || std::fabs(dt) < 1e-12) return false;
  out.a = d / dt;
  out.b = -b / dt;
  out.c = -c / dt;
  out.d = a / dt;
  out.e = (c * f - d * e) / dt;
  out.f = (b * e - a * f) / dt;
  return true;
}

double Affine::max_scale() const {
  // Largest singular value of the 2 x 2 linear part.
  const double p = a * a + b * b + c * c + d * d;
  // The squared singular values have sum p and product q * q, so the larger one is p / 2 + disc.
  // Scale (3, 4) gives p = 25, q = 12, disc = 3.5 and the result sqrt(16) = 4. Clamping at 0 keeps
  // rounding from handing sqrt a negative number.
  const double q = det();
  const double disc = std::sqrt(std::max(0.0, p * p / 4 - q * q));
  return std::sqrt(std::max(0.0, p / 2 + disc));
}

Affine Affine::from(const Matrix& m) {
  REAL e[6];
  m.GetElements(e);
  return Affine{e[0], e[1], e[2], e[3], e[4], e[5]};
}

Matrix Affine::to_matrix() const { return Matrix(REAL(a), REAL(b), REAL(c), REAL(d), REAL(e), REAL(f)); }

// Two opposite corners are enough for an axis-aligned box; an empty box must not contribute its
// corners.
void Box::add(const Box& b) {
  if (b.empty()) return;
  add(Pt{b.x0, b.y0});
  add(Pt{b.x1, b.y1});
}

Box bounds_of(const Figures& figs) {
  Box b;
  for (const Figure& f : figs)
    for (Pt p : f.pts) b.add(p);
  return b;
}

bool figures_contain(const Figures& figs, Pt p, bool winding) {
  int wind = 0;
  int crossings = 0;
  for (const Figure& f : figs) {
    const std::size_t n = f.pts.size();
    if (n < 2) continue;
    // Every figure is filled as if closed.
    for (std::size_t i = 0; i < n; ++i) {
      const Pt a = f.pts[i];
      const Pt b = f.pts[(i + 1) % n];
      // An endpoint level with p counts as one fixed side, so a vertex shared by two edges is not
      // counted twice. Horizontal edges are skipped here too, which keeps the division below from
      // a zero divisor.
      if ((a.y <= p.y) == (b.y <= p.y)) continue;
      const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      // Only crossings strictly to the right count. For a square from 0 to 10, a point on the edge
      // x = 0 or y = 0 is therefore inside, and one on x = 10 or y = 10 is outside.
      if (x > p.x) {
        ++crossings;
        wind += b.y > a.y ? 1 : -1;
      }
    }
  }
  // Inside two nested squares drawn in the same direction, wind is 2 or -2 and crossings is 2:
  // filled under the winding rule, a hole under the alternate one.
  return winding ? wind != 0 : (crossings & 1) != 0;
}

}  // namespace detail

using detail::Affine;

namespace {

// Prepend makes op act on points before the existing matrix; other values make it act after. The
// product is formed in double and rounded to REAL once, at the end.
Matrix combine(const Matrix& m, const Affine& op, MatrixOrder order) {
  const Affine cur = Affine::from(m);
  return (order == MatrixOrderPrepend ? op.then(cur) : cur.then(op)).to_matrix();
}

Affine rotation(double degrees) {
  const double r = degrees * M_PI / 180.0;
  double c = std::cos(r), s = std::sin(r);
  // Quarter turns stay exact, so rotated rectangles keep whole corners.
  if (std::fabs(c) < 1e-15) c = 0;
  if (std::fabs(s) < 1e-15) s = 0;
  return Affine{c, s, -s, c, 0, 0};
}

}  // namespace

// Expects three points in dst: the images of the rectangle's top left, top right and bottom left
// corners. The fourth corner follows from them. The early return also protects the divisions by
// Width and Height.
Matrix::Matrix(const RectF& rect, const PointF* dst) {
  if (!dst || rect.Width == 0 || rect.Height == 0) return;
  // Unit square -> parallelogram, preceded by rect -> unit square.
  const Affine to_unit = Affine::translate(-rect.X, -rect.Y).then(Affine::scale(1.0 / rect.Width, 1.0 / rect.Height));
  const Affine to_dst{double(dst[1].X) - dst[0].X, double(dst[1].Y) - dst[0].Y, double(dst[2].X) - dst[0].X,
                      double(dst[2].Y) - dst[0].Y, dst[0].X,                   dst[0].Y};
  *this = to_unit.then(to_dst).to_matrix();
}

Matrix::Matrix(const Rect& rect, const Point* dst) {
  if (!dst) return;
  const PointF d[3] = {PointF(dst[0]), PointF(dst[1]), PointF(dst[2])};
  *this = Matrix(RectF(rect), d);
}

Status Matrix::GetElements(REAL* m) const {
  if (!m) return InvalidParameter;
  for (int i = 0; i < 6; ++i) m[i] = m_[i];
  return Ok;
}

Status Matrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  *this = Matrix(m11, m12, m21, m22, dx, dy);
  return Ok;
}

Status Matrix::Reset() {
  *this = Matrix();
  return Ok;
}

Status Matrix::Multiply(const Matrix* matrix, MatrixOrder order) {
  if (!matrix) return InvalidParameter;
  *this = combine(*this, Affine::from(*matrix), order);
  return Ok;
}

Status Matrix::Translate(REAL dx, REAL dy, MatrixOrder order) {
  *this = combine(*this, Affine::translate(dx, dy), order);
  return Ok;
}

Status Matrix::Scale(REAL sx, REAL sy, MatrixOrder order) {
  *this = combine(*this, Affine::scale(sx, sy), order);
  return Ok;
}

Status Matrix::Rotate(REAL angle, MatrixOrder order) {
  *this = combine(*this, rotation(angle), order);
  return Ok;
}

// The three steps are joined into one op first, so that order places the whole rotation before or
// after the current matrix. With 90 degrees about (10, 0), the point (20, 0) goes to (10, 0), (0,
// 10) and finally (10, 10).
Status Matrix::RotateAt(REAL angle, const PointF& center, MatrixOrder order) {
  const Affine op =
      Affine::translate(-center.X, -center.Y).then(rotation(angle)).then(Affine::translate(center.X, center.Y));
  *this = combine(*this, op, order);
  return Ok;
}

Status Matrix::Shear(REAL shear_x, REAL shear_y, MatrixOrder order) {
  *this = combine(*this, Affine{1, shear_y, shear_x, 1, 0, 0}, order);
  return Ok;
}

Status Matrix::Invert() {
  Affine inv;
  if (!Affine::from(*this).invert(inv)) return InvalidParameter;
  *this = inv.to_matrix();
  return Ok;
}

Status Matrix::TransformPoints(PointF* pts, INT count) const {
  if (!pts || count < 0) return InvalidParameter;
  const Affine m = Affine::from(*this);
  for (INT i = 0; i < count; ++i) {
    const detail::Pt p = m.apply({pts[i].X, pts[i].Y});
    pts[i] = PointF(REAL(p.x), REAL(p.y));
  }
  return Ok;
}

Status Matrix::TransformPoints(Point* pts, INT count) const {
  if (!pts || count < 0) return InvalidParameter;
  const Affine m = Affine::from(*this);
  for (INT i = 0; i < count; ++i) {
    const detail::Pt p = m.apply({double(pts[i].X), double(pts[i].Y)});
    // nearbyint follows the current rounding mode; by default ties go to the even neighbour, so
    // 2.5 becomes 2 and 3.5 becomes 4.
    pts[i] = Point(INT(std::nearbyint(p.x)), INT(std::nearbyint(p.y)));
  }
  return Ok;
}

Status Matrix::TransformVectors(PointF* pts, INT count) const {
  if (!pts || count < 0) return InvalidParameter;
  const Affine m = Affine::from(*this);
  for (INT i = 0; i < count; ++i) {
    const detail::Pt p = m.apply_vector({pts[i].X, pts[i].Y});
    pts[i] = PointF(REAL(p.x), REAL(p.y));
  }
  return Ok;
}

Status Matrix::TransformVectors(Point* pts, INT count) const {
  if (!pts || count < 0) return InvalidParameter;
  const Affine m = Affine::from(*this);
  for (INT i = 0; i < count; ++i) {
    const detail::Pt p = m.apply_vector({double(pts[i].X), double(pts[i].Y)});
    pts[i] = Point(INT(std::nearbyint(p.x)), INT(std::nearbyint(p.y)));
  }
  return Ok;
}

// Runs the same test as Invert, so TRUE means that Invert would succeed.
BOOL Matrix::IsInvertible() const {
  Affine inv;
  return Affine::from(*this).invert(inv) ? TRUE : FALSE;
}

// Compares exactly, without a tolerance. A default matrix rotated by 360 degrees still passes,
// because rotation() snaps the tiny sine to 0.
BOOL Matrix::IsIdentity() const {
  return m_[0] == 1 && m_[1] == 0 && m_[2] == 0 && m_[3] == 1 && m_[4] == 0 && m_[5] == 0;
}

BOOL Matrix::Equals(const Matrix* m) const {
  if (!m) return FALSE;
  for (int i = 0; i < 6; ++i)
    if (m_[i] != m->m_[i]) return FALSE;
  return TRUE;
}

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput*, GdiplusStartupOutput* output) {
  // The token is just a nonzero constant: startup creates no state, and GdiplusShutdown has
  // nothing to release.
  if (token) *token = 1;
  if (output) *output = GdiplusStartupOutput{};
  return Ok;
}

void GdiplusShutdown(ULONG_PTR) {}

}  // namespace Gdiplus
