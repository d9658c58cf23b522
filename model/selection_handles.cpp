// Selection handles and frames of the bounded element, in the three
// renderers of the drawing window.
//
// Index
//   1. what the painters read of the rest of the program
//   2. GDI: selection, half and three-quarter circles, side rectangles,
//      chequered frame
//   3. GDI+: selection, corners, side handles, centre, rotation pastille,
//      frames
//   4. own renderer: corners, side handles, rotation pastille
//   5. decorations of the main frame
//
// s is the control-point size (pixels); L, T, R, B the normalised edges
// and cx, cy the middles of the element. GDI works in document twips
// through the dc's mapping; GDI+ divides twips by the scale and truncates
// (the graphics holds the view's origin); the own renderer
// divides by the scale as a real and subtracts the view's pixel origin. Sizes derived from s are never divided.

#include <algorithm>  // max, min
#include <cmath>      // sqrt, cos, asin
#include <cstdint>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"           // pas_round
#include "foundation/u_fast_bitmap_db.h"      // Tdbbitmap
#include "foundation/wutil_gradient.h"        // Dessine_un_rond_lumineux, ..._d_une_couleur_a_l_autre
#include "model/lecture_ato_state.h"             // black_as_white
#include "model/origine_pixel.h"              // origine_pixel
#include "model/tool_defaults.h"             // afficher_cadre_selection, interface colours
#include "model/trectangle.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"         // Graphics, Pen, SolidBrush, Color
#include "framework/console_neutre.h"          // console_neutre
#include "model/disque_window_base_services.h" // Fenetre_bitmap_visible, outil_actif_du_dessin
#include "model/woutil_state.h"               // cadre_fin_ecran_principal
#include "foundation/trec_pref.h"                  // trec_pref
#include "foundation/wmain_state.h"                // interface_sombre

// ---- 1. what the painters read of the rest of the program ------------------------------------

namespace {

std::int32_t taille_point() { return trec_pref.edit_taille_point_controle; }

// The selection-frame switch and the interface colours of the tool-default
// unit, the thin-frame switch of the selection tool and the black-and-white
// switch of the native reader.
bool cadre_selection_actif() { return afficher_cadre_selection; }
bool cadre_fin() { return cadre_fin_ecran_principal; }
bool noir_et_blanc_actif() { return black_as_white; }
COLORREF couleur_video_fond_noir() { return couleur_selection_video_fond_noir; }

// A GDI+ colour from an alpha and a Windows RGB value.
Gdiplus::Color argb(std::uint8_t a, COLORREF c) { return Gdiplus::Color(a, GetRValue(c), GetGValue(c), GetBValue(c)); }

// Grey level of the shaded GDI handles, kept within a byte.
COLORREF gris(std::int64_t g) {
  // Black-and-white mode lifts the grey by half the range: 100 becomes 228, while 150 reaches 278
  // and is cut to 255.
  if (noir_et_blanc_actif()) g += 128;
  g = std::clamp<std::int64_t>(g, 0, 255);
  return RGB(int(g), int(g), int(g));
}

// The device-pixel width of n logical units in the dc's mapping.
std::int32_t largeur_en_pixels(HDC dc, std::int32_t n) {
  // Two points are converted and subtracted, so the origin of the mapping cancels out. The result
  // is negative when the mapping mirrors the x axis, hence the abs in the callers, and can be 0
  // for a small n. A failed conversion gives n back, as if one unit were one pixel.
  POINT p[2] = {{0, 0}, {n, 0}};
  if (!LPtoDP(dc, p, 2)) return n;
  return p[1].x - p[0].x;
}

}  // namespace

// ---- 2. GDI ----------------------------------------------------------------------------------

void Trectangle::Paint_selection(HDC dc, enum_outils /*tool*/, bool frame) {
  // The order decides what ends on top: the optional frame, the side half discs, the corners, the
  // side rectangles and last the rotation disc.
  const std::int32_t L = left(), T = top(), R = right(), B = bottom();
  // Only an element reduced to a point is skipped; a horizontal or vertical line still gets its
  // handles.
  if (!cadre_selection_actif() || (L == R && B == T)) return;
  const std::int32_t c = taille_point();

  if (frame) {
    // Without selection_facilite the frame is one red outline, c outside the element (a COLORREF
    // keeps red in its low byte). With it, the chequered rings appear only if their own preference
    // is set too.
    if (!trec_pref.selection_facilite) {
      const int ancien_rop = SetROP2(dc, R2_COPYPEN);
      HPEN pen = CreatePen(PS_SOLID, 1, 0x0000FF);
      HGDIOBJ ancien = SelectObject(dc, pen);
      MoveToEx(dc, L - c, T - c, nullptr);
      LineTo(dc, R + c, T - c);
      LineTo(dc, R + c, B + c);
      LineTo(dc, L - c, B + c);
      LineTo(dc, L - c, T - c);
      // The former pen goes back before the delete, because GDI does not delete a pen that is
      // still selected in a dc.
      SelectObject(dc, ancien);
      DeleteObject(pen);
      SetROP2(dc, ancien_rop);
    } else if (trec_pref.symbole_Rectangle_rouge_et_blanc) {
      // Bicolor_red_white_border_with_gdi takes its edges from the element itself, so rect is
      // grown ring by ring and must be put back before the handles are placed. A size of 600 gives
      // 600 / 150 = 4 rings, each 100 units further out; a size below 150 gives none.
      const TRect garde = rect;
      for (std::int32_t i = 0; i < c / 150; ++i) {
        rect.left -= c / 6;
        rect.top -= c / 6;
        rect.right += c / 6;
        rect.bottom += c / 6;
        Bicolor_red_white_border_with_gdi(dc);
      }
      rect = garde;
    }
  }

  SetROP2(dc, R2_COPYPEN);
  Paint_quatre_demi_cercle(dc);
  Paint_quatre_coin(dc);
  TRect g{}, d{}, h{}, b{};
  Obtenir_les_quatres_rectangles(g, d, h, b, c);
  for (const TRect* r : {&g, &d, &h, &b}) Rectangle(dc, r->left, r->top, r->right, r->bottom);

  const bool avec_pastille = Is_a_digit_kind_forme() || Est_de_la_classe("Tforme_TBitMap") ||
                             Est_de_la_classe("Tforme_dessin") || Est_de_la_classe("tforme_ligne") ||
                             Est_de_la_classe("tforme_text") || Est_de_la_classe("tforme_Interpolation") ||
                             Est_de_la_classe("tforme_groupe");
  if (trec_pref.bool_radio_affichage_avec_crenelage && outil_actif_du_dessin.est_outil_fleche && avec_pastille) {
    HPEN pen = CreatePen(PS_SOLID, 1, 0xFFFF00);
    HBRUSH brosse = CreateSolidBrush(interface_sombre ? 0x6075F9 : 0x80FF80);
    HGDIOBJ ancien_pen = SelectObject(dc, pen);
    HGDIOBJ ancienne_brosse = SelectObject(dc, brosse);
    const std::int32_t cx = get_millieu_x();
    // The disc is 2c wide and centred 4c above the top edge: with c = 100 and T = 1000 it spans
    // 500 to 700.
    Ellipse(dc, cx - c, T - 5 * c, cx + c, T - 3 * c);
    SelectObject(dc, ancienne_brosse);
    SelectObject(dc, ancien_pen);
    DeleteObject(brosse);
    DeleteObject(pen);
  }
}

void Trectangle::Paint_quatre_demi_cercle(HDC dc) {
  const std::int32_t s = taille_point();
  const std::int32_t k = largeur_en_pixels(dc, s);
  // The step is the number of logical units in one device pixel, so the shading takes about one
  // line a pixel: a size of 120 that maps to 8 pixels gives 15. When the size maps to 0 pixels,
  // the inner max avoids a division by zero and a single line remains for each half disc.
  const std::int32_t pas = std::max(1, s / std::max(1, std::abs(k)));
  const std::int32_t cx = get_millieu_x(), cy = get_millieu_y();
  Demi_cercle(dc, cx, top(), s, pas, TDC_haut);
  Demi_cercle(dc, cx, bottom(), s, pas, TDC_bas);
  Demi_cercle(dc, left(), cy, s, pas, TDC_gauche);
  Demi_cercle(dc, right(), cy, s, pas, TDC_droite);
}

void Trectangle::Paint_quatre_coin(HDC dc) {
  const std::int32_t s = taille_point();
  const std::int32_t k = largeur_en_pixels(dc, s);
  if (k == 0) return;  // the handles would be smaller than a pixel
  const std::int32_t pas = std::max(1, s / std::abs(k));
  Trois_quart_cercle(dc, left(), top(), s, pas, TTQC_haut_gauche);
  Trois_quart_cercle(dc, right(), top(), s, pas, TTQC_haut_Droit);
  Trois_quart_cercle(dc, left(), bottom(), s, pas, TTQC_bas_gauche);
  Trois_quart_cercle(dc, right(), bottom(), s, pas, TTQC_bas_droit);
}

// Builds a half disc from parallel chords, going outward from the element's side and shading from
// black to mid grey. At distance d the half chord is r cos(asin(d / r)), the height of the circle
// there: r = 100 and d = 60 give 80, with a grey of 77.
void Trectangle::Demi_cercle(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t pas,
                             TDemiCercle kind) {
  if (r <= 0) return;
  pas = std::max(1, pas);
  for (std::int32_t d = 0; d < r; d += pas) {
    const double t = double(d) / r;
    const std::int32_t m = std::int32_t(pas_round(r * std::cos(std::asin(t))));
    HPEN pen = CreatePen(PS_SOLID, 1, gris(pas_round(t * 128)));
    HGDIOBJ ancien = SelectObject(dc, pen);
    switch (kind) {
      case TDC_haut:
        MoveToEx(dc, x - m, y - d, nullptr);
        LineTo(dc, x + m, y - d);
        break;
      case TDC_bas:
        MoveToEx(dc, x - m, y + d, nullptr);
        LineTo(dc, x + m, y + d);
        break;
      case TDC_droite:
        MoveToEx(dc, x + d, y - m, nullptr);
        LineTo(dc, x + d, y + m);
        break;
      case TDC_gauche:
        MoveToEx(dc, x - d, y - m, nullptr);
        LineTo(dc, x - d, y + m);
        break;
    }
    SelectObject(dc, ancien);
    DeleteObject(pen);
  }
}

// Samples one quadrant of the disc and mirrors each sample into the three quadrants outside the
// element, from black at the corner to grey 127 at the rim. Points with u = 0 or v = 0 belong to
// two quadrants, so the element's own edges are still drawn when the inner quarter is left out.
void Trectangle::Trois_quart_cercle(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t pas,
                                    TTroisQuartCercle kind) {
  if (r <= 0) return;
  pas = std::max(1, pas);
  for (std::int32_t u = 0; u < r; u += pas) {
    for (std::int32_t v = 0; v < r; v += pas) {
      const double d = std::sqrt(double(u) * u + double(v) * v);
      // The samples form a square, and those beyond the radius are dropped: with r = 100, u = v =
      // 80 lies 113 away and is skipped, while u = v = 70 lies 99 away and is kept.
      if (d > r) continue;
      const COLORREF c = gris(pas_round(d * 127 / r));
      // The quarter inside the element is left out.
      if (kind != TTQC_haut_gauche) SetPixelV(dc, x + u, y + v, c);
      if (kind != TTQC_haut_Droit) SetPixelV(dc, x - u, y + v, c);
      if (kind != TTQC_bas_gauche) SetPixelV(dc, x + u, y - v, c);
      if (kind != TTQC_bas_droit) SetPixelV(dc, x - u, y - v, c);
    }
  }
}

// The four rectangles lie outside the element, a deep and 2a long, centred on the middle of their
// side. For rect 0, 0, 1000, 600 and a = 50, gauche is -50, 250, 0, 350.
void Trectangle::Obtenir_les_quatres_rectangles(TRect& gauche, TRect& droit, TRect& haut, TRect& bas,
                                                std::int32_t a) const {
  const std::int32_t h = (rect.bottom - rect.top) / 2;
  const std::int32_t w = (rect.right - rect.left) / 2;
  gauche = TRect{rect.left - a, rect.top + h - a, rect.left, rect.top + h + a};
  droit = TRect{rect.right + a, rect.top + h - a, rect.right, rect.top + h + a};
  haut = TRect{rect.left + w - a, rect.top - a, rect.left + w + a, rect.top};
  bas = TRect{rect.left + w - a, rect.bottom, rect.left + w + a, rect.bottom + a};
}

void Trectangle::Bicolor_red_white_border_with_gdi(HDC dc) {
  // The corners are converted first, because the mapping is replaced below; min and max put them
  // back in order when the mapping mirrors an axis.
  POINT p[2] = {{left(), top()}, {right(), bottom()}};
  LPtoDP(dc, p, 2);
  const std::int32_t L = std::min(p[0].x, p[1].x), R = std::max(p[0].x, p[1].x);
  const std::int32_t T = std::min(p[0].y, p[1].y), B = std::max(p[0].y, p[1].y);

  const int sauve = SaveDC(dc);
  // Device pixels for the duration: logical units equal device units.
  SetMapMode(dc, MM_TEXT);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  HBRUSH rouge = CreateSolidBrush(0x0000FF);
  HBRUSH blanc = CreateSolidBrush(0xFFFFFF);
  // A 2 x 2 square whose top-left pixel is (x, y).
  auto carre = [&](std::int32_t x, std::int32_t y, HBRUSH brosse) {
    const RECT r{x, y, x + 2, y + 2};
    FillRect(dc, &r, brosse);
  };

  bool bascule = true;
  // Draws a 4 x 4 tile of four squares along the top and bottom at every second odd x, that is
  // every fourth pixel: from L = 0 the tiles start at 1, 5, 9. Stopping at R - 3 keeps the last
  // tile, columns x to x + 3, within R.
  for (std::int32_t x = L; x <= R - 3; ++x) {
    if ((x & 1) == 0) continue;
    if (bascule) {
      carre(x, T, rouge);
      carre(x + 2, T, blanc);
      carre(x + 2, T + 2, rouge);
      carre(x, T + 2, blanc);
      carre(x, B - 1, rouge);
      carre(x + 2, B - 1, blanc);
      carre(x + 2, B - 3, rouge);
      carre(x, B - 3, blanc);
    }
    bascule = !bascule;
  }
  // The left and right sides follow the same rhythm. The right tile mirrors the left one, so in
  // both the first row has red on the outer edge.
  for (std::int32_t y = T; y <= B - 3; ++y) {
    if ((y & 1) == 0) continue;
    if (bascule) {
      carre(L, y, rouge);
      carre(L + 2, y, blanc);
      carre(L + 2, y + 2, rouge);
      carre(L, y + 2, blanc);
      carre(R - 1, y, rouge);
      carre(R - 3, y, blanc);
      carre(R - 1, y + 2, blanc);
      carre(R - 3, y + 2, rouge);
    }
    bascule = !bascule;
  }
  DeleteObject(rouge);
  DeleteObject(blanc);
  RestoreDC(dc, sauve);
}

// ---- 3. GDI+ ---------------------------------------------------------------------------------

namespace {

// The element's edges and middles in view pixels: the twips over the scale,
// truncated (at a whole scale, the integer division it always was). A scale
// that is not a positive number paints nothing.
struct Pixels_gdiplus {
  bool valide = false;
  std::int32_t L = 0, T = 0, R = 0, B = 0, cx = 0, cy = 0;
};

Pixels_gdiplus en_pixels(const Trectangle& e, float scale) {
  Pixels_gdiplus p;
  // Written as !(scale > 0) so that a NaN scale is refused along with 0 and negative ones.
  if (!(scale > 0) || !std::isfinite(scale)) return p;
  auto px = [scale](double v) {
    // Truncation goes toward zero: at a scale of 15, 1000 twips give 66 and -100 give -6. The
    // clamp to half the int range keeps the cast defined for a tiny scale and lets the difference
    // of two edges still fit.
    return std::int32_t(std::clamp(std::trunc(v / double(scale)), double(INT32_MIN / 2), double(INT32_MAX / 2)));
  };
  p.valide = true;
  p.L = px(e.left());
  p.T = px(e.top());
  p.R = px(e.right());
  p.B = px(e.bottom());
  p.cx = px(e.get_millieu_x());
  p.cy = px(e.get_millieu_y());
  return p;
}

}  // namespace

// Paints the handles, then the frame over them, then the rotation disc on top. While the bitmap
// window is visible only the frame remains; a Tforme_indice gets the corners but no side handles
// and no centre mark.
void Trectangle::Rozo_selection(HDC /*dc*/, Gdiplus::Graphics* g, float scale, bool /*unused*/, bool pastille,
                                bool frame) {
  if (g == nullptr || (left() == right() && bottom() == top())) return;
  try {
    const bool bitmap_visible = Fenetre_bitmap_visible();
    if (!bitmap_visible) {
      Rozo_quatre_coin(g, scale);
      if (!Est_de_la_classe("Tforme_indice")) {
        Rozo_Quatre_poignet(g, scale);
        Rozo_center_position(g, scale);
      }
    }
    if (frame) {
      if (trec_pref.symbole_Rectangle_rouge_et_blanc) {
        if (console_neutre)
          Chrome_color_Interface_sobre_with_gdi_plus(g, scale);
        else
          Chrome_color_red_white_border_with_gdi_plus(g, scale);
      } else {
        const Pixels_gdiplus p = en_pixels(*this, scale);
        if (p.valide) {
          const std::int32_t s = taille_point();
          Gdiplus::Pen pen(Gdiplus::Color(128, 255, 0, 0), 1);
          g->DrawRectangle(&pen, float(p.L - s), float(p.T - s), float(p.R - p.L + s), float(p.B - p.T + s));
        }
      }
    }
    const bool avec_pastille = Is_a_digit_kind_forme() || Est_de_la_classe("Tforme_TBitMap") ||
                               Est_de_la_classe("Tforme_dessin") || Est_de_la_classe("tforme_buffer") ||
                               Est_de_la_classe("tforme_ligne") || Est_de_la_classe("tforme_text") ||
                               Est_de_la_classe("tforme_Interpolation") || Est_de_la_classe("tforme_groupe");
    if (pastille && avec_pastille && !bitmap_visible) Rozo_Positionnement_rotation(g, scale, 0x6075F9);
  } catch (...) {
    // A failed paint of the handles must not stop the drawing's paint.
    Signaler_l_echec("Dessin des poignées de la sélection");
  }
}

// Covers a square of side s outside each corner with 45-degree lines, in two halves that meet on
// the diagonal. With s = 8 and i = 2, one line of the top-left square runs from (L, T - 2) to (L -
// 6, T - 8), and its mirror image from (L - 2, T) to (L - 8, T - 6).
void Trectangle::Rozo_quatre_coin(Gdiplus::Graphics* g, float scale) {
  if (g == nullptr || scale == 0) return;
  const Pixels_gdiplus p = en_pixels(*this, scale);
  if (!p.valide) return;
  const std::int32_t s = taille_point();

  COLORREF c;
  if (Est_de_la_classe("tforme_Interpolation"))
    c = 0x099CFB;
  else if (Est_de_la_classe("Tforme_TBitMap"))
    c = interface_sombre ? couleur_video_fond_noir() : couleur_des_images;
  else if (Est_de_la_classe("tforme_groupe"))
    c = couleur_des_groupes;
  else if (Est_de_la_classe("tforme_text"))
    c = interface_sombre ? couleur_video_fond_noir() : couleur_des_textuelles;
  else
    c = couleur_de_selection;

  // The thin frame stops at step 1, next to the diagonal; otherwise the steps run on to the outer
  // corners of the square.
  const std::int32_t n = cadre_fin() ? 1 : s;
  const bool chaque = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
  const float L = float(p.L), T = float(p.T), R = float(p.R), B = float(p.B);
  for (std::int32_t i = 0; i <= n; ++i) {
    if (!chaque && (i & 1) != 0) continue;
    // The opacity rises from 0 on the diagonal to 255 at the last step, and the dark interface
    // reverses it: step 2 of 8 gives 63, or 192 when dark.
    std::int32_t a = std::int32_t(std::int64_t(i) * 255 / std::max(1, n));
    if (interface_sombre) a = 255 - a;
    Gdiplus::Pen pen(argb(std::uint8_t(std::clamp(a, 0, 255)), c), 1);
    const float fi = float(i), fs = float(s);
    g->DrawLine(&pen, L, T - fi, L - fs + fi, T - fs);
    g->DrawLine(&pen, L - fi, T, L - fs, T - fs + fi);
    g->DrawLine(&pen, R, T - fi, R + fs - fi, T - fs);
    g->DrawLine(&pen, R + fi, T, R + fs, T - fs + fi);
    g->DrawLine(&pen, L, B + fi, L - fs + fi, B + fs);
    g->DrawLine(&pen, L - fi, B, L - fs, B + fs - fi);
    g->DrawLine(&pen, R, B + fi, R + fs - fi, B + fs);
    g->DrawLine(&pen, R + fi, B, R + fs, B + fs - fi);
  }
}

void Trectangle::Rozo_Quatre_poignet(Gdiplus::Graphics* g, float scale) {
  if (g == nullptr) return;
  const Pixels_gdiplus p = en_pixels(*this, scale);
  if (!p.valide) return;
  const std::int32_t s = taille_point();
  const std::int32_t f = s / 2;
  const float L = float(p.L), T = float(p.T), R = float(p.R), B = float(p.B);
  const float cx = float(p.cx), cy = float(p.cy), ff = float(f);

  if (!trec_pref.bool_check_Afficher_les_fleches_en_couleur) {
    for (std::int32_t u = 0; u <= s; ++u) {
      // The bars are transparent at the element's side and opaque at distance s: with s = 8, u = 2
      // gives an opacity of 64. A size of 0 would divide by zero, so the one step drawn then is
      // opaque.
      const double t = s > 0 ? double(u) / s : 1.0;
      Gdiplus::Pen pen(Gdiplus::Color(std::uint8_t(pas_round(t * 255)), 255, 0, 0), 1);
      const float fu = float(u);
      g->DrawLine(&pen, R + fu, cy - ff, R + fu, cy + ff);
      g->DrawLine(&pen, L - fu, cy - ff, L - fu, cy + ff);
      g->DrawLine(&pen, cx - ff, T - fu, cx + ff, T - fu);
      g->DrawLine(&pen, cx - ff, B + fu, cx + ff, B + fu);
    }
    return;
  }

  // Coloured arrows: base 2 x 2f on the middle of the side, apex f sqrt 5 out.
  const float q = float(f * std::sqrt(5.0));
  auto fleche = [&](Gdiplus::PointF a, Gdiplus::PointF b, Gdiplus::PointF c, COLORREF fond, COLORREF bord) {
    const Gdiplus::PointF pts[3] = {a, b, c};
    Gdiplus::SolidBrush brosse(argb(255, fond));
    Gdiplus::Pen pen(argb(255, bord), 0);
    g->FillPolygon(&brosse, pts, 3);
    g->DrawPolygon(&pen, pts, 3);
  };
  // With the apex f sqrt 5 out and a half base of 2f, both slanted sides measure 3f: f = 4 gives a
  // base of 16, sides of 12 and a height of about 8.9.
  fleche({R, cy - 2 * ff}, {R, cy + 2 * ff}, {R + q, cy}, 0x00FF00, 0xFF00FF);
  fleche({L, cy - 2 * ff}, {L, cy + 2 * ff}, {L - q, cy}, 0x6075F9, 0x9F8A06);
  fleche({cx - 2 * ff, T}, {cx + 2 * ff, T}, {cx, T - q}, 0xFFFF00, 0x0000FF);
  fleche({cx - 2 * ff, B}, {cx + 2 * ff, B}, {cx, B + q}, 0x2EB6C0, 0xD1493F);
}

void Trectangle::Rozo_center_position(Gdiplus::Graphics* g, float scale) {
  if (g == nullptr) return;
  const Pixels_gdiplus p = en_pixels(*this, scale);
  if (!p.valide) return;
  const std::int32_t f = taille_point() / 2;
  Gdiplus::Pen pen(Gdiplus::Color(180, 255, 0, 0), 1);
  g->DrawEllipse(&pen, float(p.cx - f), float(p.cy - f), float(2 * f), float(2 * f));
}

void Trectangle::Rozo_Positionnement_rotation(Gdiplus::Graphics* g, float scale, COLORREF colour) {
  if (g == nullptr) return;
  const Pixels_gdiplus p = en_pixels(*this, scale);
  if (!p.valide) return;
  const std::int32_t f = taille_point() / 2;
  Gdiplus::SolidBrush brosse(argb(128, colour));
  Gdiplus::Pen pen(Gdiplus::Color(255, 255, 20, 20), 4);
  // The disc has radius f and its centre 4f above the top edge. With f = 4 it spans T - 20 to T -
  // 12, and the stem below it runs from T - 12 to T - 8.
  const float x = float(p.cx - f), y = float(p.T - 5 * f), cote = float(2 * f);
  g->FillEllipse(&brosse, x, y, cote, cote);
  g->DrawEllipse(&pen, x, y, cote, cote);
  g->DrawLine(&pen, float(p.cx), float(p.T - 3 * f), float(p.cx), float(p.T - 2 * f));
}

void Trectangle::Chrome_color_Interface_sobre_with_gdi_plus(Gdiplus::Graphics* g, float scale) {
  if (g == nullptr) return;
  const Pixels_gdiplus p = en_pixels(*this, scale);
  if (!p.valide) return;
  // Grey stays for the classes not named below; the first test that matches decides.
  COLORREF c = 0x808080;
  if (Est_de_la_classe("Tforme_TBitMap") || Est_de_la_classe("tforme_ligne") ||
      Est_de_la_classe("TForme_bloc_de_true_type"))
    c = 0xFDE6CF;
  else if (Est_de_la_classe("tforme_text"))
    c = 0x80FF80;
  else if (Est_de_la_classe("tforme_little_texte"))
    c = 0x8080F0;
  else if (Est_de_la_classe("Tforme_indice") || Est_de_la_classe("tforme_pavage") ||
           Est_de_la_classe("tforme_Interpolation"))
    c = 0x099CFB;
  else if (Est_de_la_classe("tforme_groupe") || Est_de_la_classe("tforme_symetrie_horizontale") ||
           Est_de_la_classe("tforme_symetrie_verticale"))
    c = 0xC6CFFC;
  Gdiplus::Pen pen(argb(128, c), 1);
  const std::int32_t n = cadre_fin() ? 2 : taille_point();
  for (std::int32_t i = 0; i <= n; ++i) Rozo_les_bordures_avec_ce_pinceau(g, &pen, i, n, p.L, p.R, p.T, p.B);
}

void Trectangle::Chrome_color_red_white_border_with_gdi_plus(Gdiplus::Graphics* g, float scale) {
  if (g == nullptr) return;
  const Pixels_gdiplus p = en_pixels(*this, scale);
  if (!p.valide) return;
  COLORREF c;
  if (Est_de_la_classe("Tforme_TBitMap"))
    c = couleur_des_images;
  else if (Est_de_la_classe("tforme_groupe"))
    c = couleur_des_groupes;
  else if (Est_de_la_classe("tforme_text"))
    c = interface_sombre ? (couleur_des_textuelles ^ 0xFFFFFF) : couleur_des_textuelles;
  else if (Est_de_la_classe("Trectangle"))
    c = couleur_selection_multiples;
  else
    c = couleur_de_selection;

  // While the arrow tool drags, the gradient frame may be left out.
  const bool cache = outil_actif_du_dessin.est_outil_fleche && outil_actif_du_dessin.souris_appuyer &&
                     trec_pref.bool_Options_a_varlen_cochers_par_default;
  const std::int32_t s = taille_point();
  const bool chaque = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
  for (std::int32_t i = 0; i <= s; ++i) {
    if ((i & 1) != 0 && !chaque) continue;
    // Opaque on the element's edge and transparent at ring s: with s = 8, ring 4 gives 255 - 127 =
    // 128. The max keeps a size of 0 from dividing by zero.
    const std::int32_t a = 255 - std::int32_t(std::int64_t(i) * 255 / std::max(1, s));
    Gdiplus::Pen pen(argb(std::uint8_t(std::clamp(a, 0, 255)), c), 1);
    // cache holds back only these rings; the handles painted by Rozo_selection stay visible during
    // the drag.
    if (!cache) Rozo_les_bordures_avec_ce_pinceau(g, &pen, i, s, p.L, p.R, p.T, p.B);
  }
}

// Draws ring i as four separate lines, moved i pixels out from the element's sides. Colour and
// opacity come from the pen and count is ignored, so any grading is up to the caller.
void Trectangle::Rozo_les_bordures_avec_ce_pinceau(Gdiplus::Graphics* g, Gdiplus::Pen* pen, std::int32_t i,
                                                    std::int32_t /*count*/, double l, double r, double t, double b) {
  if (g == nullptr || pen == nullptr) return;
  const float L = float(l), R = float(r), T = float(t), B = float(b), fi = float(i);
  g->DrawLine(pen, L, T - fi, R, T - fi);
  g->DrawLine(pen, L - fi, T, L - fi, B);
  g->DrawLine(pen, R + fi, T - fi, R + fi, B);
  g->DrawLine(pen, L, B + fi, R, B + fi);
}

// ---- 4. own renderer -------------------------------------------------------------------------

namespace {

struct Pixels_zorid {
  double L = 0, T = 0, R = 0, B = 0, cx = 0, cy = 0;
};

// Twips to pixels of the view: c / scale - origin.
Pixels_zorid en_pixels_zorid(const Trectangle& e, float scale) {
  // The scale is used unchecked here, so the callers refuse 0, infinity and NaN first. 1500 twips
  // at a scale of 15 with an origin of 20 give 80; fractions are kept.
  const double z = scale;
  const double ox = origine_pixel.x, oy = origine_pixel.y;
  Pixels_zorid p;
  p.L = e.left() / z - ox;
  p.T = e.top() / z - oy;
  p.R = e.right() / z - ox;
  p.B = e.bottom() / z - oy;
  p.cx = e.get_millieu_x() / z - ox;
  p.cy = e.get_millieu_y() / z - oy;
  return p;
}

// From blue (step 0) to white (step s).
COLORREF bleu_vers_blanc(std::int32_t e, std::int32_t s) {
  // Red and green rise together while blue stays at 255: step 4 of 8 gives 127, 127, 255.
  const std::int32_t v = std::clamp(std::int32_t(std::int64_t(e) * 255 / std::max(1, s)), 0, 255);
  return RGB(v, v, 255);
}

}  // namespace

// Lays the same 45-degree lines as Rozo_quatre_coin, but opaque, with no step skipped and whatever
// the thin-frame switch says, then adds a disc whose colour tells the kind of element.
void Trectangle::Zorid_Quatre_coin(Tdbbitmap* bitmap, float scale, const TRect& clip) {
  if (bitmap == nullptr || !(std::isfinite(scale) && scale != 0)) return;
  const Pixels_zorid p = en_pixels_zorid(*this, scale);
  const std::int32_t s = taille_point();
  for (std::int32_t e = 0; e <= s; ++e) {
    const COLORREF c = bleu_vers_blanc(e, s);
    bitmap->Zorid_line(p.L, p.T - e, p.L - s + e, p.T - s, c);
    bitmap->Zorid_line(p.L - e, p.T, p.L - s, p.T - s + e, c);
    bitmap->Zorid_line(p.R, p.T - e, p.R + s - e, p.T - s, c);
    bitmap->Zorid_line(p.R + e, p.T, p.R + s, p.T - s + e, c);
    bitmap->Zorid_line(p.L, p.B + e, p.L - s + e, p.B + s, c);
    bitmap->Zorid_line(p.L - e, p.B, p.L - s, p.B + s - e, c);
    bitmap->Zorid_line(p.R, p.B + e, p.R + s - e, p.B + s, c);
    bitmap->Zorid_line(p.R + e, p.B, p.R + s, p.B + s - e, c);
  }
  // A COLORREF has blue in its high byte: the disc is red for an image, blue for a text and green
  // for the rest.
  COLORREF disque = 0x00FF00;
  if (Est_de_la_classe("Tforme_TBitMap"))
    disque = 0x0000FF;
  else if (Est_de_la_classe("tforme_text"))
    disque = 0xFF0000;
  // The disc spans 2.75 s to 1.25 s above the top edge, clear of the corner squares and the top
  // bar, which end at s. Only this call receives clip; the lines above are drawn without it.
  bitmap->FillCircle_single(float(p.cx), float(p.T - 2 * s), 0.75f * float(s), disque, true, clip);
}

void Trectangle::Zorid_Quatre_poignet(Tdbbitmap* bitmap, float scale) {
  if (bitmap == nullptr || !(std::isfinite(scale) && scale != 0)) return;
  const Pixels_zorid p = en_pixels_zorid(*this, scale);
  const std::int32_t s = taille_point();
  const std::int32_t f = s / 2;
  // The middles are whole pixels: the rounded sum of the two edges, halved
  // toward zero, so the bars and the picture's square sit on one pixel
  // column and row whatever fraction the edges carry.
  const std::int32_t x = std::int32_t(pas_div(pas_round(p.L + p.R), std::int64_t(2)));
  // With edges at 10.4 and 21.3 the sum 31.7 rounds to 32 and the middle is 16, whereas p.cy would
  // keep its fraction.
  const std::int32_t y = std::int32_t(pas_div(pas_round(p.T + p.B), std::int64_t(2)));
  for (std::int32_t e = 0; e <= s; ++e) {
    const COLORREF c = bleu_vers_blanc(e, s);
    bitmap->Zorid_line(p.R + e, double(y - f), p.R + e, double(y + f), c);
    bitmap->Zorid_line(p.L - e, double(y - f), p.L - e, double(y + f), c);
    bitmap->Zorid_line(double(x - f), p.T - e, double(x + f), p.T - e, c);
    bitmap->Zorid_line(double(x - f), p.B + e, double(x + f), p.B + e, c);
  }
  if (Est_de_la_classe("Tforme_TBitMap")) {
    // The white square, 2f + 1 pixels on a side, goes first because the blue cross is drawn over
    // it; the other order would hide the cross.
    for (std::int32_t r = y - f; r <= y + f; ++r) bitmap->Zorid_line_hori(x - f, r, x + f, 0xFFFFFF);
    bitmap->Zorid_line_hori(x - f, y, x + f, 0xFF0000);
    bitmap->Zorid_line_verti(x, y - f, y + f, 0xFF0000);
  }
}

void Trectangle::Zorid_Pastille_rotation(Tdbbitmap* bitmap, float scale, const TRect& clip) {
  if (bitmap == nullptr || !(std::isfinite(scale) && scale != 0)) return;
  const Pixels_zorid p = en_pixels_zorid(*this, scale);
  const double s = taille_point();
  // The centre lies four radii above the top edge: a size of 120 at a scale of 15 gives a radius
  // of 8 pixels and a centre 32 pixels up.
  bitmap->FillCircle_single(float(p.cx), float(p.T - 4 * s / scale), float(s / scale), 0x0000FF, false, clip);
}

// ---- 5. decorations of the main frame --------------------------------------------------------

void Trectangle::Alias(HDC dc, std::int32_t n) {
  // A pixel becomes the mean of the square of side 2n + 1 around it: n = 1 averages 9 pixels, n =
  // 0 leaves the pixel as it was. The cost for one pixel grows with the square of that side.
  const std::int32_t cote = 2 * n + 1;
  const std::int64_t nombre = std::int64_t(cote) * cote;
  for (std::int32_t x = left(); x <= right(); ++x) {
    for (std::int32_t y = top(); y <= bottom(); ++y) {
      std::int64_t r = 0, v = 0, b = 0;
      for (std::int32_t i = -n; i <= n; ++i) {
        for (std::int32_t j = -n; j <= n; ++j) {
          // Outside the clipping region GetPixel returns CLR_INVALID, whose three colour bytes
          // read 255, so such neighbours count as white.
          const COLORREF c = GetPixel(dc, x + i, y + j);
          r += GetRValue(c);
          v += GetGValue(c);
          b += GetBValue(c);
        }
      }
      SetPixelV(dc, x, y, RGB(int(r / nombre), int(v / nombre), int(b / nombre)));
    }
  }
}

// The disc fits the shorter side: 300 by 200 gives a radius of 100. The leading :: is needed
// because the member of the same name hides the free function.
void Trectangle::Dessine_un_rond_lumineux(HDC dc, COLORREF colour) {
  ::Dessine_un_rond_lumineux(dc, get_millieu_x(), get_millieu_y(), std::min(la_largeur(), la_hauteur()) / 2, colour,
                             0.4);
}

void Trectangle::Dessine_un_rond_d_une_couleur_a_l_autre(HDC dc, COLORREF colour1, COLORREF colour2) {
  ::Dessine_un_rond_d_une_couleur_a_l_autre(dc, get_millieu_x(), get_millieu_y(),
                                            std::min(la_largeur(), la_hauteur()) / 2, colour1, colour2);
}
