/*
 * Numeric edit controls and the small spin button that steps, drags and restores their value. A
 * TNumEdit keeps no number of its own: the window's text is parsed on demand, and the button and
 * the wheel go through Set_num_value, which bounds the value, rewrites the text and notifies the
 * parent. TNumEdit_plus_moins creates a T_Button_scroll beside itself; the two point at each
 * other, so each destructor clears the other's pointer. The button turns press, move and release
 * into calls on its edit and reads it back to paint the gauge.
 */
#include "framework/num_edit.h"

#include <algorithm>  // clamp

#include <climits>  // INT32_MAX, INT32_MIN
#include <cmath>    // std::cos, std::sin, std::isfinite
#include <cstring>  // strcmp, strncpy
#include <numbers>  // std::numbers::pi

#include "framework/options_d_interface.h"    // Options_d_interface: the gauge's colours
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/wutil.h"        // IntToStr, Remplace_pt_window_pt_decimal, Real_to_pchar_format
#include "framework/message_box.h"   // LoadString (string table)
#include "platform/gdi/gdi.h"
#include "platform/win/caret.h"
#include "platform/win/win.h"
#include "framework/toolbar.h"  // getstockobject_LTGRAY_BRUSH

namespace {

// A signed decimal integer that fits 32 bits, and nothing else.
bool lire_entier(const char* text, std::int32_t& out) {
  if (text == nullptr || *text == '\0') return false;
  const char* p = text;
  const bool negatif = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (*p == '\0') return false;
  long long v = 0;
  for (; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return false;
    v = v * 10 + (*p - '0');
    // Stopping at the first excess keeps v far from overflowing however long the text is.
    // 2147483648 itself passes here because "-2147483648" is valid; without a minus sign the test
    // after the loop refuses it.
    if (v > 2147483648LL) return false;
  }
  if (negatif) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

// v + d without leaving 32 bits: the bounds clamp afterwards anyway.
std::int32_t ajouter(std::int32_t v, std::int64_t d) {
  // The sum is made in 64 bits and saturated: 2147483647 + 1 stays 2147483647 instead of wrapping
  // to a negative value that would be bounded to the minimum.
  const std::int64_t r = static_cast<std::int64_t>(v) + d;
  return static_cast<std::int32_t>(r > INT32_MAX ? INT32_MAX : (r < INT32_MIN ? INT32_MIN : r));
}

std::int32_t borner(std::int32_t v, std::int32_t mini, std::int32_t maxi) {
  if (mini > maxi) return v;  // bounds given the wrong way round: nothing to keep to
  return v < mini ? mini : (v > maxi ? maxi : v);
}

}  // namespace

// ---- TNumEdit ---------------------------------------------------------------------------------

TNumEdit::TNumEdit(TWinbase* owner, std::int32_t identifiant, std::int32_t nb_caracteres, std::int32_t minimum,
                   std::int32_t maximum, std::int32_t son_help)
    : Tedit(owner, identifiant, nb_caracteres + 1, son_help), MinValue(minimum), MaxValue(maximum) {}

// Empty text, stray characters or a number beyond 32 bits read as 0. The result is not bounded, so
// while the user types it may lie outside MinValue..MaxValue.
std::int32_t TNumEdit::Get_num_value() {
  char buffer[256] = {};
  if (hwindow != nullptr) GetWindowTextA(hwindow, buffer, sizeof buffer);
  std::int32_t v = 0;
  return lire_entier(buffer, v) ? v : 0;
}

std::string TNumEdit::Get_string_value() { return wutil::IntToStr(Get_num_value()); }

// Bounds the value, writes it as text and then tells the parent if notify is non-zero. When the
// text is left alone the parent is not told either, so a step against a bound sends nothing.
void TNumEdit::Set_num_value(std::int32_t value, bool two_digits, LongBool notify) {
  value = borner(value, MinValue, MaxValue);
  std::string text = wutil::IntToStr(value);
  if (two_digits && text.size() == 1) text = "0" + text;
  // The text is left alone when it is already shown as it would be written
  // ("07" stays "07"), or when it reads the same value in normal form.
  char shown[256] = {};
  if (hwindow != nullptr) GetWindowTextA(hwindow, shown, sizeof shown);
  // An empty field also reads as 0, hence the last test: without it, setting 0 would leave the
  // field blank instead of showing "0".
  if (text == shown || (!two_digits && text == Get_string_value() && *shown != '\0')) return;
  // The flag is up only during SetText, and only when a notice was asked for and is enabled; the
  // notice itself follows.
  ecrit_avec_avis_ = notify != 0 && bool_Enable_Previent_ton_Parent;
  SetText(text.c_str());
  ecrit_avec_avis_ = false;
  if (notify) Previent_ton_Parent();
}

// SendMessageA returns only when the parent has handled the message, so the parent's code runs
// inside Set_num_value. It receives the control's identifier, not the value, which it can read
// back from the edit.
void TNumEdit::Previent_ton_Parent() {
  if (!bool_Enable_Previent_ton_Parent || parent == nullptr || parent->hwindow == nullptr) return;
  SendMessageA(parent->hwindow, WMP_NUM_EDIT_CHANGE, static_cast<WPARAM>(identifiant), 0);
}

void TNumEdit::Enable_Previent_ton_Parent(bool on) { bool_Enable_Previent_ton_Parent = on; }

std::uint16_t TNumEdit::Transfer(void* buffer, TDirection_transfert direction) {
  // Transfer records are packed: the slot may sit at any address.
  if (buffer != nullptr) {
    if (direction == TDirT_GetData) {
      const std::int32_t v = borner(Get_num_value(), MinValue, MaxValue);
      std::memcpy(buffer, &v, sizeof v);
    } else if (direction == TDirT_SetData) {
      std::int32_t v = 0;
      std::memcpy(&v, buffer, sizeof v);
      SetInt(v);
    }
  }
  return 4;
}

void TNumEdit::WMMOUSEWHEEL(TMessage& msg) {
  // The wheel movement is a signed 16-bit number: 0xFF88 must become -120, not 65416. Only its
  // sign counts, so 240 still moves the value by one.
  const short delta = static_cast<short>(HIWORD(msg.WParam));
  if (delta > 0) {
    Set_num_value(ajouter(Get_num_value(), 1), false, -1);
  } else if (delta < 0) {
    Set_num_value(ajouter(Get_num_value(), -1), false, -1);
  }
}

// ---- TNumEdit_plus_moins ------------------------------------------------------------------------

void TNumEdit_plus_moins::Setupwindow() {
  Tcontrol::Setupwindow();
  // A dialog runs its children's set-up twice: one spin button only.
  if (un_plus_moins == nullptr && parent != nullptr) un_plus_moins = new T_Button_scroll(parent, this);
}

// Once Frere is null the button's mouse handlers and painting stop early. The button is not
// deleted here, as the parent's child list holds it.
TNumEdit_plus_moins::~TNumEdit_plus_moins() {
  // The owner's list may free the edit before its spin button.
  if (un_plus_moins != nullptr) un_plus_moins->Frere = nullptr;
}

void TNumEdit_plus_moins::show(int commande) {
  Tcontrol::show(commande);
  if (un_plus_moins != nullptr) un_plus_moins->show(commande);
}

// ---- TRealEdit -----------------------------------------------------------------------------------

TRealEdit::TRealEdit(TWinbase* owner, std::int32_t identifiant, std::int32_t textlen, double minimum, double maximum,
                     std::int32_t decimales)
    : Tedit(owner, identifiant, textlen, 0), MinValue(minimum), MaxValue(maximum), nb_decimal(decimales) {}

std::uint16_t TRealEdit::Transfer(void* buffer, TDirection_transfert direction) {
  // Transfer records are packed: the slot may sit at any address.
  if (buffer != nullptr) {
    if (direction == TDirT_GetData) {
      char text[1025] = {};
      if (hwindow != nullptr) GetWindowTextA(hwindow, text, sizeof text);
      Remplace_pt_window_pt_decimal(text);
      double v = String_to_real(text);
      // A non-finite result becomes 0 before the bounds apply, so with bounds 1..5 it ends up as
      // 1. NaN would otherwise pass through them, since every ordering comparison with it is
      // false.
      if (!std::isfinite(v)) v = 0;
      // Bounds given as an empty range (0, 0 by some callers) keep nothing out.
      if (MinValue < MaxValue) v = v < MinValue ? MinValue : (v > MaxValue ? MaxValue : v);
      std::memcpy(buffer, &v, sizeof v);
    } else if (direction == TDirT_SetData) {
      double v = 0;
      std::memcpy(&v, buffer, sizeof v);
      char text[128] = {};
      Real_to_pchar_format(v, text, 10, nb_decimal);
      const char* debut = text;
      while (*debut == ' ') ++debut;
      SetText(debut);
    }
  }
  return 8;
}

// ---- TText_Commentaire --------------------------------------------------------------------------

void TText_Commentaire::Show_text(const char* text) {
  if (text == nullptr || std::strcmp(text, pc) == 0) return;
  Tcontrol::show(SW_SHOW);
  std::strncpy(pc, text, sizeof pc - 1);
  pc[sizeof pc - 1] = '\0';
  Invalidate();
}

void TText_Commentaire::Show_inttext(std::int32_t id) {
  char text[101] = {};
  LoadString(static_cast<std::uint16_t>(id), text, sizeof text);
  Show_text(text);
}

void TText_Commentaire::Hide() {
  // Emptying pc makes the next Show_text see a change; otherwise asking for the same text again
  // would return early and leave the control hidden.
  pc[0] = '\0';
  Tcontrol::show(SW_HIDE);
}

bool TText_Commentaire::Allow_paint() { return true; }

void TText_Commentaire::Sous_Paint(HDC dc) {
  Dessine_le_font_dark_or_white(dc);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 2, 0, pc, static_cast<int>(std::strlen(pc)));
}

// ---- T_Button_scroll -----------------------------------------------------------------------------

T_Button_scroll::T_Button_scroll(TWinbase* owner, TNumEdit* frere) : TMoving_Paint_Capture(owner), Frere(frere) {
  reset_touche();
  Modified = false;
  Was_sur_extremiter = false;
  Create("marine_spin");
  // It moves no transfer bytes; the owner frees it with its other children.
  if (owner != nullptr && owner->childlist != nullptr) owner->childlist->Add(this);
}

T_Button_scroll::~T_Button_scroll() {
  // Freed by its window's end rather than by the owner's list: leave the list.
  if (parent != nullptr && parent->childlist != nullptr && parent->childlist->IndexOf(this) >= 0) {
    // Extract takes the entry out without freeing it, so the list does not delete this object a
    // second time.
    parent->childlist->Extract(this);
  }
  // Frere is live here: an edit that goes first clears it (see its destructor).
  auto* edit = dynamic_cast<TNumEdit_plus_moins*>(Frere);
  if (edit != nullptr && edit->un_plus_moins == this) edit->un_plus_moins = nullptr;
}

std::string T_Button_scroll::GetClassName() { return "TramakMarineSpin"; }
DWORD T_Button_scroll::Getstyle() { return 0x50000000; }  // WS_CHILD | WS_VISIBLE
bool T_Button_scroll::Allow_paint() { return true; }

void T_Button_scroll::Setupwindow() {
  TRect_Window::Setupwindow();
  if (Frere == nullptr || Frere->hwindow == nullptr || hwindow == nullptr) return;
  RECT fenetre{}, client{};
  GetWindowRect(Frere->hwindow, &fenetre);
  GetClientRect(Frere->hwindow, &client);
  // The edit's screen corner is turned into the owner's client coordinates, which MoveWindow
  // expects for a child. With the edit at (80, 40) there and a client width of 40, the button
  // lands at x = 80 + 40 + 6 = 126, y = 40.
  POINT coin{fenetre.left, fenetre.top};
  HWND owner = GetParent(hwindow);
  if (owner != nullptr) ScreenToClient(owner, &coin);
  MoveWindow(hwindow, coin.x + client.right + 6, coin.y, 24, 20, FALSE);
  ShowWindow(hwindow, SW_SHOW);
  RECT propre{};
  GetClientRect(hwindow, &propre);
  millieu = propre.bottom / 2;  // known before the first paint: a press may come first
}

void T_Button_scroll::reset_touche() {
  touche_plus = false;
  touche_Moins = false;
  touche_Central = false;
}

// millieu is both x and y of the centre, as the discs fill a square of the button's height. The
// radius is 5, like the dot in Sous_Paint: an offset of (3, 4) gives 25 and is inside, (4, 4)
// gives 32 and is not.
bool T_Button_scroll::Sur_millieu(const TPoint& p) const {
  const std::int32_t dx = p.x - millieu, dy = p.y - millieu;
  return dx * dx + dy * dy <= 25;
}

bool T_Button_scroll::Is_Sur_extremiter() {
  if (!touche_Central || Frere == nullptr) return false;
  const std::int32_t v = Frere->Get_num_value();
  return v == Frere->MinValue || v == Frere->MaxValue;
}

bool T_Button_scroll::Cache_Paint(HDC dc) {
  Sous_Paint(dc);
  return true;
}

namespace {

// A half disc of the circle inscribed in the square (0, 0, d, d): the lower
// half below the centre line, or the upper one, as a polygon of whole
// degrees (our GDI has no chord).
void demi_disque(HDC dc, std::int32_t d, bool bas, COLORREF pen_colour, HBRUSH brush) {
  POINT pts[182];
  const double r = d / 2.0;
  int n = 0;
  // For d = 20 the lower half passes (0, 10), (10, 20) and (20, 10). Both ends are included,
  // giving 181 points, and Polygon closes the shape along the diameter.
  for (int a = 0; a <= 180; ++a) {
    const double t = a * std::numbers::pi / 180.0;
    const double x = r - r * std::cos(t);
    const double y = bas ? r + r * std::sin(t) : r - r * std::sin(t);
    pts[n++] = POINT{static_cast<LONG>(pas_round(x)), static_cast<LONG>(pas_round(y))};
  }
  HPEN pen = CreatePen(PS_SOLID, 1, pen_colour);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  Polygon(dc, pts, n);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(pen);
}

}  // namespace

void T_Button_scroll::Sous_Paint(HDC dc) {
  Dessine_le_font_dark_or_white(dc);
  if (Frere == nullptr || Frere->hwindow == nullptr || !IsWindowVisible(Frere->hwindow) || !visible) return;
  RECT client{};
  GetClientRect(hwindow, &client);
  const std::int32_t hauteur = client.bottom;
  millieu = hauteur / 2;
  const COLORREF ombre = GetSysColor(COLOR_BTNSHADOW);
  const bool sur_bas = survole_ && aplot.y > millieu;
  const bool sur_haut = survole_ && aplot.y <= millieu;

  // Lower half: minus one.
  HBRUSH brush;
  // Colours are 0x00BBGGRR. The strong shade means a release now would step the value; the paler
  // one means the half is pressed but la_souris_est_capture is off, so a release would change
  // nothing.
  if (touche_Moins && la_souris_est_capture) brush = CreateSolidBrush(0x00FF00);
  else if (touche_Moins) brush = CreateSolidBrush(0x80FF80);
  else if (sur_bas && !down) brush = CreateSolidBrush(RGB(180, 255, 180));
  else brush = getstockobject_LTGRAY_BRUSH();
  demi_disque(dc, hauteur, true, ombre, brush);
  DeleteObject(brush);
  // Upper half: plus one.
  if (touche_plus && la_souris_est_capture) brush = CreateSolidBrush(0xFFFF00);
  else if (touche_plus) brush = CreateSolidBrush(0xFDE6CF);
  else if (sur_haut && !down) brush = CreateSolidBrush(RGB(255, 180, 180));
  else brush = getstockobject_LTGRAY_BRUSH();
  demi_disque(dc, hauteur, false, ombre, brush);
  DeleteObject(brush);

  HPEN pen = CreatePen(PS_SOLID, 1, ombre);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  MoveToEx(dc, 1, millieu, nullptr);
  LineTo(dc, hauteur - 1, millieu);
  SelectObject(dc, old_pen);
  DeleteObject(pen);

  // The centre dot: red at rest, yellow while dragged, blue on a bound.
  COLORREF point = 0x0000FF;
  if (touche_Central) point = Is_Sur_extremiter() ? (la_souris_est_capture ? 0xFFFF00 : 0xFF0000) : 0x00FFFF;
  HBRUSH brush_point = CreateSolidBrush(point);
  HPEN pen_point = CreatePen(PS_SOLID, 1, point);
  HGDIOBJ ob = SelectObject(dc, brush_point);
  HGDIOBJ op = SelectObject(dc, pen_point);
  Ellipse(dc, millieu - 5, millieu - 5, millieu + 5, millieu + 5);
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(pen_point);
  DeleteObject(brush_point);

  Affiche_le_gradateur(dc);
}

void T_Button_scroll::Affiche_le_gradateur(HDC dc) {
  if (Frere == nullptr || hwindow == nullptr) return;
  RECT client{};
  GetClientRect(hwindow, &client);
  const std::int32_t hauteur = client.bottom;
  const std::int64_t etendue = static_cast<std::int64_t>(Frere->MaxValue) - Frere->MinValue;
  // Equal bounds leave nothing to measure: the gauge reads empty.
  const double r =
      etendue != 0 ? static_cast<double>(static_cast<std::int64_t>(Frere->Get_num_value()) - Frere->MinValue) / etendue
                   : 0.0;
  // Distance of the split from the top: a value of 25 in 0..100 on a height of 20 gives y = 5, so
  // 5 rows take the upper colours and 15 the lower. At the minimum the lower colour covers the
  // strip.
  const std::int32_t y = static_cast<std::int32_t>(pas_round(static_cast<long double>(r) * hauteur));
  const std::int32_t gauche = client.right - 3;
  const bool zorid = Options_d_interface.Option_a_Zorid != 0;
  const bool varlen = Options_d_interface.Option_a_Varlen != 0;

  COLORREF bas;
  if (r == 0) bas = 0x6075F9;
  else if (varlen) bas = 0xFFFF00;
  else if (zorid) bas = 0x099CFB;
  else bas = 0x0000FF;
  HBRUSH b1 = CreateSolidBrush(bas);
  HPEN p1 = CreatePen(PS_SOLID, 1, bas);
  HGDIOBJ ob = SelectObject(dc, b1);
  HGDIOBJ op = SelectObject(dc, p1);
  Rectangle(dc, gauche, y, client.right, hauteur);
  COLORREF haut_pen, haut_brush;
  if (zorid) haut_pen = haut_brush = 0xFF0000;
  else if (varlen) haut_pen = haut_brush = 0x606060;
  else {
    haut_pen = 0x808080;
    haut_brush = 0x606060;
  }
  HBRUSH b2 = CreateSolidBrush(haut_brush);
  HPEN p2 = CreatePen(PS_SOLID, 1, haut_pen);
  SelectObject(dc, b2);
  SelectObject(dc, p2);
  Rectangle(dc, gauche, 0, client.right, y);
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(b1);
  DeleteObject(p1);
  DeleteObject(b2);
  DeleteObject(p2);
}

void T_Button_scroll::WMLBUTTONDOWN(TMessage& msg) {
  if (down || Frere == nullptr) return;
  down = true;
  // Hides accumulate in Windows, so each needs its ShowCaret at release; the test on down prevents
  // a second hide during the same press.
  HideCaret(Frere->hwindow);
  // Old_value is kept from the first press only, as the value a right click returns to; later
  // presses leave it alone.
  if (!Modified) {
    Old_value = Frere->Get_num_value();
    Modified = true;
  }
  reset_touche();
  const TPoint p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  if (Sur_millieu(p)) {
    Start_Value = Frere->Get_num_value();
    touche_Central = true;
  } else if (p.y > millieu) {
    touche_Moins = true;
  } else {
    touche_plus = true;
  }
  Redraw(-1);
}

void T_Button_scroll::WMMousemove(TMessage& msg) {
  if (Frere == nullptr) return;
  const TPoint p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  if (!down) {
    TMoving_Paint_Capture::WMMousemove(msg);
    survole_ = la_souris_est_capture != 0;
    if (Sur_millieu(p)) SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
    return;
  }
  if (!touche_Central) return;
  SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
  // Moving up raises the value; y beyond 32000 is a position above the button.
  std::int32_t y = HIWORD(msg.LParam);
  if (y > 32000) y -= 65536;
  // Each move counts from Start_Value and the centre line, not from the last move, so going back
  // down undoes the climb: from 50 with millieu 10, y = -5 gives 50 + 15 = 65 and y = 10 gives 50
  // again.
  Frere->Set_num_value(ajouter(Start_Value, static_cast<std::int64_t>(millieu) - y), false, -1);
  // During a drag the gauge alone is drawn directly; the whole button is redrawn only when the
  // value reaches or leaves a bound, where the dot changes colour.
  HDC dc = GetDC(hwindow);
  if (dc != nullptr) {
    Affiche_le_gradateur(dc);
    ReleaseDC(hwindow, dc);
  }
  const bool sur_borne = Is_Sur_extremiter();
  if (sur_borne != Was_sur_extremiter) Redraw(-1);
  Was_sur_extremiter = sur_borne;
}

void T_Button_scroll::WMLBUTTONUP(TMessage& msg) {
  if (!down || Frere == nullptr) return;
  down = false;
  ShowCaret(Frere->hwindow);
  Was_sur_extremiter = false;
  // A half steps once per press, at release, and only when released over it.
  if (la_souris_est_capture && !touche_Central) {
    // The direction was fixed by the press: moving to the other half before releasing does not
    // change it.
    Frere->Set_num_value(ajouter(Frere->Get_num_value(), touche_Moins ? -1 : 1), false, -1);
  }
  reset_touche();
  Redraw(-1);
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  TMoving_Paint_Capture::WMLBUTTONUP(msg);
  survole_ = false;
  // Sent after any change notice, and even when the value did not change: WMP_NUM_EDIT_CHANGE
  // reports a change, this message the end of the press.
  if (parent != nullptr && parent->hwindow != nullptr) {
    SendMessageA(parent->hwindow, WMP_NUM_EDIT_UP_MOUSE_BUTTON, static_cast<WPARAM>(Frere->identifiant), 0);
  }
}

// The old value goes through Set_num_value, so it is bounded and the parent is notified. Modified
// stays set, so a later right click returns to the same value.
void T_Button_scroll::WMRBUTTONUP(TMessage& msg) {
  // A right click undoes everything the spin button changed since its first press.
  if (Modified && Frere != nullptr) Frere->Set_num_value(Old_value, false, -1);
}

bool T_Button_scroll::Souris_sur_Show_text(const TPoint& ecran, TText_Commentaire* commentaire) {
  if (hwindow == nullptr) return false;
  RECT r{};
  GetWindowRect(hwindow, &r);
  if (ecran.x < r.left || ecran.x >= r.right || ecran.y < r.top || ecran.y >= r.bottom) return false;
  if (commentaire != nullptr) commentaire->Show_text(kTexteSpin);
  return true;
}

// Holds the last good value while the text is not a plain number: "-" alone, "12a", "+5" or an
// empty field return derniere unchanged, whereas "250" with bounds 0..100 stores and returns 100.
// MinValue must not exceed MaxValue, as std::clamp requires.
std::int32_t Valeur_ou_derniere(TNumEdit& edit, std::int32_t& derniere) {
  const std::string t = edit.GetString();
  bool nombre = !t.empty();
  for (std::size_t i = 0; i < t.size() && nombre; ++i)
    nombre = (t[i] >= '0' && t[i] <= '9') || (i == 0 && t[i] == '-' && t.size() > 1);
  if (nombre) derniere = std::clamp(edit.Get_num_value(), edit.MinValue, edit.MaxValue);
  return derniere;
}
