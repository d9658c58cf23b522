/*
 * Holds the three shared callbacks, empty until a window installs one.
 */
#include "model/actions_comptees.h"

std::function<void()> apres_une_action_comptee;
std::function<void(std::int64_t, bool)> apres_une_copie_du_dessin;
std::function<void(std::int64_t)> apres_une_copie_pour_les_panneaux;
