#pragma once
// The page border dialog `TBordure_Dialog` ("Affichage de la bordure",
// "D_BORDURE"): whether the border of alternating cells is shown around the
// page, its cells along each edge and its four colours. It edits the shared
// record `ppr.Rec_Bordure_de_la_page` live, so the page shows the border as
// it is being set; Cancel puts back the values of the opening, and both OK
// and Cancel store the record in the settings section "Bordure".

#include <cstdint>  // int32_t
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/wdialog.h"       // TDialog
#include "model/tool_defaults.h"     // TRec_Bordure_de_la_page
#include "view/numeros_des_commandes.h"  // kCmd...

class Tcheckbox;
class TNumEdit_plus_moins;
class Tedit;

// One of the four colour buttons: the record's colour of its control id.
class Tcolor_bordure : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TBordure_Dialog : public TDialog {
 public:
  explicit TBordure_Dialog(TWinbase* owner);

  Tcheckbox* Check_enable = nullptr;                // 1000
  TNumEdit_plus_moins* edit_num_x = nullptr;        // 1001, 1 to 100
  TNumEdit_plus_moins* edit_num_y = nullptr;        // 1002, 1 to 100
  Tedit* edit_dimension_des_marges = nullptr;       // 1007, read only
  TRec_Bordure_de_la_page undo_Rec_Bordure_de_la_page;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // WM_USER+42: a colour chosen
  void WMnum_edit_change(TMessage& msg) override;       // WM_USER+63: a count changed
  // The controls into the record, then the record into section "Bordure".
  void Memoriser_dans_regedit();

 private:
  void vers_les_controles();
  void depuis_les_controles();
  void montrer_selon_la_case();
};

// The printer's unprintable offsets as the dialog shows them: device
// pixels at a resolution, to twips, to whole tenths of a millimetre, then
// millimetres with two decimals and the decimal separator given:
// "x=4,20 ; y=4,20 mm".
std::string Texte_des_marges(std::int32_t decalage_x, std::int32_t pixels_x, std::int32_t decalage_y,
                             std::int32_t pixels_y, char separateur);

// The drawing window's command: the dialog run modally over `fenetre`.
void Ouvrir_le_dialogue_de_la_bordure(TWinbase* fenetre);
// Its command id.
void Installer_le_dialogue_de_la_bordure();
