// c_color: the colour buttons, their window procedure, the shared palette
// and the CMYK text. Index:
//   1. the palette
//   2. the window procedure and the search of controls
//   3. Tcolor_degra_button
//   4. the CMYK text

#include "framework/color_button.h"

#include <cstring>        // memcpy
#include <unordered_map>  // procedures replaced

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"      // RGB_to_CMYB
#include "foundation/pascal_math.h"  // pas_round
#include "framework/help_pages.h"    // Curseur_du_programme
#include "framework/brosses_courantes.h"  // brosse_courante, brosse_seconde_courante
#include "platform/gdi/gdi.h"
#include "platform/vcl/contnrs.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // Window_list
#include "framework/status_line.h"   // Unit_status::Show_une_couleur

// ---- 1. the palette -------------------------------------------------------------------
// Each value as the program writes it: BBGGRR, blue first, so the literal
// is the Windows RGB value itself.

constexpr std::array<std::array<COLORREF, 16>, 8> palette_couleurs_initiale = {{
    {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00,
     0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF},
    {0x202020, 0x404040, 0x606060, 0x808080, 0xA0A0A0, 0xC0C0C0, 0xE0E0E0, 0xF0F0F0, 0x4150BE, 0xA04EB1, 0xAF505C,
     0xA2965D, 0x84A35C, 0x69968B, 0x5178AE, 0x5B63A4},
    {0x05DDFA, 0x0675F9, 0x8D08F7, 0xF40BC1, 0xF5580A, 0xFBC104, 0xCFF906, 0x72FB04, 0x07F896, 0x24B5DB, 0x1E71E1,
     0x7C25DA, 0xC13E9E, 0xBB6D44, 0xAFAF50, 0x39B3C6},
    {0x909CFB, 0xD391FB, 0xF992E1, 0xFC90BF, 0xFB9E91, 0xFDCD8F, 0xFDF68E, 0xD3FD8E, 0x91FC8F, 0x8FFCB8, 0x8EFDF2,
     0x8EE9FE, 0x8FC6FD, 0x92B1FA, 0xC1CAC7, 0xB5D8B3},
    {0x031089, 0x5D0488, 0x89036F, 0x86062D, 0x881A05, 0x884E04, 0x768B01, 0x268705, 0x058715, 0x04886A, 0x057087,
     0x045588, 0x044888, 0x550488, 0x261D6F, 0x60552C},
    {0xC4C7FE, 0xDDC6FC, 0xF4C6FC, 0xFDC5E5, 0xFDC5CB, 0xFCDCC7, 0xFEEFC5, 0xEFFEC5, 0xDFFCC6, 0xC5FDCB, 0xC5FDE0,
     0xC5FDFC, 0xD8EBD7, 0xD7E0EB, 0xE6DDE4, 0xE0E9DA},
    {0x003AFF, 0x106DFF, 0x00D5FF, 0x98FFFF, 0xFFB1FF, 0x30679F, 0x00CFFF, 0x6400FF, 0xD2D2FF, 0x00FFAE, 0xCAA0DE,
     0x22D892, 0xC0EEC0, 0x3EFFD0, 0xE0D37B, 0xA865F0},
    {0xFF222A, 0xFF0000, 0xFF9F38, 0xFFC500, 0x00FF00, 0x4CFF4C, 0x94FF8D, 0xCDFFC9, 0x2521FF, 0x5A5DFF, 0xA0A2FF,
     0xDAD5FF, 0x44FFFF, 0x92FFFF, 0xCDFFFF, 0xE9FFFF},
}};

// A mutable copy of a constexpr table, so it already holds its values before the constructors of
// other files run. The chooser's Définir command writes cells in place, and the wheel colours
// below read the same cells, so an edited colour shows at the next paint.
std::array<std::array<COLORREF, 16>, 8> palette_couleurs = palette_couleurs_initiale;

// The row changes at each step and the entry every sixteen steps: index 17 gives row 3, entry 1,
// and index 128 gives row 2, entry 8. Adding the modulus and reducing again keeps a negative index
// inside the table: -1 gives row 6, entry 0.
COLORREF couleur_de_la_molette(std::int32_t index) {
  // Only rows 0 to 6 and the entries of the index's sixteenths are ever
  // reached: the wheel walks the palette in this order since the start.
  const std::int32_t row = ((index % 7) + 7) % 7;
  const std::int32_t entry = (((index / 16) % 16) + 16) % 16;
  return palette_couleurs[row][entry];
}

// Both hooks start as constant nulls, set before any constructor runs at start-up. The chooser's
// file can therefore fill in the first one from a static object without this line erasing it
// later.
Tcreer_selecteur creer_selecteur_couleur = nullptr;
Touvrir_pipette_rectangle ouvrir_pipette_rectangle = nullptr;

// ---- 2. the window procedure ---------------------------------------------------------------

namespace {

// With g_dernier_objet, the one-entry cache of the window procedure. The two are set and cleared
// together; a handle left beside a destroyed object would send that window's next message into
// freed memory.
HWND g_dernier_handle = nullptr;
// The procedures the windows had before PROC_COLOR_VERAD: the platform's
// controls keep their own state, which their procedure frees when the
// window goes (WM_NCDESTROY).
std::unordered_map<HWND, WNDPROC>& procedures_d_origine() {
  // Built on first use, so a window hooked during static initialisation still finds a constructed
  // map.
  static std::unordered_map<HWND, WNDPROC> map;
  return map;
}
TWinbase* g_dernier_objet = nullptr;

// Looks at the cached pair, then at each listed window followed by its direct children. A hit
// replaces the cache; a miss leaves it as it was and returns null.
TWinbase* trouver_objet(HWND hwnd) {
  if (hwnd == g_dernier_handle && g_dernier_objet != nullptr) return g_dernier_objet;
  if (Window_list == nullptr) return nullptr;
  for (int i = 0; i < Window_list->Count(); ++i) {
    auto* fenetre = dynamic_cast<TWinbase*>(Window_list->Items(i));
    // Entries that are not TWinbase objects are passed over.
    if (fenetre == nullptr) continue;
    if (fenetre->hwindow == hwnd) {
      g_dernier_handle = hwnd;
      g_dernier_objet = fenetre;
      return fenetre;
    }
    TWinbase* controle = nullptr;
    if (chercher_le_controle_d_une_de_ces_fenetres(fenetre, hwnd, controle)) {
      g_dernier_handle = hwnd;
      g_dernier_objet = controle;
      return controle;
    }
  }
  return nullptr;
}

}  // namespace

// Compares the object, not the handle: a destructor calling this clears the cache only if it is
// the one cached, and another control's entry survives.
void oublier_controle_couleur(TWinbase* objet) {
  if (g_dernier_objet == objet) {
    g_dernier_objet = nullptr;
    g_dernier_handle = nullptr;
  }
}

// The result is nulled first, so a caller never sees an old pointer after a failure. A null handle
// is refused because it would match a child whose window does not exist yet. Grandchildren are not
// searched.
bool chercher_le_controle_d_une_de_ces_fenetres(TWinbase* fenetre, HWND handle, TWinbase*& controle) {
  controle = nullptr;
  if (fenetre == nullptr || fenetre->childlist == nullptr || handle == nullptr) return false;
  for (int i = 0; i < fenetre->childlist->Count(); ++i) {
    auto* enfant = dynamic_cast<TWinbase*>(fenetre->childlist->Items(i));
    if (enfant != nullptr && enfant->hwindow == handle) {
      controle = enfant;
      return true;
    }
  }
  return false;
}

void installer_proc_color(HWND hwnd) {
  if (hwnd == nullptr) return;
  const auto proc = reinterpret_cast<LONG_PTR>(&PROC_COLOR_VERAD);
  const LONG_PTR avant = SetWindowLongPtrA(hwnd, GWLP_WNDPROC, proc);
  // On a second installation the previous procedure is PROC_COLOR_VERAD itself. Recording it would
  // overwrite the control's real procedure, which could then no longer free its state at the end.
  // Zero means that nothing was replaced, or that the call failed.
  if (avant != 0 && avant != proc) procedures_d_origine()[hwnd] = reinterpret_cast<WNDPROC>(avant);
}

LRESULT PROC_COLOR_VERAD(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Handled before the object is looked up: at this point the object may already be gone, yet the
  // window's own procedure must still get its last message.
  if (message == WM_NCDESTROY) {
    // Windows reuses handle values, so a cache kept past this message could give a new window's
    // messages to the old object.
    if (hwnd == g_dernier_handle) {
      g_dernier_handle = nullptr;
      g_dernier_objet = nullptr;
    }
    auto& origine = procedures_d_origine();
    const auto it = origine.find(hwnd);
    if (it != origine.end()) {
      const WNDPROC avant = it->second;
      // The procedure is copied out and the entry erased before the call, so the iterator is no
      // longer in use if the called code changes the map.
      origine.erase(it);
      return CallWindowProcA(avant, hwnd, message, wparam, lparam);
    }
    return DefWindowProcA(hwnd, message, wparam, lparam);
  }
  TWinbase* objet = trouver_objet(hwnd);
  if (objet == nullptr) return 0;
  TMessage msg;
  msg.Msg = message;
  msg.WParam = wparam;
  msg.LParam = lparam;
  // Handlers that leave Result alone thus answer 0, which for most messages means "handled".
  msg.Result = 0;
  try {
    switch (message) {
      case WM_MOVE: objet->wmmove(msg); break;
      case WM_SIZE: objet->wmsize(msg); break;
      case WM_PAINT: objet->WMPaint(msg); break;
      case WM_SETCURSOR: objet->WMSetcursor(msg); break;
      case WM_CHAR: objet->WMCHAR(msg); break;
      case WM_COMMAND: objet->WMCOMMAND(msg); break;
      case WM_SYSCOMMAND: objet->WMSYSCOMMAND(msg); break;
      case WM_MOUSEMOVE: objet->WMMousemove(msg); break;
      // Not in the design's table, which left the buttons' wheel handler
      // unreachable: the wheel went on to the dialog.
      case WM_MOUSEWHEEL: objet->WMMOUSEWHEEL(msg); break;
      case WM_LBUTTONDOWN: objet->WMLBUTTONDOWN(msg); break;
      case WM_LBUTTONUP: objet->WMLBUTTONUP(msg); break;
      case WM_LBUTTONDBLCLK: objet->WMLBUTTONDBLCLK(msg); break;
      case WM_RBUTTONDOWN: objet->WMRButtonDown(msg); break;
      case WM_RBUTTONUP: objet->WMRBUTTONUP(msg); break;
      case WM_RBUTTONDBLCLK: objet->WMRBUTTONDBLCLK(msg); break;
      case WM_MBUTTONDOWN: objet->WMMBUTTONDOWN(msg); break;
      case WM_MBUTTONUP: objet->WMMbuttonUp(msg); break;
      case WMP_SET_PAINTURE_CONTROL: objet->WMSet_Painture_Control(msg); break;
      case WMP_CHILD_WINDOW_CLOSE: objet->WMuser_child_window_close(msg); break;
      // Not in the design's table: a chooser destroyed without closing
      // first (its window taken down with the program's) must not leave the
      // button holding it.
      case WMP_LOGO_FERMER:
        // The cast is tested because this procedure also serves owner-drawn buttons that have no
        // chooser.
        if (auto* bouton = dynamic_cast<Tcolor_degra_button*>(objet)) bouton->my_color_picker = nullptr;
        break;
      case WMP_ATTRIBUER_UNE_COULEUR: objet->WMAttribuer_une_couleur(msg); break;
      default: return DefWindowProcA(hwnd, message, wparam, lparam);
    }
  } catch (...) {
    // A failing handler must not take the dialog down with it.
    Signaler_l_echec("Un message du bouton de couleur a échoué");
  }
  // After a caught exception this still returns what the handler had stored by then, or 0.
  return msg.Result;
}

// ---- 3. the colour button ---------------------------------------------------------------------

Tcolor_degra_button::Tcolor_degra_button(TWinbase* dialog, std::int32_t identifiant, std::int32_t son_help)
    : Tbutton(dialog, identifiant, son_help) {}

Tcolor_degra_button::~Tcolor_degra_button() {
  if (my_color_picker != nullptr) {
    TWinbase* selecteur = my_color_picker;
    my_color_picker = nullptr;
    // The chooser tells its owner that it closes: the reference is dropped
    // first, and the procedure's cache is cleared after, since that
    // message may find this object again while it goes.
    selecteur->Closewindow();
  }
  oublier_controle_couleur(this);
}

COLORREF Tcolor_degra_button::get_color() {
  return identifiant == 112 ? brosse_courante.lbColor : brosse_seconde_courante.lbColor;
}

HCURSOR Tcolor_degra_button::Get_Cursor() { return Curseur_du_programme("PEINTURE"); }

std::string Tcolor_degra_button::GetClassName() { return "WinBaseColor_degra_button"; }

void Tcolor_degra_button::Sous_classement() { installer_proc_color(hwindow); }

void Tcolor_degra_button::WMGETTEXT(TMessage& msg) {
  static const char kTexte[] = "Derodez_color_degrader";
  const auto taille = static_cast<std::size_t>(msg.WParam);
  auto* buffer = reinterpret_cast<char*>(msg.LParam);
  // The text has 22 characters, so a buffer of 23 is the smallest accepted: it takes the
  // terminating zero as well. The length returned, 22, leaves that zero out, as WM_GETTEXT
  // expects.
  if (buffer != nullptr && taille > sizeof kTexte - 1) {
    std::memcpy(buffer, kTexte, sizeof kTexte);
    msg.Result = static_cast<LRESULT>(sizeof kTexte - 1);
  }
}

// The wheel sets the flag and the release of the left button clears it. Between the two, the
// swatch and the status line show the palette colour, whatever get_color returns.
COLORREF Tcolor_degra_button::couleur_affichee() {
  return obtenu_avec_le_deplacement_de_la_molette ? couleur_de_la_molette(premier_increment_de_la_couleur)
                                                  : get_color();
}

void Tcolor_degra_button::WMMousemove(TMessage&) {
  Unit_status::Show_une_couleur(couleur_affichee(), RGB(0, 0, 255), 3200, "");
  Montrer_le_curseur_de_survol(Curseur_du_programme("CURSEUR_PIPETTE"));
}

// SetCursor alone would last until the next WM_SETCURSOR, which Windows sends as the mouse moves.
// The cursor is therefore also kept for WMSetcursor to put back. A null cursor leaves the previous
// one in force.
void Tcolor_degra_button::Montrer_le_curseur_de_survol(HCURSOR curseur) {
  if (curseur == nullptr) return;
  curseur_de_survol = curseur;
  SetCursor(curseur);
}

// The kept cursor applies just when the pointer is over this window's own client area and a move
// has already set one; the other cases go to Tbutton. A Result of TRUE tells Windows that the
// cursor is settled.
void Tcolor_degra_button::WMSetcursor(TMessage& msg) {
  if (curseur_de_survol != nullptr && hwindow != nullptr && HWND(msg.WParam) == hwindow &&
      SHORT(LOWORD(msg.LParam)) == SHORT(HTCLIENT)) {
    // The parent decides first, as the default answer lets it (a dialog in
    // help mode shows its help cursor).
    if (HWND p = GetParent(hwindow); p != nullptr && SendMessageA(p, WM_SETCURSOR, msg.WParam, msg.LParam) != 0) {
      msg.Result = TRUE;
      return;
    }
    SetCursor(curseur_de_survol);
    msg.Result = TRUE;
    return;
  }
  Tbutton::WMSetcursor(msg);
}

// One notch forward from 128 wraps to 0, and one notch back from 0 wraps to 127, so the index
// stays within 0..128. A delta other than 120 or -120 leaves the index alone, but the colour is
// still shown and posted.
void Tcolor_degra_button::WMMOUSEWHEEL(TMessage& msg) {
  const SHORT delta = GET_WHEEL_DELTA_WPARAM(msg.WParam);
  if (delta == 120) {
    ++premier_increment_de_la_couleur;
    if (premier_increment_de_la_couleur > 128) premier_increment_de_la_couleur = 0;
  } else if (delta == -120) {
    --premier_increment_de_la_couleur;
    if (premier_increment_de_la_couleur < 0) premier_increment_de_la_couleur = 127;
  }
  // Set before Redraw, because painting asks couleur_affichee which colour to use.
  obtenu_avec_le_deplacement_de_la_molette = true;
  Redraw(-1);
  if (parent != nullptr)
    parent->Post_Message(WMP_SET_PAINTURE_CONTROL, reinterpret_cast<WPARAM>(hwindow),
                         static_cast<LPARAM>(couleur_de_la_molette(premier_increment_de_la_couleur)));
}

void Tcolor_degra_button::WMMBUTTONDOWN(TMessage&) {
  if (ouvrir_pipette_rectangle != nullptr) ouvrir_pipette_rectangle(this);
}

// Keeps at most one chooser per button. The old one is closed before the new one is stored, since
// its closing notice arrives during Closewindow and nulls my_color_picker; in the other order it
// would wipe out the new pointer.
void Tcolor_degra_button::ouvrir_le_selecteur(bool etendu) {
  if (creer_selecteur_couleur == nullptr) return;
  if (my_color_picker != nullptr) {
    TWinbase* ancien = my_color_picker;
    my_color_picker = nullptr;
    ancien->Closewindow();
  }
  my_color_picker = creer_selecteur_couleur(this, etendu, false);
}

void Tcolor_degra_button::WMLBUTTONUP(TMessage&) {
  obtenu_avec_le_deplacement_de_la_molette = false;
  ReleaseCapture();
  // The high bit of GetKeyState tells that the key is down; the low bit is its toggle state and is
  // masked off.
  const bool etendu = (GetKeyState(VK_SHIFT) & 0x8000) != 0 || (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  ouvrir_le_selecteur(etendu);
}

void Tcolor_degra_button::WMRBUTTONUP(TMessage&) { ouvrir_le_selecteur(true); }

// The release that ends a double click still arrives as an ordinary button-up, so the opening
// handler runs for it.
void Tcolor_degra_button::WMLBUTTONDBLCLK(TMessage&) {}
void Tcolor_degra_button::WMRBUTTONDBLCLK(TMessage&) {}

void Tcolor_degra_button::WMSet_Painture_Control(TMessage& msg) {
  // Posted, so the dialog acts once the chooser's own send has returned. Both parameters pass
  // unchanged: the chooser puts this button's handle in wParam, the same form as the wheel's
  // message.
  if (parent != nullptr) parent->Post_Message(WMP_SET_PAINTURE_CONTROL, msg.WParam, msg.LParam);
  Redraw(-1);
}

void Tcolor_degra_button::WMuser_child_window_close(TMessage&) { my_color_picker = nullptr; }

bool Tcolor_degra_button::Allow_paint() { return true; }

void Tcolor_degra_button::Sous_Paint(HDC dc) {
  // The high byte is dropped because GDI reads it as a palette flag and not as part of the colour.
  // For red, 0x0000FF, the outline becomes 0xFFFF00.
  const COLORREF c = couleur_affichee() & 0x00FFFFFF;
  const COLORREF inverse = RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c));
  HBRUSH brush = CreateSolidBrush(c);
  HPEN pen = CreatePen(PS_SOLID, 1, inverse);
  HGDIOBJ ob = SelectObject(dc, brush);
  HGDIOBJ op = SelectObject(dc, pen);
  RoundRect(dc, xy_rect.left, xy_rect.top, xy_rect.right, xy_rect.bottom, 6, 6);
  // The former objects go back first: GDI does not delete a pen or brush that is still selected.
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(pen);
  DeleteObject(brush);
}

// BeginPaint and EndPaint run even when nothing is drawn; without them the area would stay invalid
// and WM_PAINT would keep coming back.
void Tcolor_degra_button::WMPaint(TMessage&) {
  if (hwindow == nullptr) return;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwindow, &ps);
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  if (Allow_paint() && visible != 0 && client.right > 0 && client.bottom > 0) {
    // Through a memory picture so that the wheel's quick repaints do not flicker.
    HDC memoire = CreateCompatibleDC(dc);
    // Made from the window's context: a new memory context holds a monochrome bitmap, and a bitmap
    // compatible with that would lose the colours.
    HBITMAP image = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ ancien = SelectObject(memoire, image);
    // Starts from what the screen shows, so pixels the painting does not touch, such as those
    // outside the rounded corners, keep their look when the picture is copied back.
    BitBlt(memoire, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    Special_paint(memoire);
    BitBlt(dc, 0, 0, client.right, client.bottom, memoire, 0, 0, SRCCOPY);
    SelectObject(memoire, ancien);
    DeleteObject(image);
    DeleteDC(memoire);
  }
  EndPaint(hwindow, &ps);
}

// ---- 4. the CMYK text ----------------------------------------------------------------------------

std::string Obtenir_le_vrai_CMYN(COLORREF colour) {
  double c = 0, m = 0, y = 0, k = 0;
  RGB_to_CMYB(colour, c, m, y, k);
  const auto pc = [](double v) { return std::to_string(pas_round(v * 100)); };
  // With no cyan, magenta or yellow, the black component alone is given as a grey level, not as a
  // share.
  if (c == 0 && m == 0 && y == 0) return "Niveau gris=" + pc(k) + "%";
  // Dividing by the sum turns amounts into shares: 1, 1, 0 and 0 give 50%, 50%, 0% and 0%. Each
  // share is rounded alone, so three equal ones read 33% each and total 99. A sum within 0.05 of
  // zero is answered before the division.
  const double t = c + m + y + k;
  if (t <= 0.05 && t >= -0.05) return "Cyan=0% Magenta=0% Jaune=0% Noir=0%";
  return "Cyan=" + pc(c / t) + "% " + "Magenta=" + pc(m / t) + "% " + "Jaune=" + pc(y / t) + "% " + "Noir=" +
         pc(k / t) + "%";
}
