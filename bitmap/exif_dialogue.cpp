#include "bitmap/exif_dialogue.h"

#include <algorithm>  // transform
#include <cctype>     // tolower
#include <typeinfo>
#include <utility>  // move

#include "bitmap/forme_bitmap.h"                // Tforme_TBitMap
#include "foundation/wutil_clipboard.h"         // Copier_dans_le_presse_papier
#include "foundation/wutil_files.h"             // file_existe
#include "framework/associations.h"             // Ouvrir_avec_de_multiple_programme
#include "framework/wbase.h"                    // WMP_SELECTION_CHANGER
#include "framework/wcontrol.h"                 // TListBox
#include "framework/wmain_services.h"           // MainWindow_selection_changer
#include "model/calque.h"                       // TCalque
#include "model/col_plan.h"                     // tcol_plan
#include "model/document_de_la_fenetre.h"       // Disque_window_dessin
#include "platform/vcl/graphics.h"              // TBitmap
#include "platform/win/dialogs.h"               // GetDlgItem
#include "platform/win/win.h"                   // PostMessageA, EnableWindow

TbitmapExifDialog::TbitmapExifDialog(TWinbase* owner, Tforme_TBitMap* image, std::function<tcol_plan*()> document)
    : Taidedlgwindow_mini(owner, "D_EXIF", 432), image_(image), document_(std::move(document)) {
  liste = new TListBox(this, kIdListe, 0, 0);
}

tcol_plan* TbitmapExifDialog::dessin() const { return document_ ? document_() : Disque_window_dessin(); }

void TbitmapExifDialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  Actualiser(image_);
}

std::string TbitmapExifDialog::fichier_a_ouvrir() const {
  if (image_ == nullptr) return {};
  if (!image_->nom_de_l_image.empty() && file_existe(image_->nom_de_l_image)) return image_->nom_de_l_image;
  if (!image_->old_nom_de_l_image.empty() && file_existe(image_->old_nom_de_l_image))
    return image_->old_nom_de_l_image;
  return {};
}

void TbitmapExifDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  switch (std::int32_t(LOWORD(msg.WParam))) {
    case kCopier:
      if (image_ != nullptr) Copier_dans_le_presse_papier(hwindow, Texte_des_lignes_exif(Lignes_exif_de_l_image(*image_)).c_str());
      break;
    case kSupprimer: {
      if (image_ == nullptr) break;
      if (image_->propriete_exif) image_->propriete_exif->Clear();
      image_->Enregister_un_fichier_temporaire();
      Actualiser(image_);
      if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WMP_SELECTION_CHANGER, 0, 0);
      if (tcol_plan* plan = dessin()) plan->Annul_Action(2013, TK_Afficher_le_temps);
      break;
    }
    case kSupprimerTout:
      if (tcol_plan* plan = dessin()) Supprimer_les_exifs_du_document(*plan);
      Actualiser(image_);
      MainWindow_selection_changer();
      break;
    case kOuvrir: {
      const std::string fichier = fichier_a_ouvrir();
      if (fichier.empty()) break;
      std::string extension;
      const std::string::size_type point = fichier.find_last_of('.');
      if (point != std::string::npos && fichier.find_first_of("\\/", point) == std::string::npos)
        extension = fichier.substr(point);
      std::transform(extension.begin(), extension.end(), extension.begin(),
                     [](unsigned char c) { return char(std::tolower(c)); });
      const TBitmap* b = image_->BitMap.get();
      Ouvrir_avec_de_multiple_programme(hwindow, extension, fichier, b != nullptr ? b->Width() : -1,
                                        b != nullptr ? b->Height() : -1);
      break;
    }
    default: break;
  }
}

std::string Texte_des_lignes_exif(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\r\n";
  return t;
}

std::int32_t Supprimer_les_exifs_du_document(tcol_plan& plan) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i) {
    TCalque* calque = plan.calque(i);
    if (calque == nullptr) continue;
    for (std::int32_t k = 0; k < calque->count(); ++k) {
      TForme* f = calque->forme(k);
      if (f == nullptr || typeid(*f) != typeid(Tforme_TBitMap)) continue;
      auto* b = static_cast<Tforme_TBitMap*>(f);
      if (!b->propriete_exif || b->propriete_exif->Count() == 0) continue;
      b->propriete_exif->Clear();
      b->Enregister_un_fichier_temporaire();
      ++n;
    }
  }
  return n;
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
  EnableWindow(GetDlgItem(hwindow, kOuvrir), fichier_a_ouvrir().empty() ? FALSE : TRUE);
  if (image == nullptr) return;
  for (const std::string& l : Lignes_exif_de_l_image(*image)) liste->AddFicelle(l);
}
