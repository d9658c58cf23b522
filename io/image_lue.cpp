/*
 * Forwards image records to a replaceable maker, testing the hook at each call.
 */
#include "io/image_lue.h"

Tcreation_image_lue creation_image_lue = nullptr;

TForme* Creer_une_image_lue(const Timage_lue& lu) {
  return creation_image_lue != nullptr ? creation_image_lue(lu) : nullptr;
}
