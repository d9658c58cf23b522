// The bitmap exports of the drawing window: BMP, JPEG, GIF, TGA, PNG at once
// or with a transparent background, TIFF and WebP, all of them at once
// under one name, and the export pop-up menu. The pixels come from the one
// selected bitmap shape of the active layer (at its own size) or from a
// render of the drawing.
#include <algorithm>  // min
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bitmap/export_images.h"            // JPEG writer, transparency mask
#include "foundation/palette_au_repos.h"  // Palette_au_repos
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "bitmap/forme_bitmap.h"             // Tforme_TBitMap
#include "bitmap/png_dot_by_dot.h"           // Assign_Dot_by_dot
#include "bitmap/targa.h"                    // SaveToFileX
#include "foundation/trace_log.h"  // Trace_log
#include "framework/associations.h"  // Memoriser_dans_Regedit, Ouvrir_avec_de_multiple_programme
#include "foundation/u_file_select.h"        // Affiche_le_dialogue_d_enregistrement
#include "foundation/uregedit.h"             // the open-with option
#include "foundation/wutil_exec.h"           // Exporter_une_bitmap_au_formay_webP
#include "foundation/wutil_files.h"          // verifier_ext, verifier_prelude
#include "framework/message_box.h"           // MessageBox_printf
#include "model/col_plan.h"                  // get_bitmap_image
#include "model/col_plan_jpeg.h"             // Ecrire_le_dessin_en_jpeg
#include "model/document_export_services.h"  // Nom_du_document
#include "platform/codecs/gifimage.h"        // TGIFImage
#include "platform/codecs/pngimage.h"        // TNGBitmap
#include "platform/codecs/tiff_writer.h"     // Ecrire_un_tiff_rgb
#include "platform/system/clock.h"           // GetTickCount
#include "platform/system/process.h"         // ShellExecuteA, GetTickCount
#include "platform/vcl/graphics.h"           // TBitmap
#include "platform/win/dialogs.h"            // MB_
#include "platform/win/menus.h"              // the pop-up menu
#include "platform/win/resources.h"          // LoadBitmapA
#include "foundation/wutil_menu.h"           // wutil::SetMenuItemBitmaps
#include "platform/win/win.h"                // cursors, beep
#include "foundation/u_two_trans.h"  // progress_services: the colour palette window, the console bar
#include "framework/occupation.h"    // Marque_occupee
#include "foundation/trec_pref.h"                 // trec_pref
#include "view/barre_de_la_console.h"   // Barre_de_la_console
#include "view/ecriture_d_un_export.h"  // Ecrire_l_export
#include "view/unit_menu.h"             // Prevoir_la_taille_du_fichier
#include "framework/status_line.h"           // Unit_status
#include "framework/wmain_services.h"                 // Invalidate_les_panneaux
#include "view/disque_window_base.h"
#include "model/disque_window_base_globals.h"  // zoom_du_rendu, origine_du_rendu
#include "view/disque_window_export.h"

namespace {
// These numbers select message texts. Those whose text holds a %s go through MessageBox_printf,
// which must get one matching string, the file name or the size in pixels; the fixed texts go
// through MessageBox with the number alone.
constexpr std::uint16_t kRemplacer = 8199;         // "Le fichier "%s" existe déjà!\nVoulez-vous le remplacer ?"
constexpr std::uint16_t kImageVide = 8380;         // "Impossible de créer une image pixelisée : '%s'."
constexpr std::uint16_t kImageTropGrande = 8366;   // "L'image résultante est trop importante, ..."
constexpr std::uint16_t kFichierOuvert = 1130;     // "Le fichier "%s" est ouvert par une autre application !"
constexpr std::uint16_t kEcritureEchoueeSimple = 8330;  // "L'écriture du fichier a échoué."
constexpr std::uint16_t kAucunElement = 8895;      // "Aucun élément de dessin à enregistrer!"
constexpr std::uint16_t kBitmapImpossible = 8212;  // "Impossible de créer une bitmap."
constexpr std::uint16_t kPasFaite = 8363;          // "Cette opération ne s'est pas faite."
constexpr std::uint16_t kFichierAbsent = 8956;     // "Houps,! Je ne trouve pas le fichier "%s" sur ce périphérique !"
constexpr const char* kSauvegardeInvalide = "Sauvegarde invalide.";

// The tick count is in milliseconds. It is widened to 64 bits before any subtraction, so elapsed
// times are computed as signed 64-bit values and narrowed only where a display function takes an
// int32.
std::int64_t maintenant() { return std::int64_t(GetTickCount()); }

void sauvegarde_invalide() { Unit_status::Show_a_message(kSauvegardeInvalide, 5600, kStatusRouge, 0); }

// The size is read from the disk, so this must run after the writing. The display takes 32 bits,
// hence the cap: a file of 3,000,000,000 bytes is passed as 2,147,483,647 and not as a negative
// number.
void taille_et_resolution(const std::string& nom, std::int32_t w, std::int32_t h, std::int32_t delai) {
  Unit_status::Show_the_File_size_and_resolution(std::int32_t(std::min<std::int64_t>(file_size(nom), INT32_MAX)), w, h,
                                                 delai);
}

// Gives for instance "1920 x 1080", the text that fills the %s of message 8366. Callers start
// their size at 0 x 0, so that is what shows when the render stops before setting it.
std::string taille_demandee(const TPoint& p) { return std::to_string(p.x) + " x " + std::to_string(p.y); }
}  // namespace

// ---- the shared steps --------------------------------------------------------------------

bool TDisque_window_base::Offrir_l_ouverture() {
  char v[16] = {};
  try {
    // "Oui" is also the default handed to the read, so an option that was never stored counts as
    // on. The comparison below is exact: any other stored text, even "oui" in lower case, turns
    // the offer off.
    RegGetPrivateProfileString("Configurer Page", "Ouvrir les Associations de la base de Registre et ces Programmes",
                               "Oui", v, sizeof v);
  } catch (const ERegistryException&) {
    return false;  // a value of another type than "Oui": the offer is not made
  }
  return std::string(v) == "Oui";
}

// The output name is assigned only after the dialog is accepted, so a caller's string is unchanged
// on cancel. Recording the folder is left to the callers, which do it through
// Enregistrer_ce_chemin with the same key.
bool Demande_de_nom_d_export(TServices_de_la_fenetre& w, const TFormat_d_export& f, std::string& nom) {
  std::string propose;
  if (!Nom_du_document.empty()) {
    // Only what follows the last backslash is proposed: "C:\dessins\plan.ato" gives "plan.ato"
    // before the extension is checked. A name without a backslash is kept whole, and an unnamed
    // document leaves just what verifier_ext makes of an empty string.
    const std::string::size_type p = Nom_du_document.find_last_of('\\');
    propose = p == std::string::npos ? Nom_du_document : Nom_du_document.substr(p + 1);
  }
  verifier_ext(propose, f.extension);
  // The dialog reads the proposal from this buffer and writes the choice back into it.
  // std::string::copy adds no terminator, so the zero fill and the limit of one less than the size
  // are what end the text, a longer name being cut.
  char tampon[kTailleNomEnregistrement] = {};
  propose.copy(tampon, sizeof tampon - 1);
  // The filter is a run of description and pattern pairs, each part ended by a NUL, with one more
  // NUL closing the list. The NULs are appended as characters because a C string literal would be
  // read only up to its first one. For BMP the parts are "Fichiers Bitmap *.bmp", "*.bmp", "Tous
  // les fichiers *.*" and "*.*".
  std::string filtre = std::string(f.description) + '\0' + f.motif + '\0' + f.tous + '\0' + "*.*" +
                       '\0' + '\0';
  const std::string dossier = TServices_de_la_fenetre::Lecture_du_chemin(f.cle);
  if (!Affiche_le_dialogue_d_enregistrement(w.Poignee(), tampon, dossier.c_str(), filtre.c_str(), f.extension_defaut,
                                            f.titre))
    return false;
  nom = tampon;
  // The extension is checked again because the user may have typed another one or none. Doing it
  // here means the replacement question that follows in the callers looks at the very name that
  // will be written.
  verifier_ext(nom, f.extension);
  return true;
}

// A new file is accepted without a question. For an existing one, the preference can silence the
// question for BMP and JPEG, which pass false, while GIF and TGA pass true and ask whatever the
// preference says.
bool Remplacement_accepte(HWND fenetre, const std::string& nom, bool toujours, std::uint16_t icone) {
  if (!file_existe(nom)) return true;
  if (!toujours && trec_pref.bool_check_demander_de_confirmer_les_ecritures == 0) return true;
  // The icon is merged into the button flags, so the caller only chooses how the box looks. Just
  // the Yes answer accepts; every other result refuses.
  return MessageBox_printf(fenetre, kRemplacer, MB_YESNO | icone, nom.c_str()) == IDYES;
}

void Repeindre_la_palette_des_couleurs() {
  // Two absences are covered: the service may not be installed, and the palette window may not
  // exist. Both end as a null handle and nothing is repainted. The FALSE below leaves the
  // background unerased when the window repaints.
  HWND couleurs = progress_services.colour_window != nullptr ? progress_services.colour_window() : nullptr;
  if (couleurs != nullptr) InvalidateRect(couleurs, nullptr, FALSE);
}

bool Dessin_vide(TDisque_window_base& w) {
  // A missing collection and a collection that counts zero elements are treated alike. The message
  // is shown here, so callers simply return on true.
  if (w.wmsg.col_dessin != nullptr && w.wmsg.col_dessin->Compte_tout(true) != 0) return false;
  MessageBox_printf(w.hwindow, kImageVide, MB_OK | MB_ICONERROR, "Aucun élément ne se trouve sur ce schéma!");
  return true;
}

void Offre_d_ouverture(TDisque_window_base& w, const std::string& extension, const std::string& nom, std::int32_t x,
                       std::int32_t y, bool toujours) {
  // With `toujours` set the stored option is not even read, since the first operand decides.
  if (toujours || TDisque_window_base::Offrir_l_ouverture())
    Ouvrir_avec_de_multiple_programme(w.hwindow, extension, nom, x, y);
}

// Returns a new bitmap that the caller owns, which is why the callers put it in a unique_ptr. Null
// is not an error: it means that the selection is not exactly one non-empty bitmap shape, and the
// callers then render the drawing instead.
TBitmap* TDisque_window_base::Bitmap_selectionne() const {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() != 1) return nullptr;
  auto* forme = dynamic_cast<Tforme_TBitMap*>(c->last_selection());
  if (forme == nullptr || forme->BitMap == nullptr || forme->BitMap->Empty()) return nullptr;
  auto* copie = new TBitmap;
  // The picture is assigned to a separate object, so the result can be written and deleted without
  // going through the shape, which keeps its own bitmap.
  copie->Assign(forme->BitMap.get());
  return copie;
}

// Renders at the given zoom on the given page colour and returns a bitmap the caller must delete.
// Every failure, be it no drawing, no handle or an empty picture, comes back as null, so callers
// have one case to test; `pixels` is theirs to show in the message.
TBitmap* TDisque_window_base::Rendre_le_dessin(double zoom, COLORREF fond, TPoint& pixels,
                                               bool avertir_du_zoom_reduit) {
  if (wmsg.col_dessin == nullptr) return nullptr;
  // The origin and the zoom of the render are shared globals, set before the call and not put back
  // afterwards. Each render therefore sets both itself and must not count on the values left by
  // the one before.
  origine_du_rendu = TPoint{0, 0};
  zoom_du_rendu = zoom;
  // The flag is inverted: a caller that does not want the reduced-zoom warning makes the render
  // believe that it was already given.
  bool deja_averti = !avertir_du_zoom_reduit;
  HBITMAP h = wmsg.col_dessin->get_bitmap_image(hwindow, zoom_du_rendu, fond,
                                                 trec_pref.bool_check_afficher_le_curseur_d_attente != 0, pixels,
                                                 deja_averti, false);
  if (h == nullptr) return nullptr;
  auto* image = new TBitmap;
  // From here the TBitmap holds the handle, so deleting the object is the one clean-up needed on
  // the empty path below.
  image->SetHandle(h);
  if (image->Empty()) {
    delete image;
    return nullptr;
  }
  return image;
}

// Follows the same contract as Rendre_le_dessin, with a caller-owned result, null on failure and
// the shared origin and zoom set first, but goes through get_bitmap_with_the_fade_color and hands
// it a progress label.
TBitmap* TDisque_window_base::Rendre_le_visible(double zoom, COLORREF fond, TPoint& pixels,
                                               bool avertir_du_zoom_reduit, const std::string& progression) {
  if (wmsg.col_dessin == nullptr) return nullptr;
  origine_du_rendu = TPoint{0, 0};
  zoom_du_rendu = zoom;
  bool deja_averti = !avertir_du_zoom_reduit;
  HBITMAP h =
      wmsg.col_dessin->get_bitmap_with_the_fade_color(hwindow, zoom_du_rendu, fond, pixels, deja_averti, progression);
  if (h == nullptr) return nullptr;
  auto* image = new TBitmap;
  image->SetHandle(h);
  if (image->Empty()) {
    delete image;
    return nullptr;
  }
  return image;
}

// ---- BMP --------------------------------------------------------------------------------

void TDisque_window_base::Export_Image_BMP() {
  if (is_aide_context(120)) return;
  Prevoir_la_taille_du_fichier(TPEV_BMP, 0, "");
  if (Dessin_vide(*this)) return;
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatBmp, nom)) return;
  if (!Remplacement_accepte(hwindow, nom, false, MB_ICONQUESTION)) return;
  Trace_log("Exporter", nom);
  // The folder is remembered once the replacement is accepted and before the writing, so the next
  // dialog opens there even if the writing then fails.
  Enregistrer_ce_chemin(kFormatBmp.cle, nom);
  Export_Image_BMP_filename(nom);
}

// A single selected bitmap shape is saved at its own size; otherwise the drawing is rendered at
// the window's zoom on the page colour. Every exit after the wait cursor is set must put back
// `avant`, which is why each early return repeats it.
void TDisque_window_base::Export_Image_BMP_filename(const std::string& nom) {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (calque_actif() == nullptr) {
    SetCursor(avant);
    return;
  }
  if (std::unique_ptr<TBitmap> forme{Bitmap_selectionne()}) {
    // The lambda writes to the name it receives, not to `nom`, because Ecrire_l_export decides
    // where the bytes go. What follows, such as the size display and the open-with offer, depends
    // on its success.
    if (Ecrire_l_export(hwindow, nom, [&](const std::string& t) { forme->SaveToFile(t); })) {
      // The forecast shown before the dialog with a size of 0 is replaced here by the real size of
      // the file.
      Prevoir_la_taille_du_fichier(TPEV_BMP, file_size(nom), "Bmp");
      Memoriser_dans_Regedit(nom);
      taille_et_resolution(nom, forme->Width(), forme->Height(), 3200);
      Offre_d_ouverture(*this, ".bmp", nom, forme->Width(), forme->Height(), true);
    }
    SetCursor(avant);
    return;
  }
  TPoint pixels{0, 0};
  std::unique_ptr<TBitmap> image{Rendre_le_dessin(wmsg.zoom_coef, Rec_Taille_doc_partage.couleur, pixels)};
  if (image == nullptr) {
    MessageBox_printf(hwindow, kImageTropGrande, MB_OK | MB_ICONERROR, taille_demandee(pixels).c_str());
    sauvegarde_invalide();
  } else if (VerifierSiFichierEstOuvert(nom.c_str())) {
    // The test for a file held by another program comes before the writing and gives its own
    // message, so the user learns the reason rather than a plain write failure.
    MessageBox_printf(hwindow, kFichierOuvert, MB_OK | MB_ICONERROR, nom.c_str());
  } else {
    if (Ecrire_l_export(hwindow, nom, [&](const std::string& t) { image->SaveToFile(t); })) {
      Prevoir_la_taille_du_fichier(TPEV_BMP, file_size(nom), "Bmp");
      Memoriser_dans_Regedit(nom);
      taille_et_resolution(nom, image->Width(), image->Height(), 3200);
      Offre_d_ouverture(*this, ".bmp", nom, image->Width(), image->Height(), false);
    }
  }
  SetCursor(avant);
}

// ---- JPEG -------------------------------------------------------------------------------

void TDisque_window_base::Export_JPEG() {
  if (is_aide_context(120)) return;
  if (Dessin_vide(*this)) return;
  if (calque_actif() == nullptr) {
    MessageBeep(0);
    return;
  }
  Prevoir_la_taille_du_fichier(TPEV_JPEG, 0, "");
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatJpeg, nom)) return;
  // The clock starts after the name dialog, so the time spent choosing a name is not counted in
  // the duration shown at the end. The time spent answering the replacement question is.
  const std::int64_t debut = maintenant();
  if (!Remplacement_accepte(hwindow, nom, false, MB_ICONERROR)) {
    sauvegarde_invalide();
    return;
  }
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatJpeg.cle, nom);
  if (std::unique_ptr<TBitmap> forme{Bitmap_selectionne()}) {
    try {
      // The writer gets a copy of the name, and the later steps use that copy. `nom` stays as
      // chosen for the failure message in the catch.
      std::string fichier = nom;
      Ecrire_le_jpeg_d_une_image(forme.get(), fichier, {});
      taille_et_resolution(fichier, forme->Width(), forme->Height(), 3200);
      Offre_d_ouverture(*this, ".jpg", fichier, forme->Width(), forme->Height(), true);
    } catch (...) {
      Signaler_l_echec("L'export de " + nom + " a échoué");
    }
  } else {
    Export_JPEG_with_file(nom);
  }
  Afficher_le_temps(maintenant() - debut, "Jpeg");
  positionnement_du_temps(debut, "Jpeg");
}

// Can be called with a name that went through no dialog, so it repeats the checks for an empty
// drawing and a missing active layer and completes the extension itself.
void TDisque_window_base::Export_JPEG_with_file(const std::string& nom_demande) {
  const std::int64_t debut = maintenant();
  if (wmsg.col_dessin == nullptr || wmsg.col_dessin->Compte_tout(true) == 0) {
    MessageBox(hwindow, kAucunElement, MB_OK | MB_ICONERROR);
    return;
  }
  if (calque_actif() == nullptr) {
    MessageBeep(0);
    return;
  }
  std::string nom = nom_demande;
  verifier_ext(nom, ".jpg");
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatJpeg.cle, nom);
  // The one writing of a drawing as JPEG, shared with the batch "-jpg" mode.
  bool deja_averti = false;
  // The console's bar, 0 to 100, shows the encoding: from the encoder's
  // first step (the render is done by then) until the file is written.
  std::optional<Barre_de_la_console> barre;
  const Tjpeg_ecrit ecrit = Ecrire_le_dessin_en_jpeg(
      *wmsg.col_dessin, hwindow, nom, wmsg.zoom_coef, Rec_Taille_doc_partage.couleur, deja_averti,
      [this, &barre](TObject* o, TProgressStage e, BYTE p, bool r, const TRect& c, const std::string& m) {
        // The bar is made at the encoder's first progress call and not before the render. The
        // lambda holds `barre` by reference, so the optional must outlive the whole call.
        if (!barre) barre.emplace(100);
        TProgressEvent_JPEG(o, std::uint8_t(e), p, r, c, m);
      });
  // The bar is removed before the result is examined, so it is gone when one of the message boxes
  // below holds up the program.
  barre.reset();
  // An empty drawing or a failed render returns at once. A failed write and a success both leave
  // the switch by break, so the panels are repainted and the time is shown in those two cases.
  switch (ecrit.resultat) {
    case Tjpeg_resultat::dessin_vide:
      MessageBox(hwindow, kAucunElement, MB_OK | MB_ICONERROR);
      return;
    case Tjpeg_resultat::rendu_impossible:
      MessageBox(hwindow, kEcritureEchoueeSimple, MB_OK | MB_ICONERROR);
      sauvegarde_invalide();
      return;
    case Tjpeg_resultat::ecriture_impossible:
      // No open-with offer; the file and the system's reason are said, the
      // previous file left as it was.
      MessageBox_PC(hwindow, Message_d_ecriture_echouee(nom, ecrit.raison).c_str(), MB_OK | MB_ICONERROR);
      break;
    case Tjpeg_resultat::ecrit:
      positionnement_du_temps(debut, "Jpeg");
      taille_et_resolution(nom, ecrit.pixels.x, ecrit.pixels.y, 4800);
      Prevoir_la_taille_du_fichier(TPEV_Other, file_size(nom), "Jpg");
      // The offer is made only when Annoncer_un_fichier_Nul answers false for the file just
      // written.
      if (!Annoncer_un_fichier_Nul(nom)) Offre_d_ouverture(*this, ".jpg", nom, ecrit.pixels.x, ecrit.pixels.y, true);
      break;
  }
  Invalidate_les_panneaux();
  Afficher_le_temps(maintenant() - debut, "Jpeg");
}

void TDisque_window_base::TProgressEvent_JPEG(TObject*, std::uint8_t, std::uint8_t pourcentage, bool, const TRect&,
                                              const std::string&) {
  // Of all the encoder's arguments only the percentage is used, on a scale of 0 to 100. Without
  // the console bar service the progress is simply dropped.
  if (progress_services.set_console_bar) progress_services.set_console_bar(0, 100, pourcentage);
}

// ---- GIF and TGA -----------------------------------------------------------------------

void TDisque_window_base::Export_gif() {
  if (is_aide_context(120)) return;
  Prevoir_la_taille_du_fichier(TPEV_GIF, 0, "");
  if (Dessin_vide(*this)) return;
  Invalidate_les_panneaux();
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatGif, nom)) return;
  if (!Remplacement_accepte(hwindow, nom, true, MB_ICONQUESTION)) return;
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatGif.cle, nom);
  Export_gif_with_file(nom);
}

// `image` decides the path. It starts as the selected bitmap; if that is missing or cannot be
// converted, it becomes null and the render branch runs. At the end it holds whichever picture was
// written, whose size goes to the open-with offer.
bool TDisque_window_base::Export_gif_with_file(const std::string& nom) {
  std::unique_ptr<TBitmap> image{Bitmap_selectionne()};
  if (image != nullptr) {
    auto gif = std::make_unique<TGIFImage>();
    try {
      // The conversion is done before any file is touched, so a failure here can still fall back
      // to the render. A failed write is different: it returns false without a second attempt.
      gif->Assign(image.get());
    } catch (...) {
      // The shape's picture cannot be made a GIF (no memory for its
      // palette): the drawing is rendered instead, which says its own failure.
      image.reset();
    }
    if (image != nullptr && !Ecrire_l_export(hwindow, nom, [&](const std::string& t) { gif->SaveToFile(t); }))
      return false;
  }
  if (image == nullptr) {
    TPoint pixels{0, 0};
    // The page is rendered in white (0xFFFFFF) here, as for TGA, and not in the document's page
    // colour that BMP and JPEG use.
    image.reset(Rendre_le_dessin(wmsg.zoom_coef, 0xFFFFFF, pixels));
    if (image == nullptr) {
      MessageBox_printf(hwindow, kImageTropGrande, MB_OK | MB_ICONERROR, taille_demandee(pixels).c_str());
      sauvegarde_invalide();
      return false;
    }
    if (!Ecrire_l_export(hwindow, nom, [&](const std::string& t) {
          TGIFImage gif;
          gif.Assign(image.get());
          gif.SaveToFile(t);
        }))
      return false;
  }
  Prevoir_la_taille_du_fichier(TPEV_GIF, file_size(nom), "Gif");
  Memoriser_dans_Regedit(nom);
  Offre_d_ouverture(*this, ".gif", nom, image->Width(), image->Height(), false);
  return true;
}

void TDisque_window_base::Export_tga() {
  if (is_aide_context(120)) return;
  // The first forecast starts from the size of the saved document on disk, or from 0 while the
  // document has no name.
  Prevoir_la_taille_du_fichier(TPEV_Tga, Nom_du_document.empty() ? 0 : file_size(Nom_du_document), "");
  if (Dessin_vide(*this)) return;
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatTga, nom)) return;
  if (!Remplacement_accepte(hwindow, nom, true, MB_ICONQUESTION)) return;
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatTga.cle, nom);
  Export_tga_with_file(nom);
}

bool TDisque_window_base::Export_tga_with_file(const std::string& nom) {
  const std::int64_t debut = maintenant();
  if (std::unique_ptr<TBitmap> forme{Bitmap_selectionne()}) {
    if (!Ecrire_l_export(hwindow, nom, [&](const std::string& t) { SaveToFileX(t, forme.get(), 2); })) return false;
    Prevoir_la_taille_du_fichier(TPEV_Store, file_size(nom), "Tga");
    Memoriser_dans_Regedit(nom);
    Offre_d_ouverture(*this, ".tga", nom, forme->Width(), forme->Height(), false);
    return true;
  }
  HCURSOR avant = trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
  TPoint pixels{0, 0};
  std::unique_ptr<TBitmap> image{Rendre_le_dessin(wmsg.zoom_coef, 0xFFFFFF, pixels)};
  // Placed before the test for a null image, so the palette is repainted and the cursor put back
  // whether or not the render succeeded.
  Repeindre_la_palette_des_couleurs();
  if (avant != nullptr) SetCursor(avant);
  if (image == nullptr) return false;
  try {
    // The change to 24 bits needs memory for a second copy of the pixels and can throw. It is done
    // before the writing starts, so a failure leaves any existing file untouched.
    image->SetPixelFormat(pf24bit);
  } catch (...) {
    // No memory for the 24-bit copy: the picture is too large, as said.
    MessageBox_printf(hwindow, kImageTropGrande, MB_OK | MB_ICONERROR, taille_demandee(pixels).c_str());
    sauvegarde_invalide();
    return false;
  }
  if (!Ecrire_l_export(hwindow, nom, [&](const std::string& t) { SaveToFileX(t, image.get(), 2); })) {
    sauvegarde_invalide();
    return false;
  }
  Unit_status::Show_a_message_and_a_time("Cette opération à durée plus de ", std::int32_t(maintenant() - debut), 8000,
                                         false);
  Prevoir_la_taille_du_fichier(TPEV_Tga, file_size(nom), "Tga");
  Offre_d_ouverture(*this, ".tga", nom, image->Width(), image->Height(), false);
  return true;
}

// ---- PNG at once and with a transparent background --------------------------------------

void TDisque_window_base::Export_Png_Immediatement() {
  const std::int64_t debut = maintenant();
  if (is_aide_context(125)) return;
  std::string nom = Nom_du_document;
  // Kept aside because `nom` is filled by the dialog just below, and the end of the method still
  // has to know whether the document was unnamed at the start.
  const bool sans_nom = nom.empty();
  if (sans_nom) {
    if (!Demande_de_nom_d_export(*this, kFormatPngImmediat, nom)) return;
  }
  verifier_ext(nom, ".png");
  TPoint pixels{0, 0};
  // The whole visible drawing, whatever is selected.
  std::unique_ptr<TBitmap> image{
      Rendre_le_visible(wmsg.zoom_coef, Rec_Taille_doc_partage.couleur, pixels, true, "Export PNG ")};
  // Nothing visible to draw, or no picture: said, not passed over.
  if (image == nullptr && !Dessin_vide(*this)) MessageBox(hwindow, kPasFaite, MB_OK | MB_ICONERROR);
  if (image != nullptr) {
    TNGBitmap png;
    // The PNG is built from the finished bitmap first. If that step returns false, no file is
    // written and nothing is logged.
    if (Assign_Dot_by_dot(&png, hwindow, image.get())) {
      if (Ecrire_l_export(hwindow, nom, [&](const std::string& t) { png.SaveToFile(t); })) {
        Trace_log("Exporter", nom);
        Memoriser_dans_Regedit(nom);
      }
    }
  }
  if (file_existe(nom)) {
    Prevoir_la_taille_du_fichier(TPEV_PNG, file_size(nom), "Png");
    if (image != nullptr) Offre_d_ouverture(*this, ".png", nom, image->Width(), image->Height(), false);
  }
  // A document that had no name takes the one chosen for the picture, with the .ato extension. It
  // is marked modified because no .ato file has been written under that name.
  if (sans_nom) {
    Nom_du_document = nom;
    verifier_ext(Nom_du_document, ".ato");
    Indiquer_modifier();
  }
  Afficher_le_temps(maintenant() - debut, "Png");
}

void TDisque_window_base::Export_Png_transparency() {
  const std::int64_t debut = maintenant();
  if (is_aide_context(125)) return;
  Invalidate_les_panneaux();
  // UpdateWindow paints the invalidated window right away. Otherwise the painting would wait in
  // the message queue.
  UpdateWindow(hwindow);
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatPngTransparent, nom)) return;
  Enregistrer_ce_chemin(kFormatPngTransparent.cle, nom);
  // The colour palette's timer rests while the renders run, and starts
  // again at the end.
  const Palette_au_repos palette;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  TPoint taille{0, 0};
  bool ecrit = false;
  {
    // The busy mark lasts only for this block, so it is lifted before the open-with offer below,
    // which may start another program.
    const Marque_occupee occupe(kOccupeBitmap);
    try {
      // The null pointer asks for no resampling, and the last argument takes the whole visible
      // drawing whatever is selected. `taille` receives the size of the PNG for the open-with
      // offer.
      ecrit = Ecrire_un_png_transparent(*this, nom, wmsg.zoom_coef, nullptr, taille, true);
    } catch (...) {
      // The exception stops here and becomes a plain false, so the code below still puts the
      // cursor back.
      Erreur("N°25 erreur dans col_plan tcol_plan.export_png_with_the_transparency");
      ecrit = false;
    }
  }
  SetCursor(avant);
  if (ecrit && file_existe(nom)) {
    Trace_log("Exporter", nom);
    Memoriser_dans_Regedit(nom);
    Prevoir_la_taille_du_fichier(TPEV_PNG, file_size(nom), "Png");
    Offre_d_ouverture(*this, ".png", nom, taille.x, taille.y, false);
  }
  positionnement_du_temps(debut, "Png");
}

// ---- TIFF and WebP ----------------------------------------------------------------------

void TDisque_window_base::Export_Image_Tiff() {
  const std::int64_t debut = maintenant();
  if (is_aide_context(125)) return;
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatTiff, nom)) return;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // Both stay at 0 unless the TIFF is really written, since Ecrire_un_fichier_tiff fills them only
  // on success.
  std::int32_t w = 0, h = 0;
  {
    const Marque_occupee occupe(kOccupeBitmap);
    Invalidate_les_panneaux();
    Enregistrer_ce_chemin(kFormatTiff.cle, nom);
    Ecrire_un_fichier_tiff(nom, &w, &h);
  }
  SetCursor(avant);
  Afficher_le_temps(maintenant() - debut, "Tiff");
  if (file_existe(nom)) {
    Trace_log("Exporter", nom);
    Prevoir_la_taille_du_fichier(TPEV_Tiff, file_size(nom), "Tiff");
    Offre_d_ouverture(*this, ".tiff", nom, w, h, false);
  }
}

// Renders the drawing through Rendre_le_dessin and never takes the selected bitmap shape by
// itself, unlike the WebP writer. Either size pointer may be null; neither is touched when the
// render or the writing fails.
void TDisque_window_base::Ecrire_un_fichier_tiff(const std::string& nom, std::int32_t* largeur, std::int32_t* hauteur) {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // Written directly as uncompressed RGB: the render's pixels reach the
  // file unchanged.
  TPoint pixels{0, 0};
  std::unique_ptr<TBitmap> image{Rendre_le_dessin(wmsg.zoom_coef, Rec_Taille_doc_partage.couleur, pixels)};
  if (image != nullptr && Ecrire_un_tiff_rgb(image.get(), nom)) {
    if (largeur != nullptr) *largeur = image->Width();
    if (hauteur != nullptr) *hauteur = image->Height();
  }
  SetCursor(avant);
}

void TDisque_window_base::Export_Image_Webp(bool immediat) {
  if (is_aide_context(125)) return;
  // The high bit of GetKeyState tells that the key is down now. With Control or Shift held, the
  // command opens the export menu and writes nothing itself.
  if ((GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0) {
    Affiche_menu_popup_export_d_image();
    return;
  }
  std::string nom;
  // The dialog is skipped only for an immediate export of a document that already has a name. The
  // same flag decides at the end whether the document takes the chosen name.
  const bool dialogue = !immediat || Nom_du_document.empty();
  if (dialogue) {
    if (!Demande_de_nom_d_export(*this, kFormatWebp, nom)) return;
  } else {
    nom = Nom_du_document;
    verifier_ext(nom, ".webp");
  }
  Enregistrer_ce_chemin(kFormatWebp.cle, nom);
  std::int32_t w = 0, h = 0;
  // A failure has already been shown by Ecrire_un_fichier_webp, so no second message is given.
  if (!Ecrire_un_fichier_webp(nom, &w, &h)) return;
  Prevoir_la_taille_du_fichier(TPEV_Webp, file_size(nom), "Webp");
  Trace_log("Exporter", nom);
  if (!file_existe(nom))
    MessageBox_printf(hwindow, kFichierAbsent, MB_OK | MB_ICONERROR, nom.c_str());
  else
    Offre_d_ouverture(*this, ".webp", nom, w, h, false);
  if (dialogue) {
    Nom_du_document = nom;
    verifier_ext(Nom_du_document, ".ato");
    Indiquer_modifier();
  }
}

bool TDisque_window_base::Ecrire_un_fichier_webp(const std::string& nom, std::int32_t* largeur, std::int32_t* hauteur) {
  const std::int64_t debut = maintenant();
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  std::unique_ptr<TBitmap> image{Bitmap_selectionne()};
  if (image == nullptr) {
    TPoint pixels{0, 0};
    // The zoom is fixed at 2.0 here and does not follow the window, so the WebP of a drawing has
    // the same zoom whatever the view shows.
    image.reset(Rendre_le_dessin(2.0, Rec_Taille_doc_partage.couleur, pixels));
  }
  bool ok = false;
  if (image != nullptr) {
    bool erreur = false;
    // Success needs both a true result and the error flag still false. The sizes are handed back
    // only then.
    ok = Exporter_une_bitmap_au_formay_webP(nom, image.get(), erreur) && !erreur;
    if (ok) {
      Trace_log("Exporter", nom);
      if (largeur != nullptr) *largeur = image->Width();
      if (hauteur != nullptr) *hauteur = image->Height();
    }
  }
  // The reason in the box depends on where it failed: no picture to encode, or the encoder's last
  // message when there was one.
  if (!ok)
    MessageBox_PC(hwindow,
                  Message_d_ecriture_echouee(nom, image == nullptr ? std::string("aucune image du dessin")
                                                                   : Dernier_message_webp())
                      .c_str(),
                  MB_OK | MB_ICONERROR);
  SetCursor(avant);
  Afficher_le_temps(maintenant() - debut, "Webp");
  return ok;
}

// ---- all at once --------------------------------------------------------------------------

std::vector<std::string> TDisque_window_base::Exporter_tout_a_la_fois(const std::string& base) {
  std::vector<std::string> ecrits;
  const std::int64_t debut = maintenant();
  std::unique_ptr<TBitmap> source;
  TCalque* c = calque_actif();
  // The last selected element decides, whatever else is selected with it.
  if (c != nullptr && c->count_sel() > 0)
    if (auto* forme = dynamic_cast<Tforme_TBitMap*>(c->last_selection()))
      if (forme->BitMap != nullptr && !forme->BitMap->Empty()) {
        source = std::make_unique<TBitmap>();
        source->Assign(forme->BitMap.get());
      }
  if (source != nullptr) {
    Afficher_le_temps(maintenant() - debut, "Assignation");
  } else {
    TPoint pixels{0, 0};
    // One render serves the BMP, JPEG, GIF, PNG and TGA files, which are all written from
    // `source`.
    source.reset(Rendre_le_dessin(wmsg.zoom_coef, Rec_Taille_doc_partage.couleur, pixels));
    if (c != nullptr && c->count_sel() > 0) Afficher_le_temps(maintenant() - debut, "Vectorisation");
  }
  if (source == nullptr) {
    MessageBox(hwindow, kPasFaite, MB_OK | MB_ICONERROR);
    return ecrits;
  }
  std::int64_t total = 0;
  // verifier_prelude works inside a character buffer, so the base name is copied into one, up to
  // 1024 characters plus the terminating zero. `base` itself does not change, and each format
  // starts again from the same name.
  auto nom_de = [&](const char* mot, const char* extension) {
    char tampon[1025] = {};
    base.copy(tampon, sizeof tampon - 1);
    verifier_prelude(tampon, mot, extension);
    return std::string(tampon);
  };
  // A file counts only if it exists after its step. The time shown is the total since the start of
  // the command, not that of the one format.
  auto etape = [&](const std::string& nom, const char* libelle) {
    if (file_existe(nom)) {
      ecrits.push_back(nom);
      total += file_size(nom);
    }
    Afficher_le_temps(maintenant() - debut, libelle);
    Unit_status::Show_a_message_and_a_time("Tous à la fois", std::int32_t(maintenant() - debut), 1000, false);
  };
  std::int32_t w = 0, h = 0;
  const std::string tiff = nom_de("tiff", ".tiff");
  // The TIFF and the WebP do not use `source`: their writers get a picture of their own, the WebP
  // drawing at zoom 2.0. Their sizes in pixels can therefore differ from those of the other files.
  Ecrire_un_fichier_tiff(tiff, &w, &h);
  etape(tiff, "Tiff");
  const std::string webp = nom_de("webp", ".webp");
  // A failure is said in its box; the other files are written all the same.
  (void)Ecrire_un_fichier_webp(webp, &w, &h);
  etape(webp, "Webp");
  const std::string bmp = nom_de("bmp", ".bmp");
  std::string jpg = nom_de("jpg", ".jpg");
  Ecrire_l_export(hwindow, bmp, [&](const std::string& t) { source->SaveToFile(t); });
  if (file_existe(bmp)) {
    ecrits.push_back(bmp);
    total += file_size(bmp);
  }
  try {
    // This writer reports failure by throwing, so it is caught here to let the GIF, PNG and TGA
    // steps go on.
    Ecrire_le_jpeg_d_une_image(source.get(), jpg, {});
  } catch (...) {
    Signaler_l_echec("L'export de " + jpg + " a échoué");
  }
  etape(jpg, "Bmp");
  const std::string gif = nom_de("gif", ".gif");
  Ecrire_l_export(hwindow, gif, [&](const std::string& t) {
    TGIFImage g;
    g.Assign(source.get());
    g.SaveToFile(t);
  });
  etape(gif, "Gif");
  const std::string png = nom_de("png", ".png");
  {
    TNGBitmap p;
    if (Assign_Dot_by_dot(&p, hwindow, source.get()))
      Ecrire_l_export(hwindow, png, [&](const std::string& t) { p.SaveToFile(t); });
  }
  etape(png, "Png");
  const std::string tga = nom_de("tga", ".tga");
  Ecrire_l_export(hwindow, tga, [&](const std::string& t) { SaveToFileX(t, source.get(), 2); });
  etape(tga, "Tga");
  // The picture is no longer needed once the last file is written, and its memory is released
  // before the explorer is started.
  source.reset();
  Prevoir_la_taille_du_fichier(TPEV_Other, total, "Tout à la fois");
  Afficher_le_temps(maintenant() - debut, "Tous...");
  // The explorer opens the folder with the last file found highlighted, which is the TGA when
  // every step worked.
  if (!ecrits.empty())
    ShellExecuteA(hwindow, "open", "explorer", ("/select," + ecrits.back()).c_str(), nullptr, 1);
  // Again once the explorer has come up over the status line.
  Prevoir_la_taille_du_fichier(TPEV_Other, total, "Tout à la fois");
  return ecrits;
}

void TDisque_window_base::Export_tout_a_la_fois() {
  if (is_aide_context(120)) return;
  const LongBool progression = trec_pref.bool_check_afficher_la_progression;
  // The progress display is turned off while the files are written in a row. Cancelling the dialog
  // also reaches the line that restores it; a return added between the two would leave the user's
  // preference off.
  trec_pref.bool_check_afficher_la_progression = 0;
  std::string nom;
  if (Demande_de_nom_d_export(*this, kFormatToutALaFois, nom)) {
    Trace_log("Exporter", nom);
    // The name comes back with the .jpg extension of kFormatToutALaFois; it serves only as the
    // base from which each format's name is made.
    Exporter_tout_a_la_fois(nom);
  }
  trec_pref.bool_check_afficher_la_progression = progression;
  Unit_status::Invalidate();
}

// ---- the export pop-up menu ------------------------------------------------------------------

void TDisque_window_base::Affiche_menu_popup_export_d_image() {
  // Each id is the command sent to the window when the entry is chosen, so it must match the one
  // the window dispatches. A row without text makes a separator, here between the pictures and the
  // other file formats.
  static const struct {
    UINT id;
    const char* texte;
  } kEntrees[] = {
      {116, "Une image Bmp..."},
      {140, "Une image Gif..."},
      {105, "Une image Jpeg..."},
      {10122, "Png Immédiatement..."},
      {10123, "Png Transparente..."},
      {117, "Png avec ces paramètres..."},
      {9939, "Une image Tga..."},
      {10199, "Une image Tiff..."},
      {10198, "Une image Webp..."},
      {0, nullptr},
      {115, "Un fichier Autocad Dxf..."},
      {112, "Un fichier Adobe Illustrator Ps"},
      {10120, "Un fichier Hpgl Plt..."},
      {127, "Un fichier Persistence Raytracer Pov..."},
      {107, "Un fichier Scalable Vectoriel Graphic Svg..."},
      {141, "Un fichier Scribus..."},
      {10618, "Un fichier eXtensible Markup Language Xaml..."},
  };
  HMENU menu = CreatePopupMenu();
  for (const auto& e : kEntrees) {
    if (e.texte == nullptr)
      wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
    else
      wutil::Appendmenu(menu, MF_STRING, e.id, e.texte);
  }
  // The picture kinds most asked for carry their own mark.
  static const struct {
    UINT id;
    int image;
  } kMarques[] = {{10123, 10049}, {105, 9996}, {116, 9318}, {107, 1411}, {140, 9754}, {10198, 10068}};
  for (const auto& m : kMarques) {
    HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(m.image));
    // The entry is found by its id, not by its position, so reordering the table above does not
    // move the marks. The same bitmap is given for the unchecked and the checked state.
    wutil::SetMenuItemBitmaps(menu, m.id, MF_BYCOMMAND, b, b);
  }
  // The point starts at 0, 0, so the menu still has a defined place if the cursor position cannot
  // be read.
  POINT p{0, 0};
  GetCursorPos(&p);
  // The call returns once the menu is closed. The choice is not returned here but reaches the
  // window as a WM_COMMAND carrying the id, so the menu can be destroyed right after.
  TrackPopupMenu(menu, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(menu);
}
