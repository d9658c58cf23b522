/*
 * Shows a floating window that magnifies the part of the desktop around the mouse cursor. A timer
 * set in Setupwindow redraws it, and Paint picks one of two renderers: a direct stretch of the
 * screen, or a slower grid of coloured rectangles that can show white lines between pixels. The
 * menu, the left button and the wheel all change size_of_pixel through Mode, while the options are
 * kept in the registry. The global Win_Show_a_loupe tells whether a magnifier is open; the
 * constructor sets it, the close clears it, and Basculer_la_loupe relies on it to open or close.
 */
#include "dialogs/loupe.h"

#include "dialogs/outils_couleur.h"       // X_du_message, Dans_le_client
#include "foundation/uregedit.h"
#include "foundation/wutil_menu.h"       // wutil::Appendmenu, wutil::SetMenuItemBitmaps
#include "framework/fenetres_du_shell.h"  // the main frame
#include "framework/show_a_loupe.h"       // Win_Show_a_loupe
#include "framework/wmain_services.h"     // wmain_services.resize
#include "platform/gdi/gdi.h"
#include "platform/win/ecran_du_bureau.h"  // the desktop as the program shows it
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/fenetres_de_couleur.h"  // kCmdLoupe

namespace {

constexpr UINT kTimerLoupe = 1000;
constexpr const char* kSection = "Zoom Enable";
constexpr const char* kCleRectangles = "zoom tracé avec des rectangles qui sera plus lente qu'avec le Blitter";
constexpr const char* kCleLignes = "zoom afficher les lignes blanches";

void focus_au_cadre() {
  if (HWND c = Fenetre_cadre_handle()) SetFocus(c);
}

// Half the side, in screen pixels, of the square that is stretched over the window, so a smaller
// value magnifies more. In a client area 320 wide, 8 takes 16 screen pixels and shows each one 20
// wide. The default serves tsize_pixel_0_75_x_0_75; the one to one mode is drawn without this
// function.
std::int32_t demi_portee(Tsize_of_pixel m) {
  switch (m) {
    case tsize_pixel_15_by_15: return 8;
    case tsize_pixel_30_by_30: return 32;
    case tsize_pixel_60_by_60: return 16;
    default: return 4;
  }
}

}  // namespace

// A value that matches no case falls back to tsize_pixel_15_by_15, so a damaged setting still
// gives a usable mode.
Tsize_of_pixel Mode_de_la_loupe_restaure(std::int32_t coefficient) {
  switch (coefficient) {
    case 4: return tsize_pixel_15_by_15;
    case 2: return tsize_pixel_30_by_30;
    case 8: return tsize_pixel_60_by_60;
    case 16: return tsize_pixel_0_75_x_0_75;
    case 1: return tsize_pixel_dot_x_dot;
    default: return tsize_pixel_15_by_15;
  }
}

const char* Titre_de_la_loupe_restaure(Tsize_of_pixel mode) {
  switch (mode) {
    case tsize_pixel_30_by_30: return "Une loupe 2x2";
    case tsize_pixel_60_by_60: return "Une loupe 8x8";
    case tsize_pixel_0_75_x_0_75: return "Une loupe 16x16";
    case tsize_pixel_dot_x_dot: return "Une loupe fois un x un";
    default: return "Une loupe 4x4";
  }
}

// Creates the window itself, so `new` is enough to show the magnifier. While this constructor
// runs, virtual calls stop at this class: overrides of the style or class name in a derived class
// would not be seen by create.
TWin_Show_a_loupe::TWin_Show_a_loupe(TWinbase* owner) : Twindow(owner) {
  const std::int32_t gauche = RegGetPrivateProfileInt("Attributs", (GetClassName() + "_x").c_str(), 100);
  const std::int32_t haut = RegGetPrivateProfileInt("Attributs", (GetClassName() + "_y").c_str(), 100);
  POINT souris{0, 0};
  GetCursorPos(&souris);
  MONITORINFO mi{};
  RECT ecran{0, 0, 0, 0};
  if (GetMonitorInfoA(MonitorFromPoint(souris, MONITOR_DEFAULTTONEAREST), &mi)) ecran = mi.rcMonitor;
  size_of_pixel = tsize_pixel_15_by_15;
  const std::int32_t a = RegGetPrivateProfileInt(kSection, "zoom double", 0) == 1 ? 640 : 320;
  // Registered before create, so that code running during the creation already sees the magnifier
  // as open.
  Win_Show_a_loupe = this;
  create("Une loupe", ecran.left + gauche, ecran.top + haut, a, a, true, false, nullptr, -1);
  // Both options are read once here; afterwards WMCOMMAND changes the field and the registry value
  // together.
  la_loupe_par_tracer_de_rectangle = RegGetPrivateProfileInt(kSection, kCleRectangles, 0) == 1;
  bool_with_white_line = RegGetPrivateProfileInt(kSection, kCleLignes, 0) == 1;
  const char* compteur = "Afficher un certain nombre de fois, la fenêtre du zoom";
  // Counts the openings: the stored number is read, increased by one and written back.
  RegWritePrivateProfileInt(kSection, compteur, RegGetPrivateProfileInt(kSection, compteur, 0) + 1);
}

TWin_Show_a_loupe::~TWin_Show_a_loupe() {
  if (Win_Show_a_loupe == this) Win_Show_a_loupe = nullptr;
}

// The name also prefixes the registry values of the window position, so changing it loses the
// saved place.
std::string TWin_Show_a_loupe::GetClassName() { return "TramakMagnifyGlass"; }
DWORD TWin_Show_a_loupe::Getstyle() {
  return WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
}
// Topmost keeps the magnifier visible over the windows it enlarges, and the tool window style
// keeps it off the taskbar.
DWORD TWin_Show_a_loupe::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void TWin_Show_a_loupe::Setupwindow() {
  Twindow::Setupwindow();
  SetWindowTextA(hwindow, "Une loupe x4");
  // Without a stored coefficient the default 2 selects tsize_pixel_30_by_30.
  size_of_pixel = Mode_de_la_loupe_restaure(RegGetPrivateProfileInt(kSection, "zoom coefficient", 2));
  SetWindowTextA(hwindow, Titre_de_la_loupe_restaure(size_of_pixel));
  // About ten redraws a second, so the picture follows both the mouse and changes on the screen
  // under a still cursor.
  Set_Timer(kTimerLoupe, 100);
  // Opening the magnifier must not take the keyboard away from the main frame.
  focus_au_cadre();
}

void TWin_Show_a_loupe::WMtimer(TMessage&) { Redraw(-1); }

// Answers with the caption held by the window itself, without the framework's own handling of this
// message.
void TWin_Show_a_loupe::WMGETTEXT(TMessage& msg) { msg.Result = DefWindowProcA(hwindow, msg.Msg, msg.WParam, msg.LParam); }

void TWin_Show_a_loupe::Paint(HDC dc, PAINTSTRUCT&) {
  if (la_loupe_par_tracer_de_rectangle)
    Paint_loupe_rectangles(dc);
  else
    Paint_loupe_x1_x2_xn(dc);
}

// Copies straight from the desktop to the window. The square source is stretched to the whole
// client area, so a window that is not square widens the picture in one direction.
void TWin_Show_a_loupe::Paint_loupe_x1_x2_xn(HDC dc) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  POINT origine{0, 0};
  HDC bureau = Creer_le_dc_du_bureau(&origine);
  // Without a desktop context nothing is drawn and there is nothing to release; the next timer
  // tick tries again.
  if (bureau == nullptr) return;
  POINT p{0, 0};
  GetCursorPos(&p);
  // Brings the cursor from screen coordinates to those of the desktop context. With an origin at
  // -1920, a cursor at x = -100 reads column 1820.
  p.x -= origine.x;
  p.y -= origine.y;
  if (size_of_pixel == tsize_pixel_dot_x_dot) {
    BitBlt(dc, 0, 0, W, H, bureau, p.x - W / 2, p.y - H / 2, SRCCOPY);
  } else {
    const std::int32_t s = demi_portee(size_of_pixel);
    StretchBlt(dc, 0, 0, W, H, bureau, p.x - s, p.y - s, 2 * s, 2 * s, SRCCOPY);
  }
  Liberer_le_dc_du_bureau(bureau);
}

// Builds the picture in a memory bitmap and copies it in one go, because thousands of separate
// rectangles drawn on the window would be seen appearing.
void TWin_Show_a_loupe::Paint_loupe_rectangles(HDC dc) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  POINT origine{0, 0};
  HDC bureau = Creer_le_dc_du_bureau(&origine);
  if (bureau == nullptr) return;
  POINT p{0, 0};
  GetCursorPos(&p);
  p.x -= origine.x;
  p.y -= origine.y;
  HDC mem = CreateCompatibleDC(dc);
  // At least one pixel each way, since the client area can be shrunk to nothing.
  HBITMAP bm = CreateCompatibleBitmap(dc, std::max(1, W), std::max(1, H));
  HGDIOBJ old = SelectObject(mem, bm);
  HGDIOBJ ob = SelectObject(mem, GetStockObject(WHITE_BRUSH)), op = SelectObject(mem, GetStockObject(BLACK_PEN));
  // Paints the background white. Whatever the cells leave uncovered stays white, and this is how
  // the white lines appear.
  Rectangle(mem, -1, -1, W, H);
  if (size_of_pixel == tsize_pixel_dot_x_dot) {
    for (std::int32_t y = 0; y < H; ++y)
      for (std::int32_t x = 0; x < W; ++x) {
        const COLORREF c = GetPixel(bureau, p.x + x - W / 2, p.y + y - H / 2);
        // A position outside the desktop has no colour and stays white.
        if (c != CLR_INVALID) SetPixelV(mem, x, y, c);
      }
  } else {
    // One grid per zoom mode: cells run from -n to n around the cursor, `division` splits the
    // client area into cell sizes, `k` shifts the indices so that they start at 0, and the two `e`
    // values set the right and bottom edges with and without white lines.
    struct Tgrille {
      std::int32_t n, division, k, e_lignes, e_sans;
      bool contour;
    };
    static const Tgrille kGrilles[4] = {
        {15, 30, 15, 16, 21, false}, {30, 60, 30, 31, 51, true}, {60, 120, 60, 61, 91, true}, {7, 15, 7, 8, 15, false}};
    // The mode's numeric value is the index, so the rows must follow the order of the enumerators,
    // and the one to one mode must be handled before reaching this line.
    const Tgrille& g = kGrilles[size_of_pixel];
    const std::int32_t cw = W / g.division, ch = H / g.division;
    // In a width of 320 with 30 divisions, cw is 10 and the first cell starts at 0. With lines it
    // ends at 10, and as NULL_PEN leaves out the last row and column, column 9 stays white.
    // Without lines it ends at 60, and the following cells paint over the excess. The last cell,
    // starting at 300, then also covers the 20 pixels left by the division.
    const std::int32_t e = bool_with_white_line ? g.e_lignes : g.e_sans;
    for (std::int32_t i = -g.n; i <= g.n; ++i)
      for (std::int32_t j = -g.n; j <= g.n; ++j) {
        COLORREF c = GetPixel(bureau, p.x + i, p.y + j);
        if (c == CLR_INVALID) c = 0xFFFFFF;
        HBRUSH b = CreateSolidBrush(c);
        // A pen of the cell's own colour paints the last row and column that NULL_PEN would leave
        // out.
        HPEN pen = g.contour && bool_with_white_line ? CreatePen(PS_SOLID, 1, c) : nullptr;
        SelectObject(mem, b);
        SelectObject(mem, pen != nullptr ? HGDIOBJ(pen) : GetStockObject(NULL_PEN));
        Rectangle(mem, (i + g.k) * cw, (j + g.k) * ch, (i + e) * cw, (j + e) * ch);
        // A brush or pen cannot be deleted while it is selected, so the stock objects go back
        // first. Otherwise each of the cells, 961 in the smallest 31 by 31 grid that the first row
        // gives, would leak at each redraw.
        SelectObject(mem, GetStockObject(WHITE_BRUSH));
        SelectObject(mem, GetStockObject(BLACK_PEN));
        DeleteObject(b);
        if (pen != nullptr) DeleteObject(pen);
      }
  }
  BitBlt(dc, 0, 0, W, H, mem, 0, 0, SRCCOPY);
  SelectObject(mem, ob);
  SelectObject(mem, op);
  // The bitmap must leave the context before it can be deleted.
  SelectObject(mem, old);
  DeleteObject(bm);
  DeleteDC(mem);
  Liberer_le_dc_du_bureau(bureau);
}

// Changes the display only. The coefficient is written to the registry by WMCOMMAND, so a mode
// reached by a click or the wheel is not saved.
void TWin_Show_a_loupe::Mode(Tsize_of_pixel mode, const char* titre) {
  size_of_pixel = mode;
  SetWindowTextA(hwindow, titre);
  Invalidate();
}

void TWin_Show_a_loupe::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  const struct {
    std::int32_t id;
    Tsize_of_pixel mode;
    const char* titre;
    std::int32_t coefficient;
  } coefficients[] = {{101, tsize_pixel_dot_x_dot, "Une loupe fois un", 1},
                      {102, tsize_pixel_30_by_30, "Une loupe x2", 2},
                      {103, tsize_pixel_60_by_60, "Une loupe x4", 4},
                      {104, tsize_pixel_15_by_15, "Une loupe x8", 8},
                      {105, tsize_pixel_0_75_x_0_75, "Une loupe x16", 16}};
  // These entries return at once because Mode has already asked for the repaint done at the end
  // for the others.
  for (const auto& c : coefficients)
    if (c.id == id) {
      Mode(c.mode, c.titre);
      RegWritePrivateProfileInt(kSection, "zoom coefficient", c.coefficient);
      return;
    }
  switch (id) {
    case 106: {
      const bool avant = bool_with_white_line;
      bool_with_white_line = !avant;
      if (avant) {
        RegWritePrivateProfileInt(kSection, kCleLignes, 0);
      } else {
        RegWritePrivateProfileInt(kSection, kCleLignes, 1);
        // White lines exist only in the rectangle renderer, so switching them on while the direct
        // copy is in use also sends 107 to change renderer.
        if (!la_loupe_par_tracer_de_rectangle) SendMessageA(hwindow, WM_COMMAND, 107, 0);
      }
      break;
    }
    case 107: {
      const bool avant = la_loupe_par_tracer_de_rectangle;
      la_loupe_par_tracer_de_rectangle = !avant;
      if (!avant) {
        RegWritePrivateProfileInt(kSection, kCleRectangles, 1);
      } else {
        RegWritePrivateProfileInt(kSection, kCleRectangles, 0);
        SendMessageA(hwindow, WM_COMMAND, 106, 0);
      }
      break;
    }
    case 108: {
      RECT r{0, 0, 0, 0};
      GetWindowRect(hwindow, &r);
      const bool double_ = RegGetPrivateProfileInt(kSection, "zoom double", 0) != 0;
      RegWritePrivateProfileInt(kSection, "zoom double", double_ ? 0 : 1);
      const std::int32_t a = double_ ? 320 : 640;
      // The top left corner stays in place; only the side switches between 320 and 640.
      MoveWindow(hwindow, r.left, r.top, a, a, TRUE);
      break;
    }
    case 109:
      // Closing goes through the drawing window's own magnifier command, the one behind its menu
      // entry. Nothing happens without a drawing window.
      if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
        SendMessageA(Disque_window_services()->Poignee(), WM_COMMAND, kCmdLoupe, 0);
      break;
    default: break;
  }
  Invalidate();
}

// Builds the menu afresh at each click, so its check marks and the enlarge or reduce text show the
// current state. The entry numbers are those that WMCOMMAND handles.
void TWin_Show_a_loupe::WMRButtonDown(TMessage&) {
  HMENU m = CreatePopupMenu();
  const struct {
    UINT id;
    const char* texte;
    Tsize_of_pixel mode;
  } items[] = {{101, "Coefficient du Zoom = 1", tsize_pixel_dot_x_dot},
               {102, "Coefficient du Zoom = 2", tsize_pixel_30_by_30},
               {103, "Coefficient du Zoom = 4", tsize_pixel_60_by_60},
               {104, "Coefficient du Zoom = 8", tsize_pixel_15_by_15},
               {105, "Coefficient du Zoom = 16", tsize_pixel_0_75_x_0_75}};
  for (const auto& i : items)
    wutil::Appendmenu(m, MF_STRING | (size_of_pixel == i.mode ? MF_CHECKED : 0), i.id, i.texte);
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | (bool_with_white_line ? MF_CHECKED : 0), 106, "Visualiser les lignes blanches");
  // The check is the inverse of the flag: it is shown when the rectangle renderer is off.
  wutil::Appendmenu(m, MF_STRING | (!la_loupe_par_tracer_de_rectangle ? MF_CHECKED : 0), 107, "Utiliser le Bit-Bliter");
  wutil::Appendmenu(m, MF_STRING, 108,
                    RegGetPrivateProfileInt(kSection, "zoom double", 0) == 1 ? "Afficher une Loupe Diminuée"
                                                                              : "Afficher une Loupe Agrandie");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 109, "Fermer cette Fenêtre Loupe");
  // The close item's picture (a red cross); the menu only borrows it.
  HBITMAP fermer = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9512));
  wutil::SetMenuItemBitmaps(m, 109, MF_BYCOMMAND, fermer, fermer);
  POINT c{0, 0};
  GetCursorPos(&c);
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(m);
  if (fermer != nullptr) DeleteObject(fermer);
}

// Each click moves one step round a closed cycle of the five modes; the default case takes 60 by
// 60 back to 15 by 15.
void TWin_Show_a_loupe::WMLBUTTONDOWN(TMessage&) {
  switch (size_of_pixel) {
    case tsize_pixel_15_by_15: Mode(tsize_pixel_0_75_x_0_75, "Une loupe x16"); break;
    case tsize_pixel_0_75_x_0_75: Mode(tsize_pixel_dot_x_dot, "Une loupe fois un"); break;
    case tsize_pixel_dot_x_dot: Mode(tsize_pixel_30_by_30, "Une loupe x2"); break;
    case tsize_pixel_30_by_30: Mode(tsize_pixel_60_by_60, "Une loupe x4"); break;
    default: Mode(tsize_pixel_15_by_15, "Une loupe x8"); break;
  }
}

void TWin_Show_a_loupe::WMMOUSEWHEEL(TMessage& msg) {
  // The high word is a signed distance: a backward notch of -120 arrives as 65416 and would look
  // positive without the cast. Only the sign counts, so a message moves one step whatever its
  // distance. The two switches run through the same cycle in opposite directions.
  if (std::int16_t(HIWORD(msg.WParam)) > 0) {
    switch (size_of_pixel) {
      case tsize_pixel_0_75_x_0_75: Mode(tsize_pixel_15_by_15, "Une loupe x8"); break;
      case tsize_pixel_15_by_15: Mode(tsize_pixel_30_by_30, "Une loupe x4"); break;
      case tsize_pixel_30_by_30: Mode(tsize_pixel_60_by_60, "Une loupe x2"); break;
      case tsize_pixel_60_by_60: Mode(tsize_pixel_dot_x_dot, "Une loupe fois un"); break;
      default: Mode(tsize_pixel_0_75_x_0_75, "Une loupe x16"); break;
    }
  } else {
    switch (size_of_pixel) {
      case tsize_pixel_60_by_60: Mode(tsize_pixel_30_by_30, "Une loupe x4"); break;
      case tsize_pixel_30_by_30: Mode(tsize_pixel_15_by_15, "Une loupe x8"); break;
      case tsize_pixel_15_by_15: Mode(tsize_pixel_0_75_x_0_75, "Une loupe x16"); break;
      case tsize_pixel_0_75_x_0_75: Mode(tsize_pixel_dot_x_dot, "Une loupe fois un"); break;
      default: Mode(tsize_pixel_60_by_60, "Une loupe x2"); break;
    }
  }
}

// The wheel goes to the window that has the focus, hence SetFocus while the cursor is inside. The
// capture makes the first move outside the client area still arrive here, where the mouse and the
// keyboard are given back; without it, leaving would go unnoticed.
void TWin_Show_a_loupe::WMMousemove(TMessage& msg) {
  if (Dans_le_client(hwindow, X_du_message(msg), Y_du_message(msg))) {
    SetFocus(hwindow);
    Set_capture();
  } else {
    ReleaseCapture();
    focus_au_cadre();
  }
}

// Stores the position at each move, so nothing about it has to be saved when closing.
void TWin_Show_a_loupe::wmmove(TMessage& msg) {
  Twindow::wmmove(msg);
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwindow, &r);
  RegWritePrivateProfileInt("Attributs", (GetClassName() + "_x").c_str(), r.left);
  RegWritePrivateProfileInt("Attributs", (GetClassName() + "_y").c_str(), r.top);
}

void TWin_Show_a_loupe::WMSYSCOMMAND(TMessage& msg) {
  // The framework's SC_CLOSE already sends the close, which destroys the
  // window and this object: nothing of it is read after that call.
  const HWND h = hwindow;
  const bool fermer = (msg.WParam & 0xFFF0) == SC_CLOSE;
  Twindow::WMSYSCOMMAND(msg);
  // Uses the copied handle, and posts a close only if the base class left the window alive.
  if (fermer && IsWindow(h)) PostMessageA(h, WM_CLOSE, 0, 0);
}

void TWin_Show_a_loupe::wmclose(TMessage& msg) {
  Twindow::wmclose(msg);
  Kill_timer(kTimerLoupe);
  if (Disque_window_services() != nullptr && Disque_window_services()->un_menu != nullptr)
    CheckMenuItem(Disque_window_services()->un_menu, kCmdLoupe, MF_BYCOMMAND | MF_UNCHECKED);
  // Cleared before the destruction, so that code running meanwhile no longer finds a magnifier
  // that is going away.
  if (Win_Show_a_loupe == this) Win_Show_a_loupe = nullptr;
  RegWritePrivateProfileInt(kSection, "zoom", 0);
  // Comes last because the object is freed with its window: no member may be read after it.
  DestroyWindow(hwindow);
}

// Toggles the magnifier. The close is sent, not posted, so the old window has handled it before
// this function returns.
void Basculer_la_loupe(TDisque_window& fenetre) {
  if (Win_Show_a_loupe != nullptr) {
    SendMessageA(Win_Show_a_loupe->hwindow, WM_CLOSE, 0, 0);
    RegWritePrivateProfileInt(kSection, "zoom", 0);
    return;
  }
  new TWin_Show_a_loupe(Services_de(fenetre).Objet_fenetre());  // freed by the framework with its window
  // The new object needs no variable here, since its constructor registers it in Win_Show_a_loupe.
  if (Services_de(fenetre).un_menu != nullptr) CheckMenuItem(Services_de(fenetre).un_menu, kCmdLoupe, MF_BYCOMMAND | MF_CHECKED);
  RegWritePrivateProfileInt(kSection, "zoom", 1);
  if (wmain_services.resize) wmain_services.resize(false);
}
