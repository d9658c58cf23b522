#pragma once
// The undo-state panel's recording switch, kept with the document that
// reads it; the panel turns it off and on. Undo steps are recorded only while it is on.

// On at start; the panel's switch turns it off and on.
extern bool twpanel_annuler_state_enregistrer;
