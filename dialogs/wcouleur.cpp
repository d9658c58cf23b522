/*
 * Draws the colour strip and turns mouse presses on it into stroke and fill colours. Painting and
 * hit testing share one geometry: a scroll value rotates eight groups of sixteen 14-pixel cells,
 * and the mouse code inverts the same formula. Painting also records where the cells end, which
 * the release handlers need to tell cells from the hue field. A press usually just captures the
 * mouse; the release applies the colour, or drops it on the drawing when outside the strip. A
 * linear mode replaces the cells with a gradient that recolours the selection during a drag.
 */
#include "dialogs/wcouleur.h"

#include <algorithm>  // min, max
#include <cmath>      // cos, sin, sqrt
#include <cstring>    // strlen
#include <vector>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap: not counted
#include "dialogs/color_pickers.h"     // the five pickers
#include "dialogs/outils_couleur.h"     // the shared strokes and messages
#include "dialogs/bandes_couleur.h"    // Tverticaly_color_gradian_window
#include "dialogs/d_liste_guide.h"     // Dial_liste_guide: its colour button
#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "foundation/hls_rvb.h"        // Get_HLS_RGB, hls_to_tcolorref
#include "foundation/trec_pref.h"      // "Activer les timers"
#include "foundation/u_two_trans.h"    // progress_services
#include "foundation/uregedit.h"
#include "foundation/wutil_fonts.h"     // Get_MakeDefaultFont
#include "framework/fenetres_singulieres.h"  // the colour window as FindWindow reaches it
#include "framework/fenetres_du_shell.h"  // the main frame
#include "framework/help_pages.h"      // Curseur_du_programme
#include "framework/messages_prives.h"
#include "framework/status_line.h"     // Unit_status
#include "framework/toolbar.h"         // the interface colour
#include "framework/wmain_services.h"  // wmain_services.resize
#include "model/calque.h"
#include "model/col_plan.h"            // table_couleur_par_defaut
#include "model/dialogue_guides.h"     // couleur_guide_angulaire
#include "model/document_de_la_fenetre.h"  // Disque_window_dessin
#include "model/tforme_buffer.h"
#include "model/tforme_color.h"        // couleur_pinceau_courante, brosse_courante
#include "model/tforme_textes.h"       // TForme_bloc_de_true_type, TUn_attrib
#include "model/tool_defaults.h"       // couleur_des_guides
#include "model/wformes2.h"
#include "panels/fenetre_iconique.h"  // window_iconic
#include "panels/wpanel.h"            // wpanel_elements
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"    // TOOLTIPS_CLASSA
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_commandes.h"  // couleur_deposee
#include "view/fenetres_de_couleur.h"      // the picker ids
#include "view/outil_dessin.h"             // Toutil_ligne: click-by-click
#include "view/outils.h"

// Set by the constructor and cleared by the destructor of the same window; it is null while no
// strip exists, so readers test it first.
Twindow_Color* window_Color_instance = nullptr;

namespace {

constexpr UINT kTimerPalette = 100;
constexpr std::int32_t kAidePalette = 1184;

// The remainder of a by b with the sign of a (Pascal's mod).
std::int32_t mod_pascal(std::int32_t a, std::int32_t b) { return a % b; }

// Expects i within 0..127, as Index_sous_x returns it: i = 37 reads row 2, column 5. The mask
// bounds the row only; a negative i would still give a negative column.
COLORREF couleur_de_la_palette(std::int32_t i) {
  return COLORREF(table_couleur_par_defaut[(i / 16) & 7][i % 16]);
}

bool aide_de_la_palette() { return Aide_de_la_fenetre_de_dessin(kAidePalette); }

// Adds f to the counters for colour c and recurses into groups. A null element, such as a failed
// cast of a group's child, is skipped.
void compter(TForme* f, COLORREF c, Tcompte_de_couleur& n) {
  if (f == nullptr) return;
  // Not counted: pictures, index markers, interpolations, buffers (before
  // the groups, of which some of them are kinds).
  if (dynamic_cast<Tforme_TBitMap*>(f) != nullptr || dynamic_cast<Tforme_indice*>(f) != nullptr ||
      dynamic_cast<tforme_Interpolation*>(f) != nullptr || dynamic_cast<tforme_buffer*>(f) != nullptr)
    return;
  // The container itself is not counted, only its children, at any depth. The static cast is
  // unchecked, so a type added to this test must derive from tforme_groupe.
  if (dynamic_cast<tforme_pavage*>(f) != nullptr || dynamic_cast<tforme_symetrie_horizontale*>(f) != nullptr ||
      dynamic_cast<tforme_groupe*>(f) != nullptr) {
    auto* g = static_cast<tforme_groupe*>(f);
    if (g->groupe != nullptr)
      for (std::int32_t i = 0; i < g->groupe->count(); ++i) compter(dynamic_cast<TForme*>(g->groupe->at(i)), c, n);
    return;
  }
  // A text block counts once for each of its attributes that has the colour, and only as a stroke:
  // three matching attributes add 3 to filet. Without a match it adds nothing, not even to aucun.
  if (auto* bloc = dynamic_cast<TForme_bloc_de_true_type*>(f)) {
    if (bloc->une_collection != nullptr)
      for (std::int32_t i = 0; i < bloc->une_collection->count(); ++i)
        if (auto* a = dynamic_cast<TUn_attrib*>(bloc->une_collection->at(i)); a != nullptr && a->de_cette_couleur == c)
          ++n.filet;
    return;
  }
  // The counters overlap: an element whose stroke and fill are both c adds one to filet and one to
  // remplissage, so their sum can exceed the number of elements. aucun takes those that match
  // neither.
  const bool filet = f->couleur_pinceau == c;
  const bool fond = f->brush1.lbColor == c;
  if (filet) ++n.filet;
  if (fond) ++n.remplissage;
  if (!filet && !fond) ++n.aucun;
}

}  // namespace

// ---- geometry -----------------------------------------------------------------------

std::int32_t Slot_de_la_rangee(std::int32_t posi_scroll, std::int32_t rangee) {
  // The scroll value can go down to -16, so the 16 keeps the sum from being negative and the
  // remainder within 0..7. With scroll -3, row 1 lands in slot 14 % 8 = 6.
  return mod_pascal(posi_scroll + rangee + 16, 8);
}

// Cells start at x = 60 and a group is 16 * 14 = 224 pixels wide. With scroll 0, row 1 and column
// 2 give 60 + 18 * 14 = 312.
std::int32_t Gauche_de_la_cellule(std::int32_t posi_scroll, std::int32_t rangee, std::int32_t colonne) {
  return 60 + (Slot_de_la_rangee(posi_scroll, rangee) * 16 + colonne) * 14;
}

// Inverse of Gauche_de_la_cellule, giving row * 16 + column. With scroll 0, x = 312 gives 254 / 14
// = 18, plus 128, whose remainder is again 18: row 1, column 2. A change to the origin or the cell
// width must be made in both functions.
std::int32_t Index_sous_x(std::int32_t x, std::int32_t posi_scroll) {
  std::int32_t k = (x - 58) / 14 - 16 * posi_scroll;
  if (posi_scroll >= 0) k += 128;
  // A rotation past 8 groups makes k negative; the cell shown there is the
  // same one as its positive remainder.
  const std::int32_t i = k % 128;
  // With scroll 9 and x = 60, k is 0 - 144 + 128 = -16, which becomes 112: row 7, column 0, the
  // cell that Slot_de_la_rangee puts in slot 0 for that scroll.
  return i < 0 ? i + 128 : i;
}

// Moves the groups one slot to the left. Together with Scroll_moins it keeps the scroll within
// -16..15, the range on which the offset in Slot_de_la_rangee relies.
std::int32_t Scroll_plus(std::int32_t posi_scroll) { return posi_scroll - 1 < -16 ? 0 : posi_scroll - 1; }
std::int32_t Scroll_moins(std::int32_t posi_scroll) { return posi_scroll + 1 >= 16 ? 0 : posi_scroll + 1; }

// Walks all the layers of the current drawing, whether active or not. The counters come back as
// initialised when there is no drawing.
Tcompte_de_couleur Compter_les_couleurs(COLORREF c) {
  Tcompte_de_couleur n;
  tcol_plan* dessin = Disque_window_dessin();
  if (dessin == nullptr) return n;
  for (std::int32_t p = 0; p < dessin->compte_tout_les_plans(); ++p) {
    auto* calque = dynamic_cast<TCalque*>(dessin->list_calque->Items(p));
    if (calque == nullptr) continue;
    for (std::int32_t i = 0; i < calque->count(); ++i) compter(calque->forme(i), c, n);
  }
  return n;
}

// The text grows with the width in pixels: empty below 1220, the stroke count from there, the fill
// count from 1320 and the unmatched count from 1560. A width of 1400 therefore gives the first
// two.
std::string Texte_du_compte(const Tcompte_de_couleur& n, std::int32_t largeur) {
  std::string t;
  if (largeur >= 1220) t = std::to_string(n.filet) + " élément(s) de cette couleur de filet ";
  if (largeur >= 1320) t += std::string(",") + " " + "de remplissage =" + " " + std::to_string(n.remplissage);
  if (largeur >= 1560) t += std::string(" ") + "aucun = " + " " + std::to_string(n.aucun);
  return t;
}

// ---- the window ---------------------------------------------------------------------

Twindow_Color::Twindow_Color(TWinbase* owner, const char* title) : Twindow(owner) {
  // The mode and the instance pointer are set before create, so that code running during the
  // window's creation already finds them. The value is the one Basculer_le_mode_lineaire stores.
  Obtenir_un_arc_en_ciel = RegGetPrivateProfileInt("Palette", "Linéaire", 0) != 0;
  window_Color_instance = this;
  // These callbacks capture nothing and read the global at each call, so they return null once the
  // strip is destroyed instead of a stale pointer.
  fenetres_singulieres.fenetre_des_couleurs = []() -> TWinbase* { return window_Color_instance; };
  progress_services.colour_window = []() -> HWND {
    return window_Color_instance != nullptr ? window_Color_instance->hwindow : nullptr;
  };
  create(title, 0, 0, 0, 0, false, false, nullptr, -1);
}

// The timer is killed under the same preference that started it in Setupwindow. The registrations
// are withdrawn only if they still belong to this window, so destroying an older strip does not
// unhook a newer one.
Twindow_Color::~Twindow_Color() {
  if (trec_pref.bool_check_activer_les_timers && hwindow != nullptr) Kill_timer(kTimerPalette);
  if (window_Color_instance == this) {
    window_Color_instance = nullptr;
    progress_services.colour_window = nullptr;
  }
}

std::string Twindow_Color::GetClassName() { return "Palette des couleurs"; }
DWORD Twindow_Color::Getstyle() { return WS_CHILD | WS_VISIBLE; }

void Twindow_Color::Setupwindow() {
  Twindow::Setupwindow();
  if (trec_pref.bool_check_activer_les_timers) Set_Timer(kTimerPalette, 333);
}

// Besides returning the palette colour at x, each call invalidates the status line. It does not
// check that a cell is drawn there: the index wraps, so any x yields some palette colour, and
// callers must rule out the buttons and the hue field first.
COLORREF Twindow_Color::Get_cette_couleur_avec(std::int32_t x) {
  if (HWND s = Unit_status::Fenetre()) InvalidateRect(s, nullptr, FALSE);
  return couleur_de_la_palette(Index_sous_x(x, posi_scroll));
}

// The width of the status line decides how much text is produced; without a status line the width
// stays 0 and the text is empty. The whole drawing is walked in either case, and WMMousemove calls
// this on each move over the cells.
void Twindow_Color::Compter_les_couleur_des_calques(COLORREF c, std::string& text) {
  std::int32_t largeur = 0;
  if (HWND s = Unit_status::Fenetre()) {
    RECT r{0, 0, 0, 0};
    GetClientRect(s, &r);
    largeur = r.right - r.left;
  }
  text = Texte_du_compte(Compter_les_couleurs(c), largeur);
}

// ---- painting -----------------------------------------------------------------------

void Twindow_Color::Affiche_rectangle_plus(HDC dc) {
  // The button is a square as wide as the strip is high, which is why Relacher_gauche tests
  // 0..H-1. It relies on xy_rect having been refreshed by Paint. The white sign offset by one
  // pixel under the black one gives the relief.
  const std::int32_t H = xy_rect.bottom;
  HBRUSH b = CreateSolidBrush(0xC0C0C0);
  HPEN p = CreatePen(PS_SOLID, 1, 0x808080);
  HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, p);
  Rectangle(dc, 1, 1, H - 2, H - 1);
  SelectObject(dc, ob);
  SelectObject(dc, op);
  DeleteObject(b);
  DeleteObject(p);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0xFFFFFF);
  TextOutA(dc, 4, 1, "+", 1);
  SetTextColor(dc, 0);
  TextOutA(dc, 3, 0, "+", 1);
}

// Takes the second square, H to 2H-1, with its left border overlapping the first button by a
// pixel. The closing black line separates it from the next button.
void Twindow_Color::Affiche_rectangle_moins(HDC dc) {
  const std::int32_t H = xy_rect.bottom;
  HPEN p = CreatePen(PS_SOLID, 1, 0xC0C0C0);
  HGDIOBJ op = SelectObject(dc, p), ob = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, H - 1, 0, 2 * H - 2, H);
  SelectObject(dc, ob);
  SelectObject(dc, op);
  DeleteObject(p);
  Rectangle_plein(dc, H, 1, 2 * H - 3, H - 1, 0xC0C0C0);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0xFFFFFF);
  TextOutA(dc, H + 4, 1, "-", 1);
  SetTextColor(dc, 0);
  TextOutA(dc, H + 3, 0, "-", 1);
  Trait(dc, 2 * H - 2, 0, 2 * H - 2, H, 0);
}

// Draws a hue wheel of radius 8 as 73 spokes, one every 5 degrees; i = 18 is hue 90 and points
// straight up. Only the height of r places the wheel: H = 16 gives the centre (40, 7), the middle
// of the square 2H to 3H that opens the circular picker.
void Twindow_Color::Rolling_paint(HDC dc, const TRect& r) {
  Rectangle_plein(dc, r.left, r.top, r.right, r.bottom, GetSysColor(COLOR_BTNFACE));
  const std::int32_t H = r.bottom - r.top;
  const std::int32_t cx = 5 * H / 2, cy = H / 2 - 1;
  for (std::int32_t i = 0; i <= 72; ++i) {
    const double a = i / 36.0 * M_PI;
    COLORREF c = 0;
    hls_to_tcolorref(5.0 * i, 0.5, 1, c);
    Trait(dc, cx, cy, cx + std::int32_t(std::nearbyint(std::cos(a) * 8)),
          cy - std::int32_t(std::nearbyint(std::sin(a) * 8)), c);
  }
}

// Draws one frame of a diamond that seems to turn: its half-width stays R while its half-height is
// phase. The phase is the caller's variable and advances here, so each paint is a step of the
// animation.
void Twindow_Color::Carre_paint(HDC dc, const TRect& r, std::int32_t& phase) {
  const std::int32_t H = r.bottom - r.top;
  const std::int32_t cx = (3 * H + 4 * H) / 2 - 2, cy = H / 2 - 1;
  const double R = 0.4 * std::sqrt(double(4 * H - cx) * (4 * H - cx) + double(H - cy) * (H - cy));
  // For H = 16 the centre is (54, 7) and R is 0.4 * sqrt(181), about 5.4, so n is 6. The phase
  // then runs 0..5 and the hue moves by 60 degrees a step. Since n is at least 1, the remainder
  // below is defined.
  const std::int32_t n = std::int32_t(std::nearbyint(R)) + 1;
  POINT pts[4];
  for (int k = 0; k < 4; ++k) {
    const double t = k * M_PI / 2;
    pts[k] = POINT{cx + std::int32_t(std::nearbyint(std::cos(t) * R)),
                   cy - std::int32_t(std::nearbyint(std::sin(t) * phase))};
  }
  HBRUSH b = CreateSolidBrush(Get_HLS_RGB(double(phase) * 360 / n, 0.5, 1));
  HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, GetStockObject(NULL_PEN));
  Polygon(dc, pts, 4);
  SelectObject(dc, ob);
  SelectObject(dc, op);
  DeleteObject(b);
  // With the timers off the phase stays put, and repaints caused by other windows do not animate
  // the button.
  if (trec_pref.bool_check_activer_les_timers) phase = (phase + 1) % n;
}

// The left half runs through the hues 0 to 330 at half lightness; the right half takes the hue of
// the last chosen colour from black to white. With W = 800, x = 200 is hue 165 and x = 600 is
// lightness 0.5. A width below 2 returns early, since the half-width is a divisor.
void Twindow_Color::Paint_lineare_gradian(HDC dc) {
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  const std::int32_t a = W / 2;
  if (a <= 0) return;
  double h0 = 0, l0 = 0, s0 = 0;
  tcolorref_to_hls(couleur_de_l_arc_en_ciel, h0, l0, s0);
  for (std::int32_t x = 0; x <= W; ++x) {
    COLORREF c = 0;
    if (x <= a)
      hls_to_tcolorref(double(x) / a * 330, 0.5, 1, c);
    else
      hls_to_tcolorref(h0, double(x - a) / a, 1, c);
    Trait(dc, x, 0, x, H, c);
  }
}

void Twindow_Color::Paint(HDC ecran, PAINTSTRUCT&) {
  // This refresh serves the whole paint: the button painters read xy_rect rather than taking a
  // size.
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  if (W <= 0 || H <= 0) return;
  // Drawn off screen and copied in one blit: the hue field is written pixel
  // by pixel, which would flicker straight on the window.
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP image = CreateCompatibleBitmap(ecran, W, H);
  HGDIOBJ ancienne = SelectObject(dc, image);
  Peindre(dc, W, H);
  BitBlt(ecran, 0, 0, W, H, dc, 0, 0, SRCCOPY);
  // The bitmap must leave the device context before it is deleted, because GDI does not delete a
  // selected bitmap.
  SelectObject(dc, ancienne);
  DeleteObject(image);
  DeleteDC(dc);
}

// Paints the whole strip into dc, back to front. In linear mode it returns before the cell limits
// are computed, so these keep the values of the last paint with cells.
void Twindow_Color::Peindre(HDC dc, std::int32_t W, std::int32_t H) {
  // The colours in use: at most 33 top-level elements per layer.
  std::vector<COLORREF> utilisees;
  if (tcol_plan* dessin = Disque_window_dessin()) {
    for (std::int32_t p = 0; p < dessin->compte_tout_les_plans(); ++p) {
      auto* calque = dynamic_cast<TCalque*>(dessin->list_calque->Items(p));
      if (calque == nullptr) continue;
      for (std::int32_t i = 0; i <= std::min(32, calque->count() - 1); ++i)
        if (TForme* f = calque->forme(i)) {
          for (COLORREF c : {COLORREF(f->brush1.lbColor), COLORREF(f->couleur_pinceau)})
            if (std::find(utilisees.begin(), utilisees.end(), c) == utilisees.end()) utilisees.push_back(c);
        }
    }
  }
  if (Obtenir_un_arc_en_ciel) {
    Paint_lineare_gradian(dc);
    return;
  }
  const COLORREF bouton = GetSysColor(COLOR_BTNFACE);
  Rectangle_plein(dc, 0, 0, W, H, toolbar::Get_color_de_l_interface());
  Affiche_rectangle_plus(dc);
  Affiche_rectangle_moins(dc);
  Rolling_paint(dc, TRect{4 * H, 0, 5 * H, H});
  Carre_paint(dc, TRect{3 * H, 0, 4 * H, H}, mod_timer);
  // Recomputed from zero at each paint because the width may have changed. It ends as the right
  // edge of the rightmost cell drawn, where the hue field begins and where the release handlers
  // stop looking for cells.
  position_maximum_des_couleurs = 0;
  for (std::int32_t r = 0; r < 8; ++r)
    for (std::int32_t c = 0; c < 16; ++c) {
      const std::int32_t L = Gauche_de_la_cellule(posi_scroll, r, c);
      // Cells that would reach the end button's 20 pixels are left out whole. With W = 1000 the
      // last one starts at 956 and ends at 970; all 128 cells need a width above 1872.
      if (!(L + 14 < W - 20)) continue;
      maximum_line_width = L + 16;
      position_maximum_des_couleurs = std::max(position_maximum_des_couleurs, L + 14);
      const COLORREF col = COLORREF(table_couleur_par_defaut[r][c]);
      Rectangle_plein(dc, L, 0, L + 14, H + 2, col);
      if (std::find(utilisees.begin(), utilisees.end(), col) != utilisees.end()) {
        // The mark for a colour in use is a 2 by 2 dot in the inverse colour. Mid grey is the
        // exception: its inverse, 0x7F7F7F, would be invisible on it, so white is used.
        const COLORREF m = col == 0x808080 ? 0xFFFFFF : (col ^ 0xFFFFFF);
        for (std::int32_t y = 3; y <= 4; ++y)
          for (std::int32_t x = L + 3; x <= L + 4; ++x) SetPixelV(dc, x, y, m);
      }
      // The current fill is marked by a disc and the current stroke by a cross. When both are the
      // same colour only the disc shows, because the fill is tested first.
      if (col == brosse_courante.lbColor) {
        HBRUSH b = CreateSolidBrush(col ^ 0xFFFFFF);
        HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, GetStockObject(NULL_PEN));
        Ellipse(dc, L + 5, 5, L + 10, H - 4);
        SelectObject(dc, ob);
        SelectObject(dc, op);
        DeleteObject(b);
      } else if (col == couleur_pinceau_courante) {
        const COLORREF x = couleur_pinceau_courante ^ 0xFFFFFF;
        Trait(dc, L + 7, 2, L + 7, 16, x);
        Trait(dc, L + 2, 7, L + 12, 7, x);
      }
      // The sunken bevel.
      {
        HPEN p = CreatePen(PS_SOLID, 1, bouton);
        HGDIOBJ op = SelectObject(dc, p), ob = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, L, 0, L + 14, H);
        SelectObject(dc, ob);
        SelectObject(dc, op);
        DeleteObject(p);
      }
      const COLORREF ombre = GetSysColor(COLOR_BTNSHADOW);
      Trait(dc, L + 1, 1, L + 14, 1, ombre);
      Trait(dc, L + 1, 1, L + 1, H - 1, ombre);
      Trait(dc, L + 2, 2, L + 13, 2, 0);
      Trait(dc, L + 2, 2, L + 2, H - 2, 0);
      Trait(dc, L + 12, 2, L + 12, H - 3, bouton);
      Trait(dc, L + 12, H - 3, L + 1, H - 3, bouton);
      Trait(dc, L + 13, 1, L + 13, H - 2, 0xFFFFFF);
      Trait(dc, L + 13, H - 2, L, H - 2, 0xFFFFFF);
    }
  // The hue field between the cells and the end button.
  const std::int32_t p = position_maximum_des_couleurs;
  // Hue runs across the field and lightness falls from 1 at the top to 0 at the bottom. With W =
  // 1000 and p = 970, x = 975 is 5 / 10 * 360 = hue 180. The test also prevents a division by zero
  // when the cells leave no room.
  if (W - 20 - p > 0)
    for (std::int32_t x = p; x <= W - 20; ++x)
      for (std::int32_t y = 0; y <= H; ++y)
        SetPixelV(dc, x, y, Get_HLS_RGB(double(x - p) / (W - 20 - p) * 360, 1 - double(y) / H, 1));
  {
    HBRUSH b = CreateSolidBrush(0xFDF68E);
    HPEN pen = CreatePen(PS_SOLID, 1, 0xFFFFFF);
    HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, pen);
    Rectangle(dc, W - 20, 0, W, H);
    SelectObject(dc, ob);
    // The first brush can be deleted here because the line above has put the old one back; b and
    // ob are then reused for the disc.
    DeleteObject(b);
    b = CreateSolidBrush(0xFFFFFF);
    ob = SelectObject(dc, b);
    Ellipse(dc, W - 16, 4, W - 4, H - 4);
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(b);
    DeleteObject(pen);
  }
}

// ---- mouse --------------------------------------------------------------------------

void Twindow_Color::WMMousemove(TMessage& msg) {
  // While the drawing window is in help mode the move only changes the cursor; no colour is
  // previewed or applied.
  if (Fenetre_de_dessin_en_aide()) {
    SetCursor(Curseur_du_programme("HELP_CURSOR"));
    return;
  }
  SetCursor(Curseur_du_programme("CURSEUR_PIPETTE"));
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  const bool dedans = Dans_le_client(hwindow, x, y);
  // Hovering is enough to take the keyboard focus from whichever window had it.
  if (dedans) SetFocus(hwindow);
  // The tool bar's tip (the program's one tip window) would stay over the
  // strip while the status line shows the colour under the mouse.
  if (HWND bulle = FindWindowA(TOOLTIPS_CLASSA, nullptr); bulle != nullptr && IsWindowVisible(bulle))
    ShowWindow(bulle, SW_HIDE);
  if (Obtenir_un_arc_en_ciel) {
    // In linear mode a plain hover does nothing: a press must have set the capture flag in
    // Linear_press.
    if (!arc_en_ciel_capture) return;
    tcol_plan* dessin = Disque_window_dessin();
    TCalque* calque = dessin != nullptr ? dessin->Get_calque_actif() : nullptr;
    if (calque == nullptr) return;
    // From here a drag recolours the selected elements of the active layer at each move, stroke or
    // fill depending on the button that began it. The colour is read from the pixel on screen, so
    // what is painted is what is applied.
    couleur_de_l_arc_en_ciel = Pixel_de_la_fenetre(hwindow, x, y);
    bool change = false;
    for (std::int32_t i = 0; i < calque->count(); ++i) {
      if (!calque->Cet_element_est_selected(i)) continue;
      TForme* f = calque->forme(i);
      if (f == nullptr) continue;
      if (arc_en_ciel_contour)
        f->couleur_pinceau = couleur_de_l_arc_en_ciel;
      else
        f->brush1.lbColor = couleur_de_l_arc_en_ciel;
      change = true;
    }
    if (change && Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
    // The strip is repainted as well, since its right half is drawn from the colour just stored.
    Redraw(-1);
    return;
  }
  // During a drag the cursor outside the strip tells what a release would drop: the stroke for the
  // right button, the fill for the left.
  if ((boolean_captured_droit || boolean_captured_gauche) && !dedans)
    SetCursor(Curseur_du_programme(boolean_captured_droit ? "PINCEAU" : "PEINTURE"));
  GetClientRect(hwindow, &xy_rect);
  // The last 20 pixels hold the end button and give no preview.
  if (x <= xy_rect.right - 20) {
    const COLORREF c = Get_cette_couleur_avec(x);
    std::string texte;
    Compter_les_couleur_des_calques(c, texte);
    Unit_status::Show_une_couleur(c, 0x800000, 3000, texte);
  }
}

// Applies the colour under the mouse at once, then starts the drag that WMMousemove continues. The
// pixel is read before the strip is invalidated.
void Twindow_Color::Linear_press(const TMessage& msg, bool droit) {
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  const COLORREF c = Pixel_de_la_fenetre(hwindow, x, y);
  const UINT message = droit ? WMP_ATTRIBUER_UNE_COULEUR : WMP_ATTRIBUER_UN_REMPLISSAGE;
  GetClientRect(hwindow, &xy_rect);
  // A press in the right half does not replace the stored colour, because that half is built from
  // its hue: taking a black or white from there would lose the hue. Only a press in the left half
  // changes it and repaints.
  if (x > xy_rect.right / 2) {
    SendMessageA(Fenetre_cadre_handle(), message, WPARAM(c), 0);
  } else {
    couleur_de_l_arc_en_ciel = c;
    SendMessageA(Fenetre_cadre_handle(), message, WPARAM(c), 0);
    Invalidate();
  }
  arc_en_ciel_capture = true;
  // A left press leaves this flag alone and relies on the release handlers, which both clear it.
  if (droit) arc_en_ciel_contour = true;
  SetCapture(hwindow);
}

void Twindow_Color::WMLBUTTONDOWN(TMessage& msg) {
  // Cleared before the help test returns, so that a flag left from an earlier press cannot make
  // the next release apply a colour.
  relache_apres_rotation = false;
  if (aide_de_la_palette()) return;
  if (Obtenir_un_arc_en_ciel) {
    Linear_press(msg, false);
    return;
  }
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right;
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  // A small area of 10 by 14 pixels switches the icon text colour. Like the next two branches it
  // takes no capture.
  if (x >= 50 && x <= 59 && y >= 0 && y <= 13) {
    icones_en_texte_noir = !icones_en_texte_noir;
    if (Disque_window_services() != nullptr && window_iconic != nullptr && window_iconic->hwindow != nullptr)
      window_iconic->Invalidate();
  } else if (Sur_le_bouton_dxf(x)) {
    // The button toggles the list. The pointer is not cleared here after the destruction: the
    // destructor of TPalette_original does it.
    if (palette_original == nullptr)
      palette_original = new TPalette_original(this);  // freed by the framework with its window
    else
      DestroyWindow(palette_original->hwindow);
  } else if (maximum_line_width > 0 && x >= maximum_line_width && x <= W - 23) {
    // Turns the strip by half its eight groups, so two presses from 0 go 0, 4, 0. The flag is
    // needed because without a capture WMLBUTTONUP would ignore the release.
    posi_scroll = mod_pascal(posi_scroll + 4, 8);
    relache_apres_rotation = true;
    Invalidate();
  } else {
    SetCapture(hwindow);
    boolean_captured_gauche = true;
    boolean_captured_droit = false;
    // The press position is kept for Deposer: a colour dragged onto the drawing is the one
    // pressed, not one looked up at the release point.
    posix = LOWORD(msg.LParam);
  }
}

// Mirrors the left press for the stroke colour, without the rotation. Over the DXF button it hands
// over to the left handler before capturing, so both buttons toggle the list.
void Twindow_Color::WMRButtonDown(TMessage& msg) {
  if (aide_de_la_palette()) return;
  if (Obtenir_un_arc_en_ciel) {
    Linear_press(msg, true);
    return;
  }
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t x = X_du_message(msg);
  if (Sur_le_bouton_dxf(x)) {
    WMLBUTTONDOWN(msg);
    return;
  }
  SetCapture(hwindow);
  boolean_captured_gauche = false;
  boolean_captured_droit = true;
  posix = LOWORD(msg.LParam);
}

// Covers the ten pixels left of the end button, 970 to 979 when W is 1000. It reads xy_rect, so
// callers must refresh that first.
bool Twindow_Color::Sur_le_bouton_dxf(std::int32_t x) const { return x >= xy_rect.right - 30 && x <= xy_rect.right - 21; }

// The colour travels in the global couleur_deposee and the message carries only the drop point,
// converted from strip to screen to drawing coordinates. The global must therefore be set before
// the message is sent. The message chosen by the caller decides between fill and stroke.
void Twindow_Color::Deposer(const TMessage& msg, UINT message) {
  couleur_deposee = Get_cette_couleur_avec(posix);
  POINT p{X_du_message(msg), Y_du_message(msg)};
  ClientToScreen(hwindow, &p);
  if (HWND d = Disque_window_handle()) ScreenToClient(d, &p);
  if (parent != nullptr && parent->hwindow != nullptr)
    SendMessageA(parent->hwindow, message, WPARAM(p.x), LPARAM(p.y));
}

// The first matching zone wins, with the hue field tested before the buttons. For H = 16 the
// buttons take 0..15 and 16..31 for scrolling, 32..47 for the circular picker and 48..54 for the
// quadratic one, or the rectangular one with Ctrl held. What remains is read as a cell.
void Twindow_Color::Relacher_gauche(std::int32_t x, std::int32_t y) {
  const std::int32_t H = xy_rect.bottom;
  if (x > position_maximum_des_couleurs) {
    brosse_courante.lbColor = Pixel_de_la_fenetre(hwindow, x, y);
    Envoyer_la_couleur(2, brosse_courante.lbColor);
  } else if (x >= 0 && x <= H - 1) {
    posi_scroll = Scroll_plus(posi_scroll);
    Invalidate();
  } else if (x >= H && x <= 2 * H - 1) {
    posi_scroll = Scroll_moins(posi_scroll);
    Invalidate();
  } else if (x >= 2 * H && x <= 3 * H - 1) {
    // Posted rather than sent, so the picker is created after this mouse message has been handled.
    PostMessageA(hwindow, WM_COMMAND, kCmdPaletteCirculaire, 0);
  } else if (x >= 3 * H && x <= 3 * H + 6) {
    PostMessageA(hwindow, WM_COMMAND, (GetKeyState(VK_CONTROL) & 0x8000) != 0 ? kCmdPaletteRectangulaire
                                                                              : kCmdPaletteQuadratique, 0);
  } else {
    posix = x;
    const COLORREF c = Get_cette_couleur_avec(x);
    Toutil_ligne* ligne_clic = nullptr;
    if (Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr)
      ligne_clic = dynamic_cast<Toutil_ligne*>(Disque_window_services()->window_outils->actif);
    // Where a cell's colour goes depends on the context: to the guides with the left Ctrl key, to
    // the stroke while the line tool works click by click, otherwise to the fill. The Ctrl case is
    // tested first and leaves the current stroke and fill untouched.
    if ((GetKeyState(VK_LCONTROL) & 0x8000) != 0) {
      couleur_des_guides = c;
      couleur_guide_angulaire = c;
      // The guide list shows the guide colour on its colour button.
      if (Dial_liste_guide != nullptr && Dial_liste_guide->hwindow != nullptr && Dial_liste_guide->couleur_guide != nullptr &&
          Dial_liste_guide->couleur_guide->hwindow != nullptr)
        InvalidateRect(Dial_liste_guide->couleur_guide->hwindow, nullptr, FALSE);
    } else if (ligne_clic != nullptr && ligne_clic->is_clic_by_clic()) {
      couleur_pinceau_courante = c;
      Envoyer_la_couleur(1, c);
    } else {
      brosse_courante.lbColor = c;
      Envoyer_la_couleur(2, c);
    }
  }
}

// Same layout as the left release, but it sets the stroke and knows just the two scroll buttons;
// the picker buttons fall through to the palette lookup.
void Twindow_Color::Relacher_droit(std::int32_t x, std::int32_t y) {
  const std::int32_t H = xy_rect.bottom;
  if (x > position_maximum_des_couleurs) {
    couleur_pinceau_courante = Pixel_de_la_fenetre(hwindow, x, y);
    Envoyer_la_couleur(1, couleur_pinceau_courante);
  } else if (x >= 0 && x <= H - 1) {
    posi_scroll = Scroll_plus(posi_scroll);
    Invalidate();
  } else if (x >= H && x <= 2 * H - 1) {
    posi_scroll = Scroll_moins(posi_scroll);
    Invalidate();
  } else {
    posix = x;
    couleur_pinceau_courante = Get_cette_couleur_avec(x);
    Envoyer_la_couleur(1, couleur_pinceau_courante);
    // The element list shows each element's line colour.
    if (wpanel_elements != nullptr && wpanel_elements->hwindow != nullptr) wpanel_elements->Invalidate();
  }
}

void Twindow_Color::WMLBUTTONUP(TMessage& msg) {
  if (Obtenir_un_arc_en_ciel) {
    arc_en_ciel_capture = arc_en_ciel_contour = false;
    ReleaseCapture();
    return;
  }
  // A press in the hue field turns the groups and its release takes the
  // colour under the mouse; the other presses that do not capture (the DXF
  // list's button, the icon-text switch) are whole in themselves: their
  // release must not also colour the selection.
  const bool apres_rotation = relache_apres_rotation;
  relache_apres_rotation = false;
  // Accepts a release only if it follows a captured press or a rotation.
  if (!boolean_captured_gauche && !apres_rotation) return;
  if (boolean_captured_gauche) {
    ReleaseCapture();
    boolean_captured_gauche = false;
  }
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  if (!Dans_le_client(hwindow, x, y))
    Deposer(msg, WMP_SET_PAINTURE);
  else
    Relacher_gauche(x, y);
}

// Needs the flag set by a captured right press, so a right press handed to the DXF button does not
// end in a colour change. A release outside the client area drops the stroke colour on the
// drawing.
void Twindow_Color::WMRBUTTONUP(TMessage& msg) {
  if (Obtenir_un_arc_en_ciel) {
    arc_en_ciel_capture = arc_en_ciel_contour = false;
    ReleaseCapture();
    return;
  }
  if (!boolean_captured_droit) return;
  ReleaseCapture();
  boolean_captured_droit = false;
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  if (!Dans_le_client(hwindow, x, y))
    Deposer(msg, WMP_SET_PINCEAU);
  else
    Relacher_droit(x, y);
}

// The plain middle button switches between cells and gradient; with Ctrl or Shift it acts like the
// extra button and opens the gradient window for the pixel under the mouse.
void Twindow_Color::WMMBUTTONDOWN(TMessage& msg) {
  if (aide_de_la_palette()) return;
  if ((msg.WParam & (MK_CONTROL | MK_SHIFT)) != 0) {
    WMXBUTTONDOWN(msg);
    return;
  }
  Basculer_le_mode_lineaire();
}

// The flag changes first because the repaints below depend on it, and the menu tick follows it.
// The choice is stored as 1 or 0, to be read by the next strip's constructor.
void Twindow_Color::Basculer_le_mode_lineaire() {
  Obtenir_un_arc_en_ciel = !Obtenir_un_arc_en_ciel;
  Invalidate();
  if (Disque_window_services() != nullptr && Disque_window_services()->un_menu != nullptr)
    CheckMenuItem(Disque_window_services()->un_menu, kCmdPaletteLineaire,
                  MF_BYCOMMAND | (Obtenir_un_arc_en_ciel ? MF_CHECKED : MF_UNCHECKED));
  if (wmain_services.resize) wmain_services.resize(false);
  // The band shows at once, and the drawing repaints with the new layout.
  if (hwindow != nullptr) UpdateWindow(hwindow);
  RegWritePrivateProfileInt("Palette", "Linéaire", Obtenir_un_arc_en_ciel ? 1 : 0);
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
}

void Twindow_Color::WMXBUTTONDOWN(TMessage& msg) {
  if (aide_de_la_palette()) return;
  const COLORREF c = Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
  new Tverticaly_color_gradian_window(this, c);  // freed by the framework with its window
}

// ---- commands -----------------------------------------------------------------------

namespace {

// Ties a menu command to its registry key and to the member that holds the open picker. A new
// picker needs a row here and a case in Basculer_le_selecteur; without the case, the default would
// create the CMYK picker under its id.
struct Tselecteur {
  std::int32_t id;
  const char* cle;
  TWinbase* Twindow_Color::*reference;
};

const Tselecteur kSelecteurs[] = {
    {kCmdPaletteCirculaire, "Afficher la palette circulaire", &Twindow_Color::Rolling_color_picker},
    {kCmdPaletteQuadratique, "Afficher la palette quadratique", &Twindow_Color::Triangle_color_picker},
    {kCmdPaletteRectangulaire, "Afficher la palette rectangulaire", &Twindow_Color::Rectangle_color_picker},
    {kCmdPaletteArcEnCiel, "Afficher la palette de l'arc en ciel", &Twindow_Color::Arc_en_ciel_color_picker},
    {kCmdPaletteCMYK, "Afficher la palette CMYK", &Twindow_Color::CMYK_color_picker},
};

// Does nothing when there is no menu, so callers need not test for it.
void cocher(std::int32_t id, bool oui) {
  if (Disque_window_services() != nullptr && Disque_window_services()->un_menu != nullptr)
    CheckMenuItem(Disque_window_services()->un_menu, UINT(id), MF_BYCOMMAND | (oui ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

// A null member means the picker is closed, so the command opens it, otherwise closes it; the
// registry value and the menu tick follow. An id that is not in the table has no effect, which
// lets WMCOMMAND pass on whatever it receives.
void Twindow_Color::Basculer_le_selecteur(std::int32_t id) {
  for (const auto& s : kSelecteurs) {
    if (s.id != id) continue;
    TWinbase*& ref = this->*(s.reference);
    if (ref == nullptr) {
      RegWritePrivateProfileInt("Attributs", s.cle, 1);
      switch (id) {
        case kCmdPaletteCirculaire: ref = new TMoveColorPicker(this); break;
        case kCmdPaletteQuadratique: ref = new TCarreColorPicker(this); break;
        case kCmdPaletteRectangulaire: ref = new TRectangleColorPicker(this, false); break;
        case kCmdPaletteArcEnCiel: ref = new TRainbow_color_picked(this); break;
        default: ref = new TCMYK_color_picker(this); break;
      }
      cocher(id, true);
    } else {
      TWinbase* w = ref;
      // The member is cleared before the window is destroyed, so code that runs during the
      // destruction no longer finds the picker through it.
      ref = nullptr;
      if (w->hwindow != nullptr) DestroyWindow(w->hwindow);
      cocher(id, false);
      RegWritePrivateProfileInt("Attributs", s.cle, 0);
    }
    return;
  }
}

// Changes the tick alone. The member must be cleared separately, or the next command would take
// the closing branch instead of opening the picker.
void Twindow_Color::Decocher_le_selecteur(std::int32_t id) { cocher(id, false); }

void Twindow_Color::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  // The command id is in the low word only; the high word can carry a notification code.
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  if (id == kCmdPaletteLineaire)
    Basculer_le_mode_lineaire();
  else
    Basculer_le_selecteur(id);
}

// The circular picker reports its closing here. Clearing the member is what makes the next command
// open a new one; the registry value is left as it is.
void Twindow_Color::wmobjet_fermer(TMessage&) {
  Rolling_color_picker = nullptr;
  cocher(kCmdPaletteCirculaire, false);
}

// WParam says which picker has closed: 0 quadratic, 1 rectangular, 2 rainbow. Other values are
// ignored.
void Twindow_Color::wmquatre_couleur_fermer(TMessage& msg) {
  switch (msg.WParam) {
    case 0: Triangle_color_picker = nullptr; cocher(kCmdPaletteQuadratique, false); break;
    case 1: Rectangle_color_picker = nullptr; cocher(kCmdPaletteRectangulaire, false); break;
    case 2: Arc_en_ciel_color_picker = nullptr; cocher(kCmdPaletteArcEnCiel, false); break;
    default: break;
  }
}

// ---- the DXF colour list ----------------------------------------------------------------

TPalette_original::TPalette_original(TWinbase* owner) : Twindow(owner) {
  // The size given here is provisional: Setupwindow replaces it.
  create("Couleurs DxF", 0, 0, 100, 60, true, false, nullptr, -1);
}

// Clears the strip's pointer however the list was closed, so its button opens a new list next
// time. The comparison spares a pointer that already refers to another list.
TPalette_original::~TPalette_original() {
  if (window_Color_instance != nullptr && window_Color_instance->palette_original == this)
    window_Color_instance->palette_original = nullptr;
}

std::string TPalette_original::GetClassName() { return "TPalette_original"; }
DWORD TPalette_original::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD TPalette_original::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void TPalette_original::Setupwindow() {
  Twindow::Setupwindow();
  POINT m{0, 0};
  GetCursorPos(&m);
  // Places the list above the mouse, its lower edge 50 pixels over it. With the mouse at (800,
  // 900) and h = 470 the window goes to (630, 380) and ends at 850.
  const std::int32_t h = 438 + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  MoveWindow(hwindow, m.x - 170, m.y - 50 - h, 120, h, TRUE);
}

void TPalette_original::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  HFONT f = Get_MakeDefaultFont(18);
  HGDIOBJ of = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  // The rows are 20 pixels high and 22 in number. rangee_dxf repeats both figures to find the row
  // under the mouse, so they must change together, along with the table.
  for (std::int32_t i = 0; i < 22; ++i) {
    const COLORREF c = kCouleurs_dxf[i].couleur;
    HBRUSH b = CreateSolidBrush(c);
    HPEN p = CreatePen(PS_SOLID, 1, c ^ 0xFFFFFF);
    HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, p);
    Rectangle(dc, 0, 20 * i, xy_rect.right, 20 * i + 20);
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(b);
    DeleteObject(p);
    // White text would not show on the yellow, cream and white rows, so these get black. COLORREF
    // stores blue in the high byte, which makes 0x00FFFF yellow.
    SetTextColor(dc, (c == 0x00FFFF || c == 0xF0FBFF || c == 0xFFFFFF) ? 0 : 0xFFFFFF);
    TextOutA(dc, 0, 20 * i, kCouleurs_dxf[i].nom, std::int32_t(std::strlen(kCouleurs_dxf[i].nom)));
  }
  SelectObject(dc, of);
  DeleteObject(f);
}

namespace {
// Turns the mouse height into a table row: y = 45 gives row 2 and y = 440 is past the last row and
// gives null, which callers must test.
const Tcouleur_dxf* rangee_dxf(const TMessage& msg) {
  const std::int32_t i = Y_du_message(msg) / 20;
  return i >= 0 && i < 22 ? &kCouleurs_dxf[i] : nullptr;
}
}  // namespace

void TPalette_original::WMMousemove(TMessage& msg) {
  if (const Tcouleur_dxf* r = rangee_dxf(msg)) Unit_status::Show_this_color_instead(r->couleur);
}

// A left press sets the fill, kind 2, at once without waiting for the release. The strip is
// invalidated because its disc marks the cell that matches brosse_courante.
void TPalette_original::WMLBUTTONDOWN(TMessage& msg) {
  const Tcouleur_dxf* r = rangee_dxf(msg);
  if (r == nullptr) return;
  brosse_courante.lbColor = r->couleur;
  Envoyer_la_couleur(2, r->couleur);
  ::Send_Message(parent, WMP_SET_COULEUR, 2, LPARAM(r->couleur));
  if (parent != nullptr) parent->Invalidate();
}

// The same for the stroke, kind 1; here the repaint moves the strip's cross.
void TPalette_original::WMRButtonDown(TMessage& msg) {
  const Tcouleur_dxf* r = rangee_dxf(msg);
  if (r == nullptr) return;
  couleur_pinceau_courante = r->couleur;
  Envoyer_la_couleur(1, r->couleur);
  ::Send_Message(parent, WMP_SET_COULEUR, 1, LPARAM(r->couleur));
  if (parent != nullptr) parent->Invalidate();
}

void TPalette_original::WMSYSCOMMAND(TMessage& msg) {
  Twindow::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of a system command internally, so they are masked off before
  // the comparison. The handle is tested because the base class has already handled the message.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && hwindow != nullptr) DestroyWindow(hwindow);
}
