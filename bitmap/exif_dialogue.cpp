#include "bitmap/exif_dialogue.h"

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "framework/wcontrol.h"   // TListBox

TbitmapExifDialog::TbitmapExifDialog(TWinbase* owner, Tforme_TBitMap* image)
    : Taidedlgwindow(owner, "D_EXIF", 432), image_(image) {
  liste = new TListBox(this, kIdListe, 0, 0);
}

void TbitmapExifDialog::Setupwindow() {
  Taidedlgwindow::Setupwindow();
  Actualiser(image_);
}

void TbitmapExifDialog::Actualiser(Tforme_TBitMap* image) {
  image_ = image;
  if (liste == nullptr || hwindow == nullptr) return;
  liste->ClearList();
  if (image == nullptr || !image->propriete_exif) return;
  for (std::int32_t i = 0; i < image->propriete_exif->Count(); ++i)
    liste->AddFicelle(image->propriete_exif->Strings(i));
}
