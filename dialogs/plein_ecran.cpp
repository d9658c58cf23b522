/*
 * Shows the drawing of an existing drawing window on a borderless popup that covers the screen,
 * and keeps it editable there. The preview holds no document of its own: most handlers lend the
 * drawing window the preview's handle, call its matching handler, and put the old handle back.
 * Zoom, scroll position and tool state are therefore the drawing window's own and keep their
 * values after closing. The close requests handled here all end in WMSYSCOMMAND with SC_CLOSE,
 * which detaches the drawing window before destroying the popup.
 */
#include "dialogs/plein_ecran.h"

#include <cmath>  // nearbyint
#include <typeinfo>  // typeid

#include "dialogs/wcouleur.h"             // the pickers' commands
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "foundation/trec_pref.h"         // "Utiliser les flèches directionnelles"
#include "foundation/uregedit.h"
#include "model/calque.h"                 // TCalque
#include "model/col_plan.h"               // cherche_le_cadre
#include "model/tformedk.h"               // tformedk_evolution_lune
#include "framework/fenetres_du_shell.h"  // the main frame's menu
#include "framework/wmain_services.h"     // resize, Invalidate_les_panneaux
#include "platform/win/controls.h"        // SB_*
#include "platform/win/menus.h"
#include "platform/win/resources.h"       // LoadBitmapA
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/fenetres_de_couleur.h"     // kCmdPleinEcran
#include "view/outils.h"                  // Ttool_drawing
#include "view/outil_fleche_etat.h"       // Basculer_la_page_pendant_les_deplacements
#include "view/numeros_des_commandes.h"   // kCmdCadrePendantLesDeplacements
#include "view/second_ecran.h"            // Twindow_supplement_dual_screen
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps

// Basculer_le_plein_ecran reads this to choose between opening and closing. The constructor sets
// it; the close command and the destructor clear it.
TFull_screen_preview* Full_screen_preview = nullptr;

namespace {

constexpr const char* kSection = "&";
constexpr const char* kCleSelection = "Afficher en pleine écran la sélection";

}  // namespace

// The window is larger than the screen by one scroll bar in each direction, so bars on its right
// and bottom edges fall outside the visible area. With a 1920 pixel screen and 17 pixel bars it is
// 1937 wide.
TFull_screen_preview::TFull_screen_preview(TDisque_window* fenetre) : Twindow(fenetre), fenetre_(fenetre) {
  // The setting is stored as 0 or 1 but held as a LongBool, 0 or -1; a nonzero stored value reads
  // as -1.
  show_la_selection = RegGetPrivateProfileInt(kSection, kCleSelection, 0) != 0 ? -1 : 0;
  Full_screen_preview = this;
  create("", 0, 0, GetSystemMetrics(SM_CXSCREEN) + GetSystemMetrics(SM_CXVSCROLL),
         GetSystemMetrics(SM_CYSCREEN) + GetSystemMetrics(SM_CYHSCROLL), false, false, nullptr, -1);
}

TFull_screen_preview::~TFull_screen_preview() {
  // The test keeps a newer preview's pointer intact if this object is freed after another one has
  // been opened.
  if (Full_screen_preview == this) Full_screen_preview = nullptr;
}

std::string TFull_screen_preview::GetClassName() { return "Corva_Show_The_Full_Screen"; }
DWORD TFull_screen_preview::Getstyle() { return WS_POPUP; }

// Saves the handle found on entry rather than assuming the drawing window's own, so a nested call
// puts the preview's handle back and the outer call restores the real one. Once the preview is
// detached, f is not run at all.
template <class F>
void TFull_screen_preview::Sous_le_plein_ecran(F f) {
  if (fenetre_ == nullptr) return;
  HWND garde = fenetre_->hwindow;
  fenetre_->hwindow = hwindow;
  try {
    f();
  } catch (...) {
    // The exception is reported and goes no further, so the handle is still restored below and
    // callers can run their own clean-up after the call.
    Signaler_l_echec("Affichage en plein écran");
  }
  fenetre_->hwindow = garde;
}

void TFull_screen_preview::Setupwindow() {
  Twindow::Setupwindow();
  ShowWindow(hwindow, SW_SHOW);
  SetFocus(hwindow);
  Invalidate();
  // The scroll bars are worked out under the preview's handle, because their ranges depend on the
  // window that shows the drawing.
  Sous_le_plein_ecran([&] { fenetre_->Determiner_les_ascenseurs(true); });
}

// Three settings of the drawing window and four global preferences are saved, five of them are
// overridden for this paint, and all seven are put back afterwards. An exception in the painter
// does not skip the restoring, since Sous_le_plein_ecran absorbs it. A new override needs its own
// saved copy here, or it would leak into the drawing window's next paint.
void TFull_screen_preview::Paint(HDC dc, PAINTSTRUCT& ps) {
  if (fenetre_ == nullptr) return;
  const bool selection = fenetre_->show_la_selection;
  const LongBool cadre = fenetre_->rec_Taille_doc.check_ne_pas_afficher_le_cadre;
  const bool curseur = fenetre_->Bool_show_cursor_when_redraw;
  // The origin symbol stays off the preview; the renderer may switch
  // between cached and progressive display for its next paint, which is
  // the drawing window's to decide.
  const LongBool symbole = trec_pref.bool_check_Afficher_le_symbole_origine;
  const LongBool symbole_dessin = trec_pref.symbole_dessin_origine;
  const LongBool progressif = trec_pref.bool_radio_Affichage_progressif;
  const LongBool cache = trec_pref.bool_radio_Affichage_dans_un_cache;
  fenetre_->show_la_selection = show_la_selection != 0;
  fenetre_->rec_Taille_doc.check_ne_pas_afficher_le_cadre = -1;
  fenetre_->Bool_show_cursor_when_redraw = false;
  trec_pref.bool_check_Afficher_le_symbole_origine = 0;
  trec_pref.symbole_dessin_origine = 0;
  Sous_le_plein_ecran([&] { fenetre_->Paint(dc, ps); });
  if (fenetre_ == nullptr) return;
  fenetre_->show_la_selection = selection;
  fenetre_->rec_Taille_doc.check_ne_pas_afficher_le_cadre = cadre;
  fenetre_->Bool_show_cursor_when_redraw = curseur;
  trec_pref.bool_check_Afficher_le_symbole_origine = symbole;
  trec_pref.symbole_dessin_origine = symbole_dessin;
  trec_pref.bool_radio_Affichage_progressif = progressif;
  trec_pref.bool_radio_Affichage_dans_un_cache = cache;
}

// The scroll handlers move the drawing window's own view, then repaint the preview as a whole.
void TFull_screen_preview::WMHSCROLL(TMessage& msg) {
  Sous_le_plein_ecran([&] { fenetre_->WMHSCROLL(msg); });
  Invalidate();
}
void TFull_screen_preview::WMVSCROLL(TMessage& msg) {
  Sous_le_plein_ecran([&] { fenetre_->WMVSCROLL(msg); });
  Invalidate();
}
void TFull_screen_preview::WMMOUSEWHEEL(TMessage& msg) {
  Sous_le_plein_ecran([&] { fenetre_->WMMOUSEWHEEL(msg); });
  Invalidate();
}
// Gestures, like menu selections below, are passed on without an Invalidate here; a repaint is
// left to the drawing window's handler.
void TFull_screen_preview::WMGESTURE(TMessage& msg) {
  Sous_le_plein_ecran([&] { fenetre_->WMGESTURE(msg); });
}
void TFull_screen_preview::WMMENUSELECT(TMessage& msg) {
  Sous_le_plein_ecran([&] { fenetre_->WMMENUSELECT(msg); });
}

// These three queries go straight to the drawing window without lending it the handle; its answer
// stays in the caller's message.
void TFull_screen_preview::wmget_origine(TMessage& msg) { fenetre_->wmget_origine(msg); }
void TFull_screen_preview::wmget_adr_dec_origine(TMessage& msg) { fenetre_->wmget_adr_dec_origine(msg); }
void TFull_screen_preview::wmget_zoom(TMessage& msg) { fenetre_->wmget_zoom(msg); }

void TFull_screen_preview::WMMousemove(TMessage& msg) {
  // Taking the focus at each move brings the keyboard back to the preview after another window has
  // had it.
  SetFocus(hwindow);
  Sous_le_plein_ecran([&] {
    // Set on every move, with or without the button. WMLBUTTONDOWN clears it, so at release it
    // tells a drag from a plain click.
    fenetre_->mousemove = -1;
    fenetre_->wmsg.receiver = hwindow;
    fenetre_->wmsg.msg = msg;
    if (fenetre_->ButtonDown)
      fenetre_->window_outils->movedown(fenetre_->wmsg);
    else
      fenetre_->window_outils->move(fenetre_->wmsg, false);
  });
  // Moves without the button cause no full repaint; only a drag changes enough to need one.
  if (fenetre_->ButtonDown) Invalidate();
}

void TFull_screen_preview::WMLBUTTONDOWN(TMessage& msg) {
  // A second press before the release is ignored, so the tool gets one down for each release.
  if (fenetre_ == nullptr || fenetre_->ButtonDown) return;
  Sous_le_plein_ecran([&] {
    fenetre_->wmsg.receiver = hwindow;
    fenetre_->wmsg.msg = msg;
    fenetre_->ButtonDown = -1;
    // The capture keeps moves and the release coming here even when the pointer leaves the
    // preview, for example onto a second screen.
    SetCapture(hwindow);
    fenetre_->window_outils->down(fenetre_->wmsg);
    // Cleared after the tool's down, so only moves that follow the press count as a drag.
    fenetre_->mousemove = 0;
  });
}

void TFull_screen_preview::WMLBUTTONUP(TMessage& msg) {
  // A release without a press recorded here is dropped, such as one whose press happened in
  // another window.
  if (fenetre_ == nullptr || !fenetre_->ButtonDown) return;
  Sous_le_plein_ecran([&] {
    // The button state is cleared before the capture is released and before the tool runs, so both
    // already see the drag as finished.
    fenetre_->ButtonDown = 0;
    ReleaseCapture();
    fenetre_->wmsg.receiver = hwindow;
    fenetre_->wmsg.msg = msg;
    if (fenetre_->mousemove)
      fenetre_->window_outils->moveup(fenetre_->wmsg);
    else
      fenetre_->window_outils->up(fenetre_->wmsg);
    fenetre_->mousemove = 0;
    if (fenetre_->wmsg.col_dessin != nullptr) fenetre_->wmsg.col_dessin->cherche_le_cadre();
  });
  Invalidate();
  // Called outside the handle swap, so this redraw concerns the drawing window itself and not the
  // preview.
  fenetre_->Redraw(-1);
}

// The chosen item comes back as a WM_COMMAND to this window and is handled in WMCOMMAND, so the
// identifiers here must match its cases.
void TFull_screen_preview::WMRBUTTONUP(TMessage&) {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING | (show_la_selection ? MF_CHECKED : 0), 100, "Afficher le Cadre");
  wutil::Appendmenu(m, MF_STRING | (afficher_la_page_pendant_les_deplacements ? MF_CHECKED : 0), 101, "Afficher la Page");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 897, "La palette Circulaire");
  wutil::Appendmenu(m, MF_STRING, 898, "La palette Quadratique");
  wutil::Appendmenu(m, MF_STRING, 899, "La palette Divadudidiv");
  wutil::Appendmenu(m, MF_STRING, 9327, "La palette Cyan Magenta Jaune Noir");
  wutil::Appendmenu(m, MF_STRING, 9194, "La palette de l'arc en ciel");
  wutil::Appendmenu(m, MF_STRING, 9191, "La palette des couleurs indexées");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 9165, "Fermer la fenêtre");
  // The close item's picture; the menu only borrows it.
  HBITMAP fermer = LoadBitmapA(nullptr, MAKEINTRESOURCEA(10065));
  if (fermer != nullptr) wutil::SetMenuItemBitmaps(m, 9165, MF_BYCOMMAND, fermer, fermer);
  POINT c{0, 0};
  GetCursorPos(&c);
  TrackPopupMenu(m, TPM_LEFTALIGN, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(m);
  // Destroying a menu does not free its item bitmaps, so the picture is deleted separately, and
  // only once the menu no longer uses it.
  if (fermer != nullptr) DeleteObject(fermer);
}

void TFull_screen_preview::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  switch (id) {
    case 100:
      // Toggles between 0 and -1 in memory, while the setting is written as 0 or 1; the
      // constructor converts it back.
      show_la_selection = show_la_selection ? 0 : -1;
      RegWritePrivateProfileInt(kSection, kCleSelection, show_la_selection ? 1 : 0);
      Invalidate();
      break;
    case 101:
      // The drag's own switch, stored as the drag reads it, through the
      // drawing window's command of the same switch: its menu item keeps its
      // tick and the open panel widths window its box.
      if (fenetre_ == nullptr || !fenetre_->Executer_le_second_etage(kCmdCadrePendantLesDeplacements))
        Basculer_la_page_pendant_les_deplacements();
      Invalidate();
      break;
    case 102:
      if (HMENU menu = Creer_le_menu_principal()) SetMenu(hwindow, menu);
      break;
    case 897:
    case 898:
    case 899:
    case 9191:
    case 9194:
    case 9327:
      // The palette commands are passed on under the same number to the colour window; while that
      // window does not exist they do nothing.
      if (window_Color_instance != nullptr) SendMessageA(window_Color_instance->hwindow, WM_COMMAND, WPARAM(id), 0);
      break;
    case 9165:
    case 9903: SendMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    default: break;
  }
}

void TFull_screen_preview::WMCHAR(TMessage& msg) {
  const auto c = std::int32_t(msg.WParam);
  if (trec_pref.bool_check_utiliser_les_fleches_directionnelles && (c == '+' || c == '-')) {
    // The two factors are not inverses: from 1.0, plus gives 1.2 and minus then gives 0.96. The
    // zoom changed is the drawing window's, so it outlasts the preview. With the arrow key
    // preference off, both characters go to the drawing window instead.
    fenetre_->wmsg.zoom_coef *= c == '+' ? 1.2 : 0.8;
    Sous_le_plein_ecran([&] { fenetre_->Determiner_les_ascenseurs(true); });
    Invalidate();
    return;
  }
  if (c == 27 || c == 32) {
    SendMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  if (c == '&') {
    Animation();
    return;
  }
  // Other characters reach the drawing window under its own handle, without the swap, so the
  // preview is repainted here.
  fenetre_->WMCHAR(msg);
  Invalidate();
}

// Runs to the end within one call, without handling other messages between steps.
void TFull_screen_preview::Animation() {
  tcol_plan* dessin = fenetre_ != nullptr ? fenetre_->wmsg.col_dessin : nullptr;
  if (dessin == nullptr) return;
  for (int pas = 0; pas < 128; ++pas) {
    for (std::int32_t k = 0; k < dessin->compte_tout_les_plans(); ++k) {
      TCalque* calque = dessin->calque(k);
      if (calque == nullptr) continue;
      for (std::int32_t i = 0; i < calque->count(); ++i)
        if (TForme* f = calque->forme(i); f != nullptr && typeid(*f) == typeid(tformedk_evolution_lune))
          static_cast<tformedk_evolution_lune*>(f)->Animation();
    }
    InvalidateRect(hwindow, nullptr, FALSE);
    // Paints at once. Without it the invalidated areas would merge and only the last step would
    // appear, after the loop.
    UpdateWindow(hwindow);
  }
}

void TFull_screen_preview::WMKeyDown(TMessage& msg) {
  // With the preference off Escape is not lost: it closes the preview as character 27 in WMCHAR.
  if (!trec_pref.bool_check_utiliser_les_fleches_directionnelles) return;
  const auto k = std::int32_t(msg.WParam);
  if (k == VK_ESCAPE) {
    SendMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  if (k != VK_LEFT && k != VK_RIGHT && k != VK_UP && k != VK_DOWN) return;
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0, shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  // Ctrl gives the fine step and wins over Shift, which gives the coarse one.
  const std::int32_t twips = _10mm_to_log_pouce(ctrl ? 1 : shift ? 50 : 10);
  // The bars count pixels: the step in pixels at the view's zoom.
  const std::int32_t pas = std::max(1, std::int32_t(std::nearbyint(twips * fenetre_->wmsg.zoom_coef * 96.0 / 1440.0)));
  const bool horizontal = k == VK_LEFT || k == VK_RIGHT;
  const std::int32_t signe = (k == VK_LEFT || k == VK_UP) ? -1 : 1;
  const Tascenseur a = horizontal ? fenetre_->ascenseur_horizontal() : fenetre_->ascenseur_vertical();
  TMessage m{};
  m.Msg = horizontal ? WM_HSCROLL : WM_VSCROLL;
  // The key is turned into a thumb move to an absolute position, so the ordinary scroll handlers
  // do the work. From position 2, a step of 4 to the left gives -2, which is sent as 0.
  m.WParam = MAKEWPARAM(SB_THUMBPOSITION, WORD(std::max(0, a.nPos + signe * pas)));
  Sous_le_plein_ecran([&] {
    if (horizontal)
      fenetre_->WMHSCROLL(m);
    else
      fenetre_->WMVSCROLL(m);
  });
  Invalidate();
  if (fenetre_->une_fenetre_supplementaire != nullptr) fenetre_->une_fenetre_supplementaire->Invalidate();
}

void TFull_screen_preview::WMSYSCOMMAND(TMessage& msg) {
  // The low four bits of a system command are used by Windows itself and must be masked before
  // comparing. Other system commands stop here and get no default handling.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  TDisque_window* f = fenetre_;
  // Detached before the window goes, so paints and forwarded messages arriving during destruction
  // return early. The global is cleared here too, so the resize and the panels below already find
  // the preview closed.
  fenetre_ = nullptr;
  if (Full_screen_preview == this) Full_screen_preview = nullptr;
  if (f != nullptr) {
    if (f->un_menu != nullptr) CheckMenuItem(f->un_menu, kCmdPleinEcran, MF_BYCOMMAND | MF_UNCHECKED);
  }
  if (wmain_services.resize) wmain_services.resize(false);
  Invalidate_les_panneaux();
  // Must stay last: the framework frees the object with its window, so no member may be used after
  // this.
  DestroyWindow(hwindow);
}

void TFull_screen_preview::wmclose(TMessage&) { SendMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0); }

// The menu tick is set here on opening but cleared in WMSYSCOMMAND, so it also goes out when the
// preview is closed by key or menu.
void Basculer_le_plein_ecran(TDisque_window& fenetre) {
  if (Full_screen_preview != nullptr) {
    SendMessageA(Full_screen_preview->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  new TFull_screen_preview(&fenetre);  // freed by the framework with its window
  if (fenetre.un_menu != nullptr) CheckMenuItem(fenetre.un_menu, kCmdPleinEcran, MF_BYCOMMAND | MF_CHECKED);
}
