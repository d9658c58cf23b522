// The picture of a selected bitmap element written to a file: as JPEG
// (865, through the save dialog or at once with Shift or Control) and as a
// PNG cut out along a selected path (854). Neither records an undo step; a
// write that fails says so with the file's name and changes nothing.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "bitmap/export_images.h"          // Ecrire_le_jpeg_d_une_image
#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "bitmap/png_dot_by_dot.h"         // Assign_Dot_by_dot
#include "foundation/u_two_trans.h"        // Affiche_une_ligne_de_progression
#include "foundation/wutil.h"              // GetTickCount
#include "foundation/wutil_files.h"        // file_existe, file_size, get_exe_path, Is_drive_removable
#include "framework/help_pages.h"          // setcursor_wait, Show_horloge_curseur
#include "framework/message_box.h"         // MessageBox_printf, MessageBox_PC
#include "framework/status_line.h"         // Unit_status
#include "framework/wmain_services.h"      // Invalidate_les_panneaux
#include "model/calque.h"                  // TCalque
#include "model/tforme_dessin.h"           // Tforme_dessin
#include "platform/codecs/pngimage.h"      // TNGBitmap
#include "platform/system/files.h"         // DeleteFileA
#include "platform/system/paths.h"         // to_linux_path
#include "platform/vcl/streams.h"          // TMemoryStream
#include "platform/vcl/graphics.h"         // TBitmap
#include "platform/win/dialogs.h"          // MB_ flags
#include "platform/win/win.h"              // SetCursor, MessageBeep
#include "view/disque_window.h"
#include "view/disque_window_export.h"     // Demande_de_nom_d_export, Remplacement_accepte, Offre_d_ouverture
#include "view/disque_window_photos.h"
#include "view/disque_window_photos_p.h"
#include "view/ecriture_d_un_export.h"   // Ecrire_l_export
#include "view/images_commandes.h"  // image_exacte
#include "view/unit_menu.h"                // Prevoir_la_taille_du_fichier

using namespace photos;

namespace {

constexpr std::uint16_t kAideJpeg = 1175;
constexpr std::uint16_t kAideDetourage = 1139;
constexpr const char* kMaintain = "maintain.jpg";

std::int64_t maintenant() { return std::int64_t(wutil::GetTickCount()); }

// The JPEG file; false after a box naming the file and the cause.
bool ecrire_le_jpeg(TDisque_window& w, TBitmap* image, std::string& nom) {
  try {
    Ecrire_le_jpeg_d_une_image(image, nom, {});
    return true;
  } catch (const std::exception& e) {
    // The writer's message names the file and the cause.
    MessageBox_PC(w.hwindow, e.what(), MB_OK | MB_ICONERROR);
    return false;
  }
}

void apres_l_ecriture(TDisque_window& w, const std::string& nom, std::int64_t debut, TBitmap* image) {
  Unit_status::Set_temp_de_lecture_and_filename(std::int32_t(maintenant() - debut), nom,
                                                std::int32_t(file_size(nom)), 5000, true);
  if (TDisque_window_base::Offrir_l_ouverture())
    Offre_d_ouverture(w, ".jpg", nom, image->Width(), image->Height(), true);
}


}  // namespace

std::string Fichier_de_sauvegarde_rapide() { return Fichier_de_sauvegarde_rapide(get_exe_path()); }

std::string Fichier_de_sauvegarde_rapide(const std::string& dossier_du_programme) {
  // Shown on the status line and offered to the user: this system's real path.
  if (Dossier_inscriptible(dossier_du_programme)) return platform::to_linux_path(dossier_du_programme + kMaintain);
  // A program installed read-only writes its quick save with its data.
  return platform::to_linux_path(std::string(kDossierDeDonnees) + "\\" + kMaintain);
}

TBitmap* Masque_de_detourage(TForme* chemin, const TRect& cadre, std::int32_t W, std::int32_t H) {
  auto masque = std::make_unique<TBitmap>();
  masque->SetPixelFormat(pf24bit);
  masque->SetSize(W, H);
  TFastBitmap2 m;
  m.Copy(masque.get());
  const std::int64_t largeur = cadre.right - cadre.left, hauteur = cadre.bottom - cadre.top;
  for (std::int32_t i = 0; i < W; ++i) {
    const std::int32_t x = cadre.left + std::int32_t((i + 1) * largeur / W);
    for (std::int32_t j = 0; j < H; ++j) {
      const std::int32_t y = cadre.top + std::int32_t((j + 1) * hauteur / H);
      double distance = 0;
      m.SetPixel_in_limite(i, j, chemin->Is_selection(TPoint{x, y}, distance) ? 0xFFFFFF : 0);
    }
    const std::int32_t p = (i + 1) * 100 / W;
    Show_horloge_curseur(p);
    Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
  }
  return masque.release();
}

namespace photos {

void Menu_Popup_save_as_image_jpeg(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(kAideJpeg)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  if (c->count_sel() != 1) return;
  Tforme_TBitMap* b = image_exacte(c->last_selection());
  if (b == nullptr) return;
  TBitmap* image = b->BitMap.get();
  if (tenue(VK_SHIFT) || tenue(VK_CONTROL)) {
    std::string nom = Fichier_de_sauvegarde_rapide();
    Invalidate_les_panneaux();
    w.Trace_log("Exporter", nom);
    const std::int64_t debut = maintenant();
    const HCURSOR avant = setcursor_wait();
    const bool ecrit = ecrire_le_jpeg(w, image, nom);
    SetCursor(avant);
    if (ecrit) apres_l_ecriture(w, nom, debut, image);
    return;
  }
  Prevoir_la_taille_du_fichier(TPEV_JPEG, 0, "");
  static constexpr TFormat_d_export kJpegDeLImage{"jpg", ".jpg", "jpg", "Fichiers JPEG *.jpg", "*.jpg", "Jpeg file"};
  std::string nom;
  if (!Demande_de_nom_d_export(w, kJpegDeLImage, nom)) return;
  Invalidate_les_panneaux();
  w.Update();
  w.Trace_log("Exporter", nom);
  TDisque_window_base::Enregistrer_ce_chemin("jpg", nom);
  if (!Remplacement_accepte(w.hwindow, nom, true, MB_ICONSTOP)) return;
  const HCURSOR avant = setcursor_wait();
  Invalidate_les_panneaux();
  w.Update();
  const std::int64_t debut = maintenant();
  const bool ecrit = ecrire_le_jpeg(w, image, nom);
  SetCursor(avant);
  if (!ecrit) return;
  // A file on a removable drive is not kept as the picture's file.
  if (nom.empty() || !Is_drive_removable(nom[0])) b->nom_de_l_image = nom;
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  apres_l_ecriture(w, nom, debut, image);
}

void Detourage_d_image_bitmap(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(kAideDetourage)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  TForme* premier = c->count_sel() > 0 ? c->first_selection() : nullptr;
  auto* chemin = dynamic_cast<Tforme_dessin*>(premier);
  Tforme_TBitMap* b = c->count_sel() > 1 ? image_exacte(c->last_selection()) : nullptr;
  if (chemin == nullptr || !chemin->listtabpt || b == nullptr) {
    Invalidate_les_panneaux();
    return;
  }
  std::string nom;
  if (!Demande_de_nom_d_export(w, kFormatPngDetoure, nom)) {
    Invalidate_les_panneaux();
    return;
  }
  HCURSOR avant = setcursor_wait();
  w.Update();
  Invalidate_les_panneaux();
  TDisque_window_base::Enregistrer_ce_chemin(".png", nom);
  w.Trace_log("Exporter", nom);
  const std::int32_t W = b->BitMap->Width(), H = b->BitMap->Height();
  std::unique_ptr<TBitmap> masque{Masque_de_detourage(chemin, b->rect, W, H)};
  TNGBitmap png;
  png.SetTransImage(masque.get());
  if (Assign_Dot_by_dot(&png, w.hwindow, b->BitMap.get())) {
    setcursor_wait();
    // Whole or not at all: a failure keeps the previous file and is said
    // with the file and its cause.
    const bool ecrit = Ecrire_l_export(w.hwindow, nom, [&](const std::string& temporaire) { png.SaveToFile(temporaire); });
    SetCursor(avant);
    if (ecrit && TDisque_window_base::Offrir_l_ouverture()) {
      Offre_d_ouverture(w, ".png", nom, W, H, true);
    }
  } else {
    SetCursor(avant);
  }
  Invalidate_les_panneaux();
}

}  // namespace photos
