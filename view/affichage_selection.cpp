// The selection display of the selection tool during a drag and while it
// hovers. Sections:
//   1. shared values (handle size, switches, scale)
//   2. the moving redraw: Afficher_l_ecran_principal, the visible elements
//   3. the selection marks and the rotation arrows of a single segment
//   4. the regions: intersection count and approach points
//   5. the centre cross
//   6. the hover colouring of the selected paths' points
//
// GDI draws on the memory context in its twips mapping. The platform's
// GDI+ graphics follow the context's origin but not its scale, so the GDI+
// marks are drawn in pixels: coordinates and pen widths in twips are
// divided by the view's twips per pixel (the scale the shapes' own GDI+
// painters take).

#include <cmath>    // cos, sin
#include <cstdlib>  // rand
#include <memory>
#include <numbers>  // std::numbers::pi

#include "foundation/kv_ini.h"           // the page switches
#include "foundation/marqueurs.h"        // demi_taille_marqueur
#include "foundation/pascal_math.h"      // rnd
#include "foundation/relation.h"         // coefficient_calibrer
#include "foundation/uregedit.h"         // RegGetPrivateProfileInt
#include "foundation/utile.h"            // angle_radian, distance_2pt
#include "foundation/utile_text.h"       // Afficher_ce_nombre_a_droite_de_cette_fenetre
#include "foundation/wutil_draw.h"       // dessine_un_plus
#include "foundation/wutil_fonts.h"      // Get_MakeDefaultCalibri
#include "foundation/hls_rvb.h"          // Eclaicir_cette_couleur
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_intersections.h"  // Nombre_d_element_en_intersection_entre_la_selection
#include "model/font_ob2.h"                // elementlist
#include "model/gdi_cache.h"               // tmapmode_object
#include "model/noeuds_chemin.h"           // TestNode
#include "model/points.h"                  // TD3Point, Metalist_poly
#include "model/tforme_dessin.h"
#include "model/wformes.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/clock.h"         // GetTickCount64
#include "platform/win/win.h"
#include "foundation/trec_pref.h"               // trec_pref
#include "framework/wmain_services.h"               // MainWindow_calque_actif
#include "foundation/wmain_state.h"             // interface_sombre
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "model/view_mapping.h"             // map_mode
#include "view/affichage_selection.h"
#include "view/disque_window.h"
#include "model/disque_window_base_globals.h"  // extension_des_poignees
#include "view/outil_fleche.h"
#include "view/outil_fleche_etat.h"        // palette_compacte_et_rendu_propre
#include "model/outil_fleche_filet.h"       // filet_autour_de_la_selection
#include "view/outils.h"                   // taille_poignee
#include "view/satellite_window.h"         // Satellite_Window
#include "view/second_ecran.h"             // Twindow_supplement_dual_screen
#include "view/woutil.h"                   // cadre_fin_ecran_principal

// The main frame's tool bar (shell/wmain.h, which this layer does not
// include); 0 before the frame creates it.
extern HWND barre_d_outils_principale;

namespace {

// ---- 1. shared values ------------------------------------------------------------------------


// H: the shared handle size in twips of the view.
std::int32_t& H() { return taille_poignee; }

// Three values are told apart here. With gdiplus the marks are drawn in pixels through the
// graphics, with gdi in twips on the context; with propre the shapes still go through the GDI
// branch, but the selection marks, the regions and the hover colouring are left out.
TRendu rendu() { return TDisque_window_base::rendu_choisi(); }

// "Afficher le cade pendant les déplacements" of section "Zizire 15": "1" on.
bool cadre_pendant_les_deplacements() {
  // The setting is read from the registry at each call, so loops should keep the result, as
  // Methode_Gdi_Gdi_Plus does. A value other than 1 counts as off.
  return RegGetPrivateProfileInt("Zizire 15", "Afficher le cade pendant les déplacements", 0) == 1;
}

// Twips per device pixel of the event's view.
double echelle_de(const twmsg& ev, HDC dc) {
  // An inch is 1440 twips, so at 96 dpi, zoom 1 and a calibration of 1 the result is 15 twips per
  // pixel, and 7.5 at zoom 2. A missing context or a resolution of 0 counts as 96 dpi, and a zoom
  // of 0 as 1, which avoids a division by zero.
  const int dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
  const double zoom = ev.zoom_coef != 0 ? ev.zoom_coef : 1.0;
  return 1440.0 / (dpi > 0 ? dpi : 96) / zoom * coefficient_calibrer;
}

// Serves positions and lengths alike, as the origin is already carried by the context: with s =
// 15, 150 twips make 10 pixels.
Gdiplus::REAL px(double twips, double s) { return Gdiplus::REAL(twips / s); }

// A tool pen used at a width in twips, its own width restored afterwards.
class Largeur_temporaire {
 public:
  // The tool's pens are shared, so the width is borrowed for the life of this object. A null pen
  // is accepted and nothing is done.
  Largeur_temporaire(Gdiplus::Pen* pen, double twips, double s) : pen_(pen) {
    if (pen_ == nullptr) return;
    ancienne_ = pen_->GetWidth();
    pen_->SetWidth(px(twips, s));
  }
  // The width comes back at the end of the scope; the bare blocks around some uses below exist to
  // end the loan before the next drawing.
  ~Largeur_temporaire() {
    if (pen_ != nullptr) pen_->SetWidth(ancienne_);
  }

 private:
  Gdiplus::Pen* pen_;
  Gdiplus::REAL ancienne_ = 1;
};

// The two corners may come in any order: a lasso pulled from (30, 40) to (10, 10) gives 10, 10,
// 30, 40. contenu and se_croisent rely on left <= right and top <= bottom.
TRect rectangle_normalise(TPoint a, TPoint b) {
  return TRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Shared edges count as inside, so a shape exactly as large as the lasso is taken.
bool contenu(const TRect& r, const TRect& dans) {
  return r.left >= dans.left && r.top >= dans.top && r.right <= dans.right && r.bottom <= dans.bottom;
}

// The tests are strict: rectangles that merely touch do not cross. A flat rectangle, such as that
// of a vertical line at x = 5 in a view from 0 to 10, still crosses it, since 5 < 10 and 0 < 5.
bool se_croisent(const TRect& a, const TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TPoint centre(const TRect& r) { return TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

void ligne(HDC dc, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  MoveToEx(dc, int(x1), int(y1), nullptr);
  LineTo(dc, int(x2), int(y2));
}

std::int32_t arrondi(double v) { return rnd(v); }

// ---- 2. the visible elements ---------------------------------------------------------------

void Methode_Gdi_Gdi_Plus(Toutil_fleche& outil, Tfleche_glisser& g) {
  twmsg& ev = *g.ev;
  tcol_plan* dessin = ev.col_dessin;
  // One such shape in the drawing sends the whole pass, and later the selection marks, to the GDI
  // branch.
  g.digital = is_avec_des_formes_digitales(dessin);
  if (Disque_window != nullptr && Disque_window->window_outils != nullptr &&
      Disque_window->window_outils->Est_la_petite_palette() && rendu() == TRendu::propre)
    palette_compacte_et_rendu_propre = true;
  RECT client{0, 0, 0, 0};
  GetClientRect(ev.receiver, &client);
  POINT coins[2] = {{client.left, client.top}, {client.right, client.bottom}};
  // The client corners are turned into twips with the context's current mapping, so g.visible can
  // be compared with the shapes' rectangles. It is set before the test for a missing drawing and
  // so is valid even then.
  DPtoLP(g.mem_dc, coins, 2);
  g.visible = rectangle_normalise(TPoint{coins[0].x, coins[0].y}, TPoint{coins[1].x, coins[1].y});
  if (dessin == nullptr) return;

  const bool gdi_plus = rendu() == TRendu::gdiplus && !g.digital && g.graphics != nullptr;
  const bool cadre = cadre_pendant_les_deplacements();
  const double s = echelle_de(ev, g.mem_dc);
  TCalque* actif = dessin->Get_calque_actif();
  for (std::int32_t c = 0; c < dessin->compte_tout_les_plans(); ++c) {
    TCalque* calque = dessin->calque(c);
    if (calque == nullptr || calque->visible == 0) continue;
    const std::int32_t n = calque->count();
    for (std::int32_t j = 0; j < n; ++j) {
      // The decision rests on the number of elements in the layer and the index, not on the shape
      // itself, and comes before the shape is fetched.
      if (!Element_considere_pendant_le_deplacement(n, j)) continue;
      TForme* f = calque->forme(j);
      if (f == nullptr || !se_croisent(f->rect, g.visible)) continue;
      // The highlight goes to shapes of the active layer that lie wholly inside the lasso. The
      // lasso rectangle must be up to date, which Afficher_l_ecran_principal sees to before this
      // call.
      const bool au_lasso =
          outil.depla == TSur_lasso && calque == actif && contenu(f->rect, outil.rectangle_du_lasso);
      if (gdi_plus) {
        // Drawn before the shape, so the shape covers the fill and the cross. From 4000 elements
        // in the layer on, this branch gives up the highlight.
        if (au_lasso && n < 4000) {
          const TRect& r = f->rect;
          g.graphics->FillRectangle(outil.brush_evelene_lasso_rouge.get(), px(r.left, s), px(r.top, s),
                                    px(r.right - r.left, s), px(r.bottom - r.top, s));
          Largeur_temporaire l(outil.pencil_cross_lasso_rose.get(), 10, s);
          const TPoint m = centre(r);
          g.graphics->DrawLine(outil.pencil_cross_lasso_rose.get(), px(r.left, s), px(m.y, s), px(r.right, s),
                               px(m.y, s));
          g.graphics->DrawLine(outil.pencil_cross_lasso_rose.get(), px(m.x, s), px(r.top, s), px(m.x, s),
                               px(r.bottom, s));
        }
        // The flag belongs to the shape and is lent for this one call, for the first 16 elements
        // of a layer; the small centre crosses below go on to the first 32. Without the
        // restoration the frame would stay on in later drawings.
        const bool avant = f->show_rect_cadre;
        f->show_rect_cadre = cadre && j < 16;
        // The call gets the address of a copy, so g.visible is unchanged for the test on the next
        // element.
        TRect visible = g.visible;
        f->rozo(g.image, g.mem_dc, g.graphics, &visible, float(s), false, RGB(0, 0, 255));
        f->show_rect_cadre = avant;
        if (j < 32 && cadre) {
          Largeur_temporaire l(outil.pencil_cross_lasso_rose.get(), 10, s);
          const TPoint m = centre(f->rect);
          g.graphics->DrawLine(outil.pencil_cross_lasso_rose.get(), px(m.x - H(), s), px(m.y, s),
                               px(m.x + H(), s), px(m.y, s));
          g.graphics->DrawLine(outil.pencil_cross_lasso_rose.get(), px(m.x, s), px(m.y - H(), s), px(m.x, s),
                               px(m.y + H(), s));
        }
      } else {
        if (au_lasso) {
          // The copy mode is set again here because a raster operation left on the context, such
          // as XOR, would change the colour of the fill.
          SetROP2(g.mem_dc, R2_COPYPEN);
          HBRUSH b = CreateSolidBrush(RGB(249, 117, 96));
          HGDIOBJ ancienne = SelectObject(g.mem_dc, b);
          f->trace_son_Rectangle(g.mem_dc);
          // The brush is taken out of the context before it is deleted: GDI does not free an
          // object properly while it is selected.
          SelectObject(g.mem_dc, ancienne);
          DeleteObject(b);
        }
        TRect visible = g.visible;
        f->paint(g.mem_dc, &visible);
        if (trec_pref.bool_check_Afficher_les_positions_des_points && f->get_elements() != nullptr) {
          // Every point of every path: small marks, or the drawing drowns.
          const std::int32_t avant = demi_taille_marqueur;
          demi_taille_marqueur = demi_taille_marqueur / 32;
          f->get_elements()->Afficher_les_points_de_tous(g.mem_dc, f->Get_x(), f->Get_y());
          // The mark size is a global used by other drawings too, so it is put back right after
          // this shape.
          demi_taille_marqueur = avant;
        }
      }
    }
  }
}

// ---- 3. the selection marks --------------------------------------------------------------

void Show_rect_selec(HDC dc, TForme* f, std::int32_t largeur) {
  // The width is in the context's logical units, twips here, so it follows the zoom. The null
  // brush leaves the inside of the shape visible, and the old objects return before the pen is
  // deleted.
  HPEN pen = CreatePen(PS_SOLID, largeur, RGB(249, 117, 96));
  HGDIOBJ ancien_pen = SelectObject(dc, pen);
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, f->rect.left, f->rect.top, f->rect.right, f->rect.bottom);
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancien_pen);
  DeleteObject(pen);
}

// The four arrows across the ends of a selected two-node path while it
// turns: they show which way the segment may be rotated.
void fleches_de_rotation(Toutil_fleche& outil, Tfleche_glisser& g, Tforme_dessin* f, bool gdi_plus, double s) {
  // The caller guarantees a path with two nodes. The arrows stand at right angles to the segment,
  // one on each side of each end, with a shaft of a tenth of its length, so they grow with it.
  elementlist* chemin = f->get_elements();
  TestNode* p0 = chemin->noeud(0);
  TestNode* p1 = chemin->noeud(1);
  if (p0 == nullptr || p1 == nullptr) return;
  const double theta = p0->Angle_radian(p1);
  const double L = p0->Distance(p1) / 10;
  // Node coordinates are relative to the shape, so its position is added to place the ends in the
  // drawing.
  const double e[2][2] = {{double(p0->x) + f->Get_x(), double(p0->y) + f->Get_y()},
                          {double(p1->x) + f->Get_x(), double(p1->y) + f->Get_y()}};
  // The sine is subtracted because y grows downwards: from (100, 100), an angle of pi/2 and a
  // length of 50 lead to (100, 50).
  const auto bout = [&](const double* o, double a, double l) {
    return std::pair<double, double>{o[0] + l * std::cos(a), o[1] - l * std::sin(a)};
  };
  if (gdi_plus) {
    Gdiplus::Pen* pen = outil.fleche_normal_pencil.get();
    Largeur_temporaire largeur(pen, 136, s);
    // k / 2 chooses the end and k % 2 the side: 0 and 1 are the two arrows of the first node, 2
    // and 3 those of the second.
    for (int k = 0; k < 4; ++k) {
      const double* o = e[k / 2];
      const double a = theta + (k % 2 == 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2);
      const auto t = bout(o, a, L);
      g.graphics->DrawLine(pen, px(o[0], s), px(o[1], s), px(t.first, s), px(t.second, s));
      // The barbs start at the tip and run back towards the node, turned 15 degrees to either side
      // of the shaft.
      for (double b : {a + std::numbers::pi + std::numbers::pi / 12, a + std::numbers::pi - std::numbers::pi / 12}) {
        const double tt[2] = {t.first, t.second};
        const auto q = bout(tt, b, 0.7 * L);
        g.graphics->DrawLine(pen, px(t.first, s), px(t.second, s), px(q.first, s), px(q.second, s));
      }
    }
    return;
  }
  // Width 1 is needed for the dots: CreatePen makes a wider dotted pen solid.
  HPEN pen = CreatePen(PS_DOT, 1, RGB(255, 128, 128));
  HGDIOBJ ancien = SelectObject(g.mem_dc, pen);
  for (int cote = 0; cote < 2; ++cote) {
    const double a_base = theta + (cote == 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2);
    const double ecart = cote == 0 ? std::numbers::pi / 12 : std::numbers::pi / 24;
    for (int k = 0; k < 2; ++k) {
      const double* o = e[k];
      const auto t = bout(o, a_base, L);
      ligne(g.mem_dc, arrondi(o[0]), arrondi(o[1]), arrondi(t.first), arrondi(t.second));
      for (double b : {a_base + ecart, a_base - ecart}) {
        // Here the inner end of a barb is measured from the node, not from the tip. With L = 100
        // and 15 degrees it lies about 75 along the shaft and 20 beside it; the other side uses
        // 7.5 degrees and gives a narrower head.
        const auto q = bout(o, b, 0.78 * L);
        ligne(g.mem_dc, arrondi(t.first), arrondi(t.second), arrondi(q.first), arrondi(q.second));
      }
    }
  }
  SelectObject(g.mem_dc, ancien);
  DeleteObject(pen);
}

// Marks the selected shapes of the active layer on top of the shapes already painted. It reads
// g.digital, so Methode_Gdi_Gdi_Plus must have run. The pen and brush chosen here are what shapes
// draw with if they select none, and the old ones are put back at the end.
void methode_dgi_plus_selection(Toutil_fleche& outil, Tfleche_glisser& g) {
  HDC dc = g.mem_dc;
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  HGDIOBJ ancien_pen = SelectObject(dc, outil.pencil_orange_with_dot);
  TCalque* calque = MainWindow_calque_actif();
  // With no view window there is no switch to consult, and the selection is shown.
  const bool montrer = Disque_window == nullptr || Disque_window->show_la_selection;
  if (montrer && calque != nullptr && calque->visible != 0) {
    const bool gdi_plus = rendu() == TRendu::gdiplus && !g.digital && g.graphics != nullptr;
    const bool zorid = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
    const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
    const double s = echelle_de(*g.ev, dc);
    const std::int32_t cote = trec_pref.edit_taille_point_controle;
    for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
      TForme* f = calque->formindex(i);
      if (f == nullptr) continue;
      // The cast gives null for other kinds of shape, which then get no rotation arrows but are
      // still marked below.
      auto* dessin = dynamic_cast<Tforme_dessin*>(f);
      if (outil.depla == Tsur_rotation_bitmap && dessin != nullptr && dessin->get_elements() != nullptr &&
          dessin->get_elements()->count() == 2 && (zorid || varlen))
        fleches_de_rotation(outil, g, dessin, gdi_plus, s);
      if (gdi_plus) {
        // In GDI+ the first selected shape alone is framed, and then only if the frame setting is
        // on. As i is tested first, the registry is read once at most in this loop.
        if (i != 0 || !cadre_pendant_les_deplacements()) continue;
        {
          Largeur_temporaire l(outil.orange_pencil.get(), H() / 2, s);
          g.graphics->DrawRectangle(outil.orange_pencil.get(), px(f->rect.left, s), px(f->rect.top, s),
                                    px(f->rect.right - f->rect.left, s), px(f->rect.bottom - f->rect.top, s));
        }
        f->Rozo_selection(dc, g.graphics, float(s), false, true, true);
        if (trec_pref.bool_check_Afficher_les_positions_des_points && f->get_elements() != nullptr)
          f->get_elements()->Afficher_les_points_de_tous_gr_zoom(g.graphics, f->Get_x(), f->Get_y(), float(s));
        continue;
      }
      // GDI marks the first 16 selected shapes, which bounds the cost of a drag; rotation arrows,
      // tested above, are not limited.
      if (i >= 16) continue;
      if (filet_autour_de_la_selection) {
        // The order of the tests decides. With H() at 200 and zorid on, the shape traces its
        // rectangle, whatever varlen says. With H() at 120 the first two tests fail and
        // Paint_selection does the work in either rendering.
        if (zorid && H() > 120) {
          f->trace_son_Rectangle(dc);
        } else if (varlen && H() > 120) {
          Show_rect_selec(dc, f, 10 * cote);
          if (outil.aforme != nullptr && outil.aforme->get_elements() != nullptr) {
            elementlist* chemin = outil.aforme->get_elements();
            for (std::int32_t k = 0; k < chemin->count(); ++k)
              if (TestNode* n = chemin->noeud(k)) n->paint(dc, outil.aforme->x, outil.aforme->y, -2);
          }
        } else if (rendu() == TRendu::gdi) {
          // The preference is saved around the call, so the drawing of one shape cannot change it
          // for the next.
          const LongBool avant = trec_pref.symbole_Rectangle_rouge_et_blanc;
          f->Paint_selection(dc, outil_fleche, true);
          trec_pref.symbole_Rectangle_rouge_et_blanc = avant;
        } else if (H() > 120) {
          Show_rect_selec(dc, f, 10 * cote);
        } else {
          f->Paint_selection(dc, outil_fleche, true);
        }
      }
      // Outside the test on filet_autour_de_la_selection: the tangents of these shapes are drawn
      // even when the frame is off.
      f->Paint_tangente(dc);
    }
  }
  SelectObject(dc, ancien_pen);
  SelectObject(dc, ancienne_brosse);
}

// ---- 4. the regions -----------------------------------------------------------------------

// The shortest link between the selection and the elements near it, and
// the groups of marks that lie close together.
void Dessiner_les_point_d_approche_et_de_proximiter(Toutil_fleche& outil, Tfleche_glisser& g, metalist& liste) {
  const std::int32_t N = liste.count();
  if (N == 0) return;
  // m is the last index, not a count, and the loops include it: 5 entries give 4, and 100 entries
  // give 32, so at most 33 are handled. This matters for the groups, whose cost grows at least
  // with the square of that number.
  const std::int32_t m = std::min<std::int32_t>(32, N - 1);
  const std::int32_t r = 2 * H();
  g.taille_marque = r;
  HDC dc = g.mem_dc;
  const bool sombre = interface_sombre;
  HPEN epais = CreatePen(PS_SOLID, 12, sombre ? RGB(249, 117, 96) : RGB(255, 0, 255));
  HGDIOBJ ancien_pen = SelectObject(dc, epais);
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  const double s = echelle_de(*g.ev, dc);
  auto blue = std::make_unique<Gdiplus::Pen>(sombre ? Gdiplus::Color(255, 255, 255, 255) : Gdiplus::Color(255, 0, 0, 255),
                                             px(H() / 4, s));
  // The tool borrows a pen that this function owns; the pointer is valid until the reset at the
  // end, and a return added in between would leave it dangling.
  outil.blue_pencil = blue.get();
  const bool shift = (g.ev->msg.WParam & MK_SHIFT) != 0;
  const bool ctrl = (g.ev->msg.WParam & MK_CONTROL) != 0;

  // An entry of another type comes out as null, hence the test in each loop that uses it.
  const auto d3 = [&](std::int32_t i) { return dynamic_cast<TD3Point*>(liste.at(i)); };
  std::int32_t plus_proche = -1;
  double minimum = 1e37;
  for (std::int32_t j = 0; j <= m; ++j)
    if (TD3Point* p = d3(j)) {
      const double d = distance_2pt(p->un, p->deux);
      // The strict comparison keeps the first of two equal links. If no entry is a TD3Point the
      // index stays -1 and no link is singled out.
      if (d < minimum) {
        minimum = d;
        plus_proche = j;
      }
    }

  const bool gdi_plus = rendu() == TRendu::gdiplus && g.graphics != nullptr;
  // Ctrl hides the groups. The rendering is not asked here: the existence of the graphics is
  // enough, so they can also appear under GDI marks.
  if (!ctrl && g.graphics != nullptr) {
    std::vector<std::unique_ptr<Metalist_poly>> groupes;
    for (std::int32_t j = 0; j <= m; ++j)
      for (std::int32_t k = 0; k <= m; ++k) {
        TD3Point *a = d3(j), *b = d3(k);
        if (j == k || a == nullptr || b == nullptr) continue;
        const double mesure = a->Mesure_Distance(*b);
        // Marks closer than an inch, 1440 twips, are brought together. Both orders of a pair are
        // visited: for marks 0 and 1 lying 500 apart, (0, 1) opens a group with a copy of 1, then
        // (1, 0) finds that member near and adds a copy of 0 to the same group.
        if (mesure >= 1440) continue;
        // The group gets a new point with its own distance, so the points of the list are not
        // altered.
        auto* copie = new TD3Point(b->x, b->y, b->un.x, b->un.y, b->deux.x, b->deux.y);
        copie->distance = mesure;
        Metalist_poly* cible = nullptr;
        for (auto& gr : groupes) {
          // The first group with a near member wins, and the condition on cible stops the search
          // there. Groups are not merged afterwards, so the order of the list can influence the
          // grouping.
          for (std::int32_t q = 0; q < gr->count() && cible == nullptr; ++q)
            if (auto* membre = dynamic_cast<TD3Point*>(gr->at(q)); membre && membre->Mesure_Distance(*b) <= 1440)
              cible = gr.get();
          if (cible) break;
        }
        if (cible == nullptr) {
          groupes.push_back(std::make_unique<Metalist_poly>());
          cible = groupes.back().get();
        }
        cible->insert(copie);
      }
    // The groups' quadrilaterals are in twips: scale the graphics to them.
    Gdiplus::Matrix avant;
    // The transform is kept and put back after the groups, because the drawing further down
    // already divides by s through px and would otherwise be reduced twice.
    g.graphics->GetTransform(&avant);
    g.graphics->ScaleTransform(Gdiplus::REAL(1 / s), Gdiplus::REAL(1 / s));
    for (std::size_t k = 0; k < groupes.size(); ++k) {
      // With Shift down, groups 1, 3, 5 and so on take other brushes, which tells neighbours
      // apart.
      const bool impair = k % 2 == 1 && shift;
      groupes[k]->Rozo_Quadrilatere(g.graphics,
                                    impair ? outil.brush_d_approche.get() : outil.brush_evelene.get(),
                                    impair ? outil.brush_evelene_lasso_rouge.get() : outil.brush_d_approche.get(),
                                    true);
    }
    g.graphics->SetTransform(&avant);
  }

  for (std::int32_t j = 0; j <= m; ++j) {
    TD3Point* p = d3(j);
    if (p == nullptr) continue;
    const double a = angle_radian(p->un.x, p->un.y, p->deux.x, p->deux.y);
    const double t = 2.0 * H();
    // Gives the end of a tick across the link, at 2 * H() from its end point. With H() = 60 and a
    // horizontal link ending at (1000, 1000), the two calls give (1000, 880) and (1000, 1120).
    const auto coche = [&](TPoint o, double angle) {
      return TPoint{arrondi(o.x + t * std::cos(angle)), arrondi(o.y - t * std::sin(angle))};
    };
    if (!gdi_plus) {
      // In XOR mode overlapping discs show through one another. The mode is still in force for the
      // link and ticks that follow, so their final colour depends on what lies beneath.
      SetROP2(dc, R2_XORPEN);
      // zorid is tested first and wins when both options are on.
      const COLORREF fond = trec_pref.bool_Options_a_zorid_cochers_par_default     ? RGB(127, 0, 127)
                            : trec_pref.bool_Options_a_varlen_cochers_par_default ? RGB(197, 0, 0)
                                                                                   : RGB(0, 0, 255);
      HBRUSH b = CreateSolidBrush(fond);
      HGDIOBJ avant = SelectObject(dc, b);
      // Selected again at each turn, since the previous one ended with a link pen in the context.
      SelectObject(dc, epais);
      Ellipse(dc, p->x - r, p->y - r, p->x + r, p->y + r);
      SelectObject(dc, avant);
      DeleteObject(b);
      SelectObject(dc, j == plus_proche ? outil.apencil_tendance : outil.apencil_la_plus_courte);
      ligne(dc, p->un.x, p->un.y, p->deux.x, p->deux.y);
      for (TPoint o : {p->un, p->deux}) {
        const TPoint c1 = coche(o, a + std::numbers::pi / 2), c2 = coche(o, a - std::numbers::pi / 2);
        ligne(dc, c1.x, c1.y, c2.x, c2.y);
      }
      // Texts are written for up to 10 entries; with 11 none is, not even for the first ones.
      if (N - 1 < 10) {
        // The scroll positions are the event's origin.
        p->Texte_distance(dc, 1.0, 1333, 50, 50, g.ev->origine.x, g.ev->origine.y);
      }
    } else {
      g.graphics->FillEllipse(outil.brush_d_approche.get(), px(p->x - H(), s), px(p->y - H(), s), px(2 * H(), s),
                              px(2 * H(), s));
      g.graphics->DrawEllipse(outil.blue_pencil, px(p->x - H(), s), px(p->y - H(), s), px(2 * H(), s),
                              px(2 * H(), s));
      Gdiplus::Pen* lien = j == plus_proche ? outil.orange_pencil.get() : outil.green_pencil.get();
      {
        // The nearest link is thicker, a half of H() against a third. The block ends the loan of
        // the pen's width before the ticks.
        Largeur_temporaire l(lien, j == plus_proche ? H() / 2 : H() / 3.0, s);
        g.graphics->DrawLine(lien, px(p->un.x, s), px(p->un.y, s), px(p->deux.x, s), px(p->deux.y, s));
      }
      // In GDI+ the ticks across the ends need Shift; the GDI branch draws them regardless.
      if (shift) {
        Largeur_temporaire l(outil.cyan_pencil.get(), 6, s);
        for (TPoint o : {p->un, p->deux}) {
          const TPoint c1 = coche(o, a + std::numbers::pi / 2), c2 = coche(o, a - std::numbers::pi / 2);
          g.graphics->DrawLine(outil.cyan_pencil.get(), px(c1.x, s), px(c1.y, s), px(c2.x, s), px(c2.y, s));
        }
      }
      if (N - 1 <= 32) {
        const double zoom = g.ev->zoom_coef != 0 ? g.ev->zoom_coef : 1.0;
        // These positions are device pixels: write them without the mapping.
        SaveDC(dc);
        // SaveDC and RestoreDC frame the change, so the twips mapping and both origins come back
        // for the next mark.
        SetMapMode(dc, MM_TEXT);
        SetViewportOrgEx(dc, 0, 0, nullptr);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        // 15 is the number of twips per pixel at 96 dpi, so zoom 2 gives 7.5 before calibration.
        p->Texte_distance(dc, 15 / zoom * coefficient_calibrer, 24, 900, 450, g.ev->origine.x, g.ev->origine.y);
        RestoreDC(dc, -1);
      }
    }
  }
  // The old pen must go back before epais is deleted, since epais may still be the selected one.
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancien_pen);
  DeleteObject(epais);
  outil.blue_pencil = nullptr;
}

// Second pass, drawn over the shapes: selection marks first, then the intersections, their count
// and the approach links. With the propre rendering none of it is done, not even the count.
void Methode_dessine_les_regions(Toutil_fleche& outil, Tfleche_glisser& g) {
  if (rendu() == TRendu::propre) return;
  methode_dgi_plus_selection(outil, g);
  palette_compacte_et_rendu_propre = false;
  if (Disque_window != nullptr) {
    Disque_window->Afficher_le_temps(std::int64_t(GetTickCount64()) - g.debut, "Moving");
    if (Disque_window->une_fenetre_supplementaire != nullptr) Disque_window->une_fenetre_supplementaire->Redraw(-1);
  }
  const bool sombre = interface_sombre;
  const COLORREF texte = sombre ? RGB(0, 255, 255) : RGB(255, 0, 255);
  const COLORREF fond = sombre ? RGB(0, 0, 0) : RGB(255, 255, 255);
  metalist liste;
  // The context is handed over in GDI rendering alone; otherwise the call gets null. The same call
  // fills the list that the approach links are drawn from.
  const std::int32_t n = Nombre_d_element_en_intersection_entre_la_selection(
      g.ev->col_dessin, rendu() == TRendu::gdi ? g.mem_dc : nullptr, &liste);
  // The callback may be unset, and calling an empty std::function throws. It receives positive
  // counts, while the tool bar below is given 0 as well.
  if (n > 0 && montrer_le_nombre_d_intersections) montrer_le_nombre_d_intersections(n);
  if (barre_d_outils_principale != nullptr)
    Afficher_ce_nombre_a_droite_de_cette_fenetre(barre_d_outils_principale, n, 20, texte, fond, OPAQUE);
  // The list is tested too, because there can be approach links without a single intersection.
  if (n >= 1 || liste.count() > 0) Dessiner_les_point_d_approche_et_de_proximiter(outil, g, liste);
}

}  // namespace

// ---- the moving redraw -------------------------------------------------------------------------

std::function<void(std::int32_t)> montrer_le_nombre_d_intersections;

// One step of the drag, painted on the memory context the caller supplies. The lasso rectangle and
// the handle size are set before the passes that read them, and the shapes come before their
// marks. Without an event or a context it does nothing.
void Toutil_fleche::Afficher_l_ecran_principal(Tfleche_glisser& g) {
  if (g.ev == nullptr || g.mem_dc == nullptr) return;
  twmsg& ev = *g.ev;
  // Taken before the first work: both times shown, "Moving" and "Translation", are counted from
  // here, so the second includes the first.
  g.debut = std::int64_t(GetTickCount64());
  rectangle_du_lasso = rectangle_normalise(point_depart, ev.point);
  // Raised for the whole redraw and lowered after the satellite window; a return added in between
  // would leave it raised.
  cadre_fin_ecran_principal = true;
  Toutil_scan::move(ev);
  if (ev.col_dessin != nullptr && ev.col_dessin->rect_select) {
    // The rulers' repaint may recompute the frame: the drag keeps its own.
    const TRect cadre = ev.col_dessin->rect_select->rect;
    Redessiner_les_regles();
    ev.col_dessin->rect_select->rect = cadre;
  } else {
    Redessiner_les_regles();
  }
  TOutils::Ajustement_des_cotations_de_reference(ev.col_dessin);
  // Shapes paint their handles from this shared value, so it is brought to the tool's size before
  // the first pass.
  extension_des_poignees = H();
  Methode_Gdi_Gdi_Plus(*this, g);
  Methode_dessine_les_regions(*this, g);
  // The overview follows the drag while the drawing is small enough.
  if (Satellite_Window != nullptr && ev.col_dessin != nullptr && ev.col_dessin->Compte_tout(true) < 1440)
    Satellite_Window->Redraw(-1);
  cadre_fin_ecran_principal = false;
  if (Disque_window != nullptr)
    Disque_window->Afficher_le_temps(std::int64_t(GetTickCount64()) - g.debut, "Translation");
}

// ---- 5. the centre cross ------------------------------------------------------------------------

void Toutil_fleche::Afficher_le_centre(Tfleche_glisser& g, HDC dc, TCalque* calque, TForme* forme) {
  if (forme == nullptr || forme->get_elements() == nullptr || dc == nullptr || g.ev == nullptr) return;
  // The mapping is set before the test on the frame switch and is not undone, so the caller gets
  // the context back in the view's twips even when no cross is drawn.
  map_mode(dc, type_mode::client, g.ev->origine, g.ev->zoom_coef);
  if (!filet_autour_de_la_selection) return;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(249, 117, 96));
  HGDIOBJ ancien = SelectObject(dc, pen);
  // One selected shape gets a pale blue cross at its own centre. Otherwise the cross is green and
  // stands at the centre of the rectangle the layer gives for the selection, which may fall
  // between the shapes.
  if (calque != nullptr && calque->count_sel() == 1) {
    const TPoint m = centre(forme->rect);
    dessine_un_plus(dc, m.x, m.y, H(), std::int32_t(RGB(207, 230, 253)));
  } else if (calque != nullptr) {
    TRect r{0, 0, 0, 0};
    calque->Get_the_min_max_extend_plane_of_the_selection(r);
    const TPoint m = centre(r);
    dessine_un_plus(dc, m.x, m.y, H(), std::int32_t(RGB(0, 255, 0)));
  }
  SelectObject(dc, ancien);
  DeleteObject(pen);
}

// ---- 6. the hover colouring --------------------------------------------------------------------

void Toutil_fleche::Coloriser_les_points_de_survols(twmsg& ev) {
  const TRendu r = rendu();
  if (r == TRendu::propre || ev.receiver == nullptr || ev.col_dessin == nullptr) return;
  if (!trec_pref.Pt_Ctrl_couleur) return;
  const bool shift = (ev.msg.WParam & MK_SHIFT) != 0;
  const bool ctrl = (ev.msg.WParam & MK_CONTROL) != 0;
  const bool montrer = Disque_window == nullptr || Disque_window->show_la_selection;
  // Holding Shift or Ctrl is enough to show the points when the other switches are off.
  if (!(montrer || afficher_les_points_de_controles || attirer_seulement_les_bitmaps_avec_guides || shift || ctrl))
    return;

  POINT curseur{0, 0};
  // This is the cursor's position now, not the one in the event, which may be older.
  GetCursorPos(&curseur);
  ScreenToClient(ev.receiver, &curseur);
  RECT client{0, 0, 0, 0};
  GetClientRect(ev.receiver, &client);
  const int w = client.right - client.left, h = client.bottom - client.top;
  // A minimised window has an empty client area. The exits up to here come before the first GDI
  // resource, so they have nothing to free.
  if (w <= 0 || h <= 0) return;
  HDC fenetre = GetDC(ev.receiver);
  HDC dc = CreateCompatibleDC(fenetre);
  HBITMAP image = CreateCompatibleBitmap(fenetre, w, h);
  HGDIOBJ ancienne_image = SelectObject(dc, image);
  tmapmode_object mapping;
  mapping.sauve_map_mode(dc);
  // Both contexts must count in pixels for this copy to be one to one, so it comes before
  // map_mode.
  BitBlt(dc, 0, 0, w, h, fenetre, 0, 0, SRCCOPY);
  map_mode(dc, type_mode::client, ev.origine, ev.zoom_coef);
  POINT souris = curseur;
  // With the same mapping as the drawing, the cursor is in twips and can be compared with the
  // nodes.
  DPtoLP(dc, &souris, 1);
  const bool gdi_plus = r == TRendu::gdiplus;
  const double s = echelle_de(ev, dc);
  HFONT police_gdi = nullptr;
  std::unique_ptr<Gdiplus::Graphics> graphics;
  std::unique_ptr<Gdiplus::FontFamily> famille;
  std::unique_ptr<Gdiplus::Font> police;
  // The handle size is global; the GDI branch halves it for the smaller hover marks, and it is
  // restored before the return.
  const std::int32_t h2_avant = extension_des_poignees;
  if (gdi_plus) {
    // GDI+ draws in pixels from the context's origin; see the file's head.
    graphics = std::make_unique<Gdiplus::Graphics>(dc);
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    famille = std::make_unique<Gdiplus::FontFamily>("Arial");
    police = std::make_unique<Gdiplus::Font>(famille.get(), Gdiplus::REAL(2.0 * H() / s), Gdiplus::FontStyleBold,
                                             Gdiplus::UnitPixel);
  } else {
    extension_des_poignees = extension_des_poignees / 2;
    SetROP2(dc, R2_COPYPEN);
    if (trec_pref.afficher_index) {
      police_gdi = Get_MakeDefaultCalibri(arrondi(extension_des_poignees * 2.78), false);
      SelectObject(dc, police_gdi);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, RGB(255, 255, 255));
    }
  }

  // Null is accepted, since the loop below passes the result of a cast that fails for shapes of
  // other kinds.
  const auto pour_ce_dessin = [&](Tforme_dessin* f) {
    if (f == nullptr || f->get_elements() == nullptr) return;
    elementlist* chemin = f->get_elements();
    const std::int32_t p = chemin->count() - 1;
    if (p < 0) return;
    // Long paths show one node in pas: p = 100 gives 1, 200 gives 25, 500 gives 32 and 2000 gives
    // 64. The GDI+ loop alone applies it.
    const std::int32_t pas = p > 1024 ? 64 : p > 256 ? 32 : p > 128 ? p / 8 : 1;
    const std::int32_t X = f->x, Y = f->y;
    if (gdi_plus) {
      // q is in pixels: with H() = 60 and s = 15, a path whose p is 5 gives 4 * 2.2 = 8.8, rounded
      // to 9, and one whose p is 20 gives 11.
      std::int32_t q = arrondi(H() / s * (p > 9 ? 2.8 : 2.2));
      TestNode* precedent = nullptr;
      // Running backwards paints the first nodes last, on top of the others. precedent is then a
      // node of higher index, the reverse of the GDI loop.
      for (std::int32_t i = p; i >= 0; --i) {
        // With Ctrl the size grows by a pixel at each even index and is not reset: for p = 4 it
        // has gained 1 at node 4, 2 at node 2 and 3 at node 0.
        if (ctrl && i % 2 == 0) ++q;
        TestNode* n = chemin->noeud(i);
        if (n == nullptr) continue;
        // Tested before the step, so the node under the cursor is drawn even when pas would skip
        // it.
        if (n->Sur_cette_souris(X, Y, souris.x, souris.y)) {
          if (shift) {
            // Each channel falls between 128 and 254, so the random colour is always a light one,
            // and it changes at each redraw.
            const COLORREF c = RGB(128 + std::rand() % 127, 128 + std::rand() % 127, 128 + std::rand() % 127);
            n->rozo(graphics.get(), X, Y, s, false, c, q, TDFilet_sans);
          } else {
            n->rozo(graphics.get(), X, Y, s, true, Eclaicir_cette_couleur(n->get_color(), 1.6), q, TDFilet_sans);
          }
        } else if (i % pas == 0) {
          n->rozo(graphics.get(), X, Y, s, false, n->get_color(), q, TDFilet_sans);
        }
        // A numbered node gets no arrow and does not become precedent, so the next arrow refers to
        // the last node that had one.
        if (n->is_Afficher_les_numeros(i, chemin)) {
          n->text_index(graphics.get(), X, Y, s, i, police.get());
        } else if (fleches_sur_les_points_de_controles) {
          n->vector_gdi_plus(graphics.get(), X, Y, precedent, s);
          precedent = n;
        }
      }
    } else {
      TestNode* precedent = nullptr;
      for (std::int32_t i = 0; i <= p; ++i) {
        TestNode* n = chemin->noeud(i);
        if (n == nullptr) continue;
        n->paint(dc, X, Y, -1);
        if (trec_pref.afficher_index) {
          n->numero(dc, X, Y, i);
        } else if (fleches_sur_les_points_de_controles) {
          n->vector(dc, X, Y, precedent);
          precedent = n;
        }
      }
    }
  };
  for (std::int32_t c = 0; c < ev.col_dessin->compte_tout_les_plans(); ++c) {
    TCalque* calque = ev.col_dessin->calque(c);
    // A layer over this limit is left out whole, which keeps the hover quick on large selections.
    if (calque == nullptr || calque->pred_count_sel() >= 11) continue;
    for (std::int32_t i = 0; i < calque->count_sel(); ++i)
      pour_ce_dessin(dynamic_cast<Tforme_dessin*>(calque->formindex(i)));
  }

  // The GDI+ objects go first: the graphics must have finished with the context before GDI copies
  // from it and deletes it.
  police.reset();
  famille.reset();
  graphics.reset();
  extension_des_poignees = h2_avant;
  mapping.rappel_map_mode(dc);
  // Back to pixels with both origins at 0, so that w and h in the copy mean pixels again; in twips
  // the image would be misplaced and scaled.
  SetMapMode(dc, MM_TEXT);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  BitBlt(fenetre, 0, 0, w, h, dc, 0, 0, SRCCOPY);
  // The bitmap has to leave the context before DeleteObject can free it.
  SelectObject(dc, ancienne_image);
  if (police_gdi != nullptr) DeleteObject(police_gdi);
  DeleteObject(image);
  DeleteDC(dc);
  ReleaseDC(ev.receiver, fenetre);
}
