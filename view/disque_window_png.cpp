// The PNG export with its parameters (command 117): a zoom, the whole
// drawing or the selection, a final size, and a transparent page. The page
// is found by rendering the drawing on the page colour, on pure blue and on
// pure green: a pixel that follows the background in both coloured renders
// is page and becomes transparent, every other pixel keeps the colour of
// the page-colour render (pure blue or green shapes and anti-aliased edges
// stay opaque).
#include <cmath>  // nearbyint
#include <cstdint>
#include <memory>
#include <stdexcept>  // runtime_error
#include <string>

#include "bitmap/export_images.h"            // the mask, the resampling
#include "bitmap/png_dot_by_dot.h"           // Assign_Dot_by_dot
#include "foundation/progress_line.h"        // Affiche_une_ligne_de_progression
#include "foundation/trace_log.h"  // Trace_log
#include "foundation/palette_au_repos.h"  // Palette_au_repos
#include "foundation/u_two_trans.h"  // progress_services: the colour palette window
#include "framework/help_pages.h"    // Show_horloge_curseur
#include "framework/occupation.h"    // Marque_occupee
#include "framework/associations.h"  // Memoriser_dans_Regedit
#include "model/positionnement_fwd.h"      // positionnement_afficher_le_temps
#include "foundation/wutil_files.h"          // verifier_ext
#include "framework/message_box.h"           // MessageBox_printf
#include "io/export_dialogs.h"               // TPNGDialog, rec_png
#include "model/col_plan.h"
#include "model/document_export_services.h"  // Nom_du_document
#include "platform/codecs/pngimage.h"        // TNGBitmap
#include "platform/system/clock.h"           // GetTickCount
#include "platform/system/process.h"         // GetTickCount
#include "platform/vcl/graphics.h"           // TBitmap
#include "platform/win/dialogs.h"            // MB_
#include "platform/win/win.h"                // cursors
#include "foundation/trec_pref.h"                 // trec_pref
#include "foundation/wmain_state.h"  // video_inverse
#include "view/unit_menu.h"             // Prevoir_la_taille_du_fichier
#include "framework/status_line.h"           // Unit_status
#include "view/disque_window_base.h"
#include "model/disque_window_base_globals.h"  // zoom_du_rendu, origine_du_rendu
#include "view/disque_window_export.h"
#include "view/ecriture_d_un_export.h"  // Ecrire_l_export
#include "platform/vcl/sysutils.h"  // ExtractFileName

namespace {
constexpr std::uint16_t kPasFaite = 8363;     // "Cette opération ne s'est pas faite."
constexpr std::uint16_t kZoomReduit = 8377;   // "Le coefficient du zoom a été reduit à %s%%!"
constexpr std::uint16_t kConvertirLImage = 8388;  // "Une image est selectionnée. Voulez-vous la convertir en PNG ?"
constexpr std::uint16_t kImageVide = 8380;
constexpr COLORREF kBleuPur = 0xFF0000;
constexpr COLORREF kVertPur = 0x00FF00;

std::int64_t maintenant() { return std::int64_t(GetTickCount()); }

// A new bitmap of the final size resampled from the source.
std::unique_ptr<TBitmap> reechantillonne(TBitmap* source, const TPoint& taille) {
  auto cible = std::make_unique<TBitmap>(taille.x, taille.y);
  cible->SetPixelFormat(pf24bit);
  Reechantillonner_au_plus_proche(source, cible.get());
  return cible;
}
}  // namespace

void positionnement_du_temps(std::int64_t debut, const std::string& libelle) {
  positionnement_afficher_le_temps(std::uint32_t(debut), libelle);
}

bool Ecrire_un_png_transparent(TDisque_window_base& w, const std::string& nom, double zoom,
                               const TPoint* taille_finale, TPoint& taille, bool tout_le_visible) {
  HCURSOR avant = trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
  const double z0 = zoom;
  std::unique_ptr<TBitmap> a, b, g;
  TPoint pixels{0, 0};
  double courant = zoom;
  const COLORREF fond_de_l_image =
      tout_le_visible ? (video_inverse ? 0x000000 : 0xFFFFFF) : Rec_Taille_doc_partage.couleur;
  auto rendre = [&](double z, COLORREF fond) {
    return tout_le_visible ? w.Rendre_le_visible(z, fond, pixels, false) : w.Rendre_le_dessin(z, fond, pixels, false);
  };
  // The renderer lowers the zoom of a bitmap too large: the three renders
  // are made again at the lowered zoom until they agree. The renderer keeps
  // its own message: the lowered zoom is said once, after the renders.
  for (int essai = 0; essai < 64; ++essai) {
    a.reset(rendre(courant, fond_de_l_image));
    courant = zoom_du_rendu;
    b.reset(rendre(courant, kBleuPur));
    courant = zoom_du_rendu;
    g.reset(rendre(courant, kVertPur));
    courant = zoom_du_rendu;
    if (a == nullptr || b == nullptr || g == nullptr) break;
    if (a->Width() == b->Width() && b->Width() == g->Width() && a->Height() == b->Height() &&
        b->Height() == g->Height())
      break;
  }
  if (avant != nullptr) SetCursor(avant);
  // Nothing to cut out of a drawing of one pixel at most (0 x 0: nothing
  // drawn): no file, and nothing to say.
  if (tout_le_visible && pixels.x <= 1 && pixels.y <= 1) return false;
  if (std::fabs(zoom_du_rendu - z0) > 1e-9)
    MessageBox_printf(w.hwindow, kZoomReduit, MB_OK | MB_ICONINFORMATION,
                      std::to_string(std::int64_t(std::nearbyint(zoom_du_rendu * 100))).c_str());
  if (a == nullptr || b == nullptr || g == nullptr) {
    MessageBox(w.hwindow, kPasFaite, MB_OK | MB_ICONERROR);
    return false;
  }
  const std::int64_t debut = maintenant();
  Unit_status::Show_a_message(Unit_status::textes::resolution(g->Width(), g->Height()).c_str(), 2000, kStatusNoir, 0);
  // The immediate export ("Png en sortie Transparente") says its own text
  // and turns the hourglass; the export with parameters names its file.
  const std::string texte = tout_le_visible ? "Exporter un Png = " : "Exporter en Png : " + ExtractFileName(nom);
  std::unique_ptr<TBitmap> masque{Calculer_le_masque_de_transparence(
      b.get(), g.get(), trec_pref.bool_check_utilisation_monocoeur != 0, [&](std::int32_t fait, std::int32_t total) {
        const std::int32_t pour_cent = std::int32_t(std::int64_t(fait) * 100 / std::max(1, total));
        if (tout_le_visible && trec_pref.bool_check_afficher_le_curseur_d_attente) Show_horloge_curseur(pour_cent);
        Affiche_une_ligne_de_progression(pour_cent, false, debut, fait, total);
        Unit_status::Show_temps_d_evolution(texte, debut, total, fait);
      })};
  b.reset();
  g.reset();
  if (masque == nullptr) {
    MessageBox(w.hwindow, kPasFaite, MB_OK | MB_ICONERROR);
    return false;
  }
  Unit_status::Show_a_message_court("Création d'une image transparente avec une Résolution (" +
                                        std::to_string(masque->Width()) + ":" + std::to_string(masque->Height()) +
                                        ") " + "Pixels",
                                    kStatusNoir, 0);
  TNGBitmap png;
  if (taille_finale != nullptr) {
    Unit_status::Show_a_message_court("Ajustement d'une image transparente  avec une Résolution (" +
                                          std::to_string(taille_finale->x) + ":" + std::to_string(taille_finale->y) +
                                          ") " + "Pixels",
                                      kStatusNoir, 0);
    std::unique_ptr<TBitmap> i2 = reechantillonne(a.get(), *taille_finale);
    std::unique_ptr<TBitmap> m2 = reechantillonne(masque.get(), *taille_finale);
    // Filling the picture drops its opacity: the mask goes on after.
    png.Assign(i2.get());
    png.SetTransImage(m2.get());
  } else {
    png.Assign(a.get());
    png.SetTransImage(masque.get());
  }
  // Whole or not at all: a failure keeps the previous file and is said with
  // the file and its cause.
  if (!Ecrire_l_export(w.hwindow, nom, [&](const std::string& temporaire) { png.SaveToFile(temporaire); }))
    return false;
  taille = TPoint{png.Width(), png.Height()};
  return true;
}

void TDisque_window_base::Export_Png() {
  const std::int64_t debut = maintenant();
  if (is_aide_context(125)) return;
  if (wmsg.col_dessin == nullptr || wmsg.col_dessin->Compte_tout(true) == 0) {
    MessageBox_printf(hwindow, kImageVide, MB_OK | MB_ICONERROR, "Aucun élément ne se trouve sur ce schéma!");
    return;
  }
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatPngImmediat, nom)) return;
  // Busy from the confirmed name to the end, whichever way the command ends.
  const Marque_occupee occupe(kOccupeBitmap);
  verifier_ext(nom, ".png");
  if (!Remplacement_accepte(hwindow, nom, false, MB_ICONERROR)) {
    Unit_status::Show_a_message("Sauvegarde invalide.", 5600, kStatusRouge, 0);
    return;
  }
  Enregistrer_ce_chemin(kFormatPngImmediat.cle, nom);
  TCalque* c = calque_actif();
  if (std::unique_ptr<TBitmap> forme{Bitmap_selectionne()}) {
    if (MessageBox(hwindow, kConvertirLImage, MB_YESNO | MB_ICONQUESTION) == IDYES) {
      HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
      // Whole or not at all, a failure said with the file and its cause.
      const bool ecrit = Ecrire_l_export(hwindow, nom, [&](const std::string& temporaire) {
        TNGBitmap png;
        if (!Assign_Dot_by_dot(&png, hwindow, forme.get()))
          throw std::runtime_error("l'image ne peut pas être convertie en PNG");
        png.SaveToFile(temporaire);
      });
      if (ecrit) {
        Prevoir_la_taille_du_fichier(TPEV_PNG, file_size(nom), "Png");
        Memoriser_dans_Regedit(nom);
      }
      SetCursor(avant);
      if (file_existe(nom)) {
        Prevoir_la_taille_du_fichier(TPEV_PNG, file_size(nom), "Png");
        Offre_d_ouverture(*this, ".png", nom, forme->Width(), forme->Height(), false);
      }
      Trace_log("Exporter", nom);
      return;
    }
  }
  TPNGDialog dialogue(this, c != nullptr && c->count_sel() > 0, nom);
  if (dialogue.Execdialog(hwindow) != 1) return;
  if (rec_png.Exporter_tout_le_document != 0 && c != nullptr) c->vide_selection();
  // The colour palette window's timer rests while the renders run; the
  // palette is repainted and its timer started again at the end.
  const Palette_au_repos palette;
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatPngImmediat.cle, nom);
  const double zoom = rec_png.num_edit_appliquer_un_facteur_de_zoom / 100.0;
  const TPoint finale{rec_png.int_resolution_horizontale, rec_png.int_resolution_vertical};
  const TPoint* redimension = rec_png.bool_avec_une_resolution_de != 0 ? &finale : nullptr;
  TPoint taille{0, 0};
  bool ecrit = false;
  if (rec_png.Avec_un_fond_transparent == 0) {
    HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    TPoint pixels{0, 0};
    std::unique_ptr<TBitmap> image{Rendre_le_dessin(zoom, Rec_Taille_doc_partage.couleur, pixels)};
    SetCursor(avant);
    if (image == nullptr) {
      MessageBox(hwindow, kPasFaite, MB_OK | MB_ICONERROR);
      Unit_status::Show_a_message("Sauvegarde invalide.", 5600, kStatusRouge, 0);
    } else {
      if (redimension != nullptr) image = reechantillonne(image.get(), *redimension);
      TNGBitmap png;
      if (Assign_Dot_by_dot(&png, hwindow, image.get())) {
        ecrit = Ecrire_l_export(hwindow, nom, [&](const std::string& temporaire) { png.SaveToFile(temporaire); });
        if (ecrit) taille = TPoint{png.Width(), png.Height()};
      }
    }
  } else {
    ecrit = Ecrire_un_png_transparent(*this, nom, zoom, redimension, taille);
  }
  if (ecrit && file_existe(nom)) {
    Prevoir_la_taille_du_fichier(TPEV_PNG, file_size(nom), "Png");
    Offre_d_ouverture(*this, ".png", nom, taille.x, taille.y, false);
  }
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
  Repeindre_la_palette_des_couleurs();
}
