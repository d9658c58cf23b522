#include "bitmap/exif_dialogue.h"

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "framework/wcontrol.h"   // TListBox

TbitmapExifDialog::TbitmapExifDialog(TWinbase* owner, Tforme_TBitMap* image)
    : Taidedlgwindow(owner, "D_EXIF", 432), image_(image) {
  liste = new TListBox(this, kIdListe, 0, 0);
}

void TbitmapExifDialog::Setupwindow() {
  Taidedlgwindow::Setupwindow();
  Actualiser(image_);
}

namespace {
std::string premiere_majuscule(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
  return s;
}
}  // namespace

std::vector<std::string> Lignes_exif_de_l_image(const Tforme_TBitMap& image) {
  std::vector<std::string> r;
  if (!image.propriete_exif || image.propriete_exif->Count() == 0) {
    r.push_back("Aucune information de type exif!");
  } else {
    r.push_back(image.nom_de_l_image);
    for (std::int32_t i = 0; i < image.propriete_exif->Count(); ++i) r.push_back(image.propriete_exif->Strings(i));
  }
  if (!image.text_du_bouton.empty()) {
    r.push_back("Libélé : " + image.text_du_bouton);
    r.push_back("Typographie : " + image.font_text_du_bouton);
  }
  r.push_back("Nom du fichier : ");
  r.push_back(premiere_majuscule(image.nom_de_l_image));
  r.push_back("Nom du fichier précédant : ");
  r.push_back(premiere_majuscule(image.old_nom_de_l_image));
  return r;
}

void TbitmapExifDialog::Actualiser(Tforme_TBitMap* image) {
  image_ = image;
  if (liste == nullptr || hwindow == nullptr) return;
  liste->ClearList();
  if (image == nullptr) return;
  for (const std::string& l : Lignes_exif_de_l_image(*image)) liste->AddFicelle(l);
}
