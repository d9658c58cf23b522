#pragma once
// The circle division dialog `TDiv_Cercle` ("DIAL_DIV_CIRCLE", "Diviser le
// cercle"), modal, and its command 809: the selected circle or disc is cut
// into sectors between successive typed positions (degrees), optionally
// around an inner circle of the typed radius (tenths of a millimetre), each
// sector filled with the hue of its middle angle. The positions can be shown
// in per mille of the turn; the values live for the whole run.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // LongBool

class TCalque;
class TForme;
class Tcheckbox;

// The transfer record, in control order.
struct Trec_div_cercle {
  std::int32_t rayon = 0;  // tenths of a millimetre; 0: no inner circle
  std::int32_t position[8] = {45, 90, 180, 270, 360, 0, 0, 0};
  LongBool degre = -1;
  LongBool pour_mille = 0;
  LongBool ombre = 0;
};
extern Trec_div_cercle rec_div_cercle;

// round(v * 100 / 36) and round(v * 36 / 100).
std::int32_t Degres_en_pour_mille(std::int32_t v);
std::int32_t Pour_mille_en_degres(std::int32_t v);

class TDiv_Cercle : public ThelpDialog {
 public:
  // Proposes half the radius of the layer's first selected circle or disc.
  TDiv_Cercle(TWinbase* owner, TCalque* calque);

  TCalque* un_Calque_actif = nullptr;
  TForme* une_selection_ce_cercle = nullptr;
  Tcheckbox* check_angle_degree = nullptr;   // 301
  Tcheckbox* check_div_pour_mille = nullptr;  // 302

  // The unit shown beside the positions follows the kept "Degré" box.
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void changer_degree_pourmille(std::int32_t id);
  void changer_pourmille_degree(std::int32_t id);
};

// Command 809 "Ajouter des quartiers".
void Do_div_cercle();
