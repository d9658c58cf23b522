// Files dropped on the drawing window: a batch of binary drawings converted
// to SVG, a batch of text drawings converted to binary, sound files listed
// in a text block and on the clipboard, and every other file opened by the
// opener of its extension, pictures flowing in rows across the page.

#include <algorithm>  // transform
#include <cctype>     // tolower
#include <climits>  // INT32_MAX
#include <exception>
#include <string>
#include <vector>

#include "bitmap/lecture_ico.h"         // lecture_transformation_d_un_ICO_en_BMP
#include "bitmap/unit_mosaic.h"         // Tdial_ouvrir_des_jpeg, TDialog_Mosaique
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/trec_pref.h"      // the wait-cursor preference
#include "framework/curseur_d_attente.h"  // Curseur_d_attente
#include "framework/help_pages.h"      // Show_horloge_curseur
#include "view/d_planche_contact.h"      // Creer_une_planche_contact_du_dessin
#include "foundation/trace_log.h"  // Trace_log
#include "foundation/unit_initialisation.h"  // rec_ouvrir_des_jpeg
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier
#include "foundation/wutil.h"            // maintenant_ms
#include "foundation/wutil_files.h"      // verifier_ext, is_un_fichier_audio, taille_du_fichier
#include "framework/message_box.h"       // MessageBox
#include "io/import_bio.h"               // lecture_zizoraru
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/selection_list.h"        // tcol_select
#include "model/tforme_textes.h"         // TForme_bloc_de_true_type
#include "platform/win/clipboard.h"      // DragQueryFileA, DragFinish
#include "platform/win/dialogs.h"        // MB_ flags
#include "view/unit_menu.h"         // Prevoir_la_taille_du_fichier
#include "framework/status_line.h"       // Unit_status
#include "framework/wmain_services.h"             // Invalidate_les_panneaux
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"   // Lecture_du_fichier
#include "platform/vcl/sysutils.h"  // LowerCase

namespace {

constexpr std::uint16_t kConvertirEnBionique = 2475;  // "Voulez vous les convertir en Zizoraru ?"
constexpr std::uint16_t kConvertirEnSvg = 2476;       // "Voulez vous les convertir en SVG ..."
constexpr std::uint16_t kAfficherLesCalques = 8395;   // "Voulez vous afficher les calques ?"
constexpr std::int32_t kCodeSourceAffiche = 29;       // the undo step of a listed text
constexpr std::int32_t kCreerUneMosaique = 1926;      // "Créer une mosaique"

bool parmi(const std::string& e, std::initializer_list<const char*> l) {
  for (const char* a : l)
    if (e == a) return true;
  return false;
}

// The batch's progress: the progress line, and the cursor clock always (a
// conversion) or under the wait-cursor preference (the files read).
void progression(std::size_t fait, std::size_t n, std::int64_t debut, bool horloge) {
  const auto pour_cent = std::int32_t(fait * 100 / std::max<std::size_t>(n, 1));
  Affiche_une_ligne_de_progression(pour_cent, false, debut, std::int64_t(fait), std::int64_t(n));
  if (horloge) Show_horloge_curseur(pour_cent);
}

}  // namespace

void TDisque_window_base::WMDropfiles(TMessage& msg) {
  auto drop = HDROP(msg.WParam);
  std::vector<std::string> fichiers;
  const UINT n = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < n; ++i) {
    const UINT l = DragQueryFileA(drop, i, nullptr, 0);
    std::string f(l + 1, '\0');
    DragQueryFileA(drop, i, f.data(), l + 1);
    f.resize(l);
    fichiers.push_back(f);
  }
  DragFinish(drop);
  Deposer_ces_fichiers(fichiers);
}

void TDisque_window_base::Deposer_ces_fichiers(const std::vector<std::string>& fichiers) {
  const std::int64_t debut = maintenant_ms();
  // The whole drop under the wait cursor, put back at every end.
  const Curseur_d_attente attente;
  position_des_image_drag_and_drop = {0, 0};
  bas_de_la_rangee = 0;
  const std::size_t n = fichiers.size();
  if (n == 0) return;
  TDisque_window& w = *static_cast<TDisque_window*>(this);

  // First pass: what the batch is made of, and the sound files.
  bool que_des_bio = n >= 2, que_des_ato = n >= 2, que_des_jpeg = n >= 2;
  std::string liste_audio;
  std::int32_t nombre_audio = 0;
  if (n >= 2)
    for (const std::string& f : fichiers) {
      que_des_ato = que_des_ato && a_l_extension(f, ".ato");
      que_des_bio = que_des_bio && a_l_extension(f, ".bio");
      // ".jpg" only: a ".jpeg" among them places the batch like other pictures.
      que_des_jpeg = que_des_jpeg && a_l_extension(f, ".jpg");
      if (is_un_fichier_audio(f.c_str())) {
        // The media player of the console form does not exist here: the
        // list gives the names without their durations.
        if (nombre_audio > 0) liste_audio += "\r\n";
        std::string sans_extension = f;
        if (sans_extension.size() >= 4 && sans_extension[sans_extension.size() - 4] == '.')
          sans_extension.resize(sans_extension.size() - 4);
        liste_audio += ExtractFileName(sans_extension);
        Unit_status::Show_string(ExtractFileName(sans_extension));
        ++nombre_audio;
      }
    }

  if (que_des_bio) {
    if (MessageBox(hwindow, kConvertirEnSvg, MB_YESNO | MB_ICONQUESTION) == IDYES) {
      for (std::size_t i = 0; i < n; ++i) {
        progression(i + 1, n, debut, true);
        try {
          if (!Lecture_du_fichier(w, fichiers[i], Tsans_ajouter_aux_xfile, true)) continue;
          std::string svg = fichiers[i];
          verifier_ext(svg, ".svg");
          wmsg.col_dessin->save_inkscape(hwindow, svg, nullptr, false);
        } catch (...) {
          // The next file of the batch is converted all the same.
          Signaler_l_echec("La conversion de " + fichiers[i] + " a échoué");
        }
      }
      return;
    }
  }
  if (que_des_ato) {
    if (MessageBox(hwindow, kConvertirEnBionique, MB_YESNO | MB_ICONQUESTION) == IDYES) {
      for (std::size_t i = 0; i < n; ++i) {
        progression(i + 1, n, debut, true);
        std::string f = fichiers[i];
        Sauvegarder_en_Bionic(f);
      }
      return;
    }
  }
  std::int64_t total = 0;
  for (const std::string& f : fichiers) total += std::max<std::int64_t>(0, taille_du_fichier(f));
  const std::string libelle_du_total = std::to_string(n) + " Fichier" + (n > 1 ? "s" : "");
  if (que_des_jpeg) {
    Prevoir_la_taille_du_fichier(TPEV_Ouvrir, total, libelle_du_total);
    Tdial_ouvrir_des_jpeg dialogue(this);
    if (dialogue.Execdialog(hwindow) != 1) return;
    if (rec_ouvrir_des_jpeg.radio_comme_des_miniatures) {
      // The contact sheet of the drop.
      if (auto* fenetre = dynamic_cast<TDisque_window*>(this)) Creer_une_planche_contact_du_dessin(*fenetre, fichiers);
    } else if (rec_ouvrir_des_jpeg.radio_comme_une_mosaique) {
      Creer_une_mosaique(fichiers);
    } else if (rec_ouvrir_des_jpeg.radio_sur_la_planche || rec_ouvrir_des_jpeg.radio_sur_a_la_queue_le_le) {
      // On the drawing: one over the other, or one after the other in rows.
      if (calque_actif() == nullptr) Menu_nouveau();
      const bool rangee = rec_ouvrir_des_jpeg.radio_sur_a_la_queue_le_le != 0;
      for (std::size_t i = 0; i < n; ++i) {
        if (n > 4) progression(i, n, debut, trec_pref.bool_check_afficher_le_curseur_d_attente != 0);
        if (taille_du_fichier(fichiers[i]) < 0) continue;
        Trace_log("Importer", fichiers[i]);
        Lecture_d_un_fichier_image_open_image_file(fichiers[i], rangee, TAjouter_ce_fichier_aux_xfiles);
      }
      Invalidate_les_panneaux();
      Selection_changer(true, T_afficher, T_Set_dirty);
      Afficher_le_temps(maintenant_ms() - debut, "Déposer");
    }
    return;
  }
  if (nombre_audio > 0) {
    liste_audio += "\r\n";
    Copier_dans_le_presse_papier(hwindow, liste_audio.c_str());
    Unit_status::Show_string(ExtractFileName(fichiers.back()) + " Nb fichiers déposé = " + std::to_string(nombre_audio));
    auto* bloc = new TForme_bloc_de_true_type(0, (nombre_audio + 1) * 720, 17280, 0);
    if (bloc->Lecture_de_ce_texte(liste_audio)) {
      if (TCalque* c = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque_actif() : nullptr) {
        c->metalist::insert(bloc);
        c->col_select->freeall();
        c->Ajoute_index_dernier();
      } else {
        delete bloc;
      }
      Redraw(kCodeSourceAffiche);
      return;
    }
    delete bloc;
  }

  Prevoir_la_taille_du_fichier(TPEV_Ouvrir, total, libelle_du_total);
  // A native drawing dropped takes the place of the one shown.
  for (const std::string& f : fichiers)
    if (parmi(extension_minuscule(f), {".bio", ".bic", ".ato", ".bto"})) {
      if (!Garder_le_dessin_avant_de_le_remplacer(*this)) return;
      break;
    }
  if (wmsg.col_dessin == nullptr || wmsg.col_dessin->calque_actif() == nullptr) Menu_nouveau();
  bool question_des_calques_posee = false;
  // Icons go to the layer that was active before the loop, whatever the
  // files read before them make active.
  TCalque* const calque_des_icones = calque_actif();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& f = fichiers[i];
    if (n > 4) progression(i, n, debut, trec_pref.bool_check_afficher_le_curseur_d_attente != 0);
    if (taille_du_fichier(f) < 0) continue;
    const std::string e = extension_minuscule(f);
    if (parmi(e, {".bio", ".bic"})) {
      const std::int64_t t = maintenant_ms();
      Lecture_du_fichier(w, f, TAjouter_ce_fichier_aux_xfiles, true);
      Afficher_le_temps(maintenant_ms() - t, "Lecture");
    } else if (parmi(e, {".ato", ".bto"})) {
      if (touche_ctrl_enfoncee()) Revenir_sur_la_commande_nouveau();
      Lecture_du_fichier(w, f, TAjouter_ce_fichier_aux_xfiles, true);
    } else if (e == ".webp") {
      Lecture_d_un_fichier_webp(f);
    } else if (parmi(e, {".hpgl", ".hgl", ".plt"})) {
      Lecture_d_un_fichier_hpgl(f);
    } else if (e == ".osm") {
      Ouvrir_un_osm(f);
    } else if (e == ".svg" || e == ".svgz") {
      Ouvrir_un_svg(f);
    } else if (e == ".gml") {
      Ouvrir_un_gml(f);
    } else if (parmi(e, {".jpg", ".jpeg", ".tga", ".gif", ".bmp", ".png"})) {
      Trace_log("Importer", f);
      Lecture_d_un_fichier_image_open_image_file(f, true, TAjouter_ce_fichier_aux_xfiles);
    } else if (parmi(e, {".tif", ".tiff"})) {
      Lecture_d_un_fichier_image_open_image_file(f, true, TAjouter_ce_fichier_aux_xfiles);
    } else if (parmi(e, {".eps", ".ps", ".ai"})) {
      bool cairo = false, xara = false;
      const bool lu = Ouvrir_un_eps(f, cairo, xara);
      Fin_d_import_postscript(lu, cairo, xara, true);
    } else if (e == ".ico") {
      if (calque_des_icones != nullptr) {
        try {
          lecture_transformation_d_un_ICO_en_BMP(*calque_des_icones, f);
        } catch (const std::exception& ex) {
          Unit_status::Show_a_message(("L'image " + f + " n'a pas été lue : " + ex.what()).c_str(), 8000, 0x0000FF,
                                      -1);
        }
      }
    } else if (parmi(e, {".txt", ".c", ".cpp", ".pas", ".css", ".js", ".java", ".hpp", ".h", ".bat"})) {
      Lecture_de_fichier_text_ascii(f);
    } else if (e == ".xml") {
      Ouvrir_un_xml(f);
    } else if (e == ".gpx") {
      Ouvrir_un_gpx(f);
    } else if (e == ".dxf") {
      // One dropped DXF file shows its layers; of several, the first asks
      // once and the later ones do not show them.
      bool montrer = true;
      if (n > 1) {
        montrer = !question_des_calques_posee &&
                  MessageBox(hwindow, kAfficherLesCalques, MB_YESNO | MB_ICONQUESTION) == IDYES;
        question_des_calques_posee = true;
      }
      Ouvrir_un_dxf(f, montrer, std::int32_t(i + 1), std::int32_t(n));
    }
    // ".ztz" and every other extension: skipped.
  }
  Invalidate_les_panneaux();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Afficher_le_temps(maintenant_ms() - debut, "Déposer");
}

void TDisque_window_base::Creer_une_mosaique(const std::vector<std::string>& fichiers) {
  std::vector<std::string> jpeg;
  for (const std::string& f : fichiers) {
    if (taille_du_fichier(f) < 0) return;  // every dropped file must exist
    if (a_l_extension(f, ".jpg") || a_l_extension(f, ".jpeg")) jpeg.push_back(f);
  }
  TCalque* calque = calque_actif();
  TDialog_Mosaique dialogue(this, std::int32_t(fichiers.size()), jpeg, calque);
  dialogue.Execdialog(hwindow);
  if (!TDialog_Mosaique::mosaique_inseree || calque == nullptr) return;
  calque->col_select->freeall();
  calque->Ajoute_index_dernier();
  Redraw(kCreerUneMosaique);
}
