#pragma once
// The texture editor `TDial_editer_les_textures` ("Editer les textures",
// template DIAL_EDIT_TEXTURES, help 1179): the textures of the library in
// list order, each drawn by its picture; "Ajouter..." converts a JPEG into a
// picture of the folder, "Monter" / "Descendre" / "Supprimer" reorder and
// remove. Every change rewrites "texture.txt" at once (through a new file
// put in its place) and reloads the pop-up bars' library; the pop-up bar's
// options command 109 runs it and brings the old list back on Cancel.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/owner_list_dialogs.h"  // Tdialog_with_owner_liste_dialog
#include "framework/wcontrol.h"            // TListBox

// One entry: the picture's full path (the ".bmp") and its POV-Ray texture.
struct TTexture_name {
  std::string son_nom;
  std::string nom_pov;
};

// The entries of the list `dossier`/texture.txt whose picture exists and
// loads (decode_son_nom).
std::vector<TTexture_name> Lire_les_entrees_de_textures(const std::string& dossier);
// The list lines for the entries: the file name of each picture cut at its
// first ".", "=", the POV-Ray texture; then "*EOF".
std::vector<std::string> Lignes_des_entrees(const std::vector<TTexture_name>& entrees);

class TDial_editer_les_textures : public Tdialog_with_owner_liste_dialog {
 public:
  explicit TDial_editer_les_textures(TWinbase* owner);
  TListBox* list_texture;
  std::vector<TTexture_name> liste_des_textures;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;

  void Remplir_la_liste();
  // Writes the list; false (and a message) when it could not be written.
  bool Save_the_texture_file();
  // Converts the JPEG `fichier` into "<its name>.bmp" of the folder and
  // adds its entry; false (nothing changed) when the path holds neither
  // "jpg" nor "jpeg" or the picture cannot be read or written.
  bool Inserer_une_image_pixeliser(const std::string& fichier);
  void Supprimer_une_image();

 private:
  void apres_un_changement(std::int32_t selection);
  std::string dossier_;
};

// Installs the editor for the pop-up bars' options command 109.
void Installer_l_editeur_de_textures();
