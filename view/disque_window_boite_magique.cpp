// The magic box (819) shown as a pop-up menu, and its help entry (843).
#include <vector>

#include "foundation/unit_initialisation.h"  // Bitmap_de_la_boite_magique
#include "foundation/wutil_menu.h"  // Appendmenu, SetMenuItemBitmaps: pictures on large screens
#include "model/calque.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"        // GetCursorPos, MAKEINTRESOURCEA
#include "platform/gdi/gdi.h"        // DeleteObject
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "view/boite_magique.h"
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"

namespace {

// The check-mark pictures are the program's shared ones, loaded once for
// every showing of the box; the box's own painted pictures are registered
// before they are looked up. A picture the shared set lacks (10045, 10063)
// is loaded for this showing and kept in `propres`, freed with the menu.
HBITMAP image_de(const char* nom, std::int32_t numero, std::vector<HBITMAP>& propres) {
  Enregistrer_les_pictogrammes_de_la_boite();
  if (HBITMAP b = Bitmap_de_la_boite_magique(nom, numero); b != nullptr) return b;
  HBITMAP b = LoadBitmapA(nullptr, nom != nullptr ? nom : MAKEINTRESOURCEA(numero));
  if (b != nullptr) propres.push_back(b);
  return b;
}

void remplir(HMENU menu, const std::vector<Tentree_de_la_boite>& entrees, std::vector<HBITMAP>& propres) {
  for (const auto& e : entrees) {
    switch (e.genre) {
      case Tgenre_d_entree::commande:
        wutil::Appendmenu(menu, MF_STRING, UINT_PTR(e.id), e.texte.c_str());
        if (e.bitmap_nom != nullptr || e.bitmap_id != 0)
          if (HBITMAP b = image_de(e.bitmap_nom, e.bitmap_id, propres); b != nullptr)
            wutil::SetMenuItemBitmaps(menu, UINT(e.id), MF_BYCOMMAND, b, b);
        break;
      case Tgenre_d_entree::legende:
        wutil::Appendmenu(menu, MF_GRAYED, 0, e.texte.c_str());
        break;
      case Tgenre_d_entree::separateur:
        wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
        break;
      case Tgenre_d_entree::sous_menu: {
        HMENU sous = CreatePopupMenu();
        remplir(sous, e.sous_menu, propres);
        wutil::Appendmenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sous), e.texte.c_str());
        break;
      }
      case Tgenre_d_entree::fin_sous_menu:
        break;
    }
  }
}

}  // namespace

void TDisque_window::Afficher_la_boite_magique_unique() {
  TCalque* calque = calque_actif();
  if (calque == nullptr) return;
  const auto entrees =
      Entrees_de_la_boite_magique(calque, &TDisque_window::Est_une_commande_geree, Disque_window_Aide);
  const std::int32_t commandes = Nombre_de_commandes(entrees) - (Disque_window_Aide ? 1 : 0);
  if (commandes <= 0) return;
  if (commandes == 1) {
    for (const auto& e : entrees)
      if (e.genre == Tgenre_d_entree::commande && e.id == kCmdHabillerUneImage) {
        // A picture first and a path last: the page wrapping runs at once.
        Post_Commande(kCmdHabillerUneImage, 0);
        return;
      }
  }
  HMENU menu = CreatePopupMenu();
  std::vector<HBITMAP> propres;
  remplir(menu, entrees, propres);
  if (montrer_le_menu != nullptr) {
    montrer_le_menu(*this, menu, 0);
  } else {
    POINT p{0, 0};
    GetCursorPos(&p);
    TrackPopupMenu(menu, 0, p.x, p.y + 32, 0, hwindow, nullptr);
  }
  DestroyMenu(menu);
  for (HBITMAP b : propres) DeleteObject(b);
}

void TDisque_window::Boite_magique_son_aide_toute_particuliere() { is_aide_context(kAideBoiteMagique); }
