#include "panels/panneaux_module.h"

#include "foundation/uregedit.h"     // "Zizire N°15"
#include "foundation/wmain_state.h"  // libelles_en_majuscules
#include "model/panneau_degrade_state.h"  // the gradient list's end colour
#include "panels/panneaux_images.h"  // the painted pictures
#include "platform/gdi/gdi.h"        // RGB, DeleteObject
#include "platform/win/resources.h"  // LoadBitmapA

HBITMAP images_des_menus_des_panneaux[kNombreImagesDeMenu] = {};
TTransfert_translation transfert_translation;
bool historique_actif = true;
bool grosse_typographie = false;
bool reticule_circulaire = false;

namespace {
std::int32_t demarrages = 0;

HBITMAP charger(const char* nom) { return LoadBitmapA(nullptr, nom); }
HBITMAP charger(int numero) { return LoadBitmapA(nullptr, MAKEINTRESOURCEA(numero)); }
}  // namespace

void Demarrer_le_module_des_panneaux() {
  if (demarrages++ > 0) return;
  // The gradient list's end colour (model/panneau_degrade_state.h): white
  // ends, the chosen colour salmon until the user picks one.
  couleur_fin_degrade_choisie = false;
  couleur_fin_degrade_choix = RGB(249, 117, 96);
  interrupteur_fin_degrade = 0;
  transfert_translation = TTransfert_translation{};
  historique_actif = RegGetPrivateProfileInt("Zizire N°15", "Activer l'historique", 1) == 1;
  Enregistrer_les_images_des_panneaux();
  HBITMAP* i = images_des_menus_des_panneaux;
  const int numeros_debut[] = {122, 9524, 121, 123, 9901, 9901, 124};
  for (int n : numeros_debut) *i++ = charger(n);
  *i++ = charger("bmp_visible");
  *i++ = charger("bmp_invisible");
  *i++ = charger("bmp_visible_rapide");
  const int numeros_fin[] = {9903, 9482, 9483, 9485, 9496, 9495, 9533, 9533, 9921, 9484, 9923, 9920, 9224};
  for (int n : numeros_fin) *i++ = charger(n);
  libelles_en_majuscules = RegGetPrivateProfileInt("Zizire N°15", "Affichage de lettre capitales", 0) == 1;
  grosse_typographie = RegGetPrivateProfileInt("Zizire N°15", "Grosse typographie", 0) == 1;
}

void Terminer_le_module_des_panneaux() {
  if (demarrages == 0 || --demarrages > 0) return;
  for (HBITMAP& b : images_des_menus_des_panneaux) {
    if (b != nullptr) DeleteObject(b);
    b = nullptr;
  }
}
