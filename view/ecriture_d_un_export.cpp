// An export written beside its target and renamed over it once whole.

#include "view/ecriture_d_un_export.h"

#include <exception>

#include "foundation/echec_signale.h"        // Afficher_un_echec, Message_d_ecriture_echouee, Texte_de_l_exception_en_cours
#include "foundation/fichier_temporaire.h"   // Ecrire_par_un_ecrivain
#include "framework/message_box.h"           // MessageBox_PC
#include "platform/win/dialogs.h"            // MB_

namespace {

// "" when `nom` now holds the new file; otherwise the words saying which
// file failed and why.
std::string echec_de_l_ecriture(const std::string& nom,
                               const std::function<void(const std::string& temporaire)>& ecrire) {
  std::string cause;
  try {
    if (Ecrire_par_un_ecrivain(nom, ecrire, &cause)) return std::string();
  } catch (...) {
    // Said by the caller with the file: the writer's own words for why.
    cause = Texte_de_l_exception_en_cours();
  }
  return Message_d_ecriture_echouee(nom, cause);
}

}  // namespace

bool Ecrire_l_export(HWND fenetre, const std::string& nom,
                     const std::function<void(const std::string& temporaire)>& ecrire) {
  const std::string echec = echec_de_l_ecriture(nom, ecrire);
  if (echec.empty()) return true;
  MessageBox_PC(fenetre, echec.c_str(), MB_OK | MB_ICONERROR);
  return false;
}

bool Ecrire_en_signalant_l_echec(const std::string& nom,
                                 const std::function<void(const std::string& temporaire)>& ecrire) {
  const std::string echec = echec_de_l_ecriture(nom, ecrire);
  if (echec.empty()) return true;
  Afficher_un_echec(echec);
  return false;
}
