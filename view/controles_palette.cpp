// The large palette's colour buttons, transparency slider and line-thickness control.

#include "view/controles_palette.h"

#include <algorithm>  // min
#include <cstdio>     // snprintf
#include <cstdlib>    // abs
#include <cstring>    // strlen
#include <string>

#include "framework/messages_prives.h"
#include "view/dialogues_palette_fwd.h"  // the page-size dialog
#include "foundation/taille_doc_state.h"       // Rec_Taille_doc_partage
#include "foundation/pascal_math.h"         // pas_round
#include "foundation/wutil.h"               // Real_to_pchar_format
#include "foundation/wutil_fonts.h"         // Get_Make_Arial_Narrow
#include "foundation/wutil_menu.h"          // wutil::Appendmenu
#include "framework/help_pages.h"           // Curseur_du_programme
#include "model/col_plan.h"                 // Annul_Action
#include "model/tforme_color.h"             // the current colours
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "framework/status_line.h"          // Unit_status, WM_ROZO_STATUS_TOOLS
#include "framework/wmain_services.h"                // MainWindow_selection_changer
#include "foundation/wmain_state.h"              // interface_sombre
#include "view/disque_window.h"
#include "framework/disque_window_aide.h"        // Disque_window_Aide
#include "view/disque_window_fwd.h"         // Disque_window

namespace {

// Does nothing while there is no status window. SendMessageA returns only once that window has
// handled the request.
void texte_d_aide(std::int32_t id) {
  if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WM_ROZO_STATUS_TOOLS, WPARAM(id), 0);
}

HWND fenetre_du_dessin() { return Disque_window != nullptr ? Disque_window->hwindow : nullptr; }

// RDW_UPDATENOW makes the window and its children paint before the call returns, so a new colour
// shows at once.
void repeindre(HWND h) {
  if (h != nullptr) RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace

// ---- the colour buttons ------------------------------------------------------------------

Tcolor_outil_button::Tcolor_outil_button(TWinbase* owner, std::int32_t identifiant, std::int32_t x, std::int32_t y,
                                         std::int32_t largeur, std::int32_t hauteur)
    : Tcolor_dessin_button(owner, identifiant, 0, x, y, largeur, hauteur) {}

std::string Tcolor_outil_button::GetClassName() { return "Color_outil_button"; }
DWORD Tcolor_outil_button::Getstyle() { return WS_CHILD | WS_VISIBLE | 3; }
bool Tcolor_outil_button::Allow_paint() { return true; }

// Identifiers 152 and 154 show page settings rather than drawing colours. 154 prefers the open
// drawing's own record and falls back on the shared one, while 152 reads the shared record only.
COLORREF Tcolor_outil_button::get_color() {
  switch (identifiant) {
    case 150: return couleur_pinceau_courante;
    case 151: return brosse_courante.lbColor;
    case 152: return Rec_Taille_doc_partage.couleur_cadre_externe;
    case 154: return Disque_window != nullptr ? Disque_window->rec_Taille_doc.couleur : Rec_Taille_doc_partage.couleur;
    default: return Tcolor_dessin_button::get_color();
  }
}

HCURSOR Tcolor_outil_button::Get_Cursor() {
  switch (identifiant) {
    case 150:
    case 152: return Curseur_du_programme("PINCEAU");
    case 151:
    case 154: return Curseur_du_programme("PEINTURE");
    default: return nullptr;
  }
}

// Returns 0 for an identifier without help text, which WMMousemove takes as a reason to send
// nothing.
std::int32_t Tcolor_outil_button::Texte_de_l_aide() const {
  switch (identifiant) {
    case 150: return 617;
    case 151: return 618;
    case 152: return 619;
    case 154: return 633;
    default: return 0;
  }
}

void Tcolor_outil_button::WMMousemove(TMessage&) {
  if (Disque_window != nullptr && Disque_window_Aide) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  if (const std::int32_t id = Texte_de_l_aide()) texte_d_aide(id);
}

// When is_aide_context answers true the click has been used up, and the base class does not see
// the release.
void Tcolor_outil_button::WMLBUTTONUP(TMessage& msg) {
  if (Disque_window != nullptr && Disque_window->is_aide_context(529)) return;
  Tcolor_dessin_button::WMLBUTTONUP(msg);
}

// Receives a chosen colour in LParam. The two page colours are stored here directly; for other
// identifiers the message goes on to the drawing window with its WParam unchanged.
void Tcolor_outil_button::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF c = COLORREF(msg.LParam);
  if (identifiant == 152 || identifiant == 154) {
    if (identifiant == 152) {
      // Both copies are written: the shared record is what get_color reads for 152, and the
      // drawing's own record must agree with it.
      Rec_Taille_doc_partage.couleur_cadre_externe = c;
      if (Disque_window != nullptr) Disque_window->rec_Taille_doc.couleur_cadre_externe = c;
    } else {
      Rec_Taille_doc_partage.couleur = c;
      if (Disque_window != nullptr) Disque_window->rec_Taille_doc.couleur = c;
    }
    Redraw(-1);
    if (parent != nullptr) {
      repeindre(parent->hwindow);
      // The grandparent is repainted too, because repeindre only reaches a window and its
      // children, not what lies above it.
      if (parent->hwindow != nullptr) repeindre(GetParent(parent->hwindow));
    }
    if (dialogue_taille_doc_ouvert != nullptr) repeindre(dialogue_taille_doc_ouvert->hwindow);
    return;
  }
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WMP_SET_PAINTURE_CONTROL, msg.WParam, LPARAM(c));
}

// ---- the horizontal transparency slider --------------------------------------------------

TTransparent_slider::TTransparent_slider(TWinbase* owner, std::int32_t identifiant, std::int32_t x, std::int32_t y,
                                         std::int32_t largeur, std::int32_t hauteur)
    : Tcolor_dessin_button(owner, identifiant, 0, x, y, largeur, hauteur) {}

std::string TTransparent_slider::GetClassName() { return "Zorid_Transparent_Slider"; }
DWORD TTransparent_slider::Getstyle() { return WS_CHILD | WS_VISIBLE | 3; }
bool TTransparent_slider::Allow_paint() { return true; }

// The position runs from 0 to 255, so 128 starts the slider near the middle. The value is not sent
// to the drawing at this point.
void TTransparent_slider::Setupwindow() {
  Tcolor_dessin_button::Setupwindow();
  position_transparent = 128;
}

// Paints back to front: background, triangle, position mark, then the number, so that the mark and
// the number stay visible over the triangle.
void TTransparent_slider::Sous_Paint(HDC dc) {
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const int W = r.right, H = r.bottom;
  HGDIOBJ b = SelectObject(dc, GetStockObject(interface_sombre ? BLACK_BRUSH : WHITE_BRUSH));
  HGDIOBJ p = SelectObject(dc, GetStockObject(NULL_PEN));
  // With a null pen, GDI leaves out the right and bottom edges. The rectangle is therefore drawn
  // larger than the client area to cover it fully.
  Rectangle(dc, -1, -1, W + 2, H + 2);
  SelectObject(dc, p);
  SelectObject(dc, b);
  {
    // Hovering is worked out from the real pointer position at each paint; no flag is kept.
    // WMMousemove has to repaint for the tint to follow the pointer.
    POINT souris{0, 0};
    GetCursorPos(&souris);
    ScreenToClient(hwindow, &souris);
    const bool dedans = souris.x >= 0 && souris.x < W && souris.y >= 0 && souris.y < H;
    // The enclosing braces destroy g before the plain GDI calls below draw on the same device
    // context.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::Color remplissage(255, 198, 198, 198);
    if (dedans) {
      // The red is strongest at the right edge and fades leftwards. With W = 100, the pointer at 0
      // gives k = 20 and the colour (255, 180, 180), while near the right edge k is 0 and gives
      // (255, 160, 160).
      const int k = std::min(64, std::abs(W - souris.x) / 5);
      remplissage = Gdiplus::Color(255, 255, BYTE(160 + k), BYTE(160 + k));
    }
    const Gdiplus::PointF triangle[3] = {{0.0f, float(H)}, {float(W), float(H)}, {float(W), 0.0f}};
    Gdiplus::SolidBrush brosse(remplissage);
    g.FillPolygon(&brosse, triangle, 3);
    Gdiplus::Pen contour(Gdiplus::Color(255, 200, 200, 200), 1.0f);
    g.DrawPolygon(&contour, triangle, 3);
  }
  // Inverse of the scaling in Set_position: with W = 100, position 128 puts the mark at x = 50.
  const int x = W * position_transparent / 255;
  HPEN stylo = CreatePen(PS_SOLID, 1, RGB(249, 117, 96));
  HBRUSH rouge = CreateSolidBrush(RGB(255, 0, 0));
  p = SelectObject(dc, stylo);
  b = SelectObject(dc, rouge);
  RoundRect(dc, x - 2, 0, x + 2, H, 2, 2);
  // The previous objects go back into the device context first, since a pen or brush should not be
  // deleted while selected.
  SelectObject(dc, b);
  SelectObject(dc, p);
  DeleteObject(rouge);
  DeleteObject(stylo);
  HFONT police = Get_Make_Arial_Narrow(16);
  HGDIOBJ f = SelectObject(dc, police);
  const int mode = SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 255));
  const std::string t = std::to_string(position_transparent);
  TextOutA(dc, W - 16, 2, t.c_str(), int(t.size()));
  SetBkMode(dc, mode);
  SelectObject(dc, f);
  DeleteObject(police);
}

// Shared by dragging and release. It turns the pointer's x into a position, repaints, sends the
// value to the drawing and reports it in the status line.
void TTransparent_slider::Set_position(TMessage& msg) {
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const int W = r.right;
  // LOWORD loses the sign: a pointer at -5 arrives as 65531, which the next test turns into 0.
  int x = LOWORD(msg.LParam);
  if (x > 32000) x = 0;  // the pointer went left of the control
  x = std::min(x, W);
  // Integer division rounds down: x = 50 with W = 100 gives 127, reported as 50%. The test on W
  // avoids a division by zero in a control without width.
  position_transparent = W > 0 ? x * 255 / W : 0;
  Redraw(-1);
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WMP_SET_ALPHA_VALUE, WPARAM(position_transparent), 0);
  const std::string texte = "Transparent " + std::to_string(position_transparent) + "/255 soit " +
                            std::to_string(std::int64_t(pas_round(position_transparent / 255.0 * 100))) + "%";
  Unit_status::Show_a_message_court(texte, kStatusNoir, 0);
}

// Capturing the mouse keeps the moves coming when the pointer leaves the control. The position
// itself changes only at the next move or at the release.
void TTransparent_slider::WMLBUTTONDOWN(TMessage&) {
  SetCapture(hwindow);
  capture = true;
}

// Repaints even when no drag is under way, because the triangle's tint depends on where the
// pointer is.
void TTransparent_slider::WMMousemove(TMessage& msg) {
  texte_d_aide(710);
  if (capture) Set_position(msg);
  Redraw(-1);
}

void TTransparent_slider::WMLBUTTONUP(TMessage& msg) {
  // A release whose press happened elsewhere must not change the value.
  if (!capture) return;
  ReleaseCapture();
  capture = false;
  Set_position(msg);
  // Called once per drag, after Set_position has sent the final value, and not for each
  // intermediate move.
  if (Disque_window != nullptr && Disque_window->wmsg.col_dessin != nullptr)
    Disque_window->wmsg.col_dessin->Annul_Action(1522, TK_Afficher_le_temps);
  MainWindow_selection_changer();
}

// Left empty so that the base class's handling of a right release does not run.
void TTransparent_slider::WMRBUTTONUP(TMessage&) {}

void TTransparent_slider::WMRButtonDown(TMessage&) {
  if (Disque_window != nullptr && Disque_window->is_aide_context(1189)) return;
  position_transparent = 255;
  Invalidate();
  Update();
  // Posted, not sent: the drawing window handles it after this handler has returned, unlike the
  // values sent during a drag.
  if (HWND d = fenetre_du_dessin()) PostMessageA(d, WMP_SET_ALPHA_VALUE, 255, 0);
  MainWindow_selection_changer();
}

// ---- the line-thickness control ----------------------------------------------------------

TResize_ligne::TResize_ligne(TWinbase* owner, std::int32_t identifiant, std::int32_t x, std::int32_t y,
                             std::int32_t largeur, std::int32_t hauteur)
    : Tcolor_dessin_button(owner, identifiant, 0, x, y, largeur, hauteur) {}

// The position is in pixels from the left edge; 6 stands for a displayed figure of 18.
void TResize_ligne::Setupwindow() {
  Tcolor_dessin_button::Setupwindow();
  position_stroke = 6;
  capture = false;
  paint_during_selection = false;
}

void TResize_ligne::Dessiner(HDC dc) {
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const int W = r.right, H = r.bottom;
  HPEN orange = CreatePen(PS_SOLID, 1, RGB(251, 156, 9));
  HGDIOBJ p = SelectObject(dc, orange);
  HGDIOBJ b = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, 0, 0, W, H);
  // The lines fan out from the middle of the left edge to each pixel of the right edge, forming a
  // wedge that thickens to the right like the stroke it sets.
  for (int y = 0; y <= H; ++y) {
    MoveToEx(dc, 0, H / 2, nullptr);
    LineTo(dc, W, y);
  }
  HPEN bleu = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
  // The value returned here is the orange pen, so it is not kept. p still holds the original pen,
  // and restoring it frees both pens for deletion.
  SelectObject(dc, bleu);
  MoveToEx(dc, position_stroke, 0, nullptr);
  LineTo(dc, position_stroke, H);
  SelectObject(dc, b);
  SelectObject(dc, p);
  DeleteObject(bleu);
  DeleteObject(orange);
  if (paint_during_selection) {
    char tampon[64] = {};
    // The figure is three times the pixel position: 20 shows 60.
    Real_to_pchar_format(3.0 * position_stroke, tampon, 1, 1);
    LOGFONTA lf{};
    lf.lfHeight = 12;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "arial");
    HFONT police = CreateFontIndirectA(&lf);
    HGDIOBJ f = SelectObject(dc, police);
    const int mode = SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 2, 1, tampon, int(std::strlen(tampon)));
    SetBkMode(dc, mode);
    SelectObject(dc, f);
    DeleteObject(police);
  }
}

// BeginPaint validates the update region; without it Windows would keep sending WM_PAINT.
void TResize_ligne::WMPaint(TMessage&) {
  if (hwindow == nullptr) return;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwindow, &ps);
  Dessiner(dc);
  EndPaint(hwindow, &ps);
}

void TResize_ligne::WMMousemove(TMessage& msg) {
  texte_d_aide(727);
  if (!capture) return;
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  // GET_X_LPARAM keeps the sign, so a captured pointer left of the control gives a negative x.
  // Moves outside the width are ignored and the last position stays.
  const int x = GET_X_LPARAM(msg.LParam);
  if (x < 0 || x > r.right) return;
  position_stroke = x;
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WMP_STROKE_REAL_TIME, WPARAM(x), 0);
  Invalidate();
  // The flag is raised only around this Update, so the figure appears in paints made during the
  // drag and is gone from the repaint that follows the release.
  paint_during_selection = true;
  Update();
  paint_during_selection = false;
}

void TResize_ligne::WMLBUTTONDOWN(TMessage&) {
  if (capture) return;
  capture = true;
  SetCapture(hwindow);
}

void TResize_ligne::WMLBUTTONUP(TMessage& msg) {
  // The base class gets the release even when no drag was started here.
  Tcolor_dessin_button::WMLBUTTONUP(msg);
  if (!capture) return;
  position_stroke = GET_X_LPARAM(msg.LParam);
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WMP_STROKE_REAL_TIME, WPARAM(position_stroke), 0);
  ReleaseCapture();
  capture = false;
  Invalidate();
}

// Offers 50 thicknesses, with the value carried in the command id: choosing "7 1/10 mm" yields
// 1207.
void TResize_ligne::WMRButtonDown(TMessage&) {
  HMENU menu = CreatePopupMenu();
  for (int n = 1; n <= 50; ++n) {
    wutil::Appendmenu(menu, 0, UINT_PTR(1200 + n), (std::to_string(n) + " 1/10 mm").c_str());
    // After entries 9, 19 ... 49 an empty entry opens the next column.
    if (n % 10 == 9) wutil::Appendmenu(menu, MF_STRING | MF_MENUBARBREAK, 0, "");
  }
  POINT p{0, 0};
  GetCursorPos(&p);
  // Without TPM_RETURNCMD the choice arrives as a WM_COMMAND at the given window, here the parent
  // if there is one, so that window has to handle ids 1201 to 1250.
  TrackPopupMenu(menu, TPM_LEFTBUTTON, p.x, p.y, 0, parent != nullptr ? parent->hwindow : hwindow, nullptr);
  DestroyMenu(menu);
}
