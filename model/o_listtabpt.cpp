#include "model/o_listtabpt.h"

#include "model/o_tabpt.h"  // o_tab_generique, o_tabpt, o_tabpt_coter

o_tab_generique* o_listtabpt::at_tab(std::int32_t index) const { return dynamic_cast<o_tab_generique*>(at(index)); }

void o_listtabpt::ajoute(std::uint16_t n, std::uint16_t m, const T2DPOINT* points, const std::int32_t* counts) {
  if (n == 0 || points == nullptr) return;
  insert(o_tabpt::Create_tab(n, m, points, counts));
}

void o_listtabpt::ajoute_like_cota(std::uint16_t n, std::uint16_t m, const T2DPOINT* points,
                                   const std::int32_t* counts, std::uint32_t colour, bool first) {
  if (n == 0 || points == nullptr) return;
  auto* t = new o_tabpt_coter(n, m, points, counts, colour);
  if (first)
    atinsert(0, t);
  else
    insert(t);
}

void o_listtabpt::deforme(Tdeform* d, std::int32_t& a, std::int32_t& b) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (o_tab_generique* t = at_tab(i)) t->deforme(d, a, b);
}

node* o_listtabpt::Clone() {
  auto* copy = new o_listtabpt();
  for (std::int32_t i = 0; i < count(); ++i)
    if (node* item = at(i)) copy->insert(item->Clone());
  return copy;
}
