#pragma once
// The full-screen preview `TFull_screen_preview`: the drawing over the
// whole screen, without the frame's panels, still editable. It paints
// through the drawing window's own painter and hands the mouse, the wheel,
// the scroll bars and the keys to the drawing window and its tool owner,
// with the drawing window's window handle pointing at the preview for the
// length of each call. Command 9165 opens and closes it; Escape or the
// space bar close it.

#include "framework/wbase.h"  // Twindow

class TDisque_window;

class TFull_screen_preview : public Twindow {
 public:
  explicit TFull_screen_preview(TDisque_window* fenetre);
  ~TFull_screen_preview() override;  // Full_screen_preview := nil

  LongBool show_la_selection = 0;

  std::string GetClassName() override;  // "Corva_Show_The_Full_Screen"
  DWORD Getstyle() override;            // WS_POPUP
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMGESTURE(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void wmget_origine(TMessage& msg) override;
  void wmget_adr_dec_origine(TMessage& msg) override;
  void wmget_zoom(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMCHAR(TMessage& msg) override;
  void WMKeyDown(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  // "&": 128 steps of every moon figure of the drawing, the preview
  // repainted after each.
  void Animation();

 private:
  TDisque_window* fenetre_;  // the drawing window (the owner)
  // Runs f with the drawing window's handle pointing at the preview.
  template <class F>
  void Sous_le_plein_ecran(F f);
};

// The open preview; nil while closed.
extern TFull_screen_preview* Full_screen_preview;

// Command 9165: opens the preview, or closes it when it is open.
void Basculer_le_plein_ecran(TDisque_window& fenetre);
