#pragma once
// The zoom slider of the lower tool bar (`TSlider_zoom`, window class
// "Zorid_Rozo_Slider_zoom"): a round red knob on a groove whose scale runs
// linearly from 0 at its left margin to 12 at its right margin. A left
// drag sets the drawing window's zoom and keeps the scroll bars at the
// same relative place; a right drag zooms around the centre of the view.
// The global `Slider_zoom_instance` is nil while the slider does not exist.

#include <cstdint>  // int32_t

#include "shell/winicon.h"  // TBouton_Paint

class TSlider_zoom : public TBouton_Paint {
 public:
  explicit TSlider_zoom(TWinbase* barre);
  ~TSlider_zoom() override;  // clears Slider_zoom_instance

  bool capture_left = false;
  bool capture_right = false;
  bool deja_positionner = false;

  std::string GetClassName() override;  // "Zorid_Rozo_Slider_zoom"
  DWORD Getstyle() override;            // visible child

  // At the bar's right end (x = W - 218, width 192; 190 in the 4K mode),
  // shown only when the bar is wider than 980 pixels (1340 in 4K).
  void Adapter_sa_position();
  bool Cache_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;

 private:
  // True when help mode took the press (its help shown, help mode left).
  static bool Aide_du_curseur();
};

extern TSlider_zoom* Slider_zoom_instance;

// The zoom of client x on a slider of client width w:
// max(1, x - 10) x 12 / (w - 20), raised to `minimum`, lowered to 12.
double Zoom_du_curseur(std::int32_t x, std::int32_t w, double minimum);
