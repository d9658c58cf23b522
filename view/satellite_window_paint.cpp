// The overview navigator's paint: the drawing reduced at the overview's
// zoom through the drawing window's own painters (its view state borrowed
// for the time of the paint), the selection, control points, grid and the
// coefficient; the ghost rectangle drawn by exclusive-or on both windows;
// the zoom-menu button's glyph.

#include <algorithm>  // min, max

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/relation.h"      // coefficient_calibrer
#include "framework/fenetres_du_shell.h"  // the two help windows over the drawing window
#include "model/calque.h"             // TCalque
#include "model/col_plan.h"           // tcol_plan
#include "model/gdi_cache.h"          // tmapmode_object
#include "model/tool_defaults.h"      // ppr.Rec_grid
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"          // the renderer switches, bubbles and control points
#include "foundation/wmain_state.h"        // interface_sombre
#include "model/view_mapping.h"        // map_mode
#include "view/disque_window.h"       // Disque_window
#include "view/outils.h"              // taille_poignee
#include "view/satellite_window.h"

// Declared ahead of its definition because my_rectangle calls it first. It stands outside the
// unnamed namespace, so the name is visible to the linker.
void Dessiner_un_rectangle_hors_de_l_aide(HDC dc, std::int64_t left, std::int64_t top, std::int64_t right,
                                          std::int64_t bottom, const RECT* aide);

namespace {

// GDI takes 32-bit coordinates while the ghost's sides are 64-bit. A side of 5,000,000,000 is
// drawn at 1,073,741,823. The distance between the two limits is 2,147,483,646, which still fits
// in a signed 32-bit width.
int borne(std::int64_t v) { return int(std::clamp<std::int64_t>(v, -0x3FFFFFFF, 0x3FFFFFFF)); }

// Decides the branch in Paint: with one of these switches on, the plan draws through its own
// paint; with none, it goes through a GDI+ Graphics and rozo.
bool un_rendu_est_choisi() {
  return trec_pref.bool_radio_affichage_en_memoire || trec_pref.bool_radio_affichage_avec_crenelage ||
         trec_pref.bool_radio_affichage_anti_crenelage;
}

// Both rectangles are put in order first, since IntersectRect treats a rectangle with swapped
// sides as empty. With a = {0, 0, 100, 100} and b = {150, 80, 50, 20}, b becomes {50, 20, 150, 80}
// and the result is {50, 20, 100, 80}. Rectangles that are apart or only touch give four zeros,
// which the ghost code takes as nothing to draw.
RECT intersection(const RECT& a, const TRect& b) {
  RECT n{0, 0, 0, 0};
  const RECT bb{std::min(b.left, b.right), std::min(b.top, b.bottom), std::max(b.left, b.right),
                std::max(b.top, b.bottom)};
  const RECT aa{std::min(a.left, a.right), std::min(a.top, a.bottom), std::max(a.left, a.right),
                std::max(a.top, a.bottom)};
  if (!IntersectRect(&n, &aa, &bb)) n = RECT{0, 0, 0, 0};
  return n;
}

}  // namespace

// The ghost on the drawing window leaves out the part under the tool help
// window while that window shows (dc is the drawing window's, mapped).
void my_rectangle(HDC dc, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  // The hook may be unset, the help window may not exist, or it may have no handle yet. Each case
  // ends with a null parent, so the single test below covers them all and the full rectangle is
  // drawn.
  TWinbase* aide = fenetres_du_shell.aide_des_outils ? fenetres_du_shell.aide_des_outils() : nullptr;
  HWND h = aide != nullptr ? aide->hwindow : nullptr;
  HWND parent = h != nullptr ? GetParent(h) : nullptr;
  if (parent == nullptr || !IsWindowVisible(h)) {
    Dessiner_un_rectangle_hors_de_l_aide(dc, left, top, right, bottom, nullptr);
    return;
  }
  RECT r{0, 0, 0, 0};
  GetWindowRect(h, &r);
  // The corners go from screen to the parent's client pixels, then to logical units by the mapping
  // dc has at this moment. The caller must therefore select the view's mapping before calling, as
  // Rozo_the_green_rectangle does.
  POINT coins[2] = {{r.left, r.top}, {r.right, r.bottom}};
  ScreenToClient(parent, &coins[0]);
  ScreenToClient(parent, &coins[1]);
  DPtoLP(dc, coins, 2);
  const RECT logique{coins[0].x, coins[0].y, coins[1].x, coins[1].y};
  Dessiner_un_rectangle_hors_de_l_aide(dc, left, top, right, bottom, &logique);
}

// `aide`: the help window's rectangle in dc's logical units, docked in the
// drawing window's bottom-right corner; nil when it is absent or hidden.
void Dessiner_un_rectangle_hors_de_l_aide(HDC dc, std::int64_t left, std::int64_t top, std::int64_t right,
                                          std::int64_t bottom, const RECT* aide) {
  if (aide == nullptr) {
    Rectangle(dc, borne(left), borne(top), borne(right), borne(bottom));
    return;
  }
  HGDIOBJ stylo = SelectObject(dc, GetStockObject(NULL_PEN));
  // The rest is an L made of two bands. For a ghost of 0..1000 by 0..800 and a help window
  // starting at (700, 600), the first band is 0..1000 by 0..600 and the second is 0..700 from 600
  // down to 800. A ghost ending above the help window has y1 = bottom and is covered by the first
  // band.
  const std::int64_t y1 = std::min<std::int64_t>(bottom, aide->top);
  Rectangle(dc, borne(left), borne(top), borne(right), borne(y1));
  // When the help window starts left of the ghost, it hides the ghost's whole lower part and there
  // is no second band.
  if (aide->left >= left) {
    POINT un{0, 0}, zero{1, 0};
    DPtoLP(dc, &un, 1);
    DPtoLP(dc, &zero, 1);
    // The width of one device pixel in logical units. With a null pen, Rectangle stops one pixel
    // short at the right and bottom, so the second band starts one pixel higher to meet the first
    // without a gap. A real overlap would cancel out under exclusive-or.
    const std::int64_t pixel = std::abs(zero.x - un.x);
    Rectangle(dc, borne(left), borne(y1 - pixel), borne(std::min<std::int64_t>(right, aide->left)), borne(bottom));
  }
  SelectObject(dc, stylo);
}

// ---- paint ------------------------------------------------------------------------------------

void TSatellite_Window::Paint(HDC dc, PAINTSTRUCT& ps) {
  TDisque_window* w = Disque_window;
  if (w == nullptr || hwindow == nullptr || marqueur_ascenseur == kMarqueurAscenseur) return;
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  arect = TRect{client.left, client.top, client.right, client.bottom};
  const std::int32_t largeur = client.right, hauteur = client.bottom;
  try {
    {
      // The light interface is white in both cases. The dark one takes the document's outer frame
      // colour when the page frame shows, otherwise black.
      const COLORREF fond = !interface_sombre ? 0xFFFFFF
                            : afficher_le_cadre_de_la_page ? w->rec_Taille_doc.couleur_cadre_externe
                                                           : 0x000000;
      HBRUSH b = CreateSolidBrush(fond);
      const RECT tout{-1, -1, largeur + 1, hauteur + 1};
      FillRect(dc, &tout, b);
      DeleteObject(b);
    }
    // The drawing window's view state, borrowed for the paint.
    const LongBool scroll = w->alow_obtenir_scroll_info;
    const double zoom = w->wmsg.zoom_coef;
    const TPoint origine = w->wmsg.origine;
    const bool selection = w->show_la_selection;
    const LongBool guides = w->wmsg.Guide_visible;
    const LongBool bulles = trec_pref.bool_check_Afficher_les_bulles;
    const LongBool positions = trec_pref.bool_check_Afficher_les_positions_des_points;
    // From here to the restore below, the drawing window holds the overview's zoom and origin.
    // Code added in between must not return early, or the drawing window would keep them; an
    // exception is caught by the inner try and still reaches the restore.
    w->alow_obtenir_scroll_info = 0;
    w->wmsg.zoom_coef = zoom_coef_satellite;
    w->wmsg.origine = TPoint{80, 20};
    // The window's own selection display is off during the borrowing. The saved `selection`
    // decides whether Paint_selection draws it instead.
    w->show_la_selection = false;
    w->wmsg.Guide_visible = 0;
    trec_pref.bool_check_Afficher_les_bulles = 0;
    trec_pref.bool_check_Afficher_les_positions_des_points = afficher_les_positions_des_points ? -1 : 0;
    try {
      tcol_plan* plan = w->wmsg.col_dessin;
      const TRect page{0, 0, TDisque_window_base::largeur_page(), TDisque_window_base::hauteur_page()};
      map_mode(dc, type_mode::client, Origine_satellite, zoom_coef_satellite);
      if (afficher_le_cadre_de_la_page) {
        HGDIOBJ p = SelectObject(dc, GetStockObject(interface_sombre ? WHITE_PEN : BLACK_PEN));
        HGDIOBJ b = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, page.left, page.top, page.right, page.bottom);
        SelectObject(dc, b);
        SelectObject(dc, p);
      }
      // The area to repaint, widened by a pixel on each side and converted to twips. It needs the
      // overview's mapping set above, and it later limits the control points as well.
      POINT coin[2] = {{ps.rcPaint.left - 1, ps.rcPaint.top - 1}, {ps.rcPaint.right + 1, ps.rcPaint.bottom + 1}};
      DPtoLP(dc, coin, 2);
      TRect zone{coin[0].x, coin[0].y, coin[1].x, coin[1].y};
      if (un_rendu_est_choisi()) {
        if (afficher_le_cadre_de_la_page) {
          TPoint marges{0, 0};
          if (TDisque_window_base::Marges_de_l_imprimante(marges))
            w->Affichage_de_la_bordure(dc, marges, T2DPOINT{page.right, page.bottom});
        }
        if (plan != nullptr) plan->paint(dc, &zone, nullptr);
        // Here the selection is drawn after the plan and lies over it; in the GDI+ branch it is
        // drawn first and lies under it.
        if (selection) Paint_selection(dc);
      } else {
        if (selection) Paint_selection(dc);
        // Paint_selection leaves the overview's twip mapping on dc. The translation below is in
        // pixels, so the pixel mapping has to come back before the Graphics is created.
        tmapmode_object::setmapmode_mmtext_00(dc);
        if (plan != nullptr) {
          // The same place as the plain painters: document (0, 0) at (80, 20).
          Gdiplus::Graphics g(dc);
          g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
          g.TranslateTransform(Gdiplus::REAL(-Origine_satellite.x), Gdiplus::REAL(-Origine_satellite.y));
          // Twips per pixel at the overview's zoom, before calibration. At 96 dpi, 1440 / 96 = 15
          // twips; divided by 0.03 this gives 500 and by 0.30 it gives 50, each then multiplied by
          // coefficient_calibrer.
          const double s = 1440.0 / GetDeviceCaps(dc, LOGPIXELSX) / zoom_coef_satellite * coefficient_calibrer;
          TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
          plan->rozo(nullptr, dc, &g, &tout, float(s), nullptr);
        }
      }
      // The user's bubble setting is already back for the control points. The same assignment
      // after the catch serves the path where the drawing fails before this line.
      trec_pref.bool_check_Afficher_les_bulles = bulles;
      if (afficher_les_positions_des_points && plan != nullptr) {
        // The branches above can leave different mappings on dc, so the overview's is set again.
        map_mode(dc, type_mode::client, Origine_satellite, zoom_coef_satellite);
        plan->rozo_les_positions_des_points(dc, nullptr, float(zoom_coef_satellite), &zone);
      }
      // No grid at the smallest coefficient. The small margin keeps a 0.03 with rounding error
      // from passing as larger; 0.075 and above do pass.
      if (ppr.Rec_grid.grille_visible && zoom_coef_satellite > 0.03 + 1e-9) {
        map_mode(dc, type_mode::client, Origine_satellite, zoom_coef_satellite);
        w->Peindre_la_grille_gdi(dc);
      }
      tmapmode_object::setmapmode_mmtext_00(dc);
      const std::string texte = Texte_a_decimales(zoom_coef_satellite * 100, 2, " %");
      HGDIOBJ f = SelectObject(dc, afont_zoom);
      const int mode = SetBkMode(dc, TRANSPARENT);
      // A COLORREF holds blue in its high byte, so this is green on the dark interface and blue on
      // the light one.
      const COLORREF avant = SetTextColor(dc, interface_sombre ? 0x00FF00 : 0xFF0000);
      TextOutA(dc, 0, hauteur - 20, texte.c_str(), int(texte.size()));
      SetTextColor(dc, avant);
      SetBkMode(dc, mode);
      SelectObject(dc, f);
    } catch (...) {
      // The drawing part is abandoned; the view state goes back below.
      Signaler_l_echec("Dessin de la vue d'ensemble");
    }
    trec_pref.bool_check_Afficher_les_bulles = bulles;
    trec_pref.bool_check_Afficher_les_positions_des_points = positions;
    w->wmsg.Guide_visible = guides;
    w->show_la_selection = selection;
    w->wmsg.origine = origine;
    w->wmsg.zoom_coef = zoom;
    // A saved 0 comes back as -1, so the flag is nonzero after the paint.
    w->alow_obtenir_scroll_info = scroll ? scroll : -1;
    // The overview has just been redrawn without a ghost, so the next call must not exclusive-or
    // the previous rectangle onto it.
    deja = false;
    tmapmode_object::setmapmode_mmtext_00(dc);
    POINT c;
    GetCursorPos(&c);
    ScreenToClient(hwindow, &c);
    const bool dedans = c.x >= 0 && c.y >= 0 && c.x < largeur && c.y < hauteur;
    const TRect b = Rectangle_du_bouton();
    const bool survol = !sans_fantome_ && dedans && c.x >= b.left && c.x < b.right && c.y >= b.top && c.y < b.bottom;
    // No ghost while the mouse is over the button or outside the client area, nor while the bitmap
    // is being saved.
    if (!sans_fantome_ && dedans && !survol && w->hwindow != nullptr) {
      HDC dessin = GetDC(w->hwindow);
      Rozo_the_green_rectangle(dessin, dc);
      ReleaseDC(w->hwindow, dessin);
      deja = true;
    }
    tmapmode_object::setmapmode_mmtext_00(dc);
    // Drawn last so that the button stays on top of the drawing and the ghost. It uses client
    // pixels, hence the mapping reset just before.
    Afficher_le_symbole_du_redimmentionnement_du_zoom(nullptr, dc, survol);
  } catch (...) {
    // The overview stays as it was.
    Signaler_l_echec("Dessin de la vue d'ensemble");
  }
}

void TSatellite_Window::Paint_selection(HDC dc) {
  TDisque_window* w = Disque_window;
  TCalque* c = w != nullptr ? w->calque_actif() : nullptr;
  if (c == nullptr) return;
  const std::int32_t n = c->count_sel();
  // Nothing is drawn for an empty selection or for one of more than 81 objects.
  if (n < 1 || n > 81) return;
  map_mode(dc, type_mode::client, Origine_satellite, zoom_coef_satellite);
  HGDIOBJ b = SelectObject(dc, GetStockObject(NULL_BRUSH));
  HPEN rouge = CreatePen(PS_SOLID, 1, 0x0000FF);
  HGDIOBJ p = SelectObject(dc, rouge);
  const int rop = SetROP2(dc, R2_COPYPEN);
  const std::int32_t taille = taille_poignee;
  // taille_poignee is shared with other code, so the overview's value lasts only for the Plot_Sel
  // call.
  taille_poignee = 620;
  c->Plot_Sel(dc);
  taille_poignee = taille;
  SetROP2(dc, rop);
  SelectObject(dc, p);
  SelectObject(dc, b);
  DeleteObject(rouge);
}

// ---- the zoom-menu button ------------------------------------------------------------------------

void TSatellite_Window::Afficher_le_symbole_du_redimmentionnement_du_zoom(HDC, HDC memoire, bool survol) {
  if (bitmap_periodique == nullptr || memoire == nullptr) return;
  BITMAP info;
  if (GetObjectA(bitmap_periodique, sizeof info, &info) == 0) return;
  HDC source = CreateCompatibleDC(memoire);
  HGDIOBJ avant = SelectObject(source, bitmap_periodique);
  const TRect b = Rectangle_du_bouton();
  for (int y = 0; y < info.bmHeight; ++y)
    for (int x = 0; x < info.bmWidth; ++x) {
      COLORREF c = GetPixel(source, x, y);
      if (c == 0x00FFFF) continue;  // transparent
      // Under the mouse, the glyph's black pixels turn red; the other colours stay.
      if (survol && c == 0x000000) c = 0x0000FF;
      SetPixelV(memoire, b.left + x, 2 + y, c);
    }
  SelectObject(source, avant);
  DeleteDC(source);
}

// ---- the ghost ------------------------------------------------------------------------------------

void TSatellite_Window::Rozo_the_green_rectangle(HDC dd, HDC ds) {
  TDisque_window* w = Disque_window;
  if (w == nullptr || dd == nullptr || ds == nullptr || w->hwindow == nullptr) return;
  POINT p;
  // The position is read from the cursor at the time of the call, so the ghost lands where the
  // mouse is now even if a message was delayed.
  GetCursorPos(&p);
  ScreenToClient(hwindow, &p);
  const bool touche = (GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const Tzoom_du_satellite& z = Zoom_du_satellite(Choix_du_zoom);
  COLORREF couleur = z.couleur_fantome;
  if (interface_sombre) couleur ^= 0xFFFFFF;
  // The saved states cover mapping, raster operation, pens and brushes, so everything selected
  // below is undone by the two RestoreDC calls.
  const int dc_dd = SaveDC(dd), dc_ds = SaveDC(ds);
  // This mapping serves only to measure the client area at the ghost's zoom. The drawing window's
  // real mapping replaces it before anything is drawn there.
  map_mode(dd, type_mode::client, Origine_satellite, z.zoom_fantome);
  RECT m{0, 0, 0, 0};
  GetClientRect(w->hwindow, &m);
  // The hover explanations' strip, while it shows, hides the bottom of the
  // drawing window: the ghost is the part above it.
  if (TWinbase* strip = fenetres_du_shell.aide_mini ? fenetres_du_shell.aide_mini() : nullptr;
      strip != nullptr && strip->hwindow != nullptr && IsWindowVisible(strip->hwindow)) {
    RECT r{0, 0, 0, 0};
    GetWindowRect(strip->hwindow, &r);
    m.bottom -= r.bottom - r.top;
  }
  // Kept in pixels because the same area is converted twice: m at the ghost's zoom gives the
  // ghost's size, vue at the current zoom gives what the window shows.
  const RECT v = m;
  DPtoLP(dd, reinterpret_cast<POINT*>(&m), 2);
  map_mode(ds, type_mode::client, Origine_satellite, zoom_coef_satellite);
  DPtoLP(ds, &p, 1);
  RECT s{0, 0, 0, 0};
  GetClientRect(hwindow, &s);
  DPtoLP(ds, reinterpret_cast<POINT*>(&s), 2);
  SetROP2(dd, R2_XORPEN);
  SetROP2(ds, R2_XORPEN);
  // Exclusive-or with the inverse gives the wanted colour on the background. For 0x00FF00 the
  // brush is 0xFF00FF, and over white the result is 0x00FF00. In the dark interface the two
  // inversions cancel, so the brush is 0x00FF00 and shows as such over black.
  HBRUSH b1 = CreateSolidBrush(couleur ^ 0xFFFFFF), b2 = CreateSolidBrush(couleur ^ 0xFFFFFF);
  HPEN jaune = touche ? CreatePen(PS_SOLID, 4, 0x00FFFF) : nullptr;
  SelectObject(ds, b2);
  SelectObject(ds, GetStockObject(NULL_PEN));
  if (touche) {
    SelectObject(dd, GetStockObject(NULL_BRUSH));
    SelectObject(dd, jaune);
  } else {
    SelectObject(dd, b1);
    SelectObject(dd, GetStockObject(NULL_PEN));
  }
  map_mode(dd, type_mode::client, w->wmsg.origine, w->wmsg.zoom_coef);
  RECT vue = v;
  DPtoLP(dd, reinterpret_cast<POINT*>(&vue), 2);
  auto sur_le_dessin = [&](const TRect& r) {
    if (r.right != r.left && r.bottom != r.top) my_rectangle(dd, r.left, r.top, r.right, r.bottom);
  };
  auto sur_le_satellite = [&](const TRect& r) {
    if (r.right != r.left && r.bottom != r.top) Rectangle(ds, r.left, r.top, r.right, r.bottom);
  };
  // This must run before the stored rectangles are replaced below, since they are the only record
  // of what was drawn. `deja` is only read here; Paint sets it after its own call.
  if (deja) {
    // The previous ghost goes by the same exclusive-or.
    sur_le_satellite(rect_before_position_in_device_coordinate);
    sur_le_dessin(rectangle_coordinate_main);
  }
  // One rectangle in document twips serves both windows. It is then clipped separately to what
  // each one shows, and the clipped copies are kept for the next erasure.
  rect_before_position = Rectangle_fantome(Taux_d_agrandissement, TPoint{p.x, p.y}, TRect{m.left, m.top, m.right, m.bottom});
  const RECT a = intersection(s, rect_before_position);
  rect_before_position_in_device_coordinate = TRect{a.left, a.top, a.right, a.bottom};
  sur_le_satellite(rect_before_position_in_device_coordinate);
  const RECT b = intersection(vue, rect_before_position);
  rectangle_coordinate_main = TRect{b.left, b.top, b.right, b.bottom};
  sur_le_dessin(rectangle_coordinate_main);
  // Restoring comes before the deletions because GDI objects must not be deleted while selected in
  // a device context.
  RestoreDC(dd, dc_dd);
  RestoreDC(ds, dc_ds);
  DeleteObject(b1);
  DeleteObject(b2);
  if (jaune != nullptr) DeleteObject(jaune);
}
