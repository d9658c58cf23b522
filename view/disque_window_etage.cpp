// The drawing window's second command stage, after the base stage: undo and
// redo, the selection commands (all, invert, delete, next and previous
// element, send to a layer, make a layer active), the recent files, the
// zoom commands with the scroll keeper, and the private messages of undo,
// guides, ruler repaint and selection change. The commands live in one
// table, which the dispatcher and `Est_une_commande_geree` both read.
#include "view/commandes_installees.h"  // the rows of the higher folders
#include <algorithm>  // clamp, max, min
#include <cmath>      // lround, M_PI
#include <memory>
#include <string>
#include <utility>  // swap

#include <vector>

#include "foundation/relation.h"       // coefficient_calibrer
#include "foundation/uregedit.h"       // RegGetPrivateProfileString: "xfile"
#include "io/imporato.h"               // Lire_un_pas_d_annulation
#include "model/garde_des_outils.h"     // Garde_des_outils
#include "view/outils.h"                // TOutils::Afficher_le_nombre_d_element_selectionner
#include "view/fenetre_des_calques.h"    // Remplir_la_fenetre_des_calques
#include "model/calque.h"              // TCalque
#include "model/col_plan.h"            // tcol_plan, Tannuler_list
#include "model/elements_remplaces.h"  // Remplacer_les_calques
#include "model/guides.h"              // Tcollec_guide, T_Guide_couleur, T_Angle_Guide
#include "model/wformes.h"             // TForme
#include "platform/gdi/gdi.h"          // GetDeviceCaps
#include "model/selection_list.h"      // tcol_select, tindex
#include "platform/win/controls.h"     // SCROLLINFO
#include "platform/system/clock.h"      // GetTickCount
#include "foundation/wutil_menu.h"      // wutil::ModifyMenu
#include "platform/win/menus.h"        // MF_BYCOMMAND
#include "view/dialbeli.h"               // Action_du_pas_d_annulation
#include "platform/win/win.h"          // GetClientRect, SendMessageA
#include "framework/status_line.h"     // Unit_status
#include "framework/wmain_services.h"           // MainWindow_selection_changer
#include "model/view_mapping.h"         // redraw of the rulers through wmpaint_regle
#include "view/disque_window.h"
#include "view/panneaux_state.h"  // recharger_le_panneau_des_attributs
#include "view/disque_window_commandes.h"  // kCmdSupprimer
#include "view/dialogues_de_la_vue.h"  // the shape tools' parameter dialogs
#include "view/coller_special.h"  // kCmdCollerSpecial
#include "view/disque_window_etage.h"
#include "view/disque_window_masques.h"  // Commandes_des_masques
#include "view/disque_window_table_base.h"  // Commandes_restantes_de_la_base
#include "view/disque_window_photos.h"  // Commandes_des_photos
#include "view/disque_window_sauvegarder.h"
#include "view/disque_window_ouvrir.h"  // Ouvrir_ce_fichier, kZoom_maximum

namespace {

constexpr std::int32_t kAideSupprimer = 207;
constexpr std::int32_t kUndoSupprimer = 8255;      // "Supprimer la sélection"
constexpr std::int32_t kChaineAucunObjet = 8228;   // "Aucun objet sélectionné."

// Undo and redo step through the history by one.
void pas_d_annulation(TDisque_window& w, std::int32_t sens) {
  if (w.wmsg.col_dessin == nullptr || !w.wmsg.col_dessin->annuler_liste) return;
  TMessage m;
  m.Msg = WMP_ACTUALISE_ANNULER;
  m.WParam = WPARAM(std::int64_t(w.wmsg.col_dessin->annuler_liste->current_position + sens));
  w.wmactualise_annuler(m);
}

TCalque* calque(TDisque_window& w) { return w.wmsg.col_dessin ? w.wmsg.col_dessin->calque_actif() : nullptr; }

void apres_selection(TDisque_window& w) {
  w.Redraw(-1);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

void tout_selectionner(TDisque_window& w, std::int32_t) {
  if (w.wmsg.col_dessin != nullptr && w.wmsg.col_dessin->select_all(GetTickCount())) apres_selection(w);
}

void inverser(TDisque_window& w, std::int32_t) {
  if (TCalque* c = calque(w)) {
    c->inverse_la_selection();
    apres_selection(w);
  }
}

// "Aucune sélection" (224, the bar's button and a right click on a tool's
// cell) empties the active layer's selection.
void aucune_selection(TDisque_window& w, std::int32_t) {
  if (TCalque* c = calque(w)) {
    c->vide_selection();
    apres_selection(w);
  }
}

// "Sélectionner l'élément suivant" (225, the bar's button): as the Tab key.
void element_suivant(TDisque_window& w, std::int32_t) { w.Send_Commande(kCmdElementSuivant, 0); }

void supprimer(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(kAideSupprimer)) return;
  TCalque* c = calque(w);
  if (c == nullptr) return;
  if (c->count_sel() == 0) {
    Unit_status::Show_a_message_loadstring(kChaineAucunObjet);
    return;
  }
  c->free_col_select();
  w.Redraw(kUndoSupprimer);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}


// 8000 + i: the active layer's selection goes over to layer i, selected there.
void vers_le_calque(TDisque_window& w, std::int32_t id) {
  tcol_plan* plan = w.wmsg.col_dessin;
  if (plan == nullptr) return;
  const std::int32_t i = id - kCmdVersLeCalque;
  TCalque* source = plan->calque_actif();
  TCalque* cible = plan->calque(i);
  if (source == nullptr || cible == nullptr || cible == source || source->count_sel() == 0) return;
  const std::int32_t avant = cible->count();
  cible->vide_selection();
  // Entries run from the top-most element down: taking each one out in that
  // order never shifts the index of a later entry.
  std::vector<std::int32_t> indices;
  for (std::int32_t k = 0; k < source->count_sel(); ++k) indices.push_back(source->col_select->At(k)->pos);
  source->vide_selection();
  std::vector<node*> pris;
  for (std::int32_t i_source : indices) {
    node* n = source->at(i_source);
    if (n == nullptr) continue;
    source->list->Extract(n);
    pris.push_back(n);
  }
  for (auto it = pris.rbegin(); it != pris.rend(); ++it) cible->metalist::insert(*it);
  if (cible->count() > avant) cible->sel_ins_ab(avant, cible->count() - 1);
  cible->sel_calcul();
  plan->index_actif = i;
  w.Redraw(-1);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  // One undo step, labelled as the menu item that chose the layer: without
  // it the next undo took back the move with the edit before it.
  plan->Annul_String(cible->nom);
}

// 8100 + i: layer i becomes the active one.
void calque_actif(TDisque_window& w, std::int32_t id) {
  tcol_plan* plan = w.wmsg.col_dessin;
  const std::int32_t i = id - kCmdCalqueActif;
  if (plan == nullptr || plan->calque(i) == nullptr) return;
  plan->index_actif = i;
  apres_selection(w);
}

// 601..610: the recent file of that rank in section "xfile".
void fichier_recent(TDisque_window& w, std::int32_t id) {
  const std::string cle = std::to_string(id - kCmdFichierRecent + 1);
  char chemin[2048] = {0};
  RegGetPrivateProfileString("xfile", cle.c_str(), "", chemin, sizeof chemin);
  if (chemin[0] != 0) Ouvrir_ce_fichier(w, chemin, true);
}

void annuler(TDisque_window& w, std::int32_t) { pas_d_annulation(w, -1); }
void refaire(TDisque_window& w, std::int32_t) { pas_d_annulation(w, 1); }

void zoom_avant(TDisque_window& w, std::int32_t) { w.Zoom_par_pas(1); }
void zoom_arriere(TDisque_window& w, std::int32_t) { w.Zoom_par_pas(-1); }
void zoom_100(TDisque_window& w, std::int32_t) { w.Zoom_par_pas(0); }
void zoom_selection(TDisque_window& w, std::int32_t) { w.Send_Commande(kCmdZoomerSurLaSelection, 0); }
void element_suivant_et_zoom(TDisque_window& w, std::int32_t) {
  w.Send_Commande(kCmdElementSuivant, 0);
  w.Send_Commande(kCmdZoomerSurLaSelection, 0);
}

void style_de_ligne(TDisque_window& w, std::int32_t id) { w.Change_style_ligne(id, true); }

// 1221 shows the selected elements, 1222 hides every element of the active
// layer but the selected ones, 1223 shows them all.
void visibilite(TDisque_window& w, std::int32_t id) {
  TCalque* c = calque(w);
  if (c == nullptr) return;
  for (std::int32_t i = 0; i < c->count(); ++i) {
    auto* f = dynamic_cast<TForme*>(c->at(i));
    if (f == nullptr) continue;
    const bool choisi = c->col_select->Is_found_this_index(i);
    if (id == kCmdVisible && choisi) f->visible = true;
    if (id == kCmdInvisiblesSaufLaSelection) f->visible = choisi;
    if (id == kCmdToutVisible) f->visible = true;
  }
  apres_selection(w);
}

void collection(TDisque_window& w, std::int32_t id) { w.Commande_de_collection(id); }

// The shape tools' parameter dialogs (their palette cell's right click and
// the context menu send these): 704 rectangle, 705 rounded rectangle, 707
// quarter and half circle, 702 line symbols, 703 circle, 708 rotation.
// 706 the star dialog "Polygones".
void dialogue_d_outil(TDisque_window& w, std::int32_t id) {
  TDialogues_de_la_vue* d = dialogues_de_la_vue;
  if (d == nullptr) return;
  if (id == 702) d->Affiche_Dialogue_ligne(w.hwindow);
  if (id == 703) d->Affiche_Dialogue_cercle(w.hwindow);
  if (id == 708) d->Show_dialog_rotation(w.hwindow);
  if (id == 704) d->Affiche_Dialogue_rectangle(w.hwindow);
  if (id == 705) d->Affiche_Dialogue_rectarond(w.hwindow);
  if (id == 707) d->Affiche_Dialogue_quart_et_demi_cercle(w.hwindow);
  if (id == 706) d->Affiche_Dialogue_polygone(w.hwindow);
}

using Tcommande = Tcommande_du_second_etage;

// The second stage's own commands. The base stage's (New, Open, Save As,
// Quit, page formats...) never appear here: a command acts once.
const Tcommande kCommandes[] = {
    {kCmdAnnuler, kCmdAnnuler, annuler},
    {kCmdRefaire, kCmdRefaire, refaire},
    {kCmdToutSelectionner, kCmdToutSelectionner, tout_selectionner},
    {kCmdInverserLaSelection, kCmdInverserLaSelection, inverser},
    {kCmdAucuneSelection, kCmdAucuneSelection, aucune_selection},
    {kCmdSelectionnerLeSuivant, kCmdSelectionnerLeSuivant, element_suivant},
    {kCmdSupprimer, kCmdSupprimer, supprimer},
    {kCmdZoomElementSuivant, kCmdZoomElementSuivant, element_suivant_et_zoom},
    {kCmdAffichage100, kCmdAffichage100, zoom_100},
    {kCmdZoomAvant, kCmdZoomAvant, zoom_avant},
    {kCmdZoomArriere, kCmdZoomArriere, zoom_arriere},
    {kCmdZoomAvantOutil, kCmdZoomAvantOutil, zoom_avant},
    {kCmdZoomArriereOutil, kCmdZoomArriereOutil, zoom_arriere},
    {kCmdZoomSurLaSelection, kCmdZoomSurLaSelection, zoom_selection},
    {kCmdFichierRecent, kCmdFichierRecent + kNombreDeFichiersRecents - 1, fichier_recent},
    {kCmdVersLeCalque, kCmdVersLeCalque + 99, vers_le_calque},
    {kCmdCalqueActif, kCmdCalqueActif + 99, calque_actif},
    {kCmdVisible, kCmdToutVisible, visibilite},
    {kCmdCopier, kCmdCopier, collection},
    {kCmdColler, kCmdColler, collection},
    {kCmdCollerSpecial, kCmdCollerSpecial, [](TDisque_window& w, std::int32_t) { Coller_special(w); }},
    {kCmdCouper, kCmdCouper, collection},
    {kCmdGrouper, kCmdGrouper, collection},
    {kCmdRepartir, kCmdRepartir, collection},
    {kCmdSeparer, kCmdSeparer, collection},
    {1205, 1216, collection},
    {1219, 1220, collection},
    {kCmdSymetrieHorizontale, kCmdSymetrieVerticale, collection},
    {570, 574, style_de_ligne},
    {kCmdImprimer, kCmdImprimer, [](TDisque_window& w, std::int32_t) { w.Print_Window(); }},
    {kCmdDupliquer, kCmdDupliquer, [](TDisque_window& w, std::int32_t) { w.menu_editer_Dupliquer(); }},
    {kCmdListeDuBloc, kCmdListeDuBloc,
     [](TDisque_window& w, std::int32_t) { w.Afficher_une_liste_des_block_de_caracteres(); }},
    {kCmdListeDesTypographies, kCmdListeDesTypographies,
     [](TDisque_window& w, std::int32_t) { w.Remplacer_une_typo_par_une_autre(); }},
    {702, 705, dialogue_d_outil},
    {708, 708, dialogue_d_outil},
    {706, 707, dialogue_d_outil},
};

const Tcommande* commande_de(std::int32_t id) {
  for (const auto& c : kCommandes)
    if (id >= c.premier && id <= c.dernier) return &c;
  // One row per table: the folders' own command tables, each in its unit.
  for (auto table : {
           Commandes_des_modes_de_clic,
           Commandes_restantes_de_la_base,
           Commandes_du_bouton_droit,
           Commandes_des_vues_auxiliaires,
           Commandes_des_attributs,
           Commandes_des_figures,
           Commandes_des_palettes,
           Commandes_de_la_peinture,
           Commandes_des_dialogues_d_attributs,
           Commandes_des_fenetres_de_couleur,
           Commandes_des_fenetres_auxiliaires,
           Commandes_des_panneaux,
           Commandes_des_panneaux_de_couleur,
           Commandes_des_constructions,
           Commandes_des_interrupteurs,
           Commandes_des_images,
           Commandes_des_photos,
           Commandes_des_masques,
           Commandes_de_l_habillage,
           Commandes_des_gradians,
           Commandes_des_images_du_dessin,
           Commandes_des_chemins,
           Commandes_des_figures_inserees,
           Commandes_de_la_typographie,
           Commandes_de_la_selection,
           Commandes_des_styles_de_ligne,
           Commandes_des_trames,
           Commandes_de_la_grille,
           Commandes_de_l_explorateur,
           Commandes_des_axes,
           Commandes_du_pas_a_pas,
           Commandes_des_cotes_et_hachures,
           Commandes_des_fenetres,
           Commandes_des_tuiles_et_du_ruban,
       })
    for (const auto& c : table())
      if (id >= c.premier && id <= c.dernier) return &c;
  return nullptr;
}

}  // namespace

bool Est_une_commande_du_second_etage(std::int32_t id) {
  return commande_de(id) != nullptr || Commande_installee(id) != nullptr;
}

bool TDisque_window::Est_une_commande_geree(std::int32_t id) {
  return Est_une_commande_de_la_base(id) || Est_une_commande_de_la_vue(id) || Est_une_commande_du_second_etage(id);
}

namespace {
std::intptr_t lparam_en_cours = 0;
}  // namespace

std::intptr_t Lparam_de_la_commande() { return lparam_en_cours; }

bool Executer_avec_son_lparam(TDisque_window& w, std::int32_t id, std::intptr_t lparam) {
  const std::intptr_t avant = lparam_en_cours;
  lparam_en_cours = lparam;
  const bool fait = w.Executer_le_second_etage(id);
  lparam_en_cours = avant;
  return fait;
}

bool TDisque_window::Executer_le_second_etage(std::int32_t id) {
  const Tcommande* c = commande_de(id);
  if (c != nullptr) {
    c->faire(*this, id);
    return true;
  }
  const Tcommande_installee* installee = Commande_installee(id);
  if (installee == nullptr) return false;
  installee->faire(*this, id);
  return true;
}

// ---- undo -----------------------------------------------------------------------------

void TDisque_window::wmactualise_annuler(TMessage& msg) {
  msg.Result = 0;
  tcol_plan* plan = wmsg.col_dessin;
  if (plan == nullptr || !plan->annuler_liste) return;
  Tannuler_list& liste = *plan->annuler_liste;
  const std::int64_t i = std::int64_t(msg.WParam);
  if (i < 0 || i >= liste.count()) return;
  Tannuler_object* pas = liste.at(std::int32_t(i));
  // Undoing and redoing never change the user's tools: neither the
  // elements read nor the selection given back make theirs current.
  const Garde_des_outils outils;
  // The step is read into a scratch drawing first: a step the reader cannot
  // take whole never costs the drawing on screen. The elements the step
  // holds as they are on screen go over instead of being read again; when
  // that cannot be done, the step is read whole.
  auto lu = std::make_unique<tcol_plan>();
  if (!Lire_un_pas_d_annulation_en_gardant(*pas, lu.get(), *plan, liste.morceaux(),
                                           liste.at(liste.current_position))) {
    lu = std::make_unique<tcol_plan>();
    if (!Lire_un_pas_d_annulation(*pas, lu.get())) {
      Unit_status::Show_a_message_court("Impossible de revenir à l'étape « " + pas->ce_nom_de_l_element_annuler + " »",
                                        kStatusRouge, -1);
      return;
    }
  }
  // The step's layers take the place of the drawing's; the drawing keeps
  // what a step does not hold (comment, keywords, colour table, switches).
  Remplacer_les_calques(*plan, lu->list_calque);
  plan->index_actif = lu->index_actif;
  liste.current_position = std::int32_t(i);
  msg.Result = 1;
  Set_dirty();
  Redraw(-1);
  Remplir_la_fenetre_des_calques();
  Selection_changer(true, T_afficher, T_Set_dirty);
  // The status line says the selection the step gave back, not the one
  // the last tool left there.
  TOutils::Afficher_le_nombre_d_element_selectionner(wmsg, -1);
  Adapte_le_menu_annuler();
  Invalidate_les_regles();
}

void TDisque_window::Adapte_le_menu_annuler() {
  if (un_menu == nullptr) return;
  const Tannuler_list* liste = wmsg.col_dessin ? wmsg.col_dessin->annuler_liste.get() : nullptr;
  const std::int32_t p = liste ? liste->current_position : -1;
  const bool annuler = liste != nullptr && p > 0 && p < liste->count();
  const bool refaire = liste != nullptr && p + 1 < liste->count() && p + 1 >= 0;
  // The key text stays after the step's name: Ctrl Z is the accelerator of 133.
  const std::string a =
      (annuler ? "&Annuler : " + Action_du_pas_d_annulation(liste->at(p)->ce_nom_de_l_element_annuler) : "&Annuler") +
      "\tCtrl Z";
  const std::string r =
      refaire ? "&Refaire : " + Action_du_pas_d_annulation(liste->at(p + 1)->ce_nom_de_l_element_annuler) : "&Refaire";
  wutil::ModifyMenu(un_menu, kCmdAnnuler, MF_BYCOMMAND | MF_STRING | (annuler ? MF_ENABLED : MF_GRAYED), kCmdAnnuler,
              a.c_str());
  wutil::ModifyMenu(un_menu, kCmdRefaire, MF_BYCOMMAND | MF_STRING | (refaire ? MF_ENABLED : MF_GRAYED), kCmdRefaire,
              r.c_str());
}

// ---- zoom -----------------------------------------------------------------------------

void TDisque_window::Zoom_par_pas(std::int32_t sens) {
  TRect client{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  if (sens == 0) {
    wmsg.origine = TPoint{0, 0};
    wmsg.zoom_coef = 1.0;
  } else {
    if (client.right <= 0 || client.bottom <= 0) client = TRect{0, 0, 800, 600};
    if ((sens > 0 && wmsg.zoom_coef >= kZoom_maximum) || (sens < 0 && wmsg.zoom_coef <= kZoom_minimum)) return;
    const std::int32_t marge = sens > 0 ? 50 : -50;
    const std::int32_t dpi = dpi_de_la_fenetre();
    const double s = echelle(dpi);
    // The band in twips: the client rectangle shrunk (in) or enlarged (out)
    // by 50 pixels each side, at the current view.
    const double gauche = (client.left + marge + wmsg.origine.x) * s;
    const double haut = (client.top + marge + wmsg.origine.y) * s;
    const double largeur = std::max(1.0, (client.right - client.left - 2.0 * marge) * s);
    const double hauteur = std::max(1.0, (client.bottom - client.top - 2.0 * marge) * s);
    // The zoom that fits the band in the client area.
    const double s1 = 1440.0 / dpi * coefficient_calibrer;
    const double z = std::min((client.right - client.left) * s1 / largeur, (client.bottom - client.top) * s1 / hauteur);
    wmsg.zoom_coef = std::clamp(z, kZoom_minimum, kZoom_maximum);
    // The origin in twips; the scroll adjustment turns it into pixels.
    wmsg.origine = TPoint{std::int32_t(std::lround(gauche)), std::int32_t(std::lround(haut))};
  }
  TMessage m;
  wmajuste_scroll(m);
  Afficher_le_zoom();
  Redraw(-1);
  Invalidate_les_regles();
}

std::int32_t Position_gardee(const Tascenseur& avant, const Tascenseur& apres) {
  if (avant.nPos == 0 || avant.nMax == 0) return 0;
  return std::int32_t(std::lround(double(apres.nMax) * avant.nPos / avant.nMax));
}

void TDisque_window::Deplace_les_ascenseurs_pour_retrouver_la_meme_position() {
  const Tascenseur h = ascenseur_horizontal(), v = ascenseur_vertical();
  Determiner_les_ascenseurs(true);
  const std::int32_t x = Position_gardee(h, ascenseur_horizontal());
  const std::int32_t y = Position_gardee(v, ascenseur_vertical());
  ascenseur_h().nPos = x;
  ascenseur_v().nPos = y;
  wmsg.origine = TPoint{x, y};
  if (hwindow != nullptr) {
    SCROLLINFO si;
    si.cbSize = 28;
    si.fMask = SIF_POS;
    si.nPos = x;
    SetScrollInfo(hwindow, SB_HORZ, &si, TRUE);
    si.nPos = y;
    SetScrollInfo(hwindow, SB_VERT, &si, TRUE);
  }
  Redraw(-1);
  Invalidate_les_regles();
  if (hwindow != nullptr) UpdateWindow(hwindow);
}

// ---- guides ---------------------------------------------------------------------------

void TDisque_window::Create_angle_guide(std::int32_t x, std::int32_t y, bool rafraichir, double angle) {
  if (wmsg.colec_guide_anglulaire == nullptr) return;
  wmsg.colec_guide_anglulaire->Insert_guide(new T_Angle_Guide(x, y, angle), false);
  if (rafraichir) Redraw(-1);
}

void TDisque_window::wmcreate_guide(TMessage& msg) {
  const auto* p = reinterpret_cast<const TPoint*>(msg.LParam);
  if (p == nullptr) return;
  const std::int32_t genre = std::int32_t(msg.WParam);
  const bool verticale = genre == 2 || genre == 3 || genre == 5 || genre == 6;
  const bool horizontale = genre == 2 || genre == 4 || genre == 5 || genre == 7;
  if (verticale && wmsg.colec_guide_verticale != nullptr)
    wmsg.colec_guide_verticale->Insert_guide(new T_Guide_couleur(p->x), false);
  if (horizontale && wmsg.colec_guide_horizontale != nullptr)
    wmsg.colec_guide_horizontale->Insert_guide(new T_Guide_couleur(p->y), false);
  if (!verticale && !horizontale) return;
  Redraw(-1);
  Invalidate_les_regles();
}

void TDisque_window::wmcreate_angle_guide(TMessage& msg) {
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam));
  const std::int32_t y = std::int16_t(HIWORD(msg.LParam));
  const double angle = double(std::int32_t(msg.WParam)) / 10.0 * M_PI / 180.0;
  Create_angle_guide(x, y, true, angle);
}

void TDisque_window::wmpaint_regle(TMessage&) { Invalidate_les_regles(); }

void TDisque_window::wmselection_changer(TMessage&) { Selection_changer(true, T_afficher, T_Set_dirty); }

void TDisque_window::wmupdate_panneau_attributs(TMessage&) {
  if (recharger_le_panneau_des_attributs) recharger_le_panneau_des_attributs();
}
