#include "dialogs/fenetres_auxiliaires.h"

#include "dialogs/bordure_dialog.h"     // Installer_le_dialogue_de_la_bordure
#include "dialogs/dess_controles.h"  // installer_la_palette_laser
#include "dialogs/dess_dialog.h"     // Ouvrir_ou_fermer_le_dialogue_dessin
#include "dialogs/juste_window.h"
#include "dialogs/liste_des_images.h"   // Installer_la_liste_des_images    // Justification_des_panneaux
#include "dialogs/petits_dialogues_dessin.h"  // resize, graduations, angles
#include "dialogs/plan_window.h"     // Installer_la_fenetre_des_calques
#include "foundation/uregedit.h"
#include "view/fenetres_auxiliaires.h"

void installer_les_fenetres_auxiliaires() {
  grande_typographie_du_ruban = RegGetPrivateProfileInt("Zizire N°15", "Grosse typographie", 0) == 1;
  fenetres_auxiliaires.dialogue_dessin = Ouvrir_ou_fermer_le_dialogue_dessin;
  fenetres_auxiliaires.justification_des_panneaux = Justification_des_panneaux;
  fenetres_auxiliaires.redimensionner_l_image = Ouvrir_le_redimensionnement;
  fenetres_auxiliaires.ajouter_des_graduations = Ouvrir_les_graduations;
  fenetres_auxiliaires.indiquer_les_angles = Ouvrir_les_angles;
  installer_la_palette_laser();
  Installer_la_fenetre_des_calques();
  Installer_le_dialogue_de_la_bordure();
  Installer_la_liste_des_images();

}
