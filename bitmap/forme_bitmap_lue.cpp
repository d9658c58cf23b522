// The bitmap shape rebuilt from the values a native reader gathered.

#include "foundation/echec_signale.h"  // Signaler_l_echec, Afficher_un_echec
#include "io/image_lue.h"

#include <algorithm>  // min, equal, transform
#include <cctype>     // tolower
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "bitmap/image_bytes.h"    // read_part
#include "bitmap/u_orientation.h"  // Faire_une_rotation_*
#include "platform/base/picture_size.h"  // claimed_size_refusal
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "platform/codecs/gifimage.h"  // TGIFImage
#include "platform/codecs/jpeg.h"      // TJPEGImage
#include "platform/codecs/pngimage.h"  // TNGBitmap
#include "platform/codecs/picture.h"   // TPicture
#include "platform/system/paths.h"     // to_linux_path
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/vcl/streams.h"      // TMemoryStream

namespace {

// The picture kind a file's first bytes announce, as the extension names
// it; empty when they announce none the picture registry reads.
std::string genre_annonce(const std::vector<std::uint8_t>& d) {
  auto debut = [&](std::initializer_list<std::uint8_t> sig) {
    return d.size() >= sig.size() && std::equal(sig.begin(), sig.end(), d.begin());
  };
  if (debut({0xFF, 0xD8, 0xFF})) return "jpeg";
  if (debut({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return "png";
  if (debut({'G', 'I', 'F', '8'})) return "gif";
  if (debut({'B', 'M'})) return "bmp";
  if (debut({0, 0, 1, 0})) return "ico";
  return {};
}

// A picture named by a drawing is only read: it must be a file of its own
// (not a device or a pipe that would never end) whose content is what its
// extension says. Otherwise the reason, for the message.
bool fichier_d_image_accepte(const std::string& chemin, std::string& raison, std::string& genre) {
  std::error_code ec;
  const std::filesystem::path p(platform::to_linux_path(chemin));
  if (!std::filesystem::exists(p, ec)) {
    raison = "introuvable";
    return false;
  }
  if (!std::filesystem::is_regular_file(p, ec)) {
    raison = "n'est pas un fichier";
    return false;
  }
  std::string e = p.extension().string();
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (e == ".jpg") e = ".jpeg";
  std::vector<std::uint8_t> tete;
  if (!image_bytes::read_part(chemin, 0, 16, tete) || e.empty() || genre_annonce(tete) != e.substr(1)) {
    raison = "son contenu n'est pas une image " + (e.empty() ? std::string("connue") : e.substr(1));
    return false;
  }
  genre = e.substr(1);
  return true;
}

// The picture of a file of that kind, by the kind's own codec (GIF files
// by the platform's GIF pictures, which read GIF89a files).
void charger_le_fichier(const std::string& chemin, const std::string& genre, TBitmap& image) {
  if (genre == "jpeg") {
    TJPEGImage j;
    j.LoadFromFile(chemin);
    image.Assign(&j);
  } else if (genre == "png") {
    TNGBitmap p;
    p.LoadFromFile(chemin);
    if (p.une_erreur_est_soulever) throw EInvalidGraphic(p.ErrorMessage());
    image.Assign(&p);
  } else if (genre == "gif") {
    TGIFImage g;
    g.LoadFromFile(chemin);
    image.Assign(&g);
  } else {
    TPicture p;
    p.LoadFromFile(chemin);
    if (p.Graphic()) image.Assign(p.Graphic());
  }
}

bool charger(const Timage_lue& lu, TBitmap& image) {
  switch (lu.genre) {
    case Timage_lue::Genre::aucun:
      if (!lu.taille_lue) return true;
      // Sizes no file of this program reaches give no picture rather than
      // an allocation the data never fills: the writer gives every pixel,
      // a damaged block may lack some (they stay black), not most of them.
      if (lu.largeur <= 0 || lu.hauteur <= 0 || std::int64_t(lu.largeur) * lu.hauteur > (std::int64_t(1) << 26) ||
          !platform::codecs::claimed_size_refusal(lu.largeur, lu.hauteur,
                                                  std::int64_t(lu.pixels.size()) * 64 + 65536)
               .empty())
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
      // A picture that cannot be had leaves the image its frame, and the
      // drawing keeps the name it gave.
      std::string raison, genre;
      try {
        if (fichier_d_image_accepte(lu.fichier, raison, genre)) charger_le_fichier(lu.fichier, genre, image);
      } catch (const std::exception& e) {
        raison = e.what();
        image.Assign(nullptr);
      }
      // Said as every failure is: in red on the status line of the window,
      // on stderr with the drawing's name in a conversion.
      if (!raison.empty() || image.Empty())
        Afficher_un_echec("Image non chargée : " + lu.fichier + " (" + (raison.empty() ? "illisible" : raison) + ")");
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
        Signaler_l_echec("Décodage d'une image JPEG du dessin");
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
  } catch (const std::exception&) {
    // The element is left out of the drawing; the user learns which picture.
    Signaler_l_echec("Lecture de l'image « " + (lu.fichier.empty() ? lu.texte : lu.fichier) + " » du dessin");
    return nullptr;
  }
  // A photograph on disk turned as its orientation line says: its pixels
  // only; the drawing holds the frame it was given once turned, and the
  // picture still is that file.
  if (lu.tourner == 1) Faire_une_rotation_a_droite(image.get());
  else if (lu.tourner == 2) Faire_une_rotation_a_gauche(image.get());
  else if (lu.tourner == 3) Faire_une_rotation_a_180_degree(image.get());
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
  // The bytes the pixels came from (or, from an undo step, the bytes kept
  // for them) are written again as long as the pixels stay these.
  if (lu.genre == Timage_lue::Genre::jpeg && !lu.octets.empty()) f->jpeg_tel_quel = lu.octets;
  else if (!lu.jpeg_tel_quel.empty()) f->jpeg_tel_quel = lu.jpeg_tel_quel;
  if (!f->jpeg_tel_quel.empty()) f->empreinte_du_jpeg = f->Empreinte_des_pixels();
  return f.release();
}

}  // namespace

void installer_la_forme_bitmap_lue() { creation_image_lue = Creer_la_forme_bitmap_lue; }
