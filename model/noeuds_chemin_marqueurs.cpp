// How a path node shows itself: control-point markers in GDI, GDI+ and the
// own renderer, node numbers, crosses and direction arrows.
//
// P = (ox + x, oy + y) is the node's position for a shape of origin
// (ox, oy). GDI sizes are in the units of the device context (the drawing
// window sets demi_taille_point_controle and demi_taille_marqueur for its
// zoom); GDI+ coordinates are divided by the zoom; the own renderer's are
// divided by the zoom and moved by its view origin.

#include <cmath>    // cos, sin
#include <memory>   // unique_ptr
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"          // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/marqueurs.h"        // demi_taille_point_controle, demi_taille_marqueur, marqueurs_ronds
#include "foundation/pascal_math.h"      // pas_round, pas_div
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/uregedit.h"         // RegGetPrivateProfileInt
#include "foundation/wutil_draw.h"       // Cercleto, text_center_in_rect
#include "model/font_ob2.h"              // elementlist
#include "model/noeuds_chemin.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"             // GetCursorPos, ScreenToClient, GetDC, InvalidateRect
#include "model/disque_window_base_globals.h"  // fenetre_dessin_courante, origine_zorid
#include "model/outil_fleche_peinture.h"   // small_alias_en_mode_alias
#include "foundation/trec_pref.h"              // trec_pref: marker colours, node numbers, marker size
#include "foundation/wmain_state.h"            // interface_sombre

namespace {


constexpr COLORREF kSansContour = 0x099CFB;  // rozo's "no outline" colour

Gdiplus::Color opaque(COLORREF c) { return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)); }

// The mouse lies in the square P +- S of the device context's logical units.
bool souris_sur(HDC dc, std::int32_t px, std::int32_t py) {
  // With no device context or no drawing window the mouse counts as elsewhere, so markers keep
  // their normal colours.
  if (!dc || !fenetre_dessin_courante) return false;
  POINT m{};
  if (!GetCursorPos(&m) || !ScreenToClient(fenetre_dessin_courante, &m)) return false;
  // ScreenToClient yields window pixels while px, py and S are logical units. Without this
  // conversion the test would fail whenever the mapping mode is not one unit per pixel.
  DPtoLP(dc, &m, 1);
  const std::int32_t S = demi_taille_point_controle;
  // The bounds are inclusive: with S = 50 and px = 1000, m.x may run from 950 to 1050.
  return m.x >= px - S && m.x <= px + S && m.y >= py - S && m.y <= py + S;
}

// The colour of crosses: the kind colour, or yellow on the dark interface
// and red otherwise when markers are not coloured.
COLORREF couleur_croix(COLORREF kind) {
  if (trec_pref.Pt_Ctrl_couleur) return kind;
  return interface_sombre ? RGB(255, 255, 0) : RGB(255, 0, 0);
}

// The GDI+ pen of the crosses, from the "Attributs" settings.
std::unique_ptr<Gdiplus::Pen> stylo_croix(COLORREF c) {
  // The width is looked up again for each pen and is not divided by the zoom, so crosses keep the
  // same line thickness at any zoom.
  const std::int32_t w = RegGetPrivateProfileInt("Attributs", "Epaisseur Croix Brodelin des fer \u00e0 repasser", 1);
  auto pen = std::make_unique<Gdiplus::Pen>(opaque(c), float(w));
  if (croix_aux_bouts_ronds) {
    pen->SetStartCap(Gdiplus::LineCapRound);
    pen->SetEndCap(Gdiplus::LineCapRound);
    pen->SetLineJoin(Gdiplus::LineJoinRound);
  }
  return pen;
}

// A solid pen selected for the object's life; the previous one comes back.
class Stylo {
 public:
  // The device context is borrowed and must outlive the object; the pen is owned.
  Stylo(HDC dc, int width, COLORREF c) : dc_(dc), pen_(CreatePen(PS_SOLID, width, c)) { old_ = SelectObject(dc, pen_); }
  ~Stylo() {
    // The old pen goes back first, because GDI does not properly delete a pen that is still
    // selected in a device context.
    SelectObject(dc_, old_);
    DeleteObject(pen_);
  }
  // A copy would restore the old pen and delete the same pen a second time.
  Stylo(const Stylo&) = delete;
  Stylo& operator=(const Stylo&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ old_;
};

}  // namespace

// ---- markers -------------------------------------------------------------------------------------

void TestNode::paint(HDC dc, std::int32_t ox, std::int32_t oy, std::int32_t mode) {
  if (!dc) return;
  const std::int32_t px = ox + x, py = oy + y, S = demi_taille_point_controle, T = demi_taille_marqueur;
  if (!trec_pref.Pt_Ctrl_couleur) {
    // PATINVERT combines the brush already selected in dc with the pixels by XOR, so a second
    // identical call erases the marker. Neither mode nor the mouse position plays a part here.
    PatBlt(dc, px - S, py - S, 2 * S, 2 * S, PATINVERT);
    return;
  }
  // The mouse test comes first and overrides mode. Modes -1 and -2 ask for the node's own colour;
  // another value is itself taken as the fill colour.
  COLORREF fill;
  // XOR with 0xFFFFFF inverts the three channels: red RGB(255, 0, 0) becomes cyan RGB(0, 255,
  // 255).
  if (souris_sur(dc, px, py)) fill = get_color() ^ 0xFFFFFF;
  else if (mode == -1 || mode == -2) fill = get_color();
  else fill = COLORREF(mode);
  HBRUSH brush = CreateSolidBrush(fill);
  HGDIOBJ old = SelectObject(dc, brush);
  // Only the brush is replaced, so Rectangle draws its border with the pen the caller left
  // selected. Coloured markers use T as half size, the inverted ones above use S.
  if (marqueurs_ronds) Cercleto(dc, px, py, T);
  else Rectangle(dc, px - T, py - T, px + T, py + T);
  SelectObject(dc, old);
  DeleteObject(brush);
}

void TestNode::unpaint(HWND window, HDC dc, std::int32_t ox, std::int32_t oy) {
  if (!window || !dc) return;
  // The margin goes half a marker and one unit beyond S to take in the border: S = 50 gives m =
  // 76.
  const std::int32_t S = demi_taille_point_controle, m = S + S / 2 + 1;
  POINT p[2] = {{ox + x - m, oy + y - m}, {ox + x + m, oy + y + m}};
  LPtoDP(dc, p, 2);
  // Where the logical y axis points up, LPtoDP swaps top and bottom. The corners are put back in
  // order, since a RECT with top below bottom counts as empty.
  const RECT r{std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x),
               std::max(p[0].y, p[1].y)};
  // Nothing is drawn here: the area is repainted with the window's next paint message, and FALSE
  // leaves the background unerased until then.
  InvalidateRect(window, &r, FALSE);
}

void TestNode::Plot_colory_node(std::int32_t ox, std::int32_t oy) {
  if (!small_alias_en_mode_alias() || !fenetre_dessin_courante) return;
  HDC dc = GetDC(fenetre_dessin_courante);
  if (!dc) return;
  {
    // The inner block makes the pen's destructor run before ReleaseDC, while dc is still valid.
    Stylo pen(dc, 2, get_color());
    // The raster operation governs both pen and brush drawing, so an XOR mode left in dc would
    // alter the marker's colour; the previous mode is put back afterwards.
    const int rop = SetROP2(dc, R2_COPYPEN);
    paint(dc, ox, oy, -1);
    SetROP2(dc, rop);
  }
  ReleaseDC(fenetre_dessin_courante, dc);
}

void TestNode::rozo(Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom, bool use_colour,
                    COLORREF colour, std::int32_t size, TDFilet filet) {
  if (!g || !(zoom > 0)) return;
  // The centre is rounded to a whole pixel before half the size is taken off, so the marker does
  // not blur. With ox + x = 1000, zoom 15 and size 7: 66.67 becomes 67, less 3 gives 64.
  const float left = float(rnd((ox + x) / zoom) - pas_div(size, 2));
  const float top = float(rnd((oy + y) / zoom) - pas_div(size, 2));
  COLORREF rgb;
  if (use_colour) rgb = colour;
  else if (trec_pref.Pt_Ctrl_couleur) rgb = get_color();
  else rgb = interface_sombre ? RGB(255, 255, 255) : RGB(0, 0, 0);
  Gdiplus::SolidBrush brush(opaque(rgb));
  if (marqueurs_ronds) g->FillEllipse(&brush, left, top, float(size), float(size));
  else g->FillRectangle(&brush, left, top, float(size), float(size));
  // The outline needs coloured markers, a filet of TDFilet_avec and a colour other than
  // kSansContour. That last test reads colour even when use_colour is false, so callers can
  // suppress the outline without choosing the fill.
  if (colour == kSansContour || !trec_pref.Pt_Ctrl_couleur || filet != TDFilet_avec) return;
  Gdiplus::Pen pen(opaque(rgb), 1.0f);
  if (marqueurs_ronds) g->DrawEllipse(&pen, left, top, float(size), float(size));
  else g->DrawRectangle(&pen, left, top, float(size), float(size));
}

void TestNode::zorid(Tdbbitmap* bitmap, std::int32_t ox, std::int32_t oy, double zoom, const TRect& clip,
                     bool disc) {
  if (!bitmap || !(zoom > 0)) return;
  // n is the half size in pixels and does not depend on the zoom; a setting that rounds below 1
  // draws nothing.
  const std::int32_t n = rnd(trec_pref.edit_taille_point_controle / 2.0);
  if (n < 1) return;
  const COLORREF colour = trec_pref.Pt_Ctrl_couleur ? get_color() : RGB(0, 0, 0);
  const float cx = float((ox + x) / zoom - origine_zorid.x), cy = float((oy + y) / zoom - origine_zorid.y);
  if (disc) {
    bitmap->FillCircle_single(cx, cy, float(n), colour, false, clip);
    return;
  }
  // A cushion: the inverted colour as a rim, then squares lightening toward
  // the centre in the colour's hue and saturation.
  double h, l, s;
  tcolorref_to_hls(colour, h, l, s);
  // Largest square first, because each smaller one is painted over it. With n = 4 the rim has the
  // inverted colour, then the lightness goes 0.625, 0.75, 0.875; it stays below 1, so the centre
  // never turns fully white through this formula.
  for (std::int32_t i = n; i >= 1; --i) {
    COLORREF c = colour ^ 0xFFFFFF;
    if (i < n) hls_to_tcolorref(h, 0.5 + double(n - i) / (2.0 * n), s, c);
    bitmap->RoundRect_single(cx - i, cy - i, cx + i, cy + i, float(n / 2), c, clip);
  }
}

// ---- numbers -------------------------------------------------------------------------------------

void TestNode::numero(HDC dc, std::int32_t ox, std::int32_t oy, std::int32_t n) { numero_xy(dc, ox + x, oy + y, n); }

void TestNode::numero_xy(HDC dc, std::int32_t px, std::int32_t py, std::int32_t n) {
  if (!dc) return;
  // Under the mouse, paint fills a coloured marker with the inverted colour, so the number takes
  // the plain one; otherwise the roles are exchanged. When markers are not coloured and the mouse
  // is elsewhere, the text colour already set in dc is kept.
  if (souris_sur(dc, px, py)) SetTextColor(dc, get_color());
  else if (trec_pref.Pt_Ctrl_couleur)
    SetTextColor(dc, get_color() == RGB(255, 255, 0) ? RGB(0, 0, 255) : get_color() ^ 0xFFFFFF);
  const std::int32_t S = demi_taille_point_controle;
  text_center_in_rect(dc, RECT{px - S, py - S, px + S, py + S}, std::to_string(n));
}

// Unlike numero_xy, which writes n as given, this takes an index from zero: n = 0 is shown as "1".
void TestNode::text_index(Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom, std::int32_t n,
                          Gdiplus::Font* font) {
  if (!g || !font || !(zoom > 0)) return;
  const std::string text = std::to_string(n + 1);
  Gdiplus::RectF box;
  // DrawString places the text by its upper left corner, so its size must be known first to centre
  // it on the node.
  g->MeasureString(text.c_str(), INT(text.size()), font, Gdiplus::PointF(0, 0), &box);
  Gdiplus::SolidBrush brush(opaque(get_color_text_numero()));
  const Gdiplus::PointF at(float((ox + x) / zoom - box.Width / 2 + 1), float((oy + y) / zoom - box.Height / 2 + 2));
  g->DrawString(text.c_str(), INT(text.size()), font, at, &brush);
}

// Among nodes lying on the same point only the first gets a number, so that numbers do not pile
// up: if nodes 2 and 5 coincide, 5 returns false. Node 0 is left out of the comparison, and a null
// path skips it altogether. Each call scans the earlier nodes.
bool TestNode::is_Afficher_les_numeros(std::int32_t index, elementlist* path) {
  if (!trec_pref.afficher_index) return false;
  if (index == 0) return true;
  if (path)
    for (std::int32_t i = 1; i <= index - 1; ++i)
      if (const TestNode* n = path->noeud(i); n && n->x == x && n->y == y) return false;
  return true;
}

// ---- crosses -------------------------------------------------------------------------------------

void TestNode::croix_diagonales(HDC dc, Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom) {
  // A non-null dc takes precedence and g and zoom are then ignored; g may be null, as diagonale_gr
  // tests it.
  const COLORREF c = couleur_croix(get_color());
  if (dc) diagonale_color(dc, ox, oy, c);
  else diagonale_gr(g, ox, oy, zoom, c);
}

void TestNode::croix_orthogonal(HDC dc, Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom) {
  const COLORREF c = couleur_croix(get_color());
  if (dc) orthogonal_color(dc, ox, oy, c);
  else orthogonal_gr(g, ox, oy, zoom, c);
}

void TestNode::diagonale_color(HDC dc, std::int32_t ox, std::int32_t oy, COLORREF colour) {
  if (!dc) return;
  // The pen stays selected until the function returns, which covers the drawing call below.
  Stylo pen(dc, 1, colour);
  ::diagonale(dc, ox + x, oy + y, demi_taille_point_controle);
}

// Draws with whatever pen dc holds; orthogonal_color selects a coloured one first. The leading ::
// is required, since the member of the same name hides the global function.
void TestNode::orthogonal(HDC dc, std::int32_t ox, std::int32_t oy) {
  if (dc) ::orthogonal(dc, ox + x, oy + y, demi_taille_point_controle);
}

void TestNode::orthogonal_color(HDC dc, std::int32_t ox, std::int32_t oy, COLORREF colour) {
  if (!dc) return;
  Stylo pen(dc, 1, colour);
  orthogonal(dc, ox, oy);
}

void TestNode::diagonale_gr(Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom, COLORREF colour) {
  if (!g || zoom == 0) return;
  // Z is not divided by the zoom, so the arms keep their length on screen: Z = 5 around cx = 100
  // runs from 95 to 105.
  const float Z = float(trec_pref.edit_taille_point_controle);
  const float cx = float((ox + x) / zoom), cy = float((oy + y) / zoom);
  auto pen = stylo_croix(colour);
  g->DrawLine(pen.get(), cx - Z, cy - Z, cx + Z, cy + Z);
  g->DrawLine(pen.get(), cx - Z, cy + Z, cx + Z, cy - Z);
}

void TestNode::orthogonal_gr(Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom, COLORREF colour) {
  if (!g || zoom == 0) return;
  const float Z = float(trec_pref.edit_taille_point_controle);
  const float cx = float((ox + x) / zoom), cy = float((oy + y) / zoom);
  auto pen = stylo_croix(colour);
  g->DrawLine(pen.get(), cx - Z, cy, cx + Z, cy);
  g->DrawLine(pen.get(), cx, cy - Z, cx, cy + Z);
}

// ---- direction arrows ----------------------------------------------------------------------------

void TestNode::vector(HDC dc, std::int32_t ox, std::int32_t oy, const TestNode* other) {
  if (!dc || !other) return;
  const double theta = other->Angle_radian(this);
  const double L = 0.75 * demi_taille_point_controle;
  const std::int32_t px = ox + x, py = oy + y;
  // The sine is subtracted because y grows downwards while the angle turns counterclockwise.
  const POINT tip{px + rnd(L * std::cos(theta)), py - rnd(L * std::sin(theta))};
  Stylo pen(dc, 60, get_color() ^ 0xFFFFFF);
  constexpr double kDegre = std::numbers::pi / 180;
  // Both barbs start at the tip and run back 2L, 30 degrees either side of the reversed direction.
  // With S = 40, L is 30; for theta = 0 the tip is (px + 30, py) and the barbs end at (px - 22, py
  // + 30) and (px - 22, py - 30).
  for (double phi : {theta + (30 + 180) * kDegre, theta + (-30 + 180) * kDegre}) {
    MoveToEx(dc, tip.x, tip.y, nullptr);
    LineTo(dc, px + rnd(L * std::cos(theta) + 2 * L * std::cos(phi)), py - rnd(L * std::sin(theta) + 2 * L * std::sin(phi)));
  }
}

void TestNode::vector_gdi_plus(Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, const TestNode* other,
                               double zoom) {
  if (!g || !other || !(zoom > 0)) return;
  const double theta = other->Angle_radian(this);
  const double L = 0.75 * demi_taille_point_controle;
  const std::int32_t px = ox + x, py = oy + y;
  // The barbs meet at distance L from the node on the side opposite theta and open towards theta.
  // With L = 30 and theta = 0 they start at px - 30 and end at px + 22, 30 above and below.
  const double qx = px + rnd(L * std::cos(theta + std::numbers::pi)), qy = py - rnd(L * std::sin(theta + std::numbers::pi));
  Gdiplus::Pen pen(opaque(get_color() ^ 0xFFFFFF), 2.0f);
  for (double phi : {theta + std::numbers::pi / 6, theta - std::numbers::pi / 6}) {
    const double ex = qx + rnd(2 * L * std::cos(phi)), ey = qy - rnd(2 * L * std::sin(phi));
    // Offsets are rounded in drawing units and divided by the zoom only here, so the arrow scales
    // with the drawing while its 2-unit pen does not.
    g->DrawLine(&pen, float(qx / zoom), float(qy / zoom), float(ex / zoom), float(ey / zoom));
  }
}
