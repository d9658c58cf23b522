// The base stage of the drawing window's commands: a new document, the page
// formats, the control-point sizes; and the zoom operations the second
// stage runs (fit the page, every element, the selection, view memories).
#include <algorithm>  // max, min
#include <cmath>      // lround
#include <typeinfo>   // the exact class of a block

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine: the preference's key
#include "foundation/uregedit.h"       // the settings store
#include "framework/messages_prives.h"
#include "model/liste_variable.h"       // TD_Liste_variable
#include "model/col_plan.h"            // tcol_plan
#include "model/dessin_courant.h"       // dessin_ouvert
#include "model/guides.h"              // Tcollec_guide
#include "model/tforme_textes.h"        // TForme_bloc_de_true_type
#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "platform/gdi/gdi.h"          // GetDeviceCaps
#include "platform/system/clock.h"     // GetTickCount
#include "platform/win/controls.h"     // SCROLLINFO, SetScrollInfo
#include "platform/win/menus.h"        // CheckMenuItem
#include "platform/win/win.h"          // GetKeyState, GetClientRect
#include "foundation/trec_pref.h"           // trec_pref
#include "foundation/wmain_state.h"    // Time_line_stops
#include "platform/vcl/contnrs.h"      // TObjectList
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "framework/status_line.h"     // Unit_status
#include "framework/wmain_services.h"           // MainWindow_selection_changer
#include "model/document_export_services.h"  // Nom_du_document
#include "view/disque_window_base.h"
#include "view/tailles_des_points.h"     // kTaillesDesPointsDeControle
#include "view/disque_window_etage.h"  // kCmdNouveau, the file commands
#include "view/dialogues_de_la_vue.h"  // Variables_relues
#include "view/fenetre_des_calques.h"  // Remplir_la_fenetre_des_calques
#include "view/disque_window_sauvegarder.h"  // Est_une_commande_de_fichier
#include "view/disque_window_ouvrir.h"       // Garder_le_dessin_avant_de_le_remplacer
#include "view/outil_fleche_etat.h"          // Commande_de_l_outil_fleche
#include "framework/fenetres_du_shell.h"     // Ajouter_un_raccourcis
#include "framework/occupation.h"            // Marque_occupee
#include "model/col_rules.h"                 // Tcol_rules
#include "model/document_de_la_fenetre.h"    // regles_de_la_fenetre
#include "view/accroche_guides.h"            // dialogue_liste_des_guides
#include "view/dial_liste_guide_fwd.h"       // TDial_liste_guide
#include "view/figures_inserees.h"           // Dial_ajouter_un_tableau
#include "view/outils.h"                     // Initialisation_des_actions
#include "view/menu_contextuel.h"            // services_du_menu_popup: the layer pop-ups
#include "model/lecture_ato_state.h"         // the reader's switches
#include "view/centre_de_controle_state.h"   // Arreter_l_animation_du_centre_de_controle
#include "view/panneaux_state.h"             // redessiner_le_curseur_du_zoom
#include "view/second_ecran.h"               // Twindow_supplement_dual_screen
#include "view/centre_de_controle_state.h"   // centre_de_controle_services: its window
#include "view/numeros_des_commandes.h"  // kCmdRevenir

namespace {
constexpr std::int32_t kEtatInitial = 1501;  // "État initial"
constexpr std::int32_t kEditerLaTypographie = 10172;  // the typography of a text line
constexpr std::int32_t kEditerLeTexte = 764;         // the text of a label, block, line or button
constexpr std::int32_t kInverserLaCasse = 10350;     // "Inverser les Majuscules en minuscules"
constexpr std::int32_t kEtapeInverserLaCasse = 2459;  // "Inverser les Majuscules et les minuscules"
constexpr std::int32_t kSurfaceDImpression = 9331;   // "Surface d'impression"

// The page-format commands: portrait id, landscape id, format, portrait
// size in twips (the dialog's table x 1440 / 254, truncated).
struct Tformat_de_page {
  std::int32_t portrait, paysage;
  TIndex_Taille_doc index;
  std::int32_t largeur, hauteur;
};
constexpr Tformat_de_page kFormats[] = {
    {9332, 9348, TITD_A5, 8390, 11905},        {9333, 9349, TITD_B5, 9977, 14173},
    {9334, 9350, TITD_A4, 11905, 16837},       {9335, 9351, TITD_B4, 14173, 20012},
    {9336, 9352, TITD_A3, 16837, 23811},       {9337, 9353, TITD_B3, 20012, 28346},
    {9338, 9354, TITD_A2, 23811, 33675},       {9339, 9355, TITD_B2, 28346, 40081},
    {9340, 9356, TITD_A1, 33675, 47622},       {9341, 9357, TITD_B1, 40081, 56692},
    {9342, 9358, TITD_A0, 47622, 67351},       {9343, 9359, TITD_B0, 56692, 80163},
    {9344, 9360, TITD_Tabloid, 15840, 24480},  {9345, 9361, TITD_Legal_US, 12240, 20160},
    {9346, 9362, TITD_Lettre_US, 12240, 15840},
};

// A new drawing on the printer's page as it stands: its orientation is the
// one its sides give. The page is set before the new drawing fits and shows
// its page, once.
void surface_d_impression(TDisque_window_base& w) {
  w.Menu_nouveau([&w] {
    T2DPOINT s;
    if (!w.Surface_de_l_imprimante(s)) return;
    Rec_Taille_doc_partage.taille_de_surface_imprimante = s;
    w.Choisir_le_format(TITD_imprimante, _10mm_to_log_pouce(s.x), _10mm_to_log_pouce(s.y), false);
    w.rec_Taille_doc.orientation_portrait = s.x <= s.y ? -1 : 0;
    w.rec_Taille_doc.orientation_paysage = s.x <= s.y ? 0 : -1;
  });
}

// The New command came from its key (Ctrl N), where Ctrl is down by itself:
// the copy for "Revenir" is kept all the same.
bool g_nouveau_par_la_touche = false;

// The control centre's dimension tiles: shown in the centre (1014),
// typography and sizes, stick letters, justified labels, larger and
// smaller, units, angle, screen millimetres, no symbols, centimetres. A
// menu item, a key or the context strip giving one of their ids runs it in
// the centre, as the tile would.
bool est_une_tuile_du_centre_de_controle(std::int32_t id) {
  if (id == 1014 || id == 10173 || id == 10180 || id == 10182 || id == 10241) return true;
  return (id >= 10155 && id <= 10158) || (id >= 10160 && id <= 10163) || (id >= 10165 && id <= 10171) ||
         (id >= 10306 && id <= 10308);
}

// The command sent to the control centre, which runs it before this
// returns; nothing while there is no control centre.
void envoyer_au_centre_de_controle(WPARAM wparam, LPARAM lparam) {
  const HWND centre = centre_de_controle_services.fenetre ? centre_de_controle_services.fenetre() : nullptr;
  if (centre != nullptr) SendMessageA(centre, WM_COMMAND, wparam, lparam);
}

// Control-point sizes of ids 10278..10294, pixels.
constexpr std::int32_t kPremiereTaillePoint = kPremiereTailleDePointDeControle;

// The 17 format switches of a record, in their order.
LongBool* interrupteurs(Trec_Taille_doc& r) { return &r.bool_radio_TITD_imprimante; }

void incrementer(const char* section, const char* cle) {
  RegWritePrivateProfileString(section, cle, std::to_string(RegGetPrivateProfileInt(section, cle, 0) + 1).c_str());
}

bool maj_ou_ctrl_appuyee() {
  for (int vk : {VK_LSHIFT, VK_RSHIFT, VK_LCONTROL, VK_RCONTROL})
    if (GetKeyState(vk) < 0) return true;
  return false;
}

// Case inversion of the selected text blocks of the active layer, last
// selected first. Only blocks of exactly that class: the shapes derived from
// it keep the case their own commands gave them.
void inverser_la_casse_des_blocs(TDisque_window_base& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  bool change = false;
  for (std::int32_t k = c->count_sel() - 1; k >= 0; --k) {
    TForme* f = c->formindex(k);
    if (f == nullptr || typeid(*f) != typeid(TForme_bloc_de_true_type)) continue;
    static_cast<TForme_bloc_de_true_type*>(f)->Inverser_la_majuscule_en_minuscule_Caps_inverting();
    change = true;
  }
  if (change) w.Redraw(kEtapeInverserLaCasse);
}
}  // namespace

bool Est_une_commande_d_explorateur(WPARAM w) {
  const auto v = std::uint64_t(w);
  return (v >= 4000000 && v < 4999999) || (v >= 6000000 && v < 6999999) || (v >= 400000 && v < 499999) ||
         (v >= 600000 && v < 699999) || (v >= 800000 && v < 899999) || (v >= 1000000 && v < 1099999);
}

void TDisque_window_base::WMCOMMAND(TMessage& msg) {
  // An explorer list entry carries its folder and file in the whole WParam:
  // its low word is no command of this window (600000 would read as 10176).
  if (Est_une_commande_d_explorateur(msg.WParam)) return;
  const std::int32_t id = LOWORD(msg.WParam);
  if (est_une_tuile_du_centre_de_controle(id)) {
    envoyer_au_centre_de_controle(msg.WParam, msg.LParam);
    return;
  }
  if (Commande_d_enregistrement(id)) return;
  if (Commande_d_import(id)) return;
  if (id == kCmdNouveau) {
    if (Garder_le_dessin_avant_de_le_remplacer(*this)) {
      // HIWORD 1: sent by a key of the accelerator table.
      g_nouveau_par_la_touche = HIWORD(msg.WParam) == 1;
      Menu_nouveau();
      g_nouveau_par_la_touche = false;
    }
    return;
  }
  if (Commande_de_fichier(id)) return;
  if (Commande_de_l_outil_fleche(wmsg.col_dessin, id)) {
    Redraw(-1);
    return;
  }
  if (Commande_de_calque(id)) return;
  if (id == kCmdRevenir) {
    Menu_revenir();
    return;
  }
  if (id == kEditerLaTypographie) {
    Edit_corps_de_typo_single();
    return;
  }
  if (id == kEditerLeTexte) {
    Editer_une_ligne_de_texte();
    return;
  }
  if (id == kInverserLaCasse) {
    inverser_la_casse_des_blocs(*this);
    return;
  }
  if (id == kSurfaceDImpression) {
    if (Garder_le_dessin_avant_de_le_remplacer(*this)) surface_d_impression(*this);
    return;
  }
  for (const auto& f : kFormats) {
    if (id == f.portrait || id == f.paysage) {
      if (!Garder_le_dessin_avant_de_le_remplacer(*this)) return;
      // The format is the new drawing's page when that page is fitted and
      // shown: the page is fitted once, and it is the chosen one.
      Menu_nouveau([this, &f, id] { Choisir_le_format(f.index, f.largeur, f.hauteur, id == f.paysage); });
      return;
    }
  }
  if (id >= kPremiereTaillePoint && id < kPremiereTaillePoint + 17) Taille_des_points_de_controle(id);
}

bool Est_une_commande_de_la_base(std::int32_t id) {
  if (est_une_tuile_du_centre_de_controle(id)) return true;
  if (id == kCmdNouveau || Est_une_commande_de_fichier(id)) return true;
  if (TDisque_window_base::Est_une_commande_d_enregistrement(id)) return true;
  if (TDisque_window_base::Est_une_commande_d_import(id)) return true;
  if (id >= 1860 && id <= 1866) return true;  // the arrow tool's menu
  if (TDisque_window_base::Est_une_commande_de_calque(id)) return true;
  if (id == kSurfaceDImpression) return true;
  if (id == kCmdRevenir || id == kEditerLaTypographie || id == kEditerLeTexte || id == kInverserLaCasse) return true;
  for (const auto& f : kFormats)
    if (id == f.portrait || id == f.paysage) return true;
  return id >= kPremiereTaillePoint && id < kPremiereTaillePoint + 17;
}

void TDisque_window_base::Choisir_le_format(TIndex_Taille_doc index, std::int32_t largeur, std::int32_t hauteur,
                                            bool paysage) {
  Remise_a_zero_des_autres_boutons_radios();
  LongBool* partage = interrupteurs(Rec_Taille_doc_partage);
  LongBool* fenetre = interrupteurs(rec_Taille_doc);
  partage[index] = -1;
  fenetre[index] = -1;
  Rec_Taille_doc_partage.index_radio_taille_page = index;
  rec_Taille_doc.orientation_portrait = paysage ? 0 : -1;
  rec_Taille_doc.orientation_paysage = paysage ? -1 : 0;
  Rec_Taille_doc_partage.taille_ecran = paysage ? T2DPOINT{hauteur, largeur} : T2DPOINT{largeur, hauteur};
}

void TDisque_window_base::Remise_a_zero_des_autres_boutons_radios() {
  LongBool* partage = interrupteurs(Rec_Taille_doc_partage);
  LongBool* fenetre = interrupteurs(rec_Taille_doc);
  for (int i = 0; i < 17; ++i) partage[i] = fenetre[i] = 0;
}

void TDisque_window_base::Diseable_all_theme_check(std::int32_t theme) {
  if (un_menu != nullptr)
    for (UINT id : {210u, 211u, 212u, 213u, 214u, 215u, 216u, 217u, 9977u, 10182u})
      CheckMenuItem(un_menu, id, MF_BYCOMMAND | MF_UNCHECKED);
  RegWritePrivateProfileInt("Console", "thème", theme);
  Redraw_les_regles(true);
  Invalidate_les_panneaux();
}

void TDisque_window_base::Taille_des_points_de_controle(std::int32_t id) {
  trec_pref.edit_taille_point_controle = kTaillesDesPointsDeControle[id - kPremiereTaillePoint];
  // Kept where the preferences are read at start-up: the chosen size
  // survives the session.
  RegWritePrivateProfileInt("Préférence", Texte_de_la_chaine(2125).c_str(), trec_pref.edit_taille_point_controle);
  if (un_menu != nullptr)
    for (std::int32_t i = 0; i < 17; ++i)
      CheckMenuItem(un_menu, UINT(kPremiereTaillePoint + i),
                    kPremiereTaillePoint + i == id ? MF_CHECKED : MF_UNCHECKED);
  Invalidate();
}

void TDisque_window_base::Menu_nouveau(const std::function<void()>& choisir_la_page) {
  if (is_aide_context(kCmdNouveau)) return;
  // The typography button says "Buzy" until the new drawing is in place.
  const Marque_occupee occupe(kOccupeLecture);
  RegWritePrivateProfileString("Project", "Save as", "?");
  RegWritePrivateProfileString("Project", "Ouverture de ce fichier enregistré", "");
  const auto t0 = GetTickCount();
  // An open table dialog works on the drawing that goes: it is cancelled.
  if (Dial_ajouter_un_tableau != nullptr && Dial_ajouter_un_tableau->hwindow != nullptr)
    SendMessageA(Dial_ajouter_un_tableau->hwindow, WM_COMMAND, 2, 0);
  incrementer("Count", "New usage");
  // The control centre's animation shows the elements of the drawing that goes.
  Arreter_l_animation_du_centre_de_controle();
  // Ctrl held with a click: no copy to return to. Ctrl N holds Ctrl by
  // itself, and a New typed by mistake must be undone by "Revenir".
  if (g_nouveau_par_la_touche || GetKeyState(VK_CONTROL) >= 0) Revenir_sur_la_commande_nouveau();
  const std::int32_t compte = RegGetPrivateProfileInt("Count", "New usage", 0);
  Unit_status::Show_a_message(("Vous avez utilisé ce module " + std::to_string(compte) + " fois").c_str(), 9000, 0,
                              -1);
  if (Edition_bitmap_en_cours()) Push_editer_un_bitmap();
  // A new drawing has no stops on the time line.
  if (Time_line_stops != nullptr) Time_line_stops->Clear();
  if (wmain_services.time_line_redessiner) wmain_services.time_line_redessiner();
  // A reading left unfinished leaves no reading switch set over the new drawing.
  lecture_ato_en_cours = false;
  lecture_d_un_dessin = false;
  if (parent != nullptr && parent->hwindow != nullptr) SetWindowTextA(parent->hwindow, "Zorid-Rozo");
  // The new drawing has no file yet: the title and Save must not name the
  // one it replaces.
  Nom_du_document.clear();
  // The undo history goes over to the new drawing, emptied.
  std::unique_ptr<Tannuler_list> annuler;
  try {
    if (wmsg.col_dessin != nullptr) annuler = std::move(wmsg.col_dessin->annuler_liste);
    delete wmsg.col_dessin;
    wmsg.col_dessin = nullptr;
    wmsg.col_dessin = new tcol_plan();
    // The shapes reach the drawing shown (a fade switches the others off).
    dessin_ouvert = wmsg.col_dessin;
  } catch (...) {
    // The window keeps whatever drawing was set.
    Signaler_l_echec("Création d'un nouveau dessin");
  }
  wmsg.zoom_coef = 0.4;
  wmsg.origine = TPoint{0, 0};
  wmsg.dec_origine = TPoint{0, 0};
  for (Tcollec_guide* g : {wmsg.colec_guide_verticale, wmsg.colec_guide_horizontale, wmsg.colec_guide_anglulaire})
    if (g != nullptr) g->FreeAll();
  if (une_liste_de_variable) une_liste_de_variable->DeleteAll();
  Variables_relues(this, une_liste_de_variable.get());
  if (RenseignerDialog_instance != nullptr && RenseignerDialog_instance->hwindow != nullptr)
    PostMessageA(RenseignerDialog_instance->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  // The point and colour rules named elements of the drawing that went.
  if (Tcol_rules* regles = regles_de_la_fenetre(); regles != nullptr) regles->FreeAll();
  Unit_status::Invalidate();
  if (wmsg.col_dessin == nullptr) return;
  if (annuler != nullptr) {
    while (annuler->count() > 0) annuler->atfree(0);
    wmsg.col_dessin->annuler_liste = std::move(annuler);
  }
  wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kEtatInitial, std::int64_t(GetTickCount() - t0),
                                                            TK_Afficher_le_temps);
  wmsg.col_dessin->annuler_liste->current_position = 0;
  if (dialogue_liste_des_guides != nullptr) dialogue_liste_des_guides->Fill_liste_guides();
  ReSet_dirty();
  Changer_le_dessin_de_la_fenetre_des_calques(wmsg.col_dessin);
  if (services_du_menu_popup.fermer_le_popup_des_calques) services_du_menu_popup.fermer_le_popup_des_calques();
  Ajouter_un_raccourcis(kCmdNouveau, kEtatInitial);
  if (choisir_la_page) choisir_la_page();
  wmsg.zoom_coef = 0.4;
  Determiner_les_ascenseurs(true);
  Zoom_sur_la_page();
  // The tools number their shapes afresh in a new drawing.
  Initialisation_des_actions();
  if (services_du_menu_popup.actualiser_le_popup_des_calques) services_du_menu_popup.actualiser_le_popup_des_calques();
  Unit_status::Redraw(-1);
  Invalide_une_fenetre_supplementaire(false);
  Invalidate_les_panneaux();
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window_base::Zoom_sur_la_page() {
  if (is_aide_context(520)) return;
  const auto t0 = GetTickCount();
  incrementer("Zoom Enable", "zoom number");
  wmsg.zoom_coef = 0.4;
  wmsg.origine = TPoint{0, 0};
  // The scroll bars of the page alone, centred in the work space.
  tcol_plan* reel = wmsg.col_dessin;
  tcol_plan vide;
  wmsg.col_dessin = &vide;
  const LongBool centrer = trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail;
  trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail = -1;
  Determiner_les_ascenseurs(true);
  trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail = centrer;
  if (hwindow != nullptr) {
    SendMessageA(hwindow, WM_VSCROLL, 0, 0);
    SendMessageA(hwindow, WM_HSCROLL, 0, 0);
  }
  wmsg.col_dessin = reel;
  Afficher_le_temps(std::int64_t(GetTickCount() - t0), "%Page", false, false);
}

void TDisque_window_base::Menu_zoom_multi(bool redraw) {
  if (is_aide_context(520)) return;
  incrementer("Zoom Enable", "zoom number");
  if (wmsg.col_dessin == nullptr || wmsg.col_dessin->count_tout() == 0) return;
  bool trouve = false;
  wmsg.col_dessin->cherche_le_cadre_de_tout_les_cadres(trouve);
  if (!trouve) return;
  arect_dessin = wmsg.col_dessin->rect_select->rect;
  Unit_status::Redraw(-1);
  TRect client{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  // The frame in device pixels at zoom 1.
  const double zoom = wmsg.zoom_coef;
  wmsg.zoom_coef = 1.0;
  const double s = echelle(96);
  wmsg.zoom_coef = zoom;
  const double droite = arect_dessin.right / s, bas = arect_dessin.bottom / s;
  double z = std::max(client.right, client.bottom) / std::max(1.0, std::max(droite, bas)) - 0.1;
  if (z < 0.1) z = 0.1;
  wmsg.zoom_coef = z;
  const LongBool centrer = trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail;
  trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail = -1;
  Determiner_les_ascenseurs(true);
  trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail = centrer;
  // The view starts at the drawing's origin, and each thumb shows it there.
  wmsg.origine = TPoint{0, 0};
  for (Tascenseur& a : ascenseurs_) a.nPos = 0;
  if (hwindow != nullptr)
    for (int barre : {SB_HORZ, SB_VERT}) {
      SCROLLINFO si;
      si.cbSize = 28;
      si.fMask = SIF_POS;
      si.nPos = 0;
      SetScrollInfo(hwindow, barre, &si, TRUE);
    }
  if (redraw) Invalidate();
  if (redessiner_le_curseur_du_zoom) redessiner_le_curseur_du_zoom();
  if (une_fenetre_supplementaire != nullptr) une_fenetre_supplementaire->Invalidate();
}

void TDisque_window_base::Adaptation_du_zoom_selection_centrer_la_page() {
  marqueur_ascenseur = kMarqueurAscenseur;
  TCalque* calque = calque_actif();
  if (calque == nullptr || wmsg.col_dessin->count_sel() == 0) {
    marqueur_ascenseur = 0;
    return;
  }
  wmsg.col_dessin->cherche_le_cadre();
  const TRect sel = wmsg.col_dessin->rect_select->rect;
  TRect client{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  const double zoom = wmsg.zoom_coef;
  wmsg.zoom_coef = 1.0;
  const double s = echelle(96);
  wmsg.zoom_coef = zoom;
  const double lw = std::max(1, sel.right - sel.left), lh = std::max(1, sel.bottom - sel.top);
  double z = 0.8 * std::min(client.right * s / lw, client.bottom * s / lh);
  z = std::clamp(z, trec_pref.edit_coefficient_minimum_du_zoom / 100.0,
                 trec_pref.edit_coefficient_maximum_du_zoom / 100.0);
  wmsg.zoom_coef = z;
  // A document position: WM_USER+21 turns it into pixels and scrolls there.
  wmsg.origine = TPoint{sel.left - 100, sel.top - 100};
  marqueur_ascenseur = 0;
  if (hwindow != nullptr) {
    SendMessageA(hwindow, WMP_PAINT_REGLE, 0, 0);
    SendMessageA(hwindow, WMP_AJUSTE_SCROLL, 0, 0);
  }
}

void TDisque_window_base::Gestion_des_zoomogrammme(std::int32_t id) {
  if (is_aide_context(802)) return;
  const std::int32_t slot = (id - 788) / 2;
  if (slot < 0 || slot > 2) return;
  Tvue_memorisee& v = vues_memorisees[slot];
  const bool memoriser = (id - 788) % 2 == 1;
  if (memoriser) {
    v.defini = true;
    v.zoom = wmsg.zoom_coef;
    v.horizontal = ascenseur_horizontal();
    v.vertical = ascenseur_vertical();
    if (slot < 2) Set_dirty();
  } else if ((touche_maj_ou_ctrl != nullptr ? touche_maj_ou_ctrl : maj_ou_ctrl_appuyee)()) {
    Set_dirty();
    v.defini = false;
  } else if (v.defini) {
    wmsg.zoom_coef = v.zoom;
    for (auto [barre, a] : {std::pair{SB_HORZ, v.horizontal}, std::pair{SB_VERT, v.vertical}}) {
      SCROLLINFO si;
      si.cbSize = 28;
      si.fMask = 23;
      si.nMin = a.nMin;
      si.nMax = a.nMax;
      si.nPage = UINT(a.nPage);
      si.nPos = a.nPos;
      if (hwindow != nullptr) SetScrollInfo(hwindow, barre, &si, TRUE);
    }
    // The window's own bars scroll from the view recalled, and the view is
    // in place before the repaint, which for the first slot is at once.
    ascenseur_h() = v.horizontal;
    ascenseur_v() = v.vertical;
    wmsg.origine = TPoint{v.horizontal.nPos, v.vertical.nPos};
    if (slot == 0)
      Redraw(-1);
    else
      Invalidate();
    Redessiner_les_regles();
  }
  if (hwindow != nullptr) UpdateWindow(hwindow);
  // The frame lays its windows out again for the view that came back.
  if (HWND cadre = Fenetre_cadre_handle(); cadre != nullptr) SendMessageA(cadre, WM_SIZE, 0, 0);
  Selection_changer(true, T_afficher, T_Set_dirty);
  if (barre_d_outils_principale != nullptr) {
    InvalidateRect(barre_d_outils_principale, nullptr, TRUE);
    UpdateWindow(barre_d_outils_principale);
  }
}
