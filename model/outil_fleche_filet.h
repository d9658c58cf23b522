#pragma once
// The selection tool's preference "Tracer un filet autour de la sélection
// pendans les déplacements" (section "&", "Non" by default): the GDI
// template of a shape draws the shape's frame only while it is on.

extern bool filet_autour_de_la_selection;

// Reads the preference from the settings store.
void lire_filet_autour_de_la_selection();
