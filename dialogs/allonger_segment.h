#pragma once
// The segment length dialog `TAllonger_un_segment` ("DIALOG_ALLONGER",
// "Allonger un segment"), modal, command 9529: every selected two-node path
// (segment, diameter or circle), text line and round figure takes one typed
// dimension (millimetres; tenths of a millimetre while animated), live.
// Segments and diameters keep their midpoint and line, circles the
// direction of their radius, text lines their centre; round figures take
// the dimension as diameter. The animation runs the value between "Depuis"
// and "Vers" (timer 1004, 50 ms), back and forth with "Va et viens".
// Annuler gives every element back its nodes, size, position and radii.
// Group members are walked in order.

#include <cstdint>  // int32_t
#include <vector>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "framework/help_dialogs.h"     // ThelpDialog

class TNumEdit_plus_moins;
class Tcheckbox;
class TForme;
class TCalque;
class tformedk_demisphere;

// What is remembered of one element at the opening.
struct TAllonger_data {
  TForme* forme = nullptr;
  std::int32_t genre = 0;  // 1 two-node path, 2 three-node path, 3 round figure, 4 text line
  TPoint old_un_point{0, 0}, old_deux_point{0, 0};  // the two nodes (relative to the origin)
  bool le_cas_du_diametre = false, le_cas_du_cercle = false;
  TPoint centre{0, 0};         // the midpoint of the two nodes, document twips
  double angle_reference = 0;  // from the first node to the second, radians, y up
  TPoint millieu{0, 0};        // a text line's frame centre
  std::int32_t before_size = 0;
  T2DPOINT before_position_ligne{0, 0};
  std::int32_t rayon = 0, rayon2 = 0;
};

class TAllonger_un_segment : public ThelpDialog {
 public:
  TAllonger_un_segment(TWinbase* owner, TCalque* calque);
  ~TAllonger_un_segment() override;

  TNumEdit_plus_moins* edit_une_dimension = nullptr;  // 1000
  Tcheckbox* check_animation = nullptr;               // 1001
  Tcheckbox* check_va_et_viens = nullptr;             // 1005
  TNumEdit_plus_moins* edit_une_variation_de = nullptr;  // 1002
  TNumEdit_plus_moins* edit_une_variation_la = nullptr;  // 1003
  TCalque* calque = nullptr;
  std::vector<TAllonger_data> list_ligne_selectionner;
  std::int32_t longeur_de_reference = 0;  // tenths of a millimetre
  tformedk_demisphere* demi_sphere = nullptr;
  bool bool_timer = false;
  bool aller_retour = false;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;

  // The dimension applied; the number of elements adjusted.
  std::int32_t Appliquer();
  void Revenir_a_l_etat_initial();
  // One animation step.
  void Pas_d_animation();
};

// Command 9529: the dialog on the active layer's selection (8915 without one).
void Menu_Boite_magique_prolonger_une_droite();
