#pragma once
// The magic box (command 819): the pop-up menu of the construction
// commands that fit the selection of the active layer, built anew at every
// showing from one table of rows (view/boite_magique_table.cpp).
//
// A row names its group (which selections the group serves), its own
// condition, the kind of entry, the command id, the text and the picture
// put in the check-mark place. An entry whose id no dispatch stage of the
// drawing window handles is left out, so that a construction joins the box
// as soon as its command joins a dispatch table.

#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include "view/numeros_des_commandes.h"  // kCmd...

class TCalque;
class TForme;

// What the rows look at: the layer and its selection.
struct Tselection_de_la_boite {
  TCalque* calque = nullptr;
  std::int32_t nombre = 0;  // count_sel
  TForme* S = nullptr;      // the element when exactly one is selected
  TForme* F = nullptr;      // the first selected element
  TForme* L = nullptr;      // the last selected element
  TForme* P[3] = {nullptr, nullptr, nullptr};  // entries 0, 1, 2
};
Tselection_de_la_boite Selection_de_la_boite(TCalque* calque);

enum class Tgenre_d_entree : std::uint8_t {
  commande,     // a command entry carrying its id
  legende,      // a grayed caption naming the figure
  separateur,
  sous_menu,    // opens a sub-menu: the rows up to `fin_sous_menu` go into it
  fin_sous_menu,
};

using Tcondition_de_la_boite = bool (*)(const Tselection_de_la_boite&);

struct Tgroupe_de_la_boite {
  std::int32_t numero;
  Tcondition_de_la_boite condition;
};

struct Tligne_de_la_boite {
  std::int32_t groupe;
  Tcondition_de_la_boite condition;  // nil: always, within the group
  Tgenre_d_entree genre;
  std::int32_t id;                   // 0 for captions, separators and sub-menus
  const char* texte;
  const char* bitmap_nom = nullptr;  // a named bitmap resource ("ROTATED")
  std::int32_t bitmap_id = 0;        // or a numbered one
};

// The rows and groups, in the order the box appends them.
std::span<const Tgroupe_de_la_boite> Groupes_de_la_boite_magique();
std::span<const Tligne_de_la_boite> Lignes_de_la_boite_magique();

// One entry of the menu as built.
struct Tentree_de_la_boite {
  Tgenre_d_entree genre;
  std::int32_t id;
  std::string texte;
  const char* bitmap_nom;
  std::int32_t bitmap_id;
  std::vector<Tentree_de_la_boite> sous_menu;
};

inline constexpr std::int32_t kAideBoiteMagique = 1138;      // "mx_contextuelle"

// The entries for the layer's selection: every row whose group and own
// condition hold and whose id `geree` accepts; empty sub-menus and
// doubled separators left out; with `aide`, a separator and 843 at the
// end. Empty when no entry carries a command.
std::vector<Tentree_de_la_boite> Entrees_de_la_boite_magique(TCalque* calque, bool (*geree)(std::int32_t id),
                                                             bool aide);
// The number of entries that carry a command, sub-menus included.
std::int32_t Nombre_de_commandes(const std::vector<Tentree_de_la_boite>& entrees);

// Registers the pictures the rows name ("ROTATED", "ROTATED_LEFT",
// "ROTATED_RIGHT", 7998, 7999, 9486, 10022, 10037, 10045, 10063, and 9512
// of the colour chooser), painted at 14 x 14 pixels; once, before the box
// loads its first picture.
void Enregistrer_les_pictogrammes_de_la_boite();
