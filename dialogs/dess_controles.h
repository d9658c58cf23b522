#pragma once
// The small controls of the drawing attributes dialog: the laser button
// (`tpopup_button`) and the laser palette it opens (`tw_laser_surgissante`,
// twenty two-colour laser strokes and a menu of border widths), the
// rosette's transparency strip (`T_previsu_round_transparence`) and the
// stroke-width slider (`TSlide_left_to_right`). The colour buttons are
// `Tcolor_dessin_button` (view/color_dessin_button.h). The palette is also
// opened from the compact tool palette's laser window through
// `creer_tw_laser_surgissante` (view/dialogues_palette_fwd.h).

#include <cstdint>  // int32_t

#include "framework/wbase.h"     // Twindow
#include "framework/wcontrol.h"  // Tbutton

// A button of the dialog painted by the program: PROC_COLOR_VERAD routes
// its messages, WM_PAINT to Peindre.
class TBouton_peint_du_dialogue : public Tbutton {
 public:
  using Tbutton::Tbutton;
  void Sous_classement() override;
  void WMPaint(TMessage& msg) override;
  virtual void Peindre(HDC dc, std::int32_t largeur, std::int32_t hauteur) = 0;
};

// ---- laser button (id 200) ----------------------------------------------------------------

class tpopup_button : public TBouton_peint_du_dialogue {
 public:
  tpopup_button(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help, bool depuis_la_palette);

  bool bool_from_palette;
  bool ispressed = false;

  void Peindre(HDC dc, std::int32_t largeur, std::int32_t hauteur) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;  // to the tool owner's neon button
};

// ---- laser palette ------------------------------------------------------------------------

class tw_laser_surgissante : public Twindow {
 public:
  // Title "Couleur Laser", 180 pixels wide, placed by its set-up.
  tw_laser_surgissante(TWinbase* owner, bool depuis_la_palette);

  bool bool_from_palette;
  bool bool_avec_bordure = false;
  std::int32_t local_hauteur_laser = 1;

  std::string GetClassName() override;  // "Laser_surgissant"
  DWORD Getstyle() override;            // pop-up, visible, caption, system menu
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMMbuttonUp(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;  // to the tool owner's neon button

  // The laser (1 to 20) of the band under client y.
  std::int32_t Laser_sous(std::int32_t y) const;
  // Sends the laser message (WM_USER+146) of the band under y to the drawing window.
  void Laser_is_choose(std::int32_t y);
  void Laser_is_popup();
};

// The laser message: wParam the laser number, 1 to 20.
inline constexpr UINT WM_LASER = 0x0400 + 146;

// The wheel over the laser controls goes on to the neon button of the drawing
// window's tool owner, when it has one; false when nothing took it.
bool Passer_la_molette_au_bouton_neon(const TMessage& msg);

// ---- rosette transparency strip (id 2011) -----------------------------------------------

class T_previsu_round_transparence : public TBouton_peint_du_dialogue {
 public:
  T_previsu_round_transparence(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);

  std::int32_t position = 100;            // 0 to 100
  bool capturer = false;                  // the button is held
  bool dedans = false;                    // the pointer is over the strip
  std::int32_t un_de_ces_plot_transparent = 0;  // position 0..1000 of the rosette stop edited

  void Peindre(HDC dc, std::int32_t largeur, std::int32_t hauteur) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  // The rosette stop at un_de_ces_plot_transparent, nil when none.
  class T_index_color* Get_this_point();
  // Handles a pointer at client x (held or not).
  void Position_du_pointeur(std::int32_t x);
};

// ---- stroke-width slider (id 154) ----------------------------------------------------------

class TSlide_left_to_right : public TBouton_peint_du_dialogue {
 public:
  TSlide_left_to_right(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);

  bool down = false;
  bool survolle = false;
  std::int32_t x_du_pointeur = -1;

  void Peindre(HDC dc, std::int32_t largeur, std::int32_t hauteur) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  // Tenths of mm for the pointer at x: x, times 4 with Ctrl, 8 with Shift.
  static std::int32_t Valeur(std::int32_t x, bool ctrl, bool shift);

 private:
  void Position(std::int32_t x, bool appuye);
};

// Installs the palette's creation for the compact palette's laser window.
void installer_la_palette_laser();
