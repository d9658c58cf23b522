#pragma once
// The drawing window's declaration for the units that only test or pass the
// reference (the status line, the dialogs). The class itself is in
// view/disque_window.h; the services the dialogs, panels and files call on
// it (repaints, the modified mark, help mode, its event record...) are in
// view/services_de_la_fenetre.h, reached through Disque_window_services().
// The lower folders reach the drawing window through
// what it installs there: its handle (foundation/disque_window_handle.h),
// its window object (framework/fenetre_de_dessin.h), its drawing, settings
// and rules (model/document_de_la_fenetre.h) and its cursor switch
// (bitmap/curseur_au_dessin.h).

#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "model/document_de_la_fenetre.h"     // Disque_window_dessin

class TDisque_window;

// The single drawing window; nil before it is created, during start-up and
// for good in every batch mode ("-p", "/p", "-svg", "-jpg"), where the form
// that reads the drawing answers MainWindow_calque_actif instead.
extern TDisque_window* Disque_window;

// Installs in the lower folders the queries above, answered from the window
// Disque_window points at (nil while it points at none). Every drawing
// window's constructor calls it.
void Installer_les_services_de_la_fenetre_de_dessin();
