#pragma once
// "Produit matricielle" (`TMatricielDialog`, D_MATRICE): the matrix the
// selected elements apply to themselves (2 x 2, 3 x 3 with a translation,
// or 4 x 4), filled in by hand or from a rotation or a homothety about a
// centre; the background colour of transformed pictures; and whether the
// transformation goes to a duplicate. The values stay for the program's
// run; OK makes the matrix the current one.

#include <cstdint>

#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"      // COLORREF

class TForme;
class TCalque;

struct Trec_matrice {
  double m[4][4] = {};
  std::int32_t taille = 3;          // 2, 3 or 4
  std::int32_t centre_x = 0;        // tenths of a millimetre
  std::int32_t centre_y = 0;
  std::int32_t angle = 45;          // degrees, -360..360
  double rapport = 1.0;             // homothety
  COLORREF fond = 0xFFFFFF;
  bool dupliquer = false;           // "Appliquer la transformation sur un élément dupliqué"
};
extern Trec_matrice Rec_matrice;

// The matrix of a rotation by `angle` degrees (taken from a full turn,
// clockwise on the screen) and of a homothety that divides by `rapport`
// (0: the matrix is left as it is), about (cx, cy) in twips: the
// homogeneous 3 x 3 part only, the fourth row and column kept.
void Matrice_de_rotation(Trec_matrice& r, double cx, double cy, double angle);
void Matrice_d_homothetie(Trec_matrice& r, double cx, double cy, double rapport);

class TMatricielDialog : public TaideDialog {
 public:
  TMatricielDialog(TWinbase* owner, TForme* dernier, bool image, TCalque* calque);

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;

 private:
  void Montrer_la_matrice();
  void Montrer_la_taille(std::int32_t n);
  void Lire_la_matrice();
  bool image_;
  TCalque* calque_ = nullptr;
};
