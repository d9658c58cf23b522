// The panel widths window: its edits stored as they change, one layout for
// a burst of edits, its options and the background colour button.
#include "dialogs/juste_window.h"

#include <cstdio>  // snprintf
#include <memory>
#include <string>

#include "dialogs/fenetre_proprietes.h"     // un_ecran_de_propriete
#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "foundation/hls_rvb.h"               // Get_HLS_RGB
#include "foundation/kv_ini.h"                // Global_ini_write_boolean, compatibilite_des_fichiers
#include "foundation/trec_pref.h"
#include "foundation/u_file_select.h"         // Affiche_le_dialogue_des_jeux_de_caracteres
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"           // actualiser_les_dialogues
#include "foundation/wpreference.h"           // my_Writeprivateprofilestring_index
#include "framework/fenetres_du_shell.h"      // Fenetre_cadre_handle
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/options_d_interface.h"    // Options_d_interface
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"
#include "model/outil_fleche_filet.h"         // filet_autour_de_la_selection
#include "panels/barre_popup.h"            // US_Popup_menu
#include "panels/wpanel_annuler.h"         // wpanel_annuler_liste
#include "panels/wpanel_perimetre.h"       // wpanel_perimetre
#include "platform/win/controls.h"            // SB_VERT
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"    // Actualiser_le_centre_de_controle
#include "view/disque_window_base.h"       // Afficher_le_menu_general
#include "view/outil_fleche_etat.h"           // Basculer_la_page_pendant_les_deplacements
#include "view/woutil.h"                      // repeindre_les_touches_du_clavier
#include "view/numeros_des_commandes.h"  // kCmd...

// Points to the open panel, without owning it: Setupwindow sets it, and closing or destroying the
// window clears it. Justification_des_panneaux holds the object itself.
TJusteWindow* JusteWindow = nullptr;
// Holds the opposite of check box 200: the box ticked means small type, so false here.
bool grande_typographie_du_ruban = false;

namespace {

constexpr const char* kSection = "Panel  N°15";  // two blanks
constexpr UINT kTimer = 100;
bool en_ouverture = false;  // set while opening, until the window closes

// Ties an edit's control id to the name of its registry value and to the number used when that
// value is absent.
struct Tedit_du_panneau {
  std::int32_t id;
  const char* cle;
  std::int32_t defaut;
};
// Loading and saving both go through this table, so an edit whose id is missing here is neither
// filled from the registry nor stored. The order is free, since edit_de searches by id.
constexpr Tedit_du_panneau kEdits[] = {
    {1000, "Historic width", 282},    {1001, "Perimeter width", 282},   {1002, "16 millions width", 220},
    {1003, "Denomination width", 260}, {1007, "Default width", 120},     {1008, "Divadudidiv width", 220},
    {1011, "Element width", 220},     {1005, "Historic font size", 17}, {1004, "Perimeter font size", 18},
    {1009, "Default font size", 17},  {1012, "Separator width", 8},
};

// Null means that the id is not one of the stored edits; callers use that as their filter.
const Tedit_du_panneau* edit_de(std::int32_t id) {
  for (const auto& e : kEdits)
    if (e.id == id) return &e;
  return nullptr;
}

// Reads the registry at each call, so a name just chosen in the character set dialog shows without
// any cached copy to refresh.
std::string typographie() {
  char b[64] = {0};
  RegGetPrivateProfileString(kSection, "Typographie", "Calibri", b, sizeof b);
  return b;
}

// Does nothing while the frame or its menu does not exist. Without a second argument it ticks this
// panel's own command.
void cocher_le_menu(bool oui, UINT commande = kCmdJustificationDesPanneaux) {
  if (HWND c = Fenetre_cadre_handle())
    if (HMENU m = GetMenu(c)) CheckMenuItem(m, commande, MF_BYCOMMAND | (oui ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

// ---- colour button --------------------------------------------------------------------------

COLORREF Tcolor_fond_des_outil_button::get_color() {
  // Read from the registry each time, so changing the colour means writing the value and then
  // redrawing the button, in that order.
  return COLORREF(RegGetPrivateProfileInt(kSection, "Color tool", 13029372));
}

// The caller supplies only the hue; the other two HLS components come from one of two fixed pairs,
// the first of them for the pale shades.
COLORREF Tcolor_fond_des_outil_button::Couleur_de_la_teinte(std::int32_t h, bool clair) {
  return clair ? Get_HLS_RGB(h, 0.88, 0.5) : Get_HLS_RGB(h, 0.7, 0.66);
}

void Tcolor_fond_des_outil_button::WMMOUSEWHEEL(TMessage&) {
  // Hues advance by 12 degrees and wrap: 348 is followed by 0, so thirty wheel messages go round
  // the circle.
  incrementielle = (incrementielle + 12) % 360;
  // The high bit of GetKeyState tells that the key is down; Ctrl or Shift, either one, selects the
  // pale shades.
  const bool clair = (GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  colorie = Couleur_de_la_teinte(incrementielle, clair);
  // The button stores nothing itself. Its parent receives the colour in LParam, writes it to the
  // registry and redraws the button.
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(colorie));
}

// ---- the window -------------------------------------------------------------------------------

TJusteWindow::TJusteWindow(TWinbase* fenetre) : Taidedlgwindow_mini(fenetre, "DIALOG_JUSTE", 0) {
  TRect c{0, 0, 0, 0};
  if (fenetre != nullptr && fenetre->hwindow != nullptr) GetClientRect(fenetre->hwindow, &c);
  // No panel may be wider than half the owner's client area: 1601 pixels give a limit of 800.
  // Without an owner window the rectangle stays empty, and the floor of 1 keeps the upper limit
  // from falling below the lower one.
  const std::int32_t moitie = std::max(1, c.right / 2);
  new TGroupebox(this, 127, 0);
  new TGroupebox(this, 128, 0);
  // Two makers for the two kinds of edit: widths run from 1 to the limit above, type heights from
  // 6 to 240. The separator further down has its own range, 1 to 60.
  auto largeur = [this, moitie](std::int32_t id) { return new TNumEdit_plus_moins(this, id, 4, 1, moitie, 0); };
  auto hauteur = [this](std::int32_t id) { return new TNumEdit_plus_moins(this, id, 4, 6, 240, 0); };
  num_largeur_de_l_historique = largeur(1000);
  num_largeur_des_designations = largeur(1001);
  num_largeur_du_panneau_160_couleurs = largeur(1002);
  num_largeur_du_panneau_denomination = largeur(1003);
  num_hauteur_des_typo_de_l_historique = hauteur(1005);
  num_largeur_des_panneaux_par_default = largeur(1007);
  num_largeur_du_panneau_divadudidiv = largeur(1008);
  num_largeur_du_panneau_elements = largeur(1011);
  num_hauteur_des_typo_des_designations = hauteur(1004);
  num_hauteur_des_typo_par_default = hauteur(1009);
  Largeur_de_la_goulotte = new TNumEdit_plus_moins(this, 1012, 3, 1, 60, 0);
  static_nom_de_la_typographie = Tstatic::create_identifiant(this, 2000);
  check_petite_taille_de_caractere = new Tcheckbox(this, 200, 0);
  check_compatibilite_des_fichier_avec_la_version_10_11_12_13_14 = new Tcheckbox(this, 1018, 0);
  Option_a_Zorid = new Tcheckbox(this, 1010, 0);
  Option_a_Varlen = new Tcheckbox(this, 1014, 0);
  Option_pictogramme = new Tcheckbox(this, 1015, 0);
  Option_qui_affiche_un_filet_pendant_les_deplacements = new Tcheckbox(this, 1016, 0);
  Option_qui_affiche_la_page_pendant_les_deplacements = new Tcheckbox(this, 1017, 0);
  couleur_fond_des_outils = new Tcolor_fond_des_outil_button(this, 1013, 0);
  for (std::int32_t s = 1; s <= 12; ++s) Tstatic::create_identifiant(this, s);
  // Set to 1 as soon as the object is built and back to 0 only by the close command, so a panel
  // destroyed along with its owner remains recorded as visible.
  RegWritePrivateProfileInt("Attributs", "Justice visible", 1);
}

std::string TJusteWindow::GetClassName() { return "Dial_JusteWindow"; }

// Switches the edits' notifications to this window on or off together, so that values can be set
// from code without being handled as typing.
void TJusteWindow::Activer_enable_tes_parent(bool on) {
  for (TNumEdit_plus_moins* e :
       {num_largeur_de_l_historique, num_largeur_des_designations, num_largeur_du_panneau_160_couleurs,
        num_largeur_du_panneau_denomination, num_hauteur_des_typo_de_l_historique, num_largeur_des_panneaux_par_default,
        num_largeur_du_panneau_divadudidiv, num_largeur_du_panneau_elements, num_hauteur_des_typo_des_designations,
        num_hauteur_des_typo_par_default, Largeur_de_la_goulotte})
    if (e != nullptr) e->Enable_Previent_ton_Parent(on);
}

void TJusteWindow::Lecture_de_la_base_de_registre() {
  // Notifications are off during the loading; otherwise a value being loaded could come back
  // through WMnum_edit_change, be written to the registry again and request a layout.
  Activer_enable_tes_parent(false);
  // Walks the children rather than the named members, so an edit added to both the constructor and
  // kEdits is loaded with no change here.
  for (int i = 0; i < childlist->Count(); ++i)
    if (auto* e = dynamic_cast<TNumEdit_plus_moins*>(childlist->Items(i)))
      if (const Tedit_du_panneau* d = edit_de(e->identifiant))
        e->Set_num_value(RegGetPrivateProfileInt(kSection, d->cle, d->defaut), false, 0);
  Activer_enable_tes_parent(true);
}

void TJusteWindow::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  JusteWindow = this;
  Lecture_de_la_base_de_registre();
  Activer_enable_tes_parent(true);
  // The tick every 250 ms is what applies the layout after edits; see WMtimer.
  Set_Timer(kTimer, 250);
  // Nothing has been edited yet, so the first tick must not start a layout.
  changement = false;
  SetFocus(hwindow);
  Actualiser();
  // Command 0 matches no case in WMCOMMAND but still reaches its last lines, which write the
  // typeface name into its label.
  SendMessageA(hwindow, WM_COMMAND, 0, 0);
  RedrawWindow(hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Sets the boxes from the program's current state, not from the registry. The trec_pref values are
// passed as they are, while plain booleans are turned into -1 or 0.
void TJusteWindow::Actualiser() {
  // Inverted, because the box speaks of small type and the variable of large type.
  check_petite_taille_de_caractere->SetCheck(grande_typographie_du_ruban ? 0 : -1);
  Option_a_Zorid->SetCheck(trec_pref.bool_Options_a_zorid_cochers_par_default);
  Option_a_Varlen->SetCheck(trec_pref.bool_Options_a_varlen_cochers_par_default);
  Option_pictogramme->SetCheck(trec_pref.bool_afficher_les_bitmaps_dans_les_menus);
  Option_qui_affiche_un_filet_pendant_les_deplacements->SetCheck(filet_autour_de_la_selection ? -1 : 0);
  Option_qui_affiche_la_page_pendant_les_deplacements->SetCheck(afficher_la_page_pendant_les_deplacements ? -1 : 0);
  check_compatibilite_des_fichier_avec_la_version_10_11_12_13_14->SetCheck(compatibilite_des_fichiers ? -1 : 0);
  // The service can be unset, hence the test before the call.
  if (wmain_services.resize) wmain_services.resize(0);
  InvalidateRect(hwindow, nullptr, TRUE);
}

void TJusteWindow::Actualiser_les_ecrans() { Invalidate_les_panneaux(); }

// Stores the value at once but leaves the costly layout to the timer: several edits between two
// ticks end in a single wmain_resize.
void TJusteWindow::WMnum_edit_change(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam);
  if (const Tedit_du_panneau* d = edit_de(id))
    for (int i = 0; i < childlist->Count(); ++i)
      if (auto* e = dynamic_cast<TNumEdit_plus_moins*>(childlist->Items(i)); e != nullptr && e->identifiant == id)
        RegWritePrivateProfileInt(kSection, d->cle, e->Get_num_value());
  changement = true;
  // The panel whose type height changed repaints at once; the layout
  // follows at the next tick.
  TWinbase* panneau = id == 1004 ? static_cast<TWinbase*>(wpanel_perimetre)
                      : id == 1005 ? static_cast<TWinbase*>(wpanel_annuler_liste)
                                   : nullptr;
  // For these two heights only the panel concerned is redrawn, and RDW_UPDATENOW paints it before
  // the call returns. When that panel is not open nothing is drawn now, but the flag set above
  // still brings the layout.
  if (id == 1004 || id == 1005) {
    if (panneau != nullptr && panneau->hwindow != nullptr)
      RedrawWindow(panneau->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  } else {
    Actualiser_les_ecrans();
  }
}

void TJusteWindow::WMtimer(TMessage& msg) {
  // Other timers and idle ticks stop here, so the layout is not redone four times a second for
  // nothing.
  if (msg.WParam != kTimer || !changement) return;
  wmain_resize();
  Invalidate_les_panneaux();
  wmain_MainWindow_invalidate();
  if (HWND d = Disque_window_handle()) {
    // Setting each bar to the position it already has moves nothing; the TRUE makes Windows redraw
    // the bar after the layout.
    SetScrollPos(d, SB_VERT, GetScrollPos(d, SB_VERT), TRUE);
    SetScrollPos(d, SB_HORZ, GetScrollPos(d, SB_HORZ), TRUE);
  }
  changement = false;
}

// Releasing the mouse button lays the panels out immediately instead of waiting for the tick. The
// change flag is left as it is, so a pending tick still does its own pass.
void TJusteWindow::WMnum_edit_Up_mouse_Button(TMessage&) {
  wmain_resize();
  MainWindow_selection_changer();
}

// The drawing window builds the main frame's menu bar again, so that a
// changed option shows in the menus (their pictures, their ticks).
void TJusteWindow::Reconstruire_le_menu() {
  // A parent that is absent or of another type makes the cast null, and the menu is then left
  // alone.
  if (auto* w = dynamic_cast<TDisque_window_base*>(parent)) w->Afficher_le_menu_general();
}

// Expects the caller to have updated trec_pref already. It stores the three options together,
// whichever one changed, then refreshes what may show them: this window, the control centre, the
// drawing, the panels, the keyboard keys, the menus and the properties window.
void TJusteWindow::Memoriser_dans_regedit() {
  wmain_resize();
  my_Writeprivateprofilestring_index(2326, trec_pref.bool_Options_a_zorid_cochers_par_default);
  my_Writeprivateprofilestring_index(2325, trec_pref.bool_Options_a_varlen_cochers_par_default);
  my_Writeprivateprofilestring_index(2224, trec_pref.bool_afficher_les_bitmaps_dans_les_menus);
  InvalidateRect(hwindow, nullptr, TRUE);
  Actualiser_le_centre_de_controle();
  wmain_MainWindow_invalidate();
  Invalidate_les_panneaux();
  // Tested because this callback may not have been installed.
  if (repeindre_les_touches_du_clavier) repeindre_les_touches_du_clavier();
  Reconstruire_le_menu();
  // The properties window is optional, and its object may exist without a window handle.
  if (un_ecran_de_propriete != nullptr && un_ecran_de_propriete->hwindow != nullptr)
    un_ecran_de_propriete->Redraw(-1);
  actualiser_les_dialogues = true;
  MainWindow_selection_changer();
  invalidate_toutes_les_fenetres_de_main();
}

void TJusteWindow::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);  // a clicked check box has flipped already
  // The low word of WParam is the control or menu id; the high word carries the notification code
  // and must not take part in the comparison.
  const std::int32_t id = std::int32_t(msg.WParam & 0xFFFF);
  switch (id) {
    case 200:
      // GetCheck already gives the new state, since the base handler ran first. Ticked means small
      // type, hence the negation.
      grande_typographie_du_ruban = !check_petite_taille_de_caractere->GetCheck();
      // Kept where the start-up reads it, so the choice survives a restart.
      RegWritePrivateProfileInt(kSection, "Grosse typographie", check_petite_taille_de_caractere->GetCheck() ? 1 : 0);
      RegWritePrivateProfileInt("Zizire N°15", "Grosse typographie", grande_typographie_du_ruban ? 1 : 0);
      wmain_resize();
      if (US_Popup_menu != nullptr && US_Popup_menu->hwindow != nullptr) US_Popup_menu->Redraw(-1);
      Invalidate_les_panneaux();
      break;
    case 1006: {
      char nom[32] = {0};
      // The name is cut to 31 characters plus the terminator, the length of a Windows typeface
      // name.
      std::snprintf(nom, sizeof nom, "%s", typographie().c_str());
      // The dialog takes these values by reference, so they have to exist, but only the typeface
      // name is kept afterwards.
      std::int32_t taille = 12;
      COLORREF couleur = 0;
      bool gras = false, italique = false, souligne = false, barre = false;
      if (Affiche_le_dialogue_des_jeux_de_caracteres(hwindow, nom, taille, couleur, gras, italique, souligne, barre))
        RegWritePrivateProfileString(kSection, "Typographie", nom);
      Invalidate_les_panneaux();
      break;
    }
    case 1010:
      // The option lives in two places, trec_pref and Options_d_interface. Both are updated before
      // Memoriser_dans_regedit, which stores the first and repaints. Case 1014 follows the same
      // order.
      trec_pref.bool_Options_a_zorid_cochers_par_default = Option_a_Zorid->GetCheck() ? -1 : 0;
      Options_d_interface.Option_a_Zorid = trec_pref.bool_Options_a_zorid_cochers_par_default;
      Memoriser_dans_regedit();
      break;
    case 1014:
      trec_pref.bool_Options_a_varlen_cochers_par_default = Option_a_Varlen->GetCheck() ? -1 : 0;
      Options_d_interface.Option_a_Varlen = trec_pref.bool_Options_a_varlen_cochers_par_default;
      Memoriser_dans_regedit();
      break;
    case 1015:
      trec_pref.bool_afficher_les_bitmaps_dans_les_menus = Option_pictogramme->GetCheck() ? -1 : 0;
      Memoriser_dans_regedit();
      Reconstruire_le_menu();
      break;
    case 1016:
      filet_autour_de_la_selection = Option_qui_affiche_un_filet_pendant_les_deplacements->GetCheck();
      // The text is the key itself, so its spelling must stay letter for letter; a corrected word
      // would write a different entry.
      Global_ini_write_boolean("&", "Tracer un filet autour de la sélection pendans les déplacements",
                               filet_autour_de_la_selection);
      break;
    case 1017:
      // Flips the shared state instead of reading the box. The two agree because Actualiser set
      // the box from that same state, and the menu tick below is taken from the variable after the
      // flip.
      Basculer_la_page_pendant_les_deplacements();
      // The drawing window's item of the same switch keeps its tick.
      cocher_le_menu(afficher_la_page_pendant_les_deplacements, kCmdCadrePendantLesDeplacements);
      break;
    // Also a flip: it relies on the box having been set from this variable when the window opened.
    case 1018: compatibilite_des_fichiers = !compatibilite_des_fichiers; break;
    default: break;
  }
  // Done for every command, so the label is right after a new typeface is chosen as well as on the
  // command 0 sent at opening.
  if (static_nom_de_la_typographie != nullptr && static_nom_de_la_typographie->hwindow != nullptr)
    SetWindowTextA(static_nom_de_la_typographie->hwindow, typographie().c_str());
  InvalidateRect(hwindow, nullptr, TRUE);
}

void TJusteWindow::WMSet_Painture_Control(TMessage& msg) {
  // The registry is written before the redraw because the button's get_color reads the colour back
  // from there.
  RegWritePrivateProfileInt(kSection, "Color tool", std::int32_t(COLORREF(msg.LParam)));
  if (couleur_fond_des_outils != nullptr) couleur_fond_des_outils->Redraw(-1);
}

void TJusteWindow::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the four low bits of a system command internally, so they are masked off before
  // the comparison.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    RegWritePrivateProfileInt("Attributs", "Justice visible", 0);
    // The clean-up comes before the base handler closes the window: the timer still has its
    // window, and JusteWindow is already null when the layout runs, so code called from there
    // finds no open panel.
    Kill_timer(kTimer);
    en_ouverture = false;
    cocher_le_menu(false);
    JusteWindow = nullptr;
    if (wmain_services.resize) wmain_services.resize(0);
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void TJusteWindow::wmdestroy(TMessage& msg) {
  Taidedlgwindow_mini::wmdestroy(msg);
  // Covers a window destroyed without the close command. The comparison with this leaves the
  // pointer alone when it refers to another panel.
  if (JusteWindow == this) JusteWindow = nullptr;
  en_ouverture = false;
}

// Works as a switch: called while the panel is open, it asks it to close. A call that arrives
// during the opening, before Setupwindow has set JusteWindow, finds only en_ouverture and does
// nothing, so a second panel cannot be created.
void Justification_des_panneaux(TWinbase* fenetre) {
  if (JusteWindow != nullptr || en_ouverture) {
    if (JusteWindow != nullptr) PostMessageA(JusteWindow->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  en_ouverture = true;
  cocher_le_menu(true);
  // The object outlives its window (a dialog's object is not freed with
  // it): the last one is kept until the next opening.
  static auto* dernier = new std::unique_ptr<TJusteWindow>;
  // The new panel is built first and the previous object freed after that. The holder is allocated
  // once and not deleted, so no panel is destroyed along with the program's static objects at
  // exit.
  dernier->reset(new TJusteWindow(fenetre));
  // When no window could be created the flag is cleared again; left set, it would make later calls
  // return without opening anything.
  if ((*dernier)->Execdialog(fenetre != nullptr ? fenetre->hwindow : nullptr, true) == nullptr) en_ouverture = false;
}
