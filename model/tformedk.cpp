// The parametric figures' values and frames.

#include "model/tformedk.h"

#include "model/index_color.h"  // T_Col_point_couleur

tformedk::tformedk(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t r2_, bool disque)
    : TForme(x_ - r_, y_ - r_, x_ + r_, y_ + r_), x(x_), y(y_), r(r_), r2(r2_), bool_disque(disque) {
  calcul();
}

void tformedk::calcul() {
  const std::int32_t a = r < 0 ? -r : r;
  rect = TRect{x - a, y - a, x + a, y + a};
  if (rect.right == rect.left) ++rect.right;
  if (rect.bottom == rect.top) ++rect.bottom;
}

void tformedk::deplace(std::int32_t dx, std::int32_t dy) {
  TForme::deplace(dx, dy);
  x += dx;
  y += dy;
}

node* tformedk::Clone() { return new tformedk(*this); }

tformedk_demisphere::tformedk_demisphere(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t lumiere_x,
                                         std::int32_t lumiere_y, std::int32_t phong, bool perturbation,
                                         bool concentrique, bool paralelle, bool lignes_rouges, bool axes, bool fondu,
                                         std::int32_t pixels)
    : tformedk(x_, y_, r_, 0, true),
      angle_lumiere_horizontal(lumiere_x),
      angle_lumiere_vertical(lumiere_y),
      pourcent_phong(phong),
      avec_perturbation(perturbation),
      avec_concentrique(concentrique),
      avec_paralelle(paralelle),
      avec_des_lignes_rouges(lignes_rouges),
      avec_des_axes(axes),
      avec_effet_fondu(fondu),
      number_of_ramdom_pixel(pixels) {}

node* tformedk_raycircle::Clone() { return new tformedk_raycircle(*this); }

void tformedk_rect_inimitable::calcul() {
  rect = TRect{x, y, x + (l == 0 ? 1 : l), y + (h == 0 ? 1 : h)};
}
