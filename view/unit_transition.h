#pragma once
// "Transition transparente" (`Tdial_une_Transition_transparente`, DO_TRANSITION):
// a fade-out of the active layer's selection played on a timer. Every tick
// lowers each selected element's transparency value (0 transparent, 255
// opaque) by "Décalage :" and repaints the drawing window; stopping or
// closing puts the values back.

#include <cstdint>  // int32_t
#include <vector>

#include "framework/help_dialogs.h"  // ThelpDialog

class TCalque;
class TDisque_window;
class TNumEdit_plus_moins;

// The shortest period a timer runs at: a delay of 0 asks for it.
inline constexpr std::int32_t kPlusCourtDelai = 10;

// One step of the fade: each selected element, in selection order, gets
// min(255, max(0, value - decalage)).
void Pas_de_la_transition(TCalque& calque, std::int32_t decalage);

class Tdial_une_Transition_transparente : public ThelpDialog {
 public:
  static constexpr unsigned kTimer = 1;

  Tdial_une_Transition_transparente(TWinbase* owner, TCalque* calque);
  ~Tdial_une_Transition_transparente() override;

  TCalque* un_calque_actif = nullptr;
  std::vector<std::int32_t> collection_transparente;  // the values at opening, in selection order
  bool self_timer_lancer = false;
  TNumEdit_plus_moins* delay = nullptr;     // 1000: milliseconds
  TNumEdit_plus_moins* decalage = nullptr;  // 1001: taken off per tick

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void Reinitialiser_les_valeurs();
  // The period the timer runs at for a typed delay.
  static std::int32_t Periode(std::int32_t delai) { return delai < kPlusCourtDelai ? kPlusCourtDelai : delai; }

 private:
  void Demarrer();
  void Arreter();
};

// The command 9470: the dialog, modal, on the active layer.
void transition_transparente(TDisque_window& fenetre);
