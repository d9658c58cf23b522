// wdialog: dialog objects, transfer, the dialog procedure and saved places.
//
// Index
//   1. globals and the dialog font
//   2. TAnc_Dialog
//   3. TDialog
//   4. TDialup
//   5. saved places
//   6. DlgProc_Verad

#include "framework/wdialog.h"

#include <algorithm>  // std::min
#include <cstring>    // strncpy, strlen
#include <string>
#include <typeinfo>   // typeid: exact classes

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "framework/options_d_interface.h"  // Options_d_interface
#include "foundation/uregedit.h"   // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "framework/help_pages.h"  // Aide_context, Curseur_du_programme
#include "framework/wcontrol.h"    // TscrollBar, do_test
#include "pictures/drawsym.h"      // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/vcl/contnrs.h"
#include "platform/win/controls.h"   // HELPINFO users, scroll bars
#include "platform/win/resources.h"  // LoadIconA
#include "framework/window_list.h"  // Window_list
#include "framework/status_line.h"   // Unit_status::Objet

// ---- 1. globals ----------------------------------------------------------------------

TAnc_Dialog* Current_dialog = nullptr;
HFONT Dialog_control_font = nullptr;

// The null test makes repeated calls harmless: DlgProc_Verad calls this again whenever it finds no
// font, and a font that already exists is kept instead of being replaced and leaked.
void wdialog_initialization() {
  if (Dialog_control_font == nullptr)
    Dialog_control_font = CreateFontA(14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
}

void wdialog_finalization() {
  if (Dialog_control_font != nullptr) DeleteObject(Dialog_control_font);
  // Back to null so that a second call deletes nothing twice, and so that a dialog message
  // arriving after this creates the font again rather than selecting a dead handle.
  Dialog_control_font = nullptr;
}

namespace {

// The children of a window object, nil entries skipped by the callers.
TWinbase* enfant(TWinbase* w, int i) { return dynamic_cast<TWinbase*>(w->childlist->Items(i)); }
// A window without a child list counts as having no children, so the loops below simply do not
// run. enfant does not test the list itself, so call it only with an index below this count.
int nombre_d_enfants(TWinbase* w) { return w->childlist ? w->childlist->Count() : 0; }

// The left and top edges belong to the rectangle, the right and bottom edges do not. For a tip
// spanning x 180 to 198, x = 180 is inside and x = 198 is outside.
bool point_dans(const TRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The icon is stored in the window class, not in the one window, so every window of the same class
// takes it.
void icone_de_classe(HWND hwnd) {
  if (hwnd != nullptr)
    SetClassLongPtrA(hwnd, GCL_HICON, reinterpret_cast<LONG_PTR>(LoadIconA(nullptr, "ZORID_ROZO")));
}

void curseur_d_aide() {
  // When the cursor cannot be had, the current one stays; SetCursor with null would remove it from
  // the screen.
  if (HCURSOR c = Curseur_du_programme("HELP_CURSOR")) SetCursor(c);
}

}  // namespace

// ---- 2. TAnc_Dialog ------------------------------------------------------------------

TAnc_Dialog::TAnc_Dialog(TWinbase* owner, const char* nom_du_dialogue, std::int32_t aide) : TWinbase(owner) {
  if (Window_list != nullptr) Window_list->Add(this);
  // Each new object takes this slot, even if an earlier one has not been executed yet. That is why
  // both Execdialog methods set it again just before creating the window.
  Current_dialog = this;
  if (nom_du_dialogue != nullptr) {
    // strncpy writes no terminator when the source fills the count, hence the explicit zero in the
    // last byte: a name of 300 characters is cut to 256. A null name leaves the zero-filled array,
    // that is, an empty name.
    std::strncpy(Nom_du_dialogue, nom_du_dialogue, kNomDuDialogueTaille - 1);
    Nom_du_dialogue[kNomDuDialogueTaille - 1] = 0;
  }
  id_aide = aide;
}

TAnc_Dialog::~TAnc_Dialog() {
  // The dialog procedure must not bind a later dialog's handle to a freed object.
  if (Current_dialog == this) Current_dialog = nullptr;
}

void TAnc_Dialog::_Paint(HDC) {}
void TAnc_Dialog::Cancel() {}

void TAnc_Dialog::Placer_la_bulle_d_aide(HDC dc) {
  TRect c;
  if (hwindow != nullptr) GetClientRect(hwindow, &c);
  // With a client width of 300 the tip spans x 280 to 298 and y 6 to 28. The mouse handlers test
  // the pointer against this field, so an override that draws the tip elsewhere must store its
  // rectangle here as well.
  rect_help = {c.right - 20, 6, c.right - 2, 28};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

HWND TAnc_Dialog::GetItemHandle(std::int32_t identifiant) {
  return hwindow != nullptr ? GetDlgItem(hwindow, identifiant) : nullptr;
}

void TAnc_Dialog::TransferData(TDirection_transfert direction) {
  if (TransferBuffer == nullptr) return;
  // The offsets come only from the order of the children and the size each Transfer returns. A
  // check box of 4 bytes followed by an edit of 20 gives slots at 0 and 4, and the next control
  // starts at 24. Inserting a control in the middle therefore shifts every later field of the
  // record, and a skipped null entry takes no room.
  auto* position = static_cast<std::uint8_t*>(TransferBuffer);
  for (int i = 0; i < nombre_d_enfants(this); ++i) {
    TWinbase* c = enfant(this, i);
    if (c == nullptr) continue;
    position += c->Transfer(position, direction);
  }
}

std::int32_t TAnc_Dialog::Taille_des_donnees_de_transfert() {
  std::int32_t taille = 0;
  // This is the same walk as TransferData, so both agree on the layout. Each child gets a null
  // pointer here, so a Transfer override must answer TDirT_Size without touching its slot.
  for (int i = 0; i < nombre_d_enfants(this); ++i)
    if (TWinbase* c = enfant(this, i)) taille += c->Transfer(nullptr, TDirT_Size);
  return taille;
}

void TAnc_Dialog::Setupwindow() {
  TWinbase::Setupwindow();
  // This replaces the whole style word instead of adding bits to it, so the style given by the
  // template does not survive for these dialogs.
  if (Contient_des_sliders()) SetWindowLongA(hwindow, GWL_STYLE, LONG_PTR(0x16CE0000));
  icone_de_classe(hwindow);
  // The order matters: the control objects learn their window handles, then run their set-ups, and
  // only then receive values from the record. Filling them earlier would address controls that
  // have no window yet.
  Affecter_ses_handles();
  Affecter_ses_setups();
  TransferData(TDirT_SetData);
  SetFocus(hwindow);
  BringWindowToTop(hwindow);
  Deplacement_de_la_methode_paint();
}

void TAnc_Dialog::wmmove(TMessage&) {}
// Doing nothing leaves WM_CLOSE to the dialog manager, which turns it into an IDCANCEL command;
// commande then decides whether the dialog ends.
void TAnc_Dialog::wmclose(TMessage&) {}

void TAnc_Dialog::WMPaint(TMessage&) {
  PAINTSTRUCT ps;
  // BeginPaint and EndPaint run even when there is nothing to draw, because they validate the
  // update region; without them Windows would keep sending WM_PAINT.
  HDC dc = BeginPaint(hwindow, &ps);
  GetClientRect(hwindow, &xy_rect);
  // An empty client area, as in a minimised window, would ask for a bitmap of no size, so drawing
  // is skipped.
  if (dc != nullptr && xy_rect.right > 0 && xy_rect.bottom > 0) {
    HDC memoire = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, xy_rect.right, xy_rect.bottom);
    HGDIOBJ ancien = SelectObject(memoire, bitmap);
    // Everything is drawn off screen and copied in one step, which avoids flicker. The order
    // decides what lies on top: the background, then the help tip, then whatever a derived _Paint
    // adds.
    Dessine_le_font_dark_or_white(memoire);
    Placer_la_bulle_d_aide(memoire);
    _Paint(memoire);
    BitBlt(dc, 0, 0, xy_rect.right, xy_rect.bottom, memoire, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back in first.
    SelectObject(memoire, ancien);
    DeleteObject(bitmap);
    DeleteDC(memoire);
  }
  EndPaint(hwindow, &ps);
}

void TAnc_Dialog::WMGETTEXT(TMessage&) {}

void TAnc_Dialog::WMNCMOUSEMOVE(TMessage&) {
  if (Options_d_interface.Option_a_Varlen || Options_d_interface.Option_a_Zorid) BringWindowToTop(hwindow);
}

void TAnc_Dialog::WMMOUSEWHEEL(TMessage& msg) {
  POINT curseur;
  GetCursorPos(&curseur);
  for (int i = 0; i < nombre_d_enfants(this); ++i) {
    TWinbase* c = enfant(this, i);
    if (c == nullptr || c->hwindow == nullptr) continue;
    TRect r;
    GetWindowRect(c->hwindow, &r);
    // Cursor and rectangle are both in screen coordinates. The loop does not stop at the first
    // hit, so overlapping children, such as a group frame and a control inside it, each get the
    // message.
    if (point_dans(r, curseur.x, curseur.y)) c->WMMOUSEWHEEL(msg);
  }
}

namespace {
// The scroll bar child that sent the message (lParam), nil when none.
TscrollBar* barre_emettrice(TWinbase* dialogue, const TMessage& msg) {
  if (msg.LParam < 0) return nullptr;
  const HWND source = reinterpret_cast<HWND>(msg.LParam);
  for (int i = 0; i < nombre_d_enfants(dialogue); ++i) {
    TWinbase* c = enfant(dialogue, i);
    // typeid compares the exact class, so a class derived from TscrollBar does not match and its
    // scroll messages are not forwarded. The same test is what makes the static_cast valid.
    if (c != nullptr && typeid(*c) == typeid(TscrollBar) && c->hwindow == source) return static_cast<TscrollBar*>(c);
  }
  return nullptr;
}
}  // namespace

void TAnc_Dialog::WMHSCROLL(TMessage& msg) {
  if (TscrollBar* b = barre_emettrice(this, msg)) b->WMHSCROLL(msg);
}

void TAnc_Dialog::WMVSCROLL(TMessage& msg) {
  if (TscrollBar* b = barre_emettrice(this, msg)) b->WMVSCROLL(msg);
}

void TAnc_Dialog::WMsetfocus(TMessage&) {}
void TAnc_Dialog::WMKeyDown(TMessage&) {}
void TAnc_Dialog::WMACTIVATE(TMessage&) {}
void TAnc_Dialog::WMMEASUREITEM(TMessage&) {}
void TAnc_Dialog::WMDRAWITEM(TMessage&) {}
void TAnc_Dialog::wmselection_changer(TMessage&) {}

void TAnc_Dialog::call_help_content() {
  // The zero test looks at the full value, while the viewer receives the low half only: 0x20005
  // opens page 5.
  if (id_aide != 0) Aide_context(std::uint16_t(id_aide & 0xFFFF));
}

// The argument is ignored; the children are given -1 whatever the caller passed. An invisible
// dialog returns early, so its children are not redrawn either.
void TAnc_Dialog::Redraw(std::int32_t) {
  if (!visible) return;
  Invalidate();
  Update();
  for (int i = nombre_d_enfants(this) - 1; i >= 0; --i)
    if (TWinbase* c = enfant(this, i)) c->Redraw(-1);
}

void TAnc_Dialog::Enable_win_item(std::int32_t identifiant, LongBool actif) {
  enablewindow(GetItemHandle(identifiant), actif);
}

void TAnc_Dialog::Afficher_le_nom_des_libeler_dans_les_status(std::int32_t identifiant) {
  if (Unit_status::Objet() == nullptr || hwindow == nullptr || GetDlgItem(hwindow, identifiant) == nullptr) return;
  char texte[256] = {};
  GetDlgItemTextA(hwindow, identifiant, texte, 256);
  std::string propre;
  // Only these two characters are dropped, so "&Largeur :" becomes "Largeur " with its trailing
  // space kept. A text made of nothing but "&:" ends up empty and shows no message. At most 255
  // characters of the item are read.
  for (const char* p = texte; *p; ++p)
    if (*p != '&' && *p != ':') propre += *p;
  if (propre.empty()) return;
  Unit_status::Show_a_message_court("Sélection de  \"" + propre + "\"", 0, -1);
}

void TAnc_Dialog::Deplacement_de_la_methode_paint() {
  for (int i = 0; i < nombre_d_enfants(this); ++i)
    if (TWinbase* c = enfant(this, i)) do_test(c);
}

// Meant for messages such as WM_MOUSEMOVE and WM_LBUTTONDOWN, whose lParam is in client
// coordinates like rect_help. WM_MOUSEWHEEL carries screen coordinates and would not compare
// correctly.
bool TAnc_Dialog::Sur_la_bulle_d_aide(const TMessage& msg) const {
  return point_dans(rect_help, GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam));
}

// ---- 3. TDialog ----------------------------------------------------------------------

TDialog::TDialog(TWinbase* owner, const char* nom_du_dialogue, std::int32_t aide)
    : TAnc_Dialog(owner, nom_du_dialogue, aide) {
  // These resets run before the body of a derived constructor, so a buffer assigned there stays in
  // place.
  TransferBuffer = nullptr;
  TransferBuffer_appliquer = nullptr;
  hwindow = nullptr;
  rect_help = {};
}

void TDialog::Enregistre_ces_parametres(void* record) {
  // TransferData works only on TransferBuffer, so the field is lent to the other record for one
  // walk and then put back. With a null record nothing is read, and restaure_ces_parametres then
  // has no values to put back.
  void* garde = TransferBuffer;
  TransferBuffer_appliquer = record;
  TransferBuffer = record;
  TransferData(TDirT_GetData);
  TransferBuffer = garde;
}

void TDialog::restaure_ces_parametres() {
  void* garde = TransferBuffer;
  TransferBuffer = TransferBuffer_appliquer;
  TransferData(TDirT_SetData);
  TransferBuffer = garde;
  // The controls now show the remembered values, and this second walk copies them into the
  // caller's own record so that both agree. If nothing was remembered, the first walk does nothing
  // and this one just reads the controls as they stand.
  TransferData(TDirT_GetData);
}

void TDialog::Ok() { TransferData(TDirT_GetData); }

INT_PTR TDialog::Execdialog(HWND owner) {
  // The dialog procedure binds the new window to Current_dialog: this
  // object, even when another dialog object was created after it.
  Current_dialog = this;
  // The null module makes Windows look for the template in the program's own executable. The call
  // blocks while the dialog runs and returns the value that commande gave to EndDialog.
  return DialogBoxParamA(nullptr, Nom_du_dialogue, owner, DlgProc_Verad, 0);
}

void TDialog::Setupwindow() {
  TAnc_Dialog::Setupwindow();
  // As with the style in the base class, this assigns the whole extended style rather than adding
  // one bit to it.
  SetWindowLongA(hwindow, GWL_EXSTYLE, LONG_PTR(WS_EX_CONTEXTHELP));
  // The base set-up has already made this walk, so for a TDialog do_test receives every child
  // twice.
  Deplacement_de_la_methode_paint();
}

void TDialog::WMCOMMAND(TMessage& msg) {
  TWinbase::WMCOMMAND(msg);
  // Ok runs here, before commande asks Canclose. When Canclose refuses, the dialog stays open but
  // the record has already been written.
  if (msg.WParam == IDOK) Ok();
}

void TDialog::WMGETTEXT(TMessage&) {}

void TDialog::WMMousemove(TMessage& msg) {
  const HWND focus = GetFocus();
  bool enfant_actif = false;
  for (int i = 0; i < nombre_d_enfants(this) && !enfant_actif; ++i) {
    TWinbase* c = enfant(this, i);
    // Only direct children are compared. If the focus is in a window nested inside a control, such
    // as the edit part of a combo box, it counts as no child and the dialog is raised.
    enfant_actif = c != nullptr && c->hwindow != nullptr && c->hwindow == focus;
  }
  if (!enfant_actif) BringWindowToTop(hwindow);
  if (Sur_la_bulle_d_aide(msg)) curseur_d_aide();
}

void TDialog::WMLBUTTONDOWN(TMessage& msg) {
  if (Sur_la_bulle_d_aide(msg)) Aide_context(std::uint16_t(id_aide & 0xFFFF));
}

void TDialog::WMDEVMODECHANGE(TMessage&) {}
void TDialog::wminvalide_previsualisation(TMessage&) {}
void TDialog::wmtell_parent_slider_move(TMessage&) {}
void TDialog::wmselection_changer(TMessage&) {}
void TDialog::WMStatus_point(TMessage&) {}
void TDialog::Cancel() {}

// ---- 4. TDialup ----------------------------------------------------------------------

TDialup::TDialup(TWinbase* owner, const char* nom_du_dialogue, std::int32_t aide)
    : TAnc_Dialog(owner, nom_du_dialogue, aide) {}

void TDialup::Ok() {}

HWND TDialup::Execdialog(HWND owner, bool show_it) {
  Current_dialog = this;
  // WM_INITDIALOG is handled inside this call, so hwindow is already set and Setupwindow has run
  // by the time it returns. The assignment then repeats the same handle, or stores null when
  // creation failed.
  hwindow = CreateDialogParamA(nullptr, Nom_du_dialogue, owner, DlgProc_Verad, 0);
  if (hwindow != nullptr && show_it) ShowWindow(hwindow, SW_SHOW);
  return hwindow;
}

void TDialup::Setupwindow() {
  TAnc_Dialog::Setupwindow();
  Deplacer_Positionner();
}

void TDialup::WMCOMMAND(TMessage& msg) { TWinbase::WMCOMMAND(msg); }

void TDialup::WMSYSCOMMAND(TMessage& msg) {
  try {
    // Windows uses the low four bits of a system command for itself, so they are masked off before
    // the comparison: 0xF063 becomes 0xF060, which is SC_CLOSE.
    if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
      Closewindow();
      // A non-zero Result makes DlgProc_Verad answer 1, which keeps the default handling from
      // closing the window again. It is set only after Closewindow has returned, so after an
      // exception, as for other system commands, the default handling follows.
      msg.Result = 1;
    }
  } catch (...) {
    Signaler_l_echec("Fermeture du dialogue");
  }
}

void TDialup::WMMousemove(TMessage& msg) {
  BringWindowToTop(hwindow);
  if (Sur_la_bulle_d_aide(msg)) curseur_d_aide();
}

void TDialup::WMLBUTTONDOWN(TMessage& msg) {
  if (Sur_la_bulle_d_aide(msg)) Aide_context(std::uint16_t(id_aide & 0xFFFF));
}

void TDialup::WMCHAR(TMessage&) {}
void TDialup::WMtimer(TMessage&) {}
void TDialup::wmselection_changer(TMessage&) {}

// ---- 5. saved places -------------------------------------------------------------------

namespace {

TRect rectangle_du_bureau() {
  TRect d;
  GetWindowRect(GetDesktopWindow(), &d);
  return d;
}

bool dans_le_bureau(const TRect& s, const TRect& d) {
  // Touching edges are accepted: on a desktop ending at 1920, a window 400 wide at x = 1520 still
  // counts as inside.
  return s.left >= d.left && s.top >= d.top && s.right <= d.right && s.bottom <= d.bottom;
}

// Centred on the monitor with the client size, as Deplacer_Positionner does
// for a place on a monitor that is gone.
void centrer_sur(HWND hwnd, const TRect& m) {
  TRect c;
  GetClientRect(hwnd, &c);
  // The middle of the monitor less half the client width. For a monitor from 1920 to 3840 and a
  // client width of 400 this gives 960 + 1920 - 200 = 2680.
  const int x = (m.right - m.left) / 2 + m.left - c.right / 2;
  const int y = (m.bottom - m.top) / 2 + m.top - c.bottom / 2;
  MoveWindow(hwnd, x, y, c.right, c.bottom, FALSE);
}

}  // namespace

void Memoriser_la_position(TWinbase* fenetre) {
  if (fenetre == nullptr || fenetre->hwindow == nullptr) return;
  // A minimised window stands far off the screen; the place it comes back
  // to is the one to open at next time.
  if (IsIconic(fenetre->hwindow)) return;
  TRect r;
  GetWindowRect(fenetre->hwindow, &r);
  // These are screen coordinates, so they can be negative on a monitor placed to the left of or
  // above the main one.
  RegWritePrivateProfileInt("Position", fenetre->Get_position_x().c_str(), r.left);
  RegWritePrivateProfileInt("Position", fenetre->Get_position_y().c_str(), r.top);
}

TReplace_Window::TReplace_Window(TWinbase* owner) : Twindow(owner) {}

void TReplace_Window::Setupwindow() {
  Twindow::Setupwindow();
  Deplacer_Positionner();
}

void TReplace_Window::wmmove(TMessage&) { Memoriser_la_position(this); }

TReplace_Dialogue::TReplace_Dialogue(TWinbase* owner, const char* nom_du_dialogue, std::int32_t aide)
    : TDialup(owner, nom_du_dialogue, aide) {}

void TReplace_Dialogue::Setupwindow() {
  TDialup::Setupwindow();
  Positionnement();
}

// The moves made by Positionnement also arrive here, so a place chosen at opening becomes the
// saved place at once.
void TReplace_Dialogue::wmmove(TMessage&) { Memoriser_la_position(this); }

void TReplace_Dialogue::Positionnement() {
  if (hwindow == nullptr) return;
  TRect r;
  GetWindowRect(hwindow, &r);
  // The size comes from the window as it is now; only the position is stored, so a change of
  // template size takes effect without touching the settings.
  const int largeur = r.right - r.left, hauteur = r.bottom - r.top;
  // A missing value falls back on the current left or top. At a first opening the target is
  // therefore the place where TDialup's set-up left the window.
  const int x = RegGetPrivateProfileInt("Position", Get_position_x().c_str(), r.left);
  const int y = RegGetPrivateProfileInt("Position", Get_position_y().c_str(), r.top);
  const TRect s{x, y, x + largeur, y + hauteur};
  const TRect d = rectangle_du_bureau();

  if (GetSystemMetrics(SM_CMONITORS) <= 1) {
    if (!dans_le_bureau(s, d)) return;  // the template's place stays
    // The min calls keep the right and bottom edges on the primary screen: with a screen 1920 wide
    // and a window 400 wide, x can be 1520 at most.
    MoveWindow(hwindow, std::min(x, GetSystemMetrics(SM_CXSCREEN) - largeur),
               std::min(y, GetSystemMetrics(SM_CYSCREEN) - hauteur), largeur, hauteur, FALSE);
    return;
  }

  POINT curseur;
  GetCursorPos(&curseur);
  MONITORINFO info;
  GetMonitorInfoA(MonitorFromPoint(curseur, MONITOR_DEFAULTTONEAREST), &info);
  const TRect m = info.rcMonitor;
  // With several monitors the window is shown here, during set-up, whatever show_it was passed to
  // Execdialog.
  ShowWindow(hwindow, SW_SHOW);
  TRect rencontre;
  // Besides lying on the desktop, the right and bottom edges must stay strictly short of its
  // limits: with a limit of 1920 and a width of 400, x = 1519 is accepted and 1520 is not. A
  // refused place does not always lead to centring: if its corner lies on the monitor held in m,
  // the window stays where it is.
  if (dans_le_bureau(s, d) && IntersectRect(&rencontre, &r, &d) && x + largeur < d.right && y + hauteur < d.bottom) {
    MoveWindow(hwindow, x, y, largeur, hauteur, FALSE);
  } else if (!point_dans(m, x, y)) {
    centrer_sur(hwindow, m);
  }
}

void Memoriser_sa_position_dans_la_base_de_registre(TWinbase* fenetre) {
  if (fenetre == nullptr || fenetre->hwindow == nullptr) return;
  TRect r;
  GetWindowRect(fenetre->hwindow, &r);
  // The keys are built from the name the object itself reports, so all windows reporting the same
  // name share one saved place. A name TExemple gives TExemple_x_ and TExemple_y_.
  const std::string classe = fenetre->GetClassName();
  RegWritePrivateProfileInt("Attributs", (classe + "_x_").c_str(), r.left);
  RegWritePrivateProfileInt("Attributs", (classe + "_y_").c_str(), r.top);
}

void Deplacer_sa_position_depuis_la_base_de_registre(TWinbase* fenetre) {
  if (fenetre == nullptr || fenetre->hwindow == nullptr) return;
  const std::string classe = fenetre->GetClassName();
  const int x = RegGetPrivateProfileInt("Attributs", (classe + "_x_").c_str(), -1);
  const int y = RegGetPrivateProfileInt("Attributs", (classe + "_y_").c_str(), -1);
  // -1 stands for "not stored", so a stored coordinate of exactly -1 is also treated as absent and
  // the window is not moved.
  if (x == -1 || y == -1) return;
  TRect r;
  GetWindowRect(fenetre->hwindow, &r);
  const int largeur = r.right - r.left, hauteur = r.bottom - r.top;
  const TRect d = rectangle_du_bureau();
  // The right and bottom comparisons are strict here, unlike dans_le_bureau: a window that would
  // end exactly at the desktop's edge is left where it is.
  if (x >= d.left && y >= d.top && x + largeur < d.right && y + hauteur < d.bottom)
    MoveWindow(fenetre->hwindow, x, y, largeur, hauteur, FALSE);
}

// ---- 6. DlgProc_Verad ----------------------------------------------------------------------

namespace {

// The routed messages of the table whose operation takes the record only.
bool router(TWinbase* o, TMessage& m) {
  // A case added here gives the object a look at the message but no say in the answer:
  // DlgProc_Verad ignores both the returned bool and m.Result on this path and answers 0, so the
  // dialog manager's default handling still follows.
  switch (m.Msg) {
    case WM_NCMOUSEMOVE: o->WMNCMOUSEMOVE(m); return true;
    case WM_MOVE: o->wmmove(m); return true;
    case WM_ACTIVATE: o->WMACTIVATE(m); return true;
    case WM_SETFOCUS: o->WMsetfocus(m); return true;
    case WM_GETTEXT: o->WMGETTEXT(m); return true;
    case WM_PAINT: o->WMPaint(m); return true;
    case WM_SETCURSOR: o->WMSetcursor(m); return true;
    case WM_MOUSEACTIVATE: o->WMMouseactivate(m); return true;
    case WM_DRAWITEM: o->WMDRAWITEM(m); return true;
    case WM_KEYDOWN: o->WMKeyDown(m); return true;
    case WM_CHAR: o->WMCHAR(m); return true;
    case WM_TIMER: o->WMtimer(m); return true;
    case WM_HSCROLL: o->WMHSCROLL(m); return true;
    case WM_VSCROLL: o->WMVSCROLL(m); return true;
    case WM_MOUSEMOVE: o->WMMousemove(m); return true;
    case WM_LBUTTONDOWN: o->WMLBUTTONDOWN(m); return true;
    case WM_LBUTTONUP: o->WMLBUTTONUP(m); return true;
    case WM_RBUTTONDOWN: o->WMRButtonDown(m); return true;
    case WM_MOUSEWHEEL: o->WMMOUSEWHEEL(m); return true;
    case WM_DROPFILES: o->WMDropfiles(m); return true;
    case WM_DRAWCLIPBOARD: o->wmdrawclipboard(m); return true;
    case WM_CHANGECBCHAIN: o->wmchangecbchain(m); return true;
    case WMP_STATUS_POINT: o->WMStatus_point(m); return true;
    case WMP_UNSEL_COLOR: o->wmunsel_color(m); return true;
    case WMP_SET_PAINTURE_CONTROL: o->WMSet_Painture_Control(m); return true;
    case WMP_SELECTION_CHANGER: o->wmselection_changer(m); return true;
    case WMP_LIST_RBUTTONUP: o->wmlist_WM_RBUTTONUP(m); return true;
    case WMP_NUM_EDIT_CHANGE: o->WMnum_edit_change(m); return true;
    case WMP_SET_LASER: o->wmset_laser(m); return true;
    case WMP_STOP_MOUVEMENT: o->wmstop_mouvement(m); return true;
    case WMP_INVALIDE_PREVISUALISATION: o->wminvalide_previsualisation(m); return true;
    case WMP_TELL_PARENT_SLIDER_MOVE: o->wmtell_parent_slider_move(m); return true;
    case WMP_ACTUALISE_TRANSPARENCE: o->wmactualise_transparence(m); return true;
    case WMP_SET_PIPETTE_COLOR: o->wmset_pipette_color(m); return true;
    case WMP_NUM_EDIT_UP_MOUSE_BUTTON: o->WMnum_edit_Up_mouse_Button(m); return true;
    case WMP_EFFECT_A_ROTATION_SPIN: o->WMeffect_a_rotation_spin(m); return true;
    default: return false;
  }
}

// The dialog's window and those of its controls are going: the object,
// which its owner frees later (and may execute again), must not keep their
// handles, lest a later window with the same handle be taken for them.
void oublier_les_fenetres(TWinbase* objet, HWND dialogue) {
  for (int i = 0; i < nombre_d_enfants(objet); ++i) {
    TWinbase* c = enfant(objet, i);
    // This works because a parent receives WM_DESTROY before its children are destroyed, so
    // IsChild can still recognise them. A child object whose window is not inside this dialog
    // keeps its handle.
    if (c != nullptr && c->hwindow != nullptr && IsChild(dialogue, c->hwindow)) c->hwindow = nullptr;
  }
  objet->hwindow = nullptr;
}

INT_PTR commande(HWND dialogue, TWinbase* o, TMessage& m) {
  if (o == nullptr) {
    // A dialog that never got its object still lets the user leave it.
    if (m.WParam == IDOK || m.WParam == IDCANCEL) EndDialog(dialogue, INT_PTR(m.WParam));
    return 0;
  }
  // Failures are caught here rather than in DlgProc_Verad so that the report can name the command.
  // The mask removes the notification code from the upper half of wParam.
  try {
    o->WMCOMMAND(m);
    auto* d = dynamic_cast<TAnc_Dialog*>(o);
    // The whole wParam is compared, not just the identifier. A notification with a non-zero upper
    // half, such as 0x00010002, therefore goes to the default case and does not count as Cancel.
    switch (m.WParam) {
      case IDOK:
        if (o->Canclose()) {
          // EndDialog only marks a modal dialog as finished; its window is destroyed after this
          // procedure has returned.
          EndDialog(dialogue, IDOK);
          return 1;
        }
        return 0;
      case IDCANCEL:
        // Cancel runs before the question below, so the answer of Annuler_ferme_le_dialogue may
        // depend on what Cancel has just done.
        if (d != nullptr) d->Cancel();
        if (d == nullptr || d->Annuler_ferme_le_dialogue()) EndDialog(dialogue, IDCANCEL);
        return 0;
      case 999:
        o->call_help_content();
        return 0;
      default:
        return DefWindowProcA(dialogue, m.Msg, m.WParam, m.LParam);
    }
  } catch (...) {
    // The dialog stays open; the user learns that the command failed.
    Signaler_l_echec("Commande " + std::to_string(m.WParam & 0xFFFF) + " du dialogue");
    return 0;
  }
}

}  // namespace

INT_PTR DlgProc_Verad(HWND dialogue, UINT message, WPARAM wparam, LPARAM lparam) {
  if (Dialog_control_font == nullptr) wdialog_initialization();
  TWinbase* objet = FindWindow(dialogue);
  TMessage m;
  m.Msg = message;
  m.WParam = wparam;
  m.LParam = lparam;
  m.Result = 0;
  try {
    switch (message) {
      case WM_INITDIALOG: {
        if (Current_dialog != nullptr) Current_dialog->hwindow = dialogue;
        // The look-up at the top of the procedure ran before the handle was bound, so it is
        // repeated here; without it a new dialog would get no Setupwindow.
        objet = FindWindow(dialogue);
        if (objet != nullptr) objet->Setupwindow();
        if (objet != nullptr) SetFocus(objet->hwindow);
        // Answering 1 lets the dialog manager give the focus to its default control, after the
        // SetFocus above.
        return 1;
      }
      case WM_CREATE:
        if (objet != nullptr) objet->Setupwindow();
        return 0;
      case WM_DESTROY:
        if (objet != nullptr) {
          // The object's own handler comes first, while its handle and those of its controls are
          // still set.
          objet->wmdestroy(m);
          oublier_les_fenetres(objet, dialogue);
        }
        return 0;
      case WM_COMMAND:
        return commande(dialogue, objet, m);
      case WM_HELP: {
        const auto* info = reinterpret_cast<const HELPINFO*>(lparam);
        // The size is checked before any other field is read, so a structure of another layout is
        // ignored.
        if (objet != nullptr && info != nullptr && info->cbSize == HELPINFO_SIZE)
          objet->call_help_for_this_id(info->iCtrlId);
        return 0;
      }
      case WM_MEASUREITEM: {
        // Owner-drawn controls can ask for their size while the dialog is still being created. No
        // object carries the handle at that moment, hence the fallback on Current_dialog.
        TWinbase* cible = objet != nullptr ? objet : Current_dialog;
        if (cible != nullptr) cible->WMMEASUREITEM(m);
        return 0;
      }
      case WM_CTLCOLORBTN:
      case WM_CTLCOLORSTATIC:
        if (wparam != 0 && Dialog_control_font != nullptr)
          SelectObject(reinterpret_cast<HDC>(wparam), Dialog_control_font);
        // Only the font of the device context is changed; answering 0 leaves the colours and the
        // background brush to the default handling.
        return 0;
      case WM_CTLCOLORSCROLLBAR:
        // The answer is the brush itself (nil: the bar's own grey).
        if (objet != nullptr) objet->wmctlcolor(m);
        // The colour messages are among the few for which Windows takes the dialog procedure's
        // return value as the result itself, so the handler's Result is passed on in full.
        return static_cast<INT_PTR>(m.Result);
      case WM_CLOSE:
        if (objet != nullptr) objet->wmclose(m);
        return 0;
      case WM_SYSCOMMAND:
        // A handler that did the whole command (a floating dialog shrinking
        // to its caption) answers non-zero, so that the dialog manager does
        // not minimise or close the window as well.
        if (objet != nullptr) objet->WMSYSCOMMAND(m);
        return m.Result != 0 ? 1 : 0;
      default:
        if (objet != nullptr) router(objet, m);
        return 0;
    }
  } catch (...) {
    // A failing handler never takes the dialog manager down with it, and
    // says what failed.
    Signaler_l_echec("Message " + std::to_string(m.Msg) + " du dialogue");
    // After a failed WM_INITDIALOG this 0 does not stop the dialog. It only keeps the manager from
    // setting the default focus, and the window opens with whatever part of the set-up was
    // completed.
    return 0;
  }
}
