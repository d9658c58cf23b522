#pragma once
// The typeface of the side panels' texts
// (`twpanel.Obtenir_le_nom_du_jeux_de_la_typographie`), which the
// information texts of the drawing window borrow. The side panels set it
// when the main frame creates them and clear it when they go; empty while
// there are none.

#include <string>

extern std::string typographie_des_panneaux;
