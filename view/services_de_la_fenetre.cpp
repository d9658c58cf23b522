#include "view/services_de_la_fenetre.h"

#include "view/disque_window.h"  // Disque_window
#include "view/outils.h"         // Ttool_drawing, freed with the window

// Out of line: the tool owner's class is complete only here.
TServices_de_la_fenetre::TServices_de_la_fenetre() = default;
TServices_de_la_fenetre::~TServices_de_la_fenetre() = default;

TServices_de_la_fenetre* Disque_window_services() { return Disque_window; }

TServices_de_la_fenetre& Services_de(TDisque_window& fenetre) { return fenetre; }
