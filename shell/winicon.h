#pragma once
// The painted tool bars of the main frame (`TWinicon`, window class
// "winicone"): an upper bar of picture buttons and a lower bar that also
// holds the typography button, the zoom slider and the coordinates panel.
// The bar keeps the caller's array of tool-button records and answers the
// check, press and hide messages (WM_USER+2, +3, +4) under the numbers the
// platform's tool bar uses, so that the rest of the program drives it as
// it would drive that bar. A click on a button sends its command to the
// drawing window; hovering shows the command's hint in the status line; a
// press on the empty part drags the whole main frame.
//
// `TBouton_Paint` is the painted child base of the bar and its panels.

#include <cstdint>  // int32_t, uint8_t, uint16_t
#include <string>
#include <vector>

#include "framework/cached_window.h"     // TMoving_Paint_Capture
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2

// ---- painted child base -------------------------------------------------------------

class TBouton_Paint : public TMoving_Paint_Capture {
 public:
  using TMoving_Paint_Capture::TMoving_Paint_Capture;
  // Fills the whole client area, one pixel beyond each edge, with a solid
  // brush of the colour and no pen.
  void Rozo_rectangle_interface_color(HDC dc, COLORREF couleur);
  // The same in the interface colour (toolbar::Get_color_de_l_interface).
  void Rozo_rectangle_interface(HDC dc);
};

// ---- tool-button records ------------------------------------------------------------

// The platform's tool-button record, as the bar reads and writes it.
struct TTBButton {
  std::int32_t iBitmap = 0;     // glyph index in the strip
  std::int32_t idCommand = 0;   // command sent to the drawing window
  std::uint8_t fsState = 4;     // 0 hidden, 2 pressed, 4 enabled
  std::uint8_t fsStyle = 0;     // 0 button, 1 separator
  std::uint8_t bReserved[2] = {0, 0};
  std::intptr_t dwData = 0;
  std::intptr_t iString = 0;
};

inline constexpr std::uint8_t kTbEtatCache = 0;
inline constexpr std::uint8_t kTbEtatPresse = 2;
inline constexpr std::uint8_t kTbEtatActif = 4;
inline constexpr std::uint8_t kTbStyleBouton = 0;
inline constexpr std::uint8_t kTbStyleSeparateur = 1;

// The bar numbers.
inline constexpr std::int32_t kBarreHaute = 101;
inline constexpr std::int32_t kBarreBasse = 102;

// ---- the bar ----------------------------------------------------------------------

class TWinicon : public TBouton_Paint {
 public:
  // Stores the fields, creates the window ("winicone", visible child of the
  // owner) and binds une_image_bandeau to the glyph strip (not owned: the
  // caller keeps the handle alive as long as the bar).
  TWinicon(TWinbase* owner, std::int32_t id, HBITMAP bitmap, TTBButton* buttons, std::uint16_t count,
           std::uint16_t dx, std::uint16_t dy, bool avec_enfants, bool bas);
  ~TWinicon() override;  // frees une_image_bandeau's binding and mon_bitmap

  std::int32_t identifiant;
  HBITMAP handle_bitmap;
  TTBButton* Buttons;
  std::uint16_t NumButtons;
  std::uint16_t dxButton, dyButton;
  bool une_fois_creer_ajouter_un_slider_de_zoom;
  LongBool bool_bottom;
  TFastBitmap2 une_image_bandeau;
  LongBool move_window_down = 0;
  TPoint depart_souris{0, 0};
  TRect arect_cadre{0, 0, 0, 0};
  HWND hToolTips = nullptr;
  bool bool_capture = false;
  std::int32_t number_of_intersection = -1;
  HBITMAP mon_bitmap = nullptr;

  std::string GetClassName() override;  // "winicone"
  DWORD Getstyle() override;            // visible child
  // The tool-tip window; with children, the zoom slider, the coordinates
  // panel and the typography button, kept in their globals.
  void Setupwindow() override;
  bool Cache_Paint(HDC dc) override;

  void wm_CHECKBUTTON(TMessage& msg) override;
  void wm_PRESSBUTTON(TMessage& msg) override;
  void wm_HIDEBUTTON(TMessage& msg) override;
  // The change-bitmap message: the button of command wParam takes the
  // strip's picture lParam; the bar repaints when it changed.
  void wm_CHANGEBITMAP(TMessage& msg) override;
  // The hide message without repaint: state 0 for 0xFFFF, 4 otherwise.
  void HIDEBUTTON(std::int32_t commande, std::uint32_t drapeau);
  void set_number_of_intersection(std::int32_t nombre);
  void wmselection_changer(TMessage& msg) override;
  void wmclose(TMessage& msg) override;

  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;

  // The record of that command, nil when it is not on the bar.
  TTBButton* Bouton_de_la_commande(std::int32_t commande) const;
  // The command under the client point (x, y) by the click geometry, 0
  // when none.
  std::int32_t Commande_sous_le_point(std::int32_t x, std::int32_t y);

 private:
  std::int32_t hauteur_du_glyphe() const { return bool_bottom ? 15 : 17; }
  void Afficher_le_nombre_d_intersection(HDC dc, std::int32_t x);
  void Copier_le_glyphe(HDC dc, std::int32_t colonne, std::int32_t largeur, std::int32_t premiere_ligne,
                        std::int32_t hauteur, std::int32_t x, std::int32_t y, int mode, COLORREF fond);
};

// The bars (nil when absent); their windows are barre_d_outils_principale
// and barre_d_outils_basse (framework/wmain_services.h).
extern TWinicon* Winicon_haute;
extern TWinicon* Winicon_basse;
// Repaints the upper bar after a hide message changed a state. On at start.
extern bool rafraichir_la_barre_d_outils;

// Makes a bar (see TWinicon's constructor) and answers its window.
HWND CreateToolBarBl(TWinbase* owner, std::int32_t id, HBITMAP bitmap, TTBButton* buttons, std::uint16_t count,
                     std::uint16_t dx, std::uint16_t dy, bool avec_enfants, TWinicon*& barre, bool bas);

// The label "Nb d'Intersection" (4K: "Inter"), "s" above 1, ":" and the count.
std::string Texte_du_nombre_d_intersection(std::int32_t nombre, bool mode_4k);

// The main frame's bars: their button records (the upper bar 93, the lower
// 48) and the glyph strips "TOOLBANDEAU14", "TOOLBANDEAU28" and
// "RUBANGAUCHE", painted by the program. The bar made with the records
// keeps and changes them while it lives; each call gives them back every
// one shown, so that a bar made again does not start with the buttons the
// previous one had hidden.
std::vector<TTBButton>& Boutons_de_la_barre_haute();
std::vector<TTBButton>& Boutons_de_la_barre_basse();
void Enregistrer_les_bandeaux_des_barres();
