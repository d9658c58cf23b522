// The drawing attributes dialog's small controls and the laser palette.
#include "dialogs/dess_controles.h"

#include <algorithm>  // max
#include <string>

#include "dialogs/dess_dialog.h"       // TDessDialog: the strip's owner
#include "dialogs/placement_commun.h"  // Fenetre_de_placement
#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/touches.h"  // touche
#include "foundation/wutil_fonts.h"
#include "framework/color_button.h"    // installer_proc_color
#include "framework/messages_prives.h"
#include "framework/status_line.h"
#include "framework/toolbar.h"         // Get_color_de_l_interface
#include "framework/wmain_services.h"  // MainWindow_calque_actif
#include "model/calque.h"
#include "model/gradient_editor.h"     // T_define_gradian
#include "model/index_color.h"         // T_Col_point_couleur, T_index_color
#include "model/wformes.h"             // Tchoose_lazer_neon
#include "model/tforme_color.h"        // col_point_couleur_degrade
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"    // LoadStringA
#include "platform/win/win.h"
#include "view/dialogues_palette_fwd.h"  // creer_tw_laser_surgissante
#include "view/options_palette.h"        // kPaires_laser
#include "view/services_de_la_fenetre.h"
#include "view/outils.h"                 // Get_neon_button
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {


// Paints small owner-drawn controls with GDI and turns mouse messages into lasers, transparencies
// and line widths. A painted button gets its picture from WMPaint, which hands the client size to
// the class's Peindre; the mouse handlers update fields and ask for a redraw, so those fields
// carry the input over to the picture. The palette window sends the laser under the pointer to the
// drawing window and applies border widths to the active layer itself. The transparency strip and
// the width slider reach the dialog's data by casting their parent to TDessDialog, and mouse
// capture lets them follow a pointer that has left them.
void cadre(HDC dc, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, COLORREF c) {
  HPEN p = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ ap = SelectObject(dc, p);
  HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, l, t, r, b);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(p);
}

// FillRect leaves out the right and bottom edges of the rectangle, so passing the client width and
// height covers the whole control. The brush is not selected into dc and can be deleted at once.
void remplir(HDC dc, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, COLORREF c) {
  HBRUSH br = CreateSolidBrush(c);
  RECT rr{l, t, r, b};
  FillRect(dc, &rr, br);
  DeleteObject(br);
}

// LineTo does not draw the end point itself. The previous pen goes back into dc before
// DeleteObject, because a pen must not be deleted while it is selected.
void ligne(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF c, int largeur = 1) {
  HPEN p = CreatePen(PS_SOLID, largeur, c);
  HGDIOBJ ap = SelectObject(dc, p);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, ap);
  DeleteObject(p);
}

// The string-table text of `id`.
std::string chaine(UINT id) {
  // The zeroed buffer turns a missing string into an empty one, which callers test to fall back on
  // a built-in text. Texts are cut at 255 characters.
  char b[256] = {0};
  LoadStringA(nullptr, id, b, sizeof b);
  return b;
}

}  // namespace

// ---- painted buttons ------------------------------------------------------------------

void TBouton_peint_du_dialogue::Sous_classement() { installer_proc_color(hwindow); }

// BeginPaint and EndPaint run even for an empty client area: BeginPaint validates the update
// region, and without it Windows would keep sending WM_PAINT.
void TBouton_peint_du_dialogue::WMPaint(TMessage&) {
  if (hwindow == nullptr) return;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwindow, &ps);
  RECT c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  if (c.right > 0 && c.bottom > 0) Peindre(dc, c.right, c.bottom);
  EndPaint(hwindow, &ps);
}

// ---- laser button ------------------------------------------------------------------

tpopup_button::tpopup_button(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help, bool depuis_la_palette)
    : TBouton_peint_du_dialogue(owner, identifiant, son_help), bool_from_palette(depuis_la_palette) {}

// The hover state is not stored: it is worked out from the cursor position at each paint. Pressed
// wins over hovered, and since COLORREF puts red in the low byte the arrow is red, green or, at
// rest, yellow.
void tpopup_button::Peindre(HDC dc, std::int32_t w, std::int32_t h) {
  xy_rect = TRect{0, 0, w, h};
  Dessine_le_font_dark_or_white(dc);
  // Both frames are shifted by one pixel, so the first loses its top and left sides to clipping
  // and thickens the other two: with w = 20 the right side is drawn in columns 18 and 19.
  cadre(dc, -1, -1, w - 1, h - 1, 0xFFFFFF);
  cadre(dc, 0, 0, w, h, 0xFFFFFF);
  POINT s;
  GetCursorPos(&s);
  ScreenToClient(hwindow, &s);
  const bool dessus = s.x >= 0 && s.y >= 0 && s.x < w && s.y < h;
  const COLORREF c = ispressed ? 0x0000FF : dessus ? 0x00FF00 : 0x00FFFF;
  HBRUSH b = CreateSolidBrush(c);
  HGDIOBJ ab = SelectObject(dc, b);
  HGDIOBJ ap = SelectObject(dc, GetStockObject(NULL_PEN));
  POINT t[3] = {{1, 2}, {15, 2}, {8, 9}};
  Polygon(dc, t, 3);
  SelectObject(dc, ap);
  SelectObject(dc, ab);
  DeleteObject(b);
  if (ispressed) {
    ligne(dc, w - 1, 0, w - 1, h - 1, 0xFFFF00);
    ligne(dc, 0, h - 1, w - 1, h - 1, 0xFFFF00);
  }
}

// Peindre reads the cursor itself, so a redraw is all a move needs to turn the arrow green.
void tpopup_button::WMMousemove(TMessage&) {
  SetCursor(LoadCursorA(nullptr, IDC_HAND));
  Redraw(-1);
}

void tpopup_button::WMLBUTTONDOWN(TMessage&) {
  ispressed = true;
  Redraw(-1);
}

// The palette gets the button's parent as owner, not the button, because its set-up centres it on
// the client area of that owner.
void tpopup_button::WMLBUTTONUP(TMessage&) {
  ispressed = false;
  Redraw(-1);
  new tw_laser_surgissante(parent, bool_from_palette);  // freed with its window
}

// A false result means that no neon button window was found, and the callers then give the wheel
// to their base class. Both message parameters are forwarded unchanged.
bool Passer_la_molette_au_bouton_neon(const TMessage& msg) {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || w->window_outils == nullptr) return false;
  TWinbase* neon = w->window_outils->Get_neon_button();
  if (neon == nullptr || neon->hwindow == nullptr) return false;
  SendMessageA(neon->hwindow, WM_MOUSEWHEEL, msg.WParam, msg.LParam);
  return true;
}

void tpopup_button::WMMOUSEWHEEL(TMessage& msg) {
  if (!Passer_la_molette_au_bouton_neon(msg)) TBouton_peint_du_dialogue::WMMOUSEWHEEL(msg);
}


// ---- laser palette -------------------------------------------------------------------

tw_laser_surgissante::tw_laser_surgissante(TWinbase* owner, bool depuis_la_palette)
    : Twindow(owner), bool_from_palette(depuis_la_palette) {
  // The size given here is provisional, as Setupwindow moves the window. The temporary string
  // behind c_str lives until the end of this call, so the pointer must not be stored first and
  // used later.
  create(chaine(1034).empty() ? "Couleur Laser" : chaine(1034).c_str(), 0, 0, 180, 400, false, false, nullptr, -1);
}

std::string tw_laser_surgissante::GetClassName() { return "Laser_surgissant"; }

DWORD tw_laser_surgissante::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }

// Opened from the tool palette, the window stands at the left with its bottom 70 pixels above the
// screen's: with a screen height of 1080 and a caption of 23, h is 392 and y is 618. Otherwise it
// is centred on its owner.
void tw_laser_surgissante::Setupwindow() {
  Twindow::Setupwindow();
  const std::int32_t titre = GetSystemMetrics(SM_CYCAPTION);
  std::int32_t h = titre + 369;
  std::int32_t x = 0, y = 0;
  if (bool_from_palette) {
    // An answer of 1 from the owner makes the window 100 pixels taller and makes Paint add the
    // border text.
    if (parent != nullptr && parent->hwindow != nullptr && SendMessageA(parent->hwindow, WMP_AVEC_BORDURE, 0, 0) == 1) {
      bool_avec_bordure = true;
      h = titre + 469;
    }
    x = 49;
    y = GetSystemMetrics(SM_CYSCREEN) - h - 70;
  } else if (parent != nullptr && parent->hwindow != nullptr) {
    RECT c{0, 0, 0, 0};
    GetClientRect(parent->hwindow, &c);
    POINT centre{c.right / 2, c.bottom / 2};
    // The centre is in client coordinates of the owner while a pop-up is placed in screen
    // coordinates, hence the conversion; the 90 below is half the width of 180.
    ClientToScreen(parent->hwindow, &centre);
    x = centre.x - 90;
    y = centre.y - h / 2;
  }
  MoveWindow(hwindow, x, y, 180, h, TRUE);
}

void tw_laser_surgissante::Paint(HDC dc, PAINTSTRUCT&) {
  RECT c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const std::int32_t b = std::max<std::int32_t>(1, c.bottom / 20);
  // Kept for Laser_sous, which must divide by the same band height as the picture. A client height
  // of 369 gives 18, so the bands cover 360 pixels and 9 remain at the bottom.
  local_hauteur_laser = b;
  for (std::int32_t k = 0; k < 20; ++k) {
    const std::int32_t centre = b / 2 + k * b;
    // Strokes go from the widest to the thinnest on the same centre line. Each covers the middle
    // of the one before, which leaves a blend from the edges to the centre; the reverse order
    // would show a single colour.
    for (std::int32_t largeur = b; largeur >= 1; --largeur) {
      const COLORREF couleur =
          IN_Between_longint_RGB(kPaires_laser[k].premiere, kPaires_laser[k].seconde, largeur, b);
      HPEN p = CreatePen(PS_SOLID, largeur, couleur);
      HGDIOBJ ap = SelectObject(dc, p);
      MoveToEx(dc, 0, centre, nullptr);
      LineTo(dc, c.right, centre);
      SelectObject(dc, ap);
      DeleteObject(p);
    }
  }
  if (bool_avec_bordure) {
    const std::string t = chaine(10010).empty() ? "Pas de bordure laser" : chaine(10010);
    HFONT f = Get_Make_Arial(16);
    HGDIOBJ af = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0xFF0000);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    TextOutA(dc, (c.right - s.cx) / 2, c.bottom - 18 - s.cy, t.c_str(), int(t.size()));
    // The font must leave dc before it is deleted.
    SelectObject(dc, af);
    DeleteObject(f);
  }
}

// With bands of 18 pixels, y = 40 gives 40 / 18 + 1 = 3. The clamp assigns the pixels left under
// the last band to laser 20 and a y above the window to laser 1.
std::int32_t tw_laser_surgissante::Laser_sous(std::int32_t y) const {
  const std::int32_t n = y / std::max<std::int32_t>(1, local_hauteur_laser) + 1;
  return std::clamp<std::int32_t>(n, 1, 20);
}

void tw_laser_surgissante::Laser_is_choose(std::int32_t y) {
  if (HWND d = Disque_window_handle()) SendMessageA(d, WM_LASER, WPARAM(Laser_sous(y)), 0);
}

// Moving over a band is enough to apply its laser, without a click. WM_MOUSEWHEEL goes to the
// window with the focus, so taking it lets the wheel reach WMMOUSEWHEEL.
void tw_laser_surgissante::WMMousemove(TMessage& msg) {
  Laser_is_choose(GET_Y_LPARAM(msg.LParam));
  SetFocus(hwindow);
}

void tw_laser_surgissante::WMLBUTTONUP(TMessage& msg) { Laser_is_choose(GET_Y_LPARAM(msg.LParam)); }

// Entry n has the identifier 100 + n, which WMMENUSELECT turns back into millimetres.
// TrackPopupMenu returns once the menu has closed, so it can be destroyed right after.
void tw_laser_surgissante::Laser_is_popup() {
  HMENU m = CreatePopupMenu();
  for (std::int32_t n = 1; n <= 25; ++n)
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(100 + n), (std::to_string(n) + " mm").c_str());
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void tw_laser_surgissante::WMRBUTTONUP(TMessage&) { Laser_is_popup(); }
void tw_laser_surgissante::WMMbuttonUp(TMessage&) { Laser_is_popup(); }

// Acts when an entry is highlighted, so running down the menu applies each width in turn while it
// is still open. Identifier 112 gives (112 - 100) * 10 = 120 tenths, or 12 mm. The range test also
// drops the message sent when the menu closes, whose identifier is 0.
void tw_laser_surgissante::WMMENUSELECT(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam & 0xFFFF);
  if (id < 100 || id > 125) return;
  if (TCalque* calque = MainWindow_calque_actif()) {
    calque->Appliquer_un_parametre(Tchoose_lazer_neon, _10mm_to_log_pouce((id - 100) * 10), 0);
    wmain_MainWindow_invalidate();
  }
}


void tw_laser_surgissante::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the four low bits of this parameter internally, so they are masked before the
  // comparison.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    DestroyWindow(hwindow);
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

void tw_laser_surgissante::WMMOUSEWHEEL(TMessage& msg) {
  if (!Passer_la_molette_au_bouton_neon(msg)) Twindow::WMMOUSEWHEEL(msg);
}

// Palettes created through this hook get true, hence the placement at the left of the screen and
// the question about the border.
void installer_la_palette_laser() {
  creer_tw_laser_surgissante = [](TWinbase* owner) -> TWinbase* { return new tw_laser_surgissante(owner, true); };
}

// ---- rosette transparency strip --------------------------------------------------------

T_previsu_round_transparence::T_previsu_round_transparence(TWinbase* owner, std::int32_t identifiant,
                                                           std::int32_t son_help)
    : TBouton_peint_du_dialogue(owner, identifiant, son_help) {}

// The stop is looked up at each use and no pointer is kept, since the list can be emptied and
// refilled, as TDessDialog::wmset_laser does. The position must match exactly, the first match
// wins, and the list keeps ownership.
T_index_color* T_previsu_round_transparence::Get_this_point() {
  try {
    auto* d = dynamic_cast<TDessDialog*>(parent);
    if (d == nullptr || d->define_gradian == nullptr) return nullptr;
    T_Col_point_couleur* liste = d->define_gradian->Get_collection_de_point();
    if (liste == nullptr) return nullptr;
    for (std::int32_t i = 0; i < liste->Count(); ++i)
      if (T_index_color* p = liste->stop(i); p != nullptr && p->pos == un_de_ces_plot_transparent) return p;
  } catch (...) {
    Signaler_l_echec("Recherche du point de transparence du dégradé");
  }
  return nullptr;
}

void T_previsu_round_transparence::Position_du_pointeur(std::int32_t x) {
  RECT c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  // On a strip 201 pixels wide, x = 50 gives 5000 / 200 = 25 and the last pixel gives 100. The
  // clamp matters during a drag, when x can lie outside the strip.
  position = std::clamp<std::int32_t>(x * 100 / std::max<std::int32_t>(1, c.right - 1), 0, 100);
  if (capturer) {
    if (T_index_color* p = Get_this_point()) {
      // The percentage becomes a byte, rounded down: 25 gives 63 and 100 gives 255. The stop is
      // written before the parent is told, so that the parent works with the new value.
      p->transparent = std::uint8_t(position * 255 / 100);
      if (parent != nullptr) SendMessageA(parent->hwindow, WMP_ACTUALISE_TRANSPARENCE, WPARAM(un_de_ces_plot_transparent), 0);
    }
  } else {
    Unit_status::Show_a_message(
        ("Définir un niveau de transparence pour ce point : " + std::to_string(position) + " %  $").c_str(), 3200,
        kStatusNoir, -1);
  }
  Redraw(-1);
}

void T_previsu_round_transparence::WMMousemove(TMessage& msg) {
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  RECT c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  dedans = x >= 0 && y >= 0 && x < c.right && y < c.bottom;
  // Capture starts with hovering, not with the press: without it no move would arrive from outside
  // and dedans would stay true. It is given up outside only when the button is not held, so a drag
  // can leave the strip.
  if (dedans && GetCapture() != hwindow) SetCapture(hwindow);
  if (!dedans && !capturer && GetCapture() == hwindow) ReleaseCapture();
  if (dedans || capturer) Position_du_pointeur(x);
  Redraw(-1);
}

void T_previsu_round_transparence::WMLBUTTONDOWN(TMessage& msg) {
  // Set before the position is handled, so that the press itself already writes the stop.
  capturer = true;
  SetCapture(hwindow);
  Position_du_pointeur(GET_X_LPARAM(msg.LParam));
}

// The release position is not applied; the stop keeps the value of the last press or move. The
// next move inside takes the capture again.
void T_previsu_round_transparence::WMLBUTTONUP(TMessage&) {
  capturer = false;
  ReleaseCapture();
  Redraw(-1);
}

void T_previsu_round_transparence::Peindre(HDC dc, std::int32_t w, std::int32_t h) {
  const COLORREF fond = dedans ? (capturer ? 0xC6CFFC : 0xFDE6CF) : 0xFFFFFF;
  HBRUSH b = CreateSolidBrush(fond);
  HGDIOBJ ab = SelectObject(dc, b);
  Rectangle(dc, 0, 0, w - 1, h - 1);
  SelectObject(dc, ab);
  DeleteObject(b);
  // At 100 the marker would fall on x = w, outside the strip, and is left out. The text goes on
  // the side away from the marker: with w = 200 and 25 percent, the line is at 50 and the text at
  // the right.
  const std::int32_t x = w * position / 100;
  if (x < w) ligne(dc, x, 0, x, h - 1, 0);
  const std::string t = std::to_string(position) + "%";
  HFONT f = Get_MakeDefaultTimes(20);
  HGDIOBJ af = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, position == 100 ? 0x0000FF : position < 50 ? 0x008000 : 0x000000);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  TextOutA(dc, position >= 50 ? 4 : w - 4 - s.cx, 0, t.c_str(), int(t.size()));
  SelectObject(dc, af);
  DeleteObject(f);
}

// ---- stroke-width slider ----------------------------------------------------------------

TSlide_left_to_right::TSlide_left_to_right(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help)
    : TBouton_peint_du_dialogue(owner, identifiant, son_help) {}

// Shift wins when both keys are down. For x = 30 the results are 30, 120 with Ctrl and 240 with
// Shift, that is 3, 12 and 24 mm.
std::int32_t TSlide_left_to_right::Valeur(std::int32_t x, bool ctrl, bool shift) {
  if (shift) return x * 8;
  if (ctrl) return x * 4;
  return x;
}

// The unnamed flag is not read: the field down decides between writing and proposing, so callers
// must set it first.
void TSlide_left_to_right::Position(std::int32_t x, bool) {
  x_du_pointeur = x;
  const std::int32_t v = Valeur(x, touche(VK_CONTROL), touche(VK_SHIFT));
  auto* d = dynamic_cast<TDessDialog*>(parent);
  // Pressed on a new value the edit takes it; otherwise (hovering, or
  // pressed where the edit already is) the value is proposed on the line.
  if (down && d != nullptr && d->P_epaisseur != nullptr && v != d->P_epaisseur->Get_num_value()) {
    d->P_epaisseur->Set_num_value(v, false, -1);
  } else {
    Unit_status::Show_a_message(("Affecter une épaisseur de filet égal à " + std::to_string(v) + " dixième de mm").c_str(),
                                3333, kStatusBleu, -1);
  }
  Redraw(-1);
}

void TSlide_left_to_right::WMMousemove(TMessage& msg) {
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  RECT c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const bool dedans = x >= 0 && y >= 0 && x < c.right && y < c.bottom;
  if (dedans && !survolle) {
    survolle = true;
    SetCapture(hwindow);
  }
  // Leaving while the button is up ends the hover and frees the mouse. During a drag this branch
  // is skipped and the width goes on following x outside the control.
  if (!dedans && !down) {
    survolle = false;
    x_du_pointeur = -1;
    if (GetCapture() == hwindow) ReleaseCapture();
    Redraw(-1);
    return;
  }
  Position(x, down);
}

void TSlide_left_to_right::WMLBUTTONDOWN(TMessage& msg) {
  down = true;
  Position(GET_X_LPARAM(msg.LParam), true);
}

// With down cleared first, this call proposes the value on the status line and leaves the edit
// alone. The capture stays until a move outside gives it up.
void TSlide_left_to_right::WMLBUTTONUP(TMessage& msg) {
  down = false;
  Position(GET_X_LPARAM(msg.LParam), false);
}

void TSlide_left_to_right::Peindre(HDC dc, std::int32_t w, std::int32_t h) {
  remplir(dc, 0, 0, w, h, down ? 0x00FF00 : survolle ? 0xA0A0FF : 0xFDE6CF);
  std::int32_t x = -1;
  COLORREF c = 0;
  if (down) {
    auto* d = dynamic_cast<TDessDialog*>(parent);
    const std::int32_t v = d != nullptr && d->P_epaisseur != nullptr ? d->P_epaisseur->Get_num_value() : 0;
    // While held, the mark comes from the edit's value, not from the pointer, so it shows what was
    // really taken. The division undoes Valeur, with Shift tested first as there: 240 with Shift
    // returns to 30.
    x = touche(VK_SHIFT) ? v / 8 : touche(VK_CONTROL) ? v / 4 : v;
    c = 0xFF0000;
  } else if (survolle) {
    x = x_du_pointeur;
    c = 0x0000FF;
  }
  if (x > 0 && x < w) ligne(dc, x, 0, x, h, c);
}
