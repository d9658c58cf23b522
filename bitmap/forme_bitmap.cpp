// The bitmap shape: life, geometry, hit test and its temporary file.

#include "bitmap/forme_bitmap.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec

#include <utility>  // move

#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_lever
#include "foundation/wutil_files.h"  // kDossierDeDonnees, file_existe, Verif_et_creer_repertoire
#include "platform/system/paths.h"   // to_linux_path
#include "platform/vcl/forms.h"      // Screen, crHourGlass
#include "platform/vcl/graphics.h"   // TBitmap
#include "platform/vcl/sysutils.h"   // Random
#include "foundation/trec_pref.h"         // trec_pref

TRect cadre_de_recadrage{0, 0, 0, 0};

void installer_la_forme_bitmap() {
  installer_la_forme_bitmap_lue();
  installer_les_services_forme_bitmap();
}

Tforme_TBitMap::Tforme_TBitMap()
    : TForme(0, 0, 0, 0),
      BitMap(std::make_unique<TBitmap>()),
      propriete_exif(std::make_unique<TStringList_Unique>()) {
  brush1.lbColor = 0;
}

Tforme_TBitMap::Tforme_TBitMap(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TBitmap* image,
                               std::uint8_t une_ombre, const std::string& texte, std::int32_t taille_texte,
                               const std::string& fonte, std::uint32_t couleur_texte, const std::string& fichier)
    : TForme(x1, y1, x2, y2),
      BitMap(image ? image : new TBitmap()),
      propriete_exif(std::make_unique<TStringList_Unique>()),
      ombre(une_ombre),
      taille_text_du_bouton(taille_texte),
      nom_de_l_image(fichier),
      text_du_bouton(texte),
      font_text_du_bouton(fonte) {
  brush1.lbColor = couleur_texte;
}

Tforme_TBitMap::~Tforme_TBitMap() = default;

node* Tforme_TBitMap::Clone() {
  try {
    auto copie = std::make_unique<TBitmap>();
    copie->Assign(BitMap.get());
    auto* c = new Tforme_TBitMap(rect.left, rect.top, rect.right, rect.bottom, copie.release(), ombre, text_du_bouton,
                                 taille_text_du_bouton, font_text_du_bouton, brush1.lbColor, nom_de_l_image);
    std::unique_ptr<Tforme_TBitMap> garde(c);
    c->jpeg_tel_quel = jpeg_tel_quel;
    c->empreinte_du_jpeg = empreinte_du_jpeg;
    c->lignes_des_pixels = lignes_des_pixels;
    if (Avant_rotation) {
      c->Avant_rotation = std::make_unique<TBitmap>();
      c->Avant_rotation->Assign(Avant_rotation.get());
      c->rectangle_Avant_rotation = rectangle_Avant_rotation;
    }
    return garde.release();
  } catch (...) {
    // No memory for the copy's pixels: the caller gets no copy, and the
    // user is told which picture could not be copied.
    Signaler_l_echec("La copie de l'image « " + nom_de_l_image + " »");
    return nullptr;
  }
}

void Tforme_TBitMap::deplace(std::int32_t dx, std::int32_t dy) {
  TForme::deplace(dx, dy);
  if (Avant_rotation) {
    rectangle_Avant_rotation.left += dx;
    rectangle_Avant_rotation.right += dx;
    rectangle_Avant_rotation.top += dy;
    rectangle_Avant_rotation.bottom += dy;
  }
  // The caption's position follows the shape; (0, 0) means "centred" and
  // must stay so.
  if (texture_offset.x != 0 || texture_offset.y != 0) {
    texture_offset.x += dx;
    texture_offset.y += dy;
  }
}

void Tforme_TBitMap::resize(const tresize& r) {
  TForme::resize(r);
  rectangle_Avant_rotation = rect;
}

tsur Tforme_TBitMap::Sur_selection(const TPoint& p, enum_outils tool, double& distance) {
  const tsur s = TForme::Sur_selection(p, tool, distance);
  if (s != TSur_rien) return s;
  const bool dedans = p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom;
  return dedans ? TSur_total : TSur_rien;
}

void Tforme_TBitMap::Enregister_un_fichier_temporaire() {
  const bool attente = trec_pref.bool_check_afficher_le_curseur_d_attente != 0 && Screen;
  const TCursor avant = attente ? Screen->Cursor() : crDefault;
  if (attente) Screen->SetCursor(crHourGlass);
  // The picture's file name goes into the drawings and before the user:
  // this system's real path.
  const std::string dossier = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\Bitmap");
  Verif_et_creer_repertoire(dossier.c_str());
  std::string chemin;
  do {
    // 25 letters each: "Z" and "z" are never drawn.
    std::string nom(20, 'a');
    nom[0] = char('A' + Random(25));
    for (std::size_t i = 1; i < nom.size(); ++i) nom[i] = char('a' + Random(25));
    chemin = dossier + "/" + nom + ".bmp";
  } while (file_existe(chemin));
  nom_de_l_image = chemin;
  try {
    Ecrire_par_un_ecrivain_ou_lever(chemin, [&](const std::string& t) { BitMap->SaveToFile(t); });
  } catch (...) {
    // The element keeps its picture in memory, with no file of its own.
    nom_de_l_image.clear();
    Signaler_l_echec("L'image de l'élément n'a pas été gardée");
  }
  if (attente) Screen->SetCursor(avant);
}

TBitmap* Tforme_TBitMap::image_24_bits(std::unique_ptr<TBitmap>& copie) const {
  if (BitMap->PixelFormat() == pf24bit) return BitMap.get();
  copie = std::make_unique<TBitmap>();
  copie->Assign(BitMap.get());
  copie->SetPixelFormat(pf24bit);
  return copie.get();
}

void Tforme_TBitMap::Image_changee(const std::string& ligne) {
  // Cleared first: should the temporary file not be written, the picture
  // names no file rather than one that holds other pixels.
  nom_de_l_image.clear();
  Enregister_un_fichier_temporaire();
  if (!ligne.empty()) Enregistrer_le_traitement(ligne);
}

void Tforme_TBitMap::prendre_l_image(std::unique_ptr<TBitmap> image) {
  BitMap = std::move(image);
  Image_changee();
}
