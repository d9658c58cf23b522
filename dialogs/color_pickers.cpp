/*
 * Implements five colour picker windows (rectangle, turning square, rolling disc, CMYK field,
 * rainbow) and the functions that compute their colours. Each window computes its field pixel by
 * pixel when it paints, and its mouse handlers take the colour back from the window rather than
 * from the formula. A picked colour is stored in the global brush or pen colour, then announced
 * with Envoyer_la_couleur, 2 for the brush and 1 for the pen. The mouse handlers reuse the
 * geometry of the painting code, so zones and offsets must change in both places together.
 */
#include "dialogs/color_pickers.h"

#include <cmath>    // cos, sin, sqrt, fabs
#include <cstdlib>  // abs
#include <string>

#include "dialogs/copy_html.h"       // Methode_copy_code_html
#include "dialogs/outils_couleur.h"
#include "dialogs/pixels_couleur.h"
#include "dialogs/wcouleur.h"        // window_Color_instance
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"
#include "foundation/uregedit.h"
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/utile.h"        // angle_radian, int_angle_degree, DroiteLoc, distance
#include "foundation/wmain_state.h"  // couleur_survolee
#include "foundation/wutil_fonts.h"     // Get_MakeDefaultCalibri
#include "foundation/wutil_gradient.h"  // Soft_rectangle
#include "framework/fenetres_du_shell.h"
#include "framework/help_pages.h"    // Curseur_du_programme
#include "framework/lec_color.h"     // liste_couleurs_nommees
#include "framework/messages_prives.h"
#include "framework/status_line.h"
#include "model/tforme_color.h"      // couleur_pinceau_courante, brosse_courante
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"   // GetTickCount
#include "platform/win/win.h"
#include "foundation/pascal_math.h"  // rnd
#include "view/fenetres_de_couleur.h"  // kCmdPaletteCMYK

namespace {

constexpr std::uint16_t kAide = 1184;
constexpr COLORREF kRien = 0xFFFFFFFF;


// Hands the keyboard focus back to the main frame after a picker opens, so that shortcuts keep
// working there.
void focus_au_cadre() {
  if (HWND c = Fenetre_cadre_handle()) SetFocus(c);
}

// Takes the focus on hover, without a click: the wheel message goes to the window that has the
// focus.
void focus_si_dedans(HWND w, const TMessage& msg) {
  if (Dans_le_client(w, X_du_message(msg), Y_du_message(msg))) SetFocus(w);
}

// Windows uses the low four bits of the system command for itself, so they are masked off: 0xF063
// & 0xFFF0 gives 0xF060, SC_CLOSE.
bool fermeture(const TMessage& msg) { return (msg.WParam & 0xFFF0) == SC_CLOSE; }

// Gives an empty name while the list of named colours is not loaded; callers then skip the naming
// text.
std::string nom_de(COLORREF c) {
  return liste_couleurs_nommees != nullptr ? liste_couleurs_nommees->Recherche_couleur_plus_proche(c) : "";
}

// The 320-square pickers' placement near the bottom right.
void placer_en_bas_a_droite(std::int32_t& x, std::int32_t& y, std::int32_t& l, std::int32_t& h) {
  // The 360 is the 320 of the square plus a margin of 40 at the right. The caption height is added
  // to h so that the area under the caption stays about 320 high.
  x = GetSystemMetrics(SM_CXFULLSCREEN) - 360;
  y = GetSystemMetrics(SM_CYFULLSCREEN) - 360;
  l = 320;
  h = GetSystemMetrics(SM_CYCAPTION) + 320;
}

constexpr DWORD kStyleOutil = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;

}  // namespace

// ---- colour fields -----------------------------------------------------------------------

COLORREF Couleur_du_champ_rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  // Hue runs along x and lightness along y, at full saturation: the top row is black, the bottom
  // row white. The hue is cut to whole degrees by the integer division: with w = 344, x = 100
  // gives 36000 / 343 = 104. Both w and h must be above 1, or the divisions by w - 1 and h - 1
  // fail; Paint checks this.
  COLORREF c = 0;
  hls_to_tcolorref(double(x * 360 / (w - 1)), double(y) / (h - 1), 1, c);
  return c;
}

// Tells whether a pixel is close enough to the threshold colour to be marked; p is the slider
// position and a larger p accepts more. Each mode measures the distance differently, so the same p
// does not mean the same tolerance from one mode to another.
bool Proche_du_seuil(COLORREF pixel, COLORREF seuil, std::int32_t mode, std::int32_t p) {
  if (mode == 0) {
    // Mode 0 adds the differences of the three channels. Colours 0x000000 and 0x0A0A0A differ by
    // 30, so p = 4 accepts them (30 < 40) and p = 3 does not (30 < 30).
    std::int32_t somme = 0;
    for (int k = 0; k < 3; ++k) somme += std::abs(std::int32_t((pixel >> (8 * k)) & 0xFF) - std::int32_t((seuil >> (8 * k)) & 0xFF));
    return somme < p * 10;
  }
  double h1 = 0, l1 = 0, s1 = 0, h2 = 0, l2 = 0, s2 = 0;
  tcolorref_to_hls(pixel, h1, l1, s1);
  tcolorref_to_hls(seuil, h2, l2, s2);
  // Mode 1 compares the product of the hue and lightness differences, so a pixel that shares
  // either one with the threshold matches as soon as p is above 0. With p = 30 the limit is 10: 40
  // degrees and 0.2 of lightness give 8, a match.
  if (mode == 1) return p / 3.0 > std::fabs(h1 - h2) * std::fabs(l1 - l2);
  // The remaining mode needs both: a hue within p / 4 degrees and a lightness within 0.12.
  return p / 4.0 > std::fabs(h1 - h2) && std::fabs(l1 - l2) < 0.12;
}

// Corner k stands at angle a + k * 270 degrees on the circle of radius R, and its hue is that same
// angle, so turning the square changes its corner colours. For a = 0, R = 100 and centre (100,
// 100) the corners are (200, 100), (100, 200), (0, 100) and (100, 0). Consecutive corners are
// neighbours, which the edge test of Couleur_du_carre relies on.
void Coins_du_carre(std::int32_t cx, std::int32_t cy, double R, double a, TPoint coins[4], COLORREF couleurs[4]) {
  for (int k = 0; k < 4; ++k) {
    const double t = a + k * 3 * M_PI / 2;
    // The sine is subtracted because screen y grows downwards while angles turn anticlockwise.
    coins[k] = TPoint{cx + rnd(std::cos(t) * R), cy - rnd(std::sin(t) * R)};
    // The hue passed goes beyond 360, for example 540 for k = 2 and a = 0, so Get_HLS_RGB has to
    // accept such angles.
    couleurs[k] = Get_HLS_RGB(t * 180 / M_PI, 0.5, 1);
  }
}

// Colour of one pixel of the square picker: a thin hue ring, the square blended from its four
// corners, or kRien where nothing is drawn. The caller leaves kRien pixels as they are.
COLORREF Couleur_du_carre(std::int32_t i, std::int32_t j, std::int32_t W, std::int32_t h, double a) {
  const std::int32_t cx = W / 2, cy = h / 2;
  const double R = cx;
  const double d = distance(i, j, cx, cy);
  // The ring is tested first, so it covers the corners of the square. With W = 192 it spans
  // distances between 78 and 91 from the centre.
  if (W - cx - 18 < d && d < W - cx - 5) return Get_HLS_RGB(angle_radian(cx, cy, i, j) * 180 / M_PI, 0.5, 1);
  TPoint P[4];
  COLORREF C[4];
  Coins_du_carre(cx, cy, R, a, P, C);
  const T2DPOINT centre{cx, cy}, q{i, j};
  for (int k = 0; k < 4; ++k) {
    const T2DPOINT A{P[k].x, P[k].y}, B{P[(k + 1) % 4].x, P[(k + 1) % 4].y};
    // A pixel belongs to the square when, for each edge, it gives 0 or lies on the same side as
    // the centre. The argument 10 for the pixel, against 0 for the centre, goes with the results
    // of 0 that are accepted here.
    const std::int32_t cote = DroiteLoc(A, B, q, 10);
    if (cote != 0 && cote != DroiteLoc(A, B, centre, 0)) return kRien;
  }
  // D is R times the square root of 2, the length of one side. A corner therefore weighs 1 on
  // itself and 0 at its two neighbours.
  const double D = distance(rnd(R), rnd(R), 0, 0);
  double canal[3] = {0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    const double dk = distance(i, j, P[k].x, P[k].y);
    for (int c = 0; c < 3; ++c) canal[c] += double((C[k] >> (8 * c)) & 0xFF) * (D - dk) / D;
  }
  COLORREF r = 0;
  // The weights do not add up to 1, so the clamp is needed: at the centre each is about 0.29, 1.17
  // in total, and at a corner the opposite one weighs about -0.41.
  for (int c = 0; c < 3; ++c) r |= COLORREF(std::clamp(rnd(canal[c]), 0, 255)) << (8 * c);
  return r;
}

// Colour of a point of the rolling disc: row gives the lightness, roll shifts it as the disc is
// dragged vertically, and hue may be any angle, negative or above 360.
COLORREF Local_HLS_to_TColorRef(double hue, std::int32_t row, double roll, double saturation) {
  // The remainder keeps the sign of roll, so L can fall below 0 as well as rise above 1. The next
  // two steps fold it back into 0..1: roll = 90 and row = 100 give 1.5, folded to 0.5; roll = -90
  // and row = 100 give -0.5, also folded to 0.5.
  double L = std::sin(double(rnd(roll) % 180) / 180 * M_PI) + row / 200.0;
  if (L < 0) L = std::fabs(L - std::trunc(L));
  if (L > 1) L = 1 - (L - std::trunc(L));
  while (hue < 0) hue += 360;
  // The remainder keeps u below 1, so the sextant below stays within 0..5.
  const double u = double(rnd(hue) % 360) / 360;
  // Standard HLS to RGB, six sextants.
  const double S = saturation;
  // v is the largest channel and m the smallest. Hue 90 with L = 0.5 and S = 1 gives v = 1, m = 0,
  // sextant 1 and fract 0.5: red at one half, green full, blue none.
  const double v = L <= 0.5 ? L * (1 + S) : L + S - L * S;
  double r = L, g = L, b = L;
  if (v > 0) {
    const double m = L + L - v;
    const double sv = (v - m) / v;
    const double h6 = u * 6;
    const std::int32_t sextant = std::int32_t(h6);
    const double fract = h6 - sextant;
    const double vsf = v * sv * fract;
    const double mid1 = m + vsf, mid2 = v - vsf;
    switch (sextant) {
      case 0: r = v; g = mid1; b = m; break;
      case 1: r = mid2; g = v; b = m; break;
      case 2: r = m; g = v; b = mid1; break;
      case 3: r = m; g = mid2; b = v; break;
      case 4: r = mid1; g = m; b = v; break;
      default: r = v; g = m; b = mid2; break;
    }
  } else {
    // Reached when L is 0; the division by v above would otherwise fail.
    r = g = b = 0;
  }
  auto o = [](double c) { return COLORREF(std::clamp(rnd(c * 255), 0, 255)); };
  // COLORREF keeps red in the low byte, then green, then blue.
  return o(r) | (o(g) << 8) | (o(b) << 16);
}

// The wheel index is unbounded and may be negative; the result stays within 0..10. Both 12 and -1
// give mode 1.
std::int32_t Mode_cmjn(std::int32_t indice) { return std::abs(indice) % 11; }

// In modes 0 to 9 x sets the amount of coloured ink and y the amount of black; mode 10 is a hue
// and saturation field at lightness 0.5. W and H must not be 0.
COLORREF Couleur_cmjn(std::int32_t m, std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H) {
  const double a = double(x) / W, k = double(y) / H;
  COLORREF c = 0;
  if (m == 10) {
    hls_to_tcolorref(double(x) * 360 / W, 0.5, H > 1 ? double(y) / (H - 1) : 0, c);
    return c;
  }
  // Each row holds the shares of cyan, magenta and yellow for one mode. Mode 3 at half width gives
  // cyan 0.5, magenta 0.056 and yellow 0.083.
  static const double facteurs[10][3] = {{1, 0, 0},         {0, 1, 0},         {0, 0, 1},         {1, 1.0 / 9, 1.0 / 6},
                                         {1, 1.0 / 9, 1.0 / 3}, {1.0 / 3, 1.0 / 6, 1.0 / 9}, {1.0 / 9, 1.0 / 6, 1.0 / 3},
                                         {1.0 / 9, 1.0 / 3, 1.0 / 6}, {1.0 / 9, 1.0 / 9, 1.0 / 6}, {1.0 / 9, 1.0 / 9, 1.0 / 3}};
  const double* f = facteurs[std::clamp(m, 0, 9)];
  CMYB_to_RGB(a * f[0], a * f[1], a * f[2], k, c);
  return c;
}

// Colour of one pixel of the rainbow picker, from its distance to the centre: a hue ring outside,
// a shaded disc inside, and kRien between and around them. For a 320 by 320 area D is 160 and G
// about 106.7, so the ring runs from 106.7 to 150 and the disc stops before 96.7. The mouse
// handlers of the rainbow window repeat these limits.
COLORREF Couleur_arc_en_ciel(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H, bool mode_teinte,
                             COLORREF teinte, std::int32_t option) {
  const std::int32_t cx = W / 2, cy = H / 2;
  const double D = distance(cx, cy, W, H / 2);
  const double G = 2 * D / 3;
  const double d = distance(cx, cy, x, y);
  if (d >= D - 10) return kRien;
  const double angle = int_angle_degree(cx, cy, x, y);
  if (d > G) return Get_HLS_RGB(angle, 0.5, 1);
  if (d >= G - 10) return kRien;
  if (mode_teinte) {
    double h = 0, l = 0, s = 0;
    // Just the hue of teinte is used; its lightness and saturation are dropped.
    tcolorref_to_hls(teinte, h, l, s);
    // Lightness grows with the distance from black at the centre; at the edge of the disc, 96.7 of
    // 160, it reaches about 0.4.
    return Get_HLS_RGB(h, d / D * 2 / 3, 1);
  }
  // e goes from 0 at the centre to a little under 1 at the edge. Options 0 and 5 are white at the
  // centre and darken outwards; options 1 to 4 start from black. The square roots make the change
  // faster near the centre.
  const double e = d / G;
  double Lv = 1 - e, Sv = 1;
  switch (option) {
    case 1: Lv = e; break;
    case 2: Lv = e; Sv = e; break;
    case 3: Lv = e; Sv = std::sqrt(e); break;
    case 4: Lv = std::sqrt(e); Sv = std::sqrt(e); break;
    case 5: Lv = 1 - std::sqrt(e); Sv = e; break;
    default: break;
  }
  return Get_HLS_RGB(angle, Lv, Sv);
}

// ---- the rectangle picker -------------------------------------------------------------------

TRectangleColorPicker::TRectangleColorPicker(TWinbase* owner, bool centrer) : TReplace_Window(owner) {
  // Stored before the window is created, since Setupwindow reads it to choose the position.
  bool_centrer = centrer;
  create("Choisir une couleur", 40, GetSystemMetrics(SM_CYFULLSCREEN) - 260, 364, 220, true, false, nullptr, -1);
}

TRectangleColorPicker::~TRectangleColorPicker() {
  // The first parameter tells the parent which picker has gone: 1 here, 0 for the square, 2 for
  // the rainbow. The message is posted, so the parent handles it after this destructor has run.
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WMP_QUATRE_COULEUR_FERMER, 1, 0);
}

std::string TRectangleColorPicker::GetClassName() { return "Rectangle_Color_Picker"; }
DWORD TRectangleColorPicker::Getexstyle() { return kStyleOutil; }

void TRectangleColorPicker::Setupwindow() {
  TReplace_Window::Setupwindow();
  // A centred picker replaces its default position with the middle of its parent, whatever the
  // size the window really got.
  if (bool_centrer && parent != nullptr && parent->hwindow != nullptr) {
    RECT o{0, 0, 0, 0}, m{0, 0, 0, 0};
    GetWindowRect(parent->hwindow, &o);
    GetWindowRect(hwindow, &m);
    const std::int32_t l = m.right - m.left, h = m.bottom - m.top;
    MoveWindow(hwindow, (o.left + o.right) / 2 - l / 2, (o.top + o.bottom) / 2 - h / 2, l, h, TRUE);
  }
  focus_au_cadre();
}

// The colour becomes both the base of the four swatches and the threshold colour, and the window
// is repainted at once.
void TRectangleColorPicker::Set_couleur(COLORREF couleur) {
  la_couleur_a_ete_initialiser = true;
  quelle_couleur = couleur;
  color_du_seuil = couleur;
  Invalidate();
  Update();
}

void TRectangleColorPicker::WMSYSCOMMAND(TMessage& msg) {
  // The default handling of SC_CLOSE would close the window (and free this
  // object) before the references are cleared: SC_CLOSE is handled here.
  if (!fermeture(msg)) {
    TReplace_Window::WMSYSCOMMAND(msg);
    return;
  }
  // The shared pointer is cleared only if it designates this picker, so that another open one is
  // not forgotten.
  if (window_Color_instance != nullptr && window_Color_instance->Rectangle_color_picker == this)
    window_Color_instance->Rectangle_color_picker = nullptr;
  RegWritePrivateProfileInt("Attributs", "Afficher la palette rectangulaire", 0);
  // Kept last: the object may be gone once its window is destroyed, so no member is used after it.
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

// A non-zero result says the background is already erased. Paint fills the whole client area
// itself, and erasing first would make it flicker.
void TRectangleColorPicker::WMERASEBKGND(TMessage& msg) { msg.Result = -1; }

// Clears the reference like the system command but leaves the stored setting alone. A centred
// picker comes through here after a choice, and that must not change whether the palette is shown
// next time.
void TRectangleColorPicker::wmclose(TMessage&) {
  if (window_Color_instance != nullptr && window_Color_instance->Rectangle_color_picker == this)
    window_Color_instance->Rectangle_color_picker = nullptr;
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

// Draws two lighter and two darker variants of the chosen colour down the right edge, and stores
// their rectangles and colours for the hit tests of WMMousemove. With L = 0.6 the lightnesses are
// 1.0 (clamped), 0.85, 0.35 and 0.1. Draws nothing until a colour has been chosen; xy_rect must be
// up to date.
void TRectangleColorPicker::Afficher_quatre_case_varier(HDC dc) {
  if (!la_couleur_a_ete_initialiser) return;
  const std::int32_t W = xy_rect.right;
  double H = 0, L = 0, S = 0;
  tcolorref_to_hls(quelle_couleur, H, L, S);
  une_couleur_encore_plus_clair = Get_HLS_RGB(H, std::min(L + 0.5, 1.0), S);
  une_couleur_plus_clair = Get_HLS_RGB(H, std::min(L + 0.25, 1.0), S);
  une_couleur_plus_foncer = Get_HLS_RGB(H, std::max(L - 0.25, 0.0), S);
  une_couleur_encore_plus_foncer = Get_HLS_RGB(H, std::max(L - 0.5, 0.0), S);
  Rect_encore_plus_clair = TRect{W - 18, 10, W - 2, 26};
  Rect_plus_clair = TRect{W - 18, 30, W - 2, 46};
  Rect_plus_foncer = TRect{W - 18, 50, W - 2, 66};
  Rect_encore_plus_foncer = TRect{W - 18, 70, W - 2, 86};
  const std::pair<TRect, COLORREF> cases[4] = {{Rect_encore_plus_clair, une_couleur_encore_plus_clair},
                                                {Rect_plus_clair, une_couleur_plus_clair},
                                                {Rect_plus_foncer, une_couleur_plus_foncer},
                                                {Rect_encore_plus_foncer, une_couleur_encore_plus_foncer}};
  for (const auto& [r, c] : cases) {
    HBRUSH b = CreateSolidBrush(c);
    HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, GetStockObject(BLACK_PEN));
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 4, 4);
    // The old objects go back into the device context first, because a brush still selected cannot
    // be deleted.
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(b);
  }
}

// Writes the name, lightness and HTML code of a colour straight into the strip under the field,
// outside any paint cycle. The next full repaint therefore wipes this text.
void TRectangleColorPicker::Afficher_la_couleur_denomer(COLORREF couleur) {
  const std::string nom = nom_de(couleur);
  if (nom.empty() || hwindow == nullptr) return;
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  HDC dc = GetDC(hwindow);
  Rectangle_plein(dc, 0, H - 38, W - 19, H - 24, 0xFFFFFF);
  Texte_arial(dc, 14, H - 36, nom, 12, 0);
  const std::string code = Code_html(couleur);
  Texte_arial(dc, W - 19 - 6 - Largeur_texte_arial(dc, code, 12), H - 36, code, 12, 0);
  const std::int32_t r = couleur & 0xFF, g = (couleur >> 8) & 0xFF, b = (couleur >> 16) & 0xFF;
  // Perceived lightness in percent, with green weighing the most: pure green gives 59 and pure red
  // 30.
  const std::int32_t lum = rnd(100.0 * (299 * r + 587 * g + 114 * b) / (255.0 * 1000));
  Texte_arial(dc, 124, H - 36, std::to_string(lum) + "%", 12, 0);
  HBRUSH br = CreateSolidBrush(couleur);
  HGDIOBJ ob = SelectObject(dc, br);
  Ellipse(dc, 2, H - 36, 12, H - 26);
  SelectObject(dc, ob);
  DeleteObject(br);
  ReleaseDC(hwindow, dc);
}

void TRectangleColorPicker::Paint(HDC dc, PAINTSTRUCT&) {
  try {
    const std::int64_t debut = GetTickCount();
    GetClientRect(hwindow, &xy_rect);
    const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
    Rectangle_plein(dc, -2, -2, W + 2, H + 2, 0xFFFFFF);
    const std::int32_t w = W - 20, h = H - 36;
    // Both sizes must exceed 1, because the field formula divides by w - 1 and h - 1.
    if (w > 1 && h > 1) {
      Tbloc_de_pixels champ(w, h);
      // 0x7FFFFFFF means that no threshold colour has been picked yet, so nothing is marked.
      const bool marquer = bool_selectionner_le_seuil && color_du_seuil != 0x7FFFFFFF;
      // Pixels near the threshold are drawn inverted, which makes the matching zone stand out on
      // the field.
      champ.Remplir([&](std::int32_t x, std::int32_t y) {
        const COLORREF c = Couleur_du_champ_rectangle(x, y, w, h);
        return marquer && Proche_du_seuil(c, color_du_seuil, byte_effet_seuil_zorid, position_du_seuil)
                   ? (c ^ 0xFFFFFF)
                   : c;
      });
      champ.Dessiner(dc, 0, 0);
    }
    // With the null brush the rectangles below are outlines and do not cover the field.
    HGDIOBJ ob = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 0, H - 38, W, H - 24);
    Rectangle(dc, W - 20, 0, W, H);
    // Rectangles drawn here are kept as members, so clicks are tested against what was last
    // painted.
    rect_selectionner_le_seuil = TRect{6, H - 18, 18, H - 6};
    const TRect& c = rect_selectionner_le_seuil;
    if (!bool_selectionner_le_seuil)
      Rectangle(dc, c.left, c.top, c.right, c.bottom);
    else
      Soft_rectangle(dc, c.left, c.top, c.right, c.bottom, color_du_seuil == 0x7FFFFFFF ? 0xFF0000 : color_du_seuil);
    Texte_arial(dc, 22, H - 16, "Indiquer un seuil", 12, 0);
    Afficher_quatre_case_varier(dc);
    if (bool_selectionner_le_seuil) {
      rect_reglage_du_seuil = TRect{100, H - 18, W - 38, H - 6};
      const TRect& r = rect_reglage_du_seuil;
      Soft_rectangle(dc, r.left, r.top + 2, r.right, r.bottom - 2, 0xFF0000);
      // The slider position is a distance in pixels from the left of the bar, with no scaling; the
      // knob is centred on it.
      Soft_rectangle(dc, r.left + position_du_seuil - 5, r.top, r.left + position_du_seuil + 5, r.bottom, 0x0000FF);
      rect_seuil_a_zorid = TRect{W - 34, H - 18, W - 22, H - 6};
      const TRect& z = rect_seuil_a_zorid;
      if (byte_effet_seuil_zorid == 1)
        Soft_rectangle(dc, z.left, z.top, z.right, z.bottom, 0x00FF00);
      else if (byte_effet_seuil_zorid == 2)
        Soft_rectangle(dc, z.left, z.top, z.right, z.bottom, 0xFFFF00);
      else
        Rectangle(dc, z.left, z.top, z.right, z.bottom);
      // Mode 0 compares with ten times the position, so the number shown is the real limit:
      // position 25 reads 250.
      const std::int32_t v = byte_effet_seuil_zorid == 0 ? position_du_seuil * 10 : position_du_seuil;
      Texte_arial(dc, 100, H - 8, std::to_string(v), 8, 0xFF0000);
    } else {
      // While the threshold is off, its controls are moved outside the window so that no click can
      // hit them.
      rect_reglage_du_seuil = rect_seuil_a_zorid = TRect{-100, -100, -100, -100};
    }
    SelectObject(dc, ob);
    Unit_status::Show_time_during_of_operation(std::int32_t(debut), 1);
  } catch (...) {
    // The exception is reported here instead of leaving the window procedure, which Windows does
    // not expect.
    Signaler_l_echec("Dessin du sélecteur de couleur");
  }
}

void TRectangleColorPicker::WMMousemove(TMessage& msg) {
  focus_si_dedans(hwindow, msg);
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  const POINT p{x, y};
  // The field is tested first, then the swatches, then the slider. The right margin of 44 keeps
  // the swatch column out of the first test.
  if (x >= 0 && y >= 0 && x < W - 44 && y < H - 38) {
    const COLORREF c = Pixel_de_la_fenetre(hwindow, x, y);
    Unit_status::Show_this_color_instead(c);
    Afficher_la_couleur_denomer(c);
    // With the button held, the colour under the mouse also becomes the base of the swatches, so
    // they follow the drag.
    if (Bouton_down) {
      couleur_survolee = c;
      la_couleur_a_ete_initialiser = true;
      quelle_couleur = c;
      // Only the swatches are drawn again: a whole repaint would clear the
      // naming line just written for this colour.
      HDC dc = GetDC(hwindow);
      Afficher_quatre_case_varier(dc);
      ReleaseDC(hwindow, dc);
    }
    return;
  }
  const std::pair<const TRect*, COLORREF> cases[4] = {{&Rect_encore_plus_foncer, une_couleur_encore_plus_foncer},
                                                       {&Rect_encore_plus_clair, une_couleur_encore_plus_clair},
                                                       {&Rect_plus_clair, une_couleur_plus_clair},
                                                       {&Rect_plus_foncer, une_couleur_plus_foncer}};
  for (const auto& [r, c] : cases)
    if (PtInRect(r, p)) {
      Afficher_la_couleur_denomer(c);
      return;
    }
  if (Bouton_down && PtInRect(&rect_reglage_du_seuil, p)) {
    // PtInRect excludes the right edge, so the position stays between 0 and the bar width minus 1.
    // A bar starting at 100 and a mouse at 130 give 30.
    position_du_seuil = x - rect_reglage_du_seuil.left;
    Invalidate();
  }
}

// The threshold controls are tested first; a click anywhere else, swatches included, picks the
// colour found there for the brush.
void TRectangleColorPicker::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  const POINT p{x, y};
  if (PtInRect(&rect_seuil_a_zorid, p)) {
    // Cycles through the three distance modes of Proche_du_seuil: 0, 1, 2, then 0 again.
    byte_effet_seuil_zorid = std::uint8_t((byte_effet_seuil_zorid + 1) % 3);
    Invalidate();
  } else if (PtInRect(&rect_reglage_du_seuil, p)) {
    SetCapture(hwindow);
    Bouton_down = true;
    // Replays the click as a mouse move, so the knob jumps to the clicked place without waiting
    // for a real movement.
    PostMessageA(hwindow, WM_MOUSEMOVE, msg.WParam, msg.LParam);
  } else if (PtInRect(&rect_selectionner_le_seuil, p)) {
    bool_selectionner_le_seuil = !bool_selectionner_le_seuil;
    Invalidate();
  } else {
    // Read before the repaint further down, while the window still shows what the user clicked.
    const COLORREF c = Pixel_de_la_fenetre(hwindow, x, y);
    brosse_courante.lbColor = c;
    if (bool_centrer) {
      if (parent != nullptr && parent->hwindow != nullptr)
        SendMessageA(parent->hwindow, WMP_SET_PAINTURE_CONTROL, WPARAM(parent->hwindow), LPARAM(c));
      // The parent has already received the colour by a synchronous send. The close is posted, not
      // done here, because the rest of this handler still uses the window.
      PostMessageA(hwindow, WM_CLOSE, 0, 0);
    } else {
      Envoyer_la_couleur(2, c);
    }
    GetClientRect(hwindow, &xy_rect);
    // Just the field can set the threshold colour; a click in the strips below leaves it
    // unchanged.
    if (bool_selectionner_le_seuil && y < xy_rect.bottom - 36) color_du_seuil = c;
    Invalidate();
    Update();
    Bouton_down = true;
    // Called after Bouton_down is set, so the swatches and the naming line take the clicked colour
    // at once, after the repaint.
    WMMousemove(msg);
  }
}

void TRectangleColorPicker::WMLBUTTONUP(TMessage&) {
  ReleaseCapture();
  Bouton_down = false;
}

void TRectangleColorPicker::WMRButtonDown(TMessage& msg) {
  // In help mode the click opens help and must not change the pen colour.
  if (Aide_de_la_fenetre_de_dessin(kAide)) return;
  const COLORREF c = Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
  couleur_pinceau_courante = c;
  Envoyer_la_couleur(1, c);
}

// ---- the square picker ------------------------------------------------------------------------

namespace {
// Places a small picker so that its bottom edge, y + h, falls 12 above the bottom of the
// full-screen area, whatever the text height. The height leaves room for the caption and for the
// line of text under the figure.
void placer_petit(std::int32_t hauteur_text, std::int32_t& y, std::int32_t& h) {
  const std::int32_t legende = GetSystemMetrics(SM_CYCAPTION);
  y = GetSystemMetrics(SM_CYFULLSCREEN) - hauteur_text - legende - 220;
  h = legende + hauteur_text + 208;
}
}  // namespace

TCarreColorPicker::TCarreColorPicker(TWinbase* owner) : TReplace_Window(owner) {
  // Measured first: the placement needs it, and painting and mouse handling subtract it from the
  // client height.
  hauteur_text = Hauteur_du_A(14);
  std::int32_t y = 0, h = 0;
  placer_petit(hauteur_text, y, h);
  RegWritePrivateProfileInt("Attributs", "Afficher la palette quadratique", 1);
  create("Choisir une couleur", 20, y, 208, h, true, false, nullptr, -1);
}

TCarreColorPicker::~TCarreColorPicker() {
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WMP_QUATRE_COULEUR_FERMER, 0, 0);
}

std::string TCarreColorPicker::GetClassName() { return "CarreColorPicker"; }
DWORD TCarreColorPicker::Getexstyle() { return kStyleOutil; }

void TCarreColorPicker::WMSYSCOMMAND(TMessage& msg) {
  TReplace_Window::WMSYSCOMMAND(msg);
  if (!fermeture(msg)) return;
  RegWritePrivateProfileInt("Attributs", "Afficher la palette quadratique", 0);
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_QUATRE_COULEUR_FERMER, 0, 0);
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

void TCarreColorPicker::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  const std::int32_t h = H - hauteur_text;
  Rectangle_plein(dc, 0, 0, W, H, 0xFFFFFF);
  if (W > 0 && h > 0) {
    Tbloc_de_pixels figure(W + 1, h + 1);
    // The block is loaded with the white background just painted, so pixels for which
    // Couleur_du_carre gives kRien stay white.
    figure.Lire(dc, 0, 0);
    for (std::int32_t j = 0; j <= h; ++j)
      for (std::int32_t i = 0; i <= W; ++i) {
        const COLORREF c = Couleur_du_carre(i, j, W, h, angle_triangle);
        if (c != kRien) figure.Set(i, j, c);
      }
    figure.Dessiner(dc, 0, 0);
  }
  HGDIOBJ ob = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, 0, H - hauteur_text, W, H);
  HBRUSH b = CreateSolidBrush(couleur_survoler);
  SelectObject(dc, b);
  Ellipse(dc, 2, H - 12, 12, H - 2);
  SelectObject(dc, ob);
  DeleteObject(b);
  const std::string nom = nom_de(couleur_survoler);
  if (!nom.empty()) {
    Texte_arial(dc, 14, H - 12, nom, 12, 0);
    const std::string code = Code_html(couleur_survoler);
    Texte_arial(dc, W - 6 - Largeur_texte_arial(dc, code, 12), H - 12, code, 12, 0);
  }
}

void TCarreColorPicker::WMMousemove(TMessage& msg) {
  focus_si_dedans(hwindow, msg);
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  const COLORREF c = Pixel_de_la_fenetre(hwindow, x, y);
  // This only queues the repaint, so the hovered colour and the angle set further down are already
  // in place when Paint runs.
  Invalidate();
  Unit_status::Show_this_color_instead(c);
  couleur_survoler = c;
  if (bouton_down) {
    GetClientRect(hwindow, &xy_rect);
    // The square turns to point one corner at the mouse. The centre must be the one used by Paint,
    // with the text strip left out of the height.
    angle_triangle = angle_radian(xy_rect.right / 2, (xy_rect.bottom - hauteur_text) / 2, x, y);
  }
}

void TCarreColorPicker::WMLBUTTONDOWN(TMessage&) {
  SetCapture(hwindow);
  bouton_down = true;
}

// The colour is taken on release, since pressing and dragging turns the square.
void TCarreColorPicker::WMLBUTTONUP(TMessage& msg) {
  const COLORREF c = Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
  brosse_courante.lbColor = c;
  Envoyer_la_couleur(2, 0);
  ReleaseCapture();
  bouton_down = false;
}

void TCarreColorPicker::WMRButtonDown(TMessage& msg) {
  if (Aide_de_la_fenetre_de_dessin(kAide)) return;
  couleur_pinceau_courante = Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
  Envoyer_la_couleur(1, 0);
}

// ---- the circular picker -----------------------------------------------------------------------

TMoveColorPicker::TMoveColorPicker(TWinbase* owner) : TReplace_Window(owner) {
  hauteur_text = Hauteur_du_A(14);
  std::int32_t y = 0, h = 0;
  placer_petit(hauteur_text, y, h);
  create("Choisir une couleur", 20, y, 208, h, true, false, nullptr, -1);
}

TMoveColorPicker::~TMoveColorPicker() {
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WMP_OBJET_FERMER, 0, 0);
}

std::string TMoveColorPicker::GetClassName() { return "Circle_Sphere"; }
DWORD TMoveColorPicker::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD TMoveColorPicker::Getexstyle() { return kStyleOutil; }

void TMoveColorPicker::Setupwindow() {
  TReplace_Window::Setupwindow();
  ShowWindow(hwindow, SW_SHOW);
  // The disc starts unturned at each opening; the offsets then build up with every drag.
  offset_move = offset_vert = 0;
  down = false;
  focus_au_cadre();
}

void TMoveColorPicker::WMSYSCOMMAND(TMessage& msg) {
  TReplace_Window::WMSYSCOMMAND(msg);
  if (!fermeture(msg)) return;
  RegWritePrivateProfileInt("Attributs", "Afficher la palette circulaire", 0);
  if (window_Color_instance != nullptr && window_Color_instance->Rolling_color_picker == this)
    window_Color_instance->Rolling_color_picker = nullptr;
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

void TMoveColorPicker::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  Rectangle_plein(dc, 0, 0, xy_rect.right, xy_rect.bottom, 0xFFFFFF);
  Tbloc_de_pixels disque(201, 201);
  // Keeps the pixels strictly inside a radius of 100. Each column is worth 0.9 degree, so the disc
  // shows half of the hue circle and dragging brings in the rest. Column 100 with a horizontal
  // offset of 30 has hue 120.
  for (std::int32_t i = 0; i < 200; ++i)
    for (std::int32_t j = 0; j < 200; ++j)
      if ((i - 100) * (i - 100) + (j - 100) * (j - 100) < 10000)
        disque.Set(i, 200 - j, Local_HLS_to_TColorRef(i * 360.0 / 400 + offset_move, j, offset_vert, 1));
  disque.Dessiner(dc, 0, 0);
}

void TMoveColorPicker::WMMousemove(TMessage& msg) {
  if (Fenetre_de_dessin_en_aide()) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  focus_si_dedans(hwindow, msg);
  if (down) {
    POINT p{0, 0};
    GetCursorPos(&p);
    // Moving right lowers the offset, so the colours travel with the mouse; one pixel is worth one
    // degree. Screen coordinates are used here and in WMLBUTTONDOWN, so the two positions can be
    // subtracted.
    offset_move += pred_pt.x - p.x;
    offset_vert += p.y - pred_pt.y;
    pred_pt = p;
    Invalidate();
    // Repaints immediately, so that the pixel read just below belongs to the disc as it now
    // stands.
    Update();
  }
  const COLORREF c = Pixel_sous_le_curseur(hwindow);
  Unit_status::Show_une_couleur(c, 0x800000, 20000, "");
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  HDC dc = GetDC(hwindow);
  const std::string code = Code_html(c);
  std::int32_t zeros = 0;
  // A code with exactly four zeros, such as FF0000, is written in blue; the others are black.
  for (char ch : code) zeros += ch == '0';
  Rectangle_plein(dc, 0, H - hauteur_text, 60, H, 0xFFFFFF);
  Texte_arial(dc, 10, H - hauteur_text, code, 14, zeros == 4 ? 0xFF0000 : 0);
  Rectangle_plein(dc, 60, H - hauteur_text, W - 32, H, 0xFFFFFF);
  const std::string nom = nom_de(c);
  if (!nom.empty()) Texte_arial(dc, 60, H - hauteur_text, nom, 14, 0);
  Rectangle_plein(dc, W - 32, H - hauteur_text + 2, W - 4, H - 2, c);
  ReleaseDC(hwindow, dc);
  if (parent != nullptr && parent->parent != nullptr && parent->parent->hwindow != nullptr)
    PostMessageA(parent->parent->hwindow, WMP_STATUS_TOOLS, 5, 0);
}

void TMoveColorPicker::WMLBUTTONDOWN(TMessage& msg) {
  TReplace_Window::WMLBUTTONDOWN(msg);
  if (Aide_de_la_fenetre_de_dessin(506)) return;
  down = true;
  // The starting point must be recorded before the first move, or the disc would jump by the
  // distance from the previous drag.
  GetCursorPos(&pred_pt);
  SetCapture(hwindow);
}

void TMoveColorPicker::WMLBUTTONUP(TMessage&) {
  ReleaseCapture();
  down = false;
  // The colour under the cursor at release becomes the brush colour, after a drag as after a plain
  // click.
  const COLORREF c = Pixel_sous_le_curseur(hwindow);
  brosse_courante.lbColor = c;
  Envoyer_la_couleur(2, c);
}

void TMoveColorPicker::WMRBUTTONUP(TMessage&) {
  const COLORREF c = Pixel_sous_le_curseur(hwindow);
  couleur_pinceau_courante = c;
  Envoyer_la_couleur(1, c);
}

// ---- the CMYK picker ----------------------------------------------------------------------------

TCMYK_color_picker::TCMYK_color_picker(TWinbase* owner) : TReplace_Window(owner) {
  std::int32_t x = 0, y = 0, l = 0, h = 0;
  placer_en_bas_a_droite(x, y, l, h);
  create("Couleur CMJN", x, y, l, h, true, false, nullptr, -1);
}

TCMYK_color_picker::~TCMYK_color_picker() {
  // Covers closings that do not go through the system command, so that the shared pointer never
  // outlives this object.
  if (window_Color_instance != nullptr && window_Color_instance->CMYK_color_picker == this)
    window_Color_instance->CMYK_color_picker = nullptr;
}

std::string TCMYK_color_picker::GetClassName() { return "Zorid_rozo_CMYK_Color_Picker"; }
DWORD TCMYK_color_picker::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD TCMYK_color_picker::Getexstyle() { return kStyleOutil; }

void TCMYK_color_picker::WMSYSCOMMAND(TMessage& msg) {
  TReplace_Window::WMSYSCOMMAND(msg);
  if (!fermeture(msg)) return;
  // The CMYK picker tells its owner nothing when it goes: its menu item is
  // unchecked here, or it would still show the picker open.
  if (window_Color_instance != nullptr && window_Color_instance->CMYK_color_picker == this) {
    window_Color_instance->CMYK_color_picker = nullptr;
    window_Color_instance->Decocher_le_selecteur(kCmdPaletteCMYK);
  }
  RegWritePrivateProfileInt("Attributs", "Afficher la palette CMYK", 0);
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

// Draws the bare field into any device context: the screen for Paint, a memory bitmap for
// WMMousemove.
void TCMYK_color_picker::Methode_de_painture(HDC dc) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  if (W <= 0 || H <= 0) return;
  const std::int32_t m = Mode_cmjn(indice_cmjn);
  Tbloc_de_pixels champ(W, H);
  champ.Remplir([&](std::int32_t x, std::int32_t y) { return Couleur_cmjn(m, x, y, W, H); });
  champ.Dessiner(dc, 0, 0);
}

void TCMYK_color_picker::Paint(HDC dc, PAINTSTRUCT&) { Methode_de_painture(dc); }

// Rebuilds the field in memory on each move, reads the colour there before any text is added,
// writes the ink percentages and the name over it, then copies the result in one go. The text can
// thus neither falsify the colour nor flicker.
void TCMYK_color_picker::WMMousemove(TMessage& msg) {
  focus_si_dedans(hwindow, msg);
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  if (W <= 0 || H <= 0) return;
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  HDC ecran = GetDC(hwindow);
  HDC mem = CreateCompatibleDC(ecran);
  HBITMAP bm = CreateCompatibleBitmap(ecran, W, H);
  HGDIOBJ old = SelectObject(mem, bm);
  Methode_de_painture(mem);
  COLORREF c = GetPixel(mem, x, y);
  // GetPixel gives CLR_INVALID for a point outside the bitmap; black is used instead.
  if (c == CLR_INVALID) c = 0;
  double C = 0, M = 0, Y = 0, K = 0;
  RGB_to_CMYB(c, C, M, Y, K);
  const std::string texte = "Cyan=" + std::to_string(rnd(100 * C)) + "%" + " Magenta=" + std::to_string(rnd(100 * M)) +
                            "%" + " Jaune=" + std::to_string(rnd(100 * Y)) + "%" + " Noir=" +
                            std::to_string(rnd(100 * K)) + "%";
  // The text goes to the half of the window away from the mouse: white at the bottom, where black
  // ink darkens most modes, or dark blue at the top.
  const bool haut = y < H / 2;
  HFONT f = Get_MakeDefaultCalibri(18, false);
  HGDIOBJ of = SelectObject(mem, f);
  SetBkMode(mem, TRANSPARENT);
  SIZE s{0, 0};
  GetTextExtentPoint32A(mem, texte.c_str(), std::int32_t(texte.size()), &s);
  SetTextColor(mem, haut ? 0xFFFFFF : 0x800000);
  TextOutA(mem, (W - s.cx) / 2, haut ? H - 20 : 2, texte.c_str(), std::int32_t(texte.size()));
  const std::string nom = nom_de(c);
  if (!nom.empty()) {
    GetTextExtentPoint32A(mem, nom.c_str(), std::int32_t(nom.size()), &s);
    TextOutA(mem, (W - s.cx) / 2, haut ? H - 40 : 20, nom.c_str(), std::int32_t(nom.size()));
  }
  // The font and the bitmap are taken out of the memory context before they are deleted, and that
  // context goes last.
  SelectObject(mem, of);
  DeleteObject(f);
  BitBlt(ecran, 0, 0, W, H, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(bm);
  DeleteDC(mem);
  ReleaseDC(hwindow, ecran);
  Unit_status::Show_une_couleur(c, 0xFF0000, 5000, Texte_de_la_chaine(1826));
}

void TCMYK_color_picker::WMMOUSEWHEEL(TMessage& msg) {
  // The high word is a signed wheel delta, 120 for one notch forward. The index may run below 0 or
  // past 10; Mode_cmjn brings it back when painting.
  indice_cmjn += std::int16_t(HIWORD(msg.WParam)) == 120 ? 1 : -1;
  Invalidate();
  Unit_status::Show_a_message_loadstring(1826);
}

void TCMYK_color_picker::WMLBUTTONDOWN(TMessage& msg) {
  brosse_courante.lbColor = Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
  Envoyer_la_couleur(2, 0);
}

void TCMYK_color_picker::WMRButtonDown(TMessage& msg) {
  if (Aide_de_la_fenetre_de_dessin(kAide)) return;
  const COLORREF c = Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
  couleur_pinceau_courante = c;
  Envoyer_la_couleur(1, c);
}

void TCMYK_color_picker::WMMBUTTONDOWN(TMessage& msg) {
  // The middle button copies the HTML code of the colour and changes neither the brush nor the
  // pen.
  const COLORREF c = Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
  Methode_copy_code_html(this, c, Code_html_simple(c));
}

// ---- the rainbow picker ---------------------------------------------------------------------------

TRainbow_color_picked::TRainbow_color_picked(TWinbase* owner) : TReplace_Window(owner) {
  std::int32_t x = 0, y = 0, l = 0, h = 0;
  placer_en_bas_a_droite(x, y, l, h);
  create("Rainbow Color Picker", x, y, l, h, true, false, nullptr, -1);
}

TRainbow_color_picked::~TRainbow_color_picked() {
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WMP_QUATRE_COULEUR_FERMER, 2, 0);
}

std::string TRainbow_color_picked::GetClassName() { return "Zorid_rozo_Rainbow_color_picker"; }
DWORD TRainbow_color_picked::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD TRainbow_color_picked::Getexstyle() { return kStyleOutil; }

void TRainbow_color_picked::Setupwindow() {
  TReplace_Window::Setupwindow();
  focus_au_cadre();
}

void TRainbow_color_picked::WMSYSCOMMAND(TMessage& msg) {
  TReplace_Window::WMSYSCOMMAND(msg);
  if (!fermeture(msg)) return;
  if (window_Color_instance != nullptr && window_Color_instance->Arc_en_ciel_color_picker == this)
    window_Color_instance->Arc_en_ciel_color_picker = nullptr;
  RegWritePrivateProfileInt("Attributs", "Afficher la palette de l'arc en ciel", 0);
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

void TRainbow_color_picked::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  Tbloc_de_pixels image(W, H);
  image.Remplir([&](std::int32_t x, std::int32_t y) {
    const COLORREF c = Couleur_arc_en_ciel(x, y, W, H, modifier_la_couleur, une_couleur_par_default, option_noir_au_blanc);
    // The gaps and the outside of the ring have no colour of their own and are painted white.
    return c == kRien ? COLORREF(0xFFFFFF) : c;
  });
  image.Dessiner(dc, 0, 0);
}

void TRainbow_color_picked::WMMousemove(TMessage& msg) {
  if (Dans_le_client(hwindow, X_du_message(msg), Y_du_message(msg)) && GetFocus() != hwindow) SetFocus(hwindow);
  Unit_status::Show_une_couleur(Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg)), 0xFF0000, 5000,
                                "Cliquez avec le bouton droit pour obtenir d'autre variation");
}

void TRainbow_color_picked::WMMOUSEWHEEL(TMessage&) {
  // Steps through the six shadings of Couleur_arc_en_ciel, 0 to 5. They show in the full wheel;
  // the single-hue disc ignores them.
  option_noir_au_blanc = (option_noir_au_blanc + 1) % 6;
  Invalidate();
}

void TRainbow_color_picked::WMLBUTTONDOWN(TMessage& msg) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  // The same limits as in Couleur_arc_en_ciel. For a 320 by 320 area, a click at distance 120 hits
  // the ring, at 90 the disc, and at 100 the white gap, which picks nothing.
  const double D = distance(W / 2, H / 2, W, H / 2), G = 2 * D / 3;
  const double d = distance(W / 2, H / 2, x, y);
  if (G < d && d < D - 10) {
    // A click on the ring picks no colour: it fills the disc with shades of that hue, until a
    // right click brings the full wheel back.
    modifier_la_couleur = true;
    une_couleur_par_default = Get_HLS_RGB(angle_radian(W / 2, H / 2, x, y) * 180 / M_PI, 0.5, 1);
  } else if (d < G - 10) {
    brosse_courante.lbColor = Pixel_de_la_fenetre(hwindow, x, y);
    Envoyer_la_couleur(2, 0);
  }
  Invalidate();
}

void TRainbow_color_picked::WMRButtonDown(TMessage& msg) {
  if (Aide_de_la_fenetre_de_dessin(kAide)) return;
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  const std::int32_t x = X_du_message(msg), y = Y_du_message(msg);
  const double D = distance(W / 2, H / 2, W, H / 2), G = 2 * D / 3;
  if (distance(W / 2, H / 2, x, y) < G - 10) {
    // The pen colour is read before the mode and the shading change, while the window still shows
    // the clicked colour.
    couleur_pinceau_courante = Pixel_de_la_fenetre(hwindow, x, y);
    Envoyer_la_couleur(1, 0);
  }
  // Done wherever the click lands, even outside the disc: the full wheel returns with the next
  // shading.
  modifier_la_couleur = false;
  option_noir_au_blanc = (option_noir_au_blanc + 1) % 6;
  Invalidate();
}
