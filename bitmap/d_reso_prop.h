#pragma once
// `T_Proportion_Dialog`, the modal dialog "Redimentionner une image"
// (template D_PROPORTION): how command 9989 resamples a picture, or a
// rendering of the selection. Its values are program-wide and kept
// between openings (`reglage_proportion`); OK answers 1.
//
// The method follows what the user touched last: the percentage's scroll
// bar (method 0, or the radio "Proportion selon l'image de départ"), the
// width edit under "Proportion selon la largeur" (1), the height edit
// under "Proportion selon la hauteur" (2); a width or height typed while
// no radio is checked is taken as it stands (3).

#include <cstdint>  // int32_t, uint8_t

#include "framework/help_dialogs.h"  // TaideDialog
#include "platform/base/types.h"     // HBITMAP

class Tradiobutton;
class Tcheckbox;
class TscrollBar;
class TNumEdit_plus_moins;

enum TT_Redim : std::uint8_t {
  TTR_Proportion = 0,          // scale by the percentage
  TTR_Horizontal = 1,          // the target width decides
  TTR_vertical = 2,            // the target height decides
  TTR_Elise_redimentionne = 3, // width and height typed freely
};

struct TReglage_proportion {
  TT_Redim methode = TTR_Proportion;
  std::int32_t pourcentage = 100;  // 1 .. 100
  std::int32_t largeur = 0;        // tw, the target width (pixels)
  std::int32_t hauteur = 0;        // th, the target height
  bool plus_proche = false;        // 1003 "Avec une correspondance des pixels"
  bool exact = false;              // 1005 "Exact"
};
extern TReglage_proportion reglage_proportion;

class T_Proportion_Dialog : public TaideDialog {
 public:
  static constexpr std::int32_t kIdAscenseur = 300, kIdProportion = 600, kIdLargeur = 601, kIdHauteur = 602,
                                kIdEditLargeur = 1000, kIdEditHauteur = 1001, kIdObtenue = 1002,
                                kIdPlusProche = 1003, kIdExact = 1005;
  // `image`: the source picture's handle (read for its size only).
  T_Proportion_Dialog(TWinbase* owner, HBITMAP image);

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;

  std::int32_t source_w = 1, source_h = 1;
  Tradiobutton* radios[3] = {};
  Tcheckbox* check_plus_proche = nullptr;
  Tcheckbox* check_exact = nullptr;
  TscrollBar* ascenseur = nullptr;
  TNumEdit_plus_moins* edit_largeur = nullptr;
  TNumEdit_plus_moins* edit_hauteur = nullptr;

 private:
  void montrer_la_resolution();
  bool mise_a_jour_ = false;  // the edits are being set by the dialog itself
};
