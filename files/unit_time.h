#pragma once
// The time line and the zoom entry window.
//
// `TTime_line` is a 24-pixel strip along the bottom of the main frame that
// plays the elements of the active layer one after another by switching
// their visibility on timer 100: a cycle over the layer lasts
// `during_of_line_time` ms; stops (`tindex_waste` records of
// Time_line_stops, foundation/wmain_state.h) hold the play for their time
// at an element. The main frame makes the one instance and shows it while
// the drawing window's `state_time_line_visible` is on (command 9981).
//
// `Twin_zoom` is the box the status line opens over its zoom field: typed
// digits and Enter set the drawing window's zoom.

#include <cstdint>  // int32_t
#include <functional>
#include <string>
#include <vector>

#include "framework/wbase.h"  // Twindow

class TCalque;
class TDisque_window;

// The strip is shown (the drawing window's switch; settings "Console",
// "ligne des temps visible", "Oui"/"Non", default "Non").
extern bool state_time_line_visible;
// Makes the time line over the main frame `cadre` (once), reads the switch
// and installs the time-line services the readers and writers call.
void Creer_la_ligne_des_temps(TWinbase* cadre);
// Command 9981 "Ligne des Temps Visibles": flips the switch, stores it,
// ends a run when the strip goes, lays the frame out again; the menu item
// follows.
void Basculer_la_ligne_des_temps(TDisque_window& w);

// The tick columns of a strip of `largeur` pixels for a cycle of `duree`
// ms: g = round(duree / largeur) ms per pixel (at least 1, so that a short
// cycle on a wide strip still gets a scale), full-height ticks where x is a
// multiple of 20·g, short ones where it is a multiple of 10·g.
struct TGraduations_de_la_ligne {
  std::int32_t pas = 1;                 // g
  std::vector<std::int32_t> longues;    // x of the full-height ticks
  std::vector<std::int32_t> courtes;    // x of the short ticks (the long ones included)
};
TGraduations_de_la_ligne Graduations_de_la_ligne(std::int32_t duree, std::int32_t largeur);
// The red per-element ticks: x = k · (largeur div count) for each element;
// none from 80 elements on.
std::vector<std::int32_t> Graduations_des_elements(std::int32_t count, std::int32_t largeur);
// The play marker's column: round(position / (count − 1) · largeur); 0 for
// a layer of one element or none.
std::int32_t Colonne_du_marqueur(std::int32_t position, std::int32_t count, std::int32_t largeur);
// The period of one step: (duree − ellapse · n) / n rounded, 10 ms when the
// redraw took no measurable time or the result is not positive.
std::int32_t Periode_du_pas(std::int32_t duree, std::int32_t ellapse, std::int32_t n);
// The element under column x: round(count · x / largeur); 0 when largeur is 0.
std::int32_t Element_sous_la_colonne(std::int32_t count, std::int32_t x, std::int32_t largeur);
// The longest a stop may hold the interface: a stop read from a file may
// carry any time; the wait is kept within 0..5000 ms.
std::int32_t Duree_d_attente_d_un_arret(std::int32_t time);
// The text of the sub-menu item 60 for `n` stops ("Supprimer le+ point+
// d'arrêt", each piece followed by "s" when there is more than one).
std::string Texte_supprimer_les_arrets(std::int32_t n);
// The hint of a stop: "Ce point d'arrêt stop sur l'élément #" element − 1,
// " pendant ", time div 1000, " seconde" and "s" unless time is 1000.
std::string Texte_d_un_arret(std::int32_t element, std::int32_t time);

class TTime_line : public Twindow {
 public:
  static constexpr UINT kTimer = 100;
  static constexpr std::uint16_t kAide = 4006;
  static constexpr std::int32_t kHauteur = 24;

  // The strip's window, child of `owner` (the main frame), hidden after
  // set-up; stored in Time_line_instance.
  explicit TTime_line(TWinbase* owner);
  // Kills the timer; clears Time_line_instance.
  ~TTime_line() override;

  // ---- fields, in order
  bool action_in_run = false;
  std::int32_t during_of_line_time = 5000;   // ms per cycle
  std::int32_t position_in_run = 0;
  std::int32_t old_run_again_position = -1;  // -1: none
  std::int32_t ellapse_time = 0;             // ms of one full redraw when the run started
  bool bool_each_element = false;
  bool mouse_down = false;
  std::int32_t marker_selected = 0;
  bool stop_in_run = false;
  std::int32_t element_stop_to_be_deleted = -1;
  // The period timer 100 runs with, 0 while it is off.
  std::int32_t periode_du_timer = 0;

  // The wait at a stop (ms); a sleep on the interface thread unless set.
  std::function<void(std::int32_t)> attendre;

  std::string GetClassName() override;  // "Zorid_Time_line"
  DWORD Getstyle() override;            // child, visible
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMtimer(TMessage& msg) override;

  // The left press without the help check: starts or stops the run.
  void Demarrer_ou_arreter();
  // One step of the animation (timer 100).
  void Un_pas();
  // Command 9981 switching the strip off: the run ends where it is.
  void Arreter_la_course();
  // Runs a menu command as if chosen at client column x.
  void Commande(std::int32_t id, std::int32_t x);

 private:
  void Placer_le_timer(std::int32_t periode);
  void Couper_le_timer();
  void Tous_visibles(TCalque* c);
  std::int32_t Largeur();
  bool souris_sur_un_arret_ = false;
};

class Twin_zoom : public Twindow {
 public:
  // Over `rectangle` of the status line `owner`, showing `texte`.
  Twin_zoom(TWinbase* owner, const TRect& rectangle, const std::string& texte);

  char pc_zoom[101] = {};
  std::int32_t position_du_caret = 0;
  bool premiere_touche = true;

  std::string GetClassName() override;  // "Bird_zoom"
  DWORD Getstyle() override;            // child, visible, border
  void Setupwindow() override;
  void WMKILLFOCUS(TMessage& msg) override;
  void wmclose(TMessage& msg) override;  // the box goes
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMKeyDown(TMessage& msg) override;
  void WMCHAR(TMessage& msg) override;
};

// The zoom factor typed in the box: the text cut at its first blank or
// "%", read as a number (40 when the reading fails, 0 for no number),
// at least 10, divided by 100, and at least the minimum-zoom preference.
double Zoom_du_texte(const std::string& texte, std::int32_t minimum_en_pourcent);
