#pragma once
// The two panels under the title bar "Liste Gradians": the gradient list
// `twpanel_gradian_liste` (36 rows, one per hue in steps of 10 degrees, each
// a gradient from the hue to white, black or a chosen colour, named after
// the nearest named colour; hovering previews the row's gradient on the
// selection, a click applies it with one undo step) and the gradient dial
// `twpanel_gradian_controle` (a needle that turns the two-point gradients
// of the selection; buttons for the black/white ends, the end colour, the
// needle colour, and a clock or colour eye while held).
//
// The end-colour state of the list is the model's (model/panneau_degrade_state.h),
// which the drawing window's WM_USER+1011 reads when it builds the gradient:
// `interrupteur_fin_degrade` 1 is the design's `gradian_fond_noir`,
// `couleur_fin_degrade_choix` its `gradian_couleur_choisie` and
// `couleur_fin_degrade_choisie` its `gradian_avec_couleur_choisie`.

#include <cstdint>

#include "panels/wpanel.h"

// The last row index sent to the drawing window.
extern std::int32_t gradian_indice_courant;

class twpanel_gradian_liste : public twpanel {
 public:
  twpanel_gradian_liste(TWinbase* owner, const char* title);  // "panel_gradian"
  ~twpanel_gradian_liste() override;
  bool button_down = false;

  std::string GetClassName() override;  // "corvapanelgradian"
  DWORD Getstyle() override;
  void Setupwindow() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage&) override {}
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  std::int32_t Get_nombre_delement() override { return 36; }
  HFONT Avec_quelle_caractere() override;  // "Gradian font size" (default 20)

  // The row at client ordinate y: (y + scroll) div the height of "A"; no
  // range check.
  std::int32_t Ligne_du_point(std::int32_t y);
};

class twpanel_gradian_controle : public twpanel {
 public:
  twpanel_gradian_controle(TWinbase* owner, const char* title);  // "GradianControle"
  ~twpanel_gradian_controle() override;

  double angle_de_l_aiguillette_de_ce_point_avec_le_centre = 90;  // degrees, counter-clockwise
  bool button_down = false;
  RECT rect_show_time{0, 0, 0, 0};
  RECT rect_show_light{0, 0, 0, 0};
  RECT rect_show_the_color_you_want{0, 0, 0, 0};
  RECT rect_show_the_arrow_color{0, 0, 0, 0};
  bool bool_show_time = false;
  bool bool_show_time_redesigned_again = false;

  std::string GetClassName() override;  // "corvapanelgradiancontrole"
  DWORD Getstyle() override;            // no scroll bar
  void Setupwindow() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // WM_USER+42: the end colour
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMtimer(TMessage& msg) override;
  std::int32_t Get_nombre_delement() override { return 0; }

  void Show_this_control_as_an_horloge(HDC dc);
  void Show_this_control_as_an_other_eyes(HDC dc);

  // The buttons' rectangles for a client W × B.
  void Placer_les_boutons(std::int32_t W, std::int32_t B);
};

// "Couleur de l'aiguille" of "Zizire N°15" (default red).
COLORREF Couleur_de_l_aiguille();

extern twpanel_gradian_liste* wpanel_gradian_liste;
extern twpanel_gradian_controle* wpanel_gradian_controle;
