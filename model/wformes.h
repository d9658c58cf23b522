#pragma once
// The shape base `TForme`, as far as the object model needs it before the
// shapes are built: every shape is a style record (`tforme_color`, reached
// through `TForme_Postscript`) with a list of deformations. The shape
// subsystem completes it (painting, writers, gradient presets, parameters);
// the composite shapes (`tforme_groupe`, `tforme_Interpolation`...) are
// named in model/forward.h and recognised by class name.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr

#include "model/deformation_list.h"  // metadeform
#include "model/tforme_color.h"      // tforme_color

class Tdeform;

// The PostScript writers' layer of a shape; no data of its own here.
class TForme_Postscript : public tforme_color {
 public:
  TForme_Postscript(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
      : tforme_color(x1, y1, x2, y2) {}
  TForme_Postscript(const TForme_Postscript& other) : tforme_color(other) {}
  node* Clone() override { return new TForme_Postscript(*this); }
};

class TForme : public TForme_Postscript {
 public:
  // The style record with the four rectangle values, then an empty list
  // of deformations.
  TForme(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // A deep copy, deformations included.
  TForme(const TForme& other);
  // Frees the hatch strokes, then the deformations, then the style record.
  ~TForme() override;

  std::unique_ptr<metadeform> deforme;  // the shape's deformations, owned; never nil
  bool fondu_suivre_une_courbe = false;   // the cross-fade follows a curve
  std::int32_t fondu_intervalle_de_temps = 0;  // cross-fade interval, milliseconds

  node* Clone() override { return new TForme(*this); }
  // Moves the rectangle, the gradient points, the deformations and, when
  // the relief is on, its rectangle (twips).
  void deplace(std::int32_t dx, std::int32_t dy) override;

  // Appends a copy of the deformation; the caller keeps what it passed.
  virtual void set_deformation(Tdeform* deformation);
  // Frees the deformations, recomputes, gives the shape one rotation by
  // `angle` radians about the middle of its rectangle, recomputes again.
  virtual void do_rotation(HWND window, LongBool mode, double angle);

  // Frees the computed hatch strokes.
  void Free_hachures();
};
