/*
 * Runs the modeless dialog that adds electrical symbols to the current layer, from the choice of a
 * kind to the undo entry. A list choice goes through kComposants into the global
 * organigramme_a_dessiner and the branch edit into nombre_de_branches; an arrow button then posts
 * its id to the dialog, whose WMCOMMAND calls the layer's drawing command. Closing takes a detour:
 * the dialog sends WMP_COMPO_FERMER to its parent, and Fermeture_des_composants resets the global
 * pointer, the tool-bar button and the menu check before it closes the window.
 */
#include "dialogs/placer_composants.h"

#include <memory>

#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Calque_de_placement, Objet_du_placement
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // barre_d_outils_principale
#include "model/calque.h"
#include "model/col_dessin.h"      // organigramme_a_dessiner, nombre_de_branches
#include "model/col_plan.h"
#include "model/de_compossant.h"  // utiliser_les_effets_des_symboles
#include "pictures/drawsym.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

TDial_placer_des_composant* dialogue_des_composants = nullptr;

// The list box is filled in this order and its selection index is used directly as an index here,
// so the two must stay parallel; the kinds are not in sequence. Index 13, "Ampoule", gives kind
// 16, and index 18, "Résistance zigzag", gives kind 20.
const Tentree_composant kComposants[kNombreDeComposants] = {
    {"Ligne simple", 1},
    {"Ligne double", 2},
    {"Ligne avec une flèche", 3},
    {"Ligne avec une pointe", 4},
    {"Ligne avec séparateur", 5},
    {"Parallèle simple", 6},
    {"Parallèle double", 7},
    {"Parallèle avec séparateur", 8},
    {"Répartition fléchée", 9},
    {"Interrupteur simple", 10},
    {"Interrupteur inverse", 11},
    {"Bouton poussoir", 12},
    {"Bouton poussoir Appuyer", 13},
    {"Ampoule", 16},
    {"Diode", 17},
    {"Diode Électroluminescente", 26},
    {"NPN Transistor ", 27},
    {"PNP Transistor ", 28},
    {"Résistance zigzag", 20},
    {"Résistance bloc", 22},
    {"Bouton poussoir normalement fermé", 14},
    {"Interrupteur à deux états", 15},
    {"Condensateur", 23},
    {"Condensateur polarisé", 24},
    {"Inductance", 18},
    {"Transformateur", 19},
    {"Haut-Parleur", 29},
    {"Piézoélectrique", 30},
    {"Ampli opérationnelle", 31},
    {"Résistance variable", 21},
    {"Condensateur variable", 25},
};

namespace {

constexpr std::int32_t kCommande = 814;
constexpr std::int32_t kAide = 1136;
constexpr std::int32_t kHaut = 1, kBas = 2, kGauche = 4;

void bouton_de_la_barre(bool presse) {
  if (barre_d_outils_principale != nullptr)
    SendMessageA(barre_d_outils_principale, WMP_CHECKBUTTON, WPARAM(kCommande), presse ? 0xFFFF : 0);
}

}  // namespace

// The right arrow has no bit because no kind hides it. Kind 17 passes both tests and gives 1 | 2 |
// 4 = 7, kind 10 gives 2 and kind 28 gives 0.
std::int32_t Fleches_du_genre(std::int32_t g) {
  if (g >= 6 && g <= 14) return kBas;  // right and down
  // The operational amplifier is drawn to the right only: its other arrows
  // would add nothing.
  if (g == 19 || (g >= 27 && g <= 31)) return 0;
  return kHaut | kBas | kGauche;
}

bool Branches_du_genre(std::int32_t g) { return g >= 6 && g <= 9; }

// ---- the arrow buttons

void TFleche_button_Base::Setupwindow() {
  T_button_owner_rozo::Setupwindow();
  bool_show_button_pressed = false;
}

void TFleche_button_Base::WMLBUTTONDOWN(TMessage&) {
  // With the mouse captured, the button-up message arrives here even when the pointer has left the
  // button, so WMLBUTTONUP can restore the normal look.
  SetCapture(hwindow);
  bool_show_button_pressed = true;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
  // Posted, not sent, so this handler returns before the component is drawn. The high word of
  // wParam is 0, which the dialog's WMCOMMAND requires before it acts on an arrow id.
  if (parent != nullptr && parent->hwindow != nullptr)
    PostMessageA(parent->hwindow, WM_COMMAND, WPARAM(identifiant), 0);
}

void TFleche_button_Base::WMLBUTTONUP(TMessage&) {
  bool_show_button_pressed = false;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
  ReleaseCapture();
}

void TFleche_button_Base::WMPaint(TMessage&) {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(hwindow, &ps);
  RECT r{};
  GetClientRect(hwindow, &r);
  FillRect(dc, &r, HBRUSH(GetStockObject(bool_show_button_pressed ? GRAY_BRUSH : LTGRAY_BRUSH)));
  // The arrow is centred as a 20 by 20 pixel box and moves by one pixel while pressed: a client
  // width of 30 gives x = 5, or 6 when pressed.
  const int d = bool_show_button_pressed ? 1 : 0;
  Dessiner_la_fleche(dc, (r.right - 20) / 2 + d, (r.bottom - 20) / 2 + d);
  EndPaint(hwindow, &ps);
}

void TFleche_button_right::Dessiner_la_fleche(HDC dc, int x, int y) { rozo_right_arrow(dc, x, y + 1); }
void TFleche_button_left::Dessiner_la_fleche(HDC dc, int x, int y) { rozo_left_arrow(dc, x, y + 1); }
void TFleche_button_upper::Dessiner_la_fleche(HDC dc, int x, int y) { rozo_upper_arrow(dc, x + 1, y); }
void TFleche_button_lower::Dessiner_la_fleche(HDC dc, int x, int y) { rozo_lower_arrow(dc, x + 1, y); }

// ---- the dialog

TDial_placer_des_composant::TDial_placer_des_composant(TWinbase* owner, TCalque* calque)
    : Taidedlgwindow_mini(owner, platform::string_table_text(1682).c_str(), kAide), une_col_plan(calque) {
  une_fleche_right = new TFleche_button_right(this, 104, 0);
  une_fleche_left = new TFleche_button_left(this, 103, 0);
  une_fleche_upper = new TFleche_button_upper(this, 101, 0);
  une_fleche_lower = new TFleche_button_lower(this, 102, 0);
  list_box_choix_symbole = new TListBox(this, 200, 100, 0);
  edit_nombre_de_branche = new TNumEdit_plus_moins(this, 301, 3, 1, 32, 0);
  check_utiliser_des_effets = new Tcheckbox(this, 99, 0);
}

void TDial_placer_des_composant::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  for (const auto& e : kComposants) list_box_choix_symbole->AddString(e.texte);
  list_box_choix_symbole->SetSelIndex(0);
  // Id 0 matches no case of WMCOMMAND, so this just makes it show the arrows and the branch edit
  // that suit the current kind.
  Post_Commande(0, 0);
  SetDlgItemTextA(hwindow, 301, "3");
  check_utiliser_des_effets->SetCheck(utiliser_les_effets_des_symboles ? -1 : 0);
  if (check_utiliser_des_effets->hwindow != nullptr) check_utiliser_des_effets->Redraw(-1);
}

void TDial_placer_des_composant::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // The base handler may already have closed the window; the control calls below need it.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  if (id == 99) utiliser_les_effets_des_symboles = check_utiliser_des_effets->GetCheck();
  if (id == 200 && code == LBN_SELCHANGE) {
    const std::int32_t i = list_box_choix_symbole->GetSelIndex();
    if (i >= 0 && i < kNombreDeComposants)
      organigramme_a_dessiner = Type_Organigramme_Separateur(kComposants[i].genre);
  }
  // Read from the global for every command, not just for a list change, so the initial command 0
  // also sets the right arrows.
  const std::int32_t genre = organigramme_a_dessiner;
  const bool branches = Branches_du_genre(genre);
  if (id == 200) Enable_win_item(300, genre == 8);
  edit_nombre_de_branche->show(branches ? SW_SHOW : SW_HIDE);
  const std::int32_t f = Fleches_du_genre(genre);
  ShowWindow(une_fleche_upper->hwindow, (f & kHaut) != 0 ? SW_SHOW : SW_HIDE);
  ShowWindow(une_fleche_lower->hwindow, (f & kBas) != 0 ? SW_SHOW : SW_HIDE);
  ShowWindow(une_fleche_left->hwindow, (f & kGauche) != 0 ? SW_SHOW : SW_HIDE);
  char t[101] = {0};
  GetDlgItemTextA(hwindow, 301, t, 100);
  // An empty or non-numeric edit gives 0 here.
  nombre_de_branches = std::atoi(t);
  // The dialog is modeless and the current layer can change while it is open, so the layer is
  // looked up again for each command.
  TCalque* c = Calque_de_placement();
  une_col_plan = c;
  // List and edit notifications carry a non-zero code and stop here, after the refresh; button
  // commands carry 0 and go on.
  if (c == nullptr || code != 0) return;
  const std::int32_t n = c->count();
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  HWND fenetre = w != nullptr ? w->Poignee() : nullptr;
  switch (id) {
    case 101: c->Dessinez_un_composant(fenetre, add_haut); break;
    case 102: c->Dessinez_un_composant(fenetre, add_bas); break;
    case 103: c->Dessinez_un_composant(fenetre, add_gauche); break;
    case 104: c->Dessinez_un_composant(fenetre, add_droite); break;
    default: return;
  }
  // An undo entry, labelled with the selected list text, is made only when the element count
  // changed. A press that draws nothing leaves the history alone.
  if (c->count() != n) {
    char libelle[101] = {0};
    list_box_choix_symbole->GetSelString(libelle, 100);
    if (w != nullptr) w->wmsg.col_dessin->Annul_Action_avec_une_chaine(libelle, TK_Afficher_le_temps);
  }
}

void TDial_placer_des_composant::wmclose(TMessage&) {
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_COMPO_FERMER, 0, 0);
}

void TDial_placer_des_composant::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of a system command itself, so they are masked off: 0xF063
  // still compares equal to SC_CLOSE, 0xF060.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_COMPO_FERMER, 0, 0);
    msg.Result = 1;
    return;
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void Fermeture_des_composants() {
  // The global is cleared before the window is closed, so a second call arriving during the close
  // finds no dialog to close again.
  TDial_placer_des_composant* d = dialogue_des_composants;
  dialogue_des_composants = nullptr;
  bouton_de_la_barre(false);
  Cocher_l_entree_du_menu(kCommande, false);
  if (d != nullptr && d->hwindow != nullptr) d->Closewindow();
}

void Placer_des_composant() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || w->is_aide_context(kAide)) return;
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return;
  // The command is a toggle: with the dialog open it closes it and creates nothing.
  if (dialogue_des_composants != nullptr) {
    Fermeture_des_composants();
    return;
  }
  bouton_de_la_barre(true);
  Cocher_l_entree_du_menu(kCommande, true);
  auto& d = Objet_du_placement<TDial_placer_des_composant>();
  // The slot owns the dialog and dialogue_des_composants merely points to it. The assignment
  // destroys any object the slot still held.
  d = std::make_unique<TDial_placer_des_composant>(w->Objet_fenetre(), c);
  dialogue_des_composants = d.get();
  if (d->Execdialog(w->Poignee(), true) == nullptr) dialogue_des_composants = nullptr;
}
