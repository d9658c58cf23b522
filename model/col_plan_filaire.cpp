/*
 * Holds the one wireframe flag that drawings and shapes share.
 */
#include "model/col_plan_filaire.h"

// Filled painting applies until a drawing copies its setting here.
bool vue_filaire = false;
