// The list of deformations of a shape.

#include "model/deformation_list.h"

#include <algorithm>  // min
#include <memory>     // unique_ptr
#include <typeinfo>   // typeid

#include "foundation/interpolation.h"  // IN_Between
#include "model/o_listtabpt.h"
#include "platform/gdi/gdi.h"

// The cast gives null for a null entry or a node that is not a Tdeform, which is why the loops
// below test each result.
Tdeform* metadeform::at_deform(std::int32_t index) const { return dynamic_cast<Tdeform*>(at(index)); }

void metadeform::calcul(o_listtabpt* arrays, std::int32_t& a, std::int32_t& b) {
  if (!arrays) return;
  // Deformations apply in list order, and a and b are passed by reference, so each one sees what
  // the previous one left in them.
  for (std::int32_t i = 0; i < count(); ++i)
    if (Tdeform* d = at_deform(i)) arrays->deforme(d, a, b);
}

void metadeform::paint_selection(HDC dc, enum_outils tool) {
  HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
  // The hollow brush keeps outlines from covering the drawing. Both objects are stock ones: they
  // are deselected at the end, not deleted.
  HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  for (std::int32_t i = 0; i < count(); ++i)
    if (Tdeform* d = at_deform(i)) d->paint_selection(dc, tool);
  SelectObject(dc, brush);
  SelectObject(dc, pen);
}

// The first deformation hit wins. sur_quel_def searches in the same order, so both answer for the
// same one.
tsur metadeform::sur_selection(const TPoint& p, enum_outils tool) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (Tdeform* d = at_deform(i))
      if (tsur s = d->sur_selection(p, tool); s != TSur_rien) return s;
  return TSur_rien;
}

Tdeform* metadeform::sur_quel_def(const TPoint& p, enum_outils tool) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (Tdeform* d = at_deform(i); d && d->sur_selection(p, tool) != TSur_rien) return d;
  return nullptr;
}

void metadeform::resize(const tresize* r) {
  if (!r) return;
  for (std::int32_t i = 0; i < count(); ++i)
    if (Tdeform* d = at_deform(i)) d->resize(*r);
}

void metadeform::set_rect_rotation(const TRect* r) {
  if (!r) return;
  for (std::int32_t i = 0; i < count(); ++i)
    if (Tdeform* d = at_deform(i)) d->set_rect_rotation(*r);
}

Tdeform* metadeform::Cherche_sinusoide() {
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* s = dynamic_cast<Sinusoide*>(at(i))) return s;
  return nullptr;
}

Tdeform* metadeform::Trouve_une_rotation() {
  // The null test must come first, since typeid on a dereferenced null pointer throws. A class
  // derived from rotation does not match.
  for (std::int32_t i = 0; i < count(); ++i)
    if (Tdeform* d = at_deform(i); d && typeid(*d) == typeid(rotation)) return d;
  return nullptr;
}

void metadeform::Tree_enum(node_tree_objet* tree, node_tree::entry parent) {
  if (!tree) return;
  // The heading is added even when the list is empty.
  node_tree::entry e = tree->AddChildFirst(parent, "Déformation");
  for (std::int32_t i = 0; i < count(); ++i)
    if (Tdeform* d = at_deform(i)) d->Tree_enum(tree, e);
}

void metadeform::In_between(metadeform* m1, metadeform* m2, double pos, double total) {
  if (!m1 || !m2) return;
  // Entries are paired by index up to the shortest list. Results go into m2, which must already
  // hold its deformations: none are created here.
  const std::int32_t n = std::min({count(), m1->count(), m2->count()});
  for (std::int32_t k = 0; k < n; ++k) {
    Tdeform* d = at_deform(k);
    Tdeform* d1 = m1->at_deform(k);
    Tdeform* d2 = m2->at_deform(k);
    if (!d || !d1 || !d2) continue;
    d2->x = IN_Between(d->x, d1->x, pos, total);
    d2->y = IN_Between(d->y, d1->y, pos, total);
    auto* s = dynamic_cast<sphere*>(d);
    auto* s1 = dynamic_cast<sphere*>(d1);
    auto* s2 = dynamic_cast<sphere*>(d2);
    // The value is blended only when all three entries are spheres.
    if (s && s1 && s2) s2->valeur = IN_Between(s->valeur, s1->valeur, pos, total);
    auto* w = dynamic_cast<Sinusoide*>(d);
    auto* w1 = dynamic_cast<Sinusoide*>(d1);
    auto* w2 = dynamic_cast<Sinusoide*>(d2);
    if (w && w1 && w2) {
      w2->Rec_sinus.scroll_h.Position =
          IN_Between(w->Rec_sinus.scroll_h.Position, w1->Rec_sinus.scroll_h.Position, pos, total);
      w2->Rec_sinus.scroll_v.Position =
          IN_Between(w->Rec_sinus.scroll_v.Position, w1->Rec_sinus.scroll_v.Position, pos, total);
    }
  }
}

node* metadeform::Clone() {
  auto copy = std::make_unique<metadeform>();
  Foreach_Clone(copy.get());
  // The caller owns the returned copy; until then the unique_ptr frees it if cloning throws.
  return copy.release();
}
