// The bitmap shape mirrored in its pixels, for the symmetry of the
// grouping command: a single selected image is turned over in place
// instead of being wrapped in a mirror group.
#include <memory>
#include <typeinfo>  // typeid

#include "bitmap/forme_bitmap.h"
#include "model/forme_bitmap_services.h"  // services_forme_bitmap
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "platform/vcl/graphics.h"     // TBitmap

namespace {

void symetrie_en_place(TForme* forme, HWND fenetre, std::int32_t genre, std::int32_t axe) {
  auto* f = dynamic_cast<Tforme_TBitMap*>(forme);
  if (f == nullptr || (genre != 2 && genre != 3)) return;
  const bool gauche_droite = genre == 3;
  // A large picture takes a while: the wait cursor, and the clock over
  // 1600 pixels.
  f->Symetrie_bitmap(fenetre, genre, axe, true);
  TRect& r = f->rect;
  if (gauche_droite) {
    const std::int32_t l = axe - r.right, d = axe - r.left;
    r.left = l;
    r.right = d;
  } else {
    const std::int32_t t = axe - r.bottom, b = axe - r.top;
    r.top = t;
    r.bottom = b;
  }
}

TBitmap* image_de_cette_forme(TForme* forme) {
  if (forme == nullptr || typeid(*forme) != typeid(Tforme_TBitMap)) return nullptr;
  return static_cast<Tforme_TBitMap*>(forme)->BitMap.get();
}

}  // namespace

void installer_les_services_forme_bitmap() {
  services_forme_bitmap.symetrie = symetrie_en_place;
  services_forme_bitmap.image = image_de_cette_forme;
}
