#pragma once
// What the drawing window asks of its typed-variable list without knowing
// its class: whether it holds any variable.

class TD_Liste_variable;

// True for no list or a list without variables.
bool Liste_variable_vide(const TD_Liste_variable* liste);
