/*
 * Fills a list with the drives found and keeps the letter of the selected line in a global that
 * outlives the dialog. The letter is the first character of each line, so the line format and the
 * selection code depend on each other.
 */
#include "files/choix_du_disque.h"

#include "framework/wcontrol.h"       // TListBox
#include "platform/system/files.h"    // GetDriveTypeA
#include "platform/system/paths.h"    // DRIVE_*
#include "platform/win/controls.h"    // LBN_
#include "platform/win/win.h"

char lettre_du_disque_choisi = 'C';

namespace {
constexpr int kListe = 1000;
constexpr std::int32_t kNomDuDialogue = 1951;  // "LIST_DISK"
}  // namespace

std::vector<std::string> Lignes_des_disques() {
  std::vector<std::string> lignes;
  for (char l = 'A'; l <= 'Z'; ++l) {
    const std::string racine = std::string(1, l) + ":\\";
    const char* genre = nullptr;
    switch (GetDriveTypeA(racine.c_str())) {
      case DRIVE_REMOVABLE: genre = " Disque amovible"; break;
      case DRIVE_FIXED: genre = " Disque fixe"; break;
      case DRIVE_REMOTE: genre = " Disque réseau"; break;
      // Other kinds, such as optical drives or letters not in use, keep a null text and get no
      // line.
      default: break;
    }
    if (genre != nullptr) lignes.push_back(std::string(1, l) + ":" + genre);
  }
  return lignes;
}

Tdial_list_des_disques::Tdial_list_des_disques(TWinbase* owner) : ThelpDialog(owner, kNomDuDialogue, 0) {
  list_disque = new TListBox(this, kListe, 0, 0);
}

void Tdial_list_des_disques::Setupwindow() {
  ThelpDialog::Setupwindow();
  for (const std::string& l : Lignes_des_disques()) list_disque->AddString(l.c_str());
  // A command with id 0 matches no control, so it runs just the last line of WMCOMMAND, which
  // greys OK while nothing is selected.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void Tdial_list_des_disques::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam), notification = HIWORD(msg.WParam);
  if (id == kListe && notification == LBN_DBLCLK) {
    // The first click of the pair has already selected the line and stored its letter.
    PostMessageA(hwindow, WM_COMMAND, IDOK, 0);
  } else if (id == kListe && notification == LBN_SELCHANGE) {
    char ligne[1025] = {};
    if (list_disque->GetSelIndex() >= 0 && list_disque->GetSelString(ligne, sizeof ligne) > 0) lettre_du_disque_choisi = ligne[0];
  }
  if (hwindow != nullptr && IsWindow(hwindow)) EnableWindow(GetDlgItem(hwindow, IDOK), list_disque->GetSelIndex() >= 0 ? TRUE : FALSE);
}
