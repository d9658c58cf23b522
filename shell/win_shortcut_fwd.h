#pragma once
// The shortcut log as the lower layers reach it: a command that has a
// keyboard shortcut records its use (the window is in shell/win_shortcut.h).

#include <cstdint>  // int32_t

// Adds the command's shortcut, labelled by string id_libelle, to the open
// shortcut log window; nothing while it is not open.
void Ajouter_un_raccourcis(std::int32_t commande, std::int32_t id_libelle);
