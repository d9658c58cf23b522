/*
 * Turns a picture file into a selected bitmap shape: the picture is drawn onto a fresh TBitmap,
 * which is handed to the shape. Loading and the size check come before the layer is touched, so a
 * failure in either leaves it unchanged.
 */
#include "bitmap/lecture_ico.h"

#include <memory>

#include "bitmap/forme_bitmap.h"
#include "framework/wmain_services.h"  // wmain_services, MainWindow_selection_changer
#include "model/calque.h"
#include "platform/codecs/picture.h"   // TPicture
#include "platform/vcl/exceptions.h"   // EInvalidGraphic
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/vcl/sysutils.h"     // ExtractFileName

Tforme_TBitMap* lecture_transformation_d_un_ICO_en_BMP(TCalque& calque, const std::string& fichier) {
  TPicture picture;
  picture.LoadFromFile(fichier);
  if (picture.Graphic() == nullptr || picture.Width() <= 0 || picture.Height() <= 0)
    throw EInvalidGraphic("image vide : " + fichier);
  auto image = std::make_unique<TBitmap>();
  image->SetSize(picture.Width(), picture.Height());
  image->Canvas()->Draw(0, 0, picture.Graphic());
  auto* f = new Tforme_TBitMap(1000, 1000, 5000, 5000, image.release(), 0, "", 16, "Arial", 0xFF0000, "");
  f->set_name(ExtractFileName(fichier));
  calque.metalist::insert(f);
  // The old selection is emptied before the new shape is picked, otherwise both would stay
  // selected.
  calque.vide_selection();
  calque.select_dernier();
  if (wmain_services.redraw) wmain_services.redraw(-1);
  MainWindow_selection_changer();
  return f;
}
