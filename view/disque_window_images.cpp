// Picture files placed in the drawing as bitmap shapes: the loader of the
// extension, the width the JPEG opening options give, the row layout of
// dropped pictures, the EXIF lines and orientation of JPEG files.

#include <algorithm>  // max, transform
#include <cctype>     // tolower
#include <climits>  // INT32_MAX
#include <memory>
#include <string>
#include <vector>

#include "bitmap/exif.h"                // TExif
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // pas_round
#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "bitmap/readtiff.h"            // LoadTiffFromFile
#include "bitmap/targa.h"               // Lire_le_fichier_tga
#include "foundation/u_two_trans.h"         // TStringList_Unique
#include "foundation/unit_initialisation.h"  // rec_ouvrir_des_jpeg
#include "foundation/wutil_exec.h"   // ExecuteWait_pchar
#include "foundation/unity.h"        // avec_des_points
#include "foundation/wutil.h"        // maintenant_ms
#include "foundation/wutil_files.h"  // Tnom_de_fichier_temporaire, Copier_ou_dire_pourquoi, taille_du_fichier
#include "foundation/trace_log.h"  // Trace_log
#include "framework/associations.h"  // Memoriser_dans_Regedit
#include "framework/fenetres_du_shell.h"  // Ajouter_un_raccourcis
#include "framework/wmain_services.h"    // Invalidate_les_panneaux
#include "foundation/u_file_select.h"     // Affiche_le_dialogue_de_lecture
#include "framework/message_box.h"      // MessageBox_printf
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/codecs/gifimage.h"   // TGIFImage
#include "platform/codecs/jpeg.h"       // TJPEGImage
#include "platform/codecs/pngimage.h"   // TNGBitmap
#include "platform/system/files.h"      // CreateDirectoryA
#include "platform/system/paths.h"      // to_linux_path
#include "platform/vcl/graphics.h"      // TBitmap
#include "platform/win/dialogs.h"       // MB_ flags
#include "foundation/table_des_chaines.h"    // Texte_de_la_chaine
#include "framework/status_line.h"      // Unit_status
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"  // T_ajouter_ce_fichier_aux_xfiles
#include "view/panneaux_state.h"       // invalider_les_panneaux_du_survol
#include "bitmap/u_orientation.h"  // Faire_une_rotation_*

namespace {

constexpr std::uint16_t kInsererUneImage = 1489;      // "Insérer une image"
constexpr std::uint16_t kInsererUneImageJpeg = 1490;  // "Insérer une image Jpeg"
constexpr std::uint16_t kInsererUneImageGif = 1491;   // "Insérer une image Gif"
constexpr std::uint16_t kOuvertureEchouee = 8332;     // "L'ouverture du fichier "%s" a échoué."
constexpr std::uint16_t kPasFaite = 8363;             // "Cette opération ne s'est pas faite."

// Tenths of a millimetre in twips.
std::int32_t dixiemes_de_mm_en_twips(std::int64_t d) { return std::int32_t(pas_round(double(d) * 1440.0 / 254.0)); }

void montrer_la_taille(std::int64_t taille) {
  Unit_status::Show_the_File_size(std::int32_t(std::min<std::int64_t>(taille, INT32_MAX)), false, 3200);
}

// The EXIF lines of a JPEG file in the shape, and the turn its orientation
// line asks for (the box swapped for a quarter turn).
void Appliquer_l_exif(Tforme_TBitMap& f, const std::string& chemin) {
  TExif exif;
  if (!exif.ReadJPEGFromFile(chemin)) return;
  std::vector<std::string> lignes;
  exif.ListeToString(lignes);
  if (lignes.empty()) return;
  if (!f.propriete_exif) f.propriete_exif = std::make_unique<TStringList_Unique>();
  for (const std::string& l : lignes) f.propriete_exif->Add(l);
  for (std::string l : lignes) {
    if (l.find("Orientation") == std::string::npos) continue;
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const bool gauche = l.find("left") != std::string::npos;
    const bool droite = !gauche && l.find("right") != std::string::npos;
    if (gauche || droite) {
      if (gauche) Faire_une_rotation_a_gauche(f.BitMap.get());
      else Faire_une_rotation_a_droite(f.BitMap.get());
      const std::int32_t w = f.rect.right - f.rect.left, h = f.rect.bottom - f.rect.top;
      f.rect.right = f.rect.left + h;
      f.rect.bottom = f.rect.top + w;
    } else if (l.find("180") != std::string::npos) {
      Faire_une_rotation_a_180_degree(f.BitMap.get());
    }
  }
}

}  // namespace

TForme* TDisque_window_base::Lecture_d_un_fichier_image_open_image_file(const std::string& chemin, bool rangee,
                                                                         T_ajouter_ce_fichier_aux_xfiles ajouter) {
  const std::int64_t debut = maintenant_ms();
  const std::int64_t taille = taille_du_fichier(chemin);
  TCalque* calque = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque_actif() : nullptr;
  if (taille < 0 || calque == nullptr) return nullptr;
  const std::string e = extension_minuscule(chemin);
  if (e == ".plt" || e == ".hpgl" || e == ".hgl") {
    Lecture_d_un_fichier_hpgl(chemin);
    return nullptr;
  }
  if (e == ".webp") {
    Lecture_d_un_fichier_webp(chemin);
    return nullptr;
  }
  auto image = std::make_unique<TBitmap>();
  std::uint16_t libelle = 0;
  const bool jpeg = e == ".jpg" || e == ".jpeg";
  // A picture whose header claims more than it may have is refused with
  // the size it claims, whatever its format: after the format's own
  // message where it has one, else after the file's name.
  auto refuser_la_taille = [&](const std::string& raison, const std::string& message = {}) {
    if (raison.find(" pixels claimed") == std::string::npos) return false;
    const std::string tete = message.empty() ? "Image refusée : " + chemin : message;
    MessageBox_PC(hwindow, (tete + "\n" + raison).c_str(), MB_OK | MB_ICONERROR);
    return true;
  };
  auto texte_de = [&](std::uint16_t id) {
    std::string t = Texte_de_la_chaine(id);
    const std::size_t s = t.find("%s");
    if (s != std::string::npos) t.replace(s, 2, chemin);
    return t;
  };
  try {
    if (jpeg) {
      TJPEGImage j;
      j.LoadFromFile(chemin);
      image->Assign(&j);
      libelle = kInsererUneImageJpeg;
    } else if (e == ".bmp") {
      try {
        image->LoadFromFile(chemin);
        libelle = kInsererUneImage;
      } catch (const std::exception& x) {
        if (!refuser_la_taille(x.what(), texte_de(kOuvertureEchouee)))
          MessageBox_printf(hwindow, kOuvertureEchouee, MB_OK | MB_ICONERROR, chemin.c_str());
      }
    } else if (e == ".tga") {
      montrer_la_taille(taille);
      // A file the reader refuses is not placed as its 1 x 1 stand-in.
      std::string raison;
      if (Lire_le_fichier_tga(chemin, image.get(), raison)) libelle = kInsererUneImage;
      else refuser_la_taille(raison);
    } else if (e == ".gif") {
      // The platform's GIF pictures: they read GIF89a files, whose blocks
      // before the image the picture registry's reader refuses.
      montrer_la_taille(taille);
      TGIFImage g;
      g.LoadFromFile(chemin);
      image->Assign(&g);
      libelle = kInsererUneImageGif;
    } else if (e == ".png") {
      TNGBitmap p;
      p.LoadFromFile(chemin);
      if (p.une_erreur_est_soulever) {
        if (!refuser_la_taille(p.ErrorMessage(), texte_de(kPasFaite)))
          MessageBox_printf(hwindow, kPasFaite, MB_OK | MB_ICONERROR, chemin.c_str());
      } else {
        image->Assign(&p);
        libelle = kInsererUneImage;
      }
    } else if (e == ".tif" || e == ".tiff") {
      bool echec = false;
      LoadTiffFromFile(hwindow, chemin, image.get(), echec);
      if (!echec) libelle = kInsererUneImage;
    }
  } catch (const std::exception& x) {
    // A picture its loader cannot read is passed over, said on the status
    // line; one too large for its file is told in a box.
    if (!refuser_la_taille(x.what())) Signaler_l_echec("Lecture de l'image « " + chemin + " »");
    libelle = 0;
  }
  if (libelle == 0 || image->Width() <= 0 || image->Height() <= 0) return nullptr;

  const std::int32_t bw = image->Width(), bh = image->Height();
  const std::int32_t largeur =
      std::max(1, dixiemes_de_mm_en_twips(200LL * rec_ouvrir_des_jpeg.en_centimetre +
                                          50LL * rec_ouvrir_des_jpeg.en_millimetre));
  const std::int32_t hauteur = std::int32_t(pas_round(double(bh) * largeur / bw));
  auto* f = new Tforme_TBitMap(0, 0, largeur, hauteur, image.release(), 0, "", 12, "arial", 0, chemin);
  f->old_nom_de_l_image = chemin;
  if (jpeg) Appliquer_l_exif(*f, chemin);
  const std::int32_t w = f->rect.right - f->rect.left;
  if (!rangee) {
    f->deplace(1000, 1000);
  } else {
    if (position_des_image_drag_and_drop.x + w > largeur_page()) {
      position_des_image_drag_and_drop.x = 0;
      position_des_image_drag_and_drop.y =
          bas_de_la_rangee + dixiemes_de_mm_en_twips(10LL * rec_ouvrir_des_jpeg.hauteur_des_goulottes_verticales);
      bas_de_la_rangee = 0;
    }
    f->deplace(position_des_image_drag_and_drop.x, position_des_image_drag_and_drop.y);
    position_des_image_drag_and_drop.x +=
        jpeg ? w + dixiemes_de_mm_en_twips(10LL * rec_ouvrir_des_jpeg.largeur_des_goulottes_horizontales)
             : w * 12 / 10;
    bas_de_la_rangee = std::max(bas_de_la_rangee, std::int32_t(f->rect.bottom));
  }
  std::string nom = chemin.substr(chemin.find_last_of("\\/") == std::string::npos ? 0 : chemin.find_last_of("\\/") + 1);
  if (jpeg && nom.size() > 31) nom.resize(31);
  if (nom.size() < 32) f->set_name(nom);
  calque->metalist::insert(f);
  calque->Ajoute_index_dernier();
  Redraw(-1);
  try {
    wmsg.col_dessin->Annul_Action_avec_une_chaine_et_a_time(
        Texte_de_la_chaine(libelle) + " - " + std::to_string(bw) + "x" + std::to_string(bh), maintenant_ms() - debut,
        TK_Afficher_le_temps);
  } catch (...) {
    Signaler_l_echec("Le pas d'annulation de l'insertion n'a pas été gardé");
  }
  Unit_status::Show_the_File_size_and_resolution(std::int32_t(std::min<std::int64_t>(taille, INT32_MAX)), bw, bh, 3200);
  Unit_status::Show_a_message(("Nom du fichier inséré = " + f->old_nom_de_l_image + " " + avec_des_points(bw) +
                               " x " + " " + avec_des_points(bh))
                                  .c_str(),
                              3200, 0, 0);
  Selection_changer(true, T_afficher, T_Set_dirty);
  if (ajouter == TAjouter_ce_fichier_aux_xfiles) Memoriser_dans_Regedit(chemin);
  Afficher_le_temps(maintenant_ms() - debut, "Image");
  // The size and name notices clear themselves a while after the picture.
  if (hwindow != nullptr) SetTimer(hwindow, kTimerDisque7, 3333, nullptr);
  return f;
}

void TDisque_window_base::Lecture_d_un_fichier_webp(const std::string& chemin) {
  // Erased however the reading ends: the picture is then held in memory.
  const Tnom_de_fichier_temporaire temporaire(".png");
  const std::string& png = temporaire.chemin();
  // The decoder writes the whole picture (its "-alpha" option would write
  // the transparency plane alone).
  const std::string decodeur = get_start_repertoire() + "bin\\dwebp.exe";
  if (!png.empty()) ExecuteWait_pchar(decodeur.c_str(), {"-o", png, "--", chemin}, 0);
  if (png.empty() || taille_du_fichier(png) <= 0) {
    // The decoder wrote nothing (the temporary name is made as an empty file): an animation, a damaged file or no decoder.
    // Both named as this system spells them: the user looks for them there.
    MessageBox_PC(hwindow, ("Le fichier " + platform::to_linux_path(chemin) + " n'a pas pu être lu : le décodeur WebP (" +
                            platform::to_linux_path(decodeur) +
                            ") n'en a tiré aucune image (animation, fichier abîmé ou décodeur absent).")
                               .c_str(),
                  MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Lecture_d_un_fichier_image_open_image_file(png, false, Tsans_ajouter_aux_xfile);
  const std::string archive = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\WebP");
  CreateDirectoryA(archive.c_str(), nullptr);
  const std::size_t s = chemin.find_last_of("\\/");
  // The archive copy is a convenience: its failure is said, the picture read stays.
  Copier_ou_dire_pourquoi(chemin, archive + "/" + (s == std::string::npos ? chemin : chemin.substr(s + 1)));
  Trace_log("Importer", chemin);
  Memoriser_dans_Regedit(chemin);
}

std::vector<std::string> TDisque_window_base::Chemins_de_la_selection(const char* tampon, std::size_t taille) {
  std::vector<std::string> morceaux;
  std::size_t i = 0;
  while (i < taille && tampon[i] != 0) {
    std::size_t n = 0;
    while (i + n < taille && tampon[i + n] != 0) ++n;
    morceaux.emplace_back(tampon + i, n);
    i += n + 1;
  }
  if (morceaux.size() <= 1) return morceaux;
  std::vector<std::string> chemins;
  for (std::size_t k = 1; k < morceaux.size(); ++k) chemins.push_back(morceaux[0] + "\\" + morceaux[k]);
  return chemins;
}

void TDisque_window_base::Menu_ouvrir_une_image() {
  constexpr std::int32_t kTailleDuTampon = 8183;
  constexpr std::int32_t kCommande = 118;
  constexpr std::int32_t kLibelle = 1882;  // "Insérer une image"
  static constexpr char kFiltre[] =
      "Tous les fichiers *.*\0*.*\0Fichiers image Bmp   *.bmp\0*.bmp\0Fichiers image Gif   *.gif\0*.gif\0"
      "Fichiers icône Ico   *.ico\0*.ico\0Fichiers image Jpeg  *.jpg\0*.jpg\0Fichiers image Png   *.png\0*.png\0"
      "Fichiers image Targa *.tga\0*.tga\0Fichiers image WebP  *.webp\0*.webp\0";
  std::vector<char> tampon(kTailleDuTampon + 2, 0);
  std::int32_t index = 1;
  const std::string dossier = Lecture_du_chemin("jpg");
  if (!Affiche_le_dialogue_de_lecture(hwindow, tampon.data(), dossier.c_str(), kFiltre, "", true, kTailleDuTampon,
                                      "Ouvrir une image...", index))
    return;
  const std::int64_t debut = maintenant_ms();
  const std::vector<std::string> chemins = Chemins_de_la_selection(tampon.data(), tampon.size());
  TDisque_window& w = *static_cast<TDisque_window*>(this);
  for (const std::string& chemin : chemins) {
    if (taille_du_fichier(chemin) < 0) continue;
    const std::string e = extension_minuscule(chemin);
    auto est = [&](const char* x) { return e == x; };
    if (est(".webp")) {
      Lecture_d_un_fichier_webp(chemin);
    } else if (est(".ato") || est(".bto")) {
      Trace_log("Importer", chemin);
      Memoriser_dans_Regedit(chemin);
      try {
        Lecture_du_fichier(w, chemin, TAjouter_ce_fichier_aux_xfiles, true);
      } catch (...) {
        Signaler_l_echec("La lecture de " + chemin + " a échoué");
      }
    } else if (est(".jpg") || est(".jpeg") || est(".gif") || est(".png") || est(".tga") ||
               est(".bmp")) {
      Trace_log("Importer", chemin);
      Memoriser_dans_Regedit(chemin);
      if (e == ".jpg") Enregistrer_ce_chemin("jpg", chemin);
      Lecture_d_un_fichier_image_open_image_file(chemin, false, TAjouter_ce_fichier_aux_xfiles);
      Ajouter_un_raccourcis(kCommande, kLibelle);
    }
    // The element list and the perimeter panel follow each picture placed.
    if (invalider_les_panneaux_du_survol) invalider_les_panneaux_du_survol(false);
  }
  Invalidate_les_panneaux();
  Afficher_le_temps(maintenant_ms() - debut, chemins.size() > 1 ? "images" : "image");
}
