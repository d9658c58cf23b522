/*
 * Holds the installed dialog provider and two open-dialog pointers, and forwards a library
 * replacement only when provider and list both exist.
 */
#include "view/dialogues_de_la_vue.h"

TDialogues_de_la_vue* dialogues_de_la_vue = nullptr;
TWinbase* VariableDialog_instance = nullptr;
TWinbase* RenseignerDialog_instance = nullptr;

void Variables_relues(TWinbase* fenetre, TD_Liste_variable* liste) {
  if (dialogues_de_la_vue != nullptr && liste != nullptr) dialogues_de_la_vue->Variables_relues(fenetre, liste);
}
