// The paint dispatcher and the plain GDI renderer: the work space, the page
// (disque_window_page.cpp), the grid, the guides, and the drawing's layers,
// painted into a memory bitmap and copied to the window in one go.
#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "bitmap/forme_bitmap_effets.h"  // bordure_en_cours, bool_dialogue_ajouter_des_bords_ouvert
#include <algorithm>  // clamp, min
#include <cmath>      // lround, cos, sin

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "model/col_plan.h"      // tcol_plan
#include "model/calque.h"        // TCalque
#include "foundation/pascal_math.h"  // pas_round
#include "model/wformes.h"       // TForme
#include "view/outils.h"         // Ttool_drawing
#include "model/tool_defaults.h" // ppr.Rec_grid
#include "model/guides.h"        // Tcollec_guide, T_Guide_couleur, T_Angle_Guide
#include "model/origine_pixel.h" // origine_pixel_de_la_vue
#include "platform/gdi/gdi.h"    // device contexts, pens, brushes
#include "platform/win/win.h"    // GetClientRect
#include "platform/vcl/graphics.h"  // TBitmap
#include "foundation/trec_pref.h"     // trec_pref
#include "model/view_mapping.h"   // map_mode
#include "foundation/wmain_state.h"  // video_inverse
#include "view/aides_survol.h"  // Peindre_les_correspondances
#include "view/grille_peintres.h"  // local_paint_grille
#include "view/disque_window_base.h"

namespace {
void ligne(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

void rectangle_plein(HDC dc, const TRect& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  HGDIOBJ ob = SelectObject(dc, b);
  HGDIOBJ op = SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(b);
}

// The guides of one collection: vertical or horizontal across `e`.
void peindre_guides(HDC dc, Tcollec_guide* guides, bool vertical, const TRect& e) {
  if (guides == nullptr) return;
  for (std::int32_t i = 0; i < guides->count(); ++i) {
    auto* g = dynamic_cast<T_Guide_couleur*>(guides->at(i));
    if (g == nullptr) continue;
    HPEN p = CreatePen(PS_SOLID, 0, g->color);
    HGDIOBJ op = SelectObject(dc, p);
    if (vertical)
      ligne(dc, g->pos, e.top, g->pos, e.bottom);
    else
      ligne(dc, e.left, g->pos, e.right, g->pos);
    SelectObject(dc, op);
    DeleteObject(p);
  }
}

// Angular guides: a line through the point at its angle, clipped to `e`'s
// diagonal length on each side (counter-clockwise on screen: y goes up).
void peindre_guides_angulaires(HDC dc, Tcollec_guide* guides, const TRect& e) {
  if (guides == nullptr) return;
  const double l = std::hypot(double(e.right - e.left), double(e.bottom - e.top));
  for (std::int32_t i = 0; i < guides->count(); ++i) {
    auto* g = dynamic_cast<T_Angle_Guide*>(guides->at(i));
    if (g == nullptr) continue;
    const double dx = std::cos(g->angle) * l, dy = -std::sin(g->angle) * l;
    HPEN p = CreatePen(PS_SOLID, 0, g->color);
    HGDIOBJ op = SelectObject(dc, p);
    ligne(dc, std::int32_t(std::lround(g->x - dx)), std::int32_t(std::lround(g->y - dy)),
          std::int32_t(std::lround(g->x + dx)), std::int32_t(std::lround(g->y + dy)));
    SelectObject(dc, op);
    DeleteObject(p);
  }
}
}  // namespace

void TDisque_window_base::Peindre_la_selection_gdi(HDC dc) {
  TCalque* calque = calque_actif();
  if (calque == nullptr) return;
  try {
    const std::int32_t n = calque->count_sel();
    if (n == 1) {
      if (TForme* t = calque->last_selection(); t != nullptr) {
        rect_recadre_ces_elements = t->rect;
        t->Paint_selection(dc, outil_fleche, true);
      }
    } else if (n >= 2) {
      calque->cherche_le_cadre();
      rect_recadre_ces_elements = calque->rect_select->rect;
      calque->rect_select->Paint_selection(dc, outil_fleche, true);
    }
    const enum_outils outil =
        window_outils != nullptr && window_outils->actif != nullptr ? window_outils->actif->Enum() : outil_rien;
    calque->paint_sel(dc, outil);
  } catch (...) {
    // A failing selection mark leaves the picture as painted so far.
    Signaler_l_echec("Dessin des marques de la sélection");
  }
}

TRendu TDisque_window_base::rendu_choisi() {
  if (trec_pref.bool_radio_affichage_avec_crenelage) return TRendu::gdi;
  if (trec_pref.bool_radio_affichage_en_memoire) return TRendu::propre;
  return TRendu::gdiplus;
}

// The extent the selected picture will have after the margins of the open
// margin dialog: with "Conserver les dimensions" the frame grows so that the
// pixels keep their size, otherwise the picture stays in its frame.
void TDisque_window_base::Peindre_le_cadre_des_bords(HDC dc) {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  auto* b = dynamic_cast<Tforme_TBitMap*>(c->last_selection());
  if (b == nullptr) return;
  const Trec_transfert_rectangle& r = bordure_en_cours;
  TRect e = b->rect;
  if (r.check_conserver_la_taille_de_votre_image) {
    const double lw = e.right - e.left, lh = e.bottom - e.top;
    const double W = std::max(1, b->BitMap->Width()), H = std::max(1, b->BitMap->Height());
    const double fx = r.bool_en_pixel ? lw / W : lw / 100, fy = r.bool_en_pixel ? lh / H : lh / 100;
    e.left -= std::int32_t(pas_round(r.gauche * fx));
    e.right += std::int32_t(pas_round(r.droite * fx));
    e.top -= std::int32_t(pas_round(r.haut * fy));
    e.bottom += std::int32_t(pas_round(r.bas * fy));
  }
  HPEN p = CreatePen(PS_DOT, 1, RGB(255, 0, 0));
  HGDIOBJ a = SelectObject(dc, p);
  HGDIOBJ f = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, e.left, e.top, e.right, e.bottom);
  SelectObject(dc, f);
  SelectObject(dc, a);
  DeleteObject(p);
}

void TDisque_window_base::Paint(HDC dc, PAINTSTRUCT&) {
  if (visualisation_Window_3D) return;
  TRect client{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  if (calque_actif() == nullptr) Erreur("N°19 Erreur de la Création à la volé du calque dans wproche méthode .Paint()");
  Peindre_la_vue(dc, client, rendu_choisi());
}

void TDisque_window_base::Peindre_la_vue(HDC cible, const TRect& client, TRendu rendu) {
  try {
    switch (rendu) {
      case TRendu::propre:
        Rozo_Zorid_methode(cible, client);
        break;
      case TRendu::gdi:
        Paint_gdi_dc(cible, client);
        break;
      default:
        Paint_gdi_plus(cible, client);
        break;
    }
    // The hover aids' alignment lines, over every renderer's picture.
    Peindre_les_correspondances(cible, wmsg.origine, wmsg.zoom_coef);
  } catch (...) {
    // A failing renderer leaves the window as it was.
    Signaler_l_echec("Dessin de la vue");
  }
}

TVue_de_la_grille TDisque_window_base::Vue_de_la_grille() const {
  TVue_de_la_grille v;
  v.zoom = wmsg.zoom_coef;
  v.dec_origine = wmsg.dec_origine;
  v.origine_pixel = origine_pixel_de_la_vue;
  v.cadre_de_page_visible = rec_Taille_doc.check_ne_pas_afficher_le_cadre == 0;
  v.video_inverse = video_inverse;
  return v;
}

void TDisque_window_base::Peindre_la_grille_gdi(HDC dc) {
  if (!ppr.Rec_grid.grille_visible) return;
  // What the device context shows, in twips: the grid is painted there only.
  RECT r{0, 0, 0, 0};
  GetClipBox(dc, &r);
  TRect zone{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
             std::max(r.top, r.bottom)};
  local_paint_grille(dc, zone, Vue_de_la_grille(), ppr.Rec_grid);
}

void TDisque_window_base::Paint_gdi_dc(HDC cible, const TRect& client) {
  const std::int32_t w = client.right - client.left, h = client.bottom - client.top;
  HDC dc = CreateCompatibleDC(cible);
  HBITMAP bm = CreateCompatibleBitmap(cible, w, h);
  HGDIOBJ ancien = SelectObject(dc, bm);
  // The work space in device pixels, then everything else in twips.
  rectangle_plein(dc, TRect{-1, -1, w + 1, h + 1}, rec_Taille_doc.couleur_cadre_externe);
  origine_pixel_de_la_vue = wmsg.origine;
  map_mode(dc, type_mode::client, wmsg.origine, wmsg.zoom_coef);
  const TRect page{0, 0, largeur_page(), hauteur_page()};
  Peindre_la_page_gdi(dc);
  auto grille = [&] { Peindre_la_grille_gdi(dc); };
  if (!ppr.Rec_grid.grille_dessus) grille();
  const TRect etendue{-2500, -2500, page.right + 2500, page.bottom + 2500};
  auto guides = [&] {
    if (!wmsg.Guide_visible) return;
    peindre_guides(dc, wmsg.colec_guide_verticale, true, etendue);
    peindre_guides(dc, wmsg.colec_guide_horizontale, false, etendue);
    peindre_guides_angulaires(dc, wmsg.colec_guide_anglulaire, page);
  };
  if (wmsg.Guide_dessous) guides();
  if (wmsg.col_dessin != nullptr) {
    // The elements are clipped to what the window shows (its client area in
    // twips), not to the page: an element beyond the page is drawn too.
    POINT coins[2] = {{0, 0}, {w, h}};
    DPtoLP(dc, coins, 2);
    TRect clip{std::min(coins[0].x, coins[1].x), std::min(coins[0].y, coins[1].y), std::max(coins[0].x, coins[1].x),
               std::max(coins[0].y, coins[1].y)};
    wmsg.col_dessin->paint(dc, &clip, nullptr);
  }
  if (!wmsg.Guide_dessous) guides();
  if (ppr.Rec_grid.grille_dessus) grille();
  if (const Tcadres_de_page& c = cadres_de_la_page(); c.allow && c.below) Afficher_la_liste_des_cadres_gdi(dc);
  if (show_la_selection) Peindre_la_selection_gdi(dc);
  if (bool_dialogue_ajouter_des_bords_ouvert) Peindre_le_cadre_des_bords(dc);
  SetMapMode(dc, MM_TEXT);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  BitBlt(cible, client.left, client.top, w, h, dc, 0, 0, SRCCOPY);
  SelectObject(dc, ancien);
  DeleteObject(bm);
  DeleteDC(dc);
}
