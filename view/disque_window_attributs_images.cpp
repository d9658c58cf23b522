// The bitmap elements' linked files: shown in the file explorer, cut loose
// so that the document carries the pictures alone, and written back to the
// local disk, beside the drawing, under the names of their former files.
#include <algorithm>  // transform
#include <cctype>     // tolower
#include <optional>
#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "foundation/echec_signale.h"  // Signaler_l_echec, Afficher_un_echec
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_dire_l_echec
#include "foundation/progress_line.h"   // Affiche_une_ligne_de_progression
#include "view/barre_de_la_console.h"  // Barre_de_la_console
#include "foundation/wutil_files.h"     // file_existe, file_size, Verif_et_creer_repertoire
#include "framework/message_box.h"      // MessageBox by string number
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/codecs/gifimage.h"   // TGIFImage
#include "platform/codecs/jpeg.h"       // TJPEGImage
#include "platform/codecs/pngimage.h"   // TNGBitmap
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"      // GetTickCount
#include "platform/system/process.h"    // ShellExecuteA
#include "platform/vcl/graphics.h"      // TBitmap
#include "platform/win/dialogs.h"       // MB_
#include "platform/win/win.h"           // cursors, the status line's DC
#include "foundation/trec_pref.h"            // bool_conserver_les_images_sur_le_disque
#include "framework/status_line.h"      // Unit_status
#include "view/disque_window_base.h"
#include "view/disque_window_ouvrir.h"  // chemin_du_dessin_courant
#include "view/images_commandes.h"     // aide_utilisation, image_exacte (its derived kinds carry no file of their own)
#include "view/disque_window_attributs.h"  // Bilan_des_fichiers_enregistres, Genre_de_l_image

namespace {

constexpr std::uint16_t kAucuneImage = 8920;  // "Aucun fichier image pixelisée dans ce document !"
constexpr const char* kCrLf = "\r\n";

// The preference is a LongBool: on is -1.
void basculer_la_conservation() {
  auto& p = trec_pref.bool_conserver_les_images_sur_le_disque;
  p = p != 0 ? 0 : -1;
}

std::string pluriel(std::int32_t n) { return n > 1 ? "s" : ""; }

// One explorer window per selected bitmap element whose file exists.
void localiser(TDisque_window_base& w, bool nom_requis) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    Tforme_TBitMap* b = image_exacte(c->formindex(k));
    if (b == nullptr || (nom_requis && b->nom_de_l_image.empty()) || !file_existe(b->nom_de_l_image)) continue;
    const std::string parametres = "/select," + b->nom_de_l_image;
    ShellExecuteA(w.hwindow, nullptr, "explorer", parametres.c_str(), nullptr, SW_SHOW);
  }
}

// The picture of the element into the file `nom`, in the format `genre`.
void ecrire_l_image(Tforme_TBitMap& b, Tgenre_d_image genre, const std::string& nom) {
  switch (genre) {
    case Tgenre_d_image::jpeg: {
      TJPEGImage image;
      image.Assign(b.BitMap.get());
      image.SaveToFile(nom);
      break;
    }
    case Tgenre_d_image::bmp: b.BitMap->SaveToFile(nom); break;
    case Tgenre_d_image::gif: {
      TGIFImage image;
      image.Assign(b.BitMap.get());
      image.SaveToFile(nom);
      break;
    }
    case Tgenre_d_image::png: {
      TNGBitmap image;
      image.Assign(b.BitMap.get());
      image.SaveToFile(nom);
      break;
    }
    case Tgenre_d_image::aucun: break;
  }
}

}  // namespace

std::string Fichier_de_l_image_incorporee(const std::string& dossier, const std::string& ancien_nom) {
  const std::size_t barre = ancien_nom.find_last_of("\\/");
  const std::string nom = barre == std::string::npos ? ancien_nom : ancien_nom.substr(barre + 1);
  if (dossier.empty() || nom.empty() || nom == "." || nom == ".." || nom.find(':') != std::string::npos) return "";
  return dossier + nom;
}

// ---- the kind of file and the texts --------------------------------------------------------

Tgenre_d_image Genre_de_l_image(std::string& nom) {
  if (a_l_extension(nom, ".jpg") || a_l_extension(nom, ".jpeg")) return Tgenre_d_image::jpeg;
  // A name that gets this far is kept lower-cased (the file is written
  // under that spelling), but for one already ending with ".bmp" as written.
  if (nom.size() < 4 || nom.compare(nom.size() - 4, 4, ".bmp") != 0)
    std::transform(nom.begin(), nom.end(), nom.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  if (a_l_extension(nom, ".bmp")) return Tgenre_d_image::bmp;
  if (a_l_extension(nom, ".gif")) return Tgenre_d_image::gif;
  if (a_l_extension(nom, ".png")) return Tgenre_d_image::png;
  return Tgenre_d_image::aucun;
}

std::string Texte_des_fichiers_enregistres(std::int32_t n) {
  return " fichier" + pluriel(n) + " enregistr\u00e9" + pluriel(n);
}

std::string Bilan_des_fichiers_enregistres(std::int32_t recouverts, std::int64_t octets) {
  std::string s;
  if (recouverts > 0)
    s += "Avec " + std::to_string(recouverts) + " fichier" + pluriel(recouverts) + " recouvert" +
         (recouverts > 1 ? "s." : ".");
  return s + kCrLf + "Qui se compose de " + Unit_status::textes::grouper_par_points(octets) + "Octets";
}

// ---- the commands ---------------------------------------------------------------------------

void TDisque_window_base::Localiser_ces_images_sur_le_disque() {
  if (aide_utilisation(*this)) return;
  localiser(*this, false);
}

void TDisque_window_base::localiser_l_image_sur_le_disque() { localiser(*this, true); }

void TDisque_window_base::Encapsuler_les_images_pour_les_envoyer_en_piece_jointe() {
  if (aide_utilisation(*this)) return;
  tcol_plan* plan = wmsg.col_dessin;
  if (plan == nullptr) return;
  for (std::int32_t i = 0; i < plan->compte_tout_les_plans(); ++i) {
    TCalque* c = plan->calque(i);
    if (c == nullptr) continue;
    for (std::int32_t j = 0; j < c->count(); ++j) {
      Tforme_TBitMap* b = image_exacte(c->forme(j));
      if (b == nullptr || b->nom_de_l_image.empty()) continue;
      b->old_nom_de_l_image = b->nom_de_l_image;
      b->nom_de_l_image.clear();
    }
  }
  Set_dirty();
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window_base::Afficher_le_nom_du_fichier(const std::string& nom) {
  HWND status = Unit_status::Fenetre();
  if (status == nullptr) return;
  HDC dc = GetDC(status);
  if (dc == nullptr) return;
  TRect r{0, 0, 0, 0};
  GetClientRect(status, &r);
  Rectangle(dc, r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
  SetBkMode(dc, TRANSPARENT);
  HFONT police = CreateFontA(18, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "");
  HGDIOBJ avant = SelectObject(dc, police);
  const std::string texte = "Ecriture:" + nom;
  TextOutA(dc, 5, 2, texte.c_str(), int(texte.size()));
  SelectObject(dc, avant);
  DeleteObject(police);
  ReleaseDC(status, dc);
}

void TDisque_window_base::Incorporer_les_images_sur_le_disque_local() {
  if (aide_utilisation(*this)) return;
  HCURSOR curseur = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const auto debut = GetTickCount();
  Tbilan_incorporation& b = bilan_incorporation;
  b = Tbilan_incorporation{};
  b.noms = std::string("Nom des fichiers : ") + kCrLf;
  bool signale = false;  // one report for the pictures
  // The pictures go beside the drawing, each under the file name of its
  // former file: the former path is the drawing's text, and a drawing never
  // chooses where the program writes.
  const std::size_t fin_du_dossier = chemin_du_dessin_courant.find_last_of("\\/");
  const std::string dossier =
      fin_du_dossier == std::string::npos ? std::string() : chemin_du_dessin_courant.substr(0, fin_du_dossier + 1);

  std::optional<Barre_de_la_console> barre;
  // Both passes walk every layer in order; the first counts, the second writes.
  auto scruter = [&](bool ecrire) {
    tcol_plan* plan = wmsg.col_dessin;
    if (plan == nullptr) return;
    for (std::int32_t i = 0; i < plan->compte_tout_les_plans(); ++i) {
      TCalque* c = plan->calque(i);
      if (c == nullptr) continue;
      for (std::int32_t j = 0; j < c->count(); ++j) {
        Tforme_TBitMap* e = image_exacte(c->forme(j));
        if (e == nullptr) continue;
        const Tgenre_d_image genre = Genre_de_l_image(e->old_nom_de_l_image);
        if (genre == Tgenre_d_image::aucun || e->old_nom_de_l_image.empty()) continue;
        if (!ecrire) {
          ++b.a_ecrire;
          continue;
        }
        const std::string nom = Fichier_de_l_image_incorporee(dossier, e->old_nom_de_l_image);
        if (nom.empty()) continue;
        try {
          const bool existait = file_existe(nom);
          const std::string echec =
              Ecrire_par_un_ecrivain_ou_dire_l_echec(nom, [&](const std::string& t) { ecrire_l_image(*e, genre, t); });
          if (!echec.empty()) {
            // Said once; the previous file stays whole and is not counted.
            if (!signale) Afficher_un_echec(echec);
            signale = true;
            continue;
          }
          if (existait) ++b.recouverts;
          ++b.ecrits;
          b.octets += file_size(nom);
          Affiche_une_ligne_de_progression(b.ecrits * 100 / std::max(1, b.a_ecrire), false, 0, b.ecrits,
                                           b.a_ecrire);
          if (barre) barre->avancer(b.ecrits);
          Afficher_le_nom_du_fichier(nom);
          b.noms += nom + kCrLf;
        } catch (...) {
          // A picture that cannot be written is skipped; the others go on.
          if (!signale) Signaler_l_echec("Écriture de l'image « " + nom + " »");
          signale = true;
        }
      }
    }
  };

  try {
    if (dossier.empty()) {
      MessageBox_PC(hwindow, "Enregistrez d'abord le dessin : les images sont écrites dans son dossier.",
                    MB_OK | MB_ICONEXCLAMATION);
      SetCursor(curseur);
      basculer_la_conservation();
      return;
    }
    scruter(false);
    // The console's bar goes along the writing pass, and goes before the report.
    barre.emplace(b.a_ecrire);
    scruter(true);
    barre.reset();
    if (b.ecrits == 0) {
      MessageBox(hwindow, kAucuneImage, MB_ICONEXCLAMATION);
      char texte[256] = {0};
      LoadString(kAucuneImage, texte, sizeof texte);
      Unit_status::Show_a_message_court(texte, kStatusNoir, 0);
    } else {
      Unit_status::Show_a_message_and_a_time(Texte_des_fichiers_enregistres(b.ecrits).c_str(),
                                             std::int32_t(GetTickCount() - debut), 3200, false);
      b.noms += Bilan_des_fichiers_enregistres(b.recouverts, b.octets);
      MessageBox_PC(hwindow, b.noms.c_str(), MB_OK);
    }
  } catch (...) {
    SetCursor(curseur);
    basculer_la_conservation();
    throw;
  }
  SetCursor(curseur);
  basculer_la_conservation();
}
