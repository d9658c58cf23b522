#pragma once
// The tiling dialogs: `TpavaDialog` edits a tiling's offsets and whether
// its copies show (record `trec_pava`); `TDistribuer_Dialog` asks for the
// columns and rows of the distribution of the selection, or of the division
// of an image (record `rec_disribuer_la_selection`). Both transfer on OK
// only.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // ThelpDialog
#include "framework/wdialog.h"       // TDialog
#include "platform/base/types.h"     // TRect, TPoint

class Tcheckbox;
class TNumEdit;
class TNumEdit_plus_moins;
class TCalque;

class TpavaDialog : public TDialog {
 public:
  static constexpr std::int32_t kIdVisible = 116;
  static constexpr std::int32_t kIdDecx = 104;
  static constexpr std::int32_t kIdDecy = 105;

  // "DIALOG_PAVAGE", help 1100, on the record `trec_pava`.
  explicit TpavaDialog(TWinbase* owner);

  Tcheckbox* visible = nullptr;  // children, owned by the dialog's child list
  TNumEdit* edit_decx = nullptr;
  TNumEdit* edit_decy = nullptr;

  // The controls into the record; the check box's four-byte slot becomes
  // the record's word 1 or 0.
  void Ok() override;
};

// Runs the tiling dialog modally (the tiling's `editer` reaches it through
// `executer_dialogue_pavage`).
std::int32_t executer_TpavaDialog(HWND owner);
// Installs it for the tilings; the program's start-up calls it.
void installer_le_dialogue_pavage();

class TDistribuer_Dialog : public ThelpDialog {
 public:
  static constexpr std::int32_t kIdColonnes = 100;
  static constexpr std::int32_t kIdLignes = 101;
  static constexpr std::int32_t kIdAjuster = 200;

  // String-table 1785 ("D_PAVAGE"), help 302, on `rec_disribuer_la_selection`.
  TDistribuer_Dialog(TWinbase* owner, TCalque* layer, bool for_divide);

  TNumEdit_plus_moins* num_hori_repetition = nullptr;
  TNumEdit_plus_moins* num_verti_repetition = nullptr;
  TCalque* ma_collection_plan = nullptr;
  bool mon_for_divide = false;

  // For a division: no "Ajuster à la page", the title "Diviser une image".
  void Setupwindow() override;
  // The framework's handling, then "Ajuster à la page".
  void WMCOMMAND(TMessage& msg) override;
  // The columns and rows that fit the selection's frame in the page.
  void Ajuster_a_la_page();
};

// The columns and rows "Ajuster à la page" proposes: the page size div the
// frame's size, each at least 1 and at most 999; a frame of zero width or
// height proposes 1 on that axis.
void colonnes_et_lignes_pour_la_page(const TRect& cadre, TPoint page, std::int32_t& colonnes, std::int32_t& lignes);

// The page size in twips of the drawing window, installed with the tiling
// dialog (`installer_le_dialogue_pavage`, at start-up); unset, "Ajuster à la
// page" changes nothing.
extern TPoint (*taille_de_la_page_en_twips)();
