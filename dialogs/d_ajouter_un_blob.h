#pragma once
// The blob dialog `Tajouter_un_blob` ("L'effet Blob", template EFFET_BLOB,
// help 1179): the settings `reglages_du_blob` that command 9305 applies,
// with the texture library listed by its pictures. `TTexture_name` is one
// entry of that list (the picture's path and the label).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/color_button.h"        // Tcolor_degra_button
#include "framework/owner_list_dialogs.h"  // Tdialog_with_owner_liste_dialog
#include "dialogs/editer_les_textures.h"    // TTexture_name: the picture's path and the text after "="

class Tcheckbox;
class TListBox;
class TNumEdit_plus_moins;


// The entries of the library whose picture exists and can be read.
std::vector<TTexture_name> Lire_les_noms_de_textures(const std::string& dossier);

class Tcolor_blob_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class Tajouter_un_blob : public Tdialog_with_owner_liste_dialog {
 public:
  explicit Tajouter_un_blob(TWinbase* owner);

  TNumEdit_plus_moins *epaisseur, *offset_horizontal, *offset_vertical;
  Tcheckbox *Check_une_texture, *Check_ajouter_un_cadre;
  TListBox* list_texture;
  std::vector<TTexture_name> col_texture;
  std::int32_t choisie = -1;  // the chosen entry; -1: none

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
  void Ok() override;

  void Ajuster_la_fenetre();

 private:
  void etats();
};
