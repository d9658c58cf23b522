#include "bitmap/rotation_d_image.h"

#include "bitmap/forme_bitmap.h"    // Tforme_TBitMap
#include "bitmap/traitements_photo.h"  // rotation_reussie
#include "framework/num_edit.h"     // TNumEdit_plus_moins
#include "framework/wcontrol.h"     // Tcheckbox
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/dialogs.h"   // IDOK, IDCANCEL

TReglage_rotation_d_image reglage_rotation_d_image;

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

TRotation_d_image::TRotation_d_image(TWinbase* owner, Tforme_TBitMap* image, void*)
    : ThelpDialog(owner, 1789, 1166), image_(image) {
  angle_ = new TNumEdit_plus_moins(this, kIdAngle, 4, -360, 360, 0);
  for (std::int32_t i = 0; i < 7; ++i) coches_[i] = new Tcheckbox(this, kIdAdapterImage + i, 0);
  coches_[7] = new Tcheckbox(this, kIdPlusDOptions, 0);
  indice_x_ = new TNumEdit_plus_moins(this, kIdIndiceX, 2, 0, 9, 0);
  indice_y_ = new TNumEdit_plus_moins(this, kIdIndiceY, 2, 0, 9, 0);
  if (image_ != nullptr && image_->BitMap) {
    original_ = std::make_unique<TBitmap>();
    original_->Assign(image_->BitMap.get());
    cadre_original_ = image_->rect;
  }
}

TRotation_d_image::~TRotation_d_image() = default;

void TRotation_d_image::Setupwindow() {
  ThelpDialog::Setupwindow();
  const TReglage_rotation_d_image& r = reglage_rotation_d_image;
  angle_->Set_num_value(r.angle, false, 0);
  indice_x_->Set_num_value(r.indice_x, false, 0);
  indice_y_->Set_num_value(r.indice_y, false, 0);
  const bool valeurs[8] = {r.adapter_l_image, r.adapter_le_cadre, r.arc_en_ciel, r.gradian_radial,
                           r.gradian_lineaire, r.hls, r.deux_par_deux, r.plus_d_options};
  for (std::int32_t i = 0; i < 8; ++i) coches_[i]->SetCheck(valeurs[i] ? -1 : 0);
}

void TRotation_d_image::lire_les_controles() {
  if (hwindow == nullptr) return;
  TReglage_rotation_d_image& r = reglage_rotation_d_image;
  r.angle = angle_->Get_num_value();
  r.indice_x = indice_x_->Get_num_value();
  r.indice_y = indice_y_->Get_num_value();
  bool* valeurs[8] = {&r.adapter_l_image, &r.adapter_le_cadre, &r.arc_en_ciel, &r.gradian_radial,
                      &r.gradian_lineaire, &r.hls, &r.deux_par_deux, &r.plus_d_options};
  for (std::int32_t i = 0; i < 8; ++i) *valeurs[i] = coches_[i]->GetCheck();
}

bool TRotation_d_image::Appliquer() {
  if (image_ == nullptr || original_ == nullptr) return false;
  image_->BitMap->Assign(original_.get());
  image_->rect = cadre_original_;
  const TReglage_rotation_d_image& r = reglage_rotation_d_image;
  const bool fenetre = r.deux_par_deux || r.indice_x > 0 || r.indice_y > 0;
  const std::int32_t fx = r.deux_par_deux ? std::max(1, r.indice_x) : r.indice_x;
  const std::int32_t fy = r.deux_par_deux ? std::max(1, r.indice_y) : r.indice_y;
  image_->do_rotation(hwindow, r.angle * kPi / 180, 0xFFFFFF, r.adapter_l_image, r.adapter_le_cadre, r.arc_en_ciel,
                      r.gradian_radial, r.gradian_lineaire, 0, !fenetre, fenetre, r.hls, false, coeurs, 0, 0, fx, fy);
  return rotation_reussie;
}

void TRotation_d_image::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  if (id == kIdAppliquer || id == IDOK) {
    lire_les_controles();
    Appliquer();
  } else if (id == IDCANCEL && image_ != nullptr && original_ != nullptr) {
    image_->BitMap->Assign(original_.get());
    image_->rect = cadre_original_;
  }
  ThelpDialog::WMCOMMAND(msg);
}
