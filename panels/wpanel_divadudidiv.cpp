// The divadudidiv panel and its saturation slider (see wpanel_divadudidiv.h).

#include "panels/wpanel_divadudidiv.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "foundation/pascal_math.h"        // pas_round
#include "foundation/trec_pref.h"          // the Varlen preference
#include "foundation/hls_rvb.h"            // Get_HLS_RGB
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/uregedit.h"
#include "framework/brosses_courantes.h"   // brosse_courante
#include "framework/messages_prives.h"
#include "model/tforme_color.h"            // couleur_pinceau_courante
#include "foundation/wutil_draw.h"         // text_out_color_number, text_out_find_next
#include "foundation/wutil_fonts.h"        // Get_Make_Arial_Narrow, Get_MakeDefaultCalibri
#include "foundation/wutil_gradient.h"     // Rozo_diagonale_rect, Rozo_diagonale_xy
#include "framework/disque_window_aide.h"
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/lec_color.h"           // liste_couleurs_nommees
#include "framework/status_line.h"
#include "model/calque.h"
#include "panels/panneaux_couleurs.h"
#include "panels/title_palette.h"          // wpanel_divadudidiv
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "platform/vcl/graphics.h"         // TBitmap
#include "view/services_de_la_fenetre.h"
#include "view/filtre_temps_reel.h"

// Paints a hue and lightness field and turns the pointer's position on it into the current brush
// or pen colour, a recolouring of the selection, or a bitmap filter. The field panel and its
// slider find each other through two globals: the slider holds the saturation, and the panel reads
// it at each paint and each colour lookup. A button press records which button is down, and the
// moves that follow recolour the selection until a release. Painting and picking must use the same
// cell size, saturation and grey flag, otherwise the colour applied would differ from the one
// displayed.
twpanel_chrome_slider* wpanel_chrome_slider = nullptr;

namespace {
std::int32_t rond(double v) { return std::int32_t(pas_round(static_cast<long double>(v))); }
// Without a slider the field is at full saturation, so the panel also works on its own.
double saturation_du_champ() { return wpanel_chrome_slider != nullptr ? wpanel_chrome_slider->saturation : 1.0; }
// True implies that the window services exist, which is why callers dereference them without a
// further test.
bool aide() { return Disque_window_Aide && Disque_window_services() != nullptr; }
// Null while there are no window services; callers test the handle before sending a message.
HWND dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }
}  // namespace

void Calculer_le_champ_divadudidiv(TFastBitmap2& b, std::int32_t W, std::int32_t H, std::int32_t g, double saturation,
                                   bool monochrome) {
  // Returns before `b` is created, so a caller must not show it in that case; Paint makes the same
  // test first. Height 1 would also divide by n - 1 = 0 in the row terms.
  if (H <= 2 || W <= 0) return;
  // The cell size is a divisor below, so zero or a negative value becomes 1.
  if (g < 1) g = 1;
  b.Creer(W, H);
  // Couleur_du_champ_divadudidiv taken apart: the lightness terms once per
  // column, the hue terms once per row; the same colours to the bit.
  auto cellule = [g](std::int32_t v, std::int32_t n) {
    // Snaps v to the nearest multiple of g, then scales to 0..1. With g = 8 and n = 101, v = 13
    // gives 13 / 8 = 1.625, rounded to 2, so 16 / 100 = 0.16. The min caps the last cell: with n =
    // 96, v = 95 rounds to 96, is held at 95 and gives exactly 1.
    return double(std::min(n - 1, std::int32_t(pas_round(static_cast<long double>(double(v) / g))) * g)) / double(n - 1);
  };
  std::vector<TTermes_de_lumiere> colonnes(static_cast<std::size_t>(W));
  // A single column has no n - 1 to divide by, so its lightness is set to 0.
  for (std::int32_t i = 0; i < W; ++i)
    colonnes[std::size_t(i)] = Termes_de_lumiere(W > 1 ? cellule(i, W) : 0.0, saturation);
  for (std::int32_t j = 0; j < H; ++j) {
    // Hue in degrees down the height: with g = 1 and H = 101, row 25 gives 0.25 × 360 = 90.
    const TTermes_de_teinte t = Termes_de_teinte(cellule(j, H) * 360.0);
    for (std::int32_t i = 0; i < W; ++i) {
      const COLORREF c = Couleur_des_termes(t, colonnes[std::size_t(i)]);
      b.SetPixel_simple(i, j, monochrome ? Gris_monochrome(c) : c);
    }
  }
}

// The clamp matters because a captured drag can report x left of 0 or beyond W. With Ctrl, x = 47
// over W = 200 gives 0.235, then 23.5 / 5 = 4.7, rounded to 5, so 0.25. A zero width gives 0.
double Saturation_du_glisseur(std::int32_t x, std::int32_t W, bool ctrl) {
  double S = W != 0 ? double(x) / double(W) : 0.0;
  S = std::min(std::max(S, 0.0), 1.0);
  if (ctrl) S = double(rond(S * 100.0 / 5.0)) * 5.0 / 100.0;
  return S;
}

// The comparison is exact: 1.0 reads "100", while 0.999 rounds to the same number but reads
// "100%".
std::string Texte_du_glisseur(double S) { return std::to_string(rond(S * 100)) + (S == 1.0 ? "" : "%"); }

// ---- the panel ---------------------------------------------------------------------------

twpanel_divadudidiv::twpanel_divadudidiv(TWinbase* owner) : twpanel_16_millions_of_color(owner) {
  // Set before the window is created, so code reached during creation already finds the panel.
  wpanel_divadudidiv = this;
  Creer_le_panneau("Divadudidiv");
}

twpanel_divadudidiv::~twpanel_divadudidiv() {
  // The global is cleared only if it still points here; a panel created since keeps its
  // registration.
  if (wpanel_divadudidiv == this) wpanel_divadudidiv = nullptr;
}

std::string twpanel_divadudidiv::GetClassName() { return "TPanel_Divadudidiv_Complet"; }
DWORD twpanel_divadudidiv::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }

HFONT twpanel_divadudidiv::Avec_quelle_caractere() { return Police_du_panneau("Divadudidiv", 20); }
HFONT twpanel_divadudidiv::Avec_quelle_caractere_small() { return Police_du_panneau("Divadudidiv font small", 14); }
// The caller owns the returned font and must delete it.
HFONT twpanel_divadudidiv::Avec_quelle_caractere_fatten() {
  const std::int32_t t = RegGetPrivateProfileInt("Panel  N°15", "Divadudidiv font fatten", 22);
  // A missing setting also reads as 22, so this writes the default out and leaves an entry that
  // can be edited.
  if (t == 22) RegWritePrivateProfileInt("Panel  N°15", "Divadudidiv font fatten", 22);
  return Get_Make_Arial_Narrow(t);
}

COLORREF twpanel_divadudidiv::Couleur_au_point(POINT p) {
  const RECT rc = Rectangle_client(hwindow);
  if (!Point_dans(rc, p)) return 0;
  return Couleur_du_champ_divadudidiv(p.x, p.y, rc.right, rc.bottom, granularite, saturation_du_champ(),
                                      monochrome != 0);
}

COLORREF twpanel_divadudidiv::Get_color(const TMessage& msg) { return Couleur_au_point(Point_du_message(msg)); }

// The pointer's half decides the side: below the middle the line is drawn at y from the top,
// otherwise it is mirrored from the bottom. With H = 400, a text height of 20 and y = 24, the
// mirrored line starts at 400 - 20 - 4 - 24 = 352.
void twpanel_divadudidiv::Affiche_cette_string(HDC dc, const std::string& texte, std::int32_t y, bool gras, POINT p,
                                               std::int32_t W, std::int32_t H) {
  const bool ctrl = Touche_ctrl();
  if (ctrl || !gras) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
  } else {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 255));
  }
  // Plain texts longer than 17 characters, such as long colour names, start with a smaller narrow
  // font.
  HFONT f = (!gras && texte.size() > 17) ? Get_Make_Arial_Narrow(16) : Avec_quelle_caractere_fatten();
  HGDIOBJ af = SelectObject(dc, f);
  SIZE s = Mesure_du_texte(dc, texte);
  // Keeps at least 20 pixels free across the width: in W = 200 a text of 185 is too wide and takes
  // the small font. The first font is deselected before its deletion, and the text is measured
  // again because x and y2 depend on its size.
  if (s.cx + 20 > W) {
    SelectObject(dc, af);
    DeleteObject(f);
    f = Avec_quelle_caractere_small();
    af = SelectObject(dc, f);
    s = Mesure_du_texte(dc, texte);
  }
  const std::int32_t x = (W - s.cx) / 2;
  if (p.y > H / 2) {
    Ecrire(dc, x, y, texte);
  } else {
    const std::int32_t y2 = H - s.cy - 4 - y;
    Ecrire(dc, x, y2, texte);
    text_out_color_number(dc, x, y2, texte, ctrl ? RGB(255, 255, 0) : RGB(0, 0, 0));
    text_out_find_next(dc, x, y2, texte, "°", RGB(0, 255, 255));
    text_out_find_next(dc, x, y2, texte, "%", RGB(0, 255, 255));
  }
  // GDI must not delete a font that is still selected, so the previous one goes back first.
  SelectObject(dc, af);
  DeleteObject(f);
}

void twpanel_divadudidiv::Paint(HDC dc, PAINTSTRUCT&) {
  const RECT rc = Rectangle_client(hwindow);
  const std::int32_t W = rc.right, H = rc.bottom;
  if (H <= 2 || W <= 0) return;
  {
    // The field goes down first, as all the read-outs are drawn over it.
    TFastBitmap2 b;
    Calculer_le_champ_divadudidiv(b, W, H, granularite, saturation_du_champ(), monochrome != 0);
    b.Showbitmap(dc);
    b.Free();
  }
  const POINT p = Pointeur_dans(hwindow);
  const bool dedans = Point_dans(rc, p);
  // Outside the panel the read-out shows nothing: the field has no colour there.
  if (!dedans) return;
  const COLORREF c = Couleur_au_point(p);
  if (Touche_shift()) {
    // R2_NOT inverts the pixels beneath, so the cross hair shows on both light and dark colours.
    // The lines stop 10 pixels short of the pointer and leave the picked spot uncovered.
    const int ancien = SetROP2(dc, R2_NOT);
    auto ligne = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
      MoveToEx(dc, x1, y1, nullptr);
      LineTo(dc, x2, y2);
    };
    ligne(p.x - 10, p.y, 0, p.y);
    ligne(p.x + 10, p.y, W, p.y);
    ligne(p.x, p.y - 10, p.x, 0);
    ligne(p.x, p.y + 10, p.x, H);
    SetROP2(dc, ancien);
  } else if (Touche_ctrl()) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(207, 230, 253));
    HGDIOBJ ap = SelectObject(dc, pen);
    const std::int32_t pas = std::max<std::int32_t>(10, granularite);
    for (std::int32_t k = 0; k < W; k += pas) {
      MoveToEx(dc, granularite * k, -1, nullptr);
      LineTo(dc, granularite * k, H + 1);
    }
    for (std::int32_t d = 0; d < H; d += pas) {
      MoveToEx(dc, -1, granularite * d, nullptr);
      LineTo(dc, W + 1, granularite * d);
    }
    SelectObject(dc, ap);
    DeleteObject(pen);
  }
  {
    HBRUSH b = CreateSolidBrush(c);
    HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, GetStockObject(NULL_PEN));
    // The bar takes the same side as the texts and sits in the gap between the lines at 48 and 88.
    // The null pen leaves it without an outline.
    if (p.y > H / 2)
      Rectangle(dc, -1, 74, W + 1, 84);
    else
      Rectangle(dc, -1, H - 84, W + 1, H - 74);
    SelectObject(dc, ab);
    SelectObject(dc, ap);
    DeleteObject(b);
  }
  Affiche_cette_string(dc, Texte_teinte_lum_sat(c), 144, true, p, W, H);
  Affiche_cette_string(dc, Texte_cyan_magenta(c), 88, true, p, W, H);
  Affiche_cette_string(dc, Texte_jaune_noir(c), 116, true, p, W, H);
  Affiche_cette_string(dc, Texte_rgb(c), 24, false, p, W, H);
  Affiche_cette_string(dc, Texte_hexadecimal(c), 48, false, p, W, H);
  if (liste_couleurs_nommees != nullptr) {
    const std::string nom = liste_couleurs_nommees->Recherche_couleur_plus_proche(c);
    if (!nom.empty()) Affiche_cette_string(dc, nom, 0, false, p, W, H);
  }
}

void twpanel_divadudidiv::recolorer(COLORREF c) {
  // The selection is changed even without window services; they are needed just for the redraw,
  // which is skipped when nothing changed.
  if (Changer_la_couleur_de_la_selection(c, gauche != 0) && Disque_window_services() != nullptr)
    Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(true, true);
}

void twpanel_divadudidiv::WMLBUTTONDOWN(TMessage& msg) {
  gauche = -1;
  la_souris_est_capture = -1;
  if (aide()) {
    Disque_window_services()->is_aide_context(429);
    return;
  }
  // While the real-time filter runs, a click ends the preview instead of choosing a colour. The
  // saved bitmap is dropped without being copied back.
  if (filtre_bitmap_en_temps_reel) {
    image_before.reset();
    Effet_bitmap_filtre_real_time(false);
    return;
  }
  const COLORREF c = Get_color(msg);
  const bool shift = Touche_shift(), ctrl = Touche_ctrl();
  if (ctrl && shift) {
    // The last parameter tells the two filter clicks apart: 1 with Ctrl and Shift, 0 with Shift
    // alone.
    if (HWND d = dessin()) SendMessageA(d, WMP_APPLY_FILTER, WPARAM(c), 1);
  } else if (ctrl) {
    monochrome = monochrome != 0 ? 0 : -1;
    Invalidate();
  } else if (shift) {
    if (HWND d = dessin()) SendMessageA(d, WMP_APPLY_FILTER, WPARAM(c), 0);
  } else {
    brosse_courante.lbColor = c;
    // The message carries the colour: a lone segment shows it as its stroke.
    if (HWND d = dessin()) SendMessageA(d, WMP_SET_COULEUR, 2, LPARAM(c));
    // A failure while recolouring leaves the selection as it is and says so
    // once, instead of vanishing without a word.
    try {
      recolorer(c);
    } catch (const std::exception&) {
      Unit_status::Show_a_message(Texte_de_la_chaine(8363).c_str(), 3200, RGB(255, 0, 0), -1);
    }
  }
}

void twpanel_divadudidiv::WMRButtonDown(TMessage& msg) {
  // Later moves pass this flag on when recolouring. The press itself does not call recolorer, so
  // the selection follows once the pointer moves.
  gauche = 0;
  la_souris_est_capture = -1;
  if (aide()) {
    Disque_window_services()->is_aide_context(429);
    return;
  }
  couleur_pinceau_courante = Get_color(msg);
  if (HWND d = dessin()) SendMessageA(d, WMP_SET_COULEUR, 1, LPARAM(couleur_pinceau_courante));
}

// Either button's release ends the recolouring, whichever one started it.
void twpanel_divadudidiv::WMLBUTTONUP(TMessage&) { la_souris_est_capture = 0; }
void twpanel_divadudidiv::WMRBUTTONUP(TMessage&) { la_souris_est_capture = 0; }

void twpanel_divadudidiv::WMMousemove(TMessage& msg) {
  if (aide()) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  Invalidate();
  // Forces the paint at once, so the read-outs keep up with the pointer; the whole field is
  // recomputed at each move.
  UpdateWindow(hwindow);
  const COLORREF c = Get_color(msg);
  Montrer_la_couleur_survolee(c);
  if (filtre_bitmap_en_temps_reel) {
    TCalque* l = Calque_actif_des_panneaux();
    // Null when the last selected element is not a bitmap; nothing is then saved or restored.
    auto* image = l != nullptr ? dynamic_cast<Tforme_TBitMap*>(l->last_selection()) : nullptr;
    // Saved at the first move of a preview and kept until a click drops it.
    if (image_before == nullptr && image != nullptr) {
      image_before = std::make_unique<TBitmap>();
      image_before->Assign(image->BitMap.get());
    }
    // Each move starts again from the saved bitmap; otherwise the filters of successive colours
    // would pile up on one another.
    if (image_before != nullptr && image != nullptr) image->BitMap->Assign(image_before.get());
    if (HWND d = dessin()) SendMessageA(d, WMP_APPLY_FILTER, WPARAM(c), Touche_ctrl() ? 1 : 0);
  }
  if (la_souris_est_capture != 0) {
    try {
      recolorer(c);
    } catch (const std::exception&) {
      Unit_status::Show_a_message(Texte_de_la_chaine(8363).c_str(), 3200, RGB(255, 0, 0), -1);
      // Ends the drag after a failure, so the message is not repeated at every further move.
      la_souris_est_capture = 0;
    }
  }
}

void twpanel_divadudidiv::WMMOUSEWHEEL(TMessage& msg) {
  granularite += GET_WHEEL_DELTA_WPARAM(msg.WParam) < 0 ? 1 : -1;
  // The cell size must stay at least 1 because it is a divisor; at 32 a further turn down gives
  // 33, brought back to 32.
  granularite = std::clamp(granularite, 1, 32);
  Invalidate();
  UpdateWindow(hwindow);
}

// ---- the slider --------------------------------------------------------------------------

twpanel_chrome_slider::twpanel_chrome_slider(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  wpanel_chrome_slider = this;
  Create("Slider_chrome");
}

twpanel_chrome_slider::~twpanel_chrome_slider() {
  if (wpanel_chrome_slider == this) wpanel_chrome_slider = nullptr;
}

DWORD twpanel_chrome_slider::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }

bool twpanel_chrome_slider::Cache_Paint(HDC dc) {
  const RECT r = Rectangle_client(hwindow);
  const POINT q = Pointeur_dans(hwindow);
  Rozo_diagonale_rect(dc, TRect{r.left, r.top, r.right, r.bottom}, RGB(0, 255, 255),
                      Point_dans(r, q) ? RGB(255, 255, 0) : RGB(255, 255, 255));
  Rozo_diagonale_xy(dc, 0, r.top + 6, r.right - 10, r.bottom - 11, r.right + 1, 18, RGB(255, 255, 255), RGB(0, 255, 0));
  // The text's left edge: a width of 232 at saturation 0.25 gives 200 × 0.25 = 50. The max covers
  // a window narrower than 32 pixels.
  const std::int32_t k = std::max(0, rond((r.right - 32) * saturation));
  const bool ctrl = Touche_ctrl(), shift = Touche_shift();
  // Draws two dotted lines, on odd x only, leaving 10 pixels free on each side of k.
  auto points = [&](COLORREF (*couleur)(std::int32_t, std::int32_t), std::int32_t y1, std::int32_t y2) {
    for (std::int32_t x = k - 10; x >= r.left + 10; --x)
      if (x % 2 != 0) {
        SetPixel(dc, x, y1, couleur(x, r.left));
        SetPixel(dc, x, y2, couleur(x, r.left));
      }
    for (std::int32_t x = k + 10; x <= r.right - 10; ++x)
      if (x % 2 != 0) {
        SetPixel(dc, x, y1, couleur(x, r.left));
        SetPixel(dc, x, y2, couleur(x, r.left));
      }
  };
  if (ctrl) points([](std::int32_t, std::int32_t) { return COLORREF(0); }, r.top + 6, r.bottom - 6);
  if (shift)
    points([](std::int32_t x, std::int32_t l) { return Get_HLS_RGB(x * 360.0 / (l + 10), 0.5, 1); }, r.top + 6,
           r.bottom - 7);
  HFONT f = trec_pref.bool_Options_a_varlen_cochers_par_default != 0 ? Get_MakeDefaultTimes(24)
                                                                      : Get_MakeDefaultCalibri(24, false);
  HGDIOBJ af = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  Ecrire(dc, k, r.top + 3, Texte_du_glisseur(saturation));
  SelectObject(dc, af);
  DeleteObject(f);
  return true;
}

void twpanel_chrome_slider::WMLBUTTONDOWN(TMessage& msg) {
  if (aide()) {
    Disque_window_services()->is_aide_context(429);
    return;
  }
  TMoving_Paint_Capture::WMLBUTTONDOWN(msg);
  Set_capture();
  // Must be set before the move handler is called, which changes the saturation only while this
  // flag is on; a plain click thus already sets the value. The capture keeps moves coming when the
  // pointer leaves the slider.
  button_down = true;
  WMMousemove(msg);
}

void twpanel_chrome_slider::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  if (aide()) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  if (button_down) {
    const RECT r = Rectangle_client(hwindow);
    saturation = Saturation_du_glisseur(Point_du_message(msg).x, r.right, Touche_ctrl());
    if (wpanel_divadudidiv != nullptr) {
      wpanel_divadudidiv->Invalidate();
      // The field is repainted immediately during the drag, while the slider waits for its next
      // paint message.
      if (wpanel_divadudidiv->hwindow != nullptr) UpdateWindow(wpanel_divadudidiv->hwindow);
    }
  }
  Invalidate();
}

void twpanel_chrome_slider::WMLBUTTONUP(TMessage& msg) {
  TMoving_Paint_Capture::WMLBUTTONUP(msg);
  button_down = false;
  ReleaseCapture();
}

void twpanel_chrome_slider::WMRButtonDown(TMessage&) {
  if (aide()) {
    Disque_window_services()->is_aide_context(429);
    return;
  }
  // Exactly 1, which wheel steps may not reach again: 1 × 0.8 × 1.2 is 0.96.
  saturation = 1.0;
  if (wpanel_divadudidiv != nullptr) wpanel_divadudidiv->Invalidate();
  Invalidate();
}

void twpanel_chrome_slider::WMMOUSEWHEEL(TMessage& msg) {
  // Turning down raises the saturation and turning up lowers it. The step is a factor, so a
  // saturation dragged to 0 stays 0 under the wheel, until a drag or a right click sets it anew.
  saturation *= GET_WHEEL_DELTA_WPARAM(msg.WParam) < 0 ? 1.2 : 0.8;
  if (wpanel_divadudidiv != nullptr) wpanel_divadudidiv->Invalidate();
  Invalidate();
}
