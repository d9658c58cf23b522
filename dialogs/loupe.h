#pragma once
// The magnifier `TWin_Show_a_loupe` ("Une loupe"): a small always-on-top
// window that shows, ten times a second, the screen around the pointer
// enlarged, by stretching a copy of the desktop (the blitter painter) or
// by one filled rectangle per screen pixel (the rectangle painter). The
// drawing window's command 14 opens and closes it; it is held in
// `Win_Show_a_loupe` (framework/show_a_loupe.h). Its switches live in the
// settings section "Zoom Enable", its place in "Attributs".
//
// The desktop copy is the platform's picture of the program's own windows
// (platform/win/ecran_du_bureau.h): no other client's pixels are read.

#include <cstdint>  // int32_t, uint8_t

#include "framework/wbase.h"  // Twindow

class TDisque_window;

enum Tsize_of_pixel : std::uint8_t {
  tsize_pixel_15_by_15 = 0,
  tsize_pixel_30_by_30 = 1,
  tsize_pixel_60_by_60 = 2,
  tsize_pixel_0_75_x_0_75 = 3,
  tsize_pixel_dot_x_dot = 4
};

// The mode a stored "zoom coefficient" restores (mode 0 for other values)
// and the title that goes with it.
Tsize_of_pixel Mode_de_la_loupe_restaure(std::int32_t coefficient);
const char* Titre_de_la_loupe_restaure(Tsize_of_pixel mode);

class TWin_Show_a_loupe : public Twindow {
 public:
  explicit TWin_Show_a_loupe(TWinbase* owner);
  ~TWin_Show_a_loupe() override;  // Win_Show_a_loupe := nil

  Tsize_of_pixel size_of_pixel = tsize_pixel_15_by_15;
  bool bool_with_white_line = false;
  bool la_loupe_par_tracer_de_rectangle = false;

  std::string GetClassName() override;  // "TramakMagnifyGlass"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void WMtimer(TMessage& msg) override;
  // The title it shows (the mode) is read back like any window's.
  void WMGETTEXT(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void wmmove(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;

  void Paint_loupe_x1_x2_xn(HDC dc);
  void Paint_loupe_rectangles(HDC dc);

 private:
  void Mode(Tsize_of_pixel mode, const char* titre);
};

// Command 14: opens the magnifier, or closes it when it is open.
void Basculer_la_loupe(TDisque_window& fenetre);
