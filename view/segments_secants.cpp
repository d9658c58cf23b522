#include "view/segments_secants.h"

#include <cstdint>
#include <typeinfo>

#include "model/calque.h"
#include "model/font_ob2.h"  // elementlist
#include "model/tforme_dessin.h"

namespace {

struct Segment {
  double x1, y1, x2, y2;
};

// The segment of a one-segment path, absolute twips.
bool segment_de(TForme* f, Segment& s) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  if (d == nullptr || typeid(*f) != typeid(Tforme_dessin) || !d->is_une_ligne()) return false;
  elementlist* e = d->Get_elements();
  if (e == nullptr || e->count() < 2) return false;
  auto* a = dynamic_cast<TDPoint*>(e->at(0));
  auto* b = dynamic_cast<TDPoint*>(e->at(e->count() - 1));
  if (a == nullptr || b == nullptr) return false;
  s = Segment{double(d->x + a->x), double(d->y + a->y), double(d->x + b->x), double(d->y + b->y)};
  return true;
}

double cote(const Segment& s, double x, double y) { return (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1); }

}  // namespace

bool Est_ce_queue_on_peut_Couper_ces_deux_segments_de_droite(TCalque* calque) {
  if (calque == nullptr || calque->count_sel() != 2) return false;
  Segment a{}, b{};
  if (!segment_de(calque->first_selection(), a) || !segment_de(calque->last_selection(), b)) return false;
  // Each segment's ends lie strictly on both sides of the other's line.
  return cote(a, b.x1, b.y1) * cote(a, b.x2, b.y2) < 0 && cote(b, a.x1, a.y1) * cote(b, a.x2, a.y2) < 0;
}
