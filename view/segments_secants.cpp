#include "view/segments_secants.h"

#include <cstdint>
#include <typeinfo>

#include "foundation/my_math.h"  // Lines_Intersect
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

}  // namespace

bool Est_ce_queue_on_peut_Couper_ces_deux_segments_de_droite(TCalque* calque) {
  if (calque == nullptr) return false;
  Segment a{}, b{};
  if (!segment_de(calque->first_selection(), a) || !segment_de(calque->last_selection(), b)) return false;
  // The crossing the cut itself looks for: an end lying on the other
  // segment counts, as it does for the cut.
  std::int32_t x = 0, y = 0;
  return Lines_Intersect(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y) == GI_Intersect;
}
