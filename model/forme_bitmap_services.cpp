/*
 * Forwards mirroring and image requests for bitmap shapes to callbacks held in one shared table.
 */
#include "model/forme_bitmap_services.h"

Tservices_forme_bitmap services_forme_bitmap;

void symetrie_d_une_forme_bitmap(TForme* forme, HWND fenetre, std::int32_t genre, std::int32_t axe) {
  // With no callback set, the shape is silently left unmirrored.
  if (services_forme_bitmap.symetrie != nullptr) services_forme_bitmap.symetrie(forme, fenetre, genre, axe);
}

TBitmap* image_de_la_forme_bitmap(TForme* forme) {
  // Null may also mean that no callback is set.
  return services_forme_bitmap.image != nullptr ? services_forme_bitmap.image(forme) : nullptr;
}
