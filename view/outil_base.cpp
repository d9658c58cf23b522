// What every tool shares: the exclusive-or context, grid snapping, the
// rubber-band rectangle with its centre cross and corner marks, the
// invalidation helpers, the character and navigation keys, and the
// counters of presses and of shapes made per action.

#include <algorithm>
#include <cmath>
#include <map>

#include "bitmap/curseur_au_dessin.h"    // curseur_au_dessin
#include "foundation/k_derodez.h"       // unite_affichage
#include "foundation/relation.h"        // pt_log_pouce_to_10mm, _10mm_to_log_pouce
#include "foundation/touches.h"  // touche
#include "foundation/wutil_system.h"    // bip, move_null
#include "framework/help_pages.h"       // Curseur_du_programme
#include "framework/marques_des_regles.h"  // Marquer_les_regles
#include "framework/messages_prives.h"
#include "model/file_names.h"           // Tlist_fonte
#include "platform/vcl/sysutils.h"      // AnsiCompareText
#include "model/tforme_textes.h"        // tforme_text
#include "model/col_plan.h"
#include "model/tforme_color.h"         // couleur_pinceau_courante
#include "model/wformes.h"              // TForme
#include "model/tool_defaults.h"        // ppr.Rec_grid, ppr.Rec_dess
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"  // SB_ codes
#include "platform/win/win.h"
#include "foundation/trec_pref.h"            // trec_pref
#include "framework/status_line.h"      // the status line
#include "foundation/wmain_state.h"          // interface_sombre
#include "model/view_mapping.h"          // map_mode, my_lptodp, my_dptolp
#include "view/disque_window_commandes.h"  // kCmdSupprimer
#include "view/outils.h"

// Gives the tools their common ground: a drawing context in which a second identical stroke erases
// the first, grid snapping, the rubber band and the keyboard. A tool snaps its point with grid,
// draws between getdc and releasedc, and calls dessin again with the same points to wipe the band.
// The context's former pen and brush are kept in the tool itself between those two calls.
// Selection changes go through the document, after which the invalidation helpers repaint the area
// concerned.
std::int32_t compteur_des_outils[8] = {0, 0, 0, 0, 0, 0, 0, 0};
bool cotation_automatique = false;
// Handle size, which also sets the gap between the cells of the rubber band's grid and, doubled
// and taken as pixels, the margin repainted around the selection.
std::int32_t taille_poignee = 5;
// Arm length of the centre crosses and corner marks, in the units of the mapped context.
std::int32_t taille_poignee_2 = 8;

// ---- counters of shapes per action -------------------------------------------------

namespace {
std::map<std::int32_t, std::uint16_t>& compteurs() {
  // Built on first use, so it does not depend on the order in which global objects are
  // initialised.
  static std::map<std::int32_t, std::uint16_t> c;
  return c;
}
}  // namespace

void Initialisation_des_actions() { compteurs().clear(); }
// An unknown id starts at 0, so its first call returns 1. The counter has 16 bits and goes from
// 65535 back to 0.
std::uint16_t Compter_l_action(std::int32_t id) { return ++compteurs()[id]; }
// Stops at 0 and ignores an unknown id instead of creating an entry for it.
void Decompter_l_action(std::int32_t id) {
  auto it = compteurs().find(id);
  if (it != compteurs().end() && it->second > 0) --it->second;
}
std::uint16_t Compteur_de_l_action(std::int32_t id) {
  auto it = compteurs().find(id);
  return it == compteurs().end() ? 0 : it->second;
}

// Builds "text number" within TAILLE_NOM_FORME - 1 bytes, shortening the text and not the number.
// With 31 bytes of room, the suffix " 12" takes 3 and leaves 28 for the text. A counter of 0 adds
// no suffix.
std::string Nom_de_forme(const std::string& texte, std::uint16_t compteur) {
  constexpr std::size_t place = TAILLE_NOM_FORME - 1;
  const std::string suffixe = compteur == 0 ? std::string() : " " + std::to_string(compteur);
  std::string t = texte;
  std::size_t garde = place > suffixe.size() ? place - suffixe.size() : 0;
  if (t.size() > garde) {
    // Cut on a character boundary (the texts are UTF-8).
    while (garde > 0 && (static_cast<unsigned char>(t[garde]) & 0xC0) == 0x80) --garde;
    // garde is now 0 or the index of a byte that starts a character, so an accented letter astride
    // the limit is dropped whole.
    t.resize(garde);
  }
  return t + suffixe;
}

void curseur_de_la_classe(HWND fenetre, const char* nom) {
  HCURSOR c = nom != nullptr ? Curseur_du_programme(nom) : LoadCursorA(nullptr, IDC_ARROW);
  // The class cursor holds for later mouse moves, and for other windows of the same class too;
  // SetCursor below makes the change show at once. A null name gives the arrow.
  if (fenetre != nullptr) SetClassLongPtrA(fenetre, GCL_HCURSOR, LONG_PTR(c));
  SetCursor(c);
}

void Inserer_dans_le_dessin(tcol_plan* dessin, TForme* forme) {
  // A drawing whose count is zero first gets a layer, made active, so that Insert has somewhere to
  // put the shape.
  if (dessin->compte_tout_les_plans() == 0) {
    dessin->list_calque->Add(new TCalque("Nouveau calque"));
    dessin->index_actif = 0;
  }
  dessin->Insert(forme);
}

// ---- palette cell ---------------------------------------------------------------------

void TOutils::paint(HDC dc) {
  // Inverting marks the active tool's cell; a second call on the same pixels would undo the mark.
  if (actif && dc != nullptr) InvertRect(dc, &rect);
}

bool TOutils::gere_status_message(HWND, TPoint p) {
  const HWND status = Unit_status::Fenetre();
  if (status == nullptr) return false;
  // Right and bottom edges are excluded, so a point on the border between two adjoining cells
  // belongs to one of them.
  if (p.x < rect.left || p.x >= rect.right || p.y < rect.top || p.y >= rect.bottom) return false;
  PostMessageA(status, WM_ROZO_STATUS_TOOLS, WPARAM(imessage), 0);
  return true;
}

// ---- exclusive-or context ------------------------------------------------------------

HDC TOutils::getdc(twmsg& ev) {
  if (ev.receiver == nullptr) return nullptr;
  HDC dc = GetDC(ev.receiver);
  if (dc == nullptr) return nullptr;
  // The mapping comes first: the pen width and the coordinates used afterwards are in drawing
  // units.
  map_mode(dc, client, ev.origine, ev.zoom_coef);
  // Under R2_NOTXORPEN a black pen inverts the pixels and a white one leaves them unchanged. The
  // dark theme complements the pen below, turning black into white, which would draw nothing;
  // R2_NOT inverts whatever the pen. In both modes drawing twice restores the picture.
  SetROP2(dc, interface_sombre && couleur_pinceau_courante == 0 ? R2_NOT : R2_NOTXORPEN);
  SetBkMode(dc, TRANSPARENT);
  my_null_brush = static_cast<HBRUSH>(SelectObject(dc, GetStockObject(NULL_BRUSH)));
  // Null tells releasedc that no pen was created, so it has none to delete.
  a_pencil_grid = nullptr;
  if (Enum() != outil_lasso) {  // the zoom tool draws with the context's own pen
    const COLORREF c = interface_sombre ? (couleur_pinceau_courante ^ 0xFFFFFF) : couleur_pinceau_courante;
    // The field receives the pen that was in the context before, not the new one.
    a_pencil_grid = static_cast<HPEN>(SelectObject(dc, CreatePen(PS_SOLID, _10mm_to_log_pouce(ppr.Rec_dess.epaisseur), c)));
  }
  return dc;
}

// Undoes getdc and accepts null. The saved pen and brush are fields, so the two calls must come in
// pairs and not nest on one tool: a second getdc would overwrite them and lose the first pen.
void TOutils::releasedc(twmsg& ev, HDC dc) {
  if (dc == nullptr) return;
  // Selecting the former pen back returns the one getdc created, which can then be deleted.
  if (a_pencil_grid != nullptr) DeleteObject(SelectObject(dc, a_pencil_grid));
  a_pencil_grid = nullptr;
  if (my_null_brush != nullptr) SelectObject(dc, my_null_brush);
  ReleaseDC(ev.receiver, dc);
}

// ---- grid ---------------------------------------------------------------------------------

namespace {
std::int32_t arrondi_pair(double v) { return std::int32_t(std::nearbyint(v)); }

// Nearest multiple of s; halves go away from zero.
std::int32_t caler(std::int32_t c, std::int32_t s) {
  if (s == 0) return c;
  // The remainder has the sign of c, so subtracting it moves toward zero and the next line steps
  // outward if needed. With s = 10, 15 becomes 10 and then 20, while -17 becomes -10 and then -20.
  // For s = 1 the half is 0, and r != 0 is what keeps the value in place.
  const std::int32_t r = c % s;
  c -= r;
  if (std::abs(r) >= std::abs(s) / 2 && r != 0) c += (r > 0 ? 1 : -1) * std::abs(s);
  return c;
}
}  // namespace

// Moves p to the nearest grid point, in whatever unit p and the steps share. A zero step leaves
// its axis alone. The isometric grid takes its step from sx and does not use sy.
void Calcul_sur_pas_grille(TPoint& p, std::int32_t sx, std::int32_t sy, bool isometrique) {
  if (!isometrique) {
    p.x = caler(p.x, sx);
    p.y = caler(p.y, sy);
    return;
  }
  if (sx == 0) return;
  // Columns are half a step apart and rows tan(60°) times that: sx = 100 gives a = 50 and h = 87.
  const double a = sx / 2.0;
  const double h = arrondi_pair(std::tan(M_PI / 3) * a);
  if (h == 0) return;
  const std::int32_t avant = p.x;
  const std::int32_t colonne = arrondi_pair(p.x / a);
  const std::int32_t rangee = arrondi_pair(p.y / h);
  p.x = arrondi_pair(colonne * a);
  p.y = arrondi_pair(rangee * h);
  // With sx = 100, the point (60, 10) falls on column 1, row 0, that is (50, 0), where the
  // parities differ. Since 50 is left of 60, the point moves right to (100, 0).
  if ((rangee & 1) != (colonne & 1)) {
    // Columns and rows of one parity only: one column toward where it was.
    if (p.x >= avant)
      p.x -= arrondi_pair(a);
    else
      p.x += arrondi_pair(a);
  }
}

// Turns the grid settings into steps and snaps p, which is in twips. Indices 0 and 1 give steps in
// tenths of a millimetre, 2 to 5 in twips; with another index the point stays as it is.
void Caler_sur_la_grille(TPoint& p, bool actif, bool isometrique, std::int32_t index, std::int32_t mag_x,
                         std::int32_t mag_y, TPoint dec_origine) {
  if (!actif) return;
  // At 1440 twips to the inch, indices 2 to 5 are a quarter, an eighth, a sixteenth and a
  // thirty-second of an inch. The first two entries are placeholders, as those indices are handled
  // apart.
  static const std::int32_t kTwipsParMag[6] = {0, 0, 360, 180, 90, 45};
  const bool dixiemes = index == 0 || index == 1;
  std::int32_t sx = 0, sy = 0;
  if (index == 0) {
    sx = mag_x * 10;
    sy = mag_y * 10;
  } else if (index == 1) {
    sx = mag_x;
    sy = mag_y;
  } else if (index >= 2 && index <= 5) {
    sx = mag_x * kTwipsParMag[index];
    sy = mag_y * kTwipsParMag[index];
  } else {
    return;
  }
  if (!isometrique && (dec_origine.x != 0 || dec_origine.y != 0)) {
    // Through the user's zero point: steps in twips, lines at zero + k steps.
    const std::int32_t tx = dixiemes ? _10mm_to_log_pouce(sx) : sx;
    const std::int32_t ty = dixiemes ? _10mm_to_log_pouce(sy) : sy;
    // Snaps the distance from the zero point, not the coordinate: with zero at 100 and a step of
    // 360, x = 500 is 400 away, snaps to 360 and becomes 460.
    if (tx != 0) p.x = dec_origine.x + caler(p.x - dec_origine.x, tx);
    if (ty != 0) p.y = dec_origine.y + caler(p.y - dec_origine.y, ty);
    return;
  }
  // Metric grids are snapped in tenths of a millimetre and converted back, so the rounding of a
  // step to twips does not add up across the page.
  if (dixiemes) pt_log_pouce_to_10mm(&p);
  Calcul_sur_pas_grille(p, sx, sy, isometrique);
  if (dixiemes) pt_10mm_to_log_pouce(&p);
}

void TOutils::grid(twmsg& ev, TPoint& p) {
  const Trec_grid& g = ppr.Rec_grid;
  Caler_sur_la_grille(p, g.actif != 0, g.isometric != 0, g.index_unite_active, g.af_pasx, g.af_pasy, ev.dec_origine);
}

// ---- rubber band ---------------------------------------------------------------------

void TOutils::local_dessin_quadrillage(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (!trec_pref.bool_check_afficher_un_quadrillage) return;
  const std::int32_t left = std::min(x1, x2), top = std::min(y1, y2);
  const double w = std::max(x1, x2) - left, h = std::max(y1, y2) - top;
  // No division on an axis: no cell.
  const std::int32_t n = trec_pref.int_edit_divisions_horizontales;
  const std::int32_t m = trec_pref.int_edit_divisions_verticales;
  // Pulls each cell in on its four sides: with a handle size of 5 the margin is 3, and a cell
  // running from 25 to 50 is drawn from 28 to 47.
  const std::int32_t marge = taille_poignee / 2 + 1;
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = 0; j < m; ++j)
      Rectangle(dc, arrondi_pair(i * w / n) + left + marge, arrondi_pair(j * h / m) + top + marge,
                arrondi_pair((i + 1) * w / n) + left - marge, arrondi_pair((j + 1) * h / m) + top - marge);
}

void TOutils::dessin(HDC dc) {
  // Bands are drawn in pairs, one call erasing and the next drawing. The first call after deja is
  // cleared has nothing to erase, so it just sets the flag.
  if (!deja) {
    deja = true;
    return;
  }
  const std::int32_t x1 = point_depart.x, y1 = point_depart.y, x2 = point_actuel.x, y2 = point_actuel.y;
  // A band one unit high or wide is drawn as a single line, with no fill, grid or cross.
  if (y1 + 1 == y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y1);
  } else if (x1 + 1 == x2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x1, y2);
  } else {
    // GDI leaves out a rectangle's right and bottom edges. Adding one pixel in device units, then
    // converting back, takes in the current point at whatever zoom.
    POINT c{x2, y2};
    LPtoDP(dc, &c, 1);
    c.x += 1;
    c.y += 1;
    DPtoLP(dc, &c, 1);
    local_dessin_quadrillage(dc, x1, y1, c.x, c.y);
    HPEN crayon = CreatePen(PS_SOLID, 3, 0xFF0000);
    HBRUSH brosse = CreateSolidBrush(0x9F8A06);
    HGDIOBJ ancien_crayon = SelectObject(dc, crayon);
    HGDIOBJ ancienne_brosse = SelectObject(dc, brosse);
    // Exclusive or with the same pen, brush and corners cancels itself, so an identical second
    // call removes the filled band.
    const int rop = SetROP2(dc, R2_XORPEN);
    Rectangle(dc, x1, y1, c.x, c.y);
    // The context's own mode returns before the centre cross, which is drawn in the mode getdc
    // chose.
    SetROP2(dc, rop);
    SelectObject(dc, ancien_crayon);
    SelectObject(dc, ancienne_brosse);
    DeleteObject(crayon);
    DeleteObject(brosse);
    dessin_croix_central(dc);
  }
  Affiche_Dial_Info(dc);
}

void TOutils::dessin_croix_central(HDC dc) { croix_et_coins(dc, false); }

// Draws either two short strokes at each corner (coins) or green crosses at the centre and the
// middle of the four sides. The raster mode is the caller's, so calling again with the same points
// erases the marks under getdc's context.
void TOutils::croix_et_coins(HDC dc, bool coins) {
  const std::int32_t x1 = point_depart.x, y1 = point_depart.y, x2 = point_actuel.x, y2 = point_actuel.y;
  const std::int32_t L = taille_poignee_2;
  auto trait = [dc](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    MoveToEx(dc, a, b, nullptr);
    LineTo(dc, c, d);
  };
  if (coins) {
    const std::int32_t X = x2 + 1, Y = y2 + 1;
    trait(x1, y1, x1 + L, y1);
    trait(x1, y1, x1, y1 + L);
    trait(X, y1, X - L, y1);
    trait(X, y1, X, y1 + L);
    trait(x1, Y, x1 + L, Y);
    trait(x1, Y, x1, Y - L);
    trait(X, Y, X - L, Y);
    trait(X, Y, X, Y - L);
    return;
  }
  HPEN vert = CreatePen(PS_SOLID, 1, 0x00FF00);
  HGDIOBJ avant = SelectObject(dc, vert);
  const std::int32_t cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  trait(cx - L, cy, cx + L, cy);
  trait(cx, cy - L, cx, cy + L);
  trait(x1 - L, cy, x1 + L, cy);
  trait(x2 + L, cy, x2 - L, cy);
  trait(cx, y1 - L, cx, y1 + L);
  trait(cx, y2 + L, cx, y2 - L);
  SelectObject(dc, avant);
  DeleteObject(vert);
}

void TOutils::Dessinner_coins_fin(HDC dc) { croix_et_coins(dc, true); }

// The context is not used: the figures appear in the status line and the band's extent on the
// rulers.
void TOutils::Affiche_Dial_Info(HDC) {
  Unit_status::Redraw(-1);
  Marquer_les_regles(point_depart, point_actuel);
}

// ---- invalidation ---------------------------------------------------------------------

tsur TOutils::sur_select(twmsg& ev) {
  if (ev.col_dessin == nullptr) return TSur_rien;
  return ev.col_dessin->sur_selection(ev.point, Enum());
}

void TOutils::my_invalidaterect(twmsg& ev) {
  if (ev.col_dessin == nullptr || ev.receiver == nullptr || ev.col_dessin->rect_select == nullptr) return;
  // Twice the handle size in pixels, taken to twips, around the frame.
  TPoint marge[2] = {{0, 0}, {2 * taille_poignee, 0}};
  my_dptolp(ev.receiver, marge, 2);
  // Subtracting two converted points cancels the origin's offset and leaves a length: 10 pixels at
  // 15 twips each make 150 twips.
  const std::int32_t m = std::abs(marge[1].x - marge[0].x);
  TRect r = ev.col_dessin->rect_select->rect;
  TPoint coins[2] = {{r.left - m, r.top - m}, {r.right + m, r.bottom + m}};
  my_lptodp(ev.receiver, coins, 2);
  // Corners are put back in order, as the mapping may reverse an axis, and the added 1 covers the
  // last row and column.
  RECT d{std::min(coins[0].x, coins[1].x), std::min(coins[0].y, coins[1].y), std::max(coins[0].x, coins[1].x) + 1,
         std::max(coins[0].y, coins[1].y) + 1};
  InvalidateRect(ev.receiver, &d, FALSE);
}

void TOutils::cherche_le_cadre_surface(twmsg& ev) {
  if (ev.col_dessin == nullptr) return;
  // The frame is worked out first so that the status line receives the new width and height.
  ev.col_dessin->cherche_le_cadre();
  const HWND status = Unit_status::Fenetre();
  if (status != nullptr && ev.col_dessin->rect_select != nullptr)
    SendMessageA(status, WM_ROZO_STATUS_DIMENSION, WPARAM(ev.col_dessin->rect_select->la_largeur()),
                 LPARAM(ev.col_dessin->rect_select->la_hauteur()));
}

void TOutils::Invalidate_zoom_rozo(twmsg& ev) {
  if (ev.receiver == nullptr) return;
  // Rulers and scroll bars are handled before this returns, because the messages are sent; the
  // drawing itself is just marked for repainting.
  SendMessageA(ev.receiver, WMP_PAINT_REGLE, 0, 0);
  SendMessageA(ev.receiver, WMP_AJUSTE_SCROLL, 0, 0);
  InvalidateRect(ev.receiver, nullptr, FALSE);
}

// Repaints at once the area a shape now covers and, when ancien is given, the area it covered
// before.
void TOutils::Actualiser_l_ecran(twmsg& ev, TForme* ancien, TForme* nouveau) {
  if (ev.receiver == nullptr || nouveau == nullptr) return;
  // The window repaints without its cursor meanwhile.
  bool* curseur = curseur_au_dessin();
  const bool avec_curseur = curseur != nullptr && *curseur;
  // Lowered before the repaint and put back on both ways out; a return that forgot it would leave
  // the cursor flag down.
  if (curseur != nullptr) *curseur = false;
  HDC dc = getdc(ev);
  if (dc == nullptr) {
    if (curseur != nullptr) *curseur = avec_curseur;
    return;
  }
  auto zone = [dc](const TRect& r, std::int32_t marge) {
    POINT p[2] = {{r.left, r.top}, {r.right, r.bottom}};
    LPtoDP(dc, p, 2);
    return RECT{std::min(p[0].x, p[1].x) - marge, std::min(p[0].y, p[1].y) - marge,
                std::max(p[0].x, p[1].x) + marge, std::max(p[0].y, p[1].y) + marge};
  };
  // The new place gets 6 extra pixels on each side, the old one none.
  const RECT a = zone(nouveau->rect, 6);
  InvalidateRect(ev.receiver, &a, FALSE);
  if (ancien != nullptr) {
    const RECT b = zone(ancien->rect, 0);
    InvalidateRect(ev.receiver, &b, FALSE);
  }
  // The context has served for the conversions and is given back before UpdateWindow makes the
  // window paint.
  releasedc(ev, dc);
  UpdateWindow(ev.receiver);
  if (curseur != nullptr) *curseur = avec_curseur;
}

// The drawing window repaints the selection's area; no other window is told.
void TOutils::paint_sel(twmsg& ev) { my_invalidaterect(ev); }

// ---- keys ------------------------------------------------------------------------------

namespace {

bool intersecte(const TRect& a, const TRect& b) {
  // Edges that merely touch count as crossing.
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// A text line picked from the keyboard lends its font and attributes to the
// next text. The font list is searched in place: its order is the font
// panel's and the catalogue's, which a sorted search would change.
void Reprendre_les_attributs_du_texte(TForme* forme) {
  auto* t = dynamic_cast<tforme_text*>(forme);
  if (t == nullptr) return;
  if (Tlist_fonte* l = ppr.Rec_text.list_fonte)
    for (std::int32_t i = 0; i < l->Count(); ++i)
      if (AnsiCompareText(t->Get_name(), l->Strings(i)) == 0) {
        // The first name that matches wins; with no match the selected font stays, but the text's
        // attributes are still taken over below.
        ppr.Rec_text.selection_fonte = i;
        break;
      }
  t->set_text_attributs();
}
}  // namespace

// Moves the selection to the next visible element of the active layer, or to the previous one with
// Shift, going round at the ends. An empty or absent layer just beeps.
void TOutils::cycler_la_selection(twmsg& ev) {
  tcol_plan* d = ev.col_dessin;
  TCalque* c = d != nullptr ? d->calque_actif() : nullptr;
  if (c == nullptr || c->count() == 0) {
    bip();
    return;
  }
  TRect v{0, 0, 0, 0};
  if (ev.receiver != nullptr) {
    RECT r;
    GetClientRect(ev.receiver, &r);
    // The client area is converted to drawing units so that it can be compared with the elements'
    // rectangles.
    TPoint p[2] = {{r.left, r.top}, {r.right, r.bottom}};
    my_dptolp(ev.receiver, p, 2);
    v = TRect{std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x),
              std::max(p[0].y, p[1].y)};
  }
  const bool arriere = touche(VK_SHIFT);
  const std::int32_t n = c->count();
  auto visible = [&](std::int32_t i) {
    TForme* f = c->forme(i);
    return f != nullptr && intersecte(f->rect, v);
  };
  if (c->count_sel() == 0) {
    for (std::int32_t k = 0; k < n; ++k) {
      // With Shift the first pick is made from the end: for n = 5, k = 0 looks at element 4.
      const std::int32_t i = arriere ? n - 1 - k : k;
      if (!visible(i)) continue;
      c->addindex(i);
      paint_sel(ev);
      Reprendre_les_attributs_du_texte(c->forme(i));
      return;
    }
    return;
  }
  // The selection list keeps its newest entry first: its last entry is the
  // element selected first.
  std::int32_t i = c->col_select->At(0) != nullptr ? c->col_select->At(c->col_select->Count() - 1)->pos : 0;
  // Counts the passes round the list; stopping at the third ends the search when no element is
  // visible.
  std::int32_t tours = 0;
  do {
    i += arriere ? -1 : 1;
    if (i >= n) {
      i = 0;
      ++tours;
    } else if (i < 0) {
      i = n - 1;
      ++tours;
    }
  } while (!visible(i) && tours < 3);
  c->vide_selection();
  c->addindex(i);
  paint_sel(ev);
}

void TOutils::tape_char(twmsg& ev) {
  std::uint32_t ch = std::uint32_t(ev.msg.WParam);
  const bool point_d_exclamation = ch == '!';
  // '!' behaves as Tab, and afterwards a '/' is posted to the window.
  if (point_d_exclamation) ch = '\t';
  if (ch >= 'a' && ch <= 'z') ch -= 32;
  if (ch == ' ') {
    if (ev.receiver != nullptr) {
      InvalidateRect(ev.receiver, nullptr, TRUE);
      UpdateWindow(ev.receiver);
    }
    cot_show = false;
    depla_show = false;
  } else if (ch == '\t') {
    cycler_la_selection(ev);
    // The selection may have changed, so its area and frame are recalculated before the sizes are
    // shown.
    if (ev.col_dessin != nullptr) ev.col_dessin->calcule_la_surface();
    cherche_le_cadre_surface(ev);
    if (point_d_exclamation && ev.receiver != nullptr) PostMessageA(ev.receiver, WM_CHAR, '/', 0);
  }
}

// Shift with a navigation key moves the selection; the key alone scrolls the window. The result is
// false on every path: touche_deja_traitee is what says the key has been used.
bool TOutils::tape_syschar(twmsg& ev) {
  const int vk = int(ev.msg.WParam);
  const bool navigation = vk == VK_PRIOR || vk == VK_NEXT || vk == VK_END || vk == VK_HOME || vk == VK_LEFT ||
                          vk == VK_UP || vk == VK_RIGHT || vk == VK_DOWN;
  if (navigation && touche(VK_SHIFT)) {
    // The grid steps taken as millimetres, whatever the grid unit.
    const std::int32_t dx = _10mm_to_log_pouce(ppr.Rec_grid.af_pasx * 10.0);
    const std::int32_t dy = _10mm_to_log_pouce(ppr.Rec_grid.af_pasy * 10.0);
    TPoint m{0, 0};
    switch (vk) {
      case VK_LEFT: m = {-dx, 0}; break;
      case VK_RIGHT: m = {dx, 0}; break;
      case VK_UP: m = {0, -dy}; break;
      case VK_DOWN: m = {0, dy}; break;
      case VK_HOME: m = {-10 * dx, 0}; break;
      case VK_END: m = {10 * dx, 0}; break;
      case VK_PRIOR: m = {0, -10 * dy}; break;
      // Page Down is the one navigation key left for this case.
      default: m = {0, 10 * dy}; break;
    }
    touche_deja_traitee = true;
    // The old place must be invalidated before the move, while the frame still describes it; the
    // calls after cherche_le_cadre cover the new place.
    my_invalidaterect(ev);
    if (ev.col_dessin != nullptr) {
      ev.col_dessin->deplace(m.x, m.y);
      ev.col_dessin->cherche_le_cadre();
    }
    paint_sel(ev);
    my_invalidaterect(ev);
    return false;
  }
  if (ev.receiver == nullptr) return false;
  struct Defilement {
    int vk;
    UINT msg;
    WPARAM code;
  };
  static const Defilement kDefilements[] = {
      {VK_PRIOR, WM_VSCROLL, SB_PAGEUP},     {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN}, {VK_END, WM_HSCROLL, SB_PAGERIGHT},
      {VK_HOME, WM_HSCROLL, SB_PAGELEFT},    {VK_LEFT, WM_HSCROLL, SB_LINELEFT}, {VK_UP, WM_VSCROLL, SB_LINEUP},
      {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT},  {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
  };
  for (const auto& d : kDefilements) {
    if (d.vk != vk) continue;
    touche_deja_traitee = true;
    // Sent rather than posted, so the scrolling message is handled before the whole window is
    // invalidated.
    SendMessageA(ev.receiver, d.msg, d.code, 0);
    InvalidateRect(ev.receiver, nullptr, TRUE);
    move_null(ev.receiver);
    return false;
  }
  // Delete: the drawing window's delete command, whose stage handles it.
  if (vk == VK_DELETE) {
    // Delete is reached without having scrolled or moved anything, and the deletion waits for the
    // posted command.
    touche_deja_traitee = true;
    PostMessageA(ev.receiver, WM_COMMAND, kCmdSupprimer, 0);
  }
  return false;
}
