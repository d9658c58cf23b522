#pragma once
// The floating colour pickers of the colour palette window (unit tabcolor):
// rectangle (899, or centred on a colour button), square (898), circular
// (897), CMYK (9327) and rainbow (9194). In each a left click takes the
// colour under the mouse as the current fill colour and a right click as
// the current line colour, sent to the drawing window as WMSet_couleur.
// The colour functions of their fields are free functions so that the
// tests and the benchmarks reach them without a window.

#include <cstdint>  // int32_t

#include "framework/wdialog.h"     // TReplace_Window
#include "platform/base/types.h"   // COLORREF, TRect, TPoint

// ---- colour fields -------------------------------------------------------------------

// Rectangle picker, field w × h: hue x × 360 div (w − 1), lightness y / (h − 1).
COLORREF Couleur_du_champ_rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
// The threshold marking: whether `pixel` is close to `seuil` in mode 0, 1 or 2
// for the slider value p.
bool Proche_du_seuil(COLORREF pixel, COLORREF seuil, std::int32_t mode, std::int32_t p);
// Square picker: the four corners for the rotation a (radians) and their colours.
void Coins_du_carre(std::int32_t cx, std::int32_t cy, double R, double a, TPoint coins[4], COLORREF couleurs[4]);
// Square picker, whole figure W × h: the colour of pixel (i, j), or
// 0xFFFFFFFF where the background shows.
COLORREF Couleur_du_carre(std::int32_t i, std::int32_t j, std::int32_t W, std::int32_t h, double a);
// The sphere of the circular picker.
COLORREF Local_HLS_to_TColorRef(double hue, std::int32_t row, double roll, double saturation);
// CMYK picker: the mode of an index, |i| mod 11, and the colour of (x, y) in W × H.
std::int32_t Mode_cmjn(std::int32_t indice);
COLORREF Couleur_cmjn(std::int32_t mode, std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H);
// Rainbow picker, W × H: the colour of (x, y), 0xFFFFFFFF where nothing is drawn.
COLORREF Couleur_arc_en_ciel(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H, bool mode_teinte,
                             COLORREF teinte, std::int32_t option);

// ---- the windows ---------------------------------------------------------------------

class TRectangleColorPicker : public TReplace_Window {
 public:
  TRectangleColorPicker(TWinbase* owner, bool centrer);
  ~TRectangleColorPicker() override;  // WM_USER+187 (1) posted to the owner

  bool Bouton_down = false;
  COLORREF une_couleur_plus_clair = 0, une_couleur_plus_foncer = 0, une_couleur_encore_plus_clair = 0,
           une_couleur_encore_plus_foncer = 0;
  TRect Rect_encore_plus_foncer{-1, -1, -1, -1}, Rect_encore_plus_clair{-1, -1, -1, -1},
      Rect_plus_clair{-1, -1, -1, -1}, Rect_plus_foncer{-1, -1, -1, -1};
  TRect rect_selectionner_le_seuil{0, 0, 0, 0};
  bool bool_selectionner_le_seuil = false;
  COLORREF color_du_seuil = 0x7FFFFFFF;
  bool la_couleur_a_ete_initialiser = false;
  COLORREF quelle_couleur = 0;
  TRect rect_reglage_du_seuil{-100, -100, -100, -100};
  std::int32_t position_du_seuil = 50;
  TRect rect_seuil_a_zorid{-100, -100, -100, -100};
  std::uint8_t byte_effet_seuil_zorid = 0;
  bool bool_centrer = false;

  std::string GetClassName() override;  // "Rectangle_Color_Picker"
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void Set_couleur(COLORREF couleur);
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMERASEBKGND(TMessage& msg) override;  // -1
  // The close it posts itself in centred mode takes the window down.
  void wmclose(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;

 private:
  void Afficher_quatre_case_varier(HDC dc);
  void Afficher_la_couleur_denomer(COLORREF couleur);
};

class TCarreColorPicker : public TReplace_Window {
 public:
  explicit TCarreColorPicker(TWinbase* owner);
  ~TCarreColorPicker() override;  // WM_USER+187 (0) posted to the owner

  std::int32_t hauteur_text = 0;
  double angle_triangle = 0;
  bool bouton_down = false;
  COLORREF couleur_survoler = 0;

  std::string GetClassName() override;  // "CarreColorPicker"
  DWORD Getexstyle() override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
};

class TMoveColorPicker : public TReplace_Window {
 public:
  explicit TMoveColorPicker(TWinbase* owner);
  ~TMoveColorPicker() override;  // WM_USER+155 posted to the owner

  std::int32_t offset_move = 0;
  std::int32_t offset_vert = 0;
  bool down = false;
  POINT pred_pt{0, 0};
  std::int32_t hauteur_text = 0;

  std::string GetClassName() override;  // "Circle_Sphere"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
};

class TCMYK_color_picker : public TReplace_Window {
 public:
  explicit TCMYK_color_picker(TWinbase* owner);
  ~TCMYK_color_picker() override;

  std::int32_t indice_cmjn = 0;

  std::string GetClassName() override;  // "Zorid_rozo_CMYK_Color_Picker"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  // The field of the current mode over the client area.
  void Methode_de_painture(HDC dc);
};

class TRainbow_color_picked : public TReplace_Window {
 public:
  explicit TRainbow_color_picked(TWinbase* owner);
  ~TRainbow_color_picked() override;  // WM_USER+187 (2) posted to the owner

  COLORREF une_couleur_par_default = 255;
  bool modifier_la_couleur = false;
  std::int32_t option_noir_au_blanc = 0;

  std::string GetClassName() override;  // "Zorid_rozo_Rainbow_color_picker"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
};
