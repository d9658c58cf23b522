#pragma once
// wbase: the window objects of the program and the routing of Windows
// messages to their virtual operations.
//
// Every window, dialog and control of the program is an object derived from
// `TWinbase`, bound to one window handle (`hwindow`). `Twindow` registers a
// window class whose procedure is `WndProc_Verad` and creates the window;
// that procedure finds the object owning the handle (`FindWindow`) and calls
// the operation of the message. Dialogs (`TAnc_Dialog`, `TDialog`, `TDialup`)
// are in framework/wdialog.h, controls (`Tcontrol` and its kinds) in
// framework/wcontrol.h.
//
// Index
//   1. private messages (WM_USER + n)
//   2. transfer directions
//   3. TWinbase: fields, construction, virtual operations, services
//   4. Twindow
//   5. TRect_Window
//   6. global state: Window_cache, the list, the search, the window procedure
//   7. nil-safe forms of the message services
//
// Construction. In this language a base constructor cannot reach the
// operations a derived class overrides, yet a window's creation calls them
// (`GetClassName`, `Getstyle`, `Getexstyle`, then `Setupwindow` through
// WM_USER+1000). So creating the window is a separate step: a class's
// constructor sets its fields, and the constructor of the MOST DERIVED class
// calls `create(...)` (or a base's creating helper such as
// TMoving_Paint_Capture::Create) as its last statement. The all-in-one
// Twindow constructor is for plain Twindow objects only.
//
// Lifetime. A window object is freed by the window procedure when its window
// receives WM_DESTROY (after `wmdestroy`); close a window by destroying it
// (`Closewindow`, DestroyWindow), never by deleting the object first. An
// object freed without its window (a dialog object its caller frees) leaves
// the window unserved: messages then go to the default procedure.
//
// Names. TWinbase, Twindow and TRect_Window sit in an inline namespace:
// the code names them as they are, while their link names stay apart from
// the colour picker's own window layer (divadudidiv/), built into the same
// libraries under the same class names. Forward-declare them with
// framework/wbase_fwd.h, never with a bare `class TWinbase;`.
//
// Threads: the user-interface thread only.

#include <cstdint>  // int32_t, uint16_t
#include <string>   // Erreur, class names
#include <typeinfo>  // type_info: the class Contient_des_sliders looks for

#include "platform/base/types.h"   // HWND, HDC, TRect, TMessage, LongBool
#include "platform/vcl/classes.h"  // TCollectionItem
#include "platform/vcl/contnrs.h"  // TObjectList: childlist
#include "framework/messages_prives.h"  // the private messages
#include "framework/wbase_fwd.h"  // the namespace of the window classes
#include "platform/win/win.h"      // PAINTSTRUCT

class Tradiobutton;  // framework/wcontrol.h

// ---- 1. private messages -------------------------------------------------------------
// In framework/messages_prives.h, included here for every window class.

// ---- 2. transfer directions ----------------------------------------------------------
// How a dialog's transfer buffer and its controls exchange values.
enum TDirection_transfert : std::int32_t {
  TDirT_GetData = 0,  // controls to buffer
  TDirT_SetData = 1,  // buffer to controls
  TDirT_Size = 2,     // slot sizes only, nothing moved
};

// ---- 3. TWinbase ---------------------------------------------------------------------

// The root of every window object. A collection item by descent, never in a
// collection.
class TWinbase : public TCollectionItem {
 public:
  // parent := owner (not owned), hwindow := 0, visible := true, a new
  // owning childlist. The object is NOT added to Window_list here.
  explicit TWinbase(TWinbase* owner);
  // Wait cursor while it runs; clears Window_cache; frees childlist (and so
  // the child objects); removes the object from Window_list without freeing
  // it. Never throws.
  ~TWinbase() override;
  TWinbase(const TWinbase&) = delete;
  TWinbase& operator=(const TWinbase&) = delete;

  // ---- fields, in the design's order ----
  HWND hwindow = nullptr;       // the window this object owns; 0 until created or assigned
  LongBool visible = -1;        // the visibility last asked through show (true = -1)
  TRect xy_rect;                // the client rectangle as last read by the painting operations
  TWinbase* parent = nullptr;   // the owner given at construction; not owned
  TObjectList* childlist;       // the child objects (controls); owned
  HDC PaintDC_My = nullptr;     // the device context of the paint in progress (WMPaint)

  // ---- virtual operations, in slot order ----
  // W = routed by WndProc_Verad; the base behaviour is "nothing" unless said.
  virtual std::int32_t Get_Hauteur();                    // client height (bottom of the client rect)
  virtual std::string GetClassName();                    // "WinBaseDerodez"
  virtual DWORD Getstyle();                              // 0
  virtual DWORD Getexstyle();                            // 0
  virtual HWND GetItemHandle(std::int32_t identifiant);  // 0 (dialogs: GetDlgItem)
  virtual void TransferData(TDirection_transfert direction);  // nothing (dialogs transfer)
  // W: WM_USER+1000. Class icon "ZORID_ROZO", then Affecter_ses_handles,
  // then Affecter_ses_setups.
  virtual void Setupwindow();
  virtual void Sous_classement();
  virtual void Affecter_son_handle(HWND handle);  // nothing (a control stores it)
  // DestroyWindow when Canclose agrees; exceptions swallowed. The object is
  // freed by the window procedure meanwhile: do not touch it afterwards.
  virtual void Closewindow();
  virtual bool Canclose();  // true
  // Slot of this object in a transfer buffer at `buffer`: the bytes used
  // (0 here). `buffer` may be null with TDirT_Size.
  virtual std::uint16_t Transfer(void* buffer, TDirection_transfert direction);
  virtual void wmcreate(TMessage& msg);     // W: WM_CREATE
  virtual void wmdestroy(TMessage& msg);    // W: WM_DESTROY; wmdestroy of every child, last to first
  virtual void wmsize(TMessage& msg);       // W: WM_SIZE
  virtual void wmsizing(TMessage& msg);     // W: WM_SIZING
  virtual void wmmove(TMessage& msg);       // W: WM_MOVE
  virtual void wmclose(TMessage& msg);      // W: WM_CLOSE; the window stays open
  virtual void DefWndProc(TMessage& msg);   // DefWindowProcA; its answer is NOT stored in Result
  virtual void WMPaint(TMessage& msg);      // W: WM_PAINT; double-buffered, calls Paint
  virtual void WMNCpaint(UINT message, TMessage& msg);  // W: WM_NCPAINT; Result := default answer
  // W: WM_COMMAND. In a dialog with children: toggles the check box or
  // presses the radio button whose identifier is the whole WParam.
  virtual void WMCOMMAND(TMessage& msg);
  virtual void WMSYSCOMMAND(TMessage& msg);      // W: WM_SYSCOMMAND
  virtual void WMGETTEXT(TMessage& msg);         // W: WM_GETTEXT
  virtual void WMSetcursor(TMessage& msg);       // W: WM_SETCURSOR; Result := default answer
  virtual void WMMousemove(TMessage& msg);       // W: WM_MOUSEMOVE
  virtual void WMNCMOUSEMOVE(TMessage& msg);     // W: WM_NCMOUSEMOVE
  virtual void WMMOUSEWHEEL(TMessage& msg);      // W: WM_MOUSEWHEEL
  virtual void WMGESTURE(TMessage& msg);         // W: WM_GESTURE
  virtual void WMXBUTTONDOWN(TMessage& msg);     // W: WM_XBUTTONDOWN
  virtual void WMLBUTTONDOWN(TMessage& msg);     // W: WM_LBUTTONDOWN
  virtual void WMMBUTTONDOWN(TMessage& msg);     // W: WM_MBUTTONDOWN
  virtual void WMMbuttonUp(TMessage& msg);       // W: WM_MBUTTONUP
  virtual void WMLBUTTONUP(TMessage& msg);       // W: WM_LBUTTONUP
  virtual void WMRBUTTONUP(TMessage& msg);       // W: WM_RBUTTONUP
  virtual void WMLBUTTONDBLCLK(TMessage& msg);   // W: WM_LBUTTONDBLCLK
  virtual void WMRBUTTONDBLCLK(TMessage& msg);   // W: WM_RBUTTONDBLCLK
  virtual void WMRButtonDown(TMessage& msg);     // W: WM_RBUTTONDOWN
  virtual void WMHSCROLL(TMessage& msg);         // W: WM_HSCROLL
  virtual void WMVSCROLL(TMessage& msg);         // W: WM_VSCROLL
  virtual void WMKILLFOCUS(TMessage& msg);       // W: WM_KILLFOCUS
  virtual void WMSet_Painture_Control(TMessage& msg);       // W: WM_USER+42
  virtual void WMnum_edit_change(TMessage& msg);            // D: WM_USER+63
  virtual void WMnum_edit_Up_mouse_Button(TMessage& msg);   // D: WM_USER+1033
  virtual void WMeffect_a_rotation_spin(TMessage& msg);     // W: WM_USER+1034
  virtual void NCpaint(HDC dc);
  // Called by WMPaint with the memory device context, whose bitmap holds
  // the window's current content; xy_rect holds the client rectangle.
  virtual void Paint(HDC dc, PAINTSTRUCT& ps);
  virtual void WMsetfocus(TMessage& msg);        // W: WM_SETFOCUS
  virtual void WMKeyDown(TMessage& msg);         // W: WM_KEYDOWN
  virtual void WMKeyUP(TMessage& msg);           // W: WM_KEYUP
  virtual void WMCHAR(TMessage& msg);            // W: WM_CHAR
  virtual void WMSYSCHAR(TMessage& msg);         // W: WM_SYSCHAR
  virtual void WMHELP(TMessage& msg);            // W: WM_HELP
  virtual void WMtimer(TMessage& msg);           // W: WM_TIMER
  virtual void WMMENUSELECT(TMessage& msg);      // W: WM_MENUSELECT
  virtual void WMACTIVATE(TMessage& msg);        // W: WM_ACTIVATE; Result := default answer
  virtual void WMACTIVATEAPP(TMessage& msg);     // not routed; Result := default answer
  virtual void WMDEVMODECHANGE(TMessage& msg);   // W: WM_DEVMODECHANGE
  virtual void WMMouseactivate(TMessage& msg);   // W: WM_MOUSEACTIVATE
  virtual void WMMEASUREITEM(TMessage& msg);     // W: WM_MEASUREITEM
  virtual void WMDRAWITEM(TMessage& msg);        // W: WM_DRAWITEM
  virtual void WMERASEBKGND(TMessage& msg);      // W: WM_ERASEBKGND; Result := 1, nothing erased
  virtual void WMCTLCOLOREDIT(TMessage& msg);    // W: WM_CTLCOLOREDIT; Result := 1
  virtual void WMSet_couleur(TMessage& msg);               // W: WM_USER+0
  virtual void WMAttribuer_une_couleur(TMessage& msg);     // W: WM_USER+1029
  virtual void WMAttribuer_un_remplissage(TMessage& msg);  // W: WM_USER+1030
  virtual void wmctlcolor(TMessage& msg);                  // W: WM_CTLCOLOR (25)
  virtual void AMCalcParentClientRect(TMessage& msg);      // W: WM_USER+1120
  virtual void Hide();                 // show(SW_HIDE)
  // Invalidate first when the state changes; ShowWindow; visible :=
  // (command == SW_SHOW): any other command counts as hiding.
  virtual void show(int commande);
  virtual void Aide_dialog();
  virtual void WMuser_child_window_close(TMessage& msg);   // W: WM_USER+164
  virtual void WMDropfiles(TMessage& msg);                 // W: WM_DROPFILES
  virtual void wmselection_changer(TMessage& msg);         // W: WM_USER+58 (exceptions swallowed)
  virtual void wmtell_parent_slider_move(TMessage& msg);   // W: WM_USER+1002
  virtual void wminvalide_previsualisation(TMessage& msg); // W: WM_USER+1001
  virtual void wmobjet_fermer(TMessage& msg);              // W: WM_USER+155
  virtual void wmcompo_fermer(TMessage& msg);              // W: WM_USER+1018
  virtual void wmbouton_fermer(TMessage& msg);             // W: WM_USER+1019
  virtual void wmunsel_color(TMessage& msg);               // W: WM_USER+34
  virtual void wmlist_WM_RBUTTONUP(TMessage& msg);         // D: WM_USER+59
  virtual void wmset_laser(TMessage& msg);                 // W: WM_USER+146
  virtual void wmstop_mouvement(TMessage& msg);            // W: WM_USER+172
  virtual void wminvalidate_rect(TMessage& msg);           // W: WM_USER+11
  virtual void wmplan_fermer(TMessage& msg);               // W: WM_USER+23
  virtual void wmdico_fermer(TMessage& msg);               // W: WM_USER+186
  virtual void wmquatre_couleur_fermer(TMessage& msg);     // W: WM_USER+187
  virtual void wmStatus_dimension(TMessage& msg);          // W: WM_USER+33
  virtual void wmAfficher_largeur_hauteur(TMessage& msg);  // W: WM_USER+68
  virtual void wmajuste_scroll(TMessage& msg);             // W: WM_USER+21
  virtual void wmset_painture(TMessage& msg);              // W: WM_USER+40
  virtual void wmset_pinceau(TMessage& msg);               // W: WM_USER+41
  virtual void wmStatus_zoom(TMessage& msg);               // W: WM_USER+30
  virtual void wmStatus_rotation(TMessage& msg);           // W: WM_USER+32
  virtual void wmRozoStatusLine_tools(TMessage& msg);      // W: WM_USER+29
  virtual void wmpaint_regle(TMessage& msg);               // W: WM_USER+188
  virtual void wmdrawclipboard(TMessage& msg);             // W: WM_DRAWCLIPBOARD
  virtual void wmchangecbchain(TMessage& msg);             // W: WM_CHANGECBCHAIN (viewer chain repairs)
  virtual void wmnotify(TMessage& msg);                    // not routed
  virtual void wmactualise_transparence(TMessage& msg);    // W: WM_USER+1009
  // D: WM_HELP. Opens the help bubble (TW_Help_box) of the first child
  // control with that identifier when its help index is not 0.
  virtual void call_help_for_this_id(std::int32_t identifiant);
  virtual void call_help_content();                        // D: WM_COMMAND 999
  virtual void wmset_pipette_color(TMessage& msg);         // W: WM_USER+1014
  virtual void wmupdate_panneau_attributs(TMessage& msg);  // W: WM_USER+1015
  virtual void wmuser_set_sel_name(TMessage& msg);         // W: WM_USER+1016
  virtual void wmcherche_le_cadre(TMessage& msg);          // W: WM_USER+12
  virtual void WMWINDOWPOSCHANGING(TMessage& msg);         // W: WM_WINDOWPOSCHANGING; Result := -1
  virtual void WmShow_Name_Color(TMessage& msg);           // W: WM_USER+185; Result := -1
  virtual void WMNCACTIVATE(TMessage& msg, UINT message);  // not routed; Result := default answer
  virtual void WMStatus_point(TMessage& msg);              // W: WM_USER+31
  virtual void WMDEVICECHANGE(TMessage& msg);              // W: WM_DEVICECHANGE
  // show(SW_SHOW), then MoveWindow with repainting.
  virtual void Movewindow_update(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur);
  // InvalidateRect(whole client, no erase) when the window exists.
  virtual void Invalidate();
  // Invalidate, then Update; the code is for dialogs (-1: repaint only).
  virtual void Redraw(std::int32_t code);
  virtual bool Allow_paint();  // false; owner-painted controls answer true
  // The dialog background gradient into xy_rect and the text colour.
  virtual void Dessine_le_font_dark_or_white(HDC dc);
  virtual void Sous_Paint(HDC dc);
  // Prepares an owner-painted control's device context, then Sous_Paint.
  virtual void Special_paint(HDC dc);

  // ---- non-virtual services ----
  // Services that the design allows on a nil object have nil-safe free
  // forms in section 7 (a member call needs an object here).
  void Movewindow(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur, LongBool repaint,
                  LongBool redraw);
  LongBool Is_Visible() const { return visible; }
  void Update();  // UpdateWindow when the window exists
  LRESULT Send_Commande(WPARAM wparam, LPARAM lparam);
  void Post_Commande(WPARAM wparam, LPARAM lparam);
  LRESULT Send_Message(UINT message, WPARAM wparam, LPARAM lparam);
  void Post_Message(UINT message, WPARAM wparam, LPARAM lparam);
  void Get_Window_Rect(TRect& rect);  // screen coordinates
  void Get_Client_Rect(TRect& rect);  // exceptions swallowed
  // SetTimer on the window, no callback; the timer identifier or 0.
  std::int32_t Set_Timer(UINT identifiant, UINT periode_ms);
  void Kill_timer(UINT identifiant);
  void Set_capture();
  std::int32_t Get_Largeur();         // client width
  std::int32_t Get_Largeur_absolu();  // width of the window rectangle
  std::int32_t Get_gauche_absolu();   // left of the window rectangle, screen
  std::int32_t Get_sommet_absolu();   // top of the window rectangle, screen
  void Set_visible(LongBool on);      // show(SW_SHOW) or Hide
  // EnableWindow on that handle, then Invalidate of this object.
  void enablewindow(HWND handle, LongBool enable);
  // True (-1) when a child's class is exactly the gradient editor (T_define_gradian).
  LongBool Contient_des_sliders();
  void Invalidate_tous_les_controles();  // Redraw(-1) of every child, first to last
  // Checks the button, then unchecks the run of radio buttons just before
  // it and the run just after it in childlist.
  void Set_bouton_radio(Tradiobutton* bouton);
  // Shows the text of an unexpected failure: on the status line, the
  // drawing window or the main frame, else on handle 0 (green on black).
  // Class-wide: call it through the class, also when no window exists.
  static void Erreur(const std::string& text);
  // Each child's handle: its own when set, else GetItemHandle(its
  // identifier); given to Affecter_son_handle. Nil children are skipped.
  void Affecter_ses_handles();
  void Affecter_ses_setups();  // Setupwindow of each child, first to last

  // ---- saved positions (settings section "Position") ----
  std::string Get_position_x();  // GetClassName() + "_x"
  std::string Get_position_y();  // GetClassName() + "_y"
  // Moves the window to its saved place, kept on the screen (or centred on
  // the monitor under the cursor when several monitors exist).
  void Deplacer_Positionner();
};

// ---- 4. Twindow ----------------------------------------------------------------------
// A top-level or child window of a class registered by the framework.
class Twindow : public TWinbase {
 public:
  // The object without a window: the most derived class's constructor
  // calls create() last.
  explicit Twindow(TWinbase* owner);
  // Object and window at once: for plain Twindow objects only (see the
  // note on construction at the top of this file).
  Twindow(TWinbase* owner, const char* title, std::int32_t x, std::int32_t y, std::int32_t largeur,
          std::int32_t hauteur, bool style_etendu, bool update, HWND topmost, LongBool show_it);

  // Twindow.create: registers the class GetClassName() (style 235,
  // WndProc_Verad, icon "ZORID_ROZO", arrow cursor, white background; an
  // existing class is kept), creates the window (x, y in the owner's client
  // coordinates, screen coordinates without owner; CreateWindowExA with
  // Getexstyle when style_etendu), adds the object to Window_list, makes
  // `topmost` (when not 0) a topmost window, sends WM_USER+1000 (set-up),
  // then shows and updates as asked.
  void create(const char* title, std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur,
              bool style_etendu, bool update, HWND topmost, LongBool show_it);

  std::string GetClassName() override;  // "WinDerodez"
  DWORD Getstyle() override;            // WS_OVERLAPPEDWINDOW
  void WMCOMMAND(TMessage& msg) override;      // nothing
  void WMSYSCOMMAND(TMessage& msg) override;   // default procedure; answer not stored
  void WMStatus_point(TMessage& msg) override; // nothing

  // ---- new virtual operations, in slot order; all nothing here ----
  virtual void wmget_origine(TMessage& msg);                   // WM_USER+9
  virtual void wmget_adr_dec_origine(TMessage& msg);           // WM_USER+46
  virtual void user_remplir_la_tree_list(TMessage& msg);       // WM_USER+1003
  virtual void wmoutil_clic(TMessage& msg);                    // WM_USER+1
  virtual void wmget_zoom(TMessage& msg);                      // WM_USER+10
  virtual void wmset_aliasing(TMessage& msg);                  // WM_USER+151
  virtual void wmset_alpha_value(TMessage& msg);               // WM_USER+1004
  virtual void wmeffacer_clip_art(TMessage& msg);              // WM_USER+1005
  virtual void wmterminaison_style(TMessage& msg);             // WM_USER+1006
  virtual void wmcompte_nb_guide_total(TMessage& msg);         // WM_USER+160
  virtual void wmcreate_guide(TMessage& msg);                  // WM_USER+36
  virtual void wmmove_un_guide(TMessage& msg);                 // WM_USER+1020
  virtual void wmcreate_angle_guide(TMessage& msg);            // WM_USER+179
  virtual void wmsur_quel_guide(TMessage& msg);                // WM_USER+178
  virtual void wmdestroy_guide(TMessage& msg);                 // WM_USER+38
  virtual void wmis_guide_visible(TMessage& msg);              // WM_USER+161
  virtual void wmactualise_annuler(TMessage& msg);             // WM_USER+1010
  virtual void wmstroke_real_time(TMessage& msg);              // WM_USER+1007
  virtual void wmset_text_order_font(TMessage& msg);           // WM_USER+1008
  virtual void wmdxf_edit(TMessage& msg);                      // WM_USER+170
  virtual void wmShow_logo(TMessage& msg);                     // WM_USER+153
  virtual void wmlogo_fermer(TMessage& msg);                   // WM_USER+154
  virtual void wmis_change_coordonne_logometre(TMessage& msg); // WM_USER+168
  virtual void wmoutil_grid(TMessage& msg);                    // WM_USER+47
  virtual void wmoutil_grid_hori(TMessage& msg);               // WM_USER+1027
  virtual void wmoutil_grid_verti(TMessage& msg);              // WM_USER+1028
  virtual void wmapply_gradian(TMessage& msg);                 // WM_USER+1011
  virtual void wmapply_gradian_end(TMessage& msg);             // WM_USER+1012
  virtual void wmapply_gradian_angle_move(TMessage& msg);      // WM_USER+1013
  virtual void wmattribution_typographique(TMessage& msg);     // WM_USER+1021
  virtual void wmdelete_font_attribut_index(TMessage& msg);    // WM_USER+1022
  virtual void wmset_font_size(TMessage& msg);                 // WM_USER+1023
  virtual void wmapply_filter(TMessage& msg);                  // WM_USER+1032
  virtual void wmset_font_precise_size(TMessage& msg);         // WM_USER+1031
  virtual void wmset_font_color(TMessage& msg);                // WM_USER+1024
  virtual void wmset_font_Name(TMessage& msg);                 // WM_USER+1025
  virtual void wmset_font_attribut(TMessage& msg);             // WM_USER+1026
  virtual void wm_HIDEBUTTON(TMessage& msg);                   // WM_USER+4
  virtual void wm_CHANGEBITMAP(TMessage& msg);                 // WM_USER+43: wParam the command, lParam the picture
  virtual void wm_PRESSBUTTON(TMessage& msg);                  // WM_USER+3
  virtual void wm_CHECKBUTTON(TMessage& msg);                  // WM_USER+2
  // Not routed (WM_NCHITTEST goes to the default procedure); Result := the
  // default answer.
  virtual void wmnchittest(UINT message, TMessage& msg);
};

// ---- 5. TRect_Window -----------------------------------------------------------------
// A window that tracks the mouse over itself and over rectangles of its
// client area, and draws hover texts into memory_display_contact.
class TRect_Window : public Twindow {
 public:
  explicit TRect_Window(TWinbase* owner);

  TPoint aplot;                          // last mouse position read, client coordinates
  LongBool la_souris_est_capture = 0;    // the mouse is captured by this window
  HDC memory_display_contact = nullptr;  // where the hover operations draw (set by derived classes)

  void Setupwindow() override;  // base set-up, then la_souris_est_capture := false

  // The cursor into aplot (client coordinates), the client rectangle into
  // xy_rect: whether the point lies in it (-1 or 0).
  LongBool is_the_mouse_is_situated_on_this_window();
  // Whether the cursor lies inside the rectangle (client coordinates).
  LongBool is_the_mouse_is_situated_on_this_rectangle(const TRect& rect);
  // Under the mouse: soft light-green rectangle and the text centred in
  // yellow; otherwise the text in a rounded rectangle. Draws into
  // memory_display_contact; answers whether the mouse was on it.
  LongBool rozo_text_rect(const TRect& rect, const char* text);
};


// ---- 6. global state -----------------------------------------------------------------

// The last two objects FindWindow found in Window_list (shell/app_zizire.h),
// and which entry the next find fills (false: the second one). Both are
// cleared whenever a window object is destroyed.
// The exact class Contient_des_sliders looks for: the gradient editor
// (model/gradient_editor.h, T_define_gradian) names itself here when it
// makes a control; until then no child can be one.
extern const std::type_info* type_de_l_editeur_de_degrade;

extern TWinbase* Window_cache[2];
extern bool Window_cache_toggle;

// The object owning a window handle: the drawing window, the main frame, the
// other singleton windows, the cache, then Window_list. Nil when none.
TWinbase* FindWindow(HWND handle);

// The window procedure of every class registered by Twindow::create.
LRESULT WndProc_Verad(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// ---- 7. nil-safe services --------------------------------------------------------------
// The design calls these through object references that may be nil.
LRESULT Send_Commande(TWinbase* objet, WPARAM wparam, LPARAM lparam);        // nil: 0
void Post_Commande(TWinbase* objet, WPARAM wparam, LPARAM lparam);           // nil: nothing
LRESULT Send_Message(TWinbase* objet, UINT message, WPARAM wparam, LPARAM lparam);  // nil: 0
void Post_Message(TWinbase* objet, UINT message, WPARAM wparam, LPARAM lparam);     // nil: nothing
void Get_Window_Rect(TWinbase* objet, TRect& rect);  // nil: untouched
void Get_Client_Rect(TWinbase* objet, TRect& rect);  // nil: untouched
std::int32_t Set_Timer(TWinbase* objet, UINT identifiant, UINT periode_ms);  // nil: 0
