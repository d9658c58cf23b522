#include "view/disque_window_base.h"
#include "view/maintien_du_dessin.h"  // changements_du_dessin, kTimerMaintien, kTimerSauvegardePeriodique

#include "platform/win/clipboard.h"  // DragAcceptFiles

#include "foundation/uregedit.h"     // the settings store
#include "framework/help_pages.h"    // Aide_context
#include "framework/message_box.h"   // MessageBox_PC
#include "model/actions_comptees.h"  // apres_une_copie_du_dessin
#include "model/col_plan.h"          // tcol_plan
#include "model/couleur_base_registre.h"  // Obtenir_une_couleur_depuis_la_base_registre
#include "model/tforme_color.h"      // couleur_pinceau_courante
#include "model/wformes.h"           // TForme, held by the animated interpolation step
#include "model/guides.h"            // Tcollec_guide
#include "model/liste_variable.h"    // TD_Liste_variable
#include "platform/win/dialogs.h"    // IDYES, IDCANCEL
#include "platform/win/win.h"        // GetSystemMetrics, window styles
#include "framework/aide_au_contexte.h"   // Aide_du_dessin_au_contexte
#include "framework/disque_window_aide.h" // Disque_window_Aide
#include "framework/console_neutre.h"    // console_neutre
#include "model/dessin_courant.h"  // dessin_ouvert
#include "model/disque_window_base_globals.h"  // fenetre_dessin_courante
#include "framework/fenetre_de_dessin.h"     // dessin_principal_modifie
#include "foundation/table_des_chaines.h" // Texte_de_la_chaine
#include "foundation/trec_pref.h"         // trec_pref
#include "model/document_export_services.h"  // Nom_du_document
#include "framework/status_line.h"   // window_Status
#include "framework/wmain_services.h"         // wmain_services, Masquer_le_bouton_de_la_barre
#include "framework/fenetres_du_shell.h"       // fenetres_du_shell (the shortcut log)
#include "view/dialogues_d_attributs.h"        // Dialogue_d_attribut_ouvert
#include "view/disque_window.h"      // Disque_window
#include "view/outils.h"             // Ttool_drawing
#include "view/numeros_des_commandes.h"  // kCmd...

std::int32_t marqueur_ascenseur = 0;
TPoint position_du_clic{0, 0};
LongBool position_du_clic_existe = 0;
bool survol_libre = true;

namespace {
constexpr std::int32_t kChaineFichierModifie = 8215;  // "Le fichier '%s' a été modifié..."
constexpr std::int32_t kChaineNonEnregistre = 8350;   // "Ce document n'a pas été enregistré..."
constexpr const char* kSectionFenetres = "Zizire N°15";
constexpr std::int32_t kCommandeInformation = 10720;  // the shape information dialog
}  // namespace

TDisque_window_base::TDisque_window_base() {
  une_liste_de_variable = std::make_shared<TD_Liste_variable>();
  RegWritePrivateProfileString("xfile", "Number",
                               std::to_string(RegGetPrivateProfileInt("xfile", "Number", 0) + 1).c_str());
  RegWritePrivateProfileString("xfile", "Work", "-");
  rect_recadre_ces_elements = TRect{-1, -1, -1, -1};
  // The page-size dialog's persistent record gives the window its format
  // and colours.
  rec_Taille_doc = Rec_Taille_doc_partage;
  wmsg.colec_guide_verticale = new Tcollec_guide();
  wmsg.colec_guide_horizontale = new Tcollec_guide();
  wmsg.colec_guide_anglulaire = new Tcollec_guide();
  // A wide screen starts at 2.2, then the zoom preferences bound it.
  wmsg.zoom_coef = GetSystemMetrics(SM_CXFULLSCREEN) >= 1600 ? 2.2 : 1.0;
  const double mini = trec_pref.edit_coefficient_minimum_du_zoom / 100.0;
  const double maxi = trec_pref.edit_coefficient_maximum_du_zoom / 100.0;
  if (mini > wmsg.zoom_coef) wmsg.zoom_coef = mini;
  if (!(maxi >= wmsg.zoom_coef)) wmsg.zoom_coef = maxi;
  wmsg.origine = TPoint{0, 0};
  window_outils = std::make_unique<Ttool_drawing>();
  window_outils->Set_etat_noir_blanc();
  Disque_window_Aide = false;
  // A session starts here: the usage log's finders count sessions by it.
  Trace_log("Initialisation", "");
  // The stroke colour the strips and swatches last stored.
  couleur_pinceau_courante = Obtenir_une_couleur_depuis_la_base_registre(0, "Couleur de l'épaisseur du filet");
  position_du_clic_existe = 0;
  Installer_les_services();
  wmain_services.fenetre_du_dessin = []() -> SingletonWindowBase* { return Disque_window; };
}

TDisque_window_base::~TDisque_window_base() {
  wmain_services.calque_actif = nullptr;
  wmain_services.redraw = nullptr;
  wmain_services.selection_changer = nullptr;
  apres_une_copie_du_dessin = nullptr;
  if (fenetre_dessin_courante == hwindow) fenetre_dessin_courante = nullptr;
  delete wmsg.col_dessin;
  delete wmsg.colec_guide_verticale;
  delete wmsg.colec_guide_horizontale;
  delete wmsg.colec_guide_anglulaire;
  // Last: what the lines above free may still ask for the drawing window.
  if (Disque_window == this) Disque_window = nullptr;
}

std::int32_t TServices_de_la_fenetre::largeur_page() { return Rec_Taille_doc_partage.taille_ecran.x; }
std::int32_t TServices_de_la_fenetre::hauteur_page() { return Rec_Taille_doc_partage.taille_ecran.y; }

std::string TDisque_window_base::GetClassName() { return "Tramak_Window"; }

DWORD TDisque_window_base::Getstyle() {
  // A child of the main frame; an object created without owner (a test's
  // window) cannot be a child and stays a plain window.
  const DWORD enfant = parent != nullptr ? WS_CHILD : 0;
  return (enfant | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL) & ~DWORD(WS_VISIBLE);
}

void TDisque_window_base::Creer_la_fenetre(TWinbase* owner) {
  TRect r{0, 0, 0, 0};
  if (owner != nullptr && owner->hwindow != nullptr) GetClientRect(owner->hwindow, &r);
  parent = owner;
  create("Zorid-Rozo", 0, 0, r.right, r.bottom, false, false, nullptr, 0);
}

void TDisque_window_base::Setupwindow() {
  console_neutre = RegGetPrivateProfileInt("Console", "Neutre", 0) == 1;
  SingletonWindowBase::Setupwindow();
  fenetre_dessin_courante = hwindow;
  if (wmsg.col_dessin == nullptr) wmsg.col_dessin = new tcol_plan();
  dessin_ouvert = wmsg.col_dessin;  // the drawing the shapes reach
  wmsg.receiver = hwindow;
  Bool_Raccourcis_Clavier_Is_A_Keyshorcut_enabled =
      RegGetPrivateProfileInt(kSectionFenetres, "Quick keyboard shortcut", 1) == 1 ? -1 : 0;
  // Files dropped on the drawing are opened (WMDropfiles).
  if (hwindow != nullptr) DragAcceptFiles(hwindow, TRUE);
  if (hwindow != nullptr) SetTimer(hwindow, kTimerMaintien, kPeriodeDuMaintien, nullptr);
  if (hwindow != nullptr && trec_pref.bool_check_enregistrement_periodique != 0) {
    if (const unsigned periode = Periode_de_la_sauvegarde_periodique(); periode != 0)
      SetTimer(hwindow, kTimerSauvegardePeriodique, periode, nullptr);
  }
}

TCalque* TDisque_window_base::calque_actif() const {
  return wmsg.col_dessin != nullptr ? wmsg.col_dessin->Get_calque_actif() : nullptr;
}

bool TDisque_window_base::Canclose() {
  // Which of these windows are open at the end, for the next start.
  RegWritePrivateProfileString(kSectionFenetres, "Raccourcis",
                               fenetres_du_shell.raccourcis_ouvert && fenetres_du_shell.raccourcis_ouvert() ? "1" : "0");
  RegWritePrivateProfileString(kSectionFenetres, "information",
                               Dialogue_d_attribut_ouvert(kCommandeInformation) ? "Oui" : "Non");
  const auto* w = dynamic_cast<const TDisque_window*>(this);
  RegWritePrivateProfileString(kSectionFenetres, "object", w != nullptr && w->ObjectWindow != nullptr ? "Oui" : "Non");
  if (trec_pref.bool_check_Maintenir_les_donner_dessiner) {
    if (cacher_les_fichiers_du_jour != nullptr) cacher_les_fichiers_du_jour();
    if (Maintenir_les_donner_dessiner()) return true;
    // The kept copy does not hold the drawing (not written, or too large
    // for the next start to read it back): the close asks, as without the
    // preference, rather than end with the changes in no file.
  }
  if (!Is_Dirty) return true;
  // A named drawing is asked about by its name and saved under it.
  std::string texte = Texte_de_la_chaine(Nom_du_document.empty() ? kChaineNonEnregistre : kChaineFichierModifie);
  if (const auto p = texte.find("%s"); p != std::string::npos && !Nom_du_document.empty())
    texte.replace(p, 2, Nom_du_document);
  switch (MessageBox_PC(hwindow, texte.c_str(), 0x3023)) {
    case IDCANCEL:
      return false;
    case IDYES:
      // The Save command keeps a ".bio" binary; a failed or cancelled save
      // leaves the drawing modified and the program open.
      if (Nom_du_document.empty())
        Send_Commande(kCmdEnregistrerSous, 0);
      else
        Menu_file_save();
      return !Is_Dirty;
    default:
      Is_Dirty = false;
      return true;
  }
}

// The frame's title follows the modified mark ("+*+ " while modified).
// Both rewrite the title even when the mark does not change: a drawing just
// opened is as clean as the one it replaced, but its name is another.
// The tool bar's Save button shows while the drawing is modified; it is
// told only when the mark changes.
void TDisque_window_base::Set_dirty() {
  ++changements_du_dessin;
  dessin_principal_modifie = true;
  if (!Is_Dirty) {
    Is_Dirty = true;
    Masquer_le_bouton_de_la_barre(kBoutonEnregistrer, false);
  }
  Indiquer_modifier();
}

void TDisque_window_base::ReSet_dirty() {
  dessin_principal_modifie = false;
  if (Is_Dirty) {
    Is_Dirty = false;
    Masquer_le_bouton_de_la_barre(kBoutonEnregistrer, true);
  }
  Indiquer_modifier();
}

bool TDisque_window_base::Aide() const { return Disque_window_Aide; }
void TDisque_window_base::Set_aide(bool on) { Disque_window_Aide = on; }

bool TDisque_window_base::is_aide_context(std::uint16_t id) { return Aide_du_dessin_au_contexte(id); }
