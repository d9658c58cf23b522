#pragma once
// The docked panels that the drawing window writes its measures and timings
// into, kept here below the panels that set them: each
// panel's window object (nil while the panel does not exist; the panel sets
// it when it creates its window and clears it when it is destroyed) and the
// few fields the drawing window reads or writes.

#include <cstdint>  // int64_t
#include <functional>  // the panels' refresh
#include <string>

#include "framework/wbase_fwd.h"  // TWinbase

class TForme;

// The layer time-line panel (`twdepla_layer`), and whether it is being dragged.
extern TWinbase* wdepla_layer;
extern bool wdepla_layer_bool_down;
// The undo-state panel (`twpanel_annuler_state`).
extern TWinbase* wpanel_annuler_state;
// The menu panel (`twpanel_menu`) and its USB scan switch.
extern TWinbase* wpanel_menu;
extern bool wpanel_menu_Scruter_usb;
// The layers panel (`twpanel_layer`).
extern TWinbase* wpanel_layer;
// The attribute panel (`twpanelattr`).
extern TWinbase* wpanel_attr;

// The duration of the last operation and its name, which the layer
// time-line panel paints.
extern std::int64_t temps_de_la_derniere_operation;
extern std::string nom_de_la_derniere_operation;

// The docked panels' part of the selection-change refresh: the element
// list follows the selection and every shown panel recomputes its scroll
// range. Installed by the panels when the main frame creates them; unset,
// nothing is refreshed.
extern std::function<void()> rafraichir_les_panneaux_de_la_selection;

// After a tool's hover selection: the element list and the perimeter panel
// repaint when shown, and the layer panel too when `calques`. Installed with
// the previous one; unset, no panel repaints.
extern std::function<void(bool calques)> invalider_les_panneaux_du_survol;

// After a zoom set elsewhere: the lower bar's zoom slider shows it.
// Installed when the lower bar makes the slider; unset, there is no slider.
extern std::function<void()> redessiner_le_curseur_du_zoom;


// The attribute panel's reload from the element selected last in the
// active layer (WM_USER+1015 to the drawing window). Installed by the
// panels when the main frame creates the attribute panel; unset, nothing
// is reloaded.
extern std::function<void()> recharger_le_panneau_des_attributs;

// After the drawing window changed an element for the attribute panel: the
// panel's switches and colour keys follow that element (a slider of an
// effect that was off turns the effect on, and its rows unfold). Set by the
// attribute panel while it exists; unset, nothing follows.
extern std::function<void(TForme&)> accorder_le_panneau_des_attributs;
