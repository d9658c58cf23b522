// An export written beside its target and renamed over it once whole.

#include "view/ecriture_d_un_export.h"

#include "foundation/echec_signale.h"        // Afficher_un_echec
#include "foundation/fichier_temporaire.h"   // Ecrire_par_un_ecrivain_ou_dire_l_echec
#include "framework/message_box.h"           // MessageBox_PC
#include "platform/win/dialogs.h"            // MB_

bool Ecrire_l_export(HWND fenetre, const std::string& nom,
                     const std::function<void(const std::string& temporaire)>& ecrire) {
  const std::string echec = Ecrire_par_un_ecrivain_ou_dire_l_echec(nom, ecrire);
  if (echec.empty()) return true;
  MessageBox_PC(fenetre, echec.c_str(), MB_OK | MB_ICONERROR);
  return false;
}

bool Ecrire_en_signalant_l_echec(const std::string& nom,
                                 const std::function<void(const std::string& temporaire)>& ecrire) {
  const std::string echec = Ecrire_par_un_ecrivain_ou_dire_l_echec(nom, ecrire);
  if (echec.empty()) return true;
  Afficher_un_echec(echec);
  return false;
}
