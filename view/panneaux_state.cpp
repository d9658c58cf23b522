/*
 * Gives the shared panel pointers, timings and hooks their single definition and start values. A
 * hook starts empty, and calling an empty std::function throws std::bad_function_call, so test it
 * first.
 */
#include "view/panneaux_state.h"

TWinbase* wdepla_layer = nullptr;
bool wdepla_layer_bool_down = false;
TWinbase* wpanel_annuler_state = nullptr;
TWinbase* wpanel_menu = nullptr;
bool wpanel_menu_Scruter_usb = true;
TWinbase* wpanel_layer = nullptr;
std::int64_t temps_de_la_derniere_operation = 0;
std::string nom_de_la_derniere_operation;
std::function<void()> rafraichir_les_panneaux_de_la_selection;
std::function<void()> redessiner_le_curseur_du_zoom;
std::function<void(bool)> invalider_les_panneaux_du_survol;
TWinbase* wpanel_attr = nullptr;
std::function<void()> recharger_le_panneau_des_attributs;
std::function<void(TForme&)> accorder_le_panneau_des_attributs;
