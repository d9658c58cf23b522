// "Transformer en pixel" as a command: the dialogs, the rendering and the
// delivery of the picture into the drawing, the clipboard or a file.
#include <cstring> // strncpy
#include <memory>
#include <string>

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "foundation/pascal_math.h"  // rnd: the design's round, halves to even
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trace_log.h"        // Trace_log
#include "foundation/u_file_select.h"    // Affiche_le_dialogue_d_enregistrement
#include "foundation/unity.h"            // avec_des_points
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier_cette_image
#include "foundation/wutil_files.h"      // verifier_ext, file_size
#include "bitmap/augmenter_les_bords.h"    // Tdial_augmentation_des_bord
#include "framework/associations.h"      // Ouvrir_avec_de_multiple_programme
#include "framework/occupation.h"        // occuper, libre
#include "framework/status_line.h"       // Unit_status
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"     // Rec_Taille_doc_partage
#include "model/document_export_services.h"   // Nom_du_document
#include "model/trectangle.h"
#include "platform/gdi/gdi.h"            // GetDeviceCaps
#include "platform/system/clock.h"       // GetTickCount
#include "platform/vcl/graphics.h"       // TBitmap
#include "platform/win/win.h"            // GetKeyState, MessageBeep, MessageBoxA
#include "view/disque_window.h"
#include "view/my_frame_bitmap.h"
#include "view/unit_menu.h"              // Prevoir_la_taille_du_fichier

namespace {

constexpr std::int32_t kTransformerEnPixel = 1542;  // "Transformer en pixel"
constexpr std::int32_t kPasFaite = 8363;            // "Cette opération ne s'est pas faite."

// The busy indicator for the life of the command.
struct Occupe {
  Occupe() { occuper(kOccupeLecture); }
  ~Occupe() { libre(); }
  Occupe(const Occupe&) = delete;
  Occupe& operator=(const Occupe&) = delete;
};

std::int32_t dpi_de(HWND h) {
  HDC dc = GetDC(h);
  const int d = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
  if (dc != nullptr) ReleaseDC(h, dc);
  return d > 0 ? d : 96;
}

TyPeVoir_ce_fichier genre_de(TFormat_pixelise f) {
  switch (f) {
    case TFormat_pixelise::gif: return TPEV_GIF;
    case TFormat_pixelise::png: return TPEV_PNG;
    case TFormat_pixelise::webp: return TPEV_Webp;
    case TFormat_pixelise::targa: return TPEV_Tga;
    case TFormat_pixelise::jpeg: return TPEV_JPEG;
    default: return TPEV_BMP;
  }
}

std::string nom_du_dessin_sans_dossier() {
  const std::string::size_type p = Nom_du_document.find_last_of("\\/");
  return p == std::string::npos ? Nom_du_document : Nom_du_document.substr(p + 1);
}

// 8363 and the path: nothing was written.
void echec_d_ecriture(HWND fenetre, const std::string& nom, const std::string& cause = {}) {
  const std::string t = Texte_de_la_chaine(kPasFaite) + "\n" + nom + (cause.empty() ? "" : "\n" + cause);
  MessageBoxA(fenetre, t.c_str(), nullptr, MB_OK | MB_ICONERROR);
}

// Writes and reports one file; the size report and the open offer follow a
// written file only.
void ecrire_et_annoncer(TDisque_window_base& w, TBitmap* image, TFormat_pixelise format, const std::string& nom) {
  if (std::string cause; !Ecrire_l_image_pixelisee(image, format, nom, &cause)) {
    echec_d_ecriture(w.hwindow, nom, cause);
    return;
  }
  const TSortie_pixelisee& s = Sortie_de(format);
  Prevoir_la_taille_du_fichier(genre_de(format), file_size(nom), "");
  const bool webp = format == TFormat_pixelise::webp;
  std::int32_t largeur = image->Width(), hauteur = image->Height();
  if (webp) {
    Prevoir_la_taille_du_fichier(genre_de(format), file_size(nom), "");
  } else {
    // The border dialog may enlarge the file just written: its size is
    // reported again and its picture read back for the open offer.
    Tdial_augmentation_des_bord bords(&w, nom);
    bords.Execdialog(w.hwindow);
    Prevoir_la_taille_du_fichier(genre_de(format), file_size(nom), "");
    TBitmap relue;
    if (Lire_une_image_par_son_extension(nom, relue)) largeur = relue.Width(), hauteur = relue.Height();
  }
  Ouvrir_avec_de_multiple_programme(w.hwindow, s.extension, nom, webp ? -1 : largeur, webp ? -1 : hauteur);
}

// The export of the use dialog: the first format checked in the order GIF,
// PNG, WebP, Targa, JPEG, BMP, through its own save dialog.
void exporter_par_le_dialogue(TDisque_window_base& w, TBitmap* image) {
  const Trec_transformer& r = rec_transformer;
  TFormat_pixelise f = r.gif ? TFormat_pixelise::gif
                       : r.png ? TFormat_pixelise::png
                       : r.webp ? TFormat_pixelise::webp
                       : r.targa ? TFormat_pixelise::targa
                       : r.jpeg ? TFormat_pixelise::jpeg
                       : r.bmp ? TFormat_pixelise::bmp
                               : TFormat_pixelise::aucun;
  if (f == TFormat_pixelise::aucun) return;
  const TSortie_pixelisee& s = Sortie_de(f);
  std::string propose = nom_du_dessin_sans_dossier();
  verifier_ext(propose, s.extension);
  char tampon[kTailleNomEnregistrement] = {};
  propose.copy(tampon, sizeof tampon - 1);
  const std::string filtre = std::string(s.filtre) + '\0' + "*" + s.extension + '\0' + "Tous les fichiers *.*" +
                             '\0' + "*.*" + '\0' + '\0';
  const std::string dossier = TDisque_window_base::Lecture_du_chemin(s.cle);
  const std::string titre = std::string("Enregistrer en ") + (s.extension + 1);
  if (!Affiche_le_dialogue_d_enregistrement(w.hwindow, tampon, dossier.c_str(), filtre.c_str(), s.extension + 1,
                                            titre.c_str()))
    return;
  std::string nom = tampon;
  verifier_ext(nom, s.extension);
  TDisque_window_base::Enregistrer_ce_chemin(s.cle, nom);
  Trace_log("Pixelisée", nom);
  ecrire_et_annoncer(w, image, f, nom);
}

// "Exporter sur le disque": the writer is chosen by the name typed.
void exporter_sur_le_disque(TDisque_window_base& w, TBitmap* image) {
  std::string propose = nom_du_dessin_sans_dossier();
  verifier_ext(propose, ".jpg");
  char tampon[kTailleNomEnregistrement] = {};
  propose.copy(tampon, sizeof tampon - 1);
  const std::string filtre = std::string("Tous les fichiers *.*") + '\0' + "*.*" + '\0' + "Fichiers JPEG *.jpg" +
                             '\0' + "*.jpg" + '\0' + "Fichier image Bmp   *.bmp" + '\0' + "*.bmp" + '\0' +
                             "Fichier image Gif   *.gif" + '\0' + "*.gif" + '\0' + "Fichier image Targa *.tga" +
                             '\0' + "*.tga" + '\0' + "Fichier image Png   *.png" + '\0' + "*.png" + '\0' + '\0';
  const std::string dossier = TDisque_window_base::Lecture_du_chemin("jpg");
  if (!Affiche_le_dialogue_d_enregistrement(w.hwindow, tampon, dossier.c_str(), filtre.c_str(), "jpg", nullptr))
    return;
  const std::string nom = tampon;
  Trace_log("Pixelisée", nom);
  const TFormat_pixelise f = Format_du_nom_de_fichier(nom);
  if (f == TFormat_pixelise::aucun) return;
  TDisque_window_base::Enregistrer_ce_chemin("jpg", nom);
  ecrire_et_annoncer(w, image, f, nom);
}

}  // namespace

bool Frame_Bitmap(bool rapide, TDisque_window_base& fenetre, tcol_plan* plan, HWND vue, double zoom,
                  std::int32_t& temps) {
  Occupe occupe;
  if (plan == nullptr) return false;
  TCalque* calque = plan->Get_calque_actif();
  if (calque == nullptr) return false;
  if (calque->count_sel() == 0) {
    // Nothing to convert: a frame without element has no size.
    MessageBeep(0);
    return false;
  }
  if (rapide) {
    // The quick conversion is the exact one, into the document, whatever
    // method the dialog was last left with.
    rec_vector_in_frame.sur_la_planche = true, rec_vector_in_frame.sur_le_disque = false;
    rec_vector_in_frame.point_par_point = true;
    rec_vector_in_frame.proximite_simple = rec_vector_in_frame.proximite_ajustee = false;
  }
  {
    TVector_in_frame_Dialog d(&fenetre, zoom, calque, rapide);
    if (d.Execdialog(fenetre.hwindow) != IDOK) return false;
  }
  const Trec_vector_in_frame& r = rec_vector_in_frame;
  const std::int64_t debut = std::int64_t(GetTickCount());
  double taux = r.taux / 100.0;
  plan->cherche_le_cadre();
  const TRect cadre = plan->rect_select->rect;

  auto image = std::make_unique<TBitmap>();
  if (r.point_par_point) {
    bool deja_averti = true;  // the reduced-zoom message is not shown here
    TPoint pixels{0, 0};
    HBITMAP h = plan->get_bitmap_image(vue, taux, Rec_Taille_doc_partage.couleur, true, pixels, deja_averti, false);
    if (h == nullptr) {
      echec_d_ecriture(fenetre.hwindow, "");
      return false;
    }
    image->SetHandle(h);
  } else {
    // The halo picture covers the selection frame at the chosen rate, like
    // the exact rendering.
    const double f = Twips_par_pixel(taux, dpi_de(vue));
    const std::int32_t w = rnd((cadre.right - cadre.left) / f) + 1;
    const std::int32_t h = rnd((cadre.bottom - cadre.top) / f) + 1;
    image->SetSize(w, h);
    image->SetPixelFormat(pf24bit);
    fill_bitmap_with_this_color(calque->last_selection(), image.get());
    const bool simple = r.proximite_simple;
    const double portee = r.portee * 1440.0 / 254.0;  // tenths of a millimetre to twips
    for (std::int32_t k = calque->count_sel() - 1; k >= 0; --k) {
      TForme* forme = calque->formindex(k);
      if (forme == nullptr || Sommets_du_halo(forme).empty()) continue;
      forme->deplace(-cadre.left, -cadre.top);
      if (simple)
        do_un_parcours_avec_max_distance(forme, image.get(), f);
      else
        do_un_parcours_selon_ce_tableau(forme, image.get(), f, portee, r.interaction);
      forme->deplace(cadre.left, cadre.top);
    }
  }
  auto copie = new TBitmap;
  copie->Assign(image.get());
  copie->SetPixelFormat(pf24bit);
  plan->cherche_le_cadre();
  const TRect ou = plan->rect_select->rect;
  std::unique_ptr<Tforme_TBitMap> forme(
      new Tforme_TBitMap(ou.left, ou.top, ou.right, ou.bottom, copie, 0, "", 10, "Arial", 0, ""));
  temps = std::int32_t(std::int64_t(GetTickCount()) - debut);
  const std::int32_t W = forme->BitMap->Width(), H = forme->BitMap->Height();
  if (r.point_par_point) Unit_status::Set_zoom_factor(taux * 100, 3200, TPoint{W, H});

  try {
    if (r.sur_la_planche || rapide) {
      std::strncpy(forme->name, "Initiate", sizeof forme->name - 1);
      calque = plan->Get_calque_actif();
      if (calque == nullptr) return false;
      if (r.sortie) {
        TTransformer_Dialog d(&fenetre, W, H);
        if (d.Execdialog(fenetre.hwindow) != IDOK) return false;
      } else {
        rec_transformer.ajouter = false, rec_transformer.remplacer = true;
        rec_transformer.presse_papier = false, rec_transformer.exporter = false;
      }
      const Trec_transformer& t = rec_transformer;
      if (t.ajouter || t.remplacer) {
        fenetre.Redraw(-1);
        Tforme_TBitMap* f = forme.release();
        calque->insert(f);
        f->Enregister_un_fichier_temporaire();
        const std::string m = "Une image pixelisée vient d'être insérée ! Résolution " + avec_des_points(W) + " x " +
                              avec_des_points(H) + " Pixels";
        Unit_status::Show_a_message(m.c_str(), 5000, kStatusRouge, 0);
        plan->Annul_Action_avec_une_chaine_et_un_temps(kTransformerEnPixel, temps, TK_Afficher_le_temps);
        if (t.remplacer) calque->free_col_select();
        calque->vide_selection();
        calque->select_dernier();
      } else if (t.presse_papier) {
        Copier_dans_le_presse_papier_cette_image(fenetre.hwindow, forme->BitMap->ReleaseHandle());
      } else if (t.exporter) {
        exporter_par_le_dialogue(fenetre, forme->BitMap.get());
      }
    } else if (r.presse_papier) {
      Copier_dans_le_presse_papier_cette_image(fenetre.hwindow, forme->BitMap->ReleaseHandle());
    } else if (r.sur_le_disque) {
      exporter_sur_le_disque(fenetre, forme->BitMap.get());
    }
  } catch (...) {
    // A delivery that failed ends the command; the drawing keeps what was done.
    Signaler_l_echec("Transformation du dessin en pixels");
    return false;
  }
  return true;
}

void Fonction_Frame_bufer(TDisque_window& fenetre, bool rapide) {
  std::int32_t temps = 0;
  try {
    if (!fenetre.is_aide_context(1182)) {
      Frame_Bitmap(rapide, fenetre, fenetre.wmsg.col_dessin, fenetre.hwindow, fenetre.wmsg.zoom_coef, temps);
    }
  } catch (...) {
    Signaler_l_echec("Transformation du dessin en pixels");
  }
  fenetre.Set_dirty();
  fenetre.Redraw(-1);
  fenetre.Selection_changer(true, T_afficher, T_Set_dirty);
}
