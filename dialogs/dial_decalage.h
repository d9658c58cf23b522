#pragma once
// `TDial_Decalage`, the floating window "Décalage des Teintes" (template
// D_DECALAGE_DES_TEINTES, command 9642): turns the hues of the selected
// picture by a typed number of degrees (-360..360), live, always from the
// picture as it was when the window opened. "Réinitialisation" comes back to
// 0. Closing keeps the last shift, recorded as one undo step.

#include <cstdint>  // int32_t
#include <memory>

#include "framework/owner_list_dialogs.h"  // Tancestor_of_owner_liste_dialog

class TBitmap;
class TNumEdit_plus_moins;
class Tforme_TBitMap;

class TDial_Decalage : public Tancestor_of_owner_liste_dialog {
 public:
  static constexpr std::int32_t kIdDecalage = 1000, kIdReinitialisation = 1001;
  explicit TDial_Decalage(TWinbase* owner);
  ~TDial_Decalage() override;

  TNumEdit_plus_moins* num = nullptr;  // 1000, degrees
  std::unique_ptr<TBitmap> image;      // the picture at the opening; nil without one
  Tforme_TBitMap* forme = nullptr;     // the picture shifted
  std::int32_t decalage_applique = 0;  // the shift shown now

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  // Recomputes the picture for the edit's value.
  void Recalculer();
};

extern TDial_Decalage* dialogue_decalage_des_teintes;

// Command 9642: the window on the last selected picture (message 8373
// without one); an open window gets the focus.
void Effet_on_image_Decale_by_n_degree();
