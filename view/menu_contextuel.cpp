// The command tiles and their strip; the copy of a strip into a menu.

#include "view/menu_contextuel.h"

#include <algorithm>

#include "foundation/wutil_menu.h"  // Appendmenu, SetMenuItemBitmaps, Image_de_menu_du_programme
#include "platform/win/menus.h"

TServices_du_menu_popup services_du_menu_popup;
std::int32_t centre_de_controle_pret = 0;

TCom_identifiant_libelle::TCom_identifiant_libelle(std::int32_t identifiant_, std::int32_t icone_menu_,
                                                   const char* libelle_, std::int32_t identifiant_droite_)
    : identifiant(identifiant_), icone_menu(icone_menu_), identifiant_droite(identifiant_droite_) {
  if (libelle_ != nullptr) {
    libelle = libelle_;
    // Cut by characters, never inside a UTF-8 sequence.
    std::size_t caracteres = 0, i = 0;
    for (; i < libelle.size(); ++i) {
      if ((std::uint8_t(libelle[i]) & 0xC0) == 0x80) continue;
      if (caracteres == kLongueurLibelle) break;
      ++caracteres;
    }
    libelle.resize(i);
  }
}

TCom_identifiant_libelle* TCol_Menu_cmd::Add(TCom_identifiant_libelle* tuile) {
  tuiles.emplace_back(tuile);
  return tuile;
}

TCom_identifiant_libelle* TCol_Menu_cmd::Insert(std::int32_t index, TCom_identifiant_libelle* tuile) {
  const std::size_t i = std::min(std::size_t(std::max(index, 0)), tuiles.size());
  tuiles.emplace(tuiles.begin() + std::ptrdiff_t(i), tuile);
  return tuile;
}

bool TCol_Menu_cmd::Contient(std::int32_t identifiant) const {
  return std::any_of(tuiles.begin(), tuiles.end(), [&](const auto& t) { return t->identifiant == identifiant; });
}

bool Tuile_de_la_barre_seulement(std::int32_t id) { return id == 9511 || id == 9516 || id == 9642 || id == 9907; }

void TCol_Menu_cmd::Add_this_to(HMENU menu) const {
  if (tuiles.empty() || menu == nullptr) return;
  // The tiles start a new column of the menu.
  UINT cassure = MF_MENUBREAK;
  for (const auto& t : tuiles) {
    std::int32_t id = t->identifiant;
    std::string texte = t->libelle;
    std::int32_t image = t->icone_menu;
    if (Tuile_de_la_barre_seulement(id)) continue;
    if (id == 10198 || id == 10257 || id == 10258) {
      id = 10198;
      texte = "Convertir en image WebP...";
      image = 10068;
    } else if (id == 10218 || id == 10256) {
      id = 10218;
      texte = "Convertir PDF...";
    }
    // The WebP and PDF tiles may come twice (tile and alternate): one item each.
    if ((id == 10198 || id == 10218) && GetMenuState(menu, UINT(id), MF_BYCOMMAND) != UINT(-1)) continue;
    wutil::Appendmenu(menu, MF_STRING | cassure, UINT_PTR(id), texte.c_str());
    cassure = 0;
    // The program's shared picture: the item borrows it (on an ordinary
    // screen the wrapper hands it over as it is, so it must outlive the menu).
    if (image != 0)
      if (HBITMAP b = Image_de_menu_du_programme(image))
        wutil::SetMenuItemBitmaps(menu, UINT(id), MF_BYCOMMAND, b, b);
  }
}
