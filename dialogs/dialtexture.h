#pragma once
// The texture dialog `TTextureDialog` ("Dialogue Texture", template
// DIALOG_TEXTURE, help 507, command 512): the texture library listed with
// its pictures, a preview, the chosen texture given to the selection, and
// the library's maintenance (add a JPEG, rename, delete). Modeless, it
// follows the selection; Cancel gives the selection back the textures it
// had when the dialog opened.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/owner_list_dialogs.h"  // Tancestor_of_owner_liste_dialog
#include "framework/wcontrol.h"            // Tbutton, TListBox
#include "model/gradient_editor.h"         // T_button_owner_rozo

class TDisque_window;
class TCalque;

// The preview of the chosen texture (control 2000). Its own procedure
// (the owner-drawn buttons') brings it the presses that open its menu and
// the menu's commands.
class TTexture_Preview : public T_button_owner_rozo {
 public:
  using T_button_owner_rozo::T_button_owner_rozo;
  std::string pc_full_name_texture;  // the previewed picture's full path
  // The chosen "<name>.jpg" (empty: none) becomes the previewed picture;
  // its first view converts the JPEG into the bitmap.
  void Preparer(const std::string& choisie);
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  void Paint(HDC dc, PAINTSTRUCT&) override { Sous_Paint(dc); }
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;

 private:
  void menu();
};

class TTextureDialog : public Tancestor_of_owner_liste_dialog {
 public:
  explicit TTextureDialog(TWinbase* owner);
  ~TTextureDialog() override;

  TListBox* list_texture;
  std::vector<std::string> col_string_texture;
  std::string pc_texture_in_paint;  // the chosen name + ".jpg"; empty: none
  bool un_timer = false;
  Tbutton* un_boubon_cycle;
  std::vector<std::string> stringlist;  // the selection's textures at opening
  TTexture_Preview* une_texture_preview;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;

  void Actualisation();
  void Lecture_fichier_texture();
  // The chosen texture's bitmap path; empty without a choice.
  std::string Chemin_de_la_texture_choisie() const;
  void Appliquer_ce_fichier();
  void Ajouter_une_texture_depuis(const std::string& fichier);

 private:
  void restaurer();
  void choisir(std::int32_t index);
};

// The open dialog, nil when closed.
extern TTextureDialog* dialogue_texture;
// A typed texture name (`Ask_nom_texture`): true on OK.
bool Ask_nom_texture(TWinbase* owner, std::string& nom);
// Enters the dialog's command 512 among the attribute dialogs.
void Inscrire_le_dialogue_texture();
