#pragma once
// The disk chooser "Liste des disque(s)": a modal dialog listing the fixed,
// removable and network drives, in which the user picks one for the
// disk-space distribution drawing. User-interface thread only.

#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // ThelpDialog

class TListBox;

// The drive letter chosen last ('C' at start); kept from one showing to
// the next, read by the caller after the dialog closes.
extern char lettre_du_disque_choisi;

class Tdial_list_des_disques : public ThelpDialog {
 public:
  explicit Tdial_list_des_disques(TWinbase* owner);

  TListBox* list_disque = nullptr;  // 1000

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
};

// The lines of the list: "C: Disque fixe", "E: Disque amovible"...
std::vector<std::string> Lignes_des_disques();
