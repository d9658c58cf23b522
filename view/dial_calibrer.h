#pragma once
// "Calibrer votre écran" (`Tdial_calibrer`): the screen calibration factor
// (`coefficient_calibrer`, the view mapping divides by it) typed as a
// per-mille coefficient, computed from the size the display reports, or
// judged by an animation of the drawing window's zoom. Modeless; the
// settings "Calibrer" and "Afficher le dialogue calibrer" of section
// "Zizire N°15" remember the factor and whether it was left open.

#include <cstdint>  // int32_t

#include "framework/wdialog.h"  // TReplace_Dialogue

class TDisque_window;
class TNumEdit_plus_moins;
class Tedit;
class Tcheckbox;
class Tstatic;

inline constexpr const char* kSectionCalibrer = "Zizire N°15";
inline constexpr const char* kCleCalibrer = "Calibrer";
inline constexpr const char* kCleAfficherCalibrer = "Afficher le dialogue calibrer";

class Tdial_calibrer : public TReplace_Dialogue {
 public:
  static constexpr unsigned kTimerScrutation = 20;  // every 333 ms: a typed coefficient
  static constexpr unsigned kTimerAnimation = 10;   // every 50 ms: one zoom step

  // `facteur`: the factor restored by "Annuler" (the caller passes the current one).
  Tdial_calibrer(TDisque_window* fenetre, double facteur);

  TNumEdit_plus_moins* num_coefficient = nullptr;                 // 1000: the factor x 1000
  TNumEdit_plus_moins* num_coefficient_de_depart = nullptr;       // 1004: animation start, percent
  TNumEdit_plus_moins* num_coefficient_de_destination = nullptr;  // 1005: animation span, percent
  TNumEdit_plus_moins* num_nombre_d_etape = nullptr;              // 1006: animation steps
  Tedit* num_point_par_pouce = nullptr;                           // 1001: the screen's pixels per inch
  Tcheckbox* check_creer_une_animation = nullptr;                 // 1003: "Effectuer une transition"
  Tstatic* static_bouton_pour_mille = nullptr;                    // 30: "Pour mille"
  double old_ancien_coefficient = 1.0;
  bool timer_lancer = false;
  std::int32_t compteur = 0;
  double ancien_coefficient = 1.0;  // the window's zoom when the animation started
  std::int32_t before_num_coefficient = 0;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  // Repaints the views that depend on the factor: the drawing, its
  // second-screen view and overview, the rulers and the status line.
  void Mise_a_jour();
  // The coefficient typed, as a factor: coefficient / 1000, never below 0.1.
  static double Facteur_du_coefficient(std::int32_t coefficient);
  // One step of the animation (timer 10).
  void Etape_de_l_animation();

 private:
  TDisque_window* fenetre_;
  // The close box: the dialog manager then sends "Annuler", which must
  // neither restore nor write the factor.
  bool ferme_par_la_case_ = false;
  void Appliquer_le_coefficient();
  void Arreter_les_timers();
};

// The command 9439: opens the dialog over the drawing window (one at a
// time: an open one comes to the top).
void Ouvrir_le_dialogue_calibrer(TDisque_window* fenetre);
// The dialog open, nil when none.
Tdial_calibrer* Dialogue_calibrer_ouvert();
// Closes the dialog (when open) and frees it.
void Liberer_le_dialogue_calibrer();
