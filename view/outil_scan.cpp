// The proximity search of the tools that draw from existing shapes.

#include "view/outil_scan.h"

#include <cmath>
#include <typeinfo>

#include "foundation/pascal_math.h"  // rnd
#include "foundation/touches.h"  // touche
#include "model/col_plan.h"
#include "model/font_ob2.h"  // elementlist, ligneNode, polyNode
#include "model/gdi_cache.h"  // tmapmode_object
#include "model/positionnement_fwd.h"  // positionnement_afficher
#include "model/tforme_dessin.h"
#include "model/wformes2.h"  // tforme_groupe
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"
#include "view/disque_window_fwd.h"
#include "view/outil_fleche_etat.h"  // outil_fleche_en_deplacement

namespace {
// Looks for a characteristic point of an existing shape near the mouse and hands it to the next
// press. move walks the active layer, drops the shapes whose widened frame misses the mouse, and
// passes the others to a search by kind: path nodes, group members or frame points. The first
// point within reach ends the search; un_point_de_proximite_trouver stores it in prox_point and
// draws an inverted marker there. down then starts from prox_point instead of the mouse position.
// bool_show_prox must match what is on screen, because drawing the marker again is what erases it.
bool dans(const TRect& r, std::int32_t marge, TPoint p) {
  return p.x >= r.left - marge && p.x <= r.right + marge && p.y >= r.top - marge && p.y <= r.bottom + marge;
}
}  // namespace

Toutil_scan::Toutil_scan(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                         std::int32_t message, std::uint16_t help)
    : TOutils(owner, x, y, w, h, message, help) {}

void Toutil_scan::down(twmsg& ev) {
  // The swap comes before the base class sees the press, so whatever it does with ev.point already
  // uses the magnetic point.
  if (bool_a_proximiter) ev.point = prox_point;
  TOutils::down(ev);
  souris_appuyer = true;
}

void Toutil_scan::oublier_les_elements() {
  TOutils::oublier_les_elements();
  aforme = nullptr;
  // The approach point was a point of the elements that went; its marker
  // was painted over with them.
  bool_a_proximiter = false;
  // Cleared without calling show_prox: inverting pixels that no longer hold a marker would draw
  // one instead of erasing it.
  bool_show_prox = false;
  prox_point = last_position_de_proximiter = TPoint{2147483647, 2147483647};
}

void Toutil_scan::show_prox(twmsg& ev, bool bouger_le_curseur) {
  HDC dc = getdc(ev);
  POINT p{prox_point.x, prox_point.y};
  if (dc != nullptr) {
    // The conversion needs the drawing's own mapping, so it precedes the switch to text mode,
    // after which 16 and 10 are pixels at any zoom.
    LPtoDP(dc, &p, 1);
    tmapmode_object::setmapmode_mmtext_00(dc);
    if (!(Is_the_arrow() && outil_fleche_en_deplacement)) {
      // An inverted frame three pixels wide: drawing it twice erases it.
      PatBlt(dc, p.x - 8, p.y - 8, 16, 16, DSTINVERT);
      PatBlt(dc, p.x - 5, p.y - 5, 10, 10, DSTINVERT);
    }
    releasedc(ev, dc);
  }
  if (!bouger_le_curseur || ev.receiver == nullptr) return;
  // The device point is a client position; GetCursorPos and SetCursorPos work in screen pixels,
  // hence the change before measuring.
  ClientToScreen(ev.receiver, &p);
  POINT c{0, 0};
  GetCursorPos(&c);
  const double dx = double(c.x) - p.x, dy = double(c.y) - p.y;
  const std::uint16_t d = std::uint16_t(rnd(std::sqrt(dx * dx + dy * dy)));
  positionnement_afficher("Distance = " + std::to_string(d) + " Pixel" + (d > 1 ? "s" : ""));
  // With a setting of 10, a cursor 7 pixels away jumps and one 11 away stays; at 0 it is already
  // there. The position is kept in screen pixels so that move can recognise it.
  if (d > 0 && d <= trec_pref.edit_size_of_magnetic_approche) {
    SetCursorPos(p.x, p.y);
    last_position_de_proximiter = TPoint{p.x, p.y};
    if (!Is_the_arrow()) curseur_de_la_classe(ev.receiver, sur_select(ev) == TSur_total ? "ARROW_INVERTED" : "CURSOR_RECAROND");
  }
}

void Toutil_scan::un_point_de_proximite_trouver(twmsg& ev, std::int32_t x, std::int32_t y) {
  // Must run while prox_point still holds the old place, otherwise the inversion would hit the new
  // place and leave the old marker behind.
  if (bool_show_prox) show_prox(ev, true);  // erases the marker shown
  bool_a_proximiter = true;
  prox_point = TPoint{x, y};
  bool_show_prox = true;
  show_prox(ev, true);
}

bool Toutil_scan::is_on_this_point(twmsg& ev, std::int32_t x, std::int32_t y) {
  const double dx = double(x) - ev.point.x, dy = double(y) - ev.point.y;
  if (std::sqrt(dx * dx + dy * dy) >= taille_poignee_2) return false;
  un_point_de_proximite_trouver(ev, x, y);
  // The event itself is moved onto the point, so code that handles it after the search sees the
  // snapped position.
  ev.point = prox_point;
  return true;
}

bool Toutil_scan::Pour_une_forme(twmsg& ev, TForme* f) {
  const TRect& r = f->rect;
  const std::int32_t mx = f->get_millieu_x(), my = f->get_millieu_y();
  // Corners, then side middles, then the centre: the first one within reach wins, not the nearest,
  // which matters on a frame smaller than the reach.
  const TPoint points[9] = {{r.left, r.top},   {r.right, r.top},   {r.left, r.bottom},
                            {r.right, r.bottom}, {mx, r.top},       {r.left, my},
                            {mx, r.bottom},    {r.right, my},      {mx, my}};
  for (const TPoint& p : points)
    if (is_on_this_point(ev, p.x, p.y)) return true;
  return false;
}

bool Toutil_scan::pour_une_forme_de_dessin(twmsg& ev, Tforme_dessin* f) {
  elementlist* e = f->Get_elements();
  if (e == nullptr) return false;
  const std::int32_t ox = f->x, oy = f->y;
  TestNode* precedent = nullptr;
  for (std::int32_t i = 0; i < e->count(); ++i) {
    auto* n = dynamic_cast<TestNode*>(e->at(i));
    if (n == nullptr) continue;
    if (dynamic_cast<polyNode*>(n) == nullptr) {
      // Node coordinates are relative to the shape's origin: a node at 40 in a shape at 1000 is
      // tested at 1040.
      if (is_on_this_point(ev, ox + n->x, oy + n->y)) return true;
      if (dynamic_cast<ligneNode*>(n) != nullptr && precedent != nullptr &&
          is_on_this_point(ev, (precedent->x + n->x) / 2 + ox, (precedent->y + n->y) / 2 + oy))
        return true;
    }
    // Also set for a polyNode, which offers no point itself but still serves as the start of a
    // following straight segment.
    precedent = n;
  }
  // A path of one or two elements offers only its nodes and segment middle, unless it is one of
  // these round kinds, whose frame points count too.
  if (e->count() > 2 || f->is_un_cercle() || f->is_un_diametre() || f->is_une_ellipse() || f->is_un_disque())
    return Pour_une_forme(ev, f);
  return false;
}

bool Toutil_scan::Pour_un_groupe(twmsg& ev, tforme_groupe* g) {
  for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i) {
    TForme* m = g->membre(i);
    if (m == nullptr) continue;
    if (auto* d = dynamic_cast<Tforme_dessin*>(m)) {
      if (pour_une_forme_de_dessin(ev, d)) return true;
    } else if (auto* sg = dynamic_cast<tforme_groupe*>(m)) {
      if (Pour_un_groupe(ev, sg)) return true;
    }
    // Reached by each member whose own search found nothing, so a two-node path inside a group
    // does offer its frame points, unlike one placed directly in the layer.
    if (Pour_une_forme(ev, m)) return true;
  }
  return false;
}

void Toutil_scan::move(twmsg& ev) {
  if (!trec_pref.Point_Control_Magnetique) return;
  if (bool_a_proximiter && ev.receiver != nullptr) {
    POINT c{0, 0};
    GetCursorPos(&c);
    // The cursor is still where show_prox put it, so the point found stays valid; searching again
    // would invert the marker once more.
    if (c.x == last_position_de_proximiter.x && c.y == last_position_de_proximiter.y) return;
  }
  if (Is_soft_shift_select(ev)) return;
  bool_a_proximiter = false;
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr || c->count() > 1000 || touche(VK_RSHIFT)) return;
  for (std::int32_t i = 0; i < c->count(); ++i) {
    TForme* f = c->forme(i);
    // The arrow builds no shape, so for it aforme is not left out.
    if (f == nullptr || (f == aforme && !Is_the_arrow())) continue;
    if (!dans(f->rect, taille_poignee_2, ev.point)) continue;
    bool trouve = false;
    // The exact type is compared: a class derived from a path or a group falls to the last branch
    // and offers its frame points only.
    if (typeid(*f) == typeid(Tforme_dessin)) {
      trouve = pour_une_forme_de_dessin(ev, static_cast<Tforme_dessin*>(f));
    } else if (typeid(*f) == typeid(tforme_groupe)) {
      trouve = Pour_un_groupe(ev, static_cast<tforme_groupe*>(f)) || Pour_une_forme(ev, f);
    } else {
      trouve = Pour_une_forme(ev, f);
    }
    if (trouve) return;
  }
  if (bool_show_prox) {
    // Nothing is in reach any more: the second drawing erases the marker, and the cursor is left
    // where the user moved it.
    show_prox(ev, false);
    bool_show_prox = false;
  } else if (!Is_the_arrow()) {
    curseur_de_la_classe(ev.receiver, sur_select(ev) == TSur_total ? "ARROW_INVERTED" : nullptr);
  }
}
