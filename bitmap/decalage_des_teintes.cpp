#include "bitmap/decalage_des_teintes.h"

#include <cmath>    // fmod
#include <utility>  // move

#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "foundation/hls_rvb.h"         // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/u_fast_bitmap.h"   // TFastBitmap2
#include "framework/num_edit.h"         // TNumEdit_plus_moins
#include "platform/vcl/graphics.h"      // TBitmap

std::int32_t decalage_des_teintes = 30;

void Decaler_les_teintes(TBitmap* image, std::int32_t degres) {
  if (image == nullptr || image->Empty()) return;
  TFastBitmap2 f;
  f.Copy(image);
  for (std::int32_t x = 0; x < f.W; ++x)
    for (std::int32_t y = 0; y < f.H; ++y) {
      double h = 0, l = 0, s = 0;
      tcolorref_to_hls(f.GetPixel_in_limite(x, y), h, l, s);
      h = std::fmod(h + degres + 720.0, 360.0);
      f.SetPixel_in_limite(x, y, Get_HLS_RGB(h, l, s));
    }
}

TDial_Decalage::TDial_Decalage(TWinbase* owner, std::function<Tforme_TBitMap*()> image,
                               std::function<void(Tforme_TBitMap&, std::int32_t)> apres)
    : Taidedlgwindow(owner, "D_DECALAGE_DES_TEINTES", 1128), image_(std::move(image)), apres_(std::move(apres)) {
  degres = new TNumEdit_plus_moins(this, kIdDegres, 4, -360, 360, 0);
}

void TDial_Decalage::Setupwindow() {
  Taidedlgwindow::Setupwindow();
  degres->Set_num_value(decalage_des_teintes, false, 0);
}

void TDial_Decalage::WMCOMMAND(TMessage& msg) {
  if (LOWORD(msg.WParam) == kIdAppliquer) {
    decalage_des_teintes = degres->Get_num_value();
    if (Tforme_TBitMap* b = image_ ? image_() : nullptr) {
      Decaler_les_teintes(b->BitMap.get(), decalage_des_teintes);
      if (apres_) apres_(*b, decalage_des_teintes);
    }
    return;
  }
  Taidedlgwindow::WMCOMMAND(msg);
}
