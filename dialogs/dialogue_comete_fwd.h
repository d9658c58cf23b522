#pragma once
// The comet settings dialog, for the comet tool's right click.

#include "platform/base/types.h"  // HWND

// Runs the comet dialog modally, owned by `owner` (the drawing window); OK
// writes the controls into the current comet settings, Annuler leaves them.
void Affiche_Dialogue_Comete(HWND owner);
