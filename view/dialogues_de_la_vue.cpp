#include "view/dialogues_de_la_vue.h"

TDialogues_de_la_vue* dialogues_de_la_vue = nullptr;
TWinbase* VariableDialog_instance = nullptr;
TWinbase* RenseignerDialog_instance = nullptr;
