#pragma once
// Commands of the drawing window that higher folders run (files/: the
// remembered images, the explored folders, the searches...): rows they
// install at start-up, read by the second stage after its own tables, and
// the handler of the explorer's whole-WParam commands. Nothing installed:
// those ids do nothing.

#include <cstdint>     // int32_t
#include <functional>
#include <vector>

#include "platform/base/types.h"  // WPARAM

class TDisque_window;

struct Tcommande_installee {
  std::int32_t premier, dernier;
  std::function<void(TDisque_window&, std::int32_t id)> faire;
};

// The installed rows, searched in order.
std::vector<Tcommande_installee>& Commandes_installees();
// The row of an id, nullptr when none.
const Tcommande_installee* Commande_installee(std::int32_t id);
// The explorer's list entries (Est_une_commande_d_explorateur): the whole
// WParam; unset, nothing.
extern std::function<void(TDisque_window&, WPARAM)> commande_d_explorateur_installee;
// The explored-folders menu under the pointer (WM_MENUSELECT): the menu
// holding the item, the item's id as the message carries it (its low 16
// bits) and the message's flags. Unset, nothing.
extern std::function<void(TDisque_window&, HMENU, UINT, unsigned)> survol_de_l_explorateur_installe;
// The concentric circles of a selected path (12600 + a): with a = 0 their
// pop-up of 2 to 20 intermediate circles, else a circles added. Installed by
// the dialogs' folder, which owns them; unset, nothing.
extern std::function<void(TDisque_window&, std::int32_t a)> cercles_concentriques_installes;
// How the special paste sets a text: the typography question's answer.
enum class Typographie_du_collage { annulee, bloc, propre, systeme };
// The special paste's typography question (text pasted into a drawing
// whose selection is not one TrueType text block), installed by the files
// folder. Unset: the text goes in with a system typeface.
extern std::function<Typographie_du_collage(TDisque_window&)> question_de_la_typographie_du_collage;
