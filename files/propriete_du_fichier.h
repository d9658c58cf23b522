#pragma once
// The file properties dialog "Propriété du fichier": the current drawing's
// file (path, size, date, earlier versions counted by the native save), the
// drawing's layer, element and group counts, and the file's attributes.
// Read-only is the file's write bits; hidden and archive have no equivalent
// here short of renaming the file, so their boxes show the state and stay
// greyed. Modal, user-interface thread only.

#include <string>

#include "framework/help_dialogs.h"  // ThelpDialog

class TDisque_window;
class Tcheckbox;
class tcol_plan;

class TDialogue_propriete_du_fichier : public ThelpDialog {
 public:
  // fichier: the current drawing's file ("" when never saved); dessin: the
  // drawing counted (may be null: the counts then show "?").
  TDialogue_propriete_du_fichier(TWinbase* owner, const std::string& fichier, tcol_plan* dessin);

  std::string extension_du_fichier_des_propriete;  // with its dot, case kept; "" without one
  Tcheckbox* lecture_seule = nullptr;  // 200, the write bits
  Tcheckbox* cache = nullptr;          // 201, shown greyed
  Tcheckbox* archive = nullptr;        // 202, shown greyed

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

 private:
  std::string fichier_;
  tcol_plan* dessin_;
};

// Command 146 "Propriété du fichier...": the dialog over the drawing window
// for the current document (help context 1134 in help mode).
void Print_file_propriete(TDisque_window& w);
