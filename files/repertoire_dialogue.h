#pragma once
// The drawing-folder repair form "Choisir un répertoire": the user walks to
// a folder; its button rewrites every drawing (".ATO") of that folder into
// a copy named "~_" + name that keeps the lines up to the one holding
// "*EOF" and re-encodes every embedded JPEG picture. User-interface thread.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/wbase.h"  // Twindow
#include "view/numeros_des_commandes.h"  // kCmd...

// What one repair run did.
struct TReparation {
  std::int32_t fichiers = 0;          // drawings rewritten
  std::int32_t images_non_lues = 0;   // pictures copied unchanged, not decodable
  // One line per drawing left without a copy: its name and why.
  std::vector<std::string> echecs;
};

// Rewrites one drawing into `copie`; false when the source cannot be read
// or the copy written (nothing is left half-written: the copy goes), and
// then `compte.echecs` says which drawing and why.
bool Reparer_un_dessin(const std::string& source, const std::string& copie, TReparation& compte);
// Every drawing of the folder (either spelling, with or without its final
// separator) whose name does not start with "." or "~_".
TReparation Reparer_le_dossier(const std::string& dossier);

class TForm_directory : public Twindow {
 public:
  explicit TForm_directory(TWinbase* owner);
  ~TForm_directory() override;

  // The folder shown, as this system's real path: the user's documents
  // folder at first.
  std::string dossier;
  bool allow = false;            // the list has shown a folder
  HWND liste = nullptr;          // the sub-folders ("..", then each one)
  HWND bouton = nullptr;         // "Rechercher les fichiers en erreur"
  HWND chemin = nullptr;         // the folder's path

  void Remplir();
  // The repair run on the folder shown, with its two message boxes.
  void Button_rechercherClick();

  std::string GetClassName() override { return "Form_directory"; }
  DWORD Getstyle() override;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
};

// The form, created on first use; command 9694 shows it.
extern TForm_directory* Form_directory;
void menu_Cut_At_EOF(TWinbase* owner);
