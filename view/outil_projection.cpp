// The projection and slant tools.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "view/dialogues_de_la_vue.h"  // Affiche_Dialogue_sphere
#include "foundation/pascal_math.h"  // rnd
#include "foundation/utile.h"         // angle_radian
#include "foundation/wutil_system.h"  // bip
#include "model/col_plan.h"
#include "model/deformations.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"      // tforme_text
#include "model/tool_defaults.h"
#include "model/wformes2.h"           // tforme_groupe
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"
#include "platform/win/win.h"
#include "view/outil_rotation.h"

namespace {
// True when one selected element of the active layer has one of the classes.
template <class... Classes>
bool une_selection_de(twmsg& ev) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr || !c->selection_pleine()) return false;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f == nullptr) continue;
    // typeid gives the exact dynamic class, so an object of a class derived from a listed one does
    // not match. The null test has to come first: typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    const std::type_info& t = typeid(*f);
    if (((t == typeid(Classes)) || ...)) return true;
  }
  return false;
}
}  // namespace

// ---- projection -------------------------------------------------------------------------

bool Toutil_sphere::deformation_ok(twmsg& ev) {
  return une_selection_de<Tforme_dessin, tforme_text, tforme_groupe, Tforme_TBitMap>(ev);
}

void Toutil_sphere::movedown(twmsg& ev) {
  // A refused call leaves deja false, so the next one tests the selection again. Once deja is up,
  // ok and depla stay fixed for the rest of the drag.
  if (!deja) {
    ok = deformation_ok(ev);
    if (ok) {
      point_depart = ev.point;
      if (adeform != nullptr && (depla == TSur_centre || depla == TSur_sphere)) {
        point_depart = TPoint{adeform->x, adeform->y};
        // A black hole's radius is negative: moving its centre keeps it one.
        distance = adeform->valeur;
      } else {
        depla = TSur_total;
      }
    }
  }
  if (!ok) return;
  SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
  HDC dc = getdc(ev);
  if (deja)
    dessin(dc);
  else
    deja = true;
  // point_depart stays the centre and the pointer gives the radius: from (100, 100) to (130, 140),
  // distance is 50. With TSur_centre the radius is kept and the centre follows the pointer.
  if (depla == TSur_total || depla == TSur_sphere)
    distance = std::hypot(double(ev.point.x) - point_depart.x, double(ev.point.y) - point_depart.y);
  else if (depla == TSur_centre)
    point_depart = ev.point;
  dessin(dc);
  releasedc(ev, dc);
  ev.status = 518;
}

void Toutil_sphere::dessin(HDC dc) {
  if (dc == nullptr) return;
  // A black hole carries a negative distance, hence the absolute value: -50 draws the same circle
  // as 50.
  const std::int32_t r = std::abs(rnd(distance));
  Ellipse(dc, point_depart.x - r, point_depart.y - r, point_depart.x + r, point_depart.y + r);
}

void Toutil_sphere::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  if (!ok || ev.col_dessin == nullptr) return;
  tcol_plan* d = ev.col_dessin;
  const std::int64_t t0 = std::int64_t(GetTickCount64());
  HDC dc = getdc(ev);
  dessin(dc);
  releasedc(ev, dc);
  deja = false;
  my_invalidaterect(ev);
  const Trec_sphere& o = ppr.Rec_sphere;
  const std::int32_t x = point_depart.x, y = point_depart.y;
  if (depla == TSur_total) {
    // A drag shorter than 10 units deforms nothing and records no step.
    if (distance < 10) return;
    if (o.projection_circulaire_vertical || o.projection_circulaire_horizontal) {
      // The sign of the radius carries the axis: positive for vertical, negative for horizontal.
      // Vertical wins when both flags are set. The unique_ptr keeps ownership, so the deformation
      // is freed on leaving the block.
      const double r = o.projection_circulaire_vertical ? distance : -distance;
      auto c = std::make_unique<cylindrique>(nullptr, x, y, r);
      d->deforme(c.get());
      my_invalidaterect(ev);
      d->Annul_Action_avec_une_chaine_et_un_temps(1570, std::int64_t(GetTickCount64()) - t0, TK_Afficher_le_temps);
    } else {
      if (o.Trou_noir) distance = -distance;
      auto s = std::make_unique<sphere>(nullptr, x, y, distance);
      d->deforme(s.get());
      d->Annul_Action_avec_une_chaine_et_un_temps(o.Trou_noir ? 1294 : 1293, std::int64_t(GetTickCount64()) - t0,
                                                   TK_Afficher_le_temps);
      my_invalidaterect(ev);
    }
  } else if ((depla == TSur_sphere || depla == TSur_centre) && adeform != nullptr) {
    adeform->x = x;
    adeform->y = y;
    // The result is negative whatever the sign of distance: a fresh 60 from a resize and a kept
    // -60 from a centre move both store -60.
    adeform->valeur = o.Trou_noir ? -std::fabs(distance) : distance;
    d->sel_calcul();
    // The step holds the moved or resized projection, so that Refaire
    // brings it back.
    d->Annul_Action(1287, TK_Afficher_le_temps);
    my_invalidaterect(ev);
  } else {
    my_invalidaterect(ev);
  }
}

void Toutil_sphere::right_clic(twmsg& ev) {
  if (bool_dial_open) {
    bip();
    return;
  }
  // The dialog is modeless: the flag is down again as soon as it shows.
  bool_dial_open = true;
  if (dialogues_de_la_vue != nullptr) dialogues_de_la_vue->Affiche_Dialogue_sphere(ev.receiver);
  bool_dial_open = false;
}

// ---- slant -------------------------------------------------------------------------------------

bool Toutil_italique::deformation_ok(twmsg& ev) {
  return une_selection_de<Tforme_dessin, tforme_text, tforme_groupe>(ev);
}

// Callers count on the side effect: dist is refreshed from pt_fin at each call. True means a
// horizontal slant; (40, -15) gives true, while a tie such as (20, 20) gives false.
bool Toutil_italique::calculer_distance() {
  dist = TPoint{pt_fin.x - point_depart.x, pt_fin.y - point_depart.y};
  return std::abs(dist.y) < std::abs(dist.x);
}

void Toutil_italique::movedown(twmsg& ev) {
  if (!deja) {
    ok = deformation_ok(ev);
    if (ok) {
      point_depart = ev.point;
      // col_dessin needs no test, since deformation_ok only succeeds with one. The frame is taken
      // once per drag, so the preview and the final angle in moveup use the same rectangle.
      ev.col_dessin->cherche_le_cadre();
      rect_italique = ev.col_dessin->rect_select->rect;
    }
  }
  if (!ok) return;
  HDC dc = getdc(ev);
  if (deja)
    dessin(dc);
  else
    deja = true;
  pt_fin = ev.point;
  SetCursor(LoadCursorA(nullptr, calculer_distance() ? IDC_SIZEWE : IDC_SIZENS));
  dessin(dc);
  releasedc(ev, dc);
  ev.status = 518;
}

void Toutil_italique::dessin(HDC dc) {
  if (dc == nullptr) return;
  const bool horizontal = calculer_distance();
  const TRect& r = rect_italique;
  if (horizontal) {
    // The bottom edge stays and the top slides by dist.x; the fifth point repeats the first
    // because Polyline does not close the figure.
    const POINT p[5] = {{r.left + dist.x, r.top}, {r.right + dist.x, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
                        {r.left + dist.x, r.top}};
    Polyline(dc, p, 5);
  } else {
    const POINT p[5] = {{r.left, r.top}, {r.right, r.top + dist.y}, {r.right, r.bottom + dist.y}, {r.left, r.bottom},
                        {r.left, r.top}};
    Polyline(dc, p, 5);
  }
}

void Toutil_italique::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  if (!ok || ev.col_dessin == nullptr) return;
  tcol_plan* d = ev.col_dessin;
  HDC dc = getdc(ev);
  dessin(dc);
  releasedc(ev, dc);
  deja = false;
  my_invalidaterect(ev);
  const TRect& r = rect_italique;
  std::unique_ptr<italique> i;
  // The edge that stayed put in the preview is the axis: the bottom for a horizontal slant, the
  // left side for a vertical one. On a frame 100 high, dist.x = 100 leans the left side by 45
  // degrees.
  if (calculer_distance())
    i = std::make_unique<italique>(nullptr, 0, r.bottom, angle_radian(r.left, r.bottom, r.left + dist.x, r.top), r);
  else
    i = std::make_unique<italique>(nullptr, r.left, 0, angle_radian(r.left, r.bottom, r.right, r.bottom + dist.y), r);
  TCalque* c = d->calque_actif();
  auto* chemin = c != nullptr && c->count_sel() == 1 ? dynamic_cast<Tforme_dessin*>(c->first_selection()) : nullptr;
  // A single plain path with lines or splines has its own elements deformed, then recalculated; a
  // derived class, another type or several elements go through deforme.
  if (chemin != nullptr && typeid(*chemin) == typeid(Tforme_dessin) && chemin->is_avec_des_lignes_ou_des_splines()) {
    chemin->Deformation_elements(i.get());
    chemin->calcul();
  } else {
    d->deforme(i.get());
  }
  d->cherche_le_cadre();
  // The step holds the slanted selection, so that Refaire brings it back.
  d->Annul_Action(1328, TK_Afficher_le_temps);
  my_invalidaterect(ev);
}
