// The layer commands of the drawing window: the active layer, visible,
// hidden and wireframe layers, renaming, a new layer, and the merge of every
// layer into the active one.
#include <algorithm>  // min
#include <cstring>  // strncpy
#include <string>

#include "model/dialplan.h"     // Get_un_nom
#include "model/calque.h"             // TCalque
#include "model/col_plan.h"           // tcol_plan
#include "model/elements_remplaces.h"  // Retirer_le_calque
#include "platform/system/clock.h"    // GetTickCount
#include "platform/vcl/contnrs.h"     // TObjectList
#include "platform/win/win.h"         // cursors
#include "framework/status_line.h"    // Unit_status
#include "framework/wmain_services.h"          // Invalidate_les_panneaux, MainWindow_selection_changer
#include "view/disque_window_base.h"
#include "view/fenetre_des_calques.h"  // Remplir_la_fenetre_des_calques
#include "view/fenetres_de_couleur.h"  // redessiner_la_palette
#include "view/menu_contextuel.h"      // services_du_menu_popup: the layer pop-ups
#include "view/menu_des_calques.h"
#include "platform/win/menus.h"        // AppendMenuA
#include "view/numeros_des_commandes.h"  // kCmd...
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {
// Menu ids of the layer menu.
constexpr std::int32_t kNouveauCalque = 10377;       // "Un Nouveau calque..."
constexpr std::int32_t kPremierCalque = 10378;       // one item per layer: make it active
constexpr std::int32_t kRenommer = 10478;
constexpr std::int32_t kDialogueDesCalques = 10479;  // "Dialogue des Calques..."
constexpr std::int32_t kTousEnFilaire = 10480;
constexpr std::int32_t kPremierFilaire = 10481;      // one item per layer: wireframe switch
constexpr std::int32_t kDernierFilaire = 10581;
constexpr std::int32_t kTousVisibles = 10582;        // "Tous les calques visibles"
constexpr std::int32_t kTousInvisibles = 10583;      // "Tous les calques invisibles"
constexpr std::int32_t kCombiner = 9186;             // "Combiner tous les calques en un seul"
constexpr std::int32_t kUnSeulCalque = 10357;        // "Obtenir un seul calque"

constexpr std::int32_t kAjouterUnCalque = 1502;  // "Ajouter un calque"
constexpr std::int32_t kObtenirUnSeul = 1811;    // "Obtenir un seul calque "

constexpr std::int32_t kLongueurDuNom = 101;  // the name box's limit; the buffer holds 104 bytes

constexpr std::uint8_t kCache = 0, kVisible = 1, kFilaire = 2;

bool nom_par_defaut(HWND owner, char* nom, std::int32_t longueur) { return Get_un_nom(owner, nom, longueur, true); }
}  // namespace

void Remplir_le_menu_des_calques(HMENU menu, const tcol_plan* dessin) {
  if (menu == nullptr) return;
  const std::int32_t n = dessin == nullptr ? 0 : std::min<std::int32_t>(dessin->list_calque->Count(), kRenommer - kPremierCalque);
  wutil::Appendmenu(menu, MF_STRING, kNouveauCalque, "Un Nouveau calque...");
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  HMENU filaires = CreatePopupMenu();
  for (std::int32_t i = 0; i < n; ++i) {
    const TCalque* c = dessin->calque(i);
    const std::string nom = c == nullptr || c->nom.empty() ? "Calque " + std::to_string(i + 1) : c->nom;
    wutil::Appendmenu(menu, MF_STRING | (i == dessin->index_actif ? MF_CHECKED : 0), UINT_PTR(kPremierCalque + i), nom.c_str());
    wutil::Appendmenu(filaires, MF_STRING | (c != nullptr && c->visible == kFilaire ? MF_CHECKED : 0),
                UINT_PTR(kPremierFilaire + i), nom.c_str());
  }
  if (n > 0) wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(menu, MF_STRING, kRenommer, "Renommer le calque actif...");
  wutil::Appendmenu(menu, MF_STRING, kDialogueDesCalques, "Dialogue des Calques...");
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(menu, MF_STRING, kTousEnFilaire, "Tous les calques en filaire");
  if (n > 0)
    wutil::Appendmenu(menu, MF_POPUP, UINT_PTR(filaires), "Calque en filaire");
  else
    DestroyMenu(filaires);
  wutil::Appendmenu(menu, MF_STRING, kTousVisibles, "Tous les calques visibles");
  wutil::Appendmenu(menu, MF_STRING, kTousInvisibles, "Tous les calques invisibles");
}

bool TDisque_window_base::Est_une_commande_de_calque(std::int32_t id) {
  return (id >= kNouveauCalque && id <= kTousInvisibles) || id == kCombiner || id == kUnSeulCalque;
}

bool TDisque_window_base::Commande_de_calque(std::int32_t id) {
  if (!Est_une_commande_de_calque(id)) return false;
  if (id == kNouveauCalque)
    placer_un_nouveau_calque();
  else if (id >= kPremierCalque && id < kRenommer)
    selectionner_un_calque(id - kPremierCalque);
  else if (id == kRenommer)
    renommer_ce_calque();
  else if (id == kDialogueDesCalques)
    dialogue_du_menu_calque();
  else if (id == kTousEnFilaire)
    tous_les_calques_en_filaire();
  else if (id >= kPremierFilaire && id <= kDernierFilaire)
    filaire_ce_calque(id - kPremierFilaire);
  else if (id == kTousVisibles)
    tous_les_calque_visible();
  else if (id == kTousInvisibles)
    tous_les_calque_invisible();
  else
    One_layer_flattent_les_plans();
  return true;
}

void TDisque_window_base::actualise_les_calques(bool /*remplir*/) {
  // The panels and the frame's windows repaint; the layer pop-ups and the
  // menus, which list the layers, take the new list.
  Invalidate_les_panneaux();
  invalidate_toutes_les_fenetres_de_main();
  if (services_du_menu_popup.actualiser_le_popup_des_calques) services_du_menu_popup.actualiser_le_popup_des_calques();
  Afficher_le_menu_general();
  Set_dirty();
  // The layer window's list is refilled even when the caller does not ask
  // it: after the all-layer switches its visibility marks would be stale.
  Remplir_la_fenetre_des_calques();
  Selection_changer(true, T_afficher, T_Set_dirty);
  // The refresh may have renamed or added a layer of its own.
  Afficher_le_menu_general();
  Invalidate();
}

void TDisque_window_base::selectionner_un_calque(std::int32_t index) {
  if (wmsg.col_dessin == nullptr) return;
  // Stored as it comes: an index past the list leaves no active layer,
  // and the next refresh appends one (tcol_plan::Get_calque_actif).
  wmsg.col_dessin->index_actif = index;
  actualise_les_calques(true);
}

void TDisque_window_base::filaire_ce_calque(std::int32_t index) {
  if (wmsg.col_dessin == nullptr) return;
  if (TCalque* c = wmsg.col_dessin->calque(index); c != nullptr) c->visible = c->visible == kFilaire ? kVisible : kFilaire;
  actualise_les_calques(true);
}

namespace {
void tous(tcol_plan* d, std::uint8_t v) {
  if (d == nullptr) return;
  for (std::int32_t i = 0; i < d->list_calque->Count(); ++i)
    if (TCalque* c = d->calque(i)) c->visible = v;
}
}  // namespace

void TDisque_window_base::tous_les_calques_en_filaire() {
  tous(wmsg.col_dessin, kFilaire);
  actualise_les_calques(false);
}

void TDisque_window_base::tous_les_calque_visible() {
  tous(wmsg.col_dessin, kVisible);
  actualise_les_calques(false);
}

void TDisque_window_base::tous_les_calque_invisible() {
  tous(wmsg.col_dessin, kCache);
  if (TCalque* c = calque_actif(); c != nullptr) c->visible = kVisible;
  actualise_les_calques(false);
}

void TDisque_window_base::dialogue_du_menu_calque() {
  if (hwindow != nullptr) PostMessageA(hwindow, WM_COMMAND, WPARAM(kCmdFenetreDesCalques), 0);
}

void TDisque_window_base::renommer_ce_calque() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  char nom[104] = {};
  std::strncpy(nom, c->nom.c_str(), kLongueurDuNom - 1);
  if (!(demander_un_nom != nullptr ? demander_un_nom : nom_par_defaut)(hwindow, nom, kLongueurDuNom)) return;
  c->nom = nom;
  actualise_les_calques(true);
}

void TDisque_window_base::placer_un_nouveau_calque() {
  if (wmsg.col_dessin == nullptr) return;
  const auto t0 = GetTickCount();
  char nom[104] = {};
  if (!(demander_un_nom != nullptr ? demander_un_nom : nom_par_defaut)(hwindow, nom, kLongueurDuNom)) return;
  tcol_plan& d = *wmsg.col_dessin;
  d.list_calque->Add(new TCalque(nom));
  d.index_actif = d.list_calque->Count() - 1;
  d.Annul_Action_avec_une_chaine_et_un_temps(kAjouterUnCalque, std::int64_t(GetTickCount() - t0), TK_Afficher_le_temps);
  Remplir_la_fenetre_des_calques();
  Set_dirty();
  MainWindow_selection_changer();
  if (services_du_menu_popup.actualiser_le_popup_des_calques) services_du_menu_popup.actualiser_le_popup_des_calques();
  Afficher_le_menu_general();
  Invalidate();
}

void TDisque_window_base::One_layer_flattent_les_plans() {
  if (wmsg.col_dessin == nullptr) return;
  tcol_plan& d = *wmsg.col_dessin;
  TCalque* cible = d.calque_actif();
  if (cible == nullptr) return;
  const auto t0 = GetTickCount();
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const std::int32_t n = d.list_calque->Count();
  const std::int32_t dernier = n - 1;
  for (std::int32_t c = 0; c < n; ++c) {
    if (n > 2 && c % 25 == 0 && dernier > 0)
      Unit_status::Show_temps_d_evolution("", std::int64_t(t0), dernier, c);
    TCalque* source = d.calque(c);
    if (source == nullptr || source == cible) continue;
    // The elements change owner: taken out of the source without being freed.
    const std::int32_t initial = source->count();
    while (source->count() > 0) {
      node* e = source->at(0);
      source->list->Extract(e);
      cible->metalist::Add(e);
      if (n <= 2 && initial > 0)
        Unit_status::Show_temps_d_evolution("", std::int64_t(t0), initial, initial - source->count());
    }
    source->vide_selection();
  }
  Unit_status::Redraw(-1);
  // The emptied layers go as the layer window's merge lets them go: the
  // windows that list a layer's elements forget it first, and the panels
  // holding a layer of the drawing hear that its layers are replaced.
  for (std::int32_t c = n - 1; c >= 0; --c) {
    TCalque* vide = d.calque(c);
    if (vide == cible) continue;
    if (vide != nullptr && fenetre_des_calques.avant_suppression) fenetre_des_calques.avant_suppression(vide);
    Retirer_le_calque(d, c);
  }
  d.index_actif = 0;
  d.Annul_Action_avec_une_chaine_et_un_temps(kObtenirUnSeul, std::int64_t(GetTickCount() - t0), TK_Afficher_le_temps);
  cible->visible = kVisible;
  Redraw(-1);
  if (fenetres_de_couleur.redessiner_la_palette) fenetres_de_couleur.redessiner_la_palette();
  Unit_status::Redraw(-1);
  Invalidate_les_panneaux();
  Remplir_la_fenetre_des_calques();
  Selection_changer(true, T_afficher, T_Set_dirty);
  if (services_du_menu_popup.actualiser_le_popup_des_calques) services_du_menu_popup.actualiser_le_popup_des_calques();
  SetCursor(avant);
}
