#pragma once
// The second-screen view `Twindow_supplement_dual_screen`: a frameless
// window over another monitor that shows the drawing at the drawing
// window's zoom and scroll position with the drawing window's renderer. The
// drawing window keeps it in `une_fenetre_supplementaire` (command 290).

#include "framework/wbase.h"      // Twindow
#include "platform/base/types.h"  // TPoint
#include "view/numeros_des_commandes.h"  // kCmd...

class TDisque_window_base;
class TForme;

// Open the second-screen view at start ("Zizire N°15" / "Afficher le dual
// screen au demarrage", 0 or 1).
extern bool Afficher_le_dual_screen_au_demarrage;
inline constexpr const char* kSectionDualScreen = "Zizire N\u00b015";
inline constexpr const char* kCleDualScreen = "Afficher le dual screen au demarrage";
// The drawing window's command that opens and closes the view.

class Twindow_supplement_dual_screen : public Twindow {
 public:
  // Menu ids of the right button.
  static constexpr std::int32_t kFleches = 101, kAuDemarrage = 102, kFermer = 100, kAPropos = 999;

  // Creates the window at (x, y) screen, w x h, owned by the drawing window.
  Twindow_supplement_dual_screen(TDisque_window_base* disque, std::int32_t x, std::int32_t y, std::int32_t largeur,
                                 std::int32_t hauteur);
  // The drawing window forgets it.
  ~Twindow_supplement_dual_screen() override;

  // The view origin in pixels: the drawing window's scroll positions at the
  // last plain-GDI paint; (0, 0) after set-up.
  TPoint son_origine_de_positionnement{0, 0};
  TDisque_window_base* disque = nullptr;  // the drawing window; nil once it is gone

  std::string GetClassName() override { return "Zorid_Dual_Screen"; }
  DWORD Getstyle() override;  // WS_POPUP | WS_VISIBLE
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  // Shows the shape alone on white where the view would show it (plain GDI,
  // the view's origin and the drawing window's zoom), through a memory
  // bitmap so that the window never shows half a picture: the arrow tool's
  // rotation shows the turning shape there while the user drags.
  void Montrer_une_forme_seule(TForme& forme);
};
