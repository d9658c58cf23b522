#include "view/menu_attributs.h"

#include <cstdint>

#include "foundation/uregedit.h"      // the number of memorised gradients
#include "model/line_styles.h"     // the gradient pictures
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

void Append_some_gradian_to_this_menu(HMENU menu) {
  if (menu == nullptr) return;
  for (std::int32_t i = 0; i < 10; ++i)
    if (HBITMAP b = bitmaps_degrades_predefinis[std::size_t(i)])
      AppendMenuA(menu, MF_BITMAP, UINT_PTR(734 + i), reinterpret_cast<LPCSTR>(b));
  // The memorised gradients are the last pictures of the gradient list.
  const std::int32_t n = RegGetPrivateProfileInt("Gradian", "Numéro", 0);
  if (n <= 0 || liste_images_gradians == nullptr) return;
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  const std::int32_t total = liste_images_gradians->count();
  for (std::int32_t i = 0; i < n && i < total; ++i)
    if (auto* im = dynamic_cast<Tindex_image_gradian*>(liste_images_gradians->at(total - n + i)))
      AppendMenuA(menu, MF_BITMAP, UINT_PTR(7000 + i), reinterpret_cast<LPCSTR>(im->image));
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, 9029, "&Enregistrer les gradians");
  AppendMenuA(menu, MF_STRING, 9363, "&Enregistrer les gradians avec ce nom...");
}
