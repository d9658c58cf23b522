// The bitmap shape rebuilt from the values a native reader gathered.

#include "io/image_lue.h"

#include <algorithm>  // min
#include <memory>

#include "bitmap/forme_bitmap.h"
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "platform/codecs/jpeg.h"      // TJPEGImage
#include "platform/codecs/picture.h"   // TPicture
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/vcl/streams.h"      // TMemoryStream

namespace {

bool charger(const Timage_lue& lu, TBitmap& image) {
  switch (lu.genre) {
    case Timage_lue::Genre::aucun:
      if (!lu.taille_lue) return true;
      // Sizes no file of this program reaches give no picture rather than
      // an allocation the data never fills.
      if (lu.largeur <= 0 || lu.hauteur <= 0 || std::int64_t(lu.largeur) * lu.hauteur > (std::int64_t(1) << 26))
        return true;
      {
        image.SetPixelFormat(pf24bit);
        image.SetSize(lu.largeur, lu.hauteur);
        TFastBitmap2 rapide;
        rapide.Copy(&image);
        // Pixels beyond those written stay black; extra pixels are dropped.
        const std::size_t n = std::min<std::size_t>(lu.pixels.size(), std::size_t(lu.largeur) * lu.hauteur);
        for (std::size_t i = 0; i < n; ++i)
          rapide.SetPixel(std::int32_t(i % lu.largeur), std::int32_t(i / lu.largeur), COLORREF(lu.pixels[i]));
      }
      return true;
    case Timage_lue::Genre::fichier: {
      TPicture p;
      p.LoadFromFile(lu.fichier);
      if (!p.Graphic()) return false;
      image.Assign(p.Graphic());
      return true;
    }
    case Timage_lue::Genre::jpeg: {
      TMemoryStream m;
      m.WriteBuffer(lu.octets.data(), std::int64_t(lu.octets.size()));
      m.Seek(0, soBeginning);
      try {
        TJPEGImage j;
        j.LoadFromStream(&m);
        image.Assign(&j);
      } catch (...) {
        // An undecodable JPEG gives an image without a picture.
      }
      return true;
    }
    case Timage_lue::Genre::png:
    case Timage_lue::Genre::bitmap: {
      TMemoryStream m;
      m.WriteBuffer(lu.octets.data(), std::int64_t(lu.octets.size()));
      m.Seek(0, soBeginning);
      image.LoadFromStream(&m);
      return true;
    }
  }
  return false;
}

TForme* Creer_la_forme_bitmap_lue(const Timage_lue& lu) {
  auto image = std::make_unique<TBitmap>();
  try {
    if (!charger(lu, *image)) return nullptr;
  } catch (...) {
    return nullptr;
  }
  auto f = std::make_unique<Tforme_TBitMap>(lu.rect.left, lu.rect.top, lu.rect.right, lu.rect.bottom, image.release(),
                                            lu.ombre, lu.texte, lu.taille_texte, lu.fonte, lu.couleur, lu.fichier);
  f->rect = lu.rect;
  f->transparent = lu.transparent;
  f->fond = lu.fond;
  f->rop2 = lu.rop2;
  f->old_nom_de_l_image = lu.ancien_fichier;
  f->replier_les_exif = lu.replier_exif;
  f->brush1.lbColor = lu.couleur;
  for (const std::string& e : lu.exif) f->propriete_exif->Add(e);
  if (lu.texture_lue) {
    f->texture = lu.texture;
    f->texture_offset = lu.texture_offset;
    f->texture_scale = lu.texture_scale;
  }
  if (lu.tourner == 1) f->bitmap_rotate_right(nullptr);
  else if (lu.tourner == 2) f->bitmap_rotate_left(nullptr);
  else if (lu.tourner == 3) f->bitmap_rotate_180(nullptr);
  return f.release();
}

}  // namespace

void installer_la_forme_bitmap_lue() { creation_image_lue = Creer_la_forme_bitmap_lue; }
