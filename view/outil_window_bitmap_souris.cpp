// Painting with the mouse on the selected bitmap element: the drawing
// window hands its left press, moves and left release here while its paint
// switch is on.
//
// Index
//   1. coordinates and the element under the mouse
//   2. brush modes: one rule a pixel, the disc workers of subsystem 15
//   3. press, move, release
//   4. the figures of the release

#include <algorithm>  // min, max
#include <cmath>      // hypot, cos, sin, asin
#include <exception>
#include <numbers>  // std::numbers::pi

#include "bitmap/effets_bitmap.h"       // Thread_gradian, Thread_Aerographe, Thread_Soustraire...
#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "bitmap/forme_bitmap_effets.h"  // Dispatcher_les_colonnes
#include "bitmap/pixels_rvb.h"          // R, G, B, rvb
#include "foundation/hls_rvb.h"         // tcolorref_to_hls
#include "foundation/touches.h"  // touche
#include "framework/color_chooser.h"    // tw_color_surgissante
#include "foundation/interpolation.h"   // IN_Between_longint_RGB, IN_Between_longint_HLS
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/trec_pref.h"       // monocoeur
#include "foundation/u_two_trans.h"     // image_travail_2, Get_Cpu_Count
#include "foundation/utile.h"           // idistance, angle_degree
#include "foundation/wutil.h"           // GetTickCount
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/help_pages.h"       // Curseur_du_programme
#include "framework/status_line.h"      // Unit_status
#include "framework/wmain_services.h"   // MainWindow_selection_changer
#include "model/calque.h"               // TCalque
#include "model/col_plan.h"             // table_couleur_par_defaut, Annul_Action
#include "model/view_mapping.h"         // map_mode
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"      // TBitmap
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/outil_window_bitmap.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "view/numeros_des_commandes.h"  // kCmd...

using namespace pixels_rvb;

namespace {

constexpr std::int32_t kUndoRemplir = 1463;


// All four edges count as inside, so a point on the right edge can map to column W, one past the
// last. The brush loops test the bitmap's bounds for themselves.
bool contient(const Tforme_TBitMap& f, TPoint p) {
  return p.x >= f.rect.left && p.x <= f.rect.right && p.y >= f.rect.top && p.y <= f.rect.bottom;
}

// One band is used when there is a single core or when the preference asks for single-core work.
bool en_ligne(std::int32_t n) { return n <= 1 || trec_pref.bool_check_utilisation_monocoeur != 0; }

// The disc of radius r about (cx, cy) on bands of dx (or one band).
template <class Worker, class... Args>
void disque_en_bandes(TBitmap* image, std::int32_t r, std::int32_t n, Args... args) {
  // The workers receive no image as an argument: image_travail_2 is the surface they share. It
  // must be set before they start and emptied only once the dispatcher has returned, so two brush
  // steps cannot overlap.
  image_travail_2.Copy(image);
  // There are never more bands than columns, and at least one: r = 3 with 8 cores gives 7 bands, r
  // = 0 gives 1.
  const std::int32_t bandes = std::max(1, std::min(n, 2 * r + 1));
  // The dispatcher counts columns from 0 while the workers take offsets from the centre, hence the
  // shift by r: with r = 10, column 0 becomes -10.
  Dispatcher_les_colonnes(2 * r + 1, bandes, false, Attente::seulement, nullptr,
                          [&](std::int32_t i, std::int32_t a, std::int32_t b) { new Worker(i, a - r, b - r, args...); });
  image_travail_2 = TFastBitmap2{};
}

// Each channel moves from p at t = 0 to k at t = 1: 100 towards 200 at 0.25 gives 125. Only the
// upper end is clamped, so t has to stay between 0 and 1.
COLORREF melange(COLORREF p, COLORREF k, double t) {
  auto m = [t](std::int32_t a, std::int32_t b) { return std::min(255, std::int32_t(pas_round(a * (1 - t) + b * t))); };
  return rvb(m(R(p), R(k)), m(G(p), G(k)), m(B(p), B(k)));
}

}  // namespace

// ---- 1. coordinates ----------------------------------------------------------------------------

TPoint TOutilWindowBitmap::Point_logique(const TMessage& msg) const {
  // Both halves of LParam are signed 16-bit values. While the mouse is captured it can be left of
  // or above the window, and 0xFFFF must then read as -1.
  POINT p{std::int16_t(msg.LParam & 0xFFFF), std::int16_t((msg.LParam >> 16) & 0xFFFF)};
  if (disque == nullptr || disque->hwindow == nullptr) return TPoint{p.x, p.y};
  HDC dc = GetDC(disque->hwindow);
  // The DC gets the same origin and zoom as the drawing, so DPtoLP turns window pixels into the
  // coordinates that f.rect uses. Without a window the client point is returned unchanged.
  map_mode(dc, type_mode::client, disque->wmsg.origine, disque->wmsg.zoom_coef);
  DPtoLP(dc, &p, 1);
  ReleaseDC(disque->hwindow, dc);
  return TPoint{p.x, p.y};
}

TPoint TOutilWindowBitmap::Pixel_de_l_image(const Tforme_TBitMap& f, TPoint m, bool tronquer) const {
  // The position inside the element's rectangle is scaled to the bitmap: 50 units into a rectangle
  // 200 wide, over a bitmap of 400 columns, is column 100. A flat rectangle counts as 1 wide,
  // which avoids a division by zero. The result is not clamped to the bitmap.
  const double w = std::max(1, f.rect.right - f.rect.left), h = std::max(1, f.rect.bottom - f.rect.top);
  const double W = f.BitMap->Width(), H = f.BitMap->Height();
  const double x = (m.x - f.rect.left) / w * W, y = (m.y - f.rect.top) / h * H;
  // Truncation finds the pixel cell under the mouse, as the fill's seed needs; brushes and figures
  // take the nearest position. A value of 2.7 gives 2 here and 3 below.
  if (tronquer) return TPoint{std::int32_t(x), std::int32_t(y)};
  return TPoint{std::int32_t(pas_round(x)), std::int32_t(pas_round(y))};
}

// Nothing is drawn. The outline is inverted on screen, so once a repaint has wiped it, drawing it
// again would make it reappear instead of erasing it.
void TOutilWindowBitmap::Effacer_le_contour_du_pinceau() { deja = false; }

// ---- 2. brush modes -----------------------------------------------------------------------------

void TOutilWindowBitmap::Peindre_au_pinceau(Tforme_TBitMap& f, std::int32_t cx, std::int32_t cy, bool premier) {
  // The centre is in bitmap pixels. Several mode flags may be set together: the first one met in
  // the chain below wins, so the order of the tests is the priority between modes.
  TBitmap* image = f.BitMap.get();
  const std::int32_t r = round_border_size;
  const COLORREF c = couleur_courante(), c2 = seconde_couleur();
  const std::int32_t n = Get_Cpu_Count();
  const std::int32_t coeurs = en_ligne(n) ? 1 : n;
  const std::int32_t debut = wutil::GetTickCount();
  // The colour of the square and star brushes and the airbrush.
  COLORREF k = c;
  if (k_aerographe_multi_couleur) {
    // The two remainders together repeat after 16 steps: step 9 takes entry [1][9] and step 16 is
    // back at [0][0]. The index advances once per call, whichever brush is active.
    const std::int32_t i = indice_palette;
    k = table_couleur_par_defaut[i % 8][i % 16] & 0xFFFFFF;
    ++indice_palette;
  }
  TFastBitmap2 fb;
  fb.Copy(image);
  // The rule receives the old colour and the squared distance to the centre and returns the new
  // colour. Comparing squares avoids a root: with r = 5, offset (3, 4) gives 25 and is kept, (4,
  // 4) gives 32 and is skipped.
  auto disque_par_pixel = [&](auto regle) {
    for (std::int32_t dx = -r; dx <= r; ++dx)
      for (std::int32_t dy = -r; dy <= r; ++dy) {
        const std::int32_t x = cx + dx, y = cy + dy;
        if (x < 0 || y < 0 || x >= fb.W || y >= fb.H || dx * dx + dy * dy > r * r) continue;
        fb.SetPixel_in_limite(x, y, regle(fb.GetPixel_in_limite(x, y), dx * dx + dy * dy));
      }
  };
  auto carre = [&](bool etoile) {
    // These brushes reach 2r on each side of the centre, twice as far as the disc brushes.
    for (std::int32_t dx = -2 * r; dx <= 2 * r; ++dx)
      for (std::int32_t dy = -2 * r; dy <= 2 * r; ++dy) {
        const std::int32_t x = cx + dx, y = cy + dy;
        // With r = 0 the loops still run once, and this test then prevents the division by 2r
        // below.
        if (x < 0 || y < 0 || x >= fb.W || y >= fb.H || r <= 0) continue;
        const COLORREF p = fb.GetPixel_in_limite(x, y);
        COLORREF v;
        if (etoile) {
          // The rule decides both whether the pixel changes and its colour; v means something only
          // when it returns true.
          if (regle_etoile(p, k, r, dx, dy, v)) fb.SetPixel_in_limite(x, y, v);
        } else {
          // The weight depends on dx alone, so the square fades sideways: with r = 10, dx = 5
          // gives 15/20 = 0.75 and dx = 20 gives 0.
          const double t = (2.0 * r - std::abs(dx)) / (2.0 * r);
          if (t < 1) fb.SetPixel_in_limite(x, y, melange(p, k, t));
        }
      }
  };
  auto gradian_ellipses = [&]() {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ ancien = SelectObject(dc, image->Handle());
    // Without a pen the nested ellipses show no border between one shade and the next.
    HGDIOBJ stylo = SelectObject(dc, GetStockObject(NULL_PEN));
    // The largest ellipse comes first and each smaller one covers its middle, which leaves rings
    // of successive shades. The other order would hide everything under the last ellipse.
    for (std::int32_t s = r; s >= 1; --s) {
      HBRUSH b = CreateSolidBrush(IN_Between_longint_RGB(c, c2, s, r));
      HGDIOBJ ab = SelectObject(dc, b);
      // position_rotonde is the height as a percentage of the width: 50 with s = 40 gives a
      // half-height of 20.
      const std::int32_t v = std::int32_t(pas_round(s * position_rotonde / 100.0));
      Ellipse(dc, cx - s, cy - v, cx + s + 1, cy + v + 1);
      SelectObject(dc, ab);
      DeleteObject(b);
    }
    SelectObject(dc, stylo);
    SelectObject(dc, ancien);
    DeleteDC(dc);
  };
  const bool mode_de_table = k_soustraire_polyline || k_peindre_jaune || k_negatif_brush || k_monochrome_brush ||
                             k_additionner_polyline || k_divise_polyline || k_multiply_polyline || k_brosse_strong ||
                             k_brosse_etoile || k_peindre_alpha || k_aerographe_polyline;
  // A gradient stroke opens with the flattened ellipses whether or not Shift is down. It does so
  // only if no mode that ranks above the gradient in the chain is set.
  if (premier && k_gradian_polyline && !mode_de_table) {
    gradian_ellipses();
    return;
  }
  if (k_soustraire_polyline) {
    disque_en_bandes<Thread_Soustraire>(image, r, coeurs, r, TPoint{cx, cy});
  } else if (k_peindre_jaune) {
    // The marker recolours only pixels whose three channels all reach the threshold, so dark
    // strokes remain readable. With a threshold of 200, (220, 210, 205) takes the current colour
    // and (220, 210, 90) stays.
    const std::int32_t s = Seuil_peindre_en_jaune;
    disque_par_pixel([&](COLORREF p, std::int32_t) { return R(p) >= s && G(p) >= s && B(p) >= s ? c : p; });
  } else if (k_negatif_brush) {
    // Each channel v becomes 255 - v. A second pass restores the pixel, so overlapping steps of
    // one stroke flip back where they cross.
    disque_par_pixel([](COLORREF p, std::int32_t) { return p ^ 0xFFFFFF; });
  } else if (k_monochrome_brush) {
    disque_par_pixel([](COLORREF p, std::int32_t) {
      // Greys are returned as they are, so passing again over converted pixels neither shifts them
      // nor costs a conversion.
      if (R(p) == G(p) && G(p) == B(p)) return p;
      double h, l, s;
      tcolorref_to_hls(p, h, l, s);
      // Lightness runs from 0 to 1 and sets all three channels: 0.4 gives 102. Hue and saturation
      // are dropped.
      const std::int32_t g = std::int32_t(pas_round(255 * l));
      return rvb(g, g, g);
    });
  } else if (k_additionner_polyline) {
    try {
      disque_en_bandes<Thread_Additionner>(image, r, coeurs, r, TPoint{cx, cy});
    } catch (const std::exception&) {
      // This step's addition is lost (no memory for its bands): said, and
      // the stroke goes on with the next move.
      Signaler_l_echec("L'addition du pinceau");
    }
  } else if (k_divise_polyline) {
    disque_en_bandes<Thread_Divise>(image, r, coeurs, r, TPoint{cx, cy});
  } else if (k_multiply_polyline) {
    disque_en_bandes<Thread_Multiply>(image, r, coeurs, r, TPoint{cx, cy});
    Unit_status::Show_time_during_of_operation(debut, coeurs);
  } else if (k_brosse_strong || k_brosse_etoile) {
    // If both flags are set, the square wins over the star.
    carre(k_brosse_etoile && !k_brosse_strong);
  } else if (k_peindre_alpha) {
    // The floor of 1 keeps the division below valid when the radius is 0.
    const double rr = std::max(1, r * r);
    for (std::int32_t dx = -r; dx <= r; ++dx)
      for (std::int32_t dy = -r; dy <= r; ++dy) {
        const std::int32_t x = cx + dx, y = cy + dy;
        const double q = double(dx) * dx + double(dy) * dy;
        if (x < 0 || y < 0 || x >= fb.W || y >= fb.H || q > rr) continue;
        // The colour's weight grows with the squared distance, from 0 at the centre to one half at
        // the rim: with r = 10, q = 50 gives 0.25 and q = 100 gives 0.5.
        fb.SetPixel_in_limite(x, y, melange(fb.GetPixel_in_limite(x, y), c, std::min(1.0, q / (2 * rr))));
      }
  } else if (k_aerographe_polyline) {
    auto spray = [&](std::int32_t x, std::int32_t y, std::int32_t rayon, std::int32_t bandes) {
      disque_en_bandes<Thread_Aerographe>(image, rayon, bandes, rayon, TPoint{x, y}, std::uint32_t(k));
    };
    const std::int32_t W = fb.W, H = fb.H;
    if (touche(VK_CONTROL)) {
      // The first step with Ctrl held takes the brush radius as its starting size. The flag then
      // protects the shrinking size from being reset until Mouse_Up clears it.
      if (!bool_aerographe_qui_diminue) {
        taille_before_spray_qui_diminue = r;
        bool_aerographe_qui_diminue = true;
      }
      // A bitmap under 3 pixels wide or high would round to 0, and the remainders below would
      // divide by zero.
      const std::int32_t px = std::max(1, std::int32_t(pas_round(W / 6.0))), py = std::max(1, std::int32_t(pas_round(H / 6.0)));
      for (std::int32_t a = 1; a <= 6; ++a)
        for (std::int32_t b = 1; b <= 6; ++b)
          spray(a * (cx % px), b * (cy % py), taille_before_spray_qui_diminue, coeurs);
      // Each step loses 10 down to a floor of 2: 35, 25, 15, 5, then 2 for the rest of the stroke.
      taille_before_spray_qui_diminue = std::max(2, taille_before_spray_qui_diminue - 10);
    } else if (touche(VK_SHIFT)) {
      // Shift repeats the spray at five points of a circle about the bitmap's centre, 72 degrees
      // apart. The sine is subtracted because rows count downwards. In a 200 x 200 bitmap with a
      // distance of 50 and an angle of 0, the first two points are (150, 100) and (115, 52).
      const std::int32_t mx = W / 2, my = H / 2;
      const double rho = idistance(mx, my, cx, cy);
      const double theta = angle_degree(mx, my, cx, cy);
      for (std::int32_t i = 0; i < 5; ++i) {
        const double a = (theta + 72.0 * i) * std::numbers::pi / 180;
        spray(mx + std::int32_t(pas_round(rho * std::cos(a))), my - std::int32_t(pas_round(rho * std::sin(a))), r, coeurs);
      }
    } else {
      // A single spray runs in one band, whatever the number of cores.
      spray(cx, cy, r, 1);
    }
    Unit_status::Show_time_during_of_operation(debut, coeurs);
  } else if (k_gradian_polyline) {
    // Two equal colours leave no gradient to compute, so GDI draws a plain disc.
    if (c2 == c) {
      HDC dc = CreateCompatibleDC(nullptr);
      HGDIOBJ ancien = SelectObject(dc, image->Handle());
      HPEN p = CreatePen(PS_SOLID, 1, c);
      HBRUSH b = CreateSolidBrush(c);
      HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, b);
      // GDI leaves out the right and bottom sides of the box; the added 1 makes the disc reach r
      // on both sides of the centre.
      Ellipse(dc, cx - r, cy - r, cx + r + 1, cy + r + 1);
      SelectObject(dc, ap);
      SelectObject(dc, ab);
      DeleteObject(p);
      DeleteObject(b);
      SelectObject(dc, ancien);
      DeleteDC(dc);
    } else if (touche(VK_SHIFT)) {
      gradian_ellipses();
    } else if (r > 0) {
      disque_en_bandes<Thread_gradian>(image, r, coeurs, r, TPoint{cx, cy});
    }
    Unit_status::Show_time_during_of_operation(debut, coeurs);
  } else {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ ancien = SelectObject(dc, image->Handle());
    if (premier) {
      // The first step of a plain stroke is a disc filled with the current colour and edged with
      // the second one.
      HPEN p = CreatePen(PS_SOLID, std::max(1, r / 2), c2);
      HBRUSH b = CreateSolidBrush(c);
      HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, b);
      Ellipse(dc, cx - r, cy - r, cx + r + 1, cy + r + 1);
      SelectObject(dc, ap);
      SelectObject(dc, ab);
      DeleteObject(p);
      DeleteObject(b);
    } else {
      // Later steps redraw the whole stroke from its recorded points, not just the newest segment,
      // so the edge colour never cuts across the middle at a joint.
      std::vector<POINT> pts;
      for (std::int32_t i = 0; i < count_number_of_point; ++i)
        pts.push_back(POINT{tab_array_succession[i].x, tab_array_succession[i].y});
      // The wide line goes first and the narrow one on top. With r = 4 the widths are 12 and 4,
      // which leaves an edge of 4 in the second colour on each side.
      for (const auto& [largeur, couleur] : {std::pair{3 * r, c2}, std::pair{r, c}}) {
        HPEN p = CreatePen(PS_SOLID, std::max(1, largeur), couleur);
        HGDIOBJ ap = SelectObject(dc, p);
        if (!pts.empty()) Polyline(dc, pts.data(), int(pts.size()));
        SelectObject(dc, ap);
        DeleteObject(p);
      }
    }
    SelectObject(dc, ancien);
    DeleteDC(dc);
  }
}

// ---- 3. press, move, release ---------------------------------------------------------------------

void TOutilWindowBitmap::Mouse_Down(TMessage& msg) {
  const std::int32_t debut = wutil::GetTickCount();
  // The shrinking brush changes round_border_size during the stroke; Mouse_Up restores it from
  // this copy.
  if (k_diminutive_polyline) old_round_border_size = round_border_size;
  // Ctrl picks a colour, except with the airbrush, where it selects the repeated spray.
  // Mouse_Bouge makes the same test, and the two must agree.
  if (touche(VK_CONTROL) && !(Outil_Dessin == TOD_Point && k_aerographe_polyline)) {
    // The colour under the mouse on screen becomes the current colour.
    if (disque != nullptr && disque->hwindow != nullptr) {
      HDC dc = GetDC(disque->hwindow);
      const COLORREF p = GetPixel(dc, std::int16_t(msg.LParam & 0xFFFF), std::int16_t((msg.LParam >> 16) & 0xFFFF));
      ReleaseDC(disque->hwindow, dc);
      // GetPixel fails outside the visible area of the window; the current colour is then kept.
      if (p != CLR_INVALID) brosse_courante.lbColor = p & 0xFFFFFF;
    }
    // The strip's colour code and swatch, and the colour window, show it.
    Invalidate();
    Redessiner_la_fenetre_des_couleurs();
    if (une_fenetre_palette != nullptr && une_fenetre_palette->hwindow != nullptr)
      InvalidateRect(une_fenetre_palette->hwindow, nullptr, FALSE);
    deja = false;
    return;
  }
  TCalque* calque = disque != nullptr ? disque->calque_actif() : nullptr;
  if (calque == nullptr || calque->last_selection() == nullptr) {
    // The command is posted, not sent, so the window handles it after this method has returned.
    if (disque != nullptr && disque->hwindow != nullptr) PostMessageA(disque->hwindow, WM_COMMAND, kCmdPeinture, 0);
    return;
  }
  const TPoint m = Point_logique(msg);
  auto* f = dynamic_cast<Tforme_TBitMap*>(calque->last_selection());
  // The selected element keeps the press if the mouse is over it, even when another bitmap
  // overlaps it there.
  if (f == nullptr || !contient(*f, m)) {
    f = nullptr;
    // The search does not stop at the first match: where bitmaps overlap, the one with the highest
    // index ends up selected.
    for (std::int32_t i = 0; i < calque->count(); ++i) {
      auto* b = dynamic_cast<Tforme_TBitMap*>(calque->at(i));
      if (b == nullptr || !contient(*b, m)) continue;
      calque->vide_selection();
      calque->sel_ins_ab(i, i);
      calque->sel_calcul();
      MainWindow_selection_changer();
      f = b;
    }
  }
  if (f == nullptr || !f->BitMap) return;
  // Capture lets moves and the release arrive even outside the window. It is taken after the early
  // returns above, so a press that found no bitmap leaves nothing to release.
  if (!Mouse_key_pressed && disque->hwindow != nullptr) SetCapture(disque->hwindow);
  Mouse_key_pressed = true;
  switch (Outil_Dessin) {
    case TOD_ligne:
    case TOD_cercle:
    case TOD_rectangle:
    case TOD_ellipse:
      // The figure's points stay in drawing coordinates during the drag and are converted to
      // bitmap pixels only on release. Clearing the flag tells the first move that there is no
      // earlier outline to erase.
      deja_dessiner = false;
      Depart_Memoriser_Ce_Point = m;
      old_point_dessin = m;
      break;
    case TOD_remplissage:
      if (f->Au_moins_une_bitmap() && contient(*f, m)) {
        const TPoint p = Pixel_de_l_image(*f, m, true);
        try {
          HDC dc = CreateCompatibleDC(nullptr);
          HGDIOBJ ancien = SelectObject(dc, f->BitMap->Handle());
          const COLORREF sous = GetPixel(dc, p.x, p.y) & 0xFFFFFF;
          // The bitmap must leave this DC before the fill starts: GDI allows it in only one memory
          // DC at a time, and the plain fill selects it again.
          SelectObject(dc, ancien);
          DeleteDC(dc);
          Action_de_remplissage(p.x, p.y, sous, f, true);
        } catch (const std::exception&) {
          // The fill reported its own failure.
        }
        // Its file before its step, which then names it.
        f->Image_changee();
        disque->Redraw(-1);
        // The fill records its undo step at the press, with the elapsed time; Mouse_Up therefore
        // adds none for this tool.
        if (disque->wmsg.col_dessin != nullptr)
          disque->wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(
              kUndoRemplir, std::int64_t(wutil::GetTickCount()) - debut, TK_Afficher_le_temps);
      }
      break;
    case TOD_Point:
      // Size 1 or less sets a single pixel on the press; larger brushes start a stroke.
      if (round_border_size <= 1) {
        const TPoint p = Pixel_de_l_image(*f, m, false);
        TFastBitmap2 fb;
        fb.Copy(f->BitMap.get());
        fb.SetPixel(p.x, p.y, couleur_courante());
        disque->Redraw(-1);
      } else {
        // An empty point list and a cleared flag mark a new stroke. Its first step goes through
        // Mouse_Bouge, so press and drag share the same painting code.
        count_number_of_point = 0;
        deja_dessiner = false;
        TMessage mv = msg;
        Mouse_Bouge(mv);
      }
      break;
  }
  if (!memoriser_selected) MainWindow_selection_changer();
  Invalidate();
}

void TOutilWindowBitmap::Mouse_Bouge(TMessage& msg) {
  if (touche(VK_CONTROL) && !(Outil_Dessin == TOD_Point && k_aerographe_polyline)) {
    if (HCURSOR c = Curseur_du_programme("CURSEUR_PIPETTE")) SetCursor(c);
    return;
  }
  if (HCURSOR c = Curseur_du_programme(Outil_Dessin == TOD_remplissage ? "PEINTURE" : "PINCEAU")) SetCursor(c);
  auto* f = Image_selectionnee();
  if (f == nullptr || !f->BitMap || disque == nullptr) return;
  const TPoint m = Point_logique(msg);
  // The status line shows the position from the element's top-left corner.
  if (HWND s = Unit_status::Fenetre())
    SendMessageA(s, WM_ROZO_STATUS_POINT, 0, Point_pour_la_ligne_d_etat(TPoint{m.x - f->rect.left, m.y - f->rect.top}));
  // The flag counts as well as the message, because Mouse_Down forwards its own message here after
  // setting it.
  const bool bouton = (msg.WParam & MK_LBUTTON) != 0 || Mouse_key_pressed;
  if (!bouton) {
    // The brush outline follows the mouse, drawn in XOR.
    if (Outil_Dessin != TOD_Point || disque->hwindow == nullptr) return;
    HDC dc = GetDC(disque->hwindow);
    map_mode(dc, type_mode::client, disque->wmsg.origine, disque->wmsg.zoom_coef);
    // R2_NOT inverts the screen, so drawing the same shape twice restores it. The erasing call
    // must therefore repeat the exact centre and radius of the last drawing.
    SetROP2(dc, R2_NOT);
    HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
    auto contour = [&](TPoint c, std::int32_t rh) {
      // The outline is flattened like the gradient ellipses when that mode is on.
      const std::int32_t rv = k_gradian_polyline ? std::int32_t(pas_round(rh * position_rotonde / 100.0)) : rh;
      Ellipse(dc, c.x - rh, c.y - rv, c.x + rh, c.y + rv);
    };
    if (deja) contour(old_plot_by_deja, ancien_cercle_de_positionnement);
    deja = false;
    if (contient(*f, m)) {
      // The brush radius is in bitmap pixels and is scaled to the element's size in the drawing:
      // 10 pixels of a 400-column bitmap shown 200 wide gives 5.
      const std::int32_t rh = std::int32_t(pas_round(double(round_border_size) / std::max(1, f->BitMap->Width()) *
                                                     (f->rect.right - f->rect.left)));
      contour(m, rh);
      old_plot_by_deja = m;
      ancien_cercle_de_positionnement = rh;
      deja = true;
    }
    SelectObject(dc, ab);
    ReleaseDC(disque->hwindow, dc);
    return;
  }
  nombre_de_coeur = Get_Cpu_Count();
  switch (Outil_Dessin) {
    case TOD_ligne:
    case TOD_cercle:
    case TOD_rectangle:
    case TOD_ellipse: {
      // Without a window there is nothing to invert, but the end point is still kept for the
      // figure drawn on release.
      if (disque->hwindow == nullptr) {
        old_point_dessin = m;
        deja_dessiner = true;
        return;
      }
      HDC dc = GetDC(disque->hwindow);
      map_mode(dc, type_mode::client, disque->wmsg.origine, disque->wmsg.zoom_coef);
      SetROP2(dc, R2_NOT);
      HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
      auto figure = [&](TPoint a, TPoint b) {
        switch (Outil_Dessin) {
          case TOD_ligne:
            MoveToEx(dc, a.x, a.y, nullptr);
            LineTo(dc, b.x, b.y);
            break;
          case TOD_cercle: {
            // A circle is centred on the press point and passes through the mouse; the final
            // figure follows the same rule.
            const std::int32_t r = idistance(a.x, a.y, b.x, b.y);
            Ellipse(dc, a.x - r, a.y - r, a.x + r, a.y + r);
            break;
          }
          case TOD_rectangle: Rectangle(dc, a.x, a.y, b.x, b.y); break;
          default: Ellipse(dc, a.x, a.y, b.x, b.y); break;
        }
      };
      // The previous outline is inverted away first, then the new one is drawn and remembered.
      if (deja_dessiner) figure(Depart_Memoriser_Ce_Point, old_point_dessin);
      figure(Depart_Memoriser_Ce_Point, m);
      old_point_dessin = m;
      deja_dessiner = true;
      SelectObject(dc, ab);
      ReleaseDC(disque->hwindow, dc);
      return;
    }
    case TOD_remplissage:
      return;
    case TOD_Point:
      break;
  }
  // The brush narrows with each step, never below 1, and the new size already applies to this
  // step.
  if (k_diminutive_polyline) {
    round_border_size = std::max(1, round_border_size - Decrement_diminuer);
    Invalidate();
  }
  const TPoint p = Pixel_de_l_image(*f, m, false);
  // At most 1000 points are kept for the plain brush's line. The other brushes work from the
  // current position and do not read them.
  if (count_number_of_point < 1000) tab_array_succession[count_number_of_point++] = p;
  // The flag is read before painting and set only afterwards, so exactly one step of a stroke
  // counts as the first.
  const bool premier = !deja_dessiner;
  Peindre_au_pinceau(*f, p.x, p.y, premier);
  deja = false;
  disque->Redraw(-1);
  old_point_dessin = p;
  deja_dessiner = true;
}

void TOutilWindowBitmap::Mouse_Up(TMessage& msg) {
  // The next stroke with Ctrl held will start again from the full brush radius.
  bool_aerographe_qui_diminue = false;
  if (k_diminutive_polyline) {
    round_border_size = old_round_border_size;
    Invalidate();
  }
  if (Mouse_key_pressed) ReleaseCapture();
  Mouse_key_pressed = false;
  auto* f = Image_selectionnee();
  if (f == nullptr || !f->BitMap || disque == nullptr) return;
  const TPoint m = Point_logique(msg);
  // A figure is drawn only if the button is released over the element; released elsewhere, it is
  // abandoned.
  if (Outil_Dessin != TOD_Point && Outil_Dessin != TOD_remplissage && contient(*f, m)) {
    const TPoint p1 = Pixel_de_l_image(*f, Depart_Memoriser_Ce_Point, false);
    // The second point is the last one outlined, not the release position, so the result matches
    // what was shown on screen.
    const TPoint p2 = Pixel_de_l_image(*f, old_point_dessin, false);
    Dessiner_la_figure(*f, p1, p2);
  }
  deja = false;
  // A fill wrote its file when it was made.
  if (Outil_Dessin != TOD_remplissage) f->Image_changee();
  std::string mot;
  // Zero and an empty word mean that nothing is to be recorded, which remains the case for the
  // fill.
  std::int32_t libelle = 0;
  switch (Outil_Dessin) {
    case TOD_Point:
      libelle = 1571;
      // The first flag set names the stroke. This order differs from the painting chain: several
      // colours come before the brush that uses them, and the last word covers the modes not
      // listed.
      mot = k_aerographe_multi_couleur ? "Multi-couleurs"
            : k_gradian_polyline       ? "Gradian"
            : k_aerographe_polyline    ? "Aérographe"
            : k_peindre_jaune          ? "Marqueur"
            : k_multiply_polyline      ? "Multiplier"
            : k_divise_polyline        ? "Diviser"
            : k_additionner_polyline   ? "Additionner"
            : k_soustraire_polyline    ? "Soustraire"
            : k_diminutive_polyline    ? "Diminutif"
            : k_monochrome_brush       ? "Monochrome"
            : k_negatif_brush          ? "Négatif"
            : k_brosse_strong          ? "Carré"
            : k_brosse_etoile          ? "Etoile"
                                       : "Pixelisation";
      break;
    case TOD_ligne: libelle = 1572; mot = "Ligne"; break;
    case TOD_cercle: libelle = 1573; mot = "Cercle"; break;
    case TOD_rectangle: libelle = 1575; mot = "Rectangle"; break;
    case TOD_ellipse: libelle = 1574; mot = "Ellipse"; break;
    case TOD_remplissage: break;
  }
  if (!mot.empty()) f->propriete_exif->Ajouter_ce_mot_dans_les_exifs(mot);
  if (libelle != 0 && disque->wmsg.col_dessin != nullptr)
    disque->wmsg.col_dessin->Annul_Action(libelle, TK_Afficher_le_temps);
  disque->Redraw(-1);
}

// ---- 4. the figures of the release ----------------------------------------------------------------

void TOutilWindowBitmap::Dessiner_la_figure(Tforme_TBitMap& f, TPoint p1, TPoint p2) {
  TBitmap* image = f.BitMap.get();
  const COLORREF c = couleur_courante(), c2 = seconde_couleur(), c3 = seconde_couleur_brosse();
  // The gradient path needs a filled figure and a gradient type; a line has no inside and takes
  // the GDI path.
  const bool degrade = k_Rect_Filled_Figure && !Degrade_aucun && Outil_Dessin != TOD_ligne;
  if (!degrade) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ ancien = SelectObject(dc, image->Handle());
    HPEN p = CreatePen(PS_SOLID, std::max(1, round_border_size), c2);
    // An unfilled figure uses the stock null brush. That one belongs to the system, so only a
    // brush created here is deleted below.
    HBRUSH b = k_Rect_Filled_Figure ? CreateSolidBrush(c) : nullptr;
    HGDIOBJ ap = SelectObject(dc, p);
    HGDIOBJ ab = SelectObject(dc, b != nullptr ? HGDIOBJ(b) : GetStockObject(NULL_BRUSH));
    switch (Outil_Dessin) {
      case TOD_ligne:
        MoveToEx(dc, p1.x, p1.y, nullptr);
        LineTo(dc, p2.x, p2.y);
        break;
      case TOD_cercle: {
        const std::int32_t r = idistance(p1.x, p1.y, p2.x, p2.y);
        Ellipse(dc, p1.x - r, p1.y - r, p1.x + r, p1.y + r);
        break;
      }
      case TOD_rectangle: Rectangle(dc, p1.x, p1.y, p2.x, p2.y); break;
      default: Ellipse(dc, p1.x, p1.y, p2.x, p2.y); break;
    }
    SelectObject(dc, ap);
    SelectObject(dc, ab);
    DeleteObject(p);
    if (b != nullptr) DeleteObject(b);
    SelectObject(dc, ancien);
    DeleteDC(dc);
    return;
  }
  TFastBitmap2 fb;
  fb.Copy(image);
  auto poser = [&](std::int32_t x, std::int32_t y, COLORREF v) {
    // A figure may extend past the bitmap, and this test drops the pixels outside it.
    if (x >= 0 && y >= 0 && x < fb.W && y < fb.H) fb.SetPixel_in_limite(x, y, v);
  };
  auto blend = [](bool rvb_, COLORREF a, COLORREF b, double s, double t) {
    return rvb_ ? IN_Between_longint_RGB(a, b, s, t) : IN_Between_longint_HLS(a, b, s, t);
  };
  if (Outil_Dessin == TOD_cercle) {
    const std::int32_t r = idistance(p1.x, p1.y, p2.x, p2.y);
    for (std::int32_t x = p1.x - r; x <= p1.x + r; ++x)
      for (std::int32_t y = p1.y - r; y <= p1.y + r; ++y) {
        // The distance to the centre both cuts the disc out of its square and places the pixel in
        // the radial gradient.
        const std::int32_t d = idistance(x, y, p1.x, p1.y);
        if (d > r) continue;
        // The radial gradient runs towards the second colour, the axial ones towards the third.
        // The axial position goes from 0 at one side to 2r at the other: with r = 50, the centre
        // column is at 50 of 100.
        if (Degrade_radial)
          poser(x, y, blend(Degrade_en_rvb, c, c2, d, r));
        else if (Degrade_axial_x)
          poser(x, y, blend(Degrade_en_rvb, c, c3, x - p1.x + r, 2 * r));
        else
          poser(x, y, blend(Degrade_en_rvb, c, c3, y - p1.y + r, 2 * r));
      }
  } else if (Outil_Dessin == TOD_rectangle) {
    const TPoint mc{std::abs(p1.x + p2.x) / 2, std::abs(p1.y + p2.y) / 2};
    // The radial scale is the half-diagonal, so the end colour falls on the corners: from (0, 0)
    // to (60, 80) the centre is (30, 40) and F is 50.
    const std::int32_t F = idistance(p1.x, p1.y, mc.x, mc.y);
    for (std::int32_t x = p1.x; x <= p2.x; ++x)
      for (std::int32_t y = p1.y; y <= p2.y; ++y) {
        if (Degrade_radial)
          poser(x, y, blend(Degrade_en_rvb, c, c3, idistance(x, y, mc.x, mc.y), F));
        else if (Degrade_axial_x)
          poser(x, y, IN_Between_longint_RGB(c, c3, x - p1.x, std::abs(p2.x - p1.x)));
        else
          poser(x, y, IN_Between_longint_RGB(c, c3, y - p1.y, std::abs(p2.y - p1.y)));
      }
  } else if (Outil_Dessin == TOD_ellipse) {
    const TPoint mc{std::abs(p1.x + p2.x) / 2, std::abs(p1.y + p2.y) / 2};
    const std::int32_t a = std::abs(p1.x - p2.x) / 2, b = std::abs(p1.y - p2.y) / 2;
    const std::int32_t R = std::int32_t(pas_round(std::hypot(double(a), double(b))));
    // A flat ellipse (b = 0) is its middle row.
    for (std::int32_t i = 0; i <= b; ++i) {
      // This is the half-width of the ellipse at i rows from its middle: with a = 100 and b = 50,
      // row 30 gives 100 x 0.8 = 80. The case b = 0 avoids dividing 0 by 0.
      const std::int32_t e = b == 0 ? a : std::int32_t(pas_round(a * std::cos(std::asin(double(i) / b))));
      for (std::int32_t x = mc.x - e; x <= mc.x + e; ++x)
        for (const std::int32_t y : {mc.y + i, mc.y - i}) {
          // The rows above and below the middle mirror each other, so one distance serves both.
          // The horizontal gradient spans each row's own width, and the vertical one runs from the
          // middle outwards to both ends.
          if (Degrade_radial)
            poser(x, y, IN_Between_longint_RGB(c, c3, idistance(x, mc.y + i, mc.x, mc.y), R));
          else if (Degrade_axial_x)
            poser(x, y, IN_Between_longint_RGB(c, c3, x + e - mc.x, 2 * e));
          else
            poser(x, y, IN_Between_longint_RGB(c, c3, i, b));
        }
    }
  }
}
