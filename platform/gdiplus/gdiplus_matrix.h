#pragma once
// GDI+ affine matrices. Points are row vectors: (x, y) maps to
//   x' = m11 x + m21 y + dx,   y' = m12 x + m22 y + dy.
// With MatrixOrderPrepend (the default) the new operation is applied to
// points before the existing matrix; with MatrixOrderAppend after it.
// Angles are degrees, clockwise on a y-down device.

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Matrix {
 public:
  Matrix() = default;  // identity
  Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) : m_{m11, m12, m21, m22, dx, dy} {}
  // The matrix that maps `rect` to the parallelogram whose upper-left,
  // upper-right and lower-left corners are dst[0], dst[1], dst[2].
  Matrix(const RectF& rect, const PointF* dst);
  Matrix(const Rect& rect, const Point* dst);

  Matrix* Clone() const { return new Matrix(*this); }
  Status GetElements(REAL* m) const;  // six values: m11, m12, m21, m22, dx, dy
  Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
  REAL OffsetX() const { return m_[4]; }
  REAL OffsetY() const { return m_[5]; }
  Status Reset();

  Status Multiply(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
  Status Translate(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status Scale(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status Rotate(REAL angle, MatrixOrder order = MatrixOrderPrepend);
  Status RotateAt(REAL angle, const PointF& center, MatrixOrder order = MatrixOrderPrepend);
  Status Shear(REAL shear_x, REAL shear_y, MatrixOrder order = MatrixOrderPrepend);
  // InvalidParameter (matrix unchanged) when the matrix is singular.
  Status Invert();

  Status TransformPoints(PointF* pts, INT count = 1) const;
  Status TransformPoints(Point* pts, INT count = 1) const;  // rounded to nearest, halves to even
  Status TransformVectors(PointF* pts, INT count = 1) const;
  Status TransformVectors(Point* pts, INT count = 1) const;

  BOOL IsInvertible() const;
  BOOL IsIdentity() const;
  BOOL Equals(const Matrix* m) const;
  Status GetLastStatus() const { return Ok; }

 private:
  REAL m_[6] = {1, 0, 0, 1, 0, 0};
};

}  // namespace Gdiplus
