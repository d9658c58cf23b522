// The attribute panel's child controls.

#include "panels/wpanelattr_controles.h"

#include <cmath>
#include <cstring>

#include "foundation/hls_rvb.h"             // Get_HLS_RGB
#include "foundation/trec_pref.h"           // bool_check_activer_les_timers
#include "foundation/wutil_gradient.h"      // set_window_cyan
#include "framework/color_chooser.h"        // creer_fenetre_surgisante_couleur
#include "framework/popup_bar_survole.h"    // Survole_de_la_souris
#include "framework/status_line.h"          // Unit_status
#include "framework/wmain_services.h"       // MainWindow_selection_changer
#include "model/col_plan.h"                 // tcol_plan
#include "panels/panel_records.h"           // Copier_un_nom_borne
#include "panels/panneaux_images.h"         // the switch pictures
#include "panels/wpanel_layer.h"            // Dessin_des_panneaux
#include "pictures/drawsym.h"               // rozo_puce
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/fenetre_des_calques.h"  // Remplir_la_fenetre_des_calques
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

// A window's timers are told apart by these numbers, so the repaint timer (0) and the angle
// switch's timer (888) must stay different; WMtimer and wmdestroy rely on it.
constexpr UINT_PTR kMinuterie_de_repeinte = 0;
constexpr UINT_PTR kMinuterie_angulaire = 888;
constexpr std::int32_t kCommande_montrer_les_angles = 678;
// How long the switch's hint stays on the status line, like the other
// timed hints.
constexpr std::int32_t kDuree_du_message = 3200;

HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }

// Read again at each call, from the primary screen's width. It decides both whether a switch runs
// its repaint timer and whether it paints a drawn bullet or an 8 by 8 picture, so the two choices
// stay in step.
bool ecran_large() { return GetSystemMetrics(SM_CXSCREEN) > 1280; }

// GetKeyState sets the high bit while the key is down; the low bit is the toggle state and has to
// be masked out.
bool touche_enfoncee(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// The cast to a signed 16-bit value matters while the mouse is captured: 5 pixels left of the
// window arrives as 65531 and must read as -5 for the "inside" tests to fail.
std::int32_t x_du_message(const TMessage& m) { return static_cast<std::int16_t>(m.LParamLo()); }
std::int32_t y_du_message(const TMessage& m) { return static_cast<std::int16_t>(m.LParamHi()); }

// Writes `texte` at (x, y) in `couleur` with `police` on a transparent
// background; returns the text's width.
std::int32_t ecrire(HDC dc, HFONT police, std::int32_t x, std::int32_t y, const std::string& texte,
                    COLORREF couleur, bool avec_couleur) {
  // This function takes ownership of `police` and deletes it below, so callers must pass a newly
  // created font, not a shared one. The previous font is kept because a font still selected in a
  // DC can't be deleted properly.
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  COLORREF avant = 0;
  if (avec_couleur) avant = SetTextColor(dc, couleur);
  TextOutA(dc, x, y, texte.c_str(), static_cast<int>(texte.size()));
  SIZE taille{0, 0};
  // Measured while `police` is still selected; after the old font is put back the width would
  // belong to another font.
  GetTextExtentPoint32A(dc, texte.c_str(), static_cast<int>(texte.size()), &taille);
  if (avec_couleur) SetTextColor(dc, avant);
  SelectObject(dc, ancienne);
  DeleteObject(police);
  return taille.cx;
}

void ligne(HDC dc, COLORREF c, int x1, int y1, int x2, int y2) {
  // The pen lives for one line only: the old pen goes back into the DC before this one is deleted.
  // LineTo leaves out the end point itself.
  HPEN p = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ a = SelectObject(dc, p);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, a);
  DeleteObject(p);
}

// Rounds to the nearest multiple of `pas`, halves to the even multiple.
std::int32_t arrondi_au_pas(std::int32_t v, std::int32_t pas) {
  // With the default rounding mode, 25 with a step of 10 gives 2.5, then 2, so 20, while 35 gives
  // 3.5, then 4, so 40. The result can exceed the slider's maximum; Valeur_du_glisseur checks for
  // that afterwards.
  return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(v) / pas)) * pas;
}

// Redraws the drawing window after one of its view switches changed, and
// has the open layer window check its box for that switch again.
void redessiner_le_dessin() {
  // The null test is needed: InvalidateRect with a null window would invalidate the windows of the
  // whole screen instead of doing nothing.
  if (HWND d = fenetre_du_dessin()) InvalidateRect(d, nullptr, FALSE);
  Remplir_la_fenetre_des_calques();
}

}  // namespace

// ---- the rules ------------------------------------------------------------------------

std::optional<std::int32_t> Valeur_du_glisseur(std::uint16_t x, std::int32_t largeur, std::int32_t maxi,
                                               bool shift, bool ctrl) {
  // A slider that has not been laid out yet can have no width; leaving here avoids a division by
  // zero below.
  if (largeur <= 0) return std::nullopt;
  std::int64_t px = x;
  // `x` is the raw unsigned word of the mouse message. A drag that goes left of the window gives a
  // negative coordinate, for example -5 seen as 65531, which counts as the left end; past the
  // right edge the value stops at the full width.
  if (px > 32768) px = 0;
  if (px > largeur) px = largeur;
  // The product is taken in 64 bits before dividing, and the division truncates. At x = 50 on a
  // slider 200 wide with a maximum of 360, the value is 50 * 360 / 200 = 90.
  auto v = static_cast<std::int32_t>(px * maxi / largeur);
  // With both keys down the two roundings run one after the other: 47 becomes 50 for Shift, then
  // 45 for Ctrl.
  if (shift) v = arrondi_au_pas(v, 10);
  if (ctrl) v = arrondi_au_pas(v, 15);
  // Rounding may pass the end of the range. With a maximum of 100 and Ctrl, 100 / 15 rounds to 7
  // and gives 105, which is refused; the caller then keeps the previous value, so 90 is the
  // highest one reachable that way.
  if (v > maxi) return std::nullopt;
  return v;
}

std::int32_t Position_du_triangle(std::int32_t largeur, std::int32_t value, std::int32_t maxi) {
  // A slider without a range shows its marker at the left end and avoids dividing by zero.
  if (maxi <= 0) return 4;
  // The 12 pixels taken off keep the triangle, 4 pixels to either side of x, on the track that
  // Paint draws up to width - 4. For a width of 112 and 50 out of 100, x is 100 * 50 / 100 + 4 =
  // 54; the ends are 4 and width - 8.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(largeur - 12) * value / maxi) + 4;
}

std::vector<std::pair<std::int32_t, std::string>> Menu_du_glisseur(std::int32_t maxi) {
  std::vector<std::pair<std::int32_t, std::string>> r;
  // The identifier carries the value: 2000 + n, which twslide::WMCOMMAND turns back into n. The
  // steps are tens, so a maximum of 255 ends the list at 250. A maximum of exactly 360 is taken as
  // an angle and gets the degree sign.
  for (std::int32_t n = 0; n <= maxi; n += 10) r.emplace_back(2000 + n, std::to_string(n) + (maxi == 360 ? "°" : ""));
  return r;
}

COLORREF Teinte_de_l_indicateur(bool etat, bool souris_dedans, std::int32_t x, std::int32_t y, std::int32_t w,
                                std::int32_t h) {
  // Distances are measured from the centre of the control. Within 4 pixels of it, or with the
  // mouse outside, the colour is the plain state: green for on, red for off.
  const double cx = w / 2.0, cy = h / 2.0;
  const double dx = x - cx, dy = y - cy;
  const double d = std::hypot(dx, dy);
  if (souris_dedans && d >= 4.0) {
    // Screen y grows downwards, so dy is negated to make the hue turn counterclockwise: a mouse to
    // the right of the centre gives 0, straight above it 90. The negative half of atan2 is moved
    // to 180..360.
    double angle = std::atan2(-dy, dx) * 180.0 / M_PI;
    if (angle < 0) angle += 360.0;
    // The remainder brings a full 360, which the addition above can produce by rounding, back to
    // 0.
    const double teinte = std::fmod(std::floor(angle), 360.0);
    const double coin = std::hypot(cx, cy);
    // Lightness starts at 0.5 and grows with the distance to the centre relative to the corner's.
    // In a 16 by 16 control, 5 pixels away gives 5 / 11.3 + 0.5, about 0.94; from half the
    // corner's distance on it stays at 1.0.
    double lumiere = (coin > 0 ? d / coin : 0.0) + 0.5;
    if (lumiere > 1.0) lumiere = 1.0;
    return Get_HLS_RGB(teinte, lumiere, 1.0);
  }
  return etat ? RGB(0, 255, 0) : RGB(255, 0, 0);
}

// ---- twslide_identifier ---------------------------------------------------------------

std::string twslide_identifier::GetClassName() { return "twslide_identifier"; }
DWORD twslide_identifier::Getstyle() { return WS_CHILD | WS_VISIBLE; }
DWORD twslide_identifier::Getexstyle() { return WS_EX_TRANSPARENT; }

void twslide_identifier::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of a system command internally, so they are masked before the
  // comparison. Other commands go on to the base class.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    Closewindow();
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

// Paints just the background. The derived controls that call it do so first and draw on top of it.
void twslide_identifier::Paint(HDC dc, PAINTSTRUCT&) { set_window_cyan(hwindow, dc, 1.0); }

// Sets the value from the program's side: it repaints at once but does not call Signaler, so a
// parent that updates its controls gets no report back. The value is stored even before the window
// exists, and it is not checked against a range.
void twslide_identifier::set_slide_value(std::int32_t v) {
  value = v;
  if (hwindow != nullptr) {
    InvalidateRect(hwindow, nullptr, FALSE);
    UpdateWindow(hwindow);
  }
}

void twslide_identifier::Creer(const char* title) { create(title, 0, 0, 0, 0, true, true, nullptr, -1); }

// While this is true the click handlers that test it return at once, leaving values and switches
// unchanged. Without window services the controls behave normally.
bool twslide_identifier::En_mode_aide() {
  return Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(kAide_des_controles);
}

// Sent, not posted: the parent has finished handling the value when this returns. `identify` tells
// the parent which control speaks, so it must be set for the report to be of use.
void twslide_identifier::Signaler(std::int32_t v) {
  if (parent != nullptr && parent->hwindow != nullptr)
    SendMessageA(parent->hwindow, WMP_VALEUR_DU_CONTROLE, WPARAM(identify), LPARAM(v));
}

// ---- twslide ----------------------------------------------------------------------------

twslide* twslide::Create(TWinbase* owner, const char* title, std::int32_t largest) {
  auto* s = new twslide(owner);  // freed with its window
  // The range is set before the window is created, so no message handler of this slider runs
  // without it.
  s->valeur_maxi = largest;
  s->Creer(title);
  return s;
}

std::string twslide::GetClassName() { return "twslide"; }

void twslide::Paint(HDC dc, PAINTSTRUCT& ps) {
  twslide_identifier::Paint(dc, ps);
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t w = xy_rect.right, b = xy_rect.bottom;
  MoveToEx(dc, 0, b - 2, nullptr);
  LineTo(dc, w - 4, b - 2);
  const std::int32_t x = Position_du_triangle(w, value, valeur_maxi);
  // An upward triangle 8 pixels high whose tip marks the value; its base straddles the lower edge
  // of the track.
  POINT p[3] = {{x, b - 9}, {x - 4, b - 1}, {x + 4, b - 1}};
  HBRUSH pinceau = nullptr;
  if (capture) {
    // The marker is coloured during a drag only. The test on 0 and 100 comes first, so at those
    // values blue hides the Shift (green) and Ctrl (cyan) colours; red means a free drag.
    COLORREF c = RGB(255, 0, 0);
    if (value == 0 || value == 100)
      c = RGB(0, 0, 255);
    else if (touche_enfoncee(VK_SHIFT))
      c = RGB(0, 255, 0);
    else if (touche_enfoncee(VK_CONTROL))
      c = RGB(0, 255, 255);
    pinceau = CreateSolidBrush(c);
  }
  HGDIOBJ ancien = pinceau != nullptr ? SelectObject(dc, pinceau) : nullptr;
  Polygon(dc, p, 3);
  if (pinceau != nullptr) {
    // The brush must leave the DC before it is deleted.
    SelectObject(dc, ancien);
    DeleteObject(pinceau);
  }
}

void twslide::WMLBUTTONDOWN(TMessage& msg) {
  if (En_mode_aide()) return;
  capture = true;
  SetCapture(hwindow);
  // The click is replayed as a mouse move, so pressing without moving already sets the value under
  // the pointer. `capture` must be set first, since WMMousemove ignores moves without it; WParam
  // passes on the Shift and Ctrl flags.
  PostMessageA(hwindow, WM_MOUSEMOVE, msg.WParam, msg.LParam);
}

void twslide::WMMousemove(TMessage& msg) {
  if (!capture) return;
  GetClientRect(hwindow, &xy_rect);
  const auto v = Valeur_du_glisseur(msg.LParamLo(), xy_rect.right, valeur_maxi, (msg.WParam & MK_SHIFT) != 0,
                                    (msg.WParam & MK_CONTROL) != 0);
  // No value means no width or a rounding past the maximum: the slider keeps its last value and
  // reports nothing.
  if (!v) return;
  value = *v;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
  // Sent on each accepted move, so one drag produces a series of reports; `au_relachement` marks
  // its end.
  Signaler(*v);
}

void twslide::WMLBUTTONUP(TMessage&) {
  // A button released here without a drag begun here must not run the callback. It is called once
  // per drag, after the capture is given up, and may be left unset.
  if (!capture) return;
  capture = false;
  ReleaseCapture();
  InvalidateRect(hwindow, nullptr, FALSE);
  if (au_relachement) au_relachement();
}

void twslide::WMRButtonDown(TMessage&) {
  HMENU menu = CreatePopupMenu();
  for (const auto& [id, texte] : Menu_du_glisseur(valeur_maxi))
    wutil::Appendmenu(menu, MF_STRING, UINT_PTR(id), texte.c_str());
  POINT p{0, 0};
  GetCursorPos(&p);
  // Without a return-command flag the choice comes back as a WM_COMMAND to this window, handled by
  // WMCOMMAND below. The menu can be destroyed right away because that message no longer needs it.
  TrackPopupMenu(menu, TPM_LEFTALIGN, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(menu);
}

void twslide::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = msg.WParamLo();
  // Accepts the identifiers Menu_du_glisseur can hand out and ignores other commands; 2090 becomes
  // the value 90.
  if (id < 2000 || id > 2000 + valeur_maxi) return;
  value = id - 2000;
  InvalidateRect(hwindow, nullptr, FALSE);
  // Posted, unlike the reports of a drag: the parent handles it after this handler has returned.
  // `au_relachement` is not called on this path.
  if (parent != nullptr && parent->hwindow != nullptr)
    PostMessageA(parent->hwindow, WMP_VALEUR_DU_CONTROLE, WPARAM(identify), LPARAM(value));
}

// ---- twtouche_color ---------------------------------------------------------------------

twtouche_color* twtouche_color::Create(TWinbase* owner, std::int32_t id) {
  auto* t = new twtouche_color(owner);  // freed with its window
  // Set before the window is created: it is the number the parent receives with a new colour.
  t->identify = id;
  t->Creer("colorpanel");
  return t;
}

std::string twtouche_color::GetClassName() { return "twtouche_color"; }

void twtouche_color::Paint(HDC dc, PAINTSTRUCT& ps) {
  twslide_identifier::Paint(dc, ps);
  GetClientRect(hwindow, &xy_rect);
  HBRUSH b = CreateSolidBrush(sa_couleur);
  HGDIOBJ a = SelectObject(dc, b);
  RoundRect(dc, 0, 0, xy_rect.right, xy_rect.bottom, 4, 4);
  SelectObject(dc, a);
  DeleteObject(b);
}

void twtouche_color::WMMousemove(TMessage& msg) { Survole_de_la_souris(hwindow, msg); }

void twtouche_color::WMLBUTTONUP(TMessage&) {
  // sa_couleur is not read back here. A new colour comes in through WMSet_Painture_Control, which
  // stores it and tells the parent.
  creer_fenetre_surgisante_couleur(this, false, false);
  InvalidateRect(hwindow, nullptr, FALSE);
}

void twtouche_color::WMRBUTTONUP(TMessage&) { creer_fenetre_surgisante_couleur(this, true, false); }

void twtouche_color::WMSet_Painture_Control(TMessage& msg) {
  // The message carries the colour in LParam. The parent's notice is posted, so it is handled
  // after this key has taken its new colour.
  sa_couleur = static_cast<COLORREF>(msg.LParam);
  InvalidateRect(hwindow, nullptr, FALSE);
  if (parent != nullptr && parent->hwindow != nullptr)
    PostMessageA(parent->hwindow, WMP_COULEUR_DU_CONTROLE, WPARAM(identify), LPARAM(sa_couleur));
}

// ---- twslide_on_off ---------------------------------------------------------------------

twslide_on_off::twslide_on_off(TWinbase* owner) : twslide_identifier(owner) {
  // The pictures are registered before they are loaded by number. Each switch owns its two bitmaps
  // and frees them in the destructor; a load may fail, hence the null tests there and in Paint.
  Enregistrer_les_images_des_panneaux();
  un_bitmap_actif = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9378));
  un_bitmap_inactif = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9379));
}

twslide_on_off::~twslide_on_off() {
  if (un_bitmap_actif != nullptr) DeleteObject(un_bitmap_actif);
  if (un_bitmap_inactif != nullptr) DeleteObject(un_bitmap_inactif);
}

template <class T>
T* twslide_on_off::Creer_un_interrupteur(TWinbase* owner, const char* title) {
  // The object is fully constructed as a T before Creer runs, so virtual calls made during
  // creation reach the overrides of the derived switch.
  T* s = new T(owner);  // freed with its window
  s->Creer(title);
  return s;
}

twslide_on_off* twslide_on_off::Create(TWinbase* owner, const char* title) {
  return Creer_un_interrupteur<twslide_on_off>(owner, title);
}

std::string twslide_on_off::GetClassName() { return "twslide_on_off"; }

void twslide_on_off::Mise_en_place_commune() {
  // The periodic repaint, every 222 ms, is set up just for the drawn bullet of wide screens and if
  // the preferences allow timers.
  if (trec_pref.bool_check_activer_les_timers != 0 && ecran_large())
    SetTimer(hwindow, kMinuterie_de_repeinte, 222, nullptr);
}

void twslide_on_off::Setupwindow() {
  twslide_identifier::Setupwindow();
  Mise_en_place_commune();
}

void twslide_on_off::wmdestroy(TMessage& msg) {
  // Also serves the derived switches, which don't all start these timers; KillTimer on one that
  // was not set merely fails.
  KillTimer(hwindow, kMinuterie_de_repeinte);
  KillTimer(hwindow, kMinuterie_angulaire);
  twslide_identifier::wmdestroy(msg);
}

void twslide_on_off::Paint(HDC dc, PAINTSTRUCT&) {
  // Drawn off screen and copied at once: the repaint timer would otherwise
  // show the background flashing under the bullet.
  GetClientRect(hwindow, &xy_rect);
  const int w = xy_rect.right, h = xy_rect.bottom;
  HDC mem = CreateCompatibleDC(dc);
  // The bitmap is made from `dc`, not from `mem`: a new memory DC holds a monochrome bitmap and
  // would give a monochrome image. A size of at least 1 covers a control not yet laid out.
  HBITMAP image = CreateCompatibleBitmap(dc, w > 0 ? w : 1, h > 0 ? h : 1);
  HGDIOBJ ancienne = SelectObject(mem, image);
  set_window_cyan(hwindow, mem, 1.0);
  if (!ecran_large()) {
    // If the picture is missing, just the background is shown.
    if (HBITMAP b = etat ? un_bitmap_actif : un_bitmap_inactif) {
      HDC source = CreateCompatibleDC(dc);
      HGDIOBJ a = SelectObject(source, b);
      BitBlt(mem, 0, 0, 8, 8, source, 0, 0, SRCCOPY);
      SelectObject(source, a);
      DeleteDC(source);
    }
  } else {
    rozo_puce(mem, 1, 1, true, Teinte_de_l_indicateur(etat, souris_dedans_, souris_.x, souris_.y, w, h));
  }
  BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
  // The old bitmap goes back first, because an image still selected in a DC can't be deleted.
  SelectObject(mem, ancienne);
  DeleteObject(image);
  DeleteDC(mem);
}

void twslide_on_off::Basculer() {
  // UpdateWindow repaints before returning, so the new state is visible before the caller starts
  // on the work that follows.
  etat = !etat;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
}

void twslide_on_off::WMLBUTTONDOWN(TMessage&) {
  if (En_mode_aide()) return;
  // The order counts: the state is flipped first, because the report carries the new state as 1 or
  // 0; the main window is told after the parent has handled it.
  Basculer();
  Signaler(etat ? 1 : 0);
  MainWindow_selection_changer();
}

void twslide_on_off::WMMousemove(TMessage& msg) {
  GetClientRect(hwindow, &xy_rect);
  // The position is kept for the next Paint, where it picks the bullet's colour through
  // Teinte_de_l_indicateur.
  souris_ = POINT{x_du_message(msg), y_du_message(msg)};
  souris_dedans_ = souris_.x >= 0 && souris_.y >= 0 && souris_.x < xy_rect.right && souris_.y < xy_rect.bottom;
  if (etat)
    Unit_status::Show_a_message("Cet indicateur est positionné", kDuree_du_message, RGB(0, 255, 0), 0);
  else
    Unit_status::Show_a_message("Cet indicateur est à positionner", kDuree_du_message, RGB(255, 0, 0), 0);
  InvalidateRect(hwindow, nullptr, FALSE);
}

// A tick repaints and changes no state.
void twslide_on_off::WMtimer(TMessage&) { InvalidateRect(hwindow, nullptr, FALSE); }

twslide_on_off_color* twslide_on_off_color::Create(TWinbase* owner, const char* title) {
  return Creer_un_interrupteur<twslide_on_off_color>(owner, title);
}
std::string twslide_on_off_color::GetClassName() { return "twslide_on_off_color"; }

void twslide_on_off_color::Setupwindow() {
  twslide_on_off::Setupwindow();
  // The flag belongs to the drawing and the switch mirrors it; without a drawing `etat` keeps the
  // value it had.
  if (tcol_plan* d = Dessin_des_panneaux()) etat = d->bool_color_by_layer;
}

void twslide_on_off_color::WMLBUTTONDOWN(TMessage&) {
  if (En_mode_aide()) return;
  tcol_plan* d = Dessin_des_panneaux();
  if (d == nullptr) return;
  // The drawing is changed directly, with no report to the parent. The flag is flipped first and
  // `etat` copied from it, so the two agree even if the switch showed an outdated state. The
  // redraw comes last, as it must see the new flag.
  d->bool_color_by_layer = !d->bool_color_by_layer;
  etat = d->bool_color_by_layer;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
  redessiner_le_dessin();
}

twslide_on_off_filiaire* twslide_on_off_filiaire::Create(TWinbase* owner, const char* title) {
  return Creer_un_interrupteur<twslide_on_off_filiaire>(owner, title);
}
std::string twslide_on_off_filiaire::GetClassName() { return "twslide_on_off_filiaire"; }

void twslide_on_off_filiaire::Setupwindow() {
  // Calls the base of twslide_on_off directly; going through twslide_on_off::Setupwindow would
  // start the 222 ms timer.
  twslide_identifier::Setupwindow();  // no repaint timer
  if (tcol_plan* d = Dessin_des_panneaux()) etat = d->bool_color_by_filier;
}

void twslide_on_off_filiaire::WMLBUTTONDOWN(TMessage&) {
  if (En_mode_aide()) return;
  tcol_plan* d = Dessin_des_panneaux();
  if (d == nullptr) return;
  // Same course as the colour switch, on the wireframe flag: the drawing's flag first, its copy in
  // `etat`, then the redraw.
  d->bool_color_by_filier = !d->bool_color_by_filier;
  etat = d->bool_color_by_filier;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
  redessiner_le_dessin();
}

twslide_on_off_angulaire* twslide_on_off_angulaire::Create(TWinbase* owner, const char* title) {
  return Creer_un_interrupteur<twslide_on_off_angulaire>(owner, title);
}
std::string twslide_on_off_angulaire::GetClassName() { return "twslide_on_off_angulaire"; }

void twslide_on_off_angulaire::Setupwindow() {
  twslide_identifier::Setupwindow();  // off, no repaint timer
  etat = false;
}

void twslide_on_off_angulaire::WMLBUTTONDOWN(TMessage&) {
  if (En_mode_aide()) return;
  // Acts as a push button: a click turns it on, never off, and the timer turns it off after 888
  // ms. A click during that time sets the same timer again, which restarts the delay, and posts
  // the command once more.
  etat = true;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
  SetTimer(hwindow, kMinuterie_angulaire, 888, nullptr);
  if (HWND d = fenetre_du_dessin()) PostMessageA(d, WM_COMMAND, WPARAM(kCommande_montrer_les_angles), 0);
}

void twslide_on_off_angulaire::WMtimer(TMessage& msg) {
  if (msg.WParam == kMinuterie_angulaire) {
    // Windows timers repeat until they are killed, so the first tick ends this one and puts the
    // switch back to off.
    KillTimer(hwindow, kMinuterie_angulaire);
    etat = false;
  }
  InvalidateRect(hwindow, nullptr, FALSE);
}

// ---- the text controls ------------------------------------------------------------------

std::string twslide_carac::GetClassName() { return "twslide_carac"; }

HFONT twslide_carac::Avec_quelle_caractere() {
  // A new font is created at each call and `ecrire` deletes it after use. An override has to keep
  // to this and must not return a shared font.
  return CreateFontA(14, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "arial");
}

aslide_name* aslide_name::Create(TWinbase* owner, const char* title) {
  auto* n = new aslide_name(owner);  // freed with its window
  n->Creer(title);
  return n;
}
std::string aslide_name::GetClassName() { return "aslide_name"; }

void aslide_name::set_slide_name(const char* text) {
  // The copy is bounded by the size of `name`, and a null text is treated as an empty name.
  Copier_un_nom_borne(name, sizeof name, text != nullptr ? text : "");
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

std::int32_t aslide_name::Ecrire_le_nom(HDC dc, std::int32_t x, std::int32_t y) {
  // Returns the width of the written text, which aslide_delimiteur uses to start its line after
  // the name.
  return ecrire(dc, Avec_quelle_caractere(), x, y, name, RGB(0, 0, 255), true);
}

void aslide_name::Paint(HDC dc, PAINTSTRUCT& ps) {
  twslide_identifier::Paint(dc, ps);
  Ecrire_le_nom(dc, 0, 0);
}

aslide_delimiteur* aslide_delimiteur::Create(TWinbase* owner, const char* title) {
  auto* n = new aslide_delimiteur(owner);  // freed with its window
  n->Creer(title);
  return n;
}
std::string aslide_delimiteur::GetClassName() { return "aslide_delimiteur"; }

void aslide_delimiteur::Paint(HDC dc, PAINTSTRUCT& ps) {
  twslide_identifier::Paint(dc, ps);
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t w = Ecrire_le_nom(dc, xy_rect.left, xy_rect.top);
  const std::int32_t W = xy_rect.right, m = xy_rect.bottom / 2;
  // Two lines one pixel apart give an engraved look. For a name 40 wide in a control of 200 by 20,
  // the green one runs from 45 to 196 at y = 10 and the white one from 46 to 195 at y = 11.
  ligne(dc, RGB(0, 255, 0), w + 5, m, W - 4, m);
  ligne(dc, RGB(255, 255, 255), w + 6, m + 1, W - 5, m + 1);
}

template <class T>
T* aslide_dialogue::Creer_un_bouton(TWinbase* owner, const char* title) {
  T* n = new T(owner);  // freed with its window
  n->Creer(title);
  return n;
}

aslide_dialogue* aslide_dialogue::Create(TWinbase* owner, const char* title) {
  return Creer_un_bouton<aslide_dialogue>(owner, title);
}
std::string aslide_dialogue::GetClassName() { return "aslide_dialogue"; }
std::string aslide_dialogue::Pc_saffiche_avec() { return "Param"; }

HFONT aslide_dialogue::Avec_quelle_caractere() {
  return CreateFontA(12, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "arial");
}

void aslide_dialogue::Paint(HDC dc, PAINTSTRUCT& ps) {
  twslide_identifier::Paint(dc, ps);
  GetClientRect(hwindow, &xy_rect);
  HPEN p = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
  HGDIOBJ ap = SelectObject(dc, p);
  // The null brush leaves the inside of the frame unfilled, so the background stays visible. It is
  // a stock object and is not deleted, unlike the pen.
  HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
  RoundRect(dc, 0, 0, xy_rect.right, xy_rect.bottom, 4, 4);
  SelectObject(dc, ap);
  SelectObject(dc, ab);
  DeleteObject(p);
  ecrire(dc, Avec_quelle_caractere(), 2, 4, Pc_saffiche_avec(), capture ? RGB(255, 0, 0) : RGB(0, 0, 255), true);
}

void aslide_dialogue::WMMousemove(TMessage& msg) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t x = x_du_message(msg), y = y_du_message(msg);
  const bool dedans = x >= 0 && y >= 0 && x < xy_rect.right && y < xy_rect.bottom;
  // `capture` means "the mouse is over the button" here. Leaving when nothing changed avoids a
  // repaint and a new capture at each move.
  if (dedans == capture) return;
  capture = dedans;
  // The mouse is captured on entry so that the move which leaves the button still arrives here;
  // that move releases it and restores the blue text.
  if (capture)
    SetCapture(hwindow);
  else
    ReleaseCapture();
  InvalidateRect(hwindow, nullptr, FALSE);
}

void aslide_dialogue::WMLBUTTONDOWN(TMessage&) {
  if (En_mode_aide()) return;
  // `identify` doubles as the command number for the drawing window. The command is posted, so the
  // capture below is released before it is handled; otherwise this button would still hold the
  // mouse.
  if (HWND d = fenetre_du_dessin()) PostMessageA(d, WM_COMMAND, WPARAM(identify), 0);
  if (capture) {
    capture = false;
    ReleaseCapture();
    InvalidateRect(hwindow, nullptr, FALSE);
  }
}

aslide_dialogue_layer* aslide_dialogue_layer::Create(TWinbase* owner, const char* title) {
  return Creer_un_bouton<aslide_dialogue_layer>(owner, title);
}
std::string aslide_dialogue_layer::GetClassName() { return "aslide_dialogue_layer"; }
std::string aslide_dialogue_layer::Pc_saffiche_avec() { return "calque"; }

template <class T>
T* aslide_value::Creer_un_affichage(TWinbase* owner, const char* title) {
  T* n = new T(owner);  // freed with its window
  n->Creer(title);
  return n;
}

aslide_value* aslide_value::Create(TWinbase* owner, const char* title) {
  return Creer_un_affichage<aslide_value>(owner, title);
}
std::string aslide_value::GetClassName() { return "aslide_value"; }
std::string aslide_value::Suffixe() { return ""; }

void aslide_value::Paint(HDC dc, PAINTSTRUCT& ps) {
  twslide_identifier::Paint(dc, ps);
  // The suffix is a virtual call, so derived displays change the unit without a Paint of their
  // own: 45 appears as "45°" in the angle display and as "45%" in the percent one. The text keeps
  // the DC's current colour.
  ecrire(dc, Avec_quelle_caractere(), 0, 0, std::to_string(value) + Suffixe(), 0, false);
}

aslide_value_integer* aslide_value_integer::Create(TWinbase* owner, const char* title) {
  return Creer_un_affichage<aslide_value_integer>(owner, title);
}
std::string aslide_value_integer::GetClassName() { return "aslide_value_integer"; }

aslide_value_pourcent* aslide_value_pourcent::Create(TWinbase* owner, const char* title) {
  return Creer_un_affichage<aslide_value_pourcent>(owner, title);
}
std::string aslide_value_pourcent::GetClassName() { return "aslide_value_pourcent"; }
std::string aslide_value_pourcent::Suffixe() { return "%"; }

aslide_value_angle_degre* aslide_value_angle_degre::Create(TWinbase* owner, const char* title) {
  return Creer_un_affichage<aslide_value_angle_degre>(owner, title);
}
std::string aslide_value_angle_degre::GetClassName() { return "aslide_value_angle_degre"; }
std::string aslide_value_angle_degre::Suffixe() { return "°"; }
