#include "model/actions_comptees.h"

std::function<void()> apres_une_action_comptee;
