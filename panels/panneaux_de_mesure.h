#pragma once
// The measuring and history panels as the main frame makes, switches and
// lays them out: the undo list with the history panel, the most-used
// actions panel and the designation panel, each in a column of its own with
// its title bar, left of the element and layer column; the perimeter panel
// takes the upper place of that right-hand column, above the separator bar
// (panneaux_du_cadre.cpp places it).
//
// The drawing window's commands that switch them (rows installed into
// view/commandes_installees.h): 9903 the perimeter panel, 624 "Historique"
// (undo list and history), 62 "Liste des Actions", 9509 the designation
// panel, and 514 "Liste des éléments..." that opens and closes the object
// list window. Each switch is kept under section "Console".

#include <cstdint>

#include "framework/wbase_fwd.h"  // TWinbase

// Creates the panels and their title bars that do not exist yet (the frame
// as owner), reads their switches and installs the commands.
void Creer_les_panneaux_de_mesure(TWinbase* cadre);
// Hides them, then places the shown ones in columns leftwards from
// `droite`; answers the x of the leftmost column (`droite` when none shows).
// A column that would reach left of `gauche_minimale` stays hidden.
std::int32_t Disposer_les_panneaux_de_mesure(std::int32_t droite, std::int32_t haut, std::int32_t bas,
                                             std::int32_t largeur_client, std::int32_t gauche_minimale = 0);
// The perimeter panel's title bar (nil before the panels are made).
TWinbase* Titre_du_perimetre();
// The action panel's title bar with its order menu (nil before).
TWinbase* Titre_des_actions();
// Their part of the selection-change refresh: the perimeter panel follows
// the selection, the shown panels recompute their scroll ranges, the
// history panel repaints and the object list window refills.
void Rafraichir_les_panneaux_de_mesure();
// The drawing window's command rows (once).
void Installer_les_commandes_des_panneaux_de_mesure();

// The property console while it stands in the frame as a panel: the console
// (dialogs/) sets it when it docks and clears it when it goes; nil while it
// floats. While it is shown, the frame gives it a column of its own width
// under its "Arborescence" bar, left of the measuring columns; without room
// it is shrunk to nothing until the frame widens.
extern TWinbase* console_dans_le_cadre;
