// An export written beside its target and renamed over it once whole.

#include "view/ecriture_d_un_export.h"

#include "foundation/echec_signale.h"        // Afficher_un_echec
#include "foundation/fichier_temporaire.h"   // Ecrire_par_un_ecrivain_ou_dire_l_echec
#include "framework/message_box.h"           // MessageBox_PC
#include "io/pertes_bio.h"                   // Message_des_omissions_d_export
#include "model/ecriture_de_repli.h"         // Omissions_de_l_export
#include "platform/win/dialogs.h"            // MB_

// Runs a caller's writer through Ecrire_par_un_ecrivain_ou_dire_l_echec, where an empty string
// means success and other text is the reason to show. Ecrire_l_export also brackets the write with
// the shared omissions record, which Dire_les_omissions_de_l_export reports and empties.
bool Ecrire_l_export(HWND fenetre, const std::string& nom,
                     const std::function<void(const std::string& temporaire)>& ecrire) {
  // Entries left by an earlier export would otherwise be reported against this file.
  Omissions_de_l_export().vider();
  const std::string echec = Ecrire_par_un_ecrivain_ou_dire_l_echec(nom, ecrire);
  if (echec.empty()) {
    Dire_les_omissions_de_l_export(fenetre, nom);
    return true;
  }
  // What a failed attempt recorded is dropped, so no later report names it.
  Omissions_de_l_export().vider();
  MessageBox_PC(fenetre, echec.c_str(), MB_OK | MB_ICONERROR);
  return false;
}

void Dire_les_omissions_de_l_export(HWND fenetre, const std::string& nom) {
  Tomissions_d_export& omissions = Omissions_de_l_export();
  if (omissions.vide()) return;
  // The text must be built before the record is emptied, since it is made from that list.
  const std::string message = Message_des_omissions_d_export(nom, omissions.liste());
  omissions.vider();
  MessageBox_PC(fenetre, message.c_str(), MB_OK | MB_ICONWARNING);
}

bool Ecrire_en_signalant_l_echec(const std::string& nom,
                                 const std::function<void(const std::string& temporaire)>& ecrire) {
  const std::string echec = Ecrire_par_un_ecrivain_ou_dire_l_echec(nom, ecrire);
  if (echec.empty()) return true;
  Afficher_un_echec(echec);
  return false;
}
