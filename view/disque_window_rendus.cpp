// The anti-aliased renderers of the drawing window: GDI+ (the default) and
// the program's own rasteriser, which draws at twice the size and averages
// down, its layers in horizontal bands, one worker per processor.
#include <algorithm>  // max, min
#include <atomic>     // one report of the failing slices
#include <cmath>      // lround, cos, sin, hypot
#include <memory>     // unique_ptr
#include <functional>  // band workers
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // rnd: the design's rounding
#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "framework/occupation.h"      // Marque_occupee
#include "model/tforme_dessin.h"       // Tforme_dessin
#include "foundation/u_two_trans.h"           // Get_Cpu_Count
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/calque.h"                 // TCalque
#include "model/col_plan.h"               // tcol_plan
#include "model/col_plan_filaire.h"       // vue_filaire
#include "model/guides.h"                 // Tcollec_guide and its guides
#include "model/origine_pixel.h"          // origine_pixel
#include "model/rendu_state.h"            // origine_du_rendu_ecran
#include "model/tool_defaults.h"          // ppr.Rec_grid
#include "model/wformes.h"                // TForme
#include "platform/gdi/gdi.h"             // device contexts
#include "platform/gdiplus/gdiplus.h"     // Graphics, Pen, SolidBrush
#include "platform/vcl/graphics.h"        // TBitmap
#include "platform/system/sysinfo.h"       // other_running_tasks
#include "platform/vcl/thread_park.h"     // run_bands
#include "foundation/trec_pref.h"              // trec_pref
#include "foundation/kv_ini.h"                 // afficher_le_nom_des_points
#include "framework/status_line.h"        // Unit_status
#include "model/view_mapping.h"            // map_mode
#include "view/aides_survol.h"  // Pour_tracer_les_lignes_de_correspondances
#include "view/disque_window_base.h"
#include "view/calques_en_bandes.h"
#include "model/disque_window_base_globals.h"  // origine_zorid
#include "view/outils.h"                  // Ttool_drawing
#include "view/grille_peintres.h"         // Dessin_de_la_grille_en_mode_alias
#include "view/guides_peintres.h"         // rozo_guide
#include "view/marques_de_la_vue.h"       // Zone_du_second_ecran
#include "platform/win/win.h"             // GetKeyState, GetSystemMetrics
#include "platform/system/clock.h"        // GetTickCount: the paint's time, on the clock the dispatcher reads
#include "platform/win/caret.h"           // HideCaret
#include "model/tforme_textes.h"          // tforme_text, TForme_bloc_de_true_type: overflow, caret
#include "foundation/wmain_state.h"       // interface_sombre
#include <tuple>
#include <utility>  // pair
#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "bitmap/forme_bitmap_effets.h"  // bordure_en_cours, bool_dialogue_ajouter_des_bords_ouvert

bool anti_aliasing_quadruple = true;
std::int32_t bandes_de_la_derniere_peinture = 0;
bool fond_arc_en_ciel_du_rendu = false;

namespace {
Gdiplus::Color couleur(COLORREF c, BYTE alpha = 255) {
  return Gdiplus::Color(alpha, GetRValue(c), GetGValue(c), GetBValue(c));
}

// The selection marks of the GDI+ renderer (s twips a pixel, under the
// scroll transform): the union of the visible selected elements (a framed
// text widened by its overflow) with its rotation pastille and handles,
// corner marks on each element of a selection of 2 to 101, or the one
// element's handles; the status line gets the selection's size.
void Peindre_la_selection_gdi_plus(TDisque_window_base& w, HDC dc, Gdiplus::Graphics& g, double s) {
  TCalque* calque = w.calque_actif();
  if (calque == nullptr) return;
  const std::int32_t n = calque->count_sel();
  if (n == 0 && w.hwindow != nullptr) HideCaret(w.hwindow);
  const bool fleche =
      w.window_outils != nullptr && w.window_outils->actif != nullptr && w.window_outils->actif->Is_the_arrow();
  const std::int32_t c = std::max(2, trec_pref.edit_taille_point_controle);
  if (n > 1) {
    if (w.hwindow != nullptr) HideCaret(w.hwindow);
    TRect u{2147483647, 2147483647, -2147483647, -2147483647};
    bool compte = false;
    for (std::int32_t i = 0; i < n; ++i) {
      try {
        TForme* f = calque->formindex(i);
        if (f == nullptr || !f->visible) continue;
        TRect r = f->rect;
        if (auto* t = dynamic_cast<tforme_text*>(f); t != nullptr && t->af.raf.fond_du_cadre) {
          const double d = t->af.raf.int_value_de_debordement;
          const std::int32_t e = rnd(t->af.raf.Check_10eme_de_millimetre ? d * 144.0 / 25.4 : d * 1440.0 / 25.4);
          r = TRect{r.left - e, r.top - e, r.right + e, r.bottom + e};
        }
        u = TRect{std::min(u.left, r.left), std::min(u.top, r.top), std::max(u.right, r.right),
                  std::max(u.bottom, r.bottom)};
        compte = true;
      } catch (...) {
        // An element that cannot be measured is left out of the frame.
        Signaler_l_echec("Cadre de la sélection");
      }
    }
    w.rect_recadre_ces_elements = u;
    if (compte) {
      calque->rect_select->rect = u;
      calque->cherche_le_cadre();
      const TRect& r = calque->rect_select->rect;
      const double mx = (r.left + r.right) / 2.0 / s;
      Gdiplus::SolidBrush cyan(Gdiplus::Color(255, 0, 255, 255)), bleu(Gdiplus::Color(255, 0, 0, 255));
      g.FillEllipse(&cyan, Gdiplus::REAL(mx - 8), Gdiplus::REAL(r.top / s - 33), 16.0f, 16.0f);
      g.FillEllipse(&bleu, Gdiplus::REAL(mx - 5), Gdiplus::REAL(r.top / s - 30), 10.0f, 10.0f);
      Unit_status::Dimension(r);
      calque->rect_select->Rozo_selection(dc, &g, float(s), w.Button_recadrage_is_selected != 0, fleche, true);
    }
    const std::int32_t k = n - 1;
    if (k >= 1 && k <= 100 && s != 0) {
      const bool sombre = interface_sombre;
      Gdiplus::Pen p1(sombre ? Gdiplus::Color(250, 255, 255, 0) : Gdiplus::Color(250, 0, 0, 255), 1.0f);
      Gdiplus::Pen p2(sombre ? Gdiplus::Color(250, 0, 255, 255) : Gdiplus::Color(250, 255, 0, 0), 1.0f);
      const double m = double(rnd(c * 2.5 / w.wmsg.zoom_coef));
      auto trait = [&](const Gdiplus::Pen& p, double x1, double y1, double x2, double y2) {
        g.DrawLine(&p, Gdiplus::REAL(x1 / s), Gdiplus::REAL(y1 / s), Gdiplus::REAL(x2 / s), Gdiplus::REAL(y2 / s));
      };
      for (std::int32_t i = k; i >= 0; --i) {
        try {
          TForme* f = calque->formindex(i);
          if (f == nullptr) continue;
          const TRect& r = f->rect;
          // Each corner: two legs along its edges, then the segment joining their ends.
          for (const auto& [x, y, dx, dy] : {std::tuple{r.left, r.top, 1, 1}, std::tuple{r.right, r.top, -1, 1},
                                             std::tuple{r.right, r.bottom, -1, -1}, std::tuple{r.left, r.bottom, 1, -1}}) {
            trait(p1, x, y, x + dx * m, y);
            trait(p1, x, y, x, y + dy * m);
            trait(p2, x, y + dy * m, x + dx * m, y);
          }
        } catch (...) {
          // A corner mark that fails leaves the others.
          Signaler_l_echec("Marques des coins de la sélection");
        }
      }
    }
  } else if (n == 1) {
    TForme* t = calque->last_selection();
    if (t == nullptr || !t->visible) return;
    Unit_status::Dimension(t->rect);
    if (w.wmsg.col_dessin != nullptr && w.wmsg.col_dessin->rect_select) w.wmsg.col_dessin->rect_select->rect = t->rect;
    w.rect_recadre_ces_elements = t->rect;
    calque->rect_select->rect = t->rect;
    t->Rozo_selection(dc, &g, float(s), w.Button_recadrage_is_selected != 0, fleche, true);
    // The caret stays in a text being typed (a text line included).
    if (dynamic_cast<tforme_text*>(t) == nullptr && dynamic_cast<TForme_bloc_de_true_type*>(t) == nullptr &&
        dynamic_cast<tforme_ligne*>(t) == nullptr && w.hwindow != nullptr)
      HideCaret(w.hwindow);
  }
}

// While the image-border dialog runs: the frame the selected picture will
// have after the dialog's margins (inside it unless "conserver", outside
// it otherwise; salmon for percentages kept outside), with a cross at its
// centre.
void Peindre_l_apercu_des_bords_gdi_plus(TCalque* calque, Gdiplus::Graphics& g, double s) {
  if (calque == nullptr || calque->count_sel() != 1 || s == 0) return;
  auto* b = dynamic_cast<Tforme_TBitMap*>(calque->last_selection());
  if (b == nullptr || !b->visible || b->BitMap == nullptr) return;
  const Trec_transfert_rectangle& r = bordure_en_cours;
  const bool pixel = r.bool_en_pixel != 0, pourcent = !pixel && r.bool_en_pourcentage != 0;
  if (!pixel && !pourcent) return;
  const TRect e = b->rect;
  const double W = e.right - e.left, H = e.bottom - e.top;
  const double pw = std::max(1, b->BitMap->Width()), ph = std::max(1, b->BitMap->Height());
  auto marge = [&](std::int32_t v, double cote, double pixels) { return pixel ? v * cote / pixels : cote * v / 100; };
  const double l = marge(r.gauche, W, pw), d = marge(r.droite, W, pw), t = marge(r.haut, H, ph), bas = marge(r.bas, H, ph);
  const bool conserver = r.check_conserver_la_taille_de_votre_image != 0;
  const double x1 = conserver ? e.left - l : e.left + l, y1 = conserver ? e.top - t : e.top + t;
  const double x2 = conserver ? e.right + d : e.right - d, y2 = conserver ? e.bottom + bas : e.bottom - bas;
  const Gdiplus::Color couleur =
      conserver && pourcent ? Gdiplus::Color(192, 249, 117, 96) : Gdiplus::Color(192, 0, 0, 255);
  Gdiplus::Pen cadre(couleur, 1.0f);
  g.DrawRectangle(&cadre, Gdiplus::REAL(x1 / s), Gdiplus::REAL(y1 / s), Gdiplus::REAL((x2 - x1) / s),
                  Gdiplus::REAL((y2 - y1) / s));
  const double cx = (x1 + x2) / 2 / s, cy = (y1 + y2) / 2 / s;
  Gdiplus::Pen croix(Gdiplus::Color(192, 128, 0, 0), 1.0f);
  g.DrawLine(&croix, Gdiplus::REAL(cx - 20), Gdiplus::REAL(cy), Gdiplus::REAL(cx + 20), Gdiplus::REAL(cy));
  g.DrawLine(&croix, Gdiplus::REAL(cx), Gdiplus::REAL(cy - 20), Gdiplus::REAL(cx), Gdiplus::REAL(cy + 20));
}

// The handles' size in twips of this view: the control-point size at
// 7.46 twips a pixel of zoom 1.
double taille_des_poignees_en_twips(double zoom) {
  return zoom > 0 ? double(rnd(trec_pref.edit_taille_point_controle * 7.46 / zoom)) : 0.0;
}

// A twips rectangle in pixels of the canvas (origin subtracted).
TRect en_pixels_du_canevas(const TRect& r, double s) {
  const TPoint o = origine_pixel;
  return TRect{rnd(r.left / s) - o.x, rnd(r.top / s) - o.y, rnd(r.right / s) - o.x, rnd(r.bottom / s) - o.y};
}

// One selected path that is a single straight segment carries no border
// and no side or corner handles: its two end points say enough.
bool segment_seul(TForme* t) {
  auto* d = dynamic_cast<Tforme_dessin*>(t);
  return d != nullptr && d->Get_elements() != nullptr && d->Get_elements()->count() == 2;
}

// The selection in the own renderer: a soft halo round the visible selected
// elements, red against them to white outside, one ring a pixel for the
// control-point size; then the one element's handles, or the rotation
// pastille of a selection of several.
void Peindre_la_selection_propre(TDisque_window_base& w, TCalque& calque, Tdbbitmap& a, double s, const TRect& k,
                                 std::int32_t bandes) {
  const std::int32_t n = calque.count_sel();
  if (n < 1 || s == 0) return;
  TRect u{2147483647, 2147483647, -2147483647, -2147483647};
  bool visible = false;
  for (std::int32_t i = 0; i <= n - 1; ++i) {
    TForme* f = calque.formindex(i);
    if (f == nullptr || !f->visible) continue;
    u = TRect{std::min(u.left, f->rect.left), std::min(u.top, f->rect.top), std::max(u.right, f->rect.right),
              std::max(u.bottom, f->rect.bottom)};
    visible = true;
  }
  w.rect_recadre_ces_elements = u;
  if (calque.rect_select) calque.rect_select->rect = u;
  TForme* t = calque.last_selection();
  const bool un_seul = n == 1 && t != nullptr;
  const bool ligne_seule = un_seul && segment_seul(t) && static_cast<Tforme_dessin*>(t)->is_que_des_lignes();
  if (visible && !ligne_seule) {
    const std::int32_t c = trec_pref.edit_taille_point_controle;
    const TRect r = en_pixels_du_canevas(u, s);
    // The frame blends each pixel of its nested rectangles with what lies
    // under it, a pixel at a time: around a selection as large as the view
    // that was most of what an eight-band paint did alone. Each slice of
    // rows draws every rectangle into its own rows only, so that a pixel
    // meets the rectangles in the same order as in one piece.
    platform::run_row_slices(a.H, bandes, 64, [&](int haut, int bas) {
      Tdbbitmap rangs(a, haut, bas);
      for (std::int32_t i = 0; i <= c; ++i)
        rangs.Drawrect_transparent(r.left - i, r.top - i, r.right + i, r.bottom + i,
                                   IN_Between_longint_RGB(RGB(255, 0, 0), RGB(255, 255, 255), i, c), 0.5);
    });
  }
  if (un_seul) {
    if (!t->visible) return;
    if (!segment_seul(t)) {
      t->Zorid_Quatre_poignet(&a, float(s));
      t->Zorid_Quatre_coin(&a, float(s), k);
    }
    const bool fleche =
        w.window_outils != nullptr && w.window_outils->actif != nullptr && w.window_outils->actif->Is_the_arrow();
    t->Zorid_selection(&a, k, float(s), fleche);
    t->Zorid_dessine_point_controle(&a, k, float(s));
    w.rect_recadre_ces_elements = t->rect;
    if (calque.rect_select) calque.rect_select->rect = t->rect;
  } else if (n > 1 && calque.rect_select) {
    calque.rect_select->Zorid_Pastille_rotation(&a, float(s), k);
  }
}

// The picture's crop frame while the crop button is down: eleven nested
// rectangles 10 twips apart, green outside to white 100 twips in, and a
// green disc with a blue centre on the middle of each side, of radii a
// twelfth and a twenty-fourth of the handle size t.
void Peindre_les_cadres_de_recadrage(Tdbbitmap& a, double s, const TRect& k, const TRect& p, double t) {
  const TPoint o = origine_pixel;
  auto px = [&](double x) { return x / s - o.x; };
  auto py = [&](double y) { return y / s - o.y; };
  for (std::int32_t i = 0; i <= 100; i += 10)
    a.Drawrect_round(px(p.left + i), py(p.top + i), px(p.right - i), py(p.bottom - i),
                     IN_Between_longint_RGB(RGB(0, 255, 0), RGB(255, 255, 255), i, 100));
  const double mx = (p.left + p.right) / 2.0, my = (p.top + p.bottom) / 2.0;
  const std::pair<double, double> milieux[4] = {{mx, p.top}, {p.right, my}, {mx, p.bottom}, {p.left, my}};
  for (const auto& [x, y] : milieux) {
    a.FillCircle_single(float(px(x)), float(py(y)), float(t / 12), RGB(0, 255, 0), false, k);
    a.FillCircle_single(float(px(x)), float(py(y)), float(t / 24), RGB(0, 0, 255), false, k);
  }
}

// The same guides in the own renderer, in bitmap pixels (origin subtracted).
void local_zorid_guide(Tdbbitmap& a, const twmsg& w, double s, const TRect& k, const TRect& page) {
  if (!w.Guide_visible) return;
  if (Tcollec_guide* v = w.colec_guide_verticale)
    for (std::int32_t i = 0; i < v->count(); ++i)
      if (auto* gd = dynamic_cast<T_Guide_couleur*>(v->at(i))) gd->Zorid_vertical(&a, s, k);
  if (Tcollec_guide* h = w.colec_guide_horizontale)
    for (std::int32_t i = 0; i < h->count(); ++i)
      if (auto* gd = dynamic_cast<T_Guide_couleur*>(h->at(i))) gd->Zorid_horizontal(&a, s, k);
  if (Tcollec_guide* an = w.colec_guide_anglulaire) {
    const double l = std::hypot(double(page.right), double(page.bottom));
    for (std::int32_t i = 0; i < an->count(); ++i) {
      auto* gd = dynamic_cast<T_Angle_Guide*>(an->at(i));
      if (gd == nullptr) continue;
      const double dx = std::cos(gd->angle) * l, dy = -std::sin(gd->angle) * l;
      a.Zorid_line((gd->x - dx) / s - origine_pixel.x, (gd->y - dy) / s - origine_pixel.y,
                   (gd->x + dx) / s - origine_pixel.x, (gd->y + dy) / s - origine_pixel.y,
                   gd->color);
    }
  }
}

}  // namespace

// ---- GDI+ ----------------------------------------------------------------------------

// The scroll bars' positions are the view's origin (the scroll handlers
// keep the two equal), so the origin is read there.
void TDisque_window_base::Mapmode_des_coordonnees(Gdiplus::Graphics& g) {
  g.TranslateTransform(Gdiplus::REAL(-wmsg.origine.x), Gdiplus::REAL(-wmsg.origine.y));
  origine_pixel = wmsg.origine;
}

void TDisque_window_base::Paint_gdi_plus(HDC cible, const TRect& client) {
  const std::uint32_t t0 = GetTickCount();
  const bool progressif = trec_pref.bool_radio_Affichage_progressif != 0;
  const std::int32_t w = client.right, h = client.bottom;
  HDC dc = cible;
  HBITMAP bm = nullptr;
  HGDIOBJ ancien = nullptr;
  if (!progressif) {
    dc = CreateCompatibleDC(cible);
    bm = CreateCompatibleBitmap(cible, w, h);
    ancien = SelectObject(dc, bm);
  }
  {
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    {
      Gdiplus::SolidBrush fond(couleur(rec_Taille_doc.couleur_cadre_externe));
      g.FillRectangle(&fond, -1, -1, w + 1, h + 1);
    }
    TRect ecran;
    if (Rec_Taille_doc_partage.index_radio_taille_page == TITD_Ecran_supplementaire &&
        !rec_Taille_doc.check_ne_pas_afficher_le_cadre && Zone_du_second_ecran(ecran)) {
      // The page stands for the second screen: its outline in device pixels.
      Afficher_le_contour_du_second_ecran(dc, ecran, rec_Taille_doc.cadre_color);
    }
    const double s = echelle(GetDeviceCaps(cible, LOGPIXELSX));
    Mapmode_des_coordonnees(g);
    // The bitmap shapes map their GDI drawing from this origin, for this
    // paint only: the other renders of the drawing draw from (0, 0).
    struct Origine_du_rendu {
      TPoint avant = origine_du_rendu_ecran;
      ~Origine_du_rendu() { origine_du_rendu_ecran = avant; }
    } origine_gardee;
    origine_du_rendu_ecran = wmsg.origine;
    Peindre_la_page_gdi_plus(g, s);
    // The elements are clipped to what the window shows (its client area in
    // twips, a pixel more each way), not to the page.
    TRect clip{std::int32_t(std::floor((wmsg.origine.x - 1) * s)), std::int32_t(std::floor((wmsg.origine.y - 1) * s)),
                     std::int32_t(std::ceil((wmsg.origine.x + w + 1) * s)),
                     std::int32_t(std::ceil((wmsg.origine.y + h + 1) * s))};
    const TRect vue = clip;  // the guides cross what the window shows
    auto grille = [&] {
      g.Flush();
      map_mode(dc, type_mode::client, wmsg.origine, wmsg.zoom_coef);
      Peindre_la_grille_gdi(dc);
      SetMapMode(dc, MM_TEXT);
      SetViewportOrgEx(dc, 0, 0, nullptr);
      SetWindowOrgEx(dc, 0, 0, nullptr);
    };
    if (!ppr.Rec_grid.grille_dessus) grille();
    if (wmsg.Guide_dessous) rozo_guide(g, wmsg, s, vue, taille_poignee);
    if (wmsg.col_dessin != nullptr) Peindre_les_calques_gdi_plus(dc, g, clip, s, w, h);
    if (trec_pref.bool_check_Afficher_les_positions_des_points && wmsg.col_dessin != nullptr) {
      // The positions with handles fifty times smaller.
      const std::int32_t poignee = taille_poignee;
      taille_poignee /= 50;
      wmsg.col_dessin->rozo_les_positions_des_points(nullptr, &g, float(s), &clip);
      taille_poignee = poignee;
    }
    if (!wmsg.Guide_dessous) rozo_guide(g, wmsg, s, vue, taille_poignee);
    if (show_la_selection) {
      Peindre_la_selection_gdi_plus(*this, dc, g, s);
      if (bool_dialogue_ajouter_des_bords_ouvert) Peindre_l_apercu_des_bords_gdi_plus(calque_actif(), g, s);
    }
    if (const Tcadres_de_page& c = cadres_de_la_page(); c.allow && c.below) Afficher_la_liste_des_cadres_gdi_plus(g, s);
    g.Flush();
    if (ppr.Rec_grid.grille_dessus) grille();
    if (mouse_recadrage != TMRAC_Unknow) {
      // The picture's crop frame while its edge is dragged, in XOR.
      const int etat = SaveDC(dc);
      map_mode(dc, type_mode::client, wmsg.origine, wmsg.zoom_coef);
      SetROP2(dc, R2_XORPEN);
      HPEN jaune = CreatePen(PS_SOLID, 1, RGB(255, 255, 0));
      HGDIOBJ ancien_stylo = SelectObject(dc, jaune);
      const TRect& r = position_recadrage;
      const POINT contour[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
      Polyline(dc, contour, 5);
      SelectObject(dc, ancien_stylo);
      DeleteObject(jaune);
      RestoreDC(dc, etat);
    }
    // The hover aids' alignment lines, then the ball of the segment
    // animation (one step a paint) over them, then the origin marker.
    Pour_tracer_les_lignes_de_correspondances(dc, wmsg.origine, wmsg.zoom_coef);
    if (at_element_Animation_d_une_suite_de_segment != nullptr) {
      map_mode(dc, type_mode::client, wmsg.origine, wmsg.zoom_coef);
      Paint_de_l_animation_de_la_bille(dc);
      SetMapMode(dc, MM_TEXT);
      SetViewportOrgEx(dc, 0, 0, nullptr);
      SetWindowOrgEx(dc, 0, 0, nullptr);
    }
    Peindre_l_origine(dc);
  }
  if (!progressif) {
    BitBlt(cible, 0, 0, w, h, dc, 0, 0, SRCCOPY);
    SelectObject(dc, ancien);
    DeleteObject(bm);
    DeleteDC(dc);
  }
  if (!trec_pref.bool_check_ne_pas_changer) {
    const std::uint32_t ms = GetTickCount() - t0;
    if (ms < 1000) {
      trec_pref.bool_radio_Affichage_progressif = 0;
      trec_pref.bool_radio_Affichage_dans_un_cache = -1;
    } else {
      Unit_status::Show_a_message("Votre dessin est représenté avec un temps de latence supérieur à une seconde",
                                  5000, 255, -1);
      trec_pref.bool_radio_Affichage_progressif = -1;
      trec_pref.bool_radio_Affichage_dans_un_cache = 0;
    }
  }
}

// ---- own renderer -------------------------------------------------------------------

// The canvases of the view at the renderer's size. Made afresh at every
// paint, they were some 120 MB of new memory each time at 1920 x 1080
// (drawn at twice the size), and the system's first touch of new memory,
// page by page, cost the interface thread more than all the shapes of a
// large drawing; kept, a paint only fills them, in bands. The second
// canvas is no longer drawn into (Zorid_methode says why; its memory is
// never touched), and the first is shown reduced straight from its buffer, so neither has a bitmap's memory of its own: `ba` takes
// the canvas's size only when something writes the canvas back (the
// distance labels of the approach points, the paint without reduction).
struct Toiles_zorid {
  std::int32_t w = 0, h = 0;
  TBitmap ba;
  std::unique_ptr<Tdbbitmap> a, b;
};

namespace {

// The window's canvases for a w x h paint, their pixels not set: made once
// per size, then kept.
Toiles_zorid& toiles_du_rendu(std::unique_ptr<Toiles_zorid, void (*)(Toiles_zorid*)>& kept, std::int32_t w,
                              std::int32_t h) {
  // A canvas whose buffer could not be had is tried again at the next paint.
  if (!kept || kept->w != w || kept->h != h || !kept->a->pointer_bitmap || !kept->b->pointer_bitmap) {
    kept.reset();  // the old memory goes before the new is asked for
    auto t = std::make_unique<Toiles_zorid>();
    t->w = w, t->h = h;
    t->a = std::make_unique<Tdbbitmap>(&t->ba, w, h);
    t->b = std::make_unique<Tdbbitmap>(nullptr, w, h);
    kept = {t.release(), [](Toiles_zorid* p) { delete p; }};
  }
  return *kept;
}

// The workers of a paint's passes shared in slices (filling the canvases,
// the sheet, the reduction), and the own renderer's bands: one with the
// single-processor switch, else one per processor (or the count imposed,
// nombre_de_coeur_impose). Asked once at the paint's start and kept for
// all of it.
std::int32_t bandes_des_passes() {
  return trec_pref.bool_check_utilisation_monocoeur ? 1 : std::max<std::int32_t>(1, Get_Cpu_Count());
}

// The GDI+ paint's bands, asked once at its start: as above, but without an
// imposed count, one per processor the other tasks leave free at that
// moment (those running besides the calling thread), never fewer than half
// the processors. Its band workers are held each to a processor and a band
// cannot hand its rows to another: on a machine whose every processor
// another program shared, 15 bands of 10,000 shapes waited for the slowest
// of them (0.23-0.70 of one band at load 17-21, median 0.33) where 8 took
// 0.21-0.32 (median 0.25). The own renderer's bands are lighter and
// evened by their costs: there 15 did better than 8 at load 20 (0.31
// against 0.35-0.39), so they keep every processor. The picture is the
// same whatever the count.
std::int32_t bandes_gdi_plus() {
  const std::int32_t p = bandes_des_passes();
  if (p == 1 || nombre_de_coeur_impose > 0) return p;
  const int autres = platform::other_running_tasks();
  if (autres < 0) return p;
  return std::clamp<std::int32_t>(p - autres, (p + 1) / 2, p);
}

}  // namespace

// Where the own renderer's bands meet, n + 1 rows from k.top to k.bottom.
// Every worker walks every shape and draws only its rows, so the bands
// share out the work of the rows: each shape in view weighs on the rows of
// its frame one unit for what it costs whatever its size (its path made
// and handed over, its outline) spread over its rows, and a unit for every
// kRangs_par_unite rows (what filling it costs), and the bands get equal
// weights. Rows no shape reaches weigh nothing: the rows above and below
// the drawing go to the first and the last band, and a drawing whose shapes
// crowd into a few rows of the view gets its bands there (with bands of
// equal height, the bands over its sparse edges finished long before the
// others). Without any weight, or with fewer rows than bands, the bands
// are of equal height. The frames are read by the workers that fill the
// canvas, a few hundred shapes a task (a walk of every shape on the calling
// thread alone was a tenth of an 8-band frame of 10,000 shapes).
//
// The weight is a guess (a circle's outline costs many times a square's):
// a repaint of the same view of the same drawing corrects it by what each
// band of the last paint cost in processor time (`Couts_des_bandes`), a
// factor per row moved part of the way towards the measured cost over the
// weight, so that bands that came out heavy give up rows to light ones.
namespace {

struct Couts_des_bandes {
  // The view and the drawing they were measured on: the signature of the
  // rows of the shapes in view changes with any shape added, removed or
  // moved to other rows (a sum, whatever order the workers read them in).
  TRect k{};
  double s = 0;
  TPoint o{};
  std::uint64_t signature = 0;
  std::vector<double> facteur;  // per row of k
};

// The last costs of each renderer's bands (paints run on the interface
// thread only).
Couts_des_bandes couts_gdi_plus, couts_zorid;

class Etendue_du_dessin {
 public:
  // The shapes in `cachees` weigh nothing: the bands leave them out.
  Etendue_du_dessin(tcol_plan* d, const TRect& k, double s, const TPoint& o, const Formes_cachees* cachees = nullptr)
      : k_(k), s_(s), o_(o), cachees_(cachees) {
    if (d == nullptr || s <= 0 || k.bottom <= k.top) return;
    for (std::int32_t p = 0; p < d->compte_tout_les_plans(); ++p)
      if (TCalque* c = d->calque(p))
        for (std::int32_t i = 0; i < c->count(); i += kPar_lot) lots_.push_back({c, i, std::min(c->count(), i + kPar_lot)});
    poids_.assign(std::size_t(k.bottom - k.top) + 1, 0.0);
  }
  std::int32_t lots() const { return std::int32_t(lots_.size()); }

  // Reads the frames of lot i (any thread): each shape's weight goes, as a
  // weight per row, into differences over the rows (added up in bornes).
  void lire(std::int32_t i) {
    Lot& l = lots_[std::size_t(i)];
    std::vector<std::pair<std::int32_t, double>>& marches = l.marches;
    marches.clear();
    marches.reserve(std::size_t(l.fin - l.premier) * 2);
    std::uint64_t signature = 0;
    const std::int32_t haut = k_.top, bas = k_.bottom;
    const std::vector<bool>* cachees = Formes_cachees::du_calque(cachees_, l.calque);
    for (std::int32_t j = l.premier; j < l.fin; ++j)
      if (Formes_cachees::cachee(cachees, j)) {
        continue;
      } else if (TForme* f = l.calque->forme(j)) {
        const double h = double(std::min(f->rect.top, f->rect.bottom)) / s_ - o_.y;
        const double b = double(std::max(f->rect.top, f->rect.bottom)) / s_ - o_.y;
        if (!(b >= haut && h < bas)) continue;  // out of view (or not a number)
        const std::int32_t r0 = std::int32_t(std::max<double>(std::floor(h), haut));
        const std::int32_t r1 = std::int32_t(std::min<double>(std::ceil(b) + 1, bas));
        const double rangs = std::max(1.0, std::ceil(b) + 1 - std::floor(h));
        const double par_rang = 1.0 / rangs + 1.0 / kRangs_par_unite;
        marches.push_back({r0 - haut, par_rang});
        marches.push_back({r1 - haut, -par_rang});
        signature += (std::uint64_t(std::uint32_t(r0)) << 32 | std::uint32_t(r1)) * 0x9E3779B97F4A7C15ULL + 1;
      }
    // Kept with the lot and added up by bornes, lot after lot: the workers
    // no longer queue behind one lock for the rows' weights (a band
    // worker held there while the system gave its processor to another
    // program held every other), and the sums no longer depend on the
    // order the lots were read in.
    l.signature = signature;
  }

  // The borders of n bands; with `couts` of the same view and drawing,
  // each row's weight corrected by its factor (else `couts` starts anew).
  std::vector<std::int32_t> bornes(std::int32_t n, Couts_des_bandes* couts = nullptr) {
    const std::int32_t lignes = k_.bottom - k_.top;
    std::vector<std::int32_t> b(std::size_t(n) + 1, k_.top);
    // The weight of each row, then the rows where the running weight passes
    // each band's share.
    rangs_.assign(std::size_t(std::max(lignes, 0)), 0.0);
    for (Lot& l : lots_) {
      for (const auto& [rang, d] : l.marches) poids_[std::size_t(rang)] += d;
      signature_ += l.signature;
      std::vector<std::pair<std::int32_t, double>>().swap(l.marches);
      l.signature = 0;
    }
    double par_rang = 0;
    for (std::int32_t r = 0; r < lignes && !poids_.empty(); ++r) {
      par_rang += poids_[std::size_t(r)];
      rangs_[std::size_t(r)] = std::max(0.0, par_rang);
    }
    if (couts != nullptr) {
      const TRect& ck = couts->k;
      const bool meme = ck.left == k_.left && ck.top == k_.top && ck.right == k_.right && ck.bottom == k_.bottom &&
                        couts->s == s_ && couts->o.x == o_.x && couts->o.y == o_.y && couts->signature == signature_ &&
                        couts->facteur.size() == rangs_.size();
      if (!meme) *couts = Couts_des_bandes{k_, s_, o_, signature_, std::vector<double>(rangs_.size(), 1.0)};
      for (std::size_t r = 0; r < rangs_.size(); ++r) rangs_[r] *= couts->facteur[r];
    }
    std::vector<double> cumul(rangs_.size() + 1, 0.0);
    for (std::size_t r = 0; r < rangs_.size(); ++r) cumul[r + 1] = cumul[r] + rangs_[r];
    const double total = cumul.back();
    if (lignes < n || !(total > 0)) {
      const std::int32_t pb = std::max(1, lignes / n);
      for (std::int32_t i = 0; i < n; ++i) b[std::size_t(i)] = k_.top + i * pb;
    } else {
      std::int32_t r = 0;
      for (std::int32_t i = 1; i < n; ++i) {
        const double part = total * i / n;
        while (r < lignes && cumul[std::size_t(r)] < part) ++r;
        // Every band keeps a row at least.
        r = std::clamp(r, i, lignes - (n - i));
        if (r <= b[std::size_t(i) - 1] - k_.top) r = b[std::size_t(i) - 1] - k_.top + 1;
        b[std::size_t(i)] = k_.top + r;
      }
    }
    b[0] = k_.top;
    b[std::size_t(n)] = k_.bottom;
    return b;
  }

  // What the bands cut by `b` (from bornes, with the same `couts`) cost:
  // each band's rows have their factor moved part of the way towards the
  // band's share of the processor time over its share of the weight.
  void retenir(const std::vector<std::int32_t>& b, const std::vector<long long>& temps, Couts_des_bandes& couts) const {
    if (temps.size() + 1 != b.size() || couts.facteur.size() != rangs_.size()) return;
    double poids_total = 0, temps_total = 0;
    std::vector<double> poids(temps.size(), 0.0);
    for (std::size_t i = 0; i < temps.size(); ++i) {
      for (std::int32_t r = std::max(b[i], k_.top); r < std::min(b[i + 1], k_.bottom); ++r)
        poids[i] += rangs_[std::size_t(r - k_.top)];
      poids_total += poids[i];
      temps_total += double(temps[i]);
    }
    if (!(poids_total > 0) || !(temps_total > 0)) return;
    for (std::size_t i = 0; i < temps.size(); ++i) {
      if (!(poids[i] > 0)) continue;
      const double ecart = (double(temps[i]) / temps_total) / (poids[i] / poids_total);
      const double pas = std::sqrt(std::clamp(ecart, 0.25, 4.0));
      for (std::int32_t r = std::max(b[i], k_.top); r < std::min(b[i + 1], k_.bottom); ++r)
        couts.facteur[std::size_t(r - k_.top)] *= pas;
    }
  }

 private:
  static constexpr std::int32_t kPar_lot = 256;
  static constexpr double kRangs_par_unite = 32;
  struct Lot {
    TCalque* calque;
    std::int32_t premier, fin;
    // What lire found: the changes of the weight per row, and the rows'
    // signature.
    std::vector<std::pair<std::int32_t, double>> marches = {};
    std::uint64_t signature = 0;
  };
  TRect k_;
  double s_;
  TPoint o_;
  const Formes_cachees* cachees_ = nullptr;
  std::vector<Lot> lots_;
  std::vector<double> poids_;  // per row: the change of the weight per row from the row before
  std::vector<double> rangs_;  // per row: its weight as bornes cut it
  std::uint64_t signature_ = 0;
};

}  // namespace

// The layers in bands of rows when the machine has several processors: the
// bands cut the rows the drawing covers, as the own renderer's do (the
// elements' frames read by the band workers first). A progressive paint
// draws straight into the target the window's paint gave (its buffer, or
// the window itself): its bands compose there as into the paint's own
// bitmap. (Banding only a target that is a window turned the bands off for
// good in the window, whose paint always draws into its buffer, as soon
// as one paint took over a second and switched progressive display on.)
// The point names are written once
// per position by the first path that has one there, in painting order: a
// band that did not paint that path would take the next one's, so the
// names are painted in one band.
void TDisque_window_base::Peindre_les_calques_gdi_plus(HDC dc, Gdiplus::Graphics& g, const TRect& clip, double s,
                                                       std::int32_t w, std::int32_t h) {
  const std::int32_t n = bandes_gdi_plus();
  const bool en_bandes = n > 1 && h >= n && !afficher_le_nom_des_points;
  // The shapes under opaque fills are looked for first: they weigh nothing
  // on the bands' rows (a dense drawing's weights came mostly from them).
  Formes_cachees cachees;
  if (en_bandes) {
    cachees = wmsg.col_dessin->chercher_les_formes_cachees(Vue_de_peinture{clip, s, wmsg.origine}, w, h, n);
  }
  Etendue_du_dessin etendue(en_bandes ? wmsg.col_dessin : nullptr, TRect{0, 0, w, h}, s, wmsg.origine, &cachees);
  std::vector<std::int32_t> bornes{0, h};
  if (en_bandes) {
    platform::run_row_slices(etendue.lots(), n, 1, [&](int i, int) { etendue.lire(i); });
    bornes = etendue.bornes(n, &couts_gdi_plus);
  }
  bandes_de_la_derniere_peinture = std::int32_t(bornes.size()) - 1;
  std::vector<long long> temps;
  peindre_les_calques_gdi_plus(*wmsg.col_dessin, dc, g, w, wmsg.origine, clip, s, bornes, &temps,
                               en_bandes ? &cachees : nullptr);
  if (en_bandes) etendue.retenir(bornes, temps, couts_gdi_plus);
}

void peindre_les_calques_en_bandes(tcol_plan& dessin, Tdbbitmap& a, const TRect& logique, const TRect& k, double s,
                                   const TPoint& o, const std::vector<std::int32_t>& bornes,
                                   std::vector<long long>* temps) {
  if (temps) temps->clear();
  const std::size_t n = bornes.size() < 2 ? 1 : bornes.size() - 1;
  if (n == 1) {
    TRect l = logique, kk = k;
    dessin.Zorid(&a, nullptr, &l, &kk, s);
    return;
  }
  // Each band is its own canvas over a's pixels, writing only the band's
  // rows: the drawing routines clip to their band's rows (kk, inclusive),
  // but a row two bands both wrote would take, where shapes overlap on it,
  // whichever shape landed last, from one paint to the next.
  std::vector<std::unique_ptr<Tdbbitmap>> toiles;
  std::vector<std::function<void()>> ouvriers;
  toiles.reserve(n), ouvriers.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const bool premiere = i == 0, derniere = i + 1 == n;
    TRect kk = k;
    kk.top = bornes[i];
    kk.bottom = derniere ? k.bottom : bornes[i + 1] - 1;
    toiles.push_back(std::make_unique<Tdbbitmap>(a, premiere ? 0 : bornes[i], derniere ? a.H : bornes[i + 1]));
    // The view in twips held to the band's rows (the shapes' reach allows
    // for their pens and rounding), never wider than the view, which one
    // band would see.
    TRect l = logique;
    if (!premiere) l.top = std::max(l.top, std::int32_t(std::floor((kk.top + o.y) * s)) - 1);
    if (!derniere) l.bottom = std::min(l.bottom, std::int32_t(std::ceil((kk.bottom + 1 + o.y) * s)) + 1);
    // The band's mark: its rows (three short of its last) at the left edge.
    const COLORREF marque = fond_arc_en_ciel_du_rendu ? Get_HLS_RGB(double(i) * 360.0 / double(n), 0.5, 1.0) : 0;
    ouvriers.emplace_back([&dessin, t = toiles.back().get(), l, kk, s, marque]() mutable {
      if (fond_arc_en_ciel_du_rendu) t->FillRect_limite(0, kk.top, 20, kk.bottom - 3, marque, kk);
      dessin.Zorid(t, nullptr, &l, &kk, s);
    });
  }
  // Set before the bands start, so that no band writes it.
  if (vue_filaire != dessin.bool_color_by_filier) vue_filaire = dessin.bool_color_by_filier;
  platform::run_bands(ouvriers, temps);
}

void TDisque_window_base::Rozo_Zorid_methode(HDC cible, const TRect& client, metalist* approches) {
  // The typography button says "Buzy" in green for the paint.
  const Marque_occupee occupe(kOccupeRendu);
  const TPoint origine = wmsg.origine;
  double s = echelle(GetDeviceCaps(cible, LOGPIXELSX));
  const bool quadruple = anti_aliasing_quadruple;
  const std::int32_t f = quadruple ? 2 : 1;
  TRect c{0, 0, client.right * f, client.bottom * f};
  TPoint o{origine.x * f, origine.y * f};
  s /= f;
  // The view in twips.
  // Rounded halves away from zero, as the device-to-twips conversion that
  // maps a paint rectangle rounds.
  TRect logique{std::int32_t(std::lround((o.x) * s)), std::int32_t(std::lround((o.y) * s)),
                std::int32_t(std::lround((o.x + c.right) * s)), std::int32_t(std::lround((o.y + c.bottom) * s))};
  Toiles_zorid& toiles = toiles_du_rendu(toiles_zorid, c.right, c.bottom);
  Tdbbitmap &a = *toiles.a, &b = *toiles.b;
  origine_pixel = o;
  origine_zorid = o;
  try {
    const std::int32_t bandes = bandes_des_passes();
    Zorid_methode(a, b, s, c, logique, bandes, approches);
    if (quadruple)
      a.Quadruple_en_bandes(cible, c, bandes);
    else
      a.Applique_bitmap(cible, c);
  } catch (...) {
    if (!quadruple) throw;
    // The supersampled paint failed: GDI+ paints until the program ends.
    trec_pref.bool_radio_affichage_en_memoire = 0;
    trec_pref.bool_radio_affichage_avec_crenelage = 0;
    trec_pref.bool_radio_affichage_anti_crenelage = -1;
  }
  origine_pixel = origine;
  origine_zorid = origine;
  wmsg.origine = origine;
}

void TDisque_window_base::Peindre_la_grille_propre(Tdbbitmap& a, double s, const TRect& c) {
  if (!ppr.Rec_grid.grille_visible) return;
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  Dessin_de_la_grille_en_mode_alias(a, c, s, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                    Vue_de_la_grille(), ppr.Rec_grid, ctrl);
}

// The second canvas `b` is left alone: the shapes' own renderer writes
// their outlines into a mask when it is given one, and nothing of the view
// ever read that mask. Given none, every outline is walked once instead of
// twice and a frame fills one canvas instead of two; the picture is the same.
void TDisque_window_base::Zorid_methode(Tdbbitmap& a, Tdbbitmap& /*b*/, double s, const TRect& c,
                                        const TRect& logique, std::int32_t bandes, metalist* approches) {
  const TPoint o = origine_pixel;
  const TRect k{rnd(logique.left / s) - o.x, rnd(logique.top / s) - o.y, rnd(logique.right / s) - o.x,
                rnd(logique.bottom / s) - o.y};
  const TRect page{0, 0, largeur_page(), hauteur_page()};
  const Tcadres_de_page& cadres = cadres_de_la_page();
  // The passes over the whole frame, shared by the bands in slices of rows:
  // the canvas in the work space's colour (c is the whole canvas), then the
  // sheet's fills, which the slice's rows limit (a slice is small enough for
  // them to find its rows in the cache). With bands for the shapes, the same
  // workers read the shapes' frames first (Etendue_du_dessin).
  const std::int32_t n = std::max<std::int32_t>(1, bandes);
  const std::int32_t hauteur = k.bottom - k.top;
  const bool en_bandes =
      hauteur >= 1 && wmsg.col_dessin != nullptr && !trec_pref.bool_check_utilisation_monocoeur && hauteur >= n;
  Etendue_du_dessin etendue(en_bandes ? wmsg.col_dessin : nullptr, k, s, o);
  constexpr int kRangs_par_tranche = 32;
  const std::int32_t lots = etendue.lots(), tranches = (c.bottom + kRangs_par_tranche - 1) / kRangs_par_tranche;
  std::atomic<bool> fond_signale{false};  // the slices run at once: one report for the paint
  platform::run_row_slices(lots + tranches, n, 1, [&](int i, int) {
    if (i < lots) {
      etendue.lire(i);
      return;
    }
    const int haut = (i - lots) * kRangs_par_tranche, bas = std::min(c.bottom, haut + kRangs_par_tranche);
    a.fill_rows(rec_Taille_doc.couleur_cadre_externe, haut, bas);
    try {
      TRect rangs = k;
      rangs.top = std::max(k.top, haut);
      rangs.bottom = std::min(k.bottom, bas - 1);
      if (rangs.top <= rangs.bottom) Peindre_le_fond_de_la_page_propre(a, s, rangs);
    } catch (...) {
      // A failing page decoration leaves the layers to paint.
      if (!fond_signale.exchange(true)) Signaler_l_echec("Dessin du fond de la page");
    }
  });
  try {
    Peindre_la_page_propre(a, s, k);
    if (trec_pref.cadre_de_la_page && !rec_Taille_doc.check_ne_pas_afficher_le_cadre &&
        trec_pref.symbole_dessin_origine && trec_pref.bool_check_Afficher_le_symbole_origine && s != 0)
      a.Zorid_tracer_origine(float(wmsg.dec_origine.x / s - o.x), float(wmsg.dec_origine.y / s - o.y),
                             float(taille_des_poignees_en_twips(wmsg.zoom_coef) / s), RGB(255, 128, 128), interface_sombre);
    if (!ppr.Rec_grid.grille_dessus) Peindre_la_grille_propre(a, s, c);
    if (wmsg.Guide_dessous) local_zorid_guide(a, wmsg, s, k, page);
    if (cadres.allow && !cadres.below) Local_Afficher_la_liste_des_cadres(a, s);
  } catch (...) {
    // A failing page decoration leaves the layers to paint.
    Signaler_l_echec("Dessin de la page");
  }
  if (hauteur >= 1 && wmsg.col_dessin != nullptr) {
    const std::vector<std::int32_t> bornes =
        en_bandes ? etendue.bornes(n, &couts_zorid) : std::vector<std::int32_t>{k.top, k.bottom};
    bandes_de_la_derniere_peinture = std::int32_t(bornes.size()) - 1;
    if (!en_bandes) {
      peindre_les_calques_en_bandes(*wmsg.col_dessin, a, logique, k, s, o, bornes);
    } else {
      try {
        std::vector<long long> temps;
        peindre_les_calques_en_bandes(*wmsg.col_dessin, a, logique, k, s, o, bornes, &temps);
        etendue.retenir(bornes, temps, couts_zorid);
      } catch (...) {
        // A band failed (the picture may miss its rows this time): the
        // layers are drawn in one piece from now on, the setting unchanged.
        trec_pref.bool_check_utilisation_monocoeur = -1;
        Signaler_l_echec("Dessin des calques en bandes");
      }
    }
  }
  if (ppr.Rec_grid.grille_dessus) Peindre_la_grille_propre(a, s, c);
  if (cadres.allow && cadres.below) Local_Afficher_la_liste_des_cadres(a, s);
  if (!wmsg.Guide_dessous) local_zorid_guide(a, wmsg, s, k, page);
  if (show_la_selection) {
    if (TCalque* calque = calque_actif(); calque != nullptr) Peindre_la_selection_propre(*this, *calque, a, s, k, n);
  }
  Afficher_la_liste_des_points_d_approches(a, s, approches, k);
  if (Button_recadrage_is_selected && s != 0) {
    // The handle size the selection left: the control-point size itself
    // when one visible element is selected, else its size in twips.
    TCalque* calque = calque_actif();
    TForme* t = calque != nullptr && calque->count_sel() == 1 ? calque->last_selection() : nullptr;
    const double taille = show_la_selection && t != nullptr && t->visible ? double(trec_pref.edit_taille_point_controle)
                                                                          : taille_des_poignees_en_twips(wmsg.zoom_coef);
    Peindre_les_cadres_de_recadrage(a, s, k, position_recadrage, taille);
  }
}
