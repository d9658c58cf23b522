#include "model/outil_accroche.h"

bool bouton_gauche_enfonce = false;
