// The vector and document exports of the drawing window: SVG, VML in an
// HTML page, DXF, POV-Ray, Scribus, VRML, PostScript or Illustrator, PDF
// (PostScript converted by Ghostscript), HPGL, Processing, XML, XAML, GML,
// InkML and the HTML canvas. Each command asks for the name, runs the
// format's options and hands the drawing to its writer; the operations with
// a given name are what the other commands call.
#include <cmath>  // nearbyint
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/trec_pref.h"    // "Activer les timers"
#include "foundation/echec_signale.h"  // Signaler_l_echec, the failures said during a write
#include "foundation/palette_au_repos.h"  // Palette_au_repos
#include "foundation/trace_log.h"  // Trace_log
#include "framework/associations.h"  // Open_fichier_avec_extension, get_directory_avec_extension, open_processing_auto_cle, Commande_de_la_classe, Classe_enregistree, Programme_installe, Lancer_la_commande, lunch_processing_auto_cle
#include "foundation/unit_initialisation.h"  // rec_parametre_du_canvas
#include "foundation/uregedit.h"             // the settings store
#include "foundation/wutil_exec.h"           // ExecuteWait
#include "foundation/echappements.h"  // sortie_ghostscript
#include "foundation/unity.h"        // Convertir_ce_numerique_en_string_separer_par_des_virgules
#include "foundation/wutil_files.h"          // verifier_ext, File_Copy, temporary names
#include "platform/vcl/sysutils.h"  // DecimalSeparator
#include "framework/message_box.h"           // MessageBox_printf
#include "framework/input_dialog.h"           // the Processing name form
#include "io/dialogue_canvas.h"              // TDial_Parametre_du_Canvas
#include "io/dialogue_hpgl.h"                // Tdialogue_hpgl
#include "io/dialogue_vrml.h"                // Demander_les_options_vrml
#include "model/dxf_file.h"                     // TDXF_File
#include "model/ecriture_de_repli.h"             // Omissions_de_l_export
#include "io/export_dialogs.h"               // the option dialogs
#include "model/hpgl_options.h"                 // rec_hpgl
#include "model/postscript.h"                   // TPostScript, rec_postscript
#include "io/pov_persistance_dialog.h"       // TDialog_persistance
#include "model/pov_stream.h"                   // TpovStream
#include "model/scribus_stream.h"               // TStream_scribus
#include "model/vml_writers.h"                  // THtmStream
#include "model/col_plan.h"
#include "model/document_export_services.h"  // Nom_du_document
#include "platform/system/clock.h"           // GetTickCount
#include "platform/system/command_mapper.h"  // tool_available
#include "platform/system/paths.h"           // to_linux_path
#include "platform/system/process.h"         // ShellExecuteA
#include "platform/vcl/streams.h"            // TFileStream
#include "platform/win/dialogs.h"            // MB_
#include "platform/win/win.h"                // cursors, key state
#include "view/unit_menu.h"             // Prevoir_la_taille_du_fichier
#include "framework/occupation.h"   // occuper, libre
#include "framework/status_line.h"           // Unit_status
#include "framework/wmain_services.h"                 // Invalidate_les_panneaux
#include "view/barre_de_la_console.h"  // Barre_de_la_console
#include "framework/progress_bar.h"     // Barre_Tempo: the console's bar for the writers
#include "view/disque_window_base.h"
#include "view/disque_window_export.h"
#include "view/ecriture_d_un_export.h"  // Ecrire_l_export
#include "platform/vcl/exceptions.h"  // EWriteError
#include "model/luxart.h"  // Tluxart
#include "platform/vcl/sysutils.h"  // ExtractFileName

namespace {
constexpr std::uint16_t kEcritureEchouee = 8331;        // "L'écriture du fichier %s a échoué."
constexpr std::uint16_t kImpossibleDEcrire = 8340;      // "Impossible d'écrire le fichier '%s'."
constexpr std::uint16_t kAucunDessin = 8336;  // "Cette fonction ne peut se réaliser car il n'y a aucun dessin sur cette planche."
constexpr std::uint16_t kFichierOuvert = 1130;
constexpr std::uint16_t kChercherInterpreteur = 8329;  // "Voulez-vous chercher un interpréteur PostScript sur Internet ?"
constexpr std::uint16_t kAucunObjet = 8228;            // "Aucun objet sélectionné."
constexpr std::uint16_t kProcessingAbsent = 8328;
constexpr std::uint16_t kNomTropCourt = 8365;
constexpr std::uint16_t kNomTemporaire = 8327;  // "Le nom du fichier temporaire comporte un carcatère '~', ..."
constexpr std::uint16_t kScribusAbsent = 8354;          // "Scribus n'est pas installé sur votre ordinateur. ..."
constexpr std::uint16_t kNavigateurVrml = 8368;         // "Voulez-vous utliser un navigateur VRML ?"
constexpr std::uint16_t kVisualisateurInstalle = 8369;  // "Avez-vous installé votre visualisateur vrml ?"
constexpr std::uint16_t kOuvrirAvecLeLogiciel = 8326;

constexpr TFormat_d_export kFormatVml{"vml", ".htm", "htm", "Fichiers VML/HTML *.htm", "*.htm", nullptr};
constexpr TFormat_d_export kFormatDxf{"dxf", ".dxf", "dxf", "Fichiers Autodesk *.dxf", "*.dxf", nullptr};
constexpr TFormat_d_export kFormatPov{"ps", ".pov", "pov", "Fichiers Persistance of Vision *.pov", "*.pov", nullptr};
constexpr TFormat_d_export kFormatSla{"sla", ".sla", "sla", "Fichier Scribus *.sla", "*.sla", nullptr};
constexpr TFormat_d_export kFormatWrl{"wrl", ".wrl", "wrl", "Fichier réalité virtual *.wrl", "*.wrl", nullptr};
constexpr TFormat_d_export kFormatPdf{"pdf", ".pdf", "pdf", "Fichiers Portables document files *.pdf", "*.pdf",
                                      "Un fichier Portable Document File"};
constexpr TFormat_d_export kFormatPlt{"plt", ".plt", "plt", "Fichiers des traceurs *.plt", "*.plt",
                                      "Enregister pour un traceur de Code HPGL"};
constexpr TFormat_d_export kFormatXml{"xml", ".xml", "xml", "Fichiers XML (*.xml)", "*.xml", nullptr};
constexpr TFormat_d_export kFormatXaml{"xml", ".xaml", "xaml", "Fichiers XAML (*.xaml)", "*.xaml", nullptr};
constexpr TFormat_d_export kFormatGml{"gml", ".gml", "gml", "Fichiers Graphity ML *.gml", "*.gml", nullptr};
constexpr TFormat_d_export kFormatInk{"ink", ".ink", "ink", "Fichiers InkML *.ink", "*.ink", nullptr};
constexpr TFormat_d_export kFormatCanvas{"htm", ".htm", "htm", "Fichiers Redoror Edi Ri *.htm)", "*.htm", nullptr};

std::int64_t maintenant() { return std::int64_t(GetTickCount()); }

T2DPOINT page() { return Rec_Taille_doc_partage.taille_ecran; }

std::string lire(const char* section, const char* cle) {
  char v[1025] = {};
  try {
    RegGetPrivateProfileString(section, cle, "", v, sizeof v);
  } catch (const ERegistryException&) {
    return {};  // a value of another type than a text reads as none
  }
  return v;
}

void montrer_la_taille_du_fichier(const std::string& nom) {
  Unit_status::Show_the_File_size(std::int32_t(file_size(nom)), false, 4800);
}

bool touche_ctrl_ou_maj() {
  return (GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

// The panels and the drawing window painted at once, before a long write
// keeps the window from answering.
void panneaux_et_fenetre(HWND fenetre) {
  Invalidate_les_panneaux();
  UpdateWindow(fenetre);
}

// A plain file written by one of the document's stream writers, through a
// temporary file renamed over it once whole; false, said in a box with the
// file and the cause, when it could not be written.
template <class Ecrire>
bool ecrire_un_fichier(HWND fenetre, const std::string& nom, Ecrire ecrire) {
  return Ecrire_l_export(fenetre, nom, [&](const std::string& temporaire) {
    TFileStream flux(temporaire, fmCreate);
    ecrire(&flux);
    flux.Close();
  });
}

// A stream writer's file (DXF, PostScript...) closed, so that a failure
// the system tells only then is not lost; a writer that found a failure
// on the way throws it.
void fermer(Tluxart& f, bool en_erreur) {
  if (!f.ok) throw EWriteError(f.message_erreur);
  if (en_erreur) throw EWriteError(f.message_erreur.empty() ? "erreur pendant l'écriture" : f.message_erreur);
  if (f.afile) f.afile->Close();
}
}  // namespace

// ---- SVG and VML ---------------------------------------------------------------------------

void TDisque_window_base::Export_svg() {
  if (is_aide_context(4012)) return;
  TSVGDialog dialogue(this);
  if (dialogue.Execdialog(hwindow) != 1) return;
  std::string nom = lire("xfile", "InkScape Filename");
  verifier_ext(nom, ".svg");
  const std::int64_t debut = maintenant();
  // Nothing outside is started unasked: the open-with offer, as the other
  // exports make it, once the file is there.
  // A failed write (said in its box) leaves the previous file, which is
  // neither offered nor measured as if it were the export.
  Omissions_de_l_export().vider();
  // The console's bar follows the writer, hidden again once it is done.
  const bool ecrit = wmsg.col_dessin != nullptr &&
                     wmsg.col_dessin->save_inkscape(hwindow, nom, Barre_Tempo::_Init_console().get(), false);
  Afficher_le_temps(maintenant() - debut, "SVG");
  if (!ecrit) {
    Omissions_de_l_export().vider();
    return;
  }
  Dire_les_omissions_de_l_export(hwindow, nom);
  montrer_la_taille_du_fichier(nom);
  Offre_d_ouverture(*this, ".svg", nom, 0, 0, false);
  // The format's full name when the window is wide enough for it.
  TRect client{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  Prevoir_la_taille_du_fichier(TPEV_Other, std::int64_t(file_size(nom)),
                               client.right - client.left < 1201 ? "SVG" : "Scalable Vector Graphics");
}

void TDisque_window_base::Export_vml() {
  if (is_aide_context(120)) return;
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatVml, nom)) return;
  panneaux_et_fenetre(hwindow);
  if (!Remplacement_accepte(hwindow, nom, false, MB_ICONERROR)) return;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  panneaux_et_fenetre(hwindow);
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatVml.cle, nom);
  verifier_ext(nom, ".htm");
  const std::int64_t debut = maintenant();
  const bool ecrit = wmsg.col_dessin != nullptr && Ecrire_l_export(hwindow, nom, [&](const std::string& temporaire) {
    // A page that cannot be created throws: said once, in the box below.
    std::unique_ptr<THtmStream> html = THtmStream::Creer(temporaire);
    wmsg.col_dessin->Export_image_vml(html.get(), nom, page(), TMDAI_vml, TMDEI_html, TMBAI_image,
                                      Rec_Taille_doc_partage.couleur, true, Barre_Tempo::_Init_console().get());
    html->Close();
  });
  if (ecrit) {
    montrer_la_taille_du_fichier(nom);
    Prevoir_la_taille_du_fichier(TPEV_Other, file_size(nom), "Vml");
    Offre_d_ouverture(*this, ".htm", nom, -1, -1, true);
  }
  SetCursor(avant);
  Afficher_le_temps(maintenant() - debut, "VML");
}

// ---- DXF --------------------------------------------------------------------------------

void TDisque_window_base::Export_autocad_dxf() {
  if (is_aide_context(120)) return;
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatDxf, nom)) return;
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatDxf.cle, nom);
  TDXFDialog dialogue(this);
  if (dialogue.Execdialog(hwindow) != 1) return;
  Exporter_en_dxf(nom);
}

bool TDisque_window_base::Exporter_en_dxf(const std::string& nom) {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const bool ok = wmsg.col_dessin != nullptr && Ecrire_l_export(hwindow, nom, [&](const std::string& temporaire) {
    TDXF_File dxf(temporaire);
    dxf.nom_file = nom;
    if (dxf.ok) {
      const std::uint32_t debut = GetTickCount();
      dxf.write_header(page().y);
      wmsg.col_dessin->DXF_Out(hwindow, &dxf, Barre_Tempo::_Init_console().get());
      dxf.write_end_of_file(debut);
    }
    fermer(dxf, false);
  });
  if (ok) {
    montrer_la_taille_du_fichier(nom);
    Prevoir_la_taille_du_fichier(TPEV_DxF, file_size(nom), "Dxf");
    Offre_d_ouverture(*this, ".dxf", nom, -1, -1, true);
  }
  SetCursor(avant);
  return ok;
}

// ---- POV-Ray, Scribus, VRML ----------------------------------------------------------------

void TDisque_window_base::Export_persistence_of_vision() {
  if (is_aide_context(133)) return;
  if (wmsg.col_dessin == nullptr || wmsg.col_dessin->Compte_tout(true) == 0) {
    MessageBox(hwindow, kAucunDessin, MB_OK | MB_ICONERROR);
    return;
  }
  TDialog_persistance options(this);
  if (options.Execdialog(hwindow) != 1) return;
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatPov, nom)) return;
  Trace_log("Exporter", nom);
  Exporter_pov(nom);
}

bool TDisque_window_base::Exporter_pov(const std::string& nom) {
  std::string rapport;
  const unsigned echecs_avant = Nombre_d_echecs_affiches();
  if (!Ecrire_l_export(hwindow, nom, [&](const std::string& temporaire) {
        TpovStream pov(temporaire);
        rapport = wmsg.col_dessin != nullptr ? wmsg.col_dessin->Export_Image_POV(hwindow, &pov) : std::string();
        pov.Close();
      }))
    return false;
  Unit_status::Show_string("Fichier Persistence of Vision =\"" + nom + "\" " +
                           Convertir_ce_numerique_en_string_separer_par_des_virgules(std::int32_t(file_size(nom))) + " Octets");
  Prevoir_la_taille_du_fichier(TPEV_Other, file_size(nom), "Pov");
  Offre_d_ouverture(*this, ".pov", nom, 0, 0, true);
  if (!rapport.empty()) Unit_status::Show_string(rapport);
  // A failure said while the scene was written (a texture library that
  // cannot be read) would be covered at once by the texts above: it is
  // said again, last, so that it stays on the status line.
  if (Nombre_d_echecs_affiches() != echecs_avant) Afficher_un_echec(Dernier_echec_affiche());
  return true;
}

void TDisque_window_base::Export_scribus() {
  if (is_aide_context(120)) return;
  if (!Classe_enregistree(".sla") && !Programme_installe("scribus")) {
    if (MessageBox(hwindow, kScribusAbsent, MB_YESNO | MB_ICONQUESTION) == IDYES)
      ShellExecuteA(hwindow, "open", "https://www.scribus.net/downloads/", nullptr, nullptr, 1);
    return;
  }
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatSla, nom)) return;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (Exporter_scribus(nom)) montrer_la_taille_du_fichier(nom);
  SetCursor(avant);
}

bool TDisque_window_base::Exporter_scribus(const std::string& nom_demande) {
  std::string nom = nom_demande;
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatSla.cle, nom);
  verifier_ext(nom, ".sla");
  if (!Ecrire_l_export(hwindow, nom, [&](const std::string& temporaire) {
        TStream_scribus s(temporaire);
        // Written beside the chosen file: its progress names the chosen one.
        s.save_name_of_sauvegarde = nom;
        if (wmsg.col_dessin != nullptr)
          wmsg.col_dessin->Scribus_out(&s, nom, T2DPOINT{page().x / 20, page().y / 20});
        s.Close();
      }))
    return false;
  Prevoir_la_taille_du_fichier(TPEV_Other, file_size(nom), "Sla");
  Offre_d_ouverture(*this, ".sla", nom, -1, -1, false);
  return true;
}

void TDisque_window_base::Export_virtual_reality() {
  if (is_aide_context(120)) return;
  if (!Classe_enregistree(".wrl") && !Programme_installe("view3dscene")) {
    if (MessageBox(hwindow, kNavigateurVrml, MB_YESNO | MB_ICONQUESTION) == IDYES) {
      if (Offrir_l_ouverture())
        ShellExecuteA(hwindow, "open", "https://castle-engine.io/view3dscene.php", nullptr, nullptr, 1);
      if (MessageBox(hwindow, kVisualisateurInstalle, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
    }
  }
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatWrl, nom)) return;
  if (!Demander_les_options_vrml(this)) return;
  Exporter_vrml(nom);
}

bool TDisque_window_base::Exporter_vrml(const std::string& nom_demande) {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  panneaux_et_fenetre(hwindow);
  std::string nom = nom_demande;
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatWrl.cle, nom);
  verifier_ext(nom, ".wrl");
  const bool ok = ecrire_un_fichier(hwindow, nom, [&](TStream* s) {
    if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Reality_Out(s);
  });
  Repeindre_la_palette_des_couleurs();
  SetCursor(avant);
  if (ok) Offre_d_ouverture(*this, ".wrl", nom, -1, -1, false);
  return ok;
}

// ---- PostScript and PDF ----------------------------------------------------------------------

void TDisque_window_base::Export_postscript() {
  if (is_aide_context(118)) return;
  TNew_Dialog_postscript dialogue(this);
  if (dialogue.Execdialog(hwindow) != 1) return;
  std::string nom = lire("xfile", "Postscript Filename");
  if (VerifierSiFichierEstOuvert(nom.c_str())) {
    MessageBox_printf(hwindow, kFichierOuvert, MB_OK | MB_ICONERROR, nom.c_str());
    return;
  }
  const bool illustrator = rec_postscript.Bool_illustrator != 0;
  if (!Exporter_postscript(nom, illustrator)) return;
  verifier_ext(nom, illustrator ? ".ai" : ".ps");
  // The PostScript viewer: the registered class, else the interpreter on
  // the PATH reached through the desktop.
  const std::string commande = Commande_de_la_classe("psfile");
  if (!commande.empty()) {
    if (MessageBox_printf(hwindow, kOuvrirAvecLeLogiciel, MB_YESNO | MB_ICONQUESTION, nom.c_str()) == IDYES)
      Lancer_la_commande(commande, nom);
  } else if (Classe_enregistree("psfile") || Programme_installe("gs")) {
    Prevoir_la_taille_du_fichier(TPEV_PostScript, file_size(nom), "PostScript");
    Offre_d_ouverture(*this, ".ps", nom, 0, 0, false);
  } else {
    Show_message_chercher_interpreteur_ps();
  }
}

bool TDisque_window_base::Exporter_postscript(const std::string& nom_demande, bool illustrator) {
  const std::int64_t debut = maintenant();
  std::string nom = nom_demande;
  verifier_ext(nom, illustrator ? ".ai" : ".ps");
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin("eps", nom);
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // The colour palette window's timer (its animated square, the hover
  // explanations) rests while the file is written.
  const Palette_au_repos palette;
  const bool ok = wmsg.col_dessin != nullptr && Ecrire_l_export(hwindow, nom, [&](const std::string& temporaire) {
    TPostScript ps(temporaire, "Export PostScript", false, hwindow, illustrator ? -1 : 0);
    ps.nom_file = nom;  // the title the file gives itself
    if (ps.ok) {
      if (illustrator)
        wmsg.col_dessin->Postscript_out_Xara(&ps, page(), Rec_Taille_doc_partage.couleur);
      else
        wmsg.col_dessin->Postscript_out(hwindow, &ps, page(), Rec_Taille_doc_partage.couleur, false);
    }
    fermer(ps, ps.erreur_soulever != 0);
  });
  SetCursor(avant);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
  Repeindre_la_palette_des_couleurs();
  return ok;
}

void TDisque_window_base::Show_message_chercher_interpreteur_ps() {
  if (MessageBox(hwindow, kChercherInterpreteur, MB_YESNO | MB_ICONQUESTION) == IDYES)
    ShellExecuteA(hwindow, "open", "https://ghostscript.com/releases/", nullptr, nullptr, 1);
}

void TDisque_window_base::Export_Portable_document_files_pdf(bool immediat) {
  if (is_aide_context(118)) return;
  std::string nom = Nom_du_document;
  if (!immediat || nom.empty() || touche_ctrl_ou_maj()) {
    if (!Demande_de_nom_d_export(*this, kFormatPdf, nom)) return;
  }
  verifier_ext(nom, ".pdf");
  Exporter_en_pdf(nom);
}

bool TDisque_window_base::Exporter_en_pdf(const std::string& nom) {
  Enregistrer_ce_chemin(kFormatPdf.cle, nom);
  return Export_Wmsg_PDF(nom);
}

bool TDisque_window_base::Export_Wmsg_PDF(const std::string& nom_demande) {
  const std::int64_t debut = maintenant();
  // Named in the message of a file still open: this system's real path.
  const std::string dossier_pdf = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\pdf");
  Verif_et_creer_repertoire(dossier_pdf.c_str());
  std::string controle = dossier_pdf + "/" + ExtractFileName(nom_demande);
  verifier_ext(controle, ".ps");
  for (const std::string& n : {controle, nom_demande})
    if (VerifierSiFichierEstOuvert(n.c_str())) {
      MessageBox_printf(hwindow, kFichierOuvert, MB_OK | MB_ICONERROR, n.c_str());
      return false;
    }
  // From here until the command ends, however it ends.
  const Marque_occupee occupe(kOccupeLecture);
  // The console's bar, for the pictures' writer to move; it shows where the
  // console does and is hidden again when the command ends.
  const Barre_de_la_console barre(100);
  std::string nom = nom_demande;
  verifier_ext(nom, ".pdf");
  const std::string::size_type p = nom.find_last_of("\\/");
  if (p != std::string::npos) Verif_et_creer_repertoire(nom.substr(0, p).c_str());
  // The PostScript, and the PDF Ghostscript makes of it, under names of
  // their own in the temporary folder, erased however the export ends.
  const Tnom_de_fichier_temporaire postscript(".eps"), pdf(".pdf");
  const std::string& e = postscript.chemin();
  const std::string& t = pdf.chemin();
  if (e.empty() || t.empty()) {
    MessageBox_printf(hwindow, kImpossibleDEcrire, MB_OK | MB_ICONERROR, Dossier_temporaire().c_str());
    return false;
  }
  {
    TPostScript essai(e, "Export PostScript");
    if (!essai.ok) {
      MessageBox_printf(hwindow, kImpossibleDEcrire, MB_OK | MB_ICONERROR, e.c_str());
      return false;
    }
  }
  const Trec_PostScript options = rec_postscript;
  rec_postscript.Rad_Tout_Doc = -1;
  rec_postscript.Bool_illustrator = 0;
  bool erreur = false;
  try {
    TPostScript ps(e, "Export PostScript");
    if (ps.ok && wmsg.col_dessin != nullptr)
      wmsg.col_dessin->Postscript_out(hwindow, &ps, page(), Rec_Taille_doc_partage.couleur, false);
    erreur = !ps.ok || ps.erreur_soulever != 0;
  } catch (...) {
    erreur = true;
  }
  rec_postscript = options;
  if (erreur) {
    MessageBox_printf(hwindow, kEcritureEchouee, MB_OK | MB_ICONERROR, e.c_str());
    return false;
  }
  // Ghostscript is the one on the PATH (the platform maps the program's
  // console names to it).
  if (!platform::outside_tool_available("gs")) {
    Unit_status::Show_string("Impossible de trouver le fichier \"gs\"");
    MessageBox_printf(hwindow, kImpossibleDEcrire, MB_OK | MB_ICONERROR, "gs");
    return false;
  }
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  Repeindre_la_palette_des_couleurs();
  // The busy triangle stands on the status line while Ghostscript runs.
  Unit_status::Afficher_le_triangle(-40);
  ExecuteWait("gs", {"-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=pdfwrite", "-sOutputFile=" + sortie_ghostscript(t), e}, 0);
  Unit_status::Afficher_le_triangle(-60);
  Unit_status::Set_triangle_occupe(false);
  SetCursor(avant);
  // The PDF's name was made as an empty file: Ghostscript wrote nothing.
  if (taille_du_fichier(t) <= 0) {
    Show_message_chercher_interpreteur_ps();
    return false;
  }
  try {
    RegWritePrivateProfileInt("&", "Portable documents files export count",
                              RegGetPrivateProfileInt("&", "Portable documents files export count", 0) + 1);
  } catch (...) {
    Signaler_l_echec("Le compteur des exports PDF n'a pas été enregistré");
  }
  Prevoir_la_taille_du_fichier(TPEV_Pdf, file_size(t), "Pdf");
  Afficher_le_temps(maintenant() - debut, "Pdf");
  Invalidate_les_panneaux();
  const bool copie = Copier_ou_dire_pourquoi(t, nom);
  if (copie) Offre_d_ouverture(*this, ".pdf", nom, 0, 0, false);
  return copie;
}

// ---- HPGL, Processing ---------------------------------------------------------------------

void TDisque_window_base::Export_plotter_hpgl() {
  if (is_aide_context(4013)) return;
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatPlt, nom)) return;
  if (!Remplacement_accepte(hwindow, nom, false, MB_ICONQUESTION)) return;
  Export_plotter_hpgl_file(nom);
}

bool TDisque_window_base::Export_plotter_hpgl_file(const std::string& nom_demande) {
  std::string nom = nom_demande;
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatPlt.cle, nom);
  if (ExtractFileName(nom).find('.') == std::string::npos) nom += ".hpgl";
  Tdialogue_hpgl dialogue(this);
  if (dialogue.Execdialog(hwindow) != 1) return false;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const bool ok = wmsg.col_dessin != nullptr && Ecrire_l_export(hwindow, nom, [&](const std::string& temporaire) {
    if (!wmsg.col_dessin->hpgl_out(temporaire)) throw EWriteError("erreur pendant l'écriture");
  });
  SetCursor(avant);
  if (ok) {
    Prevoir_la_taille_du_fichier(TPEV_Other, file_size(nom), "Hpgl");
    Offre_d_ouverture(*this, ".plt", nom, 0, 0, false);
  }
  return ok;
}

void TDisque_window_base::Export_processing_file() {
  if (is_aide_context(131)) return;
  std::string dossier = get_directory_avec_extension(".pde");
  if (dossier.empty()) open_processing_auto_cle(dossier);
  if (dossier.empty()) {
    if (MessageBox(hwindow, kProcessingAbsent, MB_YESNO | MB_ICONQUESTION) == IDYES)
      ShellExecuteA(hwindow, "open", "https://processing.org/download", nullptr, nullptr, 1);
    return;
  }
  std::string nom = ExtractFileName(Nom_du_document);
  const std::string::size_type point = nom.find('.');
  if (nom.substr(0, point).size() < 3) {
    MessageBox(hwindow, kNomTropCourt, MB_OK | MB_ICONERROR);
    return;
  }
  if (nom.find('~') != std::string::npos) {
    if (MessageBox(hwindow, kNomTemporaire, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    char saisie[256] = {};
    TInputDialog formulaire(this, "Nom du fichier processing", "Nom du fichier processing :", nullptr, saisie,
                            sizeof saisie, nullptr, 0, false, false, false);
    if (formulaire.Execdialog(hwindow) != 1 || saisie[0] == 0) {
      MessageBox_PC(hwindow, "Opération stoppée !", MB_OK | MB_ICONERROR);
      return;
    }
    nom = saisie;
  }
  nom = nom.substr(0, nom.find('.'));
  // The sketch's name becomes a folder and a file name: no path of its own.
  for (char& c : nom)
    if (c == '\\' || c == '/' || c == ':') c = '_';
  if (nom.empty()) {
    MessageBox_PC(hwindow, "Opération stoppée !", MB_OK | MB_ICONERROR);
    return;
  }
  const std::string esquisse_dossier = dossier + "examples\\ZoridRozo\\" + nom;
  Verif_et_creer_repertoire(esquisse_dossier.c_str());
  const std::string esquisse = esquisse_dossier + "\\" + nom + ".pde";
  TProcessingDialog dialogue(this, esquisse);
  if (dialogue.Execdialog(hwindow) != 1) return;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  Trace_log("Processing", esquisse);
  const bool ecrit = wmsg.col_dessin != nullptr && Ecrire_l_export(hwindow, esquisse, [&](const std::string& temporaire) {
    wmsg.col_dessin->save_processing_file(hwindow, temporaire, Rec_Taille_doc_partage.couleur,
                                          Barre_Tempo::_Init_console().get(), esquisse);
  });
  SetCursor(avant);
  if (!ecrit) return;
  if (!Open_fichier_avec_extension(hwindow, ".pde", esquisse)) lunch_processing_auto_cle(hwindow, esquisse);
}

// ---- XML, XAML, GML, InkML, canvas ------------------------------------------------------------

void TDisque_window_base::Out_xml() {
  // Numbers written with a point whatever the user's decimal mark, and the
  // mark given back however the command ends.
  struct Point_decimal {
    char avant = DecimalSeparator;
    Point_decimal() { DecimalSeparator = '.'; }
    ~Point_decimal() { DecimalSeparator = avant; }
  } point_decimal;
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatXml, nom)) return;
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatXml.cle, nom);
  Exporter_xml(nom);
}

bool TDisque_window_base::Exporter_xml(const std::string& nom_demande) {
  std::string nom = nom_demande;
  const std::string::size_type point = nom.find_last_of('.');
  std::string ext = point == std::string::npos ? std::string() : nom.substr(point);
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".xaml") return out_xaml_file(nom);
  verifier_ext(nom, ".xml");
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const bool ok = ecrire_un_fichier(hwindow, nom, [&](TStream* s) {
    if (wmsg.col_dessin != nullptr) wmsg.col_dessin->out_xml(s);
  });
  SetCursor(avant);
  if (!ok) return false;  // said with its cause
  Prevoir_la_taille_du_fichier(TPEV_Other, file_size(nom), "Xml");
  Offre_d_ouverture(*this, ".xml", nom, -1, -1, false);
  return true;
}

void TDisque_window_base::Out_xaml() {
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatXaml, nom)) return;
  out_xaml_file(nom);
}

bool TDisque_window_base::out_xaml_file(const std::string& nom_demande) {
  std::string nom = nom_demande;
  Trace_log("Exporter", nom);
  Enregistrer_ce_chemin(kFormatXaml.cle, nom);
  verifier_ext(nom, ".xaml");
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const bool ok = ecrire_un_fichier(hwindow, nom, [&](TStream* s) {
    if (wmsg.col_dessin != nullptr) wmsg.col_dessin->out_xaml(nom, s, page());
  });
  SetCursor(avant);
  if (!ok) return false;  // said with its cause
  Prevoir_la_taille_du_fichier(TPEV_Other, file_size(nom), "Xaml");
  Offre_d_ouverture(*this, ".xaml", nom, -1, -1, false);
  return true;
}

void TDisque_window_base::Graphity_Aime_elle() {
  if (is_aide_context(120)) return;
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatGml, nom)) return;
  panneaux_et_fenetre(hwindow);
  TExport_graphity_Aime_elle dialogue(this, nom);
  if (dialogue.Execdialog(hwindow) != 1) return;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  panneaux_et_fenetre(hwindow);
  Enregistrer_ce_chemin(kFormatGml.cle, nom);
  ecrire_un_fichier(hwindow, nom, [&](TStream* s) {
    if (wmsg.col_dessin != nullptr) wmsg.col_dessin->out_graphity_aime_elle("Zorid-Rozo", s);
  });
  SetCursor(avant);
  if (file_existe(nom)) ShellExecuteA(hwindow, "open", "explorer", ("/select," + nom).c_str(), nullptr, 1);
}

void TDisque_window_base::Out_inkml() {
  if (is_aide_context(120)) return;
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatInk, nom)) return;
  panneaux_et_fenetre(hwindow);
  Exporter_inkml(nom);
}

bool TDisque_window_base::Exporter_inkml(const std::string& nom_demande) {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  std::string nom = nom_demande;
  Enregistrer_ce_chemin(kFormatInk.cle, nom);
  verifier_ext(nom, ".ink");
  const bool ok = ecrire_un_fichier(hwindow, nom, [&](TStream* s) {
    if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Out_inkml(s);
  });
  SetCursor(avant);
  if (ok) Open_fichier_avec_extension(hwindow, ".ink", nom);
  return ok;
}

void TDisque_window_base::Out_canvas() {
  if (is_aide_context(120)) return;
  TRect cadre{0, 0, 0, 0};
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->cherche_surface_tous_les_objets(cadre);
  if (wmsg.col_dessin == nullptr || wmsg.col_dessin->Compte_tout(true) == 0 || cadre.right <= cadre.left ||
      cadre.bottom <= cadre.top) {
    MessageBox(hwindow, kAucunObjet, MB_OK | MB_ICONERROR);
    return;
  }
  std::string nom;
  if (!Demande_de_nom_d_export(*this, kFormatCanvas, nom)) return;
  Enregistrer_ce_chemin(kFormatCanvas.cle, nom);
  verifier_ext(nom, ".htm");
  Invalidate_les_panneaux();
  TDial_Parametre_du_Canvas dialogue(this, cadre, nom);
  const INT_PTR reponse = dialogue.Execdialog(hwindow);
  Invalidate_les_panneaux();
  if (reponse != 1) return;
  nom = dialogue.nom_de_fichier;
  if (!Remplacement_accepte(hwindow, nom, true, MB_ICONERROR)) return;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const TRec_transfert_Parametre_du_Canvas& r = rec_parametre_du_canvas;
  const Point2D echelle{double(r.x) / double(cadre.right - cadre.left), double(r.y) / double(cadre.bottom - cadre.top)};
  ecrire_un_fichier(hwindow, nom, [&](TStream* s) {
    wmsg.col_dessin->out_canvas(s, TPoint{cadre.left, cadre.top}, echelle, r.x, r.y, r.b, r.color_border,
                                r.color_background);
  });
  SetCursor(avant);
  if (file_existe(nom)) {
    Prevoir_la_taille_du_fichier(TPEV_Other, file_size(nom), "Canvas");
    Offre_d_ouverture(*this, ".htm", nom, -1, -1, false);
  }
}
