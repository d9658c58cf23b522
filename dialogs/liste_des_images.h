#pragma once
// The image list window `TListe_des_image_Window` ("Liste des images",
// "D_LIST_IMAGE"): a floating tool dialog listing every picture element of
// the drawing whose file (or previous file) still exists, with a thumbnail
// and the file name. Selecting one shows its resolution and selects it in
// the drawing; the buttons zoom on it, show or open its file, read it again
// or copy the picture, the names or an illustrated list. The drawing
// window's command 10187 opens and closes it; `Liste_des_image_Window` is
// nil while it is closed.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/owner_list_dialogs.h"  // Tancestor_of_owner_liste_dialog

class tcol_plan;
class Tforme_TBitMap;
class TCalque;

class TListe_des_image_Window : public Tancestor_of_owner_liste_dialog {
 public:
  TListe_des_image_Window(TWinbase* owner, tcol_plan* plan);

  tcol_plan* ma_collection_des_calques = nullptr;
  std::vector<Tforme_TBitMap*> ma_collection_des_images;  // not owned
  bool bool_trouver = false;
  bool bool_ne_pas_changer = false;

  void Setupwindow() override;
  void Fill_liste_des_images();
  // The elements of a layer about to go leave the list first.
  void Oublier_le_calque(TCalque* calque);
  void WMCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
  void wmclose(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Copier_la_liste_dans_le_presse_papier();

 private:
  Tforme_TBitMap* choisie() const;
  void etats_des_boutons();
};

extern TListe_des_image_Window* Liste_des_image_Window;

// The file an element is listed under: its file when it exists, else its
// previous file when that exists, else empty.
std::string Fichier_de_l_image(const Tforme_TBitMap& image);
// "Avec une résolution de  640 x 480 Pixels soit 307 200 Pixels", then
// "Avec des informations exifs" when `exif`.
std::string Texte_de_la_resolution(std::int32_t largeur, std::int32_t hauteur, bool exif);

void Ouvrir_ou_fermer_la_liste_des_images(TWinbase* fenetre_de_dessin);
void Installer_la_liste_des_images();
