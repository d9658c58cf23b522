// The alignment lines: while the mouse hovers, the points of the active
// layer's elements (path nodes, rectangle corners and centres, the page's
// centre) that line up with it within 80 twips give segments the drawing
// window paints over the drawing.

#include <algorithm>  // stable_sort
#include <cstdlib>  // abs
#include <vector>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"     // elementlist::Cherche_correspondance
#include "model/points.h"       // Tdeux_point
#include "foundation/utile.h"   // distance
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "model/view_mapping.h"  // map_mode
#include "view/aides_survol.h"
#include "view/disque_window_base.h"  // the page size
#include "view/outils.h"

namespace {
// Nearer than this across (or down), a reference point lines up with the mouse.
constexpr std::int32_t kPortee = 80;
}  // namespace

metalist& liste_des_correspondances() {
  static metalist liste;
  return liste;
}

void Ajouter_les_correspondances(metalist& liste, std::int32_t x, std::int32_t y, TPoint p) {
  if (std::abs(std::int64_t(x) - p.x) < kPortee) liste.insert(new Tdeux_point(x, p.y, x, y));
  if (std::abs(std::int64_t(y) - p.y) < kPortee) liste.insert(new Tdeux_point(x, y, p.x, y));
}

void Ttool_drawing::avec_ce_point(twmsg& ev, std::int32_t x, std::int32_t y) {
  Ajouter_les_correspondances(liste_des_correspondances(), x, y, ev.point);
}

void Ttool_drawing::chercher_les_points_similaires(twmsg& ev) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return;
  metalist& liste = liste_des_correspondances();
  liste.FreeAll();
  for (std::int32_t i = 0; i < c->count(); ++i) {
    TForme* f = c->forme(i);
    if (f == nullptr) continue;
    auto* chemin = dynamic_cast<Tforme_dessin*>(f);
    if (chemin != nullptr && chemin->Get_elements() != nullptr) {
      chemin->Get_elements()->Cherche_correspondance(chemin->x, chemin->y, ev.point.x, ev.point.y, &liste);
    } else {
      const TRect& r = f->rect;
      avec_ce_point(ev, r.left, r.top);
      avec_ce_point(ev, r.right, r.top);
      avec_ce_point(ev, r.right, r.bottom);
      avec_ce_point(ev, r.left, r.bottom);
    }
  }
  for (std::int32_t i = 0; i < c->count(); ++i)
    if (TForme* f = c->forme(i)) avec_ce_point(ev, (f->rect.left + f->rect.right) / 2, (f->rect.top + f->rect.bottom) / 2);
  avec_ce_point(ev, TDisque_window_base::largeur_page() / 2, TDisque_window_base::hauteur_page() / 2);
  const bool bouton = (GetKeyState(VK_LBUTTON) & 0x8000) != 0 || (GetKeyState(VK_RBUTTON) & 0x8000) != 0;
  if (liste.count() > 0 && !bouton && ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
}

COLORREF Trouver_une_couleur_selon_la_correspondance(std::int32_t index) {
  // A negative index would read before the table: its remainder is taken positive.
  std::int32_t b = (index + 1) % 128;
  if (b < 0) b += 128;
  const std::int32_t e = ((b / 16) % 14) * 16 + (b % 16);
  return table_couleur_par_defaut[e / 16][e % 16];
}

int Sorted_by_length(const Tdeux_point* a, const Tdeux_point* b) {
  const double la = distance(a->un.x, a->un.y, a->deux.x, a->deux.y);
  const double lb = distance(b->un.x, b->un.y, b->deux.x, b->deux.y);
  return la == lb ? 0 : la > lb ? 1 : -1;
}

void Pour_tracer_les_lignes_de_correspondances(HDC dc, TPoint origine, double zoom) {
  metalist& liste = liste_des_correspondances();
  if (dc == nullptr || liste.count() == 0) return;
  std::vector<const Tdeux_point*> triees;
  for (std::int32_t i = 0; i < liste.count(); ++i)
    if (const auto* s = dynamic_cast<const Tdeux_point*>(liste.at(i))) triees.push_back(s);
  std::stable_sort(triees.begin(), triees.end(),
                   [](const Tdeux_point* a, const Tdeux_point* b) { return Sorted_by_length(a, b) < 0; });
  const int etat = SaveDC(dc);
  map_mode(dc, client, origine, zoom);
  const int rop = SetROP2(dc, R2_COPYPEN);
  // The longest first, so that the shortest lies on top.
  for (std::size_t i = triees.size(); i-- > 0;) {
    HPEN stylo = CreatePen(PS_SOLID, 1, Trouver_une_couleur_selon_la_correspondance(std::int32_t(i)));
    HGDIOBJ ancien = SelectObject(dc, stylo);
    MoveToEx(dc, triees[i]->un.x, triees[i]->un.y, nullptr);
    LineTo(dc, triees[i]->deux.x, triees[i]->deux.y);
    SelectObject(dc, ancien);
    DeleteObject(stylo);
  }
  SetROP2(dc, rop);
  RestoreDC(dc, etat);
}
