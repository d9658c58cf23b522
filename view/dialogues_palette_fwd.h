#pragma once
// The attribute dialogs and pop-up windows the compact palette's option
// windows reach, as the lower folders see them: each open dialog's object
// (nil while it is closed; the dialog sets it when it opens and clears it
// when it closes) and the services their windows install. An absent
// service does nothing.

#include <cstdint>     // int32_t
#include <functional>

#include "framework/wbase_fwd.h"  // TWinbase

// The gradient dialog and the relief dialog: command 0 refreshes their
// preview after the renderer changed.
extern TWinbase* dialogue_degrade_ouvert;
extern TWinbase* dialogue_relief_ouvert;

// The drawing dialog (`TDessDialog`, "&Dessin...") while it is open, and
// its two laser fields as the laser window's previews set them.
extern TWinbase* dialogue_dessin_ouvert;
struct TDialogue_dessin_services {
  std::function<void(std::int32_t)> P_etape;              // intermediate transitions
  std::function<void(std::int32_t)> P_epaisseur_bordure;  // laser diameter, tenths of a millimetre
};
extern TDialogue_dessin_services dialogue_dessin_services;

// The page-size dialog while it is open: its page and outer colour buttons
// repaint when the palette's page buttons change those colours.
extern TWinbase* dialogue_taille_doc_ouvert;

// Creates and shows the pop-up laser window (`tw_laser_surgissante`) for
// its owner and answers it; installed by that window's unit. Nil: the
// window is not available and nothing opens.
extern std::function<TWinbase*(TWinbase* owner)> creer_tw_laser_surgissante;
