// The full-screen board (see plein_ecran.h).

#include "panels/plein_ecran.h"

#include <algorithm>  // min
#include <cmath>
#include <cstdlib>  // abs
#include <string>
#include <utility>

#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/pascal_math.h"    // rnd: the design's round, halves to even
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_des_couleur_window
#include "foundation/wutil_fonts.h"    // Get_MakeDefaultFont
#include "framework/curseur_d_attente.h"  // Curseur_d_attente
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre
#include "framework/wmain_services.h"  // MainWindow_calque_actif, MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"  // Annul_Action
#include "model/view_mapping.h"  // map_mode
#include "panels/panneaux_couleurs.h"  // Point_du_message, Touche_shift, Touche_ctrl, Ecrire
#include "panels/ruban_services.h"     // plein_ecran_de_l_inventeur
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/clipboard.h"
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"

// Runs a full-screen drawing mode made of five topmost popup windows: a board, a status strip, a
// tool column, a colour strip and a close button. The windows reach each other through these five
// globals, which their constructors set and their destructors clear, so the code tests them for
// null before use. The tool column holds the chosen tool and the colour strip the current colour;
// the board reads both on each mouse event. A shape takes two presses: the first sets the origin,
// moves draw an XOR band, and the second draws the shape and, polygon apart, adds it to the active
// layer with an undo step. Fills and clearing change only the pixels on the screen, not the
// document. Leaving hides the windows, and the next start reuses them.
TWindow_rozo* Window_rozo = nullptr;
TWindow_stat* Window_stat = nullptr;
TWindow_tool* Window_tool = nullptr;
TPalette_des_couleurs* Palette_des_couleurs = nullptr;
TWindow_close* Window_close = nullptr;

namespace {

constexpr DWORD kStyle = 0x80880000;  // WS_POPUP | WS_BORDER | WS_SYSMENU

// White stands in while no colour strip exists, so painting and drawing work whatever the order in
// which the windows are created.
COLORREF couleur_courante() { return Palette_des_couleurs != nullptr ? Palette_des_couleurs->une_couleur : RGB(255, 255, 255); }
// Flips the 24 colour bits and leaves the top byte alone: RGB(255, 0, 0) gives RGB(0, 255, 255).
// The result always differs from the input, which the Shift fill in Presser relies on.
COLORREF complement(COLORREF c) { return c ^ 0xFFFFFF; }
std::int32_t distance(TPoint a, TPoint b) {
  return rnd(std::hypot(double(b.x - a.x), double(b.y - a.y)));
}

// A client rectangle starts at (0, 0), so callers use right and bottom directly as width and
// height. The zero start value gives an empty rectangle if the call fails.
RECT client_de(HWND w) {
  RECT r{0, 0, 0, 0};
  GetClientRect(w, &r);
  return r;
}

void fond_noir(HDC dc, HWND w) {
  const RECT r = client_de(w);
  HBRUSH b = CreateSolidBrush(RGB(0, 0, 0));
  FillRect(dc, &r, b);
  DeleteObject(b);
}

// The band of a tool from O to E, drawn with the dc's pen and brush. The
// star's inner vertices at r / `creux` (1: a hexagon).
void figure(HDC dc, std::uint8_t outil, TPoint o, TPoint e, std::int32_t creux) {
  switch (outil) {
    case TCSD_line:
      MoveToEx(dc, o.x, o.y, nullptr);
      LineTo(dc, e.x, e.y);
      break;
    case TCSD_rectangle: Rectangle(dc, o.x, o.y, e.x, e.y); break;
    case TCSD_round: {
      // The corner size is a tenth of the diagonal: from (0, 0) to (300, 400) the distance is 500
      // and the corner 50. Ajouter_la_forme_au_calque computes the same value for the layer, so
      // change both together.
      const std::int32_t c = distance(o, e) / 10;
      RoundRect(dc, o.x, o.y, e.x, e.y, c, c);
      break;
    }
    case TCSD_circle: {
      const std::int32_t r = distance(o, e);
      Ellipse(dc, o.x - r, o.y - r, o.x + r, o.y + r);
      break;
    }
    case TCSD_ellipse: Ellipse(dc, o.x, o.y, e.x, e.y); break;
    case TCSD_polygon: {
      const std::int32_t r = distance(o, e);
      POINT p[6];
      for (int k = 0; k < 6; ++k) {
        const double t = k * 2 * M_PI / 6;
        // Even vertices lie on the full radius and odd ones at r / `creux`, in whole pixels: r =
        // 100 and `creux` = 2 alternate 100 and 50. `creux` is a divisor and must not be 0.
        const std::int32_t rk = k % 2 == 0 ? r : r / creux;
        p[k] = POINT{o.x + rnd(rk * std::cos(t)), o.y + rnd(rk * std::sin(t))};
      }
      Polygon(dc, p, 6);
      break;
    }
    default: break;
  }
}

// 255 means no tool, either because the column does not exist or because the last press fell
// outside its rows. It lies above TCSD_polygon, so the range tests in Deplacer and Presser reject
// it.
std::uint8_t outil_courant() { return Window_tool != nullptr ? Window_tool->case_de_dessin : 255; }

// The pixels of a dc's rectangle (0, 0, l, h) as COLORREFs, row-major.
std::vector<COLORREF> lire(HDC dc, HBITMAP b, std::int32_t l, std::int32_t h) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = l;
  // A negative height asks for rows from top to bottom, so pixel (x, y) is at index y * l + x, as
  // both flood fills expect. At 32 bits a pixel the rows have no padding.
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> bgra(std::size_t(l) * std::size_t(h));
  GetDIBits(dc, b, 0, UINT(h), bgra.data(), &bi, DIB_RGB_COLORS);
  std::vector<COLORREF> v(bgra.size());
  // The DIB keeps red in bits 16 to 23 and blue in the low byte, while a COLORREF has them the
  // other way round. 0x00FF8000 is read as RGB(255, 128, 0), which is 0x000080FF. Without the
  // swap, comparisons with GetPixel's colours would fail.
  for (std::size_t i = 0; i < v.size(); ++i)
    v[i] = RGB((bgra[i] >> 16) & 0xFF, (bgra[i] >> 8) & 0xFF, bgra[i] & 0xFF);
  return v;
}

// The reverse of lire, with the same top-down layout and the same red and blue swap. `v` must hold
// l * h pixels, because SetDIBits reads h whole rows from the buffer.
void ecrire(HDC dc, HBITMAP b, const std::vector<COLORREF>& v, std::int32_t l, std::int32_t h) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = l;
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> bgra(v.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    bgra[i] = (std::uint32_t(GetRValue(v[i])) << 16) | (std::uint32_t(GetGValue(v[i])) << 8) | GetBValue(v[i]);
  SetDIBits(dc, b, 0, UINT(h), bgra.data(), &bi, DIB_RGB_COLORS);
}

// The filled pixels back into the board's copy, the copy shown on the
// board, and the copy freed.
void montrer_et_liberer(HDC dc, HBITMAP bm, const std::vector<COLORREF>& v, const RECT& r) {
  ecrire(dc, bm, v, r.right, r.bottom);
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ a = SelectObject(m, bm);
  BitBlt(dc, 0, 0, r.right, r.bottom, m, 0, 0, SRCCOPY);
  SelectObject(m, a);
  DeleteDC(m);
  DeleteObject(bm);
}

// The font of "Copier" and "Effacer": height 32, smaller when the longer
// word would not fit the 80-pixel column (the caller deletes it).
HFONT Police_des_boutons(HDC dc) {
  for (std::int32_t h = 32;; h -= 2) {
    HFONT f = Get_MakeDefaultFont(h);
    // Height 12 is returned without being measured, which guarantees that the loop ends. The
    // heights tried are 32, 30, 28 and so on down to 12.
    if (h <= 12) return f;
    HGDIOBJ a = SelectObject(dc, f);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, "Effacer", 7, &s);
    // The font leaves the dc before it is either returned or deleted, so the caller receives one
    // that is not selected anywhere.
    SelectObject(dc, a);
    if (s.cx <= 76) return f;
    DeleteObject(f);
  }
}

}  // namespace

// ---- pure rules ----------------------------------------------------------------------------

void Places_du_plein_ecran(std::int32_t w, std::int32_t h, TPlace places[5]) {
  places[0] = {80, 0, w - 80, h - 40};
  places[1] = {0, h - 40, 500, 40};
  places[2] = {0, 0, 80, h - 40};
  places[3] = {500, h - 40, w - 540, 40};
  places[4] = {w - 40, h - 40, 40, 40};
}

std::uint8_t Outil_de_la_colonne(std::int32_t y) {
  // Needed because integer division truncates towards zero: y = -5 would give row 0 and choose the
  // first tool.
  if (y < 0) return 255;
  // Rows are 70 pixels high, as TWindow_tool::Paint draws them, and the row number is the tool's
  // TCSD value: y = 150 gives 2.
  const std::int32_t k = y / 70;
  return k <= TCSD_polygon ? std::uint8_t(k) : 255;
}

// Turns the segment about O to the nearest multiple of 5 degrees and keeps its length. From (0, 0)
// to (100, -10) the angle is 5.7 degrees, which rounds to 5, and the result is (100, -9). When
// both points coincide the length is 0 and O comes back.
TPoint Point_a_5_degres(TPoint o, TPoint p) {
  const double d = std::hypot(double(p.x - o.x), double(p.y - o.y));
  // Screen y grows downwards, so it is negated here to measure the usual counter-clockwise angle,
  // and again when the point is rebuilt.
  const double a = std::atan2(double(o.y - p.y), double(p.x - o.x)) * 180 / M_PI;
  const double r = rnd(a / 5) * 5 * M_PI / 180;
  return TPoint{rnd(o.x + d * std::cos(r)), rnd(o.y - d * std::sin(r))};
}

// Hue runs from 0 to 360 across the width and lightness from 0 to 1 down the height; pastel halves
// the saturation. At a quarter of the width the hue is 90. Painting and picking share this
// function, so a press yields the colour shown there. An empty strip answers black rather than
// dividing by zero.
COLORREF Couleur_de_la_bande(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h, bool pastel) {
  if (l <= 0 || h <= 0) return RGB(0, 0, 0);
  return Get_HLS_RGB(double(x) * 360.0 / l, double(y) / h, pastel ? 0.5 : 1.0);
}

void Dbs_FloodFill(std::vector<COLORREF>& pixels, std::int32_t l, std::int32_t h, std::int32_t x,
                           std::int32_t y, COLORREF f) {
  if (x < 0 || y < 0 || x >= l || y >= h || pixels.size() < std::size_t(l) * std::size_t(h)) return;
  const COLORREF t = pixels[std::size_t(y) * l + x];
  // Without this exit a filled pixel would still equal the target, and neighbours would push each
  // other on the stack for ever.
  if (t == f) return;
  // An explicit stack replaces recursion, whose depth on a whole screen could exhaust the call
  // stack.
  std::vector<std::pair<std::int32_t, std::int32_t>> pile{{x, y}};
  while (!pile.empty()) {
    const auto [px, py] = pile.back();
    pile.pop_back();
    COLORREF& c = pixels[std::size_t(py) * l + px];
    // The same pixel may be pushed by several neighbours. The first visit recolours it, so later
    // ones stop here.
    if (c != t) continue;
    c = f;
    if (px - 1 > 0) pile.emplace_back(px - 1, py);
    if (px + 1 < l) pile.emplace_back(px + 1, py);
    if (py - 1 > 0) pile.emplace_back(px, py - 1);
    if (py + 1 < h) pile.emplace_back(px, py + 1);
  }
}

// Unlike Dbs_FloodFill, this one gets the target colour `t` from the caller and works straight on
// a dc. If the start pixel does not have colour `t`, nothing is recoloured.
void Db_FloodFill(HDC dc, std::int32_t x, std::int32_t y, COLORREF f, COLORREF t) {
  // A target that already has the fill colour has nothing to change.
  if (f == t) return;
  RECT r{0, 0, 0, 0};
  HWND w = WindowFromDC(dc);
  if (w != nullptr) r = client_de(w);
  else GetClipBox(dc, &r);
  if (r.right <= 0 || r.bottom <= 0) return;
  HBITMAP bm = TWindow_tool::Get_handle_of_bitmap_screen(dc, r);
  std::vector<COLORREF> v = lire(dc, bm, r.right, r.bottom);
  // Unbounded on the board: every neighbour, row and column 0 too; a pixel
  // outside the visible board is never the target.
  std::vector<std::pair<std::int32_t, std::int32_t>> pile{{x, y}};
  while (!pile.empty()) {
    const auto [px, py] = pile.back();
    pile.pop_back();
    // Neighbours are pushed unchecked and this test drops those outside. It must come before the
    // index into `v` is computed.
    if (px < 0 || py < 0 || px >= r.right || py >= r.bottom) continue;
    COLORREF& c = v[std::size_t(py) * r.right + px];
    if (c != t) continue;
    c = f;
    pile.emplace_back(px - 1, py);
    pile.emplace_back(px + 1, py);
    pile.emplace_back(px, py - 1);
    pile.emplace_back(px, py + 1);
  }
  montrer_et_liberer(dc, bm, v, r);
}

// Answers false when nothing was added: no layer, or a tool other than line to ellipse. Presser
// creates an undo step only on true. The range test relies on the TCSD order, with the arrow below
// the line and the polygon above the ellipse.
bool Ajouter_la_forme_au_calque(TCalque* c, std::uint8_t outil, TPoint o, TPoint q, COLORREF couleur) {
  if (c == nullptr || outil < TCSD_line || outil > TCSD_ellipse) return false;
  const std::int32_t dx = q.x - o.x, dy = q.y - o.y;
  if (outil == TCSD_ellipse) {
    // The board shows the ellipse inscribed in (O, Q): the layer gets that
    // one, four quarter arcs round the rectangle of the two points from its
    // right end, whichever way they were drawn.
    const std::int32_t rx = std::abs(dx) / 2, ry = std::abs(dy) / 2;
    // From (100, 50) to (0, 0), rx is 50 and ry is 25. The path starts at (100, 25), and the
    // offsets, counted from that start, lead through (50, 50), (0, 25) and (50, 0) back to it.
    c->Ds_Start_path(std::min(o.x, q.x) + 2 * rx, std::min(o.y, q.y) + ry);
    c->Ds_Add_Quart(-rx, ry);
    c->Ds_Add_Quart(-2 * rx, 0);
    c->Ds_Add_Quart(-rx, -ry);
    c->Ds_Add_Quart(0, 0);
  } else {
    c->Ds_Start_path(o.x, o.y);
    switch (outil) {
      case TCSD_line: c->Ds_Add_ligne(dx, dy); break;
      case TCSD_rectangle: c->Ds_Add_rectangle(dx, dy, false); break;
      case TCSD_round: c->Ds_add_rectangle_arrondis(dx, dy, distance(o, q) / 10, false); break;
      case TCSD_circle: c->Ds_Add_cercle_elem(distance(o, q)); break;
      default: break;
    }
  }
  // The layer gets the complement of the board's colour: a white line on the black board becomes a
  // black one in the drawing.
  c->Ds_Set_stroke_color(complement(couleur));
  c->Ds_Add_ce_chemin();
  return true;
}

// ---- the board ------------------------------------------------------------------------------

TWindow_rozo::TWindow_rozo(TWinbase* owner) : Twindow(owner) {
  Window_rozo = this;
  create("Window_Cad", 0, 0, 0, 0, false, false, nullptr, -1);
}
TWindow_rozo::~TWindow_rozo() {
  // Clears the global only if it still points to this object, so destroying an older board cannot
  // drop a newer one. The other four windows do the same.
  if (Window_rozo == this) Window_rozo = nullptr;
}
std::string TWindow_rozo::GetClassName() { return "Window_Cad"; }
DWORD TWindow_rozo::Getstyle() { return kStyle; }

// Sets the document's origin at scale 1. Converting mouse points and drawing shapes both go
// through this mapping, so a shape lands under the pointer. The fills skip it and work in raw
// pixels.
void TWindow_rozo::preparer(HDC dc) {
  const TPoint origine = Disque_window_services() != nullptr ? Disque_window_services()->wmsg.origine : TPoint{0, 0};
  map_mode(dc, type_mode::client, origine, 1.0);
}

TPoint TWindow_rozo::en_unites(POINT p) {
  HDC dc = GetDC(hwindow);
  preparer(dc);
  DPtoLP(dc, &p, 1);
  ReleaseDC(hwindow, dc);
  return TPoint{p.x, p.y};
}

void TWindow_rozo::Paint(HDC dc, PAINTSTRUCT&) { fond_noir(dc, hwindow); }

void TWindow_rozo::WMMousemove(TMessage& msg) { Deplacer(Point_du_message(msg), Touche_shift(), Touche_ctrl()); }
void TWindow_rozo::WMLBUTTONDOWN(TMessage& msg) { Presser(Point_du_message(msg), Touche_shift(), Touche_ctrl()); }

void TWindow_rozo::Deplacer(POINT pixel, bool shift, bool ctrl) {
  TPoint p = en_unites(pixel);
  // The status strip gets the point in logical units, before any snapping to 5 degrees.
  if (Window_stat != nullptr) PostMessageA(Window_stat->hwindow, WMP_STATUS_POINT, WPARAM(p.x), LPARAM(p.y));
  const std::uint8_t outil = outil_courant();
  // The position is reported even with no shape under way; the band needs a first press and a
  // shape tool.
  if (!deja || outil < TCSD_line || outil > TCSD_polygon) return;
  HDC dc = GetDC(hwindow);
  preparer(dc);
  // Under XOR, drawing the same figure a second time restores the pixels beneath, so the band
  // moves without repainting the board.
  SetROP2(dc, R2_XORPEN);
  HPEN stylo = CreatePen(PS_SOLID, 1, couleur_courante());
  HGDIOBJ a = SelectObject(dc, stylo);
  HGDIOBJ b = SelectObject(dc, GetStockObject(NULL_BRUSH));
  const TPoint o = point_origine;
  if (outil == TCSD_polygon) {
    if (encore)
      figure(dc, outil, o, point_precedant,
             shift && before_is_shift_key ? 4 : ctrl && before_is_controle_key ? 2 : 1);
    before_is_shift_key = shift;
    before_is_controle_key = !shift && ctrl;
    // Shift takes precedence over Ctrl. With a radius of 100 the odd vertices lie at 25 with
    // Shift, at 50 with Ctrl, and at 100 otherwise.
    figure(dc, outil, o, p, shift ? 4 : ctrl ? 2 : 1);
  } else {
    if (encore) figure(dc, outil, o, point_precedant, 1);
    // Snapping follows the erase, which needs the old end, and precedes the drawing. The snapped
    // point is stored in `point_precedant`, so the next erase and the final press use exactly what
    // was shown.
    if (outil == TCSD_line && ctrl && !shift) p = Point_a_5_degres(o, p);
    // Shift on a line draws no band and marks none: the next erase must
    // not draw a line that is not there.
    if (outil == TCSD_line && shift) {
      encore = false;
      SelectObject(dc, b);
      SelectObject(dc, a);
      DeleteObject(stylo);
      ReleaseDC(hwindow, dc);
      return;
    }
    figure(dc, outil, o, p, 1);
  }
  point_precedant = p;
  encore = true;
  SelectObject(dc, b);
  SelectObject(dc, a);
  DeleteObject(stylo);
  ReleaseDC(hwindow, dc);
}

void TWindow_rozo::Presser(POINT pixel, bool shift, bool ctrl) {
  const std::uint8_t outil = outil_courant();
  if (outil >= TCSD_line && outil <= TCSD_polygon) {
    // The first press only records the origin. `encore` is reset because no band has been drawn
    // from this origin yet, and the first move must not erase one.
    if (!deja) {
      point_origine = en_unites(pixel);
      deja = true;
      encore = false;
      return;
    }
    deja = false;
    // A polygon ends here: its last band stays on the board as the picture, and nothing goes to
    // the layer.
    if (outil == TCSD_polygon) return;
    TCalque* c = MainWindow_calque_actif();
    if (c == nullptr) return;
    const TPoint o = point_origine;
    // The last band's end is preferred to the press position, so a line snapped to 5 degrees stays
    // snapped. Without a band, for example when the mouse did not move, the pressed point is used.
    const TPoint q = encore ? point_precedant : en_unites(pixel);
    HDC dc = GetDC(hwindow);
    preparer(dc);
    HPEN stylo = CreatePen(PS_SOLID, 1, couleur_courante());
    HGDIOBJ a = SelectObject(dc, stylo);
    HGDIOBJ b = SelectObject(dc, GetStockObject(NULL_BRUSH));
    if (encore) {  // the band goes, the shape stays
      SetROP2(dc, R2_XORPEN);
      figure(dc, outil, o, point_precedant, 1);
      SetROP2(dc, R2_COPYPEN);
    }
    figure(dc, outil, o, q, 1);
    SelectObject(dc, b);
    SelectObject(dc, a);
    DeleteObject(stylo);
    ReleaseDC(hwindow, dc);
    encore = false;
    // An undo step is recorded only if a shape was really added, and a drawing exists to hold it.
    if (Ajouter_la_forme_au_calque(c, outil, o, q, couleur_courante()) && Disque_window_services() != nullptr &&
        Disque_window_services()->wmsg.col_dessin != nullptr) {
      // The shape joined the document: one undo step takes it out again.
      constexpr std::int32_t kLaLigne = 1281, kLeRectangle = 1284, kLEllipse = 1285, kLeRectangleArrondi = 1286;
      // The circle has no label of its own and falls through to the ellipse's.
      const std::int32_t libelle = outil == TCSD_line        ? kLaLigne
                                   : outil == TCSD_rectangle ? kLeRectangle
                                   : outil == TCSD_round     ? kLeRectangleArrondi
                                                             : kLEllipse;
      Disque_window_services()->wmsg.col_dessin->Annul_Action(libelle, TK_Afficher_le_temps);
      Disque_window_services()->Set_dirty();
    }
    return;
  }
  if (outil != TCSD_Arrow) return;
  HDC dc = GetDC(hwindow);
  // This dc has not been through preparer, so it takes client pixels, the same units as the copy
  // that the fills work on.
  const COLORREF t = GetPixel(dc, pixel.x, pixel.y);
  const COLORREF courante = couleur_courante();
  if (shift) {
    // Filling the whole board takes a while: the wait cursor meanwhile.
    Curseur_d_attente attente;
    // Filling an area with its own colour would change nothing, so Shift switches to the
    // complement: on white with white chosen, the area turns black.
    const COLORREF f = courante == t ? complement(courante) : courante;
    const RECT r = client_de(hwindow);
    HBITMAP bm = TWindow_tool::Get_handle_of_bitmap_screen(dc, r);
    std::vector<COLORREF> v = lire(dc, bm, r.right, r.bottom);
    Dbs_FloodFill(v, r.right, r.bottom, pixel.x, pixel.y, f);
    montrer_et_liberer(dc, bm, v, r);
  } else if (ctrl) {
    Curseur_d_attente attente;
    Db_FloodFill(dc, pixel.x, pixel.y, courante, t);
  } else {
    HBRUSH br = CreateSolidBrush(courante);
    HGDIOBJ a = SelectObject(dc, br);
    // FLOODFILLSURFACE spreads over the connected pixels of colour `t`, the colour under the
    // pointer, and GDI paints them directly without a copy of the board.
    ExtFloodFill(dc, pixel.x, pixel.y, t, FLOODFILLSURFACE);
    SelectObject(dc, a);
    DeleteObject(br);
  }
  ReleaseDC(hwindow, dc);
}

// ---- the status strip ---------------------------------------------------------------------

TWindow_stat::TWindow_stat(TWinbase* owner) : Twindow(owner) {
  Window_stat = this;
  create("Window_Stat", 0, 0, 0, 0, false, false, nullptr, -1);
}
TWindow_stat::~TWindow_stat() {
  if (Window_stat == this) Window_stat = nullptr;
}
std::string TWindow_stat::GetClassName() { return "Window_Stat"; }
DWORD TWindow_stat::Getstyle() { return kStyle; }

void TWindow_stat::Paint(HDC dc, PAINTSTRUCT&) {
  fond_noir(dc, hwindow);
  HFONT f = Get_MakeDefaultFont(40);
  HGDIOBJ af = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  Ecrire(dc, 10, 2, "X=" + std::to_string(sa_position.x));
  Ecrire(dc, 180, 2, "Y=" + std::to_string(sa_position.y));
  SelectObject(dc, af);
  DeleteObject(f);
  const COLORREF c = couleur_courante();
  HPEN p = CreatePen(PS_SOLID, 1, complement(c));
  HBRUSH b = CreateSolidBrush(c);
  HGDIOBJ ap = SelectObject(dc, p);
  HGDIOBJ ab = SelectObject(dc, b);
  const RECT& r = le_rectangle_de_sa_couleur;
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(b);
  DeleteObject(p);
}

// The coordinates travel as message parameters; the casts back to 32 bits restore negative values.
void TWindow_stat::WMStatus_point(TMessage& msg) {
  sa_position = TPoint{std::int32_t(msg.WParam), std::int32_t(msg.LParam)};
  RECT r = client_de(hwindow);
  // Limits the repaint to the left 440 pixels, where the X and Y texts are written, on each mouse
  // move.
  r.right = 440;
  InvalidateRect(hwindow, &r, TRUE);
}

// The current colour lives in the colour strip, not here, so the message updates it there and then
// refreshes the sample.
void TWindow_stat::WMSet_couleur(TMessage& msg) {
  if (Palette_des_couleurs != nullptr) Palette_des_couleurs->une_couleur = COLORREF(msg.LParam);
  InvalidateRect(hwindow, &le_rectangle_de_sa_couleur, FALSE);
}

void TWindow_stat::WMLBUTTONDOWN(TMessage& msg) {
  if (!Point_dans(le_rectangle_de_sa_couleur, Point_du_message(msg))) return;
  COLORREF c = couleur_courante();
  // The dialogue starts from the current colour, which is replaced only when the dialogue answers
  // true.
  if (Affiche_le_dialogue_des_couleur_window(hwindow, c) && Palette_des_couleurs != nullptr) {
    Palette_des_couleurs->une_couleur = c;
    InvalidateRect(hwindow, &le_rectangle_de_sa_couleur, FALSE);
  }
}

// The right button toggles the list: it closes one that is open, otherwise it opens one through
// the installed hook. With no hook the handle stays null, and the next press tries again.
void TWindow_stat::WMRButtonDown(TMessage& msg) {
  if (!Point_dans(le_rectangle_de_sa_couleur, Point_du_message(msg))) return;
  // A list closed from its own menu is gone: the press opens a new one.
  if (palette_original != nullptr && IsWindow(palette_original)) {
    SendMessageA(palette_original, WM_CLOSE, 0, 0);
    palette_original = nullptr;
  } else {
    palette_original = ouvrir_la_palette_dxf ? ouvrir_la_palette_dxf(this) : nullptr;
  }
}

// ---- the tool column ------------------------------------------------------------------------

TWindow_tool::TWindow_tool(TWinbase* owner) : Twindow(owner) {
  Window_tool = this;
  create("Window_Tool", 0, 0, 0, 0, false, false, nullptr, -1);
}
TWindow_tool::~TWindow_tool() {
  if (Window_tool == this) Window_tool = nullptr;
}
std::string TWindow_tool::GetClassName() { return "Window_Tool"; }
DWORD TWindow_tool::Getstyle() { return kStyle; }

// Copies the area from (0, 0) to (right, bottom), and the caller owns the bitmap. It is made
// compatible with `dc`, not with the new memory dc, whose initial bitmap is monochrome.
HBITMAP TWindow_tool::Get_handle_of_bitmap_screen(HDC dc, const RECT& r) {
  HBITMAP b = CreateCompatibleBitmap(dc, r.right, r.bottom);
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ a = SelectObject(m, b);
  BitBlt(m, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
  // The bitmap must be deselected before it is returned: lire, SelectObject on another dc and the
  // clipboard all need it free.
  SelectObject(m, a);
  DeleteDC(m);
  return b;
}

void TWindow_tool::Paint(HDC dc, PAINTSTRUCT&) {
  fond_noir(dc, hwindow);
  // The tool pictures, drawn here: each row a white outline of its shape,
  // the chosen one on a grey cell.
  HPEN blanc = CreatePen(PS_SOLID, 2, RGB(255, 255, 255));
  HGDIOBJ ap = SelectObject(dc, blanc);
  HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
  // The row number is the TCSD value and the step is 70 pixels, the inverse of
  // Outil_de_la_colonne. Row 2 covers y = 140 to 209.
  for (std::int32_t k = 0; k <= TCSD_polygon; ++k) {
    const std::int32_t y = 70 * k;
    if (k == case_de_dessin) {
      HBRUSH g = CreateSolidBrush(RGB(90, 90, 90));
      const RECT c{0, y, 80, y + 70};
      FillRect(dc, &c, g);
      DeleteObject(g);
    }
    const TPoint o{20, y + 15}, e{60, y + 55};
    if (k == TCSD_Arrow) {
      POINT seau[4] = {{25, y + 25}, {50, y + 15}, {60, y + 45}, {35, y + 55}};
      Polygon(dc, seau, 4);
    } else if (k == TCSD_circle) {
      // The circle and the polygon are drawn from their centre, here (40, y + 35), with a radius
      // of 20, so they fill the same 40-pixel square as the other shapes.
      figure(dc, std::uint8_t(k), TPoint{40, y + 35}, TPoint{60, y + 35}, 1);
    } else if (k == TCSD_polygon) {
      figure(dc, std::uint8_t(k), TPoint{40, y + 35}, TPoint{60, y + 35}, 2);
    } else {
      figure(dc, std::uint8_t(k), o, e, 1);
    }
  }
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(blanc);
  HFONT f = Police_des_boutons(dc);
  HGDIOBJ af = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  Ecrire(dc, 0, 580, "Copier");
  Ecrire(dc, 0, 620, "Effacer");
  SelectObject(dc, af);
  DeleteObject(f);
  // WMLBUTTONDOWN tests these two boxes, so they must follow the places where the words are
  // written above.
  bouton_copier = RECT{0, 580, 80, 612};
  bouton_clear = RECT{0, 620, 80, 652};
}

bool TWindow_tool::Copier() {
  if (Window_rozo == nullptr) return false;
  HDC dc = GetDC(Window_rozo->hwindow);
  HBITMAP b = Get_handle_of_bitmap_screen(dc, client_de(Window_rozo->hwindow));
  ReleaseDC(Window_rozo->hwindow, dc);
  if (!OpenClipboard(hwindow)) {
    DeleteObject(b);
    return false;
  }
  EmptyClipboard();
  const bool ok = SetClipboardData(CF_BITMAP, b) != nullptr;
  CloseClipboard();
  // Once SetClipboardData succeeds the system owns the bitmap and it must not be deleted; only
  // after a failure is it still ours to free.
  if (!ok) DeleteObject(b);
  return ok;
}

void TWindow_tool::WMLBUTTONDOWN(TMessage& msg) {
  const POINT p = Point_du_message(msg);
  if (Point_dans(bouton_clear, p)) {
    if (Window_rozo == nullptr) return;
    const RECT r = client_de(Window_rozo->hwindow);
    HDC dc = GetDC(Window_rozo->hwindow);
    HBRUSH b = CreateSolidBrush(couleur_courante());
    HGDIOBJ a = SelectObject(dc, b);
    HGDIOBJ s = SelectObject(dc, GetStockObject(NULL_PEN));
    // With no pen, the rectangle reaches one pixel past each side so that the fill covers the
    // border pixels too. The board takes the current colour; the layer is untouched.
    Rectangle(dc, -1, -1, r.right + 1, r.bottom + 1);
    SelectObject(dc, s);
    SelectObject(dc, a);
    DeleteObject(b);
    ReleaseDC(Window_rozo->hwindow, dc);
  } else if (Point_dans(bouton_copier, p)) {
    HDC dc = GetDC(hwindow);
    HFONT f = Police_des_boutons(dc);
    HGDIOBJ af = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    // The word turns cyan while the copy is made, and the Invalidate that follows Copier brings
    // the white back.
    SetTextColor(dc, RGB(0, 255, 255));
    Ecrire(dc, 0, 580, "Copier");
    SelectObject(dc, af);
    DeleteObject(f);
    ReleaseDC(hwindow, dc);
    Copier();
    Invalidate();
  } else {
    // A press below the last row gives 255, so no tool is chosen and the board then ignores
    // presses.
    case_de_dessin = Outil_de_la_colonne(p.y);
    // Changing tool drops a pending origin, so the next press on the board starts a new shape
    // instead of finishing one with another tool.
    if (Window_rozo != nullptr) Window_rozo->deja = Window_rozo->encore = false;
    Invalidate();
  }
}

// ---- the colour strip -----------------------------------------------------------------------

TPalette_des_couleurs::TPalette_des_couleurs(TWinbase* owner) : Twindow(owner) {
  Palette_des_couleurs = this;
  create("Window_color", 0, 0, 0, 0, false, false, nullptr, -1);
}
TPalette_des_couleurs::~TPalette_des_couleurs() {
  if (Palette_des_couleurs == this) Palette_des_couleurs = nullptr;
}
std::string TPalette_des_couleurs::GetClassName() { return "Window_color"; }
DWORD TPalette_des_couleurs::Getstyle() { return kStyle; }

void TPalette_des_couleurs::Paint(HDC dc, PAINTSTRUCT&) {
  const RECT r = client_de(hwindow);
  for (std::int32_t x = 0; x <= r.right; ++x)
    for (std::int32_t y = 0; y <= r.bottom; ++y)
      SetPixelV(dc, x, y, Couleur_de_la_bande(x, y, r.right, r.bottom, le_cas_pastelle));
}

void TPalette_des_couleurs::WMLBUTTONDOWN(TMessage& msg) {
  const POINT p = Point_du_message(msg);
  const RECT r = client_de(hwindow);
  une_couleur = Couleur_de_la_bande(p.x, p.y, r.right, r.bottom, le_cas_pastelle);
  // The status strip shows the current colour in its sample and must be repainted after a pick.
  if (Window_stat != nullptr) Window_stat->Invalidate();
}

void TPalette_des_couleurs::WMRButtonDown(TMessage&) {
  le_cas_pastelle = !le_cas_pastelle;
  Invalidate();
}

// ---- the close button -----------------------------------------------------------------------

TWindow_close::TWindow_close(TWinbase* owner) : Twindow(owner) {
  Window_close = this;
  create("Window_close", 0, 0, 0, 0, false, false, nullptr, -1);
}
TWindow_close::~TWindow_close() {
  if (Window_close == this) Window_close = nullptr;
}
std::string TWindow_close::GetClassName() { return "Window_close"; }
DWORD TWindow_close::Getstyle() { return kStyle; }

// Also sets the hover zone `arect_close`, which WMMousemove tests.
void TWindow_close::Paint(HDC dc, PAINTSTRUCT&) {
  fond_noir(dc, hwindow);
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  if (bool_sur_close) {
    Gdiplus::SolidBrush rouge(Gdiplus::Color(160, 255, 0, 0));
    g.FillEllipse(&rouge, 8, 8, 24, 24);
  }
  Gdiplus::Pen cercle(Gdiplus::Color(160, 128, 128, 128), 6);
  g.DrawEllipse(&cercle, 8, 8, 24, 24);
  Gdiplus::Pen croix(bool_sur_close ? Gdiplus::Color(160, 255, 0, 255) : Gdiplus::Color(160, 128, 128, 128), 4);
  g.DrawLine(&croix, 12, 12, 28, 28);
  g.DrawLine(&croix, 28, 12, 12, 28);
  arect_close = RECT{0, 0, 30, 30};
}

void TWindow_close::WMMousemove(TMessage& msg) {
  const bool dedans = Point_dans(arect_close, Point_du_message(msg));
  // Only entering or leaving the zone goes further, so steady movement neither flickers nor
  // captures the mouse again.
  if (dedans == bool_sur_close) return;
  bool_sur_close = dedans;
  if (dedans)
    SetCapture(hwindow);
  else
    ReleaseCapture();
  InvalidateRect(hwindow, &arect_close, TRUE);
  UpdateWindow(hwindow);
}

// A press anywhere in this window leaves the full screen; the hover zone only affects the drawing.
void TWindow_close::WMLBUTTONDOWN(TMessage&) { Quitter_le_plein_ecran(); }

// ---- start and end --------------------------------------------------------------------------

std::function<HWND(TWinbase*)> ouvrir_la_palette_dxf;

// May be called again: each window is created only if its global is null, so hidden ones come back
// with their tool and colour. The results of `new` are not kept here, because each constructor
// stores itself in its global.
void Full_Screen_Initialisation(TWinbase* owner) {
  if (Disque_window_services() != nullptr) Disque_window_services()->wmsg.zoom_coef = 1.0;
  if (Window_rozo == nullptr) new TWindow_rozo(owner);
  if (Window_stat == nullptr) new TWindow_stat(owner);
  if (Window_tool == nullptr) new TWindow_tool(owner);
  if (Palette_des_couleurs == nullptr) new TPalette_des_couleurs(owner);
  if (Window_close == nullptr) new TWindow_close(owner);
  TPlace places[5];
  Places_du_plein_ecran(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), places);
  // The order must match the one in Places_du_plein_ecran, since the loop pairs both arrays by
  // index.
  TWinbase* fenetres[5] = {Window_rozo, Window_stat, Window_tool, Palette_des_couleurs, Window_close};
  for (int i = 0; i < 5; ++i) {
    HWND h = fenetres[i]->hwindow;
    MoveWindow(h, places[i].x, places[i].y, places[i].l, places[i].h, TRUE);
    ShowWindow(h, SW_SHOW);
    // Raises the window above the ordinary ones; the flags keep the place and size just set and do
    // not activate it.
    SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE);
  }
}

// Hides the windows without destroying them, then calls MainWindow_selection_changer. Windows not
// yet created are skipped.
void Quitter_le_plein_ecran() {
  for (TWinbase* w : {static_cast<TWinbase*>(Window_stat), static_cast<TWinbase*>(Window_tool),
                      static_cast<TWinbase*>(Palette_des_couleurs), static_cast<TWinbase*>(Window_close),
                      static_cast<TWinbase*>(Window_rozo)})
    if (w != nullptr && w->hwindow != nullptr) ShowWindow(w->hwindow, SW_HIDE);
  MainWindow_selection_changer();
}

void Installer_le_plein_ecran() {
  plein_ecran_de_l_inventeur = [] { Full_Screen_Initialisation(Fenetre_cadre()); };
  static bool installee = false;
  // The flag keeps a second call from adding the command to the list twice; the hook above is
  // simply assigned again.
  if (installee) return;
  installee = true;
  Commandes_installees().push_back(
      {9367, 9367, [](TDisque_window&, std::int32_t) { Full_Screen_Initialisation(Fenetre_cadre()); }});
}
