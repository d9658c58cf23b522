#pragma once
// The drawing window's commands that open the document's auxiliary windows
// held by the dialogs' folder: the drawing attributes dialog (502), the
// panel widths window (10177), the picture resize dialog (the magic box's
// resize) and graduations along paths; and the dialog of the angle labels
// that command 678 runs (view/disque_window_chemins_effets.cpp). The
// dialogs install these at start-up (installer_les_fenetres_auxiliaires,
// dialogs/fenetres_auxiliaires.h); an empty one opens nothing.

#include <cstdint>     // int32_t
#include <functional>

#include "framework/wbase_fwd.h"  // TWinbase
#include "view/numeros_des_commandes.h"  // kCmd...

struct TFenetres_auxiliaires {
  // Each gets the drawing window.
  std::function<void(TWinbase*)> dialogue_dessin;             // "Attributs de dessin..."
  std::function<void(TWinbase*)> justification_des_panneaux;  // "Justification des panneaux..."
  std::function<void(TWinbase*)> redimensionner_l_image;      // "Redimensionner l'image..."
  std::function<void(TWinbase*)> ajouter_des_graduations;     // "Ajouter des graduations..."
  // The angle dialog run modally: true after OK, the chosen font then kept
  // (section "Zizire N°15", key "angle_font") and in the angle settings.
  std::function<bool(TWinbase*)> indiquer_les_angles;         // "Afficher les angles..."
  // The panel widths window while it is open: the splitters paint in its
  // colours, a splitter's drag has it read the widths again, and the
  // switches it shows refresh its boxes. Closed (or unset): false, nothing.
  std::function<bool()> largeurs_ouvertes;
  std::function<void()> relire_les_largeurs;
  std::function<void()> actualiser_les_largeurs;
};
extern TFenetres_auxiliaires fenetres_auxiliaires;

// Their command ids.
