#pragma once
// The pictures of the docked panels, drawn for this program: the eye
// pictures and element-kind pictures of the element list, the pictures of
// its pop-up menu and the 23 menu pictures the panel module shares
// (panels/panneaux_module.h). Each is registered as a bitmap painter under
// its resource number (or name), so LoadBitmapA makes a new copy that the
// caller owns.

#include <functional>

#include "pictures/image_peinte.h"  // Peindre_une_image, which the panel pictures use
#include "platform/base/types.h"  // HBITMAP, HDC

// Registers every panel picture once; later calls do nothing.
void Enregistrer_les_images_des_panneaux();
