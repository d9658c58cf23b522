#pragma once
// The bitmap shape as the native readers rebuild it: a reader gathers the
// values of an image block into this record and the bitmap subsystem makes
// the shape from it. The bitmap shape sits above the readers, so the maker
// is a hook it installs (installer_la_forme_bitmap_lue, bitmap/forme_bitmap.h)
// when it is part of the program.

#include <cstdint>  // int32_t, uint8_t, uint32_t
#include <string>
#include <vector>

#include "platform/base/types.h"  // TRect, TPoint, COLORREF

class TForme;

struct Timage_lue {
  TRect rect{0, 0, 0, 0};
  std::uint8_t ombre = 0;
  std::uint8_t transparent = 255;
  std::int32_t taille_texte = 12;
  std::int32_t fond = 0;
  std::int32_t rop2 = 13;
  std::string fichier, ancien_fichier, texte, fonte = "Arial", texture;
  std::vector<std::string> exif;
  bool replier_exif = true;
  COLORREF couleur = 0;  // the caption's colour (the fill colour)
  TPoint texture_offset{0, 0};
  TPoint texture_scale{0, 0};
  bool texture_lue = false;
  // The picture: pixels of the binary form, rows from the top ...
  std::int32_t largeur = 0, hauteur = 0;
  std::vector<std::uint32_t> pixels;
  bool taille_lue = false;
  // ... or the bytes of the text form, of this kind, or a file on disk.
  enum class Genre { aucun, bitmap, jpeg, png, fichier } genre = Genre::aucun;
  std::string octets;
  // The JPEG bytes an undo step keeps beside the pixels it holds (the
  // lines kCle_du_jpeg_tel_quel): a save writes them again for those pixels.
  std::string jpeg_tel_quel;
  // A JPEG file whose EXIF orientation asks for it is turned: 1 right,
  // 2 left, 3 by 180 degrees.
  int tourner = 0;
};

// The key of the hexadecimal lines of Timage_lue::jpeg_tel_quel.
inline constexpr const char* kCle_du_jpeg_tel_quel = "jpeg kept=";

// The bitmap shape of the values read; nullptr when its picture cannot be
// decoded or its file cannot be loaded. A JPEG that does not decode gives
// an image without a picture.
using Tcreation_image_lue = TForme* (*)(const Timage_lue& lu);
extern Tcreation_image_lue creation_image_lue;
// Through the hook; nullptr while it is unset (the image is left out, as an
// image that cannot be loaded).
TForme* Creer_une_image_lue(const Timage_lue& lu);
