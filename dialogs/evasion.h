#pragma once
// The offset outline dialog `Tevasion_des_elements` ("D_EVASION", "Créer
// une forme évasive"), modal, run by command 9365: every selected path gets
// a new path whose nodes are its own pushed a distance along the bisector
// of the angle each makes with its neighbours, outward, inward or both
// (both optionally joined into one shape of two contours). The preview in
// the layer is rebuilt at every change; OK keeps it, Annuler removes it.

#include <cstdint>

#include "framework/help_dialogs.h"  // TDialog

class TCalque;
class TNumEdit_plus_moins;
class Tforme_dessin;
class TscrollBar;

// Offset nodes of `source` appended to `resultat` (which starts empty):
// mode 0 outward, 1 inward, 2 outward as the first half of "both", 3 inward
// as its second half; `d` in twips. False when no node was produced, also
// for a path without any closing node, which has no neighbour to turn
// around and is refused.
bool Evasion_d_une_forme(const Tforme_dessin& source, Tforme_dessin& resultat, std::int32_t mode, double d);

class Tevasion_des_elements : public TDialog {
 public:
  Tevasion_des_elements(TWinbase* owner, TCalque* calque);

  TCalque* un_Calque_actif = nullptr;
  TNumEdit_plus_moins* edit_distance = nullptr;  // 1000, tenths of a millimetre
  TscrollBar* scroller_reglage = nullptr;        // 1005
  bool calcul_deja_effectuer = false;
  bool modifier = false;
  std::int32_t count_nb_element_before_on_my_layer = 0;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;

  // Builds the preview again.
  void Appliquer();
  void Retirer_l_apercu();
};

// The drawing window's entry for 9365: the dialog on the layer; 1 after OK.
std::int32_t Executer_l_evasion(TWinbase* fenetre, TCalque* calque);
