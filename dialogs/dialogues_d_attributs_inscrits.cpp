/*
 * Runs the registration function of each attribute dialog, one call per dialog, sixteen in all, so
 * that one call from outside enters the whole set.
 */
#include "dialogs/dialogues_d_attributs_inscrits.h"

#include "dialogs/dialcontour.h"
#include "dialogs/dialcota.h"
#include "dialogs/dialdgra.h"
#include "dialogs/dialfondu.h"
#include "dialogs/dialgradian.h"
#include "dialogs/dialhach.h"
#include "dialogs/dialombre.h"
#include "dialogs/dialplume.h"
#include "dialogs/diallumiere.h"
#include "dialogs/dialmirroir.h"
#include "dialogs/dialproj.h"
#include "dialogs/dialrayon.h"
#include "dialogs/dialrelief.h"
#include "dialogs/dialtext.h"
#include "dialogs/motifs_des_plumes.h"
#include "dialogs/unit_style.h"

// A new dialog needs two additions here: the include of its header above and the call of its
// registration function in this list. Nothing is returned, so the caller learns nothing of a
// registration that did not take place.
void Inscrire_les_dialogues_d_attributs() {
  Inscrire_le_dialogue_style_de_ligne();
  Inscrire_le_dialogue_gradian();
  Inscrire_le_dialogue_degrader();
  Inscrire_le_dialogue_ombre();
  Inscrire_le_dialogue_fondu();
  Inscrire_le_dialogue_plume();
  Inscrire_le_dialogue_relief();
  Inscrire_le_dialogue_lumiere();
  Inscrire_le_dialogue_hachure();
  Inscrire_le_dialogue_contour();
  Inscrire_le_dialogue_mirroir();
  Inscrire_le_dialogue_projection();
  Inscrire_le_dialogue_rayon();
  Inscrire_le_dialogue_motifs_des_plumes();
  Inscrire_le_dialogue_cotation();
  Inscrire_le_dialogue_texte();
}
