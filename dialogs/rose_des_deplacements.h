#pragma once
// The move rose `trose_des_deplacements` ("Rose des déplacements"), a small
// floating tool window that moves the selection of the active layer like a
// joystick: while the left button is held in it, every mouse move shifts
// the selected elements by the mouse's offset from the rose's centre (one
// twip per pixel; up in the rose is up in the drawing). It paints a
// shaded colour disk with eight tapered spokes that turn toward the mouse
// while dragging and spring back afterwards, and the current offset, angle
// and distance; a right click makes it spin. Command 9173 shows or closes
// it; its menu entry is checked while it is shown.

#include <cstdint>
#include <string>

#include "framework/wbase.h"  // Twindow

// The rose's centre in a client area of w × h pixels (the bottom 22 hold
// the read-out) and its disk's radius.
TPoint Centre_de_la_rose(std::int32_t w, std::int32_t h);
double Rayon_de_la_rose(std::int32_t w);
// One step of the spring-back: 0.1 rad toward 0 the short way; reaching or
// passing 0 (or 2π) gives exactly 0.
double Retour_de_la_rose(double angle);

class trose_des_deplacements : public Twindow {
 public:
  explicit trose_des_deplacements(TWinbase* owner);
  ~trose_des_deplacements() override;

  std::int32_t posi = 0;  // degrees: the disk's hue
  bool down = false;
  TPoint point_du_curseur{0, 0};
  TPoint delta{0, 0};
  double longeur = 0;
  double angle = 0;  // radians, y up
  bool move_deja = false;
  bool reviens = false;
  bool a_deplace = false;  // the selection moved since the button went down
  RECT arect{0, 0, 0, 0};
  LongBool timer = 0;

  std::string GetClassName() override { return "Rose des déplacements"; }
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

  // At the client point: the offset, its length and direction.
  void Mesurer_le_deplacement(TPoint p);
  // Every selected element of the active layer moved by (delta.x, -delta.y).
  void Deplacement_radial();
  void Dessiner(HDC dc, std::int32_t w, std::int32_t h);
};

// The open rose (nil when closed).
extern trose_des_deplacements* rose_des_deplacements;
// Command 9173: shows the rose, or closes the open one.
void Afficher_la_rose_des_deplacements();
