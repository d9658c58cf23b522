// The import commands of the drawing window and the format openers they,
// the Open command and dropped files share: each opener prepares the
// window, runs the reader of its format into the active layer and records
// the undo step and the usage-log line.

#include <algorithm>  // transform
#include <cctype>     // tolower
#include <climits>  // INT32_MAX
#include <cstdio>   // snprintf
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>  // exchange, pair
#include <vector>
#include <memory>

#include "foundation/relation.h"   // log_pouce_to_10mm
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trace_log.h"  // Trace_log
#include "foundation/u_two_trans.h"  // progress_services
#include "framework/curseur_d_attente.h"  // Curseur_d_attente
#include "framework/messages_prives.h"
#include "model/liste_variable.h"    // TD_Liste_variable
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_de_lecture
#include "foundation/uregedit.h"       // "Open usage"
#include "foundation/unity.h"          // avec_des_points
#include "foundation/wutil.h"          // maintenant_ms
#include "foundation/wutil_files.h"    // Lecture_de_ce_fichier_txt, taille_du_fichier
#include "framework/message_box.h"     // MessageBox_printf
#include "model/arbre_memoire.h"    // Tarbre_memoire: the console's tree
#include "view/console_fwd.h"       // console_TreeView1
#include "view/disque_window_commandes.h"  // kCmdApresCentragePostScript
#include "view/outils.h"                 // Ttool_drawing: the palette painted before a reading
#include "view/dialogues_de_la_vue.h"  // Choisir_les_calques_dxf
#include "io/options_xml_dialog.h"     // TForm_choose_options_xml
#include "io/gpx_position_dialog.h"    // TGPX_Position_Dialog
#include "io/u_dxf_parser.h"           // ouvrir_un_dxf_seconde_methode
#include "io/u_lecture_geo.h"          // GPX, GML, OpenStreetMap
#include "io/u_lecture_hpgl.h"       // lecture_hpgl
#include "io/u_lecture_postscript.h"   // lecture_adobe_illustrator
#include "io/u_lecture_svg.h"          // lecture_inkscape_format_of_svg_with_an_xml_parseur
#include "io/u_lecture_xml.h"          // read_an_xml_file
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_textes.h"       // TForme_bloc_de_true_type
#include "platform/win/dialogs.h"      // MB_ flags
#include "platform/win/win.h"          // PostMessageA, GetParent
#include "foundation/table_des_chaines.h"   // Texte_de_la_chaine
#include "framework/status_line.h"     // Unit_status
#include "framework/wmain_services.h"           // Invalidate_les_panneaux, wmain_resize
#include "view/disque_window.h"
#include "view/fenetre_des_calques.h"  // Remplir_la_fenetre_des_calques
#include "framework/occupation.h"  // Marque_occupee
#include "view/unit_menu.h"  // Prevoir_la_taille_du_fichier
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier, Ouvrir_ce_fichier, Ajouter_aux_dessins_recents
#include "platform/vcl/sysutils.h"  // LowerCase
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr std::uint16_t kImportPostscript = 1524;  // "L'import Postscript"
constexpr std::uint16_t kImportInkscape = 1525;    // "L'import Inkscape"
constexpr std::uint16_t kImportOsm = 2435;         // "Importer un fichier OSM "
constexpr std::uint16_t kLectureAscii = 2444;      // "Lecture de ce fichier Ascii"
constexpr std::uint16_t kLectureHpgl = 2471;       // "Lecture HPGL"
constexpr std::uint16_t kLecturePlt = 2472;        // "Lecture Plt"
constexpr std::uint16_t kTropVolumineux = 8204;    // "Fichier trop volumineux."
constexpr std::uint16_t kPointsOuSegments = 8921;  // "Voulez-vous créer des points (réponse Oui) ou des segments (réponse Non) ?"
constexpr std::uint16_t kRienTrouve = 8211;        // "Je n'ai rien trouvé dans le fichier %s "
constexpr std::uint16_t kPasFaite = 8363;          // "Cette opération ne s'est pas faite."

// The largest plain text read into a text block.
constexpr std::int64_t kTailleMaximaleDuTexte = 15999;

// The dispatcher's ids of the import commands.

bool existe(const std::string& chemin, std::int64_t* taille = nullptr) {
  const std::int64_t n = taille_du_fichier(chemin);
  if (n >= 0 && taille != nullptr) *taille = n;
  return n >= 0;
}

using Tfiltres = std::initializer_list<std::pair<const char*, const char*>>;

struct Tdialogue_d_import {
  const char* cle;
  const char* nom_initial;
  const char* extension;
  const char* titre;
  Tfiltres filtres;
};

// The open dialog in the folder remembered under the key; the chosen path
// ("" when cancelled). The folder is remembered again after a choice.
std::string Choisir_un_fichier(HWND owner, const Tdialogue_d_import& d) {
  std::string filtre;
  for (const auto& f : d.filtres) filtre += std::string(f.first) + '\0' + f.second + '\0';
  filtre += '\0';
  const std::string dossier = TDisque_window_base::Lecture_du_chemin(d.cle);
  char nom[1024] = {};
  std::snprintf(nom, sizeof nom, "%s", d.nom_initial);
  std::int32_t index = 1;
  if (!Affiche_le_dialogue_de_lecture(owner, nom, dossier.c_str(), filtre.c_str(), d.extension, false, 1024, d.titre,
                                      index))
    return "";
  TDisque_window_base::Enregistrer_ce_chemin(d.cle, nom);
  return nom;
}

}  // namespace

bool TDisque_window_base::Est_une_commande_d_import(std::int32_t id) {
  switch (id) {
    case kCmdImportGraphity:
    case kCmdImportPostscript:
    case kCmdImportSvg:
    case kCmdImportDxf:
    case kCmdImportGpx:
    case kCmdOuvrirUnFichier:
    case kCmdImportOsm:
    case kCmdImportHpgl:
    case kCmdMenuDesVersions:
    case kCmdVoirDesImages:
      return true;
    default:
      return id >= kPremiereVersion && id <= kDerniereVersion;
  }
}

bool TDisque_window_base::Commande_d_import(std::int32_t id) {
  switch (id) {
    case kCmdImportGraphity: import_graphity(); return true;
    case kCmdImportPostscript: import_adobe_illustrator(); return true;
    case kCmdImportSvg: import_Inkscape(); return true;
    case kCmdImportDxf:
      import_AutoCad_seconde_methode();
      wmain_resize();
      return true;
    case kCmdImportGpx: import_gpx(); return true;
    case kCmdOuvrirUnFichier: Import_Ouvrir_un_fichier_rezuzari(); return true;
    case kCmdImportOsm: import_Open_Street_Map(); return true;
    case kCmdImportHpgl: import_hpgl(); return true;
    case kCmdMenuDesVersions: Ouvrir_Special_create_menu_a_partir_du_Dossier(); return true;
    case kCmdVoirDesImages: Menu_ouvrir_une_image(); return true;
    default:
      // A version chosen from the versions menu.
      if (id >= kPremiereVersion && id <= kDerniereVersion) {
        Ouvrir_Special_read_file(id - kPremiereVersion);
        return true;
      }
      return false;
  }
}

// ---- the import commands ------------------------------------------------------------

void TDisque_window_base::import_hpgl() {
  if (is_aide_context(101)) return;
  const std::string f = Choisir_un_fichier(
      hwindow, {"hpgl", "*.hpgl", "hpgl", "Ouvrir un fichier HPGL",
                {{"Fichiers Plotter *.HPGL ", "*.hpgl"}, {"Tous les fichiers *.*", "*.*"}}});
  if (!f.empty()) Lecture_d_un_fichier_hpgl(f);
}

void TDisque_window_base::import_adobe_illustrator() {
  if (is_aide_context(126)) return;
  const std::string f = Choisir_un_fichier(hwindow, {"eps", "*.eps", "ps", "Ouvrir",
                                                     {{"Fichiers Postscript à la norme Cairo (*.eps)", "*.eps"},
                                                      {"Fichiers *.ps", "*.ps"},
                                                      {"Fichiers Adobe Illustrator *.ai", "*.ai"},
                                                      {"Tous les fichiers *.*", "*.*"}}});
  if (f.empty()) return;
  bool cairo = false, xara = false;
  const bool lu = Ouvrir_un_eps(f, cairo, xara);
  Fin_d_import_postscript(lu, cairo, xara, true);
}

void TDisque_window_base::import_Open_Street_Map() {
  if (is_aide_context(120)) return;
  const std::string f = Choisir_un_fichier(
      hwindow, {"osm", "*.osm", "osm", "Importer un fichier à la norme OSM",
                {{"Fichiers Open Street Map OSM *.osm", "*.osm"}, {"Tous les fichiers *.*", "*.*"}}});
  if (!f.empty()) Ouvrir_un_osm(f);
}

void TDisque_window_base::import_Inkscape() {
  if (is_aide_context(120)) return;
  const std::string f = Choisir_un_fichier(
      hwindow, {"svg", "*.svg", "svg", "Importer un fichier à la norme SVG",
                {{"Fichiers Inkscape SVG *.svg", "*.svg"}, {"Tous les fichiers *.*", "*.*"}}});
  if (!f.empty()) Ouvrir_un_svg(f);
}

void TDisque_window_base::import_graphity() {
  if (is_aide_context(120)) return;
  // The GML import offers the SVG filter: a GML file is reached through
  // "Tous les fichiers" or by typing its name.
  const std::string f = Choisir_un_fichier(
      hwindow, {"gml", "*.gml", "gml", "Ouvrir", {{"Fichiers Inkscape SVG *.svg", "*.svg"}, {"Tous les fichiers *.*", "*.*"}}});
  if (f.empty()) return;
  Ouvrir_un_gml(f);
  Redraw(kImportInkscape);
}

void TDisque_window_base::import_gpx() {
  if (is_aide_context(120)) return;
  const std::string f = Choisir_un_fichier(
      hwindow, {"gpx", "*.gpx", "gpx", "Ouvrir", {{"Fichiers GPX *.gpx", "*.gpx"}, {"Tous les fichiers *.*", "*.*"}}});
  if (f.empty()) return;
  Ouvrir_un_gpx(f);
  Redraw(kImportInkscape);
}

void TDisque_window_base::import_AutoCad_seconde_methode() {
  if (is_aide_context(134)) return;
  const std::string f = Choisir_un_fichier(hwindow, {"dxf", "*.dxf", "dxf", "Importer un fichier à la norme DxF",
                                                     {{"Preview with autodesk file *.dxf", "*.dxf"},
                                                      {"Preview with rezuzari file *.ato", "*.ato"},
                                                      {"Tous les fichiers          *.*", "*.*"}}});
  if (f.empty()) return;
  if (a_l_extension(f, ".ato")) {
    Enregistrer_ce_chemin("ato", f);
    Lecture_du_fichier(*static_cast<TDisque_window*>(this), f, TAjouter_ce_fichier_aux_xfiles, true);
    Trace_log("Ouvrir", f);
  } else {
    // The command's own line; the reader writes its own as well.
    Enregistrer_ce_chemin("dxf", f);
    Trace_log("Importer", f);
  }
  if (a_l_extension(f, ".dxf")) Ouvrir_un_dxf(f);
}

void TDisque_window_base::Import_Ouvrir_un_fichier_rezuzari() {
  if (Aide()) {
    is_aide_context(134);
    if (hwindow != nullptr) PostMessageA(hwindow, WM_COMMAND, 101, 0);
    return;
  }
  const std::int32_t usage = RegGetPrivateProfileInt("Zizire N°15", "Open usage", 0) + 1;
  RegWritePrivateProfileInt("Zizire N°15", "Open usage", usage);
  Unit_status::Show_a_message(("Vous avez utilisé ce module " + std::to_string(usage) + " fois").c_str(), 9000, 0, 0);
  const std::string f = Choisir_un_fichier(hwindow, {"alpha", "", "ato", "Ouvrir",
                                                     {{"Fichier Rezuzari *.ato", "*.ato"},
                                                      {"Fichier bionique *.bio", "*.bio"},
                                                      {"Windows Bmp *.bmp", "*.bmp"},
                                                      {"Fichier Autocad *.dxf", "*.dxf"},
                                                      {"Compuserve Gif *.gif", "*.gif"},
                                                      {"Consortium Jpeg *.jpg", "*.jpg"},
                                                      {"Portable Network Graphic *.png", "*.png"},
                                                      {"Fichier Postscript *.ps", "*.ps"},
                                                      {"Fichier Inkscape *.svg", "*.svg"},
                                                      {"Targa Tga *.tga", "*.tga"},
                                                      {"Google WebP *.webp", "*.webp"},
                                                      {"Tous les fichiers *.*", "*.*"}}});
  if (!f.empty()) {
    auto est = [&f](const char* s) { return a_l_extension(f, s); };
    TDisque_window& w = *static_cast<TDisque_window*>(this);
    if (est(".bio")) {
      const std::int64_t debut = maintenant_ms();
      Lecture_du_fichier(w, f, Tsans_ajouter_aux_xfile, false);
      Afficher_le_temps(maintenant_ms() - debut, "Lecture");
    } else if (est(".ps") || est(".eps")) {
      bool cairo = false, xara = false;
      const bool lu = Ouvrir_un_eps(f, cairo, xara);
      Fin_d_import_postscript(lu, cairo, xara, false);
    } else if (est(".webp")) {
      Lecture_d_un_fichier_webp(f);
    } else if (est(".jpg") || est(".gif") || est(".bmp") || est(".png") || est(".tga")) {
      Lecture_d_un_fichier_image_open_image_file(f, false, TAjouter_ce_fichier_aux_xfiles);
    } else if (est(".dxf")) {
      Ouvrir_un_dxf(f);
    } else if (est(".svg")) {
      Ouvrir_un_svg(f);
    } else if (est(".ato")) {
      // The palette is painted before the reading, which may take a while.
      if (window_outils != nullptr)
        if (HWND palette = window_outils->Fenetre_de_la_palette()) UpdateWindow(palette);
      Enregistrer_ce_chemin("ato", f);
      Lecture_du_fichier(w, f, Tsans_ajouter_aux_xfile, true);
    }
  }
  Redraw(-1);
}

// ---- the format openers -------------------------------------------------------------

namespace {
// Why the last PostScript file opened gave nothing ("" when it was read):
// the opener reads, the end of the import tells.
std::string raison_du_refus_postscript;
}  // namespace

void TDisque_window_base::Fin_d_import_postscript(bool lu, bool cairo, bool xara, bool boite_si_refus) {
  if (!lu) {
    // The box tells the reader's reason when it gave one, else the plain
    // refusal.
    const std::string raison = std::exchange(raison_du_refus_postscript, std::string());
    if (!boite_si_refus) Redraw(kImportPostscript);
    else if (!raison.empty()) MessageBox_PC(hwindow, raison.c_str(), MB_OK | MB_ICONINFORMATION);
    else MessageBox_printf(hwindow, kPasFaite, MB_OK | MB_ICONERROR, "");
    return;
  }
  if (wmsg.col_dessin == nullptr) return;
  // The step names the dialect read; a file of neither (the generic
  // Illustrator-style reading, Ghostscript's) takes the plain label.
  if (!xara && !cairo) {
    Redraw(kImportPostscript);
    return;
  }
  const std::string libelle = Texte_de_la_chaine(kImportPostscript) + (xara ? " Xara" : " Caïro");
  try {
    wmsg.col_dessin->Annul_Action_avec_une_chaine(libelle, TK_Afficher_le_temps);
  } catch (...) {
    Signaler_l_echec("Le pas d'annulation de l'import n'a pas été gardé");
  }
}

bool TDisque_window_base::Ouvrir_un_eps(const std::string& chemin, bool& cairo, bool& xara) {
  cairo = xara = false;
  raison_du_refus_postscript.clear();
  if (wmsg.col_dessin == nullptr) return false;
  tcol_plan& d = *wmsg.col_dessin;
  if (calque_actif() == nullptr) {
    d.list_calque->Add(new TCalque("PostScript"));
    d.index_actif = d.compte_tout_les_plans() - 1;
  }
  TCalque* calque = calque_actif();
  if (calque == nullptr) return false;
  calque->nom = "Lecture PostScript =";
  if (!existe(chemin)) return false;
  // The generic pass asks whether to centre what it added (two elements or
  // more), giving their frame in tenths of a millimetre.
  const TCentrer_postscript centrer = [this](const TRect& c) {
    const std::string texte = "Le cadre de positionnemennt est : [" + std::to_string(log_pouce_to_10mm(c.left)) + ";" +
                              std::to_string(log_pouce_to_10mm(c.top)) + ";" +
                              std::to_string(log_pouce_to_10mm(c.right)) + ";" +
                              std::to_string(log_pouce_to_10mm(c.bottom)) + "]\r\nVoulez-vous center cet élément ?";
    const bool oui = MessageBox_PC(hwindow, texte.c_str(), 36) == 6;
    if (oui) Redraw(-1);
    return oui;
  };
  const TResultat_postscript r = lecture_adobe_illustrator(chemin, d, *calque, centrer);
  // After centring the drawing window's command 26; not the vertical-axis
  // symmetry the design also sends, which would mirror a drawing read the
  // right way round.
  if (r.centre && hwindow != nullptr) SendMessageA(hwindow, WM_COMMAND, kCmdApresCentragePostScript, 0);
  // A cairo image passed over leaves its trace in the undo list.
  if (r.image_non_reconnue) {
    try {
      d.Annul_Action_avec_une_chaine("Caïro: Image pixelisée en bitmap non reconnue " + chemin, TK_Afficher_le_temps);
    } catch (...) {
      Signaler_l_echec("Le pas d'annulation de l'import n'a pas été gardé");
    }
  }
  cairo = r.cairo;
  xara = r.xara;
  // A file of which nothing could be read says why, when the import ends.
  raison_du_refus_postscript = r.lu ? std::string() : r.message;
  // A cut file keeps what was read before the cut, and says so.
  if (r.lu && !r.message.empty()) Unit_status::Show_a_message(r.message.c_str(), 8000, 0x0000FF, -1);
  if (r.lu) {
    // The recent list gets the path of any dialect; the layer is named after
    // the Xara dialect only when the file was in it.
    Ajouter_aux_dessins_recents(chemin);
    if (xara) calque->nom = "PostScript Xara";
  }
  Redraw(-1);
  Set_dirty();
  Selection_changer(true, T_afficher, T_Set_dirty);
  return r.lu;
}

void TDisque_window_base::Ouvrir_un_osm(const std::string& chemin) {
  TCalque* calque = calque_actif();
  if (calque == nullptr || !existe(chemin)) return;
  const Curseur_d_attente attente;
  const std::int64_t debut = maintenant_ms();
  Trace_log("Importer", chemin);
  if (!une_liste_de_variable) une_liste_de_variable = std::make_shared<TD_Liste_variable>();
  const TResultat_import r = lecture_Open_Street_Map(chemin, *calque, une_liste_de_variable.get());
  if (!r.lu) {
    MessageBox_PC(hwindow, r.message.c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  // A file cut short was read up to the cut: the status line says so.
  if (!r.message.empty()) Unit_status::Show_a_message(r.message.c_str(), 8000, 0x0000FF, -1);
  Redraw(-1);
  Invalidate_les_panneaux();
  Selection_changer(true, T_afficher, T_Set_dirty);
  const std::int64_t duree = maintenant_ms() - debut;
  try {
    wmsg.col_dessin->Annul_Action_avec_une_chaine_et_a_time(
        Texte_de_la_chaine(kImportOsm) + " " + ExtractFileName(chemin), duree, TK_Afficher_le_temps);
  } catch (...) {
    Signaler_l_echec("Le pas d'annulation de l'import n'a pas été gardé");
  }
  // The open variable library shows the variables the map brought: closed
  // and opened again.
  if (VariableDialog_instance != nullptr) {
    Attributs_variables();
    Attributs_variables();
  }
  Unit_status::Afficher_le_temps_d_execution(std::int32_t(duree));
}

void TDisque_window_base::Ouvrir_un_svg(const std::string& chemin) {
  TCalque* calque = calque_actif();
  if (calque == nullptr || !existe(chemin)) return;
  // Busy while the file is read; its size announced first.
  const Marque_occupee occupe(kOccupeLecture);
  Prevoir_la_taille_du_fichier(TPEV_Ouvrir, chemin);
  const std::int64_t debut = maintenant_ms();
  Trace_log("Importer", chemin);
  const TResultat_import r = lecture_inkscape_format_of_svg_with_an_xml_parseur(
      chemin, *calque, wmsg.colec_guide_verticale, wmsg.colec_guide_horizontale);
  if (!r.lu && !r.message.empty()) MessageBox_PC(hwindow, r.message.c_str(), MB_OK | MB_ICONINFORMATION);
  Afficher_le_temps(maintenant_ms() - debut, "Svg");
  Redraw(-1);
  try {
    wmsg.col_dessin->Annul_Action_avec_une_chaine_et_a_time(
        Texte_de_la_chaine(kImportInkscape) + " " + ExtractFileName(chemin), maintenant_ms() - debut,
        TK_Afficher_le_temps);
  } catch (...) {
    Signaler_l_echec("Le pas d'annulation de l'import n'a pas été gardé");
  }
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window_base::Ouvrir_un_gpx(const std::string& chemin) {
  TCalque* calque = calque_actif();
  if (calque == nullptr || !existe(chemin)) return;
  // The reader asks whether points (Yes) or segments (No) are wanted.
  const TResultat_gpx r = lecture_des_fichier_gpx(chemin, *calque, [this] {
    return MessageBox_PC(hwindow, Texte_de_la_chaine(kPointsOuSegments).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
  });
  if (hwindow != nullptr)
    if (HWND cadre = GetParent(hwindow)) PostMessageA(cadre, WMP_SELECTION_CHANGER, 0, 0);
  Invalidate();
  if (r.points == 0) {
    MessageBox_printf(hwindow, kRienTrouve, MB_OK | MB_ICONERROR, chemin.c_str());
    return;
  }
  // A file cut short was read up to the cut: the status line says so.
  if (!r.message.empty()) Unit_status::Show_a_message(r.message.c_str(), 8000, 0x0000FF, -1);
  TGPX_Position_Dialog zone(this, r);
  zone.Execdialog(hwindow);
}

void TDisque_window_base::Ouvrir_un_gml(const std::string& chemin) {
  TCalque* calque = calque_actif();
  if (calque == nullptr || !existe(chemin)) return;
  std::int64_t debut = 0;
  TResultat_import r;
  {
    const Curseur_d_attente attente;
    debut = maintenant_ms();
    r = lecture_des_fichier_graffity_aime_elle(chemin, *calque);
    Unit_status::Show_a_message_and_a_time(("Ouverture du fichier " + chemin).c_str(),
                                           std::int32_t(maintenant_ms() - debut), 3200, false);
  }
  if (!r.lu) MessageBox_PC(hwindow, r.message.c_str(), MB_OK | MB_ICONERROR);
  else if (!r.message.empty()) Unit_status::Show_a_message(r.message.c_str(), 8000, 0x0000FF, -1);
}

void TDisque_window_base::Ouvrir_un_xml(const std::string& chemin) {
  if (wmsg.col_dessin == nullptr || !existe(chemin)) return;
  TForm_choose_options_xml options(this);
  if (options.Execdialog(hwindow) != 1) return;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // An import, not a session start: an "Initialisation" line here would cut
  // the running session in two for every reader of the log.
  Trace_log("Importer", chemin);
  std::vector<std::unique_ptr<t_data>> arbre;
  const TResultat_import r = read_an_xml_file(chemin, *wmsg.col_dessin, options.Options(), &arbre);
  if (!r.message.empty()) Unit_status::Show_a_message(r.message.c_str(), 8000, 0x0000FF, -1);
  if (console_TreeView1 != nullptr) parcours_tree_liste(arbre, *console_TreeView1);
  Invalidate();
  if (hwindow != nullptr)
    if (HWND cadre = GetParent(hwindow)) SetWindowTextA(cadre, ("Zorid-Rozo " + chemin).c_str());
  Determiner_les_ascenseurs(true);
  SetCursor(avant);
}

void TDisque_window_base::Ouvrir_un_dxf(const std::string& chemin, bool afficher_les_calques, std::int32_t index,
                                       std::int32_t nombre) {
  if (wmsg.col_dessin == nullptr) return;
  std::int64_t taille = 0;
  if (!existe(chemin, &taille)) return;
  const Curseur_d_attente attente;
  Invalidate_les_panneaux();
  Unit_status::Show_the_File_size(std::int32_t(std::min<std::int64_t>(taille, INT32_MAX)), false, 3200);
  TChoisir_les_calques_dxf choisir;
  if (afficher_les_calques && dialogues_de_la_vue != nullptr)
    choisir = [this, &chemin](const TLecture_dxf& l) {
      return dialogues_de_la_vue->Choisir_les_calques_dxf(this, chemin, l);
    };
  TSuivi_dxf suivi;
  suivi.index = index;
  suivi.nombre = nombre;
  suivi.repeindre = [this] { Redraw(-1); };
  suivi.calque_ajoute = [] {
    wmain_resize();
    invalidate_toutes_les_fenetres_de_main();
  };
  suivi.panneaux = [] { Invalidate_les_panneaux(); };
  // The time as the control panel's file note.
  auto Local_afficher_ce_temps = [&](std::int32_t temps) {
    Prevoir_la_taille_du_fichier(TPEV_DxF, taille, " Traitement du DxF, en " + avec_des_points(temps) + " Milli-secondes");
  };
  // The file read: its size, reading time and entities on the status line
  // while the layers are chosen and inserted.
  suivi.lu = [&](std::int32_t entites, std::int32_t temps) {
    const std::string m = "Taille du fichier = " + avec_des_points(taille) + " Octets Temps de lecture " +
                          std::to_string(temps) + " Milliseconde Nombre d'élément = " + std::to_string(entites);
    Unit_status::Show_a_message(m.c_str(), 6400, 0, -1);
    Local_afficher_ce_temps(temps);
  };
  // Thousands of shapes are inserted: the cursor is not drawn again at
  // every repaint meanwhile.
  const bool curseur = std::exchange(Bool_show_cursor_when_redraw, false);
  const TResultat_dxf r = ouvrir_un_dxf_seconde_methode(*wmsg.col_dessin, chemin, choisir, suivi);
  Bool_show_cursor_when_redraw = curseur;
  if (!r.lu && !r.message.empty()) MessageBox_PC(hwindow, r.message.c_str(), MB_OK | MB_ICONERROR);
  // Cancelled in the layer chooser or refused: nothing was inserted, the
  // drawing stays as it was (clean if it was clean).
  if (!r.lu) return;
  // The panels, the layer window's list, the drawing, the colour window and
  // the layers panel show the new layers and shapes.
  Invalidate_les_panneaux();
  Remplir_la_fenetre_des_calques();
  Redraw(-1);
  if (progress_services.colour_window)
    if (HWND couleurs = progress_services.colour_window()) InvalidateRect(couleurs, nullptr, FALSE);
  invalidate_toutes_les_fenetres_de_main();
  Selection_changer(true, T_afficher, T_Set_dirty);
  if (r.lu) {
    // What was passed over or cut, once the insertion is done; then, after
    // the redraw whose hints would cover it, the time note again.
    if (!r.message.empty()) Unit_status::Show_a_message(r.message.c_str(), 8000, 0x0000FF, -1);
    Local_afficher_ce_temps(r.temps_de_lecture);
  }
}

void TDisque_window_base::Lecture_de_fichier_text_ascii(const std::string& chemin) {
  TCalque* calque = calque_actif();
  std::int64_t taille = 0;
  if (calque == nullptr || !existe(chemin, &taille)) return;
  if (taille > kTailleMaximaleDuTexte) {
    MessageBox_printf(hwindow, kTropVolumineux, MB_OK | MB_ICONERROR, chemin.c_str());
    return;
  }
  auto* bloc = new TForme_bloc_de_true_type(720, 720, 10800, 16560);
  if (!bloc->Lecture_de_ce_fichier_txt(chemin)) {
    delete bloc;
    MessageBox_printf(hwindow, kRienTrouve, MB_OK | MB_ICONERROR, chemin.c_str());
    return;
  }
  calque->metalist::insert(bloc);
  Redraw(kLectureAscii);
}

void TDisque_window_base::Lecture_d_un_fichier_hpgl(const std::string& chemin) {
  TCalque* calque = calque_actif();
  if (calque == nullptr) return;
  const std::int64_t debut = maintenant_ms();
  TResultat_import r;
  // The file is read under the wait cursor, put back however it ends.
  const Curseur_d_attente attente;
  try {
    r = lecture_hpgl(chemin, *calque);
  } catch (...) {
    // What was read before the fault stays; the refresh below still runs.
    Signaler_l_echec("La lecture HPGL de " + chemin + " s'est arrêtée avant la fin");
  }
  // A text in which nothing drawn was recognised is said so, not passed
  // over as a reading of no element; a cut file says what was kept.
  if (!r.lu) {
    if (r.message.empty())
      MessageBox_printf(hwindow, kRienTrouve, MB_OK | MB_ICONERROR, chemin.c_str());
    else
      MessageBox_PC(hwindow, r.message.c_str(), MB_OK | MB_ICONERROR);
  } else if (!r.message.empty()) {
    Unit_status::Show_a_message(r.message.c_str(), 8000, 0x0000FF, -1);
  } else {
    Unit_status::Show_a_message(("Nombre d'élément = " + avec_des_points(r.elements) + " Durée de l'opération " +
                                 avec_des_points(maintenant_ms() - debut) + " MilliSecondes")
                                    .c_str(),
                                3200, 0, 0);
  }
  // The extension test is exact: ".PLT" is labelled as HPGL.
  const std::size_t point = chemin.find_last_of('.');
  const bool plt = point != std::string::npos && chemin.compare(point, std::string::npos, ".plt") == 0;
  Redraw(plt ? kLecturePlt : kLectureHpgl);
}
