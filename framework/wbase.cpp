// wbase: TWinbase, Twindow and TRect_Window.
//
// Index
//   1. TWinbase: construction and destruction
//   2. TWinbase: the operations of the message table
//   3. TWinbase: painting
//   4. TWinbase: non-virtual services
//   5. TWinbase: error reporting
//   6. Twindow: creation and operations
//   7. TRect_Window
//
// The routing (FindWindow, WndProc_Verad) is in wbase_dispatch.cpp, the
// operations that reach the dialog controls in wbase_controls.cpp, the saved
// positions in wbase_position.cpp.

#include "framework/wbase.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "framework/options_d_interface.h"              // Options_d_interface
#include "foundation/wutil_draw.h"             // wutil_error, text_center_in_rect, rozo_text_rect
#include "foundation/wutil_gradient.h"         // Rozo_diagonale_rect, Soft_rectangle
#include "foundation/wutil_system.h"           // is_la_souris_est_situer_sur_ce_bouton
#include "framework/console_neutre.h"          // console_neutre
#include "framework/fenetre_de_dessin.h"       // Disque_window_winbase
#include "framework/help_pages.h"              // setcursor_wait
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"            // LoadIconA
#include "framework/window_list.h"            // Window_list
#include "framework/fenetres_du_shell.h"      // Fenetre_cadre
#include "framework/status_line.h"            // Unit_status::Objet
#include "framework/wmain_services.h"                   // wmain_services
#include "foundation/wmain_state.h"                 // interface_sombre

namespace {

// The program's icon, given to every class the framework registers.
HICON icone_du_programme() { return LoadIconA(nullptr, "ZORID_ROZO"); }

}  // namespace

// ---- 1. construction and destruction ------------------------------------------------

TWinbase::TWinbase(TWinbase* owner) : parent(owner), childlist(new TObjectList(true)) {}

TWinbase::~TWinbase() {
  HCURSOR precedent = nullptr;
  try {
    precedent = setcursor_wait();
    // Both entries are cleared without checking which objects they hold: either could be this one,
    // and a later FindWindow must not get a pointer to a freed object.
    Window_cache[0] = nullptr;
    Window_cache[1] = nullptr;
    // The field is emptied before the list is freed. While the children are being destroyed,
    // wmdestroy, Affecter_ses_setups and Invalidate_tous_les_controles then find a null childlist
    // and return, instead of walking a list that is half gone.
    TObjectList* enfants = childlist;
    childlist = nullptr;
    delete enfants;
    // The list never owns its objects: extracting frees nothing.
    try {
      if (Window_list != nullptr && Window_list->IndexOf(this) >= 0) Window_list->Extract(this);
    } catch (...) {
      Signaler_l_echec("Retrait d'une fenêtre de la liste des fenêtres");
    }
  } catch (...) {
    Signaler_l_echec("Destruction d'une fenêtre");
  }
  // Placed after both handlers, so the cursor is put back even when a step of the destruction
  // failed.
  SetCursor(precedent);
}

// ---- 2. the operations of the message table ----------------------------------------------

std::int32_t TWinbase::Get_Hauteur() {
  RECT r{};  // no window: 0
  // A client rectangle starts at (0, 0), so its bottom is the height itself. Special_paint takes
  // the height from this virtual method, so an override also changes the area a control paints.
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  return r.bottom;
}

std::string TWinbase::GetClassName() { return "WinBaseDerodez"; }
DWORD TWinbase::Getstyle() { return 0; }
DWORD TWinbase::Getexstyle() { return 0; }
HWND TWinbase::GetItemHandle(std::int32_t) { return nullptr; }
void TWinbase::TransferData(TDirection_transfert) {}

void TWinbase::Setupwindow() {
  // The icon is set on the window class, not on this window alone: other windows of the same class
  // share it.
  if (hwindow != nullptr) SetClassLongA(hwindow, GCL_HICON, reinterpret_cast<LONG_PTR>(icone_du_programme()));
  // The handles come before the set-ups, so that a child's own Setupwindow can already use the
  // handle given to it through Affecter_son_handle.
  Affecter_ses_handles();
  Affecter_ses_setups();
}

void TWinbase::Sous_classement() {}
void TWinbase::Affecter_son_handle(HWND) {}

void TWinbase::Closewindow() {
  try {
    // DestroyWindow sends WM_DESTROY before it returns, and the object is freed on that message.
    // Nothing after this call may read a member, which is why the handler below only reports a
    // text.
    if (Canclose()) DestroyWindow(hwindow);
  } catch (...) {
    Signaler_l_echec("Fermeture d'une fenêtre");
  }
}

// An override that answers false blocks Closewindow only; a direct DestroyWindow never asks.
bool TWinbase::Canclose() { return true; }
std::uint16_t TWinbase::Transfer(void*, TDirection_transfert) { return 0; }
void TWinbase::wmcreate(TMessage&) {}

void TWinbase::wmdestroy(TMessage& msg) {
  if (childlist == nullptr) return;
  // Going backwards keeps the indexes still to visit valid if a child leaves the list during its
  // own wmdestroy. Entries that are null or not window objects fail the cast and are skipped.
  for (int i = childlist->Count() - 1; i >= 0; --i) {
    auto* enfant = dynamic_cast<TWinbase*>(childlist->Items(i));
    if (enfant != nullptr) enfant->wmdestroy(msg);
  }
}

void TWinbase::wmsize(TMessage&) {}
void TWinbase::wmsizing(TMessage&) {}
void TWinbase::wmmove(TMessage&) {}
void TWinbase::wmclose(TMessage&) {}

void TWinbase::DefWndProc(TMessage& msg) { DefWindowProcA(hwindow, msg.Msg, msg.WParam, msg.LParam); }

void TWinbase::WMNCpaint(UINT message, TMessage& msg) {
  // The number passed on is the `message` argument, not msg.Msg, so the caller decides which
  // message the default procedure sees.
  msg.Result = DefWindowProcA(hwindow, message, msg.WParam, msg.LParam);
}

void TWinbase::WMSYSCOMMAND(TMessage&) {}
void TWinbase::WMGETTEXT(TMessage&) {}
void TWinbase::WMSetcursor(TMessage& msg) { msg.Result = DefWindowProcA(hwindow, msg.Msg, msg.WParam, msg.LParam); }
void TWinbase::WMMousemove(TMessage&) {}
void TWinbase::WMNCMOUSEMOVE(TMessage&) {}
void TWinbase::WMMOUSEWHEEL(TMessage&) {}
void TWinbase::WMGESTURE(TMessage&) {}
void TWinbase::WMXBUTTONDOWN(TMessage&) {}
void TWinbase::WMLBUTTONDOWN(TMessage&) {}
void TWinbase::WMMBUTTONDOWN(TMessage&) {}
void TWinbase::WMMbuttonUp(TMessage&) {}
void TWinbase::WMLBUTTONUP(TMessage&) {}
void TWinbase::WMRBUTTONUP(TMessage&) {}
void TWinbase::WMLBUTTONDBLCLK(TMessage&) {}
void TWinbase::WMRBUTTONDBLCLK(TMessage&) {}
void TWinbase::WMRButtonDown(TMessage&) {}
void TWinbase::WMHSCROLL(TMessage&) {}
void TWinbase::WMVSCROLL(TMessage&) {}
void TWinbase::WMKILLFOCUS(TMessage&) {}
void TWinbase::WMSet_Painture_Control(TMessage&) {}
void TWinbase::WMnum_edit_change(TMessage&) {}
void TWinbase::WMnum_edit_Up_mouse_Button(TMessage&) {}
void TWinbase::WMeffect_a_rotation_spin(TMessage&) {}
void TWinbase::NCpaint(HDC) {}
void TWinbase::Paint(HDC, PAINTSTRUCT&) {}
void TWinbase::WMsetfocus(TMessage&) {}
void TWinbase::WMKeyDown(TMessage&) {}
void TWinbase::WMKeyUP(TMessage&) {}
void TWinbase::WMCHAR(TMessage&) {}
void TWinbase::WMSYSCHAR(TMessage&) {}
void TWinbase::WMHELP(TMessage&) {}
void TWinbase::WMtimer(TMessage&) {}
void TWinbase::WMMENUSELECT(TMessage&) {}
void TWinbase::WMACTIVATE(TMessage& msg) { msg.Result = DefWindowProcA(hwindow, msg.Msg, msg.WParam, msg.LParam); }
void TWinbase::WMACTIVATEAPP(TMessage& msg) {
  msg.Result = DefWindowProcA(hwindow, msg.Msg, msg.WParam, msg.LParam);
}
void TWinbase::WMDEVMODECHANGE(TMessage&) {}
void TWinbase::WMMouseactivate(TMessage&) {}
void TWinbase::WMMEASUREITEM(TMessage&) {}
void TWinbase::WMDRAWITEM(TMessage&) {}
// The background is never erased by the system: every window paints all of
// its client area through its double-buffered paint.
void TWinbase::WMERASEBKGND(TMessage& msg) { msg.Result = 1; }
void TWinbase::WMCTLCOLOREDIT(TMessage& msg) { msg.Result = 1; }
void TWinbase::WMSet_couleur(TMessage&) {}
void TWinbase::WMAttribuer_une_couleur(TMessage&) {}
void TWinbase::WMAttribuer_un_remplissage(TMessage&) {}
void TWinbase::wmctlcolor(TMessage&) {}
void TWinbase::AMCalcParentClientRect(TMessage&) {}

void TWinbase::Hide() { show(SW_HIDE); }

void TWinbase::show(int commande) {
  const bool montrer = commande == SW_SHOW;
  // Compared with the old flag, so this must stay ahead of the assignment below. As visible starts
  // at -1, a first show(SW_SHOW) on a new object invalidates nothing, while a show after a Hide
  // does.
  if (montrer != (visible != 0)) Invalidate();
  ShowWindow(hwindow, commande);
  visible = montrer ? -1 : 0;
}

void TWinbase::Aide_dialog() {}
void TWinbase::WMuser_child_window_close(TMessage&) {}
void TWinbase::WMDropfiles(TMessage&) {}
void TWinbase::wmselection_changer(TMessage&) {}
void TWinbase::wmtell_parent_slider_move(TMessage&) {}
void TWinbase::wminvalide_previsualisation(TMessage&) {}
void TWinbase::wmobjet_fermer(TMessage&) {}
void TWinbase::wmcompo_fermer(TMessage&) {}
void TWinbase::wmbouton_fermer(TMessage&) {}
void TWinbase::wmunsel_color(TMessage&) {}
void TWinbase::wmlist_WM_RBUTTONUP(TMessage&) {}
void TWinbase::wmset_laser(TMessage&) {}
void TWinbase::wmstop_mouvement(TMessage&) {}
void TWinbase::wminvalidate_rect(TMessage&) {}
void TWinbase::wmplan_fermer(TMessage&) {}
void TWinbase::wmdico_fermer(TMessage&) {}
void TWinbase::wmquatre_couleur_fermer(TMessage&) {}
void TWinbase::wmStatus_dimension(TMessage&) {}
void TWinbase::wmAfficher_largeur_hauteur(TMessage&) {}
void TWinbase::wmajuste_scroll(TMessage&) {}
void TWinbase::wmset_painture(TMessage&) {}
void TWinbase::wmset_pinceau(TMessage&) {}
void TWinbase::wmStatus_zoom(TMessage&) {}
void TWinbase::wmStatus_rotation(TMessage&) {}
void TWinbase::wmRozoStatusLine_tools(TMessage&) {}
void TWinbase::wmpaint_regle(TMessage&) {}
void TWinbase::wmdrawclipboard(TMessage&) {}
void TWinbase::wmchangecbchain(TMessage&) {}
void TWinbase::wmnotify(TMessage&) {}
void TWinbase::wmactualise_transparence(TMessage&) {}
void TWinbase::call_help_content() {}
void TWinbase::wmset_pipette_color(TMessage&) {}
void TWinbase::wmupdate_panneau_attributs(TMessage&) {}
void TWinbase::wmuser_set_sel_name(TMessage&) {}
void TWinbase::wmcherche_le_cadre(TMessage&) {}
void TWinbase::WMWINDOWPOSCHANGING(TMessage& msg) { msg.Result = -1; }
void TWinbase::WmShow_Name_Color(TMessage& msg) { msg.Result = -1; }
void TWinbase::WMNCACTIVATE(TMessage& msg, UINT message) {
  msg.Result = DefWindowProcA(hwindow, message, msg.WParam, msg.LParam);
}
void TWinbase::WMStatus_point(TMessage&) {}
void TWinbase::WMDEVICECHANGE(TMessage&) {}

void TWinbase::Movewindow_update(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur) {
  show(SW_SHOW);
  MoveWindow(hwindow, x, y, largeur, hauteur, TRUE);
}

void TWinbase::Invalidate() {
  // The FALSE asks for no background erase, in keeping with WMERASEBKGND. Before the window exists
  // the call does nothing; a null handle given to InvalidateRect would repaint every window on the
  // screen.
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TWinbase::Redraw(std::int32_t) {
  // The order matters: UpdateWindow sends WM_PAINT only when some area is invalid, so Update alone
  // would leave a clean window as it is.
  Invalidate();
  Update();
}

bool TWinbase::Allow_paint() { return false; }
void TWinbase::Sous_Paint(HDC) {}

// ---- 3. painting --------------------------------------------------------------------------

void TWinbase::WMPaint(TMessage&) {
  if (hwindow == nullptr) return;
  // Read again at each paint because Paint and Dessine_le_font_dark_or_white rely on xy_rect. Its
  // left and top are 0, so right and bottom serve directly as the bitmap's width and height.
  Get_Client_Rect(xy_rect);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwindow, &ps);
  PaintDC_My = dc;
  const int largeur = xy_rect.right, hauteur = xy_rect.bottom;
  HDC memoire = CreateCompatibleDC(dc);
  // The bitmap is made compatible with the window's context, not with `memoire`: a new memory
  // context holds a one-pixel monochrome bitmap, and a bitmap matching it would lose the colours.
  // With an empty client area there is no bitmap; Paint is still called, but both copies are
  // skipped.
  HBITMAP bitmap = (largeur > 0 && hauteur > 0) ? CreateCompatibleBitmap(dc, largeur, hauteur) : nullptr;
  HGDIOBJ ancien = bitmap != nullptr ? SelectObject(memoire, bitmap) : nullptr;
  try {
    // The current content first, so that a Paint that draws only part of
    // the area keeps the rest.
    if (bitmap != nullptr) BitBlt(memoire, 0, 0, largeur, hauteur, dc, 0, 0, SRCCOPY);
    Paint(memoire, ps);
    // The context from BeginPaint is clipped to the invalid region, so only that part of the
    // screen changes although the whole bitmap is copied.
    if (bitmap != nullptr) BitBlt(dc, 0, 0, largeur, hauteur, memoire, 0, 0, SRCCOPY);
  } catch (...) {
    // Swallowed like every failure of a paint; the clean-up below still
    // runs so that the window is validated and not painted again forever.
    Signaler_l_echec("Dessin d'une fenêtre");
  }
  if (bitmap != nullptr) {
    // A bitmap cannot be deleted while it is selected in a context, so the former one goes back
    // first.
    SelectObject(memoire, ancien);
    DeleteObject(bitmap);
  }
  DeleteDC(memoire);
  // Must be reached on every path that called BeginPaint; it closes the paint and releases the
  // context.
  EndPaint(hwindow, &ps);
}

void TWinbase::Dessine_le_font_dark_or_white(HDC dc) {
  // The first condition that holds wins: the dark interface hides the neutral console, which hides
  // the two options. Colours are written blue, green, red from the high byte down, so 0x800000 is
  // dark blue, 0xFFFF00 is cyan and 0xFDE6CF is RGB(207, 230, 253). The neutral branch leaves the
  // text colour that the context already has.
  if (interface_sombre) {
    Rozo_diagonale_rect(dc, xy_rect, 0x000000, 0x800000);
    SetTextColor(dc, 0xFFFF00);
  } else if (console_neutre) {
    Rozo_diagonale_rect(dc, xy_rect, 0xFDE6CF, 0xFFFFFF);
  } else if (Options_d_interface.Option_a_Varlen != 0) {
    Rozo_diagonale_rect(dc, xy_rect, 0x99FF99, 0xFFFFFF);
    SetTextColor(dc, 0xFF0000);
  } else if (Options_d_interface.Option_a_Zorid != 0) {
    Rozo_diagonale_rect(dc, xy_rect, 0xFDE6CF, 0xFFFFFF);
    SetTextColor(dc, 0xFF0000);
  } else {
    Rozo_diagonale_rect(dc, xy_rect, 0xC0A0C0, 0xBBBBBB);
    SetTextColor(dc, 0xFF0000);
  }
  // Common to all branches: text drawn next lets the gradient show between its letters instead of
  // filling a box behind them.
  SetBkMode(dc, TRANSPARENT);
}

void TWinbase::Special_paint(HDC dc) {
  if (hwindow != nullptr) GetClientRect(hwindow, &xy_rect);
  // Replaces the bottom just read by the virtual height, so a class that overrides Get_Hauteur
  // paints over the height it declares.
  xy_rect.bottom = Get_Hauteur();
  SetTextColor(dc, interface_sombre ? 0xFFFF00 : 0xFF0000);
  HGDIOBJ ancienne = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
  SetBkMode(dc, TRANSPARENT);
  Sous_Paint(dc);
  // The font is put back because the context belongs to the caller. The text colour and the
  // transparent mode set above remain in force on return.
  SelectObject(dc, ancienne);
}

// ---- 4. non-virtual services ------------------------------------------------------------------

void TWinbase::Movewindow(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur,
                          LongBool repaint, LongBool redraw) {
  // `repaint` lets the system repaint after the move, while `redraw` adds an immediate Redraw
  // through the virtual method, so an override of Redraw runs too.
  MoveWindow(hwindow, x, y, largeur, hauteur, repaint != 0 ? TRUE : FALSE);
  if (redraw != 0) Redraw(-1);
}

void TWinbase::Update() {
  if (hwindow != nullptr) UpdateWindow(hwindow);
}

LRESULT TWinbase::Send_Commande(WPARAM wparam, LPARAM lparam) {
  // Sending returns only once the window has handled the command, whereas Post_Commande queues it
  // and returns at once. Use the posted form when the command may destroy this object and the
  // caller still needs it.
  return SendMessageA(hwindow, WM_COMMAND, wparam, lparam);
}
void TWinbase::Post_Commande(WPARAM wparam, LPARAM lparam) { PostMessageA(hwindow, WM_COMMAND, wparam, lparam); }
LRESULT TWinbase::Send_Message(UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageA(hwindow, message, wparam, lparam);
}
void TWinbase::Post_Message(UINT message, WPARAM wparam, LPARAM lparam) {
  PostMessageA(hwindow, message, wparam, lparam);
}

void TWinbase::Get_Window_Rect(TRect& rect) { GetWindowRect(hwindow, &rect); }

void TWinbase::Get_Client_Rect(TRect& rect) {
  try {
    GetClientRect(hwindow, &rect);
  } catch (...) {
    Signaler_l_echec("Lecture de la taille d'une fenêtre");
  }
}

std::int32_t TWinbase::Set_Timer(UINT identifiant, UINT periode_ms) {
  // With no callback, the ticks arrive as WM_TIMER messages. Reusing an identifier on the same
  // window replaces the running timer instead of adding a second one.
  return static_cast<std::int32_t>(SetTimer(hwindow, identifiant, periode_ms, nullptr));
}
void TWinbase::Kill_timer(UINT identifiant) { KillTimer(hwindow, identifiant); }
void TWinbase::Set_capture() { SetCapture(hwindow); }

std::int32_t TWinbase::Get_Largeur() {
  RECT r{};  // no window: 0
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  return r.right;
}

std::int32_t TWinbase::Get_Largeur_absolu() {
  RECT r{};  // no window: 0
  if (hwindow != nullptr) GetWindowRect(hwindow, &r);
  // Counts the borders, unlike Get_Largeur: a window from x = 100 to x = 500 gives 400 here, and
  // its client width is smaller if it has a frame.
  return r.right - r.left;
}

std::int32_t TWinbase::Get_gauche_absolu() {
  RECT r{};  // no window: 0
  if (hwindow != nullptr) GetWindowRect(hwindow, &r);
  // Can be negative on a monitor placed left of the main one, and 0 is also a real position, so
  // the result does not tell whether a window exists.
  return r.left;
}

std::int32_t TWinbase::Get_sommet_absolu() {
  RECT r{};  // no window: 0
  if (hwindow != nullptr) GetWindowRect(hwindow, &r);
  return r.top;
}

void TWinbase::Set_visible(LongBool on) {
  if (on != 0)
    show(SW_SHOW);
  else
    Hide();
}

void TWinbase::enablewindow(HWND handle, LongBool enable) {
  // `handle` is usually not this object's own window, so the Invalidate that follows repaints the
  // object and not necessarily the window just enabled or disabled.
  EnableWindow(handle, enable != 0 ? TRUE : FALSE);
  Invalidate();
}

void TWinbase::Invalidate_tous_les_controles() {
  if (childlist == nullptr) return;
  // Each child is repainted at once, one after the other, since Redraw ends with Update.
  for (int i = 0; i < childlist->Count(); ++i) {
    auto* enfant = dynamic_cast<TWinbase*>(childlist->Items(i));
    if (enfant != nullptr) enfant->Redraw(-1);
  }
}

void TWinbase::Affecter_ses_setups() {
  if (childlist == nullptr) return;
  // Count is read again at each turn, so a child appended by another child's Setupwindow is set up
  // in the same pass.
  for (int i = 0; i < childlist->Count(); ++i) {
    auto* enfant = dynamic_cast<TWinbase*>(childlist->Items(i));
    if (enfant != nullptr) enfant->Setupwindow();
  }
}

// ---- 5. error reporting ------------------------------------------------------------------------

void TWinbase::Erreur(const std::string& text) {
  // The window object's own visibility flag decides, not the platform's.
  HWND fenetre = nullptr;
  TWinbase* status = Unit_status::Objet();
  TWinbase* cadre = Fenetre_cadre();
  // A status line or drawing window that exists but is hidden is passed over. The main frame is
  // the last candidate and is taken without looking at its flag; with none of the three, the
  // handle stays null.
  if (status != nullptr && status->visible != 0)
    fenetre = status->hwindow;
  else if (TWinbase* dessin = Disque_window_winbase(); dessin != nullptr && dessin->visible != 0)
    fenetre = dessin->hwindow;
  else if (cadre != nullptr)
    fenetre = cadre->hwindow;
  wutil_error(fenetre, text, 0x00FF00);
}

// ---- 6. Twindow ---------------------------------------------------------------------------------

Twindow::Twindow(TWinbase* owner) : TWinbase(owner) {}

Twindow::Twindow(TWinbase* owner, const char* title, std::int32_t x, std::int32_t y, std::int32_t largeur,
                 std::int32_t hauteur, bool style_etendu, bool update, HWND topmost, LongBool show_it)
    : TWinbase(owner) {
  // While this constructor runs, virtual calls made by create stop at Twindow: the class is
  // "WinDerodez" and the style WS_OVERLAPPEDWINDOW, whatever a derived class overrides.
  create(title, x, y, largeur, hauteur, style_etendu, update, topmost, show_it);
}

void Twindow::create(const char* title, std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur,
                     bool style_etendu, bool update, HWND topmost, LongBool show_it) {
  // The framework answers the shell's question "which window does this
  // object own" once it makes windows.
  if (!wmain_services.hwindow_de) {
    // Installed by the first window created and kept afterwards. A null object, or one that is not
    // a window object, fails the cast and gives a null handle.
    wmain_services.hwindow_de = [](TObject* objet) -> HWND {
      auto* w = dynamic_cast<TWinbase*>(objet);
      return w != nullptr ? w->hwindow : nullptr;
    };
  }

  // Kept in a local because GetClassName returns a temporary string: wc.lpszClassName and the
  // creation calls below point into it and need it alive until they are done.
  const std::string classe = GetClassName();
  WNDCLASSA wc;
  // The flags add up as 1 + 2 + 8 + 32 + 64 + 128 = 235. CS_DBLCLKS is what makes Windows send
  // double-click messages, without which WMLBUTTONDBLCLK would not be reached; the two redraw
  // flags invalidate the whole client area when the size changes.
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC | CS_CLASSDC | CS_PARENTDC;  // 235
  wc.lpfnWndProc = WndProc_Verad;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = nullptr;
  wc.hIcon = icone_du_programme();
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = classe.c_str();
  RegisterClassA(&wc);  // a class registered before stays as it was

  HWND parent_handle = parent != nullptr ? parent->hwindow : nullptr;
  const char* titre = title != nullptr ? title : "";
  // `this` travels as the creation parameter, which WM_CREATE carries. That message is sent during
  // the call, before hwindow receives the result here, so code run at that moment cannot count on
  // this assignment.
  if (style_etendu)
    hwindow = CreateWindowExA(Getexstyle(), classe.c_str(), titre, Getstyle(), x, y, largeur, hauteur, parent_handle,
                              nullptr, nullptr, this);
  else
    hwindow = CreateWindowA(classe.c_str(), titre, Getstyle(), x, y, largeur, hauteur, parent_handle, nullptr,
                            nullptr, this);

  // Done before the set-up message is sent, so that FindWindow can match the new handle to this
  // object through the list. The destructor takes it out again.
  if (Window_list != nullptr) Window_list->Add(this);
  // The zeros for position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE; only the
  // stacking order changes, and the focus stays where it was.
  if (topmost != nullptr)
    SetWindowPos(topmost, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
  if (hwindow == nullptr) return;  // nothing to set up, show or update
  // The handle is copied because the set-up may free this object: from the SendMessageA on, only
  // this local and the parameters are used, never a member.
  HWND h = hwindow;
  // Sent rather than posted, so the children have their handles and set-ups before the window is
  // first shown.
  SendMessageA(h, WMP_SETUPWINDOW, reinterpret_cast<WPARAM>(h), 0);
  // The set-up may have closed the window (and freed this object).
  if (!IsWindow(h)) return;
  if (show_it != 0) ShowWindow(h, SW_SHOW);
  // Paints now rather than when the message queue next runs dry.
  if (update) UpdateWindow(h);
}

std::string Twindow::GetClassName() { return "WinDerodez"; }
DWORD Twindow::Getstyle() { return WS_OVERLAPPEDWINDOW; }
// Replaces the base handling of check boxes and radio buttons, so a plain window ignores commands
// until a derived class overrides this.
void Twindow::WMCOMMAND(TMessage&) {}
// The default procedure carries out the system menu's commands, such as moving, minimising and
// closing; the base version does nothing with them.
void Twindow::WMSYSCOMMAND(TMessage& msg) { DefWindowProcA(hwindow, msg.Msg, msg.WParam, msg.LParam); }
void Twindow::WMStatus_point(TMessage&) {}

void Twindow::wmget_origine(TMessage&) {}
void Twindow::wmget_adr_dec_origine(TMessage&) {}
void Twindow::user_remplir_la_tree_list(TMessage&) {}
void Twindow::wmoutil_clic(TMessage&) {}
void Twindow::wmget_zoom(TMessage&) {}
void Twindow::wmset_aliasing(TMessage&) {}
void Twindow::wmset_alpha_value(TMessage&) {}
void Twindow::wmeffacer_clip_art(TMessage&) {}
void Twindow::wmterminaison_style(TMessage&) {}
void Twindow::wmcompte_nb_guide_total(TMessage&) {}
void Twindow::wmcreate_guide(TMessage&) {}
void Twindow::wmmove_un_guide(TMessage&) {}
void Twindow::wmcreate_angle_guide(TMessage&) {}
void Twindow::wmsur_quel_guide(TMessage&) {}
void Twindow::wmdestroy_guide(TMessage&) {}
void Twindow::wmis_guide_visible(TMessage&) {}
void Twindow::wmactualise_annuler(TMessage&) {}
void Twindow::wmstroke_real_time(TMessage&) {}
void Twindow::wmset_text_order_font(TMessage&) {}
void Twindow::wmdxf_edit(TMessage&) {}
void Twindow::wmShow_logo(TMessage&) {}
void Twindow::wmlogo_fermer(TMessage&) {}
void Twindow::wmis_change_coordonne_logometre(TMessage&) {}
void Twindow::wmoutil_grid(TMessage&) {}
void Twindow::wmoutil_grid_hori(TMessage&) {}
void Twindow::wmoutil_grid_verti(TMessage&) {}
void Twindow::wmapply_gradian(TMessage&) {}
void Twindow::wmapply_gradian_end(TMessage&) {}
void Twindow::wmapply_gradian_angle_move(TMessage&) {}
void Twindow::wmattribution_typographique(TMessage&) {}
void Twindow::wmdelete_font_attribut_index(TMessage&) {}
void Twindow::wmset_font_size(TMessage&) {}
void Twindow::wmapply_filter(TMessage&) {}
void Twindow::wmset_font_precise_size(TMessage&) {}
void Twindow::wmset_font_color(TMessage&) {}
void Twindow::wmset_font_Name(TMessage&) {}
void Twindow::wmset_font_attribut(TMessage&) {}
void Twindow::wm_HIDEBUTTON(TMessage&) {}
void Twindow::wm_CHANGEBITMAP(TMessage&) {}
void Twindow::wm_PRESSBUTTON(TMessage&) {}
void Twindow::wm_CHECKBUTTON(TMessage&) {}
void Twindow::wmnchittest(UINT message, TMessage& msg) {
  msg.Result = DefWindowProcA(hwindow, message, msg.WParam, msg.LParam);
}

// ---- 7. TRect_Window -------------------------------------------------------------------------------

TRect_Window::TRect_Window(TWinbase* owner) : Twindow(owner) {}

void TRect_Window::Setupwindow() {
  // The base runs first, so the children are set up before the capture flag is reset.
  Twindow::Setupwindow();
  la_souris_est_capture = 0;
}

LongBool TRect_Window::is_the_mouse_is_situated_on_this_window() {
  // GetCursorPos gives screen coordinates, and ScreenToClient converts them in place. Both must
  // come before the comparison, since xy_rect is in client coordinates. The point stays in aplot
  // for later use.
  GetCursorPos(&aplot);
  ScreenToClient(hwindow, &aplot);
  GetClientRect(hwindow, &xy_rect);
  // Left and top are inside, right and bottom outside: in a client area 100 pixels wide, x = 99
  // counts and x = 100 does not.
  const bool dedans = aplot.x >= xy_rect.left && aplot.x < xy_rect.right && aplot.y >= xy_rect.top &&
                      aplot.y < xy_rect.bottom;
  return dedans ? -1 : 0;
}

LongBool TRect_Window::is_the_mouse_is_situated_on_this_rectangle(const TRect& rect) {
  // Works from the window handle and the rectangle alone, without refreshing aplot; code that
  // needs the position calls the window test above.
  return is_la_souris_est_situer_sur_ce_bouton(hwindow, rect) ? -1 : 0;
}

LongBool TRect_Window::rozo_text_rect(const TRect& rect, const char* text) {
  const char* texte = text != nullptr ? text : "";
  // Tested once and kept, so the drawing and the answer agree even if the mouse moves meanwhile.
  const LongBool dessus = is_the_mouse_is_situated_on_this_rectangle(rect);
  // A derived class must have set this context before the call; its initial value is null.
  HDC dc = memory_display_contact;
  if (dessus != 0) {
    Soft_rectangle(dc, rect.left, rect.top, rect.right, rect.bottom, 0x99FF99);
    // The former text colour is saved and put back, so the yellow does not leak into whatever is
    // drawn next in the shared context. In the other branch, the leading :: picks the free drawing
    // function, because the plain name would find this method.
    const COLORREF ancienne = SetTextColor(dc, 0x00FFFF);
    text_center_in_rect(dc, rect, texte);
    SetTextColor(dc, ancienne);
  } else {
    ::rozo_text_rect(dc, rect, std::string(texte));
  }
  return dessus;
}
