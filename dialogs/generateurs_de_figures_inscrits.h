#pragma once
// The figure generators offered to the drawing window: their dialogs
// entered in the view's hooks (view/figures_inserees.h), their waiting
// commands offered, and the three floating ones (graduated line, ruler,
// calendar) entered for the start-up reopening of their "Attributs" keys.
// Called by installer_les_dialogues.
void Inscrire_les_generateurs();
