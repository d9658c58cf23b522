// The layer window: its list drawn item by item, the layer commands on the
// drawing's layer list with their undo steps, the hover help and the layer
// animation.
#include "dialogs/plan_window.h"

#include <cstdio>  // snprintf
#include <memory>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/wutil_draw.h"   // showbitmapposit
#include "foundation/wutil_files.h"  // get_exe_path
#include "foundation/wutil_fonts.h"  // Hauteur_de_la_police
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trec_pref.h"          // trec_pref
#include "foundation/unity.h"              // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"
#include "framework/input_dialog.h"        // TInputDialog
#include "framework/message_box.h"         // MessageBox_PC
#include "framework/messages_prives.h"
#include "framework/num_edit.h"            // TText_Commentaire
#include "framework/status_line.h"         // Unit_status
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/dialplan.h"                // Get_un_nom
#include "model/operations_des_calques.h"
#include "panels/barre_listes.h"           // Determiner_la_taille_de_fenetre_popup_des_calques
#include "panels/wpanelattr.h"             // Accorder_les_pastilles_des_calques
#include "pictures/drawsym.h"               // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"         // GetTickCount
#include "platform/vcl/graphics.h"         // TBitmap
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"          // IDYES
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"  // Actualiser_le_centre_de_controle
#include "view/commandes_installees.h"     // Commandes_installees
#include "view/disque_window_fwd.h"     // TDisque_window
#include "view/fenetre_des_calques.h"
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de
#include "view/figures_inserees.h"         // dialogues_des_generateurs
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Runs the layer dialog that sits beside a drawing window. Commands reach WMCOMMAND, which first
// adopts the parent's current drawing, then uses the selected list row as the layer index for an
// operation on the layer list. Most operations that change something end in apres_un_changement,
// which records the undo step, refills the list and refreshes the drawing. Two timers run beside
// this: one polls the cursor for the hover help, the other steps the layer animation. PlanWindow
// is set in Setupwindow and cleared on the ways out, and the hooks installed at the end of the
// code test it to know whether a window is open.
TPlanWindow* PlanWindow = nullptr;

namespace {

constexpr UINT kTimerAide = 100;
constexpr UINT kTimerAnimation = 101;
constexpr std::int32_t kListe = 500;
// Size handed to Get_un_nom, terminator included: a name holds at most 100 bytes. The buffers that
// receive it are three bytes longer.
constexpr std::int32_t kLongueurDuNom = 101;

// Undo labels.
constexpr std::int32_t kAjouter = 1502, kRenommer = 1503, kInserer = 1504, kSupprimer = 1505;
// kVisibilite is also tested in apres_un_changement, which leaves the pop-up bars alone for it.
// kUnSeul is recorded directly by Bouton_un_seul_calque.
constexpr std::int32_t kVisibilite = 1506, kOrdre = 1507, kUnSeul = 1811;

// The animation's period menu: id, text, period in ms (0: a separator).
struct Tperiode {
  // Serves both as menu item id and as the WM_COMMAND id that comes back when the item is picked.
  std::int32_t id;
  const char* texte;
  std::int32_t ms;
};
// The frame rates are stored as periods: 25 images per second is 1000 / 25 = 40 ms, and 50 is 20
// ms.
constexpr Tperiode kPeriodes[] = {
    {5499, "10 millisecondes", 10},   {5100, "50 millisecondes", 50},   {5101, "75 millisecondes", 75},
    {5102, "100 millisecondes", 100}, {5103, "200 millisecondes", 200}, {5104, "300 millisecondes", 300},
    {5105, "400 millisecondes", 400}, {5106, "500 millisecondes", 500}, {5107, "Une seconde", 1000},
    {5108, "Deux secondes", 2000},    {5109, "Trois secondes", 3000},   {5110, "Quatre secondes", 4000},
    {5111, "Cinq secondes", 5000},    {0, nullptr, 0},                  {5112, "25 images par secondes", 40},
    {5113, "50 images par secondes", 20},
};

// The hover help: the control under the cursor and its text.
struct Taide {
  std::int32_t id;
  std::int32_t texte;
  // Set for the two move buttons, which epilogue hides at the ends of the list: a hidden control
  // still has a rectangle and would otherwise give its help over an empty spot.
  bool si_visible;
};
constexpr Taide kAides[] = {{500, 4138, false}, {530, 4139, false}, {520, 4140, false}, {510, 4141, false},
                            {511, 4142, false}, {512, 4143, false}, {513, 4144, false}, {514, 4145, false},
                            {100, 4146, false}, {101, 4147, false}, {102, 4148, false}, {200, 4301, true},
                            {201, 4302, true}};

// A display mark beside the executable; nil, and the failure said, when
// it cannot be read (the list then draws a plain disc in its place).
std::unique_ptr<TBitmap> ampoule(const char* nom) {
  const std::string fichier = get_exe_path() + "\\bin\\" + nom;
  auto b = std::make_unique<TBitmap>();
  try {
    b->LoadFromFile(fichier);
  } catch (...) {
    Signaler_l_echec("Lecture de « " + fichier + " »");
    return nullptr;
  }
  if (b->Empty()) return nullptr;
  return b;
}

// The high bit of GetKeyState tells that the key is down; the low bit is only the toggle state and
// is masked out.
bool ctrl_tenu() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

// An id that the dialog does not contain is passed over, so callers need not test for the control.
void montrer(HWND d, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(d, id)) ShowWindow(c, oui ? SW_SHOW : SW_HIDE);
}

void activer(HWND d, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(d, id)) EnableWindow(c, oui ? TRUE : FALSE);
}

}  // namespace

// ---- colour button -------------------------------------------------------------------------------

COLORREF Tcolor_calque_button::get_color() {
  // The colour comes from the active layer, not from the row selected in the list; with no service
  // or no active layer it is 0, black.
  TCalque* c = wmain_services.calque_actif ? wmain_services.calque_actif() : nullptr;
  return c != nullptr ? COLORREF(c->color_by_layer) : 0;
}

// ---- the window -----------------------------------------------------------------------------------

TPlanWindow::TPlanWindow(TWinbase* owner, tcol_plan* plan)
    : Tancestor_of_owner_liste_dialog(owner, "DIALOG_PLAN", 504), ma_col_plan(plan) {
  // Remembers that the window is open. The closing routes by button, menu or OK/Cancel write 0
  // again.
  RegWritePrivateProfileInt("Attributs", "Calque visible", 1);
  une_listbox = new TListBox(this, kListe, 0, 0);
  check_actif = new Tcheckbox(this, 520, 0);
  check_une_couleur_par_calque = new Tcheckbox(this, 700, 0);
  check_un_affichage_filiaire = new Tcheckbox(this, 501, 0);
  static_actif = Tstatic::create_identifiant(this, 530);
  text_Commentaire = new TText_Commentaire(this, 6000, 0);
  Button_couleur_calque = new Tcolor_calque_button(this, 701, 0);
  static_count_element_on_layer = Tstatic::create_identifiant(this, 720);
  // Both marks are loaded once here and shared by all the rows; either may stay null, and Drawitem
  // tests for that.
  mon_ampoule = ampoule("ampoule.bmp");
  mon_ampoule_grise = ampoule("ampoule_grise.bmp");
}

TPlanWindow::~TPlanWindow() {
  // The object can be freed long after its window closed, when another window may be the current
  // one, hence the test before clearing.
  if (PlanWindow == this) PlanWindow = nullptr;
}

std::string TPlanWindow::GetClassName() { return "plan"; }

// Null when the parent is missing or is not a drawing window; the callers test the result before
// use.
TServices_de_la_fenetre* TPlanWindow::dessin() const { return dynamic_cast<TServices_de_la_fenetre*>(parent); }

// Must run before ma_col_plan is used for a command or a refill, as the pointer may refer to a
// drawing that has been replaced. When the parent has no drawing, the previous pointer stays.
void TPlanWindow::synchroniser() {
  // A new drawing, a reading or an undo step replaces the drawing window's
  // drawing: the window always shows the current one.
  if (TServices_de_la_fenetre* w = dessin(); w != nullptr && w->wmsg.col_dessin != nullptr) ma_col_plan = w->wmsg.col_dessin;
}

// The row is checked against the layer list as well, so a result of 0 or more can be used directly
// as a layer index. No window, no selected row or no matching layer all give -1.
std::int32_t TPlanWindow::selection() const {
  if (hwindow == nullptr) return -1;
  const auto i = std::int32_t(SendDlgItemMessageA(hwindow, kListe, LB_GETCURSEL, 0, 0));
  return ma_col_plan != nullptr && ma_col_plan->calque(i) != nullptr ? i : -1;
}

namespace {

// The list's own procedure, under the one that passes its right click on
// to the layer window (there is one layer window at a time).
WNDPROC procedure_de_la_liste = nullptr;

LRESULT liste_des_calques(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Copied before the global is cleared, so that WM_NCDESTROY, the list's last message, still
  // reaches the list's own procedure.
  const WNDPROC avant = procedure_de_la_liste;
  if (message == WM_NCDESTROY) procedure_de_la_liste = nullptr;
  const LRESULT r = avant != nullptr ? CallWindowProcA(avant, hwnd, message, wparam, lparam)
                                     : DefWindowProcA(hwnd, message, wparam, lparam);
  // The list handles the click first, then the dialog is told. lparam is passed on unchanged, in
  // the list's client coordinates, which wmlist_WM_RBUTTONUP needs to send the click back to the
  // list.
  if (message == WM_RBUTTONUP)
    if (HWND dialogue = GetParent(hwnd)) SendMessageA(dialogue, WMP_LIST_RBUTTONUP, wparam, lparam);
  return r;
}

}  // namespace

void TPlanWindow::wmlist_WM_RBUTTONUP(TMessage& msg) {
  // A right click makes the item under the cursor the selection, as a left
  // click would, when the list has a selection at all.
  HWND liste = GetDlgItem(hwindow, kListe);
  if (liste == nullptr) return;
  // Holds the row selected before the right click, not the one about to be selected.
  sel_index_calques = std::int32_t(SendMessageA(liste, LB_GETCURSEL, 0, 0));
  if (sel_index_calques < 0) return;
  // Sending a left press and release lets the list box find the row under the point and notify the
  // dialog itself. The release must follow, as the press makes the list capture the mouse.
  SendMessageA(liste, WM_LBUTTONDOWN, MK_LBUTTON, msg.LParam);
  SendMessageA(liste, WM_LBUTTONUP, 0, msg.LParam);
}

void TPlanWindow::Setupwindow() {
  Tancestor_of_owner_liste_dialog::Setupwindow();
  PlanWindow = this;
  if (HWND liste = GetDlgItem(hwindow, kListe)) {
    const auto proc = reinterpret_cast<LONG_PTR>(&liste_des_calques);
    const LONG_PTR avant = SetWindowLongPtrA(liste, GWLP_WNDPROC, proc);
    // If the procedure were already installed, keeping it as the previous one would make
    // liste_des_calques call itself without end.
    if (avant != 0 && avant != proc) procedure_de_la_liste = reinterpret_cast<WNDPROC>(avant);
  }
  Fill_list_plan();
  // Keeps whether the timer really started, so that wmdestroy stops only a timer that exists.
  if (trec_pref.bool_check_activer_les_timers) timer = Set_Timer(kTimerAide, 250) != 0;
  // Id 0 matches no command: once the dialog is up, this message only runs the synchronisation and
  // epilogue, which sets the move buttons for the first time.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  // The window opens in its narrow form; 2001 and 2002 appear when Afficher_option_tree_dimensions
  // widens it.
  montrer(hwindow, 2001, false);
  montrer(hwindow, 2002, false);
  montrer(hwindow, 6000, false);  // the comment line shows with its first text
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WMP_SELECTION_CHANGER, 0, 0);
  Redraw(-1);
}

void TPlanWindow::Set_Col_plan(tcol_plan* plan) { ma_col_plan = plan; }

// Rebuilds the rows in layer order, because selection() and Drawitem take the row number as the
// layer index. Afterwards the selected row is the active layer, whatever was selected before; a
// caller that wants to keep another row must select it again, as visibilite does.
void TPlanWindow::Fill_list_plan() {
  if (hwindow == nullptr) return;
  synchroniser();
  try {
    SendDlgItemMessageA(hwindow, kListe, LB_RESETCONTENT, 0, 0);
    if (ma_col_plan != nullptr) {
      for (std::int32_t i = 0; i < ma_col_plan->list_calque->Count(); ++i)
        if (TCalque* c = ma_col_plan->calque(i))
          SendDlgItemMessageA(hwindow, kListe, LB_ADDSTRING, 0, LPARAM(c->nom.c_str()));
      if (TCalque* a = ma_col_plan->calque_actif()) {
        static_actif->SetText(a->nom.c_str());
        static_count_element_on_layer->SetText(std::to_string(a->count()).c_str());
      }
      // LB_SETCURSEL sends no LBN_SELCHANGE, so the buttons are brought up to date by the explicit
      // Gere_enable call further down.
      SendDlgItemMessageA(hwindow, kListe, LB_SETCURSEL, WPARAM(ma_col_plan->index_actif), 0);
      check_actif->SetCheck(ma_col_plan->visible_actif ? -1 : 0);
      // The drawing's view switches are also set from the attribute panel.
      check_une_couleur_par_calque->SetCheck(ma_col_plan->bool_color_by_layer ? -1 : 0);
      montrer(hwindow, 701, ma_col_plan->bool_color_by_layer);
      check_un_affichage_filiaire->SetCheck(ma_col_plan->bool_color_by_filier ? -1 : 0);
    }
    Gere_enable();
    if (wmain_services.redessiner_les_barres) wmain_services.redessiner_les_barres();
  } catch (...) {
    // The list stays as far as it was filled.
    Signaler_l_echec("Remplissage de la liste des calques");
  }
  // Placed after the catch so that a list filled only in part is repainted too.
  InvalidateRect(GetDlgItem(hwindow, kListe), nullptr, TRUE);
}

void TPlanWindow::Gere_enable() {
  const bool choisi = selection() >= 0;
  const std::int32_t n = ma_col_plan != nullptr ? ma_col_plan->list_calque->Count() : 0;
  // Removing needs a second layer to remain: with a single layer 511 is grey while 510, 513 and
  // 514 stay usable on the selected row. WMCOMMAND repeats the count test before it deletes.
  activer(hwindow, 511, choisi && n >= 2);
  activer(hwindow, 510, choisi);
  activer(hwindow, 514, choisi);
  activer(hwindow, 513, choisi);
}

// Hides the move that would leave the list. With three rows, row 0 shows only 201, row 1 shows
// both and row 2 only 200; with a single selected row, neither shows.
void TPlanWindow::epilogue() {
  const std::int32_t i = std::int32_t(SendDlgItemMessageA(hwindow, kListe, LB_GETCURSEL, 0, 0));
  const std::int32_t n = std::int32_t(SendDlgItemMessageA(hwindow, kListe, LB_GETCOUNT, 0, 0));
  montrer(hwindow, 200, i != 0);
  montrer(hwindow, 201, i != n - 1);
  activer(hwindow, 2004, n > 1);
}

// Common end of the layer commands. `undo` is the label of the undo step, 0 for a change that
// records none (activation, double click); `debut` is the tick count taken before the work, from
// which the duration in milliseconds is derived. The list is refilled before the drawing is
// refreshed, and the refill moves the selection to the active layer.
void TPlanWindow::apres_un_changement(std::int32_t undo, std::int64_t debut, bool remplir) {
  if (undo != 0 && ma_col_plan != nullptr)
    ma_col_plan->Annul_Action_avec_une_chaine_et_un_temps(undo, std::int64_t(GetTickCount()) - debut,
                                                          TK_Afficher_le_temps);
  if (remplir) Fill_list_plan();
  if (TServices_de_la_fenetre* d = dessin()) d->actualise_les_calques(true);
  // A layer added, inserted, removed, renamed or moved changes the rows of
  // the pop-up bars' layer drop-downs.
  if (undo != 0 && undo != kVisibilite) Determiner_la_taille_de_fenetre_popup_des_calques();
  if (wmain_services.resize) wmain_services.resize(0);
}

void TPlanWindow::visibilite(std::int32_t id) {
  if (ma_col_plan == nullptr) return;
  const bool ctrl = ctrl_tenu();
  const std::int32_t i = selection();
  // With Ctrl held the command needs no selected row, and Visibilite_du_calque may then receive -1
  // as index; without Ctrl it needs one.
  if (!ctrl && i < 0) return;
  const std::int64_t debut = GetTickCount();
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const std::uint8_t bouton = id == 100 ? kCalque_visible : id == 101 ? kCalque_invisible : kCalque_filaire;
  // Only a reported change leads to an undo step and a refresh.
  if (Visibilite_du_calque(*ma_col_plan, i, bouton, ctrl)) {
    apres_un_changement(kVisibilite, debut);
    // The refill has just selected the active layer; this returns to the row the user was working
    // on, so that several marks can be set on it in turn.
    if (i >= 0) SendDlgItemMessageA(hwindow, kListe, LB_SETCURSEL, WPARAM(i), 0);
    if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WM_COMMAND, 0, 0);
  }
  SetCursor(avant);
}

void TPlanWindow::WMCOMMAND(TMessage& msg) {
  Tancestor_of_owner_liste_dialog::WMCOMMAND(msg);
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  const std::int32_t code = std::int32_t(HIWORD(msg.WParam));
  // The base class has already handled OK and Cancel by now, so nothing below may touch the
  // drawing or the controls.
  if (id == IDOK || id == IDCANCEL) {
    RegWritePrivateProfileInt("Attributs", "Calque visible", 0);
    return;
  }
  synchroniser();
  tcol_plan* d = ma_col_plan;
  const std::int64_t debut = GetTickCount();
  // Read after synchroniser, so that the row is checked against the drawing the command will act
  // on.
  const std::int32_t i = selection();
  switch (id) {
    case 100:
    case 101:
    case 102:
      visibilite(id);
      break;
    case 200:
      if (d != nullptr && Monter_le_calque(*d, i)) apres_un_changement(kOrdre, debut);
      break;
    case 201:
      if (d != nullptr && Descendre_le_calque(*d, i)) apres_un_changement(kOrdre, debut);
      break;
    case kListe:
      if (d == nullptr) break;
      if (code == LBN_DBLCLK) {
        try {
          if (Double_clic_sur_le_calque(*d, i)) {
            apres_un_changement(0, debut);
            // The refill selected the active layer; the double-clicked row is selected again.
            SendDlgItemMessageA(hwindow, kListe, LB_SETCURSEL, WPARAM(i), 0);
          }
        } catch (...) {
          Signaler_l_echec("Double clic sur un calque");
        }
      } else if (code == LBN_SELCHANGE) {
        // A plain change of row does not refill the list, so the buttons and the element count are
        // updated here.
        Gere_enable();
        if (TCalque* c = d->calque(i)) static_count_element_on_layer->SetText(std::to_string(c->count()).c_str());
        if (parent != nullptr) parent->Invalidate();
      }
      break;
    case 501:
      if (d != nullptr) d->bool_color_by_filier = check_un_affichage_filiaire->is_checked != 0;
      if (parent != nullptr) {
        parent->Invalidate();
        if (parent->hwindow != nullptr) UpdateWindow(parent->hwindow);
      }
      Accorder_les_pastilles_des_calques();
      break;
    case 510: {
      TCalque* c = d != nullptr ? d->calque(i) : nullptr;
      if (c == nullptr) break;
      char nom[kLongueurDuNom + 3] = {};
      // Preloads the prompt with the current name, cut to 100 bytes if longer.
      std::snprintf(nom, kLongueurDuNom, "%s", c->nom.c_str());
      // A cancelled prompt leaves the name alone and records no undo step.
      if (!Get_un_nom(hwindow, nom, kLongueurDuNom, true)) break;
      c->nom = nom;
      apres_un_changement(kRenommer, debut);
      break;
    }
    case 511: {
      TCalque* c = d != nullptr ? d->calque(i) : nullptr;
      if (c == nullptr || d->list_calque->Count() < 2) break;
      try {
        // Only a layer that holds elements asks for confirmation; an empty one goes at once.
        // String 8244 serves as the format and receives the layer's name.
        if (c->count() > 0) {
          char texte[512] = {};
          std::snprintf(texte, sizeof texte, Texte_de_la_chaine(8244).c_str(), c->nom.c_str());
          if (MessageBox_PC(hwindow, texte, MB_YESNO | MB_ICONQUESTION) != IDYES) break;
        }
        // The windows that show the layer's elements let go of them first.
        if (fenetre_des_calques.avant_suppression) fenetre_des_calques.avant_suppression(c);
        if (Supprimer_le_calque(*d, i)) apres_un_changement(kSupprimer, debut);
      } catch (...) {
        Signaler_l_echec("Suppression du calque « " + c->nom + " »");
      }
      break;
    }
    case 512:
    case 514: {
      if (d == nullptr) break;
      // Inserting needs a row to insert at, whereas adding does not, so only 514 beeps here.
      if (id == 514 && i < 0) {
        MessageBeep(0);
        break;
      }
      char nom[kLongueurDuNom + 3] = {};
      if (!Get_un_nom(hwindow, nom, kLongueurDuNom, true)) break;
      // With four layers, 512 passes index 4, the end of the list, while 514 on row 2 passes 2.
      if (Inserer_un_calque(*d, id == 512 ? d->list_calque->Count() : i, nom)) {
        apres_un_changement(id == 512 ? kAjouter : kInserer, debut);
        if (TServices_de_la_fenetre* w = dessin()) w->Set_dirty();
      }
      break;
    }
    case 513:
      if (d != nullptr && Activer_le_calque(*d, i)) {
        HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        // Activation records no undo step; the refill then shows the new active layer's name,
        // count and row.
        apres_un_changement(0, debut);
        SetCursor(avant);
      }
      break;
    case 520:
      if (d != nullptr) d->visible_actif = check_actif->is_checked != 0;
      if (parent != nullptr) parent->Invalidate();
      // The list is repainted because Drawitem crosses out the rows other than the active one
      // while this switch is on.
      InvalidateRect(GetDlgItem(hwindow, kListe), nullptr, TRUE);
      break;
    case 700:
      if (d != nullptr) d->bool_color_by_layer = check_une_couleur_par_calque->is_checked != 0;
      // The colour button has a use only while layers are drawn in their own colour;
      // Fill_list_plan applies the same rule.
      montrer(hwindow, 701, d != nullptr && d->bool_color_by_layer);
      InvalidateRect(GetDlgItem(hwindow, kListe), nullptr, TRUE);
      if (parent != nullptr) parent->Invalidate();
      Accorder_les_pastilles_des_calques();
      break;
    case 1000:
      // One button both starts and stops: while the animation runs a click ends it and restores
      // the caption, otherwise it offers the periods.
      if (timer_actif) {
        Kill_timer(kTimerAnimation);
        timer_actif = false;
        SetDlgItemTextA(hwindow, 1000, "Animation");
      } else {
        HMENU m = CreatePopupMenu();
        for (const Tperiode& p : kPeriodes)
          wutil::Appendmenu(m, p.id == 0 ? MF_SEPARATOR : MF_STRING, UINT_PTR(p.id), p.texte != nullptr ? p.texte : "");
        POINT pt{};
        GetCursorPos(&pt);
        // The call does not return the choice: the picked id arrives as a WM_COMMAND of its own
        // and is handled in the default branch. The menu can be destroyed right away, since that
        // message carries only the id.
        TrackPopupMenu(m, TPM_LEFTALIGN, pt.x, pt.y, 0, hwindow, nullptr);
        DestroyMenu(m);
      }
      break;
    case 2000:
    case 2001:
      Afficher_option_tree_dimensions(id == 2000);
      break;
    case 2002:
      Attribuer_position_axe_z();
      break;
    case 2004:
      Bouton_un_seul_calque();
      if (wmain_services.resize) wmain_services.resize(0);
      break;
    default:
      // The id 0 test matters: the WM_COMMAND 0 posted by Setupwindow would otherwise match the
      // separator and start the animation with a period of 0.
      for (const Tperiode& p : kPeriodes)
        if (p.id != 0 && p.id == id) Do_animation(p.ms);
      break;
  }
  // A command may have closed the window, so it is checked again before its controls are touched.
  if (hwindow != nullptr && IsWindow(hwindow)) epilogue();
}

void TPlanWindow::Do_animation(std::int32_t periode) {
  // A running animation keeps its period; it has to be stopped before another one can be chosen.
  if (timer_actif) return;
  timer_actif = Set_Timer(kTimerAnimation, UINT(periode)) != 0;
  // The caption changes only if the timer was created, so "Stop" is shown only when there is
  // something to stop.
  if (timer_actif) SetDlgItemTextA(hwindow, 1000, "Stop");
}

void TPlanWindow::Animation_des_calques() {
  TServices_de_la_fenetre* w = dessin();
  if (w == nullptr || w->wmsg.col_dessin == nullptr) return;
  // Works on the parent's current drawing rather than on ma_col_plan, which is brought up to date
  // only by a command or a refill.
  Pas_d_animation_des_calques(*w->wmsg.col_dessin);
  const bool avant = w->Bool_show_cursor_when_redraw;
  // Lowered only around the Invalidate call, then put back to the value it had.
  w->Bool_show_cursor_when_redraw = false;
  w->Invalidate();
  w->Bool_show_cursor_when_redraw = avant;
  // The list normally does not follow the animation, which spares a refill at each tick, as often
  // as every 10 ms; holding Ctrl or Shift asks for it.
  if (ctrl_tenu() || (GetKeyState(VK_SHIFT) & 0x8000) != 0) {
    if (wmain_services.selection_changer) wmain_services.selection_changer();
    Fill_list_plan();
  }
}

void TPlanWindow::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimerAnimation) {
    Animation_des_calques();
    return;
  }
  // The help timer fires every 250 ms and looks the cursor up among the controls; the first table
  // entry that contains it wins.
  if (msg.WParam != kTimerAide || hwindow == nullptr) return;
  POINT pt{};
  GetCursorPos(&pt);
  for (const Taide& a : kAides) {
    HWND c = GetDlgItem(hwindow, a.id);
    if (c == nullptr || (a.si_visible && !IsWindowVisible(c))) continue;
    RECT r{};
    GetWindowRect(c, &r);
    // The right and bottom edges are outside, as in all Win32 rectangles: a control from 10 to 60
    // answers for x = 10 to 59.
    if (pt.x < r.left || pt.x >= r.right || pt.y < r.top || pt.y >= r.bottom) continue;
    text_Commentaire->Show_inttext(a.texte);
    const std::string t = Texte_de_la_chaine(a.texte);
    if (!t.empty()) Unit_status::Show_a_message_court(t, 0, 0);
    return;
  }
  // Over no control the comment line goes until the next text.
  text_Commentaire->Hide();
}

void TPlanWindow::Afficher_option_tree_dimensions(bool montrer_3d) {
  // Without this test a second request for the same state would widen or narrow the window by
  // another 180 pixels.
  if (show_3d == montrer_3d) return;
  show_3d = montrer_3d;
  // The same amount both ways, so that going back restores the former width and positions.
  const std::int32_t dx = montrer_3d ? 180 : -180;
  RECT r{};
  GetWindowRect(hwindow, &r);
  SetWindowPos(hwindow, nullptr, 0, 0, r.right - r.left + dx, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
  // Moves a control by ddx and widens it by dw. GetWindowRect gives screen coordinates while a
  // child is placed in its parent's client coordinates, hence the conversion.
  auto decaler = [this](std::int32_t id, std::int32_t ddx, std::int32_t dw) {
    HWND c = GetDlgItem(hwindow, id);
    if (c == nullptr) return;
    RECT cr{};
    GetWindowRect(c, &cr);
    POINT p{cr.left, cr.top};
    ScreenToClient(hwindow, &p);
    SetWindowPos(c, nullptr, p.x + ddx, p.y, cr.right - cr.left + dw, cr.bottom - cr.top, SWP_NOZORDER);
  };
  // The list keeps its left edge and takes up the whole difference; the controls below shift by as
  // much. A list 200 wide becomes 380, and a button at x = 220 moves to 400.
  decaler(kListe, 0, dx);
  for (std::int32_t id : {510, 511, 512, 513, 514, 520, 100, 101, 102, 2000, 2001, 2002, 200, 201, 2, 2004, 1000})
    decaler(id, dx, 0);
  montrer(hwindow, 2000, !montrer_3d);
  montrer(hwindow, 2001, montrer_3d);
  montrer(hwindow, 2002, montrer_3d);
  // The active layer's name spans the wider list while the Z columns show.
  if (HWND nom = GetDlgItem(hwindow, 530)) SetWindowPos(nom, nullptr, 34, 5, montrer_3d ? 346 : 168, 16, SWP_NOZORDER);
  InvalidateRect(hwindow, nullptr, TRUE);
}

void TPlanWindow::Attribuer_position_axe_z() {
  TCalque* c = ma_col_plan != nullptr ? ma_col_plan->calque(selection()) : nullptr;
  if (c == nullptr) return;
  char mini[50] = {}, maxi[50] = {};
  std::snprintf(mini, sizeof mini, "%d", c->minz);
  std::snprintf(maxi, sizeof maxi, "%d", c->maxz);
  const std::string titre = Texte_de_la_chaine(543), p1 = Texte_de_la_chaine(541), p2 = Texte_de_la_chaine(542);
  // Both buffers carry the present limits in and the typed ones out; any answer but OK leaves the
  // layer as it is.
  TInputDialog d(nullptr, titre.c_str(), p1.c_str(), p2.c_str(), mini, sizeof mini, maxi, sizeof maxi, false, true,
                 false);
  if (d.Execdialog(hwindow) != IDOK) return;
  // strtol reads the leading number and gives 0 when there is none: "12a" is stored as 12 and an
  // empty field as 0.
  c->minz = std::int32_t(std::strtol(mini, nullptr, 10));
  c->maxz = std::int32_t(std::strtol(maxi, nullptr, 10));
  Fill_list_plan();
}

void TPlanWindow::Bouton_un_seul_calque() {
  if (ma_col_plan == nullptr) return;
  const std::int64_t debut = GetTickCount();
  // Views let go of the layers from index 1 on before Un_seul_calque runs, as they do before a
  // deletion; index 0 is not announced.
  if (fenetre_des_calques.avant_suppression)
    for (std::int32_t k = 1; k < ma_col_plan->list_calque->Count(); ++k)
      if (TCalque* c = ma_col_plan->calque(k)) fenetre_des_calques.avant_suppression(c);
  if (!Un_seul_calque(*ma_col_plan)) return;
  Fill_list_plan();
  if (parent != nullptr && parent->hwindow != nullptr) {
    parent->Redraw(-1);
    PostMessageA(parent->hwindow, WM_COMMAND, 0, 0);
    PostMessageA(parent->hwindow, WMP_SELECTION_CHANGER, 0, 0);
  }
  // Recorded last, so the duration shown with the undo step includes refilling the list and
  // redrawing the parent.
  ma_col_plan->Annul_Action_avec_une_chaine_et_un_temps(kUnSeul, std::int64_t(GetTickCount()) - debut,
                                                        TK_Afficher_le_temps);
}

void TPlanWindow::WMSet_Painture_Control(TMessage& msg) {
  TCalque* c = ma_col_plan != nullptr ? ma_col_plan->calque_actif() : nullptr;
  // The chosen colour arrives in LParam and goes to the active layer, even when another row is
  // selected. The button, the rows' discs and the drawing all show it, so each is repainted.
  if (c != nullptr) c->color_by_layer = std::uint32_t(msg.LParam);
  if (Button_couleur_calque != nullptr) Button_couleur_calque->Redraw(-1);
  InvalidateRect(GetDlgItem(hwindow, kListe), nullptr, TRUE);
  if (parent != nullptr) parent->Invalidate();
}

void TPlanWindow::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (m == nullptr) return;
  const std::int32_t hauteur = Hauteur_de_la_police(hwindow, CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Calibri"));
  // Eight pixels are added to the measured text height: 14 gives rows of 22.
  m->itemHeight = UINT(hauteur + 8);
  msg.Result = 1;
}

void TPlanWindow::Drawitem(DRAWITEMSTRUCT& item) {
  // Only the layer list is drawn here; the comment line and the colour
  // button draw themselves.
  if (item.CtlID != UINT(kListe) || ma_col_plan == nullptr || item.itemID == UINT(-1)) return;
  // The layer is read from the drawing, not from the row's text, so a repaint alone shows a
  // changed count, colour or mark.
  TCalque* c = ma_col_plan->calque(std::int32_t(item.itemID));
  if (c == nullptr) return;
  HDC dc = item.hDC;
  const RECT& r = item.rcItem;
  const char* face = trec_pref.bool_Options_a_varlen_cochers_par_default ? "Arial Narrow" : "Times New Roman";
  HFONT f = CreateFontA(22, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, face);
  HGDIOBJ avant = SelectObject(dc, f);
  const std::string nom = c->nom.empty() ? "?" : c->nom;
  RECT rn = r;
  // Leaves the first 18 pixels for the colour disc, drawn from x = 2 to 12. The opaque text call
  // also fills the rest of the row with the background colour, so it must come before the count
  // and the marks.
  rn.left += 18;
  ExtTextOutA(dc, rn.left, r.top, ETO_OPAQUE | ETO_CLIPPED, &rn, nom.c_str(), UINT(nom.size()), nullptr);
  // The element count, right-aligned before the display mark.
  const std::string nombre = Convertir_ce_numerique_en_string_separer_par_des_points(c->count(), false);
  SIZE t{};
  GetTextExtentPoint32A(dc, nombre.c_str(), int(nombre.size()), &t);
  SIZE diese{};
  GetTextExtentPoint32A(dc, "#", 1, &diese);
  // Right edge of the count. In a row 200 wide the count ends at 172 and the mark starts at 184;
  // widened to 380 they lie at 166 and 178, almost the same place, and the Z columns end at 250
  // and 320.
  const std::int32_t fin = r.right - 28 - (show_3d ? 186 : 0);
  // Kept so that only the "#" takes its own colour and the number returns to that of the row.
  const COLORREF texte = GetTextColor(dc);
  SetTextColor(dc, RGB(249, 117, 96));
  TextOutA(dc, fin - t.cx - diese.cx, r.top, "#", 1);
  SetTextColor(dc, texte);
  TextOutA(dc, fin - t.cx, r.top, nombre.c_str(), int(nombre.size()));
  if (show_3d) {
    const std::string mini = std::to_string(c->minz), maxi = std::to_string(c->maxz);
    SIZE a{}, b{};
    GetTextExtentPoint32A(dc, mini.c_str(), int(mini.size()), &a);
    GetTextExtentPoint32A(dc, maxi.c_str(), int(maxi.size()), &b);
    TextOutA(dc, r.right - 130 - a.cx, r.top + 1, mini.c_str(), int(mini.size()));
    TextOutA(dc, r.right - 60 - b.cx, r.top + 1, maxi.c_str(), int(maxi.size()));
  }
  // The font must leave the device context before it is deleted; the pens and brushes below follow
  // the same order.
  SelectObject(dc, avant);
  DeleteObject(f);
  // The display mark: a lit bulb, a grey one for wireframe, a cross for hidden.
  const std::int32_t x = r.right - (show_3d ? 202 : 16);
  // Draws the cross over the place of the mark, from x - 2 to x + 16; used for a hidden layer and
  // for the rows put aside by the active-only display.
  auto croix = [&](COLORREF couleur) {
    HPEN p = CreatePen(PS_SOLID, 2, couleur);
    HGDIOBJ ap = SelectObject(dc, p);
    MoveToEx(dc, x - 2, r.top + 1, nullptr);
    LineTo(dc, x + 16, r.top + 20);
    MoveToEx(dc, x + 16, r.top + 1, nullptr);
    LineTo(dc, x - 2, r.top + 20);
    SelectObject(dc, ap);
    DeleteObject(p);
  };
  TBitmap* marque = c->visible == kCalque_visible    ? mon_ampoule.get()
                    : c->visible == kCalque_filaire ? mon_ampoule_grise.get()
                                                    : nullptr;
  if (c->visible == kCalque_invisible) {
    croix(RGB(255, 150, 0));
  } else if (marque != nullptr) {
    showbitmapposit(dc, marque->Handle(), x, r.top);
  } else {
    // Stands in for a bulb picture that could not be loaded: yellow for visible, grey for
    // wireframe.
    HBRUSH b = CreateSolidBrush(c->visible == kCalque_visible ? RGB(255, 230, 80) : RGB(170, 170, 170));
    HGDIOBJ ab = SelectObject(dc, b);
    Ellipse(dc, x, r.top + 3, x + 14, r.top + 17);
    SelectObject(dc, ab);
    DeleteObject(b);
  }
  // Drawn after the mark and on the same lines as the orange cross, so on a hidden layer the red
  // one covers it.
  if (ma_col_plan->visible_actif && std::int32_t(item.itemID) != ma_col_plan->index_actif) croix(RGB(255, 0, 0));
  if (check_une_couleur_par_calque != nullptr && check_une_couleur_par_calque->is_checked != 0) {
    HBRUSH b = CreateSolidBrush(COLORREF(c->color_by_layer));
    HGDIOBJ ab = SelectObject(dc, b);
    Ellipse(dc, 2, r.top + 2, 12, r.top + 18);
    SelectObject(dc, ab);
    DeleteObject(b);
  }
}

void TPlanWindow::Placer_la_bulle_d_aide(HDC dc) {
  TRect c;
  if (hwindow != nullptr) GetClientRect(hwindow, &c);
  // Taken from the client width at each call, so the help mark stays in the right corner after the
  // window is widened: with a width of 400 it spans 386 to 400.
  rect_help = {c.right - 14, 6, c.right, 28};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

void TPlanWindow::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of a system command itself, so they are masked before the
  // comparison. Closing goes through wmclose and the base class is not called for it.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    TMessage fermeture{};
    wmclose(fermeture);
    msg.Result = 1;
    return;
  }
  Tancestor_of_owner_liste_dialog::WMSYSCOMMAND(msg);
}

// The parent is told while PlanWindow still names this window. Its answer can come back through
// the `fermer` hook, which clears PlanWindow and destroys the window, so both are tested again
// before the remaining steps.
void TPlanWindow::wmclose(TMessage&) {
  RegWritePrivateProfileInt("Attributs", "Calque visible", 0);
  // The drawing window lets the window go and releases its tool-bar button.
  if (PlanWindow == this && parent != nullptr && parent->hwindow != nullptr && IsWindow(parent->hwindow))
    SendMessageA(parent->hwindow, WMP_PLAN_FERMER, 0, 0);
  if (PlanWindow == this) PlanWindow = nullptr;
  if (hwindow != nullptr && IsWindow(hwindow)) DestroyWindow(hwindow);
  Actualiser_le_centre_de_controle();
}

void TPlanWindow::wmdestroy(TMessage& msg) {
  // The timers are stopped before the base class finishes the destruction, and the flags cleared
  // so that neither is stopped twice.
  if (timer_actif) Kill_timer(kTimerAnimation);
  if (timer) Kill_timer(kTimerAide);
  timer_actif = timer = false;
  Tancestor_of_owner_liste_dialog::wmdestroy(msg);
  if (PlanWindow == this) PlanWindow = nullptr;
}

// ---- opening and installation -------------------------------------------------------------------

namespace {

// Sets the tool-bar button to match the window; without a main tool bar nothing is sent.
void presser_le_bouton_des_calques(bool presse) {
  if (barre_d_outils_principale != nullptr)
    SendMessageA(barre_d_outils_principale, WMP_CHECKBUTTON, WPARAM(kCmdFenetreDesCalques), presse ? 0xFFFF : 0);
}

}  // namespace

void Ouvrir_ou_fermer_la_fenetre_des_calques(TWinbase* fenetre) {
  if (PlanWindow != nullptr) {
    TPlanWindow* w = PlanWindow;
    // Cleared before the window is destroyed, so that a hook called during the destruction already
    // finds the layer window closed.
    PlanWindow = nullptr;
    RegWritePrivateProfileInt("Attributs", "Calque visible", 0);
    presser_le_bouton_des_calques(false);
    if (w->hwindow != nullptr && IsWindow(w->hwindow)) DestroyWindow(w->hwindow);
    Actualiser_le_centre_de_controle();  // its layer tile offers to open again
    return;
  }
  auto* dessin = dynamic_cast<TServices_de_la_fenetre*>(fenetre);
  // Opening needs a drawing window that holds a drawing; for anything else the call does nothing.
  if (dessin == nullptr || dessin->wmsg.col_dessin == nullptr) return;
  // The object outlives its window (a dialog's object is not freed with
  // it): the last one is kept until the next opening.
  static auto* dernier = new std::unique_ptr<TPlanWindow>;
  // The new object is built first, then reset frees the previous one. No window is registered at
  // this point, as an open one was handled above.
  dernier->reset(new TPlanWindow(fenetre, dessin->wmsg.col_dessin));
  // A null result means that no window was created; PlanWindow is cleared in case Setupwindow had
  // already set it.
  if ((*dernier)->Execdialog(fenetre->hwindow, true) == nullptr) PlanWindow = nullptr;
  // The layer button stays down while the window is open, whichever route
  // (button, menu, start-up) opened it.
  presser_le_bouton_des_calques(PlanWindow != nullptr);
  Actualiser_le_centre_de_controle();  // its layer tile offers to close
}

void Installer_la_fenetre_des_calques() {
  fenetre_des_calques.basculer = Ouvrir_ou_fermer_la_fenetre_des_calques;
  fenetre_des_calques.ouverte = [] { return PlanWindow != nullptr && PlanWindow->hwindow != nullptr; };
  fenetre_des_calques.remplir = [] {
    if (PlanWindow != nullptr && PlanWindow->hwindow != nullptr) PlanWindow->Fill_list_plan();
  };
  // The object stays with its opener (freed at the next opening): the
  // message comes from inside the window's own close.
  fenetre_des_calques.fermer = [] {
    // Copied and cleared first, so that wmclose, when it is the one behind this call, finds
    // PlanWindow null on return and does not clear it again.
    TPlanWindow* w = PlanWindow;
    PlanWindow = nullptr;
    if (w != nullptr && w->hwindow != nullptr && IsWindow(w->hwindow)) DestroyWindow(w->hwindow);
  };
  fenetre_des_calques.changer_de_dessin = [](tcol_plan* d) {
    if (PlanWindow == nullptr) return;
    // Fill_list_plan synchronises first, so if the parent already holds a drawing, that one is
    // shown rather than the one passed here.
    PlanWindow->Set_Col_plan(d);
    PlanWindow->Fill_list_plan();
  };
  // Copies the hook, so it has to come after `remplir` has been assigned above.
  dialogues_des_generateurs.remplir_la_liste_des_calques = fenetre_des_calques.remplir;
  auto& t = Commandes_installees();
  // A second installation finds the command already in the table and adds no duplicate.
  for (const auto& c : t)
    if (c.premier == kCmdFenetreDesCalques) return;
  t.push_back({kCmdFenetreDesCalques, kCmdFenetreDesCalques, [](TDisque_window& w, std::int32_t) {
                 TServices_de_la_fenetre& services = Services_de(w);
                 // When is_aide_context answers true the command ends there, and the window is
                 // neither opened nor closed.
                 if (services.is_aide_context(kCmdFenetreDesCalques)) return;
                 Ouvrir_ou_fermer_la_fenetre_des_calques(services.Objet_fenetre());
               }});
}
