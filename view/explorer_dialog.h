#pragma once
// The opened-drawings explorer `TexplorerDialog` ("Explorer...", command
// 9497): a modeless list of the drawing files recorded in the settings
// section "Explorer_zizire" whose file still exists, the drive letter in
// upper case; a click or a double click on one opens it in the drawing
// window (and the dialog stays). The list is read once, when it opens.

#include <memory>
#include <string>
#include <vector>

#include "framework/wdialog.h"  // TReplace_Dialogue

class TListBox;
class TDisque_window;
class metalist;

class TexplorerDialog : public TReplace_Dialogue {
 public:
  static constexpr std::int32_t kListe = 1000;

  // The template named by string 1925 and its list box.
  explicit TexplorerDialog(TDisque_window* disque);
  ~TexplorerDialog() override;

  TListBox* une_listbox = nullptr;               // owned by the dialog's children
  std::unique_ptr<metalist> meta_list_fichier;  // T_Un_nom, in list-box order

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

 private:
  TDisque_window* disque_;
};

// The paths the explorer lists: keys "0" .. "count" of section
// "Explorer_zizire" that name an existing file, the first character upper
// cased.
std::vector<std::string> Fichiers_de_l_explorateur();
