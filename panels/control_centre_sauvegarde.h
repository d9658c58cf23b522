#pragma once
// The save screen's services: the program's default folder, the check of a
// typed name, the opening of a named drawing of that folder, and the dialog
// asked when a JPEG name exists already.

#include <cstdint>
#include <string>

#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // LongBool

// The default folder of named drawings (created when missing): the
// program's data folder, with its "ZoridRozo" folder when asked; blanks of
// the path become "_". Linux spelling, no trailing slash.
std::string Get_Name_of_path(bool avec_le_dossier_du_programme);

// A name the save screen may write: not empty, no folder separator, no
// "..", no leading dot, no control character (so nothing is ever written
// outside the default folder).
bool Nom_de_sauvegarde_acceptable(const std::string& nom);

// Opens the native drawing NAME.ato of the default folder in a new drawing
// at zoom 0.4; false when the name is refused or the file not read.
bool Open_A_File_name(const std::string& nom);

// The three answers of the file-exists dialog, kept for the run so that the
// last answers are offered again: replace, view, locate (true = -1).
#pragma pack(push, 1)
struct TReponses_deja_existant {
  LongBool remplacer = -1;
  LongBool visualiser = 0;
  LongBool localiser = 0;
};
#pragma pack(pop)
extern TReponses_deja_existant reponses_deja_existant;

// "Ce fichier existe déjà !" (template D_DEJA_OPEN): check boxes 1000
// replace, 1001 view, 1002 locate, bound to reponses_deja_existant.
class TDialDeja_existant : public ThelpDialog {
 public:
  explicit TDialDeja_existant(TWinbase* owner);
};
