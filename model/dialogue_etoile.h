#pragma once
// The star dialog's stored settings, as the tool defaults take them at
// start-up. Section "Zorid-draw" of the settings store.

// Applies the stored shape, number of branches, inner circle and starting
// angle to `ppr.Rec_Star`: the shape radio named by "interface dialog star"
// ("Etoile", "polygone", "rayon", "spline", "quartier", "symbole_Plus",
// "Pétale"; another text leaves all seven clear), and, for 5 to 10
// branches, the polygon radio of that number.
void init_regedit_Star();
