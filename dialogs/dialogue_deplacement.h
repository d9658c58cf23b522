#pragma once
// The displacement dialog `TDeplacementTDialog` ("Effectuer un
// déplacement", template "_DECALAGE"): every element of the drawing moved
// by a step at each 10 ms tick, straight in the dial's direction or along a
// quarter circle, forwards ("Lancer") or back ("Revenir"), optionally back
// and forth ("Ping Pong"). The whole series is one undo step, recorded when
// the dialog goes and only when something moved.

#include <cstdint>

#include "framework/wdialog.h"  // TDialup

class Tombre_direction_button;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tstatic;
class TDisque_window;
class tcol_plan;

// The offset of tick k of n (twips): straight at `angle` degrees (π more
// going back), or along the quarter circle.
void Decalage_du_pas(bool rectiligne, bool retour, std::int32_t angle, std::int32_t a, std::int32_t k,
                     std::int32_t n, std::int32_t& dx, std::int32_t& dy);
// Moves every element of every layer; the number of elements moved.
std::int32_t Deplacer_tout_le_dessin(tcol_plan& dessin, std::int32_t dx, std::int32_t dy);

class TDeplacementTDialog : public TDialup {
 public:
  explicit TDeplacementTDialog(TWinbase* owner);
  ~TDeplacementTDialog() override;

  Tombre_direction_button* angle;
  TNumEdit_plus_moins *edit_num_nombre_d_etape, *edit_num_decalage;
  Tcheckbox *check_rectiligne, *check_curviligne, *check_ping_pong;
  Tstatic* static_etape_active;
  std::int32_t nombre_d_etape = 0;
  std::int32_t cas_du_deplacement = 1003;
  bool timer_enable = false;
  bool a_deplace = false;  // something moved since the dialog opened

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Un_pas();  // one tick
  // The undo step of what moved, once.
  void Enregistrer_le_pas();
};

// The open dialog; nil when closed.
extern TDeplacementTDialog* dialogue_deplacement;
// The command: opens the dialog (closes it when open).
void Deplacer_tous_les_elements(TDisque_window& w);
