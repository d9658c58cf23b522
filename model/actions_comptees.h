#pragma once
// What the undo recorder tells after it has counted an action under
// "Count\" + label (tcol_plan::Except_cette_chaine_action): the action
// panel rebuilds its list while it shows. Installed by the action panel
// while it exists; unset, nothing follows the count.

#include <cstdint>     // int64_t
#include <functional>

extern std::function<void()> apres_une_action_comptee;

// What the undo recorder tells after each copy of the drawing, kept as a
// step or not: the copy's duration (ms) and whether the drawing window is
// to show it ("Clône"). The drawing window marks the drawing changed and
// shows the time; the history panels repaint their list and show the
// duration. Each window installs its part while it exists; unset, nothing
// follows.
extern std::function<void(std::int64_t ms, bool montrer_le_temps)> apres_une_copie_du_dessin;
extern std::function<void(std::int64_t ms)> apres_une_copie_pour_les_panneaux;
