// The drawing window's commands of this folder, installed at start-up into
// its table of installed rows (view/commandes_installees.h).

#include "files/fenetres_des_fichiers.h"  // fenetres_des_fichiers
#include "files/commandes_des_fichiers.h"

#include "files/analyse_traces.h"
#include "files/clavier.h"
#include "files/dial_dico.h"
#include "files/dico_full_screen.h"
#include "files/chercher_des_jpegs.h"
#include "files/chercher_mes_ato.h"
#include "files/diagrammes_du_mois.h"
#include "files/dictionnaire_illustre.h"
#include "files/explorer.h"
#include "files/repertoire_dialogue.h"
#include "files/images_a_revoir.h"
#include "files/liste_de_jpeg.h"
#include "files/open_jpeg_file.h"
#include "files/open_with.h"  // Ouvrir_avec_textpad
#include "files/propriete_du_fichier.h"
#include "files/trace_logiques.h"
#include "files/typographie_du_collage.h"
#include "files/unit_time.h"
#include "foundation/trec_pref.h"      // bool_Options_a_zorid_cochers_par_default
#include "foundation/wutil_files.h"    // get_exe_path
#include "framework/help_pages.h"      // setcursor_wait
#include "framework/status_line.h"     // Unit_status
#include "framework/wmain_services.h"  // Invalidate_les_panneaux
#include "model/file_names.h"          // T_Deux_nom_id_collection
#include "platform/win/menus.h"  // the review pop-up
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de
#include "view/disque_window_ouvrir.h"  // chemin_du_dessin_courant
#include "view/fenetres_d_aide.h"  // fenetres_d_aide
#include "view/rapport_de_recherche.h"  // Nombre_de_fichier_et_temps
#include "view/typographie_services.h"  // services_typographiques
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr std::uint16_t kAideImagesARevoir = 105;
constexpr std::uint16_t kAidePlancheContact = 1151;
constexpr std::uint16_t kAideCleUsb = 4019;
constexpr std::uint16_t kAideVoirLeCodeSource = 132;

// The contact sheet of the explored folders: explores first when the tree
// is not complete (the walk's end sends this command again), then lists the
// folders' JPEG files in the drive image list and shows the folders' menu.
void planche_contact_des_dossiers(TDisque_window& w, bool usb) {
  const bool vide = arbre_des_repertoires == nullptr || arbre_des_repertoires->col.Count() == 0;
  if (!exploration_terminee || vide) {
    if (usb) Procedure_recherche_les_fichiers_sur_une_cle_usb();
    else Recherche_les_fichiers();
    return;
  }
  const std::uint32_t debut = std::uint32_t(GetTickCount());
  const HCURSOR avant = setcursor_wait();
  if (liste_de_jpeg == nullptr) new Tliste_de_jpeg(Services_de(w).Objet_fenetre(), "Liste d'images");
  liste_de_jpeg->list_de_jpeg.clear();
  // The list down the desktop's left side; shown at once unless it is to be
  // sorted first.
  RECT bureau{0, 0, 800, 600};
  GetWindowRect(GetDesktopWindow(), &bureau);
  MoveWindow(liste_de_jpeg->hwindow, bureau.left + 50, bureau.top + 60, 400,
             std::max<LONG>(100, bureau.bottom - bureau.top - GetSystemMetrics(SM_CYSMCAPTION) - 80), TRUE);
  const bool trier = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
  if (!trier) ShowWindow(liste_de_jpeg->hwindow, SW_SHOWNOACTIVATE);
  Procedure_creer_le_menu_popup(false);
  if (liste_de_jpeg != nullptr) {
    Nombre_de_fichier_et_temps(120, std::int32_t(liste_de_jpeg->list_de_jpeg.size()), debut);
    if (trier) liste_de_jpeg->Trier();
    ShowWindow(liste_de_jpeg->hwindow, SW_SHOWNOACTIVATE);
    InvalidateRect(liste_de_jpeg->hwindow, nullptr, FALSE);
  }
  SetCursor(avant);
}

// "Revoir": the review list of the remembered images at the pointer, the
// same items as the menu bar's "Regarder ces images" (55555 + i), made for
// the time it is shown so that it stays whole whether the bar is shown or not.
void revoir_les_images(TDisque_window& w) {
  if (!images_a_revoir_pretes) return;
  Attendre_la_lecture_des_images_a_revoir();
  HMENU m = CreatePopupMenu();
  Initialisation_des_image_a_revoir(m);
  POINT p{0, 0};
  GetCursorPos(&p);
  if (GetMenuItemCount(m) > 0) TrackPopupMenu(m, 0, p.x, p.y, 0, Services_de(w).Poignee(), nullptr);
  DestroyMenu(m);
}

}  // namespace

void installer_les_commandes_des_fichiers() {
  // The control centre's JPEG browser tile opens the same browser as command 118.
  fenetres_des_fichiers.navigateur_jpeg = &Ouvrir_le_navigateur_jpeg;
  // Once: the table itself says whether they are there (a table put back
  // as it was before them takes them again).
  if (Commande_installee(kCmdInformationsExif) != nullptr) return;
  auto& t = Commandes_installees();
  t.push_back({kCmdImageARevoir, kCmdDerniereImageARevoir, [](TDisque_window& w, std::int32_t id) {
                 TServices_de_la_fenetre& fenetre = Services_de(w);
                 if (fenetre.is_aide_context(kAideImagesARevoir)) return;
                 Retrouver_ces_images(fenetre.wmsg, id - kCmdImageARevoir);
                 Invalidate_les_panneaux();
               }});
  t.push_back({kCmdInformationsExif, kCmdInformationsExif,
               [](TDisque_window& w, std::int32_t) { Enregistrer_les_informations_exif(Services_de(w).wmsg); }});
  t.push_back({kCmdNavigateurJpeg, kCmdNavigateurJpeg,
               [](TDisque_window& w, std::int32_t) { Ouvrir_le_navigateur_jpeg(Services_de(w).Objet_fenetre()); }});
  t.push_back({kCmdPlancheContactDossiers, kCmdPlancheContactDossiers,
               [](TDisque_window& w, std::int32_t) {
                 if (Services_de(w).is_aide_context(kAidePlancheContact)) return;
                 planche_contact_des_dossiers(w, seulement_les_cles_usb);
               }});
  t.push_back({kCmdPlancheContactUsb, kCmdPlancheContactUsb,
               [](TDisque_window& w, std::int32_t) {
                 if (Services_de(w).is_aide_context(kAideCleUsb)) return;
                 const HCURSOR avant = setcursor_wait();
                 // The list starts empty for the key's pictures. Its decoding
                 // workers keep their own path and touch an entry only while
                 // the list still holds it.
                 if (liste_de_jpeg != nullptr) {
                   liste_de_jpeg->list_de_jpeg.clear();
                   liste_de_jpeg->liste_des_erreurs.clear();
                   liste_de_jpeg->liste_image.clear();
                   liste_de_jpeg->count = 0;
                   if (liste_de_jpeg->hwindow != nullptr) InvalidateRect(liste_de_jpeg->hwindow, nullptr, FALSE);
                 }
                 Unit_status::Show_a_message_court("Cette fonction peur être lente, veuillez patienter...", 0, 0);
                 exploration_terminee = false;
                 planche_contact_des_dossiers(w, true);
                 SetCursor(avant);
               }});
  t.push_back({kCmdReinitialiserLaListe, kCmdReinitialiserLaListe, [](TDisque_window&, std::int32_t) { Menu_Cmd_Reinitialiser_la_liste(); }});
  t.push_back({kCmdRechercherMesDessins, kCmdRechercherMesDessins,
               [](TDisque_window& w, std::int32_t) { Rechercher_mes_zadi(Services_de(w).Objet_fenetre()); }});
  t.push_back({kCmdRechercherDesImages, kCmdRechercherDesImages,
               [](TDisque_window& w, std::int32_t) { Rechercher_des_jpegs(Services_de(w).Objet_fenetre()); }});
  t.push_back({kCmdEspaceDisque, kCmdEspaceDisque,
               [](TDisque_window& w, std::int32_t) { Distribuer_lespace_disque(Services_de(w).Objet_fenetre()); }});
  t.push_back({kCmdCouperApresEof, kCmdCouperApresEof,
               [](TDisque_window& w, std::int32_t) { menu_Cut_At_EOF(Services_de(w).Objet_fenetre()); }});
  t.push_back({kCmdActiverLaRecherche, kCmdActiverLaRecherche, [](TDisque_window&, std::int32_t) { Activer_la_recherche(); }});
  // The explored-folders menu: 19000.. browse, 20000.. explorer, 30000.. contact sheet.
  t.push_back({19000, 39999, [](TDisque_window&, std::int32_t id) { Executer_une_commande_d_exploration(WPARAM(id)); }});
  t.push_back({kCmdRevoir, kCmdRevoir, [](TDisque_window& w, std::int32_t) { revoir_les_images(w); }});
  t.push_back({146, 146, [](TDisque_window& w, std::int32_t) { Print_file_propriete(w); }});
  // "Voir le code source...": the drawing's file in a text program.
  t.push_back({kCmdVoirLeCodeSource, kCmdVoirLeCodeSource, [](TDisque_window& w, std::int32_t) {
                 TServices_de_la_fenetre& fenetre = Services_de(w);
                 if (fenetre.is_aide_context(kAideVoirLeCodeSource)) return;
                 TWinbase* parent = fenetre.Objet_fenetre()->parent;
                 Ouvrir_avec_textpad(parent != nullptr ? parent->hwindow : fenetre.Poignee(), chemin_du_dessin_courant);
               }});
  t.push_back({437, 437, [](TDisque_window& w, std::int32_t) { Representer_l_utilisation_periodique(w); }});
  t.push_back({130, 130, [](TDisque_window& w, std::int32_t) { Show_trace_logiques(w); }});
  t.push_back({139, 139, [](TDisque_window& w, std::int32_t) { Found_exported_file(w); }});
  t.push_back({10121, 10121, [](TDisque_window& w, std::int32_t) { Show_trace_logiques_today(w); }});
  t.push_back({kCmdAnalyserLesTraces, kCmdAnalyserLesTraces,
               [](TDisque_window& w, std::int32_t) { Show_analyser_les_traces_logiques(w); }});
  t.push_back({9162, 9162, [](TDisque_window& w, std::int32_t) { Basculer_le_clavier(w); }});
  t.push_back({9981, 9981, [](TDisque_window& w, std::int32_t) { Basculer_la_ligne_des_temps(w); }});
  // The illustration dictionary: full screen (9320) and the clip-art window (119).
  t.push_back({9320, 9320, [](TDisque_window& w, std::int32_t) { show_the_grand_dictionnaire(w); }});
  t.push_back({119, 119, [](TDisque_window& w, std::int32_t) { Show_the_dictionnary(w); }});
  // "Publier sur le web": the illustration catalogue's drawings re-saved.
  t.push_back({132, 132, [](TDisque_window& w, std::int32_t) { convertir_les_rezuzari_en_condenser(w, get_exe_path()); }});
  fenetres_d_aide.oublier_le_dictionnaire = [] { DicoWindow = nullptr; };
  commande_d_explorateur_installee = [](TDisque_window&, WPARAM w) { Executer_une_commande_d_exploration(w); };
  survol_de_l_explorateur_installe = [](TDisque_window&, HMENU menu, UINT bas, unsigned drapeaux) {
    Survol_du_menu_d_exploration(menu, bas, drapeaux);
  };
  Initialise_record_typographie();
  // The keyboard table follows the typeface the drawing window's commands give.
  services_typographiques.changement_de_fonte = [](const std::string& nom) {
    if (clavierwindow != nullptr) clavierwindow->Changement_de_fonte(nom);
  };
  services_typographiques.changement_de_true_type = [](const std::string& face) {
    if (clavierwindow != nullptr) clavierwindow->Changement_de_true_type(face);
  };
  question_de_la_typographie_du_collage = Question_de_la_typographie_du_collage;
}
