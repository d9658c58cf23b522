#include "view/menu_attributs.h"

#include <cstdint>

#include "platform/win/menus.h"
#include "view/dialbeli.h"        // Texte_d_aide_de_la_commande
#include "view/disque_window.h"  // Est_une_commande_geree

namespace {
// The attribute commands: text, line style, gradient, dimensioning,
// hatching, relief, palette, light, layer, mirror, rays, pen patterns.
constexpr std::int32_t kAttributs[] = {501, 502, 503, 504, 505, 506, 507, 508, 509, 510,
                                       511, 513, 515, 517, 883, 9436};
}  // namespace

HMENU Create_Menu_attribut(bool) {
  HMENU m = nullptr;
  for (std::int32_t id : kAttributs) {
    if (!TDisque_window::Est_une_commande_geree(id)) continue;
    const std::string texte = Texte_d_aide_de_la_commande(id);
    if (texte.empty()) continue;  // an item without words is not offered
    if (m == nullptr) m = CreatePopupMenu();
    AppendMenuA(m, MF_STRING, UINT_PTR(id), texte.c_str());
  }
  return m;
}
