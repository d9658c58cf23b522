// The star and polygon tool: regular figures from a centre and a radius.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "view/dialogues_de_la_vue.h"  // Affiche_Dialogue_polygone
#include "foundation/hls_rvb.h"   // ihls_to_tcolorref
#include "foundation/utile.h"     // angle_radian_single
#include "framework/lec_color.h"  // liste_couleurs_nommees
#include "framework/wbase.h"      // TWinbase
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/outil_rectangle.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {
// Builds regular figures from a drag: the press point is the centre and the distance to the
// pointer is the radius. Calculer_tableau_point turns the options in ppr.Rec_Star into a ring of
// points. dessin previews the figure during the drag and Insere_dessin builds the final elements,
// both calling it first because it also refreshes une_distance, which they then read as the
// radius. movedown draws, erases and redraws the preview, and moveup erases it before inserting.
// The option switches can be set together, so the order in which each method tests them decides
// which figure wins.
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }

// The buffer is zeroed first and at most sizeof - 1 bytes are copied, so the name stays
// zero-terminated and a longer one is cut.
void nommer(TForme* f, const std::string& nom) {
  std::memset(f->name, 0, sizeof(f->name));
  std::memcpy(f->name, nom.data(), std::min(nom.size(), sizeof(f->name) - 1));
}
}  // namespace

void toutil_etoile::move(twmsg& ev) {
  TOutils::move(ev);
  if (sur_select(ev) == TSur_total) curseur_de_la_classe(ev.receiver, "ARROW_INVERTED");
}

// The identifier handed to Annul_Action for the undo entry. The switches are tested in the same
// order as in dessin: the double triangle before sectors, sectors before rays, and 1403 for
// everything else.
std::uint16_t toutil_etoile::Nom_action() {
  const TRec_Star& o = ppr.Rec_Star;
  if (o.etoile_de_david) return 2454;
  if (o.quartier) return 1543;
  if (o.rayon) return 1544;
  return 1403;
}

std::vector<TPoint> toutil_etoile::Calculer_tableau_point() {
  const TRec_Star& o = ppr.Rec_Star;
  const TPoint C = point_depart;
  // Kept in the member as well as used here: callers read une_distance straight after this call,
  // so it must stay the first thing they do.
  une_distance = arrondi(std::hypot(double(pt_fin.x) - C.x, double(pt_fin.y) - C.y));
  const std::int32_t r = une_distance;
  // At least one branch, so the division by n in the loop is never by zero.
  std::int32_t n = std::max<std::int32_t>(1, o.nb_branche);
  // These figures need two points per branch. A five-branch star has n = 10, with points 36
  // degrees apart, tips at even indices and inner points at odd ones.
  if (o.etoile || o.spline || o.rayon || o.quartier) n *= 2;
  // With dixieme the start angle is in tenths of a degree: 450 means 45 degrees. Without it the
  // value is whole degrees.
  const double c = (o.dixieme ? o.angle_depart / 10.0 : double(o.angle_depart)) * M_PI / 180;
  std::vector<TPoint> t(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t f = r;
    // For the pointed sector the odd points come in to half the radius while the even ones stay on
    // the rim. insere_un_quartier relies on this to get a tip between two shoulders.
    if (o.quartier && o.orange && (i & 1)) f /= 2;
    double theta = i * 2 * M_PI / n + c;
    if (o.etoile && (i & 1))
      f = arrondi(f * o.cercle_int / 100.0);
    else if (o.spline && (i & 1))
      theta += M_PI / n;
    // Example for a star with r = 200 and cercle_int = 40: odd points lie at 80 from the centre,
    // even ones at 200. With spline the radius stays and odd points are turned by half a step
    // instead, so for five branches point 1 sits at 54 degrees, not 36.
    t[std::size_t(i)] = TPoint{C.x + arrondi(f * std::cos(theta)), C.y + arrondi(f * std::sin(theta))};
    // For rays every even entry becomes the centre itself, which lets dessin use t[0] as the
    // common start of all its lines.
    if (o.rayon && !(i & 1)) t[std::size_t(i)] = C;
  }
  return t;
}

void toutil_etoile::dessin(HDC dc) {
  const TRec_Star& o = ppr.Rec_Star;
  // Must come before une_distance is read below, since it recalculates it from the current pt_fin.
  const std::vector<TPoint> t = Calculer_tableau_point();
  const TPoint C = point_depart;
  const std::int32_t r = une_distance;
  const std::int32_t n = std::int32_t(t.size());
  auto ligne = [dc](TPoint a, TPoint b) {
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
  };
  if (o.etoile_de_david) {
    // Two triangles, the second upside down. For base 1 the apex is r above the centre and the
    // other corners, at -30 and 210 degrees, are r / 2 below it. The first point is repeated as
    // the fourth because Polyline does not close a figure.
    for (const double base : {1.0, -1.0}) {
      const double a1 = base > 0 ? -M_PI / 6 : M_PI / 6, a2 = base > 0 ? 7 * M_PI / 6 : 5 * M_PI / 6;
      const POINT pts[4] = {{C.x, C.y - arrondi(base * r)},
                            {C.x + arrondi(r * std::cos(a1)), C.y - arrondi(r * std::sin(a1))},
                            {C.x + arrondi(r * std::cos(a2)), C.y - arrondi(r * std::sin(a2))},
                            {C.x, C.y - arrondi(base * r)}};
      Polyline(dc, pts, 4);
    }
  } else if (o.quartier) {
    // Odd entries are the sector edges. The bound i + 2 < n keeps t[i + 2] inside the array: with
    // n = 8 the loop runs for i = 1, 3 and 5.
    for (std::int32_t i = 1; i + 2 < n; i += 2) {
      const POINT pts[4] = {{C.x, C.y}, {t[i].x, t[i].y}, {t[i + 2].x, t[i + 2].y}, {C.x, C.y}};
      Polyline(dc, pts, 4);
    }
  } else if (o.rayon) {
    for (std::int32_t i = 1; i < n; i += 2) ligne(t[0], t[std::size_t(i)]);
  } else {
    std::vector<POINT> pts;
    for (const TPoint& p : t) pts.push_back(POINT{p.x, p.y});
    // Repeating the first point closes the outline; the test is there because front() on an empty
    // vector is undefined.
    if (!pts.empty()) pts.push_back(pts.front());
    Polyline(dc, pts.data(), int(pts.size()));
  }
}

void toutil_etoile::movedown(twmsg& ev) {
  HDC dc = getdc(ev);
  // The figure's centre is where the button went down (`down`): the first
  // move only starts the exclusive-or preview. Taking the first move's
  // point as the centre made a drag of one move a figure of no radius,
  // which adds nothing.
  if (deja) dessin(dc);
  // The erase above has to run before pt_fin changes: it must retrace exactly the figure drawn
  // last time, or exclusive-or would leave its pixels behind. From here on a preview is on screen,
  // which moveup checks.
  deja = true;
  pt_fin = ev.point;
  dessin(dc);
  releasedc(ev, dc);
  ev.status = 518;
}

void toutil_etoile::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  // A preview is still on screen, so drawing it once more cancels it before the real element is
  // inserted.
  if (deja) {
    HDC dc = getdc(ev);
    dessin(dc);
    releasedc(ev, dc);
  }
  Insere_dessin(ev);
}

// Builds one sector as a closed path whose origin is the centre, so the points are stored relative
// to C. a and c are the edges of the sector and b is the point between them.
void toutil_etoile::insere_un_quartier(twmsg& ev, TPoint a, TPoint b, TPoint c) {
  const TPoint C = point_depart;
  const std::int32_t a1 = arrondi(angle_radian_single(C.x, C.y, a.x, a.y) * 180 / M_PI);
  const std::int32_t a2 = arrondi(angle_radian_single(C.x, C.y, c.x, c.y) * 180 / M_PI);
  std::int32_t h = (a1 + a2) / 2;
  if (a1 + a2 == 360) h = a2 < a1 ? 180 : 0;
  auto* f = new Tforme_dessin(C.x, C.y);
  elementlist* e = f->Get_elements();
  e->add_ligne(a.x - C.x, a.y - C.y);
  // The pointed form runs a, b, c in straight lines. With r = 200, a and c are 100 from the centre
  // and b is 200, as Calculer_tableau_point halves the odd points. Otherwise the rim is described
  // by two arciNode entries holding its two ends.
  if (ppr.Rec_Star.orange) {
    e->add_ligne(b.x - C.x, b.y - C.y);
    e->add_ligne(c.x - C.x, c.y - C.y);
  } else {
    e->insert(new arciNode(a.x - C.x, a.y - C.y));
    e->insert(new arciNode(c.x - C.x, c.y - C.y));
  }
  e->add_ligne(0, 0);
  std::string nom = "Quartier";
  f->fermer_dessin();
  f->calcul();
  COLORREF couleur = 0;
  // The sector's angle h chooses its fill colour here and its shadow angle further down, so
  // neighbouring sectors differ in both.
  ihls_to_tcolorref(h, 50, 100, couleur);
  f->brush1.lbColor = couleur;
  if (liste_couleurs_nommees != nullptr) {
    const std::string proche = liste_couleurs_nommees->Recherche_couleur_plus_proche(couleur);
    if (!proche.empty()) nom += " " + proche;
  }
  // The angle is added only while the name is still short (24 bytes or fewer), so that a long
  // colour name does not get a cut-off angle after it.
  if (nom.size() <= 24) nom += " " + std::to_string((a1 + a2) / 2) + "°";
  nommer(f, nom);
  f->rec_ombre.angle = h;
  Inserer_dans_le_dessin(ev.col_dessin, f);
}

void toutil_etoile::Insere_dessin(twmsg& ev) {
  tcol_plan* d = ev.col_dessin;
  if (d == nullptr) return;
  // A click without a drag has no radius: the selection is repainted and nothing is inserted or
  // recorded for undo.
  if (point_depart.x == pt_fin.x && point_depart.y == pt_fin.y) {
    paint_sel(ev);
    return;
  }
  const TRec_Star& o = ppr.Rec_Star;
  const std::vector<TPoint> t = Calculer_tableau_point();
  const std::int32_t n = std::int32_t(t.size());
  const TPoint C = point_depart;
  const std::int32_t r = une_distance;
  TCalque* calque = d->calque_actif();
  if (o.Petale) {
    if (calque != nullptr) {
      // The inner radius is a percentage of the outer one. Petal coordinates are relative to the
      // centre, and the minus sign on the sine makes angles run counter-clockwise on a y-down
      // page.
      const std::int32_t m = arrondi(r * o.cercle_int / 100.0);
      const std::int32_t branches = std::max<std::int32_t>(1, o.nb_branche);
      auto dedans = [m](double a) { return TPoint{arrondi(m * std::cos(a)), -arrondi(m * std::sin(a))}; };
      auto dehors = [r](double a) { return TPoint{arrondi(r * std::cos(a)), -arrondi(r * std::sin(a))}; };
      // One path per petal, each started at the centre.
      for (std::int32_t k = 1; k <= branches; ++k) {
        // Petal k covers its own share of the turn: with 4 branches, petal 1 goes from 0 to 90
        // degrees and petal 2 from 90 to 180. angle_depart plays no part here.
        const double t0 = (k - 1) * 2 * M_PI / branches, t1 = k * 2 * M_PI / branches;
        calque->Ds_Start_path(C.x, C.y);
        Tforme_dessin* f = calque->Ds_chemin();
        std::vector<TPoint> noeuds{dedans(t0), dehors(t0), dehors(t1)};
        // The closing inner point is dropped only when bezier and roue are both on; the path then
        // has three nodes instead of four.
        if (!o.bezier || !o.roue) noeuds.push_back(dedans(t1));
        for (const TPoint& p : noeuds) {
          if (o.bezier)
            f->Get_elements()->add_Bezier(p.x, p.y);
          else
            f->Get_elements()->add_spline(p.x, p.y);
        }
        calque->Ds_Add_ce_chemin();
        calque->sel_ins_ab(calque->count() - 1, calque->count() - 1);
      }
    }
  } else if (o.symbole_Plus) {
    if (calque != nullptr) {
      // e is half the width of the arms and r their length. With r = 200 and cercle_int = 30, e is
      // 60: arms are 120 wide and each rounded end reaches 260 from the centre.
      const std::int32_t e = arrondi(r * o.cercle_int / 100.0);
      const TPoint O{C.x - e, C.y - e};
      calque->Ds_Start_path(O.x, O.y);
      Tforme_dessin* f = calque->Ds_chemin();
      auto droite = [&](std::int32_t x, std::int32_t y) { calque->Ds_Add_relative_ligne(x, y, true); };
      // Node coordinates are relative to the path's start O, while droite is given page
      // coordinates. Mixing the two would shift the rounded ends.
      auto quart = [&](std::int32_t x, std::int32_t y) { f->Get_elements()->insert(new QuarteNode(x - O.x, y - O.y)); };
      droite(C.x - e, C.y - r);
      quart(C.x, C.y - r - e);
      quart(C.x + e, C.y - r);
      droite(C.x + e, C.y - r);
      droite(C.x + e, C.y - e);
      droite(C.x + r, C.y - e);
      quart(C.x + r + e, C.y);
      quart(C.x + r, C.y + e);
      droite(C.x + r, C.y + e);
      droite(C.x + e, C.y + e);
      droite(C.x + e, C.y + r);
      quart(C.x, C.y + r + e);
      quart(C.x - e, C.y + r);
      droite(C.x - e, C.y + r);
      droite(C.x - e, C.y + e);
      droite(C.x - r, C.y + e);
      quart(C.x - r - e, C.y);
      quart(C.x - r, C.y - e);
      droite(C.x - r, C.y - e);
      calque->Ds_Add_ligne(0, 0);
      calque->Ds_Add_ce_chemin();
      calque->vide_selection();
      calque->sel_ins_ab(calque->count() - 1, calque->count() - 1);
    }
  } else if (o.quartier && !o.etoile_de_david) {
    const std::int32_t avant = calque != nullptr ? calque->count() : 0;
    std::int32_t i = 1;
    // Worked case with n = 8: the loop inserts sectors 1-3, 3-5 and 5-7 and leaves i at 7. The
    // call after it adds the sector that wraps round, from t[7] through t[0] to t[1], which makes
    // four.
    for (; i + 2 < n; i += 2) insere_un_quartier(ev, t[i], t[i + 1], t[i + 2]);
    if (n >= 2) insere_un_quartier(ev, t[std::size_t(std::max(1, i))], t[0], t[1]);
    d->vide_toutes_les_selections();
    // avant was taken before the insertions, so it is the index of the first new sector. With n =
    // 8 the range runs from avant to avant + 3, the four sectors just added.
    if (TCalque* c = d->calque_actif()) c->Selectionner_les_indices(avant, avant + (n - 2) / 2);
    d->cherche_le_cadre();
    my_invalidaterect(ev);
    cherche_le_cadre_surface(ev);
  } else if (!o.etoile_de_david) {
    auto* f = new Tforme_dessin(t[0].x, t[0].y);
    f->epaisseur = _10mm_to_log_pouce(ppr.Rec_dess.epaisseur);
    f->epaisseur_went = f->epaisseur;
    f->couleur_pinceau = couleur_pinceau_courante;
    elementlist* e = f->Get_elements();
    // Runs one step past the last point: i == n gives (0, 0), the start of the path, which brings
    // the outline back to t[0]. The other points are stored relative to t[0].
    for (std::int32_t i = 1; i <= n; ++i) {
      const TPoint p = i < n ? TPoint{t[std::size_t(i)].x - t[0].x, t[std::size_t(i)].y - t[0].y} : TPoint{0, 0};
      if (o.bezier)
        e->insert(new QuadrasplineNode(p.x, p.y));
      else
        e->add_ligne(p.x, p.y);
    }
    nommer(f, "Polygone " + std::to_string(e->count() - 1) + " Segments");
    auto* palette = proprietaire;
    if (palette != nullptr && palette->Est_la_petite_palette() && palette->flag_star_fermer) f->Add_poly();
    f->calcul();
    Inserer_dans_le_dessin(d, f);
    d->select_dernier();
    my_invalidaterect(ev);
    cherche_le_cadre_surface(ev);
  } else if (calque != nullptr) {
    // The same two triangles as in the preview, added as two separate paths; the selection after
    // the loop therefore covers the last two indices.
    for (const double base : {1.0, -1.0}) {
      const double a1 = base > 0 ? -M_PI / 6 : M_PI / 6, a2 = base > 0 ? 7 * M_PI / 6 : 5 * M_PI / 6;
      calque->Ds_Start_path(C.x, C.y - arrondi(base * r));
      calque->Ds_Add_relative_ligne(C.x + r * std::cos(a1), C.y - r * std::sin(a1));
      calque->Ds_Add_relative_ligne(C.x + r * std::cos(a2), C.y - r * std::sin(a2));
      calque->Ds_Close_path();
      calque->Ds_Add_ce_chemin();
    }
    calque->vide_selection();
    calque->sel_ins_ab(calque->count() - 2, calque->count() - 1);
    // Posted, not sent, so the command is handled after this method has finished its undo entry
    // and count.
    if (ev.receiver != nullptr) PostMessageA(ev.receiver, WM_COMMAND, 730, 0);
  }
  d->Annul_Action(Nom_action(), TK_Afficher_le_temps);
  Afficher_le_nombre_d_element_selectionner(ev, -1);
}

void toutil_etoile::right_clic(twmsg& ev) {
  if (dialogues_de_la_vue != nullptr) dialogues_de_la_vue->Affiche_Dialogue_polygone(ev.receiver);
}

bool toutil_etoile::bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) {
  // The base class adds its items first and its result is not used; this version returns true even
  // when there is no menu.
  TOutils::bool_ajoute_context_menu(ev, menu, forme);
  if (menu != nullptr) wutil::Appendmenu(menu, MF_STRING, 706, platform::string_table_text(10000).c_str());
  return true;
}
