// The bitmap shape mirrored in its pixels, for the symmetry of the
// grouping command: a single selected image is turned over in place
// instead of being wrapped in a mirror group.
#include <memory>
#include <typeinfo>  // typeid

#include "bitmap/forme_bitmap.h"
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "platform/vcl/graphics.h"     // TBitmap

void symetrie_d_une_forme_bitmap(TForme* forme, HWND fenetre, std::int32_t genre, std::int32_t axe) {
  auto* f = dynamic_cast<Tforme_TBitMap*>(forme);
  if (f == nullptr || (genre != 2 && genre != 3)) return;
  const bool gauche_droite = genre == 3;
  f->Symetrie_bitmap(fenetre, genre, axe, false);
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

TBitmap* image_de_la_forme_bitmap(TForme* forme) {
  if (forme == nullptr || typeid(*forme) != typeid(Tforme_TBitMap)) return nullptr;
  return static_cast<Tforme_TBitMap*>(forme)->BitMap.get();
}
