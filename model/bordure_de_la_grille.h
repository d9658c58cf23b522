#pragma once
// The grid settings' alternative border switch: the page shows its
// pagination frame in place of the blue border. The compact palette's
// command 12011 turns it over (and the blue border off).

extern bool bordure_alternative_de_la_grille;
