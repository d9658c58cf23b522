#pragma once
// The light-and-shadow panel `twpanel_lumiere_et_ombre` ("Lumière", title
// bar "Horloge à quartz"): a dial whose direction, dragged with the mouse,
// is written at once into the relief, shadow and light angles of the last
// selected element (for the effects it has on), three squares switching
// those effects, and the same dial as a toy: a degree animation (6° every
// 10 ms), a seconds animation (a sixtieth of a turn a second), a clock with
// three hands, a chronometer and the angle read in degrees, grades and
// radians with its cosine, sine and tangent. Over the panel the control
// centre shows the date, the time and the weekday in large letters.
//
// Geometry: w the client width, H its height; the dial is the top square
// (0, 0)-(w, w) around C = (w div 2, w div 2). Angles in radians,
// counter-clockwise on screen, 0 pointing right.

#include <array>
#include <cstdint>
#include <string>

#include "panels/wpanel.h"

class tforme_color;

// round(a x 180 / pi): the degrees of a direction, not reduced.
std::int32_t Degres_de_la_direction(long double a);
// The direction snapped as the keys ask: Ctrl and Shift whole degrees, Ctrl
// alone multiples of 5°, Shift alone multiples of 30°, none unchanged.
long double Accrocher_la_direction(long double a, bool ctrl, bool shift);
// One tick of the degree animation: +0.1 rad, then back onto whole degrees
// modulo 360 (so 6° a tick once on whole degrees).
long double Pas_de_l_animation_en_degres(long double a);
// One tick of the seconds animation: + 2pi/60, 0 once past 2pi.
long double Pas_de_l_animation_en_secondes(long double a);
// Writes d degrees into the effects `f` has on: the relief and the shadow
// take d, the light d + 180 when the shadow is on and `lumiere_opposee`
// (else d). True when at least one effect is on.
bool Appliquer_la_direction(tforme_color& f, std::int32_t d, bool lumiere_opposee);
// The status text of a drag: "Angle d'orientation = D °", D truncated to
// multiples of 5 (Ctrl alone) or 30 (Shift alone), then " soit <pi text>
// radian" when the angle has a fraction-of-pi text.
std::string Texte_de_l_orientation(std::int32_t degres, bool ctrl, bool shift);
// The chronometer read-out of counter n (seconds outside clock mode, 10 ms
// ticks in it).
std::string Texte_du_chronometre(std::uint32_t n, bool horloge);
// The clock mode's chronometer (n hundredths of a second) as the
// positioning window shows it: hours, minutes, seconds and tenths.
std::string Texte_du_chronometre_pour_le_positionnement(std::uint32_t n);

class twpanel_lumiere_et_ombre : public twpanel {
 public:
  // The command boxes: hit rectangles 0 to 4 (5 keeps the "Start"/"Stop"
  // box between paints).
  enum : std::int32_t { kBoiteSeconde = 0, kBoiteDegres = 1, kBoiteInitial = 2, kBoiteHorloge = 3,
                        kBoiteChronometre = 4 };
  static constexpr UINT kTimerAnimation = 100, kTimerChronometre = 200;

  twpanel_lumiere_et_ombre(TWinbase* owner, const char* nom);
  // Stops the running timer.
  ~twpanel_lumiere_et_ombre() override;

  long double angulary = 0;
  bool deja = false;   // a drag is in progress
  bool timer = false;  // timer 100 runs
  std::array<TRect, 6> rect_seconde{};
  LongBool bool_degre = 0, bool_seconde = 0, bool_horloge = 0;
  std::int32_t time_before = 0;
  std::int32_t seconde_actuel = 0;
  std::int32_t seconde_before = 0;
  bool bool_chronometre = false;
  std::uint32_t temps_de_depart = 0;
  TRect rect_relief{12, 300, 32, 320};
  TRect rect_ombre{12, 330, 32, 350};
  TRect rect_lumiere{12, 360, 32, 380};
  // "Animation en seconde" has a rectangle of its own, running box 0's
  // action (the "Start"/"Stop" box takes index 0 after each paint).
  TRect rect_animation_en_seconde{0, 0, 0, 0};

  std::string GetClassName() override;  // "Horloge_a_quartz"
  DWORD Getstyle() override;            // child, visible, clip children
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
  // The panel holds no rows.
  std::int32_t Get_nombre_delement() override { return 0; }
  void Regler_lascensseur() override {}

  // The last selected element of the active layer when that layer is
  // exactly a TCalque; nil otherwise.
  tforme_color* Cible();
  // Redraws the drawing window and reloads the open attribute dialogs.
  void set_angle(double inutilise);
  // The date, time and weekday painted into the visible control centre.
  static void Afficher_le_jour_de_la_semaines_en_placer_dans_le_panneau_de_controle();
  // Press handling at client (x, y) with the keys held (the message's part).
  void Appuyer(std::int32_t x, std::int32_t y);
  // A box's action (0, 1, 3: the modes; 2 back to 0°; 4 the chronometer).
  void Action_de_la_boite(std::int32_t i);

 private:
  void Glisser(std::int32_t x, std::int32_t y, bool ctrl, bool shift);
  void Basculer_l_effet(std::int32_t quel);
  void Boites(HDC dc, std::int32_t w, std::int32_t H, POINT souris);
  void Horloge(HDC dc, std::int32_t w, bool ctrl, bool shift);
  void Lecture_de_l_angle(HDC dc, std::int32_t w, std::int32_t H);
  void Chronometre(HDC dc, std::int32_t H);
  void Interrupteurs(HDC dc, std::int32_t H, POINT souris);
};

extern twpanel_lumiere_et_ombre* wpanel_lumiere_et_ombre;

// "Le jour de la semaine" (10332) paints through the panel's routine, which
// needs no panel: installed at start-up, the command joins the dispatch.
void Inscrire_le_jour_de_la_semaine();
