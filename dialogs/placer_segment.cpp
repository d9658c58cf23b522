// The placement window of the line tool, its length gauge and its picture
// buttons.

#include "dialogs/placer_segment.h"

#include <cmath>
#include <cstdio>   // snprintf
#include <cstdlib>  // atoi
#include <cstring>
#include <set>
#include <string>

#include "dialogs/dialogues_outils_fwd.h"
#include "framework/help_pages.h"    // Aide_context
#include "framework/num_edit.h"      // TNumEdit_plus_moins
#include "model/tool_defaults.h"     // ppr
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"

namespace {
// Serves both as the window's own help page and as the page command 900 opens.
constexpr std::int32_t kAidePlacement = 1302;
// By the window object's address only: a reference the line tool kept may
// be to a window freed since.
std::set<const TWinbase*>& vivants() {
  // Built on first use, so it exists before any window registers. The addresses are only compared,
  // never followed, which makes a lookup with a stale pointer harmless.
  static std::set<const TWinbase*> s;
  return s;
}
}  // namespace

// ---- the gauge ----------------------------------------------------------------------------

Tlength_button::Tlength_button(TWinbase* owner, std::int32_t maximum, std::int32_t longueur, std::int32_t son_help,
                               std::int32_t identifiant)
    : Tombre_direction_button(owner, identifiant, son_help),
      length(longueur),
      maxilength(maximum),
      length_survoller(longueur) {}

// Draws the whole gauge into a memory bitmap and copies it in one go, so the repaint on each mouse
// move doesn't flicker. The mouse capture doubles as the "hovered" flag: only then is the second,
// hollow marker drawn.
void Tlength_button::Sous_Paint(HDC cible) {
  if (hwindow == nullptr) return;
  RECT client;
  GetClientRect(hwindow, &client);
  const std::int32_t w = client.right, h = client.bottom;
  if (w <= 0 || h <= 0) return;
  HDC dc = CreateCompatibleDC(cible);
  HBITMAP bm = CreateCompatibleBitmap(cible, w, h);
  HGDIOBJ ancien = SelectObject(dc, bm);
  Rectangle(dc, 0, 0, w, h);
  // Dark at zero, light towards the maximum: with w = 200, column 50 gets grey 64 (63.75 rounded).
  for (std::int32_t x = 0; x <= w - 2; ++x) {
    const std::int32_t g = std::int32_t(std::nearbyint(double(x) / w * 255));
    HPEN p = CreatePen(PS_SOLID, 1, RGB(g, g, g));
    HGDIOBJ a = SelectObject(dc, p);
    MoveToEx(dc, x, 1, nullptr);
    LineTo(dc, x, h - 1);
    SelectObject(dc, a);
    DeleteObject(p);
  }
  // Keeps the two marker divisions below defined when the maximum is zero.
  const double m = maxilength != 0 ? double(maxilength) : 1.0;
  HPEN jaune = CreatePen(PS_SOLID, 1, 0x00FFFF);
  HGDIOBJ ancien_stylo = SelectObject(dc, jaune);
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  const bool capture = GetCapture() == hwindow;
  if (capture) {
    const std::int32_t x = std::int32_t(std::nearbyint(length_survoller / m * w));
    Rectangle(dc, x - 5, 2, x + 5, 15);
  }
  HBRUSH vert = CreateSolidBrush(0x00FF00);
  SelectObject(dc, vert);
  // The value's share of the maximum, scaled to the width: 1500 of 3000 on a 200 pixel gauge gives
  // x = 100, a green box from 95 to 105.
  const std::int32_t x = std::int32_t(std::nearbyint(length / m * w));
  Rectangle(dc, x - 5, 2, x + 5, 15);
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancien_stylo);
  DeleteObject(vert);
  DeleteObject(jaune);
  char texte[32];
  // Tenths of a millimetre divided by 100 give centimetres: 750 reads "7.5".
  std::snprintf(texte, sizeof texte, "%.1f", (capture ? length_survoller : length) / 100.0);
  HFONT f = CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "arial");
  HGDIOBJ ancienne_police = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, texte, std::int32_t(std::strlen(texte)), &s);
  // The text goes to the end away from the hovered value, in a colour that shows on the ramp
  // there: with a maximum of 3000, a hovered 900 puts it in red at the light right end, 2000 in
  // yellow at the dark left end.
  if (maxilength / 2 > length_survoller) {
    SetTextColor(dc, 0x0000FF);
    TextOutA(dc, w - s.cx - 10, 2, texte, std::int32_t(std::strlen(texte)));
  } else {
    SetTextColor(dc, 0x00FFFF);
    TextOutA(dc, 10, 2, texte, std::int32_t(std::strlen(texte)));
  }
  SelectObject(dc, ancienne_police);
  DeleteObject(f);
  BitBlt(cible, 0, 0, w, h, dc, 0, 0, SRCCOPY);
  // A bitmap still selected in a DC can't be deleted, hence this order.
  SelectObject(dc, ancien);
  DeleteObject(bm);
  DeleteDC(dc);
}

// Takes the capture on entry because a window without it gets no move once the mouse is outside;
// that outside move is what releases the capture and removes the hover marker.
void Tlength_button::WMMousemove(TMessage& msg) {
  if (hwindow == nullptr) return;
  RECT client;
  GetClientRect(hwindow, &client);
  // The coordinates are signed: under capture, a position left of or above the gauge is negative
  // and must not turn into a large positive number.
  const POINT p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  const bool dedans = p.x >= 0 && p.y >= 0 && p.x < client.right && p.y < client.bottom;
  const bool capture = GetCapture() == hwindow;
  if (!capture && dedans) SetCapture(hwindow);
  if (capture && !dedans) ReleaseCapture();
  if (dedans && client.right > 0) {
    // On a 200 pixel gauge with maximum 3000, x = 51 gives 765, and Ctrl makes it 800. The last
    // pixel, 199, gives 2985, so the mouse alone never quite reaches the maximum.
    length_survoller = std::int32_t(std::nearbyint(double(maxilength) * p.x / client.right));
    if ((msg.WParam & MK_CONTROL) != 0) length_survoller = std::int32_t(std::nearbyint(length_survoller / 100.0)) * 100;
  }
  InvalidateRect(hwindow, nullptr, FALSE);
}

// Takes the value the last mouse move computed; the click's own position isn't read. The posted
// message makes the window's `wmstop_mouvement` copy it to the record and the edit.
void Tlength_button::WMLBUTTONDOWN(TMessage&) {
  length = length_survoller;
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WMP_STOP_MOUVEMENT, 0, 0);
}

// ---- the picture buttons ------------------------------------------------------------------

namespace {
// The picture "A<angle>" (normal) or "A<angle + 1>" (pressed): an arrow
// from the centre in that direction, on a light background.
HBITMAP image_de_fleche(const char* nom) {
  // The parity carries the state: "A181" is odd, so pressed, with angle 180; "A180" is the same
  // arrow unpressed. A null name or one not starting with 'A' counts as 0, an unpressed arrow to
  // the right.
  const std::int32_t n = nom != nullptr && nom[0] == 'A' ? std::atoi(nom + 1) : 0;
  const bool enfonce = n % 2 != 0;
  const double a = (n - (enfonce ? 1 : 0)) * M_PI / 180;
  constexpr std::int32_t kTaille = 20;
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  // Made from the screen DC, since a new memory DC holds a monochrome bitmap and would yield a
  // monochrome one.
  HBITMAP bm = CreateCompatibleBitmap(ecran, kTaille, kTaille);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancien = SelectObject(dc, bm);
  RECT r{0, 0, kTaille, kTaille};
  HBRUSH fond = CreateSolidBrush(0xF0F0F0);
  FillRect(dc, &r, fond);
  DeleteObject(fond);
  const COLORREF c = enfonce ? 0x0070E0 : 0x404040;
  HPEN p = CreatePen(PS_SOLID, 2, c);
  HBRUSH b = CreateSolidBrush(c);
  HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, b);
  const double cx = kTaille / 2.0, cy = kTaille / 2.0;
  // The sine is subtracted because y grows downwards: for 90 degrees the tip is (10, 2) and the
  // tail (10, 17).
  const POINT bout{std::int32_t(cx + std::cos(a) * 8), std::int32_t(cy - std::sin(a) * 8)};
  MoveToEx(dc, std::int32_t(cx - std::cos(a) * 7), std::int32_t(cy + std::sin(a) * 7), nullptr);
  LineTo(dc, bout.x, bout.y);
  // The head's two rear corners lie 2.6 radians, about 149 degrees, either side of the direction,
  // so behind the tip.
  const POINT t[3] = {bout, {std::int32_t(cx + std::cos(a + 2.6) * 5), std::int32_t(cy - std::sin(a + 2.6) * 5)},
                      {std::int32_t(cx + std::cos(a - 2.6) * 5), std::int32_t(cy - std::sin(a - 2.6) * 5)}};
  Polygon(dc, t, 3);
  SelectObject(dc, ap);
  SelectObject(dc, ab);
  DeleteObject(p);
  DeleteObject(b);
  // The bitmap must leave this DC before it is returned, as it can be selected into only one DC at
  // a time. The caller owns it.
  SelectObject(dc, ancien);
  DeleteDC(dc);
  return bm;
}

HBITMAP charger(const char* nom) {
  HBITMAP b = LoadBitmapA(nullptr, nom);
  return b != nullptr ? b : image_de_fleche(nom);
}
}  // namespace

TBitmapRozo_Button::TBitmapRozo_Button(TWinbase* owner, const char* image_enfoncee, const char* image_normale,
                                       std::int32_t son_help, std::int32_t identifiant)
    : T_button_owner_rozo(owner, identifiant, son_help), normale(charger(image_normale)), enfoncee(charger(image_enfoncee)) {}

// Both pictures belong to the button, whether loaded or drawn.
TBitmapRozo_Button::~TBitmapRozo_Button() {
  if (normale != nullptr) DeleteObject(normale);
  if (enfoncee != nullptr) DeleteObject(enfoncee);
}

// The background is filled first because `Sous_Paint` skips transparent pixels, where the other
// picture would otherwise remain visible.
void TBitmapRozo_Button::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r;
  GetClientRect(hwindow, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  Sous_Paint(dc);
}

void TBitmapRozo_Button::Sous_Paint(HDC dc) {
  HBITMAP image = enfonce ? enfoncee : normale;
  if (image == nullptr || normale == nullptr) return;
  BITMAP taille{};
  // The normal picture's size governs the loop for both pictures.
  GetObjectA(normale, sizeof taille, &taille);
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ ancien = SelectObject(m, image);
  const COLORREF transparent = GetPixel(m, 1, 1);
  // The outermost rows and columns are left out: a 20 by 20 picture is copied from 1 to 18.
  for (std::int32_t y = 1; y < taille.bmHeight - 1; ++y)
    for (std::int32_t x = 1; x < taille.bmWidth - 1; ++x) {
      const COLORREF c = GetPixel(m, x, y);
      if (c != transparent) SetPixelV(dc, x, y, c);
    }
  SelectObject(m, ancien);
  DeleteDC(m);
}

// The capture brings the release here even when the mouse has left the button, so it can't stay
// drawn as pressed.
void TBitmapRozo_Button::WMLBUTTONDOWN(TMessage&) {
  if (hwindow == nullptr) return;
  SetCapture(hwindow);
  enfonce = true;
  InvalidateRect(hwindow, nullptr, TRUE);
}

// A release outside cancels the click: the button springs back but no command is posted.
void TBitmapRozo_Button::WMLBUTTONUP(TMessage& msg) {
  if (hwindow == nullptr) return;
  RECT client;
  GetClientRect(hwindow, &client);
  const POINT p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  if (p.x >= 0 && p.y >= 0 && p.x < client.right && p.y < client.bottom && parent != nullptr &&
      parent->hwindow != nullptr)
    PostMessageA(parent->hwindow, WM_COMMAND, WPARAM(identifiant), 0);
  enfonce = false;
  ReleaseCapture();
  InvalidateRect(hwindow, nullptr, TRUE);
}

// ---- the window ---------------------------------------------------------------------------

TW_placer_Visu::TW_placer_Visu(TWinbase* owner) : TDialup(owner, "DIAL_PLACE_SEGMENT", kAidePlacement) {
  const Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  angle_visu_sur_main = new Tombre_direction_button(this, 111, 0);
  angle_visu_sur_main->angle = o.place_angle;
  // The gauge stops at 3000, while the distance edit below accepts up to 10000.
  lenght = new Tlength_button(this, 3000, o.place_edit_longeur, 0, 112);
  edit_definir_angle = new TNumEdit_plus_moins(this, 200, 3, 0, 360, 0);
  edit_definir_distance = new TNumEdit_plus_moins(this, 201, 5, 1, 10000, 0);
  edit_definir_angle->Enable_Previent_ton_Parent(true);
  edit_definir_distance->Enable_Previent_ton_Parent(true);
  // The pressed picture's name comes first. No pointer is kept, as these buttons act only through
  // the command identifier they post.
  new TBitmapRozo_Button(this, "A181", "A180", 0, 610);
  new TBitmapRozo_Button(this, "A1", "A0", 0, 611);
  new TBitmapRozo_Button(this, "A91", "A90", 0, 612);
  new TBitmapRozo_Button(this, "A271", "A270", 0, 613);
  vivants().insert(this);
}

TW_placer_Visu::~TW_placer_Visu() { vivants().erase(this); }

void TW_placer_Visu::Setupwindow() {
  TDialup::Setupwindow();
  if (hwindow == nullptr) return;
  ShowWindow(hwindow, SW_SHOW);
  // Has `wmstop_mouvement` fill the edits from the dial and the gauge, which the constructor
  // loaded from the record.
  PostMessageA(hwindow, WMP_STOP_MOUVEMENT, 0, 0);
}

// Here the dial and gauge are the source; `WMnum_edit_change` is the opposite path, with the edits
// as the source.
void TW_placer_Visu::wmstop_mouvement(TMessage&) {
  Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  o.place_angle = angle_visu_sur_main->angle;
  o.place_edit_longeur = lenght->length;
  edit_definir_angle->Set_num_value(o.place_angle, false, 0);
  edit_definir_distance->Set_num_value(o.place_edit_longeur, false, 0);
}

void TW_placer_Visu::WMnum_edit_change(TMessage& msg) {
  Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  if (msg.WParam == 200) {
    o.place_angle = edit_definir_angle->Get_num_value();
    angle_visu_sur_main->angle = o.place_angle;
    angle_visu_sur_main->Redraw(-1);
  } else if (msg.WParam == 201) {
    o.place_edit_longeur = edit_definir_distance->Get_num_value();
    lenght->length = o.place_edit_longeur;
    lenght->Redraw(-1);
  }
}

std::int32_t TW_placer_Visu::Direction_apres(std::int32_t commande, std::int32_t d) {
  switch (commande) {
    case 610: return 180;
    case 611: return 0;
    case 612: return 90;
    case 613: return 270;
    case 701: return d + 5;
    case 702: return d - 5;
    case 703: return d + 10;
    case 704: return d - 10;
    case 705: return d - 15;
    case 706: return d + 15;
    case 710: return d + 1;
    case 711: return d - 1;
    // Left-right mirror: 30 becomes 150.
    case 801: return (180 - d) % 360;
    // Up-down mirror: 30 becomes 330. Zero is kept apart so that it stays 0 and doesn't become
    // 360.
    case 802: return d > 0 ? 360 - d : -d;
    // Half turn: 270 becomes 90.
    case 803: return (d + 180) % 360;
    default: return d;
  }
}

void TW_placer_Visu::WMCOMMAND(TMessage& msg) {
  TDialup::WMCOMMAND(msg);
  // Tested after the base handler, so nothing below touches the controls if no window is left by
  // then.
  if (hwindow == nullptr) return;
  Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // Commands 202 and 203 apply the number in the distance or angle edit to the gauge or the dial.
  if (id == 202) {
    lenght->length = edit_definir_distance->Get_num_value();
    o.place_edit_longeur = lenght->length;
    lenght->Redraw(-1);
  } else if (id == 203) {
    angle_visu_sur_main->angle = edit_definir_angle->Get_num_value();
    angle_visu_sur_main->Redraw(-1);
  } else if (id == 900) {
    Aide_context(kAidePlacement);
  } else {
    const std::int32_t avant = angle_visu_sur_main->angle;
    const std::int32_t apres = Direction_apres(id, avant);
    // `Direction_apres` returns the angle unchanged for foreign commands, so its result can't tell
    // them apart. This list must match its cases, or a new command would have no effect.
    const bool direction = (id >= 610 && id <= 613) || (id >= 701 && id <= 706) || id == 710 || id == 711 ||
                           (id >= 801 && id <= 803);
    if (direction) {
      angle_visu_sur_main->angle = apres;
      edit_definir_angle->Set_num_value(apres, false, 0);
      angle_visu_sur_main->Redraw(-1);
    }
  }
  // Covers command 203 and the direction commands together; for others it stores the dial's
  // current angle again.
  o.place_angle = angle_visu_sur_main->angle;
}

// ---- for the line tool --------------------------------------------------------------------

TW_placer_Visu* Creer_la_fenetre_de_placement(HWND owner) {
  auto* f = new TW_placer_Visu(nullptr);
  // On failure the object is freed here and the caller gets null, so a non-null result always has
  // to be closed by `Fermer_la_fenetre_de_placement`.
  if (f->Execdialog(owner, true) == nullptr) {
    delete f;
    return nullptr;
  }
  return f;
}

bool Placer_visu_vivant(const TWinbase* fenetre) {
  return fenetre != nullptr && vivants().count(fenetre) != 0;
}

void Montrer_la_fenetre_de_placement(TWinbase* fenetre, bool montrer) {
  // The liveness test must come first, since reading `hwindow` through a stale pointer would be
  // undefined.
  if (!Placer_visu_vivant(fenetre) || fenetre->hwindow == nullptr) return;
  ShowWindow(fenetre->hwindow, montrer ? SW_SHOW : SW_HIDE);
}

void Fermer_la_fenetre_de_placement(TWinbase* fenetre) {
  if (!Placer_visu_vivant(fenetre)) return;
  // A modeless dialog's object outlives its window: the tool frees it.
  if (fenetre->hwindow != nullptr && IsWindow(fenetre->hwindow)) DestroyWindow(fenetre->hwindow);
  // The destructor removes the address from the live set, so a second call with the same pointer
  // returns at the first test.
  delete fenetre;
}
