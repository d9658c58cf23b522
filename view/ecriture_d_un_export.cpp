// An export written beside its target and renamed over it once whole.

#include "view/ecriture_d_un_export.h"

#include <exception>

#include "foundation/echec_signale.h"        // Message_d_ecriture_echouee, Texte_de_l_exception_en_cours
#include "foundation/fichier_temporaire.h"   // Ecrire_par_un_ecrivain
#include "framework/message_box.h"           // MessageBox_PC
#include "platform/win/dialogs.h"            // MB_

bool Ecrire_l_export(HWND fenetre, const std::string& nom,
                     const std::function<void(const std::string& temporaire)>& ecrire) {
  std::string cause;
  try {
    if (Ecrire_par_un_ecrivain(nom, ecrire, &cause)) return true;
  } catch (...) {
    // Said below with the file: the writer's own words for why.
    cause = Texte_de_l_exception_en_cours();
  }
  MessageBox_PC(fenetre, Message_d_ecriture_echouee(nom, cause).c_str(), MB_OK | MB_ICONERROR);
  return false;
}
