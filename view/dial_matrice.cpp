#include "view/dial_matrice.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "framework/color_button.h"
#include "model/calque.h"
#include "model/matriciel.h"
#include "model/tforme_buffer.h"  // dot screens  // matrice_courante, couleur_de_fond_matricielle
#include "platform/win/controls.h"  // BST_*
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/cadre_de_construction.h"  // Lire_un_nombre

Trec_matrice Rec_matrice;

namespace {

constexpr std::int32_t kAide = 1162;
constexpr int kCellule = 200;  // 200 + 4 r + c
constexpr int k2x2 = 300, k3x3 = 301, k4x4 = 302;
constexpr int kCentreX = 310, kCentreY = 311, kAngle = 312, kRapport = 313;
constexpr int kRotation = 320, kHomothetie = 321, kFond = 330, kDupliquer = 340;
constexpr double kPi = 3.14159265358979323846;

class Tfond_matriciel_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return Rec_matrice.fond; }
};

double nombre(HWND d, int id, double sinon) {
  char t[64] = {};
  GetDlgItemTextA(d, id, t, sizeof t);
  double v = 0;
  return Lire_un_nombre(t, v) ? v : sinon;
}

void ecrire(HWND d, int id, double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%.6g", v);
  SetDlgItemTextA(d, id, t);
}

}  // namespace

void Matrice_de_rotation(Trec_matrice& r, double cx, double cy, double angle) {
  // The angle is taken from a full turn: x' = m00 x + m01 y + m02 on the
  // screen's downward y. Only the homogeneous 3 x 3 part is written.
  const double a = 2 * kPi - angle * kPi / 180, c = std::cos(a), s = std::sin(a);
  r.m[0][0] = c;
  r.m[0][1] = s;
  r.m[0][2] = (1 - c) * cx - s * cy;
  r.m[1][0] = -s;
  r.m[1][1] = c;
  r.m[1][2] = (1 - c) * cy + s * cx;
  r.m[2][0] = 0;
  r.m[2][1] = 0;
  r.m[2][2] = 1;
  r.taille = 3;
}

void Matrice_d_homothetie(Trec_matrice& r, double cx, double cy, double rapport) {
  // The ratio divides: a ratio of 2 halves the selection. 0 changes nothing.
  if (rapport == 0) return;
  const double k = 1 / rapport;
  r.m[0][0] = k;
  r.m[0][1] = 0;
  r.m[0][2] = (1 - k) * cx;
  r.m[1][0] = 0;
  r.m[1][1] = k;
  r.m[1][2] = (1 - k) * cy;
  r.m[2][0] = 0;
  r.m[2][1] = 0;
  r.m[2][2] = 1;
  r.taille = 3;
}

TMatricielDialog::TMatricielDialog(TWinbase* owner, TForme*, bool image, TCalque* calque)
    : TaideDialog(owner, "D_MATRICE", kAide), image_(image), calque_(calque) {
  new Tfond_matriciel_button(this, kFond, 0);
}

void TMatricielDialog::Setupwindow() {
  TaideDialog::Setupwindow();
  Montrer_la_matrice();
  SetDlgItemInt(hwindow, kCentreX, UINT(Rec_matrice.centre_x), TRUE);
  SetDlgItemInt(hwindow, kCentreY, UINT(Rec_matrice.centre_y), TRUE);
  SetDlgItemInt(hwindow, kAngle, UINT(Rec_matrice.angle), TRUE);
  ecrire(hwindow, kRapport, Rec_matrice.rapport);
  CheckDlgButton(hwindow, kDupliquer, Rec_matrice.dupliquer ? BST_CHECKED : BST_UNCHECKED);
  // The background colour only matters for a picture.
  EnableWindow(GetDlgItem(hwindow, kFond), image_);
  Montrer_la_taille(Rec_matrice.taille);
  // A dot screen cannot be duplicated by the transformation.
  bool trame = false;
  for (std::int32_t k = 0; calque_ != nullptr && k < calque_->count_sel(); ++k)
    if (TForme* f = calque_->formindex(k); f != nullptr && typeid(*f) == typeid(tforme_buffer)) trame = true;
  if (trame) ShowWindow(GetDlgItem(hwindow, kDupliquer), SW_HIDE);
}

void TMatricielDialog::Montrer_la_taille(std::int32_t n) {
  // Only the top-left n x n cells are shown.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      ShowWindow(GetDlgItem(hwindow, kCellule + 4 * r + c), r < n && c < n ? SW_SHOW : SW_HIDE);
}

void TMatricielDialog::Montrer_la_matrice() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) ecrire(hwindow, kCellule + 4 * r + c, Rec_matrice.m[r][c]);
  CheckDlgButton(hwindow, k2x2, Rec_matrice.taille == 2 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(hwindow, k3x3, Rec_matrice.taille == 3 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(hwindow, k4x4, Rec_matrice.taille == 4 ? BST_CHECKED : BST_UNCHECKED);
}

void TMatricielDialog::Lire_la_matrice() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) Rec_matrice.m[r][c] = nombre(hwindow, kCellule + 4 * r + c, Rec_matrice.m[r][c]);
  Rec_matrice.taille = IsDlgButtonChecked(hwindow, k2x2) == BST_CHECKED   ? 2
                       : IsDlgButtonChecked(hwindow, k4x4) == BST_CHECKED ? 4
                                                                         : 3;
  BOOL lu = FALSE;
  Rec_matrice.centre_x = std::int32_t(GetDlgItemInt(hwindow, kCentreX, &lu, TRUE));
  Rec_matrice.centre_y = std::int32_t(GetDlgItemInt(hwindow, kCentreY, &lu, TRUE));
  const std::int32_t a = std::int32_t(GetDlgItemInt(hwindow, kAngle, &lu, TRUE));
  Rec_matrice.angle = a < -360 ? -360 : a > 360 ? 360 : a;
  Rec_matrice.rapport = nombre(hwindow, kRapport, Rec_matrice.rapport);
  Rec_matrice.dupliquer = IsDlgButtonChecked(hwindow, kDupliquer) == BST_CHECKED;
}

void TMatricielDialog::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  if (hwindow != nullptr && id >= k2x2 && id <= k4x4) Montrer_la_taille(id - k2x2 + 2);
  if (hwindow != nullptr && (id == kRotation || id == kHomothetie)) {
    Lire_la_matrice();
    const double cx = _10mm_to_log_pouce(Rec_matrice.centre_x), cy = _10mm_to_log_pouce(Rec_matrice.centre_y);
    if (id == kRotation) Matrice_de_rotation(Rec_matrice, cx, cy, Rec_matrice.angle);
    else Matrice_d_homothetie(Rec_matrice, cx, cy, Rec_matrice.rapport);
    // Both fill the homogeneous 3 x 3 part: that view.
    CheckDlgButton(hwindow, k2x2, BST_UNCHECKED);
    CheckDlgButton(hwindow, k4x4, BST_UNCHECKED);
    Montrer_la_taille(3);
    Montrer_la_matrice();
  }
  TaideDialog::WMCOMMAND(msg);
}

void TMatricielDialog::WMSet_Painture_Control(TMessage& msg) { Rec_matrice.fond = COLORREF(msg.LParam); }

void TMatricielDialog::Ok() {
  Lire_la_matrice();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) matrice_courante.m[r][c] = Rec_matrice.m[r][c];
  matrice_courante.dimension = Rec_matrice.taille;
  couleur_de_fond_matricielle = Rec_matrice.fond;
}
