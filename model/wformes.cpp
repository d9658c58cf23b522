#include "model/wformes.h"

#include "model/deformations.h"  // Tdeform, rotation

TForme::TForme(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
    : TForme_Postscript(x1, y1, x2, y2), deforme(std::make_unique<metadeform>()) {}

TForme::TForme(const TForme& other)
    : TForme_Postscript(other),
      deforme(std::make_unique<metadeform>()),
      fondu_suivre_une_courbe(other.fondu_suivre_une_courbe),
      fondu_intervalle_de_temps(other.fondu_intervalle_de_temps) {
  other.deforme->Foreach_Clone(deforme.get());
}

TForme::~TForme() {
  Free_hachures();
  deforme.reset();
}

void TForme::Free_hachures() {
  array_hachure.reset();
  nombre_d_arrete = 0;
  size_array_hachure = 0;
}

void TForme::deplace(std::int32_t dx, std::int32_t dy) {
  tforme_color::deplace(dx, dy);
  deforme->deplace(dx, dy);
  if (rec_relief.activer) {
    rect_relief.left += dx;
    rect_relief.right += dx;
    rect_relief.top += dy;
    rect_relief.bottom += dy;
  }
}

void TForme::set_deformation(Tdeform* deformation) {
  if (deformation != nullptr) deforme->insert(deformation->Clone());
}

void TForme::do_rotation(HWND /*window*/, LongBool /*mode*/, double angle) {
  deforme->DeleteAll();
  calcul();
  rotation tour(this, get_millieu_x(), get_millieu_y(), angle, rect);
  set_deformation(&tour);
  calcul();
}
