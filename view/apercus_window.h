#pragma once
// The overview window "Aperçus": a small floating column of picture buttons
// that change how the drawing window is viewed: pan the view by dragging
// in it, zoom onto a rectangle given by two clicks in it, fit the whole
// drawing, coloured or wireframe display, the light-colour window, and the
// tool palette shown or hidden. While pan or zoom-on-area is armed the
// drawing window hands its presses and moves to Mouse_Clic and Mouse_Bouge
// instead of the tool owner. At most one exists: ApercusWindow.

#include <cstdint>

#include "framework/wbase.h"      // Twindow
#include "platform/base/types.h"  // TRect, TPoint, HBITMAP

class TDisque_window_base;

class TApercusWindow : public Twindow {
 public:
  // Creates and shows the window at its stored place, owned by the drawing window.
  explicit TApercusWindow(TDisque_window_base* owner);
  ~TApercusWindow() override;

  // ---- fields, in the design's order
  HBITMAP un_bmp_Apercus = nullptr;  // the background picture "ATOOL"
  bool bool_sur_selectioner = false, clic_sur_selectionner = false;
  TRect rect_selectionner{6, 152, 136, 178};
  bool bool_sur_deplacement = false, clic_sur_deplacement = false;
  TRect rect_sur_deplacement{5, 178, 142, 202};
  bool bool_sur_agrandissement = false, clic_sur_agrandissement = false;
  TRect rect_sur_agrandissement{4, 100, 160, 120};
  bool bool_sur_tout_l_ecran = false, clic_sur_tout_l_ecran = false;
  TRect rect_sur_tout_l_ecran{6, 125, 162, 148};
  bool bool_colorisation = false, clic_colorisation = false;
  TRect rect_colorisation{2, 45, 138, 67};
  bool bool_fils_de_fer = false, clic_fils_de_fer = false;
  TRect rect_fils_de_fer{0, 70, 114, 94};
  bool bool_dessiner = false, clic_dessiner = false;
  TRect rect_dessiner{0, 0, 116, 22};
  bool bool_colorier = false, clic_colorier = false;
  TRect rect_colorier{2, 26, 104, 44};
  TRect rect_aide_fenetre_apercus{0, 0, 0, 0};  // the help picture's corner
  bool bool_begin_upper_left_corner = false;    // the next click gives the first corner
  TPoint plot_upper_left{0, 0}, plot_downer_right{0, 0};  // drawing window client pixels
  bool bool_deja_dessiner = false;  // the rubber rectangle is drawn
  TPoint old_position{0, 0};
  bool bool_deplacement_allow = false;  // scroll ranges above 100: panning offered
  bool bool_deplacement_inrun = false;
  TPoint point_depart_deplacement{0, 0};  // screen pixels
  bool bool_des_elements_sur_le_calque = false;
  std::int32_t taille_par_default = 0;  // window height after creation

  // ---- the window
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void wmmove(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMtimer(TMessage& msg) override;

  // ---- what the drawing window hands over (client pixels in LParam)
  // Pan or zoom on area is armed: the drawing window's presses and moves come here.
  bool Navigation_armee() const;
  void Mouse_Clic(TMessage& msg);
  void Mouse_Bouge(TMessage& msg);

  // ---- the view changes
  void Move_on_the_all_Area_to_view_all_element();
  void Move_on_the_seleted_Area();
  void Move_on_all_area();
  void Afficher_case_deplacement();

  // The window's place for stored (x, y), the screen size and the caption
  // height: stored values off screen or not above 0 give the defaults.
  static TPoint Position_de_depart(std::int32_t x, std::int32_t y, std::int32_t ecran_l, std::int32_t ecran_h,
                                   std::int32_t legende);
  // The zoom of an area w x h twips that fits a client of cw x ch pixels:
  // the first of 12.0, 11.9, ... 1.0 at which it is smaller both ways, else 1.0.
  static double Zoom_pour_la_zone(double w, double h, std::int32_t cw, std::int32_t ch, std::int32_t dpi);

 private:
  void fermer();
  void rubber(TPoint coin);  // the zoom area's rectangle in exclusive-or
  TDisque_window_base* dessin_ = nullptr;
};

// The open overview window; nil when none is open.
extern TApercusWindow* ApercusWindow;

// The drawing window's "Un aperçu..." (9176): opens the overview window, or
// closes it when it is open; its menu item is checked while it is open.
// With `glisser` (Ctrl + middle button in the drawing), a newly opened window
// starts dragging the visible area from the cursor at once, when the drawing
// scrolls more than 100 units either way.
void placer_un_apercus(TDisque_window_base& fenetre, bool glisser = false);
