#pragma once
// The two modeless dialogs of the typed variables: the variable library
// (`TVariableDialog`, the document's variables) and the fill-in dialog
// (`TRenseignerDialog`, the values an element carries). Each open one is
// kept in its instance (view/dialogues_de_la_vue.h), cleared when its
// window goes; a WM_SYSCOMMAND SC_CLOSE to its window closes it.

#include "framework/wbase_fwd.h"  // TWinbase

class TD_Liste_variable;
class metalist;
class TVariableDialog;
class TRenseignerDialog;

// Creates the dialog for the owner and the list (and the element's
// variables), stores it in its instance and shows it; nil when its window
// could not be made.
TVariableDialog* Creer_VariableDialog(TWinbase* owner, TD_Liste_variable* liste);
TRenseignerDialog* Creer_RenseignerDialog(TWinbase* owner, TD_Liste_variable* liste, metalist* variables);
// Closes the open ones and frees every dialog object kept.
void Liberer_les_dialogues_variables();
