// The zoom tool: a click zooms in (out with Ctrl), a band fits the window,
// keys zoom by a margin or fit the selection or everything.

#include <algorithm>
#include <cmath>

#include "foundation/pascal_math.h"  // rnd
#include "foundation/touches.h"  // touche
#include "model/col_plan.h"
#include "model/tool_defaults.h"  // taille_mini, taille_maxi, calculer_taille_mini
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "framework/disque_window_aide.h"
#include "framework/status_line.h"  // WM_ROZO_STATUS_ZOOM
#include "framework/wbase.h"          // FindWindow
#include "view/disque_window_base.h"  // vues_memorisees
#include "view/outil_vue.h"
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps

namespace {
constexpr WPARAM kMK_CONTROL = 0x0008;
}  // namespace

// Gives the client area as seen through the current view, grown by marge pixels on each side; a
// negative marge shrinks it. The margin is added before DPtoLP, so it is the same width on screen
// at every zoom, while the twips returned depend on ev's origin and zoom. Without a context the
// corners stay in pixels.
TRect Toutil_zoom::client_en_twips(twmsg& ev, std::int32_t marge) {
  RECT r{0, 0, 0, 0};
  if (ev.receiver != nullptr) GetClientRect(ev.receiver, &r);
  POINT p[2] = {{r.left - marge, r.top - marge}, {r.right + marge, r.bottom + marge}};
  HDC dc = getdc(ev);
  if (dc != nullptr) {
    DPtoLP(dc, p, 2);
    // Puts back the brush that getdc had replaced, before the context is released.
    SelectObject(dc, my_null_brush);
    releasedc(ev, dc);
  }
  return TRect{p[0].x, p[0].y, p[1].x, p[1].y};
}

// Sets the two values the fitting relies on: the window's width/height ratio in pixels, and
// clientrect in twips. It must run before calcul_zoom_coef, which divides clientrect by the band.
void Toutil_zoom::Preparer_zoom_coef(twmsg& ev) {
  RECT r{0, 0, 0, 0};
  if (ev.receiver != nullptr) GetClientRect(ev.receiver, &r);
  clientrect = TRect{r.left, r.top, r.right, r.bottom};
  const std::int32_t h = r.bottom - r.top;
  // A window of zero height gives 0, which movedown takes as no ratio to hold.
  propo_facteur = h == 0 ? 0 : double(r.right - r.left) / h;
  const double zoom = ev.zoom_coef;
  // The client area is measured at zoom 1, so that the quotient found later is the new zoom itself
  // and not a factor on the present one. The caller's zoom is put back just after.
  ev.zoom_coef = 1.0;
  clientrect = client_en_twips(ev, 0);
  ev.zoom_coef = zoom;
}

// Finds the zoom at which the rectangle between the two stored points fits the window. The origin
// moves only when fixer_l_origine is true, so a drag can preview the zoom without shifting the
// view.
double Toutil_zoom::calcul_zoom_coef(twmsg& ev, bool fixer_l_origine) {
  const Trectangle r(point_depart.x, point_depart.y, point_actuel.x, point_actuel.y);
  const double w = std::max(1, r.la_largeur()), h = std::abs(std::max(1, r.la_hauteur()));
  const double cw = clientrect.right - clientrect.left, ch = std::abs(clientrect.bottom - clientrect.top);
  // The smaller quotient wins so that both sides fit: a window of 12000 x 9000 twips and a band of
  // 3000 x 3000 give 4 and 3, hence a zoom of 3.
  double z = std::min(cw / w, ch / h);
  if (z < taille_mini) z = taille_mini;
  if (z > taille_maxi) z = taille_maxi;
  if (fixer_l_origine) ev.origine = TPoint{r.rect.left, r.rect.top};
  return z;
}

// Tells a real drag from a click. The distance is taken in device pixels, so the threshold feels
// the same at every zoom: an offset of 16 by 16 pixels (22.6) passes, 20 by 9 (21.9) does not.
bool Toutil_zoom::distance_ok(HDC dc, TPoint a, TPoint b) {
  POINT p[2] = {{a.x, a.y}, {b.x, b.y}};
  if (dc != nullptr) LPtoDP(dc, p, 2);
  return std::hypot(double(p[1].x) - p[0].x, double(p[1].y) - p[0].y) > 22;
}

// Overwrites the press and current points, because calcul_zoom_coef reads its rectangle from them.
// It changes only the record; the repaint is left to the caller.
void Toutil_zoom::Zoom_sur_2_point(twmsg& ev, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  Preparer_zoom_coef(ev);
  point_depart = TPoint{x1, y1};
  point_actuel = TPoint{x2, y2};
  ev.zoom_coef = calcul_zoom_coef(ev, true);
}

void Toutil_zoom::Zoom_sur_object(twmsg& ev) {
  if (ev.col_dessin == nullptr || ev.col_dessin->rect_select == nullptr) return;
  // The margin follows the handle size, leaving room around the selection: a half-size of 5 adds
  // 50 twips on each side.
  const std::int32_t m = 10 * taille_poignee;
  const TRect& r = ev.col_dessin->rect_select->rect;
  Zoom_sur_2_point(ev, r.left - m, r.top - m, r.right + m, r.bottom + m);
}

void Toutil_zoom::Zoom_sur_tous_les_objets(twmsg& ev) {
  if (ev.col_dessin == nullptr) return;
  const std::int32_t m = 10 * taille_poignee;
  TRect r{0, 0, 0, 0};
  ev.col_dessin->cherche_surface_tous_les_objets(r);
  Zoom_sur_2_point(ev, r.left - m, r.top - m, r.right + m, r.bottom + m);
}

// ---- mouse ------------------------------------------------------------------------------

void Toutil_zoom::down(twmsg& ev) {
  // Unlike the base press, this one neither snaps the point to the grid nor counts the use of the
  // tool.
  souris_appuyer = true;
  deja = false;
  point_depart = ev.point;
  point_actuel = TPoint{-1, -1};
}

void Toutil_zoom::movedown(twmsg& ev) {
  curseur_de_la_classe(ev.receiver, "ZOOM_CURSOR");
  if (!deja) Preparer_zoom_coef(ev);
  TPoint p = ev.point;
  // Holds the band to the window's proportions, one axis being recomputed from the other. With a
  // ratio of 1.5, a drag of 300 by 100 becomes 150 by 100, and one of 100 by 300 becomes 100 by
  // 67. The sign factor keeps the direction of the drag.
  if (propo_facteur != 0) {
    const std::int32_t dx = p.x - point_depart.x, dy = p.y - point_depart.y;
    if (dy > dx)
      p.y = point_depart.y + rnd(std::abs(dx) / propo_facteur) * (dy > 0 ? 1 : dy < 0 ? -1 : 0);
    else
      p.x = point_depart.x + rnd(std::abs(dy) * propo_facteur) * (dx > 0 ? 1 : dx < 0 ? -1 : 0);
  }
  HDC dc = getdc(ev);
  HBRUSH bleu = nullptr;
  HGDIOBJ avant = nullptr;
  if (dc != nullptr) {
    SetROP2(dc, R2_XORPEN);
    bleu = CreateSolidBrush(0xFF0000);
    avant = SelectObject(dc, bleu);
  }
  // In exclusive-or, drawing the same figure twice erases it: this call works on the old
  // point_actuel, and the one after the assignment draws the new band. Changing point_actuel
  // earlier would leave the old band on screen.
  dessin(dc);
  point_actuel = p;
  dessin(dc);
  if (ev.receiver != nullptr) {
    // Sends the zoom the release would give, as a negated percentage: 2.5 is sent as -250. A drag
    // still short enough to count as a click sends 0.
    const WPARAM z = distance_ok(dc, point_actuel, point_depart)
                         ? WPARAM(-rnd(calcul_zoom_coef(ev, false) * 100))
                         : 0;
    SendMessageA(ev.receiver, WM_ROZO_STATUS_ZOOM, z, 0);
  }
  if (dc != nullptr) {
    // The former brush goes back first, since GDI cannot properly delete a brush that is still
    // selected in a context.
    SelectObject(dc, avant);
    DeleteObject(bleu);
  }
  releasedc(ev, dc);
  ev.status = 518;
}

void Toutil_zoom::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  HDC dc = getdc(ev);
  dessin(dc);
  // Measured while the context is still held, because the conversion to pixels needs its mapping.
  const bool loin = distance_ok(dc, point_actuel, point_depart);
  releasedc(ev, dc);
  if (loin) {
    ev.zoom_coef = calcul_zoom_coef(ev, true);
    Invalidate_zoom_rozo(ev);
    return;
  }
  if (ev.receiver != nullptr) SendMessageA(ev.receiver, WMP_PAINT_REGLE, 0, 0);
  // A short drag is a click: one step in, as the "+" key does.
  twmsg plus = ev;
  // The key code goes into a copy, so the caller's message keeps its own WParam; only the
  // resulting zoom and origin are copied back.
  plus.msg.WParam = '+';
  tape_char(plus);
  ev.zoom_coef = plus.zoom_coef;
  ev.origine = plus.origine;
}

void Toutil_zoom::up(twmsg& ev) {
  TOutils::up(ev);
  // The step itself is left to the window's command handler: 301 and 302 are the ids behind "Zoom
  // +" and "Zoom -" in the menu. Ctrl is read from the mouse message's flags, not from the
  // keyboard.
  if (ev.receiver != nullptr)
    SendMessageA(ev.receiver, WM_COMMAND, (ev.msg.WParam & kMK_CONTROL) != 0 ? 302 : 301, 0);
}

void Toutil_zoom::move(twmsg& ev) {
  // The hover selection is tried first, whatever the Shift keys say; when it acts or Shift is
  // held, the cursor is left alone.
  if (Is_soft_shift_select(ev) || touche(VK_SHIFT) || touche(VK_RSHIFT)) return;
  curseur_de_la_classe(ev.receiver, Disque_window_Aide ? "HELP2_CURSOR" : "ZOOM_CURSOR");
}

// ---- keys ----------------------------------------------------------------------------------

void Toutil_zoom::tape_char(twmsg& ev) {
  // A case that ends in break reaches the common refresh at the bottom, while one that returns
  // skips it, as when the zoom is already at its limit.
  const std::uint32_t c = std::uint32_t(ev.msg.WParam);
  switch (c) {
    case '/':
    case ':':
      Zoom_sur_object(ev);
      break;
    case '.':
    case '$':
      Zoom_sur_tous_les_objets(ev);
      break;
    case '*':
      if (ev.receiver != nullptr) calculer_taille_mini(ev.receiver, nullptr);
      ev.origine = TPoint{-1500, -400};
      ev.zoom_coef = taille_mini;
      break;
    case '%':
    case 249:  // "ù"
      ev.origine = TPoint{0, 0};
      ev.zoom_coef = 1.0;
      Invalidate_zoom_rozo(ev);
      break;
    case '+':
    case '=': {
      // Exact equality works here because calcul_zoom_coef assigns the limit itself when it
      // clamps.
      if (ev.zoom_coef == taille_maxi) return;
      // Fitting the view less 50 pixels on each side makes one step: in a window of 800 by 600,
      // the inner 700 by 500 gives 1.14 and 1.2, so the zoom grows about 1.14 times. The "-" key
      // uses the same margin outwards.
      const TRect r = client_en_twips(ev, -50);
      Zoom_sur_2_point(ev, r.left, r.top, r.right, r.bottom);
      break;
    }
    case '-': {
      if (ev.receiver != nullptr) calculer_taille_mini(ev.receiver, nullptr);
      if (ev.zoom_coef == taille_mini) return;
      const TRect r = client_en_twips(ev, 50);
      Zoom_sur_2_point(ev, r.left, r.top, r.right, r.bottom);
      break;
    }
    default:
      TOutils::tape_char(ev);
      return;
  }
  Invalidate_zoom_rozo(ev);
}

// ---- palette and context menu ----------------------------------------------------------------

void Toutil_zoom::right_clic(twmsg& ev) {
  if (ev.receiver == nullptr) return;
  // A plain right click zooms out at once; only Ctrl opens the menu.
  if (!touche(VK_CONTROL)) {
    SendMessageA(ev.receiver, WM_COMMAND, 302, 0);
    return;
  }
  HMENU menu = CreatePopupMenu();
  // Each entry shows its picture checked or not.
  auto article = [menu](UINT drapeaux, UINT id, const char* texte, const char* image) {
    wutil::Appendmenu(menu, MF_STRING | drapeaux, id, texte);
    if (HBITMAP b = Image_du_menu_du_zoom(image); b != nullptr) wutil::SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, b, b);
  };
  const bool reel = ev.zoom_coef == 1.0;
  article(0, 9474, reel ? "Afficher toute la page" : "Retour à l'origine", reel ? "#9513" : "#10060");
  article(reel ? MF_GRAYED : 0, 9600, "Affichage à 100%", "ZOOM_TAILLE_REELLE");
  // Stays null without a drawing, which greys the zoom on the selection and drops the next-element
  // entry.
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  article(c == nullptr || c->count_sel() == 0 ? MF_GRAYED : 0, 9603, "Zoomer sur la sélection", "ZOOM_SELECTION");
  article(0, 9478, "Zoomer sur la page", "#129");
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  article(0, 301, "Zoom +", "ZOOM_PLUS");
  article(0, 302, "Zoom -", "ZOOM_MOINS");
  if (c != nullptr && c->count() >= 2) {
    wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
    article(0, 305, "Zoomer sur l'élément suivant", "#9326");
  }
  auto* fenetre = dynamic_cast<TDisque_window_base*>(FindWindow(ev.receiver));
  if (fenetre != nullptr && fenetre->vues_memorisees[0].defini) article(0, 788, "Voir cette position", "#150");
  POINT p{0, 0};
  GetCursorPos(&p);
  // Returns only once the menu is closed, the choice reaching the receiver as a WM_COMMAND, so the
  // menu can be destroyed right after.
  TrackPopupMenu(menu, 0, p.x, p.y, 0, ev.receiver, nullptr);
  DestroyMenu(menu);
}

bool Toutil_zoom::bool_ajoute_context_menu(twmsg& ev, HMENU, Tforme_dessin*) {
  // Posted rather than sent, so the zoom-out key is handled after this call has returned.
  if (ev.receiver != nullptr) PostMessageA(ev.receiver, WM_CHAR, '-', 0);
  return false;
}
