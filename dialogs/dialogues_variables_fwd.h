#pragma once
// The two modeless dialogs of the typed variables as the drawing window
// toggles them: the variable library (`TVariableDialog`, the document's
// variables) and the fill-in dialog (`TRenseignerDialog`, the values an
// element carries). Each open one is kept in its instance, cleared when its
// window goes; a WM_SYSCOMMAND SC_CLOSE to its window closes it.

#include "framework/wbase_fwd.h"  // TWinbase
#include "platform/base/types.h"  // HWND

class TD_Liste_variable;
class metalist;
class TVariableDialog;
class TRenseignerDialog;

extern TVariableDialog* VariableDialog_instance;
extern TRenseignerDialog* RenseignerDialog_instance;

// Creates the dialog for the owner and the list (and the element's
// variables), stores it in its instance and shows it; nil when its window
// could not be made.
TVariableDialog* Creer_VariableDialog(TWinbase* owner, TD_Liste_variable* liste);
TRenseignerDialog* Creer_RenseignerDialog(TWinbase* owner, TD_Liste_variable* liste, metalist* variables);
HWND Fenetre_du_dialogue(TVariableDialog* d);
HWND Fenetre_du_dialogue(TRenseignerDialog* d);
// Closes the open ones and frees every dialog object kept.
void Liberer_les_dialogues_variables();
