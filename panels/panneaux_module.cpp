/*
 * Counts the starts and ends of the panel module, so that the first start sets up the shared state
 * and the last end frees the pictures. The first start resets globals, reads three switches from
 * the settings store, registers the painters and loads one bitmap handle per entry of kRessources.
 * The two lookups search that table and answer the handle at the same index, so table and handle
 * array must keep one order. Before the first start and after the last end they answer null.
 */
#include "panels/panneaux_module.h"

#include <cstring>  // strcmp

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

// The resources of the shared pictures, in the order of the table; names
// where the resource is named.
struct Ressource_d_image {
  std::int32_t numero;
  const char* nom;
};
// A zero number marks an entry found by name. 9901 and 9533 stand twice, and each place gets its
// own handle.
constexpr Ressource_d_image kRessources[kNombreImagesDeMenu] = {
    {122, nullptr},  {9524, nullptr}, {121, nullptr},  {123, nullptr},  {9901, nullptr},
    {9901, nullptr}, {124, nullptr},  {0, "bmp_visible"}, {0, "bmp_invisible"}, {0, "bmp_visible_rapide"},
    {9903, nullptr}, {9482, nullptr}, {9483, nullptr}, {9485, nullptr}, {9496, nullptr},
    {9495, nullptr}, {9533, nullptr}, {9533, nullptr}, {9921, nullptr}, {9484, nullptr},
    {9923, nullptr}, {9920, nullptr}, {9224, nullptr}};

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
  // The painters must be registered before these loads.
  for (std::int32_t k = 0; k < kNombreImagesDeMenu; ++k) {
    const Ressource_d_image& r = kRessources[k];
    images_des_menus_des_panneaux[k] = r.nom != nullptr ? charger(r.nom) : charger(r.numero);
  }
  libelles_en_majuscules = RegGetPrivateProfileInt("Zizire N°15", "Affichage de lettre capitales", 0) == 1;
  grosse_typographie = RegGetPrivateProfileInt("Zizire N°15", "Grosse typographie", 0) == 1;
}

HBITMAP Image_de_menu_partagee(std::int32_t numero) {
  // For a number listed twice the first handle is answered: 9901 gives index 4, not 5.
  for (std::int32_t k = 0; k < kNombreImagesDeMenu; ++k)
    if (kRessources[k].nom == nullptr && kRessources[k].numero == numero) return images_des_menus_des_panneaux[k];
  return nullptr;
}

HBITMAP Image_de_menu_partagee(const char* nom) {
  if (nom == nullptr) return nullptr;
  for (std::int32_t k = 0; k < kNombreImagesDeMenu; ++k)
    if (kRessources[k].nom != nullptr && std::strcmp(kRessources[k].nom, nom) == 0)
      return images_des_menus_des_panneaux[k];
  return nullptr;
}

void Terminer_le_module_des_panneaux() {
  // An end without a start is ignored; after two starts the first end only lowers the count to 1.
  if (demarrages == 0 || --demarrages > 0) return;
  for (HBITMAP& b : images_des_menus_des_panneaux) {
    if (b != nullptr) DeleteObject(b);
    b = nullptr;
  }
}
