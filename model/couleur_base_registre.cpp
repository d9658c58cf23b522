#include "model/couleur_base_registre.h"

#include <cstring>  // strcmp

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/unity.h"     // DLL_TcolorRef_to_text_html
#include "foundation/uregedit.h"  // RegGetPrivateProfileString, RegWritePrivateProfileString
#include "foundation/wutil.h"     // Hexvalue_Html

COLORREF Obtenir_une_couleur_depuis_la_base_registre(COLORREF defaut, const char* key) {
  if (key == nullptr || *key == 0) return defaut;
  char texte[101] = {};
  try {
    RegGetPrivateProfileString("Couleur", key, "-", texte, 100);
    if (std::strcmp(texte, "-") != 0) return static_cast<COLORREF>(Hexvalue_Html(texte));
  } catch (const ERegistryException&) {
    // A value of another type than a text is left as it is: the program
    // goes on with its own colour.
    return defaut;
  }
  Enregistrer_une_couleur_depuis_la_base_registre(defaut, key);
  return defaut;
}

void Enregistrer_une_couleur_depuis_la_base_registre(COLORREF couleur, const char* key) {
  if (key == nullptr || *key == 0) return;
  char html[16] = {};
  DLL_TcolorRef_to_text_html(couleur, html, false, true);
  try {
    RegWritePrivateProfileString("Couleur", key, html);
  } catch (const ERegistryException&) {
    // Nothing stored: the colour holds for this run only, which the user
    // is told.
    Signaler_l_echec(std::string("Le réglage « Couleur / ") + key + " » n'a pas été enregistré");
  }
}
