// Opening files in the drawing window: the Open command, the native read
// into a scratch drawing swapped in on success, the refresh after a read,
// the recent-drawings list, inserting a drawing, the clipboard format.

#include "view/disque_window_ouvrir.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "model/dessin_courant.h"  // dessin_ouvert
#include "model/elements_remplaces.h"  // Annoncer_les_elements_remplaces
#include "model/document_export_services.h"  // Nom_du_document

#include <algorithm>  // min
#include <cstdio>  // snprintf
#include <cstring>
#include <initializer_list>
#include <utility>  // exchange

#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_de_lecture
#include "foundation/uregedit.h"       // RegGetPrivateProfileInt and kin
#include "foundation/unity.h"          // avec_des_points
#include "foundation/wutil.h"          // maintenant_ms
#include "foundation/wutil_files.h"    // extension_minuscule, nom_sans_dossier, taille_du_fichier
#include "io/imporato.h"               // Lire_ato_dans_une_collection
#include "model/liste_variable.h"       // TD_Liste_variable
#include "view/centre_de_controle_state.h"  // Afficher_la_duree_au_centre_de_controle
#include "view/console_fwd.h"            // console_boutons
#include "view/dialogues_de_la_vue.h"     // Variables_relues
#include "view/fenetre_des_calques.h"    // Remplir_la_fenetre_des_calques
#include "io/import_bio.h"             // etat_bio_lu
#include "io/ouvrir_un_dessin.h"       // Lire_un_dessin
#include "io/suivi_de_lecture.h"       // suivi_de_lecture_au_status
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/guides.h"
#include "platform/win/clipboard.h"    // RegisterClipboardFormatA
#include "foundation/table_des_chaines.h"   // Texte_de_la_chaine
#include "framework/message_box.h"     // MessageBox_PC
#include "framework/status_line.h"     // Unit_status::Show_a_message
#include "foundation/wmain_state.h"         // video_inverse
#include "foundation/wutil_clipboard.h"     // kNom_du_format_du_presse_papiers
#include "view/disque_window.h"
#include "view/disque_window_commandes.h"  // demarrage_en_cours
#include "view/outils.h"                   // Ttool_drawing::Fenetre_de_la_palette
#include "view/apercus_window.h"           // ApercusWindow
#include "model/lecture_ato_state.h"       // cotation_de_reference_trouvee
#include "framework/fenetres_du_shell.h"   // Redessiner_les_regles, Ajouter_un_raccourcis
#include "foundation/u_two_trans.h"        // Affiche_une_ligne_de_progression
#include "model/positionnement_fwd.h"      // positionnement_afficher_le_temps
#include "platform/win/win.h"              // SetTimer, ShowWindow
#include "platform/system/clock.h"         // GetTickCount
#include "view/disque_window_attributs.h"      // tick_du_dernier_chargement
#include "framework/occupation.h"          // Marque_occupee
#include "framework/wmain_services.h"      // Masquer_le_bouton_de_la_barre
#include "framework/fenetres_singulieres.h"  // the colour window
#include "framework/wbase.h"               // TWinbase
#include "view/menu_contextuel.h"          // services_du_menu_popup
#include "view/unit_menu.h"                // Prevoir_la_taille_du_fichier, Ajouter_ce_fichier_aux_xfiles
#include "view/dialogues_de_la_vue.h"      // RenseignerDialog_instance, VariableDialog_instance
#include "view/panneaux_state.h"           // rafraichir_les_panneaux_de_la_selection

// The document's file name has one holder, read by the export dialogs too.
std::string& chemin_du_dessin_courant = Nom_du_document;

Tvue_du_dessin::Tvue_du_dessin()
    : col_dessin(std::make_unique<tcol_plan>()),
      colec_guide_verticale(std::make_unique<Tcollec_guide>()),
      colec_guide_horizontale(std::make_unique<Tcollec_guide>()),
      colec_guide_anglulaire(std::make_unique<Tcollec_guide>()) {}
Tvue_du_dessin::~Tvue_du_dessin() = default;
Tvue_du_dessin::Tvue_du_dessin(Tvue_du_dessin&&) noexcept = default;
Tvue_du_dessin& Tvue_du_dessin::operator=(Tvue_du_dessin&&) noexcept = default;

namespace {

void message(const std::string& t, std::int32_t ms) { Unit_status::Show_a_message(t.c_str(), ms, 0, 0); }

// The view the Open command leaves on a native drawing, in either form:
// the page at zoom 0.4, then the scroll bars of the drawing read, then the
// page again, as the command ends once its dialog was confirmed. The ".bio"
// branch kept whatever view the window had and the scroll bars of the
// drawing it replaced, so the same drawing showed elsewhere than from its
// ".ato". Left on the drawing's scroll bars, a drawing reaching further
// than the window is tall had its bar raised and opened scrolled far above
// its page, an empty view.
void Montrer_le_dessin_ouvert(TDisque_window& w) {
  w.Zoom_sur_la_page();
  w.wmsg.zoom_coef = 0.4;
  w.Determiner_les_ascenseurs(true);
  w.Zoom_sur_la_page();
  w.Redraw(-1);
}

// While a file is read the main bar's file buttons wait, the typography
// button shows the busy mark and, at the end however the reading went, the
// pop-up bars and the colour window are repainted. The Save button comes
// back only for a modified drawing: it shows while the drawing is dirty,
// and a drawing just read is clean.
class Lecture_en_cours {
 public:
  explicit Lecture_en_cours(TDisque_window& w) : w_(w), occupe_(kOccupeLecture) {
    for (int b : kBoutons) Masquer_le_bouton_de_la_barre(b, true);
    if (console_boutons != nullptr) console_boutons(false);
  }
  ~Lecture_en_cours() {
    if (services_du_menu_popup.redessiner_les_barres != nullptr) services_du_menu_popup.redessiner_les_barres();
    for (int b : kBoutons) Masquer_le_bouton_de_la_barre(b, b == kBoutonEnregistrer && !w_.Is_Dirty);
    if (console_boutons != nullptr) console_boutons(true);
    if (fenetres_singulieres.fenetre_des_couleurs)
      if (TWinbase* c = fenetres_singulieres.fenetre_des_couleurs(); c != nullptr && c->hwindow != nullptr)
        InvalidateRect(c->hwindow, nullptr, FALSE);
  }
  Lecture_en_cours(const Lecture_en_cours&) = delete;
  Lecture_en_cours& operator=(const Lecture_en_cours&) = delete;

 private:
  static constexpr int kBoutons[] = {100, 101, kBoutonEnregistrer, 122};
  TDisque_window& w_;
  Marque_occupee occupe_;
};

std::int32_t elements_du_dessin(tcol_plan& d) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < d.compte_tout_les_plans(); ++i)
    if (TCalque* c = d.calque(i)) n += c->count();
  return n;
}

}  // namespace

std::string Texte_de_l_erreur_de_lecture(const std::string& chemin, const std::string& cause,
                                         std::int32_t elements_lus) {
  std::string t = "Le fichier \"" + nom_sans_dossier(chemin) + "\" est en erreur de lecture";
  t += cause.empty() ? "." : " : " + cause + ".";
  t += "\nRien n'en est repris";
  if (elements_lus > 0)
    t += " (" + std::to_string(elements_lus) + (elements_lus > 1 ? " éléments lus" : " élément lu") + " avant l'erreur)";
  return t + " : le dessin ouvert reste tel quel.";
}

void Dire_l_erreur_de_lecture(TDisque_window& w, const std::string& chemin, const std::string& cause,
                              std::int32_t elements_lus) {
  message("Le fichier \"" + chemin + "\" est en erreur de lecture !", 5600);
  MessageBox_PC(w.hwindow, Texte_de_l_erreur_de_lecture(chemin, cause, elements_lus).c_str(),
                MB_OK | MB_ICONERROR);
}

UINT Register_clipbord_format(TDisque_window& w) {
  w.ato_clipbord_format = RegisterClipboardFormatA(kNom_du_format_du_presse_papiers);
  return w.ato_clipbord_format;
}

void Ajouter_aux_dessins_recents(const std::string& chemin) {
  const std::int32_t n = std::min(60, RegGetPrivateProfileInt("Explorer_zizire", "count", -1));
  bool present = false;
  for (std::int32_t i = 0; i <= n && !present; ++i) {
    char lu[1024] = {};
    RegGetPrivateProfileString("Explorer_zizire", std::to_string(i).c_str(), "", lu, sizeof lu);
    present = chemin == lu;
  }
  if (!present) RegWritePrivateProfileString("Explorer_zizire", std::to_string(n + 1).c_str(), chemin.c_str());
  RegWritePrivateProfileInt("Explorer_zizire", "count", n + 1);
}

void Fin_de_lecture(TDisque_window& w, const std::string& chemin, std::int64_t debut, bool lecture_courante) {
  std::string label;
  if (lecture_courante) {
    label = Texte_de_la_chaine(1578);
  } else {
    std::string nom = nom_sans_dossier(chemin);
    nom = nom.substr(0, nom.find('.')).substr(0, 12);
    label = Texte_de_la_chaine(2306) + " " + nom;
  }
  label += " " + avec_des_points(taille_du_fichier(chemin) / 1024) + " Kio";
  try {
    w.wmsg.col_dessin->Annul_Action_avec_une_chaine_et_a_time(label, maintenant_ms() - debut, TK_Afficher_le_temps);
  } catch (...) {
    Signaler_l_echec("Étape d'annulation de la lecture de « " + chemin + " »");
  }
  Remplir_la_fenetre_des_calques();
  // The page of the drawing read names its format for the page dialog.
  TDisque_window_base::Rechercher_le_format_de_la_page();
  Redessiner_les_regles();
  // The time panels only: the status line keeps the read's own text.
  if (!demarrage_en_cours) w.Afficher_le_temps(maintenant_ms() - debut, label, false, false);
  // The information dialog of an element of the drawing replaced is closed
  // and opened again on the drawing read.
  if (RenseignerDialog_instance != nullptr && RenseignerDialog_instance->hwindow != nullptr) {
    SendMessageA(RenseignerDialog_instance->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    w.Attributs_variables();
  }
  if (services_du_menu_popup.actualiser_le_popup_des_calques != nullptr)
    services_du_menu_popup.actualiser_le_popup_des_calques();
  // The drawing just read is clean and its selection is shown afresh.
  w.Selection_changer(false, T_afficher, T_Reset_dirty);
  RegWritePrivateProfileString("Project", "Ouverture de ce fichier enregistré", chemin.c_str());
  // The end of the last load, which the start-up report in the title counts to.
  tick_du_dernier_chargement = GetTickCount();
  if (w.hwindow != nullptr) SetTimer(w.hwindow, 7, 3210, nullptr);
  w.Afficher_le_menu_general();
}

bool Lecture_du_fichier(TDisque_window& w, const std::string& chemin, T_ajouter_ce_fichier_aux_xfiles ajouter,
                        bool progression) {
  // No selection-change announcement before the read: it marks the open
  // drawing modified, and a read that fails keeps that drawing as it was.
  // The drawing read announces its selection once installed.
  const std::int64_t debut = maintenant_ms();
  RegWritePrivateProfileString("Project", "Save as", chemin.c_str());
  Lecture_en_cours en_cours(w);
  Prevoir_la_taille_du_fichier(TPEV_Ouvrir, chemin);
  if (chemin.size() >= 2 && chemin[1] == '-') return false;
  w.Trace_log("Lecture", chemin);
  if (!demarrage_en_cours) message("Lecture_du_fichier " + chemin, 2200);
  // Read into a scratch drawing with scratch guides: the open drawing stays
  // untouched until the read has succeeded.
  auto plan = std::make_unique<tcol_plan>();
  plan->list_calque->Clear();
  auto* calque = new TCalque(chemin);
  plan->list_calque->Add(calque);
  Tvue_du_dessin lu;
  lu.col_dessin = std::move(plan);
  // The settings a reading changes as it goes, put back when it fails.
  const Trec_Taille_doc page_avant = Rec_Taille_doc_partage;
  const Tdocument_de_la_fenetre document_avant = w.document;
  const bool video_avant = video_inverse;
  const bool reference_avant = cotation_de_reference_trouvee;
  // The variable library of the drawing read (only the text form has one).
  auto variables_lues = std::make_unique<TD_Liste_variable>();
  auto regles = std::make_unique<Tcol_rules>();
  Tcible_de_lecture cible;
  cible.plan = lu.col_dessin.get();
  cible.calque = calque;
  cible.annuler = lu.col_dessin->annuler_liste.get();
  cible.verticaux = lu.colec_guide_verticale.get();
  cible.horizontaux = lu.colec_guide_horizontale.get();
  cible.angulaires = lu.colec_guide_anglulaire.get();
  cible.regles = regles.get();
  cible.variables = variables_lues.get();
  cible.barre = true;
  // The status line follows the reading when the command asks for it.
  const bool suivi_avant = std::exchange(suivi_de_lecture_au_status, progression);
  const Tresultat_de_lecture resultat = Lire_un_dessin(chemin, cible);
  suivi_de_lecture_au_status = suivi_avant;
  const bool binaire = resultat.binaire;
  if (!resultat.reussi) {
    Rec_Taille_doc_partage = page_avant;
    w.document = document_avant;
    video_inverse = video_avant;
    cotation_de_reference_trouvee = reference_avant;
    Dire_l_erreur_de_lecture(w, chemin, resultat.cause, elements_du_dessin(*lu.col_dessin));
    return false;
  }
  if (!binaire) lu.dec_origine = resultat.origine;
  delete w.ma_collection_regle;
  w.ma_collection_regle = regles.release();
  tcol_plan& d = *lu.col_dessin;
  // The layer made for the read stays only when it received elements or is
  // the drawing's only layer.
  // (When the reader deleted it, a layer of the file may have its address.)
  const std::int32_t i = resultat.calque_retire ? -1 : d.list_calque->IndexOf(calque);
  if (i >= 0 && calque->count() == 0 && d.compte_tout_les_plans() > 1) d.list_calque->Delete(i);
  if (d.compte_tout_les_plans() == 0) d.list_calque->Add(new TCalque(chemin));
  if (d.index_actif < 0 || d.index_actif >= d.compte_tout_les_plans()) d.index_actif = 0;
  lu.zoom_coef = w.wmsg.zoom_coef;
  lu.origine = w.wmsg.origine;
  // The zoom the file holds, when within the bounds, with the view at the
  // drawing's origin. The binary form's zoom record, which the design does
  // not apply, is taken as the text form's line is: a ".bio" read here
  // (a drop, a recent drawing, "Revenir") opened at whatever view the window
  // had, elsewhere than its ".ato" twin. It holds no origin: the drawing's
  // is 0 then, as a ".bio" read leaves it.
  const double zoom = (binaire ? etat_bio_lu.zoom_millieme : etat_de_vue_lu.zoom_coef) / 1000.0;
  if (zoom < kZoom_maximum && zoom > kZoom_minimum) {
    lu.zoom_coef = zoom;
    lu.origine = lu.dec_origine;
  }
  if (!binaire) {
    d.bool_color_by_layer = etat_de_vue_lu.color_by_layer;
    d.bool_color_by_filier = etat_de_vue_lu.filiaire_by_layer;
    for (int v = 0; v < 3; ++v) {
      w.document.vues[v].defini = etat_de_vue_lu.zooms_definis[v];
      w.document.vues[v].zoom = etat_de_vue_lu.zooms[v] / 1000.0;
      w.document.vues[v].horizontal = etat_de_vue_lu.ascenseurs[2 * (v + 1)];
      w.document.vues[v].vertical = etat_de_vue_lu.ascenseurs[2 * (v + 1) + 1];
    }
  } else {
    for (int v = 0; v < 3; ++v) w.document.vues[v] = etat_bio_lu.vues[v];
    // The writer writes the page-frame block only while the frames are on:
    // a drawing without it has none, whatever the drawing before it had.
    if (etat_bio_lu.cadres_lus)
      w.document.cadres = etat_bio_lu.cadres;
    else
      w.document.cadres.allow = false;
    if (etat_bio_lu.couleur_cadre_externe_lue) Rec_Taille_doc_partage.couleur_cadre_externe = etat_bio_lu.couleur_cadre_externe;
    w.document.adoucir = etat_bio_lu.adoucir;
    w.document.double_taille = etat_bio_lu.double_taille;
    w.document.quadruple_taille = etat_bio_lu.quadruple_taille;
    w.document.flou_plus = etat_bio_lu.flou_plus;
    w.Appliquer_les_lissages_du_document();
  }
  // The undo history of the open drawing goes with it.
  Installer_la_vue(w, lu);
  // The tool window takes its page colours, then the window the paper and
  // outside colours the reading left (the file's, white when it names
  // none): the window paints the page's outside from its own record.
  {
    const COLORREF papier = Rec_Taille_doc_partage.couleur, dehors = Rec_Taille_doc_partage.couleur_cadre_externe;
    if (w.window_outils != nullptr) w.window_outils->Set_etat_noir_blanc();
    Rec_Taille_doc_partage.couleur = w.rec_Taille_doc.couleur = papier;
    Rec_Taille_doc_partage.couleur_cadre_externe = w.rec_Taille_doc.couleur_cadre_externe = dehors;
  }
  // A drawing saved with a renderer is shown with it.
  if (!binaire && w.window_outils != nullptr) {
    const std::string& mode = etat_de_vue_lu.mode_video;
    if (mode == "Plus") w.window_outils->Actu_l_indication_de_mode_Gdi_God(TEGPA_plus);
    else if (mode == "Gdi") w.window_outils->Actu_l_indication_de_mode_Gdi_God(TEGPA_Gdi);
    else if (mode == "Alias") w.window_outils->Actu_l_indication_de_mode_Gdi_God(TEGPA_alias);
  }
  // The panels and the object list hold elements and layers of the drawing
  // just replaced: they take the drawing read before anything repaints.
  if (rafraichir_les_panneaux_de_la_selection) rafraichir_les_panneaux_de_la_selection();
  if (!w.une_liste_de_variable) w.une_liste_de_variable = std::make_shared<TD_Liste_variable>();
  variables_lues->clone(*w.une_liste_de_variable);
  Variables_relues(&w, w.une_liste_de_variable.get());
  if (ajouter == TAjouter_ce_fichier_aux_xfiles) Ajouter_ce_fichier_aux_xfiles(chemin);
  Ajouter_aux_dessins_recents(chemin);
  const std::size_t diese = chemin.find('#');
  chemin_du_dessin_courant = diese == std::string::npos ? chemin : chemin.substr(0, diese) + ".ato";
  // The window still shows what it showed before the read.
  w.Redraw(-1);
  Affiche_une_ligne_de_progression(100, false, debut, 1, 1);
  const std::int64_t ecoule = maintenant_ms() - debut;
  if (!demarrage_en_cours)
    Unit_status::Set_temp_de_lecture_and_filename(std::int32_t(ecoule), nom_sans_dossier(chemin), false, 5000,
                                                  std::int32_t(taille_du_fichier(chemin)));
  Fin_de_lecture(w, chemin, debut, true);
  // The view keeps the zoom and origin the file was saved with, read just
  // above: the scroll-bar reset, the fit-all zoom and the page view at zoom
  // 0.4 (under the page-centring preference) that could end a read would
  // each throw them away. The Open command shows the page itself, after.
  Prevoir_la_taille_du_fichier(TPEV_Ouvrir, chemin);
  Afficher_la_duree_au_centre_de_controle(debut);
  w.rechercher_si_des_elements_de_distance_vont_etre_mis_en_relation();
  w.Afficher_le_temps(maintenant_ms() - debut, "Lecture", false, false);
  return true;
}

void (*apres_l_installation_de_la_vue)(TDisque_window& w) = nullptr;

void Installer_la_vue(TDisque_window& w, Tvue_du_dessin& lu) {
  // The event record holds plain pointers it owns; the scratch view holds
  // them in unique_ptr, so exchanging both frees whatever the read replaced.
  auto echanger = [](auto*& dans_la_fenetre, auto& tenu) {
    auto* ancien = dans_la_fenetre;
    dans_la_fenetre = tenu.release();
    tenu.reset(ancien);
  };
  // What the tools, panels and dialogs hold of the drawing that goes is
  // let go while it is still the window's.
  if (w.wmsg.col_dessin != nullptr) Annoncer_les_elements_remplaces(*w.wmsg.col_dessin);
  echanger(w.wmsg.col_dessin, lu.col_dessin);
  // The shapes reach the drawing shown, as after New (a fade switches the
  // others off; a text block knows it is selected).
  dessin_ouvert = w.wmsg.col_dessin;
  echanger(w.wmsg.colec_guide_verticale, lu.colec_guide_verticale);
  echanger(w.wmsg.colec_guide_horizontale, lu.colec_guide_horizontale);
  echanger(w.wmsg.colec_guide_anglulaire, lu.colec_guide_anglulaire);
  std::swap(w.wmsg.zoom_coef, lu.zoom_coef);
  std::swap(w.wmsg.origine, lu.origine);
  std::swap(w.wmsg.dec_origine, lu.dec_origine);
  if (apres_l_installation_de_la_vue != nullptr) apres_l_installation_de_la_vue(w);
}

bool Ajouter_ce_fichier(TDisque_window& w, const std::string& chemin) {
  const std::int64_t debut = maintenant_ms();
  // The insertion reads into a copy of nothing: layers read are appended to
  // the open drawing only when the whole file was read.
  tcol_plan lu;
  lu.list_calque->Clear();
  const std::string nom = nom_sans_dossier(chemin);
  auto* calque = new TCalque(nom);
  lu.list_calque->Add(calque);
  Tcollec_guide v, h, a;
  Tcible_de_lecture cible;
  cible.plan = &lu;
  cible.calque = calque;
  cible.verticaux = &v;
  cible.horizontaux = &h;
  cible.angulaires = &a;
  cible.ajouter = true;
  cible.barre = true;
  const Tresultat_de_lecture resultat = Lire_un_dessin(chemin, cible);
  if (!resultat.reussi) {
    message(Texte_de_l_echec_de_lecture(chemin, resultat), 5600);
    return false;
  }
  w.wmsg.colec_guide_verticale->DeleteAll();
  w.wmsg.colec_guide_horizontale->DeleteAll();
  w.wmsg.colec_guide_anglulaire->DeleteAll();
  tcol_plan& d = *w.wmsg.col_dessin;
  while (lu.compte_tout_les_plans() > 0) {
    TCalque* c = lu.calque(0);
    lu.list_calque->Extract(c);
    if (c->count() == 0 && c == calque && lu.compte_tout_les_plans() > 0) {
      delete c;  // the layer made for the read, left empty
      continue;
    }
    d.list_calque->Add(c);
  }
  if (TCalque* dernier = d.calque(d.compte_tout_les_plans() - 1))
    if (dernier->nom.find('?') != std::string::npos || dernier->nom.find("calque") != std::string::npos)
      dernier->nom = nom;
  Fin_de_lecture(w, chemin, debut, false);
  return true;
}

void Inserer_loadfile(TDisque_window& w) {
  if (w.is_aide_context(kAideInsererUnDessin)) return;
  static const char* const filtres[][2] = {{"Fichiers Rezuzari (*.ato)", "*.ato"},
                                           {"Les fichiers de type BMP", "*.bmp"},
                                           {"Les fichiers antécédants de type BTO (*.bto)", "*.bto"},
                                           {"Les fichiers de type DXF", "*.dxf"},
                                           {"Les fichiers de type HTM", "*.htm"},
                                           {"Les fichiers de type JPG", "*.jpg"},
                                           {"Les fichiers de type PNG", "*.png"},
                                           {"Les fichiers de type PS", "*.ps"},
                                           {"Les fichiers de type SVG", "*.svg"},
                                           {"Les fichiers de type XML", "*.xml"},
                                           {"Tous les fichiers *.*", "*.*"}};
  std::string filtre;
  for (const auto& f : filtres) filtre += std::string(f[0]) + '\0' + f[1] + '\0';
  filtre += '\0';
  char dossier[1024] = {};
  RegGetPrivateProfileString("Chemin", "ato", "", dossier, sizeof dossier);
  char nom[1024] = {};
  std::snprintf(nom, sizeof nom, "%s", nom_sans_dossier(chemin_du_dessin_courant).c_str());
  std::int32_t index = 1;
  if (!Affiche_le_dialogue_de_lecture(w.hwindow, nom, dossier, filtre.c_str(), "ato", false, 1024, "Inserer", index))
    return;
  Ajouter_ce_fichier(w, nom);
}

void Ouvrir_ce_fichier(TDisque_window& w, const std::string& chemin, bool pour_revenir) {
  RegWritePrivateProfileString("xfile", "Dernier fichier ouvert", chemin.c_str());
  const std::string e = extension_minuscule(chemin);
  if (e == ".ztz") return;
  auto parmi = [&e](std::initializer_list<const char*> l) {
    for (const char* a : l)
      if (e == a) return true;
    return false;
  };
  if (parmi({".bio", ".bic"})) w.Trace_log("Ouvrir", chemin);
  // An import adds to the drawing shown: "Revenir" gives it back as it
  // stood before.
  if (pour_revenir && parmi({".ps", ".eps", ".ai", ".dxf", ".svg", ".svgz", ".osm", ".gml", ".txt", ".bat", ".hgl",
                             ".plt", ".hpgl", ".jpg", ".jpeg", ".bmp", ".tga", ".gif", ".png", ".webp", ".xml", ".htm"}))
    w.Revenir_sur_la_commande_nouveau();
  if (parmi({".ps", ".eps", ".ai"})) {
    bool cairo = false, xara = false;
    const bool lu = w.Ouvrir_un_eps(chemin, cairo, xara);
    w.Fin_d_import_postscript(lu, cairo, xara, true);
    return;
  }
  if (e == ".dxf") return w.Ouvrir_un_dxf(chemin);
  if (e == ".svg" || e == ".svgz") return w.Ouvrir_un_svg(chemin);  // ".svgz": gzip-compressed
  if (e == ".osm") return w.Ouvrir_un_osm(chemin);
  if (e == ".gml") return w.Ouvrir_un_gml(chemin);
  if (parmi({".txt", ".bat"})) return w.Lecture_de_fichier_text_ascii(chemin);
  if (parmi({".hgl", ".plt", ".hpgl"})) return w.Lecture_d_un_fichier_hpgl(chemin);
  if (parmi({".jpg", ".jpeg", ".bmp", ".tga", ".gif", ".png", ".webp"})) {
    // The WebP reader writes its own line.
    if (e != ".webp") w.Trace_log("Importer", chemin);
    w.Lecture_d_un_fichier_image_open_image_file(chemin, false, TAjouter_ce_fichier_aux_xfiles);
    return;
  }
  if (parmi({".xml", ".htm"})) return w.Ouvrir_un_xml(chemin);
  // Every other file is a drawing, in either form: the reading chooses the
  // reader by what the file holds, whatever its extension. It takes the
  // place of the drawing shown, which is kept or saved first.
  if (!Garder_le_dessin_avant_de_le_remplacer(w, chemin)) return;
  // Only once the user let the drawing go: the copy marks it modified,
  // which a failed read, keeping the drawing, takes back.
  const bool modifie = w.Is_Dirty;
  if (pour_revenir) w.Revenir_sur_la_commande_nouveau();
  TDisque_window_base::Enregistrer_ce_chemin("ato", chemin);
  if (Lecture_du_fichier(w, chemin, TAjouter_ce_fichier_aux_xfiles, true)) {
    chemin_du_dessin_courant = chemin;
    Montrer_le_dessin_ouvert(w);
  } else if (pour_revenir && !modifie) {
    w.ReSet_dirty();
  }
}

TFiltre_d_ouverture Filtre_d_ouverture(const std::string& dessin_courant) {
  const std::string ext = extension_minuscule(dessin_courant);
  if (ext == ".bio") return {1, "*.bio"};
  if (ext == ".bic") return {2, "*.bic"};
  return {3, "*.ato"};
}

void Ouvrir_loadfile(TDisque_window& w) {
  if (w.is_aide_context(101)) return;
  const std::int32_t usage = RegGetPrivateProfileInt("Count", "Open usage", 0) + 1;
  RegWritePrivateProfileInt("Count", "Open usage", usage);
  message("Vous avez utilisé ce module " + std::to_string(usage) + " fois", 9000);
  static const char* const filtres[][2] = {
      {"Zizoraru *.bio", "*.bio"},
      {"Zizoraru Back *.bic", "*.bic"},
      {"Rezuzari *.ato", "*.ato"},
      {"Les fichiers de type Ai de Xara", "*.ai"},
      {"Les fichiers de type BAT", "*.bat"},
      {"Les fichiers de type BMP", "*.bmp"},
      {"Les fichiers antécédants de type BTO (*.bto)", "*.bto"},
      {"Les fichiers InkScape Cairo PS", "*.ps"},
      {"Les fichiers DXF", "*.dxf"},
      {"Les fichiers GIF", "*.gif"},
      {"Les fichiers HTM", "*.htm"},
      {"Les fichiers HGL", "*.hgl"},
      {"Les fichiers HPGL", "*.hpgl"},
      {"Les fichiers JPG", "*.jpg"},
      {"Les fichiers OSM", "*.osm"},
      {"Les fichiers PLT", "*.plt"},
      {"Les fichiers PNG", "*.png"},
      {"Les fichiers SVG", "*.svg"},
      {"Les fichiers TGA", "*.tga"},
      {"Les fichiers PS Cairo d'inkscape", "*.ps"},
      {"Les fichiers TXT", "*.txt"},
      {"Les fichiers WEBP", "*.webp"},
      {"Les fichiers XML", "*.xml"},
      {"Tous les fichiers *.*", "*.*"}};
  std::string filtre;
  for (const auto& f : filtres) filtre += std::string(f[0]) + '\0' + f[1] + '\0';
  filtre += '\0';
  char dossier[1024] = {};
  RegGetPrivateProfileString("Chemin", "ato", "", dossier, sizeof dossier);
  const TFiltre_d_ouverture depart = Filtre_d_ouverture(chemin_du_dessin_courant);
  char nom[1024] = {};
  std::snprintf(nom, sizeof nom, "%s", depart.motif);
  std::int32_t index = depart.index;
  // The tool window stands aside while the dialog is open.
  HWND outils = w.window_outils != nullptr ? w.window_outils->Fenetre_de_la_palette() : nullptr;
  const bool outils_visibles = outils != nullptr && IsWindowVisible(outils);
  if (outils_visibles) ShowWindow(outils, SW_HIDE);
  if (Affiche_le_dialogue_de_lecture(w.hwindow, nom, dossier, filtre.c_str(), depart.motif + 2, false, 1024, "Ouvrir",
                                     index)) {
    const std::uint32_t debut = GetTickCount();
    Ouvrir_ce_fichier(w, nom, true);
    positionnement_afficher_le_temps(debut, "Ouvrir");
  }
  if (outils_visibles) ShowWindow(outils, SW_SHOW);
  if (ApercusWindow != nullptr && ApercusWindow->hwindow != nullptr) InvalidateRect(ApercusWindow->hwindow, nullptr, FALSE);
  Ajouter_un_raccourcis(101, 1319);
  // Whatever was opened, or nothing, the view ends on the page.
  w.Zoom_sur_la_page();
  w.Redraw(-1);
}
