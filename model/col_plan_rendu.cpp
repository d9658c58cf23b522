// The drawing's share of the point arrays' shared painting state.

#include "model/col_plan_rendu.h"

#include "model/o_tabpt.h"  // rendu_complet

bool rendu_complet_du_calque(int etat_visible, bool interrupteur_partage) {
  return etat_visible != 2 && !interrupteur_partage;
}

// The initialiser saves the old value before the body overwrites it; the reverse order would lose
// it.
PeintureDesCalques::PeintureDesCalques() : avant_(rendu_complet) { rendu_complet = true; }

// Being a destructor, this also runs when painting throws. Nested instances unwind in reverse
// order, so the outermost value comes back last.
PeintureDesCalques::~PeintureDesCalques() { rendu_complet = avant_; }

void PeintureDesCalques::calque(int etat_visible, bool interrupteur_partage) {
  rendu_complet = rendu_complet_du_calque(etat_visible, interrupteur_partage);
}

CacheMetafile::CacheMetafile() { installer_meta_object(std::make_unique<tmeta_object>()); }

CacheMetafile::~CacheMetafile() { installer_meta_object(nullptr); }
