// wcontrol: construction, services and transfer of the control wrappers,
// and the control procedure. Their painting is in wcontrol_paint.cpp.
//
// Index
//   1. helpers
//   2. Tcontrol
//   3. Tbutton, Tcheckbox
//   4. Tstatic, Tedit, TGroupebox
//   5. TListBox, Tcombobox
//   6. TscrollBar
//   7. the control procedure and do_test

#include "framework/wcontrol.h"

#include <strings.h>  // strcasecmp

#include <cstring>   // memcpy
#include <map>       // the controls' own procedures
#include <string>
#include <typeinfo>  // typeid: exact classes

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "framework/cadre_button.h"   // TCadre_button
#include "framework/options_d_interface.h"   // Options_d_interface
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/num_edit.h"      // T_Button_scroll
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/classes.h"   // TStringList
#include "platform/vcl/contnrs.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"  // GetDlgItem
#include "framework/window_list.h"  // Window_list
#include "foundation/wmain_state.h"  // interface_sombre

// ---- 1. helpers ----------------------------------------------------------------------

namespace {

// The longest prefix of `s` of at most `n` bytes that does not end inside a
// UTF-8 character.
std::size_t coupe_utf8(const std::string& s, std::size_t n) {
  if (n >= s.size()) return s.size();
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return n;
}

// The first `n` characters of a UTF-8 text.
std::string premiers_caracteres(const std::string& s, std::size_t n) {
  std::size_t i = 0, compte = 0;
  while (i < s.size() && compte < n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    ++compte;
  }
  return s.substr(0, i);
}

std::string texte_de_fenetre(HWND hwnd) {
  if (hwnd == nullptr) return {};
  const int n = GetWindowTextLengthA(hwnd);
  if (n <= 0) return {};
  std::string s(std::size_t(n) + 1, '\0');
  const int lu = GetWindowTextA(hwnd, s.data(), n + 1);
  s.resize(std::size_t(lu < 0 ? 0 : lu));
  return s;
}

// Copies `s` into a buffer of size + 1 bytes, cut at `size` bytes on a
// character boundary; answers the bytes copied.
std::int32_t copie_bornee(const std::string& s, char* buffer, std::int32_t size) {
  if (buffer == nullptr || size < 0) return 0;
  const std::size_t n = coupe_utf8(s, std::size_t(size));
  std::memcpy(buffer, s.data(), n);
  buffer[n] = 0;
  return std::int32_t(n);
}

// The owner's window, 0 without owner.
HWND fenetre_du_proprietaire(TWinbase* owner) { return owner != nullptr ? owner->hwindow : nullptr; }

// The control's own style bits kept when the framework sets the window
// style: the class-specific low word and the frame, scroll-bar and tab
// bits. This platform reads them at every message (an owner-drawn or sorted
// list, a vertical scroll bar), so replacing them would change the control's
// kind.
constexpr DWORD kStyleGarde = 0x0000FFFF | WS_BORDER | WS_DLGFRAME | WS_VSCROLL | WS_HSCROLL | WS_GROUP | WS_TABSTOP;

void poser_le_style(HWND hwnd, DWORD style) {
  if (hwnd == nullptr) return;
  const DWORD ancien = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  SetWindowLongA(hwnd, GWL_STYLE, LONG_PTR(style | (ancien & kStyleGarde)));
}

}  // namespace

// ---- 2. Tcontrol ---------------------------------------------------------------------

Tcontrol::Tcontrol(TWinbase* owner, std::int32_t id, std::int32_t help) : TWinbase(owner) {
  identifiant = id;
  son_help = help;
  if (owner != nullptr && owner->childlist != nullptr) owner->childlist->Add(this);
}

Tcontrol::Tcontrol(TWinbase* owner, const char* text, std::int32_t id, std::int32_t help, std::int32_t x,
                   std::int32_t y, std::int32_t largeur, std::int32_t hauteur)
    : Tcontrol(owner, id, help) {
  texte_initial_ = text != nullptr ? text : "";
  rect_initial_ = {x, y, x + largeur, y + hauteur};
}

void Tcontrol::Uncheck() {}

void Tcontrol::Setupwindow() { poser_le_style(hwindow, 0x56000000); }

void Tcontrol::Sous_classement() {}

void Tcontrol::Affecter_son_handle(HWND handle) {
  hwindow = handle;
  Sous_classement();
}

std::uint16_t Tcontrol::Transfer(void*, TDirection_transfert) { return 0; }

void Tcontrol::WMHELP(TMessage& msg) { TWinbase::WMHELP(msg); }

void Tcontrol::show(int commande) {
  if (hwindow != nullptr) ShowWindow(hwindow, commande);
}

void Tcontrol::SetCaption(const char* text) {
  if (hwindow != nullptr) SetWindowTextA(hwindow, text != nullptr ? text : "");
}

void Tcontrol::SetString(const std::string& text) {
  SetCaption(text.c_str());
  Invalidate();
}

std::int32_t Tcontrol::GetCaption(char* buffer, std::int32_t size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = 0;
  return hwindow != nullptr ? GetWindowTextA(hwindow, buffer, size) : 0;
}

std::int32_t Tcontrol::GetText(char* buffer, std::int32_t size) { return GetCaption(buffer, size); }

void Tcontrol::flitrer_les_esperlouettes(char* text) {
  if (text == nullptr) return;
  char* out = text;
  for (const char* p = text; *p; ++p)
    if (*p != '&') *out++ = *p;
  *out = 0;
}

COLORREF Tcontrol::Couleur_interface_cyan() {
  const bool zorid = Options_d_interface.Option_a_Zorid != 0;
  if (hwindow == nullptr || !IsWindowEnabled(hwindow)) return 0xC0C0C0;
  if (interface_sombre) return zorid ? 0x099CFB : 0x00FF00;
  if (Options_d_interface.Option_a_Varlen) return 0xFF0000;
  if (zorid) return 0x099CFB;
  return 0x99FF99;
}

void Tcontrol::Get_brush_interface_cyan(Gdiplus::SolidBrush*& brush) {
  const COLORREF c = Couleur_interface_cyan();
  brush = new Gdiplus::SolidBrush(Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)));
}

// ---- 3. Tbutton, Tcheckbox -----------------------------------------------------------------

Tbutton::Tbutton(TWinbase* owner, std::int32_t id, std::int32_t help) : Tcontrol(owner, id, help) {}

Tbutton::Tbutton(TWinbase* owner, const char* text, std::int32_t id, std::int32_t help, std::int32_t x,
                 std::int32_t y, std::int32_t largeur, std::int32_t hauteur)
    : Tcontrol(owner, text, id, help, x, y, largeur, hauteur) {
  hwindow = CreateWindowA("button", texte_initial_.c_str(), 0x50000000, x, y, largeur, hauteur,
                          fenetre_du_proprietaire(owner), reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr,
                          nullptr);
  if (hwindow != nullptr) SetWindowLongA(hwindow, GWL_STYLE, LONG_PTR(0x5600000B));
  if (Window_list != nullptr) Window_list->Add(this);
}

std::uint16_t Tbutton::Transfer(void*, TDirection_transfert direction) {
  if (direction == TDirT_SetData && hwindow != nullptr) Invalidate();
  return 0;
}

Tcheckbox::Tcheckbox(TWinbase* owner, std::int32_t id, std::int32_t help) : Tcontrol(owner, id, help) {
  is_gray = 0;
}

Tcheckbox::Tcheckbox(TWinbase* owner, const char* text, std::int32_t id, std::int32_t help, std::int32_t x,
                     std::int32_t y, std::int32_t largeur, std::int32_t hauteur)
    : Tcontrol(owner, text, id, help, x, y, largeur, hauteur) {
  hwindow = CreateWindowA("button", texte_initial_.c_str(), 0x50000003, x, y, largeur, hauteur,
                          fenetre_du_proprietaire(owner), reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr,
                          nullptr);
  is_checked = 0;
}

std::uint16_t Tcheckbox::Transfer(void* buffer, TDirection_transfert direction) {
  if (buffer != nullptr) {
    if (direction == TDirT_GetData) std::memcpy(buffer, &is_checked, kCheckboxSlotSize);
    else if (direction == TDirT_SetData) std::memcpy(&is_checked, buffer, kCheckboxSlotSize);
  }
  return kCheckboxSlotSize;
}

void Tcheckbox::WMLBUTTONDOWN(TMessage&) { ::Send_Commande(parent, WPARAM(identifiant), 0); }

bool Tcheckbox::Allow_paint() { return true; }

void Tcheckbox::SetCheck(LongBool coche) {
  is_checked = coche ? -1 : 0;
  Redraw(-1);
}

void Tcheckbox::Check() {
  is_checked = -1;
  is_gray = 0;
  Redraw(-1);
}

void Tcheckbox::Uncheck() {
  is_checked = 0;
  is_gray = 0;
  Redraw(-1);
}

void Tcheckbox::SetStyle() {
  is_gray = -1;
  Redraw(-1);
}

void Tcheckbox::Grayed() { SetStyle(); }

void Tcheckbox::UnSetStyle() {
  is_gray = 0;
  Redraw(-1);
}

void Tcheckbox::Toggle() {
  if (!is_gray) is_checked = is_checked ? 0 : -1;
  Redraw(-1);
}

// ---- 4. Tstatic, Tedit, TGroupebox ------------------------------------------------------------

Tstatic::Tstatic(TWinbase* owner, std::int32_t id, std::int32_t help) : Tstatic(owner, id, help, false) {}

Tstatic::Tstatic(TWinbase* owner, std::int32_t id, std::int32_t help, bool effacer) : Tcontrol(owner, id, help) {
  effacer_le_fond = effacer ? -1 : 0;
}

Tstatic* Tstatic::create_identifiant(TWinbase* owner, std::int32_t id) { return new Tstatic(owner, id, 0, false); }

Tstatic* Tstatic::create_effacer_le_fond(TWinbase* owner, std::int32_t id) {
  return new Tstatic(owner, id, 0, true);
}

void Tstatic::SetText(const char* text) {
  const std::string nouveau = text != nullptr ? text : "";
  const std::string actuel = premiers_caracteres(texte_de_fenetre(hwindow), 1024);
  const bool change = premiers_caracteres(nouveau, 1024) != actuel;
  SetCaption(nouveau.c_str());
  if (change) Redraw(-1);
}

void Tstatic::SetInt(std::int32_t value) {
  SetString(std::to_string(value));
  Invalidate();
}

bool Tstatic::Allow_paint() { return true; }

void Tstatic::SetString(const std::string& text) {
  SetText(text.c_str());
  Redraw(-1);
}

std::string Tstatic::GetString() { return premiers_caracteres(texte_de_fenetre(hwindow), 1024); }

std::int32_t Tstatic::GetTextLen() { return hwindow != nullptr ? GetWindowTextLengthA(hwindow) : 0; }

Tedit::Tedit(TWinbase* owner, std::int32_t id, std::int32_t longueur, std::int32_t help)
    : Tstatic(owner, id, help, false) {
  textlen = longueur;
}

std::uint16_t Tedit::Transfer(void* buffer, TDirection_transfert direction) {
  if (textlen <= 0) return 0;
  const std::uint16_t taille = textlen > 0xFFFF ? 0xFFFF : std::uint16_t(textlen);
  if (buffer == nullptr) return taille;
  char* slot = static_cast<char*>(buffer);
  if (direction == TDirT_GetData) {
    // A text longer than the slot is cut to what it holds, on a character boundary.
    const std::string texte = premiers_caracteres(texte_de_fenetre(hwindow), kEditTransferMax);
    copie_bornee(texte, slot, taille - 1);
  } else if (direction == TDirT_SetData) {
    const std::size_t n = strnlen(slot, taille);
    SetText(std::string(slot, n).c_str());
  }
  return taille;
}

void Tedit::WMKeyDown(TMessage&) {}
void Tedit::WMCHAR(TMessage&) {}
bool Tedit::Allow_paint() { return true; }

Tedit_de_saisie::~Tedit_de_saisie() = default;

TGroupebox::TGroupebox(TWinbase* owner, std::int32_t id, std::int32_t help) : TGroupebox(owner, id, help, 0, false) {}

TGroupebox::TGroupebox(TWinbase* owner, std::int32_t id, std::int32_t help, std::int32_t hauteur, bool avec_bulle)
    : Tcontrol(owner, id, help) {
  un_bottom = hauteur;
  bulle = avec_bulle ? -1 : 0;
}

TGroupebox* TGroupebox::Create_Rect(TWinbase* owner, std::int32_t id, std::int32_t hauteur) {
  return new TGroupebox(owner, id, 0, hauteur, false);
}

TGroupebox* TGroupebox::Create_bulle(TWinbase* owner, std::int32_t id, std::int32_t hauteur) {
  return new TGroupebox(owner, id, 0, hauteur, true);
}

TGroupebox* TGroupebox::Create_Help(TWinbase* owner, std::int32_t id, std::int32_t hauteur, std::int32_t help) {
  return new TGroupebox(owner, id, help, hauteur, true);
}

Tgroupebox_round* Tgroupebox_round::Create_Rect(TWinbase* owner, std::int32_t id, std::int32_t hauteur) {
  return new Tgroupebox_round(owner, id, 0, hauteur, false);
}

Tgroupebox_round* Tgroupebox_round::Create_bulle(TWinbase* owner, std::int32_t id, std::int32_t hauteur) {
  return new Tgroupebox_round(owner, id, 0, hauteur, true);
}

std::int32_t TGroupebox::Get_Hauteur() { return un_bottom; }

void TGroupebox::Setupwindow() {
  Tcontrol::Setupwindow();
  if (hwindow == nullptr) return;
  const DWORD ancien = DWORD(GetWindowLongA(hwindow, GWL_STYLE));
  SetWindowLongA(hwindow, GWL_STYLE, LONG_PTR(0x50000000 | (ancien & 0xFFFF)));
  TRect c;
  GetClientRect(hwindow, &c);
  if (un_bottom == 0) un_bottom = c.bottom;
  // A window covers the siblings beneath it: the frame goes under the
  // controls it holds (other frames keep their order among themselves).
  for (HWND h = GetWindow(hwindow, GW_HWNDNEXT); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
    char classe[16] = {};
    GetClassNameA(h, classe, int(sizeof classe));
    const bool cadre = strcasecmp(classe, "button") == 0 && (GetWindowLongA(h, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
    if (cadre) continue;
    SetWindowPos(hwindow, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    break;
  }
}

std::uint16_t TGroupebox::Transfer(void*, TDirection_transfert) { return 0; }
void TGroupebox::WMLBUTTONDOWN(TMessage&) {}
bool TGroupebox::Allow_paint() { return true; }

// ---- 5. TListBox, Tcombobox --------------------------------------------------------------

TListBox::TListBox(TWinbase* owner, std::int32_t id, std::int32_t longueur, std::int32_t help)
    : Tcontrol(owner, id, help) {
  longeur = longueur;
}

UINT TListBox::GetMsgID(TMsgName name) {
  static const UINT table[] = {LB_ADDSTRING,  LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
                               LB_GETTEXT,    LB_GETTEXTLEN,   LB_SELECTSTRING, LB_SETCURSEL,    LB_GETCURSEL};
  const int i = int(name);
  return i >= 0 && i < int(sizeof(table) / sizeof(table[0])) ? table[i] : 0;
}

namespace {
LRESULT envoyer(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  return hwnd != nullptr ? SendMessageA(hwnd, message, w, l) : 0;
}
}  // namespace

std::int32_t TListBox::GetSelIndex() {
  return hwindow != nullptr ? std::int32_t(envoyer(hwindow, GetMsgID(mn_GetCurSel), 0, 0)) : -1;
}

std::int32_t TListBox::SetSelIndex(std::int32_t index) {
  return std::int32_t(envoyer(hwindow, GetMsgID(mn_SetCurSel), WPARAM(std::intptr_t(index)), 0));
}

std::int32_t TListBox::GetStringLen(std::int32_t index) {
  return std::int32_t(envoyer(hwindow, GetMsgID(mn_GetTextLen), WPARAM(std::intptr_t(index)), 0));
}

std::int32_t TListBox::GetString(char* buffer, std::int32_t index) {
  if (buffer == nullptr) return -1;
  return std::int32_t(
      envoyer(hwindow, GetMsgID(mn_GetText), WPARAM(std::intptr_t(index)), reinterpret_cast<LPARAM>(buffer)));
}

std::int32_t TListBox::GetSelString(char* buffer, std::int32_t size) {
  const std::int32_t index = GetSelIndex();
  if (index < 0) return -1;
  const std::int32_t longueur = GetStringLen(index);
  if (longueur < 0) return -1;
  // Read through a copy of the item's full length: the caller's buffer may
  // be shorter than the item.
  std::string item(std::size_t(longueur) + 1, '\0');
  const std::int32_t lu = GetString(item.data(), index);
  item.resize(std::size_t(lu < 0 ? 0 : lu));
  if (longueur > size) {
    copie_bornee(item, buffer, size);
    return size;
  }
  copie_bornee(item, buffer, size);
  return lu;
}

std::int32_t TListBox::AddString(const char* text) {
  return std::int32_t(envoyer(hwindow, GetMsgID(mn_AddString), 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

std::int32_t TListBox::AddFicelle(const std::string& text) { return AddString(text.c_str()); }

void* TListBox::GetItemData(std::int32_t index) {
  return reinterpret_cast<void*>(envoyer(hwindow, LB_GETITEMDATA, WPARAM(std::intptr_t(index)), 0));
}

void TListBox::ClearList() { envoyer(hwindow, GetMsgID(mn_ResetContent), 0, 0); }

std::int32_t TListBox::GetCount() { return std::int32_t(envoyer(hwindow, GetMsgID(mn_GetCount), 0, 0)); }

std::int32_t TListBox::pred_Count() { return GetCount() - 1; }

std::uint16_t TListBox::Transfer(void* buffer, TDirection_transfert direction) {
  if (buffer != nullptr && hwindow != nullptr) {
    TListBoxTransfer slot;
    std::memcpy(&slot, buffer, sizeof slot);
    if (direction == TDirT_GetData) {
      slot.Selection = GetSelIndex();
      std::memcpy(buffer, &slot, sizeof slot);
    } else if (direction == TDirT_SetData && slot.Strings != nullptr) {
      ClearList();
      for (int i = 0; i < slot.Strings->Count(); ++i) TListBox::AddString(slot.Strings->Strings(i).c_str());
      SetSelIndex(slot.Selection);
    }
  }
  return kListBoxSlotSize;
}

std::uint16_t Tcombobox::Transfer(void* buffer, TDirection_transfert direction) {
  if (buffer != nullptr && hwindow != nullptr) {
    TListBoxTransfer slot;
    std::memcpy(&slot, buffer, sizeof slot);
    if (direction == TDirT_GetData) {
      slot.Selection = GetSelIndex();
      std::memcpy(buffer, &slot, sizeof slot);
    } else if (direction == TDirT_SetData && slot.Strings != nullptr) {
      for (int i = 0; i < slot.Strings->Count(); ++i) AddString(slot.Strings->Strings(i).c_str());
      SetSelIndex(slot.Selection);
    }
  }
  return kListBoxSlotSize;
}

std::int32_t Tcombobox::GetSelString(char* buffer, std::int32_t size) {
  const std::int32_t index = GetSelIndex();
  if (index < 0) return -1;
  const std::int32_t longueur = GetStringLen(index);
  if (longueur < 0) return -1;
  std::string item(std::size_t(longueur) + 1, '\0');
  const std::int32_t lu =
      std::int32_t(envoyer(hwindow, CB_GETLBTEXT, WPARAM(std::intptr_t(index)), reinterpret_cast<LPARAM>(item.data())));
  item.resize(std::size_t(lu < 0 ? 0 : lu));
  return copie_bornee(item, buffer, size);
}

std::int32_t Tcombobox::AddString(const char* text) {
  return std::int32_t(envoyer(hwindow, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

std::int32_t Tcombobox::GetCount() { return std::int32_t(envoyer(hwindow, CB_GETCOUNT, 0, 0)); }

std::int32_t Tcombobox::SetSelString(const char* text) {
  return std::int32_t(envoyer(hwindow, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

std::int32_t Tcombobox::GetSelString_index(char* buffer, std::int32_t index, std::int32_t) {
  if (buffer != nullptr) envoyer(hwindow, CB_GETLBTEXT, WPARAM(std::intptr_t(index)), reinterpret_cast<LPARAM>(buffer));
  return index;
}

std::int32_t Tcombobox::GetCueBanner(char* buffer, std::int32_t size) {
  if (buffer == nullptr) return 0;
  return std::int32_t(envoyer(hwindow, CB_GETCUEBANNER, reinterpret_cast<WPARAM>(buffer), LPARAM(size)));
}

std::int32_t Tcombobox::SetSelIndex(std::int32_t index) {
  return std::int32_t(envoyer(hwindow, CB_SETCURSEL, WPARAM(std::intptr_t(index)), 0));
}

std::int32_t Tcombobox::GetSelIndex() {
  return hwindow != nullptr ? std::int32_t(envoyer(hwindow, CB_GETCURSEL, 0, 0)) : -1;
}

std::int32_t Tcombobox::GetStringLen(std::int32_t index) {
  return std::int32_t(envoyer(hwindow, CB_GETLBTEXTLEN, WPARAM(std::intptr_t(index)), 0));
}

void Tcombobox::ClearList() { envoyer(hwindow, CB_RESETCONTENT, 0, 0); }

// ---- 6. TscrollBar ---------------------------------------------------------------------

TscrollBar::TscrollBar(TWinbase* owner, std::int32_t id, std::int32_t help) : Tcontrol(owner, id, help) {}

std::uint16_t TscrollBar::Transfer(void* buffer, TDirection_transfert direction) {
  if (buffer != nullptr) {
    TScrollBarTransfer slot;
    std::memcpy(&slot, buffer, sizeof slot);
    if (direction == TDirT_GetData) {
      slot.Position = GetPosition();
      std::memcpy(buffer, &slot, sizeof slot);
    } else if (direction == TDirT_SetData) {
      SetRange(slot.Minimum, slot.Maximum);
      SetPosition(slot.Position);
    }
  }
  return kScrollBarSlotSize;
}

std::int32_t TscrollBar::GetPosition() { return hwindow != nullptr ? GetScrollPos(hwindow, SB_CTL) : Position; }

void TscrollBar::SetRange(std::int32_t minimum, std::int32_t maximum) {
  if (hwindow != nullptr) SetScrollRange(hwindow, SB_CTL, minimum, maximum, TRUE);
  Maximum = maximum;
  Minimum = minimum;
}

void TscrollBar::GetRange(std::int32_t& minimum, std::int32_t& maximum) {
  minimum = Minimum;
  maximum = Maximum;
  if (hwindow != nullptr) {
    int lo = 0, hi = 0;
    if (GetScrollRange(hwindow, SB_CTL, &lo, &hi)) {
      minimum = lo;
      maximum = hi;
    }
  }
}

void TscrollBar::SetPosition(std::int32_t value) {
  std::int32_t lo = 0, hi = 0;
  GetRange(lo, hi);
  if (value > hi) value = hi;
  if (value < lo) value = lo;
  if (value != GetPosition()) {
    if (hwindow != nullptr) SetScrollPos(hwindow, SB_CTL, value, TRUE);
    Position = value;
  }
}

void TscrollBar::Commande_de_defilement(TMessage& msg) {
  const int commande = LOWORD(msg.WParam);
  const int pouce = SHORT(HIWORD(msg.WParam));
  const std::int32_t page = Maximum > 10 ? (Maximum - Minimum) / 10 : 1;
  const std::int32_t p = GetPosition();
  switch (commande) {
    case SB_LINEUP: SetPosition(p - 1); break;
    case SB_LINEDOWN: SetPosition(p + 1); break;
    case SB_PAGEUP: SetPosition(p - page); break;
    case SB_PAGEDOWN: SetPosition(p + page); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: SetPosition(pouce); break;
    case SB_TOP: SetPosition(Minimum); break;
    case SB_BOTTOM: SetPosition(Maximum); break;
    default: break;
  }
}

void TscrollBar::WMHSCROLL(TMessage& msg) { Commande_de_defilement(msg); }
void TscrollBar::WMVSCROLL(TMessage& msg) { Commande_de_defilement(msg); }

// ---- 7. the control procedure and do_test -------------------------------------------------------

TWinbase* Chercher_le_controle_d_une_de_ces_fenetres(TWinbase* fenetre, HWND handle) {
  if (fenetre == nullptr || fenetre->childlist == nullptr || handle == nullptr) return nullptr;
  try {
    for (int i = 0; i < fenetre->childlist->Count(); ++i) {
      auto* c = dynamic_cast<TWinbase*>(fenetre->childlist->Items(i));
      if (c != nullptr && c->hwindow == handle) return c;
    }
  } catch (...) {
    Signaler_l_echec("Recherche d'un contrôle de la fenêtre");
  }
  return nullptr;
}

TWinbase* Chercher_parmi(HWND handle) {
  if (Window_list == nullptr || handle == nullptr) return nullptr;
  for (int i = 0; i < Window_list->Count(); ++i) {
    auto* w = dynamic_cast<TWinbase*>(Window_list->Items(i));
    if (TWinbase* c = Chercher_le_controle_d_une_de_ces_fenetres(w, handle)) return c;
  }
  return nullptr;
}

namespace {

// The control's own procedure, replaced by Proc_STATIC_INFO_VERAD: it still
// receives WM_DESTROY and WM_NCDESTROY, so the platform control frees what
// it made for the window.
std::map<HWND, WNDPROC>& procedures_d_origine() {
  static std::map<HWND, WNDPROC> procedures;
  return procedures;
}

// Paints into `dc` (the control's) the part of its owner's background that
// lies under the control.
void Peindre_le_fond_du_proprietaire(TWinbase* controle, HDC dc) {
  TWinbase* proprietaire = controle->parent;
  if (dc == nullptr || proprietaire == nullptr || proprietaire->hwindow == nullptr) return;
  TRect client;
  GetClientRect(proprietaire->hwindow, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  POINT origine{0, 0};
  MapWindowPoints(controle->hwindow, proprietaire->hwindow, &origine, 1);
  TRect r;
  GetClientRect(controle->hwindow, &r);
  if (r.right <= 0 || r.bottom <= 0) return;
  // A picture of the control's size, its origin moved to the control's place
  // in the owner: the owner paints its whole background in its own
  // coordinates and only the control's part is kept (a picture of the
  // owner's size for each control made a dialog's repaint slow).
  HDC memoire = CreateCompatibleDC(dc);
  HBITMAP image = CreateCompatibleBitmap(dc, r.right, r.bottom);
  HGDIOBJ ancienne = SelectObject(memoire, image);
  SetViewportOrgEx(memoire, -origine.x, -origine.y, nullptr);
  const TRect garde = proprietaire->xy_rect;
  proprietaire->xy_rect = client;
  proprietaire->Dessine_le_font_dark_or_white(memoire);
  proprietaire->xy_rect = garde;
  BitBlt(dc, 0, 0, r.right, r.bottom, memoire, origine.x, origine.y, SRCCOPY);
  SelectObject(memoire, ancienne);
  DeleteObject(image);
  DeleteDC(memoire);
}

}  // namespace

LRESULT Proc_STATIC_INFO_VERAD(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY || message == WM_NCDESTROY) {
    auto& procedures = procedures_d_origine();
    const auto i = procedures.find(hwnd);
    if (i != procedures.end()) {
      const WNDPROC origine = i->second;
      if (message == WM_NCDESTROY) procedures.erase(i);
      return CallWindowProcA(origine, hwnd, message, wparam, lparam);
    }
  }
  TWinbase* o = Chercher_parmi(hwnd);
  if (o == nullptr) return DefWindowProcA(hwnd, message, wparam, lparam);
  TMessage m;
  m.Msg = message;
  m.WParam = wparam;
  m.LParam = lparam;
  m.Result = 0;
  try {
    switch (message) {
      case WM_MOVE: o->wmmove(m); return 0;
      case WM_SIZE: o->wmsize(m); return 0;
      case WM_CTLCOLOR: o->wmctlcolor(m); return 0;
      case WM_SETCURSOR: o->WMSetcursor(m); return 0;
      case WM_DRAWITEM: o->WMDRAWITEM(m); return 0;
      case WM_MEASUREITEM: o->WMMEASUREITEM(m); return 0;
      case WM_CHAR: o->WMCHAR(m); return 0;
      case WM_COMMAND: o->WMCOMMAND(m); return 0;
      case WM_SYSCOMMAND: o->WMSYSCOMMAND(m); return 0;
      case WM_MOUSEMOVE: o->WMMousemove(m); return 0;
      case WM_MOUSEWHEEL: o->WMMOUSEWHEEL(m); return 0;
      case BM_CLICK:
        // A click asked by the program or the dialog manager (a mnemonic, a
        // test) is a press and a release, as the button's own procedure
        // does it: the default procedure would drop it.
        if (!IsWindowEnabled(hwnd)) return 0;
        SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
        return 0;
      case WM_LBUTTONDOWN: o->WMLBUTTONDOWN(m); return 0;
      case WM_LBUTTONUP: o->WMLBUTTONUP(m); return 0;
      case WM_LBUTTONDBLCLK: o->WMLBUTTONDBLCLK(m); return 0;
      case WM_RBUTTONDOWN: o->WMRButtonDown(m); return 0;
      case WM_RBUTTONUP: o->WMRBUTTONUP(m); return 0;
      case WM_RBUTTONDBLCLK: o->WMRBUTTONDBLCLK(m); return 0;
      case WMP_SET_PAINTURE_CONTROL: o->WMSet_Painture_Control(m); return 0;
      case WMP_CHILD_WINDOW_CLOSE: o->WMuser_child_window_close(m); return 0;
      case WM_SETTEXT: {
        // The text is the window text the default procedure keeps; the
        // program paints it, so a new text (SetDlgItemText, SetWindowText)
        // must be painted again or the old one stays on screen. The same
        // text again repaints nothing, as SetText promises: labels rewritten
        // at every tick of a timer would otherwise be painted at each one.
        const char* nouveau = reinterpret_cast<const char*>(lparam);
        const bool change = texte_de_fenetre(hwnd) != (nouveau != nullptr ? nouveau : "");
        const LRESULT r = DefWindowProcA(hwnd, message, wparam, lparam);
        if (change) InvalidateRect(hwnd, nullptr, TRUE);
        return r;
      }
      case WM_ERASEBKGND:
        // The control is transparent over its owner, as on the desktop the
        // program was made for: what lies under it is the owner's background.
        Peindre_le_fond_du_proprietaire(o, reinterpret_cast<HDC>(wparam));
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc != nullptr && o->Allow_paint() && o->visible) o->Special_paint(dc);
        EndPaint(hwnd, &ps);
        return 0;
      }
      default: {
        // A colour button keeps the messages of its own procedure that this
        // one does not route (the middle button that opens the rectangle
        // picker, the chooser's other notices).
        const auto i = procedures_d_origine().find(hwnd);
        if (i != procedures_d_origine().end() && i->second == &PROC_COLOR_VERAD)
          return CallWindowProcA(i->second, hwnd, message, wparam, lparam);
        return DefWindowProcA(hwnd, message, wparam, lparam);
      }
    }
  } catch (...) {
    // A failing painter or handler leaves the control as it was; the
    // failure and its cause go to the failure report.
    Signaler_l_echec("Message d'un contrôle dessiné par le programme");
    return 0;
  }
}

bool do_test(TWinbase* enfant) {
  if (enfant == nullptr || enfant->hwindow == nullptr) return false;
  const std::type_info& classe = typeid(*enfant);
  const bool servi = dynamic_cast<Tcolor_degra_button*>(enfant) != nullptr || classe == typeid(Tstatic) ||
                     classe == typeid(TStatic_center) || classe == typeid(Tedit) || classe == typeid(Tradiobutton) ||
                     classe == typeid(Tcheckbox) || classe == typeid(TGroupebox) ||
                     classe == typeid(Tgroupebox_round) || classe == typeid(T_Button_scroll) ||

                     dynamic_cast<TCadre_button*>(enfant) != nullptr;
  if (!servi) return false;
  Installer_la_procedure_d_information(enfant);
  return true;
}

void Installer_la_procedure_d_information(TWinbase* controle) {
  if (controle == nullptr || controle->hwindow == nullptr) return;
  const auto procedure = reinterpret_cast<LONG_PTR>(&Proc_STATIC_INFO_VERAD);
  const LONG_PTR actuelle = GetWindowLongA(controle->hwindow, GWL_WNDPROC);
  if (actuelle != procedure) {
    procedures_d_origine()[controle->hwindow] = reinterpret_cast<WNDPROC>(actuelle);
    SetWindowLongA(controle->hwindow, GWL_WNDPROC, procedure);
  }
}

Tcheckbox* Case_du_dialogue(TWinbase* dialogue, std::int32_t identifiant) {
  if (dialogue == nullptr || dialogue->hwindow == nullptr) return nullptr;
  HWND h = GetDlgItem(dialogue->hwindow, identifiant);
  return h != nullptr ? dynamic_cast<Tcheckbox*>(Chercher_le_controle_d_une_de_ces_fenetres(dialogue, h)) : nullptr;
}

bool Case_cochee(TWinbase* dialogue, std::int32_t identifiant) {
  Tcheckbox* c = Case_du_dialogue(dialogue, identifiant);
  return c != nullptr && c->GetCheck();
}

void Cocher_la_case(TWinbase* dialogue, std::int32_t identifiant, bool cochee) {
  if (Tcheckbox* c = Case_du_dialogue(dialogue, identifiant)) {
    c->SetCheck(cochee ? -1 : 0);
    c->Redraw(-1);
  }
}
