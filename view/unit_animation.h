#pragma once
// Two animation tools of the drawing window.
// - The layer animation window `TWin_animation` ("Animate", command 9650):
//   the selection of the active layer becomes a flip-book, one layer per
//   step holding a copy of the selection shifted a little further in a
//   chosen direction (its colour optionally moving from one colour to
//   another); the flip-book is opened as the drawing and played by showing
//   one layer at a time on a timer. "Revenir a l'état initial" reopens the
//   drawing as it was when the window opened.
// - The spot dialog `Tdial_animer_un_spot` ("Animer un spot", command
//   9488): the speed, size and colours of a spot the drawing window moves
//   along the points of the selected path on its timer 6.
//
// The animation files go to the folder "temp" beside the program, or to the
// program's data folder when the program's folder cannot be written.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/wbase.h"         // Twindow
#include "framework/wdialog.h"       // TDialup
#include "platform/base/types.h"     // COLORREF, TPoint, TRect
#include "view/numeros_des_commandes.h"  // kCmd...

class TCalque;
class tcol_plan;
class TDisque_window;
class TNumEdit_plus_moins;
class Tradiobutton;

// ---- the flip-book ----------------------------------------------------------------------

struct TReglages_animation_calques {
  std::int32_t angle = 90;     // degrees, 0 points right, 90 up
  std::int32_t offset = 10;    // tenths of a millimetre per step
  std::int32_t count = 12;     // steps
  bool variation_des_couleurs = false;
  COLORREF color_one = 0xFF0000;  // blue
  COLORREF color_two = 0xFFFFFF;  // white
  bool state_ping_pong = false;   // the steps again in reverse after the last
};

// The folder of the animation files as this system's real path, ending in
// its separator: "temp" beside the program, else "temp" in the data folder;
// created when missing.
std::string Dossier_des_animations();
// The steps the flip-book writes, in order: 1..count, then count..1 with
// ping-pong (count 0: none).
std::vector<std::int32_t> Etapes_de_l_animation(std::int32_t count, bool ping_pong);
// The shift of one step in twips: (round(cos a x d), -round(sin a x d)),
// d the offset in twips.
TPoint Pas_de_l_animation(std::int32_t angle, std::int32_t offset);
// The colour of step i of count: each channel round(c1 + (c2 - c1) i / count).
COLORREF Couleur_de_l_etape(COLORREF c1, COLORREF c2, std::int32_t i, std::int32_t count);
// Writes the flip-book of `calque`'s selection (selection order) as a
// native text drawing: one layer "Transition_i" per step. The selection is
// as before afterwards. False when the file could not be written (nothing
// is left then).
[[nodiscard]] bool Ecrire_l_animation(tcol_plan& plan, TCalque* calque, const TReglages_animation_calques& r,
                        const std::string& fichier, HWND fenetre);
// One tick of the show: the layer after the last visible one (the first
// when none is) becomes the only visible layer; its index.
std::int32_t Montrer_le_calque_suivant(tcol_plan& plan);
// The wheel: angle +/- 5 (up increases), kept in 0..359.
std::int32_t Angle_a_la_molette(std::int32_t angle, bool vers_le_haut);
// The angle of the pointer around the disc's centre (0 right, 90 up,
// 0..359), snapped to 15 with Shift, else to 5 with Ctrl.
std::int32_t Angle_du_pointeur(TPoint centre, TPoint p, bool shift, bool ctrl);

class TWin_animation : public Twindow {
 public:
  static constexpr unsigned kTimerDepart = 1010;  // once, 50 ms after opening
  static constexpr unsigned kTimerAnimation = 1000;

  explicit TWin_animation(TDisque_window* owner);
  ~TWin_animation() override;

  std::int32_t angle = 90;
  bool down = false;
  std::int32_t offset = 10;
  std::int32_t count = 12;
  bool timer_actif = false;
  bool variation_des_couleurs = false;
  COLORREF color_one = 0xFF0000, color_two = 0xFFFFFF;
  bool color_one_picker = false, color_two_picker = false;
  bool state_ping_pong = false;
  TRect rect_repetition{}, rect_decalage{}, rect_create_animation{}, rect_lancer_animation{}, rect_remise_a_zero{},
      rect_allow_color{}, rect_color_one{}, rect_color_two{}, rect_ping_pong{};
  TPoint souris{-1, -1};  // the pointer in client pixels (-1: outside)

  std::string GetClassName() override { return "Win_zorid_Animate"; }
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMtimer(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

  TReglages_animation_calques Reglages() const;
  void Memoriser_l_etat_initiale();
  void Make_animation();
  void Do_animation(std::int32_t millisecondes);
  void Arreter_l_animation();
  void Revenir_a_l_etat_initial();
  void Animation_des_calques();
  void Positionner_les_curseurs(TPoint p);
  // Kills the show's timer, announces the selection change, closes.
  void Fermer();
  // The hot rectangles for a client width.
  void Calculer_les_zones(std::int32_t largeur);
  void Calculer_les_zones();  // for the client width
  // The centre of the hue disc in client pixels.
  TPoint Centre_du_disque() const;

 private:
  TDisque_window* fenetre_ = nullptr;
  std::string chemin_a_l_ouverture_;  // the drawing's path when the window opened
  bool modifie_a_l_ouverture_ = false;  // and whether it held unsaved changes
  void Peindre(HDC dc, std::int32_t W, std::int32_t H);
  void Deplacer(TPoint p, WPARAM touches);
};

// The window while it is open (nil otherwise).
extern TWin_animation* Win_animation;
// "Animation..." (9650): the window when the active layer holds elements,
// else message 8228 "Aucun objet sélectionné.".
void extension_animation(TDisque_window& fenetre);

// ---- the moving spot -------------------------------------------------------------------

inline constexpr unsigned kTimerDuSpot = 6;  // the drawing window's

// The spot's colour buttons: 1003 the spot, 1004 the wheels.
class Tcolor_animer_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class Tdial_animer_un_spot : public TDialup {
 public:
  explicit Tdial_animer_un_spot(TDisque_window* owner);
  ~Tdial_animer_un_spot() override;

  TNumEdit_plus_moins* delay_de_temporisation = nullptr;  // 1000: 10..500 ms
  TNumEdit_plus_moins* Dimension_du_spot = nullptr;       // 1005: 1..500 tenths of a millimetre
  Tradiobutton* radio_forme_du_spot_bille = nullptr;      // 1001
  Tradiobutton* radio_forme_du_spot_voiture = nullptr;    // 1002
  Tcolor_animer_button* color1 = nullptr;                 // 1003
  Tcolor_animer_button* color2 = nullptr;                 // 1004
  bool timer_lancer = false;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  // The controls into the record (delay, size, shape).
  void Lire_les_controles();
  void Fermer();

 private:
  TDisque_window* fenetre_ = nullptr;
};

// The spot dialog while open (nil otherwise).
extern Tdial_animer_un_spot* Dial_animer_un_spot;
// 9488: the dialog, modeless, over the single selected path, whose points
// the spot visits; nothing without exactly one selected element.
void Animation_d_une_suite_de_segment(TDisque_window& fenetre);
// The drawing window's timer 6: the next step of the spot.
void Pas_du_spot(TDisque_window& fenetre);
