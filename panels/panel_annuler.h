#pragma once
// The undo-state panel as the document reaches it before the panel is
// built: its recording switch. Undo steps are recorded only while it is on.

// On at start; the panel's switch turns it off and on.
extern bool twpanel_annuler_state_enregistrer;
