#pragma once
// The outline dialog "Contour" (`TContourDialog`, DIALOG_CONTOUR, help
// 509): a decorative outline stroked along the selected shapes' paths, its
// width, its colouring (hue by angle, hue along the course, lightness by
// angle, lightness and colour by angle), joined segments, a progression
// and a number of sine waves. Every change goes into every selected shape;
// Escape ("Fermer") records the undo step "Le contour". Toggled by command
// 511; open while "Attributs"/"Afficher le contour" is 1.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "model/tool_defaults.h"     // TRec_outline

class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;
class TContourDialog;

// The open dialog; nil while it is closed.
extern TContourDialog* dialogue_contour;

class TContourDialog : public Taidedlgwindow_mini {
 public:
  explicit TContourDialog(TWinbase* owner);
  ~TContourDialog() override;

  // In the order of the record `TRec_outline` they transfer.
  Tcheckbox* Check_enable = nullptr;                        // 101
  TNumEdit_plus_moins* num_contour_size = nullptr;          // 103
  Tradiobutton* radio_hls = nullptr;                        // 104
  Tradiobutton* radio_repartition_hls = nullptr;            // 105
  Tradiobutton* radio_chemin_lumineux = nullptr;            // 106
  Tradiobutton* radio_lumiere_du_parcours = nullptr;        // 107
  Tcheckbox* check_outline_border_relier = nullptr;         // 110
  Tcheckbox* check_border_outline_progress_outside = nullptr;  // 111
  TNumEdit_plus_moins* num_number_sinusoide = nullptr;      // 120

  TRec_outline private_rec_outline;

  void Setupwindow() override;
  // The last selected element's outline shown (nothing without one).
  void Actualisation();
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;

 private:
  void appliquer();
  void mise_en_page();
  bool chargement_ = false;
};

void Inscrire_le_dialogue_contour();
