#pragma once
// The shape operations' commands: the bevel (718), the luminous path
// (497), the projection list (600) and the circular projection (606 as
// sent by the menu), select by criteria (222), the sinusoid (614),
// Interpoline (745) and the blend editor (9440). Installed with the other
// dialogs at start-up.

void Inscrire_les_operations_de_formes();
