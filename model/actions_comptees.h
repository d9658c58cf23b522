#pragma once
// What the undo recorder tells after it has counted an action under
// "Count\" + label (tcol_plan::Except_cette_chaine_action): the action
// panel rebuilds its list while it shows. Installed by the action panel
// while it exists; unset, nothing follows the count.

#include <functional>

extern std::function<void()> apres_une_action_comptee;
