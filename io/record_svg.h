#pragma once
// The options of the SVG export dialog that the shapes' SVG writers read:
// one program-wide record, the dialog's transfer record.

#include "platform/base/types.h"  // LongBool

struct T_record_svg {
  // "Avec les images pixelisées en bitmap": bitmap shapes write their image.
  LongBool check_avec_les_images_bitmap_avec_les_images_bitmap = -1;
  // Groups are written as <g> elements (with their name as <title>).
  LongBool check_garder_les_groupes = -1;
};
extern T_record_svg rec_svg;
