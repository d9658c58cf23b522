#include "dialogs/fenetres_auxiliaires.h"

#include "dialogs/dess_controles.h"  // installer_la_palette_laser
#include "dialogs/dess_dialog.h"     // Ouvrir_ou_fermer_le_dialogue_dessin
#include "view/fenetres_auxiliaires.h"

void installer_les_fenetres_auxiliaires() {
  fenetres_auxiliaires.dialogue_dessin = Ouvrir_ou_fermer_le_dialogue_dessin;
  installer_la_palette_laser();
}
